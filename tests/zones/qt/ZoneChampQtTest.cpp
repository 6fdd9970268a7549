// The database-field zone on a real surface: its control made by its registry factory, styled from
// the "h2" rules of the style sheet on screens, framed and coloured in a print layout, rendered
// offscreen.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QLabel>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/qt/AdvChampRetour.h"

namespace fs = std::filesystem;

namespace {

// Builds a database-field zone on an offscreen widget and checks the sizes, palette colours and
// single pixels that result. Ecran writes the screen description, Document turns it into a block
// tree, and Zone hangs a new zone on its treatment block before making the control. The styling
// tests then set properties or load a sheet, call ActualiseControle to carry them to the control,
// and grab the surface. The screen description has to be chosen before Zone runs, because the zone
// receives its block at creation.
std::string Ecran(bool impression)
{
    const char* bloc = impression ? "tpl_bloc_page" : "tpl_contexte";
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n    [" + bloc +
           "]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/" + bloc + "]\n[/tpl_traitement]\n";
}

class ZoneChampQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        InscritModelesZones(registre);
        // Zone asks the registry for this same code, so the factory must be registered before the
        // first zone makes its control.
        registre.InscritControle(1008, CreeControleChampRetour);
        fs::create_directories(dir / "system" / "css");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    void TearDown() override
    {
        // The surface's structure owns the zones, so they go while the dossier and style-sheet
        // globals still point to live objects.
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // Rewrites the whole sheet and reloads it. Zones already on the surface show the new rules
    // only after their next ActualiseControle.
    void Feuille(const std::string& feuille)
    {
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(feuille));
        css.ChargeFeuillesStyle(false);
    }
    TZoneTypeHTMLChamp* Zone(int gauche, int haut, int largeur, int hauteur, const std::string& id, bool mobile = false)
    {
        auto* z = dynamic_cast<TZoneTypeHTMLChamp*>(
            registre.CreeZone(1008, surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0)));
        // Ownership passes to the surface's structure here; the raw pointer stays usable for as
        // long as the structure keeps the zone.
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->MobileOk = mobile;
        z->CreeControle(surface.get(), gauche, haut, largeur, hauteur);
        return z;
    }
    static TAdvChampRetour* Controle(TZoneTypeHTMLChamp* z) { return dynamic_cast<TAdvChampRetour*>(z->Controle); }
    QImage Rendu() { return surface->grab().toImage(); }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(false));
    TRegistreZones registre;
    // Declared after the registry it points to, so it is destroyed first; the inspector pair below
    // follows the same order.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZoneChampQt, ControlShowsTheFieldNameWithoutMobileMarker)
{
    // With an empty Id the control falls back to a fixed text. MobileOk is true in both cases, so
    // the missing marker is not due to the flag being off.
    auto* nouvelle = Zone(20, 10, 150, 20, "", true);
    ASSERT_NE(Controle(nouvelle), nullptr);
    EXPECT_EQ(Controle(nouvelle)->DonneTexte(), "Nom champ");
    EXPECT_FALSE(Controle(nouvelle)->isEnabled());
    EXPECT_FALSE(Controle(nouvelle)->AMarqueurMobile());
    auto* z = Zone(20, 50, 150, 20, "CLIENT.VILLE", true);
    EXPECT_EQ(Controle(z)->DonneTexte(), "VILLE");
    EXPECT_FALSE(Controle(z)->AMarqueurMobile());
}

TEST_F(ZoneChampQt, ScreenStyledFromTheSheet)
{
    Feuille("/*#{FORMULAIRE}#*/\nh2.fort\n{\nbackground-color: #00ff00;\ncolor: #ff0000;\npadding: 3px;\nborder: 2px solid #0000ff;\n}\n");
    auto* z = Zone(20, 10, 150, 20, "CLIENT.VILLE");
    z->ClasseCSS = "fort";
    z->ActualiseControle(false);
    TAdvChampRetour* c = Controle(z);
    // The content height comes from the measured font, not from the 20 pixels given to Zone.
    const int h = plat::MesureTexteWindows(c->DonnePolice(), "X").Hauteur + 2;
    EXPECT_EQ(c->DonneHauteurContenu(), h);
    // Padding 3 plus border 2 on both sides adds 10 pixels: 150 + 10 = 160 wide and h + 10 high.
    EXPECT_EQ(c->size(), QSize(160, h + 10));
    EXPECT_EQ(c->Libelle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The label starts inside the border and padding, 2 + 3 = 5 pixels from each edge.
    EXPECT_EQ(c->Libelle->pos(), QPoint(5, 5));
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(21, 11), qRgb(0, 0, 255));                 // border
    // The content ends at row h + 14 and the bottom border starts at h + 18, so row h + 16 can
    // only be padding.
    EXPECT_EQ(img.pixel(20 + 160 - 20, 10 + h + 6), qRgb(0, 255, 0)); // padding, lower right
    // Without a background of its own the surface shows through.
    surface->Couleur = QColor(200, 100, 50);
    // The rule needs the class "fort"; without it the zone loses its padding, border and
    // background although the sheet is still loaded.
    z->ClasseCSS.clear();
    z->ActualiseControle(false);
    EXPECT_TRUE(c->ParentBackground);
    EXPECT_EQ(Rendu().pixel(20 + 140, 10 + h / 2), qRgb(200, 100, 50));
}

TEST_F(ZoneChampQt, PrintFrameDrawnSidesBlackOthersGreen)
{
    // Replaces the default screen layout while no zone refers to its blocks yet.
    doc = Document(Ecran(true));
    auto* z = Zone(20, 100, 100, 20, "CLIENT.VILLE");
    z->BordureBas = true;
    z->CouleurTexte = "0-0-255", z->CouleurTexteOk = true;
    z->ActualiseControle(false);
    TAdvChampRetour* c = Controle(z);
    ASSERT_TRUE(c->Impression);
    // In print the frame takes no extra room: the control covers x 20 to 119 and y 100 to 119,
    // which is why the edge pixels below use 119.
    EXPECT_EQ(c->size(), QSize(100, 20));
    EXPECT_EQ(c->Libelle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(100, 119), qRgb(0, 0, 0));       // bottom: drawn
    EXPECT_EQ(img.pixel(119, 110), qRgb(0, 128, 0));     // right: not drawn
    EXPECT_EQ(img.pixel(100, 100), qRgb(0, 128, 0));     // top
    EXPECT_EQ(img.pixel(100, 112), qRgb(255, 255, 255)); // white inside
    // The left panel lies under the label, which stays in front.
    EXPECT_EQ(c->PanneauGauche->palette().color(QPalette::Window), QColor(0, 128, 0));
}

} // namespace
