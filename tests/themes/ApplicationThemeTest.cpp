/*
 * Runs the theme code on strings and temporary folders and compares the results byte for byte,
 * line ends included. The tests build on each other's subject: a patch line applied to a text,
 * then the CSS block that uses a macro, found and replaced, then that edit made in a folder of
 * sheets. AppliqueFichiersTheme is then run on a whole theme, where element values, patches and
 * custom.css end up in the generated sheets. Each test makes its own data, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ListeStrings.h"
#include "FichiersTest.h"
#include "support/TestSupport.h"
#include "themes/ApplicationTheme.h"
#include "themes/PatchsCSS.h"
#include "themes/Theme.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::TempDir;


TEST(PatchsCSS, LignesDePatch)
{
    struct Cas {
        const char* nom;
        std::string modele, action, texte;
        bool change;
        std::string attendu;
    };
    // A match is replaced where it stands by CRLF + text + CRLF, or by nothing for SUPPRIMER, and
    // the line ends around it stay. So "a\r\n.b {z}\r\n" becomes "a\r\n" + "\r\n.b {z}\r\n" +
    // "\r\n". The text is searched for as given: ".b {z}" does not find ".b {y}", and false comes
    // with an unchanged model.
    const Cas cas[] = {
        {"supprime jusqu'a l'accolade", "a {x}\r\n.b  \t{\r\ny\r\n}\r\nc", "SUPPRIMER", ".b", true, "a {x}\r\n\r\nc"},
        {"remplace", "a\r\n.b {y}\r\nc", "MODIFIER", ".b {z}", false, "a\r\n.b {y}\r\nc"},
        {"regle entiere en fin", "a\r\n.b {z}\r\n", "MODIFIER", ".b {z}", true, "a\r\n\r\n.b {z}\r\n\r\n"},
        {"autre mot remplace", ".b {y}", "X", ".b", true, "\r\n.b\r\n"},
        {"debut d'un selecteur plus long", ".b.c {y}", "SUPPRIMER", ".b", false, ".b.c {y}"},
        {"texte vide", ".b {y}", "MODIFIER", "", false, ".b {y}"},
        {"premiere occurrence seule", ".b {1}\r\n.b {2}", "SUPPRIMER", ".b", true, "\r\n.b {2}"},
    };
    for (const Cas& c : cas) {
        std::string m = c.modele;
        EXPECT_EQ(AppliqueLignePatchCSS(m, c.action, c.texte), c.change) << c.nom;
        EXPECT_EQ(m, c.attendu) << c.nom;
    }
}

TEST(PatchsCSS, BlocDuCodeCSS)
{
    // The comment line above the selector belongs to the block.
    const std::string texte = "l1\r\nl2\r\n/* commentaire */\r\n.sel {\r\ncolor: [m];\r\n}\r\nfin";
    BlocCSS bloc;
    ASSERT_TRUE(ChercheBlocCSS(texte, "m", bloc));
    // Fin is the index of the closing brace itself, hence the + 1 in the length.
    EXPECT_EQ(texte.substr(bloc.Debut, bloc.Fin + 1 - bloc.Debut), "\n/* commentaire */\r\n.sel {\r\ncolor: [m];\r\n}");
    // Debut is 7, the "\n" that ends the second line. The "\r" at index 6 therefore stays, and the
    // replacement's own CRLF follows it, which gives "\r\r\n".
    EXPECT_EQ(RemplaceBlocCSS(texte, bloc, "NOUVEAU"), "l1\r\nl2\r\r\nNOUVEAU\r\n\r\nfin");
    // The selector on the first line: the block starts at the text's start.
    ASSERT_TRUE(ChercheBlocCSS(".a {\r\nx: [m];\r\n}\r\nz", "m", bloc));
    EXPECT_EQ(bloc.Debut, 0u);
    EXPECT_EQ(RemplaceBlocCSS(".a {\r\nx: [m];\r\n}\r\nz", bloc, "B"), "\r\nB\r\n\r\nz");
    // A block whose brace is never closed is not found, nor is a macro that the text does not use.
    EXPECT_FALSE(ChercheBlocCSS(".a { x: [m]; ", "m", bloc));
    EXPECT_FALSE(ChercheBlocCSS(".a { x: [n]; }", "m", bloc));
    EXPECT_EQ(LignesCRLF("a\r\nb"), "a\r\nb\r\n");
}

TEST(PatchsCSS, MacroDeLElementEtVueDuCode)
{
    // Positions 5 and 6 are both filled, to show that Bordure gives the later one. The word
    // decides how the values are read: Alignement gives an empty string although its second value
    // is filled.
    const std::vector<std::string> bordure{"", "", "", "", "", "droite", "bas"};
    EXPECT_EQ(MacroElement("Bordure", bordure), "bas");
    EXPECT_EQ(MacroElement("Col", {"", "c2", "c3"}), "c2");
    EXPECT_EQ(MacroElement("Alignement", {"", "c2"}), "");
    EXPECT_EQ(MacroElement("Autre", {"d"}), "d");

    TempDir t;
    vttest::Ecrit(t / "a.css", ".x {\r\ny: [autre];\r\n}\r\n");
    vttest::Ecrit(t / "sous" / "b.css", "l1\r\nl2\r\n.m {\r\nz: [m];\r\n}\r\nfin");
    vttest::Ecrit(t / "z.css", ".m2 {\r\nz: [m];\r\n}\r\n");
    std::string vu;
    // The callback changes the block in place and returns whether to write it. The result of
    // EditeBlocCSS only says that a block was found, so a cancelled edit still gives true and an
    // unknown macro gives false.
    EXPECT_TRUE(EditeBlocCSS(t.str(), "m", [&](std::string& bloc) {
        vu = bloc;
        bloc = ".m { z: 1; }";
        return true;
    }));
    // The root's own sheets come first: z.css holds the first block.
    EXPECT_EQ(vu, ".m2 {\r\nz: [m];\r\n}");
    // Three line ends follow the brace: one from the replacement's frame, one the sheet already
    // had and one gained in the rewrite.
    EXPECT_EQ(ReadBytes(t / "z.css"), "\r\n.m { z: 1; }\r\n\r\n\r\n");
    // This sheet uses the same macro but stays as it was: one call edits one block.
    EXPECT_EQ(ReadBytes(t / "sous" / "b.css"), "l1\r\nl2\r\n.m {\r\nz: [m];\r\n}\r\nfin");
    // Cancelled: nothing written.
    EXPECT_TRUE(EditeBlocCSS(t.str(), "autre", [](std::string&) { return false; }));
    EXPECT_EQ(ReadBytes(t / "a.css"), ".x {\r\ny: [autre];\r\n}\r\n");
    EXPECT_FALSE(EditeBlocCSS(t.str(), "absente", [](std::string&) { return true; }));
}

