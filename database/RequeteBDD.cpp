/*
 * Converts a default query between the text keys of a tpl_requete block and the structures a
 * dialog edits. LitRequete builds a TParamRequete from the block, one filter or sort object per
 * numbered key, and EcritRequete writes the same keys back through each object's DonneLigne.
 * AppliqueRequete clears or replaces the block in the document before calling EcritRequete, which
 * expects an empty block. The remaining functions serve the editing itself: operators, criteria,
 * offered columns and fixed sorts.
 */
#include "database/RequeteBDD.h"

#include "base/Chaines.h"
#include "base/Explode.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "base/Rognage.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Nombres.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"

#include <algorithm>

using namespace plat::litteraux;

namespace {

constexpr std::string_view Ouvrant = "#[";
constexpr std::string_view Fermant = "]#";

std::string Partie(const TExplodeToArray& e, int i)
{
    return e.DonneElement(i);
}

bool Drapeau(const TExplodeToArray& e, int i)
{
    return e.DonneElement(i) == "1";
}

const char* Chiffre(bool b)
{
    return b ? "1" : "0";
}

std::string Cle(std::string_view racine, int n)
{
    return std::string(racine) + std::to_string(n);
}

} // namespace

TStructTmpFiltre::TStructTmpFiltre(std::string_view ligne)
{
    std::string reste(ligne);
    std::string formule;
    TListeStrings spans;
    // A formula may itself contain "," or ";", so it is taken out before the line is split. With
    // "NOM,0;=,0,1;#[A;B]#,0;&&,0;;" the formula is "A;B" and the rest is "NOM,0;=,0,1;,0;&&,0;;",
    // whose groups keep their places.
    ExtraitEntreDelimiteurs(ligne, Ouvrant, Fermant, spans);
    if (spans.DonneNombre() > 0) {
        formule = spans.DonneChaine(0) ? *spans.DonneChaine(0) : std::string();
        reste = RemplaceEntreDelimiteurs(ligne, Ouvrant, Fermant, "");
    }
    const TExplodeToArray groupes(reste, ";");
    const TExplodeToArray g1(groupes.DonneElement(0), ",");
    Colonne = Partie(g1, 0);
    ColonneFixe = Drapeau(g1, 1);
    const TExplodeToArray g2(groupes.DonneElement(1), ",");
    Operateur = Partie(g2, 0);
    OperateurFixe = Drapeau(g2, 1);
    IndicateurOperateur = Drapeau(g2, 2);
    const TExplodeToArray g3(groupes.DonneElement(2), ",");
    // The delimiters go back around the formula, so Critere has the same form as in the stored
    // line and DonneLigne can write it unchanged.
    Critere = formule.empty() ? Partie(g3, 0) : std::string(Ouvrant) + formule + std::string(Fermant);
    CritereFixe = Drapeau(g3, 1);
    const TExplodeToArray g4(groupes.DonneElement(3), ",");
    OperateurLogique = Partie(g4, 0);
    OperateurLogiqueFixe = Drapeau(g4, 1);
    ParentheseOuvrante = groupes.DonneElement(4) == "(";
    ParentheseFermante = groupes.DonneElement(5) == ")";
}

// Every separator is written even when its value is empty, because the constructor finds values by
// position. A new line gives ",0;Aucun,0,1;,0;&&,0;;".
std::string TStructTmpFiltre::DonneLigne() const
{
    std::string s = Colonne;
    s += ',';
    s += Chiffre(ColonneFixe);
    s += ';';
    s += Operateur;
    s += ',';
    s += Chiffre(OperateurFixe);
    s += ',';
    s += Chiffre(IndicateurOperateur);
    s += ';';
    s += Critere;
    s += ',';
    s += Chiffre(CritereFixe);
    s += ';';
    s += OperateurLogique;
    s += ',';
    s += Chiffre(OperateurLogiqueFixe);
    s += ';';
    s += ParentheseOuvrante ? "(" : "";
    s += ';';
    s += ParentheseFermante ? ")" : "";
    return s;
}

