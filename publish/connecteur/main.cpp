// SFTP connector: carries out the transfer order of the message file named by its only
// argument and writes its report "SFTP.log" beside that file, every failure on a line holding
// "*** ERREUR", every upload that went in place but not in one step on a line holding
// "*** AVERTISSEMENT", in 8-bit text as the message file. Exit code 0 when everything was done,
// 1 otherwise (always after a stop). The password is never written.
//
// It speaks SFTP over an SSH session of its own (libssh2, non-blocking, every wait on its socket
// bounded): its own TCP connection, the server's key checked against the key file of the order
// (ClePublique, an OpenSSH public key) or else the user's ~/.ssh/known_hosts (hashed and
// "[host]:port" entries too): an unknown or different key is never accepted. Then the password
// (or keyboard-interactive answering it). The password is taken from the message file and removed
// from it before connecting. A connection that fails is reported once, in French, with the host,
// the port and what failed; nothing more is tried and every file not sent gets its line.
// Remote folders are taken from the login folder; names go to the server in UTF-8.
// A listed name that is not a plain file name is never received: the report says it was passed
// over (not an error). A remote name to write or delete that plat::EstNomDistantSur refuses is
// an error of the report, and nothing is sent for it.
// An upload goes through the platform's rule (plat::EnvoieRemplacant) over this connector's
// commands, each one SFTP request: a command is done, refused (the status of the server's reply)
// or without reply (given up for its delay, stopped, or its session gone: it may still be carried
// out). A file is opened created and truncated at once (its missing folders made only when the
// opening says they are missing), its data written with up to EnVolMax bytes awaiting their
// acknowledgement; one name is looked at by one stat request (a link followed, as an opening
// would); where the server refuses stat (learnt once a session), one listing of the folder gives
// both names of an upload. What the session learns of a folder holds for that folder only.
// A command without data (rename, deletion, look at a name, listing) gives up after the command
// delay (DelaiCommande of GENERAL, in seconds; 30 when absent), a transfer once nothing moved for
// the read delay (DelaiLecture; 600 when absent), the connection after 30 s; the session is then
// dropped, a later command making a new one.
// SIGTERM, SIGINT or SIGHUP end the operation under way and skip the rest, each file, deletion
// or download skipped getting its error line; a file being received is removed. A command under
// way gets its reply (within DelaiVifMs), and an upload under way ends its data; the replacement
// under way then goes on as the platform's rule decides after a stop, over the same session, and
// when that does not answer within DelaiVifMs, over a new one, made from the stop on beside the
// one in use. DelaiNettoyageMs after the stop every socket is shut down for good: the connector
// ends before its owner kills it.
#include <libssh2.h>
#include <libssh2_sftp.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ftp.h"
#include "platform/Ini.h"
#include "platform/RaisonsReseau.h"
#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/ProtocoleSynchro.h"

