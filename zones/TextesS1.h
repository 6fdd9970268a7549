/*
 * Gathers the captions, file filters and refusal texts of four small zone types as compile-time
 * 8-bit constants. It shares no names with the text-label header: the border and background
 * captions are copies, so a common rewording has to be made in both.
 */
#pragma once
// The French texts of the video, external-program, line and simple-frame zones, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::zones::s1 {
using namespace plat::litteraux;

// Video zone.
inline constexpr std::string_view VideoStreaming = "Vidéo en streaming"_ansi;
inline constexpr std::string_view UrlStreaming = "URL streaming"_ansi;
inline constexpr std::string_view FichierVideo = "Fichier vidéo"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtTitre = "Titre (%s)"_ansi;
inline constexpr std::string_view PrefixeTitre = "Titre"_ansi;
inline constexpr std::string_view DessineBordure = "Dessine bordure"_ansi;
// Six pairs of description and pattern, separated by "|". The first piece must end with "|",
// because the two literals are joined as they stand; the _ansi suffix on the last one applies to
// the whole.
inline constexpr std::string_view FiltreVideo =
    "Fichiers mp4 (HTML 5)|*.mp4|Fichiers ogg (HTML 5)|*.ogg|Fichiers webm (HTML 5)|*.webm|"
    "Fichiers mpeg (Plugin)|*.mpeg|Fichiers mov (Plugin)|*.mov|Fichiers flash (Plugin)|*.swf"_ansi;

// External-program zone.
inline constexpr std::string_view FichierHTML = "Fichier HTML"_ansi;
inline constexpr std::string_view FiltreHTML = "Fichiers HTML|*.html|Fichiers HTM|*.htm"_ansi;
// Same text as the FichierHTML caption, but kept apart as the title for the refusal below.
inline constexpr std::string_view TitreFichierRefuse = "Fichier HTML"_ansi;
// %s: the chosen file.
inline constexpr std::string_view MsgHorsPlugins =
    "Le fichier <%s> n'est pas dans le répertoire des plugins du dossier"_ansi;

// Line zone.
inline constexpr std::string_view LigneVerticale = "Ligne verticale"_ansi;
inline constexpr std::string_view LigneComplete = "Ligne complète"_ansi;
inline constexpr std::string_view Couleur = "Couleur"_ansi;

// Simple-frame zone.
inline constexpr std::string_view CouleurFond = "Couleur fond"_ansi;
inline constexpr std::string_view CouleurBordures = "Couleur des bordures"_ansi;
inline constexpr std::string_view BordureHaut = "Bordure haut"_ansi;
inline constexpr std::string_view BordureBas = "Bordure bas"_ansi;
inline constexpr std::string_view BordureGauche = "Bordure gauche"_ansi;
inline constexpr std::string_view BordureDroite = "Bordure droite"_ansi;

} // namespace textes::zones::s1
