// The loader's branch of the QRB-access-buttons zone. A folder that would leave system\config
// (a drive, a network name, "..") is refused: the default stays. The column count and the
// button height are texts, kept as they stand (empty ones too).
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "designer/ClesZones.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"

namespace detail::chargement {

namespace {

using Q = TZoneTypeHTMLListeBoutonAccesQrb;

bool CleListeBoutonAccesQrb(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<Q&>(zone);
    if (p.Cle == "RepertoireRelatifBoutonsQrb") {
        if (Q::RepertoireRelatifSur(p.Valeur))
            z.RepertoireRelatifBoutonsQrb = p.Valeur;
    } else if (p.Cle == "NombreColonnes") {
        z.NombreColonnes = p.Valeur;
    } else if (p.Cle == "HauteurBoutonsAffichageBoutonsQrb") {
        z.HauteurBoutonsAffichageBoutonsQrb = p.Valeur;
    } else if (p.Cle == "FichiersExclus") {
        z.FichiersExclus->AjouteParties(TExplodeToArray(p.Valeur, ";"));
    } else {
        return false;
    }
    return true;
}

TTableauZoneType* CreeListeBoutonAccesQrb(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc,
                                          TSurfaceConception* proprietaire, TSurfaceConception*)
{
    auto* z = new Q(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeListeBoutonAccesQrb{ZONE_LISTE_BOUTONS_ACCES_QRB, &CreeListeBoutonAccesQrb,
                                         &CleListeBoutonAccesQrb, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
