#pragma once
// What a menu zone's control shows as a user reads it: the texts shown (caption, name, items) and
// the check that each lies whole on its label, inside the control's inner surface, apart from
// the others. Geometries come from the labels' own measures, whatever the font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QRect>

#include "zones/qt/AdvMenu.h"

namespace vttest {

// The labels shown on the control: caption, name, then the items in the order added.
inline std::vector<const QLabel*> TextesMontres(const TAdvMenu& m)
{
    std::vector<const QLabel*> textes;
    for (const QLabel* t : {m.Libelle, m.LibelleTitre})
        if (t->isVisibleTo(&m))
            textes.push_back(t);
    for (const QLabel* t : m.Items)
        if (t->isVisibleTo(&m))
            textes.push_back(t);
    return textes;
}

// How many item labels are shown.
inline size_t ItemsMontres(const TAdvMenu& m)
{
    size_t n = 0;
    for (const QLabel* t : m.Items)
        n += t->isVisibleTo(&m) ? 1 : 0;
    return n;
}

// Success when every text shown is drawn whole (its label no smaller than its text), lies inside
// the inner surface and overlaps no other.
inline ::testing::AssertionResult TextesAPart(const TAdvMenu& m)
{
    const QRect surface(m.Surface->mapTo(&m, QPoint(0, 0)), m.Surface->size());
    std::vector<QRect> places;
    for (const QLabel* t : TextesMontres(m)) {
        const QRect r(t->mapTo(&m, QPoint(0, 0)), t->size());
        const std::string nom = "\"" + t->text().toStdString() + "\" at (" + std::to_string(r.x()) + ", " +
                                std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
                                std::to_string(r.height());
        if (t->width() < t->sizeHint().width() || t->height() < t->sizeHint().height())
            return ::testing::AssertionFailure() << nom << " is cut by its label";
        if (!surface.contains(r))
            return ::testing::AssertionFailure() << nom << " leaves the control";
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].intersects(r))
                return ::testing::AssertionFailure() << nom << " overlaps the text shown " << i;
        places.push_back(r);
    }
    return ::testing::AssertionSuccess();
}

} // namespace vttest
