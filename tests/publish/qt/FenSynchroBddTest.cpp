#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "publish/qt/FenSynchroBdd.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

// "Exécuter" runs a structure transfer against a real server: the requests leave the GUI
// thread, the replies come back to the journal, the cursor is restored.
TEST(FenSynchroBdd, ExecuterRunsTheEngineAgainstTheTargetSite)
{
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/crm/sources/interne/sync_bdd/sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    serveur.Repond("/crm/sources/interne/sync_bdd/sync_exec.php", vttest::Reponse(200, ""));
    serveur.Repond("/crm/sources/interne/sync_bdd/jrs_sql.php", vttest::Reponse(200, "0Structure a jour"));

    vttest::TempDir dir;
    const std::filesystem::path base = dir / "crm";
    std::filesystem::create_directories(base / "dossiers" / "compta");
    TGestionnaireBDD bdd{"compta"};
    auto local = std::make_unique<TParamSiteWeb>();
    local->NomCle = "local";
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur.Url("/crm");   // also the structure site, where the SQL passes run
    auto distant = std::make_unique<TParamSiteWeb>();
    distant->NomCle = "prod";
    distant->UrlSite = serveur.Url("/crm");
    bdd.Sites.push_back(std::move(local));
    bdd.Sites.push_back(std::move(distant));
    TDossierOuvert dossier{(base / "dossiers" / "compta").string(), base.string(), "compta"};
    TParamGeneraux generaux;
    GestionnaireBDD = &bdd;
    DossierOuvert = &dossier;
    ParamGeneraux = &generaux;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    {
        TFenSynchroBdd fen(nullptr);
        fen.CleAcces = std::string(100, 'A');
        fen.Moteur().Parametres.type = 2;
        fen.btnExecuterTransfert->click();
        EXPECT_TRUE(vttest::Attends([&] {
            return fen.lstListeEvts->count() > 0 &&
                   fen.lstListeEvts->item(fen.lstListeEvts->count() - 1)->text() == "Structure a jour";
        }));
        EXPECT_FALSE(fen.Moteur().Occupe());
        const auto requetes = serveur.Requetes();
        ASSERT_EQ(requetes.size(), 3u);
        EXPECT_EQ(requetes[0].requete.substr(0, 105), "cle=" + std::string(100, 'A') + "&");
        EXPECT_NE(requetes[1].requete.find("config-conf=/dossiers/compta/system/config.conf"), std::string::npos);
    }
    ParamGeneraux = nullptr;
    DossierOuvert = nullptr;
    GestionnaireBDD = nullptr;
}

// "Exécuter" on a sources transfer: the window's copy stage sends the archive to the FTP site
// off the GUI thread, and the unpacking request ends the transfer.
TEST(FenSynchroBdd, ExecuterPublishesTheSourcesOverFtp)
{
    vttest::TempDir dir;
    const std::filesystem::path base = dir / "crm";
    std::filesystem::create_directories(base / "dossiers" / "compta");
    const std::string archive = std::string("PK\x03\x04\x00\xff", 6) + std::string(100000, 'Z');
    vttest::WriteBytes(base / "fichiers_sources.zip", archive);
    vttest::ServeurFtpTest ftp((dir / "ftp").string(), false);
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/crm/sync_zip_dir.php", vttest::Reponse(200, "ok"));
    serveur.Repond("/prod/sources/interne/sync_bdd/sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    serveur.Repond("/prod/sync_unzip_files.php", vttest::Reponse(200, "ok|1"));

    TGestionnaireBDD bdd{"compta"};
    auto local = std::make_unique<TParamSiteWeb>();
    local->NomCle = "local";
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur.Url("/crm");
    auto distant = std::make_unique<TParamSiteWeb>();
    distant->NomCle = "prod";
    distant->UrlSite = serveur.Url("/prod");
    distant->HostFTP = "127.0.0.1";
    distant->PortFTP = std::to_string(ftp.Port());
    distant->UserNameFTP = ftp.Utilisateur();
    distant->PasswordFTP = ftp.MotDePasse();
    distant->PasswordFTPchiffre = false;
    distant->ProtocoleFTP = "FTP";
    bdd.Sites.push_back(std::move(local));
    bdd.Sites.push_back(std::move(distant));
    TDossierOuvert dossier{(base / "dossiers" / "compta").string(), base.string(), "compta"};
    TParamGeneraux generaux;
    GestionnaireBDD = &bdd;
    DossierOuvert = &dossier;
    ParamGeneraux = &generaux;
    vttest::FauxServiceMessages messages;
    messages.reponses = {true};   // the database block over plain HTTP
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    {
        TFenSynchroBdd fen(nullptr);
        fen.CleAcces = std::string(100, 'A');
        fen.Moteur().Parametres.type = 0;
        fen.btnExecuterTransfert->click();
        EXPECT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000));
        ASSERT_GT(fen.lstListeEvts->count(), 0);
        EXPECT_EQ(fen.lstListeEvts->item(fen.lstListeEvts->count() - 1)->text(), QStringLiteral("Transfert terminé"));
        EXPECT_EQ(vttest::ReadBytes(dir / "ftp" / "fichiers_sources.zip"), archive);
    }
    ParamGeneraux = nullptr;
    DossierOuvert = nullptr;
    GestionnaireBDD = nullptr;
}
