// The general settings' model: time zones, framed administrator password, delay minimums,
// plug-in folders and the database reload decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "base/Brouillage.h"
#include "platform/Services.h"
#include "shell/EditionParamGeneraux.h"
#include "shell/FuseauxHoraires.h"
#include "support/FauxHorloge.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The list must keep a fixed order and content: first name Africa/Abidjan, last name UTC, no name
// twice and no blank inside a name. A failed expectation prints the region or the name, so a wrong
// entry can be found without searching the whole list.
TEST(FuseauxHoraires, FixedListOfRegionsAndUtc)
{
    const auto fuseaux = shell::FuseauxHoraires();
    ASSERT_EQ(fuseaux.size(), 469u);
    EXPECT_EQ(fuseaux.front(), "Africa/Abidjan");
    EXPECT_EQ(fuseaux.back(), "UTC");
    const struct {
        const char* region;
        int nombre;
    } regions[] = {{"Africa/", 54},   {"America/", 164}, {"Antarctica/", 11}, {"Arctic/", 1}, {"Asia/", 91},
                   {"Atlantic/", 12}, {"Australia/", 23}, {"Europe/", 59},    {"Indian/", 11}, {"Pacific/", 42}};
    // The ten region counts add up to 468; with the single UTC entry that makes the 469 checked
    // above. A name added, lost or moved to another region therefore upsets a count here or the
    // total.
    for (const auto& r : regions)
        EXPECT_EQ(std::count_if(fuseaux.begin(), fuseaux.end(), [&](std::string_view f) { return f.starts_with(r.region); }),
                  r.nombre)
            << r.region;
    // The set drops duplicates, so equal sizes prove that no name occurs twice. It also serves the
    // lookups below.
    std::set<std::string_view> uniques(fuseaux.begin(), fuseaux.end());
    EXPECT_EQ(uniques.size(), fuseaux.size());
    for (std::string_view nom : {"Europe/Paris", "Europe/Busingen", "Asia/Khandyga", "Asia/Ust-Nera", "Africa/Asmera",
                                 "America/Buenos_Aires", "Europe/Belfast", "Antarctica/South_Pole"})
        EXPECT_TRUE(uniques.count(nom)) << nom;
    // The prefix counts look only at the start of a name, so a stray blank or line end further on
    // would pass them; this loop catches it.
    for (std::string_view f : fuseaux)
        EXPECT_EQ(f.find_first_of(" \t\r\n"), std::string_view::npos) << f;
}

TEST(MotPasseAdministrateur, FramedEightAndSevenAroundTheScrambledPassword)
{
    // With each draw giving 0, the filler characters come out as "0" and the stored text can be
    // compared exactly. The generator is declared before the object that installs its address, so
    // it is destroyed after it.
    vttest::AleatoireScripte zero([] { return 0; });
    plat::ServiceInstalle<plat::ServiceAleatoire> installe(&zero);
    // An empty password is stored as an empty value, without any frame around it.
    EXPECT_EQ(shell::EncadreMotPasseAdministrateur(""), "");
    // The samples include the separators ";" and ":" and bytes above 0x7F. The last one gives its
    // length, 4, explicitly.
    for (const std::string& clair : {std::string("a"), std::string("secret"), std::string("mot;de:passe"), std::string("\xE9t\xE9\x80", 4)}) {
        const std::string stocke = shell::EncadreMotPasseAdministrateur(clair);
        // The expected text is built with the same scrambling function, so this line pins the
        // frame only: eight characters before the scrambled password and seven after it. Reading
        // back below covers the way in reverse.
        EXPECT_EQ(stocke, "00000000" + BrouilleAvecBourrage(clair) + "0000000") << clair;
        EXPECT_EQ(shell::DecadreMotPasseAdministrateur(stocke), clair);
    }
}

