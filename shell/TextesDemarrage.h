/*
 * Supplies the wording of the main window, of the start-up tips and of the prompt about unsaved
 * changes. The tips are numbered from 0 to 3 and cut by hand into three separate lines, with no
 * line break inside the constants, so a display has to place the lines itself and in order.
 */
#pragma once
// Texts of the main window's layout, its start-up sequence and its save-changes prompt, in the
// 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::demarrage {
using namespace plat::litteraux;

inline constexpr std::string_view TitreApplication = "VantorTool";

// Layout.
inline constexpr std::string_view DossierSelectionne = "Dossier sélectionné :"_ansi;
// The leading space is part of the caption, here and in EnteteFichiersRecents, and sets the text
// off from the left edge.
inline constexpr std::string_view EnteteFichiers = " Fichiers de paramètres"_ansi;
inline constexpr std::string_view EnteteFichiersRecents = " Derniers fichiers ouverts";
inline constexpr std::string_view ThemeVisualise = "Thème visualisé dans le paramétrage :"_ansi;

// Save-changes prompt.
inline constexpr std::string_view Confirmation = "Confirmation";
inline constexpr std::string_view EnregistrerModifications = "Enregistrer les modifications";

// Start-up tips, three lines each.
inline constexpr std::string_view Astuce0Ligne1 =
    "Utilisez le filtre par mots-clés pour retrouver rapidement le fichier recherché"_ansi;
// The separator decides the search: a semicolon asks for all the words, a comma for at least one.
// A file matching only Mot1 is therefore found by "Mot1,Mot2" but not by "Mot1;Mot2". The tip has
// to change together with the filter's syntax.
inline constexpr std::string_view Astuce0Ligne2 =
    "Saisie d'un ou plusieurs mots-clés : Ex: Mot1;Mot2 recherche selon les tous les mots-clés"_ansi;
inline constexpr std::string_view Astuce0Ligne3 = "Ex: Mot1,Mot2 recherche selon au-moins un mot-clé"_ansi;
inline constexpr std::string_view Astuce1Ligne1 = "Utilisez le filtre par type pour";
// Continues the sentence begun in Astuce1Ligne1 and finished in Astuce1Ligne3; rewording one line
// means rereading the three together.
inline constexpr std::string_view Astuce1Ligne2 = "afficher uniquement les traitements d'un";
inline constexpr std::string_view Astuce1Ligne3 = "type particulier";
inline constexpr std::string_view Astuce2Ligne1 = "Touche <F2> dans le navigateur sur la page";
inline constexpr std::string_view Astuce2Ligne2 = "recherchée pour obtenir le nom exact du fichier QRB"_ansi;
inline constexpr std::string_view Astuce2Ligne3 = "à ouvrir"_ansi;
inline constexpr std::string_view Astuce3Ligne1 = "Ci-dessous - Liste des derniers fichiers ouverts classés"_ansi;
inline constexpr std::string_view Astuce3Ligne2 = "du plus récent au plus ancien. Double-clic"_ansi;
inline constexpr std::string_view Astuce3Ligne3 = "sur le fichier à ouvrir"_ansi;

} // namespace textes::demarrage
