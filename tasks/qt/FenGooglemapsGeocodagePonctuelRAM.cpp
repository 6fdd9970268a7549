#include "tasks/qt/FenGooglemapsGeocodagePonctuelRAM.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesCartes.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tc = textes::cartes;

std::string Lit(const TtplBlocQRB* bloc, std::string_view cle)
{
    return bloc ? bloc->LitParametre(cle) : std::string();
}

} // namespace

TFenGooglemapsGeocodagePonctuelRAM::TFenGooglemapsGeocodagePonctuelRAM(QWidget* proprietaire, const std::string* cle,
                                                                       std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitreGeocodagePonctuel, "Map_Geocodage_ponctuel_ram")
{
    resize(560, 360);
    const TtplBlocQRB* bloc = BlocExistant();
    adresse_ = Lit(bloc, "MAPAdresseAConvertir");
    ActiveApresDelai({AjouteChampFormule(tc::AdresseAGeocoder, "btnAdresseAConvertir", "memFichierAdresseAConvertir",
                                         &adresse_, true)});
    Corps()->addWidget(new QLabel(plat::VersQString(tc::ResultatGeolocalisation), this));
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboZoneLatitude = LigneListe(this, grille, tc::ZoneLatitudeCourte, "cboZoneLatitude");
    cboZoneLongitude = LigneListe(this, grille, tc::ZoneLongitudeCourte, "cboZoneLongitude");
    auto* cadre = new QGroupBox(plat::VersQString(tc::InfosFacultatives), this);
    auto* facultatives = new QFormLayout(cadre);
    cboZoneQualiteGeocodage = LigneListe(this, facultatives, tc::ZoneQualite, "cboZoneQualiteGeocodage");
    cboZoneAdresseGeocodee = LigneListe(this, facultatives, tc::ZoneAdresseGeocodee, "cboZoneAdresseGeocodee");
    Corps()->addWidget(cadre);

    std::vector<std::string> zones = cartes::ZonesValeurs(StructureQRBCourante);
    RemplitEtSelectionne(cboZoneLatitude, zones, true, Lit(bloc, "MAPZoneLatitude"));
    RemplitEtSelectionne(cboZoneLongitude, zones, true, Lit(bloc, "MAPZoneLongitude"));
    zones.insert(zones.begin(), std::string());
    for (auto [liste, cleStockee] : {std::pair{cboZoneQualiteGeocodage, "MAPZoneQualiteGeocodage"},
                                     std::pair{cboZoneAdresseGeocodee, "MAPZoneAdresseGeocodee"}}) {
        RemplitListe(liste, zones, true);
        SelectionneTexte(liste, Lit(bloc, cleStockee));   // an empty value selects the empty item
    }
}

bool TFenGooglemapsGeocodagePonctuelRAM::VerifieParametres(const std::string&)
{
    const std::string_view refus = plat::TexteChoisi(cboZoneLatitude).empty()    ? tc::LatitudeObligatoire
                                   : plat::TexteChoisi(cboZoneLongitude).empty() ? tc::LongitudeObligatoire
                                                                                 : std::string_view();
    if (refus.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, refus);
    return false;
}

void TFenGooglemapsGeocodagePonctuelRAM::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("MAPAdresseAConvertir", adresse_);
    bloc.EcritParametre("MAPZoneLatitude", plat::TexteChoisi(cboZoneLatitude));
    bloc.EcritParametre("MAPZoneLongitude", plat::TexteChoisi(cboZoneLongitude));
    blocs_nommes::EcritSiNonVide(bloc, "MAPZoneAdresseGeocodee", plat::TexteChoisi(cboZoneAdresseGeocodee));
    blocs_nommes::EcritSiNonVide(bloc, "MAPZoneQualiteGeocodage", plat::TexteChoisi(cboZoneQualiteGeocodage));
}
