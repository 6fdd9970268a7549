/*
 * Runs SFTP commands for a caller over one connection at a time, made on demand and replaced after
 * a loss. A command obtains a connection and a deadline, sends a request, waits for the reply
 * bearing its id, and turns the outcome into done, refused or no reply. Each attempt to connect
 * moves a counter on, and an open file carries the counter's value, so a handle from an earlier
 * connection is not used on a later one. File data is pipelined: a write can return before its
 * acknowledgement and a read asks ahead, so opening, transferring and closing share the queues
 * kept for each file. A stop request shortens or ends the waits, and may start a second connection
 * on a thread for the clean-up.
 */
#include "publish/connecteur/SessionSftp.h"

#include <algorithm>
#include <cstring>

#include "platform/Textes.h"
#include "platform/TexteAnsi.h"
#include "publish/connecteur/CanalSftp.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

using sftp::Genre;

// The permissions of a file written, and of a folder made (with their type's bits).
constexpr uint32_t DroitsFichier = 0100644;
// Octal values: 0100000 marks a regular file and 040000 a folder; the low digits 644 and 755 give
// writing to the owner alone.
constexpr uint32_t DroitsDossier = 040755;

IssueSftp Faite()
{
    return {plat::ReponseDistante::Faite, 0, {}};
}

IssueSftp SansReponse(std::string raison)
{
    return {plat::ReponseDistante::SansReponse, 0, std::move(raison)};
}

// A refusal is still an answer from the server: the status is kept beside its text, and the
// connection remains usable.
IssueSftp Refus(uint32_t statut)
{
    return {plat::ReponseDistante::Refusee, statut, TexteStatut(statut)};
}

} // namespace

// The thread `fil` fills `ouverte` and `raison` and works on `connexion`. There is no lock: the
// owner must join the thread before it touches these fields.
struct SessionSftp::Reserve {
    std::unique_ptr<Connexion> connexion = std::make_unique<Connexion>();
    bool ouverte = false;
    std::string raison;
    std::thread fil;
};

SessionSftp::SessionSftp(Parametres parametres, long delaiCommandeS, long delaiLectureS, Rapport& rapport)
    : rapport_(rapport), p_(std::move(parametres)), delaiCommandeS_(delaiCommandeS), delaiLectureS_(delaiLectureS)
{
}

// The join comes first because the thread holds plain pointers to the reserve and to p_, and
// because destroying a std::thread that is still joinable ends the process.
SessionSftp::~SessionSftp()
{
    if (reserve_) {
        reserve_->fil.join();
        reserve_->connexion->Ferme(false);
    }
    cnx_->Ferme(!Interrompu());
}

bool SessionSftp::Connecte()
{
    std::string raison;
    return Pret(raison);
}

bool SessionSftp::ArretDemande() const
{
    return Interrompu();
}

void SessionSftp::Pause(int ms)
{
    // The qualified name is needed: a bare Pause would find this method and call itself without
    // end.
    connecteur::Pause(ms);
}

long SessionSftp::Attend(const std::function<long()>& appel, Horloge::time_point& echeance, SiArret siArret)
{
    return cnx_->Attend(appel, echeance, siArret, [this] { DemarreReserve(); });
}

long SessionSftp::AttendReponse(uint32_t id, sftp::Reponse& reponse, Horloge::time_point& echeance, SiArret siArret)
{
    return Attend(
        [&] {
            // The channel is advanced before the reply is looked for, so one round can both
            // receive the reply and take it. Replies are matched by id, so one for another request
            // does not end this wait.
            CanalSftp& canal = *cnx_->Sftp();
            const long rc = canal.Avance();
            // A reply that came is a fact, also when the session ended behind it.
            if (canal.Prend(id, reponse))
                return 0L;
            // No error and no reply yet is reported as EAGAIN, libssh2's code for an operation to
            // be tried again; 0 is kept for a reply taken.
            return rc != 0 ? rc : static_cast<long>(LIBSSH2_ERROR_EAGAIN);
        },
        echeance, siArret);
}

void SessionSftp::DemarreReserve()
{
    // Called from inside a wait, possibly more than once: a reserve already under way is left
    // alone, and none is tried after a connection failure that was final.
    if (reserve_ || !impossible_.empty())
        return;
    const std::optional<Horloge::time_point> echeance = EcheanceApresArret(false);
    if (!echeance)
        return;
    reserve_ = std::make_unique<Reserve>();
    // The thread gets the heap address of the reserve and the address of p_, which hold as long as
    // both objects live; Pret and the destructor join before either goes. The deadline is copied.
    Reserve* r = reserve_.get();
    const Parametres* p = &p_;
    r->fil = FilSansSignaux([r, p, fin = *echeance] { r->ouverte = r->connexion->Ouvre(*p, fin, false, r->raison); });
}

