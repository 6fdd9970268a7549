#pragma once
// String constants of the formula language, as the string-constant dialog writes them.
#include <string>
#include <string_view>
#include <vector>

// The lines run together (no separator), each "'" written "\'" (what was put in is not searched
// again), the whole between single quotes: l'heure gives 'l\'heure'; no line gives "''".
std::string ConstanteChaine(const std::vector<std::string>& lignes);
