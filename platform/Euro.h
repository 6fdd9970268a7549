#pragma once
// The euro sign of the program's code page (Windows-1252).
#include <string_view>

namespace plat {

inline constexpr std::string_view EuroAnsi = "\x80";

} // namespace plat
