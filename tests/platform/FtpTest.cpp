#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Ftp.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

using namespace plat::litteraux;

using namespace plat;
using vttest::NomsDossier;
using vttest::ServeurFtpTest;
namespace fs = std::filesystem;
namespace tx = plat::textes;

namespace {

OptionsFtp Options(const ServeurFtpTest& s, bool tls)
{
    OptionsFtp o;
    o.hote = "127.0.0.1";
    o.port = s.Port();
    o.utilisateur = s.Utilisateur();
    o.motDePasse = s.MotDePasse();
    o.tls = tls;
    o.fichierAutorites = s.Certificat();
    return o;
}

// Waits (a minute at most) for `fait`.
bool AttendJusqua(const std::function<bool()>& fait)
{
    for (int i = 0; i < 6000 && !fait(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fait();
}

// The names beginning with "." that a folder holds, sorted.
std::vector<std::string> Caches(const fs::path& dossier)
{
    std::vector<std::string> caches = NomsDossier(dossier);
    std::erase_if(caches, [](const std::string& n) { return !n.starts_with("."); });
    return caches;
}

// The arguments of the commands `verbe` the server received, in order, as names (the last part
// of their path).
std::vector<std::string> Arguments(const ServeurFtpTest& s, std::string_view verbe)
{
    std::vector<std::string> noms;
    for (const ServeurFtpTest::CommandeRecue& c : s.Journal())
        if (c.verbe == verbe)
            noms.push_back(c.argument.substr(c.argument.rfind('/') + 1));
    return noms;
}

// How many deletions and renames named the file `nom` itself: the upload rule sends none.
long CommandesSurLeFichier(const ServeurFtpTest& s, const std::string& nom)
{
    long n = 0;
    for (const char* verbe : {"DELE", "RNFR"}) {
        const std::vector<std::string> noms = Arguments(s, verbe);
        n += std::count(noms.begin(), noms.end(), nom);
    }
    return n;
}

// The sentences of a report, joined as the rule joins them.
std::string Phrases(std::initializer_list<std::string> parties)
{
    std::string phrase;
    for (const std::string& p : parties)
        phrase += (phrase.empty() ? "" : " ; ") + p;
    return phrase;
}

// "127.0.0.1 (port N)", as messages name the server.
std::string Lieu(const ServeurFtpTest& s)
{
    return Complete(tx::ReseauLieu, {"127.0.0.1", std::to_string(s.Port())});
}

// A served folder holding "f.zip" (old), the local files of two uploads and a program folder,
// whose key proves the hidden names the uploads make. The server notes every command
// (renommagesControles).
struct Banc {
    vttest::TempDir dir, programme;
    const fs::path racine = dir / "racine";
    const std::string ancien = "PK ancien", nouveau = "PK nouveau " + std::string(50000, 'n'),
                      second = "PK second " + std::string(30000, '2');
    const std::string local = (dir / "nouveau.zip").string(), localSecond = (dir / "second.zip").string();
    std::unique_ptr<ServeurFtpTest> serveur;

    explicit Banc(const std::string& permissions = {}, const std::vector<std::string>& genres = {},
                  bool sansEcrasement = false)
    {
        fs::create_directories(racine);
        vttest::WriteBytes(racine / "f.zip", ancien);
        vttest::WriteBytes(local, nouveau);
        vttest::WriteBytes(localSecond, second);
        serveur = std::make_unique<ServeurFtpTest>(racine.string(), false, "publieur", "m0t-de-passe", -1,
                                                   sansEcrasement, true, permissions,
                                                   std::vector<std::pair<std::string, std::string>>{}, genres);
    }
    OptionsFtp Options() const
    {
        OptionsFtp o = ::Options(*serveur, false);
        o.dossierProgramme = programme.str();
        return o;
    }
    std::optional<std::string> Cle() const { return CleDuDossier(programme.str()); }
    // The hidden names that are copies of uploads of "f.zip" made with the key.
    std::vector<std::string> Copies() const
    {
        std::vector<std::string> copies = Caches(racine);
        std::erase_if(copies, [&](const std::string& n) { return !EstCopieDe(n, "f.zip", Cle()); });
        return copies;
    }
    std::string Lit(const std::string& nom) const { return vttest::ReadBytes(racine / nom); }
    // Uploads the local file as "f.zip" while the server holds the copy's rename over the file
    // until its signal; the owner stops the client once it is held. With `ecartRetenu`, the next
    // rename (the copy's away) is held for ever. The message.
    std::string EnvoieArreteAuRenommage(bool ecartRetenu) const
    {
        // The first rename is the trial's.
        serveur->Prevoit("ftp-renommage-tardif", "2 signal");
        OptionsFtp o = Options();
        ClientFtp client(o);
        std::string erreur;
        EXPECT_TRUE(client.Connecte(erreur)) << erreur;
        std::atomic<bool> fini = false;
        std::thread arret([&, stop = o.arret] {
            AttendJusqua([&] { return fini || serveur->ConsigneAtteinte("ftp-renommage-tardif"); });
            if (ecartRetenu)
                serveur->Prevoit("ftp-renommage-tardif", "1 jamais");
            stop.Demande();
        });
        EXPECT_FALSE(client.Envoie(local, "f.zip", erreur));
        fini = true;
        arret.join();
        return erreur;
    }
};

} // namespace

TEST(Ftp, JoinResolvesAbsoluteRelativeAndParentParts)
{
    struct Cas {
        const char* dossier;
        const char* relatif;
        const char* attendu;
    } cas[] = {
        {"/", "", "/"},          {"/", "a/b", "/a/b"},    {"/a", "b/", "/a/b"},     {"/a/b", "..", "/a"},
        {"/a", "/c", "/c"},      {"/a", "./b//c", "/a/b/c"}, {"/", "../..", "/"}, {"a", "b", "/a/b"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(JoinCheminFtp(c.dossier, c.relatif), c.attendu) << c.dossier << " + " << c.relatif;
}

// The same session on both kinds of server: folders, upload, listing, download, errors.
TEST(Ftp, SessionOnPlainAndTlsServers)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "FTPS" : "FTP");
        vttest::TempDir racine, local;
        ServeurFtpTest serveur(racine.str(), tls);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib / python3-openssl (scripts/deps.sh)";
        ClientFtp client(Options(serveur, tls));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        EXPECT_TRUE(client.EstConnecte());
        EXPECT_EQ(client.RepertoireConnexion(), "/");

        // A missing folder is refused and the current folder stays.
        EXPECT_FALSE(client.ChangeRepertoire("absent", erreur));
        EXPECT_FALSE(erreur.empty());
        EXPECT_EQ(client.RepertoireCourant(), "/");
        EXPECT_TRUE(client.EstConnecte());

        ASSERT_TRUE(client.CreeRepertoire("site web", erreur)) << erreur;
        ASSERT_TRUE(client.ChangeRepertoire("site web", erreur)) << erreur;
        EXPECT_EQ(client.RepertoireCourant(), "/site web");
        ASSERT_TRUE(client.CreeRepertoire("tmp", erreur)) << erreur;
        ASSERT_TRUE(client.ChangeRepertoire("tmp", erreur)) << erreur;

        const std::string octets = std::string("PK\x03\x04\0\r\n\x80", 8) + std::string(200000, 'z');
        vttest::WriteBytes(local / "a.zip", octets);
        ASSERT_TRUE(client.Envoie((local / "a.zip").string(), "fichiers_sql.zip", erreur)) << erreur;
        EXPECT_EQ(vttest::ReadBytes(racine.path() / "site web" / "tmp" / "fichiers_sql.zip"), octets);
        // Replacing an existing file.
        vttest::WriteBytes(local / "b.zip", "court");
        ASSERT_TRUE(client.Envoie((local / "b.zip").string(), "fichiers_sql.zip", erreur)) << erreur;
        EXPECT_EQ(vttest::ReadBytes(racine.path() / "site web" / "tmp" / "fichiers_sql.zip"), "court");
        EXPECT_FALSE(client.Envoie((local / "absent.zip").string(), "x.zip", erreur));

        ASSERT_TRUE(client.CreeRepertoire("sous.zip", erreur)) << erreur;
        std::vector<EntreeFtp> entrees;
        ASSERT_TRUE(client.Liste(entrees, erreur)) << erreur;
        std::sort(entrees.begin(), entrees.end(), [](auto& a, auto& b) { return a.nom < b.nom; });
        ASSERT_EQ(entrees.size(), 2u);
        EXPECT_EQ(entrees[0].nom, "fichiers_sql.zip");
        EXPECT_TRUE(entrees[0].fichier);
        EXPECT_EQ(entrees[1].nom, "sous.zip");
        EXPECT_FALSE(entrees[1].fichier);

        ASSERT_TRUE(client.ChangeRepertoire("/", erreur)) << erreur;
        ASSERT_TRUE(client.ChangeRepertoire("site web/tmp", erreur)) << erreur;
        vttest::WriteBytes(local / "recu.zip", "ancien");
        ASSERT_TRUE(client.Recoit("fichiers_sql.zip", (local / "recu.zip").string(), erreur)) << erreur;
        EXPECT_EQ(vttest::ReadBytes(local / "recu.zip"), "court");
        // A failed download keeps the local file as it was.
        EXPECT_FALSE(client.Recoit("absent.zip", (local / "recu.zip").string(), erreur));
        EXPECT_EQ(vttest::ReadBytes(local / "recu.zip"), "court");
        EXPECT_FALSE(std::filesystem::exists(local / "recu.zip.part"));

        client.Deconnecte();
        EXPECT_FALSE(client.EstConnecte());
        EXPECT_FALSE(client.ChangeRepertoire("/", erreur));
    }
}

TEST(Ftp, LoginErrorsNeverShowThePassword)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret());
    OptionsFtp o = Options(serveur, false);
    o.motDePasse = "secret-faux-123";
    ClientFtp client(o);
    std::string erreur;
    EXPECT_FALSE(client.Connecte(erreur));
    EXPECT_FALSE(client.EstConnecte());
    EXPECT_FALSE(erreur.empty());
    EXPECT_EQ(erreur.find("secret-faux-123"), std::string::npos) << erreur;

    serveur.Arrete();
    ClientFtp ferme(Options(serveur, false));
    EXPECT_FALSE(ferme.Connecte(erreur));
}

