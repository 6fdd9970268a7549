#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Ftp.h"
#include "platform/TexteAnsi.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

using namespace plat::litteraux;

using namespace plat;
using vttest::NomsDossier;
using vttest::ServeurFtpTest;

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
// that may not delete, the temporary file stays empty, and the message says so.
TEST(Ftp, StoppedOrFullDiskUploadLeavesTheOldFileWhole)
{
    const std::string ancien = std::string("PK ancien ") + std::string(100 * 1024, 'a');
    const struct {
        const char* nom;
        bool disquePlein, suppression;
    } cas[] = {{"stop", false, true}, {"full disk", true, true}, {"full disk, no deletion", true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool disquePlein = c.disquePlein;
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        std::filesystem::create_directories(racine);
        vttest::WriteBytes(racine / "fichiers_sources.zip", ancien);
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
        EXPECT_FALSE(client.Envoie((dir / "gros.zip").string(), "fichiers_sources.zip", erreur, [&](long long n) {
            if (n > 0 && !disquePlein)
                stop.Demande();
        }));
        if (disquePlein) {
            EXPECT_NE(erreur.find("disque plein"), std::string::npos) << erreur;
            EXPECT_NE(erreur.find("No space left on device"), std::string::npos) << erreur;
            EXPECT_TRUE(client.EstConnecte());
        } else {
            EXPECT_EQ(erreur.rfind(Utf8VersAnsi("Transfert annulé"), 0), 0u) << erreur;
            EXPECT_FALSE(client.EstConnecte());
        }
        EXPECT_TRUE(vttest::ReadBytes(racine / "fichiers_sources.zip") == ancien);
        const std::vector<std::string> noms = NomsDossier(racine);
        if (c.suppression) {
            EXPECT_EQ(noms, std::vector<std::string>{"fichiers_sources.zip"});
            continue;
        }
        ASSERT_EQ(noms.size(), 2u) << ::testing::PrintToString(noms);
        EXPECT_TRUE(noms[0].starts_with(".fichiers_sources.zip.") && noms[0].ends_with(".part")) << noms[0];
        EXPECT_EQ(vttest::ReadBytes(racine / noms[0]), "");
        EXPECT_NE(erreur.find(Utf8VersAnsi(" ; la copie envoyée <"_utf8 + noms[0] +
                                           "> n'a pas pu être effacée et reste vide sur le serveur"_utf8)),
                  std::string::npos)
            << erreur;
    }
}

// A server that refuses to rename over an existing file: the old one is deleted just before the
// rename, and the upload still replaces it; a new name needs no deletion.
TEST(Ftp, UploadReplacesAFileOnAServerThatDoesNotRenameOverOne)
{
    vttest::TempDir dir;
    const auto racine = dir / "racine";
    std::filesystem::create_directories(racine);
    vttest::WriteBytes(racine / "fichiers_sql.zip", "ancien");
    ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, true);
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    vttest::WriteBytes(dir / "a.zip", "nouveau");
    ClientFtp client(Options(serveur, false));
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    ASSERT_TRUE(client.Envoie((dir / "a.zip").string(), "fichiers_sql.zip", erreur)) << erreur;
    // The first rename's refusal is not left beside the success.
    EXPECT_EQ(erreur, "");
    ASSERT_TRUE(client.Envoie((dir / "a.zip").string(), "neuf.zip", erreur)) << erreur;
    EXPECT_EQ(vttest::ReadBytes(racine / "fichiers_sql.zip"), "nouveau");
    EXPECT_EQ(vttest::ReadBytes(racine / "neuf.zip"), "nouveau");
    EXPECT_EQ(NomsDossier(racine), (std::vector<std::string>{"fichiers_sql.zip", "neuf.zip"}));
}

