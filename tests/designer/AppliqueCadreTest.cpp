// Applying selection frames to zones: the usable area of a screen window, the usable page of a
// print layout from pixels and from millimetres, and ending a selection with or without freeing
// it (buttons of the selected zones, selections inside selected containers).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/Nombres.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServiceCadres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/ImagesSansTuiles.h"
#include "zones/ControleCadre.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {

struct Boite {
    int g, h, l, ht;
    // Compares all four numbers, so a single EXPECT_EQ checks a whole box.
    bool operator==(const Boite&) const = default;
};
// gtest finds this operator through the namespace of Boite, so a failed comparison prints readable
// boxes such as "(5, 20, 395 x 30)".
std::ostream& operator<<(std::ostream& o, const Boite& b)
{
    return o << "(" << b.g << ", " << b.h << ", " << b.l << " x " << b.ht << ")";
}
Boite BoiteCadre(const TObjetADeplacer& c) { return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()}; }
// Takes the total size, not the content size, because the outer box of the control is what has to
// match the frame.
Boite BoiteControle(const TAdvControle& c)
{
    return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeurTotale(), c.DonneHauteurTotale()};
}

class FauxBouton : public TBoutonAcces {
public:
    void Place(int, int) override {}
    void Dimensionne(int, int) override {}
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    int DonneGauche() const override { return 0; }
    int DonneHaut() const override { return 0; }
    int DonneLargeur() const override { return 100; }
    int DonneHauteur() const override { return 20; }
    bool visible = true;
};

// A container's control whose inner surface is a design window.
class ControleConteneur : public FauxControle, public TControleCadre {
public:
    // The inner window is borrowed, not owned: it has to outlive the control, or the control must
    // be freed first.
    explicit ControleConteneur(TFenetreIntegree* interne) : interne_(interne) {}
    TSurfaceConception* DonneSurfaceInterne() override { return interne_; }
    void AffecteTitre(const std::string&) override {}
    std::int32_t DonneCouleurFond() const override { return 0; }
    TGestImagesFond& DonneImagesFond() override { return images_; }
    void AffecteAccesOuvert(bool o) override { ouvert = o; }
    bool AccesOuvert() const override { return ouvert; }
    // Creates no button, so a test that looks at the access button has to give the zone one
    // itself.
    std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception*) override { return nullptr; }
    bool ouvert = true;

private:
    TFenetreIntegree* interne_;
    ImagesSansTuiles images_;
};

// Builds the text of a minimal screen, or of a print layout when the Impression line is present.
// The general lines are pasted in as they are before the closing tag, so each needs its own
// indentation and final line break.
std::string Document(bool impression, const std::string& general = "")
{
    return "[tpl_general]\n" + std::string(impression ? "    Impression=1\n" : "") + general +
           "[/tpl_general]\n[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";
}

// Common ground of these tests: Charge installs a document, Zone puts a zone with a fake control
// in a window, and Cadre selects that zone with a box that may differ from the control's. A test
// then calls AppliqueCadre or EffaceSelection and compares the frame, the control and, for a print
// layout, the zone's millimetres. The expected values show a 5 pixel strip on the left of the
// window, which is 600 x 400 unless a test resizes it.
class AppliqueCadre : public ::testing::Test {
protected:
    AppliqueCadre() { Charge(false); }
    ~AppliqueCadre() override
    {
        // Empties the zones while the document and the environment still exist, as members are
        // destroyed after this body has run.
        fenetre.DonneStructure()->VideZones();
    }
    void Charge(bool impression, const std::string& general = "")
    {
        // The zones were built on the Traitement block of the current document, so they go before
        // that document is replaced.
        fenetre.DonneStructure()->VideZones();
        // The inner call is the text builder of this anonymous namespace. The :: makes the outer
        // one the global function, which turns the text into a structure.
        doc = ::Document(Document(impression, general));
        // The window's structure holds a bare pointer into doc, so it has to be set again after
        // each replacement of doc.
        fenetre.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
    }
    // A zone with its control placed at (g, h), of that outer size.
    template <class Z = ZoneTest>
    Z* Zone(int g, int h, int l, int ht, TFenetreIntegree* f = nullptr, TAdvControle* c = nullptr)
    {
        f = f ? f : &fenetre;
        // The structure receives the zone through the unique_ptr on the next line; the raw pointer
        // returned to the test is borrowed and ends with VideZones.
        auto* z = new Z(f->DonneStructure(), f->DonneStructure()->Traitement);
        f->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        auto* controle = c ? c : new FauxControle;
        controle->FixeGauche(g);
        controle->FixeHaut(h);
        z->ComposantProprietaire = f;
        z->AttacheControle(controle);
        // Sized after being attached, whereas the position was given before.
        controle->AffecteTailleContenu(l, ht);
        return z;
    }
    // A frame of that box for the zone, in the window's selection.
    TObjetADeplacer* Cadre(TTableauZoneType* z, Boite b, TFenetreIntegree* f = nullptr)
    {
        // The zone may be null, which gives a frame without a control behind it.
        f = f ? f : &fenetre;
        return f->Selectionne(z, b.g, b.h, b.l, b.ht);
    }
    // Mm and Px pass the same last argument for widths and heights, so the expected values use one
    // conversion on both axes.
    float Mm(int px) const { return ConvertitPixelsEnMm(fenetre.Canevas, px, false); }
    int Px(float mm) const { return ConvertitMmEnPixels(fenetre.Canevas, mm, false); }

