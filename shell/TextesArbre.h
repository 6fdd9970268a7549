/*
 * Supplies the tree's root folder and file mask along with the labels of its filter panel.
 * Accented literals carry the _ansi suffix, which converts them to the code page; plain ASCII ones
 * do without it, and a new accented text needs it.
 */
#pragma once
// Texts of the QRB file tree and its filters, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::arbre {
using namespace plat::litteraux;

// The escaped backslash is a single character in the value, and the path is relative, with no
// separator at either end.
inline constexpr std::string_view RacineConfig = "system\\config";
inline constexpr std::string_view MasqueQRB = "*.qrb";
// Holds one %s, so it has to be formatted with exactly one string argument.
inline constexpr std::string_view MsgRepertoireInexistant = "Répertoire inexistant : [%s]"_ansi;

// Filter panel.
inline constexpr std::string_view Filtre = "Filtre";
inline constexpr std::string_view ParMotsCles = "Par mots-clés :"_ansi;
// States the search syntax to the user: a comma means OR, a semicolon AND. It must change along
// with the code that splits the keywords.
inline constexpr std::string_view AideMotsCles =
    "Mots-clés de recherche (séparateur ',' = OU - séparateur ';' = ET)"_ansi;
inline constexpr std::string_view ParType = "Par type :";

// Items of the type filter.
inline constexpr std::string_view Tous = "Tous";
inline constexpr std::string_view PanneauCentral = "Panneau central";
inline constexpr std::string_view PanneauHaut = "Panneau haut";
inline constexpr std::string_view PanneauGauche = "Panneau gauche";
inline constexpr std::string_view PanneauDroit = "Panneau droit";
inline constexpr std::string_view PanneauBas = "Panneau bas";
inline constexpr std::string_view PanneauAcces = "Panneau d'accès application"_ansi;
inline constexpr std::string_view Cube = "Cube";
inline constexpr std::string_view Agenda = "Agenda";
inline constexpr std::string_view Planning = "Planning";
inline constexpr std::string_view Edition = "Edition";
inline constexpr std::string_view Export = "Export";
inline constexpr std::string_view Import = "Import";
inline constexpr std::string_view Scanner = "Scanner";

} // namespace textes::arbre
