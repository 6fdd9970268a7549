// The dossier's configuration files edited as text: their creation from the models next to
// the program, the text as loaded and saved, and the highlighting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/EditeurFichiersConfig.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using shell::TFichierConfig;

fs::path Programme() { return vttest::DataDir() / "shell" / "creation"; }
std::string Modele(const char* nom) { return vttest::ReadBytes(Programme() / "Modeles" / "google" / nom); }

TEST(FichiersConfig, MissingFileIsCreatedFromItsModelOnly)
{
    vttest::TempDir dossier;
    fs::create_directories(dossier / "system");
    const std::string prog = Programme().string();

    // The google folder is made when missing.
    const std::string calendrier = shell::PrepareFichierConfig(dossier.str(), prog, TFichierConfig::GoogleCalendrier);
    EXPECT_EQ(calendrier, dossier.str() + "/system\\google\\google-calendar.conf");
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "google" / "google-calendar.conf"), Modele("google-calendar.conf"));
    shell::PrepareFichierConfig(dossier.str(), prog, TFichierConfig::GoogleGmail);
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "google" / "google-gmail.conf"), Modele("google-gmail.conf"));

    // An existing file is never replaced.
    vttest::WriteBytes(dossier / "system" / "google" / "google-calendar.conf", "mien\r\n");
    shell::PrepareFichierConfig(dossier.str(), prog, TFichierConfig::GoogleCalendrier);
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "google" / "google-calendar.conf"), "mien\r\n");

    // Direct access: both files when the .inc is missing ...
    shell::PrepareFichierConfig(dossier.str(), prog, TFichierConfig::AccesDirect);
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.inc"), Modele("acces_direct.inc"));
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.php"), Modele("acces_direct.php"));
    // ... neither when it exists, even with the .php missing.
    fs::remove(dossier / "system" / "acces_direct.php");
    vttest::WriteBytes(dossier / "system" / "acces_direct.inc", "x\r\n");
    shell::PrepareFichierConfig(dossier.str(), prog, TFichierConfig::AccesDirect);
    EXPECT_FALSE(fs::exists(dossier / "system" / "acces_direct.php"));
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "acces_direct.inc"), "x\r\n");

    // A missing model leaves the file missing.
    vttest::TempDir vide;
    shell::PrepareFichierConfig(dossier.str(), vide.str(), TFichierConfig::GoogleGmail);
    fs::remove(dossier / "system" / "google" / "google-gmail.conf");
    shell::PrepareFichierConfig(dossier.str(), vide.str(), TFichierConfig::GoogleGmail);
    EXPECT_FALSE(fs::exists(dossier / "system" / "google" / "google-gmail.conf"));
}

TEST(FichiersConfig, TextLoadedAndSaved)
{
    struct Cas {
        std::string fichier, editeur, sauve;
    } cas[] = {
        {"a\r\nb\r\n", "a\nb", "a\r\nb\r\n"},
        {"a\nb", "a\nb", "a\r\nb\r\n"},
        {"\tcle = 1  \r\n\r\nfin\t\r\n", "    cle = 1  \n\nfin    ", "    cle = 1\r\n\r\nfin\r\n"},
        {"", "", ""},
        {"\r\n", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        EXPECT_EQ(shell::TexteEditeur(c.fichier), c.editeur);
        EXPECT_EQ(shell::ContenuFichierConfig(c.editeur), c.sauve);
    }
    // A tab typed in the editor is not saved either.
    EXPECT_EQ(shell::ContenuFichierConfig("x\ty \t\n"), "x    y\r\n");
}

TEST(FichiersConfig, Highlighting)
{
    using S = shell::TStyleFichierConfig;
    const std::string texte = "a;b\nc/*d\n*/{e}";
    const std::vector<S> attendu = {S::Defaut,      S::Commentaire, S::Commentaire, S::Defaut,
                                    S::Defaut,      S::Commentaire, S::Commentaire, S::Commentaire,
                                    S::Commentaire, S::Commentaire, S::Commentaire, S::Bloc,
                                    S::Defaut,      S::Bloc};
    EXPECT_EQ(shell::StylesFichierConfig(texte), attendu);
    // An unclosed comment runs to the end.
    EXPECT_EQ(shell::StylesFichierConfig("/*{"), (std::vector<S>{S::Commentaire, S::Commentaire, S::Commentaire}));
}

} // namespace
