#pragma once
// Editor of the current-position map task: the two zones that receive the device's latitude
// and longitude (`MAPZoneLatitude`, `MAPZoneLongitude`, written empty when none is chosen).
#include "tasks/qt/FenLienBase.h"

class QComboBox;

class TFenGooglemapsCurrentPosition : public TFenLienBase {
    Q_OBJECT
public:
    TFenGooglemapsCurrentPosition(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    QComboBox* cboChampLatitude = nullptr;
    QComboBox* cboChampLongitude = nullptr;
};
