/*
 * Reads the settings of a help table from a QRB block into TParamAide and writes them back.
 * LitAide and EcritAide work from the same key tables, each line tying a key to a field. Columns
 * pass through TTextesColonnesAide, a set of ";"-separated texts that ConstruitTextesColonnes
 * builds and LitColonnes turns back into column objects. EcritAide writes the head, which also
 * clears the keys that depend on the type, then the keys of the current type, then the advanced
 * settings; that order matters. The functions at the end list the zones and contexts found around
 * a block.
 */
#include "database/AideQRB.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/ListeTabStrings.h"
#include "base/Rognage.h"
#include "database/BlocsNommes.h"
#include "qrb/ClesBloc.h"
#include "qrb/OutilsQRB.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace {

constexpr std::string_view BlocAide = "tpl_aide";
constexpr std::string_view BlocJeu = "tpl_correspondances_contexte_ajoute";
constexpr std::string_view RepSysteme = "<REP_DOSSIER_WORK_SYSTEM>";
// Takes the place of an escaped "\;" while LitColonnes splits the user filters on ";", then
// becomes a plain ";" in the value.
constexpr std::string_view JetonPointVirgule = "%point_virgule%";

using blocs_nommes::Decoupe;
using blocs_nommes::EcritSiNonVide;

// "a=b=c" gives "a" and "b=c"; no "=" gives the whole text and "".
std::pair<std::string, std::string> CoupeAuPremier(const std::string& item, char c)
{
    const auto p = item.find(c);
    if (p == std::string::npos)
        return {item, {}};
    return {item.substr(0, p), item.substr(p + 1)};
}

// The name must match exactly, and the first column wins when two share it. The list keeps
// ownership of the result. Null means that the name is in neither column text, and LitColonnes
// then drops the item.
TPtesColonneAide* ColonneNommee(TListeColonnesAide& colonnes, std::string_view nom)
{
    for (auto& c : colonnes)
        if (c->NomColonne == nom)
            return c.get();
    return nullptr;
}

// The separator is added only when the text already holds something: "A" then "B" gives "A;B".
void Ajoute(std::string& texte, std::string_view item)
{
    if (!texte.empty())
        texte += ';';
    texte += item;
}

using cles::Ecriture;
constexpr Ecriture SiRempli = Ecriture::SiRempli;

