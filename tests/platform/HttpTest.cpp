#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <sys/socket.h>

#include "platform/CodePage.h"
#include "platform/Http.h"
#include "platform/TexteAnsi.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

using namespace plat::litteraux;

using namespace plat;
using vttest::ReponseScriptee;
using vttest::PortFerme;
using vttest::PortMuet;
using vttest::ServeurHttpTest;

namespace {

ReponseScriptee Texte(const std::string& corps, int code = 200)
{
    ReponseScriptee r;
    r.code = code;
    r.corps = corps;
    return r;
}

long long MillisecondesDepuis(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

TEST(Http, GetReturnsStatusAndBodyAndSendsQuery)
{
    ServeurHttpTest serveur;
    serveur.Repond("/scripts/info.php", Texte(std::string("ok\r\n\x80\0fin", 9)));
    ClientHttp client;
    ReponseHttp r = client.Get(serveur.Url("/scripts/info.php?a=1&b=x%20y"));
    EXPECT_TRUE(r.Reussie());
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(r.corps, std::string("ok\r\n\x80\0fin", 9));
    EXPECT_EQ(r.erreur, "");
    auto req = serveur.Requetes();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].methode, "GET");
    EXPECT_EQ(req[0].chemin, "/scripts/info.php");
    EXPECT_EQ(req[0].requete, "a=1&b=x%20y");
    EXPECT_EQ(req[0].Entete("Authorization"), "");

    // A status outside 2xx is a response, not a transport error.
    ReponseHttp absent = client.Get(serveur.Url("/absent"));
    EXPECT_EQ(absent.code, 404);
    EXPECT_EQ(absent.erreur, "");
    EXPECT_EQ(absent.corps, "introuvable");
    EXPECT_FALSE(absent.Reussie());
}

TEST(Http, PostEncodesFormFieldsByteForByte)
{
    ServeurHttpTest serveur;
    serveur.Repond("/maj.php", Texte("fait"));
    ClientHttp client;
    ReponseHttp r = client.Post(serveur.Url("/maj.php"),
                                {{"fichier", "system/config.conf"}, {"texte", "a&b=c d+\xE9\x80/"}, {"vide", ""}});
    EXPECT_TRUE(r.Reussie());
    EXPECT_EQ(r.corps, "fait");
    auto req = serveur.Requetes();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].methode, "POST");
    EXPECT_EQ(req[0].Entete("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(req[0].corps, "fichier=system%2Fconfig.conf&texte=a%26b%3Dc%20d%2B%E9%80%2F&vide=");
    EXPECT_EQ(req[0].Entete("Expect"), "");
}

TEST(Http, MultipartSendsFieldsAndFiles)
{
    vttest::TempDir dir;
    std::string contenu("PK\x03\x04 archive\r\n\0\xFF", 16);
    vttest::WriteBytes(dir / "archive.zip", contenu);
    ServeurHttpTest serveur;
    serveur.Repond("/upload.php", Texte("recu"));
    ClientHttp client;
    ReponseHttp r = client.PostMultipart(serveur.Url("/upload.php"), {{"dossier", "demo"}},
                                         {{"fichier", (dir / "archive.zip").string(), "", "application/zip"},
                                          {"copie", (dir / "archive.zip").string(), "autre.zip", ""}});
    ASSERT_TRUE(r.Reussie()) << r.erreur;
    auto req = serveur.Requetes();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].Entete("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    const std::string& c = req[0].corps;
    EXPECT_NE(c.find("Content-Disposition: form-data; name=\"dossier\"\r\n\r\ndemo\r\n"), std::string::npos);
    EXPECT_NE(c.find("name=\"fichier\"; filename=\"archive.zip\"\r\nContent-Type: application/zip\r\n\r\n" +
                     contenu + "\r\n"),
              std::string::npos);
    EXPECT_NE(c.find("name=\"copie\"; filename=\"autre.zip\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                     contenu + "\r\n"),
              std::string::npos);

    // A missing file fails before anything is sent.
    ReponseHttp manque =
        client.PostMultipart(serveur.Url("/upload.php"), {}, {{"fichier", (dir / "absent.zip").string(), "", ""}});
    EXPECT_FALSE(manque.Reussie());
    EXPECT_NE(manque.erreur.find("absent.zip"), std::string::npos);
    EXPECT_EQ(serveur.Requetes().size(), 1u);
}

TEST(Http, RedirectsAreFollowedUnlessDisabled)
{
    ServeurHttpTest serveur;
    ReponseScriptee vers;
    vers.redirection = serveur.Url("/nouveau.php?x=1");
    serveur.Repond("/ancien.php", vers);
    serveur.Repond("/nouveau.php", Texte("arrive"));

    ClientHttp client;
    ReponseHttp r = client.Get(serveur.Url("/ancien.php"));
    EXPECT_TRUE(r.Reussie());
    EXPECT_EQ(r.corps, "arrive");
    auto req = serveur.Requetes();
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(req[1].chemin, "/nouveau.php");
    EXPECT_EQ(req[1].requete, "x=1");

    client.options.suitRedirections = false;
    ReponseHttp sans = client.Get(serveur.Url("/ancien.php"));
    EXPECT_EQ(sans.code, 302);
    EXPECT_EQ(serveur.Requetes().size(), 3u);

    // A redirect loop ends with an error once the limit is reached.
    ReponseScriptee boucle;
    boucle.redirection = serveur.Url("/boucle");
    serveur.Repond("/boucle", boucle);
    client.options.suitRedirections = true;
    client.options.maxRedirections = 3;
    ReponseHttp b = client.Get(serveur.Url("/boucle"));
    EXPECT_FALSE(b.Reussie());
    EXPECT_NE(b.erreur, "");
}

TEST(Http, BasicAuthenticationAndPasswordNeverInErrors)
{
    ServeurHttpTest serveur;
    serveur.Repond("/prive.php", Texte("secret"));
    OptionsHttp o;
    o.utilisateur = "jean";
    o.motDePasse = "s\xE9" "cret:42";
    ClientHttp client(o);
    ReponseHttp r = client.Get(serveur.Url("/prive.php"));
    EXPECT_TRUE(r.Reussie());
    auto req = serveur.Requetes();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].Entete("Authorization"), "Basic amVhbjpz6WNyZXQ6NDI=");

    // A failed exchange reports why, without the password.
    client.options.delaiConnexionMs = 2000;
    ReponseHttp echec = client.Get("http://jean:s%E9cret%3A42@127.0.0.1:" + std::to_string(PortFerme()) + "/x");
    EXPECT_EQ(echec.code, 0);
    EXPECT_NE(echec.erreur, "");
    EXPECT_EQ(echec.erreur.find("cret"), std::string::npos) << echec.erreur;
}

