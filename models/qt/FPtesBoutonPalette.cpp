/*
 * Loads a palette button into a form, lets the user change it, and writes the result back on OK.
 * The checked radio button is the only record of the kind: ActualiseType shows the commands that
 * go with it, and ValideOk uses it to decide which link reaches the button. Links, formulas and
 * picture name are edited in string members that the read-only fields merely display, so both have
 * to be updated together. Upload settings take another path, through a parameter object created on
 * demand and read back on OK. The constructor starts a timer last, which enables the commands and,
 * for a new button, begins the guided entry.
 */
#include "models/qt/FPtesBoutonPalette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "models/StrPalette.h"
#include "models/Textes.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/OutilsAssistants.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/qt/ImagesDossierQt.h"

namespace tmo = textes::modeles;

namespace {

using plat::Q;

// Read-only because a formula is changed through EditeStyle, which updates the string and this
// display together.
QPlainTextEdit* Memo()
{
    auto* m = new QPlainTextEdit;
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setMaximumHeight(48);
    return m;
}

// Shows a value chosen in another dialog; disabled as well as read-only, so it cannot take the
// focus.
QLineEdit* Affichage()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
}

} // namespace

// The button and the block are plain pointers that the dialog does not own. The button is read at
// once, so it must not be null, and it has to live until the dialog is done.
TFenPtesBoutonPalette::TFenPtesBoutonPalette(QWidget* proprietaire, TStrItemPalette* bouton, TtplBlocQRB* bloc,
                                             bool nouveau)
    : plat::TDialogueBase(proprietaire), bouton_(bouton), bloc_(bloc), nouveau_(nouveau)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(Q(tmo::TitreBoutonPalette));
    edtId = new QLineEdit;
    edtId->setObjectName("edtId");
    // textEdited is emitted for the user's typing but not for setText, so this handler does not
    // call itself. setText sends the cursor to the end, hence the saved position: typing "b"
    // between "A" and "C" gives "AbC" with the cursor at 2, then "ABC" with the cursor back at 2.
    connect(edtId, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int position = edtId->cursorPosition();
        edtId->setText(t.toUpper());
        edtId->setCursorPosition(position);
    });
    grpTypeTrt = new QButtonGroup(this);
    grpTypeTrt->setObjectName("grpTypeTrt");
    auto* type = new QGroupBox(Q(tmo::Type));
    auto* lt = new QVBoxLayout(type);
    int n = 0;
    // The order of this list gives the ids 0 to 3 that ActualiseType and ValideOk compare with, so
    // a kind inserted in the middle would shift their meaning.
    for (std::string_view t : {tmo::TypeTache, tmo::TypeAide, tmo::TypeUpload, tmo::TypePlugin}) {
        auto* r = new QRadioButton(Q(t));
        grpTypeTrt->addButton(r, n++);
        lt->addWidget(r);
    }
    btnLien = new QPushButton(Q(tmo::Tache));
    btnLien->setObjectName("btnLien");
    edtLien = Affichage();
    edtLien->setObjectName("edtLien");
    btnAide = new QPushButton(Q(tmo::Aide));
    btnAide->setObjectName("btnAide");
    edtAide = Affichage();
    edtAide->setObjectName("edtAide");
    btnUpload = new QPushButton(Q(tmo::TypeUpload));
    btnUpload->setObjectName("btnUpload");
    btnImageAssociee = new QPushButton(Q(tmo::ImagePalette));
    btnImageAssociee->setObjectName("btnImageAssociee");
    edtNomImageAssociee = Affichage();
    edtNomImageAssociee->setObjectName("edtNomImageAssociee");
    apercuImage = new QLabel;
    apercuImage->setObjectName("apercuImage");
    apercuImage->setFixedSize(32, 32);
    btnStyleCreation = new QPushButton(Q(tmo::Formule));
    btnStyleCreation->setObjectName("btnStyleCreation");
    memoAffStyleCreation = Memo();
    memoAffStyleCreation->setObjectName("memoAffStyleCreation");
    btnStyleToujours = new QPushButton(Q(tmo::Formule));
    btnStyleToujours->setObjectName("btnStyleToujours");
    memoAffStyleToujours = Memo();
    memoAffStyleToujours->setObjectName("memoAffStyleToujours");
    cacInvisibleDefaut = new QCheckBox(Q(tmo::InvisibleDefaut));
    cacInvisibleDefaut->setObjectName("cacInvisibleDefaut");
    cacInhiberSiFormulaireNON = new QCheckBox(Q(tmo::InhiberSiFormulaireNON));
    cacInhiberSiFormulaireNON->setObjectName("cacInhiberSiFormulaireNON");
    edtShortCut = new QLineEdit;
    edtShortCut->setObjectName("edtShortCut");
    edtShortCut->setReadOnly(true);
    btnShortCut = new QPushButton(Q(tmo::Points));
    btnShortCut->setObjectName("btnShortCut");
    Bulles = new assistants::LignesLangues(false);
    Bulles->setObjectName("Bulles");
    btnOk = new QPushButton(Q(tmo::OkBouton));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tmo::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    // TimerTimer enables this same list again. A button added here but not there would stay
    // disabled.
    for (QPushButton* b : {btnLien, btnAide, btnUpload, btnStyleCreation, btnStyleToujours, btnImageAssociee, btnShortCut})
        b->setEnabled(false);

    auto* f = new QFormLayout;
    f->addRow(Q(tmo::Identifiant), edtId);
    f->addRow(type);
    auto* commandes = new QHBoxLayout;
    commandes->addWidget(btnLien);
    commandes->addWidget(edtLien, 1);
    commandes->addWidget(btnAide);
    commandes->addWidget(edtAide, 1);
    commandes->addWidget(btnUpload);
    f->addRow(commandes);
    auto* image = new QHBoxLayout;
    image->addWidget(edtNomImageAssociee, 1);
    image->addWidget(apercuImage);
    f->addRow(btnImageAssociee, image);
    auto* style = new QGroupBox(Q(tmo::NoteStyle));
    auto* ls = new QFormLayout(style);
    ls->addRow(new QLabel(Q(tmo::FormuleCreation)));
    ls->addRow(btnStyleCreation, memoAffStyleCreation);
    ls->addRow(new QLabel(Q(tmo::FormuleToujours)));
    ls->addRow(btnStyleToujours, memoAffStyleToujours);
    ls->addRow(new QLabel(Q(tmo::ExempleStyle)));
    f->addRow(style);
    f->addRow(cacInvisibleDefaut);
    f->addRow(cacInhiberSiFormulaireNON);
    auto* raccourci = new QHBoxLayout;
    raccourci->addWidget(edtShortCut, 1);
    raccourci->addWidget(btnShortCut);
    f->addRow(Q(tmo::RaccourciClavier), raccourci);
    auto* bulles = new QGroupBox(Q(tmo::BulleAssociee));
    (new QVBoxLayout(bulles))->addWidget(Bulles);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(bulles);
    l->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    // The null stands where texts could be given: a palette button has tooltips only.
    Bulles->Remplit(nullptr, bouton->BullesAide);
    edtId->setText(Q(bouton->Id));
    NomCleLien = bouton->NomCleLien;
    // The kind is not stored as such but deduced, in this order: a task link, then a help table,
    // then the upload flag, and otherwise 3. A button with both a task link and the upload flag
    // therefore opens as kind 0. The help key is read only when there is no task link.
    int genre = 3;
    if (!NomCleLien.empty()) {
        edtLien->setText(Q(NomCleLien));
        genre = 0;
    } else {
        NomCleAide = bouton->NomCleAide;
        if (!NomCleAide.empty()) {
            edtAide->setText(Q(NomCleAide));
            genre = 1;
        } else
            genre = bouton->TypeUploadOk ? 2 : 3;
    }
    // A new button starts as a task, whatever was deduced.
    grpTypeTrt->button(nouveau ? 0 : genre)->setChecked(true);
    cacInvisibleDefaut->setChecked(bouton->Invisible);
    cacInhiberSiFormulaireNON->setChecked(bouton->InhiberSiFormulaireNON);
    StyleCreation = bouton->StyleCreation;
    StyleToujours = bouton->StyleToujours;
    memoAffStyleCreation->setPlainText(Q(StyleCreation));
    memoAffStyleToujours->setPlainText(Q(StyleToujours));
    edtShortCut->setText(Q(bouton->ShortCut));
    NomImageAssociee = bouton->NomImageAssociee;
    edtNomImageAssociee->setText(Q(NomImageAssociee));
    if (!NomImageAssociee.empty())
        AfficheApercuImage(apercuImage, NomImageAssociee);
    // Called by hand because checking a radio button from code does not emit idClicked, the signal
    // connected below.
    ActualiseType();

    connect(grpTypeTrt, &QButtonGroup::idClicked, this, [this] { ActualiseType(); });
    connect(btnLien, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnLienClick);
    connect(btnAide, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnAideClick);
    connect(btnUpload, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnUploadClick);
    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnImageAssocieeClick);
    connect(btnStyleCreation, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnStyleCreationClick);
    connect(btnStyleToujours, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnStyleToujoursClick);
    connect(btnShortCut, &QPushButton::clicked, this, &TFenPtesBoutonPalette::btnShortCutClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesBoutonPalette::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesBoutonPalette::reject);
    // Started last, once the controls that its handler uses exist and are filled.
    Timer = assistants::Minuterie200(this, [this] { TimerTimer(); });
    Timer->setObjectName("Timer");
    Timer->start();
}

