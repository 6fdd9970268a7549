/*
 * Draws the default pictures in code, each from a small function that receives a painter on a
 * white pixmap of the wanted size.
 */
#include "zones/qt/ImagesControles.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>

namespace {

// `dessin` is a plain function pointer, so the lambdas given here cannot capture anything.
QPixmap Dessine(int l, int h, void (*dessin)(QPainter&, int, int))
{
    QPixmap p(l, h);
    p.fill(Qt::white);
    QPainter peintre(&p);
    dessin(peintre, l, h);
    return p;
}

} // namespace

QPixmap TImagesControles::ImageMobileOk() const
{
    return Dessine(8, 12, [](QPainter& p, int l, int h) {
        p.fillRect(0, 0, l, h, QColor(0x20, 0x20, 0x20));
        // On 8 x 12 this leaves a blue area of 6 x 8: a dark edge of 1 pixel at the top and sides,
        // 3 at the bottom.
        p.fillRect(1, 1, l - 2, h - 4, QColor(0x40, 0xA0, 0xFF));
    });
}

QPixmap TImagesControles::ImageDerouleCombo() const
{
    return Dessine(17, 17, [](QPainter& p, int, int) {
        p.fillRect(0, 0, 17, 17, QColor(0xE0, 0xE0, 0xE0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawPolygon(QPolygon({QPoint(4, 6), QPoint(13, 6), QPoint(8, 11)}));
    });
}

QPixmap TImagesControles::ImageRepere() const
{
    return Dessine(6, 6, [](QPainter& p, int l, int h) { p.fillRect(0, 0, l, h, QColor(0xFF, 0x80, 0x00)); });
}
