#pragma once
// Helpers shared by the design controls: colours, fonts, inert widgets, labels and pictures.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include "platform/qt/PolicesQt.h"
#include "zones/Textes.h"

class QPainter;
class QRect;
class QWidget;
struct TPoliceZone;

// Windows colour (red in the low byte; system colours by index) to a Qt colour.
QColor CouleurQt(std::int32_t couleur);
// A zone font to a Qt font; the size in points is turned into pixels at the given resolution
// (by default that of the screens the dossiers were laid out on).
QFont PoliceQt(const TPoliceZone& police, int pixelsParPouce = plat::PixelsParPouceWindows);
// A Qt font back to a zone font (colour left as it was), at the given resolution.
void PoliceZone(const QFont& f, TPoliceZone& police, int pixelsParPouce = plat::PixelsParPouceWindows);
// Makes a widget and its future children let the mouse through and take no focus.
void RendInerte(QWidget* w);
// A text of the zones for a widget.
QString TexteZoneQt(std::string_view texte);

namespace detail {

// Loads a picture file; on failure shows why (plat::RaisonImageIllisible) and gives a null picture.
QPixmap ChargePixmap(const std::string& chemin);
// `p` with its background roles (Window, Base, Button) set to `fond` and its text roles
// (WindowText, Text, ButtonText) to `texte`, each only when valid.
QPalette PaletteColoree(QPalette p, const QColor& fond, const QColor& texte);
// Whether every group of `p` has a solid `c` in each of `roles`.
bool PaletteDeCouleur(const QPalette& p, std::initializer_list<QPalette::ColorRole> roles, const QColor& c);
// Background (Window, Base, Button, with the background filled) or text roles (WindowText, Text,
// ButtonText) of the widget's palette set to `c`; a palette of the widget's own that already
// carries it is kept as it is.
void FixeCouleurFond(QWidget* w, const QColor& c);
void FixeCouleurTexte(QWidget* w, const QColor& c);
// Puts a child widget above its siblings, in the stacking order QWidget::raise gives, by putting
// the siblings above it under it: raise() also walks the widgets around each ancestor, which on a
// surface of many zones costs in proportion to the zones placed. For the few children of a control.
void MonteAuDessus(QWidget* w);
// Label caption alignment of an alignment code; false for a code other than 1, 2 or 3.
bool AlignementHorizontal(int code, Qt::Alignment& a);
// Moves the label `libelle` to `place`, or lower when the widget `dessus` (the line before it,
// null for none) reaches that far: two lines of a control never drawn over each other, whatever
// the font.
void PlaceSous(QWidget* libelle, const QWidget* dessus, QPoint place);
// Marks the box `r` of a control that shows nothing else: a dotted grey frame on its edges.
void MarqueBoiteVide(QPainter& p, const QRect& r);
// Draws a one-line text as a line edit shows it in its contents rectangle `r`: 2 pixels in,
// centred vertically, placed by `alignement` when it fits, else from its start (cut at the
// right, as the site's input shows it); clipped to `r`.
void DessineTexteLigne(QPainter& p, const QRect& r, const QString& texte, const QFont& police,
                       Qt::Alignment alignement, const QColor& couleur);
// A label of a design control. Controls are disabled when made, which disables their labels; an
// enabled change only repaints the label (QWidget's handling would also make and cache an
// accessibility interface for each label of the surface).
class TLibelleControle final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void changeEvent(QEvent* e) override;
};

// An inert, auto-sized label on `parent`.
QLabel* NouveauLibelle(QWidget* parent, const QString& texte, bool gras);

} // namespace detail
