/*
 * Checks the helpers that build identifiers, cache-defeating tokens, file names, path codes and
 * quoted SQL names, and those that convert colours between CSS, hexadecimal and integer forms.
 * Results that depend on time or chance are made repeatable by installing fake services for the
 * length of a scope; when the scope ends, the fake is no longer used. The token test relies on
 * this order: it first uses a scripted random source, then leaves that scope to exercise the
 * seeded generator. Most other tests run tables of inputs and exact outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Identifiants.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/FauxHorloge.h"

using namespace plat::litteraux;

using plat::Ansi;

namespace {
plat::HeureLocale Heure(int annee, int mois, int jour, int h, int m, int s, int ms)
{
    plat::HeureLocale t;
    t.annee = annee; t.mois = mois; t.jour = jour;
    t.heure = h; t.minute = m; t.seconde = s; t.millisecondes = ms;
    return t;
}

// Installs a fixed clock while alive.
struct HorlogeFixe {
    explicit HorlogeFixe(plat::HeureLocale t, std::int64_t secondes = 1800000000) : horloge(t, secondes) {}
    vttest::HorlogeFixe horloge;
    // Declared after horloge because it takes that member's address: members are built in
    // declaration order and destroyed in reverse, so the clock exists for as long as it is
    // installed.
    plat::ServiceInstalle<plat::ServiceHorloge> installe{&horloge};
};

std::string Base36(std::uint32_t v)
{
    // The buffer starts with no zero byte, so turning it into a string works only if EcritBase36
    // writes the terminator after its four digits.
    char buf[5] = {'x', 'x', 'x', 'x', 'x'};
    EcritBase36(v, buf);
    return buf;
}

long long NombreFinal(const std::string& jeton)
{
    // The first eight characters are the time identifier; what follows is a plain decimal number,
    // the sum of a counter and a random value below 1000.
    return std::stoll(jeton.substr(8));
}
} // namespace

TEST(Identifiants, FileIdentifierOfTheLocalTime)
{
    struct Cas { plat::HeureLocale t; const char* attendu; };
    // The last four digits count hundredths of a second within the hour: 46 min 30.50 s is
    // 279,050, written F9LO (5, 35, 11, 14 in base 36). The first four agree with (((year - 2000)
    // * 12 + month) * 32 + day) * 24 + hour, so 1 January 2000 at midnight gives 792, or AAWA. The
    // year 1999 gives the same text as 2000.
    const Cas cas[] = {
        {Heure(2026, 12, 12, 21, 46, 30, 500), "FMIVF9LO"},
        {Heure(2000, 1, 1, 0, 0, 0, 0), "AAWAAAAA"},
        {Heure(1999, 1, 1, 0, 0, 0, 0), "AAWAAAAA"},
        {Heure(2000, 1, 1, 0, 0, 0, 9), "AAWAAAAA"},     // same hundredth
        {Heure(2000, 1, 1, 0, 0, 0, 10), "AAWAAAAB"},
        {Heure(2000, 1, 1, 0, 59, 59, 999), "AAWAHZ19"},  // 359,999 hundredths
    };
    for (const auto& c : cas) {
        HorlogeFixe horloge(c.t);
        EXPECT_STREQ(TIdentifiantFichier().DonneTexte(), c.attendu) << c.attendu;
    }
}

TEST(Identifiants, Base36Digits)
{
    // Letters come before figures: A to Z stand for 0 to 25 and "0" to "9" for 26 to 35, with A as
    // the padding digit. Values wrap at 36^4, so 36^4 + 37 prints as 37, which is one 36 and one
    // unit.
    EXPECT_EQ(Base36(0), "AAAA");
    EXPECT_EQ(Base36(25), "AAAZ");
    EXPECT_EQ(Base36(26), "AAA0");
    EXPECT_EQ(Base36(35), "AAA9");
    EXPECT_EQ(Base36(36), "AABA");
    EXPECT_EQ(Base36(36u * 36 * 36 * 36 - 1), "9999");
    EXPECT_EQ(Base36(36u * 36 * 36 * 36), "AAAA");       // the top is lost
    EXPECT_EQ(Base36(36u * 36 * 36 * 36 + 37), "AABB");
}

TEST(Identifiants, AntiCacheToken)
{
    HorlogeFixe horloge(Heure(2026, 12, 12, 21, 46, 30, 500), 1800000000);
    long long n = 0;
    {
        // A draw of 1234 is reduced modulo 1000, so 234 is what the token adds to the counter.
        vttest::AleatoireScripte fixe([] { return 1234; });
        plat::ServiceInstalle<plat::ServiceAleatoire> installe(&fixe);
        std::string a = GenereJetonAntiCache();
        std::string b = GenereJetonAntiCache();
        EXPECT_EQ(a.substr(0, 8), "FMIVF9LO");
        EXPECT_EQ(b.substr(0, 8), "FMIVF9LO");
        // Other calls in the same process may already have moved the counter, so its start is
        // worked out from the first token rather than assumed to be 0.
        n = NombreFinal(a) - 234;  // the counter before the first call
        EXPECT_GE(n, 0);
        EXPECT_EQ(NombreFinal(b), n + 1 + 234);
    }

    // The C-style generator, reseeded from the clock in seconds at each call.
    plat::GraineAleatoire(1800000000u);
    // Drawing once after the same seed predicts what the generator adds. Since it is reseeded at
    // each call and the clock stands still, both tokens get the same r and differ only by the
    // counter, now at n + 2 and n + 3.
    long long r = plat::Aleatoire() % 1000;
    std::string c = GenereJetonAntiCache();
    std::string d = GenereJetonAntiCache();
    EXPECT_EQ(c, "FMIVF9LO" + std::to_string(n + 2 + r));
    EXPECT_EQ(d, "FMIVF9LO" + std::to_string(n + 3 + r));
}

TEST(Identifiants, IdentifiersAndFileNames)
{
    struct Cas { std::string texte, identifiant, maj, min; };
    // A folded accent becomes a capital even where case is otherwise kept, hence "E_te". Figures,
    // unaccented letters, dots and underscores stay; other bytes, including an embedded zero byte,
    // become one underscore each.
    const Cas cas[] = {
        {Ansi("é te"), "E_te", "E_TE", "e_te"},
        {"", "", "", ""},
        {Ansi("Prénom d'élève-2.x"), "PrEnom_d_ElEve_2.x", "PRENOM_D_ELEVE_2.X", "prenom_d_eleve_2.x"},
        // Every folded letter, then upper-case forms the table lacks, then other bytes.
        {Ansi("àáâãäåÃÅÇçèéêëÉÈÊËÎìíîïñÖòóôõöøùúûüýÿ"), "AAAAAAAACCEEEEEEEEIIIIINOOOOOOOUUUUYY",
         "AAAAAAAACCEEEEEEEEIIIIINOOOOOOOUUUUYY", "aaaaaaaacceeeeeeeeiiiiinooooooouuuuyy"},
        {Ansi("ÀÑÜ€\t/;"), "_______", "_______", "_______"},
        {std::string("a\0b", 3), "a_b", "A_B", "a_b"},
        {Ansi("é"), "E", "E", "e"},
    };
    for (const auto& c : cas) {
        std::string t = c.texte;
        NormaliseIdentifiant(t);
        EXPECT_EQ(t, c.identifiant) << c.identifiant;
        std::string copie = c.texte;
        std::string partage = copie;
        EXPECT_EQ(NormaliseIdentifiantMaj(copie), c.maj);
        EXPECT_EQ(copie, c.identifiant);
        EXPECT_EQ(partage, c.texte);  // only the given string changes
        // The previous call rewrote copie in place with its mixed-case form and returned the
        // upper-case text separately, so the input has to be restored before trying the lower-case
        // variant.
        copie = c.texte;
        EXPECT_EQ(NormaliseIdentifiantMin(copie), c.min);
        EXPECT_EQ(copie, c.identifiant);
    }
    std::string utf8 = "é"_utf8;  // UTF-8: 0xC3 reads as a folded letter, 0xA9 as a sign
    NormaliseIdentifiant(utf8);
    EXPECT_EQ(utf8, "A_");

    // File names follow another rule than identifiers: the hyphen is kept and accents are not
    // folded, so "é" turns into an underscore.
    std::string nom = Ansi("mon fichier/a\\b:c é.qrb-x_y");
    NormaliseNomFichier(nom);
    EXPECT_EQ(nom, "mon_fichier_a_b_c__.qrb-x_y");
    std::string vide;
    NormaliseNomFichier(vide);
    EXPECT_EQ(vide, "");
}

TEST(Identifiants, PathCode)
{
    // Four characters are cut from the end whatever they are, each separator is doubled into two
    // underscores, and one underscore is put on each side. A text shorter than four characters
    // leaves only the two outer ones.
    EXPECT_EQ(FabriqueCodeChemin("clients/liste.qrb"), "_CLIENTS__LISTE_");
    EXPECT_EQ(FabriqueCodeChemin("a\\b/c.qrb"), "_A__B__C_");
    EXPECT_EQ(FabriqueCodeChemin("x/page.html"), "_X__PAGE._");  // only four characters cut
    EXPECT_EQ(FabriqueCodeChemin(Ansi("é/a.qrb").c_str()), Ansi("_É__A_"));
    EXPECT_EQ(FabriqueCodeChemin("abc"), "__");
    EXPECT_EQ(FabriqueCodeChemin(""), "__");
    EXPECT_EQ(FabriqueCodeChemin(nullptr), "__");
}

TEST(Identifiants, SqlNamesAreQuoted)
{
    struct Cas { std::string nom, attendu; };
    // The name is cut at dots and only the first two pieces are kept, so "a.b.c" loses its "c".
    // Each piece gets its own backquotes, even when empty, and a backquote inside a piece is
    // doubled.
    const Cas cas[] = {
        {"", "``"},
        {"clients", "`clients`"},
        {"clients.nom", "`clients`.`nom`"},
        {"a.b.c", "`a`.`b`"},
        {"clients.", "`clients`.``"},
        {".nom", "``.`nom`"},
        {"mal`nom", "`mal``nom`"},
        {"t`; DROP TABLE x; --.c", "`t``; DROP TABLE x; --`.`c`"},
        {"t.c`", "`t`.`c```"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EncadreNomSQL(c.nom), c.attendu) << c.nom;
}

TEST(Identifiants, CssColours)
{
    std::int32_t couleur = -1;
    float alpha = 0.25f;
    // Case and spaces do not matter. Red sits in the low byte, green is multiplied by 256 and blue
    // by 65536. Without a fourth component the alpha keeps the caller's value, here 0.25.
    EXPECT_TRUE(AnalyseCouleurCSS("  RGB( 10, 20 ,30)  ", couleur, alpha));
    EXPECT_EQ(couleur, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(alpha, 0.25f);
    EXPECT_TRUE(AnalyseCouleurCSS("background: rgba(255,0,0,0.5);", couleur, alpha));
    EXPECT_EQ(couleur, 255);
    EXPECT_EQ(alpha, 0.5f);
    EXPECT_TRUE(AnalyseCouleurCSS("rgba(1,2,3,0,5)", couleur, alpha));  // "0" read as the alpha
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(AnalyseCouleurCSS("rgb(256,257,-1)", couleur, alpha));  // components masked
    EXPECT_EQ(couleur, 0 + 1 * 256 + 255 * 65536);
    EXPECT_TRUE(AnalyseCouleurCSS("rgb(7)", couleur, alpha));          // missing parts are 0
    EXPECT_EQ(couleur, 7);
    EXPECT_TRUE(AnalyseCouleurCSS(" #ff8000", couleur, alpha));
    EXPECT_EQ(couleur, 255 + 128 * 256);
    EXPECT_FALSE(AnalyseCouleurCSS("#000000", couleur, alpha));
    EXPECT_EQ(couleur, 0);
    // The value 5 shows that a text with no known form, or without its closing bracket, leaves the
    // output as it was.
    couleur = 5;
    EXPECT_FALSE(AnalyseCouleurCSS("red", couleur, alpha));
    EXPECT_FALSE(AnalyseCouleurCSS("rgb(1,2,3", couleur, alpha));
    EXPECT_FALSE(AnalyseCouleurCSS("", couleur, alpha));
    EXPECT_EQ(couleur, 5);

    std::int32_t r = 0, v = 0, b = 0;
    EXPECT_TRUE(AnalyseRgba("RGBA(1, 2, 3, 0.4)", r, v, b));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(AnalyseRgba("rgb(1,2,3)", r, v, b));
    EXPECT_FALSE(AnalyseRgba("rgba(1,2,3", r, v, b));
    // A closing bracket placed before the opening one does not count as the end.
    EXPECT_FALSE(AnalyseRgba(") rgba(1,2,3", r, v, b));
}

TEST(Identifiants, HexColours)
{
    EXPECT_EQ(ConvertitHexaEnRgba("#ff8000"), "rgba(255,128,0,1)");
    EXPECT_EQ(ConvertitHexaEnCouleur("#ff8000"), 255 + 128 * 256);
    EXPECT_EQ(ConvertitCouleurEnHexa(255 + 128 * 256), "#FF8000");
    EXPECT_EQ(ConvertitCouleurEnHexa(0x0A0B0C), "#0C0B0A");
    // The top byte of the integer is ignored; the remaining 0x00000F is red 15, printed first.
    EXPECT_EQ(ConvertitCouleurEnHexa(static_cast<std::int32_t>(0xFF00000F)), "#0F0000");
    EXPECT_EQ(ConvertitHexaEnCouleur("#12"), 0x12);   // missing digits count as 0
    EXPECT_EQ(ConvertitHexaEnCouleur("#1"), 0x10);
    EXPECT_EQ(ConvertitHexaEnCouleur(""), 0);
    EXPECT_EQ(ConvertitHexaEnCouleur(nullptr), 0);
    EXPECT_EQ(ConvertitHexaEnCouleur("#zz00GG"), 0);
    EXPECT_EQ(DecodeHexa("FF"), 255);
    EXPECT_EQ(DecodeHexa("ff"), 0);                   // callers upper-case first
    // A lone digit is taken as the high one, so "A" is 10 * 16.
    EXPECT_EQ(DecodeHexa("A"), 160);
    EXPECT_EQ(DecodeHexa(""), 0);
    EXPECT_EQ(InverseCouleur(0xFFFFFF), 0);
    EXPECT_EQ(InverseCouleur(255), 0xFFFF00);
    // Each component becomes 255 minus itself: 0x10, 0x20 and 0x30 give 0xEF, 0xDF and 0xCF.
    EXPECT_EQ(InverseCouleur(0x102030), 0xEFDFCF);
}
