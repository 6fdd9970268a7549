// SFTP connector: carries out the transfer order of the message file named by its only
// argument and writes its report "SFTP.log" beside that file, every failure on a line holding
// "*** ERREUR", in 8-bit text as the message file. Exit code 0 when everything was done, 1 otherwise. The password is never written.
//
// Remote folders are taken from the login folder. The server's key must be known: the key file
// of the order (ClePublique, an OpenSSH public key) or else the user's ~/.ssh/known_hosts.
// The password is taken from the message file and removed from it before connecting.
// A listed name that is not a plain file name is never received: the report says it was passed
// over (not an error). A remote name to write or delete that plat::EstNomDistantSur refuses is
// an error of the report, and nothing is sent for it.
// An upload goes to a temporary name in the remote folder (plat::NomTemporaireEnvoi) and is put
// in place of the final name once whole by the platform's rule (plat::RemplaceDistant), over this
// connector's commands: a command is done, refused (the status of the server's reply) or without
// reply (given up for its delay, stopped, or its session gone: it may still be carried out); one
// name is looked at by one stat request (a link followed, as an opening would), which needs no
// more rights than the folder's listing; the folder is listed only where the server refuses that
// stat, and after a command without reply. Once the session found renames refused whatever the
// target, files go straight under their name (overwriting, not in one step), and the report's
// line says so.
// A command without data (rename, deletion, look at a name, listing) gives up after the command delay
// (DelaiCommande of GENERAL, in seconds; 30 when absent), a transfer once nothing moved for the
// read delay (DelaiLecture; 600 when absent), the connection after 30 s; every socket is then
// shut down, so that a session that died with its connection open holds nothing.
// SIGTERM, SIGINT or SIGHUP end the operation under way and skip the rest; a file being received
// is removed on every failure. A command under way gets its reply (within DelaiVifMs), and an
// upload under way ends its data; a replacement under way then looks at its names and deletes its
// temporary file, or once the old file was deleted renames it into place, as the platform's rule
// decides, over the same connection, and an upload stopped
// before the rename deletes its temporary file there too; when that connection does not answer
// within DelaiVifMs, over a new one. DelaiNettoyageMs after the stop every socket is shut down for
// good: the connector ends before its owner kills it, and the report names a temporary file that
// may have stayed.
#include <curl/curl.h>
#include <dlfcn.h>
#include <libssh2.h>
#include <libssh2_sftp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ftp.h"
#include "platform/Ini.h"
#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/ProtocoleSynchro.h"

namespace {

using synchro::EncodeValeur;
using namespace plat::litteraux;

// The report's texts of the connector's own commands (the replacement's are platform/RemplacementDistant's).
namespace textes {
// %s: the delay in seconds.
constexpr std::string_view AucuneReponse = "aucune réponse du serveur depuis %s s"_ansi;
constexpr std::string_view FichierLocalModifie = "fichier local modifié pendant l'envoi"_ansi;
constexpr std::string_view ConnexionPerdue = "connexion au serveur perdue"_ansi;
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

std::atomic<bool> gInterrompu = false;
static_assert(std::atomic<bool>::is_always_lock_free);

using Horloge = std::chrono::steady_clock;

int64_t Ns(Horloge::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The deadline of the operation under way (Ns; 0: none), watched by Garde: once it passed, every
// socket is shut down and gDelaiDepasse set. The moment Garde saw the stop (0: none yet).
std::atomic<int64_t> gEcheance = 0, gArret = 0;
std::atomic<bool> gDelaiDepasse = false;
// An upload is under way.
std::atomic<bool> gEnvoi = false;

void FixeEcheance(Horloge::time_point t)
{
    gEcheance = Ns(t);
}

extern "C" void Interrompt(int)
{
    gInterrompu = true;
}

// After a stop, the deadline (Ns) of an operation of the clean-up: over the connection in use,
// DelaiVifMs after the stop; over a new one, DelaiNettoyageMs after it; 0 once that is over.
int64_t EcheanceApresArret(bool connexionEnCours)
{
    const int64_t maintenant = Ns(Horloge::now());
    const int64_t arret = gArret != 0 ? gArret.load() : maintenant;
    const int64_t vif = arret + DelaiVifMs * 1000000LL, fin = arret + DelaiNettoyageMs * 1000000LL;
    if (maintenant >= fin)
        return 0;
    return connexionEnCours && maintenant < vif ? vif : fin;
}

// libcurl sends no stat of one name over SFTP: the stat of its file time keeps the time alone,
// and is followed by the opening of the file for reading. So the connector wraps the start and
// the end of libssh2's SFTP session, which libcurl calls once per connection, and sends that one
// request itself over the session libcurl opened, between two operations of libcurl (main
// thread only).
struct SessionSftp {
    LIBSSH2_SESSION* ssh = nullptr;
    LIBSSH2_SFTP* sftp = nullptr;
};
SessionSftp gSftp;

template <typename Fonction>
Fonction Suivante(const char* nom)
{
    return reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, nom));
}

} // namespace

extern "C" {

LIBSSH2_SFTP* libssh2_sftp_init(LIBSSH2_SESSION* session)
{
    static const auto suivante = Suivante<LIBSSH2_SFTP* (*)(LIBSSH2_SESSION*)>("libssh2_sftp_init");
    LIBSSH2_SFTP* sftp = suivante(session);
    if (sftp)
        gSftp = {session, sftp};
    return sftp;
}

int libssh2_sftp_shutdown(LIBSSH2_SFTP* sftp)
{
    static const auto suivante = Suivante<int (*)(LIBSSH2_SFTP*)>("libssh2_sftp_shutdown");
    if (sftp == gSftp.sftp)
        gSftp = {};
    return suivante(sftp);
}

int libssh2_session_free(LIBSSH2_SESSION* session)
{
    static const auto suivante = Suivante<int (*)(LIBSSH2_SESSION*)>("libssh2_session_free");
    if (session == gSftp.ssh)
        gSftp = {};
    return suivante(session);
}

} // extern "C"

