#pragma once
// Number formatting and parsing independent of the process locale ("." always).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// printf-like "%.<decimales>f" with "." as separator.
std::string FormateReelFixe(double v, int decimales);
// Shortest text that reads back to the same double ("1.5", "2", "0.1").
std::string FormateReelCourt(double v);
std::string FormateEntier(long long v);

// Whole text must be a number (leading/trailing spaces allowed); nullopt otherwise.
std::optional<long long> LitEntier(std::string_view s);
std::optional<double> LitReel(std::string_view s);
// The value, or the default when the text is not a number.
long long LitEntierDefaut(std::string_view s, long long defaut);
double LitReelDefaut(std::string_view s, double defaut);

} // namespace plat