// TLS checks the certificate and the host name: an untrusted certificate, a name that it does
// not carry, or a server without TLS all refuse the connection.
TEST(Ftp, TlsVerifiesPeerAndHostName)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), true);
    ASSERT_TRUE(serveur.Pret());
    std::string erreur;
    {
        OptionsFtp o = Options(serveur, true);
        o.fichierAutorites.clear();
        ClientFtp client(o);
        EXPECT_FALSE(client.Connecte(erreur));
    }
    {
        vttest::TempDir autre;
        ServeurFtpTest etranger(autre.str(), true);
        ASSERT_TRUE(etranger.Pret());
        OptionsFtp o = Options(serveur, true);
        o.fichierAutorites = etranger.Certificat();  // another server's certificate
        ClientFtp client(o);
        EXPECT_FALSE(client.Connecte(erreur));
    }
    {
        OptionsFtp o = Options(serveur, true);
        o.hote = "localhost";  // the same server under a name that the certificate does not carry
        ClientFtp client(o);
        EXPECT_FALSE(client.Connecte(erreur));
    }
    {
        vttest::TempDir clair;
        ServeurFtpTest plain(clair.str(), false);
        ASSERT_TRUE(plain.Pret());
        OptionsFtp o = Options(plain, true);
        o.fichierAutorites = serveur.Certificat();
        ClientFtp client(o);
        EXPECT_FALSE(client.Connecte(erreur));
    }
    ClientFtp client(Options(serveur, true));
    EXPECT_TRUE(client.Connecte(erreur)) << erreur;
}

// Every failure reads in French, says what failed, names the host and the port, and quotes the
// server's reply where there is one; libcurl's text never shows. A refused command keeps the
// connection.
TEST(Ftp, FailuresReadInFrenchWithHostAndPort)
{
    vttest::TempDir racine, clair;
    ServeurFtpTest tls(racine.str(), true);
    ServeurFtpTest plain(clair.str(), false);
    vttest::ServeurTcpTest muet(vttest::LitJusquALaFin);
    // A server that quotes the password in its refusal.
    vttest::ServeurTcpTest bavard([](int socket) {
        auto envoie = [socket](const std::string& ligne) { send(socket, ligne.data(), ligne.size(), MSG_NOSIGNAL); };
        envoie("220 Bonjour\r\n");
        std::string recu;
        char c = 0;
        while (recv(socket, &c, 1, 0) == 1) {
            recu += c;
            if (c != '\n')
                continue;
            if (recu.starts_with("USER"))
                envoie("331 Mot de passe ?\r\n");
            else if (recu.starts_with("PASS"))
                envoie("530 Le mot de passe " + recu.substr(5, recu.size() - 7) + " est faux.\r\n");
            else
                envoie("500 ?\r\n");
            recu.clear();
        }
    });
    ASSERT_TRUE(tls.Pret() && plain.Pret()) << "python3-pyftpdlib / python3-openssl (scripts/deps.sh)";
    auto lieu = [](int port) { return "127.0.0.1 (port " + std::to_string(port) + ")"; };
    const std::string conseil =
        ". Faites reconnaître par le système l'autorité de certification de l'hébergeur, ou demandez à l'hébergeur "
        "un certificat signé par une autorité reconnue ; un certificat non reconnu n'est jamais accepté"_utf8;
    struct Cas {
        const char* nom;
        OptionsFtp options;
        std::string attendu;
    };
    std::vector<Cas> cas;
    {
        OptionsFtp o = Options(plain, false);
        o.port = vttest::PortFerme();
        cas.push_back({"closed port", o,
                       "Connexion refusée par 127.0.0.1 (port "_utf8 + std::to_string(o.port) +
                           ") : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"});
    }
    {
        OptionsFtp o = Options(plain, false);
        o.motDePasse = "faux";
        cas.push_back({"refused login", o,
                       "Le serveur " + lieu(plain.Port()) +
                           " a refusé l'identifiant ou le mot de passe (réponse : 530 Authentication failed.)"_utf8});
    }
    {
        OptionsFtp o = Options(plain, false);
        o.port = bavard.Port();
        o.motDePasse = "secret-123";
        cas.push_back({"refused login quoting the password", o,
                       "Le serveur " + lieu(bavard.Port()) +
                           " a refusé l'identifiant ou le mot de passe (réponse : 530 Le mot de passe **** est faux.)"_utf8});
    }
    {
        OptionsFtp o = Options(plain, false);
        o.port = muet.Port();
        o.delaiConnexionMs = 300;
        cas.push_back({"no greeting", o, "Aucune réponse de "_utf8 + lieu(muet.Port()) + " : délai de connexion dépassé (300 ms)"_utf8});
    }
    {
        OptionsFtp o = Options(tls, true);
        o.fichierAutorites.clear();
        cas.push_back({"self-signed certificate", o,
                       "Certificat du serveur " + lieu(tls.Port()) +
                           " non reconnu : il est auto-signé, aucune autorité de certification reconnue par le système "
                           "ne le garantit"_utf8 + conseil});
    }
    {
        OptionsFtp o = Options(tls, true);
        o.hote = "localhost";
        cas.push_back({"certificate of another name", o,
                       "Certificat du serveur localhost (port " + std::to_string(tls.Port()) +
                           ") non reconnu : il ne porte pas le nom localhost. Indiquez le nom d'hôte que porte le "
                           "certificat, ou demandez à l'hébergeur un certificat à ce nom ; un certificat non reconnu "
                           "n'est jamais accepté"_utf8});
    }
    {
        OptionsFtp o = Options(plain, true);
        o.fichierAutorites = tls.Certificat();
        cas.push_back({"server without TLS", o,
                       "Le serveur " + lieu(plain.Port()) +
                           " refuse le chiffrement TLS (AUTH TLS non pris en charge, réponse : 500 Command \"AUTH\" "
                           "not understood.)"_utf8});
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ClientFtp client(c.options);
        std::string erreur;
        EXPECT_FALSE(client.Connecte(erreur));
        EXPECT_EQ(erreur, Utf8VersAnsi(c.attendu));
    }

    // Refused commands: the server's reply quoted, the connection kept.
    for (ServeurFtpTest* s : {&plain, &tls}) {
        SCOPED_TRACE(s == &tls ? "FTPS" : "FTP");
        ClientFtp client(Options(*s, s == &tls));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        EXPECT_FALSE(client.Supprime("absent.zip", erreur));
        EXPECT_EQ(erreur, Utf8VersAnsi("Le serveur " + lieu(s->Port()) +
                                       " a refusé la commande DELE (réponse : 550 No such file or directory.)"_utf8));
        EXPECT_TRUE(client.EstConnecte());
        EXPECT_FALSE(client.ChangeRepertoire("absent", erreur));
        EXPECT_EQ(erreur, Utf8VersAnsi("Le serveur " + lieu(s->Port()) +
                                       " a refusé l'accès au dossier (réponse : 550 No such file or directory.)"_utf8));
        EXPECT_TRUE(client.EstConnecte());
        EXPECT_TRUE(client.CreeRepertoire("d", erreur)) << erreur;
        EXPECT_FALSE(client.CreeRepertoire("d", erreur));
        EXPECT_EQ(erreur.rfind(Utf8VersAnsi("Le serveur " + lieu(s->Port()) + " a refusé la commande MKD (réponse : 5"_utf8), 0),
                  0u)
            << erreur;
        EXPECT_TRUE(client.EstConnecte());
    }
}

