#pragma once
// The widget of a design window: a borderless white surface placed on its owner, with its left
// strip (green while the window is active, light grey otherwise), or a one-pixel frame for the
// inner surface of a container. Zones' controls are its children. (Selection, moving, menus and
// the margin panels come with the designer.)
#include <functional>

#include <QColor>
#include <QWidget>

#include "designer/FenetreIntegree.h"
#include "zones/qt/FabriqueSurfaceInterne.h"

class TFenetreIntegreeQt : public QWidget, public TFenetreIntegree {
public:
    TFenetreIntegreeQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool redimensionnable,
                       bool encadree);
    ~TFenetreIntegreeQt() override = default;

    int DonneGauche() const override { return x(); }
    int DonneHaut() const override { return y(); }
    int DonneLargeur() const override { return width(); }
    int DonneHauteur() const override { return height(); }
    void Place(int gauche, int haut) override { move(gauche, haut); }
    bool EstVisible() const override { return !isHidden(); }
    void FixeVisible(bool visible) override { setVisible(visible); }
    void Repeint() override { update(); }
    void PlaceBordure(CoteBordure cote, int gauche, int haut, int largeur, int hauteur) override;
    void EmpileImagesFond() override;
    // Mouse handling (FenetreIntegreeQtSouris.cpp): activation through SurClic, pending events,
    // pointer shape, zone bubble, modal HTML text editor.
    void DevientActive() override;
    void TraiteEvenementsEnAttente() override;
    void FixeCurseur(FormeCurseur forme) override;
    void MontreBulle(const std::string& ligne1, const std::string& ligne2, int x, int y) override;
    void MasqueBulle() override;
    bool EditeTexteZoneHTML(TTableauZoneType& zone) override;
    // Background colour of the surface.
    void FixeCouleurFond(std::int32_t couleur) override;
    void FixeCouleur(const QColor& c);

    // Called when the user presses a mouse button on the window; set by whoever places the
    // window (the structure view makes it the active one).
    std::function<void(TFenetreIntegreeQt*)> SurClic;

    QColor Couleur = Qt::white;
    bool Redimensionnable;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

// The inner surfaces of containers' controls: framed, resizable design windows.
class TFabriqueSurfaceInterneQt : public TFabriqueSurfaceInterne {
public:
    TSurfaceConception* CreeSurfaceInterne(QWidget* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur) override;
};
