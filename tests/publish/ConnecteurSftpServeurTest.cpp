// The SFTP connector against a real server: OpenSSH's sshd on a loopback port.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "platform/TexteAnsi.h"
#include "support/ServeurHttpTest.h"
#include "support/ServeurSftpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/RemplacementDistant.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/Textes.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/SessionSftp.h"

using namespace plat::litteraux;

using namespace synchro;
using vttest::TempDir;
namespace fs = std::filesystem;

namespace {

// Every byte value, over several transfer blocks.
std::string Binaire(size_t taille, unsigned graine)
{
    std::string octets(taille, '\0');
    for (size_t i = 0; i < taille; ++i)
        octets[i] = static_cast<char>((i * 7 + graine + i / 251) & 0xFF);
    return octets;
}

// A thread that, once the relay stalls (or after a minute), runs `avant` then asks `arret` for a
// stop.
std::thread ArreteAuCalage(std::shared_ptr<std::atomic<bool>> cale, plat::Arret& arret,
                           std::function<void()> avant = {})
{
    return std::thread([cale, &arret, avant] {
        for (int i = 0; i < 6000 && !cale->load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (avant)
            avant();
        arret.Demande();
    });
}

// The site of that server, reached with its user's password and its host key.
TParamSiteWeb SiteDe(const vttest::ServeurSftpTest& serveur)
{
    TParamSiteWeb site;
    vttest::RenseigneSiteSftp(site, serveur);
    return site;
}

class ConnecteurSftpServeur : public ::testing::Test {
protected:
    // With `renommagesControles`, the server's renames that follow a deletion are refused or held
    // as the test says.
    explicit ConnecteurSftpServeur(bool renommagesControles = false)
        : serveur_(distant_.string(), "m0t-de-passe;sftp", -1, renommagesControles)
    {
    }
    void SetUp() override
    {
        if (!serveur_.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur_.Raison();
    }

    TParamSiteWeb Site() const { return SiteDe(serveur_); }

    bool Execute(TMessageSftp& message, const plat::Arret& arret = plat::Arret())
    {
        journal_.clear();
        return ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP,
                                     [this](std::string_view l) { journal_.emplace_back(l); }, arret);
    }
    // The stopped connector ended within the owner's patience: it was not killed.
    void VerifieArretSansKill() const
    {
        const std::string_view tue = textes::publish::ConnecteurSftpTue;
        const std::string_view debut = tue.substr(0, tue.find('%'));
        for (const std::string& ligne : journal_)
            EXPECT_EQ(ligne.find(debut), std::string::npos) << ligne;
    }
    // Receives the zip files of the server's "dump" folder into `local`, made first; the run's
    // result.
    bool RecoitDump(const fs::path& local)
    {
        fs::create_directories(local);
        TMessageSftp reception(dir_.str());
        reception.EcritConnexion(Site());
        reception.EcritReception("dump", local.string());
        return Execute(reception);
    }

    TempDir dir_;
    const fs::path distant_ = dir_ / "distant";
    vttest::ServeurSftpTest serveur_;
    std::vector<std::string> journal_;
};

} // namespace

TEST_F(ConnecteurSftpServeur, UploadEmptiesByMasksThenDownloadsZipsByteForByte)
{
    const fs::path www = distant_ / "www" / "appli";
    fs::create_directories(www);
    for (const char* nom : {"ancien.zip", "vieil \"ancien\".zip", "page.html", ".htaccess.old", "garde.dat"})
        vttest::WriteBytes(www / nom, "vieux");
    // A folder whose name matches a mask is left alone.
    fs::create_directories(www / "images.png");
    const std::string archive = Binaire(300 * 1024 + 17, 3), page = "<?php echo 1;\r\n";
    vttest::WriteBytes(dir_ / "a b.zip", archive);
    vttest::WriteBytes(dir_ / "index.php", page);
    vttest::WriteBytes(dir_ / "\u00e9t\u00e9.txt", "");

    // Paths and names of the order are 8-bit text; the server has them in UTF-8.
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.EcritEnvoi("www/appli", true,
                     {{(dir_ / "a b.zip").string(), "a b.zip"},
                      {(dir_ / "index.php").string(), "index.php"},
                      {dir_.str() + "/\xE9t\xE9.txt", "\xE9t\xE9.txt"}});
    EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(journal_.size(), 1u) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(www / "a b.zip") == archive);
    EXPECT_EQ(vttest::ReadBytes(www / "index.php"), page);
    EXPECT_TRUE(fs::is_regular_file(www / "\u00e9t\u00e9.txt"));
    EXPECT_EQ(fs::file_size(www / "\u00e9t\u00e9.txt"), 0u);
    for (const char* nom : {"ancien.zip", "vieil \"ancien\".zip", "page.html", ".htaccess.old"})
        EXPECT_FALSE(fs::exists(www / nom)) << nom;
    EXPECT_EQ(vttest::ReadBytes(www / "garde.dat"), "vieux");
    EXPECT_TRUE(fs::is_directory(www / "images.png"));
    EXPECT_FALSE(fs::exists(envoi.Chemin()));

    // A folder not made yet: nothing to empty, the folders made on the way.
    TMessageSftp neuf(dir_.str());
    neuf.EcritConnexion(Site());
    neuf.EcritEnvoi("www/neuf/sous", true, {{(dir_ / "index.php").string(), "index.php"}});
    EXPECT_TRUE(Execute(neuf)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(vttest::ReadBytes(distant_ / "www" / "neuf" / "sous" / "index.php"), page);

    // The download takes the zip files of the folder only.
    const fs::path dump = distant_ / "dump";
    fs::create_directories(dump / "sous.zip");
    const std::string a = Binaire(70000, 5), b = Binaire(1, 9);
    vttest::WriteBytes(dump / "a.zip", a);
    vttest::WriteBytes(dump / "b.zip", b);
    vttest::WriteBytes(dump / "c d \u00e9.zip", "");
    fs::create_symlink("a.zip", dump / "lien.zip");
    vttest::WriteBytes(dump / "lisezmoi.txt", "non");
    const fs::path local = dir_ / "recu";
    EXPECT_TRUE(RecoitDump(local)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(local / "a.zip") == a);
    EXPECT_TRUE(vttest::ReadBytes(local / "b.zip") == b);
    EXPECT_TRUE(vttest::ReadBytes(local / "lien.zip") == a);
    std::vector<std::string> recus;
    for (const auto& e : fs::directory_iterator(local))
        recus.push_back(e.path().filename().string());
    std::sort(recus.begin(), recus.end());
    EXPECT_EQ(recus, (std::vector<std::string>{"a.zip", "b.zip", "c d \u00e9.zip", "lien.zip"}));
}

namespace {

// The public key of an OpenSSH key file: its type and base64 blob.
std::string CleDe(const std::string& fichier)
{
    std::istringstream mots(vttest::ReadBytes(fichier));
    std::string type, blob;
    mots >> type >> blob;
    return type + " " + blob;
}

} // namespace

// A server that the connector may not trust, or that refuses the login: the connection is not
// made, the report says so in French once, naming the host, the port and what failed, then names
// each file not sent; the password is never written. The server's key is checked against the
// site's key file, or else the known hosts of the user (~/.ssh/known_hosts), whose "[host]:port"
// entries, plain or hashed, let it in; an entry without a port holds for port 22 only, and a key
// of an "@revoked" line is refused whatever its hosts.
TEST_F(ConnecteurSftpServeur, ConnectionRefusalsReadInFrenchWithHostAndPort)
{
    vttest::WriteBytes(dir_ / "a.zip", "PK a");
    vttest::WriteBytes(dir_ / "b.zip", "PK b");
    const std::string port = std::to_string(serveur_.Port());
    const std::string hote = "[127.0.0.1]:" + port + " ";
    vttest::TempDir maison;
    fs::create_directories(maison / ".ssh");
    const fs::path connus = maison / ".ssh" / "known_hosts";
    const char* homeAvant = std::getenv("HOME");
    const std::string sauve = homeAvant ? homeAvant : "";
    ::setenv("HOME", maison.str().c_str(), 1);
    struct Remet {
        std::string home;
        ~Remet() { ::setenv("HOME", home.c_str(), 1); }
    } remet{sauve};
    const std::string impossible = "Connexion impossible avec 127.0.0.1 (port " + port + ") : ";
    struct Cas {
        const char* nom;
        std::string motDePasse, cle, connus;
        bool hache;
        std::string ligne;  // the connection's failure (UTF-8); empty: the files are sent
    };
    const std::string fichierConnus = plat::NomDepuisSysteme(connus.string());
    const std::string inconnue = impossible + "la clé du serveur n'est pas dans <"_utf8 + fichierConnus +
                                 "> : serveur non reconnu (donnez au site le fichier de sa clé publique)"_utf8;
    const Cas cas[] = {
        {"the server's key is not the site's", serveur_.MotDePasse(), serveur_.AutreClePublique(), "", false,
         impossible + "la clé du serveur n'est pas celle du fichier de clé publique du site <"_utf8 +
             serveur_.AutreClePublique() + "> : serveur non reconnu"},
        {"wrong password", "faux;Mot-de-passe", serveur_.ClePublique(), "", false,
         "Le serveur 127.0.0.1 (port " + port + ") a refusé l'identifiant ou le mot de passe (utilisateur <"_utf8 +
             serveur_.Utilisateur() + ">)"},
        {"no key file, the host not in the known hosts", serveur_.MotDePasse(), "",
         "127.0.0.2 " + CleDe(serveur_.ClePublique()) + "\n", false, inconnue},
        {"the host's key for port 22 only", serveur_.MotDePasse(), "",
         "127.0.0.1 " + CleDe(serveur_.ClePublique()) + "\n", false, inconnue},
        {"another key for the host in the known hosts", serveur_.MotDePasse(), "",
         hote + CleDe(serveur_.AutreClePublique()) + "\n", false,
         impossible + "la clé du serveur n'est pas celle que <"_utf8 + fichierConnus + "> donne pour cet hôte : serveur non reconnu"_utf8},
        {"the same, hashed", serveur_.MotDePasse(), "", hote + CleDe(serveur_.AutreClePublique()) + "\n", true,
         impossible + "la clé du serveur n'est pas celle que <"_utf8 + fichierConnus + "> donne pour cet hôte : serveur non reconnu"_utf8},
        {"the host's key revoked for every host", serveur_.MotDePasse(), "",
         "@revoked * " + CleDe(serveur_.ClePublique()) + "\n" + hote + CleDe(serveur_.ClePublique()) + "\n", false,
         impossible + "la clé du serveur est révoquée dans <"_utf8 + fichierConnus + ">"},
        {"the host's key in the known hosts", serveur_.MotDePasse(), "",
         "# commentaire\n" + hote + CleDe(serveur_.AutreClePublique()).substr(0, 11) + " pas-une-cle\n" + hote +
             CleDe(serveur_.ClePublique()) + " commentaire\n",
         false, ""},
        {"the same, hashed", serveur_.MotDePasse(), "", hote + CleDe(serveur_.ClePublique()) + "\n", true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom + std::string(c.hache ? " (hashed)" : ""));
        fs::remove_all(distant_ / "www");
        vttest::WriteBytes(connus, c.connus);
        if (c.hache) {
            ASSERT_EQ(std::system(("/usr/bin/ssh-keygen -q -H -f '" + connus.string() + "' >/dev/null 2>&1").c_str()), 0);
            ASSERT_EQ(vttest::ReadBytes(connus).rfind("|1|", 0), 0u) << vttest::ReadBytes(connus);
        }
        TParamSiteWeb site = Site();
        site.PasswordFTP = c.motDePasse;
        site.ClePubliqueSftp = c.cle;
        TMessageSftp message(dir_.str());
        message.EcritConnexion(site);
        message.EcritEnvoi("www", false,
                           {{(dir_ / "a.zip").string(), "a.zip"}, {(dir_ / "b.zip").string(), "b.zip"}});
        const bool reussi = Execute(message);
        EXPECT_FALSE(fs::exists(message.Chemin()));
        if (c.ligne.empty()) {
            EXPECT_TRUE(reussi) << ::testing::PrintToString(journal_);
            EXPECT_EQ(vttest::ReadBytes(distant_ / "www" / "b.zip"), "PK b");
            continue;
        }
        EXPECT_FALSE(reussi);
        const std::string nonEnvoye = std::string(" : pas de connexion au serveur ; ");
        EXPECT_EQ(journal_, (std::vector<std::string>{
                                std::string(textes::publish::ExecutionConnecteurSftp),
                                "*** ERREUR *** - " + plat::Utf8VersAnsi(c.ligne),
                                "*** ERREUR *** - Envoi de " + (dir_ / "a.zip").string() + " vers a.zip" + nonEnvoye +
                                    plat::Complete(plat::textes::FichierNonTouche, {"a.zip"}),
                                "*** ERREUR *** - Envoi de " + (dir_ / "b.zip").string() + " vers b.zip" + nonEnvoye +
                                    plat::Complete(plat::textes::FichierNonTouche, {"b.zip"}),
                                plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"1"})}));
        for (const std::string& ligne : journal_)
            EXPECT_EQ(ligne.find(c.motDePasse), std::string::npos) << ligne;
        EXPECT_FALSE(fs::exists(distant_ / "www"));
    }
}

