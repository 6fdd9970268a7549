// Smartphone layout of a screen block: filling the grid, columns, rows, exchanges, taking zones
// out, drag and drop, and writing the places back.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "platform/CodePage.h"
#include "designer/DispositionSmartphone.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ZoneTypeHTMLLibelle.h"

// Row and column in failure messages.
void PrintTo(const TCelluleMobile& c, std::ostream* os)
{
    *os << "(" << c.Ligne << "," << c.Colonne << ")";
}

namespace {

using namespace plat::litteraux;
using C = TCelluleMobile;

// A screen block whose context holds two forms (depth first: the first, then the second).
const char* Ecran = "[tpl_traitement]\n"
                    "    [tpl_config]\n"
                    "        TypeTraitement=2\n"
                    "    [/tpl_config]\n"
                    "    [tpl_contexte]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n"
                    "[/tpl_traitement]\n";

// Gives each of the two forms in Ecran a fake window and captures the messages shown, so that a
// TDispositionSmartphone built on Traitement() finds the zones a test puts on premiere and
// seconde. A test sets Row and Col on its zones, builds the layout, acts on it, then compares
// working places through Place().
class Disposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // A fatal check, because the next two lines index f[0] and f[1].
        ASSERT_EQ(f.size(), 2u);
        // Surface ties a form of the block to the zones of a fake window, following the listing
        // order: first form to premiere, second to seconde.
        f[0]->Surface = premiere.DonneStructure();
        f[1]->Surface = seconde.DonneStructure();
    }
    void TearDown() override
    {
        // The windows are declared after doc, so they are destroyed before it. Unhooking the forms
        // here keeps them from pointing at structures that are already gone.
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        for (auto* x : f)
            x->Surface = nullptr;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A marked zone (row -1: unplaced) with a control, listed on the window.
    ZoneTest* Zone(FausseFenetre& f, const std::string& id, int row, int col, bool mobile = true,
                   std::uint16_t code = 1002)
    {
        // Ownership passes to the window's structure on the next line. The raw pointer stays
        // usable for the test only while the zone is listed there.
        auto* z = new ZoneTest(f.DonneStructure(), Traitement(), code);
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->CreeControle(&f, 0, 0, 10, 10);
        z->Id = id;
        z->MobileOk = mobile;
        z->Row = row;
        z->Col = col;
        return z;
    }
    // Reads the working place, which the layout changes as it goes, and not Row and Col, which
    // change only on Valide().
    static C Place(const TTableauZoneType* z) { return {z->LigneMobileTravail, z->ColonneMobileTravail}; }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }

    // Destruction runs in reverse order of declaration: the message service is uninstalled before
    // the fake it points to goes, and the windows go before the document.
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    FausseFenetre premiere, seconde;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
};

TEST_F(Disposition, FillsTheGridFromEveryFormAndContainerOfTheScreen)
{
    ZoneTest* a = Zone(premiere, "A", 3, 1);
    // Not marked, so its row 9 must not count: the largest row expected below is 5.
    Zone(premiere, "HORS", 9, 0, false);
    // A marked container is not placed; its marked inner zones are.
    auto* cadre = new ZoneTest(premiere.DonneStructure(), Traitement(), 1006);
    premiere.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(cadre));
    cadre->MobileOk = true;
    // Were the container itself placed, this row would raise the largest row to 20 and fill cell
    // (20,0), which is checked to be empty.
    cadre->Row = 20;
    auto* interne = new FausseFenetre;
    cadre->CreeControle(&premiere, 0, 0, 100, 100, interne);
    auto* dedans = new ZoneTest(interne->DonneStructure(), Traitement(), 1009);
    interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    dedans->Id = "DEDANS";
    dedans->MobileOk = true;
    dedans->Row = -1;
    ZoneTest* b = Zone(seconde, "B", 5, 0);
    ZoneTest* c = Zone(seconde, "C", -1, 2);

    TDispositionSmartphone d(Traitement());
    // Zones come form by form in document order, and a container is replaced at its position by
    // its marked inner zones.
    EXPECT_EQ(d.DonneZones(), (std::vector<TTableauZoneType*>{a, dedans, b, c}));
    // Largest row 5: 500 rows more, then one per unplaced zone, below every placed one. The
    // largest column counts that of an unplaced zone too.
    EXPECT_EQ(d.DonneNombreLignes(), 5 + 500 + 2);
    // C is unplaced, yet its Col of 2 still makes 2 + 1 = 3 columns.
    EXPECT_EQ(d.DonneNombreColonnes(), 3);
    // Unplaced zones take the rows after the largest one, 5, in list order: DEDANS gets 6 and C
    // gets 7. They go to column 0, even though C carries Col 2.
    EXPECT_EQ(Place(dedans), (C{6, 0}));
    EXPECT_EQ(Place(c), (C{7, 0}));
    EXPECT_EQ(Place(a), (C{3, 1}));
    // Row 0 holds the column titles, numbered from 1 while the column index starts at 0.
    EXPECT_EQ(d.DonneTexte({0, 0}), "Colonne 1");
    EXPECT_EQ(d.DonneTexte({0, 1}), "Colonne 2");
    EXPECT_EQ(d.DonneTexte({3, 1}), "A||Saisie");
    EXPECT_EQ(d.DonneTexte({6, 0}), "DEDANS||Bouton");
    EXPECT_EQ(d.DonneTexte({20, 0}), "");
    EXPECT_EQ(d.ZoneEn({5, 0}), b);
    // The initial current cell is the first one under the titles, although no zone stands there.
    EXPECT_EQ(d.DonneCourante(), (C{1, 0}));
    EXPECT_TRUE(messages.messages.empty());
    // Nothing is written back before OK.
    EXPECT_EQ(c->Row, -1);
    EXPECT_EQ(c->Col, 2);
}

