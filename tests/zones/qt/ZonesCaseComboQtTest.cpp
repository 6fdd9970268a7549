// The check-box and combo-box zones on a real surface, drawn offscreen: the controls the
// registry gives them, their sizes after a refresh, their colours and the two combo renderings.
#include <gtest/gtest.h>

#include <QImage>

#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/qt/AdvCac.h"
#include "zones/qt/AdvCombo.h"
#include "zones/qt/InscriptionControles.h"

namespace {

std::string Ecran(int typeTraitement)
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n[/tpl_traitement]\n";
}

class ZonesCaseCombo : public ::testing::Test {
protected:
    ZonesCaseCombo()
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    ~ZonesCaseCombo() override
    {
        surface.reset();
        DossierOuvert = nullptr;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A zone of the registry placed on the surface (which owns it), with its control.
    template <class Z>
    Z& Place(std::uint16_t code, const std::string& id, int gauche, int haut)
    {
        auto* z = static_cast<Z*>(registre.CreeZone(code, surface->DonneStructure(), Traitement()));
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(surface.get(), gauche, haut, 0, 0);
        return *z;
    }
    QImage Rendu() { return surface->grab().toImage(); }

    EnvironnementZones env{{"FR", "RU"}};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(2));
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZonesCaseCombo, CheckBoxFollowsItsCaption)
{
    auto& z = Place<TZoneTypeHTMLCheckBox>(1004, "ACTIF", 20, 20);
    auto* c = dynamic_cast<TAdvCac*>(z.DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isEnabled());
    z.ActualiseControle(true);
    EXPECT_EQ(c->DonneLargeurContenu(), 13);
    EXPECT_EQ(c->DonneHauteurContenu(), 13);
    EXPECT_EQ(c->size(), QSize(13, 13));

    *z.Texte->DonneChaine(0) = "Client actif";
    c->AffecteLibelleCase("Client actif");
    z.ActualiseControle(true);
    // The caption in Arial 11 points as a Windows canvas measures it (68 x 17), whatever fonts
    // the machine has.
    EXPECT_EQ(c->DonneLargeurContenu(), 68 + 30);
    EXPECT_EQ(c->DonneHauteurContenu(), 17);
    EXPECT_EQ(c->DonneLibelleCase(), "Client actif");
    EXPECT_EQ(c->DonneRectCase(), QRect(0, 0, c->DonneLargeurContenu(), c->DonneHauteurContenu()));
    // The caption is drawn right of the box, in its own colour.
    c->AffecteCouleurTexte(CouleurRGB(255, 0, 0));
    EXPECT_EQ(c->DonneCouleurTexteCase(), QColor(255, 0, 0));
    const QImage img = Rendu();
    int rouges = 0, rougesDansLaCase = 0;
    for (int x = c->x(); x < c->x() + c->width(); ++x) {
        for (int y = c->y(); y < c->y() + c->height(); ++y) {
            const QRgb p = img.pixel(x, y);
            const bool rouge = qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
            rouges += rouge;
            rougesDansLaCase += rouge && x < c->x() + 13;
        }
    }
    EXPECT_GT(rouges, 5);
    EXPECT_EQ(rougesDansLaCase, 0);
}

TEST_F(ZonesCaseCombo, CheckBoxBackground)
{
    auto& z = Place<TZoneTypeHTMLCheckBox>(1004, "ACTIF", 20, 20);
    auto* c = dynamic_cast<TAdvCac*>(z.DonneControle());
    ASSERT_NE(c, nullptr);
    c->AffecteLibelleCase("i");
    z.ActualiseControle(true);
    // Right of the short caption, inside the control.
    auto fond = [&] { return Rendu().pixel(c->x() + c->width() - 2, c->y() + c->height() / 2); };
    surface->FixeCouleurFond(CouleurRGB(255, 255, 0));
    EXPECT_EQ(fond(), qRgb(255, 255, 0));   // the surface shows through
    z.CouleurFond = "0-0-128";
    z.CouleurFondOk = true;
    z.ActualiseControle(true);
    EXPECT_EQ(fond(), qRgb(0, 0, 128));
    z.CouleurFondOk = false;
    z.ActualiseControle(true);
    EXPECT_EQ(fond(), qRgb(255, 255, 0));
}

TEST_F(ZonesCaseCombo, ComboUnderEitherTheme)
{
    for (const char* date : {"2014-12-31", "2015-01-01"}) {
        SCOPED_TRACE(date);
        dossier.VersionTheme = date;
        const bool ancien = std::string(date) < "2015-01-01";
        auto& z = Place<TZoneTypeHTMLBoiteCombo>(1005, "CLIENT.VILLE", 20, ancien ? 20 : 120);
        auto* c = dynamic_cast<TAdvCombo*>(z.DonneControle());
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->AvecBoiteEditable(), ancien);
        c->AffecteLargeurContenu(120);
        z.ActualiseControle(true);
        // "X" in Arial 11 points is 17 pixels high.
        EXPECT_EQ(c->DonneHauteurContenu(), 17 + (ancien ? 6 : 4));
        EXPECT_EQ(ancien ? c->DonneTexteBoite() : c->Caption, ancien ? "VILLE" : " VILLE");
        // Without own colours and without a CSS background the box is white; an own one wins.
        // (The old rendering's box is drawn by the style: the colour of its field is checked.)
        auto fond = [&] {
            return ancien ? c->DonneCouleurFondBoite().rgb() : Rendu().pixel(c->x() + 60, c->y() + c->height() - 3);
        };
        EXPECT_EQ(fond(), qRgb(255, 255, 255));
        z.CouleurFond = "0-128-0";
        z.CouleurFondOk = true;
        z.ActualiseControle(true);
        EXPECT_EQ(fond(), qRgb(0, 128, 0));
    }
}

TEST_F(ZonesCaseCombo, NewComboWidthFromTheWindowFont)
{
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> installeInspecteur{&inspecteur};
    auto& z = Place<TZoneTypeHTMLBoiteCombo>(1005, "COMBO1", 20, 20);
    auto* c = dynamic_cast<TAdvCombo*>(z.DonneControle());
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(z.AfficheProprietes(surface.get(), nullptr, true));
    EXPECT_EQ(c->DonneLargeurContenu(), 10 * plat::MesureTexteWindows(surface->font(), "X").Largeur);
    EXPECT_EQ(c->width(), c->DonneLargeurTotale());
}

} // namespace
