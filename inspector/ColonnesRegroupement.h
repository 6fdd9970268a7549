#pragma once
// The columns by which a list can be grouped: the fields of its tables and the zones of its
// block that compute a value without aggregating.
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;
class TtplBlocQRB;

// Every field of the tables ("t1;t2 AS a") as "TABLE.FIELD" in upper case (the alias in place
// of the table when given), then the identifier of every zone of `bloc` whose private virtual
// query is not an aggregate expression; sorted ignoring case. `bdd` and `bloc` may be null.
std::vector<std::string> ColonnesRegroupement(const TGestionnaireBDD* bdd, const TtplBlocQRB* bloc,
                                              std::string_view tables);
// Index of the entry equal to `colonne` ignoring case; else 0 (the first), or -1 for no entry.
int IndiceColonneRegroupement(const std::vector<std::string>& colonnes, std::string_view colonne);
