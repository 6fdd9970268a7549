/*
 * Prepares the requests of the local database update and reads the script's replies, leaving the
 * sending to the caller. The https flag found with the base URL selects the client options, and
 * the dossier path feeds both request URLs.
 */
#include "publish/SynchroBddDirecte.h"

#include "publish/ProtocoleSynchro.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"

std::string DonneUrlSiteLocal(const TParamSiteWeb& site, bool& https)
{
    // `false` turns off the trimming of blanks, so UrlSite is used as stored.
    const synchro::TUrlSite u = synchro::DonneUrlSite(site, false);
    https = u.https;
    return u.url;
}

plat::OptionsHttp OptionsHttpSiteLocal(bool https)
{
    plat::OptionsHttp o;
    o.suitRedirections = https;
    o.delaiConnexionMs = 15000;
    // A structure update may keep the server silent for a long time (ALTER TABLE on big tables).
    o.delaiLectureMs = 300000;
    return o;
}

std::string DonneCheminDossierLocal(const std::string& repBase, const std::string& repDossier)
{
    std::string chemin = repDossier;
    // The size test keeps a shorter path whole. The result's leading "/" is the separator that
    // followed repBase, and a path outside repBase only has its slashes turned.
    if (!repBase.empty() && chemin.size() >= repBase.size()
        && plat::EgalSansCasse(std::string_view(chemin).substr(0, repBase.size()), repBase))
        chemin.erase(0, repBase.size());
    for (char& c : chemin)
        if (c == '\\')
            c = '/';
    return chemin;
}

std::string UrlMiseAJourStructure(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& charSetDossier, const std::string& optionJeuCaracteres,
                                  const std::string& jetonAntiCache)
{
    synchro::TContexte c;
    c.cheminDossierLocal = cheminDossierLocal;
    c.charSet = charSetDossier;
    // The token comes before the character set here, the reverse of this function's own
    // parameters; a swap would still compile.
    return synchro::UrlMiseAJourStructure(urlBase, c, jetonAntiCache, optionJeuCaracteres);
}

std::string UrlExecutionScriptSql(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& jetonAntiCache)
{
    // Joint avoids a double "/", and the hex form needs no percent-encoding, unlike the token.
    return synchro::Joint(urlBase, "sources/interne/sync_bdd/jrs_sql.php") + "?repertoire-tmp=" +
           synchro::Hexa(synchro::Joint(cheminDossierLocal, "work/tmp")) + "&anti-cache=" +
           synchro::EncodeValeur(jetonAntiCache);
}

TReponseScriptSql AnalyseReponseScriptSql(const std::string& corps)
{
    TReponseScriptSql r;
    // The state stays 0, so PasseSuivante is false and an empty reply asks for no further pass.
    if (corps.empty())
        return r;
    r.etat = corps[0];
    std::string_view reste = std::string_view(corps).substr(1);
    while (!reste.empty()) {
        // "1a", CR LF, "b", CR LF gives state '1' and lines "a" and "b"; an empty line between two
        // others is kept.
        size_t fin = reste.find("\r\n");
        if (fin == std::string_view::npos) {
            r.lignes.emplace_back(reste);
            break;
        }
        r.lignes.emplace_back(reste.substr(0, fin));
        reste.remove_prefix(fin + 2);
    }
    return r;
}
