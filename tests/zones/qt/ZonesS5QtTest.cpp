// The embedded-URL, file-list, QRB-access-buttons, multi-user and embedded-file zones on a real
// surface: their controls made through the registry, captioned by type, labelled with the
// identifier where the type says so, and the embedded file styled as a text area.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"
#include "zones/qt/AdvConteneurUniversel.h"
#include "zones/qt/AdvMemoHTML.h"
#include "zones/qt/AdvUrlIncrustee.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {
using namespace plat::litteraux;

// Places zones on a surface and checks what their controls say of themselves: caption, title, size
// and, for the embedded file, a border pixel. Place does the common work of building the zone on
// the block of this document, handing it to the surface's structure, creating the control and
// refreshing it once. The embedded-file test goes through the same steps by hand, because it first
// needs an open folder and a loaded style sheet, both reached through global pointers.
const char* Ecran = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                    "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n[/tpl_traitement]\n";

class ZonesS5Qt : public ::testing::Test {
protected:
    void SetUp() override
    {
        InscritControlesZones(registre);
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 500, 400, false);
        surface->show();
    }
    // Destroys the surface while the document and the registry its zones were built with are still
    // alive.
    void TearDown() override { surface.reset(); }
    // Extra arguments go to the zone's constructor after the structure and the block. The
    // identifier is set before the control is made and refreshed, so callers get a zone whose
    // control already reflects it.
    template <class Z, class... A>
    Z* Place(const std::string& id, A... args)
    {
        auto* z = new Z(surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0), args...);
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(surface.get(), 20, 10, 150, 60);
        z->ActualiseControle(false);
        return z;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZonesS5Qt, UniversalContainersCaptionedByTypeAndLabelledAsTheTypeSays)
{
    // One row per zone type with the caption and title expected. The zones share one position and
    // overlap, which does no harm since no pixel is read. "BOUTONS" is given as an identifier like
    // the others, yet its title must stay empty.
    const struct {
        TTableauZoneType* zone;
        std::string libelle, titre;
    } cas[] = {
        {Place<TZoneTypeHTMLListeFichiers>("FICHIERS"), "Liste fichiers", "FICHIERS"},
        {Place<TZoneTypeHTMLListeBoutonAccesQrb>("BOUTONS"), "Liste traitements VantorTool (QRB)", ""},
        {Place<TZoneTypeHTMLMultiUsers>("USERS"), "Multi-Utilisateurs", "USERS"},
    };
    for (const auto& c : cas) {
        auto* ctrl = dynamic_cast<TAdvConteneurUniversel*>(c.zone->DonneControle());
        // Streams the caption so that a failure tells which row of the table it came from.
        ASSERT_NE(ctrl, nullptr) << c.libelle;
        EXPECT_EQ(ctrl->DonneLibelle(), c.libelle);
        EXPECT_EQ(ctrl->DonneTitre(), c.titre);
        EXPECT_EQ(ctrl->DonneLargeurContenu(), 150);
    }
}

TEST_F(ZonesS5Qt, EmbeddedUrlShowsItsIdentifierAndCopiesTheBox)
{
    auto* z = Place<TZoneTypeHTMLUrlIncrustee>("SITE");
    auto* c = dynamic_cast<TAdvUrlIncrustee*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DonneLibelle(), "Url incrustée"_ansi);
    EXPECT_EQ(c->DonneTitre(), "SITE");
    // The copying constructor takes the target surface, a place, a size and a new identifier, and
    // makes the control itself: CreeControle is not called for the copy.
    auto* copie = new TZoneTypeHTMLUrlIncrustee(*z, surface.get(), 25, 15, 150, 60, "SITE2");
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(copie));
    copie->ActualiseControle(false);
    auto* cc = dynamic_cast<TAdvUrlIncrustee*>(copie->DonneControle());
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->pos(), QPoint(25, 15));
    EXPECT_EQ(cc->DonneTitre(), "SITE2");
}

TEST_F(ZonesS5Qt, EmbeddedFileDrawnAsAStyledMemo)
{
    vttest::TempDir dir;
    TDossierOuvert dossier {dir.str(), dir.str(), "demo"};
    // Set before the style manager loads: the manager is given no path, so the folder and its
    // files must be in place first.
    DossierOuvert = &dossier;
    fs::create_directories(dir / "system" / "css");
    fs::create_directories(dir / "system" / "theme");
    vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
    vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css",
                       "/*#{BUILDER-MEMO}#*/\r\ntextarea.doc\r\n{\r\npadding: 4px;\r\nborder: 2px solid #0000ff;\r\n}\r\n");
    TGestionnaireClasseCSS css;
    css.ChargeFeuillesStyle(false);
    GestionnaireClasseCSS = &css;

    // Place is not used because ClasseCSS has to be set before the control is made, and the
    // caption is read before the first refresh.
    auto* z = new TZoneTypeHTMLFichierEncapsule(surface->DonneStructure(), doc->TrouveBloc("tpl_traitement", 0), false);
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "CLIENT.CONTRAT";
    z->ClasseCSS = "doc";
    z->CreeControle(surface.get(), 20, 10, 150, 60);
    auto* c = dynamic_cast<TAdvMemoHTML*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    // Only the part after the dot of "CLIENT.CONTRAT" is shown, with a space in front.
    EXPECT_EQ(c->DonneCaption(), " CONTRAT");
    z->ActualiseControle(false);
    // Padding and border are added around the content on both sides: 150 + 2 × (4 + 2) = 162 wide
    // and 60 + 2 × (4 + 2) = 72 high.
    EXPECT_EQ(c->DonneLargeurTotale(), 162);
    EXPECT_EQ(c->size(), QSize(162, 72));
    const QImage img = surface->grab().toImage();
    // The control starts at (20, 10) and its border is two pixels thick, so (21, 11) is still
    // border: blue here proves the thickness as well as the colour.
    EXPECT_EQ(img.pixel(21, 11), qRgb(0, 0, 255));

    // Both globals point at locals of this test, while the zone and its control live on until
    // TearDown; they are cleared before those locals go.
    GestionnaireClasseCSS = nullptr;
    DossierOuvert = nullptr;
}

} // namespace
