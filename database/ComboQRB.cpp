/*
 * Converts combo lists between their tpl_combo block and TParamCombo. Reading and writing share
 * the key tables below: LitCombo runs through all of them whatever the list's type, while
 * EcritCombo picks those the type needs. Writing clears the known combo keys first and then writes
 * only what applies, so no key of a former type survives. Fixed values travel as one text, whose
 * separators RefusValeurFixe keeps out of the entries.
 */
#include "database/ComboQRB.h"

#include <array>
#include <span>

#include "base/Chaines.h"
#include "database/BlocsNommes.h"
#include "platform/TexteAnsi.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view BlocCombo = "tpl_combo";

// Keys removed from an existing block before it is rewritten. A key written by EcritCombo must
// also stand here, otherwise an option switched off would keep its old value. NomTableSQL is only
// read, as a fallback, so a rewrite moves its value to TableBDD.
constexpr std::array<std::string_view, 15> ClesCombo = {
    "TableBDD", "NomTableSQL", "ColonneStockage", "ColonneAffichee", "FiltreFixeBDD",
    "DedoublonnageOk", "ColonnesTri", "NomCle", "TitreAide", "LargeurFenetre",
    "HauteurFenetre", "ValeurVideOk", "ValeursFixes", "TypeValeursFixes", "TypeListeTablesBDD"};

using cles::Ecriture;

// Each table in the order it is written: the name; for a table-based list the columns, then the
// sort, then the filter, then the selection window's keys (only with ParametresRequete); last the
// empty entry. The block's list keys were deleted first: a flag is written when on, nothing is
// deleted when off.
using P = TParamCombo;
constexpr cles::Cle<P> ClesNom[] = {{"NomCle", &P::NomCle}};
constexpr cles::Cle<P> ClesColonnes[] = {
    {"TableBDD", &P::Table},
    {"ColonneAffichee", &P::ColonneAffichee},
    {"ColonneStockage", &P::ColonneStockage},
};
constexpr cles::Cle<P> ClesFiltre[] = {
    {"FiltreFixeBDD", &P::FiltreFixe, Ecriture::SiRempli},
    {"DedoublonnageOk", &P::Dedoublonnage, Ecriture::SiRempliSinonGarde},
};
constexpr cles::Cle<P> ClesFenetre[] = {
    {"TitreAide", &P::Titre, Ecriture::SiRempli},
    {"LargeurFenetre", &P::Largeur, Ecriture::SiRempli},
    {"HauteurFenetre", &P::Hauteur, Ecriture::SiRempli},
};
constexpr cles::Cle<P> ClesValeurVide[] = {{"ValeurVideOk", &P::ValeurVide, Ecriture::SiRempliSinonGarde}};
constexpr std::span<const cles::Cle<P>> TablesCombo[] = {ClesNom, ClesColonnes, ClesFiltre, ClesFenetre,
                                                         ClesValeurVide};

void LitTri(std::string_view valeur, TParamCombo& c)
{
    // "NOM(D)" gives Tri 2 and ColonneTri "NOM". Without a marker both fields keep what the caller
    // passed in, so the record should arrive with its defaults.
    for (auto [marque, tri] : {std::pair<std::string_view, int>{"(A)", 1}, {"(D)", 2}})
        if (valeur.find(marque) != std::string_view::npos) {
            c.Tri = tri;
            c.ColonneTri = RemplaceTout(valeur, marque, "");
            return;
        }
}

void EcritBase(TtplBlocQRB& b, const TParamCombo& c)
{
    cles::EcritBloc<P>(b, c, ClesColonnes);
    // Any other Tri writes no ColonnesTri; EcritCombo has already removed the old one.
    if (c.Tri == 1 || c.Tri == 2)
        b.EcritParametre("ColonnesTri", c.ColonneTri + (c.Tri == 1 ? "(A)" : "(D)"));
    cles::EcritBloc<P>(b, c, ClesFiltre);
    if (c.ParametresRequete)
        cles::EcritBloc<P>(b, c, ClesFenetre);
}

} // namespace