namespace {

// The connector's open sockets, which Coupe shuts down (every wait on them ends at once).
// Thread-safe.
class Sockets {
public:
    static Sockets& Toutes()
    {
        static Sockets sockets;
        return sockets;
    }
    curl_socket_t Ouvre(const curl_sockaddr& adresse)
    {
        std::lock_guard<std::mutex> l(verrou_);
        if (coupees_)
            return CURL_SOCKET_BAD;
        const curl_socket_t s = ::socket(adresse.family, adresse.socktype | SOCK_CLOEXEC, adresse.protocol);
        if (s != CURL_SOCKET_BAD)
            ouvertes_.push_back(s);
        return s;
    }
    int Ferme(curl_socket_t s)
    {
        {
            std::lock_guard<std::mutex> l(verrou_);
            std::erase(ouvertes_, s);
        }
        return ::close(s);
    }
    // With `pourDeBon`, no new one opens afterwards.
    void Coupe(bool pourDeBon)
    {
        std::lock_guard<std::mutex> l(verrou_);
        coupees_ = coupees_ || pourDeBon;
        for (const curl_socket_t s : ouvertes_)
            ::shutdown(s, SHUT_RDWR);
    }

private:
    std::mutex verrou_;
    std::vector<curl_socket_t> ouvertes_;
    bool coupees_ = false;
};

curl_socket_t OuvreSocket(void*, curlsocktype, curl_sockaddr* adresse)
{
    return Sockets::Toutes().Ouvre(*adresse);
}

int FermeSocket(void*, curl_socket_t s)
{
    return Sockets::Toutes().Ferme(s);
}

// While it lives, watches the deadline of the operation under way, and a stop: once one came,
// the operation under way has DelaiVifMs (an upload, DelaiCalageMs),
// it and the clean-up DelaiNettoyageMs, then every socket is cut for good.
class Garde {
public:
    // The stop's signals reach the main thread only: once one was sent, the operation under way
    // sees it before it goes on.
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
        // The signal handler cannot wake a condition: stop and deadline are looked at 50 times a second.
        while (!fini_) {
            reveil_.wait_for(l, std::chrono::milliseconds(20));
            const Horloge::time_point maintenant = Horloge::now();
            if (gInterrompu && gArret == 0) {
                gArret = Ns(maintenant);
                const int64_t vif = Ns(maintenant + std::chrono::milliseconds(DelaiVifMs));
                for (int64_t e = gEcheance; e > vif && !gEcheance.compare_exchange_weak(e, vif);)
                    ;
            }
            // A stalled upload: its connection is dropped at once, the clean-up makes a new one.
            if (gArret != 0 && gEnvoi && Ns(maintenant) - gArret >= DelaiCalageMs * 1000000) {
                gEnvoi = false;
                Sockets::Toutes().Coupe(false);
            }
            if (gArret != 0 && Ns(maintenant) - gArret >= DelaiNettoyageMs * 1000000) {
                Sockets::Toutes().Coupe(true);
                return;
            }
            int64_t e = gEcheance;
            if (e != 0 && Ns(maintenant) > e && gEcheance.compare_exchange_strong(e, 0)) {
                gDelaiDepasse = true;
                Sockets::Toutes().Coupe(false);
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
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!gInterrompu && std::chrono::steady_clock::now() < fin)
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

size_t Ecrit(char* donnees, size_t taille, size_t nombre, void* f)
{
    return std::fwrite(donnees, taille, nombre, static_cast<std::FILE*>(f));
}

// Ends the data of an upload at a stop: the upload closes on the connection in use, which can
// then delete its temporary file.
size_t Lit(char* donnees, size_t taille, size_t nombre, void* f)
{
    return gInterrompu ? 0 : std::fread(donnees, taille, nombre, static_cast<std::FILE*>(f));
}

size_t LitRien(char*, size_t, size_t, void*)
{
    return 0;
}

// Only a key found in the known hosts is accepted.
int VerifieCle(CURL*, const curl_khkey*, const curl_khkey*, curl_khmatch correspondance, void*)
{
    return correspondance == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

size_t Accumule(char* donnees, size_t taille, size_t nombre, void* texte)
{
    auto* t = static_cast<std::string*>(texte);
    if (t->size() + taille * nombre > TailleMaxListe)
        return 0;
    t->append(donnees, taille * nombre);
    return taille * nombre;
}

// The words that libcurl (7.88, with libssh2) gives to the status of an SFTP reply, after a failed
// quote command ("rename command failed: Operation failed") or opening ("Could not open remote
// file for reading: No such file or directory"). The words of a connection lost or not made, and
// of an unknown status, are left out: they are no reply of the server.
constexpr std::string_view StatutAbsent = "No such file or directory";
constexpr std::string_view StatutPasDossier = "Not a directory";
constexpr std::string_view StatutsSftp[] = {
    StatutAbsent, "Permission denied", "Operation failed", "Bad message from SFTP server",
    "Operation not supported by SFTP server", "Invalid handle", "File already exists", "File is write protected",
    "No media", "Disk full", "User quota exceeded", "Unknown principal", "File lock conflict",
    "Directory not empty", StatutPasDossier, "Invalid filename", "Link points to itself"};

// The server's status in libcurl's words of a failure, when it holds one.
std::optional<std::string> StatutRefus(std::string_view erreur)
{
    for (const std::string_view debut : {" command failed: ", "Could not open remote file for reading: ",
                                         "Could not open directory for reading: "}) {
        const size_t i = erreur.find(debut);
        if (i == std::string_view::npos)
            continue;
        const std::string_view statut = erreur.substr(i + debut.size());
        if (std::find(std::begin(StatutsSftp), std::end(StatutsSftp), statut) != std::end(StatutsSftp))
            return std::string(statut);
        return std::nullopt;
    }
    return std::nullopt;
}

bool ContientSansCasse(std::string texte, std::string_view mot)
{
    for (char& c : texte)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte.find(mot) != std::string::npos;
}

// The watch of one operation: the deadline moves on while bytes move; a stop aborts a transfer
// of data, but an upload, whose data ends instead (Lit); a command without data gets its reply
// within the delay Garde leaves it.
struct Veille {
    curl_off_t recu = -1, envoye = -1;
    long delaiS = DelaiLectureDefautS;
    bool envoi = false, commande = false;
};

int Surveille(void* u, curl_off_t, curl_off_t recu, curl_off_t, curl_off_t envoye)
{
    auto* v = static_cast<Veille*>(u);
    if (gInterrompu) {
        // An upload ends its data (Lit), unless Garde found it stalled.
        if ((v->envoi && gEnvoi) || v->commande)
            return 0;
        // Dropped at once: a stalled server would hold its orderly close. The clean-up that
        // follows makes a connection of its own.
        Sockets::Toutes().Coupe(false);
        return 1;
    }
    if (recu != v->recu || envoye != v->envoye) {
        v->recu = recu;
        v->envoye = envoye;
        FixeEcheance(Horloge::now() + std::chrono::seconds(v->delaiS));
    }
    return 0;
}

// Connected (or the connection reused): the operation's own delay starts.
int Connecte(void* u, char*, char*, int, int)
{
    if (!gInterrompu)
        FixeEcheance(Horloge::now() + std::chrono::seconds(static_cast<Veille*>(u)->delaiS));
    return CURL_PREREQFUNC_OK;
}

// The temporary name of an upload of `nom`: its length is counted in the server's bytes.
std::string TemporaireEnvoi(std::string_view nom)
{
    return plat::Utf8VersAnsi(plat::NomTemporaireEnvoi(plat::AnsiVersUtf8(nom)));
}

// The lines of a listing, each to its end (libcurl ends each entry with LF): nothing trimmed.
std::vector<std::string> Lignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// An entry of a remote folder: its name byte for byte, whether it is a plain file or a link (not
// a folder or another kind of entry), and its size as the long listing gives it (-1: not read).
struct Entree {
    std::string nom;
    char type = '?';  // as the long listing gives it: '-' a file, 'd' a folder, 'l' a link
    bool fichier = false;
    long long taille = -1;
};

// Whether `ligne` of a long listing ("-rw-r--r--  1 user group size Mon dd hh:mm name"; a link
// ends with " -> target") is the entry of the name `nom`, as the names-only listing has it on the
// same row; then `entree` gets its kind and size. The tail of a name cut by a line break is never
// taken for an entry: its row in both listings holds the same text, and an entry's row in the
// long listing holds more than the name.
bool EntreeDe(std::string_view ligne, std::string_view nom, Entree& entree)
{
    size_t i = 0;
    std::string_view taille;
    for (int champ = 0; champ < 8; ++champ) {
        while (i < ligne.size() && ligne[i] == ' ')
            ++i;
        if (i == ligne.size())
            return false;
        const size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ')
            ++i;
        if (champ == 4)
            taille = ligne.substr(debut, i - debut);
    }
    if (i >= ligne.size() || ligne.size() - i - 1 < nom.size())
        return false;
    const std::string_view reste = ligne.substr(i + 1);
    const bool lien = ligne[0] == 'l';
    if (reste.substr(0, nom.size()) != nom || (reste.size() != nom.size() && !(lien && reste.substr(nom.size()).starts_with(" -> "))))
        return false;
    entree.type = ligne[0];
    entree.fichier = ligne[0] == '-' || lien;
    entree.taille = -1;
    if (!taille.empty() && taille.size() <= 18 && std::all_of(taille.begin(), taille.end(), [](char c) { return c >= '0' && c <= '9'; }))
        entree.taille = std::stoll(std::string(taille));
    return true;
}

// The entries of a folder from its two listings (long, names only), read row by row: every name
// byte for byte (spaces kept; a name holding line breaks is rebuilt from its rows, and none of
// its rows is taken for an entry of its own); "." and ".." left out. False when the listings do
// not line up (the folder changed between them, or a link's target holds a line break).
bool EntreesListees(std::string_view longue, std::string_view noms, std::vector<Entree>& entrees)
{
    const std::vector<std::string> l = Lignes(longue), n = Lignes(noms);
    if (l.size() != n.size())
        return false;
    Entree entree, suite;
    for (size_t i = 0; i < l.size();) {
        if (!EntreeDe(l[i], n[i], entree))
            return false;
        entree.nom = n[i];
        size_t j = i + 1;
        for (; j < l.size() && !EntreeDe(l[j], n[j], suite); ++j)
            entree.nom += '\n' + n[j];
        if (entree.nom != "." && entree.nom != "..")
            entrees.push_back(std::move(entree));
        entree = Entree();
        i = j;
    }
    return true;
}

class Session {
public:
    // What an operation writes in the report.
    enum Compte { Tout, EchecsSeuls, Rien };

    Session(const plat::FichierIni& ordre, const std::string& motPasse, const std::string& knownHosts, Rapport& rapport)
        : rapport_(rapport), curl_(curl_easy_init())
    {
        const std::string hote = ordre.Lit(synchro::SectionGeneralSftp, "Host");
        std::string port = ordre.Lit(synchro::SectionGeneralSftp, "Port");
        if (port.empty())
            port = "22";
        base_ = "sftp://" + (hote.find(':') != std::string::npos ? "[" + hote + "]" : hote) + ":" + port + "/~/";
        rapport_.Ligne(std::string("Connexion à "_ansi) + hote + ":" + port);
        curl_easy_setopt(curl_, CURLOPT_USERNAME, plat::AnsiVersUtf8(ordre.Lit(synchro::SectionGeneralSftp, "UserName")).c_str());
        curl_easy_setopt(curl_, CURLOPT_PASSWORD, plat::AnsiVersUtf8(motPasse).c_str());
        curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(curl_, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
        curl_easy_setopt(curl_, CURLOPT_SSH_KEYFUNCTION, VerifieCle);
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, DelaiConnexionS);
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, erreur_);
        if (const long s = std::atol(ordre.Lit(synchro::SectionGeneralSftp, "DelaiLecture").c_str()); s > 0)
            delaiLectureS_ = s;
        if (const long s = std::atol(ordre.Lit(synchro::SectionGeneralSftp, "DelaiCommande").c_str()); s > 0)
            delaiCommandeS_ = s;
        curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, delaiLectureS_);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, delaiLectureS_);
        curl_easy_setopt(curl_, CURLOPT_PREREQFUNCTION, Connecte);
        curl_easy_setopt(curl_, CURLOPT_PREREQDATA, &veille_);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Surveille);
        curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &veille_);
        curl_easy_setopt(curl_, CURLOPT_OPENSOCKETFUNCTION, OuvreSocket);
        curl_easy_setopt(curl_, CURLOPT_CLOSESOCKETFUNCTION, FermeSocket);
    }
    ~Session() { curl_easy_cleanup(curl_); }

    // URL of a remote folder (trailing "/") or of a file in it.
    std::string Url(std::string_view dossier, std::string_view nom = {}) const
    {
        return base_ + EncodeValeur(Dossier(dossier)) + EncodeValeur(plat::AnsiVersUtf8(nom));
    }

    // The files of a remote folder (symbolic links included, folders left out), their names
    // byte for byte. With `absentPermis`, a missing folder lists as empty.
    bool Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis = false)
    {
        std::vector<Entree> entrees;
        if (!LitDossier(dossier, entrees, absentPermis, Tout))
            return false;
        for (const Entree& e : entrees)
            if (e.fichier)
                noms.push_back(plat::Utf8VersAnsi(e.nom));
        return true;
    }

    bool Supprime(std::string_view dossier, std::string_view nom)
    {
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(publish::TexteNomDistantRefuse(nom));
            return false;
        }
        return Commandes(dossier, {"rm " + Chemin(dossier, nom)}, "Suppression de " + std::string(nom));
    }

    // Uploads to a temporary name beside the final one, then renames it over that one (Remplace).
    // Before the old file is touched, a failure or a stop deletes the temporary file, and the
    // report names it when that could not be confirmed.
    bool Envoie(std::string_view local, std::string_view dossier, std::string_view nom)
    {
        const std::string action = "Envoi de " + std::string(local) + " vers " + plat::NomDistantLisible(nom);
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(action + " : " + publish::TexteNomDistantRefuse(nom));
            return false;
        }
        std::FILE* f = std::fopen(plat::CheminSysteme(local).c_str(), "rb");
        if (!f) {
            rapport_.Erreur("Fichier local illisible : " + std::string(local));
            return false;
        }
        std::fclose(f);
        Transport transport(*this, local, dossier);
        // After a stop, its looks and the removal of its temporary file go on over this connection.
        nettoyage_ = true;
        const plat::IssueRemplacement issue = plat::EnvoieRemplacant(transport, std::string(nom));
        nettoyage_ = false;
        return FinEnvoi(action, issue);
    }

    // The local file's data under `temporaire`, as a command of the platform's rule: done once the
    // server took it whole.
    plat::IssueCommande EnvoieTemporaire(std::string_view local, std::string_view dossier,
                                         const std::string& temporaire, long long& envoyes)
    {
        using R = plat::ReponseDistante;
        std::FILE* f = std::fopen(plat::CheminSysteme(local).c_str(), "rb");
        if (!f)
            return {R::Refusee, "Fichier local illisible : " + std::string(local)};
        long long taille = -1;
        curl_off_t envoye = -1;
        bool lu = false;
        const bool sauve = nettoyage_;
        nettoyage_ = false;
        const bool ok = Televerse(f, dossier, temporaire, std::string(), Rien, taille, envoye, lu);
        nettoyage_ = sauve;
        std::fclose(f);
        envoyes = envoye;
        if (!ok)
            return Issue();
        if (gInterrompu)
            return {R::SansReponse, "interrompu"};
        if (!lu || envoye != taille)
            return {R::SansReponse, std::string(textes::FichierLocalModifie)};
        return {R::Faite, {}};
    }

    bool Recoit(std::string_view dossier, std::string_view nom, std::string_view local)
    {
        const std::string cible = std::string(local) + "/" + std::string(nom);
        plat::FichierTemporaire fichier(cible);
        std::FILE* f = fichier.Descripteur() < 0 ? nullptr : ::fdopen(::dup(fichier.Descripteur()), "wb");
        if (!f) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        Prepare(Url(dossier, nom));
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Ecrit);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, f);
        bool ok = Fait(std::string("Réception de "_ansi) + std::string(nom), CURLE_OK, Tout, false);
        ok = std::fclose(f) == 0 && ok;
        if (ok && !fichier.Valide()) {
            rapport_.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(cible));
            return false;
        }
        return ok;
    }

