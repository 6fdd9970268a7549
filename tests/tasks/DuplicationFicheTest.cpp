// Duplication rules and tables, and recurring-record rules: stored text → records → text, the
// tree of tables taken from the dependency forest, and the numbered series rewritten whole.
#include <gtest/gtest.h>

#include "dossier/GestionnaireBDD.h"
#include "dossier/StructureTBL.h"
#include "qrb/StructQRB.h"
#include "tasks/DuplicationFiche.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace vttest;

// Checks duplication rules on small data models built from table lines. Modele builds the model,
// the fixture owns it and publishes it through the global GestionnaireBDD, and a QRB document
// supplies the stored text. Rules are read into a tree of tables, compared through Arbre and
// written back to a block. Other trees come from the dependency forest, where the walk must end
// even when the links form a ring.
std::unique_ptr<TGestionnaireBDD> Modele(std::initializer_list<const char*> lignes)
{
    auto bdd = std::make_unique<TGestionnaireBDD>("d");
    for (const char* l : lignes)
        bdd->AjouteTableDepuisLigne(l);
    // Links are built once the tables are all in, since a line may name a table added later:
    // "a;PID_C" comes before the line of c.
    bdd->ConstruitLiens();
    return bdd;
}

// Owns the model behind the global pointer. The destructor resets the pointer before bdd_ is
// destroyed, so the next test does not start with a dangling one.
class Duplication : public ::testing::Test {
protected:
    ~Duplication() override { GestionnaireBDD = nullptr; }
    void Installe(std::unique_ptr<TGestionnaireBDD> bdd)
    {
        // A second call within a test destroys the previous model here, so nothing obtained from
        // it may be used afterwards.
        bdd_ = std::move(bdd);
        GestionnaireBDD = bdd_.get();
    }
    std::unique_ptr<TGestionnaireBDD> bdd_;
};

// The names of the tree, depth-first: "a(b(c),d)".
std::string Arbre(const TStrTableADupliquer& t)
{
    std::string s = t.NomTable;
    if (t.TablesDependantes.empty())
        return s;
    s += "(";
    for (size_t i = 0; i < t.TablesDependantes.size(); ++i) {
        // Checks the back link at each level. The expectation is not fatal: a wrong parent is
        // reported and the text is still built.
        EXPECT_EQ(t.TablesDependantes[i]->TableParente, &t);
        s += (i ? "," : "") + Arbre(*t.TablesDependantes[i]);
    }
    return s + ")";
}

