// Recent files of a dossier, in a settings file of a scratch program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ini.h"
#include "shell/FichiersRecents.h"
#include "support/TestSupport.h"

namespace {

using Lignes = std::vector<std::string>;

// Points VANTORTOOL_HOME at a scratch folder, so that a manager built from a bare file name works
// on the file named by ini. The variable belongs to the whole process, which is why its earlier
// state is put back after each test.
class FichiersRecents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied before setenv is called, since changing the environment may
        // invalidate the pointer that getenv returned.
        if (const char* v = std::getenv("VANTORTOOL_HOME"))
            ancien_ = v;
        setenv("VANTORTOOL_HOME", dir.str().c_str(), 1);
    }
    void TearDown() override
    {
        // A variable that was not set has to be removed again; setting it to an empty string would
        // leave a different state for later tests.
        if (ancien_)
            setenv("VANTORTOOL_HOME", ancien_->c_str(), 1);
        else
            unsetenv("VANTORTOOL_HOME");
    }
    // Adds each file of system/config of the dossier /srv/web/dossiers/demo.
    void Ouvre(const shell::TGestionnaireFichiersRecents& g, const Lignes& fichiers)
    {
        // Files are added in the given order, so the last one ends at the head of the list. A
        // failed ASSERT_TRUE leaves this helper only and marks the test as failed; the calling
        // test goes on.
        for (const std::string& f : fichiers)
            ASSERT_TRUE(g.Ajoute(std::string(kRepDossier) + "/system/config/" + f, kRepDossier));
    }

    static constexpr const char* kRepDossier = "/srv/web/dossiers/demo";
    vttest::TempDir dir;
    std::string ini = (dir / "VantorTool-builder.ini").string();

private:
    std::optional<std::string> ancien_;
};

TEST_F(FichiersRecents, MissingFileReadsAsAnEmptyListAndAddingCreatesIt)
{
    shell::TGestionnaireFichiersRecents g("VantorTool-builder.ini", "demo");
    EXPECT_EQ(g.Chemin(), ini);
    EXPECT_TRUE(g.ChargeListe().empty());
    EXPECT_EQ(g.DonneDernierFichier(), "");
    // Everything up to system/config is removed and the rest is stored with backslashes. The
    // trailing slash on the dossier folder makes no difference.
    ASSERT_TRUE(g.Ajoute("/srv/web/dossiers/demo/system/config/ecrans/liste.qrb", "/srv/web/dossiers/demo/"));
    // The first addition writes all eight keys, the unused ones with an empty value, and ends each
    // line with CR LF.
    EXPECT_EQ(vttest::ReadBytes(ini),
              "[demo]\r\nFichierRecent1=ecrans\\liste.qrb\r\nFichierRecent2=\r\nFichierRecent3=\r\n"
              "FichierRecent4=\r\nFichierRecent5=\r\nFichierRecent6=\r\nFichierRecent7=\r\nFichierRecent8=\r\n");
    EXPECT_EQ(g.ChargeListe(), Lignes{"ecrans\\liste.qrb"});
}

TEST_F(FichiersRecents, MostRecentFirstExistingEntryMovesAndTheNinthDropsOff)
{
    shell::TGestionnaireFichiersRecents g("VantorTool-builder.ini", "demo");
    // The steps build on each other: each one starts from the list the previous one left, so rows
    // cannot be reordered. The fourth step fills the eight places; "h.qrb" then pushes out
    // "b.qrb". Opening "c.qrb", by then in eighth place, moves it to the head and nothing drops
    // off.
    struct Etape {
        Lignes ouverts;
        Lignes attendu;
    } etapes[] = {
        {{"a.qrb", "b.qrb", "c.qrb"}, {"c.qrb", "b.qrb", "a.qrb"}},
        {{"a.qrb"}, {"a.qrb", "c.qrb", "b.qrb"}},      // the third moves to the head
        {{"A.qrb"}, {"A.qrb", "a.qrb", "c.qrb", "b.qrb"}}, // case makes another entry
        {{"d.qrb", "e.qrb", "f.qrb", "g.qrb"},
         {"g.qrb", "f.qrb", "e.qrb", "d.qrb", "A.qrb", "a.qrb", "c.qrb", "b.qrb"}},
        {{"h.qrb"}, {"h.qrb", "g.qrb", "f.qrb", "e.qrb", "d.qrb", "A.qrb", "a.qrb", "c.qrb"}},
        {{"c.qrb"}, {"c.qrb", "h.qrb", "g.qrb", "f.qrb", "e.qrb", "d.qrb", "A.qrb", "a.qrb"}},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.ouverts.front());
        Ouvre(g, e.ouverts);
        EXPECT_EQ(g.ChargeListe(), e.attendu);
        EXPECT_EQ(g.DonneDernierFichier(), e.attendu.front());
    }
    // Each dossier has its own list.
    EXPECT_TRUE(shell::TGestionnaireFichiersRecents("VantorTool-builder.ini", "autre").ChargeListe().empty());
}

