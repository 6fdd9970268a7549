#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Fichiers.h"
#include "tests/support/TestSupport.h"

using namespace plat;
using vttest::ReadBytes;
using vttest::TempDir;
using vttest::WriteBytes;

// Files deep down one chain of folders, made as an archive's entries are: the folders of each
// entry, then the file. The resolver steps through each entry's components a bounded number of
// times (a walk of the whole path for every level would step depth²/2 times), and every folder
// is read once.
TEST(ResolveurChemins, CoutLineaireEnLongueurDesChemins)
{
    TempDir t;
    struct Cas {
        int profondeur;
        int fichiers;
    };
    for (const Cas c : {Cas{20, 40}, Cas{400, 40}, Cas{1600, 10}}) {
        SCOPED_TRACE(c.profondeur);
        const std::filesystem::path racine = t / std::to_string(c.profondeur);
        std::filesystem::create_directories(racine);
        std::string dossier = "theme";
        for (int i = 0; i < c.profondeur; ++i)
            dossier += "\\a";
        ResolveurChemins resolveur(racine.string());
        const uint64_t etapesAvant = ResolveurChemins::ComposantsParcourus();
        const uint64_t lusAvant = NomsDossierLus();
        for (int i = 0; i < c.fichiers; ++i) {
            const std::string fichier = dossier + "\\f" + std::to_string(i) + ".png";
            ASSERT_TRUE(resolveur.CreeDossiers(dossier)) << DerniereErreurFichier();
            const int fd = resolveur.OuvreEcriture(fichier);
            ASSERT_GE(fd, 0) << DerniereErreurFichier();
            ASSERT_EQ(EcritBrut(fd, "p", 1), 1);
            ASSERT_TRUE(FermeBrut(fd));
        }
        const uint64_t composants = static_cast<uint64_t>(c.fichiers) * (c.profondeur + 2);
        EXPECT_LE(ResolveurChemins::ComposantsParcourus() - etapesAvant, 2 * composants);
        // Each new folder is read once (empty), the last one holds the files.
        EXPECT_LE(NomsDossierLus() - lusAvant, static_cast<uint64_t>(c.profondeur + c.fichiers + 2));
        bool existe = false;
        const std::string dernier = resolveur.Chemin(dossier + "\\F0.PNG", existe);
        EXPECT_TRUE(existe);
        EXPECT_EQ(ReadBytes(dernier), "p");
    }
}

// Names looked up ignoring case, folders made once, moves told to both resolvers.
TEST(ResolveurChemins, CasseCreationsEtDeplacements)
{
    TempDir t;
    std::filesystem::create_directories(t / "Images");
    WriteBytes(t / "Images" / "Logo.PNG", "logo");
    ResolveurChemins r(t.path().string());
    bool existe = false;
    EXPECT_EQ(r.Chemin("images\\logo.png", existe), (t / "Images" / "Logo.PNG").string());
    EXPECT_TRUE(existe);
    EXPECT_EQ(r.Chemin("IMAGES\\absent\\x.png", existe), (t / "Images" / "absent" / "x.png").string());
    EXPECT_FALSE(existe);
    ASSERT_TRUE(r.CreeDossiers("images\\Sous\\Bas"));
    EXPECT_TRUE(std::filesystem::is_directory(t / "Images" / "Sous" / "Bas"));
    EXPECT_EQ(r.Chemin("IMAGES\\sous\\bas", existe), (t / "Images" / "Sous" / "Bas").string());
    EXPECT_TRUE(existe);
    // A file in the way of a folder.
    EXPECT_FALSE(r.CreeDossiers("images\\logo.png\\x"));

    std::filesystem::create_directories(t / "autre");
    ResolveurChemins cible((t / "autre").string());
    ASSERT_TRUE(r.DeplaceVers("images\\sous", cible, "Copie\\SOUS"));
    EXPECT_TRUE(std::filesystem::is_directory(t / "autre" / "Copie" / "SOUS" / "Bas"));
    r.Chemin("Images\\Sous", existe);
    EXPECT_FALSE(existe);
    EXPECT_EQ(cible.Chemin("copie\\sous\\bas", existe), (t / "autre" / "Copie" / "SOUS" / "Bas").string());
    EXPECT_TRUE(existe);
    ASSERT_TRUE(cible.DeplaceVers("copie\\sous", r, "images\\sous"));
    EXPECT_EQ(r.Chemin("images\\SOUS\\bas", existe), (t / "Images" / "sous" / "Bas").string());
    EXPECT_TRUE(existe);
    cible.Chemin("copie\\sous", existe);
    EXPECT_FALSE(existe);
}
