// Built-in functions of the evaluator, by function code, with a fixed clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "formula/Evaluateur.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "platform/Services.h"
#include "support/FauxHorloge.h"
#include "support/TestSupport.h"
#include "EvaluateurTestOutils.h"

using vttest::Decrit;

namespace {

// The texts go in as written and nothing here checks them, so a table can hold an ill-formed date
// such as "2023-6-1" and test how a function refuses it.
std::unique_ptr<TMyValeur> D(const char* t) { return std::make_unique<TMyValeurDate>(t); }
std::unique_ptr<TMyValeur> H(const char* t) { return std::make_unique<TMyValeurHeure>(t); }
std::unique_ptr<TMyValeur> N(double v) { return std::make_unique<TMyValeurNumerique>(v); }
std::unique_ptr<TMyValeur> A(std::string t) { return std::make_unique<TMyValeurAlpha>(std::move(t)); }
std::unique_ptr<TMyValeur> B(bool v) { return std::make_unique<TMyValeurBooleen>(v); }

// Builds the value list from the values given (moved in).
template <class... V>
ValeursFml Valeurs(V&&... v)
{
    // A unique_ptr cannot be copied, which rules out a braced initializer list. The comma fold
    // moves the arguments in from left to right, so the position in the call is the parameter's
    // position in the function. With no arguments the fold does nothing and the list stays empty.
    ValeursFml l;
    (l.push_back(std::move(v)), ...);
    return l;
}

// The node holds nothing but the function code, and the values are passed in already evaluated, so
// neither the parser nor the function table takes part. A null result comes back as "aucune". The
// list is taken by value, so a caller has to move it in.
std::string Applique(std::uint16_t code, ValeursFml valeurs)
{
    return Decrit(TEvaluateur::AppliqueFonction(valeurs, TPaNoeudFmlFonction(code)));
}

plat::HeureLocale Heure(int annee, int mois, int jour, int h, int m, int s, int ms)
{
    // The fields are set by name, so the result does not depend on the order in which the
    // structure declares them.
    plat::HeureLocale t;
    t.annee = annee; t.mois = mois; t.jour = jour;
    t.heure = h; t.minute = m; t.seconde = s; t.millisecondes = ms;
    return t;
}

// Members are built in the order declared and destroyed in reverse, so the clock exists before
// installe takes its address and outlives it. Swapping the two would break both. The vttest::
// prefix is needed because the plain name means this structure here.
struct HorlogeFixe {
    explicit HorlogeFixe(plat::HeureLocale t) : horloge(t, 1800000000) {}
    vttest::HorlogeFixe horloge;
    plat::ServiceInstalle<plat::ServiceHorloge> installe{&horloge};
};

} // namespace

