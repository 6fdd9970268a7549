// The start-up tips: their texts and the draw that picks one at about one start in four.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Services.h"
#include "shell/AstucesDemarrage.h"
#include "support/FauxHorloge.h"

namespace {

TEST(AstucesDemarrage, TipsInTheirOrder)
{
    EXPECT_EQ(shell::Astuce(0).ligne1,
              "Utilisez le filtre par mots-cl\xE9s pour retrouver rapidement le fichier recherch\xE9");
    EXPECT_EQ(shell::Astuce(0).ligne2, "Saisie d'un ou plusieurs mots-cl\xE9s : Ex: Mot1;Mot2 recherche selon les tous "
                                       "les mots-cl\xE9s");
    EXPECT_EQ(shell::Astuce(1).ligne3, "type particulier");
    EXPECT_EQ(shell::Astuce(2).ligne1, "Touche <F2> dans le navigateur sur la page");
    EXPECT_EQ(shell::Astuce(2).ligne3, "\xE0 ouvrir");
    EXPECT_EQ(shell::Astuce(3).ligne2, "du plus r\xE9" "cent au plus ancien. Double-clic");
    EXPECT_EQ(shell::Astuce(7).ligne1, shell::Astuce(3).ligne1);
}

TEST(AstucesDemarrage, ADrawDivisibleByFourShowsTheTipOfTheNextDraw)
{
    struct Cas {
        std::vector<int> tirages;
        int astuce;   // -1: none
    } cas[] = {{{0, 0}, 0}, {{4, 5}, 1}, {{32764, 32767}, 3}, {{1, 0}, -1}, {{2, 0}, -1}, {{32767, 0}, -1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tirages[0]);
        size_t n = 0;
        vttest::AleatoireScripte tirages([&] { return c.tirages.at(n++); });
        plat::ServiceInstalle<plat::ServiceAleatoire> installe(&tirages);
        const std::optional<int> astuce = shell::TireAstuceDemarrage();
        EXPECT_EQ(astuce.value_or(-1), c.astuce);
        EXPECT_EQ(n, c.astuce >= 0 ? 2u : 1u);
    }
}

// With the real generator seeded from the clock: over many starts every tip shows up (seeding
// again before the second draw would give it the first draw again, hence always the first tip),
// and about one start in four shows one.
TEST(AstucesDemarrage, StartsAtDifferentSecondsShowEveryTip)
{
    vttest::HorlogeFixe horloge(std::nullopt, std::int64_t{0});
    plat::ServiceInstalle<plat::ServiceHorloge> installe(&horloge);
    std::vector<int> vues(shell::NombreAstuces);
    int montrees = 0;
    const int demarrages = 2000;
    for (int s = 1; s <= demarrages; ++s) {
        horloge.secondes = 1700000000 + s;
        if (std::optional<int> a = shell::TireAstuceDemarrage()) {
            ++vues[static_cast<size_t>(*a)];
            ++montrees;
        }
    }
    for (int n : vues)
        EXPECT_GT(n, 0);
    EXPECT_GT(montrees, demarrages / 8);
    EXPECT_LT(montrees, demarrages / 2);
}

} // namespace
