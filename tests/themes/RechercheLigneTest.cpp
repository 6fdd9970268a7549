// The line the CSS source dialog opens on.
#include <gtest/gtest.h>

#include <string>

#include "themes/RechercheLigne.h"

namespace {

struct Cas {
    const char* nom;
    std::string texte, premiere, seconde;
    int ligne;
};

// Builds fourteen CRLF-ended lines with the two selectors on the third and twelfth. Expected
// positions count from zero, so ".bouton" gives 2 and "#zone1" gives 11.
std::string Lignes12()
{
    std::string t;
    for (int i = 1; i <= 14; ++i)
        t += (i == 3 ? ".bouton {" : i == 12 ? "#zone1 {" : "x: " + std::to_string(i) + ";") + std::string("\r\n");
    return t;
}

TEST(RechercheLigne, PremiereSinonSecondeSinonDebut)
{
    const Cas cas[] = {
        {"first found wins over an earlier second", Lignes12(), "#zone1", ".bouton", 11},
        {"second when the first is empty", Lignes12(), "", ".bouton", 2},
        {"second when the first is missing", Lignes12(), "#zone2", ".bouton", 2},
        {"both empty", Lignes12(), "", "", 0},
        {"neither found", Lignes12(), "#zone2", ".rien", 0},
        {"case-sensitive", Lignes12(), "#ZONE1", "", 0},
        {"substring inside a line", "a\r\nb { color: red }\r\n", "red", "", 1},
        {"first of several lines", "p\r\n.a\r\n.a\r\n", ".a", "", 1},
        {"LF and lone CR end lines", "a\nb\rc\r\nd", "d", "", 3},
        {"last line without line end", "a\r\nb", "b", "", 1},
        {"empty text", "", "a", "b", 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LigneCurseurCSS(c.texte, c.premiere, c.seconde), c.ligne) << c.nom;
}

} // namespace
