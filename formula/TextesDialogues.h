/*
 * Supplies fixed captions, titles and questions for several small formula dialogs, as compile-time
 * views that need no initialisation or release. Every entry carries the `_ansi` suffix, even the
 * pure ASCII ones, so an accent can be added later without changing the declaration.
 */
#pragma once
// Texts of the function-wizard frame, the string-constant dialog and the formula order dialog,
// in the 8-bit code page (platform/TexteAnsi.h).
#include <string_view>

#include "platform/TexteAnsi.h"

namespace textes::dialoguesfml {
using namespace plat::litteraux;

// Shared captions and titles.
inline constexpr std::string_view Ok = "Ok"_ansi;
// Spelled "Ok" here, while the formula editor has its own "OK" constant; changing one leaves the
// other as it is.
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view TitreApplication = "VantorTool"_ansi;

// String-constant dialog.
inline constexpr std::string_view TitreConstanteChaine = "Constante chaîne"_ansi;

// Formula order dialog.
inline constexpr std::string_view TitreListeFormules = "Liste des formules/styles"_ansi;
inline constexpr std::string_view LibelleType = "Type :"_ansi;
// The next four captions cover two kinds, formulas and styles, each in an "always" and a
// "creation" variant.
inline constexpr std::string_view FormulesToujours = "Formules toujours"_ansi;
inline constexpr std::string_view FormulesCreation = "Formules création"_ansi;
inline constexpr std::string_view StylesToujours = "Styles toujours"_ansi;
inline constexpr std::string_view StylesCreation = "Styles création"_ansi;
// Column headings; the destination zone is also what the deletion question below quotes.
inline constexpr std::string_view ColonneZoneDestinataire = "Zone destinataire"_ansi;
inline constexpr std::string_view ColonneFormuleStyle = "Formule/style"_ansi;
inline constexpr std::string_view BulleAjouterFormule = "Ajouter formule/style"_ansi;
inline constexpr std::string_view BulleModifier = "Modifier"_ansi;
inline constexpr std::string_view BulleSupprimer = "Supprimer"_ansi;
inline constexpr std::string_view TitreSauver = "Sauver"_ansi;
inline constexpr std::string_view ConfirmerModifications = "Confirmer les modifications"_ansi;
// Title that goes with the question below, whose "%s" must be filled in before display.
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
// %s: the row's destination zone.
inline constexpr std::string_view ConfirmerSuppression = "Confirmer la suppression <%s>"_ansi;

// Destination-zone chooser.
inline constexpr std::string_view TitreChoixZoneDestination = "Choix type Formule"_ansi;
// The trailing colon is part of the caption, as in `LibelleType`.
inline constexpr std::string_view LibelleZoneDestination = "Zone destination :"_ansi;
inline constexpr std::string_view Suivant = "Suivant"_ansi;

} // namespace textes::dialoguesfml
