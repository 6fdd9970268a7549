// Design controls of the further zone types drawn offscreen: sizes, inner parts and colours at
// chosen points of PNG renderings; pictures of the dossier and of the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

#include "dossier/DossierOuvert.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/qt/SurfaceTestQt.h"
#include "tests/zones/qt/TextesMenu.h"
#include "zones/RegistreZones.h"
#include "zones/TextesSuite.h"
#include "zones/qt/AdvBoutonRadio.h"
#include "zones/qt/AdvBoutonsMagnetoscope.h"
#include "zones/qt/AdvCadreSimple.h"
#include "zones/qt/AdvConteneurUniversel.h"
#include "zones/qt/AdvGraphique.h"
#include "zones/qt/AdvImageDynamique.h"
#include "zones/qt/AdvLigne.h"
#include "zones/qt/AdvMenu.h"
#include "zones/qt/AdvPaletteBoutons.h"
#include "zones/qt/AdvPrgExt.h"
#include "zones/qt/AdvSlide.h"
#include "zones/qt/AdvSlideTexte.h"
#include "zones/qt/AdvTexteHTML.h"
#include "zones/qt/AdvTraitementIntegre.h"
#include "zones/qt/AdvUrlIncrustee.h"
#include "zones/qt/AdvVideo.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;
using namespace plat::litteraux;

namespace {

// qRgb sets the alpha to 255, so these values compare equal to QImage::pixel only where the
// rendering is opaque.
QRgb Rgb(int r, int v, int b)
{
    return qRgb(r, v, b);
}

const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Cadre = qRgb(0x80, 0x80, 0x80);   // frame of an inner surface
const QRgb Vert = qRgb(0, 128, 0);

// The editor service of the HTML-text control, recording what it is asked.
class FabriqueEditeursTest : public TFabriqueEditeurHTML {
public:
    // Owns the widget it is given, although that widget also has a Qt parent. Deleting it here
    // takes it out of the parent's child list, so the editor has to go before the parent deletes
    // its children, or the widget would be deleted twice.
    class Editeur : public TEditeurHTMLIntegre {
    public:
        Editeur(FabriqueEditeursTest& f, QWidget* w, std::string t) : f_(f), w_(w), texte(std::move(t)) { }
        ~Editeur() override { delete w_; }
        QWidget* DonneWidget() const override { return w_; }
        void ChargeTexte(const std::string& t) override { texte = t; }
        // Each text handed back is also recorded in the factory, so a test can still read it once
        // the editor and its control are gone.
        std::string RecupereTexte() override
        {
            f_.rendus.push_back(texte);
            return texte;
        }
        // A plain reference: the factory must outlive each editor it made, because RecupereTexte
        // writes into it.
        FabriqueEditeursTest& f_;
        QWidget* w_;
        std::string texte;
    };
    std::unique_ptr<TEditeurHTMLIntegre> CreeEditeur(QWidget* p, int g, int h, int l, int ht,
                                                     const std::string& texte) override
    {
        // The widget gets the position and size passed in and a flat blue that no fixture picture
        // uses, so a rendering shows where the editor lies. It needs show() because Qt leaves a
        // child hidden when it is created under a parent already visible.
        auto* w = new QWidget(p);
        w->setGeometry(g, h, l, ht);
        detail::FixeCouleurFond(w, QColor(0, 0, 200));
        w->show();
        return std::make_unique<Editeur>(*this, w, texte);
    }
    std::vector<std::string> rendus;
};

// Fixture with a dossier folder holding small one-colour pictures, a recording message service, a
// registry of control factories and a 500 x 500 surface. Tests make controls with ParRegistre,
// change them, then check their geometry or the pixels that Rendu returns.
class ControlesSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global points at a member of this fixture, so TearDown has to reset it before that
        // member is destroyed.
        DossierOuvert = &dossier;
        fs::create_directories(dir / "system" / "images");
        // Flat colours let one pixel tell which picture was drawn. The sizes differ on purpose: 32
        // x 32 fills a palette button, while 40 x 20 and 20 x 16 show whether a control keeps a
        // picture's own size.
        Image("rouge.png", 32, 32, QColor(255, 0, 0));
        Image("vert.png", 32, 32, QColor(0, 255, 0));
        Image("bleu.png", 40, 20, QColor(0, 0, 255));
        Image("nav.png", 20, 16, QColor(255, 128, 0));
        // The file exists and has a picture's extension but holds text, so it fails on decoding.
        // That is a different case from a missing file, and the palette test expects a different
        // message for each.
        vttest::WriteBytes(dir / "system" / "images" / "casse.png", "pas une image");
        surface = std::make_unique<SurfaceTestQt>(nullptr, 0, 0, 500, 500, false);
        surface->show();
    }
    void TearDown() override
    {
        // Deletes the controls still on the surface while the zones that a test has not cleared
        // are alive. This relies on a control detaching itself from its zone when deleted, which
        // ControlFreedBeforeItsZone checks.
        surface.reset();
        DossierOuvert = nullptr;
    }
    // A failed ASSERT in this helper leaves the helper only. SetUp goes on and the test still
    // runs, with the failure recorded.
    void Image(const char* nom, int l, int h, const QColor& c)
    {
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(c);
        ASSERT_TRUE(i.save(QString::fromStdString((dir / "system" / "images" / nom).string())));
    }
    // Joins the host's folder with backslash separators, so a test using this path also depends on
    // the program accepting them when it opens the file.
    std::string CheminImage(const char* nom) { return dir.str() + "\\system\\images\\" + nom; }
    // The surface drawn, written as a PNG and read back.
    QImage Rendu(const std::string& nom)
    {
        // PNG is lossless, so exact colour comparisons stay valid after the round trip. A failed
        // save is recorded without stopping the test, and the image returned is then null. Names
        // should differ within a test, or the later picture replaces the earlier one.
        const QString chemin = QString::fromStdString((sortie / (nom + ".png")).string());
        EXPECT_TRUE(surface->grab().toImage().save(chemin));
        return QImage(chemin);
    }
    // A control made by its registry factory for a zone of the code, on the surface.
    template <class C> C* ParRegistre(std::uint16_t code, int g, int h, int l, int ht)
    {
        // The zone comes first because the factory takes it as an argument, and it is kept in the
        // vector so that it outlives this call. The control is then attached to the zone, so
        // clearing the vector frees both. The result is null when the factory made a control of
        // another type than C, hence the ASSERT_NE in many callers.
        zones.push_back(std::make_unique<ZoneTest>(surface->DonneStructure(), nullptr, code));
        TAdvControle* c = registre.CreeControle(*zones.back(), surface.get(), g, h, l, ht);
        zones.back()->AttacheControle(c);
        return dynamic_cast<C*>(c);
    }

    EnvironnementZones env;
    // Declared before the dossier, whose initialiser reads dir.
    vttest::TempDir dir, sortie;
    TDossierOuvert dossier {dir.str(), dir.str(), "demo"};
    vttest::FauxServiceMessages messages;
    // Declared after the recorder it points to, so it is destroyed first and the service is never
    // left pointing at a dead object.
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles {&messages};
    // Filled with control factories alone, without the zone models. The test that compares the two
    // builds its own registry.
    TRegistreZones registre = [] {
        TRegistreZones r;
        InscritControlesZones(r);
        return r;
    }();
    std::unique_ptr<SurfaceTestQt> surface;
    std::vector<std::unique_ptr<ZoneTest>> zones;   // freed before the surface
};

