#include "platform/CleProgramme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <openssl/evp.h>

#include "platform/AttenteProgramme.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

namespace {

// What stands at the key's name: the key, or why there is none.
enum class EtatCle { Bonne, Absente, TailleAutre, Dossier, Lien, Autre, Illisible };

// The state of the key file `chemin` (system form), opened without following a link nor
// waiting on a pipe; `cle` receives the key when it is one (LongueurCle bytes, a regular file).
// The error is set for every state but Bonne.
EtatCle LitCle(const std::string& chemin, std::string& cle)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int erreur = errno;
        FixeErreurFichier(erreur);
        return erreur == ENOENT || erreur == ENOTDIR ? EtatCle::Absente
               : erreur == ELOOP                     ? EtatCle::Lien
                                                     : EtatCle::Illisible;
    }
    struct stat st;
    EtatCle etat = EtatCle::Illisible;
    int erreur = EINVAL;
    if (::fstat(fd, &st) != 0) {
        erreur = errno;
    } else if (S_ISDIR(st.st_mode)) {
        etat = EtatCle::Dossier;
        erreur = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        etat = EtatCle::Autre;
    } else {
        std::string lu(LongueurCle + 1, '\0');
        const ssize_t n = ::pread(fd, lu.data(), lu.size(), 0);
        if (n < 0) {
            erreur = errno;
        } else if (n != static_cast<ssize_t>(LongueurCle) || st.st_size != static_cast<off_t>(LongueurCle)) {
            etat = EtatCle::TailleAutre;
        } else {
            lu.resize(LongueurCle);
            cle = std::move(lu);
            etat = EtatCle::Bonne;
            erreur = 0;
        }
    }
    ::close(fd);
    FixeErreurFichier(erreur);
    return etat;
}

// The name under which a new key is written before it takes the key's name: one only this
// program makes, and only under the program folder's lock.
constexpr std::string_view SuffixeNouvelleCle = ".nouvelle";
// The start of the names that earlier versions wrote a new key under (mkstemp's six letters or
// digits after it).
constexpr std::string_view DebutAncienneCle = ".cle-programme.tmp-";

