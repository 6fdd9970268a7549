#pragma once
// What the tests' loopback servers run from a system package share: where their programs are,
// how they are started, a free port, a password hash.
// The programs (sshd, sftp-server, vsftpd) are unpacked by scripts/serveurs-test.sh, not
// installed: into $VT_SERVEURS, by default ${XDG_CACHE_HOME:-$HOME/.cache}/vantortool/serveurs;
// the system's are the fallback.
#include <crypt.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vttest {

// A server's program and the folder of the unpacked packages it comes from (empty: the system's).
struct ProgrammeServeur {
    std::string chemin;
    std::string arbre;
};

// The folders where scripts/serveurs-test.sh may have unpacked the servers, in the order looked at.
inline std::vector<std::string> ArbresServeurs()
{
    std::vector<std::string> arbres;
    if (const char* v = std::getenv("VT_SERVEURS"); v && *v)
        arbres.emplace_back(v);
    if (const char* c = std::getenv("XDG_CACHE_HOME"); c && *c)
        arbres.push_back(std::string(c) + "/vantortool/serveurs");
    else if (const char* h = std::getenv("HOME"); h && *h)
        arbres.push_back(std::string(h) + "/.cache/vantortool/serveurs");
    return arbres;
}

// The program `relatif` ("usr/sbin/vsftpd") of the unpacked servers, else the system's
// ("/usr/sbin/vsftpd"); an empty path when neither can run.
inline ProgrammeServeur TrouveServeur(std::string_view relatif)
{
    for (const std::string& arbre : ArbresServeurs()) {
        const std::string chemin = arbre + "/" + std::string(relatif);
        if (::access(chemin.c_str(), X_OK) == 0)
            return {chemin, arbre};
    }
    const std::string systeme = "/" + std::string(relatif);
    if (::access(systeme.c_str(), X_OK) == 0)
        return {systeme, {}};
    return {};
}

// The environment a server of `p` runs with: this one, with the unpacked libraries (those the
// system lacks) first in LD_LIBRARY_PATH.
inline std::vector<std::string> EnvironnementServeur(const ProgrammeServeur& p)
{
    std::string chemins;
    if (!p.arbre.empty())
        for (const char* dossier : {"/lib", "/usr/lib"}) {
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(p.arbre + dossier, ec)) {
                const std::string nom = e.path().filename().string();
                if (e.is_directory(ec) && nom.size() > 10 && nom.ends_with("-linux-gnu"))
                    chemins += (chemins.empty() ? "" : ":") + e.path().string();
            }
        }
    std::vector<std::string> env;
    std::string ancien;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (v.starts_with("LD_LIBRARY_PATH="))
            ancien = v.substr(16);
        else
            env.emplace_back(v);
    }
    if (!ancien.empty())
        chemins += (chemins.empty() ? "" : ":") + ancien;
    if (!chemins.empty())
        env.push_back("LD_LIBRARY_PATH=" + chemins);
    return env;
}

// Starts `args` (its program by full path) with stdout and stderr appended to `journal`, with
// `env` (this process's environment when empty); its pid, 0 when it could not start.
inline pid_t LanceJournalise(std::vector<std::string> args, const std::string& journal,
                             std::vector<std::string> env = {})
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, journal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return r == 0 ? pid : 0;
}

// Runs `args` to its end; whether it exited with 0.
inline bool ReussitJournalise(std::vector<std::string> args, const std::string& journal)
{
    const pid_t pid = LanceJournalise(std::move(args), journal);
    int etat = 0;
    return pid > 0 && waitpid(pid, &etat, 0) == pid && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// A loopback port free at the time of the call.
inline int PortLibre()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Whether something accepts connections on the loopback `port`.
inline bool Ecoute(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Waits until the server started as `pid` listens on the loopback `port` (hang guard only: a
// server is normally up within a second): empty then; otherwise why not, with its journal, `pid`
// set to 0 when it ended.
inline std::string AttendServeur(long& pid, int port, std::string_view nom, const std::string& journal)
{
    auto lit = [&journal] {
        std::ifstream f(journal, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    for (int i = 0; i < 600; ++i) {
        if (Ecoute(port))
            return {};
        int etat = 0;
        if (::waitpid(static_cast<pid_t>(pid), &etat, WNOHANG) == pid) {
            pid = 0;
            return std::string(nom) + " ended: " + lit();
        }
        ::usleep(50000);
    }
    return std::string(nom) + " not listening after 30 s: " + lit();
}

// A SHA-512 crypt hash of the password, with a random salt (for a shadow file); empty on failure.
inline std::string EmpreinteMotDePasse(const std::string& motDePasse)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./";
    std::random_device alea;
    std::string sel = "$6$";
    for (int i = 0; i < 16; ++i)
        sel += alphabet[alea() % 64];
    crypt_data donnees{};
    const char* h = crypt_r(motDePasse.c_str(), sel.c_str(), &donnees);
    return h && h[0] == '$' ? h : std::string();
}

// A system accounts file ("/etc/passwd", "/etc/group") read whole, its last line ended.
inline std::string LignesComptes(const char* chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!texte.empty() && texte.back() != '\n')
        texte += '\n';
    return texte;
}

// `dossier`/shadow: `utilisateur` alone, with the hash of its password, readable by its owner
// only, so that no other account can log in.
inline void EcritShadow(const std::string& dossier, const std::string& utilisateur, const std::string& hash)
{
    const std::string chemin = dossier + "/shadow";
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << utilisateur << ":" << hash << ":19000:0:99999:7:::\n";
    std::error_code ec;
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
}

// A uid from `depuis` on that no account of `comptes` (a passwd file's text) has.
inline int UidLibre(const std::string& comptes, int depuis)
{
    std::vector<int> pris;
    std::istringstream lignes(comptes);
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream champs(ligne);
        std::string nom, x, uid;
        if (std::getline(champs, nom, ':') && std::getline(champs, x, ':') && std::getline(champs, uid, ':'))
            pris.push_back(std::atoi(uid.c_str()));
    }
    int uid = depuis;
    while (std::find(pris.begin(), pris.end(), uid) != pris.end())
        ++uid;
    return uid;
}

} // namespace vttest
