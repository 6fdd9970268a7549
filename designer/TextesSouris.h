#pragma once
// Texts of the zone information bubble and the keys the edge drags write, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::souris {
using namespace plat::litteraux;

inline constexpr std::string_view SeparateurId = " : "_ansi;
inline constexpr std::string_view PourSmartphone = " (pour Smartphone)"_ansi;
inline constexpr std::string_view Origine = "Origine : "_ansi;
inline constexpr std::string_view Taille = " - Taille : "_ansi;
inline constexpr std::string_view Virgule = ", "_ansi;
inline constexpr std::string_view Mm = " mm"_ansi;
inline constexpr std::string_view Px = " px"_ansi;

inline constexpr std::string_view CleTypePanneau = "TypePanneau"_ansi;
inline constexpr std::string_view PanneauAcces = "5"_ansi;
inline constexpr std::string_view CleHauteurFenetre = "HauteurFenetre"_ansi;
inline constexpr std::string_view CleLargeurFenetre = "LargeurFenetre"_ansi;
inline constexpr std::string_view ClasseurOnglets = "tpl_classeur_onglets"_ansi;

} // namespace textes::souris
