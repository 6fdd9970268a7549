/*
 * Runs an editor callback on a QRB loaded from disk and saves it only on confirmation.
 */
#include "designer/EditeurTraitement.h"

#include "qrb/DocumentCourant.h"
#include "qrb/StructQRB.h"

bool EditeTraitementLie(const std::string& chemin, const std::function<bool(TStructureQRB& document)>& dialogue)
{
    TStructureQRB document;
    if (!document.ChargeFichier(chemin))
        return false;
    bool confirme = false;
    {
        // The block ends the guard before the file is written.
        TDocumentCourant courant(&document);
        confirme = dialogue(document);
    }
    return confirme && document.EnregistreFichier();
}