namespace {

using namespace plat::litteraux;

// The report's texts of the connector's own commands (the replacement's are platform/RemplacementDistant's).
namespace textes {
constexpr std::string_view Interrompu = "interrompu";
// %s: the delay in seconds.
constexpr std::string_view AucuneReponse = "aucune réponse du serveur depuis %s s"_ansi;
constexpr std::string_view AucuneDonnee = "aucune donnée reçue depuis %s s"_ansi;
constexpr std::string_view FichierLocalModifie = "fichier local modifié pendant l'envoi"_ansi;
constexpr std::string_view ConnexionPerdue = "connexion au serveur perdue"_ansi;
constexpr std::string_view PasDeConnexion = "pas de connexion au serveur"_ansi;
constexpr std::string_view ListeIllisible = "liste du dossier illisible"_ansi;
// %s: the size limit in MiB.
constexpr std::string_view ListeTropLongue = "liste du dossier trop longue (plus de %s Mo)"_ansi;
// %s: the local path.
constexpr std::string_view FichierLocalIllisible = "Fichier local illisible : %s"_ansi;
// The connection. %s: the host, the port, why.
constexpr std::string_view ConnexionImpossible = "Connexion à %s port %s impossible : %s"_ansi;
constexpr std::string_view ConnexionRefusee = "connexion refusée (aucun serveur n'écoute sur ce port)"_ansi;
constexpr std::string_view PortFtp = " ; le port 21 est celui du FTP, un serveur SFTP écoute d'habitude sur le port 22"_ansi;
constexpr std::string_view HoteInconnu = "nom d'hôte inconnu"_ansi;
constexpr std::string_view HoteIntrouvable = "nom d'hôte introuvable (serveur de noms sans réponse)"_ansi;
constexpr std::string_view HoteInjoignable = "serveur injoignable (réseau ou hôte inaccessible)"_ansi;
// %s: the system's error number.
constexpr std::string_view ErreurSysteme = "connexion impossible (erreur système %s)"_ansi;
// %s: what the server sent first.
constexpr std::string_view PasSsh = "le serveur ne répond pas en SSH, il a répondu : « %s »"_ansi;
constexpr std::string_view FermeeSansSsh = "le serveur a fermé la connexion sans répondre en SSH"_ansi;
constexpr std::string_view EchecSsh =
    "la session SSH n'a pas pu être établie (aucun algorithme commun avec le serveur, ou échange refusé)"_ansi;
// %s: the key file.
constexpr std::string_view CleDifferenteFichier =
    "la clé du serveur n'est pas celle du fichier de clé publique du site <%s> : serveur non reconnu"_ansi;
constexpr std::string_view CleDifferenteConnue =
    "la clé du serveur n'est pas celle que <%s> donne pour cet hôte : serveur non reconnu"_ansi;
constexpr std::string_view CleInconnue =
    "la clé du serveur n'est pas dans <%s> : serveur non reconnu (donnez au site le fichier de sa clé publique)"_ansi;
constexpr std::string_view CleRevoquee = "la clé du serveur est révoquée dans <%s>"_ansi;
// %s: the key's type.
constexpr std::string_view TypeCleNonPrisEnCharge = "type de clé du serveur non pris en charge : %s"_ansi;
// %s: the user name.
constexpr std::string_view IdentificationRefusee = "identifiant ou mot de passe refusé par le serveur (utilisateur <%s>)"_ansi;
constexpr std::string_view MotPasseExpire = "mot de passe expiré sur le serveur (utilisateur <%s>)"_ansi;
// %s: the server's methods.
constexpr std::string_view SansMotPasse =
    "le serveur n'accepte pas l'identification par mot de passe (méthodes proposées : %s)"_ansi;
constexpr std::string_view SftpRefuse = "le serveur refuse le service SFTP"_ansi;
constexpr std::string_view FermeeParServeur = "connexion fermée par le serveur"_ansi;
// A file, a deletion or a download not done. %s: the action, why (then the remote name).
constexpr std::string_view NonEnvoye = "%s : non envoyé (%s) ; le fichier distant <%s> est resté tel qu'il était"_ansi;
constexpr std::string_view NonSupprime = "%s : non faite (%s) ; le fichier distant est resté sur le serveur"_ansi;
constexpr std::string_view NonRecu = "%s : non faite (%s)"_ansi;
// The status of an SFTP reply; %s its number.
constexpr std::string_view StatutInconnu = "statut SFTP %s"_ansi;
} // namespace textes

constexpr long DelaiLectureDefautS = 600;
constexpr long DelaiCommandeDefautS = 30;
constexpr long DelaiConnexionS = 30;
// After a stop, what the operation under way and its clean-up (deleting a temporary upload)
// have before the sockets are shut down, well before the owner's kill.
constexpr long DelaiNettoyageMs = synchro::DelaiArretConnecteurSftpMs * 3 / 4;
// Within it, what the connection in use has to finish after a stop before a new one is made.
constexpr long DelaiVifMs = DelaiNettoyageMs * 2 / 3;
// An upload not closed within this delay after a stop (the server answers the last writes and
// the close) is stalled: its connection is dropped, and the clean-up makes a new one.
constexpr long DelaiCalageMs = DelaiNettoyageMs * 2 / 5;
// A folder listing held in memory is bounded.
constexpr size_t TailleMaxListe = 16 * 1024 * 1024;
// What an upload reads ahead from its local file, and what a download asks for at once.
constexpr size_t TailleTampon = 2 * 1024 * 1024;
// What an upload has in flight at most: written, not yet acknowledged (after a stop, what must
// still be acknowledged before the close).
constexpr size_t EnVolMax = 256 * 1024;
// A key file or a known-hosts file read whole is bounded.
constexpr size_t TailleMaxCles = 4 * 1024 * 1024;
// What a server that does not answer in SSH has to send its identification after its first line.
constexpr auto DelaiBanniere = std::chrono::seconds(2);
// How long a server that says nothing first is waited for before the connector speaks first.
constexpr auto AttenteBanniere = std::chrono::seconds(5);

std::atomic<bool> gInterrompu = false;
static_assert(std::atomic<bool>::is_always_lock_free);

using Horloge = std::chrono::steady_clock;

int64_t Ns(Horloge::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

Horloge::time_point Instant(int64_t ns)
{
    return Horloge::time_point(std::chrono::duration_cast<Horloge::duration>(std::chrono::nanoseconds(ns)));
}

// The moment the stop was seen (Ns; 0: none yet).
std::atomic<int64_t> gArret = 0;

extern "C" void Interrompt(int)
{
    gInterrompu = true;
}

// The moment of the stop (the first to see it stamps it).
Horloge::time_point MomentArret()
{
    int64_t attendu = 0;
    gArret.compare_exchange_strong(attendu, Ns(Horloge::now()));
    return Instant(gArret.load());
}

// After a stop, the deadline of an operation of the clean-up: over the connection in use,
// DelaiVifMs after the stop; over a new one, DelaiNettoyageMs after it; nothing once that is over.
std::optional<Horloge::time_point> EcheanceApresArret(bool connexionEnCours)
{
    const Horloge::time_point maintenant = Horloge::now(), arret = MomentArret();
    const Horloge::time_point vif = arret + std::chrono::milliseconds(DelaiVifMs);
    const Horloge::time_point fin = arret + std::chrono::milliseconds(DelaiNettoyageMs);
    if (maintenant >= fin)
        return std::nullopt;
    return connexionEnCours && maintenant < vif ? vif : fin;
}

// The connector's open sockets, which Coupe shuts down (every wait on them ends at once).
// Thread-safe.
class Sockets {
public:
    static Sockets& Toutes()
    {
        static Sockets sockets;
        return sockets;
    }
    // A non-blocking socket, or -1 (errno set; EPERM once cut for good).
    int Ouvre(int famille, int type, int protocole)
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
    void Ferme(int s)
    {
        {
            std::lock_guard<std::mutex> l(verrou_);
            std::erase(ouvertes_, s);
        }
        ::close(s);
    }
    // With `pourDeBon`, no new one opens afterwards.
    void Coupe(bool pourDeBon)
    {
        std::lock_guard<std::mutex> l(verrou_);
        coupees_ = coupees_ || pourDeBon;
        for (const int s : ouvertes_)
            ::shutdown(s, SHUT_RDWR);
    }

private:
    std::mutex verrou_;
    std::vector<int> ouvertes_;
    bool coupees_ = false;
};

// While it lives, watches for a stop: once one came, the operation under way and the clean-up
// have DelaiNettoyageMs, then every socket is cut for good.
class Garde {
public:
    // The stop's signals reach the main thread only: once one was sent, the operation under way
    // sees it before it goes on (its poll is interrupted).
    Garde()
    {
        sigset_t signaux, avant;
        sigemptyset(&signaux);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&signaux, signal);
        pthread_sigmask(SIG_BLOCK, &signaux, &avant);
        fil_ = std::thread([this] { Attends(); });
        pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    }
    ~Garde()
    {
        {
            std::lock_guard<std::mutex> l(verrou_);
            fini_ = true;
        }
        reveil_.notify_all();
        fil_.join();
    }
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    void Attends()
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

    std::mutex verrou_;
    std::condition_variable reveil_;
    bool fini_ = false;
    std::thread fil_;
};

// Waits `ms` milliseconds, less when a stop comes.
void Pause(int ms)
{
    const auto fin = Horloge::now() + std::chrono::milliseconds(ms);
    while (!gInterrompu && Horloge::now() < fin)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class Rapport {
public:
    explicit Rapport(const std::string& chemin) : f_(std::fopen(plat::CheminSysteme(chemin).c_str(), "wb")) {}
    ~Rapport()
    {
        if (f_)
            std::fclose(f_);
    }
    void Ligne(std::string_view texte)
    {
        if (f_) {
            std::fwrite(texte.data(), 1, texte.size(), f_);
            std::fwrite("\r\n", 1, 2, f_);
            std::fflush(f_);
        }
    }
    void Erreur(std::string_view texte)
    {
        ok_ = false;
        Ligne(std::string(synchro::MarqueErreurSftp) + " *** - " + std::string(texte));
    }
    // Not an error, but the user must read it.
    void Avertissement(std::string_view texte)
    {
        Ligne(std::string(synchro::MarqueAvertissementSftp) + " *** - " + std::string(texte));
    }
    bool Ok() const { return ok_ && f_; }

private:
    std::FILE* f_;
    bool ok_ = true;
};

std::vector<std::string> Decoupe(std::string_view texte, char separateur)
{
    std::vector<std::string> parts;
    size_t debut = 0;
    for (;;) {
        size_t fin = texte.find(separateur, debut);
        parts.emplace_back(plat::RogneIni(texte.substr(debut, fin - debut)));
        if (fin == std::string_view::npos)
            return parts;
        debut = fin + 1;
    }
}

bool CorrespondUnMasque(std::string_view nom, const std::vector<std::string>& masques)
{
    for (const std::string& m : masques)
        if (!m.empty() && plat::CorrespondMasque(nom, m))
            return true;
    return false;
}

// The bytes of base64 text; nothing when it is not base64.
std::optional<std::string> DecodeBase64(std::string_view texte)
{
    std::string octets;
    uint32_t bits = 0;
    int nombre = 0;
    size_t fin = texte.size();
    while (fin > 0 && texte[fin - 1] == '=')
        --fin;
    if (texte.size() - fin > 2)
        return std::nullopt;
    for (size_t i = 0; i < fin; ++i) {
        const char c = texte[i];
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        nombre += 6;
        if (nombre >= 8) {
            nombre -= 8;
            octets += static_cast<char>((bits >> nombre) & 0xFF);
        }
    }
    return octets;
}

// A text of the server shown in the report: read as UTF-8 (else as 8-bit text), control
// characters as "?", cut.
std::string TexteServeur(std::string_view texte)
{
    constexpr size_t Max = 160;
    const bool coupe = texte.size() > Max;
    texte = texte.substr(0, Max);
    std::string lisible = plat::EstUtf8Valide(texte) ? plat::Utf8VersAnsi(texte) : std::string(texte);
    for (char& c : lisible)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (coupe)
        lisible += "…"_ansi;
    return lisible;
}

// The status of an SFTP reply in the report's words.
std::string Statut(unsigned long statut)
{
    std::string_view texte;
    switch (statut) {
    case LIBSSH2_FX_EOF: texte = "fin de fichier"; break;
    case LIBSSH2_FX_NO_SUCH_FILE: texte = "fichier ou dossier introuvable"; break;
    case LIBSSH2_FX_PERMISSION_DENIED: texte = "permission refusée"_ansi; break;
    case LIBSSH2_FX_FAILURE: texte = "échec"_ansi; break;
    case LIBSSH2_FX_BAD_MESSAGE: texte = "requête invalide pour le serveur"_ansi; break;
    case LIBSSH2_FX_OP_UNSUPPORTED: texte = "opération non prise en charge par le serveur"_ansi; break;
    case LIBSSH2_FX_INVALID_HANDLE: texte = "fichier non ouvert sur le serveur"_ansi; break;
    case LIBSSH2_FX_NO_SUCH_PATH: texte = "chemin introuvable"; break;
    case LIBSSH2_FX_FILE_ALREADY_EXISTS: texte = "le fichier existe déjà"_ansi; break;
    case LIBSSH2_FX_WRITE_PROTECT: texte = "protégé en écriture"_ansi; break;
    case LIBSSH2_FX_NO_MEDIA: texte = "aucun support sur le serveur"; break;
    case LIBSSH2_FX_NO_SPACE_ON_FILESYSTEM:
    case LIBSSH2_FX_QUOTA_EXCEEDED: texte = "disque plein sur le serveur"; break;
    case LIBSSH2_FX_UNKNOWN_PRINCIPAL: texte = "utilisateur inconnu du serveur"; break;
    case LIBSSH2_FX_LOCK_CONFLICT: texte = "fichier verrouillé sur le serveur"_ansi; break;
    case LIBSSH2_FX_DIR_NOT_EMPTY: texte = "dossier non vide"; break;
    case LIBSSH2_FX_NOT_A_DIRECTORY: texte = "n'est pas un dossier"; break;
    case LIBSSH2_FX_INVALID_FILENAME: texte = "nom de fichier invalide"; break;
    case LIBSSH2_FX_LINK_LOOP: texte = "lien qui boucle"; break;
    default: return plat::Complete(textes::StatutInconnu, {std::to_string(statut)});
    }
    return std::string(texte) + " (" + plat::Complete(textes::StatutInconnu, {std::to_string(statut)}) + ")";
}

// A wait given up: for its deadline, or for a stop.
constexpr long AttenteDepassee = -1000;
constexpr long AttenteArretee = -1001;

// What a stop does to a wait on the server: ends it at once, or leaves it until DelaiVifMs
// (a command sent: its reply) or DelaiCalageMs (an upload's last writes and close) after the stop.
enum class SiArret { Abandonne, Vif, Calage };

// The key of the server that the site names (an OpenSSH public key file): its type and blob.
struct CleSite {
    std::string chemin, type, blob;
};

// The hostkey method of an OpenSSH key type (libssh2 1.10's names), empty when unsupported.
std::string_view MethodeCle(std::string_view type)
{
    for (const std::string_view m : {"ssh-ed25519", "ecdsa-sha2-nistp256", "ecdsa-sha2-nistp384",
                                     "ecdsa-sha2-nistp521", "ssh-rsa", "ssh-dss"})
        if (type == m)
            return m;
    return {};
}

// The known-hosts key type bits of a libssh2 host key type.
int TypeConnu(int type)
{
    switch (type) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS: return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256: return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384: return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521: return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519: return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default: return 0;
    }
}

// The hostkey method of known-hosts key type bits, empty when none.
std::string_view MethodeTypeConnu(int bits)
{
    switch (bits & LIBSSH2_KNOWNHOST_KEY_MASK) {
    case LIBSSH2_KNOWNHOST_KEY_SSHRSA: return "ssh-rsa";
    case LIBSSH2_KNOWNHOST_KEY_SSHDSS: return "ssh-dss";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_256: return "ecdsa-sha2-nistp256";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_384: return "ecdsa-sha2-nistp384";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_521: return "ecdsa-sha2-nistp521";
    case LIBSSH2_KNOWNHOST_KEY_ED25519: return "ssh-ed25519";
    default: return {};
    }
}

// A file read whole when not larger than `max` (nothing otherwise, or unreadable).
std::optional<std::string> LitBorne(const std::string& chemin, size_t max)
{
    struct stat etat;
    if (::stat(plat::CheminSysteme(chemin).c_str(), &etat) == 0 && S_ISREG(etat.st_mode) &&
        static_cast<unsigned long long>(etat.st_size) > max)
        return std::nullopt;
    return plat::LitFichierEntier(chemin);
}

// Answers the one prompt of a keyboard-interactive login with the password (the session's
// abstract).
extern "C" void RepondMotPasse(const char*, int, const char*, int, int nombre, const LIBSSH2_USERAUTH_KBDINT_PROMPT*,
                               LIBSSH2_USERAUTH_KBDINT_RESPONSE* reponses, void** abstrait)
{
    const auto* motPasse = static_cast<const std::string*>(*abstrait);
    if (nombre != 1 || !motPasse)
        return;
    reponses[0].text = static_cast<char*>(std::malloc(motPasse->size() + 1));
    if (!reponses[0].text)
        return;
    std::memcpy(reponses[0].text, motPasse->data(), motPasse->size() + 1);
    reponses[0].length = static_cast<unsigned>(motPasse->size());
}

// The name resolution of a host, awaited until a deadline or a stop (a resolver that does not
// answer is left to itself).
struct Resolution {
    std::mutex verrou;
    std::condition_variable fin;
    bool finie = false;
    int code = 0;
    addrinfo* adresses = nullptr;
    ~Resolution()
    {
        if (adresses)
            ::freeaddrinfo(adresses);
    }
};

std::shared_ptr<Resolution> Resous(const std::string& hote, const std::string& port, Horloge::time_point echeance,
                                   bool arretable)
{
    auto r = std::make_shared<Resolution>();
    std::thread([r, hote, port] {
        addrinfo indications{};
        indications.ai_family = AF_UNSPEC;
        indications.ai_socktype = SOCK_STREAM;
        indications.ai_flags = AI_ADDRCONFIG;
        addrinfo* adresses = nullptr;
        const int code = ::getaddrinfo(hote.c_str(), port.c_str(), &indications, &adresses);
        std::lock_guard<std::mutex> l(r->verrou);
        r->code = code;
        r->adresses = adresses;
        r->finie = true;
        r->fin.notify_all();
    }).detach();
    std::unique_lock<std::mutex> l(r->verrou);
    while (!r->finie && Horloge::now() < echeance && !(arretable && gInterrompu))
        r->fin.wait_for(l, std::chrono::milliseconds(20));
    return r;
}

// What a connection needs: the order's host, port and user (8-bit), the password (UTF-8), and
// how the server's key is known.
struct Parametres {
    std::string hote, port, utilisateur, motPasse;
    std::optional<CleSite> cle;
    std::string knownHosts;
};

// The known hosts, on a libssh2 session of their own that no connection shares.
struct HotesConnus {
    HotesConnus() = default;
    HotesConnus(const HotesConnus&) = delete;
    HotesConnus& operator=(const HotesConnus&) = delete;
    ~HotesConnus()
    {
        if (connus)
            libssh2_knownhost_free(connus);
        if (revoquees)
            libssh2_knownhost_free(revoquees);
        if (session)
            libssh2_session_free(session);
    }
    LIBSSH2_SESSION* session = libssh2_session_init();
    LIBSSH2_KNOWNHOSTS* connus = session ? libssh2_knownhost_init(session) : nullptr;
    // Those of "@revoked" lines.
    LIBSSH2_KNOWNHOSTS* revoquees = session ? libssh2_knownhost_init(session) : nullptr;
};

// One SSH connection and its SFTP session. Usable from one thread at a time.
class Connexion {
public:
    Connexion() = default;
    ~Connexion() { Ferme(false); }
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    bool Ouverte() const { return sftp_ != nullptr; }
    LIBSSH2_SESSION* Ssh() const { return ssh_; }
    LIBSSH2_SFTP* Sftp() const { return sftp_; }

