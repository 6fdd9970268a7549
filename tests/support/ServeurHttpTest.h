#pragma once
// A small real HTTP/1.1 server on 127.0.0.1 (ephemeral port), run in a thread of the test
// process: it records every request and answers with scripted responses.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vttest {

struct RequeteHttpRecue {
    std::string methode;   // "GET", "POST", …
    std::string chemin;    // path, without the query
    std::string requete;   // query string, without "?"
    std::vector<std::pair<std::string, std::string>> entetes;
    std::string corps;     // body as received (chunked bodies decoded)
    // Value of the first header of that name (case-insensitive); empty when absent.
    std::string Entete(const std::string& nom) const;
};

struct ReponseScriptee {
    int code = 200;
    std::string corps;
    int delaiMs = 0;              // wait before answering
    std::string redirection;      // Location header; code 302 unless the code is 3xx already
    std::string typeContenu = "text/plain";
    std::vector<std::pair<std::string, std::string>> entetes;
};

// An answer with its status and body, the rest as default.
inline ReponseScriptee Reponse(int code, std::string corps)
{
    ReponseScriptee r;
    r.code = code;
    r.corps = std::move(corps);
    return r;
}

class ServeurHttpTest {
public:
    ServeurHttpTest();     // listening when constructed
    ~ServeurHttpTest();    // stops, interrupting any delay, and joins
    ServeurHttpTest(const ServeurHttpTest&) = delete;
    ServeurHttpTest& operator=(const ServeurHttpTest&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" + chemin.
    std::string Url(const std::string& chemin = "/") const;

    // Scripts the answers for a path (without query): queued answers are given in order,
    // the last one is repeated. Paths without a script get 404.
    void Repond(const std::string& chemin, ReponseScriptee reponse);
    // Answers a path (without query) by a function of the request, run in the connection's
    // thread; it takes precedence over the scripted answers of that path.
    void Traite(const std::string& chemin, std::function<ReponseScriptee(const RequeteHttpRecue&)> script);
    // Every request received so far, in order.
    std::vector<RequeteHttpRecue> Requetes() const;

private:
    void Boucle();
    void Sert(int client);
    ReponseScriptee Choisit(const std::string& chemin);

    int ecoute_ = -1;
    int port_ = 0;
    bool arret_ = false;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, std::deque<ReponseScriptee>> scripts_;
    std::map<std::string, std::function<ReponseScriptee(const RequeteHttpRecue&)>> traitements_;
    std::vector<RequeteHttpRecue> requetes_;
    std::thread thread_;
    std::vector<std::thread> connexions_;
};

// A socket listening on 127.0.0.1 at a free port (`port` set), with that queue length; -1 when
// it cannot be made.
int EcouteLoopback(int file, int& port);

// A loopback port on which nothing listens (bound once, then released).
int PortFerme();

// A loopback port that takes no connection: it listens with a queue of one, held by a
// connection that is never accepted, so the handshake of any further one never completes.
class PortMuet {
public:
    PortMuet();
    ~PortMuet();
    PortMuet(const PortMuet&) = delete;
    PortMuet& operator=(const PortMuet&) = delete;
    int Port() const { return port_; }

private:
    int ecoute_ = -1, remplissage_ = -1, port_ = 0;
};

// A loopback TCP server run in a thread of its own, one connection at a time: each accepted
// socket goes to `sert`, then is closed. The destructor shuts the listening socket and the
// connection under way down (a `sert` blocked in a read or a write then returns) and joins.
class ServeurTcpTest {
public:
    explicit ServeurTcpTest(std::function<void(int socket)> sert);
    ~ServeurTcpTest();
    ServeurTcpTest(const ServeurTcpTest&) = delete;
    ServeurTcpTest& operator=(const ServeurTcpTest&) = delete;
    int Port() const { return port_; }
    // Connections accepted so far, and those whose `sert` has returned.
    int Acceptees() const { return acceptees_.load(); }
    int Finies() const { return finies_.load(); }

private:
    std::function<void(int)> sert_;
    int ecoute_ = -1, port_ = 0;
    std::atomic<int> courante_{-1}, acceptees_{0}, finies_{0};
    std::atomic<bool> arret_{false};
    std::thread thread_;
};

// Serves a stalled peer: reads and drops what comes until the peer closes, never answering.
void LitJusquALaFin(int socket);

// Serves by relaying to the server on the loopback `port`, both ways, until `octets` bytes went
// from the server to the client; from then on the client gets nothing more (the server stalls,
// as the client sees it) and `cale` is set, until the client closes.
std::function<void(int)> RelaisQuiCale(int port, long long octets, std::shared_ptr<std::atomic<bool>> cale);
// The same the other way: once `octets` bytes went from the client to the server, the client's
// bytes are read and dropped (the server no longer hears it; the client's sending is not held
// up by the network) and `cale` is set, until the client closes. Each connection counts anew.
std::function<void(int)> RelaisQuiCaleEnvoi(int port, long long octets, std::shared_ptr<std::atomic<bool>> cale);

} // namespace vttest
