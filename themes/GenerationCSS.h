#pragma once
// The dossier's style sheets from a theme (TParamUnTheme::GenereCSS, declared with the theme)
// and the list of imports of the plug-ins' style sheets, externe.css.
#include <string>
#include <string_view>
#include <vector>

class TParamUnTheme;

class TListeStrings;

// Full paths of the files of the folder and its sub-folders that match the masks, a folder's
// own files first, then each sub-folder's; names in the order the program's original file
// system lists them (letters without regard to case), so that the output does not depend on
// the order of the folder on disk. False when the folder does not exist.
bool ListeFichiersOrdonnes(std::string_view repertoire, std::string_view masques, TListeStrings& liste);

// A processed line that is not written.
inline constexpr std::string_view MarqueSuppression = "#--A SUPPRIMER--#";

// The template text with every "[macro]" of the theme's pairs replaced, element by element and
// pair by pair (pair 1, pairs 2 to 7, class pair); a value may hold a macro of a later pair.
std::string SubstitueMacros(const TParamUnTheme& theme, std::string texte);
// The lines of a substituted template as the generator writes them (each without its CR LF):
// comments cut, markers "#{…}#" turned into "/*#{…}#*/", lines and rules left with an unfilled
// "[macro]" dropped.
std::vector<std::string> TraiteLignesModele(std::string_view texte);

// Writes `nom` into the folder: one "@import url("…");" line per style sheet of the folder and
// its sub-folders (path relative to the folder, "/" separated), `nom` itself left out, and for
// "externe.css" the sheets of folders whose name begins with "$". Nothing when the folder does
// not exist.
void EcritListeImportsCSS(std::string_view repertoire, std::string_view nom);
// system\plugins\externe.css of the open dossier.
void GenereExterneCSS();
// The same for a given dossier folder.
void GenereExterneCSSDossier(std::string_view repDossier);
