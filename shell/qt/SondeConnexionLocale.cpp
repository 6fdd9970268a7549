/*
 * Tests whether the local site's server accepts a TCP connection, either at once or through a
 * background run whose result is posted back as a queued call.
 */
#include "shell/qt/SondeConnexionLocale.h"

#include <optional>
#include <string>
#include <utility>

#include "dossier/GestionnaireBDD.h"
#include "platform/Http.h"
#include "platform/Pompe.h"
#include "publish/ConnexionLocale.h"

namespace {

// Host and port of the dossier's local site; none without a usable one.
std::optional<TAdresseServeurLocal> AdresseSiteLocal()
{
    // A missing manager, a missing local site and an empty address all give the same result: no
    // address.
    const TParamSiteWeb* site = GestionnaireBDD ? GestionnaireBDD->ChercheSiteLocal() : nullptr;
    if (!site || site->UrlSite.empty())
        return std::nullopt;
    return AnalyseAdresseServeurLocal(site->UrlSite);
}

} // namespace

TLocalTCPConnexion::~TLocalTCPConnexion()
{
    *valide_ = false;
    Attends();
}

bool TLocalTCPConnexion::Execute()
{
    return Teste(false);
}

bool TLocalTCPConnexion::Teste(bool force)
{
    return TesteConnexionServeurLocal(force);
}

void TLocalTCPConnexion::Attends()
{
    travail_.Attends();
}

void TLocalTCPConnexion::ExecuteEnFond()
{
    if (EnCours())
        return;
    // The address is read before the launch, so the background run works on its own copy and does
    // not touch GestionnaireBDD.
    std::optional<TAdresseServeurLocal> adresse = AdresseSiteLocal();
    if (!adresse) {
        AfficheEtatConnexionLocale(false);
        return;
    }
    // The shared flag is captured instead of `this`, so the queued call can still read it after
    // the probe is destroyed.
    travail_.Lance([adresse = std::move(*adresse), delai = DelaiConnexionLocaleMs, valide = valide_]() mutable {
        const bool etat = plat::TesteConnexionTcp(adresse.hote, adresse.port, delai);
        plat::PosteAppel([etat, valide = std::move(valide)] {
            if (*valide && etat != ConnexionLocaleOk)
                AfficheEtatConnexionLocale(etat);
        });
    });
}
