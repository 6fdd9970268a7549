#include "zones/qt/FAssistantBoutonMemoHTML.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "zones/ParamBarreMemoHTML.h"
#include "zones/qt/OutilsControlesQt.h"

TFenAssistantBoutonMemoHTML* FenAssistantBoutonMemoHTML = nullptr;

namespace {

QGroupBox* Groupe(std::string_view titre, std::initializer_list<QCheckBox*> cases)
{
    auto* g = new QGroupBox(TexteZoneQt(titre));
    auto* l = new QVBoxLayout(g);
    for (QCheckBox* c : cases)
        l->addWidget(c);
    l->addStretch();
    return g;
}

} // namespace

TFenAssistantBoutonMemoHTML::TFenAssistantBoutonMemoHTML(QWidget* proprietaire, TStructBoutonsMemoHTML* boutons)
    : plat::TDialogueBase(proprietaire), boutons_(boutons)
{
    setWindowTitle(TexteZoneQt(textes::zones::TitreBoutonsMemo));
    resize(518, 318);
    cacStyleGras = new QCheckBox(TexteZoneQt(textes::zones::Gras));
    cacStyleGras->setObjectName("cacStyleGras");
    cacStyleItalique = new QCheckBox(TexteZoneQt(textes::zones::Italique));
    cacStyleItalique->setObjectName("cacStyleItalique");
    cacStyleSouligne = new QCheckBox(TexteZoneQt(textes::zones::Souligne));
    cacStyleSouligne->setObjectName("cacStyleSouligne");
    cacStyleBarre = new QCheckBox(TexteZoneQt(textes::zones::Barre));
    cacStyleBarre->setObjectName("cacStyleBarre");
    cacAlignementGauche = new QCheckBox(TexteZoneQt(textes::zones::Gauche));
    cacAlignementGauche->setObjectName("cacAlignementGauche");
    cacAlignementDroite = new QCheckBox(TexteZoneQt(textes::zones::Droite));
    cacAlignementDroite->setObjectName("cacAlignementDroite");
    cacAlignementCentre = new QCheckBox(TexteZoneQt(textes::zones::Centre));
    cacAlignementCentre->setObjectName("cacAlignementCentre");
    cacAlignementJustifie = new QCheckBox(TexteZoneQt(textes::zones::Justifie));
    cacAlignementJustifie->setObjectName("cacAlignementJustifie");
    cacNomPolice = new QCheckBox(TexteZoneQt(textes::zones::NomPolice));
    cacNomPolice->setObjectName("cacNomPolice");
    cacTailleTexte = new QCheckBox(TexteZoneQt(textes::zones::Taille));
    cacTailleTexte->setObjectName("cacTailleTexte");
    cacCouleurEncre = new QCheckBox(TexteZoneQt(textes::zones::CouleurEncre));
    cacCouleurEncre->setObjectName("cacCouleurEncre");
    cacCouleurFond = new QCheckBox(TexteZoneQt(textes::zones::CouleurFond));
    cacCouleurFond->setObjectName("cacCouleurFond");
    cacPuceSimple = new QCheckBox(TexteZoneQt(textes::zones::PuceSimple));
    cacPuceSimple->setObjectName("cacPuceSimple");
    cacPuceNumerotee = new QCheckBox(TexteZoneQt(textes::zones::PuceNumerotee));
    cacPuceNumerotee->setObjectName("cacPuceNumerotee");
    cacImage = new QCheckBox(TexteZoneQt(textes::zones::Image));
    cacImage->setObjectName("cacImage");
    cacImprimer = new QCheckBox(TexteZoneQt(textes::zones::Imprimer));
    cacImprimer->setObjectName("cacImprimer");
    cacSmiley = new QCheckBox(TexteZoneQt(textes::zones::Smiley));
    cacSmiley->setObjectName("cacSmiley");
    cacCodeHTML = new QCheckBox(TexteZoneQt(textes::zones::AffichageCodeHTML));
    cacCodeHTML->setObjectName("cacCodeHTML");
    cacLienUrl = new QCheckBox(TexteZoneQt(textes::zones::LienUrl));
    cacLienUrl->setObjectName("cacLienUrl");
    cacAugmentationIndentation = new QCheckBox(TexteZoneQt(textes::zones::AjoutIndentation));
    cacAugmentationIndentation->setObjectName("cacAugmentationIndentation");
    cacDiminutionIndentation = new QCheckBox(TexteZoneQt(textes::zones::SuppressionIndentation));
    cacDiminutionIndentation->setObjectName("cacDiminutionIndentation");
    cacSepHorizontal = new QCheckBox(TexteZoneQt(textes::zones::SeparateurHorizontal));
    cacSepHorizontal->setObjectName("cacSepHorizontal");

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Groupe(textes::zones::Styles, {cacStyleGras, cacStyleItalique, cacStyleSouligne, cacStyleBarre}));
    gauche->addWidget(Groupe(textes::zones::Alignement, {cacAlignementGauche, cacAlignementDroite, cacAlignementCentre,
                                            cacAlignementJustifie}));
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(Groupe(textes::zones::Texte, {cacNomPolice, cacTailleTexte, cacCouleurEncre, cacCouleurFond}));
    milieu->addWidget(Groupe(textes::zones::Puces, {cacPuceSimple, cacPuceNumerotee}));
    auto* colonnes = new QHBoxLayout;
    colonnes->addLayout(gauche);
    colonnes->addLayout(milieu);
    colonnes->addWidget(Groupe(textes::zones::Divers, {cacImage, cacImprimer, cacSmiley, cacCodeHTML, cacAugmentationIndentation,
                                          cacDiminutionIndentation, cacSepHorizontal, cacLienUrl}));

    btnOK = new QPushButton(TexteZoneQt(textes::zones::OK));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(TexteZoneQt(textes::zones::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(btnOK);
    bas->addWidget(btnAnnuler);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(colonnes);
    principal->addLayout(bas);

    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantBoutonMemoHTML::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    plat::TChargementDialogue chargement(*this);
    for (int i = 0; i < TStructBoutonsMemoHTML::NombreBoutons; ++i)
        Case(i)->setChecked(boutons_ && boutons_->Drapeau(i));
}

QCheckBox* TFenAssistantBoutonMemoHTML::Case(int i) const
{
    QCheckBox* const cases[TStructBoutonsMemoHTML::NombreBoutons] = {
        cacStyleGras, cacStyleItalique, cacStyleSouligne, cacStyleBarre, cacAlignementGauche, cacAlignementDroite,
        cacAlignementCentre, cacAlignementJustifie, cacNomPolice, cacTailleTexte, cacCouleurEncre, cacCouleurFond,
        cacPuceSimple, cacPuceNumerotee, cacImage, cacImprimer, cacSmiley, cacCodeHTML, cacLienUrl,
        cacAugmentationIndentation, cacDiminutionIndentation, cacSepHorizontal,
    };
    return cases[i];
}

void TFenAssistantBoutonMemoHTML::btnOKClick()
{
    if (boutons_)
        for (int i = 0; i < TStructBoutonsMemoHTML::NombreBoutons; ++i)
            boutons_->Drapeau(i) = Case(i)->isChecked();
    accept();
}
