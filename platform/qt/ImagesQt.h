#pragma once
// Pictures read with Qt: why one could not be, in French (never Qt's own text).
#include <string>
#include <string_view>

class QImageReader;

namespace plat {

// The message for a picture that `lecteur` failed to read from `chemin` (8-bit program path,
// shown as CheminAffichage shows it): a missing file, a file that is no picture of a known
// format, a damaged picture, or else an unreadable file.
std::string RaisonImageIllisible(const QImageReader& lecteur, std::string_view chemin);

} // namespace plat
