// Page geometry and style of a design window: print sheets, screen boxes from the style sheets,
// border strips, background pictures and the refresh of the zones.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "platform/Services.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/GestImagesFond.h"

namespace fs = std::filesystem;

namespace {

using Cote = TFenetreIntegree::CoteBordure;
using Boite = std::array<int, 4>;   // left, top, width, height

// A window that records its size, colour and border strips.
class FenetrePage : public FenetreConcepteur {
public:
    // Counts a call even when the size is the same as before, so a test can tell how often an
    // application resizes the window and not just where it ends up.
    void FixeTaille(int l, int h) override
    {
        largeur = l;
        hauteur = h;
        ++retailles;
    }
    void FixeCouleurFond(std::int32_t c) override { couleur = c; }
    // The map keeps the last box per side. A second application on the same window must therefore
    // place a side again for its old box to disappear.
    void PlaceBordure(Cote cote, int g, int h, int l, int ht) override { bordures[cote] = {g, h, l, ht}; }
    // The widget side gives a top-level window its background pictures.
    using TFenetreIntegree::FixeImagesFond;

    // Stays at -1 until the first FixeCouleurFond call.
    std::int32_t couleur = -1;
    std::map<Cote, Boite> bordures;
    int retailles = 0;
};

// Tiles are recorded, not drawn.
class FauxImagesFond : public TGestImagesFond {
public:
    std::vector<std::pair<int, int>> poses;

protected:
    // Each tile is 4000 by 4000, much larger than the window of the picture test, and its position
    // is recorded before the base class does anything with it.
    std::unique_ptr<TTuile> FabriqueTuile(int gauche, int haut, bool) override
    {
        poses.emplace_back(gauche, haut);
        auto t = std::make_unique<TTuile>();
        t->Largeur = 4000;
        t->Hauteur = 4000;
        return t;
    }
};

// A zone that counts the refreshes of its control.
class ZoneComptee : public ZoneTest {
public:
    using ZoneTest::ZoneTest;
    // The two counters separate the calls by their flag, because a print layout and a screen
    // refresh differ in just that argument.
    void ActualiseControle(bool rafraichir) override { (rafraichir ? avecRafraichir : sansRafraichir)++; }
    int avecRafraichir = 0, sansRafraichir = 0;
};

// `general` is pasted as it stands between the tpl_general markers, so each setting in it must end
// with its own newline. `bloc` names the block that holds the single form, which decides whether
// the page height applies.
std::string DocImpression(const std::string& general, const char* bloc)
{
    return "[tpl_general]\n" + general + "[/tpl_general]\n[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=4\n"
           "    [/tpl_config]\n    [" + bloc + "]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/" + bloc +
           "]\n[/tpl_traitement]\n";
}

// `config` holds whole indented lines, each with its newline, added after TypeTraitement. The form
// sits in a tpl_contexte, so Ouvre finds exactly one.
std::string Ecran(int type, const std::string& config)
{
    return "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(type) + "\n" + config +
           "    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n[/tpl_traitement]\n";
}

// The window under test is a member, so it keeps its size, class and zones when a test opens
// several documents in turn. Tests that need a known starting state set it again themselves.
class StylePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These globals point at members of the fixture. TearDown clears them while the members
        // still exist, so nothing can reach them through the globals during destruction.
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "images");
        fenetre.Canevas.pixelsParPouceY = 254;   // 10 pixels a millimetre
    }
    void TearDown() override
    {
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // Opens the document and ties the window to its first form and screen block.
    void Ouvre(const std::string& texte, bool impression)
    {
        // Replacing the document frees the blocks that the window's structure pointed at.
        // Formulaire, Traitement and TypeTraitement are therefore all set again below before the
        // window is used. ClasseCSS and the other settings of the structure are left as they were.
        doc = Document(texte);
        doc->Impression = impression;
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        ASSERT_FALSE(formulaires.empty());
        TStructFenetreIntegree& d = *fenetre.DonneStructure();
        d.Formulaire = formulaires[0];
        d.Traitement = doc->TrouveBloc("tpl_traitement", 0);
        d.TypeTraitement = d.Traitement->DonneTypeTraitement();
    }
    // Loads one style sheet, in the newer format with `nouveau`.
    void Feuille(const std::string& texte, bool nouveau)
    {
        fs::create_directories(dir / "system" / "theme");
        if (nouveau)
            vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", vttest::Crlf(texte));
        // Loading comes last because the sheet, and the marker file of the newer format, must be
        // on disk by then.
        css.ChargeFeuillesStyle(false);
    }

    // The order of these members matters: dossier takes its paths from dir, and destruction runs
    // in reverse, so fenetre goes before the document whose form and block it points at.
    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc;
    FenetrePage fenetre;
};