TEST_F(Duplication, StoredTablesReadAndWrittenBackByteForByte)
{
    Installe(Modele({"client;NOM(A:N:50)", "commande;PID_CLIENT(A:I:32:SUP_PAR=1)", "ligne;X(A:N)"}));
    // client and commande are made multi-user and ligne is not, which gives the three situations
    // checked below: a stored value, a default rule and no rule.
    bdd_->Tables[0]->TypeMultiUsers = true;
    bdd_->Tables[1]->TypeMultiUsers = true;
    const std::string commande = "        [tpl_table_dupliquee]\r\n"
                                 "            TableBDD=commande\r\n"
                                 "            Champ1=COMMANDE.DATE=Aucune\r\n"
                                 "            Init1=COMMANDE.ETAT='copie'\r\n"
                                 "        [/tpl_table_dupliquee]\r\n";
    const std::string ligne = "        [tpl_table_dupliquee]\r\n"
                              "            TableBDD=ligne\r\n"
                              "        [/tpl_table_dupliquee]\r\n";
    const std::string stocke = "[tpl_lien]\r\n"
                               "    [tpl_table_dupliquee]\r\n"
                               "        TableBDD=client\r\n"
                               "        FmlMultiUsersADupliquer=USER()\r\n"
                               "        Champ1=CLIENT.NOM=Aucune\r\n"
                               "        Champ2=CLIENT.VILLE=aucune\r\n"
                               "        Champ3=CLIENT.CODE=\r\n"
                               "        Champ4=CLIENT.CALCUL=a=b\r\n"
                               "        Init1=CLIENT.NOTE='vu'\r\n"
                               "        Init2=CLIENT.NOTE=2\r\n" +
                               commande + ligne +
                               "    [/tpl_table_dupliquee]\r\n"
                               "[/tpl_lien]\r\n";
    // The second, empty block receives the rewritten rules, so the result can be compared with the
    // first.
    DocumentTaches doc(stocke + "[tpl_lien]\r\n[/tpl_lien]\r\n");
    auto base = LitTablesDupliquees(*doc.document.TrouveBloc("tpl_lien", 0));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Arbre(*base), "client(commande,ligne)");
    // "Aucune" exactly is no copy; another case, an empty rest and a rest holding "=" are values.
    const std::pair<std::uint16_t, const char*> regles[] = {{2, ""}, {3, "aucune"}, {3, ""}, {3, "a=b"}};
    // Stops the test before the loop indexes rules that might not be there.
    ASSERT_EQ(base->ChampsDupliques.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(base->ChampsDupliques[i]->TypeDuplication, regles[i].first) << i;
        EXPECT_EQ(base->ChampsDupliques[i]->NouvelleValeur, regles[i].second) << i;
    }
    // The name ends at the first "=" after the key, so "Champ4=CLIENT.CALCUL=a=b" gives the field
    // CLIENT.CALCUL and the value "a=b".
    EXPECT_EQ(base->ChampsDupliques[3]->NomChamp, "CLIENT.CALCUL");
    // Fields are looked up without regard to case.
    EXPECT_EQ(base->ChercheChampDuplique("client.ville"), base->ChampsDupliques[1].get());
    ASSERT_EQ(base->ChampsInitiaux.size(), 1u);   // the second line of the same field is dropped
    ASSERT_NE(base->RegleMultiUsers, nullptr);
    EXPECT_EQ(base->RegleMultiUsers->TypeDuplication, type_duplication::NouvelleValeur);
    // Multi-user without a stored value: an exact copy; not multi-user: no rule.
    EXPECT_EQ(base->TablesDependantes[0]->RegleMultiUsers->TypeDuplication, type_duplication::CopieExacte);
    EXPECT_EQ(base->TablesDependantes[1]->RegleMultiUsers, nullptr);

    // The original is destroyed before the copy is written, so the copy must own its rules and
    // dependent tables rather than share them.
    TStrTableADupliquer copie(*base, nullptr);
    base.reset();
    TtplBlocQRB* vide = doc.document.TrouveBloc("tpl_lien", 1);
    EcritTableDupliquee(*vide, copie, true);
    std::string attendu = stocke;
    const std::string doublon = "        Init2=CLIENT.NOTE=2\r\n";
    // The expected text is the stored one less the second Init line of CLIENT.NOTE, which reading
    // dropped.
    attendu.erase(attendu.find(doublon), doublon.size());
    std::string texte = doc.Texte();
    // Searching from offset 5 skips the opening tag of the first block, at offset 0, and lands on
    // that of the second.
    EXPECT_EQ(texte.substr(texte.find("[tpl_lien]", 5)), attendu);

    // Without its dependants, and once the table is no longer multi-user, its value goes.
    bdd_->Tables[0]->TypeMultiUsers = false;
    // The multi-user flag is consulted when writing: copie still holds its rule, but
    // FmlMultiUsersADupliquer is left out because the table no longer has the flag.
    TtplBlocQRB seul("tpl_lien", &doc.document, nullptr);
    EcritTableDupliquee(seul, copie, false);
    std::string seulTexte;
    seul.Ecrit(seulTexte);
    EXPECT_EQ(seulTexte, "[tpl_lien]\r\n    [tpl_table_dupliquee]\r\n        TableBDD=client\r\n"
                         "        Champ1=CLIENT.NOM=Aucune\r\n        Champ2=CLIENT.VILLE=aucune\r\n"
                         "        Champ3=CLIENT.CODE=\r\n        Champ4=CLIENT.CALCUL=a=b\r\n"
                         "        Init1=CLIENT.NOTE='vu'\r\n    [/tpl_table_dupliquee]\r\n[/tpl_lien]\r\n");
}

