#pragma once
// The panels of selection frames on design-window widgets: plain rectangles in one colour,
// above the zones' controls, letting the mouse through to the window.
#include <cstdint>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "designer/ServiceCadres.h"

class TWidgetPanneauCadre : public QWidget {
public:
    TWidgetPanneauCadre(QWidget* fenetre, const QColor& couleur);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor couleur_;
};

class TPanneauCadreQt : public TPanneauCadre {
public:
    TPanneauCadreQt(QWidget* fenetre, std::int32_t couleur);
    // Destroys the widget unless the window already has.
    ~TPanneauCadreQt() override;
    void Place(int gauche, int haut, int largeur, int hauteur) override;
    QWidget* DonneWidget() const { return widget_; }

private:
    QPointer<TWidgetPanneauCadre> widget_;
};

class TServiceCadresQt : public TServiceCadresFenetre {
public:
    // A panel on the window's widget; null when the surface is no widget.
    TPanneauCadre* CreePanneau(TSurfaceConception& fenetre, std::int32_t couleur) override;
    // The colour of a design window's widget; white for another surface.
    std::int32_t DonneCouleurFenetre(const TSurfaceConception& fenetre) override;
};
