// Analysis of the evaluator: tokens, parse tree and syntax messages.
#include <gtest/gtest.h>

#include <string>

#include "formula/Evaluateur.h"
#include "formula/TextesEvaluateur.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "support/FauxServiceMessages.h"
#include "EvaluateurTestOutils.h"

using vttest::DecritNoeuds;
namespace tx = textes::evaluateur;

namespace {

// The order of the members matters: installe takes the address of faux, so faux is built first and
// destroyed last.
struct Messages {
    vttest::FauxServiceMessages faux;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&faux};
};

} // namespace

// The expected text uses a small notation: opN is an operator code, "_" a space, T a tab, N a line
// break, and fN(...) a group. Plain parentheses give f1 and a call to an unregistered name gives
// f0, which is why #[1] and #Inconnue[...] look alike.
TEST(EvaluateurAnalyse, TokensAndTree)
{
    struct Cas { const char* texte; const char* arbre; };
    const Cas cas[] = {
        {"", ""},
        {"'a' = 'a'", "'a' _ op1000 _ 'a'"},
        {"(1;2)", "f1(1;2)"},
        {"#[1]", "f0(1)"},
        {"#Inconnue[1;'x']", "f0(1;'x')"},
        {"#[]", "f0()"},
        {"(1]", "f1(1)"},                       // "]" closes a parenthesis
        {"#f[1)", "f0(1)"},                     // ")" closes a call
        {"(abc)", "f1()"},                      // other characters skipped inside a group
        {"(a{b},\"c\")", "f1()"},
        {"-5", "op3 5"},                        // a sign is never part of a number
        {"1.5+12.", "1.5 op1 12"},
        {"007", "7"},
        {"'l\\'", "'l\\'"},                     // no escape inside a text
        {"''", "''"},
        {"'a]b;(c'", "'a]b;(c'"},
        {"\t1\r\n2", "T 1 N 2"},
        {"1\r2", "1 N"},                        // the byte after a carriage return goes with it
        {"1\r", "1 N"},
        {"(\n)", "f1()"},
        {"((1 + 2) * #g[(3)])", "f1(f1(1 _ op1 _ 2) _ op2 _ f0(f1(3)))"},
        {"(1;;2;)", "f1(1;;2;)"},
        {"#a b[1]", "f0(1)"},                   // the name runs up to "["
    };
    for (const auto& c : cas) {
        // A new collector for each text, so that a message raised by one case cannot be counted
        // against the next.
        Messages m;
        TEvaluateur e;
        EXPECT_TRUE(e.Analyse(c.texte)) << c.texte;
        EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), c.arbre) << c.texte;
        EXPECT_TRUE(m.faux.messages.empty()) << c.texte;
    }
}

// A "*" placed after a comparison adds 8 to its code: "=" is 1000 and "=*" is 1008, "$" is 1007
// and "$*" is 1015. A single "|" still passes the analysis, with code 0.
TEST(EvaluateurAnalyse, OperatorCodesTakeTheLongestForm)
{
    struct Cas { const char* texte; int code; };
    const Cas cas[] = {
        {"+", 1}, {"*", 2}, {"-", 3}, {"/", 4}, {"^", 5}, {"&", 6},
        {"=", 1000}, {"<>", 1001}, {"<", 1002}, {"<=", 1003}, {">", 1004}, {">=", 1005},
        {"==", 1006}, {"$", 1007},
        {"=*", 1008}, {"<>*", 1009}, {"<*", 1010}, {"<=*", 1011}, {">*", 1012}, {">=*", 1013},
        {"==*", 1014}, {"$*", 1015},
        {"&&", 10000}, {"||", 10001}, {"|", 0},
    };
    for (const auto& c : cas) {
        TEvaluateur e;
        ASSERT_TRUE(e.Analyse(std::string("'a' ") + c.texte + " 'B'")) << c.texte;
        EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "'a' _ op" + std::to_string(c.code) + " _ 'B'") << c.texte;
    }
    // Runs of operator characters split from the left, each taking its longest form.
    TEvaluateur e;
    // Read from the left: "==", "=*", "<>", ">=*", "*", "&&", "&", "||", "|", "$*", "*". The third
    // "=" starts a new operator because no form "===" exists, and it then takes the "*" after it.
    ASSERT_TRUE(e.Analyse("===*<>>=**&&&|||$**"));
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "op1006 op1008 op1001 op1013 op2 op10000 op6 op10001 op0 op1015 op2");
}