TEST(Http, ReadDelayIsBounded)
{
    ServeurHttpTest serveur;
    ReponseScriptee lente = Texte("trop tard");
    lente.delaiMs = 600000;  // cut short when the server stops
    serveur.Repond("/lent.php", lente);
    OptionsHttp o;
    o.delaiLectureMs = 300;
    ClientHttp client(o);
    // The delay given ended the wait (the message names it); a hang is the test's time-out.
    ReponseHttp r = client.Get(serveur.Url("/lent.php"));
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(r.Reussie());
    EXPECT_NE(r.erreur.find("300 ms"), std::string::npos) << r.erreur;

    // A response that comes within the delay is read whole.
    ReponseScriptee juste = Texte("a temps");
    juste.delaiMs = 100;
    serveur.Repond("/juste.php", juste);
    client.options.delaiLectureMs = 30000;
    EXPECT_EQ(client.Get(serveur.Url("/juste.php")).corps, "a temps");
}

TEST(Http, ConnectDelayIsBounded)
{
    PortMuet saturee;
    OptionsHttp o;
    o.delaiConnexionMs = 300;
    ClientHttp client(o);
    auto debut = std::chrono::steady_clock::now();
    ReponseHttp r = client.Get("http://127.0.0.1:" + std::to_string(saturee.Port()) + "/");
    EXPECT_GE(MillisecondesDepuis(debut), 250);
    // The given delay ended it, not the default one: the message names the delay applied.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.erreur, plat::Ansi("Aucune réponse de 127.0.0.1 (port "_utf8 + std::to_string(saturee.Port()) +
                                   ") : délai de connexion dépassé (300 ms)"_utf8));
}

TEST(Http, ConnectionRefusedAndBadUrlAreErrors)
{
    ClientHttp client;
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(PortFerme()) + "/", std::string("ftp://127.0.0.1/"),
                                   std::string("file:///etc/passwd"), std::string("pas une url")}) {
        ReponseHttp r = client.Get(url);
        EXPECT_EQ(r.code, 0) << url;
        EXPECT_NE(r.erreur, "") << url;
        EXPECT_FALSE(r.Reussie()) << url;
    }
}

