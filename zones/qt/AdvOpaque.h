#pragma once
// The placeholder of a zone kept as read (zones/ZoneOpaque.h): a grey framed rectangle showing
// the zone's type word.
#include "zones/qt/AdvControleQt.h"

class TAdvOpaque : public TAdvControleQt {
public:
    TAdvOpaque(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // The caption: the type word.
    void AffecteTexte(const std::string& texte) override { FixeCaption(texte); }
    std::string DonneTexte() const override { return DonneCaption(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

class TSurfaceConception;
class TTableauZoneType;

// Placeholder control factory (zone registry): shown and disabled.
TAdvControle* CreeControleOpaque(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the zones kept as read (the placeholder) in the zone registry.
void InscritAdvOpaque(TRegistreZones& registre);
