// Evaluation of the evaluator's parse trees: three passes per level and the operator table.
#include <gtest/gtest.h>

#include <string>

#include "formula/Evaluateur.h"
#include "platform/CodePage.h"
#include "EvaluateurTestOutils.h"

using vttest::Decrit;

namespace {

// A text the parser refuses gives "erreur", distinct from "aucune" for a text that parses but has
// no value. No row expects "erreur", so a parse failure shows up as a mismatch. No function is
// registered here, so a call such as #f[1] has no result.
std::string Valeur(const std::string& texte)
{
    TEvaluateur e;
    if (!e.Analyse(texte))
        return "erreur";
    return Decrit(e.Evalue(e.DonneNoeuds()));
}

std::unique_ptr<TMyValeur> D(const char* t) { return std::make_unique<TMyValeurDate>(t); }
std::unique_ptr<TMyValeur> H(const char* t) { return std::make_unique<TMyValeurHeure>(t); }
std::unique_ptr<TMyValeur> N(double v) { return std::make_unique<TMyValeurNumerique>(v); }
std::unique_ptr<TMyValeur> A(const char* t) { return std::make_unique<TMyValeurAlpha>(t); }
std::unique_ptr<TMyValeur> B(bool v) { return std::make_unique<TMyValeurBooleen>(v); }

} // namespace

