#pragma once
// Windows kept inside the screen's available area (the screen without its task bars).
#include <functional>

class QWidget;

namespace plat {

// Moves the top-level window `fenetre` so that its frame lies inside the available area of the
// screen that holds its centre; a window larger than that area is first shrunk to it as far as
// its minimum size allows, and then shows its top-left corner. Maximised, full-screen and hidden
// windows are left alone.
void RameneDansEcran(QWidget* fenetre);

// Keeps the top-level window `fenetre` as it was when its native window is made again while it
// is shown (Qt does so when a child needs another kind of surface, a web view for one, and the
// new window comes up neither maximised nor where it was): the new native window is given the
// state and the normal geometry of the old one before it is shown. Lasts as long as the window.
void GardeEtatARecreation(QWidget* fenetre);

// Centres the top-level window `fenetre` on its owner's window (on its screen without owner).
void CentreSurProprietaire(QWidget* fenetre);

// Runs `suite` once, from the event loop, when the top-level window `fenetre` is exposed (the
// window manager has framed and mapped it: its frame is known, and a change of its state reaches
// the window manager), or after `delaiMaxMs` milliseconds at the latest; never once the window
// is destroyed.
void ApresExposition(QWidget* fenetre, std::function<void()> suite, int delaiMaxMs);

} // namespace plat