// A value of the wrong kind is not treated alike by all functions: codes 2, 3 and 19 give an empty
// text, code 4 rounds a text to 0, and codes 23, 25 and 26 give no value at all. The rows pin
// these differences.
TEST(EvaluateurFonctions, TextsAndNumbers)
{
    // The value lists can be moved but not copied, so the table is not const and a row can be used
    // once. The expected value is a std::string because some rows build it with plat::Ansi.
    struct Cas { const char* quoi; std::uint16_t code; ValeursFml valeurs; std::string valeur; };
    // Code 4 rounds the printed number, not the binary one: 1.0049999 prints as 1.005, whose third
    // decimal 5 rounds up to 1.01, where plain arithmetic would give 1. The sign is set aside
    // first, so -2.345 becomes -2.35. The decimal count is truncated (2.9 counts as 2) and a
    // negative count acts as 0. Code 19 writes two hexadecimal digits per byte: "AZ" is 41 and 5A.
    // Code 26 drops the binary noise of 0.1 + 0.2 and prints 0.3.
    Cas cas[] = {
        {"group", 1, Valeurs(N(1), A("x")), "n:1"},
        {"empty group", 1, Valeurs(), "aucune"},
        {"upper", 2, Valeurs(A(plat::Ansi("abé-z"))), "a:'" + plat::Ansi("ABÉ-Z") + "'"},
        {"upper of a number", 2, Valeurs(N(1)), "a:''"},
        {"upper of nothing", 2, Valeurs(), "aucune"},
        {"lower", 3, Valeurs(A(plat::Ansi("ABÉ-Z"))), "a:'" + plat::Ansi("abé-z") + "'"},
        {"lower of a date", 3, Valeurs(D("20240101")), "a:''"},
        {"round up", 4, Valeurs(N(2.345), N(2)), "n:2.35"},
        {"round down", 4, Valeurs(N(2.344), N(2)), "n:2.34"},
        {"fewer decimals", 4, Valeurs(N(2.3), N(2)), "n:2.3"},
        {"half", 4, Valeurs(N(2.5), N(0)), "n:3"},
        {"below half", 4, Valeurs(N(2.4), N(0)), "n:2"},
        {"no point", 4, Valeurs(N(7), N(0)), "n:7"},
        {"six digits decide", 4, Valeurs(N(1.0049999), N(2)), "n:1.01"},  // prints 1.005
        {"negative by magnitude", 4, Valeurs(N(-2.345), N(2)), "n:-2.35"},
        {"negative below half", 4, Valeurs(N(-2.344), N(2)), "n:-2.34"},
        {"decimals truncated", 4, Valeurs(N(2.345), N(2.9)), "n:2.35"},
        {"negative decimals", 4, Valeurs(N(2.5), N(-3)), "n:3"},
        {"round a text", 4, Valeurs(A("2.5"), N(0)), "n:0"},
        {"round without decimals", 4, Valeurs(N(2.5)), "aucune"},
        {"hexadecimal", 19, Valeurs(A("AZ")), "a:'415A'"},
        {"hexadecimal 8-bit", 19, Valeurs(A("\xE9\x01")), "a:'E901'"},
        {"hexadecimal of a number", 19, Valeurs(N(1)), "a:''"},
        {"trim", 23, Valeurs(A("  a b  ")), "a:'a b'"},
        {"trim controls", 23, Valeurs(A("\t\r\n a\x01")), "a:'a'"},
        {"trim a number", 23, Valeurs(N(1)), "aucune"},
        {"remove", 24, Valeurs(A("a-b-c"), A("-")), "a:'abc'"},
        {"remove keeps case", 24, Valeurs(A("aAa"), A("a")), "a:'A'"},
        {"remove alone", 24, Valeurs(A("a-b")), "a:'a-b'"},
        {"remove a number", 24, Valeurs(A("a1"), N(1)), "a:'a1'"},
        {"character", 25, Valeurs(N(65)), "a:'A'"},
        {"character truncated", 25, Valeurs(N(65.9)), "a:'A'"},
        {"character 8-bit", 25, Valeurs(N(233)), "a:'\xE9'"},
        {"character of a text", 25, Valeurs(A("65")), "aucune"},
        {"number text", 26, Valeurs(N(2.5)), "a:'2.5'"},
        {"number text whole", 26, Valeurs(N(3)), "a:'3'"},
        {"number text twelve decimals", 26, Valeurs(N(0.1 + 0.2)), "a:'0.3'"},
        {"number text negative", 26, Valeurs(N(-1.25)), "a:'-1.25'"},
        {"number text of a text", 26, Valeurs(A("1")), "aucune"},
    };
    // The loop variable is a non-const reference so that the list can be moved out of the row; the
    // label is still intact for the failure message.
    for (auto& c : cas)
        EXPECT_EQ(Applique(c.code, std::move(c.valeurs)), c.valeur) << c.quoi;
}

