#pragma once
// Editor of the SMS task (kind 21): the telephone number's formula (`NoTelephone`, required) and
// the message's formula (`Message`).
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class TFenSms : public TFenLienBase {
    Q_OBJECT
public:
    TFenSms(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamSms p_;
};

// Editor of the Windows program task (kind 29): the program's and its parameters' formulas
// (`NomExecutable`, `Parametres`), neither required.
class TFenExeWindows : public TFenLienBase {
    Q_OBJECT
public:
    TFenExeWindows(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamProgrammeWindows p_;
};
