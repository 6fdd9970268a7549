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

TEST(TexteAnsi, CompleteFillsEachPlaceholderOnce)
{
    struct Cas {
        const char* modele;
        std::initializer_list<std::string_view> valeurs;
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
        EXPECT_EQ(Complete(c.modele, c.valeurs), c.attendu);
    }
}
