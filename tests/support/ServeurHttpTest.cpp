/*
 * Provides loopback servers and sockets for network tests. The HTTP server accepts on one thread
 * and serves each connection on its own: a single request is read whole, recorded, answered from a
 * handler or a queue of scripted replies, and the connection is closed. One mutex guards the
 * handlers, replies, recorded requests and stop flag, and the waits are short or can be woken so
 * that the destructor can join the threads. The rest is a plain TCP server that runs a given
 * function on one connection at a time, relays that stop passing data after a byte count, and
 * ports that refuse or ignore connections.
 */
#include "ServeurHttpTest.h"

#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <strings.h>

namespace vttest {

namespace {

using Horloge = std::chrono::steady_clock;

std::string Raison(int code)
{
    switch (code) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Cuts spaces and tabs at both ends, and line ends at the tail only; a text made of blanks gives
// "".
std::string Rogne(const std::string& s)
{
    size_t d = s.find_first_not_of(" \t");
    if (d == std::string::npos)
        return "";
    size_t f = s.find_last_not_of(" \t\r\n");
    return s.substr(d, f - d + 1);
}

// Reads from the socket into `tampon` until it holds at least `taille` bytes, or gives up
// (peer closed, stop asked, 60 s without data).
bool LitAuMoins(int fd, std::string& tampon, size_t taille, const bool& arret, std::mutex& m)
{
    // The limit bears on silence, not on the whole read: it is pushed back each time data arrives.
    auto limite = Horloge::now() + std::chrono::seconds(60);
    char bloc[16384];
    while (tampon.size() < taille) {
        {
            // The lock is held just to read the flag, not during the poll, so other connections
            // and the destructor are not held up; the flag is looked at again at least every 50 ms
            // or so.
            std::lock_guard<std::mutex> l(m);
            if (arret)
                return false;
        }
        if (Horloge::now() > limite)
            return false;
        pollfd p{fd, POLLIN, 0};
        int n = poll(&p, 1, 50);
        if (n < 0)
            return false;
        if (n == 0)
            continue;
        ssize_t lu = recv(fd, bloc, sizeof bloc, 0);
        if (lu <= 0)
            return false;
        // A read may bring more than was asked for; the surplus stays in the buffer, where the
        // caller finds it for the next part of the request.
        tampon.append(bloc, static_cast<size_t>(lu));
        limite = Horloge::now() + std::chrono::seconds(60);
    }
    return true;
}

// Reads until `motif` is in the buffer; its position, or npos.
size_t LitJusqua(int fd, std::string& tampon, const std::string& motif, size_t depuis, const bool& arret,
                 std::mutex& m)
{
    for (;;) {
        // Each search starts again at `depuis` rather than at the newly read bytes, so a pattern
        // cut between two reads is still found.
        size_t p = tampon.find(motif, depuis);
        if (p != std::string::npos)
            return p;
        // One byte more than now held means: wait for any new data.
        if (!LitAuMoins(fd, tampon, tampon.size() + 1, arret, m))
            return std::string::npos;
    }
}

void EnvoieTout(int fd, const std::string& s)
{
    size_t fait = 0;
    while (fait < s.size()) {
        // The call may take only part of the bytes, hence the loop. With MSG_NOSIGNAL a client
        // that has gone gives an error instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd, s.data() + fait, s.size() - fait, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        fait += static_cast<size_t>(n);
    }
}

} // namespace

std::string RequeteHttpRecue::Entete(const std::string& nom) const
{
    // The case of names is ignored and the first match wins; an absent header and an empty one
    // both give "".
    for (const auto& [n, v] : entetes)
        if (strcasecmp(n.c_str(), nom.c_str()) == 0)
            return v;
    return "";
}

ServeurHttpTest::ServeurHttpTest()
{
    // The socket listens before the thread starts, so a client may connect as soon as the
    // constructor returns: its connection waits in the queue until accepted.
    ecoute_ = EcouteLoopback(16, port_);
    if (ecoute_ < 0)
        std::abort();
    thread_ = std::thread([this] { Boucle(); });
}

ServeurHttpTest::~ServeurHttpTest()
{
    {
        // The flag changes under the mutex, so a thread about to wait out a reply's delay cannot
        // miss the wake-up. The lock is released before the joins because the threads need it to
        // finish.
        std::lock_guard<std::mutex> l(mutex_);
        arret_ = true;
    }
    cv_.notify_all();
    // The accepting thread is joined first: after that no connection thread is added while the
    // list is walked.
    thread_.join();
    for (auto& t : connexions_)
        t.join();
    close(ecoute_);
}

std::string ServeurHttpTest::Url(const std::string& chemin) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + chemin;
}

void ServeurHttpTest::Repond(const std::string& chemin, ReponseScriptee reponse)
{
    std::lock_guard<std::mutex> l(mutex_);
    scripts_[chemin].push_back(std::move(reponse));
}

void ServeurHttpTest::Traite(const std::string& chemin, std::function<ReponseScriptee(const RequeteHttpRecue&)> script)
{
    std::lock_guard<std::mutex> l(mutex_);
    // A second handler for the same path replaces the first, whereas Repond adds to a queue.
    traitements_[chemin] = std::move(script);
}

std::vector<RequeteHttpRecue> ServeurHttpTest::Requetes() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return requetes_;
}

