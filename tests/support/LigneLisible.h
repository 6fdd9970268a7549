#pragma once
// GUI tests: whether a row of a list or tree is drawn readable. The view's viewport is grabbed
// and the inside of the row (its edges, rules and focus frame left out) is looked at: its
// background is its most frequent colour, and the text is what stands out from it. Any font
// draws some such pixels; a text drawn in the colour of its background draws none.
#include <QAbstractItemView>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QModelIndex>
#include <QRect>
#include <QWidget>
#include <cstdlib>

namespace vttest {

// The pixels of the row of `index` (all its columns) that differ visibly from the row's
// background.
inline int PixelsTexteLigne(QAbstractItemView& vue, const QModelIndex& index)
{
    QRect ligne;
    for (int colonne = 0; colonne < vue.model()->columnCount(index.parent()); ++colonne)
        ligne |= vue.visualRect(index.siblingAtColumn(colonne));
    const QImage image = vue.viewport()->grab().toImage();
    const QRect interieur = ligne.adjusted(3, 3, -3, -3).intersected(image.rect());
    QHash<QRgb, int> frequences;
    for (int y = interieur.top(); y <= interieur.bottom(); ++y)
        for (int x = interieur.left(); x <= interieur.right(); ++x)
            ++frequences[image.pixel(x, y)];
    QRgb fond = 0;
    int plus = -1;
    for (auto it = frequences.cbegin(); it != frequences.cend(); ++it)
        if (it.value() > plus) {
            plus = it.value();
            fond = it.key();
        }
    int texte = 0;
    for (int y = interieur.top(); y <= interieur.bottom(); ++y)
        for (int x = interieur.left(); x <= interieur.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            texte += std::abs(qRed(p) - qRed(fond)) + std::abs(qGreen(p) - qGreen(fond)) +
                         std::abs(qBlue(p) - qBlue(fond)) >
                     96;
        }
    return texte;
}

} // namespace vttest