// Defined here rather than in the header because unique_ptr needs the complete
// TParamValeurInspecteur to destroy it, and the header only declares that type.
TFenPtesBoutonPalette::~TFenPtesBoutonPalette() = default;

// Gives the id of the checked button. The group would return -1 with none checked, but the
// constructor checks one and an exclusive group does not let the user uncheck it.
int TFenPtesBoutonPalette::Type() const
{
    return grpTypeTrt->checkedId();
}

// Kind 3 has no command of its own, so everything here is hidden. Hiding does not clear: a task
// chosen before a switch to another kind is still there on the way back, until OK.
void TFenPtesBoutonPalette::ActualiseType()
{
    const int t = Type();
    btnLien->setVisible(t == 0);
    edtLien->setVisible(t == 0);
    btnAide->setVisible(t == 1);
    edtAide->setVisible(t == 1);
    btnUpload->setVisible(t == 2);
}

void TFenPtesBoutonPalette::TimerTimer()
{
    // Stopped before anything else, because the identifier dialog below runs its own event loop,
    // in which the timer could fire again.
    Timer->stop();
    for (QPushButton* b : {btnLien, btnAide, btnUpload, btnStyleCreation, btnStyleToujours, btnImageAssociee, btnShortCut})
        b->setEnabled(true);
    if (nouveau_)
        SaisitIdentifiant();
}

