#pragma once
// A picture; empty, it shows a framed legend ("Image Vide", or the variable and its formula).
#include <memory>
#include <vector>

#include <QRect>
#include <QStringList>

#include "zones/ControleImage.h"
#include "zones/qt/AdvControleQt.h"

class QPainter;

// The legend of an empty picture: a white box framed by one grey pixel, and its texts drawn where
// labels sized to them would sit, one line under the other, a text on the line of another after
// it. Painted by its control (no widget of its own: a screen may hold thousands of pictures), over
// the control's background, at its place in the control.
class TLegendeImage {
public:
    // Its place in the control's coordinates.
    QRect geometry() const { return place_; }
    // Its texts, in their order.
    QStringList Textes() const;
    // Where each text is drawn in `police` (bold ones in its bold), in the legend's coordinates,
    // in the order of the texts.
    std::vector<QRect> PlacesTextes(const QFont& police) const;

private:
    friend class TAdvImg;
    struct Texte {
        QString texte;
        bool gras;
        int ligne;      // 0 for the first line
        int x;          // least left; a text after another on its line starts after it
        bool enveloppe; // wrapped to the room left on the right, else on one line
    };
    // Paints the box and its texts in `police` and `couleurTexte`, clipped to the box.
    void Dessine(QPainter& p, const QFont& police, const QColor& couleurTexte) const;

    QRect place_;
    std::vector<Texte> textes_;
};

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
    std::unique_ptr<TLegendeImage> Legende;   // shown while the control is empty
    bool Vide = true;

protected:
    // The control as its base paints it, then the legend over it.
    void paintEvent(QPaintEvent* e) override;

private:
    // A text of the legend on `ligne`, from `x` or after the text before it on that line; on one
    // line, or wrapped to the room left on the right.
    void AjouteTexteLegende(const QString& texte, bool gras, int ligne, int x, bool enveloppe = false);
    // Moves the legend (a negative size counts as none), repainting what it leaves and covers.
    void PlaceLegende(const QRect& place);
    // Removes the legend, repainting its place.
    void RetireLegende();
};

// Control factory of the image zone (zone registry): shown, inert.
TAdvControle* CreeControleImage(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the image zone in the zone registry.
void InscritAdvImg(TRegistreZones& registre);
