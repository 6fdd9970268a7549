// The loader's branch of the text slide-show zone: two durations in whole seconds, read by their
// leading digits (0 when there are none, "abc" included); an empty value keeps the default.
#include <cstdint>
#include <string>

#include "base/Nombres.h"
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace detail::chargement {

namespace {

using S = TZoneTypeHTMLSlideTexte;

void LitDuree(const std::string& valeur, std::int32_t& duree)
{
    if (!valeur.empty())
        duree = ConvertitAnsiEnEntier(valeur);
}

bool CleSlideTexte(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<S&>(zone);
    if (p.Cle == "DureeMessage")
        LitDuree(p.Valeur, z.DureeMessage);
    else if (p.Cle == "DureeAnimation")
        LitDuree(p.Valeur, z.DureeAnimation);
    else
        return false;
    return true;
}

TTableauZoneType* CreeSlideTexte(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                                 TSurfaceConception*)
{
    auto* z = new S(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeSlideTexte{ZONE_SLIDE_TEXTE, &CreeSlideTexte, &CleSlideTexte, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