// A zone in column Col needs Col + 1 columns. Beyond five, each column refused gives its own
// message: Col 6 needs 7, so the grid stops at 5 with 2 refusals.
TEST_F(Disposition, ColumnsFollowTheLargestColumnUpToFive)
{
    const std::tuple<int, int, int> cas[] = {
        // largest Col, columns, refusals
        {0, 1, 0}, {3, 4, 0}, {4, 5, 0}, {5, 5, 1}, {6, 5, 2},
    };
    for (const auto& [col, colonnes, refus] : cas) {
        // The fake accumulates messages, and zones stay on the window between cases. Both are
        // emptied so that the counts belong to this case alone.
        messages.messages.clear();
        premiere.DonneStructure()->VideZones();
        Zone(premiere, "Z", 1, col);
        TDispositionSmartphone d(Traitement());
        EXPECT_EQ(d.DonneNombreColonnes(), colonnes) << col;
        EXPECT_EQ(messages.messages.size(), static_cast<size_t>(refus)) << col;
        for (const auto& m : messages.messages)
            EXPECT_EQ(m.texte, "5 colonnes au maximum");
    }
}

TEST_F(Disposition, PlacesNoGridCanShowAreReadAsNone)
{
    // Row 0 belongs to the titles, so a zone saved there counts as unplaced.
    ZoneTest* ligneZero = Zone(premiere, "L0", 0, 1);
    // A row this large is treated as unplaced too, and must not size the grid.
    ZoneTest* loin = Zone(premiere, "LOIN", 2000000000, 0);
    // Only the column is unusable here: row 2 is kept and the column falls back to 0.
    ZoneTest* negative = Zone(premiere, "NEG", 2, -3);
    TDispositionSmartphone d(Traitement());
    // The only usable row is 2, so 2 + 500, plus one row for each of the two zones read as
    // unplaced, makes 504.
    EXPECT_EQ(d.DonneNombreLignes(), 2 + 500 + 2);
    // The first free row after the largest usable one, 2, is 3. LOIN follows on 4.
    EXPECT_EQ(Place(ligneZero), (C{3, 0}));
    EXPECT_EQ(Place(loin), (C{4, 0}));
    EXPECT_EQ(Place(negative), (C{2, 0}));
    EXPECT_EQ(d.DonneTexte({0, 0}), "Colonne 1");
}

TEST_F(Disposition, CellTextsNameTheZoneAndItsType)
{
    auto* libelle = new TZoneTypeHTMLLibelle(premiere.DonneStructure(), Traitement());
    premiere.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(libelle));
    // Converted from the source encoding to the ANSI code page, so that the text stored and the
    // name expected hold the same bytes.
    const std::string avecTexte = plat::Ansi("Prénom");
    const std::tuple<std::string, std::string, std::string> cas[] = {
        // first text, identifier, name shown
        {avecTexte, "LIB1", avecTexte},
        {"", "LIB1", "LIB1"},
        {"", "", "Texte vide"},
    };
    // The name falls back in steps: the first text, then the identifier when that text is empty,
    // then "Texte vide" when both are.
    for (const auto& [texte, id, nom] : cas) {
        libelle->Texte->Vide();
        libelle->Texte->Ajoute(texte);
        libelle->Id = id;
        EXPECT_EQ(TDispositionSmartphone::TexteZone(*libelle), nom + "||Texte simple") << id;
    }
    // This type has no text to fall back from, so without an identifier the part before "||" stays
    // empty. The zone is never listed on the window: TexteZone is static and needs no grid.
    ZoneTest autre(premiere.DonneStructure(), Traitement(), 1007);
    EXPECT_EQ(TDispositionSmartphone::TexteZone(autre), "||Image");
}