TEST_F(Duplication, DependantsFollowTheForestAndARingOfLinksEnds)
{
    // a <- b <- c <- a (each PID_ link deletes with its parent), d unlinked, e deleted with a.
    Installe(Modele({"a;PID_C(A:I:32:SUP_PAR=1)", "b;PID_A(A:I:32:SUP_PAR=1)", "c;PID_B(A:I:32:SUP_PAR=1)",
                     "d;X(A:N)", "e;PID_A(A:I:32:SUP_PAR=1),PID_D(A:I:32)"}));
    const TGestionnaireStructureTBL foret(*bdd_);
    // From A the walk takes b and e, then c under b, and stops because c leads back to a. The root
    // keeps the spelling it was asked with, hence the capital.
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("A", foret)), "A(b(c),e)");
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("c", foret)), "c(a(b,e))");
    // e also links to d, but without SUP_PAR=1, so it is not a dependant of d.
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("d", foret)), "d");
    // A table unknown to the model still gives a tree, made of its root alone.
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("inconnue", foret)), "inconnue");

    // Two tables deleting each other: the walk stops at the repeat.
    Installe(Modele({"a;PID_B(A:I:32:SUP_PAR=1)", "b;PID_A(A:I:32:SUP_PAR=1)"}));
    const TGestionnaireStructureTBL anneau(*bdd_);
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("a", anneau)), "a(b)");
    // A forest whose nodes themselves bring a table back is cut at the repeat too.
    TGestionnaireStructureTBL boucle(*bdd_, true);
    // The added node is named "A" while the root is "a", so the repeat must be found without
    // regard to case. Its sibling f stays: only the repeated table is cut.
    boucle.Racines[0]->Enfants[0]->Enfants.push_back(std::make_unique<TStructureTBL>("A"));
    boucle.Racines[0]->Enfants[0]->Enfants.push_back(std::make_unique<TStructureTBL>("f"));
    EXPECT_EQ(Arbre(*ConstruitTableDupliquee("a", boucle)), "a(b(f))");
}

TEST_F(Duplication, RecurringRulesReadAsValuesAndTheWholeSeriesIsRewritten)
{
    // Champ3 names the same field as Champ1 in another case, so the first rule wins. Champ4 is
    // absent, so Champ5 is not read. That leaves two rules, T.A and T.B.
    DocumentTaches doc("[tpl_lien]\r\n    NomCle=R\r\n    Champ1=t.a=Aucune\r\n    Champ2=T.B=\r\n"
                       "    Champ3=T.A=x\r\n    Autre=1\r\n    Champ5=T.Z=vieux\r\n    Champs1=garde\r\n"
                       "[/tpl_lien]\r\n");
    TtplBlocQRB& bloc = *doc.document.TrouveBloc("tpl_lien", 0);
    TListeReglesDuplication regles;
    LitRegles(bloc, "Champ", false, regles);
    ASSERT_EQ(regles.size(), 2u);
    EXPECT_EQ(regles[0]->NomChamp, "T.A");
    EXPECT_EQ(regles[0]->TypeDuplication, type_duplication::NouvelleValeur);
    // Read with false, "Aucune" is an ordinary value here and not the mark for no copy.
    EXPECT_EQ(regles[0]->NouvelleValeur, "Aucune");
    EXPECT_EQ(regles[1]->NouvelleValeur, "");
    RetireRegle(regles, "t.a");
    // The old numbered lines go, even the unread Champ5, and the remaining rule is renumbered from
    // 2 to 1. Champs1 is another key and stays.
    EcritRegles(bloc, "Champ", regles);
    EXPECT_EQ(doc.Texte(), "[tpl_lien]\r\n    NomCle=R\r\n    Autre=1\r\n    Champs1=garde\r\n    Champ1=T.B=\r\n"
                           "[/tpl_lien]\r\n");
}

} // namespace