// An open connection is accepted even after a stop, so a caller that must not go on then has to
// test the stop itself. Without one, an earlier final failure or a stop outside the clean-up ends
// the attempt before anything is tried.
bool SessionSftp::Pret(std::string& raison)
{
    if (cnx_->Ouverte())
        return true;
    if (!impossible_.empty()) {
        raison = textes::PasDeConnexion;
        return false;
    }
    if (Interrompu() && !nettoyage_) {
        raison = textes::Interrompu;
        return false;
    }
    // A new connection knows nothing yet.
    ++numero_;
    // The join may wait until the reserve's own attempt ends. If it opened, the swap puts it in
    // use and leaves the old, closed connection in the reserve, so the Ferme below acts on the one
    // not kept. If it failed, the code goes on to connect directly.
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
    if (Interrompu()) {
        const std::optional<Horloge::time_point> e = EcheanceApresArret(false);
        if (!e) {
            raison = textes::Interrompu;
            return false;
        }
        echeance = *e;
    }
    std::string pourquoi;
    if (cnx_->Ouvre(p_, echeance, !Interrompu(), pourquoi))
        return true;
    raison = pourquoi;
    // Only a failure without a stop is final. Its reason goes to the report once; this caller and
    // later ones get the general text instead. A failure after a stop is returned with its own
    // reason and leaves impossible_ empty.
    if (!Interrompu()) {
        impossible_ = pourquoi;
        rapport_.Erreur(pourquoi);
        raison = textes::PasDeConnexion;
    }
    return false;
}

// Outside a stop the delay counts from this call. After one, the clean-up's remaining time
// applies, which depends on whether a connection is open; hence Debut calls Pret first.
std::optional<Horloge::time_point> SessionSftp::EcheanceCommande() const
{
    if (Interrompu())
        return nettoyage_ ? EcheanceApresArret(cnx_->Ouverte()) : std::nullopt;
    return Horloge::now() + std::chrono::seconds(delaiCommandeS_);
}

IssueSftp SessionSftp::SansReponse(long rc, long delaiS)
{
    if (rc == AttenteArretee)
        return connecteur::SansReponse(std::string(textes::Interrompu));
    // The unanswered request may still be under way, so the connection is not reused: the next
    // command finds it closed and Pret makes another, while files opened on it are no longer found
    // by Trouve.
    cnx_->Ferme(false);
    if (Interrompu())
        return connecteur::SansReponse(std::string(textes::Interrompu));
    // The message takes milliseconds: a delay of 30 seconds is passed as 30000.
    if (rc == AttenteDepassee)
        return connecteur::SansReponse(
            plat::Complete(plat::textes::ReseauDelaiReponse, {LieuServeur(p_), std::to_string(delaiS * 1000)}));
    if (rc == ErreurProtocole)
        return connecteur::SansReponse(plat::Complete(plat::textes::ReseauReponseIncomprehensible, {LieuServeur(p_), "SFTP"}));
    return connecteur::SansReponse(plat::Complete(plat::textes::ReseauConnexionPerdue, {LieuServeur(p_)}));
}

// The connection comes before the deadline, so the time spent connecting is not taken from the
// command delay. An empty result means `issue` already holds the answer to return.
std::optional<Horloge::time_point> SessionSftp::Debut(IssueSftp& issue)
{
    std::string raison;
    if (!Pret(raison)) {
        issue = connecteur::SansReponse(raison);
        return std::nullopt;
    }
    std::optional<Horloge::time_point> echeance = EcheanceCommande();
    if (!echeance)
        issue = connecteur::SansReponse(std::string(textes::Interrompu));
    return echeance;
}

// More than one awaited type means that data is expected beside a possible status. Etat awaits
// Attributs or Statut, so a status Ok without attributes becomes ErreurProtocole; Commande awaits
// Statut alone, and there Ok is the success.
long SessionSftp::Demande(const sftp::Requete& requete, std::initializer_list<Genre> attendus, sftp::Reponse& reponse,
                          Horloge::time_point& echeance, SiArret siArret)
{
    const uint32_t id = cnx_->Sftp()->Envoie(requete, attendus);
    const long rc = AttendReponse(id, reponse, echeance, siArret);
    // Where data is awaited, a status says why not: never that it was done.
    if (rc == 0 && reponse.genre == Genre::Statut && reponse.statut == fx::Ok && attendus.size() > 1)
        return ErreurProtocole;
    return rc;
}