// A listed name that would leave the local folder ("\" is a plain byte of a name on the server,
// a separator here; a drive) is never written: passed over and journaled, also when it matches
// the mask, while the other archives arrive and the run succeeds (the copy stage checks that
// the archive it needs came).
TEST_F(ConnecteurSftpServeur, ListedNamesLeavingTheLocalFolderArePassedOver)
{
    const fs::path dump = distant_ / "dump";
    fs::create_directories(dump);
    for (const char* nom : {"..\\..\\..\\pwned.zip", "c:pwned.zip", "a\rb.zip"})
        vttest::WriteBytes(dump / nom, "hostile");
    vttest::WriteBytes(dump / "fichiers_sql.zip", "PK sql");
    const fs::path local = dir_ / "a" / "b" / "c" / "recu";
    EXPECT_TRUE(RecoitDump(local)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(vttest::ReadBytes(local / "fichiers_sql.zip"), "PK sql");
    const std::string prefixe = "Nom de fichier distant refus\xE9, fichier non copi\xE9 : <";
    for (const std::string nom : {"..\\..\\..\\pwned.zip", "c:pwned.zip", "a?b.zip"})
        EXPECT_NE(std::find(journal_.begin(), journal_.end(), prefixe + nom + ">"), journal_.end())
            << nom << "\n" << ::testing::PrintToString(journal_);
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "a"))
        EXPECT_EQ(e.path().filename().string().find("pwned"), std::string::npos) << e.path();
    std::vector<std::string> recus;
    for (const auto& e : fs::directory_iterator(local))
        recus.push_back(e.path().filename().string());
    EXPECT_EQ(recus, std::vector<std::string>{"fichiers_sql.zip"});
}

namespace {

// A download of a large archive through a relay that stops passing the server's bytes once
// the transfer is under way.
struct TelechargementCale {
    explicit TelechargementCale(const fs::path& dir, int portServeur)
        : relais(vttest::RelaisQuiCale(portServeur, 256 * 1024, cale))
    {
        fs::create_directories(dir / "distant" / "dump");
        vttest::WriteBytes(dir / "distant" / "dump" / "gros.zip", Binaire(4 * 1024 * 1024, 1));
        fs::create_directories(local);
    }
    // The download order of the dump folder through the relay; a read delay when given.
    void Ordre(TMessageSftp& message, TParamSiteWeb site, const char* delaiLecture = nullptr) const
    {
        site.PortFTP = std::to_string(relais.Port());
        message.EcritConnexion(site);
        if (delaiLecture)
            message.Ecrit(SectionGeneralSftp, "DelaiLecture", delaiLecture);
        message.EcritReception("dump", local.string());
    }
    // The local folder holds nothing, not even a temporary file.
    void AttendVide() const
    {
        std::vector<std::string> restes;
        for (const auto& e : fs::directory_iterator(local))
            restes.push_back(e.path().filename().string());
        EXPECT_TRUE(restes.empty()) << ::testing::PrintToString(restes);
    }
    // The connector left the relay (its connection closed).
    void AttendFermee() const
    {
        for (int i = 0; i < 6000 && relais.Finies() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(relais.Finies(), 1) << "the connector's connection to the stalled server stayed open";
    }
    std::shared_ptr<std::atomic<bool>> cale = std::make_shared<std::atomic<bool>>(false);
    vttest::TempDir localDir;
    fs::path local = localDir / "recu";
    vttest::ServeurTcpTest relais;
};

} // namespace

// A server that stops answering in the middle of a download: the connector gives up once
// nothing came for its read delay, and the file being received is removed.
TEST_F(ConnecteurSftpServeur, StalledDownloadGivesUpAfterTheReadDelay)
{
    TelechargementCale t(dir_.path(), serveur_.Port());
    TMessageSftp reception(dir_.str());
    t.Ordre(reception, Site(), "10");
    EXPECT_FALSE(Execute(reception));
    EXPECT_TRUE(t.cale->load()) << "the download never reached the stall";
    ASSERT_GE(journal_.size(), 2u) << ::testing::PrintToString(journal_);
    EXPECT_EQ(journal_[1].rfind("*** ERREUR *** - R\xE9" "ception de gros.zip : ", 0), 0u) << journal_[1];
    t.AttendVide();
    t.AttendFermee();
}

// The owner's stop during a stalled download ends the connector at once (its read delay would
// outlast the test): the run fails, saying so, and the file being received is removed.
TEST_F(ConnecteurSftpServeur, StopEndsTheConnectorDuringAStalledDownload)
{
    TelechargementCale t(dir_.path(), serveur_.Port());
    TMessageSftp reception(dir_.str());
    t.Ordre(reception, Site());
    plat::Arret arret;
    std::thread annule = ArreteAuCalage(t.cale, arret);
    const bool reussi = Execute(reception, arret);
    annule.join();
    EXPECT_FALSE(reussi);
    ASSERT_TRUE(t.cale->load()) << "the download never reached the stall";
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), std::string(textes::publish::ConnecteurSftpInterrompu)),
              journal_.end())
        << ::testing::PrintToString(journal_);
    VerifieArretSansKill();
    t.AttendVide();
    t.AttendFermee();
    EXPECT_FALSE(fs::exists(reception.Chemin()));
}

namespace {

std::vector<std::string> Noms(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

// An upload replaces the file of that name whole, through a temporary name that does not stay.
TEST_F(ConnecteurSftpServeur, UploadReplacesTheOldFileAndLeavesNoTemporary)
{
    const fs::path www = distant_ / "www";
    fs::create_directories(www);
    vttest::WriteBytes(www / "fichiers_sources.zip", Binaire(5000, 1));
    const std::string nouveau = Binaire(70000, 2);
    vttest::WriteBytes(dir_ / "fichiers_sources.zip", nouveau);
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.EcritEnvoi("www", false, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == nouveau);
    EXPECT_EQ(Noms(www), std::vector<std::string>{"fichiers_sources.zip"});
}

// A file of several read-ahead buffers goes up whole and comes back whole, its data written and
// read in many requests at once.
TEST_F(ConnecteurSftpServeur, LargeFileGoesUpAndComesBackWhole)
{
    const std::string archive = Binaire(2 * 1024 * 1024 + 300 * 1024 + 3, 4);
    vttest::WriteBytes(dir_ / "gros.zip", archive);
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.EcritEnvoi("dump", false, {{(dir_ / "gros.zip").string(), "gros.zip"}});
    EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(distant_ / "dump" / "gros.zip") == archive);
    const fs::path local = dir_ / "recu";
    EXPECT_TRUE(RecoitDump(local)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(local / "gros.zip") == archive);
}

// The owner's stop in the middle of an upload (the server no longer hears the connector): the
// file it would have replaced stays whole and the temporary file goes. Meanwhile the message
// file no longer holds the password.
TEST_F(ConnecteurSftpServeur, StoppedUploadLeavesTheOldFileWholeAndNoPasswordOnDisk)
{
    const fs::path www = distant_ / "www";
    fs::create_directories(www);
    const std::string ancien = Binaire(5 * 1024 * 1024, 7);
    vttest::WriteBytes(www / "fichiers_sources.zip", ancien);
    vttest::WriteBytes(dir_ / "fichiers_sources.zip", Binaire(32 * 1024 * 1024, 8));
    auto cale = std::make_shared<std::atomic<bool>>(false);
    vttest::ServeurTcpTest relais(vttest::RelaisQuiCaleEnvoi(serveur_.Port(), 2 * 1024 * 1024, cale));
    TParamSiteWeb site = Site();
    site.PortFTP = std::to_string(relais.Port());
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(site);
    envoi.EcritEnvoi("www", false, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    plat::Arret arret;
    std::string ordreEnCours;
    std::thread annule =
        ArreteAuCalage(cale, arret, [&ordreEnCours, &envoi] { ordreEnCours = vttest::ReadBytes(envoi.Chemin()); });
    const bool reussi = Execute(envoi, arret);
    annule.join();
    EXPECT_FALSE(reussi);
    ASSERT_TRUE(cale->load()) << "the upload never reached the stall";
    EXPECT_NE(ordreEnCours.find("[ExecuteTransfertDepuisPC]"), std::string::npos) << ordreEnCours;
    EXPECT_EQ(ordreEnCours.find("Password"), std::string::npos) << ordreEnCours;
    EXPECT_EQ(ordreEnCours.find(serveur_.MotDePasse()), std::string::npos) << ordreEnCours;
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), std::string(textes::publish::ConnecteurSftpInterrompu)),
              journal_.end())
        << ::testing::PrintToString(journal_);
    VerifieArretSansKill();
    EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == ancien);
    EXPECT_EQ(Noms(www), std::vector<std::string>{"fichiers_sources.zip"}) << ::testing::PrintToString(journal_);
}

