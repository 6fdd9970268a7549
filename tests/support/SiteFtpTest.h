#pragma once
// A site record reached by FTP (or FTPS), or by SFTP, on a test server.
#include <string>

#include "dossier/ParamSiteWeb.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurSftpTest.h"

namespace vttest {

inline void RenseigneSiteFtp(TParamSiteWeb& site, const ServeurFtpTest& serveur, const std::string& protocole = "FTP")
{
    site.HostFTP = "127.0.0.1";
    site.PortFTP = std::to_string(serveur.Port());
    site.UserNameFTP = serveur.Utilisateur();
    site.PasswordFTP = serveur.MotDePasse();
    site.PasswordFTPchiffre = false;
    site.ProtocoleFTP = protocole;
}

// Reached by SFTP with the server's user, password and host key.
inline void RenseigneSiteSftp(TParamSiteWeb& site, const ServeurSftpTest& serveur)
{
    site.ProtocoleFTP = "SFTP";
    site.HostFTP = "127.0.0.1";
    site.PortFTP = std::to_string(serveur.Port());
    site.UserNameFTP = serveur.Utilisateur();
    site.PasswordFTP = serveur.MotDePasse();
    site.PasswordFTPchiffre = false;
    site.ClePubliqueSftp = serveur.ClePublique();
}

} // namespace vttest