TEST_F(ControlesSuite, EveryFurtherTypeHasItsControlFactory)
{
    // Twenty codes: 1010 to 1021 and 1024 to 1031. 1022 and 1023 are not in the list.
    for (std::uint16_t code : {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019,
                               1020, 1021, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031}) {
        const TTypeZoneInscrit* t = registre.Cherche(code);
        // Fatal, because the next check dereferences the entry.
        ASSERT_NE(t, nullptr);
        EXPECT_NE(t->Controle, nullptr) << code;
    }
    // The radio-button zone's group is framed by default and fills the control.
    auto* radio = ParRegistre<TAdvBoutonRadio>(1030, 10, 10, 120, 60);
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(radio->GroupeRadios, nullptr);
    EXPECT_EQ(radio->GroupeRadios->geometry(), QRect(0, 0, 120, 60));
}

// Whatever type a model factory makes, a control factory registered by its control's own file
// draws it, and zones kept as read get the placeholder.
TEST_F(ControlesSuite, EveryModelledTypeHasItsControlFactory)
{
    // Models and controls are registered in one registry, so that each entry can be checked for
    // both sides.
    TRegistreZones complet;
    InscritModelesZones(complet);
    InscritControlesZones(complet);
    std::size_t modeles = 0;
    for (const TTypeZoneInscrit& t : complet.DonneTypes())
        if (t.Modele) {
            ++modeles;
            EXPECT_NE(t.Controle, nullptr) << t.Code;
        }
    // The loop skips entries without a model. Equal counts prove that it skipped none, so a type
    // registered with a control but no model makes this fail.
    EXPECT_EQ(modeles, complet.DonneTypes().size());
    EXPECT_NE(complet.DonneControleOpaque(), nullptr);
}

TEST_F(ControlesSuite, LineIsABarOfItsColour)
{
    auto* h = ParRegistre<TAdvLigne>(1012, 10, 10, 20, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->Verticale);   // made vertical; the zone gives the orientation
    h->AffecteVerticale(false);
    EXPECT_EQ(h->PanneauHaut, nullptr);
    h->AffecteBordures(2, 2, 2, 2);   // stored, counted, not drawn
    h->AffecteTailleContenu(20, 1);
    // The borders count in the size although no panel draws them: 2 + 20 + 2 = 24 wide and 2 + 1 +
    // 2 = 5 high.
    EXPECT_EQ(h->geometry(), QRect(10, 10, 24, 5));
    // Back to a bare 20 x 1 bar before the rendering. With the borders left in, the box would
    // cover the row below, where white is expected.
    h->AffecteBordures(0, 0, 0, 0);
    h->AffecteTailleContenu(20, 1);
    auto* v = ParRegistre<TAdvLigne>(1012, 50, 10, 1, 20);
    v->AffecteCouleurFond(CouleurRGB(255, 0, 0));
    const QImage img = Rendu("lignes");
    // No colour was given to this line, so black is its default. It covers x = 10 to 29, which
    // makes 29 the last black column and 30 the first white one.
    EXPECT_EQ(img.pixel(10, 10), Rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(29, 10), Rgb(0, 0, 0));
    EXPECT_EQ(img.pixel(30, 10), Blanc);
    EXPECT_EQ(img.pixel(15, 11), Blanc);
    // The red line is one pixel wide and covers y = 10 to 29 at x = 50. The two white checks after
    // it lie just beside it and just below it.
    EXPECT_EQ(img.pixel(50, 10), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(50, 29), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(51, 15), Blanc);
    EXPECT_EQ(img.pixel(50, 30), Blanc);

    // Built with no size and no zone, so the orientation and the height of 20 found afterwards can
    // only come from Copie.
    TAdvLigne copie(surface.get(), 0, 0, 0, 0, false);
    copie.Copie(*v);
    EXPECT_TRUE(copie.Verticale);
    EXPECT_EQ(copie.DonneHauteurContenu(), 20);
}