// The message depends on which closing character is left over: "1)" and "1]" differ. In "#f[(1]"
// the "]" closes the inner parenthesis, so the call stays open and the text is reported as
// unbalanced. Characters that are skipped inside a group, such as those of {A.B}, are refused
// outside one.
TEST(EvaluateurAnalyse, SyntaxErrorsShownInFrench)
{
    struct Cas { std::string texte; std::string message; };
    const Cas cas[] = {
        {"abc", std::string(tx::SequenceNonConforme)},
        {"1 x", std::string(tx::SequenceNonConforme)},
        {"\n", std::string(tx::SequenceNonConforme)},       // a lone line feed is no line break
        {"{A.B}", std::string(tx::SequenceNonConforme)},
        {"1)", std::string(tx::ErreurParentheseFermante)},
        {"1]", std::string(tx::ErreurFinFonction)},
        {"(1)]", std::string(tx::ErreurFinFonction)},
        {"(1", std::string(tx::ParenthesesNonEquilibrees)},
        {"#f[(1]", std::string(tx::ParenthesesNonEquilibrees)},
        {"#f", std::string(tx::CrochetOuvrantManquant)},
        {"'abc", std::string(tx::ChaineNonTerminee)},
        {"1;2", std::string(tx::SeparateurHorsFonction)},
        {"1.2.3", plat::Ansi("Nombre non conforme : 1.2.3")},
        {"(1..)", plat::Ansi("Nombre non conforme : 1..")},
    };
    for (const auto& c : cas) {
        Messages m;
        TEvaluateur e;
        EXPECT_FALSE(e.Analyse(c.texte)) << c.texte;
        // Exactly one message per text, so the analysis does not go on reporting after the first
        // error. The ASSERT also protects the reads of messages[0] below.
        ASSERT_EQ(m.faux.messages.size(), 1u) << c.texte;
        EXPECT_EQ(m.faux.messages[0].genre, plat::GenreMessage::Information);
        EXPECT_EQ(m.faux.messages[0].titre, "VantorTool");
        EXPECT_EQ(m.faux.messages[0].texte, c.message) << c.texte;
    }
    // The table compares messages with the same constants the evaluator's texts come from, so the
    // accented wording and its code page are checked separately here.
    EXPECT_EQ(tx::ErreurParentheseFermante, plat::Ansi("Erreur parenthèse fermante"));
    EXPECT_EQ(tx::SequenceNonConforme, plat::Ansi("Séquence de caractère non conforme"));
    EXPECT_EQ(tx::ParenthesesNonEquilibrees, plat::Ansi("Parenthèses non équilibrées"));
}

TEST(EvaluateurAnalyse, FailedAnalysisKeepsItsNodesUntilTheNext)
{
    Messages m;
    TEvaluateur e;
    // The parenthesis is never closed, yet the open group and its content are already in the tree
    // and stay there after the failure.
    EXPECT_FALSE(e.Analyse("1 + (2;3"));
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "1 _ op1 _ f1(2;3)");
    EXPECT_TRUE(e.Analyse("4"));
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "4");
    EXPECT_TRUE(e.Analyse(""));
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "");
    // An empty text is analysed successfully and leaves no nodes, and a condition without nodes is
    // false.
    EXPECT_FALSE(e.EvalueCondition());
}

TEST(EvaluateurAnalyse, FunctionTableGivesCodesByNameIgnoringCase)
{
    TEvaluateur e;
    e.AjouteFonction(2, "Majuscules");
    e.AjouteFonction(3, "MAJUSCULES");  // never reached: the first match wins
    e.AjouteFonction(6, "Extrait");
    // Shows nested lookups ignoring case. EXTRAIT from position 2 gives 'bc', the outer call makes
    // it 'BC', and adding the unregistered #Autre[] leaves that text unchanged.
    ASSERT_TRUE(e.Analyse("#majuscules[#EXTRAIT['abc';2]] + #Autre[]"));
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "f2(f6('abc';2)) _ op1 _ f0()");
    EXPECT_EQ(vttest::Decrit(e.Evalue(e.DonneNoeuds())), "a:'BC'");
}

