#pragma once
// The start-up tips of the main window: four hints of three lines, one of them shown at about
// one start in four unless the settings switch them off.
#include <optional>
#include <string_view>

namespace shell {

struct TAstuce {
    std::string_view ligne1, ligne2, ligne3;
};
inline constexpr int NombreAstuces = 4;

// The tip `numero` (0 to 3; the number is taken modulo 4).
const TAstuce& Astuce(int numero);

// Whether this start shows a tip, and which: the generator is seeded from the clock and drawn;
// a draw divisible by 4 shows the tip of the next draw modulo 4. Not reseeded in between: a
// second seed in the same second would give the same draw, hence always the first tip.
std::optional<int> TireAstuceDemarrage();

} // namespace shell