TEST(MotPasseAdministrateur, EachFramingDrawsNewCharactersAndReadsBack)
{
    // The counter gives a different number at each draw. With a constant generator both framings
    // would be identical and the inequality below would fail.
    int n = 0;
    vttest::AleatoireScripte suite([&n] { return n++; });
    plat::ServiceInstalle<plat::ServiceAleatoire> installe(&suite);
    const std::string a = shell::EncadreMotPasseAdministrateur("secret");
    const std::string b = shell::EncadreMotPasseAdministrateur("secret");
    EXPECT_NE(a, b);
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(a), "secret");
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(b), "secret");
    // Nothing inside the frame: no password.
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur("123456789012345"), "");
    // A stored value shorter than the 15 frame characters (8 + 7) also reads as no password, which
    // matches what framing an empty password stores.
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(""), "");
}

TEST(DelaisParametres, MinimumsApplyToEveryStoredValue)
{
    // Values are text and an accepted one comes back as typed. "019" is below the delay minimum
    // and becomes "20", but as an interval it is kept with its zero; "045" passes both. The
    // interval is replaced by "30" only when it is empty or zero, so "5" stays. The 14-digit row
    // is too large for a 32-bit integer and must still come back unchanged.
    const struct {
        const char* saisi;
        const char* delai;
        const char* intervalle;
    } cas[] = {
        {"", "20", "30"},        {"0", "20", "30"},     {"00", "20", "30"},   {"5", "20", "5"},
        {"19", "20", "19"},      {"019", "20", "019"},  {"20", "20", "20"},   {"045", "045", "045"},
        {"120", "120", "120"},   {"99999999999999", "99999999999999", "99999999999999"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(shell::DelaiInactiviteValide(c.saisi), c.delai) << c.saisi;
        EXPECT_EQ(shell::IntervalleMonitoringValide(c.saisi), c.intervalle) << c.saisi;
    }
}

TEST(RechargeBdd, DueOnRecordLockGmailChangeOrASwitchTurnedOn)
{
    using D = shell::TDrapeauxBdd;
    // The flags stand in the order record lock, Gmail, calendar, chat. The lock counts by its new
    // value alone, Gmail by any difference, and calendar and chat only when they go from false to
    // true. A calendar that was already on therefore asks for no reload.
    const struct {
        D avant, apres;
        bool due;
    } cas[] = {
        {{}, {}, false},
        {{}, {true, false, false, false}, true},                          // record lock on
        {{true, false, false, false}, {true, false, false, false}, true}, // every OK while on
        {{false, false, false, false}, {false, true, false, false}, true}, // Gmail on
        {{false, true, false, false}, {false, false, false, false}, true}, // Gmail off
        {{false, false, false, false}, {false, false, true, false}, true}, // calendar on
        {{false, false, true, false}, {false, false, false, false}, false}, // calendar off
        {{false, false, true, false}, {false, false, true, false}, false},  // calendar left on
        {{false, false, false, false}, {false, false, false, true}, true},  // chat on
        {{false, false, false, true}, {false, false, false, false}, false}, // chat off
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(shell::RechargeBddRequise(cas[i].avant, cas[i].apres), cas[i].due) << i;
}

// Builds a new plug-in tree for each test. A folder name starting with "$" marks a plug-in as
// inactive: "$agenda" is listed with the name "agenda", Actif false and Dossier "$agenda".
// Changing Actif on a row and applying the list renames the folder on disk.
class PluginsDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nom : {"stats", "$agenda", "carte"})
            fs::create_directories(plugins / nom);
        // A plain file beside the folders must give no row: the directory has four entries but the
        // list has three.
        vttest::WriteBytes(plugins / "lisezmoi.php", "<?php");
    }
    // Reads the names from the disk and not from the rows, so it shows what was really renamed.
    // The set makes the result independent of the order in which the directory is walked, which is
    // unspecified.
    std::set<std::string> Dossiers() const
    {
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(plugins))
            if (e.is_directory())
                noms.insert(e.path().filename().string());
        return noms;
    }
    // Returns a pointer into the caller's vector, so setting Actif through it changes the row that
    // is applied later. The pointer is lost if the vector reallocates, and it is null when no row
    // has that name.
    static shell::TPluginDossier* Cherche(std::vector<shell::TPluginDossier>& liste, const std::string& nom)
    {
        for (auto& p : liste)
            if (p.Nom == nom)
                return &p;
        return nullptr;
    }

    vttest::TempDir dossier;
    // Must stay below dossier: members are initialised in declaration order and this path is built
    // from it.
    fs::path plugins = dossier.path() / "system" / "plugins";
};

