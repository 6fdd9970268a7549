// A design window drawn as its page will look: rendered offscreen to PNG, its border strips,
// background and print sheet read back at chosen points.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "designer/qt/FenetreIntegreeQt.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"

namespace fs = std::filesystem;

namespace {

// Applies a page style to a design window and compares pixels of its rendering with the expected
// strips, borders and background. The fixture writes a style sheet and a theme file to a temporary
// folder, points two globals at its own dossier and CSS manager, and loads the sheets. Ouvre then
// parses a document and ties its first form to a new window. A test sets the style values on the
// window's structure, calls AppliqueStylePage and only then Rendu, because the picture shows what
// was applied last. One case takes its style from a CSS class, the other from the structure's own
// colour and border fields.
const char* Feuille = "/*#{BUILDER-CADRE}#*/\r\n"
                      "div.fiche\r\n{\r\nbackground-color: #102030;\r\nborder-width: 3px;\r\n"
                      "border-left-color: blue;\r\nborder-top-color: red;\r\nborder-right-color: lime;\r\n"
                      "border-bottom-color: yellow;\r\n}\r\n";

class StylePageQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        DossierOuvert = &dossier;
        GestionnaireClasseCSS = &css;
        fs::create_directories(dir / "system" / "css");
        fs::create_directories(dir / "system" / "theme");
        vttest::WriteBytes(dir / "system" / "theme" / "newstrcss", "[CONFIGURATION]\r\nVERSION=2020-01-01\r\n");
        vttest::WriteBytes(dir / "system" / "css" / "css_dossier.css", Feuille);
        // Both files have to be on disk and both globals set by the time the sheets are loaded.
        css.ChargeFeuillesStyle(false);
    }
    void TearDown() override
    {
        // The window goes while the globals still point at live objects. They are then cleared,
        // since the dossier and the CSS manager die with the fixture.
        fenetre.reset();
        DossierOuvert = nullptr;
        GestionnaireClasseCSS = nullptr;
    }
    // A window of 200 x 100 pixels on the first form of the document.
    void Ouvre(const std::string& texte, bool impression)
    {
        doc = Document(texte);
        doc->Impression = impression;
        std::vector<TFormulaireQRB*> formulaires;
        doc->RecenseFormulaires(formulaires);
        ASSERT_FALSE(formulaires.empty());
        fenetre = std::make_unique<TFenetreIntegreeQt>(vttest::ServicesInstalles(), &hote, 0, 0, 200, 100, true, false);
        hote.resize(400, 300);
        hote.show();
        TStructFenetreIntegree& d = *fenetre->DonneStructure();
        d.Formulaire = formulaires[0];
        d.Traitement = doc->TrouveBloc("tpl_traitement", 0);
        d.TypeTraitement = d.Traitement->DonneTypeTraitement();
    }
    // The window rendered to a PNG file and read back.
    QImage Rendu()
    {
        const QString chemin = QString::fromStdString((dir / "fenetre.png").string());
        EXPECT_TRUE(fenetre->grab().save(chemin, "PNG"));
        // RGB32 has no alpha channel, so the pixels read back are opaque and compare equal to the
        // plain QColor values of the tests.
        return QImage(chemin).convertToFormat(QImage::Format_RGB32);
    }

    EnvironnementZones env;
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    TGestionnaireClasseCSS css;
    std::unique_ptr<TStructureQRB> doc;
    QWidget hote;   // the scroll box's page of the main window
    // hote is its Qt parent, so it has to be destroyed before hote; otherwise hote would delete
    // the window and this pointer would delete it again.
    std::unique_ptr<TFenetreIntegreeQt> fenetre;
};

