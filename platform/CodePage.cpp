/*
 * Converts text between the 8-bit code page, UTF-8 and UTF-16, and folds and compares 8-bit text.
 * Conversions go through single code points: a reader such as DecodeUtf8 or ParcourtUtf16 yields
 * one, and AnsiApproche, AjouteUtf8 or a split into surrogates writes it out. Malformed input
 * never stops a conversion: it turns into U+FFFD and the reading goes on. The one piece of state
 * kept between calls is the locale handle of LocaleUnicode.
 */
#include "platform/CodePage.h"

#include "platform/TexteAnsi.h"

#include <algorithm>

#include <locale.h>
#include <wctype.h>

namespace plat {

namespace {

// Latin Extended-A (U+0100-U+017F): base letter of each, for the best fit.
constexpr char kLatinEtenduA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

} // namespace

char32_t AnsiVersUnicode(unsigned char c)
{
    // Outside 0x80-0x9F a byte is its own code point, as in Latin-1: 0xE9 is U+00E9.
    if (c >= 0x80 && c < 0xA0)
        return detail::k1252Haut[c - 0x80];
    return c;
}

int UnicodeVersAnsi(char32_t u)
{
    return detail::OctetAnsi(u);
}

char AnsiApproche(char32_t u)
{
    // An exact byte wins; the tables below are reached only for what the code page lacks.
    int b = UnicodeVersAnsi(u);
    if (b >= 0)
        return static_cast<char>(b);
    // The string has one character for each of the 128 code points, which keeps the index in
    // range: U+0101 reads index 1, "a".
    if (u >= 0x100 && u <= 0x17F) {
        // Š š Œ œ Ž ž Ÿ exist in the code page and were found above.
        return kLatinEtenduA[u - 0x100];
    }
    switch (u) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212: return '-';
    case 0x2032: case 0x02B9: return '\'';
    case 0x2033: case 0x02BA: return '"';
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x202F: return ' ';
    case 0x2044: return '/';
    case 0x2215: return '/';
    default: return '?';
    }
}