// Each table in the order its keys are written. The head: HauteurFenetre ("Auto" for a dynamic
// height) goes between the first two tables, TypeAide after them.
using A = TParamAide;
// A new plain setting takes one line in one of these tables, which reading and writing then both
// follow. If it depends on the type, its key must also join ClesEffacees, or it would survive a
// change of type.
constexpr cles::Cle<A> ClesPosition[] = {
    {"NomCle", &A::NomCle},
    {"PositionX", &A::PositionX},
    {"PositionY", &A::PositionY},
    {"LargeurFenetre", &A::Largeur},
};
constexpr cles::Cle<A> ClesPresentation[] = {
    {"AspectTableAide", &A::AspectCombo, SiRempli},
    {"CacherEntetesColonnes", &A::CacherEntetes, SiRempli},
    {"DedoublonnageOk", &A::Dedoublonnage, SiRempli},
    {"NbEnregPage", &A::NbEnregPage},
    {"TitreAide", &A::Titre, SiRempli},
    {"SaisieMultiple", &A::SaisieMultiple, SiRempli},
};
// Types 0 and 2: the tables, the first column texts, the fixed filter, the other column texts.
constexpr cles::Cle<A> ClesTables[] = {
    {"TableBDD", &A::Tables},
    {"JointureBDD", &A::Jointure, SiRempli},
};
constexpr cles::Cle<A> ClesFiltreFixe[] = {{"FiltreFixeBDD", &A::FiltreFixe, SiRempli}};
using T = TTextesColonnesAide;
constexpr cles::Cle<T> ClesColonnes[] = {
    {"ColonnesAffichees", &T::Affichees, SiRempli},
    {"ColonnesCachees", &T::Cachees, SiRempli},
    {"Captures", &T::Captures, SiRempli},
    {"ColonnesTri", &T::Tri, SiRempli},
};
constexpr cles::Cle<T> ClesFiltresColonnes[] = {
    {"FiltreUtilisateur", &T::FiltreUtilisateur, SiRempli},
    // Deleted when empty, so that an operator set back to "==" does not read back from a stale key.
    {"OperateursRechercheRapide", &T::Operateurs, SiRempli},
};
// Type 2: the source, then the destination in the current record or in a record of another table.
constexpr cles::Cle<A> ClesSourceFichier[] = {
    {"TableChampFichier", &A::TableChampFichier},
    {"ChampSourceContenuFichier", &A::ChampSource},
    {"ChampSourceContenuFichierVignette", &A::ChampSourceVignette},
};
// Used for writing only: both keys also stand in ClesDestinationAutreTable with the same fields,
// so reading that table covers the two destinations.
constexpr cles::Cle<A> ClesDestinationFicheCourante[] = {
    {"ChampDestinationContenuFichier", &A::ChampDestination},
    {"ChampDestinationContenuFichierVignette", &A::ChampDestinationVignette},
};
constexpr cles::Cle<A> ClesDestinationAutreTable[] = {
    {"TableDestinationCaptureFichier", &A::TableDestination},
    {"ChampDestinationContenuFichier", &A::ChampDestination},
    {"ChampDestinationContenuFichierVignette", &A::ChampDestinationVignette},
    {"ChampLienPid", &A::ChampLienPid},
    {"ValeurLienPid", &A::ValeurLienPid},
    {"IdListeStandardAActualiser", &A::IdListeStandard},
};
// Type 1: the folder and the deletion switch; then the keys written only under their switch; then
// the display.
constexpr cles::Cle<A> ClesRepertoire[] = {
    {"RepertoireBaseFichiers", &A::RepertoireBase},
    {"CheminFichiers", &A::CheminFichiers},
    {"ExtensionFichiers", &A::Extensions, SiRempli},
    {"AutorisationEffacement", &A::AutorisationEffacement, SiRempli},
};
constexpr cles::Cle<A> ClesAffichageFichiers[] = {
    {"AfficherDateFichiers", &A::AfficherDate, SiRempli},
    {"AfficherTailleFichiers", &A::AfficherTaille, SiRempli},
    {"NoeudsSousRepertoiresOuverts", &A::NoeudsOuverts, SiRempli},
    {"ZoneCapture", &A::ZoneCapture},
};
// Every table of the help table's own keys, read in one pass.
constexpr std::span<const cles::Cle<A>> TablesAide[] = {
    ClesPosition,      ClesPresentation,          ClesTables,     ClesFiltreFixe,
    ClesSourceFichier, ClesDestinationAutreTable, ClesRepertoire, ClesAffichageFichiers,
};
// Advanced settings: the sub-table, the context (one of two keys), then the filter.
using V = TStructAideAvancee;
constexpr cles::Cle<V> ClesSousTable[] = {
    {"SousTableBDD", &V::SousTableBDD},
    {"SousJointureBDD", &V::SousJointureBDD},
    {"SousTriBDD", &V::SousTriBDD},
    {"SousSensTriBDD", &V::SousSensTriBDD},
};
constexpr cles::Cle<V> ClesFiltreAvance[] = {
    {"ChampFiltre", &V::ChampFiltre},
    {"ValeurFiltre", &V::ValeurFiltre},
    {"NomEnchainementDiffere", &V::NomEnchainementDiffere, SiRempli},
    {"NbNiveauxIllimites", &V::NbNiveauxIllimites, SiRempli},
};

// An empty base folder is the system one. An older form stored the base-folder marker, "+" and the
// formula in CheminFichiers.
void CompleteRepertoire(TParamAide& a)
{
    // Filled before the test below, which compares the base with the system marker: a block in the
    // older form with no base folder has to pass it.
    if (a.RepertoireBase.empty())
        a.RepertoireBase = RepSysteme;
    if (a.CheminFichiers.empty() || a.CheminFichiers.find(RepSysteme) == std::string::npos || a.RepertoireBase != RepSysteme)
        return;
    // "<REP_DOSSIER_WORK_SYSTEM>+Chemin" becomes "+Chemin", then "Chemin". Without a leading "+",
    // only the marker goes.
    std::string c(Rogne(RemplaceTout(a.CheminFichiers, RepSysteme, "")));
    if (!c.empty() && c[0] == '+')
        c = std::string(Rogne(std::string_view(c).substr(1)));
    a.CheminFichiers = c;
}

