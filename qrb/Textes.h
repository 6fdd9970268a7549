#pragma once
// Texts of the QRB model, in the 8-bit code page (platform/TexteAnsi.h). The display names of
// the zone types stay in their table (qrb/TypesZones.cpp).
#include "platform/TexteAnsi.h"

namespace textes::qrb {
using namespace plat::litteraux;

// Labels of the processing-step types, by "TypeTraitement" code.
inline constexpr std::string_view ListeStandard = "Liste standard"_ansi;                                // 0
inline constexpr std::string_view ListeAvancee = "Liste avancée"_ansi;                                  // 1
inline constexpr std::string_view FormulaireStandard = "Formulaire standard [AVEC BDD]"_ansi;           // 2
inline constexpr std::string_view FormulaireMultiLignes = "Formulaire multi-lignes [AVEC BDD]"_ansi;    // 3
inline constexpr std::string_view Impression = "Impression"_ansi;                                       // 4
inline constexpr std::string_view FormulaireFixe = "Formulaire fixe [SANS BDD]"_ansi;                   // 5
inline constexpr std::string_view DossierImpressionMarges = "Dossier d'impression : Marge haut/bas"_ansi; // 11

} // namespace textes::qrb
