// The loader's branch of the embedded-URL zone.
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"

namespace detail::chargement {

namespace {

using U = TZoneTypeHTMLUrlIncrustee;

// A single row ties the key to its string member; the table form lets CleUrl share the lookup used
// by other zones.
const CleTexte<U> TextesUrl[] = {
    {"Url", &U::Url},
};

// Only a zone built by CreeUrl may be passed, as the cast is unchecked. With AucunDrapeau as flag
// table, "Url" is the one key matched here.
bool CleUrl(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<U&>(zone), p, TextesUrl, AucunDrapeau<U>);
}

TTableauZoneType* CreeUrl(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                          TSurfaceConception*)
{
    auto* z = new U(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeUrlIncrustee{ZONE_URL_INCRUSTEE, &CreeUrl, &CleUrl, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
