#pragma once
// The connector's stop: SIGTERM, SIGINT or SIGHUP end the operation under way and skip the rest.
// A command under way gets its reply (within DelaiVifMs), an upload under way ends its data; the
// replacement under way then goes on as the platform's rule decides after a stop, over the same
// connection, and when that does not answer within DelaiVifMs, over a new one, made from the stop
// on beside the one in use. DelaiNettoyageMs after the stop every socket is shut down for good
// (Garde): the connector ends before its owner kills it.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "publish/ConnecteurSftp.h"

namespace connecteur {

using Horloge = std::chrono::steady_clock;

// After a stop, what the operation under way and its clean-up (deleting a temporary upload)
// have before the sockets are shut down, well before the owner's kill.
constexpr long DelaiNettoyageMs = synchro::DelaiArretConnecteurSftpMs * 3 / 4;
// Within it, what the connection in use has to finish after a stop before a new one is made.
constexpr long DelaiVifMs = DelaiNettoyageMs * 2 / 3;
// An upload not closed within this delay after a stop (the server answers the last writes and
// the close) is stalled: its connection is dropped, and the clean-up makes a new one.
constexpr long DelaiCalageMs = DelaiNettoyageMs * 2 / 5;

// Sends the stop's signals to the stop; SIGPIPE is ignored.
void InstalleSignaux();
// Whether a stop came.
bool Interrompu();
// The moment of the stop (the first to ask stamps it).
Horloge::time_point MomentArret();
// After a stop, the deadline of an operation of the clean-up: over the connection in use,
// DelaiVifMs after the stop; over a new one, DelaiNettoyageMs after it; nothing once that is over.
std::optional<Horloge::time_point> EcheanceApresArret(bool connexionEnCours);
// Waits `ms` milliseconds, less when a stop comes.
void Pause(int ms);
// Runs `f` on a thread of its own that the stop's signals do not reach (they stay with the main
// thread, whose waits they interrupt).
std::thread FilSansSignaux(std::function<void()> f);

// The connector's open sockets, which Coupe shuts down (every wait on them ends at once).
// Thread-safe.
class Sockets {
public:
    static Sockets& Toutes();
    // A non-blocking socket, or -1 (errno set; EPERM once cut for good).
    int Ouvre(int famille, int type, int protocole);
    void Ferme(int s);
    // With `pourDeBon`, no new one opens afterwards.
    void Coupe(bool pourDeBon);

private:
    std::mutex verrou_;
    std::vector<int> ouvertes_;
    bool coupees_ = false;
};

// While it lives, watches for a stop: once one came, the operation under way and the clean-up
// have DelaiNettoyageMs, then every socket is cut for good.
class Garde {
public:
    Garde();
    ~Garde();
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    void Attends();

    std::mutex verrou_;
    std::condition_variable reveil_;
    bool fini_ = false;
    std::thread fil_;
};

} // namespace connecteur
