#pragma once
// The one-line fixed filter of a data source, as rows (one per member of the condition) and as
// text. The filter builder is the only reader and writer of the text; its callers store it
// unchanged (key "FiltreFixeBDD" and others).
//
// Text of a row: ["("] field [" " operator word] [criterion] [")"], rows joined by " AND " or
// " OR ". Criteria: " 'constant'", " {variable}", " <MACRO>", " #[formula]#".
#include <string>
#include <string_view>
#include <vector>

#include "platform/TexteAnsi.h"

class TGestionnaireBDD;
class TListeStrings;
class TListeTabStrings;
class TtplBlocQRB;

namespace filtre_bdd {

enum class TTypeCritere { Constante, Variable, Macro, Formule };

// Operator labels that the rows show (the text holds their written words).
using namespace plat::litteraux;
inline constexpr std::string_view OpCoche = "Coché"_ansi;
inline constexpr std::string_view OpDecoche = "Décoché"_ansi;
inline constexpr std::string_view OpVide = "Vide";
inline constexpr std::string_view OpNonVide = "Non vide";

// The macros a criterion may name.
const std::vector<std::string>& Macros();

// One member of the condition.
struct TMembreFiltre {
    bool ParentheseOuvrante = false;
    bool ParentheseFermante = false;
    std::string Champ;       // field name as offered (empty: no field)
    std::string TypeChamp = "A"; // type letter of the field
    int TypeVirtuel = 0;     // virtual type of a V field in the description (0: none)
    std::string Operateur;   // operator label (empty: none)
    TTypeCritere Critere = TTypeCritere::Constante;
    // Constant (for a D field "yyyy-mm-dd"), variable name, macro or formula.
    std::string Valeur;
    std::string Logique;     // connector to the next row: "AND", "OR" or empty
};

// Whether the operator label takes a criterion (not for Coché, Décoché, Vide, Non vide).
bool OperateurAvecCritere(std::string_view label);
// The word written for an operator label on a field of the given type.
std::string MotOperateur(std::string_view label, std::string_view type, int typeVirtuel);
// The operator labels offered for a field type, in the order shown.
std::vector<std::string> OperateursDuType(std::string_view type, int typeVirtuel);

// The fields a filter offers: rows (name, type letter, virtual query, label): the fields of the
// tables (aliases as written), sorted, then the private virtual queries of the block's zones.
void ChampsOfferts(TListeTabStrings& champs, const TGestionnaireBDD* bdd, std::string_view tables,
                   const TtplBlocQRB* bloc);
// A V field whose query is an aggregate (COUNT, MAX, MIN, SUM or AVG without SELECT).
bool EstAgregat(std::string_view requete);
// Whether an offered field may be chosen: group mode keeps only aggregate V fields, the normal
// mode everything but aggregates.
bool ChampPropose(std::string_view type, std::string_view requete, bool regroupement);
// The virtual type of a V field in the description (0 when it has no entry or is not V).
int TypeVirtuelDuChamp(const TGestionnaireBDD* bdd, std::string_view nom, std::string_view type);

// The variable names offered: the zone identifiers, then the further names, each once.
std::vector<std::string> VariablesProposees(const TListeTabStrings* zones, const TListeStrings* autres);

// What the reader needs of the dialog: the offered fields and the mode.
struct TContexteFiltre {
    const TListeTabStrings* Champs = nullptr;
    const TGestionnaireBDD* Bdd = nullptr;
    bool Regroupement = false;
};

// The rows of a filter text (an empty text gives none). A field not offered leaves the row's
// field empty (type "A"); an operator that the field's list lacks leaves it empty.
std::vector<TMembreFiltre> LitFiltre(std::string_view texte, const TContexteFiltre& contexte);
// The text of the rows.
std::string EcritFiltre(const std::vector<TMembreFiltre>& membres);
// Opening and closing parentheses are as many.
bool ParenthesesEquilibrees(const std::vector<TMembreFiltre>& membres);

// Year, month and day of a date constant "yyyy-mm-dd" (characters 1-4, 6-7, 9-10); false when
// it holds no "-", its day part is empty or a part is not a number (the builder shows today).
bool LitDateConstante(std::string_view constante, int& annee, int& mois, int& jour);

} // namespace filtre_bdd
