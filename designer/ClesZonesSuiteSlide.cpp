// The loader's branch of the picture slide-show zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLSlide.h"

namespace detail::chargement {

namespace {

bool CleSlide(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

TTableauZoneType* CreeSlide(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                         TSurfaceConception*)
{
    auto* z = new TZoneTypeHTMLSlide(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeSlide{ZONE_SLIDE, &CreeSlide, &CleSlide, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
