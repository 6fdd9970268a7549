// main() of the GUI tests: a QApplication (offscreen under ctest) around GoogleTest, with the
// application's event loop, fonts, and Qt's French texts and locale installed as the program
// has them. Message boxes and file dialogs stay silent (they cancel) unless a test installs its
// fake. A modal window nobody answers fails the test at its deadline in place of hanging it, and
// none outlives its test.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TraductionsQt.h"
#include "tests/support/AttenteGui.h"

namespace {

class GardeModaux : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { garde_ = std::make_unique<vttest::GardeModale>(); }
    // Runs before the result is printed: its failures count for the test.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        garde_.reset();
        vttest::FinTestGui();
    }

    std::unique_ptr<vttest::GardeModale> garde_;
};

} // namespace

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
    plat::InstalleTraductionsQt();
    plat::ServicePompeQt pompe;
    plat::ServiceInstalle<plat::ServicePompe> installePompe(&pompe);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new GardeModaux);
    return RUN_ALL_TESTS();
}
