#include "zones/qt/FParametresImageFondBouton.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TextesBouton.h"
#include "zones/qt/OutilsControlesQt.h"

namespace tb = textes::zones::bouton;

TFenParametresImageFondBouton::TFenParametresImageFondBouton(QWidget* proprietaire, TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne)
{
    setWindowTitle(TexteZoneQt(tb::TitreImage));
    rbAucuneImage = new QRadioButton(TexteZoneQt(tb::AucuneImageFond));
    rbImageFond = new QRadioButton(TexteZoneQt(tb::ImageFondBouton));
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(rbAucuneImage, 0);
    groupe->addButton(rbImageFond, 1);
    edtNomImageFixe = new QLineEdit;
    btnOK = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonOk));
    btnAnnuler = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonAnnuler));
    btnOK->setDefault(true);

    auto* nom = new QFormLayout;
    nom->addRow(TexteZoneQt(tb::NomImage), edtNomImageFixe);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rbAucuneImage);
    l->addWidget(rbImageFond);
    l->addLayout(nom);
    l->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    {
        plat::TChargementDialogue chargement(*this);
        edtNomImageFixe->setText(plat::VersQString(ligne_->ImageFixe));
        (ligne_->ImageFixe.empty() ? rbAucuneImage : rbImageFond)->setChecked(true);
    }
    grpTypeImageClick();
    ConnecteModification(groupe, &QButtonGroup::idClicked, [this] { grpTypeImageClick(); });
    connect(btnOK, &QPushButton::clicked, this, &TFenParametresImageFondBouton::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParametresImageFondBouton::reject);
}

void TFenParametresImageFondBouton::grpTypeImageClick()
{
    edtNomImageFixe->setEnabled(rbImageFond->isChecked());
}

bool TFenParametresImageFondBouton::ValideOk()
{
    const std::string nom = plat::DepuisQString(edtNomImageFixe->text().trimmed());
    if (rbImageFond->isChecked() && nom.empty()) {
        plat::Messages().Information(textes::inspecteur::TitreInformation, tb::MsgNomImage);
        return false;
    }
    ligne_->ImageFixe = rbImageFond->isChecked() ? nom : std::string();
    return true;
}
