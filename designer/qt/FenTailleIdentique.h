#pragma once
// "Retaillage": two radio groups, "Largeur" and "Hauteur", whose choices OK applies to the zones
// of the selection frames of a design window (designer/Alignement.h).
#include <vector>

#include "platform/qt/DialogueBase.h"

class QPushButton;
class TFenetreIntegree;
class TGroupeRadioCadre;
class TObjetADeplacer;

class TDlgRetaillage : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `proprietaire`: the design window's widget; `selection` is not owned.
    TDlgRetaillage(QWidget* proprietaire, TFenetreIntegree& surface, const std::vector<TObjetADeplacer*>& selection);

    // Applies the choices and closes with OK.
    void BtnOkClick();

private:
    TFenetreIntegree& surface_;
    const std::vector<TObjetADeplacer*>& selection_;

    // The controls, each named after its field.
    TGroupeRadioCadre* rgLargeur;
    TGroupeRadioCadre* rgHauteur;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
};

// The dialog while it runs, null otherwise.
extern TDlgRetaillage* DlgRetaillage;
