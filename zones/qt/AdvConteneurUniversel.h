#pragma once
// The control of the file-list, QRB-access-buttons and multi-user zones: a framed surface
// captioned with the zone type's display name, and the zone's identifier under it.
#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvConteneurUniversel : public TAdvControleSurface {
public:
    TAdvConteneurUniversel(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                           const std::string& libelle);
    void Copie(const TAdvConteneurUniversel& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry, captioned with the display name of the zone's type.
TAdvControle* CreeControleConteneurUniversel(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                             int haut, int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the file-list, QRB-access-buttons and multi-user zones in the zone registry.
void InscritAdvConteneurUniversel(TRegistreZones& registre);
