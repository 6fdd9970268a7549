#pragma once
// The help tables and combo lists a field may offer in queries: the dossier's screen QRB files
// that hold one, and the entries of one file.
#include <string>
#include <vector>

namespace aide_requete {

// The screen QRB files of the dossier's system\config (relative, "/"-separated) that hold a
// tpl_aide or tpl_combo block; the listing stops at the first file that cannot be read.
// `existe`: false when the folder is missing (`dossierConfig` receives its path).
std::vector<std::string> FichiersAvecAides(const std::string& repDossier, bool& existe, std::string& dossierConfig);

struct TEntreeAide {
    int image = 0; // 0 help table, 1 combo list
    std::string cle;
};
// The help tables and combo lists (fixed-value combos left out) of the processing steps of the
// file; none when it cannot be read.
std::vector<TEntreeAide> AidesDuFichier(const std::string& repDossier, const std::string& relatif);

} // namespace aide_requete
