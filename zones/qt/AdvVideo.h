#pragma once
// The video zone's control: a framed surface captioned "Vidéo".
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvVideo : public TAdvControleSurface {
public:
    TAdvVideo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void Copie(const TAdvVideo& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry: laid out at the rectangle, shown, inert.
TAdvControle* CreeControleVideo(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the video zone in the zone registry.
void InscritAdvVideo(TRegistreZones& registre);