// Code 5 picks one of two values already evaluated, and needs exactly a boolean and two more. Code
// 6 needs a text first and at least two values; a start or length that is not a number is ignored,
// not refused.
TEST(EvaluateurFonctions, ConditionalAndExtract)
{
    struct Cas { const char* quoi; std::uint16_t code; ValeursFml valeurs; const char* valeur; };
    // Positions count from 1. A negative start gives the last character to keep, counted from the
    // end: in "abcdef", -2 is "e", so without a length the result is "abcde", and with length 2 it
    // is the two characters ending there, "de". If that length reaches back past the beginning,
    // the whole text comes back, "f" included. The 1e300 rows matter because converting a double
    // too large for the integer type is undefined in C++, so the value has to be bounded first.
    Cas cas[] = {
        {"false: third", 5, Valeurs(B(false), N(1), H("10:00")), "h:10:00"},
        {"true: second", 5, Valeurs(B(true), H("10:00"), N(1)), "h:10:00"},
        {"not a boolean", 5, Valeurs(N(1), N(2), N(3)), "aucune"},
        {"two values", 5, Valeurs(B(true), N(2)), "aucune"},
        {"start", 6, Valeurs(A("abcdef"), N(2)), "a:'bcdef'"},
        {"start and length", 6, Valeurs(A("abcdef"), N(2), N(3)), "a:'bcd'"},
        {"from the end", 6, Valeurs(A("abcdef"), N(-2)), "a:'abcde'"},
        {"from the end with length", 6, Valeurs(A("abcdef"), N(-2), N(2)), "a:'de'"},
        {"start 0", 6, Valeurs(A("abcdef"), N(0)), "a:'abcdef'"},
        {"start truncated", 6, Valeurs(A("abcdef"), N(2.9)), "a:'bcdef'"},
        {"past the end", 6, Valeurs(A("abcdef"), N(7)), "a:''"},
        {"length 0", 6, Valeurs(A("abcdef"), N(2), N(0)), "a:''"},
        {"long length", 6, Valeurs(A("abcdef"), N(5), N(99)), "a:'ef'"},
        {"before the start", 6, Valeurs(A("abcdef"), N(-10)), "a:''"},
        {"from the end, too long", 6, Valeurs(A("abcdef"), N(-2), N(10)), "a:'abcdef'"},
        {"start not a number", 6, Valeurs(A("abcdef"), A("x")), "a:'abcdef'"},
        {"length not a number", 6, Valeurs(A("abcdef"), N(2), A("x")), "a:'bcdef'"},
        {"four values: no length", 6, Valeurs(A("abcdef"), N(2), N(3), N(4)), "a:'bcdef'"},
        {"huge start", 6, Valeurs(A("abcdef"), N(1e300)), "a:''"},
        {"huge negative start", 6, Valeurs(A("abcdef"), N(-1e300), N(1e300)), "a:'abcdef'"},
        {"not a text", 6, Valeurs(N(1), N(1)), "aucune"},
        {"one value", 6, Valeurs(A("abc")), "aucune"},
    };
    for (auto& c : cas)
        EXPECT_EQ(Applique(c.code, std::move(c.valeurs)), c.valeur) << c.quoi;
}

