#pragma once
// Base fields of a new table of the description: its primary key ID_<TABLE>, one PID_<TABLE>
// link per linked table, then the audit and synchronisation fields; and the checks of its name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TListeTabStrings;
class TTableBDD;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

namespace table_bdd {

// The longest table name: its key field ID_<TABLE> and the link fields PID_<TABLE> of other
// tables stay within the 64 characters of a MySQL name.
inline constexpr size_t LongueurMaxNomTable = 60;

// The message that refuses a table name (empty when it is accepted): empty name, a name another
// table of the list has (exactly), a name holding "_alias", a new name longer than
// LongueurMaxNomTable. `autre` is the table whose name is compared (it may be in the list; the
// name it has already is not too long). `existante` receives the clashing name.
std::string_view ControleNomTable(std::string_view nom, const TListeTables& tables, const TTableBDD* autre,
                                  std::string* existante = nullptr);

// Adds the base fields to the named table. `liens`: rows (linked table, "1" when deleting a
// parent record deletes the linked ones). `langue`: code of the labels.
void AjouteChampsBase(TTableBDD& table, const TListeTabStrings* liens, const std::string& langue);

// The language code of new labels: the dossier's first language, else "FR".
std::string LangueLibelles();

// The displayed value proposed for a name: first letter upper case, the rest lower case, "_" as
// blanks (fiche_client gives "Fiche client").
std::string ValeurAfficheeProposee(std::string_view nom);

} // namespace table_bdd