// Guided entry for a new button: the identifier, a first tooltip drawn from it, then the picture.
// Cancelling the identifier skips the rest and leaves this dialog open to be filled by hand.
void TFenPtesBoutonPalette::SaisitIdentifiant()
{
    std::string valeur;
    const std::string infos(tmo::SaisieIdentifiant);
    const std::string identifiant = "1";
    std::string image;
    // The dialog works on these local variables, so they have to outlive exec.
    TFenAssistantParamVariable saisie(this, valeur, &infos, &identifiant, nullptr, image);
    saisie.FormeSaisieSeule(Q(tmo::OkBouton));
    if (saisie.exec() != plat::TDialogueBase::ResultatOk)
        return;
    const QString id = Q(valeur);
    // setText does not trigger the upper-casing handler; the text goes through
    // NormaliseIdentifiant on OK.
    edtId->setText(id);
    // Proposes the identifier as the first tooltip, with a capital followed by small letters:
    // "IMPRIMER" becomes "Imprimer". It needs at least one tooltip line and a non-empty
    // identifier.
    if (!Bulles->Bulles.empty() && !id.isEmpty())
        Bulles->Bulles.front()->setText(id.left(1).toUpper() + id.mid(1).toLower());
    // Goes straight on to the picture, since ValideOk refuses a button without one.
    btnImageAssocieeClick();
}

void TFenPtesBoutonPalette::btnLienClick()
{
    // The key is edited in place in the working copy; the display is refreshed only when the
    // editor reports a change accepted.
    if (assistants::EditeTaches(this, bloc_, NomCleLien))
        edtLien->setText(Q(NomCleLien));
}

