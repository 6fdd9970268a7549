#pragma once
// Reading of a model script: every trimmed line is a macro ("<MACRO>…</MACRO>" between
// "<DEBUT_MACROS>" and "<FIN_MACROS>"), an option ("<OPTION>…</OPTION>" between
// "<DEBUT_OPTIONS>" and "<FIN_OPTIONS>") or a body line; and the pair lists of macro and option
// texts.
#include <string>
#include <string_view>
#include <vector>

#include "models/CorpsModele.h"

class TListeStrings;

struct TModeleScript {
    std::vector<std::string> Macros;
    std::vector<std::string> Options;
    TCorpsModele Corps;
};

// Classifies the lines in place of a model's lines (see the header comment); options holding
// one of the ";"-separated words of `exclusion` are dropped.
void ClasseLignesModele(const TCorpsModele& lignes, std::string_view exclusion, TModeleScript& modele);

// Keyed pairs of a macro text: split at ";", each pair at its first "=" (a pair without "="
// gives an empty value); the later key wins.
void DecoupeMacro(std::string_view texte, TListeStrings& paires);
// Keyed pairs of an option text: the value ends at the pair's second "=".
void DecoupeOption(std::string_view texte, TListeStrings& paires);
