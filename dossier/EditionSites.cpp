/*
 * Carries one site record into the values a dialog edits, and back. LitSaisieSite fills a
 * TSaisieSiteWeb from the record, VerifieSaisieSite judges the entries, and AppliqueSaisieSite
 * writes them back. Applying checks nothing itself, so it belongs after a check that returned an
 * empty message. In both directions an empty RepertoireDistant means a transfer through a server
 * and a filled one a transfer to a folder. Passwords are in clear in the entries and framed in the
 * record when their flag is set.
 */
#include "dossier/EditionSites.h"

#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "base/Rognage.h"
#include "dossier/EchappementsConfig.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/TextesSites.h"
#include "platform/CodePage.h"

namespace {

std::string Rogne(const std::string& s)
{
    // The :: reaches the global trimming function; without it the call would find this overload
    // again and recurse without end.
    return std::string(::Rogne(s));
}

// The stored form of a password: framed and scrambled when flagged, else in clear.
std::string MotPasseStocke(const std::string& clair, bool chiffre)
{
    const std::string rogne = Rogne(clair);
    return chiffre ? EncadreMotPasseCompte(rogne) : rogne;
}

// Reverse of MotPasseStocke, given the flag stored with the text; the trimming done there is not
// undone.
std::string MotPasseClair(const std::string& stocke, bool chiffre)
{
    return chiffre ? DecadreMotPasseCompte(stocke) : stocke;
}

// The list's item equal to the stored text, ignoring case; empty when none matches.
std::string ProtocoleListe(const std::string& stocke)
{
    // Returns the list's own spelling, so a stored "sftp" becomes "SFTP" and passes the
    // case-sensitive comparisons made with it later.
    for (std::string_view p : ProtocolesFTP)
        if (plat::EgalSansCasse(p, stocke))
            return std::string(p);
    return std::string();
}

void LitTransfertFTP(const TParamSiteWeb& site, TSaisieSiteWeb& s)
{
    s.HostFTP = site.HostFTP;
    s.PortFTP = site.PortFTP.empty() ? "21" : site.PortFTP;
    s.IdentifiantFTP = site.UserNameFTP;
    s.MotPasseFTP = MotPasseClair(site.PasswordFTP, site.PasswordFTPchiffre);
    if (!site.RootFTP.empty())
        s.RootFTP = site.RootFTP;
    s.MotPasseFTPChiffre = site.PasswordFTPchiffre;
    s.Protocole = ProtocoleListe(site.ProtocoleFTP);
    s.ModePassif = site.ModePassifFTP;
    s.ClePubliqueSftp = site.ClePubliqueSftp;
}

// The two kinds of transfer exclude each other, so writing one clears the other's values. The
// choice rests on RepertoireDistant alone; TransfertRepertoire is not read.
void AppliqueTransfert(const TSaisieSiteWeb& s, TParamSiteWeb& site)
{
    if (s.RepertoireDistant.empty()) {
        site.RepertoireDistant.clear();
        site.HostFTP = Rogne(s.HostFTP);
        site.PortFTP = Rogne(s.PortFTP);
        site.UserNameFTP = Rogne(s.IdentifiantFTP);
        site.PasswordFTP = MotPasseStocke(s.MotPasseFTP, s.MotPasseFTPChiffre);
        site.RootFTP = Rogne(s.RootFTP);
        site.PasswordFTPchiffre = s.MotPasseFTPChiffre;
        site.ProtocoleFTP = s.Protocole;
        site.ModePassifFTP = s.ModePassif;
        // The public key goes with SFTP only; saving with another protocol drops it.
        site.ClePubliqueSftp = s.Protocole == "SFTP" ? s.ClePubliqueSftp : std::string();
        return;
    }
    site.RepertoireDistant = Rogne(s.RepertoireDistant);
    site.HostFTP.clear();
    site.PortFTP.clear();
    site.UserNameFTP.clear();
    site.PasswordFTP.clear();
    site.RootFTP.clear();
    site.ClePubliqueSftp.clear();
    site.PasswordFTPchiffre = false;
}

} // namespace

