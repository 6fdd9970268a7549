#pragma once
// CSS patches of the program's maj_themes folder (<name>.css) applied to a theme's templates
// when the theme is applied, and the record of the applied patches in newstrcss.
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;

// The template text after one patch line with action A and text T: the first occurrence of T
// followed (through blanks only) by its "{" has its rule, up to the first "}", removed
// ("SUPPRIMER") or replaced by CR LF, T, CR LF; nullopt-like false when the template does
// not hold T as a rule.
bool AppliqueLignePatchCSS(std::string& modele, std::string_view action, std::string_view texte);

// Applies the CSS patch file to the templates (full paths; each read again for every line,
// rewritten line by line with CR LF when changed). A "MODIFIER" line that changed no template
// is appended to <theme folder>\<name>.css. A missing file changes nothing.
void AppliquePatchCSS(std::string_view fichierPatch, const TListeStrings& modeles, std::string_view repertoireTheme,
                      std::string_view nomPatch);

// Records the names under the next free "PATCH%d" keys of section "PATCHS" of the newstrcss
// file (created when missing), each name not already recorded before this call.
void EnregistrePatchs(std::string_view fichierParametres, const TListeStrings& noms);

// The file of the block shown by the CSS code view: the first rule of the sheet that uses
// "[macro]", from the line feed ending the line two lines above its "{" line through its "}".
struct BlocCSS {
    size_t Debut = 0;   // l0 (or 0)
    size_t Fin = 0;     // position of the "}" (included)
};
// False when the sheet has no "[macro]" or no "}" after it.
bool ChercheBlocCSS(std::string_view texte, std::string_view macro, BlocCSS& bloc);
// The sheet's text with the block replaced by CR LF, the edited block and CR LF.
std::string RemplaceBlocCSS(std::string_view texte, const BlocCSS& bloc, std::string_view nouveau);
// What the CSS code view writes: the text split at every CR LF, each part followed by CR LF.
std::string LignesCRLF(std::string_view texte);