// The simple frame as its zone refreshes it: one-pixel borders, set sides in the border colour,
// unset ones in green, the background inside.
TEST_F(ControlesSuite, SimpleFrameBordersWithUnsetSidesInGreen)
{
    auto* c = ParRegistre<TAdvCadreSimple>(1014, 20, 20, 50, 30);
    ASSERT_NE(c, nullptr);
    c->AffecteBorduresImpression();
    c->AffecteTailleContenu(50, 30);
    // The one-pixel borders lie outside the content here: 50 + 2 = 52 and 30 + 2 = 32. The right
    // border is therefore column 20 + 52 - 1 = 71 and the bottom one row 20 + 32 - 1 = 51.
    EXPECT_EQ(c->geometry(), QRect(20, 20, 52, 32));
    const QImage gris = Rendu("cadre-simple-gris");
    EXPECT_EQ(gris.pixel(20, 30), Rgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(gris.pixel(71, 30), Rgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(gris.pixel(40, 20), Rgb(0xC0, 0xC0, 0xC0));

    const std::int32_t bleu = CouleurRGB(0, 0, 255), vert = CouleurRGB(0, 128, 0);
    c->AffecteCouleurFond(CouleurRGB(255, 255, 0));
    // The arguments run left, top, right, bottom, as the pixel checks below confirm. The caller
    // passes green itself for a side that is not set.
    c->AffecteCouleursBordures(vert, bleu, vert, bleu);   // only top and bottom set
    c->Redimensionne();
    const QImage img = Rendu("cadre-simple");
    EXPECT_EQ(img.pixel(20, 35), Vert);   // left
    EXPECT_EQ(img.pixel(71, 35), Vert);   // right
    EXPECT_EQ(img.pixel(45, 20), Rgb(0, 0, 255));   // top
    EXPECT_EQ(img.pixel(45, 51), Rgb(0, 0, 255));   // bottom
    EXPECT_EQ(img.pixel(45, 35), Rgb(255, 255, 0));   // inside
    EXPECT_EQ(img.pixel(72, 35), Blanc);   // outside

    // Print layout: the box is the content, the borders on its edges.
    auto* p = ParRegistre<TAdvCadreSimple>(1014, 100, 100, 10, 10);
    // Set before the borders and the size, so that both are worked out for print.
    p->Impression = true;
    p->AffecteBorduresImpression();
    p->AffecteCouleursBordures(vert, vert, vert, vert);
    p->AffecteTailleContenu(40, 20);
    // In print the borders add nothing to the size, unlike on a screen: 40 x 20 stays 40 x 20. The
    // right border is column 100 + 40 - 1 = 139 and the bottom one row 100 + 20 - 1 = 119.
    EXPECT_EQ(p->geometry(), QRect(100, 100, 40, 20));
    const QImage imp = Rendu("cadre-simple-impression");
    EXPECT_EQ(imp.pixel(139, 110), Vert);
    EXPECT_EQ(imp.pixel(120, 119), Vert);
    EXPECT_EQ(imp.pixel(120, 110), Blanc);
}

TEST_F(ControlesSuite, CaptionedControlsShowAFramedSurfaceWithTheirLabels)
{
    // One row for each zone code: the caption expected, where the labels lie, and which widget
    // carries the mobile marker. The positions are relative to the label's parent, not to the
    // rendering.
    struct Cas {
        std::uint16_t code;
        std::string_view libelle;
        QPoint posLibelle;
        QPoint posTitre;   // (-1, -1): no title label
        bool marqueurSurSurface;
        bool titreApresLibelle = false;   // the title further right when the caption reaches it
    };
    const Cas cas[] = {
        {1010, "Vidéo"_ansi, {5, 5}, {-1, -1}, true},
        {1011, "Plugin HTML externe", {5, 22}, {5, 5}, true},
        {1015, "Image dynamique", {2, 0}, {3, 25}, false},
        {1016, "Menu :", {5, 5}, {50, 5}, false, true},
        {1019, "Traitement SQL intégré"_ansi, {5, 5}, {5, 22}, true},
        {1020, "Graphique", {5, 5}, {5, 22}, true},
        {1021, "Url incrustée"_ansi, {5, 5}, {5, 22}, true},
        {1024, "Liste fichiers", {5, 5}, {5, 20}, true},
        {1025, "Liste traitements VantorTool (QRB)", {5, 5}, {5, 20}, true},
        {1026, "Multi-Utilisateurs", {5, 5}, {5, 20}, true},
        {1031, "Slideshow texte", {5, 5}, {5, 22}, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.code);
        auto* c = ParRegistre<TAdvControleSurface>(k.code, 30, 40, 200, 100);
        ASSERT_NE(c, nullptr);
        // Four different margins, so that swapping two of them would show. They run left, top,
        // right, bottom.
        c->AffecteMarges(2, 3, 4, 5);
        c->AffecteBordures(1, 1, 1, 1);
        c->AffecteCouleursBordures(0, 0, 0, 0);
        c->AffecteTailleContenu(200, 100);
        // Width 1 + 2 + 200 + 4 + 1 = 208, height 1 + 3 + 100 + 5 + 1 = 110. The inner surface
        // starts after the left and top border and margin, at (1 + 2, 1 + 3) = (3, 4), and keeps
        // the content size.
        EXPECT_EQ(c->geometry(), QRect(30, 40, 208, 110));
        EXPECT_EQ(c->Surface->geometry(), QRect(3, 4, 200, 100));
        EXPECT_EQ(c->DonneLibelle(), k.libelle);
        EXPECT_EQ(c->Libelle->pos(), k.posLibelle);
        EXPECT_TRUE(c->Libelle->font().bold());
        if (k.posTitre.x() < 0) {
            EXPECT_EQ(c->LibelleTitre, nullptr);
        } else {
            ASSERT_NE(c->LibelleTitre, nullptr);
            if (k.titreApresLibelle) {
                // The caption's width depends on the font, so the exact x is not fixed. The name
                // starts at 50, or further right when the caption reaches that far.
                EXPECT_EQ(c->LibelleTitre->y(), k.posTitre.y());
                EXPECT_GE(c->LibelleTitre->x(), k.posTitre.x());
                // QRect::right() is the last column inside the rectangle, so right() + 1 is the
                // first one past the caption. Asking for more than that leaves at least one empty
                // column between the two texts.
                EXPECT_GT(c->LibelleTitre->x(), c->Libelle->geometry().right() + 1);
            } else {
                EXPECT_EQ(c->LibelleTitre->pos(), k.posTitre);
            }
            c->AffecteTitre("ZONE1");
            EXPECT_EQ(c->DonneTitre(), "ZONE1");
        }
        c->AfficheMarqueurMobile();
        ASSERT_NE(c->MarqueurMobile, nullptr);
        // A marker on the inner surface is placed relative to that surface. For the other types
        // its parent is the control itself.
        EXPECT_EQ(c->MarqueurMobile->parentWidget(), k.marqueurSurSurface ? c->Surface : static_cast<QWidget*>(c));

        const QImage img = Rendu("legende-" + std::to_string(k.code));
        EXPECT_EQ(img.pixel(30, 60), Rgb(0, 0, 0));   // left border
        EXPECT_EQ(img.pixel(31, 60), Blanc);   // padding: the surface shows through
        // The inner surface starts at 30 + 3 = 33 and is 200 wide, so its frame is at columns 33
        // and 33 + 200 - 1 = 232.
        EXPECT_EQ(img.pixel(33, 90), Cadre);   // frame of the inner surface
        EXPECT_EQ(img.pixel(232, 90), Cadre);
        EXPECT_EQ(img.pixel(120, 140), Blanc);   // inside the inner surface
        // The next case draws at the same place, so a control left behind could hide it or show
        // through in its rendering.
        zones.clear();   // zone, control and surface freed together, marker included
    }
}

TEST_F(ControlesSuite, EmbeddedProcessingAndUniversalContainer)
{
    auto* t = ParRegistre<TAdvTraitementIntegre>(1019, 10, 10, 200, 80);
    t->AffecteModeSQL(false);
    EXPECT_EQ(t->DonneLibelle(), "Liste/Formulaire multi-lignes intégré"_ansi);
    t->AffecteNomTraitement("clients.qrb");
    EXPECT_EQ(t->DonneNomTraitement(), "Traitement intégré : clients.qrb"_ansi);
    // The third label follows the spacing of the first two: 5, 22, 39, one line every 17 pixels.
    EXPECT_EQ(t->LibelleTraitement->pos(), QPoint(5, 39));

    // In a print layout these two keep the surface where it is and give it the content size;
    // the others move it to the content origin as on a screen.
    for (std::uint16_t code : {1019, 1024, 1010}) {
        auto* c = ParRegistre<TAdvControleSurface>(code, 10, 10, 100, 50);
        // An odd position that no layout would give, so that a surface left where it was can be
        // told from one moved back to the origin.
        c->Surface->move(7, 9);
        c->Impression = true;
        c->AffecteTailleContenu(120, 60);
        // Of the three codes, 1010 is the one whose surface goes to the content origin. That is
        // (0, 0) here, since no margins or borders were set. All three take the new size of 120 x
        // 60.
        EXPECT_EQ(c->Surface->geometry(), QRect(code == 1010 ? QPoint(0, 0) : QPoint(7, 9), QSize(120, 60))) << code;
    }
}

TEST_F(ControlesSuite, MenuItemsInTheOrderAdded)
{
    auto* m = ParRegistre<TAdvMenu>(1016, 10, 10, 300, 120);
    ASSERT_NE(m, nullptr);
    m->AffecteTitre("MENU1");
    m->AffecteVertical(false);
    m->Redimensionne();
    m->AjouteItem("A");
    m->AjouteItem("B");
    // Horizontal: a bar of 17 pixels docked to the bottom; A, added first, left of B.
    EXPECT_EQ(m->BarreItems->geometry(), QRect(0, 120 - 17, 300, 17));
    ASSERT_EQ(m->Items.size(), 2u);
    // A horizontal item has a leading space and five trailing ones, which keep neighbours apart.
    // The vertical one checked below has the leading space alone.
    EXPECT_EQ(plat::DepuisQString(m->Items[0]->text()), " A     ");
    EXPECT_TRUE(m->Items[0]->font().bold());
    EXPECT_EQ(m->Items[0]->x(), 0);
    EXPECT_EQ(m->Items[1]->x(), m->Items[0]->width());
    const QImage h = Rendu("menu-horizontal");
    // Looks for dark pixels, meaning drawn text, in a rectangle whose edges are included. The
    // limit of 100 lies below the grey of the inner frame (128), so a frame line does not pass for
    // text.
    auto encre = [](const QImage& img, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    // Item geometries are relative to the bar. This offset moves them into the coordinates of the
    // rendering, which are those of the surface.
    const QPoint origine = m->BarreItems->mapTo(surface.get(), QPoint(0, 0));
    EXPECT_TRUE(encre(h, m->Items[1]->geometry().translated(origine)));
    EXPECT_TRUE(encre(h, m->Items[0]->geometry().translated(origine)));

    // Vertical: the bar takes the content height less 30; A above B.
    m->VideItems();
    EXPECT_TRUE(m->Items.empty());
    m->AffecteVertical(true);
    m->Redimensionne();
    m->AjouteItem("A");
    m->AjouteItem("B");
    // The content is 120 high, so the bar starts at 30 and is 120 - 30 = 90 high, over the full
    // width.
    EXPECT_EQ(m->BarreItems->geometry(), QRect(0, 30, 300, 90));
    EXPECT_EQ(plat::DepuisQString(m->Items[0]->text()), " A");
    EXPECT_EQ(m->Items[0]->y(), 0);
    EXPECT_EQ(m->Items[1]->y(), m->Items[0]->height());
    EXPECT_EQ(m->Items[0]->width(), 300);
    // A refresh empties and adds again: each item once.
    m->VideItems();
    m->AjouteItem("A");
    // Counts the bar's child labels rather than the entries of Items, so a label dropped from the
    // list but still on the bar would show up here.
    EXPECT_EQ(m->BarreItems->findChildren<QLabel*>().size(), 1);
}

TEST_F(ControlesSuite, MenuTextsLieApartAndWholeWhateverTheSizeAndTheFont)
{
    // The program's own sans-serif font (Liberation Sans for "Arial"), large enough for "Menu :"
    // to pass x = 50 where the name starts.
    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(16);
    // Surface keeps the default font. Grande sets the large one before the menu is made.
    // GrandeEnsuite sets it once the items are laid out, so the menu has to lay itself out again
    // on a font change alone.
    enum class Police { Surface, Grande, GrandeEnsuite };
    struct Taille {
        int largeur, hauteur;
        int itemsMontres;   // -1: as many as have room
    };
    // The first size has no room for items and the last has room for all three. In the middle one
    // the number depends on the font, so it is left unchecked.
    const Taille tailles[] = {{100, 20, 0}, {160, 45, -1}, {300, 120, 3}};
    const std::vector<std::string> articles = {"Clients", "Stocks", "Quitter"};
    for (Police police : {Police::Surface, Police::Grande, Police::GrandeEnsuite})
        for (const Taille& t : tailles)
            for (bool vertical : {false, true})
                for (size_t n : {0u, 1u, 3u}) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(police)) + " " + std::to_string(t.largeur) + "x" +
                                 std::to_string(t.hauteur) + (vertical ? " vertical " : " horizontal ") +
                                 std::to_string(n));
                    // The surface is shared by all the combinations, so the font is reset each
                    // time. Otherwise the large one set in a GrandeEnsuite round would carry over.
                    surface->setFont(police == Police::Grande ? grande : QFont());
                    auto* m = ParRegistre<TAdvMenu>(1016, 10, 10, t.largeur, t.hauteur);
                    ASSERT_NE(m, nullptr);
                    // As the zone refreshes it.
                    m->AffecteTitre("MENU1");
                    m->AffecteVertical(vertical);
                    m->Redimensionne();
                    m->VideItems();
                    for (size_t i = 0; i < n; ++i)
                        m->AjouteItem(articles[i]);
                    if (police == Police::GrandeEnsuite)
                        surface->setFont(grande);
                    EXPECT_EQ(m->geometry(), QRect(10, 10, t.largeur, t.hauteur));
                    EXPECT_TRUE(vttest::TextesAPart(*m));
                    // The top line always has room here; the name may be shortened, never changed.
                    EXPECT_FALSE(m->Libelle->isHidden());
                    EXPECT_FALSE(m->LibelleTitre->isHidden());
                    const QString nom = m->LibelleTitre->text();
                    // Either the whole name or a shortened one ending in an ellipsis (U+2026)
                    // after at least one other character. A lone ellipsis fails. DonneTitre must
                    // still give the full name.
                    EXPECT_TRUE(nom == "MENU1" || (nom.endsWith(QChar(0x2026)) && nom.size() > 1)) << nom.toStdString();
                    EXPECT_EQ(m->DonneTitre(), "MENU1");
                    // The items stay in the list even when there is no room to show them, so the
                    // list size is compared with n and the number shown is checked apart.
                    ASSERT_EQ(m->Items.size(), n);
                    // The guard matters because -1 would become a huge value once converted to
                    // size_t. With room for three and n = 1, the expected number is 1.
                    if (t.itemsMontres >= 0) {
                        EXPECT_EQ(vttest::ItemsMontres(*m), std::min<size_t>(n, t.itemsMontres));
                    }
                    zones.clear();
                }
}

