// The QRB file tree's model: type filter items, refills of a scratch dossier with both filters,
// node paths, the saved filter, and file names made safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "platform/Ini.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/ParamProgramme.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "DossierQRBTest.h"

namespace {

using V = std::vector<std::string>;
using namespace plat::litteraux;

// Expected and obtained lists both pass through this sort, so the tests don't depend on the order
// in which a folder is read.
V Trie(V v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// DonneChaine returns a pointer, and a null one is skipped rather than dereferenced.
V Contenu(const TListeStrings& l)
{
    V v;
    for (int i = 0; i < l.DonneNombre(); ++i)
        if (const std::string* s = l.DonneChaine(i))
            v.push_back(*s);
    return Trie(v);
}

// Records the nodes as "ancestors/text[image]" lines.
class ArbreEnregistre : public TArbreVue {
public:
    // parent is an index into noeuds, -1 for a root. image stays -1 until FixeImage is called,
    // which is how the tests tell a folder node from a file node.
    struct N {
        std::string texte;
        int parent;
        int image = -1;
        bool deploye = false;
    };
    std::vector<N> noeuds;
    void Vide() override { noeuds.clear(); }
    // The handle is the node's index plus one, cast to a pointer, because a null handle already
    // means "no parent". The first node gets handle 1, and a child added under it stores parent 0.
    // Handles therefore hold only until Vide.
    Noeud AjouteNoeud(Noeud parent, const std::string& texte) override
    {
        noeuds.push_back({texte, parent ? static_cast<int>(reinterpret_cast<intptr_t>(parent)) - 1 : -1});
        return reinterpret_cast<Noeud>(static_cast<intptr_t>(noeuds.size()));
    }
    void FixeImage(Noeud n, int image) override { noeuds[Indice(n)].image = image; }
    void Deploie(Noeud n) override { noeuds[Indice(n)].deploye = true; }
    // Undoes the plus one of AjouteNoeud. A null handle must not come here: it would wrap round to
    // a huge index.
    static size_t Indice(Noeud n) { return static_cast<size_t>(reinterpret_cast<intptr_t>(n)) - 1; }
    // Climbs from each node to its root, putting every ancestor's text in front. The root's own
    // text holds a backslash while levels are joined with "/", so
    // "system\config/editions/facture.qrb[2]" reads as three levels, the last one with image 2.
    V Chemins() const
    {
        V v;
        for (const auto& n : noeuds) {
            std::string s = n.texte;
            for (int p = n.parent; p >= 0; p = noeuds[static_cast<size_t>(p)].parent)
                s.insert(0, noeuds[static_cast<size_t>(p)].texte + '/');
            if (n.image >= 0)
                s.append(1, '[').append(std::to_string(n.image)).append(1, ']');
            v.push_back(s);
        }
        return Trie(v);
    }
};

// Each test gets its own scratch dossier, filled before the test body runs, so a test may add
// files or links without disturbing the others.
class ArbreFichiersQRB : public ::testing::Test {
protected:
    void SetUp() override { vttest::EcritDossierQRB(dossier.path()); }
    // Fills the list alone, with a null tree, and returns it sorted. A failed fill is recorded as
    // a test failure but does not stop the caller, which then compares whatever the list holds.
    V Garde(int filtrage, const std::string& motsCles = {})
    {
        TListeStrings liste;
        EXPECT_TRUE(shell::RemplitArbreFichiers(dossier.str(), filtrage, motsCles, nullptr, &liste));
        return Contenu(liste);
    }
    vttest::TempDir dossier;
};

TEST(FiltresTypesQRB, ItemsKindsAndPanels)
{
    // The item's index is not the panel's number: item 5 is panel 13 and item 6 is panel 5. Kinds
    // are separate powers of two that don't follow the list's order either. Panel -1 goes with the
    // items that name no panel, and an index outside 0 to 13 falls back to item 0.
    struct Cas {
        int indice;
        std::string libelle;
        int genre, panneau;
    } cas[] = {
        {0, "Tous", 1, -1},           {1, "Panneau central", 2, 1}, {2, "Panneau haut", 2, 2},
        {3, "Panneau gauche", 2, 3},  {4, "Panneau droit", 2, 4},   {5, "Panneau bas", 2, 13},
        {6, std::string("Panneau d'accès application"_ansi), 2, 5}, {7, "Cube", 32, -1},
        {8, "Agenda", 8, -1},         {9, "Planning", 16, -1},      {10, "Edition", 4, -1},
        {11, "Export", 64, -1},       {12, "Import", 128, -1},      {13, "Scanner", 256, -1},
        {-1, "Tous", 1, -1},          {14, "Tous", 1, -1},          {99, "Tous", 1, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indice);
        const shell::TFiltreTypeQRB& f = shell::FiltreTypeQRB(c.indice);
        EXPECT_EQ(f.libelle, c.libelle);
        EXPECT_EQ(f.genre, c.genre);
        EXPECT_EQ(f.panneau, c.panneau);
    }
    // Compares addresses, not contents: the function must return a reference into the table itself
    // rather than a copy.
    EXPECT_EQ(&shell::FiltresTypesQRB()[13], &shell::FiltreTypeQRB(13));
}

TEST_F(ArbreFichiersQRB, TypeFilterKeepsTheFilesOfItsKind)
{
    // Paths are relative to system/config and use "/". Files of the scratch dossier that the tree
    // never shows, such as "seul" in the keyword test below, are absent even from this full list.
    const V tous = {"acces.qrb",
                    "agenda.qrb",
                    "bas.qrb",
                    "centre.qrb",
                    "cubes/Cube_Ventes.qrb",
                    "cubes/cube_stock.qrb",
                    "droit.qrb",
                    "echanges/export_clients.qrb",
                    "echanges/import_clients.qrb",
                    "editions/annexes/bon.qrb",
                    "editions/facture.qrb",
                    "gauche.qrb",
                    "haut.qrb",
                    "planning/plan.qrb",
                    "scan.qrb"};
    // The number is the filter item's index, not the kind's value. Items 1 to 6 share one kind and
    // are told apart by their panel, so each keeps a single file. The indexes -1 and 20 are
    // outside the table and filter nothing.
    struct Cas {
        int filtrage;
        V gardes;
    } cas[] = {
        {0, tous},
        {1, {"centre.qrb"}},
        {2, {"haut.qrb"}},
        {3, {"gauche.qrb"}},
        {4, {"droit.qrb"}},
        {5, {"bas.qrb"}},
        {6, {"acces.qrb"}},
        {7, {"cubes/Cube_Ventes.qrb", "cubes/cube_stock.qrb"}},
        {8, {"agenda.qrb"}},
        {9, {"planning/plan.qrb"}},
        {10, {"editions/annexes/bon.qrb", "editions/facture.qrb"}},
        {11, {"echanges/export_clients.qrb"}},
        {12, {"echanges/import_clients.qrb"}},
        {13, {"scan.qrb"}},
        {-1, tous},
        {20, tous},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.filtrage);
        EXPECT_EQ(Garde(c.filtrage), Trie(c.gardes));
    }
}

TEST_F(ArbreFichiersQRB, KeywordsMatchFileNamesOnly)
{
    // A semicolon asks for all the words, a comma for any one of them; case and the spaces around
    // a word don't count. So "ventes;cube" keeps only Cube_Ventes.qrb and "ventes;stock" nothing,
    // while "cube, plan" keeps both cubes and the planning file.
    struct Cas {
        std::string motsCles;
        V gardes;
    } cas[] = {
        {"clients", {"echanges/export_clients.qrb", "echanges/import_clients.qrb"}},
        {"CLIENTS;export", {"echanges/export_clients.qrb"}},
        {" clients ; Export ", {"echanges/export_clients.qrb"}},
        {"cube, plan", {"cubes/Cube_Ventes.qrb", "cubes/cube_stock.qrb", "planning/plan.qrb"}},
        {"ventes;cube", {"cubes/Cube_Ventes.qrb"}},
        {"ventes;stock", {}},
        {"planning", {}},   // a folder's name is not matched
        {"echanges", {}},
        {"seul", {}},       // TypeTraitement 1 only: never shown
        {"notes", {}},      // not a QRB file
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motsCles);
        EXPECT_EQ(Garde(shell::FiltreTous, c.motsCles), Trie(c.gardes));
    }
    // Both filters at once.
    EXPECT_EQ(Garde(11, "clients"), V{"echanges/export_clients.qrb"});
}

