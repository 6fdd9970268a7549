// The fixed-filter text: whole texts read into rows and written back, rows written by field
// type, and the reader's tolerances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BddExemple.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/FiltreBDD.h"
#include "platform/TexteAnsi.h"

using namespace filtre_bdd;
using namespace plat::litteraux;

namespace {

// gtest builds a new fixture object for each TEST_F, so every test starts from its own description
// and field list, and the constructor may fill both without any clean-up.
class Filtre : public ::testing::Test {
protected:
    Filtre()
    {
        // The description has to be filled first, because the list of offered fields is built from
        // it on the next line.
        vttest::RemplitBddExemple(bdd);
        ChampsOfferts(champs, &bdd, "client;commande", nullptr);
    }
    // The context takes the addresses of the fixture's own members, so it must not be kept after
    // the test that asked for it.
    TContexteFiltre Contexte(bool regroupement = false) const { return {&champs, &bdd, regroupement}; }
    // Only the reader gets the context. The writer sees nothing but the rows, so whatever it
    // needs, such as the field's type, must have been stored there by LitFiltre.
    std::string Relu(const std::string& texte, bool regroupement = false) const
    {
        return EcritFiltre(LitFiltre(texte, Contexte(regroupement)));
    }

    TGestionnaireBDD bdd{"T"};
    TListeTabStrings champs;
};

TEST_F(Filtre, OffersTheDescriptionsFieldsSortedThenTheBlocksQueries)
{
    // ASSERT rather than EXPECT: the lines below dereference cells as far as row 13, the last of
    // 14.
    ASSERT_EQ(champs.DonneNombre(), 14);
    EXPECT_EQ(*champs.DonneCellule(0, 0), "CLIENT.ACTIF");
    EXPECT_EQ(*champs.DonneCellule(0, 1), "B");
    EXPECT_EQ(*champs.DonneCellule(13, 0), "COMMANDE.PID_CLIENT");
    // Aggregates only in group mode; sub-queries in normal mode only.
    EXPECT_TRUE(ChampPropose("V", "CONCAT(a,b)", false));
    // Written in small letters, count( is still recognised as an aggregate.
    EXPECT_FALSE(ChampPropose("V", "count(x)", false));
    // The MAX inside does not make this an aggregate. With SELECT in front it follows the
    // sub-query rule, and is refused in group mode like the SUM below.
    EXPECT_TRUE(ChampPropose("V", "SELECT MAX(x) FROM t", false));
    EXPECT_TRUE(ChampPropose("V", "sum(x)", true));
    EXPECT_FALSE(ChampPropose("V", "SELECT SUM(x) FROM t", true));
    EXPECT_FALSE(ChampPropose("A", "", true));
}

TEST_F(Filtre, EveryWrittenFormReadsBackToTheSameText)
{
    // Each text is already in the writer's form, so one string serves as both input and
    // expectation. A text the writer would spell differently belongs in the normalising test
    // instead.
    const std::vector<std::string> textes = {
        "",
        "(CLIENT.VILLE = 'Paris' OR CLIENT.VILLE %= 'Lyo') AND CLIENT.ACTIF = 'X'",
        "CLIENT.NOM = ''",
        "CLIENT.NOM <> ''",
        "CLIENT.NAISSANCE IS NULL OR CLIENT.NOTE IS NOT NULL",
        "CLIENT.SOLDE = '0'",
        "CLIENT.SOLDE <> '0' AND CLIENT.SOLDE >= '10' AND CLIENT.SOLDE <= '20'",
        "CLIENT.ACTIF = ''",
        "CLIENT.NOM = {ID_CLIENT} AND CLIENT.VILLE <> <LOGIN>",
        "CLIENT.NOM = #[Majuscule([NOM])]#",
        "CLIENT.NOM = 'l\\'\xEEle'",
        "CLIENT.NAISSANCE >= '2024-03-01' AND COMMANDE.DATE < '2025-12-31'",
        "CLIENT.NOM %=% 'a' AND CLIENT.NOM !%=% 'b' AND CLIENT.NOM !%= 'c' AND CLIENT.NOM =% 'd'",
        "CLIENT.SOLDE > '1' OR CLIENT.SOLDE < '-1'",
        "CLIENT.RESUME %= 'Du'",
        "(CLIENT.NOM = 'a' OR CLIENT.VILLE = <CODE_GROUPE>)",
    };
    for (const std::string& t : textes)
        EXPECT_EQ(Relu(t), t) << t;
    // NB_CMD is offered in group mode only. Read without it, the same text loses its field name
    // and comes back as " > '2'".
    EXPECT_EQ(Relu("CLIENT.NB_CMD > '2'", true), "CLIENT.NB_CMD > '2'");
}

// The reader still gives a row for a member it cannot match to an offered field. That row has an
// empty field name, which is why some expected texts begin with the space that follows the name.
TEST_F(Filtre, ReaderNormalisesWhatTheWriterNeverProduces)
{
    struct Cas {
        std::string lu, ecrit;
    };
    const Cas cas[] = {
        {"CLIENT.NOM = 'a' and CLIENT.VILLE = 'b' or CLIENT.SOLDE > '1'",
         "CLIENT.NOM = 'a' AND CLIENT.VILLE = 'b' OR CLIENT.SOLDE > '1'"},
        {"CLIENT.NOM = 'a'and CLIENT.VILLE = 'b'OR CLIENT.SOLDE > '1'",
         "CLIENT.NOM = 'a' AND CLIENT.VILLE = 'b' OR CLIENT.SOLDE > '1'"},
        {"CLIENT.NOM = {RAM:ZONE} AND CLIENT.VILLE = {LIEN:V}", "CLIENT.NOM = {ZONE} AND CLIENT.VILLE = {V}"},
        // Member without operator, or without criterion; IS NULL on a field whose list lacks "Vide".
        {"CLIENT.NOM", "CLIENT.NOM ''"},
        {"CLIENT.SOLDE IS NULL", "CLIENT.SOLDE ''"},
        // The constant ends one character before the member's end.
        {"CLIENT.NOM = 'abc' ", "CLIENT.NOM = 'abc'"},
        // What follows the closing apostrophe stays with the field name, which is then unknown.
        {"CLIENT.NOM = 'abc'x", " = 'abc''"},
        // Fields not offered: unknown, aggregate outside group mode, normal field in group mode.
        {"INCONNU.X = 'a'", " = 'a'"},
        {"CLIENT.NB_CMD > '2'", " > '2'"},
        {"CLIENT.NOM = 'a'", " = 'a'"},
    };
    for (const Cas& c : cas) {
        // Only the last case runs in group mode, and it is found by its address: with ten cases,
        // index 9. A new case must therefore go before it, and c must stay a reference, since a
        // copy would have another address and never match.
        const bool groupe = &c == &cas[std::size(cas) - 1];
        EXPECT_EQ(Relu(c.lu, groupe), c.ecrit) << c.lu;
    }
}

// Looks at the rows themselves, because a round trip cannot show a misreading that the writer
// turns back into the same text.
TEST_F(Filtre, RowsReadWithTheirKindOperatorAndConnector)
{
    auto r = LitFiltre("(CLIENT.VILLE = 'Paris' OR CLIENT.ACTIF = 'X') AND CLIENT.NOM = '{x}'", Contexte());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].ParentheseOuvrante);
    EXPECT_EQ(r[0].Champ, "CLIENT.VILLE");
    EXPECT_EQ(r[0].Valeur, "Paris");
    // The connector is kept on the row it follows, so the last row has an empty one.
    EXPECT_EQ(r[0].Logique, "OR");
    EXPECT_TRUE(r[1].ParentheseFermante);
    EXPECT_EQ(r[1].TypeChamp, "B");
    // On a B field, = 'X' is read as one operator that includes its constant, not as "=" with the
    // value X.
    EXPECT_EQ(r[1].Operateur, OpCoche);
    EXPECT_EQ(r[1].Logique, "AND");
    // Braces inside a constant make a variable.
    EXPECT_EQ(r[2].Critere, TTypeCritere::Variable);
    EXPECT_EQ(r[2].Valeur, "x");
    EXPECT_EQ(r[2].Logique, "");
    // A constant holding " AND " reads as two members.
    EXPECT_EQ(LitFiltre("CLIENT.NOM = 'a AND b'", Contexte()).size(), 2u);
    // "= '0'" on an N field is the operator "=" with 0, not "Vide".
    auto n = LitFiltre("CLIENT.SOLDE = '0'", Contexte());
    // A round trip could not tell the two readings apart, since "Vide" on an N field is also
    // written = '0'.
    EXPECT_EQ(n[0].Operateur, "=");
    EXPECT_EQ(n[0].Valeur, "0");
    // The formula holds apostrophes, semicolons and an "=" of its own. The operator is still the
    // <> before it, and the #[ and ]# marks are not part of the value.
    auto f = LitFiltre("CLIENT.NOM <> #[Si([A]='x';1;0)]#", Contexte());
    EXPECT_EQ(f[0].Critere, TTypeCritere::Formule);
    EXPECT_EQ(f[0].Valeur, "Si([A]='x';1;0)");
    EXPECT_EQ(f[0].Operateur, "<>");
}

