// The QRB file tree widget on a scratch dossier: type filter saved and applied, keywords typed
// in the edit, empty folders hidden, the selected file's path and the search of a node.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "platform/Ini.h"
#include "platform/qt/QtPlatform.h"
#include "shell/qt/ArbreFichiers.h"
#include "support/TestSupport.h"
#include "../DossierQRBTest.h"
#include "support/EnfantNomme.h"

namespace {

using V = std::vector<std::string>;

// Sorts a copy in byte order, so upper case comes before lower case: "Cube_Ventes.qrb" before
// "cube_stock.qrb". A comparison needs both sides passed through it.
V Trie(V v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Every node as "ancestors/text".
void Noeuds(const QTreeWidgetItem* n, const std::string& prefixe, V& v)
{
    // Lists a parent before its children and never looks at whether a node is hidden: a
    // filtered-out file has to be absent from the tree, not just hidden, for the expected lists to
    // match.
    for (int i = 0; i < n->childCount(); ++i) {
        const std::string chemin = prefixe + plat::DepuisQString(n->child(i)->text(0));
        v.push_back(chemin);
        Noeuds(n->child(i), chemin + "/", v);
    }
}

// Each test gets a fresh scratch dossier, already filled into the tree without a filter. The
// settings file is only named here, not created, so a key read from it was written by the widget.
class ArbreFichiersQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        vttest::EcritDossierQRB(dossier.path());
        arbre.FixeFichierParametres(ini);
        // The list handed over here is the one that the fill below, which takes only a path, loads
        // with the QRB files found.
        arbre.FixeDossier(dossier.str(), "demo", &liste);
        arbre.RemplitArbreFichiers(dossier.str());
    }
    V Arbre() const
    {
        V v;
        // Starting from the invisible root makes the top-level node "system\config" part of the
        // result.
        Noeuds(vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->invisibleRootItem(), "", v);
        return Trie(v);   // folders come in the file system's order
    }
    void Relache(int touche, const QString& texte = {})
    {
        // Only the release is sent, without a press, so the edit's text stays as the test set it.
        // sendEvent delivers at once: the tree can be read as soon as this returns.
        QKeyEvent e(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB"), &e);
    }
    void Tape(const QString& texte)
    {
        vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->setText(texte);
        // Qt's codes for letter keys are those of the upper-case letters, so "clients" ends with
        // the release of S. An empty text has no last character and stands for a Backspace.
        Relache(texte.isEmpty() ? int(Qt::Key_Backspace) : int(texte.back().toUpper().unicode()), texte.right(1));
    }
    void ChoisitType(int indice)
    {
        vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->setCurrentIndex(indice);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
        // emitted by hand.
        emit vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->activated(indice);
    }
    std::string Filtrage() const { return plat::LitCleIni(ini, "demo", "FiltrageTraitements"); }

    vttest::TempDir dossier;
    vttest::TempDir rep;
    // Built from `rep`, which must therefore be declared before it. That folder is apart from the
    // dossier, so the settings never lie among the files walked.
    const std::string ini = (rep / "VantorTool-builder.ini").string();
    TListeStrings liste;
    // Declared last, so it is destroyed before the list it was given a pointer to.
    TArbreFichiers arbre;
};

TEST_F(ArbreFichiersQt, ControlsAndFirstFill)
{
    ASSERT_EQ(vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->count(), 14);
    EXPECT_EQ(vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->itemText(0), "Tous");
    EXPECT_EQ(vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->itemText(6),
              QString::fromUtf8("Panneau d'accès application"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(arbre, "cboFiltreTraitementsQRB")->itemText(13), "Scanner");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->toolTip(),
              QString::fromUtf8("Mots-clés de recherche (séparateur ',' = OU - séparateur ';' = ET)"));

    ASSERT_EQ(vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->topLevelItemCount(), 1);
    const QTreeWidgetItem* racine = vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->topLevelItem(0);
    EXPECT_EQ(racine->text(0), "system\\config");
    EXPECT_TRUE(racine->isExpanded());
    const V noeuds = Arbre();
    EXPECT_EQ(noeuds.size(), 1u + 8 + 5 + 7);   // root, 8 files, 5 folders, 7 files below
    // A folder with no QRB file to show gets no node, nor does a file of another extension.
    for (const char* absent : {"system\\config/interne", "system\\config/vide", "system\\config/notes.txt"})
        EXPECT_EQ(std::count(noeuds.begin(), noeuds.end(), absent), 0) << absent;
    // The list counts files only: 8 at the root and 7 below, without the 6 folder nodes.
    EXPECT_EQ(liste.DonneNombre(), 15);
    EXPECT_FALSE(arbre.ChercheNoeud("centre.qrb")->icon(0).isNull());
}

TEST_F(ArbreFichiersQt, TypeFilterIsSavedAndKeywordsSwitchItBackToAll)
{
    // Left in the edit to show that choosing a type clears the keywords.
    vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->setText("reste");
    ChoisitType(7);   // "Cube"
    EXPECT_EQ(Filtrage(), "7");
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->text().isEmpty());
    // The folders leading to a kept file stay, the others go.
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/cubes", "system\\config/cubes/Cube_Ventes.qrb",
                          "system\\config/cubes/cube_stock.qrb"}));
    EXPECT_EQ(liste.DonneNombre(), 2);

    // Typing a keyword puts the type back to 0 and saves that too, replacing the 7 above.
    Tape("clients");
    EXPECT_EQ(arbre.DonneFiltrage(), 0);
    EXPECT_EQ(Filtrage(), "0");
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/echanges", "system\\config/echanges/export_clients.qrb",
                          "system\\config/echanges/import_clients.qrb"}));

    // Both words are required, whatever their case: export_clients.qrb has "clients" but not
    // "import", so it drops out.
    Tape("clients;IMPORT");
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/echanges", "system\\config/echanges/import_clients.qrb"}));
    // One word is enough: "ventes" keeps Cube_Ventes.qrb and "plan" keeps plan.qrb.
    Tape("ventes,plan");
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/cubes", "system\\config/cubes/Cube_Ventes.qrb",
                          "system\\config/planning", "system\\config/planning/plan.qrb"}));

    // Control keys do not refill; Enter and Backspace do.
    vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->setText("");
    Relache(Qt::Key_Shift);
    Relache(Qt::Key_Tab);
    // Still the root, 2 folders and 2 files of the last search. The edit is empty by now, so a
    // refill would have given 21 nodes.
    EXPECT_EQ(Arbre().size(), 5u);
    Relache(Qt::Key_Return, "\r");
    EXPECT_EQ(Arbre().size(), 21u);
    vttest::Enfant<QLineEdit>(arbre, "edtFiltreQRB")->setText("scan");
    Relache(Qt::Key_Backspace);
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/scan.qrb"}));
}

