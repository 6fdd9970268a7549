#pragma once
// The program's one HTTP client (over libcurl) and a bounded TCP connect probe.
// Nothing here throws; every failure comes back as an error text.
// Texts are passed as bytes: form fields and bodies go out exactly as given.
#include <string>
#include <utility>
#include <vector>

#include "platform/TravailFond.h"

namespace plat {

struct ChampFormulaire {
    std::string nom;
    std::string valeur;
};

// One file part of a multipart form, read from disk at send time.
struct FichierFormulaire {
    std::string nom;          // field name
    std::string chemin;       // file on disk
    std::string nomFichier;   // name sent to the server; empty: the file's own name
    std::string typeContenu;  // empty: application/octet-stream
};

// The replies of the platform's scripts are short texts.
constexpr size_t TailleMaxReponseHttpDefaut = 8 * 1024 * 1024;

struct OptionsHttp {
    // Both delays are always bounded: a value <= 0 takes the default.
    int delaiConnexionMs = 15000;   // name resolution and TCP/TLS connection
    int delaiLectureMs = 60000;     // longest time without any byte sent or received
    bool verifieCertificats = true; // TLS peer and host name
    bool suitRedirections = true;
    int maxRedirections = 10;
    std::string utilisateur;        // basic authentication when not empty
    std::string motDePasse;         // never logged
    std::vector<std::pair<std::string, std::string>> entetes;  // extra request headers
    // Longest body held in memory: a longer one ends the request as a failure (ReponseTropLongue).
    size_t tailleMaxReponse = TailleMaxReponseHttpDefaut;
    // Once asked, a request not yet sent is not sent and one under way ends at once, as an
    // annulled failure. Nobody asks this one: an owner gives its own to the clients it runs.
    Arret arret;
};

constexpr int DelaiConnexionHttpDefautMs = 15000;
constexpr int DelaiLectureHttpDefautMs = 60000;

struct ReponseHttp {
    long code = 0;        // HTTP status; 0 when no response arrived
    std::string corps;    // body as received
    std::string erreur;   // empty when a response arrived; else why not (never holds a password)
    bool annulee = false; // ended by the options' stop: no response, to be dropped
    // A response arrived with a 2xx status.
    bool Reussie() const { return erreur.empty() && code >= 200 && code < 300; }
};

// Why a request had no success, as the user reads it: the client's error when no response came,
// else what the server's status means, in French, and its code ("Page introuvable (HTTP 404)").
std::string RaisonEchecHttp(const ReponseHttp& r);

class ClientHttp {
public:
    ClientHttp() = default;
    explicit ClientHttp(OptionsHttp options) : options(std::move(options)) {}

    ReponseHttp Get(const std::string& url) const;
    // application/x-www-form-urlencoded body built from the fields.
    ReponseHttp Post(const std::string& url, const std::vector<ChampFormulaire>& champs) const;
    // Raw body with the given content type.
    ReponseHttp PostCorps(const std::string& url, const std::string& corps,
                          const std::string& typeContenu) const;
    // multipart/form-data with text fields and files.
    ReponseHttp PostMultipart(const std::string& url, const std::vector<ChampFormulaire>& champs,
                              const std::vector<FichierFormulaire>& fichiers) const;

    OptionsHttp options;
};

// Percent-encodes every byte except unreserved ones (A-Z a-z 0-9 - . _ ~), for query values.
std::string EncodeComposantUrl(const std::string& texte);

// True when a TCP connection to host:port succeeds within the delay (resolution included);
// the connection is closed at once. A delay <= 0 takes 5000 ms.
bool TesteConnexionTcp(const std::string& hote, int port, int delaiMs);

} // namespace plat
