#pragma once
// The French texts of the HTML-text zone and of its HTML editor, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::zones::texte_html {
using namespace plat::litteraux;

// Inspector row and the settings button of the zone.
inline constexpr std::string_view SuppressionLignesVides = "Suppression des lignes vides";
inline constexpr std::string_view Parametrage = "Paramétrage"_ansi;

// The editor window.
inline constexpr std::string_view TitreEditeur = "Texte HTML";
inline constexpr std::string_view TitreTexteBrut = "Affichage texte brut en lecture seule (Problème connexion)"_ansi;
inline constexpr std::string_view ConnexionImpossible =
    "Connexion Internet impossible - vérifier que votre serveur Web Local est en cours d'exécution ou vos "
    "paramètres de connexion"_ansi;

} // namespace textes::zones::texte_html