TEST(ApplicationTheme, FichiersDuTheme)
{
    TempDir t;
    const fs::path prog = t / "prog", dossier = t / "d", theme = dossier / "system" / "theme";
    const fs::path travail = t / "travail";
    vttest::Ecrit(theme / "theme.conf", "Col|c|red\r\n");
    vttest::Ecrit(theme / "base.css", ".a {\r\ncolor: [c];\r\n}\r\n.vieux {\r\nx: 1;\r\n}\r\n");
    vttest::Ecrit(theme / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n[PATCHS]\r\nPATCH1=2020-02-01\r\n");
    vttest::Ecrit(travail / "custom.css", ".moi {}\r\n");
    // Tabs separate the action, the text and a remainder that is dropped, so the third line's text
    // is ".a {". A rule to modify that no sheet holds, such as .neuf, goes to a sheet of the theme
    // named after the patch.
    vttest::Ecrit(prog / "maj_themes" / "2021-01-01.css",
               "SUPPRIMER\t.vieux\r\nMODIFIER\t.neuf { y: 2; }\r\nMODIFIER\t.a {\tignore\r\n");
    vttest::Ecrit(dossier / "system" / "plugins" / "p.css", "");

    TParamUnTheme t1;
    t1.Charge(theme.string());
    t1.PatchsAppliques.Ajoute("2021-01-01");
    // This patch is already in newstrcss. The list written back must hold it once, with the
    // patches numbered in date order.
    t1.PatchsAppliques.Ajoute("2020-02-01");
    t1.PatchsAppliques.Ajoute("2021-05-05");   // no CSS patch file: still recorded
    TElementTheme e;
    e.Champ(1) = "c";
    e.Champ(2) = "blue";
    std::vector<TElementTheme*> liste{&e};
    AppliqueFichiersTheme(t1, liste, travail.string(), prog.string(), dossier.string());

    // The line has 29 fields, the last 26 empty. The value comes from the list passed in, so blue
    // replaces the red on disk.
    EXPECT_EQ(ReadBytes(theme / "theme.conf"), "Col|c|blue" + std::string(26, '|') + "\r\n");
    EXPECT_EQ(ReadBytes(theme / "custom.css"), ".moi {}\r\n");
    // ".a {" is followed by more than blanks up to the end less its own "{": not a rule, appended.
    EXPECT_EQ(ReadBytes(theme / "2021-01-01.css"), ".neuf { y: 2; }\r\n.a {\r\n");
    // The theme's own sheet keeps the macro [c]; its value is put in only in css_dossier.css,
    // which also loses the blank lines.
    EXPECT_EQ(ReadBytes(theme / "base.css"), ".a {\r\ncolor: [c];\r\n}\r\n\r\n\r\n");
    EXPECT_EQ(ReadBytes(dossier / "system" / "css" / "css_dossier.css"),
              ".neuf { y: 2; }\r\n.a {\r\n.a {\r\ncolor: blue;\r\n}\r\n");
    EXPECT_EQ(ReadBytes(dossier / "system" / "css" / "custom.css"), ".moi {}\r\n");
    EXPECT_EQ(ReadBytes(dossier / "system" / "plugins" / "externe.css"), "@import url(\"p.css\");\r\n");
    const std::string parametres = ReadBytes(theme / "newstrcss");
    EXPECT_NE(parametres.find("ANTICACHE="), std::string::npos);
    EXPECT_NE(parametres.find("PATCH1=2020-02-01\r\nPATCH2=2021-01-01\r\nPATCH3=2021-05-05\r\n"), std::string::npos)
        << parametres;
}

TEST(ApplicationTheme, GenreDesQRB)
{
    // Case matters: kind 0 takes "mobile" and the empty text but refuses "Mobile", the one that
    // kind 1 takes. Kind 2 takes neither text tried.
    EXPECT_TRUE(QRBDuGenreTheme(1, "Mobile"));
    EXPECT_FALSE(QRBDuGenreTheme(1, ""));
    EXPECT_TRUE(QRBDuGenreTheme(0, ""));
    EXPECT_TRUE(QRBDuGenreTheme(0, "mobile"));
    EXPECT_FALSE(QRBDuGenreTheme(0, "Mobile"));
    EXPECT_FALSE(QRBDuGenreTheme(2, "Mobile"));
    EXPECT_FALSE(QRBDuGenreTheme(2, ""));
}
