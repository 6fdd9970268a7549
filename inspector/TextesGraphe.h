/*
 * Gathers the wording of the chart windows as compile-time views, including the message that the
 * column-number fields show for a number outside their list. Some texts are whole messages, others
 * are patterns or prefixes to be completed.
 */
#pragma once
// Texts of the chart, series and chart-source dialogs, in the 8-bit code page
// (platform/TexteAnsi.h).
#include "zones/TextesInspecteur.h"

namespace textes::graphe {
using namespace plat::litteraux;

// Shares the inspector's information title, so both change together.
inline constexpr std::string_view Titre = inspecteur::TitreInformation;
inline constexpr std::string_view TitreAssistant = "Assistant Graphique"_ansi;
inline constexpr std::string_view TitreSerie = "Série"_ansi;
inline constexpr std::string_view TitreNomSerie = "Nom série graphique"_ansi;
inline constexpr std::string_view TitreZonesManuelles = "Zones écran manuelles"_ansi;
// Shown by TChoixColonneGraphe::ChampEdite when the typed number has no entry in the pick list.
inline constexpr std::string_view MsgColonneInexistante = "Numéro de colonne inexistant dans la liste"_ansi;
inline constexpr std::string_view MsgUneSerie = "Ce type de graphique n'accepte qu'une seule série"_ansi;
inline constexpr std::string_view MsgAucuneListe = "Aucune liste définie"_ansi;
inline constexpr std::string_view MsgSerieNecessaire =
    "Impossible de supprimer cette série car au moins une série est nécessaire"_ansi;
inline constexpr std::string_view MsgNomSerie = "Nom série obligatoire"_ansi;
inline constexpr std::string_view MsgPasEntier = "Le nombre saisi n'est pas un nombre entier"_ansi;
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
inline constexpr std::string_view FmtSuppression = "Confirmer la suppression de la colonne <%s>"_ansi;
// Ends without a space: a number appended directly gives "Série n°2".
inline constexpr std::string_view PrefixeSerie = "Série n°"_ansi;
inline constexpr std::string_view AucuneLegende = "Aucune légende pour ce type de graphique"_ansi;
// Ends with a space, so a value can follow directly.
inline constexpr std::string_view GraphiqueAuto = "Graphique auto : "_ansi;

} // namespace textes::graphe
