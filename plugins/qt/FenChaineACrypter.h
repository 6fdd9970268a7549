#pragma once
// Asks for a clear text and gives back its scrambled form for a parameter of the server SDK.
// The clear text is kept nowhere.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenChaineACrypter : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `chaineRetour` receives the scrambled form at OK, when the clear text is not empty.
    TFenChaineACrypter(QWidget* proprietaire, std::string* chaineRetour);

protected:
    // Composes the result (the caller's string is left as it was for an empty text).
    bool ValideOk() override;

private:
    std::string* chaineRetour_;

    // The controls, each named after its field.
    QLineEdit* edtChaine;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