ReponseScriptee ServeurHttpTest::Choisit(const std::string& chemin)
{
    std::lock_guard<std::mutex> l(mutex_);
    auto it = scripts_.find(chemin);
    if (it == scripts_.end() || it->second.empty()) {
        ReponseScriptee r;
        r.code = 404;
        r.corps = "introuvable";
        return r;
    }
    ReponseScriptee r = it->second.front();
    // The last reply stays in the queue and serves again: after A and B are scripted, the requests
    // get A, B, B and so on.
    if (it->second.size() > 1)
        it->second.pop_front();
    return r;
}

void ServeurHttpTest::Boucle()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> l(mutex_);
            if (arret_)
                return;
        }
        pollfd p{ecoute_, POLLIN, 0};
        // The wait is bounded so that the stop flag is read again even when no client comes.
        if (poll(&p, 1, 50) <= 0)
            continue;
        int client = accept(ecoute_, nullptr, nullptr);
        if (client < 0)
            continue;
        // One thread per connection, so a delayed answer does not hold the others up.
        std::lock_guard<std::mutex> l(mutex_);
        connexions_.emplace_back([this, client] {
            // Sert returns early on a broken or unfinished request; closing here covers all its
            // exits.
            Sert(client);
            close(client);
        });
    }
}

void ServeurHttpTest::Sert(int client)
{
    std::string tampon;
    size_t fin = LitJusqua(client, tampon, "\r\n\r\n", 0, arret_, mutex_);
    if (fin == std::string::npos)
        return;
    RequeteHttpRecue r;
    std::string tete = tampon.substr(0, fin);
    // Skips the four bytes of the blank line. The buffer may already hold the start of the body,
    // so the body is read by position in it, not from the socket afresh.
    size_t debutCorps = fin + 4;

    size_t eol = tete.find("\r\n");
    std::string ligne = tete.substr(0, eol);
    // "POST /a?x=1 HTTP/1.1" gives the method "POST", the path "/a" and the query "x=1"; a line
    // without two spaces is dropped without a reply.
    size_t s1 = ligne.find(' ');
    size_t s2 = ligne.find(' ', s1 == std::string::npos ? 0 : s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos)
        return;
    r.methode = ligne.substr(0, s1);
    std::string cible = ligne.substr(s1 + 1, s2 - s1 - 1);
    size_t q = cible.find('?');
    r.chemin = cible.substr(0, q);
    if (q != std::string::npos)
        r.requete = cible.substr(q + 1);
    size_t pos = eol == std::string::npos ? tete.size() : eol + 2;
    while (pos < tete.size()) {
        size_t e = tete.find("\r\n", pos);
        if (e == std::string::npos)
            e = tete.size();
        std::string h = tete.substr(pos, e - pos);
        size_t dp = h.find(':');
        if (dp != std::string::npos)
            r.entetes.emplace_back(h.substr(0, dp), Rogne(h.substr(dp + 1)));
        pos = e + 2;
    }

    // A client that sent this header may hold its body back until it gets the interim reply, while
    // the reads below wait for that body.
    if (strcasecmp(r.Entete("Expect").c_str(), "100-continue") == 0)
        EnvoieTout(client, "HTTP/1.1 100 Continue\r\n\r\n");

    if (strcasecmp(r.Entete("Transfer-Encoding").c_str(), "chunked") == 0) {
        size_t p = debutCorps;
        for (;;) {
            size_t e = LitJusqua(client, tampon, "\r\n", p, arret_, mutex_);
            if (e == std::string::npos)
                return;
            // The size is hexadecimal, and the conversion stops at the first other character, such
            // as the ";" of a chunk extension.
            size_t taille = std::strtoul(tampon.substr(p, e - p).c_str(), nullptr, 16);
            p = e + 2;
            // The 2 covers the line end after the data. For "5", "hello", "0": 5 bytes are kept
            // and 7 skipped, then size 0 ends the body once its own closing line end is in.
            if (!LitAuMoins(client, tampon, p + taille + 2, arret_, mutex_))
                return;
            if (taille == 0)
                break;
            r.corps.append(tampon, p, taille);
            p += taille + 2;
        }
    } else if (std::string lg = r.Entete("Content-Length"); !lg.empty()) {
        size_t taille = std::strtoul(lg.c_str(), nullptr, 10);
        if (!LitAuMoins(client, tampon, debutCorps + taille, arret_, mutex_))
            return;
        r.corps = tampon.substr(debutCorps, taille);
    }

    std::function<ReponseScriptee(const RequeteHttpRecue&)> traitement;
    {
        std::lock_guard<std::mutex> l(mutex_);
        // Recorded once the body is complete and before any reply, so a client that has its answer
        // will find its request in Requetes().
        requetes_.push_back(r);
        // The handler is copied out to run without the mutex: it may then call Requetes() or
        // Repond() without a deadlock. Requests served at the same time may run it on several
        // threads at once.
        if (auto it = traitements_.find(r.chemin); it != traitements_.end())
            traitement = it->second;
    }
    // A handler takes precedence, and the scripted replies of its path are then left unused.
    ReponseScriptee rep = traitement ? traitement(r) : Choisit(r.chemin);
    if (rep.delaiMs > 0) {
        std::unique_lock<std::mutex> l(mutex_);
        // True as soon as the server stops: the connection then ends without a reply instead of
        // delaying the destructor.
        if (cv_.wait_for(l, std::chrono::milliseconds(rep.delaiMs), [this] { return arret_; }))
            return;
    }
    int code = rep.code;
    // A redirection needs a 3xx code to be followed: a reply left at 200 goes out as 302, while
    // 301 or 307 is kept.
    if (!rep.redirection.empty() && (code < 300 || code > 399))
        code = 302;
    std::string sortie = "HTTP/1.1 " + std::to_string(code) + " " + Raison(code) + "\r\n";
    sortie += "Content-Length: " + std::to_string(rep.corps.size()) + "\r\n";
    sortie += "Content-Type: " + rep.typeContenu + "\r\n";
    sortie += "Connection: close\r\n";
    if (!rep.redirection.empty())
        sortie += "Location: " + rep.redirection + "\r\n";
    for (const auto& [n, v] : rep.entetes)
        sortie += n + ": " + v + "\r\n";
    sortie += "\r\n";
    // A HEAD reply announces the length of the body but must not carry it.
    if (r.methode != "HEAD")
        sortie += rep.corps;
    EnvoieTout(client, sortie);
}

