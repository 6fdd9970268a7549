#pragma once
// Name and version shown by the about box.
#include <string>

namespace shell {

// "Vantortool-Builder - version 20-6 (8)" from the eight-digit build date 20200608: the year's
// last two digits, the month and the day without leading zeros.
std::string TexteNomVersionAPropos(long dateConstruction);

} // namespace shell