IssueSftp SessionSftp::Commande(const sftp::Requete& requete)
{
    IssueSftp issue;
    std::optional<Horloge::time_point> echeance = Debut(issue);
    if (!echeance)
        return issue;
    sftp::Reponse reponse;
    if (const long rc = Demande(requete, {Genre::Statut}, reponse, *echeance, SiArret::Vif); rc != 0)
        return SansReponse(rc, delaiCommandeS_);
    return reponse.statut == fx::Ok ? Faite() : Refus(reponse.statut);
}

IssueSftp SessionSftp::Renomme(const std::string& de, const std::string& vers)
{
    return Commande(sftp::Requete(Genre::Renommage).Chaine(de).Chaine(vers));
}

IssueSftp SessionSftp::RenommeRemplacant(const std::string& de, const std::string& vers)
{
    // The extensions on offer are read from the channel, so a connection must exist before the
    // question is asked. Commande calls Pret again, which returns at once while that connection is
    // open.
    std::string raison;
    if (!Pret(raison))
        return connecteur::SansReponse(raison);
    // Not offered: nothing is sent, the server's own answer to a request it does not know.
    if (!cnx_->Sftp()->Offre(sftp::RenommagePosix))
        return Refus(fx::NonPrisEnCharge);
    return Commande(sftp::Requete(Genre::Etendue).Chaine(sftp::RenommagePosix).Chaine(de).Chaine(vers));
}

IssueSftp SessionSftp::Supprime(const std::string& chemin)
{
    return Commande(sftp::Requete(Genre::Suppression).Chaine(chemin));
}

IssueSftp SessionSftp::CreeDossier(const std::string& chemin)
{
    return Commande(sftp::Requete(Genre::CreationDossier).Chaine(chemin).Attributs(DroitsDossier));
}

IssueSftp SessionSftp::Etat(const std::string& chemin, AttributsSftp& attributs)
{
    // Cleared first: on a refusal or a missing reply the caller finds default attributes, not
    // those of an earlier call.
    attributs = {};
    IssueSftp issue;
    std::optional<Horloge::time_point> echeance = Debut(issue);
    if (!echeance)
        return issue;
    sftp::Reponse reponse;
    const long rc = Demande(sftp::Requete(Genre::Etat).Chaine(chemin), {Genre::Attributs, Genre::Statut}, reponse,
                            *echeance, SiArret::Vif);
    if (rc != 0)
        return SansReponse(rc, delaiCommandeS_);
    if (reponse.genre == Genre::Statut)
        return Refus(reponse.statut);
    attributs = reponse.attributs;
    return Faite();
}

