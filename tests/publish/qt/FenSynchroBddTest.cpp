#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/Textes.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "publish/Textes.h"
#include "publish/qt/FenSynchroBdd.h"
#include "publish/qt/FenUsersConnectes.h"
#include "support/EnfantNomme.h"
#include "support/EtapeCopieEspionnee.h"
#include "support/FauxHorloge.h"
#include "support/AttenteGui.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/FauxServiceMessages.h"
#include "support/LigneLisible.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "publish/qt/TextesFenSynchro.h"
#include "PublicationFenetre.h"

namespace {

// The replies of a structure transfer that succeeds: the users control, the run, and the SQL
// passes on the structure site.
void RepondTransfertStructure(vttest::SitesPublication& p)
{
    p.serveur.Repond(vttest::ScriptsProd + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    p.serveur.Repond(vttest::ScriptsProd + "sync_exec.php", vttest::Reponse(200, ""));
    p.serveur.Repond(vttest::ScriptsProd + "jrs_sql.php", vttest::Reponse(200, "0Structure a jour"));
}

} // namespace

// "Exécuter" runs a structure transfer against a real server: the requests leave the GUI
// thread, the replies come back to the journal, the cursor is restored.
TEST(FenSynchroBdd, ExecuterRunsTheEngineAgainstTheTargetSite)
{
    vttest::SitesPublication p;
    RepondTransfertStructure(p);
    {
        TFenSynchroBdd fen(nullptr);
        fen.CleAcces = std::string(100, 'A');
        // The window opens on the structure transfer to the first remote site.
        vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
        EXPECT_TRUE(vttest::Attends([&] {
            return vttest::DerniereLigneJournal(fen) == "Structure a jour";
        }));
        EXPECT_FALSE(fen.Moteur().Occupe());
        const auto requetes = p.serveur.Requetes();
        ASSERT_EQ(requetes.size(), 3u);
        EXPECT_EQ(requetes[0].requete.substr(0, 105), "cle=" + std::string(100, 'A') + "&");
        EXPECT_NE(requetes[1].requete.find("config-conf=/dossiers/compta/system/config.conf"), std::string::npos);
    }
}

// The journal shows each line as it comes: the newest one, selected, is drawn readable on the
// screen, as are the lines before it.
TEST(FenSynchroBdd, TheJournalShowsItsNewestLineSelected)
{
    vttest::SitesPublication p;
    RepondTransfertStructure(p);
    TFenSynchroBdd fen(nullptr);
    fen.CleAcces = std::string(100, 'A');
    fen.show();
    vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(vttest::Attends([&] { return vttest::DerniereLigneJournal(fen) == "Structure a jour"; }))
        << "the structure transfer's last line";
    auto* journal = vttest::Enfant<QListWidget>(fen, "lstListeEvts");
    ASSERT_GE(journal->count(), 2);
    EXPECT_EQ(journal->currentRow(), journal->count() - 1);
    for (int ligne = 0; ligne < journal->count(); ++ligne)
        EXPECT_GT(vttest::PixelsTexteLigne(*journal, journal->model()->index(ligne, 0)), 10)
            << "line " << ligne << ": " << journal->item(ligne)->text().toStdString();
}

// "Exécuter" on a sources transfer: the window's copy stage sends the archive to the FTP site
// off the GUI thread, and the unpacking request ends the transfer.
TEST(FenSynchroBdd, ExecuterPublishesTheSourcesOverFtp)
{
    vttest::SitesPublication p;
    const std::string archive = std::string("PK\x03\x04\x00\xff", 6) + std::string(100000, 'Z');
    vttest::ServeurFtpTest ftp((p.dir / "ftp").string(), false);
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    p.SourcesParFtp(ftp, p.base, archive);
    p.messages.reponses = {true};   // the database block over plain HTTP
    {
        TFenSynchroBdd fen(nullptr);
        fen.CleAcces = std::string(100, 'A');
        vttest::Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), textes::fensynchro::Types[0]);
        vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
        EXPECT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000));
        ASSERT_GT(vttest::Enfant<QListWidget>(fen, "lstListeEvts")->count(), 0);
        EXPECT_EQ(vttest::DerniereLigneJournal(fen), QStringLiteral("Transfert terminé"));
        EXPECT_EQ(vttest::ReadBytes(p.dir / "ftp" / "fichiers_sources.zip"), archive);
    }
}

