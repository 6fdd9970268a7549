#pragma once
// Editor of the map task that shows the records of a list screen as points, in points mode (a
// reference point with an optional circle), itinerary mode (optional departure and arrival
// points outside the list) or statistics mode (circles sized by a numeric column). The
// reference point of points mode and the departure point of itinerary mode are one stored point.
#include <memory>

#include "base/ListeTabStrings.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TGroupeRadio;
struct TAffichageCarte;

class TFenGooglemapsPointsSelonListe : public TFenLienBase {
    Q_OBJECT
public:
    TFenGooglemapsPointsSelonListe(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
    ~TFenGooglemapsPointsSelonListe() override;

    void btnInformationAfficheeClick();

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void Construit();
    void ConstruitPanneauPoints();
    void ConstruitPanneauItineraire();
    void ConstruitPanneauStatistique();
    void Charge(const TtplBlocQRB& bloc, std::string& liste, std::string& colonne);
    void RemplitColonnes(const std::string& colonne);
    void RafraichitPanneaux();
    bool DepartEtArrivee() const;
    void EcritMode(TtplBlocQRB& bloc, int mode);

    std::string information_;
    std::string bulleDepart_;
    std::string bulleArrivee_;
    TListeTabStrings colonnes_;   // identifier, "OBJET_CHAMP_HTML"
    bool construction_ = true;
    std::unique_ptr<TAffichageCarte> affichage_;

    QComboBox* cboNomTraitement = nullptr;
    QComboBox* cboZoomCarte = nullptr;
    QLineEdit* edtNombrePointsTraites = nullptr;
    QPushButton* btnInformationAffichee = nullptr;
    QPlainTextEdit* memInformationsAffichees = nullptr;
    QCheckBox* cacInfosAfficheesAuChargementCarte = nullptr;
    TGroupeRadio* grpTraitementCarte = nullptr;
    TGroupeRadio* grpTypeCarte = nullptr;
    QCheckBox* cacStreetviewOk = nullptr;
    QWidget* PanelPoints = nullptr;
    QCheckBox* cacPointReference = nullptr;
    QComboBox* cboChampLatitudeReference = nullptr;
    QComboBox* cboChampLongitudeReference = nullptr;
    QCheckBox* cacCerclePointReference = nullptr;
    QLabel* lblChampRayonCercle = nullptr;
    QComboBox* cboChampRayonCercle = nullptr;
    QWidget* PanelItineraire = nullptr;
    QCheckBox* cacPointDepart = nullptr;
    QComboBox* cboChampLatitudeDepart = nullptr;
    QComboBox* cboChampLongitudeDepart = nullptr;
    QCheckBox* cacPointArrivee = nullptr;
    QComboBox* cboChampLatitudeArrivee = nullptr;
    QComboBox* cboChampLongitudeArrivee = nullptr;
    TGroupeRadio* grpCalculItineraire = nullptr;
    QWidget* PanelStatistique = nullptr;
    QComboBox* cboColonneNumerique = nullptr;
    QLineEdit* edtDiametreValeurMinimale = nullptr;
    QLineEdit* edtDiametreValeurMaximale = nullptr;
};
