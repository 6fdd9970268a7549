#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <regex>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "publish/SelectionsSynchro.h"
#include "publish/TextesSynchro.h"
#include "support/FauxHorloge.h"
#include "support/TestSupport.h"

using namespace synchro;

// What each transfer type shows.
TEST(SelectionsSynchro, EachTypeShowsItsControls)
{
    struct Cas {
        int type;
        TAffichageType attendu;   // tables, systeme, sensLibre, mode, structure, effacer, archive
    };
    const Cas cas[] = {
        {TransfertSources, {false, false, false, true, false, true, false}},
        {TransfertSysteme, {false, true, false, true, false, true, false}},
        {TransfertStructure, {false, false, false, false, true, false, false}},
        {TransfertTables, {true, false, true, true, false, false, false}},
        {TransfertArchive, {false, false, false, false, false, false, true}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AffichageType(c.type), c.attendu) << c.type;
}

// A site's remote root and what its labels show, as the target or as the structure site.
TEST(SelectionsSynchro, SitesShowTheirRemoteRoot)
{
    struct Cas {
        std::string rootFtp, repertoireDistant;
        bool structure;
        TAffichageSite attendu;
    };
    const std::string aucune(textes::fensynchro::AucuneRacine);
    const Cas cas[] = {
        {"/www/", "", false, {"www", true, "/www/"}},
        {"www/site", "", false, {"www/site", true, "www/site"}},
        {"/", "", false, {"", true, "/"}},
        {"", "", false, {"", true, aucune}},
        {"/www/", "Z:\\site", false, {"Z:\\site", false, "Z:\\site"}},
        {"/www/", "Z:\\site", true, {"www", true, "/www/"}},
        {"", "Z:\\site", true, {"", true, aucune}},
    };
    for (const Cas& c : cas) {
        TParamSiteWeb site;
        site.RootFTP = c.rootFtp;
        site.RepertoireDistant = c.repertoireDistant;
        EXPECT_EQ(AffichageSite(site, c.structure), c.attendu) << c.rootFtp << " " << c.repertoireDistant;
    }
}

// Unnamed sites are left out; the last local site wins; the structure list holds them all.
TEST(SelectionsSynchro, SiteListsOfTheWindow)
{
    TGestionnaireBDD bdd("compta");
    for (const auto& [nom, local] : std::vector<std::pair<std::string, bool>>{
             {"a", false}, {"", false}, {"loc1", true}, {"b", false}, {"loc2", true}, {"c", false}}) {
        auto s = std::make_unique<TParamSiteWeb>();
        s->NomCle = nom;
        s->ConnexionLocaleParametrage = local;
        bdd.Sites.push_back(std::move(s));
    }
    const TSitesSynchro s = SitesSynchro(bdd);
    EXPECT_EQ(s.local, bdd.Sites[4].get());
    EXPECT_EQ(s.distants, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(s.tous, (std::vector<std::string>{"a", "loc1", "b", "loc2", "c"}));
    EXPECT_EQ(s.indiceLocal, 3);

    TGestionnaireBDD sansLocal("compta");
    sansLocal.Sites.push_back(std::make_unique<TParamSiteWeb>());
    sansLocal.Sites.back()->NomCle = "prod";
    const TSitesSynchro d = SitesSynchro(sansLocal);
    EXPECT_EQ(d.local, nullptr);
    EXPECT_EQ(d.indiceLocal, -1);
    EXPECT_EQ(d.tous, std::vector<std::string>{"prod"});
}

// The two tables of the synchronisation itself are never offered (exact names); the rest comes
// in ascending byte order.
TEST(SelectionsSynchro, TablesOfferedForTransfer)
{
    TGestionnaireBDD bdd("compta");
    for (const char* nom : {"zeta", "sys_synchronised_records", "SYS_SYNCHRONISED_RECORDS", "beta",
                            "sys_synchro_sources_systeme", "Alpha"})
        bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
    EXPECT_EQ(TablesTransferables(bdd),
              (std::vector<std::string>{"Alpha", "SYS_SYNCHRONISED_RECORDS", "beta", "zeta"}));
}

// Only the files of the sub-folders of system\, at any depth, the newest first, all marked.
TEST(SelectionsSynchro, SystemFileListFromTheDossier)
{
    vttest::TempDir dir;
    const std::filesystem::path systeme = dir / "compta" / "system";
    std::filesystem::create_directories(systeme / "css" / "images");
    vttest::WriteBytes(systeme / "config.conf", "[GENERAL]\r\n");
    vttest::WriteBytes(systeme / "css" / "ancien.css", "a");
    vttest::WriteBytes(systeme / "css" / "recent.css", "b");
    vttest::WriteBytes(systeme / "css" / "images" / "logo.png", "c");
    const auto maintenant = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(systeme / "css" / "ancien.css", maintenant - std::chrono::hours(72));
    std::filesystem::last_write_time(systeme / "css" / "images" / "logo.png", maintenant - std::chrono::hours(48));
    std::filesystem::last_write_time(systeme / "css" / "recent.css", maintenant - std::chrono::hours(24));

    const std::vector<TFichierSysteme> fichiers = ListeFichiersSysteme((dir / "compta").string());
    ASSERT_EQ(fichiers.size(), 3u);
    EXPECT_EQ(fichiers[0].chemin, "css\\recent.css");
    EXPECT_EQ(fichiers[1].chemin, "css\\images\\logo.png");
    EXPECT_EQ(fichiers[2].chemin, "css\\ancien.css");
    const std::regex date(R"(\d{4}-\d{2}-\d{2}   \d{2}:\d{2}:\d{2})");
    for (const TFichierSysteme& f : fichiers) {
        EXPECT_TRUE(f.marque);
        EXPECT_TRUE(std::regex_match(f.modification, date)) << f.modification;
    }
    EXPECT_TRUE(TousFichiersSystemeSelectionnes(fichiers));
    EXPECT_TRUE(ListeFichiersSysteme((dir / "absent").string()).empty());
}

// The backups, private folders and journal of theme installations are never published.
TEST(SelectionsSynchro, SystemFileListLeavesTheThemeBackupsOut)
{
    vttest::TempDir dir;
    const std::filesystem::path systeme = dir / "compta" / "system";
    for (const char* dossier : {"sauvegarde_theme_2024-01-31_12-00-00", "SAUVEGARDE_THEME_2024-02-01_12-00-00_2",
                                ".installation-theme-Ab12Cd", ".ancien-theme-Ab12Cd", ".suppression-theme-x", "theme",
                                "sauvegarde"}) {
        std::filesystem::create_directories(systeme / dossier / "images");
        vttest::WriteBytes(systeme / dossier / "images" / "a.png", "a");
    }
    // The journal of an installation and the temporary file of its writing, in system\ itself
    // (whose own files are never listed); a file of that name in a theme folder is the dossier's.
    vttest::WriteBytes(systeme / ".installation-theme.journal", "installation-theme 2\n");
    vttest::WriteBytes(systeme / "..installation-theme.journal.tmp-Ab12Cd", "installation-theme 2\n");
    vttest::WriteBytes(systeme / "theme" / ".installation-theme.journal", "installation-theme 2\n");
    std::vector<std::string> chemins;
    for (const TFichierSysteme& f : ListeFichiersSysteme((dir / "compta").string()))
        chemins.push_back(f.chemin);
    std::sort(chemins.begin(), chemins.end());
    EXPECT_EQ(chemins, (std::vector<std::string>{"sauvegarde\\images\\a.png", "theme\\.installation-theme.journal",
                                                 "theme\\images\\a.png"}));
}

// "Fichiers modifiés de la journée" marks the rows of that day only; the erase option needs
// every row marked (an empty list has them all).
TEST(SelectionsSynchro, MarksOfTheSystemFiles)
{
    std::vector<TFichierSysteme> fichiers = {
        {true, "css\\a.css", "2026-03-05   08:00:00"},
        {false, "css\\b.css", "2026-03-05   23:59:59"},
        {true, "css\\c.css", "2026-03-04   12:00:00"},
    };
    MarqueFichiersDuJour(fichiers, "2026-03-05");
    EXPECT_EQ(FichiersSystemeMarques(fichiers), (std::vector<std::string>{"css\\a.css", "css\\b.css"}));
    EXPECT_FALSE(TousFichiersSystemeSelectionnes(fichiers));
    MarqueFichiersDuJour(fichiers, "2026-03-06");
    EXPECT_TRUE(FichiersSystemeMarques(fichiers).empty());
    EXPECT_TRUE(TousFichiersSystemeSelectionnes({}));

    vttest::HorlogeFixe horloge;
    horloge.heure = plat::HeureLocale{2026, 3, 5, 9, 30, 0, 0, 4};
    plat::ServiceInstalle<plat::ServiceHorloge> installe{&horloge};
    EXPECT_EQ(JourCourant(), "2026-03-05");
}
