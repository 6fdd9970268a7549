/*
 * Runs a real sshd for the tests and, apart from it, a TCP relay that delays the server's answers.
 * Demarre builds a work folder with keys, account files and configuration, then starts sshd with
 * its own view of the account files; an empty reason and a port above zero mean it is up. The
 * control methods talk to the relay of the sftp subsystem through small files in the "controle"
 * subfolder of that work folder, so they need a server built with controlled renames.
 * RelaisRetarde gives each connection its own threads and keeps their sockets open until its
 * destructor.
 */
#include "support/ServeurSftpTest.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/ServeursLocaux.h"
#include "support/TestSupport.h"

extern char** environ;

namespace vttest {

namespace fs = std::filesystem;

ServeurSftpTest::ServeurSftpTest(std::string racine, std::string motDePasse, long long limiteFichier,
                                 bool renommagesControles, std::string refusees, int uid)
    : racine_(std::move(racine)), motDePasse_(std::move(motDePasse)), limiteFichier_(limiteFichier),
      renommagesControles_(renommagesControles), refusees_(std::move(refusees)), uid_(uid)
{
    Demarre();
}

// Each early return leaves `port_` at 0 and the cause in `raison_`, so a failed start shows
// through Pret and Raison and nothing is thrown.
void ServeurSftpTest::Demarre()
{
    if (::geteuid() != 0) {
        raison_ = "sshd needs root here";
        return;
    }
    const ProgrammeServeur sshd = TrouveServeur("usr/sbin/sshd");
    if (sshd.chemin.empty()) {
        raison_ = "sshd not found (scripts/serveurs-test.sh unpacks it)";
        return;
    }
    const ProgrammeServeur sftp = TrouveServeur("usr/lib/openssh/sftp-server");
    if (renommagesControles_ && sftp.chemin.empty()) {
        raison_ = "sftp-server not found (scripts/serveurs-test.sh unpacks it)";
        return;
    }
    std::error_code ec;
    fs::create_directories(racine_, ec);
    char modele[] = "/tmp/vt-sftp-XXXXXX";
    if (!mkdtemp(modele)) {
        raison_ = "no temporary folder";
        return;
    }
    // mkdtemp has replaced the X's in `modele` itself. Once `travail_` is set, the destructor
    // removes the folder, even when a later step fails.
    travail_ = modele;
    const std::string journal = travail_ + "/sshd.log";
    for (const char* nom : {"hote", "autre"})
        if (!ReussitJournalise({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "", "-f", travail_ + "/" + nom}, journal)) {
            raison_ = "ssh-keygen failed: " + ReadBytes(journal);
            return;
        }

    // The system's accounts, sshd's own (added when the system has none: its server is not
    // installed), and the throw-away user; a shadow file with that user alone, so that no other
    // account can log in.
    const std::string hash = EmpreinteMotDePasse(motDePasse_);
    if (hash.empty()) {
        raison_ = "crypt failed";
        return;
    }
    std::string comptes = LignesComptes("/etc/passwd");
    // Two tests, because the account may sit on the first line, with no newline before it; a
    // longer name that merely ends in "sshd" must not match.
    if (comptes.find("\nsshd:") == std::string::npos && !comptes.starts_with("sshd:"))
        comptes += "sshd:x:" + std::to_string(UidLibre(comptes, 60100)) + ":65534::/run/sshd:/usr/sbin/nologin\n";
    const std::string id = std::to_string(uid_);
    // The user id serves as group id too. With `uid_` 0 this is a second name for root, hence
    // PermitRootLogin in the configuration below.
    WriteBytes(travail_ + "/passwd", comptes + utilisateur_ + ":x:" + id + ":" + id + "::" + racine_ + ":/bin/sh\n");
    if (uid_ > 0 && ::chown(racine_.c_str(), static_cast<uid_t>(uid_), static_cast<gid_t>(uid_)) != 0) {
        raison_ = "chown of the served folder failed";
        return;
    }
    EcritShadow(travail_, utilisateur_, hash);

    // The relay of the controlled renames, run by sshd as the sftp subsystem through the user's
    // shell (no compiled module left in the source tree).
    std::string sousSysteme = "internal-sftp";
    if (renommagesControles_) {
        fs::create_directories(travail_ + "/controle", ec);
        sousSysteme = "VT_SFTP_SERVER='" + sftp.chemin + "' /usr/bin/python3 -B '" + VT_SERVEUR_SFTP + "' '" +
                      travail_ + "/controle'";
    }
    // The option is appended to whichever command was chosen: "rename,remove" turns
    // "internal-sftp" into "internal-sftp -P rename,remove".
    if (!refusees_.empty())
        sousSysteme += " -P " + refusees_;
    const int port = PortLibre();
    std::ostringstream config;
    config << "ListenAddress 127.0.0.1:" << port << "\n"
           << "HostKey " << travail_ << "/hote\n"
           << "PidFile " << travail_ << "/sshd.pid\n"
           << "UsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
           << "PubkeyAuthentication no\nAuthorizedKeysFile none\nPermitRootLogin yes\nStrictModes no\n"
           << "AllowUsers " << utilisateur_ << "\nSubsystem sftp " << sousSysteme << "\n"
           << "AllowTcpForwarding no\nX11Forwarding no\nLogLevel ERROR\n";
    // The key exchange groups of the package sshd came from.
    const std::string moduli = sshd.arbre + "/etc/ssh/moduli";
    if (::access(moduli.c_str(), R_OK) == 0)
        config << "ModuliFile " << moduli << "\n";
    WriteBytes(travail_ + "/sshd_config", config.str());

    // The file size limit (in blocks of 512 bytes), its signal ignored: a write past it fails.
    const std::string limite =
        limiteFichier_ >= 0 ? "ulimit -f " + std::to_string(limiteFichier_ / 512) + " && trap '' XFSZ && " : "";
    // The paths travel as $1 to $4 ("sh" fills $0), so the shell does not parse them again.
    // Private propagation keeps the bind mounts out of the system's own namespace. The limit and
    // the ignored signal survive exec, so sshd's sessions inherit them: 1048576 bytes give "ulimit
    // -f 2048". As unshare and the shell each exec the next program, and -D keeps sshd from
    // detaching, `pid` ends up being sshd itself, the process Arrete signals.
    const pid_t pid = LanceJournalise(
        {"/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", "-c",
         "mount --bind \"$1\" /etc/passwd && mount --bind \"$2\" /etc/shadow && mkdir -p /run/sshd && " + limite +
             "exec \"$4\" -D -e -f \"$3\"",
         "sh", travail_ + "/passwd", travail_ + "/shadow", travail_ + "/sshd_config", sshd.chemin},
        journal, EnvironnementServeur(sshd));
    if (pid <= 0) {
        raison_ = "unshare could not start";
        return;
    }
    // Recorded before the wait, so that Arrete also ends a server that started but never became
    // ready.
    pid_ = pid;
    raison_ = AttendServeur(pid_, port, "sshd", journal);
    if (raison_.empty())
        port_ = port;
}

// Can be called again, as the destructor does after a test's own call: `pid_` back at 0 skips the
// signal. The work folder stays, so the journal can still be read after the stop.
void ServeurSftpTest::Arrete()
{
    if (pid_ > 0) {
        kill(static_cast<pid_t>(pid_), SIGTERM);
        int etat = 0;
        waitpid(static_cast<pid_t>(pid_), &etat, 0);
        pid_ = 0;
    }
    port_ = 0;
}

void ServeurSftpTest::RefuseRenommages(int nombre)
{
    WriteBytes(travail_ + "/controle/refus", std::to_string(nombre));
}

void ServeurSftpTest::BloqueRenommage(int nombre)
{
    WriteBytes(travail_ + "/controle/bloque", std::to_string(nombre));
}

bool ServeurSftpTest::RenommageBloque() const
{
    return fs::exists(travail_ + "/controle/bloque-atteint");
}

void ServeurSftpTest::Arme(std::string_view controle, std::string_view valeur)
{
    std::error_code ec;
    // The old mark goes first. Removed after the control is written, it could be the new mark, set
    // by a request that came in between.
    fs::remove(travail_ + "/controle/" + std::string(controle) + "-atteint", ec);
    WriteBytes(travail_ + "/controle/" + std::string(controle), std::string(valeur));
}

std::vector<std::string> ServeurSftpTest::Requetes() const
{
    std::vector<std::string> lignes;
    std::istringstream journal(ReadBytes(travail_ + "/controle/journal"));
    for (std::string ligne; std::getline(journal, ligne);)
        lignes.push_back(ligne);
    return lignes;
}

long long ServeurSftpTest::OctetsEcrits() const
{
    long long total = 0;
    std::istringstream ecritures(ReadBytes(travail_ + "/controle/ecritures"));
    // Adds up numbers separated by white space, "100 200" giving 300, and stops at the first thing
    // that is not a number.
    for (long long n = 0; ecritures >> n;)
        total += n;
    return total;
}

bool ServeurSftpTest::Atteint(std::string_view controle) const
{
    return fs::exists(travail_ + "/controle/" + std::string(controle) + "-atteint");
}

ServeurSftpTest::~ServeurSftpTest()
{
    // The server is stopped before the folder holding its configuration and log is deleted. The
    // served folder is left in place.
    Arrete();
    if (!travail_.empty()) {
        std::error_code ec;
        fs::remove_all(travail_, ec);
    }
}

RelaisRetarde::RelaisRetarde(int port, int retardMs) : cible_(port), retardMs_(retardMs)
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // Port 0 lets the system choose; getsockname then writes the chosen port into `a`. On failure
    // `port_` stays 0 and no thread starts.
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(ecoute_, 8) != 0 ||
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        return;
    port_ = ntohs(a.sin_port);
    accepte_ = std::thread([this] { Accepte(); });
}

