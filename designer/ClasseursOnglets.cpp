/*
 * Inserts structural elements straight into the top-level list of a QRB document: a new block, or
 * two markers that differ only by the boolean given to their constructor. The list holds its
 * elements by unique_ptr, so each one is built here and handed over. Nothing is inserted until the
 * refusals have been ruled out, so a false return leaves the list as it was.
 */
#include "designer/ClasseursOnglets.h"

#include <algorithm>
#include <memory>

#include "designer/TextesStructure.h"
#include "platform/Messages.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"

bool AjouteClasseurOnglets(TGeneriqueQRB* reference, TStructureQRB* document)
{
    TStructureQRB* doc = document ? document : StructureQRBCourante;
    if (!doc)
        return false;
    TListeElementsQRB& elements = doc->Elements;
    auto classeur = std::make_unique<TtplBlocQRB>("tpl_classeur_onglets", doc, nullptr);
    // The child keeps the book's raw address as its parent; that address survives the move below,
    // since moving a unique_ptr does not move the object.
    classeur->Enfants.push_back(std::make_unique<TtplBlocQRB>("tpl_config", doc, classeur.get()));
    auto position = elements.end();
    if (reference && reference->Type == QRB_BLOC) {
        const std::string& nom = CommeElement<TtplBlocQRB>(reference)->Nom;
        // A block of either name nested below the top level is not found by the search, which then
        // gives end(), so the book goes last.
        if (nom == "tpl_traitement" || nom == "tpl_classeur_onglets")
            position = std::find_if(elements.begin(), elements.end(),
                                    [&](const auto& e) { return e.get() == reference; });
    }
    elements.insert(position, std::move(classeur));
    return true;
}

bool AjouteDelimiteurCreation(TStructureQRB* document)
{
    TStructureQRB* doc = document ? document : StructureQRBCourante;
    if (!doc)
        return false;
    TListeElementsQRB& elements = doc->Elements;
    // One marker, opening or closing, is enough to refuse; null entries are skipped.
    if (std::any_of(elements.begin(), elements.end(), [](const auto& e) { return e && e->Type == QRB_GROUPE; })) {
        plat::Messages().Information("", textes::structure::DelimiteurExistant);
        return false;
    }
    elements.push_back(std::make_unique<TGroupeCreationQRB>(true));
    elements.push_back(std::make_unique<TGroupeCreationQRB>(false));
    return true;
}

bool AjouteConteneurFlottant(TStructureQRB* document)
{
    TStructureQRB* doc = document ? document : StructureQRBCourante;
    if (!doc)
        return false;
    doc->Elements.push_back(std::make_unique<TConteneurFlottantQRB>(true));
    doc->Elements.push_back(std::make_unique<TConteneurFlottantQRB>(false));
    return true;
}