int EcouteLoopback(int file, int& port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    int un = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    // The port is left at 0, so the system picks a free one; getsockname then tells which. `port`
    // is written only on success.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, file) != 0
        || getsockname(s, reinterpret_cast<sockaddr*>(&a), &l) != 0) {
        close(s);
        return -1;
    }
    port = ntohs(a.sin_port);
    return s;
}

int PortFerme()
{
    // The system gives a free port, which is released without ever listening: a connection to it
    // is refused as long as no other program takes it.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    close(s);
    return ntohs(a.sin_port);
}

PortMuet::PortMuet()
{
    // On Linux a queue of length 0 still holds one finished connection. The one made below fills
    // it, since nothing accepts it, and later attempts get no answer until they time out. Both
    // sockets must stay open for the port to remain mute.
    ecoute_ = EcouteLoopback(0, port_);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port_));
    remplissage_ = socket(AF_INET, SOCK_STREAM, 0);
    connect(remplissage_, reinterpret_cast<sockaddr*>(&a), sizeof a);
}

PortMuet::~PortMuet()
{
    close(remplissage_);
    close(ecoute_);
}

ServeurTcpTest::ServeurTcpTest(std::function<void(int)> sert) : sert_(std::move(sert))
{
    ecoute_ = EcouteLoopback(4, port_);
    if (ecoute_ < 0)
        std::abort();
    thread_ = std::thread([this] {
        while (!arret_) {
            // Blocks without a time limit; the shutdown of the listening socket in the destructor
            // makes it fail, which ends the thread.
            const int client = accept(ecoute_, nullptr, nullptr);
            if (client < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Published before the flag is tested again, while the destructor sets the flag before
            // it reads this: either the function is not started, or the destructor sees the socket
            // and shuts it down.
            courante_ = client;
            ++acceptees_;
            if (!arret_)
                sert_(client);
            courante_ = -1;
            close(client);
            // Counted after the close, so a connection counted here has been fully dealt with.
            ++finies_;
        }
    });
}

ServeurTcpTest::~ServeurTcpTest()
{
    arret_ = true;
    // Wakes a thread blocked in accept; the shutdown of the current client likewise ends a
    // function blocked reading from it. Without them the join could wait forever.
    shutdown(ecoute_, SHUT_RDWR);
    if (const int c = courante_.load(); c >= 0)
        shutdown(c, SHUT_RDWR);
    thread_.join();
    close(ecoute_);
}

namespace {

// A socket connected to that port of 127.0.0.1, -1 when the connection fails.
int ConnecteLoopback(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

} // namespace

std::function<void(int)> RelaisQuiCale(int port, long long octets, std::shared_ptr<std::atomic<bool>> cale)
{
    // The captures are copies because the function outlives this call; `cale` is shared, so the
    // test can watch it.
    return [port, octets, cale](int client) {
        const int serveur = ConnecteLoopback(port);
        if (serveur < 0)
            return;
        long long transmis = 0;
        char tampon[16384];
        for (;;) {
            const bool ecoute = transmis < octets;
            // Once the quota is used up the server is no longer polled for data: its bytes stay
            // unread while those of the client still go through.
            pollfd p[2] = {{client, POLLIN, 0}, {serveur, static_cast<short>(ecoute ? POLLIN : 0), 0}};
            // No time limit: a stalled relay lasts until the client closes, or until
            // ServeurTcpTest, when it runs this, shuts the client down.
            if (poll(p, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (p[0].revents) {
                const ssize_t n = recv(client, tampon, sizeof tampon, 0);
                if (n <= 0 || send(serveur, tampon, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
            }
            if (ecoute && p[1].revents) {
                // Reads no more than what is left of the quota, so the stall falls on the exact
                // byte: for 20000, at most 16384 and then at most 3616.
                const ssize_t n =
                    recv(serveur, tampon, static_cast<size_t>(std::min<long long>(sizeof tampon, octets - transmis)), 0);
                if (n <= 0 || send(client, tampon, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
                transmis += n;
                if (transmis >= octets)
                    *cale = true;
            }
        }
        close(serveur);
    };
}

std::function<void(int)> RelaisQuiCaleEnvoi(int port, long long octets, std::shared_ptr<std::atomic<bool>> cale)
{
    return [port, octets, cale](int client) {
        const int serveur = ConnecteLoopback(port);
        if (serveur < 0)
            return;
        long long transmis = 0;
        char tampon[16384];
        for (;;) {
            pollfd p[2] = {{client, POLLIN, 0}, {serveur, POLLIN, 0}};
            if (poll(p, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (p[0].revents) {
                const ssize_t n = recv(client, tampon, sizeof tampon, 0);
                if (n <= 0)
                    break;
                // Beyond the quota the client is still read but its bytes are dropped, so its
                // sends go on succeeding. With 1000 allowed and 1500 read, 1000 pass; from then on
                // 0 do.
                const ssize_t passe = static_cast<ssize_t>(std::min<long long>(n, std::max(0LL, octets - transmis)));
                if (passe > 0 && send(serveur, tampon, static_cast<size_t>(passe), MSG_NOSIGNAL) != passe)
                    break;
                transmis += passe;
                if (transmis >= octets)
                    *cale = true;
            }
            // The server's replies keep reaching the client even after the stall.
            if (p[1].revents) {
                const ssize_t n = recv(serveur, tampon, sizeof tampon, 0);
                if (n <= 0 || send(client, tampon, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    break;
            }
        }
        close(serveur);
    };
}

void LitJusquALaFin(int socket)
{
    char tampon[4096];
    for (;;) {
        const ssize_t n = recv(socket, tampon, sizeof tampon, 0);
        // Ends when the peer closes or on an error; a read interrupted by a signal is tried again.
        if (n == 0 || (n < 0 && errno != EINTR))
            return;
    }
}

} // namespace vttest
