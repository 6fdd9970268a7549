#pragma once
// The table list of the tables window: what its OK does about "sys_multi_users", and whether
// it changed the description.
#include <string_view>
#include <vector>

#include "dossier/GestionnaireBDD.h"

namespace liste_tables {

inline constexpr std::string_view kTableMultiUsers = "sys_multi_users";

enum class SuiteMultiUsers { Rien, Ajoute, ProposeSuppression };
// Ajoute: a table works in multi-user mode and "sys_multi_users" is missing; ProposeSuppression:
// the table is there and no table works in that mode.
SuiteMultiUsers EtatMultiUsers(const TListeTables& tables);
// Appends "sys_multi_users" with its fields.
void AjouteTableMultiUsers(TListeTables& tables);
// Frees and removes the first table of that name (ignoring case); false when there is none.
bool SupprimeTable(TListeTables& tables, std::string_view nom);
// Whether two lists hold the same tables (as their Table and Trigger lines store them, in the
// same order), and the same procedures.
bool MemesTables(const TListeTables& a, const TListeTables& b);
// Whether two tables are stored alike (their Table and Trigger lines).
bool MemeTable(const TTableBDD& a, const TTableBDD& b);
bool MemesProcedures(const std::vector<TProcedureBDD>& a, const TListeProcedures& b);

} // namespace liste_tables
