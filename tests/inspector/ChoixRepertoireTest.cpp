// The folder chooser's paths: the form shown to the user and the base folder it may not leave.
#include <gtest/gtest.h>

#include <filesystem>

#include "inspector/ChoixRepertoire.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(ChoixRepertoire, FormeRelative)
{
    const struct {
        const char* chemin;
        const char* base;
        const char* forme;
    } cas[] = {
        {"C:\\web\\app\\docs", "C:\\web\\app", "/docs"},
        {"C:\\WEB\\App\\docs", "c:\\web\\app", "/docs"},     // base removed without regard to case
        {"C:\\web\\app", "C:\\web\\app", ""},
        {"C:\\web\\other\\x", "", "C:/web/other/x"},
        {"/srv/app/docs", "/srv/app", "/docs"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(FormeRelativeDossier(c.chemin, c.base), c.forme);
    }
}

class BaseDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = racine / "app";
        fs::create_directories(base / "docs" / "sous");
        fs::create_directories(racine / "app2");
        fs::create_directories(racine / "ailleurs");
        fs::create_directory_symlink(racine / "ailleurs", base / "lien-sortant");
        fs::create_directory_symlink(base / "docs", racine / "lien-entrant");
    }
    vttest::TempDir racine;
    fs::path base;
};

TEST_F(BaseDossier, DedansOuDehors)
{
    const std::string b = base.string();
    const struct {
        std::string chemin;
        bool dedans;
    } cas[] = {
        {b, true},
        {b + "/", true},
        {b + "/docs", true},
        {b + "/docs/sous", true},
        {b + "/docs/../docs", true},
        {b + "/nouveau", true},                         // not there yet, but below the base
        {b + "/docs/../..", false},                     // climbs out with ".."
        {b + "/../ailleurs", false},
        {b + "/docs/../../app2", false},
        {(racine / "app2").string(), false},            // a sibling that begins with the base's name
        {(racine / "ailleurs").string(), false},
        {"/", false},
        {b + "/lien-sortant", false},                   // a link below the base pointing outside
        {b + "/lien-sortant/x", false},
        {(racine / "lien-entrant").string(), true},     // a link outside pointing into the base
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(DansRepertoireBase(c.chemin, b), c.dedans);
    }
    // Stored paths may use "\" and another case than the disk (the base is then found again).
    std::string stocke = b + "\\DOCS";
    EXPECT_TRUE(DansRepertoireBase(stocke, b));
    EXPECT_TRUE(DansRepertoireBase(b + "/docs", b + "/"));
    // An empty base restricts nothing.
    EXPECT_TRUE(DansRepertoireBase((racine / "ailleurs").string(), ""));
    EXPECT_TRUE(DansRepertoireBase("/", ""));
}

} // namespace
