/*
 * Checks the conversions between single-byte ANSI text, UTF-8 and UTF-16, then the case mapping
 * and comparisons built on them, against fixed literals. The expected bytes are those of Windows
 * code page 1252, where 0x80 is the euro sign. The tests share no data; the last one changes the
 * process-wide locale and restores it at the end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/CodePage.h"

using namespace plat;

TEST(CodePage, AnsiToUtf8AndBack)
{
    struct Cas { std::string ansi, utf8; } cas[] = {
        {"", ""},
        {"abc", "abc"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},          // été
        {"\x80", "\xE2\x82\xAC"},                      // euro sign
        {"\xA4", "\xC2\xA4"},                          // currency sign
        {"\x9C\x8C\x9F", "\xC5\x93\xC5\x92\xC5\xB8"},  // œ Œ Ÿ
        {"\x81", "\xC2\x81"},                          // unassigned byte kept as C1
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AnsiVersUtf8(c.ansi), c.utf8);
        EXPECT_EQ(Utf8VersAnsi(c.utf8), c.ansi);
        EXPECT_EQ(Utf16VersAnsi(AnsiVersUtf16(c.ansi)), c.ansi);
    }
}

TEST(CodePage, InvalidUtf8AndUnmappableCharacters)
{
    // The literal is split because b is a hex digit and would otherwise extend the \xFF escape.
    EXPECT_EQ(Utf8VersUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8VersUtf16("\xC3"), u"\uFFFD");            // truncated sequence
    // Each of the two bytes gets its own replacement character.
    EXPECT_EQ(Utf8VersUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
    // Only the first unit is compared, so the number of replacements for these three bytes is left
    // open.
    EXPECT_EQ(Utf8VersUtf16("\xED\xA0\x80").substr(0, 1), u"\uFFFD"); // surrogate
    EXPECT_EQ(Utf8VersAnsi("a\xFF"), "a?");
    EXPECT_EQ(Utf8VersAnsi("\xC4\x8D"), "c");        // č best fit
    EXPECT_EQ(Utf8VersAnsi("\xE4\xB8\xAD"), "?");    // CJK
    EXPECT_EQ(Utf8VersUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
    EXPECT_EQ(Utf16VersUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16VersUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_TRUE(EstUtf8Valide("\xC3\xA9\xEF\xBF\xBD"));
    EXPECT_FALSE(EstUtf8Valide("\xE9"));
}

TEST(CodePage, CaseOfTheEightBitLetters)
{
    // 0xE9 maps to 0xC9, 0x20 lower, but 0xFF maps to 0x9F and 0x9C to 0x8C; subtracting 0x20 from
    // 0xF7 would wrongly turn a division sign into a multiplication sign.
    EXPECT_EQ(MajusculesAnsi("abc\xE9\xE0\xFF\x9C\xF7\xDF"), "ABC\xC9\xC0\x9F\x8C\xF7\xDF");
    EXPECT_EQ(MinusculesAnsi("ABC\xC9\xC0\x9F\x8C\xD7"), "abc\xE9\xE0\xFF\x9C\xD7");
    EXPECT_TRUE(EgalSansCasse("\xC9t\xC9", "\xE9T\xE9"));
    EXPECT_FALSE(EgalSansCasse("a", "ab"));
    EXPECT_LT(CompareSansCasse("abc", "ABD"), 0);
    EXPECT_GT(CompareOctets("\xE9", "z"), 0);  // unsigned bytes
    EXPECT_EQ(Ansi("\xC3\xA9"), "\xE9");
}

TEST(CodePage, UpperCaseOfUtf16TextKeepsItsLength)
{
    struct Cas { std::u16string texte, attendu; } cas[] = {
        {u"", u""},
        {u"abc\u00E9\u00E0\u00FF\u0153", u"ABC\u00C9\u00C0\u0178\u0152"},  // é à ÿ œ
        {u"\u043F\u0440\u0438\u0432\u0435\u0442 \u03B1\u03B2", u"\u041F\u0420\u0418\u0412\u0415\u0422 \u0391\u0392"},
        {u"Stra\u00DFe", u"STRA\u00DFE"},                  // ß has no one-unit upper case
        {u"a\U0001F600b", u"A\U0001F600B"},                // surrogate pair untouched
        {std::u16string(1, char16_t(0xDC00)) + u"x", std::u16string(1, char16_t(0xDC00)) + u"X"},
        {u"1;\u20AC", u"1;\u20AC"},
    };
    // The same under any process locale.
    const std::string avant = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "fr_FR.UTF-8"}) {
        // A locale that is not installed makes setlocale return null and change nothing, so it is
        // skipped.
        if (!std::setlocale(LC_ALL, locale))
            continue;
        for (const auto& c : cas)
            EXPECT_EQ(MajusculesUtf16(c.texte), c.attendu) << locale;
    }
    std::setlocale(LC_ALL, avant.c_str());
}
