#pragma once
// The dynamic-image zone's control: "Image dynamique" and the zone's identifier.
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvImageDynamique : public TAdvControleSurface {
public:
    TAdvImageDynamique(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void Copie(const TAdvImageDynamique& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry: laid out at the rectangle, shown, inert.
TAdvControle* CreeControleImageDynamique(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                         int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the dynamic-image zone in the zone registry.
void InscritAdvImageDynamique(TRegistreZones& registre);
