#pragma once
// Editor of the one-point map task: the bubble's formula, where the map is shown, the point
// given by a latitude and a longitude zone or by an address formula, street view, zoom and map
// type. The coordinates mode is not stored: a task is in address mode when its address is set.
#include <memory>

#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TGroupeRadio;
struct TAffichageCarte;

class TFenGooglemapsPointPonctuel : public TFenLienBase {
    Q_OBJECT
public:
    TFenGooglemapsPointPonctuel(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
    ~TFenGooglemapsPointPonctuel() override;

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void AppliqueVisibilite();
    bool ModeAdresse() const;

    std::string information_;
    std::string adresse_;
    std::unique_ptr<TAffichageCarte> affichage_;
    TGroupeRadio* grpCoordonnees = nullptr;
    QLabel* lblZoneLatitude = nullptr;
    QLabel* lblZoneLongitude = nullptr;
    QComboBox* cboZoneLatitude = nullptr;
    QComboBox* cboZoneLongitude = nullptr;
    QPushButton* btnAdresseComplete = nullptr;
    QPlainTextEdit* memAdresseComplete = nullptr;
    QCheckBox* cacStreetView = nullptr;
    QComboBox* cboZoomCarte = nullptr;
    QCheckBox* cacInfosAfficheesAuChargementCarte = nullptr;
    TGroupeRadio* grpTypeCarte = nullptr;
};
