/*
 * Edits the task that shows one point on a map, located either by two zones or by an address
 * formula. The constructor reads the block key by key, deduces the coordinates mode from the
 * stored address, then fills the controls and shows those of that mode. ModeAdresse is the single
 * test of the mode, shared by the display, the checks and the saving. EcritParametres writes the
 * keys of the current mode and deletes those of the other, which keeps the deduction right at the
 * next opening.
 */
#include "tasks/qt/FenGooglemapsPointPonctuel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/Textes.h"
#include "tasks/TextesCartes.h"
#include "tasks/TypesLiens.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"

namespace {
namespace tc = textes::cartes;
namespace oe = outils_editeurs;
// Position of the address choice in grpCoordonnees; it must follow the order of the labels given
// to GroupeRadio, where 0 is latitude and longitude.
constexpr int Adresse = 1;

// Accepts a null block and then returns an empty string, so the constructor can load a new task
// and an existing one with the same lines.
std::string Lit(const TtplBlocQRB* bloc, std::string_view cle)
{
    return bloc ? bloc->LitParametre(cle) : std::string();
}

} // namespace

TFenGooglemapsPointPonctuel::TFenGooglemapsPointPonctuel(QWidget* proprietaire, const std::string* cle,
                                                         std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitreUnPoint, MotTypeLien(code_lien::MapAfficherUnPoint))
{
    resize(600, 560);
    const TtplBlocQRB* bloc = BlocExistant();
    // Both formulas are read before their fields are created, because AjouteChampFormule receives
    // pointers to these members. They are members, not locals, since the pointers are used beyond
    // this constructor.
    information_ = Lit(bloc, "MAPFmlInformationsAffichees");
    adresse_ = Lit(bloc, "MAPAdresseComplete");
    ActiveApresDelai({AjouteChampFormule(tc::InformationAffichee, "btnInformationAffichee", "memInformationsAffichees",
                                         &information_, true)});
    affichage_ = std::make_unique<TAffichageCarte>(this, Corps(), bloc);
    grpCoordonnees = GroupeRadio(this, Corps(), tc::Coordonnees, {tc::LatitudeLongitude, tc::AdresseComplete}, 2,
                                 "grpCoordonnees");
    // An empty stored address gives index 0, a non-empty one index 1. This must be set before the
    // zone lists are filled below, as they call ModeAdresse().
    grpCoordonnees->FixeItemIndex(adresse_.empty() ? 0 : Adresse);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboZoneLatitude = LigneListe(this, grille, tc::ZoneLatitude, "cboZoneLatitude");
    cboZoneLongitude = LigneListe(this, grille, tc::ZoneLongitude, "cboZoneLongitude");
    // The form layout creates the row labels itself; they are fetched here so that
    // AppliqueVisibilite can hide them together with their lists.
    lblZoneLatitude = qobject_cast<QLabel*>(grille->labelForField(cboZoneLatitude));
    lblZoneLongitude = qobject_cast<QLabel*>(grille->labelForField(cboZoneLongitude));
    btnAdresseComplete = AjouteChampFormule(tc::AdresseComplete, "btnAdresseComplete", "memAdresseComplete", &adresse_,
                                            true);
    // AjouteChampFormule returns the button only, so the memo is found by its object name. The
    // name must stay the same as the one passed just above: otherwise the pointer would be null
    // and AppliqueVisibilite would dereference it.
    memAdresseComplete = findChild<QPlainTextEdit*>("memAdresseComplete");
    cacStreetView = oe::Case(this, "cacStreetView", tc::StreetViewClic);
    cacStreetView->setChecked(Lit(bloc, "MAPInfosStreetView") == "1");
    Corps()->addWidget(cacStreetView);
    auto* grilleZoom = new QFormLayout;
    Corps()->addLayout(grilleZoom);
    cboZoomCarte = ListeZoom(this, grilleZoom, tc::FacteurZoom, Lit(bloc, "MAPFacteurZoom"));
    cacInfosAfficheesAuChargementCarte = oe::Case(this, "cacInfosAfficheesAuChargementCarte", tc::InfosAuChargement);
    cacInfosAfficheesAuChargementCarte->setChecked(Lit(bloc, "MAPInfosAfficheesAuChargementCarte") == "1");
    Corps()->addWidget(cacInfosAfficheesAuChargementCarte);
    grpTypeCarte = GroupeRadio(this, Corps(), tc::TypeCarte, {tc::PlanSeul, tc::PlanSatellite, tc::SatelliteSeul,
                                                              tc::PlanRelief}, 2, "grpTypeCarte");
    grpTypeCarte->FixeItemIndex(cartes::IndiceStocke(Lit(bloc, "MAPTypeRepresentationCarte"), grpTypeCarte->Nombre()));

    const std::vector<std::string> zones = cartes::ZonesValeurs(StructureQRBCourante);
    // In address mode the zone lists are filled too, but without a stored selection, so they are
    // ready if the user switches to latitude and longitude.
    RemplitEtSelectionne(cboZoneLatitude, zones, true, ModeAdresse() ? "" : Lit(bloc, "MAPZoneLatitude"));
    RemplitEtSelectionne(cboZoneLongitude, zones, true, ModeAdresse() ? "" : Lit(bloc, "MAPZoneLongitude"));
    // Called directly because the radio index was set before the signals are connected. All the
    // controls it shows or hides must exist by now.
    AppliqueVisibilite();
    connect(affichage_->grpFenetreAffichage, &TGroupeRadio::ClicUtilisateur, this,
            &TFenGooglemapsPointPonctuel::AppliqueVisibilite);
    connect(grpCoordonnees, &TGroupeRadio::ClicUtilisateur, this, &TFenGooglemapsPointPonctuel::AppliqueVisibilite);
}