TEST_F(ArbreFichiersQRB, TreeLeavesOutFoldersWithoutKeptFiles)
{
    ArbreEnregistre arbre;
    TListeStrings liste;
    // An entry left from an earlier fill: it must be gone afterwards, since a fill replaces the
    // list instead of adding to it.
    liste.Ajoute("ancien.qrb");
    // The dossier is given with a trailing "/" here and without one in the next call; both must
    // find system/config. Filter 10 keeps the editions, so the folders of cubes or planning get no
    // node.
    ASSERT_TRUE(shell::RemplitArbreFichiers(dossier.str() + "/", 10, {}, &arbre, &liste));
    EXPECT_EQ(arbre.Chemins(), Trie({"system\\config", "system\\config/editions",
                                     "system\\config/editions/facture.qrb[2]", "system\\config/editions/annexes",
                                     "system\\config/editions/annexes/bon.qrb[2]"}));
    // Files carry an image and folders don't, so the two flags must agree on each node.
    for (const auto& n : arbre.noeuds)
        EXPECT_EQ(n.deploye, n.image < 0) << n.texte;   // every folder node expanded
    EXPECT_EQ(Contenu(liste), Trie({"editions/facture.qrb", "editions/annexes/bon.qrb"}));

    // The tree still holds the previous fill and must be emptied first. The list is null this
    // time: either output can be left out.
    ASSERT_TRUE(shell::RemplitArbreFichiers(dossier.str(), 0, "facture,scan,acces,plan,Ventes,export,import,agenda",
                                            &arbre, nullptr));
    // The image follows the file's kind: here 1 for a panel, 2 edition, 3 agenda, 4 planning, 5
    // cube, 6 export, 7 import and 8 scanner.
    EXPECT_EQ(arbre.Chemins(),
              Trie({"system\\config", "system\\config/acces.qrb[1]", "system\\config/agenda.qrb[3]",
                    "system\\config/scan.qrb[8]", "system\\config/cubes", "system\\config/cubes/Cube_Ventes.qrb[5]",
                    "system\\config/planning", "system\\config/planning/plan.qrb[4]", "system\\config/editions",
                    "system\\config/editions/facture.qrb[2]", "system\\config/echanges",
                    "system\\config/echanges/export_clients.qrb[6]",
                    "system\\config/echanges/import_clients.qrb[7]"}));

    // Nothing kept: an empty tree and an empty list.
    ASSERT_TRUE(shell::RemplitArbreFichiers(dossier.str(), 0, "introuvable", &arbre, &liste));
    // Even the root node is left out when no file passes the filters.
    EXPECT_TRUE(arbre.noeuds.empty());
    EXPECT_TRUE(Contenu(liste).empty());
}

