#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Brouillage.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/FauxHorloge.h"

using namespace plat::litteraux;

namespace {
// A fixed clock in seconds, and optionally a generator giving 0, 1, 2 ... while alive.
struct GenerateurFixe {
    explicit GenerateurFixe(bool compteur) : compteur_(compteur ? &generateur_ : nullptr) {}
    int suivant = 0;

private:
    vttest::HorlogeFixe horloge_{std::nullopt, std::int64_t{1800000000}};
    vttest::AleatoireScripte generateur_{[this] { return suivant++; }};
    plat::ServiceInstalle<plat::ServiceHorloge> installeHorloge_{&horloge_};
    plat::ServiceInstalle<plat::ServiceAleatoire> compteur_;
};

std::vector<std::string> TextesDifficiles()
{
    std::string tousLesOctets;
    for (int i = 0; i < 256; ++i)
        tousLesOctets += static_cast<char>(i);
    return {
        "", ";", "%", "%3B%", ";;;", "a;b%c", "=", plat::Ansi("éàç€ÿ÷þý"), "é"_utf8,
        "2", "292",  // "2" at an odd position scrambles to ";"
        std::string("a\0b", 3), tousLesOctets, std::string(1500, '2'), "mot de passe",
    };
}
} // namespace

TEST(Brouillage, FillerAlphabetFromTheReseededGenerator)
{
    GenerateurFixe fixe(false);
    EXPECT_EQ(GenereChaineAleatoire(0), "");
    EXPECT_EQ(GenereChaineAleatoire(-3), "");
    std::string a = GenereChaineAleatoire(40);
    std::string b = GenereChaineAleatoire(10);
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(a.substr(0, 10), b);  // same second, same start
    plat::GraineAleatoire(1800000000u);
    const std::string alphabet =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!$()*-.:@_{}~";
    for (char c : b)
        EXPECT_EQ(c, alphabet[static_cast<size_t>(plat::Aleatoire() % 75)]);
    for (char c : GenereChaineAleatoire(5000)) {
        EXPECT_NE(alphabet.find(c), std::string::npos);
        EXPECT_EQ(std::string(";%=, \"'`/\\").find(c), std::string::npos);
    }
}

TEST(Brouillage, FixedTexts)
{
    EXPECT_EQ(BrouilleChaine("aaaaaaa"), "jcjcjdj");  // offsets 9, 2, 9, 2, 9, 3, 9
    EXPECT_EQ(BrouilleChaine(""), "");
    EXPECT_EQ(BrouilleChaine("\xF7\xFE\xF7\xFE\xF7\xFD"), std::string(6, '\0'));  // wraps modulo 256
    EXPECT_EQ(DebrouilleChaine("jcjcjdj"), "aaaaaaa");
    {
        GenerateurFixe fixe(true);
        EXPECT_EQ(BrouilleAvecBourrage("ab2"), "j0d1%3B%2");
    }
    {
        GenerateurFixe fixe(true);
        EXPECT_EQ(BrouilleAvecBourrage("2a2"), "%3B%0c1%3B%2");
    }
    {
        GenerateurFixe fixe(true);
        std::string long1100(1100, 'a');
        std::string brouille = BrouilleAvecBourrage(long1100);
        ASSERT_EQ(brouille.size(), 2200u);
        EXPECT_EQ(brouille[2 * 75 + 1], '0');    // the fillers go round the alphabet
        EXPECT_EQ(brouille[2 * 1099 + 1], "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!$()*-.:@_{}~"[1099 % 75]);
    }
    EXPECT_EQ(DebrouilleAvecBourrage("j0d1%3B%2"), "ab2");
    EXPECT_EQ(DebrouilleAvecBourrage("%3B%0c1%3B%2"), "2a2");
    EXPECT_EQ(BrouilleHexa("ab"), "6A64");
    EXPECT_EQ(BrouilleHexa(""), "");
    EXPECT_EQ(BrouilleHexa(nullptr), "");
}

