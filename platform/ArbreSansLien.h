#pragma once
// A folder held open by its descriptor, below which entries are reached one component at a time
// (openat with O_NOFOLLOW), never through a symbolic link: the moves, removals and reads of work
// that must stay inside that folder whatever the folders below it hold (a dossier received from
// someone, private folders a hostile file names).
//
// Relative names are in the system's form: "/" separated, UTF-8, looked up as written (no
// lookup ignoring case). A name with an empty, "." or ".." component is refused (EINVAL). The
// empty name is the folder itself where a function allows it. Failures set the file layer's
// error (DerniereErreurFichier).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// What a rename keeps of an entry, the entry itself (a link's, not its target's): its device
// and inode numbers, and its birth time where the file system keeps one (0 elsewhere), which
// no one outside can foretell as inode numbers can be.
struct IdentiteEntree {
    uint64_t peripherique = 0;
    uint64_t inode = 0;
    int64_t naissance = 0;   // nanoseconds since 1970-01-01 UTC
    friend bool operator==(const IdentiteEntree&, const IdentiteEntree&) = default;
};

// The kind of an entry, links not followed: Autre is a link, a FIFO, a device or a socket.
enum class GenreEntree { Absent, Fichier, Dossier, Autre };

// One entry met by RacineSansLien::Parcourt.
struct EntreeSansLien {
    int dossier = -1;          // descriptor of the folder holding it, valid during the visit only
    std::string nom;           // system name
    GenreEntree genre = GenreEntree::Absent;
    IdentiteEntree identite;
    uint32_t mode = 0;         // permission bits
    uint32_t proprietaire = 0; // user id
    uint64_t liens = 0;        // names of the entry
    int64_t dateModification = 0;   // nanoseconds since 1970-01-01 UTC
    int profondeur = 0;        // 0 for the entries of the folder walked
};

// What RacineSansLien::Deplace did.
enum class ResultatDeplacement {
    Fait,
    SourceAutre,    // the source is absent, or not the entry of the identity expected
    CibleOccupee,   // something has the target's name already
    Echec,          // the system refused (error set)
};

// Test seam of the operations that change the tree: called before each (each entry of a
// removal, each folder made); false (error set) stops the operation as failed. Null: none.
using AvantOperation = bool (*)();

class RacineSansLien {
public:
    // Opens the folder `chemin` (8-bit path as CheminSysteme takes it, or already in the system's
    // form with `cheminSysteme`: links on the way to it and the folder's own name are followed,
    // the caller chose that folder). Valide() is false when it is no folder (error set).
    explicit RacineSansLien(std::string_view chemin, bool cheminSysteme = false);
    ~RacineSansLien();
    RacineSansLien(const RacineSansLien&) = delete;
    RacineSansLien& operator=(const RacineSansLien&) = delete;

    bool Valide() const { return fd_ >= 0; }
    // Takes the exclusive lock of the folder (flock on this object's descriptor) without waiting:
    // false when another descriptor holds it (error EWOULDBLOCK), in this process or another. The
    // lock goes with the object or the process.
    bool Verrouille();

    // The kind of the entry `relatif`, and its identity when it exists. Absent also when a
    // component on its way is not a folder (a link included).
    GenreEntree Genre(std::string_view relatif, IdentiteEntree* identite = nullptr) const;
    // Makes every missing folder of `relatif` (0777 before the process's mask), never through a
    // link; `avant` before each one made.
    bool CreeDossiers(std::string_view relatif, AvantOperation avant = nullptr) const;
    // Makes the folder `relatif` (its parent must exist) with the given permission bits; false
    // with EEXIST when the name is taken.
    bool CreeDossier(std::string_view relatif, uint32_t mode) const;
    // Creates the file `relatif` (its folder must exist, the name must be free) holding `octets`.
    bool CreeFichier(std::string_view relatif, std::string_view octets) const;
    // Moves `de` to `vers` in one rename that never replaces an entry (RENAME_NOREPLACE), the
    // missing folders of `vers` made first when `creerParents` (`avant` before each, and before
    // the rename). With `attendue`, only the entry of that identity moves. The checks and the
    // rename act on the same two folder descriptors.
    ResultatDeplacement Deplace(std::string_view de, std::string_view vers, const IdentiteEntree* attendue,
                                bool creerParents, AvantOperation avant = nullptr) const;
    // Removes `relatif`: a folder with everything in it (each folder given its owner's
    // permissions first), anything else as the entry itself; `avant` before each entry removed.
    // True when nothing is left (also when nothing was there).
    bool Supprime(std::string_view relatif, AvantOperation avant = nullptr) const;
    // Visits the entries below the folder `relatif` ("" for this folder), each folder's entries
    // in byte order of their names, a folder before its entries, down to `profondeurMax` levels
    // of sub-folders (0: the folder's own entries only). A visit returning false stops the walk;
    // a sub-folder that cannot be read is passed over. True when every entry was visited; false
    // when the walk stopped or a folder could not be read (error set).
    bool Parcourt(std::string_view relatif, int profondeurMax,
                  const std::function<bool(const EntreeSansLien&)>& visite) const;
    // The whole regular file `relatif` when it has at most `octetsMax` bytes; nothing (error set)
    // for anything else: absent, a link, a FIFO (never waited on), a folder, a larger file.
    std::optional<std::string> LitFichier(std::string_view relatif, uint64_t octetsMax) const;
    // Removes the entry `relatif` when it is no folder (a file or a link, not followed).
    bool SupprimeFichier(std::string_view relatif) const;

private:
    // A descriptor of the folder holding the last component of `relatif` (this folder's own
    // when it has one component; the caller closes it unless it is this folder's), and that
    // component; -1 (error set) when a folder on the way is missing or no folder.
    int OuvreParent(std::string_view relatif, std::string& nom, bool creer, AvantOperation avant) const;
    int fd_ = -1;
};

// Gives every regular file below the folder `relatif` of `racine` (links not followed) the
// modification time `nanosecondes`; false when one could not be dated or a folder read.
bool DateFichiersSansLien(const RacineSansLien& racine, std::string_view relatif, int64_t nanosecondes);

} // namespace plat
