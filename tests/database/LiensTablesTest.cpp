// The linked-tables tree: the link index in both directions, the level and node limits, and the
// text export compared with an expected file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BddExemple.h"
#include "database/LiensTables.h"
#include "support/TestSupport.h"

namespace lt = liens_tables;

namespace {

// client <- commande <- ligne, commande -> produit, a self link in commande.
TListeTables Exemple()
{
    TGestionnaireBDD bdd("crm");
    vttest::RemplitBddExemple(bdd);
    // Both lines count on commande being the second table of the example. PID_COMMANDE inside
    // commande is the self link.
    vttest::AjouteChampExemple(*bdd.Tables[1], "PID_PRODUIT", "A", "I");
    vttest::AjouteChampExemple(*bdd.Tables[1], "PID_COMMANDE", "A", "I");
    // Tables is a member of a local object, which a return does not move by itself; without
    // std::move the list would have to be copied.
    return std::move(bdd.Tables);
}

// Texts of the tree, depth first, indented by level.
std::string Plat(const lt::TNoeud& n, int niveau = 0)
{
    std::string s = std::string(static_cast<size_t>(niveau), ' ') + n.nom + "\n";
    for (const auto& e : n.enfants)
        s += Plat(e, niveau + 1);
    return s;
}

TEST(LiensTables, BothDirectionsLevelsAndSelfLinks)
{
    const TListeTables tables = Exemple();
    const auto enfants = lt::ConstruitIndex(tables, lt::Sens::ParentEnfants);
    // The root is found in any letter case and keeps the spelling it was asked with. The level
    // count includes the root, so 1 gives the root alone. The self link adds nothing: commande
    // does not appear under itself.
    EXPECT_EQ(Plat(lt::Arbre("CLIENT", 3, enfants)), "CLIENT\n commande\n  ligne\n");
    EXPECT_EQ(Plat(lt::Arbre("client", 2, enfants)), "client\n commande\n");
    EXPECT_EQ(Plat(lt::Arbre("client", 1, enfants)), "client\n");
    const auto parents = lt::ConstruitIndex(tables, lt::Sens::EnfantParents);
    EXPECT_EQ(Plat(lt::Arbre("commande", 2, parents)), "commande\n client\n produit\n");
    // Fifteen levels are allowed, but the branches end after three because no further parent
    // exists.
    EXPECT_EQ(Plat(lt::Arbre("ligne", 15, parents)), "ligne\n commande\n  client\n  produit\n");
}

TEST(LiensTables, CyclesStopAtTheLevelAndTheNodeLimit)
{
    TListeTables tables;
    tables.push_back(std::make_unique<TTableBDD>("a"));
    tables.push_back(std::make_unique<TTableBDD>("b"));
    // A PID_ field makes its table a child of the one it names. Here a is a child of b and b a
    // child of a, so the tree runs a, b, a, b and so on until the level limit.
    vttest::AjouteChampExemple(*tables[0], "PID_B", "A", "I");
    vttest::AjouteChampExemple(*tables[1], "PID_A", "A", "I");
    const auto index = lt::ConstruitIndex(tables, lt::Sens::ParentEnfants);
    const lt::TNoeud chaine = lt::Arbre("a", 15, index);
    int longueur = 0;
    // Following the first child is enough, as each node here has at most one. The count includes
    // the root.
    for (const lt::TNoeud* n = &chaine; n; n = n->enfants.empty() ? nullptr : &n->enfants[0])
        ++longueur;
    EXPECT_EQ(longueur, 15);
    // Twenty tables all linked to each other: the tree stops growing past 30000 nodes.
    TListeTables toutes;
    for (int i = 0; i < 20; ++i)
        toutes.push_back(std::make_unique<TTableBDD>("t" + std::to_string(i)));
    // With self links left out, each table has the other 19 as children. Five full levels would
    // hold 1 + 19 + 361 + 6859 + 130321 = 137561 nodes, so it is the node limit that ends this
    // tree.
    for (auto& t : toutes)
        for (int i = 0; i < 20; ++i)
            vttest::AjouteChampExemple(*t, "PID_T" + std::to_string(i), "A", "I");
    const auto dense = lt::ConstruitIndex(toutes, lt::Sens::ParentEnfants);
    // A std::function, because the lambda has to call itself by name.
    std::function<int(const lt::TNoeud&)> compte = [&](const lt::TNoeud& n) {
        int c = 1;
        for (const auto& e : n.enfants)
            c += compte(e);
        return c;
    };
    const int noeuds = compte(lt::Arbre("t0", 15, dense));
    EXPECT_GT(noeuds, lt::kNoeudsMax);
    // The limit is not an exact cut: the tree may pass it by a few nodes, here at most as many as
    // the levels asked for.
    EXPECT_LE(noeuds, lt::kNoeudsMax + 15);
}

TEST(LiensTables, ExportMatchesTheExpectedFile)
{
    TGestionnaireBDD bdd("crm");
    auto clients = std::make_unique<TTableBDD>("clients");
    // The helper gives back the field it has just added, so the size can be set in the same
    // statement.
    vttest::AjouteChampExemple(*clients, "ID_CLIENTS", "A", "P").Taille = "32";
    vttest::AjouteChampExemple(*clients, "NOM", "A").Taille = "50";
    auto factures = std::make_unique<TTableBDD>("factures");
    vttest::AjouteChampExemple(*factures, "ID_FACTURES", "A", "P").Taille = "32";
    vttest::AjouteChampExemple(*factures, "PID_CLIENTS", "A", "I").Taille = "32";
    vttest::AjouteChampExemple(*factures, "MONTANT", "N");
    vttest::AjouteChampExemple(*factures, "PAYEE_LE", "D");
    bdd.Tables.push_back(std::move(clients));
    bdd.Tables.push_back(std::move(factures));
    const auto index = lt::ConstruitIndex(bdd.Tables, lt::Sens::ParentEnfants);
    EXPECT_EQ(lt::TexteExport("clients", 2, index, true, &bdd.Tables),
              vttest::ReadBytes(vttest::DataDir() / "database" / "liens_clients.txt"));
    // Without field lines, each table is still preceded by an empty line and indented by one more
    // tab per level.
    EXPECT_EQ(lt::TexteExport("clients", 2, index, false, &bdd.Tables),
              "\r\n\tTable : clients\r\n\r\n\t\tTable : factures\r\n");
    // A table missing from the description gets no field line.
    EXPECT_EQ(lt::TexteExport("clients", 1, index, true, nullptr), "\r\n\tTable : clients\r\n");
}

} // namespace
