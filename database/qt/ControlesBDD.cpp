/*
 * Supplies the input boxes, radio group, list, buttons and banner that the database dialogs have
 * in common. The identifier and digit boxes share a validator that rewrites text rather than
 * rejecting it. Proposed texts rely on an event filter attached to the box itself, which remembers
 * the proposal and whether the next click should select it. The other functions build ready-wired
 * controls or take run-time rows apart.
 */
#include "database/qt/ControlesBDD.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QValidator>
#include <optional>

#include "base/Identifiants.h"
#include "database/MotsReservesSQL.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

// A validator that rewrites what is typed or pasted instead of refusing it.
class TValidateurTransforme : public QValidator {
public:
    TValidateurTransforme(std::function<QString(const QString&)> transforme, QObject* parent)
        : QValidator(parent), transforme_(std::move(transforme))
    {
    }
    // Always answers Acceptable, so the line edit takes the rewritten text. The cursor moves left
    // by the number of characters dropped: "12a3" with the cursor at 3 becomes "123" with the
    // cursor at 2. The shift is worked out before `texte` is overwritten because it needs the old
    // length.
    State validate(QString& texte, int& position) const override
    {
        const QString nouveau = transforme_(texte);
        if (nouveau.size() != texte.size())
            position = std::max(0, static_cast<int>(position - (texte.size() - nouveau.size())));
        texte = nouveau;
        return Acceptable;
    }

private:
    std::function<QString(const QString&)> transforme_;
};

// Selects its box's text on the first click into it once armed (see ProposeTexte).
class TSelectionPremierClic : public QObject {
public:
    // The box is the parent, so the filter lives exactly as long as it needs to. textEdited is
    // emitted for the user's edits and not for setText, which lets ProposeTexte fill the box
    // without cancelling its own proposal.
    explicit TSelectionPremierClic(QLineEdit* boite) : QObject(boite), boite_(boite)
    {
        boite->installEventFilter(this);
        connect(boite, &QLineEdit::textEdited, this, [this] {
            arme_ = false;
            propose_.reset();
        });
    }
    // The box now shows the proposal `texte`.
    void Arme(const QString& texte)
    {
        arme_ = true;
        propose_ = texte;
    }
    // The box still shows the last proposal, which the user has not edited.
    bool Intact() const { return propose_ && boite_->text() == *propose_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != boite_)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            // Keys worked in the box itself: the user has taken the text in hand.
            arme_ = false;
            // The key still goes on to the box. The remembered proposal is kept, because moving
            // the cursor is not an edit; only textEdited forgets it.
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!arme_ || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            arme_ = false;
            // From here until the release the whole gesture is swallowed. If the press reached the
            // box it would place the cursor and undo the selection.
            clic_ = true;
            boite_->setFocus(Qt::MouseFocusReason);
            boite_->selectAll();
            return true;
        case QEvent::MouseMove:
            // A drag during the selecting click would otherwise reduce the selection to the part
            // dragged over.
            return clic_;
        case QEvent::MouseButtonRelease:
            if (!clic_)
                return false;
            clic_ = false;
            return true;
        default:
            return false;
        }
    }

private:
    QLineEdit* boite_;
    bool arme_ = false;
    bool clic_ = false;   // the selecting click is down
    std::optional<QString> propose_;   // until the user edits the box
};

// Finds the filter that an earlier proposal attached, or null. The class has no Q_OBJECT macro, so
// qobject_cast cannot be used and dynamic_cast does the work.
TSelectionPremierClic* SelectionDe(const QLineEdit* boite)
{
    for (QObject* enfant : boite->children())
        if (auto* selection = dynamic_cast<TSelectionPremierClic*>(enfant))
            return selection;
    return nullptr;
}

} // namespace

void ProposeTexte(QLineEdit* boite, const QString& texte)
{
    // The existing filter is reused; a second one on the same box would keep its own armed state
    // and its own idea of the last proposal.
    TSelectionPremierClic* selection = SelectionDe(boite);
    if (!selection)
        selection = new TSelectionPremierClic(boite);
    boite->setText(texte);
    boite->selectAll();
    selection->Arme(texte);
}

bool ProposeAVenir(const QLineEdit* boite)
{
    if (boite->text().isEmpty())
        return true;
    // A box that holds text but never had a proposal has no filter, and its text is left to the
    // user.
    const TSelectionPremierClic* selection = SelectionDe(boite);
    return selection && selection->Intact();
}

bool ConfirmeNomReserve(QLineEdit* boite, const std::string& nom, std::string_view ancien, bool table)
{
    // The question is put only if the first test finds that the name needs confirming; the order
    // of the two conditions keeps ordinary names silent.
    if (!mots_reserves_sql::NomAConfirmer(nom, ancien) ||
        plat::Messages().Question(mots_reserves_sql::TitreQuestion(), mots_reserves_sql::QuestionNomReserve(nom, table)))
        return true;
    SelectionneTexte(boite);
    return false;
}

void SelectionneTexte(QLineEdit* boite)
{
    boite->setFocus(Qt::OtherFocusReason);
    boite->selectAll();
}

// Each kept character gives exactly one character, so the result is never longer than the input
// and the validator's cursor shift stays right. A tab pasted in "ab\tc" is dropped and leaves
// three characters.
QString NormaliseSaisieIdentifiant(const QString& texte, TEditIdentifiant::Casse casse)
{
    QString resultat;
    for (const QChar c : texte) {
        // Control characters (a pasted line break or tab) have no place in a name: the Table
        // line of config.conf could not hold them.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        std::string octet = plat::DepuisQString(QString(1, c));
        const std::string forme = casse == TEditIdentifiant::Casse::Minuscules ? NormaliseIdentifiantMin(octet)
                                                                              : NormaliseIdentifiantMaj(octet);
        // An empty form becomes an underscore rather than nothing, and a longer form is cut to its
        // first character.
        resultat += forme.empty() ? QStringLiteral("_") : plat::VersQString(forme.substr(0, 1));
    }
    return resultat;
}

