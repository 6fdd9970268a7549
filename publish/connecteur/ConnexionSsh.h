#pragma once
// One SSH connection of the connector and its SFTP session (libssh2's session and channel,
// non-blocking, every wait on its socket bounded): its own TCP connection, the server's key
// checked (ClesHote.h), then the password (or keyboard-interactive answering it), then a channel
// of the "sftp" subsystem spoken by CanalSftp. A connection that cannot be made says why in the
// platform's sentences (platform/RaisonsReseau): what failed, the host and the port.
#include <libssh2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publish/connecteur/Arret.h"
#include "publish/connecteur/ClesHote.h"

struct addrinfo;

namespace connecteur {

class CanalSftp;

// What the making of a connection has.
constexpr long DelaiConnexionS = 30;

// A wait given up: for its deadline, or for a stop.
constexpr long AttenteDepassee = -1000;
constexpr long AttenteArretee = -1001;

// What a stop does to a wait on the server: ends it at once, or leaves it until DelaiVifMs
// (a command sent: its reply) or DelaiCalageMs (an upload's last writes and close) after the stop.
enum class SiArret { Abandonne, Vif, Calage };

// What a connection needs: the order's host, port and user (8-bit), the password (UTF-8), and
// how the server's key is known.
struct Parametres {
    std::string hote, port, utilisateur, motPasse;
    SourceCle cle;
};

// "<host> (port <port>)", the place the platform's network sentences name.
std::string LieuServeur(const Parametres& p);

// One SSH connection and its SFTP session. Usable from one thread at a time.
class Connexion {
public:
    Connexion();
    ~Connexion();
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    // Whether its SFTP session is ready.
    bool Ouverte() const;
    CanalSftp* Sftp() const { return sftp_.get(); }

    // Waits for `appel` (a call of this connection) to be done: its result once it no longer asks
    // to wait, the socket awaited in the directions libssh2 needs; AttenteDepassee at `echeance`
    // (moved on by the caller for a transfer), AttenteArretee at a stop as `siArret` says
    // (`quandArret` told when a stop first meets a wait that goes on). A wait given up leaves
    // the connection unusable: it is dropped.
    long Attend(const std::function<long()>& appel, Horloge::time_point& echeance, SiArret siArret,
                const std::function<void()>& quandArret = {});

    // Drops the connection (`proprement`: says goodbye first, briefly).
    void Ferme(bool proprement);

    // Makes the connection within `echeance` (`arretable`: a stop gives it up): the server's
    // address, its key, the login, SFTP. False, with why in `raison`: the report's sentence, or
    // "interrompu" after a stop.
    bool Ouvre(const Parametres& p, Horloge::time_point echeance, bool arretable, std::string& raison);

private:
    // The TCP connection to one address within `echeance`: 0, or the errno of the failure
    // (ETIMEDOUT at the deadline, EINTR at a stop).
    int ConnecteAdresse(const addrinfo& a, Horloge::time_point echeance, bool arretable);
    // Waits for what the server sends first: nothing when it is (or may be) an SSH server,
    // otherwise why not (its first line quoted). Peeked only: libssh2 reads it afterwards.
    std::optional<std::string> Banniere(const Parametres& p, Horloge::time_point echeance, bool arretable);
    // Why a libssh2 call of the connection failed (`rc`), in the report's words.
    std::string RaisonConnexion(const Parametres& p, long rc) const;
    // Whether the server ended the TCP connection (its end seen, or the connection reset).
    bool CoupeeParServeur() const;
    // The login: the password, or keyboard-interactive answering it.
    bool Identifie(const Parametres& p, Horloge::time_point& echeance, SiArret siArret, std::string& raison);
    // The channel of the "sftp" subsystem, and the server's answer to the session's opening.
    bool OuvreSftp(const Parametres& p, Horloge::time_point& echeance, SiArret siArret, std::string& raison);

    int fd_ = -1;
    LIBSSH2_SESSION* ssh_ = nullptr;
    LIBSSH2_CHANNEL* canal_ = nullptr;
    std::unique_ptr<CanalSftp> sftp_;
};

} // namespace connecteur
