/*
 * Builds the URLs that drive a site's synchronisation scripts and reads the text these scripts
 * send back. A site's address is first normalised, then a builder appends the script name and its
 * query, and the reply body goes to the parser that matches the script. Some parsers take the raw
 * body, while those for connected users and table checks take the TReponse that AnalyseReponse
 * made from it. The functions keep no shared state and send nothing themselves. Parameter names,
 * their encoding (percent or hexadecimal) and the position of reply fields form the contract with
 * the scripts, so both sides must change together.
 */
#include "publish/ProtocoleSynchro.h"

#include <algorithm>
#include <charconv>

#include "base/Rognage.h"
#include "dossier/ParamSiteWeb.h"

namespace synchro {

namespace {

// The bar is part of the tag: cutting by the tag's size leaves the payload without a leading
// separator, so part 0 of what remains is the first value.
constexpr std::string_view Succes = "SUCCES|";
constexpr std::string_view Erreur = "ERREUR|";
// The final slash is required, since Script puts the file name straight after the folder.
constexpr std::string_view RepSyncBdd = "sources/interne/sync_bdd/";
constexpr std::string_view RepSaveBdd = "sources/interne/save_bdd/";

std::string_view Drapeau(bool b)
{
    return b ? "1" : "0";
}

// Every occurrence of `de` replaced by `vers`.
void RemplaceTout(std::string& s, std::string_view de, std::string_view vers)
{
    // The search resumes after the inserted text, so a `vers` that contains `de` is not replaced
    // again. `de` must not be empty.
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + vers.size()))
        s.replace(p, de.size(), vers);
}

// Parts at one separator, empty ones kept.
std::vector<std::string> Parties(std::string_view texte, char separateur)
{
    std::vector<std::string> r;
    size_t debut = 0;
    // "a||b" gives "a", "", "b", and an empty text gives one empty part, so the result has at
    // least one element and field positions stay fixed.
    for (;;) {
        const size_t p = texte.find(separateur, debut);
        r.emplace_back(texte.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
        if (p == std::string_view::npos)
            return r;
        debut = p + 1;
    }
}

// Parts of a list, none for an empty text.
std::vector<std::string> Liste(std::string_view texte, char separateur)
{
    // Parties would turn an empty text into one empty name, which would then pass for a user or a
    // table.
    return texte.empty() ? std::vector<std::string>() : Parties(texte, separateur);
}

// A reply shorter than expected reads as empty fields instead of an access past the end; where a
// number is expected, the empty field then fails its conversion and is reported.
std::string Partie(const std::vector<std::string>& parties, size_t i)
{
    return i < parties.size() ? parties[i] : std::string();
}

// A text without the tag, such as raw server output, is kept whole so that its content still
// reaches the journal or the caller.
std::string SansErreur(std::string_view corps)
{
    return std::string(corps.starts_with(Erreur) ? corps.substr(Erreur.size()) : corps);
}

// `base` may end with a slash or not; `repertoire` must end with one.
std::string Script(std::string_view base, std::string_view repertoire, std::string_view script)
{
    return Joint(base, std::string(repertoire) + std::string(script));
}

} // namespace

TUrlSite DonneUrlSite(const TParamSiteWeb& site, bool retireBlancs)
{
    TUrlSite r;
    r.url = retireBlancs ? std::string(Rogne(site.UrlSite)) : site.UrlSite;
    if (r.url.find("http") == std::string::npos)
        r.url.insert(0, "http://");
    // Decided before the scheme is rewritten below, hence the test of ForcerHTTPS: at this point
    // the address may still say http.
    r.https = r.url.find("https") != std::string::npos || site.ForcerHTTPS;
    // Only the scheme changes: an "http" inside a path or a host name stays as it is.
    if (site.ForcerHTTPS && r.url.find("https") == std::string::npos)
        if (const size_t p = r.url.find("http://"); p != std::string::npos)
            r.url.replace(p, 7, "https://");
    return r;
}

