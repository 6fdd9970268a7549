#pragma once
// The container's control, with its inner design surface where the contained zones sit. The
// surface comes from the installed TFabriqueSurfaceInterne. Closed, the control lets the mouse
// through to the surface that holds it; open, the inner surface takes the mouse.
//
// Qt walks from a widget up to its window in many places, so a widget costs its depth. Deeper
// than ProfondeurDirecte nested containers, a container's control is therefore no child of the
// surface that holds it but of the inner surface at that depth (its anchor), where it follows the
// surface that holds it: placed over it, clipped to the enclosing containers (a mask, hidden when
// nothing of it shows), stacked above the container that holds it, shown and open to the mouse
// only when every enclosing container is. Its box stays given in the holding surface's
// coordinates. The widget depth stays bounded however deep the nest.
#include <memory>
#include <vector>

#include <QPointer>

#include "zones/ControleCadre.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class QPushButton;
class TBoutonAccesQt;
class TTableauZoneType;

class TAdvCadre : public TAdvControleQt, public TControleCadre {
public:
    TAdvCadre(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur,
              TSurfaceConception* surfaceExterne, TTableauZoneType* zoneConteneur);
    ~TAdvCadre() override;
    void PlaceContenu() override;
    // The inner surface; null once it has been destroyed (or without a surface factory).
    TSurfaceConception* DonneSurfaceInterne() override;
    TSurfaceConception* DonneFenetreIntegree() const;
    void AffecteTitre(const std::string& texte) override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    std::int32_t DonneCouleurFond() const override { return couleurFond_; }
    TGestImagesFond& DonneImagesFond() override { return *ImagesFond; }
    void AffecteAccesOuvert(bool ouvert) override;
    bool AccesOuvert() const override { return ouvert_; }
    std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception* proprietaire) override;
    void Copie(const TAdvCadre& source) { CopieGeometrie(source); }

    // The box on the holding surface, and its visibility, whatever the widget's parent.
    int DonneGauche() const override;
    int DonneHaut() const override;
    int DonneLargeur() const override;
    int DonneHauteur() const override;
    void FixeGauche(int gauche) override;
    void FixeHaut(int haut) override;
    void FixeTailleWidget(int largeur, int hauteur) override;
    bool EstVisible() const override;
    void setVisible(bool visible) override;

    // Nesting depths from which a control lies on its anchor (see above).
    static constexpr int ProfondeurDirecte = 16;
    // Depth of the inner surface: 1 for a container placed on a form.
    int DonneNiveau() const { return niveau_; }
    // True when the widget lies on the anchor rather than on the holding surface.
    bool EstAplati() const { return aplati_; }
    // On the anchor: the container whose inner surface holds this one (null otherwise).
    const TAdvCadre* DonneEnveloppe() const { return enveloppe_; }
    // To the front of the zones of the holding surface, or to their back; the containers nested
    // in this one that lie on the same anchor stay right above it, in their order.
    void Empile(bool devant);
    // Top-left corner of the inner surface in the coordinates of the control's parent.
    QPoint OrigineInterne() const;

    // The inner surface's widget and the captions on it are watched: whichever of control and
    // surface goes first, each is freed once.
    QPointer<QWidget> Surface;
    std::unique_ptr<TGestImagesFondQt> ImagesFond;
    QPointer<QLabel> LibelleConteneur;
    QPointer<QLabel> LibelleTitre;

protected:
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    friend class TBoutonAccesQt;
    // The part of the inner surface that shows, in the parent's coordinates.
    QRect ClipInterne() const;
    // Lays a control of the anchor over the surface that holds it (box, mask, visibility, mouse).
    void Suit();
    // On the anchor: the box on the holding surface, followed.
    void PlaceSurAncre(const QRect& boite);
    // Has every control nested in this one on the same anchor follow it, once the current event
    // has returned; Suit on each, outermost first.
    void PlanifieSuivi();
    void SuitImbriques();
    // The controls that must move with this one in the anchor's stacking, in their present order.
    std::vector<QWidget*> GroupeEmpile() const;
    // Destroys the containers nested in this one, deepest first, when the nest is deep.
    void DetruitImbrication();

    TSurfaceConception* interne_ = nullptr;   // the same object as Surface; valid while Surface is
    std::int32_t couleurFond_ = 0xFFFFFF;   // white, as a new control
    bool ouvert_ = false;

    int niveau_ = 1;
    bool aplati_ = false;
    QPointer<TAdvCadre> enveloppe_;     // on the anchor: the container whose surface holds this one
    QPointer<TAdvCadre> racine_;        // on the anchor: the outermost container of the anchor's nest
    QRect local_;                       // on the anchor: the box on the holding surface
    QRect zoneVisible_;                 // on the anchor: what shows of the holding surface
    bool visibleLocal_ = false;         // on the anchor: shown by its zone
    bool suiviPlanifie_ = false;
    bool enSuivi_ = false;
    std::vector<TAdvCadre*> internes_;   // the controls on the anchor held by the inner surface
    TBoutonAccesQt* bouton_ = nullptr;   // on the anchor: the access button, which lies there too
};

// The access button: a push button child of the surface that holds the container. Watched, as
// the surface may free it first.
class TBoutonAccesQt : public TBoutonAcces {
public:
    // `cadre`: the container's control when it lies on an anchor; the button then lies there too,
    // placed over the surface that holds the container.
    explicit TBoutonAccesQt(QWidget* parent, TSurfaceConception* surface, TAdvCadre* cadre = nullptr);
    ~TBoutonAccesQt() override;
    void Place(int gauche, int haut) override;
    // The size asked, widened to the caption's when that is wider.
    void Dimensionne(int largeur, int hauteur) override;
    void FixeVisible(bool visible) override;
    bool EstVisible() const override;
    int DonneGauche() const override;
    int DonneHaut() const override;
    int DonneLargeur() const override;
    int DonneHauteur() const override;

    QPointer<QPushButton> Bouton;

private:
    friend class TAdvCadre;
    // Places the button at its corner on the holding surface.
    void Suit();
    // On the anchor: the box on the holding surface, followed.
    void PlaceSurAncre(const QRect& boite);
    QPointer<TAdvCadre> cadre_;
    QPoint coin_;   // with a control on an anchor: the corner on the holding surface
};

// Control factory of the container zone (zone registry): its inner surface served by the
// zone's reference surface, shown, closed.
TAdvControle* CreeControleCadre(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the container zone in the zone registry.
void InscritAdvCadre(TRegistreZones& registre);
