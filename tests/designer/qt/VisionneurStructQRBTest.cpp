// The structure view: header bars, column strips and design windows stacked on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

#include "designer/EcritureFormulaire.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "platform/Services.h"
#include "tests/designer/ServicesInstalles.h"
#include "zones/qt/AdvCadre.h"
#include "tests/zones/EnvironnementZones.h"
#include "support/EnfantNomme.h"

namespace {

// Lays out parsed documents as a page of header bars, column strips and design windows, and checks
// where each one lands. Charge parses a text, gives every form a hidden design window and calls
// Construit, which fills the view's list of drawn objects; Disposition turns that list into short
// strings to compare. PageTest supplies the fixture's own scroll area and wheel widget through the
// main window's service interface. Later cases cover the active window, the inner design window of
// a container and the report of duplicate identifiers, the last two without the fixture.
class PageTest : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container; }
    QWidget* DonnePourMouseWheel() const override { return molette; }
    QScrollArea* container = nullptr;
    QWidget* molette = nullptr;
};

class Structure : public ::testing::Test {
protected:
    void SetUp() override
    {
        container.resize(800, 600);
        page.container = &container;
        page.molette = &molette;
    }
    void TearDown() override
    {
        // doc is still null if a test stops before Charge has parsed anything.
        if (doc)
            doc->Vide();
    }
    // Reads the document and gives every form a design window 100 pixels high.
    void Charge(const char* texte)
    {
        doc = Document(texte);
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        for (TFormulaireQRB* x : f) {
            // The container is the Qt parent; fenetres only keeps plain pointers, in the order
            // RecenseFormulaires gives the forms.
            auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &container, 0, 0, 500, 100, true, false);
            // Hidden at first, so a form that the layout passes over can be told by its window
            // staying hidden.
            w->hide();
            // Window and form are linked both ways before Construit runs, as the layout starts
            // from the forms and has to find their windows.
            w->DonneStructure()->Formulaire = x;
            x->Fenetre = w;
            x->Surface = w->DonneStructure();
            fenetres.push_back(w);
        }
        Construit(doc->Visionneur, 0, nullptr, nullptr, 0);
    }
    // (kind, left, top) of each entry: "B" header bar, "S" strip, "W" window.
    std::vector<std::string> Disposition()
    {
        std::vector<std::string> r;
        // "B 30,60 +30" reads as a header bar at left 30, top 60, with Espacement 30. For bars and
        // strips that number is the step to the next top; for windows it is the gap below them, so
        // a window at 60 with +50 is followed at 60 + 100 + 50 = 210. An entry without a control
        // has no position in its string.
        for (const auto& e : doc->Visionneur.ObjetsDessines) {
            auto* q = dynamic_cast<TStructureObjDessinesQt*>(e.get());
            std::string genre = q->Fenetre ? "W" : dynamic_cast<TBuilderPanel*>(q->Controle.data()) ? "B" : "S";
            QWidget* w = q->Controle;
            r.push_back(genre + (w ? " " + std::to_string(w->x()) + "," + std::to_string(w->y()) : std::string()) +
                        " +" + std::to_string(e->Espacement));
        }
        return r;
    }

    EnvironnementZones env;
    QScrollArea container;
    QWidget molette;
    PageTest page;
    // Each installer follows the service it registers, so the service lives longer than its
    // registration. doc is declared after both and is destroyed while they are still installed.
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    std::unique_ptr<TStructureQRB> doc;
    std::vector<TFenetreIntegreeQt*> fenetres;
};

TEST_F(Structure, StandardFormScreen)
{
    Charge("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "    [tpl_requete]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_requete]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n");
    EXPECT_EQ(Disposition(), (std::vector<std::string>{"B 0,0 +30", "W 30,30 +50"}));
    auto* barre = static_cast<TBuilderPanel*>(
        static_cast<TStructureObjDessinesQt*>(doc->Visionneur.ObjetsDessines[0].get())->Controle.data());
    // The bar covers the 800 pixels of the container plus what can be scrolled sideways, less its
    // left offset of 0 and a margin of 20.
    EXPECT_EQ(barre->width(), container.horizontalScrollBar()->maximum() + 800 - 0 - 20);
    EXPECT_EQ(barre->height(), 30);
    // The form inside tpl_requete is not laid out.
    EXPECT_TRUE(fenetres[0]->isHidden());
    EXPECT_FALSE(fenetres[1]->isHidden());
}