// The options' stop ends the request under way within libcurl's second: a server that accepts
// and never greets holds the login (its delays would outlast the test), an upload is cut in its
// middle. The connection is dropped, the next requests fail at once, the server sees it closed.
TEST(Ftp, StopEndsTheLoginOrTheTransferUnderWay)
{
    {
        vttest::ServeurTcpTest muet(vttest::LitJusquALaFin);
        OptionsFtp o;
        o.hote = "127.0.0.1";
        o.port = muet.Port();
        o.delaiConnexionMs = 600000;
        o.delaiLectureMs = 600000;
        std::thread arret([&muet, stop = o.arret] {
            for (int i = 0; i < 6000 && muet.Acceptees() < 1; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stop.Demande();
        });
        ClientFtp client(o);
        std::string erreur;
        EXPECT_FALSE(client.Connecte(erreur));
        arret.join();
        ASSERT_EQ(muet.Acceptees(), 1) << "the stalled server was never reached";
        EXPECT_EQ(erreur, Utf8VersAnsi("Transfert annulé"));
        EXPECT_FALSE(client.EstConnecte());
        for (int i = 0; i < 6000 && muet.Finies() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(muet.Finies(), 1) << "the connection to the stalled server was not closed";
    }

    vttest::TempDir dir;
    ServeurFtpTest serveur((dir / "racine").string(), false);
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::WriteBytes(dir / "gros.zip", std::string(64 * 1024 * 1024, 'Z'));
    OptionsFtp o = Options(serveur, false);
    ClientFtp client(o);
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    long long vu = 0;
    const Arret stop = o.arret;
    EXPECT_FALSE(client.Envoie((dir / "gros.zip").string(), "gros.zip", erreur, [&](long long n) {
        vu = n;
        if (n > 0)
            stop.Demande();
    }));
    EXPECT_EQ(erreur.rfind(Utf8VersAnsi("Transfert annulé"), 0), 0u) << erreur;
    EXPECT_GT(vu, 0);
    EXPECT_FALSE(client.EstConnecte());
    std::vector<EntreeFtp> entrees;
    EXPECT_FALSE(client.Liste(entrees, erreur));
    EXPECT_FALSE(client.Connecte(erreur));
    EXPECT_EQ(erreur, Utf8VersAnsi("Transfert annulé"));
}

// An upload cut by the stop, or refused by a full disk, leaves the file it would have replaced
// whole and no temporary file beside it; the full disk is named in the message. On an account

// An upload cut by the stop, or refused by a full disk, leaves the file it would have replaced
// whole and its copy removed; the full disk is named in the message. On an account that may not
// delete, the copy stays emptied, and the message names it; the trial's empty file stays too.
TEST(Ftp, StoppedOrFullDiskUploadLeavesTheOldFileWhole)
{
    const std::string ancien = std::string("PK ancien ") + std::string(100 * 1024, 'a');
    const std::string f = "fichiers_sources.zip";
    const struct {
        const char* nom;
        bool disquePlein, suppression;
    } cas[] = {{"stop", false, true}, {"full disk", true, true}, {"full disk, no deletion", true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool disquePlein = c.disquePlein;
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        fs::create_directories(racine);
        vttest::WriteBytes(racine / f, ancien);
        // Room for a quarter of a megabyte on the full disk.
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", disquePlein ? 256 * 1024 : -1, false,
                               false, c.suppression ? "" : "elrafmwMT");
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        vttest::WriteBytes(dir / "gros.zip", std::string(disquePlein ? 1024 * 1024 : 64 * 1024 * 1024, 'Z'));
        OptionsFtp o = Options(serveur, false);
        ClientFtp client(o);
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const Arret stop = o.arret;
        EXPECT_FALSE(client.Envoie((dir / "gros.zip").string(), f, erreur, [&](long long n) {
            if (n > 0 && !disquePlein)
                stop.Demande();
        }));
        EXPECT_EQ(client.EstConnecte(), disquePlein);
        EXPECT_TRUE(vttest::ReadBytes(racine / f) == ancien);
        const std::string raison =
            disquePlein ? Complete(tx::EnvoiDisquePlein, {"452 No space left on device; transfer aborted."})
                        : std::string(tx::TransfertAnnule);
        const std::vector<std::string> caches = Caches(racine);
        if (c.suppression) {
            EXPECT_EQ(NomsDossier(racine), std::vector<std::string>{f});
            EXPECT_EQ(erreur, Phrases({raison, Complete(tx::FichierNonTouche, {f})}));
            continue;
        }
        // The trial's second empty file (the first was renamed onto it), and the emptied copy.
        ASSERT_EQ(caches.size(), 2u) << ::testing::PrintToString(caches);
        const std::string essai = NomEssai(2, std::nullopt);
        ASSERT_NE(std::find(caches.begin(), caches.end(), essai), caches.end()) << ::testing::PrintToString(caches);
        const std::string copie = caches[0] == essai ? caches[1] : caches[0];
        EXPECT_TRUE(copie.starts_with("." + f + ".") && copie.ends_with(".part")) << copie;
        EXPECT_EQ(vttest::ReadBytes(racine / copie), "");
        EXPECT_EQ(vttest::ReadBytes(racine / essai), "");
        EXPECT_EQ(erreur, Phrases({raison, Complete(tx::FichierNonTouche, {f}),
                                   Complete(tx::NomLaisseCertain, {tx::LaisseVide, copie})}));
    }
}

// Servers on which a copy cannot be renamed over the file, as the trial of the first upload of a
// connection finds with two empty hidden files: each file's data goes straight under its name,
// once, and each message says why. The file is never deleted nor renamed; no hidden name stays
// where the account may delete. On a server that makes no new file, a new name is refused and
// said untouched.
TEST(Ftp, ServersThatCannotReplaceInOneStepGetEachFileStraightUnderItsName)
{
    struct Cas {
        const char* nom;
        bool sansEcrasement;
        std::vector<std::string> genres;  // serveur_ftp.py
        std::string_view pourquoi;
        const char* reponse;
    } cas[] = {
        {"no rename over a file", true, {}, tx::PourquoiDirectRenommages, "553 File exists."},
        {"hidden names refused", false, {"caches-refuses"}, tx::PourquoiDirectCaches,
         "553 Hidden file names are not allowed."},
        {"no new file", false, {"sans-creation"}, tx::PourquoiDirectCaches, "550 Creating files is not allowed."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b("", c.genres, c.sansEcrasement);
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        const bool creation = c.genres.empty() || c.genres[0] != "sans-creation";
        vttest::WriteBytes(b.racine / "index.php", "<?php // ancien");
        vttest::WriteBytes(b.dir / "index.php", "<?php // nouveau");
        ClientFtp client(b.Options());
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const std::string pourquoi = Complete(c.pourquoi, {std::string_view(c.reponse)});
        // Where the trial made no hidden file, a listing that shows none cannot be believed whole:
        // the report of the first file put in place says earlier copies of the folder could not
        // be looked for.
        bool nonCherchesDit = c.sansEcrasement;
        auto enPlace = [&](std::string_view nom) {
            const std::string direct = Complete(tx::EnvoiDirect, {pourquoi, nom});
            return std::exchange(nonCherchesDit, true) ? direct
                                                       : Phrases({direct, Complete(tx::RestesNonCherches, {nom})});
        };
        EXPECT_TRUE(client.Envoie(b.local, "f.zip", erreur)) << erreur;
        EXPECT_EQ(erreur, enPlace("f.zip"));
        EXPECT_TRUE(client.Envoie((b.dir / "index.php").string(), "index.php", erreur)) << erreur;
        EXPECT_EQ(erreur, enPlace("index.php"));
        EXPECT_EQ(client.Envoie(b.localSecond, "neuf.zip", erreur), creation) << erreur;
        EXPECT_EQ(erreur, creation ? enPlace("neuf.zip")
                                   : Phrases({Complete(tx::EnvoiRefuse, {std::string_view(c.reponse)}),
                                              Complete(tx::FichierNonTouche, {"neuf.zip"})}));
        EXPECT_TRUE(client.EstConnecte());
        client.Deconnecte();

        EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
        EXPECT_EQ(b.Lit("index.php"), "<?php // nouveau");
        std::vector<std::string> attendus = {"f.zip", "index.php"};
        if (creation) {
            attendus.push_back("neuf.zip");
            EXPECT_TRUE(b.Lit("neuf.zip") == b.second);
        }
        EXPECT_EQ(NomsDossier(b.racine), attendus);
        EXPECT_EQ(b.serveur->OctetsRecus(), static_cast<long long>(b.nouveau.size() + 16 + (creation ? b.second.size() : 0)));
        EXPECT_EQ(CommandesSurLeFichier(*b.serveur, "f.zip") + CommandesSurLeFichier(*b.serveur, "index.php"), 0);
    }
}

// A server that renames empty files but refuses to rename a file with data: the trial cannot
// tell, the whole copy's rename over the file is refused, and the data then goes straight under
// the file's name (the file never missing); the connection's next files go straight at once. The
// copy is removed, or, where the account may not delete, emptied and named.
TEST(Ftp, RefusedRenameOfAWholeCopySendsTheFileStraightUnderItsName)
{
    for (const bool suppression : {true, false}) {
        SCOPED_TRACE(suppression ? "may delete" : "may not delete");
        Banc b(suppression ? "" : "elrafmwMT", {"non-vides-fixes"});
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        vttest::WriteBytes(b.racine / "index.php", "<?php // ancien");
        vttest::WriteBytes(b.dir / "index.php", "<?php // nouveau");
        ClientFtp client(b.Options());
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const std::string pourquoi =
            Complete(tx::RenommageRefuse, {"550 Renaming a file with data is not allowed."});
        EXPECT_TRUE(client.Envoie(b.local, "f.zip", erreur)) << erreur;
        // Emptied, the copy is set aside under the file's one set-aside name.
        const std::string reste = NomReste("f.zip", b.Cle());
        EXPECT_TRUE(b.Copies().empty()) << ::testing::PrintToString(Caches(b.racine));
        std::string attendu = Complete(tx::EnvoiDirect, {pourquoi, "f.zip"});
        if (!suppression)
            attendu = Phrases({attendu, Complete(tx::NomLaisseCertain, {tx::LaisseVide, reste})});
        EXPECT_EQ(erreur, attendu);
        EXPECT_TRUE(client.Envoie((b.dir / "index.php").string(), "index.php", erreur)) << erreur;
        EXPECT_EQ(erreur, Complete(tx::EnvoiDirect, {pourquoi, "index.php"}));
        client.Deconnecte();

        EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
        EXPECT_EQ(b.Lit("index.php"), "<?php // nouveau");
        // The copy, then the file itself; the next file once.
        EXPECT_EQ(b.serveur->OctetsRecus(), static_cast<long long>(2 * b.nouveau.size() + 16));
        EXPECT_EQ(CommandesSurLeFichier(*b.serveur, "f.zip") + CommandesSurLeFichier(*b.serveur, "index.php"), 0);
        if (suppression) {
            EXPECT_EQ(NomsDossier(b.racine), (std::vector<std::string>{"f.zip", "index.php"}));
        } else {
            std::vector<std::string> caches = {reste, NomEssai(2, b.Cle())};
            std::sort(caches.begin(), caches.end());
            EXPECT_EQ(Caches(b.racine), caches);
            EXPECT_EQ(b.Lit(reste), "");
        }
    }
}

// The owner's stop while the server holds the copy's rename over the file: the copy is renamed
// away on a short connection of its own, so that the held rename can no longer land, and removed;
// no data nor rename over the file follows the stop. When that rename is held too, the message
// says the first may still land, and which copy it would bring: it then does.
TEST(Ftp, StopDuringAHeldRenameSetsTheCopyAsideOnAConnectionOfItsOwn)
{
    for (const bool ecartRetenu : {false, true}) {
        SCOPED_TRACE(ecartRetenu ? "the rename away held too" : "the rename away done");
        Banc b;
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        const std::string erreur = b.EnvoieArreteAuRenommage(ecartRetenu);
        ASSERT_TRUE(b.serveur->ConsigneAtteinte("ftp-renommage-tardif")) << "the copy's rename was never held";
        const std::vector<std::string> rnfr = Arguments(*b.serveur, "RNFR"), rnto = Arguments(*b.serveur, "RNTO");
        // The trial's, the copy's over the file, the copy's away.
        ASSERT_EQ(rnto.size(), 3u) << ::testing::PrintToString(rnto);
        ASSERT_EQ(rnfr.size(), 3u) << ::testing::PrintToString(rnfr);
        const std::string copie = rnfr[1], ailleurs = rnto[2];
        EXPECT_EQ(rnto[1], "f.zip");
        EXPECT_EQ(rnfr[2], copie);
        EXPECT_TRUE(EstCopieDe(copie, "f.zip", b.Cle()) && EstCopieDe(ailleurs, "f.zip", b.Cle()) && copie != ailleurs)
            << copie << " " << ailleurs;
        const std::vector<std::string> stor = Arguments(*b.serveur, "STOR");
        EXPECT_EQ(std::count(stor.begin(), stor.end(), copie), 1) << ::testing::PrintToString(stor);
        EXPECT_EQ(std::count(stor.begin(), stor.end(), "f.zip"), 0) << ::testing::PrintToString(stor);
        EXPECT_TRUE(b.Lit("f.zip") == b.ancien);
        if (ecartRetenu) {
            EXPECT_EQ(erreur, Phrases({std::string(tx::TransfertAnnule), Complete(tx::FichierAncienOuNouveau, {"f.zip"}),
                                       Complete(tx::RenommageTardif, {"f.zip", copie}),
                                       Complete(tx::NomLaissePossible, {tx::LaisseEntiere, copie}),
                                       Complete(tx::NomLaissePossible, {tx::LaisseEntiere, ailleurs})}));
            EXPECT_EQ(Caches(b.racine), std::vector<std::string>{copie});
            EXPECT_TRUE(b.Lit(copie) == b.nouveau);
        } else {
            EXPECT_EQ(erreur, Phrases({std::string(tx::TransfertAnnule), Complete(tx::FichierNonTouche, {"f.zip"})}));
            EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
            EXPECT_EQ(Arguments(*b.serveur, "DELE").back(), ailleurs);
        }
        b.serveur->Signale();
        ASSERT_TRUE(AttendJusqua([&] { return b.serveur->Fait("ftp-renommage-tardif-fait"); }))
            << "the held rename never landed";
        EXPECT_EQ(b.serveur->Lit("ftp-renommage-tardif-fait"),
                  (ecartRetenu ? std::to_string(b.nouveau.size()) : std::string("-1")) + " f.zip");
        EXPECT_TRUE(b.Lit("f.zip") == (ecartRetenu ? b.nouveau : b.ancien));
        EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
    }
}

// The rename of the copy over the file, as its replies say: only a reply is a fact, and what the
// server shows after a rename without reply decides; a copy gone at its refused rename (removed,
// or renamed all the same) proves nothing of the server, and a new one is sent. The file is never
// deleted nor renamed; every message says what the server holds.
TEST(Ftp, RenameOverTheFileEndsAsItsRepliesProve)
{
    enum class Fin {
        EnPlace,          // the copy renamed over the file
        Direct,           // the rename refused: the data straight under the name
        AncienOuNouveau,  // the copy gone, renamed over the file or removed: nothing more can change
        Tardif,           // the server gone: the copy kept, its rename may still land
    };
    struct Cas {
        const char* nom;
        const char* consigne;  // serveur_ftp.py
        const char* variante;
        Fin fin;
        const char* reponse;  // the refusal quoted (Direct)
    } cas[] = {
        {"the copy removed before the rename", "ftp-efface-avant-renommage", "1", Fin::EnPlace, ""},
        {"renamed, then refused", "ftp-renommage-fait-refuse", "1", Fin::EnPlace, ""},
        {"no reply, nothing renamed", "ftp-renommage-sans-reponse", "non-fait", Fin::EnPlace, ""},
        {"no reply once renamed", "ftp-renommage-sans-reponse", "fait", Fin::AncienOuNouveau, ""},
        {"the server gone at the rename", "ftp-renommage-sans-reponse", "arret", Fin::Tardif, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        b.serveur->Prevoit(c.consigne, c.variante);
        ClientFtp client(b.Options());
        std::string erreur = "avant";
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const bool envoye = client.Envoie(b.local, "f.zip", erreur);
        EXPECT_TRUE(b.serveur->ConsigneAtteinte(c.consigne)) << "the server's failure was never reached";
        EXPECT_EQ(envoye, c.fin == Fin::EnPlace || c.fin == Fin::Direct) << erreur;
        EXPECT_EQ(CommandesSurLeFichier(*b.serveur, "f.zip"), 0);
        const std::string perdue = Complete(tx::ReseauConnexionPerdue, {Lieu(*b.serveur)});
        switch (c.fin) {
        case Fin::EnPlace:
            EXPECT_EQ(erreur, "");
            break;
        case Fin::Direct:
            EXPECT_EQ(erreur, Complete(tx::EnvoiDirect, {Complete(tx::RenommageRefuse, {std::string_view(c.reponse)}), "f.zip"}));
            break;
        case Fin::AncienOuNouveau:
            EXPECT_EQ(erreur, Phrases({perdue, Complete(tx::FichierAncienOuNouveau, {"f.zip"})}));
            break;
        case Fin::Tardif: {
            const std::vector<std::string> copies = b.Copies();
            ASSERT_EQ(copies.size(), 1u) << ::testing::PrintToString(Caches(b.racine));
            EXPECT_TRUE(b.Lit(copies[0]) == b.nouveau);
            EXPECT_TRUE(b.Lit("f.zip") == b.ancien);
            // The name it was to be renamed to, never sent.
            const std::string ailleurs = erreur.substr(erreur.rfind('<') + 1, erreur.size() - erreur.rfind('<') - 2);
            EXPECT_TRUE(EstCopieDe(ailleurs, "f.zip", b.Cle()) && ailleurs != copies[0]) << erreur;
            EXPECT_EQ(erreur,
                      Phrases({perdue, Complete(tx::FichierAncienOuNouveau, {"f.zip"}),
                               Complete(tx::RenommageTardif, {"f.zip", copies[0]}),
                               Complete(tx::NomLaissePossible, {tx::LaisseEntiere, copies[0]}),
                               Complete(tx::NomLaissePossible, {tx::LaisseEntiere, ailleurs})}));
            continue;
        }
        }
        EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
        EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
    }
}

// One name is looked at with MLST, or SIZE on a server without it (its 550 says a hidden name of
// the rule is gone, and leaves a visible one to the listing), or in the listing on a server that
// knows neither, where a hidden name cannot be seen. After the copy's rename over the file is
// refused, the copy is looked at, then the file; after a rename that the server carried out but
// answered 553, the copy is seen gone and a new one sent, or, where it cannot be seen, the data
// goes straight under the name and the copy, whose deletion is then refused, is said maybe left.
TEST(Ftp, LooksAtOneNameWithMlstElseSizeElseTheListing)
{
    for (const std::string inconnues : {"", "MLST", "MLST,SIZE"}) {
        for (const bool faitMaisRefuse : {false, true}) {
            SCOPED_TRACE(std::string(faitMaisRefuse ? "renamed but answered 553" : "rename refused") +
                         ", unknown: " + inconnues);
            Banc b("", faitMaisRefuse ? std::vector<std::string>{} : std::vector<std::string>{"non-vides-fixes"});
            ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
            b.serveur->Inconnues(inconnues);
            if (faitMaisRefuse)
                b.serveur->Prevoit("ftp-renommage-fait-refuse");
            ClientFtp client(b.Options());
            std::string erreur;
            ASSERT_TRUE(client.Connecte(erreur)) << erreur;
            EXPECT_TRUE(client.Envoie(b.local, "f.zip", erreur)) << erreur;
            const bool vu = inconnues != "MLST,SIZE";
            const std::vector<std::string> rnfr = Arguments(*b.serveur, "RNFR");
            ASSERT_EQ(rnfr.size(), faitMaisRefuse && vu ? 3u : 2u) << ::testing::PrintToString(rnfr);
            const std::string copie = rnfr[1];
            const std::string pourquoi = Complete(
                tx::RenommageRefuse,
                {std::string_view(faitMaisRefuse ? "553 Rename failed." : "550 Renaming a file with data is not allowed.")});
            std::string attendu = Complete(tx::EnvoiDirect, {pourquoi, "f.zip"});
            // Its deletion refused, the copy cannot be seen without MLST nor SIZE.
            if (faitMaisRefuse && !vu)
                attendu = Phrases({attendu, Complete(tx::NomLaissePossible, {tx::LaisseEntiereOuVide, copie})});
            if (faitMaisRefuse && vu)
                attendu.clear();
            EXPECT_EQ(erreur, attendu);
            EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
            EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});

            const std::vector<std::string> commandes = b.serveur->Commandes();
            auto nombre = [&](const char* verbe) { return std::count(commandes.begin(), commandes.end(), verbe); };
            // The folder listed once for earlier copies; then for the file where neither MLST nor
            // SIZE is known. An unknown command is tried once.
            EXPECT_EQ(nombre("MLSD") + nombre("LIST") + nombre("NLST"), inconnues == "MLST,SIZE" ? 2 : 1);
            const long regards = faitMaisRefuse ? 1 : 2;
            EXPECT_EQ(nombre("MLST"), inconnues.empty() ? regards : 1);
            EXPECT_EQ(nombre("SIZE"), inconnues.empty() ? 0 : inconnues == "MLST" ? regards : 1);
        }
    }
}

// A server without MLST (nor MLSD) whose listing shows no hidden file: hidden names are looked at
// with SIZE. A rename over the file whose reply was lost is found done (SIZE's 550: the copy is
// gone); on an account that may not delete, a copy whose rename was refused is seen there (SIZE's
// 213) and emptied.
TEST(Ftp, ServerWithoutMlstWhoseListingHidesDotFilesLooksAtHiddenNamesWithSize)
{
    for (const bool refus : {false, true}) {
        SCOPED_TRACE(refus ? "renames of files with data refused, no deletion" : "the rename's reply lost once done");
        Banc b(refus ? "elrafmwMT" : "", refus ? std::vector<std::string>{"liste-sans-caches", "non-vides-fixes"}
                                               : std::vector<std::string>{"liste-sans-caches"});
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        b.serveur->Inconnues("MLST,MLSD");
        if (!refus)
            b.serveur->Prevoit("ftp-renommage-sans-reponse", "fait");
        ClientFtp client(b.Options());
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        EXPECT_EQ(client.Envoie(b.local, "f.zip", erreur), refus) << erreur;
        const std::string copie = Arguments(*b.serveur, "RNFR").at(1);
        const std::vector<std::string> tailles = Arguments(*b.serveur, "SIZE");
        EXPECT_NE(std::find(tailles.begin(), tailles.end(), copie), tailles.end()) << ::testing::PrintToString(tailles);
        EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
        EXPECT_EQ(CommandesSurLeFichier(*b.serveur, "f.zip"), 0);
        // The listing showed not the trial's second file, known to be there: earlier copies
        // could not be looked for, and the report says so.
        const std::string nonCherches = Complete(tx::RestesNonCherches, {"f.zip"});
        if (refus) {
            const std::string reste = NomReste("f.zip", b.Cle());
            EXPECT_EQ(erreur, Phrases({Complete(tx::EnvoiDirect,
                                                {Complete(tx::RenommageRefuse,
                                                          {"550 Renaming a file with data is not allowed."}),
                                                 "f.zip"}),
                                       nonCherches, Complete(tx::NomLaisseCertain, {tx::LaisseVide, reste})}));
            std::vector<std::string> caches = {reste, NomEssai(2, b.Cle())};
            std::sort(caches.begin(), caches.end());
            EXPECT_EQ(Caches(b.racine), caches);
            EXPECT_EQ(b.Lit(reste), "");
        } else {
            EXPECT_EQ(erreur, Phrases({Complete(tx::ReseauConnexionPerdue, {Lieu(*b.serveur)}),
                                       Complete(tx::FichierAncienOuNouveau, {"f.zip"}), nonCherches}));
            EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
        }
    }
}

// A copy an earlier upload of the program folder left, whose deletion gets no reply within the
// connection's delay (the server carries it out later): the copy is renamed away and emptied, so
// that a rename of it still held can never replace the file; the upload then goes in place and
// says what stays. A file of the user's named like a copy, which the key did not make, is left
// alone.
TEST(Ftp, EarlierCopyWhoseDeletionGetsNoReplyIsRenamedAway)
{
    Banc b;
    ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    const std::string ancienne = NomCopie("f.zip", "c0ffee000000", b.Cle());
    const std::string utilisateur = ".f.zip.0123456789ab0123456789ab.part";
    vttest::WriteBytes(b.racine / ancienne, "PK copie d'un envoi précédent"_utf8);
    vttest::WriteBytes(b.racine / utilisateur, "fichier de l'utilisateur");
    b.serveur->Prevoit("ftp-suppression-tardive", "signal");
    OptionsFtp o = b.Options();
    o.delaiConnexionMs = 2000;
    ClientFtp client(o);
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    EXPECT_TRUE(client.Envoie(b.local, "f.zip", erreur)) << erreur;
    ASSERT_TRUE(b.serveur->ConsigneAtteinte("ftp-suppression-tardive")) << "the deletion was never held";
    const std::vector<std::string> rnfr = Arguments(*b.serveur, "RNFR"), rnto = Arguments(*b.serveur, "RNTO");
    // The trial's, the earlier copy's away, the copy's over the file.
    ASSERT_EQ(rnfr.size(), 3u) << ::testing::PrintToString(rnfr);
    EXPECT_EQ(rnfr[1], ancienne);
    const std::string reste = rnto[1];
    EXPECT_TRUE(reste.starts_with(".f.zip.") && reste.ends_with(".part") && !EstCopieDe(reste, "f.zip", b.Cle()))
        << reste;
    EXPECT_EQ(erreur, Complete(tx::NomLaisseCertain, {tx::LaisseVide, reste}));
    b.serveur->Signale();
    ASSERT_TRUE(AttendJusqua([&] { return b.serveur->Fait("ftp-suppression-tardive-faite"); }))
        << "the held deletion never landed";
    client.Deconnecte();
    EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
    EXPECT_EQ(b.Lit(reste), "");
    EXPECT_EQ(b.Lit(utilisateur), "fichier de l'utilisateur");
    std::vector<std::string> attendus = {"f.zip", reste, utilisateur};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(NomsDossier(b.racine), attendus);
}

// An account that may upload but not rename (with or without the right to delete): each
// publication, a new connection, puts every file in place under its own name and says so; the
// file is never deleted nor renamed. The first file of a connection finds out that renames are
// refused with two empty files, before any data; every file's data then goes straight under its
// name, once. The empty files go where the account may delete; elsewhere they stay, the same two
// for every publication.
TEST(Ftp, AccountThatMayNotRenameGetsEachFileInPlace)
{
    for (const bool suppression : {true, false}) {
        SCOPED_TRACE(suppression ? "may delete" : "may not delete");
        vttest::TempDir dir, programme;
        const auto racine = dir / "racine";
        fs::create_directories(racine);
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true,
                               suppression ? "elradmwMT" : "elramwMT");
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        size_t vues = 0;
        const std::string pourquoi = Complete(tx::PourquoiDirectRenommages, {"550 Not enough privileges."});
        for (const int publication : {1, 2}) {
            SCOPED_TRACE(publication);
            const std::string archive = "PK archive " + std::to_string(publication) + std::string(30000, 'a');
            const std::string index = "<?php // " + std::to_string(publication);
            vttest::WriteBytes(dir / "a.zip", archive);
            vttest::WriteBytes(dir / "index.php", index);
            OptionsFtp o = Options(serveur, false);
            o.dossierProgramme = programme.str();
            ClientFtp client(o);
            std::string erreur;
            ASSERT_TRUE(client.Connecte(erreur)) << erreur;
            ASSERT_TRUE(client.Envoie((dir / "a.zip").string(), "fichiers_sources.zip", erreur)) << erreur;
            EXPECT_EQ(erreur, Complete(tx::EnvoiDirect, {pourquoi, "fichiers_sources.zip"}));
            ASSERT_TRUE(client.Envoie((dir / "index.php").string(), "index.php", erreur)) << erreur;
            EXPECT_EQ(erreur, Complete(tx::EnvoiDirect, {pourquoi, "index.php"}));
            client.Deconnecte();

            EXPECT_TRUE(vttest::ReadBytes(racine / "fichiers_sources.zip") == archive);
            EXPECT_EQ(vttest::ReadBytes(racine / "index.php"), index);
            const std::optional<std::string> cle = CleDuDossier(programme.str());
            std::vector<std::string> caches;
            if (!suppression)
                caches = {NomEssai(1, cle), NomEssai(2, cle)};
            std::sort(caches.begin(), caches.end());
            EXPECT_EQ(Caches(racine), caches);
            for (const std::string& n : caches)
                EXPECT_EQ(vttest::ReadBytes(racine / n), "") << n;
            EXPECT_EQ(NomsDossier(racine).size(), 2u + caches.size());

            // One rename, the trial's; the two empty files, then each file once; the two empty
            // files deleted (or their deletion refused).
            const std::vector<std::string> toutes = serveur.Commandes();
            const std::vector<std::string> commandes(toutes.begin() + static_cast<long>(vues), toutes.end());
            vues = toutes.size();
            auto nombre = [&](const char* verbe) { return std::count(commandes.begin(), commandes.end(), verbe); };
            EXPECT_EQ(nombre("RNFR"), 1) << ::testing::PrintToString(commandes);
            EXPECT_EQ(nombre("STOR"), 4) << ::testing::PrintToString(commandes);
            EXPECT_EQ(nombre("DELE"), 2) << ::testing::PrintToString(commandes);
        }
        EXPECT_EQ(serveur.OctetsRecus(), static_cast<long long>(2 * (30000 + 12 + 10)));
    }
}

// A command that the server refuses (a rename, a deletion, a look at a missing name) leaves the
// connection open: a publication of several files logs in once, on an account that may not
// rename and on one that may not delete (on a server that does not rename over a file).
TEST(Ftp, RefusedCommandsKeepTheConnection)
{
    struct Cas {
        const char* nom;
        const char* permissions;
        bool sansEcrasement;
    } cas[] = {
        {"may not rename", "elradmwMT", false},
        {"may not delete", "elrafmwMT", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        std::filesystem::create_directories(racine / "site");
        vttest::WriteBytes(racine / "site" / "a.zip", "PK ancien a");
        vttest::WriteBytes(racine / "site" / "b.php", "<?php // ancien b");
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, c.sansEcrasement, true,
                               c.permissions);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        const std::vector<std::string> noms = {"a.zip", "b.php", "c.zip", "d.php", "e.txt", "f.zip"};
        ClientFtp client(Options(serveur, false));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        ASSERT_TRUE(client.ChangeRepertoire("site", erreur)) << erreur;
        for (const std::string& nom : noms) {
            vttest::WriteBytes(dir / nom, "nouveau " + nom + std::string(1000, 'x'));
            EXPECT_TRUE(client.Envoie((dir / nom).string(), nom, erreur)) << nom << ": " << erreur;
            EXPECT_TRUE(client.EstConnecte()) << nom;
        }
        client.Deconnecte();
        for (const std::string& nom : noms)
            EXPECT_EQ(vttest::ReadBytes(racine / "site" / nom), "nouveau " + nom + std::string(1000, 'x')) << nom;
        const std::vector<std::string> commandes = serveur.Commandes();
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "USER"), 1) << ::testing::PrintToString(commandes);
    }
}


