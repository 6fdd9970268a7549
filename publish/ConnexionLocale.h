#pragma once
// Probe of the local web server: whether the local site's host accepts a TCP connection.
// The main window shows the state through the installed display.
#include <optional>
#include <string>

struct TAdresseServeurLocal {
    std::string hote;
    int port = 80;
};

// Host and port of a site's UrlSite: "http://" is assumed when no scheme is given, the address
// is what follows the scheme up to the first "/", "host:port" gives the port, else 80 (443 for
// "https://"). std::nullopt when no usable host or port can be read.
std::optional<TAdresseServeurLocal> AnalyseAdresseServeurLocal(const std::string& urlSite);

// Probes the local site (first site of GestionnaireBDD with ConnexionLocaleParametrage) and
// returns whether its server accepted the connection. Forced: shows the state whatever it
// was; otherwise shows it only when it differs from ConnexionLocaleOk. Without a usable local
// site the false state is always shown. Runs on the calling thread, for at most
// DelaiConnexionLocaleMs.
bool TesteConnexionServeurLocal(bool force);

// Installed service (platform/Services.h): the main window's display of the state. The default
// shows nothing.
class TAffichageConnexionLocale {
public:
    virtual ~TAffichageConnexionLocale() = default;
    virtual void AfficheEtat(bool /*ok*/) {}
};

// Records the state in ConnexionLocaleOk and hands it to the installed display.
void AfficheEtatConnexionLocale(bool ok);

// The last state shown; true until a probe shows otherwise.
extern bool ConnexionLocaleOk;
// Longest wait for the connection (name resolution included).
extern int DelaiConnexionLocaleMs;