// The caller must ensure i < s.size(). Each path moves i by at least one byte, which is what ends
// the callers' loops.
char32_t DecodeUtf8(std::string_view s, size_t& i)
{
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int n;
    char32_t u, min;
    // `n` counts the continuation bytes and `min` is the smallest code point that needs that
    // length. E2 82 AC starts with u = 2 and ends as 0x20AC.
    if ((c & 0xE0) == 0xC0) { n = 1; u = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 2; u = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 3; u = c & 0x07; min = 0x10000; }
    else { ++i; return 0xFFFD; }
    // i + n is the index of the last byte of the sequence, so one cut short by the end of the text
    // is refused before it is read.
    if (i + n >= s.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k <= n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
        // own: C3 41 gives U+FFFD, then "A".
        if ((t & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        u = (u << 6) | (t & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), values past Unicode's end and encoded
    // surrogates.
    if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += n + 1;
    return u;
}

// Checks nothing: a surrogate would come out as three bytes that DecodeUtf8 refuses, so callers
// filter them first, as ParcourtUtf16 does.
void AjouteUtf8(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

bool EstUtf8Valide(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        size_t avant = i;
        char32_t u = DecodeUtf8(s, i);
        // U+FFFD may also be really in the text; only then did the decoder advance three bytes,
        // over EF BF BD, where an error advances one.
        if (u == 0xFFFD && !(i - avant == 3 && s.substr(avant, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

std::u16string AnsiVersUtf16(std::string_view s)
{
    std::u16string r;
    r.reserve(s.size());
    for (unsigned char c : s)
        r += static_cast<char16_t>(AnsiVersUnicode(c));
    return r;
}

namespace {
// Calls `f` once per code point, a surrogate pair being joined into one.
template <class F>
void ParcourtUtf16(std::u16string_view s, F&& f)
{
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        f(u);
    }
}
} // namespace

std::string Utf16VersAnsi(std::u16string_view s)
{
    std::string r;
    r.reserve(s.size());
    ParcourtUtf16(s, [&](char32_t u) { r += AnsiApproche(u); });
    return r;
}

void AjouteAnsiEnUtf8(std::string_view s, std::string& sortie)
{
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i;
        while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80)
            ++j;
        sortie.append(s.substr(i, j - i));
        if (j == s.size())
            break;
        AjouteUtf8(sortie, AnsiVersUnicode(static_cast<unsigned char>(s[j])));
        i = j + 1;
    }
}

void AjouteUtf8EnAnsi(std::string_view s, std::string& sortie)
{
    size_t i = 0;
    while (i < s.size()) {
        size_t j = i;
        while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80)
            ++j;
        sortie.append(s.substr(i, j - i));
        i = j;
        // DecodeUtf8 moves i past the whole sequence, so the next ASCII run starts right after it.
        if (i < s.size())
            sortie += AnsiApproche(DecodeUtf8(s, i));
    }
}

std::string AnsiVersUtf8(std::string_view s)
{
    std::string r;
    r.reserve(s.size() + s.size() / 8);
    AjouteAnsiEnUtf8(s, r);
    return r;
}

std::string Utf8VersAnsi(std::string_view s)
{
    std::string r;
    // Enough for the whole result: each decoded code point uses at least one byte and gives
    // exactly one.
    r.reserve(s.size());
    AjouteUtf8EnAnsi(s, r);
    return r;
}

std::u16string Utf8VersUtf16(std::string_view s)
{
    std::u16string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t u = DecodeUtf8(s, i);
        if (u >= 0x10000) {
            // The 20 bits left are split in two halves of ten, the reverse of ParcourtUtf16.
            u -= 0x10000;
            r += static_cast<char16_t>(0xD800 + (u >> 10));
            r += static_cast<char16_t>(0xDC00 + (u & 0x3FF));
        } else {
            r += static_cast<char16_t>(u);
        }
    }
    return r;
}

std::string Utf16VersUtf8(std::u16string_view s)
{
    std::string r;
    r.reserve(s.size());
    ParcourtUtf16(s, [&](char32_t u) { AjouteUtf8(r, u); });
    return r;
}

unsigned char MajusculeAnsi(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // Accented letters stand 0x20 above their capitals; 0xF7 is the division sign, not a letter.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    // These pairs are not 0x20 apart. A letter without a capital in the code page, such as 0xDF,
    // stays as it is.
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

unsigned char MinusculeAnsi(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string MajusculesAnsi(std::string_view s)
{
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(MajusculeAnsi(static_cast<unsigned char>(c)));
    return r;
}

std::string MinusculesAnsi(std::string_view s)
{
    std::string r(s);
    for (auto& c : r)
        c = static_cast<char>(MinusculeAnsi(static_cast<unsigned char>(c)));
    return r;
}

namespace {
// Unicode case tables whatever the process locale is.
locale_t LocaleUnicode()
{
    // Made once, at the first call, and kept for the life of the process; null when none of the
    // names can be opened.
    static const locale_t l = [] {
        for (const char* nom : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (locale_t l = newlocale(LC_CTYPE_MASK, nom, static_cast<locale_t>(nullptr)))
                return l;
        return static_cast<locale_t>(nullptr);
    }();
    return l;
}
} // namespace

std::u16string MajusculesUtf16(std::u16string_view s)
{
    const locale_t l = LocaleUnicode();
    std::u16string r(s);
    for (char16_t& c : r) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        char32_t m = c;
        if (l) {
            m = static_cast<char32_t>(towupper_l(c, l));
        } else if (int b = UnicodeVersAnsi(c); b >= 0) {
            // Without those tables: the letters of the code page.
            m = AnsiVersUnicode(MajusculeAnsi(static_cast<unsigned char>(b)));
        }
        // A result that does not fit in one unit is dropped and the character kept.
        if (m <= 0xFFFF && !(m >= 0xD800 && m <= 0xDFFF))
            c = static_cast<char16_t>(m);
    }
    return r;
}

int CompareOctets(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Unsigned, so that accented letters sort after ASCII even where char is signed.
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal beginnings the shorter text comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareSansCasse(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The direction of the folding decides the order of signs between the two cases: "_"
        // (0x5F) sorts after "a", folded to 0x41.
        auto x = MajusculeAnsi(static_cast<unsigned char>(a[i]));
        auto y = MajusculeAnsi(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    // Folding keeps lengths, so texts of different sizes are ruled out without reading them.
    return a.size() == b.size() && CompareSansCasse(a, b) == 0;
}

std::string Ansi(std::string_view utf8)
{
    return Utf8VersAnsi(utf8);
}

} // namespace plat