namespace {

// On an account that may not delete, the server holds a rename of the upload (each of them in
// turn), the client is stopped, and the server carries the rename out late, as `modes` say
// (serveur_ftp.py): some time after, or while the next publication of the same program folder
// uploads. Whatever lands on the final name is a whole upload, never empty or cut (or nothing:
// the copy was renamed away first); the final name always holds the old content or a whole new
// one; a publication that says it succeeded left its own.
void VerifieRenommageTardif(std::initializer_list<const char*> modes)
{
    const std::string ancien = "PK ancien";
    const std::string premier = "PK premier " + std::string(300000, '1');
    const std::string second = "PK second " + std::string(200000, '2');
    for (const char* mode : modes) {
        for (int rang = 1;; ++rang) {
            SCOPED_TRACE(std::string(mode) + ", rename held: " + std::to_string(rang));
            ASSERT_LE(rang, 10) << "more renames than an upload sends";
            vttest::TempDir dir, programme;
            const auto racine = dir / "racine";
            fs::create_directories(racine);
            vttest::WriteBytes(racine / "f.zip", ancien);
            vttest::WriteBytes(dir / "premier.zip", premier);
            vttest::WriteBytes(dir / "second.zip", second);
            ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true, "elrafmwMT");
            ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
            serveur.Prevoit("ftp-renommage-tardif", std::to_string(rang) + " " + mode);
            OptionsFtp o = Options(serveur, false);
            o.dossierProgramme = programme.str();
            std::string erreur;
            {
                ClientFtp client(o);
                ASSERT_TRUE(client.Connecte(erreur)) << erreur;
                std::atomic<bool> fini = false;
                std::thread arret([&, stop = o.arret] {
                    AttendJusqua([&] { return fini || serveur.ConsigneAtteinte("ftp-renommage-tardif"); });
                    if (!fini)
                        stop.Demande();
                });
                const bool envoye = client.Envoie((dir / "premier.zip").string(), "f.zip", erreur);
                fini = true;
                arret.join();
                if (!serveur.ConsigneAtteinte("ftp-renommage-tardif")) {
                    // Fewer renames than that: the upload went its way.
                    EXPECT_TRUE(envoye) << erreur;
                    EXPECT_TRUE(vttest::ReadBytes(racine / "f.zip") == premier);
                    break;
                }
                EXPECT_TRUE(!envoye || vttest::ReadBytes(racine / "f.zip") == premier) << erreur;
            }
            const std::string contenu = vttest::ReadBytes(racine / "f.zip");
            EXPECT_TRUE(contenu == ancien || contenu == premier) << contenu.size() << " bytes";
            if (std::string_view(mode).starts_with("delai")) {
                ASSERT_TRUE(AttendJusqua([&] { return serveur.Fait("ftp-renommage-tardif-fait"); }))
                    << "the held rename never landed";
            }
            // The next publication, its upload meeting the late rename.
            o.arret = Arret();
            ClientFtp suivant(o);
            ASSERT_TRUE(suivant.Connecte(erreur)) << erreur;
            const bool envoye = suivant.Envoie((dir / "second.zip").string(), "f.zip", erreur);
            suivant.Deconnecte();
            const std::string atterri = serveur.Lit("ftp-renommage-tardif-fait");
            if (atterri.ends_with(" f.zip")) {
                const std::string taille = atterri.substr(0, atterri.find(' '));
                EXPECT_TRUE(taille == "-1" || taille == std::to_string(premier.size()) ||
                            taille == std::to_string(second.size()))
                    << "a file of " << taille << " bytes renamed onto the final name";
            }
            const std::string fin = vttest::ReadBytes(racine / "f.zip");
            EXPECT_TRUE(fin == ancien || fin == premier || fin == second) << fin.size() << " bytes";
            if (envoye) {
                EXPECT_TRUE(fin == second) << erreur;
            }
        }
    }
}

} // namespace