// Two publications in a row from the window to the loopback FTP server, each finding beside
// its own archive the other type's left by an earlier run (sent too, the masks taking every
// archive of the base folder): the journal names every archive that the copy sends, and the
// progress bar of the second run starts from nothing, not from the first run's figures.
TEST(FenSynchroBdd, TwoPublicationsNameEveryArchiveSentAndRestartTheProgress)
{
    namespace fs = std::filesystem;
    vttest::SitesPublication p;
    const fs::path ftpRacine = p.dir / "ftp";
    vttest::ServeurFtpTest ftp(ftpRacine.string(), false);
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    const std::string sources = "PK\x03\x04 sources " + std::string(30000, 'S');
    const std::string systeme = "PK\x03\x04 systeme " + std::string(20000, 'Y');
    p.SourcesParFtp(ftp, p.base, sources);
    p.serveur.Traite("/crm/sync_zip_files.php", [&](const vttest::RequeteHttpRecue&) {
        vttest::WriteBytes(p.base / "fichiers_systeme.zip", systeme);
        return vttest::Reponse(200, "");
    });
    p.messages.reponses = {true, true};   // the database block over plain HTTP, at each unpacking
    TFenSynchroBdd fen(nullptr);
    fen.CleAcces = std::string(100, 'A');
    fen.show();
    auto* barre = vttest::Enfant<QProgressBar>(fen, "barProgression");
    // The bar as each report of the copy leaves it.
    std::vector<std::pair<int, QString>> etats;
    QObject::connect(barre, &QProgressBar::valueChanged, barre, [&](int v) { etats.emplace_back(v, barre->text()); });
    const auto publie = [&](int type, const std::string& laissee, const std::string& octetsLaisses) {
        vttest::WriteBytes(p.base / laissee, octetsLaisses);
        vttest::Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), textes::fensynchro::Types[type]);
        etats.clear();
        vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
        EXPECT_FALSE(barre->isVisible()) << "the previous run's figures: " << barre->text().toStdString();
        ASSERT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000)) << "the end of the transfer";
        const std::vector<std::string> journal = vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstListeEvts"));
        EXPECT_EQ(journal.back(), plat::Ansi("Transfert terminé")) << ::testing::PrintToString(journal);
        const std::string liste =
            plat::Complete(textes::publish::FichiersACopier, {"<fichiers_sources.zip>, <fichiers_systeme.zip>"});
        EXPECT_EQ(std::count(journal.begin(), journal.end(), liste), 1) << ::testing::PrintToString(journal);
        const bool sourcesPubliees = type == synchro::TransfertSources;
        EXPECT_EQ(vttest::ReadBytes(ftpRacine / "fichiers_sources.zip"), sourcesPubliees ? sources : octetsLaisses);
        EXPECT_EQ(vttest::ReadBytes(ftpRacine / "fichiers_systeme.zip"), sourcesPubliees ? octetsLaisses : systeme);
        ASSERT_FALSE(etats.empty());
        EXPECT_EQ(etats.front().first, 0);
        EXPECT_TRUE(etats.front().second.startsWith(QStringLiteral("Copie : 0 / 2 fichiers - 0 / ")))
            << etats.front().second.toStdString();
        EXPECT_EQ(barre->value(), 1000);
        EXPECT_TRUE(barre->isVisible());
    };
    // An earlier run's system archive beside the sources, then a cancelled run's sources archive
    // beside the system's.
    publie(synchro::TransfertSources, "fichiers_systeme.zip", "PK\x03\x04 ancien systeme");
    publie(synchro::TransfertSysteme, "fichiers_sources.zip", "PK\x03\x04 sources annulees");
}

// A publication whose upload the server refuses (its copy, then the file under its own name) ends
// with the copy's failure, the journal saying just before it what the server holds: the upload's
// own line (what the server holds of that file), then that the remote folder's emptying was asked
// first and that no file was put in place. Nothing is unpacked; the archive stays for another try.
TEST(FenSynchroBdd, AFailedUploadSaysWhatTheServerHolds)
{
    namespace t = textes::publish;
    vttest::SitesPublication p;
    const std::string archive = "PK\x03\x04" + std::string(1000, 'Z');
    vttest::ServeurFtpTest ftp((p.dir / "ftp").string(), false, "publieur", "m0t-de-passe", -1, false, true);
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    p.SourcesParFtp(ftp, p.base, archive);
    vttest::WriteBytes(p.dir / "ftp" / "fichiers_sources.zip", "ancienne");
    ftp.Prevoit("ftp-refuse-envois", "fichiers_sources.zip");
    p.messages.reponses = {true};   // the database block over plain HTTP
    TFenSynchroBdd fen(nullptr);
    fen.CleAcces = std::string(100, 'A');
    vttest::Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), textes::fensynchro::Types[0]);
    vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000)) << "the end of the transfer";
    EXPECT_TRUE(ftp.ConsigneAtteinte("ftp-refuse-envois"));
    const std::vector<std::string> journal = vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstListeEvts"));
    const std::string texte = ::testing::PrintToString(journal);
    ASSERT_GE(journal.size(), 3u) << texte;
    const std::string envoi = plat::Complete(t::ErreurEnvoiFichier, {"fichiers_sources.zip", ""});
    // The emptying took the old archive first: what was not sent is missing on the server.
    EXPECT_TRUE(journal.end()[-3].starts_with(envoi) &&
                journal.end()[-3].ends_with(" ; " + plat::Complete(plat::textes::FichierManquant, {"fichiers_sources.zip"})))
        << texte;
    EXPECT_EQ(journal.end()[-2], plat::Complete(t::CopieInterrompueEnvoi, {"fichiers_sources.zip"}) +
                                     plat::Complete(t::EffacementDemande, {"/"}) +
                                     std::string(t::AucunAutreFichierMisEnPlace))
        << texte;
    EXPECT_EQ(journal.back(), std::string(t::EchecCopie)) << texte;
    EXPECT_EQ(p.Requetes("sync_unzip_files.php"), 0u);
    EXPECT_EQ(vttest::ReadBytes(p.base / "fichiers_sources.zip"), archive);
    // The emptying asked first took the server's old archive.
    EXPECT_FALSE(std::filesystem::exists(p.dir / "ftp" / "fichiers_sources.zip"));
}

