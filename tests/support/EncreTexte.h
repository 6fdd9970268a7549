#pragma once
// What a design control really draws of its text: its dark pixels, the control painted alone over
// white (children included). A text cut by the control's edge, or wrapped onto a further line,
// gives another box than the same text drawn with room to spare.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace vttest {

// The box of the pixels of `w` darker than mid-grey (a text's ink; light border panels and
// backgrounds are not), in `w`'s coordinates; empty when none.
inline QRect EncreDessinee(QWidget& w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                boite |= QRect(x, y, 1, 1);
    return boite;
}

} // namespace vttest