TEST(Ftp, LateRenameAfterTheStopLeavesTheOldOrTheNewContent)
{
    VerifieRenommageTardif({"delai 1"});
}

// The same rename landing while the next publication writes its upload (once its file was
// opened, or once it took it whole).
TEST(Ftp, LateRenameDuringTheNextPublicationLeavesTheOldOrTheNewContent)
{
    VerifieRenommageTardif({"stor-debut", "stor-fin"});
}

// The server holds the copy's rename over the file, and that of the copy away after the owner's
// stop; it carries the first out after the next publication of the same program folder. The first
// publication's message says the rename may still land and which copy it would bring; the next
// one finds that copy by its key and removes it (or, where the account may not delete, renames it
// away and empties it), so that the late rename finds nothing and the file keeps the second
// upload.
TEST(Ftp, RenameCarriedOutAfterTheNextPublicationFindsItsCopySetAside)
{
    for (const bool suppression : {true, false}) {
        SCOPED_TRACE(suppression ? "may delete" : "may not delete");
        Banc b(suppression ? "" : "elrafmwMT");
        ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        std::string copie;
        {
            const std::string erreur = b.EnvoieArreteAuRenommage(true);
            ASSERT_TRUE(b.serveur->ConsigneAtteinte("ftp-renommage-tardif")) << "the copy's rename was never held";
            const std::vector<std::string> rnto = Arguments(*b.serveur, "RNTO");
            ASSERT_EQ(rnto.size(), 3u) << ::testing::PrintToString(rnto);
            copie = Arguments(*b.serveur, "RNFR").at(1);
            EXPECT_EQ(erreur, Phrases({std::string(tx::TransfertAnnule), Complete(tx::FichierAncienOuNouveau, {"f.zip"}),
                                       Complete(tx::RenommageTardif, {"f.zip", copie}),
                                       Complete(tx::NomLaissePossible, {tx::LaisseEntiere, copie}),
                                       Complete(tx::NomLaissePossible, {tx::LaisseEntiere, rnto[2]})}));
            EXPECT_TRUE(b.Lit(copie) == b.nouveau);
            EXPECT_TRUE(b.Lit("f.zip") == b.ancien);
        }

        ClientFtp suivant(b.Options());
        std::string erreur;
        ASSERT_TRUE(suivant.Connecte(erreur)) << erreur;
        EXPECT_TRUE(suivant.Envoie(b.localSecond, "f.zip", erreur)) << erreur;
        suivant.Deconnecte();
        EXPECT_TRUE(b.Lit("f.zip") == b.second);
        const std::vector<std::string> dele = Arguments(*b.serveur, "DELE");
        EXPECT_NE(std::find(dele.begin(), dele.end(), copie), dele.end()) << ::testing::PrintToString(dele);
        std::vector<std::string> caches;
        if (suppression) {
            EXPECT_EQ(erreur, "");
        } else {
            // Renamed away by the second publication's third rename, after the trial's and the
            // held one of the first, the first's rename away and the second's trial.
            const std::vector<std::string> rnfr = Arguments(*b.serveur, "RNFR"), rnto = Arguments(*b.serveur, "RNTO");
            ASSERT_EQ(rnfr.size(), 6u) << ::testing::PrintToString(rnfr);
            EXPECT_EQ(rnfr[4], copie);
            const std::string reste = rnto[4];
            EXPECT_EQ(erreur, Complete(tx::NomLaisseCertain, {tx::LaisseVide, reste}));
            EXPECT_EQ(b.Lit(reste), "");
            caches = {reste, NomEssai(2, b.Cle())};
            std::sort(caches.begin(), caches.end());
        }
        EXPECT_EQ(Caches(b.racine), caches);

        b.serveur->Signale();
        ASSERT_TRUE(AttendJusqua([&] { return b.serveur->Fait("ftp-renommage-tardif-fait"); }))
            << "the held rename never landed";
        EXPECT_EQ(b.serveur->Lit("ftp-renommage-tardif-fait"), "-1 f.zip");
        EXPECT_TRUE(b.Lit("f.zip") == b.second);
        EXPECT_EQ(Caches(b.racine), caches);
        EXPECT_EQ(CommandesSurLeFichier(*b.serveur, "f.zip"), 0);
    }
}

