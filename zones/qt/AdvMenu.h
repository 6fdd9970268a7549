#pragma once
// The menu zone's control: "Menu :", the menu's name and one bold label per top-level item on
// an item bar, stacked for a vertical menu and side by side for a horizontal one. As with
// docked labels, each new item goes before those added earlier (at the top, or at the left).
#include <vector>

#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvMenu : public TAdvControleSurface, public TControleMenu {
public:
    TAdvMenu(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvMenu() override;
    // The base relayout, then the item bar takes the content width and, in a vertical menu, the
    // content height less 30.
    void Redimensionne() override;
    void AffecteVertical(bool vertical) override { Vertical = vertical; }
    void AjouteItem(const std::string& texte) override;
    void VideItems() override;
    void Copie(const TAdvMenu& source) { CopieGeometrie(source); }

    bool Vertical = false;
    QWidget* BarreItems = nullptr;   // docked to the bottom of the inner surface
    std::vector<QLabel*> Items;   // in the order added

private:
    // Docks the bar and its labels after the current sizes.
    void Ancre();
};

// Control factory of the zone registry.
TAdvControle* CreeControleMenu(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                               int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the menu zone in the zone registry.
void InscritAdvMenu(TRegistreZones& registre);
