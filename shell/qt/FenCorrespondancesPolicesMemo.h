#pragma once
// "Correspondances entre les polices du mémo html": one row of the memo-font table, the font
// size on screen and the size used when printing. OK copies both edits back into the caller's
// texts (empty texts accepted); Annuler and Escape leave them.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;

class TFenCorrespondancesPolicesMemo : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenCorrespondancesPolicesMemo(QWidget* proprietaire, std::string& policeImpression, std::string& policeEcran);

protected:
    bool ValideOk() override;

private:
    std::string& policeImpression_;
    std::string& policeEcran_;

    // The controls, each named after its field.
    QLineEdit* edtPoliceEcran = nullptr;
    QLineEdit* edtPoliceImpression = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
