#pragma once
// Colour texts of the colour and font dialogs. Colour values hold red in the low byte, then
// green, then blue. The empty text means no specific colour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The colour of a text: black for the empty text. HTML notation: "#rrggbb", digits of either
// case (missing or foreign digits count as 0). Decimal notation: the first three "-"-separated
// pieces are red, green and blue, each a whole number kept modulo 256; nothing when one of them
// is not a whole number.
std::optional<std::int32_t> LitTexteCouleur(std::string_view texte, bool notationHTML);

// "#RRGGBB" with upper-case digits, or "%d-%d-%d" of red, green and blue.
std::string EcritTexteCouleur(std::int32_t couleur, bool notationHTML);
