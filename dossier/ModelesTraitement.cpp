/*
 * Gathers QRB files for a chooser. Step models from two folders below the program go into one
 * sorted list, then each is opened and read line by line to tell print models from the others.
 * Files to include come from a scan of the dossier's configuration folder, narrowed by a mask
 * before it is copied out. No result is kept, so every call goes back to the disk.
 */
#include "dossier/ModelesTraitement.h"

#include <algorithm>
#include <optional>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"

namespace {

// QRB kinds kept for inclusion: 6 (agenda) and 7 (planning).
constexpr int MasqueAgendaPlanning = 24;

std::vector<std::string> Textes(const TListeStrings& liste)
{
    std::vector<std::string> r;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* s = liste.DonneChaine(i))
            r.push_back(*s);
    return r;
}

// The folder is cut off before the dot is searched, so a dot in a folder name is not taken for an
// extension: "v1.2\Lettre" gives "Lettre" and "a.b.qrb" gives "a.b".
std::string NomSansExtension(std::string_view chemin)
{
    const size_t debut = chemin.find_last_of("\\/");
    std::string_view nom = debut == std::string_view::npos ? chemin : chemin.substr(debut + 1);
    const size_t point = nom.rfind('.');
    return std::string(point == std::string_view::npos ? nom : nom.substr(0, point));
}

bool LigneImpression(std::string_view ligne)
{
    if (ligne.empty() || ligne.front() == ';' || ligne.find("TypeTraitement=") == std::string_view::npos)
        return false;
    const size_t commentaire = ligne.find("/*");
    if (commentaire != std::string_view::npos)
        ligne = ligne.substr(0, commentaire);
    return ligne.find('4') != std::string_view::npos || ligne.find("11") != std::string_view::npos;
}

} // namespace

std::vector<std::string> ListeModelesTraitement(const std::string& repProgramme)
{
    TListeStrings liste;
    for (const char* sousDossier : {"Modeles\\Systeme\\Traitements seuls", "Modeles\\Prive\\Traitements seuls"}) {
        TStructRepertoire scan;
        scan.Parcourt(JoinChemin(repProgramme, sousDossier), "", "*.qrb", &liste, true);
    }
    liste.TrieCroissant();
    return Textes(liste);
}

bool EstModeleImpression(const std::string& chemin)
{
    const std::optional<std::string> contenu = plat::LitFichierEntier(chemin);
    if (!contenu)
        return false;
    std::string_view reste = *contenu;
    while (!reste.empty()) {
        const size_t fin = reste.find_first_of("\r\n");
        // On a last line without a line end, fin is npos and substr takes the whole rest. A "\r\n"
        // pair only adds an empty line, which LigneImpression refuses.
        if (LigneImpression(reste.substr(0, fin)))
            return true;
        if (fin == std::string_view::npos)
            break;
        reste.remove_prefix(fin + 1);
    }
    return false;
}

std::vector<std::string> ModelesProposes(const std::string& repProgramme, bool impression)
{
    std::vector<std::string> noms;
    // An unreadable file tests as false, so it is listed among the non-print models.
    for (const std::string& chemin : ListeModelesTraitement(repProgramme))
        if (EstModeleImpression(chemin) == impression)
            noms.push_back(NomSansExtension(chemin));
    return noms;
}

std::vector<std::string> FichiersQRBInclusibles(const std::string& repDossier)
{
    TStructRepertoire scan;
    if (!scan.Parcourt(JoinChemin(repDossier, "system\\config"), "", "*.qrb", nullptr, true))
        return {};
    scan.FiltreFichiersQRB(nullptr, MasqueAgendaPlanning, 0);
    TListeStrings liste;
    scan.RemplitArbre(nullptr, nullptr, nullptr, &liste);
    return Textes(liste);
}

void TrieSansCasse(std::vector<std::string>& textes)
{
    // The byte-wise tie-break puts "ABC" before "abc" whatever their order on entry.
    std::stable_sort(textes.begin(), textes.end(), [](const std::string& a, const std::string& b) {
        const int c = plat::CompareSansCasse(a, b);
        return c != 0 ? c < 0 : a < b;
    });
}
