#pragma once
// The component wizard: the target folder inside the dossier's system\config and the name of
// the QRB that the component creates there. OK (with a name) writes the answers for the
// component's script into the caller's text: the folder, ";" and the name; Annuler leaves it.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenAssistantCreationDossierComposant : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantCreationDossierComposant(QWidget* proprietaire, std::string& reponses, std::string repComposant);

    QLineEdit* edtRepertoire = nullptr;   // relative to system\config; empty: system\config itself
    QLineEdit* edtNomQRB = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
    std::string RepComposant;   // the component's folder

protected:
    bool ValideOk() override;

private:
    std::string& reponses_;
};