// Two program folders publish the same file at once on a server that answers each command late
// (each one's first upload waits for the other's): both put a whole upload in place and say
// nothing more; the file holds one of them whole; their hidden names differ, none written by both,
// and none stays.
TEST(Ftp, TwoProgramFoldersPublishingTheSameFileAtOnceEachPutTheirUploadInPlace)
{
    Banc b("", {"lent=20", "ensemble=2"});
    ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::TempDir autreProgramme;
    OptionsFtp autres = b.Options();
    autres.dossierProgramme = autreProgramme.str();
    ClientFtp clients[2] = {ClientFtp(b.Options()), ClientFtp(autres)};
    const std::string locaux[2] = {b.local, b.localSecond};
    std::string erreurs[2];
    bool envoyes[2] = {false, false};
    for (ClientFtp& c : clients)
        ASSERT_TRUE(c.Connecte(erreurs[0])) << erreurs[0];
    std::thread fils[2];
    for (int i = 0; i < 2; ++i)
        fils[i] = std::thread([&, i] { envoyes[i] = clients[i].Envoie(locaux[i], "f.zip", erreurs[i]); });
    for (std::thread& f : fils)
        f.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(envoyes[i]) << i << ": " << erreurs[i];
        EXPECT_EQ(erreurs[i], "") << i;
        clients[i].Deconnecte();
    }
    const std::string fin = b.Lit("f.zip");
    EXPECT_TRUE(fin == b.nouveau || fin == b.second) << fin.size() << " bytes";
    EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
    // Each hidden name written by one session; a copy of each program folder written.
    std::map<std::string, std::set<int>> ecrivains;
    for (const ServeurFtpTest::CommandeRecue& c : b.serveur->Journal())
        if (c.verbe == "STOR")
            ecrivains[c.argument.substr(c.argument.rfind('/') + 1)].insert(c.session);
    int copies[2] = {0, 0};
    for (const auto& [nom, sessions] : ecrivains) {
        EXPECT_EQ(sessions.size(), 1u) << nom;
        copies[0] += EstCopieDe(nom, "f.zip", b.Cle());
        copies[1] += EstCopieDe(nom, "f.zip", CleDuDossier(autreProgramme.str()));
    }
    EXPECT_EQ(copies[0], 1);
    EXPECT_EQ(copies[1], 1);
    // The two trials and the two copies, no upload straight under the name.
    EXPECT_EQ(ecrivains.size(), 6u) << ::testing::PrintToString(ecrivains);
}

