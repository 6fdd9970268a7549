// The text-label and input zones on a real surface: controls made through the registry, styles
// resolved from the style sheet, sizes measured in the controls' fonts, rendered offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "base/Nombres.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "platform/qt/PolicesQt.h"
#include "tests/support/EncreTexte.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLSaisie.h"
#include "zones/qt/AdvLibelle.h"
#include "zones/qt/AdvSaisie.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;

namespace {

// Checks label and input zones from creation to pixels, in screen and print layouts and under both
// theme generations. Zone gets the zone from the registry, gives it to the surface's structure and
// creates its control. Changes then reach the control by one of two routes: ActualiseControle
// after properties or the sheet were set, or AfficheProprietes, where the fake inspector supplies
// the entries a user would type. Layout and theme date must be chosen before Zone is called,
// because the control is built from them. Expected sizes are measured in the control's own font,
// so they hold for whatever font it uses.
std::string Ecran(bool impression)
{
    const char* bloc = impression ? "tpl_bloc_page" : "tpl_contexte";
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n    [" + bloc +
           "]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/" + bloc + "]\n[/tpl_traitement]\n";
}

class ZonesTexteQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        // This recent date gives input zones their new rendering; the old-theme test replaces it
        // before creating its zone.
        dossier.VersionTheme = "2020-01-01";
        GestionnaireClasseCSS = &css;
        // The models let CreeZone build a zone from its code, and the controls let CreeControle
        // give it a widget; Zone needs both.
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fs::create_directories(dir / "system" / "css");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    void TearDown() override
    {
        // Goes first, because the zones and controls it holds must not outlive the globals set in
        // SetUp.
        surface.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // Replaces the sheet as a whole, so an empty string removes the rules of an earlier call.
    void Feuille(const std::string& feuille)
    {
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(feuille));
        css.ChargeFeuillesStyle(false);
    }
    // Destroys the previous block tree, so it has to be called before any zone is attached to one
    // of its blocks.
    void Charge(bool impression) { doc = Document(Ecran(impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    template <class Z>
    Z* Zone(int gauche, int haut, int largeur, int hauteur, const std::string& id = "")
    {
        // Z has to be one of the two zone types: anything other than a label is requested under
        // the input zone's code.
        const std::uint16_t code = std::is_same_v<Z, TZoneTypeHTMLLibelle> ? 1001 : 1002;
        auto* z = dynamic_cast<Z*>(registre.CreeZone(code, surface->DonneStructure(), Traitement()));
        // From here on the structure owns the zone and the returned pointer only borrows it.
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(surface.get(), gauche, haut, largeur, hauteur);
        return z;
    }
    QImage Rendu() { return surface->grab().toImage(); }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(false));
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    // Shared by the whole fixture: a test fills saisies before AfficheProprietes, and entries stay
    // there until replaced or cleared.
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(ZonesTexteQt, StyledLabelRendered)
{
    Feuille("/*#{BUILDER-LIBELLE}#*/\n"
            "h1.titre\n{\nbackground-color: #00ff00;\ncolor: #ff0000;\npadding: 3px;\nborder: 2px solid #0000ff;\n}\n");
    auto* z = Zone<TZoneTypeHTMLLibelle>(20, 10, 150, 30);
    z->ClasseCSS = "titre";
    auto* c = dynamic_cast<TAdvLibelle*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(c->DonneTexte(), "Texte vide");
    z->ActualiseControle(false);
    // Padding 3 and border 2 add 10 pixels each way to the 150 x 30 given at creation. The label
    // keeps that height and is not fitted to its text here.
    EXPECT_EQ(c->size(), QSize(160, 40));
    EXPECT_EQ(c->DonneCouleurTexte(), QColor(255, 0, 0));
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(21, 11), qRgb(0, 0, 255));      // border
    // Measured from the control's corner this is (145, 35). The content's last row is 34, so the
    // point is in the first row of the bottom padding.
    EXPECT_EQ(img.pixel(165, 45), qRgb(0, 255, 0));     // padding, lower right
    EXPECT_EQ(img.pixel(300, 100), qRgb(255, 255, 255)); // surface
    // An own background colour wins over the sheet.
    z->CouleurFond = "0-0-128", z->CouleurFondOk = true;
    z->ActualiseControle(false);
    EXPECT_EQ(Rendu().pixel(165, 45), qRgb(0, 0, 128));
    // Without either, the surface shows through.
    surface->Couleur = QColor(200, 100, 50);
    // Both sources of a background are removed: the zone's own flag is off, and the sheet's rule
    // no longer matches without the class.
    z->CouleurFondOk = false;
    z->ClasseCSS.clear();
    z->ActualiseControle(false);
    EXPECT_EQ(Rendu().pixel(100, 20), qRgb(200, 100, 50));
}

TEST_F(ZonesTexteQt, PrintLabelBordersAndWhiteBackground)
{
    Charge(true);
    auto* z = Zone<TZoneTypeHTMLLibelle>(20, 100, 100, 20);
    // Only two sides are requested, so the test can tell drawn edges from undrawn ones.
    z->BordureGauche = z->BordureBas = true;
    z->ActualiseControle(false);
    auto* c = dynamic_cast<TAdvLibelle*>(z->DonneControle());
    ASSERT_TRUE(c->Impression);
    // The borders are drawn inside the 100 x 20 box, so its last column is 119 and its last row is
    // also 119.
    EXPECT_EQ(c->size(), QSize(100, 20));
    const QImage img = Rendu();
    EXPECT_EQ(img.pixel(20, 110), qRgb(0, 0, 0));        // left border
    EXPECT_EQ(img.pixel(60, 119), qRgb(0, 0, 0));        // bottom border
    EXPECT_EQ(img.pixel(119, 110), qRgb(255, 255, 255)); // no right border
    EXPECT_EQ(img.pixel(60, 100), qRgb(255, 255, 255));  // no top border
}

TEST_F(ZonesTexteQt, NewLabelSizedToItsTextInItsFont)
{
    auto* z = Zone<TZoneTypeHTMLLibelle>(20, 10, 150, 30);
    // The font string is set together with its flag. The same string with the flag off is not
    // covered here.
    z->Fonte = "Arial;20;;0-0-0", z->PoliceOk = true;
    inspecteur.saisies = {{"Texte (FR)", "Bonjour"}};
    ASSERT_TRUE(z->AfficheProprietes(surface.get(), nullptr, true));
    auto* c = dynamic_cast<TAdvLibelle*>(z->DonneControle());
    // Measured after the inspector has closed, in the font the control really holds.
    const plat::TailleTexte t = plat::MesureTexteWindows(c->DonnePolice(), "Bonjour");
    EXPECT_EQ(c->DonneTexte(), "Bonjour");
    EXPECT_EQ(c->DonneLargeurContenu(), t.Largeur);
    EXPECT_EQ(c->DonneHauteurContenu(), t.Hauteur + 2);
    EXPECT_EQ(t.Hauteur, 30);  // Arial 20 points: 27 pixels per em
    // An empty text gets 100 pixels.
    auto* vide = Zone<TZoneTypeHTMLLibelle>(20, 60, 150, 30);
    // Without entries the text stays empty. The 100 pixels are a fixed width, not the measured
    // width of the "Texte vide" shown in its place.
    inspecteur.saisies.clear();
    ASSERT_TRUE(vide->AfficheProprietes(surface.get(), nullptr, true));
    EXPECT_EQ(vide->DonneControle()->DonneLargeurContenu(), 100);
    EXPECT_EQ(dynamic_cast<TAdvLibelle*>(vide->DonneControle())->DonneTexte(), "Texte vide");
}

// A label sized to its text by the inspector (as the palette's tool and the creation wizards size
// it) draws it whole and on one line: what it draws is what it draws with 200 pixels to spare, in
// every font, alignment and box. Texts whose drawn width passed the measured one were cut, and
// those of several words wrapped ("Mot de passe" showed "Mot de").
TEST_F(ZonesTexteQt, LabelSizedToItsTextShowsItWholeOnOneLine)
{
    // The accents are single Latin-1 bytes. The literal is split after \xE9 because a hex escape
    // takes every hex digit that follows and would swallow the "e".
    const char* const textes[] = {"Mot de passe", "Cr\xE9\xE9" "e le", "Code_postal", "Date_contrat", "Site_web",
                                  "Chiffre_affaires", "Heure_ouverture", "Date_achat", "Libelle", "Wa Te fi AV",
                                  "Nom, pr\xE9nom de l'interlocuteur"};
    // The empty string stands for a label without a font of its own; PoliceOk is then left false
    // below.
    const char* const polices[] = {"", "Arial;8;;0-0-0", "Times New Roman;12;B;0-0-0", "Verdana;10;;0-0-0",
                                   "Courier New;9;B;0-0-0"};
    struct Boite {
        const char* nom;
        int alignement;      // AlignementSpecifique
        const char* feuille;
    } const boites[] = {
        {"left", 4, ""},
        {"right", 2, ""},
        {"centre", 3, ""},
        {"style sheet: right, paddings, borders", 4,
         "/*#{BUILDER-LIBELLE}#*/\nh1\n{\ntext-align: right;\npadding: 3px 6px;\nborder: 2px solid #c0c0c0;\n}\n"},
    };
    // Four boxes, five fonts and eleven texts give 220 labels, each created, measured and removed
    // in turn.
    for (const Boite& b : boites) {
        // Written even when the text is empty, so each box starts from its own sheet alone.
        Feuille(b.feuille);
        for (const char* fonte : polices)
            for (const char* texte : textes) {
                SCOPED_TRACE(std::string(b.nom) + " / " + fonte + " / " + texte);
                auto* z = Zone<TZoneTypeHTMLLibelle>(20, 10, 150, 30);
                z->Fonte = fonte, z->PoliceOk = *fonte != 0;
                z->AlignementSpecifique = b.alignement;
                inspecteur.saisies = {{"Texte (FR)", texte}};
                ASSERT_TRUE(z->AfficheProprietes(surface.get(), nullptr, true));
                auto* c = dynamic_cast<TAdvLibelle*>(z->DonneControle());
                ASSERT_NE(c, nullptr);
                // Taken before the control is widened, so it records what fits in the width chosen
                // by the inspector.
                const QRect dessinee = vttest::EncreDessinee(*c);
                const int largeur = c->DonneLargeurContenu();
                c->AffecteLargeurContenu(largeur + 200);
                const QRect auLarge = vttest::EncreDessinee(*c);
                // Two empty rectangles would have equal sizes, so without this check a label that
                // draws nothing would pass.
                ASSERT_FALSE(auLarge.isEmpty());
                // Sizes are compared, not positions, because right-aligned or centred text moves
                // when the content gets 200 pixels wider.
                EXPECT_EQ(dessinee.size(), auLarge.size()) << "content width " << largeur;
                // The control belongs to this zone, so c must not be used after this line.
                surface->DonneStructure()->SupprimeZone(z);
            }
    }
}

TEST_F(ZonesTexteQt, InputBoxRenderedInTheNewTheme)
{
    auto* z = Zone<TZoneTypeHTMLSaisie>(20, 10, 150, 20, "CLIENT.VILLE");
    auto* c = dynamic_cast<TAdvSaisie*>(z->DonneControle());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->AvecChamp());
    EXPECT_EQ(c->DonneCaption(), " VILLE");
    z->ActualiseControle(false);
    // "X" serves as the sample for the height of one line; the content is that height plus 2
    // pixels.
    const int h = plat::MesureTexteWindows(c->DonnePolice(), "X").Hauteur;
    EXPECT_EQ(c->DonneHauteurContenu(), h + 2);
    // The new rendering has no separate field, and -1 takes the place of a field height.
    EXPECT_EQ(z->HauteurZoneSaisie, -1);
    // This point is 140 pixels into the control, well right of the short caption, so it shows the
    // background. The same pixel is read again after each change.
    EXPECT_EQ(Rendu().pixel(160, 12), qRgb(255, 255, 255));
    z->Invisible = true;
    z->ActualiseControle(false);
    EXPECT_EQ(Rendu().pixel(160, 12), qRgb(192, 192, 192));
    // A background from the sheet.
    Feuille("/*#{BUILDER-SAISIE}#*/\ninput\n{\nbackground-color: #ffff00;\n}\n");
    // Has to be reset before the refresh, since an invisible zone was just shown in grey.
    z->Invisible = false;
    z->ActualiseControle(false);
    EXPECT_EQ(Rendu().pixel(160, 12), qRgb(255, 255, 0));
}

TEST_F(ZonesTexteQt, InputInTheOldThemeMeasuresItsField)
{
    // Set before Zone, because the control already has its field when CreeControle returns.
    dossier.VersionTheme = "2014-06-01";
    auto* z = Zone<TZoneTypeHTMLSaisie>(20, 10, 150, 20, "MEMOIRE");
    auto* c = dynamic_cast<TAdvSaisie*>(z->DonneControle());
    ASSERT_TRUE(c->AvecChamp());
    // The field shows the Id without the leading space used in the new rendering's caption.
    EXPECT_EQ(c->DonneTexteChamp(), "MEMOIRE");
    z->ActualiseControle(false);
    const int h = plat::MesureTexteWindows(c->DonnePolice(), "X").Hauteur;
    // The zone records the height of the field, and here the content has exactly that height.
    EXPECT_EQ(z->HauteurZoneSaisie, h + 2);
    EXPECT_EQ(c->DonneHauteurContenu(), h + 2);
    inspecteur.saisies = {{"Couleur texte", "255-0-0"}};
    ASSERT_TRUE(z->AfficheProprietes(surface.get(), nullptr, false));
    // The field's text is renewed by the inspector call itself, with no separate ActualiseControle
    // in between.
    EXPECT_EQ(c->DonneTexteChamp(), "MEMOIRE (A)");
    EXPECT_EQ(c->DonneCouleurTexteChamp(), QColor(255, 0, 0));
}

TEST_F(ZonesTexteQt, PrintInputCheckMarkIsSquare)
{
    Charge(true);
    auto* z = Zone<TZoneTypeHTMLSaisie>(20, 10, 150, 20, "COCHE1");
    inspecteur.saisies = {{"Type", "Coche"}};
    ASSERT_TRUE(z->AfficheProprietes(surface.get(), nullptr, true));
    auto* c = z->DonneControle();
    EXPECT_EQ(c->DonneLargeurContenu(), c->DonneHauteurContenu());
    // The side comes from 5.1 mm converted to pixels, so the 150 x 20 given at creation no longer
    // counts.
    EXPECT_EQ(c->DonneLargeurContenu(), ConvertitMmEnPixels({}, 5.1f, false));
    EXPECT_EQ(c->LargeurBordureGauche, 1);
}

} // namespace