    // Members are destroyed in reverse order: the window first, then the document its structure
    // points into, then the environment.
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FenetreConcepteur fenetre;
};

struct CasEcran {
    const char* nom;
    int largeur, hauteur;
    int bg, bh, bd, bb;   // border widths
    Boite cadre, attendu;
};
// Gives the window the size and border widths of that case.
void Dimensionne(FenetreConcepteur& f, const CasEcran& c)
{
    f.largeur = c.largeur;
    f.hauteur = c.hauteur;
    f.EpaisseurBordureGauche = c.bg;
    f.EpaisseurBordureHaut = c.bh;
    f.EpaisseurBordureDroite = c.bd;
    f.EpaisseurBordureBas = c.bb;
}
// The usable area starts after the strip plus the left border and ends before the other borders.
// With a left border of 3, a frame at -20 goes to 5 + 3 = 8. With a right border of 6, a 50 wide
// frame goes to 400 - 6 - 50 = 344. With a bottom border of 4, a 30 high frame goes to 300 - 4 -
// 30 = 266. A frame larger than the area is moved to its start and cut, so a width of 500 becomes
// 400 - 5 = 395.
const CasEcran CasEcrans[] = {
    {"too wide", 400, 300, 0, 0, 0, 0, {50, 20, 500, 30}, {5, 20, 395, 30}},
    {"above the top border", 400, 300, 0, 10, 0, 0, {40, -15, 50, 30}, {40, 10, 50, 30}},
    {"over the strip", 400, 300, 0, 0, 0, 0, {2, 20, 50, 30}, {5, 20, 50, 30}},
    {"over the strip and left border", 400, 300, 3, 0, 0, 0, {-20, 20, 50, 30}, {8, 20, 50, 30}},
    {"below the bottom border", 400, 300, 0, 0, 0, 4, {40, 290, 50, 30}, {40, 266, 50, 30}},
    {"past the right border", 400, 300, 0, 0, 6, 0, {380, 20, 50, 30}, {344, 20, 50, 30}},
    {"too high", 400, 300, 0, 0, 0, 4, {40, 10, 50, 500}, {40, 0, 50, 296}},
    {"inside", 400, 300, 2, 2, 2, 2, {40, 10, 50, 30}, {40, 10, 50, 30}},
};

TEST_F(AppliqueCadre, ScreenFramesStayInsideTheUsableArea)
{
    for (const CasEcran& c : CasEcrans) {
        SCOPED_TRACE(c.nom);
        Dimensionne(fenetre, c);
        // The control starts away from the frame's box, so finding it at the expected place proves
        // that the frame was applied to it.
        ZoneTest* z = Zone(100, 100, 40, 20);
        TObjetADeplacer* cadre = Cadre(z, c.cadre);
        fenetre.AppliqueCadre(cadre, false);
        EXPECT_EQ(BoiteCadre(*cadre), c.attendu);
        EXPECT_EQ(BoiteControle(*z->Controle), c.attendu);
        // Frames go before zones, because ending a selection applies each frame to its zone once
        // more before freeing it.
        fenetre.EffaceSelection(true, 0);
        fenetre.DonneStructure()->VideZones();
    }
}

