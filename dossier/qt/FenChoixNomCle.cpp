/*
 * Edits one name held by the caller: the constructor shows its current value and ValideOk writes
 * the new one back. The buttons lead to accept and reject.
 */
#include "dossier/qt/FenChoixNomCle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/TextesChoix.h"
#include "platform/qt/QtPlatform.h"

// `nom` is kept by reference, so the caller's string must outlive the dialog; the label and title
// are only read here.
TFenChoixNomCle::TFenChoixNomCle(QWidget* proprietaire, const std::string& libelle, const std::string& titre,
                                 std::string& nom)
    : TDialogueBase(proprietaire), nom_(nom)
{
    namespace tx = textes::choix;
    setWindowTitle(plat::VersQString(titre));
    lblLibelle = new QLabel(plat::VersQString(libelle), this);
    lblLibelle->setObjectName("lblLibelle");
    edtNomCle = new QLineEdit(plat::VersQString(nom_), this);
    edtNomCle->setObjectName("edtNomCle");
    edtNomCle->setMinimumWidth(250);
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    // Enter in the edit then acts as a click on OK.
    btnOk->setDefault(true);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lblLibelle);
    ligne->addWidget(edtNomCle);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(ligne);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenChoixNomCle::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixNomCle::reject);
}

bool TFenChoixNomCle::ValideOk()
{
    // Only this line changes the caller's variable, so cancelling leaves the name it had.
    nom_ = plat::DepuisQString(edtNomCle->text());
    return true;
}
