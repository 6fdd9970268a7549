#pragma once
// Editor of the telephone task (kind 20): the number's formula (`NoTelephone`) and whether it is
// dialled through the telephony link (`NumerotationCTI`=1) or directly.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class TGroupeRadio;

class TFenTelephone : public TFenLienBase {
    Q_OBJECT
public:
    TFenTelephone(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamTelephone p_;
    TGroupeRadio* grpTypeNumerotation = nullptr;
};
