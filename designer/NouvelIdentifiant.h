#pragma once
// New zone identifiers of a screen.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TStructFenetreIntegree;

namespace detail {

// The prefix followed by the smallest number from 1 that no zone of the screen of `surface`
// bears (the zones of every form of its processing block with a window, containers included,
// and those of the surface itself) and that is not among `exclus`.
std::string NouvelIdentifiantEcran(const TStructFenetreIntegree& surface, const std::string& prefixe,
                                   const std::vector<std::string>& exclus);

// The identifiers borne on the screen of a surface, gathered once, for an operation that gives
// many new ones while the screen gains no identifier other than those it gives (a copy).
class TIdentifiantsEcran {
public:
    explicit TIdentifiantsEcran(const TStructFenetreIntegree& surface);
    // What NouvelIdentifiantEcran(surface, prefixe, the identifiers given so far) gives; counted
    // as borne from now on.
    std::string Nouveau(const std::string& prefixe);

private:
    std::unordered_set<std::string> ids_;
    std::unordered_map<std::string, long long> suivant_;  // by prefix: numbers below are borne
};

} // namespace detail
