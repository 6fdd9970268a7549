#pragma once
// Names and bodies of the triggers and stored routines: "VTX_" and a key name, unique without
// regard to case and to the prefix; bodies kept on one line with "[CRLF]" for each line break.
#include <functional>
#include <string>
#include <string_view>

#include "dossier/GestionnaireBDD.h"

namespace routines_bdd {

inline constexpr std::string_view kPrefixe = "VTX_";

// The name without its first four characters.
std::string Cle(std::string_view nom);
// True when `cle` equals, without regard to case, the key of a trigger of a table of `tables`
// other than `table` (by name).
bool CleTriggerAutreTable(std::string_view cle, const TListeTables& tables, std::string_view table);
// The first of "Nom", "Nom1", "Nom2"… that `prise` refuses.
std::string CleLibre(const std::function<bool(const std::string&)>& prise);

// Body shown in an editor: every "[CRLF]" becomes CR LF.
std::string VersTexte(std::string_view corps);
// Editor text stored as a body: every line break (CR LF, LF or CR) becomes "[CRLF]".
std::string VersCorps(std::string_view texte);

} // namespace routines_bdd
