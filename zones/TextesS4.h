#pragma once
// The French texts of the embedded-processing and chart zones, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::zones::s4 {
using namespace plat::litteraux;

// Embedded processing step.
inline constexpr std::string_view RequeteSQL = "Requête SQL"_ansi;
inline constexpr std::string_view NomTraitement = "Nom traitement"_ansi;
inline constexpr std::string_view TitreSQL = "Conteneur : Tableau sur la base d'une requête SQL"_ansi;
// %s: the zone's identifier.
inline constexpr std::string_view FmtIdentiqueTraitement =
    "L'identifiant de l'objet <%s> doit être différent de celui du traitement incrusté"_ansi;

// Chart.
inline constexpr std::string_view TypeGraphique = "Type graphique"_ansi;
inline constexpr std::string_view Barre = "Barre"_ansi;

} // namespace textes::zones::s4