std::string DonneUrlCompressionSysteme(const TParamSiteWeb& site)
{
    std::string url = site.UrlSite;
    if (url.find("http") == std::string::npos)
        url.insert(0, "http://");
    else if (const size_t p = url.find("https://"); p != std::string::npos)
        url.replace(p, 8, "http://");
    return url;
}

// "d" and "d/" joined to "work/tmp" both give "d/work/tmp". `b` must come without a leading slash,
// or the result has two; an empty `a` gives "/work/tmp".
std::string Joint(std::string_view a, std::string_view b)
{
    std::string r(a);
    if (r.empty() || r.back() != '/')
        r += '/';
    r += b;
    return r;
}

// Percent-encodes byte by byte, so an accented letter is sent as the bytes it has in the caller's
// character set. The slash is kept as is, which leaves paths readable. A blank, 0x20, gives the
// digits 2 and 0: "%20".
std::string EncodeValeur(std::string_view valeur)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(valeur.size());
    for (const char x : valeur) {
        // char may be signed: without this cast a byte above 0x7F would give a negative index into
        // the digits.
        const auto c = static_cast<unsigned char>(x);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            r += x;
        } else {
            r += '%';
            r += chiffres[c >> 4];
            r += chiffres[c & 15];
        }
    }
    return r;
}

// Two digits per byte, with nothing left to escape: "a/b" gives "612F62". It is not
// interchangeable with EncodeValeur: a parameter sent in one form cannot be switched to the other
// unless its script follows.
std::string Hexa(std::string_view valeur)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(valeur.size() * 2);
    for (const char x : valeur) {
        const auto c = static_cast<unsigned char>(x);
        r += chiffres[c >> 4];
        r += chiffres[c & 15];
    }
    return r;
}

// Replaces the values of the access key and the database password: "?cle=AB&x=1" becomes
// "?cle=***&x=1". A secret sent under another parameter name must be added to this list. The "="
// in the searched name keeps "passwordBDDchiffreOk" out of it.
std::string MasqueSecrets(std::string_view url)
{
    std::string r(url);
    for (std::string_view nom : {"cle=", "passwordBDD="}) {
        for (size_t p = r.find(nom); p != std::string::npos; p = r.find(nom, p + 1)) {
            // A name counts only at the start of the text or just after "?" or "&", so a longer
            // parameter name that merely ends the same way is left alone.
            if (p > 0 && r[p - 1] != '?' && r[p - 1] != '&')
                continue;
            const size_t debut = p + nom.size();
            // The last parameter has no "&" after it, so its value runs to the end. Inside a
            // value, EncodeValeur and Hexa leave no raw "&" that could stop the mask too early.
            const size_t fin = std::min(r.find('&', debut), r.size());
            r.replace(debut, fin - debut, "***");
        }
    }
    return r;
}

// --- requests

std::string UrlControle(std::string_view base, Controle controle, const TContexte& c, std::string_view jeton)
{
    std::string_view script;
    // A new Controle value needs its case here; without one the script name stays empty and the
    // URL points at the folder.
    switch (controle) {
    case Controle::Utilisateurs: script = "sync_ctrl_users_connectes.php"; break;
    case Controle::EtatPlateforme: script = "sync_ctrl_vantortool_actif.php"; break;
    case Controle::DesactivationPlateforme: script = "sync_desactiver_vantortool_serveur.php"; break;
    case Controle::DeconnexionForcee: script = "sync_forcer_deconnexion.php"; break;
    }
    // The token is there to make the URL differ from one request to the next, so that a cache does
    // not answer with an old reply; the caller must vary it.
    return Script(base, RepSyncBdd, script) + "?cle=" + EncodeValeur(c.cle) + "&anti-cache=" + EncodeValeur(jeton);
}

