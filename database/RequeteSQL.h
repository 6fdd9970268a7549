#pragma once
// The SQL text editor's model: the text's lines ("[CRLF]" between them), the items of its tree
// and their help texts, the rewriting of typed field names, caret positions, and the pieces of
// SQL that the sub-query assistant composes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/TexteAnsi.h"

class TGestionnaireBDD;
class TListeStrings;

namespace requete_sql {

inline constexpr std::string_view SautLigne = "[CRLF]";

// The lines of a stored text (none for the empty text) and back.
std::vector<std::string> DecoupeLignes(std::string_view texte);
std::string JointLignes(const std::vector<std::string>& lignes);

// Every typed name that names a field of the description (table ignoring case, then the full
// name ignoring case) rewritten as NormaliseNomChamp gives it: words split on single spaces;
// in each word holding ".", the operators = < > ( ) + - ! padded with spaces, in that order,
// and each part holding "." looked up. Replacements are exact and case-sensitive, over the whole
// text as already changed.
void NormaliseNomsChamps(std::string& texte, const TGestionnaireBDD& bdd);

// CLIENTS.NOM shown as clients.NOM: the part before the first "." in lower case, ".", the part
// up to the second "." unchanged.
std::string NomChampAffiche(std::string_view nom);

// The groups of the tree, by caption.
namespace groupes {
using namespace plat::litteraux;
inline constexpr std::string_view ChampsTables = "Champs des tables en cours de sélection"_ansi;
inline constexpr std::string_view AutresTables = "Autres tables et champs"_ansi;
inline constexpr std::string_view Operateurs = "Opérateurs"_ansi;
inline constexpr std::string_view MotsCles = "Mots clés"_ansi;
inline constexpr std::string_view Agregats = "Agrégats"_ansi;
inline constexpr std::string_view ControleFlux = "Contrôle de flux"_ansi;
inline constexpr std::string_view Chaines = "Fonctions sur les chaines"_ansi;
inline constexpr std::string_view Numeriques = "Fonctions sur les numériques"_ansi;
inline constexpr std::string_view DatesHeures = "Fonctions sur les dates/heures"_ansi;
} // namespace groupes

// The captions (8-bit) of the fixed items of a group ("Opérateurs" … "Fonctions sur les
// dates/heures", given by its 8-bit caption); empty for another caption.
const std::vector<std::string>& ElementsGroupe(std::string_view groupe);
// True for the five groups whose items carry a help text.
bool GroupeAvecAide(std::string_view groupe);
// The help lines (8-bit) of a function; empty when it has none.
const std::vector<std::string>& AideFonction(std::string_view fonction);

// Caret positions: the 8-bit offset of a UTF-8 byte position (characters before it; a line break
// CR LF counts as 2), and the byte position of an 8-bit offset (past the end: the end).
int PositionAnsi(std::string_view utf8, int positionOctets);
int PositionOctets(std::string_view utf8, int positionAnsi);

// ---- sub-query assistant

// The six kinds, by label (8-bit), in the order of the list.
enum class GenreSousRequete { Compter, Sommer, Maximum, Minimum, DateHeure, Rechercher };
const std::vector<std::string>& LibellesSousRequetes();
// The kind of a label; false for another text.
bool GenreDuLibelle(std::string_view libelle, GenreSousRequete& genre);

// The fields of `table` offered by the field dialog (upper-case full names, field order): all,
// or with `numerique` only "N" and numeric virtual fields ("V" of TypeVirtuel 2).
std::vector<std::string> ChampsTableAssistant(const TGestionnaireBDD& bdd, std::string_view table, bool numerique);
// The field dialog's result for a chosen name: "(" query ")" for a virtual field, else the
// upper-case full name; empty when the description holds no such field.
std::string ResultatChampAssistant(const TGestionnaireBDD& bdd, std::string_view nom);
// Date ("D") and time ("H") fields of the ";"-separated tables (aliases ignored).
void ChampsDateHeure(const TGestionnaireBDD& bdd, std::string_view tables, std::vector<std::string>& dates,
                     std::vector<std::string>& heures);
// The link condition between the query's fields and the other table (empty when none).
std::string DonneConditionLien(const TGestionnaireBDD& bdd, std::string_view table, const TListeStrings* champsTables);
// The text of a table kind: `champ` is the field dialog's result (unused for counting).
std::string ComposeSousRequete(GenreSousRequete genre, std::string_view table, std::string_view champ,
                               std::string_view condition);
std::string ComposeDateHeure(std::string_view date, std::string_view heure);

} // namespace requete_sql
