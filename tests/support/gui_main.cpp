// main() of the GUI tests: a QApplication (offscreen under ctest) around GoogleTest, with the
// application's event loop and fonts installed. Message boxes stay silent unless a test installs
// its fake.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "platform/qt/QtPlatform.h"

// Address-sanitizer defaults of the GUI tests (read before main when the sanitizer is linked in;
// unused otherwise). The browser engine frees some of its objects through a type of another size,
// which the sanitizer reports now and then as the engine tears a page down; that code is not ours,
// so these binaries leave that one check off (the model tests keep it).
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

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
