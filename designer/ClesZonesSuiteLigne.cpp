// The loader's branch of the line zone: its orientation and the run time's "complete" option;
// its colour comes through the common border-colour keys.
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace detail::chargement {

namespace {

using L = TZoneTypeHTMLLigne;

const CleDrapeau<L> DrapeauxLigne[] = {
    {"Verticale", &L::Verticale},
    {"Complete", &L::Complete},
};

bool CleLigne(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<L&>(zone), p, AucunTexte<L>, DrapeauxLigne);
}

TTableauZoneType* CreeLigne(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                            TSurfaceConception*)
{
    auto* z = new L(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeLigne{ZONE_LIGNE, &CreeLigne, &CleLigne, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