TEST_F(Structure, MultiLineScreensAndFixedForm)
{
    Charge("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=3\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n"
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n"
           "[tpl_groupe_creation]\n");
    // The type 3 screen has a second bar for its context, while the type 5 screen goes straight to
    // its window and leaves 20 below it instead of 50. The lone tpl_groupe_creation at the end
    // adds no entry.
    EXPECT_EQ(Disposition(), (std::vector<std::string>{"B 0,0 +30", "B 30,30 +30", "W 60,60 +50", "B 0,210 +30",
                                                       "W 30,240 +20"}));
    EXPECT_GE(container.widget()->height(), 210 + 30 + 100 + 20);
}

TEST_F(Structure, FormsOfATabGetTheirOwnHeaderWhenSeveral)
{
    Charge("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
           "    [tpl_classeur_onglets]\n"
           "        [tpl_onglet:Un]\n            [tpl_contexte]\n                [tpl_formulaire]\n"
           "                [/tpl_formulaire]\n            [/tpl_contexte]\n        [/tpl_onglet]\n"
           "        [tpl_onglet:Deux]\n            [tpl_formulaire]\n            [/tpl_formulaire]\n"
           "            [tpl_bloc]\n                [tpl_formulaire]\n                [/tpl_formulaire]\n"
           "            [/tpl_bloc]\n        [/tpl_onglet]\n"
           "    [/tpl_classeur_onglets]\n"
           "[/tpl_traitement]\n");
    // The first tab has one form, whose window lies directly under the tab's bar. The second has
    // two, so a further bar at left 90 precedes each window. The tops add up as 90 + 100 + 50 =
    // 240 and 300 + 100 + 50 = 450.
    EXPECT_EQ(Disposition(),
              (std::vector<std::string>{"B 0,0 +30", "B 30,30 +30", "B 60,60 +30", "W 90,90 +50", "B 60,240 +30",
                                        "B 90,270 +30", "W 90,300 +50", "B 90,450 +30",
                                        "W 120,480 +50"}));
}

TEST_F(Structure, StandardListShowsAColumnStrip)
{
    Charge("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=0\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_bloc_entete]\n            [tpl_formulaire]\n"
           "            [/tpl_formulaire]\n        [/tpl_bloc_entete]\n"
           "        [tpl_bloc_corps]\n            [tpl_formulaire]\n            [/tpl_formulaire]\n"
           "        [/tpl_bloc_corps]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n");
    ASSERT_EQ(Disposition().size(), 3u);  // screen, strip, context (no window entries)
    // The strip is 50 high, so a step of 55 leaves 5 pixels before the context's bar.
    EXPECT_EQ(Disposition()[1], "S 30,30 +55");
    EXPECT_EQ(Disposition()[2], "B 30,85 +30");
    // With zones on the second form, one label each.
    for (const char* id : {"CLIENT.NOM", "CLIENT.VILLE"}) {
        auto* z = new ZoneTest(fenetres[1]->DonneStructure(), nullptr);
        z->Id = id;
        fenetres[1]->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    }
    // A null entry in the zone list must be skipped: two labels are expected below, not three.
    fenetres[1]->DonneStructure()->Ajoute(nullptr);
    // Labels are made while the page is built, so it is built again after the zones are added, and
    // the strip is then fetched anew from entry 1.
    Construit(doc->Visionneur, 0, nullptr, nullptr, 0);
    auto* bande = static_cast<QScrollArea*>(
        static_cast<TStructureObjDessinesQt*>(doc->Visionneur.ObjetsDessines[1].get())->Controle.data());
    ASSERT_NE(bande, nullptr);
    EXPECT_EQ(bande->size(), QSize(1000, 50));
    const auto labels = bande->widget()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), " CLIENT.NOM ");
    EXPECT_EQ(labels[0]->x(), 10);
    // Labels run from left to right, starting at 10 with 5 pixels between them.
    EXPECT_EQ(labels[1]->x(), 10 + labels[0]->width() + 5);
    EXPECT_EQ(labels[0]->palette().color(QPalette::Window), QColor(0, 0, 64));
}