TEST_F(FichiersRecents, PathsAreMadeRelativeWithoutRegardToCase)
{
    shell::TGestionnaireFichiersRecents g("VantorTool-builder.ini", "demo");
    // The dossier prefix is matched without regard to case or to the kind of slash, but the part
    // that is kept retains its own case. A path outside the dossier is stored whole, with
    // backslashes. All rows add to one list, so only its head is checked.
    struct Cas {
        std::string chemin, repDossier, relatif;
    } cas[] = {
        {"/srv/web/dossiers/demo/system/config/x.qrb", "/srv/web/dossiers/demo", "x.qrb"},
        {"/SRV/Web/Dossiers/DEMO/System/Config/sous/y.qrb", "/srv/web/dossiers/demo/", "sous\\y.qrb"},
        {"C:\\web\\demo\\system\\config\\z.qrb", "c:/web/demo", "z.qrb"},
        {"/ailleurs/w.qrb", "/srv/web/dossiers/demo", "\\ailleurs\\w.qrb"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        ASSERT_TRUE(g.Ajoute(c.chemin, c.repDossier));
        EXPECT_EQ(g.DonneDernierFichier(), c.relatif);
    }
}

TEST_F(FichiersRecents, ListStopsAtTheFirstEmptyValueAndLongValuesAreCut)
{
    const std::string long200(200, 'n');
    vttest::WriteBytes(ini, "[demo]\r\nFichierRecent1=un.qrb\r\nFichierRecent2=" + long200 +
                                "\r\nFichierRecent3=\r\nFichierRecent4=quatre.qrb\r\n");
    shell::TGestionnaireFichiersRecents g("VantorTool-builder.ini", "DEMO");
    // The section is found although the manager was given "DEMO". The 200-character value is cut
    // to 127, and reading stops at the empty third value, so "quatre.qrb" is not listed.
    EXPECT_EQ(g.ChargeListe(), (Lignes{"un.qrb", std::string(127, 'n')}));
    // Adding keeps the empty value in its place and the fourth entry after it.
    Ouvre(g, {"neuf.qrb"});
    // Each value moves down one place: "un.qrb" to 2, the long one to 3, the empty one from 3 to 4
    // and "quatre.qrb" from 4 to 5. The list therefore still ends before "quatre.qrb".
    EXPECT_EQ(plat::LitCleIni(ini, "demo", "FichierRecent4"), "");
    EXPECT_EQ(plat::LitCleIni(ini, "demo", "FichierRecent5"), "quatre.qrb");
    EXPECT_EQ(g.ChargeListe(), (Lignes{"neuf.qrb", "un.qrb", std::string(127, 'n')}));
}

TEST(FichierRecent, PathAndNameOfALine)
{
    // A stored line is placed under system/config with its backslashes turned into slashes, and a
    // trailing slash on the folder is not doubled. The name is the part after the last separator:
    // "y.qrb" for "sous\y.qrb".
    struct Cas {
        std::string repDossier, ligne, chemin, nom;
    } cas[] = {
        {"/srv/demo", "x.qrb", "/srv/demo/system/config/x.qrb", "x.qrb"},
        {"/srv/demo/", "sous\\y.qrb", "/srv/demo/system/config/sous/y.qrb", "y.qrb"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(shell::CheminFichierRecent(c.repDossier, c.ligne), c.chemin);
        EXPECT_EQ(shell::NomFichierRecent(c.ligne), c.nom);
    }
}

} // namespace
