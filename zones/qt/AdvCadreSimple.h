#pragma once
// The simple frame's control: the box with its four border panels and nothing inside.
#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvCadreSimple : public TAdvControleQt, public TControleCadreSimple {
public:
    TAdvCadreSimple(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    // All four border widths 1, each panel one pixel thick and light grey (C0C0C0).
    void AffecteBorduresImpression() override;
    void Copie(const TAdvCadreSimple& source) { CopieGeometrie(source); }
};

// Control factory of the zone registry.
TAdvControle* CreeControleCadreSimple(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the simple-frame zone in the zone registry.
void InscritAdvCadreSimple(TRegistreZones& registre);
