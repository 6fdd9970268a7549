#pragma once
// Editor of the URL task (kind 27): one formula, the URL to open, stored as `Url`.
#include "tasks/qt/FenLienBase.h"

class TFenUrl : public TFenLienBase {
    Q_OBJECT
public:
    TFenUrl(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    std::string url_;
};
