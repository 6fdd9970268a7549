// The selection frame: its grips by zone kind, their places, the hit test, the drag with its
// minimum sizes, the setters that move the zone's control, and the panels it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "EnvironnementZones.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace {

using namespace poignee;

// Panels and pointer shapes, recorded.
struct Trace {
    struct Panneau {
        std::int32_t couleur;
        TRectangleCadre place;
        // Entries stay in the list after their panel is destroyed; only this flag changes, so a
        // test can count live panels and still read the last place of each.
        bool vivant = true;
    };
    std::vector<Panneau> panneaux;
    std::vector<int> curseurs;
    int vivants() const
    {
        int n = 0;
        for (const auto& p : panneaux)
            n += p.vivant ? 1 : 0;
        return n;
    }
};

// Panel that writes its place and its end into the trace. It keeps an index, not a pointer to its
// entry, because each push_back may reallocate the vector. The trace must not be cleared while a
// panel lives, since the destructor still writes to that index.
class PanneauVu : public TPanneauCadre {
public:
    PanneauVu(Trace& t, std::size_t i) : trace_(t), indice_(i) {}
    ~PanneauVu() override { trace_.panneaux[indice_].vivant = false; }
    // Receives left, top, width and height but stores edges: (100, 50, 80, 1) becomes {100, 50,
    // 180, 51}, with right and bottom just past the last pixel.
    void Place(int g, int h, int l, int ht) override { trace_.panneaux[indice_].place = {g, h, g + l, h + ht}; }

private:
    Trace& trace_;
    std::size_t indice_;
};

class ServiceVu : public TServiceCadres {
public:
    TPanneauCadre* CreePanneau(TSurfaceConception&, std::int32_t couleur) override
    {
        // The entry goes in first, so size() - 1 is the index of the panel created on the next
        // line. The panel is handed over as a raw pointer that the frame has to delete; the live
        // count falling to zero checks that.
        trace.panneaux.push_back({couleur, {}});
        return new PanneauVu(trace, trace.panneaux.size() - 1);
    }
    std::int32_t DonneCouleurFenetre(const TSurfaceConception&) override { return couleurFenetre; }
    void FixeCurseur(TSurfaceConception&, int type) override { trace.curseurs.push_back(type); }

    Trace trace;
    std::int32_t couleurFenetre = 0xFFFFFF;
};

std::string Ecran(bool impression)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "[/tpl_traitement]\n";
}

