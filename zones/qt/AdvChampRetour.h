#pragma once
// A database field: its name, a corner marker and background tiles.
#include <memory>

#include "zones/ControleChamp.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class TAdvChampRetour : public TAdvControleQt, public TControleChamp {
public:
    TAdvChampRetour(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                    const std::string& nomChamp);
    ~TAdvChampRetour() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteTexte(const std::string& texte) override;
    std::string DonneTexte() const override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void AffecteBorduresImpression() override;
    void AffecteFondParent(bool parent) override;
    TGestImagesFond& DonneImagesFond() override { return *ImagesFond; }
    void Copie(const TAdvChampRetour& source) { CopieGeometrie(source); }

    QLabel* Libelle;
    QLabel* Repere;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
};

class TSurfaceConception;
class TTableauZoneType;

// Control factory of the database-field zone (zone registry): shown and disabled, its label
// showing "Nom champ".
TAdvControle* CreeControleChampRetour(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the database-field zone in the zone registry.
void InscritAdvChampRetour(TRegistreZones& registre);