// A users control does not make the engine busy, so the window may be closed while it waits for
// the server: destroying the window annuls that request, and returns while the server still
// holds the reply (it lets it go only after the window is gone); no box follows.
TEST(FenSynchroBdd, DestroyingTheWindowAnnulsTheRequestUnderWay)
{
    vttest::SitesPublication p;
    // Shared with the server's thread, which outlives this body.
    auto recue = std::make_shared<std::promise<void>>();
    auto repondu = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    p.serveur.Traite(vttest::ScriptsProd + "sync_ctrl_users_connectes.php",
                     [recue, repondu, signal](const vttest::RequeteHttpRecue&) {
                         recue->set_value();
                         signal.wait_for(std::chrono::minutes(1));
                         *repondu = true;
                         return vttest::Reponse(200, "SUCCES|ALAIN");
                     });
    auto fen = std::make_unique<TFenSynchroBdd>(nullptr);
    fen->CleAcces = "cle";
    fen->Moteur().Contexte.cle = fen->CleAcces;
    fen->Moteur().SiteCible = p.distant;
    fen->Moteur().ControleUtilisateurs();
    ASSERT_EQ(recue->get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_FALSE(fen->Moteur().Occupe());
    vttest::Enfant<QPushButton>(*fen, "btnFermer")->click();
    EXPECT_EQ(fen->result(), plat::TDialogueBase::ResultatOk);
    fen.reset();
    EXPECT_FALSE(*repondu);
    libere.set_value();
    QApplication::processEvents();
    EXPECT_TRUE(p.messages.messages.empty());
}

namespace {

namespace fx = textes::fensynchro;
using vttest::Choisit;

std::string Texte(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return plat::DepuisQString(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return plat::DepuisQString(b->text());
    return {};
}

std::vector<std::string> Entrees(const QComboBox* c)
{
    std::vector<std::string> v;
    for (int i = 0; i < c->count(); ++i)
        v.push_back(plat::DepuisQString(c->itemText(i)));
    return v;
}

QColor Fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// Mark column of each row of the system-file list.
std::vector<std::string> Marques(const QTableWidget* t)
{
    std::vector<std::string> v;
    for (int i = 0; i < t->rowCount(); ++i)
        v.push_back(t->item(i, 0)->text().toStdString());
    return v;
}

void DoubleClic(QTableWidget* t, int ligne)
{
    t->clearSelection();
    t->selectRow(ligne);
    emit t->cellDoubleClicked(ligne, 1);
}

void Echappe(QWidget* w)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &relache);
}

// The local site, an FTP site and a site reached as a folder; the model's tables.
struct TroisSites : vttest::SitesPublication {
    TroisSites()
    {
        bdd.Sites[1]->RootFTP = "/www/";
        auto vpn = std::make_unique<TParamSiteWeb>();
        vpn->NomCle = "vpn";
        vpn->RootFTP = "/web/";
        vpn->RepertoireDistant = "Z:\\site";
        vpn->UrlSite = "http://vpn.example/app";
        vpn->DBName = "base_vpn";
        bdd.Sites.push_back(std::move(vpn));
        for (const char* t : {"factures", "sys_synchronised_records", "clients", "sys_synchro_sources_systeme"})
            bdd.Tables.push_back(std::make_unique<TTableBDD>(t));
    }
};

} // namespace

// At opening: the structure transfer, every site in the structure list showing the first
// remote one, which is the target; the lists, labels and remote root follow the sites chosen.
TEST(FenSynchroBdd, OpensOnTheStructureTransferAndFollowsTheChosenSites)
{
    TroisSites s;
    TFenSynchroBdd fen(nullptr);
    EXPECT_EQ(plat::DepuisQString(fen.windowTitle()), fx::Titre);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert")->count(), 5);
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert")->currentText()), fx::Types[2]);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblNomSiteParametrage")), "local");
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible")), (std::vector<std::string>{"prod", "vpn"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd")), (std::vector<std::string>{"local", "prod", "vpn"}));
    EXPECT_FALSE(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible")->isHidden());
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd")->currentText(), "prod");
    EXPECT_EQ(fen.SiteCible, s.bdd.Sites[1].get());
    EXPECT_EQ(fen.RacineDistante, "www");
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblIntituleRepertoireRacine")), fx::RacineFtp);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblRepertoireRacineFTP")), "/www/");
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblUrlHTTP")), s.serveur.Url("/prod"));
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblDbName")), "base_prod");
    EXPECT_FALSE(vttest::Enfant<QPushButton>(fen, "btnTestMajBDD")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnMaintenanceBDD")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnExecuterRestauration")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(fen, "grpModeTransfert")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheTables")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheSysteme")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QComboBox>(fen, "cboSensTransfert")->isEnabled());
    EXPECT_EQ(Fond(vttest::Enfant<QGroupBox>(fen, "panelSiteParametrage")), QColor(166, 202, 240));
    // The synchronisation's own tables are not offered; none is ticked.
    ASSERT_EQ(vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->count(), 2);
    EXPECT_EQ(vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")), (std::vector<std::string>{"clients", "factures"}));
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->item(0)->checkState(), Qt::Unchecked);

    // The folder site as the structure site shows its RootFTP.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd"), "vpn");
    EXPECT_EQ(fen.SiteCible, s.bdd.Sites[2].get());
    EXPECT_EQ(fen.RacineDistante, "web");
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblIntituleRepertoireRacine")), fx::RacineFtp);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblRepertoireRacineFTP")), "/web/");
    // As the target of the sources, its folder.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[0]);
    EXPECT_FALSE(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd")->isHidden());
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible")->currentText(), "vpn");
    EXPECT_EQ(fen.RacineDistante, "Z:\\site");
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblIntituleRepertoireRacine")), fx::RacineDistant);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblRepertoireRacineFTP")), "Z:\\site");
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblDbName")), "base_vpn");
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnTestMajBDD")->isHidden());

    // The local site chosen for the structure: back on the sources, the first remote site.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[2]);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd")->currentText(), "vpn");
    Choisit(vttest::Enfant<QComboBox>(fen, "cboConnexionStructureBdd"), "local");
    EXPECT_EQ(fen.SiteCible, s.bdd.Sites[0].get());
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[0]);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible")->currentText(), "prod");
    EXPECT_EQ(fen.SiteCible, s.bdd.Sites[1].get());
    EXPECT_EQ(fen.RacineDistante, "www");

    // A site gone from the model leaves the target and the labels as they were.
    s.bdd.Sites.pop_back();
    Choisit(vttest::Enfant<QComboBox>(fen, "cboConnexionsCible"), "vpn");
    EXPECT_EQ(fen.SiteCible, s.bdd.Sites[1].get());
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblDbName")), "base_prod");
}

