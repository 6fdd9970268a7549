#pragma once
// Editor of the geocoding of one address: the address formula over the page's zones, the two
// zones receiving latitude and longitude (required) and two optional zones receiving the
// geocoded address and the quality of the geocoding.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;

class TFenGooglemapsGeocodagePonctuelRAM : public TFenLienBase {
    Q_OBJECT
public:
    TFenGooglemapsGeocodagePonctuelRAM(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamGeocodagePonctuel p_;
    QComboBox* cboZoneLatitude = nullptr;
    QComboBox* cboZoneLongitude = nullptr;
    QComboBox* cboZoneQualiteGeocodage = nullptr;
    QComboBox* cboZoneAdresseGeocodee = nullptr;
};
