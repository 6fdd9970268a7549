#pragma once
// An input field: old style an input field drawn by the control itself, with its caption and
// picture, else the box.
#include <optional>

#include <QRect>

#include "zones/ControlesTexte.h"
#include "zones/qt/AdvControleQt.h"

class QPalette;
class TAdvImg;

class TAdvSaisie : public TAdvControleQt, public TControleSaisie {
public:
    TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvSaisie() override;
    void PlaceContenu() override;
    QFont DonnePolice() const override;
    void FixePolice(const QFont& f) override;
    void AffecteTexte(const std::string& texte) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void Copie(const TAdvSaisie& source) { CopieGeometrie(source); }
    std::string DonneTexteLibelle() const override;
    bool DonnePoliceLibelle(TPoliceZone& police) const override;
    void AffectePoliceLibelle(const TPoliceZone& police) override;
    int DonneHauteurLibelle() const override;

    // Old style: the input field, its rectangle in the control, its text, the colour and the
    // alignment of its text.
    bool AvecChamp() const { return Champ; }
    QRect DonneRectChamp() const { return RectChamp; }
    QString DonneTexteChamp() const { return TexteChamp; }
    QColor DonneCouleurTexteChamp() const;
    Qt::Alignment DonneAlignementChamp() const { return AlignementChamp; }

    // Old style: the caption and the picture beside the field, made by the first call (null until
    // then).
    QLabel* FaitLibelle();
    TAdvImg* FaitImage();
    QLabel* Libelle = nullptr;
    TAdvImg* Image = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The height an input field gives itself in this font.
    int HauteurChamp(const QFont& police) const;
    int MesureHauteurChamp(const QFont& police) const;
    QPalette PaletteChamp() const;

    bool Champ = false;
    QRect RectChamp;
    QString TexteChamp;
    std::optional<QFont> PoliceChamp;  // its own font, over the control's
    QColor CouleurTexte;
    Qt::Alignment AlignementChamp = Qt::AlignLeft | Qt::AlignVCenter;
};

class TSurfaceConception;
class TTableauZoneType;

// Control factory of the input zone (zone registry): shown and disabled.
TAdvControle* CreeControleSaisie(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the input zone in the zone registry.
void InscritAdvSaisie(TRegistreZones& registre);
