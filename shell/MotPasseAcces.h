#pragma once
// The builder's access password file (VantorTool-builder.sys in the program folder): one run of
// 8-bit characters without line breaks:
//   2048 random characters,
//   3 decimal digits n, the marker scrambled with BrouilleAvecBourrage (n characters),
//   2048 random characters,
//   3 decimal digits m ("000" without a password), the password scrambled the same way,
//   0 to 999 random characters.
// The marker proves that the file is the builder's own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class EcritureGroupee;
}

namespace shell {

// Fixed marker text of the file (28 characters).
inline constexpr std::string_view MarqueurFichierMotPasse = "VTB-FICHIER-ACCES-BUILDER-01";
// Longest password: the prompt takes at most this many characters, so the editor of the
// password must not accept more (a longer one could never be typed again).
inline constexpr size_t LongueurMaxMotPasse = 20;
inline constexpr size_t LongueurBourrageMotPasse = 2048;

// The file in the program folder.
std::string CheminFichierMotPasse();

// The whole content for a password ("" for none); nothing when the password is longer than
// LongueurMaxMotPasse (its scrambled form then always fits the three-digit length).
std::optional<std::string> ComposeFichierMotPasse(std::string_view motPasse);
// The password held in a content; nothing when the content is cut short, a length is not
// three digits or the marker is wrong.
std::optional<std::string> AnalyseFichierMotPasse(std::string_view contenu);

// Writes the whole file again (through a temporary file renamed over it). False when the
// password is too long or the file cannot be written; the old file then stays whole.
bool EcritFichierMotPasse(std::string_view chemin, std::string_view motPasse);
// The same as one of the files of `groupe` (put in place at its Valide); a password too long
// refuses the group.
bool EcritFichierMotPasse(std::string_view chemin, std::string_view motPasse, plat::EcritureGroupee& groupe);
// True when the file exists, can be read and holds the right marker; the password is then
// given back (empty when none). False otherwise, `motPasse` untouched.
bool LitFichierMotPasse(std::string_view chemin, std::string& motPasse);

// "Vantortool Builder - version 2020-6-8" from the eight-digit version 20200608.
std::string TexteVersion(long version);
inline constexpr long VersionProgramme = 20200608;

} // namespace shell
