// Aligning and equal-sizing selected zones: the computations on boxes, by tables of exact
// results, then their application to zones through selection frames (pixels, millimetres,
// zone kinds that keep a size, print layouts).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/Nombres.h"
#include "designer/Alignement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLLigne.h"

// Kept outside the unnamed namespace: GoogleTest looks it up in the namespace of the printed type,
// here the global one.
void PrintTo(const TBoiteZone& b, std::ostream* o)
{
    *o << "(" << b.Gauche << ", " << b.Haut << ", " << b.Largeur << " x " << b.Hauteur << ")";
}

// A dash stands for a dimension that has no target, as opposed to a target of 0.
void PrintTo(const TCibleTaille& c, std::ostream* o)
{
    *o << "{" << (c.Largeur ? std::to_string(*c.Largeur) : "-") << ", "
       << (c.Hauteur ? std::to_string(*c.Hauteur) : "-") << "}";
}

namespace {

using P = TPlacementZone;
// Short form for the tables below: no value means that the coordinate or size is to be left as it
// is.
constexpr std::nullopt_t _ = std::nullopt;

// Takes one axis out of the placements so that a whole row is compared at once; an axis left alone
// stays without a value.
std::vector<std::optional<int>> Gauches(const std::vector<P>& p)
{
    std::vector<std::optional<int>> v;
    for (const P& x : p)
        v.push_back(x.Gauche);
    return v;
}

std::vector<std::optional<int>> Hauts(const std::vector<P>& p)
{
    std::vector<std::optional<int>> v;
    for (const P& x : p)
        v.push_back(x.Haut);
    return v;
}

// A (10,20 30x10), B (50,5 20x40), C (100,60 10x10): left 10, top 5, right 110, bottom 70,
// widths 60, heights 60.
const std::vector<TBoiteZone> Trois = {{10, 20, 30, 10}, {50, 5, 20, 40}, {100, 60, 10, 10}};

// Bounds are 10 to 110. Centre puts A, 30 wide, at 10 + (100 - 30) / 2 = 45. Right puts it at 110
// - 30 = 80. Spreading places B at 10 + 30 + 20 = 60 and C at 60 + 20 + 20 = 100; without gaps
// they follow at 40 and 60.
TEST(CalculeAlignement, EachHorizontalChoice)
{
    struct Cas {
        int choix;
        std::vector<std::optional<int>> gauches;
    };
    const Cas cas[] = {
        {alignement::Aucune, {_, _, _}},
        {alignement::Gauche, {10, 10, 10}},
        {alignement::Centre, {45, 50, 55}},
        {alignement::Droite, {80, 90, 100}},
        {alignement::Espacer, {10, 60, 100}},     // gap (100 - 60) / 2 = 20
        {alignement::SansEspace, {10, 40, 60}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choix);
        const std::vector<P> p = CalculeAlignement(Trois, c.choix, alignement::Aucune);
        EXPECT_EQ(Gauches(p), c.gauches);
        // A choice on one axis must leave the other without any value, so that the caller does not
        // move it.
        EXPECT_EQ(Hauts(p), (std::vector<std::optional<int>>{_, _, _}));
    }
}

// The same constants serve vertically, with Gauche for the top and Droite for the bottom. Bounds
// are 5 to 70, so the bottom choice puts A at 70 - 10 = 60 and B at 70 - 40 = 30.
TEST(CalculeAlignement, EachVerticalChoice)
{
    struct Cas {
        int choix;
        std::vector<std::optional<int>> hauts;
    };
    // Zones are spread in order of their tops but results come back in selection order: B stays at
    // 5, A goes to 5 + 40 + 2 = 47, C to 47 + 10 + 2 = 59. C ends at 69, not 70: the pixel lost in
    // the division is not given back.
    const Cas cas[] = {
        {alignement::Gauche, {5, 5, 5}},
        {alignement::Centre, {32, 17, 32}},       // halves truncated: 55 / 2 = 27, 25 / 2 = 12
        {alignement::Droite, {60, 30, 60}},
        {alignement::Espacer, {47, 5, 59}},       // by top: B, A, C; gap 5 / 2 = 2
        {alignement::SansEspace, {45, 5, 55}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choix);
        const std::vector<P> p = CalculeAlignement(Trois, alignement::Aucune, c.choix);
        EXPECT_EQ(Hauts(p), c.hauts);
        EXPECT_EQ(Gauches(p), (std::vector<std::optional<int>>{_, _, _}));
    }
}

// Cases where rounding, overlap, ties or the number of zones decide the result; both axes are
// compared in each.
TEST(CalculeAlignement, EdgeCases)
{
    struct Cas {
        const char* nom;
        std::vector<TBoiteZone> boites;
        int h, v;
        std::vector<P> attendu;
    };
    // Centre: (50 - 49) / 2 gives 0, so the zone stays at 10. Overlap: the span 60 less the widths
    // 121 is -61, halved to -30, so the zones go to 0, 10 and 21; rounding down would give 9 and
    // 19. Both axes: the gap is (60 - 30) / 2 = 15 and the bottom is 50, hence 25 and 45 for the
    // third zone. A single zone has no gap to divide by and keeps its place.
    const Cas cas[] = {
        {"centre of a zone one pixel narrower than the span", {{10, 0, 50, 5}, {10, 0, 49, 5}},
         alignement::Centre, alignement::Aucune, {P{10, _}, P{10, _}}},
        {"overlapping zones: negative gap, truncated toward zero", {{0, 0, 40, 5}, {5, 0, 41, 5}, {20, 0, 40, 5}},
         alignement::Espacer, alignement::Aucune, {P{0, _}, P{10, _}, P{21, _}}},
        {"spread horizontally, then bottom-aligned on the bounds taken first",
         {{0, 0, 10, 10}, {50, 30, 10, 20}, {20, 10, 10, 5}}, alignement::Espacer, alignement::Droite,
         {P{0, 40}, P{50, 30}, P{25, 45}}},
        {"equal edges keep the selection order", {{10, 0, 5, 5}, {10, 0, 7, 5}}, alignement::SansEspace,
         alignement::Aucune, {P{10, _}, P{15, _}}},
        {"a single zone is not spread", {{30, 40, 10, 10}}, alignement::Espacer, alignement::Espacer, {P{30, 40}}},
        {"nothing selected", {}, alignement::Gauche, alignement::Gauche, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<P> p = CalculeAlignement(c.boites, c.h, c.v);
        EXPECT_EQ(Gauches(p), Gauches(c.attendu));
        EXPECT_EQ(Hauts(p), Hauts(c.attendu));
    }
}

TEST(CalculeRetaillage, TargetsByChoiceAndZoneKind)
{
    using C = TCibleTaille;
    // After the width and height come three flags: whether the zone counts in the search, whether
    // its width may change, whether its height may.
    const std::vector<TTailleZone> tailles = {
        {30, 10, true, true, true},
        {50, 40, true, true, true},
        {20, 25, true, true, false},     // width only (an input zone)
        {80, 90, false, true, true},     // not counted (a palette)
        {40, 5, true, false, true},      // height only (a vertical line)
    };
    struct Cas {
        int largeur, hauteur;
        std::vector<C> attendu;
    };
    // The uncounted row, 80 by 90, would win both largest sizes; the targets 50 and 40 show that
    // it is ignored, and it gets no target itself. The smallest height, 5, comes from the row
    // whose width is fixed. A dimension that may not change has no target even when the other has
    // one.
    const Cas cas[] = {
        {retaillage::Aucune, retaillage::Aucune, {C{}, C{}, C{}, C{}, C{}}},
        {retaillage::PlusGrand, retaillage::Aucune, {C{50.f, _}, C{50.f, _}, C{50.f, _}, C{}, C{}}},
        {retaillage::PlusPetit, retaillage::PlusPetit, {C{20.f, 5.f}, C{20.f, 5.f}, C{20.f, _}, C{}, C{_, 5.f}}},
        {retaillage::PlusGrand, retaillage::PlusGrand, {C{50.f, 40.f}, C{50.f, 40.f}, C{50.f, _}, C{}, C{_, 40.f}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << "/" << c.hauteur);
        EXPECT_EQ(CalculeRetaillage(tailles, c.largeur, c.hauteur), c.attendu);
    }
}

// Zones with controls and their frames on a design window.
class AlignementZones : public ::testing::Test {
protected:
    AlignementZones()
    {
        // A minimal document: the zones made below need its tpl_traitement block, to which the
        // window's structure points.
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        fenetre.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
        // 120 pixels per inch make 25.4 mm exactly 120 pixels, which keeps the expected values
        // easy to check.
        dc.pixelsParPouceY = 120;
    }
    // Zones are removed while the document and the environment still exist, since they were built
    // on the document's block.
    ~AlignementZones() override
    {
        fenetre.DonneStructure()->VideZones();
    }
    // A zone of that kind with its control and frame at (g, h), of that outer size.
    template <class Z = ZoneTest>
    Z* Zone(int g, int h, int l, int ht, std::uint16_t code = 1001)
    {
        // The structure takes ownership two lines down; the bare pointer returned stays usable
        // until VideZones().
        auto* z = new Z(fenetre.DonneStructure(), fenetre.DonneStructure()->Traitement);
        z->CodeType = code;
        fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        auto* controle = new FauxControle;
        controle->FixeGauche(g);
        controle->FixeHaut(h);
        z->ComposantProprietaire = &fenetre;
        z->AttacheControle(controle);
        controle->AffecteTailleContenu(l, ht);
        // Adds the frame to the selection, so the order of the calls to Zone() is the order of
        // DonneSelection().
        fenetre.Selectionne(z, g, h, l, ht);
        return z;
    }
    // Box of the zone's control; the overload below gives that of its frame. Tests compare both,
    // as a command has to move or resize the two together.
    static TBoiteZone Boite(const TTableauZoneType& z)
    {
        const TAdvControle& c = *z.DonneControle();
        return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()};
    }
    static TBoiteZone Boite(const TObjetADeplacer& c)
    {
        return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()};
    }

    EnvironnementZones env;
    // Declared before the window so that it is destroyed after it: the window's structure holds a
    // pointer into the document.
    std::unique_ptr<TStructureQRB> doc;
    FenetreConcepteur fenetre;
    plat::ContextePeripherique dc;
};

TEST_F(AlignementZones, FramesControlsAndMillimetresFollow)
{
    ZoneTest* a = Zone(10, 20, 30, 10);
    ZoneTest* b = Zone(50, 5, 20, 40);
    // Values that no placement here gives, so the checks below prove that the millimetres were
    // written.
    a->GaucheMm = a->HautMm = b->GaucheMm = b->HautMm = -1;
    AligneZones(fenetre, fenetre.DonneSelection(), alignement::Droite, alignement::Centre, dc);
    // right 70, bottom 45: A left 40, top 5 + (40 - 10) / 2; B left 50, top 5
    const TBoiteZone attenduA{40, 20, 30, 10}, attenduB{50, 5, 20, 40};
    EXPECT_EQ(Boite(*a), attenduA);
    EXPECT_EQ(Boite(*fenetre.DonneSelection()[0]), attenduA);
    EXPECT_EQ(Boite(*b), attenduB);
    EXPECT_EQ(Boite(*fenetre.DonneSelection()[1]), attenduB);
    // Millimetres by the vertical resolution, the left less the window's 5-pixel strip.
    EXPECT_FLOAT_EQ(a->GaucheMm, ConvertitPixelsEnMm(dc, 35, false));
    EXPECT_FLOAT_EQ(a->HautMm, ConvertitPixelsEnMm(dc, 20, false));
    EXPECT_FLOAT_EQ(b->GaucheMm, ConvertitPixelsEnMm(dc, 45, false));
    EXPECT_FLOAT_EQ(b->HautMm, ConvertitPixelsEnMm(dc, 5, false));
}

TEST_F(AlignementZones, UnchosenAxisAndEmptyEntriesLeftAlone)
{
    ZoneTest* a = Zone(10, 20, 30, 10);
    ZoneTest* b = Zone(50, 5, 20, 40);
    a->HautMm = b->HautMm = -1;
    std::vector<TObjetADeplacer*> cadres = fenetre.DonneSelection();
    // An empty entry between two real ones must be passed over without stopping the loop or
    // shifting the results of the zones after it.
    cadres.insert(cadres.begin() + 1, nullptr);
    // Without a strip nothing is taken off: the left edge 10 is converted as 10.
    fenetre.LargeurBande = 0;   // inner window
    AligneZones(fenetre, cadres, alignement::Gauche, alignement::Aucune, dc);
    EXPECT_EQ(Boite(*a), (TBoiteZone{10, 20, 30, 10}));
    EXPECT_EQ(Boite(*b), (TBoiteZone{10, 5, 20, 40}));
    EXPECT_FLOAT_EQ(b->GaucheMm, ConvertitPixelsEnMm(dc, 10, false));
    // Still the -1 set at the start: no alignment on the vertical axis means that its millimetres
    // are not recomputed either.
    EXPECT_FLOAT_EQ(a->HautMm, -1);
    EXPECT_FLOAT_EQ(b->HautMm, -1);

    // With both axes left alone the call changes nothing.
    AligneZones(fenetre, fenetre.DonneSelection(), alignement::Aucune, alignement::Aucune, dc);
    EXPECT_EQ(Boite(*b), (TBoiteZone{10, 5, 20, 40}));
}

// Applies both commands to a mixed selection. The input, combo and field zones take the common
// width but keep their own height, and the lines change along their length alone.
TEST_F(AlignementZones, EqualSizeByZoneKind)
{
    ZoneTest* libre = Zone(0, 0, 30, 10);
    ZoneTest* saisie = Zone(0, 50, 20, 25, ZONE_SAISIE);
    ZoneTest* combo = Zone(0, 100, 25, 20, ZONE_BOITE_COMBO);
    ZoneTest* champ = Zone(0, 150, 35, 20, ZONE_CHAMP);
    ZoneTest* palette = Zone(0, 200, 300, 300, ZONE_PALETTE);
    auto* verticale = Zone<TZoneTypeHTMLLigne>(100, 0, 1, 60, ZONE_LIGNE);
    // Set after creation but before the command, which reads it to decide which dimension of the
    // line may change.
    verticale->Verticale = true;
    auto* horizontale = Zone<TZoneTypeHTMLLigne>(100, 100, 50, 1, ZONE_LIGNE);
    RetailleZones(fenetre.DonneSelection(), retaillage::PlusGrand, retaillage::PlusGrand, false, dc);
    // Largest width 50 (the horizontal line), largest height 60 (the vertical line); the palette
    // neither counts nor changes.
    EXPECT_EQ(Boite(*libre), (TBoiteZone{0, 0, 50, 60}));
    EXPECT_EQ(Boite(*saisie), (TBoiteZone{0, 50, 50, 25}));
    EXPECT_EQ(Boite(*combo), (TBoiteZone{0, 100, 50, 20}));
    EXPECT_EQ(Boite(*champ), (TBoiteZone{0, 150, 50, 20}));
    EXPECT_EQ(Boite(*palette), (TBoiteZone{0, 200, 300, 300}));
    EXPECT_EQ(Boite(*verticale), (TBoiteZone{100, 0, 1, 60}));
    EXPECT_EQ(Boite(*horizontale), (TBoiteZone{100, 100, 50, 1}));
    EXPECT_EQ(Boite(*fenetre.DonneSelection()[0]), (TBoiteZone{0, 0, 50, 60}));

    // Smallest width: the vertical line's 1 pixel.
    RetailleZones(fenetre.DonneSelection(), retaillage::PlusPetit, retaillage::Aucune, false, dc);
    EXPECT_EQ(Boite(*libre), (TBoiteZone{0, 0, 1, 60}));
    EXPECT_EQ(Boite(*saisie), (TBoiteZone{0, 50, 1, 25}));
    EXPECT_EQ(Boite(*horizontale), (TBoiteZone{100, 100, 1, 1}));
    EXPECT_EQ(Boite(*palette), (TBoiteZone{0, 200, 300, 300}));
}

// Millimetres decide here, not pixels: the smallest height in pixels is the first zone's 20, but
// in millimetres it is the second's 4.2, and that one is applied to both.
TEST_F(AlignementZones, EqualSizeInAPrintLayoutUsesMillimetres)
{
    doc->Impression = true;
    ZoneTest* a = Zone(5, 0, 40, 20);
    ZoneTest* b = Zone(5, 40, 80, 30);
    // The print setting is held by each control as well as by the document, so both are set before
    // resizing.
    for (ZoneTest* z : {a, b})
        z->DonneControle()->Impression = true;
    a->LargeurMm = 12.3f;
    a->HauteurMm = 7.5f;
    b->LargeurMm = 25.4f;
    b->HauteurMm = 4.2f;
    RetailleZones(fenetre.DonneSelection(), retaillage::PlusGrand, retaillage::PlusPetit, true, dc);
    for (ZoneTest* z : {a, b}) {
        // Exact equality on floats is meant: the chosen size is copied from one zone to the other
        // without passing through pixels.
        EXPECT_EQ(z->LargeurMm, 25.4f);
        EXPECT_EQ(z->HauteurMm, 4.2f);
        EXPECT_EQ(z->DonneControle()->DonneLargeurContenu(), ConvertitMmEnPixels(dc, 25.4f, false));
        EXPECT_EQ(z->DonneControle()->DonneHauteurContenu(), ConvertitMmEnPixels(dc, 4.2f, false));
    }
    EXPECT_EQ(fenetre.DonneSelection()[0]->DonneLargeur(), 120);   // 25.4 mm at 120 pixels per inch
    // 4.2 mm at 120 pixels per inch is 19.8 pixels, rounded to 20.
    EXPECT_EQ(fenetre.DonneSelection()[0]->DonneHauteur(), 20);
}

} // namespace

