// The loader's branch of the dynamic-image zone.
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"

namespace detail::chargement {

namespace {

using Z = TZoneTypeHTMLImageDynamique;

// The cast needs a zone made by CreeImageDynamique, which the descriptor below pairs with this
// function. False means the key was not recognised.
bool CleImageDynamique(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<Z&>(zone);
    if (p.Cle == "TailleImage") {
        z.TailleImage = p.Valeur;
        return true;
    }
    // Both keys write the same TailleImage, so the later one handed over wins:
    // "GarderTailleReelle" with a yes value stores "CONSERVATION" over an earlier "TailleImage",
    // and any other value stores "DEFORMATION".
    if (p.Cle == "GarderTailleReelle") {
        z.TailleImage = Oui(p.Valeur) ? "CONSERVATION" : "DEFORMATION";
        return true;
    }
    return false;
}

TTableauZoneType* CreeImageDynamique(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                     TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new Z(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeImageDynamique{ZONE_IMAGE_DYNAMIQUE, &CreeImageDynamique, &CleImageDynamique, nullptr, nullptr,
                                    nullptr, {}};

} // namespace detail::chargement
