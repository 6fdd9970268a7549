#include "platform/CleProgramme.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <openssl/evp.h>
#include <openssl/hmac.h>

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

std::string EmpreinteCle(std::string_view cle, std::string_view texte, size_t chiffres)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    HMAC(EVP_sha256(), cle.data(), static_cast<int>(cle.size()), reinterpret_cast<const unsigned char*>(texte.data()),
         texte.size(), mac, &longueur);
    static constexpr char hexa[] = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < longueur && s.size() < chiffres; ++i) {
        s += hexa[mac[i] >> 4];
        if (s.size() < chiffres)
            s += hexa[mac[i] & 0xF];
    }
    return s;
}

} // namespace plat
