/*
 * Splits Windows-style command lines, finds the program they name, starts it with posix_spawn,
 * then polls, stops or abandons the child. Lance resolves the program word, converts the arguments
 * and records the pid; Attends and Arrete work on that pid until termine_ says that nothing is
 * left to wait for. Libere, which the destructor and Lance also call, hands a child not yet reaped
 * to a detached thread, so that it does not stay a zombie.
 */
#include "platform/Processus.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"

// POSIX leaves the declaration of environ to the program.
extern char** environ;

namespace plat {

namespace {

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t';
}

// Position of the first non-blank byte at or after i.
size_t SauteBlancs(std::string_view s, size_t i)
{
    while (i < s.size() && EstBlanc(s[i]))
        ++i;
    return i;
}

// Appends the arguments that follow the program word (from position i) to `args`.
void DecoupeArguments(std::string_view s, size_t i, std::vector<std::string>& args)
{
    for (;;) {
        i = SauteBlancs(s, i);
        if (i >= s.size())
            return;
        // An argument starts at any non-blank byte, so a bare "" still yields an empty argument. A
        // group left open runs to the end of the line.
        std::string arg;
        bool entreGuillemets = false;
        while (i < s.size()) {
            char c = s[i];
            if (EstBlanc(c) && !entreGuillemets)
                break;
            if (c == '\\') {
                size_t n = 0;
                while (i < s.size() && s[i] == '\\') {
                    ++n;
                    ++i;
                }
                // Three backslashes and a quote give n = 3: one backslash is kept (3 / 2), and the
                // odd one makes the quote literal. With an even n the quote is not consumed here,
                // so the next pass opens or closes the group with it.
                if (i < s.size() && s[i] == '"') {
                    arg.append(n / 2, '\\');
                    if (n % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(n, '\\');
                }
                continue;
            }
            if (c == '"') {
                // Inside a group, "a""b" reads as a"b and the group stays open after the doubled
                // quote.
                if (entreGuillemets && i + 1 < s.size() && s[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    entreGuillemets = !entreGuillemets;
                    ++i;
                }
                continue;
            }
            arg += c;
            ++i;
        }
        args.push_back(std::move(arg));
    }
}

// The program word starting at i (after blanks); `fin` receives the position after it.
std::string MotProgramme(std::string_view s, size_t i, size_t& fin)
{
    if (i < s.size() && s[i] == '"') {
        size_t q = s.find('"', i + 1);
        // Without a closing quote, the rest of the line is the program word and no arguments
        // remain.
        if (q == std::string_view::npos) {
            fin = s.size();
            return std::string(s.substr(i + 1));
        }
        fin = q + 1;
        return std::string(s.substr(i + 1, q - i - 1));
    }
    size_t j = i;
    while (j < s.size() && !EstBlanc(s[j]))
        ++j;
    fin = j;
    return std::string(s.substr(i, j - i));
}

bool EstExecutable(const std::string& chemin)
{
    struct stat st {};
    // Folders usually pass the X_OK test too, hence the check for a regular file.
    return ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(chemin.c_str(), X_OK) == 0;
}

// System path of a program named by an 8-bit word: a word with a separator is a path (turned
// into the system's form), another one is searched on the PATH. Empty when none.
std::string ResoutProgramme(const std::string& programme)
{
    if (programme.empty())
        return {};
    if (programme.find_first_of("/\\") != std::string::npos) {
        std::string chemin = CheminSysteme(programme);
        return EstExecutable(chemin) ? chemin : std::string();
    }
    // CheminSysteme converts only words that hold a separator; a bare name is converted here
    // before it is joined to the PATH folders.
    const std::string nom = AnsiVersUtf8(programme);
    const char* path = std::getenv("PATH");
    std::string_view dossiers = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t debut = 0;
    for (;;) {
        size_t fin = dossiers.find(':', debut);
        std::string_view d = dossiers.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        // An empty PATH entry stands for the current folder, so the name is tried alone, relative
        // to it.
        std::string candidat = d.empty() ? nom : std::string(d) + "/" + nom;
        if (EstExecutable(candidat))
            return candidat;
        if (fin == std::string_view::npos)
            return {};
        debut = fin + 1;
    }
}

// Folds a waitpid status into one number, as shells do: an exit status is kept, and an end by
// SIGKILL (9) gives 128 + 9 = 137.
std::uint32_t CodeDeStatut(int statut)
{
    if (WIFEXITED(statut))
        return static_cast<std::uint32_t>(WEXITSTATUS(statut));
    if (WIFSIGNALED(statut))
        return 128u + static_cast<std::uint32_t>(WTERMSIG(statut));
    return 0;
}

} // namespace

std::vector<std::string> DecoupeLigneCommande(std::string_view ligne)
{
    std::vector<std::string> args;
    size_t i = SauteBlancs(ligne, 0);
    // A blank line gives an empty vector, so args[0] exists only when the line holds a word.
    if (i >= ligne.size())
        return args;
    size_t fin = 0;
    args.push_back(MotProgramme(ligne, i, fin));
    DecoupeArguments(ligne, fin, args);
    return args;
}

Processus::~Processus()
{
    Libere();
}

bool Processus::Lance(std::string_view ligneCommande)
{
    // The previous child is let go even if this start fails afterwards: the object follows one
    // program at a time.
    Libere();
    const std::string ligne(ligneCommande);
    size_t debut = SauteBlancs(ligne, 0);
    if (debut >= ligne.size())
        return false;

    // The program word, and for an unquoted one the longer prefixes up to each later blank.
    std::vector<std::string> args;
    std::string chemin;
    // The quotes mark where the word ends, so no longer prefix is tried. The byte at debut is not
    // blank, which guarantees args[0].
    if (ligne[debut] == '"') {
        args = DecoupeLigneCommande(ligne);
        chemin = ResoutProgramme(args[0]);
    } else {
        size_t fin = debut;
        for (;;) {
            while (fin < ligne.size() && !EstBlanc(ligne[fin]))
                ++fin;
            std::string mot = ligne.substr(debut, fin - debut);
            // Prefixes go from the shortest up and the first executable wins. For "/opt/mon
            // editeur/ed f", "/opt/mon" is tried, then "/opt/mon editeur/ed"; the arguments are
            // then split from the end of the prefix that matched.
            chemin = ResoutProgramme(mot);
            if (!chemin.empty()) {
                args.clear();
                args.push_back(std::move(mot));
                DecoupeArguments(ligne, fin, args);
                break;
            }
            if (fin >= ligne.size())
                break;
            fin = SauteBlancs(ligne, fin);
        }
    }
    if (chemin.empty())
        return false;

    // These pointers look into the strings of args: each is taken after its string is converted,
    // and args must not change until posix_spawn returns.
    std::vector<char*> argv;
    for (auto& a : args) {
        a = AnsiVersUtf8(a);
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Leaves the child descriptors 0 to 2 only, including when a descriptor here was opened
    // without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    // Blocked and ignored signals survive an exec. The child starts with none blocked and with
    // SIGPIPE back to its default action, whatever this process has set.
    sigset_t masque;
    sigemptyset(&masque);
    posix_spawnattr_setsigmask(&attributs, &masque);
    sigset_t parDefaut;
    sigemptyset(&parDefaut);
    sigaddset(&parDefaut, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributs, &parDefaut);
    // posix_spawn applies the mask and the default set only when these flags ask for them.
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // The resolved path selects the file, while argv[0] keeps the word from the command line. The
    // error comes back as the result, not in errno.
    int erreur = posix_spawn(&pid, chemin.c_str(), &actions, &attributs, argv.data(), environ);
    posix_spawnattr_destroy(&attributs);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        return false;
    pid_ = pid;
    termine_ = false;
    return true;
}

// Polls waitpid without blocking, because waitpid takes no time limit. The first look comes before
// the deadline test, so a zero or negative delay still checks once. `code` is written only for
// Termine.
EtatProcessus Processus::Attends(int delaiMs, std::uint32_t& code)
{
    if (pid_ <= 0 || termine_)
        return EtatProcessus::Echec;
    using horloge = std::chrono::steady_clock;
    const auto limite = horloge::now() + std::chrono::milliseconds(delaiMs < 0 ? 0 : delaiMs);
    for (;;) {
        int statut = 0;
        pid_t r = ::waitpid(static_cast<pid_t>(pid_), &statut, WNOHANG);
        if (r == static_cast<pid_t>(pid_)) {
            termine_ = true;
            code = CodeDeStatut(statut);
            return EtatProcessus::Termine;
        }
        if (r < 0) {
            if (errno == EINTR)
                continue;
            // The wait can never succeed now, for instance because the child was reaped elsewhere.
            // Marking it ended keeps Arrete and Libere from using a pid that may since belong to
            // another process.
            termine_ = true;
            return EtatProcessus::Echec;
        }
        auto maintenant = horloge::now();
        if (maintenant >= limite)
            return EtatProcessus::EnCours;
        auto reste = limite - maintenant;
        // Sleeps 5 ms at most, and less when the deadline is nearer.
        std::this_thread::sleep_for(std::min<horloge::duration>(reste, std::chrono::milliseconds(5)));
    }
}

EtatProcessus Processus::Arrete(int delaiMs, std::uint32_t& code)
{
    // Once a child is reaped its pid can be given to another process, so signals go out only while
    // termine_ is false.
    if (pid_ <= 0 || termine_)
        return EtatProcessus::Echec;
    ::kill(static_cast<pid_t>(pid_), SIGTERM);
    EtatProcessus etat = Attends(delaiMs, code);
    if (etat != EtatProcessus::EnCours)
        return etat;
    ::kill(static_cast<pid_t>(pid_), SIGKILL);
    // SIGKILL cannot be caught, but the end may still take time; the limit of 5 seconds keeps the
    // caller from waiting without end.
    return Attends(5000, code);
}

void Processus::Libere()
{
    if (pid_ > 0 && !termine_) {
        // The thread gets a copy of the pid, not the object, which may be destroyed before the
        // child ends.
        pid_t pid = static_cast<pid_t>(pid_);
        std::thread([pid] {
            int statut = 0;
            while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    // With the pid cleared, a second call does nothing.
    pid_ = 0;
    termine_ = false;
}

void CedeFocus()
{
    Service<ServiceFocus>().CedeFocus();
}

} // namespace plat