// A server whose writes stop short (its file size limit, as a full disk or a quota): the upload
// fails, the old file stays whole and untouched, which the report says; no copy stays. OpenSSH's
// server reports such a failure as a plain "Failure", which does not tell a full disk from
// another cause. On an account that may not delete, the copy is emptied and set aside under the
// file's set-aside name, the trial's second file stays, and the report names what stays.
TEST(ConnecteurSftpServeurPlein, FailedUploadLeavesTheOldFileWhole)
{
    for (const bool suppression : {true, false}) {
        SCOPED_TRACE(suppression ? "may delete" : "may not delete");
        vttest::TempDir dir;
        const fs::path www = dir / "distant" / "www";
        vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", 256 * 1024, false,
                                        suppression ? "" : "remove");
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        fs::create_directories(www);
        const std::string ancien = Binaire(100 * 1024, 3);
        vttest::WriteBytes(www / "fichiers_sources.zip", ancien);
        vttest::WriteBytes(dir / "fichiers_sources.zip", Binaire(1024 * 1024, 4));
        TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(SiteDe(serveur));
        envoi.EcritEnvoi("www", false, {{(dir / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
        std::vector<std::string> journal;
        EXPECT_FALSE(
            ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [&](std::string_view l) { journal.emplace_back(l); }));
        ASSERT_GE(journal.size(), 2u);
        EXPECT_EQ(journal[1].rfind("*** ERREUR *** - Envoi de ", 0), 0u) << ::testing::PrintToString(journal);
        EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == ancien);
        const std::vector<std::string> noms = Noms(www);
        if (suppression) {
            EXPECT_EQ(noms, std::vector<std::string>{"fichiers_sources.zip"});
            continue;
        }
        // The copy, emptied, set aside under the file's one set-aside name; the trial's second file.
        const std::optional<std::string> cle = plat::CleDuDossier(plat::RepertoireProgramme());
        const std::string reste = plat::NomReste("fichiers_sources.zip", cle);
        std::vector<std::string> attendus = {plat::NomEssai(2, cle), reste, "fichiers_sources.zip"};
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(noms, attendus);
        EXPECT_EQ(vttest::ReadBytes(www / reste), "");
        EXPECT_EQ(vttest::ReadBytes(www / plat::NomEssai(2, cle)), "");
        const std::string dit = plat::Complete(plat::textes::NomLaisseCertain, {plat::textes::LaisseVide, reste});
        EXPECT_NE(std::find_if(journal.begin(), journal.end(),
                               [&](const std::string& l) {
                                   return l.find(dit) != std::string::npos &&
                                          l.find(plat::Complete(plat::textes::FichierNonTouche, {"fichiers_sources.zip"})) !=
                                              std::string::npos;
                               }),
                  journal.end())
            << ::testing::PrintToString(journal);
    }
}

// Names of the remote dump folder are read byte for byte: a trailing space stays (another name
// than the archive's), a line break inside a name makes no entry of its tail, and a refused name
// that the order does not ask for (no match of the mask) is passed over without failing the copy.
TEST_F(ConnecteurSftpServeur, ListedNamesAreReadWhole)
{
    const fs::path dump = distant_ / "dump";
    fs::create_directories(dump);
    vttest::WriteBytes(dump / "fichiers_sql.zip", "PK sql");
    vttest::WriteBytes(dump / "fin.zip ", "espace");
    vttest::WriteBytes(dump / "notes\n-rw-r--r--    1 u g 6 Jan  1 00:00 faux.zip\nfin", "hostile");
    vttest::WriteBytes(dump / "a.zip\nsuite", "hostile");
    vttest::WriteBytes(dump / "c:pas-un-zip", "hostile");
    fs::create_directories(dump / "dossier\nb.zip");
    const fs::path local = dir_ / "recu";
    EXPECT_TRUE(RecoitDump(local)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(local), std::vector<std::string>{"fichiers_sql.zip"});
    EXPECT_EQ(vttest::ReadBytes(local / "fichiers_sql.zip"), "PK sql");
    const std::string prefixe = "Nom de fichier distant refus\xE9, fichier non copi\xE9 : <";
    for (const std::string nom : {"notes?-rw-r--r--    1 u g 6 Jan  1 00:00 faux.zip?fin", "a.zip?suite", "c:pas-un-zip"})
        EXPECT_NE(std::find(journal_.begin(), journal_.end(), prefixe + nom + ">"), journal_.end())
            << nom << "\n" << ::testing::PrintToString(journal_);
}

namespace {

// An upload that replaces the site's archive on OpenSSH's server (which renames over an existing
// file in one step, posix-rename), whose renames onto a final name are refused or held as the
// test says.
class ConnecteurSftpRenommage : public ConnecteurSftpServeur {
protected:
    ConnecteurSftpRenommage() : ConnecteurSftpServeur(true) {}
    void SetUp() override
    {
        ConnecteurSftpServeur::SetUp();
        fs::create_directories(www_);
        vttest::WriteBytes(www_ / "fichiers_sources.zip", ancien_);
        vttest::WriteBytes(dir_ / "fichiers_sources.zip", nouveau_);
        envoi_.EcritConnexion(Site());
        envoi_.EcritEnvoi("www", false, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    }
    // Two runs at once: `premier` in a thread until the server holds its request `tenue` (its
    // type and rank), then `autre` whole, then the first one let go on.
    struct DeuxExecutions {
        bool tenu = false;   // the first run was held
        bool reussis[2] = {false, false};
        std::vector<std::string> journaux[2];
    };
    DeuxExecutions ExecuteLeSecondPendantLePremier(TMessageSftp& premier, TMessageSftp& autre,
                                                   const std::string& tenue)
    {
        DeuxExecutions r;
        serveur_.Arme(vttest::ServeurSftpTest::RetientJusquAuSignal, tenue);
        std::thread fil([&] {
            r.reussis[0] = ExecuteConnecteurSftp(premier, VT_CONNECTEUR_SFTP,
                                                 [&](std::string_view l) { r.journaux[0].emplace_back(l); });
        });
        for (int i = 0; i < 6000 && !serveur_.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        r.tenu = serveur_.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal);
        if (r.tenu)
            r.reussis[1] = ExecuteConnecteurSftp(autre, VT_CONNECTEUR_SFTP,
                                                 [&](std::string_view l) { r.journaux[1].emplace_back(l); });
        serveur_.Arme(vttest::ServeurSftpTest::SignalDonne);
        fil.join();
        return r;
    }
    // The journal line of the upload of the archive (error or warning), empty when there is none.
    std::string LigneEnvoi() const
    {
        const std::string debut = "Envoi de " + (dir_ / "fichiers_sources.zip").string() + " vers fichiers_sources.zip : ";
        for (const std::string& l : journal_)
            if (l.find(debut) != std::string::npos)
                return l;
        return {};
    }
    // The folder holds the old file alone, whole, and the upload's error line says it was not touched.
    void VerifieAncienIntact()
    {
        EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"}) << ::testing::PrintToString(journal_);
        EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == ancien_);
        const std::string ligne = LigneEnvoi();
        EXPECT_TRUE(ligne.starts_with("*** ERREUR") &&
                    ligne.find(plat::Complete(plat::textes::FichierNonTouche, {"fichiers_sources.zip"})) != std::string::npos)
            << ::testing::PrintToString(journal_);
    }

    // Runs the upload, the owner's stop sent once the held rename was reached: the run fails,
    // says it was stopped, ends within the owner's patience, and sent three renames: the trial's,
    // the one over the file that is held, and, after the stop, the copy's onto a fresh hidden
    // name, so that the held one, if the server still carries it out, finds no source.
    void ArreteAuRenommageBloque()
    {
        plat::Arret arret;
        std::atomic<bool> fini = false;
        std::thread annule([&] {
            for (int i = 0; i < 6000 && !fini && !serveur_.RenommageBloque(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            arret.Demande();
        });
        const bool reussi = Execute(envoi_, arret);
        fini = true;
        annule.join();
        EXPECT_FALSE(reussi);
        ASSERT_TRUE(serveur_.RenommageBloque()) << "the rename over the file was never reached";
        EXPECT_NE(std::find(journal_.begin(), journal_.end(), std::string(textes::publish::ConnecteurSftpInterrompu)),
                  journal_.end())
            << ::testing::PrintToString(journal_);
        VerifieArretSansKill();
        const std::vector<std::string> requetes = serveur_.Requetes();
        EXPECT_EQ(std::count_if(requetes.begin(), requetes.end(), [](const std::string& r) { return r.starts_with("18 "); }),
                  3)
            << ::testing::PrintToString(requetes);
    }

    const fs::path www_ = distant_ / "www";
    const std::string ancien_ = Binaire(5000, 1), nouveau_ = Binaire(70000, 2);
    TMessageSftp envoi_{dir_.str()};
};

} // namespace

// The rename of the copy over the file refused: the data goes straight under the file's name, and
// the journal warns that it was not put in place in one step, and why; no copy stays.
TEST_F(ConnecteurSftpRenommage, RefusedRenameSendsTheFileStraightUnderItsName)
{
    serveur_.RefuseRenommages(-1);
    EXPECT_TRUE(Execute(envoi_)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(LigneEnvoi(),
              "*** AVERTISSEMENT *** - " + ("Envoi de " + (dir_ / "fichiers_sources.zip").string() +
                                            " vers fichiers_sources.zip : ok ; ") +
                  plat::Complete(plat::textes::EnvoiDirect,
                                 {plat::Complete(plat::textes::RenommageRefuse, {"\xE9" "chec (statut SFTP 4)"}),
                                  "fichiers_sources.zip"}));
}

// A rename refused once is not tried again: the file goes straight under its name all the same.
TEST_F(ConnecteurSftpRenommage, ARenameRefusedOnceSendsTheFileStraightAllTheSame)
{
    serveur_.RefuseRenommages(1);
    EXPECT_TRUE(Execute(envoi_)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
}

// The owner's stop while the server holds the rename over the file (and would hold the next one
// too): the copy is renamed away to a fresh name over a new connection within the connector's
// clean-up, then removed, so that the held rename can never land, and no rename over the file is
// sent again; the old file stays whole, as the journal says, and no copy stays. The connector
// ends within the owner's patience (no kill).
TEST_F(ConnecteurSftpRenommage, StopWhileTheRenameIsHeldKeepsTheOldFile)
{
    serveur_.BloqueRenommage(2);
    ArreteAuRenommageBloque();
    VerifieAncienIntact();
}

// An empty upload replaces a file; a folder under the final name, over which OpenSSH refuses the
// rename, is left as it is, the copy goes, and the journal says the name is no file and was not
// touched.
TEST_F(ConnecteurSftpServeur, RefusedRenameLooksAtTheTwoNames)
{
    const fs::path www = distant_ / "www";
    vttest::WriteBytes(dir_ / "vide.zip", "");
    vttest::WriteBytes(dir_ / "plein.zip", "PK plein");
    struct Cas {
        const char* nom;
        bool dossier;
        const char* local;
    };
    for (const Cas& c :
         {Cas{"empty upload over a file", false, "vide.zip"}, Cas{"folder under the name", true, "plein.zip"}}) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(www);
        fs::create_directories(www);
        if (c.dossier)
            fs::create_directories(www / "cible.zip" / "dedans");
        else
            vttest::WriteBytes(www / "cible.zip", "ancien");
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.EcritEnvoi("www", false, {{(dir_ / c.local).string(), "cible.zip"}});
        EXPECT_EQ(Execute(envoi), !c.dossier) << ::testing::PrintToString(journal_);
        EXPECT_EQ(Noms(www), std::vector<std::string>{"cible.zip"}) << ::testing::PrintToString(journal_);
        if (c.dossier) {
            EXPECT_TRUE(fs::is_directory(www / "cible.zip" / "dedans"));
            EXPECT_TRUE(std::any_of(journal_.begin(), journal_.end(), [](const std::string& l) {
                return l.starts_with("*** ERREUR") &&
                       l.find("<cible.zip> n'est pas un fichier sur le serveur") != std::string::npos &&
                       l.find(plat::Complete(plat::textes::FichierNonTouche, {"cible.zip"})) != std::string::npos;
            })) << ::testing::PrintToString(journal_);
        } else {
            EXPECT_EQ(vttest::ReadBytes(www / "cible.zip"), "");
        }
    }
}

// A remote name to write or delete that would leave the remote folder (or name none) is refused
// with an error naming it, and nothing is written or deleted for it; the other files go on.
TEST_F(ConnecteurSftpServeur, UnsafeRemoteNamesAreNeitherWrittenNorDeleted)
{
    const fs::path www = distant_ / "www" / "appli";
    fs::create_directories(www);
    vttest::WriteBytes(www / "..\\hors.zip", "garde");
    vttest::WriteBytes(www / "ancien.zip", "vieux");
    vttest::WriteBytes(dir_ / "evil.zip", "PK evil");
    // An empty name is no name at all for the order.
    const std::vector<std::string> refuses = {"../evil.zip", "..", "a/b", ""};
    std::vector<TCopieSftp> copies;
    for (const std::string& nom : refuses)
        copies.push_back({(dir_ / "evil.zip").string(), nom});
    copies.push_back({(dir_ / "evil.zip").string(), "bon.zip"});
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.EcritEnvoi("www/appli", true, copies);
    EXPECT_FALSE(Execute(envoi));
    for (const std::string nom : {"../evil.zip", "..", "a/b", "..\\hors.zip"}) {
        const std::string attendu = "Nom de fichier distant refus\xE9 : <" + nom + ">";
        EXPECT_TRUE(std::any_of(journal_.begin(), journal_.end(), [&](const std::string& l) {
            return l.starts_with("*** ERREUR") && l.ends_with(attendu);
        })) << attendu << "\n" << ::testing::PrintToString(journal_);
    }
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), "*** ERREUR *** - Copie4 sans nom distant"), journal_.end())
        << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(www), (std::vector<std::string>{"..\\hors.zip", "bon.zip"}));
    EXPECT_EQ(vttest::ReadBytes(www / "bon.zip"), "PK evil");
    EXPECT_EQ(Noms(distant_ / "www"), std::vector<std::string>{"appli"});
    EXPECT_FALSE(fs::exists(distant_ / "evil.zip"));
}