namespace {

// An upload replacing a file on a server that does not rename over one, whose renames after the
// deletion of the old file are refused or held as the test says.
struct RemplacementFtp {
    vttest::TempDir dir;
    std::filesystem::path racine = dir / "racine";
    const std::string ancien = "PK ancien", nouveau = std::string("PK nouveau ") + std::string(50000, 'n');
    ServeurFtpTest serveur{(dir / "racine").string(), false, "publieur", "m0t-de-passe", -1, true, true};
    OptionsFtp options;
    RemplacementFtp()
    {
        std::filesystem::create_directories(racine);
        vttest::WriteBytes(racine / "fichiers_sources.zip", ancien);
        vttest::WriteBytes(dir / "a.zip", nouveau);
        options = Options(serveur, false);
    }
    // The upload stays under its temporary name, whole, and the message names it and says that
    // the remote file is missing until the next publication.
    void VerifieTemporaireGarde(const std::string& erreur) const
    {
        const std::vector<std::string> noms = NomsDossier(racine);
        ASSERT_EQ(noms.size(), 1u) << ::testing::PrintToString(noms);
        const std::string& temporaire = noms[0];
        EXPECT_EQ(temporaire.rfind(".fichiers_sources.zip.", 0), 0u) << temporaire;
        EXPECT_TRUE(temporaire.ends_with(".part")) << temporaire;
        EXPECT_TRUE(vttest::ReadBytes(racine / temporaire) == nouveau);
        EXPECT_NE(erreur.find("<" + temporaire + ">"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(Utf8VersAnsi("<fichiers_sources.zip> manque jusqu'à la prochaine publication")),
                  std::string::npos)
            << erreur;
    }
};

} // namespace

// Once the old file was deleted for a rename that the server then refuses, the upload is never
// deleted: a refusal that lasts leaves it whole under its temporary name, which the message
// gives; a refusal that passes is retried into place.
TEST(Ftp, RenameRefusedAfterTheDeletionKeepsTheWholeUpload)
{
    for (const int refus : {-1, 1}) {
        SCOPED_TRACE(refus);
        RemplacementFtp r;
        ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        r.serveur.RefuseRenommages(refus);
        ClientFtp client(r.options);
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const bool envoye = client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur);
        if (refus < 0) {
            EXPECT_FALSE(envoye);
            r.VerifieTemporaireGarde(erreur);
            EXPECT_NE(erreur.find("550 Rename refused."), std::string::npos) << erreur;
            EXPECT_EQ(erreur.find(Utf8VersAnsi("resté tel qu'il était")), std::string::npos) << erreur;
        } else {
            EXPECT_TRUE(envoye) << erreur;
            EXPECT_EQ(erreur, "");
            EXPECT_TRUE(vttest::ReadBytes(r.racine / "fichiers_sources.zip") == r.nouveau);
            EXPECT_EQ(NomsDossier(r.racine), std::vector<std::string>{"fichiers_sources.zip"});
        }
    }
}

// The owner's stop while the server holds the rename that follows the deletion: the deletion was
// answered, so one rename still goes, over a short connection of its own. Done, the upload is in
// place; held too, the upload stays whole under its temporary name, the remote file said missing
// unless a held rename is still carried out.
TEST(Ftp, StopAfterTheDeletionRenamesOnceMore)
{
    for (const int bloques : {1, 2}) {
        SCOPED_TRACE(bloques == 1 ? "the rename after the stop done" : "the rename after the stop held too");
        RemplacementFtp r;
        ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        r.serveur.BloqueRenommage(bloques);
        ClientFtp client(r.options);
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        std::atomic<bool> fini = false;
        std::thread arret([&, stop = r.options.arret] {
            for (int i = 0; i < 6000 && !fini && !r.serveur.RenommageBloque(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stop.Demande();
        });
        const bool envoye = client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur);
        fini = true;
        arret.join();
        ASSERT_TRUE(r.serveur.RenommageBloque()) << "the rename after the deletion was never reached";
        if (bloques == 1) {
            EXPECT_TRUE(envoye) << erreur;
            EXPECT_EQ(erreur, "");
            EXPECT_TRUE(vttest::ReadBytes(r.racine / "fichiers_sources.zip") == r.nouveau);
            EXPECT_EQ(NomsDossier(r.racine), std::vector<std::string>{"fichiers_sources.zip"});
        } else {
            EXPECT_FALSE(envoye);
            r.VerifieTemporaireGarde(erreur);
            EXPECT_NE(erreur.find(Utf8VersAnsi("à moins que le renommage interrompu n'ait abouti")), std::string::npos)
                << erreur;
        }
        // The trial's empty file onto another free name, the upload over the old file, after the
        // deletion, and once after the stop; the trial's file deleted, then the old file.
        const std::vector<std::string> commandes = r.serveur.Commandes();
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "RNFR"), 4) << ::testing::PrintToString(commandes);
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "DELE"), 2) << ::testing::PrintToString(commandes);
    }
}

