/*
 * Lists the .qrb files under a folder's system\config, finds a name in that list and takes over
 * the chosen one. Names pass EstNomRelatifSur before they are searched or stored.
 */
#include "designer/ChoixQRBExterne.h"

#include <algorithm>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "designer/AppelsTraitements.h"
#include "dossier/DossierOuvert.h"
#include "platform/CodePage.h"
#include "zones/NomsCouleursZone.h"

namespace {

// Kind bits of agenda (TypeTraitement 6) and planning (7) files.
constexpr int MasqueAgendaPlanning = 8 | 16;

} // namespace

std::vector<std::string> ListeQRBExternes(std::string_view repDossier)
{
    std::vector<std::string> r;
    const std::string dossier = JoinChemin(std::string(repDossier), "system\\config");
    TStructRepertoire arbre;
    // A failed walk gives an empty list, not an error.
    if (!arbre.Parcourt(dossier, "", "*.qrb", nullptr, true))
        return r;
    arbre.FiltreFichiersQRB(nullptr, MasqueAgendaPlanning, -1);
    TListeStrings relatifs;
    arbre.RemplitArbre(nullptr, nullptr, nullptr, &relatifs);
    for (int i = 0; i < relatifs.DonneNombre(); ++i)
        if (const std::string* nom = relatifs.DonneChaine(i))
            r.push_back(*nom);
    // Sorted, so the indices returned by IndiceQRBExterne do not depend on the order of the walk.
    std::sort(r.begin(), r.end());
    return r;
}

int IndiceQRBExterne(const std::vector<std::string>& liste, std::string_view nom)
{
    if (nom.empty() || !detail::EstNomRelatifSur(nom))
        return -1;
    // An exact match goes first: with "A.qrb" and "a.qrb" listed, "a.qrb" gives 1, not 0.
    auto it = std::find(liste.begin(), liste.end(), nom);
    if (it == liste.end())
        it = std::find_if(liste.begin(), liste.end(),
                          [&](const std::string& e) { return plat::EgalSansCasse(e, nom); });
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

void ValideQRBExterne(const std::string& choix, std::string& nomFichier)
{
    // A refused choice empties the caller's name, and nothing is registered.
    nomFichier = detail::EstNomRelatifSur(choix) ? choix : std::string();
    if (!nomFichier.empty())
        EnregistreTraitementAppelant(nomFichier, "");
}