private:
    void Prepare(const std::string& url)
    {
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 0L);
        curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
        erreur_[0] = '\0';
    }

    // A remote folder as the server has it, from the login folder (which the commands of a
    // session start in): no leading "/", a trailing one unless empty.
    static std::string Dossier(std::string_view dossier)
    {
        std::string chemin = plat::AnsiVersUtf8(dossier);
        while (!chemin.empty() && chemin.front() == '/')
            chemin.erase(0, 1);
        if (!chemin.empty() && chemin.back() != '/')
            chemin += '/';
        return chemin;
    }

    // The remote path of a name in a folder, for a command: where the transfers write it.
    std::string CheminBrut(std::string_view dossier, std::string_view nom) const
    {
        return Dossier(dossier) + plat::AnsiVersUtf8(nom);
    }

    // A remote path for a quote command, quoted.
    std::string Chemin(std::string_view dossier, std::string_view nom) const
    {
        std::string cite = "\"";
        for (char c : CheminBrut(dossier, nom)) {
            if (c == '"' || c == '\\')
                cite += '\\';
            cite += c;
        }
        return cite + '"';
    }

    // The entries of a remote folder, from its two listings (read again once when they do not
    // line up). With `absentPermis`, a missing folder lists as empty.
    bool LitDossier(std::string_view dossier, std::vector<Entree>& entrees, bool absentPermis, Compte compte)
    {
        const std::string action = "Liste de " + std::string(dossier);
        for (int essai = 0; essai < 2; ++essai) {
            std::string longue, courte;
            bool absent = false;
            for (const bool seulsNoms : {false, true}) {
                std::string& texte = seulsNoms ? courte : longue;
                Prepare(Url(dossier));
                curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, seulsNoms ? 1L : 0L);
                curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Accumule);
                curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &texte);
                if (!Fait(action, absentPermis ? CURLE_REMOTE_FILE_NOT_FOUND : CURLE_OK,
                          seulsNoms && compte == Tout ? EchecsSeuls : compte, true))
                    return false;
                absent = dernierCode_ == CURLE_REMOTE_FILE_NOT_FOUND;
                if (absent)
                    break;
            }
            if (absent)
                return true;
            entrees.clear();
            if (EntreesListees(longue, courte, entrees))
                return true;
        }
        if (compte != Rien)
            rapport_.Erreur(action + std::string(" : listes du serveur incohérentes"_ansi));
        return false;
    }

    // Commands run in the folder `dossier`, in order (a leading "*": a failure is ignored).
    bool Commandes(std::string_view dossier, const std::vector<std::string>& commandes, const std::string& action,
                   Compte compte = Tout)
    {
        curl_slist* quote = nullptr;
        for (const std::string& c : commandes)
            quote = curl_slist_append(quote, c.c_str());
        Prepare(Url(dossier));
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_, CURLOPT_QUOTE, quote);
        const bool ok = Fait(action, CURLE_OK, compte, true);
        curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        return ok;
    }

    // Uploads the open local file `f` under `nomServeur` in `dossier`: true once the server took
    // it; `taille` the local file's size, `envoye` the bytes sent, `lu` whether it was read to its
    // end. A failure is reported as `compte` says.
    bool Televerse(std::FILE* f, std::string_view dossier, const std::string& nomServeur, const std::string& action,
                   Compte compte, long long& taille, curl_off_t& envoye, bool& lu)
    {
        struct stat etat;
        taille = ::fstat(::fileno(f), &etat) == 0 && S_ISREG(etat.st_mode) ? etat.st_size : -1;
        Prepare(Url(dossier, nomServeur));
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, Lit);
        curl_easy_setopt(curl_, CURLOPT_READDATA, f);
        veille_.envoi = gEnvoi = true;
        const bool ok = Fait(action, CURLE_OK, compte, false);
        veille_.envoi = gEnvoi = false;
        envoye = -1;
        curl_easy_getinfo(curl_, CURLINFO_SIZE_UPLOAD_T, &envoye);
        lu = std::feof(f) && !std::ferror(f);
        return ok;
    }

    // The local file uploaded straight under `nom`, as a command of the platform's rule: done once
    // the server took it whole.
    plat::IssueCommande EnvoieDirect(std::string_view local, std::string_view dossier, const std::string& nom)
    {
        using R = plat::ReponseDistante;
        std::FILE* f = std::fopen(plat::CheminSysteme(local).c_str(), "rb");
        if (!f)
            return {R::SansReponse, "Fichier local illisible : " + std::string(local)};
        long long taille = -1;
        curl_off_t envoye = -1;
        bool lu = false;
        const bool ok = Televerse(f, dossier, nom, std::string(), Rien, taille, envoye, lu);
        std::fclose(f);
        if (!ok)
            return Issue();
        if (gInterrompu)
            return {R::SansReponse, "interrompu"};
        if (!lu || envoye != taille)
            return {R::SansReponse, std::string(textes::FichierLocalModifie)};
        return {R::Faite, {}};
    }

    std::string Renommage(std::string_view dossier, std::string_view temporaire, std::string_view nom) const
    {
        return "rename " + Chemin(dossier, temporaire) + " " + Chemin(dossier, nom);
    }

    // The report's line of an upload's end.
    bool FinEnvoi(const std::string& action, const plat::IssueRemplacement& issue)
    {
        if (!issue.enPlace) {
            rapport_.Erreur(action + " : " + issue.message);
            return false;
        }
        rapport_.Ligne(action + " : ok" + (issue.message.empty() ? std::string() : " ; " + issue.message));
        return true;
    }

    // How the last command without data ended. A refusal is the status of the server's reply, as
    // libcurl words it after the failed command (StatutRefus), on a connection still open
    // afterwards: libcurl words a lost connection with the status of the last failed reply of the
    // session, however old. A command given up for its delay, not sent for a stop or whose
    // connection ended has no known outcome; one that got its reply after a stop has it.
    plat::IssueCommande Issue() const
    {
        using R = plat::ReponseDistante;
        if (dernierCode_ == CURLE_OK)
            return {R::Faite, {}};
        if (!dernierEnvoye_ || dernierCode_ == CURLE_ABORTED_BY_CALLBACK)
            return {R::SansReponse, gInterrompu ? std::string("interrompu") : Raison()};
        if (dernierDepasse_)
            return {R::SansReponse, Raison()};
        if (!ConnexionOuverte())
            return {R::SansReponse, gInterrompu ? std::string("interrompu") : std::string(textes::ConnexionPerdue)};
        if (std::optional<std::string> statut = StatutRefus(erreur_))
            return {R::Refusee, std::move(*statut)};
        return {R::SansReponse, Raison()};
    }

    // Whether the connection of the last operation is still open: kept by libcurl, and neither
    // ended nor broken by the server (a pending byte is read by nobody here).
    bool ConnexionOuverte() const
    {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(curl_, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD)
            return false;
        char octet;
        const ssize_t n = ::recv(socket, &octet, 1, MSG_PEEK | MSG_DONTWAIT);
        return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // One command in `dossier`, its outcome.
    plat::IssueCommande Commande(std::string_view dossier, const std::string& commande)
    {
        Commandes(dossier, {commande}, std::string(), Rien);
        return Issue();
    }

    // What one stat of `chemin` got (a link followed), over the SFTP session of the
    // connection in use, within the command delay (after a stop, the delay Garde leaves the
    // connection in use). Indisponible: no such session (its connection gone, or libcurl's SFTP
    // layer not libssh2's).
    enum class Stat { Vu, Absent, Refuse, SansReponse, Indisponible };
    Stat EtatDistant(const std::string& chemin, LIBSSH2_SFTP_ATTRIBUTES& attributs)
    {
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (!gSftp.sftp || curl_easy_getinfo(curl_, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK ||
            socket == CURL_SOCKET_BAD)
            return Stat::Indisponible;
        if (gInterrompu && !nettoyage_)
            return Stat::SansReponse;
        const int64_t echeance = gInterrompu ? EcheanceApresArret(true)
                                             : Ns(Horloge::now() + std::chrono::seconds(delaiCommandeS_));
        if (echeance == 0)
            return Stat::SansReponse;
        gDelaiDepasse = false;
        gEcheance = echeance;
        int rc;
        // libcurl keeps the session non-blocking: the socket is awaited in the directions libssh2
        // waits for. Garde shuts it down at the deadline, which ends the wait.
        while ((rc = libssh2_sftp_stat_ex(gSftp.sftp, chemin.data(), static_cast<unsigned>(chemin.size()),
                                          LIBSSH2_SFTP_STAT, &attributs)) == LIBSSH2_ERROR_EAGAIN &&
               !gDelaiDepasse) {
            const int sens = libssh2_session_block_directions(gSftp.ssh);
            pollfd attente{socket, 0, 0};
            attente.events = static_cast<short>(((sens & LIBSSH2_SESSION_BLOCK_INBOUND) ? POLLIN : 0) |
                                                ((sens & LIBSSH2_SESSION_BLOCK_OUTBOUND) ? POLLOUT : 0));
            ::poll(&attente, 1, 20);
        }
        gEcheance = 0;
        gDelaiDepasse = false;
        if (rc == 0)
            return Stat::Vu;
        if (rc == LIBSSH2_ERROR_SFTP_PROTOCOL && gSftp.sftp)
            return libssh2_sftp_last_error(gSftp.sftp) == LIBSSH2_FX_NO_SUCH_FILE ? Stat::Absent : Stat::Refuse;
        return Stat::SansReponse;
    }

    // What the server holds under one name: its stat; where the server refuses it or does not
    // answer it, the folder's listing (which a look needs no more rights than; over a new
    // connection when the one in use failed).
    plat::VueNom Regarde(std::string_view dossier, const std::string& nom)
    {
        using G = plat::VueNom::Genre;
        LIBSSH2_SFTP_ATTRIBUTES a{};
        switch (EtatDistant(CheminBrut(dossier, nom), a)) {
        case Stat::Vu:
            if (!(a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS))
                return {};
            if (LIBSSH2_SFTP_S_ISDIR(a.permissions))
                return {G::Dossier, -1};
            if (!LIBSSH2_SFTP_S_ISREG(a.permissions))
                return {};
            return {G::Fichier, (a.flags & LIBSSH2_SFTP_ATTR_SIZE) && a.filesize <= static_cast<uint64_t>(INT64_MAX)
                                    ? static_cast<long long>(a.filesize)
                                    : -1};
        case Stat::Absent:
            return {G::Absent, -1};
        case Stat::Refuse:
        case Stat::SansReponse:
        case Stat::Indisponible:
            break;
        }
        plat::VueNom vue, memeVue;
        if (!ListePour(dossier, nom, nom, vue, memeVue))
            return {};
        return vue;
    }

    // What the folder's listing shows under the two names of an upload: read over the connection
    // in use, and when that fails over a new one (the session in use may have died).
    bool ListePour(std::string_view dossier, const std::string& temporaire, const std::string& nom,
                   plat::VueNom& vueTemporaire, plat::VueNom& vueNom)
    {
        using G = plat::VueNom::Genre;
        for (int essai = 0; essai < 2 && (!gInterrompu || nettoyage_); ++essai) {
            if (essai > 0)
                Sockets::Toutes().Coupe(false);
            std::vector<Entree> entrees;
            if (!LitDossier(dossier, entrees, false, Rien))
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

    // The platform's replacement over this session, in the folder of the upload.
    class Transport final : public plat::TransportRemplacement {
    public:
        // `connexionVive`: after a stop, the connection in use may still delete the temporary file.
        Transport(Session& session, std::string_view local, std::string_view dossier, bool connexionVive = true)
            : s_(session), local_(local), dossier_(dossier), connexionVive_(connexionVive)
        {
        }
        plat::IssueCommande Renomme(const std::string& temporaire, const std::string& nom) override
        {
            return s_.Commande(dossier_, s_.Renommage(dossier_, temporaire, nom));
        }
        plat::IssueCommande Supprime(const std::string& nom) override
        {
            return s_.Commande(dossier_, "rm " + s_.Chemin(dossier_, nom));
        }
        plat::VueNom Regarde(const std::string& nom) override { return s_.Regarde(dossier_, nom); }
        bool Liste(const std::string& temporaire, const std::string& nom, plat::VueNom& vueTemporaire,
                   plat::VueNom& vueNom) override
        {
            return s_.ListePour(dossier_, temporaire, nom, vueTemporaire, vueNom);
        }
        plat::IssueCommande RetireTemporaire(const std::string& temporaire) override
        {
            return s_.RetireTemporaire(dossier_, temporaire, connexionVive_);
        }
        plat::IssueCommande VideTemporaire(const std::string& temporaire) override
        {
            return s_.VideTemporaire(dossier_, temporaire);
        }
        bool ArretDemande() const override { return gInterrompu; }
        void Pause(int ms) override { ::Pause(ms); }
        std::string RaisonArret() const override { return "interrompu"; }
        plat::SavoirDossier Savoir() const override
        {
            const auto i = s_.savoirs_.find(std::string(dossier_));
            return i == s_.savoirs_.end() ? plat::SavoirDossier{} : i->second;
        }
        void Apprend(const plat::SavoirDossier& savoir) override { s_.savoirs_[std::string(dossier_)] = savoir; }
        std::string NomTemporaire(const std::string& nom) override { return TemporaireEnvoi(nom); }
        std::string AutreTemporaire(const std::string& nom) override
        {
            return plat::Utf8VersAnsi(plat::NomSondeEnvoi(plat::AnsiVersUtf8(nom)));
        }
        plat::IssueCommande EnvoieTemporaire(const std::string& temporaire, long long& envoyes) override
        {
            return s_.EnvoieTemporaire(local_, dossier_, temporaire, envoyes);
        }
        plat::IssueCommande EnvoieDirect(const std::string& nom) override { return s_.EnvoieDirect(local_, dossier_, nom); }

    private:
        Session& s_;
        std::string_view local_, dossier_;
        bool connexionVive_;
    };

    // Why the last operation failed.
    std::string Raison() const
    {
        if (dernierDepasse_)
            return plat::Complete(textes::AucuneReponse, {std::to_string(veille_.delaiS)});
        return erreur_[0] ? erreur_ : curl_easy_strerror(dernierCode_);
    }

    // Deletes a temporary upload, whatever stopped it: done, refused (the server's reply) or
    // without reply. After a stop, over the connection in use (`connexionVive`) while DelaiVifMs
    // lasts, then over a new one until the sockets are cut for good; otherwise within the command
    // delay, once more over a new connection when that got no reply.
    plat::IssueCommande RetireTemporaire(std::string_view dossier, const std::string& temporaire, bool connexionVive = true)
    {
        Prepare(Url(dossier));
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 1L);
        curl_slist* quote = curl_slist_append(nullptr, ("rm " + Chemin(dossier, temporaire)).c_str());
        curl_easy_setopt(curl_, CURLOPT_QUOTE, quote);
        veille_.delaiS = delaiCommandeS_;
        plat::IssueCommande issue{plat::ReponseDistante::SansReponse, "interrompu"};
        for (int essai = 0; essai < 2 && issue.reponse == plat::ReponseDistante::SansReponse; ++essai) {
            int64_t echeance = Ns(Horloge::now() + std::chrono::seconds(DelaiConnexionS + delaiCommandeS_));
            if (gInterrompu && (echeance = EcheanceApresArret(essai == 0 && connexionVive)) == 0)
                break;
            if (essai > 0)
                Sockets::Toutes().Coupe(false);
            gDelaiDepasse = false;
            gEcheance = echeance;
            dernierCode_ = curl_easy_perform(curl_);
            gEcheance = 0;
            dernierEnvoye_ = true;
            dernierDepasse_ = gDelaiDepasse.exchange(false) && dernierCode_ != CURLE_OK && !gInterrompu;
            issue = Issue();
        }
        gDelaiDepasse = false;
        curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        return issue;
    }

    // Overwrites a temporary upload with an empty one, as a command without data (after a stop,
    // within the clean-up's delay).
    plat::IssueCommande VideTemporaire(std::string_view dossier, const std::string& temporaire)
    {
        Prepare(Url(dossier, temporaire));
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, LitRien);
        Fait(std::string(), CURLE_OK, Rien, true);
        return Issue();
    }

    // One operation, given up after the delay of its kind (`commande`: without data) once
    // connected; `admis`: a failure code that is not an error (reported, nothing done).
    bool Fait(const std::string& action, CURLcode admis, Compte compte, bool commande)
    {
        dernierEnvoye_ = false;
        dernierDepasse_ = false;
        // After a stop, only a replacement's clean-up sends commands, within its delay.
        const int64_t apresArret = gInterrompu && nettoyage_ && commande ? EcheanceApresArret(ConnexionOuverte()) : 0;
        if (gInterrompu && apresArret == 0) {
            dernierCode_ = CURLE_ABORTED_BY_CALLBACK;  // nothing sent
            if (compte != Rien)
                rapport_.Erreur(action + " : interrompu");
            return false;
        }
        veille_.recu = veille_.envoye = -1;
        veille_.delaiS = commande ? delaiCommandeS_ : delaiLectureS_;
        veille_.commande = commande;
        dernierEnvoye_ = true;
        gDelaiDepasse = false;
        // Until connected (Connecte), the connection's delay, which curl keeps itself.
        if (apresArret != 0)
            gEcheance = apresArret;
        else
            FixeEcheance(Horloge::now() + std::chrono::seconds(DelaiConnexionS + 1));
        const CURLcode code = curl_easy_perform(curl_);
        gEcheance = 0;
        dernierCode_ = code;
        dernierDepasse_ = gDelaiDepasse.exchange(false) && code != CURLE_OK && !gInterrompu;
        if (compte == Rien)
            return code == CURLE_OK;
        if (code != CURLE_OK && (gInterrompu || dernierDepasse_)) {
            rapport_.Erreur(action + " : " +
                            (gInterrompu ? std::string("interrompu")
                             : commande  ? Raison()
                                         : std::string("aucune donnée reçue depuis "_ansi) + std::to_string(veille_.delaiS) + " s"));
            return false;
        }
        if (code == CURLE_OK) {
            if (compte == Tout)
                rapport_.Ligne(action + " : ok");
            return true;
        }
        if (code == admis && admis != CURLE_OK) {
            rapport_.Ligne(action + " : " + curl_easy_strerror(code));
            return true;
        }
        std::string raison = erreur_[0] ? erreur_ : curl_easy_strerror(code);
        if (code == CURLE_REMOTE_DISK_FULL || ContientSansCasse(raison, "no space") || ContientSansCasse(raison, "quota"))
            raison = "disque plein sur le serveur (" + raison + ")";
        rapport_.Erreur(action + " : " + raison);
        return false;
    }

    Rapport& rapport_;
    CURL* curl_;
    Veille veille_;
    long delaiLectureS_ = DelaiLectureDefautS, delaiCommandeS_ = DelaiCommandeDefautS;
    CURLcode dernierCode_ = CURLE_OK;
    // Whether the last operation was sent (not refused at once by a stop), and whether it was
    // given up for its delay.
    bool dernierEnvoye_ = false, dernierDepasse_ = false;
    // A replacement is under way: after a stop, it may still look and clean up.
    bool nettoyage_ = false;
    std::string base_;
    char erreur_[CURL_ERROR_SIZE] = {};
    // What this session learnt in each folder.
    std::map<std::string, plat::SavoirDossier> savoirs_;
};

// The known-hosts text of an OpenSSH public key file for the host and port of the order.
bool ConnuDepuisCle(const plat::FichierIni& ordre, const std::string& cle, const std::string& fichier, Rapport& rapport)
{
    std::optional<std::string> texte = plat::LitFichierEntier(cle);
    if (!texte) {
        rapport.Erreur(std::string("Clé publique du serveur illisible : "_ansi) + plat::CheminEtRaisonEchec(cle));
        return false;
    }
    std::vector<std::string> mots = Decoupe(Decoupe(*texte, '\n').front(), ' ');
    if (mots.size() < 2) {
        rapport.Erreur(std::string("Clé publique du serveur invalide : "_ansi) + cle);
        return false;
    }
    std::string port = ordre.Lit(synchro::SectionGeneralSftp, "Port");
    std::string hote = ordre.Lit(synchro::SectionGeneralSftp, "Host");
    std::string nom = port.empty() || port == "22" ? hote : "[" + hote + "]:" + port;
    if (!plat::EcritFichierAtomique(fichier, nom + " " + mots[0] + " " + mots[1] + "\n")) {
        rapport.Erreur("Ecriture impossible : " + plat::CheminEtRaisonEchec(fichier));
        return false;
    }
    return true;
}

void Envoi(const plat::FichierIni& ordre, Session& session, Rapport& rapport)
{
    const std::string_view s = synchro::SectionEnvoiSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    if (ordre.Lit(s, "ViderRepertoireWeb") == "1") {
        std::vector<std::string> masques = Decoupe(ordre.Lit(s, "MasqueSuppression", plat::TailleTamponIniLong), ',');
        std::vector<std::string> noms;
        // A folder not made yet has nothing to empty.
        if (session.Liste(web, noms, true))
            for (const std::string& nom : noms)
                if (!gInterrompu && CorrespondUnMasque(nom, masques))
                    session.Supprime(web, nom);
    }
    for (int n = 1; !gInterrompu && ordre.Contient(s, "Copie" + std::to_string(n)); ++n) {
        const std::string copie = ordre.Lit(s, "Copie" + std::to_string(n), plat::TailleTamponIniLong);
        const size_t tab = copie.find('\t');
        if (tab == std::string::npos) {
            rapport.Erreur("Copie" + std::to_string(n) + " sans nom distant");
            continue;
        }
        session.Envoie(copie.substr(0, tab), web, copie.substr(tab + 1));
    }
}

void Reception(const plat::FichierIni& ordre, Session& session, Rapport& rapport)
{
    const std::string_view s = synchro::SectionReceptionSftp;
    const std::string web = ordre.Lit(s, "CheminFichiersWeb", plat::TailleTamponIniLong);
    const std::string local = ordre.Lit(s, "CheminFichiersPC", plat::TailleTamponIniLong);
    const std::vector<std::string> masques = Decoupe(ordre.Lit(s, "Masque"), ',');
    std::vector<std::string> noms;
    if (session.Liste(web, noms))
        for (const std::string& nom : noms) {
            if (gInterrompu)
                break;
            // Passed over, also when it matches: the copy stage fails when a file it needs is missing.
            if (!plat::EstNomFichierSimple(nom))
                rapport.Ligne(publish::TexteNomDistantIgnore(nom));
            else if (CorrespondUnMasque(nom, masques))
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

    std::string knownHosts;
    const std::string cle = ordre.Lit(synchro::SectionGeneralSftp, "ClePublique", plat::TailleTamponIniLong);
    if (!cle.empty()) {
        knownHosts = plat::CheminSysteme(dossier + "/known_hosts");
        if (!ConnuDepuisCle(ordre, cle, dossier + "/known_hosts", rapport))
            return 1;
    } else if (const char* home = std::getenv("HOME")) {
        knownHosts = std::string(home) + "/.ssh/known_hosts";
    }
    if (knownHosts.empty()) {
        rapport.Erreur("Clé du serveur inconnue : pas de clé publique ni de fichier known_hosts"_ansi);
        return 1;
    }

    curl_global_init(CURL_GLOBAL_DEFAULT);
    {
        Garde garde;
        Session session(ordre, motPasse, knownHosts, rapport);
        if (ordre.Lit(synchro::SectionEnvoiSftp, "Actif") == "1")
            Envoi(ordre, session, rapport);
        if (ordre.Lit(synchro::SectionReceptionSftp, "Actif") == "1")
            Reception(ordre, session, rapport);
    }
    curl_global_cleanup();
    return rapport.Ok() ? 0 : 1;
}
