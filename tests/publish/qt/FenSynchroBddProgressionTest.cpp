#include <gtest/gtest.h>

#include <QProgressBar>
#include <atomic>
#include <thread>

#include "publish/qt/FenSynchroBdd.h"
#include "support/EnfantNomme.h"
#include "support/AttenteGui.h"

namespace {

// A copy stage that reports from its worker thread, as the real one does, and waits for the
// test between two reports.
class EtapeEnDeuxTemps : public synchro::EtapeCopie {
public:
    ~EtapeEnDeuxTemps() override
    {
        suite = true;
        if (travail.joinable())
            travail.join();
    }
    void Copie(const synchro::TDemandeCopie& /*d*/, std::function<void(const std::string&)> /*journal*/,
               std::function<void(const publish::ProgressionCopie&)> progression,
               std::function<void(bool)> fin) override
    {
        travail = std::thread([this, progression, fin] {
            progression({0, 2, 0, 4096});
            while (!suite)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            progression({1, 2, 3072, 4096});
            fin(false);
        });
    }
    std::atomic<bool> suite{false};
    std::thread travail;
};

} // namespace

// The copy stage's reports reach the window's progress bar while the copy goes on in its own
// thread; the GUI thread stays free meanwhile.
TEST(FenSynchroBdd, ProgressBarFollowsTheCopy)
{
    TFenSynchroBdd fen(nullptr);
    auto etape = std::make_unique<EtapeEnDeuxTemps>();
    EtapeEnDeuxTemps& e = *etape;
    fen.FixeEtapeCopie(std::move(etape));
    fen.show();
    EXPECT_FALSE(vttest::Enfant<QProgressBar>(fen, "barProgression")->isVisible());
    fen.Moteur().Dispatch(synchro::MessageSynchro::CopieArchives);
    ASSERT_TRUE(vttest::Attends([&] { return vttest::Enfant<QProgressBar>(fen, "barProgression")->isVisible(); }));
    EXPECT_EQ(vttest::Enfant<QProgressBar>(fen, "barProgression")->value(), 0);
    EXPECT_EQ(vttest::Enfant<QProgressBar>(fen, "barProgression")->text(), "Copie : 0 / 2 fichiers - 0 / 4 Ko");
    e.suite = true;
    ASSERT_TRUE(vttest::Attends([&] { return vttest::Enfant<QProgressBar>(fen, "barProgression")->value() == 750; }));
    EXPECT_EQ(vttest::Enfant<QProgressBar>(fen, "barProgression")->text(), "Copie : 1 / 2 fichiers - 3 / 4 Ko");
    EXPECT_TRUE(vttest::Attends([&] { return !fen.Moteur().Occupe(); }));
    e.travail.join();
}