// What the server holds after a failed rename decides, never the error alone: the remote file
// or the whole upload is always there, a success leaves no error text, and every message says
// what is on the server.
TEST(Ftp, FailedRenameEndsAsTheServerIsSeen)
{
    enum class Fin {
        EnPlace,           // the upload under its final name alone
        AncienGarde,       // the old file as it was, no temporary file
        TemporaireGarde,   // the whole upload under its temporary name, the old file deleted
        PeutManquer,       // the server gone: the upload kept, named, the file said maybe missing
    };
    struct Cas {
        const char* nom;
        const char* consigne;  // serveur_ftp.py
        const char* variante;
        int refus;             // renames refused after the deletion
        Fin fin;
    } cas[] = {
        {"the upload removed before the rename", "ftp-efface-avant-renommage", "1", 0, Fin::AncienGarde},
        {"the deletion's reply lost, renames refused", "ftp-coupe-apres-suppression", "1", -1, Fin::TemporaireGarde},
        {"the deletion's reply lost", "ftp-coupe-apres-suppression", "1", 0, Fin::EnPlace},
        {"the server dead after the deletion", "ftp-arret-apres-suppression", "sans-reponse", 0, Fin::PeutManquer},
        {"the server dead after the deletion's reply", "ftp-arret-apres-suppression", "apres-reponse", 0,
         Fin::PeutManquer},
        {"the rename's reply lost once done", "ftp-coupe-apres-renommage", "1", 0, Fin::EnPlace},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        RemplacementFtp r;
        ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        r.serveur.Prevoit(c.consigne, c.variante);
        if (c.refus)
            r.serveur.RefuseRenommages(c.refus);
        ClientFtp client(r.options);
        std::string erreur = "avant";
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const bool envoye = client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur);
        EXPECT_TRUE(r.serveur.ConsigneAtteinte(c.consigne)) << "the server's failure was never reached";
        const std::vector<std::string> noms = NomsDossier(r.racine);
        switch (c.fin) {
        case Fin::EnPlace:
            EXPECT_TRUE(envoye);
            EXPECT_EQ(erreur, "");
            EXPECT_EQ(noms, std::vector<std::string>{"fichiers_sources.zip"});
            EXPECT_TRUE(vttest::ReadBytes(r.racine / "fichiers_sources.zip") == r.nouveau);
            break;
        case Fin::AncienGarde:
            EXPECT_FALSE(envoye);
            EXPECT_EQ(noms, std::vector<std::string>{"fichiers_sources.zip"});
            EXPECT_EQ(vttest::ReadBytes(r.racine / "fichiers_sources.zip"), r.ancien);
            EXPECT_NE(erreur.find(Utf8VersAnsi("<fichiers_sources.zip> est resté tel qu'il était")), std::string::npos)
                << erreur;
            EXPECT_EQ(erreur.find(Utf8VersAnsi("reste entière")), std::string::npos) << erreur;
            EXPECT_EQ(erreur.find("manque"), std::string::npos) << erreur;
            break;
        case Fin::TemporaireGarde:
            EXPECT_FALSE(envoye);
            r.VerifieTemporaireGarde(erreur);
            break;
        case Fin::PeutManquer:
            EXPECT_FALSE(envoye);
            ASSERT_EQ(noms.size(), 1u) << ::testing::PrintToString(noms);
            EXPECT_TRUE(noms[0].ends_with(".part")) << noms[0];
            EXPECT_TRUE(vttest::ReadBytes(r.racine / noms[0]) == r.nouveau);
            EXPECT_NE(erreur.find("<" + noms[0] + ">"), std::string::npos) << erreur;
            EXPECT_NE(erreur.find("<fichiers_sources.zip> peut manquer"), std::string::npos) << erreur;
            break;
        }
    }
}

