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
inline constexpr std::string_view ModeMultiUtilisateurs = "Mode Multi-utilisateurs activé"_ansi;
inline constexpr std::string_view ModeMonoUtilisateur = "Mode Mono-utilisateur";
inline constexpr std::string_view PremierJourSemaine = "(Se positionne toujours sur le 1er jour de la semaine)";
inline constexpr std::string_view PremierJourMois = "(Se positionne toujours sur le 1er jour du mois)";
inline constexpr std::string_view AucunFichierSaisie =
    "Aucun fichier QRB de saisie sélectionné dans l'onglet \"Evènement\""_ansi;
inline constexpr std::string_view Suppression = "Suppression";
inline constexpr std::string_view ConfirmeSuppressionClasse = "Confirmer la suppression de la classe CSS spécifique <%s>"_ansi;

// Event visuals and field initialisation.
inline constexpr std::string_view ClasseObligatoire = "Classe CSS spécifique obligatoire"_ansi;

// Cube editor.
inline constexpr std::string_view TableObligatoire = "Table BDD obligatoire";
inline constexpr std::string_view ConfirmeSuppressionColonne = "Confirmer la suppression de la colonne <%s>";
inline constexpr std::string_view ConfirmeSuppressionDimension = "Confirmer la suppression de la dimension <%s>";
inline constexpr std::string_view ConfirmeSuppressionValeur = "Confirmer la suppression de la valeur <%s>";
inline constexpr std::string_view DimensionCroiseeFin =
    "Une dimension croisée ne peut être placée à la fin de la liste - le paramètre <croisé> est désactivé"_ansi;
inline constexpr std::string_view TitreValeurObligatoire = "Titre de la valeur obligatoire";
inline constexpr std::string_view EnteteObligatoire = "Entête obligatoire"_ansi;
inline constexpr std::string_view ValeursDimension = "Valeurs dimension";
inline constexpr std::string_view NomDimension = "Nom dimension";
inline constexpr std::string_view ValeurNumerique = "Valeur numérique"_ansi;

} // namespace textes::steps
