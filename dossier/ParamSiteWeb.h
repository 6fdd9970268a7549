#pragma once
// One publication site of the dossier: the local site used for design work or a remote
// site (database connection, file-transfer settings, base URL of the server scripts).
#include <string>

class TParamSiteWeb {
public:
    TParamSiteWeb() = default;
    TParamSiteWeb(const TParamSiteWeb&) = default;
    TParamSiteWeb& operator=(const TParamSiteWeb&) = default;
    bool operator==(const TParamSiteWeb&) const = default;

    std::string NomCle;
    bool Actif = false;
    bool ConnexionLocaleParametrage = false;
    std::string TypeBDD = "MYSQL";   // key "TYPEBDD"
    std::string HostBDD;
    std::string PortBDD;
    std::string DBName;
    std::string LoginBDD;
    std::string PasswordBDD;         // stored form (scrambled when PasswordBDDchiffre)
    bool PasswordBDDchiffre = true;
    std::string HostFTP;
    std::string UserNameFTP;
    std::string PasswordFTP;         // stored form (scrambled when PasswordFTPchiffre)
    std::string PortFTP = "21";
    bool PasswordFTPchiffre = true;
    std::string RootFTP;
    bool ModePassifFTP = true;
    std::string ProtocoleFTP = "FTP"; // "FTP", "SFTP" or "FTPS"
    std::string ClePubliqueSftp;
    std::string RepertoireDistant;   // not empty: files are copied into this folder
    std::string UtilisateurEmail;
    std::string UrlSite;
    bool ForcerHTTPS = false;
    // The line goes to the dossier's section of dossiers.conf (not part of the line).
    bool StockeDansDossiersConf = true;
};
