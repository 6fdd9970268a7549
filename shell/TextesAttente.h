#pragma once
// Texts of the wait window, the tip window and the about box, in the 8-bit code page
// (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::shell {
using namespace plat::litteraux;

// Wait window.
inline constexpr std::string_view Arreter = "Arrêter"_ansi;
// Tip window.
inline constexpr std::string_view LeSaviezVous = "Le saviez vous ?";
inline constexpr std::string_view NePlusAfficher = "Ne plus afficher";
// About box.
inline constexpr std::string_view TitreAPropos = "A propos de";
inline constexpr std::string_view NomApplicationAPropos = "Vantortool-Builder - version ";
inline constexpr std::string_view AdresseWebEditeur = "https://www.vantortool.example/";
inline constexpr std::string_view Fermer = "Fermer";

} // namespace textes::shell
