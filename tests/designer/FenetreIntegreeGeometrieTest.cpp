// The design window's own geometry without widget: paddings, borders and usable height, the
// strip colour, the model state of a new window, and what a resize does by loading state.
#include <gtest/gtest.h>

#include "designer/FenetreIntegree.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

// Each hook only counts its calls or records its argument, so a test can tell which reactions a
// setter or a resize set off. FixeTaille does not call FormResize: tests call that themselves to
// play the widget's part.
class FenetreGeometrie : public FenetreConcepteur {
public:
    void FixeTaille(int l, int h) override
    {
        largeur = l;
        hauteur = h;
    }
    void RedisposeVue() override { ++redispositions; }
    void DimensionnePanneauxBordures() override { ++dimensionnements; }
    void ColorePanneauxBordures() override { ++colorations; }
    void MarqueModifie(bool m) override { marques.push_back(m); }
    // What the widget side calls: at construction, on every resize, when painting the strip.
    using TFenetreIntegree::DonneCouleurBande;
    using TFenetreIntegree::FormResize;
    using TFenetreIntegree::InitialiseFenetre;

    int redispositions = 0, dimensionnements = 0, colorations = 0;
    std::vector<bool> marques;
};

TEST(FenetreIntegreeGeometrie, NewWindowState)
{
    FenetreGeometrie f;
    // Values unlike those of a new window are set first, so the checks below prove that
    // InitialiseFenetre resets them.
    f.TypeBoutonACreer = 2;
    f.RetraitHaut = 3;
    f.CouleurBordureBas = 0x123456;
    f.Active = true;
    f.InitialiseFenetre(true, false);
    EXPECT_TRUE(f.EnChargement);
    EXPECT_TRUE(f.BordsMobiles);
    EXPECT_EQ(f.LargeurBande, 5);
    EXPECT_FALSE(f.DonneStructure()->EstInterieure);
    EXPECT_EQ(f.TypeBoutonACreer, 1);
    EXPECT_EQ(f.RetraitHaut, 0);
    EXPECT_EQ(f.CouleurBordureBas, 0);
    EXPECT_FALSE(f.Active);

    FenetreGeometrie interne;
    // The first argument ends up in BordsMobiles, the second in EstInterieure. An inner window
    // gets no strip, so its left offset is 0 instead of 5.
    interne.InitialiseFenetre(false, true);
    EXPECT_EQ(interne.LargeurBande, 0);
    EXPECT_EQ(interne.DonneLargeurBandeGauche(), 0);
    EXPECT_TRUE(interne.DonneStructure()->EstInterieure);
    EXPECT_FALSE(interne.BordsMobiles);
}

TEST(FenetreIntegreeGeometrie, PaddingsBordersAndUsableHeight)
{
    FenetreGeometrie f;
    f.AffecteMarges(1, 2, 3, 4);
    f.AffecteBordures(5, 6, 7, 8);
    f.AffecteCouleursBordures(10, 20, 30, 40);
    // Four values set in one call lead to one hook call, not one per side.
    EXPECT_EQ(f.dimensionnements, 1);
    EXPECT_EQ(f.colorations, 1);
    // 1 + 2 + 3 + 4: the sum shows that all four paddings were stored, though not on which side.
    EXPECT_EQ(f.RetraitGauche + f.RetraitHaut + f.RetraitDroit + f.RetraitBas, 10);
    EXPECT_EQ(f.EpaisseurBordureDroite, 7);
    EXPECT_EQ(f.CouleurBordureGauche, 10);
    EXPECT_EQ(f.CouleurBordureHaut, 20);
    EXPECT_EQ(f.CouleurBordureDroite, 30);
    EXPECT_EQ(f.CouleurBordureBas, 40);
    // Zone lines count from the inner edge of the borders.
    EXPECT_EQ(f.DonneLargeurPanneauGauche(), 5);
    EXPECT_EQ(f.DonneHauteurPanneauHaut(), 6);

    f.AjusteHauteur(100);
    // AjusteHauteur takes a usable height and adds the top and bottom paddings and borders: 100 +
    // 2 + 4 + 6 + 8 = 120. DonneHauteurUtile takes the same 20 off again, and the width is left
    // alone.
    EXPECT_EQ(f.hauteur, 100 + 2 + 4 + 6 + 8);
    EXPECT_EQ(f.largeur, 600);
    EXPECT_EQ(f.DonneHauteurUtile(), 100);
}

TEST(FenetreIntegreeGeometrie, StripColourAndToolState)
{
    FenetreGeometrie f;
    EXPECT_EQ(f.DonneCouleurBande(), 0xC0C0C0);
    f.Active = true;
    EXPECT_EQ(f.DonneCouleurBande(), 0x008000);
    f.TypeZoneACreer = 1009;
    EXPECT_EQ(f.DonneTypeZoneACreer(), 1009);
    f.AnnuleTypeZoneACreer();
    EXPECT_EQ(f.DonneTypeZoneACreer(), 0);
}

TEST(FenetreIntegreeGeometrie, ResizeRestacksAndMarksOnlyOnceLoaded)
{
    EnvironnementZones env;
    FenetreGeometrie f;
    f.InitialiseFenetre(true, false);
    // EnChargement is still true after InitialiseFenetre, so even a resize with an edge flagged as
    // dragged neither restacks the view nor marks the document.
    f.GlisseBordBas = true;
    f.FormResize();
    EXPECT_EQ(f.redispositions, 0);
    EXPECT_TRUE(f.marques.empty());

    f.FinChargement();
    f.GlisseBordBas = false;
    f.FormResize();                    // not dragged: restacked, not marked
    EXPECT_EQ(f.redispositions, 1);
    EXPECT_TRUE(f.marques.empty());
    // One pass per edge: either flag alone is enough to mark. Restacking happens on each loaded
    // resize, hence 1 + 2 = 3, against two marks.
    for (bool bas : {true, false}) {
        f.GlisseBordBas = bas;
        f.GlisseBordDroit = !bas;
        f.FormResize();
    }
    EXPECT_EQ(f.redispositions, 3);
    EXPECT_EQ(f.marques, (std::vector<bool>{true, true}));
}

} // namespace
