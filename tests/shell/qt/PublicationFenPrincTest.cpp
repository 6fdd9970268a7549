// The main window's publication tool button runs a real transfer in the running program: the
// sources of the dossier's local site go to an FTP site (pyftpdlib on 127.0.0.1), between the
// server scripts answered by a loopback HTTP server, with the access key read from the
// program's settings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "dossier/GestionnaireBDD.h"
#include "publish/qt/FenSynchroBdd.h"
#include "publish/qt/PublicationFenetre.h"
#include "publish/qt/TextesFenSynchro.h"
#include "shell/qt/ServicesStructureQt.h"
#include "support/AttenteGui.h"
#include "shell/qt/ControlesFenPrinc.h"
#include "support/ServeurFtpTest.h"
#include "shell/qt/FenPrincDossier.h"

namespace fs = std::filesystem;

using PublicationFenPrinc = vttest::FenPrincDossier;

TEST_F(PublicationFenPrinc, ToolButtonPublishesTheSourcesOverFtp)
{
    const std::string cle(100, '7');
    std::string reglages = vttest::ReadBytes(parametres);
    vttest::WriteBytes(parametres, reglages + "CleSynchronisation=" + cle + "\r\n");
    TServicesStructureQt services;
    plat::ServiceInstalle<TServicesStructure> structure{&services};
    TAffichageConnexionLocaleQt affichageQt;
    plat::ServiceInstalle<TAffichageConnexionLocale> affichage{&affichageQt};

    vttest::ServeurFtpTest ftp((prog / "ftp").string(), false);
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    const std::string archive = std::string("PK\x03\x04\x00\xff", 6) + std::string(150000, 'S');
    ASSERT_TRUE(GestionnaireBDD);
    vttest::ServeurPublication publication;
    publication.AjouteSites(*GestionnaireBDD);
    publication.SourcesParFtp(ftp, base, archive);
    messages.reponses = {true};   // the database block over plain HTTP

    bool ouverte = false;
    vttest::QuandModal<TFenSynchroBdd>([&](TFenSynchroBdd* f) {
        ouverte = true;
        // The window opens on the structure transfer: the user picks the sources.
        vttest::Choisit(vttest::Enfant<QComboBox>(*f, "cboTypeTransfert"), textes::fensynchro::Types[0]);
        vttest::Enfant<QPushButton>(*f, "btnExecuterTransfert")->click();
        EXPECT_TRUE(vttest::Attends([&] { return !f->Moteur().Occupe(); }, 60000));
        EXPECT_EQ(vttest::DerniereLigneJournal(*f), QStringLiteral("Transfert terminé"));
        vttest::Enfant<QPushButton>(*f, "btnFermer")->click();
    });
    vttest::Outil(*fen, "btnPublicationSitesDistants")->click();
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(vttest::ReadBytes(prog / "ftp" / "fichiers_sources.zip") == archive);
    EXPECT_FALSE(fs::exists(base / "fichiers_sources.zip"));
    const auto requetes = publication.serveur.Requetes();
    ASSERT_FALSE(requetes.empty());
    EXPECT_EQ(requetes.front().chemin, vttest::ScriptsProd + "sync_ctrl_users_connectes.php");
    EXPECT_EQ(requetes.front().requete.substr(0, 105), "cle=" + cle + "&");
    EXPECT_EQ(requetes.back().chemin, "/prod/sync_unzip_files.php");
}
