// The image zone on a real surface: the picture found in the dossier whatever the case of its
// stored name, a damaged picture reported and replaced by the legend, the styled box rendered.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QLabel>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {

// Checks how an image zone finds, loads and displays its picture, using files written to a
// temporary dossier. Zone makes the zone directly, gives it an image name and creates a 100 x 80
// control. ChargeImage then reads the picture into the control, and ActualiseControle applies the
// style and settles whether the legend is shown. The tests therefore load first, refresh next and
// inspect the control or a grab of the surface last.
const char* Ecran = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                    "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n[/tpl_traitement]\n";

class ZoneImageQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        InscritControlesZones(registre);
        fs::create_directories(dir / "system" / "images");
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        // Size and colour are both distinctive, so a test can tell from 30 x 20 that the file was
        // decoded and from a green pixel that it was drawn.
        QImage vert(30, 20, QImage::Format_RGB32);
        vert.fill(QColor(0, 255, 0));
        vert.save(QString::fromStdString((dir / "system" / "images" / "Logo.png").string()));
        // The extension says PNG but the content is plain text, so the file is found and only its
        // decoding fails.
        vttest::WriteBytes(dir / "system" / "images" / "casse.png", "pas une image");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    void TearDown() override
    {
        // Destroys the zones and their controls before the globals are reset.
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    TZoneTypeHTMLImage* Zone(const std::string& image)
    {
        auto* z = new TZoneTypeHTMLImage(surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        // The surface's structure becomes the owner, so a test removes a zone through SupprimeZone
        // and does not delete it.
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = "IMAGE1";
        z->Image = image;
        z->CreeControle(surface.get(), 20, 10, 100, 80);
        return z;
    }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZoneImageQt, PictureFoundWhateverTheCaseOfItsName)
{
    // The file on disk is "Logo.png"; on a case-sensitive file system the other two spellings are
    // found only by a search that ignores case.
    for (const char* nom : {"Logo.png", "LOGO.PNG", "logo.png"}) {
        TZoneTypeHTMLImage* z = Zone(nom);
        z->ChargeImage();
        auto* c = dynamic_cast<TAdvImg*>(z->DonneControle());
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->EstVide()) << nom;
        int l = 0, h = 0;
        c->DonneTailleImage(l, h);
        // This is the picture's own size, not the 100 x 80 of the control.
        EXPECT_EQ(QSize(l, h), QSize(30, 20)) << nom;
        z->ActualiseControle(false);
        EXPECT_EQ(c->Legende, nullptr);
        // The point lies 40 pixels right of and below the control's corner. A 30 x 20 picture left
        // unscaled in that corner would not reach it.
        EXPECT_EQ(surface->grab().toImage().pixel(60, 50), qRgb(0, 255, 0)) << nom;
        // Each pass uses the same position, so a control left behind could supply the green pixel
        // for the next name.
        surface->DonneStructure()->SupprimeZone(z);
    }
}

TEST_F(ZoneImageQt, DamagedPictureReportedThenLegendShown)
{
    // Installed for this test only, and before ChargeImage, so that the message about the damaged
    // file is counted here.
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages(&messages);
    TZoneTypeHTMLImage* z = Zone("casse.png");
    z->ChargeImage();
    auto* c = dynamic_cast<TAdvImg*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->EstVide());
    EXPECT_EQ(messages.messages.size(), 1u);
    z->ActualiseControle(false);
    ASSERT_NE(c->Legende, nullptr);
    // The legend has two lines, a fixed text and the Id of the zone; the file name does not appear
    // in it.
    EXPECT_EQ(c->DonneTextesLegende(), (QStringList{"Image variable :", "IMAGE1"}));
    // A missing picture is no error.
    TZoneTypeHTMLImage* absente = Zone("absente.png");
    absente->ChargeImage();
    // The count is still the one left by the damaged picture, so the absent file added no message.
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(ZoneImageQt, StyledBoxAndSurfaceColour)
{
    vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css",
                       "/*#{BUILDER-IMAGE}#*/\r\nimg.cadre\r\n{\r\nbackground-color: #ff0000;\r\npadding: 3px;\r\n"
                       "border: 1px solid #0000ff;\r\n}\r\n");
    // The sheet is read here, so the file must be written before this call and the zone refreshed
    // after it.
    css.ChargeFeuillesStyle(false);
    TZoneTypeHTMLImage* z = Zone("");
    z->ClasseCSS = "cadre";
    z->ActualiseControle(false);
    auto* c = dynamic_cast<TAdvImg*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    // Padding 3 plus border 1 on both sides adds 8 pixels: 100 + 8 = 108 and 80 + 8 = 88.
    EXPECT_EQ(c->size(), QSize(108, 88));
    const QImage img = surface->grab().toImage();
    EXPECT_EQ(img.pixel(20, 10), qRgb(0, 0, 255));
    // Two pixels in from the corner is past the 1-pixel border and within the 3 pixels of padding.
    EXPECT_EQ(img.pixel(22, 12), qRgb(255, 0, 0));
    // Without a background the control takes the surface's colour.
    z->ClasseCSS.clear();
    // The colour is set on the surface's structure, not on the zone, and reaches the control at
    // the next refresh.
    surface->DonneStructure()->CouleurFond = "0-0-128";
    surface->DonneStructure()->CouleurFondOk = true;
    z->ActualiseControle(false);
    EXPECT_EQ(c->Couleur, QColor(0, 0, 128));
}

} // namespace
