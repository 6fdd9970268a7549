#pragma once
// A check box, drawn by the control itself with its caption.
#include <optional>

#include <QRect>

#include "zones/ControleCaseACocher.h"
#include "zones/qt/AdvControleQt.h"

class QPalette;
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
    void AfficheMarqueurMobile() override;
    void Copie(const TAdvCac& source) { CopieGeometrie(source); }

    // The box with its caption: its rectangle in the control (content and paddings), the colour
    // of its caption.
    QRect DonneRectCase() const { return RectCase; }
    QColor DonneCouleurTexteCase() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The control's palette with the box's own colours.
    QPalette PaletteCase() const;
    void PlaceMarqueur();

    QRect RectCase;
    QString TexteCase;
    std::optional<QFont> PoliceCase;  // its own font, over the control's
    QColor FondCase;
    QColor CouleurTexteCase;
};

// The control of a check-box zone on its window, disabled (control factory of the registry).
TAdvControle* CreeControleCaseACocher(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                      int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the check-box zone in the zone registry.
void InscritAdvCac(TRegistreZones& registre);