// A failure reads in French, with the host and the port it concerns; libcurl's text never shows.
TEST(Http, FailuresReadInFrenchWithHostAndPort)
{
    const std::string ferme = std::to_string(PortFerme());
    struct Cas {
        std::string url;
        std::string attendu;
    } cas[] = {
        {"http://127.0.0.1:" + ferme + "/x.php",
         "Connexion refusée par 127.0.0.1 (port "_utf8 + ferme +
             ") : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"},
        {"https://jean:secret@127.0.0.1:" + ferme + "/x.php",
         "Connexion refusée par 127.0.0.1 (port "_utf8 + ferme +
             ") : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"},
        {"http://serveur-absent.invalid/scripts/info.php",
         "Nom d'hôte inconnu : serveur-absent.invalid (port 80) ne correspond à aucune adresse ; vérifiez le nom du "
         "serveur"_utf8},
        {"https://serveur-absent.invalid:8443/", "Nom d'hôte inconnu : serveur-absent.invalid (port 8443) ne "
                                                 "correspond à aucune adresse ; vérifiez le nom du serveur"_utf8},
        {"pas une url", "Adresse invalide ou protocole non pris en charge"},
    };
    OptionsHttp o;
    o.delaiConnexionMs = 5000;
    ClientHttp client(o);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.url);
        ReponseHttp r = client.Get(c.url);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.erreur, plat::Ansi(c.attendu));
    }
}