// A remote name of 250 characters (254 bytes in the server's UTF-8) is uploaded, also over an
// existing file: its temporary name is cut to stay within 255 bytes.
TEST_F(ConnecteurSftpServeur, LongRemoteNameUploads)
{
    const std::string nom = "\xE9t\xE9\xE0\xE7" + std::string(241, 'n') + ".zip";
    const std::string nomServeur = plat::AnsiVersUtf8(nom);
    ASSERT_EQ(nom.size(), 250u);
    ASSERT_EQ(nomServeur.size(), 254u);
    const fs::path www = distant_ / "www";
    fs::create_directories(www);
    vttest::WriteBytes(dir_ / "a.zip", "PK nouveau");
    for (const bool existe : {false, true}) {
        SCOPED_TRACE(existe ? "replacing" : "new");
        if (existe)
            vttest::WriteBytes(www / nomServeur, "ancien");
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.EcritEnvoi("www", false, {{(dir_ / "a.zip").string(), nom}});
        EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
        EXPECT_EQ(vttest::ReadBytes(www / nomServeur), "PK nouveau");
        EXPECT_EQ(Noms(www), std::vector<std::string>{nomServeur});
    }
}

// A deletion of the emptying whose reply was lost (the session ended: an error of the run): the
// file gets its new content all the same (renamed over, or sent straight under its name where the
// rename is refused), no copy stays, and the journal's warning says what the server may still do.
// A copy gone before its rename over the file proves nothing of the server: a new copy is sent and
// renamed over the file, with nothing to say.
TEST_F(ConnecteurSftpRenommage, WhatTheServerHoldsDecidesAfterALostReply)
{
    const std::string f = "fichiers_sources.zip";
    const std::string suspens = plat::Complete(plat::textes::EffacementEnSuspens, {f});
    const std::string direct = plat::Complete(plat::textes::EnvoiDirect, {"", f});
    struct Cas {
        const char* nom;
        std::string_view controle;
        int refus;
        bool vider;
        std::vector<std::string> dans;
    };
    const Cas cas[] = {
        {"emptying's deletion reply lost, renames refused", vttest::ServeurSftpTest::PerdReponseSuppression, -1, true,
         {suspens, direct}},
        {"emptying's deletion reply lost, then renamed", vttest::ServeurSftpTest::PerdReponseSuppression, 0, true,
         {suspens}},
        {"copy removed before the rename", vttest::ServeurSftpTest::RetireTemporaireAvantRenommage, 0, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(www_);
        fs::create_directories(www_);
        vttest::WriteBytes(www_ / f, ancien_);
        serveur_.RefuseRenommages(c.refus);
        serveur_.Arme(c.controle);
        journal_.clear();
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        // A command of the session gone waits for this delay.
        envoi.Ecrit(SectionGeneralSftp, "DelaiCommande", "3");
        envoi.EcritEnvoi("www", c.vider, {{(dir_ / f).string(), f}});
        EXPECT_EQ(Execute(envoi), !c.vider) << ::testing::PrintToString(journal_);
        EXPECT_TRUE(serveur_.Atteint(c.controle)) << "the server never met the control";
        ASSERT_EQ(Noms(www_), std::vector<std::string>{f}) << ::testing::PrintToString(journal_);
        EXPECT_TRUE(vttest::ReadBytes(www_ / f) == nouveau_);
        const std::string ligne = LigneEnvoi();
        if (c.dans.empty())
            EXPECT_EQ(journal_, std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp)});
        else
            EXPECT_TRUE(ligne.starts_with("*** AVERTISSEMENT")) << ligne;
        for (const std::string& texte : c.dans)
            EXPECT_NE(ligne.find(texte), std::string::npos) << texte << "\n" << ligne;
    }
}

// Another client deletes a listed file just before the emptying's deletion of it: the server
// answers that there is no such file. That deletion has done its work: no error, the file is put
// in place, and the run succeeds.
TEST_F(ConnecteurSftpRenommage, FileGoneBeforeTheEmptyingsDeletionIsNoError)
{
    vttest::WriteBytes(www_ / "index.php", "ancien");
    vttest::WriteBytes(dir_ / "index.php", "nouveau");
    serveur_.Arme(vttest::ServeurSftpTest::RetireAvantSuppression);
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.EcritEnvoi("www", true,
                     {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"},
                      {(dir_ / "index.php").string(), "index.php"}});
    EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
    ASSERT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::RetireAvantSuppression));
    EXPECT_EQ(journal_, std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp)});
    EXPECT_EQ(Noms(www_), (std::vector<std::string>{"fichiers_sources.zip", "index.php"}));
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(vttest::ReadBytes(www_ / "index.php"), "nouveau");
}

