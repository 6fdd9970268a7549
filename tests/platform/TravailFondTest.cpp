#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "platform/CodePage.h"
#include "platform/TravailFond.h"

using plat::TravailFond;

namespace {

#if defined(__x86_64__)
constexpr unsigned ArchitectureAudit = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned ArchitectureAudit = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned ArchitectureAudit = 0;
#endif

// The calling process's new threads refused from now on: clone and clone3 fail with EAGAIN, as
// when the system has no thread left to give.
bool RefuseNouveauxFils()
{
    if (ArchitectureAudit == 0)
        return false;
#ifndef __NR_clone3
    constexpr long NumeroClone3 = 435;
#else
    constexpr long NumeroClone3 = __NR_clone3;
#endif
    sock_filter filtre[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ArchitectureAudit, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, NumeroClone3, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    sock_fprog programme{static_cast<unsigned short>(std::size(filtre)), filtre};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &programme) == 0;
}

// What `corps` returns when run in a child process that can make no thread; nothing, with
// `raison`, when the system cannot refuse threads to a process, or the child failed.
std::optional<std::string> SansNouveauFil(const std::function<std::string()>& corps, std::string& raison)
{
    int tube[2];
    if (pipe(tube) != 0) {
        raison = "pipe";
        return std::nullopt;
    }
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        if (!RefuseNouveauxFils())
            _exit(77);
        const std::string dit = corps();
        size_t fait = 0;
        while (fait < dit.size()) {
            const ssize_t n = write(tube[1], dit.data() + fait, dit.size() - fait);
            if (n <= 0)
                _exit(1);
            fait += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(tube[1]);
    std::string dit;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool fin = enfant < 0;
    while (!fin && std::chrono::steady_clock::now() < limite) {
        pollfd p{tube[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char tampon[512];
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        if (n > 0)
            dit.append(tampon, static_cast<size_t>(n));
        else
            fin = n == 0 || errno != EINTR;
    }
    close(tube[0]);
    if (enfant < 0) {
        raison = "fork";
        return std::nullopt;
    }
    if (!fin)
        kill(enfant, SIGKILL);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    if (!fin) {
        raison = "the child process gave no answer within a minute";
        return std::nullopt;
    }
    if (WIFEXITED(statut) && WEXITSTATUS(statut) == 77) {
        raison = "the system cannot refuse threads to a process (seccomp)";
        return std::nullopt;
    }
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        raison = "the child process failed, status " + std::to_string(statut);
        return std::nullopt;
    }
    return dit;
}

} // namespace

// The system makes no thread: a start fails, says why in French and leaves nothing under way.
TEST(TravailFond, LancementImpossibleDitPourquoiEnFrancais)
{
    std::string raison;
    const std::optional<std::string> dit = SansNouveauFil(
        [] {
            TravailFond un;
            plat::TravauxFond plusieurs;
            const bool lance = un.Lance([] {});
            const bool lances = plusieurs.Lance([] {});
            return (lance ? std::string("lanc\xE9") : un.ErreurLancement()) + "|" + (un.EnCours() ? "en cours" : "") +
                   "|" + (lances ? std::string("lanc\xE9") : plusieurs.ErreurLancement()) + "|" +
                   std::to_string(plusieurs.EnCours());
        },
        raison);
    if (!dit && raison.starts_with("the system cannot"))
        GTEST_SKIP() << raison;
    ASSERT_TRUE(dit) << raison;
    const std::string attendu = plat::Ansi("Impossible de lancer une tâche de fond : ressources du système épuisées");
    EXPECT_EQ(*dit, attendu + "||" + attendu + "|0");
}

// One run at a time: a second start is refused while the first is held, and accepted once it
// has been waited for; Attends returns only after the run ended.
TEST(TravailFond, UnSeulTravailALaFois)
{
    TravailFond travail;
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    std::atomic<int> fins{0};
    ASSERT_TRUE(travail.Lance([&] { signal.wait(); ++fins; }));
    EXPECT_TRUE(travail.EnCours());
    EXPECT_FALSE(travail.Lance([&] { ++fins; }));
    libere.set_value();
    travail.Attends();
    EXPECT_FALSE(travail.EnCours());
    EXPECT_EQ(fins, 1);
    ASSERT_TRUE(travail.Lance([&] { ++fins; }));
    travail.Attends();
    EXPECT_EQ(fins, 2);
}

// The owner's destruction waits for the run in progress.
TEST(TravailFond, DestructionAttendLeTravail)
{
    std::atomic<bool> fini{false};
    std::promise<void> libere;
    {
        TravailFond travail;
        ASSERT_TRUE(travail.Lance([&, signal = libere.get_future().share()] {
            signal.wait();
            fini = true;
        }));
        libere.set_value();
    }
    EXPECT_TRUE(fini);
}

// Several runs at once: each starts at once while the others are held, and the owner's
// destruction waits for all of them.
TEST(TravauxFond, PlusieursTravauxAttendusParLeProprietaire)
{
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    std::atomic<int> fins{0};
    {
        plat::TravauxFond travaux;
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(travaux.Lance([&, signal] {
                signal.wait();
                ++fins;
            }));
        EXPECT_EQ(travaux.EnCours(), 3u);
        libere.set_value();
    }
    EXPECT_EQ(fins, 3);
}

// A stop is shared by its copies and asked once for good; it runs the wake-ups registered at
// that time only.
TEST(Arret, PartageEtReveils)
{
    plat::Arret arret;
    const plat::Arret copie = arret;
    int reveils = 0, apresLiberation = 0;
    auto garde = copie.Reveille([&] { ++reveils; });
    {
        auto libere = copie.Reveille([&] { ++apresLiberation; });
    }
    EXPECT_FALSE(copie.Demandee());
    arret.Demande();
    EXPECT_TRUE(copie.Demandee());
    EXPECT_EQ(reveils, 1);
    EXPECT_EQ(apresLiberation, 0);
    EXPECT_FALSE(plat::Arret().Demandee());
}

// Runs `arret.Attend(UneHeure)` on a thread of its own; true when it ended within `deadline`.
// The delay is beyond any deadline, so an end within it is the stop's doing. A wait the stop
// did not end is left to run out on its own thread, which holds nothing of the test's.
constexpr int UneHeure = 3600000;
bool AttenteFinieAvant(const plat::Arret& arret, std::chrono::minutes deadline,
                       const std::function<void()>& pendant = {})
{
    std::promise<void> commence;
    std::promise<void> fin;
    auto commencee = commence.get_future();
    auto finie = fin.get_future();
    std::thread fil([arret, commence = std::move(commence), fin = std::move(fin)]() mutable {
        commence.set_value();
        arret.Attend(UneHeure);
        fin.set_value();
    });
    commencee.wait();
    if (pendant)
        pendant();
    const bool aTemps = finie.wait_for(deadline) == std::future_status::ready;
    if (aTemps)
        fil.join();
    else
        fil.detach();
    return aTemps;
}

// A wait ends when the stop is asked, from another thread while it waits or before it began,
// not at the end of its delay; without a stop it lasts its delay.
TEST(Arret, AttenteEcourteeParLArret)
{
    constexpr auto Deadline = std::chrono::minutes(10);
    plat::Arret arret;
    EXPECT_TRUE(AttenteFinieAvant(arret, Deadline, [&] { arret.Demande(); }))
        << "waited 10 minutes for a wait to end at the stop asked while it waited";
    EXPECT_TRUE(AttenteFinieAvant(arret, Deadline))
        << "waited 10 minutes for a wait to end at a stop asked before it began";

    using horloge = std::chrono::steady_clock;
    const auto court = horloge::now();
    plat::Arret().Attend(30);
    EXPECT_GE(horloge::now() - court, std::chrono::milliseconds(30));
}