    // Waits for `appel` (a call of this connection) to be done: its result once it no longer asks
    // to wait, the socket awaited in the directions libssh2 needs; AttenteDepassee at `echeance`
    // (moved on by the caller for a transfer), AttenteArretee at a stop as `siArret` says
    // (`quandArret` told when a stop first meets a wait that goes on). A wait given up leaves
    // the connection unusable: it is dropped.
    template <typename Appel>
    long Attend(Appel&& appel, Horloge::time_point& echeance, SiArret siArret,
                const std::function<void()>& quandArret = {})
    {
        const bool arreteAvant = gInterrompu;
        bool arretVu = false;
        for (;;) {
            const long rc = appel();
            if (rc != LIBSSH2_ERROR_EAGAIN)
                return rc;
            if (gInterrompu && !arreteAvant) {
                if (siArret == SiArret::Abandonne) {
                    Ferme(false);
                    return AttenteArretee;
                }
                if (!arretVu && quandArret)
                    quandArret();
                arretVu = true;
                echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(siArret == SiArret::Calage
                                                                                             ? DelaiCalageMs
                                                                                             : DelaiVifMs));
            }
            const Horloge::time_point maintenant = Horloge::now();
            if (maintenant >= echeance) {
                Ferme(false);
                return gInterrompu ? AttenteArretee : AttenteDepassee;
            }
            const int sens = ssh_ ? libssh2_session_block_directions(ssh_) : 0;
            pollfd attente{fd_, 0, 0};
            attente.events = static_cast<short>(((sens & LIBSSH2_SESSION_BLOCK_INBOUND) ? POLLIN : 0) |
                                                ((sens & LIBSSH2_SESSION_BLOCK_OUTBOUND) ? POLLOUT : 0));
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - maintenant).count();
            ::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, attente.events ? 100 : 10)));
        }
    }

    // Opens `chemin` (flags of libssh2_sftp_open_ex) within `echeance`.
    long OuvreFichier(const std::string& chemin, unsigned long drapeaux, int genre, LIBSSH2_SFTP_HANDLE*& h,
                      Horloge::time_point& echeance, SiArret siArret, const std::function<void()>& quandArret)
    {
        h = nullptr;
        const long rc = Attend(
            [&] {
                h = libssh2_sftp_open_ex(sftp_, chemin.data(), static_cast<unsigned>(chemin.size()), drapeaux,
                                         LIBSSH2_SFTP_S_IRUSR | LIBSSH2_SFTP_S_IWUSR | LIBSSH2_SFTP_S_IRGRP |
                                             LIBSSH2_SFTP_S_IROTH,
                                         genre);
                return h ? 0L : static_cast<long>(libssh2_session_last_errno(ssh_));
            },
            echeance, siArret, quandArret);
        if (rc == 0 && h)
            ouverts_.push_back(h);
        return rc;
    }

    // Closes a handle within `echeance` (a connection dropped meanwhile freed it).
    long FermeHandle(LIBSSH2_SFTP_HANDLE*& h, Horloge::time_point& echeance, SiArret siArret,
                     const std::function<void()>& quandArret = {})
    {
        LIBSSH2_SFTP_HANDLE* ouvert = h;
        h = nullptr;
        if (!ouvert)
            return 0;
        if (std::find(ouverts_.begin(), ouverts_.end(), ouvert) == ouverts_.end())
            return LIBSSH2_ERROR_SOCKET_DISCONNECT;
        std::erase(ouverts_, ouvert);
        return Attend([&] { return static_cast<long>(libssh2_sftp_close_handle(ouvert)); }, echeance, siArret,
                      quandArret);
    }

    // Drops the connection (`proprement`: says goodbye first, briefly).
    void Ferme(bool proprement)
    {
        if (fd_ < 0)
            return;
        if (proprement && ssh_) {
            Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(2);
            while (sftp_ && !ouverts_.empty()) {
                LIBSSH2_SFTP_HANDLE* h = ouverts_.front();
                FermeHandle(h, echeance, SiArret::Abandonne);
            }
            if (sftp_)
                Attend([&] { return static_cast<long>(libssh2_sftp_shutdown(sftp_)); }, echeance, SiArret::Abandonne);
            sftp_ = nullptr;
            if (fd_ >= 0)
                Attend([&] { return static_cast<long>(libssh2_session_disconnect(ssh_, "")); }, echeance,
                       SiArret::Abandonne);
            if (fd_ < 0)
                return;
        }
        // Every send and receive fails at once from here: nothing below waits.
        ::shutdown(fd_, SHUT_RDWR);
        for (LIBSSH2_SFTP_HANDLE* h : ouverts_)
            for (int i = 0; i < 100 && libssh2_sftp_close_handle(h) == LIBSSH2_ERROR_EAGAIN; ++i)
                ;
        ouverts_.clear();
        if (sftp_) {
            for (int i = 0; i < 100 && libssh2_sftp_shutdown(sftp_) == LIBSSH2_ERROR_EAGAIN; ++i)
                ;
            sftp_ = nullptr;
        }
        if (ssh_) {
            for (int i = 0; i < 100 && libssh2_session_free(ssh_) == LIBSSH2_ERROR_EAGAIN; ++i)
                ;
            ssh_ = nullptr;
        }
        Sockets::Toutes().Ferme(fd_);
        fd_ = -1;
    }

    // Makes the connection within `echeance` (`arretable`: a stop gives it up): the server's
    // address, its key, the login, SFTP. False, with why in `raison`.
    bool Ouvre(const Parametres& p, Horloge::time_point echeance, bool arretable, std::string& raison)
    {
        const std::shared_ptr<Resolution> resolution = Resous(p.hote, p.port, echeance, arretable);
        {
            std::lock_guard<std::mutex> l(resolution->verrou);
            if (!resolution->finie) {
                raison = gInterrompu ? std::string(textes::Interrompu)
                                     : plat::Complete(textes::AucuneReponse, {std::to_string(DelaiConnexionS)});
                return false;
            }
            if (resolution->code != 0) {
                raison = resolution->code == EAI_NONAME || resolution->code == EAI_SERVICE
                             ? textes::HoteInconnu
                             : textes::HoteIntrouvable;
                return false;
            }
        }
        std::vector<const addrinfo*> adresses;
        for (const addrinfo* a = resolution->adresses; a; a = a->ai_next)
            adresses.push_back(a);
        int erreur = EHOSTUNREACH;
        for (size_t i = 0; i < adresses.size(); ++i) {
            // Each address its share of what is left, the last all of it.
            const Horloge::time_point maintenant = Horloge::now();
            const Horloge::time_point limite =
                i + 1 == adresses.size()
                    ? echeance
                    : maintenant + (echeance - maintenant) / static_cast<long>(adresses.size() - i);
            erreur = ConnecteAdresse(*adresses[i], limite, arretable);
            if (erreur == 0 || erreur == EINTR || erreur == EPERM)
                break;
        }
        if (erreur != 0) {
            raison = RaisonSocket(erreur, p.port);
            return false;
        }
        if (std::optional<std::string> refus = Banniere(echeance, arretable)) {
            raison = *refus;
            Ferme(false);
            return false;
        }
        if (arretable && gInterrompu) {
            raison = textes::Interrompu;
            Ferme(false);
            return false;
        }
        ssh_ = libssh2_session_init_ex(nullptr, nullptr, nullptr, const_cast<std::string*>(&p.motPasse));
        if (!ssh_) {
            raison = textes::EchecSsh;
            Ferme(false);
            return false;
        }
        libssh2_session_set_blocking(ssh_, 0);
        std::optional<HotesConnus> hotes;
        if (!p.cle) {
            hotes.emplace();
            if (hotes->connus && hotes->revoquees)
                LitConnus(p, hotes->connus, hotes->revoquees);
        }
        const std::string methodes = MethodesCle(p, hotes ? hotes->connus : nullptr);
        if (!methodes.empty() && libssh2_session_method_pref(ssh_, LIBSSH2_METHOD_HOSTKEY, methodes.c_str()) != 0 &&
            p.cle) {
            raison = plat::Complete(textes::TypeCleNonPrisEnCharge, {p.cle->type});
            Ferme(false);
            return false;
        }
        const SiArret siArret = arretable ? SiArret::Abandonne : SiArret::Vif;
        long rc = Attend([&] { return static_cast<long>(libssh2_session_handshake(ssh_, fd_)); }, echeance, siArret);
        if (rc != 0) {
            raison = RaisonConnexion(rc);
            Ferme(false);
            return false;
        }
        if (std::optional<std::string> refus =
                RefusCle(p, hotes ? hotes->connus : nullptr, hotes ? hotes->revoquees : nullptr)) {
            raison = *refus;
            Ferme(false);
            return false;
        }
        if (!Identifie(p, echeance, siArret, raison)) {
            Ferme(false);
            return false;
        }
        rc = Attend(
            [&] {
                sftp_ = libssh2_sftp_init(ssh_);
                return sftp_ ? 0L : static_cast<long>(libssh2_session_last_errno(ssh_));
            },
            echeance, siArret);
        if (rc != 0 || !sftp_) {
            raison = rc == LIBSSH2_ERROR_CHANNEL_FAILURE || rc == LIBSSH2_ERROR_CHANNEL_REQUEST_DENIED ||
                             rc == LIBSSH2_ERROR_REQUEST_DENIED
                         ? std::string(textes::SftpRefuse)
                         : RaisonConnexion(rc);
            sftp_ = nullptr;
            Ferme(false);
            return false;
        }
        return true;
    }

