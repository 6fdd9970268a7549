#pragma once
// Aligning and equal-sizing the selected zones of a design window: the computations on plain
// rectangles, and their application to the zones through their selection frames (pixels on the
// surface, millimetres through the vertical resolution).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Peripherique.h"

class TObjetADeplacer;
class TSurfaceConception;
class TTableauZoneType;

// Choices of the alignment dialog; the same indexes serve both axes (Gauche = top, Droite =
// bottom on the vertical axis).
namespace alignement {
constexpr int Aucune = 0, Gauche = 1, Centre = 2, Droite = 3, Espacer = 4, SansEspace = 5;
}
// Choices of the equal-size dialog, for the width and for the height.
namespace retaillage {
constexpr int Aucune = 0, PlusGrand = 1, PlusPetit = 2;
}

// A zone's pixel box.
struct TBoiteZone {
    int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
    bool operator==(const TBoiteZone&) const = default;
};

// Where a box goes: a new left and/or top, none for an axis left alone.
struct TPlacementZone {
    std::optional<int> Gauche, Haut;
    bool operator==(const TPlacementZone&) const = default;
};

// The places of the boxes (same order) for a horizontal and a vertical choice. Bounds, sums and
// gaps are taken from the boxes as given; the gaps of the spacing choices are
// (span − sum of sizes) / (n − 1), truncated toward zero, and may be negative.
std::vector<TPlacementZone> CalculeAlignement(const std::vector<TBoiteZone>& boites, int horizontal, int vertical);

// A zone as the equal-size computation sees it: its size (pixels or millimetres), whether it
// counts at all, and which of its sizes may change.
struct TTailleZone {
    float Largeur = 0, Hauteur = 0;
    bool Comptee = true;
    bool LargeurModifiable = true, HauteurModifiable = true;
};

// The target sizes (same order): the largest or smallest counted size of that axis, for the
// counted zones whose size on that axis may change.
struct TCibleTaille {
    std::optional<float> Largeur, Hauteur;
    bool operator==(const TCibleTaille&) const = default;
};
std::vector<TCibleTaille> CalculeRetaillage(const std::vector<TTailleZone>& tailles, int largeur, int hauteur);

// The sizes of a zone that the sizing commands may change.
struct TSensRetaillage {
    bool Largeur = true;
    bool Hauteur = true;
    bool operator==(const TSensRetaillage&) const = default;
};
// Which sizes of a zone the equal-size dialog and the Shift+arrow keys may change: a palette zone
// none, a line zone only its length, input, combo-box and database-field zones only their width
// (their height too when `hauteurLibre`: a frame's HauteurLibre, which the keys honour and the
// dialog does not), other zones both.
TSensRetaillage TaillesModifiables(const TTableauZoneType& zone, bool hauteurLibre = false);

// Aligns the zones of the frames (entries without zone or control skipped): moves frames and
// controls, and stores the new millimetre left (less the surface's left strip) and top.
void AligneZones(const TSurfaceConception& surface, const std::vector<TObjetADeplacer*>& selection, int horizontal,
                 int vertical, const plat::ContextePeripherique& dc);

// Gives the zones of the frames the largest or smallest width and height (palette zones keep
// their size and do not count). In a print layout (`impression`) the sizes compared and stored
// are the zones' millimetres, converted to pixels for the frames and controls.
void RetailleZones(const std::vector<TObjetADeplacer*>& selection, int largeur, int hauteur, bool impression,
                   const plat::ContextePeripherique& dc);
