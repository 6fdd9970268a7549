#pragma once
// Texts of the application shell, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::shell {
using namespace plat::litteraux;

inline constexpr std::string_view TitreFenetrePrincipale = "Vantortool-Builder"_ansi;
// Status line: the state of the local web server.
inline constexpr std::string_view Pret = "Prêt"_ansi;
inline constexpr std::string_view ConnexionLocaleInoperante =
    "La connexion avec le serveur local est non opérationnelle - Certaines opérations telles que les "
    "synchronisations avec la base de données ne fonctionneront pas"_ansi;
// Default title of the wait window.
inline constexpr std::string_view ChargementEnCours = "Chargement en cours"_ansi;

} // namespace textes::shell
