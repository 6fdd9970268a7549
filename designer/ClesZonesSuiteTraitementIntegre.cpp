// The loader's branch of the embedded-processing zone: the key it carries sets its mode.
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"

namespace detail::chargement {

namespace {

using T = TZoneTypeHTMLTraitementIntegre;

// The zone must come from CreeTraitementIntegre, since the cast is unchecked. Values go through
// the zone's setters and not straight into its fields, so what a setter does besides storing is
// kept. An unknown key touches nothing and returns false.
bool CleTraitementIntegre(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<T&>(zone);
    if (p.Cle == "NomTraitement")
        z.AffecteNomTraitement(p.Valeur);
    else if (p.Cle == "RequeteSQL")
        z.AffecteRequeteSQL(p.Valeur);
    else if (p.Cle == "FormatsSQL")
        z.AffecteFormatsSQL(p.Valeur);
    else
        return false;
    return true;
}

TTableauZoneType* CreeTraitementIntegre(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                        TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new T(donnees, bloc);
    // The control starts on the owner at position 0, 0 with no size; the zone is returned as a raw
    // pointer.
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeTraitementIntegre{ZONE_TRAITEMENT_INTEGRE, &CreeTraitementIntegre, &CleTraitementIntegre,
                                       nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
