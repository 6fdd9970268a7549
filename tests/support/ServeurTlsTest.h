#pragma once
// A small HTTPS server on 127.0.0.1 (ephemeral port) with a self-signed certificate made at
// construction, run in a thread of the test process. It records what reached it: connections,
// completed TLS handshakes and the decrypted request bytes; a complete request gets
// "200" with the scripted body.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace vttest {

class ServeurTlsTest {
public:
    explicit ServeurTlsTest(std::string corps = "OK|");
    ~ServeurTlsTest();
    ServeurTlsTest(const ServeurTlsTest&) = delete;
    ServeurTlsTest& operator=(const ServeurTlsTest&) = delete;

    bool Pret() const { return port_ > 0; }
    int Port() const { return port_; }
    // "https://127.0.0.1:<port>" + chemin.
    std::string Url(const std::string& chemin = "/") const;

    int Connexions() const { return connexions_; }
    int PoigneesDeMain() const { return poigneesDeMain_; }
    // Every decrypted byte received, all connections together.
    std::string Recu() const;

private:
    void Boucle();
    void Sert(int client);

    void* contexte_ = nullptr;   // SSL_CTX
    int ecoute_ = -1;
    int port_ = 0;
    std::string corps_;
    std::atomic<bool> arret_{false};
    std::atomic<int> connexions_{0};
    std::atomic<int> poigneesDeMain_{0};
    mutable std::mutex mutex_;
    std::string recu_;
    std::thread thread_;
};

} // namespace vttest
