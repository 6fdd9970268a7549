#include "platform/NettoyageTemporaires.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ArbreSansLien.h"
#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"

namespace plat {

namespace {

// A temporary file that only a save of this program can have left: a regular file of this
// process's user, with one name, that name one the program folder's key proves.
bool EstTemporaireDuProgramme(const EntreeSansLien& e)
{
    return e.genre == GenreEntree::Fichier && e.proprietaire == ::geteuid() && e.liens == 1 &&
           EstNomTemporaireProuve(e.nom);
}

// Whether the entry `e` is a temporary file that a waiting record names: of its name and its
// content; for a record of the earlier form, of its name or of the device and inode it saw. Kept
// too when that cannot be told.
bool EstRetenu(const EntreeSansLien& e, const std::vector<TemporaireRetenu>& retenus)
{
    struct stat st;
    if (::fstatat(e.dossier, e.nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    for (const TemporaireRetenu& r : retenus) {
        if (r.empreinte.empty()) {
            if (r.nom == e.nom ||
                (r.peripherique == static_cast<uint64_t>(st.st_dev) && r.inode == static_cast<uint64_t>(st.st_ino)))
                return true;
        } else if (r.nom == e.nom) {
            const std::optional<std::string> empreinte = EmpreinteFichier(e.dossier, e.nom, r.taille);
            if (!empreinte || *empreinte == r.empreinte)
                return true;
        }
    }
    return false;
}

} // namespace

size_t SupprimeTemporairesAbandonnes(std::string_view dossier, int64_t maintenant, int profondeur)
{
    // Walked from a descriptor of the folder: no link is followed, and each file is removed from
    // the folder it was seen in.
    const RacineSansLien racine(dossier);
    if (!racine.Valide())
        return 0;
    const int64_t avant = maintenant - AgeTemporaireAbandonne;
    size_t supprimes = 0;
    // The temporary files a record still names (a group whose completion waits) are kept,
    // wherever their folder went: read once, at the first candidate.
    std::optional<std::vector<TemporaireRetenu>> retenus;
    racine.Parcourt("", profondeur, [&](const EntreeSansLien& e) {
        if (!EstTemporaireDuProgramme(e) || e.dateModification >= avant)
            return true;
        if (!retenus)
            retenus = TemporairesRetenus();
        if (EstRetenu(e, *retenus))
            return true;
        if (::unlinkat(e.dossier, e.nom.c_str(), 0) == 0)
            ++supprimes;
        return true;
    });
    return supprimes;
}

} // namespace plat
