#include "publish/connecteur/SessionSftp.h"

#include <algorithm>

#include "platform/Textes.h"
#include "platform/TexteAnsi.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

AttributsSftp Attributs(const LIBSSH2_SFTP_ATTRIBUTES& a)
{
    AttributsSftp attributs;
    if (a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)
        attributs.droits = static_cast<uint32_t>(a.permissions);
    if (a.flags & LIBSSH2_SFTP_ATTR_SIZE)
        attributs.taille = a.filesize;
    return attributs;
}

IssueSftp Faite()
{
    return {plat::ReponseDistante::Faite, 0, {}};
}

IssueSftp SansReponse(std::string raison)
{
    return {plat::ReponseDistante::SansReponse, 0, std::move(raison)};
}

} // namespace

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
    connecteur::Pause(ms);
}

long SessionSftp::Attend(const std::function<long()>& appel, Horloge::time_point& echeance, SiArret siArret)
{
    return cnx_->Attend(appel, echeance, siArret, [this] { DemarreReserve(); });
}

void SessionSftp::DemarreReserve()
{
    if (reserve_ || !impossible_.empty())
        return;
    const std::optional<Horloge::time_point> echeance = EcheanceApresArret(false);
    if (!echeance)
        return;
    reserve_ = std::make_unique<Reserve>();
    Reserve* r = reserve_.get();
    const Parametres* p = &p_;
    r->fil = FilSansSignaux([r, p, fin = *echeance] { r->ouverte = r->connexion->Ouvre(*p, fin, false, r->raison); });
}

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
    if (!Interrompu()) {
        impossible_ = pourquoi;
        rapport_.Erreur(pourquoi);
        raison = textes::PasDeConnexion;
    }
    return false;
}

std::optional<Horloge::time_point> SessionSftp::EcheanceCommande() const
{
    if (Interrompu())
        return nettoyage_ ? EcheanceApresArret(cnx_->Ouverte()) : std::nullopt;
    return Horloge::now() + std::chrono::seconds(delaiCommandeS_);
}

IssueSftp SessionSftp::Issue(long rc, long delaiS)
{
    if (rc >= 0)
        return Faite();
    if (rc == LIBSSH2_ERROR_SFTP_PROTOCOL && cnx_->Ouverte()) {
        const auto statut = static_cast<uint32_t>(libssh2_sftp_last_error(cnx_->Sftp()));
        return {plat::ReponseDistante::Refusee, statut, TexteStatut(statut)};
    }
    if (rc == AttenteArretee)
        return SansReponse(std::string(textes::Interrompu));
    cnx_->Ferme(false);
    if (Interrompu())
        return SansReponse(std::string(textes::Interrompu));
    if (rc == AttenteDepassee)
        return SansReponse(plat::Complete(plat::textes::ReseauDelaiReponse, {LieuServeur(p_), std::to_string(delaiS * 1000)}));
    // libssh2 gives up a reply after its own minute.
    if (rc == LIBSSH2_ERROR_TIMEOUT)
        return SansReponse(plat::Complete(plat::textes::ReseauDelaiReponse, {LieuServeur(p_), "60000"}));
    return SansReponse(plat::Complete(plat::textes::ReseauConnexionPerdue, {LieuServeur(p_)}));
}

IssueSftp SessionSftp::Commande(const std::function<long()>& appel)
{
    std::string raison;
    if (!Pret(raison))
        return SansReponse(raison);
    std::optional<Horloge::time_point> echeance = EcheanceCommande();
    if (!echeance)
        return SansReponse(std::string(textes::Interrompu));
    return Issue(Attend(appel, *echeance, SiArret::Vif), delaiCommandeS_);
}

IssueSftp SessionSftp::Renomme(const std::string& de, const std::string& vers)
{
    return Commande([&] {
        return static_cast<long>(libssh2_sftp_rename_ex(
            cnx_->Sftp(), de.data(), static_cast<unsigned>(de.size()), vers.data(), static_cast<unsigned>(vers.size()),
            LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE));
    });
}

IssueSftp SessionSftp::Supprime(const std::string& chemin)
{
    return Commande([&] {
        return static_cast<long>(libssh2_sftp_unlink_ex(cnx_->Sftp(), chemin.data(), static_cast<unsigned>(chemin.size())));
    });
}

IssueSftp SessionSftp::Etat(const std::string& chemin, AttributsSftp& attributs)
{
    LIBSSH2_SFTP_ATTRIBUTES a{};
    const IssueSftp issue = Commande([&] {
        return static_cast<long>(libssh2_sftp_stat_ex(cnx_->Sftp(), chemin.data(), static_cast<unsigned>(chemin.size()),
                                                      LIBSSH2_SFTP_STAT, &a));
    });
    attributs = issue.Faite() ? Attributs(a) : AttributsSftp{};
    return issue;
}

IssueSftp SessionSftp::CreeDossier(const std::string& chemin)
{
    return Commande([&] {
        return static_cast<long>(
            libssh2_sftp_mkdir_ex(cnx_->Sftp(), chemin.data(), static_cast<unsigned>(chemin.size()), 0755));
    });
}

