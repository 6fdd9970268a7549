#pragma once
// "Accès à VantorTool": the access password prompt asked at start.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFenMotPasse : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `reponse` receives what the user typed when OK closes the dialog.
    TFenMotPasse(QWidget* proprietaire, std::string* reponse);

protected:
    // OK copies the typed text into the caller's text.
    bool ValideOk() override;

private:
    std::string* reponse_;

    // The controls, each named after its field.
    QLabel* lblNomApplication;
    QLineEdit* edtMotPasse;      // at most LongueurMaxMotPasse characters, shown as "*"
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// Shows the prompt until the expected password is typed (exact comparison; true) or the user
// cancels (false). Each try gets a new, empty prompt.
bool DemandeMotPasse(QWidget* proprietaire, const std::string& attendu);
