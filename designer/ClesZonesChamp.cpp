// The loader's branch of the database-field zone.
#include <string_view>

#include "designer/ClesZones.h"
#include "designer/TablesCles.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControleChamp.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/ZoneTypeHTMLChamp.h"

namespace detail::chargement {

namespace {

using C = TZoneTypeHTMLChamp;

// Each row ties a key to the member it fills, so a new plain text key needs only a row here, and a
// yes/no key a row in the next table.
const CleTexte<C> TextesChamp[] = {
    {"NbCaracteresMemoAffiches", &C::NbCaracteresMemoAffiches},
    {"OperateurRechercheRapide", &C::OperateurRechercheRapide},
    {"FmlStyleZone", &C::FmlStyleZone},
};
const CleDrapeau<C> DrapeauxChamp[] = {
    {"ZoneNonModifiableSaisieSimplifiee", &C::ZoneNonModifiableSaisieSimplifiee},
    {"Obligatoire", &C::Obligatoire},
    {"ConversionMemoHtml2BrutOk", &C::ConversionMemoHtml2BrutOk},
    {"LinkHttpOk", &C::LinkHttpOk},
};

bool CleChamp(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    auto& z = static_cast<C&>(zone);
    if (p.Cle == "BoutonsHTML") {
        // The key counts as handled even without a BoutonsHTML object; its value is then dropped.
        if (z.BoutonsHTML)
            z.BoutonsHTML->LitListeBoutons(p.Valeur);
        return true;
    }
    if (p.Cle == "CodeBarre") {   // its presence sets it
        z.CodeBarre = true;
        return true;
    }
    // Reached only by keys not treated above; its result tells the loader whether the key belongs
    // to this type.
    return AppliqueTables(z, p, TextesChamp, DrapeauxChamp);
}

TTableauZoneType* CreeChamp(TStructFenetreIntegree* donnees, TtplBlocQRB* bloc, TSurfaceConception* proprietaire,
                            TSurfaceConception*)
{
    auto* z = new C(donnees, bloc);
    z->CreeControle(proprietaire, 0, 0, 0, 0);
    return z;
}

void AfficheNomChamp(TTableauZoneType& zone)
{
    // Runs after "Id" has been read, so that the control shows the field name the zone now has.
    if (zone.Controle)
        zone.Controle->AffecteTexte(zone.DonneNomChamp());
}

void CadreImpression(TTableauZoneType& zone)
{
    // The cast gives null for a missing control as well as for one of another class, and nothing
    // is done in either case.
    if (auto* c = dynamic_cast<TControleChamp*>(zone.Controle))
        c->AffecteBorduresImpression();
}

} // namespace

// A const object at namespace scope is local to its file by default; the extern declaration in
// ClesZones.h is what lets the type table refer to this row. The field has no per-language text,
// hence the null list and the empty prefix.
const TypeCharge TypeChamp{ZONE_CHAMP, &CreeChamp, &CleChamp, &AfficheNomChamp, &CadreImpression, nullptr, {}};

} // namespace detail::chargement
