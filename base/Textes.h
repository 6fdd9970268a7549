#pragma once
// Texts of the base library, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::base {
using namespace plat::litteraux;

// Copy of a folder tree; %s: a path.
inline constexpr std::string_view CreationRepertoireImpossible = "Impossible de créer le répertoire <%s>"_ansi;
inline constexpr std::string_view CopieFichierImpossible = "Impossible de copier le fichier <%s>"_ansi;
inline constexpr std::string_view TransfertFichier = "Transfert : %s"_ansi;
inline constexpr std::string_view SuppressionFichier = "Suppression fichier : %s"_ansi;
// %s: the number of files, of copies, of files still to copy.
inline constexpr std::string_view TotalTransfert = "Total : %s fichiers - Transférés : %s - En attente : %s"_ansi;

} // namespace textes::base
