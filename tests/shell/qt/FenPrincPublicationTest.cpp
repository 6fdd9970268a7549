#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "publish/qt/FenSynchroBdd.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

// The main window's publication command opens the transfer window on the dossier's sites; a
// structure transfer chosen there runs against the target site.
TEST(FenPrincPublication, CommandOpensTheTransferWindowOnTheDossierSites)
{
    TServicesStructureQt services;
    TAffichageConnexionLocaleQt affichage;
    plat::ServiceInstalle<TServicesStructure> installeServices{&services};
    plat::ServiceInstalle<TAffichageConnexionLocale> installeAffichage{&affichage};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};

    vttest::ServeurHttpTest serveur;
    serveur.Repond("/prod/sources/interne/sync_bdd/sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    serveur.Repond("/prod/sources/interne/sync_bdd/sync_exec.php", vttest::Reponse(200, ""));
    serveur.Repond("/prod/sources/interne/sync_bdd/jrs_sql.php", vttest::Reponse(200, "0Structure a jour"));
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "crm" / "dossiers" / "compta");
    TDossierOuvert dossier((dir / "crm" / "dossiers" / "compta").string(), (dir / "crm").string(), "compta");
    TParamGeneraux generaux;
    TGestionnaireBDD bdd("compta");
    auto local = std::make_unique<TParamSiteWeb>();
    local->NomCle = "local";
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur.Url("/crm");
    auto distant = std::make_unique<TParamSiteWeb>();
    distant->NomCle = "prod";
    distant->UrlSite = serveur.Url("/prod");
    bdd.Sites.push_back(std::move(local));
    bdd.Sites.push_back(std::move(distant));
    DossierOuvert = &dossier;
    ParamGeneraux = &generaux;
    GestionnaireBDD = &bdd;
    {
        auto fen = std::make_unique<TFenPrinc>();
        fen->Sonde = std::make_unique<TLocalTCPConnexion>();
        bool vu = false;
        vttest::QuandModal<TFenSynchroBdd>([&](TFenSynchroBdd* d) {
            vu = true;
            EXPECT_EQ(d->windowTitle(), "Synchronisation des sites local et distants");
            EXPECT_EQ(d->lblNomSiteParametrage->text(), "local");
            EXPECT_EQ(d->cboConnexionsCible->count(), 1);
            EXPECT_EQ(d->cboConnexionStructureBdd->currentText(), "prod");
            d->btnExecuterTransfert->click();
            EXPECT_TRUE(vttest::Attends([&] {
                return d->lstListeEvts->count() > 0 &&
                       d->lstListeEvts->item(d->lstListeEvts->count() - 1)->text() == "Structure a jour";
            }));
            d->btnFermer->click();
        });
        fen->PublicationSites->trigger();
        EXPECT_TRUE(vu);
        size_t passes = 0;
        for (const auto& r : serveur.Requetes())
            passes += r.chemin == "/prod/sources/interne/sync_bdd/jrs_sql.php";
        EXPECT_EQ(passes, 1u);
    }
    GestionnaireBDD = nullptr;
    ParamGeneraux = nullptr;
    DossierOuvert = nullptr;
}
