#pragma once
// A real FTP server (pyftpdlib, scripts/deps.sh) on 127.0.0.1, started by the test and stopped
// by it: plain, or explicit TLS with a self-signed certificate made at start.
#include <string>
#include <utility>
#include <vector>

namespace vttest {

class ServeurFtpTest {
public:
    // Serves `racine` (created when missing) to one user. With `place` 0 or more, uploads fail
    // for lack of space ("No space left on device") once that many bytes were written in all.
    // With `renommeSansEcraser`, RNTO refuses a name that exists, as some servers do. With
    // `renommagesControles`, the renames that follow a DELE answer as RefuseRenommages and
    // BloqueRenommage say (tests/support/controle_renommages.py). `permissions`, when given: the
    // user's permission letters of pyftpdlib (all of them "elradfmwMT"; "f" renames, "d" deletes).
    // `permissionsDossiers`: letters for a folder of `racine` ("b") and below, which must exist.
    // `genres`: serveur_ftp.py's other OPTIONS ("non-vides-fixes", "lent=20"...).
    ServeurFtpTest(std::string racine, bool tls, std::string utilisateur = "publieur",
                   std::string motDePasse = "m0t-de-passe", long long place = -1, bool renommeSansEcraser = false,
                   bool renommagesControles = false, const std::string& permissions = {},
                   const std::vector<std::pair<std::string, std::string>>& permissionsDossiers = {},
                   const std::vector<std::string>& genres = {});
    ~ServeurFtpTest();
    ServeurFtpTest(const ServeurFtpTest&) = delete;
    ServeurFtpTest& operator=(const ServeurFtpTest&) = delete;

    bool Pret() const { return port_ > 0; }
    int Port() const { return port_; }
    // The server's certificate (PEM) with TLS, to trust it; empty otherwise.
    const std::string& Certificat() const { return certificat_; }
    const std::string& Utilisateur() const { return utilisateur_; }
    const std::string& MotDePasse() const { return motDePasse_; }
    // Stops the server (also done by the destructor).
    void Arrete();

    // The next `nombre` renames that follow a DELE are refused at RNTO (-1: all of them).
    void RefuseRenommages(int nombre);
    // The next `nombre` renames that follow a DELE get no reply to their RNFR (each holds its
    // session); RenommageBloque tells the first was reached.
    void BloqueRenommage(int nombre = 1);
    bool RenommageBloque() const;
    // The next command that the control file `consigne` ("ftp-...", serveur_ftp.py) names acts
    // and fails as it says (`contenu`: its variant); ConsigneAtteinte tells it was reached.
    void Prevoit(const std::string& consigne, const std::string& contenu = "1");
    bool ConsigneAtteinte(const std::string& consigne) const;
    // Whether the server wrote the control file `nom` ("ftp-suppression-tardive-faite").
    bool Fait(const std::string& nom) const;
    // The content of the control file `nom` the server wrote; empty when absent.
    std::string Lit(const std::string& nom) const;
    // The bytes that the server received by every upload so far (with renommagesControles).
    long long OctetsRecus() const;
    // The server answers the commands `verbes` (separated by commas: "MLST,SIZE") as unknown.
    void Inconnues(const std::string& verbes);
    // The verbs of the commands received so far, in order (with renommagesControles).
    std::vector<std::string> Commandes() const;
    // One command received: its session (from 1, in the order of the connections), its verb and
    // its argument as sent (empty for USER and PASS).
    struct CommandeRecue {
        int session = 0;
        std::string verbe, argument;
    };
    // Every command received so far, in order (with renommagesControles).
    std::vector<CommandeRecue> Journal() const;
    // Carries out the commands held until the signal ("signal" in a control file).
    void Signale();

private:
    std::string racine_, utilisateur_, motDePasse_, travail_, certificat_;
    long pid_ = 0;
    int port_ = 0;
};

} // namespace vttest
