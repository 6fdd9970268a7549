#pragma once
// Design controls: the widgets that stand for zones on a design surface. Each imitates its
// zone's CSS box (content, paddings, four border panels) and lets the mouse through to the
// surface; the zones drive them through TAdvControle.
#include <memory>
#include <string>

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "zones/AdvControle.h"
#include "zones/GestImagesFond.h"
#include "zones/TableauZoneType.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TFenetreIntegreeQt;

// Windows colour (red in the low byte; system colours by index) to a Qt colour.
QColor CouleurQt(std::int32_t couleur);
// A zone font to a Qt font; the size in points is turned into pixels at the given resolution.
QFont PoliceQt(const TPoliceZone& police, int pixelsParPouce = 96);
// Makes a widget and its future children let the mouse through and take no focus.
void RendInerte(QWidget* w);

// Background pictures laid as tiles on a widget.
class TGestImagesFondQt : public TGestImagesFond {
public:
    explicit TGestImagesFondQt(QWidget* proprietaire) : proprietaire_(proprietaire) {}
    // The tile widget of tile i.
    QLabel* DonneWidgetTuile(int i) const;

protected:
    std::unique_ptr<TTuile> FabriqueTuile(int gauche, int haut, bool etirer) override;

private:
    QPointer<QWidget> proprietaire_;  // no tile once the owner is gone
};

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

    // Panel colour (Color) and caption.
    void FixeCouleur(std::int32_t couleur);
    void FixeCaption(const std::string& texte);
    std::string DonneCaption() const;

    QColor Couleur = Qt::white;
    bool ParentBackground = false;
    QString Caption;
    Qt::Alignment AlignementCaption = Qt::AlignCenter;
    QLabel* MarqueurMobile = nullptr;
    QWidget* PanneauHaut = nullptr;
    QWidget* PanneauBas = nullptr;
    QWidget* PanneauGauche = nullptr;
    QWidget* PanneauDroit = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent* e) override;
    // The widget on which the marker is placed.
    virtual QWidget* SupportMarqueur() { return this; }
};

// A text label (also the caption of other zones).
class TAdvLibelle : public TAdvControleQt {
public:
    TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, const std::string& texte);
    ~TAdvLibelle() override;
    void PlaceContenu() override;
    QFont DonnePolice() const;
    void FixePolice(const QFont& f);
    void AffecteTexte(const std::string& texte);
    std::string DonneTexte() const;
    void AffecteCouleurFond(std::int32_t couleur);
    void AffecteCouleurTexte(std::int32_t couleur);
    void AffecteAlignement(int alignement);
    void AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas);
    void Copie(const TAdvLibelle& source) { CopieGeometrie(source); }

    QLabel* Libelle;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
};

class TAdvImg;

