/*
 * Tracks the current dossier through a global pointer, which only the destructor clears here, and
 * builds paths under its folder. LitLignesFichier loads a file into the caller's string and
 * DecoupeLignes cuts it into views, so that string must stay alive and unchanged while they are
 * used.
 */
#include "dossier/DossierOuvert.h"

#include <utility>

#include "base/Rognage.h"
#include "platform/Fichiers.h"

TDossierOuvert* DossierOuvert = nullptr;

TDossierOuvert::TDossierOuvert(std::string repDossier, std::string repBase, std::string nomDossier)
    : RepDossier(std::move(repDossier)), RepBase(std::move(repBase)), NomDossier(std::move(nomDossier)) {}

TDossierOuvert::~TDossierOuvert()
{
    // Another dossier may be the published one by now; its pointer must survive this destruction.
    if (DossierOuvert == this)
        DossierOuvert = nullptr;
}

std::string JoinChemin(const std::string& rep, const std::string& sousChemin)
{
    std::string r = rep;
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r + sousChemin;
}

std::string CheminConfigDossier()
{
    if (!DossierOuvert)
        return std::string();
    return JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config.conf");
}

bool LitLignesFichier(const std::string& chemin, std::string& contenu, std::vector<std::string_view>& lignes)
{
    lignes.clear();
    contenu.clear();
    if (!plat::Existe(chemin))
        return true;
    std::optional<std::string> lu = plat::LitFichierEntier(chemin);
    if (!lu)
        return false;
    // Moved before the cutting, since views into `lu` would dangle on return.
    contenu = std::move(*lu);
    DecoupeLignes(contenu, lignes);
    return true;
}

void DecoupeLignes(std::string_view t, std::vector<std::string_view>& lignes)
{
    lignes.clear();
    size_t debut = 0;
    while (debut < t.size()) {
        size_t fin = debut;
        while (fin < t.size() && t[fin] != '\r' && t[fin] != '\n')
            ++fin;
        lignes.push_back(Rogne(t.substr(debut, fin - debut)));
        if (fin < t.size() && t[fin] == '\r' && fin + 1 < t.size() && t[fin + 1] == '\n')
            ++fin;
        // "a\r\n\nb" gives "a", "", "b": blank lines are kept, but a final line break adds none.
        debut = fin + 1;
    }
}
