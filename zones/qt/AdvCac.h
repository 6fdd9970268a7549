#pragma once
// A check box.
#include "zones/qt/AdvControleQt.h"

class QCheckBox;

class TAdvCac : public TAdvControleQt {
public:
    TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvCac() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void Copie(const TAdvCac& source) { CopieGeometrie(source); }

    QCheckBox* CaseACocher;

protected:
    QWidget* SupportMarqueur() override;
};
