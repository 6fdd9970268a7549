#pragma once
// A combo box: old style an editable combo box drawn by the control itself, else the box with its
// drop-down arrow.
#include <optional>

#include <QRect>

#include "zones/qt/AdvControleQt.h"

class QPalette;
class TSurfaceConception;
class TTableauZoneType;

class TAdvCombo : public TAdvControleQt {
public:
    TAdvCombo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvCombo() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteTexte(const std::string& texte) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void Copie(const TAdvCombo& source) { CopieGeometrie(source); }

    // Old style: the editable box, its rectangle in the control, the text of its edit field, the
    // colours of the field's background and text.
    bool AvecBoiteEditable() const { return BoiteEditable; }
    QRect DonneRectBoite() const { return RectBoite; }
    QString DonneTexteBoite() const { return TexteBoite; }
    QColor DonneCouleurFondBoite() const;
    QColor DonneCouleurTexteBoite() const;

    QLabel* ImageDeroule = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The control's palette with the box's own colours.
    QPalette PaletteBoite() const;

    bool BoiteEditable = false;
    QRect RectBoite;
    QString TexteBoite;
    std::optional<QFont> PoliceBoite;  // its own font, over the control's
    QColor FondBoite;
    QColor CouleurTexteBoite;
};

// The control of a combo-box zone on its window, shown and disabled (control factory of the
// registry).
TAdvControle* CreeControleBoiteCombo(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the combo-box zone in the zone registry.
void InscritAdvCombo(TRegistreZones& registre);
