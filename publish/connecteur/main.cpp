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
// An upload goes to a temporary name in the remote folder (plat::NomTemporaireEnvoi) and is
// renamed over the final name once whole; on failure or stop before the old file is touched,
// the temporary file is deleted and the old file stays whole. A server that does not rename
// over an existing file (OpenSSH's) has the old file deleted first; from then on the temporary
// file is never deleted: the rename is tried again, and when it still fails (or a stop came)
// the report names the temporary file and says that the remote file is missing.
//
// Every operation gives up once nothing moved for the read delay (DelaiLecture of GENERAL, in
// seconds; 600 when absent). SIGTERM, SIGINT or SIGHUP end the operation under way and skip the
// rest; a file being received is removed on every failure. The operation under way and its
// clean-up then have DelaiNettoyageMs, after which every socket is shut down: the connector
// ends before its owner kills it.
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ftp.h"
#include "platform/Ini.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/CopieArchives.h"
#include "publish/ProtocoleSynchro.h"

namespace {

using synchro::EncodeValeur;
using namespace plat::litteraux;

constexpr long DelaiLectureDefautS = 600;
// After a stop, what the operation under way and its clean-up (deleting a temporary upload)
// have before the sockets are shut down, well before the owner's kill.
constexpr long DelaiNettoyageMs = synchro::DelaiArretConnecteurSftpMs * 3 / 5;
// A folder listing held in memory is bounded.
constexpr size_t TailleMaxListe = 16 * 1024 * 1024;

std::atomic<bool> gInterrompu = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void Interrompt(int)
{
    gInterrompu = true;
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

// While it lives, watches for a stop: once one came, the work under way and its clean-up have
// DelaiNettoyageMs, then every socket is cut for good.
class Garde {
public:
    Garde() : fil_([this] { Attends(); }) {}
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
        // The signal handler cannot wake a condition: the stop is looked for 50 times a second.
        while (!fini_ && !gInterrompu)
            reveil_.wait_for(l, std::chrono::milliseconds(20));
        if (!reveil_.wait_for(l, std::chrono::milliseconds(DelaiNettoyageMs), [this] { return fini_; }))
            Sockets::Toutes().Coupe(true);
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

size_t Lit(char* donnees, size_t taille, size_t nombre, void* f)
{
    return std::fread(donnees, taille, nombre, static_cast<std::FILE*>(f));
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

bool ContientSansCasse(std::string texte, std::string_view mot)
{
    for (char& c : texte)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte.find(mot) != std::string::npos;
}

// The idle watch of one operation: aborted on a signal, or once nothing moved for the delay.
struct Veille {
    std::chrono::steady_clock::time_point activite;
    curl_off_t recu = -1, envoye = -1;
    long delaiS = DelaiLectureDefautS;
    bool delaiDepasse = false;
};

int Surveille(void* u, curl_off_t, curl_off_t recu, curl_off_t, curl_off_t envoye)
{
    auto* v = static_cast<Veille*>(u);
    if (gInterrompu) {
        // Dropped at once: a stalled server would hold its orderly close. The clean-up that
        // follows makes a connection of its own.
        Sockets::Toutes().Coupe(false);
        return 1;
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if (recu != v->recu || envoye != v->envoye) {
        v->recu = recu;
        v->envoye = envoye;
        v->activite = maintenant;
    } else if (maintenant - v->activite > std::chrono::seconds(v->delaiS)) {
        v->delaiDepasse = true;
        return 1;
    }
    return 0;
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

// Whether `ligne` of a long listing ("-rw-r--r--  1 user group size Mon dd hh:mm name"; a link
// ends with " -> target") is the entry of the name `nom`, as the names-only listing has it on the
// same row; `fichier` tells a plain file or a link (not a folder or another kind of entry). The
// tail of a name cut by a line break is never taken for an entry: its row in both listings holds
// the same text, and an entry's row in the long listing holds more than the name.
bool EntreeDe(std::string_view ligne, std::string_view nom, bool& fichier)
{
    size_t i = 0;
    for (int champ = 0; champ < 8; ++champ) {
        while (i < ligne.size() && ligne[i] == ' ')
            ++i;
        if (i == ligne.size())
            return false;
        while (i < ligne.size() && ligne[i] != ' ')
            ++i;
    }
    if (i >= ligne.size() || ligne.size() - i - 1 < nom.size())
        return false;
    const std::string_view reste = ligne.substr(i + 1);
    const bool lien = ligne[0] == 'l';
    if (reste.substr(0, nom.size()) != nom || (reste.size() != nom.size() && !(lien && reste.substr(nom.size()).starts_with(" -> "))))
        return false;
    fichier = ligne[0] == '-' || lien;
    return true;
}

// The files of a folder from its two listings (long, names only), read row by row: every name
// byte for byte (spaces kept; a name holding line breaks is rebuilt from its rows, and none of
// its rows is taken for an entry of its own). False when the listings do not line up (the folder
// changed between them, or a link's target holds a line break).
bool FichiersListes(std::string_view longue, std::string_view noms, std::vector<std::string>& fichiers)
{
    const std::vector<std::string> l = Lignes(longue), n = Lignes(noms);
    if (l.size() != n.size())
        return false;
    bool fichier = false;
    for (size_t i = 0; i < l.size();) {
        if (!EntreeDe(l[i], n[i], fichier))
            return false;
        std::string nom = n[i];
        bool suite = false;
        size_t j = i + 1;
        for (; j < l.size() && !EntreeDe(l[j], n[j], suite); ++j)
            nom += '\n' + n[j];
        if (fichier && nom != "." && nom != "..")
            fichiers.push_back(std::move(nom));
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
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, erreur_);
        const std::string delai = ordre.Lit(synchro::SectionGeneralSftp, "DelaiLecture");
        if (const long s = std::atol(delai.c_str()); s > 0)
            veille_.delaiS = s;
        curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, veille_.delaiS);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, veille_.delaiS);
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
        std::string chemin = plat::AnsiVersUtf8(dossier);
        while (!chemin.empty() && chemin.front() == '/')
            chemin.erase(0, 1);
        if (!chemin.empty() && chemin.back() != '/')
            chemin += '/';
        return base_ + EncodeValeur(chemin) + EncodeValeur(plat::AnsiVersUtf8(nom));
    }

    // The files of a remote folder (symbolic links included, folders left out), their names
    // byte for byte. With `absentPermis`, a missing folder lists as empty.
    bool Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis = false)
    {
        // Read twice when the folder changed between its two listings.
        for (int essai = 0; essai < 2; ++essai) {
            std::string longue, courte;
            bool absent = false;
            for (const bool seulsNoms : {false, true}) {
                std::string& texte = seulsNoms ? courte : longue;
                Prepare(Url(dossier));
                curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, seulsNoms ? 1L : 0L);
                curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Accumule);
                curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &texte);
                if (!Fait("Liste de " + std::string(dossier), absentPermis ? CURLE_REMOTE_FILE_NOT_FOUND : CURLE_OK,
                          seulsNoms ? EchecsSeuls : Tout))
                    return false;
                absent = dernierCode_ == CURLE_REMOTE_FILE_NOT_FOUND;
                if (absent)
                    break;
            }
            if (absent)
                return true;
            std::vector<std::string> fichiers;
            if (FichiersListes(longue, courte, fichiers)) {
                for (std::string& nom : fichiers)
                    noms.push_back(plat::Utf8VersAnsi(nom));
                return true;
            }
        }
        rapport_.Erreur("Liste de " + std::string(dossier) + std::string(" : listes du serveur incohérentes"_ansi));
        return false;
    }

    bool Supprime(std::string_view dossier, std::string_view nom)
    {
        if (!plat::EstNomDistantSur(nom)) {
            rapport_.Erreur(publish::TexteNomDistantRefuse(nom));
            return false;
        }
        return Commandes(dossier, {"rm " + Chemin(dossier, nom)}, "Suppression de " + std::string(nom));
    }

    // Uploads to a temporary name beside the final one, then renames it over that one. A server
    // that does not rename over an existing file has it deleted first, after which the temporary
    // file is kept whatever happens (RemplaceAncien). Before that, a failure or a stop deletes it
    // and the old file stays whole.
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
        // Its length is counted in the server's bytes.
        const std::string temporaire = plat::Utf8VersAnsi(plat::NomTemporaireEnvoi(plat::AnsiVersUtf8(nom)));
        Prepare(Url(dossier, temporaire));
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, Lit);
        curl_easy_setopt(curl_, CURLOPT_READDATA, f);
        bool ok = Fait(action, CURLE_OK, EchecsSeuls);
        std::fclose(f);
        const std::string source = Chemin(dossier, temporaire), cible = Chemin(dossier, nom);
        if (ok && Commandes(dossier, {"rename " + source + " " + cible}, action, Rien)) {
            rapport_.Ligne(action + " : ok");
            return true;
        }
        // Refused by the server: it may not rename over an existing file.
        if (ok && dernierCode_ == CURLE_QUOTE_ERROR && !gInterrompu)
            return RemplaceAncien(dossier, action, temporaire, nom);
        // Otherwise the old file is whole, or already replaced when only the reply got lost.
        if (ok)
            rapport_.Erreur(action + " : " + (gInterrompu ? std::string("interrompu") : Raison()));
        RetireTemporaire(dossier, temporaire);
        return false;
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
        bool ok = Fait(std::string("Réception de "_ansi) + std::string(nom));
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

    // A remote path for a quote command, quoted.
    std::string Chemin(std::string_view dossier, std::string_view nom) const
    {
        std::string chemin = plat::AnsiVersUtf8(dossier);
        if (!chemin.empty() && chemin.back() != '/')
            chemin += '/';
        chemin += plat::AnsiVersUtf8(nom);
        std::string cite = "\"";
        for (char c : chemin) {
            if (c == '"' || c == '\\')
                cite += '\\';
            cite += c;
        }
        return cite + '"';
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
        const bool ok = Fait(action, CURLE_OK, compte);
        curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        return ok;
    }

    // The whole upload `temporaire` after the server refused to rename it over `nom`: the old file
    // is deleted, then the rename tried again (plat::EssaisRenommageEnvoi, while no stop comes).
    // When the server refuses the deletion, the old file stays and one more rename is tried,
    // the temporary file deleted when it fails.
    bool RemplaceAncien(std::string_view dossier, const std::string& action, const std::string& temporaire,
                        std::string_view nom)
    {
        const std::string cible = Chemin(dossier, nom);
        const std::string renomme = "rename " + Chemin(dossier, temporaire) + " " + cible;
        // True: the server said the old file is gone.
        const bool supprime = Commandes(dossier, {"rm " + cible}, action, Rien);
        if (!supprime && dernierCode_ == CURLE_QUOTE_ERROR) {
            if (Commandes(dossier, {renomme}, action, EchecsSeuls)) {
                rapport_.Ligne(action + " : ok");
                return true;
            }
            RetireTemporaire(dossier, temporaire);
            return false;
        }
        // The old file is gone, or its deletion was cut short: the upload is kept whatever happens.
        std::string raison;
        for (int essai = 0; essai < plat::EssaisRenommageEnvoi && !gInterrompu; ++essai) {
            if (essai > 0)
                Pause(plat::PauseRenommageEnvoiMs);
            if (!gInterrompu && Commandes(dossier, {renomme}, action, Rien)) {
                rapport_.Ligne(action + " : ok");
                return true;
            }
            raison = Raison();
        }
        if (gInterrompu)
            raison = "interrompu";
        const std::string lisible = plat::NomDistantLisible(nom);
        rapport_.Erreur(action + " : " +
                        plat::Complete(supprime ? plat::textes::EnvoiNonRenomme
                                                : plat::textes::EnvoiNonRenommeSuppressionCoupee,
                                       {raison, lisible, plat::NomDistantLisible(temporaire), lisible}));
        return false;
    }

    // Why the last operation failed.
    std::string Raison() const { return erreur_[0] ? erreur_ : curl_easy_strerror(dernierCode_); }

    // Deletes a temporary upload, whatever stopped it, within the time a stop leaves.
    void RetireTemporaire(std::string_view dossier, const std::string& temporaire)
    {
        Prepare(Url(dossier));
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, DelaiNettoyageMs);
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, DelaiNettoyageMs);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 1L);
        curl_slist* quote = curl_slist_append(nullptr, ("rm " + Chemin(dossier, temporaire)).c_str());
        curl_easy_setopt(curl_, CURLOPT_QUOTE, quote);
        curl_easy_perform(curl_);
        curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, 0L);
        curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    }

    // `admis`: a failure code that is not an error (reported, nothing done).
    bool Fait(const std::string& action, CURLcode admis = CURLE_OK, Compte compte = Tout)
    {
        if (gInterrompu) {
            dernierCode_ = CURLE_ABORTED_BY_CALLBACK;  // nothing sent
            if (compte != Rien)
                rapport_.Erreur(action + " : interrompu");
            return false;
        }
        veille_.activite = std::chrono::steady_clock::now();
        veille_.recu = veille_.envoye = -1;
        veille_.delaiDepasse = false;
        CURLcode code = curl_easy_perform(curl_);
        dernierCode_ = code;
        if (compte == Rien)
            return code == CURLE_OK;
        if (code == CURLE_ABORTED_BY_CALLBACK && (gInterrompu || veille_.delaiDepasse)) {
            rapport_.Erreur(action + (gInterrompu ? std::string(" : interrompu")
                                                  : std::string(" : aucune donnée reçue depuis "_ansi) +
                                                        std::to_string(veille_.delaiS) + " s"));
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
    CURLcode dernierCode_ = CURLE_OK;
    std::string base_;
    char erreur_[CURL_ERROR_SIZE] = {};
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
