#pragma once
// Texts of the designer, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::concepteur {
using namespace plat::litteraux;

// The duplicate-identifier window.
inline constexpr std::string_view TitreDoublons = "Doublons détectés sur les identifiants des objets"_ansi;
inline constexpr std::string_view AvertissementDoublons =
    "Avertissement - des identifiants avec des noms identiques ont été détectés. Des dysfonctionnements sont "
    "possibles."_ansi;
inline constexpr std::string_view Identifiant = "Identifiant"_ansi;
inline constexpr std::string_view Objet = "Objet"_ansi;

// Nodes of the QRB structure viewer.
inline constexpr std::string_view GroupeCreation = "Groupe de création"_ansi;
inline constexpr std::string_view FinGroupeCreation = "Fin de groupe de création"_ansi;
inline constexpr std::string_view ConteneurFlottant = "Conteneur flottant"_ansi;
inline constexpr std::string_view FinConteneurFlottant = "Fin de conteneur flottant"_ansi;
inline constexpr std::string_view Formulaire = "Formulaire"_ansi;

} // namespace textes::concepteur
