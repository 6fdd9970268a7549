#pragma once
// A one-line dialog that edits a key name (the task of a "Lien" row, the help table of an
// "Aide" row) until the lists of tasks and help tables have dialogs of their own. OK gives the
// trimmed text; Annuler and Escape give nothing.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenSaisieNomCle : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `titre` and `valeur` are 8-bit.
    TFenSaisieNomCle(QWidget* proprietaire, const std::string& titre, const std::string& valeur);
    // The text as it stands, trimmed (8-bit).
    std::string DonneValeur() const;

private:
    // The controls, each named after its field.
    QLineEdit* edtNom;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
