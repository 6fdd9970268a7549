#pragma once
// The shape shared by the captioned design controls of the further zone types: a box whose
// content is a framed inner surface carrying a bold caption naming the zone type and, for most,
// a second label naming the zone.
#include <QPoint>

#include "zones/ControlesSuite.h"
#include "zones/qt/AdvControleQt.h"

class QLabel;

class TAdvControleSurface : public TAdvControleQt, public TControleTitre {
public:
    // Where the parts go and how the control behaves.
    struct TForme {
        QPoint PosLibelle {5, 5};
        bool AvecTitre = true;
        QPoint PosTitre {5, 22};
        bool MarqueurSurSurface = true;
        // In a print layout the surface keeps its place and only takes the content size.
        bool ImpressionGardePlace = false;
    };

    TAdvControleSurface(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                        const std::string& libelle, const TForme& forme);
    void PlaceContenu() override;
    // The second label (empty, and nothing set, for a control without one).
    void AffecteTitre(const std::string& texte) override;
    std::string DonneTitre() const override;
    std::string DonneLibelle() const;
    void FixeLibelle(const std::string& texte);

    QWidget* Surface = nullptr;   // the inner surface: white, framed by one grey pixel
    QLabel* Libelle = nullptr;   // bold caption
    QLabel* LibelleTitre = nullptr;   // plain; null without one

protected:
    QWidget* SupportMarqueur() override { return forme_.MarqueurSurSurface ? Surface : this; }
    // Puts whichever of the caption and the second label has its place on a line below the other
    // under it, lower when the other's font reaches that far; called whenever a text or the
    // layout changes.
    virtual void PlaceLibelles();
    TForme forme_;
};
