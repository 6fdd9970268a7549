#pragma once
// Default query of a processing step: the tpl_requete block, its selection lines
// ("FiltreLigne%d") and sort lines ("TriLigne%d").
//
// Selection line: "%s,%d;%s,%d,%d;%s,%d;%s,%d;%s;%s" (column, fixed; operator, fixed, indicator;
// criterion, fixed; logical operator, fixed; "(" or ""; ")" or ""). A criterion is empty or a
// formula enclosed in "#[" … "]#", the only protected span of the line. Sort line: "%s(%s)",
// the column and "A" or "D".
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;
class TListeStrings;
class TStructureQRB;
class TtplBlocQRB;

class TStructTmpFiltre {
public:
    // A new line.
    TStructTmpFiltre() = default;
    // The line read from its text.
    explicit TStructTmpFiltre(std::string_view ligne);
    std::string DonneLigne() const;

    std::string Colonne;
    bool ColonneFixe = false;
    std::string Operateur = "Aucun";
    bool OperateurFixe = false;
    bool IndicateurOperateur = true;
    std::string Critere;
    bool CritereFixe = false;
    std::string OperateurLogique = "&&";
    bool OperateurLogiqueFixe = false;
    bool ParentheseOuvrante = false;
    bool ParentheseFermante = false;
};

class TStructTmpTri {
public:
    TStructTmpTri() = default;
    explicit TStructTmpTri(std::string_view ligne);
    std::string DonneLigne() const;

    std::string Colonne;
    std::int16_t Sens = 1;   // 1 ascending, 2 descending
};

namespace requete_bdd {

// The relational operators of a selection line: entry shown, code stored.
struct TOperateur {
    std::string_view libelle;
    std::string_view code;
};
const std::array<TOperateur, 15>& OperateursRelationnels();
// Index of the operator of that code (exact), -1 when none.
int IndiceOperateur(std::string_view code);

// The criterion as the selection dialog edits it: "#[f]#" gives f, another text is quoted
// ("'" text "'"), the empty text stays empty. And back: empty stays empty, f gives "#[f]#".
std::string CritereVersFormule(std::string_view critere);
std::string FormuleVersCritere(std::string_view formule);

// The columns offered to a selection or sort line, sorted: the upper-case fields of the tables
// (aliases in place of table names) and the zones of `bloc` carrying a private virtual query;
// with `noms`, those names in upper case instead.
std::vector<std::string> ColonnesOffertes(const TGestionnaireBDD* bdd, std::string_view tables,
                                          const TtplBlocQRB* bloc, const TListeStrings* noms = nullptr);

// A fixed sort ("ID(A);NOM(D)"): one line per item split at its first "(", the column
// untrimmed, "A" ascending and any other direction descending; an item without "(" reads as
// the whole column, ascending. And back, items joined by ";".
std::vector<std::unique_ptr<TStructTmpTri>> LitTriFixe(std::string_view valeur);
std::string EcritTriFixe(const std::vector<std::unique_ptr<TStructTmpTri>>& lignes);

// The whole content of a tpl_requete block.
struct TParamRequete {
    bool AjoutFiltre = true;
    bool SupprimeFiltre = true;
    bool AjoutTri = true;
    bool SupprimeTri = true;
    bool FenetreCachee = false;
    int Memorisation = 0;            // 0: criteria of the last selection; 1: always these criteria
    int TypeColonnes = 1;            // 1 all, 2 all but system fields, 3 selected
    std::vector<std::string> Colonnes;   // accessible columns, in order
    std::string Titre;
    std::vector<std::unique_ptr<TStructTmpFiltre>> Filtres;
    std::vector<std::unique_ptr<TStructTmpTri>> Tris;
};

// The first tpl_requete among the direct children of the step block (null: none).
TtplBlocQRB* ChercheBlocRequete(const TtplBlocQRB* parent);
// True when the block exists and holds at least one item.
bool ContientRequete(const TtplBlocQRB* bloc);
// Reads the block (a default query: ContientRequete). "RechargeToujoursSelectionParametree" is
// read only with `memorisation`. A "TypeColonnesRequetables" that is not a whole number reads
// as 1.
void LitRequete(const TtplBlocQRB& bloc, bool memorisation, TParamRequete& p);
// Appends the keys of the query to the (emptied) block, in their fixed order.
void EcritRequete(TtplBlocQRB& bloc, const TParamRequete& p, bool memorisation, bool sansTri);

// The wizard's OK on the document: empties the caller's block, or removes the step's block
// from `parent`; then, with a query, writes it into the caller's block or into a new block
// placed after the step's tpl_config. `bloc` is updated (null once the step's block is gone).
void AppliqueRequete(TStructureQRB* document, TtplBlocQRB* parent, TtplBlocQRB*& bloc, bool blocAppelant,
                     const TParamRequete* p, bool memorisation, bool sansTri);

} // namespace requete_bdd