// One program folder publishing twice at once (two sessions whose first uploads, the trials' first
// files, the server holds until both came): the trials share their names, and the rename of the
// one that comes second finds its source taken by the other. That proves nothing of the server:
// each publication puts its upload in place in one step, none goes straight under the name; the
// one that finds the program folder's clean-up taken says that earlier copies were not looked for.
TEST(Ftp, OneProgramFolderPublishingTwiceAtOnceReadsNoTrialAmiss)
{
    Banc b("", {"lent=20", "ensemble=2"});
    ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    ClientFtp clients[2] = {ClientFtp(b.Options()), ClientFtp(b.Options())};
    const std::string locaux[2] = {b.local, b.localSecond};
    std::string erreurs[2];
    bool envoyes[2] = {false, false};
    for (ClientFtp& c : clients)
        ASSERT_TRUE(c.Connecte(erreurs[0])) << erreurs[0];
    std::thread fils[2];
    for (int i = 0; i < 2; ++i)
        fils[i] = std::thread([&, i] { envoyes[i] = clients[i].Envoie(locaux[i], "f.zip", erreurs[i]); });
    for (std::thread& f : fils)
        f.join();
    for (ClientFtp& c : clients)
        c.Deconnecte();
    const std::string nonCherches = Complete(tx::RestesNonCherches, {"f.zip"});
    std::multiset<std::string> messages;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(envoyes[i]) << i << ": " << erreurs[i];
        messages.insert(erreurs[i]);
    }
    EXPECT_EQ(messages, (std::multiset<std::string>{"", nonCherches}));
    const std::string fin = b.Lit("f.zip");
    EXPECT_TRUE(fin == b.nouveau || fin == b.second) << fin.size() << " bytes";
    EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
    // No upload straight under the name; the second trial made again.
    EXPECT_EQ(Arguments(*b.serveur, "STOR").size(), 2u * 2u + 2u + 2u);
    const std::vector<std::string> stor = Arguments(*b.serveur, "STOR");
    EXPECT_EQ(std::count(stor.begin(), stor.end(), "f.zip"), 0) << ::testing::PrintToString(stor);
}

namespace {

// The hidden names a folder holds for `nom` (".<name>.<digits>.part").
long TemporairesDe(const fs::path& dossier, const std::string& nom)
{
    const std::vector<std::string> noms = NomsDossier(dossier);
    return std::count_if(noms.begin(), noms.end(), [&](const std::string& n) {
        return n.starts_with("." + nom + ".") && n.ends_with(".part");
    });
}

} // namespace

// Accounts that may not delete, on a server that renames over a file and on one that refuses
// to (553): each of two publications replaces every file, and at most one hidden upload stays
// per name.
TEST(Ftp, NoDeleteAccountsReplaceEveryFile)
{
    for (const bool sansEcrasement : {false, true}) {
        SCOPED_TRACE(sansEcrasement ? "no rename over a file" : "rename over a file");
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        std::filesystem::create_directories(racine);
        const std::vector<std::string> noms = {"fichiers_sources.zip", "index.php", "lisezmoi.txt", "neuf.zip"};
        for (size_t i = 0; i + 1 < noms.size(); ++i)
            vttest::WriteBytes(racine / noms[i], "ancien " + noms[i]);
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, sansEcrasement, true,
                               "elrafmwMT");
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        for (const int publication : {1, 2}) {
            SCOPED_TRACE(publication);
            ClientFtp client(Options(serveur, false));
            std::string erreur;
            ASSERT_TRUE(client.Connecte(erreur)) << erreur;
            for (const std::string& nom : noms) {
                vttest::WriteBytes(dir / nom, std::to_string(publication) + " " + nom + std::string(5000, 'x'));
                EXPECT_TRUE(client.Envoie((dir / nom).string(), nom, erreur)) << nom << ": " << erreur;
            }
            client.Deconnecte();
            for (const std::string& nom : noms) {
                EXPECT_EQ(vttest::ReadBytes(racine / nom), std::to_string(publication) + " " + nom + std::string(5000, 'x'))
                    << nom;
                EXPECT_LE(TemporairesDe(racine, nom), 1) << nom << ": " << ::testing::PrintToString(NomsDossier(racine));
            }
            const std::vector<std::string> restants = NomsDossier(racine);
            EXPECT_LE(restants.size(), 2 * noms.size()) << ::testing::PrintToString(restants);
        }
    }
}