// SousTableBDD decides whether there are advanced settings: when it is empty, Avancee stays null
// and the other keys are ignored even if the block still holds them. The reset comes first so that
// a TParamAide used again does not keep the settings of the previous block.
void LitAvancee(const TtplBlocQRB& bloc, TParamAide& a)
{
    a.Avancee.reset();
    auto v = std::make_unique<TStructAideAvancee>();
    cles::LitBloc<V>(bloc, *v, ClesSousTable);
    if (v->SousTableBDD.empty())
        return;
    cles::LitBloc<V>(bloc, *v, ClesFiltreAvance);
    v->SousContexte = bloc.LitParametre("SousContexte");
    v->FmlSousContexte = bloc.LitParametre("FmlSousContexte");
    LitJeuxCaptures(bloc, *v);
    a.Avancee = std::move(v);
}

// Keys that depend on the type, deleted before the current type writes its own. CheminFichiers
// matters most: left in a block of type 0 or 2, it would make LitAide read the block as type 1.
// The size must follow the list, since a number too large would add empty keys at the end.
constexpr std::array<std::string_view, 30> ClesEffacees = {
    "TableBDD", "JointureBDD", "ColonnesTri", "ColonnesAffichees", "ColonnesCachees", "Captures",
    "FiltreUtilisateur", "FiltreFixeBDD", "ExtensionFichiers", "AutoriseSupprimerFichiersSi",
    "FiltreFichiersUtilisateurs", "FiltreRepertoiresUtilisateurs", "AfficherDateFichiers", "AfficherTailleFichiers",
    "NoeudsSousRepertoiresOuverts", "AffichagePanneauFiltrage", "CheminFichiers", "AutorisationEffacement",
    "ZoneCapture", "ChampSourceContenuFichier", "ChampSourceContenuFichierVignette", "ChampDestinationContenuFichier",
    "ChampDestinationContenuFichierVignette", "TypeMiseAJourFichierEncapsule", "ChampDestinationCaptureFichier",
    "ChampLienPid", "ValeurLienPid", "IdListeStandardAActualiser", "MajZoneImage", "MajZoneImageVignette"};

void EcritEntete(TtplBlocQRB& b, const TParamAide& a)
{
    cles::EcritBloc<A>(b, a, ClesPosition);
    // The height itself is not stored when it is dynamic; LitAide then gives "0" with
    // HauteurDynamique set.
    b.EcritParametre("HauteurFenetre", a.HauteurDynamique ? std::string("Auto") : a.Hauteur);
    cles::EcritBloc<A>(b, a, ClesPresentation);
    // Types 0, 1 and 2 are stored as "1", "2" and "3".
    b.EcritParametre("TypeAide", std::to_string(a.Type + 1));
    // Has to come before EcritTypeTable and EcritTypeRepertoire, which write some of these same
    // keys again; run after them, it would wipe out their work.
    for (std::string_view cle : ClesEffacees)
        b.SupprimeParametre(cle);
}

void EcritTypeTable(TtplBlocQRB& b, const TParamAide& a)
{
    // The texts are rebuilt from the column list at each write, so a change to a column needs no
    // other update.
    const TTextesColonnesAide t = ConstruitTextesColonnes(a.Colonnes);
    cles::EcritBloc<A>(b, a, ClesTables);
    cles::EcritBloc<T>(b, t, ClesColonnes);
    cles::EcritBloc<A>(b, a, ClesFiltreFixe);
    cles::EcritBloc<T>(b, t, ClesFiltresColonnes);
    // Type 0 ends here; type 2 adds the file source and its destination.
    if (a.Type != 2)
        return;
    cles::EcritBloc<A>(b, a, ClesSourceFichier);
    // LitAide takes only "1" as the current record; any other value, or none, means another table.
    b.EcritParametre("TypeMiseAJourFichierEncapsule", a.MajFicheCourante ? "1" : "2");
    if (a.MajFicheCourante)
        cles::EcritBloc<A>(b, a, ClesDestinationFicheCourante);
    else
        cles::EcritBloc<A>(b, a, ClesDestinationAutreTable);
}

