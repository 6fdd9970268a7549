// The loader's branch of the password zone ("InhiberSiFormulaireNON" is a common key). A picture
// name that would lead out of the dossier's picture folder is refused; the minimum length is a
// text, kept as it stands.
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/NomsCouleursZone.h"
#include "zones/ZoneTypeHTMLMotPasse.h"

namespace detail::chargement {

namespace {

using P = TZoneTypeHTMLMotPasse;

const CleTexte<P> TextesMotPasse[] = {
    {"FmlLoginUser", &P::FmlLoginUser},
    {"NbCaracteres", &P::NbCaracteres},
};

const CleDrapeau<P> DrapeauxMotPasse[] = {
    {"Majuscule", &P::Majuscule},
    {"Minuscule", &P::Minuscule},
    {"Numerique", &P::Numerique},
    {"Special", &P::Special},
};

bool CleMotPasse(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<P&>(zone);
    if (p.Cle == "Image") {
        if (EstNomRelatifSur(p.Valeur))
            z.Image = p.Valeur;
        return true;
    }
    return AppliqueTables(z, p, TextesMotPasse, DrapeauxMotPasse);
}

TTableauZoneType* CreeMotPasse(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                               TSurfaceConception*)
{
    auto* z = new P(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeMotPasse{ZONE_MOT_PASSE, &CreeMotPasse, &CleMotPasse, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
