#include <gtest/gtest.h>

#include <chrono>

#include "base/Executeur.h"
#include "platform/Pompe.h"
#include "platform/Processus.h"
#include "platform/Services.h"

namespace {
using Horloge = std::chrono::steady_clock;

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
    TExecuteur ex;
    EXPECT_GE(ex.Execute(R"(sh -c "sleep 0.35; exit 3")", 1, true), 32);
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
    TExecuteur ex;
    auto debut = Horloge::now();
    EXPECT_GE(ex.Execute(R"(sh -c "sleep 0.6; exit 4")", 1, false), 32);
    EXPECT_LT(Horloge::now() - debut, std::chrono::milliseconds(400));
    EXPECT_EQ(ex.CodeSortie, 0u);
    EXPECT_FALSE(ex.Attente);
    EXPECT_EQ(crochets.pompe, 0);
    EXPECT_EQ(crochets.focus, 1);
}
