/*
 * Checks that the local site's web server can be reached. The site's address is parsed into a host
 * and a port, a TCP connection is tried on them, and the outcome goes to the installed display.
 * ConnexionLocaleOk carries the last state shown from one probe to the next, so an unforced probe
 * with a usable address calls the display only on a change.
 */
#include "publish/ConnexionLocale.h"

#include <utility>

#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Http.h"
#include "platform/Services.h"

bool ConnexionLocaleOk = true;
int DelaiConnexionLocaleMs = 2000;

namespace {

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<TAdresseServeurLocal> AnalyseAdresseServeurLocal(const std::string& urlSite)
{
    size_t debut = 0, fin = urlSite.size();
    while (debut < fin && EstBlanc(urlSite[debut]))
        ++debut;
    while (fin > debut && EstBlanc(urlSite[fin - 1]))
        --fin;
    std::string url = urlSite.substr(debut, fin - debut);
    if (url.empty())
        return std::nullopt;

    // The lower-case copy serves only for searching. Positions found in it cut url, so the default
    // scheme is put before both strings to keep them aligned.
    std::string min = plat::MinusculesAnsi(url);
    if (min.find("http:") == std::string::npos && min.find("https:") == std::string::npos) {
        url = "http://" + url;
        min = "http://" + min;
    }
    TAdresseServeurLocal a;
    size_t posHttp = min.find("http://");
    size_t posHttps = min.find("https://");
    size_t reste;
    if (posHttps != std::string::npos && (posHttp == std::string::npos || posHttps < posHttp)) {
        a.port = 443;
        reste = posHttps + 8;
    } else if (posHttp != std::string::npos) {
        reste = posHttp + 7;
    } else {
        return std::nullopt;   // "http:" without "//"
    }
    std::string hote = url.substr(reste);
    hote = hote.substr(0, hote.find('/'));
    size_t deuxPoints = hote.find(':');
    if (deuxPoints != std::string::npos) {
        std::string port = hote.substr(deuxPoints + 1);
        hote.resize(deuxPoints);
        // At most five digits are read, so n reaches 99999 at worst and cannot overflow before the
        // range test.
        if (port.empty() || port.size() > 5)
            return std::nullopt;
        int n = 0;
        for (char c : port) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > 65535)
            return std::nullopt;
        a.port = n;
    }
    if (hote.empty())
        return std::nullopt;
    a.hote = std::move(hote);
    return a;
}

bool TesteConnexionServeurLocal(bool force)
{
    const TParamSiteWeb* site = GestionnaireBDD ? GestionnaireBDD->ChercheSiteLocal() : nullptr;
    std::optional<TAdresseServeurLocal> adresse;
    if (site && !site->UrlSite.empty())
        adresse = AnalyseAdresseServeurLocal(site->UrlSite);
    if (!adresse) {
        AfficheEtatConnexionLocale(false);
        return false;
    }
    bool etat = plat::TesteConnexionTcp(adresse->hote, adresse->port, DelaiConnexionLocaleMs);
    if (force || etat != ConnexionLocaleOk)
        AfficheEtatConnexionLocale(etat);
    return etat;
}

void AfficheEtatConnexionLocale(bool ok)
{
    ConnexionLocaleOk = ok;
    plat::Service<TAffichageConnexionLocale>().AfficheEtat(ok);
}
