#pragma once
// Design controls, model side: the CSS box of a zone's control (content, paddings, borders,
// print-layout collapse), the link to its zone and the operations every control may support
// (text, colours, alignment, font). The widget side (zones/qt/) implements the hooks that move and
// draw the widget and overrides the operations its control supports.
#include <cstdint>
#include <string>

class TTableauZoneType;
class TSurfaceConception;
struct TPoliceZone;

// Rectangle of a border panel, in control coordinates.
struct TRectPanneau {
    int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

class TAdvControle {
public:
    explicit TAdvControle(bool avecBordures) : AvecBordures(avecBordures) {}
    // Tells the zone, when there is one, to forget its control.
    virtual ~TAdvControle();
    TAdvControle(const TAdvControle&) = delete;
    TAdvControle& operator=(const TAdvControle&) = delete;

    std::int32_t DonneLargeurContenu() const { return LargeurContenu; }
    std::int32_t DonneHauteurContenu() const { return HauteurContenu; }
    std::int32_t DonneLargeurTotale() const;
    std::int32_t DonneHauteurTotale() const;

    void AffecteTailleContenu(std::int32_t largeur, std::int32_t hauteur);
    void AffecteHauteurContenu(std::int32_t hauteur);
    void AffecteLargeurContenu(std::int32_t largeur);
    // Store only; the next Redimensionne lays the box out.
    void AffecteMarges(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
    void AffecteBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
    // Windows colours (red in the low byte).
    void AffecteCouleursBordures(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);

    // Lays the box out, then PlaceContenu.
    virtual void Redimensionne();
    virtual void CopieGeometrie(const TAdvControle& source);
    virtual void PlaceContenu() {}
    virtual void AfficheMarqueurMobile() {}
    virtual void MasqueMarqueurMobile() {}
    virtual bool AMarqueurMobile() const { return false; }

    // Widget hooks.
    virtual int DonneGauche() const = 0;
    virtual int DonneHaut() const = 0;
    virtual int DonneLargeur() const = 0;
    virtual int DonneHauteur() const = 0;
    virtual void FixeGauche(int gauche) = 0;
    virtual void FixeHaut(int haut) = 0;
    virtual void FixeTailleWidget(int largeur, int hauteur) = 0;
    virtual void FixeVisible(bool visible) = 0;
    virtual bool EstVisible() const = 0;
    // Border panels (only called when AvecBordures): puts the widgets at RectHaut … RectDroit;
    // colours of the four sides.
    virtual void PlacePanneaux() {}
    virtual void ColorePanneaux(std::int32_t /*gauche*/, std::int32_t /*haut*/, std::int32_t /*droite*/,
                                std::int32_t /*bas*/) {}
    // The inner design surface of a container's control; null for other controls.
    virtual TSurfaceConception* DonneSurfaceInterne() { return nullptr; }

    // Common operations; a control without the matching part ignores them.
    // The text shown (8-bit).
    virtual void AffecteTexte(const std::string& /*texte*/) {}
    virtual std::string DonneTexte() const { return {}; }
    // Windows colours (red in the low byte).
    virtual void AffecteCouleurFond(std::int32_t /*couleur*/) {}
    virtual void AffecteCouleurTexte(std::int32_t /*couleur*/) {}
    // Horizontal alignment code: 1 left, 2 right, 3 centre; other codes are ignored.
    virtual void AffecteAlignement(int /*alignement*/) {}
    // The font of the text part; false (and `police` untouched) for a control without text.
    virtual bool DonnePoliceZone(TPoliceZone& /*police*/) const { return false; }
    virtual void AffectePoliceZone(const TPoliceZone& /*police*/) {}
    // Width and height of a text in the font of the text part (with `policeProprietaire`, in the
    // font of the window the control sits on); false, sizes untouched, when it cannot measure.
    virtual bool MesureTexte(const std::string& /*texte*/, bool /*policeProprietaire*/, int& /*largeur*/,
                             int& /*hauteur*/) const
    {
        return false;
    }
    // Shows the background of the window the control sits on instead of an own colour.
    virtual void AffecteFondProprietaire() {}

    std::int32_t HauteurContenu = 0;
    std::int32_t LargeurContenu = 0;
    std::int32_t LargeurBordureHaut = 0;
    std::int32_t LargeurBordureBas = 0;
    std::int32_t LargeurBordureGauche = 0;
    std::int32_t LargeurBordureDroite = 0;
    std::int32_t MargeHaut = 0;
    std::int32_t MargeBas = 0;
    std::int32_t MargeGauche = 0;
    std::int32_t MargeDroite = 0;
    bool AvecBordures;
    bool Impression = false;
    TTableauZoneType* Zone = nullptr;

    // Places of the border panels (meaningful when AvecBordures).
    TRectPanneau RectHaut, RectBas, RectGauche, RectDroit;

protected:
    // Panel thickness (height of the top and bottom panels, width of the side ones); the
    // print-border setters give one-pixel panels this way.
    void FixeEpaisseursPanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
};
