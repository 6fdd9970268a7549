#pragma once
// What the formula rows of the value zones offer their editors: the fields of the screen's tables
// with the zones that carry a private virtual query, and the formulas that already exist (the
// value zones of the calling steps and the formula entries of the enclosing block).
#include <string>
#include <string_view>

class TFormulaireQRB;
class TListeTabStrings;
class TParamValeurInspecteur;
class TtplBlocQRB;

namespace detail {

// Label of a private virtual query's type letter ("N", "D", "H", else alphanumeric).
std::string_view LibelleTypeRequete(const std::string& type);
// Appends one row (field, type label) per field of the tables ("t1;t2 AS a"; none when empty or
// without database description), then one row (zone, type label) per zone with a private virtual
// query under the block.
void AjouteChampsTables(TListeTabStrings& liste, std::string_view tables, const TtplBlocQRB* bloc);
// The file of a calling step named by a "TraitementAppelant<n>" value (file name before ";"),
// in the dossier's system\config\ folder; empty when the name is absolute or climbs out of it.
std::string CheminEtapeAppelante(const std::string& valeur);
// Appends to `liste` the value zones of the current document's calling steps that load, then the
// formula and style entries of the nearest "tpl_bloc…" ancestor of the form (the row's list
// titles then name the two lists); when the list is not empty it is sorted and offered by the
// row.
void AjouteFormulesExistantes(TListeTabStrings& liste, TParamValeurInspecteur& ligne, const TFormulaireQRB* formulaire,
                              const TtplBlocQRB* bloc);

} // namespace detail