TEST(EvaluateurFonctions, Dates)
{
    // Code 11 reads the installed clock, so this object must live until the loop ends. The day
    // shows in the result; the time of day does not.
    HorlogeFixe horloge(Heure(2026, 12, 14, 9, 5, 7, 42));
    struct Cas { std::uint16_t code; ValeursFml valeurs; const char* valeur; };
    // Code 13 must follow the full leap year rule: 2024 has a 29 February, while 2100 is divisible
    // by 100 but not by 400 and stops at the 28th. Code 18 names the weekday in French, down to
    // the first day of year 1. A text that looks like a date but is not a date value gives
    // nothing, and neither does a date that cannot be read or does not exist.
    Cas cas[] = {
        {11, Valeurs(), "d:20261214"},
        {11, Valeurs(N(1)), "d:20261214"},
        {13, Valeurs(D("20240215")), "d:20240229"},
        {13, Valeurs(D("20231215")), "d:20231231"},
        {13, Valeurs(D("20230210")), "d:20230228"},
        {13, Valeurs(D("21000201")), "d:21000228"},
        {15, Valeurs(D("20230605")), "d:20231231"},
        {12, Valeurs(D("20230615")), "d:20230601"},
        {14, Valeurs(D("20230615")), "d:20230101"},
        {18, Valeurs(D("20231225")), "a:'Lundi'"},
        {18, Valeurs(D("20230615")), "a:'Jeudi'"},
        {18, Valeurs(D("19700101")), "a:'Jeudi'"},
        {18, Valeurs(D("20000101")), "a:'Samedi'"},
        {18, Valeurs(D("20261213")), "a:'Dimanche'"},
        {18, Valeurs(D("00010101")), "a:'Lundi'"},
        {20, Valeurs(D("20230615")), "n:15"},
        {21, Valeurs(D("20230615")), "n:6"},
        {22, Valeurs(D("20230615")), "n:2023"},
        {12, Valeurs(A("20230615")), "aucune"},     // not a date
        {13, Valeurs(), "aucune"},
        {20, Valeurs(D("20230231")), "aucune"},     // no such day
        {21, Valeurs(D("2023-6-1")), "aucune"},
        {22, Valeurs(D("2023")), "aucune"},
    };
    // The rows have no label, so the code is printed; where several rows share a code, the
    // compared values tell them apart.
    for (auto& c : cas)
        EXPECT_EQ(Applique(c.code, std::move(c.valeurs)), c.valeur) << c.code;
}

TEST(EvaluateurFonctions, CodesWithoutFunction)
{
    // The list covers gaps between the codes in use, the first code past 26 and the largest 16-bit
    // value. Two values are supplied so that the missing result cannot be put down to an empty
    // list.
    for (std::uint16_t code : {0, 7, 8, 9, 17, 27, 1000, 65535})
        EXPECT_EQ(Applique(code, Valeurs(A("a"), N(1))), "aucune") << code;
}

TEST(EvaluateurFonctions, LookupInATextFile)
{
    vttest::TempDir dossier;
    const std::string fichier = (dossier / "langues.txt").string();
    // The content mixes the cases that matter: a line without a tab, a repeated key, a key with a
    // blank, a second tab, an empty key, a lone LF and a last line without an ending.
    vttest::WriteBytes(fichier, "sans tabulation\r\nfr\tBonjour\r\nfr\tSalut\r\nen x\tHello\tthere\r\n\tvide\nde\tHallo");
    struct Cas { std::string chemin, cle; const char* valeur; };
    // When no line matches or the file cannot be read, the key itself comes back, so "en" does not
    // match "en x" and returns "en". /dev/zero has no end: reading it to the end of file would
    // hang the test.
    const Cas cas[] = {
        {fichier, "fr", "a:'Bonjour'"},             // the first matching line
        {fichier, "en x", "a:'Hello\tthere'"},      // the text after the first tab
        {fichier, "", "a:'vide\nde\tHallo'"},       // a lone LF does not end a line
        {fichier, "en", "a:'en'"},
        {fichier, "FR", "a:'FR'"},                  // byte by byte
        {fichier, "sans tabulation", "a:'sans tabulation'"},
        {(dossier / "absent.txt").string(), "fr", "a:'fr'"},
        {dossier.str(), "fr", "a:'fr'"},            // a folder
        {"/dev/zero", "fr", "a:'fr'"},              // not a regular file: not read
    };
    for (const auto& c : cas)
        EXPECT_EQ(Applique(16, Valeurs(A(c.chemin), A(c.cle))), c.valeur) << c.cle;
    // The fallback to the key needs two texts. With the key missing, or given as a number, there
    // is no value at all.
    EXPECT_EQ(Applique(16, Valeurs(A(fichier))), "aucune");
    EXPECT_EQ(Applique(16, Valeurs(A(fichier), N(1))), "aucune");
}

