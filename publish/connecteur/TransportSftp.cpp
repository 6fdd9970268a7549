/*
 * Carries out one upload over SFTP under the platform's replacement rule. EnvoieRemplacantSftp
 * builds a TransportSftp and hands it to plat::EnvoieRemplacant, which works through its methods
 * to write, rename, delete and look at names in a single folder. Each method turns an SFTP issue
 * into the platform's answer and keeps a refusal by the server apart from the lack of a reply,
 * since only a refusal tells something about the remote file. The connection's knowledge and the
 * upload lock are held by reference, so they outlast one transport and serve the next upload.
 */
#include "publish/connecteur/TransportSftp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Textes.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

using G = plat::VueNom::Genre;

// Also used for trouble on this side, such as an unreadable local file or a stop, so that it is
// not taken for a refusal by the server.
IssueSftp SansReponse(std::string raison)
{
    return {plat::ReponseDistante::SansReponse, 0, std::move(raison)};
}

// What a name's attributes show: a file with its size, a folder, else not told apart.
plat::VueNom Vue(const AttributsSftp& a)
{
    if (a.Dossier())
        return {G::Dossier, -1};
    if (!a.Fichier())
        return {};
    // A size that was not sent, or that exceeds what a long long can hold, becomes -1 instead of
    // wrapping to a wrong number.
    return {G::Fichier, a.taille && *a.taille <= static_cast<uint64_t>(INT64_MAX) ? static_cast<long long>(*a.taille) : -1};
}

// Reads `fd` into `tampon` until it is full or the file ends: the bytes read (`erreur` set when
// the reading failed).
size_t LitLocal(int fd, std::vector<char>& tampon, bool& erreur)
{
    size_t fin = 0;
    // One read may return less than was asked, so the loop goes on; a buffer left partly full
    // therefore means the end of the file or an error.
    while (fin < tampon.size()) {
        const ssize_t n = ::read(fd, tampon.data() + fin, tampon.size() - fin);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The flag is set but never cleared here, and the bytes read before the failure are
            // still returned.
            erreur = erreur || n < 0;
            break;
        }
        fin += static_cast<size_t>(n);
    }
    return fin;
}

} // namespace

TransportSftp::TransportSftp(CommandesSftp& commandes, SavoirConnexion& savoir, CleEnvois& cle,
                             std::string_view local, std::string_view dossier,
                             std::function<void(long long)> avancement)
    : c_(commandes), savoir_(savoir), cle_(cle), local_(local), dossier_(dossier), avancement_(std::move(avancement))
{
}

std::string TransportSftp::Chemin(const std::string& nom) const
{
    return CheminDistant(dossier_, nom);
}

SavoirConnexion& TransportSftp::Savoirs() const
{
    // A new connection number wipes the stat refusal and every folder's entry, as another server
    // process may behave differently. A reference obtained from Savoir() dies with the map, so it
    // must not be kept across a reconnection.
    if (savoir_.connexion != c_.NumeroConnexion())
        savoir_ = {c_.NumeroConnexion(), false, {}};
    return savoir_;
}

