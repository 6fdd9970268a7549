#pragma once
// The French texts of the further zone types and of their design controls, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::zones::suite {
using namespace plat::litteraux;

// Captions of the design controls.
inline constexpr std::string_view Video = "Vidéo"_ansi;
inline constexpr std::string_view PluginExterne = "Plugin HTML externe"_ansi;
inline constexpr std::string_view Menu = "Menu :"_ansi;
inline constexpr std::string_view TraitementSQL = "Traitement SQL intégré"_ansi;
inline constexpr std::string_view TraitementListe = "Liste/Formulaire multi-lignes intégré"_ansi;
inline constexpr std::string_view TraitementIntegre = "Traitement intégré : "_ansi;
inline constexpr std::string_view Graphique = "Graphique"_ansi;
inline constexpr std::string_view GraphiqueType = "Graphique : "_ansi;
inline constexpr std::string_view Barre = "Barre"_ansi;
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
inline constexpr std::string_view UrlIncrustee = "Url incrustée"_ansi;
inline constexpr std::string_view ImageDynamique = "Image dynamique"_ansi;
inline constexpr std::string_view SlideShow = "Slide show"_ansi;
inline constexpr std::string_view SlideTexte = "Slideshow texte"_ansi;

// Inspector rows shared by the further zone types.
inline constexpr std::string_view SectionSpecifique = "Paramètres spécifiques de l'objet"_ansi;

} // namespace textes::zones::suite
