#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/Pompe.h"
#include "platform/qt/QtPlatform.h"

TEST(QtPlatform, WidgetBoundaryConversion)
{
    EXPECT_EQ(plat::VersQString("\x80 \xE9"), QString::fromUtf8("\xE2\x82\xAC \xC3\xA9"));
    EXPECT_EQ(plat::DepuisQString(QString::fromUtf8("\xC5\x93\xE4\xB8\xAD")), "\x9C?");
}

TEST(QtPlatform, PostedCallsRunLaterOnTheGuiThread)
{
    int n = 0;
    plat::PosteAppel([&] { ++n; });
    EXPECT_EQ(n, 0);
    plat::TraiteMessagesEnAttente();
    EXPECT_EQ(n, 1);
}
