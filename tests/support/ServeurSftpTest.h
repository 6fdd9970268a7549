#pragma once
// A real SFTP server (OpenSSH's sshd, unpacked by scripts/serveurs-test.sh: ServeursLocaux.h) on
// 127.0.0.1, started by the test and stopped by it, with a throw-away host key and one throw-away
// password user whose home is the served folder. The user exists only for this server: sshd runs
// in a private mount namespace where its own passwd and shadow files stand in for the system's
// (with sshd's own account when the system has none). Needs root.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vttest {

class ServeurSftpTest {
public:
    // With `limiteFichier` 0 or more (a multiple of 512), the server writes no file past that many
    // bytes (a write beyond fails, as on a full disk or an exceeded quota). With
    // `renommagesControles`, the renames onto a final name (not ending in ".part"), posix-renames
    // included, answer as RefuseRenommages and BloqueRenommage say (tests/support/serveur_sftp.py);
    // the controls below that meet a deletion or a rename leave those of hidden uploads (the
    // deletion of a name ending in ".part", a rename onto one) alone. `refusees`, when given: the requests that the server
    // refuses as not permitted (sftp-server's names: "rename,posix-rename,remove").
    // The user is root, or with `uid` above 0 an account of that user and group id, which then
    // owns `racine` (its parents must let it in).
    explicit ServeurSftpTest(std::string racine, std::string motDePasse = "m0t-de-passe;sftp",
                             long long limiteFichier = -1, bool renommagesControles = false,
                             std::string refusees = {}, int uid = 0);
    ~ServeurSftpTest();
    ServeurSftpTest(const ServeurSftpTest&) = delete;
    ServeurSftpTest& operator=(const ServeurSftpTest&) = delete;

    bool Pret() const { return port_ > 0; }
    // Why the server is not up (for the skip message).
    const std::string& Raison() const { return raison_; }
    int Port() const { return port_; }
    const std::string& Utilisateur() const { return utilisateur_; }
    const std::string& MotDePasse() const { return motDePasse_; }
    // The server's public key (OpenSSH format).
    std::string ClePublique() const { return travail_ + "/hote.pub"; }
    // Another throw-away public key, which the server does not have.
    std::string AutreClePublique() const { return travail_ + "/autre.pub"; }
    void Arrete();

    // The next `nombre` renames onto a final name are refused (-1: all of them).
    void RefuseRenommages(int nombre);
    // The next `nombre` renames onto a final name get no reply (each holds its session);
    // RenommageBloque tells the first was reached.
    void BloqueRenommage(int nombre = 1);
    bool RenommageBloque() const;
    // What the next deletion or rename meets (with `renommagesControles`): one of the controls
    // below, used once; Atteint tells it was reached (since it was armed).
    void Arme(std::string_view controle, std::string_view valeur = "1");
    bool Atteint(std::string_view controle) const;
    // The deletion is carried out, its reply lost, and its session ends.
    static constexpr std::string_view PerdReponseSuppression = "perd-reponse-suppression";
    // The deletion is carried out, then the server stops listening and the session ends.
    static constexpr std::string_view MeurtApresSuppression = "meurt-apres-suppression";
    // The rename onto a final name is carried out, its reply lost, and its session ends.
    static constexpr std::string_view PerdReponseRenommage = "perd-reponse-renommage";
    // The rename's source file is deleted just before it.
    static constexpr std::string_view RetireTemporaireAvantRenommage = "retire-temporaire-avant-renommage";
    // The deletion's file is deleted just before it (by another client): the server answers that
    // there is no such file.
    static constexpr std::string_view RetireAvantSuppression = "retire-avant-suppression";
    // With a delay in seconds as its value: the deletion reaches the server that late, the session
    // going on meanwhile (also when it ended in between).
    static constexpr std::string_view RetientSuppression = "retient-suppression";
    // The same, its connection ended as the deletion comes.
    static constexpr std::string_view CoupeEtRetientSuppression = "coupe-et-retient-suppression";
    // The same, with the rest of its session held behind it (a server busy in a slow unlink).
    static constexpr std::string_view RetientSessionSuppression = "retient-session-suppression";
    // Not used up: every rename gets no reply, nor anything after it in its session.
    static constexpr std::string_view SansReponseRenommages = "sans-reponse-renommages";
    // Not used up: every stat (lstat too) is refused, permission denied.
    static constexpr std::string_view RefuseEtats = "refuse-etats";
    // With a request's number and its rank among those of that number in the session as its value
    // ("18 2": the second rename): that request is held, with the rest of its session, until
    // SignalDonne is armed.
    static constexpr std::string_view RetientJusquAuSignal = "retient-jusqu-au-signal";
    static constexpr std::string_view SignalDonne = "signal-donne";
    // With a request's number and rank as its value: that request does not reach the server, and
    // a status of success for an id that no request has answers it.
    static constexpr std::string_view RepondAutreId = "repond-autre-id";
    // The number RetientJusquAuSignal gives the renames onto a name that is not a temporary upload
    // (".part"), counted apart ("118 1": the first rename onto a final name of the session).
    static constexpr int RenommageFinal = 118;
    // The requests that reached the relay, a line each: the request's number, and for those that
    // name a path (an opening, a stat, a deletion, a rename…) a space and that path.
    std::vector<std::string> Requetes() const;
    // The data bytes of every write request that reached the relay, from its start.
    long long OctetsEcrits() const;

private:
    void Demarre();

    std::string racine_, utilisateur_ = "vtsftp", motDePasse_, travail_, raison_;
    long long limiteFichier_ = -1;
    bool renommagesControles_ = false;
    std::string refusees_;
    int uid_ = 0;
    long pid_ = 0;
    int port_ = 0;
};

// A loopback TCP relay to the loopback `port` that delays what the server sends by `retardMs`:
// a server that far away, every round trip taking that long. Any number of connections at once;
// the destructor ends them.
class RelaisRetarde {
public:
    RelaisRetarde(int port, int retardMs);
    ~RelaisRetarde();
    RelaisRetarde(const RelaisRetarde&) = delete;
    RelaisRetarde& operator=(const RelaisRetarde&) = delete;
    int Port() const { return port_; }

private:
    void Accepte();
    void Relaie(int client);

    int cible_, retardMs_, ecoute_ = -1, port_ = 0;
    std::atomic<bool> arret_{false};
    std::mutex verrou_;
    std::vector<int> sockets_;
    std::vector<std::thread> fils_;
    std::thread accepte_;
};

} // namespace vttest
