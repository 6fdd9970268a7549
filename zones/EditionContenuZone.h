#pragma once
// The property step shared by the menu, slide-show and palette zones: the content wizard
// instead of the inspector (zones/ContenusZones.h).
#include "zones/ContenusZones.h"

class TObjetADeplacer;
class TTableauZoneType;

namespace detail {

enum class TypeContenu { Menu, Slide, Palette };

// Runs the wizard of the zone's content with its identifier, anchors and position (relative to
// the surface's content area). On OK: the zone takes the edited identifier and anchors (and the
// palette its CSS class), the frame moves to the edited position (a palette's control takes the
// size of its buttons, and the frame its outer size), the QRB is marked modified and the control
// refreshed. A palette whose window holds no form is not edited. True on OK.
bool EditeContenu(TTableauZoneType& zone, TObjetADeplacer* cadre, TypeContenu type);

// The palette control's content width for `n` buttons (never negative).
int LargeurPalette(int n, int largeurBouton, int intervalle);

} // namespace detail
