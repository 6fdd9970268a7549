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
// The macro the CSS code view searches for: by the element's stored kind, the first non-empty
// macro of the kind's properties in the order of its panel ("Bordure": all sides, left, top,
// bottom, right, corners, shadow); `macros` holds the macros of pairs 1 to 7.
std::string MacroElement(std::string_view genre, const std::vector<std::string>& macros);
// The CSS code view on the working copy: the first sheet of the folder (sub-folders included)
// with a block for the macro has it edited by `edite` (true to write it back). False when no
// sheet shows a block.
template <class Edition>
bool EditeBlocCSS(std::string_view repertoire, std::string_view macro, Edition edite);
// What the CSS code view writes: the text split at every CR LF, each part followed by CR LF.
std::string LignesCRLF(std::string_view texte);

// The sheets of a folder in scan order, and the writing back of one of them.
std::vector<std::string> FeuillesCopieTravail(std::string_view repertoire);
void EcritFeuilleCSS(const std::string& chemin, std::string_view texte);
std::string LitFeuilleCSS(const std::string& chemin);

template <class Edition>
bool EditeBlocCSS(std::string_view repertoire, std::string_view macro, Edition edite)
{
    for (const std::string& chemin : FeuillesCopieTravail(repertoire)) {
        const std::string texte = LitFeuilleCSS(chemin);
        BlocCSS bloc;
        if (!ChercheBlocCSS(texte, macro, bloc))
            continue;
        std::string edition = texte.substr(bloc.Debut, bloc.Fin + 1 - bloc.Debut);
        if (edite(edition))
            EcritFeuilleCSS(chemin, LignesCRLF(RemplaceBlocCSS(texte, bloc, edition)));
        return true;
    }
    return false;
}
