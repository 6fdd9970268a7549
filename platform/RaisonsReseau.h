#pragma once
// Why a libcurl request failed (FTP, FTPS, HTTP, HTTPS), as the user reads it: a French sentence
// saying what failed, naming the host and the port, and quoting the server's reply when one came.
// libcurl's own texts never reach it: its error buffer only helps tell the cases apart.
#include <curl/curl.h>

#include <string>
#include <string_view>

namespace plat {

struct ContexteEchec {
    std::string protocole;  // "FTP", "FTPS", "HTTP", "HTTPS"
    std::string hote;
    int port = 0;
    // The server's last reply line ("530 Login incorrect."); empty when none came.
    std::string reponse;
    // The session was open before the failure (FTP: logged in; HTTP: connected).
    bool session = false;
    int delaiConnexionMs = 0;
    int delaiReponseMs = 0;  // the wait for a reply or for data
    // Read from the handle (LitContexteCurl).
    long erreurSysteme = 0;    // errno of the last socket failure
    long verificationTls = 0;  // the certificate check's result (OpenSSL's X509 code)
    std::string indice;        // libcurl's error buffer: a hint, never shown
};

// Reads what `h` knows after a failed request: errno, the certificate check, the error buffer
// `tampon` (may be null); the protocol, host and port of the URL that failed when not given.
void LitContexteCurl(CURL* h, const char* tampon, ContexteEchec& c);

// What the system's error of a failed connection tells (a socket's errno, or libcurl's
// CURLINFO_OS_ERRNO): refused, no route to the host, no answer in time, anything else.
enum class EchecConnexion { refusee, injoignable, delai, autre };
EchecConnexion ClasseEchecConnexion(long erreurSysteme);

// Why a TCP connection to the place of `c` failed, from its system error `c.erreurSysteme`:
// refused, unreachable, no answer within `c.delaiConnexionMs`, or another error (RaisonSysteme).
std::string RaisonConnexionEchouee(const ContexteEchec& c);

// "<host> (port <port>)".
std::string LieuReseau(const ContexteEchec& c);

// What failed.
std::string RaisonEchecReseau(CURLcode code, const ContexteEchec& c);

// A command that the server refused by its reply: its verb ("RNTO"), the reply line.
std::string RaisonCommandeRefusee(const ContexteEchec& c, std::string_view verbe, std::string_view reponse);

// A server's reply line for a message: control bytes shown as "?", at most 512 bytes.
std::string ReponseLisible(std::string_view reponse);

} // namespace plat
