// The access password file. The fixtures in tests/data/shell were made outside the program from
// the file layout: fillers of "0" (what a generator drawing 0 gives), the marker and the
// password scrambled with a "0" after each character ("%3B%" for a scrambled ";").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Services.h"
#include "shell/MotPasseAcces.h"
#include "support/FauxHorloge.h"
#include "support/TestSupport.h"

namespace {

// Returns the raw bytes of a stored sample, so comparisons cover the whole file.
std::string Fixture(const std::string& nom) { return vttest::ReadBytes(vttest::DataDir() / "shell" / nom); }

// Gives each test a path in its own scratch folder. No file exists there until the test writes
// one, and chemin must stay below dir because it is built from it.
class FichierMotPasse : public ::testing::Test {
protected:
    vttest::TempDir dir;
    std::string chemin = (dir / "VantorTool-builder.sys").string();
};

TEST_F(FichierMotPasse, WriterProducesTheExactLayout)
{
    // The fixtures hold fillers of "0", so the generator has to give 0 at each draw for the files
    // to match byte for byte.
    vttest::AleatoireScripte zero([] { return 0; });
    plat::ServiceInstalle<plat::ServiceAleatoire> installe(&zero);
    struct Cas {
        std::string motPasse, fixture;
    } cas[] = {{"", "motpasse-aucun.sys"}, {"2;a9x", "motpasse-pointvirgule.sys"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fixture);
        // Both passwords are written to the same path, so the second write must replace the first
        // file completely.
        ASSERT_TRUE(shell::EcritFichierMotPasse(chemin, c.motPasse));
        EXPECT_EQ(vttest::ReadBytes(chemin), Fixture(c.fixture));
    }
}

TEST_F(FichierMotPasse, ReaderGivesThePasswordOfEachFixture)
{
    struct Cas {
        std::string fixture, motPasse;
    } cas[] = {{"motpasse-aucun.sys", ""}, {"motpasse-pointvirgule.sys", "2;a9x"}, {"motpasse-secret.sys", "Secret-20"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fixture);
        // The file comes from the fixture and not from the writer, so a mistake shared by writer
        // and reader would still show.
        vttest::WriteBytes(chemin, Fixture(c.fixture));
        // The starting text matters for the empty password: the reader must overwrite "avant" with
        // an empty string, not just leave the variable alone.
        std::string lu = "avant";
        ASSERT_TRUE(shell::LitFichierMotPasse(chemin, lu));
        EXPECT_EQ(lu, c.motPasse);
    }
}

TEST_F(FichierMotPasse, DamagedFilesFailAndLeaveThePasswordUntouched)
{
    const std::string bon = Fixture("motpasse-secret.sys");
    // Offsets: 2048 filler, 3 digits + 56 marker, 2048 filler, 3 digits + 18 password.
    std::string marqueurFaux = bon;
    // The marker starts at 2048 + 3 = 2051; one byte inside it is raised by one, while its length
    // and the rest of the file stay right.
    marqueurFaux[2051 + 10] = static_cast<char>(marqueurFaux[2051 + 10] + 1);
    std::string longueurNonNumerique = bon;
    // Offsets 2048 to 2050 hold the marker's length, so this spoils the middle digit.
    longueurNonNumerique[2049] = 'x';
    std::string longueurMotPasseFausse = bon;
    // The password's length stands at 2051 + 56 + 2048 = 4155 and takes three characters. The 18
    // characters after it are the nine of "Secret-20", each followed by a filler.
    longueurMotPasseFausse.replace(2051 + 56 + 2048, 3, "9x9");
    struct Cas {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"empty", ""},
        {"cut in the first filler", bon.substr(0, 2047)},
        {"cut in the marker length", bon.substr(0, 2050)},
        {"cut in the marker", bon.substr(0, 2051 + 30)},
        {"cut in the second filler", bon.substr(0, 2051 + 56 + 100)},
        {"cut in the password length", bon.substr(0, 2051 + 56 + 2048 + 1)},
        {"cut in the password", bon.substr(0, 2051 + 56 + 2048 + 3 + 5)},
        {"wrong marker", marqueurFaux},
        {"marker length not digits", longueurNonNumerique},
        {"password length not digits", longueurMotPasseFausse},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        vttest::WriteBytes(chemin, c.contenu);
        // Set again for each damaged file, so that a reader storing part of a password before it
        // notices the damage would be caught.
        std::string lu = "avant";
        EXPECT_FALSE(shell::LitFichierMotPasse(chemin, lu));
        EXPECT_EQ(lu, "avant");
    }
    std::string lu = "avant";
    EXPECT_FALSE(shell::LitFichierMotPasse((dir / "absent.sys").string(), lu));
    // A path that names a folder must fail in the same way as a missing file.
    EXPECT_FALSE(shell::LitFichierMotPasse(dir.str(), lu));
    EXPECT_EQ(lu, "avant");
}

