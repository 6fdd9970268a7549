// The rule of the emptying of a remote web folder, the same over FTP and over SFTP.
#include <gtest/gtest.h>

#include <string>

#include "publish/ConnecteurSftp.h"
#include "publish/MasquesEffacement.h"

namespace {

using publish::CorrespondMasqueEffacement;
using publish::CorrespondMasquesEffacement;

} // namespace

// "*.ext" by the extension, ignoring case; any other mask byte for byte with "*" any run: no
// final ".*" that also takes a name without extension.
TEST(MasquesEffacement, ExtensionMasksIgnoreCaseOtherMasksTakeNamesAsWritten)
{
    const struct {
        const char* nom;
        const char* masque;
        bool pris;
    } cas[] = {
        {"x.zip", "*.zip", true},
        {"X.ZIP", "*.zip", true},
        {"a.b.Php", "*.php", true},
        {".zip", "*.zip", true},
        {"zip", "*.zip", false},
        {"x.zip.old", "*.zip", false},
        {"x.html", "*.htm", false},
        {"x.htm", "*.html", false},
        {".htaccess", ".htaccess.*", false},
        {".htaccess.", ".htaccess.*", true},
        {".htaccess.old", ".htaccess.*", true},
        {".HTACCESS.old", ".htaccess.*", false},
        {"a.htaccess.old", ".htaccess.*", false},
        {"style.css", "*.*", true},
        {"README", "*.*", false},
        {"abcabd", "*ab*d", true},
        {"abcab", "*ab*d", false},
        {"a?c", "a?c", true},
        {"abc", "a?c", false},
        {"x.zip", "", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CorrespondMasqueEffacement(c.nom, c.masque), c.pris) << c.nom << " / " << c.masque;
}

// The list of the order: each mask without its blanks, an empty one taking nothing; the sources'
// masks keep the user's .htaccess and style sheet.
TEST(MasquesEffacement, ListsOfMasks)
{
    EXPECT_TRUE(CorrespondMasquesEffacement("a.txt", " *.zip , *.txt "));
    EXPECT_FALSE(CorrespondMasquesEffacement("a", ",,"));
    EXPECT_FALSE(CorrespondMasquesEffacement("a", ""));
    for (const char* garde : {".htaccess", "style.css", "index.php.bak", "zip"}) {
        EXPECT_FALSE(CorrespondMasquesEffacement(garde, synchro::MasqueSuppressionSftp)) << garde;
        EXPECT_FALSE(CorrespondMasquesEffacement(garde, publish::MasquesEffacementFtp)) << garde;
    }
    for (const char* pris : {"index.php", "A.HTML", "x.zip", "X.ZIP", "logo.Png", "lisez.txt", "favicon.ico"}) {
        EXPECT_TRUE(CorrespondMasquesEffacement(pris, synchro::MasqueSuppressionSftp)) << pris;
        EXPECT_TRUE(CorrespondMasquesEffacement(pris, publish::MasquesEffacementFtp)) << pris;
    }
}
