#pragma once
// The picture slide show's control: its first picture stretched over the control when the
// show's folder is fixed and it has pictures, else the caption "Slide show"; one-pixel borders.
#include <QPointer>

#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class QLabel;
class TSurfaceConception;
class TTableauZoneType;

class TAdvSlide : public TAdvControleQt, public TControleSlide {
public:
    TAdvSlide(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvSlide() override;
    // A picture that cannot be loaded is reported; the caption then stays hidden.
    void AfficheSlide(const TApercuSlide& slide) override;
    void Copie(const TAdvSlide& source) { CopieGeometrie(source); }

    QLabel* Libelle = nullptr;
    QPointer<QLabel> ImageSlide;   // null until a slide is shown
};

// Control factory of the zone registry.
TAdvControle* CreeControleSlide(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the slide-show zone in the zone registry.
void InscritAdvSlide(TRegistreZones& registre);
