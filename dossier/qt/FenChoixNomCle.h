#pragma once
// Asks for one name: the caller gives the window title, the label and its variable; OK copies
// the edit's text into the variable exactly as typed (an empty text included).
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFenChoixNomCle : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenChoixNomCle(QWidget* proprietaire, const std::string& libelle, const std::string& titre, std::string& nom);

protected:
    bool ValideOk() override;

private:
    std::string& nom_;

    // The controls, each named after its field.
    QLabel* lblLibelle = nullptr;
    QLineEdit* edtNomCle = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
