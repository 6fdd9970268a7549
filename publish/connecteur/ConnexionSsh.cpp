/*
 * Opens an SSH connection to the order's server, logs in with the password and starts SFTP, all
 * under one deadline. Ouvre runs the steps in order: name resolution, TCP connection, a look at
 * the server's greeting, handshake, host key check, login, SFTP channel. The password goes out
 * only once the host key is accepted. The session does not block: Attend repeats a libssh2 call
 * until it ends, the deadline passes or a stop comes, and may close the connection itself, so fd_,
 * ssh_ and canal_ can be gone when it returns. Ferme releases them and does nothing when fd_ is
 * negative.
 */
#include "publish/connecteur/ConnexionSsh.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Nombres.h"
#include "platform/RaisonsReseau.h"
#include "platform/Textes.h"
#include "publish/connecteur/CanalSftp.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

// What a server that does not answer in SSH has to send its identification after its first line.
constexpr auto DelaiBanniere = std::chrono::seconds(2);
// How long a server that says nothing first is waited for before the connector speaks first.
constexpr auto AttenteBanniere = std::chrono::seconds(5);

// The order's port, 0 when it is none.
int Port(const Parametres& p)
{
    // The range is tested on the wide integer before it is narrowed: 65535 is kept, while 65536, 0
    // and -1 give 0, which Ouvre refuses before it resolves anything.
    const std::optional<long long> port = plat::LitEntier(p.port);
    return port && *port > 0 && *port < 65536 ? static_cast<int>(*port) : 0;
}

// The platform's context of a failure of the connection to `p`.
plat::ContexteEchec Contexte(const Parametres& p, int erreurSysteme = 0)
{
    plat::ContexteEchec c;
    c.protocole = "SFTP";
    c.hote = p.hote;
    c.port = Port(p);
    c.delaiConnexionMs = DelaiConnexionS * 1000;
    c.erreurSysteme = erreurSysteme;
    return c;
}

// "Connexion impossible avec <place> : <raison>".
std::string Impossible(const Parametres& p, std::string_view raison)
{
    return plat::Complete(plat::textes::ReseauConnexionImpossibleRaison, {LieuServeur(p), raison});
}

// Answers the one prompt of a keyboard-interactive login with the password (the session's
// abstract).
extern "C" void RepondMotPasse(const char*, int, const char*, int, int nombre, const LIBSSH2_USERAUTH_KBDINT_PROMPT*,
                               LIBSSH2_USERAUTH_KBDINT_RESPONSE* reponses, void** abstrait)
{
    // Ouvre gave the session the address of the order's password as its abstract; it is read here,
    // not owned.
    const auto* motPasse = static_cast<const std::string*>(*abstrait);
    // With several prompts, or none, the password is not given: the responses stay as libssh2
    // prepared them.
    if (nombre != 1 || !motPasse)
        return;
    // libssh2 frees this text itself, with the C library's free since Ouvre gives the session no
    // allocator of its own: it must come from malloc. The copy takes the final null, the length
    // does not: "abc" takes 4 bytes and has length 3.
    reponses[0].text = static_cast<char*>(std::malloc(motPasse->size() + 1));
    if (!reponses[0].text)
        return;
    std::memcpy(reponses[0].text, motPasse->data(), motPasse->size() + 1);
    reponses[0].length = static_cast<unsigned>(motPasse->size());
}

// The name resolution of a host, awaited until a deadline or a stop (a resolver that does not
// answer is left to itself).
struct Resolution {
    // Guards `finie`, `code` and `adresses`, which the resolver's thread writes and the waiting
    // caller reads.
    std::mutex verrou;
    std::condition_variable fin;
    bool finie = false;
    int code = 0;
    addrinfo* adresses = nullptr;
    // Runs when the last owner lets go, be it the caller or a resolver that answers after the
    // caller gave up, so that a late list is freed too.
    ~Resolution()
    {
        if (adresses)
            ::freeaddrinfo(adresses);
    }
};

