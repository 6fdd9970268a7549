#pragma once
// A check box.
#include "zones/ControleCaseACocher.h"
#include "zones/qt/AdvControleQt.h"

class QCheckBox;
class TSurfaceConception;
class TTableauZoneType;

class TAdvCac : public TAdvControleQt, public TControleCaseACocher {
public:
    TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvCac() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteFondProprietaire() override;
    void AffecteLibelleCase(const std::string& texte) override;
    std::string DonneLibelleCase() const override;
    void Copie(const TAdvCac& source) { CopieGeometrie(source); }

    QCheckBox* CaseACocher;

protected:
    QWidget* SupportMarqueur() override;
};

// The control of a check-box zone on its window, disabled (control factory of the registry).
TAdvControle* CreeControleCaseACocher(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur);
