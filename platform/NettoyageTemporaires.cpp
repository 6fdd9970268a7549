#include "platform/NettoyageTemporaires.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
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
    std::optional<std::vector<std::pair<uint64_t, uint64_t>>> retenus;
    racine.Parcourt("", profondeur, [&](const EntreeSansLien& e) {
        if (!EstTemporaireDuProgramme(e) || e.dateModification >= avant)
            return true;
        if (!retenus)
            retenus = TemporairesRetenus();
        struct stat st;
        if (::fstatat(e.dossier, e.nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            std::find(retenus->begin(), retenus->end(),
                      std::pair<uint64_t, uint64_t>(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino))) !=
                retenus->end())
            return true;
        if (::unlinkat(e.dossier, e.nom.c_str(), 0) == 0)
            ++supprimes;
        return true;
    });
    return supprimes;
}

} // namespace plat
