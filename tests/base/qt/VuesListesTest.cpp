/*
 * Checks the helpers that move, delete and find rows in a QTreeWidget, used both as a flat list
 * and as a tree. In the list tests a vector of owned objects runs parallel to the rows, and each
 * operation must change both in the same way or leave both alone. Rows and objects carry matching
 * numbers, so comparing two short strings shows at once whether they are still in step. The tree
 * tests search by caption, by caption prefix and by attached pointer.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "base/qt/VuesListes.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"

namespace {

using Objets = std::vector<std::unique_ptr<std::string>>;

// A multi-selection list view with rows "r0" … each with two sub-items, and the parallel list
// of the row objects "o0" ….
struct Liste {
    QTreeWidget vue;
    // Entry i belongs to row i of the view. The vector owns the objects, while the view owns its
    // items.
    Objets objets;

    explicit Liste(int n)
    {
        vue.setColumnCount(3);
        vue.setRootIsDecorated(false);
        vue.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int i = 0; i < n; ++i) {
            QString r = QString("r%1").arg(i);
            // The sub-items repeat the caption with "a" and "b" added, so a move that left a
            // column behind would be noticed in Lignes.
            new QTreeWidgetItem(&vue, QStringList{r, r + "a", r + "b"});
            auto objet = std::make_unique<std::string>(1, 'o');
            objet->append(std::to_string(i));
            objets.push_back(std::move(objet));
        }
    }
    void Selectionne(std::initializer_list<int> lignes)
    {
        // Clears first, so the given rows become the whole selection.
        vue.clearSelection();
        for (int i : lignes)
            vue.topLevelItem(i)->setSelected(true);
    }
    // Captions in order, with "*" after the selected rows; the sub-items must follow the caption.
    std::string Lignes() const
    {
        std::string s;
        for (int i = 0; i < vue.topLevelItemCount(); ++i) {
            auto* l = vue.topLevelItem(i);
            EXPECT_EQ(l->text(1), l->text(0) + "a");
            EXPECT_EQ(l->text(2), l->text(0) + "b");
            if (!s.empty())
                s += ' ';
            s += plat::DepuisQString(l->text(0));
            if (l->isSelected())
                s += '*';
        }
        return s;
    }
    std::string Objets_() const
    {
        std::string s;
        for (const auto& o : objets) {
            if (!s.empty())
                s += ' ';
            // A null entry is written as "-", so it still takes its place in the string and a
            // shift would show.
            s += o ? *o : std::string(1, '-');
        }
        return s;
    }
};

QTreeWidgetItem* Noeud(QTreeWidgetItem* parent, const std::string& texte, void* donnee = nullptr)
{
    auto* n = new QTreeWidgetItem(parent, QStringList{plat::VersQString(texte)});
    // Attaches the pointer that ChercheNoeudDonnee looks for. The node does not own it, since the
    // tests pass addresses inside a local array.
    FixeDonneeNoeud(n, donnee);
    return n;
}

} // namespace

TEST(VuesListes, MovesKeepTheParallelListInStep)
{
    // One move with the row to select and the expected order afterwards. The two pointer types
    // pick the form that takes a list and the form that takes nullptr, so both run through the
    // same cases. A row already at the end it moves towards stays where it is.
    struct Cas {
        void (*avecListe)(QTreeWidget*, Objets*);
        void (*sansListe)(QTreeWidget*, std::nullptr_t);
        int selection;
        const char* lignes;
        const char* objets;
    };
    const Cas cas[] = {
        {MonteLigne, MonteLigne, 2, "r0 r2* r1 r3", "o0 o2 o1 o3"},
        {MonteLigne, MonteLigne, 0, "r0* r1 r2 r3", "o0 o1 o2 o3"},
        {MonteLigneEnHaut, MonteLigneEnHaut, 2, "r2* r0 r1 r3", "o2 o0 o1 o3"},
        {MonteLigneEnHaut, MonteLigneEnHaut, 0, "r0* r1 r2 r3", "o0 o1 o2 o3"},
        {DescendLigne, DescendLigne, 1, "r0 r2 r1* r3", "o0 o2 o1 o3"},
        {DescendLigne, DescendLigne, 3, "r0 r1 r2 r3*", "o0 o1 o2 o3"},
        {DescendLigneEnBas, DescendLigneEnBas, 1, "r0 r2 r3 r1*", "o0 o2 o3 o1"},
        {DescendLigneEnBas, DescendLigneEnBas, 3, "r0 r1 r2 r3*", "o0 o1 o2 o3"},
    };
    for (const auto& c : cas) {
        Liste l(4);
        l.Selectionne({c.selection});
        c.avecListe(&l.vue, &l.objets);
        EXPECT_EQ(l.Lignes(), c.lignes);
        EXPECT_EQ(l.Objets_(), c.objets);

        Liste seule(4);
        seule.Selectionne({c.selection});
        c.sansListe(&seule.vue, nullptr);
        EXPECT_EQ(seule.Lignes(), c.lignes);
    }
}

TEST(VuesListes, MovesNeedASelectionAndAnObject)
{
    Liste l(3);
    // Nothing is selected yet, so neither call may move a row. The second call also shows that the
    // list argument can be left out.
    MonteLigneEnHaut(&l.vue, &l.objets);
    DescendLigneEnBas(&l.vue);
    EXPECT_EQ(l.Lignes(), "r0 r1 r2");

    // The first selected row moves alone and becomes the only selected row.
    l.Selectionne({1, 2});
    // Rows 1 and 2 are selected. Row 1 goes below r2, giving r0 r2 r1, and r2 loses its selection.
    DescendLigne(&l.vue, &l.objets);
    EXPECT_EQ(l.Lignes(), "r0 r2 r1*");
    EXPECT_EQ(l.Objets_(), "o0 o2 o1");

    // No object for the row: nothing moves, neither in the view nor in the list.
    l.objets[2].reset();
    // Row 2 is selected but its object is null, so the move is refused as a whole. Moving the row
    // alone would break the match between the view and the list.
    MonteLigne(&l.vue, &l.objets);
    EXPECT_EQ(l.Lignes(), "r0 r2 r1*");
    EXPECT_EQ(l.Objets_(), "o0 o2 -");
    l.objets.pop_back();  // a list shorter than the view
    MonteLigne(&l.vue, &l.objets);
    EXPECT_EQ(l.Lignes(), "r0 r2 r1*");

    // Row properties travel with the row.
    Liste c(2);
    c.vue.topLevelItem(1)->setCheckState(0, Qt::Checked);
    c.Selectionne({1});
    MonteLigne(&c.vue, &c.objets);
    EXPECT_EQ(c.vue.topLevelItem(0)->checkState(0), Qt::Checked);
    // The moved row also becomes the current item, not just the selected one.
    EXPECT_EQ(c.vue.currentItem(), c.vue.topLevelItem(0));
}

TEST(VuesListes, DeletesSelectedRowsWithTheirObjects)
{
    {
        Liste l(4);
        l.Selectionne({1, 2});
        // Kept to prove that the surviving object is the same one, moved down to index 1, and not
        // a copy.
        std::string* o3 = l.objets[3].get();
        SupprimeLignesSelectionnees(&l.objets, &l.vue);
        // The selection goes to the row that now stands where the first deleted one was: r3 slides
        // into index 1.
        EXPECT_EQ(l.Lignes(), "r0 r3*");
        EXPECT_EQ(l.Objets_(), "o0 o3");
        EXPECT_EQ(l.objets[1].get(), o3);
        EXPECT_EQ(l.vue.currentItem(), l.vue.topLevelItem(1));
    }
    {
        // Last rows deleted: the new last row is selected. A row without object stays parallel.
        Liste l(4);
        l.objets[0].reset();
        // Rows 2 and 3 go, so index 2 no longer exists and the selection falls back to row 1.
        l.Selectionne({2, 3});
        SupprimeLignesSelectionnees(&l.objets, &l.vue);
        EXPECT_EQ(l.Lignes(), "r0 r1*");
        EXPECT_EQ(l.Objets_(), "- o1");
    }
    {
        Liste l(1);
        l.Selectionne({0});
        SupprimeLignesSelectionnees(&l.objets, &l.vue);
        EXPECT_EQ(l.vue.topLevelItemCount(), 0);
        EXPECT_TRUE(l.objets.empty());
        EXPECT_EQ(l.vue.selectedItems().size(), 0);
    }
    {
        Liste l(3);
        SupprimeLignesSelectionnees(&l.objets, &l.vue);  // nothing selected
        EXPECT_EQ(l.Lignes(), "r0 r1 r2");
        l.Selectionne({0, 2});
        // Without a list the rows are still deleted, even when they are not adjacent.
        SupprimeLignesSelectionnees(nullptr, &l.vue);
        EXPECT_EQ(l.Lignes(), "r1*");
    }
}

TEST(VuesListes, TreeSearches)
{
    // racine
    //   Titre (classe : entete)
    //     Titre
    //   Titre␠
    //   é
    //     Cible
    // autre
    //   Titre␠
    //   Titre
    QTreeWidget vue;
    // Only the addresses matter. The last one is attached to no node and serves for the failed
    // search.
    int donnees[4] = {};
    auto* racine = new QTreeWidgetItem(&vue, QStringList{"racine"});
    auto* classe = Noeud(racine, "Titre (classe : entete)", &donnees[0]);
    auto* profond = Noeud(classe, "Titre", &donnees[1]);
    auto* espace = Noeud(racine, "Titre ");
    auto* accent = Noeud(racine, plat::Ansi("é"));
    auto* cible = Noeud(accent, "Cible", &donnees[2]);
    auto* autre = new QTreeWidgetItem(&vue, QStringList{"autre"});
    Noeud(autre, "Titre ");
    auto* titreAutre = Noeud(autre, "Titre");
    // Searches must also find nodes inside collapsed branches.
    vue.collapseAll();

    // Without a starting node the last argument does not limit the search, since profond lies two
    // levels below racine. The caption must match in full, so "Titre (classe : entete)" is passed
    // over.
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Titre", nullptr, true), profond);  // display order
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Cible", nullptr, false), cible);
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Titre", racine, false), profond);
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Titre", racine, true), nullptr);  // direct children only
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Cible", racine, true), nullptr);
    EXPECT_EQ(ChercheNoeudTexte(&vue, "Titre", autre, true), titreAutre);
    EXPECT_EQ(ChercheNoeudTexte(&vue, plat::Ansi("é"), nullptr, false), accent);
    EXPECT_EQ(ChercheNoeudTexte(&vue, "titre", nullptr, false), nullptr);  // case counts

    const std::string marque = "(classe :";
    // The caption is cut at the mark and the space before it is dropped, so "Titre (classe :
    // entete)" answers to "Titre". A caption without the mark is compared as it stands, which is
    // why "Titre " finds espace.
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre", marque, racine, true), classe);
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre", marque, classe, true), profond);
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre ", marque, racine, true), espace);  // untrimmed
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre", marque, autre, true), titreAutre);  // not "Titre "
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre", marque, nullptr, false), classe);
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, plat::Ansi("é"), marque, nullptr, false), accent);
    // The mark is matched with its case. Written in capitals it is not found, the caption stays
    // whole and nothing equals "Titre".
    EXPECT_EQ(ChercheNoeudPrefixe(&vue, "Titre", "(CLASSE :", racine, true), nullptr);

    EXPECT_EQ(ChercheNoeudDonnee(&vue, &donnees[2], nullptr), cible);
    EXPECT_EQ(ChercheNoeudDonnee(&vue, &donnees[1], racine), profond);
    // The pointer exists in the tree, but under racine, and the search does not leave the branch
    // it was given.
    EXPECT_EQ(ChercheNoeudDonnee(&vue, &donnees[1], autre), nullptr);
    EXPECT_EQ(ChercheNoeudDonnee(&vue, &donnees[3], nullptr), nullptr);
    EXPECT_EQ(DonneeNoeud(cible), &donnees[2]);
    EXPECT_EQ(DonneeNoeud(nullptr), nullptr);
}

TEST(VuesListes, PointerIndex)
{
    Objets objets;
    objets.push_back(std::make_unique<std::string>("a"));
    objets.push_back(nullptr);
    objets.push_back(std::make_unique<std::string>("b"));
    EXPECT_EQ(DonneIndicePointeur(nullptr, objets, objets[2].get()), 2);
    // Null is searched for like any other value and finds the empty entry at index 1.
    EXPECT_EQ(DonneIndicePointeur(nullptr, objets, nullptr), 1);
    std::string ailleurs;
    EXPECT_EQ(DonneIndicePointeur(nullptr, objets, &ailleurs), -1);
    // A vector of raw pointers is accepted too, and the first of two equal entries is returned.
    std::vector<std::string*> bruts{&ailleurs, &ailleurs};
    EXPECT_EQ(DonneIndicePointeur(nullptr, bruts, &ailleurs), 0);
}