TEST_F(ControlesSuite, MenuShowsItsItemsAgainWhenMadeLarger)
{
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        auto* m = ParRegistre<TAdvMenu>(1016, 10, 10, 100, 20);
        m->AffecteTitre("MENU_DES_CLIENTS_ET_DES_FOURNISSEURS");
        m->AffecteVertical(vertical);
        m->Redimensionne();
        for (const char* a : {"A", "B", "C"})
            m->AjouteItem(a);
        EXPECT_TRUE(vttest::TextesAPart(*m));
        // A 100 x 20 menu has room for its top line alone, so no item shows and the long name is
        // shortened.
        EXPECT_EQ(vttest::ItemsMontres(*m), 0u);
        EXPECT_TRUE(m->LibelleTitre->text().endsWith(QChar(0x2026)));

        // The new size alone must lay out the texts again; nothing is added or set a second time.
        m->AffecteTailleContenu(400, 120);
        EXPECT_TRUE(vttest::TextesAPart(*m));
        // The full name comes back, so shortening has to start from the stored name and not from
        // the text already cut on the label.
        EXPECT_EQ(plat::DepuisQString(m->LibelleTitre->text()), "MENU_DES_CLIENTS_ET_DES_FOURNISSEURS");
        ASSERT_EQ(vttest::ItemsMontres(*m), 3u);
        // In the order added: A first.
        EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, {"A", "B", "C"}, true));

        // Narrower: what has no room is shortened or hidden, never cut, the last ones first.
        m->AffecteTailleContenu(60, 120);
        EXPECT_TRUE(vttest::TextesAPart(*m));
        EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, {"A", "B", "C"}));
        EXPECT_EQ(m->DonneTitre(), "MENU_DES_CLIENTS_ET_DES_FOURNISSEURS");
        zones.clear();
    }
}