TEST_F(StylePage, PrintSheetFromPageFormatOrientationAndMargins)
{
    struct Cas {
        const char* general;
        const char* bloc;
        int largeur, hauteur;
        float hauteurMm;
    };
    // Background blocks take the page height less the top and bottom margins; every window the
    // page width less the side margins, plus the 5-pixel strip.
    for (const Cas& c : {
             // At 10 pixels a millimetre, 210 mm gives 2100 + 5 = 2105 and 297 mm gives 2970.
             // Landscape swaps the two, also for configured sizes: HauteurPage=200 becomes the
             // width, 2000 + 5, and LargeurPage=100 less margins of 5 and 15 leaves 80 mm. The
             // value x gives the same sheet as L. The tpl_bloc_corps row keeps the window's own
             // 400 pixels and leaves HauteurMm at 0.
             Cas{"", "tpl_bloc_fond", 2105, 2970, 297.0f},
             Cas{"OrientationPage=P\n", "tpl_bloc_fond_page", 2105, 2970, 297.0f},
             Cas{"OrientationPage=L\n", "tpl_bloc_fond", 2975, 2100, 210.0f},
             Cas{"OrientationPage=x\n", "tpl_bloc_fond", 2975, 2100, 210.0f},
             Cas{"MargeGauche=10\nMargeDroite=20\nMargeHaut=5\nMargeBas=15\n", "tpl_bloc_fond", 1805, 2770, 277.0f},
             Cas{"OrientationPage=L\nHauteurPage=200\nLargeurPage=100\nMargeHaut=5\nMargeBas=15\n", "tpl_bloc_fond",
                 2005, 800, 80.0f},
             Cas{"MargeHaut=5\nMargeBas=15\n", "tpl_bloc_corps", 2105, 400, 0.0f},
         }) {
        SCOPED_TRACE(std::string(c.general) + c.bloc);
        // The window is shared by all rows, so its size is put back before each one. The last row
        // relies on it, as it expects the height of 400 to survive.
        fenetre.largeur = 600;
        fenetre.hauteur = 400;
        fenetre.HauteurMm = 0.0f;
        Ouvre(DocImpression(c.general, c.bloc), true);
        fenetre.AppliqueStylePage(false);
        EXPECT_EQ(fenetre.largeur, c.largeur);
        EXPECT_EQ(fenetre.hauteur, c.hauteur);
        EXPECT_FLOAT_EQ(fenetre.HauteurMm, c.hauteurMm);
    }
}

