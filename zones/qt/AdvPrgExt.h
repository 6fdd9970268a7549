#pragma once
// The external-program zone's control: the zone's identifier above the caption "Plugin HTML externe".
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvPrgExt : public TAdvControleSurface {
public:
    TAdvPrgExt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void Copie(const TAdvPrgExt& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry: laid out at the rectangle, shown, inert.
TAdvControle* CreeControlePrgExt(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the external-program zone in the zone registry.
void InscritAdvPrgExt(TRegistreZones& registre);