RelaisRetarde::~RelaisRetarde()
{
    // Set before the shutdown that wakes accept, so the accepting thread sees it. Joining that
    // thread first means `fils_` no longer grows while it is walked below.
    arret_ = true;
    ::shutdown(ecoute_, SHUT_RDWR);
    if (accepte_.joinable())
        accepte_.join();
    {
        std::lock_guard<std::mutex> l(verrou_);
        for (const int s : sockets_)
            ::shutdown(s, SHUT_RDWR);
    }
    // Joined without `verrou_`, which Relaie takes itself. The sockets are closed only afterwards,
    // so no thread can use a descriptor number that has been given out again.
    for (std::thread& f : fils_)
        f.join();
    for (const int s : sockets_)
        ::close(s);
    ::close(ecoute_);
}

void RelaisRetarde::Accepte()
{
    for (;;) {
        const int client = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0 || arret_) {
            if (client >= 0)
                ::close(client);
            return;
        }
        std::lock_guard<std::mutex> l(verrou_);
        sockets_.push_back(client);
        fils_.emplace_back([this, client] { Relaie(client); });
    }
}

namespace {

// Copies `de` to `vers` at once until `de` ends, then shuts both down.
void Copie(int de, int vers)
{
    char tampon[65536];
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // kill the test process.
    for (ssize_t n; (n = ::read(de, tampon, sizeof tampon)) > 0;)
        if (::send(vers, tampon, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
            break;
    ::shutdown(de, SHUT_RDWR);
    ::shutdown(vers, SHUT_RDWR);
}

} // namespace

void RelaisRetarde::Relaie(int client)
{
    const int serveur = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    {
        std::lock_guard<std::mutex> l(verrou_);
        sockets_.push_back(serveur);
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(cible_));
    if (::connect(serveur, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::shutdown(client, SHUT_RDWR);
        return;
    }
    std::thread montant([client, serveur] { Copie(client, serveur); });
    // What the server sends, each block handed on `retardMs_` after it came.
    std::mutex verrou;
    std::condition_variable reveil;
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> file;
    bool fini = false;
    std::thread descendant([&] {
        std::unique_lock<std::mutex> l(verrou);
        for (;;) {
            reveil.wait(l, [&] { return fini || !file.empty(); });
            if (file.empty())
                break;
            const auto echeance = file.front().first;
            // While a block is queued the condition stays false, so this sleeps until the block is
            // due, releasing the lock for the reader to add more.
            if (reveil.wait_until(l, echeance, [&] { return fini && file.empty(); }))
                break;
            if (std::chrono::steady_clock::now() < echeance)
                continue;
            std::string bloc = std::move(file.front().second);
            file.pop_front();
            // Sending without the lock lets the reader go on stamping arrivals even when the
            // client is slow to read.
            l.unlock();
            const bool ok = ::send(client, bloc.data(), bloc.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bloc.size());
            l.lock();
            if (!ok)
                break;
        }
        ::shutdown(client, SHUT_RDWR);
    });
    char tampon[65536];
    for (ssize_t n; (n = ::read(serveur, tampon, sizeof tampon)) > 0;) {
        std::lock_guard<std::mutex> l(verrou);
        // The delay counts from each block's arrival, so it does not add up: with 50 ms, blocks
        // read at 0 and 10 ms leave at 50 and 60 ms.
        file.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(retardMs_),
                          std::string(tampon, static_cast<size_t>(n)));
        reveil.notify_all();
    }
    {
        std::lock_guard<std::mutex> l(verrou);
        // Changed under the lock, or the sender could miss the wake-up between its test and its
        // wait. Blocks still queued are sent at their time, since the sender leaves on an empty
        // queue or a failed send.
        fini = true;
    }
    reveil.notify_all();
    // Must end before this function returns, as the thread uses its local queue, mutex and flag by
    // reference.
    descendant.join();
    ::shutdown(serveur, SHUT_RDWR);
    montant.join();
}

} // namespace vttest