// Gives back the shared result whether or not it is finished: the caller must take the lock and
// test `finie` before reading the rest. The detached thread has its own copies of the host and
// port and its own share of the result, so it can outlive this call.
std::shared_ptr<Resolution> Resous(const std::string& hote, int port, Horloge::time_point echeance, bool arretable)
{
    auto r = std::make_shared<Resolution>();
    std::thread([r, hote, service = std::to_string(port)] {
        addrinfo indications{};
        indications.ai_family = AF_UNSPEC;
        indications.ai_socktype = SOCK_STREAM;
        indications.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
        addrinfo* adresses = nullptr;
        const int code = ::getaddrinfo(hote.c_str(), service.c_str(), &indications, &adresses);
        std::lock_guard<std::mutex> l(r->verrou);
        r->code = code;
        r->adresses = adresses;
        r->finie = true;
        r->fin.notify_all();
    }).detach();
    std::unique_lock<std::mutex> l(r->verrou);
    // Only the resolver notifies `fin`; the 20 ms slices are there to notice a stop.
    while (!r->finie && Horloge::now() < echeance && !(arretable && Interrompu()))
        r->fin.wait_for(l, std::chrono::milliseconds(20));
    return r;
}

// Why the connection failed, from the errno of the last address tried.
std::string RaisonSocket(const Parametres& p, int erreur)
{
    // EINTR is what ConnecteAdresse returns after a stop. These same two codes end Ouvre's loop
    // over the addresses.
    if (erreur == EINTR || erreur == EPERM)
        return std::string(textes::Interrompu);
    std::string raison = plat::RaisonConnexionEchouee(Contexte(p, erreur));
    if (Port(p) == 21 && plat::ClasseEchecConnexion(erreur) == plat::EchecConnexion::refusee)
        raison += textes::PortFtp;
    return raison;
}

// The first line of what the server sent, quoted as refused.
std::string NonSsh(const Parametres& p, std::string_view lu)
{
    // Without a line feed the whole text is taken; "220 ready\r\n" is quoted as "220 ready".
    std::string_view premiere = lu.substr(0, lu.find('\n'));
    if (!premiere.empty() && premiere.back() == '\r')
        premiere.remove_suffix(1);
    return Impossible(p, plat::Complete(textes::PasSsh, {TexteServeur(premiere)}));
}

} // namespace

std::string LieuServeur(const Parametres& p)
{
    return plat::Complete(plat::textes::ReseauLieu, {p.hote, p.port});
}

// Calls `appel` until it returns something other than EAGAIN, and gives that code back. On
// AttenteArretee or AttenteDepassee the connection is already closed and its session freed: the
// caller must not use ssh_ or canal_ again. `echeance` is the caller's own, so a deadline
// shortened by a stop also holds for its next waits.
long Connexion::Attend(const std::function<long()>& appel, Horloge::time_point& echeance, SiArret siArret,
                       const std::function<void()>& quandArret)
{
    // A stop that came before this wait does not cut it short; only its deadline bounds it.
    // Otherwise nothing could be awaited after a stop.
    const bool arreteAvant = Interrompu();
    bool arretVu = false;
    for (;;) {
        const long rc = appel();
        if (rc != LIBSSH2_ERROR_EAGAIN)
            return rc;
        if (Interrompu() && !arreteAvant) {
            if (siArret == SiArret::Abandonne) {
                Ferme(false);
                return AttenteArretee;
            }
            // `quandArret` runs at most once in a wait, though the loop sees the stop again on
            // each turn.
            if (!arretVu && quandArret)
                quandArret();
            arretVu = true;
            // Counted from the moment of the stop, not from now, so successive turns and waits do
            // not push the limit back; the minimum keeps a nearer deadline as it is.
            echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(
                                                              siArret == SiArret::Calage ? DelaiCalageMs : DelaiVifMs));
        }
        const Horloge::time_point maintenant = Horloge::now();
        if (maintenant >= echeance) {
            Ferme(false);
            // Once a stop was asked for, running out of time is reported as the stop, not as a
            // slow server.
            return Interrompu() ? AttenteArretee : AttenteDepassee;
        }
        // libssh2 tells which way it is held up. Waiting for writability when it wants to read
        // would return at once, again and again.
        const int sens = ssh_ ? libssh2_session_block_directions(ssh_) : 0;
        pollfd attente{fd_, 0, 0};
        attente.events = static_cast<short>(((sens & LIBSSH2_SESSION_BLOCK_INBOUND) ? POLLIN : 0) |
                                            ((sens & LIBSSH2_SESSION_BLOCK_OUTBOUND) ? POLLOUT : 0));
        // The result of poll does not matter, as `appel` is tried again anyway. The wait is at
        // least 1 ms, since 0.4 ms left is cut to 0 and would spin, and at most 100 ms so that a
        // stop is noticed, or 10 ms when libssh2 names no direction.
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - maintenant).count();
        ::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, attente.events ? 100 : 10)));
    }
}