TEST_F(PluginsDossier, ListsSubFoldersWithTheirStatusAndRenamesTheChangedOnes)
{
    auto liste = shell::ListePlugins(dossier.str());
    ASSERT_EQ(liste.size(), 3u);
    ASSERT_TRUE(Cherche(liste, "agenda"));
    EXPECT_FALSE(Cherche(liste, "agenda")->Actif);
    EXPECT_EQ(Cherche(liste, "agenda")->Dossier, "$agenda");
    ASSERT_TRUE(Cherche(liste, "stats"));
    EXPECT_TRUE(Cherche(liste, "stats")->Actif);

    // These lines change rows in memory only; the folders keep their names until the list is
    // applied.
    Cherche(liste, "agenda")->Actif = true;
    Cherche(liste, "stats")->Actif = false;
    // The folder is given with a trailing slash here and without one in the second call; both must
    // work. "$agenda" becomes "agenda", "stats" becomes "$stats" and the untouched "carte" keeps
    // its name.
    EXPECT_TRUE(shell::AppliqueStatutsPlugins(dossier.str() + "/", liste).empty());
    EXPECT_EQ(Dossiers(), (std::set<std::string>{"agenda", "$stats", "carte"}));
    // Applying the same rows again changes nothing.
    EXPECT_TRUE(shell::AppliqueStatutsPlugins(dossier.str(), liste).empty());
    EXPECT_EQ(Dossiers(), (std::set<std::string>{"agenda", "$stats", "carte"}));
}

TEST_F(PluginsDossier, FoldersThatCannotBeRenamedOrHaveGoneAreReturned)
{
    // The list is read before the disk is changed, so its rows describe folders that no longer
    // match.
    auto liste = shell::ListePlugins(dossier.str());
    fs::create_directories(plugins / "$carte");   // the wanted name is taken by another folder...
    fs::remove(plugins / "stats");                // ...and this one went while the dialog was open
    Cherche(liste, "carte")->Actif = false;
    Cherche(liste, "stats")->Actif = false;
    Cherche(liste, "agenda")->Actif = true;
    const auto echecs = shell::AppliqueStatutsPlugins(dossier.str(), liste);
    // "$carte" exists: the row already has its wanted folder; only the vanished one fails.
    EXPECT_EQ(echecs, (std::vector<std::string>{"stats"}));
    // The failure of "stats" does not prevent "agenda" from being renamed, and "carte" and
    // "$carte" both remain, neither one replaced by the other.
    EXPECT_EQ(Dossiers(), (std::set<std::string>{"agenda", "carte", "$carte"}));
}

TEST_F(PluginsDossier, ARenameRefusedByTheFileSystemIsReturned)
{
    auto liste = shell::ListePlugins(dossier.str());
    Cherche(liste, "stats")->Actif = false;
    // Here the wanted name is held by a plain file, not a folder as in the test above, so the row
    // does not count as already renamed and is returned as failed.
    vttest::WriteBytes(plugins / "$stats", "a file in the way");
    EXPECT_EQ(shell::AppliqueStatutsPlugins(dossier.str(), liste), (std::vector<std::string>{"stats"}));
    EXPECT_TRUE(Dossiers().count("stats"));
}

TEST(PluginsDossierAbsent, NoPluginFolderGivesNoRow)
{
    vttest::TempDir dossier;
    EXPECT_TRUE(shell::ListePlugins(dossier.str()).empty());
    EXPECT_TRUE(shell::AppliqueStatutsPlugins(dossier.str(), {}).empty());
}

} // namespace
