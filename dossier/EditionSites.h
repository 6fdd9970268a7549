#pragma once
// What the site dialog shows of one site record, and how its entries go back into the record:
// the defaults shown for empty values, the checks of OK, the trimming, the password frames, the
// local flag kept on one site of the working list and the URL without "index.php".
#include <string>
#include <string_view>

#include "dossier/GestionnaireBDD.h"

// The entries of the site dialog, as the user sees and types them.
struct TSaisieSiteWeb {
    std::string NomCle;
    bool Locale = false;
    std::string HostBDD = "127.0.0.1";
    std::string PortBDD = "3306";
    std::string DBName;
    std::string LoginBDD = "root";
    std::string MotPasseBDD;              // clear
    bool MotPasseBDDChiffre = true;
    std::string Url;
    bool ForcerHTTPS = false;
    bool TransfertRepertoire = false;     // transfer type "Répertoire distant"
    std::string HostFTP;
    std::string PortFTP = "21";
    std::string IdentifiantFTP;
    std::string MotPasseFTP;              // clear
    bool MotPasseFTPChiffre = true;
    std::string RootFTP;
    std::string Protocole = "FTP";        // "FTP", "SFTP", "FTPS", or empty for no selection
    bool ModePassif = true;
    std::string ClePubliqueSftp;
    std::string RepertoireDistant;
};

// The protocols offered, in list order.
inline constexpr std::string_view ProtocolesFTP[] = {"FTP", "SFTP", "FTPS"};

// The entries shown when the dialog opens on `site` (passwords unframed when flagged; an
// unknown protocol gives no selection; a site with a remote folder opens on that transfer).
TSaisieSiteWeb LitSaisieSite(const TParamSiteWeb& site);
// The first failed check of OK, as its message (8-bit), or empty. `site` is the record being
// edited: it does not count among the other sites of `liste` (a new record is not in it).
std::string VerifieSaisieSite(const TSaisieSiteWeb& saisie, const TListeSites& liste, const TParamSiteWeb* site);
// Copies checked entries into `site`; a local site takes the local flag from every other site
// of `liste` and becomes active.
void AppliqueSaisieSite(const TSaisieSiteWeb& saisie, TParamSiteWeb& site, TListeSites& liste);

// The URL without every "/index.php", then without every "index.php" (case-sensitive).
std::string RetireIndexPhp(const std::string& url);
// A character typed in the database name: its identifier form from code 20 on, else itself.
char NormaliseCaractereNomBDD(char c);
// The port shown for the protocol when the port is empty ("22" for SFTP, else "21").
std::string PortParDefautFTP(std::string_view protocole);