TEST_F(Filtre, VideAndNonVideAreWrittenByFieldType)
{
    struct Cas {
        std::string type;
        int virtuel;
        std::string vide, nonVide;
    };
    // For a V field the number decides the form: 2 writes like N, 3 like D, and 0 or 1 like A.
    const Cas cas[] = {
        {"A", 0, "= ''", "<> ''"},         {"H", 0, "= ''", "<> ''"},
        {"D", 0, "IS NULL", "IS NOT NULL"}, {"M", 0, "IS NULL", "IS NOT NULL"},
        {"N", 0, "= '0'", "<> '0'"},       {"V", 2, "= '0'", "<> '0'"},
        {"V", 3, "IS NULL", "IS NOT NULL"}, {"V", 1, "= ''", "<> ''"},
        {"V", 0, "= ''", "<> ''"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MotOperateur(OpVide, c.type, c.virtuel), c.vide) << c.type << c.virtuel;
        EXPECT_EQ(MotOperateur(OpNonVide, c.type, c.virtuel), c.nonVide) << c.type << c.virtuel;
    }
    EXPECT_EQ(MotOperateur(OpCoche, "B", 0), "= 'X'");
    EXPECT_EQ(MotOperateur(OpDecoche, "B", 0), "= ''");
}

TEST_F(Filtre, OperatorsOfferedByType)
{
    using V = std::vector<std::string>;
    const std::string vide(OpVide), nonVide(OpNonVide);
    // Whole vectors are compared, so the order of the operators counts as much as their presence.
    EXPECT_EQ(OperateursDuType("B", 0), (V{"=", "<>", std::string(OpCoche), std::string(OpDecoche)}));
    EXPECT_EQ(OperateursDuType("N", 0), (V{"=", "<>", ">=", ">", "<", "<="}));
    EXPECT_EQ(OperateursDuType("D", 0), (V{"=", "<>", ">=", ">", "<", "<=", vide, nonVide}));
    const V texte{"=", "<>", ">=", ">", "<", "<=", "Commence par", "Contient", "Termine par",
                  "Ne commence pas par", "Ne contient pas", vide, nonVide};
    EXPECT_EQ(OperateursDuType("A", 0), texte);
    EXPECT_EQ(OperateursDuType("M", 0), texte);
    EXPECT_EQ(OperateursDuType("V", 1), texte);
    // With number 0 a V field gets the same list as D, without the five text searches that number
    // 1 gives it, although both numbers write "Vide" as = ''.
    EXPECT_EQ(OperateursDuType("V", 0), (V{"=", "<>", ">=", ">", "<", "<=", vide, nonVide}));
}

