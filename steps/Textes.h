/*
 * Holds the fixed French texts of the step editors as compile-time constants, grouped by editor.
 * Texts with accented letters carry the _ansi suffix, which gives them the 8-bit form, while plain
 * ASCII ones need no conversion. A new accented text needs the suffix as well, or it would keep
 * the encoding of the source. The using directive brings the suffix into this namespace.
 */
#pragma once
// Texts of the processing-step editors, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::steps {
using namespace plat::litteraux;

// Agenda and planning editor.
inline constexpr std::string_view Agenda = "Agenda";
inline constexpr std::string_view Planning = "Planning";
inline constexpr std::string_view MultiUtilisateurs = "Multi-utilisateurs";
inline constexpr std::string_view MonoUtilisateur = "Mono-utilisateur";
// The suffix is there for the "é" of "activé"; the single-user text below has no accent and goes
// without.
inline constexpr std::string_view ModeMultiUtilisateurs = "Mode Multi-utilisateurs activé"_ansi;
inline constexpr std::string_view ModeMonoUtilisateur = "Mode Mono-utilisateur";
inline constexpr std::string_view PremierJourSemaine = "(Se positionne toujours sur le 1er jour de la semaine)";
inline constexpr std::string_view PremierJourMois = "(Se positionne toujours sur le 1er jour du mois)";
inline constexpr std::string_view AucunFichierSaisie =
    "Aucun fichier QRB de saisie sélectionné dans l'onglet \"Evènement\""_ansi;
inline constexpr std::string_view Suppression = "Suppression";
// The %s marks the place of the class name, so the text is a format to fill in before display.
inline constexpr std::string_view ConfirmeSuppressionClasse = "Confirmer la suppression de la classe CSS spécifique <%s>"_ansi;

// Event visuals and field initialisation.
inline constexpr std::string_view ClasseObligatoire = "Classe CSS spécifique obligatoire"_ansi;

// Cube editor.
inline constexpr std::string_view TableObligatoire = "Table BDD obligatoire";
// This text and the next two share one pattern, with a single %s for the name of the item to
// delete.
inline constexpr std::string_view ConfirmeSuppressionColonne = "Confirmer la suppression de la colonne <%s>";
inline constexpr std::string_view ConfirmeSuppressionDimension = "Confirmer la suppression de la dimension <%s>";
inline constexpr std::string_view ConfirmeSuppressionValeur = "Confirmer la suppression de la valeur <%s>";
// The text states that the crossed setting is turned off, so it belongs where that has actually
// been done.
inline constexpr std::string_view DimensionCroiseeFin =
    "Une dimension croisée ne peut être placée à la fin de la liste - le paramètre <croisé> est désactivé"_ansi;
inline constexpr std::string_view TitreValeurObligatoire = "Titre de la valeur obligatoire";
inline constexpr std::string_view EnteteObligatoire = "Entête obligatoire"_ansi;
inline constexpr std::string_view ValeursDimension = "Valeurs dimension";
inline constexpr std::string_view NomDimension = "Nom dimension";
inline constexpr std::string_view ValeurNumerique = "Valeur numérique"_ansi;

// Export editor.
inline constexpr std::string_view NomFichierObligatoire = "Nom du fichier texte obligatoire";
inline constexpr std::string_view SeparateurObligatoire = "Séparateur de champs obligatoire"_ansi;
inline constexpr std::string_view SuppressionColonnesExistantes = "Suppression des colonnes existantes";
// Announces a deletion to come, so it has to be shown before the columns are removed.
inline constexpr std::string_view ColonnesDetectees =
    "Des colonnes exportées ont été détectées, elles vont être supprimées"_ansi;
// Adjacent literals are joined before the suffix applies, so one _ansi at the end covers all three
// pieces. The space closing each of the first two pieces separates the words across the join.
inline constexpr std::string_view AgregatsNonIntegres =
    "Des champs virtuels de type agrégat pur (avg, count,  max, min, sum) ont été détectés. En principe, ils sont "
    "utilisés dans des traitements réalisant des regroupements. Ils n'ont pas été automatiquement intégrés dans les "
    "colonnes exportées"_ansi;

// Exported column dialog.
inline constexpr std::string_view TotalBasColonne = "Total affiché en bas de la colonne"_ansi;
inline constexpr std::string_view SousTotalRupture = "Sous-total affiché en bas de chaque rupture"_ansi;
inline constexpr std::string_view TitreColonnesExcel =
    "Colonnes exportées (le nom de la colonne sera transformé : B5 par exemple)"_ansi;
// The single quotes set off the formula fragments quoted as examples, and the suffix again covers
// both joined pieces.
inline constexpr std::string_view NotaExcel =
    "Attention : si vous utilisez directement des formule Excel, le nom des fonctions doit être en anglais : "
    "'si(' devient 'if(', le séparateur d'arguments est la ',' au lieu du ';'"_ansi;

} // namespace textes::steps
