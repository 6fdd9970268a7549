// The loader's branch of the menu zone: no key of its own (its content lives in a block of
// the screen named by the zone's identifier, shown by the zone's refresh).
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLMenu.h"

namespace detail::chargement {

namespace {

bool CleMenu(TTableauZoneType&, const Piece&, const Contexte&)
{
    return false;
}

TTableauZoneType* CreeMenu(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                         TSurfaceConception*)
{
    auto* z = new TZoneTypeHTMLMenu(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeMenu{ZONE_MENU, &CreeMenu, &CleMenu, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
