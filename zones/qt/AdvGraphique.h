#pragma once
// The chart zone's control: "Graphique : " and the chart type, "Nom clé :" and the zone's
// identifier, and a preview picture of the chart type taken from the program's "images"
// folder.
#include <memory>

#include "zones/qt/AdvControleSurface.h"
#include "zones/qt/GestImagesFondQt.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvGraphique : public TAdvControleSurface, public TControleGraphique {
public:
    TAdvGraphique(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvGraphique() override;
    // Caption, preview picture and its place: stretched to the surface's width less 5 and height
    // less 50 when that height is below 200, else at its own size; always from (5, 50). A type
    // without a preview keeps the previous picture.
    void AfficheTypeGraphique(const std::string& type, const std::string& sousType, bool horizontal) override;
    void AffecteNomCle(const std::string& texte) override;
    void Copie(const TAdvGraphique& source) { CopieGeometrie(source); }

    std::unique_ptr<TGestImagesFondQt> ImagesFond;   // tiles on the inner surface
};

// Control factory of the zone registry.
TAdvControle* CreeControleGraphique(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                    int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the chart zone in the zone registry.
void InscritAdvGraphique(TRegistreZones& registre);
