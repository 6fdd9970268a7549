#pragma once
// What the structure view uses of the main window: the page's scroll box and the hidden tree
// view that takes the focus for the mouse wheel. An installed service
// (plat::Service<TServicesFenPrinc>()) that the main window implements while it exists; by
// default there is no page.
class QScrollArea;
class QWidget;

class TServicesFenPrinc {
public:
    virtual ~TServicesFenPrinc() = default;
    // The page of the structure view.
    virtual QScrollArea* DonneContainer() const { return nullptr; }
    // Made the active control so that the wheel scrolls the page.
    virtual QWidget* DonnePourMouseWheel() const { return nullptr; }
};
