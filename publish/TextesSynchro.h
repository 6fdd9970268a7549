#pragma once
// Texts of the transfer types and sites that the model side of the transfer window gives, in
// the 8-bit code page (platform/TexteAnsi.h). The window's other texts:
// publish/qt/TextesFenSynchro.h.
#include <string_view>

#include "platform/TexteAnsi.h"

namespace textes::fensynchro {
using namespace plat::litteraux;

// Names of the transfer types, by type (publish/TypesTransfert.h).
inline constexpr std::string_view Types[] = {
    "Sources/programme de VantorTool"_ansi,
    "Système/paramétrage"_ansi,
    "Structure de la base de données (sans données)"_ansi,
    "Tables complètes de la base de données (avec données)"_ansi,
    "Vantortool-Sync pour postes déconnectés"_ansi,
};
// Shown for a site without RootFTP (the word as the program has always written it).
inline constexpr std::string_view AucuneRacine = "Aucune répertoire racine paramétré"_ansi;

} // namespace textes::fensynchro
