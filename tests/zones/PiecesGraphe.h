#pragma once
// Reading the chart part of a zone line into chart settings, as the zone-line loader does.
#include <string>
#include <utility>
#include <vector>

#include "zones/StructureGraphique.h"

namespace vttest {

// The pieces of a chart part as the loader hands them: split at the unescaped commas, at the first
// "=", the escapes undone.
inline std::vector<std::pair<std::string, std::string>> PiecesGraphe(const std::string& partie)
{
    std::vector<std::pair<std::string, std::string>> r;
    std::string courant;
    const auto termine = [&] {
        if (!courant.empty()) {
            const size_t e = courant.find('=');
            r.emplace_back(courant.substr(0, e), e == std::string::npos ? "" : courant.substr(e + 1));
        }
        courant.clear();
    };
    for (size_t i = 0; i < partie.size(); ++i) {
        const char c = partie[i];
        if (c == '\\' && i + 1 < partie.size() && (partie[i + 1] == ',' || partie[i + 1] == '[' || partie[i + 1] == ']'))
            courant += partie[++i];
        else if (c == ',')
            termine();
        else
            courant += c;
    }
    termine();
    return r;
}

// A new structure that reads the pieces of `partie` in order.
inline void LitPartieGraphe(TStructureGraphique& g, const std::string& partie)
{
    for (const auto& [cle, valeur] : PiecesGraphe(partie))
        g.AffecteParametre(cle, valeur);
}

} // namespace vttest