IssueSftp SessionSftp::Liste(const std::string& chemin, std::vector<EntreeSftp>& entrees)
{
    std::string raison;
    if (!Pret(raison))
        return SansReponse(raison);
    std::optional<Horloge::time_point> echeance = EcheanceCommande();
    if (!echeance)
        return SansReponse(std::string(textes::Interrompu));
    LIBSSH2_SFTP_HANDLE* h = nullptr;
    long rc = cnx_->OuvreFichier(chemin, 0, LIBSSH2_SFTP_OPENDIR, h, *echeance, SiArret::Vif, [this] { DemarreReserve(); });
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
            entrees.push_back({std::string(n), Attributs(a)});
        // A reply for each batch of names: the command delay goes on from it.
        if (!Interrompu())
            *echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
    }
    if (rc == LIBSSH2_ERROR_BUFFER_TOO_SMALL) {
        cnx_->Ferme(false);
        return SansReponse(total > TailleMaxListe
                               ? plat::Complete(textes::ListeTropLongue, {std::to_string(TailleMaxListe >> 20)})
                               : std::string(textes::ListeIllisible));
    }
    if (rc < 0) {
        IssueSftp issue = Issue(rc, delaiCommandeS_);
        if (cnx_->Ouverte())
            cnx_->FermeHandle(h, *echeance, SiArret::Vif, [this] { DemarreReserve(); });
        return issue;
    }
    return Issue(cnx_->FermeHandle(h, *echeance, SiArret::Vif, [this] { DemarreReserve(); }), delaiCommandeS_);
}

IssueSftp SessionSftp::Ouvre(const std::string& chemin, Ouverture ouverture, FichierSftp& fichier)
{
    fichier.id = 0;
    std::string raison;
    if (!Pret(raison))
        return SansReponse(raison);
    const bool lecture = ouverture == Ouverture::Lecture;
    // A download: a stop ends it at once.
    if (lecture && Interrompu())
        return SansReponse(std::string(textes::Interrompu));
    std::optional<Horloge::time_point> echeance =
        lecture ? Horloge::now() + std::chrono::seconds(delaiCommandeS_) : EcheanceCommande();
    if (!echeance)
        return SansReponse(std::string(textes::Interrompu));
    const unsigned long drapeaux = lecture ? LIBSSH2_FXF_READ
                                   : LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT |
                                         (ouverture == Ouverture::EcritureExclusive ? LIBSSH2_FXF_EXCL : LIBSSH2_FXF_TRUNC);
    LIBSSH2_SFTP_HANDLE* h = nullptr;
    const long rc = cnx_->OuvreFichier(chemin, drapeaux, LIBSSH2_SFTP_OPENFILE, h, *echeance,
                                       lecture ? SiArret::Abandonne : SiArret::Vif, [this] { DemarreReserve(); });
    if (rc != 0)
        return Issue(rc, delaiCommandeS_);
    fichier.id = prochain_++;
    ouverts_[fichier.id] = {h, numero_, lecture};
    return Faite();
}

IssueSftp SessionSftp::FichierPerdu() const
{
    return SansReponse(Interrompu() ? std::string(textes::Interrompu)
                                    : plat::Complete(plat::textes::ReseauConnexionPerdue, {LieuServeur(p_)}));
}

SessionSftp::Ouvert* SessionSftp::Trouve(const FichierSftp& fichier)
{
    const auto i = ouverts_.find(fichier.id);
    if (i == ouverts_.end() || i->second.connexion != numero_ || !cnx_->Ouvert(i->second.h))
        return nullptr;
    return &i->second;
}

IssueSftp SessionSftp::Ecrit(FichierSftp& fichier, std::string_view donnees)
{
    Ouvert* o = Trouve(fichier);
    if (!o)
        return FichierPerdu();
    // What was written and not yet acknowledged is given again to each call, as libssh2 wants it.
    size_t debut = 0, enVol = 0;
    bool arrete = false;
    Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    while (debut < donnees.size()) {
        // A stop ends the data: what is in flight is acknowledged, nothing more is sent.
        if (Interrompu() && !arrete) {
            arrete = true;
            echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(DelaiCalageMs));
        }
        if (arrete && enVol == 0)
            break;
        const size_t nombre = arrete ? enVol : std::min(donnees.size() - debut, EnVolMax);
        const long rc = Attend([&] { return static_cast<long>(libssh2_sftp_write(o->h, donnees.data() + debut, nombre)); },
                               echeance, SiArret::Calage);
        if (rc < 0)
            return Issue(rc, delaiLectureS_);
        debut += static_cast<size_t>(rc);
        // libssh2 made packets of all it was given.
        enVol = nombre - static_cast<size_t>(rc);
        if (rc > 0 && !arrete)
            echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    }
    if (arrete)
        return SansReponse(std::string(textes::Interrompu));
    return Faite();
}

IssueSftp SessionSftp::Lit(FichierSftp& fichier, char* tampon, size_t taille, size_t& lus)
{
    lus = 0;
    Ouvert* o = Trouve(fichier);
    if (!o)
        return FichierPerdu();
    Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiLectureS_);
    const long rc = Attend([&] { return static_cast<long>(libssh2_sftp_read(o->h, tampon, taille)); }, echeance,
                           SiArret::Abandonne);
    if (rc < 0)
        return Issue(rc, delaiLectureS_);
    lus = static_cast<size_t>(rc);
    return Faite();
}

IssueSftp SessionSftp::Ferme(FichierSftp& fichier)
{
    Ouvert* o = Trouve(fichier);
    const Ouvert ouvert = o ? *o : Ouvert{};
    ouverts_.erase(fichier.id);
    fichier.id = 0;
    if (!o)
        return FichierPerdu();
    // A file written: after a stop, its close has until DelaiCalageMs after it.
    Horloge::time_point echeance = Horloge::now() + std::chrono::seconds(delaiCommandeS_);
    if (!ouvert.lecture && Interrompu())
        echeance = std::min(echeance, MomentArret() + std::chrono::milliseconds(DelaiCalageMs));
    LIBSSH2_SFTP_HANDLE* h = ouvert.h;
    return Issue(cnx_->FermeHandle(h, echeance, ouvert.lecture ? SiArret::Abandonne : SiArret::Calage,
                                   [this] { DemarreReserve(); }),
                 delaiCommandeS_);
}

} // namespace connecteur
