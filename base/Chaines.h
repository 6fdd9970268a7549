#pragma once
// String helpers on 8-bit text. Positions are 0-based; -1 means "not found".
// A text ends at its first NUL byte. Out-of-range starts and counts are clipped.
#include <string>
#include <string_view>

// Count for ExtraitSousChaine (and its UTF-8 twin): everything from the start to the end.
inline constexpr int JusquALaFin = static_cast<int>(-2147483647); // 0x80000001

// The text up to its first NUL byte (every helper reads its texts this way).
std::string_view JusquAuNul(std::string_view texte);

// Start and count of ExtraitSousChaine for a text of `longueur` characters: JusquALaFin and
// negative counts resolved, then clipped to the text. False when the substring is empty.
bool BorneSousChaine(long long longueur, long long& debut, long long& nombre);

// UTF-16 text to 8-bit text; characters the code page cannot hold get their best fit, else "?".
std::string ConvertitUnicodeEnAnsi(std::u16string_view texte);

// Substring of `nombre` bytes from `debut`. JusquALaFin takes the rest; a negative count -n
// stops n bytes before the end. A start below 0 counts as 0; a count past the end stops there.
std::string ExtraitSousChaine(std::string_view texte, int debut, int nombre);

// texte[0, position) + insere + texte[position + longueur, end).
std::string RemplacePortion(std::string_view texte, std::string_view insere, int position, int longueur);

// Index of the first occurrence of `cherche` at or after `debut`, or -1. An empty searched text
// is never found. With ignoreCasse both texts are compared in 8-bit upper case.
int CherchePosition(std::string_view texte, std::string_view cherche, int debut = 0,
                    bool ignoreCasse = false);

// Index of the last byte equal to `c` at or before `debut` (-1: from the last byte), or -1.
int ChercheDernierCaractere(std::string_view texte, char c, int debut = -1);

// Every occurrence replaced, left to right, without overlap; the inserted text is not searched
// again. An empty searched text changes nothing. Unreplaced parts keep their case.
std::string RemplaceTout(std::string_view texte, std::string_view cherche, std::string_view remplacement,
                         bool ignoreCasse = false);

// Every span from `ouvrant` through `fermant` replaced, innermost first ("/*" … "*/" comments):
// the result of replacing, again and again until none is left, the span that starts at the last
// opening delimiter before the first closing one that follows the first opening delimiter.
// A closing delimiter without an opening one before it stays; an opening delimiter without a
// closing one after it leaves the rest unchanged. Done in one pass over the text.
std::string RemplaceEntreDelimiteurs(std::string_view texte, std::string_view ouvrant,
                                     std::string_view fermant, std::string_view remplacement);

// Every run of spaces reduced to one space (other blanks untouched).
std::string ReduitEspaces(std::string_view texte);
