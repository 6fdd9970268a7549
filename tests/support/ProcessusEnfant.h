#pragma once
// Code run in a forked child, for the tests of work that its own process kills on purpose, or
// that a tracing parent kills at a system call.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vttest {

// Runs `corps` in a forked child, which exits with code 3 once `corps` returns; the child's wait
// status, -1 when the fork or the wait failed.
inline int EtatEnfant(const std::function<void()>& corps)
{
    const pid_t enfant = ::fork();
    if (enfant < 0)
        return -1;
    if (enfant == 0) {
        corps();
        ::_exit(3);
    }
    int etat = 0;
    return ::waitpid(enfant, &etat, 0) == enfant ? etat : -1;
}

// Runs `corps(0)` and `corps(1)` in two forked children that start together, each exiting with
// the code its `corps` returns; their wait statuses (-1 for a fork or a wait that failed).
inline std::vector<int> EtatsJumeaux(const std::function<int(int indice)>& corps)
{
    std::vector<int> etats(2, -1);
    int depart[2];
    if (::pipe(depart) != 0)
        return etats;
    pid_t enfants[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        enfants[i] = ::fork();
        if (enfants[i] == 0) {
            ::close(depart[1]);
            char c = 0;
            if (::read(depart[0], &c, 1) != 0)   // both start when the parent closes its end
                ::_exit(4);
            ::_exit(corps(i));
        }
    }
    ::close(depart[0]);
    ::close(depart[1]);
    for (int i = 0; i < 2; ++i)
        if (enfants[i] > 0 && ::waitpid(enfants[i], &etats[static_cast<size_t>(i)], 0) != enfants[i])
            etats[static_cast<size_t>(i)] = -1;
    return etats;
}

// True for the wait status of a process killed by SIGKILL.
inline bool TueParSigkill(int etat)
{
    return etat != -1 && WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
}

// How a child run by TueALAppel ended.
enum class FinEnfantTrace {
    Tue,          // killed on entering the system call asked for
    Termine,      // ended with code 0 before it
    Echoue,       // ended otherwise (another code, a signal), or the tracing failed
    NonTracable,  // this system cannot trace it (the test then has nothing to check)
};

namespace detail {

// SIGCHLD held back for the object's life, to wait for a child with a delay.
class ChldRetenu {
public:
    ChldRetenu()
    {
        ::sigemptyset(&chld_);
        ::sigaddset(&chld_, SIGCHLD);
        ::sigprocmask(SIG_BLOCK, &chld_, &ancien_);
    }
    ~ChldRetenu() { ::sigprocmask(SIG_SETMASK, &ancien_, nullptr); }
    ChldRetenu(const ChldRetenu&) = delete;
    ChldRetenu& operator=(const ChldRetenu&) = delete;

    // The next change of state of `pid` within a minute.
    bool Attend(pid_t pid, int& statut) const
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (;;) {
            const pid_t r = ::waitpid(pid, &statut, WNOHANG);
            if (r == pid)
                return true;
            if (r < 0 || std::chrono::steady_clock::now() > fin)
                return false;
            const struct timespec t{0, 10'000'000};
            ::sigtimedwait(&chld_, nullptr, &t);
        }
    }

private:
    sigset_t chld_, ancien_;
};

// The tracing of a child that asked for it (PTRACE_TRACEME; code 90 when refused) and stopped:
// its `n`-th system call among those `compte` counts (all when null) kills it.
inline FinEnfantTrace TraceEtTue(const ChldRetenu& chld, pid_t pid, int n, bool (*compte)(long numero))
{
    int statut = 0;
    const auto tue = [&](FinEnfantTrace fin) {
        ::kill(pid, SIGKILL);
        while (chld.Attend(pid, statut) && !WIFEXITED(statut) && !WIFSIGNALED(statut)) {
        }
        return fin;
    };
    if (!chld.Attend(pid, statut) || (WIFEXITED(statut) && WEXITSTATUS(statut) == 90))
        return tue(FinEnfantTrace::NonTracable);
    if (!WIFSTOPPED(statut) || ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0)
        return tue(FinEnfantTrace::Echoue);
    int vus = 0;
    long signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 || !chld.Attend(pid, statut))
            return tue(FinEnfantTrace::Echoue);
        if (WIFEXITED(statut) || WIFSIGNALED(statut))
            return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? FinEnfantTrace::Termine : FinEnfantTrace::Echoue;
        signal = WSTOPSIG(statut) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(statut);
        if (signal != 0)
            continue;
        struct __ptrace_syscall_info info {};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0)
            return tue(FinEnfantTrace::NonTracable);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && (!compte || compte(static_cast<long>(info.entry.nr))) && ++vus == n)
            return tue(FinEnfantTrace::Tue);
    }
}

// A forked child that asks to be traced (code 90 when refused), then runs `enfant`, which
// stops it or replaces it (code 0 when it returns), traced and killed as TraceEtTue does.
inline FinEnfantTrace LanceEtTue(const std::function<void()>& enfant, int n, bool (*compte)(long numero))
{
    const ChldRetenu chld;
    const pid_t pid = ::fork();
    if (pid < 0)
        return FinEnfantTrace::Echoue;
    if (pid == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(90);
        enfant();
        ::_exit(0);
    }
    return TraceEtTue(chld, pid, n, compte);
}

} // namespace detail

// Runs `corps` in a forked child traced by this process and kills it (SIGKILL) as it enters its
// `n`-th system call (from 1) among those that `compte` counts (all when null): the state that
// a kill there leaves, as `strace -e inject=...:signal=KILL:when=n` leaves it. The child exits
// with code 0 when `corps` returns first. Each stop is waited for at most a minute.
inline FinEnfantTrace TueALAppel(const std::function<void()>& corps, int n, bool (*compte)(long numero) = nullptr)
{
    return detail::LanceEtTue(
        [&corps] {
            ::raise(SIGSTOP);
            corps();
        },
        n, compte);
}

// The same with this test program run anew, alone in its process, for the test `filtre` only
// (its output dropped), with the variables `variables` ("NAME=value") added to its environment,
// the sharding of this run and the leak check at its exit left out: for work whose process must
// hold nothing of this one's (a program started with its window, whose fork would inherit the
// state the earlier tests left).
inline FinEnfantTrace TueTestALAppel(const std::string& filtre, const std::vector<std::string>& variables, int n,
                                     bool (*compte)(long numero) = nullptr)
{
    // LeakSanitizer cannot look at a traced process: it is left out of the child's exit.
    std::string asan = "ASAN_OPTIONS=detect_leaks=0";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("ASAN_OPTIONS="))
            asan = std::string(v) + ":detect_leaks=0";
        else if (!v.starts_with("GTEST_"))
            env.emplace_back(v);
    }
    env.push_back(asan);
    env.insert(env.end(), variables.begin(), variables.end());
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string programme = "/proc/self/exe", argument = "--gtest_filter=" + filtre;
    char* argv[] = {programme.data(), argument.data(), nullptr};
    return detail::LanceEtTue(
        [&] {
            const int rien = ::open("/dev/null", O_WRONLY);
            if (rien >= 0)
                ::dup2(rien, 1);
            ::execve(argv[0], argv, envp.data());
            ::_exit(91);
        },
        n, compte);
}

// The system calls that rename: for TueALAppel's `compte`.
inline bool EstRenommage(long numero)
{
    return numero == SYS_renameat2 || numero == SYS_renameat
#ifdef SYS_rename
           || numero == SYS_rename
#endif
        ;
}

} // namespace vttest
