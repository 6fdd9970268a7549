/*
 * Exercises the reading, patching and saving of themes against real files in temporary folders. A
 * test writes a theme.conf of bar-separated lines, has a TParamUnTheme load it into its elements,
 * then checks fields, written bytes or leftover files. Loading comes first, because patch files
 * and dated patch folders change the elements already in memory, and the disk changes when the
 * theme is saved. Positions in a line and field numbers in an element differ for the last three,
 * so expectations must say which of the two they use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "themes/Theme.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::TempDir;
using vttest::WriteBytes;

namespace {

// A theme.conf line from its 29 positions given as (position, text) pairs.
std::string Ligne(std::initializer_list<std::pair<int, std::string>> valeurs)
{
    // The strings start empty, so positions not named by the caller stay empty. A position must
    // lie between 0 and 28, as nothing checks the index.
    std::string positions[29];
    for (const auto& [p, t] : valeurs)
        positions[p] = t;
    std::string ligne;
    // A bar goes before every position except the first, giving 28 bars even when all the values
    // are empty.
    for (int p = 0; p < 29; ++p)
        ligne += (p ? "|" : "") + positions[p];
    return ligne;
}

std::unique_ptr<TParamUnTheme> ChargeTheme(const fs::path& dossier)
{
    auto theme = std::make_unique<TParamUnTheme>();
    theme->Charge(dossier.string());
    return theme;
}

} // namespace

TEST(Theme, ElementNeufEtLigneDesPositionsEchangees)
{
    TElementTheme e;
    // A new element already carries the kind code "Col" in field 0; its other 28 fields are empty
    // and still produce their bars.
    EXPECT_EQ(LigneTheme(e), "Col" + std::string(28, '|'));
    // Each field holds its own number, so a swapped or shifted field shows up directly in the
    // text.
    for (int c = 0; c < 29; ++c)
        e.Champ(c) = "f" + std::to_string(c);
    // Positions 26, 27, 28 hold fields 27, 28, 26.
    std::string attendu;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 26})
        attendu += (attendu.empty() ? "" : "|") + ("f" + std::to_string(c));
    EXPECT_EQ(LigneTheme(e), attendu);
    // Pairs 3 and 7 sit at fields 2n+1 and 2n+2: 7 for the macro of pair 3, 16 for the value of
    // pair 7. Pair 8 breaks that rule, living in 27 and 28 instead of 17 and 18.
    EXPECT_EQ(e.MacroPaire(8), "f27");
    EXPECT_EQ(e.ValeurPaire(8), "f28");
    EXPECT_EQ(e.MacroPaire(3), "f7");
    EXPECT_EQ(e.ValeurPaire(7), "f16");
}

TEST(Theme, ChampStockableGardeLesPositions)
{
    // Each bar, CR or LF becomes one space, so a CRLF leaves two and the length is unchanged.
    // Other bytes, including non-ASCII ones such as \xE9, pass through.
    EXPECT_EQ(ChampStockable("bou|ton\r\nx\ry"), "bou ton  x y");
    EXPECT_EQ(ChampStockable("a b_c-\xE9"), "a b_c-\xE9");
    TElementTheme e;
    e.Champ(champs_theme::NomClasse) = ChampStockable("a|b");
    const std::string ligne = LigneTheme(e);
    // A bar kept inside the class name would make 29 and push the following positions one place
    // along.
    EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '|'), 28);
}

// The same file reads and saves the same in a desktop, a smartphone and a tablet theme folder
// (the theme's own kind, from its folder, is not the elements' kind code).
TEST(Theme, ChargeEtSauveOctetPourOctet)
{
    const struct {
        const char* dossier;
        unsigned genre;
    } dossiers[] = {{"system/theme", 0u}, {"system/theme_mobile", 1u}, {"tablette/system/theme", 2u}};
    for (const auto& d : dossiers) {
        SCOPED_TRACE(d.dossier);
        // A new folder for each kind keeps the files saved or deleted in one round out of the
        // next.
        TempDir t;
        const fs::path rep = t / d.dossier;
        fs::create_directories(rep);
        const std::string l1 = Ligne({{0, "Col"}, {1, "fond"}, {2, "#FFF"}, {3, "Page"}, {4, "Fond"}, {17, "r17"},
                                      {22, "r22"}, {23, "A"}, {26, "classe_m"}, {27, "classe"}, {28, "D"}});
        // Same kind, family and headings without pair-1 macro: one element, updated.
        const std::string l2 = Ligne({{0, "Fonte"}, {3, "Page"}, {4, "Police"}, {5, "m2"}, {6, "v2"}, {18, "r18"}});
        const std::string l3 = Ligne({{0, "Fonte"}, {2, "neuve"}, {3, "Page"}, {5, "m2b"}});
        // Mixes what the reader must cope with: empty and blank lines that yield no element, a
        // repeated line, a lone CR as line end and a line with just three positions.
        WriteBytes(rep / "theme.conf", l1 + "\r\n\r\n   \t\r\n" + l1 + "\r\n" + l2 + "\r" + l3 + "\r\nCol|court|v\r\n");
        WriteBytes(rep / "theme1.conf", "x");
        WriteBytes(rep / "theme2.conf", "x");
        // Number 3 is missing on purpose: the save below removes 1 and 2 but must leave 4, which
        // lies beyond the gap.
        WriteBytes(rep / "theme4.conf", "x");

        auto theme = ChargeTheme(rep);
        EXPECT_EQ(theme->Genre, d.genre);
        EXPECT_EQ(theme->Repertoire, rep.string());
        ASSERT_EQ(theme->Elements.size(), 4u);   // l1 twice (it names a pair-1 macro), l2+l3, the short line
        const TElementTheme& fusion = *theme->Elements[2];
        EXPECT_EQ(fusion.Champ(2), "neuve");
        EXPECT_EQ(fusion.Champ(4), "Police");   // kept: position empty in l3
        EXPECT_EQ(fusion.Champ(5), "m2b");
        EXPECT_EQ(fusion.Champ(18), "r18");
        EXPECT_EQ(fusion.Proprietaire, theme.get());
        // Positions 26, 27 and 28 of the line land in fields 27, 28 and 26, so the "D" written
        // last is read from field 26.
        EXPECT_EQ(theme->Elements[0]->Champ(26), "D");
        EXPECT_EQ(theme->Elements[0]->Champ(27), "classe_m");
        EXPECT_EQ(theme->Elements[0]->Champ(28), "classe");

        // Edited, then saved: reserved fields written back, numbered leftovers 1 and 2 deleted.
        theme->Elements[0]->Champ(2) = "#000";
        theme->Sauve(rep.string(), false);
        const std::string l1b = Ligne({{0, "Col"}, {1, "fond"}, {2, "#000"}, {3, "Page"}, {4, "Fond"}, {17, "r17"},
                                       {22, "r22"}, {23, "A"}, {26, "classe_m"}, {27, "classe"}, {28, "D"}});
        const std::string fusionLigne =
            Ligne({{0, "Fonte"}, {2, "neuve"}, {3, "Page"}, {4, "Police"}, {5, "m2b"}, {6, "v2"}, {18, "r18"}});
        // The edit touches the first element alone; its twin keeps "#FFF". Blank lines are gone,
        // every line ends in CRLF, and the short line's 2 bars are padded with 26 more to reach
        // 28.
        EXPECT_EQ(ReadBytes(rep / "theme.conf"),
                  l1b + "\r\n" + l1 + "\r\n" + fusionLigne + "\r\nCol|court|v" + std::string(26, '|') + "\r\n");
        EXPECT_FALSE(fs::exists(rep / "theme1.conf"));
        EXPECT_FALSE(fs::exists(rep / "theme2.conf"));
        EXPECT_TRUE(fs::exists(rep / "theme4.conf"));
        EXPECT_FALSE(fs::exists(rep / "css"));

        // Saved without elements, into a new folder with its sub-folders.
        theme->RemplaceElements(nullptr);
        // The folder does not exist yet. Passing true makes the save create css and images as
        // well, whereas the earlier save with false left css absent.
        const fs::path neuf = t / "neuf";
        theme->Sauve(neuf.string(), true);
        EXPECT_EQ(ReadBytes(neuf / "theme.conf"), "");
        EXPECT_TRUE(fs::is_directory(neuf / "css"));
        EXPECT_TRUE(fs::is_directory(neuf / "images"));
    }
}

TEST(Theme, GenreDuChemin)
{
    TempDir t;
    // A "_mobile" ending counts on a parent folder too, while "Mobile" alone does not. None of
    // these folders is created, so loading must also accept a missing one and still set the kind.
    // The first entry spells out std::pair so that the type of the braced ones can be deduced.
    for (auto [sous, genre] : {std::pair{"d_mobile/system/theme", 1u}, {"x/system/theme_mobile", 1u},
                               {"x/tablette", 2u}, {"x/Mobile", 0u}, {"absent", 0u}}) {
        TParamUnTheme theme;
        theme.Charge((t / sous).string());
        EXPECT_EQ(theme.Genre, genre) << sous;
        EXPECT_TRUE(theme.Elements.empty());
    }
}

TEST(Theme, LigneTropLongueFinitLaLecture)
{
    TempDir t;
    // The 60,000-character line ends the reading: the element before it is kept and the valid line
    // after it is not loaded.
    WriteBytes(t / "theme.conf", "Col||a\r\n" + std::string(60000, 'x') + "\r\nCol||b\r\n");
    auto theme = ChargeTheme(t.path());
    ASSERT_EQ(theme->Elements.size(), 1u);
    EXPECT_EQ(theme->Elements[0]->Champ(2), "a");
}

TEST(Theme, PatchSupprimeEtAjoute)
{
    TempDir t;
    const std::string sansMacro = Ligne({{0, "Col"}, {2, "rouge"}, {3, "F"}, {23, "R1"}});
    const std::string avecMacro = Ligne({{0, "Col"}, {1, "m"}, {2, "bleu"}, {3, "F"}});
    WriteBytes(t / "theme.conf", sansMacro + "\r\n" + avecMacro + "\r\n");
    // Each line is an action, a tab, then an element line; text after a second tab is dropped.
    // From two elements, one is removed, two removals find nothing, and two are added, leaving
    // three.
    WriteBytes(t / "p.conf", "SUPPRIMER\t" + sansMacro + "\r\nSUPPRIMER\t" + avecMacro +
                                 "\r\nSUPPRIMER\tCol||x|Absente\r\nAJOUTER\tImg||img.png|G\tignore\r\nsansTab\r\n");
    auto theme = ChargeTheme(t.path());
    theme->Charge(t.str(), "p.conf");
    EXPECT_EQ(theme->Repertoire, t.str());
    ASSERT_EQ(theme->Elements.size(), 3u);
    EXPECT_EQ(theme->Elements[0]->Champ(1), "m");   // a named pair-1 macro is never found
    EXPECT_EQ(LigneTheme(*theme->Elements[1]), "Img||img.png|G" + std::string(25, '|'));
    // A line without tab: an empty element text (kind code, macro and value emptied).
    EXPECT_EQ(LigneTheme(*theme->Elements[2]), std::string(28, '|'));
}

TEST(Theme, CopiesEtRemplacement)
{
    TParamUnTheme theme, autre;
    auto e = std::make_unique<TElementTheme>();
    e->Proprietaire = &autre;
    e->Champ(4) = "nom";
    // The null entry is skipped and the repeated pointer is copied twice, hence two elements.
    std::vector<TElementTheme*> liste{e.get(), nullptr, e.get()};
    theme.RemplaceElements(&liste);
    ASSERT_EQ(theme.Elements.size(), 2u);
    // Copies keep the owner of their source and do not take the theme that receives them. They are
    // separate objects, so the unique_ptr above remains the sole owner of the original.
    EXPECT_EQ(theme.Elements[1]->Proprietaire, &autre);
    EXPECT_NE(theme.Elements[0].get(), e.get());
    EXPECT_EQ(theme.Elements[0]->Libelle(), "nom");
}

// Element patches of the program's maj_themes folder.
class PatchsTheme : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture. The single element has no pair-1 macro, which lets
    // the MAJ lines find it by its kind and family and replace its value.
    void SetUp() override
    {
        fs::create_directories(theme_);
        fs::create_directories(patchs_ / "sous");
        WriteBytes(theme_ / "theme.conf", "Col||v0|F\r\n");
    }
    void Patch(const std::string& nom, const std::string& valeur, const fs::path& dossier = {})
    {
        WriteBytes((dossier.empty() ? patchs_ : dossier) / nom, "MAJ\tCol||" + valeur + "|F\r\n");
    }
    std::unique_ptr<TParamUnTheme> Applique()
    {
        auto theme = ChargeTheme(theme_);
        theme->AppliquePatchsDe(theme_.string(), patchs_.string());
        return theme;
    }
    static std::vector<std::string> Noms(const TParamUnTheme& t)
    {
        std::vector<std::string> noms;
        for (int i = 0; i < t.PatchsAppliques.DonneNombre(); ++i)
            noms.push_back(*t.PatchsAppliques.DonneChaine(i));
        return noms;
    }

    // Must stay declared before the two paths, since members are initialised in declaration order
    // and both are built from it.
    TempDir t_;
    fs::path theme_ = t_ / "theme";
    fs::path patchs_ = t_ / "maj_themes";
};

TEST_F(PatchsTheme, VersionEnregistrementsEtOrdre)
{
    // Patches dated up to VERSION are left out, here "a" and "b", as is the one recorded under
    // PATCH1. The ".CONF" file and the ".css" file are not taken either, leaving "c", "d" and "e".
    WriteBytes(theme_ / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n[PATCHS]\r\nPATCH1=2021-03-01\r\n");
    Patch("2019-12-31.conf", "a");
    Patch("2020-01-01.conf", "b");
    Patch("2020-03-15.conf", "c");
    Patch("2021-01-01.conf", "d");
    Patch("2021-02-01.conf", "e");
    Patch("2021-03-01.conf", "recorded");
    Patch("2021-04-01.CONF", "capitals");
    WriteBytes(patchs_ / "2021-05-01.css", "x");
    auto theme = Applique();
    ASSERT_EQ(theme->Elements.size(), 1u);
    EXPECT_EQ(theme->Elements[0]->Champ(2), "c");   // the lowest pending name is applied last
    EXPECT_EQ(Noms(*theme), (std::vector<std::string>{"2021-02-01", "2021-01-01", "2020-03-15"}));
    // Applying patches changes the elements in memory; theme.conf keeps "v0" until a save.
    EXPECT_EQ(ReadBytes(theme_ / "theme.conf"), "Col||v0|F\r\n");

    // Loaded again (nothing was applied): the same patches again.
    EXPECT_EQ(Noms(*Applique()), Noms(*theme));
}

TEST_F(PatchsTheme, SansParametresEtSousDossiers)
{
    // PATCH2 without PATCH1: nothing recorded.
    WriteBytes(theme_ / "newstrcss", "[PATCHS]\r\nPATCH2=2021-01-01\r\n");
    // This name equals the PATCH2 value, so it would be missing from the result if that entry
    // counted. The same file name in a sub-folder is a second patch, and the name is then listed
    // twice.
    Patch("2021-01-01.conf", "a");
    Patch("2021-01-01.conf", "b", patchs_ / "sous");
    auto theme = Applique();
    EXPECT_EQ(Noms(*theme), (std::vector<std::string>{"2021-01-01", "2021-01-01"}));
}

TEST_F(PatchsTheme, DossierAbsent)
{
    // SetUp has created the folder, so it is removed here; the loaded element must then keep its
    // "v0".
    fs::remove_all(patchs_);
    auto theme = Applique();
    EXPECT_EQ(theme->PatchsAppliques.DonneNombre(), 0);
    EXPECT_EQ(theme->Elements[0]->Champ(2), "v0");
}
