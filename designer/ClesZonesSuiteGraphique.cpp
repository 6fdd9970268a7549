// The loader's branch of the chart zone: every key of the line that is not a common key goes, in
// line order, to the zone's chart settings, which ignore the keys they do not know.
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/StructureGraphique.h"
#include "zones/ZoneTypeHTMLGraphique.h"

namespace detail::chargement {

namespace {

using G = TZoneTypeHTMLGraphique;

bool CleGraphique(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    static_cast<G&>(zone).Graphique->AffecteParametre(p.Cle, p.Valeur);
    return true;
}

TTableauZoneType* CreeGraphique(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                                TSurfaceConception*)
{
    auto* z = new G(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeGraphique{ZONE_GRAPHIQUE, &CreeGraphique, &CleGraphique, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
