#pragma once
// "Nouveau dossier": asks for the name of a new folder; OK writes the typed text (empty
// included) into the caller's name.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenNouveauDossier : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenNouveauDossier(QWidget* proprietaire, std::string& nom);

protected:
    bool ValideOk() override;

private:
    std::string& nom_;

    // The controls, each named after its field.
    QLineEdit* edtNomDossier = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
