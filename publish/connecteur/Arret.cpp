#include "publish/connecteur/Arret.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace connecteur {

namespace {

std::atomic<bool> gInterrompu = false;
static_assert(std::atomic<bool>::is_always_lock_free);
// The moment the stop was seen (nanoseconds of Horloge; 0: none yet).
std::atomic<int64_t> gArret = 0;

extern "C" void Interrompt(int)
{
    gInterrompu = true;
}

// Blocks the stop's signals in the calling thread; the mask before, in `avant`.
void BloqueSignaux(sigset_t& avant)
{
    sigset_t signaux;
    sigemptyset(&signaux);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signaux, signal);
    pthread_sigmask(SIG_BLOCK, &signaux, &avant);
}

} // namespace

void InstalleSignaux()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, Interrompt);
    std::signal(SIGPIPE, SIG_IGN);
}

bool Interrompu()
{
    return gInterrompu;
}

Horloge::time_point MomentArret()
{
    int64_t attendu = 0;
    const int64_t maintenant =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch()).count();
    gArret.compare_exchange_strong(attendu, maintenant);
    return Horloge::time_point(
        std::chrono::duration_cast<Horloge::duration>(std::chrono::nanoseconds(gArret.load())));
}

std::optional<Horloge::time_point> EcheanceApresArret(bool connexionEnCours)
{
    const Horloge::time_point maintenant = Horloge::now(), arret = MomentArret();
    const Horloge::time_point vif = arret + std::chrono::milliseconds(DelaiVifMs);
    const Horloge::time_point fin = arret + std::chrono::milliseconds(DelaiNettoyageMs);
    if (maintenant >= fin)
        return std::nullopt;
    return connexionEnCours && maintenant < vif ? vif : fin;
}

void Pause(int ms)
{
    const auto fin = Horloge::now() + std::chrono::milliseconds(ms);
    while (!gInterrompu && Horloge::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::thread FilSansSignaux(std::function<void()> f)
{
    sigset_t avant;
    BloqueSignaux(avant);
    std::thread fil(std::move(f));
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    return fil;
}

Sockets& Sockets::Toutes()
{
    static Sockets sockets;
    return sockets;
}

int Sockets::Ouvre(int famille, int type, int protocole)
{
    std::lock_guard<std::mutex> l(verrou_);
    if (coupees_) {
        errno = EPERM;
        return -1;
    }
    const int s = ::socket(famille, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocole);
    if (s >= 0)
        ouvertes_.push_back(s);
    return s;
}

void Sockets::Ferme(int s)
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        std::erase(ouvertes_, s);
    }
    ::close(s);
}

void Sockets::Coupe(bool pourDeBon)
{
    std::lock_guard<std::mutex> l(verrou_);
    coupees_ = coupees_ || pourDeBon;
    for (const int s : ouvertes_)
        ::shutdown(s, SHUT_RDWR);
}

// The stop's signals reach the main thread only: once one was sent, the operation under way
// sees it before it goes on (its poll is interrupted).
Garde::Garde() : fil_(FilSansSignaux([this] { Attends(); })) {}

Garde::~Garde()
{
    {
        std::lock_guard<std::mutex> l(verrou_);
        fini_ = true;
    }
    reveil_.notify_all();
    fil_.join();
}

void Garde::Attends()
{
    std::unique_lock<std::mutex> l(verrou_);
    // The signal handler cannot wake a condition: the stop is looked at 50 times a second.
    while (!fini_) {
        reveil_.wait_for(l, std::chrono::milliseconds(20));
        if (!gInterrompu)
            continue;
        if (Horloge::now() - MomentArret() >= std::chrono::milliseconds(DelaiNettoyageMs)) {
            Sockets::Toutes().Coupe(true);
            return;
        }
    }
}

} // namespace connecteur
