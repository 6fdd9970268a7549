#pragma once
// Model bodies and the small services the script engine leans on: variable substitution
// ("%%NAME%%", "%%!NAME%%"), the body writer with its condition blocks, the macro condition,
// the back move of the wizard, and the line reader and writer of model and QRB files.
// Plain functions of their arguments; messages go through the message service.
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;

// One body line with its line number in the file it came from (1-based).
struct TLigneCorps {
    std::string Texte;
    int Numero = 0;
};
using TCorpsModele = std::vector<TLigneCorps>;

// Lines of 60,000 bytes or more are not read.
inline constexpr size_t LongueurMaximaleLigneModele = 60000;

// Upper / lower case of 8-bit text as the open dossier keeps it: a UTF-8 dossier's valid UTF-8
// text is cased as UTF-8 (no sequence broken), any other text through the Windows-1252 table.
std::string MajusculesDossier(std::string_view texte);
std::string MinusculesDossier(std::string_view texte);

// The text with its tokens replaced: the first "%%" and the next one frame a name; every
// occurrence of that token becomes the variable's value (upper-cased for "!NAME"), or nothing
// for an unknown name; then again from the start. A token that keeps coming back (a value that
// brings back its own token) is left in place after a bounded number of rounds.
std::string SubstitueVariables(std::string_view texte, const TListeStrings& variables);

// Why a body could not be written.
enum class EchecCorps { Aucun, Condition, Ecriture };

// The body with its condition blocks resolved ("<CONDITION=formula>" … "</CONDITION>", not
// nested) and every kept line substituted; `echec` tells the first failure and `numero` its line.
EchecCorps ResoutCorpsModele(const TCorpsModele& corps, const TListeStrings& variables,
                             std::vector<std::string>& lignes, int& numero);
// Writes the resolved body into `chemin` (created anew, CR LF after each line). A condition
// that cannot be parsed writes nothing and names the file and the line; a write failure shows
// "Impossible d'écrire le fichier <%s>". False in both cases.
bool EcritCorpsModele(const std::string& chemin, const TCorpsModele& corps, const TListeStrings& variables,
                      std::string_view nomSource = {});

// True when the macro (its keyed pairs) has no "dlg-condition", when the substituted condition
// cannot be parsed, or when it evaluates to true.
bool EvalueConditionMacro(const TListeStrings& parametres, const TListeStrings& variables);

// The thirteen commands that open a wizard step.
const std::vector<std::string_view>& CommandesInteractives();
// True when the text names an interactive command anywhere.
bool NommeCommandeInteractive(std::string_view texte);
// Index just before the nearest macro before `indice` that names an interactive command; -1
// when there is none.
int RetourMacroInteractivePrecedente(const std::vector<std::string>& macros, int indice);
inline int ChercheMacroPrecedente(const std::vector<std::string>& macros, int indice)
{
    return RetourMacroInteractivePrecedente(macros, indice);
}

// Why the lines of a file could not be read.
enum class EchecLecture { Aucun, Absent, LigneTropLongue, Lecture };
// Every line of the file, trimmed, with its number; `numero` gets the line that stopped it.
EchecLecture LitLignesNumerotees(const std::string& chemin, TCorpsModele& lignes, int& numero);
// Empties `lignes` and fills it with the file's trimmed lines. A missing file shows "Modèle
// inexistant : <%s>"; a line too long names the file and the line. False then, and `lignes`
// is left as it was.
bool LitLignesModele(const std::string& chemin, TCorpsModele& lignes);
// Writes the lines, each followed by CR LF, through a temporary file renamed over `chemin`;
// false when it could not be written (the old file then stays whole).
bool EcritLignesFichier(const std::string& chemin, const std::vector<std::string>& lignes);
// Loads the QRB file in the dossier's character set and, when it loads, writes it back in the
// document model's layout; false when the file does not load or could not be written.
bool ReenregistreQRB(const std::string& chemin);
inline bool ResauveQRB(const std::string& chemin) { return ReenregistreQRB(chemin); }

// "%s" of a message text replaced by the value (the first only).
std::string AvecValeur(std::string_view modele, std::string_view valeur);
