#pragma once
// The text slide-show zone: messages extracted from the database shown one after the other.
// The extraction scenarios live in the screen block's "tpl_slide_texte" block named by the
// zone's identifier (zones/StrSlideTexte.h); the zone holds the two durations, edited with
// the anchors in the slide-show dialog.
#include <cstdint>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLSlideTexte : public TTableauZoneType {
public:
    // Messages of 20 seconds, animations of 10.
    TZoneTypeHTMLSlideTexte(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of the durations (not of the stored slides) with its own control on `proprietaire`
    // (none without a window); `nouvelId`, when not empty, becomes the identifier.
    TZoneTypeHTMLSlideTexte(const TZoneTypeHTMLSlideTexte& source, TSurfaceConception* proprietaire, int gauche,
                            int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLSlideTexte(surface, bloc);
    }

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // The slide-show dialog; on OK the slides are written under the zone's identifier (those of
    // a former identifier removed), the frame is put back at the zone's place and the QRB is
    // marked modified.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // The control names the zone; also in print layouts and standard lists.
    void ActualiseControle(bool rafraichir) override;

    std::int32_t DureeMessage = 20;
    std::int32_t DureeAnimation = 10;
};