// Each type adapts the window: the tables free the direction, the system files lock it again
// and rebuild their list, the archive line of the fifth type, the manual mode's buttons.
TEST(FenSynchroBdd, TypesAndDirectionAdaptTheWindow)
{
    TroisSites s;
    std::filesystem::create_directories(s.repDossier / "system" / "css");
    vttest::WriteBytes(s.repDossier / "system" / "css" / "a.css", "a");
    TFenSynchroBdd fen(nullptr);
    vttest::Enfant<QListWidget>(fen, "lstListeEvts")->addItem("ancienne ligne");

    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[3]);
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstListeEvts")->count(), 0);
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheTables")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(fen, "cboSensTransfert")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(fen, "grpModeTransfert")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isHidden());
    Choisit(vttest::Enfant<QComboBox>(fen, "cboSensTransfert"), fx::DistantVersLocal);
    EXPECT_EQ(fen.SensTransfert, 2);
    EXPECT_FALSE(vttest::Enfant<QLabel>(fen, "imgFlecheGauche")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QLabel>(fen, "imgFlecheDroite")->isHidden());
    EXPECT_EQ(Fond(vttest::Enfant<QGroupBox>(fen, "panelSite")), QColor(166, 202, 240));
    EXPECT_NE(Fond(vttest::Enfant<QGroupBox>(fen, "panelSiteParametrage")), QColor(166, 202, 240));
    Choisit(vttest::Enfant<QComboBox>(fen, "cboSensTransfert"), fx::LocalVersDistant);
    EXPECT_EQ(fen.SensTransfert, 1);
    EXPECT_EQ(Fond(vttest::Enfant<QGroupBox>(fen, "panelSiteParametrage")), QColor(166, 202, 240));
    Choisit(vttest::Enfant<QComboBox>(fen, "cboSensTransfert"), fx::DistantVersLocal);

    // The manual mode: save, then restore.
    vttest::Enfant<QRadioButton>(fen, "optManuel")->click();
    EXPECT_EQ(Texte(vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")), fx::ExecuterSauvegarde);
    EXPECT_FALSE(vttest::Enfant<QPushButton>(fen, "btnExecuterRestauration")->isHidden());

    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[1]);
    EXPECT_EQ(fen.SensTransfert, 1);
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboSensTransfert")->currentIndex(), 0);
    EXPECT_FALSE(vttest::Enfant<QComboBox>(fen, "cboSensTransfert")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QLabel>(fen, "imgFlecheDroite")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QLabel>(fen, "imgFlecheGauche")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheTables")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheSysteme")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacAvecWorkSystem")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isHidden());
    EXPECT_EQ(Texte(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")), fx::EffacerFichiersSaufWork);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), std::vector<std::string>{"X"});

    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[4]);
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(fen, "grpModeTransfert")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "optManuel")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QLineEdit>(fen, "memFichierArchiveVantortoolSync")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QLabel>(fen, "lblFichierArchiveVantortoolSync")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacAvecWorkSystem")->isHidden());
    EXPECT_EQ(Texte(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")), fx::EffacerFichiers);
    // "..." takes the chosen archive, among the zip files; Cancel keeps it.
    const std::filesystem::path archive = s.dir / "Vantortool-Sync.zip";
    vttest::WriteBytes(archive, "PK");
    vttest::FauxDialoguesFichiers fichiers;
    fichiers.reponses = {archive.string(), std::nullopt};
    vttest::Enfant<QPushButton>(fen, "btnFichierArchiveVantortoolSync")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "memFichierArchiveVantortoolSync")->text().toStdString(), archive.string());
    vttest::Enfant<QPushButton>(fen, "btnFichierArchiveVantortoolSync")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "memFichierArchiveVantortoolSync")->text().toStdString(), archive.string());
    ASSERT_EQ(fichiers.demandes.size(), 2u);
    EXPECT_EQ(fichiers.demandes[0].genre, plat::GenreDialogueFichier::Ouvrir);
    EXPECT_EQ(fichiers.demandes[0].filtres, std::vector<std::string>{"Fichiers zip (*.zip)"});

    // The structure type sets the mode back to automatic.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[2]);
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "optAutomatique")->isChecked());
    EXPECT_EQ(Texte(vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")), textes::publish::Executer);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnExecuterRestauration")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(fen, "memFichierArchiveVantortoolSync")->isHidden());

    // Without a target site the direction cannot turn towards the local site.
    vttest::SitesPublication seul(0);
    TFenSynchroBdd fenSeule(nullptr);
    Choisit(vttest::Enfant<QComboBox>(fenSeule, "cboTypeTransfert"), fx::Types[3]);
    EXPECT_EQ(fenSeule.SiteCible, nullptr);
    Choisit(vttest::Enfant<QComboBox>(fenSeule, "cboSensTransfert"), fx::DistantVersLocal);
    EXPECT_EQ(fenSeule.SensTransfert, 1);
    EXPECT_TRUE(vttest::Enfant<QLabel>(fenSeule, "imgFlecheGauche")->isHidden());
}

// The new dossier's copy: the full-table type on the caller's record, the upper panel hidden.
TEST(FenSynchroBdd, CopyIntoANewDossierPresetsTheTables)
{
    TroisSites s;
    TParamSiteWeb cible;
    cible.RepertoireDistant = s.base.string();
    TFenSynchroBdd fen(nullptr);
    fen.CopieVersNouveauDossier(cible, s.base.string(), "/dossiers/copie", "Copie");
    EXPECT_EQ(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert")->currentIndex(), 3);
    EXPECT_TRUE(vttest::Enfant<QWidget>(fen, "PanneauHaut")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(fen, "PanneauGaucheTables")->isHidden());
    EXPECT_EQ(fen.SiteCible, &cible);
    EXPECT_EQ(fen.RacineDistante, s.base.string());
    // The site shown is not touched.
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(fen, "lblDbName")), "base_prod");
}