TEST_F(ArbreFichiersQt, RestoredFilterAppliesWithoutSaving)
{
    arbre.FixeFiltrage(10);
    arbre.RemplitArbreFichiers(dossier.str());
    // The key is still missing from the settings: setting the filter from code applies it at the
    // next fill but does not write it.
    EXPECT_EQ(Filtrage(), "");
    EXPECT_EQ(Arbre(), Trie({"system\\config", "system\\config/editions", "system\\config/editions/facture.qrb",
                          "system\\config/editions/annexes", "system\\config/editions/annexes/bon.qrb"}));
    arbre.FixeFiltrage(40);   // no such item: no selection, every kind shown
    EXPECT_EQ(arbre.DonneFiltrage(), -1);
    arbre.RemplitArbreFichiers(dossier.str());
    EXPECT_EQ(Arbre().size(), 21u);
}

TEST_F(ArbreFichiersQt, KeywordsNeedAnOpenDossier)
{
    arbre.FixeDossier("", "", &liste);
    ChoisitType(0);
    Tape("scan");
    // The nodes from SetUp are all still there: with an empty dossier path, neither the type
    // choice nor the keyword changes the tree.
    EXPECT_EQ(Arbre().size(), 21u);
}

// Each folder shows its files in name order ignoring case, then its sub-folders in name order,
// whatever order the disk keeps them in; the dossier's list of QRB files follows the tree.
TEST(ArbreFichiersOrdre, FilesThenFoldersInNameOrder)
{
    vttest::TempDir dossier;
    const std::filesystem::path config = dossier / "system" / "config";
    // Written in another order than the tree's.
    for (const char* f : {"Ventes/Facture.qrb", "Ventes/avoir.qrb", "achats/commande.qrb", "Zones.qrb",
                          "fournisseur_fiche.qrb", "accueil.qrb", "fournisseurs_liste.qrb"}) {
        std::filesystem::create_directories((config / f).parent_path());
        vttest::WriteBytes(config / f, "TypeTraitement=0\r\n");
    }
    TListeStrings liste;
    TArbreFichiers arbre;
    arbre.FixeDossier(dossier.str(), "demo", &liste);
    // The second pass shows that a fill replaces the nodes and the list's entries instead of
    // adding to them.
    for (int fois = 0; fois < 2; ++fois) {
        arbre.RemplitArbreFichiers(dossier.str());
        V noeuds;
        Noeuds(vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->invisibleRootItem(), "", noeuds);
        // Not sorted here, since the order is what is tested. "fournisseurs_liste" precedes
        // "fournisseur_fiche" as when letters are compared in upper case: S is 83 and the
        // underscore 95, whereas a lower-case s, 115, would come after it.
        EXPECT_EQ(noeuds, (V{"system\\config", "system\\config/accueil.qrb", "system\\config/fournisseurs_liste.qrb",
                             "system\\config/fournisseur_fiche.qrb", "system\\config/Zones.qrb",
                             "system\\config/achats", "system\\config/achats/commande.qrb", "system\\config/Ventes",
                             "system\\config/Ventes/avoir.qrb", "system\\config/Ventes/Facture.qrb"}));
        V fichiers;
        for (int i = 0; i < liste.DonneNombre(); ++i)
            fichiers.push_back(*liste.DonneChaine(i));
        // Paths are relative to system/config, with forward slashes, and folders have no entry of
        // their own.
        EXPECT_EQ(fichiers, (V{"accueil.qrb", "fournisseurs_liste.qrb", "fournisseur_fiche.qrb", "Zones.qrb",
                               "achats/commande.qrb", "Ventes/avoir.qrb", "Ventes/Facture.qrb"}));
    }
}

