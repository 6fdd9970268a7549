#pragma once
// The widget side of a design control: a widget that imitates its zone's CSS box (content,
// paddings, four border panels that paint their colours), lets the mouse through to the surface,
// and paints its colour and caption. Each control class derives from it.
#include <string>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "zones/AdvControle.h"

class QLabel;

class TAdvControleQt : public QWidget, public TAdvControle {
public:
    TAdvControleQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool avecBordures);
    ~TAdvControleQt() override;

    int DonneGauche() const override { return x(); }
    int DonneHaut() const override { return y(); }
    int DonneLargeur() const override { return width(); }
    int DonneHauteur() const override { return height(); }
    void FixeGauche(int gauche) override { move(gauche, y()); }
    void FixeHaut(int haut) override { move(x(), haut); }
    void FixeTailleWidget(int largeur, int hauteur) override { resize(largeur, hauteur); }
    void FixeVisible(bool visible) override { setVisible(visible); }
    bool EstVisible() const override { return !isHidden(); }
    void PlacePanneaux() override;
    void ColorePanneaux(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override;
    void AfficheMarqueurMobile() override;
    void MasqueMarqueurMobile() override;
    bool AMarqueurMobile() const override { return MarqueurMobile != nullptr; }

    // The font of the text part, as a Qt font (the control's own font by default); the zone
    // font operations go through these for a control that shows a text.
    virtual QFont DonnePolice() const { return font(); }
    virtual void FixePolice(const QFont& f) { setFont(f); }
    bool DonnePoliceZone(TPoliceZone& police) const override;
    void AffectePoliceZone(const TPoliceZone& police) override;
    bool MesureTexte(const std::string& texte, bool policeProprietaire, int& largeur, int& hauteur) const override;

    // Panel colour (Color) and caption.
    void FixeCouleur(std::int32_t couleur);
    void FixeCaption(const std::string& texte);
    std::string DonneCaption() const;

    QColor Couleur = Qt::white;
    bool ParentBackground = false;
    QString Caption;
    Qt::Alignment AlignementCaption = Qt::AlignCenter;
    QLabel* MarqueurMobile = nullptr;
    // The border panels, made together when a border first has a thickness.
    QWidget* PanneauHaut = nullptr;
    QWidget* PanneauBas = nullptr;
    QWidget* PanneauGauche = nullptr;
    QWidget* PanneauDroit = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    // An enabled change only repaints the control.
    void changeEvent(QEvent* e) override;
    // The widget on which the marker is placed.
    virtual QWidget* SupportMarqueur() { return this; }
    // Set by the controls that show a text: they answer the zone font operations.
    bool AvecPolice = false;

private:
    void CreePanneaux();
    // Stacks the border panels above the other children.
    void MetPanneauxDessus();

    // The last colours given to the panels (left, top, right, bottom).
    std::int32_t CouleursPanneaux[4] = {};
    bool CouleursPanneauxFixees = false;
};