// The system files: double-click toggles a mark, the erase option only while every file is
// marked (never ticked again by the window); the day's files; select all.
TEST(FenSynchroBdd, SystemFilesAreMarkedByTheUser)
{
    TroisSites s;
    const std::filesystem::path systeme = s.repDossier / "system";
    std::filesystem::create_directories(systeme / "css");
    vttest::WriteBytes(systeme / "config.conf", "[GENERAL]\r\n");
    vttest::WriteBytes(systeme / "css" / "a.css", "a");
    vttest::WriteBytes(systeme / "css" / "b.css", "b");
    const auto maintenant = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(systeme / "css" / "a.css", maintenant - std::chrono::hours(48));
    std::filesystem::last_write_time(systeme / "css" / "b.css", maintenant - std::chrono::hours(24));
    TFenSynchroBdd fen(nullptr);
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[1]);
    ASSERT_EQ(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->rowCount(), 2);
    EXPECT_EQ(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->item(0, 1)->text(), "css\\b.css");
    EXPECT_EQ(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->item(1, 1)->text(), "css\\a.css");
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"X", "X"}));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isChecked());

    DoubleClic(vttest::Enfant<QTableWidget>(fen, "lstFichiers"), 1);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"X", ""}));
    EXPECT_EQ(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->item(1, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_NE(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->item(0, 1)->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());
    DoubleClic(vttest::Enfant<QTableWidget>(fen, "lstFichiers"), 1);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"X", "X"}));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isChecked());
    // Several rows selected: the first one.
    vttest::Enfant<QTableWidget>(fen, "lstFichiers")->selectAll();
    emit vttest::Enfant<QTableWidget>(fen, "lstFichiers")->cellDoubleClicked(1, 1);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"", "X"}));
    // No row selected: nothing.
    vttest::Enfant<QTableWidget>(fen, "lstFichiers")->clearSelection();
    emit vttest::Enfant<QTableWidget>(fen, "lstFichiers")->cellDoubleClicked(1, 1);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"", "X"}));

    // No file modified on that day: every mark empty, every row red.
    vttest::Enfant<QPushButton>(fen, "btnToutSelectionnerFichiersSysteme")->click();
    vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->setChecked(true);
    vttest::HorlogeFixe horloge;
    horloge.heure = plat::HeureLocale{2001, 1, 2, 9, 0, 0, 0, 2};
    {
        plat::ServiceInstalle<plat::ServiceHorloge> installe{&horloge};
        vttest::Enfant<QPushButton>(fen, "btnFichiersSystemeModifiesJournee")->click();
    }
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"", ""}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(vttest::Enfant<QTableWidget>(fen, "lstFichiers")->item(i, 2)->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());
    vttest::Enfant<QPushButton>(fen, "btnToutSelectionnerFichiersSysteme")->click();
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"X", "X"}));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isChecked());
    vttest::Enfant<QPushButton>(fen, "btnToutDeselectionnerFichiersSysteme")->click();
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());

    // Choosing the type again rebuilds the list with every file marked.
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[0]);
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(fen, "cacEffacerFichiers")->isEnabled());
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[1]);
    EXPECT_EQ(Marques(vttest::Enfant<QTableWidget>(fen, "lstFichiers")), (std::vector<std::string>{"X", "X"}));
}

