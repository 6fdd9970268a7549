#pragma once
// Texts of the expression evaluator, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::evaluateur {
using namespace plat::litteraux;

// Title of the box that shows a syntax error.
inline constexpr std::string_view Titre = "VantorTool"_ansi;

// Syntax errors of the analysis.
inline constexpr std::string_view ErreurFinFonction = "Erreur fin de fonction"_ansi;
inline constexpr std::string_view ErreurParentheseFermante = "Erreur parenthèse fermante"_ansi;
inline constexpr std::string_view SequenceNonConforme = "Séquence de caractère non conforme"_ansi;
inline constexpr std::string_view ParenthesesNonEquilibrees = "Parenthèses non équilibrées"_ansi;
inline constexpr std::string_view CrochetOuvrantManquant = "Crochet ouvrant de fonction manquant"_ansi;
inline constexpr std::string_view ChaineNonTerminee = "Chaîne de caractères non terminée"_ansi;
inline constexpr std::string_view SeparateurHorsFonction = "Point-virgule hors d'une fonction"_ansi;
// %s: the run of digits and points.
inline constexpr std::string_view NombreNonConforme = "Nombre non conforme : %s"_ansi;
// %s: the greatest number of nested groups.
inline constexpr std::string_view ImbricationTropProfonde = "Imbrication trop profonde (%s niveaux au plus)"_ansi;

// Weekday names, Monday first.
inline constexpr std::string_view NomsJours[7] = {
    "Lundi"_ansi, "Mardi"_ansi, "Mercredi"_ansi, "Jeudi"_ansi, "Vendredi"_ansi, "Samedi"_ansi, "Dimanche"_ansi,
};

} // namespace textes::evaluateur
