// The loader's branch of the HTML-text zone: its text, handed at once to the control's editor,
// and the empty-lines flag, which only "Oui" turns on.
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace detail::chargement {

namespace {

using T = TZoneTypeTexteHTML;

bool CleTexteHTML(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<T&>(zone);
    if (p.Cle == "Texte") {
        z.ChargeTexte(p.Valeur);
        return true;
    }
    if (p.Cle == "SuppressionLignesVidesOk") {
        if (Oui(p.Valeur))
            z.SuppressionLignesVidesOk = true;
        return true;
    }
    return false;
}

TTableauZoneType* CreeTexteHTML(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                                TSurfaceConception*)
{
    auto* z = new T(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeTexteHTML{ZONE_TEXTE_HTML, &CreeTexteHTML, &CleTexteHTML, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