// Two program folders publish the same files to one folder at once, each emptying it first, the
// first deletion to come held two seconds with the rest of its session (a slow server), so that
// the other one deletes the files first: each file ends whole from one of them, and neither side
// reports a failure (a deletion that finds the file the other one deleted has done its work).
TEST_F(ConnecteurSftpRenommage, TwoPublicationsAtOnceEachEmptyingTheFolder)
{
    const std::vector<std::string> noms = {"fichiers_sources.zip", "index.php", "page.html"};
    const std::string cotes[] = {"A", "B"};
    std::vector<TCopieSftp> copies[2];
    for (int c = 0; c < 2; ++c) {
        fs::create_directories(dir_ / cotes[c] / "programme");
        for (const std::string& nom : noms) {
            vttest::WriteBytes(dir_ / cotes[c] / nom, cotes[c] + " " + nom);
            copies[c].push_back({(dir_ / cotes[c] / nom).string(), nom});
        }
    }
    for (const std::string& nom : noms)
        vttest::WriteBytes(www_ / nom, "ancien " + nom);
    vttest::WriteBytes(www_ / "vieux.php", "ancien");
    serveur_.Arme(vttest::ServeurSftpTest::RetientSessionSuppression, "2");
    bool reussi[2] = {false, false};
    std::vector<std::string> journaux[2];
    std::vector<std::thread> fils;
    for (int c = 0; c < 2; ++c)
        fils.emplace_back([&, c] {
            TMessageSftp envoi((dir_ / cotes[c]).string());
            envoi.EcritConnexion(Site());
            envoi.Ecrit(SectionGeneralSftp, "DossierProgramme", (dir_ / cotes[c] / "programme").string());
            envoi.EcritEnvoi("www", true, copies[c]);
            reussi[c] = ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP,
                                              [&](std::string_view l) { journaux[c].emplace_back(l); });
        });
    for (std::thread& f : fils)
        f.join();
    EXPECT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::RetientSessionSuppression));
    EXPECT_FALSE(fs::exists(www_ / "vieux.php"));
    for (const std::string& nom : noms) {
        const std::string contenu = vttest::ReadBytes(www_ / nom);
        EXPECT_TRUE(contenu == "A " + nom || contenu == "B " + nom) << nom << ": " << contenu;
    }
    const int vivant = vttest::ReadBytes(www_ / "fichiers_sources.zip").starts_with("A ") ? 0 : 1;
    EXPECT_TRUE(reussi[vivant]) << cotes[vivant] << ": " << ::testing::PrintToString(journaux[vivant]);
    for (int c = 0; c < 2; ++c)
        for (const std::string& l : journaux[c])
            EXPECT_EQ(l.find("ERREUR"), std::string::npos) << cotes[c] << ": " << l;
}

// The server stops listening just after the emptying deleted the file, and its session ends once
// the deletion's reply is sent: nothing more can be sent, and the journal says that the file is
// missing on the server.
TEST_F(ConnecteurSftpRenommage, ServerGoneAfterTheEmptyingsDeletionSaysTheFileIsMissing)
{
    serveur_.Arme(vttest::ServeurSftpTest::MeurtApresSuppression);
    TMessageSftp envoi(dir_.str());
    envoi.EcritConnexion(Site());
    envoi.Ecrit(SectionGeneralSftp, "DelaiCommande", "3");
    envoi.EcritEnvoi("www", true, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    EXPECT_FALSE(Execute(envoi));
    ASSERT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::MeurtApresSuppression)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{}) << ::testing::PrintToString(journal_);
    const std::string ligne = LigneEnvoi();
    EXPECT_TRUE(ligne.starts_with("*** ERREUR")) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(ligne.ends_with(" ; " + plat::Complete(plat::textes::FichierManquant, {"fichiers_sources.zip"})))
        << ligne;
}

// The rename over the file carried out by the server, its reply lost with its session: the copy,
// looked for over a new connection, is gone, so the file holds the new content (or kept the old),
// whole, as the journal says; nothing can change it any more, and no copy stays.
TEST_F(ConnecteurSftpRenommage, RenameDoneWithoutReplySaysOldOrNew)
{
    serveur_.Arme(vttest::ServeurSftpTest::PerdReponseRenommage);
    envoi_.Ecrit(SectionGeneralSftp, "DelaiCommande", "3");
    EXPECT_FALSE(Execute(envoi_));
    ASSERT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::PerdReponseRenommage)) << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"}) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    const std::string ligne = LigneEnvoi();
    EXPECT_TRUE(ligne.starts_with("*** ERREUR") &&
                ligne.ends_with(" ; " + plat::Complete(plat::textes::FichierAncienOuNouveau, {"fichiers_sources.zip"})))
        << ::testing::PrintToString(journal_);
}

