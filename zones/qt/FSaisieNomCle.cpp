/*
 * Builds a small dialog around one name field and hands its text back as a string. The caller runs
 * it, checks how it was closed and then asks DonneValeur; nothing is written elsewhere.
 */
#include "zones/qt/FSaisieNomCle.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "zones/TextesInspecteur.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TextesBouton.h"
#include "zones/qt/OutilsControlesQt.h"

TFenSaisieNomCle::TFenSaisieNomCle(QWidget* proprietaire, const std::string& titre, const std::string& valeur)
    : plat::TDialogueBase(proprietaire)
{
    setWindowTitle(plat::VersQString(titre));
    edtNom = new QLineEdit(plat::VersQString(valeur));
    edtNom->setObjectName("edtNom");
    btnOK = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonOk));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonAnnuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* f = new QFormLayout;
    f->addRow(TexteZoneQt(textes::zones::bouton::NomCle), edtNom);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenSaisieNomCle::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenSaisieNomCle::reject);
}

// Reads the field whatever button closed the dialog, so the result of exec must be tested first.
// Spaces inside the name are kept: "  AB 1 " gives "AB 1".
std::string TFenSaisieNomCle::DonneValeur() const
{
    return plat::DepuisQString(edtNom->text().trimmed());
}