// A menu of three articles shows them in its order at every size, the first one at the top or
// at the left; where room runs short, the last ones are shortened or hidden, never the first.
TEST_F(ControlesSuite, MenuShowsItsArticlesInTheirOrderAndShortensTheLastOnes)
{
    const std::vector<std::string> articles = {"Fournisseurs", "Produits", "Contacts et adresses"};
    // What a size should show: all the articles whole, the first ones with the last shortened or
    // hidden, or none.
    enum class Montre { Tous, LesPremiers, Aucun };
    struct Cas {
        bool vertical;
        int largeur, hauteur;
        Montre attendu;
    };
    const Cas cas[] = {
        {false, 500, 45, Montre::Tous},        {false, 200, 45, Montre::LesPremiers},
        {false, 150, 45, Montre::LesPremiers}, {false, 100, 20, Montre::Aucun},
        {true, 200, 120, Montre::Tous},        {true, 200, 60, Montre::LesPremiers},
        {true, 130, 120, Montre::LesPremiers}, {true, 100, 20, Montre::Aucun},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.vertical ? "vertical " : "horizontal ") + std::to_string(k.largeur) + "x" +
                     std::to_string(k.hauteur));
        // Each case runs twice: once with the layout left by adding the items one at a time, once
        // laid out again as a whole. Both ways must meet the same expectations.
        for (bool redispose : {false, true}) {
            auto* m = ParRegistre<TAdvMenu>(1016, 10, 10, k.largeur, k.hauteur);
            ASSERT_NE(m, nullptr);
            m->AffecteTitre("MENU1");
            m->AffecteVertical(k.vertical);
            m->Redimensionne();
            for (const std::string& a : articles)
                m->AjouteItem(a);
            if (redispose)   // laid out again as a whole, as on a resize
                m->Redimensionne();
            EXPECT_TRUE(vttest::TextesAPart(*m));
            // The last argument is true just where every article should show.
            EXPECT_TRUE(vttest::ItemsDansLOrdre(*m, articles, k.attendu == Montre::Tous));
            const size_t montres = vttest::ItemsMontres(*m);
            const QString dernier = m->Items.back()->text();
            switch (k.attendu) {
            case Montre::Tous:
                EXPECT_EQ(montres, 3u);
                break;
            case Montre::LesPremiers:
                // The first whole; the last not whole.
                EXPECT_GE(montres, 1u);
                EXPECT_FALSE(m->Items.front()->text().endsWith(QChar(0x2026)));
                // The last article may give way in two ways: it is hidden, so fewer than three
                // show, or it is shown with its text ending in an ellipsis.
                EXPECT_TRUE(montres < 3 || dernier.endsWith(QChar(0x2026))) << dernier.toStdString();
                break;
            case Montre::Aucun:
                EXPECT_EQ(montres, 0u);
                break;
            }
            // Both rounds and all the cases use the same place on the surface, so the menu is
            // freed before the next one is made.
            zones.clear();
        }
    }
}