std::string UrlVerificationTables(std::string_view base, const TContexte& c, std::string_view options,
                                  OperationTables operation, std::string_view jeton)
{
    std::string o = EncodeValeur(options);
    // Blanks are sent as "+". This is unambiguous because a real plus sign has already become
    // "%2B": "a b+c" gives "a+b%2Bc".
    RemplaceTout(o, "%20", "+");
    std::string url = Script(base, RepSyncBdd, "sync_check_bdd.php") + "?cle=" + EncodeValeur(c.cle) + "&options=" + o;
    // A plain check adds neither flag.
    if (operation == OperationTables::Reparation)
        url += "&repairOk=1";
    else if (operation == OperationTables::Optimisation)
        url += "&optimizationOk=1";
    return url + "&anti-cache=" + EncodeValeur(jeton);
}

std::string UrlMiseAJourStructure(std::string_view base, const TContexte& c, std::string_view jeton,
                                  std::string_view nouveauJeu)
{
    std::string url = Script(base, RepSyncBdd, "sync_exec.php") + "?config-conf=" +
                      EncodeValeur(Joint(c.cheminDossierLocal, "system/config.conf"));
    // With a new character set, that set replaces the context's one and a flag asks for the
    // change; an empty `nouveauJeu` means no change.
    if (nouveauJeu.empty())
        url += "&char-set=" + EncodeValeur(c.charSet);
    else
        url += "&char-set=" + EncodeValeur(nouveauJeu) + "&change-char-set=1";
    return url + "&repertoire-tmp=" + EncodeValeur(Joint(c.cheminDossierLocal, "work/tmp")) +
           "&anti-cache=" + EncodeValeur(jeton);
}

// Sends the same two paths as UrlMiseAJourStructure, but in hexadecimal where that one
// percent-encodes them.
std::string UrlTestMiseAJourStructure(std::string_view base, const TContexte& c, std::string_view jeton)
{
    return Script(base, RepSyncBdd, "sync_prep.php") + "?config-conf=" +
           Hexa(Joint(c.cheminDossierLocal, "system/config.conf")) +
           "&repertoire-tmp=" + Hexa(Joint(c.cheminDossierLocal, "work/tmp")) + "&char-set=" + EncodeValeur(c.charSet) +
           "&anti-cache=" + EncodeValeur(jeton);
}

std::string UrlExecutionScriptSql(std::string_view base, const TContexte& c, std::string_view jeton)
{
    std::string_view sans = base;
    // The emptiness test must come first: back() on an empty view is undefined.
    if (!sans.empty() && sans.back() == '/')
        sans.remove_suffix(1);
    return std::string(sans) + "/sources/interne/sync_bdd/jrs_sql.php?repertoire-tmp=" +
           Hexa(Joint(c.cheminDossierLocal, "work/tmp")) + "&anti-cache=" + EncodeValeur(jeton);
}

// Starts with "&", so it must follow a query already opened with "?". The password is in
// hexadecimal; its parameter name is the one MasqueSecrets looks for, so rename both together.
std::string BlocBdd(const TParamSiteWeb& cible)
{
    return "&hostBDD=" + EncodeValeur(cible.HostBDD) + "&dbName=" + EncodeValeur(cible.DBName) +
           "&loginBDD=" + EncodeValeur(cible.LoginBDD) + "&passwordBDD=" + Hexa(cible.PasswordBDD) +
           "&passwordBDDchiffreOk=" + std::string(Drapeau(cible.PasswordBDDchiffre)) +
           "&typeBDD=" + EncodeValeur(cible.TypeBDD) + "&portBDD=" + EncodeValeur(cible.PortBDD) +
           "&forcerHTTPS=" + std::string(Drapeau(cible.ForcerHTTPS));
}

// The folder and archive name are the ones UrlDecompressionSources asks to unpack; change them in
// both.
std::string UrlCompressionSources(std::string_view base, const TContexte& c)
{
    return Joint(base, "sync_zip_dir.php") + "?repertoire-archive=/sources&nom-archive=/fichiers_sources.zip&char-set=" +
           EncodeValeur(c.charSet);
}