TEST_F(Disposition, NoMarkedZoneGivesAnEmptyGridOfOneColumn)
{
    Zone(premiere, "A", 1, 0, false);
    TDispositionSmartphone d(Traitement());
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(d.DonneNombreColonnes(), 1);
    // No placed row and no unplaced zone leave only the 500 spare rows.
    EXPECT_EQ(d.DonneNombreLignes(), 500);
    EXPECT_EQ(d.DonneTexte({1, 0}), "");
}

TEST_F(Disposition, ExchangesMoveTheCurrentCellWithItsZone)
{
    // A at (2,0), B at (2,1), C at (3,1); two columns, last row 502.
    struct Cas {
        // The cell selected before the exchange.
        C courante;
        SensEchange sens;
        // The expected return value of Echange. When it is false, no zone and no current cell may
        // move.
        bool fait;
        // The places of A, B and C afterwards, then the current cell, which follows the zone it
        // was on.
        C a, b, c, apres;
    };
    // In the first case, A at (2,0) goes right: it swaps with B, so A is at (2,1), B at (2,0), C
    // is untouched and the current cell becomes (2,1).
    const Cas cas[] = {
        {{2, 0}, SensEchange::Droite, true, {2, 1}, {2, 0}, {3, 1}, {2, 1}},
        {{2, 1}, SensEchange::Gauche, true, {2, 1}, {2, 0}, {3, 1}, {2, 0}},
        {{2, 1}, SensEchange::Bas, true, {2, 0}, {3, 1}, {2, 1}, {3, 1}},
        {{3, 1}, SensEchange::Haut, true, {2, 0}, {3, 1}, {2, 1}, {2, 1}},
        // An empty neighbour: the zone moves into it.
        {{2, 0}, SensEchange::Haut, true, {1, 0}, {2, 1}, {3, 1}, {1, 0}},
        {{2, 0}, SensEchange::Bas, true, {3, 0}, {2, 1}, {3, 1}, {3, 0}},
        // Edges and the title row.
        {{1, 0}, SensEchange::Haut, false, {2, 0}, {2, 1}, {3, 1}, {1, 0}},
        {{0, 0}, SensEchange::Bas, false, {2, 0}, {2, 1}, {3, 1}, {0, 0}},
        {{502, 0}, SensEchange::Bas, false, {2, 0}, {2, 1}, {3, 1}, {502, 0}},
        {{2, 0}, SensEchange::Gauche, false, {2, 0}, {2, 1}, {3, 1}, {2, 0}},
        {{0, 1}, SensEchange::Gauche, false, {2, 0}, {2, 1}, {3, 1}, {0, 1}},
        {{2, 1}, SensEchange::Droite, false, {2, 0}, {2, 1}, {3, 1}, {2, 1}},
        {{0, 0}, SensEchange::Droite, false, {2, 0}, {2, 1}, {3, 1}, {0, 0}},
    };
    ZoneTest* a = Zone(premiere, "A", 2, 0);
    ZoneTest* b = Zone(premiere, "B", 2, 1);
    ZoneTest* c = Zone(premiere, "C", 3, 1);
    int n = 0;
    for (const Cas& k : cas) {
        // Each case starts from the same places: a new layout reads Row and Col again, and
        // exchanges change only the working places.
        TDispositionSmartphone d(Traitement());
        // Largest row 3 plus 500 gives 503 rows, so 502 is the last index. The case at the bottom
        // edge depends on it.
        ASSERT_EQ(d.DonneNombreLignes(), 503);
        d.SelectionneCellule(k.courante);
        EXPECT_EQ(d.Echange(k.sens), k.fait) << n;
        EXPECT_EQ(Place(a), k.a) << n;
        EXPECT_EQ(Place(b), k.b) << n;
        EXPECT_EQ(Place(c), k.c) << n;
        EXPECT_EQ(d.DonneCourante(), k.apres) << n;
        ++n;
    }
}