// A system transfer in the manual mode: the archive request names the fixed files and the
// marked ones only, with the work/system folder when ticked.
TEST(FenSynchroBdd, SystemTransferSendsTheMarkedFiles)
{
    vttest::Publication p;
    const std::filesystem::path systeme = p.repDossier / "system";
    std::filesystem::create_directories(systeme / "css");
    vttest::WriteBytes(systeme / "config.conf", "[GENERAL]\r\n");
    vttest::WriteBytes(systeme / "css" / "a.css", "a");
    vttest::WriteBytes(systeme / "css" / "b.css", "b");
    p.serveur.Repond(vttest::ScriptsProd + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    p.serveur.Repond("/crm/sync_zip_files.php", vttest::Reponse(200, ""));
    Choisit(vttest::Enfant<QComboBox>(p.fen, "cboTypeTransfert"), fx::Types[1]);
    vttest::Enfant<QRadioButton>(p.fen, "optManuel")->click();
    vttest::Enfant<QCheckBox>(p.fen, "cacAvecWorkSystem")->setChecked(true);
    const int b = vttest::Enfant<QTableWidget>(p.fen, "lstFichiers")->findItems("css\\b.css", Qt::MatchExactly).first()->row();
    DoubleClic(vttest::Enfant<QTableWidget>(p.fen, "lstFichiers"), b);
    vttest::Enfant<QPushButton>(p.fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(vttest::Attends([&] { return p.Message(textes::publish::FinPreparationSystemeWork); }));
    EXPECT_FALSE(p.fen.Moteur().Occupe());
    std::string corps, requete;
    for (const auto& r : p.serveur.Requetes())
        if (r.chemin == "/crm/sync_zip_files.php") {
            corps = r.corps;
            requete = r.requete;
        }
    // config.conf, then css/a.css, hex-encoded and joined with ";" (form-encoded).
    EXPECT_EQ(corps, "fichiers=636F6E6669672E636F6E66%3B6373732F612E637373");
    EXPECT_NE(requete.find("&repertoire-work=/dossiers/compta/work/system"), std::string::npos) << requete;
}

// A full-table transfer of the ticked tables in the manual mode: save and archive, then the
// restore button; at the end no table stays ticked.
TEST(FenSynchroBdd, TableTransferOfTheTickedTables)
{
    vttest::SitesPublication p;
    p.bdd.Tables.push_back(std::make_unique<TTableBDD>("clients"));
    p.bdd.Tables.push_back(std::make_unique<TTableBDD>("factures"));
    TFenSynchroBdd fen(nullptr);
    fen.CleAcces = "cle";
    p.serveur.Repond(vttest::ScriptsProd + "sync_ctrl_users_connectes.php", vttest::Reponse(200, "SUCCES|"));
    p.serveur.Repond("/crm/sources/interne/save_bdd/dump_save.php", vttest::Reponse(200, "SUCCES|factures|FIN"));
    p.serveur.Repond("/crm/sync_zip_dir.php", vttest::Reponse(200, "ok"));
    p.serveur.Repond("/prod/sync_unzip_files.php", vttest::Reponse(200, "ok|1|factures"));
    p.serveur.Repond("/prod/sources/interne/save_bdd/dump_rest.php", vttest::Reponse(200, "SUCCES|factures"));
    p.messages.reponses = {true};

    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[3]);
    ASSERT_EQ(vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->count(), 2);
    vttest::Enfant<QPushButton>(fen, "btnToutSelectionner")->click();
    vttest::Enfant<QPushButton>(fen, "btnToutDeselectionner")->click();
    vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->item(1)->setCheckState(Qt::Checked);
    vttest::Enfant<QRadioButton>(fen, "optManuel")->click();
    vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(vttest::Attends([&] { return p.Message(textes::publish::FinPreparationSql); }));
    EXPECT_FALSE(fen.Moteur().Occupe());
    std::vector<std::string> sauvegardes;
    for (const auto& r : p.serveur.Requetes())
        if (r.chemin == "/crm/sources/interne/save_bdd/dump_save.php")
            sauvegardes.push_back(r.requete);
    ASSERT_EQ(sauvegardes.size(), 1u);
    EXPECT_NE(sauvegardes[0].find("&table-transferee=factures&init-passe=1"), std::string::npos);

    vttest::Enfant<QPushButton>(fen, "btnExecuterRestauration")->click();
    ASSERT_TRUE(vttest::Attends([&] { return p.Message(textes::publish::TransfertTermine); }));
    EXPECT_EQ(vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstListeEvts")).back(), textes::publish::TransfertTermine);
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->item(1)->checkState(), Qt::Unchecked);
}

// A table transfer whose FTP server refuses to make the dossier's remote work folder: the
// journal says that the folder's creation was refused, with the server's reply, and the copy
// fails.
TEST(FenSynchroBdd, ARefusedRemoteWorkFolderIsSaid)
{
    namespace fs = std::filesystem;
    namespace t = textes::publish;
    vttest::SitesPublication p;
    p.bdd.Tables.push_back(std::make_unique<TTableBDD>("factures"));
    const fs::path ftpRacine = p.dir / "ftp";
    fs::create_directories(ftpRacine / "dossiers" / "compta");
    // No folder may be made in the remote dossier.
    vttest::ServeurFtpTest ftp(ftpRacine.string(), false, "publieur", "m0t-de-passe", -1, false, false, {},
                               {{"dossiers/compta", "elr"}});
    ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::RenseigneSiteFtp(*p.distant, ftp);
    p.PersonneConnecte();
    p.serveur.Repond("/crm/sources/interne/save_bdd/dump_save.php", vttest::Reponse(200, "SUCCES|factures|FIN"));
    p.serveur.Traite("/crm/sync_zip_dir.php", [&](const vttest::RequeteHttpRecue&) {
        fs::create_directories(p.repDossier / "work" / "tmp");
        vttest::WriteBytes(p.repDossier / "work" / "tmp" / "fichiers_sql.zip", "PK\x03\x04 tables");
        return vttest::Reponse(200, "ok");
    });
    p.messages.reponses = {true};   // the tables' confirmation
    TFenSynchroBdd fen(nullptr);
    fen.CleAcces = "cle";
    Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[3]);
    vttest::Enfant<QListWidget>(fen, "lstTablesTransferees")->item(0)->setCheckState(Qt::Checked);
    vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000)) << "the end of the transfer";
    const std::vector<std::string> journal = vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstListeEvts"));
    const std::string texte = ::testing::PrintToString(journal);
    const std::string debut = plat::Complete(t::ErreurDossierDistant, {"/dossiers/compta/work", ""});
    const auto ligne =
        std::find_if(journal.begin(), journal.end(), [&](const std::string& l) { return l.starts_with(debut); });
    ASSERT_NE(ligne, journal.end()) << texte;
    const std::string refus = plat::Complete(t::CreationDossierDistantRefusee, {""});
    const size_t p550 = ligne->find(refus);
    ASSERT_NE(p550, std::string::npos) << *ligne;
    EXPECT_NE(ligne->find("550", p550), std::string::npos) << *ligne;   // the server's reply quoted
    EXPECT_EQ(journal.back(), std::string(t::EchecCopie)) << texte;
    EXPECT_FALSE(fs::exists(ftpRacine / "dossiers" / "compta" / "work"));
}

namespace {

// Holds every request until the test answers it.
class TransportRetenu : public synchro::TransportSynchro {
public:
    void Envoie(const synchro::TRequeteHttp& requete, std::function<void(plat::ReponseHttp)> fin) override
    {
        envois.push_back({requete.url, std::move(fin)});
    }
    void Repond(const std::string& script, const std::string& corps)
    {
        for (auto& e : envois)
            if (e.fin && e.url.find(script) != std::string::npos) {
                plat::ReponseHttp r;
                r.code = 200;
                r.corps = corps;
                auto fin = std::move(e.fin);
                e.fin = nullptr;
                fin(r);
                return;
            }
        ADD_FAILURE() << "no request to " << script;
    }
    struct Envoi {
        std::string url;
        std::function<void(plat::ReponseHttp)> fin;
    };
    std::vector<Envoi> envois;
};

} // namespace