private:
    // The TCP connection to one address within `echeance`: 0, or the errno of the failure
    // (ETIMEDOUT at the deadline, EINTR at a stop).
    int ConnecteAdresse(const addrinfo& a, Horloge::time_point echeance, bool arretable)
    {
        fd_ = Sockets::Toutes().Ouvre(a.ai_family, a.ai_socktype, a.ai_protocol);
        if (fd_ < 0)
            return errno;
        int erreur = ::connect(fd_, a.ai_addr, a.ai_addrlen) == 0 ? 0 : errno;
        while (erreur == EINPROGRESS || erreur == EINTR) {
            if (arretable && gInterrompu) {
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
            if (::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, 50))) <= 0)
                continue;
            socklen_t taille = sizeof erreur;
            if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0)
                erreur = errno;
        }
        if (erreur != 0) {
            Sockets::Toutes().Ferme(fd_);
            fd_ = -1;
        }
        return erreur;
    }

    // Why the connection failed, from the errno of the last address tried.
    static std::string RaisonSocket(int erreur, const std::string& port)
    {
        if (erreur == EINTR || erreur == EPERM)
            return std::string(textes::Interrompu);
        switch (plat::ClasseEchecConnexion(erreur)) {
        case plat::EchecConnexion::refusee:
            return std::string(textes::ConnexionRefusee) + (port == "21" ? std::string(textes::PortFtp) : std::string());
        case plat::EchecConnexion::delai:
            return plat::Complete(textes::AucuneReponse, {std::to_string(DelaiConnexionS)});
        case plat::EchecConnexion::injoignable:
            return std::string(textes::HoteInjoignable);
        case plat::EchecConnexion::autre:
            break;
        }
        return plat::Complete(textes::ErreurSysteme, {std::to_string(erreur)});
    }

    // The first line of what the server sent, quoted as refused.
    static std::string NonSsh(std::string_view lu)
    {
        std::string_view premiere = lu.substr(0, lu.find('\n'));
        if (!premiere.empty() && premiere.back() == '\r')
            premiere.remove_suffix(1);
        return plat::Complete(textes::PasSsh, {TexteServeur(premiere)});
    }

    // Waits for what the server sends first: nothing when it is (or may be) an SSH server,
    // otherwise why not (its first line quoted). Peeked only: libssh2 reads it afterwards.
    std::optional<std::string> Banniere(Horloge::time_point echeance, bool arretable)
    {
        const Horloge::time_point debut = Horloge::now();
        std::optional<Horloge::time_point> premiereLigne;
        char tampon[8192];
        ssize_t n = 0;
        for (;;) {
            const Horloge::time_point maintenant = Horloge::now();
            const Horloge::time_point limite =
                std::min(echeance, premiereLigne ? *premiereLigne + DelaiBanniere : debut + AttenteBanniere);
            if (maintenant >= limite || (arretable && gInterrompu))
                break;
            pollfd attente{fd_, POLLIN, 0};
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - maintenant).count();
            if (::poll(&attente, 1, static_cast<int>(std::clamp<long long>(reste, 1, 50))) <= 0)
                continue;
            n = ::recv(fd_, tampon, sizeof tampon, MSG_PEEK | MSG_DONTWAIT);
            if (n == 0)
                return std::string(textes::FermeeSansSsh);
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return std::nullopt;
            }
            const std::string_view lu(tampon, static_cast<size_t>(n));
            // The identification "SSH-…" may follow other lines.
            for (size_t debutLigne = 0; debutLigne < lu.size();) {
                const size_t fin = lu.find('\n', debutLigne);
                const std::string_view ligne = lu.substr(debutLigne, fin == std::string_view::npos ? fin : fin - debutLigne);
                if (ligne.starts_with("SSH-") ||
                    (fin == std::string_view::npos && std::string_view("SSH-").starts_with(ligne)))
                    return std::nullopt;
                if (fin == std::string_view::npos)
                    break;
                debutLigne = fin + 1;
            }
            if (lu.find('\n') != std::string_view::npos && !premiereLigne)
                premiereLigne = Horloge::now();
            if (static_cast<size_t>(n) == sizeof tampon)
                return NonSsh(lu);
            // Its other lines come at once, or not at all: a pause between two reads.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (premiereLigne && n > 0)
            return NonSsh(std::string_view(tampon, static_cast<size_t>(n)));
        return std::nullopt;
    }

    // The hostkey methods to ask for: the type of the site's key, or those of the keys that
    // the known hosts give this host (any other would only be refused).
    static std::string MethodesCle(const Parametres& p, LIBSSH2_KNOWNHOSTS* connus)
    {
        if (p.cle)
            return std::string(MethodeCle(p.cle->type));
        std::string methodes;
        if (!connus)
            return methodes;
        libssh2_knownhost* entree = nullptr;
        while (libssh2_knownhost_get(connus, &entree, entree) == 0) {
            const std::string_view methode = MethodeTypeConnu(entree->typemask);
            if (methode.empty() || !entree->key)
                continue;
            const std::optional<std::string> blob = DecodeBase64(entree->key);
            if (!blob)
                continue;
            libssh2_knownhost* trouvee = nullptr;
            if (libssh2_knownhost_checkp(connus, p.hote.c_str(), std::atoi(p.port.c_str()), blob->data(), blob->size(),
                                         LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW |
                                             (entree->typemask & LIBSSH2_KNOWNHOST_KEY_MASK),
                                         &trouvee) != LIBSSH2_KNOWNHOST_CHECK_MATCH)
                continue;
            if (("," + methodes + ",").find("," + std::string(methode) + ",") == std::string::npos)
                methodes += (methodes.empty() ? "" : ",") + std::string(methode);
        }
        return methodes;
    }

    // The known hosts of the user's file, each line on its own (one that libssh2 does not read
    // is left out); "@revoked" lines into `revoquees`.
    static void LitConnus(const Parametres& p, LIBSSH2_KNOWNHOSTS* connus, LIBSSH2_KNOWNHOSTS* revoquees)
    {
        const std::optional<std::string> texte = LitBorne(p.knownHosts, TailleMaxCles);
        if (!texte)
            return;
        for (std::string ligne : Decoupe(*texte, '\n')) {
            if (ligne.empty() || ligne[0] == '#')
                continue;
            LIBSSH2_KNOWNHOSTS* cible = connus;
            if (ligne[0] == '@') {
                const size_t espace = ligne.find_first_of(" \t");
                if (espace == std::string::npos || ligne.substr(0, espace) != "@revoked")
                    continue;
                ligne = plat::RogneIni(ligne.substr(espace + 1));
                cible = revoquees;
            }
            libssh2_knownhost_readline(cible, ligne.data(), ligne.size(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
        }
    }

    // Whether the server's key is the site's, or the known hosts' for this host; otherwise why not.
    std::optional<std::string> RefusCle(const Parametres& p, LIBSSH2_KNOWNHOSTS* connus,
                                        LIBSSH2_KNOWNHOSTS* revoquees) const
    {
        size_t taille = 0;
        int type = LIBSSH2_HOSTKEY_TYPE_UNKNOWN;
        const char* cle = libssh2_session_hostkey(ssh_, &taille, &type);
        if (!cle || taille == 0)
            return std::string(textes::EchecSsh);
        if (p.cle) {
            if (std::string_view(cle, taille) == p.cle->blob)
                return std::nullopt;
            return plat::Complete(textes::CleDifferenteFichier, {p.cle->chemin});
        }
        const int bits = TypeConnu(type);
        if (bits == 0 || !connus)
            return plat::Complete(textes::CleInconnue, {p.knownHosts});
        const int masque = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | bits;
        const int port = std::atoi(p.port.c_str());
        libssh2_knownhost* trouvee = nullptr;
        if (revoquees && libssh2_knownhost_checkp(revoquees, p.hote.c_str(), port, cle, taille, masque, &trouvee) ==
                             LIBSSH2_KNOWNHOST_CHECK_MATCH)
            return plat::Complete(textes::CleRevoquee, {p.knownHosts});
        switch (libssh2_knownhost_checkp(connus, p.hote.c_str(), port, cle, taille, masque, &trouvee)) {
        case LIBSSH2_KNOWNHOST_CHECK_MATCH:
            return std::nullopt;
        case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
            return plat::Complete(textes::CleDifferenteConnue, {p.knownHosts});
        default:
            return plat::Complete(textes::CleInconnue, {p.knownHosts});
        }
    }

    // Why a libssh2 call of the connection failed.
    static std::string RaisonConnexion(long rc)
    {
        if (rc == AttenteArretee)
            return std::string(textes::Interrompu);
        if (rc == AttenteDepassee)
            return plat::Complete(textes::AucuneReponse, {std::to_string(DelaiConnexionS)});
        if (rc == LIBSSH2_ERROR_SOCKET_RECV || rc == LIBSSH2_ERROR_SOCKET_DISCONNECT || rc == LIBSSH2_ERROR_SOCKET_SEND)
            return std::string(textes::FermeeParServeur);
        return std::string(textes::EchecSsh);
    }

    // The login: the password, or keyboard-interactive answering it.
    bool Identifie(const Parametres& p, Horloge::time_point& echeance, SiArret siArret, std::string& raison)
    {
        const std::string utilisateur = plat::AnsiVersUtf8(p.utilisateur);
        const char* liste = nullptr;
        long rc = Attend(
            [&] {
                liste = libssh2_userauth_list(ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()));
                if (liste || libssh2_userauth_authenticated(ssh_))
                    return 0L;
                return static_cast<long>(libssh2_session_last_errno(ssh_));
            },
            echeance, siArret);
        if (rc != 0) {
            raison = RaisonConnexion(rc);
            return false;
        }
        if (libssh2_userauth_authenticated(ssh_))
            return true;
        const std::string methodes = liste ? liste : "";
        const auto propose = [&](std::string_view m) {
            return ("," + methodes + ",").find("," + std::string(m) + ",") != std::string::npos;
        };
        if (!propose("password") && !propose("keyboard-interactive")) {
            raison = plat::Complete(textes::SansMotPasse, {TexteServeur(methodes)});
            return false;
        }
        rc = LIBSSH2_ERROR_AUTHENTICATION_FAILED;
        if (propose("password"))
            rc = Attend(
                [&] {
                    return static_cast<long>(libssh2_userauth_password_ex(
                        ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()), p.motPasse.data(),
                        static_cast<unsigned>(p.motPasse.size()), nullptr));
                },
                echeance, siArret);
        if (rc == LIBSSH2_ERROR_AUTHENTICATION_FAILED && propose("keyboard-interactive") && fd_ >= 0)
            rc = Attend(
                [&] {
                    return static_cast<long>(libssh2_userauth_keyboard_interactive_ex(
                        ssh_, utilisateur.data(), static_cast<unsigned>(utilisateur.size()), RepondMotPasse));
                },
                echeance, siArret);
        if (rc == 0)
            return true;
        if (rc == LIBSSH2_ERROR_AUTHENTICATION_FAILED || rc == LIBSSH2_ERROR_PUBLICKEY_UNVERIFIED)
            raison = plat::Complete(textes::IdentificationRefusee, {p.utilisateur});
        else if (rc == LIBSSH2_ERROR_PASSWORD_EXPIRED)
            raison = plat::Complete(textes::MotPasseExpire, {p.utilisateur});
        else
            raison = RaisonConnexion(rc);
        return false;
    }

    int fd_ = -1;
    LIBSSH2_SESSION* ssh_ = nullptr;
    LIBSSH2_SFTP* sftp_ = nullptr;
    // The handles open on the SFTP session.
    std::vector<LIBSSH2_SFTP_HANDLE*> ouverts_;
};

