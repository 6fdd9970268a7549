#pragma once
// What the step-type chooser offers: the processing-step models found next to the program,
// split into print models and the others, and the dossier's agenda and planning QRB files
// that can be included whole.
#include <string>
#include <string_view>
#include <vector>

// Full paths of the "*.qrb" files below `repProgramme`\Modeles\Systeme\Traitements seuls\ and
// \Modeles\Prive\Traitements seuls\ (sub-folders included), sorted byte-wise.
std::vector<std::string> ListeModelesTraitement(const std::string& repProgramme);
// Whether a model file is a print model: a line holding "TypeTraitement=", cut before its first
// "/*", holds "4" or "11" (empty lines and lines starting with ";" are skipped). False for a
// file that cannot be read.
bool EstModeleImpression(const std::string& chemin);
// The names (file name without folder and extension) of the models of the kind asked, in the
// order of ListeModelesTraitement; a name found twice is listed twice.
std::vector<std::string> ModelesProposes(const std::string& repProgramme, bool impression);
// The agenda and planning QRB files below `repDossier`\system\config, as paths relative to it
// with "/" between folders; empty when the folder does not exist.
std::vector<std::string> FichiersQRBInclusibles(const std::string& repDossier);
// Sorts texts as the sorted lists show them: ignoring case, then byte-wise.
void TrieSansCasse(std::vector<std::string>& textes);
