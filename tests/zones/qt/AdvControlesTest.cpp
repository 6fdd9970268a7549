// Design controls drawn offscreen: sizes, inner parts and colours at chosen points of PNG
// renderings, the two renderings chosen by the theme date, and ownership in any order.
#include <gtest/gtest.h>

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "zones/qt/AdvBouton.h"
#include "zones/qt/AdvBoutonRadio.h"
#include "zones/qt/AdvCac.h"
#include "zones/qt/AdvCadre.h"
#include "zones/qt/AdvChampRetour.h"
#include "zones/qt/AdvCombo.h"
#include "zones/qt/AdvImg.h"
#include "zones/qt/AdvLibelle.h"
#include "zones/qt/AdvMemoHTML.h"
#include "zones/qt/AdvSaisie.h"
#include "zones/qt/ImagesControles.h"
#include "zones/qt/OutilsControlesQt.h"

namespace fs = std::filesystem;

namespace {

// Puts real design controls on an offscreen surface and judges them by geometry, by single pixels
// of a rendering, or by comparison with a real Qt widget drawn beside them. SetUp opens a
// temporary folder holding two plain pictures and one damaged file, and gives it a 2020 theme
// date, which selects the newer rendering. Tests of the older one change the date before making
// the control. Controls are children of the surface and die with it, unless a zone or the test
// deletes them first. The ownership tests watch that each part goes once, whichever end is
// destroyed first.
class Controles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // DossierOuvert is a global that the controls read for the pictures and the theme date, so
        // it has to be set before a control is made and cleared in TearDown.
        DossierOuvert = &dossier;
        dossier.VersionTheme = "2020-01-01";
        fs::create_directories(dir / "system" / "images");
        QImage rouge(10, 10, QImage::Format_RGB32);
        rouge.fill(QColor(255, 0, 0));
        rouge.save(QString::fromStdString((dir / "system" / "images" / "rouge.png").string()));
        QImage vert(30, 20, QImage::Format_RGB32);
        vert.fill(QColor(0, 255, 0));
        vert.save(QString::fromStdString((dir / "system" / "images" / "vert.png").string()));
        // The file exists but holds no picture, which must be treated differently from a file that
        // is missing.
        vttest::WriteBytes(dir / "system" / "images" / "casse.png", "pas une image");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 400, 300, false);
        surface->show();
    }
    void TearDown() override
    {
        // The surface and its controls go first, while DossierOuvert still points to the folder.
        surface.reset();
        DossierOuvert = nullptr;
    }
    // The surface drawn, written as a PNG and read back.
    QImage Rendu(const std::string& nom)
    {
        // Renderings go into a temporary folder of their own, so they cannot mix with the theme's
        // pictures.
        const QString chemin = QString::fromStdString((sortie / (nom + ".png")).string());
        EXPECT_TRUE(surface->grab().toImage().save(chemin));
        return QImage(chemin);
    }
    static QRgb Rgb(int r, int v, int b) { return qRgb(r, v, b); }
    std::string Image(const char* nom) { return dir.str() + "\\system\\images\\" + nom; }

    EnvironnementZones env;
    vttest::TempDir dir, sortie;
    // Built from dir, which therefore has to be declared above it.
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    FabriqueSurfacesTest fabrique;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> fabriqueInstallee{&fabrique};
    std::unique_ptr<SurfaceTestQt> surface;
};

TEST_F(Controles, LabelBox)
{
    auto* c = new TAdvLibelle(surface.get(), 20, 10, 50, 50, "Texte");
    c->show();
    c->AffecteMarges(4, 4, 4, 4);
    c->AffecteBordures(1, 1, 1, 1);
    // The colours are given as left, top, right, bottom: red for the two sides, blue for top and
    // bottom.
    c->AffecteCouleursBordures(CouleurRGB(255, 0, 0), CouleurRGB(0, 0, 255), CouleurRGB(255, 0, 0),
                               CouleurRGB(0, 0, 255));
    c->AffecteTailleContenu(100, 20);
    // The margins and borders come on top of the content: 100 + 2 * 4 + 2 * 1 = 110 wide and 20 +
    // 8 + 2 = 30 high.
    EXPECT_EQ(c->geometry(), QRect(20, 10, 110, 30));
    // The text starts after border and margin, at 1 + 4 = 5, but its size is the content plus both
    // margins, 108 by 28. It therefore reaches under the right and bottom borders, which must stay
    // on top.
    EXPECT_EQ(c->DonneRectTexte(), QRect(5, 5, 108, 28));
    c->AffecteCouleurFond(CouleurRGB(0, 0, 128));
    const QImage img = Rendu("libelle");
    // Pixels are in surface coordinates. The control starts at (20, 10), so its last column is 20
    // + 110 - 1 = 129 and its last row 10 + 30 - 1 = 39.
    EXPECT_EQ(img.pixel(20, 25), Rgb(255, 0, 0));    // left border
    EXPECT_EQ(img.pixel(129, 25), Rgb(255, 0, 0));   // right border
    EXPECT_EQ(img.pixel(60, 10), Rgb(0, 0, 255));    // top border
    EXPECT_EQ(img.pixel(60, 39), Rgb(0, 0, 255));    // bottom border
    EXPECT_EQ(img.pixel(22, 12), Rgb(255, 255, 255)); // padding: the surface shows through
    EXPECT_EQ(img.pixel(120, 36), Rgb(0, 0, 128));    // label (content plus paddings)
    EXPECT_EQ(c->DonneTexte(), "Texte");
    c->AffecteAlignement(7);
    EXPECT_TRUE(c->DonneAlignement() & Qt::AlignLeft);
    c->AffecteAlignement(2);
    EXPECT_TRUE(c->DonneAlignement() & Qt::AlignRight);

    // Print layout: the box is the content; one-pixel borders on the sides asked for.
    auto* p = new TAdvLibelle(surface.get(), 20, 100, 50, 50, "");
    p->show();
    p->Impression = true;
    p->AffecteMarges(4, 4, 4, 4);
    // The two sides switched on, the first and third arguments, are the left and the top, so the
    // order differs from that of AffecteCouleursBordures.
    p->AffecteBorduresImpression(true, false, true, false);
    p->AffecteCouleursBordures(0, 0, 0, 0);
    p->AffecteTailleContenu(100, 20);
    // Margins were set and must not count in a print layout: 100 by 20 stays 100 by 20.
    EXPECT_EQ(p->geometry(), QRect(20, 100, 100, 20));
    EXPECT_EQ(p->DonneRectTexte(), QRect(0, 0, 100, 20));
    const QImage img2 = Rendu("libelle-impression");
    EXPECT_EQ(img2.pixel(20, 110), Rgb(0, 0, 0));
    EXPECT_EQ(img2.pixel(60, 100), Rgb(0, 0, 0));
    EXPECT_EQ(img2.pixel(119, 110), Rgb(255, 255, 255));
    EXPECT_EQ(img2.pixel(60, 119), Rgb(255, 255, 255));
}

