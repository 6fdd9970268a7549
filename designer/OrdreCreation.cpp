/*
 * Reorders a design window's zones on a private list of pointers, then writes that order back to
 * the window. The constructor takes the copy, the four moves all go through Deplace, which checks
 * both rows, and the window is untouched until Applique runs. Applique compares the copied
 * pointers with the window's list as it stands then, before handing any of them on.
 */
#include "designer/OrdreCreation.h"

#include <unordered_set>

#include "designer/FenetreIntegree.h"
#include "qrb/TypesZones.h"
#include "zones/CommeZone.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/TextesLibelleSaisie.h"
#include "zones/ZoneTypeHTMLLibelle.h"

std::string TexteLigneOrdreCreation(const TTableauZoneType& zone)
{
    std::string texte = zone.Id;
    if (zone.DonneType() == ZONE_LIBELLE) {
        const auto* libelle = CommeZone<TZoneTypeHTMLLibelle>(&zone);
        // A failed conversion and a missing Texte both give an empty text, which then becomes
        // TexteVide.
        texte = libelle && libelle->Texte ? libelle->PremierTexte() : std::string();
        if (texte.empty())
            texte = textes::zones::texte::TexteVide;
    }
    std::string type;
    DonneLibelleTypeZone(zone.DonneType(), type);
    return texte + " - " + type;
}

TOrdreCreation::TOrdreCreation(TFenetreIntegree& fenetre) : fenetre_(fenetre)
{
    for (TTableauZoneType* z : fenetre.DonneStructure()->DonneListeZones())
        if (z)
            zones_.push_back(z);
}

int TOrdreCreation::Deplace(int rang, int vers)
{
    if (!Valide(rang) || !Valide(vers) || rang == vers)
        return rang;
    TTableauZoneType* z = zones_[static_cast<std::size_t>(rang)];
    zones_.erase(zones_.begin() + rang);
    // After the erase, `vers` counts in the shortened list, so the zone lands on exactly that row:
    // in A B C D, moving row 0 to 2 gives B C A D.
    zones_.insert(zones_.begin() + vers, z);
    return vers;
}

int TOrdreCreation::PlaceEnPremier(int rang)
{
    return Deplace(rang, 0);
}

int TOrdreCreation::Remonte(int rang)
{
    // Row 0 asks for row -1, which Deplace refuses by returning 0.
    return Deplace(rang, rang - 1);
}

int TOrdreCreation::Descend(int rang)
{
    return Deplace(rang, rang + 1);
}

int TOrdreCreation::PlaceEnDernier(int rang)
{
    return Deplace(rang, static_cast<int>(zones_.size()) - 1);
}

// Zones that left the window since the copy was made are dropped from it, and zones that came
// since keep their place after the others, so that the list never loses or repeats a zone.
void TOrdreCreation::Applique()
{
    TStructFenetreIntegree& donnees = *fenetre_.DonneStructure();
    const std::vector<TTableauZoneType*>& liste = donnees.DonneListeZones();
    const std::unordered_set<TTableauZoneType*> presentes(liste.begin(), liste.end());
    const std::unordered_set<TTableauZoneType*> copiees(zones_.begin(), zones_.end());
    // Built apart because `liste` refers to the window's own list, which Ordonne rewrites.
    std::vector<TTableauZoneType*> ordre;
    for (TTableauZoneType* z : zones_)
        if (presentes.count(z))
            ordre.push_back(z);
    for (TTableauZoneType* z : liste)
        if (z && !copiees.count(z))
            ordre.push_back(z);
    zones_ = ordre;
    donnees.Ordonne(ordre);
    for (TTableauZoneType* z : zones_)
        fenetre_.EmpileControle(z, true);
}
