#pragma once
// The container's control, with its inner design surface where the contained zones sit. The
// surface comes from the installed TFabriqueSurfaceInterne.
#include <memory>

#include <QPointer>

#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class TTableauZoneType;

class TAdvCadre : public TAdvControleQt {
public:
    TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
              TSurfaceConception* surfaceExterne, TTableauZoneType* zoneConteneur);
    ~TAdvCadre() override;
    void PlaceContenu() override;
    // The inner surface; null once it has been destroyed (or without a surface factory).
    TSurfaceConception* DonneSurfaceInterne() override;
    TSurfaceConception* DonneFenetreIntegree() const;
    void AffecteTitre(const std::string& texte);
    void AffecteCouleurFond(std::int32_t couleur) override;
    void Copie(const TAdvCadre& source) { CopieGeometrie(source); }

    // The inner surface's widget and the captions on it are watched: whichever of control and
    // surface goes first, each is freed once.
    QPointer<QWidget> Surface;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
    QPointer<QLabel> LibelleConteneur;
    QPointer<QLabel> LibelleTitre;

private:
    TSurfaceConception* interne_ = nullptr;   // the same object as Surface; valid while Surface is
};
