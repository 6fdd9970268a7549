/*
 * Runs a table of Windows-style paths through TAnalyseFichier, whose constructor does the whole
 * split, and compares the resulting public fields with the expected parts. A failed check prints
 * the input path, which identifies the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/AnalyseFichier.h"

TEST(AnalyseFichier, Paths)
{
    // In each row `complet` equals `prefixe` + `repertoire` + `nom`, a rule to keep when adding
    // cases. Only the backslash separates, so "a/b.txt" is one file name placed in "\". The last
    // dot starts the extension: "archive.tar.gz" gives "gz", ".htaccess" has an empty stem, and
    // "f." keeps its dot in the name.
    struct Cas {
        std::string chemin, complet, extension, sansExtension, repertoire, nom, parent, prefixe;
    } cas[] = {
        {"c:\\dossiers\\demo\\system\\config.conf", "c:\\dossiers\\demo\\system\\config.conf", "conf",
         "config", "c:\\dossiers\\demo\\system\\", "config.conf", "system", ""},
        {"\\\\serveur\\partage\\a.txt", "\\\\serveur\\partage\\a.txt", "txt", "a", "partage\\", "a.txt",
         "partage", "\\\\serveur\\"},
        {"c:\\dossiers\\demo\\", "c:\\dossiers\\demo\\", "", "", "c:\\dossiers\\demo\\", "", "demo", ""},
        {"archive.tar.gz", "\\archive.tar.gz", "gz", "archive.tar", "\\", "archive.tar.gz", "", ""},
        {".htaccess", "\\.htaccess", "htaccess", "", "\\", ".htaccess", "", ""},
        {"c:\\a\\\\b\\f", "c:\\a\\b\\f", "", "f", "c:\\a\\b\\", "f", "b", ""},
        {"c:\\a\\\\f", "c:\\a\\f", "", "f", "c:\\a\\", "f", "", ""},
        {"c:\\f.txt", "c:\\f.txt", "txt", "f", "c:\\", "f.txt", "c:", ""},
        {"\\rep\\f.", "rep\\f.", "", "f", "rep\\", "f.", "rep", ""},
        {"a/b.txt", "\\a/b.txt", "txt", "a/b", "\\", "a/b.txt", "", ""},
        {"\\\\serveur", "\\serveur", "", "serveur", "\\", "serveur", "", ""},
        {"\\\\serveur\\", "\\\\serveur\\", "", "", "", "", "", "\\\\serveur\\"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const auto& c : cas) {
        const TAnalyseFichier a(c.chemin.c_str());
        EXPECT_EQ(a.CheminComplet, c.complet) << c.chemin;
        EXPECT_EQ(a.Extension, c.extension) << c.chemin;
        EXPECT_EQ(a.NomSansExtension, c.sansExtension) << c.chemin;
        EXPECT_EQ(a.Repertoire, c.repertoire) << c.chemin;
        EXPECT_EQ(a.NomFichier, c.nom) << c.chemin;
        EXPECT_EQ(a.NomRepertoireParent, c.parent) << c.chemin;
        EXPECT_EQ(a.PrefixeReseau, c.prefixe) << c.chemin;
    }
}
