#include "designer/SuppressionNoeud.h"

#include <algorithm>
#include <memory>

#include "designer/StructureEcran.h"
#include "designer/TextesStructure.h"
#include "platform/Messages.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::structure;

namespace {

// A standard form screen keeps at least one form: its last form, and any tab book or tab while
// it has a single form, cannot go.
bool DernierFormulaire(TGeneriqueQRB& noeud)
{
    const TtplBlocQRB* ecran = structure::EcranDe(&noeud);
    if (!ecran || ecran == &noeud || ecran->Nom != "tpl_traitement" ||
        ecran->DonneTypeTraitement() != TRAITEMENT_FORMULAIRE_STANDARD)
        return false;
    bool genre = noeud.Type == QRB_FORMULAIRE;
    if (noeud.Type == QRB_BLOC) {
        const std::string& nom = CommeElement<TtplBlocQRB>(&noeud)->Nom;
        genre = nom == "tpl_classeur_onglets" || nom == "tpl_onglet";
    }
    return genre && ecran->CompteFormulaires(false) == 1;
}

} // namespace

bool Supprime(TVisionneurStructQRB& vue, TGeneriqueQRB* noeud)
{
    if (!noeud || !vue.Document)
        return false;
    if (DernierFormulaire(*noeud)) {
        plat::Messages().Information("", tx::UnFormulaireNecessaire);
        return false;
    }
    if (!plat::Messages().Question(tx::Confirmation, tx::SuppressionObjet))
        return false;

    TStructureQRB& doc = *vue.Document;
    TListeElementsQRB& racine = doc.Elements;
    if (noeud->Type != QRB_GROUPE && noeud->Type != QRB_CONTENEUR_FLOTTANT) {
        structure::OublieSousArbre(vue, noeud);
        if (!structure::Extrait(noeud, doc))
            return false;
    } else if (noeud->Type == QRB_GROUPE) {
        // A document holds one pair of creation-group markers: both go.
        racine.erase(std::remove_if(racine.begin(), racine.end(),
                                    [](const auto& e) { return e && e->Type == QRB_GROUPE; }),
                     racine.end());
    } else if (noeud->Type == QRB_CONTENEUR_FLOTTANT) {
        // The marker and the next floating-container marker after it (its closing one).
        const auto it = std::find_if(racine.begin(), racine.end(), [&](const auto& e) { return e.get() == noeud; });
        if (it != racine.end()) {
            const auto fin = std::find_if(it + 1, racine.end(),
                                          [](const auto& e) { return e && e->Type == QRB_CONTENEUR_FLOTTANT; });
            it->reset();
            if (fin != racine.end())
                fin->reset();
            racine.erase(std::remove(racine.begin(), racine.end(), nullptr), racine.end());
        }
    }
    structure::Modifie();
    return true;
}