// The mobile marker stays above the label's text and background when the label is laid out again,
// with or without background tiles.
TEST_F(Controles, LabelKeepsItsMobileMarkerAbove)
{
    for (const bool tuiles : {false, true}) {
        auto* c = new TAdvLibelle(surface.get(), 10, 10, 50, 50, "Texte du libell\xe9");
        c->show();
        if (tuiles)
            c->ImagesFond->AffecteImage("url(\"../img/rouge.png\")");
        c->AffecteCouleurFond(CouleurRGB(0, 0, 128));
        c->AffecteTailleContenu(100, 30);
        c->AfficheMarqueurMobile();
        // The second size is the point of the test: laying the label out again after the marker is
        // shown could raise the text or the tiles over it.
        c->AffecteTailleContenu(90, 30);
        ASSERT_NE(c->MarqueurMobile, nullptr);
        const QRect place = c->MarqueurMobile->geometry().translated(c->pos());
        // The marker is drawn alone and compared with the same area of the full rendering. Both
        // images are brought to one pixel format, because QImage's comparison would otherwise trip
        // over the format.
        const QImage seul = c->MarqueurMobile->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage montre = Rendu("libelle-marqueur").copy(place).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(montre, seul) << (tuiles ? "with tiles" : "without tiles");
        // The next round puts its label at the same place, where this one would show in the
        // rendering.
        delete c;
    }
}

TEST_F(Controles, LabelBackgroundTiles)
{
    auto* c = new TAdvLibelle(surface.get(), 10, 10, 50, 50, "");
    c->show();
    c->ImagesFond->AffecteImage("url(\"../img/rouge.png\")");
    c->AffecteTailleContenu(25, 15);
    // Tiles from (0, 0) every 10 pixels until one starts beyond 25 and 15: 4 by 3.
    EXPECT_EQ(c->ImagesFond->DonneNombreTuiles(), 12);
    const QImage img = Rendu("tuiles");
    EXPECT_EQ(img.pixel(12, 12), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(34, 24), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(36, 26), Rgb(255, 255, 255));  // clipped by the control
}

