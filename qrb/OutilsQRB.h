#pragma once
// Small text helpers of the QRB reader and writer (inline, on string_view; NUL bytes are
// ordinary bytes here).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

namespace qrbint {

// Pre-order, depth-first walk of the items under a block, without recursion: each item is
// visited (`visite` returns true to stop the walk) and a child block is walked at once, before
// its next sibling. Empty slots are skipped. True when the walk was stopped.
template <typename Visite>
bool ParcoursPrefixe(const TtplBlocQRB& racine, Visite&& visite)
{
    std::vector<std::pair<const TtplBlocQRB*, size_t>> pile{{&racine, 0}};
    while (!pile.empty()) {
        auto& [bloc, i] = pile.back();
        if (i >= bloc->Enfants.size()) {
            pile.pop_back();
            continue;
        }
        TGeneriqueQRB* e = bloc->Enfants[i++].get();
        if (!e)
            continue;
        if (visite(e))
            return true;
        if (e->Type == QRB_BLOC)
            pile.emplace_back(CommeElement<TtplBlocQRB>(e), 0);
    }
    return false;
}

inline bool EstBlanc(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Spaces and control characters (codes 0 to 32) removed at both ends.
inline std::string_view Coupe(std::string_view s)
{
    size_t d = 0, f = s.size();
    while (d < f && EstBlanc(s[d]))
        ++d;
    while (f > d && EstBlanc(s[f - 1]))
        --f;
    return s.substr(d, f - d);
}

inline bool Contient(std::string_view s, std::string_view t)
{
    return s.find(t) != std::string_view::npos;
}

inline bool CommencePar(std::string_view s, std::string_view t)
{
    return s.size() >= t.size() && s.compare(0, t.size(), t) == 0;
}

// The text without its first and last characters ("" for one character or none).
inline std::string_view SansBornes(std::string_view s)
{
    return s.size() < 2 ? std::string_view{} : s.substr(1, s.size() - 2);
}

// Every occurrence replaced, left to right, inserted text not searched again.
inline std::string Remplace(std::string_view s, std::string_view cherche, std::string_view par)
{
    std::string r;
    if (cherche.empty())
        return std::string(s);
    size_t d = 0;
    for (;;) {
        size_t p = s.find(cherche, d);
        if (p == std::string_view::npos)
            break;
        r.append(s.substr(d, p - d));
        r.append(par);
        d = p + cherche.size();
    }
    r.append(s.substr(d));
    return r;
}

inline void RemplaceEnPlace(std::string& s, std::string_view cherche, std::string_view par)
{
    if (s.find(cherche) != std::string::npos)
        s = Remplace(s, cherche, par);
}

// Split at every separator; an empty text gives no part, the text after the last separator is
// always one more part.
inline void Decoupe(std::string_view s, char sep, std::vector<std::string>& parties)
{
    if (s.empty())
        return;
    size_t d = 0;
    for (;;) {
        const size_t p = s.find(sep, d);
        if (p == std::string_view::npos) {
            parties.emplace_back(s.substr(d));
            return;
        }
        parties.emplace_back(s.substr(d, p - d));
        d = p + 1;
    }
}

inline bool EstAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Windows-1252 to UTF-8 and back, appended to `sortie`: ASCII runs are copied as they are, the
// other characters go through the platform's code-page functions one by one (several times
// faster than whole-text conversions on the mostly-ASCII lines of QRB files).
using plat::AjouteAnsiEnUtf8;
using plat::AjouteUtf8EnAnsi;

} // namespace qrbint
