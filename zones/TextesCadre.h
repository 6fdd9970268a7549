#pragma once
// The French texts of the container zone (captions, choices, its access button), in the 8-bit
// code page of the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"
#include "zones/Textes.h"

namespace textes::zones::cadre {
using namespace plat::litteraux;

inline constexpr std::string_view AccesObjets = "Accès aux objets"_ansi;
inline constexpr std::string_view SpecifiquesObjet = "Paramètres spécifiques de l'objet"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtTitre = "Titre (%s)"_ansi;
inline constexpr std::string_view PrefixeTitre = "Titre"_ansi;
inline constexpr std::string_view TitreFormule = "Titre formule"_ansi;
inline constexpr std::string_view DessineBordure = "Dessine bordure"_ansi;
using textes::zones::CouleurFond;
inline constexpr std::string_view Positionnement = "Positionnement des objets"_ansi;
inline constexpr std::string_view ObjetsPositionnes = "Objets positionnés (mode par défaut)"_ansi;
inline constexpr std::string_view ObjetsCentresHorizontalement = "Objets centrés horizontalement sur 1 ligne"_ansi;
inline constexpr std::string_view ObjetsCentresVerticalement = "Objets centrés verticalement sur 1 colonne"_ansi;
inline constexpr std::string_view ChoixPositionnement =
    "Objets positionnés (mode par défaut);Objets centrés horizontalement sur 1 ligne;"
    "Objets centrés verticalement sur 1 colonne"_ansi;

} // namespace textes::zones::cadre