// Two links to the parent folder inside system/config (a loop) neither hang the fill nor list
// a file twice: the parent's own QRB file comes once, through one of the links.
TEST_F(ArbreFichiersQRB, LinksToAParentFolderFillTheTreeOnce)
{
    namespace fs = std::filesystem;
    // The links below are relative, so each resolves from the folder that holds it: ".." from
    // config and "../../.." from annexes both lead to system, which contains config again.
    const fs::path config = dossier.path() / "system" / "config";
    // This type is one that filter 8 keeps, so the file would appear once per link if the fill did
    // not recognise a folder already visited.
    vttest::WriteBytes(dossier.path() / "system" / "dehors.qrb", "TypeTraitement=6\r\n");
    fs::create_directory_symlink("..", config / "parent1");
    fs::create_directory_symlink("..", config / "parent2");
    fs::create_directory_symlink("../../..", config / "editions" / "annexes" / "systeme");
    V liste = Garde(8);
    // Stops the test here on a wrong count, because the lines below index the list. Which link is
    // walked first depends on the order of the folder's entries, so a path through any of the
    // three is accepted.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], "agenda.qrb");
    EXPECT_TRUE(liste[1] == "parent1/dehors.qrb" || liste[1] == "parent2/dehors.qrb" ||
                liste[1] == "editions/annexes/systeme/dehors.qrb")
        << liste[1];
}

TEST(ArbreFichiersQRBAbsent, MissingConfigFolderIsReportedAndChangesNothing)
{
    // The fake service records the message instead of displaying it, and stays installed until the
    // end of the test.
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    vttest::TempDir dossier;
    ArbreEnregistre arbre;
    // Tree and list start with one entry each, to prove that the missing folder is detected before
    // either is emptied.
    arbre.AjouteNoeud(nullptr, "reste");
    TListeStrings liste;
    liste.Ajoute("reste.qrb");
    EXPECT_FALSE(shell::RemplitArbreFichiers(dossier.str(), 0, {}, &arbre, &liste));
    ASSERT_EQ(messages.messages.size(), 1u);
    // The text is in the single-byte ANSI code page, where \xE9 is one accented letter.
    EXPECT_EQ(messages.messages[0].texte, "R\xE9pertoire inexistant : [" + dossier.str() + "/system/config]");
    EXPECT_EQ(arbre.noeuds.size(), 1u);
    EXPECT_EQ(Contenu(liste), V{"reste.qrb"});
}

