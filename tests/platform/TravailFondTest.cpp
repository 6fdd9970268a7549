#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/TravailFond.h"

using plat::TravailFond;

// One run at a time: a second start is refused while the first is held, and accepted once it
// has been waited for; Attends returns only after the run ended.
TEST(TravailFond, UnSeulTravailALaFois)
{
    TravailFond travail;
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    std::atomic<int> fins{0};
    ASSERT_TRUE(travail.Lance([&] { signal.wait(); ++fins; }));
    EXPECT_TRUE(travail.EnCours());
    EXPECT_FALSE(travail.Lance([&] { ++fins; }));
    libere.set_value();
    travail.Attends();
    EXPECT_FALSE(travail.EnCours());
    EXPECT_EQ(fins, 1);
    ASSERT_TRUE(travail.Lance([&] { ++fins; }));
    travail.Attends();
    EXPECT_EQ(fins, 2);
}

// The owner's destruction waits for the run in progress.
TEST(TravailFond, DestructionAttendLeTravail)
{
    std::atomic<bool> fini{false};
    std::promise<void> libere;
    {
        TravailFond travail;
        ASSERT_TRUE(travail.Lance([&, signal = libere.get_future().share()] {
            signal.wait();
            fini = true;
        }));
        libere.set_value();
    }
    EXPECT_TRUE(fini);
}

// Several runs at once: each starts at once while the others are held, and the owner's
// destruction waits for all of them.
TEST(TravauxFond, PlusieursTravauxAttendusParLeProprietaire)
{
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    std::atomic<int> fins{0};
    {
        plat::TravauxFond travaux;
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(travaux.Lance([&, signal] {
                signal.wait();
                ++fins;
            }));
        EXPECT_EQ(travaux.EnCours(), 3u);
        libere.set_value();
    }
    EXPECT_EQ(fins, 3);
}

// A stop is shared by its copies and asked once for good; it runs the wake-ups registered at
// that time only.
TEST(Arret, PartageEtReveils)
{
    plat::Arret arret;
    const plat::Arret copie = arret;
    int reveils = 0, apresLiberation = 0;
    auto garde = copie.Reveille([&] { ++reveils; });
    {
        auto libere = copie.Reveille([&] { ++apresLiberation; });
    }
    EXPECT_FALSE(copie.Demandee());
    arret.Demande();
    EXPECT_TRUE(copie.Demandee());
    EXPECT_EQ(reveils, 1);
    EXPECT_EQ(apresLiberation, 0);
    EXPECT_FALSE(plat::Arret().Demandee());
}

// A wait ends when the stop is asked, from another thread while it waits or before it began,
// not at the end of its delay (two minutes; the bound of one minute leaves a loaded machine
// room); without a stop it lasts its delay.
TEST(Arret, AttenteEcourteeParLArret)
{
    using horloge = std::chrono::steady_clock;
    constexpr int DeuxMinutes = 120000;
    plat::Arret arret;
    std::promise<void> attend;
    const auto debut = horloge::now();
    std::thread fil([&] {
        attend.set_value();
        arret.Attend(DeuxMinutes);
    });
    attend.get_future().wait();
    arret.Demande();
    fil.join();
    EXPECT_LT(horloge::now() - debut, std::chrono::minutes(1)) << "the wait did not end at the stop";

    const auto avant = horloge::now();
    arret.Attend(DeuxMinutes);
    EXPECT_LT(horloge::now() - avant, std::chrono::minutes(1)) << "a stop asked before did not end the wait";

    const auto court = horloge::now();
    plat::Arret().Attend(30);
    EXPECT_GE(horloge::now() - court, std::chrono::milliseconds(30));
}
