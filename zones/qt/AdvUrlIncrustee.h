#pragma once
// The embedded-URL zone's control: "Url incrustée" and the zone's identifier.
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvUrlIncrustee : public TAdvControleSurface {
public:
    TAdvUrlIncrustee(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void Copie(const TAdvUrlIncrustee& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry: laid out at the rectangle, shown, inert.
TAdvControle* CreeControleUrlIncrustee(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                       int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the embedded-URL zone in the zone registry.
void InscritAdvUrlIncrustee(TRegistreZones& registre);