void EcritTypeRepertoire(TtplBlocQRB& b, const TParamAide& a)
{
    cles::EcritBloc<A>(b, a, ClesRepertoire);
    // The condition and the two filters below are written only under their switch. EcritEntete has
    // already deleted their keys, so a switch turned off leaves no old text behind.
    if (a.AutorisationEffacement)
        EcritSiNonVide(b, "AutoriseSupprimerFichiersSi", a.ConditionSuppression);
    if (a.FiltreFichiersActif)
        EcritSiNonVide(b, "FiltreFichiersUtilisateurs", a.FiltreFichiers);
    if (a.FiltreRepertoiresActif)
        EcritSiNonVide(b, "FiltreRepertoiresUtilisateurs", a.FiltreRepertoires);
    cles::EcritBloc<A>(b, a, ClesAffichageFichiers);
    // This key is not in ClesEffacees, and type 1 does not go through ClesFiltresColonnes, so it
    // is removed here.
    b.SupprimeParametre("OperateursRechercheRapide");
}

// Null means no advanced settings. The sort keys left in the block then have no effect on reading,
// because LitAvancee stops as soon as SousTableBDD is empty.
void EcritAvancee(TtplBlocQRB& b, const TStructAideAvancee* v)
{
    // SousTriBDD and SousSensTriBDD stay as they stand.
    if (!v) {
        for (std::string_view cle : {"SousTableBDD", "SousJointureBDD", "FmlSousContexte", "SousContexte", "ChampFiltre",
                                     "ValeurFiltre", "NomEnchainementDiffere", "NbNiveauxIllimites", "PlierDeplier"})
            b.SupprimeParametre(cle);
        b.SupprimeBlocs(BlocJeu);
        return;
    }
    cles::EcritBloc<V>(b, *v, ClesSousTable);
    // The context is held by one key or the other, never both: a fixed SousContexte wins over the
    // formula, and the unused key is deleted so that an earlier choice does not come back on
    // reading.
    if (!v->SousContexte.empty()) {
        b.EcritParametre("SousContexte", v->SousContexte);
        b.SupprimeParametre("FmlSousContexte");
    } else {
        b.EcritParametre("FmlSousContexte", v->FmlSousContexte);
        b.SupprimeParametre("SousContexte");
    }
    cles::EcritBloc<V>(b, *v, ClesFiltreAvance);
    EcritJeuxCaptures(b, *v);
}

} // namespace

// The vector holds unique_ptr, so the copy needs new objects: changing a copied set leaves the
// source untouched. The pointers must not be null.
TPtesJeuCaptures::TPtesJeuCaptures(const TPtesJeuCaptures& s) : NomContexte(s.NomContexte)
{
    for (const auto& c : s.Correspondances)
        Correspondances.push_back(std::make_unique<TCorrespondancesContexte>(*c));
}

// Each member is copied by hand, so a field added to the type must be added here too, or copies
// will silently lose it.
TStructAideAvancee::TStructAideAvancee(const TStructAideAvancee& s)
    : SousTableBDD(s.SousTableBDD), SousJointureBDD(s.SousJointureBDD), SousTriBDD(s.SousTriBDD),
      SousSensTriBDD(s.SousSensTriBDD), SousContexte(s.SousContexte), FmlSousContexte(s.FmlSousContexte),
      ChampFiltre(s.ChampFiltre), ValeurFiltre(s.ValeurFiltre), NomEnchainementDiffere(s.NomEnchainementDiffere),
      NbNiveauxIllimites(s.NbNiveauxIllimites)
{
    for (const auto& j : s.JeuxCaptures)
        JeuxCaptures.push_back(std::make_unique<TPtesJeuCaptures>(*j));
}