TEST(EvaluateurAnalyse, CopiesAreDeepAndTheTreeSurvivesEvaluation)
{
    TEvaluateur e;
    // The condition holds only if the group (2;'a') counts as 2: 1 + 2 = 3, then 3 * 3 = 9.
    ASSERT_TRUE(e.Analyse("(1 + (2;'a')) * 3 = 9"));
    ListeNoeudsFml copie = CopieNoeuds(e.DonneNoeuds());
    EXPECT_EQ(DecritNoeuds(copie), DecritNoeuds(e.DonneNoeuds()));
    // Equal descriptions alone would also fit shared nodes; different addresses show that the copy
    // has its own.
    EXPECT_NE(copie[0].get(), e.DonneNoeuds()[0].get());
    EXPECT_TRUE(e.EvalueCondition());
    // Evaluated a second time to show that the first pass did not consume or change the nodes.
    EXPECT_TRUE(e.EvalueCondition());
    EXPECT_EQ(DecritNoeuds(e.DonneNoeuds()), "f1(1 _ op1 _ f1(2;'a')) _ op2 _ 3 _ op1000 _ 9");
    EXPECT_EQ(vttest::Decrit(e.Evalue(copie)), "b:vrai");
}

// Nesting is bounded: a deeper text ends with a syntax message instead of a deep recursion.
TEST(EvaluateurAnalyse, DeepNestingEndsWithASyntaxMessage)
{
    const std::string attendu = plat::Ansi("Imbrication trop profonde (256 niveaux au plus)");
    // Each text nests 100000 levels, through parentheses, calls or both in turn. The second one is
    // balanced, so its depth is the only thing that can be wrong with it, and the unclosed ones
    // must report the depth rather than the missing ends.
    const std::string profonds[] = {
        std::string(100000, '('),
        std::string(100000, '(') + "1" + std::string(100000, ')'),
        [] { std::string s; for (int i = 0; i < 100000; ++i) s += "#f["; return s; }(),
        [] { std::string s; for (int i = 0; i < 50000; ++i) s += "(#f["; return s; }(),
    };
    for (const auto& texte : profonds) {
        Messages m;
        TEvaluateur e;
        EXPECT_FALSE(e.Analyse(texte));
        ASSERT_EQ(m.faux.messages.size(), 1u);
        EXPECT_EQ(m.faux.messages[0].texte, attendu);
        // The nodes kept from the refused text must not make the condition true.
        EXPECT_FALSE(e.EvalueCondition());
    }
    // The deepest accepted nesting still evaluates.
    const int n = TEvaluateur::ProfondeurMaximale;
    // Pins the limit exactly: n levels are accepted and evaluated, n + 1 are refused. The expected
    // message above holds 256 as plain text, so a change of ProfondeurMaximale has to be checked
    // against it.
    TEvaluateur e;
    ASSERT_TRUE(e.Analyse(std::string(n, '(') + "1 = 1" + std::string(n, ')')));
    EXPECT_TRUE(e.EvalueCondition());
    Messages m;
    EXPECT_FALSE(e.Analyse(std::string(n + 1, '(') + "1 = 1" + std::string(n + 1, ')')));
}

// Long flat texts are walked without recursion.
TEST(EvaluateurAnalyse, LongFlatTexts)
{
    // The sum has 20001 terms and must come to exactly 20000. The groups follow each other without
    // any operator, and the whole row evaluates to the number 1.
    std::string somme = "0";
    std::string groupes;
    for (int i = 0; i < 20000; ++i) {
        somme += "+1";
        groupes += "(1)";
    }
    TEvaluateur e;
    ASSERT_TRUE(e.Analyse(somme + " = 20000"));
    EXPECT_TRUE(e.EvalueCondition());
    ASSERT_TRUE(e.Analyse(groupes));
    EXPECT_EQ(vttest::Decrit(e.Evalue(e.DonneNoeuds())), "n:1");
    Messages m;
    // Not one of these 100000 parentheses has a partner, yet a single message is expected: the
    // analysis stops at the first.
    EXPECT_FALSE(e.Analyse(std::string(100000, ')')));
    EXPECT_EQ(m.faux.messages.size(), 1u);
}
