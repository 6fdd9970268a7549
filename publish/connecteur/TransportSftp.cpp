#include "publish/connecteur/TransportSftp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return {G::Fichier, a.taille && *a.taille <= static_cast<uint64_t>(INT64_MAX) ? static_cast<long long>(*a.taille) : -1};
}

// Reads `fd` into `tampon` until it is full or the file ends: the bytes read (`erreur` set when
// the reading failed).
size_t LitLocal(int fd, std::vector<char>& tampon, bool& erreur)
{
    size_t fin = 0;
    while (fin < tampon.size()) {
        const ssize_t n = ::read(fd, tampon.data() + fin, tampon.size() - fin);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            erreur = erreur || n < 0;
            break;
        }
        fin += static_cast<size_t>(n);
    }
    return fin;
}

} // namespace

TransportSftp::TransportSftp(CommandesSftp& commandes, SavoirConnexion& savoir, std::string_view local,
                             std::string_view dossier)
    : c_(commandes), savoir_(savoir), local_(local), dossier_(dossier)
{
}

std::string TransportSftp::Chemin(const std::string& nom) const
{
    return CheminDistant(dossier_, nom);
}

SavoirConnexion& TransportSftp::Savoirs() const
{
    if (savoir_.connexion != c_.NumeroConnexion())
        savoir_ = {c_.NumeroConnexion(), false, {}};
    return savoir_;
}

plat::IssueCommande TransportSftp::Issue(const IssueSftp& issue, bool phrase)
{
    if (!issue.Refusee() || !phrase)
        return {issue.reponse, issue.raison};
    const bool plein = issue.statut == fx::PlusDePlace || issue.statut == fx::QuotaDepasse;
    return {issue.reponse, plat::Complete(plein ? plat::textes::EnvoiDisquePlein : plat::textes::EnvoiRefuse, {issue.raison})};
}

plat::IssueCommande TransportSftp::Renomme(const std::string& temporaire, const std::string& nom)
{
    return Issue(c_.Renomme(Chemin(temporaire), Chemin(nom)));
}

plat::IssueCommande TransportSftp::Supprime(const std::string& nom)
{
    return Issue(c_.Supprime(Chemin(nom)));
}

plat::VueNom TransportSftp::Regarde(const std::string& nom)
{
    plat::VueNom vue, autre;
    RegardeNoms(nom, {}, vue, autre);
    return vue;
}

void TransportSftp::RegardeNoms(const std::string& a, const std::string& b, plat::VueNom& vueA, plat::VueNom& vueB)
{
    vueA = vueB = {};
    if (!Savoirs().statRefuse) {
        std::optional<plat::VueNom> vue = Stat(a);
        if (vue) {
            vueA = *vue;
            if (b.empty() || !plat::Lisible(vueA))
                return;
            vue = Stat(b);
            if (vue) {
                vueB = *vue;
                return;
            }
            vueA = {};
        }
    }
    if (!ListePour(a, b.empty() ? a : b, vueA, vueB))
        vueA = vueB = {};
}

bool TransportSftp::Liste(const std::string& temporaire, const std::string& nom, plat::VueNom& vueTemporaire,
                          plat::VueNom& vueNom)
{
    return ListePour(temporaire, nom, vueTemporaire, vueNom);
}

std::optional<plat::VueNom> TransportSftp::Stat(const std::string& nom)
{
    AttributsSftp attributs;
    const IssueSftp issue = c_.Etat(Chemin(nom), attributs);
    if (issue.Refusee()) {
        if (issue.statut == fx::Introuvable)
            return plat::VueNom{G::Absent, -1};
        Savoirs().statRefuse = true;
        return std::nullopt;
    }
    if (!issue.Faite())
        return std::nullopt;
    return Vue(attributs);
}

bool TransportSftp::ListePour(const std::string& a, const std::string& b, plat::VueNom& vueA, plat::VueNom& vueB)
{
    for (int essai = 0; essai < 2; ++essai) {
        std::vector<EntreeSftp> entrees;
        const IssueSftp issue = c_.Liste(CheminListe(dossier_), entrees);
        if (issue.Refusee())
            return false;
        if (!issue.Faite())
            continue;
        std::vector<plat::EntreeVue> vues;
        vues.reserve(entrees.size());
        for (EntreeSftp& e : entrees)
            vues.push_back({std::move(e.nom), e.attributs.Fichier() || e.attributs.Dossier() ? Vue(e.attributs)
                                                                                           : plat::VueNom{}});
        vueA = plat::VueDansListe(vues, plat::AnsiVersUtf8(a));
        vueB = plat::VueDansListe(vues, plat::AnsiVersUtf8(b));
        return true;
    }
    return false;
}