// A visible column NOM with capture zones z1 and z2 and Tri at 1 gives Affichees "NOM", Captures
// "z1=NOM;z2=NOM" and Tri "NOM(A)". Texts follow the order of the list, except that hidden columns
// go to a text of their own.
TTextesColonnesAide ConstruitTextesColonnes(const TListeColonnesAide& colonnes)
{
    TTextesColonnesAide t;
    for (const auto& c : colonnes) {
        const std::string& n = c->NomColonne;
        Ajoute(c->Cachee ? t.Cachees : t.Affichees, n);
        for (const std::string* z : {&c->ZoneCapture1, &c->ZoneCapture2})
            if (!z->empty())
                Ajoute(t.Captures, *z + "=" + n);
        // Any Tri other than 1 (ascending) or 2 (descending) leaves the column out of the sort.
        if (c->Tri == 1 || c->Tri == 2)
            Ajoute(t.Tri, n + (c->Tri == 1 ? "(A)" : "(D)"));
        // The switch decides, not the value: an active filter with no value is written "NOM=" and
        // reads back as active. A ";" inside the value is escaped, as it would otherwise end the
        // item.
        if (c->FiltreUtilisateur)
            Ajoute(t.FiltreUtilisateur, n + "=" + RemplaceTout(c->ValeurFiltreUtilisateur, ";", "\\;"));
        // "==" is the default operator and is not written.
        if (!c->OperateurRechercheRapide.empty() && c->OperateurRechercheRapide != "==")
            Ajoute(t.Operateurs, n + "=" + c->OperateurRechercheRapide);
    }
    return t;
}

// Columns are created first, from the two name texts, because every later text only completes a
// column found by name. Visible columns come before hidden ones: A, hidden B, C written and read
// again gives A, C, B.
TListeColonnesAide LitColonnes(const TTextesColonnesAide& t)
{
    TListeColonnesAide colonnes;
    for (bool cachee : {false, true})
        for (const std::string& nom : Decoupe(cachee ? t.Cachees : t.Affichees, ";")) {
            auto c = std::make_unique<TPtesColonneAide>();
            c->NomColonne = nom;
            c->Cachee = cachee;
            colonnes.push_back(std::move(c));
        }
    for (const std::string& item : Decoupe(t.Captures, ";")) {
        const std::vector<std::string> p = Decoupe(item, "=");
        TPtesColonneAide* c = ColonneNommee(colonnes, p.size() > 1 ? p[1] : std::string());
        // The first capture of a column fills ZoneCapture1 and the next one ZoneCapture2, in the
        // order ConstruitTextesColonnes wrote them.
        if (c)
            (c->ZoneCapture1.empty() ? c->ZoneCapture1 : c->ZoneCapture2) = p.empty() ? std::string() : p[0];
    }
    for (const std::string& item : Decoupe(t.Operateurs, ";"))
        if (const auto [nom, code] = CoupeAuPremier(item, '='); TPtesColonneAide* c = ColonneNommee(colonnes, nom))
            c->OperateurRechercheRapide = code;
    for (const std::string& item : Decoupe(t.Tri, ";")) {
        const auto [nom, reste] = CoupeAuPremier(item, '(');
        // For "NOM(A)" the rest is "A)"; without its last character it is "A", which gives 1. Any
        // other item counts as descending, even one with no parenthesis.
        if (TPtesColonneAide* c = ColonneNommee(colonnes, nom))
            c->Tri = !reste.empty() && reste.substr(0, reste.size() - 1) == "A" ? 1 : 2;
    }
    // "NOM=a\;b" must stay one item, so the escaped ";" is hidden before the split and put back in
    // the value afterwards, giving "a;b".
    for (const std::string& item : Decoupe(RemplaceTout(t.FiltreUtilisateur, "\\;", JetonPointVirgule), ";"))
        if (const auto [nom, valeur] = CoupeAuPremier(item, '='); TPtesColonneAide* c = ColonneNommee(colonnes, nom)) {
            c->FiltreUtilisateur = true;
            c->ValeurFiltreUtilisateur = RemplaceTout(valeur, JetonPointVirgule, ";");
        }
    return colonnes;
}

TtplBlocQRB* ChercheBlocAide(const TtplBlocQRB& proprietaire, std::string_view nom)
{
    return blocs_nommes::Cherche(proprietaire, BlocAide, nom);
}

std::vector<std::string> NomsBlocsAide(const TtplBlocQRB& proprietaire)
{
    return blocs_nommes::Noms(proprietaire, BlocAide);
}

TtplBlocQRB& CreeBlocAide(TtplBlocQRB& proprietaire)
{
    return blocs_nommes::Cree(proprietaire, BlocAide, "tpl_aide,tpl_lien,tpl_config");
}

