#pragma once
// "Agent IP associé à un type de matériel": one forced device type. "OK" sets the device type
// from the selected entry (empty when none) and the user agent from the edit box; "Annuler" or
// Escape leaves both.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TFenDetailDetectionMaterielConnecte : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenDetailDetectionMaterielConnecte(QWidget* proprietaire, std::string* materiel, std::string* agentIP);

protected:
    bool ValideOk() override;

private:
    std::string* materiel_;
    std::string* agentIP_;

    // The controls, each named after its field.
    QComboBox* cboTypeMateriel = nullptr;
    QLineEdit* edtAgentIP = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
