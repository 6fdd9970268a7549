#pragma once
// Requests of the direct update of the local site's database: sync_exec.php brings the
// database in line with the dossier's config.conf, then jrs_sql.php runs pass after pass
// until its reply no longer starts with "1".
#include <string>
#include <vector>

#include "platform/Http.h"

class TParamSiteWeb;

// Base URL of the local site: UrlSite as stored, "http://" put in front when it holds no
// "http"; with ForcerHTTPS an "http://" scheme becomes "https://". `https` tells whether the
// URL goes over TLS.
std::string DonneUrlSiteLocal(const TParamSiteWeb& site, bool& https);
// Client settings for that base URL: redirects followed over HTTPS only; bounded delays.
plat::OptionsHttp OptionsHttpSiteLocal(bool https);

// The dossier's path under the local site: the dossier folder with the leading base folder
// taken out (ignoring case), "\" turned into "/" (C:\www\app and C:\www\app\dossiers\compta
// give /dossiers/compta).
std::string DonneCheminDossierLocal(const std::string& repBase, const std::string& repDossier);

// sync_exec.php: config-conf, char-set (the dossier's CharSet, or the new character set
// followed by change-char-set=1), repertoire-tmp, anti-cache.
std::string UrlMiseAJourStructure(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& charSetDossier, const std::string& optionJeuCaracteres,
                                  const std::string& jetonAntiCache);
// jrs_sql.php: repertoire-tmp (hex of the dossier's work/tmp), anti-cache.
std::string UrlExecutionScriptSql(const std::string& urlBase, const std::string& cheminDossierLocal,
                                  const std::string& jetonAntiCache);

// A jrs_sql.php reply: its first character is the state ("1": another pass follows), the rest
// splits at CR LF into journal lines (a final empty line dropped).
struct TReponseScriptSql {
    char etat = 0;
    std::vector<std::string> lignes;
    bool PasseSuivante() const { return etat == '1'; }
};
TReponseScriptSql AnalyseReponseScriptSql(const std::string& corps);