// Zones of the removed column go to column 0, one per row, after the largest row among the columns
// that remain.
TEST_F(Disposition, RemovingTheLastColumnMovesItsZonesBelowTheOthers)
{
    ZoneTest* a = Zone(premiere, "A", 4, 0);
    ZoneTest* b = Zone(premiere, "B", 2, 1);
    ZoneTest* c = Zone(premiere, "C", 1, 2);
    ZoneTest* e = Zone(seconde, "E", 6, 2);
    {
        TDispositionSmartphone d(Traitement());
        ASSERT_EQ(d.DonneNombreColonnes(), 3);
        // The scripted answer to the confirmation is no, so nothing may change, neither the
        // columns nor the places.
        messages.reponses = {false};
        EXPECT_FALSE(d.SupprimeDerniereColonne());
        EXPECT_EQ(d.DonneNombreColonnes(), 3);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].titre, "Suppression de la dernière colonne"_ansi);
        // The message numbers columns from 1, so column index 2 is shown as 3.
        EXPECT_EQ(messages.messages[0].texte, "Suppression de la colonne n°3"_ansi);
        EXPECT_EQ(Place(c), (C{1, 2}));
    }
    TDispositionSmartphone d(Traitement());
    // A current cell in the column about to go, to check that it ends up in the last remaining
    // one, at (1,1).
    d.SelectionneCellule({1, 2});
    messages.reponses = {true};
    EXPECT_TRUE(d.SupprimeDerniereColonne());
    EXPECT_EQ(d.DonneNombreColonnes(), 2);
    EXPECT_EQ(Place(a), (C{4, 0}));
    EXPECT_EQ(Place(b), (C{2, 1}));
    // The remaining zones reach row 4 with A, so C takes 5 and E takes 6. The row 6 that E had in
    // the removed column does not count.
    EXPECT_EQ(Place(c), (C{5, 0}));
    EXPECT_EQ(Place(e), (C{6, 0}));
    EXPECT_EQ(d.DonneCourante(), (C{1, 1}));
    EXPECT_EQ(d.DonneTexte({0, 2}), "");

    // Down to one column, which stays.
    messages.reponses = {true};
    EXPECT_TRUE(d.SupprimeDerniereColonne());
    // Column 0 now holds A, C and E in rows 4, 5 and 6, so B lands on 7.
    EXPECT_EQ(Place(b), (C{7, 0}));
    messages.messages.clear();
    // The limit is checked before asking: the only message is the refusal, with no confirmation
    // first.
    EXPECT_FALSE(d.SupprimeDerniereColonne());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"1 colonne au minimum"}));
}

TEST_F(Disposition, AddingColumnsStopsAtFive)
{
    Zone(premiere, "A", 1, 0);
    TDispositionSmartphone d(Traitement());
    // Here i is the number of columns after the addition: the grid starts with one, and four
    // additions reach five.
    for (int i = 2; i <= 5; ++i)
        EXPECT_TRUE(d.AjouteColonne());
    EXPECT_EQ(d.DonneTexte({0, 4}), "Colonne 5");
    EXPECT_FALSE(d.AjouteColonne());
    EXPECT_EQ(d.DonneNombreColonnes(), 5);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"5 colonnes au maximum"}));
}

TEST_F(Disposition, InsertingAndDeletingRows)
{
    ZoneTest* a = Zone(premiere, "A", 1, 0);
    ZoneTest* b = Zone(premiere, "B", 3, 1);
    ZoneTest* c = Zone(premiere, "C", 3, 0);
    ZoneTest* e = Zone(premiere, "E", 4, 0);
    TDispositionSmartphone d(Traitement());
    d.SelectionneCellule({3, 1});
    // Inserts above the current row, across every column: B and C on row 3 and E on row 4 go down
    // by one, while A on row 1 stays.
    d.InsereLigne();
    EXPECT_EQ(Place(a), (C{1, 0}));
    EXPECT_EQ(Place(b), (C{4, 1}));
    EXPECT_EQ(Place(c), (C{4, 0}));
    EXPECT_EQ(Place(e), (C{5, 0}));
    // Still 4 + 500: the last row was empty, so the shift needs no extra one.
    // InsertingAtTheLastRowGrowsTheGrid covers the other case.
    EXPECT_EQ(d.DonneNombreLignes(), 504);
    EXPECT_EQ(d.DonneTexte({4, 0}), "C||Saisie");
    EXPECT_EQ(d.DonneTexte({3, 0}), "");

    // A row holding a zone stays.
    d.SelectionneCellule({4, 0});
    // The current cell is on the row now holding B and C. The refusal shows a message and moves
    // nothing.
    EXPECT_FALSE(d.SupprimeLigne());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Impossible de supprimer une ligne contenant des zones"}));
    EXPECT_EQ(Place(e), (C{5, 0}));
    // An empty row: every row below moves up.
    d.SelectionneCellule({2, 1});
    EXPECT_TRUE(d.SupprimeLigne());
    EXPECT_EQ(Place(a), (C{1, 0}));
    EXPECT_EQ(Place(b), (C{3, 1}));
    EXPECT_EQ(Place(c), (C{3, 0}));
    EXPECT_EQ(Place(e), (C{4, 0}));
}

