#pragma once
// The 8-bit code page of the program (Windows-1252: 0x80 is the euro sign) and its
// conversions to UTF-8 and UTF-16, with the 8-bit upper/lower case of its letters.
#include <string>
#include <string_view>

namespace plat {

// Unicode code point of one Windows-1252 byte (the five unassigned bytes map to C1 controls).
char32_t AnsiVersUnicode(unsigned char c);
// Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeVersAnsi(char32_t u);
// Best-fit byte for a code point outside the code page ("?" when nothing fits).
char AnsiApproche(char32_t u);

std::u16string AnsiVersUtf16(std::string_view s);
// Characters the code page cannot hold become their best fit, else "?".
std::string Utf16VersAnsi(std::u16string_view s);
std::string AnsiVersUtf8(std::string_view s);
// The same conversions appending to `sortie` (ASCII runs copied as blocks).
void AjouteAnsiEnUtf8(std::string_view s, std::string& sortie);
void AjouteUtf8EnAnsi(std::string_view s, std::string& sortie);
// Invalid UTF-8 decodes to U+FFFD, which becomes "?".
std::string Utf8VersAnsi(std::string_view s);
// Invalid UTF-8 decodes to U+FFFD.
std::u16string Utf8VersUtf16(std::string_view s);
// Lone surrogates become U+FFFD.
std::string Utf16VersUtf8(std::u16string_view s);
// Decodes one code point at s[i], advancing i; invalid sequences give U+FFFD and skip one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i);
void AjouteUtf8(std::string& out, char32_t u);
bool EstUtf8Valide(std::string_view s);

// 8-bit case of the Windows-1252 letters (the length never changes).
unsigned char MajusculeAnsi(unsigned char c);
unsigned char MinusculeAnsi(unsigned char c);
std::string MajusculesAnsi(std::string_view s);
std::string MinusculesAnsi(std::string_view s);
// Upper case of UTF-16 text with the locale's Unicode case tables, unit by unit (surrogates and
// characters whose upper case needs more units stay), so the length never changes.
std::u16string MajusculesUtf16(std::u16string_view s);
// Comparison ignoring case: both sides folded to upper case, then unsigned byte order.
// < 0, 0 or > 0.
int CompareSansCasse(std::string_view a, std::string_view b);
bool EgalSansCasse(std::string_view a, std::string_view b);
// Unsigned byte-wise comparison (< 0, 0, > 0).
int CompareOctets(std::string_view a, std::string_view b);

// The program's French texts are written in UTF-8 in the sources; this gives their 8-bit form.
std::string Ansi(std::string_view utf8);

} // namespace plat