TEditIdentifiant::TEditIdentifiant(Casse casse, QWidget* parent) : QLineEdit(parent)
{
    // The lambda holds its own copy of `casse`, and the validator belongs to the line edit, which
    // destroys it.
    setValidator(new TValidateurTransforme([casse](const QString& t) { return NormaliseSaisieIdentifiant(t, casse); }, this));
}

TEditChiffres::TEditChiffres(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TValidateurTransforme(
        [](const QString& t) {
            QString chiffres;
            // Compares with the ASCII digits on purpose: QChar::isDigit would also let through
            // digits of other scripts. "12 34" becomes "1234".
            for (const QChar c : t)
                if (c >= u'0' && c <= u'9')
                    chiffres += c;
            return chiffres;
        },
        this));
}

// Fills the grid row by row and gives each button its index as group id, which is what the item
// index methods rely on. With five items in two columns, item 3 goes to row 1, column 1 and item 4
// to row 2, column 0. A column count below 1 is taken as 1, which avoids dividing by zero.
TGroupeRadio::TGroupeRadio(const QStringList& elements, int colonnes, QWidget* parent)
    : QWidget(parent), groupe_(new QButtonGroup(this))
{
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setAlignment(Qt::AlignTop);
    for (int i = 0; i < elements.size(); ++i) {
        auto* bouton = new QRadioButton(elements[i]);
        groupe_->addButton(bouton, i);
        grille->addWidget(bouton, i / std::max(1, colonnes), i % std::max(1, colonnes));
    }
    // idClicked follows clicks, not setChecked, so FixeItemIndex stays silent.
    connect(groupe_, &QButtonGroup::idClicked, this, &TGroupeRadio::ClicUtilisateur);
}

// QButtonGroup answers -1 when no button is checked, the same value that means "none" in
// FixeItemIndex.
int TGroupeRadio::ItemIndex() const
{
    return groupe_->checkedId();
}

void TGroupeRadio::FixeItemIndex(int indice)
{
    if (QAbstractButton* b = groupe_->button(indice)) {
        b->setChecked(true);
        return;
    }
    if (QAbstractButton* coche = groupe_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one change. Any index without a button ends here, not only -1.
        groupe_->setExclusive(false);
        coche->setChecked(false);
        groupe_->setExclusive(true);
    }
}

int TGroupeRadio::Nombre() const
{
    return static_cast<int>(groupe_->buttons().size());
}

QString TGroupeRadio::Element(int indice) const
{
    QAbstractButton* b = groupe_->button(indice);
    return b ? b->text() : QString();
}

QTreeWidget* ListeRapport(const QStringList& entetes, QWidget* parent)
{
    auto* liste = new QTreeWidget(parent);
    liste->setColumnCount(static_cast<int>(entetes.size()));
    liste->setHeaderLabels(entetes);
    liste->setRootIsDecorated(false);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setAllColumnsShowFocus(true);
    return liste;
}

// All four buttons are created in both modes and only their visibility differs, so no pointer in
// the result is null. "Suivant" and "OK" both accept the dialog.
TBoutonsValidation CreeBoutonsValidation(plat::TDialogueBase* dialogue, bool assistant,
                                         std::function<void()> surPrecedent)
{
    TBoutonsValidation b;
    auto bouton = [](const char* nom, std::string_view texte) {
        auto* p = new QPushButton(plat::VersQString(texte));
        p->setObjectName(nom);
        return p;
    };
    b.btnPrecedent = bouton("btnPrecedent", "Précédent"_ansi);
    b.btnSuivant = bouton("btnSuivant", "Suivant");
    b.btnOK = bouton("btnOK", "OK");
    b.btnAnnuler = bouton("btnAnnuler", "Annuler");
    b.btnPrecedent->setVisible(assistant);
    b.btnSuivant->setVisible(assistant);
    b.btnOK->setVisible(!assistant);
    b.ligneBoutons = plat::LigneBoutons({b.btnPrecedent, b.btnSuivant, b.btnOK, b.btnAnnuler});
    QObject::connect(b.btnOK, &QPushButton::clicked, dialogue, &plat::TDialogueBase::accept);
    QObject::connect(b.btnSuivant, &QPushButton::clicked, dialogue, &plat::TDialogueBase::accept);
    QObject::connect(b.btnAnnuler, &QPushButton::clicked, dialogue, &plat::TDialogueBase::reject);
    QObject::connect(b.btnPrecedent, &QPushButton::clicked, dialogue, [dialogue, surPrecedent] {
        // Runs first, while the dialog is still open, so the callback can read its controls. An
        // empty function is skipped, since calling it would throw.
        if (surPrecedent)
            surPrecedent();
        dialogue->Precedent();
    });
    return b;
}

// Has no parent yet: the caller must place it in a layout, which then gives it one.
QLabel* CreeBandeauInfos()
{
    auto* bandeau = new QLabel;
    bandeau->setObjectName("blocInfos");
    bandeau->setWordWrap(true);
    bandeau->hide();
    return bandeau;
}

void AfficheBandeauInfos(QLabel* bandeau, const std::string* texte)
{
    // Leaves the banner as it stands, neither hiding it nor clearing its text.
    if (!texte)
        return;
    bandeau->setText(plat::VersQString(*texte));
    bandeau->show();
}

void RetireControles(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles) {
        if (!w)
            continue;
        // Hidden before losing its parent, as a parentless widget is a window of its own.
        // deleteLater then waits for the event loop, so a control may be retired from within its
        // own signal.
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
}
