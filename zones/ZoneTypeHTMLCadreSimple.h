#pragma once
// The simple frame: a rectangle with the base's background colour, border colour and border
// sides, and nothing inside.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLCadreSimple : public TTableauZoneType {
public:
    TZoneTypeHTMLCadreSimple(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` (none without one), which takes the source
    // control's box.
    TZoneTypeHTMLCadreSimple(const TZoneTypeHTMLCadreSimple& source, TSurfaceConception* proprietaire, int gauche,
                             int haut, int largeur, int hauteur);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // A new frame starts with its four borders on.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // On every screen: background, one-pixel borders (the sides that are off in green), layout.
    void ActualiseControle(bool rafraichir) override;

    // The background drawn: the zone's colour when it counts, else the surface's own colour
    // when set, else white.
    std::int32_t DonneCouleurFond() const;
    // The border colour drawn: the zone's when it counts, else black.
    std::int32_t DonneCouleurBordures() const;
};
