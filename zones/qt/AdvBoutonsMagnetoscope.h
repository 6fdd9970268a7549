#pragma once
// The record-navigation buttons' control: the pictures of the buttons shown, left to right,
// three pixels apart; the content takes their total width (three pixels after the last) and
// the greatest height.
#include <vector>

#include <QPointer>

#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class QLabel;
class TSurfaceConception;
class TTableauZoneType;

class TAdvBoutonsMagnetoscope : public TAdvControleQt, public TControleMagnetoscope {
public:
    TAdvBoutonsMagnetoscope(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBoutonsMagnetoscope() override;
    // Full picture paths; one that cannot be loaded is reported and counts 0 x 0.
    void AfficheBoutons(bool debut, const std::string& imageDebut, bool precedent, const std::string& imagePrecedent,
                        bool suivant, const std::string& imageSuivant, bool fin, const std::string& imageFin) override;
    void Copie(const TAdvBoutonsMagnetoscope& source) { CopieGeometrie(source); }

    std::vector<QPointer<QLabel>> Images;   // the pictures shown
};

// Control factory of the zone registry.
TAdvControle* CreeControleBoutonsMagnetoscope(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche,
                                              int haut, int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the navigation-buttons zone in the zone registry.
void InscritAdvBoutonsMagnetoscope(TRegistreZones& registre);
