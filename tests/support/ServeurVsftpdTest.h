#pragma once
// A real FTPS server (vsftpd, unpacked by scripts/serveurs-test.sh: ServeursLocaux.h) on
// 127.0.0.1, started by the test and stopped by it. Explicit TLS is required for the login and
// every data connection, with vsftpd's defaults otherwise (a data connection must reuse the
// control connection's TLS session); the certificate is signed by a throw-away authority made at
// start with openssl. Passive mode only. One throw-away password user, shut in the served folder
// (chroot), may write there. The user exists only for this server: vsftpd runs in private mount
// and process namespaces where its own passwd, group and shadow files and PAM service stand in for
// the system's; stopping it ends every session. Needs root.
#include <string>

namespace vttest {

class ServeurVsftpdTest {
public:
    // Serves `racine` (created when missing, then owned by the user; its parents must let that
    // user in). `refusees`: the commands the server refuses to the user (vsftpd's cmds_denied,
    // "RNFR,RNTO" or "DELE"), permission denied.
    explicit ServeurVsftpdTest(std::string racine, std::string refusees = {});
    ~ServeurVsftpdTest();
    ServeurVsftpdTest(const ServeurVsftpdTest&) = delete;
    ServeurVsftpdTest& operator=(const ServeurVsftpdTest&) = delete;

    // The server cannot run here (not root, or vsftpd not found): the test is skipped, for the
    // reason Raison gives. Any other failure to start is the test's failure.
    bool Indisponible() const { return indisponible_; }
    bool Pret() const { return port_ > 0; }
    // Why the server is not up, with what vsftpd said.
    const std::string& Raison() const { return raison_; }
    int Port() const { return port_; }
    const std::string& Utilisateur() const { return utilisateur_; }
    const std::string& MotDePasse() const { return motDePasse_; }
    // The throw-away authority's certificate (PEM), which signed the server's (for 127.0.0.1 and
    // localhost).
    std::string Autorites() const { return travail_ + "/autorite.pem"; }
    // The server's log: every command and reply.
    std::string Journal() const;
    // Stops the server and every session (also done by the destructor).
    void Arrete();

private:
    void Demarre();

    std::string racine_, refusees_, utilisateur_ = "vtftps", motDePasse_ = "m0t-de-passe;ftps", travail_, raison_;
    bool indisponible_ = false;
    long pid_ = 0;
    int port_ = 0;
};

} // namespace vttest
