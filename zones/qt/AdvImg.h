#pragma once
// A picture; empty, it shows a framed legend ("Image Vide", or the variable and its formula).
#include <QStringList>

#include "zones/ControleImage.h"
#include "zones/qt/AdvControleQt.h"

class TAdvImg : public TAdvControleQt, public TControleImage {
public:
    // `avecBordures` false for a picture inside another control, which never draws a border.
    TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool avecBordures = true);
    ~TAdvImg() override;
    void PlaceContenu() override;
    // Path in the program's form ("\" allowed); null or empty empties the control.
    void ChargeImage(const std::string* chemin, bool etirer) override;
    // Legend of an empty control: "Image Vide", or the variable and its formula.
    void AfficheLegende(const std::string* variable, const std::string& formule) override;
    QPixmap DonneImage() const;
    // The texts of the legend, in their order (none without a legend).
    QStringList DonneTextesLegende() const;
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void Copie(const TAdvImg& source) { CopieGeometrie(source); }
    bool EstVide() const override { return Vide; }
    void DonneTailleImage(int& largeur, int& hauteur) const override;

    QLabel* Image = nullptr;
    QWidget* Legende = nullptr;   // white, framed by one grey pixel
    bool Vide = true;
};

// Control factory of the image zone (zone registry): shown, inert.
TAdvControle* CreeControleImage(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the image zone in the zone registry.
void InscritAdvImg(TRegistreZones& registre);