// A connection made beside the one in use once a stop came: ready for the clean-up when the one
// in use gives no reply in time.
struct Reserve {
    std::unique_ptr<Connexion> connexion = std::make_unique<Connexion>();
    bool ouverte = false;
    std::string raison;
    std::thread fil;
};

// The order's transfers over one connection at a time (made when first needed, again after one
// was lost), and what that connection learnt; every line of the report.
class Session {
public:
    Session(const plat::FichierIni& ordre, const std::string& motPasse, std::optional<CleSite> cle,
            std::string knownHosts, Rapport& rapport)
        : rapport_(rapport),
          p_{ordre.Lit(synchro::SectionGeneralSftp, "Host"), ordre.Lit(synchro::SectionGeneralSftp, "Port"),
             ordre.Lit(synchro::SectionGeneralSftp, "UserName"), plat::AnsiVersUtf8(motPasse), std::move(cle),
             std::move(knownHosts)}
    {
        if (p_.port.empty())
            p_.port = "22";
        rapport_.Ligne(std::string("Connexion à "_ansi) + p_.hote + ":" + p_.port);
        if (const long s = std::atol(ordre.Lit(synchro::SectionGeneralSftp, "DelaiLecture").c_str()); s > 0)
            delaiLectureS_ = s;
        if (const long s = std::atol(ordre.Lit(synchro::SectionGeneralSftp, "DelaiCommande").c_str()); s > 0)
            delaiCommandeS_ = s;
    }
    ~Session()
    {
        if (reserve_) {
            reserve_->fil.join();
            reserve_->connexion->Ferme(false);
        }
        cnx_->Ferme(!gInterrompu);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Why nothing more is tried: the connection failed (empty while it may still be made).
    const std::string& Impossible() const { return impossible_; }

    // Whether a session is ready (made when there is none; a failure is reported).
    bool Connecte()
    {
        std::string raison;
        return Pret(raison);
    }

    // The files of a remote folder (symbolic links included, folders left out), their names
    // byte for byte. With `absentPermis`, a missing folder lists as empty.
    bool Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis = false)
    {
        const std::string action = "Liste de " + std::string(dossier);
        std::vector<Entree> entrees;
        const plat::IssueCommande issue = LitDossier(dossier, entrees);
        if (issue.reponse == plat::ReponseDistante::Refusee && absentPermis && statutRefus_ == LIBSSH2_FX_NO_SUCH_FILE)
            return true;
        if (issue.reponse != plat::ReponseDistante::Faite) {
            rapport_.Erreur(action + " : " + issue.raison);
            return false;
        }
        for (const Entree& e : entrees)
            if (e.type == '-' || e.type == 'l')
                noms.push_back(plat::Utf8VersAnsi(e.nom));
        return true;
    }

    bool Supprime(std::string_view dossier, std::string_view nom)
    {
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(publish::TexteNomDistantRefuse(nom));
            return false;
        }
        const std::string action = "Suppression de " + std::string(nom);
        const plat::IssueCommande issue = Supprime(Chemin(dossier, nom));
        if (issue.reponse == plat::ReponseDistante::Faite) {
            rapport_.Ligne(action + " : ok");
            return true;
        }
        rapport_.Erreur(action + " : " + issue.raison);
        return false;
    }

    // Uploads the local file in place of `nom` in `dossier`, as the platform's rule says.
    bool Envoie(std::string_view local, std::string_view dossier, std::string_view nom)
    {
        const std::string action = "Envoi de " + std::string(local) + " vers " + plat::NomDistantLisible(nom);
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(action + " : " + publish::TexteNomDistantRefuse(nom));
            return false;
        }
        if (!LocalLisible(local)) {
            rapport_.Erreur(plat::Complete(textes::FichierLocalIllisible, {local}));
            return false;
        }
        if (!Connecte() || gInterrompu) {
            rapport_.Erreur(plat::Complete(textes::NonEnvoye, {action, gInterrompu ? textes::Interrompu : textes::PasDeConnexion,
                                                              plat::NomDistantLisible(nom)}));
            return false;
        }
        Transport transport(*this, local, dossier);
        // After a stop, the rule's looks and clean-up go on (within the clean-up's delay).
        nettoyage_ = true;
        const plat::IssueRemplacement issue = plat::EnvoieRemplacant(transport, std::string(nom));
        nettoyage_ = false;
        return FinEnvoi(action, issue);
    }

    bool Recoit(std::string_view dossier, std::string_view nom, std::string_view local)
    {
        const std::string action = std::string("Réception de "_ansi) + std::string(nom);
        const std::string cible = std::string(local) + "/" + std::string(nom);
        plat::FichierTemporaire fichier(cible);
        if (fichier.Descripteur() < 0) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        const plat::IssueCommande issue = Telecharge(Chemin(dossier, nom), fichier.Descripteur(), cible);
        if (issue.reponse != plat::ReponseDistante::Faite) {
            rapport_.Erreur(action + " : " + issue.raison);
            return false;
        }
        if (!fichier.Valide()) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        rapport_.Ligne(action + " : ok");
        return true;
    }

