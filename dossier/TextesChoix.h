/*
 * Holds the captions of the small choice dialogs, already converted by the _ansi literal, so a Qt
 * dialog must convert each one to a QString before it can show it.
 */
#pragma once
// Texts of the small choosers, in the 8-bit code page.
#include "platform/TexteAnsi.h"

namespace textes::choix {
using namespace plat::litteraux;

inline constexpr std::string_view Ok = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view TitreTypeTraitement = "Choix du type de traitement"_ansi;
inline constexpr std::string_view Type = "Type"_ansi;
inline constexpr std::string_view TraitementDirect = "Traitement direct"_ansi;
// An included QRB file goes in whole, whereas TraitementDirect inserts a single model.
inline constexpr std::string_view InclusionQRB = "Inclusion d'un autre fichier QRB complet"_ansi;
inline constexpr std::string_view FichierQRBAInclure = "Fichier QRB à inclure :"_ansi;
inline constexpr std::string_view TitreRegroupement = "Propriétés sélection"_ansi;
inline constexpr std::string_view NomColonne = "Nom colonne :"_ansi;

} // namespace textes::choix
