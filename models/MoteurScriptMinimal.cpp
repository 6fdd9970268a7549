/*
 * Creates a new QRB by copying the model file, without running any macro. ExecuteScriptModele
 * accepts mode 1 alone, finds the dossier folder, asks for a name through the DemandeNom callback,
 * turns the answer into a path with CheminNouveauQRB and copies the model there. Each obstacle on
 * the way ends the call with false; some are reported to the user, while a cancelled or unusable
 * name ends it silently.
 */
#include "models/MoteurScriptMinimal.h"

#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "models/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"

namespace tx = textes::modeles;

namespace {

std::string AvecChemin(std::string_view modele, const std::string& chemin)
{
    std::string texte(modele);
    // Just the first "%s" is replaced, and a text without one is returned unchanged.
    const size_t p = texte.find("%s");
    if (p != std::string::npos)
        texte.replace(p, 2, chemin);
    return texte;
}

// Name of a model file without its folder and its extension.
std::string NomSansExtension(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    std::string nom = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
    const size_t point = nom.rfind('.');
    // A dot in first place is not taken for an extension: ".abc" stays whole, while "a.b.txt"
    // gives "a.b".
    if (point != std::string::npos && point > 0)
        nom.erase(point);
    return nom;
}

} // namespace

std::string CheminNouveauQRB(const std::string& repertoire, const std::string& saisie)
{
    // A typed folder replaces `repertoire` altogether and is not joined to it.
    const size_t separateur = saisie.find_last_of("\\/");
    std::string dossier = separateur == std::string::npos ? repertoire : saisie.substr(0, separateur);
    std::string nom = separateur == std::string::npos ? saisie : saisie.substr(separateur + 1);
    // The extension is removed in any letter case and added back in lower case: "Plan.QRB" gives
    // "Plan.qrb", not "Plan.QRB.qrb". A bare ".qrb" is too short to be cut.
    if (nom.size() > 4) {
        std::string fin = nom.substr(nom.size() - 4);
        for (char& c : fin)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (fin == ".qrb")
            nom.erase(nom.size() - 4);
    }
    NormaliseNomFichier(nom);
    // Normalising can leave nothing of the name; the empty path tells the caller to stop.
    if (nom.empty())
        return {};
    return JoinChemin(dossier, nom + ".qrb");
}

bool TMoteurScriptMinimal::ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel)
{
    if (appel.Mode != 1) {
        plat::Messages().Information(tx::TitreScriptModele, tx::MoteurScriptsAbsent);
        return false;
    }
    // The callback takes precedence over the open dossier when it is set.
    const std::string repDossier = RepDossier ? RepDossier()
                                   : DossierOuvert ? DossierOuvert->DonneRepDossier()
                                                   : std::string();
    if (repDossier.empty() || !DemandeNom)
        return false;
    const std::string repertoire = JoinChemin(repDossier, "system\\config");
    const std::string saisie = DemandeNom(repertoire, NomSansExtension(appel.Modele) + ".qrb");
    if (saisie.empty())
        return false;
    const std::string cible = CheminNouveauQRB(repertoire, saisie);
    if (cible.empty())
        return false;
    // A new QRB never replaces a file of the dossier.
    if (plat::Existe(cible)) {
        plat::Messages().Information(tx::TitreScriptModele, AvecChemin(tx::FichierExisteDeja, cible));
        return false;
    }
    if (!plat::CopieFichier(appel.Modele, cible, false)) {
        plat::Messages().Information(tx::TitreScriptModele, AvecChemin(tx::CreationImpossible, cible));
        return false;
    }
    // Set after the copy has succeeded, so the caller's path is unchanged on failure.
    if (cheminSortie)
        *cheminSortie = cible;
    return true;
}