TEST_F(ArbreFichiersQt, SelectedFileAndNodeSearch)
{
    std::string texte = "x";
    // With nothing selected the path is empty and the caller's text is left untouched.
    EXPECT_EQ(arbre.DonneFichierSelectionne(&texte), "");   // no selection
    EXPECT_EQ(texte, "x");

    ASSERT_TRUE(arbre.SelectionneNoeud("bon.qrb"));
    EXPECT_EQ(arbre.DonneFichierSelectionne(&texte), dossier.str() + "\\system\\config\\editions\\annexes\\bon.qrb");
    EXPECT_EQ(texte, "bon.qrb");
    ASSERT_TRUE(arbre.SelectionneNoeud("centre.qrb"));
    EXPECT_EQ(arbre.DonneFichierSelectionne(), dossier.str() + "\\system\\config\\centre.qrb");
    ASSERT_TRUE(arbre.SelectionneNoeud("editions"));   // a folder names no file
    EXPECT_EQ(arbre.DonneFichierSelectionne(&texte), "");
    // Unlike the case without a selection, the node's text is given even though the path is empty.
    EXPECT_EQ(texte, "editions");

    // The node search respects case, unlike the keywords.
    EXPECT_EQ(arbre.ChercheNoeud("CENTRE.qrb"), nullptr);
    EXPECT_EQ(arbre.ChercheNoeud("system\\config"), vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->topLevelItem(0));
    QTreeWidgetItem* cubes = arbre.ChercheNoeud("cubes");
    ASSERT_NE(cubes, nullptr);
    EXPECT_EQ(arbre.ChercheNoeud("centre.qrb", cubes), nullptr);   // only below the start node
    EXPECT_EQ(arbre.ChercheNoeud("cube_stock.qrb", cubes)->parent(), cubes);
    EXPECT_FALSE(arbre.SelectionneNoeud("introuvable.qrb"));

    int ouvertures = 0;
    QObject::connect(&arbre, &TArbreFichiers::OuvertureDemandee, [&ouvertures] { ++ouvertures; });
    // Emitted directly in place of a mouse double-click. The node is a folder, and the request to
    // open is still passed on, once.
    emit vttest::Enfant<QTreeWidget>(arbre, "TWFichiers")->itemDoubleClicked(cubes, 0);
    EXPECT_EQ(ouvertures, 1);
}

} // namespace
