#pragma once
// Dialog "Constante chaîne": a free text typed in a memo, returned on OK as a string constant
// of the formula language (formula/ConstanteChaine.h). The caller inserts the returned text as
// it stands; on Annuler or Escape the text is left as it was.
#include <string>

#include "platform/qt/DialogueBase.h"

class QPlainTextEdit;
class QPushButton;

class TFenFmlAjoutConstanteChaine : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `retour` is borrowed; written only on OK.
    TFenFmlAjoutConstanteChaine(QWidget* proprietaire, std::string* retour);
    ~TFenFmlAjoutConstanteChaine() override;

    void btnOKClick();

protected:
    bool ValideOk() override;

private:
    std::string* retour_;

    // The controls, each named after its field.
    QWidget* PanneauCentral;
    QPlainTextEdit* AdvMemo1;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// Global form pointer (null while the dialog does not exist).
extern TFenFmlAjoutConstanteChaine* FenFmlAjoutConstanteChaine;