// A session that stops answering with its connection kept open (the rename over the file held):
// the command gives up after the order's command delay, not the read delay, and the copy, renamed
// away to a fresh name over a new connection, is renamed over the file from there.
TEST_F(ConnecteurSftpRenommage, CommandWithoutReplyGivesUpAfterTheCommandDelay)
{
    serveur_.BloqueRenommage();
    envoi_.Ecrit(SectionGeneralSftp, "DelaiCommande", "2");
    // Hang guard only: stops the connector when it waits for the read delay.
    plat::Arret garde;
    std::atomic<bool> fini = false, arrete = false;
    std::thread veille([&] {
        for (int i = 0; i < 9000 && !fini; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!fini) {
            arrete = true;
            garde.Demande();
        }
    });
    const bool reussi = Execute(envoi_, garde);
    fini = true;
    veille.join();
    ASSERT_TRUE(serveur_.RenommageBloque()) << "the rename over the file was never reached";
    EXPECT_FALSE(arrete) << "the connector still waited for the held rename after 90 s";
    EXPECT_TRUE(reussi) << ::testing::PrintToString(journal_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
}

// A stop during an upload to a server far away (every round trip 150 or 200 ms, longer than a new
// connection's login leaves): the temporary file is deleted over the connection in use, the old
// file stays whole, and the connector ends before its owner kills it.
TEST(ConnecteurSftpServeurLointain, StoppedUploadDeletesItsTemporaryOverTheLiveConnection)
{
    for (const int retardMs : {150, 200}) {
        SCOPED_TRACE(retardMs);
        vttest::TempDir dir;
        const fs::path www = dir / "distant" / "www";
        vttest::ServeurSftpTest serveur((dir / "distant").string());
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        vttest::RelaisRetarde relais(serveur.Port(), retardMs);
        ASSERT_GT(relais.Port(), 0);
        fs::create_directories(www);
        const std::string ancien = Binaire(100 * 1024, 5);
        vttest::WriteBytes(www / "fichiers_sources.zip", ancien);
        vttest::WriteBytes(dir / "fichiers_sources.zip", Binaire(4 * 1024 * 1024, 6));
        TParamSiteWeb site = SiteDe(serveur);
        site.PortFTP = std::to_string(relais.Port());
        TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false, {{(dir / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
        // Stopped once the upload has reached the server.
        plat::Arret arret;
        std::atomic<bool> fini = false, arrive = false;
        std::thread annule([&] {
            for (int i = 0; i < 6000 && !fini && !arrive; ++i) {
                std::error_code ec;
                for (const auto& e : fs::directory_iterator(www, ec))
                    if (e.path().filename().string().ends_with(".part") && fs::file_size(e.path(), ec) >= 64 * 1024)
                        arrive = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            arret.Demande();
        });
        std::vector<std::string> journal;
        const bool reussi = ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP,
                                                  [&](std::string_view l) { journal.emplace_back(l); }, arret);
        fini = true;
        annule.join();
        ASSERT_TRUE(arrive) << "the upload never reached the server: " << ::testing::PrintToString(journal);
        EXPECT_FALSE(reussi);
        const std::string_view tue = textes::publish::ConnecteurSftpTue;
        for (const std::string& ligne : journal)
            EXPECT_EQ(ligne.find(tue.substr(0, tue.find('%'))), std::string::npos) << ligne;
        EXPECT_EQ(Noms(www), std::vector<std::string>{"fichiers_sources.zip"}) << ::testing::PrintToString(journal);
        EXPECT_TRUE(vttest::ReadBytes(www / "fichiers_sources.zip") == ancien);
    }
}

namespace {

// Whether a request's path names the folder "www" of the login folder (as the connector writes
// it, or absolute).
bool EstDossierWww(const std::string& chemin)
{
    return chemin == "www" || chemin == "www/" || chemin.ends_with("/www") || chemin.ends_with("/www/");
}

// The relay's requests of one kind (13 deletion, 18 rename, 11 folder opening).
std::vector<std::string> RequetesDe(const vttest::ServeurSftpTest& serveur, std::string_view genre)
{
    std::vector<std::string> chemins;
    for (const std::string& l : serveur.Requetes())
        if (l.starts_with(std::string(genre) + " "))
            chemins.push_back(l.substr(genre.size() + 1));
    return chemins;
}

} // namespace

// A deletion of the emptying that the server carries out after the connector stopped waiting (the
// relay holds it, alone or with the rest of its session as a slow unlink, past the command delay;
// or the connection ends as it comes: an error of the run): the file is put in place, and the
// journal warns that the deletion may still be carried out, even after the upload; it then is,
// and no copy stays.
TEST_F(ConnecteurSftpRenommage, LateDeletionOfTheEmptyingIsSaidPossible)
{
    for (const std::string_view controle :
         {vttest::ServeurSftpTest::RetientSuppression, vttest::ServeurSftpTest::RetientSessionSuppression,
          vttest::ServeurSftpTest::CoupeEtRetientSuppression}) {
        SCOPED_TRACE(controle);
        fs::remove_all(www_);
        fs::create_directories(www_);
        vttest::WriteBytes(www_ / "fichiers_sources.zip", ancien_);
        serveur_.Arme(controle, "5");
        journal_.clear();
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.Ecrit(SectionGeneralSftp, "DelaiCommande", "2");
        envoi.EcritEnvoi("www", true, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
        EXPECT_FALSE(Execute(envoi)) << ::testing::PrintToString(journal_);
        ASSERT_TRUE(serveur_.Atteint(controle)) << ::testing::PrintToString(journal_);
        const std::string ligne = LigneEnvoi();
        EXPECT_TRUE(ligne.starts_with("*** AVERTISSEMENT")) << ::testing::PrintToString(journal_);
        EXPECT_NE(ligne.find(plat::Complete(plat::textes::EffacementEnSuspens, {"fichiers_sources.zip"})),
                  std::string::npos)
            << ligne;
        // Hang guard only: the held deletion lands 5 s after it came.
        for (int i = 0; i < 6000 && fs::exists(www_ / "fichiers_sources.zip"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Noms(www_), std::vector<std::string>{}) << "the held deletion never landed";
    }
}

// One program folder publishing twice at once: the first run is held at its trial's rename while
// the second runs whole, and the trials share their names, so the first one's rename finds its
// source taken. That proves nothing of the server: both put the file in place in one step, and
// neither journal says otherwise.
TEST_F(ConnecteurSftpRenommage, OneProgramFolderPublishingTwiceAtOnceReadsNoTrialAmiss)
{
    TempDir programme;
    const std::string second = Binaire(60000, 3);
    vttest::WriteBytes(dir_ / "second.zip", second);
    TMessageSftp premier(dir_.str()), autre(dir_.str());
    for (TMessageSftp* m : {&premier, &autre})
        m->EcritConnexion(Site()), m->Ecrit(SectionGeneralSftp, "DossierProgramme", programme.str());
    premier.EcritEnvoi("www", false, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    autre.EcritEnvoi("www", false, {{(dir_ / "second.zip").string(), "fichiers_sources.zip"}});
    const auto [tenu, reussis, journaux] = ExecuteLeSecondPendantLePremier(premier, autre, "18 1");
    ASSERT_TRUE(tenu) << "the first run's trial rename was never held";
    // No warning: each file was put in place in one step, with nothing to add.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(reussis[i]) << i << ": " << ::testing::PrintToString(journaux[i]);
        EXPECT_EQ(journaux[i], std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp)}) << i;
    }
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
}

// Two copies of one program folder (one key, a lock each) publishing at once: the first run is
// held at its rename over the file while the second runs whole and, finding the first one's copy,
// takes it for one an earlier upload left and removes it. The first one's rename then finds no
// source, which proves nothing of the server: it sends a new copy and puts the file in place in
// one step, and neither journal says otherwise.
TEST_F(ConnecteurSftpRenommage, CopiesOfOneProgramFolderPublishingAtOnceReadNoRenameAmiss)
{
    TempDir programmes;
    const fs::path un = programmes.path() / "un", deux = programmes.path() / "deux";
    fs::create_directories(un);
    fs::create_directories(deux);
    ASSERT_TRUE(plat::CleDuDossier(un.string()));
    fs::copy_file(un / plat::NomFichierCle, deux / plat::NomFichierCle);
    ASSERT_EQ(plat::CleDuDossier(deux.string()), plat::CleDuDossier(un.string()));
    const std::string second = Binaire(60000, 3);
    vttest::WriteBytes(dir_ / "second.zip", second);
    TMessageSftp premier(dir_.str()), autre(dir_.str());
    premier.EcritConnexion(Site());
    premier.Ecrit(SectionGeneralSftp, "DossierProgramme", un.string());
    autre.EcritConnexion(Site());
    autre.Ecrit(SectionGeneralSftp, "DossierProgramme", deux.string());
    premier.EcritEnvoi("www", false, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
    autre.EcritEnvoi("www", false, {{(dir_ / "second.zip").string(), "fichiers_sources.zip"}});
    const auto [tenu, reussis, journaux] = ExecuteLeSecondPendantLePremier(
        premier, autre, std::to_string(vttest::ServeurSftpTest::RenommageFinal) + " 1");
    ASSERT_TRUE(tenu) << "the first run's rename over the file was never held";
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(reussis[i]) << i << ": " << ::testing::PrintToString(journaux[i]);
        EXPECT_EQ(journaux[i], std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp)}) << i;
    }
    // The first run's data, put in place last.
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
}

// Renames over the file that get no reply (the session held): each time the copy is renamed away
// to a fresh name over a new connection and the rename tried again from there, three times in
// all; then the copy is removed. The old file is never deleted and stays whole, as the journal
// says, and no copy stays: none of the held renames can find its source any more.
TEST_F(ConnecteurSftpRenommage, RenamesWithoutReplyLeaveTheOldFile)
{
    serveur_.Arme(vttest::ServeurSftpTest::SansReponseRenommages);
    envoi_.Ecrit(SectionGeneralSftp, "DelaiCommande", "2");
    EXPECT_FALSE(Execute(envoi_));
    // The trial's rename, then each rename over the file and the copy's onto a fresh name.
    EXPECT_EQ(RequetesDe(serveur_, "18").size(), 1u + 2 * plat::EssaisRenommageEnvoi)
        << ::testing::PrintToString(serveur_.Requetes());
    for (const std::string& chemin : RequetesDe(serveur_, "13"))
        EXPECT_TRUE(chemin.ends_with(".part")) << chemin;
    VerifieAncienIntact();
}

// 100 uploads that replace files of a folder (OpenSSH renames over an existing file in one step)
// send the same requests whether the folder holds 100 entries or 20,100, but for the reading of
// its one listing (for the copies earlier uploads left), which grows with the folder. Each file
// costs 4 requests: its opening, its data (one write) with its closing sent behind it, and the
// rename over the file. Once a connection, the folder is learnt: the trial's two empty files
// (opening, closing), one renamed onto the other and removed, and the listing; the connection
// adds its own start. The time of each run is recorded for the record, not checked.
TEST_F(ConnecteurSftpRenommage, ReplacingUploadsCostTheSameInAFolderOfAnySize)
{
    constexpr int Envois = 100;
    std::vector<TCopieSftp> copies;
    for (int i = 0; i < Envois; ++i) {
        const std::string nom = "archive" + std::to_string(i) + ".zip";
        vttest::WriteBytes(dir_ / nom, Binaire(1000 + i, i));
        copies.push_back({(dir_ / nom).string(), nom});
    }
    std::vector<size_t> requetes;
    for (const int autres : {0, 20000}) {
        SCOPED_TRACE(autres);
        fs::remove_all(www_);
        fs::create_directories(www_);
        for (int i = 0; i < Envois; ++i)
            vttest::WriteBytes(www_ / ("archive" + std::to_string(i) + ".zip"), "ancien");
        for (int i = 0; i < autres; ++i)
            vttest::WriteBytes(www_ / ("autre" + std::to_string(i) + ".dat"), "");
        // The openings of the folder itself (a look at a name opens that name as a folder).
        auto listes = [&] {
            const std::vector<std::string> ouvertures = RequetesDe(serveur_, "11");
            return std::count_if(ouvertures.begin(), ouvertures.end(),
                                 EstDossierWww);
        };
        const size_t avant = serveur_.Requetes().size();
        const auto listesAvant = listes();
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.EcritEnvoi("www", false, copies);
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
        RecordProperty("ms_" + std::to_string(Envois + autres),
                       std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - debut)
                                          .count()));
        for (int i = 0; i < Envois; ++i)
            ASSERT_EQ(vttest::ReadBytes(www_ / ("archive" + std::to_string(i) + ".zip")), Binaire(1000 + i, i)) << i;
        EXPECT_EQ(Noms(www_).size(), static_cast<size_t>(Envois + autres));
        EXPECT_EQ(listes(), listesAvant + 1) << "the folder was not listed once";
        // Every request but the reading of the listing (12).
        const std::vector<std::string> toutes = serveur_.Requetes();
        requetes.push_back(static_cast<size_t>(
            std::count_if(toutes.begin() + static_cast<long>(avant), toutes.end(), [](const std::string& r) { return r != "12"; })));
    }
    EXPECT_EQ(requetes[0], requetes[1]);
    EXPECT_GE(requetes[0], 4u * Envois);
    EXPECT_LE(requetes[0], 4u * Envois + 12) << "requests of the 100 uploads";
}

// A file that the user may delete but not read (another owner's file in the user's folder, as the
// site itself writes them, or the user's own in mode 0200) is replaced: a look at a name needs no
// more rights than the folder's listing.
TEST(ConnecteurSftpServeurCompte, FileTheUserMayDeleteButNotReadIsReplaced)
{
    // An account of its own, not root (which reads every file).
    constexpr int Utilisateur = 4242;
    vttest::TempDir dir;
    const fs::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, false, {}, Utilisateur);
    if (!serveur.Pret())
        GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
    fs::create_directories(www);
    ASSERT_EQ(::chown(www.c_str(), Utilisateur, Utilisateur), 0);
    const std::string nouveau = "<?php echo 'nouveau';";
    vttest::WriteBytes(dir / "index.php", nouveau);
    struct Cas {
        const char* nom;
        uid_t proprietaire;
        fs::perms droits;
    };
    const Cas cas[] = {
        {"another owner's file", 0, fs::perms::owner_read | fs::perms::owner_write},
        {"the user's own file in mode 0200", Utilisateur, fs::perms::owner_write},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        vttest::WriteBytes(www / "index.php", "<?php echo 'ancien';");
        ASSERT_EQ(::chown((www / "index.php").c_str(), c.proprietaire, c.proprietaire), 0);
        fs::permissions(www / "index.php", c.droits);
        TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(SiteDe(serveur));
        envoi.EcritEnvoi("www", false, {{(dir / "index.php").string(), "index.php"}});
        std::vector<std::string> journal;
        EXPECT_TRUE(ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [&](std::string_view l) { journal.emplace_back(l); }))
            << ::testing::PrintToString(journal);
        EXPECT_EQ(vttest::ReadBytes(www / "index.php"), nouveau);
        EXPECT_EQ(Noms(www), std::vector<std::string>{"index.php"});
    }
}

