#pragma once
// A text label (also the caption of other zones).
#include <memory>

#include "zones/ControlesTexte.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class TAdvLibelle : public TAdvControleQt, public TControleLibelle {
public:
    TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, const std::string& texte);
    ~TAdvLibelle() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteTexte(const std::string& texte) override;
    std::string DonneTexte() const override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas) override;
    void AffecteFondParent(bool parent) override;
    std::int32_t DonneCouleurProprietaire() const override;
    TGestImagesFond& DonneImagesFond() override { return *ImagesFond; }
    void Copie(const TAdvLibelle& source) { CopieGeometrie(source); }

    QLabel* Libelle;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
};

class TSurfaceConception;
class TTableauZoneType;

// Control factory of the text-label zone (zone registry): shown and disabled.
TAdvControle* CreeControleLibelle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                  int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the text-label zone in the zone registry.
void InscritAdvLibelle(TRegistreZones& registre);
