#pragma once
// The embedded-URL zone: a container in which the page shows an external site, whose address is
// given by a formula.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLUrlIncrustee : public TTableauZoneType {
public:
    TZoneTypeHTMLUrlIncrustee(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` (none without one), which takes the box of the
    // source's control; `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLUrlIncrustee(const TZoneTypeHTMLUrlIncrustee& source, TSurfaceConception* proprietaire, int gauche,
                              int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLUrlIncrustee(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows: identifier, "Url" (formula over the zones of the form screens), position. A new zone
    // gets a 100 x 100 content box.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The base part, then ",Url=" always, escaped.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside print layouts: the identifier under the caption, the box laid out, then the base.
    void ActualiseControle(bool rafraichir) override;

    std::string Url;   // formula giving the site's address
};