// A zone line's place (after the strip, content size) on a screen with a window width is kept
// inside by the same rule as a frame, its paddings and borders counted; a screen without a window
// width, or a print layout, leaves it as it is.
TEST_F(AppliqueCadre, ZoneLinePlacesStayInsideASizedWindowByTheFrameRule)
{
    // Turns an outer window box into the values of a zone line, has them clamped, and turns them
    // back so that the table above can be reused. A box at 380 and 50 wide goes in as 375 and 46,
    // with 4 and 2 passed as the paddings and borders to count; it comes back as 344 and 50.
    const auto garde = [this](Boite b) {
        b.g -= fenetre.LargeurBande;
        b.l -= 4;
        b.ht -= 2;
        fenetre.GardeDansZoneUtile(b.g, b.h, b.l, b.ht, 4, 2);
        return Boite{b.g + fenetre.LargeurBande, b.h, b.l + 4, b.ht + 2};
    };
    const std::string sansLargeur = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                                    "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";
    std::string avecLargeur = sansLargeur;
    // Inserted just before the closing tag, so the width lands inside tpl_config.
    avecLargeur.insert(avecLargeur.find("    [/tpl_config]"), "        LargeurFenetre=390\n");
    for (const bool largeur : {true, false}) {
        doc = ::Document(largeur ? avecLargeur : sansLargeur);
        fenetre.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
        for (const CasEcran& c : CasEcrans) {
            SCOPED_TRACE(c.nom);
            Dimensionne(fenetre, c);
            // Without a window width the box must come back exactly as given, even when it lies
            // outside the window.
            EXPECT_EQ(garde(c.cadre), largeur ? c.attendu : c.cadre);
        }
    }
    Charge(true);
    EXPECT_EQ(garde({50, 20, 500, 30}), (Boite{50, 20, 500, 30}));
}

TEST_F(AppliqueCadre, NoFrameNoZoneNothingHappens)
{
    fenetre.AppliqueCadre(nullptr, false);
    // A frame without a zone is still clamped: left 2 goes to 5, top -5 to 0, and width 1000 is
    // cut to 600 - 5 = 595.
    TObjetADeplacer* elastique = Cadre(nullptr, {2, -5, 1000, 10});
    fenetre.AppliqueCadre(elastique, false);
    EXPECT_EQ(BoiteCadre(*elastique), (Boite{5, 0, 595, 10}));   // clamped alone
}

TEST_F(AppliqueCadre, UsablePageByOrientationAndMargins)
{
    struct Cas {
        const char* nom;
        const char* general;
        float largeur, hauteur;   // usable millimetres
    };
    // Landscape swaps the page sides before the margins are taken off: 297 - 20 = 277 wide and 210
    // - 20 = 190 high. Decimals are dropped from the result, not from each margin: 210 - 12.5 -
    // 12.4 = 185.1 gives 185, where cutting the margins first would give 186. An empty margin
    // counts as 0, and without a page size the expected values are those of 210 x 297.
    const Cas cas[] = {
        {"landscape", "OrientationPage=L\nLargeurPage=210\nHauteurPage=297\nMargeGauche=10\nMargeDroite=10\n"
                      "MargeHaut=10\nMargeBas=10\n", 277, 190},
        {"portrait", "OrientationPage=P\nLargeurPage=210\nHauteurPage=297\nMargeGauche=10\nMargeDroite=10\n"
                     "MargeHaut=10\nMargeBas=10\n", 190, 277},
        {"no orientation", "LargeurPage=100\nHauteurPage=150\n", 100, 150},
        {"decimal margins, truncated", "LargeurPage=210\nHauteurPage=297\nMargeGauche=12.5\nMargeDroite=12.4\n"
                                       "MargeHaut=0.6\nMargeBas=0.6\n", 185, 295},
        {"empty margins", "LargeurPage=210\nHauteurPage=297\nMargeGauche=\nMargeBas=\n", 210, 297},
        {"no page size: the default page", "MargeGauche=10\nMargeDroite=10\n", 190, 297},
    };
    fenetre.largeur = 2000;
    fenetre.hauteur = 3000;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string general;
        for (char ch : std::string(c.general)) {
            // Indents each line by four spaces. Testing before adding a character means that the
            // final line break is not followed by a stray indent.
            if (general.empty() || general.back() == '\n')
                general += "    ";
            general += ch;
        }
        Charge(true, general);
        ZoneTest* z = Zone(100, 100, 40, 20);
        z->GaucheMm = 0;
        z->HautMm = 0;
        // Far larger than any page of the table, so the clamped millimetres are the usable page
        // itself.
        z->LargeurMm = 5000;
        z->HauteurMm = 5000;
        // Passing true makes the zone's millimetres the source, not the pixels of the frame.
        fenetre.AppliqueCadre(Cadre(z, {100, 100, 40, 20}), true);
        EXPECT_FLOAT_EQ(z->LargeurMm, c.largeur);
        EXPECT_FLOAT_EQ(z->HauteurMm, c.hauteur);
        // The frame fills the window after the strip, 2000 - 5 = 1995 by 3000, whatever the page
        // in millimetres.
        EXPECT_EQ(BoiteCadre(*fenetre.DonneSelection().back()), (Boite{5, 0, 1995, 3000}));
        fenetre.EffaceSelection(true, 0);
    }
}