plat::IssueCommande TransportSftp::RetireTemporaire(const std::string& temporaire)
{
    plat::IssueCommande issue{plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
    for (int essai = 0; essai < 2 && issue.reponse == plat::ReponseDistante::SansReponse; ++essai) {
        if (essai > 0 && c_.Impossible())
            break;
        issue = Supprime(temporaire);
    }
    return issue;
}

plat::IssueCommande TransportSftp::VideTemporaire(const std::string& temporaire)
{
    long long envoyes = 0;
    return EcritTemporaire({}, temporaire, envoyes, false);
}

plat::IssueCommande TransportSftp::EnvoieTemporaire(const std::string& temporaire, long long& envoyes)
{
    envoyes = 0;
    if (c_.ArretDemande())
        return {plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
    return EcritTemporaire(local_, temporaire, envoyes, true);
}

bool TransportSftp::ArretDemande() const
{
    return c_.ArretDemande();
}

void TransportSftp::Pause(int ms)
{
    c_.Pause(ms);
}

std::string TransportSftp::RaisonArret() const
{
    return std::string(textes::Interrompu);
}

plat::SavoirDossier TransportSftp::Savoir() const
{
    const SavoirConnexion& s = Savoirs();
    const auto i = s.dossiers.find(dossier_);
    return i == s.dossiers.end() ? plat::SavoirDossier{} : i->second;
}

void TransportSftp::Apprend(const plat::SavoirDossier& savoir)
{
    Savoirs().dossiers[dossier_] = savoir;
}

std::string TransportSftp::NomTemporaire(const std::string& nom)
{
    return plat::Utf8VersAnsi(plat::NomTemporaireEnvoi(plat::AnsiVersUtf8(nom)));
}

std::string TransportSftp::AutreTemporaire(const std::string& nom)
{
    return plat::Utf8VersAnsi(plat::NomSondeEnvoi(plat::AnsiVersUtf8(nom)));
}

plat::IssueCommande TransportSftp::EnvoieDirect(const std::string& nom)
{
    if (c_.ArretDemande())
        return {plat::ReponseDistante::SansReponse, std::string(textes::Interrompu)};
    long long envoyes = 0;
    return Issue(Televerse(local_, Chemin(nom), envoyes, false));
}

plat::IssueCommande TransportSftp::EcritTemporaire(const std::string& local, const std::string& temporaire,
                                                   long long& envoyes, bool phrase)
{
    // A name this upload wrote already is its own to write again (its data emptied).
    if (!ecrits_.insert(temporaire).second)
        return Issue(Televerse(local, Chemin(temporaire), envoyes, false), phrase);
    const IssueSftp issue = Televerse(local, Chemin(temporaire), envoyes, true);
    if (!issue.Refusee() || !nomPris_)
        return Issue(issue, phrase);
    const plat::VueNom vue = Regarde(temporaire);
    if (vue.genre == G::Absent || (vue.genre == G::Fichier && vue.taille == 0))
        return Issue(Televerse(local, Chemin(temporaire), envoyes, false), phrase);
    ecrits_.erase(temporaire);
    plat::IssueCommande occupee = Issue(issue, phrase);
    occupee.occupee = true;
    return occupee;
}

IssueSftp TransportSftp::CreeDossiers()
{
    const std::string chemin = DossierDistant(dossier_);
    for (size_t fin = chemin.find('/'); fin != std::string::npos; fin = chemin.find('/', fin + 1)) {
        if (fin == 0 || chemin[fin - 1] == '/')
            continue;
        const IssueSftp issue = c_.CreeDossier(chemin.substr(0, fin));
        if (issue.SansReponse())
            return issue;
    }
    return {plat::ReponseDistante::Faite, 0, {}};
}

IssueSftp TransportSftp::Televerse(const std::string& local, const std::string& chemin, long long& envoyes,
                                   bool exclusif)
{
    nomPris_ = false;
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
    if (!issue.Faite()) {
        nomPris_ = exclusif && issue.Refusee();
        return issue;
    }
    // The data, read ahead from the local file; a stop ends it.
    std::vector<char> tampon(fd >= 0 ? TailleTampon : 0);
    long long lus = 0;
    bool erreurLocale = false, arrete = false;
    IssueSftp ecriture{plat::ReponseDistante::Faite, 0, {}};
    while (fd >= 0) {
        if (c_.ArretDemande()) {
            arrete = true;
            break;
        }
        const size_t n = LitLocal(fd, tampon, erreurLocale);
        if (n == 0)
            break;
        lus += static_cast<long long>(n);
        ecriture = c_.Ecrit(fichier, std::string_view(tampon.data(), n));
        if (!ecriture.Faite())
            break;
        envoyes += static_cast<long long>(n);
    }
    if (ecriture.Refusee() || (ecriture.SansReponse() && !c_.ArretDemande())) {
        c_.Ferme(fichier);
        return ecriture;
    }
    // The close: the server's last word on the data.
    const IssueSftp fin = c_.Ferme(fichier);
    if (!fin.Faite())
        return fin;
    if (arrete || !ecriture.Faite() || c_.ArretDemande())
        return SansReponse(std::string(textes::Interrompu));
    if (erreurLocale || (fd >= 0 && lus != taille))
        return SansReponse(std::string(textes::FichierLocalModifie));
    return {plat::ReponseDistante::Faite, 0, {}};
}

plat::IssueRemplacement EnvoieRemplacantSftp(CommandesSftp& commandes, SavoirConnexion& savoir, std::string_view local,
                                             std::string_view dossier, std::string_view nom)
{
    TransportSftp transport(commandes, savoir, local, dossier);
    commandes.Nettoyage(true);
    plat::IssueRemplacement issue = plat::EnvoieRemplacant(transport, std::string(nom));
    commandes.Nettoyage(false);
    return issue;
}

} // namespace connecteur
