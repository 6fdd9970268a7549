#pragma once
// A real SFTP server (OpenSSH's sshd, scripts/deps.sh) on 127.0.0.1, started by the test and
// stopped by it, with a throw-away host key and one throw-away password user whose home is the
// served folder. The user exists only for this server: sshd runs in a private mount namespace
// where its own passwd and shadow files stand in for the system's. Needs root.
#include <string>

namespace vttest {

class ServeurSftpTest {
public:
    // With `limiteFichier` 0 or more (a multiple of 512), the server writes no file past that many
    // bytes (a write beyond fails, as on a full disk or an exceeded quota). With
    // `renommagesControles`, the renames that follow a deletion answer as RefuseRenommages and
    // BloqueRenommage say (tests/support/serveur_sftp.py).
    explicit ServeurSftpTest(std::string racine, std::string motDePasse = "m0t-de-passe;sftp",
                             long long limiteFichier = -1, bool renommagesControles = false);
    ~ServeurSftpTest();
    ServeurSftpTest(const ServeurSftpTest&) = delete;
    ServeurSftpTest& operator=(const ServeurSftpTest&) = delete;

    bool Pret() const { return port_ > 0; }
    // Why the server is not up (for the skip message).
    const std::string& Raison() const { return raison_; }
    int Port() const { return port_; }
    const std::string& Utilisateur() const { return utilisateur_; }
    const std::string& MotDePasse() const { return motDePasse_; }
    // The server's public key (OpenSSH format).
    std::string ClePublique() const { return travail_ + "/hote.pub"; }
    // Another throw-away public key, which the server does not have.
    std::string AutreClePublique() const { return travail_ + "/autre.pub"; }
    void Arrete();

    // The next `nombre` renames that follow a deletion are refused (-1: all of them).
    void RefuseRenommages(int nombre);
    // The next rename that follows a deletion gets no reply; RenommageBloque tells it was reached.
    void BloqueRenommage();
    bool RenommageBloque() const;

private:
    void Demarre();

    std::string racine_, utilisateur_ = "vtsftp", motDePasse_, travail_, raison_;
    long long limiteFichier_ = -1;
    bool renommagesControles_ = false;
    long pid_ = 0;
    int port_ = 0;
};

} // namespace vttest
