#pragma once
// "Nom série graphique": renames a series of a chart's typed table; an empty name is refused.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenNomSerieGraphique : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nom` in/out: written by OK only.
    TFenNomSerieGraphique(QWidget* proprietaire, std::string& nom);

protected:
    bool ValideOk() override;

private:
    std::string& nom_;

    // The controls, each named after its field.
    QLineEdit* edtNom = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