// `ecrans` screens each inside the one before, then `modeles` templates each inside the last
// screen or template, then one form in the innermost.
std::string Nid(int ecrans, int modeles)
{
    // Nid(1, 2) gives one screen, two templates and the form, followed by the closing tags from
    // the inside out.
    std::string t;
    for (int i = 0; i < ecrans; ++i)
        t += "[tpl_traitement]\n";
    for (int i = 0; i < modeles; ++i)
        t += "[tpl_template]\n";
    t += "[tpl_formulaire]\n[/tpl_formulaire]\n";
    for (int i = 0; i < modeles; ++i)
        t += "[/tpl_template]\n";
    for (int i = 0; i < ecrans; ++i)
        t += "[/tpl_traitement]\n";
    return t;
}

TEST_F(Structure, DeepNestLaidOutWithBoundedIndentation)
{
    // One bar a screen, one under the other; past 64 levels the bars stop moving right, so
    // every bar stays on a page a few screens wide. Every widget of the page belongs to a bar and
    // each bar has a few, so the widgets made grow with the blocks.
    constexpr int n = 10000;
    Charge(Nid(n, 0).c_str());
    const auto& objets = doc->Visionneur.ObjetsDessines;
    ASSERT_EQ(objets.size(), static_cast<size_t>(n + 1));
    QWidget* page = container.widget();
    ASSERT_NE(page, nullptr);
    // Faults are counted in the loop and checked once, so a general shift gives one failure
    // instead of thousands.
    int mauvaises = 0;
    qsizetype widgets = 0;
    qsizetype plusGrandeBarre = 0;
    for (int i = 0; i < n; ++i) {
        auto* q = static_cast<TStructureObjDessinesQt*>(objets[static_cast<size_t>(i)].get());
        auto* barre = dynamic_cast<TBuilderPanel*>(q->Controle.data());
        // Level 3 belongs at 90,90 and level 70 at 1920,2100: the left stops at 30 * 64 while the
        // top goes on growing by 30 a level.
        if (!barre || barre->x() != 30 * std::min(i, 64) || barre->y() != 30 * i || barre->height() != 30 ||
            barre->geometry().right() >= page->width())
            ++mauvaises;
        if (barre) {
            // The search is recursive, so this counts everything inside the bar at any depth.
            const qsizetype dedans = barre->findChildren<QObject*>().size();
            plusGrandeBarre = std::max(plusGrandeBarre, dedans);
            widgets += 1 + dedans;
        }
    }
    EXPECT_EQ(mauvaises, 0);
    EXPECT_EQ(Disposition().back(), "W 1920," + std::to_string(30 * n) + " +50");
    // 1920 of indentation plus two container widths of 800 allow 3520 pixels, however deep the
    // nest is.
    EXPECT_LE(page->width(), 64 * 30 + 2 * container.width());
    EXPECT_GE(page->height(), 30 * n + 100 + 50);
    // Qt limits a widget's size to QWIDGETSIZE_MAX; the 300,150 pixels needed here stay below it.
    EXPECT_LE(page->height(), QWIDGETSIZE_MAX);
    EXPECT_LE(plusGrandeBarre, 64);
    // The page holds the bars and the form's window and nothing else.
    EXPECT_EQ(page->findChildren<TBuilderPanel*>(Qt::FindDirectChildrenOnly).size(), n);
    // The total is each bar with its contents, one for the window, and the window's own contents;
    // a single stray object on the page breaks the equality.
    EXPECT_EQ(page->findChildren<QObject*>().size(),
              widgets + 1 + fenetres[0]->findChildren<QObject*>().size());
}

TEST_F(Structure, HundredThousandLevelsWalkedWithoutRecursion)
{
    // Templates have no bar: a nest 100,000 deep is walked to the form at its bottom, placed
    // under the last screen's bar at the capped indentation.
    Charge(Nid(100, 99900).c_str());
    const auto d = Disposition();
    ASSERT_EQ(d.size(), 101u);
    // Entry 99 is the hundredth screen's bar, at 99 * 30 = 2970. The window follows at 3000, so
    // the 99,900 templates between them take no height.
    EXPECT_EQ(d[99], "B 1920,2970 +30");
    EXPECT_EQ(d[100], "W 1920,3000 +50");
    EXPECT_FALSE(fenetres[0]->isHidden());
}

