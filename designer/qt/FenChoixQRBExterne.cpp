/*
 * Lets the user pick one file name from a drop-down list and hands it back through a string the
 * caller owns. The constructor fills fichiers_ and the combo box in the same order, so a combo
 * index is also an index into fichiers_; ValideOk relies on this to pass on the original 8-bit
 * name without converting the displayed text back.
 */
#include "designer/qt/FenChoixQRBExterne.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "designer/ChoixQRBExterne.h"
#include "designer/TextesSmartphone.h"
#include "dossier/DossierOuvert.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::smartphone;

TFenFichierQRBexterne::TFenFichierQRBexterne(QWidget* proprietaire, std::string& nomFichier)
    : plat::TDialogueBase(proprietaire), nomFichier_(nomFichier)
{
    setWindowTitle(plat::VersQString(tx::TitreQRBExterne));
    setFixedSize(507, 105);
    lblFichiersQRB = new QLabel(plat::VersQString(tx::FichierAInclure), this);
    lblFichiersQRB->setObjectName("lblFichiersQRB");
    lblFichiersQRB->setGeometry(16, 20, 130, 21);
    cboFichiersQRB = new QComboBox(this);
    cboFichiersQRB->setObjectName("cboFichiersQRB");
    cboFichiersQRB->setGeometry(148, 18, 344, 23);
    btnOK = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setGeometry(507 - 2 * 97 - 16, 105 - 30 - 10, 97, 30);
    btnAnnuler->setGeometry(507 - 97 - 10, 105 - 30 - 10, 97, 30);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenFichierQRBexterne::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenFichierQRBexterne::reject);

    // With no dossier open the list stays empty, and ValideOk then passes an empty name.
    if (DossierOuvert)
        fichiers_ = ListeQRBExternes(DossierOuvert->DonneRepDossier());
    for (const std::string& f : fichiers_)
        cboFichiersQRB->addItem(plat::VersQString(f));
    // Needed even for the first entry's sake: a combo box selects its first item by itself when it
    // is filled, whatever the caller's name is.
    cboFichiersQRB->setCurrentIndex(IndiceQRBExterne(fichiers_, nomFichier_));
}

bool TFenFichierQRBexterne::ValideOk()
{
    const int i = cboFichiersQRB->currentIndex();
    // The current index is -1 when nothing is selected, so it is tested before the cast to an
    // unsigned type.
    const bool choisi = i >= 0 && static_cast<std::size_t>(i) < fichiers_.size();
    ValideQRBExterne(choisi ? fichiers_[static_cast<std::size_t>(i)] : std::string(), nomFichier_);
    return true;
}
