// main() of the GUI tests: a QApplication (offscreen under ctest) around GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::InstalleServicesQt();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
