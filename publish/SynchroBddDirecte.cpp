#include "publish/SynchroBddDirecte.h"

#include "base/Brouillage.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"

std::string DonneUrlSiteLocal(const TParamSiteWeb& site, bool& https)
{
    std::string url = site.UrlSite;
    if (url.find("http") == std::string::npos)
        url = "http://" + url;
    https = url.find("https") != std::string::npos || site.ForcerHTTPS;
    if (site.ForcerHTTPS && url.find("https") == std::string::npos) {
        size_t p = url.find("http://");
        if (p != std::string::npos)
            url.replace(p, 7, "https://");
    }
    return url;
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
    if (!repBase.empty() && chemin.size() >= repBase.size()
        && plat::EgalSansCasse(std::string_view(chemin).substr(0, repBase.size()), repBase))
        chemin.erase(0, repBase.size());
    for (char& c : chemin)
        if (c == '\\')
            c = '/';
    return chemin;
}

std::string JointUrl(const std::string& a, const std::string& b)
{
    if (!a.empty() && a.back() == '/')
        return a + b;
    return a + "/" + b;
}

std::string EncodeValeurUrl(const std::string& valeur)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : valeur) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~' || c == '/') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += chiffres[c >> 4];
            r += chiffres[c & 15];
        }
    }
    return r;
}

std::string UrlMiseAJourStructure(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& charSetDossier, const std::string& optionJeuCaracteres,
                                  const std::string& jetonAntiCache)
{
    std::string url = JointUrl(urlBase, "sources/interne/sync_bdd/sync_exec.php");
    url += "?config-conf=" + EncodeValeurUrl(JointUrl(cheminDossierLocal, "system/config.conf"));
    if (optionJeuCaracteres.empty())
        url += "&char-set=" + EncodeValeurUrl(charSetDossier);
    else
        url += "&char-set=" + EncodeValeurUrl(optionJeuCaracteres) + "&change-char-set=1";
    url += "&repertoire-tmp=" + EncodeValeurUrl(JointUrl(cheminDossierLocal, "work/tmp"));
    url += "&anti-cache=" + EncodeValeurUrl(jetonAntiCache);
    return url;
}

std::string UrlExecutionScriptSql(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& jetonAntiCache)
{
    std::string hexa;
    EncodeHexa(JointUrl(cheminDossierLocal, "work/tmp"), hexa);
    return JointUrl(urlBase, "sources/interne/sync_bdd/jrs_sql.php") + "?repertoire-tmp=" + hexa
        + "&anti-cache=" + EncodeValeurUrl(jetonAntiCache);
}

TReponseScriptSql AnalyseReponseScriptSql(const std::string& corps)
{
    TReponseScriptSql r;
    if (corps.empty())
        return r;
    r.etat = corps[0];
    std::string_view reste = std::string_view(corps).substr(1);
    while (!reste.empty()) {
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
