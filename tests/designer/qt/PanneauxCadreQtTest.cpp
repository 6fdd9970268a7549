// Selection frames on a design window's widget: their panels (place, colour, mouse let
// through, life) and the pointer shape their hit test sets.
#include <gtest/gtest.h>

#include <memory>

#include <QImage>

#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"

namespace {

// Checks the selection frame on a real design window: a TObjetADeplacer built on the window puts
// child panels on it, which the tests read back by type, geometry and grabbed pixel. The fixture
// installs the Qt frame service before a test body runs, and each test then makes its window first
// and its frame second. The cases are a bare outline without a zone, a frame around a zone with
// its grips, and a frame that is destroyed after its window.
class PanneauxCadreQt : public ::testing::Test {
protected:
    PanneauxCadreQt() : installe(&service) {}
    // TypePoigneeCourante outlives the fixture, so it is reset to keep a value left by one test
    // from reaching the next.
    ~PanneauxCadreQt() override { TypePoigneeCourante = poignee::Aucune; }
    std::unique_ptr<TFenetreIntegreeQt> Fenetre()
    {
        auto f =
            std::make_unique<TFenetreIntegreeQt>(vttest::ServicesInstalles(), nullptr, 0, 0, 400, 300, true, false);
        f->show();
        return f;
    }
    // The frame panels among the window's children (the class has no meta-object of its own).
    static QList<TWidgetPanneauCadre*> Panneaux(QWidget& f)
    {
        QList<TWidgetPanneauCadre*> panneaux;
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* p = dynamic_cast<TWidgetPanneauCadre*>(w))
                panneaux.push_back(p);
        return panneaux;
    }
    static QColor CouleurDe(QWidget* w) { return w->grab().toImage().pixelColor(0, 0); }

    EnvironnementZones env;
    TServiceCadresQt service;
    // Declared after service, so it is destroyed first and the service outlives its registration.
    plat::ServiceInstalle<TServiceCadres> installe;
};

TEST_F(PanneauxCadreQt, RubberBandOutlineOnTheWindow)
{
    auto f = Fenetre();
    {
        TObjetADeplacer elastique(20, 30, 100, 40, nullptr, f.get());
        const auto panneaux = Panneaux(*f);
        ASSERT_EQ(panneaux.size(), 4);
        QList<QRect> places;
        for (TWidgetPanneauCadre* p : panneaux) {
            places.push_back(p->geometry());
            EXPECT_FALSE(p->isEnabled());
            EXPECT_TRUE(p->testAttribute(Qt::WA_TransparentForMouseEvents));
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(CouleurDe(p), QColor(0, 0, 128));   // navy on a white window
        }
        // The strips lie inside the 100 x 40 box at 20,30, one pixel thick: the bottom one at 30 +
        // 40 - 1 = 69, the right one at 20 + 100 - 1 = 119.
        for (const QRect& r : {QRect(20, 30, 100, 1), QRect(20, 69, 100, 1), QRect(20, 30, 1, 40),
                               QRect(119, 30, 1, 40)})
            EXPECT_TRUE(places.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // The panel list was taken before this call, so the width has to change on the existing
        // panel, not on a replacement.
        elastique.FixeLargeur(50);
        EXPECT_EQ(panneaux[0]->width(), 50);
    }
    EXPECT_TRUE(Panneaux(*f).isEmpty());
}

TEST_F(PanneauxCadreQt, GripsInTheInverseColourAndThePointerShape)
{
    auto f = Fenetre();
    f->FixeCouleur(Qt::black);
    auto* zone = new ZoneTest(f->DonneStructure(), nullptr, ZONE_LIBELLE);
    // The structure owns the zone from here on; the plain pointer stays usable until VideZones.
    f->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    zone->CreeControle(f.get(), 100, 50, 80, 20);
    TObjetADeplacer cadre(100, 50, 80, 20, zone, f.get());
    const auto panneaux = Panneaux(*f);
    ASSERT_EQ(panneaux.size(), 12);
    EXPECT_EQ(CouleurDe(panneaux.back()), QColor(Qt::white));
    EXPECT_EQ(panneaux.back()->size(), QSize(5, 5));

    // The box covers 100 to 179 by 50 to 69, so 97 and 182 fall just outside its sides and 47 and
    // 72 just above and below it. Opposite corners share a diagonal shape; 140,60 is inside the
    // box and gives the cross.
    const struct {
        int x, y;
        Qt::CursorShape forme;
    } cas[] = {
        {97, 47, Qt::SizeFDiagCursor}, {139, 47, Qt::SizeVerCursor}, {182, 47, Qt::SizeBDiagCursor},
        {97, 59, Qt::SizeHorCursor}, {97, 72, Qt::SizeBDiagCursor}, {182, 72, Qt::SizeFDiagCursor},
        {140, 60, Qt::CrossCursor},
    };
    for (const auto& c : cas) {
        // The pointer shape is a side effect of the hit test, so this call has to come before the
        // cursor is read.
        EXPECT_NE(cadre.TestePosition(f.get(), c.x, c.y), poignee::Aucune);
        EXPECT_EQ(f->cursor().shape(), c.forme) << c.x << "," << c.y;
    }
    EXPECT_EQ(cadre.TestePosition(f.get(), 300, 200), poignee::Aucune);
    EXPECT_EQ(f->cursor().shape(), Qt::CrossCursor);   // left as it was
    f->DonneStructure()->VideZones();
}

TEST_F(PanneauxCadreQt, FrameOutlivingItsWindowLeavesItsPanelsAlone)
{
    auto f = Fenetre();
    auto cadre = std::make_unique<TObjetADeplacer>(10, 10, 30, 30, nullptr, f.get());
    // Qt deletes the child panels together with the window. The frame must then get through a move
    // and its own destruction without touching them; reaching the end without a crash is the
    // result.
    f.reset();
    cadre->PlacePoignees();
    cadre.reset();
    SUCCEED();
}

} // namespace
