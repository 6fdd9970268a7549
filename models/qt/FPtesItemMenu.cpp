/*
 * Edits one menu entry: its kind, task, hiding condition, picture, shortcut and the texts of each
 * language. The constructor copies the entry into string members and controls, the commands change
 * those copies, and ValideOk writes them back in one assignment, so cancelling leaves the entry
 * alone. The commands are created disabled and become usable when the timer started at the end of
 * the constructor fires. The button that removes the picture is visible only while there is one, a
 * rule kept up wherever the name changes.
 */
#include "models/qt/FPtesItemMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "models/StrDlgMenu.h"
#include "models/Textes.h"
#include "models/qt/OutilsAssistants.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "zones/qt/ImagesDossierQt.h"

namespace tmo = textes::modeles;

namespace {

using plat::Q;

} // namespace

// The entry is read at once and must not be null; it is not owned and has to outlive the dialog.
// The last parameter is accepted but has no effect.
TFenPtesItemMenu::TFenPtesItemMenu(QWidget* proprietaire, TStrDlgItemMenu* article, TtplBlocQRB* bloc, bool /*nouveau*/)
    : plat::TDialogueBase(proprietaire), article_(article), bloc_(bloc)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(Q(tmo::TitreItemMenu));
    cboTypeMenu = new QComboBox;
    cboTypeMenu->setObjectName("cboTypeMenu");
    // Index 0 stands for Type 1 and index 1 for Type 2; the constructor and ValideOk convert
    // between them, so the order of these two texts matters.
    cboTypeMenu->addItems({Q(tmo::SimpleAvecLien), Q(tmo::AppelSousMenu)});
    btnTache = new QPushButton(Q(tmo::Tache));
    btnTache->setObjectName("btnTache");
    btnCacheSi = new QPushButton(Q(tmo::CacheSi));
    btnCacheSi->setObjectName("btnCacheSi");
    cacSelectionneParDefaut = new QCheckBox(Q(tmo::SelectionneParDefaut));
    cacSelectionneParDefaut->setObjectName("cacSelectionneParDefaut");
    btnImageAssociee = new QPushButton(Q(tmo::ImageAssociee));
    btnImageAssociee->setObjectName("btnImageAssociee");
    edtNomImageAssociee = new QLineEdit;
    edtNomImageAssociee->setObjectName("edtNomImageAssociee");
    edtNomImageAssociee->setEnabled(false);
    btnSupprimerImageAssociee = new QPushButton(Q(tmo::SupprimerImage));
    btnSupprimerImageAssociee->setObjectName("btnSupprimerImageAssociee");
    edtShortCut = new QLineEdit;
    edtShortCut->setObjectName("edtShortCut");
    edtShortCut->setReadOnly(true);
    btnShortCut = new QPushButton(Q(tmo::Points));
    btnShortCut->setObjectName("btnShortCut");
    Langues = new assistants::LignesLangues(true);
    Langues->setObjectName("Langues");
    btnOk = new QPushButton(Q(tmo::OkBouton));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tmo::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    // TimerTimer goes through the same five buttons to enable them; the two lists must stay alike.
    for (QPushButton* b : {btnTache, btnCacheSi, btnImageAssociee, btnSupprimerImageAssociee, btnShortCut})
        b->setEnabled(false);

    auto* f = new QFormLayout;
    f->addRow(Q(tmo::TypeElement), cboTypeMenu);
    auto* commandes = new QHBoxLayout;
    commandes->addWidget(btnTache);
    commandes->addWidget(btnCacheSi);
    commandes->addWidget(cacSelectionneParDefaut);
    f->addRow(commandes);
    auto* image = new QHBoxLayout;
    image->addWidget(edtNomImageAssociee, 1);
    image->addWidget(btnSupprimerImageAssociee);
    f->addRow(btnImageAssociee, image);
    auto* raccourci = new QHBoxLayout;
    raccourci->addWidget(edtShortCut, 1);
    raccourci->addWidget(btnShortCut);
    f->addRow(Q(tmo::RaccourciClavier), raccourci);
    auto* groupe = new QGroupBox(Q(tmo::Libelles));
    auto* g = new QVBoxLayout(groupe);
    auto* entetes = new QHBoxLayout;
    // Shifts both headings 50 pixels to the right; they then share the remaining width equally.
    entetes->addSpacing(50);
    entetes->addWidget(new QLabel(Q(tmo::TexteMenu)), 1);
    entetes->addWidget(new QLabel(Q(tmo::TexteBulle)), 1);
    g->addLayout(entetes);
    g->addWidget(Langues);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(groupe);
    l->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    // A menu entry has both a text and a tooltip per language, so both sets are passed, here and
    // again in ValideOk.
    Langues->Remplit(&article->Textes, article->BullesAide);
    NomCleLien = article->NomCleLien;
    CacheSi = article->CacheSi;
    NomImageAssociee = article->NomImageAssociee;
    edtShortCut->setText(Q(article->ShortCut));
    edtNomImageAssociee->setText(Q(NomImageAssociee));
    btnSupprimerImageAssociee->setVisible(!NomImageAssociee.empty());
    cacSelectionneParDefaut->setChecked(article->Selectionne);
    // A Type other than 1 is shown as a sub-menu, and OK then stores it as 2.
    cboTypeMenu->setCurrentIndex(article->Type == 1 ? 0 : 1);
    // Called directly, since the list is connected only afterwards and setting its index has not
    // updated the button.
    ActualiseType();

    ConnecteModification(cboTypeMenu, &QComboBox::currentIndexChanged, [this] { ActualiseType(); });
    connect(btnTache, &QPushButton::clicked, this, &TFenPtesItemMenu::btnTacheClick);
    connect(btnCacheSi, &QPushButton::clicked, this, &TFenPtesItemMenu::btnCacheSiClick);
    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenPtesItemMenu::btnImageAssocieeClick);
    connect(btnSupprimerImageAssociee, &QPushButton::clicked, this, &TFenPtesItemMenu::btnSupprimerImageAssocieeClick);
    connect(btnShortCut, &QPushButton::clicked, this, &TFenPtesItemMenu::btnShortCutClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesItemMenu::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesItemMenu::reject);
    // Comes last, so that the handler finds the five buttons created and the entry loaded.
    Timer = assistants::Minuterie200(this, [this] { TimerTimer(); });
    Timer->setObjectName("Timer");
    Timer->start();
}