// Why a request had no success: the client's error, else what the server's status means, in
// French; every status has a text (by its class when it has no name of its own).
TEST(Http, EveryStatusReadsInFrench)
{
    ServeurHttpTest serveur;
    const struct {
        int code;
        const char* attendu;
    } cas[] = {
        {404, "Page introuvable (HTTP 404)"},
        {403, "Accès interdit (HTTP 403)"_utf8},
        {500, "Erreur interne du serveur (HTTP 500)"},
        {503, "Service indisponible (HTTP 503)"},
        {418, "Requête refusée par le serveur (HTTP 418)"_utf8},
        {599, "Erreur du serveur (HTTP 599)"},
        {300, "Plusieurs pages possibles (HTTP 300)"},
        {399, "Redirection non suivie (HTTP 399)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const std::string chemin = "/s" + std::to_string(c.code) + ".php";
        serveur.Repond(chemin, Texte("<html>refus</html>", c.code));
        const ReponseHttp r = ClientHttp().Get(serveur.Url(chemin));
        EXPECT_FALSE(r.Reussie());
        EXPECT_EQ(RaisonEchecHttp(r), plat::Ansi(c.attendu));
    }
    // Statuses no server sends through the client, and no response at all.
    EXPECT_EQ(RaisonEchecHttp({150, {}, {}}), plat::Ansi("Réponse provisoire (HTTP 150)"));
    EXPECT_EQ(RaisonEchecHttp({250, {}, {}}), plat::Ansi("Réponse réussie (HTTP 250)"));
    EXPECT_EQ(RaisonEchecHttp({700, {}, {}}), plat::Ansi("Réponse inconnue du serveur (HTTP 700)"));
    EXPECT_EQ(RaisonEchecHttp({0, {}, {}}), plat::Ansi("Aucune réponse du serveur"));
    const std::string ferme = std::to_string(PortFerme());
    const ReponseHttp refus = ClientHttp().Get("http://127.0.0.1:" + ferme + "/x.php");
    EXPECT_EQ(RaisonEchecHttp(refus), refus.erreur);
}

TEST(Http, EncodeComposantUrlKeepsOnlyUnreservedBytes)
{
    EXPECT_EQ(EncodeComposantUrl("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(EncodeComposantUrl("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
    EXPECT_EQ(EncodeComposantUrl("\xE9\x80"), "%E9%80");
    EXPECT_EQ(EncodeComposantUrl(""), "");
}

TEST(Reseau, TcpProbeOpenClosedAndInvalid)
{
    ServeurHttpTest serveur;
    EXPECT_TRUE(TesteConnexionTcp("127.0.0.1", serveur.Port(), 2000));
    EXPECT_TRUE(TesteConnexionTcp("localhost", serveur.Port(), 2000));

    // A refusal answers at once: waiting out this delay would outlast the test's time-out.
    EXPECT_FALSE(TesteConnexionTcp("127.0.0.1", PortFerme(), 120000));

    EXPECT_FALSE(TesteConnexionTcp("", 80, 500));
    EXPECT_FALSE(TesteConnexionTcp("127.0.0.1", 0, 500));
    EXPECT_FALSE(TesteConnexionTcp("127.0.0.1", 70000, 500));
    EXPECT_FALSE(TesteConnexionTcp("user@127.0.0.1", serveur.Port(), 500));
    EXPECT_FALSE(TesteConnexionTcp("127.0.0.1/x", serveur.Port(), 500));

    // A listener whose queue is full drops the handshake: the probe gives up after its delay
    // (the system would only after minutes, beyond the test's time-out).
    PortMuet saturee;
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(TesteConnexionTcp("127.0.0.1", saturee.Port(), 300));
    EXPECT_GE(MillisecondesDepuis(debut), 250);
}

// The options' stop, asked while the server holds its reply (by the server itself, as soon as
// the request is in): the request ends annulled, and only then does the server answer.
TEST(Http, StopEndsARequestUnderWay)
{
    for (const bool post : {false, true}) {
        SCOPED_TRACE(post ? "POST" : "GET");
        OptionsHttp o;
        std::promise<void> revenu;
        std::shared_future<void> retour = revenu.get_future().share();
        std::atomic<bool> repondu{false};
        ServeurHttpTest serveur;   // goes first, with the thread that uses the above
        serveur.Traite("/lent.php", [&](const vttest::RequeteHttpRecue&) {
            o.arret.Demande();
            retour.wait_for(std::chrono::minutes(1));
            repondu = true;
            return Texte("trop tard");
        });
        ClientHttp client(o);
        ReponseHttp r = post ? client.Post(serveur.Url("/lent.php"), {{"a", "1"}}) : client.Get(serveur.Url("/lent.php"));
        EXPECT_FALSE(repondu);
        revenu.set_value();
        EXPECT_TRUE(r.annulee);
        EXPECT_FALSE(r.Reussie());
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.erreur, "");
        EXPECT_EQ(serveur.Requetes().size(), 1u);
    }
}

// A stop asked before the request: nothing is sent. One asked from another thread while the
// connection waits ends the wait (the connection delay given would outlast the test's time-out).
TEST(Http, StopBeforeTheRequestOrDuringTheConnection)
{
    ServeurHttpTest serveur;
    serveur.Repond("/x.php", Texte("ok"));
    OptionsHttp o;
    o.arret.Demande();
    ReponseHttp avant = ClientHttp(o).Get(serveur.Url("/x.php"));
    EXPECT_TRUE(avant.annulee);
    EXPECT_TRUE(serveur.Requetes().empty());

    PortMuet muet;
    OptionsHttp attente;
    attente.delaiConnexionMs = 600000;
    std::thread arret([stop = attente.arret] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop.Demande();
    });
    ReponseHttp pendant = ClientHttp(attente).Get("http://127.0.0.1:" + std::to_string(muet.Port()) + "/");
    arret.join();
    EXPECT_TRUE(pendant.annulee);
    EXPECT_EQ(pendant.code, 0);

    // A client without a stop of its own is never annulled.
    ReponseHttp sans = ClientHttp().Get(serveur.Url("/x.php"));
    EXPECT_TRUE(sans.Reussie());
    EXPECT_FALSE(sans.annulee);
}

// A reply body is held in memory up to the options' limit only: a longer one ends the request
// with the French error naming the limit, and the client stops reading it. The server offers
// 4 GiB and counts what it could send before the client went.
TEST(Http, ReplyLongerThanTheLimitFailsWithoutBeingReadWhole)
{
    std::atomic<long long> envoye{0};
    vttest::ServeurTcpTest serveur([&](int s) {
        std::string requete;
        char tampon[4096];
        while (requete.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(s, tampon, sizeof tampon, 0);
            if (n <= 0)
                return;
            requete.append(tampon, static_cast<size_t>(n));
        }
        const std::string entete = "HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n";
        send(s, entete.data(), entete.size(), MSG_NOSIGNAL);
        const std::string bloc(65536, 'x');
        while (envoye < 4294967296LL) {
            const ssize_t n = send(s, bloc.data(), bloc.size(), MSG_NOSIGNAL);
            if (n <= 0)
                return;
            envoye += n;
        }
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(serveur.Port()) + "/dump.php";
    ReponseHttp r = ClientHttp().Get(url);
    EXPECT_FALSE(r.Reussie());
    EXPECT_FALSE(r.annulee);
    EXPECT_TRUE(r.corps.empty());
    EXPECT_EQ(r.erreur, Utf8VersAnsi("Réponse du serveur trop longue (plus de 8388608 octets)"));
    for (int i = 0; i < 2000 && serveur.Finies() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(serveur.Finies(), 1) << "the server's send loop did not end after the client went";
    // What the socket buffers took beyond the limit, far from the whole.
    EXPECT_LT(envoye.load(), 64LL * 1024 * 1024);
}

// The limit is the options': a body of exactly that size arrives whole, one byte more fails.
TEST(Http, ReplyLimitIsInclusive)
{
    ServeurHttpTest serveur;
    serveur.Repond("/juste.php", Texte(std::string(1000, 'a')));
    serveur.Repond("/trop.php", Texte(std::string(1001, 'a')));
    OptionsHttp o;
    o.tailleMaxReponse = 1000;
    const ReponseHttp juste = ClientHttp(o).Get(serveur.Url("/juste.php"));
    EXPECT_TRUE(juste.Reussie()) << juste.erreur;
    EXPECT_EQ(juste.corps.size(), 1000u);
    const ReponseHttp trop = ClientHttp(o).Get(serveur.Url("/trop.php"));
    EXPECT_FALSE(trop.Reussie());
    EXPECT_EQ(trop.erreur, Utf8VersAnsi("Réponse du serveur trop longue (plus de 1000 octets)"));
}
