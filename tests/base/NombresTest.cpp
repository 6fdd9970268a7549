/*
 * Checks conversions between text and numbers, rounding to decimals, and pixel to millimetre
 * conversion for a given device resolution. Most text and number checks run twice, under the
 * starting locale and under a French one whose decimal sign is a comma, because results must not
 * depend on the locale. Two reading styles are covered: real numbers skip much of the foreign text
 * around digits, while integers stop at the first character that does not fit. Expected texts are
 * exact, down to trailing zeros and spaces.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "base/Nombres.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {
// Runs f under "C", then under a French locale when the machine has one; restores the locale.
template <class F>
void SousLesDeuxLocales(F f)
{
    // Copied into a string because setlocale returns a pointer to storage that later calls may
    // overwrite, and the name is needed again at the end.
    std::string avant = std::setlocale(LC_ALL, nullptr);
    f();
    // The same locale is spelled differently from one system to another. When neither name is
    // installed, the second run is simply left out.
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "fr_FR.utf8"))
        f();
    std::setlocale(LC_ALL, avant.c_str());
}

std::string Nombre(double v, std::int16_t format, bool pourcent = false)
{
    // The starting text makes it visible when a format leaves the output untouched.
    std::string s = "avant";
    FormateNombre(s, v, format, pourcent);
    return s;
}
} // namespace

TEST(Nombres, TolerantTextToNumber)
{
    SousLesDeuxLocales([] {
        struct Cas { const char* texte; double attendu; };
        // Letters and spaces around digits are skipped, so "x1y2z" reads as 12. The first comma or
        // point is the decimal sign and a second one ends the number, as does a minus after the
        // start: "1.5e-3" loses its "e", stops at the "-" and gives 1.5.
        const Cas cas[] = {
            {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"-.", 0}, {"--5", 0},
            {"3,25", 3.25}, {"1.2.3", 1.2}, {"12-34", 12}, {"1.5e-3", 1.5},
            {"-.5", -0.5}, {"7.", 7}, {"  -42 ", -42}, {"x1y2z", 12},
            {"1 234,50 \x80", 1234.5}, {"0012", 12},
        };
        for (const auto& c : cas) {
            bool valide = false;
            EXPECT_DOUBLE_EQ(ConvertitEnReel(c.texte, &valide), c.attendu) << c.texte;
            // Text without any digit still counts as valid and reads as 0; the refusals are in the
            // next test.
            EXPECT_TRUE(valide) << c.texte;
            EXPECT_DOUBLE_EQ(ConvertitAnsiEnReel(c.texte), c.attendu) << c.texte;
        }
        EXPECT_EQ(ConvertitEnReel(nullptr), 0.0);
        EXPECT_DOUBLE_EQ(ConvertitChaineCEnReel("2,5"), 2.5);
        // The no-break space between thousands and the euro sign are skipped like other foreign
        // characters.
        EXPECT_DOUBLE_EQ(ConvertitUnicodeEnReel(u"1\u00a0234,5 \u20ac"), 1234.5);
    });
}

TEST(Nombres, ExponentTextIsReadWholeOrRefused)
{
    SousLesDeuxLocales([] {
        bool valide = false;
        // A point directly before "e-" switches to exponent reading: "1.e-5" is 0.00001, whereas
        // "1.5e-3" in the test above is read without its exponent.
        EXPECT_DOUBLE_EQ(ConvertitEnReel("1.e-5", &valide), 1e-5);
        EXPECT_TRUE(valide);
        EXPECT_DOUBLE_EQ(ConvertitEnReel(" 2.e-2 ", &valide), 0.02);
        EXPECT_TRUE(valide);
        for (const char* faux : {"abc.e-", "1.e-", "1,0.e-5", "1.e-5 €"_utf8}) {
            // Set to true before each call, so the false checked below must have been written by
            // the conversion.
            valide = true;
            EXPECT_EQ(ConvertitEnReel(faux, &valide), 0.0) << faux;
            EXPECT_FALSE(valide) << faux;
        }
    });
}

TEST(Nombres, TextToInteger)
{
    struct Cas { const char* texte; std::int32_t attendu; };
    // Values beyond 32 bits stop at the nearest limit instead of wrapping. Leading white space is
    // accepted but a space after the sign is not, so "- 4" gives 0. The lowest value is written as
    // -2147483647 - 1 because 2147483648 does not fit an int.
    const Cas cas[] = {
        {" 42abc", 42}, {"abc", 0}, {"", 0}, {"-17", -17}, {"+8", 8}, {"\t\n 5", 5},
        {"3.9", 3}, {"- 4", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ConvertitEnEntier(c.texte), c.attendu) << c.texte;
        EXPECT_EQ(ConvertitAnsiEnEntier(c.texte), c.attendu) << c.texte;
    }
    EXPECT_EQ(ConvertitEnEntier(nullptr), 0);
}

TEST(Nombres, FormatsRealsAndIntegers)
{
    SousLesDeuxLocales([] {
        EXPECT_EQ(FormateReel(2.0f, 3), "2.000");
        EXPECT_EQ(FormateReel(2.5f, 1), "2.5");
        EXPECT_EQ(FormateReel(1.0f / 3.0f, 8), "0.33333334");
        EXPECT_EQ(FormateReel(-1.25f, 2), "-1.25");  // the float is exactly -1.25: half to even
        // Counts outside 1 to 8 select a short form without trailing zeros. Trimming must not
        // reach the whole part, or 100 would become 1. A tiny negative number keeps its sign as
        // "-0".
        for (int horsPlage : {0, 9, -1}) {
            EXPECT_EQ(FormateReel(2.5f, horsPlage), "2.5");
            EXPECT_EQ(FormateReel(3.0f, horsPlage), "3");
            EXPECT_EQ(FormateReel(100.0f, horsPlage), "100");
            EXPECT_EQ(FormateReel(0.1f, horsPlage), "0.1");
            EXPECT_EQ(FormateReel(-0.0000001f, horsPlage), "-0");
        }
        EXPECT_EQ(FormateEntier(0), "0");
        EXPECT_EQ(FormateEntier(-2147483647 - 1), "-2147483648");
    });
}

TEST(Nombres, FormatsNumbersForDisplay)
{
    SousLesDeuxLocales([] {
        // 1: up to 12 decimals without trailing zeros.
        EXPECT_EQ(Nombre(1.5, 1), "1.5");
        EXPECT_EQ(Nombre(0, 1), "0");
        EXPECT_EQ(Nombre(100, 1), "100");
        EXPECT_EQ(Nombre(-2.25, 1), "-2.25");
        // The binary sum is slightly above 0.3, and twelve decimals are too few to show it.
        EXPECT_EQ(Nombre(0.1 + 0.2, 1), "0.3");
        EXPECT_EQ(Nombre(1.0 / 3.0, 1), "0.333333333333");
        EXPECT_EQ(Nombre(-1e-15, 1), "0");
        // The percent option multiplies by 100 before formatting, then appends a space and the
        // sign.
        EXPECT_EQ(Nombre(0.125, 1, true), "12.5 %");
        // 15 significant digits at most: the fixed form pads with zeros, then the exponent
        // form, whose zeros stay.
        EXPECT_EQ(Nombre(1234567.1, 1), "1234567.1");
        EXPECT_EQ(Nombre(1234567.1 * 3, 1), "3703701.3");
        EXPECT_EQ(Nombre(123456789012345.678, 1), "123456789012346");
        // Rounding to 15 significant digits carries into a sixteenth whole digit, which the fixed
        // form cannot hold, so the exponent form takes over.
        EXPECT_EQ(Nombre(999999999999999.9, 1), "1E15");
        EXPECT_EQ(Nombre(1e20, 1), "1E20");
        EXPECT_EQ(Nombre(-2.5e30, 1), "-2.5E30");
        // 2: up to 20 significant digits.
        EXPECT_EQ(Nombre(0.1, 2), "0.10000000000000000555");
        EXPECT_EQ(Nombre(2, 2), "2");
        EXPECT_EQ(Nombre(1e25, 2), "1.0000000000000000906e+25");
        EXPECT_EQ(Nombre(1.5e-7, 2), "1.4999999999999999321e-07");
        // 3 to 7: thousands separated, 0 to 4 decimals.
        EXPECT_EQ(Nombre(1234567.891, 3), "1 234 568");
        EXPECT_EQ(Nombre(1234.5, 4), "1 234.5");
        EXPECT_EQ(Nombre(-1234.5, 5), "-1 234.50");
        // The value is rounded before the thousands are separated: 999.9996 first becomes 1000.000
        // and only then needs its space.
        EXPECT_EQ(Nombre(999.9996, 6), "1 000.000");
        EXPECT_EQ(Nombre(12.5, 7), "12.5000");
        EXPECT_EQ(Nombre(123, 3), "123");
        // The sign is left out of the grouping, so six digits get a single separator.
        EXPECT_EQ(Nombre(-123456, 3), "-123 456");
        EXPECT_EQ(Nombre(0.5, 5, true), "50.00 %");
        // 8: currency.
        EXPECT_EQ(Nombre(1234.567, 8), "1 234.57 \x80");
        // Byte 0x80 is the euro sign in Windows code page 1252. Two decimals are shown even for
        // whole amounts.
        EXPECT_EQ(Nombre(-5, 8), "-5.00 \x80");
        // Unknown formats keep the output.
        EXPECT_EQ(Nombre(1.5, 0), "avant");
        EXPECT_EQ(Nombre(1.5, 9), "avant");
    });
}

TEST(Nombres, RoundsOnThePrintedDigits)
{
    SousLesDeuxLocales([] {
        struct Cas { double valeur; int decimales; double attendu; };
        // Rounding works on the decimal digits as printed, not on the binary value: 1.005 is
        // stored slightly below itself, yet gives 1.01. Halves move away from zero, so -0.5
        // becomes -1, and a carry may lengthen the number, as when 9.996 becomes 10.
        const Cas cas[] = {
            {2.345, 2, 2.35}, {2.344, 2, 2.34}, {1.005, 2, 1.01}, {0.125, 2, 0.13},
            {7, 2, 7}, {0, 2, 0}, {1e6, 2, 1e6}, {1234.5678, 2, 1234.5678},
            {0.2901, 2, 0.29},        // 0.29 * 100 is below 29 in binary: the digits decide
            {9.996, 2, 10.0}, {99.95, 1, 100.0}, {0.05, 0, 0}, {0.5, 0, 1}, {2.5, 0, 3}, {2.4, 0, 2},
            {12.34, 1, 12.3}, {-2.344, 2, -2.34}, {-2.345, 2, -2.35}, {-0.5, 0, -1},
            {3.14159, -1, 3},         // a negative count acts as 0
            {1.5e-5, 5, 0.00002}, {1234567.891, 2, 1234567.89}, // exponent forms
        };
        for (const auto& c : cas)
            EXPECT_EQ(ArrondiDecimales(c.valeur, c.decimales), c.attendu)
                << c.valeur << " / " << c.decimales;
        // NaN differs from itself, so it cannot go in the table, which compares for equality.
        EXPECT_TRUE(std::isnan(ArrondiDecimales(NAN, 2)));
    });
}

TEST(Nombres, PixelsAndMillimetres)
{
    plat::ContextePeripherique dc;
    dc.pixelsParPouceX = 96;
    dc.pixelsParPouceY = 72;
    // The flag picks the horizontal resolution when true and the vertical one when false: 10 * 96
    // / 25.4 here, and 10 * 72 / 25.4 for the vertical case.
    EXPECT_EQ(ConvertitMmEnPixels(dc, 10.0f, true), 38);  // 37.795 rounds up
    EXPECT_EQ(ConvertitMmEnPixels(dc, 0.0f, true), 0);
    EXPECT_EQ(ConvertitMmEnPixels(dc, 10.0f, false), 28);  // 28.35
    // At 127 pixels per inch a millimetre is exactly 5 pixels, so 0.5 mm lands on an exact half.
    plat::ContextePeripherique dc127{127, 127};
    EXPECT_EQ(ConvertitMmEnPixels(dc127, 0.5f, true), 3);  // 2.5: halves round up
    EXPECT_EQ(ConvertitMmEnPixels(dc127, 0.25f, false), 1);  // 1.25
    EXPECT_FLOAT_EQ(ConvertitPixelsEnMm(dc, 96, true), 25.4f);
    // Millimetres are rounded to one decimal, so converting to pixels and back does not restore
    // the start: 10 mm gives 38 pixels, which give 10.1 mm.
    EXPECT_FLOAT_EQ(ConvertitPixelsEnMm(dc, 38, true), 10.1f);  // 10.054
    EXPECT_FLOAT_EQ(ConvertitPixelsEnMm(dc, 100, false), 35.3f);  // 35.277
    EXPECT_FLOAT_EQ(ConvertitPixelsEnMm(dc, 0, true), 0.0f);
    // A resolution of zero gives 0 in both directions, including pixels to millimetres, where it
    // would be the divisor.
    plat::ContextePeripherique nul{0, 0};
    EXPECT_EQ(ConvertitPixelsEnMm(nul, 10, true), 0.0f);
    EXPECT_EQ(ConvertitMmEnPixels(nul, 10.0f, false), 0);
}
