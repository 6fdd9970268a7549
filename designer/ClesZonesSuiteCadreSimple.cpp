// The loader's branch of the simple frame: no key of its own (its colours and border sides are
// common keys).
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"

namespace detail::chargement {

namespace {

bool CleCadreSimple(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

TTableauZoneType* CreeCadreSimple(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                  TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new TZoneTypeHTMLCadreSimple(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeCadreSimple{ZONE_CADRE_SIMPLE, &CreeCadreSimple, &CleCadreSimple, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
