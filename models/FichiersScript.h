#pragma once
// What the file steps of scripts compute, apart from their dialogs: the screen QRB files a step
// may choose, the table of a chosen QRB's standard form, the name of a new file, and whether a
// folder stays inside the folder the user may not leave.
#include <string>
#include <string_view>
#include <vector>

// The QRB files below the open dossier's system\config holding a list or a form
// (TypeTraitement 0, 2, 3 or 5), as "/"-separated paths relative to it, sorted.
std::vector<std::string> ListeQRBEcrans();
// TableBDD of the first standard form (TypeTraitement 2) of the QRB (relative path); false,
// `table` untouched, when the file does not load or has no such form.
bool TableDuQRB(const std::string& relatif, std::string& table);
// The full path of a new file named `saisie` in `dossier`: in QRB mode ".qrb" added when the
// name has no extension; then every character outside ".", letters, digits, "_" and "-" as "_".
std::string CheminNouveauFichier(const std::string& dossier, const std::string& saisie, bool modeQRB);
// True when `chemin` is `base` or lies below it: canonical paths compared component by
// component (ignoring case, as on the platform the dossiers come from).
bool EstDansRepertoire(const std::string& base, const std::string& chemin);
// True when a folder name typed by the user is one name that stays where it is made.
bool EstNomDossierSur(std::string_view nom);
