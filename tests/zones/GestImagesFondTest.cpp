// Background pictures: the picture path of a CSS value and the placement of the tiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "dossier/DossierOuvert.h"
#include "tests/support/TestSupport.h"
#include "zones/GestImagesFond.h"

namespace fs = std::filesystem;

namespace {

// Tiles of a fixed size; failing after a number of tiles when asked.
class FauxImagesFond : public TGestImagesFond {
public:
    struct Pose {
        int x, y;
        bool operator==(const Pose&) const = default;
    };
    std::unique_ptr<TTuile> FabriqueTuile(int gauche, int haut, bool) override
    {
        if (echecApres >= 0 && static_cast<int>(poses.size()) >= echecApres)
            return nullptr;
        poses.push_back({gauche, haut});
        auto t = std::make_unique<TTuile>();
        t->Largeur = largeur;
        t->Hauteur = hauteur;
        return t;
    }
    std::vector<Pose> poses;
    int largeur = 40, hauteur = 30, echecApres = -1;
};

class ImagesFond : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        fs::create_directories(dir / "system" / "images");
        vttest::WriteBytes(dir / "system" / "images" / "fond.png", "x");
    }
    void TearDown() override { DossierOuvert = nullptr; }

    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    FauxImagesFond g;
};

TEST_F(ImagesFond, PathOfTheCssValue)
{
    const std::string base = dir.str() + "\\system\\images\\";
    struct Cas {
        const char* valeur;
        std::string attendu;
    };
    for (const Cas& c : {
             Cas{"", ""},
             Cas{"none", "none"},
             Cas{"url(\"../img/fond.png\")", base + "fond.png"},
             Cas{"url(../img/fond.png)", base + "fond.png"},
             Cas{"url('../img/fond.png')", base + "fond.png'"},
             Cas{"fond.png", base + "fond.png"},
         }) {
        g.AffecteImage(c.valeur);
        EXPECT_EQ(g.Chemin, c.attendu) << c.valeur;
    }
    // Quoted with single quotes: not found, no tile, false.
    g.AffecteImage("url('fond.png')");
    EXPECT_FALSE(g.DisposeImages(100, 100, 0, 0, false));
    EXPECT_TRUE(g.poses.empty());
    g.AffecteImage("none");
    EXPECT_FALSE(g.DisposeImages(100, 100, 0, 0, false));
}

// A CSS URL whose file name climbs out of the pictures folder names no picture: no path, no tile,
// although the file it points to exists.
TEST_F(ImagesFond, UrlLeavingThePicturesFolderIsRefused)
{
    vttest::WriteBytes(dir / "system" / "secret.png", "x");
    for (const char* valeur : {"url(..\\secret.png)", "url(\"..\\..\\system\\secret.png\")", "url(C:\\secret.png)",
                               "url(\\\\serveur\\secret.png)", "..\\secret.png"}) {
        g.AffecteImage(valeur);
        EXPECT_EQ(g.Chemin, "") << valeur;
        EXPECT_FALSE(g.DisposeImages(100, 100, 0, 0, false)) << valeur;
    }
    EXPECT_TRUE(g.poses.empty());
    EXPECT_EQ(CheminImageDossier("..\\secret.png"), "");
    // "/" parts are cut off before the name is checked: the picture of that name in the folder.
    g.AffecteImage("url(../../secret.png)");
    EXPECT_EQ(g.Chemin, dir.str() + "\\system\\images\\secret.png");
}

TEST_F(ImagesFond, RepeatedBothWaysPastTheEdges)
{
    g.AffecteImage("url(fond.png)");
    ASSERT_TRUE(g.DisposeImages(70, 40, 0, 0, false));
    // Rows of tiles starting at 0, 40, 80 (beyond 70); rows at 0, 30, 60 (beyond 40).
    std::vector<FauxImagesFond::Pose> attendu;
    for (int y : {0, 30, 60})
        for (int x : {0, 40, 80})
            attendu.push_back({x, y});
    EXPECT_EQ(g.poses, attendu);
    EXPECT_EQ(g.DonneNombreTuiles(), 9);
    // A new layout replaces the old tiles.
    g.poses.clear();
    g.DisposeImages(10, 10, 0, 0, false);
    EXPECT_EQ(g.DonneNombreTuiles(), 4);
}

TEST_F(ImagesFond, PictureWithoutWidthOrHeightEndsTheTiling)
{
    g.AffecteImage("fond.png");
    g.largeur = 0;
    ASSERT_TRUE(g.DisposeImages(70, 40, 0, 0, false));
    EXPECT_EQ(g.poses.size(), 3u);  // one tile per row
    g.poses.clear();
    g.largeur = 40;
    g.hauteur = 0;
    ASSERT_TRUE(g.DisposeImages(70, 40, 0, 0, false));
    EXPECT_EQ(g.poses.size(), 3u);  // one row
    g.poses.clear();
    g.AffecteRepetition("repeat-y");
    ASSERT_TRUE(g.DisposeImages(70, 40, 0, 0, false));
    g.AffecteRepetition("repeat-x");
    g.largeur = 0;
    g.hauteur = 30;
    ASSERT_TRUE(g.DisposeImages(70, 40, 0, 0, false));
}

TEST_F(ImagesFond, PositionAndRepeatWords)
{
    g.AffecteImage("fond.png");
    struct Cas {
        const char* position;
        const char* repetition;
        std::vector<FauxImagesFond::Pose> attendu;  // after the measuring tile at (0, 0)
    };
    for (const Cas& c : {
             Cas{"left", "no-repeat", {{5, 35}}},
             Cas{"center", "no-repeat", {{30, 35}}},
             Cas{"bottom", "", {{30, 70}}},
             Cas{"top", "x", {{30, 7}}},
             Cas{"right", "no-repeat", {{60, 35}}},
             Cas{"50% 50%", "no-repeat", {{5, 7}}},
             Cas{"right", "repeat-y", {{60, 7}, {60, 37}, {60, 67}, {60, 97}, {60, 127}}},
             Cas{"top", "repeat-x", {{5, 7}, {45, 7}, {85, 7}, {125, 7}}},
         }) {
        g.poses.clear();
        g.AffectePosition(c.position);
        g.AffecteRepetition(c.repetition);
        ASSERT_TRUE(g.DisposeImages(100, 100, 5, 7, false)) << c.position;
        std::vector<FauxImagesFond::Pose> attendu{{0, 0}};
        attendu.insert(attendu.end(), c.attendu.begin(), c.attendu.end());
        EXPECT_EQ(g.poses, attendu) << c.position << " " << c.repetition;
    }
    // A tile that cannot be made ends with false, keeping the tiles laid.
    g.poses.clear();
    g.AffecteRepetition("repeat");
    g.echecApres = 2;
    EXPECT_FALSE(g.DisposeImages(100, 100, 0, 0, false));
    EXPECT_EQ(g.DonneNombreTuiles(), 2);
}

} // namespace
