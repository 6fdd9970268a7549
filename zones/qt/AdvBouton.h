#pragma once
// A button: its caption and, on its left, its background picture.
#include "zones/qt/AdvControleQt.h"

class TAdvImg;

class TAdvBouton : public TAdvControleQt {
public:
    TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBouton() override;
    void PlaceContenu() override;
    void AffecteTexte(const std::string& texte) override { FixeCaption(texte); }
    std::string DonneTexte() const override { return DonneCaption(); }
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void AffecteAlignement(int alignement) override;
    void ChargeImageFond(const std::string& nomFichier);
    void Copie(const TAdvBouton& source) { CopieGeometrie(source); }

    TAdvImg* Image;
    int Alignement = 3;
};