Connexion::Connexion() = default;

Connexion::~Connexion()
{
    Ferme(false);
}

bool Connexion::Ouverte() const
{
    return sftp_ && sftp_->Prete();
}

// Can be called again at no cost, and is called from within itself: Attend calls Ferme(false) when
// a polite close is stopped or too slow. Hence fd_ is tested again after each of these waits.
void Connexion::Ferme(bool proprement)
{
    if (fd_ < 0)
        return;
    if (proprement && ssh_) {
        // The channel's close and the disconnect message share these two seconds.
        Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(2);
        if (canal_)
            Attend([&] { return static_cast<long>(libssh2_channel_close(canal_)); }, echeance, SiArret::Abandonne);
        if (fd_ >= 0)
            Attend([&] { return static_cast<long>(libssh2_session_disconnect(ssh_, "")); }, echeance,
                   SiArret::Abandonne);
        if (fd_ < 0)
            return;
    }
    // Every send and receive fails at once from here: nothing below waits.
    ::shutdown(fd_, SHUT_RDWR);
    // Released in the reverse order of opening: the SFTP layer uses the channel, the channel
    // belongs to the session, and the session uses the socket.
    sftp_.reset();
    if (canal_) {
        // On a session that does not block, a free can answer EAGAIN and must then be called
        // again; the count keeps a free that never ends from hanging the close.
        for (int i = 0; i < 100 && libssh2_channel_free(canal_) == LIBSSH2_ERROR_EAGAIN; ++i)
            ;
        canal_ = nullptr;
    }
    if (ssh_) {
        for (int i = 0; i < 100 && libssh2_session_free(ssh_) == LIBSSH2_ERROR_EAGAIN; ++i)
            ;
        ssh_ = nullptr;
    }
    // Given back to the register of sockets that ConnecteAdresse took it from, and last, as
    // freeing the session may still use the descriptor.
    Sockets::Toutes().Ferme(fd_);
    fd_ = -1;
}