TEST_F(Disposition, InsertingAtTheLastRowGrowsTheGrid)
{
    ZoneTest* a = Zone(premiere, "A", 1, 0);
    TDispositionSmartphone d(Traitement());
    // A grid of 1 + 500 rows ends at index 500. Dragging is the way to bring a zone there, and the
    // drop also makes that cell current.
    ASSERT_TRUE(d.CommenceGlisser({1, 0}));
    ASSERT_TRUE(d.SurvoleGlisser({500, 0}));
    ASSERT_TRUE(d.TermineGlisser({500, 0}));
    d.InsereLigne();
    // The zone on the last row is pushed from 500 to 501, so the grid must grow from 501 to 502
    // rows.
    EXPECT_EQ(Place(a), (C{501, 0}));
    EXPECT_EQ(d.DonneNombreLignes(), 502);
}

TEST_F(Disposition, OkWritesThePlacesBackAndUnmarksZonesTakenOut)
{
    ZoneTest* a = Zone(premiere, "A", 2, 0);
    // Unplaced: the layout gives it row 3, under A's row 2, and column 0. Valide() later writes
    // that place to Row and Col.
    ZoneTest* b = Zone(premiere, "B", -1, 1);
    ZoneTest* c = Zone(seconde, "C", 1, 1);
    {
        // Cancel: the layout goes without writing anything.
        TDispositionSmartphone d(Traitement());
        d.SelectionneCellule({2, 0});
        d.RetireZone();
        d.SelectionneCellule({1, 1});
        d.Echange(SensEchange::Gauche);
    }
    EXPECT_TRUE(a->MobileOk);
    // Even the place worked out for the unplaced B is dropped: its Row is still -1 and its Col
    // still 1.
    EXPECT_EQ(std::tuple(a->Row, a->Col, b->Row, b->Col, c->Row, c->Col), std::tuple(2, 0, -1, 1, 1, 1));

    TDispositionSmartphone d(Traitement());
    d.SelectionneCellule({2, 0});
    EXPECT_TRUE(d.RetireZone());
    EXPECT_EQ(d.DonneTexte({2, 0}), "");
    d.SelectionneCellule({2, 1});
    // An empty cell has nothing to take out, and adds nothing to the list of zones removed.
    EXPECT_FALSE(d.RetireZone());
    EXPECT_EQ(d.DonneZonesRetirees(), (std::vector<TTableauZoneType*>{a}));
    d.SelectionneCellule({1, 1});
    d.Echange(SensEchange::Gauche);
    d.Valide();
    EXPECT_FALSE(a->MobileOk);
    EXPECT_FALSE(static_cast<FauxControle*>(a->Controle)->marqueur);
    // A, taken out, is reset to row -1 and column 0. B receives its computed place (3,0), and C
    // the (1,0) it was exchanged into.
    EXPECT_EQ(std::tuple(a->Row, a->Col, b->Row, b->Col, c->Row, c->Col), std::tuple(-1, 0, 3, 0, 1, 0));
    EXPECT_TRUE(b->MobileOk);
    std::string ligne;
    a->EcritLigneZone(ligne, "");
    // A zone taken out must leave none of the three keys in its saved line.
    EXPECT_EQ(ligne.find("MobileOk"), std::string::npos);
    EXPECT_EQ(ligne.find("Row="), std::string::npos);
    EXPECT_EQ(ligne.find("Col="), std::string::npos);
    // The same string is passed again, so it is emptied first to keep A's line out of the search.
    ligne.clear();
    c->EcritLigneZone(ligne, "");
    EXPECT_NE(ligne.find("MobileOk=Oui,Row=1,Col=0"), std::string::npos) << ligne;
}