TEST_F(ControlesSuite, PaletteLaysButtonsOneWidthAndOneGapApart)
{
    auto* p = ParRegistre<TAdvPaletteBoutons>(1017, 20, 30, 200, 40);
    ASSERT_NE(p, nullptr);
    TApercuPalette palette;
    palette.Images = {"rouge.png", "vert.png", "rouge.png"};
    palette.LargeurBouton = 32;
    palette.HauteurBouton = 32;
    palette.IntervalleBoutons = 4;
    p->AfficheBoutons(palette);
    ASSERT_EQ(p->Images.size(), 3u);
    EXPECT_EQ(p->geometry(), QRect(20, 30, 200, 40));   // the control keeps its size
    // n x W + (n - 1) x gap: the last button ends at 3 x 32 + 2 x 4 = 104.
    EXPECT_EQ(p->Images[2]->geometry().right() + 1, 104);
    const QImage img = Rendu("palette");
    // Buttons start every 32 + 4 = 36 pixels: at 0, 36 and 72 from the control's left edge at 20.
    // The points are the middle of the first, the gap after it, the middle of the second, the last
    // column of the third, and the first column past it.
    EXPECT_EQ(img.pixel(20 + 16, 46), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(20 + 33, 46), Blanc);   // the gap shows the surface
    EXPECT_EQ(img.pixel(20 + 36 + 16, 46), Rgb(0, 255, 0));
    EXPECT_EQ(img.pixel(20 + 72 + 31, 46), Rgb(255, 0, 0));
    EXPECT_EQ(img.pixel(20 + 104, 46), Blanc);

    // A picture that cannot be read is reported and leaves its place; one of another size keeps
    // its own size at its place.
    palette.Images = {"casse.png", "bleu.png"};
    p->AfficheBoutons(palette);
    EXPECT_EQ(messages.messages.size(), 1u);
    // The message names the file and says why in French: a file that is no picture, a missing one.
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().texte,
              "Le fichier <" + (dir / "system" / "images").string() + "/casse.png> n'est pas une image d'un format reconnu");
    ASSERT_EQ(p->Images.size(), 1u);
    // The one picture left is at x = 36, the second place, although it is first in Images. The
    // position follows the index in the list requested, not the number of pictures loaded.
    EXPECT_EQ(p->Images[0]->geometry(), QRect(36, 0, 40, 20));
    const QImage img2 = Rendu("palette-2");
    // White where the first red button was, so the earlier buttons were removed and the unreadable
    // picture drew nothing.
    EXPECT_EQ(img2.pixel(20 + 16, 46), Blanc);
    // The last column and row of the 40 x 20 picture: x = 20 + 36 + 39 and y = 30 + 19.
    EXPECT_EQ(img2.pixel(20 + 36 + 39, 30 + 19), Rgb(0, 0, 255));
    palette.Images = {"absente.png"};
    p->AfficheBoutons(palette);
    // The recorder is not emptied between the two calls, so the count goes from one to two.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages.back().texte.rfind("Le fichier <", 0), 0u) << messages.messages.back().texte;
    EXPECT_NE(messages.messages.back().texte.find("absente.png> est introuvable"), std::string::npos)
        << messages.messages.back().texte;
}

TEST_F(ControlesSuite, SlideShowsItsFirstPictureOrItsCaption)
{
    auto* s = ParRegistre<TAdvSlide>(1018, 10, 10, 100, 60);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->geometry(), QRect(10, 10, 102, 62));   // one-pixel borders
    EXPECT_EQ(plat::DepuisQString(s->Libelle->text()), "Slide show");
    EXPECT_EQ(s->Libelle->pos(), QPoint(5, 5));
    TApercuSlide slide;
    slide.Repertoire = dir.str() + "\\system\\images";
    // Green is first in the list but second by name, so the green pixels below show that the order
    // of the list is followed.
    slide.Images = {"vert.png", "rouge.png"};
    s->AfficheSlide(slide);   // folder not fixed
    EXPECT_FALSE(s->Libelle->isHidden());
    EXPECT_EQ(s->ImageSlide, nullptr);

    slide.RepertoireFixeOk = true;
    s->AfficheSlide(slide);
    EXPECT_TRUE(s->Libelle->isHidden());
    ASSERT_NE(s->ImageSlide, nullptr);
    // The picture covers the whole control, borders included: 102 x 62 and not the 100 x 60 of the
    // content.
    EXPECT_EQ(s->ImageSlide->geometry(), QRect(0, 0, 102, 62));
    const QImage img = Rendu("slide");
    // Two opposite ends: the control covers x = 10 to 111 and y = 10 to 71, far more than the 32 x
    // 32 picture would fill without stretching.
    EXPECT_EQ(img.pixel(11, 11), Rgb(0, 255, 0));   // stretched over the control
    EXPECT_EQ(img.pixel(110, 70), Rgb(0, 255, 0));

    slide.Images.clear();
    s->AfficheSlide(slide);
    EXPECT_FALSE(s->Libelle->isHidden());
    // The previous picture has to be dropped when the list becomes empty, or it would stay over
    // the caption.
    EXPECT_EQ(s->ImageSlide, nullptr);
    slide.Images = {"casse.png"};
    s->AfficheSlide(slide);
    EXPECT_EQ(messages.messages.size(), 1u);
    // The caption is hidden as soon as the folder is fixed and the list has an entry, even if that
    // picture cannot be read. The message is what tells the user.
    EXPECT_TRUE(s->Libelle->isHidden());
}

