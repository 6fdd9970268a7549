#include "tasks/qt/FenGooglemapsCurrentPosition.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/qt/DialogueBase.h"
#include "qrb/StructQRB.h"
#include "tasks/TextesCartes.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"

namespace {
namespace tc = textes::cartes;
} // namespace

TFenGooglemapsCurrentPosition::TFenGooglemapsCurrentPosition(QWidget* proprietaire, const std::string* cle,
                                                             std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitrePositionCourante, "Map_Localisation_Courante")
{
    resize(480, 180);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboChampLatitude = LigneListe(this, grille, tc::ZoneLatitudePoint, "cboChampLatitude");
    cboChampLongitude = LigneListe(this, grille, tc::ZoneLongitudePoint, "cboChampLongitude");
    const std::vector<std::string> zones = cartes::ZonesValeurs(StructureQRBCourante);
    const TtplBlocQRB* bloc = BlocExistant();
    RemplitEtSelectionne(cboChampLatitude, zones, true, bloc ? bloc->LitParametre("MAPZoneLatitude") : "");
    RemplitEtSelectionne(cboChampLongitude, zones, true, bloc ? bloc->LitParametre("MAPZoneLongitude") : "");
}

void TFenGooglemapsCurrentPosition::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("MAPZoneLatitude", plat::TexteChoisi(cboChampLatitude));
    bloc.EcritParametre("MAPZoneLongitude", plat::TexteChoisi(cboChampLongitude));
}