TEST(DispositionSmartphone, CellUnderThePointer)
{
    struct Cas {
        int x, y, premiereColonne, premiereLigne;
        // Widths by column index, not by position on screen. Columns past the end of the list take
        // the default width.
        std::vector<int> largeurs;
        C cellule;
    };
    // The title row stays on top when scrolled. With widths {100, 200}, x = 150 is past the 100 of
    // column 0, so column 1; x = 310 is past 300, so column 2. With column 1 first and 60 wide, x
    // = 50 is in it and x = 70 in column 2.
    const Cas cas[] = {
        {0, 0, 0, 1, {}, {0, 0}},
        {290, 36, 0, 1, {}, {0, 0}},
        {291, 37, 0, 1, {}, {1, 1}},
        {600, 100, 0, 1, {}, {2, 2}},
        // Scrolled: the first visible column and row below the titles.
        {10, 40, 2, 11, {}, {11, 2}},
        {300, 80, 1, 5, {}, {6, 2}},
        // Columns of their own widths.
        {150, 40, 0, 1, {100, 200}, {1, 1}},
        {310, 40, 0, 1, {100, 200}, {1, 2}},
        {50, 40, 1, 1, {100, 60}, {1, 1}},
        {70, 40, 1, 1, {100, 60}, {1, 2}},
        {-1, -1, 0, 1, {}, {-1, -1}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TDispositionSmartphone::CelluleSousPointeur(k.x, k.y, k.premiereColonne, k.premiereLigne, k.largeurs),
                  k.cellule)
            << k.x << "," << k.y;
}

TEST_F(Disposition, DragsOnlyToEmptyCellsOfTheGrid)
{
    ZoneTest* a = Zone(premiere, "A", 1, 0);
    ZoneTest* b = Zone(premiere, "B", 2, 1);
    TDispositionSmartphone d(Traitement());
    // Nothing to drag from an empty cell or the titles.
    EXPECT_FALSE(d.CommenceGlisser({3, 0}));
    // With no drag under way, hovering over and dropping on a free cell are both refused.
    EXPECT_FALSE(d.SurvoleGlisser({4, 0}));
    EXPECT_FALSE(d.TermineGlisser({4, 0}));
    EXPECT_FALSE(d.CommenceGlisser({0, 0}));

    // The zones give two columns and 2 + 500 = 502 rows, so the last cell is (501,1). The accepted
    // target comes last because it moves A away from the (1,0) where each drag starts.
    const std::pair<C, bool> cibles[] = {
        {{2, 1}, false},    // occupied
        {{1, 0}, false},    // itself
        {{0, 1}, false},    // a column title
        {{3, 2}, false},    // past the last column
        {{502, 0}, false},  // past the last row
        {{-1, 0}, false},
        {{501, 1}, true},
    };
    for (const auto& [cible, accepte] : cibles) {
        // A drop ends the drag whether or not it is accepted, so every target needs a new start.
        ASSERT_TRUE(d.CommenceGlisser({1, 0}));
        EXPECT_EQ(d.SurvoleGlisser(cible), accepte) << cible.Ligne << "," << cible.Colonne;
        EXPECT_EQ(d.TermineGlisser(cible), accepte);
        EXPECT_FALSE(d.GlisserEnCours());
        if (!accepte) {
            EXPECT_EQ(Place(a), (C{1, 0}));
        }
    }
    EXPECT_EQ(Place(a), (C{501, 1}));
    EXPECT_EQ(d.DonneCourante(), (C{501, 1}));

    // The acceptance is the last answer's; a drop elsewhere than accepted is checked again.
    ASSERT_TRUE(d.CommenceGlisser({2, 1}));
    EXPECT_TRUE(d.SurvoleGlisser({3, 1}));
    // A now stands on (501,1), so this last answer is no, and the drop on (3,1) fails although
    // that cell is free and was accepted before.
    EXPECT_FALSE(d.SurvoleGlisser({501, 1}));
    EXPECT_FALSE(d.TermineGlisser({3, 1}));
    ASSERT_TRUE(d.CommenceGlisser({2, 1}));
    EXPECT_TRUE(d.SurvoleGlisser({3, 1}));
    // The last answer was yes, but for (3,1). The cell really dropped on is occupied by A, so B
    // stays.
    EXPECT_FALSE(d.TermineGlisser({501, 1}));
    EXPECT_EQ(Place(b), (C{2, 1}));
}

} // namespace
