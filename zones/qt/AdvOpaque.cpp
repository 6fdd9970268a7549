/*
 * Paints a grey framed box with a centred caption as the placeholder for zones kept as read. Its
 * factory is registered through a call of its own, without a zone type.
 */
#include "zones/qt/AdvOpaque.h"

#include <QPainter>

#include "zones/RegistreZones.h"
#include "zones/SurfaceConception.h"

TAdvOpaque::TAdvOpaque(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur)
    : TAdvControleQt(proprietaire, gauche, haut, largeur, hauteur, false)
{
    Couleur = QColor(0xD8, 0xD8, 0xD8);
}

void TAdvOpaque::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Couleur);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline extends one pixel past the given size, so a width of 100 needs 99 to
    // keep the right edge inside.
    p.drawRect(0, 0, width() - 1, height() - 1);
    if (!Caption.isEmpty()) {
        p.setPen(QColor(0x40, 0x40, 0x40));
        // Single-line drawing treats line breaks as spaces.
        p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, Caption);
    }
}

TAdvControle* CreeControleOpaque(TTableauZoneType&, TSurfaceConception* proprietaire, int gauche, int haut,
                                 int largeur, int hauteur)
{
    auto* c = new TAdvOpaque(dynamic_cast<QWidget*>(proprietaire), gauche, haut, largeur, hauteur);
    c->AffecteTailleContenu(largeur, hauteur);
    c->show();
    c->setEnabled(false);
    return c;
}

void InscritAdvOpaque(TRegistreZones& r)
{
    r.InscritControleOpaque(CreeControleOpaque);
}
