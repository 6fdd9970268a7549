/*
 * Runs detail::EstNomRelatifSur over a table of names paired with the expected verdict, printing
 * the name when one fails.
 */
#include <gtest/gtest.h>

#include <utility>

#include "zones/NomsCouleursZone.h"

namespace {

TEST(EstNomRelatifSur, RefusesNamesThatLeaveTheirFolder)
{
    // Dots inside a name pass (a..b.png), but sous\.. is refused though it climbs no higher than
    // the folder.
    const std::pair<const char*, bool> cas[] = {
        {"photo.png", true},     {"sous\\photo.png", true}, {"", true},           {"a..b.png", true},
        {"sous/photo.png", true}, {"..\\x.png", false},     {"a/../../x", false}, {"\\abs.png", false},
        {"/etc/passwd", false},  {"C:\\x.png", false},      {"ab:c", false},      {"..", false},
        {"sous\\..", false},     {"\\\\serveur\\x", false},
    };
    for (const auto& [nom, sur] : cas)
        EXPECT_EQ(detail::EstNomRelatifSur(nom), sur) << nom;
}

} // namespace
