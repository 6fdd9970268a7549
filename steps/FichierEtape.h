#pragma once
// What the export and import steps share about their text file: the base folders offered for
// it and the stored form of the field separator.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class TParamGeneraux;

// The base-folder tokens, in their order: the three work folders, then each private folder
// whose path the dossier's general settings give (none without settings).
std::vector<std::string> CheminsBaseFichier(const TParamGeneraux* generaux);

// The separators offered: "TAB", ",", ";" and "¤" (8-bit); any other text may be typed.
const std::array<std::string_view, 4>& SeparateursProposes();
// "TAB" is stored as the two characters "\t"; any other text unchanged.
std::string SeparateurStocke(std::string_view affiche);
// The stored "\t" is shown as "TAB"; any other value unchanged.
std::string SeparateurAffiche(std::string_view stocke);