plat::IssueCommande TransportSftp::Ecrit(const std::string& nom, bool vide, bool exclusif, long long& envoyes)
{
    envoyes = 0;
    // An empty upload goes ahead even after a stop; Televerse makes the same exception, having no
    // data that could be cut short.
    if (!vide && c_.ArretDemande())
        return {plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
    bool ouvert = false;
    const IssueSftp issue = Televerse(vide ? std::string() : local_, Chemin(nom), envoyes, exclusif, ouvert);
    if (!issue.Refusee())
        return {issue.reponse, issue.raison};
    plat::IssueCommande refus{issue.reponse, issue.raison};
    refus.disquePlein = issue.statut == fx::PlusDePlace || issue.statut == fx::QuotaDepasse;
    // A server may say a full disk with its plain failure (OpenSSH's).
    refus.pleinPossible = refus.disquePlein || issue.statut == fx::Echec;
    refus.avantDonnees = !ouvert;
    // SFTP's plain failure is ambiguous. An exclusive opening refused with fx::Echec sets
    // avantDonnees, occupee and pleinPossible, but leaves disquePlein false.
    refus.occupee = exclusif && !ouvert && (issue.statut == fx::ExisteDeja || issue.statut == fx::Echec);
    return refus;
}

plat::IssueCommande TransportSftp::Renomme(const std::string& de, const std::string& vers)
{
    // In one step over an existing file where the server offers it (OpenSSH's posix-rename),
    // else the plain rename, which such a server refuses onto an existing name.
    IssueSftp issue = c_.RenommeRemplacant(Chemin(de), Chemin(vers));
    // Only "not supported" leads to the second attempt. Any other refusal stands, and without a
    // reply the first rename may already have taken effect, so it is not repeated.
    if (issue.Refusee() && issue.statut == fx::NonPrisEnCharge)
        issue = c_.Renomme(Chemin(de), Chemin(vers));
    // No such file: the source was gone (both names are in one folder, which is there).
    return IssueSuppression(issue);
}

plat::IssueCommande TransportSftp::Supprime(const std::string& nom)
{
    return IssueSuppression(c_.Supprime(Chemin(nom)));
}

plat::VueNom TransportSftp::Regarde(const std::string& nom)
{
    if (!Savoirs().statRefuse) {
        AttributsSftp attributs;
        const IssueSftp issue = c_.Etat(Chemin(nom), attributs);
        if (issue.Faite())
            return Vue(attributs);
        if (issue.Refusee() && issue.statut == fx::Introuvable)
            return {G::Absent, -1};
        // Silence says nothing about whether the server allows stat, so it is not remembered as a
        // refusal; the name is simply unknown.
        if (!issue.Refusee())
            return {};
        // Any refusal other than a missing name lands here: later looks over this connection skip
        // stat and go straight to the listing.
        Savoirs().statRefuse = true;
    }
    if (nom.starts_with('.'))
        return {};
    std::vector<EntreeSftp> entrees;
    if (!c_.Liste(CheminListe(dossier_), entrees).Faite())
        return {};
    const std::string serveur = plat::AnsiVersUtf8(nom);
    bool autreCasse = false;
    for (const EntreeSftp& e : entrees) {
        if (e.nom == serveur)
            return e.attributs.Fichier() || e.attributs.Dossier() ? Vue(e.attributs) : plat::VueNom{};
        // The loop goes on after a match that differs by case, because the exact name may come
        // later in the listing.
        autreCasse = autreCasse || plat::MemeNomSansCasse(e.nom, serveur);
    }
    // The server may ignore case, so a near match proves neither presence nor absence: looking for
    // "Index.html" where only "index.html" is listed gives an unknown view, not an absent one.
    return autreCasse ? plat::VueNom{} : plat::VueNom{G::Absent, -1};
}

bool TransportSftp::Liste(std::vector<std::string>& noms)
{
    std::vector<EntreeSftp> entrees;
    if (!c_.Liste(CheminListe(dossier_), entrees).Faite())
        return false;
    // An entry sent without rights is kept too, as nothing then shows that it is not a file.
    for (const EntreeSftp& e : entrees)
        if (e.attributs.Fichier() || !e.attributs.droits)
            noms.push_back(plat::Utf8VersAnsi(e.nom));
    return true;
}

bool TransportSftp::ArretDemande() const
{
    return c_.ArretDemande();
}

std::string TransportSftp::RaisonArret() const
{
    return std::string(textes::Interrompu);
}

plat::SavoirDossier& TransportSftp::Savoir()
{
    return Savoirs().dossiers[dossier_];
}

bool TransportSftp::NettoyagePermis()
{
    if (!cle_.cle)
        return false;
    // A lock that was tried but not obtained is tried again at each call. It is stored in cle_, so
    // once held it stays held after this transport is gone.
    if (!cle_.verrou || !cle_.verrou->Tenu())
        cle_.verrou.emplace(cle_.dossier);
    return cle_.verrou->Tenu();
}

std::string TransportSftp::VersServeur(const std::string& nom) const
{
    return plat::AnsiVersUtf8(nom);
}

std::string TransportSftp::DepuisServeur(const std::string& nom) const
{
    return plat::Utf8VersAnsi(nom);
}

IssueSftp TransportSftp::CreeDossiers()
{
    const std::string chemin = DossierDistant(dossier_);
    // Each slash closes a prefix to create, parents first. In "/www//img/" the leading slash and
    // the doubled one are skipped, which leaves "/www" and then "/www//img".
    for (size_t fin = chemin.find('/'); fin != std::string::npos; fin = chemin.find('/', fin + 1)) {
        if (fin == 0 || chemin[fin - 1] == '/')
            continue;
        const IssueSftp issue = c_.CreeDossier(chemin.substr(0, fin));
        // Creating a folder that already exists is refused, so a refusal must not end the loop.
        if (issue.SansReponse())
            return issue;
    }
    return {plat::ReponseDistante::Faite, 0, {}};
}

IssueSftp TransportSftp::Televerse(const std::string& local, const std::string& chemin, long long& envoyes,
                                   bool exclusif, bool& ouvert)
{
    ouvert = false;
    envoyes = 0;
    int fd = -1;
    long long taille = 0;
    if (!local.empty()) {
        fd = ::open(plat::CheminSysteme(local).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat etat;
        if (fd < 0 || ::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
            if (fd >= 0)
                ::close(fd);
            return SansReponse(plat::Complete(textes::FichierLocalIllisible, {local}));
        }
        // The size at opening is the reference for the bytes counted in lus, which is how a file
        // that changes during the sending is noticed.
        taille = etat.st_size;
    }
    // Closes the local file on every return below; for an empty upload fd is -1 and nothing is
    // closed.
    struct Fermeture {
        int fd;
        ~Fermeture()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } fermeture{fd};
    const Ouverture ouverture = exclusif ? Ouverture::EcritureExclusive : Ouverture::Ecriture;
    FichierSftp fichier;
    IssueSftp issue = c_.Ouvre(chemin, ouverture, fichier);
    // A missing folder: made, then the file opened again.
    if (issue.Refusee() && (issue.statut == fx::Introuvable || issue.statut == fx::CheminIntrouvable) &&
        !DossierDistant(dossier_).empty()) {
        const IssueSftp dossiers = CreeDossiers();
        if (dossiers.SansReponse())
            return dossiers;
        issue = c_.Ouvre(chemin, ouverture, fichier);
    }
    if (!issue.Faite())
        return issue;
    // From here the remote file is open, and each way out below goes through Ferme first.
    ouvert = true;
    // The data, read ahead from the local file; a stop ends it.
    std::vector<char> tampon(fd >= 0 ? TailleTampon : 0);
    long long lus = 0;
    bool erreurLocale = false, arrete = false;
    IssueSftp ecriture{plat::ReponseDistante::Faite, 0, {}};
    while (fd >= 0) {
        // Tested once per buffer, so up to TailleTampon bytes may be handed over between two
        // tests.
        if (c_.ArretDemande()) {
            arrete = true;
            break;
        }
        const size_t n = LitLocal(fd, tampon, erreurLocale);
        if (n == 0)
            break;
        lus += static_cast<long long>(n);
        // For 150 KiB read, the slices are 64, 64 and 22 KiB, and avancement_ receives 65536,
        // 131072 and 153600. A failed slice is not counted in envoyes.
        for (size_t debut = 0; debut < n && ecriture.Faite(); debut += TailleTranche) {
            const size_t tranche = std::min(TailleTranche, n - debut);
            ecriture = c_.Ecrit(fichier, std::string_view(tampon.data() + debut, tranche));
            if (!ecriture.Faite())
                break;
            envoyes += static_cast<long long>(tranche);
            if (avancement_)
                avancement_(envoyes);
        }
        if (!ecriture.Faite())
            break;
    }
    // A write left without reply because of a stop is not returned here; it goes on to the close
    // and is reported below as interrupted.
    if (ecriture.Refusee() || (ecriture.SansReponse() && !c_.ArretDemande())) {
        c_.Ferme(fichier);
        return ecriture;
    }
    // The close: the server's last word on the data.
    const IssueSftp fin = c_.Ferme(fichier);
    if (!fin.Faite())
        return fin;
    // A stop cuts the data short; an empty file is whole once closed.
    if (arrete || !ecriture.Faite() || (fd >= 0 && c_.ArretDemande()))
        return SansReponse(std::string(textes::Interrompu));
    // Tested after the stop, because a stopped upload also leaves lus short of taille and would be
    // blamed on a modified file. A file of 1000 bytes at opening that yields 1200 ends here.
    if (erreurLocale || (fd >= 0 && lus != taille))
        return SansReponse(std::string(textes::FichierLocalModifie));
    return {plat::ReponseDistante::Faite, 0, {}};
}

plat::IssueCommande IssueSuppression(const IssueSftp& issue)
{
    plat::IssueCommande i{issue.reponse, issue.raison};
    i.introuvable = issue.Refusee() && (issue.statut == fx::Introuvable || issue.statut == fx::CheminIntrouvable);
    return i;
}

plat::IssueRemplacement EnvoieRemplacantSftp(CommandesSftp& commandes, SavoirConnexion& savoir, CleEnvois& cle,
                                             std::string_view local, std::string_view dossier, std::string_view nom,
                                             plat::Effacement effacement, std::function<void(long long)> avancement)
{
    TransportSftp transport(commandes, savoir, cle, local, dossier, std::move(avancement));
    // The mode covers the whole rule and is switched off again before returning, since commandes
    // goes on to serve other work.
    commandes.Nettoyage(true);
    plat::IssueRemplacement issue = plat::EnvoieRemplacant(transport, std::string(nom), effacement);
    commandes.Nettoyage(false);
    return issue;
}

} // namespace connecteur
