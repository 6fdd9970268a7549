/*
 * Builds the lists a formula row offers its editor. One path gathers table fields and virtual
 * queries, each with a type label; the other follows the current document to the files of its
 * calling steps, adds their zones and the formula entries of the enclosing block, then attaches
 * the result to the row. The list belongs to the caller and the row only points to it, so it must
 * live as long as the row uses it.
 */
#include "zones/ListesFormulesZone.h"

#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "zones/ParamValeurInspecteur.h"
#include "qrb/StructQRB.h"
#include "zones/NomsCouleursZone.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TextesLibelleSaisie.h"

namespace tt = textes::zones::texte;

namespace detail {

std::string_view LibelleTypeRequete(const std::string& type)
{
    // The match is exact, so "DH", an empty type or a lower-case letter ends as alphanumeric.
    if (type == "N")
        return tt::Numerique;
    if (type == "D")
        return tt::Date;
    if (type == "H")
        return tt::Heure;
    return tt::AlphaNumerique;
}

void AjouteChampsTables(TListeTabStrings& liste, std::string_view tables, const TtplBlocQRB* bloc)
{
    if (GestionnaireBDD && !tables.empty())
        GestionnaireBDD->ListeChampsDetailles(liste, tables, false);
    // The queries go through a list of their own because their column 1 holds a raw type letter,
    // which has to become a label before it reaches `liste`.
    TListeTabStrings requetes;
    TtplBlocQRB::RecenseRequetesVirtuelles(bloc, requetes, false);
    for (int i = 0; i < requetes.DonneNombre(); ++i) {
        const std::string* id = requetes.DonneCellule(i, 0);
        const std::string* type = requetes.DonneCellule(i, 1);
        // A null cell still yields a row: an empty name, or the alphanumeric label for a missing
        // type.
        liste.AjouteLigne(id ? std::string_view(*id) : std::string_view(),
                          LibelleTypeRequete(type ? *type : std::string()));
    }
}

std::string CheminEtapeAppelante(const std::string& valeur)
{
    // Without ";" the search gives npos and the whole value is kept.
    std::string nom = valeur.substr(0, valeur.find(';'));
    // Done before the check, so that the name checked is exactly the name joined to the folder.
    std::replace(nom.begin(), nom.end(), '/', '\\');
    if (nom.empty() || !EstNomRelatifSur(nom))
        return {};
    const std::string rep = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    return JoinChemin(rep, "system\\config\\" + nom);
}

void AjouteFormulesExistantes(TListeTabStrings& liste, TParamValeurInspecteur& ligne, const TFormulaireQRB* formulaire,
                              const TtplBlocQRB* bloc)
{
    const TStructureQRB* doc = DocumentDe(bloc);
    // Numbers start at 1 and the first gap ends the search: with 1, 2 and 4 present, 4 is not
    // read. A refused name or a file that does not load skips that step only.
    for (int n = 1; doc; ++n) {
        bool trouve = false;
        const std::string valeur = doc->LitGeneral("TraitementAppelant" + std::to_string(n), &trouve);
        if (!trouve)
            break;
        const std::string chemin = CheminEtapeAppelante(valeur);
        if (chemin.empty())
            continue;
        TStructureQRB appelant;
        const std::string_view encodage = ParamGeneraux ? std::string_view(ParamGeneraux->CharSet) : std::string_view();
        if (appelant.ChargeFichier(chemin, encodage))
            appelant.RecenseZones(liste, false, false, false, false);
    }
    // The titles change as soon as the formula block is found, even if it has no parameter entry;
    // its other children are passed over.
    const TtplBlocQRB* blocBloc = formulaire ? formulaire->TrouveAncetrePrefixe("tpl_bloc") : nullptr;
    if (const TtplBlocQRB* formules = blocBloc ? blocBloc->ChercheBloc("tpl_formule_toujours", true) : nullptr) {
        for (const auto& e : formules->Enfants)
            if (const auto* p = dynamic_cast<const TParametreType2QRB*>(e.get()))
                liste.AjouteLigne(p->Qualificatif, std::string_view());
        ligne.LibelleBoutonZones = tt::AutresFormules;
        ligne.TitreZones = tt::FormulesExistantes;
    }
    // Sorting comes last so that both sources end up in one order. With nothing to offer, the
    // row's `ZonesEcran` is left as it was.
    if (liste.DonneNombre() > 0) {
        liste.TrieCroissant();
        ligne.ZonesEcran = &liste;
    }
}

} // namespace detail