std::string UrlDecompressionSources(std::string_view base, bool effacerFichiers, const TParamSiteWeb* cible)
{
    std::string url = Joint(base, "sync_unzip_files.php") +
                      "?repertoire-archive=/sources&nom-archive=/fichiers_sources.zip&sources-ok=1&effacer-fichiers-ok=" +
                      std::string(Drapeau(effacerFichiers));
    // A null `cible` leaves the database block out.
    if (cible)
        url += BlocBdd(*cible);
    return url + "&synchro-ok=1";
}

// The work folder is named only when `avecWork` is set. The chosen files are not in this URL:
// CorpsCompressionSysteme formats them.
std::string UrlCompressionSysteme(std::string_view baseLocale, const TContexte& c, bool avecWork,
                                  std::string_view nomCleCible)
{
    std::string url = Joint(baseLocale, "sync_zip_files.php") + "?repertoire-archive=" +
                      EncodeValeur(Joint(c.cheminDossierLocal, "system")) + "&char-set=" + EncodeValeur(c.charSet);
    if (avecWork)
        url += "&repertoire-work=" + EncodeValeur(Joint(c.cheminDossierLocal, "work/system"));
    return url + "&nom-archive=/fichiers_systeme.zip&nom-cle-connexion=" + Hexa(nomCleCible);
}

// Backslashes become slashes before encoding, then the names are joined by ";". Hexadecimal digits
// contain no ";", so a name holding one does not split the list. The names "a\b" and "c" give
// "fichiers=612F62;63".
std::string CorpsCompressionSysteme(const std::vector<std::string>& fichiers)
{
    std::string r = "fichiers=";
    for (size_t i = 0; i < fichiers.size(); ++i) {
        std::string f = fichiers[i];
        std::replace(f.begin(), f.end(), '\\', '/');
        if (i)
            r += ';';
        r += Hexa(f);
    }
    return r;
}

std::string UrlDecompressionSysteme(std::string_view base, const TContexte& c, bool effacerFichiers,
                                    const TParamSiteWeb* cible)
{
    std::string url = Joint(base, "sync_unzip_files.php") + "?repertoire-archive=" +
                      EncodeValeur(Joint(c.cheminDossierLocal, "system")) + "&char-set=" + EncodeValeur(c.charSet) +
                      "&repertoire-work=" + EncodeValeur(Joint(c.cheminDossierLocal, "work/system")) +
                      "&nom-archive=/fichiers_systeme.zip&systeme-ok=1&effacer-fichiers-ok=" +
                      std::string(Drapeau(effacerFichiers));
    if (cible)
        url += BlocBdd(*cible);
    return url + "&synchro-ok=1";
}

// Names the archive by its full path in the local dossier's work folder, while UrlDecompressionSql
// names it in the remote dossier's: these are the two ends of the copy made between both steps.
std::string UrlCompressionSql(std::string_view base, const TContexte& c)
{
    const std::string tmp = Joint(c.cheminDossierLocal, "work/tmp");
    return Joint(base, "sync_zip_dir.php") + "?repertoire-archive=" + EncodeValeur(tmp) +
           "&nom-archive=" + EncodeValeur(tmp + "/fichiers_sql.zip") + "&masque=sql&char-set=" + EncodeValeur(c.charSet);
}

std::string UrlDecompressionSql(std::string_view base, const TContexte& c)
{
    const std::string tmp = Joint(c.cheminDossierDistant, "work/tmp");
    return Joint(base, "sync_unzip_files.php") + "?repertoire-archive=" + EncodeValeur(tmp) +
           "&nom-archive=" + EncodeValeur(tmp + "/fichiers_sql.zip") + "&tables-ok=1";
}

// The slash before the name is added here, so `nomArchive` comes without one.
std::string UrlInstallationArchive(std::string_view base, std::string_view nomArchive, const TParamSiteWeb& cible)
{
    return Joint(base, "sync_upgrade.php") + "?&nom-archive=/" + EncodeValeur(nomArchive) + BlocBdd(cible);
}

std::string UrlSuppressionDumps(std::string_view base, const TContexte& c, bool distant)
{
    // `distant` must agree with the site `base` belongs to, since it picks which dossier's path is
    // sent.
    const std::string& d = distant ? c.cheminDossierDistant : c.cheminDossierLocal;
    return Script(base, RepSaveBdd, "dump_suppr.php") + "?repertoire-tmp=" + Hexa(Joint(d, "work/tmp")) +
           "&char-set=" + EncodeValeur(c.charSet);
}

