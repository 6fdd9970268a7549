#pragma once
// Texts of the dossier manager, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::gestionnaire {
using namespace plat::litteraux;

inline constexpr std::string_view ChargementEnCours = "Chargement en cours"_ansi;
inline constexpr std::string_view ModificationEnCours = "Modification en cours"_ansi;
inline constexpr std::string_view MenuDetectionAutomatiquePagesInit = "Sélection automatique de la page initiale"_ansi;
inline constexpr std::string_view MenuSelectionPageInit = "Sélection de la page initiale à la connexion"_ansi;
inline constexpr std::string_view ThemeMobile = "Mobile";
inline constexpr std::string_view ThemeDesktop = "Desktop";
inline constexpr std::string_view TitreErreur = "Erreur"_ansi;
inline constexpr std::string_view RepertoireInexistant = "Répertoire inexistant : [%s]"_ansi;
// %s: the file, then " (the reason)" or nothing.
inline constexpr std::string_view EnregistrementImpossible =
    "Impossible d'enregistrer le fichier <%s>%s. Les modifications n'ont pas été enregistrées."_ansi;

} // namespace textes::gestionnaire
