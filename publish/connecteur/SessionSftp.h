#pragma once
// The order's SFTP commands over one connection at a time (ConnexionSsh.h), made when first
// needed and again after one was lost. A connection that fails is reported once, and nothing
// more is tried. A command without data (rename, deletion, look at a name, listing, folder made)
// gives up after the command delay, a transfer once nothing moved for the read delay, the
// connection after DelaiConnexionS; the connection is then dropped, a later command making a new
// one. After a stop, a command under way gets its reply within DelaiVifMs; a replacement under way
// (Nettoyage) may still send its commands within the clean-up's delay, over a connection made
// from the stop on beside the one in use when that one owes a reply.
// Writes go in blocks of TailleBloc, up to EnVolMax bytes awaiting their reply, the close of a
// file written sent behind its last write; reads ask for up to EnVolMax bytes ahead.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "publish/connecteur/CommandesSftp.h"
#include "publish/connecteur/ConnexionSsh.h"
#include "publish/connecteur/PaquetsSftp.h"

namespace connecteur {

class Rapport;

// A listing held in memory is bounded.
constexpr size_t TailleMaxListe = 16 * 1024 * 1024;
// What an upload has in flight at most: written, not yet acknowledged (after a stop, what must
// still be acknowledged before the close); what a download asks for ahead.
constexpr size_t EnVolMax = 256 * 1024;
// The data of one write or read request.
constexpr size_t TailleBloc = 32 * 1024;

class SessionSftp final : public CommandesSftp {
public:
    // A command gives up after `delaiCommandeS`, a transfer after `delaiLectureS` without
    // progress. The connection's failure is written to `rapport`.
    SessionSftp(Parametres parametres, long delaiCommandeS, long delaiLectureS, Rapport& rapport);
    ~SessionSftp() override;
    SessionSftp(const SessionSftp&) = delete;
    SessionSftp& operator=(const SessionSftp&) = delete;

    bool Connecte() override;
    bool Impossible() const override { return !impossible_.empty(); }
    int NumeroConnexion() const override { return numero_; }
    void Nettoyage(bool enCours) override { nettoyage_ = enCours; }
    bool ArretDemande() const override;
    void Pause(int ms) override;

    IssueSftp Renomme(const std::string& de, const std::string& vers) override;
    IssueSftp RenommeRemplacant(const std::string& de, const std::string& vers) override;
    IssueSftp Supprime(const std::string& chemin) override;
    IssueSftp Etat(const std::string& chemin, AttributsSftp& attributs) override;
    IssueSftp Liste(const std::string& chemin, std::vector<EntreeSftp>& entrees) override;
    IssueSftp CreeDossier(const std::string& chemin) override;
    IssueSftp Ouvre(const std::string& chemin, Ouverture ouverture, FichierSftp& fichier) override;
    IssueSftp Ecrit(FichierSftp& fichier, std::string_view donnees) override;
    IssueSftp Lit(FichierSftp& fichier, char* tampon, size_t taille, size_t& lus) override;
    IssueSftp Ferme(FichierSftp& fichier) override;

private:
    // A connection made beside the one in use once a stop came.
    struct Reserve;
    // A read request awaiting its reply: its id, the offset and the bytes it asked for.
    struct Lecture {
        uint32_t id;
        uint64_t decalage;
        size_t taille;
    };
    // A file open on a connection.
    struct Ouvert {
        std::string poignee;
        int connexion = 0;
        bool lecture = false;
        // The offset of the next write, or of the next read asked for.
        uint64_t decalage = 0;
        // Written: the writes awaiting their reply (id, bytes), their bytes, the first refusal.
        std::deque<std::pair<uint32_t, size_t>> ecritures;
        size_t enVol = 0;
        std::optional<IssueSftp> refus;
        // Read: the reads awaiting their reply, the data come and not given yet (from `donne`),
        // the end of the file seen.
        std::deque<Lecture> lectures;
        std::string recues;
        size_t donne = 0;
        bool fin = false;
    };

    // Waits on the connection in use; a stop met by a wait that goes on starts the reserve.
    long Attend(const std::function<long()>& appel, Horloge::time_point& echeance, SiArret siArret);
    // Awaits the reply of the request `id` sent on the connection in use, within `echeance`:
    // 0, or why none came (the connection then dropped).
    long AttendReponse(uint32_t id, sftp::Reponse& reponse, Horloge::time_point& echeance, SiArret siArret);
    // Once a stop came while the connection in use owes a reply: a new connection made at once
    // beside it, within the clean-up's delay, for the clean-up when that reply does not come.
    void DemarreReserve();
    // A connection ready for a command: the one in use, or a new one (after a stop, the reserve,
    // or one made within the clean-up's delay). False, with why, when there is none.
    bool Pret(std::string& raison);
    // The deadline of a command without data starting now, or nothing after a stop (outside the
    // clean-up, or once its delay is over).
    std::optional<Horloge::time_point> EcheanceCommande() const;
    // What a wait given up with `rc` (`delaiS` the delay it had) tells: no reply, the connection
    // then dropped.
    IssueSftp SansReponse(long rc, long delaiS);
    // The start of a command without data: a connection ready, and its deadline; nothing, with
    // why in `issue`, when there is none.
    std::optional<Horloge::time_point> Debut(IssueSftp& issue);
    // Sends `requete` on the connection in use and awaits its reply, of one of the types
    // `attendus`, within `echeance`: 0, or why none came (where data is awaited, a status of
    // success breaks the protocol).
    long Demande(const sftp::Requete& requete, std::initializer_list<sftp::Genre> attendus, sftp::Reponse& reponse,
                 Horloge::time_point& echeance, SiArret siArret);
    // One request without data whose reply is a status, awaited within the command delay.
    IssueSftp Commande(const sftp::Requete& requete);
    // The file `fichier` on the connection in use, or null.
    Ouvert* Trouve(const FichierSftp& fichier);
    // What a command on a file of a connection that went gets.
    IssueSftp FichierPerdu() const;
    // Awaits the reply of the oldest write of `o` within `echeance`: its refusal kept.
    long AttendEcriture(Ouvert& o, Horloge::time_point& echeance);
    // Asks for what `o` may read ahead.
    void DemandeLectures(Ouvert& o);

    Rapport& rapport_;
    Parametres p_;
    long delaiCommandeS_, delaiLectureS_;
    std::unique_ptr<Connexion> cnx_ = std::make_unique<Connexion>();
    std::unique_ptr<Reserve> reserve_;
    // The connection failed: nothing more is tried.
    std::string impossible_;
    int numero_ = 0;
    bool nettoyage_ = false;
    std::map<uint64_t, Ouvert> ouverts_;
    uint64_t prochain_ = 1;
};

} // namespace connecteur