TEST_F(ControlesSuite, NavigationButtonsSizeTheContent)
{
    auto* b = ParRegistre<TAdvBoutonsMagnetoscope>(1027, 10, 10, 50, 50);
    ASSERT_NE(b, nullptr);
    const std::string nav = CheminImage("nav.png");
    // Which of the four buttons are wanted, the picture used for the second one, and the content
    // size and number of pictures expected.
    const struct {
        bool d, p, s, f;
        std::string casse;
        int largeur, hauteur;
        size_t images;
    } cas[] = {
        {true, true, true, true, nav, 92, 16, 4},
        {false, false, false, false, nav, 0, 0, 0},
        {true, false, true, false, nav, 46, 16, 2},
        {true, true, false, false, CheminImage("casse.png"), 26, 16, 1},
    };
    // One control serves all the rows, so each call must also remove the pictures of the call
    // before.
    for (const auto& c : cas) {
        b->AfficheBoutons(c.d, nav, c.p, c.casse, c.s, nav, c.f, nav);
        EXPECT_EQ(b->DonneLargeurContenu(), c.largeur);
        EXPECT_EQ(b->DonneHauteurContenu(), c.hauteur);
        EXPECT_EQ(b->Images.size(), c.images);
    }
    b->AfficheBoutons(true, nav, true, nav, false, nav, false, nav);
    // The second button starts after the first one and its gap, at 20 + 3 = 23. Column 21 falls in
    // that gap, hence the white pixel below.
    EXPECT_EQ(b->Images[1]->x(), 23);
    const QImage img = Rendu("magnetoscope");
    EXPECT_EQ(img.pixel(10 + 5, 15), Rgb(255, 128, 0));
    EXPECT_EQ(img.pixel(10 + 21, 15), Blanc);
    EXPECT_EQ(img.pixel(10 + 23, 15), Rgb(255, 128, 0));
}

// The preview pictures come with the program, in its "images" folder.
class ControlesGraphique : public ControlesSuite {
protected:
    void SetUp() override
    {
        ControlesSuite::SetUp();
        programme = (vttest::DataDir() / ".." / ".." / "samples" / "home").lexically_normal();
        // Copied into a string at once, because setenv may invalidate the pointer that getenv
        // returned.
        const char* avant = std::getenv("VANTORTOOL_HOME");
        // An empty string stands for a variable that was not set, and TearDown then unsets it. A
        // variable that was set but empty is therefore also unset afterwards.
        ancien = avant ? avant : "";
        ::setenv("VANTORTOOL_HOME", programme.c_str(), 1);
    }
    void TearDown() override
    {
        if (ancien.empty())
            ::unsetenv("VANTORTOOL_HOME");
        else
            ::setenv("VANTORTOOL_HOME", ancien.c_str(), 1);
        ControlesSuite::TearDown();
    }
    // The picture drawn at its own size at `origine` of the rendering.
    static bool MemeImage(const QImage& rendu, QPoint origine, const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (rendu.pixel(origine + QPoint(x, y)) != image.pixel(x, y))
                    return false;
        // A null image has no pixels, so the loops find no difference. Without this test, a
        // missing reference file would pass as a match.
        return !image.isNull();
    }
    QImage Apercu(const std::string& fichier)
    {
        return QImage(QString::fromStdString((programme / "images" / fichier).string()));
    }
    fs::path programme;
    std::string ancien;
};

TEST_F(ControlesGraphique, EveryPreviewPictureShipsWithTheProgram)
{
    const char* types[] = {"Histogramme", "Courbe",  "Aire",     "Donut", "Funnel",
                           "Bulle",       "Secteur", "Progress", "Radar", "Jauge"};
    std::set<std::string> fichiers;
    for (const char* t : types)
        for (const char* s : {"", "Type 2", "Type 3"})
            for (bool h : {false, true})
                fichiers.insert(FichierApercuGraphique(t, s, h));
    // Ten types, three styles and two orientations make 60 requests, but several share a file and
    // the set keeps 20 different names.
    EXPECT_EQ(fichiers.size(), 20u);
    for (const std::string& f : fichiers) {
        const QImage i = Apercu(f);
        EXPECT_FALSE(i.isNull()) << f;
        EXPECT_LE(i.width(), 200) << f;
    }
}

