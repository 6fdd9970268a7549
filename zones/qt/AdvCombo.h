#pragma once
// A combo box: old style a real editable combo box, else the box with its drop-down arrow.
#include "zones/qt/AdvControleQt.h"

class QComboBox;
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

    QComboBox* Combo = nullptr;
    QLabel* ImageDeroule = nullptr;
};

// The control of a combo-box zone on its window, shown and disabled (control factory of the
// registry).
TAdvControle* CreeControleBoiteCombo(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                     int largeur, int hauteur);