// Opens the folder, reads it batch by batch, then closes it, which is also done after a refused
// read. Names are added to `entrees` without clearing it, and a failure part way leaves those
// already added.
IssueSftp SessionSftp::Liste(const std::string& chemin, std::vector<EntreeSftp>& entrees)
{
    IssueSftp issue;
    std::optional<Horloge::time_point> echeance = Debut(issue);
    if (!echeance)
        return issue;
    sftp::Reponse reponse;
    long rc = Demande(sftp::Requete(Genre::OuvertureDossier).Chaine(chemin), {Genre::Poignee, Genre::Statut}, reponse,
                      *echeance, SiArret::Vif);
    if (rc != 0)
        return SansReponse(rc, delaiCommandeS_);
    if (reponse.genre == Genre::Statut)
        return Refus(reponse.statut);
    // Moved out because `reponse` is filled again by each request below, while the handle is
    // needed until the close.
    const std::string poignee = std::move(reponse.poignee);
    // The names, a batch each reply, until the end; what is held is bounded, each reply counted.
    issue = Faite();
    // An estimate of memory, not a count of names: two names of 10 bytes in one reply add 64 + 2 *
    // (10 + 64) = 212. The 64 for each reply also ends a run of empty batches, after 262144 of
    // them at 16 MiB.
    size_t total = 0;
    for (;;) {
        rc = Demande(sftp::Requete(Genre::LectureDossier).Chaine(poignee), {Genre::Noms, Genre::Statut}, reponse,
                     *echeance, SiArret::Vif);
        if (rc != 0)
            return SansReponse(rc, delaiCommandeS_);
        // FinFichier is the normal end of a listing. Another status is kept as the refusal, and
        // the loop still leads to the close.
        if (reponse.genre == Genre::Statut) {
            if (reponse.statut != fx::FinFichier)
                issue = Refus(reponse.statut);
            break;
        }
        total += 64;
        for (EntreeSftp& e : reponse.noms) {
            total += e.nom.size() + 64;
            if (e.nom != "." && e.nom != "..")
                entrees.push_back(std::move(e));
        }
        if (total > TailleMaxListe) {
            cnx_->Ferme(false);
            return connecteur::SansReponse(plat::Complete(textes::ListeTropLongue, {std::to_string(TailleMaxListe >> 20)}));
        }
        // A reply for each batch of names: the command delay goes on from it.
        if (!Interrompu())
            *echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
    }
    rc = Demande(sftp::Requete(Genre::Fermeture).Chaine(poignee), {Genre::Statut}, reponse, *echeance, SiArret::Vif);
    if (rc != 0)
        return issue.Refusee() ? issue : SansReponse(rc, delaiCommandeS_);
    // The close's status matters only when the reading succeeded; an earlier refusal is the one
    // the caller gets.
    if (!issue.Faite() || reponse.statut == fx::Ok)
        return issue;
    return Refus(reponse.statut);
}

IssueSftp SessionSftp::Ouvre(const std::string& chemin, Ouverture ouverture, FichierSftp& fichier)
{
    // 0 stands for no open file: prochain_ starts at 1, so Trouve finds nothing for 0 if the
    // opening fails.
    fichier.id = 0;
    const bool lecture = ouverture == Ouverture::Lecture;
    std::optional<Horloge::time_point> echeance;
    IssueSftp issue;
    if (!lecture) {
        echeance = Debut(issue);
    } else {
        // A download: a stop ends it at once.
        std::string raison;
        if (!Pret(raison))
            return connecteur::SansReponse(raison);
        // Needed after Pret, which accepts an open connection despite a stop. A read is refused
        // even during the clean-up, whereas a write goes through Debut and may then start.
        if (Interrompu())
            return connecteur::SansReponse(std::string(textes::Interrompu));
        echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
    }
    if (!echeance)
        return issue;
    // Exactly one of the last two flags goes with a write: exclusive gives 0x02 + 0x08 + 0x20 =
    // 0x2A, which fails on an existing file; otherwise 0x02 + 0x08 + 0x10 = 0x1A, which empties
    // it.
    const uint32_t drapeaux =
        lecture ? sftp::ouverture::Lecture
                : sftp::ouverture::Ecriture | sftp::ouverture::Creation |
                      (ouverture == Ouverture::EcritureExclusive ? sftp::ouverture::Exclusive : sftp::ouverture::Troncature);
    sftp::Reponse reponse;
    const long rc =
        Demande(sftp::Requete(Genre::Ouverture)
                    .Chaine(chemin)
                    .Entier(drapeaux)
                    .Attributs(lecture ? std::nullopt : std::optional<uint32_t>(DroitsFichier)),
                {Genre::Poignee, Genre::Statut}, reponse, *echeance, lecture ? SiArret::Abandonne : SiArret::Vif);
    if (rc != 0)
        return SansReponse(rc, delaiCommandeS_);
    if (reponse.genre == Genre::Statut)
        return Refus(reponse.statut);
    fichier.id = prochain_++;
    Ouvert& o = ouverts_[fichier.id];
    o.poignee = std::move(reponse.poignee);
    o.connexion = numero_;
    o.lecture = lecture;
    return Faite();
}

IssueSftp SessionSftp::FichierPerdu() const
{
    return connecteur::SansReponse(Interrompu() ? std::string(textes::Interrompu)
                                                : plat::Complete(plat::textes::ReseauConnexionPerdue, {LieuServeur(p_)}));
}

// The counter moves only when Pret tries a new connection, so a file of a connection just closed
// still has the current number; the Ouverte test covers that interval. The pointer refers to a map
// element and is valid until that element is erased.
SessionSftp::Ouvert* SessionSftp::Trouve(const FichierSftp& fichier)
{
    const auto i = ouverts_.find(fichier.id);
    if (i == ouverts_.end() || i->second.connexion != numero_ || !cnx_->Ouverte())
        return nullptr;
    return &i->second;
}

