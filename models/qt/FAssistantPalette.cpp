/*
 * Runs the dialog that edits a button palette: its size fields, and a strip of pictures standing
 * for its buttons. Cell i of the strip and entry i of the palette's button list are the same
 * button, and each command that adds, removes or moves one does it on both sides, then calls
 * DisposeBoutons to lay the strip out again. Button properties are edited in place by a secondary
 * dialog, while the sizes, zoom and CSS class are copied to the model by ValideOk. In insertion
 * mode a timer opens that secondary dialog for a prefilled button once the dialog is running.
 */
#include "models/qt/FAssistantPalette.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Nombres.h"
#include "models/StrPalette.h"
#include "models/Textes.h"
#include "models/qt/FPtesBoutonPalette.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Validateurs.h"
#include "platform/qt/TexteQt.h"
#include "zones/ContenusZones.h"
#include "zones/qt/ImagesDossierQt.h"

namespace tmo = textes::modeles;

namespace {

using plat::Q;

QLineEdit* ChampEntier(int valeur)
{
    auto* e = new QLineEdit(QString::number(valeur));
    // The validator is a child of the edit and is destroyed with it. It restrains typing, not text
    // set by code, so an out-of-range stored value is still displayed.
    e->setValidator(plat::ValidateurEntier(e, 0, 100000));
    return e;
}

// The float as the coefficient edit shows it: general format, "." as separator.
QString TexteCoefficient(float v)
{
    // Fifteen digits can show the float's rounding: 1.25 is exact and reads "1.25", but 1.1 reads
    // "1.10000002384186".
    return QString::number(static_cast<double>(v), 'g', 15);
}

} // namespace

