/*
 * Builds the picture dialog, fills it from the row's ImageFixe and writes that name back when OK
 * is accepted. The choice between no picture and a picture is not stored apart: an empty name
 * means none. grpTypeImageClick brings the controls in line with the radio pair,
 * btnImageAssocieeClick changes the name and its preview together, and ValideOk is the one place
 * that writes to the row.
 */
#include "zones/qt/FParametresImageFondBouton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesBouton.h"
#include "zones/TextesInspecteur.h"
#include "zones/qt/ImagesDossierQt.h"
#include "zones/qt/OutilsControlesQt.h"

namespace tb = textes::zones::bouton;

TFenParametresImageFondBouton::TFenParametresImageFondBouton(QWidget* proprietaire, TParamValeurInspecteur* ligne)
    : plat::TDialogueBase(proprietaire), ligne_(ligne)
{
    setWindowTitle(TexteZoneQt(tb::TitreImage));
    rbAucuneImage = new QRadioButton(TexteZoneQt(tb::AucuneImageFond));
    rbAucuneImage->setObjectName("rbAucuneImage");
    rbImageFond = new QRadioButton(TexteZoneQt(tb::ImageFondBouton));
    rbImageFond->setObjectName("rbImageFond");
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(rbAucuneImage, 0);
    groupe->addButton(rbImageFond, 1);
    lblNomImage = new QLabel(TexteZoneQt(tb::NomImage));
    lblNomImage->setObjectName("lblNomImage");
    edtNomImageFixe = new QLineEdit;
    edtNomImageFixe->setObjectName("edtNomImageFixe");
    edtNomImageFixe->setReadOnly(true);
    // The field is read-only, so a click in it is free to open the file choice; eventFilter does
    // this.
    edtNomImageFixe->installEventFilter(this);
    btnImageAssociee = new QPushButton(QStringLiteral("Image"));
    btnImageAssociee->setObjectName("btnImageAssociee");
    imgApercu = new QLabel;
    imgApercu->setObjectName("imgApercu");
    imgApercu->setFixedSize(160, 120);
    imgApercu->setFrameShape(QFrame::Box);
    btnOK = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonOk));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(TexteZoneQt(textes::inspecteur::BoutonAnnuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);

    auto* nom = new QHBoxLayout;
    nom->addWidget(lblNomImage);
    nom->addWidget(edtNomImageFixe, 1);
    nom->addWidget(btnImageAssociee);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rbAucuneImage);
    l->addWidget(rbImageFond);
    l->addLayout(nom);
    l->addWidget(imgApercu, 0, Qt::AlignHCenter);
    l->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    {
        plat::TChargementDialogue chargement(*this);
        edtNomImageFixe->setText(plat::VersQString(ligne_->Image.ImageFixe));
        // A stored name checks rbImageFond and loads the preview; an empty one checks
        // rbAucuneImage and leaves the preview blank.
        if (!ligne_->Image.ImageFixe.empty())
            AfficheApercuImage(imgApercu, ligne_->Image.ImageFixe);
        (ligne_->Image.ImageFixe.empty() ? rbAucuneImage : rbImageFond)->setChecked(true);
    }
    // setChecked does not emit idClicked, so the first state of the controls has to be set by
    // hand.
    grpTypeImageClick();
    ConnecteModification(groupe, &QButtonGroup::idClicked, [this] { grpTypeImageClick(); });
    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenParametresImageFondBouton::btnImageAssocieeClick);
    connect(btnOK, &QPushButton::clicked, this, &TFenParametresImageFondBouton::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParametresImageFondBouton::reject);
}

void TFenParametresImageFondBouton::grpTypeImageClick()
{
    const bool image = rbImageFond->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblNomImage, edtNomImageFixe, btnImageAssociee}) {
        w->setVisible(image);
        w->setEnabled(image);
    }
    // Choosing no picture drops the name at once. Going back to rbImageFond therefore starts from
    // an empty field, and a name must be chosen again before OK is accepted.
    if (!image) {
        imgApercu->clear();
        edtNomImageFixe->clear();
    }
}

void TFenParametresImageFondBouton::btnImageAssocieeClick()
{
    // Without a result, the name and the preview both stay as they were.
    if (const auto nom = ChoisitFichierImage(this, plat::DepuisQString(edtNomImageFixe->text()))) {
        edtNomImageFixe->setText(plat::VersQString(*nom));
        AfficheApercuImage(imgApercu, *nom);
    }
}

bool TFenParametresImageFondBouton::eventFilter(QObject* objet, QEvent* e)
{
    // Returning true keeps the release from the field itself; other events go on to the base
    // class.
    if (objet == edtNomImageFixe && e->type() == QEvent::MouseButtonRelease) {
        btnImageAssocieeClick();
        return true;
    }
    return plat::TDialogueBase::eventFilter(objet, e);
}

bool TFenParametresImageFondBouton::ValideOk()
{
    // Trimming comes before the test, so a name made of spaces counts as empty and is refused.
    const std::string nom = plat::DepuisQString(edtNomImageFixe->text().trimmed());
    if (rbImageFond->isChecked() && nom.empty()) {
        plat::Messages().Information(textes::inspecteur::TitreInformation, tb::MsgNomImage);
        return false;
    }
    // Reached only after the check above, so an empty name in the row always comes from
    // rbAucuneImage.
    ligne_->Image.ImageFixe = rbImageFond->isChecked() ? nom : std::string();
    return true;
}
