/*
 * Lets the user pick either a processing model or a QRB file to include, and returns the pick
 * through one of two strings owned by the caller. The constructor builds the controls, fills both
 * lists and calls grpTypeClick, which shows only the list that matches the checked type. ValideOk
 * reads that same type to decide which string to write. Names travel as raw bytes beside their
 * displayed text.
 */
#include "dossier/qt/FenChoixTypeTraitement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "dossier/ModelesTraitement.h"
#include "dossier/TextesChoix.h"
#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace {

namespace tx = textes::choix;

using plat::Q;

} // namespace

// Both strings are held by reference and must outlive the dialog. The folders come by value, so
// the defaults below replace only local copies.
TFenChoixTypeTraitement::TFenChoixTypeTraitement(QWidget* proprietaire, std::string& fichierInclus,
                                                 std::string& nomModele, unsigned char impression,
                                                 std::string repProgramme, std::string repDossier)
    : TDialogueBase(proprietaire), fichierInclus_(fichierInclus), nomModele_(nomModele)
{
    if (repProgramme.empty())
        repProgramme = plat::RepertoireProgramme();
    // With no folder given and no open dossier the path stays empty, and the file list below is
    // then left empty instead of being searched for.
    if (repDossier.empty() && DossierOuvert)
        repDossier = DossierOuvert->DonneRepDossier();

    setWindowTitle(Q(tx::TitreTypeTraitement));
    grpType = new QGroupBox(Q(tx::Type), this);
    grpType->setObjectName("grpType");
    rbTraitementDirect = new QRadioButton(Q(tx::TraitementDirect), grpType);
    rbTraitementDirect->setObjectName("rbTraitementDirect");
    rbInclusionQRB = new QRadioButton(Q(tx::InclusionQRB), grpType);
    rbInclusionQRB->setObjectName("rbInclusionQRB");
    auto* types = new QVBoxLayout(grpType);
    types->addWidget(rbTraitementDirect);
    types->addWidget(rbInclusionQRB);
    rbTraitementDirect->setChecked(true);
    lstChoixTraitements = new QListWidget(this);
    lstChoixTraitements->setObjectName("lstChoixTraitements");
    lstChoixTraitements->setMinimumSize(320, 240);
    lblFichiersQRB = new QLabel(Q(tx::FichierQRBAInclure), this);
    lblFichiersQRB->setObjectName("lblFichiersQRB");
    cboFichiersQRB = new QComboBox(this);
    cboFichiersQRB->setObjectName("cboFichiersQRB");
    cboFichiersQRB->setEditable(false);
    btnOk = new QPushButton(Q(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(grpType);
    principal->addWidget(lstChoixTraitements);
    principal->addWidget(lblFichiersQRB);
    principal->addWidget(cboFichiersQRB);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnOk, &QPushButton::clicked, this, &TFenChoixTypeTraitement::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTypeTraitement::reject);
    // A double click on a model chooses and confirms in one gesture, through the same accept as
    // the OK button.
    connect(lstChoixTraitements, &QListWidget::itemDoubleClicked, this, &TFenChoixTypeTraitement::accept);
    // The clicked signal comes from the user only, not from setChecked, which is why the
    // constructor calls grpTypeClick itself at the end.
    ConnecteModification(rbTraitementDirect, &QRadioButton::clicked, [this] { grpTypeClick(); });
    ConnecteModification(rbInclusionQRB, &QRadioButton::clicked, [this] { grpTypeClick(); });

    // Lives until the constructor returns, so the filling of both lists and the final grpTypeClick
    // all run under it.
    plat::TChargementDialogue chargement(*this);
    std::vector<std::string> modeles = ModelesProposes(repProgramme, impression != 0);
    TrieSansCasse(modeles);
    // The 8-bit names are kept as item data, so that any byte comes back unchanged.
    for (const std::string& m : modeles) {
        auto* item = new QListWidgetItem(Q(m), lstChoixTraitements);
        // ValideOk returns these bytes, not the label, so the conversion for display cannot alter
        // the name.
        item->setData(Qt::UserRole, QByteArray::fromStdString(m));
    }
    // For a print-layout document the type cannot be changed: the direct step checked above stays
    // chosen and the inclusion list is never shown.
    grpType->setEnabled(impression == 0);
    if (lstChoixTraitements->count() > 0)
        lstChoixTraitements->setCurrentRow(0);
    std::vector<std::string> fichiers = repDossier.empty() ? std::vector<std::string>() : FichiersQRBInclusibles(repDossier);
    TrieSansCasse(fichiers);
    for (const std::string& f : fichiers)
        cboFichiersQRB->addItem(Q(f), QByteArray::fromStdString(f));
    // A combo box selects its first entry by itself when filled. Resetting to -1 makes the user
    // choose the file, whereas the first model is preselected.
    cboFichiersQRB->setCurrentIndex(-1);
    grpTypeClick();
}

int TFenChoixTypeTraitement::TypeChoisi() const
{
    return rbInclusionQRB->isChecked() ? 1 : 0;
}

// Hides the list that does not apply but keeps its selection, so switching the type back and forth
// loses nothing.
void TFenChoixTypeTraitement::grpTypeClick()
{
    const bool inclusion = TypeChoisi() == 1;
    lstChoixTraitements->setVisible(!inclusion);
    lblFichiersQRB->setVisible(inclusion);
    cboFichiersQRB->setVisible(inclusion);
}

bool TFenChoixTypeTraitement::ValideOk()
{
    // The hidden list is ignored even if it has a selection, so the caller's other string keeps
    // the value it came with.
    if (TypeChoisi() != 0) {
        if (cboFichiersQRB->currentIndex() < 0)
            return false;
        fichierInclus_ = cboFichiersQRB->currentData().toByteArray().toStdString();
        return true;
    }
    QListWidgetItem* choisi = lstChoixTraitements->currentItem();
    // An item can be current without being selected, for example after Ctrl+click has deselected
    // it, so both are tested.
    if (!choisi || !choisi->isSelected())
        return false;
    nomModele_ = choisi->data(Qt::UserRole).toByteArray().toStdString();
    return true;
}
