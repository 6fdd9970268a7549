// Border panels of the design controls: stacked as raise() would stack them, painted in their
// colours, palettes that follow the colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "zones/qt/AdvControleQt.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

std::vector<QWidget*> Widgets(const QWidget* parent)
{
    std::vector<QWidget*> v;
    for (QObject* o : parent->children())
        if (o->isWidgetType())
            v.push_back(static_cast<QWidget*>(o));
    return v;
}

// Widgets named by index, with non-widget objects among them, under one parent.
struct Fratrie {
    explicit Fratrie(int n)
    {
        for (int i = 0; i < n; ++i) {
            enfants.push_back(new QWidget(&parent));
            new QObject(&parent);
        }
    }
    QWidget parent;
    std::vector<QWidget*> enfants;
};

TEST(EmpilementPanneaux, RaisedLikeQWidgetRaise)
{
    struct Cas {
        std::vector<int> montes;  // raised in turn
    };
    const Cas cas[] = {{{0}}, {{2}}, {{4}}, {{1, 3}}, {{4, 0, 2, 0}}, {{3, 3}}};
    for (const Cas& c : cas) {
        Fratrie attendu(5), obtenu(5);
        for (int i : c.montes) {
            attendu.enfants[i]->raise();
            detail::MonteAuDessus(obtenu.enfants[i]);
        }
        std::vector<int> ordreAttendu, ordreObtenu;
        for (QWidget* w : Widgets(&attendu.parent))
            ordreAttendu.push_back(int(std::find(attendu.enfants.begin(), attendu.enfants.end(), w) - attendu.enfants.begin()));
        for (QWidget* w : Widgets(&obtenu.parent))
            ordreObtenu.push_back(int(std::find(obtenu.enfants.begin(), obtenu.enfants.end(), w) - obtenu.enfants.begin()));
        EXPECT_EQ(ordreObtenu, ordreAttendu) << c.montes.size();
    }
}

class Panneaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.setGeometry(0, 0, 100, 60);
        page.setAutoFillBackground(true);
        QPalette p = page.palette();
        p.setColor(QPalette::Window, Qt::white);
        page.setPalette(p);
        c = new TAdvControleQt(&page, 10, 10, 40, 20, true);
        c->Couleur = QColor(255, 255, 0);
        // Children made after the panels, as a control's parts are.
        dessous = new QLabel(c);
        dessus = new QLabel(c);
        page.show();
    }

    std::vector<QWidget*> Panneaux4() const { return {c->PanneauHaut, c->PanneauBas, c->PanneauGauche, c->PanneauDroit}; }

    QWidget page;
    TAdvControleQt* c = nullptr;
    QLabel* dessous = nullptr;
    QLabel* dessus = nullptr;
};

TEST_F(Panneaux, OnTopOfTheOtherPartsAfterEachLayout)
{
    c->AffecteBordures(1, 2, 3, 4);
    c->AffecteTailleContenu(40, 20);
    std::vector<QWidget*> attendu = {dessous, dessus};
    for (QWidget* p : Panneaux4())
        attendu.push_back(p);
    EXPECT_EQ(Widgets(c), attendu);
    EXPECT_EQ(c->PanneauBas->geometry(), QRect(0, 22, 44, 4));
    // A part raised by the control goes under the panels again at the next layout, keeping its
    // place among the other parts; so do panels restacked out of order.
    dessous->raise();
    c->PanneauGauche->raise();
    c->PanneauHaut->raise();
    c->Redimensionne();
    attendu = {dessus, dessous};
    for (QWidget* p : Panneaux4())
        attendu.push_back(p);
    EXPECT_EQ(Widgets(c), attendu);
    // A part put above the panels after them stays there.
    detail::MonteAuDessus(dessous);
    attendu = {dessus, c->PanneauHaut, c->PanneauBas, c->PanneauGauche, c->PanneauDroit, dessous};
    EXPECT_EQ(Widgets(c), attendu);
}

TEST_F(Panneaux, PaintedInTheirColoursWithPalettesToMatch)
{
    c->AffecteBordures(2, 2, 2, 2);
    c->AffecteTailleContenu(36, 16);
    const QImage avant = page.grab().toImage();
    EXPECT_EQ(avant.pixel(10, 10), qRgb(0xF0, 0xF0, 0xF0));  // colour before the zone's
    EXPECT_EQ(avant.pixel(30, 20), qRgb(255, 255, 0));

    c->AffecteCouleursBordures(0x0000FF, 0x00FF00, 0xFF0000, 0x000000);  // left red, top green, right blue
    c->setEnabled(false);                                                   // looks the same disabled
    const QImage img = page.grab().toImage();
    EXPECT_EQ(img.pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(30, 10), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(49, 20), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(30, 29), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(30, 20), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(60, 20), qRgb(255, 255, 255));
    EXPECT_EQ(c->PanneauGauche->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(c->PanneauHaut->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(c->PanneauDroit->palette().color(QPalette::Disabled, QPalette::Button), QColor(0, 0, 255));

    // Back to the first colour: the palette follows too.
    c->AffecteCouleursBordures(0xF0F0F0, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0);
    EXPECT_EQ(c->PanneauGauche->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(page.grab().toImage().pixel(10, 20), qRgb(0xF0, 0xF0, 0xF0));
}

} // namespace