// The one rule of the sizes a zone lets the sizing commands change: by kind, and for the
// one-line kinds the frame's HauteurLibre (honoured by the keys only).
TEST_F(AlignementZones, SizesEachKindLetsChange)
{
    // Created ahead of the table because its orientation has to be set before TaillesModifiables()
    // reads it.
    auto* verticale = Zone<TZoneTypeHTMLLigne>(100, 0, 1, 60, ZONE_LIGNE);
    verticale->Verticale = true;
    struct Cas {
        const char* nom;
        const TTableauZoneType* zone;
        bool hauteurLibre;
        TSensRetaillage attendu;
    };
    // Expected pairs are width, then height. A free height opens the height of the combo and the
    // field, but changes nothing for the palette, which stays fixed, nor for the horizontal line,
    // which keeps its thickness. Zones are created inside the rows; the structure owns them, so
    // the pointers hold for the whole loop.
    const Cas cas[] = {
        {"label", Zone(0, 0, 30, 10), false, {true, true}},
        {"label, free height", Zone(0, 0, 30, 10), true, {true, true}},
        {"input", Zone(0, 50, 20, 25, ZONE_SAISIE), false, {true, false}},
        {"combo, free height", Zone(0, 50, 20, 25, ZONE_BOITE_COMBO), true, {true, true}},
        {"field", Zone(0, 50, 20, 25, ZONE_CHAMP), false, {true, false}},
        {"field, free height", Zone(0, 50, 20, 25, ZONE_CHAMP), true, {true, true}},
        {"palette", Zone(0, 200, 300, 300, ZONE_PALETTE), true, {false, false}},
        {"vertical line", verticale, true, {false, true}},
        {"horizontal line", Zone<TZoneTypeHTMLLigne>(100, 100, 50, 1, ZONE_LIGNE), true, {true, false}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TaillesModifiables(*c.zone, c.hauteurLibre), c.attendu) << c.nom;
}
