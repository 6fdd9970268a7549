/*
 * Pins down the text exchanged with the PHP scripts of a site: the base address, the request URLs
 * built on it, and the reading of the replies. Whole strings are compared, so a change in
 * parameter order, escaping or slashes fails here. The checks are pure string work, with no server
 * or file involved. One context and one target site feed the request cases, and literal replies
 * feed the parsers. The two directions meet in the table-by-table save, where the pass and offset
 * read from one reply are the values the next request carries.
 */
#include <gtest/gtest.h>

#include "dossier/ParamSiteWeb.h"
#include "publish/ProtocoleSynchro.h"

namespace {

using namespace synchro;

TEST(ProtocoleSynchro, BaseUrlOfASite)
{
    struct Cas {
        const char* url;
        bool forcer;
        const char* attendu;
        bool https;
    };
    const Cas cas[] = {
        {"  localhost/crm ", false, "http://localhost/crm", false},
        {"", false, "http://", false},
        {"https://poste/crm", false, "https://poste/crm", true},
        {"http://poste/crm", true, "https://poste/crm", true},
        {"http://poste/httpdocs/crm/", true, "https://poste/httpdocs/crm/", true},
        {"poste", true, "https://poste", true},
    };
    for (const Cas& c : cas) {
        // All cases share the same two checks, so the trace is what tells which address failed.
        SCOPED_TRACE(c.url);
        TParamSiteWeb site;
        site.UrlSite = c.url;
        site.ForcerHTTPS = c.forcer;
        const TUrlSite u = DonneUrlSite(site);
        EXPECT_EQ(u.url, c.attendu);
        EXPECT_EQ(u.https, c.https);
    }
    TParamSiteWeb local;
    local.UrlSite = "https://localhost/crm";
    local.ForcerHTTPS = true;
    // For the local compression request, localhost stays on plain http even when the address says
    // https and ForcerHTTPS is set. The next check shows the same outcome when the scheme has to
    // be added.
    EXPECT_EQ(DonneUrlCompressionSysteme(local), "http://localhost/crm");
    local.UrlSite = "localhost/crm";
    EXPECT_EQ(DonneUrlCompressionSysteme(local), "http://localhost/crm");
    // The direct local update keeps the blanks.
    local.UrlSite = " http://x ";
    // Turned off so that forcing cannot rewrite the scheme; what remains under test is the false
    // argument, which returns the address as typed, blanks included.
    local.ForcerHTTPS = false;
    EXPECT_EQ(DonneUrlSite(local, false).url, " http://x ");
}

TEST(ProtocoleSynchro, RequestUrls)
{
    TContexte c;
    c.cle = "K1";
    c.charSet = "ISO-8859-15";
    c.cheminDossierLocal = "/dossiers/compta";
    // Ends with a slash while the local path does not. The expected URLs hold a single slash in
    // both cases, as in /dossiers/copie/work/tmp, so either way of writing the folder must work.
    c.cheminDossierDistant = "/dossiers/copie/";
    TParamSiteWeb cible;
    cible.HostBDD = "db";
    cible.DBName = "base";
    cible.LoginBDD = "u&v";
    // The password travels as the hexadecimal of its bytes: a, b and / give 61, 62 and 2F, hence
    // 61622F in the block below. The login is percent-encoded instead, which turns u&v into u%26v
    // and keeps its & from starting a new parameter.
    cible.PasswordBDD = "ab/";
    cible.PasswordBDDchiffre = false;
    cible.TypeBDD = "MYSQL";
    cible.PortBDD = "3306";
    cible.ForcerHTTPS = true;
    // Target database parameters, written once because unpacking with a target, installing an
    // archive and masking secrets all expect this same run in this same order.
    const std::string bloc =
        "&hostBDD=db&dbName=base&loginBDD=u%26v&passwordBDD=61622F&passwordBDDchiffreOk=0&typeBDD=MYSQL"
        "&portBDD=3306&forcerHTTPS=1";
    // Most cases pass the base with its final slash; the EtatPlateforme case passes it without and
    // must get the same URL.
    const std::string b = "http://h/crm/";
    const std::string s = "http://h/crm/sources/interne/";
    struct Cas {
        std::string obtenu;
        std::string attendu;
    };
    // The URLs are built while this array is initialised, so the context must be complete before
    // it and later changes to it do not reach these cases. The encoding of paths depends on the
    // script: sync_exec.php takes them plain, sync_prep.php takes the same ones in hexadecimal,
    // where 2F646F starts "/do". File names sent to the packing script have backslashes turned
    // into slashes before encoding, so config\a.qrb ends in 2F612E717262.
    const Cas cas[] = {
        {UrlControle(b, Controle::Utilisateurs, c, "T"), s + "sync_bdd/sync_ctrl_users_connectes.php?cle=K1&anti-cache=T"},
        {UrlControle("http://h/crm", Controle::EtatPlateforme, c, "T"),
         s + "sync_bdd/sync_ctrl_vantortool_actif.php?cle=K1&anti-cache=T"},
        {UrlControle(b, Controle::DesactivationPlateforme, c, "T"),
         s + "sync_bdd/sync_desactiver_vantortool_serveur.php?cle=K1&anti-cache=T"},
        {UrlControle(b, Controle::DeconnexionForcee, c, "T"), s + "sync_bdd/sync_forcer_deconnexion.php?cle=K1&anti-cache=T"},
        {UrlVerificationTables(b, c, " QUICK MEDIUM", OperationTables::Verification, "T"),
         s + "sync_bdd/sync_check_bdd.php?cle=K1&options=+QUICK+MEDIUM&anti-cache=T"},
        {UrlVerificationTables(b, c, "", OperationTables::Reparation, "T"),
         s + "sync_bdd/sync_check_bdd.php?cle=K1&options=&repairOk=1&anti-cache=T"},
        {UrlVerificationTables(b, c, "", OperationTables::Optimisation, "T"),
         s + "sync_bdd/sync_check_bdd.php?cle=K1&options=&optimizationOk=1&anti-cache=T"},
        {UrlMiseAJourStructure(b, c, "T"),
         s + "sync_bdd/sync_exec.php?config-conf=/dossiers/compta/system/config.conf&char-set=ISO-8859-15"
             "&repertoire-tmp=/dossiers/compta/work/tmp&anti-cache=T"},
        {UrlTestMiseAJourStructure(b, c, "T"),
         s + "sync_bdd/sync_prep.php?config-conf=2F646F7373696572732F636F6D7074612F73797374656D2F636F6E6669672E636F6E66"
             "&repertoire-tmp=2F646F7373696572732F636F6D7074612F776F726B2F746D70&char-set=ISO-8859-15&anti-cache=T"},
        {UrlExecutionScriptSql(b, c, "T"),
         s + "sync_bdd/jrs_sql.php?repertoire-tmp=2F646F7373696572732F636F6D7074612F776F726B2F746D70&anti-cache=T"},
        {UrlCompressionSources(b, c),
         "http://h/crm/sync_zip_dir.php?repertoire-archive=/sources&nom-archive=/fichiers_sources.zip&char-set=ISO-8859-15"},
        {UrlDecompressionSources(b, true, &cible),
         "http://h/crm/sync_unzip_files.php?repertoire-archive=/sources&nom-archive=/fichiers_sources.zip&sources-ok=1"
         "&effacer-fichiers-ok=1" + bloc + "&synchro-ok=1"},
        {UrlDecompressionSources(b, false, nullptr),
         "http://h/crm/sync_unzip_files.php?repertoire-archive=/sources&nom-archive=/fichiers_sources.zip&sources-ok=1"
         "&effacer-fichiers-ok=0&synchro-ok=1"},
        {UrlCompressionSysteme("http://l", c, true, "SITE A"),
         "http://l/sync_zip_files.php?repertoire-archive=/dossiers/compta/system&char-set=ISO-8859-15"
         "&repertoire-work=/dossiers/compta/work/system&nom-archive=/fichiers_systeme.zip&nom-cle-connexion=534954452041"},
        {UrlCompressionSysteme("http://l", c, false, "S"),
         "http://l/sync_zip_files.php?repertoire-archive=/dossiers/compta/system&char-set=ISO-8859-15"
         "&nom-archive=/fichiers_systeme.zip&nom-cle-connexion=53"},
        {CorpsCompressionSysteme({"config\\a.qrb", "b"}), "fichiers=636F6E6669672F612E717262;62"},
        {UrlDecompressionSysteme(b, c, false, nullptr),
         "http://h/crm/sync_unzip_files.php?repertoire-archive=/dossiers/compta/system&char-set=ISO-8859-15"
         "&repertoire-work=/dossiers/compta/work/system&nom-archive=/fichiers_systeme.zip&systeme-ok=1"
         "&effacer-fichiers-ok=0&synchro-ok=1"},
        {UrlCompressionSql(b, c),
         "http://h/crm/sync_zip_dir.php?repertoire-archive=/dossiers/compta/work/tmp"
         "&nom-archive=/dossiers/compta/work/tmp/fichiers_sql.zip&masque=sql&char-set=ISO-8859-15"},
        {UrlDecompressionSql(b, c),
         "http://h/crm/sync_unzip_files.php?repertoire-archive=/dossiers/copie/work/tmp"
         "&nom-archive=/dossiers/copie/work/tmp/fichiers_sql.zip&tables-ok=1"},
        {UrlInstallationArchive(b, "maj 2.zip", cible), "http://h/crm/sync_upgrade.php?&nom-archive=/maj%202.zip" + bloc},
        {UrlSuppressionDumps(b, c, false),
         s + "save_bdd/dump_suppr.php?repertoire-tmp=2F646F7373696572732F636F6D7074612F776F726B2F746D70"
             "&char-set=ISO-8859-15"},
        {UrlSuppressionDumps(b, c, true),
         s + "save_bdd/dump_suppr.php?repertoire-tmp=2F646F7373696572732F636F7069652F776F726B2F746D70"
             "&char-set=ISO-8859-15"},
        {UrlSauvegardeTable(b, c, "MYSQL") + ParametresPasse("clients", true, 1, 0) + "&anti-cache=T",
         s + "save_bdd/dump_save.php?repertoire-tmp=2F646F7373696572732F636F6D7074612F776F726B2F746D70"
             "&config-conf=2F646F7373696572732F636F6D7074612F73797374656D2F636F6E6669672E636F6E66"
             "&type-bdd-cible=MYSQL&char-set=ISO-8859-15&table-transferee=clients&init-passe=1&anti-cache=T"},
        {ParametresPasse("clients", false, 2, 5000), "&table-transferee=clients&no-passe-suivante=2&offset=5000"},
        {UrlRestaurationTable(b, c, {"a", "b"}, "T"),
         s + "save_bdd/dump_rest.php?config-conf=2F646F7373696572732F636F7069652F73797374656D2F636F6E6669672E636F6E66"
             "&repertoire-tmp=2F646F7373696572732F636F7069652F776F726B2F746D70&char-set=ISO-8859-15"
             "&table-transferee=a&table-transferee=b&anti-cache=T"},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(k.obtenu, k.attendu);
    // Set only now, since the cases above expect no nom-dossier-selectionne parameter. The
    // fragment searched for is contiguous, so it also proves that an empty table list adds no
    // table-transferee between the character set and the folder name.
    c.nomDossierSelectionne = "copie";
    EXPECT_NE(UrlRestaurationTable(b, c, {}, "T").find("&char-set=ISO-8859-15&nom-dossier-selectionne=636F706965&anti-cache=T"),
              std::string::npos);
    // Hex paths arrive whatever their bytes: dossiers/été in the 8-bit character set.
    EXPECT_EQ(Hexa("dossiers/\xE9t\xE9"), "646F7373696572732FE974E9");
    // The values of cle and passwordBDD are hidden, while passwordBDDchiffreOk keeps its 0: a
    // match on the start of the name would be too wide. The login stays readable.
    EXPECT_EQ(MasqueSecrets("http://h/x.php?cle=K1&anti-cache=T" + bloc),
              "http://h/x.php?cle=***&anti-cache=T&hostBDD=db&dbName=base&loginBDD=u%26v&passwordBDD=***"
              "&passwordBDDchiffreOk=0&typeBDD=MYSQL&portBDD=3306&forcerHTTPS=1");
}

TEST(ProtocoleSynchro, Replies)
{
    // An empty reply has a state of its own, distinct from an error.
    EXPECT_EQ(AnalyseReponse("").etat, TReponse::Etat::Ignoree);
    EXPECT_TRUE(UtilisateursConnectes(AnalyseReponse("SUCCES|")).empty());
    EXPECT_EQ(UtilisateursConnectes(AnalyseReponse("SUCCES|DUP\tMAR")), (std::vector<std::string>{"DUP", "MAR"}));
    // The literal is cut before the last e because a hexadecimal escape takes every hex digit that
    // follows; joined, \xE9e would be read as a single escape.
    const TReponse erreur = AnalyseReponse("ERREUR|Cl\xE9 refus\xE9" "e");
    EXPECT_EQ(erreur.etat, TReponse::Etat::Erreur);
    EXPECT_EQ(erreur.message, "Cl\xE9 refus\xE9" "e");
    // Without a known status word, the whole reply becomes the message, so raw script output still
    // reaches the user.
    EXPECT_EQ(AnalyseReponse("Fatal error").message, "Fatal error");

    EXPECT_EQ(PlateformeActive(""), std::nullopt);
    EXPECT_EQ(PlateformeActive("0"), false);
    EXPECT_EQ(PlateformeActive("1"), true);
    // The reply is compared as text, not as a number: "00" is not "0" and therefore counts as
    // active. An empty reply gives no answer at all rather than false.
    EXPECT_EQ(PlateformeActive("00"), true);

    TVerificationTables v;
    std::string message;
    // The fields are the operation number, the tables examined and the tables to repair, with tabs
    // between names. ASSERT stops the test here, as the values checked next mean nothing if
    // parsing failed.
    ASSERT_TRUE(AnalyseVerificationTables(AnalyseReponse("SUCCES|2|a\tb|b"), v, message));
    EXPECT_EQ(v.operation, 2);
    EXPECT_EQ(v.examinees, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.aReparer, (std::vector<std::string>{"b"}));
    // Reuses v, which still lists b for repair, so this also shows that a new reply replaces the
    // old list.
    ASSERT_TRUE(AnalyseVerificationTables(AnalyseReponse("SUCCES|1|a|"), v, message));
    EXPECT_TRUE(v.aReparer.empty());
    EXPECT_FALSE(AnalyseVerificationTables(AnalyseReponse("SUCCES|x|a|"), v, message));
    EXPECT_EQ(message, "\xAB x \xBB n'est pas un nombre entier valide");

    // The first flag goes with a file count after ok, the second with a table list after that.
    // Names come back sorted: zeta;alpha is read as alpha, zeta.
    TReponseArchive a = AnalyseReponseArchive("ok|12|zeta;alpha", true, true);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.fichiers, 12);
    EXPECT_EQ(a.tables, (std::vector<std::string>{"alpha", "zeta"}));
    // An empty list must give no table, not one table with an empty name.
    EXPECT_TRUE(AnalyseReponseArchive("ok|3|", true, true).tables.empty());
    EXPECT_EQ(AnalyseReponseArchive("ok|trois", true, false).erreurConversion,
              "\xAB trois \xBB n'est pas un nombre entier valide");
    a = AnalyseReponseArchive("Erreur|zip absent", true, false);
    EXPECT_FALSE(a.ok);
    // The refusal is kept whole, separator included, unlike AnalyseReponse, which strips its
    // ERREUR prefix.
    EXPECT_EQ(a.message, "Erreur|zip absent");
    EXPECT_TRUE(AnalyseReponseArchive("ok", false, false).ok);

    TReponseSauvegarde s = AnalyseSauvegardeTable("SUCCES|clients|FIN");
    EXPECT_TRUE(s.succes && s.fin);
    EXPECT_EQ(s.table, "clients");
    // Without FIN, the reply names the next pass and the offset to resume from.
    // ParametresPasse("clients", false, 2, 5000) above writes these same values into the following
    // request.
    s = AnalyseSauvegardeTable("SUCCES|clients|2|5000");
    EXPECT_FALSE(s.fin);
    EXPECT_EQ(s.passe, 2);
    EXPECT_EQ(s.offset, 5000);
    // Success with neither FIN nor a pass number leaves passe empty, so a caller must test it
    // before using it.
    s = AnalyseSauvegardeTable("SUCCES|clients|");
    EXPECT_TRUE(s.succes);
    EXPECT_FALSE(s.passe.has_value());
    EXPECT_FALSE(AnalyseSauvegardeTable("SUCCES|clients|2|x").erreurConversion.empty());
    EXPECT_EQ(AnalyseSauvegardeTable("ERREUR|table absente").message, "table absente");
    EXPECT_EQ(AnalyseSauvegardeTable("Warning").message, "Warning");

    TReponseRestauration r = AnalyseRestaurationTable("SUCCES|clients");
    EXPECT_EQ(r.etat, TReponseRestauration::Etat::Succes);
    EXPECT_EQ(r.table, "clients");
    r = AnalyseRestaurationTable("ERREUR|syntaxe SQL|x");
    EXPECT_EQ(r.etat, TReponseRestauration::Etat::Erreur);
    // The message ends at the next separator; the trailing x is dropped.
    EXPECT_EQ(r.message, "syntaxe SQL");
    EXPECT_EQ(AnalyseRestaurationTable("").etat, TReponseRestauration::Etat::Autre);

    EXPECT_TRUE(ErreursInstallation("ok").empty());
    EXPECT_EQ(ErreursInstallation("archive absente|droits"), (std::vector<std::string>{"archive absente", "droits"}));

    EXPECT_EQ(EntierDecimal("-12"), -12);
    EXPECT_EQ(EntierDecimal("+7"), 7);
    // Only an optional sign followed by digits is a number. Blanks, a decimal point, a 0x prefix
    // or a lone sign give no value, rather than the partial result a lenient conversion would
    // return.
    for (const char* t : {"", " 1", "1 ", "1.5", "0x1", "+", "-"})
        EXPECT_EQ(EntierDecimal(t), std::nullopt) << t;
}

} // namespace