// Removes, under the lock, what a kill while a key was being written can have left in the folder
// open as `dossier`: the new key's name, and earlier versions' (regular files no larger than a
// key, one name each).
void RetireClesInachevees(int dossier)
{
    const std::string nouvelle = "." + std::string(NomFichierCle) + std::string(SuffixeNouvelleCle);
    struct stat st;
    if (::fstatat(dossier, nouvelle.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
        ::unlinkat(dossier, nouvelle.c_str(), 0);
    const int copie = ::dup(dossier);
    DIR* d = copie >= 0 ? ::fdopendir(copie) : nullptr;
    if (!d) {
        if (copie >= 0)
            ::close(copie);
        return;
    }
    std::vector<std::string> anciennes;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nom = e->d_name;
        if (nom.size() == DebutAncienneCle.size() + 6 && nom.starts_with(DebutAncienneCle) &&
            std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(DebutAncienneCle.size()), nom.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            anciennes.emplace_back(nom);
    }
    ::closedir(d);
    for (const std::string& nom : anciennes)
        if (::fstatat(dossier, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
            st.st_size <= static_cast<off_t>(LongueurCle))
            ::unlinkat(dossier, nom.c_str(), 0);
}

// Writes a new key under the lock of the program folder `dossier` (system form) and renames it
// over the key's name there, missing or a regular file of another size, in one step; false
// (error set) when it cannot be made.
bool FaitCle(const std::string& dossier)
{
    std::string cle(LongueurCle, '\0');
    if (::getrandom(cle.data(), cle.size(), 0) != static_cast<ssize_t>(cle.size())) {
        FixeErreurFichier(errno ? errno : EIO);
        return false;
    }
    const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) {
        FixeErreurFichier(errno);
        return false;
    }
    RetireClesInachevees(d);
    const std::string nouvelle = "." + std::string(NomFichierCle) + std::string(SuffixeNouvelleCle);
    const int fd = ::openat(d, nouvelle.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    int erreur = errno;
    if (ok) {
        ok = ::write(fd, cle.data(), cle.size()) == static_cast<ssize_t>(cle.size()) && ::fsync(fd) == 0;
        erreur = errno;
        ::close(fd);
        ok = ok && (::renameat(d, nouvelle.c_str(), d, std::string(NomFichierCle).c_str()) == 0 || (erreur = errno, false));
        if (ok)
            ::fsync(d);
        else
            ::unlinkat(d, nouvelle.c_str(), 0);
    }
    ::close(d);
    if (!ok)
        FixeErreurFichier(erreur ? erreur : EIO);
    return ok;
}

// True for a state in which the key may be (re)made: missing, or a regular file of another size.
bool Refaisable(EtatCle etat)
{
    return etat == EtatCle::Absente || etat == EtatCle::TailleAutre;
}

// The program folder locks held by the calling thread, by folder (system form), with their depth.
thread_local std::map<std::string, int> tVerrousTenus;

// The longest wait for the lock (test seam; zero: DelaiVerrouProgramme).
std::chrono::milliseconds gDelaiVerrou{0};
// True while the calling thread says a wait in the window: a wait begun meanwhile (a call run by
// the window's events) is not said again.
thread_local bool tAttenteAnnoncee = false;

// A wait said in the window for its life (ServiceAttenteProgramme).
class AttenteAnnoncee {
public:
    AttenteAnnoncee(std::string_view dossier, bool annulable) : annulable_(annulable)
    {
        tAttenteAnnoncee = true;
        Service<ServiceAttenteProgramme>().Annonce(TexteAttenteProgramme(dossier, annulable), annulable);
    }
    ~AttenteAnnoncee()
    {
        Service<ServiceAttenteProgramme>().Termine();
        tAttenteAnnoncee = false;
    }
    AttenteAnnoncee(const AttenteAnnoncee&) = delete;
    AttenteAnnoncee& operator=(const AttenteAnnoncee&) = delete;
    // Keeps the window drawn; true once the user stopped the wait.
    bool Arretee() { return Service<ServiceAttenteProgramme>().Patiente() && annulable_; }

private:
    bool annulable_;
};

} // namespace

std::optional<std::string> CleDuDossier(std::string_view dossier)
{
    const std::string systeme = CheminSysteme(dossier);
    const std::string chemin = systeme + "/" + std::string(NomFichierCle);
    std::string cle;
    const EtatCle etat = LitCle(chemin, cle);
    if (etat == EtatCle::Bonne)
        return cle;
    if (!Refaisable(etat))
        return std::nullopt;
    const VerrouProgramme verrou(dossier);
    if (!verrou.Tenu())
        return std::nullopt;
    // Made or mended by another process meanwhile, or become what is never touched.
    const EtatCle sousVerrou = LitCle(chemin, cle);
    if (sousVerrou == EtatCle::Bonne)
        return cle;
    if (!Refaisable(sousVerrou) || !FaitCle(systeme))
        return std::nullopt;
    if (LitCle(chemin, cle) != EtatCle::Bonne)
        return std::nullopt;
    return cle;
}

RaisonSansCle RaisonCleAbsente(std::string_view dossier)
{
    const std::string systeme = CheminSysteme(dossier);
    const std::string chemin = systeme + "/" + std::string(NomFichierCle);
    const std::string affiche = std::string(dossier) + "/" + std::string(NomFichierCle);
    if (CleDuDossier(dossier))
        return {};
    const int erreurCle = DerniereErreurFichier();
    std::string cle;
    const EtatCle etat = LitCle(chemin, cle);
    RaisonSansCle r;
    switch (etat) {
    case EtatCle::Bonne:
        return {};
    case EtatCle::Dossier:
        r.cause = Complete(textes::CleEstDossier, {CheminAffichage(affiche)});
        r.remede = Complete(textes::CleARetirer, {CheminAffichage(affiche)});
        break;
    case EtatCle::Lien:
        r.cause = Complete(textes::CleEstLien, {CheminAffichage(affiche)});
        r.remede = Complete(textes::CleARetirer, {CheminAffichage(affiche)});
        break;
    case EtatCle::Autre:
        r.cause = Complete(textes::CleAutreFichier, {CheminAffichage(affiche)});
        r.remede = Complete(textes::CleARetirer, {CheminAffichage(affiche)});
        break;
    case EtatCle::Illisible:
        return RaisonCleIllisible(dossier, DerniereErreurFichier());
    case EtatCle::Absente:
    case EtatCle::TailleAutre:
        FixeErreurFichier(erreurCle);
        r.cause = Complete(textes::CleImpossible, {CheminEtRaisonEchec(affiche)});
        r.remede = Complete(textes::CleDossierInscriptible, {CheminAffichage(dossier)});
        break;
    }
    return r;
}

RaisonSansCle RaisonCleIllisible(std::string_view dossier, int erreur)
{
    const std::string cle = CheminAffichage(std::string(dossier) + "/" + std::string(NomFichierCle));
    if (erreur == EACCES || erreur == EPERM)
        return {Complete(textes::CleLectureRefusee, {cle}),
                Complete(textes::CleAutreCompte, {CheminAffichage(dossier)})};
    return {Complete(textes::CleIllisible, {cle + " (" + RaisonSysteme(erreur) + ")"}),
            Complete(textes::CleDisqueALire, {CheminAffichage(dossier)})};
}

VerrouProgramme::VerrouProgramme(std::string_view dossier, bool annulable) : dossier_(CheminSysteme(dossier))
{
    if (int& profondeur = tVerrousTenus[dossier_]; profondeur > 0) {
        ++profondeur;
        tenu_ = true;
        return;
    }
    fd_ = ::open(dossier_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        FixeErreurFichier(errno);
        tVerrousTenus.erase(dossier_);
        return;
    }
    if (!Attend(dossier, annulable)) {
        ::close(fd_);
        fd_ = -1;
        tVerrousTenus.erase(dossier_);
        return;
    }
    tVerrousTenus[dossier_] = 1;
    tenu_ = true;
}

bool VerrouProgramme::Attend(std::string_view dossier, bool annulable)
{
    const auto debut = std::chrono::steady_clock::now();
    const auto limite = debut + (gDelaiVerrou.count() > 0 ? gDelaiVerrou : std::chrono::milliseconds(DelaiVerrouProgramme));
    std::optional<AttenteAnnoncee> annonce;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        int erreur = errno;
        const auto maintenant = std::chrono::steady_clock::now();
        if (erreur == EWOULDBLOCK && !annonce && !tAttenteAnnoncee && maintenant - debut >= DelaiAnnonceAttente)
            annonce.emplace(dossier, annulable);
        if (erreur == EWOULDBLOCK && annonce && annonce->Arretee())
            erreur = ECANCELED;
        if ((erreur != EWOULDBLOCK && erreur != EINTR) || maintenant >= limite) {
            FixeErreurFichier(erreur);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(annonce ? 5 : 2));
    }
    return true;
}

void FixeDelaiVerrouProgramme(std::chrono::milliseconds delai)
{
    gDelaiVerrou = delai;
}

VerrouProgramme::~VerrouProgramme()
{
    if (!tenu_)
        return;
    const auto i = tVerrousTenus.find(dossier_);
    if (i != tVerrousTenus.end() && --i->second <= 0)
        tVerrousTenus.erase(i);
    if (fd_ >= 0)
        ::close(fd_);
}

VerrouDossier::VerrouDossier(std::string_view dossier)
{
    const std::string chemin = CheminSysteme(dossier) + "/" + std::string(NomFichierCle) + ".verrou";
    fd_ = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        FixeErreurFichier(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

VerrouDossier::~VerrouDossier()
{
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

// HMAC-SHA256 with the key's inner and outer digests computed once a thread (the same key serves
// every name of a run): each print costs two digest copies and updates.
class Hmac {
public:
    Hmac() : md_(EVP_MD_fetch(nullptr, "SHA256", nullptr)), interne_(EVP_MD_CTX_new()), externe_(EVP_MD_CTX_new()),
             calcul_(EVP_MD_CTX_new())
    {
    }
    ~Hmac()
    {
        EVP_MD_CTX_free(calcul_);
        EVP_MD_CTX_free(externe_);
        EVP_MD_CTX_free(interne_);
        EVP_MD_free(md_);
    }
    Hmac(const Hmac&) = delete;
    Hmac& operator=(const Hmac&) = delete;

    // The print of `texte` under `cle` into `mac` (32 bytes); false when the library failed.
    bool Calcule(std::string_view cle, std::string_view texte, unsigned char* mac)
    {
        if (!md_ || !interne_ || !externe_ || !calcul_ || ((!prete_ || cle != cle_) && !Prepare(cle)))
            return false;
        unsigned int n = 0;
        return EVP_MD_CTX_copy_ex(calcul_, interne_) == 1 && EVP_DigestUpdate(calcul_, texte.data(), texte.size()) == 1 &&
               EVP_DigestFinal_ex(calcul_, mac, &n) == 1 && EVP_MD_CTX_copy_ex(calcul_, externe_) == 1 &&
               EVP_DigestUpdate(calcul_, mac, n) == 1 && EVP_DigestFinal_ex(calcul_, mac, &n) == 1;
    }

private:
    static constexpr size_t Bloc = 64;
    EVP_MD* md_;
    EVP_MD_CTX *interne_, *externe_, *calcul_;
    std::string cle_;
    bool prete_ = false;

    bool Prepare(std::string_view cle)
    {
        unsigned char k[Bloc] = {};
        if (cle.size() > Bloc) {
            unsigned int n = 0;
            if (EVP_Digest(cle.data(), cle.size(), k, &n, md_, nullptr) != 1)
                return false;
        } else {
            std::copy(cle.begin(), cle.end(), k);
        }
        unsigned char ipad[Bloc], opad[Bloc];
        for (size_t i = 0; i < Bloc; ++i) {
            ipad[i] = static_cast<unsigned char>(k[i] ^ 0x36);
            opad[i] = static_cast<unsigned char>(k[i] ^ 0x5c);
        }
        const bool ok = EVP_DigestInit_ex(interne_, md_, nullptr) == 1 && EVP_DigestUpdate(interne_, ipad, Bloc) == 1 &&
                        EVP_DigestInit_ex(externe_, md_, nullptr) == 1 && EVP_DigestUpdate(externe_, opad, Bloc) == 1;
        cle_ = ok ? std::string(cle) : std::string();
        prete_ = ok;
        return ok;
    }
};

} // namespace

std::string EmpreinteCle(std::string_view cle, std::string_view texte, size_t chiffres)
{
    thread_local Hmac hmac;
    unsigned char mac[EVP_MAX_MD_SIZE];
    const unsigned int longueur = hmac.Calcule(cle, texte, mac) ? 32 : 0;
    static constexpr char hexa[] = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < longueur && s.size() < chiffres; ++i) {
        s += hexa[mac[i] >> 4];
        if (s.size() < chiffres)
            s += hexa[mac[i] & 0xF];
    }
    return s;
}

EmpreinteContenu::EmpreinteContenu() : contexte_(EVP_MD_CTX_new())
{
    if (contexte_ && EVP_DigestInit_ex(contexte_, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(contexte_);
        contexte_ = nullptr;
    }
}

EmpreinteContenu::~EmpreinteContenu()
{
    EVP_MD_CTX_free(contexte_);
}

void EmpreinteContenu::Ajoute(std::string_view octets)
{
    if (contexte_ && !octets.empty() && EVP_DigestUpdate(contexte_, octets.data(), octets.size()) != 1) {
        EVP_MD_CTX_free(contexte_);
        contexte_ = nullptr;
    }
}

std::string EmpreinteContenu::Fin()
{
    unsigned char condense[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    if (!contexte_ || EVP_DigestFinal_ex(contexte_, condense, &longueur) != 1)
        longueur = 0;
    EVP_MD_CTX_free(contexte_);
    contexte_ = nullptr;
    static constexpr char hexa[] = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < longueur; ++i) {
        s += hexa[condense[i] >> 4];
        s += hexa[condense[i] & 0xF];
    }
    return s;
}

std::optional<std::string> EmpreinteFichier(int dossier, const std::string& nom, int64_t taille)
{
    const int fd = ::openat(dossier, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return std::string();
        FixeErreurFichier(errno);
        return std::nullopt;
    }
    struct stat st;
    std::optional<std::string> empreinte = std::string();
    if (::fstat(fd, &st) != 0) {
        FixeErreurFichier(errno);
        empreinte.reset();
    } else if (S_ISREG(st.st_mode) && st.st_size == taille) {
        EmpreinteContenu calcul;
        std::string tampon(static_cast<size_t>(std::min<int64_t>(taille + 1, 64 * 1024)), '\0');
        int64_t lus = 0;
        for (;;) {
            const size_t voulus = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(tampon.size()), taille + 1 - lus));
            const ssize_t n = ::read(fd, tampon.data(), voulus);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                FixeErreurFichier(errno);
                empreinte.reset();
                break;
            }
            if (n == 0 || (lus += n) > taille)
                break;
            calcul.Ajoute(std::string_view(tampon.data(), static_cast<size_t>(n)));
        }
        // Grown or cut while read: not that file.
        if (empreinte && lus == taille)
            empreinte = calcul.Fin();
    }
    ::close(fd);
    return empreinte;
}

