#pragma once
// A button: its caption and, on its left, its background picture.
#include <QPoint>

#include "zones/ControleBouton.h"
#include "zones/qt/AdvControleQt.h"

class TAdvImg;
class TSurfaceConception;
class TTableauZoneType;

class TAdvBouton : public TAdvControleQt, public TControleBouton {
public:
    TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBouton() override;
    void PlaceContenu() override;
    void AffecteTexte(const std::string& texte) override { FixeCaption(texte); }
    std::string DonneTexte() const override { return DonneCaption(); }
    // An own colour, or the colour of the window the button sits on.
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteFondProprietaire() override;
    void AffecteAlignement(int alignement) override;
    void ChargeImageFond(const std::string& nomFichier) override;
    void Copie(const TAdvBouton& source) { CopieGeometrie(source); }

    TAdvImg* Image = nullptr;  // made with the first picture
    int Alignement = 3;

protected:
    // The control as its base paints it; a box that would show nothing (no colour of its own, no
    // caption, no picture, no border) is marked by a dotted grey frame, so it can be seen and
    // clicked on at design time.
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint PositionImage;  // where the last layout put the picture
};

// The control of a button zone on its window, shown and disabled (control factory of the
// registry).
TAdvControle* CreeControleBouton(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the button and password zones in the zone registry.
void InscritAdvBouton(TRegistreZones& registre);