TEST_F(StylePage, PrintBackgroundColourAndBorderStrips)
{
    struct Cas {
        bool ok;
        const char* texte;
        std::int32_t attendu;
    };
    // The text counts only when the flag is set. Components wrap at 256, so 256-1-258 gives 0, 1,
    // 2, and an empty text gives white even with the flag.
    for (const Cas& c : {Cas{true, "255-255-255", CouleurRGB(255, 255, 255)}, Cas{false, "10-20-30", CouleurBlanche},
                         Cas{true, "256-1-258", CouleurRGB(0, 1, 2)}, Cas{true, "", CouleurBlanche}}) {
        Ouvre(DocImpression("", "tpl_bloc_corps"), true);
        fenetre.DonneStructure()->CouleurFondOk = c.ok;
        fenetre.DonneStructure()->CouleurFond = c.texte;
        fenetre.AppliqueStylePage(false);
        EXPECT_EQ(fenetre.couleur, c.attendu) << c.texte;
    }

    TStructFenetreIntegree& d = *fenetre.DonneStructure();
    d.BordureHaut = d.BordureGauche = true;
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.CouleurBordureHaut, 0);   // black without a colour of its own
    d.BordureBas = d.BordureDroite = true;
    d.BordureGauche = false;
    d.CouleurBorduresOk = true;
    d.CouleurBordures = "1-2-3";
    fenetre.AppliqueStylePage(false);
    // The width is the default 210 mm sheet plus the strip. The height is the window's own, since
    // a body block does not take the page height.
    const int L = 2105, H = 400;
    // On a print sheet the top and bottom lines start after the 5-pixel strip, so they are 2100
    // wide, and all lines are one pixel thick.
    EXPECT_EQ(fenetre.bordures[Cote::Haut], (Boite{5, 0, L - 5, 1}));
    EXPECT_EQ(fenetre.bordures[Cote::Bas], (Boite{5, H - 1, L - 5, 1}));
    // The left border was on in the previous application, so an empty box has to replace what was
    // recorded then.
    EXPECT_EQ(fenetre.bordures[Cote::Gauche], (Boite{0, 0, 0, 0}));
    EXPECT_EQ(fenetre.bordures[Cote::Droite], (Boite{L - 1, 0, 1, H}));
    // One colour serves the four sides, including the left one whose border is off.
    for (std::int32_t c : {fenetre.CouleurBordureHaut, fenetre.CouleurBordureBas, fenetre.CouleurBordureGauche,
                           fenetre.CouleurBordureDroite})
        EXPECT_EQ(c, CouleurRGB(1, 2, 3));
    // Paddings and border widths are the screen's business.
    EXPECT_EQ(fenetre.EpaisseurBordureHaut, 0);
    EXPECT_EQ(fenetre.RetraitGauche, 0);
}

TEST_F(StylePage, PageSettingThatIsNotAWholeNumberStopsWithAMessage)
{
    vttest::FauxServiceMessages messages;
    // Declared after `messages`, so the service is uninstalled before the object it points at is
    // destroyed.
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    Ouvre(DocImpression("LargeurPage=21cm\n", "tpl_bloc_fond"), true);
    fenetre.AppliqueStylePage(false);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_NE(messages.messages[0].texte.find("'21cm'"), std::string::npos);
    // The width is untouched because the reading stops before any resize.
    EXPECT_EQ(fenetre.largeur, 600);
    EXPECT_EQ(fenetre.couleur, CouleurBlanche);   // done before the reading

    // A fixed form's height likewise; the configured width is already applied then.
    messages.messages.clear();
    Ouvre(Ecran(5, "        LargeurFenetre=300\n        HauteurFenetre=haut\n"), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(messages.messages.size(), 1u);
    // 300 plus the 5-pixel strip. The unreadable height then leaves the window at 400.
    EXPECT_EQ(fenetre.largeur, 305);
    EXPECT_EQ(fenetre.hauteur, 400);
}

TEST_F(StylePage, ScreenBoxFromWidthPaddingsAndBorders)
{
    Feuille("/*#{BUILDER-CADRE}#*/\n"
            "div.fiche\n{\nbackground-color: #102030;\npadding: 4px;\npadding-left: 10px;\nborder-width: 2px;\n"
            "border-top-width: 3px;\nborder-color: red;\nborder-left-color: blue;\n}\n",
            true);
    // The px suffix is accepted here: the box below counts the width as 300.
    Ouvre(Ecran(2, "        LargeurFenetre=300px\n"), false);
    fenetre.DonneStructure()->ClasseCSS = "fiche";
    fenetre.AppliqueStylePage(false);

    EXPECT_EQ(fenetre.couleur, CouleurRGB(0x10, 0x20, 0x30));
    // The shorthand gives 4 on all sides and padding-left then replaces the left one. Border
    // widths and colours follow the same rule below.
    EXPECT_EQ((std::array{fenetre.RetraitGauche, fenetre.RetraitHaut, fenetre.RetraitDroit, fenetre.RetraitBas}),
              (std::array{10, 4, 4, 4}));
    EXPECT_EQ((std::array{fenetre.EpaisseurBordureGauche, fenetre.EpaisseurBordureHaut, fenetre.EpaisseurBordureDroite,
                          fenetre.EpaisseurBordureBas}),
              (std::array{2, 3, 2, 2}));
    EXPECT_EQ(fenetre.CouleurBordureGauche, CouleurRGB(0, 0, 255));
    EXPECT_EQ(fenetre.CouleurBordureDroite, CouleurRGB(255, 0, 0));
    // The configured width, the strip, both paddings and both borders, from the first application on.
    const int L = 300 + 5 + 10 + 4 + 2 + 2, H = 400;
    // L comes to 323. The height takes no part in the sum and stays at 400.
    EXPECT_EQ(fenetre.largeur, L);
    // On a screen the left border sits just after the 5-pixel strip, while the top and bottom ones
    // span the whole width from 0, unlike the print strips.
    EXPECT_EQ(fenetre.bordures[Cote::Gauche], (Boite{5, 0, 2, H}));
    EXPECT_EQ(fenetre.bordures[Cote::Haut], (Boite{0, 0, L, 3}));
    EXPECT_EQ(fenetre.bordures[Cote::Bas], (Boite{0, H - 2, L, 2}));
    EXPECT_EQ(fenetre.bordures[Cote::Droite], (Boite{L - 2, 0, 2, H}));
    // Zone lines count positions from the inner edge of the borders.
    EXPECT_EQ(fenetre.DonneLargeurPanneauGauche(), 2);
    EXPECT_EQ(fenetre.DonneHauteurPanneauHaut(), 3);

    // Applying again computes the same box: no further resize.
    const int retailles = fenetre.retailles;
    // The box must be worked out from the configured width and not from the current one, or each
    // application would add the 18 pixels of paddings and borders again.
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.retailles, retailles + 1);   // the configured width, unchanged
    EXPECT_EQ(fenetre.largeur, L);
}

