#pragma once
// Editor of the drive-office task: a base folder placeholder, the formula of the file below it
// (`NomFichierVantorDrive`, required) and the condition under which access is allowed.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;

class TFenVantorDrive : public TFenLienBase {
    Q_OBJECT
public:
    TFenVantorDrive(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

    // The file formula as shown for a task stored on the work-system folder: the placeholder
    // removed and the text trimmed, then a leading "+" removed and the text trimmed again.
    static std::string RetireRepertoireSysteme(const std::string& formule);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamVantorDrive p_;
    QComboBox* cboCheminBaseFichier = nullptr;
};