// Names no table: ParametresPasse supplies it, together with the pass, as text to append to this
// URL.
std::string UrlSauvegardeTable(std::string_view base, const TContexte& c, std::string_view typeBddCible)
{
    return Script(base, RepSaveBdd, "dump_save.php") + "?repertoire-tmp=" + Hexa(Joint(c.cheminDossierLocal, "work/tmp")) +
           "&config-conf=" + Hexa(Joint(c.cheminDossierLocal, "system/config.conf")) +
           "&type-bdd-cible=" + EncodeValeur(typeBddCible) + "&char-set=" + EncodeValeur(c.charSet);
}

// The first pass ignores `passe` and `offset`. Later ones send back what AnalyseSauvegardeTable
// read: "SUCCES|clients|2|5000" leads to
// "&table-transferee=clients&no-passe-suivante=2&offset=5000".
std::string ParametresPasse(std::string_view table, bool premiere, int passe, long long offset)
{
    std::string r = "&table-transferee=" + EncodeValeur(table);
    if (premiere)
        return r + "&init-passe=1";
    return r + "&no-passe-suivante=" + std::to_string(passe) + "&offset=" + std::to_string(offset);
}

// Uses the remote dossier's paths, because the dumps were unpacked in its work folder by
// UrlDecompressionSql.
std::string UrlRestaurationTable(std::string_view base, const TContexte& c, const std::vector<std::string>& tables,
                                 std::string_view jeton)
{
    std::string url = Script(base, RepSaveBdd, "dump_rest.php") + "?config-conf=" +
                      Hexa(Joint(c.cheminDossierDistant, "system/config.conf")) +
                      "&repertoire-tmp=" + Hexa(Joint(c.cheminDossierDistant, "work/tmp")) +
                      "&char-set=" + EncodeValeur(c.charSet);
    if (!c.nomDossierSelectionne.empty())
        url += "&nom-dossier-selectionne=" + Hexa(c.nomDossierSelectionne);
    for (const std::string& t : tables)
        url += "&table-transferee=" + EncodeValeur(t);
    return url + "&anti-cache=" + EncodeValeur(jeton);
}

// --- replies

std::optional<long long> EntierDecimal(std::string_view texte)
{
    std::string_view t = texte;
    // from_chars accepts a minus sign but not a plus sign, hence its removal.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    long long v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number: "12x", " 12", an empty text and a value too large for long
    // long are refused.
    if (t.empty() || ec != std::errc() || fin != t.data() + t.size())
        return std::nullopt;
    return v;
}

std::string MessageConversion(std::string_view texte)
{
    // The guillemets are single bytes (Latin-1), so this text is not UTF-8. The blank after each
    // escape also ends it, as a hexadecimal escape takes in every hexadecimal digit that follows.
    return "\xAB " + std::string(texte) + " \xBB n'est pas un nombre entier valide";
}

// An empty body keeps the default state, apart from success and error. A body without a known tag,
// such as a server's own message, counts as an error and is kept whole.
TReponse AnalyseReponse(std::string_view corps)
{
    TReponse r;
    if (corps.empty())
        return r;
    if (corps.starts_with(Succes)) {
        r.etat = TReponse::Etat::Succes;
        r.reste = corps.substr(Succes.size());
    } else {
        r.etat = TReponse::Etat::Erreur;
        r.message = SansErreur(corps);
    }
    return r;
}

// With no user connected the remainder is empty and so is the list.
std::vector<std::string> UtilisateursConnectes(const TReponse& r)
{
    return Liste(r.reste, '\t');
}

// An empty body says nothing about the platform, so it yields no value rather than "inactive";
// exactly "0" means inactive.
std::optional<bool> PlateformeActive(std::string_view corps)
{
    if (corps.empty())
        return std::nullopt;
    return corps != "0";
}