// To be called with no connection open, as ConnecteAdresse overwrites fd_. On false, `raison` is
// set and nothing is left open.
bool Connexion::Ouvre(const Parametres& p, Horloge::time_point echeance, bool arretable, std::string& raison)
{
    if (Port(p) == 0) {
        raison = plat::Complete(plat::textes::PortInvalide, {p.port});
        return false;
    }
    const std::shared_ptr<Resolution> resolution = Resous(p.hote, Port(p), echeance, arretable);
    {
        // The resolver may still be running if the wait was given up, so its result is read under
        // the lock.
        std::lock_guard<std::mutex> l(resolution->verrou);
        if (!resolution->finie) {
            raison = Interrompu() ? std::string(textes::Interrompu)
                                  : plat::Complete(plat::textes::ReseauDelaiResolution,
                                                   {LieuServeur(p), std::to_string(DelaiConnexionS * 1000)});
            return false;
        }
        if (resolution->code != 0) {
            // An unknown name is told apart from a resolution that failed in some other way.
            raison = resolution->code == EAI_NONAME ? plat::Complete(plat::textes::ReseauNomInconnu, {LieuServeur(p)})
                                                    : Impossible(p, textes::ServeurNomsMuet);
            return false;
        }
    }
    // These point into the list owned by `resolution`, which lives until the end of this method.
    std::vector<const addrinfo*> adresses;
    for (const addrinfo* a = resolution->adresses; a; a = a->ai_next)
        adresses.push_back(a);
    // The reason given if the list holds no address.
    int erreur = EHOSTUNREACH;
    for (size_t i = 0; i < adresses.size(); ++i) {
        // Each address its share of what is left, the last all of it.
        const Horloge::time_point maintenant = Horloge::now();
        // With 30 s left and three addresses, the first gets 10 s; if it is refused at once, the
        // second gets half of the 30 s still left, 15 s.
        const Horloge::time_point limite =
            i + 1 == adresses.size() ? echeance
                                     : maintenant + (echeance - maintenant) / static_cast<long>(adresses.size() - i);
        erreur = ConnecteAdresse(*adresses[i], limite, arretable);
        if (erreur == 0 || erreur == EINTR || erreur == EPERM)
            break;
    }
    if (erreur != 0) {
        raison = RaisonSocket(p, erreur);
        return false;
    }
    // Done before libssh2 takes the socket, to be able to quote a server that speaks another
    // protocol.
    if (std::optional<std::string> refus = Banniere(p, echeance, arretable)) {
        raison = *refus;
        Ferme(false);
        return false;
    }
    // Banniere also returns nothing when a stop ended its wait.
    if (arretable && Interrompu()) {
        raison = textes::Interrompu;
        Ferme(false);
        return false;
    }
    // The last argument becomes the session's abstract, which RepondMotPasse reads: `p` must stay
    // alive through the login. The password is not modified through it.
    ssh_ = libssh2_session_init_ex(nullptr, nullptr, nullptr, const_cast<std::string*>(&p.motPasse));
    if (!ssh_) {
        raison = Impossible(p, textes::EchecSsh);
        Ferme(false);
        return false;
    }
    // Makes the calls return EAGAIN instead of waiting, which Attend relies on.
    libssh2_session_set_blocking(ssh_, 0);
    const VerificationCle verification(p.cle, p.hote, Port(p));
    const std::string methodes = verification.Methodes();
    // The preference counts only if set before the handshake. Its failure is final for a site's
    // key, whose type is then unusable; with known hosts the handshake goes on, and Refus still
    // judges the key received.
    if (!methodes.empty() && libssh2_session_method_pref(ssh_, LIBSSH2_METHOD_HOSTKEY, methodes.c_str()) != 0 &&
        p.cle.cle) {
        raison = Impossible(p, plat::Complete(textes::TypeCleNonPrisEnCharge, {p.cle.cle->type}));
        Ferme(false);
        return false;
    }
    // When the opening may not be abandoned, a stop shortens the deadline instead of ending the
    // wait.
    const SiArret siArret = arretable ? SiArret::Abandonne : SiArret::Vif;
    long rc = Attend([&] { return static_cast<long>(libssh2_session_handshake(ssh_, fd_)); }, echeance, siArret);
    if (rc != 0) {
        // Asked before Ferme, since RaisonConnexion looks at the socket to tell whether the server
        // ended the connection.
        raison = RaisonConnexion(p, rc);
        Ferme(false);
        return false;
    }
    size_t taille = 0;
    int type = LIBSSH2_HOSTKEY_TYPE_UNKNOWN;
    // The blob belongs to the session. A missing key counts as a refusal, and this check must stay
    // ahead of Identifie, which sends the password.
    const char* cle = libssh2_session_hostkey(ssh_, &taille, &type);
    const std::optional<std::string> refus = cle && taille > 0
                                                 ? verification.Refus(std::string_view(cle, taille), type)
                                                 : std::optional<std::string>(textes::EchecSsh);
    if (refus) {
        raison = Impossible(p, *refus);
        Ferme(false);
        return false;
    }
    if (!Identifie(p, echeance, siArret, raison)) {
        Ferme(false);
        return false;
    }
    if (!OuvreSftp(p, echeance, siArret, raison)) {
        Ferme(false);
        return false;
    }
    return true;
}

