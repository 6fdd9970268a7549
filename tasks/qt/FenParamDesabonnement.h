#pragma once
// The unsubscribe settings of a mailing: where the unsubscribe page and its confirmation page
// lie, each a complement of the application's base URL or a complete URL. Edits the mailing
// editor's values, written back only on OK.
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
struct TParamDesabonnement;

class TFenParamDesabonnement : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenParamDesabonnement(QWidget* proprietaire, TParamDesabonnement* valeurs);

    QLabel* lblInfos[6] = {};

protected:
    bool ValideOk() override;

private:
    void FixeLibelles();

    TParamDesabonnement* valeurs_;

    QCheckBox* cacUrlBaseVantorToolDesabonnement = nullptr;
    QCheckBox* cacUrlBaseVantorToolConfirmationDesabonnement = nullptr;
    QLineEdit* edtUrlDesabonnement = nullptr;
    QLineEdit* edtUrlConfirmationDesabonnement = nullptr;
    QLabel* lblUrlDesabonnement = nullptr;
    QLabel* lblConfirmationDesabonnement = nullptr;
};
