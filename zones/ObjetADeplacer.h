#pragma once
// The selection frame of one zone on a design window: its own rectangle, which follows the
// pointer during a drag and is applied to the zone when the drag ends, a one-pixel outline and up
// to eight grips, and the hit test that chooses between moving and resizing. A frame without a
// zone is the rubber band of a drag selection (outline only). The widget side draws the panels
// (TServiceCadres); without it the frame keeps its rectangles only.
#include <array>
#include <cstdint>
#include <memory>

class TSurfaceConception;
class TTableauZoneType;

// Grip kinds, the result of a hit test: 0-7 the grips, 8 inside the zone (move), 9 nothing.
namespace poignee {
constexpr int HautGauche = 0, HautMilieu = 1, HautDroite = 2, MilieuGauche = 3, MilieuDroite = 4, BasGauche = 5,
              BasMilieu = 6, BasDroite = 7, Deplacement = 8, Aucune = 9;
constexpr int NombrePoignees = 8;
} // namespace poignee

// The grip kind under the pointer, set by the last hit test over a frame; 9 at start.
extern int TypePoigneeCourante;

// A rectangle, right and bottom exclusive.
struct TRectangleCadre {
    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    bool EstNul() const { return Gauche == 0 && Haut == 0 && Droite == 0 && Bas == 0; }
    bool Contient(int x, int y) const { return x >= Gauche && x < Droite && y >= Haut && y < Bas; }
    bool operator==(const TRectangleCadre&) const = default;
};

// One panel of a frame on the window's widget: a side of the outline or a grip.
class TPanneauCadre {
public:
    virtual ~TPanneauCadre() = default;
    virtual void Place(int gauche, int haut, int largeur, int hauteur) = 0;
};

// What the frames need of the widget side (plat::Service). The default draws no panel, sees
// every window white and leaves the pointer alone.
class TServiceCadres {
public:
    virtual ~TServiceCadres() = default;
    // A new panel of that Windows colour on the window, disabled so that the mouse reaches the
    // window; null when nothing is drawn.
    virtual TPanneauCadre* CreePanneau(TSurfaceConception& /*fenetre*/, std::int32_t /*couleur*/) { return nullptr; }
    // The window's background colour (Windows colour).
    virtual std::int32_t DonneCouleurFenetre(const TSurfaceConception& /*fenetre*/) { return 0xFFFFFF; }
    // Sets the window's pointer shape for a grip kind 0-8.
    virtual void FixeCurseur(TSurfaceConception& /*fenetre*/, int /*typePoignee*/) {}
};

class TObjetADeplacer {
public:
    // A frame at (gauche, haut) of that size for the zone (null: the rubber band) on the window.
    TObjetADeplacer(int gauche, int haut, int largeur, int hauteur, TTableauZoneType* zone,
                    TSurfaceConception* fenetre);
    // Destroys the outline and grip panels.
    virtual ~TObjetADeplacer();
    TObjetADeplacer(const TObjetADeplacer&) = delete;
    TObjetADeplacer& operator=(const TObjetADeplacer&) = delete;
    // Makes the frame anew at that box for that zone on its window, as the constructor does
    // (a frame taken from a pool).
    void Reprend(int gauche, int haut, int largeur, int hauteur, TTableauZoneType* zone);
    // Destroys the panels and forgets the zone (a frame set aside in a pool).
    void Libere();

    // Move the zone's design control and the frame, keeping the size; set the control's outer
    // width or height and the frame's right or bottom. Without a zone, the frame alone. The
    // frame is redrawn; the document is not marked modified.
    virtual void FixeGauche(int x);
    virtual void FixeHaut(int y);
    virtual void FixeLargeur(int l);
    virtual void FixeHauteur(int h);
    int DonneGauche() const { return Gauche; }
    int DonneHaut() const { return Haut; }
    virtual int DonneLargeur() const { return Droite - Gauche; }
    virtual int DonneHauteur() const { return Bas - Haut; }
    TTableauZoneType* DonneZone() const { return zone_; }
    // Sets or clears the drag record (`Ancre`).
    void FixeAncre(bool ancre) { Ancre = ancre; }
    // The grip kind 0-9 at (x, y); sets `controle`'s pointer shape (the frame's window when null)
    // for kinds 0-8.
    int TestePosition(TSurfaceConception* controle, int x, int y);
    // Follows the pointer during a drag, for the grip kind in TypePoigneeCourante.
    void Deplace(int x, int y);
    // Lays the outline and the grips out at the rectangle and records the grips' hit rectangles.
    void PlacePoignees();
    // True when the grip of that kind (0-7) exists.
    bool APoignee(int type) const;

    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;     // window coordinates, right and bottom exclusive
    TRectangleCadre EcartsPrise;    // pointer x - Gauche, y - Haut, Droite - x, Bas - y at the drag's start
    std::array<TRectangleCadre, poignee::NombrePoignees> ZonesPoignees{};   // by grip kind; all-zero: no grip
    bool Ancre = false;             // EcartsPrise holds the current drag's distances
    TSurfaceConception* Fenetre = nullptr;   // not owned
    std::unique_ptr<TPanneauCadre> ContourHaut, ContourBas, ContourGauche, ContourDroit;
    std::unique_ptr<TPanneauCadre> PoigneeHautMilieu, PoigneeHautGauche, PoigneeHautDroite, PoigneeMilieuGauche,
        PoigneeMilieuDroite, PoigneeBasMilieu, PoigneeBasGauche, PoigneeBasDroite;
    int LargeurPoignee = 5, HauteurPoignee = 5;
    // The zone may be resized in height although its kind is resized in width only (print-layout
    // field zones of a memo field or showing a barcode).
    bool HauteurLibre = false;

protected:
    // An empty frame without zone, window or panels (test doubles).
    TObjetADeplacer() = default;

private:
    std::unique_ptr<TPanneauCadre>& Poignee(int type);
    void CreePoignees();
    std::int32_t CouleurPanneaux() const;

    TTableauZoneType* zone_ = nullptr;   // not owned
    std::array<bool, poignee::NombrePoignees> poignees_{};
};

// True for a print-layout field zone that shows a memo field or a barcode.
bool CalculeHauteurLibre(const TTableauZoneType& zone);
