#pragma once
// A design window, without its widget: the surface data it owns, its strip and margin panels,
// its resolution and its flags. It is the design surface the zones see (TSurfaceConception);
// the widget side (designer/qt/FenetreIntegreeQt.h) derives from it.
#include <cstdint>

#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"

class TFenetreIntegree : public TSurfaceConception {
public:
    TFenetreIntegree();
    // Frees the zones of the surface (and so their controls), then detaches the window from the
    // form that owns it, so that the form does not free it again.
    ~TFenetreIntegree() override;
    TFenetreIntegree(const TFenetreIntegree&) = delete;
    TFenetreIntegree& operator=(const TFenetreIntegree&) = delete;

    TStructFenetreIntegree* DonneStructure() override { return &Donnees; }
    const TStructFenetreIntegree* DonneStructure() const override { return &Donnees; }
    int DonneHauteurUtile() const override;
    int DonneLargeurBandeGauche() const override { return LargeurBandeGauche; }
    int DonneLargeurPanneauGauche() const override { return LargeurPanneauGauche; }
    int DonneHauteurPanneauHaut() const override { return HauteurPanneauHaut; }
    plat::ContextePeripherique DonneCanevas() const override { return Canevas; }
    // Applies every selection frame and frees them (the selection comes with the designer).
    void EffaceSelection(bool liberer, int mode) override;
    // Marks the open QRB through the dossier manager (nothing without one).
    void MarqueModifie(bool modifie) override;
    void FixeCouleurFond(std::int32_t /*couleur*/) override {}

    virtual void Place(int gauche, int haut) = 0;
    virtual bool EstVisible() const = 0;
    virtual void FixeVisible(bool visible) = 0;
    // Repaints the window (the left strip follows the active flag).
    virtual void Repeint() {}
    void FinChargement() { Chargement = false; }

    int LargeurBandeGauche = 5;   // 0 for a framed (inner) surface
    int LargeurPanneauGauche = 0;
    int HauteurPanneauHaut = 0;
    int HauteurPanneauBas = 0;
    float HauteurMm = 0.0f;       // print layout: height in millimetres
    bool Actif = false;
    bool Chargement = false;
    bool Encadree = false;
    plat::ContextePeripherique Canevas;  // resolution of the millimetre conversions

private:
    TStructFenetreIntegree Donnees;
};
