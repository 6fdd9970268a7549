#pragma once
// New zone identifiers of a screen.
#include <string>
#include <vector>

class TStructFenetreIntegree;

namespace detail {

// The prefix followed by the smallest number from 1 that no zone of the screen of `surface`
// bears (the zones of every form of its processing block with a window, containers included,
// and those of the surface itself) and that is not among `exclus`.
std::string NouvelIdentifiantEcran(const TStructFenetreIntegree& surface, const std::string& prefixe,
                                   const std::vector<std::string>& exclus);

} // namespace detail