// Each level is evaluated in three passes, arithmetic, then comparisons, then && and ||, and each
// pass runs from left to right. Parentheses open a level of their own.
TEST(EvaluateurOperations, LevelsLeftToRight)
{
    struct Cas { const char* texte; const char* valeur; };
    // Within a pass position decides, not the operator: 1 + 2 * 3 is 3 * 3 = 9, and 1 = 1 || 1 = 2
    // && 1 = 2 is (true || false) && false, so false. An operator that finds fewer than two values
    // is not applied and the value already there stays: #f[1] = 1 has nothing on its left and
    // gives 1. In 2 ^ 3 + 4 the 4 is left over, and the result is 2 + 3 = 5.
    const Cas cas[] = {
        {"1 + 2 * 3", "n:9"},                       // no precedence among arithmetic operators
        {"10 - 2 - 3", "n:5"},
        {"2 * 3 = 6", "b:vrai"},                    // arithmetic before comparisons
        {"6 = 2 * 3", "b:vrai"},
        {"'a' = 'a' && 'b' = 'c'", "b:faux"},
        {"1 = 1 || 1 = 2 && 1 = 2", "b:faux"},       // no precedence between && and ||
        {"1 = 2 && 1 = 2 || 1 = 1", "b:vrai"},
        {"1 + (2 * 3)", "n:7"},
        {"(1 + 2) * (3 - 1) = 6 && 'x' <> 'y'", "b:vrai"},
        {"1 < 2 = (2 > 1)", "b:vrai"},              // comparisons left to right: (1 < 2) = true
        {"10 / 4", "n:2.5"},
        {"1.5 + 1.", "n:2.5"},
        {"0 - 2 >= 3 - 5", "b:vrai"},
        {"2 ^ 3", "n:2"},                           // "^" yields no value: the level keeps 2
        {"2 ^ 3 + 4", "n:5"},                       // the pending "+" then takes 2 and 3
        {"1 | 2", "n:1"},
        {"1 2 + 3", "n:3"},                         // 1 + 2; the stack becomes that one value
        {"1 2", "n:1"},                             // a value after a value is not used
        {"-5", "n:5"},                              // a leading operator finds one value only
        {"1 =", "n:1"},                             // a level ending with a comparison
        {"= 1", "n:1"},
        {"1 && ", "n:1"},
        {"(1;2)", "n:1"},
        {"()", "aucune"},
        {"", "aucune"},
        {"#f[1]", "aucune"},                        // no entry in the function table: code 0
        {"#f[1] = 1", "n:1"},
        {"(#f[]; 2)", "n:2"},                       // a parameter without value is left out
        {"(1 = 1) && 5", "b:vrai"},                 // a non-boolean operand gives true
        {"(1 = 1) || 'a'", "b:vrai"},
        {"1 && 2", "b:vrai"},
        {"(1 = 2) || (1 = 2)", "b:faux"},
        {"(1 = 1) && (1 = 2)", "b:faux"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Valeur(c.texte), c.valeur) << c.texte;
}

// An operator suffixed with * ignores case. == asks whether the left text begins with the right
// one, and $ whether it contains it.
TEST(EvaluateurOperations, TextsAndComparisons)
{
    struct Cas { std::string texte; const char* valeur; };
    // Operands that do not fit give a default of the operator's result kind and no error: 0 for
    // arithmetic, an empty text for &; 7 / 0 is 0 too. Texts compare byte by byte, so '2' < '10'
    // is false although 2 < 10 is true. Between two kinds both < and >= are false, so one cannot
    // be replaced by the negation of the other. An empty right text counts as a beginning (==
    // gives true) but not as contained ($ gives false).
    const Cas cas[] = {
        {"'ab' + 'cd'", "a:'abcd'"},
        {"'ab' & 'cd'", "a:'abcd'"},
        {"'ab' + 1", "n:0"},
        {"1 + 'ab'", "n:0"},
        {"'ab' & 1", "a:''"},
        {"1 & 2", "a:''"},
        {"'ab' * 2", "n:0"},
        {"'ab' - 'a'", "n:0"},
        {"'ab' / 'a'", "n:0"},
        {"7 / 0", "n:0"},
        {"'Abc' = 'abc'", "b:faux"},
        {"'Abc' =* 'abc'", "b:vrai"},
        {"'Abc' <>* 'abc'", "b:faux"},
        {"'B' < 'a'", "b:vrai"},                    // byte order
        {"'B' <* 'a'", "b:faux"},
        {"'b' >=* 'B'", "b:vrai"},
        {"'abc' < 'abd'", "b:vrai"},
        {"'ab' < 'abc'", "b:vrai"},
        {"'' = ''", "b:vrai"},
        {plat::Ansi("'é' =* 'É'"), "b:vrai"},
        {plat::Ansi("'é' > 'z'"), "b:vrai"},        // unsigned bytes
        {"'Bonjour' == 'Bon'", "b:vrai"},
        {"'Bo' == 'Bon'", "b:faux"},
        {"'Bonjour' == 'BON'", "b:faux"},
        {"'Bonjour' ==* 'BON'", "b:vrai"},
        {"'abc' == ''", "b:vrai"},
        {"'Bonjour' $ 'jour'", "b:vrai"},
        {"'Bonjour' $ 'JOUR'", "b:faux"},
        {"'Bonjour' $* 'JOUR'", "b:vrai"},
        {"'abc' $ ''", "b:faux"},                   // an empty text is never found
        {"1 == 'a'", "b:vrai"},                     // left not alphanumeric: true
        {"1 $ 'a'", "b:vrai"},
        {"'a' == 1", "b:faux"},                     // right holds no text
        {"'1' $ 1", "b:faux"},
        {"2 < 10", "b:vrai"},
        {"'2' < '10'", "b:faux"},
        {"3 <= 3", "b:vrai"},
        {"3 >* 2", "b:vrai"},
        {"(1 = 1) > (1 = 2)", "b:vrai"},            // false is less than true
        {"(1 = 2) <* (1 = 1)", "b:vrai"},
        {"1 = '1'", "b:faux"},                      // values of two kinds: never equal
        {"1 <> '1'", "b:vrai"},
        {"1 < '1'", "b:faux"},
        {"'1' >= 1", "b:faux"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Valeur(c.texte), c.valeur) << c.texte;
}

// The operators are called directly by code, which allows date and time operands without going
// through a formula text.
TEST(EvaluateurOperations, DatesAndTimes)
{
    // The operands are held by pointer to the base class because their kinds differ. The operator
    // gets references, so the row keeps ownership and both pointers must be set.
    struct Cas { std::uint16_t code; std::unique_ptr<TMyValeur> g, d; const char* valeur; };
    // Subtracting two dates counts days: from 28 February to 1 March 2024 is 2, because of the
    // 29th. A date with a number moves by one single day, so 5 + 20240228 is 20240229. A step
    // outside the years 1 to 9999 gives the number 0, as does a date that cannot be read. Times
    // compare as texts: "10:00" is less than "9:00" because '1' sorts before '9'.
    Cas cas[] = {
        {3, D("20240301"), D("20240228"), "n:2"},
        {3, D("20240228"), D("20240301"), "n:-2"},
        {3, D("20240101"), D("20230101"), "n:365"},
        {1, D("20231231"), N(1), "d:20240101"},
        {1, N(5), D("20240228"), "d:20240229"},     // the day after, whatever the number
        {3, D("20240301"), N(1), "d:20240229"},
        {3, N(1), D("20230101"), "d:20221231"},
        {1, D("20240101"), D("20240101"), "n:0"},
        {2, D("20240101"), N(2), "n:0"},
        {1, D("2024013"), N(1), "n:0"},              // a date that cannot be read
        {1, D("20230229"), N(1), "n:0"},
        {1, D("99991231"), N(1), "n:0"},
        {3, D("00010101"), N(1), "n:0"},
        {3, D("2024x101"), D("20240101"), "n:0"},
        {1, H("10:00"), N(1), "n:0"},
        {6, D("20240101"), A("x"), "a:''"},
        {1002, D("20240101"), D("20240201"), "b:vrai"},
        {1000, D("20240101"), D("20240101"), "b:vrai"},
        {1012, D("20240201"), D("20240101"), "b:vrai"},
        {1002, H("10:00"), H("9:00"), "b:vrai"},     // texts byte by byte
        {1000, H("10:00"), A("10:00"), "b:faux"},
        {1001, D("20240101"), A("20240101"), "b:vrai"},
        {1006, D("20240101"), A("2024"), "b:vrai"},  // left not alphanumeric
        {1006, A("20240101"), D("2024"), "b:vrai"},  // a date's text
        {1015, A("x10:00"), H("10:00"), "b:vrai"},
        {1000, B(true), B(true), "b:vrai"},
        {1003, B(true), B(false), "b:faux"},
        {10000, B(true), H("x"), "b:vrai"},
        {10001, B(false), B(false), "b:faux"},
    };
    for (auto& c : cas)
        EXPECT_EQ(Decrit(TEvaluateur::AppliqueOperateur(c.code, *c.g, *c.d)), c.valeur) << c.code;
}

TEST(EvaluateurOperations, CodesWithoutOperation)
{
    // The codes lie in gaps and just outside the ranges in use, such as 999 and 1016 around the
    // comparisons. The result is a null pointer, not a default value, which is how a level can
    // tell that it must keep what it had.
    for (std::uint16_t code : {0, 5, 7, 999, 1016, 9999, 10002, 65535}) {
        EXPECT_EQ(TEvaluateur::AppliqueOperateur(code, TMyValeurNumerique(1), TMyValeurNumerique(2)), nullptr) << code;
    }
}

// A condition converts nothing: a number, the text 'vrai' and a missing value are all false. This
// differs from && and ||, where a non-boolean operand gives true, so 1 && 2 is true while 1 alone
// is a false condition.
TEST(EvaluateurOperations, ConditionIsTrueOnlyForABooleanTrue)
{
    struct Cas { const char* texte; bool vrai; };
    const Cas cas[] = {
        {"1 = 1", true}, {"1 = 2", false}, {"1", false}, {"'vrai'", false}, {"", false},
        {"(1 = 1)", true}, {"#f[1 = 1]", false}, {"((2 > 1) && ('a' $ 'a'))", true},
    };
    for (const auto& c : cas) {
        TEvaluateur e;
        // The empty text has to parse as well; it fails as a condition because it has no value.
        // The evaluator keeps the parsed nodes, so EvalueCondition takes no argument.
        ASSERT_TRUE(e.Analyse(c.texte)) << c.texte;
        EXPECT_EQ(e.EvalueCondition(), c.vrai) << c.texte;
    }
}

TEST(EvaluateurOperations, ValuesOfEachKindStartEmpty)
{
    // The kind prefix still prints when the text is empty, so an empty date and an empty time stay
    // distinct. A default boolean is true, unlike the usual false of a C++ bool.
    EXPECT_EQ(Decrit(std::make_unique<TMyValeurAlpha>()), "a:''");
    EXPECT_EQ(Decrit(std::make_unique<TMyValeurNumerique>()), "n:0");
    EXPECT_EQ(Decrit(std::make_unique<TMyValeurDate>()), "d:");
    EXPECT_EQ(Decrit(std::make_unique<TMyValeurHeure>()), "h:");
    EXPECT_EQ(Decrit(std::make_unique<TMyValeurBooleen>()), "b:vrai");
    // The printed form shows that the copy keeps both the kind and the text.
    TMyValeurHeure h("12:30");
    auto copie = h.Copie();
    EXPECT_EQ(Decrit(copie), "h:12:30");
}
