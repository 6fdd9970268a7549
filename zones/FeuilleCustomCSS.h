#pragma once
// The theme's hand-written style sheet custom.css (<dossier>\system\theme\custom.css) and its
// published copy (<dossier>\system\css\custom.css): the rules that the associated-style dialog
// adds, finds, removes and lists. The sheet is 8-bit text.
#include <cstddef>
#include <string>
#include <string_view>

class TListeStrings;

namespace feuille_custom {

// The most of the sheet that is read as a whole.
inline constexpr std::size_t TailleMaximale = 500000;

// The identifier used in "#" selectors: every "." becomes "___".
std::string IdentifiantCSS(std::string_view identifiant);

// The theme sheet and the published copy of the dossier folder `repDossier`.
std::string CheminTheme(const std::string& repDossier);
std::string CheminPublie(const std::string& repDossier);

// The sheet as one text: its bytes up to the first NUL, at most TailleMaximale bytes. A missing
// sheet is created empty; a sheet that cannot be read gives "".
std::string Lit(const std::string& chemin);
// Replaces the whole sheet by the text (alone: no NUL byte after it); false when it cannot be
// written (the old sheet stays whole).
bool Ecrit(const std::string& chemin, std::string_view texte);

// Position of the first occurrence of the selector that the next character cannot continue
// (a letter, digit, "-", "_", "\" or a byte from 0x80 would): "#btn1" is not found in "#btn10".
// npos when none.
std::size_t ChercheSelecteur(std::string_view feuille, std::string_view selecteur);
bool ContientSelecteur(std::string_view feuille, std::string_view selecteur);
// Appends an empty rule for the selector when the sheet holds none: CR LF CR LF first when the
// sheet is not empty, then the selector, "{" and "}", each followed by CR LF. True when added.
bool AjouteRegleVide(std::string& feuille, std::string_view selecteur);
// Removes the selector's first rule, from its selector to the first "}" after it. True when
// both were found.
bool SupprimeRegle(std::string& feuille, std::string_view selecteur);

// The custom classes of the sheet read line by line (lines end at CR LF or a lone CR): names
// after a "." beginning a part of a selector line, or whole parts holding a "." elsewhere; each
// added once to `classes`.
void ListeClasses(std::string_view feuille, TListeStrings& classes);

// True when the open dossier's theme sheet holds a rule on the identifier (its CSS form);
// false for an empty identifier or without an open dossier.
bool ExisteStyleIdentifiant(std::string_view identifiant);

} // namespace feuille_custom