// A server that refuses to stat a name: its folder's listing tells what the name holds, and the
// file is replaced. The look at the file's name after the refused rename over it costs one stat
// (refused, which the session then knows) and one listing of the folder, beside the trial's.
TEST_F(ConnecteurSftpRenommage, RefusedStatLooksInTheListing)
{
    serveur_.Arme(vttest::ServeurSftpTest::RefuseEtats);
    serveur_.RefuseRenommages(1);
    EXPECT_TRUE(Execute(envoi_)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
    EXPECT_EQ(RequetesDe(serveur_, "17").size(), 1u) << ::testing::PrintToString(serveur_.Requetes());
    const std::vector<std::string> ouvertures = RequetesDe(serveur_, "11");
    EXPECT_EQ(std::count_if(ouvertures.begin(), ouvertures.end(), EstDossierWww), 2)
        << ::testing::PrintToString(serveur_.Requetes());
}

// A reply for an id that no request has breaks the protocol: the connection is dropped, and the
// command that awaited a reply (the rename over the file) got none. The copy is renamed away over
// a new connection and renamed over the file from there; the listing of a download reads as a
// reply the connector does not understand.
TEST_F(ConnecteurSftpRenommage, ReplyToNoRequestDropsTheConnection)
{
    serveur_.Arme(vttest::ServeurSftpTest::RepondAutreId, "18 2");
    EXPECT_TRUE(Execute(envoi_)) << ::testing::PrintToString(journal_);
    EXPECT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::RepondAutreId));
    EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == nouveau_);
    EXPECT_EQ(Noms(www_), std::vector<std::string>{"fichiers_sources.zip"});
    // The opening of each session (request 1): another one after the reply to no request.
    const std::vector<std::string> requetes = serveur_.Requetes();
    EXPECT_EQ(std::count(requetes.begin(), requetes.end(), "1"), 2) << ::testing::PrintToString(requetes);

    fs::create_directories(distant_ / "dump");
    vttest::WriteBytes(distant_ / "dump" / "a.zip", "PK");
    serveur_.Arme(vttest::ServeurSftpTest::RepondAutreId, "11 1");
    EXPECT_FALSE(RecoitDump(dir_ / "recu"));
    const std::string ligne = "*** ERREUR *** - Liste de dump : " +
                              plat::Utf8VersAnsi("Réponse incompréhensible du serveur 127.0.0.1 (port "_utf8 +
                                                 std::to_string(serveur_.Port()) +
                                                 ") : ce n'est peut-être pas un serveur SFTP"_utf8);
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), ligne), journal_.end()) << ::testing::PrintToString(journal_);
}

namespace {

// The connector that this process runs (its process id; 0 when none).
pid_t ConnecteurEnCours()
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string nom = e.path().filename().string();
        if (nom.empty() || nom.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream f(e.path() / "stat");
        std::ostringstream lu;
        lu << f.rdbuf();
        // "pid (name) state ppid …"
        const std::string stat = lu.str();
        const size_t debut = stat.find('('), fin = stat.rfind(')');
        if (debut == std::string::npos || fin == std::string::npos || fin < debut)
            continue;
        std::istringstream reste(stat.substr(fin + 1));
        char etat = 0;
        long parent = 0;
        reste >> etat >> parent;
        if (parent == ::getpid() && stat.substr(debut + 1, fin - debut - 1) == NomConnecteurSftp)
            return static_cast<pid_t>(std::stol(nom));
    }
    return 0;
}

} // namespace

// The owner's stop at several moments of a publication that replaces two files, over a connection
// that stays alive (every round trip 50 ms longer): the server holds one request of the first
// file's replacement until the stop was sent, then answers it. The connector finishes that
// command and removes its copy, or, its rename over the file answered, leaves the file in place,
// over the same connection before its owner's patience ends: no hidden file stays and no file is
// missing.
TEST_F(ConnecteurSftpRenommage, StopDuringAReplacementLeavesNoTemporary)
{
    vttest::RelaisRetarde relais(serveur_.Port(), 50);
    ASSERT_GT(relais.Port(), 0);
    TParamSiteWeb site = Site();
    site.PortFTP = std::to_string(relais.Port());
    const std::string autreAncien = Binaire(3000, 3);
    vttest::WriteBytes(dir_ / "b.zip", Binaire(40000, 4));
    enum Attendu { Ancien, Nouveau };
    struct Cas {
        const char* nom;
        const char* requete;  // its number and its rank among those of its number in the session
        Attendu attendu;
    };
    const Cas cas[] = {
        {"at the trial's rename of an empty file onto the other", "18 1", Ancien},
        {"at the listing of the folder", "11 1", Ancien},
        {"at the trial's removal of its file", "13 1", Ancien},
        {"during the upload", "6 1", Ancien},
        {"at the rename over the file", "18 2", Nouveau},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(www_);
        fs::create_directories(www_);
        vttest::WriteBytes(www_ / "fichiers_sources.zip", ancien_);
        vttest::WriteBytes(www_ / "b.zip", autreAncien);
        serveur_.Arme(vttest::ServeurSftpTest::RetientJusquAuSignal, c.requete);
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false,
                         {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"},
                          {(dir_ / "b.zip").string(), "b.zip"}});
        // The stop is sent while the server holds the request (the owner's stop sends the same
        // signal), and only then is the request answered.
        plat::Arret arret;
        std::atomic<bool> fini = false;
        std::thread annule([&] {
            for (int i = 0; i < 6000 && !fini && !serveur_.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const bool tenue = serveur_.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal);
            if (const pid_t connecteur = tenue ? ConnecteurEnCours() : 0)
                ::kill(connecteur, SIGTERM);
            arret.Demande();
            if (tenue)
                serveur_.Arme(vttest::ServeurSftpTest::SignalDonne);
        });
        const bool reussi = Execute(envoi, arret);
        fini = true;
        annule.join();
        ASSERT_TRUE(serveur_.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal))
            << "the server never met the request " << c.requete << ": " << ::testing::PrintToString(journal_);
        EXPECT_FALSE(reussi);
        EXPECT_NE(std::find(journal_.begin(), journal_.end(), std::string(textes::publish::ConnecteurSftpInterrompu)),
                  journal_.end())
            << ::testing::PrintToString(journal_);
        VerifieArretSansKill();
        EXPECT_TRUE(vttest::ReadBytes(www_ / "b.zip") == autreAncien);
        EXPECT_EQ(Noms(www_), (std::vector<std::string>{"b.zip", "fichiers_sources.zip"}))
            << ::testing::PrintToString(journal_);
        EXPECT_TRUE(vttest::ReadBytes(www_ / "fichiers_sources.zip") == (c.attendu == Nouveau ? nouveau_ : ancien_));
    }
}

