#pragma once
// Code run in a forked child, for the tests of work that its own process kills on purpose.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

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

// True for the wait status of a process killed by SIGKILL.
inline bool TueParSigkill(int etat)
{
    return etat != -1 && WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
}

} // namespace vttest
