// The memo zone on a real surface: its control created through the registry, its caption and
// its box and colours resolved from the style sheet, rendered offscreen.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/qt/AdvMemoHTML.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {

// Checks that a memo zone carries its style-sheet box, font and caption to its control, and that a
// copied zone gets a working control of its own. Each test makes the zone directly, hands it to
// the surface's structure and then reads the control back through DonneControle. Sheet rules take
// effect in two steps: Feuille writes and loads them, then ActualiseControle applies them to the
// zone. The screen description is the same for both tests and only supplies the block that the
// zones belong to.
const char* Ecran = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                    "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n[/tpl_traitement]\n";

class ZoneMemoQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        // Zones are built with new here, so only the control factories have to be registered.
        InscritControlesZones(registre);
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    void TearDown() override
    {
        // Zones and controls are destroyed while the globals they may consult are still set.
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // Overwrites the previous sheet entirely, so a second call leaves none of the first call's
    // rules in the file.
    void Feuille(const std::string& feuille)
    {
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(feuille));
        css.ChargeFeuillesStyle(false);
    }
    QImage Rendu() { return surface->grab().toImage(); }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    TRegistreZones registre;
    // Holds the address of the registry declared just above, and is destroyed before it.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZoneMemoQt, StyledBoxRendered)
{
    Feuille("/*#{BUILDER-MEMO}#*/\n"
            "textarea.note\n{\nbackground-color: #00ff00;\npadding: 4px;\nborder: 2px solid #0000ff;\n"
            "font-size: 14px;\n}\n");
    TtplBlocQRB* bloc = doc->TrouveBloc("tpl_traitement", 0);
    auto* z = new TZoneTypeHTMLMemo(surface->DonneStructure(), bloc, false);
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "CLIENT.NOTE";
    z->ClasseCSS = "note";
    z->CreeControle(surface.get(), 20, 10, 200, 80);
    auto* c = dynamic_cast<TAdvMemoHTML*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isEnabled());
    // The caption is a space followed by the part of the Id after the dot.
    EXPECT_EQ(c->DonneCaption(), " NOTE");
    z->ActualiseControle(false);
    // Padding and border are added around the content: the width stays 200, while the total is 200
    // + 2 * (4 + 2) = 212 and the height 80 + 12 = 92.
    EXPECT_EQ(c->DonneLargeurContenu(), 200);
    EXPECT_EQ(c->DonneLargeurTotale(), 212);
    EXPECT_EQ(c->DonneHauteurTotale(), 92);
    EXPECT_EQ(c->size(), QSize(212, 92));
    TPoliceZone police;
    ASSERT_TRUE(c->DonnePoliceZone(police));
    // The sheet's "14px" arrives as the plain number 14.
    EXPECT_EQ(police.Taille, 14);
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(21, 11), qRgb(0, 0, 255));     // border
    // This point is 180 pixels right of and 70 below the control's corner, inside the content,
    // which spans 6 to 205 across and 6 to 85 down.
    EXPECT_EQ(img.pixel(200, 80), qRgb(0, 255, 0));    // inside
    // The control ends at x = 231, so x = 240 is already the surface beside it.
    EXPECT_EQ(img.pixel(240, 50), qRgb(255, 255, 255)); // surface

    // Without a background in the sheet the box is white; a bad size in the sheet reads as 0.
    Feuille("/*#{BUILDER-MEMO}#*/\ntextarea.note\n{\npadding: abc;\n}\n");
    z->ActualiseControle(false);
    // The new sheet has no border and its padding counts as 0, so the total shrinks from 212 back
    // to the content's 200.
    EXPECT_EQ(c->DonneLargeurTotale(), 200);
    EXPECT_EQ(Rendu().pixel(150, 60), qRgb(255, 255, 255));
}

TEST_F(ZoneMemoQt, CopyOnTheSurface)
{
    TtplBlocQRB* bloc = doc->TrouveBloc("tpl_traitement", 0);
    auto* source = new TZoneTypeHTMLMemo(surface->DonneStructure(), bloc, false);
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(source));
    source->Id = "T.A";
    source->CreeControle(surface.get(), 20, 10, 150, 40);
    // Set after the source's control exists and before the copy is made, so the copy can only get
    // it from the source zone.
    source->PositionPaletteMemo = "Haut";
    // The copy takes its place, size and Id from the arguments. Its control exists straight away,
    // with no call to CreeControle.
    auto* copie = new TZoneTypeHTMLMemo(*source, surface.get(), 20, 70, 150, 40, "T.B");
    // The copy needs its own handover, since the structure so far owns only the source.
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(copie));
    auto* c = dynamic_cast<TAdvMemoHTML*>(copie->DonneControle());
    ASSERT_NE(c, nullptr);
    // The caption follows the new Id "T.B", not the "T.A" of the source.
    EXPECT_EQ(c->DonneCaption(), " B");
    EXPECT_EQ(c->pos(), QPoint(20, 70));
    EXPECT_EQ(copie->PositionPaletteMemo, "Haut");
}

} // namespace