TEST_F(AppliqueCadre, PrintFromMillimetres)
{
    Charge(true, "    OrientationPage=L\n    MargeHaut=10\n    MargeBas=10\n");   // 297 x 190 mm
    // Makes the vertical resolution a value of its own; the expected boxes below still use the
    // single conversion of Px for all four numbers.
    fenetre.Canevas.pixelsParPouceY = 120;
    struct Cas {
        const char* nom;
        float g, h, l, ht;       // the zone's millimetres
        float ga, ha, la, hta;   // expected millimetres
    };
    // A zone that sticks out is moved back with its size kept: 190 - 20 = 170 from the top, and
    // 297 - 40 = 257 from the left.
    const Cas cas[] = {
        {"inside", 20, 30, 40, 10, 20, 30, 40, 10},
        {"past the usable bottom", 20, 180, 40, 20, 20, 170, 40, 20},
        {"past the usable right", 280, 10, 40, 20, 257, 10, 40, 20},
        {"negative left and top", -3, -1, 40, 20, 0, 0, 40, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ZoneTest* z = Zone(300, 300, 10, 10);
        z->GaucheMm = c.g;
        z->HautMm = c.h;
        z->LargeurMm = c.l;
        z->HauteurMm = c.ht;
        TObjetADeplacer* cadre = Cadre(z, {300, 300, 10, 10});
        // Applies the selection from millimetres and keeps the frames, so the frame can still be
        // read below. Its starting box at 300, 300 leaves no trace in the result.
        fenetre.EffaceSelection(false, 1);
        EXPECT_FLOAT_EQ(z->GaucheMm, c.ga);
        EXPECT_FLOAT_EQ(z->HautMm, c.ha);
        EXPECT_FLOAT_EQ(z->LargeurMm, c.la);
        EXPECT_FLOAT_EQ(z->HauteurMm, c.hta);
        // Millimetres are counted from the end of the strip, hence the 5 added to the left only.
        const Boite attendu{c.g < 0 ? 5 : Px(c.ga) + 5, Px(c.ha), Px(c.la), Px(c.hta)};
        EXPECT_EQ(BoiteCadre(*cadre), attendu);
        EXPECT_EQ(BoiteControle(*z->Controle), attendu);
        fenetre.EffaceSelection(true, 0);
    }
}

TEST_F(AppliqueCadre, PrintFromPixels)
{
    Charge(true, "    MargeGauche=10\n    MargeDroite=10\n    MargeHaut=10\n    MargeBas=10\n");   // 190 x 277 mm
    fenetre.EpaisseurBordureHaut = 10;   // not a limit in a print layout
    fenetre.EpaisseurBordureDroite = 2;
    struct Cas {
        const char* nom;
        Boite cadre, attendu;
    };
    // Frames are still held in the 600 x 400 window: with the right border of 2, a 50 wide frame
    // stops at 600 - 2 - 50 = 548, and one that is too wide gets 600 - 2 - 5 = 593. The top limit
    // is 0 in spite of the top border of 10.
    const Cas cas[] = {
        {"inside", {45, 30, 100, 40}, {45, 30, 100, 40}},
        {"above the top", {45, -10, 100, 40}, {45, 0, 100, 40}},
        {"over the strip", {2, 30, 100, 40}, {5, 30, 100, 40}},
        {"below the bottom", {45, 390, 100, 30}, {45, 370, 100, 30}},
        {"past the right", {560, 30, 50, 40}, {548, 30, 50, 40}},
        {"wider than the page", {45, 30, 800, 40}, {5, 30, 593, 40}},
        {"higher than the page", {45, 30, 100, 1200}, {45, 0, 100, 400}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ZoneTest* z = Zone(300, 300, 10, 10);
        TObjetADeplacer* cadre = Cadre(z, c.cadre);
        fenetre.AppliqueCadre(cadre, false);
        EXPECT_EQ(BoiteCadre(*cadre), c.attendu);
        EXPECT_EQ(BoiteControle(*z->Controle), c.attendu);
        // The page limit is judged on the size asked for, before the window cuts it. The 800 pixel
        // frame is thus stored as 190 mm although the frame itself shrinks to 593 pixels.
        const bool largeurBornee = Mm(c.cadre.l) > 190, hauteurBornee = Mm(c.cadre.ht) > 277;
        EXPECT_FLOAT_EQ(z->LargeurMm, largeurBornee ? 190.0f : Mm(c.attendu.l));
        EXPECT_FLOAT_EQ(z->HauteurMm, hauteurBornee ? 277.0f : Mm(c.attendu.ht));
        EXPECT_FLOAT_EQ(z->GaucheMm, Mm(c.attendu.g - 5));
        EXPECT_FLOAT_EQ(z->HautMm, Mm(c.attendu.h));
        fenetre.EffaceSelection(true, 0);
    }
}

TEST_F(AppliqueCadre, PrintFullLengthLinesSpanTheWindow)
{
    Charge(true);
    auto* horizontale = Zone<TZoneTypeHTMLLigne>(50, 100, 30, 1);
    // Complete stretches a line along its own axis, which Verticale selects. The third line leaves
    // it unset and must keep its box.
    horizontale->Complete = true;
    auto* verticale = Zone<TZoneTypeHTMLLigne>(50, 100, 1, 30);
    verticale->Complete = true;
    verticale->Verticale = true;
    auto* courte = Zone<TZoneTypeHTMLLigne>(50, 100, 30, 1);
    Cadre(horizontale, {50, 100, 30, 1});
    Cadre(verticale, {50, 100, 1, 30});
    Cadre(courte, {50, 100, 30, 1});
    fenetre.EffaceSelection(false, 0);
    // The horizontal line takes the width after the strip, 600 - 5 = 595, and its stored left is 0
    // because millimetres leave the strip out.
    EXPECT_EQ(BoiteControle(*horizontale->Controle), (Boite{5, 100, 595, 1}));
    EXPECT_FLOAT_EQ(horizontale->GaucheMm, 0);
    EXPECT_FLOAT_EQ(horizontale->LargeurMm, Mm(595));
    EXPECT_EQ(BoiteControle(*verticale->Controle), (Boite{50, 0, 1, 400}));
    EXPECT_FLOAT_EQ(verticale->HautMm, 0);
    EXPECT_FLOAT_EQ(verticale->HauteurMm, Mm(400));
    EXPECT_EQ(BoiteControle(*courte->Controle), (Boite{50, 100, 30, 1}));
}

TEST_F(AppliqueCadre, SelectionEndedWithOrWithoutFreeing)
{
    FenetreConcepteur interne;
    // With no strip, the left limit of the inner window is 0 instead of 5.
    interne.LargeurBande = 0;
    interne.DonneStructure()->Traitement = fenetre.DonneStructure()->Traitement;
    auto* controle = new ControleConteneur(&interne);
    auto* conteneur = Zone<TZoneTypeHTMLCadre>(20, 20, 200, 100, &fenetre, controle);
    conteneur->BoutonAcces = std::make_unique<FauxBouton>();
    auto* texte = Zone<TZoneTypeTexteHTML>(300, 20, 100, 50);
    texte->BoutonParametrage = std::make_unique<FauxBouton>();
    // Selected inside the container at -4, so a move to 0 will reveal when the inner selection is
    // applied.
    ZoneTest* dedans = Zone(-4, 10, 30, 10, &interne);
    Cadre(dedans, {-4, 10, 30, 10}, &interne);

    TObjetADeplacer* cadreConteneur = Cadre(conteneur, {20, 20, 200, 100});
    TObjetADeplacer* cadreTexte = Cadre(texte, {2, 20, 100, 50});
    cadreTexte->FixeAncre(true);

    // Without freeing, the frames are applied and lose their anchor, but both stay selected in
    // order. Buttons, the container's access and the inner selection are left as they were.
    fenetre.EffaceSelection(false, 0);
    ASSERT_EQ(fenetre.DonneSelection().size(), 2u);
    EXPECT_EQ(fenetre.DonneSelection()[0], cadreConteneur);
    EXPECT_FALSE(cadreTexte->Ancre);
    EXPECT_EQ(texte->Controle->DonneGauche(), 5);
    EXPECT_TRUE(conteneur->BoutonAcces->EstVisible());
    EXPECT_TRUE(texte->BoutonParametrage->EstVisible());
    EXPECT_TRUE(controle->ouvert);
    EXPECT_EQ(interne.DonneSelection().size(), 1u);

    // Past the right edge on purpose: the 100 wide control must end at 600 - 100 = 500.
    cadreTexte->FixeGauche(600);
    fenetre.EffaceSelection(true, 0);
    EXPECT_TRUE(fenetre.DonneSelection().empty());
    EXPECT_EQ(texte->Controle->DonneGauche(), 500);   // applied before freed
    EXPECT_FALSE(conteneur->BoutonAcces->EstVisible());
    EXPECT_FALSE(texte->BoutonParametrage->EstVisible());
    EXPECT_FALSE(controle->ouvert);
    EXPECT_TRUE(interne.DonneSelection().empty());
    EXPECT_EQ(dedans->Controle->DonneGauche(), 0);   // the inner selection was applied too
    // The container's control points to the local inner window, which is gone before the fixture's
    // destructor runs, so the zones are emptied here.
    fenetre.DonneStructure()->VideZones();
}

TEST_F(AppliqueCadre, DocumentMarkedModifiedWhenAZoneMoves)
{
    vttest::TempDir base;
    std::filesystem::create_directories(base.path() / "crm" / "system");
    // The manager is never handed to the window; the test relies on its construction being enough
    // for a move to mark it.
    TGestionnaireFenetrePerso g(base.str() + "/crm", base.str(), "crm");
    ZoneTest* z = Zone(100, 100, 40, 20);
    TObjetADeplacer* cadre = Cadre(z, {100, 100, 40, 20});
    // The frame matches the control exactly, so applying it must not count as a change.
    fenetre.AppliqueCadre(cadre, false);
    EXPECT_FALSE(g.EstModifie());
    // Dragged: only the frame moved.
    cadre->Gauche = 120;
    // Both edges are written directly to keep the width at 160 - 120 = 40 without going through a
    // setter, which would move the control at once.
    cadre->Droite = 160;
    fenetre.AppliqueCadre(cadre, false);
    EXPECT_TRUE(g.EstModifie());
    // Clamped by the frame's setters, which move the control themselves.
    cadre->FixeGauche(-30);
    // Cleared after the setter has run, so the mark checked below can come only from
    // AppliqueCadre, although the control has already moved.
    g.MarqueModifie(false);
    fenetre.AppliqueCadre(cadre, false);
    EXPECT_EQ(z->Controle->DonneGauche(), 5);
    EXPECT_TRUE(g.EstModifie());
}

// The grips' pointer shapes reach the design window the frame is hit-tested on.
TEST_F(AppliqueCadre, GripPointerShapesGoToTheWindow)
{
    // Records the pointer shapes in the order they are requested, to compare the whole sequence at
    // the end.
    class FenetreCurseur : public FenetreConcepteur {
    public:
        void FixeCurseur(FormeCurseur f) override { formes.push_back(f); }
        std::vector<FormeCurseur> formes;
    };
    TServiceCadresFenetre service;
    plat::ServiceInstalle<TServiceCadres> installe(&service);
    FenetreCurseur f;
    ZoneTest* z = Zone(100, 50, 80, 20, &f);
    TObjetADeplacer cadre(100, 50, 80, 20, z, &f);
    using F = FormeCurseur;
    // One shape per grip, in grip order, then the cross for a point inside the frame. A point
    // outside adds nothing to this list.
    const std::vector<F> attendu = {F::DiagonaleNOSE, F::Verticale,   F::DiagonaleNESO, F::Horizontale, F::Horizontale,
                                    F::DiagonaleNESO, F::Verticale,   F::DiagonaleNOSE, F::Croix};
    for (int k = 0; k < poignee::NombrePoignees; ++k) {
        const TRectangleCadre& r = cadre.ZonesPoignees[k];
        // Two pixels inside the corner of the grip, to avoid testing on its edge.
        EXPECT_EQ(cadre.TestePosition(&f, r.Gauche + 2, r.Haut + 2), k);
    }
    // The middle of the box, which runs from 100 to 180 and from 50 to 70, away from the grips.
    EXPECT_EQ(cadre.TestePosition(&f, 140, 60), poignee::Deplacement);
    EXPECT_EQ(cadre.TestePosition(&f, 400, 300), poignee::Aucune);
    EXPECT_EQ(f.formes, attendu);
    EXPECT_EQ(FormePoignee(poignee::Aucune), FormeCurseur::Defaut);
    f.DonneStructure()->VideZones();
}

} // namespace
