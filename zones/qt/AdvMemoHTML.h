#pragma once
// The box of an HTML memo zone: its caption is the text, after a space.
#include "zones/qt/AdvControleQt.h"

class TAdvMemoHTML : public TAdvControleQt {
public:
    TAdvMemoHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    void AffecteTexte(const std::string& texte) override { FixeCaption(" " + texte); }
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void Copie(const TAdvMemoHTML& source) { CopieGeometrie(source); }
};

// Control factory of the memo zone (zone registry): shown and disabled.
TAdvControle* CreeControleMemoHTML(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                   int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the memo and encapsulated-file zones in the zone registry.
void InscritAdvMemoHTML(TRegistreZones& registre);
