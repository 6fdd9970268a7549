#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat;

TEST(TexteAnsi, CompileTimeTextsMatchTheRuntimeConversion)
{
    static_assert("Pr\u00EAt \u20AC"_ansi == "Pr\xEAt \x80");
    static_assert(""_ansi.empty());
    // Every character of the code page above ASCII (the five unassigned bytes aside).
    constexpr std::string_view hauts = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"_ansi;
    static_assert(hauts.size() == 123);
    EXPECT_EQ(hauts, Ansi("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ"));
    for (unsigned char c : hauts)
        EXPECT_GE(c, 0x80);
}

// What makes a literal refused as program text (tests/platform/refus/LitteralUtf8.cpp): a
// well-formed UTF-8 sequence, which 8-bit French text never holds; 8-bit escapes pass.
TEST(TexteAnsi, Utf8IsToldFromEightBitText)
{
    const struct {
        std::string_view texte;
        bool utf8;
    } cas[] = {
        {"\xC3\xA9", true},                // "é"
        {"mod\xC3\xA8le", true},
        {"\xE2\x82\xAC", true},            // "€"
        {"a\xF0\x9F\x98\x80" "b", true}, // outside the BMP
        {"Pr\xEAt \x80", false},            // "Prêt €" in 8 bits
        {"\xE9t\xE9", false},
        {"\xC3t", false},                   // a lead byte without its follower
        {"fin \xC3", false},
        {"\xC0\xA9", false},                // over-long form, never written
        {"\xE2\x82", false},                // cut short
        {"abc", false},
        {"", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ContientUtf8(c.texte), c.utf8) << AnsiVersUtf8(c.texte);
    static_assert(VueAnsi("inhib\xE9") == "inhib\xE9");
}

TEST(TexteAnsi, CompleteFillsEachPlaceholderOnce)
{
    struct Cas {
        const char* modele;
        std::initializer_list<VueAnsi> valeurs;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Le fichier <%s> est introuvable", {"a.qrb"}, "Le fichier <a.qrb> est introuvable"},
        {"%s - %s", {"1", "2"}, "1 - 2"},
        {"%s%s", {"%s", "x"}, "%sx"},        // an inserted value is not searched again
        {"<%s> <%s>", {"seul"}, "<seul> <%s>"}, // more placeholders than values
        {"sans valeur", {"reste"}, "sans valeur"},
        {"%s", {""}, ""},
        {"", {}, ""},
        {"100 %", {}, "100 %"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.modele);
        EXPECT_EQ(Complete(std::string_view(c.modele), c.valeurs), c.attendu);
    }
}
