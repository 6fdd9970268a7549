#pragma once
// The text slide show's control: "Slideshow texte" and the zone's identifier.
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvSlideTexte : public TAdvControleSurface {
public:
    TAdvSlideTexte(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void Copie(const TAdvSlideTexte& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry: laid out at the rectangle, shown, inert.
TAdvControle* CreeControleSlideTexte(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the text slide-show zone in the zone registry.
void InscritAdvSlideTexte(TRegistreZones& registre);
