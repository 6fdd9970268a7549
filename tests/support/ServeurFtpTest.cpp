/*
 * Runs a Python FTP server as a child process and steers it through files in a private temporary
 * folder. The constructor builds the script's arguments, spawns the interpreter and polls a port
 * file; the port stays 0 when the start fails, which is what Pret() tells. Later exchanges go
 * through small files in "controle" under that folder, which the constructor makes only with
 * renommagesControles: some methods write orders there, others read what the server left. The
 * destructor stops the process, then removes the folder.
 */
#include "support/ServeurFtpTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace vttest {

namespace fs = std::filesystem;

ServeurFtpTest::ServeurFtpTest(std::string racine, bool tls, std::string utilisateur, std::string motDePasse,
                               long long place, bool renommeSansEcraser, bool renommagesControles,
                               const std::string& permissions,
                               const std::vector<std::pair<std::string, std::string>>& permissionsDossiers,
                               const std::vector<std::string>& genres)
    : racine_(std::move(racine)), utilisateur_(std::move(utilisateur)), motDePasse_(std::move(motDePasse))
{
    std::error_code ec;
    fs::create_directories(racine_, ec);
    // A writable array, since mkdtemp replaces the X's in place.
    char modele[] = "/tmp/vt-ftp-XXXXXX";
    if (!mkdtemp(modele))
        return;
    // Set only once the folder exists: an empty travail_ tells the destructor that there is
    // nothing to remove.
    travail_ = modele;
    const std::string fichierPort = travail_ + "/port";
    // Debian's interpreter, where the packages of scripts/deps.sh are installed; no compiled
    // module left in the source tree.
    std::vector<std::string> args = {"/usr/bin/python3", "-B", VT_SERVEUR_FTP, racine_,
                                     utilisateur_, motDePasse_, fichierPort};
    // The options travel as one argument, joined by commas: renommeSansEcraser with permissions
    // "elr" gives "sans-ecrasement,permissions=elr".
    std::string options;
    if (renommeSansEcraser)
        options = "sans-ecrasement";
    if (renommagesControles) {
        fs::create_directories(travail_ + "/controle", ec);
        options += (options.empty() ? "controle=" : ",controle=") + travail_ + "/controle";
    }
    if (!permissions.empty())
        options += (options.empty() ? "permissions=" : ",permissions=") + permissions;
    for (const auto& [dossier, lettres] : permissionsDossiers)
        options += (options.empty() ? "dossier=" : ",dossier=") + dossier + ":" + lettres;
    for (const std::string& genre : genres)
        options += (options.empty() ? "" : ",") + genre;
    // These arguments are positional, so a later one forces the earlier ones to be present: an
    // option alone, without TLS or a space limit, adds "", "-1" and then the options.
    if (tls || place >= 0 || !options.empty())
        args.push_back(tls ? travail_ : std::string());
    if (place >= 0 || !options.empty())
        args.push_back(std::to_string(place));
    if (!options.empty())
        args.push_back(options);
    // The pointers lead into the strings of `args`, which must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/usr/bin/python3", nullptr, nullptr, argv.data(), environ) != 0)
        return;
    pid_ = pid;
    // Hang guard only: the server is normally up within a second.
    for (int i = 0; i < 600 && port_ == 0; ++i) {
        // Opened anew at each turn, as the file may not exist yet; 600 turns of 50 ms make about
        // 30 seconds.
        std::ifstream f(fichierPort);
        if (!(f >> port_)) {
            port_ = 0;
            int etat = 0;
            if (waitpid(pid, &etat, WNOHANG) == pid) {  // the script ended (pyftpdlib missing?)
                // The wait has already reaped the child: with its pid forgotten, Arrete cannot
                // signal another process that was given the same number.
                pid_ = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (tls)
        certificat_ = travail_ + "/cert.pem";
}

void ServeurFtpTest::Arrete()
{
    // Does nothing when no process is left, so the destructor may follow an explicit call. The
    // wait leaves no zombie and returns once the server is gone.
    if (pid_ > 0) {
        kill(static_cast<pid_t>(pid_), SIGTERM);
        int etat = 0;
        waitpid(static_cast<pid_t>(pid_), &etat, 0);
        pid_ = 0;
    }
}

void ServeurFtpTest::RefuseRenommages(int nombre)
{
    // The temporary stream is closed at the end of the statement, so the number is written out
    // when the method returns.
    std::ofstream(travail_ + "/controle/refus") << nombre;
}

void ServeurFtpTest::BloqueRenommage(int nombre)
{
    std::ofstream(travail_ + "/controle/bloque") << nombre;
}

bool ServeurFtpTest::RenommageBloque() const
{
    return fs::exists(travail_ + "/controle/bloque-atteint");
}

void ServeurFtpTest::Prevoit(const std::string& consigne, const std::string& contenu)
{
    // Whole when the server reads it.
    const std::string chemin = travail_ + "/controle/" + consigne;
    // The stream is closed before the rename, which puts the complete file in place in one step.
    std::ofstream(chemin + ".tmp") << contenu;
    std::error_code ec;
    fs::rename(chemin + ".tmp", chemin, ec);
}

bool ServeurFtpTest::ConsigneAtteinte(const std::string& consigne) const
{
    return fs::exists(travail_ + "/controle/" + consigne + "-atteint");
}

bool ServeurFtpTest::Fait(const std::string& nom) const
{
    return fs::exists(travail_ + "/controle/" + nom);
}

std::string ServeurFtpTest::Lit(const std::string& nom) const
{
    std::ifstream f(travail_ + "/controle/" + nom);
    std::string texte;
    // Only the first line is read; a missing file leaves the text empty.
    std::getline(f, texte);
    return texte;
}

long long ServeurFtpTest::OctetsRecus() const
{
    std::ifstream f(travail_ + "/controle/octets");
    long long total = 0;
    // Adds up the numbers of the file, separated by blanks or line ends: "100" then "250" give
    // 350. A missing file gives 0.
    for (long long n = 0; f >> n;)
        total += n;
    return total;
}

void ServeurFtpTest::Inconnues(const std::string& verbes)
{
    std::ofstream(travail_ + "/controle/inconnues") << verbes;
}

std::vector<std::string> ServeurFtpTest::Commandes() const
{
    std::vector<std::string> verbes;
    std::ifstream f(travail_ + "/controle/commandes");
    for (std::string verbe; std::getline(f, verbe);)
        verbes.push_back(verbe);
    return verbes;
}

std::vector<ServeurFtpTest::CommandeRecue> ServeurFtpTest::Journal() const
{
    std::vector<CommandeRecue> journal;
    std::ifstream f(travail_ + "/controle/journal");
    for (std::string ligne; std::getline(f, ligne);) {
        CommandeRecue c;
        // Only the first two spaces separate: "2 RETR a b.txt" gives session 2, verb "RETR" and
        // argument "a b.txt"; "3 NOOP" leaves the argument empty.
        const size_t espace = ligne.find(' ');
        c.session = std::atoi(ligne.substr(0, espace).c_str());
        const std::string reste = espace == std::string::npos ? std::string() : ligne.substr(espace + 1);
        const size_t fin = reste.find(' ');
        c.verbe = reste.substr(0, fin);
        c.argument = fin == std::string::npos ? std::string() : reste.substr(fin + 1);
        journal.push_back(std::move(c));
    }
    return journal;
}

void ServeurFtpTest::Signale()
{
    Prevoit("ftp-signal");
}

ServeurFtpTest::~ServeurFtpTest()
{
    // The server goes first, so that it writes nothing more in the folder being removed.
    Arrete();
    if (!travail_.empty()) {
        std::error_code ec;
        fs::remove_all(travail_, ec);
    }
}

} // namespace vttest
