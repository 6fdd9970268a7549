// The loader's branch of the multi-user zone (its "InhiberSiFormulaireNON" is a common key).
#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"

namespace detail::chargement {

namespace {

using M = TZoneTypeHTMLMultiUsers;

// Each key is bound to the string member it fills, so a new text key needs a row here and no
// change to CleMultiUsers.
const CleTexte<M> TextesMultiUsers[] = {
    {"FiltreFixeBDDMultiUsers", &M::FiltreFixeBDDMultiUsers},
    {"TriFixeBDDMultiUsers", &M::TriFixeBDDMultiUsers},
};

// The cast holds because TypeMultiUsers pairs this function with CreeMultiUsers. AucunDrapeau
// fills the flag table's place, as this zone has no flag key, and the result of the table lookup
// is returned as it is.
bool CleMultiUsers(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<M&>(zone), p, TextesMultiUsers, AucunDrapeau<M>);
}

TTableauZoneType* CreeMultiUsers(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                                 TSurfaceConception*)
{
    auto* z = new M(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

} // namespace

const TypeCharge TypeMultiUsers{ZONE_MULTI_USERS, &CreeMultiUsers, &CleMultiUsers, nullptr, nullptr, nullptr, {}};

} // namespace detail::chargement
