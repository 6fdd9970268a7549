// The least model-script engine: a complete-QRB model copied into a new file of the dossier.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "models/MoteurScriptMinimal.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

namespace {

// Runs the minimal engine on a temporary dossier, with its two hooks replaced: one gives the
// dossier folder, the other answers the file-name question from `saisie` and records what was
// proposed. A test sets `saisie`, runs the call built by Appel, then checks the returned path, the
// file on disk and the messages.
class MoteurMinimal : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dossier.path() / "system" / "config");
        vttest::WriteBytes(dossier / "modele.qrb_central", modele);
        moteur.RepDossier = [this] { return dossier.str(); };
        // `saisie` is read when the question is asked, so a test can change it between calls; left
        // empty, it stands for a cancel.
        moteur.DemandeNom = [this](const std::string& repertoire, const std::string& propose) {
            proposes.push_back(repertoire + "|" + propose);
            return saisie;
        };
    }
    std::string Cible(const std::string& nom) const
    {
        return (dossier.path() / "system" / "config" / nom).string();
    }
    TAppelScriptModele Appel() const
    {
        TAppelScriptModele appel;
        appel.Modele = (dossier / "modele.qrb_central").string();
        appel.Mode = 1;
        appel.EtapeNouveauFichier = true;
        return appel;
    }

    vttest::TempDir dossier;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    TMoteurScriptMinimal moteur;
    std::string saisie;
    std::vector<std::string> proposes;
    // The lone \xE9 byte is not valid UTF-8, so a copy that converted the text would not compare
    // equal.
    const std::string modele = "[tpl_general]\r\nTypePage=1\r\n[/tpl_general]\r\n\xE9\r\n";
};

TEST_F(MoteurMinimal, CopiesTheModelIntoTheNamedQrbOfTheDossier)
{
    saisie = "Fiche client";
    std::string ecrit;
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, Appel()));
    ASSERT_EQ(proposes.size(), 1u);
    EXPECT_EQ(proposes[0], dossier.str() + "\\system\\config|modele.qrb");
    EXPECT_EQ(ecrit, dossier.str() + "\\system\\config\\Fiche_client.qrb");
    EXPECT_EQ(vttest::ReadBytes(Cible("Fiche_client.qrb")), modele);
    EXPECT_TRUE(messages.messages.empty());
}

// `ecrit` keeps its first value through all three refusals: the path is given back only on
// success.
TEST_F(MoteurMinimal, RefusesCancelAnExistingFileAndTheOtherModes)
{
    std::string ecrit = "inchangé";
    saisie.clear();   // cancelled
    EXPECT_FALSE(moteur.ExecuteScriptModele(&ecrit, Appel()));
    EXPECT_EQ(ecrit, "inchangé");

    vttest::WriteBytes(Cible("existant.qrb"), "ancien");
    // The extension is lowered before the check, so existant.QRB meets existant.qrb even where
    // file names are case-sensitive.
    saisie = "existant.QRB";
    EXPECT_FALSE(moteur.ExecuteScriptModele(&ecrit, Appel()));
    EXPECT_EQ(vttest::ReadBytes(Cible("existant.qrb")), "ancien");
    // One message in all: the existing file is reported, while the cancel before it stayed silent.
    ASSERT_EQ(messages.messages.size(), 1u);

    TAppelScriptModele composant = Appel();
    composant.Mode = 2;
    EXPECT_FALSE(moteur.ExecuteScriptModele(&ecrit, composant));
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(ecrit, "inchangé");
}

// The space and both UTF-8 bytes of é each become an underscore, hence three in Mon___cran.qrb. A
// typed folder replaces "rep", and an empty name stays empty instead of becoming a bare folder or
// extension.
TEST(CheminNouveauQRB, NormalisesTheTypedName)
{
    const struct {
        const char* saisie;
        const char* attendu;
    } cas[] = {
        {"nouveau", "rep\\nouveau.qrb"},
        {"Mon écran.qrb", "rep\\Mon___cran.qrb"},
        {"autre/dossier/x.QRB", "autre/dossier\\x.qrb"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CheminNouveauQRB("rep", c.saisie), c.attendu) << c.saisie;
}

} // namespace
