/*
 * Ties a zone to the user table: two texts, a filter and a sort, go from the zone line to the
 * members through CleMultiUsers, are edited in the inspector, and return to the line through
 * EcritLigneZone. The key names in the loader's table and in the writer must agree, as must the
 * captions used in AfficheProprietes and in MembresInspecteur. Inscrit hands the loader entry to
 * the registry and excludes the type from copying.
 */
#include "zones/ZoneTypeHTMLMultiUsers.h"

#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/MembresInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/OutilsLigneZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TextesS5.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s5;
namespace ti = textes::inspecteur;

TZoneTypeHTMLMultiUsers::TZoneTypeHTMLMultiUsers(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc)
{
    CodeType = ZONE_MULTI_USERS;
}

// Scans the surface's zone list, skipping null entries, and stops at the first zone of this type.
// The refusal shows a message, so a call is not a silent query. The constructor does not make this
// check, so it has to come before creation.
bool TZoneTypeHTMLMultiUsers::PlacementPermis(const TStructFenetreIntegree& surface)
{
    for (const TTableauZoneType* z : surface.DonneListeZones())
        if (z && z->DonneType() == ZONE_MULTI_USERS) {
            plat::Messages().Information(ti::TitreInformation, tx::MsgUnSeulMultiUsers);
            return false;
        }
    return true;
}

void TZoneTypeHTMLMultiUsers::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

bool TZoneTypeHTMLMultiUsers::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    suite::TInspecteur i;
    i.SeparateursIdentifiant = 2;
    i.AjouteLignes = [this](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* filtre = AjouteTypeInspecteur(lignes, tx::FiltreFixe, FiltreFixeBDDMultiUsers,
                                                              ti::TypeFiltreFixeBDD, nullptr, false, nullptr,
                                                              BlocProprietaire);
        // The row comes back as a pointer so that it can be completed in place. Both rows get the
        // user table; only the filter row also sets SansFiltreAuto.
        filtre->TableBDD = tx::TableUtilisateurs;
        filtre->SansFiltreAuto = true;
        AjouteTypeInspecteur(lignes, tx::TriFixe, TriFixeBDDMultiUsers, ti::TypeTri, nullptr, false, nullptr,
                             BlocProprietaire)
            ->TableBDD = tx::TableUtilisateurs;
        suite::AjouteLigneOuiNon(lignes, textes::zones::IgnorerInhiberSi, InhiberSiFormulaireNON);
    };
    i.Membres = MembresInspecteur();
    // Only a zone being placed gets the starting size; reopening the properties of an existing one
    // keeps the size the user gave it.
    i.ApresLignes = [this, nouvelleZone] {
        if (nouvelleZone && Controle) {
            Controle->AffecteHauteurContenu(100);
            Controle->AffecteLargeurContenu(100);
        }
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

void TZoneTypeHTMLMultiUsers::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The base part opens the line and leaves it open, so the zone's own keys must come before
    // FermeLigne.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    suite::AjouteTexte(texte, "FiltreFixeBDDMultiUsers", FiltreFixeBDDMultiUsers);
    suite::AjouteTexte(texte, "TriFixeBDDMultiUsers", TriFixeBDDMultiUsers);
    suite::AjouteDrapeau(texte, "InhiberSiFormulaireNON", InhiberSiFormulaireNON, "1");
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLMultiUsers::ActualiseControle(bool rafraichir)
{
    // This leaves before the base refresh as well, so nothing at all happens in a print layout.
    if (EstImpression())
        return;
    if (Controle) {
        // The cast lets a control without a title pass through with only the new layout.
        if (auto* t = dynamic_cast<TControleTitre*>(Controle))
            t->AffecteTitre(Id);
        Controle->Redimensionne();
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the multi-user zone (its "InhiberSiFormulaireNON" is a common key).

namespace detail::chargement {
namespace {

using M = TZoneTypeHTMLMultiUsers;

const CleTexte<M> TextesMultiUsers[] = {
    {"FiltreFixeBDDMultiUsers", &M::FiltreFixeBDDMultiUsers},
    {"TriFixeBDDMultiUsers", &M::TriFixeBDDMultiUsers},
};

// The cast is valid because Inscrit attaches this reader to ZONE_MULTI_USERS alone. There is no
// flag table, hence AucunDrapeau.
bool CleMultiUsers(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    return AppliqueTables(static_cast<M&>(zone), p, TextesMultiUsers, AucunDrapeau<M>);
}

const TLectureZone Lecture{.Cle = &CleMultiUsers};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Inspector rows read back by caption

std::span<const TLigneMembre> TZoneTypeHTMLMultiUsers::MembresInspecteur()
{
    using U = TZoneTypeHTMLMultiUsers;
    // The array is static because the returned span only points at it; a plain local array would
    // be gone after the return.
    static const TLigneMembre membres[] = {
        {tx::FiltreFixe, &U::FiltreFixeBDDMultiUsers},
        {tx::TriFixe, &U::TriFixeBDDMultiUsers},
        {textes::zones::IgnorerInhiberSi, &U::InhiberSiFormulaireNON},
    };
    return membres;
}

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLMultiUsers::Inscrit(TRegistreZones& registre)
{
    // The null template argument and RegleCopie::Exclue go together with the deleted copy
    // constructor: there is no copy operation to offer.
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLMultiUsers, nullptr>(
        ZONE_MULTI_USERS, {{ZONE_MULTI_USERS, 100, GenreHauteur::Fixe, 20, "MULTI_USER"}}, {RegleCopie::Exclue, ""},
        &detail::chargement::Lecture));
}
