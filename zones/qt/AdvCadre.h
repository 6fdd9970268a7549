#pragma once
// The container's control, with its inner design surface where the contained zones sit. The
// surface comes from the installed TFabriqueSurfaceInterne. Closed, the control lets the mouse
// through to the surface that holds it; open, the inner surface takes the mouse.
#include <memory>

#include <QPointer>

#include "zones/ControleCadre.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class QPushButton;
class TTableauZoneType;

class TAdvCadre : public TAdvControleQt, public TControleCadre {
public:
    TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
              TSurfaceConception* surfaceExterne, TTableauZoneType* zoneConteneur);
    ~TAdvCadre() override;
    void PlaceContenu() override;
    // The inner surface; null once it has been destroyed (or without a surface factory).
    TSurfaceConception* DonneSurfaceInterne() override;
    TSurfaceConception* DonneFenetreIntegree() const;
    void AffecteTitre(const std::string& texte) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    std::int32_t DonneCouleurFond() const override { return couleurFond_; }
    TGestImagesFond& DonneImagesFond() override { return *ImagesFond; }
    void AffecteAccesOuvert(bool ouvert) override;
    bool AccesOuvert() const override { return ouvert_; }
    std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception* proprietaire) override;
    void Copie(const TAdvCadre& source) { CopieGeometrie(source); }

    // The inner surface's widget and the captions on it are watched: whichever of control and
    // surface goes first, each is freed once.
    QPointer<QWidget> Surface;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
    QPointer<QLabel> LibelleConteneur;
    QPointer<QLabel> LibelleTitre;

private:
    TSurfaceConception* interne_ = nullptr;   // the same object as Surface; valid while Surface is
    std::int32_t couleurFond_ = 0xFFFFFF;   // white, as a new control
    bool ouvert_ = false;
};

// The access button: a push button child of the surface that holds the container. Watched, as
// the surface may free it first.
class TBoutonAccesQt : public TBoutonAcces {
public:
    explicit TBoutonAccesQt(QWidget* parent, TSurfaceConception* surface);
    ~TBoutonAccesQt() override;
    void Place(int gauche, int haut) override;
    void Dimensionne(int largeur, int hauteur) override;
    void FixeVisible(bool visible) override;
    bool EstVisible() const override;
    int DonneGauche() const override;
    int DonneHaut() const override;
    int DonneLargeur() const override;
    int DonneHauteur() const override;

    QPointer<QPushButton> Bouton;
};

// Control factory of the container zone (zone registry): its inner surface served by the
// zone's reference surface, shown, closed.
TAdvControle* CreeControleCadre(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the container zone in the zone registry.
void InscritAdvCadre(TRegistreZones& registre);
