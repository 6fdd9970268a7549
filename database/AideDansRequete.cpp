/*
 * Lists the help tables and combo lists kept in a dossier's QRB files, in two steps:
 * FichiersAvecAides gives relative paths, and AidesDuFichier takes such a path and returns the
 * entries of that file. Both go through CheminFichier for the full path and load their own
 * document for the call, so they share no state.
 */
#include "database/AideDansRequete.h"

#include <memory>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "formula/AssistantsDonnees.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

namespace aide_requete {

namespace {

std::string CheminFichier(const std::string& repDossier, const std::string& relatif)
{
    // With "a/b.qrb" the result is the config folder followed by "\a\b.qrb".
    std::string chemin = RepertoireConfig(repDossier) + "\\";
    for (char c : relatif)
        chemin += c == '/' ? '\\' : c;
    return chemin;
}

} // namespace

std::vector<std::string> FichiersAvecAides(const std::string& repDossier, bool& existe, std::string& dossierConfig)
{
    std::vector<std::string> fichiers;
    dossierConfig = RepertoireConfig(repDossier);
    TStructRepertoire rep;
    existe = rep.Parcourt(dossierConfig, "", std::string_view("*.qrb")) == 1;
    if (!existe)
        return fichiers;
    rep.FiltreFichiersQRB(nullptr, 2, -1);
    TListeStrings liste;
    rep.RemplitArbre(nullptr, nullptr, nullptr, &liste);
    for (int i = 0; i < liste.DonneNombre(); ++i) {
        const std::string* f = liste.DonneChaine(i);
        if (!f)
            continue;
        // A new document for each file, freed before the next one is loaded.
        auto document = std::make_unique<TStructureQRB>();
        if (!document->ChargeFichier(CheminFichier(repDossier, *f)))
            break;
        // Wider than the test in AidesDuFichier, which looks only at direct children of
        // tpl_traitement and skips fixed values: a file listed here may give no entry there.
        if (document->ContientBloc("tpl_aide") || document->ContientBloc("tpl_combo"))
            fichiers.push_back(*f);
    }
    return fichiers;
}

std::vector<TEntreeAide> AidesDuFichier(const std::string& repDossier, const std::string& relatif)
{
    std::vector<TEntreeAide> entrees;
    if (relatif.empty())
        return entrees;
    auto document = std::make_unique<TStructureQRB>();
    if (!document->ChargeFichier(CheminFichier(repDossier, relatif)))
        return entrees;
    for (const TtplBlocQRB* t : document->ListeBlocs("tpl_traitement"))
        for (const auto& e : t->Enfants) {
            const auto* b = CommeElement<TtplBlocQRB>(e);
            if (!b || (b->Nom != "tpl_aide" && b->Nom != "tpl_combo") || b->LitParametre("TypeValeursFixes") == "1")
                continue;
            entrees.push_back({b->Nom == "tpl_aide" ? 0 : 1, b->LitParametre("NomCle")});
        }
    return entrees;
}

} // namespace aide_requete
