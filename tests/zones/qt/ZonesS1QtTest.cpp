// The line, simple-frame and external-program zones on a real surface: the line drawn in its
// colour and orientation, the frame's borders in their colours, the identifier on the plug-in
// box.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Services.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/qt/AdvPrgExt.h"
#include "zones/qt/InscriptionControles.h"

namespace {

// Draws zones on a shown surface and checks them by reading single pixels of a grabbed image or by
// asking the control for its size and captions. The fixture registers the control classes before
// it makes the surface, and each test then gets its zone from Zone, sets public fields and calls
// ActualiseControle before it looks at the result. The zones hang on the block found in the
// document built from this text and belong to the surface's structure.
const char* Ecran = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                    "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";

class ZonesS1Qt : public ::testing::Test {
protected:
    void SetUp() override
    {
        InscritControlesZones(registre);
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, true);
        surface->show();
    }
    void TearDown() override { surface.reset(); }
    template <class Z>
    Z* Zone(int gauche, int haut, int largeur, int hauteur)
    {
        // The structure takes ownership on the next line; the raw pointer stays valid for the
        // test, which must not delete it.
        auto* z = new Z(surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->CreeControle(surface.get(), gauche, haut, largeur, hauteur);
        return z;
    }
    QImage Rendu() { return surface->grab().toImage(); }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    TRegistreZones registre;
    // Keeps the address of registre, so it has to be declared after it and is destroyed before it.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZonesS1Qt, LineDrawnInItsColourAndBlackWhenTheColourDoesNotCount)
{
    auto* z = Zone<TZoneTypeHTMLLigne>(20, 20, 100, 3);
    z->CouleurBordures = "255-0-0";
    z->CouleurBorduresOk = true;
    z->ActualiseControle(false);
    EXPECT_EQ(z->DonneControle()->DonneLargeur(), 100);
    // The line covers rows 20 to 22, so row 21 is its middle; row 30, read further down, is plain
    // background.
    EXPECT_EQ(Rendu().pixel(60, 21), qRgb(255, 0, 0));
    // Not in the "255-0-0" form: although CouleurBorduresOk stays true, the line turns black
    // instead of keeping its last red.
    z->CouleurBordures = "rouge";
    z->ActualiseControle(false);
    EXPECT_EQ(Rendu().pixel(60, 21), qRgb(0, 0, 0));
    EXPECT_EQ(Rendu().pixel(60, 30), qRgb(255, 255, 255));
}

TEST_F(ZonesS1Qt, SimpleFrameBordersOnInTheirColourOffInGreen)
{
    auto* z = Zone<TZoneTypeHTMLCadreSimple>(20, 20, 100, 50);
    z->BordureHaut = z->BordureBas = true;
    z->CouleurBordures = "0-0-255";
    z->CouleurBorduresOk = true;
    z->CouleurFond = "255-255-0";
    z->CouleurFondOk = true;
    z->ActualiseControle(false);
    // One pixel of border on each side: 100 + 2 by 50 + 2. The box thus spans x 20 to 121 and y 20
    // to 71, which are the edges probed below.
    EXPECT_EQ(z->DonneControle()->DonneLargeur(), 102);
    EXPECT_EQ(z->DonneControle()->DonneHauteur(), 52);
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(60, 20), qRgb(0, 0, 255));   // top
    EXPECT_EQ(img.pixel(60, 71), qRgb(0, 0, 255));   // bottom
    EXPECT_EQ(img.pixel(20, 40), qRgb(0, 128, 0));   // left
    EXPECT_EQ(img.pixel(121, 40), qRgb(0, 128, 0));  // right
    EXPECT_EQ(img.pixel(60, 40), qRgb(255, 255, 0));
}

TEST_F(ZonesS1Qt, ExternalProgramShowsItsIdentifier)
{
    auto* z = Zone<TZoneTypeHTMLProgrammeExterne>(20, 20, 150, 80);
    z->Id = "PLUGIN1";
    z->ActualiseControle(false);
    auto* c = dynamic_cast<TAdvPrgExt*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneTitre(), "PLUGIN1");
    EXPECT_EQ(c->DonneLibelle(), "Plugin HTML externe");
}

} // namespace
