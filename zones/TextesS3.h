#pragma once
// The French texts of the dynamic-image, menu, slide-show and palette zones, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::zones::s3 {
using namespace plat::litteraux;

// Dynamic-image inspector.
inline constexpr std::string_view TailleImage = "Taille image";
inline constexpr std::string_view ChoixTailleImage = "CONSERVATION;DEFORMATION";
inline constexpr std::string_view RepertoireNomImage = "Répertoire + nom image"_ansi;
inline constexpr std::string_view SectionTache = "Exécution d'une tâche si clic"_ansi;
inline constexpr std::string_view NomTache = "Nom de la tâche"_ansi;

} // namespace textes::zones::s3