std::string EcritValeursFixes(const std::vector<TValeurFixe>& valeurs)
{
    std::string texte;
    // The pairs ("1", "Un") and ("2", "") give "1||Un;2".
    for (const auto& [stockee, affichee] : valeurs) {
        if (!texte.empty())
            texte += ';';
        texte += stockee;
        if (!affichee.empty())
            texte += "||" + affichee;
    }
    return texte;
}

std::vector<TValeurFixe> LitValeursFixes(std::string_view texte)
{
    std::vector<TValeurFixe> valeurs;
    for (const std::string& entree : blocs_nommes::Decoupe(texte, ";")) {
        // Only the first "||" splits the entry: "1||a||b" gives the stored value "1" and the
        // displayed value "a||b". An entry without it has an empty displayed value.
        const auto p = entree.find("||");
        if (p == std::string::npos)
            valeurs.emplace_back(entree, std::string());
        else
            valeurs.emplace_back(entree.substr(0, p), entree.substr(p + 2));
    }
    return valeurs;
}

// A ';' is refused on both sides because entries are cut on it before "||" is looked for. The
// displayed value may hold "||", since reading stops at the first one.
std::string RefusValeurFixe(std::string_view stockee, std::string_view affichee)
{
    if (stockee.find(';') != std::string_view::npos || affichee.find(';') != std::string_view::npos)
        return std::string("Le caractère ';' est interdit dans une valeur fixe"_ansi);
    if (stockee.find("||") != std::string_view::npos)
        return std::string("Les caractères '||' sont interdits dans une valeur stockée"_ansi);
    return {};
}

TtplBlocQRB* ChercheBlocCombo(const TtplBlocQRB& proprietaire, std::string_view nom)
{
    return blocs_nommes::Cherche(proprietaire, BlocCombo, nom);
}

std::vector<std::string> NomsBlocsCombo(const TtplBlocQRB& proprietaire)
{
    return blocs_nommes::Noms(proprietaire, BlocCombo);
}

void LitCombo(const TtplBlocQRB& b, TParamCombo& c)
{
    // The list of tables wins when both type keys are "1"; with neither, the list is read from the
    // database.
    c.Type = b.LitParametre("TypeListeTablesBDD") == "1" ? TParamCombo::ListeTables
             : b.LitParametre("TypeValeursFixes") == "1" ? TParamCombo::ValeursFixes
                                                         : TParamCombo::BaseDeDonnees;
    for (std::span<const cles::Cle<P>> table : TablesCombo)
        cles::LitBloc<P>(b, c, table);
    if (c.Table.empty())
        c.Table = b.LitParametre("NomTableSQL");
    // Must follow the reading of the key tables: a block that names only the displayed column
    // stores that same column.
    if (c.ColonneStockage.empty())
        c.ColonneStockage = c.ColonneAffichee;
    LitTri(b.LitParametre("ColonnesTri"), c);
    c.Valeurs = LitValeursFixes(b.LitParametre("ValeursFixes"));
    // Opened ticked when one of its keys is stored, so that an OK keeps them.
    c.ParametresRequete = !(c.Titre.empty() && c.Largeur.empty() && c.Hauteur.empty());
}

TtplBlocQRB& EcritCombo(TtplBlocQRB& proprietaire, const TParamCombo& c)
{
    TtplBlocQRB* b = ChercheBlocCombo(proprietaire, c.NomCle);
    // The block is looked up by the NomCle being written, so a changed name reaches another block
    // or a new one and leaves the former block as it was. A reused block is not moved among its
    // siblings.
    if (b)
        for (std::string_view cle : ClesCombo)
            b->SupprimeParametre(cle);
    else
        b = &blocs_nommes::Cree(proprietaire, BlocCombo, "tpl_combo,tpl_lien,tpl_config");
    cles::EcritBloc<P>(*b, c, ClesNom);
    if (c.Type == TParamCombo::BaseDeDonnees)
        EcritBase(*b, c);
    else if (c.Type == TParamCombo::ValeursFixes) {
        b->EcritParametre("ValeursFixes", EcritValeursFixes(c.Valeurs));
        b->EcritParametre("TypeValeursFixes", "1");
    } else
        b->EcritParametre("TypeListeTablesBDD", "1");
    // Written for all three types, after the keys that depend on the type.
    cles::EcritBloc<P>(*b, c, ClesValeurVide);
    return *b;
}
