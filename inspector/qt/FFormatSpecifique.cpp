/*
 * Edits one format string through a form. The constructor builds the controls, has ChargeFormat
 * turn the string into a TEtatFormat and copies that state into the controls with Affiche. From
 * then on the controls hold the state: Etat reads it back whenever it is needed, and Rafraichit
 * derives from it the panel shown, the type group and the height. OK composes a new string from
 * Etat and writes it to the caller's string only when ComposeFormat reports no error.
 */
#include "inspector/qt/FFormatSpecifique.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "inspector/TextesEditeurs.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

TFenFormatSpecifique* FenFormatSpecifique = nullptr;

namespace {

// Size at creation. The height is kept in hauteurPleine_, from which Rafraichit works out the
// height to fix.
constexpr int LargeurFormat = 600;
constexpr int HauteurPleineFormat = 500;

using plat::Q;

// A titled group of radio buttons, numbered in order in `groupe`.
QGroupBox* GroupeRadios(std::string_view titre, std::initializer_list<std::string_view> libelles,
                        QRadioButton** boutons, QButtonGroup* groupe)
{
    auto* g = new QGroupBox(Q(titre));
    auto* l = new QVBoxLayout(g);
    int i = 0;
    for (const std::string_view libelle : libelles) {
        // `boutons` must have room for as many entries as there are labels; nothing checks it
        // here.
        boutons[i] = new QRadioButton(Q(libelle));
        // The id is the position in the label list, so checkedId can serve directly as a panel
        // index or be cast to an enum.
        groupe->addButton(boutons[i], i);
        l->addWidget(boutons[i]);
        ++i;
    }
    // One button is checked from the start, which needs at least one label. An exclusive group
    // then keeps one checked.
    boutons[0]->setChecked(true);
    return g;
}

// A combo box that offers the given entries but also accepts typed text, so a pattern is not
// limited to the list.
QComboBox* ListeModifiable(std::initializer_list<std::string_view> entrees)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    for (const std::string_view e : entrees)
        c->addItem(Q(e));
    // Qt selects the first entry added to an empty combo box; -1 undoes that, so the box starts
    // blank.
    c->setCurrentIndex(-1);
    return c;
}

// A panel made of a caption above a pattern list.
QWidget* PanneauMotif(std::string_view libelle, QComboBox* liste)
{
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    l->addWidget(new QLabel(Q(libelle)));
    l->addWidget(liste);
    // Takes the spare height, so that the caption and the list stay together at the top.
    l->addStretch();
    return p;
}

// Shows a text whether or not it is among the entries. The index is reset first because that
// clears the edit text; in the other order the text just set would be lost.
void FixeTexte(QComboBox* liste, const std::string& texte)
{
    liste->setCurrentIndex(-1);
    liste->setEditText(Q(texte));
}

} // namespace

// Reads the dossier's number settings only when there is no value to edit (null or empty). A value
// already present is loaded with a default TAffichageNumerique instead.
TFenFormatSpecifique::TFenFormatSpecifique(QWidget* proprietaire, std::string_view lettre, const TChampBDD* champ,
                                           std::string* valeur)
    : TFenFormatSpecifique(proprietaire, lettre, champ, valeur,
                           !valeur || valeur->empty() ? AffichageNumeriqueDossier() : TAffichageNumerique())
{
}

// The order matters: the controls must exist before Affiche fills them, and must be filled before
// Rafraichit reads them back.
TFenFormatSpecifique::TFenFormatSpecifique(QWidget* proprietaire, std::string_view lettre, const TChampBDD* champ,
                                           std::string* valeur, const TAffichageNumerique& dossier)
    : plat::TDialogueBase(proprietaire), type_(TypeFormatDonne(lettre, champ)), valeur_(valeur)
{
    Construit();
    resize(LargeurFormat, HauteurPleineFormat);
    // Taken before Rafraichit, which fixes the dialog at a height that may differ from this one.
    hauteurPleine_ = height();
    plat::TChargementDialogue chargement(*this);
    TEtatFormat etat;
    // A null `valeur_` is loaded as an empty value.
    ChargeFormat(valeur_ ? *valeur_ : std::string(), dossier, etat);
    Affiche(etat);
    Rafraichit();
}