// A deletion that the server carries out after the client stopped waiting for its reply (the
// command delay passed, or the owner's stop came): the upload is never removed; once the
// deletion lands, the folder holds it whole under its temporary name, which the message gives
// with the remote file said missing or maybe missing.
TEST(Ftp, DeletionCarriedOutLateKeepsTheUpload)
{
    for (const bool arret : {false, true}) {
        SCOPED_TRACE(arret ? "stopped during the deletion" : "the deletion's reply awaited past the delay");
        RemplacementFtp r;
        ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        // Carried out 3 s after it came: well past the client's delay of 1 s, or, with the stop
        // asked as soon as the deletion comes, long before the delay.
        r.options.delaiConnexionMs = arret ? 15000 : 1000;
        r.serveur.Prevoit("ftp-suppression-tardive", "3");
        ClientFtp client(r.options);
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        std::atomic<bool> fini = false;
        std::thread garde([&, stop = r.options.arret] {
            for (int i = 0; i < 6000 && !fini && !(arret && r.serveur.ConsigneAtteinte("ftp-suppression-tardive")); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (arret)
                stop.Demande();
        });
        EXPECT_FALSE(client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur));
        fini = true;
        garde.join();
        ASSERT_TRUE(r.serveur.ConsigneAtteinte("ftp-suppression-tardive")) << "the deletion was never sent";
        for (int i = 0; i < 3000 && !r.serveur.Fait("ftp-suppression-tardive-faite"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(r.serveur.Fait("ftp-suppression-tardive-faite")) << "the late deletion never landed";
        const std::vector<std::string> noms = NomsDossier(r.racine);
        ASSERT_EQ(noms.size(), 1u) << ::testing::PrintToString(noms) << "\n" << erreur;
        EXPECT_TRUE(noms[0].ends_with(".part")) << noms[0];
        EXPECT_TRUE(vttest::ReadBytes(r.racine / noms[0]) == r.nouveau);
        EXPECT_NE(erreur.find("<" + noms[0] + ">"), std::string::npos) << erreur;
        // Seen before the deletion landed (the usual case): maybe missing; after: missing.
        EXPECT_TRUE(erreur.find("<fichiers_sources.zip> peut manquer") != std::string::npos ||
                    erreur.find(Utf8VersAnsi("<fichiers_sources.zip> manque jusqu'à")) != std::string::npos)
            << erreur;
        EXPECT_EQ(erreur.find(Utf8VersAnsi("resté tel qu'il était")), std::string::npos) << erreur;
        if (arret) {
            EXPECT_EQ(erreur.rfind(Utf8VersAnsi("Transfert annulé ; "), 0), 0u) << erreur;
        }
    }
}

// After an explicit refusal the two names alone are looked at (MLST; SIZE on a server without
// it), never the folder's listing unless the server knows neither or SIZE refuses a name (as it
// does a missing name, a folder and an unreadable file alike): a rename refused over the old
// file deletes it and renames again; a rename that the server carried out but answered 553 is
// seen done.
TEST(Ftp, ExplicitRefusalLooksAtTheTwoNamesOnly)
{
    for (const char* inconnues : {"", "MLST", "MLST,SIZE"}) {
        for (const bool faitMaisRefuse : {false, true}) {
            SCOPED_TRACE(std::string(faitMaisRefuse ? "renamed but answered 553" : "refused over the old file") +
                         ", unknown: " + inconnues);
            RemplacementFtp r;
            ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
            r.serveur.Inconnues(inconnues);
            if (faitMaisRefuse)
                r.serveur.Prevoit("ftp-renommage-fait-refuse");
            ClientFtp client(r.options);
            std::string erreur = "avant";
            ASSERT_TRUE(client.Connecte(erreur)) << erreur;
            EXPECT_TRUE(client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur)) << erreur;
            EXPECT_EQ(erreur, "");
            EXPECT_TRUE(vttest::ReadBytes(r.racine / "fichiers_sources.zip") == r.nouveau);
            EXPECT_EQ(NomsDossier(r.racine), std::vector<std::string>{"fichiers_sources.zip"});
            const std::vector<std::string> commandes = r.serveur.Commandes();
            auto nombre = [&](const char* verbe) { return std::count(commandes.begin(), commandes.end(), verbe); };
            const std::string_view sans = inconnues;
            const auto listes = nombre("MLSD") + nombre("LIST") + nombre("NLST");
            if (sans == "MLST,SIZE") {
                EXPECT_GT(listes, 0);
            } else {
                // SIZE refuses the upload's name once it was renamed.
                EXPECT_EQ(listes, sans == "MLST" && faitMaisRefuse ? 1 : 0);
            }
            // The trial's empty file, then the old file.
            EXPECT_EQ(nombre("DELE"), faitMaisRefuse ? 1 : 2);
            // An unknown command is tried once; the temporary name is looked at before it is
            // written, then the two names after the refusal.
            EXPECT_EQ(nombre("MLST"), sans.empty() ? 3 : 1);
            EXPECT_EQ(nombre("SIZE"), sans.empty() ? 0 : sans == "MLST" ? 3 : 1);
        }
    }
}

// An account that may upload but not rename (with or without the right to delete): each
// publication, a new connection, puts every file in place under its own name and says so; the
// old file is never deleted for a rename. The first file of a connection finds out that renames
// are refused with an empty file, before any data; every file's data then goes straight under
// its name, once. The empty file goes where the account may delete; elsewhere it stays, one for
// every publication.
TEST(Ftp, AccountThatMayNotRenameGetsEachFileInPlace)
{
    for (const bool suppression : {true, false}) {
        SCOPED_TRACE(suppression ? "may delete" : "may not delete");
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        std::filesystem::create_directories(racine);
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true,
                               suppression ? "elradmwMT" : "elramwMT");
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        size_t vues = 0;
        for (const int publication : {1, 2}) {
            SCOPED_TRACE(publication);
            const std::string archive = "PK archive " + std::to_string(publication) + std::string(30000, 'a');
            const std::string index = "<?php // " + std::to_string(publication);
            vttest::WriteBytes(dir / "a.zip", archive);
            vttest::WriteBytes(dir / "index.php", index);
            ClientFtp client(Options(serveur, false));
            std::string erreur;
            ASSERT_TRUE(client.Connecte(erreur)) << erreur;
            ASSERT_TRUE(client.Envoie((dir / "a.zip").string(), "fichiers_sources.zip", erreur)) << erreur;
            EXPECT_NE(erreur.find(Utf8VersAnsi("renommages refusés par le serveur : <fichiers_sources.zip> a été "
                                               "envoyé directement sous son nom")),
                      std::string::npos)
                << erreur;
            EXPECT_EQ(erreur.find(Utf8VersAnsi("n'a pas pu être effacée et reste vide sur le serveur")) ==
                          std::string::npos,
                      suppression)
                << erreur;
            ASSERT_TRUE(client.Envoie((dir / "index.php").string(), "index.php", erreur)) << erreur;
            EXPECT_EQ(erreur, Utf8VersAnsi("renommages refusés par le serveur : <index.php> a été envoyé "
                                           "directement sous son nom"));
            client.Deconnecte();

            EXPECT_TRUE(vttest::ReadBytes(racine / "fichiers_sources.zip") == archive);
            EXPECT_EQ(vttest::ReadBytes(racine / "index.php"), index);
            // Where the account may not delete, the trial's empty file stays, the same one for
            // every connection.
            std::vector<std::string> noms = NomsDossier(racine);
            const auto temporaires = std::count_if(noms.begin(), noms.end(), [](const std::string& n) {
                return n.starts_with(".fichiers_sources.zip.") && n.ends_with(".part");
            });
            for (const std::string& n : noms)
                if (n.ends_with(".part")) {
                    EXPECT_EQ(vttest::ReadBytes(racine / n), "") << n;
                }
            EXPECT_EQ(temporaires, suppression ? 0 : 1) << ::testing::PrintToString(noms);
            EXPECT_EQ(noms.size(), 2u + static_cast<size_t>(temporaires)) << ::testing::PrintToString(noms);

            // One rename, the trial's; the empty trial, then each file once; the trial's file
            // deleted (or its deletion refused).
            const std::vector<std::string> toutes = serveur.Commandes();
            const std::vector<std::string> commandes(toutes.begin() + static_cast<long>(vues), toutes.end());
            vues = toutes.size();
            auto nombre = [&](const char* verbe) { return std::count(commandes.begin(), commandes.end(), verbe); };
            EXPECT_EQ(nombre("RNFR"), 1) << ::testing::PrintToString(commandes);
            EXPECT_EQ(nombre("STOR"), 3) << ::testing::PrintToString(commandes);
            EXPECT_EQ(nombre("DELE"), 1) << ::testing::PrintToString(commandes);
        }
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

// The hidden uploads (".<name>.<8 digits>.part") that a folder holds for `nom`.
long TemporairesDe(const std::filesystem::path& dossier, const std::string& nom)
{
    const std::vector<std::string> noms = NomsDossier(dossier);
    return std::count_if(noms.begin(), noms.end(), [&](const std::string& n) {
        return n.starts_with("." + nom + ".") && n.ends_with(".part");
    });
}

// Waits (a minute at most) for `fait`.
bool AttendJusqua(const std::function<bool()>& fait)
{
    for (int i = 0; i < 6000 && !fait(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fait();
}

} // namespace

namespace {

// On an account that may not delete, the server holds a rename of the upload (each of them in
// turn), the client is stopped, and the server carries the rename out late, as `modes` say
// (serveur_ftp.py): some time after, or while the next publication uploads. The file renamed onto
// the final name is always a whole upload, never empty or cut; the final name always holds the
// old content or a whole new one; a publication that says it succeeded left its own.
void VerifieRenommageTardif(std::initializer_list<const char*> modes)
{
    const std::string ancien = "PK ancien";
    const std::string premier = "PK premier " + std::string(300000, '1');
    const std::string second = "PK second " + std::string(200000, '2');
    for (const char* mode : modes) {
        for (int rang = 1;; ++rang) {
            SCOPED_TRACE(std::string(mode) + ", rename held: " + std::to_string(rang));
            ASSERT_LE(rang, 10) << "more renames than an upload sends";
            vttest::TempDir dir;
            const auto racine = dir / "racine";
            std::filesystem::create_directories(racine);
            vttest::WriteBytes(racine / "f.zip", ancien);
            vttest::WriteBytes(dir / "premier.zip", premier);
            vttest::WriteBytes(dir / "second.zip", second);
            ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true, "elrafmwMT");
            ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
            serveur.Prevoit("ftp-renommage-tardif", std::to_string(rang) + " " + mode);
            std::string erreur;
            {
                OptionsFtp o = Options(serveur, false);
                ClientFtp client(o);
                ASSERT_TRUE(client.Connecte(erreur)) << erreur;
                std::atomic<bool> fini = false;
                std::thread arret([&, stop = o.arret] {
                    for (int i = 0; i < 6000 && !fini && !serveur.ConsigneAtteinte("ftp-renommage-tardif"); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
                EXPECT_EQ(envoye, vttest::ReadBytes(racine / "f.zip") == premier) << erreur;
            }
            const std::string contenu = vttest::ReadBytes(racine / "f.zip");
            EXPECT_TRUE(contenu == ancien || contenu == premier) << contenu.size() << " bytes";
            if (std::string_view(mode).starts_with("delai")) {
                ASSERT_TRUE(AttendJusqua([&] { return serveur.Fait("ftp-renommage-tardif-fait"); }))
                    << "the held rename never landed";
            }
            // The next publication, its upload meeting the late rename.
            ClientFtp suivant(Options(serveur, false));
            ASSERT_TRUE(suivant.Connecte(erreur)) << erreur;
            const bool envoye = suivant.Envoie((dir / "second.zip").string(), "f.zip", erreur);
            suivant.Deconnecte();
            const std::string atterri = serveur.Lit("ftp-renommage-tardif-fait");
            if (atterri.ends_with(" f.zip")) {
                const std::string taille = atterri.substr(0, atterri.find(' '));
                EXPECT_TRUE(taille == std::to_string(premier.size()) || taille == std::to_string(second.size()))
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
// opened, or once it took it whole): the next publication finds the whole upload still under the
// temporary name and writes under another one.
TEST(Ftp, LateRenameDuringTheNextPublicationLeavesTheOldOrTheNewContent)
{
    VerifieRenommageTardif({"stor-debut", "stor-fin"});
}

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
// final name is seen in the listing, as MLST sees it, and the upload goes.
TEST(Ftp, FolderUnderTheFinalNameWithoutMlstIsNotAFile)
{
    for (const char* inconnues : {"", "MLST"}) {
        SCOPED_TRACE(std::string("unknown: ") + inconnues);
        vttest::TempDir dir;
        const auto racine = dir / "racine";
        std::filesystem::create_directories(racine / "f.zip" / "dedans");
        ServeurFtpTest serveur(racine.string(), false, "publieur", "m0t-de-passe", -1, false, true);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        serveur.Inconnues(inconnues);
        vttest::WriteBytes(dir / "a.zip", "PK nouveau");
        ClientFtp client(Options(serveur, false));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        EXPECT_FALSE(client.Envoie((dir / "a.zip").string(), "f.zip", erreur));
        EXPECT_NE(erreur.find(Utf8VersAnsi("<f.zip> n'est pas un fichier sur le serveur : rien n'a été remplacé et la "
                                           "copie envoyée <.f.zip.")),
                  std::string::npos)
            << erreur;
        EXPECT_NE(erreur.find(Utf8VersAnsi(".part> a été effacée")), std::string::npos) << erreur;
        EXPECT_EQ(NomsDossier(racine), std::vector<std::string>{"f.zip"});
        EXPECT_TRUE(std::filesystem::is_directory(racine / "f.zip" / "dedans"));
        // The trial's empty file, then the upload over the folder.
        const std::vector<std::string> commandes = serveur.Commandes();
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), "RNFR"), 2) << ::testing::PrintToString(commandes);
    }
}

// A server that stops answering a command without data is given up after the connection's
// delay, not the transfer's: the rename held after the deletion times out, the next connection
// renames. The stop, asked long after, only ends a wait that the delays did not bound.
TEST(Ftp, HeldCommandWaitsTheConnectionDelay)
{
    RemplacementFtp r;
    ASSERT_TRUE(r.serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    r.serveur.BloqueRenommage();
    r.options.delaiConnexionMs = 1000;
    r.options.delaiLectureMs = 600000;
    ClientFtp client(r.options);
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    std::atomic<bool> fini = false;
    std::thread garde([&fini, stop = r.options.arret] {
        for (int i = 0; i < 18000 && !fini; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop.Demande();
    });
    const bool envoye = client.Envoie((r.dir / "a.zip").string(), "fichiers_sources.zip", erreur);
    fini = true;
    garde.join();
    EXPECT_TRUE(r.serveur.RenommageBloque()) << "the rename after the deletion was never held";
    EXPECT_TRUE(envoye) << erreur;
    EXPECT_EQ(erreur, "");
    EXPECT_TRUE(vttest::ReadBytes(r.racine / "fichiers_sources.zip") == r.nouveau);
    EXPECT_EQ(NomsDossier(r.racine), std::vector<std::string>{"fichiers_sources.zip"});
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

// The temporary name of an upload: hidden, unique, ending in ".part", within 255 bytes, its copy
// of the name cut on a character of the server's UTF-8.
TEST(Ftp, TemporaryNameStaysWithin255Bytes)
{
    struct Cas {
        std::string nom;
        std::string copie;  // what the temporary name keeps of it
    };
    const std::string e = "\xC3\xA9";  // "é" in UTF-8
    const Cas cas[] = {
        {"fichiers_sources.zip", "fichiers_sources.zip"},
        {std::string(240, 'a'), std::string(240, 'a')},
        {std::string(250, 'a'), std::string(240, 'a')},
        {std::string(239, 'a') + e + "b.zip", std::string(239, 'a')},
        {std::string(238, 'a') + e + "b.zip", std::string(238, 'a') + e},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.size());
        const std::string t = NomTemporaireEnvoi(c.nom);
        EXPECT_LE(t.size(), 255u);
        EXPECT_EQ(t.substr(0, c.copie.size() + 2), "." + c.copie + ".") << t;
        EXPECT_EQ(t.size(), c.copie.size() + 15) << t;
        EXPECT_TRUE(t.ends_with(".part")) << t;
        // One name per remote name: what an upload leaves is taken up by the next one.
        EXPECT_EQ(t, NomTemporaireEnvoi(c.nom));
        const std::string autre = NomSondeEnvoi(c.nom);
        EXPECT_NE(autre, t);
        EXPECT_EQ(autre.size(), t.size());
    }
}
