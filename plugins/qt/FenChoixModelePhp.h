#pragma once
// "Choix du modèle": the plug-in models shipped with the program, by name.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenChoixModelePhp : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `modeleRetour` receives the full path of the chosen model at OK. `repModeles`: the model
    // folder (the program's when empty).
    TFenChoixModelePhp(QWidget* proprietaire, std::string* modeleRetour, std::string repModeles = {});

    std::vector<std::string> Modeles;

protected:
    bool ValideOk() override;

private:
    std::string* modeleRetour_;

    // The controls, each named after its field.
    QListWidget* lstChoixTraitements;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
