/*
 * Edits the task that geocodes one address into zones of the page. The constructor loads the
 * existing block, if there is one, into p_ through the key table Cles(), then builds the controls
 * and selects the stored zones in them. VerifieParametres only accepts or refuses the choices and
 * writes nothing; EcritParametres copies the four lists back into p_ and saves it through the same
 * key table. p_ is thus the link between block and controls, and the address field works on it
 * directly through a pointer.
 */
#include "tasks/qt/FenGooglemapsGeocodagePonctuelRAM.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesCartes.h"
#include "tasks/TypesLiens.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tc = textes::cartes;
} // namespace

TFenGooglemapsGeocodagePonctuelRAM::TFenGooglemapsGeocodagePonctuelRAM(QWidget* proprietaire, const std::string* cle,
                                                                       std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitreGeocodagePonctuel, MotTypeLien(code_lien::MapGeocodagePonctuel))
{
    resize(560, 360);
    // Must come before the controls are built, because the formula field and the four lists take
    // their starting values from p_. Without a block, p_ keeps its default values.
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p_, TParamGeocodagePonctuel::Cles());
    ActiveApresDelai({AjouteChampFormule(tc::AdresseAGeocoder, "btnAdresseAConvertir", "memFichierAdresseAConvertir",
                                         &p_.MAPAdresseAConvertir, true)});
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
    RemplitEtSelectionne(cboZoneLatitude, zones, true, p_.MAPZoneLatitude);
    RemplitEtSelectionne(cboZoneLongitude, zones, true, p_.MAPZoneLongitude);
    // The empty entry goes in only after the two required lists are filled, so it is added for the
    // optional zones alone, where it means no zone.
    zones.insert(zones.begin(), std::string());
    for (auto [liste, stockee] : {std::pair{cboZoneQualiteGeocodage, &p_.MAPZoneQualiteGeocodage},
                                  std::pair{cboZoneAdresseGeocodee, &p_.MAPZoneAdresseGeocodee}}) {
        RemplitListe(liste, zones, true);
        SelectionneTexte(liste, *stockee);   // an empty value selects the empty item
    }
}

bool TFenGooglemapsGeocodagePonctuelRAM::VerifieParametres(const std::string&)
{
    // Latitude is tested first, so when both zones are missing only the latitude message appears.
    // An empty view means nothing to refuse.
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
    // The address formula is not collected here, since its field was given the address of
    // p_.MAPAdresseAConvertir.
    p_.MAPZoneLatitude = plat::TexteChoisi(cboZoneLatitude);
    p_.MAPZoneLongitude = plat::TexteChoisi(cboZoneLongitude);
    p_.MAPZoneAdresseGeocodee = plat::TexteChoisi(cboZoneAdresseGeocodee);
    p_.MAPZoneQualiteGeocodage = plat::TexteChoisi(cboZoneQualiteGeocodage);
    cles::EcritBloc(bloc, p_, TParamGeocodagePonctuel::Cles());
}
