/*
 * Runs TStructRepertoire and the ListeFichiers functions against small folder trees written to a
 * temporary directory, then compares lists, trees, counters and the disk with what is expected.
 * Tree building, filtering, deletion and copying work on what an earlier Parcourt left in Racine,
 * so those tests scan first and assert that it returned 1. Small doubles stand in for the tree
 * view, the labels and the event pump and record the calls they get. The tests assume no order of
 * names within a folder, so most comparisons sort both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/StructRepertoire.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Pompe.h"
#include "platform/Services.h"
#include "tests/support/TestSupport.h"

using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Copies the entries in list order. An entry whose pointer is null is skipped, so the vector can
// be shorter than DonneNombre.
std::vector<std::string> Contenu(const TListeStrings& l)
{
    std::vector<std::string> v;
    for (int i = 0; i < l.DonneNombre(); ++i)
        if (const std::string* s = l.DonneChaine(i))
            v.push_back(*s);
    return v;
}

// Sorts its own copy, by byte value: a dot comes before capitals and capitals before small
// letters, which is why the expected lists read ".htaccess", "Makefile", "a.php".
std::vector<std::string> Trie(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

using V = std::vector<std::string>;

// Records what RemplitArbre builds, one "parent>text[image]" line per node.
class FauxArbre : public TArbreVue {
public:
    struct N {
        std::string texte;
        // Index of the parent in noeuds, or -1 for a top-level node.
        int parent;
        // Stays at -1 until FixeImage is called, which Chemins takes as "no image" and shows
        // without brackets.
        int image = -1;
        bool deploye = false;
    };
    std::vector<N> noeuds;
    // Counts the calls to Vide. Since Vide also clears noeuds, a count of 1 with nodes still
    // present proves that the view was emptied before it was filled.
    int vidages = 0;
    void Vide() override
    {
        noeuds.clear();
        ++vidages;
    }
    Noeud AjouteNoeud(Noeud parent, const std::string& texte) override
    {
        // A handle is the node's index plus one, so that the first node is not mistaken for a null
        // parent. The first node gets handle 1, and a child added under it stores parent 0.
        noeuds.push_back({texte, parent ? static_cast<int>(reinterpret_cast<intptr_t>(parent)) - 1 : -1});
        return reinterpret_cast<Noeud>(static_cast<intptr_t>(noeuds.size()));
    }
    void FixeImage(Noeud n, int image) override { noeuds[Indice(n)].image = image; }
    void Deploie(Noeud n) override { noeuds[Indice(n)].deploye = true; }
    // Turns a handle back into an index: handle 1 gives 0. The handle must not be null, because 0
    // - 1 wraps to a huge size_t and would index far outside noeuds.
    static size_t Indice(Noeud n) { return static_cast<size_t>(reinterpret_cast<intptr_t>(n)) - 1; }
    // "parent/child[image]" for every node, sorted.
    V Chemins() const
    {
        V v;
        for (const auto& n : noeuds) {
            std::string s = n.texte;
            // Climbs from parent to parent and puts each name in front, so a1.qrb becomes
            // A1/a1.qrb, then A/A1/a1.qrb, then Racine/A/A1/a1.qrb. It ends because a parent is
            // always added before its children and so has a smaller index.
            for (int p = n.parent; p >= 0; p = noeuds[static_cast<size_t>(p)].parent)
                s.insert(0, noeuds[static_cast<size_t>(p)].texte + '/');
            if (n.image >= 0)
                s.append(1, '[').append(std::to_string(n.image)).append(1, ']');
            v.push_back(s);
        }
        return Trie(v);
    }
};

class FauxLibelle : public TControleTexte {
public:
    // Keeps each text in order of arrival, so that a test can check how many updates came as well
    // as the last one.
    std::vector<std::string> textes;
    void FixeTexte(const std::string& t) override { textes.push_back(t); }
};

// Counts the event-pump calls while installed.
class CompteurPompe : public plat::ServicePompe {
public:
    int appels = 0;
    void TraiteMessagesEnAttente() override { ++appels; }

private:
    // Built from this object along with the counter, so declaring a CompteurPompe in a test is
    // enough for the pump calls to reach it.
    plat::ServiceInstalle<plat::ServicePompe> installe_{this};
};

// Turns a local date and time into nanoseconds since the epoch, the unit that
// plat::FixeDateModification and dateModification are used with here.
int64_t Date(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2019 is stored as 119 and 2.
    tm.tm_year = annee - 1900;
    tm.tm_mon = mois - 1;
    tm.tm_mday = jour;
    tm.tm_hour = heure;
    tm.tm_min = minute;
    tm.tm_sec = seconde;
    // -1 lets mktime work out whether daylight saving time applies. With 0, a summer date such as
    // 7 June 2018 could come out an hour off in some time zones.
    tm.tm_isdst = -1;
    // The cast comes before the product so that the multiplication is done in 64 bits.
    return static_cast<int64_t>(std::mktime(&tm)) * 1000000000;
}

} // namespace

TEST(StructRepertoire, MasksExtensionRuleDatesAndWordFilters)
{
    vttest::TempDir dir;
    for (const char* n : {"a.php", "b.htm", "c.html", "d.ico", "e.txt", ".htaccess", "f.js", "Makefile"})
        WriteBytes(dir / n, "x");
    std::filesystem::create_directory(dir / "sous.php");   // folders are never listed as files

    TListeStrings l;
    // The mask .htaccess.* also accepts the bare name .htaccess, while f.js and Makefile match no
    // mask of the list.
    ListeFichiers(dir.str(), l, "*.php,*.htm,*.html,*.ico,*.txt,.htaccess.*");
    EXPECT_EQ(Trie(Contenu(l)), (V{".htaccess", "a.php", "b.htm", "c.html", "d.ico", "e.txt"}));
    l.Vide();
    // The mask *.* also takes Makefile, which has no dot. Eight files therefore give nine names,
    // a.php being the double.
    ListeFichiers(dir.str(), l, "*.*,*.php");   // a file matching two masks comes twice
    EXPECT_EQ(Trie(Contenu(l)), (V{".htaccess", "Makefile", "a.php", "a.php", "b.htm", "c.html", "d.ico", "e.txt", "f.js"}));
    l.Vide();
    // The folder may end with a backslash, as here, or not, as in the other calls. The result also
    // shows that .htaccess does not count as a file without extension.
    ListeFichiersMasque(dir.str() + "\\", l, "*");   // no dot in the mask: files without extension
    EXPECT_EQ(Contenu(l), (V{"Makefile"}));
    l.Vide();
    // Masks ignore case, and the name comes back as it is written on disk.
    ListeFichiers(dir.str(), l, "*.PHP");
    EXPECT_EQ(Contenu(l), (V{"a.php"}));

    // Dates: a suffix "name\tYYYY-MM-DD\tHH:MM:SS" in local time; otherwise a minimum date.
    ASSERT_TRUE(plat::FixeDateModification((dir / "a.php").string(), Date(2019, 3, 4, 5, 6, 7)));
    l.Vide();
    // The file is dated 2019, before the minimum of 2020, and is listed all the same: once the
    // date suffix is requested, the minimum date no longer filters.
    ListeFichiersMasque(dir.str(), l, "a.php", "20200101", true);
    EXPECT_EQ(Contenu(l), (V{"a.php\t2019-03-04\t05:06:07"}));
    l.Vide();
    // Without the suffix the minimum applies: a.php from 2019 is dropped, while e.txt, written a
    // moment ago, stays.
    ListeFichiers(dir.str(), l, "*.php,*.txt", "20200101");
    EXPECT_EQ(Contenu(l), (V{"e.txt"}));
    l.Vide();
    // The minimum day is included: a file dated 4 March 2019 at 05:06:07 passes a minimum of
    // 20190304.
    ListeFichiers(dir.str(), l, "*.php", "20190304");
    EXPECT_EQ(Contenu(l), (V{"a.php"}));

    // Word filters.
    vttest::TempDir mots;
    for (const char* n : {"Alpha_Beta.txt", "alpha.txt", "BETA.txt", "gamma.txt"})
        WriteBytes(mots / n, "");
    // A semicolon asks for every part and a comma for at least one, without regard to case and
    // with spaces trimmed. So "alpha;beta" keeps Alpha_Beta.txt alone, while " ALPHA , beta "
    // keeps three files. A lone semicolon keeps everything and a lone comma nothing. The tab in
    // the last filter finds nothing because no date suffix was requested.
    struct Cas {
        const char* filtre;
        V attendu;
    } cas[] = {
        {"", {"Alpha_Beta.txt", "BETA.txt", "alpha.txt", "gamma.txt"}},
        {"alpha;beta", {"Alpha_Beta.txt"}},
        {" ALPHA , beta ", {"Alpha_Beta.txt", "BETA.txt", "alpha.txt"}},
        {";", {"Alpha_Beta.txt", "BETA.txt", "alpha.txt", "gamma.txt"}},
        {",", {}},
        {"alpha; ", {}},   // a part that trims to nothing is never found
        {"txt\t2", {}},
    };
    for (const auto& c : cas) {
        l.Vide();
        // Passing std::nullopt as the mask lists files of any name, so the word filter alone
        // decides the result.
        ListeFichiers(mots.str(), l, std::nullopt, {}, false, c.filtre);
        EXPECT_EQ(Trie(Contenu(l)), c.attendu) << "filter: " << c.filtre;
    }
    // With a date suffix the filter also sees the date.
    l.Vide();
    ASSERT_TRUE(plat::FixeDateModification((mots / "gamma.txt").string(), Date(2019, 3, 4, 5, 6, 7)));
    // The other three files carry the date of the test run, so gamma.txt is the single match.
    ListeFichiers(mots.str(), l, std::nullopt, {}, true, "2019-03-04");
    EXPECT_EQ(Contenu(l).size(), 1u);
}

TEST(StructRepertoire, ScanBuildsTheTreeAndTheResultList)
{
    vttest::TempDir dir;
    auto racine = dir / "racine";
    std::filesystem::create_directories(racine / "A" / "A1");
    std::filesystem::create_directories(racine / "B");
    // This folder stays empty to show the difference between the scanned tree, which keeps it, and
    // the tree view, which leaves it out.
    std::filesystem::create_directories(racine / "Vide");
    WriteBytes(racine / "r.qrb", "");
    WriteBytes(racine / "r.txt", "");
    WriteBytes(racine / "A" / "a.qrb", "");
    WriteBytes(racine / "A" / "A1" / "a1.qrb", "");
    WriteBytes(racine / "B" / "b.qrb", "");

    TStructRepertoire s;
    TListeStrings resultat;
    // Keeps the root folder's own files out of the result list, but not out of Racine.Fichiers or
    // the count: r.qrb is among the 4 files counted and missing from the 3 paths listed.
    s.IgnoreFichiersRacine = true;
    ASSERT_EQ(s.Parcourt(racine.string(), "Racine", "*.qrb", &resultat), 1);
    // The scan clears the flag, so it must be set again before each Parcourt that needs it.
    EXPECT_FALSE(s.IgnoreFichiersRacine);
    EXPECT_EQ(s.NbFichiers, 4);
    EXPECT_EQ(s.Racine.Nom, "Racine");
    EXPECT_EQ(s.Racine.Chemin, racine.string());
    EXPECT_EQ(Contenu(s.Racine.Fichiers), (V{"r.qrb"}));
    // The scan joins names to the root path with backslashes, whereas the relative paths checked
    // further down use forward slashes.
    std::string base = racine.string() + "\\";
    EXPECT_EQ(Trie(Contenu(resultat)), (V{base + "A\\A1\\a1.qrb", base + "A\\a.qrb", base + "B\\b.qrb"}));
    // A folder's files come before those of its sub-folders.
    auto v = Contenu(resultat);
    // Gives the position of a path in the result list. A missing path would give the size of the
    // list, but the comparison above has already proved that both paths are there.
    auto pos = [&](const std::string& p) { return std::find(v.begin(), v.end(), p) - v.begin(); };
    EXPECT_LT(pos(base + "A\\a.qrb"), pos(base + "A\\A1\\a1.qrb"));
    ASSERT_EQ(s.Racine.SousRepertoires.size(), 3u);
    // The order of the sub-folders is not assumed, so A is found by its name.
    for (const auto& sous : s.Racine.SousRepertoires) {
        EXPECT_EQ(sous->Chemin, base + sous->Nom);
        if (sous->Nom == "A") {
            ASSERT_EQ(sous->SousRepertoires.size(), 1u);
            EXPECT_EQ(sous->SousRepertoires[0]->Chemin, base + "A\\A1");
        }
    }

    // Tree view and relative paths, in one walk; folders without files are left out.
    FauxArbre arbre;
    TListeStrings relatifs;
    s.RemplitArbre(&arbre, nullptr, nullptr, &relatifs);
    EXPECT_EQ(arbre.vidages, 1);
    EXPECT_EQ(arbre.Chemins(), (V{"Racine", "Racine/A", "Racine/A/A1", "Racine/A/A1/a1.qrb", "Racine/A/a.qrb",
                                  "Racine/B", "Racine/B/b.qrb", "Racine/r.qrb"}));
    // The folder names in this test have no dot and the file names have one, so the dot tells them
    // apart: folders must be expanded and files must not.
    EXPECT_TRUE(std::all_of(arbre.noeuds.begin(), arbre.noeuds.end(),
                            [](const FauxArbre::N& n) { return n.deploye == (n.texte.find('.') == std::string::npos); }));
    // r.qrb appears here although IgnoreFichiersRacine kept it out of resultat, because these
    // paths come from the tree and not from the result list.
    EXPECT_EQ(Trie(Contenu(relatifs)), (V{"A/A1/a1.qrb", "A/a.qrb", "B/b.qrb", "r.qrb"}));

    // Not recursive.
    TStructRepertoire plat;
    // No mask, no result list and no recursion: r.qrb and r.txt are both counted, and the
    // sub-folders are not even recorded.
    ASSERT_EQ(plat.Parcourt(racine.string(), "R", std::nullopt, nullptr, false), 1);
    EXPECT_EQ(plat.NbFichiers, 2);
    EXPECT_TRUE(plat.Racine.SousRepertoires.empty());

    // A missing root: 0, the previous tree kept, the counters reset.
    s.NbCopies = 3;
    EXPECT_EQ(s.Parcourt((dir / "absente").string(), "X", "*.qrb", &resultat), 0);
    EXPECT_EQ(s.NbFichiers, 0);
    EXPECT_EQ(s.NbCopies, 0);
    EXPECT_EQ(s.Racine.Nom, "Racine");
    EXPECT_EQ(s.Racine.SousRepertoires.size(), 3u);
}

// Links back to the scanned folder or above it make loops: each real folder is entered once,
// through whichever name comes first, and the scan ends.
TEST(StructRepertoire, FolderLoopsThroughLinksAreEnteredOnce)
{
    vttest::TempDir dir;
    auto systeme = dir / "system";
    auto config = systeme / "config";
    std::filesystem::create_directories(config / "sous");
    WriteBytes(systeme / "s.qrb", "");
    WriteBytes(config / "c.qrb", "");
    WriteBytes(config / "sous" / "b.qrb", "");
    // A relative link target is resolved from the folder that holds the link. So haut1 and haut2
    // lead to system, ici to config itself, and retour, one level deeper, to system again.
    std::filesystem::create_directory_symlink("..", config / "haut1");
    std::filesystem::create_directory_symlink("..", config / "haut2");
    std::filesystem::create_directory_symlink(".", config / "ici");
    std::filesystem::create_directory_symlink("../..", config / "sous" / "retour");

    TStructRepertoire s;
    TListeStrings resultat;
    ASSERT_EQ(s.Parcourt(config.string(), "config", "*.qrb", &resultat), 1);
    // system/ is reached once (by haut1 or haut2), config/ itself never again.
    EXPECT_EQ(s.NbFichiers, 3);
    V noms;
    // The path of s.qrb depends on which link was followed first, so only the part after the last
    // backslash is compared.
    for (const std::string& chemin : Contenu(resultat))
        noms.push_back(chemin.substr(chemin.find_last_of('\\') + 1));
    EXPECT_EQ(Trie(noms), (V{"b.qrb", "c.qrb", "s.qrb"}));
    FauxArbre arbre;
    s.RemplitArbre(&arbre);
    EXPECT_EQ(arbre.noeuds.size(), 6u);   // config, sous, one of haut1/haut2, and the three files
}

TEST(StructRepertoire, ClassifiesQrbFilesByKindAndPanel)
{
    vttest::TempDir dir;
    auto chemin = (dir / "f.qrb").string();
    // One file content with the mask passed and the expected answer. The genre is not the number
    // in the file: 6 gives 8, 10 gives 256, and 0, 2, 3 and 5 all give 2. Names are matched whole
    // and with their case, while spaces around the equals sign are accepted. In the last case
    // panel 9 is not taken, so the 2 on the next line becomes the panel, and the final value is
    // read without a line end.
    struct Cas {
        std::string contenu;
        int masque;
        bool resultat;
        int genre, panneau;
    } cas[] = {
        {"[tpl_x]\r\n    TypeTraitement=6\r\n", 8188, true, 8, -1},
        {"TypePanneau=3\r\nTypeTraitement=0\r\n", 8188, true, 2, 3},
        {"TypePanneau = 13\r\nTypeTraitement =  10\r\n", 8188, true, 256, 13},
        {"TypeTraitement=6\r\nTypePanneau=3\r\n", 8188, true, 8, -1},   // panel after the kind: unseen
        {"TypeTraitement=1\r\n", 8188, false, -1, -1},
        {"TypeTraitement=11\r\n", 8188, true, 4, -1},
        {"TypeTraitement=13\r\n", 8188, true, 32, -1},
        {"TypeTraitement=5\r\n", 8188, true, 2, -1},
        {"TypeTraitement=6\r\nTypeTraitement=2\r\n", 512, true, 2, -1},   // the first value the mask allows
        {"TypeTraitement=6\r\n", 7680, false, -1, -1},
        {"TypeTraitementX=6\r\n", 8188, false, -1, -1},
        {"typetraitement=6\r\n", 8188, false, -1, -1},
        {"TypePanneau=9\r\nx=2\r\nTypeTraitement=3", 8188, true, 2, 2},   // the key stays armed
    };
    for (const auto& c : cas) {
        WriteBytes(chemin, c.contenu);
        TStructRepertoire s;
        // Both start at 0, so the -1 expected in the failing cases proves that the call writes its
        // outputs even when it returns false.
        int genre = 0, panneau = 0;
        EXPECT_EQ(s.ClasseFichierQRB(chemin, genre, panneau, c.masque), c.resultat) << c.contenu;
        EXPECT_EQ(genre, c.genre) << c.contenu;
        EXPECT_EQ(panneau, c.panneau) << c.contenu;
    }
    TStructRepertoire s;
    int genre = 0, panneau = 0;
    EXPECT_FALSE(s.ClasseFichierQRB((dir / "absent.qrb").string(), genre, panneau, 8188));
    EXPECT_EQ(genre, -1);
    EXPECT_EQ(panneau, -1);

    // A key across the 199,999-byte boundary of the reads is still seen.
    for (size_t decalage : {5u, 14u, 15u, 16u}) {
        std::string texte(199999 - decalage, ' ');
        WriteBytes(chemin, texte + "TypeTraitement=7\r\n");
        EXPECT_TRUE(s.ClasseFichierQRB(chemin, genre, panneau, 8188)) << decalage;
        EXPECT_EQ(genre, 16);
    }

    // A zero byte ends the scan of its block; the next block is scanned, with the keys it armed.
    struct CasZero {
        // Built with an explicit length, because a plain literal would stop at its first zero
        // byte. The filler brings the first part to 199,999 bytes, so the text after it opens the
        // second block. In the last two cases a space after the name decides: with it the key is
        // armed before the zero and "=6" completes it, without it the name is lost.
        std::string contenu;
        bool resultat;
        int genre, panneau;
    } casZero[] = {
        {std::string("x\0TypeTraitement=6\r\n", 20), false, -1, -1},
        {std::string("TypeTraitement=\0 6\r\n", 20), false, -1, -1},
        {std::string("TypePanneau=2\r\n\0", 16) + std::string(199999 - 16, 'z') + "TypeTraitement=6\r\n", true, 8, 2},
        {std::string("TypeTraitement\0", 15) + std::string(199999 - 15, 'z') + "=6\r\n", false, -1, -1},
        {std::string("TypeTraitement \0", 16) + std::string(199999 - 16, 'z') + " =6\r\n", true, 8, -1},
    };
    for (const auto& c : casZero) {
        WriteBytes(chemin, c.contenu);
        // Failures print the size, since the contents hold zero bytes and run to about 200,000
        // characters.
        EXPECT_EQ(s.ClasseFichierQRB(chemin, genre, panneau, 8188), c.resultat) << c.contenu.size();
        EXPECT_EQ(genre, c.genre) << c.contenu.size();
        EXPECT_EQ(panneau, c.panneau) << c.contenu.size();
    }
}

TEST(StructRepertoire, FilterKeepsWantedKindsAndPanels)
{
    vttest::TempDir dir;
    auto racine = dir / "config";
    std::filesystem::create_directories(racine / "sous");
    std::filesystem::create_directories(racine / "autre");
    WriteBytes(racine / "ecran.qrb", "TypeTraitement=0\r\n");
    WriteBytes(racine / "gauche.qrb", "TypePanneau=2\r\nTypeTraitement=2\r\n");
    WriteBytes(racine / "agenda.qrb", "TypeTraitement=6\r\n");
    WriteBytes(racine / "un.qrb", "TypeTraitement=1\r\n");
    WriteBytes(racine / "sous" / "export.qrb", "TypeTraitement=8\r\n");
    WriteBytes(racine / "sous" / "liste.qrb", "TypeTraitement=2\r\n");
    WriteBytes(racine / "autre" / "cube.qrb", "TypeTraitement=12\r\n");

    {
        TStructRepertoire s;
        TListeStrings resultat;
        ASSERT_EQ(s.Parcourt(racine.string(), "config", "*.qrb", &resultat), 1);
        // A kind of 1 with a panel of -1 keeps each file that can be classified, whatever its kind
        // or panel, and gives it an image index, shown in brackets below.
        s.FiltreFichiersQRB(nullptr, 1, -1);
        FauxArbre arbre;
        s.RemplitArbre(&arbre);
        EXPECT_EQ(arbre.Chemins(), (V{"config", "config/agenda.qrb[3]", "config/autre", "config/autre/cube.qrb[5]",
                                      "config/ecran.qrb[1]", "config/gauche.qrb[1]", "config/sous",
                                      "config/sous/export.qrb[6]", "config/sous/liste.qrb[1]"}));
        EXPECT_EQ(resultat.DonneNombre(), 6);   // un.qrb is never classified
        // The names and their images are parallel lists, so removing a file must remove the entry
        // at the same index from both.
        EXPECT_EQ(s.Racine.Fichiers.DonneNombre(), s.Racine.ImagesFichiers.DonneNombre());
    }
    {
        // Forms only, panel type 1 (a file without panel counts as 1): the folder left without
        // files disappears from the tree and the list.
        TStructRepertoire s;
        // The filter is not given this list and still shortens it: the scan remembers its address,
        // so the list must still exist when FiltreFichiersQRB runs.
        TListeStrings resultat;
        ASSERT_EQ(s.Parcourt(racine.string(), "config", "*.qrb", &resultat), 1);
        // gauche.qrb goes because its panel is 2, agenda.qrb, export.qrb and cube.qrb because of
        // their kind. ecran.qrb and liste.qrb name no panel and pass as 1.
        s.FiltreFichiersQRB(nullptr, 2, 1);
        FauxArbre arbre;
        TListeStrings relatifs;
        s.RemplitArbre(&arbre, nullptr, nullptr, &relatifs);
        EXPECT_EQ(arbre.Chemins(), (V{"config", "config/ecran.qrb[1]", "config/sous", "config/sous/liste.qrb[1]"}));
        EXPECT_EQ(Trie(Contenu(relatifs)), (V{"ecran.qrb", "sous/liste.qrb"}));
        std::string base = racine.string() + "\\";
        EXPECT_EQ(Trie(Contenu(resultat)), (V{base + "ecran.qrb", base + "sous\\liste.qrb"}));
    }
    {
        TStructRepertoire s;
        ASSERT_EQ(s.Parcourt(racine.string(), "config", "*.qrb"), 1);
        // With panel 2, files that name no panel are refused, which leaves gauche.qrb. The filter
        // also works when Parcourt was given no result list.
        s.FiltreFichiersQRB(nullptr, 2, 2);
        EXPECT_EQ(Contenu(s.Racine.Fichiers), (V{"gauche.qrb"}));
    }
}

TEST(StructRepertoire, DeletesTheScannedTree)
{
    vttest::TempDir dir;
    auto racine = dir / "r";
    std::filesystem::create_directories(racine / "a" / "b");
    std::filesystem::create_directories(racine / "c");
    WriteBytes(racine / "x.css", "");
    WriteBytes(racine / "a" / "y.css", "");
    WriteBytes(racine / "a" / "b" / "z.css", "");
    WriteBytes(racine / "c" / "garde.txt", "");   // not scanned: its folder stays
    // A read-only file must not stop the deletion: folder a is expected to be gone below, and that
    // requires removing y.css first.
    ASSERT_TRUE(plat::FixeAttributs((racine / "a" / "y.css").string(), plat::AttributLectureSeule));

    TStructRepertoire s;
    ASSERT_EQ(s.Parcourt(racine.string(), "r", "*.css"), 1);
    FauxLibelle progression;
    s.LibelleProgression = &progression;
    CompteurPompe pompe;
    s.SupprimeArborescence(nullptr, false, true);
    EXPECT_EQ(pompe.appels, 4);   // once per folder: r, a, b, c
    // One text per deleted file, whereas the pump is called per folder, even for c where nothing
    // was scanned.
    EXPECT_EQ(progression.textes.size(), 3u);
    EXPECT_NE(std::find(progression.textes.begin(), progression.textes.end(),
                        "Suppression fichier : " + racine.string() + "/x.css"),
              progression.textes.end());
    EXPECT_TRUE(std::filesystem::exists(racine));
    EXPECT_FALSE(std::filesystem::exists(racine / "a"));
    EXPECT_FALSE(std::filesystem::exists(racine / "x.css"));
    EXPECT_TRUE(std::filesystem::exists(racine / "c" / "garde.txt"));
    EXPECT_EQ(s.Racine.Fichiers.DonneNombre(), 1);   // the tree is unchanged

    // Runs on the same tree in memory, whose files are already gone from the disk, so the deletion
    // has to cope with missing files.
    s.SupprimeArborescence(nullptr, true, false);
    EXPECT_TRUE(std::filesystem::exists(racine));    // still holds c/garde.txt
}

TEST(StructRepertoire, CopiesTheTreeWithDatesAndProgress)
{
    vttest::TempDir dir;
    auto racine = dir / "src";
    std::filesystem::create_directories(racine / "s1" / "s2");
    WriteBytes(racine / "r.txt", "racine");
    WriteBytes(racine / "s1" / "a.txt", "aaa");
    WriteBytes(racine / "s1" / "s2" / "b.txt", std::string(10000, 'b'));
    const int64_t date = Date(2018, 6, 7, 8, 9, 10);
    for (const char* f : {"r.txt", "s1/a.txt", "s1/s2/b.txt"})
        ASSERT_TRUE(plat::FixeDateModification((racine / f).string(), date));
    ASSERT_TRUE(plat::FixeAttributs((racine / "s1" / "a.txt").string(), plat::AttributLectureSeule));

    TStructRepertoire s;
    ASSERT_EQ(s.Parcourt(racine.string(), "src"), 1);
    // None of these three levels exists yet, so the copy has to create the whole chain.
    s.RepertoireDestination = dir.str() + "/dest/deux/niveaux";
    FauxLibelle progression, total;
    s.LibelleProgression = &progression;
    s.LibelleTotal = &total;
    CompteurPompe pompe;
    ASSERT_TRUE(s.CopieArborescence(nullptr, true)) << s.MessageErreur;
    EXPECT_EQ(s.NbCopies, 3);
    // The tree has three files and three folders, so this number does not tell which of the two
    // the pump follows.
    EXPECT_EQ(pompe.appels, 3);
    auto dest = dir / "dest" / "deux" / "niveaux";
    EXPECT_EQ(ReadBytes(dest / "r.txt"), "racine");
    EXPECT_EQ(ReadBytes(dest / "s1" / "a.txt"), "aaa");
    EXPECT_EQ(ReadBytes(dest / "s1" / "s2" / "b.txt"), std::string(10000, 'b'));
    // The date flag applies to the starting folder's files only.
    EXPECT_NE(plat::InfosFichier((dest / "r.txt").string())->dateModification, date);
    // The copy was started with the flag set, and r.txt did not keep its date. Files in
    // sub-folders keep the source date regardless, and the read-only attribute is carried over
    // too.
    EXPECT_EQ(plat::InfosFichier((dest / "s1" / "a.txt").string())->dateModification, date);
    EXPECT_EQ(plat::InfosFichier((dest / "s1" / "s2" / "b.txt").string())->dateModification, date);
    EXPECT_TRUE(plat::InfosFichier((dest / "s1" / "a.txt").string())->lectureSeule);
    // Stops the test here if no text came, because back() on an empty vector is undefined.
    ASSERT_FALSE(total.textes.empty());
    EXPECT_EQ(total.textes.back(), plat::Ansi("Total : 3 fichiers - Transférés : 3 - En attente : 0"));
    EXPECT_EQ(progression.textes.back().rfind("Transfert : ", 0), 0u);

    // A destination folder that cannot be made: its path is named.
    WriteBytes(dir / "fichier", "");
    TStructRepertoire t;
    ASSERT_EQ(t.Parcourt(racine.string(), "src"), 1);
    // The parent is a plain file, so no folder can be created under it.
    t.RepertoireDestination = (dir / "fichier" / "sous").string();
    EXPECT_FALSE(t.CopieArborescence());
    EXPECT_EQ(t.MessageErreur, plat::Ansi("Impossible de créer le répertoire <") + t.RepertoireDestination + ">");

    // A scanned file gone before the copy: the copy stops and names it.
    std::filesystem::remove(racine / "s1" / "s2" / "b.txt");
    TStructRepertoire u;
    ASSERT_EQ(u.Parcourt(racine.string(), "src"), 1);
    WriteBytes(racine / "r.txt", "x");
    u.RepertoireDestination = (dir / "dest2").string();
    // The file must be removed after Parcourt: removed earlier, like b.txt, it would not be in the
    // tree and the copy would not look for it.
    std::filesystem::remove(racine / "s1" / "a.txt");
    EXPECT_FALSE(u.CopieArborescence());
    EXPECT_EQ(u.MessageErreur, "Impossible de copier le fichier <" + racine.string() + "/s1/a.txt>");
}
