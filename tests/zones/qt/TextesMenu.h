#pragma once
// What a menu zone's control shows as a user reads it: the texts shown (caption, name, items), the
// check that each lies whole on its label, inside the control's inner surface, apart from the
// others, and the check that the items read in the menu's order. Geometries come from the labels'
// own measures, whatever the font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QRect>

#include "platform/qt/QtPlatform.h"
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

// Success when the control holds one item per article and shows the first ones in the menu's
// order, one after the other (down a vertical menu, rightwards a horizontal one), each with its
// whole caption but the last one shown, which may be shortened with an ellipsis; those after it
// are hidden. `tous`: every article must show whole.
inline ::testing::AssertionResult ItemsDansLOrdre(const TAdvMenu& m, const std::vector<std::string>& articles,
                                                  bool tous = false)
{
    if (m.Items.size() != articles.size())
        return ::testing::AssertionFailure() << m.Items.size() << " items for " << articles.size() << " articles";
    const QChar ellipse(0x2026);
    const QLabel* precedent = nullptr;
    bool raccourci = false;
    for (size_t i = 0; i < articles.size(); ++i) {
        const QLabel* t = m.Items[i];
        const std::string nom = "item " + std::to_string(i) + " \"" + t->text().toStdString() + "\"";
        if (!t->isVisibleTo(&m)) {
            if (tous)
                return ::testing::AssertionFailure() << nom << " hidden";
            precedent = nullptr;
            continue;
        }
        if (i > 0 && !precedent)
            return ::testing::AssertionFailure() << nom << " shown after a hidden one";
        if (raccourci)
            return ::testing::AssertionFailure() << nom << " shown after a shortened one";
        const QString entier = plat::VersQString(" " + articles[i] + (m.Vertical ? "" : "     "));
        QString texte = t->text();
        raccourci = texte != entier;
        if (raccourci && (tous || !texte.endsWith(ellipse) || !entier.startsWith(texte.chopped(1))))
            return ::testing::AssertionFailure() << nom << " in place of \"" << entier.toStdString() << "\"";
        if (precedent && (m.Vertical ? t->y() <= precedent->geometry().bottom() : t->x() <= precedent->geometry().right()))
            return ::testing::AssertionFailure() << nom << " not after the item before it";
        precedent = t;
    }
    return ::testing::AssertionSuccess();
}

} // namespace vttest
