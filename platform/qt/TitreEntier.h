#pragma once
// Windows wide enough for the window manager to show their title whole.
class QWidget;

namespace plat {

// The width the title bar of the top-level window `fenetre` needs to show its title whole: the
// title in a bold form of the window's font, and the bar's icon and three buttons, each as wide
// as the bar is high.
int LargeurTitre(const QWidget* fenetre);

// From now on, `fenetre` (a top-level window) is widened to LargeurTitre, within the screen's
// available width (its frame included), when it shows and when its title changes: widened on
// both sides, then kept inside the screen.
void GardeTitreEntier(QWidget* fenetre);

} // namespace plat