private:
    // An entry of a remote folder: its name in the server's bytes, its kind ('-' a file, 'd' a
    // folder, 'l' a link, '?' another or not given) and a file's size (-1: not given).
    struct Entree {
        std::string nom;
        char type = '?';
        long long taille = -1;
    };

    // The platform's replacement over this session, in the folder of the upload. The rule has the
    // names in 8-bit text, as the report shows them; they go to the server in UTF-8, and the
    // temporary names are made from the server's bytes.
    class Transport final : public plat::TransportRemplacement {
    public:
        Transport(Session& session, std::string_view local, std::string_view dossier)
            : s_(session), local_(local), dossier_(dossier)
        {
        }
        plat::IssueCommande Renomme(const std::string& temporaire, const std::string& nom) override
        {
            return s_.Renomme(Chemin(temporaire), Chemin(nom));
        }
        plat::IssueCommande Supprime(const std::string& nom) override { return s_.Supprime(Chemin(nom)); }
        plat::VueNom Regarde(const std::string& nom) override
        {
            plat::VueNom vue, autre;
            RegardeNoms(nom, {}, vue, autre);
            return vue;
        }
        // One stat each; where the server refuses stat, one listing for both.
        void RegardeNoms(const std::string& a, const std::string& b, plat::VueNom& vueA, plat::VueNom& vueB) override
        {
            vueA = vueB = {};
            if (!s_.statRefuse_) {
                std::optional<plat::VueNom> vue = s_.Stat(Chemin(a));
                if (vue) {
                    vueA = *vue;
                    if (b.empty() || !plat::Lisible(vueA))
                        return;
                    vue = s_.Stat(Chemin(b));
                    if (vue) {
                        vueB = *vue;
                        return;
                    }
                    vueA = {};
                }
            }
            if (!s_.ListePour(dossier_, a, b.empty() ? a : b, vueA, vueB))
                vueA = vueB = {};
        }
        bool Liste(const std::string& temporaire, const std::string& nom, plat::VueNom& vueTemporaire,
                   plat::VueNom& vueNom) override
        {
            return s_.ListePour(dossier_, temporaire, nom, vueTemporaire, vueNom);
        }
        // Writes under a temporary name find out themselves (EcritTemporaire): nothing asked.
        plat::VueNom RegardeTemporaire(const std::string&) override { return {plat::VueNom::Genre::Absent, -1}; }
        plat::IssueCommande RetireTemporaire(const std::string& temporaire) override
        {
            return s_.RetireTemporaire(Chemin(temporaire));
        }
        plat::IssueCommande VideTemporaire(const std::string& temporaire) override
        {
            long long envoyes = 0;
            return EcritTemporaire({}, temporaire, envoyes, false);
        }
        plat::IssueCommande EnvoieTemporaire(const std::string& temporaire, long long& envoyes) override
        {
            envoyes = 0;
            if (gInterrompu)
                return {plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
            return EcritTemporaire(local_, temporaire, envoyes, true);
        }
        bool ArretDemande() const override { return gInterrompu; }
        void Pause(int ms) override { ::Pause(ms); }
        std::string RaisonArret() const override { return std::string(textes::Interrompu); }
        plat::SavoirDossier Savoir() const override
        {
            const auto i = s_.savoirs_.find(dossier_);
            return i == s_.savoirs_.end() ? plat::SavoirDossier{} : i->second;
        }
        void Apprend(const plat::SavoirDossier& savoir) override { s_.savoirs_[dossier_] = savoir; }
        std::string NomTemporaire(const std::string& nom) override
        {
            return plat::Utf8VersAnsi(plat::NomTemporaireEnvoi(plat::AnsiVersUtf8(nom)));
        }
        std::string AutreTemporaire(const std::string& nom) override
        {
            return plat::Utf8VersAnsi(plat::NomSondeEnvoi(plat::AnsiVersUtf8(nom)));
        }
        plat::IssueCommande EnvoieDirect(const std::string& nom) override
        {
            // After a stop, the file in place is never touched.
            if (gInterrompu)
                return {plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
            long long envoyes = 0;
            return s_.Televerse(local_, dossier_, Chemin(nom), envoyes, false);
        }

    private:
        std::string Chemin(const std::string& nom) const { return Session::Chemin(dossier_, nom); }

        // Writes `local` (empty: nothing) under a temporary name, made afresh; a name already
        // taken is written over only when it holds an empty file (what an upload here left), never
        // when it holds data, which a rename without reply may still move (occupee).
        plat::IssueCommande EcritTemporaire(const std::string& local, const std::string& temporaire, long long& envoyes,
                                            bool phrase)
        {
            // A name this upload wrote already is its own to write again (its data emptied).
            if (!ecrits_.insert(temporaire).second)
                return s_.Televerse(local, dossier_, Chemin(temporaire), envoyes, phrase, false);
            plat::IssueCommande issue = s_.Televerse(local, dossier_, Chemin(temporaire), envoyes, phrase, true);
            if (issue.reponse != plat::ReponseDistante::Refusee || !s_.nomPris_)
                return issue;
            const plat::VueNom vue = Regarde(temporaire);
            if (vue.genre == plat::VueNom::Genre::Absent || (vue.genre == plat::VueNom::Genre::Fichier && vue.taille == 0))
                return s_.Televerse(local, dossier_, Chemin(temporaire), envoyes, phrase, false);
            ecrits_.erase(temporaire);
            issue.occupee = true;
            return issue;
        }

        Session& s_;
        std::string local_, dossier_;
        // The temporary names this upload wrote (or made).
        std::set<std::string> ecrits_;
    };

    static bool LocalLisible(std::string_view local)
    {
        const int fd = ::open(plat::CheminSysteme(local).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    // A remote folder as the server has it, from the login folder: no leading "/", a trailing one
    // unless empty (UTF-8).
    static std::string Dossier(std::string_view dossier)
    {
        std::string chemin = plat::AnsiVersUtf8(dossier);
        while (!chemin.empty() && chemin.front() == '/')
            chemin.erase(0, 1);
        if (!chemin.empty() && chemin.back() != '/')
            chemin += '/';
        return chemin;
    }

    // The remote path of a name in the server's bytes, in a folder of the order (8-bit).
    static std::string CheminServeur(std::string_view dossier, std::string_view nomServeur)
    {
        return Dossier(dossier) + std::string(nomServeur);
    }

    // The remote path of a name of the order (8-bit).
    static std::string Chemin(std::string_view dossier, std::string_view nom)
    {
        return CheminServeur(dossier, plat::AnsiVersUtf8(nom));
    }

    // --- The connection ---

    // Waits on the connection in use; a stop met by a wait that goes on starts the reserve.
    template <typename Appel>
    long Attend(Appel&& appel, Horloge::time_point& echeance, SiArret siArret)
    {
        return cnx_->Attend(appel, echeance, siArret, [this] { DemarreReserve(); });
    }

    // Once a stop came while the connection in use owes a reply: a new connection made at once
    // beside it, within the clean-up's delay, for the clean-up when that reply does not come.
    void DemarreReserve()
    {
        if (reserve_ || !impossible_.empty())
            return;
        const std::optional<Horloge::time_point> echeance = EcheanceApresArret(false);
        if (!echeance)
            return;
        reserve_ = std::make_unique<Reserve>();
        Reserve* r = reserve_.get();
        const Parametres* p = &p_;
        // The stop's signals stay with the main thread.
        sigset_t signaux, avant;
        sigemptyset(&signaux);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&signaux, signal);
        pthread_sigmask(SIG_BLOCK, &signaux, &avant);
        r->fil = std::thread([r, p, fin = *echeance] { r->ouverte = r->connexion->Ouvre(*p, fin, false, r->raison); });
        pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    }

    // A session ready for a command: the one in use, or a new one (after a stop, the reserve, or
    // one made within the clean-up's delay). False, with why, when there is none; a failed
    // connection is reported once, and nothing more is tried.
    bool Pret(std::string& raison)
    {
        if (cnx_->Ouverte())
            return true;
        if (!impossible_.empty()) {
            raison = textes::PasDeConnexion;
            return false;
        }
        if (gInterrompu && !nettoyage_) {
            raison = textes::Interrompu;
            return false;
        }
        // A new connection knows nothing yet.
        statRefuse_ = false;
        savoirs_.clear();
        if (reserve_) {
            reserve_->fil.join();
            const bool ouverte = reserve_->ouverte;
            if (ouverte)
                std::swap(cnx_, reserve_->connexion);
            reserve_->connexion->Ferme(false);
            reserve_.reset();
            if (ouverte)
                return true;
        }
        // After a stop, only the clean-up connects, within its delay.
        Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(DelaiConnexionS);
        if (gInterrompu) {
            const std::optional<Horloge::time_point> e = EcheanceApresArret(false);
            if (!e) {
                raison = textes::Interrompu;
                return false;
            }
            echeance = *e;
        }
        std::string pourquoi;
        if (cnx_->Ouvre(p_, echeance, !gInterrompu, pourquoi))
            return true;
        raison = pourquoi;
        if (!gInterrompu) {
            impossible_ = pourquoi;
            rapport_.Erreur(plat::Complete(textes::ConnexionImpossible, {p_.hote, p_.port, pourquoi}));
            raison = textes::PasDeConnexion;
        }
        return false;
    }

    void Ferme(bool proprement) { cnx_->Ferme(proprement); }

    long OuvreFichier(const std::string& chemin, unsigned long drapeaux, int genre, LIBSSH2_SFTP_HANDLE*& h,
                      Horloge::time_point& echeance, SiArret siArret = SiArret::Vif)
    {
        return cnx_->OuvreFichier(chemin, drapeaux, genre, h, echeance, siArret, [this] { DemarreReserve(); });
    }

    long FermeHandle(LIBSSH2_SFTP_HANDLE*& h, Horloge::time_point& echeance, SiArret siArret)
    {
        return cnx_->FermeHandle(h, echeance, siArret, [this] { DemarreReserve(); });
    }

    // --- The commands ---

    // The deadline of a command without data starting now, or nothing after a stop (outside the
    // clean-up, or once its delay is over).
    std::optional<Horloge::time_point> EcheanceCommande() const
    {
        if (gInterrompu)
            return nettoyage_ ? EcheanceApresArret(cnx_->Ouverte()) : std::nullopt;
        return Horloge::now() + std::chrono::seconds(delaiCommandeS_);
    }

    // The outcome of a command that ended with `rc`: a status reply is a refusal, anything else
    // but success no reply.
    plat::IssueCommande Issue(long rc, long delaiS)
    {
        using R = plat::ReponseDistante;
        statutRefus_ = 0;
        if (rc >= 0)
            return {R::Faite, {}};
        if (rc == LIBSSH2_ERROR_SFTP_PROTOCOL && cnx_->Ouverte()) {
            statutRefus_ = libssh2_sftp_last_error(cnx_->Sftp());
            return {R::Refusee, Statut(statutRefus_)};
        }
        if (rc == AttenteArretee)
            return {R::SansReponse, std::string(textes::Interrompu)};
        Ferme(false);
        if (gInterrompu)
            return {R::SansReponse, std::string(textes::Interrompu)};
        if (rc == AttenteDepassee)
            return {R::SansReponse, plat::Complete(textes::AucuneReponse, {std::to_string(delaiS)})};
        // libssh2 gives up a reply after its own minute.
        if (rc == LIBSSH2_ERROR_TIMEOUT)
            return {R::SansReponse, plat::Complete(textes::AucuneReponse, {"60"})};
        return {R::SansReponse, std::string(textes::ConnexionPerdue)};
    }

    // One command without data, its reply awaited within the command delay (after a stop, the
    // clean-up's delay).
    template <typename Appel>
    plat::IssueCommande Commande(Appel&& appel)
    {
        using R = plat::ReponseDistante;
        std::string raison;
        if (!Pret(raison))
            return {R::SansReponse, raison};
        std::optional<Horloge::time_point> echeance = EcheanceCommande();
        if (!echeance)
            return {R::SansReponse, std::string(textes::Interrompu)};
        const long rc = Attend(appel, *echeance, SiArret::Vif);
        return Issue(rc, delaiCommandeS_);
    }

    plat::IssueCommande Renomme(const std::string& de, const std::string& vers)
    {
        return Commande([&] {
            return static_cast<long>(libssh2_sftp_rename_ex(
                cnx_->Sftp(), de.data(), static_cast<unsigned>(de.size()), vers.data(), static_cast<unsigned>(vers.size()),
                LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE));
        });
    }

    plat::IssueCommande Supprime(const std::string& chemin)
    {
        return Commande([&] {
            return static_cast<long>(libssh2_sftp_unlink_ex(cnx_->Sftp(), chemin.data(), static_cast<unsigned>(chemin.size())));
        });
    }

    // What one stat of `chemin` shows (a link followed); nothing when the server refuses stat
    // (learnt for the session) or gave no reply.
    std::optional<plat::VueNom> Stat(const std::string& chemin)
    {
        using G = plat::VueNom::Genre;
        LIBSSH2_SFTP_ATTRIBUTES a{};
        const plat::IssueCommande issue = Commande([&] {
            return static_cast<long>(libssh2_sftp_stat_ex(cnx_->Sftp(), chemin.data(), static_cast<unsigned>(chemin.size()),
                                                          LIBSSH2_SFTP_STAT, &a));
        });
        if (issue.reponse == plat::ReponseDistante::Refusee) {
            if (statutRefus_ == LIBSSH2_FX_NO_SUCH_FILE)
                return plat::VueNom{G::Absent, -1};
            statRefuse_ = true;
            return std::nullopt;
        }
        if (issue.reponse != plat::ReponseDistante::Faite)
            return std::nullopt;
        return Vue(a);
    }

    static plat::VueNom Vue(const LIBSSH2_SFTP_ATTRIBUTES& a)
    {
        using G = plat::VueNom::Genre;
        if (!(a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS))
            return {};
        if (LIBSSH2_SFTP_S_ISDIR(a.permissions))
            return {G::Dossier, -1};
        if (!LIBSSH2_SFTP_S_ISREG(a.permissions))
            return {};
        return {G::Fichier, (a.flags & LIBSSH2_SFTP_ATTR_SIZE) && a.filesize <= static_cast<uint64_t>(INT64_MAX)
                                ? static_cast<long long>(a.filesize)
                                : -1};
    }

    static char Type(const LIBSSH2_SFTP_ATTRIBUTES& a)
    {
        if (!(a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS))
            return '?';
        if (LIBSSH2_SFTP_S_ISREG(a.permissions))
            return '-';
        if (LIBSSH2_SFTP_S_ISDIR(a.permissions))
            return 'd';
        if (LIBSSH2_SFTP_S_ISLNK(a.permissions))
            return 'l';
        return '?';
    }

    // The entries of a remote folder (one pass: names and attributes), "." and ".." left out.
    plat::IssueCommande LitDossier(std::string_view dossier, std::vector<Entree>& entrees)
    {
        using R = plat::ReponseDistante;
        std::string raison;
        if (!Pret(raison))
            return {R::SansReponse, raison};
        std::optional<Horloge::time_point> echeance = EcheanceCommande();
        if (!echeance)
            return {R::SansReponse, std::string(textes::Interrompu)};
        std::string chemin = Dossier(dossier);
        if (chemin.empty())
            chemin = ".";
        else if (chemin.size() > 1)
            chemin.pop_back();
        LIBSSH2_SFTP_HANDLE* h = nullptr;
        long rc = OuvreFichier(chemin, 0, LIBSSH2_SFTP_OPENDIR, h, *echeance);
        if (rc != 0)
            return Issue(rc, delaiCommandeS_);
        std::vector<char> nom(256 * 1024);
        size_t total = 0;
        for (;;) {
            LIBSSH2_SFTP_ATTRIBUTES a{};
            rc = Attend([&] { return static_cast<long>(libssh2_sftp_readdir_ex(h, nom.data(), nom.size(), nullptr, 0, &a)); },
                        *echeance, SiArret::Vif);
            if (rc <= 0)
                break;
            total += static_cast<size_t>(rc) + 64;
            if (total > TailleMaxListe) {
                rc = LIBSSH2_ERROR_BUFFER_TOO_SMALL;
                break;
            }
            const std::string_view n(nom.data(), static_cast<size_t>(rc));
            if (n != "." && n != "..")
                entrees.push_back({std::string(n), Type(a),
                                   (a.flags & LIBSSH2_SFTP_ATTR_SIZE) && a.filesize <= static_cast<uint64_t>(INT64_MAX)
                                       ? static_cast<long long>(a.filesize)
                                       : -1});
            // A reply for each batch of names: the command delay goes on from it.
            if (!gInterrompu)
                *echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
        }
        if (rc == LIBSSH2_ERROR_BUFFER_TOO_SMALL) {
            Ferme(false);
            return {R::SansReponse, total > TailleMaxListe
                                        ? plat::Complete(textes::ListeTropLongue, {std::to_string(TailleMaxListe >> 20)})
                                        : std::string(textes::ListeIllisible)};
        }
        if (rc < 0) {
            plat::IssueCommande issue = Issue(rc, delaiCommandeS_);
            if (cnx_->Ouverte())
                FermeHandle(h, *echeance, SiArret::Vif);
            return issue;
        }
        return Issue(FermeHandle(h, *echeance, SiArret::Vif), delaiCommandeS_);
    }

    // What the folder's listing shows under the two names of an upload (8-bit): read over the
    // connection in use, and when that fails over a new one (the session in use may have died).
    bool ListePour(std::string_view dossier, const std::string& temporaire, const std::string& nom,
                   plat::VueNom& vueTemporaire, plat::VueNom& vueNom)
    {
        using G = plat::VueNom::Genre;
        for (int essai = 0; essai < 2 && (!gInterrompu || nettoyage_); ++essai) {
            std::vector<Entree> entrees;
            const plat::IssueCommande issue = LitDossier(dossier, entrees);
            if (issue.reponse == plat::ReponseDistante::Refusee)
                return false;
            if (issue.reponse != plat::ReponseDistante::Faite)
                continue;
            std::vector<plat::EntreeVue> vues;
            vues.reserve(entrees.size());
            for (Entree& e : entrees)
                vues.push_back({std::move(e.nom), e.type == '-'   ? plat::VueNom{G::Fichier, e.taille}
                                                  : e.type == 'd' ? plat::VueNom{G::Dossier, -1}
                                                                  : plat::VueNom{}});
            vueTemporaire = plat::VueDansListe(vues, plat::AnsiVersUtf8(temporaire));
            vueNom = plat::VueDansListe(vues, plat::AnsiVersUtf8(nom));
            return true;
        }
        return false;
    }

    // Deletes a temporary upload, whatever stopped it: done, refused (the server's reply) or
    // without reply. After a stop, over the connection in use while DelaiVifMs lasts, then over a
    // new one until the sockets are cut for good; otherwise within the command delay, once more
    // over a new connection when that got no reply.
    plat::IssueCommande RetireTemporaire(const std::string& chemin)
    {
        plat::IssueCommande issue{plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
        for (int essai = 0; essai < 2 && issue.reponse == plat::ReponseDistante::SansReponse; ++essai) {
            if (essai > 0 && !impossible_.empty())
                break;
            issue = Supprime(chemin);
        }
        return issue;
    }

    // Makes the missing folders of `dossier`, one after the other (a failure is left to the
    // opening that follows).
    void CreeDossiers(std::string_view dossier, Horloge::time_point& echeance)
    {
        const std::string chemin = Dossier(dossier);
        for (size_t fin = chemin.find('/'); fin != std::string::npos && cnx_->Ouverte(); fin = chemin.find('/', fin + 1)) {
            if (fin == 0 || chemin[fin - 1] == '/')
                continue;
            const std::string partie = chemin.substr(0, fin);
            const long rc = Attend(
                [&] {
                    return static_cast<long>(libssh2_sftp_mkdir_ex(cnx_->Sftp(), partie.data(),
                                                                   static_cast<unsigned>(partie.size()), 0755));
                },
                echeance, SiArret::Vif);
            if (rc < 0 && rc != LIBSSH2_ERROR_SFTP_PROTOCOL)
                return;
        }
    }

    // Uploads the local file `local` (none: an empty upload) to `chemin` in `dossier`, its
    // missing folders made: done once the server took it whole and closed it, `envoyes` the
    // bytes it acknowledged. The opening has the command delay; the data goes while it moves
    // within the read delay; a stop ends the data (the last writes and the close have until
    // DelaiCalageMs after it). A refusal's reason is the server's status, or with `phrase` the
    // sentence of a refused upload (a full disk said so).
    // `exclusif`: only a name not taken yet is made; a refused opening sets nomPris_.
    plat::IssueCommande Televerse(const std::string& local, std::string_view dossier, const std::string& chemin,
                                  long long& envoyes, bool phrase, bool exclusif = false)
    {
        nomPris_ = false;
        using R = plat::ReponseDistante;
        envoyes = 0;
        int fd = -1;
        long long taille = 0;
        if (!local.empty()) {
            fd = ::open(plat::CheminSysteme(local).c_str(), O_RDONLY | O_CLOEXEC);
            struct stat etat;
            if (fd < 0 || ::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
                if (fd >= 0)
                    ::close(fd);
                return {R::SansReponse, plat::Complete(textes::FichierLocalIllisible, {local})};
            }
            taille = etat.st_size;
        }
        struct Fermeture {
            int fd;
            ~Fermeture()
            {
                if (fd >= 0)
                    ::close(fd);
            }
        } fermeture{fd};
        std::string raison;
        if (!Pret(raison))
            return {R::SansReponse, raison};
        std::optional<Horloge::time_point> echeance = EcheanceCommande();
        if (!echeance)
            return {R::SansReponse, std::string(textes::Interrompu)};
        const unsigned long drapeaux =
            LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | (exclusif ? LIBSSH2_FXF_EXCL : LIBSSH2_FXF_TRUNC);
        LIBSSH2_SFTP_HANDLE* h = nullptr;
        long rc = OuvreFichier(chemin, drapeaux, LIBSSH2_SFTP_OPENFILE, h, *echeance);
        // A missing folder: made, then the file opened again.
        if (rc == LIBSSH2_ERROR_SFTP_PROTOCOL && cnx_->Sftp() && !Dossier(dossier).empty() &&
            (libssh2_sftp_last_error(cnx_->Sftp()) == LIBSSH2_FX_NO_SUCH_FILE ||
             libssh2_sftp_last_error(cnx_->Sftp()) == LIBSSH2_FX_NO_SUCH_PATH)) {
            CreeDossiers(dossier, *echeance);
            if (cnx_->Ouverte())
                rc = OuvreFichier(chemin, drapeaux, LIBSSH2_SFTP_OPENFILE, h, *echeance);
        }
        if (rc != 0) {
            plat::IssueCommande issue = Issue(rc, delaiCommandeS_);
            nomPris_ = exclusif && issue.reponse == R::Refusee;
            if (issue.reponse == R::Refusee && phrase)
                issue.raison = PhraseRefus(issue.raison);
            return issue;
        }
        // The data: read ahead into the buffer, written from it (what was written and not yet
        // acknowledged is given again to each call, as libssh2 wants it).
        std::vector<char> tampon(fd >= 0 ? TailleTampon : 0);
        size_t debut = 0, fin = 0, enVol = 0;
        long long lus = 0;
        bool finLocale = fd < 0, arrete = false, erreurLocale = false;
        Horloge::time_point echeanceDonnees = Horloge::now() + std::chrono::seconds(delaiLectureS_);
        rc = 0;
        while (!(finLocale && debut == fin)) {
            if (!finLocale && !arrete && fin - debut < tampon.size() / 2) {
                if (debut > 0) {
                    std::memmove(tampon.data(), tampon.data() + debut, fin - debut);
                    fin -= debut;
                    debut = 0;
                }
                while (fin < tampon.size()) {
                    const ssize_t n = ::read(fd, tampon.data() + fin, tampon.size() - fin);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0) {
                        finLocale = true;
                        erreurLocale = n < 0;
                        break;
                    }
                    fin += static_cast<size_t>(n);
                    lus += n;
                }
            }
            if (debut == fin)
                continue;
            // A stop ends the data: what is in flight is acknowledged, nothing more is sent.
            if (gInterrompu && !arrete) {
                arrete = true;
                echeanceDonnees = std::min(echeanceDonnees, MomentArret() + std::chrono::milliseconds(DelaiCalageMs));
            }
            if (arrete && enVol == 0)
                break;
            const size_t nombre = arrete ? enVol : std::min(fin - debut, EnVolMax);
            rc = Attend([&] { return static_cast<long>(libssh2_sftp_write(h, tampon.data() + debut, nombre)); },
                        echeanceDonnees, SiArret::Calage);
            if (rc < 0)
                break;
            debut += static_cast<size_t>(rc);
            envoyes += rc;
            // libssh2 made packets of all it was given.
            enVol = nombre - static_cast<size_t>(rc);
            if (rc > 0 && !arrete)
                echeanceDonnees = Horloge::now() + std::chrono::seconds(delaiLectureS_);
        }
        if (rc < 0) {
            // Given up: no write acknowledged for the read delay.
            plat::IssueCommande issue = Issue(rc, delaiLectureS_);
            if (issue.reponse == R::Refusee) {
                if (phrase)
                    issue.raison = PhraseRefus(issue.raison);
                Horloge::time_point e = EcheanceCommande().value_or(Horloge::now());
                FermeHandle(h, e, SiArret::Vif);
            }
            h = nullptr;
            return issue;
        }
        // The close: the server's last word on the data.
        Horloge::time_point echeanceFermeture =
            arrete ? echeanceDonnees : Horloge::now() + std::chrono::seconds(delaiCommandeS_);
        rc = FermeHandle(h, echeanceFermeture, SiArret::Calage);
        if (rc != 0) {
            plat::IssueCommande issue = Issue(rc, delaiCommandeS_);
            if (issue.reponse == R::Refusee && phrase)
                issue.raison = PhraseRefus(issue.raison);
            return issue;
        }
        if (arrete || gInterrompu)
            return {R::SansReponse, std::string(textes::Interrompu)};
        if (erreurLocale || (fd >= 0 && lus != taille))
            return {R::SansReponse, std::string(textes::FichierLocalModifie)};
        return {R::Faite, {}};
    }

    // The sentence of a refused upload, from the status of the last refusal (its words `statut`).
    std::string PhraseRefus(const std::string& statut) const
    {
        const bool plein = statutRefus_ == LIBSSH2_FX_NO_SPACE_ON_FILESYSTEM || statutRefus_ == LIBSSH2_FX_QUOTA_EXCEEDED;
        return plat::Complete(plein ? plat::textes::EnvoiDisquePlein : plat::textes::EnvoiRefuse, {statut});
    }

    // Downloads `chemin` into `fd` (the local file `cible`, for the report). A stop ends it.
    plat::IssueCommande Telecharge(const std::string& chemin, int fd, const std::string& cible)
    {
        using R = plat::ReponseDistante;
        std::string raison;
        if (!Pret(raison))
            return {R::SansReponse, raison};
        if (gInterrompu)
            return {R::SansReponse, std::string(textes::Interrompu)};
        Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
        LIBSSH2_SFTP_HANDLE* h = nullptr;
        long rc = OuvreFichier(chemin, LIBSSH2_FXF_READ, LIBSSH2_SFTP_OPENFILE, h, echeance, SiArret::Abandonne);
        if (rc != 0)
            return Issue(rc, delaiCommandeS_);
        std::vector<char> tampon(TailleTampon);
        echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
        for (;;) {
            rc = Attend([&] { return static_cast<long>(libssh2_sftp_read(h, tampon.data(), tampon.size())); }, echeance,
                        SiArret::Abandonne);
            if (rc <= 0)
                break;
            if (plat::EcritBrut(fd, tampon.data(), static_cast<size_t>(rc)) != rc) {
                Horloge::time_point e = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
                FermeHandle(h, e, SiArret::Abandonne);
                return {R::SansReponse, "Ecriture impossible : " + plat::CheminEtRaisonEchec(cible)};
            }
            echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
        }
        if (rc < 0) {
            plat::IssueCommande issue = Issue(rc, delaiLectureS_);
            if (rc == AttenteDepassee && !gInterrompu)
                issue.raison = plat::Complete(textes::AucuneDonnee, {std::to_string(delaiLectureS_)});
            if (issue.reponse == R::Refusee) {
                Horloge::time_point e = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
                FermeHandle(h, e, SiArret::Abandonne);
            }
            return issue;
        }
        echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
        return Issue(FermeHandle(h, echeance, SiArret::Abandonne), delaiCommandeS_);
    }

    // The report's line of an upload's end: an error when not in place, a warning when in place
    // with a note (not in one step).
    bool FinEnvoi(const std::string& action, const plat::IssueRemplacement& issue)
    {
        if (!issue.enPlace) {
            rapport_.Erreur(action + " : " + issue.message);
            return false;
        }
        if (issue.message.empty())
            rapport_.Ligne(action + " : ok");
        else
            rapport_.Avertissement(action + " : ok ; " + issue.message);
        return true;
    }

    Rapport& rapport_;
    Parametres p_;
    long delaiLectureS_ = DelaiLectureDefautS, delaiCommandeS_ = DelaiCommandeDefautS;
    std::unique_ptr<Connexion> cnx_ = std::make_unique<Connexion>();
    std::unique_ptr<Reserve> reserve_;
    // The connection failed: nothing more is tried.
    std::string impossible_;
    // The status of the last refusal.
    unsigned long statutRefus_ = 0;
    // A replacement is under way: after a stop, it may still look and clean up.
    bool nettoyage_ = false;
    // What this connection learnt: the server refuses stat; what it does in each folder.
    bool statRefuse_ = false;
    std::map<std::string, plat::SavoirDossier> savoirs_;
    // The last exclusive opening was refused: the name may be taken.
    bool nomPris_ = false;
};

// The site's key file (an OpenSSH public key: type, base64 blob, comment), or why it is refused.
std::optional<CleSite> LitCleSite(const std::string& chemin, Rapport& rapport)
{
    const std::optional<std::string> texte = LitBorne(chemin, TailleMaxCles);
    if (!texte) {
        rapport.Erreur(std::string("Clé publique du serveur illisible : "_ansi) + plat::CheminEtRaisonEchec(chemin));
        return std::nullopt;
    }
    for (const std::string& ligne : Decoupe(*texte, '\n')) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::vector<std::string> mots;
        for (const std::string& m : Decoupe(ligne, ' '))
            if (!m.empty())
                mots.push_back(m);
        std::optional<std::string> blob = mots.size() >= 2 ? DecodeBase64(mots[1]) : std::nullopt;
        // The blob starts with its own type.
        if (!blob || blob->size() < 4 + mots[0].size() ||
            blob->substr(4, mots[0].size()) != mots[0] ||
            static_cast<size_t>(static_cast<unsigned char>((*blob)[3]) | static_cast<unsigned char>((*blob)[2]) << 8) !=
                mots[0].size())
            break;
        if (MethodeCle(mots[0]).empty()) {
            rapport.Erreur(std::string("Clé publique du serveur invalide : "_ansi) + chemin + " (" +
                           plat::Complete(textes::TypeCleNonPrisEnCharge, {TexteServeur(mots[0])}) + ")");
            return std::nullopt;
        }
        return CleSite{chemin, mots[0], std::move(*blob)};
    }
    rapport.Erreur(std::string("Clé publique du serveur invalide : "_ansi) + chemin);
    return std::nullopt;
}

// What cannot be done any more (a stop, or no connection), for the report's lines of what was not.
std::string RaisonNonFait()
{
    return gInterrompu ? std::string(textes::Interrompu) : std::string(textes::PasDeConnexion);
}

bool Bloque(const Session& session)
{
    return gInterrompu || !session.Impossible().empty();
}

void Envoi(const plat::FichierIni& ordre, Session& session, Rapport& rapport)
{
    const std::string_view s = synchro::SectionEnvoiSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    if (ordre.Lit(s, "ViderRepertoireWeb") == "1") {
        std::vector<std::string> masques = Decoupe(ordre.Lit(s, "MasqueSuppression", plat::TailleTamponIniLong), ',');
        std::vector<std::string> noms;
        // A folder not made yet has nothing to empty.
        if (!Bloque(session) && session.Liste(web, noms, true))
            for (const std::string& nom : noms) {
                if (!CorrespondUnMasque(nom, masques))
                    continue;
                if (Bloque(session) && plat::EstNomDistantSur(nom))
                    rapport.Erreur(plat::Complete(textes::NonSupprime,
                                                  {"Suppression de " + nom, RaisonNonFait()}));
                else
                    session.Supprime(web, nom);
            }
    }
    for (int n = 1; ordre.Contient(s, "Copie" + std::to_string(n)); ++n) {
        const std::string copie = ordre.Lit(s, "Copie" + std::to_string(n), plat::TailleTamponIniLong);
        const size_t tab = copie.find('\t');
        if (tab == std::string::npos) {
            rapport.Erreur("Copie" + std::to_string(n) + " sans nom distant");
            continue;
        }
        const std::string local = copie.substr(0, tab), nom = copie.substr(tab + 1);
        if (Bloque(session)) {
            rapport.Erreur(plat::Complete(textes::NonEnvoye, {"Envoi de " + local + " vers " + plat::NomDistantLisible(nom),
                                                             RaisonNonFait(), plat::NomDistantLisible(nom)}));
            continue;
        }
        session.Envoie(local, web, nom);
    }
}

void Reception(const plat::FichierIni& ordre, Session& session, Rapport& rapport)
{
    const std::string_view s = synchro::SectionReceptionSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    const std::string local = ordre.Lit(s, "CheminFichiersPC", plat::TailleTamponIniLong);
    const std::vector<std::string> masques = Decoupe(ordre.Lit(s, "Masque"), ',');
    std::vector<std::string> noms;
    if (Bloque(session)) {
        rapport.Erreur(plat::Complete(textes::NonRecu, {"Liste de " + web, RaisonNonFait()}));
        return;
    }
    if (session.Liste(web, noms))
        for (const std::string& nom : noms) {
            // Passed over, also when it matches: the copy stage fails when a file it needs is missing.
            if (!plat::EstNomFichierSimple(nom))
                rapport.Ligne(publish::TexteNomDistantIgnore(nom));
            else if (!CorrespondUnMasque(nom, masques))
                continue;
            else if (Bloque(session))
                rapport.Erreur(plat::Complete(textes::NonRecu, {std::string("Réception de "_ansi) + nom,
                                                               RaisonNonFait()}));
            else
                session.Recoit(web, nom, local);
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <fichier message>\n", argv[0]);
        return 2;
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, Interrompt);
    std::signal(SIGPIPE, SIG_IGN);
    const std::string message = plat::NomDepuisSysteme(argv[1]);
    std::string dossier = message.substr(0, message.find_last_of("/\\") == std::string::npos ? 0 : message.find_last_of("/\\"));
    if (dossier.empty())
        dossier = ".";
    Rapport rapport(dossier + "/" + std::string(synchro::NomLogSftp));
    if (!plat::Existe(message)) {
        rapport.Erreur("Fichier message absent : " + message);
        return 1;
    }
    plat::FichierIni ordre(message);
    // The password stays in memory only: the message file outlives the connector when its
    // owner is killed.
    const std::string motPasse = ordre.Lit(synchro::SectionGeneralSftp, "Password", plat::TailleTamponIniLong);
    if (ordre.Contient(synchro::SectionGeneralSftp, "Password")) {
        ordre.Efface(synchro::SectionGeneralSftp, "Password");
        if (!ordre.Sauve())
            plat::SupprimeFichier(message);
    }

    std::optional<CleSite> cle;
    std::string knownHosts;
    const std::string fichierCle = ordre.Lit(synchro::SectionGeneralSftp, "ClePublique", plat::TailleTamponIniLong);
    if (!fichierCle.empty()) {
        cle = LitCleSite(fichierCle, rapport);
        if (!cle)
            return 1;
    } else if (const char* home = std::getenv("HOME")) {
        knownHosts = plat::NomDepuisSysteme(std::string(home) + "/.ssh/known_hosts");
    }
    if (!cle && knownHosts.empty()) {
        rapport.Erreur("Clé du serveur inconnue : pas de clé publique ni de fichier known_hosts"_ansi);
        return 1;
    }

    if (libssh2_init(0) != 0) {
        rapport.Erreur("Initialisation de la connexion impossible");
        return 1;
    }
    {
        Garde garde;
        Session session(ordre, motPasse, std::move(cle), knownHosts, rapport);
        if (ordre.Lit(synchro::SectionEnvoiSftp, "Actif") == "1")
            Envoi(ordre, session, rapport);
        if (ordre.Lit(synchro::SectionReceptionSftp, "Actif") == "1")
            Reception(ordre, session, rapport);
    }
    libssh2_exit();
    return rapport.Ok() && !gInterrompu ? 0 : 1;
}