// Public: the tables of cases build their zones through it.
class CadreTest : public ::testing::Test {
public:
    CadreTest()
    {
        // One memo field (M) and one text field (A), so that the field zones below can be told
        // apart by the type of the database field they name.
        auto table = std::make_unique<TTableBDD>("CLIENT");
        for (const auto& [nom, type] : {std::pair{"CLIENT.NOTES", "M"}, std::pair{"CLIENT.NOM", "A"}}) {
            table->Champs.push_back(std::make_unique<TChampBDD>(table.get()));
            table->Champs.back()->Nom = nom;
            table->Champs.back()->Type = type;
        }
        bdd.Tables.push_back(std::move(table));
        GestionnaireBDD = &bdd;
        Charge(false);
    }
    ~CadreTest() override
    {
        // Both are globals that outlive the fixture: bdd is about to be destroyed, and a drag
        // leaves its grip kind behind, which would otherwise carry over into the next test.
        GestionnaireBDD = nullptr;
        TypePoigneeCourante = Aucune;
    }
    // Replaces the document, and with it the block Traitement() returns. Zones built on the former
    // block should be gone by then, which is why the table of cases empties the structure at the
    // end of each turn.
    void Charge(bool impression) { doc = Document(Ecran(impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A zone of that code placed on the window at (100, 50), 80 x 20.
    ZoneTest* Zone(std::uint16_t code = ZONE_LIBELLE)
    {
        auto* z = new ZoneTest(fenetre.DonneStructure(), Traitement(), code);
        // The structure owns the zone from here on; the returned pointer is good only until
        // VideZones(). The controle member follows the latest call, so it describes the last zone
        // made.
        fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        controle = z->CreeControle(&fenetre, 100, 50, 80, 20);
        return z;
    }
    std::unique_ptr<TObjetADeplacer> Cadre(TTableauZoneType* z)
    {
        // Same numbers as the control made by Zone(), so a fresh frame starts at {100, 50, 180,
        // 70}, the base of the coordinates expected in the tests below.
        return std::make_unique<TObjetADeplacer>(100, 50, 80, 20, z, &fenetre);
    }
    static TRectangleCadre Rect(const TObjetADeplacer& c) { return {c.Gauche, c.Haut, c.Droite, c.Bas}; }

    // Members are destroyed from the bottom up: the window goes before the document whose block
    // its zones were given, and env goes last.
    EnvironnementZones env;
    TGestionnaireBDD bdd{"dossier"};
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    FauxControle* controle = nullptr;
};

// Grip kinds as a bit set.
constexpr unsigned Toutes = 0xFF;
constexpr unsigned Cotes = (1u << MilieuGauche) | (1u << MilieuDroite);
constexpr unsigned HautBas = (1u << HautMilieu) | (1u << BasMilieu);

// Sets bit k for each grip of kind k the frame has, so a whole set compares as one number. On the
// way it checks that APoignee(k) and a non-null rectangle in ZonesPoignees[k] agree.
unsigned Poignees(const TObjetADeplacer& c)
{
    unsigned p = 0;
    for (int k = 0; k < NombrePoignees; ++k) {
        EXPECT_EQ(c.APoignee(k), !c.ZonesPoignees[k].EstNul()) << "grip " << k;
        if (c.APoignee(k))
            p |= 1u << k;
    }
    return p;
}

TEST_F(CadreTest, GripsByZoneKind)
{
    struct Cas {
        const char* nom;
        bool impression;
        // A function rather than a zone, because the zone must be built after Charge() has loaded
        // the screen or print document of its own case.
        std::function<TTableauZoneType*(CadreTest&)> zone;
        unsigned attendu;
        bool hauteurLibre;
    };
    auto code = [](std::uint16_t c) { return [c](CadreTest& t) -> TTableauZoneType* { return t.Zone(c); }; };
    auto ligne = [](bool verticale) {
        return [verticale](CadreTest& t) -> TTableauZoneType* {
            auto* z = new TZoneTypeHTMLLigne(t.fenetre.DonneStructure(), t.Traitement());
            // Set before the frame is built, as the expected grips depend on it: a vertical line
            // gets top and bottom grips, a horizontal one the two sides. No control is created for
            // these zones.
            z->Verticale = verticale;
            t.fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
            return z;
        };
    };
    auto champ = [](const char* id, bool codeBarre) {
        return [id, codeBarre](CadreTest& t) -> TTableauZoneType* {
            auto* z = new TZoneTypeHTMLChamp(t.fenetre.DonneStructure(), t.Traitement());
            z->Id = id;
            z->CodeBarre = codeBarre;
            t.fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
            return z;
        };
    };
    // Height can be changed on a field zone only in print, and there only for a memo field or a
    // barcode; those two rows are also the ones with free height. The ids are in lower case while
    // the table holds CLIENT.NOTES, so the memo row also needs the lookup to ignore case. An
    // unknown field falls back to the two side grips.
    const Cas cas[] = {
        {"rubber band", false, [](CadreTest&) -> TTableauZoneType* { return nullptr; }, 0, false},
        {"label", false, code(ZONE_LIBELLE), Toutes, false},
        {"palette", false, code(ZONE_PALETTE), 0, false},
        {"media buttons", false, code(ZONE_BOUTONS_MAGNETOSCOPE), 0, false},
        {"combo box", false, code(ZONE_BOITE_COMBO), Cotes, false},
        {"combo box, print", true, code(ZONE_BOITE_COMBO), Cotes, false},
        {"input, screen", false, code(ZONE_SAISIE), Cotes, false},
        {"input, print", true, code(ZONE_SAISIE), Toutes, false},
        {"horizontal line", false, ligne(false), Cotes, false},
        {"vertical line", false, ligne(true), HautBas, false},
        {"field, screen, memo field", false, champ("client.notes", false), Cotes, false},
        {"field, print, text field", true, champ("client.nom", false), Cotes, false},
        {"field, print, memo field", true, champ("client.notes", false), Toutes, true},
        {"field, print, barcode", true, champ("client.nom", true), Toutes, true},
        {"field, print, unknown field", true, champ("client.absent", false), Cotes, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Charge(c.impression);
        auto cadre = Cadre(c.zone(*this));
        EXPECT_EQ(Poignees(*cadre), c.attendu);
        EXPECT_EQ(cadre->HauteurLibre, c.hauteurLibre);
        // The frame is still alive here and is destroyed at the end of the turn, after its zone,
        // so its destructor has to cope with that order.
        fenetre.DonneStructure()->VideZones();
    }
}

TEST_F(CadreTest, GripsLieJustOutsideTheOutline)
{
    auto cadre = Cadre(Zone());
    // (left, top) of each grip, in kind order.
    const std::pair<int, int> attendu[] = {{95, 45}, {137, 45}, {180, 45}, {95, 57},
                                           {180, 57}, {95, 70}, {137, 70}, {180, 70}};
    for (int k = 0; k < NombrePoignees; ++k) {
        const auto [g, h] = attendu[k];
        EXPECT_EQ(cadre->ZonesPoignees[k], (TRectangleCadre{g, h, g + 5, h + 5})) << "grip " << k;
    }
    // Odd sizes: halves truncated.
    cadre->FixeLargeur(8);
    cadre->FixeHauteur(2);
    EXPECT_EQ(cadre->ZonesPoignees[HautMilieu].Gauche, 101);
    // Division rounds towards zero, so the grip starts at 50 - 1 = 49; rounding down would give
    // 48.
    EXPECT_EQ(cadre->ZonesPoignees[MilieuGauche].Haut, 49);   // (2 - 5) / 2 is -1
}

TEST_F(CadreTest, PanelsOfTheOutlineAndGripsTheirColourAndLife)
{
    ServiceVu service;
    plat::ServiceInstalle<TServiceCadres> installe(&service);
    {
        auto cadre = Cadre(Zone());
        Trace& t = service.trace;
        // Four outline edges come first, then the eight grips. The test relies on that split, but
        // not on the order among the grips, hence the search further down.
        ASSERT_EQ(t.panneaux.size(), 12u);
        for (const auto& p : t.panneaux)
            EXPECT_EQ(p.couleur, 0x800000);
        // Outline: top, bottom, left, right.
        EXPECT_EQ(t.panneaux[0].place, (TRectangleCadre{100, 50, 180, 51}));
        EXPECT_EQ(t.panneaux[1].place, (TRectangleCadre{100, 69, 180, 70}));
        EXPECT_EQ(t.panneaux[2].place, (TRectangleCadre{100, 50, 101, 70}));
        EXPECT_EQ(t.panneaux[3].place, (TRectangleCadre{179, 50, 180, 70}));
        std::vector<TRectangleCadre> grips;
        for (std::size_t i = 4; i < t.panneaux.size(); ++i)
            grips.push_back(t.panneaux[i].place);
        for (int k = 0; k < NombrePoignees; ++k)
            EXPECT_NE(std::find(grips.begin(), grips.end(), cadre->ZonesPoignees[k]), grips.end()) << k;
        // Moving the frame moves its panels.
        cadre->FixeGauche(10);
        // Entry 0 is the first panel ever created, so its new place shows that panels are moved;
        // had they been recreated, this entry would keep the old place.
        EXPECT_EQ(t.panneaux[0].place, (TRectangleCadre{10, 50, 90, 51}));
        EXPECT_EQ(t.vivants(), 12);
    }
    EXPECT_EQ(service.trace.vivants(), 0);

    // A frame without a zone takes the window colour with every bit inverted, so it shows up on
    // the background: 0xFFFFFF - 0x123456 = 0xEDCBA9. Frames with a zone use the fixed 0x800000
    // checked above.
    const std::pair<std::int32_t, std::int32_t> couleurs[] = {
        {0x000000, 0xFFFFFF}, {0x00FF00, 0xFF00FF}, {0x123456, 0xEDCBA9}};
    for (const auto& [fond, attendu] : couleurs) {
        // Clearing is possible only because the frame of the previous turn, and its panels with
        // it, ended with that turn.
        service.trace = {};
        service.couleurFenetre = fond;
        TObjetADeplacer elastique(5, 5, 0, 0, nullptr, &fenetre);
        ASSERT_EQ(service.trace.panneaux.size(), 4u);   // outline only
        EXPECT_EQ(service.trace.panneaux[0].couleur, attendu) << std::hex << fond;
    }
}

TEST_F(CadreTest, HitTestGivesTheGripKindAndSetsThePointer)
{
    ServiceVu service;
    plat::ServiceInstalle<TServiceCadres> installe(&service);
    auto cadre = Cadre(Zone());
    // Grips are tested before the zone box, which is grown by one pixel on each side: x from 99 to
    // 180 and y up to 70 still move the zone, while 98, 181 and 71 miss. Right and bottom edges of
    // a grip are excluded, so (184, 74) hits the bottom right one and (185, 75) does not.
    const struct {
        int x, y, type;
    } cas[] = {
        {97, 47, HautGauche}, {139, 47, HautMilieu}, {182, 47, HautDroite}, {97, 59, MilieuGauche},
        {182, 59, MilieuDroite}, {97, 72, BasGauche}, {139, 72, BasMilieu}, {184, 74, BasDroite},
        {99, 49, HautGauche},      // a grip wins over the grown zone box
        {140, 60, Deplacement}, {99, 66, Deplacement}, {180, 69, Deplacement}, {120, 70, Deplacement},
        {140, 70, BasMilieu},      // the grip overlaps the grown box
        {98, 65, Aucune}, {181, 65, Aucune}, {120, 71, Aucune}, {300, 300, Aucune}, {185, 75, Aucune},
    };
    std::vector<int> curseurs;
    for (const auto& c : cas) {
        EXPECT_EQ(cadre->TestePosition(&fenetre, c.x, c.y), c.type) << c.x << "," << c.y;
        // A miss must leave the pointer alone, so only hits are expected in the recorded list, in
        // the order they were made.
        if (c.type != Aucune)
            curseurs.push_back(c.type);
    }
    EXPECT_EQ(service.trace.curseurs, curseurs);
}

TEST_F(CadreTest, FramesWithoutGripsStillHitTestTheZoneBox)
{
    for (std::uint16_t code : {ZONE_PALETTE, ZONE_BOUTONS_MAGNETOSCOPE}) {
        auto cadre = Cadre(Zone(code));
        EXPECT_EQ(cadre->TestePosition(&fenetre, 140, 60), Deplacement);
        // On the label above, this same point gave the top left grip; with no grips the grown box
        // gets it.
        EXPECT_EQ(cadre->TestePosition(&fenetre, 99, 49), Deplacement);
        EXPECT_EQ(cadre->TestePosition(&fenetre, 97, 47), Aucune);
        EXPECT_EQ(cadre->TestePosition(&fenetre, 182, 72), Aucune);
        fenetre.DonneStructure()->VideZones();
    }
}

// Drags a grip step by step from (x, y) by (dx, dy) per step.
void Glisse(TObjetADeplacer& c, int type, int x, int y, int dx, int dy, int pas)
{
    TypePoigneeCourante = type;
    for (int i = 0; i <= pas; ++i)
        c.Deplace(x + i * dx, y + i * dy);
}

TEST_F(CadreTest, DragResizesByTheGripAndStopsAboveTheMinimumSizes)
{
    struct Cas {
        const char* nom;
        int type, x, y, dx, dy, pas;
        int largeurMin, hauteurMin;
        bool hauteurLibre;
        TRectangleCadre attendu;
    };
    // The size must stay strictly above the minimum. Pulling the bottom middle grip up, y = 63
    // gives bottom 61, height 11; y = 62 would give 10 and is refused. With free height the middle
    // grips go down to 3, but corners keep the minimum. Each axis stops by itself: towards the top
    // left, height stops after 9 steps and width after 69. A zone already under its minimum, 80
    // against 100, does not shrink at all.
    const Cas cas[] = {
        {"bottom middle up", BasMilieu, 140, 72, 0, -1, 40, 10, 10, false, {100, 50, 180, 61}},
        {"bottom middle up, free height", BasMilieu, 140, 72, 0, -1, 40, 10, 10, true, {100, 50, 180, 53}},
        {"top middle down, free height", HautMilieu, 140, 47, 0, 1, 40, 10, 10, true, {100, 67, 180, 70}},
        {"bottom right up, free height keeps the minimum", BasDroite, 182, 72, 0, -1, 40, 10, 10, true,
         {100, 50, 180, 61}},
        {"top middle down", HautMilieu, 140, 47, 0, 1, 40, 10, 10, false, {100, 59, 180, 70}},
        {"middle right left", MilieuDroite, 182, 59, -1, 0, 100, 10, 10, false, {100, 50, 111, 70}},
        {"middle left right, memo minimum", MilieuGauche, 97, 59, 1, 0, 100, 100, 10, false,
         {100, 50, 180, 70}},
        {"middle right right", MilieuDroite, 182, 59, 1, 0, 20, 10, 10, false, {100, 50, 200, 70}},
        {"top left up-left", HautGauche, 97, 47, -1, -1, 10, 10, 10, false, {90, 40, 180, 70}},
        {"top right up-right", HautDroite, 182, 47, 1, -1, 10, 10, 10, false, {100, 40, 190, 70}},
        {"bottom left down-left", BasGauche, 97, 72, -1, 1, 10, 10, 10, false, {90, 50, 180, 80}},
        {"bottom right towards the top left", BasDroite, 182, 72, -1, -1, 100, 10, 10, false, {100, 50, 111, 61}},
        {"nothing", Aucune, 140, 60, 5, 5, 10, 10, 10, false, {100, 50, 180, 70}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ZoneTest* z = Zone();
        z->LargeurMinimale = c.largeurMin;
        z->HauteurMinimale = c.hauteurMin;
        auto cadre = Cadre(z);
        // Forced after construction, since a label's frame starts without free height.
        cadre->HauteurLibre = c.hauteurLibre;
        Glisse(*cadre, c.type, c.x, c.y, c.dx, c.dy, c.pas);
        EXPECT_EQ(Rect(*cadre), c.attendu);
        // The zone stays where it was until the frame is applied.
        EXPECT_EQ(controle->gauche, 100);
        EXPECT_EQ(controle->DonneLargeurTotale(), 80);
        fenetre.DonneStructure()->VideZones();
    }
}

TEST_F(CadreTest, DragRecordsItsDistancesOnceUntilTheAnchorIsCleared)
{
    auto cadre = Cadre(Zone());
    TypePoigneeCourante = Deplacement;
    cadre->Deplace(110, 55);
    EXPECT_TRUE(cadre->Ancre);
    // Distances from the pointer to the left, top, right and bottom edges: 110 - 100, 55 - 50, 180
    // - 110, 70 - 55. Later calls place the edges from these, so at (130, 65) the left edge is 130
    // - 10 = 120.
    EXPECT_EQ(cadre->EcartsPrise, (TRectangleCadre{10, 5, 70, 15}));
    cadre->Deplace(130, 65);
    EXPECT_EQ(Rect(*cadre), (TRectangleCadre{120, 60, 200, 80}));
    // Without this the next call would still use the old distances and jump to left 190, top 195.
    // With it, (200, 200) is taken as a new starting point and the frame stays put.
    cadre->FixeAncre(false);
    cadre->Deplace(200, 200);   // a new drag from here
    EXPECT_EQ(cadre->EcartsPrise, (TRectangleCadre{80, 140, 0, -120}));
    EXPECT_EQ(Rect(*cadre), (TRectangleCadre{120, 60, 200, 80}));
}

TEST_F(CadreTest, MovingStopsAtTheLeftEdgeOnly)
{
    auto cadre = Cadre(Zone());
    TypePoigneeCourante = Deplacement;
    cadre->Deplace(140, 60);
    // The left edge would be 20 - 40 = -20 and is held at 0, with the width kept, so the right
    // edge is 80. The top is free to go negative. The distances are not altered by the stop, as
    // the next move shows: 900 - 40 = 860.
    cadre->Deplace(20, -40);
    EXPECT_EQ(Rect(*cadre), (TRectangleCadre{0, -50, 80, -30}));
    cadre->Deplace(900, 700);
    EXPECT_EQ(Rect(*cadre), (TRectangleCadre{860, 690, 940, 710}));

    TObjetADeplacer elastique(30, 30, 40, 10, nullptr, &fenetre);
    // Relies on the grip kind still being Deplacement from above; the frame without a zone obeys
    // the same left limit, 0 - 5 becoming 0.
    elastique.Deplace(35, 35);
    elastique.Deplace(0, 35);
    EXPECT_EQ(Rect(elastique), (TRectangleCadre{0, 30, 40, 40}));
}

TEST_F(CadreTest, SettersMoveTheZoneControlWithoutMarkingTheDocument)
{
    ZoneTest* z = Zone();
    controle->AffecteMarges(3, 2, 3, 2);
    // Margins add 3 + 3 across and 2 + 2 down. The frame works in outer sizes, so FixeLargeur(100)
    // must leave 100 - 6 = 94 for the content.
    controle->AffecteTailleContenu(74, 16);   // outer 80 x 20
    auto cadre = Cadre(z);
    cadre->FixeGauche(40);
    // Moving the left or top edge through a setter carries the opposite edge along; width and
    // height do not change.
    cadre->FixeHaut(30);
    EXPECT_EQ(Rect(*cadre), (TRectangleCadre{40, 30, 120, 50}));
    EXPECT_EQ(controle->gauche, 40);
    EXPECT_EQ(controle->haut, 30);
    cadre->FixeLargeur(100);
    cadre->FixeHauteur(12);
    EXPECT_EQ(cadre->DonneLargeur(), 100);
    EXPECT_EQ(cadre->DonneHauteur(), 12);
    EXPECT_EQ(controle->DonneLargeurContenu(), 94);
    EXPECT_EQ(controle->DonneLargeurTotale(), 100);
    EXPECT_EQ(controle->DonneHauteurTotale(), 12);
    EXPECT_EQ(controle->largeur, 100);   // the widget follows
    EXPECT_EQ(cadre->ZonesPoignees[BasDroite], (TRectangleCadre{140, 42, 145, 47}));
    EXPECT_FALSE(fenetre.modifie);

    // The zone-less frame moves alone; the zone's frame keeps working once its control is gone.
    TObjetADeplacer elastique(0, 0, 10, 10, nullptr, &fenetre);
    elastique.FixeGauche(7);
    // The width setter holds the left edge and moves the right one: 7 + 3 = 10.
    elastique.FixeLargeur(3);
    EXPECT_EQ(Rect(elastique), (TRectangleCadre{7, 0, 10, 10}));
    delete z->Controle;
    cadre->FixeGauche(1);
    // The frame now spans {1, 30, 101, 42}, so the point is in the box and just above the bottom
    // middle grip, which starts at y = 42.
    EXPECT_EQ(cadre->TestePosition(&fenetre, 50, 40), Deplacement);
}

} // namespace
