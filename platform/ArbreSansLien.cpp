/*
 * Works on the files and folders below an open root descriptor, without following symbolic links
 * met inside the tree. A relative name is split and walked from the root one component at a time,
 * and the operation then acts on the last name relative to its parent's descriptor, so the path is
 * not resolved again as a whole. Descriptors opened on the way are released on each exit, while
 * the root's lasts until the destructor. Emptying and walking keep explicit stacks of open
 * folders. Where a method takes the avant callback, it is asked before a creation, removal or move
 * and can stop the operation.
 */
#include "platform/ArbreSansLien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/Fichiers.h"

namespace plat {

namespace {

// O_NOFOLLOW refuses a symbolic link and O_DIRECTORY refuses anything that is no folder, so the
// open itself is the check and nothing can be swapped between a test and the open.
constexpr int OuvertureDossier = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Returns false so that a caller can record the error and fail in one expression.
bool Echec(int erreur)
{
    FixeErreurFichier(erreur);
    return false;
}

// The components of a relative system name; false (EINVAL) for an empty, "." or ".." one.
bool Composants(std::string_view relatif, std::vector<std::string>& composants)
{
    composants.clear();
    // An empty name is valid here and has no components; OuvreParent refuses it, having no last
    // name to return.
    if (relatif.empty())
        return true;
    for (size_t debut = 0;;) {
        // Without a further slash, find gives npos and min turns it into the end of the text.
        // "a/b" gives a, then b, while "/a", "a//b" and "a/" each fail on an empty component.
        const size_t fin = std::min(relatif.find('/', debut), relatif.size());
        const std::string_view c = relatif.substr(debut, fin - debut);
        if (c.empty() || c == "." || c == "..")
            return Echec(EINVAL);
        composants.emplace_back(c);
        if (fin == relatif.size())
            return true;
        debut = fin + 1;
    }
}

// Closes a descriptor that is not the root's.
void FermeSauf(int fd, int racine)
{
    if (fd >= 0 && fd != racine)
        ::close(fd);
}

GenreEntree GenreDe(uint32_t mode)
{
    return S_ISREG(mode) ? GenreEntree::Fichier : S_ISDIR(mode) ? GenreEntree::Dossier : GenreEntree::Autre;
}

int64_t Nanosecondes(const struct statx_timestamp& t)
{
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The entry `nom` of the folder `dossier`, links not followed; false (errno set) when absent.
bool Etat(int dossier, const char* nom, struct statx& st)
{
    // The comparison is 1 only for an empty name, which adds AT_EMPTY_PATH; the call then
    // describes the descriptor itself, as Genre needs for the root.
    return ::statx(dossier, nom, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH * (*nom == '\0'),
                   STATX_BASIC_STATS | STATX_BTIME, &st) == 0;
}

IdentiteEntree IdentiteDe(const struct statx& st)
{
    // The major number fills the upper 32 bits and the minor the lower ones: 8 and 1 give
    // 0x800000001.
    const uint64_t peripherique = (static_cast<uint64_t>(st.stx_dev_major) << 32) | st.stx_dev_minor;
    // The creation date tells apart two entries that had the same inode number one after the
    // other. It is 0 where the file system gives none, and the identity then rests on device and
    // inode.
    return {peripherique, static_cast<uint64_t>(st.stx_ino),
            (st.stx_mask & STATX_BTIME) ? Nanosecondes(st.stx_btime) : 0};
}

// The names of the folder open on `fd`, in byte order; false (error set) when it cannot be read.
bool Noms(int fd, std::vector<std::string>& noms)
{
    // The whole list is read before the caller acts on the folder, so later removals cannot
    // disturb a reading in progress.
    noms.clear();
    // closedir also closes the descriptor it was given, so the reading uses a copy and fd stays
    // open for the caller.
    const int copie = ::dup(fd);
    DIR* d = copie < 0 ? nullptr : ::fdopendir(copie);
    if (!d) {
        const int erreur = errno;
        FermeSauf(copie, -1);
        return Echec(erreur);
    }
    ::rewinddir(d);   // the copy shares the position of a folder read before
    // readdir returns null at the end and on failure alike; errno, cleared beforehand, tells them
    // apart. It is saved below before closedir can change it.
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..")
            noms.emplace_back(n);
    }
    const int erreur = errno;
    ::closedir(d);
    if (erreur != 0)
        return Echec(erreur);
    std::sort(noms.begin(), noms.end());
    return true;
}

// The sub-folder `nom` of the folder `parent` opened for reading and removing its entries: its
// owner's permissions given first when it lacks them (the change acts on that entry, never
// through a link); -1 (error set) when it is no folder.
int OuvrePourVider(int parent, const std::string& nom, const struct stat& st)
{
    // Listing needs the read permission, removing entries the write and search ones: 0555 becomes
    // 0755. The result of the change is not tested; a folder that stays unreadable fails at the
    // open.
    if ((st.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(parent, nom.c_str(), (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
    const int fd = ::openat(parent, nom.c_str(), OuvertureDossier);
    if (fd < 0)
        Echec(errno);
    return fd;
}

// A folder being emptied: its descriptor, its names and the next one to remove.
struct NiveauVide {
    int fd = -1;
    std::vector<std::string> noms;
    // Advanced as soon as a name is taken, so while a sub-folder is being emptied its name is at
    // suivant - 1 in the level below it on the stack.
    size_t suivant = 0;
};

// Removes the folder `nom` of `parent` and everything in it, one level of descriptors for each
// folder level (no recursion of the call stack).
bool VideEtSupprime(int parent, const std::string& nom, const struct stat& st, AvantOperation avant)
{
    std::vector<NiveauVide> pile;
    const auto fermeTout = [&] {
        for (NiveauVide& n : pile)
            ::close(n.fd);
        return false;
    };
    const auto empile = [&](int dossier, const std::string& n, const struct stat& s) {
        NiveauVide niveau;
        niveau.fd = OuvrePourVider(dossier, n, s);
        if (niveau.fd < 0)
            return false;
        // Pushed before its names are read, so that fermeTout also closes this descriptor if the
        // reading fails.
        pile.push_back(std::move(niveau));
        return Noms(pile.back().fd, pile.back().noms);
    };
    if (!empile(parent, nom, st))
        return fermeTout();
    while (!pile.empty()) {
        // Taken again on each turn, because a push can move the levels and leave an older
        // reference dangling.
        NiveauVide& haut = pile.back();
        if (haut.suivant == haut.noms.size()) {
            ::close(haut.fd);
            pile.pop_back();
            const int dossier = pile.empty() ? parent : pile.back().fd;
            // The emptied folder is removed by its name in its parent: the caller's name for the
            // first level, otherwise the last name taken from the level now on top.
            const std::string& n = pile.empty() ? nom : pile.back().noms[pile.back().suivant - 1];
            if (avant && !avant())
                return fermeTout();
            // A folder that has vanished in the meantime counts as removed.
            if (::unlinkat(dossier, n.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
                Echec(errno);
                return fermeTout();
            }
            continue;
        }
        const std::string& n = haut.noms[haut.suivant++];
        struct stat s;
        if (::fstatat(haut.fd, n.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            Echec(errno);
            return fermeTout();
        }
        if (S_ISDIR(s.st_mode)) {
            if (!empile(haut.fd, n, s))
                return fermeTout();
            continue;
        }
        // Asked again for each entry, so a refusal can stop the work half-way; what is already
        // removed stays removed.
        if (avant && !avant())
            return fermeTout();
        if (::unlinkat(haut.fd, n.c_str(), 0) != 0 && errno != ENOENT) {
            Echec(errno);
            return fermeTout();
        }
    }
    return true;
}

// A folder being walked: its descriptor, its names, the next one, its depth.
struct NiveauParcours {
    int fd = -1;
    std::vector<std::string> noms;
    size_t suivant = 0;
    // 0 for the direct content of the starting folder.
    int profondeur = 0;
};

EntreeSansLien EntreeDe(int dossier, const std::string& nom, const struct statx& st, int profondeur)
{
    EntreeSansLien e;
    // The descriptor belongs to the walk, which closes it when the folder is done; a visitor must
    // not keep it beyond its call.
    e.dossier = dossier;
    e.nom = nom;
    e.genre = GenreDe(st.stx_mode);
    e.identite = IdentiteDe(st);
    // Keeps the permission and special bits; the type bits are left out, as genre carries them.
    e.mode = static_cast<uint32_t>(st.stx_mode & 07777);
    e.proprietaire = static_cast<uint32_t>(st.stx_uid);
    e.liens = static_cast<uint64_t>(st.stx_nlink);
    e.dateModification = Nanosecondes(st.stx_mtime);
    e.profondeur = profondeur;
    return e;
}

} // namespace

RacineSansLien::RacineSansLien(std::string_view chemin, bool cheminSysteme)
{
    const std::string s = cheminSysteme ? std::string(chemin) : CheminSysteme(chemin);
    // O_NOFOLLOW is absent on purpose of the rule for entries: the root itself may be reached
    // through a link, what lies below it may not. A failure leaves fd_ at -1.
    fd_ = s.empty() ? -1 : ::open(s.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        Echec(s.empty() ? ENOENT : errno);
}

RacineSansLien::~RacineSansLien()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RacineSansLien::Verrouille()
{
    if (fd_ < 0)
        return Echec(EBADF);
    // LOCK_NB turns a lock held elsewhere into an immediate error instead of a wait; the loop
    // repeats just for a call interrupted by a signal. The lock goes when the destructor closes
    // the descriptor.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return Echec(errno);
    return true;
}

// For "a/b/c" this opens a, then b, and gives c in nom without checking that it exists. A name of
// one component returns fd_ itself, so callers must release the result with FermeSauf and not with
// a plain close.
int RacineSansLien::OuvreParent(std::string_view relatif, std::string& nom, bool creer, AvantOperation avant) const
{
    std::vector<std::string> composants;
    if (fd_ < 0 || !Composants(relatif, composants) || composants.empty()) {
        Echec(fd_ < 0 ? EBADF : EINVAL);
        return -1;
    }
    int fd = fd_;
    for (size_t i = 0; i + 1 < composants.size(); ++i) {
        const char* c = composants[i].c_str();
        int suivant = ::openat(fd, c, OuvertureDossier);
        if (suivant < 0 && errno == ENOENT && creer) {
            // EEXIST means that the folder appeared after the failed open; the open below then
            // decides whether it can be entered.
            const bool fait = (!avant || avant()) && (::mkdirat(fd, c, 0777) == 0 || errno == EEXIST || Echec(errno));
            if (!fait) {
                FermeSauf(fd, fd_);
                return -1;
            }
            suivant = ::openat(fd, c, OuvertureDossier);
        }
        // Saved before the close below can change errno.
        const int erreur = errno;
        FermeSauf(fd, fd_);
        if (suivant < 0) {
            Echec(erreur);
            return -1;
        }
        fd = suivant;
    }
    nom = composants.back();
    return fd;
}

GenreEntree RacineSansLien::Genre(std::string_view relatif, IdentiteEntree* identite) const
{
    struct statx st;
    std::string nom;
    // For an empty name nom stays empty and Etat examines the root. Absent is the answer for a
    // failure as well as for a missing entry.
    const int parent = relatif.empty() ? fd_ : OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return GenreEntree::Absent;
    const bool existe = Etat(parent, nom.c_str(), st);
    // Recorded before FermeSauf, whose close could change errno.
    if (!existe)
        Echec(errno);
    FermeSauf(parent, fd_);
    if (!existe)
        return GenreEntree::Absent;
    if (identite)
        *identite = IdentiteDe(st);
    return GenreDe(st.stx_mode);
}

bool RacineSansLien::CreeDossiers(std::string_view relatif, AvantOperation avant) const
{
    if (relatif.empty())
        return fd_ >= 0;
    std::string nom;
    const int parent = OuvreParent(relatif, nom, true, avant);
    if (parent < 0)
        return false;
    struct stat st;
    bool ok = true;
    // An existing folder is a success. A link is examined as itself, so it gives ENOTDIR even when
    // it points to a folder.
    if (::fstatat(parent, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        ok = S_ISDIR(st.st_mode) || Echec(ENOTDIR);
    else if (errno != ENOENT)
        ok = Echec(errno);
    else
        ok = (!avant || avant()) && (::mkdirat(parent, nom.c_str(), 0777) == 0 || errno == EEXIST || Echec(errno));
    FermeSauf(parent, fd_);
    return ok;
}

bool RacineSansLien::CreeDossier(std::string_view relatif, uint32_t mode) const
{
    std::string nom;
    const int parent = OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return false;
    // Unlike CreeDossiers, the parents must exist and an existing entry is a failure. The
    // process's umask still reduces the mode.
    const bool ok = ::mkdirat(parent, nom.c_str(), static_cast<mode_t>(mode)) == 0;
    if (!ok)
        Echec(errno);
    FermeSauf(parent, fd_);
    return ok;
}

bool RacineSansLien::CreeFichier(std::string_view relatif, std::string_view octets) const
{
    std::string nom;
    const int parent = OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return false;
    // O_EXCL fails on any existing entry, a dangling link included, so nothing is overwritten.
    const int fd = ::openat(parent, nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        Echec(errno);
    FermeSauf(parent, fd_);
    if (fd < 0)
        return false;
    const bool ecrit = EcritBrut(fd, octets.data(), octets.size()) == static_cast<int64_t>(octets.size());
    // FermeBrut comes first in the expression so that the descriptor is closed after a failed or
    // short write too.
    return FermeBrut(fd) && ecrit;
}

ResultatDeplacement RacineSansLien::Deplace(std::string_view de, std::string_view vers, const IdentiteEntree* attendue,
                                            bool creerParents, AvantOperation avant) const
{
    std::string nomDe, nomVers;
    const int parentDe = OuvreParent(de, nomDe, false, nullptr);
    // A malformed name or an unopened root is a failure of the call; any other error means that
    // the source cannot be reached under that name.
    if (parentDe < 0)
        return errno == EINVAL || errno == EBADF ? ResultatDeplacement::Echec : ResultatDeplacement::SourceAutre;
    struct statx source;
    // Checked before any parent of the target is created, so a source that is missing or replaced
    // leaves the tree as it was. A null attendue accepts whatever entry has the name.
    if (!Etat(parentDe, nomDe.c_str(), source) || (attendue && IdentiteDe(source) != *attendue)) {
        FermeSauf(parentDe, fd_);
        return ResultatDeplacement::SourceAutre;
    }
    const int parentVers = OuvreParent(vers, nomVers, creerParents, avant);
    if (parentVers < 0) {
        FermeSauf(parentDe, fd_);
        return ResultatDeplacement::Echec;
    }
    ResultatDeplacement r = ResultatDeplacement::Fait;
    struct stat st;
    // Any entry at the target counts as occupied, even a dangling link, and avant is then not
    // asked.
    if (::fstatat(parentVers, nomVers.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        r = ResultatDeplacement::CibleOccupee;
    } else if (avant && !avant()) {
        r = ResultatDeplacement::Echec;
    } else if (::renameat2(parentDe, nomDe.c_str(), parentVers, nomVers.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system without the flag: the target was seen free just above.
        const bool sansDrapeau = errno == EINVAL || errno == ENOSYS;
        if (!sansDrapeau || ::renameat(parentDe, nomDe.c_str(), parentVers, nomVers.c_str()) != 0) {
            // errno comes from the last rename tried. The target may have appeared, or the source
            // vanished, since the tests above, hence the separate results.
            r = errno == EEXIST || errno == ENOTEMPTY ? ResultatDeplacement::CibleOccupee
                : errno == ENOENT                     ? ResultatDeplacement::SourceAutre
                                                      : ResultatDeplacement::Echec;
            Echec(errno);
        }
    }
    FermeSauf(parentDe, fd_);
    FermeSauf(parentVers, fd_);
    return r;
}

bool RacineSansLien::Supprime(std::string_view relatif, AvantOperation avant) const
{
    std::string nom;
    const int parent = OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;   // nothing there to reach
    struct stat st;
    // The aim is that the entry be gone, so one that is already missing is a success.
    bool ok = true;
    if (::fstatat(parent, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        ok = errno == ENOENT || Echec(errno);
    else if (S_ISDIR(st.st_mode))
        ok = VideEtSupprime(parent, nom, st, avant);
    else if (avant && !avant())
        ok = false;
    else if (::unlinkat(parent, nom.c_str(), 0) != 0 && errno != ENOENT)
        ok = Echec(errno);
    FermeSauf(parent, fd_);
    return ok;
}

bool RacineSansLien::Parcourt(std::string_view relatif, int profondeurMax,
                              const std::function<bool(const EntreeSansLien&)>& visite) const
{
    std::vector<NiveauParcours> pile;
    const auto fin = [&](bool r) {
        for (NiveauParcours& n : pile)
            FermeSauf(n.fd, fd_);
        return r;
    };
    NiveauParcours racine;
    if (relatif.empty()) {
        // The first level borrows the root's descriptor, which is why the levels are released with
        // FermeSauf.
        racine.fd = fd_;
    } else {
        std::string nom;
        const int parent = OuvreParent(relatif, nom, false, nullptr);
        if (parent < 0)
            return false;
        racine.fd = ::openat(parent, nom.c_str(), OuvertureDossier);
        if (racine.fd < 0)
            Echec(errno);
        FermeSauf(parent, fd_);
        if (racine.fd < 0)
            return false;
    }
    pile.push_back(std::move(racine));
    // An unreadable starting folder ends the call, whereas an unreadable sub-folder is passed over
    // further down.
    if (!Noms(pile.back().fd, pile.back().noms))
        return fin(false);
    bool complet = true;   // false once a sub-folder could not be read (passed over)
    while (!pile.empty()) {
        NiveauParcours& haut = pile.back();
        if (haut.suivant == haut.noms.size()) {
            FermeSauf(haut.fd, fd_);
            pile.pop_back();
            continue;
        }
        const std::string& nom = haut.noms[haut.suivant++];
        struct statx st;
        if (!Etat(haut.fd, nom.c_str(), st)) {
            // An entry gone since the listing is ignored; another error makes the final result
            // false, but the walk goes on.
            complet = errno == ENOENT ? complet : Echec(errno);
            continue;
        }
        const int profondeur = haut.profondeur;
        // A folder is visited before its content. A visitor that answers false ends the whole
        // walk, and the result is then false as well.
        if (!visite(EntreeDe(haut.fd, nom, st, profondeur)))
            return fin(false);
        // With a maximum of 0 only the direct entries are visited; 1 adds the content of their
        // sub-folders.
        if (!S_ISDIR(st.stx_mode) || profondeur >= profondeurMax)
            continue;
        NiveauParcours sous;
        sous.fd = ::openat(haut.fd, nom.c_str(), OuvertureDossier);
        sous.profondeur = profondeur + 1;
        if (sous.fd < 0) {
            complet = errno == ENOENT ? complet : Echec(errno);
            continue;
        }
        // haut and nom must not be used from here on, since the push can move the levels.
        pile.push_back(std::move(sous));
        if (!Noms(pile.back().fd, pile.back().noms)) {
            complet = false;
            // The list may be partly filled; once cleared, the level is closed and dropped on the
            // next turn.
            pile.back().noms.clear();
        }
    }
    return complet;
}

std::optional<std::string> RacineSansLien::LitFichier(std::string_view relatif, uint64_t octetsMax) const
{
    std::string nom;
    const int parent = OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return std::nullopt;
    // The kind is checked by name first, so that a pipe or a device is not opened, then again on
    // the descriptor, as the entry may have been replaced in between. O_NONBLOCK keeps the open
    // from waiting on a pipe put there meanwhile.
    struct stat st;
    int fd = -1;
    if (::fstatat(parent, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        Echec(errno);
    else if (!S_ISREG(st.st_mode))
        Echec(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    else if ((fd = ::openat(parent, nom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) < 0)
        Echec(errno);
    FermeSauf(parent, fd_);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> texte;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > octetsMax) {
        Echec(S_ISREG(st.st_mode) ? EFBIG : EINVAL);
    } else {
        // One byte more than the size: a 10-byte file gets 11, and reading stops at 10 on a count
        // of 0. A full buffer therefore shows that the file has grown.
        std::string lu(static_cast<size_t>(st.st_size) + 1, '\0');
        size_t total = 0;
        int64_t n = 0;
        while (total < lu.size() && (n = LitBrut(fd, lu.data() + total, lu.size() - total)) > 0)
            total += static_cast<size_t>(n);
        // A file that grew while read is refused as too large; LitBrut set the error of a failure.
        if (n >= 0 && (total > octetsMax || total == lu.size()))
            Echec(EFBIG);
        else if (n >= 0)
            texte = lu.substr(0, total);
    }
    ::close(fd);
    return texte;
}

bool RacineSansLien::SupprimeFichier(std::string_view relatif) const
{
    std::string nom;
    const int parent = OuvreParent(relatif, nom, false, nullptr);
    if (parent < 0)
        return false;
    // Without AT_REMOVEDIR a folder is refused. Unlike in Supprime, a missing file is a failure.
    const bool ok = ::unlinkat(parent, nom.c_str(), 0) == 0;
    if (!ok)
        Echec(errno);
    FermeSauf(parent, fd_);
    return ok;
}

bool DateFichiersSansLien(const RacineSansLien& racine, std::string_view relatif, int64_t nanosecondes)
{
    struct timespec dates[2];
    dates[0].tv_sec = 0;
    // Leaves the access date as it is; the second entry sets the modification date.
    dates[0].tv_nsec = UTIME_OMIT;
    // For example 2500000000 gives 2 seconds and 500000000 nanoseconds.
    dates[1].tv_sec = static_cast<time_t>(nanosecondes / 1000000000);
    dates[1].tv_nsec = static_cast<long>(nanosecondes % 1000000000);
    bool ok = true;
    // The visitor answers true even after a failure, so the remaining files still get their date,
    // while ok keeps the failure for the result.
    const bool parcouru = racine.Parcourt(relatif, 1 << 20, [&](const EntreeSansLien& e) {
        if (e.genre == GenreEntree::Fichier &&
            ::utimensat(e.dossier, e.nom.c_str(), dates, AT_SYMLINK_NOFOLLOW) != 0)
            ok = Echec(errno);
        return true;
    });
    return parcouru && ok;
}

} // namespace plat