TEST_F(StylePageQt, ScreenBoxWithItsBordersAndBackground)
{
    Ouvre("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n        LargeurFenetre=200\r\n"
          "    [/tpl_config]\r\n    [tpl_contexte]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
          "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n",
          false);
    fenetre->DonneStructure()->ClasseCSS = "fiche";
    fenetre->AppliqueStylePage(false);
    // 200 from LargeurFenetre, 5 for the marker strip and 3 for each side border make 211. The
    // height stays 100, so the top and bottom borders are drawn inside it.
    ASSERT_EQ(fenetre->width(), 200 + 5 + 3 + 3);
    ASSERT_EQ(fenetre->height(), 100);

    QImage image = Rendu();
    ASSERT_EQ(image.size(), QSize(211, 100));
    struct Point {
        int x, y;
        QColor couleur;
    };
    auto verifie = [&](std::initializer_list<Point> points) {
        for (const Point& p : points)
            EXPECT_EQ(image.pixelColor(p.x, p.y), p.couleur) << p.x << "," << p.y;
    };
    // The points sit on both sides of the edges: strip in columns 0 to 4, left border 5 to 7,
    // background 8 to 207, right border 208 to 210.
    verifie({{2, 50, QColor(0xC0, 0xC0, 0xC0)},    // marker strip
             {5, 50, QColor(0, 0, 255)},           // left border, after the strip
             {7, 50, QColor(0, 0, 255)},
             {8, 50, QColor(0x10, 0x20, 0x30)},    // background
             {100, 2, QColor(255, 0, 0)},          // top border
             {100, 3, QColor(0x10, 0x20, 0x30)},
             {100, 97, QColor(255, 255, 0)},       // bottom border
             {207, 50, QColor(0x10, 0x20, 0x30)},
             {208, 50, QColor(0, 255, 0)},         // right border at the right edge
             {210, 50, QColor(0, 255, 0)}});

    // Once loaded, a resize applies the style again: the strips follow the new size.
    fenetre->FinChargement();
    fenetre->resize(211, 150);
    image = Rendu();
    ASSERT_EQ(image.size(), QSize(211, 150));
    // At height 150 the bottom border fills rows 147 to 149 and row 146 is background. Row 140 did
    // not exist at the first size, so the side borders must have been drawn longer.
    verifie({{100, 147, QColor(255, 255, 0)}, {100, 146, QColor(0x10, 0x20, 0x30)}, {209, 140, QColor(0, 255, 0)},
             {6, 140, QColor(0, 0, 255)}});
}

TEST_F(StylePageQt, PrintSheetWithOnePixelBorders)
{
    Ouvre("[tpl_general]\r\nLargeurPage=60\r\nHauteurPage=40\r\n[/tpl_general]\r\n[tpl_traitement]\r\n"
          "    [tpl_config]\r\n        TypeTraitement=4\r\n    [/tpl_config]\r\n    [tpl_bloc_fond]\r\n"
          "        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n    [/tpl_bloc_fond]\r\n[/tpl_traitement]\r\n",
          true);
    // 127 / 25.4 = 5 exactly, so the sheet's edges fall on whole pixels. The value is set before
    // the style is applied because the sheet's size follows from it.
    fenetre->Canevas.pixelsParPouceY = 127;   // 5 pixels a millimetre
    TStructFenetreIntegree& d = *fenetre->DonneStructure();
    d.CouleurFondOk = true;
    // Colours are given as text, with decimal red, green and blue joined by hyphens.
    d.CouleurFond = "0-0-255";
    // The left and bottom borders stay unset, and the last two checks expect plain background
    // there.
    d.BordureHaut = d.BordureDroite = true;
    d.CouleurBorduresOk = true;
    d.CouleurBordures = "255-0-0";
    fenetre->AppliqueStylePage(false);

    const QImage image = Rendu();
    // 60 x 40 millimetres give 300 x 200 pixels, and the strip adds 5 columns. The borders add
    // nothing: they take the sheet's own outer pixels, so the right one is column 304.
    ASSERT_EQ(image.size(), QSize(60 * 5 + 5, 40 * 5));
    const QColor bleu(0, 0, 255), rouge(255, 0, 0);
    EXPECT_EQ(image.pixelColor(2, 100), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixelColor(100, 0), rouge);
    EXPECT_EQ(image.pixelColor(5, 0), rouge);
    EXPECT_EQ(image.pixelColor(100, 1), bleu);
    EXPECT_EQ(image.pixelColor(304, 100), rouge);
    EXPECT_EQ(image.pixelColor(303, 100), bleu);
    EXPECT_EQ(image.pixelColor(100, 199), bleu);   // no bottom border
    EXPECT_EQ(image.pixelColor(5, 100), bleu);     // no left border
}

} // namespace