TEST_F(StylePage, ScreenWithoutStyleOrSettings)
{
    Ouvre(Ecran(2, ""), false);
    // Starts from margins other than zero, so that the zero expected below shows that the
    // application resets them.
    fenetre.AffecteMarges(7, 7, 7, 7);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.couleur, CouleurBlanche);
    EXPECT_EQ(fenetre.RetraitGauche, 0);
    EXPECT_EQ(fenetre.EpaisseurBordureHaut, 0);
    EXPECT_EQ(fenetre.CouleurBordureHaut, CouleurBlanche);
    // Without LargeurFenetre the configured width counts as 0 and just the strip is left. The
    // right border then has no thickness and sits at 5.
    EXPECT_EQ(fenetre.largeur, 5);
    EXPECT_EQ(fenetre.bordures[Cote::Droite], (Boite{5, 0, 0, 400}));

    // A fixed form takes its configured height.
    Ouvre(Ecran(5, "        HauteurFenetre=250\n"), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.hauteur, 250);
}

TEST_F(StylePage, FormClassLookedUpByTheme)
{
    // Newer themes: a multi-line form without class on a screen without principal class is the
    // "formulaire-multi-lignes" box; a principal class takes its place.
    Feuille("/*#{BUILDER-CADRE}#*/\ndiv.formulaire-multi-lignes\n{\nbackground-color: #010203;\n}\n"
            "/*#{BUILDER-CADRE}#*/\ndiv.ecran\n{\nbackground-color: #040506;\n}\n",
            true);
    Ouvre(Ecran(3, ""), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.couleur, CouleurRGB(1, 2, 3));
    Ouvre(Ecran(3, "        ClasseCSSPrincipale=ecran\n"), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.couleur, CouleurRGB(4, 5, 6));
    // The class found for the form is used for the look but not written back, so the form still
    // counts as having none at the next application.
    EXPECT_EQ(fenetre.DonneStructure()->ClasseCSS, "");
}

