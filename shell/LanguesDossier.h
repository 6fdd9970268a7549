#pragma once
// The languages dialog's model: the working copy of the dossier's languages, the languages
// that can be added (the fixed western list or the program's code-langue.ini) and the checks
// and ordering applied when the list is saved.
#include <string>
#include <string_view>
#include <vector>

#include "dossier/ParamLangues.h"

namespace shell {

struct TLangueDisponible {
    std::string code;
    std::string nom;   // 8-bit text
    bool operator==(const TLangueDisponible&) const = default;
};

// The nine languages offered with the ISO-8859-15 character set, in their fixed order.
const std::vector<TLangueDisponible>& LanguesOccidentales();

// Lines of a language-code file: a line ends at CR (an LF right after it is skipped, a lone LF
// stays in the line); trimmed; blank lines skipped; the code (upper-cased) before the first
// TAB, the name up to the second TAB. A line whose code cannot name a label's language in
// config.conf (CodeLangueEcrivable) is skipped.
std::vector<TLangueDisponible> AnalyseCodesLangues(std::string_view contenu);
// The file `code-langue.ini` of `repProgramme`; nothing when it is missing.
std::vector<TLangueDisponible> LitCodesLangues(const std::string& repProgramme);

// Copy of the dossier's languages: code, name and default flag; "GB" becomes "EN"; FR and EN
// without a name are named.
TListeLangues CopieLangues(const TParamLangues& langues);

// Languages to offer: the western list (modeUtf8 false) or the file's, without the codes of
// `langues` (exact comparison), sorted by code.
std::vector<TLangueDisponible> LanguesDisponibles(const TListeLangues& langues, bool modeUtf8,
                                                  const std::string& repProgramme);

enum class TResultatSauveLangues {
    AucuneLangue,   // the list is empty
    NonModifiee,    // nothing to write
    Utf8Requis,     // a non-standard code in a dossier without UTF-8
    Prete,          // sorted, first entry default: ready to be handed over
};

// Orders the list for saving: positions as Rang, standard codes first, the user's order kept in
// each group, only the first entry default. The list is left as it was unless Prete.
TResultatSauveLangues PrepareSauveLangues(TListeLangues& langues, bool modifiee, bool dossierUtf8);

} // namespace shell
