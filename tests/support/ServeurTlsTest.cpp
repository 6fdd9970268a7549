/*
 * Serves HTTPS from one background thread, a connection at a time. The constructor prepares the
 * TLS context, certificate and listening socket in that order and starts the thread last; a failed
 * step returns early, and the destructor handles what was built so far. Boucle accepts and counts,
 * then Sert does the handshake, reads and reply. The test's thread may look at the results
 * meanwhile, hence the atomic counters and the mutex around recu_.
 */
#include "support/ServeurTlsTest.h"
#include "support/ServeurHttpTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

namespace vttest {

namespace {

// A P-256 key and a certificate for CN=127.0.0.1 signed by that key, valid for a day.
bool InstalleCertificat(SSL_CTX* ctx)
{
    EVP_PKEY* cle = EVP_EC_gen("prime256v1");
    X509* cert = X509_new();
    bool ok = cle && cert;
    if (ok) {
        // The version field counts from zero: 2 means X.509 v3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, cle);
        X509_NAME* nom = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, nom);
        // X509_sign returns the signature's size, so success is any positive value, unlike the two
        // context calls, which return 1.
        ok = X509_sign(cert, cle, EVP_sha256()) > 0 && SSL_CTX_use_certificate(ctx, cert) == 1
             && SSL_CTX_use_PrivateKey(ctx, cle) == 1;
    }
    // The context keeps its own references to both objects; only the local ones are dropped here.
    // Null is accepted when a creation failed.
    X509_free(cert);
    EVP_PKEY_free(cle);
    return ok;
}

} // namespace

ServeurTlsTest::ServeurTlsTest(std::string corps) : corps_(std::move(corps))
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        return;
    // Stored before the next steps can fail, so that the destructor frees it after an early
    // return.
    contexte_ = ctx;
    if (!InstalleCertificat(ctx))
        return;
    ecoute_ = EcouteLoopback(8, port_);
    if (ecoute_ < 0)
        return;
    thread_ = std::thread([this] { Boucle(); });
}

ServeurTlsTest::~ServeurTlsTest()
{
    // The thread uses the socket and the context, so it is told to stop and joined before either
    // is released.
    arret_ = true;
    if (thread_.joinable())
        thread_.join();
    if (ecoute_ >= 0)
        ::close(ecoute_);
    SSL_CTX_free(static_cast<SSL_CTX*>(contexte_));
}

std::string ServeurTlsTest::Url(const std::string& chemin) const
{
    return "https://127.0.0.1:" + std::to_string(port_) + chemin;
}

std::string ServeurTlsTest::Recu() const
{
    std::lock_guard<std::mutex> verrou(mutex_);
    return recu_;
}

void ServeurTlsTest::Boucle()
{
    while (!arret_) {
        pollfd p{ecoute_, POLLIN, 0};
        // The 20 ms limit lets an idle loop notice arret_ soon.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int client = ::accept(ecoute_, nullptr, nullptr);
        if (client < 0)
            continue;
        // Counted before the handshake: a client that rejects the certificate raises this count
        // but not poigneesDeMain_.
        ++connexions_;
        Sert(client);
        ::close(client);
    }
}

void ServeurTlsTest::Sert(int client)
{
    // Guard against a peer that stalls: reads give up after a while.
    timeval delai{10, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(contexte_));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
        ++poigneesDeMain_;
        std::string requete;
        char tampon[4096];
        while (true) {
            const int n = SSL_read(ssl, tampon, sizeof tampon);
            if (n <= 0)
                break;
            requete.append(tampon, static_cast<size_t>(n));
            {
                std::lock_guard<std::mutex> verrou(mutex_);
                recu_.append(tampon, static_cast<size_t>(n));
            }
            // Searched in everything read so far, as the blank line may be split between two
            // reads.
            const size_t fin = requete.find("\r\n\r\n");
            if (fin == std::string::npos)
                continue;
            size_t longueur = 0;
            const size_t cl = requete.find("Content-Length:");
            if (cl != std::string::npos && cl < fin)
                longueur = std::strtoul(requete.c_str() + cl + 15, nullptr, 10);
            // With fin at 80 and a Content-Length of 5, the request is complete at 80 + 4 + 5 = 89
            // bytes; until then reading goes on.
            if (requete.size() >= fin + 4 + longueur) {
                const std::string reponse = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                            std::to_string(corps_.size()) + "\r\nConnection: close\r\n\r\n" + corps_;
                SSL_write(ssl, reponse.data(), static_cast<int>(reponse.size()));
                break;
            }
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
}

} // namespace vttest
