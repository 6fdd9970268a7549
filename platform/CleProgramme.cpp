#include "platform/CleProgramme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>

#include <openssl/evp.h>

#include "platform/Fichiers.h"

namespace plat {

namespace {

std::optional<std::string> Echoue(int erreur)
{
    FixeErreurFichier(erreur);
    return std::nullopt;
}

// The key of the file `chemin` (system form): a regular file of LongueurCle bytes, opened
// without following a link.
std::optional<std::string> LitCle(const std::string& chemin)
{
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return Echoue(errno);
    struct stat st;
    std::string cle(LongueurCle + 1, '\0');
    ssize_t lus = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(LongueurCle))
        lus = ::read(fd, cle.data(), cle.size());
    const int erreur = errno;
    ::close(fd);
    if (lus != static_cast<ssize_t>(LongueurCle))
        return Echoue(lus < 0 ? erreur : EINVAL);
    cle.resize(LongueurCle);
    return cle;
}

// Writes a new key beside `chemin` under a temporary name and links it to `chemin`, which it
// never replaces: false with EEXIST when another process made it first.
bool FaitCle(const std::string& dossier, const std::string& chemin)
{
    std::string cle(LongueurCle, '\0');
    if (::getrandom(cle.data(), cle.size(), 0) != static_cast<ssize_t>(cle.size())) {
        FixeErreurFichier(errno ? errno : EIO);
        return false;
    }
    std::string temporaire = dossier + "/." + std::string(NomFichierCle) + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0) {
        FixeErreurFichier(errno);
        return false;
    }
    const bool ecrit = ::write(fd, cle.data(), cle.size()) == static_cast<ssize_t>(cle.size()) && ::fsync(fd) == 0;
    int erreur = errno;
    ::close(fd);
    const bool lie = ecrit && ::link(temporaire.c_str(), chemin.c_str()) == 0;
    if (ecrit)
        erreur = errno;
    ::unlink(temporaire.c_str());
    if (!lie)
        FixeErreurFichier(erreur);
    return lie;
}

} // namespace

std::optional<std::string> CleDuDossier(std::string_view dossier)
{
    const std::string systeme = CheminSysteme(dossier);
    const std::string chemin = systeme + "/" + std::string(NomFichierCle);
    if (std::optional<std::string> cle = LitCle(chemin))
        return cle;
    if (DerniereErreurFichier() != ENOENT)
        return std::nullopt;
    if (!FaitCle(systeme, chemin) && DerniereErreurFichier() != EEXIST)
        return std::nullopt;
    return LitCle(chemin);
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
