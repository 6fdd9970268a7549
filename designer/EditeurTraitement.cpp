#include "designer/EditeurTraitement.h"

#include "qrb/DocumentCourant.h"
#include "qrb/StructQRB.h"

std::optional<GenreEditeurTraitement> GenreEditeurDuType(int typeTraitement)
{
    switch (typeTraitement) {
    case 6:
    case 7: return GenreEditeurTraitement::Agenda;
    case 8: return GenreEditeurTraitement::Export;
    case 9: return GenreEditeurTraitement::Import;
    case 10: return GenreEditeurTraitement::Scanner;
    case 12: return GenreEditeurTraitement::Cube;
    default: return std::nullopt;
    }
}

bool EditeTraitementLie(const std::string& chemin, const std::function<bool(TStructureQRB& document)>& dialogue)
{
    TStructureQRB document;
    if (!document.ChargeFichier(chemin))
        return false;
    bool confirme = false;
    {
        TDocumentCourant courant(&document);
        confirme = dialogue(document);
    }
    return confirme && document.EnregistreFichier();
}
