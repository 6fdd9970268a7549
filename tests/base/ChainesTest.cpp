/*
 * Checks the string helpers of base/Chaines.h, mostly with tables whose rows are passed straight
 * to one function and printed when they fail. Positions and lengths count bytes, and the accented
 * letters are single 8-bit codes. The removal of delimited spans gets the most attention: fixed
 * cases, then random texts compared with a slow reference built on CherchePosition and
 * RemplacePortion, then a large text and a replacement that contains a span itself.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/Chaines.h"

using namespace std::string_literals;

TEST(Chaines, ExtraitSousChaine)
{
    // A negative count drops bytes from the end instead of keeping them: "abcdef" from 1 with -2
    // takes "bcdef" and removes two, giving "bcd". A negative start is clipped to 0 without
    // shortening the count, so -2 with 3 still gives "abc".
    struct Cas { std::string texte; int debut, nombre; std::string attendu; } cas[] = {
        {"abcdef", 2, JusquALaFin, "cdef"},
        {"abcdef", 0, -1, "abcde"},
        {"abcdef", 1, -2, "bcd"},
        {"abcdef", 4, 10, "ef"},
        {"abcdef", 6, 1, ""},
        {"abcdef", 0, -7, ""},
        {"abcdef", -2, 3, "abc"},
        {"abcdef", 0, 0, ""},
        {"abcdef", 3, 1, "d"},
        {"abcdef", 0, -2, "abcd"},
        {"abcdef", 9, JusquALaFin, ""},
        {"abcdef", -3, JusquALaFin, "abcdef"},
        {"abc\0def"s, 1, JusquALaFin, "bc"},  // a text ends at its first NUL
        {"", 0, 1, ""},
        {"", 0, JusquALaFin, ""},
        {"", 0, -1, ""},
        {"", -1, 5, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ExtraitSousChaine(c.texte, c.debut, c.nombre), c.attendu)
            << c.texte << " " << c.debut << " " << c.nombre;
    // The sentinel is itself negative, -2147483647 with a 32-bit int, so it has to be told apart
    // from the counts that drop bytes from the end; read as one of them, it would leave nothing.
    EXPECT_EQ(JusquALaFin, static_cast<int>(0x80000001u));
}

TEST(Chaines, RemplacePortion)
{
    // The arguments are text, replacement, start and number of bytes removed: 2 and 3 take out
    // "cde". A count of 0 inserts, a start equal to the length appends, and a count running past
    // the end is cut there.
    EXPECT_EQ(RemplacePortion("abcdef", "XY", 2, 3), "abXYf");
    EXPECT_EQ(RemplacePortion("abcdef", "XY", 0, 0), "XYabcdef");
    EXPECT_EQ(RemplacePortion("abcdef", "XY", 6, 0), "abcdefXY");
    EXPECT_EQ(RemplacePortion("abcdef", "XY", 4, 10), "abcdXY");
    EXPECT_EQ(RemplacePortion("abcdef", "", 1, 1), "acdef");
    EXPECT_EQ(RemplacePortion("", "XY", 0, 0), "XY");
}

TEST(Chaines, CherchePosition)
{
    // The start is inclusive and the result counts from the beginning of the text, not from the
    // start: "bc" sought from 2 in "abcabc" is at 4. An empty search text is not found in either
    // case mode, which callers that loop on the result can rely on to stop.
    struct Cas { std::string texte, cherche; int debut; bool ignore; int attendu; } cas[] = {
        {"abcabc", "c", 3, false, 5},
        {"abcabc", "c", 0, false, 2},
        {"abcabc", "bc", 2, false, 4},
        {"abc", "c", 3, false, -1},
        {"abc", "", 0, false, -1},
        {"abc", "", 0, true, -1},
        {"", "a", 0, false, -1},
        {"Abc", "aB", 0, true, 0},
        {"Abc", "aB", 0, false, -1},
        {"abc", "abcd", 0, false, -1},
        {"abc", "a", -4, false, 0},        // start clipped to 0
        {"x\xE9t\xC9", "\xC9T\xE9", 0, true, 1},  // 8-bit letters fold too
        {"a;b", ";", 0, false, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CherchePosition(c.texte, c.cherche, c.debut, c.ignore), c.attendu)
            << c.texte << " / " << c.cherche << " from " << c.debut;
}

TEST(Chaines, ChercheDernierCaractere)
{
    // The search goes backwards from the given index, that byte included, and -1 means from the
    // end. The dots of "a.b.c" are at 1 and 3, so starting at 2 finds 1 and starting at 3 finds 3.
    EXPECT_EQ(ChercheDernierCaractere("a.b.c", '.', -1), 3);
    EXPECT_EQ(ChercheDernierCaractere("a.b.c", '.', 2), 1);
    EXPECT_EQ(ChercheDernierCaractere("a.b.c", '.', 3), 3);
    EXPECT_EQ(ChercheDernierCaractere("a.b.c", '.', 0), -1);
    EXPECT_EQ(ChercheDernierCaractere("a.b.c", '.', 50), 3);  // start clipped to the last byte
    EXPECT_EQ(ChercheDernierCaractere("abc", '.', -1), -1);
    EXPECT_EQ(ChercheDernierCaractere("", '.', -1), -1);
    // The literal is split because a hex escape takes every hex digit that follows, and the letter
    // a would be read as part of it.
    EXPECT_EQ(ChercheDernierCaractere("\xE9" "a\xE9", '\xE9', -1), 2);
}

TEST(Chaines, RemplaceTout)
{
    // Matches are taken from left to right without overlap, and inserted text is not searched
    // again: "aaa" with "aa" to "b" gives "ba", and "a" to "aa" in "xax" ends after one
    // replacement.
    struct Cas { std::string texte, cherche, remplacement; bool ignore; std::string attendu; } cas[] = {
        {"aaa", "aa", "b", false, "ba"},
        {"xax", "a", "aa", false, "xaax"},
        {"Hello hello", "HELLO", "bye", true, "bye bye"},
        {"Hello hello", "hello", "bye", false, "Hello bye"},
        {"aXbxc", "x", "-", true, "a-b-c"},
        {"abc", "", "z", false, "abc"},
        {"abc", "abcd", "z", false, "abc"},
        {"", "a", "b", false, ""},
        {"a:b\\:c", "\\:", "%doublePoint%", false, "a:b%doublePoint%c"},
        {"a%doublePoint%b%doublePoint%", "%doublePoint%", ":", false, "a:b:"},
        {"ABab", "b", "", true, "Aa"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RemplaceTout(c.texte, c.cherche, c.remplacement, c.ignore), c.attendu)
            << c.texte << " / " << c.cherche;
}

TEST(Chaines, RemplaceToutManyOccurrences)
{
    // The text grows from 400,000 bytes to 3,000,000 and back, the return trip ignoring case.
    std::string texte, attendu;
    for (int i = 0; i < 200000; ++i) {
        texte += "a;";
        attendu += "a%pointVirgule%";
    }
    EXPECT_EQ(RemplaceTout(texte, ";", "%pointVirgule%"), attendu);
    EXPECT_EQ(RemplaceTout(attendu, "%POINTVIRGULE%", ";", true), texte);
}

TEST(Chaines, RemplaceEntreDelimiteurs)
{
    struct Cas { std::string texte, attendu; } cas[] = {
        {"a /* b /* c */ d */ e", "a  e"},
        {"a /* b", "a /* b"},
        {"x */ y", "x */ y"},
        {"a /* b /* c */ d", "a /* b  d"},
        {"x/*/y", "xy"},
        {"p { } /* 1 */ q { } /* 2 */", "p { }  q { } "},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RemplaceEntreDelimiteurs(c.texte, "/*", "*/", ""), c.attendu) << c.texte;
    EXPECT_EQ(RemplaceEntreDelimiteurs("a#[x]#b#[#[y]#z]#c", "#[", "]#", ""), "abc");
    EXPECT_EQ(RemplaceEntreDelimiteurs("a/*b*/c", "", "*/", ""), "a/*b*/c");
    EXPECT_EQ(RemplaceEntreDelimiteurs("a/*b*/c/*d*/", "/*", "*/", "-"), "a-c-");
}

