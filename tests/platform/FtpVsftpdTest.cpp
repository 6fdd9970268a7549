// The FTP client against vsftpd over explicit TLS, as it is set up by default: every data
// connection must reuse the control connection's TLS session, or the server refuses it ("522 SSL
// connection failed: session reuse required").
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/Ftp.h"
#include "platform/RemplacementDistant.h"
#include "support/ServeurVsftpdTest.h"
#include "support/TestSupport.h"

using namespace plat;
using vttest::ServeurVsftpdTest;

namespace {

OptionsFtp Options(const ServeurVsftpdTest& s)
{
    OptionsFtp o;
    o.hote = "127.0.0.1";
    o.port = s.Port();
    o.utilisateur = s.Utilisateur();
    o.motDePasse = s.MotDePasse();
    o.tls = true;
    o.fichierAutorites = s.Autorites();
    o.delaiConnexionMs = 30000;
    o.delaiLectureMs = 60000;
    return o;
}

std::string Octets(size_t taille, std::mt19937& alea)
{
    std::string octets(taille, '\0');
    for (char& c : octets)
        c = static_cast<char>(alea());
    return octets;
}

// One command on a connection of its own, after the login: the reply's code (0: no reply).
long Commande(const ServeurVsftpdTest& s, const std::string& commande, const std::string& televerse = {})
{
    CURL* h = curl_easy_init();
    curl_slist* avant = curl_slist_append(nullptr, commande.c_str());
    const std::string url = "ftp://127.0.0.1:" + std::to_string(s.Port()) + "/" + televerse;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_USERNAME, s.Utilisateur().c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.MotDePasse().c_str());
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_CAINFO, s.Autorites().c_str());
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 60L);
    std::string contenu = "contenu";
    if (televerse.empty()) {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(h, CURLOPT_QUOTE, avant);
    } else {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READDATA, &contenu);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, +[](char* tampon, size_t taille, size_t n, void* donnees) -> size_t {
            auto* c = static_cast<std::string*>(donnees);
            const size_t k = std::min(taille * n, c->size());
            std::copy_n(c->data(), k, tampon);
            c->erase(0, k);
            return k;
        });
        curl_easy_setopt(h, CURLOPT_POSTQUOTE, avant);
    }
    curl_easy_perform(h);
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    curl_slist_free_all(avant);
    curl_easy_cleanup(h);
    return code;
}

} // namespace

// Publications of four files, each on a connection of its own, as the publication does: every one
// succeeds, and the folder then holds the last one's files, whole, and nothing else.
TEST(FtpVsftpd, RepeatedTlsPublicationsAllSucceed)
{
    vttest::TempDir racine, local;
    ServeurVsftpdTest serveur((racine / "site").string());
    if (serveur.Indisponible())
        GTEST_SKIP() << serveur.Raison();
    ASSERT_TRUE(serveur.Pret()) << serveur.Raison();

    const std::vector<std::pair<std::string, size_t>> fichiers = {
        {"index.html", 3 * 1024}, {"style.css", 40 * 1024}, {"donnees.zip", 300 * 1024}, {"photo.jpg", 1024 * 1024}};
    std::mt19937 alea(20240611);
    std::vector<std::string> contenus(fichiers.size());
    std::vector<std::string> echecs;
    constexpr int Publications = 10;
    for (int p = 0; p < Publications; ++p) {
        for (size_t i = 0; i < fichiers.size(); ++i) {
            contenus[i] = Octets(fichiers[i].second, alea);
            vttest::WriteBytes(local / fichiers[i].first, contenus[i]);
        }
        ClientFtp client(Options(serveur));
        std::string erreur;
        bool reussie = client.Connecte(erreur);
        for (size_t i = 0; reussie && i < fichiers.size(); ++i)
            reussie = client.Envoie((local / fichiers[i].first).string(), fichiers[i].first, erreur) && erreur.empty();
        client.Deconnecte();
        if (!reussie)
            echecs.push_back("publication " + std::to_string(p + 1) + ": " + erreur);
    }
    EXPECT_TRUE(echecs.empty()) << echecs.size() << " of " << Publications << " publications failed:\n"
                                << [&] {
                                       std::string t;
                                       for (const auto& e : echecs)
                                           t += e + "\n";
                                       return t;
                                   }()
                                << serveur.Journal();
    std::vector<std::string> attendus;
    for (const auto& f : fichiers)
        attendus.push_back(f.first);
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(vttest::NomsDossier(racine / "site"), attendus);
    for (size_t i = 0; i < fichiers.size(); ++i)
        EXPECT_TRUE(vttest::ReadBytes(racine / "site" / fichiers[i].first) == contenus[i]) << fichiers[i].first;
}

