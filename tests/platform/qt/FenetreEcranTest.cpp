// A continuation run once a window is on screen: from the event loop, once only, never after the
// window is gone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "platform/qt/FenetreEcran.h"
#include "support/AttenteGui.h"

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

} // namespace