// The queue must not be empty. A return of 0 means that a reply came, not that the write
// succeeded: callers must look at `refus`, which keeps the first refusal because later ones may
// only follow from it.
long SessionSftp::AttendEcriture(Ouvert& o, Horloge::time_point& echeance)
{
    sftp::Reponse reponse;
    const long rc = AttendReponse(o.ecritures.front().first, reponse, echeance, SiArret::Calage);
    if (rc != 0)
        return rc;
    o.enVol -= o.ecritures.front().second;
    o.ecritures.pop_front();
    if (reponse.statut != fx::Ok && !o.refus)
        o.refus = Refus(reponse.statut);
    return 0;
}

// Success means the data was sent, not that the server accepted it: a refusal can surface in a
// later Ecrit or in Ferme. After a refusal is known, no more data is sent for this file. Empty
// data sends nothing and succeeds.
IssueSftp SessionSftp::Ecrit(FichierSftp& fichier, std::string_view donnees)
{
    Ouvert* o = Trouve(fichier);
    if (!o)
        return FichierPerdu();
    if (o->refus)
        return *o->refus;
    Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    bool arrete = false;
    for (size_t debut = 0; debut < donnees.size();) {
        // A stop ends the data.
        if (Interrompu()) {
            arrete = true;
            break;
        }
        const size_t bloc = std::min(TailleBloc, donnees.size() - debut);
        // Blocks of 32 KiB fill the 256 KiB window with eight; the ninth waits for the oldest
        // acknowledgement. The test for enVol above 0 makes sure there is a write to wait for.
        if (o->enVol > 0 && o->enVol + bloc > EnVolMax) {
            const long rc = AttendEcriture(*o, echeance);
            if (rc != 0)
                return SansReponse(rc, delaiLectureS_);
            if (o->refus)
                return *o->refus;
            // Each acknowledgement renews the delay, so it measures a standstill and not the whole
            // transfer. After a stop the deadline is no longer pushed back.
            if (!Interrompu())
                echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
            continue;
        }
        const uint32_t id = cnx_->Sftp()->Envoie(
            sftp::Requete(Genre::Ecriture).Chaine(o->poignee).Entier64(o->decalage).Chaine(donnees.substr(debut, bloc)),
            {Genre::Statut});
        o->ecritures.emplace_back(id, bloc);
        o->enVol += bloc;
        // Kept with the file, not with the call: the next Ecrit continues at this offset. 70 KiB
        // from offset 0 go as 32, 32 and 6 KiB.
        o->decalage += bloc;
        debut += bloc;
    }
    if (!arrete)
        return Faite();
    // What went is acknowledged (until DelaiCalageMs after the stop), nothing more is sent.
    echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(DelaiCalageMs));
    while (!o->ecritures.empty())
        if (const long rc = AttendEcriture(*o, echeance); rc != 0)
            return SansReponse(rc, delaiLectureS_);
    if (o->refus)
        return *o->refus;
    // Reached even when everything sent was acknowledged, since part of `donnees` was never sent.
    return connecteur::SansReponse(std::string(textes::Interrompu));
}

// Counts requests at their full size whatever comes back, so at most eight reads of 32 KiB are
// outstanding. Offsets assume full blocks; Lit corrects them after a short read.
void SessionSftp::DemandeLectures(Ouvert& o)
{
    CanalSftp& canal = *cnx_->Sftp();
    while (!o.fin && o.lectures.size() * TailleBloc < EnVolMax) {
        const uint32_t id = canal.Envoie(sftp::Requete(Genre::Lecture)
                                             .Chaine(o.poignee)
                                             .Entier64(o.decalage)
                                             .Entier(static_cast<uint32_t>(TailleBloc)),
                                         {Genre::Donnees, Genre::Statut});
        o.lectures.push_back({id, o.decalage, TailleBloc});
        o.decalage += TailleBloc;
    }
}