TEST_F(Structure, ActiveWindow)
{
    Charge("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=3\n    [/tpl_config]\n"
           "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
           "[/tpl_traitement]\n");
    // Building the page activates no window by itself.
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), nullptr);
    ActiveFenetre(doc->Visionneur, fenetres[1]);
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), fenetres[1]);
    ActiveFenetre(doc->Visionneur, fenetres[0]);
    // Activating one window has to clear the flag of the one active before, so at most one of the
    // two is active.
    EXPECT_TRUE(fenetres[0]->Active);
    EXPECT_FALSE(fenetres[1]->Active);
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), fenetres[0]);
    const QImage img = fenetres[0]->grab().toImage();
    // Column 2 lies in the marker strip, which is green on the active window and grey on the
    // other.
    EXPECT_EQ(img.pixel(2, 50), qRgb(0, 0x80, 0));
    EXPECT_EQ(fenetres[1]->grab().toImage().pixel(2, 50), qRgb(0xC0, 0xC0, 0xC0));
    // A mouse press on a window placed by the structure view activates it.
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(30, 20), QPointF(30, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the change can be checked at once.
    QApplication::sendEvent(fenetres[1], &appui);
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), fenetres[1]);
    // An empty page.
    doc->Visionneur.Vide();
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), nullptr);
}

TEST(FenetreIntegreeQt, ContainerGetsAFramedDesignWindowFromTheDesigner)
{
    EnvironnementZones env;
    TFabriqueSurfaceInterneQt fabrique;
    // Installed before the container is made, because the container's inner window is expected to
    // be of this factory's type.
    plat::ServiceInstalle<TFabriqueSurfaceInterne> installee(&fabrique);
    TFenetreIntegreeQt fenetre(vttest::ServicesInstalles(), nullptr, 0, 0, 300, 200, true, false);
    // Set before the container exists; the inner window is expected to carry the same value.
    fenetre.DonneStructure()->TypeTraitement = 2;
    ZoneTest cadre(fenetre.DonneStructure(), nullptr, 1006);
    auto* c = new TAdvCadre(&fenetre, 10, 10, 120, 80, &fenetre, &cadre);
    cadre.AttacheControle(c);
    auto* interne = dynamic_cast<TFenetreIntegreeQt*>(c->DonneFenetreIntegree());
    ASSERT_NE(interne, nullptr);
    EXPECT_EQ(interne->parentWidget(), c);
    EXPECT_TRUE(interne->Encadree);
    EXPECT_EQ(interne->LargeurBande, 0);
    // The inner structure points back to the outer window and to the zone that holds it.
    EXPECT_EQ(interne->DonneStructure()->Fenetre, &fenetre);
    EXPECT_EQ(interne->DonneStructure()->ZoneConteneur, &cadre);
    EXPECT_EQ(interne->DonneStructure()->TypeTraitement, 2);
    c->AffecteCouleurFond(CouleurRGB(0, 0, 255));
    // A background colour given to the container has to reach the inner window.
    EXPECT_EQ(interne->Couleur, QColor(0, 0, 255));
    c->AffecteTailleContenu(120, 80);
    interne->show();
    fenetre.show();
    const QImage img = interne->grab().toImage();
    // With a strip width of 0 the grey frame starts in column 0, where a window of the page would
    // show its strip.
    EXPECT_EQ(img.pixel(0, 40), qRgb(0x80, 0x80, 0x80));   // frame, no strip
    EXPECT_EQ(img.pixel(60, 70), qRgb(0, 0, 255));
}

TEST(DoublonsId, WindowCreatedOnTheFirstReport)
{
    TRapportDoublonsQt rapport;
    // Clearing a list that was never filled must not create the window.
    rapport.VideListe();
    EXPECT_EQ(FenDoublonsId, nullptr);
    rapport.AjouteDoublon("A", "Saisie");
    ASSERT_NE(FenDoublonsId, nullptr);
    rapport.AjouteDoublon("B", "Bouton");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(FenDoublonsId, "lstDoublonsId")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(FenDoublonsId, "lstDoublonsId")->topLevelItem(1)->text(0), "B");
    rapport.VideListe();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(FenDoublonsId, "lstDoublonsId")->topLevelItemCount(), 0);
    // Nothing here assigns null, so FenDoublonsId has to become null through the deletion itself;
    // otherwise a later report would reach a deleted window.
    delete FenDoublonsId;
    EXPECT_EQ(FenDoublonsId, nullptr);
}

} // namespace
