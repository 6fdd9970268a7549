#pragma once
// "Choix du traitement appelant": the callers of the open QRB in a sorted list (the part of each
// entry before its first ";", listed once per entry), the first selected; OK or a double click
// hands the selected name back, Escape and Annuler leave it untouched.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenChoixTrtAppelant : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `entrees`: "<caller>;<task>" each; `choix` receives the chosen caller on OK.
    TFenChoixTrtAppelant(QWidget* proprietaire, const std::vector<std::string>& entrees, std::string& choix);

protected:
    bool ValideOk() override;

private:
    std::string& choix_;

    // The controls, each named after its field.
    QListWidget* lstChoixTrtsAppelants;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
