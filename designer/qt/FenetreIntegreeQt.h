#pragma once
// The widget of a design window: a borderless white surface placed on its owner, with its left
// strip (green while the window is active, light grey otherwise) and the four border panels of
// the form box, or a one-pixel frame for the inner surface of a container. Zones' controls are
// its children. Resizes run FormResize; a right click shows the popup menu the mouse handling
// chose.
#include <cstdint>
#include <functional>

#include <QColor>
#include <QWidget>

#include "designer/FenetreIntegree.h"
#include "zones/qt/FabriqueSurfaceInterne.h"

// A border panel of the form box: a plain rectangle in its own colour that lets the mouse
// through to the window.
class TPanneauBordure : public QWidget {
public:
    explicit TPanneauBordure(QWidget* parent);
    void FixeCouleur(std::int32_t couleur);   // Windows colour
    QColor Couleur = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TFenetreIntegreeQt : public QWidget, public TFenetreIntegree {
public:
    // `largeur` is the width of the form: a top-level window adds its 5-pixel strip. Inner
    // windows (`encadree`) get a one-pixel frame, no strip and no border panels. `services`
    // come from whoever opens the window.
    TFenetreIntegreeQt(const TServicesSurface& services, QWidget* proprietaire, int gauche, int haut, int largeur,
                       int hauteur, bool redimensionnable, bool encadree);
    ~TFenetreIntegreeQt() override = default;

    int DonneGauche() const override { return x(); }
    int DonneHaut() const override { return y(); }
    int DonneLargeur() const override { return width(); }
    int DonneHauteur() const override { return height(); }
    void Place(int gauche, int haut) override { move(gauche, haut); }
    bool EstVisible() const override { return !isHidden(); }
    void FixeVisible(bool visible) override { setVisible(visible); }
    void Repeint() override { update(); }
    void FixeTaille(int largeur, int hauteur) override { resize(largeur, hauteur); }
    // Moves every structure-view entry below this window under the one before it.
    void RedisposeVue() override;
    void DimensionnePanneauxBordures() override;
    void ColorePanneauxBordures() override;
    void PlaceBordure(CoteBordure cote, int gauche, int haut, int largeur, int hauteur) override;
    void EmpileImagesFond() override;
    // Queued call of OuvreProprietesZone; dropped when the window is gone by then.
    void PosteOuvreProprietes(int nouveau) override;
    void EmpileControle(TTableauZoneType* zone, bool devant) override;
    // Alignment, equal-size and creation-order dialogs (FenAlignement.cpp, FenTailleIdentique.cpp,
    // FenOrdreCreation.cpp).
    bool OuvreDlgAlignement() override;
    bool OuvreDlgRetaillage() override;
    bool OuvreFenOrdreCreationObjet() override;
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

    // Shows the popup menu chosen by the mouse handling at a screen point (nothing when it is
    // empty); a zone bubble shown before stays shown, beside the menu (FenetreIntegreeQtSouris.cpp).
    void AfficheMenuPopup(const QPoint& global);

    // Called when the user presses a mouse button on the window; set by whoever places the
    // window (the structure view makes it the active one).
    std::function<void(TFenetreIntegreeQt*)> SurClic;

    QColor Couleur = Qt::white;
    bool Redimensionnable;

    // The border panels (children of the window); null on an inner window.
    TPanneauBordure* PanneauBordureHaut = nullptr;
    TPanneauBordure* PanneauBordureBas = nullptr;
    TPanneauBordure* PanneauBordureGauche = nullptr;
    TPanneauBordure* PanneauBordureDroite = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

// Repaint requests Qt posts for widgets as they are shown (and for updates asked during a paint),
// counted since the start of the process by the filter the first design window installs: kept
// when the widget lies at least partly inside the visible part of its window, dropped otherwise
// (Qt would find nothing to paint there, after comparing the widget with every sibling above it:
// on a form of thousands of zones, that comparison for each of them cost in the square of their
// number). The kept requests grow with what is in view, not with the zones of a form.
struct TDemandesRepeint {
    long Gardees = 0;
    long Ecartees = 0;
};
const TDemandesRepeint& DemandesRepeint();

// The inner surfaces of containers' controls: framed, resizable design windows, with the
// services of the design window that holds the container (none outside a design window).
class TFabriqueSurfaceInterneQt : public TFabriqueSurfaceInterne {
public:
    TSurfaceConception* CreeSurfaceInterne(QWidget* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur) override;
};