// Opens a channel, asks for the "sftp" subsystem, then runs the SFTP start until it is ready. A
// step runs only if the one before gave 0, as a failed wait may have freed the session. What was
// opened is left for Ouvre to close.
bool Connexion::OuvreSftp(const Parametres& p, Horloge::time_point& echeance, SiArret siArret, std::string& raison)
{
    auto refuse = [](long rc) {
        return rc == LIBSSH2_ERROR_CHANNEL_FAILURE || rc == LIBSSH2_ERROR_CHANNEL_REQUEST_DENIED ||
               rc == LIBSSH2_ERROR_REQUEST_DENIED || rc == LIBSSH2_ERROR_CHANNEL_CLOSED;
    };
    long rc = Attend(
        [&] {
            // A null channel may only mean "not yet": the session's last error says so with
            // EAGAIN, and Attend calls again.
            canal_ = libssh2_channel_open_session(ssh_);
            return canal_ ? 0L : static_cast<long>(libssh2_session_last_errno(ssh_));
        },
        echeance, siArret);
    if (rc == 0)
        rc = Attend([&] { return static_cast<long>(libssh2_channel_subsystem(canal_, "sftp")); }, echeance, siArret);
    if (rc == 0) {
        // What the server writes to its error output is not read.
        libssh2_channel_handle_extended_data2(canal_, LIBSSH2_CHANNEL_EXTENDED_DATA_IGNORE);
        sftp_ = std::make_unique<CanalSftp>(canal_);
        sftp_->Demarre();
        rc = Attend(
            [&] {
                // Being ready wins over what Avance returned. A 0 without being ready becomes
                // EAGAIN, or Attend would take it for success.
                const long avance = sftp_->Avance();
                if (sftp_->Prete())
                    return 0L;
                return avance != 0 ? avance : static_cast<long>(LIBSSH2_ERROR_EAGAIN);
            },
            echeance, siArret);
    }
    if (rc == 0)
        return true;
    raison = refuse(rc)                ? Impossible(p, textes::SftpRefuse)
             : rc == ErreurProtocole ? plat::Complete(plat::textes::ReseauReponseIncomprehensible, {LieuServeur(p), "SFTP"})
                                      : RaisonConnexion(p, rc);
    return false;
}

// Returns 0 with fd_ connected, or an errno with fd_ closed and back to -1, ready for the next
// address.
int Connexion::ConnecteAdresse(const addrinfo& a, Horloge::time_point echeance, bool arretable)
{
    fd_ = Sockets::Toutes().Ouvre(a.ai_family, a.ai_socktype, a.ai_protocol);
    if (fd_ < 0)
        return errno;
    int erreur = ::connect(fd_, a.ai_addr, a.ai_addrlen) == 0 ? 0 : errno;
    // A connect cut by a signal goes on in the background like one in progress, so both are
    // awaited in the same way.
    while (erreur == EINPROGRESS || erreur == EINTR) {
        if (arretable && Interrompu()) {
            erreur = EINTR;
            break;
        }
        const Horloge::time_point maintenant = Horloge::now();
        if (maintenant >= echeance) {
            erreur = ETIMEDOUT;
            break;
        }
        pollfd attente{fd_, POLLOUT, 0};
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - maintenant).count();
        // Nothing yet: `erreur` keeps its value and the loop goes on. The 50 ms bound is for
        // noticing a stop.
        if (::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, 50))) <= 0)
            continue;
        socklen_t taille = sizeof erreur;
        // Writability alone does not mean connected: SO_ERROR holds the outcome, and its 0 ends
        // the loop as success.
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0)
            erreur = errno;
    }
    if (erreur != 0) {
        Sockets::Toutes().Ferme(fd_);
        fd_ = -1;
    }
    return erreur;
}

