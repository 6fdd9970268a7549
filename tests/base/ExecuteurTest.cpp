#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "base/Executeur.h"
#include "platform/Pompe.h"
#include "platform/Processus.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace {
// Command line of a program that waits for the file `marque` (giving up after 60 s), then
// ends with `code`; with `compteRendu`, it first writes there "vue" or "abandon".
std::string AttendMarque(const std::filesystem::path& marque, int code, const std::filesystem::path& compteRendu = {})
{
    const std::string m = '\'' + marque.string() + '\'';
    std::string script = "i=0; while [ ! -e " + m + " ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; ";
    if (!compteRendu.empty())
        script += "if [ -e " + m + " ]; then echo vue; else echo abandon; fi > '" + compteRendu.string() +
                  ".tmp'; mv '" + compteRendu.string() + ".tmp' '" + compteRendu.string() + "'; ";
    return "sh -c \"" + script + "[ -e " + m + " ] && exit " + std::to_string(code) + "; exit 99\"";
}

// Counts the calls of the event pump and of the focus hand-over while installed.
struct Crochets : plat::ServicePompe, plat::ServiceFocus {
    int pompe = 0, focus = 0;
    void TraiteMessagesEnAttente() override { ++pompe; }
    void CedeFocus() override { ++focus; }
    plat::ServiceInstalle<plat::ServicePompe> installePompe{this};
    plat::ServiceInstalle<plat::ServiceFocus> installeFocus{this};
};
} // namespace

TEST(Executeur, StartFailureGives31AndNoExitCode)
{
    Crochets crochets;
    TExecuteur ex;
    ex.CodeSortie = 7;
    EXPECT_EQ(ex.Execute("programme-qui-n-existe-pas-vt", 1, true), 31);
    EXPECT_EQ(ex.CodeSortie, 0u);
    EXPECT_TRUE(ex.Attente);
    EXPECT_EQ(crochets.focus, 0);
    EXPECT_EQ(ex.Execute("", 1, false), 31);
    EXPECT_FALSE(ex.Attente);
    EXPECT_EQ(crochets.focus, 1);  // given away after a failed start as well
}

TEST(Executeur, WaitKeepsTheExitCodeAndPumpsEvents)
{
    Crochets crochets;
    vttest::TempDir dir;
    // The program ends with 3 once the event pump has run while it was waited for.
    struct PompeQuiMarque : plat::ServicePompe {
        Crochets* crochets = nullptr;
        std::filesystem::path marque;
        void TraiteMessagesEnAttente() override
        {
            ++crochets->pompe;
            vttest::WriteBytes(marque, "");
        }
    } pompe;
    pompe.crochets = &crochets;
    pompe.marque = dir / "pompe";
    plat::ServiceInstalle<plat::ServicePompe> installe(&pompe);
    TExecuteur ex;
    EXPECT_GE(ex.Execute(AttendMarque(dir / "pompe", 3), 1, true), 32);
    EXPECT_EQ(ex.CodeSortie, 3u);
    EXPECT_GE(crochets.pompe, 1);
    EXPECT_EQ(crochets.focus, 0);

    // A later start clears the code; a quick success leaves 0.
    EXPECT_GE(ex.Execute("true", 1, true), 32);
    EXPECT_EQ(ex.CodeSortie, 0u);
}

TEST(Executeur, WithoutWaitingReturnsAtOnce)
{
    Crochets crochets;
    vttest::TempDir dir;
    TExecuteur ex;
    // The program runs on until the mark made after the call returned: had the call waited,
    // the program would have given up first and said so.
    EXPECT_GE(ex.Execute(AttendMarque(dir / "suite", 4, dir / "vue"), 1, false), 32);
    EXPECT_EQ(ex.CodeSortie, 0u);
    EXPECT_FALSE(ex.Attente);
    EXPECT_EQ(crochets.pompe, 0);
    EXPECT_EQ(crochets.focus, 1);
    vttest::WriteBytes(dir / "suite", "");
    for (int i = 0; i < 2400 && !std::filesystem::exists(dir / "vue"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(vttest::ReadBytes(dir / "vue"), "vue\n");
}

// A stop asked while the program is waited for ends the wait: the program is asked to end
// first (it may tidy up), and one that does not end in time is killed.
TEST(Executeur, StopEndsTheProgramWaitedFor)
{
    Crochets crochets;
    vttest::TempDir dir;
    struct Cas {
        const char* nom;
        std::string script;
        std::uint32_t code;
        bool range;
        int delaiArretMs;
    };
    const std::string marque = "'" + (dir / "range").string() + "'";
    // Ready once its trap is set.
    const std::string pret = "; echo > '" + (dir / "pret").string() + "'; while :; do sleep 0.05; done";
    const Cas cas[] = {
        {"tidies up", "trap 'echo fin > " + marque + "; exit 7' TERM" + pret, 7, true, 60000},
        {"killed", "trap '' TERM" + pret, 128 + 9, false, 300},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(dir / "range");
        std::filesystem::remove(dir / "pret");
        TExecuteur ex;
        ex.DelaiArretMs = c.delaiArretMs;
        std::thread arret([stop = ex.Interruption, pret = dir / "pret"] {
            for (int i = 0; i < 6000 && !std::filesystem::exists(pret); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            stop.Demande();
        });
        EXPECT_GE(ex.Execute("sh -c \"" + c.script + "\"", 1, true), 32);
        arret.join();
        EXPECT_TRUE(ex.Interrompu);
        EXPECT_EQ(ex.CodeSortie, c.code);
        EXPECT_EQ(std::filesystem::exists(dir / "range"), c.range);
    }
    // The next run starts afresh.
    TExecuteur ex;
    EXPECT_GE(ex.Execute("true", 1, true), 32);
    EXPECT_FALSE(ex.Interrompu);
}
