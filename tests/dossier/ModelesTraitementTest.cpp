// Processing-step models next to the program, split into print models and the others, and the
// dossier's agenda and planning files offered for inclusion.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier/ModelesTraitement.h"
#include "support/TestSupport.h"

namespace {

// Creates the parent folders first, since a file cannot be written into a folder that does not
// exist.
void Ecrit(const std::filesystem::path& p, const std::string& contenu)
{
    std::filesystem::create_directories(p.parent_path());
    vttest::WriteBytes(p, contenu);
}

TEST(ModelesTraitement, PrintModelsAreTheFilesOfKindFourOrEleven)
{
    vttest::TempDir dir;
    // A file is a print model when at least one of its TypeTraitement lines has the value 4 or 11.
    // The key must begin the line, so a leading ";" disables it, and a 4 in a trailing comment or
    // under another key is not taken. Blank lines, bare \n and a last line without an ending are
    // accepted.
    const std::pair<const char*, bool> cas[] = {
        {"[t]\r\nTypeTraitement=4\r\n", true},
        {"[t]\r\nTypeTraitement=11\r\n", true},
        {"[a]\r\nTypeTraitement=2\r\n[b]\r\nTypeTraitement=4\r\n", true},   // a later step counts
        {"TypeTraitement=2 /* comme le 4 */\r\n", false},
        {";TypeTraitement=4\r\nTypeTraitement=1\r\n", false},
        {"\r\n\r\nTypeTraitement=3\nTypeTraitement=11", true},
        {"Titre=4\r\nTypeTraitement=1\r\n", false},
        {"", false},
    };
    int n = 0;
    for (const auto& [contenu, impression] : cas) {
        const auto chemin = dir / ("m" + std::to_string(n++) + ".qrb");
        vttest::WriteBytes(chemin, contenu);
        EXPECT_EQ(EstModeleImpression(chemin.string()), impression) << contenu;
    }
    // A missing file counts as an ordinary model and raises no error.
    EXPECT_FALSE(EstModeleImpression((dir / "absent.qrb").string()));
}

TEST(ModelesTraitement, BothFoldersScannedSortedAndSplit)
{
    vttest::TempDir programme;
    const auto systeme = programme / "Modeles" / "Systeme" / "Traitements seuls";
    const auto prive = programme / "Modeles" / "Prive" / "Traitements seuls";
    Ecrit(systeme / "Export.qrb", "TypeTraitement=2\r\n");
    Ecrit(systeme / "Impression" / "Etat.qrb", "TypeTraitement=4\r\n");
    Ecrit(systeme / "notes.txt", "TypeTraitement=2\r\n");
    Ecrit(prive / "Export.qrb", "TypeTraitement=3\r\n");
    Ecrit(prive / "Marges.qrb", "TypeTraitement=11\r\n");

    const auto tous = ListeModelesTraitement(programme.str());
    // Four of the five files: notes.txt lacks the .qrb extension, while Etat.qrb is found in a
    // subfolder.
    ASSERT_EQ(tous.size(), 4u);
    EXPECT_TRUE(std::is_sorted(tous.begin(), tous.end()));
    // Names are shown without folder or extension but keep the order of the full paths. "Prive"
    // sorts before "Systeme", so Marges precedes Etat, and the two Export models, one from each
    // folder, both stay.
    EXPECT_EQ(ModelesProposes(programme.str(), false), (std::vector<std::string>{"Export", "Export"}));
    EXPECT_EQ(ModelesProposes(programme.str(), true), (std::vector<std::string>{"Marges", "Etat"}));
    vttest::TempDir vide;
    EXPECT_TRUE(ModelesProposes(vide.str(), false).empty());
}

TEST(ModelesTraitement, IncludableFilesAreAgendasAndPlanningsRelativeToConfig)
{
    vttest::TempDir dossier;
    // The dossier has no system/config folder yet, which gives an empty list.
    EXPECT_TRUE(FichiersQRBInclusibles(dossier.str()).empty());
    const auto config = dossier / "system" / "config";
    Ecrit(config / "fiche.qrb", "[tpl_traitement]\r\nTypeTraitement=2\r\n");
    // Kind 2 is not offered; of the kinds used here, only 6 and 7 are.
    EXPECT_TRUE(FichiersQRBInclusibles(dossier.str()).empty());
    Ecrit(config / "agenda.qrb", "[tpl_traitement]\r\nTypeTraitement=6\r\n");
    Ecrit(config / "rdv" / "planning.qrb", "[tpl_traitement]\r\nTypeTraitement=7\r\n");
    std::vector<std::string> fichiers = FichiersQRBInclusibles(dossier.str());
    // Sorted here so that the check does not depend on the order in which the folders are read.
    TrieSansCasse(fichiers);
    EXPECT_EQ(fichiers, (std::vector<std::string>{"agenda.qrb", "rdv/planning.qrb"}));
}

TEST(ModelesTraitement, SortIgnoresCaseThenBytes)
{
    // "B" and "b" are equal without case, so their bytes decide: 0x42 comes before 0x62. The
    // accented entry must then be last, as the four checks fill the other places.
    std::vector<std::string> t = {"b", "B", "a", "C", "\xC9t\xE9"};
    TrieSansCasse(t);
    EXPECT_EQ(t[0], "a");
    EXPECT_EQ(t[1], "B");
    EXPECT_EQ(t[2], "b");
    EXPECT_EQ(t[3], "C");
}

} // namespace