// "Fermer", Escape and the close box are refused while a request is under way, with a warning
// when the remote platform was switched off; the test button does nothing then.
TEST(FenSynchroBdd, ClosingIsRefusedWhileBusy)
{
    vttest::Publication p;
    auto* transport = new TransportRetenu;
    p.fen.FixeTransport(std::unique_ptr<synchro::TransportSynchro>(transport));
    p.fen.show();
    int resultat = -1;
    QObject::connect(&p.fen, &QDialog::finished, [&](int r) { resultat = r; });
    auto occupe = [&] { return vttest::Attends([&] { return p.fen.Moteur().Occupe(); }); };
    auto libre = [&] { return vttest::Attends([&] { return !p.fen.Moteur().Occupe(); }); };

    // Platform active: refused in silence.
    vttest::Enfant<QPushButton>(p.fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(occupe());
    Echappe(&p.fen);
    vttest::Enfant<QPushButton>(p.fen, "btnFermer")->click();
    p.fen.close();
    EXPECT_TRUE(p.fen.isVisible());
    EXPECT_TRUE(p.messages.messages.empty());
    vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->addItem("ligne");
    const int lignes = vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->count();
    vttest::Enfant<QPushButton>(p.fen, "btnTestMajBDD")->click();
    EXPECT_EQ(vttest::Enfant<QListWidget>(p.fen, "lstListeEvts")->count(), lignes);
    transport->Repond("sync_ctrl_users_connectes.php", "SUCCES|ALAIN");
    ASSERT_TRUE(libre());

    // The panel shows the platform switched off.
    vttest::QuandModal<TFenUsersConnectes>([&](TFenUsersConnectes* d) {
        transport->Repond("sync_ctrl_users_connectes.php", "SUCCES|");
        transport->Repond("sync_ctrl_vantortool_actif.php", "0");
        EXPECT_TRUE(vttest::Attends([&] { return p.fen.Moteur().PlateformeDesactivee(); }));
        vttest::Enfant<QPushButton>(*d, "btnFermer")->click();
    });
    vttest::Enfant<QPushButton>(p.fen, "btnUtilisateursConnectes")->click();
    ASSERT_TRUE(p.fen.Moteur().PlateformeDesactivee());
    p.messages.messages.clear();

    vttest::Enfant<QPushButton>(p.fen, "btnExecuterTransfert")->click();
    ASSERT_TRUE(occupe());
    Echappe(&p.fen);
    EXPECT_TRUE(p.fen.isVisible());
    vttest::Enfant<QPushButton>(p.fen, "btnFermer")->click();
    EXPECT_TRUE(p.fen.isVisible());
    ASSERT_EQ(p.messages.messages.size(), 2u);
    EXPECT_EQ(p.messages.messages[0].texte, fx::PlateformeDesactivee);
    EXPECT_EQ(resultat, -1);
    transport->Repond("sync_ctrl_users_connectes.php", "SUCCES|ALAIN");
    ASSERT_TRUE(libre());
    vttest::Enfant<QPushButton>(p.fen, "btnFermer")->click();
    EXPECT_FALSE(p.fen.isVisible());
    EXPECT_EQ(resultat, QDialog::Accepted);
}

// "Fermer", Escape or the close box during the copy cancels it and keeps the window open: the
// copy ends as a failed step, its journal saying that it was cancelled, what the server holds
// and that nothing was unpacked there; the busy state ends and the next close closes the window.
// The copy is held by the server: an FTP server that accepts and never greets, or a real one
// that leaves the upload's rename without reply. The archive stays for another try.
// While the copy has not ended, the journal says that the stop waits for the server, and says it
// again at the next close: the copy's worker is held from its first line after the stop until
// both were seen, so that they come while it runs, before any line of its end.
TEST(FenSynchroBdd, ClosingDuringTheCopyCancelsItAndKeepsTheWindowOpen)
{
    enum class Geste { Fermer, Echap, CaseFermeture };
    struct Cas {
        const char* quoi;
        bool muet;   // the server never greets; otherwise the upload's rename is held
        Geste geste;
    };
    const Cas cas[] = {
        {"server that never greets, Fermer", true, Geste::Fermer},
        {"upload's rename held, Fermer", false, Geste::Fermer},
        {"upload's rename held, Escape", false, Geste::Echap},
        {"upload's rename held, close box", false, Geste::CaseFermeture},
    };
    namespace t = textes::publish;
    const std::string attente(t::AttenteArretServeur);
    // The wait said again: at once, or with the seconds since the stop.
    const auto attenteRedite = [&](const std::string& ligne) {
        const std::string_view modele = t::AttenteArretServeurDepuis;
        const std::string debut(modele.substr(0, modele.find("%s"))), suite(modele.substr(modele.find("%s") + 2));
        return ligne == attente || (ligne.starts_with(debut) && ligne.ends_with(suite) &&
                                    ligne.size() > debut.size() + suite.size());
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        vttest::SitesPublication p;
        const std::string archive = "PK\x03\x04" + std::string(1000, 'Z');
        p.PersonneConnecte();
        const std::filesystem::path base = p.base;
        p.serveur.Traite("/crm/sync_zip_dir.php", [base, archive](const vttest::RequeteHttpRecue&) {
            vttest::WriteBytes(base / "fichiers_sources.zip", archive);
            return vttest::Reponse(200, "ok");
        });
        std::unique_ptr<vttest::ServeurTcpTest> muet;
        std::unique_ptr<vttest::ServeurFtpTest> ftp;
        const std::filesystem::path racine = p.dir / "ftp";
        if (c.muet) {
            muet = std::make_unique<vttest::ServeurTcpTest>(vttest::LitJusquALaFin);
            p.distant->HostFTP = "127.0.0.1";
            p.distant->PortFTP = std::to_string(muet->Port());
            p.distant->ProtocoleFTP = "FTP";
        } else {
            ftp = std::make_unique<vttest::ServeurFtpTest>(racine.string(), false, "publieur", "m0t-de-passe", -1,
                                                           false, true);
            ASSERT_TRUE(ftp->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
            vttest::RenseigneSiteFtp(*p.distant, *ftp);
            // The site's old archive, deleted before the upload; the rename that follows is held.
            vttest::WriteBytes(racine / "fichiers_sources.zip", "ancienne");
            ftp->BloqueRenommage();
        }
        p.messages.reponses = {true};   // the database block over plain HTTP
        std::atomic<bool> arretDemande {false};
        TFenSynchroBdd fen(nullptr);
        // Released before the window waits for the copy, whatever the test's outcome.
        struct Retenue {
            std::promise<void> promesse;
            std::shared_future<void> futur = promesse.get_future().share();
            bool relachee = false;
            void Relache()
            {
                if (!std::exchange(relachee, true))
                    promesse.set_value();
            }
            ~Retenue() { Relache(); }
        } retenue;
        // The real stage, its lines seen on its worker thread, its stop passed on.
        struct EtapeRetenue : vttest::EtapeCopieEspionnee {
            void Annule() override { etape.Annule(); }
        };
        auto espion = std::make_unique<EtapeRetenue>();
        espion->surLigne = [&arretDemande, futur = retenue.futur](const std::string&) {
            if (arretDemande)
                futur.wait_for(std::chrono::seconds(60));
        };
        fen.FixeEtapeCopie(std::move(espion));
        fen.CleAcces = std::string(100, 'A');
        fen.show();
        int resultat = -1;
        QObject::connect(&fen, &QDialog::finished, [&](int r) { resultat = r; });
        Choisit(vttest::Enfant<QComboBox>(fen, "cboTypeTransfert"), fx::Types[0]);
        vttest::Enfant<QPushButton>(fen, "btnExecuterTransfert")->click();
        if (c.muet)
            ASSERT_TRUE(vttest::Attends([&] { return muet->Acceptees() == 1; }, 60000))
                << "the copy stage never reached the stalled FTP server";
        else
            ASSERT_TRUE(vttest::Attends([&] { return ftp->RenommageBloque(); }, 60000))
                << "the copy stage never reached the held rename";
        ASSERT_TRUE(fen.Moteur().CopieEnCours());
        const auto ferme = [&](Geste geste) {
            switch (geste) {
            case Geste::Fermer: vttest::Enfant<QPushButton>(fen, "btnFermer")->click(); break;
            case Geste::Echap: Echappe(&fen); break;
            case Geste::CaseFermeture: fen.close(); break;
            }
        };
        const auto lignes = [&] { return vttest::Lignes(vttest::Enfant<QListWidget>(fen, "lstListeEvts")); };
        const auto attentes = [&] {
            const std::vector<std::string> l = lignes();
            return std::count_if(l.begin(), l.end(), attenteRedite);
        };
        arretDemande = true;
        ferme(c.geste);
        EXPECT_TRUE(fen.isVisible()) << "the window closed at once";
        ASSERT_TRUE(vttest::Attends([&] { return attentes() == 1; }, 60000))
            << "the wait for the server after the stop, in " << ::testing::PrintToString(lignes());
        EXPECT_TRUE(fen.Moteur().CopieEnCours());
        ferme(c.geste);
        EXPECT_TRUE(fen.isVisible()) << "the window closed at the second close during the copy";
        ASSERT_TRUE(vttest::Attends([&] { return attentes() == 2; }, 60000))
            << "the wait said again at the second close, in " << ::testing::PrintToString(lignes());
        EXPECT_TRUE(fen.Moteur().CopieEnCours());
        retenue.Relache();
        ASSERT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }, 60000)) << "the end of the cancelled copy";
        EXPECT_TRUE(fen.isVisible()) << "the window closed once the copy ended";
        EXPECT_EQ(resultat, -1);
        const std::vector<std::string> journal = lignes();
        const std::string texte = ::testing::PrintToString(journal);
        ASSERT_GE(journal.size(), 8u) << texte;
        const std::vector<std::string> fin(journal.end() - 8, journal.end());
        const std::string echec(t::EchecCopie), nonDemandee(t::DecompressionNonDemandee);
        EXPECT_TRUE(attenteRedite(fin[c.muet ? 2 : 3])) << texte;
        if (c.muet) {
            const std::vector<std::string> attendues {std::string(t::AnnulationCopieDemandee), attente, fin[2],
                                                      std::string(plat::textes::TransfertAnnule),
                                                      std::string(t::ConnexionFtpImpossible),
                                                      std::string(t::CopieAnnulee) + std::string(t::AucunFichierMisEnPlace),
                                                      echec, nonDemandee};
            EXPECT_EQ(fin, attendues);
        } else {
            ASSERT_GE(journal.size(), 9u) << texte;
            EXPECT_EQ(journal.end()[-9], std::string(t::AnnonceSources) + std::string(t::Protocole) + "FTP") << texte;
            const std::vector<std::string> attendues {
                plat::Complete(t::FichiersACopier, {"<fichiers_sources.zip>"}),
                std::string(t::AnnulationCopieDemandee), attente, fin[3], fin[4],
                plat::Complete(t::CopieAnnuleePendantEnvoi, {"fichiers_sources.zip"}) +
                    plat::Complete(t::EffacementDemande, {"/"}) + std::string(t::AucunAutreFichierMisEnPlace),
                echec, nonDemandee};
            EXPECT_EQ(fin, attendues);
            // The upload's own line: cut by the cancel, then what the server holds of that file.
            const std::string envoi = plat::Complete(t::ErreurEnvoiFichier, {"fichiers_sources.zip", ""}) +
                                      std::string(plat::textes::TransfertAnnule) + " ; ";
            EXPECT_TRUE(fin[4].starts_with(envoi) && fin[4].size() > envoi.size()) << fin[4];
        }
        EXPECT_EQ(vttest::ReadBytes(p.base / "fichiers_sources.zip"), archive);

        ferme(c.geste);
        EXPECT_FALSE(fen.isVisible()) << "the window still open once the copy ended";
        EXPECT_EQ(resultat, c.geste == Geste::Fermer ? QDialog::Accepted : QDialog::Rejected);
        if (c.muet) {
            EXPECT_TRUE(vttest::Attends([&] { return muet->Finies() == 1; }, 60000)) << "the stalled connection was not closed";
        }
    }
}
