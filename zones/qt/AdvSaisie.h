#pragma once
// An input field: old style a real input field with its caption and picture, else the box.
#include "zones/ControlesTexte.h"
#include "zones/qt/AdvControleQt.h"

class QLineEdit;
class TAdvImg;

class TAdvSaisie : public TAdvControleQt, public TControleSaisie {
public:
    TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvSaisie() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteTexte(const std::string& texte) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void Copie(const TAdvSaisie& source) { CopieGeometrie(source); }
    std::string DonneTexteLibelle() const override;
    bool DonnePoliceLibelle(TPoliceZone& police) const override;
    void AffectePoliceLibelle(const TPoliceZone& police) override;
    int DonneHauteurLibelle() const override;

    QLineEdit* Saisie = nullptr;
    QLabel* Libelle = nullptr;
    TAdvImg* Image = nullptr;
};

class TSurfaceConception;
class TTableauZoneType;

// Control factory of the input zone (zone registry): shown and disabled.
TAdvControle* CreeControleSaisie(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur);
