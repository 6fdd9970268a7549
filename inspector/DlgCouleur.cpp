/*
 * Converts colours between text and a 32-bit value, in HTML or decimal notation.
 */
#include "inspector/DlgCouleur.h"

#include <limits>

#include "base/Explode.h"
#include "base/Identifiants.h"
#include "platform/Nombres.h"

namespace {

// A whole number in the range of a 32-bit integer, kept modulo 256 (0 to 255).
std::optional<int> ComposanteModulo(const std::string& piece)
{
    std::optional<long long> n = plat::LitEntier(piece);
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    // The second modulo brings negative remainders into range: 300 gives 44, and -1 gives -1, then
    // 255.
    return static_cast<int>(((*n % 256) + 256) % 256);
}

} // namespace

std::optional<std::int32_t> LitTexteCouleur(std::string_view texte, bool notationHTML)
{
    if (texte.empty())
        return 0;
    if (notationHTML)
        return ConvertitHexaEnCouleur(std::string(texte).c_str());
    TExplodeToArray pieces(texte, "-");
    std::int32_t couleur = 0;
    for (int i = 0; i < 3; ++i) {
        std::optional<int> c = ComposanteModulo(pieces.DonneElement(i));
        if (!c)
            return std::nullopt;
        // Piece i goes into byte i, red lowest: "255-128-0" gives 255 + 128 * 256 = 33023.
        couleur |= *c << (8 * i);
    }
    return couleur;
}

std::string EcritTexteCouleur(std::int32_t couleur, bool notationHTML)
{
    if (notationHTML)
        return ConvertitCouleurEnHexa(couleur);
    // Each component is masked to its byte, so bits above the third byte are ignored: 33023 gives
    // "255-128-0".
    return std::to_string(couleur & 255) + "-" + std::to_string((couleur >> 8) & 255) + "-" +
           std::to_string((couleur >> 16) & 255);
}
