// custom.css of the theme: selectors found at an identifier boundary, empty rules appended,
// rules removed, custom classes listed, and the file read up to a NUL and written without one.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ListeStrings.h"
#include "support/TestSupport.h"
#include "zones/FeuilleCustomCSS.h"

namespace {

namespace fc = feuille_custom;

// Checks the handling of the theme's custom style sheet, mostly on sheets held in strings: a
// selector is looked for, a rule is added or taken out in place, and class names are gathered into
// a list. The last test goes through a file in a temporary folder. Resulting texts are compared
// whole, line ends included.
TEST(FeuilleCustomCSS, SelectorsStopAtAnIdentifierBoundary)
{
    struct Cas {
        const char* feuille;
        const char* selecteur;
        bool trouve;
    };
    // A digit, "-", "_" or a byte such as 0xE9 after the name continues the identifier, so
    // "#btn10" does not hold "#btn1". A space, ":", "." or "{" ends it, as does the end of the
    // text.
    const Cas cas[] = {
        {"#btn10\r\n{\r\n}\r\n", "#btn1", false},
        {"#btn1-x{}", "#btn1", false},
        {"#btn1_x{}", "#btn1", false},
        {"#btn1\xE9{}", "#btn1", false},
        {"#btn10{}\r\n#btn1 {}", "#btn1", true},
        {"#btn1{}", "#btn1", true},
        {"#btn1:hover{}", "#btn1", true},
        {"div #btn1.actif{}", "#btn1", true},
        {"#btn1", "#btn1", true},
        {".rouge2{}", ".rouge", false},
        {"", "#a", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(fc::ContientSelecteur(c.feuille, c.selecteur), c.trouve) << c.feuille << " " << c.selecteur;
    EXPECT_EQ(fc::IdentifiantCSS("CLIENT.NOM"), "CLIENT___NOM");
}

TEST(FeuilleCustomCSS, RulesAppendedAndRemoved)
{
    std::string f;
    EXPECT_TRUE(fc::AjouteRegleVide(f, "#Z1"));
    EXPECT_EQ(f, "#Z1\r\n{\r\n}\r\n");
    EXPECT_FALSE(fc::AjouteRegleVide(f, "#Z1"));
    EXPECT_TRUE(fc::AjouteRegleVide(f, ".bleu"));
    EXPECT_EQ(f, "#Z1\r\n{\r\n}\r\n\r\n\r\n.bleu\r\n{\r\n}\r\n");

    // Choosing "Aucun" for btn1 leaves the rule of btn10 alone.
    std::string g = "#btn10\r\n{\r\ncolor: red;\r\n}\r\n#btn1\r\n{\r\ncolor: blue;\r\n}\r\n";
    EXPECT_TRUE(fc::SupprimeRegle(g, "#btn1"));
    // The rule goes from its selector to its closing brace; the CR LF that followed the brace
    // stays, hence the blank line at the end.
    EXPECT_EQ(g, "#btn10\r\n{\r\ncolor: red;\r\n}\r\n\r\n");
    EXPECT_FALSE(fc::SupprimeRegle(g, "#btn1"));
    std::string sansFin = "#a {";
    EXPECT_FALSE(fc::SupprimeRegle(sansFin, "#a"));
    EXPECT_EQ(sansFin, "#a {");
}

TEST(FeuilleCustomCSS, CustomClassesOfTheSheet)
{
    const std::string f = "@import url(x.css);\r\n"
                          ".rouge\r\n{\r\ncolor: red;\r\n.dedans\r\n}\r\n"
                          "div.cadre >  span.titre .gras #id\r\n{\r\n}\r\n"
                          "a:hover\r\n"
                          "#{BUILDER}\r"
                          ".rouge .vert\r\n";
    TListeStrings classes;
    fc::ListeClasses(f, classes);
    // ".dedans" stands between braces and is skipped, "rouge" is listed once, and a class tied to
    // an element keeps it, as in "div.cadre".
    EXPECT_EQ(classes.Joint(","), "rouge,div.cadre,span.titre,gras,vert");
}

TEST(FeuilleCustomCSS, ReadUpToANulAndWrittenWithoutOne)
{
    vttest::TempDir dir;
    const std::filesystem::path theme = dir / "system" / "theme";
    std::filesystem::create_directories(theme);
    const std::string chemin = fc::CheminTheme(dir.path().string());
    EXPECT_EQ(fc::Lit(chemin), "");
    EXPECT_TRUE(std::filesystem::exists(theme / "custom.css"));   // created empty

    // The length of 18 is given because a plain C string would stop at the NUL: 10 bytes of rule,
    // the NUL, 7 bytes after it.
    vttest::WriteBytes(theme / "custom.css", std::string("#a\r\n{\r\n}\r\n\0garbage", 18));
    EXPECT_EQ(fc::Lit(chemin), "#a\r\n{\r\n}\r\n");
    ASSERT_TRUE(fc::Ecrit(chemin, "#b\r\n{\r\n}\r\n"));
    EXPECT_EQ(vttest::ReadBytes(theme / "custom.css"), "#b\r\n{\r\n}\r\n");
}

} // namespace