TEST(Brouillage, RoundTrips)
{
    GenerateurFixe fixe(false);
    for (const std::string& texte : TextesDifficiles()) {
        EXPECT_EQ(BrouilleChaine(texte).size(), texte.size());
        EXPECT_EQ(DebrouilleChaine(BrouilleChaine(texte)), texte) << texte;

        std::string bourre = BrouilleAvecBourrage(texte);
        EXPECT_EQ(DebrouilleAvecBourrage(bourre), texte) << texte;
        size_t echappements = 0;
        for (char c : BrouilleChaine(texte))
            echappements += c == ';';
        EXPECT_EQ(bourre.size(), 2 * texte.size() + 3 * echappements) << texte;

        std::string hexa;
        EncodeHexa(BrouilleChaine(texte), hexa);
        // BrouilleHexa reads a C string: up to the first zero byte.
        std::string hexaC;
        EncodeHexa(BrouilleChaine(texte.c_str()), hexaC);
        EXPECT_EQ(BrouilleHexa(texte.c_str()), hexaC);
        std::string retour;
        for (size_t i = 0; i + 1 < hexa.size(); i += 2) {
            std::string paire = hexa.substr(i, 2);
            retour += static_cast<char>(DecodeHexaAnsi(paire));
        }
        EXPECT_EQ(DebrouilleChaine(retour), texte) << texte;
    }
}

// Offsets depend on the position modulo 2 and 3: six positions cover them all. Every byte value,
// NUL included, at each of them (and alone) comes back whole, also where it scrambles to NUL
// (0xF7 at an odd position, 0xFE or 0xFD at an even one) or to ";".
TEST(Brouillage, EveryByteAtEveryPositionRoundTrips)
{
    GenerateurFixe fixe(true);
    const unsigned char decalages[6] = {9, 2, 9, 2, 9, 3};  // positions 1 to 6
    for (int octet = 0; octet < 256; ++octet) {
        const char c = static_cast<char>(octet);
        EXPECT_EQ(DebrouilleAvecBourrage(BrouilleAvecBourrage(std::string(1, c))), std::string(1, c)) << octet;
        for (size_t position = 1; position <= 6; ++position) {
            std::string texte = "abcdefg";
            texte[position - 1] = c;
            const std::string bourre = BrouilleAvecBourrage(texte);
            ASSERT_EQ(DebrouilleAvecBourrage(bourre), texte) << octet << " at " << position;
            ASSERT_EQ(DebrouilleChaine(BrouilleChaine(texte)), texte) << octet << " at " << position;

            // The stored form is unchanged: the shifted byte (a NUL stays a NUL) or the escape,
            // after the fillers of the bytes before it.
            const char brouille = static_cast<char>(static_cast<unsigned char>(octet + decalages[position - 1]));
            const std::string attendu = brouille == ';' ? std::string("%3B%") : std::string(1, brouille);
            EXPECT_EQ(bourre.compare(2 * (position - 1), attendu.size(), attendu), 0) << octet << " at " << position;
        }
    }
    // A text made only of bytes that scramble to NUL.
    const std::string nuls = "\xF7\xFE\xF7\xFE\xF7\xFD";
    const std::string bourre = BrouilleAvecBourrage(nuls);
    ASSERT_EQ(bourre.size(), 12u);
    for (size_t i = 0; i < bourre.size(); i += 2)
        EXPECT_EQ(bourre[i], '\0');
    EXPECT_EQ(DebrouilleAvecBourrage(bourre), nuls);
}

TEST(Brouillage, HexEncoding)
{
    std::string sortie = "ancien";
    EncodeHexa("", sortie);
    EXPECT_EQ(sortie, "");
    EncodeHexa(plat::Ansi("aé\x7f") + std::string(1, '\0'), sortie);
    EXPECT_EQ(sortie, "61E97F00");
    std::string meme = "AZ";
    EncodeHexa(meme, meme);
    EXPECT_EQ(meme, "415A");

    struct Cas { std::string texte; int valeur; std::string apres; };
    const Cas cas[] = {
        {"ff", 255, "FF"}, {"FF", 255, "FF"}, {"e9x", 233, "E9X"}, {"g1", 1, "G1"},
        {"7", 112, "7"}, {"", 0, ""}, {"0a", 10, "0A"},
    };
    for (const auto& c : cas) {
        std::string t = c.texte;
        EXPECT_EQ(DecodeHexaAnsi(t), c.valeur) << c.texte;
        EXPECT_EQ(t, c.apres);
    }
}
