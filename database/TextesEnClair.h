#pragma once
// The names of a table or a field per language, as the language rows of the database dialogs
// show and edit them: one row per language of the dossier, its text in UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "dossier/GestionnaireBDD.h"

namespace textes_en_clair {

// The codes of the dossier's languages, in order (none without a dossier).
std::vector<std::string> CodesLangues();

// The text of each row: the label of that code (exact comparison), its UTF-8 text when not
// empty, else its 8-bit text (converted to UTF-8); empty when there is none.
std::vector<std::string> LitLignes(const TListeTextes& textes, const std::vector<std::string>& codes);

// One label per row, empty rows too: a standard language keeps the 8-bit text and an empty
// UTF-8 text, any other language the UTF-8 text in both.
TListeTextes ConstruitTextes(const std::vector<std::string>& codes, const std::vector<std::string>& lignesUtf8);

// The refusal of a name that the Table line of config.conf cannot hold: one ending with a
// backslash would escape the separator after it; any other that would not read back as itself
// (a token of the escapes, or the start of one before its separator) is refused too. Empty when
// every text is accepted.
std::string_view ControleTextes(const std::vector<std::string>& textes);

} // namespace textes_en_clair