namespace {

constexpr std::string_view LettresAleatoires = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool EstLettreOuChiffre(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool EstChiffreHexa(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The fixed start of the temporary names of the file `nom`: "." + `nom` cut for the whole name
// to fit + ".tmp-".
std::string DebutTemporaire(std::string_view nom)
{
    constexpr size_t Reste = 1 + MarqueTemporaire.size() + LettresNomProuve + 1 + ChiffresNomProuve;
    return "." + NomCoupe(nom, OctetsNomFichierMax - Reste) + std::string(MarqueTemporaire);
}

} // namespace

std::optional<std::string> CleDuProgramme()
{
    static std::mutex verrou;
    static std::map<std::string, std::string> cles;   // by program folder
    const std::string dossier = RepertoireProgramme();
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (const auto i = cles.find(dossier); i != cles.end())
            return i->second;
    }
    std::optional<std::string> cle = CleDuDossier(dossier);
    if (cle) {
        const std::lock_guard<std::mutex> garde(verrou);
        cles.emplace(dossier, *cle);
    }
    return cle;
}

std::string NomProuve(std::string_view cle, std::string_view debut)
{
    const std::string nom = std::string(debut) + TirageAleatoire(LettresAleatoires, LettresNomProuve);
    return nom + "-" + EmpreinteCle(cle, nom, ChiffresNomProuve);
}

std::optional<std::string_view> DebutNomProuve(std::string_view cle, std::string_view nom)
{
    constexpr size_t Fin = LettresNomProuve + 1 + ChiffresNomProuve;
    if (nom.size() < Fin)
        return std::nullopt;
    const std::string_view prouve = nom.substr(0, nom.size() - ChiffresNomProuve - 1);
    const std::string_view lettres = prouve.substr(prouve.size() - LettresNomProuve);
    const std::string_view empreinte = nom.substr(nom.size() - ChiffresNomProuve);
    if (nom[prouve.size()] != '-' || !std::all_of(lettres.begin(), lettres.end(), EstLettreOuChiffre) ||
        !std::all_of(empreinte.begin(), empreinte.end(), EstChiffreHexa) ||
        EmpreinteCle(cle, prouve, ChiffresNomProuve) != empreinte)
        return std::nullopt;
    return nom.substr(0, nom.size() - Fin);
}

std::optional<std::string> NomTemporaireProuve(std::string_view nom)
{
    const std::optional<std::string> cle = CleDuProgramme();
    if (!cle)
        return std::nullopt;
    return NomProuve(*cle, DebutTemporaire(nom));
}

bool EstNomTemporaireProuve(std::string_view nom, std::string_view cible)
{
    // The key is looked for only for names of the shape.
    constexpr size_t Fin = LettresNomProuve + 1 + ChiffresNomProuve;
    if (nom.size() < 1 + 1 + MarqueTemporaire.size() + Fin || !nom.starts_with('.') ||
        nom.substr(nom.size() - Fin - MarqueTemporaire.size(), MarqueTemporaire.size()) != MarqueTemporaire)
        return false;
    const std::optional<std::string> cle = CleDuProgramme();
    const std::optional<std::string_view> debut = cle ? DebutNomProuve(*cle, nom) : std::nullopt;
    return debut && (cible.empty() || *debut == DebutTemporaire(cible));
}

} // namespace plat