TEST_F(ArbreFichiersQRB, NodePathNamesOnlyExistingFiles)
{
    const std::string d = dossier.str();
    // The texts are the selected node's ancestors, root first, then the node. They are joined with
    // backslashes, and a separator already ending the dossier isn't doubled. The result keeps the
    // case of the node's text, as in "Centre.qrb", even if the file on disk is written
    // differently.
    struct Cas {
        std::string repDossier;
        V textes;
        std::string chemin;
    } cas[] = {
        {d, {"system\\config", "centre.qrb"}, d + "\\system\\config\\centre.qrb"},
        {d + "/", {"system\\config", "centre.qrb"}, d + "/system\\config\\centre.qrb"},
        {d, {"system\\config", "editions", "annexes", "bon.qrb"}, d + "\\system\\config\\editions\\annexes\\bon.qrb"},
        {d, {"system\\config", "editions"}, ""},        // a folder node
        {d, {"system\\config"}, ""},                     // the root
        {d, {"system\\config", "disparu.qrb"}, ""},      // vanished file
        {d, {"system\\config", "Centre.qrb"}, d + "\\system\\config\\Centre.qrb"},   // case-insensitive lookup
        {d, {}, ""},                                     // no selection
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(shell::CheminNoeud(c.repDossier, c.textes), c.chemin);
    }
}

TEST(FiltrageSauve, WrittenInTheDossierSection)
{
    vttest::TempDir rep;
    const std::string ini = (rep / "VantorTool-builder.ini").string();
    // One section lacks the key and the other has it, so both the adding and the replacing are
    // covered.
    vttest::WriteBytes(ini, "[demo]\r\nLargeurPanneauGauche=200\r\n[autre]\r\nFiltrageTraitements=3\r\n");
    EXPECT_TRUE(shell::EcritFiltrage(ini, "demo", 7));
    EXPECT_TRUE(shell::EcritFiltrage(ini, "autre", 0));
    // An empty section name is refused, and the comparison below shows that nothing was written
    // for it.
    EXPECT_FALSE(shell::EcritFiltrage(ini, "", 5));
    // The whole file is compared: the new key goes at the end of its own section, not of the file,
    // and the other keys and line ends stay as they were.
    EXPECT_EQ(vttest::ReadBytes(ini),
              "[demo]\r\nLargeurPanneauGauche=200\r\nFiltrageTraitements=7\r\n[autre]\r\nFiltrageTraitements=0\r\n");
    EXPECT_EQ(shell::LitDispositionPanneaux(ini, "demo").filtrage, 7);
}

TEST(FiltreMotsCles, KeysThatRefillTheTree)
{
    // In these rows, codes from 32 up refill the tree; below 32 only 8 and 13 do. 31 and 32 test
    // the two sides of that limit.
    const struct {
        int code;
        bool relance;
    } cas[] = {{8, true}, {13, true}, {32, true}, {46, true}, {65, true}, {0, false},
               {9, false}, {16, false}, {17, false}, {27, false}, {31, false}};
    for (const auto& c : cas)
        EXPECT_EQ(shell::ToucheRelanceFiltre(c.code), c.relance) << c.code;
}

TEST(NomFichierQRB, EveryOtherCharacterBecomesAnUnderscore)
{
    // ASCII letters, digits, ".", "-" and "_" are kept, and any other byte becomes one underscore,
    // so the length never changes. "Facture été" is converted to the ANSI code page first, where
    // each accented letter is one byte: the space and the two accents give three underscores. The
    // row with a zero byte passes its length, or the string would end at "a".
    const struct {
        std::string nom, normalise;
    } cas[] = {
        {"facture_2024-v2.qrb", "facture_2024-v2.qrb"},
        {"mon fichier", "mon_fichier"},
        {std::string("Facture été"_ansi), "Facture__t_"},
        {std::string("\x80uros \xA4"), "_uros__"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"..", ".."},
        {"tab\tnl\r\n", "tab_nl__"},
        {std::string("a\0b", 3), "a_b"},
        {"", ""},
    };
    for (const auto& c : cas) {
        // The name is changed in place, so the test works on a copy of the constant row.
        std::string nom = c.nom;
        NormaliseNomFichier(nom);
        EXPECT_EQ(nom, c.normalise) << c.nom;
    }
}

} // namespace
