// Lookups, lists, copies, link index and dependency forest of the database description.
#include <gtest/gtest.h>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/StructureTBL.h"

namespace {

// Builds a description from its text lines, one table per line and in argument order, so tests can
// reach a table by its index in Tables. The caller owns the result; pointers taken from Tables or
// Liens end with it.
std::unique_ptr<TGestionnaireBDD> Modele(std::initializer_list<const char*> lignes)
{
    auto bdd = std::make_unique<TGestionnaireBDD>("d");
    for (const char* l : lignes)
        bdd->AjouteTableDepuisLigne(l);
    // Runs after the last line is added, because the link index covers the PID_ fields of every
    // table.
    bdd->ConstruitLiens();
    return bdd;
}

TEST(ModeleBDD, ChercheTableEtChamp)
{
    auto bdd = Modele({"client;NOM(A:N:50),ID_CLIENT(A:P:32)", "commande;X(A:N)"});
    // Table names match without regard to case, but the alias separator is exact: " AS " in
    // capitals after a single space. With "as" or two spaces the text is not split, and no table
    // matches.
    EXPECT_EQ(bdd->ChercheTable("client AS c"), bdd->Tables[0].get());
    EXPECT_EQ(bdd->ChercheTable("CLIENT"), bdd->Tables[0].get());
    EXPECT_EQ(bdd->ChercheTable("client as c"), nullptr);
    EXPECT_EQ(bdd->ChercheTable("client  AS c"), nullptr);
    // A field lookup needs both parts around the dot; a missing dot, table or field gives null.
    EXPECT_EQ(bdd->ChercheChamp("client"), nullptr);
    EXPECT_EQ(bdd->ChercheChamp(".NOM"), nullptr);
    EXPECT_EQ(bdd->ChercheChamp("client."), nullptr);
    EXPECT_EQ(bdd->ChercheChamp("CLIENT.nom"), bdd->Tables[0]->Champs[0].get());
    // A list passed as second argument replaces the description's own tables for the lookup, so
    // "client" is no longer found.
    TListeTables autre;
    autre.push_back(std::make_unique<TTableBDD>("seule"));
    EXPECT_EQ(bdd->ChercheTable("SEULE", &autre), autre[0].get());
    EXPECT_EQ(bdd->ChercheTable("client", &autre), nullptr);
}

TEST(ModeleBDD, ListesDeChamps)
{
    auto bdd = Modele({"client;NOM(A:N:50:TEXTE|FR=Nom),ID_CLIENT(A:P:32),V(V:N:REQUETE=1:TYPE_VIRTUEL=2)",
                       "commande;num(N:I:10)"});
    TListeStrings l;
    // The result is in upper case and sorted by full name, not in table order: "C.NUM" comes
    // before "CLIENT." since "." sorts before "L". The alias stands in for the table name, and the
    // third item adds nothing.
    bdd->ListeChamps(l, "client;commande AS c; commande");
    EXPECT_EQ(l.Joint("|"), "C.NUM|CLIENT.ID_CLIENT|CLIENT.NOM|CLIENT.V");
    TListeStrings courts;
    // Here fields of type V are excluded, and the last argument drops the table prefix.
    bdd->ListeChamps(courts, "client", std::string("V"), true);
    EXPECT_EQ(courts.Joint("|"), "ID_CLIENT|NOM");
    TListeStrings gardes;
    // The kept type is compared with the first item of a field: NOM(A:N:50) is left out although
    // its second item is N.
    bdd->ListeChamps(gardes, "client;commande", std::nullopt, false, std::string("N"));
    EXPECT_EQ(gardes.Joint("|"), "COMMANDE.NUM");

    TListeTabStrings t;
    // Cells are addressed by row, then column. Unlike ListeChamps, this list keeps the case of the
    // alias, hence "cde.NUM", and ends with the fields of the second table.
    bdd->ListeChampsDetailles(t, "client;commande AS cde", false);
    ASSERT_EQ(t.DonneNombre(), 4);
    EXPECT_EQ(*t.DonneCellule(0, 0), "CLIENT.ID_CLIENT");
    EXPECT_EQ(*t.DonneCellule(2, 0), "CLIENT.V");
    EXPECT_EQ(*t.DonneCellule(2, 2), "1");
    EXPECT_EQ(*t.DonneCellule(1, 3), "Nom");
    EXPECT_EQ(*t.DonneCellule(3, 0), "cde.NUM");
    TListeTabStrings idx;
    bdd->ListeChampsDetailles(idx, "client;commande", true, std::nullopt, true);
    ASSERT_EQ(idx.DonneNombre(), 2);
    EXPECT_EQ(*idx.DonneCellule(1, 1), "N");
}

TEST(ModeleBDD, ChampsEtNoms)
{
    TTableBDD t("Client");
    TChampBDD c(&t);
    // The normal form is a lower-case table, a dot and an upper-case field. A name without a dot
    // gives an empty field part, and anything after a second dot is dropped.
    c.Nom = "Client";
    EXPECT_EQ(NormaliseNomChamp(c), "client.");
    c.Nom = "Client.nom.x";
    EXPECT_EQ(NormaliseNomChamp(c), "client.NOM");
    c.Nom = "a.b.c";
    // Only the middle part survives a change of table, and its case is left alone: "a.b.c" becomes
    // "x.b".
    ChangeTableDuChamp(c, "x");
    EXPECT_EQ(c.Nom, "x.b");
    EXPECT_EQ(TChampBDD::DonneLibelleType("a"), "");
    // An aggregate needs both type V and a query that is itself an aggregate call, in either case.
    // COUNT inside a SELECT does not qualify, nor does sum(montant) on a field of type A.
    c.Type = "V";
    c.Requete = "SELECT COUNT(*) FROM t";
    EXPECT_FALSE(c.EstAgregat());
    c.Requete = "sum(montant)";
    EXPECT_TRUE(c.EstAgregat());
    c.Type = "A";
    EXPECT_FALSE(c.EstAgregat());
}

// Names of the field types, byte for byte in the 8-bit code page.
TEST(ModeleBDD, LibellesDesTypes)
{
    // A hex escape takes in every hex digit after it, so the text for B is split: unsplit, \xE9
    // would also swallow the "e" that follows. An unknown type such as X gives an empty text.
    const std::pair<const char*, const char*> cas[] = {
        {"A", "Alpha-num\xE9rique"}, {"N", "Num\xE9rique"}, {"R", "Num\xE9rique"}, {"D", "Date"},
        {"H", "Heure"}, {"T", "Date-heure"}, {"M", "M\xE9mo"}, {"B", "Bool\xE9" "en"}, {"V", "Virtuel"},
        {"L", "Fichier encapsul\xE9"}, {"X", ""},
    };
    for (const auto& [type, libelle] : cas)
        EXPECT_EQ(TChampBDD::DonneLibelleType(type), libelle) << type;
}

TEST(ModeleBDD, CopieProfonde)
{
    auto bdd = Modele({"T;ID(A:P:32:TEXTE|FR=Id);0;1;TEXTE|GB=Table;;a,b,c,d,e,f,g,h,1,1,0;1;0;InnoDB"});
    const TTableBDD& source = *bdd->Tables[0];
    TTableBDD copie(source);
    // Copying leaves the primary key empty, so it is carried over by hand before the contents are
    // compared.
    EXPECT_EQ(copie.ClePrimaire, "");
    copie.ClePrimaire = source.ClePrimaire;
    EXPECT_TRUE(copie.MemeContenu(source));
    // Each copied field must point to its new table; a pointer to the source would dangle once the
    // source is gone. The text given as GB is held under the code EN.
    EXPECT_EQ(copie.Champs[0]->Table, &copie);
    EXPECT_EQ(copie.Textes[0]->CodeLangue, "EN");
    // Changes made through the copy must not reach the source, which shows that texts and
    // notification are duplicated and not shared.
    copie.Champs[0]->Textes[0]->Texte = "autre";
    copie.Notification->NomQRB = "z";
    EXPECT_EQ(source.Champs[0]->Textes[0]->Texte, "Id");
    EXPECT_EQ(source.Notification->NomQRB, "f");
}

TEST(StructureTBL, LiensEtDependants)
{
    auto bdd = Modele({
        "client;ID_CLIENT(A:P:32),PID_CLIENT(A:I:32:SUP_PAR=1)",
        "commande;PID_CLIENT(A:I:32:SUP_PAR=1)",
        "facture;PID_CLIENT(A:I:32:SUP_PAR=1),SYS_PID_TABLE_PRINCIPALE(A:N:10)",
        "ligne;PID_COMMANDE(A:I:32:SUP_PAR=1),PID_client(A:I:32:SUP_PAR=1)",
        "note;PID_CLIENT(A:I:32)",
    });
    // Link index: every PID_ field, whatever its mark; a table's own PID_ field is left out.
    ASSERT_EQ(bdd->Liens.size(), 2u);
    // Links are keyed by the upper-case table name, so PID_client and PID_CLIENT meet in one
    // entry. AjouteLien ignores case too: "Commande" extends the existing entry.
    EXPECT_EQ(bdd->Liens[0]->Table, "CLIENT");
    EXPECT_EQ(bdd->Liens[0]->TablesLiees->Joint(","), "commande,facture,ligne,note");
    EXPECT_EQ(bdd->Liens[1]->Table, "COMMANDE");
    bdd->AjouteLien("Commande", "x");
    EXPECT_EQ(bdd->Liens[1]->TablesLiees->Joint(","), "ligne,x");

    // The default constructor reads the global description. The global is cleared straight
    // afterwards, so no later check can leave it pointing to a local object, and the forest must
    // answer without it.
    GestionnaireBDD = bdd.get();
    TGestionnaireStructureTBL foret;
    GestionnaireBDD = nullptr;
    // A line names direct dependents only. note is absent because its field has no SUP_PAR=1, and
    // ligne is listed under commande.
    EXPECT_EQ(foret.DonneLigne("client"), "client=commande,facture");
    EXPECT_EQ(foret.DonneLigne("commande"), "commande=ligne");
    EXPECT_EQ(foret.DonneLigne("note"), "");
    // Unlike ChercheTable, this lookup respects case. An unknown name and a table without
    // dependents both give an empty line.
    EXPECT_EQ(foret.DonneLigne("CLIENT"), "");
    EXPECT_EQ(foret.DonneLigne("absente"), "");
    ASSERT_EQ(foret.Racines[0]->Enfants.size(), 2u);
    ASSERT_EQ(foret.Racines[0]->Enfants[0]->Enfants.size(), 1u);
    EXPECT_EQ(foret.Racines[0]->Enfants[0]->Enfants[0]->Nom, "ligne");
}

TEST(StructureTBL, CycleDeCascadesSeTermine)
{
    // Each field names its parent, so the dependents run the other way: a leads to b, b to c, and
    // c back to a.
    auto bdd = Modele({
        "a;PID_C(A:I:32:SUP_PAR=1)",
        "b;PID_A(A:I:32:SUP_PAR=1)",
        "c;PID_B(A:I:32:SUP_PAR=1)",
    });
    const TGestionnaireStructureTBL foret(*bdd);
    EXPECT_EQ(foret.DonneLigne("a"), "a=b");
    // Every table has its own tree, so a is a normal child here; it is cut only below itself.
    EXPECT_EQ(foret.DonneLigne("c"), "c=a");
    // a -> b -> c, and c does not bring a back.
    const TStructureTBL& a = *foret.Racines[0];
    ASSERT_EQ(a.Enfants.size(), 1u);
    ASSERT_EQ(a.Enfants[0]->Enfants.size(), 1u);
    EXPECT_EQ(a.Enfants[0]->Enfants[0]->Nom, "c");
    EXPECT_TRUE(a.Enfants[0]->Enfants[0]->Enfants.empty());

    TStructureTBL noeud("b");
    noeud.Remplit(*bdd);
    EXPECT_EQ(TGestionnaireStructureTBL::LigneDuNoeud(noeud), "b=c");
    // With true as second argument the trees stop at direct dependents: b, under a, has no
    // children.
    const TGestionnaireStructureTBL directs(*bdd, true);
    EXPECT_TRUE(directs.Racines[0]->Enfants[0]->Enfants.empty());
}

// System fields of a table with a long name keep their whole names (no 128-byte bound).
TEST(ModeleBDD, ChampsSystemeDUneTableAuNomLong)
{
    const std::string nom(200, 't');
    TTableBDD t(nom);
    bool modifie = false;
    t.AssureChampsAudit(modifie);
    t.AssureChampsSynchro(modifie);
    EXPECT_TRUE(modifie);
    // On an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(t.Champs.empty());
    for (const auto& c : t.Champs) {
        EXPECT_EQ(c->Nom.substr(0, nom.size() + 1), nom + ".");
        EXPECT_GT(c->Nom.size(), 128u);
    }
    // Ensured again, nothing is added: every field is found under its whole name.
    const size_t avant = t.Champs.size();
    // Reset by hand, otherwise the true left by the first pass could be mistaken for a change made
    // by the second.
    modifie = false;
    t.AssureChampsAudit(modifie);
    t.AssureChampsSynchro(modifie);
    EXPECT_FALSE(modifie);
    EXPECT_EQ(t.Champs.size(), avant);
}

TEST(SiteWeb, DefautsEtCopie)
{
    const TParamSiteWeb s;
    EXPECT_EQ(s.TypeBDD, "MYSQL");
    EXPECT_EQ(s.PortFTP, "21");
    EXPECT_EQ(s.ProtocoleFTP, "FTP");
    EXPECT_TRUE(s.PasswordBDDchiffre && s.PasswordFTPchiffre && s.ModePassifFTP && s.StockeDansDossiersConf);
    EXPECT_FALSE(s.Actif || s.ConnexionLocaleParametrage || s.ForcerHTTPS);
    for (const std::string* texte : {&s.NomCle, &s.HostBDD, &s.PortBDD, &s.DBName, &s.LoginBDD, &s.PasswordBDD,
                                     &s.HostFTP, &s.UserNameFTP, &s.PasswordFTP, &s.RootFTP, &s.ClePubliqueSftp,
                                     &s.RepertoireDistant, &s.UtilisateurEmail, &s.UrlSite})
        EXPECT_EQ(*texte, "");
    TParamSiteWeb source;
    source.NomCle = "PROD";
    // Set against its default of true, so a copy that merely took the defaults would not compare
    // equal.
    source.StockeDansDossiersConf = false;
    TParamSiteWeb copie(source);
    EXPECT_EQ(copie, source);
    copie.NomCle = "autre";
    EXPECT_EQ(source.NomCle, "PROD");
}

} // namespace