// Gives what is already held before asking for more, and may return fewer bytes than `taille`.
// Done with `lus` at 0 is the end of the file when `taille` is not 0.
IssueSftp SessionSftp::Lit(FichierSftp& fichier, char* tampon, size_t taille, size_t& lus)
{
    lus = 0;
    Ouvert* o = Trouve(fichier);
    if (!o)
        return FichierPerdu();
    Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    // Equal also at the start, both being 0. The loop leaves with data in hand, at the end of the
    // file or on a failure; an empty data reply is a protocol error, as it would bring no
    // progress.
    while (o->donne == o->recues.size()) {
        o->recues.clear();
        o->donne = 0;
        if (o->fin && o->lectures.empty())
            return Faite();
        DemandeLectures(*o);
        // A copy, because the queue's front is removed below while the offset and size are still
        // used.
        const Lecture lecture = o->lectures.front();
        sftp::Reponse reponse;
        long rc = AttendReponse(lecture.id, reponse, echeance, SiArret::Abandonne);
        // Data: never none, never more than asked; a status says why not.
        if (rc == 0 && (reponse.genre == Genre::Statut ? reponse.statut == fx::Ok
                                                       : reponse.donnees.empty() || reponse.donnees.size() > lecture.taille))
            rc = ErreurProtocole;
        if (rc != 0)
            return SansReponse(rc, delaiLectureS_);
        o->lectures.pop_front();
        if (reponse.genre == Genre::Statut && reponse.statut != fx::FinFichier)
            return Refus(reponse.statut);
        // At the end, or after a short read, the reads asked beyond go: what follows a short
        // read is asked again.
        if (reponse.genre == Genre::Statut || reponse.donnees.size() < lecture.taille) {
            // Example: the read at 0 asks for 32768 bytes and gets 20000. The reads at 32768 and
            // beyond would leave a gap, so their replies are given up and reading resumes at
            // 20000.
            for (const Lecture& l : o->lectures)
                cnx_->Sftp()->Oublie(l.id);
            o->lectures.clear();
            o->fin = reponse.genre == Genre::Statut;
            o->decalage = lecture.decalage + reponse.donnees.size();
        }
        o->recues = std::move(reponse.donnees);
        echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    }
    // With 32768 bytes held and a buffer of 10000, four calls give 10000, 10000, 10000 and 2768;
    // only the next one waits for another reply.
    lus = std::min(taille, o->recues.size() - o->donne);
    std::memcpy(tampon, o->recues.data() + o->donne, lus);
    o->donne += lus;
    return Faite();
}

// The file is forgotten before any wait, so whatever the outcome its id is spent, and a second
// Ferme gets the answer for a lost file.
IssueSftp SessionSftp::Ferme(FichierSftp& fichier)
{
    Ouvert* o = Trouve(fichier);
    std::optional<Ouvert> ouvert;
    // The state is moved out before the erase, which destroys the element `o` points to; the
    // queues and the handle are still needed below.
    if (o)
        ouvert = std::move(*o);
    ouverts_.erase(fichier.id);
    fichier.id = 0;
    if (!ouvert)
        return FichierPerdu();
    CanalSftp& canal = *cnx_->Sftp();
    for (const Lecture& l : ouvert->lectures)
        canal.Oublie(l.id);
    // Sent behind the last writes: a file written, the server's last word on its data.
    const uint32_t id = canal.Envoie(sftp::Requete(Genre::Fermeture).Chaine(ouvert->poignee), {Genre::Statut});
    // The writes' replies come first, the read delay from each, then the close's, the command
    // delay; after a stop, a file written has until DelaiCalageMs after it.
    auto delai = [&] {
        // Worked out afresh at each call: with two writes pending it gives the read delay now and
        // after the first acknowledgement, then the command delay after the second.
        return Horloge::now() + std::chrono::seconds(ouvert->ecritures.empty() ? delaiCommandeS_ : delaiLectureS_);
    };
    Horloge::time_point echeance = delai();
    if (!ouvert->lecture && Interrompu())
        echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(DelaiCalageMs));
    while (!ouvert->ecritures.empty()) {
        if (const long rc = AttendEcriture(*ouvert, echeance); rc != 0)
            return SansReponse(rc, delaiLectureS_);
        // After a stop the deadline stays where it is, so a series of slow acknowledgements cannot
        // prolong the close.
        if (!Interrompu())
            echeance = delai();
    }
    sftp::Reponse reponse;
    const long rc = AttendReponse(id, reponse, echeance, ouvert->lecture ? SiArret::Abandonne : SiArret::Calage);
    if (rc != 0)
        return SansReponse(rc, delaiCommandeS_);
    // A refused write outweighs the close's status: the server may close the handle successfully
    // although part of the data was not written.
    if (ouvert->refus)
        return *ouvert->refus;
    return reponse.statut == fx::Ok ? Faite() : Refus(reponse.statut);
}

} // namespace connecteur