void TFenPtesBoutonPalette::btnAideClick()
{
    if (assistants::EditeTableAide(this, bloc_, NomCleAide))
        edtAide->setText(Q(NomCleAide));
}

void TFenPtesBoutonPalette::btnUploadClick()
{
    // Filled from the button the first time only. Later openings reuse the same object and so find
    // the settings already changed in this session, which reach the button in ValideOk.
    if (!upload_) {
        upload_ = std::make_unique<TParamValeurInspecteur>();
        bouton_->CopieDans(*upload_);
        upload_->BlocQRB = bloc_;
    }
    // The editor's signature asks for a value, but the settings are carried by upload_ and this
    // string is not read afterwards.
    std::string valeur;
    AppelleEditeurInspecteur(NomsEditeurs::TFenParametresFichierUploade, *upload_, {}, valeur, {}, this);
}

void TFenPtesBoutonPalette::btnImageAssocieeClick()
{
    // No value means that no picture was chosen, and the name, field and preview all stay as they
    // were.
    if (const auto nom = ChoisitFichierImage(this, NomImageAssociee)) {
        NomImageAssociee = *nom;
        edtNomImageAssociee->setText(Q(NomImageAssociee));
        AfficheApercuImage(apercuImage, NomImageAssociee);
    }
}

// Shared by both formulas. The caller must pass the memo that displays the given string, or the
// two would no longer agree.
void TFenPtesBoutonPalette::EditeStyle(std::string& style, QPlainTextEdit* memo)
{
    if (assistants::EditeFormule(this, true, style))
        memo->setPlainText(Q(style));
}

void TFenPtesBoutonPalette::btnStyleCreationClick()
{
    EditeStyle(StyleCreation, memoAffStyleCreation);
}

void TFenPtesBoutonPalette::btnStyleToujoursClick()
{
    EditeStyle(StyleToujours, memoAffStyleToujours);
}

void TFenPtesBoutonPalette::btnShortCutClick()
{
    // The shortcut has no string member: the read-only field itself is the working copy, read
    // again by ValideOk.
    std::string valeur = plat::DepuisQString(edtShortCut->text());
    if (assistants::EditeRaccourci(this, valeur))
        edtShortCut->setText(Q(valeur));
}

// The checks run before the first write, so a refusal leaves the button intact. Only the first
// problem found is reported. Kinds 2 and 3 need no link, so they are held to the identifier and
// the picture alone.
bool TFenPtesBoutonPalette::ValideOk()
{
    const int t = Type();
    std::string_view refus;
    if (edtId->text().isEmpty())
        refus = tmo::MsgIdObligatoire;
    else if (NomImageAssociee.empty())
        refus = tmo::MsgImageObligatoire;
    else if (t == 0 && NomCleLien.empty())
        refus = tmo::MsgTacheObligatoire;
    else if (t == 1 && NomCleAide.empty())
        refus = tmo::MsgAideObligatoire;
    // An empty view means that no check failed.
    if (!refus.empty()) {
        plat::Messages().Information(tmo::TitreInformation, refus);
        return false;
    }
    bouton_->Id = assistants::NormaliseIdentifiant(edtId->text());
    // Only the link of the checked kind is kept. Since the constructor deduces the kind from these
    // keys, a task key left on a help button would make it reopen as a task.
    bouton_->NomCleLien = t == 0 ? NomCleLien : std::string();
    bouton_->NomCleAide = t == 1 ? NomCleAide : std::string();
    bouton_->StyleCreation = StyleCreation;
    bouton_->StyleToujours = StyleToujours;
    bouton_->NomImageAssociee = NomImageAssociee;
    bouton_->TypeUploadOk = t == 2;
    bouton_->ShortCut = plat::DepuisQString(edtShortCut->text());
    bouton_->Invisible = cacInvisibleDefaut->isChecked();
    bouton_->InhiberSiFormulaireNON = cacInhiberSiFormulaireNON->isChecked();
    Bulles->Applique(nullptr, bouton_->BullesAide);
    // Null when the upload button was never used; the button's upload settings then stay as they
    // are.
    if (upload_)
        bouton_->LitDe(*upload_);
    return true;
}
