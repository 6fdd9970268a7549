// Typed texts judged by their own record: written by its writer and read back by its reader.
// A text holding a token of the escapes, or the start of one right before its separator, reads
// back changed; so does a backslash that the next separator turns into an escape. Which start
// breaks depends on the order in which each reader puts the tokens back.
#include <gtest/gtest.h>

#include <string>

#include "dossier/EchappementsConfig.h"

namespace {

using P = PlaceTexteConfig;

TEST(EchappementsConfig, TextsReadBackAsTypedOrAreRefused)
{
    const struct {
        P place;
        std::string texte;
        bool relu;
    } cas[] = {
        {P::Libelle, "", true},
        {P::Libelle, "a,b;c:d=e", true},
        {P::Libelle, "100 %", true},
        {P::Libelle, "%virgule", true},
        {P::Libelle, "C:\\clients", true},
        {P::Libelle, "a\\:b", true},
        {P::Libelle, "a%virgule%b", false},
        {P::Libelle, "%doublePoint%", false},
        {P::Libelle, "%virgule,", false},
        {P::Libelle, "%doublePoint,", false},
        {P::Libelle, "%doublePoint;", false},
        {P::Libelle, "%pointVirgule,", false},
        {P::Libelle, "%virgule;", false},
        {P::Libelle, "%pointVirgule:", false},
        {P::Libelle, "C:\\clients\\", false},   // escapes the next label's ":"
        {P::OptionChamp, "SELECT COUNT(*) FROM t WHERE a IN (1,2);", true},
        {P::OptionChamp, "SELECT '%doublePoint%'", true},
        {P::OptionChamp, "\xE2\x82\xAC", true},
        {P::OptionChamp, "DATE_FORMAT(d, '%H:%i')", false},   // ":" splits the descriptor
        {P::OptionChamp, "SELECT '%virgule%'", false},
        {P::OptionChamp, "SELECT '%pointVirgule,'", true},   // "," is put back first
        {P::OptionChamp, "SELECT '%virgule;'", false},
        {P::OptionChamp, "%EURO%", false},
        {P::OptionChamp, "SELECT 1 \\", false},
        {P::Notification, "[NOM] + ', ' + [VILLE];", true},
        {P::Notification, "'%doublePoint,'", true},
        {P::Notification, "'a%virgule%b'", false},
        {P::Notification, "'%virgule,'", false},
        {P::Notification, "'%pointVirgule;'", false},
        {P::Notification, "'a\\:b'", false},
        {P::Notification, "C:\\", false},
        {P::Site, "W:\\appli\\", true},
        {P::Site, "a;b", true},
        {P::Site, "%virgule,", true},
        {P::Site, "x%pointVirgule%", false},
        {P::Site, "%pointVirgule;", false},
        {P::Site, "a%pointVirgule;PasswordBDD=owned", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteRelu(c.texte, c.place), c.relu) << static_cast<int>(c.place) << " " << c.texte;
}

} // namespace
