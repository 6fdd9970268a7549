/*
 * Picks a temporary root from the environment, then makes the editor's folder in the user's
 * private folder there or, failing that, in the root itself.
 */
#include "themes/CopieTravail.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"

namespace {

std::string RepertoireTMP()
{
    for (const char* nom : {"TMP", "TMPDIR"})
        if (const char* v = std::getenv(nom); v && *v)
            return v;
    return "/tmp";
}

} // namespace

std::string RepertoirePriveUtilisateur()
{
    const std::string chemin = JoinChemin(RepertoireTMP(), "Vantortool-Builder");
    const std::string systeme = plat::CheminSysteme(chemin);
    ::mkdir(systeme.c_str(), 0700);
    struct stat st;
    // mkdir's result is ignored since the folder may already exist; lstat judges what is there
    // without following a link. Mode 0750 leaves 050 under the mask and is refused.
    if (::lstat(systeme.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return chemin;
}

TCopieTravailTheme::TCopieTravailTheme()
{
    std::string parent = RepertoirePriveUtilisateur();
    const char* prefixe = "theme-";
    if (parent.empty()) {
        parent = RepertoireTMP();
        // Placed directly in the root, the folder carries the program's name itself.
        prefixe = "Vantortool-Builder-theme-";
    }
    rep_ = std::make_unique<plat::RepertoireTemporairePrive>(parent, prefixe);
}

TCopieTravailTheme::~TCopieTravailTheme() = default;

const std::string& TCopieTravailTheme::Chemin() const
{
    return rep_->Chemin();
}