// Returns a refusal when the server closes or speaks something other than SSH, and nothing when
// the handshake should go ahead. The bytes are only peeked at, so libssh2 still reads the greeting
// from its start.
std::optional<std::string> Connexion::Banniere(const Parametres& p, Horloge::time_point echeance, bool arretable)
{
    const Horloge::time_point debut = Horloge::now();
    std::optional<Horloge::time_point> premiereLigne;
    char tampon[8192];
    ssize_t n = 0;
    for (;;) {
        const Horloge::time_point maintenant = Horloge::now();
        // The limit runs from the start until a full line has come, then from that line.
        const Horloge::time_point limite =
            std::min(echeance, premiereLigne ? *premiereLigne + DelaiBanniere : debut + AttenteBanniere);
        if (maintenant >= limite || (arretable && Interrompu()))
            break;
        pollfd attente{fd_, POLLIN, 0};
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - maintenant).count();
        if (::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, 50))) <= 0)
            continue;
        // Peeking leaves the bytes in place, so each turn sees the whole greeting again, with what
        // came since.
        n = ::recv(fd_, tampon, sizeof tampon, MSG_PEEK | MSG_DONTWAIT);
        if (n == 0)
            return plat::Complete(plat::textes::ReseauFermeSansReponse, {LieuServeur(p)});
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            // Any other socket error is left for the handshake to meet and report.
            return std::nullopt;
        }
        const std::string_view lu(tampon, static_cast<size_t>(n));
        // The identification "SSH-…" may follow other lines.
        for (size_t debutLigne = 0; debutLigne < lu.size();) {
            const size_t fin = lu.find('\n', debutLigne);
            const std::string_view ligne = lu.substr(debutLigne, fin == std::string_view::npos ? fin : fin - debutLigne);
            // An unfinished last line that may still become "SSH-" is enough: after "Hello\r\nSS"
            // the handshake goes ahead.
            if (ligne.starts_with("SSH-") || (fin == std::string_view::npos && std::string_view("SSH-").starts_with(ligne)))
                return std::nullopt;
            if (fin == std::string_view::npos)
                break;
            debutLigne = fin + 1;
        }
        if (lu.find('\n') != std::string_view::npos && !premiereLigne)
            premiereLigne = Horloge::now();
        // A full buffer can show nothing further, so waiting longer would not help.
        if (static_cast<size_t>(n) == sizeof tampon)
            return NonSsh(p, lu);
        // Its other lines come at once, or not at all: a pause between two reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Time ran out after at least one full line, none of them an identification. A server still
    // silent, or in the middle of its first line, goes on to the handshake instead.
    if (premiereLigne && n > 0)
        return NonSsh(p, std::string_view(tampon, static_cast<size_t>(n)));
    return std::nullopt;
}