TEST_F(ControlesGraphique, CaptionAndPreviewByChartType)
{
    auto* g = ParRegistre<TAdvGraphique>(1020, 10, 10, 300, 300);
    ASSERT_NE(g, nullptr);
    g->AffecteNomCle("GRAPH1");
    EXPECT_EQ(g->DonneTitre(), "Nom clé :GRAPH1"_ansi);

    // 300 high: the picture at its own size from (5, 50) of the surface.
    g->AfficheTypeGraphique("Secteur", "Type 3", false);
    EXPECT_EQ(g->DonneLibelle(), "Graphique : Secteur");
    const QImage pie = Apercu("Pie_Type3.png");
    ASSERT_EQ(g->ImagesFond->DonneNombreTuiles(), 1);
    EXPECT_EQ(g->ImagesFond->DonneWidgetTuile(0)->geometry(), QRect(QPoint(5, 50), pie.size()));
    const QImage img = Rendu("graphique-grand");
    EXPECT_TRUE(MemeImage(img, QPoint(10 + 5, 10 + 50), pie));
    // Two pixels past the right edge of the picture: white shows that it is drawn once and not
    // repeated across the surface.
    EXPECT_EQ(img.pixel(10 + 5 + pie.width() + 2, 10 + 50 + 15), Blanc);

    // Horizontal bars; a type without a preview keeps the previous picture.
    g->AfficheTypeGraphique("Histogramme", "Type 2", true);
    // The same type has another caption and another file when the bars are horizontal: "Barre" in
    // place of "Histogramme".
    EXPECT_EQ(g->DonneLibelle(), "Graphique : Barre");
    const QImage barre = Apercu("Barre_Type2.png");
    EXPECT_TRUE(MemeImage(Rendu("graphique-barre"), QPoint(10 + 5, 10 + 50), barre));
    g->AfficheTypeGraphique("Camembert", "", false);
    EXPECT_EQ(g->DonneLibelle(), "Graphique : Camembert");
    // The caption follows the unknown type while the picture stays that of the previous call.
    EXPECT_TRUE(MemeImage(Rendu("graphique-inconnu"), QPoint(10 + 5, 10 + 50), barre));

    // 150 high: stretched to (width - 5) x 100.
    auto* petit = ParRegistre<TAdvGraphique>(1020, 10, 320, 200, 150);
    petit->AfficheTypeGraphique("Jauge", "", false);
    ASSERT_EQ(petit->ImagesFond->DonneNombreTuiles(), 1);
    // A control 200 wide and 150 high gives 200 - 5 = 195 by 100. Its place (5, 50) is the same as
    // in the tall one.
    EXPECT_EQ(petit->ImagesFond->DonneWidgetTuile(0)->geometry(), QRect(5, 50, 195, 100));
    const QImage jauge = Apercu("Jauge.png");
    const QImage img2 = Rendu("graphique-petit");
    // Points away from the edges of the drawing: the background near a corner, the frame.
    EXPECT_EQ(img2.pixel(10 + 5 + 5 * 195 / 60, 320 + 50 + 5 * 100 / 45), jauge.pixel(5, 5));
    // The last pixel of the stretched picture, 194 and 99 from its corner, against the last one of
    // the original, (59, 44).
    EXPECT_EQ(img2.pixel(10 + 5 + 194, 320 + 50 + 99), jauge.pixel(59, 44));   // the stretched frame
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ControlesGraphique, MissingPreviewShowsNothingAndNoMessage)
{
    ::setenv("VANTORTOOL_HOME", dir.str().c_str(), 1);
    // The program folder now points at the test's dossier, whose pictures lie under "system", so
    // no preview is found. TearDown puts the earlier value back.
    auto* g = ParRegistre<TAdvGraphique>(1020, 10, 10, 300, 300);
    g->AfficheTypeGraphique("Radar", "", false);
    EXPECT_EQ(g->ImagesFond->DonneNombreTuiles(), 0);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ControlesSuite, HtmlTextEmbedsItsEditorAndTakesTheTextBackWhenFreed)
{
    // The default editor: the raw text, read-only.
    {
        // No editor service is installed yet, so the control falls back on its default editor. The
        // block ends its life before the test's factory is put in place.
        TAdvTexteHTML t(surface.get(), 10, 10, 120, 60, "<b>x</b>");
        EXPECT_EQ(t.DonneLargeurContenu(), 120);
        EXPECT_EQ(t.DonneHauteurContenu(), 60);
        auto* vue = dynamic_cast<QPlainTextEdit*>(t.Editeur->DonneWidget());
        ASSERT_NE(vue, nullptr);
        EXPECT_TRUE(vue->isReadOnly());
        EXPECT_EQ(vue->toPlainText(), "<b>x</b>");
        t.ChargeTexte("y");
        EXPECT_EQ(vue->toPlainText(), "y");
        EXPECT_EQ(t.RecupereTexte(), "y");
    }
    FabriqueEditeursTest fabrique;
    // Installed before the control is made, so that the control takes its editor from this
    // factory.
    plat::ServiceInstalle<TFabriqueEditeurHTML> installee {&fabrique};
    auto* t = ParRegistre<TAdvTexteHTML>(1013, 20, 20, 100, 50);
    ASSERT_NE(t, nullptr);
    t->AffecteMarges(3, 3, 3, 3);
    t->AffecteBordures(1, 1, 1, 1);
    t->AffecteCouleursBordures(CouleurRGB(255, 0, 0), CouleurRGB(255, 0, 0), CouleurRGB(255, 0, 0),
                               CouleurRGB(255, 0, 0));
    t->AffecteTailleContenu(100, 50);
    // The editor starts after the border and the margin, 1 + 3 = 4 on each axis, and fills the
    // content.
    EXPECT_EQ(t->Editeur->DonneWidget()->geometry(), QRect(4, 4, 100, 50));
    t->ChargeTexte("<p>a</p>");
    const QImage img = Rendu("texte-html");
    EXPECT_EQ(img.pixel(20, 40), Rgb(255, 0, 0));
    // Columns 21 to 23 are the margin, between the red border at 20 and the editor, which starts
    // at 24.
    EXPECT_EQ(img.pixel(22, 40), Blanc);
    EXPECT_EQ(img.pixel(70, 45), Rgb(0, 0, 200));
    // Frees the control while the factory still exists: its editor writes the text into the
    // factory as it goes.
    zones.clear();
    // Exactly one entry, so the text was fetched once, on freeing, and it is the one loaded last.
    EXPECT_EQ(fabrique.rendus, std::vector<std::string> {"<p>a</p>"});
}

TEST_F(ControlesSuite, ControlFreedBeforeItsZone)
{
    for (std::uint16_t code : {1010, 1016, 1017, 1018, 1020, 1027}) {
        // emplace_back returns the new element, so the zone is stored first and then passed to the
        // factory. The control is made by hand here because the test needs the base pointer for
        // several types.
        auto* c = registre.CreeControle(*zones.emplace_back(
                                            std::make_unique<ZoneTest>(surface->DonneStructure(), nullptr, code)),
                                        surface.get(), 0, 0, 50, 50);
        zones.back()->AttacheControle(c);
        c->AfficheMarqueurMobile();
        // The reverse of zones.clear(): the control goes first. Its zone must forget it, or it
        // would keep a dangling pointer when the zone itself is freed later. The marker made just
        // before goes with the control.
        delete c;
        EXPECT_EQ(zones.back()->DonneControle(), nullptr) << code;
    }
}

} // namespace
