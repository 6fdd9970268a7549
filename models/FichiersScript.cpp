/*
 * Does the file and path work behind script steps: it lists and reads the QRB files of the open
 * dossier, and builds or checks paths typed by the user. Listed names use "/" and are turned back
 * to "\" when one of them is loaded. The functions share no state and report failure by an empty
 * list or false.
 */
#include "models/FichiersScript.h"

#include <algorithm>
#include <filesystem>

#include "base/AnalyseFichier.h"
#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "models/MoteurScript.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "base/Chaines.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace fs = std::filesystem;

std::vector<std::string> ListeQRBEcrans()
{
    std::vector<std::string> relatifs;
    const std::string config = RepConfigDossier();
    if (config.empty())
        return relatifs;
    TStructRepertoire scan;
    TListeStrings chemins;
    if (!scan.Parcourt(config, "", "*.qrb", &chemins))
        return relatifs;
    scan.FiltreFichiersQRB(nullptr, 2, -1);
    for (int i = 0; i < chemins.DonneNombre(); ++i)
        if (const std::string* c = chemins.DonneChaine(i))
            relatifs.push_back(FormeRelative(*c));
    // Sorted so that the result does not depend on the order of the directory scan.
    std::sort(relatifs.begin(), relatifs.end());
    return relatifs;
}

bool TableDuQRB(const std::string& relatif, std::string& table)
{
    TStructureQRB document;
    // The tests run left to right: an empty name, or one that EstNomRelatifSur refuses, is never
    // joined to the config folder or loaded.
    if (relatif.empty() || !EstNomRelatifSur(relatif) ||
        !document.ChargeFichier(JoinChemin(RepConfigDossier(), RemplaceTout(relatif, "/", "\\"))))
        return false;
    for (const TtplBlocQRB* b : document.ListeBlocs("tpl_traitement")) {
        if (document.LitConfig(b, "TypeTraitement") == TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD)) {
            table = document.LitConfig(b, "TableBDD");
            return true;
        }
    }
    return false;
}

std::string CheminNouveauFichier(const std::string& dossier, const std::string& saisie, bool modeQRB)
{
    std::string nom = saisie;
    // Only a name without any dot gets the extension: "clients" becomes "clients.qrb",
    // "clients.txt" stays.
    if (modeQRB && nom.find('.') == std::string::npos)
        nom += ".qrb";
    NormaliseNomFichier(nom);
    return JoinChemin(dossier, nom);
}

namespace {

std::vector<std::string> Composants(const std::string& chemin)
{
    // weakly_canonical resolves the part of the path that exists and normalises the rest, so a
    // file not yet created can be compared too.
    std::error_code e;
    fs::path p = fs::weakly_canonical(fs::path(plat::CheminSysteme(chemin)), e);
    if (e)
        p = fs::absolute(fs::path(plat::CheminSysteme(chemin))).lexically_normal();
    std::vector<std::string> parties;
    for (const fs::path& partie : p)
        if (!partie.empty() && partie != "/" && partie.string() != "")
            parties.push_back(plat::MajusculesAnsi(plat::NomDepuisSysteme(partie.string())));
    return parties;
}

} // namespace

bool EstDansRepertoire(const std::string& base, const std::string& chemin)
{
    const std::vector<std::string> b = Composants(base), c = Composants(chemin);
    // Whole components are compared, not characters: with base /a/b, /a/b/c is inside, while /a/bc
    // is not although its text starts the same.
    return c.size() >= b.size() && std::equal(b.begin(), b.end(), c.begin());
}

bool EstNomDossierSur(std::string_view nom)
{
    return EstNomSimpleSur(nom);
}
