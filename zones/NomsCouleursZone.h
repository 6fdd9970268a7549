#pragma once
// Helpers of the drawing and file zones: colour texts read strictly, names kept inside the
// dossier's folders, and those folders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/AnalyseFichier.h"

namespace detail {

// "r-g-b" (three whole numbers joined by "-") as a Windows colour, each number taken modulo 256;
// none for any other text.
std::optional<std::int32_t> LitCouleurStricte(std::string_view texte);
// The colour of a text and its flag when it counts (flag on, text a colour); none otherwise.
std::optional<std::int32_t> CouleurSiActive(const std::string& texte, bool ok);
// The name check of the base library (base/AnalyseFichier.h).
using ::EstNomRelatifSur;
// The open dossier's folder, a "\" appended when missing, then `sousRepertoire`.
std::string RepertoireDuDossier(std::string_view sousRepertoire);

} // namespace detail