TSaisieSiteWeb LitSaisieSite(const TParamSiteWeb& site)
{
    TSaisieSiteWeb s;
    s.NomCle = site.NomCle;
    s.Locale = site.ConnexionLocaleParametrage;
    if (!site.HostBDD.empty())
        s.HostBDD = site.HostBDD;
    if (!site.PortBDD.empty())
        s.PortBDD = site.PortBDD;
    if (!site.LoginBDD.empty())
        s.LoginBDD = site.LoginBDD;
    s.DBName = site.DBName;
    s.MotPasseBDD = MotPasseClair(site.PasswordBDD, site.PasswordBDDchiffre);
    s.MotPasseBDDChiffre = site.PasswordBDDchiffre;
    if (site.RepertoireDistant.empty()) {
        LitTransfertFTP(site, s);
    } else {
        s.RepertoireDistant = site.RepertoireDistant;
        s.TransfertRepertoire = true;
    }
    if (!site.UrlSite.empty())
        s.Url = site.UrlSite;
    s.ForcerHTTPS = site.ForcerHTTPS;
    return s;
}

std::string VerifieSaisieSite(const TSaisieSiteWeb& s, const TListeSites& liste, const TParamSiteWeb* site)
{
    namespace tx = textes::sites;
    if (s.NomCle.empty())
        return std::string(tx::NomConnexionObligatoire);
    // The record being edited is recognised by its address, so keeping its own name is no
    // duplicate. Names are compared with case.
    for (const auto& autre : liste)
        if (autre && autre.get() != site && autre->NomCle == s.NomCle)
            return std::string(tx::NomConnexionExistante);
    if (s.HostBDD.empty())
        return std::string(tx::AdresseBDDObligatoire);
    if (s.DBName.empty())
        return std::string(tx::NomBDDObligatoire);
    if (s.Url.empty())
        return std::string(tx::UrlObligatoire);
    // Each text must read back as itself from the site line.
    for (const std::string* t : {&s.NomCle, &s.HostBDD, &s.PortBDD, &s.DBName, &s.LoginBDD, &s.MotPasseBDD, &s.Url,
                                 &s.HostFTP, &s.PortFTP, &s.IdentifiantFTP, &s.MotPasseFTP, &s.RootFTP,
                                 &s.ClePubliqueSftp, &s.RepertoireDistant})
        if (!TexteRelu(*t, PlaceTexteConfig::Site))
            return std::string(tx::JetonPointVirgule);
    return std::string();
}

void AppliqueSaisieSite(const TSaisieSiteWeb& s, TParamSiteWeb& site, TListeSites& liste)
{
    // Clearing the flag elsewhere keeps at most one local site. When Locale is false the other
    // sites are left alone, so there may be none.
    if (s.Locale)
        for (auto& autre : liste)
            if (autre && autre.get() != &site)
                autre->ConnexionLocaleParametrage = false;
    site.NomCle = Rogne(s.NomCle);
    site.ConnexionLocaleParametrage = s.Locale;
    if (s.Locale)
        site.Actif = true;
    site.HostBDD = Rogne(s.HostBDD);
    site.PortBDD = Rogne(s.PortBDD);
    site.DBName = Rogne(s.DBName);
    site.LoginBDD = Rogne(s.LoginBDD);
    site.PasswordBDD = MotPasseStocke(s.MotPasseBDD, s.MotPasseBDDChiffre);
    site.PasswordBDDchiffre = s.MotPasseBDDChiffre;
    AppliqueTransfert(s, site);
    site.UrlSite = RetireIndexPhp(s.Url);
    site.ForcerHTTPS = s.ForcerHTTPS;
}

std::string RetireIndexPhp(const std::string& url)
{
    if (url.find("index.php") == std::string::npos)
        return url;
    // The longer text goes first: "site/index.php" becomes "site", where removing "index.php"
    // first would leave "site/".
    return RemplaceTout(RemplaceTout(url, "/index.php", ""), "index.php", "");
}

char NormaliseCaractereNomBDD(char c)
{
    // Control codes such as backspace (8) and Enter (13) pass unchanged. The cast matters where
    // char is signed: an accented letter would be negative and pass as a control code.
    if (static_cast<unsigned char>(c) < 20)
        return c;
    std::string s(1, c);
    NormaliseIdentifiant(s);
    return s[0];
}

// The comparison is case-sensitive; "FTPS" and an empty protocol both give "21".
std::string PortParDefautFTP(std::string_view protocole)
{
    return protocole == "SFTP" ? "22" : "21";
}
