// The line and simple-frame zones: whole lines, inspector rows both ways (turning a line, the
// borders of a new frame), copies, and the refresh that colours their controls.
#include <gtest/gtest.h>

#include <functional>

#include "platform/CodePage.h"
#include "base/Nombres.h"
#include "tests/zones/EnvironnementS1.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace {
using namespace plat::litteraux;
using L = TZoneTypeHTMLLigne;
using S = TZoneTypeHTMLCadreSimple;

// Expected colours are the integers the controls hold, so a text such as "255-0-0" is always
// checked after its conversion.
constexpr std::int32_t Noir = 0;
constexpr std::int32_t Vert = CouleurRGB(0, 128, 0);
constexpr std::int32_t Blanc = CouleurBlanche;

class Cadre : public TObjetADeplacer {
public:
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    // -1 is no real size, so a frame that was never resized can be told from one given a width or
    // height.
    int largeur = -1, hauteur = -1;
};

// Empty on purpose: TEST_F uses the class name as suite name, so the line tests get their own
// suite while sharing the setup of ZonesS1.
class ZoneLigne : public ZonesS1 {};

TEST_F(ZoneLigne, WholeLines)
{
    // Width and height come from Zone<L>(20, 1) below; a change there has to be made here too.
    const std::string debut = "  [Type=OBJET_LIGNE_HTML,Left=10,Top=30,Width=20,Height=1";
    const struct {
        const char* nom;
        std::function<void(L&)> regle;
        std::string fin;
    } cas[] = {
        {"defaults", [](L&) {}, "]"},
        {"vertical and complete", [](L& z) { z.Verticale = z.Complete = true; }, ",Verticale=Oui,Complete=Oui]"},
        {"colour that counts",
         [](L& z) {
             // The flag decides what is written. With it, a colour text is written as well; an
             // empty text leaves only the flag's key; and a text without the flag, "1-2-3" below,
             // is dropped from the line.
             z.CouleurBordures = "255-0-0";
             z.CouleurBorduresOk = true;
         },
         ",CouleurBordures=255-0-0,CouleurBorduresOk=Oui]"},
        {"flag without text", [](L& z) { z.CouleurBorduresOk = true; }, ",CouleurBorduresOk=Oui]"},
        {"text without flag", [](L& z) { z.CouleurBordures = "1-2-3"; }, "]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new zone for each case, so that no setting leaks into the next expected line.
        auto z = Zone<L>(20, 1);
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), debut + c.fin + "\r\n");
    }
}

