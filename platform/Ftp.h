#pragma once
// The program's FTP client (over libcurl), plain or with explicit TLS (AUTH TLS, protected data
// channel). With TLS the server's certificate and host name are always checked, TLS 1.2 at least.
// Nothing here throws; every failure comes back as a French error text (RaisonsReseau: what failed,
// the host and port, the server's reply), which never holds the password.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/RemplacementDistant.h"
#include "platform/TravailFond.h"

namespace plat {

struct ContexteEchec;

struct OptionsFtp {
    std::string hote;
    int port = 21;
    std::string utilisateur;
    std::string motDePasse;          // never logged
    bool tls = false;                // explicit TLS on the control and data channels
    bool passif = true;
    std::string fichierAutorites;    // extra trusted certificates (PEM); empty: the system's
    // The program folder, whose key proves the hidden names of uploads and whose lock keeps two
    // publications from setting aside each other's copies; empty: none (no name proven later).
    std::string dossierProgramme;
    // Both delays are always bounded: a value <= 0 takes the default.
    // The connection's delay also bounds the wait for the reply to a command without data, or for
    // a listing (deletion, rename, folder change, listing); the read delay, the wait for a reply
    // or for data during an upload or a download.
    int delaiConnexionMs = 15000;
    int delaiLectureMs = 600000;
    // Once asked, the request under way ends within a second and the next ones fail at once
    // (TransfertAnnule); the connection is dropped. The owner gives its own.
    Arret arret;
};

struct EntreeFtp {
    std::string nom;
    bool fichier = false;  // plain file (not a folder or a link)
    bool dossier = false;
    long long taille = -1; // of a plain file, as listed; -1: not given
};

class ClientFtp {
public:
    explicit ClientFtp(OptionsFtp options);
    ~ClientFtp();
    ClientFtp(const ClientFtp&) = delete;
    ClientFtp& operator=(const ClientFtp&) = delete;

    // Connects and logs in; the current folder becomes the login folder.
    bool Connecte(std::string& erreur);
    bool EstConnecte() const { return connecte_; }
    void Deconnecte();

    // Absolute folder ("/..."), as the server reported it at login and as changed since.
    const std::string& RepertoireConnexion() const { return connexion_; }
    const std::string& RepertoireCourant() const { return courant_; }

    // `chemin`: absolute ("/a/b") or relative to the current folder ("a/b", ".."). The current
    // folder changes only when the server accepted it.
    bool ChangeRepertoire(const std::string& chemin, std::string& erreur);
    // Makes a folder in the current one, with the server's default permissions.
    bool CreeRepertoire(const std::string& nom, std::string& erreur);
    // Deletes a file of the current folder; a name that EstNomDistantSur refuses is not sent.
    bool Supprime(const std::string& nom, std::string& erreur);
    // The same, with what the server answered: Faite, Refusee (also when nothing was sent: a
    // refused name, no connection, a stop asked), or SansReponse (it may still be carried out).
    // Refused by the server, the name is then looked at: `introuvable` when it is missing.
    IssueCommande Efface(const std::string& nom, std::string& erreur);
    // Uploads a local file into the current folder (binary, replacing a file of that name); a
    // name that EstNomDistantSur refuses is not sent. The upload follows EnvoieRemplacant, over
    // what the connection learnt in the current folder (forgotten at each login): a copy under a
    // fresh hidden name renamed over the file, or the data straight under its name. A refused
    // command keeps the connection; one name is looked at with MLST or SIZE (the listing when the
    // server knows neither, or when SIZE is refused); every failure's message says what the server
    // holds. A full disk or quota reported by the server gives a message saying so. After a stop,
    // the clean-up uses a short connection of its own.
    // `erreur` is emptied on success, or holds a note when the file went straight under its name.
    // `avancement` (when given) gets the bytes sent so far, from time to time during the upload.
    // `effacement`: the remote file's deletion before (the folder emptied).
    bool Envoie(const std::string& cheminLocal, const std::string& nomDistant, std::string& erreur,
                const std::function<void(long long)>& avancement = {}, Effacement effacement = Effacement::Aucun);
    // Downloads a file of the current folder; the local file is replaced only once it arrived whole.
    bool Recoit(const std::string& nomDistant, const std::string& cheminLocal, std::string& erreur);
    // Entries of the current folder (a listing of more than 32 MiB fails).
    bool Liste(std::vector<EntreeFtp>& entrees, std::string& erreur);

    const OptionsFtp& Options() const { return options_; }

private:
    struct Etat;
    std::string UrlServeur() const;
    std::string Url(const std::string& dossier, const std::string& fichier) const;
    // The last request's failure as RaisonEchecReseau reads it (`donnees`: it waited for data).
    ContexteEchec Contexte(bool donnees) const;
    bool Execute(const std::string& url, std::string& erreur, bool donnees = false);
    // One command (verb then the path of `nom` in the current folder), sent before the transfer.
    bool Commande(std::string_view verbe, const std::string& nom, std::string& erreur);
    // Commands sent in order, each answered before the next; true once every one was answered
    // without a refusal (a leading "*": its refusal does not count). A refusal keeps the
    // connection; Etat::refusee then tells it from a command without reply.
    bool Commandes(const std::vector<std::string>& commandes, std::string& erreur);
    // Uploads `cheminLocal` (empty: nothing, an empty file) under `nom` in the current folder;
    // true once the server took it all (`envoyes`: the bytes sent).
    bool Televerse(const std::string& cheminLocal, const std::string& nom, std::string& erreur,
                   const std::function<void(long long)>& avancement, long long& envoyes);
    // The same as a command of EnvoieRemplacant: done, refused by the server's reply (before or
    // after the data connection opened), or without one.
    IssueCommande EnvoieSous(const std::string& cheminLocal, const std::string& nom,
                             const std::function<void(long long)>& avancement, long long& envoyes);
    // Whether the copies earlier uploads of this program folder left may be dealt with: the
    // program folder's upload lock, taken at the first call and kept.
    bool NettoyagePermis();
    // Entries of the current folder; `lue`: every line had a known shape. With `avecCaches`, the
    // listing asked with its hidden names ("LIST -a"; MLSD shows them).
    bool ListeCourant(std::vector<EntreeFtp>& entrees, std::string& erreur, bool& lue, bool avecCaches = false);
    // Connects again when the connection is gone, keeping the current folder.
    bool Reprend(std::string& erreur);
    // Runs `action` on a short connection that no stop ends, then closes it.
    void SurConnexionNettoyage(const std::function<void()>& action);
    // Runs `action` on the connection (made again when gone), or after a stop on a short one.
    void SurConnexionVive(const std::function<void()>& action);
    // The commands of an upload's replacement of its remote file (RemplaceDistant).
    class TransportFtp;
    // Delays of the clean-up connection after a stop.
    static constexpr int DelaiNettoyageMs = 4000;

    OptionsFtp options_;
    std::unique_ptr<Etat> etat_;
    bool connecte_ = false;
    std::string connexion_;
    std::string courant_;
    // How one name is looked at: 0 MLST, 1 SIZE, 2 the listing (the server knows neither).
    int regardeNom_ = 0;
    // What this connection learnt in each folder (forgotten at each connection).
    std::map<std::string, SavoirDossier> savoirs_;
    std::optional<std::string> cle_;
    std::unique_ptr<VerrouDossier> verrou_;
};

// Joins an absolute FTP folder and a relative path ("/", "..", "." and empty parts resolved).
std::string JoinCheminFtp(const std::string& dossier, const std::string& relatif);

} // namespace plat