TEST(EvaluateurFonctions, UniqueIdentifiers)
{
    HorlogeFixe horloge(Heure(2026, 3, 4, 5, 6, 7, 8));
    vttest::AleatoireScripte fixe([] { return 31234; });
    plat::ServiceInstalle<plat::ServiceAleatoire> aleatoire(&fixe);
    // The counter belongs to the process and outlives a test, so it is set here by hand; otherwise
    // an earlier use would decide the numbers expected below.
    detail::CompteurIdentifiants() = -1;  // as before the first use in the process
    // The prefix is the date, the time and the milliseconds on three digits, then the process id,
    // which changes from run to run and so is read here.
    const std::string debut = "20260304050607008" + std::to_string(getpid()) + "-";
    EXPECT_EQ(Applique(10, Valeurs()), "a:'" + debut + "1235'");  // 31234 % 10000, plus one
    // The second identifier counts on from 1235. A new draw would give 1235 again, since the
    // scripted source repeats its number. The parameter is ignored.
    EXPECT_EQ(Applique(10, Valeurs(N(1))), "a:'" + debut + "1236'");

    // Starting at 9999 shows the wrap: 10000 is still used, then comes 0. The number is not
    // padded, so its length varies.
    detail::CompteurIdentifiants() = 9999;
    EXPECT_EQ(Applique(10, Valeurs()), "a:'" + debut + "10000'");
    EXPECT_EQ(Applique(10, Valeurs()), "a:'" + debut + "0'");
    EXPECT_EQ(detail::CompteurSuivant(5), 6);
    EXPECT_EQ(detail::CompteurSuivant(9999), 10000);
    EXPECT_EQ(detail::CompteurSuivant(10000), 0);
}

// The built-in functions reached from a text, once the function table names them.
TEST(EvaluateurFonctions, ThroughTheFunctionTable)
{
    // A day in February of a leap year: the month ends on the 29th, so the difference between the
    // two dates is 29 - 15 = 14.
    HorlogeFixe horloge(Heure(2024, 2, 15, 12, 0, 0, 0));
    struct Cas { const char* texte; const char* valeur; };
    // A parameter without value is dropped and the later ones move up: #Rien is not registered, so
    // #Si receives false, 'oui' and 'non' and returns 'non'. A negative number has to be written
    // as a subtraction, 0 - 2, because a leading minus finds a single value and is not applied.
    const Cas cas[] = {
        {"#Si[1 = 1; 'oui'; 'non']", "a:'oui'"},
        {"#Si[#Rien[]; 1 = 2; 'oui'; 'non']", "a:'non'"},   // the empty value is left out
        {"#Extrait['abcdef';0 - 2;2] = 'de'", "b:vrai"},
        {"#Extrait['abcdef';-2;2]", "a:'bc'"},               // "-2" is "-" then 2: the start is 2
        {"#Arrondi[28.126;2]", "n:28.13"},
        {"#FinMois[#Aujourdhui[]] - #Aujourdhui[]", "n:14"},
        {"#Annee[#DebutAnnee[#Aujourdhui[]]] + 1", "n:2025"},
        {"#Jour[#Aujourdhui[] + 1]", "n:16"},
        {"#Majuscules['a' + 'b'] $ 'AB'", "b:vrai"},
    };
    for (const auto& c : cas) {
        // A new evaluator per row keeps one formula from affecting the next. The names are
        // registered before the text is parsed; a name left out of the table gets code 0, which
        // has no function.
        TEvaluateur e;
        e.AjouteFonction(2, "Majuscules");
        e.AjouteFonction(4, "Arrondi");
        e.AjouteFonction(5, "Si");
        e.AjouteFonction(6, "Extrait");
        e.AjouteFonction(11, "Aujourdhui");
        e.AjouteFonction(13, "FinMois");
        e.AjouteFonction(14, "DebutAnnee");
        e.AjouteFonction(20, "Jour");
        e.AjouteFonction(22, "Annee");
        ASSERT_TRUE(e.Analyse(c.texte)) << c.texte;
        EXPECT_EQ(Decrit(e.Evalue(e.DonneNoeuds())), c.valeur) << c.texte;
    }
}