// An entry that opens a sub-menu does not offer the task command. The button is only hidden:
// NomCleLien keeps its value, and ValideOk writes it back for either kind.
void TFenPtesItemMenu::ActualiseType()
{
    btnTache->setVisible(cboTypeMenu->currentIndex() != 1);
}

void TFenPtesItemMenu::TimerTimer()
{
    Timer->stop();
    for (QPushButton* b : {btnTache, btnCacheSi, btnImageAssociee, btnSupprimerImageAssociee, btnShortCut})
        b->setEnabled(true);
}

void TFenPtesItemMenu::btnTacheClick()
{
    // The result is not needed, because the key is edited in place and no field in this dialog
    // displays it.
    assistants::EditeTaches(this, bloc_, NomCleLien);
}

void TFenPtesItemMenu::btnCacheSiClick()
{
    // Edited in place like the task key, with no display to refresh.
    assistants::EditeFormule(this, false, CacheSi);
}

void TFenPtesItemMenu::btnImageAssocieeClick()
{
    // Without a choice nothing changes. With one, the name, its field and the remove button are
    // updated together.
    if (const auto nom = ChoisitFichierImage(this, NomImageAssociee)) {
        NomImageAssociee = *nom;
        edtNomImageAssociee->setText(Q(NomImageAssociee));
        btnSupprimerImageAssociee->setVisible(!NomImageAssociee.empty());
    }
}

void TFenPtesItemMenu::btnSupprimerImageAssocieeClick()
{
    // Asked before anything is cleared. Even after a yes only the working copy is emptied; the
    // entry keeps its picture until OK.
    if (!plat::Messages().Question(tmo::Suppression, tmo::MsgSuppressionImage))
        return;
    NomImageAssociee.clear();
    edtNomImageAssociee->clear();
    btnSupprimerImageAssociee->setVisible(false);
}

void TFenPtesItemMenu::btnShortCutClick()
{
    // The field is the shortcut's only working copy, so the current value is read from it and the
    // new one put back there.
    std::string valeur = plat::DepuisQString(edtShortCut->text());
    if (assistants::EditeRaccourci(this, valeur))
        edtShortCut->setText(Q(valeur));
}

bool TFenPtesItemMenu::ValideOk()
{
    // Starts from the entry's present values, so that those this dialog does not show survive the
    // assignment below.
    TValeursItemMenu v = *article_;
    v.NomCleLien = NomCleLien;
    v.CacheSi = CacheSi;
    v.NomImageAssociee = NomImageAssociee;
    v.Selectionne = cacSelectionneParDefaut->isChecked();
    v.ShortCut = plat::DepuisQString(edtShortCut->text());
    Langues->Applique(&v.Textes, v.BullesAide);
    // The reverse of the constructor's conversion: index 1 gives 2, and the other choice gives 1.
    v.Type = cboTypeMenu->currentIndex() == 1 ? 2 : 1;
    // The cast limits the assignment to the TValeursItemMenu part, so what TStrDlgItemMenu adds to
    // it is not touched. Nothing is checked beforehand, hence a result that is always true.
    static_cast<TValeursItemMenu&>(*article_) = v;
    return true;
}