// Expects the remainder after "SUCCES|": "1|a\tb|b" gives operation 1, tables a and b examined, b
// to repair. When the code is not a number, `v` is left untouched and `erreur` is filled.
bool AnalyseVerificationTables(const TReponse& r, TVerificationTables& v, std::string& erreur)
{
    const std::vector<std::string> parties = Parties(r.reste, '|');
    const std::string code = Partie(parties, 0);
    const std::optional<long long> n = EntierDecimal(code);
    if (!n) {
        erreur = MessageConversion(code);
        return false;
    }
    v.operation = static_cast<int>(*n);
    v.examinees = Liste(Partie(parties, 1), '\t');
    v.aReparer = Liste(Partie(parties, 2), '\t');
    return true;
}

// Reads the raw body: "ok|12|b;a" gives 12 files and the tables a, b in sorted order. The tables
// stay in part 2 even when the count is not asked for.
TReponseArchive AnalyseReponseArchive(std::string_view corps, bool avecNombre, bool avecTables)
{
    TReponseArchive r;
    if (!corps.starts_with("ok")) {
        r.message = std::string(corps);
        return r;
    }
    r.ok = true;
    const std::vector<std::string> parties = Parties(corps, '|');
    if (avecNombre) {
        const std::string nombre = Partie(parties, 1);
        if (const std::optional<long long> n = EntierDecimal(nombre))
            r.fichiers = static_cast<int>(*n);
        else
            r.erreurConversion = MessageConversion(nombre);
    }
    if (avecTables) {
        r.tables = Liste(Partie(parties, 2), ';');
        std::sort(r.tables.begin(), r.tables.end());
    }
    return r;
}

// A successful reply has three forms: "SUCCES|clients|FIN" ends the table, "SUCCES|clients|2|5000"
// asks for pass 2 from offset 5000, and "SUCCES|clients" gives neither an end nor a next pass.
TReponseSauvegarde AnalyseSauvegardeTable(std::string_view corps)
{
    TReponseSauvegarde r;
    const size_t succes = corps.find(Succes);
    if (succes == std::string_view::npos) {
        r.message = corps.find(Erreur) != std::string_view::npos ? std::string(corps.substr(std::min<size_t>(7, corps.size())))
                                                                  : std::string(corps);
        return r;
    }
    r.succes = true;
    const std::vector<std::string> parties = Parties(corps, '|');
    r.table = Partie(parties, 1);
    const std::string etat = Partie(parties, 2);
    if (etat == "FIN") {
        r.fin = true;
    } else if (!etat.empty()) {
        const std::string offset = Partie(parties, 3);
        const std::optional<long long> passe = EntierDecimal(etat);
        const std::optional<long long> o = EntierDecimal(offset);
        // Pass and offset are stored together or not at all, so a bad number cannot leave a new
        // pass with an old offset; `succes` stays true beside the conversion error.
        if (!passe)
            r.erreurConversion = MessageConversion(etat);
        else if (!o)
            r.erreurConversion = MessageConversion(offset);
        else {
            r.passe = static_cast<int>(*passe);
            r.offset = *o;
        }
    }
    return r;
}

// A body holding neither tag keeps the default state, with no table and no message.
TReponseRestauration AnalyseRestaurationTable(std::string_view corps)
{
    TReponseRestauration r;
    const std::vector<std::string> parties = Parties(corps, '|');
    if (corps.find(Succes) != std::string_view::npos) {
        r.etat = TReponseRestauration::Etat::Succes;
        r.table = Partie(parties, 1);
    } else if (corps.find(Erreur) != std::string_view::npos) {
        r.etat = TReponseRestauration::Etat::Erreur;
        r.message = Partie(parties, 1);
    }
    return r;
}

std::vector<std::string> ErreursInstallation(std::string_view corps)
{
    // An empty list means success. An empty body does not pass for one, since Parties then returns
    // a single empty error.
    if (corps.starts_with("ok"))
        return {};
    return Parties(corps, '|');
}

} // namespace synchro
