/*
 * Checks how a plug-in's path is split and rebuilt, how transmitted zones are read and written as
 * text, and how a new plug-in is copied from a model. The path and zone tests work on strings
 * alone, while the last one builds real files in a temporary folder. A path is cut against the
 * plug-in folder into a sub-folder with forward slashes and a file name, then joined again with
 * backslashes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Fichiers.h"
#include "plugins/FichiersPlugins.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(FichiersPlugins, PlaceOfAPluginInTheDossier)
{
    // The result ends with one backslash whether or not the dossier was given with one, so callers
    // can append a name directly.
    const std::string rep = RepertoirePlugins("C:\\www\\crm");
    EXPECT_EQ(rep, "C:\\www\\crm\\system\\plugins\\");
    EXPECT_EQ(RepertoirePlugins("C:\\www\\crm\\"), rep);
    struct Cas {
        const char* chemin;
        const char* repertoire;
        const char* fichier;
        const char* complet;   // shown again at reopening
    };
    // A file directly in the plug-in folder gets "/" as its sub-folder, never an empty string.
    // Rebuilding turns that slash into a backslash after the one already ending rep, hence the
    // doubled backslash in the first row.
    const Cas cas[] = {
        {"C:\\www\\crm\\system\\plugins\\x.php", "/", "x.php", "C:\\www\\crm\\system\\plugins\\\\x.php"},
        {"C:\\www\\crm\\system\\plugins\\stats\\export\\x.php", "stats/export/", "x.php",
         "C:\\www\\crm\\system\\plugins\\stats\\export\\x.php"},
        // The plug-in folder is recognised whatever the case of its letters.
        {"C:\\WWW\\CRM\\SYSTEM\\PLUGINS\\a\\y.php", "a/", "y.php", "C:\\www\\crm\\system\\plugins\\a\\y.php"},
    };
    for (const Cas& c : cas) {
        const TPluginTache p = DecomposeCheminPlugin(c.chemin, rep);
        EXPECT_EQ(p.RepertoirePHP, c.repertoire) << c.chemin;
        EXPECT_EQ(p.FichierPHP, c.fichier) << c.chemin;
        // The path is rebuilt from rep, so the third row comes back with the case of rep, not that
        // of the path given.
        EXPECT_EQ(CheminCompletPlugin(rep, p), c.complet) << c.chemin;
    }
    EXPECT_EQ(CheminRelatifPlugin("C:\\WWW\\crm\\system\\Plugins\\mon\\mon.php", rep), "mon\\mon.php");
}

TEST(FichiersPlugins, TransmittedZones)
{
    // Semicolons part the zones and a comma parts id from format. A has no comma and C has nothing
    // after it; both read as BDD.
    const std::vector<TZoneTransmise> z = LitZonesTransmises("A;B,SAISIE;C,");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].Format, "BDD");
    EXPECT_EQ(z[1].Format, "SAISIE");
    EXPECT_EQ(z[2].Format, "BDD");
    // BDD and an empty format are both left out when writing, so "C," read and written again
    // becomes "C".
    EXPECT_EQ(EcritZonesTransmises({{"A", "BDD"}, {"B", "SAISIE"}, {"C", ""}}), "A;B,SAISIE;C");
    EXPECT_EQ(EcritZonesTransmises({{"N", "Appel CTI"}}), "N,Appel CTI");
    EXPECT_TRUE(LitZonesTransmises("").empty());
    EXPECT_EQ(IdZoneTransmise("B,SAISIE"), "B");
}

TEST(FichiersPlugins, ModelsAndANewPluginCopiedFromOne)
{
    vttest::TempDir dir;
    const auto modeles = dir.path() / "Plugins";
    std::filesystem::create_directories(modeles / "a");
    std::filesystem::create_directories(modeles / "b");
    // b is written before a, so the order expected below cannot come from the order of creation.
    vttest::WriteBytes(modeles / "b" / "x.php", "<?php // b ?>");
    vttest::WriteBytes(modeles / "a" / "x.php", "<?php // a\r\n?>");
    vttest::WriteBytes(modeles / "a" / "x.css", ".a{}");
    vttest::WriteBytes(modeles / "z.php", "z");
    const std::vector<std::string> liste = ListeModelesPlugins(modeles.string());
    // Four files exist but three are listed: the two x.php in sub-folders and z.php at the root,
    // without the style sheet.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_NE(liste[0].find("x.php"), std::string::npos);   // a\x.php before b\x.php
    EXPECT_NE(liste[0].find("a"), std::string::npos);
    EXPECT_TRUE(ListeModelesPlugins((dir.path() / "absent").string()).empty());

    const std::string modele = (modeles / "a" / "x.php").string();
    const std::string plugins = (dir.path() / "system" / "plugins").string();
    std::filesystem::create_directories(plugins);
    // The name typed keeps no extension of its own; a model without .js gives no .js.
    const std::string php = CreePluginDepuisModele(modele, plugins + "\\rapport\\rapport.txt");
    EXPECT_EQ(php, plugins + "\\rapport\\rapport.php");
    // The \r\n in the model must survive, so the copy has to be byte for byte.
    EXPECT_EQ(vttest::ReadBytes(std::filesystem::path(plugins) / "rapport" / "rapport.php"), "<?php // a\r\n?>");
    EXPECT_EQ(vttest::ReadBytes(std::filesystem::path(plugins) / "rapport" / "rapport.css"), ".a{}");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(plugins) / "rapport" / "rapport.js"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(plugins) / "rapport" / "rapport.txt"));
    // The copy keeps the model's modification time instead of taking the time of copying.
    EXPECT_EQ(std::filesystem::last_write_time(std::filesystem::path(plugins) / "rapport" / "rapport.css"),
              std::filesystem::last_write_time(modeles / "a" / "x.css"));
    // No model: the folder only; a folder that cannot be made: nothing.
    EXPECT_EQ(CreePluginDepuisModele("", plugins + "\\vide\\v.php"), plugins + "\\vide\\v.php");
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(plugins) / "vide"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(plugins) / "vide" / "v.php"));
    // Neither a nor a\b exists under plugins. One missing folder is created, as for rapport and
    // vide, but not two levels, and the failure is told by an empty string.
    EXPECT_EQ(CreePluginDepuisModele(modele, plugins + "\\a\\b\\c.php"), "");
}

} // namespace
