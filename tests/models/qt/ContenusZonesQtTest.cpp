// The controls of menu, slide-show and palette zones on a real surface, filled from the contents
// of the screen's blocks: items of the menu, pictures of the palette (one whose name leaves the
// dossier stays empty), first picture of the slide show or its caption when the picture is
// missing or its folder leaves the dossier; nothing on a standard list.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "dossier/DossierOuvert.h"
#include "models/ContenusZonesModeles.h"
#include "platform/Services.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/qt/AdvMenu.h"
#include "zones/qt/AdvPaletteBoutons.h"
#include "zones/qt/AdvSlide.h"
#include "zones/qt/InscriptionControlesSuite.h"

namespace {

// Turns a screen written as QRB text into zones whose Qt controls can be inspected. Zone() is the
// path the tests take: Ecran() gives the text, Document() parses it, and a zone built on the
// tpl_traitement block creates its control and refreshes it, its Id naming the block to show. The
// fixture must first write the pictures, set DossierOuvert and install the registry and contents
// services. The tests then cast Controle to its concrete class and read its members.
void Image(const std::filesystem::path& p, int l, int h)
{
    // QImage::save does not create missing folders.
    std::filesystem::create_directories(p.parent_path());
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::blue);
    // A fatal assertion needs a function that returns void, which is why this helper reports
    // nothing to its caller.
    ASSERT_TRUE(i.save(QString::fromStdString(p.string())));
}

// type becomes TypeTraitement: the tests use 2 for a screen whose zones are filled and 0 for one
// whose menu stays empty. The two slide blocks share the folder vitrine and differ only in NomCle
// and picture, absente.png never being written.
std::string Ecran(int type)
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(type) +
           "\n    [/tpl_config]\n"
           "    [tpl_menu]\n        [tpl_config]\n            NomCle=M\n"
           "            TypeMenu=MENU_VERTICAL_ACCORDEON\n        [/tpl_config]\n"
           "        [tpl_item_menu]\n            [tpl_config]\n                Texte|FR=Clients\n"
           "            [/tpl_config]\n        [/tpl_item_menu]\n"
           "        [tpl_item_menu]\n            [tpl_config]\n                Texte|FR=Quitter\n"
           "            [/tpl_config]\n        [/tpl_item_menu]\n    [/tpl_menu]\n"
           "    [tpl_palette]\n        [tpl_config]\n            NomCle=P\n            LargeurBouton=24\n"
           "            IntervalleBoutons=4\n        [/tpl_config]\n"
           "        [tpl_item_palette]\n            [tpl_config]\n                NomImageAssociee=..\\a.png\n"
           "            [/tpl_config]\n        [/tpl_item_palette]\n"
           "        [tpl_item_palette]\n            [tpl_config]\n                NomImageAssociee=a.png\n"
           "            [/tpl_config]\n        [/tpl_item_palette]\n    [/tpl_palette]\n"
           "    [tpl_slide]\n        [tpl_config]\n            NomCle=S\n            RepertoireRelatif=vitrine\n"
           "            RepertoireFixeOk=1\n        [/tpl_config]\n"
           "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=une.png\n"
           "            [/tpl_config]\n        [/tpl_item_slide]\n    [/tpl_slide]\n"
           "    [tpl_slide]\n        [tpl_config]\n            NomCle=ABSENTE\n            RepertoireRelatif=vitrine\n"
           "            RepertoireFixeOk=1\n        [/tpl_config]\n"
           "        [tpl_item_slide]\n            [tpl_config]\n                NomImageAssociee=absente.png\n"
           "            [/tpl_config]\n        [/tpl_item_slide]\n    [/tpl_slide]\n"
           "    [tpl_formulaire:Hauteur=300]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";
}

class ContenusQt : public ::testing::Test {
protected:
    // The pictures go where the blocks look for them: a.png in system/images for the palette,
    // une.png in work/system/vitrine for RepertoireRelatif=vitrine.
    ContenusQt() : dossier(dir.str(), dir.str(), "D")
    {
        Image(dir / "system/images/a.png", 24, 24);
        Image(dir / "work/system/vitrine/une.png", 40, 30);
        DossierOuvert = &dossier;
        InscritModelesZones(registre);
        InscritControlesSuite(registre);
        surface.show();
    }
    ~ContenusQt() override { DossierOuvert = nullptr; }
    // Builds a zone of class Z for the block whose NomCle is id. The parsed document is kept in
    // doc because the zone works on a block inside it; the next call replaces doc, so finish with
    // one zone before making another.
    template <class Z>
    std::unique_ptr<Z> Zone(const char* id, int type = 2)
    {
        doc = Document(Ecran(type));
        auto z = std::make_unique<Z>(surface.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        z->Id = id;
        z->CreeControle(&surface, 10, 10, 200, 100);
        z->ActualiseControle(true);
        // The second refresh is deliberate: contents must be replaced, not added again, so the
        // menu still has 2 items and not 4.
        z->ActualiseControle(true);
        return z;
    }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier;
    std::unique_ptr<TStructureQRB> doc;
    SurfaceTestQt surface{nullptr, 0, 0, 600, 400, false};
    TRegistreZones registre;
    // Holds the address of registre, so it is declared after it; the same goes for
    // contenusInstalles and contenus.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    TContenusZonesModeles contenus;
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
};

TEST_F(ContenusQt, MenuShowsEachTopLevelItemOnce)
{
    auto m = Zone<TZoneTypeHTMLMenu>("M");
    auto* c = dynamic_cast<TAdvMenu*>(m->Controle);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Vertical);
    ASSERT_EQ(c->Items.size(), 2u);
    EXPECT_EQ(c->DonneTitre(), "M");
    // Same block, but TypeTraitement=0: the control is created and its item list stays empty.
    auto liste = Zone<TZoneTypeHTMLMenu>("M", 0);
    EXPECT_TRUE(dynamic_cast<TAdvMenu*>(liste->Controle)->Items.empty());
}

TEST_F(ContenusQt, PaletteLeavesTheButtonOutsideTheDossierEmpty)
{
    auto p = Zone<TZoneTypeHTMLPalette>("P");
    auto* c = dynamic_cast<TAdvPaletteBoutons*>(p->Controle);
    ASSERT_NE(c, nullptr);
    // Two buttons are described but only a.png gives an image, as ..\a.png leaves the dossier.
    ASSERT_EQ(c->Images.size(), 1u);
    // The refused button keeps its slot: the image sits at 1 x (24 + 4) = 28, from LargeurBouton
    // and IntervalleBoutons. At 0 it would have slid into the empty place.
    EXPECT_EQ(c->Images[0]->x(), 24 + 4);
}

TEST_F(ContenusQt, SlideShowsItsPictureOrItsCaption)
{
    auto s = Zone<TZoneTypeHTMLSlide>("S");
    auto* c = dynamic_cast<TAdvSlide*>(s->Controle);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->ImageSlide, nullptr);
    EXPECT_FALSE(c->ImageSlide->pixmap().isNull());
    // isHidden reports the label's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(c->Libelle->isHidden());

    auto absente = Zone<TZoneTypeHTMLSlide>("ABSENTE");
    auto* ca = dynamic_cast<TAdvSlide*>(absente->Controle);
    EXPECT_FALSE(ca->Libelle->isHidden());
    // Without a picture no image label exists at all, so code using ImageSlide has to allow for
    // null.
    EXPECT_EQ(ca->ImageSlide, nullptr);
}

} // namespace