TEST_F(StylePage, OlderThemesFallBackOnTheDossierDefaultClass)
{
    Feuille("/*#{FORMULAIRE}#*/\ndiv.multi\n{\nbackground-color: #0a0b0c;\n}\ndiv.haut\n{\nbackground-color: #0d0e0f;\n}\n", false);
    // No marker file was written, so the dossier must still be on the older theme for the default
    // classes to be consulted.
    ASSERT_FALSE(dossier.NouveauTheme);
    env.Generaux().ClasseCSSDefautFormulaireMultiLignes = "multi";
    env.Generaux().ClasseCSSDefautPanneauHaut = "haut";
    Ouvre(Ecran(3, ""), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.couleur, CouleurRGB(0x0a, 0x0b, 0x0c));

    // Both defaults are set at this point, so the colour tells which one was chosen: a type 5
    // screen with TypePanneau=2 takes the top panel's class, not the multi-line one.
    Ouvre("[tpl_general]\nTypePanneau=2\n[/tpl_general]\n" + Ecran(5, ""), false);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(fenetre.couleur, CouleurRGB(0x0d, 0x0e, 0x0f));
}

TEST_F(StylePage, BackgroundPictureAreaAndLinearGradient)
{
    // Not a real picture: FauxImagesFond makes its tiles without decoding the file.
    vttest::WriteBytes(dir / "system" / "images" / "fond.png", "png");
    Feuille("/*#{BUILDER-CADRE}#*/\ndiv.image\n{\nbackground-image: url(\"../images/fond.png\");\n"
            "border-width: 3px;\nborder-left-width: 2px;\npadding: 6px;\n}\n"
            "/*#{BUILDER-CADRE}#*/\ndiv.degrade\n{\nbackground-image: linear-gradient(red, blue);\n"
            "background-color: #000001;\npadding: 1px;\n}\n",
            true);
    auto* images = new FauxImagesFond;
    fenetre.FixeImagesFond(std::unique_ptr<TGestImagesFond>(images));   // owned by the window
    Ouvre(Ecran(2, "        LargeurFenetre=100\n"), false);
    fenetre.DonneStructure()->ClasseCSS = "image";
    fenetre.AppliqueStylePage(false);
    EXPECT_NE(images->Chemin.find("fond.png"), std::string::npos);
    ASSERT_FALSE(images->poses.empty());
    // The picture starts inside the borders, at strip plus left border across and top border down.
    // The padding of 6 does not shift it.
    EXPECT_EQ(images->poses[0], (std::pair{5 + 2, 3}));
    EXPECT_GT(images->DonneNombreTuiles(), 0);

    // A gradient shows no picture and ends the application: paddings and borders stay.
    fenetre.DonneStructure()->ClasseCSS = "degrade";
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(images->Chemin, "");
    EXPECT_EQ(images->DonneNombreTuiles(), 0);
    EXPECT_EQ(fenetre.couleur, CouleurRGB(0, 0, 1));
    // Still the values of the image class: the gradient's own padding of 1 is never reached,
    // although its background colour was applied.
    EXPECT_EQ(fenetre.RetraitGauche, 6);
    EXPECT_EQ(fenetre.EpaisseurBordureGauche, 2);
}

TEST_F(StylePage, ZonesRefreshedAfterAClassChangeOnly)
{
    Ouvre(Ecran(2, ""), false);
    // The structure takes ownership on the next line. The raw pointer stays usable for reading the
    // counters as long as the zone remains in it.
    auto* zone = new ZoneComptee(fenetre.DonneStructure(), fenetre.DonneStructure()->Traitement);
    fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    // An empty entry in the zone list, which the refresh has to skip.
    fenetre.DonneStructure()->Ajoute(nullptr);
    fenetre.AppliqueStylePage(false);
    EXPECT_EQ(zone->avecRafraichir + zone->sansRafraichir, 0);
    fenetre.AppliqueStylePage(true);
    EXPECT_EQ(zone->avecRafraichir, 1);

    // A print layout refreshes them every time, without the refresh flag.
    doc->Impression = true;
    // The print flag is read from the document at each application, so changing it on the open
    // document is enough. The count with the flag stays at 1 and the other one moves.
    fenetre.AppliqueStylePage(true);
    EXPECT_EQ(zone->avecRafraichir, 1);
    EXPECT_EQ(zone->sansRafraichir, 1);
}

} // namespace
