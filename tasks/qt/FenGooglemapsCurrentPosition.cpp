/*
 * Lets the designer pick the zones for latitude and longitude and stores their names in the task's
 * block. The constructor fills both lists and selects the stored names; from then on the lists
 * alone hold the choice, and EcritParametres builds a new parameter set from them.
 */
#include "tasks/qt/FenGooglemapsCurrentPosition.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/qt/DialogueBase.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/ParametresLiens.h"
#include "tasks/TextesCartes.h"
#include "tasks/TypesLiens.h"
#include "tasks/ZonesCartes.h"
#include "tasks/qt/ControlesCartes.h"

namespace {
namespace tc = textes::cartes;
} // namespace

TFenGooglemapsCurrentPosition::TFenGooglemapsCurrentPosition(QWidget* proprietaire, const std::string* cle,
                                                             std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tc::TitrePositionCourante, MotTypeLien(code_lien::MapLocalisationCourante))
{
    resize(480, 180);
    auto* grille = new QFormLayout;
    Corps()->addLayout(grille);
    cboChampLatitude = LigneListe(this, grille, tc::ZoneLatitudePoint, "cboChampLatitude");
    cboChampLongitude = LigneListe(this, grille, tc::ZoneLongitudePoint, "cboChampLongitude");
    const std::vector<std::string> zones = cartes::ZonesValeurs(StructureQRBCourante);
    // Without an existing block the defaults of p are what gets selected below.
    TParamLocalisationCourante p;
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p, TParamLocalisationCourante::Cles());
    RemplitEtSelectionne(cboChampLatitude, zones, true, p.MAPZoneLatitude);
    RemplitEtSelectionne(cboChampLongitude, zones, true, p.MAPZoneLongitude);
}

void TFenGooglemapsCurrentPosition::EcritParametres(TtplBlocQRB& bloc)
{
    // The values are given by position, latitude then longitude. Both are texts, so swapping them
    // would still compile and exchange the coordinates.
    const TParamLocalisationCourante p{plat::TexteChoisi(cboChampLatitude), plat::TexteChoisi(cboChampLongitude)};
    cles::EcritBloc(bloc, p, TParamLocalisationCourante::Cles());
}
