/*
 * Checks that number text does not depend on the locale, then drives the clock, the random
 * generator and the message service through fakes. Each fake is put in place by a ServiceInstalle
 * guard inside an inner block, so calls made after the block reach the service that was there
 * before.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"

using namespace plat;

namespace {
// Runs f under a French locale when the machine has one, and always under "C".
template <class F>
void SousLesDeuxLocales(F f)
{
    // Copied at once, because a later setlocale call may overwrite the string it returns.
    std::string avant = std::setlocale(LC_ALL, nullptr);
    f();
    // An unknown name yields null and leaves the locale unchanged, so the second spelling is
    // tried.
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "fr_FR.utf8")) {
        f();
    }
    std::setlocale(LC_ALL, avant.c_str());
}
} // namespace

TEST(Nombres, FormatAndParseIgnoreTheLocale)
{
    SousLesDeuxLocales([] {
        EXPECT_EQ(FormateReelFixe(1.5, 2), "1.50");
        EXPECT_EQ(FormateReelFixe(-0.125, 1), "-0.1");
        EXPECT_EQ(FormateReelFixe(1234567.891, 0), "1234568");
        EXPECT_EQ(FormateReelCourt(0.1), "0.1");
        EXPECT_EQ(FormateReelCourt(2.0), "2");
        EXPECT_EQ(LitReel("3.25"), 3.25);
        EXPECT_EQ(LitReel(" 3.25 "), 3.25);
        // The comma is refused even where the French locale uses it as decimal separator.
        EXPECT_FALSE(LitReel("3,25"));
        EXPECT_FALSE(LitReel(""));
        EXPECT_FALSE(LitReel("nan"));
        EXPECT_EQ(LitEntier("-42"), -42);
        EXPECT_EQ(LitEntier("+7"), 7);
        EXPECT_FALSE(LitEntier("12a"));
        EXPECT_EQ(LitEntierDefaut("x", 9), 9);
        EXPECT_EQ(LitReelDefaut("1e3", 0), 1000.0);
    });
}

TEST(Horloge, InjectedClockAndGenerator)
{
    {
        HeureLocale h;
        h.annee = 2024; h.mois = 2; h.jour = 29; h.millisecondes = 123;
        vttest::HorlogeFixe fixe(h, 1000);
        // Declared after the fake, so it is destroyed first and the fake outlives its
        // installation.
        ServiceInstalle<ServiceHorloge> installeHorloge(&fixe);
        EXPECT_EQ(MaintenantLocal().jour, 29);
        EXPECT_EQ(SecondesEpoch(), 1000);
        // The fixed clock gives 1000 seconds, so seeding with 1000 below must replay the same
        // first draw.
        GraineDepuisHorloge();
        int a = Aleatoire();
        GraineAleatoire(1000);
        EXPECT_EQ(Aleatoire(), a);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 32768);
        int n = 0;
        vttest::AleatoireScripte scripte([&] { return n++; });
        ServiceInstalle<ServiceAleatoire> installeAleatoire(&scripte);
        EXPECT_EQ(Aleatoire(), 0);
        EXPECT_EQ(Aleatoire(), 1);
    }
    EXPECT_GT(MaintenantLocal().annee, 2000);
}

TEST(Messages, FakeRecordsAndAnswers)
{
    {
        vttest::FauxServiceMessages faux;
        ServiceInstalle<ServiceMessages> installe(&faux);
        // One answer for two questions: the first gets true, the second finds none left and gets
        // false.
        faux.reponses = {true};
        Messages().Erreur("Titre", "Texte");
        EXPECT_TRUE(Messages().Question("Confirmation", "Oui ?"));
        EXPECT_FALSE(Messages().Question("Confirmation", "Encore ?"));
        // The error and both questions are recorded, even the unanswered one; ASSERT stops before
        // the indexing below if any is absent.
        ASSERT_EQ(faux.messages.size(), 3u);
        EXPECT_EQ(faux.messages[0].genre, GenreMessage::Erreur);
        EXPECT_EQ(faux.messages[1].titre, "Confirmation");
    }
    EXPECT_FALSE(Messages().Question("x", "y"));  // silent service again
}
