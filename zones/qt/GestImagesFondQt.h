#pragma once
// Background pictures laid as tiles on a widget.
#include <memory>

#include <QPointer>
#include <QWidget>

#include "zones/GestImagesFond.h"

class QLabel;

class TGestImagesFondQt : public TGestImagesFond {
public:
    explicit TGestImagesFondQt(QWidget* proprietaire) : proprietaire_(proprietaire) {}
    // The tile widget of tile i.
    QLabel* DonneWidgetTuile(int i) const;

protected:
    std::unique_ptr<TTuile> FabriqueTuile(int gauche, int haut, bool etirer) override;

private:
    QPointer<QWidget> proprietaire_;  // no tile once the owner is gone
};
