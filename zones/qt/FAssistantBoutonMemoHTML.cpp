#include "zones/qt/FAssistantBoutonMemoHTML.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "zones/ParamBarreMemoHTML.h"

TFenAssistantBoutonMemoHTML* FenAssistantBoutonMemoHTML = nullptr;

namespace {

QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QGroupBox* Groupe(const char* titre, std::initializer_list<QCheckBox*> cases)
{
    auto* g = new QGroupBox(T(titre));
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
    setWindowTitle(T("Fonctions mémo HTML"));
    resize(518, 318);
    cacStyleGras = new QCheckBox(T("Gras"));
    cacStyleItalique = new QCheckBox(T("Italique"));
    cacStyleSouligne = new QCheckBox(T("Souligné"));
    cacStyleBarre = new QCheckBox(T("Barré"));
    cacAlignementGauche = new QCheckBox(T("Gauche"));
    cacAlignementDroite = new QCheckBox(T("Droite"));
    cacAlignementCentre = new QCheckBox(T("Centre"));
    cacAlignementJustifie = new QCheckBox(T("Justifié"));
    cacNomPolice = new QCheckBox(T("Nom de la police"));
    cacTailleTexte = new QCheckBox(T("Taille"));
    cacCouleurEncre = new QCheckBox(T("Couleur encre"));
    cacCouleurFond = new QCheckBox(T("Couleur fond"));
    cacPuceSimple = new QCheckBox(T("Puce simple"));
    cacPuceNumerotee = new QCheckBox(T("Puce numérotée"));
    cacImage = new QCheckBox(T("Image"));
    cacImprimer = new QCheckBox(T("Imprimer"));
    cacSmiley = new QCheckBox(T("Smiley"));
    cacCodeHTML = new QCheckBox(T("Affichage code HTML"));
    cacLienUrl = new QCheckBox(T("Lien url"));
    cacAugmentationIndentation = new QCheckBox(T("Ajout indentation"));
    cacDiminutionIndentation = new QCheckBox(T("Suppression indentation"));
    cacSepHorizontal = new QCheckBox(T("Séparateur horizontal"));

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Groupe("Styles", {cacStyleGras, cacStyleItalique, cacStyleSouligne, cacStyleBarre}));
    gauche->addWidget(Groupe("Alignement", {cacAlignementGauche, cacAlignementDroite, cacAlignementCentre,
                                            cacAlignementJustifie}));
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(Groupe("Texte", {cacNomPolice, cacTailleTexte, cacCouleurEncre, cacCouleurFond}));
    milieu->addWidget(Groupe("Puces", {cacPuceSimple, cacPuceNumerotee}));
    auto* colonnes = new QHBoxLayout;
    colonnes->addLayout(gauche);
    colonnes->addLayout(milieu);
    colonnes->addWidget(Groupe("Divers", {cacImage, cacImprimer, cacSmiley, cacCodeHTML, cacAugmentationIndentation,
                                          cacDiminutionIndentation, cacSepHorizontal, cacLienUrl}));

    btnOK = new QPushButton(T("OK"));
    btnAnnuler = new QPushButton(T("Annuler"));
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
