/*
 * Queries a QRB document for the choices the map task editors offer. Screens are listed once by
 * Ecrans, and the container and list queries filter that result by type; the surface helper then
 * collects zones of one type from a form. Nothing is stored between calls and the document is only
 * read. A null document gives empty results throughout.
 */
#include "tasks/ZonesCartes.h"

#include "base/ListeTabStrings.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

namespace cartes {
namespace {

// Identifiers of the zones of that type placed directly on the form's design surface.
void AjouteZonesSurface(const TFormulaireQRB* f, std::uint16_t type, std::vector<std::string>& ids)
{
    // Appends without clearing, so that a caller can gather several forms into one vector;
    // repeated identifiers are kept.
    if (!f || !f->Surface)
        return;
    for (const TTableauZoneType* z : f->Surface->DonneListeZones())
        if (z && z->CodeType == type)
            ids.push_back(z->Id);
}

} // namespace

std::vector<std::string> ZonesValeurs(const TStructureQRB* doc)
{
    std::vector<std::string> ids;
    if (!doc)
        return ids;
    TListeTabStrings zones;
    // The four flags are, in order, labels, input forms, pictures and file lists: only the second
    // is on here.
    doc->RecenseZones(zones, false, true, false, false);
    zones.TrieCroissant();
    for (int i = 0; i < zones.DonneNombre(); ++i)
        ids.push_back(*zones.DonneCellule(i, 0));
    return ids;
}

std::vector<TEcran> Ecrans(const TStructureQRB* doc)
{
    std::vector<TEcran> ecrans;
    if (!doc)
        return ecrans;
    for (TtplBlocQRB* bloc : doc->ListeBlocs("tpl_traitement")) {
        bool trouve = false;
        const std::string type = doc->LitConfig(bloc, "TypeTraitement", &trouve);
        // Presence is tested apart from the value. A block without the key is dropped, while one
        // whose text is not a number stays with type -1, which matches none of the type filters
        // below.
        if (trouve)
            ecrans.push_back({bloc, static_cast<int>(plat::LitEntierDefaut(type, -1))});
    }
    return ecrans;
}

std::vector<std::string> ConteneursCarte(const TStructureQRB* doc)
{
    std::vector<std::string> ids;
    // Ecrans returns nothing for a null document, so no separate test is needed here.
    for (const TEcran& e : Ecrans(doc)) {
        if (e.Type != TRAITEMENT_FORMULAIRE_FIXE && e.Type != TRAITEMENT_FORMULAIRE_STANDARD)
            continue;
        std::vector<TFormulaireQRB*> formulaires;
        e.Bloc->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires)
            AjouteZonesSurface(f, ZONE_CADRE, ids);
    }
    return ids;
}

std::vector<std::string> ListesCarte(const TStructureQRB* doc)
{
    std::vector<std::string> noms;
    for (const TEcran& e : Ecrans(doc))
        if (e.Type == TRAITEMENT_LISTE_STANDARD || e.Type == TRAITEMENT_LISTE_AVANCEE)
            noms.push_back(doc->LitConfig(e.Bloc, "NomCle"));
    // The result keeps one entry per list screen, even when its key is empty, so entries can be
    // blank.
    return noms;
}

std::vector<std::string> ColonnesNumeriques(const TStructureQRB* doc, std::string_view nomCle)
{
    std::vector<std::string> ids;
    const TtplBlocQRB* liste = doc ? doc->TrouveTraitement(nomCle) : nullptr;
    if (!liste)
        return ids;
    std::vector<TFormulaireQRB*> formulaires;
    liste->RecenseFormulaires(formulaires);
    // Index 1 is the second form, hence the size test. A screen with a single form gives an empty
    // result.
    if (formulaires.size() >= 2)
        AjouteZonesSurface(formulaires[1], ZONE_CHAMP, ids);
    return ids;
}

int IndiceStocke(std::string_view texte, int nombre, int defaut)
{
    const auto n = plat::LitEntier(texte);
    // With `nombre` 2, "0" and "1" are accepted, while "2", "-1" and "" give `defaut`. The default
    // is returned as passed, without a range check.
    return n && *n >= 0 && *n < nombre ? static_cast<int>(*n) : defaut;
}

} // namespace cartes
