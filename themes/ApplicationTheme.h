#pragma once
// What applying a theme does to the files: the working elements stored in the theme and
// theme.conf, the working copies of the style sheets brought back, the pending CSS patches
// applied to the templates, the dossier's style sheets and externe.css generated, the
// anti-cache token renewed and the applied patches recorded in newstrcss.
#include <string>
#include <string_view>
#include <vector>

class TElementTheme;
class TParamUnTheme;

// The files of the working-copy folder copied into the theme folder at the same relative paths,
// dates and attributes kept. A missing folder copies nothing.
void RecopieCopieTravail(std::string_view repCopieTravail, std::string_view repertoireTheme);
// The working-copy folder emptied (not removed), then filled with every *.css of the theme folder.
void PrepareCopieTravail(std::string_view repertoireTheme, std::string_view repCopieTravail);

// Writes the edited elements into the theme: the theme saved with them, the working copy copied
// into its folder, its applied CSS patches (from <repProgramme>\maj_themes) run over its style
// sheets, the theme's and the dossier's style sheets generated, then the theme's anti-cache key
// renewed and its patch list recorded in its settings file.
void AppliqueFichiersTheme(TParamUnTheme& theme, const std::vector<TElementTheme*>& travail,
                           std::string_view repCopieTravail, std::string_view repProgramme,
                           std::string_view repDossier);

// Whether a QRB whose "Theme" of tpl_general is `valeur` belongs to a theme of that kind: a
// smartphone theme takes "Mobile", a desktop theme every other value; other kinds none.
bool QRBDuGenreTheme(unsigned genre, std::string_view valeur);
// The *.qrb of the dossier's system\config and its sub-folders, ascending byte order.
std::vector<std::string> ListeQRBDossier(std::string_view repDossier);
