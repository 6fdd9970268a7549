// main() of the GUI tests: a QApplication (offscreen under ctest) around GoogleTest, with the
// application's event loop and fonts installed. Message boxes stay silent unless a test installs
// its fake.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::InstallePolicesQt();
    plat::ServicePompeQt pompe;
    plat::ServiceInstalle<plat::ServicePompe> installePompe(&pompe);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
