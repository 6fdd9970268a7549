/*
 * Checks, by direct calls with no server or window, the helpers behind a database update run
 * through the local site. They follow the order of an update: the site's base URL and HTTPS flag,
 * the dossier's path under that site, the two request URLs built from them, then the parsing of a
 * script reply. The parsed state decides whether another pass is due.
 */
#include <gtest/gtest.h>

#include "dossier/ParamSiteWeb.h"
#include "publish/ProtocoleSynchro.h"
#include "publish/SynchroBddDirecte.h"

TEST(SynchroBddDirecte, BaseUrlOfTheLocalSite)
{
    struct Cas {
        const char* url;
        bool forcerHttps;
        const char* attendu;
        bool https;
    };
    const Cas cas[] = {
        {"localhost/crm", false, "http://localhost/crm", false},
        {"http://localhost/crm/", false, "http://localhost/crm/", false},
        {"https://poste/crm", false, "https://poste/crm", true},
        {"http://poste/httpdocs/crm", true, "https://poste/httpdocs/crm", true},
        {"poste/crm", true, "https://poste/crm", true},
        {"", false, "http://", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.url);
        TParamSiteWeb site;
        site.UrlSite = c.url;
        site.ForcerHTTPS = c.forcerHttps;
        // Starts at the opposite of the expected value, so the check fails if the call leaves the
        // output parameter unwritten.
        bool https = !c.https;
        EXPECT_EQ(DonneUrlSiteLocal(site, https), c.attendu);
        EXPECT_EQ(https, c.https);
        EXPECT_EQ(OptionsHttpSiteLocal(https).suitRedirections, c.https);
    }
}

TEST(SynchroBddDirecte, DossierPathUnderTheLocalSite)
{
    EXPECT_EQ(DonneCheminDossierLocal("C:\\www\\appli", "C:\\www\\appli\\dossiers\\compta"), "/dossiers/compta");
    // The base folder is matched without regard to case, and a trailing backslash survives as "/".
    EXPECT_EQ(DonneCheminDossierLocal("C:\\WWW\\Appli", "c:\\www\\appli\\dossiers\\compta\\"), "/dossiers/compta/");
    EXPECT_EQ(DonneCheminDossierLocal("/srv/www/crm", "/srv/www/crm/dossiers/demo"), "/dossiers/demo");
    // With an empty base nothing is stripped.
    EXPECT_EQ(DonneCheminDossierLocal("", "/srv/demo"), "/srv/demo");
}

TEST(SynchroBddDirecte, RequestUrls)
{
    // The dossier's CharSet, or the new character set with the conversion option; a base URL
    // ending with "/" is joined without a double "/"; values that would break the query are
    // percent-encoded.
    EXPECT_EQ(UrlMiseAJourStructure("http://localhost/crm", "/dossiers/compta", "ISO-8859-15", "", "AB12CD34567"),
              "http://localhost/crm/sources/interne/sync_bdd/sync_exec.php?config-conf=/dossiers/compta/system/"
              "config.conf&char-set=ISO-8859-15&repertoire-tmp=/dossiers/compta/work/tmp&anti-cache=AB12CD34567");
    EXPECT_EQ(UrlMiseAJourStructure("http://localhost/crm/", "/dossiers/a&b c/", "ISO-8859-15", "UTF-8", "T"),
              "http://localhost/crm/sources/interne/sync_bdd/sync_exec.php?config-conf=/dossiers/a%26b%20c/system/"
              "config.conf&char-set=UTF-8&change-char-set=1&repertoire-tmp=/dossiers/a%26b%20c/work/tmp&anti-cache=T");
    // Here the temporary folder travels as the hexadecimal of its bytes: "/ab" gives
    // "/ab/work/tmp", so 2F 61 62 2F and so on.
    EXPECT_EQ(UrlExecutionScriptSql("http://localhost/crm/", "/ab", "T"),
              "http://localhost/crm/sources/interne/sync_bdd/jrs_sql.php?repertoire-tmp=2F61622F776F726B2F746D70"
              "&anti-cache=T");
    EXPECT_EQ(synchro::EncodeValeur("d\xE9j\xE0 vu#1?x=y"), "d%E9j%E0%20vu%231%3Fx%3Dy");
}

TEST(SynchroBddDirecte, ScriptReplies)
{
    struct Cas {
        std::string corps;
        char etat;
        std::vector<std::string> lignes;
    };
    // The first byte is the state and the rest is split at CRLF. A final CRLF adds no empty line,
    // an inner empty line is kept, and a lone LF does not split. An empty body gives state 0, not
    // the character '0'.
    const Cas cas[] = {
        {"0Table a\r\nTable b", '0', {"Table a", "Table b"}},
        {"1x\r\ny\r\n", '1', {"x", "y"}},
        {"0a\r\n\r\nb", '0', {"a", "", "b"}},
        {"0", '0', {}},
        {"", 0, {}},
        {"1une ligne\navec LF", '1', {"une ligne\navec LF"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.corps);
        TReponseScriptSql r = AnalyseReponseScriptSql(c.corps);
        EXPECT_EQ(r.etat, c.etat);
        EXPECT_EQ(r.lignes, c.lignes);
        EXPECT_EQ(r.PasseSuivante(), c.etat == '1');
    }
}