// Defined here because the header only forward-declares TAffichageCarte, and unique_ptr needs the
// complete type to destroy it.
TFenGooglemapsPointPonctuel::~TFenGooglemapsPointPonctuel() = default;

bool TFenGooglemapsPointPonctuel::ModeAdresse() const
{
    return grpCoordonnees->ItemIndex() == Adresse;
}

void TFenGooglemapsPointPonctuel::AppliqueVisibilite()
{
    affichage_->AppliqueVisibilite();
    for (QWidget* w : std::initializer_list<QWidget*>{lblZoneLatitude, lblZoneLongitude, cboZoneLatitude,
                                                      cboZoneLongitude})
        w->setVisible(!ModeAdresse());
    btnAdresseComplete->setVisible(ModeAdresse());
    memAdresseComplete->setVisible(ModeAdresse());
}

// Reports the first problem found, in the order container, latitude, longitude. The two zones are
// required only when they locate the point, so address mode skips both tests.
bool TFenGooglemapsPointPonctuel::VerifieParametres(const std::string&)
{
    std::string_view refus;
    if (affichage_->ConteneurManquant())
        refus = tc::ConteneurObligatoire;
    else if (!ModeAdresse() && plat::TexteChoisi(cboZoneLatitude).empty())
        refus = tc::LatitudeObligatoire;
    else if (!ModeAdresse() && plat::TexteChoisi(cboZoneLongitude).empty())
        refus = tc::LongitudeObligatoire;
    if (refus.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, refus);
    return false;
}

void TFenGooglemapsPointPonctuel::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("MAPFmlInformationsAffichees", information_);
    affichage_->Ecrit(bloc);
    // Deleting the other mode's keys matters for reopening: if MAPAdresseComplete stayed after a
    // switch to zones, the constructor would find a non-empty address and open in address mode.
    if (ModeAdresse()) {
        bloc.EcritParametre("MAPAdresseComplete", adresse_);
        bloc.SupprimeParametre("MAPZoneLatitude");
        bloc.SupprimeParametre("MAPZoneLongitude");
    } else {
        bloc.EcritParametre("MAPZoneLatitude", plat::TexteChoisi(cboZoneLatitude));
        bloc.EcritParametre("MAPZoneLongitude", plat::TexteChoisi(cboZoneLongitude));
        bloc.SupprimeParametre("MAPAdresseComplete");
    }
    blocs_nommes::EcritDrapeau(bloc, "MAPInfosAfficheesAuChargementCarte",
                               cacInfosAfficheesAuChargementCarte->isChecked());
    blocs_nommes::EcritDrapeau(bloc, "MAPInfosStreetView", cacStreetView->isChecked());
    bloc.EcritParametre("MAPFacteurZoom", plat::TexteChoisi(cboZoomCarte));
    bloc.EcritParametre("MAPTypeRepresentationCarte", std::to_string(grpTypeCarte->ItemIndex()));
}
