#pragma once
// A group of radio buttons, framed or not.
#include "zones/qt/AdvControleQt.h"

class QGroupBox;

class TAdvBoutonRadio : public TAdvControleQt {
public:
    TAdvBoutonRadio(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBoutonRadio() override;
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void CreeGroupeRadios(bool encadre);
    void FixeTailleWidget(int largeur, int hauteur) override;
    void Copie(const TAdvBoutonRadio& source) { CopieGeometrie(source); }

    QGroupBox* GroupeRadios = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};