void LitAide(const TtplBlocQRB& bloc, TParamAide& a)
{
    for (std::span<const cles::Cle<A>> table : TablesAide)
        cles::LitBloc<A>(bloc, a, table);
    const std::string type = bloc.LitParametre("TypeAide");
    // The reverse of EcritEntete; an absent or unknown value gives type 0.
    a.Type = type == "2" ? 1 : type == "3" ? 2 : 0;
    // NomTableSQL serves only when TableBDD gives nothing.
    if (a.Tables.empty())
        a.Tables = bloc.LitParametre("NomTableSQL");
    TTextesColonnesAide textes;
    cles::LitBloc<T>(bloc, textes, ClesColonnes);
    cles::LitBloc<T>(bloc, textes, ClesFiltresColonnes);
    a.Colonnes = LitColonnes(textes);
    a.MajFicheCourante = bloc.LitParametre("TypeMiseAJourFichierEncapsule") == "1";
    // Must follow the reading of the tables and come before the type test below, which looks at
    // the path once it has been cleaned.
    CompleteRepertoire(a);
    // A file path outweighs the stored type: TypeAide "3" with a path gives type 1. With no
    // TypeAide at all, the type stays 0.
    if (!a.CheminFichiers.empty() && !type.empty())
        a.Type = 1;
    if (a.NbEnregPage.empty())
        a.NbEnregPage = "100";
    for (std::string* p : {&a.PositionX, &a.PositionY})
        if (p->empty())
            *p = "0";
    a.Hauteur = bloc.LitParametre("HauteurFenetre");
    a.HauteurDynamique = a.Hauteur == "Auto";
    if (a.HauteurDynamique)
        a.Hauteur = "0";
    a.ConditionSuppression = bloc.LitParametre("AutoriseSupprimerFichiersSi");
    a.FiltreFichiers = bloc.LitParametre("FiltreFichiersUtilisateurs");
    // The switch is not stored. It is deduced from the text, so a filter that is active but empty
    // reads back as inactive.
    a.FiltreFichiersActif = !a.FiltreFichiers.empty();
    a.FiltreRepertoires = bloc.LitParametre("FiltreRepertoiresUtilisateurs");
    a.FiltreRepertoiresActif = !a.FiltreRepertoires.empty();
    LitAvancee(bloc, a);
}

void EcritAide(TtplBlocQRB& bloc, const TParamAide& a)
{
    EcritEntete(bloc, a);
    // Types 0 and 2 share the table branch; EcritTypeTable tells them apart.
    if (a.Type == 1)
        EcritTypeRepertoire(bloc, a);
    else
        EcritTypeTable(bloc, a);
    EcritAvancee(bloc, a.Avancee.get());
}

void LitJeuxCaptures(const TtplBlocQRB& bloc, TStructAideAvancee& v)
{
    // Emptied first, so that reading twice does not double the sets.
    v.JeuxCaptures.clear();
    for (const auto& e : bloc.Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != BlocJeu)
            continue;
        auto jeu = std::make_unique<TPtesJeuCaptures>();
        jeu->NomContexte = b->LitParametre("NomContexte");
        // Keys are numbered from 1 with no gap: the first missing or empty one ends the set, and
        // any after it is ignored.
        for (int i = 1;; ++i) {
            const std::string valeur = b->LitParametre("CorrespondanceAvancee" + std::to_string(i));
            if (valeur.empty())
                break;
            const TExplodeToArray p(valeur, ";");
            jeu->Correspondances.push_back(
                std::make_unique<TCorrespondancesContexte>(TCorrespondancesContexte{p.DonneElement(0), p.DonneElement(1)}));
        }
        v.JeuxCaptures.push_back(std::move(jeu));
    }
}

