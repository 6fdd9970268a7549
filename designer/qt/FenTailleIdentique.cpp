/*
 * Asks how the width and the height of the selected zones should change, and applies both choices
 * in one call to RetailleZones on OK. OuvreDlgRetaillage runs the dialog on the window's
 * selection, keeps DlgRetaillage set meanwhile, and deletes the dialog afterwards.
 */
#include "designer/qt/FenTailleIdentique.h"

#include <QPointer>
#include <QPushButton>

#include "designer/Alignement.h"
#include "designer/TextesAlignement.h"
#include "designer/qt/FenAlignement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::alignement;

TDlgRetaillage* DlgRetaillage = nullptr;

namespace {

constexpr int LargeurDialogue = 315;
constexpr int HauteurRetaillage = 170;

} // namespace

// The selection is kept by reference and read only when OK is clicked, so the vector and the
// surface must outlive the run of the dialog.
TDlgRetaillage::TDlgRetaillage(QWidget* proprietaire, TFenetreIntegree& surface,
                               const std::vector<TObjetADeplacer*>& selection)
    : plat::TDialogueBase(proprietaire), surface_(surface), selection_(selection)
{
    setWindowTitle(plat::VersQString(tx::TitreRetaillage));
    setFixedSize(LargeurDialogue, HauteurRetaillage);
    rgLargeur = new TGroupeRadioCadre(this, tx::Largeur, {tx::AucuneModification, tx::PlusGrand, tx::PlusPetit});
    rgLargeur->setObjectName("rgLargeur");
    rgHauteur = new TGroupeRadioCadre(this, tx::Hauteur, {tx::AucuneModification, tx::PlusGrand, tx::PlusPetit});
    rgHauteur->setObjectName("rgHauteur");
    // Two groups of 150 with three gaps of 5 fill the width of 315.
    rgLargeur->setGeometry(5, 5, 150, 100);
    rgHauteur->setGeometry(160, 5, 150, 100);
    BtnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton(plat::VersQString(tx::Annuler), this);
    BtnCancel->setObjectName("BtnCancel");
    BtnOk->setDefault(true);
    PlaceBoutonsOkAnnuler(*this, *BtnOk, *BtnCancel);
    connect(BtnOk, &QPushButton::clicked, this, &TDlgRetaillage::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TDlgRetaillage::reject);
}

void TDlgRetaillage::BtnOkClick()
{
    // RetailleZones is given the resolution of the screen the dialog is on, as logical pixels per
    // inch.
    plat::ContextePeripherique dc;
    dc.pixelsParPouceX = logicalDpiX();
    dc.pixelsParPouceY = logicalDpiY();
    RetailleZones(selection_, rgLargeur->DonneIndex(), rgHauteur->DonneIndex(), surface_.EstImpression(), dc);
    accept();
}

bool TFenetreIntegreeQt::OuvreDlgRetaillage()
{
    // If the dialog is destroyed during exec, for instance with its parent, the QPointer becomes
    // null and the delete below does nothing.
    QPointer<TDlgRetaillage> dialogue = new TDlgRetaillage(this, *this, DonneSelection());
    DlgRetaillage = dialogue;
    const int resultat = dialogue->exec();
    DlgRetaillage = nullptr;
    delete dialogue.data();
    return resultat == plat::TDialogueBase::ResultatOk;
}