// Peeks at one byte without waiting: 0 is an orderly end, an error other than "nothing yet" a
// broken connection. Bytes still unread hide an end that follows them.
bool Connexion::CoupeeParServeur() const
{
    if (fd_ < 0)
        return false;
    char octet;
    const ssize_t n = ::recv(fd_, &octet, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// The codes of Attend come first: the connection is then closed, and the socket has nothing more
// to tell.
std::string Connexion::RaisonConnexion(const Parametres& p, long rc) const
{
    if (rc == AttenteArretee)
        return std::string(textes::Interrompu);
    if (rc == AttenteDepassee)
        return plat::Complete(plat::textes::ReseauDelaiConnexion, {LieuServeur(p), std::to_string(DelaiConnexionS * 1000)});
    // No common algorithm is libssh2's own finding; any other failure on a connection the server
    // ended is that end (its key exchange cut, its session closed).
    if (rc == LIBSSH2_ERROR_SOCKET_RECV || rc == LIBSSH2_ERROR_SOCKET_DISCONNECT || rc == LIBSSH2_ERROR_SOCKET_SEND ||
        (rc != LIBSSH2_ERROR_KEX_FAILURE && CoupeeParServeur()))
        return plat::Complete(plat::textes::ReseauConnexionPerdue, {LieuServeur(p)});
    return Impossible(p, textes::EchecSsh);
}

// Asks which methods the server takes, tries the password, then keyboard-interactive if the
// password method was refused or not offered.
bool Connexion::Identifie(const Parametres& p, Horloge::time_point& echeance, SiArret siArret, std::string& raison)
{
    // Kept for the whole method, because a libssh2 call that answered EAGAIN must be repeated with
    // the same arguments.
    const std::string utilisateur = plat::AnsiVersUtf8(p.utilisateur);
    const char* liste = nullptr;
    long rc = Attend(
        [&] {
            liste = libssh2_userauth_list(ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()));
            // Asking for the list is itself a login attempt without credentials. A server that
            // accepts it gives no list but an authenticated session, which is a success.
            if (liste || libssh2_userauth_authenticated(ssh_))
                return 0L;
            return static_cast<long>(libssh2_session_last_errno(ssh_));
        },
        echeance, siArret);
    if (rc != 0) {
        raison = RaisonConnexion(p, rc);
        return false;
    }
    if (libssh2_userauth_authenticated(ssh_))
        return true;
    const std::string methodes = liste ? liste : "";
    const auto propose = [&](std::string_view m) {
        // The added commas make whole names match: "password" is found in ",publickey,password,"
        // but would not be in ",password-x,".
        return ("," + methodes + ",").find("," + std::string(m) + ",") != std::string::npos;
    };
    if (!propose("password") && !propose("keyboard-interactive")) {
        raison = Impossible(p, plat::Complete(textes::SansMotPasse, {TexteServeur(methodes)}));
        return false;
    }
    // Stands for a refusal when "password" is not offered, so that the keyboard-interactive
    // attempt below still runs.
    rc = LIBSSH2_ERROR_AUTHENTICATION_FAILED;
    if (propose("password"))
        rc = Attend(
            [&] {
                return static_cast<long>(libssh2_userauth_password_ex(
                    ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()), p.motPasse.data(),
                    static_cast<unsigned>(p.motPasse.size()), nullptr));
            },
            echeance, siArret);
    // Only a refusal leads to the second method; after a stop, a timeout or a lost connection
    // there is no session left to try it on.
    if (rc == LIBSSH2_ERROR_AUTHENTICATION_FAILED && propose("keyboard-interactive") && fd_ >= 0)
        rc = Attend(
            [&] {
                return static_cast<long>(libssh2_userauth_keyboard_interactive_ex(
                    ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()), RepondMotPasse));
            },
            echeance, siArret);
    if (rc == 0)
        return true;
    // A refused login names the user; failures that are not about the login go through
    // RaisonConnexion.
    if (rc == LIBSSH2_ERROR_AUTHENTICATION_FAILED || rc == LIBSSH2_ERROR_PUBLICKEY_UNVERIFIED)
        raison = plat::Complete(plat::textes::ReseauIdentificationRefuseeSansReponse, {LieuServeur(p)}) +
                 plat::Complete(textes::Utilisateur, {p.utilisateur});
    else if (rc == LIBSSH2_ERROR_PASSWORD_EXPIRED)
        raison = Impossible(p, plat::Complete(textes::MotPasseExpire, {p.utilisateur}));
    else
        raison = RaisonConnexion(p, rc);
    return false;
}

} // namespace connecteur
