// The GUI tests' waits on modal dialogs: the dialog awaited is answered when it comes up, and a
// dialog missed or left up fails the test, named, in place of hanging it.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <string>
#include <vector>

#include "tests/support/AttenteGui.h"

namespace {

using ::testing::HasSubstr;
using ::testing::ScopedFakeTestPartResultReporter;
using ::testing::TestPartResultArray;

// Copies the failure texts in the order they were recorded, so a test can match one by index or
// the whole list at once.
std::vector<std::string> Messages(const TestPartResultArray& echecs)
{
    std::vector<std::string> m;
    for (int i = 0; i < echecs.size(); ++i)
        m.push_back(echecs.GetTestPartResult(i).message());
    return m;
}

TEST(AttenteGui, AWaitActsOnTheDialogOfItsTypeOnly)
{
    QString vu;
    // Registered before any window exists, because exec() below blocks until something closes its
    // dialog.
    vttest::QuandModal<QInputDialog>([&](QInputDialog* d) {
        vu = d->windowTitle();
        d->reject();
    });
    // The message box comes up first: the wait above leaves it alone.
    vttest::QuandModal<QMessageBox>([](QMessageBox* m) {
        // The input dialog is opened from inside the message box's handler, so the two event loops
        // nest: dedans.exec() returns once the first wait rejects it, and only then does
        // m->reject() let dehors.exec() return.
        QInputDialog dedans(m);
        dedans.setWindowTitle("Dedans");
        dedans.exec();
        m->reject();
    });
    QMessageBox dehors;
    dehors.setWindowTitle("Dehors");
    dehors.exec();
    EXPECT_EQ(vu, "Dedans");
    EXPECT_FALSE(dehors.isVisible());
}

TEST(AttenteGui, AMissedDialogFailsNamingTheWindowUpWhichIsClosed)
{
    TestPartResultArray echecs;
    // Neither Rejected (0) nor Accepted (1), so the check below proves that exec() came back with
    // a rejection.
    int resultat = -1;
    {
        // Failures raised on this thread go to echecs while the reporter lives. The block closes
        // before the expectations, so that their own failures reach the real report.
        ScopedFakeTestPartResultReporter rapport(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                 &echecs);
        vttest::QuandModal<QInputDialog>([](QInputDialog* d) { d->accept(); }, 100);
        QDialog autre;
        autre.setWindowTitle("Autre");
        resultat = autre.exec();
    }
    EXPECT_EQ(resultat, QDialog::Rejected);
    // Fatal on a mismatch, since indexing an empty list of messages below would be undefined.
    ASSERT_EQ(echecs.size(), 1);
    EXPECT_THAT(Messages(echecs)[0], HasSubstr("modal dialog QInputDialog awaited"));
    EXPECT_THAT(Messages(echecs)[0], HasSubstr("up instead: QDialog \"Autre\""));
}

TEST(AttenteGui, AModalWindowNobodyAnswersFailsAndIsClosed)
{
    TestPartResultArray echecs;
    int resultat = -1;
    {
        ScopedFakeTestPartResultReporter rapport(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                 &echecs);
        // No wait is registered here, so the guard alone can end exec().
        vttest::GardeModale garde(100);
        QDialog oubliee;
        oubliee.setWindowTitle("Oubliee");
        resultat = oubliee.exec();
    }
    EXPECT_EQ(resultat, QDialog::Rejected);
    ASSERT_EQ(echecs.size(), 1);
    EXPECT_THAT(Messages(echecs)[0], HasSubstr("nothing answered it: QDialog \"Oubliee\""));
}

TEST(AttenteGui, AtTheEndOfATestWaitsAndModalWindowsLeftAreReportedAndClosed)
{
    QDialog laissee;
    laissee.setWindowTitle("Laissee");
    // Set before show(), as Qt applies a change of modality only when the window is next shown.
    laissee.setModal(true);
    // Unlike exec(), show() returns at once and leaves the dialog up for FinTestGui to find.
    laissee.show();
    vttest::QuandModal<QInputDialog>([](QInputDialog* d) { d->accept(); });
    TestPartResultArray echecs;
    {
        ScopedFakeTestPartResultReporter rapport(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                 &echecs);
        vttest::FinTestGui();
    }
    EXPECT_FALSE(laissee.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // ElementsAre fixes both count and order: the pending wait first, then the window left up.
    EXPECT_THAT(Messages(echecs),
                ::testing::ElementsAre(HasSubstr("modal dialog QInputDialog awaited, not up"),
                                       HasSubstr("still up at the end of the test: QDialog \"Laissee\"")));
}

} // namespace
