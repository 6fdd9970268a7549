#pragma once
// The menu zone's control: "Menu :", the menu's name and one bold label per top-level item on
// an item bar, stacked for a vertical menu and side by side for a horizontal one, in the order
// added, which is the menu's own: the first at the top, or at the left. The control never
// changes its own size: its texts are laid out from their measured sizes in the font they are
// drawn in, never over one another, each whole inside the control; a text too wide for the room
// left is shortened with an ellipsis, and one with no room is hidden, so that the last items
// are those shortened or hidden.
#include <string>
#include <vector>

#include <QString>

#include "zones/qt/AdvControleSurface.h"

class TSurfaceConception;
class TTableauZoneType;

class TAdvMenu : public TAdvControleSurface, public TControleMenu {
public:
    TAdvMenu(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvMenu() override;
    // The base relayout, then the item bar takes the content width and, in a vertical menu, the
    // content height less 30; the texts are laid out again.
    void Redimensionne() override;
    // The menu's name, after the caption on the top line.
    void AffecteTitre(const std::string& texte) override;
    // The whole name, even when the label shows it shortened.
    std::string DonneTitre() const override { return titre_; }
    void AffecteVertical(bool vertical) override { Vertical = vertical; }
    // Puts the new label after those added earlier; constant time.
    void AjouteItem(const std::string& texte) override;
    void VideItems() override;
    void Copie(const TAdvMenu& source) { CopieGeometrie(source); }

    bool Vertical = false;
    QWidget* BarreItems = nullptr;   // docked to the bottom of the inner surface, below the top line
    std::vector<QLabel*> Items;   // in the order added

protected:
    // A new font (the design window's, inherited) lays the texts out again.
    void changeEvent(QEvent* e) override;

private:
    // Caption and name on the top line, then the bar and every item label.
    void Ancre();
    // The top line at (5, 5), raised when the control is too low for it; the name at x = 50, or
    // after the caption when the caption is wider.
    void PlaceLigneTitre();
    // Docked to the bottom: 17 pixels high in a horizontal menu (the items' height when more),
    // from y = 30 in a vertical one; never over the top line.
    void PlaceBarre();
    // Places the item of index `i` at `pos` along the bar (shown when it has room there) and
    // gives the position of the next one.
    int PlaceItem(size_t i, int pos);

    QString libelle_;   // the caption, whole
    std::string titre_;   // the name, whole
    std::vector<QString> textesItems_;   // the items' captions, whole, parallel to Items
    int basLigne_ = 0;   // bottom of the top line (0 when it is hidden)
    int finItems_ = 0;   // along the bar, where the next item goes
};

// Control factory of the zone registry.
TAdvControle* CreeControleMenu(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                               int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the menu zone in the zone registry.
void InscritAdvMenu(TRegistreZones& registre);