TFenAssistantPalette::TFenAssistantPalette(QWidget* proprietaire, TEditionContenu& edition, TStrPalette& palette,
                                           int modeInsertion)
    : plat::TDialogueBase(proprietaire), ModeInsertion(modeInsertion), edition_(edition), palette_(palette)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(Q(tmo::TitrePalette));
    auto* f = new QFormLayout;
    Champs = std::make_unique<assistants::ChampsZone>(f, edition, false, false);
    edtClasseCSS = new QLineEdit(Q(edition.ClasseCSS));
    edtClasseCSS->setObjectName("edtClasseCSS");
    edtHauteurBouton = ChampEntier(palette.HauteurBouton);
    edtHauteurBouton->setObjectName("edtHauteurBouton");
    edtLargeurBouton = ChampEntier(palette.LargeurBouton);
    edtLargeurBouton->setObjectName("edtLargeurBouton");
    edtIntervalleBoutons = ChampEntier(palette.IntervalleBoutons);
    edtIntervalleBoutons->setObjectName("edtIntervalleBoutons");
    edtCoefZoom = new QLineEdit(TexteCoefficient(palette.CoefZoomSmartphone));
    edtCoefZoom->setObjectName("edtCoefZoom");
    f->addRow(Q(tmo::ClasseCSS), edtClasseCSS);
    f->addRow(Q(tmo::HauteurBouton), edtHauteurBouton);
    f->addRow(Q(tmo::LargeurBouton), edtLargeurBouton);
    f->addRow(Q(tmo::IntervalleBoutons), edtIntervalleBoutons);
    auto* coef = new QHBoxLayout;
    coef->addWidget(edtCoefZoom);
    coef->addWidget(new QLabel(Q(tmo::NoteCoefZoom)));
    f->addRow(Q(tmo::CoefZoom), coef);

    ContainerBoutons = new assistants::BandeImages;
    ContainerBoutons->setObjectName("ContainerBoutons");
    // The cell number is ignored because ModifieBouton asks the strip for its selection. The strip
    // must therefore have selected the clicked cell before it calls Clic.
    ContainerBoutons->Clic = [this](int) { ModifieBouton(); };
    QHBoxLayout* commandes = ContainerBoutons->Commandes([this](int vers) { Deplace(vers); });
    auto* ok = new QPushButton(Q(tmo::Ok));
    auto* annuler = new QPushButton(Q(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(ContainerBoutons);
    l->addLayout(commandes);
    l->addLayout(plat::LigneBoutons({ok, annuler}));

    // Adding the pictures in list order sets up the match between cell numbers and button indexes
    // that the commands rely on.
    for (const auto& b : palette.Boutons)
        AjouteImage(b->NomImageAssociee);
    Timer = assistants::Minuterie200(this, [this] { TimerTimer(); });
    Timer->setObjectName("Timer");
    // The caller can set LienInsertion and IdInsertion only after construction, so the proposed
    // button cannot be made here; the timer leaves that to TimerTimer.
    if (ModeInsertion != 0) {
        QWidget* const figes[] = {Champs->edtId, edtHauteurBouton, edtLargeurBouton,
                                  edtCoefZoom, edtIntervalleBoutons, Champs->edtPositionGauche,
                                  Champs->edtPositionHaut, Champs->cboAncrageHorizontal};
        for (QWidget* w : figes)
            w->setEnabled(false);
        Timer->start();
    }
    DisposeBoutons();

    // Connected to editingFinished rather than to text changes, so a half-typed number is not
    // replaced. It also lets DisposeBoutons call setText without triggering itself.
    for (QLineEdit* e : {edtHauteurBouton, edtLargeurBouton, edtIntervalleBoutons, edtCoefZoom,
                         Champs->edtPositionGauche, Champs->edtPositionHaut})
        connect(e, &QLineEdit::editingFinished, this, &TFenAssistantPalette::DisposeBoutons);
    connect(ContainerBoutons->btnAjouterArticle, &QPushButton::clicked, this,
            &TFenAssistantPalette::btnAjouterArticleClick);
    connect(ContainerBoutons->btnModifierArticle, &QPushButton::clicked, this,
            &TFenAssistantPalette::ModifieBouton);
    connect(ContainerBoutons->btnSupprimerArticle, &QPushButton::clicked, this,
            &TFenAssistantPalette::btnSupprimerArticleClick);
    connect(ok, &QPushButton::clicked, this, &TFenAssistantPalette::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantPalette::reject);
}

void TFenAssistantPalette::AjouteImage(const std::string& nom)
{
    // Adds the cell and its preview but does not lay the strip out; callers run DisposeBoutons
    // once they have added what they need.
    AfficheApercuImage(ContainerBoutons->Ajoute(nom), nom);
}

int TFenAssistantPalette::DonneIndiceSelection() const
{
    return ContainerBoutons->Selection();
}

void TFenAssistantPalette::CliqueImage(int indice)
{
    // An index with no button is ignored. The selection has to be set before ModifieBouton, which
    // takes no index and works on the selected cell.
    if (indice < 0 || indice >= static_cast<int>(palette_.Boutons.size()))
        return;
    ContainerBoutons->Selectionne(indice);
    ModifieBouton();
}

void TFenAssistantPalette::DisposeBoutons()
{
    // A width or height of 0 or less becomes 32 and a spacing below 0 becomes 0, and the edit is
    // rewritten so that it shows the value used. The palette itself is not changed here; ValideOk
    // applies the same limits when it stores the sizes.
    int hauteur = assistants::EntierOuZero(edtHauteurBouton);
    if (hauteur <= 0) {
        hauteur = 32;
        edtHauteurBouton->setText(QStringLiteral("32"));
    }
    int largeur = assistants::EntierOuZero(edtLargeurBouton);
    if (largeur <= 0) {
        largeur = 32;
        edtLargeurBouton->setText(QStringLiteral("32"));
    }
    int intervalle = assistants::EntierOuZero(edtIntervalleBoutons);
    if (intervalle <= 0) {
        intervalle = 0;
        edtIntervalleBoutons->setText(QStringLiteral("0"));
    }
    ContainerBoutons->Dispose(largeur, hauteur, intervalle);
}

bool TFenAssistantPalette::EditeBouton(TStrItemPalette& bouton, bool nouveau)
{
    // The dialog works on the button passed in, not on a copy made here. True means it was closed
    // with OK.
    TFenPtesBoutonPalette dialogue(this, &bouton, edition_.Ecran, nouveau);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

void TFenAssistantPalette::AjouteBouton(std::unique_ptr<TStrItemPalette> bouton)
{
    // The name is copied first because the move empties `bouton`. The button and its cell are both
    // appended, which keeps their indexes equal.
    const std::string nom = bouton->NomImageAssociee;
    palette_.Boutons.push_back(std::move(bouton));
    AjouteImage(nom);
    DisposeBoutons();
}

void TFenAssistantPalette::btnAjouterArticleClick()
{
    // Until the dialog is accepted the button is held here alone, so a cancel drops it with the
    // palette and the strip unchanged.
    auto bouton = std::make_unique<TStrItemPalette>();
    if (EditeBouton(*bouton, true))
        AjouteBouton(std::move(bouton));
}

void TFenAssistantPalette::ModifieBouton()
{
    const int i = DonneIndiceSelection();
    if (i < 0)
        return;
    TStrItemPalette& bouton = *palette_.Boutons[static_cast<size_t>(i)];
    if (!EditeBouton(bouton, false))
        return;
    // The same index serves the button and its picture. The picture may have been changed, so its
    // tooltip and preview are refreshed; no new layout is needed, as the cell size is common to
    // the whole strip.
    QLabel* image = ContainerBoutons->Images[static_cast<size_t>(i)];
    image->setToolTip(Q(bouton.NomImageAssociee));
    AfficheApercuImage(image, bouton.NomImageAssociee);
}

void TFenAssistantPalette::btnSupprimerArticleClick()
{
    const int i = DonneIndiceSelection();
    // The index is tested first, so no question is asked when nothing is selected.
    if (i < 0 || !plat::Messages().Question(tmo::Suppression, tmo::MsgSuppression))
        return;
    // Both removals use the index read before the question. Doing one without the other would make
    // later commands act on the wrong button.
    palette_.Boutons.erase(palette_.Boutons.begin() + i);
    ContainerBoutons->Retire(i);
    DisposeBoutons();
}

void TFenAssistantPalette::Deplace(int vers)
{
    // Read before the strip moves its cell, since the selection may have another index afterwards.
    // The strip decides whether the move is possible, and the button list follows only if it was.
    // It must refuse when nothing is selected: i would be -1, which the cast turns into a huge
    // index.
    const int i = DonneIndiceSelection();
    if (!ContainerBoutons->Deplace(vers))
        return;
    assistants::DeplaceDans(palette_.Boutons, static_cast<size_t>(i), vers);
    DisposeBoutons();
}

void TFenAssistantPalette::TimerTimer()
{
    // Stopped first because the button's dialog runs its own event loop, in which another tick
    // would open a second one.
    Timer->stop();
    if (ModeInsertion == 0)
        return;
    auto bouton = std::make_unique<TStrItemPalette>();
    bouton->NomCleLien = LienInsertion;
    // Goes through QString so that accented letters are put in upper case too.
    bouton->Id = plat::DepuisQString(Q(IdInsertion).toUpper());
    if (EditeBouton(*bouton, false))
        AjouteBouton(std::move(bouton));
}

bool TFenAssistantPalette::ValideOk()
{
    Champs->Applique(edition_);
    edition_.ClasseCSS = plat::DepuisQString(edtClasseCSS->text().trimmed());
    // The limits of DisposeBoutons are applied again so that the stored sizes do not depend on it
    // having run since the last keystroke: a height of "0" is stored as 32.
    const int hauteur = assistants::EntierOuZero(edtHauteurBouton);
    palette_.HauteurBouton = hauteur <= 0 ? 32 : hauteur;
    const int largeur = assistants::EntierOuZero(edtLargeurBouton);
    palette_.LargeurBouton = largeur <= 0 ? 32 : largeur;
    const QString coef = edtCoefZoom->text();
    // The view points into `coef`, which is why the text is kept in a local variable instead of
    // being a temporary.
    const double v = ConvertitUnicodeEnReel(std::u16string_view(reinterpret_cast<const char16_t*>(coef.utf16()),
                                        static_cast<size_t>(coef.size())));
    // Zero, and anything not strictly between -1e30 and 1e30, gives 1.25; "1.5" is kept. The range
    // test is written negated so that NaN, which fails both comparisons, also takes the default,
    // and it keeps the value within what a float can hold.
    palette_.CoefZoomSmartphone = v == 0 || !(v > -1.0e30 && v < 1.0e30) ? 1.25f : static_cast<float>(v);
    const int intervalle = assistants::EntierOuZero(edtIntervalleBoutons);
    palette_.IntervalleBoutons = intervalle <= 0 ? 0 : intervalle;
    return true;
}
