#pragma once
// What the design surface, the design controls and the structure view use of the main window:
// the page's scroll box, the hidden tree view that takes the focus for the mouse wheel, and the
// three small pictures that the controls copy. The main window fills it when it is built; until
// then the pictures are drawn here and there is no page. Header only.
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QScrollArea>
#include <QWidget>

struct TServicesFenPrinc {
    QScrollArea* Container = nullptr;   // the page of the structure view
    QWidget* PourMouseWheel = nullptr;  // made the active control so that the wheel scrolls the page
    QPixmap ImageMobileOk;              // smartphone marker
    QPixmap ImageDerouleCombo;          // drop-down arrow of a combo box
    QPixmap ImageRepere;                // corner marker of a database-field zone
};

inline TServicesFenPrinc& ServicesFenPrinc()
{
    static TServicesFenPrinc services;
    return services;
}

namespace fenprinc_detail {

inline QPixmap Dessine(int l, int h, void (*dessin)(QPainter&, int, int))
{
    QPixmap p(l, h);
    p.fill(Qt::white);
    QPainter peintre(&p);
    dessin(peintre, l, h);
    return p;
}

} // namespace fenprinc_detail

inline QPixmap ImageMobileOk()
{
    if (!ServicesFenPrinc().ImageMobileOk.isNull())
        return ServicesFenPrinc().ImageMobileOk;
    return fenprinc_detail::Dessine(8, 12, [](QPainter& p, int l, int h) {
        p.fillRect(0, 0, l, h, QColor(0x20, 0x20, 0x20));
        p.fillRect(1, 1, l - 2, h - 4, QColor(0x40, 0xA0, 0xFF));
    });
}

inline QPixmap ImageDerouleCombo()
{
    if (!ServicesFenPrinc().ImageDerouleCombo.isNull())
        return ServicesFenPrinc().ImageDerouleCombo;
    return fenprinc_detail::Dessine(17, 17, [](QPainter& p, int, int) {
        p.fillRect(0, 0, 17, 17, QColor(0xE0, 0xE0, 0xE0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawPolygon(QPolygon({QPoint(4, 6), QPoint(13, 6), QPoint(8, 11)}));
    });
}

inline QPixmap ImageRepere()
{
    if (!ServicesFenPrinc().ImageRepere.isNull())
        return ServicesFenPrinc().ImageRepere;
    return fenprinc_detail::Dessine(6, 6, [](QPainter& p, int l, int h) { p.fillRect(0, 0, l, h, QColor(0xFF, 0x80, 0x00)); });
}
