/*
 * Lets zone code run against a plain QWidget that answers the surface interface from its own
 * geometry and owns the structure zones are added to. The constructor points that structure's
 * Fenetre at the widget, and the destructor empties it while the widget still exists. The factory
 * builds the same widget framed and shown, and counts what it made; a test installs it as a
 * service so that containers get their inner surface from it.
 */
#pragma once
// A design surface widget for the control tests (the designer's window is not linked here):
// white, framed when asked, owning its data; and the factory that gives containers such inner
// surfaces.
#include <QPainter>
#include <QWidget>

#include "platform/Services.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/FabriqueSurfaceInterne.h"
#include "zones/qt/OutilsControlesQt.h"

class SurfaceTestQt : public QWidget, public TSurfaceConception {
public:
    SurfaceTestQt(QWidget* parent, int gauche, int haut, int largeur, int hauteur, bool encadree)
        : QWidget(parent), encadree_(encadree)
    {
        donnees.Fenetre = this;
        setGeometry(gauche, haut, largeur, hauteur);
    }
    // The body runs before the QWidget base deletes its children, so the zones go while controls
    // parented to this widget are still alive.
    ~SurfaceTestQt() override { donnees.VideZones(); }
    TStructFenetreIntegree* DonneStructure() override { return &donnees; }
    const TStructFenetreIntegree* DonneStructure() const override { return &donnees; }
    // The registry the test installed, read when asked.
    const TRegistreZones& DonneRegistre() const override { return plat::Service<TRegistreZones>(); }
    int DonneGauche() const override { return x(); }
    int DonneHaut() const override { return y(); }
    int DonneLargeur() const override { return width(); }
    int DonneHauteur() const override { return height(); }
    int DonneHauteurUtile() const override { return height(); }
    // A container at x = 20 on an unframed surface is written Left=15, the band being taken off;
    // inside a framed one x is written unchanged.
    int DonneLargeurBandeGauche() const override { return encadree_ ? 0 : 5; }
    int DonneLargeurPanneauGauche() const override { return 0; }
    int DonneHauteurPanneauHaut() const override { return 0; }
    plat::ContextePeripherique DonneCanevas() const override { return {}; }
    void EffaceSelection(bool, int) override {}
    void MarqueModifie(bool m) override { modifie = m; }
    void FixeCouleurFond(std::int32_t c) override
    {
        Couleur = CouleurQt(c);
        update();
    }

    QColor Couleur = Qt::white;
    bool modifie = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Couleur);
        if (encadree_) {
            p.setPen(QColor(0x80, 0x80, 0x80));
            // A one-pixel pen draws one pixel beyond the given size, hence the - 1.
            p.drawRect(0, 0, width() - 1, height() - 1);
        }
    }

private:
    bool encadree_;
    TStructFenetreIntegree donnees;
};

class FabriqueSurfacesTest : public TFabriqueSurfaceInterne {
public:
    TSurfaceConception* CreeSurfaceInterne(QWidget* proprietaire, int gauche, int haut, int largeur,
                                           int hauteur) override
    {
        auto* s = new SurfaceTestQt(proprietaire, gauche, haut, largeur, hauteur, true);
        // A child added to a parent already shown stays hidden until this call. The parent owns it
        // from then on.
        s->show();
        ++creees;
        return s;
    }
    int creees = 0;
};