TStructTmpTri::TStructTmpTri(std::string_view ligne)
{
    const size_t p = ligne.find('(');
    // A text without "(" leaves the default values: no column, ascending.
    if (p == std::string_view::npos)
        return;
    Colonne = std::string(Rogne(ligne.substr(0, p)));
    // An upper-case "A" anywhere after the parenthesis means ascending, so "NOM( A )" is accepted;
    // without one the sort is descending.
    Sens = ligne.find('A', p + 1) != std::string_view::npos ? 1 : 2;
}

std::string TStructTmpTri::DonneLigne() const
{
    return Colonne + "(" + (Sens == 1 ? "A" : "D") + ")";
}

namespace requete_bdd {

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid. IndiceOperateur returns positions in this order, so inserting an entry shifts the
// indexes after it.
const std::array<TOperateur, 15>& OperateursRelationnels()
{
    static const std::array<TOperateur, 15> operateurs = {{
        {"Aucun opérateur"_ansi, "Aucun"},
        {"Commence par", "=="},
        {"Contient", "$"},
        {"Différent"_ansi, "<>"},
        {"Egal", "="},
        {"Inférieur"_ansi, "<"},
        {"Inférieur ou égal"_ansi, "<="},
        {"Ne commence pas par", "!=="},
        {"Ne contient pas", "!$"},
        {"Non_vide", "Non_vide"},
        {"Supérieur"_ansi, ">"},
        {"Supérieur ou égal"_ansi, ">="},
        {"Vide", "Vide"},
        {"Coché"_ansi, "Coche"},
        {"Décoché"_ansi, "Decoche"},
    }};
    return operateurs;
}

int IndiceOperateur(std::string_view code)
{
    const auto& ops = OperateursRelationnels();
    for (size_t i = 0; i < ops.size(); ++i)
        if (ops[i].code == code)
            return static_cast<int>(i);
    return -1;
}

std::string CritereVersFormule(std::string_view critere)
{
    if (critere.empty())
        return {};
    // Four characters are the least that hold both delimiters, which keeps size() - 4 from
    // wrapping around. "#[A+B]#" has 7 characters and gives the 3 from position 2, "A+B"; "Paris"
    // falls through and becomes "'Paris'".
    if (critere.size() >= 4 && critere.substr(0, 2) == Ouvrant && critere.substr(critere.size() - 2) == Fermant)
        return std::string(critere.substr(2, critere.size() - 4));
    return "'" + std::string(critere) + "'";
}

std::string FormuleVersCritere(std::string_view formule)
{
    if (formule.empty())
        return {};
    return std::string(Ouvrant) + std::string(formule) + std::string(Fermant);
}

std::vector<std::string> ColonnesOffertes(const TGestionnaireBDD* bdd, std::string_view tables,
                                          const TtplBlocQRB* bloc, const TListeStrings* noms)
{
    std::vector<std::string> colonnes;
    // A given list of names replaces the other two sources, even when it is empty. Otherwise the
    // database and the block each contribute if present.
    if (noms) {
        for (int i = 0; i < noms->DonneNombre(); ++i)
            if (const std::string* n = noms->DonneChaine(i))
                colonnes.push_back(plat::MajusculesAnsi(*n));
    } else {
        if (bdd) {
            TListeStrings champs;
            bdd->ListeChamps(champs, tables);
            for (int i = 0; i < champs.DonneNombre(); ++i)
                if (const std::string* c = champs.DonneChaine(i))
                    colonnes.push_back(*c);
        }
        if (bloc) {
            TListeTabStrings zones;
            TtplBlocQRB::RecenseRequetesVirtuelles(bloc, zones, false);
            for (int i = 0; i < zones.DonneNombre(); ++i)
                if (const std::string* z = zones.DonneCellule(i, 0))
                    colonnes.push_back(*z);
        }
    }
    // The sort applies to whichever source was used and merges fields with zones. Duplicates are
    // kept.
    std::sort(colonnes.begin(), colonnes.end(),
              [](const std::string& a, const std::string& b) { return plat::CompareOctets(a, b) < 0; });
    return colonnes;
}

std::vector<std::unique_ptr<TStructTmpTri>> LitTriFixe(std::string_view valeur)
{
    std::vector<std::unique_ptr<TStructTmpTri>> lignes;
    const TExplodeToArray items(valeur, ";");
    for (int i = 0; i < items.DonneNombre(); ++i) {
        const std::string item = items.DonneElement(i);
        auto t = std::make_unique<TStructTmpTri>();
        const size_t p = item.find('(');
        // Without "(" p is npos, and substr then takes the whole item.
        t->Colonne = item.substr(0, p);
        if (p != std::string::npos) {
            const std::string sens = item.substr(p + 1);
            // The last character is dropped as the closing parenthesis: "ID(A)" leaves "A)", then
            // "A". The comparison is exact, unlike in TStructTmpTri, so "ID( A)" reads as
            // descending. The empty test covers an item ending in "(", where size() - 1 would wrap
            // around.
            t->Sens = sens.substr(0, sens.empty() ? 0 : sens.size() - 1) == "A" ? 1 : 2;
        }
        lignes.push_back(std::move(t));
    }
    return lignes;
}

std::string EcritTriFixe(const std::vector<std::unique_ptr<TStructTmpTri>>& lignes)
{
    std::string valeur;
    // Each pointer is dereferenced without a test, so the list must hold no null.
    for (const auto& t : lignes) {
        if (!valeur.empty() || &t != &lignes.front())
            valeur += ';';
        valeur += t->DonneLigne();
    }
    return valeur;
}

TtplBlocQRB* ChercheBlocRequete(const TtplBlocQRB* parent)
{
    return parent ? parent->ChercheBloc("tpl_requete", true) : nullptr;
}

bool ContientRequete(const TtplBlocQRB* bloc)
{
    return bloc && !bloc->Enfants.empty();
}

void LitRequete(const TtplBlocQRB& bloc, bool memorisation, TParamRequete& p)
{
    p.Titre = bloc.LitParametre("TitreSelection");
    // The four permissions are refused only by an explicit "0", so an empty value grants them. The
    // hidden window works the other way and needs an explicit "1".
    p.AjoutFiltre = bloc.LitParametre("AjoutLigneFiltreAutorise") != "0";
    p.SupprimeFiltre = bloc.LitParametre("SupprimeLigneFiltreAutorise") != "0";
    p.AjoutTri = bloc.LitParametre("AjoutLigneTriAutorise") != "0";
    p.SupprimeTri = bloc.LitParametre("SupprimeLigneTriAutorise") != "0";
    p.FenetreCachee = bloc.LitParametre("FenetreRequeteCachee") == "1";
    // Without memorisation the value already in p is left as it was.
    if (memorisation)
        p.Memorisation = bloc.LitParametre("RechargeToujoursSelectionParametree") == "1" ? 1 : 0;
    p.Colonnes.clear();
    // The temporary is built only to fill p.Colonnes through its last argument, hence the clear
    // just before.
    TExplodeToArray(bloc.LitParametre("ColonnesRequetables"), ";", &p.Colonnes);
    // A damaged number opens on "Tous" rather than stopping the opening.
    const std::string type = bloc.LitParametre("TypeColonnesRequetables");
    p.TypeColonnes = type.empty() ? 1 : static_cast<int>(plat::LitEntierDefaut(type, 1));
    p.Filtres.clear();
    for (int n = 1;; ++n) {
        const std::string ligne = bloc.LitParametre(Cle("FiltreLigne", n));
        if (ligne.empty())
            break;
        p.Filtres.push_back(std::make_unique<TStructTmpFiltre>(ligne));
    }
    p.Tris.clear();
    for (int n = 1;; ++n) {
        const std::string ligne = bloc.LitParametre(Cle("TriLigne", n));
        if (ligne.empty())
            break;
        p.Tris.push_back(std::make_unique<TStructTmpTri>(ligne));
    }
}

void EcritRequete(TtplBlocQRB& bloc, const TParamRequete& p, bool memorisation, bool sansTri)
{
    bloc.EcritParametre("AjoutLigneFiltreAutorise", Chiffre(p.AjoutFiltre));
    bloc.EcritParametre("SupprimeLigneFiltreAutorise", Chiffre(p.SupprimeFiltre));
    if (memorisation)
        bloc.EcritParametre("RechargeToujoursSelectionParametree", Chiffre(p.Memorisation == 1));
    // Without sorting, both permissions are written as "0" whatever p holds, and the TriLigne keys
    // are left out at the end.
    bloc.EcritParametre("AjoutLigneTriAutorise", Chiffre(p.AjoutTri && !sansTri));
    bloc.EcritParametre("SupprimeLigneTriAutorise", Chiffre(p.SupprimeTri && !sansTri));
    bloc.EcritParametre("FenetreRequeteCachee", Chiffre(p.FenetreCachee));
    bloc.EcritParametre("TypeColonnesRequetables", std::to_string(p.TypeColonnes));
    // An empty column list or title writes no key at all. This is one reason the block must be
    // emptied beforehand: an old value would otherwise remain.
    if (!p.Colonnes.empty()) {
        std::string colonnes;
        for (size_t i = 0; i < p.Colonnes.size(); ++i) {
            if (i)
                colonnes += ';';
            colonnes += p.Colonnes[i];
        }
        bloc.EcritParametre("ColonnesRequetables", colonnes);
    }
    if (!p.Titre.empty())
        bloc.EcritParametre("TitreSelection", p.Titre);
    int n = 0;
    // The increment comes before use, so the first key is FiltreLigne1, as LitRequete expects.
    // DonneLigne always yields at least its separators, so a blank filter does not cut the reading
    // short.
    for (const auto& f : p.Filtres)
        bloc.EcritParametre(Cle("FiltreLigne", ++n), f->DonneLigne());
    if (sansTri)
        return;
    n = 0;
    for (const auto& t : p.Tris)
        bloc.EcritParametre(Cle("TriLigne", ++n), t->DonneLigne());
}

void AppliqueRequete(TStructureQRB* document, TtplBlocQRB* parent, TtplBlocQRB*& bloc, bool blocAppelant,
                     const TParamRequete* p, bool memorisation, bool sansTri)
{
    if (bloc)
        bloc->Enfants.clear();
    if (parent && bloc) {
        // The parent link is read before SupprimeEnfant, so that the block is not accessed after
        // its removal.
        const bool enfant = bloc->Parent == parent;
        parent->SupprimeEnfant(bloc);
        // The pointer survives only for a caller's block that was not a child of this parent. In
        // the other cases it is cleared, so the caller does not keep a removed block.
        if (enfant || !blocAppelant)
            bloc = nullptr;
    }
    // Without a query the work ends here: the old content is gone and nothing replaces it.
    if (!p)
        return;
    if (parent) {
        // With a parent the query always goes into a fresh block, which replaces whatever bloc
        // pointed to. It is not deleted here: it is handed to the parent and returned through
        // bloc.
        auto* nouveau = new TtplBlocQRB("tpl_requete", document, parent);
        parent->InsereBlocApres(nouveau, "tpl_config");
        bloc = nouveau;
    }
    // Without a parent this is the caller's own block, emptied above. If there is neither parent
    // nor block, nothing is written.
    if (bloc)
        EcritRequete(*bloc, *p, memorisation, sansTri);
}

} // namespace requete_bdd
