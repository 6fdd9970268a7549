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

QGroupBox* Groupe(ETexteZone titre, std::initializer_list<QCheckBox*> cases)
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
    setWindowTitle(TexteZoneQt(ETexteZone::TitreBoutonsMemo));
    resize(518, 318);
    cacStyleGras = new QCheckBox(TexteZoneQt(ETexteZone::Gras));
    cacStyleItalique = new QCheckBox(TexteZoneQt(ETexteZone::Italique));
    cacStyleSouligne = new QCheckBox(TexteZoneQt(ETexteZone::Souligne));
    cacStyleBarre = new QCheckBox(TexteZoneQt(ETexteZone::Barre));
    cacAlignementGauche = new QCheckBox(TexteZoneQt(ETexteZone::Gauche));
    cacAlignementDroite = new QCheckBox(TexteZoneQt(ETexteZone::Droite));
    cacAlignementCentre = new QCheckBox(TexteZoneQt(ETexteZone::Centre));
    cacAlignementJustifie = new QCheckBox(TexteZoneQt(ETexteZone::Justifie));
    cacNomPolice = new QCheckBox(TexteZoneQt(ETexteZone::NomPolice));
    cacTailleTexte = new QCheckBox(TexteZoneQt(ETexteZone::Taille));
    cacCouleurEncre = new QCheckBox(TexteZoneQt(ETexteZone::CouleurEncre));
    cacCouleurFond = new QCheckBox(TexteZoneQt(ETexteZone::CouleurFond));
    cacPuceSimple = new QCheckBox(TexteZoneQt(ETexteZone::PuceSimple));
    cacPuceNumerotee = new QCheckBox(TexteZoneQt(ETexteZone::PuceNumerotee));
    cacImage = new QCheckBox(TexteZoneQt(ETexteZone::Image));
    cacImprimer = new QCheckBox(TexteZoneQt(ETexteZone::Imprimer));
    cacSmiley = new QCheckBox(TexteZoneQt(ETexteZone::Smiley));
    cacCodeHTML = new QCheckBox(TexteZoneQt(ETexteZone::AffichageCodeHTML));
    cacLienUrl = new QCheckBox(TexteZoneQt(ETexteZone::LienUrl));
    cacAugmentationIndentation = new QCheckBox(TexteZoneQt(ETexteZone::AjoutIndentation));
    cacDiminutionIndentation = new QCheckBox(TexteZoneQt(ETexteZone::SuppressionIndentation));
    cacSepHorizontal = new QCheckBox(TexteZoneQt(ETexteZone::SeparateurHorizontal));

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Groupe(ETexteZone::Styles, {cacStyleGras, cacStyleItalique, cacStyleSouligne, cacStyleBarre}));
    gauche->addWidget(Groupe(ETexteZone::Alignement, {cacAlignementGauche, cacAlignementDroite, cacAlignementCentre,
                                            cacAlignementJustifie}));
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(Groupe(ETexteZone::Texte, {cacNomPolice, cacTailleTexte, cacCouleurEncre, cacCouleurFond}));
    milieu->addWidget(Groupe(ETexteZone::Puces, {cacPuceSimple, cacPuceNumerotee}));
    auto* colonnes = new QHBoxLayout;
    colonnes->addLayout(gauche);
    colonnes->addLayout(milieu);
    colonnes->addWidget(Groupe(ETexteZone::Divers, {cacImage, cacImprimer, cacSmiley, cacCodeHTML, cacAugmentationIndentation,
                                          cacDiminutionIndentation, cacSepHorizontal, cacLienUrl}));

    btnOK = new QPushButton(TexteZoneQt(ETexteZone::OK));
    btnAnnuler = new QPushButton(TexteZoneQt(ETexteZone::Annuler));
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
