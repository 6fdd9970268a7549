// A continuation run once a window is on screen: from the event loop, once only, never after the
// window is gone. A window whose native window is made again keeps its state and place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "platform/qt/FenetreEcran.h"
#include "support/AttenteGui.h"
#include "support/RecreationFenetre.h"

namespace {

TEST(ApresExposition, RunsOnceFromTheEventLoopWhenTheWindowIsExposedAndNeverAfterItIsGone)
{
    // Shown: not at once, then once the window is exposed.
    QWidget fenetre;
    int fois = 0;
    bool exposee = false;
    fenetre.show();
    plat::ApresExposition(&fenetre, [&] {
        ++fois;
        exposee = fenetre.windowHandle()->isExposed();
    }, 60000);
    EXPECT_EQ(fois, 0);
    ASSERT_TRUE(vttest::Attends([&] { return fois > 0; })) << "the continuation";
    EXPECT_TRUE(exposee);
    QApplication::processEvents();
    EXPECT_EQ(fois, 1);

    // Already exposed: from the event loop all the same.
    plat::ApresExposition(&fenetre, [&] { ++fois; }, 60000);
    EXPECT_EQ(fois, 1);
    ASSERT_TRUE(vttest::Attends([&] { return fois == 2; })) << "the second continuation";

    // Gone before it is exposed: never.
    auto partie = std::make_unique<QWidget>();
    partie->show();
    bool lancee = false;
    plat::ApresExposition(partie.get(), [&] { lancee = true; }, 0);
    partie.reset();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(lancee);
}

// Made again while shown (a web view added to it does so), a window keeps its state, its frame
// within the screen and the normal geometry it goes back to; a hidden one stays as it is.
TEST(GardeEtatARecreation, TheWindowKeepsItsStateAndItsNormalGeometry)
{
    struct Cas {
        const char* nom;
        Qt::WindowStates etat;
        bool visible;
    };
    const Cas cas[] = {
        {"maximised", Qt::WindowMaximized, true},
        {"normal", Qt::WindowNoState, true},
        {"hidden", Qt::WindowNoState, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget fenetre;
        plat::GardeEtatARecreation(&fenetre);
        plat::GardeEtatARecreation(&fenetre);   // once is enough
        EXPECT_EQ(fenetre.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        const QRect ecran = fenetre.screen()->availableGeometry();
        fenetre.setGeometry(ecran.left() + 30, ecran.top() + 40, ecran.width() / 2, ecran.height() / 2);
        const QRect normale = fenetre.geometry();
        if (c.visible) {
            fenetre.setWindowState(c.etat);
            fenetre.show();
            ASSERT_TRUE(vttest::Attends([&] { return fenetre.windowHandle()->isExposed(); })) << "the window shown";
        } else {
            fenetre.winId();
        }
        vttest::RecreeFenetreNative(&fenetre);
        QApplication::processEvents();
        ASSERT_NE(fenetre.windowHandle(), nullptr);
        EXPECT_EQ(fenetre.windowHandle()->windowStates() & ~Qt::WindowActive, c.etat);
        EXPECT_EQ(fenetre.windowState() & ~Qt::WindowActive, c.etat);
        EXPECT_EQ(fenetre.isVisible(), c.visible);
        if (!c.visible)
            continue;
        EXPECT_TRUE(ecran.contains(fenetre.frameGeometry()));
        if (c.etat & Qt::WindowMaximized) {
            EXPECT_EQ(fenetre.geometry().size(), ecran.size() - (fenetre.frameGeometry().size() - fenetre.size()));
            fenetre.showNormal();
            QApplication::processEvents();
        }
        EXPECT_EQ(fenetre.geometry(), normale);
    }
}

} // namespace
