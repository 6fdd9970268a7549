// The automatic join on the key naming of a real description, the manual join text and the
// alias items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BddExemple.h"
#include "database/JointureBDD.h"

using namespace jointure_bdd;

namespace {

class Jointure : public ::testing::Test {
protected:
    Jointure() { vttest::RemplitBddExemple(bdd); }
    TGestionnaireBDD bdd{"T"};
};

TEST_F(Jointure, GeneratedFromIdAndPidKeys)
{
    struct Cas {
        std::string tables, jointure;
    };
    const Cas cas[] = {
        {"", ""},
        {"client", "client"},
        {"commande;client", "commande LEFT OUTER JOIN client ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT"},
        {"client;commande", "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT"},
        {"client;commande;ligne",
         "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT"
         " LEFT OUTER JOIN ligne ON COMMANDE.ID_COMMANDE = LIGNE.PID_COMMANDE"},
        // No key links ligne to client: ligne gets no clause.
        {"client;ligne", "client"},
        // The alias is written on the item, the keys keep the table's own name.
        {"commande;client AS c", "commande LEFT OUTER JOIN client AS c ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT"},
        // A table not in the description stops the generation there.
        {"client;absente;commande", "client"},
        {"absente;client", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GenereJointure(bdd, ElementsTables(c.tables)), c.jointure) << c.tables;
}

TEST_F(Jointure, FirstCollectedKeyWinsBySubstring)
{
    // clients.ID_CLIENTS is collected first and holds ID_CLIENT: it wins over client.ID_CLIENT.
    auto clients = std::make_unique<TTableBDD>("clients");
    vttest::AjouteChampExemple(*clients, "ID_CLIENTS", "A", "P");
    bdd.Tables.push_back(std::move(clients));
    EXPECT_EQ(GenereJointure(bdd, ElementsTables("clients;client;commande")),
              "clients LEFT OUTER JOIN commande ON CLIENTS.ID_CLIENTS = COMMANDE.PID_CLIENT");
    // Keys of the same table met earlier in the pass are candidates too.
    auto arbre = std::make_unique<TTableBDD>("arbre");
    vttest::AjouteChampExemple(*arbre, "ID_ARBRE", "A", "P");
    vttest::AjouteChampExemple(*arbre, "PID_ARBRE", "A", "I");
    bdd.Tables.push_back(std::move(arbre));
    EXPECT_EQ(GenereJointure(bdd, ElementsTables("client;arbre")),
              "client LEFT OUTER JOIN arbre ON ARBRE.ID_ARBRE = ARBRE.PID_ARBRE");
}

TEST_F(Jointure, ManualJoinTextAndKeys)
{
    EXPECT_EQ(JointureManuelle("commande", {{"LEFT OUTER JOIN", "client", "COMMANDE.PID_CLIENT", "CLIENT.ID_CLIENT"}}),
              "commande LEFT OUTER JOIN client ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT");
    EXPECT_EQ(JointureManuelle("commande", {{"JOIN", "", "", ""}}), "commande JOIN  ON  = ");
    EXPECT_EQ(ClesDesElements(bdd, {"commande", "client AS c"}),
              (std::vector<std::string>{"COMMANDE.ID_COMMANDE", "COMMANDE.PID_CLIENT", "c.ID_CLIENT", "c.NOM"}));
}

TEST(JointureAlias, ItemsSplitAndJoined)
{
    std::string table, alias;
    DecoupeAlias("client AS c2", table, alias);
    EXPECT_EQ(table + "|" + alias, "client|c2");
    DecoupeAlias("client", table, alias);
    EXPECT_EQ(table + "|" + alias, "client|");
    EXPECT_EQ(ElementAvecAlias("client", ""), "client");
    EXPECT_EQ(ElementAvecAlias("client", "c2"), "client AS c2");
    EXPECT_EQ(ElementsTables("a;;b AS c"), (std::vector<std::string>{"a", "", "b AS c"}));
    EXPECT_EQ(JointTables({"a", "b AS c"}), "a;b AS c");
}

} // namespace
