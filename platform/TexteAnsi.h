#pragma once
// The program's French texts: written in UTF-8 in the sources, turned into the 8-bit code page
// (Windows-1252) at compile time. "Prêt"_ansi is a std::string_view of the 8-bit bytes, held
// in static storage; a character the code page cannot hold does not compile.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

namespace detail {

// 0x80-0x9F of Windows-1252; the unassigned bytes keep their C1 control.
inline constexpr char16_t k1252Haut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Windows-1252 byte of a code point, or -1 when the code page has none.
constexpr int OctetAnsi(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (k1252Haut[i] == u)
            return 0x80 + i;
    return -1;
}

// Not constexpr: reaching it while converting a source text stops the compilation.
void TexteSourceNonConvertible();
// Not constexpr: reaching it while checking a literal stops the compilation.
void LitteralUtf8();

} // namespace detail

// Whether `s` holds a well-formed UTF-8 sequence of two to four bytes: the form a character
// outside ASCII written in a source takes, never 8-bit French text (8-bit text holding one is
// UTF-8 shown as 8-bit: "Ã©").
constexpr bool ContientUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t suite = c >= 0xC2 && c <= 0xDF   ? 1
                                  : c >= 0xE0 && c <= 0xEF ? 2
                                  : c >= 0xF0 && c <= 0xF4 ? 3
                                                           : 0;
        if (suite == 0 || i + suite >= s.size())
            continue;
        bool forme = true;
        for (std::size_t k = 1; k <= suite; ++k)
            forme = forme && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (forme)
            return true;
    }
    return false;
}

// A UTF-8 source literal held in Windows-1252 (a structural type, so that it can be a template
// argument); `octets` is NUL-terminated.
template <std::size_t N>
struct TexteAnsi {
    char octets[N] = {};
    std::size_t taille = 0;

    consteval TexteAnsi(const char (&utf8)[N])
    {
        for (std::size_t i = 0; i + 1 < N;)
            octets[taille++] = static_cast<char>(OctetSuivant(utf8, i));
    }
    constexpr std::string_view Vue() const { return {octets, taille}; }

private:
    // Decodes the code point at utf8[i] (advancing i) and gives its 8-bit byte.
    static consteval int OctetSuivant(const char (&utf8)[N], std::size_t& i)
    {
        const auto c = static_cast<unsigned char>(utf8[i++]);
        const int suite = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (suite < 0)
            detail::TexteSourceNonConvertible();
        char32_t u = suite == 0 ? c : c & (0x3F >> suite);
        for (int k = 0; k < suite; ++k) {
            const auto s = static_cast<unsigned char>(i + 1 < N ? utf8[i] : 0);
            if ((s & 0xC0) != 0x80)
                detail::TexteSourceNonConvertible();
            u = (u << 6) | (s & 0x3F);
            ++i;
        }
        const int octet = detail::OctetAnsi(u);
        if (octet < 0)
            detail::TexteSourceNonConvertible();
        return octet;
    }
};

inline namespace litteraux {
// "texte"_ansi: the 8-bit form of a UTF-8 source literal.
template <TexteAnsi T>
constexpr std::string_view operator""_ansi()
{
    return T.Vue();
}

// "texte"_utf8: a literal kept in UTF-8 on purpose (a UTF-8 file's text, a system name, a
// terminal's line); never program text, which VueAnsi refuses it as.
constexpr const char* operator""_utf8(const char* texte, std::size_t)
{
    return texte;
}
} // namespace litteraux

// 8-bit program text where a function takes it: a view of program text (std::string,
// std::string_view, "…"_ansi) or of a literal. A literal holding UTF-8 (a character outside
// ASCII typed in the source) does not compile here: write it "…"_ansi; 8-bit bytes written as
// escapes ("\xE9") pass. Nor does a const char* compile, whose encoding nothing says.
class VueAnsi : public std::string_view {
public:
    constexpr VueAnsi() = default;
    constexpr VueAnsi(std::string_view texte) : std::string_view(texte) {}
    constexpr VueAnsi(const std::string& texte) : std::string_view(texte) {}
    template <std::size_t N>
    consteval VueAnsi(const char (&litteral)[N]) : std::string_view(litteral)
    {
        if (ContientUtf8(*this))
            detail::LitteralUtf8();
    }
};

// `modele` with each "%s" replaced in turn by the next value (an inserted value is not searched
// again; an "%s" beyond the values stays).
std::string Complete(VueAnsi modele, std::initializer_list<VueAnsi> valeurs);

} // namespace plat