void TFenFormatSpecifique::Construit()
{
    namespace Tx = textes::editeurs;
    setWindowTitle(Q(Tx::TitreFormat));
    cacFormatSpecifique = new QCheckBox(Q(Tx::FormatDefini));
    cacFormatSpecifique->setObjectName("cacFormatSpecifique");
    groupeTypes_ = new QButtonGroup(this);
    groupeCasses_ = new QButtonGroup(this);
    groupeNumeriques_ = new QButtonGroup(this);
    // The order of the labels gives the ids 0 to 4, which must match the order of pnlTypes and the
    // values of typeZone.
    grpTypeZone = GroupeRadios(Tx::TypeZone, {Tx::TypeAlpha, Tx::TypeNumerique, Tx::TypeDate, Tx::TypeHeure, Tx::TypeDateHeure},
                               rbTypes, groupeTypes_);
    grpTypeZone->setObjectName("grpTypeZone");

    // Alphanumeric.
    pnlTypes[0] = new QWidget;
    auto* alpha = new QVBoxLayout(pnlTypes[0]);
    // Etat casts the button id to CasseFormat and Affiche indexes rbCasses with it, so these
    // labels must follow the order of that enum. The same holds for GenreNumerique and the numeric
    // formats below.
    alpha->addWidget(
        GroupeRadios(Tx::Formats, {Tx::Majuscule, Tx::Minuscule, Tx::PremiereMajuscule}, rbCasses, groupeCasses_));
    alpha->addStretch();

    // Numeric.
    pnlTypes[1] = new QWidget;
    edtNbDecimales = new QLineEdit(QStringLiteral("0"));
    edtNbDecimales->setObjectName("edtNbDecimales");
    edtNbDecimales->setAlignment(Qt::AlignRight);
    // Digits only, but the pattern also matches an empty text, so the number of decimals can reach
    // ComposeFormat empty.
    edtNbDecimales->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                                 edtNbDecimales));
    QGroupBox* formats =
        GroupeRadios(Tx::Formats, {Tx::Defaut, Tx::Monetaire, Tx::Pourcentage}, rbNumeriques, groupeNumeriques_);
    pnlSymbole = new QWidget;
    pnlSymbole->setObjectName("pnlSymbole");
    edtSymboleMonetaire = new QLineEdit;
    edtSymboleMonetaire->setObjectName("edtSymboleMonetaire");
    cboPositionSymbole = new QComboBox;
    cboPositionSymbole->setObjectName("cboPositionSymbole");
    // The entry index is the stored position: 0 for Devant, 1 for Derriere. Changing the order
    // would change the meaning of e.position.
    cboPositionSymbole->addItem(Q(Tx::Devant));
    cboPositionSymbole->addItem(Q(Tx::Derriere));
    cboPositionSymbole->setCurrentIndex(1);
    auto* symbole = new QGridLayout(pnlSymbole);
    symbole->setContentsMargins(0, 0, 0, 0);
    symbole->addWidget(new QLabel(Q(Tx::SymboleMonetaire)), 0, 0);
    symbole->addWidget(edtSymboleMonetaire, 0, 1);
    symbole->addWidget(new QLabel(Q(Tx::PositionSymbole)), 1, 0);
    symbole->addWidget(cboPositionSymbole, 1, 1);
    edtSeparateurDecimal = new QLineEdit;
    edtSeparateurDecimal->setObjectName("edtSeparateurDecimal");
    cacSeparateurMilliers = new QCheckBox(Q(Tx::SeparateurMilliers));
    cacSeparateurMilliers->setObjectName("cacSeparateurMilliers");
    cboSeparateurMilliers = ListeModifiable({Tx::Espace});
    cboSeparateurMilliers->setObjectName("cboSeparateurMilliers");
    cacValeurVideSiZero = new QCheckBox(Q(Tx::VideSiZero));
    cacValeurVideSiZero->setObjectName("cacValeurVideSiZero");
    auto* numerique = new QGridLayout(pnlTypes[1]);
    numerique->addWidget(new QLabel(Q(Tx::NombreDecimales)), 0, 0);
    numerique->addWidget(edtNbDecimales, 0, 1);
    // Spans rows 1 to 4, next to the symbol, decimal separator, thousands separator and
    // empty-if-zero rows. Row 5 is left empty to take the spare height.
    numerique->addWidget(formats, 1, 0, 4, 1);
    numerique->addWidget(pnlSymbole, 1, 1);
    auto* decimal = new QHBoxLayout;
    decimal->addWidget(new QLabel(Q(Tx::SeparateurDecimal)));
    decimal->addWidget(edtSeparateurDecimal);
    numerique->addLayout(decimal, 2, 1);
    auto* milliers = new QHBoxLayout;
    milliers->addWidget(cacSeparateurMilliers);
    milliers->addWidget(cboSeparateurMilliers);
    numerique->addLayout(milliers, 3, 1);
    numerique->addWidget(cacValeurVideSiZero, 4, 1);
    numerique->setRowStretch(5, 1);

    // Patterns.
    cboFormatDate = ListeModifiable({"JJ/MM/AAAA", "JJ/MM/AA"});
    cboFormatDate->setObjectName("cboFormatDate");
    cboFormatHeure = ListeModifiable({"HH:MM:SS", "HH:MM"});
    cboFormatHeure->setObjectName("cboFormatHeure");
    cboFormatDateHeure = ListeModifiable({"JJ/MM/AAAA hh:mm:ss", "JJ/MM/AAAA hh:mm"});
    cboFormatDateHeure->setObjectName("cboFormatDateHeure");
    pnlTypes[2] = PanneauMotif(Tx::LibelleFormatDate, cboFormatDate);
    pnlTypes[3] = PanneauMotif(Tx::LibelleFormatHeure, cboFormatHeure);
    pnlTypes[4] = PanneauMotif(Tx::LibelleFormatDateHeure, cboFormatDateHeure);

    btnOK = new QPushButton(Q(Tx::OkMajuscules));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(Q(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    auto* milieu = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(grpTypeZone);
    gauche->addStretch();
    milieu->addLayout(gauche);
    // All five panels share one row, but MontrePanneau leaves at most one visible, which then gets
    // the remaining width.
    for (QWidget* p : pnlTypes)
        milieu->addWidget(p, 1);
    auto* bas = plat::LigneBoutons({btnOK, btnAnnuler});
    auto* principal = new QVBoxLayout(this);
    // Keeps the layout from imposing its own minimum size on the dialog, whose size Rafraichit
    // fixes itself.
    principal->setSizeConstraint(QLayout::SetNoConstraint);
    principal->addWidget(cacFormatSpecifique);
    principal->addLayout(milieu, 1);
    principal->addLayout(bas);

    connect(btnOK, &QPushButton::clicked, this, &TFenFormatSpecifique::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // These signals come from clicks, not from setChecked, so filling the controls in Affiche does
    // not run the handlers.
    connect(cacFormatSpecifique, &QCheckBox::clicked, this, &TFenFormatSpecifique::cacFormatSpecifiqueClick);
    connect(groupeTypes_, &QButtonGroup::idClicked, this, &TFenFormatSpecifique::grpTypeZoneClick);
    connect(groupeNumeriques_, &QButtonGroup::idClicked, this, &TFenFormatSpecifique::grpFormatsNumeriqueClick);
}

// Counterpart of Etat: a field added to one must be added to the other. The indexes are used
// unchecked, so typeZone must be 0 to 4, and casse and genre 0 to 2.
void TFenFormatSpecifique::Affiche(const TEtatFormat& e)
{
    cacFormatSpecifique->setChecked(e.defini);
    rbTypes[e.typeZone]->setChecked(true);
    rbCasses[static_cast<int>(e.casse)]->setChecked(true);
    edtNbDecimales->setText(Q(e.decimales));
    rbNumeriques[static_cast<int>(e.genre)]->setChecked(true);
    edtSymboleMonetaire->setText(Q(e.symbole));
    cboPositionSymbole->setCurrentIndex(e.position);
    edtSeparateurDecimal->setText(Q(e.separateurDecimal));
    cacSeparateurMilliers->setChecked(e.milliers);
    FixeTexte(cboSeparateurMilliers, e.separateurMilliers);
    cacValeurVideSiZero->setChecked(e.videSiZero);
    FixeTexte(cboFormatDate, e.formatDate);
    FixeTexte(cboFormatHeure, e.formatHeure);
    FixeTexte(cboFormatDateHeure, e.formatDateHeure);
    // Set here as well as in grpFormatsNumeriqueClick, since checking a radio button from code
    // does not call that handler.
    pnlSymbole->setVisible(e.genre == GenreNumerique::Monetaire);
}

// Reads every control, including those of hidden panels, so what was entered under another type is
// still in the result; ComposeFormat receives it along with type_.
TEtatFormat TFenFormatSpecifique::Etat() const
{
    auto texte = [](const QString& s) { return plat::DepuisQString(s); };
    TEtatFormat e;
    e.defini = cacFormatSpecifique->isChecked();
    // checkedId is -1 when no button is checked; the maximum turns that into 0, the first choice.
    e.typeZone = std::max(0, groupeTypes_->checkedId());
    e.casse = static_cast<CasseFormat>(std::max(0, groupeCasses_->checkedId()));
    e.decimales = texte(edtNbDecimales->text());
    e.genre = static_cast<GenreNumerique>(std::max(0, groupeNumeriques_->checkedId()));
    e.symbole = texte(edtSymboleMonetaire->text());
    e.position = cboPositionSymbole->currentIndex();
    e.separateurDecimal = texte(edtSeparateurDecimal->text());
    e.milliers = cacSeparateurMilliers->isChecked();
    // For an editable list this is the text in the edit box, whether typed or picked.
    e.separateurMilliers = texte(cboSeparateurMilliers->currentText());
    e.videSiZero = cacValeurVideSiZero->isChecked();
    e.formatDate = texte(cboFormatDate->currentText());
    e.formatHeure = texte(cboFormatHeure->currentText());
    e.formatDateHeure = texte(cboFormatDateHeure->currentText());
    return e;
}

// An index outside 0 to 4 hides all the panels.
void TFenFormatSpecifique::MontrePanneau(int panneau)
{
    for (int i = 0; i < 5; ++i)
        pnlTypes[i]->setVisible(i == panneau);
}

// Tests isHidden rather than isVisible, because a panel counts as not visible until the dialog
// itself is on screen, while isHidden reflects what MontrePanneau asked for.
int TFenFormatSpecifique::PanneauVisible() const
{
    for (int i = 0; i < 5; ++i)
        if (!pnlTypes[i]->isHidden())
            return i;
    return -1;
}

void TFenFormatSpecifique::Rafraichit()
{
    const TEtatFormat e = Etat();
    // The user may choose a type only when a format is defined and the caller did not give the
    // type.
    grpTypeZone->setVisible(e.defini && !type_.donne);
    MontrePanneau(PanneauAffiche(e, type_));
    // Computed from the full height, not the current one, so that repeated ticking and unticking
    // does not accumulate changes.
    setFixedSize(width(), HauteurFormat(hauteurPleine_, e.defini));
}

// The check box affects the type group, the panel and the height together, hence the full refresh.
void TFenFormatSpecifique::cacFormatSpecifiqueClick()
{
    Rafraichit();
}

// Only the panel changes here: the height depends on the check box alone, so it needs no new
// computation.
void TFenFormatSpecifique::grpTypeZoneClick()
{
    MontrePanneau(std::max(0, groupeTypes_->checkedId()));
}

void TFenFormatSpecifique::grpFormatsNumeriqueClick()
{
    pnlSymbole->setVisible(groupeNumeriques_->checkedId() == static_cast<int>(GenreNumerique::Monetaire));
}

void TFenFormatSpecifique::btnOKClick()
{
    TEtatFormat e = Etat();
    std::string valeur;
    // The result goes to a local string, so a refused format leaves the caller's value untouched.
    const ErreurFormat erreur = ComposeFormat(e, type_, valeur);
    // Done before the error test, so the box shows the separator held in `e` after ComposeFormat
    // even when the dialog stays open.
    edtSeparateurDecimal->setText(Q(e.separateurDecimal));
    if (erreur != ErreurFormat::Aucune) {
        plat::Messages().Information(textes::editeurs::TitreApplication, MessageErreurFormat(erreur));
        return;
    }
    // With a null `valeur_` the dialog still closes as accepted, but nothing is written.
    if (valeur_)
        *valeur_ = std::move(valeur);
    accept();
}
