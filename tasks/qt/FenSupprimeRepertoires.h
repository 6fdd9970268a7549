#pragma once
// Editor of the folder or file deletion task: a base folder, the formula of the folder or file
// below it (required), the confirmation option and an optional date formula.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;

class TFenSupprimeRepertoires : public TFenLienBase {
    Q_OBJECT
public:
    TFenSupprimeRepertoires(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamSuppressionRepertoires p_;
    QComboBox* cboCheminBase = nullptr;
    QCheckBox* cacMessageConfirmationOk = nullptr;
    QPushButton* btnDateLimite = nullptr;
};