TEST_F(FichierMotPasse, RewritingChangesTheRandomPartsButNotThePassword)
{
    // No random generator is installed here. The clock moves on by one second before each write,
    // and the two files must then differ.
    vttest::HorlogeFixe horloge(std::nullopt, 1591574400);
    plat::ServiceInstalle<plat::ServiceHorloge> installe(&horloge);
    for (const std::string motPasse : {"", "secret", "2;a9x", "Casse;;;;;;;;;;;;;;;", "\xE9t\xE9"}) {
        SCOPED_TRACE(motPasse);
        horloge.secondes = *horloge.secondes + 1;
        ASSERT_TRUE(shell::EcritFichierMotPasse(chemin, motPasse));
        const std::string premier = vttest::ReadBytes(chemin);
        horloge.secondes = *horloge.secondes + 1;
        ASSERT_TRUE(shell::EcritFichierMotPasse(chemin, motPasse));
        const std::string second = vttest::ReadBytes(chemin);
        EXPECT_NE(premier, second);
        // The fillers must bring no line end into the file, whatever characters are drawn.
        EXPECT_EQ(premier.find_first_of("\r\n"), std::string::npos);
        std::string lu;
        ASSERT_TRUE(shell::LitFichierMotPasse(chemin, lu));
        EXPECT_EQ(lu, motPasse);
        // The lower bound is the layout without any password: two fillers, two lengths of three
        // digits (6) and the marker of 56. The upper bound leaves room for the scrambled password.
        EXPECT_GE(second.size(), 2 * shell::LongueurBourrageMotPasse + 6 + 56);
        EXPECT_LT(second.size(), 2 * shell::LongueurBourrageMotPasse + 6 + 56 + 100 + 1000);
    }
}

TEST_F(FichierMotPasse, APasswordLongerThanThePromptTakesIsRefusedAndTheOldFileKept)
{
    ASSERT_TRUE(shell::EcritFichierMotPasse(chemin, "ancien"));
    const std::string avant = vttest::ReadBytes(chemin);
    // Semicolons take more room than one character once scrambled, so a password of the greatest
    // length made only of them tests the largest content the layout must hold.
    const std::string maximum(shell::LongueurMaxMotPasse, ';');
    EXPECT_TRUE(shell::ComposeFichierMotPasse(maximum).has_value());
    EXPECT_FALSE(shell::EcritFichierMotPasse(chemin, maximum + "x"));
    // The refused password must not touch the file: its bytes are compared, fillers included, and
    // not only the password read from it.
    EXPECT_EQ(vttest::ReadBytes(chemin), avant);
    std::string lu;
    ASSERT_TRUE(shell::LitFichierMotPasse(chemin, lu));
    EXPECT_EQ(lu, "ancien");
}

TEST(VersionProgramme, MonthAndDayWithoutLeadingZero)
{
    EXPECT_EQ(shell::TexteVersion(shell::VersionProgramme), "Vantortool Builder - version 2020-6-8");
    // The version is a number whose digits run year, month, day: 20201231 splits into 2020, 12 and
    // 31. Two-digit parts are printed whole.
    EXPECT_EQ(shell::TexteVersion(20201231), "Vantortool Builder - version 2020-12-31");
}

} // namespace