TEST_F(Filtre, RowsWrittenWithTheirCriterion)
{
    // The values below are positional: opening and closing parenthesis, field, type, number,
    // operator, kind of criterion, value, connector.
    std::vector<TMembreFiltre> r(4);
    r[0] = {true, false, "CLIENT.VILLE", "A", 0, "=", TTypeCritere::Constante, "Paris", "OR"};
    r[1] = {false, true, "CLIENT.VILLE", "A", 0, "Commence par", TTypeCritere::Constante, "Lyo", "AND"};
    // OpCoche already writes its constant, so the formula is ignored. The empty connector also
    // leaves out the space, hence 'X' directly followed by CLIENT.NOM in the result.
    r[2] = {false, false, "CLIENT.ACTIF", "B", 0, std::string(OpCoche), TTypeCritere::Formule, "ignored", ""};
    // An empty macro writes nothing after the operator, not even its angle brackets, and the AND
    // of the last row is dropped.
    r[3] = {false, false, "CLIENT.NOM", "A", 0, "<>", TTypeCritere::Macro, "", "AND"};
    EXPECT_EQ(EcritFiltre(r), "(CLIENT.VILLE = 'Paris' OR CLIENT.VILLE %= 'Lyo') AND CLIENT.ACTIF = 'X'CLIENT.NOM <> ");
    EXPECT_TRUE(ParenthesesEquilibrees(r));
    r[1].ParentheseFermante = false;
    EXPECT_FALSE(ParenthesesEquilibrees(r));
}

TEST(FiltreDate, DateConstantParts)
{
    int a = 0, m = 0, j = 0;
    EXPECT_TRUE(LitDateConstante("2024-03-09", a, m, j));
    // One comparison checks all three parts: 2024 * 10000 + 3 * 100 + 9 = 20240309.
    EXPECT_EQ(a * 10000 + m * 100 + j, 20240309);
    EXPECT_FALSE(LitDateConstante("20240309", a, m, j));
    EXPECT_FALSE(LitDateConstante("2024-03-", a, m, j));
    EXPECT_FALSE(LitDateConstante("2024-xx-09", a, m, j));
    EXPECT_FALSE(LitDateConstante("", a, m, j));
}

TEST(FiltreVariables, ZonesThenFurtherNamesEachOnce)
{
    TListeTabStrings zones;
    zones.AjouteLigne("B", "Saisie");
    zones.AjouteLigne("A", "Saisie");
    zones.AjouteLigne("B", "Saisie");
    TListeStrings autres;
    autres.Ajoute("C");
    autres.Ajoute("A");
    autres.Ajoute("C");
    // Repeats are removed within each list but not between them. The zones B, A, B give B, A and
    // the further names C, A, C give C, A, so A appears twice.
    EXPECT_EQ(VariablesProposees(&zones, &autres), (std::vector<std::string>{"B", "A", "C", "A"}));
    EXPECT_TRUE(VariablesProposees(nullptr, nullptr).empty());
}

} // namespace
