#pragma once
// The button palette's control: the buttons' pictures left to right, each placed one button
// width and one spacing after the previous one, in the colour of the surface it sits on.
#include <vector>

#include <QPointer>

#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class QLabel;
class TSurfaceConception;
class TTableauZoneType;

class TAdvPaletteBoutons : public TAdvControleQt, public TControlePalette {
public:
    TAdvPaletteBoutons(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvPaletteBoutons() override;
    // Pictures of the dossier's system\images folder; one that cannot be loaded is reported and
    // leaves its place empty. The control's size does not change.
    void AfficheBoutons(const TApercuPalette& palette) override;
    void Copie(const TAdvPaletteBoutons& source) { CopieGeometrie(source); }

    std::vector<QPointer<QLabel>> Images;   // the pictures shown

private:
    void VideImages();
};

// Control factory of the zone registry.
TAdvControle* CreeControlePaletteBoutons(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                         int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the button-palette zone in the zone registry.
void InscritAdvPaletteBoutons(TRegistreZones& registre);
