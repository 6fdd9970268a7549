// The loader's branch of the text slide-show zone: two durations in whole seconds. A value
// without leading digits keeps the default, an empty one too.
#include <cstdint>
#include <string>

#include "base/Nombres.h"
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"

namespace detail::chargement {

namespace {

using S = TZoneTypeHTMLSlideTexte;

// The leading digits of the value (after blanks); the field is left as it is without any.
void LitDuree(const std::string& valeur, std::int32_t& duree)
{
    const size_t debut = valeur.find_first_not_of(' ');
    if (debut == std::string::npos || valeur[debut] < '0' || valeur[debut] > '9')
        return;
    duree = ConvertitAnsiEnEntier(valeur.substr(debut));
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
