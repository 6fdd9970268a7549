#pragma once
// Windows wide enough for the window manager to show their title whole.
class QWidget;

namespace plat {

// The width the title bar of the top-level window `fenetre` needs to show its title whole: the
// title in a bold form of the window's font, and six squares as high as the title bar (its icon,
// its three buttons and the room the window manager keeps around them and the title). The bar's
// height is the window manager's once the window is framed (its frame above the window), the
// style's before.
int LargeurTitre(const QWidget* fenetre);

// From now on, `fenetre` (a top-level window) is widened to LargeurTitre, within the screen's
// available width (its frame included), when it shows and when its title changes, and once more
// when the window manager has framed it: a window that shows unplaced is only widened (a dialog
// is then centred on its owner, another window placed by the window manager); one already placed
// is widened on both sides, then kept inside the screen.
void GardeTitreEntier(QWidget* fenetre);

} // namespace plat