// A remote folder written with a leading "/" is the login folder's, for the commands as for the
// transfers: its files are emptied there, and its file replaced there.
TEST_F(ConnecteurSftpServeur, RemoteFolderWithALeadingSlashIsTheLoginFolders)
{
    const fs::path www = distant_ / "www";
    vttest::WriteBytes(dir_ / "fichiers_sources.zip", "PK nouveau");
    for (const bool vider : {false, true}) {
        SCOPED_TRACE(vider ? "emptied first" : "replaced");
        fs::remove_all(www);
        fs::create_directories(www);
        vttest::WriteBytes(www / "fichiers_sources.zip", "ancien");
        vttest::WriteBytes(www / "page.html", "vieux");
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.EcritEnvoi("/www", vider, {{(dir_ / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
        EXPECT_TRUE(Execute(envoi)) << ::testing::PrintToString(journal_);
        EXPECT_EQ(Noms(www), vider ? std::vector<std::string>{"fichiers_sources.zip"}
                                   : (std::vector<std::string>{"fichiers_sources.zip", "page.html"}));
        EXPECT_EQ(vttest::ReadBytes(www / "fichiers_sources.zip"), "PK nouveau");
    }
}

namespace {

// Runs the order while the server holds the request `requete` ("number rank", as
// RetientJusquAuSignal takes it): once held, the connector gets SIGTERM (what its owner's stop
// sends), and the request is let go then, or with `apresLaFin` once the connector has ended.
// Whether the server met the request.
bool ExecuteArreteA(vttest::ServeurSftpTest& serveur, std::string_view requete, TMessageSftp& message,
                    std::vector<std::string>& journal, bool apresLaFin = false)
{
    serveur.Arme(vttest::ServeurSftpTest::RetientJusquAuSignal, requete);
    std::atomic<bool> fini = false;
    std::thread arrete([&] {
        for (int i = 0; i < 6000 && !fini && !serveur.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!serveur.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal))
            return;
        if (const pid_t connecteur = ConnecteurEnCours())
            ::kill(connecteur, SIGTERM);
        if (!apresLaFin)
            serveur.Arme(vttest::ServeurSftpTest::SignalDonne);
    });
    journal.clear();
    ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP, [&](std::string_view l) { journal.emplace_back(l); });
    fini = true;
    arrete.join();
    const bool tenue = serveur.Atteint(vttest::ServeurSftpTest::RetientJusquAuSignal);
    if (tenue && apresLaFin)
        serveur.Arme(vttest::ServeurSftpTest::SignalDonne);
    return tenue;
}

// Waits until no session of `serveur` runs any more (its relays, which name its control folder,
// have ended): whatever a held request did once let go is done. False after a minute.
bool AttendFinSessions(const vttest::ServeurSftpTest& serveur)
{
    const std::string controle = fs::path(serveur.ClePublique()).parent_path().string() + "/controle";
    for (int i = 0; i < 6000; ++i) {
        bool enCours = false;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator("/proc", ec)) {
            std::ifstream f(e.path() / "cmdline", std::ios::binary);
            std::ostringstream lu;
            lu << f.rdbuf();
            const std::string ligne = lu.str();
            if (ligne.find("serveur_sftp.py") != std::string::npos && ligne.find(controle) != std::string::npos)
                enCours = true;
        }
        if (!enCours)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The error line of the journal that starts with `debut`, empty when there is none.
std::string ErreurCommencant(const std::vector<std::string>& journal, const std::string& debut)
{
    for (const std::string& l : journal)
        if (l.starts_with(debut))
            return l;
    return {};
}

} // namespace

// The connector stopped (SIGTERM) at several moments of a publication of 30 files that replace
// the folder's files: before any data, at the listing of the folder, during a file's data, at a
// rename onto a final name, and, in a run that empties the folder first, during that emptying.
// It ends with a failure code, and every file not put in place is named on an error line: one
// not sent says that its remote file was not touched, or, deleted by the emptying, that it is
// missing on the server; the one cut says what the server holds (the platform's rule); a file
// that the emptying did not delete is named too. Every remote file holds its old content or its
// new one, or is missing where the emptying deleted it.
TEST_F(ConnecteurSftpRenommage, StopNamesEveryFileNotReplaced)
{
    constexpr int Fichiers = 30;
    std::vector<TCopieSftp> copies;
    auto nom = [](int i) { return "archive" + std::to_string(i) + ".zip"; };
    auto ancien = [](int i) { return "ancien " + std::to_string(i); };
    auto nouveau = [](int i) { return Binaire(20000 + static_cast<size_t>(i), static_cast<unsigned>(i)); };
    for (int i = 0; i < Fichiers; ++i) {
        vttest::WriteBytes(dir_ / nom(i), nouveau(i));
        copies.push_back({(dir_ / nom(i)).string(), nom(i)});
    }
    struct Cas {
        const char* nom;
        const char* requete;
        bool vider;
    };
    const Cas cas[] = {
        {"at the trial's empty file, before any data", "3 1", false},
        {"during the third file's data", "6 3", false},
        {"at the listing of the folder", "11 1", false},
        {"at a rename onto a final name", "118 20", false},
        {"while the folder is emptied before the files", "13 3", true},
    };
    const std::string nonEnvoye = " : interrompu ; ";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(www_);
        fs::create_directories(www_);
        for (int i = 0; i < Fichiers; ++i)
            vttest::WriteBytes(www_ / nom(i), ancien(i));
        for (int i = 0; i < 10; ++i)
            vttest::WriteBytes(www_ / ("page" + std::to_string(i) + ".html"), "vieux");
        TMessageSftp envoi(dir_.str());
        envoi.EcritConnexion(Site());
        envoi.EcritEnvoi("www", c.vider, copies);
        std::vector<std::string> journal;
        ASSERT_TRUE(ExecuteArreteA(serveur_, c.requete, envoi, journal))
            << "the server never met the request " << c.requete << ": " << ::testing::PrintToString(journal);
        EXPECT_NE(std::find(journal.begin(), journal.end(),
                            plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"1"})),
                  journal.end())
            << ::testing::PrintToString(journal);
        int nonEnvoyes = 0;
        for (int i = 0; i < Fichiers; ++i) {
            SCOPED_TRACE(nom(i));
            const bool present = fs::exists(www_ / nom(i));
            const std::string contenu = present ? vttest::ReadBytes(www_ / nom(i)) : std::string();
            // Deleted by the emptying (done before the stop, and said so), not sent since.
            if (!present)
                EXPECT_TRUE(c.vider);
            else
                EXPECT_TRUE(contenu == ancien(i) || contenu == nouveau(i)) << contenu.size();
            if (present && contenu == nouveau(i))
                continue;
            const std::string ligne =
                ErreurCommencant(journal, "*** ERREUR *** - Envoi de " + copies[i].cheminLocal + " vers " + nom(i) + " : ");
            EXPECT_FALSE(ligne.empty()) << ::testing::PrintToString(journal);
            if (ligne.find(nonEnvoye) != std::string::npos) {
                ++nonEnvoyes;
                if (present) {
                    EXPECT_TRUE(ligne.ends_with(nonEnvoye + plat::Complete(plat::textes::FichierNonTouche, {nom(i)})))
                        << ligne;
                    EXPECT_TRUE(contenu == ancien(i));
                } else {
                    // Its deletion answered, or the one held at the stop and answered after it.
                    EXPECT_TRUE(ligne.ends_with(nonEnvoye + plat::Complete(plat::textes::FichierManquant, {nom(i)})) ||
                                ligne.ends_with(plat::Complete(plat::textes::EffacementEnSuspens, {nom(i)})))
                        << ligne;
                }
            }
        }
        EXPECT_GT(nonEnvoyes, 0) << ::testing::PrintToString(journal);
        // What the emptying left: each named.
        if (c.vider)
            for (const std::string& n : Noms(www_))
                if (!n.ends_with(".part") && n.starts_with("page")) {
                    EXPECT_FALSE(ErreurCommencant(journal, "*** ERREUR *** - Suppression de " + n + " : ").empty())
                        << n << "\n" << ::testing::PrintToString(journal);
                }
    }
}

// On an account that may not delete, the rename of the copy over the file held by the server until
// the connector was stopped, and let go only once the connector has ended: the copy was renamed
// away to a fresh name first, so the held rename finds no source, and the final name holds its
// old content (or, for a new file, nothing). No hidden file holds data: what the account keeps is
// emptied (the trial's file, the copy), and every one but the trial's is named by the journal.
TEST(ConnecteurSftpSuppressionInterdite, LateRenameLeavesNoEmptyOrPartialFile)
{
    vttest::TempDir dir;
    const fs::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, true, "remove");
    if (!serveur.Pret())
        GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
    const std::string ancien = Binaire(5000, 1), nouveau = Binaire(70000, 2);
    vttest::WriteBytes(dir / "fichiers_sources.zip", nouveau);
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "replacing a file" : "a new file");
        fs::remove_all(www);
        fs::create_directories(www);
        if (existe)
            vttest::WriteBytes(www / "fichiers_sources.zip", ancien);
        TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(SiteDe(serveur));
        envoi.EcritEnvoi("www", false, {{(dir / "fichiers_sources.zip").string(), "fichiers_sources.zip"}});
        std::vector<std::string> journal;
        ASSERT_TRUE(ExecuteArreteA(serveur, std::to_string(vttest::ServeurSftpTest::RenommageFinal) + " 1", envoi,
                                   journal, true))
            << "the rename onto the final name never reached the server: " << ::testing::PrintToString(journal);
        EXPECT_NE(std::find(journal.begin(), journal.end(),
                            plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"1"})),
                  journal.end())
            << ::testing::PrintToString(journal);
        // Hang guard only: the relay lets the rename go at once.
        for (int i = 0; i < 6000 && !serveur.Atteint(vttest::ServeurSftpTest::SignalDonne); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(serveur.Atteint(vttest::ServeurSftpTest::SignalDonne)) << "the held rename was never let go";
        ASSERT_TRUE(AttendFinSessions(serveur)) << "the session of the held rename never ended";
        const std::string ligne =
            ErreurCommencant(journal, "*** ERREUR *** - Envoi de " + (dir / "fichiers_sources.zip").string() + " vers ");
        EXPECT_NE(ligne.find(plat::Complete(plat::textes::FichierNonTouche, {"fichiers_sources.zip"})), std::string::npos)
            << ::testing::PrintToString(journal);
        EXPECT_EQ(fs::exists(www / "fichiers_sources.zip"), existe);
        for (const std::string& n : Noms(www)) {
            const std::string contenu = vttest::ReadBytes(www / n);
            if (n == "fichiers_sources.zip") {
                EXPECT_TRUE(contenu == ancien) << contenu.size();
                continue;
            }
            EXPECT_TRUE(n.ends_with(".part") && contenu.empty())
                << n << " holds " << contenu.size() << " bytes\n" << ::testing::PrintToString(journal);
            EXPECT_TRUE(n.starts_with(".~essai") || ligne.find("<" + n + ">") != std::string::npos)
                << n << "\n" << ::testing::PrintToString(journal);
        }
    }
}

// The connector's commands over OpenSSH's sftp-server, driven in this process: the rename that
// replaces an existing file in one step goes as the server's extension, which it offers, and
// replaces the file where the plain rename is refused; where the server denies that request (it
// then does not offer it), it is refused and both files stay.
TEST(ConnecteurSftpSession, RenameReplacingInOneStep)
{
    ASSERT_EQ(libssh2_init(0), 0);
    struct Fin {
        ~Fin() { libssh2_exit(); }
    } fin;
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "the request denied" : "the request allowed");
        vttest::TempDir dir;
        const fs::path www = dir / "distant" / "www";
        vttest::ServeurSftpTest serveur((dir / "distant").string(), "m0t-de-passe;sftp", -1, true,
                                        refuse ? "posix-rename" : "");
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        fs::create_directories(www);
        vttest::WriteBytes(www / "nouveau.zip", "nouveau");
        vttest::WriteBytes(www / "site.zip", "ancien");
        connecteur::Parametres p{"127.0.0.1", std::to_string(serveur.Port()), serveur.Utilisateur(), serveur.MotDePasse(),
                                 {}};
        std::string raison;
        p.cle.cle = connecteur::LitCleSite(serveur.ClePublique(), raison);
        ASSERT_TRUE(p.cle.cle) << raison;
        connecteur::Rapport rapport((dir / "SFTP.log").string());
        connecteur::SessionSftp session(std::move(p), 30, 600, rapport);
        const connecteur::IssueSftp simple = session.Renomme("www/nouveau.zip", "www/site.zip");
        EXPECT_TRUE(simple.Refusee()) << simple.raison;
        const connecteur::IssueSftp issue = session.RenommeRemplacant("www/nouveau.zip", "www/site.zip");
        if (refuse) {
            EXPECT_TRUE(issue.Refusee()) << issue.raison;
            EXPECT_EQ(vttest::ReadBytes(www / "site.zip"), "ancien");
            EXPECT_EQ(vttest::ReadBytes(www / "nouveau.zip"), "nouveau");
        } else {
            EXPECT_TRUE(issue.Faite()) << issue.raison;
            EXPECT_EQ(vttest::ReadBytes(www / "site.zip"), "nouveau");
            EXPECT_FALSE(fs::exists(www / "nouveau.zip"));
        }
        // The extended request reached the server after the plain rename (the relay journals both
        // as renames, 18); a server that denies it does not offer it, and it is refused unsent, as
        // not supported.
        const std::vector<std::string> requetes = serveur.Requetes();
        if (refuse) {
            EXPECT_EQ(issue.statut, connecteur::fx::NonPrisEnCharge);
        }
        EXPECT_EQ(RequetesDe(serveur, "18"), std::vector<std::string>(refuse ? 1 : 2, "www/nouveau.zip"))
            << ::testing::PrintToString(requetes);
        EXPECT_EQ(vttest::ReadBytes(dir / "SFTP.log"), "");
    }
}
