// The default query of a step: selection and sort lines read and written back, and the
// tpl_requete block rebuilt in its key order after the step's tpl_config.
#include <gtest/gtest.h>

#include <string>

#include "database/RequeteBDD.h"
#include "qrb/StructQRB.h"

using namespace requete_bdd;

namespace {

TEST(LigneFiltre, ReadsAndWritesBackEachForm)
{
    // A line has six parts separated by semicolons: column, operator, criterion, connector,
    // opening and closing parenthesis. The first four carry 0/1 flags after a comma, two of them
    // for the operator. In the fourth case " 1" with its space reads as 0, and the "x" in the
    // place of the opening parenthesis is dropped.
    struct Cas {
        const char* lu;
        const char* ecrit;
    } cas[] = {
        {"IDENTIFICATION.VILLE,0;$,0,1;,0;&&,0;;", "IDENTIFICATION.VILLE,0;$,0,1;,0;&&,0;;"},
        {"C.X,1;==,1,1;#[ {A;B},'x' ]#,1;||,1;(;)", "C.X,1;==,1,1;#[{A;B},'x']#,1;||,1;(;)"},
        // A column alone: every flag false, the operator indicator included.
        {"C.X", "C.X,0;,0,0;,0;,0;;"},
        // Flags other than exactly "1" read as false; plain criteria stay plain.
        {"C.X,2;<, 1,1;abc,1;&&,0;x;)", "C.X,0;<,0,1;abc,1;&&,0;;)"},
        // Operator codes outside the list survive.
        {"C.X,0;~~,0,1;,0;ET,0;;", "C.X,0;~~,0,1;,0;ET,0;;"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TStructTmpFiltre(c.lu).DonneLigne(), c.ecrit) << c.lu;
    // A new row differs from one read from a bare column: it starts with the operator Aucun, the
    // connector && and the second operator flag set.
    const TStructTmpFiltre neuve;
    EXPECT_EQ(neuve.DonneLigne(), ",0;Aucun,0,1;,0;&&,0;;");
    // The semicolon and comma inside #[ ]# do not split the line; only the blanks just inside the
    // marks are removed.
    const TStructTmpFiltre f("C.X,1;==,1,1;#[ {A;B},'x' ]#,1;||,1;(;)");
    EXPECT_EQ(f.Critere, "#[{A;B},'x']#");
    EXPECT_TRUE(f.ColonneFixe && f.OperateurFixe && f.CritereFixe && f.OperateurLogiqueFixe);
    EXPECT_TRUE(f.ParentheseOuvrante && f.ParentheseFermante);
}

TEST(LigneTri, ReadsTheDirectionAndWritesItBack)
{
    // Sens is 1 for A and 2 for D. The small (a) gives 2, while (xxA) gives 1. Without parentheses
    // the column is lost as well, and the line is written back as "(A)".
    struct Cas {
        const char* lu;
        const char* colonne;
        int sens;
        const char* ecrit;
    } cas[] = {
        {"IDENTIFICATION.VILLE(D)", "IDENTIFICATION.VILLE", 2, "IDENTIFICATION.VILLE(D)"},
        {" C.X (A)", "C.X", 1, "C.X(A)"},
        {"C.X(a)", "C.X", 2, "C.X(D)"},
        {"C.X", "", 1, "(A)"},
        {"C.X(xxA)", "C.X", 1, "C.X(A)"},
    };
    for (const Cas& c : cas) {
        const TStructTmpTri t(c.lu);
        EXPECT_EQ(t.Colonne, c.colonne) << c.lu;
        EXPECT_EQ(t.Sens, c.sens) << c.lu;
        EXPECT_EQ(t.DonneLigne(), c.ecrit) << c.lu;
    }
}

TEST(TriFixe, ReadsItemsAndWritesThemBack)
{
    // Empty text gives no row at all, not one row with an empty column.
    EXPECT_TRUE(LitTriFixe("").empty());
    EXPECT_EQ(EcritTriFixe(LitTriFixe("")), "");
    EXPECT_EQ(EcritTriFixe(LitTriFixe("ID(A);NOM(D)")), "ID(A);NOM(D)");
    // This reader differs from TStructTmpTri: it keeps the blanks around ID, and a name without
    // parentheses stays as the column, with direction 1.
    const auto lignes = LitTriFixe(" ID (a);NOM;X(A)");
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0]->Colonne, " ID ");
    EXPECT_EQ(lignes[0]->Sens, 2);
    EXPECT_EQ(lignes[1]->Colonne, "NOM");
    EXPECT_EQ(lignes[1]->Sens, 1);
    EXPECT_EQ(EcritTriFixe(lignes), " ID (D);NOM(A);X(A)");
}

TEST(CritereSelection, PlainTextBecomesAQuotedFormula)
{
    // The two conversions are not exact opposites. A formula loses its marks and plain text gains
    // apostrophes, so abc comes back as #['abc']#. Empty stays empty both ways, so no empty
    // formula is ever stored for it.
    EXPECT_EQ(CritereVersFormule("#[{A}]#"), "{A}");
    EXPECT_EQ(CritereVersFormule("abc"), "'abc'");
    EXPECT_EQ(CritereVersFormule(""), "");
    EXPECT_EQ(FormuleVersCritere(CritereVersFormule("abc")), "#['abc']#");
    EXPECT_EQ(FormuleVersCritere(""), "");
    EXPECT_EQ(IndiceOperateur("Decoche"), 14);
    // -1 stands for a code outside the list, which a filter line nevertheless keeps as it was
    // read.
    EXPECT_EQ(IndiceOperateur("~~"), -1);
}