TEST_F(Controles, InputRenderings)
{
    // The day before the change of rendering: 2014-12-31 still gives the input a real field area,
    // 2015-01-01 a box with a caption.
    dossier.VersionTheme = "2014-12-31";
    auto* a = new TAdvSaisie(surface.get(), 10, 10, 120, 20);
    a->show();
    ASSERT_TRUE(a->AvecChamp());
    EXPECT_EQ(a->PanneauHaut, nullptr);
    a->AffecteMarges(2, 2, 2, 2);
    a->AffecteBordures(1, 1, 1, 1);
    a->AffecteTailleContenu(100, 20);
    EXPECT_EQ(a->PanneauHaut, nullptr);
    EXPECT_EQ(a->DonneRectChamp().x(), 1);
    // Without a label or picture the field takes the content and both margins less one pixel: 100
    // + 4 - 1 = 103.
    EXPECT_EQ(a->DonneRectChamp().width(), 100 + 4 - 1);
    a->FaitLibelle()->setText("Nom");
    a->Redimensionne();
    // The label takes its own width and a gap of 5. It is measured here because the width depends
    // on the font of the machine.
    const int part = a->Libelle->width() + 5;
    EXPECT_EQ(a->DonneRectChamp().x(), 1 + part);
    EXPECT_EQ(a->DonneRectChamp().width(), 104 - (part + 1));
    a->FaitImage()->ChargeImage(nullptr, true);
    const std::string vert = Image("vert.png");
    a->Image->ChargeImage(&vert, false);
    a->Redimensionne();
    // The picture is 30 wide and takes a gap of 5, so the field gives up 35.
    EXPECT_EQ(a->DonneRectChamp().width(), 104 - (part + 1) - 35);
    EXPECT_EQ(a->Image->x(), a->DonneRectChamp().x() + a->DonneRectChamp().width() + 5);
    // Centred in the total height 20 + 4 + 2 = 26, so a picture 20 high starts at 3.
    EXPECT_EQ(a->Image->y(), (a->DonneHauteurTotale() - 20) / 2);
    a->AffecteTexte("abc");
    EXPECT_EQ(a->DonneTexteChamp(), "abc");
    EXPECT_EQ(a->Caption, "");
    Rendu("saisie-ancienne");

    // The field is drawn by the control as a disabled line edit of its font, text, colour and
    // alignment draws itself.
    auto* f = new TAdvSaisie(surface.get(), 200, 10, 120, 20);
    f->show();
    f->setEnabled(false);
    QFont police = f->DonnePolice();
    police.setPixelSize(16);
    police.setBold(true);
    f->FixePolice(police);
    f->AffecteCouleurTexte(CouleurRGB(255, 0, 0));
    f->AffecteTexte("abc");
    f->AffecteTailleContenu(100, 30);
    EXPECT_EQ(f->DonneCouleurTexteChamp(), QColor(255, 0, 0));
    // Moved into surface coordinates, because the rendering shows the whole surface and not the
    // control alone.
    const QRect champ = f->DonneRectChamp().translated(f->pos());
    auto* modele = new QLineEdit(surface.get());
    modele->setFont(f->DonnePolice());
    // The field keeps the natural height of a line edit in this font rather than filling the
    // content height of 30.
    EXPECT_EQ(champ.height(), modele->sizeHint().height());
    modele->setText("abc");
    QPalette rouge = modele->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        rouge.setColor(role, QColor(255, 0, 0));
    modele->setPalette(rouge);
    // The model stands exactly 100 pixels below the drawn field, so the two areas can be cut from
    // the same rendering.
    modele->setGeometry(champ.translated(0, 100));
    modele->setEnabled(false);
    modele->show();
    for (int alignement : {1, 2, 3}) {
        SCOPED_TRACE(alignement);
        f->AffecteAlignement(alignement);
        Qt::Alignment a;
        ASSERT_TRUE(detail::AlignementHorizontal(alignement, a));
        modele->setAlignment(a | Qt::AlignVCenter);
        EXPECT_EQ(f->DonneAlignementChamp(), a | Qt::AlignVCenter);
        const QImage img = Rendu("saisie-ancienne-" + std::to_string(alignement));
        EXPECT_EQ(img.copy(champ), img.copy(champ.translated(0, 100)));
        // Two blank areas would compare equal too. Counting red pixels proves that the text was
        // really drawn.
        int rouges = 0;
        for (int x = champ.left(); x <= champ.right(); ++x)
            for (int y = champ.top(); y <= champ.bottom(); ++y)
                rouges += img.pixel(x, y) == Rgb(255, 0, 0);
        EXPECT_GT(rouges, 10);
    }
    delete modele;
    delete f;

    dossier.VersionTheme = "2015-01-01";
    auto* b = new TAdvSaisie(surface.get(), 10, 100, 120, 20);
    b->show();
    EXPECT_FALSE(b->AvecChamp());
    EXPECT_EQ(b->PanneauHaut, nullptr);  // made with the first border
    b->AffecteBordures(1, 1, 1, 1);
    b->AffecteCouleursBordures(0, 0, 0, 0);
    b->AffecteTailleContenu(100, 20);
    ASSERT_NE(b->PanneauHaut, nullptr);
    b->AffecteTexte("abc");
    // The box rendering puts a space before the text in its caption, while the older one hands the
    // text to the field unchanged.
    EXPECT_EQ(b->Caption, " abc");
    b->AffecteCouleurFond(CouleurRGB(255, 255, 0));
    const QImage img = Rendu("saisie-boite");
    EXPECT_EQ(img.pixel(10, 110), Rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(100, 103), Rgb(255, 255, 0));
    // The date is tested again at each call: the old-style part is missing, nothing happens.
    dossier.VersionTheme = "";
    b->AffecteTexte("x");
    EXPECT_EQ(b->Caption, " abc");
    b->Redimensionne();
}

