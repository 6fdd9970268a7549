#pragma once
// A text label (also the caption of other zones).
#include <memory>
#include <vector>

#include <QColor>
#include <QRect>
#include <QString>

#include "platform/qt/PolicesQt.h"
#include "zones/ControlesTexte.h"
#include "zones/qt/AdvControleQt.h"
#include "zones/qt/GestImagesFondQt.h"

class QPainter;
class QTextDocument;

// The control paints its text itself (no label widget: a screen may hold thousands of labels),
// word-wrapped in its text box (the content and the paddings), in the control's font: plain
// text as a Windows label draws it, with the advances the text is measured with
// (plat::DisposeTexteWindows), so that a label sized to its measured text shows it whole on one
// line; rich text (detected as a label detects it) through a text document laid out as a label
// lays it out. Over background tiles, which are widgets, the text is painted by a layer of its
// own above them.
class TAdvLibelle : public TAdvControleQt, public TControleLibelle {
public:
    TAdvLibelle(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, const std::string& texte);
    ~TAdvLibelle() override;
    void PlaceContenu() override;
    void AffecteTexte(const std::string& texte) override;
    std::string DonneTexte() const override;
    void AffecteCouleurFond(std::int32_t couleur) override;
    void AffecteCouleurTexte(std::int32_t couleur) override;
    void AffecteAlignement(int alignement) override;
    void AffecteBorduresImpression(bool gauche, bool droite, bool haut, bool bas) override;
    void AffecteFondParent(bool parent) override;
    std::int32_t DonneCouleurProprietaire() const override;
    TGestImagesFond& DonneImagesFond() override { return *ImagesFond; }
    void Copie(const TAdvLibelle& source) { CopieGeometrie(source); }

    // The text's box in the control's coordinates.
    QRect DonneRectTexte() const { return RectTexte; }
    // The text's alignment: left, right or centred, at the top.
    Qt::Alignment DonneAlignement() const { return Alignement; }
    // The colour the text is painted in.
    QColor DonneCouleurTexte() const;

    std::unique_ptr<TGestImagesFondQt> ImagesFond;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class TCoucheTexteLibelle;
    // The box's background (when it has its own) and the text, the box at `boite` of `p`.
    void DessineTexte(QPainter& p, const QRect& boite) const;
    // Repaints the text box (and its layer over tiles).
    void RepeintTexte();
    // Moves the text box, repainting what it leaves and covers.
    void PlaceTexte(const QRect& boite);
    // The palette the text is painted with: the control's, with the box's own colours.
    QPalette PaletteTexte() const;
    // The lines plain text is drawn in, in a text box `largeur` wide; null when it is drawn as Qt
    // lays it out (right-to-left text, or a font without a loaded file).
    const std::vector<plat::LigneTexteWindows>* DonneLignes(int largeur) const;
    // Plain text in its lines, each placed by the alignment; false when DonneLignes has none.
    bool DessineLignes(QPainter& p, const QRect& boite, const QPalette& pal) const;

    QString Texte;
    QRect RectTexte;
    Qt::Alignment Alignement = Qt::AlignLeft | Qt::AlignTop;
    QColor CouleurTexte;   // invalid: the palette's
    QColor CouleurFondTexte;   // invalid: the palette's
    bool FondTexte = false;   // the box fills its background with its colour
    // Rich text only: made at the first paint, dropped when the text, font or alignment change.
    mutable std::unique_ptr<QTextDocument> Document;
    mutable int LargeurDocument = -1;
    // Plain text only: the lines for a box LargeurLignes wide (-1: none laid out yet).
    mutable std::vector<plat::LigneTexteWindows> Lignes;
    mutable int LargeurLignes = -1;
    mutable bool LignesDisposees = false;
    // The text layer over background tiles; none without tiles.
    std::unique_ptr<QWidget> Couche;
};

class TSurfaceConception;
class TTableauZoneType;

// Control factory of the text-label zone (zone registry): shown and disabled.
TAdvControle* CreeControleLibelle(TTableauZoneType& zone, TSurfaceConception* proprietaire, int gauche, int haut,
                                  int largeur, int hauteur);

class TRegistreZones;
// Registers this control's factory for the text-label zone in the zone registry.
void InscritAdvLibelle(TRegistreZones& registre);