const char* const Etape =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=10\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_autre]\r\n"
    "    [/tpl_autre]\r\n"
    "    [tpl_requete]\r\n"
    "        /* ancien */\r\n"
    "        Inconnue=1\r\n"
    "        TriLigne1=C.B(D)\r\n"
    "        TypeColonnesRequetables=x\r\n"
    "        FiltreLigne1=C.A,0;=,0,1;#[1]#,0;&&,0;;\r\n"
    "        FiltreLigne3=C.C\r\n"
    "        ColonnesRequetables=C.A;Z.Z\r\n"
    "        AjoutLigneTriAutorise=0\r\n"
    "        RechargeToujoursSelectionParametree=1\r\n"
    "    [/tpl_requete]\r\n"
    "[/tpl_traitement]\r\n";

TEST(BlocRequete, IsRebuiltInKeyOrderAfterTheConfig)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(Etape));
    TtplBlocQRB* parent = doc.TrouveBloc("tpl_traitement", 0);
    TtplBlocQRB* bloc = ChercheBlocRequete(parent);
    ASSERT_TRUE(ContientRequete(bloc));
    TParamRequete p;
    LitRequete(*bloc, true, p);
    EXPECT_EQ(p.TypeColonnes, 1);   // damaged number: "Tous"
    EXPECT_EQ(p.Memorisation, 1);
    EXPECT_FALSE(p.AjoutTri);
    ASSERT_EQ(p.Filtres.size(), 1u);   // line 2 missing: line 3 not read
    ASSERT_EQ(p.Tris.size(), 1u);
    // Changed between reading and writing, so that the result shows the columns come from p and
    // not from the old block, which also had Z.Z.
    p.Colonnes = {"C.A"};
    // The block pointer is passed by reference and may be changed by the call. The steps below go
    // on with bloc as the call leaves it.
    AppliqueRequete(&doc, parent, bloc, false, &p, true, false);
    std::string texte;
    ASSERT_TRUE(doc.Serialise(texte));
    // The block now stands directly after tpl_config. The comment and the unknown key are gone,
    // and permissions missing from the old text are written out with the value 1.
    EXPECT_EQ(texte, "[tpl_traitement]\r\n"
                     "    [tpl_config]\r\n"
                     "        TypeTraitement=10\r\n"
                     "    [/tpl_config]\r\n"
                     "    [tpl_requete]\r\n"
                     "        AjoutLigneFiltreAutorise=1\r\n"
                     "        SupprimeLigneFiltreAutorise=1\r\n"
                     "        RechargeToujoursSelectionParametree=1\r\n"
                     "        AjoutLigneTriAutorise=0\r\n"
                     "        SupprimeLigneTriAutorise=1\r\n"
                     "        FenetreRequeteCachee=0\r\n"
                     "        TypeColonnesRequetables=1\r\n"
                     "        ColonnesRequetables=C.A\r\n"
                     "        FiltreLigne1=C.A,0;=,0,1;#[1]#,0;&&,0;;\r\n"
                     "        TriLigne1=C.B(D)\r\n"
                     "    [/tpl_requete]\r\n"
                     "    [tpl_autre]\r\n"
                     "    [/tpl_autre]\r\n"
                     "[/tpl_traitement]\r\n");

    // Sorting hidden: sort lines read but not written, permissions "0".
    LitRequete(*bloc, false, p);
    // This call starts from the block as just rebuilt, in which SupprimeLigneTriAutorise was 1 and
    // a sort line was present.
    AppliqueRequete(&doc, parent, bloc, false, &p, false, true);
    EXPECT_EQ(bloc->LitParametre("SupprimeLigneTriAutorise"), "0");
    EXPECT_EQ(bloc->LitParametre("TriLigne1"), "");
    EXPECT_EQ(bloc->LitParametre("RechargeToujoursSelectionParametree"), "");

    // No default query: the step's block is gone.
    AppliqueRequete(&doc, parent, bloc, false, nullptr, false, false);
    // The caller's pointer is cleared along with the removal, so it does not dangle.
    EXPECT_EQ(bloc, nullptr);
    EXPECT_EQ(ChercheBlocRequete(parent), nullptr);
}

TEST(BlocRequete, CallersBlockIsEmptiedOrRefilled)
{
    TStructureQRB doc;
    // Declared after doc, whose address it holds, so it is destroyed first. It hangs under no
    // parent and lives on the stack, so the calls below must change its content without replacing
    // or deleting it.
    TtplBlocQRB propre("tpl_requete", &doc, nullptr);
    EXPECT_FALSE(ContientRequete(&propre));
    propre.EcritParametre("Inconnue", "1");
    TtplBlocQRB* bloc = &propre;
    TParamRequete p;
    p.Titre = "Titre";
    // The fourth argument marks the block as the caller's own. The unknown key disappears, which
    // shows that the block is emptied before it is filled again.
    AppliqueRequete(&doc, nullptr, bloc, true, &p, false, false);
    ASSERT_EQ(bloc, &propre);
    EXPECT_EQ(propre.LitParametre("Inconnue"), "");
    EXPECT_EQ(propre.LitParametre("TitreSelection"), "Titre");
    // With no query the caller's block stays but has no children left, whereas a step's block is
    // removed altogether.
    AppliqueRequete(&doc, nullptr, bloc, true, nullptr, false, false);
    EXPECT_TRUE(propre.Enfants.empty());
}

} // namespace