// Makes `w` the real widget a drawn part must match: disabled, of font `police`, green with red
// text, filling its background, shown at `r`.
void ModeleVertRouge(QWidget* w, const QFont& police, const QRect& r)
{
    w->setFont(police);
    // Widget classes paint from different palette roles: a line edit uses Base and Text, a check
    // box Window and WindowText. Setting the whole group makes the colours hold for whichever
    // class is passed in.
    QPalette couleurs = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        couleurs.setColor(role, QColor(0, 128, 0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        couleurs.setColor(role, QColor(255, 0, 0));
    w->setPalette(couleurs);
    w->setAutoFillBackground(true);
    w->setGeometry(r);
    w->setEnabled(false);
    w->show();
}

TEST_F(Controles, ComboRenderings)
{
    dossier.VersionTheme = "";
    auto* a = new TAdvCombo(surface.get(), 10, 10, 100, 22);
    a->show();
    ASSERT_TRUE(a->AvecBoiteEditable());
    a->AffecteMarges(3, 2, 3, 2);
    a->AffecteBordures(1, 1, 1, 1);
    a->AffecteTailleContenu(100, 20);
    // The box fills the area inside the borders: 100 + 3 + 3 = 106 wide and 20 + 2 + 2 = 24 high,
    // starting at 1, 1.
    EXPECT_EQ(a->DonneRectBoite(), QRect(1, 1, 106, 24));
    // The box is drawn by the control as a disabled editable combo box of its font, colours
    // and text draws itself.
    a->setEnabled(false);
    QFont police = a->DonnePolice();
    police.setPixelSize(16);
    police.setBold(true);
    a->FixePolice(police);
    EXPECT_EQ(a->DonnePolice().pixelSize(), 16);
    a->AffecteCouleurFond(CouleurRGB(0, 128, 0));
    a->AffecteCouleurTexte(CouleurRGB(255, 0, 0));
    EXPECT_EQ(a->DonneCouleurFondBoite(), QColor(0, 128, 0));
    EXPECT_EQ(a->DonneCouleurTexteBoite(), QColor(255, 0, 0));
    const QRect boite = a->DonneRectBoite().translated(a->pos());
    auto* modele = new QComboBox(surface.get());
    // Giving the combo box a line edit makes it editable, which is the form the older control
    // draws.
    modele->setLineEdit(new QLineEdit(modele));
    ModeleVertRouge(modele, a->DonnePolice(), boite.translated(150, 0));
    for (const char* texte : {"HH", "Un texte plus long que la boite"}) {
        SCOPED_TRACE(texte);
        a->AffecteTexte(texte);
        modele->setEditText(texte);
        // A text wider than the box shows its start, as the site's input does.
        modele->lineEdit()->setCursorPosition(0);
        EXPECT_EQ(a->DonneTexteBoite(), texte);
        const QImage img = Rendu("combo-ancienne");
        EXPECT_EQ(img.copy(boite), img.copy(boite.translated(150, 0)));
        int rouges = 0;
        for (int x = boite.left(); x <= boite.right(); ++x)
            for (int y = boite.top(); y <= boite.bottom(); ++y)
                rouges += img.pixel(x, y) == Rgb(255, 0, 0);
        EXPECT_GT(rouges, 10);
    }
    delete modele;
    const Qt::Alignment avant = a->AlignementCaption;
    a->AffecteAlignement(2);
    // The older rendering ignores the alignment, so the value saved before the call must remain.
    // The newer one below does take it.
    EXPECT_EQ(a->AlignementCaption, avant);

    dossier.VersionTheme = "2015-01-01";
    auto* b = new TAdvCombo(surface.get(), 10, 100, 100, 22);
    b->show();
    ASSERT_NE(b->ImageDeroule, nullptr);
    b->AffecteBordures(1, 1, 1, 1);
    b->AffecteTailleContenu(100, 30);
    const int l = plat::Service<TImagesControles>().ImageDerouleCombo().width();
    // The total width is 100 + 2 = 102. The arrow stands at the right, with one pixel left for the
    // border.
    EXPECT_EQ(b->ImageDeroule->x(), 102 - l - 1);
    EXPECT_EQ(b->ImageDeroule->y(), (32 - plat::Service<TImagesControles>().ImageDerouleCombo().height()) / 2);
    // The arrow's widget is as high as the whole control, 30 + 2, although its top was computed
    // from the height of the picture.
    EXPECT_EQ(b->ImageDeroule->height(), 32);
    b->AffecteAlignement(2);
    EXPECT_EQ(b->AlignementCaption, Qt::AlignRight);
    const QImage img = Rendu("combo-boite");
    // The arrow's grey square at the right of the box.
    EXPECT_EQ(img.pixel(10 + 102 - l - 1 + 1, 100 + (32 - 17) / 2 + 1), Rgb(0xE0, 0xE0, 0xE0));
}

TEST_F(Controles, CheckBoxFillsThePaddingBoxAndCarriesTheMarker)
{
    auto* c = new TAdvCac(surface.get(), 10, 10, 50, 20);
    c->show();
    c->AffecteMarges(2, 3, 4, 5);
    c->AffecteBordures(1, 1, 1, 1);
    c->AffecteTailleContenu(80, 16);
    // Four different margins show which ones add up: 80 + 2 + 4 = 86 across and 16 + 3 + 5 = 24
    // down.
    EXPECT_EQ(c->DonneRectCase(), QRect(1, 1, 86, 24));
    c->AfficheMarqueurMobile();
    // Shown twice on purpose: the second call must reuse the marker, so one label is found below.
    c->AfficheMarqueurMobile();
    ASSERT_NE(c->MarqueurMobile, nullptr);
    EXPECT_EQ(c->MarqueurMobile->parentWidget(), c);
    EXPECT_EQ(c->findChildren<QLabel*>().size(), 1);
    c->AffecteCouleurFond(CouleurRGB(0, 128, 0));
    const QImage img = Rendu("case");
    EXPECT_EQ(img.pixel(12, 12), qRgb(0x20, 0x20, 0x20));  // the marker at (1, 1) of the check box
    delete c;
    c = new TAdvCac(surface.get(), 10, 10, 50, 20);
    // Hiding a marker that was never shown must do nothing, and the control must still be deleted
    // without trouble.
    c->MasqueMarqueurMobile();
    delete c;
}

TEST_F(Controles, CheckBoxDrawnAsADisabledCheckBox)
{
    auto* c = new TAdvCac(surface.get(), 10, 10, 50, 20);
    c->show();
    c->setEnabled(false);
    QFont police = c->DonnePolice();
    police.setPixelSize(16);
    police.setBold(true);
    c->FixePolice(police);
    c->AffecteLibelleCase("Client actif");
    c->AffecteCouleurTexte(CouleurRGB(255, 0, 0));
    c->AffecteCouleurFond(CouleurRGB(0, 128, 0));
    c->AffecteBordures(1, 1, 1, 1);
    c->AffecteTailleContenu(150, 24);
    const QRect boite = c->DonneRectCase().translated(c->pos());
    auto* modele = new QCheckBox("Client actif", surface.get());
    ModeleVertRouge(modele, c->DonnePolice(), boite.translated(0, 100));
    const QImage img = Rendu("case-dessinee");
    EXPECT_EQ(img.copy(boite), img.copy(boite.translated(0, 100)));
    // Taken near the right edge, beyond the end of the caption, so it shows the background and not
    // the text.
    EXPECT_EQ(img.pixel(boite.right() - 1, boite.center().y()), Rgb(0, 128, 0));
    // On the window's background, with no colour of its own.
    c->AffecteFondProprietaire();
    // The model has to change in the same way: it stops filling its background and takes the
    // control's palette, so that the white surface shows behind both.
    modele->setAutoFillBackground(false);
    modele->setPalette(c->palette());
    EXPECT_EQ(c->DonneCouleurTexteCase(), c->palette().color(QPalette::WindowText));
    const QImage fond = Rendu("case-fond-fenetre");
    EXPECT_EQ(fond.copy(boite), fond.copy(boite.translated(0, 100)));
    EXPECT_EQ(fond.pixel(boite.right() - 1, boite.center().y()), Rgb(255, 255, 255));
}

TEST_F(Controles, FieldControlKeepsItsCornerMarker)
{
    auto* c = new TAdvChampRetour(surface.get(), 10, 10, 50, 20, "NOM");
    c->show();
    // The second, larger size checks that the corner marker follows the control instead of staying
    // at the place it had for 80.
    for (int largeur : {80, 150}) {
        c->AffecteMarges(2, 2, 2, 2);
        c->AffecteBordures(1, 1, 1, 1);
        c->AffecteTailleContenu(largeur, 20);
        EXPECT_EQ(c->Repere->geometry().bottomRight(), QPoint(c->width() - 1, c->height() - 1));
        // The label starts after border and margin, at 1 + 2 = 3, whatever the width.
        EXPECT_EQ(c->Libelle->pos(), QPoint(3, 3));
    }
    c->AffecteBorduresImpression();
    c->Redimensionne();
    const QImage img = Rendu("champ");
    EXPECT_EQ(img.pixel(10 + c->width() - 1, 10 + c->height() - 1), Rgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(img.pixel(10, 20), Rgb(0xC0, 0xC0, 0xC0));
}

TEST_F(Controles, Pictures)
{
    auto* c = new TAdvImg(surface.get(), 10, 10, 100, 80);
    c->show();
    EXPECT_TRUE(c->EstVide());
    const std::string vert = Image("vert.png");
    c->ChargeImage(&vert, false);
    EXPECT_FALSE(c->EstVide());
    // With false the control takes the size of the picture, 30 by 20. With true, further down, the
    // picture is stretched to the 100 by 80 of the control.
    EXPECT_EQ(c->size(), QSize(30, 20));
    c->resize(100, 80);
    c->ChargeImage(&vert, true);
    EXPECT_EQ(c->Image->size(), QSize(100, 80));
    EXPECT_EQ(c->size(), QSize(100, 80));
    // The legend is only for an empty control.
    c->AfficheLegende(nullptr, "f");
    EXPECT_EQ(c->Legende, nullptr);
    const QImage img = Rendu("image");
    EXPECT_EQ(img.pixel(100, 80), Rgb(0, 255, 0));

    // A missing file: no message, empty. A damaged one: one message, empty.
    vttest::FauxServiceMessages messages;
    // Installed just before the failing loads, so the count covers nothing but them.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages(&messages);
    const std::string absent = Image("absent.png"), casse = Image("casse.png");
    c->ChargeImage(&absent, true);
    EXPECT_TRUE(c->EstVide());
    EXPECT_TRUE(messages.messages.empty());
    c->ChargeImage(&casse, true);
    EXPECT_TRUE(c->EstVide());
    // The green picture loaded earlier must be gone too: a failed load empties the control and
    // does not keep what it showed before.
    EXPECT_EQ(c->Image, nullptr);
    EXPECT_EQ(messages.messages.size(), 1u);

    c->AfficheLegende(nullptr, "formule");
    ASSERT_NE(c->Legende, nullptr);
    auto textes = [&] { return c->DonneTextesLegende(); };
    // Without a variable name the legend says that the picture is empty and leaves the formula
    // out, even though one is passed.
    EXPECT_EQ(textes(), QStringList{"Image Vide"});
    const std::string variable = "VAR";
    c->AfficheLegende(&variable, "A+B");
    EXPECT_EQ(textes(), (QStringList{"Image variable :", "VAR", "Formule : ", "A+B"}));
    c->AffecteTailleContenu(90, 70);
    EXPECT_EQ(c->Legende->geometry(), QRect(0, 0, 90, 70));
    // The legend's texts are drawn in the window text colour on its white panel.
    const QImage legende = Rendu("legende");
    // Counts dark pixels in the top strip, where the first text stands. Checking
    // DonneTextesLegende alone would not prove that anything is drawn.
    int sombres = 0;
    for (int x = 10 + 5; x < 10 + 85; ++x)
        for (int y = 10 + 5; y < 10 + 20; ++y)
            sombres += qGray(legende.pixel(x, y)) < 0x40;
    EXPECT_GT(sombres, 10);
    EXPECT_EQ(legende.pixel(10 + 40, 10 + 65), Rgb(255, 255, 255));
    EXPECT_EQ(legende.pixel(10, 10 + 65), Rgb(0x80, 0x80, 0x80));
}

TEST_F(Controles, ButtonPicture)
{
    auto* c = new TAdvBouton(surface.get(), 10, 10, 100, 30);
    c->show();
    c->AffecteTexte("OK");
    c->ChargeImageFond("vert.png");
    c->AffecteBordures(2, 2, 2, 2);
    c->AffecteTailleContenu(100, 30);
    EXPECT_FALSE(c->Image->EstVide());
    // The picture starts one pixel after the border of 2, and is centred in 30 + 4 = 34: (34 - 20)
    // / 2 = 7.
    EXPECT_EQ(c->Image->pos(), QPoint(3, (34 - 20) / 2));
    c->ChargeImageFond("absent.png");
    // A file that cannot be found leaves the button's earlier picture in place, where a TAdvImg
    // loaded directly becomes empty.
    EXPECT_FALSE(c->Image->EstVide());
    c->AffecteAlignement(1);
    EXPECT_EQ(c->Alignement, 1);
    // The button remembers the alignment it is given but goes on centring its caption.
    EXPECT_EQ(c->AlignementCaption, Qt::AlignCenter);
    const QImage img = Rendu("bouton");
    EXPECT_EQ(img.pixel(10 + 3 + 5, 10 + 7 + 5), Rgb(0, 255, 0));
    c->ChargeImageFond("");
    EXPECT_TRUE(c->Image->EstVide());
}

TEST_F(Controles, RadioGroupFillsTheControl)
{
    auto* c = new TAdvBoutonRadio(surface.get(), 10, 10, 100, 60);
    c->AffecteCouleurTexte(0);  // no group yet: nothing
    c->CreeGroupeRadios(false);
    // A second call must not add a second group box: the control keeps the one it has.
    c->CreeGroupeRadios(true);
    EXPECT_EQ(c->findChildren<QGroupBox*>().size(), 1);
    c->AffecteTailleContenu(120, 80);
    EXPECT_EQ(c->GroupeRadios->geometry(), QRect(0, 0, c->width(), c->height()));
}

TEST_F(Controles, ContainerOwnsItsSurfaceAndItsZones)
{
    ZoneTest cadre(surface->DonneStructure(), nullptr, 1006);
    auto* c = new TAdvCadre(surface.get(), 10, 10, 200, 100, surface.get(), &cadre);
    cadre.ComposantProprietaire = surface.get();
    // From here the zone owns the control, so the end of cadre's scope frees the container. The
    // surface is still alive then, as TearDown runs later.
    cadre.AttacheControle(c);
    c->show();
    TStructFenetreIntegree* interne = DonneStructConteneur(c);
    ASSERT_NE(interne, nullptr);
    // The inner structure refers to the outer window, not to the inner surface, and leads back to
    // the zone that contains it.
    EXPECT_EQ(interne->Fenetre, surface.get());
    EXPECT_EQ(interne->ZoneConteneur, &cadre);
    EXPECT_EQ(c->DonneFenetreIntegree()->DonneLargeurBandeGauche(), 0);
    c->AffecteMarges(5, 5, 5, 5);
    c->AffecteBordures(1, 1, 1, 1);
    c->AffecteTailleContenu(200, 100);
    // The inner surface starts after border and margin, at 1 + 5 = 6, and has exactly the size of
    // the content.
    EXPECT_EQ(c->Surface->geometry(), QRect(6, 6, 200, 100));
    EXPECT_EQ(c->LibelleConteneur->text(), "Conteneur");
    c->AffecteTitre("Titre");
    c->AffecteCouleurFond(CouleurRGB(0, 0, 0));
    // The title's colour follows the background: on black it has to turn white to stay readable.
    EXPECT_EQ(c->LibelleTitre->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    const QImage img = Rendu("conteneur");
    EXPECT_EQ(img.pixel(100, 90), Rgb(0, 0, 0));

    // A zone inside; destroying the container's zone frees everything once.
    auto* dedans = new ZoneTest(interne, nullptr);
    // The structure takes ownership here. The plain pointer stays in use for the setup below and
    // must not be deleted.
    interne->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    auto* l = new TAdvLibelle(c->Surface, 5, 5, 20, 20, "x");
    dedans->ComposantProprietaire = c->DonneFenetreIntegree();
    dedans->AttacheControle(l);
}

TEST_F(Controles, ZoneAndControlFreedOnceInAnyOrder)
{
    // The window first: the controls go with it and the zones forget them.
    ZoneTest z(surface->DonneStructure(), nullptr);
    z.AttacheControle(new TAdvLibelle(surface.get(), 0, 0, 10, 10, ""));
    ZoneTest cadre(surface->DonneStructure(), nullptr, 1006);
    cadre.AttacheControle(new TAdvCadre(surface.get(), 10, 10, 200, 100, surface.get(), &cadre));
    auto* dedans = new ZoneTest(DonneStructConteneur(cadre.Controle), nullptr);
    DonneStructConteneur(cadre.Controle)->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    dedans->AttacheControle(new TAdvCombo(static_cast<TAdvCadre*>(cadre.Controle)->Surface, 0, 0, 10, 10));
    // Zones z and cadre are locals and outlive the window, so they would keep dangling controls
    // unless the controls report their end to them.
    surface.reset();
    EXPECT_EQ(z.DonneControle(), nullptr);
    EXPECT_EQ(cadre.DonneControle(), nullptr);

    // The zone first, on a window that lists it: the list entry is the caller's to clear.
    surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 100, 100, false);
    auto* z2 = new ZoneTest(surface->DonneStructure(), nullptr);
    surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z2));
    z2->AttacheControle(new TAdvMemoHTML(surface.get(), 0, 0, 10, 10));
    // Goes through the structure rather than deleting z2, so that the entry in its list goes
    // together with the zone.
    surface->DonneStructure()->SupprimeZone(z2);
    EXPECT_TRUE(surface->findChildren<TAdvMemoHTML*>().empty());
}

TEST_F(Controles, MarkerAndColours)
{
    auto* c = new TAdvMemoHTML(surface.get(), 10, 10, 50, 20);
    c->show();
    c->AffecteTailleContenu(60, 20);
    c->AfficheMarqueurMobile();
    c->AfficheMarqueurMobile();
    EXPECT_EQ(c->findChildren<QLabel*>().size(), 1);
    c->MasqueMarqueurMobile();
    // A second call finds no marker left and must be harmless.
    c->MasqueMarqueurMobile();
    EXPECT_EQ(c->MarqueurMobile, nullptr);
    c->AffecteTexte("texte");
    EXPECT_EQ(c->DonneCaption(), " texte");
    c->AffecteCouleurFond(ConvertitCouleurCSS("ButtonFace"));
    EXPECT_EQ(c->Couleur, QColor(0xF0, 0xF0, 0xF0));
    const QImage img = Rendu("memo");
    EXPECT_EQ(img.pixel(11, 11), Rgb(0xF0, 0xF0, 0xF0));
}

// A container zone with its control, an inner surface holding one zone with its control, and
// background tiles on the inner surface; every part watched.
struct Conteneur {
    // The order matters: the zone is listed and the control attached before an inner zone is made,
    // since the inner structure comes from the control. The background picture is set before the
    // size, because laying out to a size creates the tiles, and tile 0 is fetched straight after.
    Conteneur(SurfaceTestQt* surface)
    {
        zone = new ZoneTest(surface->DonneStructure(), nullptr, 1006);
        surface->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
        zone->ComposantProprietaire = surface;
        controle = new TAdvCadre(surface, 10, 10, 200, 100, surface, zone);
        zone->AttacheControle(controle);
        interne = controle->Surface;
        dedans = new ZoneTest(DonneStructConteneur(controle), nullptr);
        DonneStructConteneur(controle)->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
        dedans->ComposantProprietaire = controle->DonneFenetreIntegree();
        controleDedans = new TAdvLibelle(controle->Surface, 5, 5, 20, 20, "x");
        dedans->AttacheControle(controleDedans);
        controle->ImagesFond->AffecteImage("url(rouge.png)");
        controle->AffecteTailleContenu(30, 30);
        tuile = controle->ImagesFond->DonneWidgetTuile(0);
        titre = controle->LibelleTitre;
    }
    ZoneTest* zone;
    // QPointer turns null when its widget is destroyed, which is how the tests see what went. The
    // two zones are plain pointers owned by their structures and must not be used after those let
    // them go.
    QPointer<TAdvCadre> controle;
    QPointer<QWidget> interne;
    ZoneTest* dedans;
    QPointer<TAdvLibelle> controleDedans;
    QPointer<QLabel> tuile, titre;
};

TEST_F(Controles, ContainerZoneControlAndInnerSurfaceFreedOnceInEachOrder)
{
    // The zone first: control, inner surface, inner zone and its control go with it.
    {
        Conteneur c(surface.get());
        // Content of 30 by 30 gives starts at 0, 10, 20, 30 and 40 each way. A tile starting
        // exactly at 30 does not end the row, only one beyond it does, hence 5 by 5.
        ASSERT_EQ(c.controle->ImagesFond->DonneNombreTuiles(), 25);
        surface->DonneStructure()->SupprimeZone(c.zone);
        EXPECT_TRUE(c.controle.isNull());
        EXPECT_TRUE(c.interne.isNull());
        EXPECT_TRUE(c.controleDedans.isNull());
        EXPECT_TRUE(c.tuile.isNull());
    }
    // The control first: the zone forgets it, the inner surface and its zones go with it.
    {
        Conteneur c(surface.get());
        delete c.controle.data();
        EXPECT_EQ(c.zone->DonneControle(), nullptr);
        EXPECT_TRUE(c.interne.isNull());
        EXPECT_TRUE(c.controleDedans.isNull());
        // The zone has lost its control, and placing it must cope with that instead of reaching
        // for the freed widget.
        c.zone->Positionne(0, 0, 50, 50);
        surface->DonneStructure()->SupprimeZone(c.zone);
    }
    // The inner surface first: its zones, captions and tiles go with it; the control lives on
    // without them, and goes with its zone.
    {
        Conteneur c(surface.get());
        delete c.interne.data();
        EXPECT_TRUE(c.controleDedans.isNull());
        EXPECT_TRUE(c.tuile.isNull());
        EXPECT_TRUE(c.titre.isNull());
        ASSERT_FALSE(c.controle.isNull());
        EXPECT_EQ(DonneStructConteneur(c.controle), nullptr);
        EXPECT_EQ(c.controle->DonneFenetreIntegree(), nullptr);
        // The calls from here on run with the inner surface gone. The container has lost its
        // captions and tiles, so each call must find them missing and carry on.
        c.controle->AffecteTailleContenu(40, 40);
        c.controle->AffecteTitre("t");
        c.controle->AffecteCouleurFond(0);
        EXPECT_FALSE(c.controle->ImagesFond->DisposeImages(10, 10, 0, 0, false));
        std::int32_t maximum = 0;
        // Walks the window's zones, including a container that no longer has an inner structure to
        // descend into.
        TTableauZoneType::CalculeLigneMobileMax(surface->DonneStructure(), maximum);
        surface->DonneStructure()->SupprimeZone(c.zone);
        EXPECT_TRUE(c.controle.isNull());
    }
    // The outer window first: every zone and control once.
    {
        Conteneur c(surface.get());
        // This order has to come last, because the surface used by the other blocks is gone
        // afterwards.
        surface.reset();
        EXPECT_TRUE(c.controle.isNull());
        EXPECT_TRUE(c.controleDedans.isNull());
    }
}

TEST_F(Controles, MouseGoesThroughToTheSurface)
{
    auto* l = new TAdvLibelle(surface.get(), 10, 10, 50, 20, "Texte");
    auto* b = new TAdvBouton(surface.get(), 10, 50, 50, 20);
    auto* c = new TAdvCadre(surface.get(), 10, 90, 100, 60, surface.get(), nullptr);
    for (TAdvControleQt* w : std::initializer_list<TAdvControleQt*>{l, b, c}) {
        w->AffecteBordures(1, 1, 1, 1);
        w->AffecteTailleContenu(50, 20);
        w->AfficheMarqueurMobile();
        w->show();
    }
    // childAt passes over widgets that are transparent to the mouse. A null result on the label,
    // the button and the container therefore means that a click reaches the surface itself,
    // markers and inner parts included.
    for (const QPoint p : {QPoint(12, 12), QPoint(30, 20), QPoint(30, 60), QPoint(30, 100), QPoint(11, 91)})
        EXPECT_EQ(surface->childAt(p), nullptr) << p.x() << "," << p.y();
}

TEST_F(Controles, RadioGroupDrawn)
{
    auto* c = new TAdvBoutonRadio(surface.get(), 10, 10, 100, 60);
    c->show();
    c->CreeGroupeRadios(false);
    auto* disposition = new QVBoxLayout(c->GroupeRadios);
    // The layout hands the radio button to the group box as its parent, so nothing here has to
    // delete it.
    disposition->addWidget(new QRadioButton("Oui"));
    c->AffecteBordures(2, 2, 2, 2);
    c->AffecteCouleursBordures(CouleurRGB(0, 0, 255), CouleurRGB(0, 0, 255), CouleurRGB(0, 0, 255),
                               CouleurRGB(0, 0, 255));
    c->AffecteCouleurFond(CouleurRGB(255, 255, 0));
    c->AffecteTailleContenu(120, 40);
    // Borders of 2 on both sides turn 120 by 40 into 124 by 44, which puts the last corner at 10 +
    // 123 = 133 and 10 + 43 = 53.
    EXPECT_EQ(c->geometry(), QRect(10, 10, 124, 44));
    const QImage img = Rendu("radios");
    EXPECT_EQ(img.pixel(10, 30), Rgb(0, 0, 255));    // left border panel
    EXPECT_EQ(img.pixel(133, 53), Rgb(0, 0, 255));   // bottom-right corner
    EXPECT_EQ(img.pixel(131, 50), Rgb(255, 255, 0)); // the control's colour
}

TEST_F(Controles, OldStyleControlsDrawn)
{
    dossier.VersionTheme = "2014-01-01";
    auto* s = new TAdvSaisie(surface.get(), 10, 10, 120, 20);
    s->show();
    s->AffecteCouleurTexte(CouleurRGB(255, 0, 0));
    s->AffecteTexte("WWWW");
    s->AffecteTailleContenu(100, 24);
    EXPECT_EQ(s->PanneauGauche, nullptr);
    EXPECT_EQ(s->DonneCouleurTexteChamp(), QColor(255, 0, 0));
    auto* c = new TAdvCombo(surface.get(), 10, 60, 100, 22);
    c->show();
    c->AffecteCouleurFond(CouleurRGB(0, 255, 255));
    c->AffecteTailleContenu(100, 22);
    EXPECT_EQ(c->DonneRectBoite(), QRect(0, 0, 100, 22));
    const QImage img = Rendu("anciens");
    // The input field is drawn inside the control: something else than the white surface.
    bool encre = false;
    // Stops at the first reddish pixel. The loose limits on red and green allow for smoothed
    // letter edges, which are rarely pure red.
    for (int x = 12; x < 110 && !encre; ++x)
        for (int y = 12; y < 32 && !encre; ++y)
            encre = QColor(img.pixel(x, y)).red() > 200 && QColor(img.pixel(x, y)).green() < 80;
    EXPECT_TRUE(encre);
    EXPECT_EQ(img.pixel(12, 60 + 11), Rgb(0, 255, 255));
}

TEST_F(Controles, CommonOperationsThroughTheBase)
{
    TPoliceZone police;
    police.Nom = "Verdana";
    police.Taille = 12;
    police.Gras = true;
    struct Cas {
        TAdvControle* controle;
        bool texte, avecPolice;
    };
    // The controls are children of the surface and are freed with it. The flags say which classes
    // keep a text and a font when used through the base: the check box has a font but takes no
    // text this way, as its caption goes through AffecteLibelleCase.
    const Cas cas[] = {
        {new TAdvLibelle(surface.get(), 0, 0, 50, 20, ""), true, true},
        {new TAdvChampRetour(surface.get(), 0, 0, 50, 20, ""), true, true},
        {new TAdvBouton(surface.get(), 0, 0, 50, 20), true, true},
        {new TAdvCac(surface.get(), 0, 0, 50, 20), false, true},
        {new TAdvImg(surface.get(), 0, 0, 50, 20), false, false},
        {new TAdvCadre(surface.get(), 0, 0, 50, 20, surface.get(), nullptr), false, false},
    };
    for (const Cas& c : cas) {
        c.controle->AffecteTexte("abc");
        EXPECT_EQ(c.controle->DonneTexte(), c.texte ? "abc" : "");
        c.controle->AffectePoliceZone(police);
        TPoliceZone lue;
        // The result tells whether the control has a font at all. Where it is false, lue was not
        // filled and must not be compared.
        ASSERT_EQ(c.controle->DonnePoliceZone(lue), c.avecPolice);
        if (!c.avecPolice)
            continue;
        EXPECT_EQ(lue.Nom, "Verdana");
        EXPECT_EQ(lue.Taille, 12);
        EXPECT_TRUE(lue.Gras);
        EXPECT_FALSE(lue.Italique);
    }
}

TEST_F(Controles, ContainerWithoutSurfaceFactoryKeepsItsCaptions)
{
    // Replaces the fixture's factory with none for this test, so the container cannot make an
    // inner surface.
    plat::ServiceInstalle<TFabriqueSurfaceInterne> aucune(nullptr);
    ZoneTest cadre(surface->DonneStructure(), nullptr, 1006);
    auto* c = new TAdvCadre(surface.get(), 10, 10, 100, 60, surface.get(), &cadre);
    cadre.AttacheControle(c);
    EXPECT_EQ(c->DonneFenetreIntegree(), nullptr);
    EXPECT_EQ(DonneStructConteneur(c), nullptr);
    // The caption would otherwise belong to the inner surface. Without one the control itself is
    // its parent, and sizing and colouring must still work.
    EXPECT_EQ(c->LibelleConteneur->parentWidget(), c);
    c->AffecteTailleContenu(80, 40);
    c->AffecteCouleurFond(CouleurRGB(0, 0, 0));
    EXPECT_EQ(fabrique.creees, 0);
}

TEST(PoliceZone, PointsToPixelsAtTheGivenResolution)
{
    TPoliceZone p;
    p.Nom = "Verdana";
    p.Taille = 12;
    p.Gras = p.Barre = true;
    const QFont a = PoliceQt(p), b = PoliceQt(p, 192);
    // A point is 1/72 inch: 12 * 96 / 72 = 16 pixels at the default resolution and 12 * 192 / 72 =
    // 32 at the one given.
    EXPECT_EQ(a.pixelSize(), 16);
    EXPECT_EQ(b.pixelSize(), 32);
    EXPECT_EQ(a.family(), "Verdana");
    EXPECT_TRUE(a.bold());
    EXPECT_TRUE(a.strikeOut());
    EXPECT_FALSE(a.italic());
    p.Taille = 0;
    // Qt does not accept a pixel size of 0, so the conversion must not go below 1.
    EXPECT_EQ(PoliceQt(p).pixelSize(), 1);
}

} // namespace