// An input field: old style a real input field with its caption and picture, else the box.
class TAdvSaisie : public TAdvControleQt {
public:
    TAdvSaisie(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvSaisie() override;
    void PlaceContenu() override;
    QFont DonnePolice() const;
    void FixePolice(const QFont& f);
    void AffecteTexte(const std::string& texte);
    void AffecteCouleurFond(std::int32_t couleur);
    void AffecteCouleurTexte(std::int32_t couleur);
    void AffecteAlignement(int alignement);
    void Copie(const TAdvSaisie& source) { CopieGeometrie(source); }

    QLineEdit* Saisie = nullptr;
    QLabel* Libelle = nullptr;
    TAdvImg* Image = nullptr;
};

class TAdvMemoHTML : public TAdvControleQt {
public:
    TAdvMemoHTML(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    QFont DonnePolice() const { return font(); }
    void FixePolice(const QFont& f) { setFont(f); }
    void AffecteTexte(const std::string& texte) { FixeCaption(" " + texte); }
    void AffecteCouleurFond(std::int32_t couleur) { FixeCouleur(couleur); }
    void Copie(const TAdvMemoHTML& source) { CopieGeometrie(source); }
};

class TAdvCac : public TAdvControleQt {
public:
    TAdvCac(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvCac() override;
    void PlaceContenu() override;
    QFont DonnePolice() const;
    void FixePolice(const QFont& f);
    void AffecteCouleurFond(std::int32_t couleur);
    void AffecteCouleurTexte(std::int32_t couleur);
    void Copie(const TAdvCac& source) { CopieGeometrie(source); }

    QCheckBox* CaseACocher;

protected:
    QWidget* SupportMarqueur() override;
};

class QLabel;

class TAdvCombo : public TAdvControleQt {
public:
    TAdvCombo(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvCombo() override;
    void PlaceContenu() override;
    QFont DonnePolice() const;
    void FixePolice(const QFont& f);
    void AffecteTexte(const std::string& texte);
    void AffecteCouleurFond(std::int32_t couleur);
    void AffecteCouleurTexte(std::int32_t couleur);
    void AffecteAlignement(int alignement);
    void Copie(const TAdvCombo& source) { CopieGeometrie(source); }

    QComboBox* Combo = nullptr;
    QLabel* ImageDeroule = nullptr;
};

class TAdvBoutonRadio : public TAdvControleQt {
public:
    TAdvBoutonRadio(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBoutonRadio() override;
    QFont DonnePolice() const { return font(); }
    void AffecteCouleurFond(std::int32_t couleur) { FixeCouleur(couleur); }
    void AffecteCouleurTexte(std::int32_t couleur);
    void CreeGroupeRadios(bool encadre);
    void FixeTailleWidget(int largeur, int hauteur) override;
    void Copie(const TAdvBoutonRadio& source) { CopieGeometrie(source); }

    QGroupBox* GroupeRadios = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TAdvImg : public TAdvControleQt {
public:
    TAdvImg(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvImg() override;
    void PlaceContenu() override;
    // Path in the program's form ("\" allowed); null or empty empties the control.
    void ChargeImage(const std::string* chemin, bool etirer);
    // Legend of an empty control: "Image Vide", or the variable and its formula.
    void AfficheLegende(const std::string* variable, const std::string& formule);
    QPixmap DonneImage() const;
    void AffecteCouleurFond(std::int32_t couleur) { FixeCouleur(couleur); }
    void Copie(const TAdvImg& source) { CopieGeometrie(source); }
    bool EstVide() const { return Vide; }

    QLabel* Image = nullptr;
    TFenetreIntegreeQt* Legende = nullptr;
    bool Vide = true;
};

class TAdvChampRetour : public TAdvControleQt {
public:
    TAdvChampRetour(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
                    const std::string& nomChamp);
    ~TAdvChampRetour() override;
    void PlaceContenu() override;
    QFont DonnePolice() const;
    void FixePolice(const QFont& f);
    void AffecteTexte(const std::string& texte);
    void AffecteCouleurFond(std::int32_t couleur);
    void AffecteCouleurTexte(std::int32_t couleur);
    void AffecteAlignement(int alignement);
    void AffecteBorduresImpression();
    void Copie(const TAdvChampRetour& source) { CopieGeometrie(source); }

    QLabel* Libelle;
    QLabel* Repere;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
};

// The container's control, with its inner design surface where the contained zones sit.
class TAdvCadre : public TAdvControleQt {
public:
    TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, TFenetreIntegree* surfaceExterne,
              TTableauZoneType* zoneConteneur);
    ~TAdvCadre() override;
    void PlaceContenu() override;
    // Null once the inner surface has been destroyed.
    TFenetreIntegree* DonneSurfaceInterne() override;
    TFenetreIntegreeQt* DonneFenetreIntegree() const;
    void AffecteTitre(const std::string& texte);
    void AffecteCouleurFond(std::int32_t couleur);
    void Copie(const TAdvCadre& source) { CopieGeometrie(source); }

    // The inner surface and the captions on it are watched: whichever of control and surface
    // goes first, each is freed once.
    QPointer<TFenetreIntegreeQt> Surface;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
    QPointer<QLabel> LibelleConteneur;
    QPointer<QLabel> LibelleTitre;
};

class TAdvBouton : public TAdvControleQt {
public:
    TAdvBouton(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur);
    ~TAdvBouton() override;
    void PlaceContenu() override;
    QFont DonnePolice() const { return font(); }
    void FixePolice(const QFont& f) { setFont(f); }
    void AffecteTexte(const std::string& texte) { FixeCaption(texte); }
    void AffecteCouleurFond(std::int32_t couleur) { FixeCouleur(couleur); }
    void AffecteAlignement(int alignement);
    void ChargeImageFond(const std::string& nomFichier);
    void Copie(const TAdvBouton& source) { CopieGeometrie(source); }

    TAdvImg* Image;
    int Alignement = 3;
};
