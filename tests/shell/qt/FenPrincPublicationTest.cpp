/*
 * Drives the main window through its PublicationSites command with a scripted HTTP server standing
 * behind it. The test prepares settings, environment and server replies first, then registers a
 * handler for the modal transfer window, and triggers the command last. The handler checks the
 * window, starts the transfer, waits for its log line and closes it, so the outer code can check
 * its flag and the server's request count afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "publish/qt/FenSynchroBdd.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "support/AttenteGui.h"
#include "shell/qt/ControlesFenPrinc.h"
#include "publish/qt/PublicationFenetre.h"

// The main window's publication command opens the transfer window on the dossier's sites; a
// structure transfer chosen there runs against the target site.
TEST(FenPrincPublication, CommandOpensTheTransferWindowOnTheDossierSites)
{
    TServicesStructureQt services;
    TAffichageConnexionLocaleQt affichage;
    plat::ServiceInstalle<TServicesStructure> installeServices{&services};
    plat::ServiceInstalle<TAffichageConnexionLocale> installeAffichage{&affichage};
    vttest::SitesPublication p;
    // The program's settings hold the access key of the server's scripts.
    const std::filesystem::path home = p.dir / "home";
    std::filesystem::create_directories(home);
    vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nCleSynchronisation=cle\r\n");
    const char* ancienHome = std::getenv("VANTORTOOL_HOME");
    // The value is copied into a string because the pointer from getenv may dangle once setenv
    // changes the variable; nullopt records that it was unset, which differs from empty.
    const std::optional<std::string> homeAvant = ancienHome ? std::optional<std::string>(ancienHome) : std::nullopt;
    ::setenv("VANTORTOOL_HOME", home.c_str(), 1);
    // Restores the variable on every way out of the test. It keeps a reference, so homeAvant has
    // to be declared before it.
    struct RemetHome {
        const std::optional<std::string>& avant;
        ~RemetHome() { avant ? ::setenv("VANTORTOOL_HOME", avant->c_str(), 1) : ::unsetenv("VANTORTOOL_HOME"); }
    } remetHome{homeAvant};
    p.PersonneConnecte();
    p.serveur.Repond(vttest::ScriptsProd + "sync_exec.php", vttest::Reponse(200, ""));
    // The leading 0 of the body doesn't reach the log: "0Structure a jour" is expected there as
    // "Structure a jour".
    p.serveur.Repond(vttest::ScriptsProd + "jrs_sql.php", vttest::Reponse(200, "0Structure a jour"));
    {
        auto fen = std::make_unique<TFenPrinc>();
        TFenPrincInstallee fenInstallee{*fen};
        fen->Sonde = std::make_unique<TLocalTCPConnexion>();
        bool vu = false;
        vttest::QuandModal<TFenSynchroBdd>([&](TFenSynchroBdd* d) {
            vu = true;
            EXPECT_EQ(d->windowTitle(), "Synchronisation des sites local et distants");
            EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblNomSiteParametrage")->text(), "local");
            EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboConnexionsCible")->count(), 1);
            EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboConnexionStructureBdd")->currentText(), "prod");
            vttest::Enfant<QPushButton>(*d, "btnExecuterTransfert")->click();
            // The click may return before the server has answered, so the log is polled before the
            // window is closed.
            EXPECT_TRUE(vttest::Attends([&] {
                return vttest::DerniereLigneJournal(*d) == "Structure a jour";
            }));
            vttest::Enfant<QPushButton>(*d, "btnFermer")->click();
        });
        vttest::Commande(*fen, "PublicationSites")->trigger();
        EXPECT_TRUE(vu);
        EXPECT_EQ(p.Requetes("jrs_sql.php"), 1u);
    }
}