// On an account that may not rename, a 20 MB upload in place of a file sends its bytes once:
// straight under its name, no copy sent first under another.
TEST(Ftp, ReplacingUploadOnAccountThatMayNotRenameSendsItsBytesOnce)
{
    vttest::TempDir dir;
    const auto racine = dir / "racine";
    std::filesystem::create_directories(racine);
    vttest::WriteBytes(racine / "fichiers_sql.zip", "PK ancien");
    const std::string octets = std::string(20 * 1024 * 1024, 'S');
    vttest::WriteBytes(dir / "a.zip", octets);
    ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true, "elradmwMT");
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    ClientFtp client(Options(serveur, false));
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    EXPECT_TRUE(client.Envoie((dir / "a.zip").string(), "fichiers_sql.zip", erreur)) << erreur;
    client.Deconnecte();
    EXPECT_TRUE(vttest::ReadBytes(racine / "fichiers_sql.zip") == octets);
    EXPECT_EQ(serveur.OctetsRecus(), static_cast<long long>(octets.size()));
    EXPECT_EQ(NomsDossier(racine), std::vector<std::string>{"fichiers_sql.zip"});
}

// What a connection learns holds for its folder: renames that work in a/ say nothing of b/,
// where the account may not rename; the old file of b/ is never deleted for a rename there, and
// both files end up replaced.
TEST(Ftp, RenamesLearntInOneFolderDoNotHoldInAnother)
{
    vttest::TempDir dir;
    const auto racine = dir / "racine";
    std::filesystem::create_directories(racine / "a");
    std::filesystem::create_directories(racine / "b");
    vttest::WriteBytes(racine / "a" / "f.zip", "PK ancien a");
    vttest::WriteBytes(racine / "b" / "f.zip", "PK ancien b");
    ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true, "elradfmwMT",
                           {{"b", "elradmwMT"}});
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::WriteBytes(dir / "a.zip", "PK nouveau a");
    vttest::WriteBytes(dir / "b.zip", "PK nouveau b");
    ClientFtp client(Options(serveur, false));
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    ASSERT_TRUE(client.ChangeRepertoire("a", erreur)) << erreur;
    EXPECT_TRUE(client.Envoie((dir / "a.zip").string(), "f.zip", erreur)) << erreur;
    EXPECT_EQ(erreur, "");
    ASSERT_TRUE(client.ChangeRepertoire("/b", erreur)) << erreur;
    EXPECT_TRUE(client.Envoie((dir / "b.zip").string(), "f.zip", erreur)) << erreur;
    client.Deconnecte();
    EXPECT_EQ(vttest::ReadBytes(racine / "a" / "f.zip"), "PK nouveau a");
    EXPECT_EQ(vttest::ReadBytes(racine / "b" / "f.zip"), "PK nouveau b");
    EXPECT_EQ(NomsDossier(racine / "a"), std::vector<std::string>{"f.zip"});
    EXPECT_EQ(NomsDossier(racine / "b"), std::vector<std::string>{"f.zip"});
}


// On a server without MLST, SIZE's refusal does not say a name is missing: a folder under the
// final name is seen in the listing, as MLST sees it; the copy's rename over it refused, nothing
// is replaced and the copy is removed.
TEST(Ftp, FolderUnderTheFinalNameWithoutMlstIsNotAFile)
{
    for (const char* inconnues : {"", "MLST"}) {
        SCOPED_TRACE(std::string("unknown: ") + inconnues);
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        fs::create_directories(racine / "f.zip" / "dedans");
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        serveur.Inconnues(inconnues);
        vttest::WriteBytes(dir / "a.zip", "PK nouveau");
        ClientFtp client(Options(serveur, false));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        EXPECT_FALSE(client.Envoie((dir / "a.zip").string(), "f.zip", erreur));
        EXPECT_EQ(erreur, Phrases({Complete(tx::EnvoiCibleDossier,
                                            {Complete(tx::RenommageRefuse, {"550 Is a directory."}), "f.zip"}),
                                   Complete(tx::FichierNonTouche, {"f.zip"})}));
        EXPECT_EQ(NomsDossier(racine), std::vector<std::string>{"f.zip"});
        EXPECT_TRUE(fs::is_directory(racine / "f.zip" / "dedans"));
        // The trial's empty file, then the copy over the folder.
        const std::vector<std::string> commandes = serveur.Commandes();
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "RNFR"), 2) << ::testing::PrintToString(commandes);
    }
}

// A server that stops answering a command without data is given up after the connection's
// delay, not the transfer's: the copy's rename over the file is held, the next connection renames
// the copy away and then over the file; the held rename, carried out afterwards, finds nothing.
// The stop, asked long after, only ends a wait that the delays did not bound.
TEST(Ftp, HeldCommandWaitsTheConnectionDelay)
{
    Banc b;
    ASSERT_TRUE(b.serveur->Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    // The first rename is the trial's.
    b.serveur->Prevoit("ftp-renommage-tardif", "2 signal");
    OptionsFtp o = b.Options();
    o.delaiConnexionMs = 1000;
    o.delaiLectureMs = 600000;
    ClientFtp client(o);
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    std::atomic<bool> fini = false;
    std::thread garde([&fini, stop = o.arret] {
        for (int i = 0; i < 18000 && !fini; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop.Demande();
    });
    const bool envoye = client.Envoie(b.local, "f.zip", erreur);
    fini = true;
    garde.join();
    ASSERT_TRUE(b.serveur->ConsigneAtteinte("ftp-renommage-tardif")) << "the copy's rename was never held";
    EXPECT_TRUE(envoye) << erreur;
    EXPECT_EQ(erreur, "");
    // The trial's, the held one, the copy away, the copy over the file from its new name.
    const std::vector<std::string> rnfr = Arguments(*b.serveur, "RNFR"), rnto = Arguments(*b.serveur, "RNTO");
    ASSERT_EQ(rnto.size(), 4u) << ::testing::PrintToString(rnto);
    EXPECT_EQ(rnfr[2], rnfr[1]);
    EXPECT_EQ(rnfr[3], rnto[2]);
    EXPECT_EQ(rnto[3], "f.zip");
    b.serveur->Signale();
    ASSERT_TRUE(AttendJusqua([&] { return b.serveur->Fait("ftp-renommage-tardif-fait"); }))
        << "the held rename never landed";
    EXPECT_EQ(b.serveur->Lit("ftp-renommage-tardif-fait"), "-1 f.zip");
    EXPECT_TRUE(b.Lit("f.zip") == b.nouveau);
    EXPECT_EQ(NomsDossier(b.racine), std::vector<std::string>{"f.zip"});
}

// A name that would leave the current folder, or name none, is neither written nor deleted.
TEST(Ftp, UnsafeRemoteNamesAreNeitherWrittenNorDeleted)
{
    vttest::TempDir dir;
    const auto racine = dir / "racine";
    std::filesystem::create_directories(racine / "site");
    vttest::WriteBytes(racine / "garde.zip", "garde");
    vttest::WriteBytes(dir / "a.zip", "PK");
    ServeurFtpTest serveur(racine.string(), false);
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    ClientFtp client(Options(serveur, false));
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    ASSERT_TRUE(client.ChangeRepertoire("site", erreur)) << erreur;
    const std::string noms[] = {"../garde.zip", "..", ".", "a\\b.zip", "", std::string("a\0b", 3), "a\rb", "a/b"};
    for (const std::string& nom : noms) {
        SCOPED_TRACE(NomDistantLisible(nom));
        const std::string attendu = Complete(Utf8VersAnsi("Nom de fichier distant invalide : %s"), {NomDistantLisible(nom)});
        EXPECT_FALSE(client.Envoie((dir / "a.zip").string(), nom, erreur));
        EXPECT_EQ(erreur, attendu);
        EXPECT_FALSE(client.Supprime(nom, erreur));
        EXPECT_EQ(erreur, attendu);
        EXPECT_TRUE(client.EstConnecte());
    }
    EXPECT_TRUE(NomsDossier(racine / "site").empty()) << ::testing::PrintToString(NomsDossier(racine / "site"));
    EXPECT_EQ(NomsDossier(racine), (std::vector<std::string>{"garde.zip", "site"}));
    EXPECT_EQ(vttest::ReadBytes(racine / "garde.zip"), "garde");
}

// A 250-byte name uploads, new or over an existing file (its temporary name is cut to stay
// within 255 bytes).
TEST(Ftp, LongRemoteNameUploads)
{
    vttest::TempDir dir;
    const auto racine = dir / "racine";
    std::filesystem::create_directories(racine);
    const std::string nom = std::string(246, 'n') + ".zip";
    vttest::WriteBytes(dir / "a.zip", "PK nouveau");
    for (const bool sansEcrasement : {false, true}) {
        SCOPED_TRACE(sansEcrasement ? "no rename over a file" : "rename over a file");
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, sansEcrasement);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        ClientFtp client(Options(serveur, false));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        for (const char* contenu : {"PK premier", "PK second"}) {
            vttest::WriteBytes(dir / "a.zip", contenu);
            ASSERT_TRUE(client.Envoie((dir / "a.zip").string(), nom, erreur)) << erreur;
            EXPECT_EQ(vttest::ReadBytes(racine / nom), contenu);
            EXPECT_EQ(NomsDossier(racine), std::vector<std::string>{nom});
        }
    }
}