namespace {

// The delimited-span removal step by step: every replacement restarts at the beginning. At most
// length + 1 replacements, as a replacement that brings a span back would never end.
std::string RetireSpansPasAPas(std::string t, const std::string& o, const std::string& f,
                               const std::string& r)
{
    // Where the search for the next opening delimiter resumes.
    int depart = 0;
    for (size_t restants = t.size() + 1; restants > 0;) {
        const int a = CherchePosition(t, o, depart);
        if (a < 0)
            return t;
        // Starts one byte after the opening delimiter, not after its whole length, which is what
        // allows the two to overlap.
        const int b = CherchePosition(t, f, a + 1);
        if (b < 0)
            return t;
        const int c = CherchePosition(t, o, a + 1);
        // The span is innermost if no other opening delimiter starts before the closing one.
        // Equality counts too: when both are "a", the text "aa" gives b = c = 1 and must still be
        // removed.
        if (c < 0 || c >= b) {
            t = RemplacePortion(t, r, a, b + static_cast<int>(f.size()) - a);
            depart = 0;
            --restants;
        } else {
            depart = c;
        }
    }
    return t;
}

} // namespace

TEST(Chaines, RemplaceEntreDelimiteursMatchesTheStepByStepRemoval)
{
    // Delimiters of equal and of different lengths, sharing bytes, overlapping themselves or
    // each other, one inside the other; replacements empty, foreign, or made of delimiter bytes.
    struct Delims { std::string o, f; } delims[] = {
        {"/*", "*/"}, {"#[", "]#"}, {"aa", "b"}, {"ab", "ba"}, {"a", "a"}, {"a", "b"}, {"b", "a"},
        {"abc", "b"}, {"aab", "ab"}, {"a", "aa"}, {"aba", "a"}, {"abcd", "c"}, {"ab", "bab"},
        {"aaa", "aa"}, {"ba", "aab"}, {"abab", "ba"}, {"cab", "abc"}, {"aba", "bab"}, {"c", "abca"},
    };
    const std::string remplacements[] = {"", "x", "a", "b", "ca"};
    // The fixed seed makes a failure reproducible. Texts have 0 to 27 bytes from very small
    // alphabets, so that delimiters often form by chance, and each is tried with every pair and
    // replacement.
    std::mt19937 gen(12345);
    const std::string alphabets[] = {"/*ab #[] ", "abc", "ab", "abcx"};
    for (int essai = 0; essai < 3000; ++essai) {
        const std::string& alphabet = alphabets[essai % 4];
        std::string t(gen() % 28, ' ');
        for (char& ch : t)
            ch = alphabet[gen() % alphabet.size()];
        for (const auto& d : delims)
            for (const std::string& r : remplacements)
                ASSERT_EQ(RemplaceEntreDelimiteurs(t, d.o, d.f, r), RetireSpansPasAPas(t, d.o, d.f, r))
                    << "[" << t << "] " << d.o << " " << d.f << " -> [" << r << "]";
    }
}

