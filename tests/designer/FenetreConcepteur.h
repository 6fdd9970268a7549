/*
 * Keeps a design window's position, size and visibility in plain fields, which the tests read and
 * write directly. FixeTaille is not overridden here, so a test that needs resizes to reach
 * `largeur` and `hauteur` derives its own window.
 */
#pragma once
// A design window without widget for the designer's model tests.
#include "designer/FenetreIntegree.h"
#include "tests/designer/ServicesInstalles.h"

class FenetreConcepteur : public TFenetreIntegree {
public:
    FenetreConcepteur() : TFenetreIntegree(vttest::ServicesInstalles()) {}
    explicit FenetreConcepteur(const TServicesSurface& services) : TFenetreIntegree(services) {}
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    void Place(int g, int h) override
    {
        gauche = g;
        haut = h;
    }
    bool EstVisible() const override { return visible; }
    void FixeVisible(bool v) override { visible = v; }

    // The 600 x 400 size is what edge and usable-height tests count from.
    int gauche = 0, haut = 0, largeur = 600, hauteur = 400;
    bool visible = false;
};
