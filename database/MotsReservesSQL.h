#pragma once
// Reserved words of the database's SQL: a table or field named like one of them breaks every
// query that names it without back-quotes, so the dialogs that name tables and fields ask before
// they keep such a name.
#include <string>
#include <string_view>

namespace mots_reserves_sql {

// Whether `nom` is a reserved word of MySQL, in any letter case (ORDER, Select, group).
bool EstMotReserve(std::string_view nom);

// Whether a table or field named `ancien` (empty for a new one) that the user names `nom` calls
// for the question below: `nom` is reserved and is not the name it had already.
bool NomAConfirmer(std::string_view nom, std::string_view ancien);

// The Yes/No question asked before a table (`table` true) or a field takes the name `nom`:
// Yes keeps the name, No goes back to it.
std::string_view TitreQuestion();
std::string QuestionNomReserve(std::string_view nom, bool table);

} // namespace mots_reserves_sql
