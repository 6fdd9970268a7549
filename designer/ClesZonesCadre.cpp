// The loader's branch of the container zone; the registration of its inner surface, which lets
// the zones that follow it land inside, is the loader's own (designer/ChargementZones.cpp).
#include <string_view>

#include "base/Nombres.h"
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLCadre.h"

namespace detail::chargement {

namespace {

constexpr std::string_view Texte = "Texte";

TTableauZoneType* CreeCadre(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                            TSurfaceConception* fenetre)
{
    auto* z = new TZoneTypeHTMLCadre(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0, fenetre);
    return z;
}

bool CleCadre(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<TZoneTypeHTMLCadre&>(zone);
    if (Prefixe(p.Cle, Texte))
        AffecteTexteLangue(z.Texte.get(), z.TexteUTF8.get(), p.Cle, p.Valeur);
    else if (p.Cle == "BordureConteneur")
        z.BordureConteneur = Oui(p.Valeur);
    else if (p.Cle == "TitreFormule")
        z.TitreFormule = p.Valeur;
    else if (p.Cle == "PositionnementObjets")
        z.PositionnementObjets = ConvertitAnsiEnEntier(p.Valeur);
    else
        return false;
    return true;
}

TListeStringsUTF8* TexteUTF8Cadre(TTableauZoneType& zone)
{
    return static_cast<TZoneTypeHTMLCadre&>(zone).TexteUTF8.get();
}

} // namespace

const TypeCharge TypeCadre{ZONE_CADRE, &CreeCadre, &CleCadre, nullptr, nullptr, &TexteUTF8Cadre, Texte};

} // namespace detail::chargement
