#pragma once
// A group of radio buttons, framed or not, laid out in columns (one by default).
#include <vector>

#include <QPointer>

#include "zones/ControleBoutonRadio.h"
#include "zones/qt/AdvControleQt.h"

class QGroupBox;
class QRadioButton;

class TAdvBoutonRadio : public TAdvControleQt, public TControleBoutonRadio {
public:
    TAdvBoutonRadio(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBoutonRadio() override;
    void AffecteCouleurFond(std::int32_t couleur) override { FixeCouleur(couleur); }
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void CreeGroupeRadios(bool encadre) override;
    bool EstEncadre() const override { return encadre_; }
    void AffecteColonnes(int colonnes) override;
    int DonneColonnes() const override { return colonnes_; }
    void VideItems() override;
    void AjouteItem(const std::string& texte) override;
    int DonneNombreItems() const override { return static_cast<int>(items_.size()); }
    void FixeTailleWidget(int largeur, int hauteur) override;
    void Copie(const TAdvBoutonRadio& source) { CopieGeometrie(source); }
    // The caption of item i (UTF-8), empty past the end.
    QString DonneItem(int i) const;

    QGroupBox* GroupeRadios = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Places the items in the group's columns, row by row.
    void PlaceItems();

    std::vector<QPointer<QRadioButton>> items_;
    int colonnes_ = 1;
    bool encadre_ = true;
};

class TRegistreZones;
// Registers this control's factory for the radio-button zone in the zone registry.
void InscritAdvBoutonRadio(TRegistreZones& registre);
