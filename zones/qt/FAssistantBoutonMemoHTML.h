#pragma once
// Dialog "Fonctions mémo HTML": one check box per toolbar button of an HTML memo. OK writes the
// boxes into the record; Annuler, Escape and closing leave it unchanged.
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QPushButton;
class TStructBoutonsMemoHTML;

class TFenAssistantBoutonMemoHTML : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The record is borrowed; its flags tick the boxes.
    TFenAssistantBoutonMemoHTML(QWidget* proprietaire, TStructBoutonsMemoHTML* boutons);

    void btnOKClick();

private:
    // The box of flag i, in the record's order.
    QCheckBox* Case(int i) const;

    TStructBoutonsMemoHTML* boutons_;

    // The controls, each named after its field.
    QCheckBox* cacStyleGras;
    QCheckBox* cacStyleItalique;
    QCheckBox* cacStyleSouligne;
    QCheckBox* cacStyleBarre;
    QCheckBox* cacAlignementGauche;
    QCheckBox* cacAlignementDroite;
    QCheckBox* cacAlignementCentre;
    QCheckBox* cacAlignementJustifie;
    QCheckBox* cacNomPolice;
    QCheckBox* cacTailleTexte;
    QCheckBox* cacCouleurEncre;
    QCheckBox* cacCouleurFond;
    QCheckBox* cacPuceSimple;
    QCheckBox* cacPuceNumerotee;
    QCheckBox* cacImage;
    QCheckBox* cacImprimer;
    QCheckBox* cacSmiley;
    QCheckBox* cacCodeHTML;
    QCheckBox* cacLienUrl;
    QCheckBox* cacAugmentationIndentation;
    QCheckBox* cacDiminutionIndentation;
    QCheckBox* cacSepHorizontal;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenAssistantBoutonMemoHTML* FenAssistantBoutonMemoHTML;
