// The loader's branch of the button-palette zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLPalette.h"

namespace detail::chargement {

namespace {

bool ClePalette(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

TTableauZoneType* CreePalette(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                         TSurfaceConception*)
{
    auto* z = new TZoneTypeHTMLPalette(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypePalette{ZONE_PALETTE, &CreePalette, &ClePalette, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
