#pragma once
// The line zone's control: a bar of one colour (black until coloured) without border panels;
// the whole control is the line, its size makes it horizontal or vertical.
#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvLigne : public TAdvControleQt, public TControleLigne {
public:
    TAdvLigne(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool verticale);
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void AffecteVerticale(bool verticale) override { Verticale = verticale; }
    bool EstVerticale() const override { return Verticale; }
    // The box values and the orientation.
    void Copie(const TAdvLigne& source);

    bool Verticale;
};

// Control factory of the zone registry: a vertical bar (the zone's refresh gives its
// orientation).
TAdvControle* CreeControleLigne(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the line zone in the zone registry.
void InscritAdvLigne(TRegistreZones& registre);