void EcritJeuxCaptures(TtplBlocQRB& bloc, const TStructAideAvancee& v)
{
    // These are keys held by the block itself; the sets are read only from child blocks. Old child
    // blocks go too, as the sets are written afresh below.
    for (int i = 1; i <= 10; ++i)
        bloc.SupprimeParametre("CorrespondanceAvancee" + std::to_string(i));
    bloc.SupprimeBlocs(BlocJeu);
    for (const auto& jeu : v.JeuxCaptures) {
        // The new block receives the document and the parent it will live under, and the parent's
        // Enfants then takes ownership.
        auto b = std::make_unique<TtplBlocQRB>(BlocJeu, bloc.Document, &bloc);
        b->EcritParametre("NomContexte", jeu->NomContexte);
        int n = 0;
        for (const auto& c : jeu->Correspondances)
            b->EcritParametre("CorrespondanceAvancee" + std::to_string(++n), c->Zone + ";" + c->Colonne);
        bloc.Enfants.push_back(std::move(b));
    }
}

// No value means that the block does not allow the change of the standard list; an empty list
// means that it is allowed but no zone fits.
std::optional<std::vector<std::string>> ZonesListeStandard(const TtplBlocQRB& proprietaire, const TGestionnaireBDD* bdd)
{
    const TStructureQRB* doc = proprietaire.Document;
    if (!doc || doc->LitConfig(&proprietaire, "AutoriserModificationListeStandard") != "1")
        return std::nullopt;
    const std::string table = doc->LitConfig(&proprietaire, "TableBaseSaisieSimplifieListeStandard");
    std::vector<std::string> ids;
    std::vector<TFormulaireQRB*> formulaires;
    proprietaire.RecenseFormulaires(formulaires);
    // Zones come from the second form found, so a block with a single form gives an empty list, as
    // does a missing database.
    if (formulaires.size() < 2 || !formulaires[1] || !formulaires[1]->Surface || !bdd)
        return ids;
    for (const TTableauZoneType* z : formulaires[1]->Surface->DonneListeZones()) {
        if (!z || z->Id.empty() || z->CodeType != ZONE_CHAMP)
            continue;
        const TChampBDD* champ = bdd->ChercheChamp(z->Id);
        // Keeps only fields of the configured table, once each, in the order of the form.
        if (champ && champ->Table && champ->Table->Nom == table &&
            std::find(ids.begin(), ids.end(), z->Id) == ids.end())
            ids.push_back(z->Id);
    }
    return ids;
}

void ZonesValeurs(const TtplBlocQRB& proprietaire, TListeTabStrings& zones)
{
    proprietaire.RecenseZones(zones, false, false, false, false);
    zones.TrieCroissant();
}

void ZonesEcrans(const TtplBlocQRB& proprietaire, TListeTabStrings& zones)
{
    // Takes the zones of the whole document, where ZonesValeurs takes those of the block alone.
    if (proprietaire.Document)
        proprietaire.Document->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
}

std::vector<std::string> ContextesAjoutes(const TtplBlocQRB& proprietaire)
{
    std::vector<std::string> noms;
    for (const auto& e : proprietaire.Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != "tpl_contexte")
            continue;
        const TtplBlocQRB* config = b->ChercheBloc("tpl_config", true);
        const std::string type = config ? config->LitParametre("TypeContexte") : std::string();
        // A context with no type, or no tpl_config, counts like type "1". Without a tpl_config its
        // name is added as an empty text, so callers may meet one.
        if (type.empty() || type == "1")
            noms.push_back(config ? config->LitParametre("NomCle") : std::string());
    }
    return noms;
}

// No value is returned for an empty context name; a name that matches no block gives an empty
// list. Without a database no zone can be matched to a field, and the list is empty too.
std::optional<std::vector<std::string>> ZonesContexte(const TtplBlocQRB& proprietaire, std::string_view contexte,
                                                      const TGestionnaireBDD* bdd)
{
    if (contexte.empty())
        return std::nullopt;
    std::vector<std::string> champs;
    for (const auto& e : proprietaire.Enfants) {
        const TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != "tpl_contexte" || b->DonneNomCle() != contexte)
            continue;
        TListeTabStrings zones;
        b->RecenseZones(zones, true, false, false, false);
        for (int i = 0; i < zones.DonneNombre() && bdd; ++i)
            if (const TChampBDD* c = bdd->ChercheChamp(*zones.DonneCellule(i, 0))) {
                const std::string nom = c->DonneNomMajuscules();
                // Fields whose name starts with "ID_" after the table's dot are left out.
                if (nom.find(".ID_") == std::string::npos)
                    champs.push_back(nom);
            }
        // Only the first context of that name counts.
        break;
    }
    return champs;
}
