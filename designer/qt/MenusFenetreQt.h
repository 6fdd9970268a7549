#pragma once
// A design window's popup menu model shown as a QMenu: command items (checked, enabled, with
// sub-menus), separators, title lines (a medium grey band with the caption in white, centred,
// "&" removed) and empty lines (a blank gap).
#include <functional>

class QMenu;
class QPoint;
class QWidget;
class TFenetreIntegreeQt;
class TMenuSurgissant;

// The QMenu of a menu model; a chosen command item calls `clic` with its tag. Owned by `parent`.
QMenu* ConstruitMenuQt(const TMenuSurgissant& menu, QWidget* parent, const std::function<void(int)>& clic);
// Pops the window's menu up at a screen point (without waiting); the chosen item's tag goes to
// the window's PopupMenuItemsClick once the menu has closed, unless the window is gone by then.
// The menu deletes itself when closed.
QMenu* AfficheMenuFenetre(TFenetreIntegreeQt* fenetre, const TMenuSurgissant& menu, const QPoint& global);