TEST_F(ZoneLigne, InspectorTurnsTheLineAndSizesANewOne)
{
    auto z = Zone<L>(20, 1);
    // Typed values are keyed by row label. The rows recorded in insp.vues hold the values from
    // before the typing, which is why "Ligne verticale" is expected as "Non" below although the
    // zone ends up vertical.
    insp.saisies = {{"Ligne verticale", "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(insp.titreVu, "Ligne");
    const std::vector<LigneVue> attendu = {
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"combo:Oui;Non", "Ligne verticale", "Non"},
        {"combo:Oui;Non", plat::Ansi("Ligne complète"), "Non"},
        {"...Couleur", "Couleur", ""},
        {"-", "", ""},
    };
    // Must stop the test when rows are missing: the next line builds an iterator at begin() +
    // attendu.size(), which is undefined past the end.
    ASSERT_GE(insp.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(insp.vues.begin(), insp.vues.begin() + attendu.size()), attendu);
    bool general = false;
    for (const LigneVue& v : insp.vues)
        general = general || v.libelle == "Paramètres généraux"_ansi;
    EXPECT_TRUE(general);
    EXPECT_TRUE(z->Verticale);
    // Turning the line swaps the two sizes: 20 × 1 becomes 1 × 20.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 1);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 20);
    EXPECT_TRUE(C(*z).verticale);
    // The same value again leaves the size; back to horizontal restores it.
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // saisies still holds "Oui" here. A swap made at each OK, instead of only when the value
    // changes, would bring back a width of 20.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 1);
    // Three edits in one OK: the sizes are swapped back to 20 × 1, and typing a colour sets its
    // flag without a row of its own.
    insp.saisies = {{"Ligne verticale", "Non"}, {plat::Ansi("Ligne complète"), "Oui"}, {"Couleur", "0-0-255"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 20);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 1);
    EXPECT_TRUE(z->Complete);
    EXPECT_EQ(z->CouleurBordures, "0-0-255");
    EXPECT_TRUE(z->CouleurBorduresOk);
    // Emptying the colour must clear the flag too, or the line would keep a CouleurBorduresOk with
    // no text.
    insp.saisies = {{"Couleur", ""}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->CouleurBordures, "");
    EXPECT_FALSE(z->CouleurBorduresOk);

    // A new zone: 20 × 1, or 1 × 20 when vertical; the frame takes the outer size.
    for (const bool verticale : {false, true}) {
        // Starts at 50 × 50, a size no expectation uses, so 20 and 1 can only come from the
        // handling of a new zone.
        auto n = Zone<L>(50, 50);
        insp.saisies = {{"Ligne verticale", verticale ? "Oui" : "Non"}};
        Cadre cadre;
        ASSERT_TRUE(n->AfficheProprietes(&fenetre, &cadre, true));
        EXPECT_EQ(cadre.largeur, verticale ? 1 : 20);
        EXPECT_EQ(cadre.hauteur, verticale ? 20 : 1);
    }
}

TEST_F(ZoneLigne, NewLineInPrintLayoutGetsItsMillimetres)
{
    Charge(4, true);
    // Fixes the resolution, so that the millimetres do not depend on the machine running the test.
    fenetre.Canevas.pixelsParPouceY = 96;
    auto z = Zone<L>(50, 50);
    Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    // The control's outer size, 20 × 1 pixels, in millimetres of the window's resolution.
    EXPECT_FLOAT_EQ(z->LargeurMm, ConvertitPixelsEnMm(fenetre.Canevas, 20, false));
    EXPECT_FLOAT_EQ(z->HauteurMm, ConvertitPixelsEnMm(fenetre.Canevas, 1, false));
    // At 96 pixels per inch, 20 pixels make 20 / 96 × 25.4, about 5.29 mm. This catches a
    // conversion that returns zero, which the two comparisons above would accept because they call
    // the same function.
    EXPECT_GT(z->LargeurMm, 5.0f);
}

TEST_F(ZoneLigne, RefreshColoursAndTurnsTheBarOutsideStandardLists)
{
    // A colour counts only with its flag and exactly three numbers; otherwise the bar is black.
    // Each number is taken modulo 256, so "256-257-258" gives 0, 1, 2.
    const struct {
        const char* nom;
        std::string couleur;
        bool ok;
        std::int32_t attendu;
    } couleurs[] = {
        {"counts", "255-128-1", true, CouleurRGB(255, 128, 1)},
        {"modulo 256", "256-257-258", true, CouleurRGB(0, 1, 2)},
        {"flag off", "255-0-0", false, Noir},
        {"empty text", "", true, Noir},
        {"not three numbers", "rouge", true, Noir},
        {"two numbers", "1-2", true, Noir},
        {"four numbers", "1-2-3-4", true, Noir},
    };
    for (const auto& c : couleurs) {
        SCOPED_TRACE(c.nom);
        auto z = Zone<L>(20, 1);
        z->CouleurBordures = c.couleur;
        z->CouleurBorduresOk = c.ok;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).fond, c.attendu);
        EXPECT_FALSE(C(*z).verticale);
    }
    const struct {
        int typeTraitement;
        bool impression, agit;
    } ecrans[] = {{2, false, true}, {4, true, true}, {0, false, false}};
    for (const auto& e : ecrans) {
        SCOPED_TRACE(e.typeTraitement);
        Charge(e.typeTraitement, e.impression);
        auto z = Zone<L>(20, 1);
        // Systeme makes a refresh hide the control, which gives a second visible sign of whether
        // the refresh did anything.
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).verticale, !e.agit);   // made vertical, turned by the refresh
        // On type 0 the refresh does nothing, so the control stays visible despite Systeme.
        EXPECT_EQ(z->Controle->EstVisible(), !e.agit);
    }
}

