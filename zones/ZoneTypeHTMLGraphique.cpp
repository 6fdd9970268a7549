/*
 * Implements the chart zone as a thin shell round one owned settings object. The line loader feeds
 * that object the keys it receives, the line writer lets it append its own text, and both the
 * preview and the inspector caption are read from it. The inspector works on a separate copy,
 * which takes the place of the live settings only when its row is applied. Control creation,
 * copying, the refresh test and the end of the line go through the shared helpers of `suite`.
 */
#include "zones/ZoneTypeHTMLGraphique.h"

#include "base/Identifiants.h"
#include "zones/DescripteurZone.h"
#include "zones/LectureZone.h"
#include "zones/TextesInspecteur.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/ControlesSuite.h"
#include "zones/StructureGraphique.h"
#include "zones/Textes.h"
#include "zones/TextesS4.h"
#include "zones/ZoneSuite.h"

namespace tx = textes::zones::s4;
namespace ti = textes::inspecteur;

namespace {

constexpr const char* Element = "div";
constexpr const char* CleBuilder = "BUILDER-CADRE";
constexpr int TailleNouvelle = 100;

} // namespace

TZoneTypeHTMLGraphique::TZoneTypeHTMLGraphique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    : TTableauZoneType(surface, bloc), Graphique(std::make_unique<TStructureGraphique>())
{
    CodeType = ZONE_GRAPHIQUE;
}

// Dereferences the source's settings without a test, relying on the rule that `Graphique` is never
// null.
TZoneTypeHTMLGraphique::TZoneTypeHTMLGraphique(const TZoneTypeHTMLGraphique& s, TSurfaceConception* proprietaire,
                                               int gauche, int haut, int largeur, int hauteur,
                                               const std::string& nouvelId)
    : TTableauZoneType(s), Graphique(std::make_unique<TStructureGraphique>(*s.Graphique))
{
    suite::TermineCopie(*this, s, nouvelId, proprietaire, gauche, haut, largeur, hauteur);
}

// Defined here because the header only forward-declares `TStructureGraphique`, and `unique_ptr`
// needs the complete type to delete it.
TZoneTypeHTMLGraphique::~TZoneTypeHTMLGraphique() = default;

void TZoneTypeHTMLGraphique::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur,
                                          int hauteur)
{
    suite::CreeControle(*this, proprietaire, gauche, haut, largeur, hauteur);
}

std::string TZoneTypeHTMLGraphique::LibelleType() const
{
    // Horizontal bars are stored as "Histogramme" plus a flag, so the pair is turned into one
    // caption here. "Histogramme" without the flag is returned as stored.
    if (Graphique->TypeGraphe == "Histogramme" && Graphique->BarresHorizontales)
        return std::string(tx::Barre);
    return Graphique->TypeGraphe;
}

void TZoneTypeHTMLGraphique::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    // The order builds the line: common part, chart settings, then the closing. Anything new must
    // be added before `FermeLigne`.
    TTableauZoneType::EcritLigneZone(texte, indentation);
    texte += Graphique->EcritParametres();
    suite::FermeLigne(texte);
}

void TZoneTypeHTMLGraphique::ActualiseControle(bool rafraichir)
{
    // A refusal skips the base refresh as well as the preview.
    if (!suite::RafraichissementPermis(*this, false))
        return;
    if (auto* c = dynamic_cast<TControleGraphique*>(Controle)) {
        c->AffecteNomCle(Id);
        c->AfficheTypeGraphique(Graphique->TypeGraphe, Graphique->SousTypeGraphe, Graphique->BarresHorizontales);
    }
    if (Controle)
        Controle->Redimensionne();
    TTableauZoneType::ActualiseControle(rafraichir);
}

bool TZoneTypeHTMLGraphique::AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelleZone)
{
    // The row holds only a raw pointer to this copy, so it must live until the inspector has
    // returned. If the row is not applied, the copy is dropped on return and the live settings
    // stay untouched.
    auto copie = std::make_unique<TStructureGraphique>(*Graphique);
    suite::TInspecteur i;
    i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, tx::TypeGraphique, LibelleType(), ti::TypeGraphes, nullptr, false, nullptr,
                                 BlocProprietaire);
        l->Graphique = copie.get();
        l->DonneesSurface = DonneesSurface;
        AjouteLigneClasseCSS(lignes, Element, CleBuilder);
    };
    // The move leaves `copie` null, and the test on it keeps a second matching row from putting a
    // null into `Graphique`.
    i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
        if (l.Libelle == ti::Identifiant)
            NormaliseNomFichier(Id);
        else if (l.Libelle == tx::TypeGraphique && copie)
            Graphique = std::move(copie);
    };
    i.ApresLignes = [&] {
        if (nouvelleZone && Controle) {
            Controle->AffecteHauteurContenu(TailleNouvelle);
            Controle->AffecteLargeurContenu(TailleNouvelle);
        }
    };
    return suite::AfficheInspecteur(*this, cadre, i);
}

// ---------------------------------------------------------------------------------------------
// Zone-line keys

// The loader's reading of the chart zone: every key of the line that is not a common key goes, in
// line order, to the zone's chart settings, which ignore the keys they do not know.

namespace detail::chargement {
namespace {

using G = TZoneTypeHTMLGraphique;

// Reports the key as taken whatever its name. The cast holds because this reader is registered for
// the chart class only.
bool CleGraphique(TTableauZoneType& zone, const Piece& p, const Contexte&)
{
    static_cast<G&>(zone).Graphique->AffecteParametre(p.Cle, p.Valeur);
    return true;
}

const TLectureZone Lecture{.Cle = &CleGraphique};

} // namespace
} // namespace detail::chargement

// ---------------------------------------------------------------------------------------------
// Registration

void TZoneTypeHTMLGraphique::Inscrit(TRegistreZones& registre)
{
    registre.Inscrit(descripteur::DeClasse<TZoneTypeHTMLGraphique>(
        ZONE_GRAPHIQUE, {{ZONE_GRAPHIQUE, 100, GenreHauteur::Fixe, 20, "GRAPHIQUE"}},
        {RegleCopie::NouveauSiId, "GRAPHIQUE"}, &detail::chargement::Lecture));
}