TEST(Chaines, RemplaceEntreDelimiteursOnManySpans)
{
    // 100,000 comments, nested ones among them, in a 2 MB text (the time it takes grows linearly
    // with the text: bench/bench_chaines).
    std::string texte, attendu;
    // Spaces around a span are kept, hence the two spaces before q in the expected text.
    for (int i = 0; i < 50000; ++i) {
        texte += "p { c: 1; } /* note */ q /* a /* b */ c */\r\n";
        attendu += "p { c: 1; }  q \r\n";
    }
    EXPECT_EQ(RemplaceEntreDelimiteurs(texte, "/*", "*/", ""), attendu);
    // An unclosed opening delimiter in front stays, and the spans after it still go.
    EXPECT_EQ(RemplaceEntreDelimiteurs("/* " + texte, "/*", "*/", ""), "/* " + attendu);
}

TEST(Chaines, RemplaceEntreDelimiteursEndsWhenTheReplacementHoldsASpan)
{
    // Each replacement brings back a span; the call must still return.
    const std::string r = RemplaceEntreDelimiteurs("a/*b*/c", "/*", "*/", "/**/");
    EXPECT_EQ(r, "a/**/c");
}

TEST(Chaines, ReduitEspaces)
{
    // Only runs of spaces shrink, to one space each; tabs stay, and the ends are not trimmed.
    struct Cas { std::string texte, attendu; } cas[] = {
        {"  a   b ", " a b "},
        {"a\t\t b", "a\t\t b"},
        {"   ", " "},
        {"", ""},
        {"ab", "ab"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ReduitEspaces(c.texte), c.attendu) << "[" << c.texte << "]";
}

TEST(Chaines, ConvertitUnicodeEnAnsi)
{
    // The euro sign becomes the single byte 0x80, its Windows-1252 code, while a character with no
    // equivalent there becomes "?".
    EXPECT_EQ(ConvertitUnicodeEnAnsi(u"\u00E9t\u00E9 \u20AC"), "\xE9t\xE9 \x80");
    EXPECT_EQ(ConvertitUnicodeEnAnsi(u"\u4E2D"), "?");
    EXPECT_EQ(ConvertitUnicodeEnAnsi(u""), "");
}
