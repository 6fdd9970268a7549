#pragma once
// The QRB file a screen includes through its tpl_qrb_externe block: the choices (the dossier's
// agenda and planning QRBs) and the recording of a choice. Names are relative to the dossier's
// system\config folder, with "/" between folder levels.
#include <string>
#include <string_view>
#include <vector>

// The agenda and planning QRB files under `repDossier`'s system\config folder and its
// sub-folders, as relative names sorted byte-wise; none when the folder does not exist.
std::vector<std::string> ListeQRBExternes(std::string_view repDossier);
// The index of `nom` in the list (exact, else ignoring case), -1 when absent or when the name
// would lead outside system\config (absolute, drive, "..").
int IndiceQRBExterne(const std::vector<std::string>& liste, std::string_view nom);
// OK of the choice: `nomFichier` takes the chosen name and the current document is recorded as a
// caller of the chosen QRB (with no task). No choice, or a name that would lead outside
// system\config, gives an empty name and records nothing.
void ValideQRBExterne(const std::string& choix, std::string& nomFichier);
