#pragma once
// The button-palette zone: its buttons live in the screen's tpl_palette block named by the zone's
// identifier (their styles in the form's entries); edited in the palette wizard.
// The zone line holds the common part only; the content block is not copied with the zone.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLPalette : public TTableauZoneType {
public:
    TZoneTypeHTMLPalette(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    TZoneTypeHTMLPalette(const TZoneTypeHTMLPalette& source, TSurfaceConception* proprietaire, int gauche, int haut,
                    int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLPalette(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // The wizard of the content (zones/EditionContenuZone.h); true on OK.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Shows the content; nothing at all on a "Liste standard" screen or in a print layout.
    void ActualiseControle(bool rafraichir) override;
};