TEST_F(ZoneLigne, CopyKeepsFlagsAndTheControlsOrientation)
{
    auto z = Zone<L>(1, 20);
    z->Verticale = z->Complete = true;
    z->ActualiseControle(false);
    // The copy is not refreshed, so its control has to be vertical straight from the constructor.
    L copie(*z, &fenetre, 20, 35, 1, 20);
    EXPECT_TRUE(copie.Verticale);
    EXPECT_TRUE(copie.Complete);
    EXPECT_TRUE(C(copie).verticale);
    EXPECT_EQ(copie.Controle->DonneHauteurContenu(), 20);
}

class ZoneCadreSimple : public ZonesS1 {};

TEST_F(ZoneCadreSimple, WholeLines)
{
    // 160 × 90 is the size Zone<S>() gives when called without arguments.
    const std::string debut = "  [Type=OBJET_CADRE_SIMPLE_HTML,Left=10,Top=30,Width=160,Height=90";
    const struct {
        const char* nom;
        std::function<void(S&)> regle;
        std::string fin;
    } cas[] = {
        {"no border", [](S&) {}, "]"},
        {"top and bottom", [](S& z) { z.BordureHaut = z.BordureBas = true; }, ",Bordure=TB]"},
        {"all four in order",
         [](S& z) { z.BordureHaut = z.BordureBas = z.BordureGauche = z.BordureDroite = true; }, ",Bordure=LTRB]"},
        {"colours",
         [](S& z) {
             // Bordure lists the sides that are on, in the fixed order L, T, R, B whatever the
             // order of setting, and the key is left out when no side is on. Here only the left
             // one is on, hence "L".
             z.CouleurFond = "1-2-3";
             z.CouleurFondOk = true;
             z.CouleurBordures = "4-5-6";
             z.CouleurBorduresOk = true;
             z.BordureGauche = true;
         },
         ",CouleurFond=1-2-3,CouleurFondOk=Oui,CouleurBordures=4-5-6,CouleurBorduresOk=Oui,Bordure=L]"},
        {"flags without texts, texts without flags",
         [](S& z) {
             // Same rule as for the line zone, applied to each colour separately: the background
             // flag is written alone, and the border text without its flag is dropped.
             z.CouleurFondOk = true;
             z.CouleurBordures = "4-5-6";
         },
         ",CouleurFondOk=Oui]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Zone<S>();
        c.regle(*z);
        EXPECT_EQ(Ligne(*z), debut + c.fin + "\r\n");
    }
}

TEST_F(ZoneCadreSimple, InspectorRowsANewFrameWithAllBordersAndNoFrameResize)
{
    auto z = Zone<S>();
    Cadre cadre;
    // The last argument says the zone is new. That turns the four borders on before the rows are
    // shown, whereas Zone<S>() itself starts with none.
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(insp.titreVu, "Cadre simple");
    const std::vector<LigneVue> attendu = {
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur des bordures", ""},
        {"combo:Oui;Non", "Bordure haut", "Oui"},
        {"combo:Oui;Non", "Bordure bas", "Oui"},
        {"combo:Oui;Non", "Bordure gauche", "Oui"},
        {"combo:Oui;Non", "Bordure droite", "Oui"},
        {"-", "", ""},
    };
    ASSERT_GE(insp.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(insp.vues.begin(), insp.vues.begin() + attendu.size()), attendu);
    EXPECT_NE(Ligne(*z).find(",Bordure=LTRB]"), std::string::npos);

    // The zone is no longer new, so the borders are not turned on again: the two sides left
    // untyped stay on and the line ends with "TB".
    insp.saisies = {{"Couleur fond", "10-20-30"}, {"Bordure gauche", "Non"}, {"Bordure droite", "Non"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->CouleurFond, "10-20-30");
    EXPECT_TRUE(z->CouleurFondOk);
    EXPECT_NE(Ligne(*z).find(",CouleurFond=10-20-30,CouleurFondOk=Oui,Bordure=TB]"), std::string::npos);
    insp.saisies = {{"Couleur fond", ""}, {"Couleur des bordures", "1-1-1"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_FALSE(z->CouleurFondOk);
    EXPECT_EQ(z->CouleurFond, "");
    EXPECT_TRUE(z->CouleurBorduresOk);
}

TEST_F(ZoneCadreSimple, RefreshBackgroundAndBorderPanels)
{
    // The text stays the same for all the cases; surfaceColoree decides through the flag whether
    // it counts.
    fenetre.DonneStructure()->CouleurFond = "0-0-200";
    const struct {
        const char* nom;
        std::function<void(S&)> regle;
        bool surfaceColoree;
        std::int32_t fond;
        std::array<std::int32_t, 4> panneaux;   // left, top, right, bottom
    } cas[] = {
        {"nothing set: white, every side green", [](S&) {}, false, Blanc, {Vert, Vert, Vert, Vert}},
        {"the surface's colour", [](S&) {}, true, CouleurRGB(0, 0, 200), {Vert, Vert, Vert, Vert}},
        {"the zone's colour first",
         [](S& z) {
             // The surface's colour is on as well, so this proves the order: the zone's colour,
             // then the surface's, then white.
             z.CouleurFond = "9-9-9";
             z.CouleurFondOk = true;
         },
         true, CouleurRGB(9, 9, 9), {Vert, Vert, Vert, Vert}},
        {"a bad zone colour falls back to the surface's",
         [](S& z) {
             // Semicolons in place of hyphens make the text unreadable as a colour, so it is
             // passed over even though its flag is set.
             z.CouleurFond = "9;9;9";
             z.CouleurFondOk = true;
         },
         true, CouleurRGB(0, 0, 200), {Vert, Vert, Vert, Vert}},
        {"top and bottom in black",
         [](S& z) { z.BordureHaut = z.BordureBas = true; }, false, Blanc, {Vert, Noir, Vert, Noir}},
        {"border colour on the sides that are on",
         [](S& z) {
             // A side that is off stays green even when a border colour is set; a side that is on
             // takes that colour, or black without one.
             z.BordureGauche = true;
             z.CouleurBordures = "255-0-0";
             z.CouleurBorduresOk = true;
         },
         false, Blanc, {CouleurRGB(255, 0, 0), Vert, Vert, Vert}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre.DonneStructure()->CouleurFondOk = c.surfaceColoree;
        auto z = Zone<S>();
        c.regle(*z);
        z->ActualiseControle(false);
        EXPECT_EQ(C(*z).fond, c.fond);
        EXPECT_EQ(C(*z).panneaux, c.panneaux);
        EXPECT_EQ(C(*z).borduresImpression, 1);
        // The zone keeps the four colours in fields of its own, which must agree with the
        // control's panels.
        EXPECT_EQ(z->CouleurBordureGauche, c.panneaux[0]);
        EXPECT_EQ(z->CouleurBordureHaut, c.panneaux[1]);
        EXPECT_EQ(z->CouleurBordureDroite, c.panneaux[2]);
        EXPECT_EQ(z->CouleurBordureBas, c.panneaux[3]);
        // 160 of content plus one pixel on the left and one on the right, counted even when those
        // sides are off.
        EXPECT_EQ(z->Controle->DonneLargeurTotale(), 162);
    }
    // On every screen, standard lists included.
    Charge(0);
    auto z = Zone<S>();
    // With Systeme set, a hidden control proves that the refresh ran on type 0, where the line
    // zone's refresh does nothing.
    z->Systeme = true;
    z->ActualiseControle(false);
    EXPECT_FALSE(z->Controle->EstVisible());
}

TEST_F(ZoneCadreSimple, CopyTakesTheBoxOfTheSource)
{
    auto z = Zone<S>();
    z->BordureHaut = true;
    z->CouleurFond = "1-2-3";
    z->CouleurFondOk = true;
    z->ActualiseControle(false);
    S copie(*z, &fenetre, 20, 35, 160, 90);
    EXPECT_TRUE(copie.BordureHaut);
    EXPECT_EQ(copie.CouleurFond, "1-2-3");
    EXPECT_TRUE(copie.CouleurFondOk);
    EXPECT_EQ(copie.Controle->LargeurBordureHaut, 1);
    // The size passed to the copy is that of the content; the border pixels must not be added to
    // it.
    EXPECT_EQ(copie.Controle->DonneLargeurContenu(), 160);
}

} // namespace
