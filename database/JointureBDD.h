#pragma once
// The tables text of a data source (items separated by ";", each a table name or a table name,
// " AS " and an alias) and the SQL join text that links its tables.
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;

namespace jointure_bdd {

// The items of a tables text, unchanged (an empty text gives none).
std::vector<std::string> ElementsTables(std::string_view tables);
// The items joined by ";".
std::string JointTables(const std::vector<std::string>& elements);

// The automatic join of the items from the platform's key naming (ID_<TABLE> primary keys,
// PID_<TABLE> links): the first item, then " LEFT OUTER JOIN <item> ON <earlier key> = <key>"
// for each later item that one of its key fields links to a key collected before it. Keys are
// written TABLE.FIELD with the table's own name. An item whose table the description lacks ends
// the join there.
std::string GenereJointure(const TGestionnaireBDD& bdd, const std::vector<std::string>& elements);

// Table name and alias of an item, split at "AS" and trimmed (alias empty when there is none).
void DecoupeAlias(std::string_view element, std::string& table, std::string& alias);
// The item of a table with that alias (the bare name when the alias is empty).
std::string ElementAvecAlias(std::string_view table, std::string_view alias);

// One row of the manual join assistant; empty texts for choices left unselected.
struct TLigneJointure {
    std::string Type;   // "JOIN" or "LEFT OUTER JOIN"
    std::string Table;  // joined item
    std::string Cle1;
    std::string Cle2;
};
// "<base> <type> <table> ON <key 1> = <key 2>" for each row in order.
std::string JointureManuelle(std::string_view base, const std::vector<TLigneJointure>& lignes);
// The keyed fields (key P, U or I) of the items, as the description lists them (alias in place
// of the table name for an aliased item), sorted.
std::vector<std::string> ClesDesElements(const TGestionnaireBDD& bdd, const std::vector<std::string>& elements);

} // namespace jointure_bdd
