#pragma once
// "Déplacer vers": the list of the places the selected zones of a design window can go to (the
// main form, the tabs and the containers of the screen); OK or a double click gives the chosen
// entry, Annuler and Escape give none.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenDeplacerZone : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `textes` are 8-bit, in the order of the destinations they name.
    TFenDeplacerZone(QWidget* proprietaire, const std::vector<std::string>& textes);
    // The entry chosen, -1 when none.
    int DonneChoix() const;

private:
    // The controls, each named after its field.
    QListWidget* lstFormulairesDestination;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