// The harness makes accounts that may not rename or may not delete: each still logs in and
// uploads, and is refused only what it was denied.
TEST(FtpVsftpd, AccountsWithDeniedCommands)
{
    struct Cas {
        const char* refusees;
        long renommage;    // the reply to RNFR of an existing file
        long suppression;  // the reply to DELE of an existing file
    } cas[] = {
        {"RNFR,RNTO", 550, 250},
        {"DELE", 350, 550},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.refusees);
        vttest::TempDir racine, local;
        ServeurVsftpdTest serveur((racine / "site").string(), c.refusees);
        if (serveur.Indisponible())
            GTEST_SKIP() << serveur.Raison();
        ASSERT_TRUE(serveur.Pret()) << serveur.Raison();

        ClientFtp client(Options(serveur));
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur << "\n" << serveur.Journal();
        std::vector<EntreeFtp> entrees;
        EXPECT_TRUE(client.Liste(entrees, erreur)) << erreur;
        client.Deconnecte();

        // A plain upload (STOR under the final name), then the commands the account may be denied.
        EXPECT_EQ(Commande(serveur, "NOOP", "a.txt"), 200) << serveur.Journal();
        EXPECT_EQ(vttest::ReadBytes(racine / "site" / "a.txt"), "contenu");
        EXPECT_EQ(Commande(serveur, "RNFR a.txt"), c.renommage) << serveur.Journal();
        EXPECT_EQ(Commande(serveur, "DELE a.txt"), c.suppression) << serveur.Journal();
    }
}

// vsftpd's LIST hides the names beginning with "."; asked with "-a", it shows them: the earlier
// copies of this program folder are looked for there. A copy an earlier upload left is removed,
// a hidden file of the user's is left alone, and no report carries a note.
TEST(FtpVsftpd, EarlierCopiesAreFoundInTheListingWithHiddenNames)
{
    vttest::TempDir racine, local, programme;
    const std::string site = (racine / "site").string();
    ServeurVsftpdTest serveur(site);
    if (serveur.Indisponible())
        GTEST_SKIP() << serveur.Raison();
    ASSERT_TRUE(serveur.Pret()) << serveur.Raison();

    const std::optional<std::string> cle = CleDuDossier(programme.str());
    ASSERT_TRUE(cle.has_value());
    const std::string copie = NomCopie("f.zip", "0123456789ab", cle), utilisateur = ".htaccess";
    vttest::WriteBytes(racine / "site" / "f.zip", "ancien");
    vttest::WriteBytes(racine / "site" / copie, "copie d'un envoi interrompu");
    vttest::WriteBytes(racine / "site" / utilisateur, "Options -Indexes");
    vttest::WriteBytes(local / "f.zip", "nouveau");
    vttest::WriteBytes(local / "g.zip", "autre");
    OptionsFtp o = Options(serveur);
    o.dossierProgramme = programme.str();
    ClientFtp client(o);
    std::string erreur;
    ASSERT_TRUE(client.Connecte(erreur)) << erreur;
    for (const char* nom : {"g.zip", "f.zip"}) {
        EXPECT_TRUE(client.Envoie((local / nom).string(), nom, erreur)) << erreur;
        EXPECT_EQ(erreur, "") << nom;
    }
    client.Deconnecte();
    EXPECT_EQ(vttest::NomsDossier(racine / "site"), (std::vector<std::string>{utilisateur, "f.zip", "g.zip"}));
    EXPECT_EQ(vttest::ReadBytes(racine / "site" / "f.zip"), "nouveau");
    EXPECT_EQ(vttest::ReadBytes(racine / "site" / utilisateur), "Options -Indexes");
}
