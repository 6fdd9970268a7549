#pragma once
// The fixed list of server time zones offered by the general settings (names of the IANA time
// zone database, a few backward-compatible aliases included, and "UTC").
#include <cstddef>
#include <span>
#include <string_view>

namespace shell {

inline constexpr std::size_t NombreFuseauxHoraires = 469;
// Selected when the stored zone is absent, empty or not in the list.
inline constexpr std::string_view FuseauHoraireDefaut = "Europe/Paris";

// The names in their fixed order (not sorted for display).
std::span<const std::string_view> FuseauxHoraires();

} // namespace shell
