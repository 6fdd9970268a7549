// The design window's widget: its geometry and strip, its border panels, the restacking of the
// structure view after a resize, full-length print lines, and its popup menus.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidgetAction>

#include "base/Nombres.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesCreationZones.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/MenusFenetreQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "platform/Services.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace {

// Renders the widget again on each call, so a state changed just before shows in the colour. The
// coordinates are the widget's own, and siblings that overlap it are not drawn.
QColor Pixel(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

// A container's inner surface is opened with the services of the design window that holds the
// container, however deep; outside a design window there is none.
TEST(FenetreIntegreeQt, InnerSurfaceTakesTheServicesOfItsWindow)
{
    TRegistreZones registre;
    TServicesCreationZones choix;
    QWidget parent;
    // Declared after its parent, so it is destroyed first and leaves the parent's list of
    // children. In the opposite order the parent would delete an object that lives on the stack.
    TFenetreIntegreeQt fenetre(TServicesSurface{registre, choix}, &parent, 0, 0, 300, 120, true, false);
    QWidget controle(&fenetre);
    TFabriqueSurfaceInterneQt fabrique;
    auto* interne = dynamic_cast<TFenetreIntegree*>(fabrique.CreeSurfaceInterne(&controle, 0, 0, 50, 40));
    ASSERT_NE(interne, nullptr);
    EXPECT_EQ(&interne->DonneServices().Registre, &registre);
    EXPECT_EQ(&interne->DonneServices().Creation, &choix);
    // This container lies in the inner surface just made, so the nearest design window above it is
    // itself an inner one, and the services must still be those given to the outermost window.
    QWidget controleInterne(dynamic_cast<QWidget*>(interne));
    auto* profonde = dynamic_cast<TFenetreIntegree*>(fabrique.CreeSurfaceInterne(&controleInterne, 0, 0, 20, 20));
    ASSERT_NE(profonde, nullptr);
    EXPECT_EQ(&profonde->DonneServices().Registre, &registre);

    QWidget seul;
    EXPECT_EQ(fabrique.CreeSurfaceInterne(&seul, 0, 0, 50, 40), nullptr);
}

TEST(FenetreIntegreeQt, TopLevelAndInnerWindowsAtConstruction)
{
    QWidget parent;
    parent.resize(800, 600);
    TFenetreIntegreeQt haut(vttest::ServicesInstalles(), &parent, 25, 7, 300, 120, true, false);
    // The strip of 5 is added to the requested width, 300 + 5 = 305, while the position and height
    // stay as asked. The minimum width grows the same way, from the 10 of an inner window to 15.
    EXPECT_EQ(haut.geometry(), QRect(25, 7, 305, 120));
    EXPECT_EQ(haut.minimumWidth(), 15);
    EXPECT_EQ(haut.minimumHeight(), 10);
    EXPECT_EQ(haut.LargeurBande, 5);
    EXPECT_TRUE(haut.EnChargement);
    EXPECT_TRUE(haut.BordsMobiles);
    EXPECT_FALSE(haut.Active);
    EXPECT_EQ(haut.TypeBoutonACreer, 1);
    EXPECT_FALSE(haut.DonneStructure()->EstInterieure);
    EXPECT_NE(haut.DonneImagesFond(), nullptr);
    for (TPanneauBordure* p :
         {haut.PanneauBordureHaut, haut.PanneauBordureBas, haut.PanneauBordureGauche, haut.PanneauBordureDroite}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->parentWidget(), &haut);
        EXPECT_EQ(p->geometry(), QRect(0, 0, 0, 0));
        EXPECT_FALSE(p->isEnabled());   // the mouse goes to the window
        EXPECT_FALSE(p->isHidden());
    }

    // The last two constructor arguments are read back below as BordsMobiles and EstInterieure. An
    // inner window has no strip, so its width is exactly the 300 requested.
    TFenetreIntegreeQt interne(vttest::ServicesInstalles(), &parent, 0, 0, 300, 120, false, true);
    EXPECT_EQ(interne.width(), 300);
    EXPECT_EQ(interne.minimumWidth(), 10);
    EXPECT_EQ(interne.minimumHeight(), 10);
    EXPECT_EQ(interne.LargeurBande, 0);
    EXPECT_FALSE(interne.BordsMobiles);
    EXPECT_TRUE(interne.DonneStructure()->EstInterieure);
    EXPECT_EQ(interne.DonneImagesFond(), nullptr);
    EXPECT_EQ(interne.PanneauBordureHaut, nullptr);
    EXPECT_EQ(interne.PanneauBordureDroite, nullptr);
    interne.AffecteBordures(1, 2, 3, 4);            // no panels: stored only
    interne.AffecteCouleursBordures(1, 2, 3, 4);
    EXPECT_EQ(interne.EpaisseurBordureBas, 4);

    // The strip: light grey, green while active; none on an inner window.
    parent.show();
    const QColor gris(0xC0, 0xC0, 0xC0), vert(0x00, 0x80, 0x00);
    // The strip covers columns 0 to 4, so the test samples its first and last columns and then
    // column 5, where the form's white begins.
    EXPECT_EQ(Pixel(haut, 0, 60), gris);
    EXPECT_EQ(Pixel(haut, 4, 60), gris);
    EXPECT_EQ(Pixel(haut, 5, 60), QColor(Qt::white));
    haut.Active = true;
    const QImage image = haut.grab().toImage();
    // Row 119 is the last of the 120 rows and row 0 the first, so these two points also check that
    // strip and form reach the window's ends.
    EXPECT_EQ(image.pixelColor(4, 119), vert);
    EXPECT_EQ(image.pixelColor(5, 0), QColor(Qt::white));
    // The picture is saved only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* dossier = std::getenv("VT_TEST_PNG"))
        image.save(QString::fromLocal8Bit(dossier) + "/fenetre-active.png");
    EXPECT_EQ(Pixel(interne, 2, 60), QColor(Qt::white));
}

TEST(FenetreIntegreeQt, BordersPaddingsAndHeight)
{
    QWidget parent;
    TFenetreIntegreeQt f(vttest::ServicesInstalles(), &parent, 0, 0, 300, 120, true, false);
    f.AffecteMarges(1, 2, 3, 4);
    // The order is left, top, right, bottom: the side panels take their value as a width (5 and
    // 7), the top and bottom ones as a height (6 and 8).
    f.AffecteBordures(5, 6, 7, 8);
    EXPECT_EQ(f.PanneauBordureGauche->width(), 5);
    EXPECT_EQ(f.PanneauBordureHaut->height(), 6);
    EXPECT_EQ(f.PanneauBordureDroite->width(), 7);
    EXPECT_EQ(f.PanneauBordureBas->height(), 8);
    f.AffecteCouleursBordures(0x0000FF, 0x00FF00, 0xFF0000, 0x808080);   // red in the low byte
    EXPECT_EQ(f.PanneauBordureGauche->Couleur, QColor(255, 0, 0));
    EXPECT_EQ(f.PanneauBordureHaut->Couleur, QColor(0, 255, 0));
    EXPECT_EQ(f.PanneauBordureDroite->Couleur, QColor(0, 0, 255));
    EXPECT_EQ(f.PanneauBordureBas->Couleur, QColor(128, 128, 128));
    // The window keeps the colour as the integer it was given; only the panel holds it converted
    // to a QColor.
    EXPECT_EQ(f.CouleurBordureDroite, 0xFF0000);

    f.AjusteHauteur(100);
    // The argument is the usable height. The top and bottom paddings (2 and 4) and borders (6 and
    // 8) are added to it, giving 120, and DonneHauteurUtile takes them off again. The width stays
    // at 300 + 5, whatever the left and right values.
    EXPECT_EQ(f.height(), 100 + 2 + 4 + 6 + 8);
    EXPECT_EQ(f.DonneHauteurUtile(), 100);
    EXPECT_EQ(f.width(), 305);
}

// Hands the test's own scroll area to code that asks the main window for its container. The
// pointer is null until SetUp sets it, which must come before the structure view is built.
class PageTest : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container; }
    QScrollArea* container = nullptr;
};

// Two multi-line screens laid out by the structure view, under a dossier manager.
class Empilement : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(base.path() / "crm" / "system");
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        container.resize(800, 600);
        page.container = &container;
        doc = Document(
            "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=3\n    [/tpl_config]\n"
            "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
            "[/tpl_traitement]\n"
            "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=3\n    [/tpl_config]\n"
            "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
            "[/tpl_traitement]\n");
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // Each form is tied to its window and structure by plain assignment, with no deleter
        // given. All of these links must be in place before Construit lays the screens out.
        for (TFormulaireQRB* x : f) {
            auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &container, 0, 0, 500, 100, true, false);
            w->hide();
            w->DonneStructure()->Formulaire = x;
            w->DonneStructure()->Traitement = x->DonneTraitement();
            w->DonneStructure()->TypeTraitement = 3;
            x->Fenetre = w;
            x->Surface = w->DonneStructure();
            fenetres.push_back(w);
        }
        container.show();
        // The container already has its size and is shown when the view is built, and the pending
        // events are run afterwards, so the tests start from settled positions.
        Construit(doc->Visionneur, 0, nullptr, nullptr, 0);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        doc->Vide();
        // The pointer is global, so it is cleared to keep one test's structure from being seen by
        // the next.
        StructureQRBCourante = nullptr;
    }
    // Reads the top of each drawn object in the view's order, three per screen here: two bars,
    // then the window. Every listed widget must still exist, since Controle is used without a null
    // test; the test that deletes a window reads the other window's position instead.
    std::vector<int> Hauts() const
    {
        std::vector<int> r;
        for (const auto& e : doc->Visionneur.ObjetsDessines)
            r.push_back(static_cast<TStructureObjDessinesQt*>(e.get())->Controle->y());
        return r;
    }

    EnvironnementZones env;
    vttest::TempDir base;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    QScrollArea container;
    PageTest page;
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    // Declared after the manager, the container and the services, so it is destroyed before them.
    std::unique_ptr<TStructureQRB> doc;
    std::vector<TFenetreIntegreeQt*> fenetres;
};

TEST_F(Empilement, ResizesRestackTheWindowsBelowOnceLoaded)
{
    // Bars of the screen and of the context, then the window (100 high, 50 after it).
    const std::vector<int> depart = {0, 30, 60, 210, 240, 270};
    ASSERT_EQ(Hauts(), depart);
    // A window is created with EnChargement true, so building the view in SetUp must have ended
    // the loading.
    ASSERT_FALSE(fenetres[0]->EnChargement);

    // While loading: nothing moves, the QRB stays unmodified.
    fenetres[0]->EnChargement = true;
    fenetres[0]->GlisseBordBas = true;
    fenetres[0]->resize(fenetres[0]->width(), 150);
    EXPECT_EQ(Hauts(), depart);
    EXPECT_FALSE(gestionnaire->EstModifie());

    // Loaded: a bottom-edge drag moves every bar and window below and marks the QRB modified.
    fenetres[0]->FinChargement();
    // GlisseBordBas is still true from above. The second screen now starts at 60 + 160 + 50 = 270,
    // a move of 60 from 210: the resize to 150 made during loading had left no shift behind.
    fenetres[0]->resize(fenetres[0]->width(), 160);
    EXPECT_EQ(fenetres[0]->height(), 160);
    EXPECT_EQ(Hauts(), (std::vector<int>{0, 30, 60, 270, 300, 330}));
    EXPECT_TRUE(gestionnaire->EstModifie());
    // Entry 4 is the second screen's context bar, at 300. Its width is checked against the
    // container's width plus its horizontal scroll range, less 50.
    auto* barre = static_cast<TStructureObjDessinesQt*>(doc->Visionneur.ObjetsDessines[4].get())->Controle.data();
    EXPECT_EQ(barre->width(), container.horizontalScrollBar()->maximum() + container.width() - 30 - 20);
    // The content must reach past the last window: its top at 330, its height of 100 and the 50
    // left after it, so at least 480.
    EXPECT_GE(container.widget()->height(), 330 + 100 + 50);

    // A resize that is no edge drag restacks without marking.
    gestionnaire->MarqueModifie(false);
    // The test set this flag by hand and must also clear it; left true, the resize of the first
    // window would mark the QRB as modified again.
    fenetres[0]->GlisseBordBas = false;
    fenetres[1]->resize(fenetres[1]->width(), 120);   // the last window: nothing below it
    // The window shrinks from 160 to 110, so the second screen moves up to 60 + 110 + 50 = 220.
    // The last window's new height of 120 changes no position in the list.
    fenetres[0]->resize(fenetres[0]->width(), 110);
    EXPECT_EQ(Hauts(), (std::vector<int>{0, 30, 60, 220, 250, 280}));
    EXPECT_FALSE(gestionnaire->EstModifie());
}

TEST_F(Empilement, AWindowGoneBeforeTheViewIsRebuiltIsNotFollowed)
{
    delete fenetres[0];   // its form forgets it; the view still lists its entry
    fenetres[1]->GlisseBordBas = true;
    // The expected top is 170: two bars of 30, the 50 of spacing without any height for the
    // deleted window, then two more bars. With both windows present it was 270, the missing 100
    // being the first window's height.
    fenetres[1]->resize(fenetres[1]->width(), 130);
    // The gone window keeps its spacing only; the windows after it are placed from there.
    EXPECT_EQ(fenetres[1]->y(), 30 + 30 + 50 + 30 + 30);
    EXPECT_TRUE(gestionnaire->EstModifie());
}

TEST(FenetreIntegreeQtImpression, FullLengthLinesFollowTheWindow)
{
    EnvironnementZones env;
    auto doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=4\n    [/tpl_config]\n"
                        "    [tpl_bloc_corps]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                        "    [/tpl_bloc_corps]\n"
                        "[/tpl_traitement]\n");
    doc->Impression = true;
    QWidget parent;
    parent.resize(800, 600);
    auto* f = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &parent, 0, 0, 400, 200, true, false);
    f->Canevas.pixelsParPouceY = 120;
    TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", 0);
    f->DonneStructure()->Traitement = t;
    auto ligne = [&](bool verticale, bool complete) {
        auto* z = new TZoneTypeHTMLLigne(f->DonneStructure(), t);
        z->Verticale = verticale;
        z->Complete = complete;
        z->ComposantProprietaire = f;
        auto* c = new FauxControle(false);
        z->AttacheControle(c);
        c->AffecteTailleContenu(verticale ? 1 : 50, verticale ? 50 : 1);
        f->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return z;
    };
    TZoneTypeHTMLLigne* horizontale = ligne(false, true);
    TZoneTypeHTMLLigne* verticale = ligne(true, true);
    TZoneTypeHTMLLigne* partielle = ligne(false, false);
    parent.show();
    // The parent is shown first because Qt holds back the resize event of a hidden widget until it
    // is shown.
    f->resize(500, 300);
    QApplication::processEvents();
    // The control gets the width without the strip, 500 - 5 = 495, whereas the millimetre value is
    // computed from the full 500. The height has no strip to take off, so both use 300.
    EXPECT_EQ(horizontale->DonneControle()->DonneLargeurContenu(), 495);
    EXPECT_FLOAT_EQ(horizontale->LargeurMm, ConvertitPixelsEnMm(f->Canevas, 500, false));
    EXPECT_EQ(verticale->DonneControle()->DonneHauteurContenu(), 300);
    EXPECT_FLOAT_EQ(verticale->HauteurMm, ConvertitPixelsEnMm(f->Canevas, 300, false));
    // Complete is false for this line, so it keeps the length of 50 it was created with.
    EXPECT_EQ(partielle->DonneControle()->DonneLargeurContenu(), 50);
    delete f;
    StructureQRBCourante = nullptr;
}

// Finds the first command carrying the tag among the menu's own actions, or returns null. Drawn
// lines and separators are passed over first, because an action without data reads as 0 and would
// match a search for tag 0.
QAction* ActionDeTag(QMenu& m, int tag)
{
    for (QAction* a : m.actions())
        if (!qobject_cast<QWidgetAction*>(a) && !a->isSeparator() && a->data().toInt() == tag)
            return a;
    return nullptr;
}

TEST(FenetreIntegreeQtMenus, RightClickShowsThePaletteAndAChosenToolIsKept)
{
    EnvironnementZones env;
    QWidget parent;
    parent.resize(800, 600);
    auto* f = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &parent, 0, 0, 400, 200, true, false);
    // The treatment type must be set before the menus are created, since it decides what they
    // hold: with type 0 the palette is empty.
    f->DonneStructure()->TypeTraitement = 2;
    f->CreeMenusContextuels();
    parent.show();

    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(50, 50), f->mapToGlobal(QPoint(50, 50)));
    // sendEvent returns while the menu is still open, so the test can go on and work its actions.
    // The menu is then found as a child of the window.
    QApplication::sendEvent(f, &clic);
    auto* menu = f->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The title line and the empty lines are drawn lines; the separator is Qt's own.
    auto* titre = qobject_cast<QWidgetAction*>(menu->actions().value(0));
    ASSERT_NE(titre, nullptr);
    EXPECT_FALSE(titre->isEnabled());
    ASSERT_NE(titre->defaultWidget(), nullptr);
    EXPECT_EQ(titre->defaultWidget()->grab().toImage().pixelColor(1, 1), QColor(160, 160, 164));
    EXPECT_TRUE(menu->actions().value(6)->isSeparator());
    if (const char* dossier = std::getenv("VT_TEST_PNG"))
        menu->grab().save(QString::fromLocal8Bit(dossier) + "/palette.png");
    QAction* bouton = ActionDeTag(*menu, 1015);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), QString::fromUtf8("Bouton - téléchargement fichier"));

    bouton->trigger();
    menu->close();
    EXPECT_EQ(f->DonneTypeZoneACreer(), 0);   // runs once the menu's event is over
    QApplication::processEvents();
    // The menu's tag is not the zone type: command 1015 gives zone type 1009 and moves
    // TypeBoutonACreer from its initial 1 to 2.
    EXPECT_EQ(f->DonneTypeZoneACreer(), 1009);
    EXPECT_EQ(f->TypeBoutonACreer, 2);

    // A command still queued when the window goes is dropped.
    f->AnnuleTypeZoneACreer();
    QMenu* autre = AfficheMenuFenetre(f, *f->DonneMenu(TFenetreIntegree::MenuSurface::Palette), QPoint(10, 10));
    ActionDeTag(*autre, 1000)->trigger();
    // Deleting the window by hand also takes it off its parent's list of children, so the parent
    // does not delete it again.
    delete f;
    QApplication::processEvents();
}

TEST(FenetreIntegreeQtMenus, ZoneMenuShowsItsSmartphoneCheck)
{
    EnvironnementZones env;
    QWidget parent;
    TFenetreIntegreeQt f(vttest::ServicesInstalles(), &parent, 0, 0, 400, 200, true, false);
    f.DonneStructure()->TypeTraitement = 2;
    f.CreeMenusContextuels();
    // Both fields are set after the menus were created and before one is shown, so the choice of
    // menu and the check must be read at display time.
    f.MenuPopup = TFenetreIntegree::MenuSurface::Zone;
    f.CocheSmartphone = true;
    parent.show();
    f.AfficheMenuPopup(f.mapToGlobal(QPoint(5, 5)));
    auto* menu = f.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* smartphone = ActionDeTag(*menu, 1058);
    ASSERT_NE(smartphone, nullptr);
    EXPECT_TRUE(smartphone->isChecked());
    EXPECT_FALSE(ActionDeTag(*menu, 1053)->isCheckable());
    menu->close();

    // An empty palette (standard list) shows no menu.
    f.DonneStructure()->TypeTraitement = 0;
    f.CreeMenusContextuels();
    // A closed menu may still await its deferred deletion, so that is forced here. Once no menu is
    // left, one found after the next call could only be a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(f.findChild<QMenu*>(), nullptr);
    f.AfficheMenuPopup(f.mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(f.findChild<QMenu*>(), nullptr);
}

TEST(FenetreIntegreeQtMenus, PostedPropertiesNeverReachADestroyedWindow)
{
    EnvironnementZones env;
    QWidget parent;
    auto* f = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &parent, 0, 0, 400, 200, true, false);
    f->PosteOuvreProprietes(1);
    delete f;
    QApplication::processEvents();   // nothing runs (AddressSanitizer watches)

    // With a living window the posted call does get delivered, which covers the other outcome.
    TFenetreIntegreeQt g(vttest::ServicesInstalles(), &parent, 0, 0, 400, 200, true, false);
    g.PosteOuvreProprietes(0);       // no selection: the handler stops at once
    QApplication::processEvents();
    EXPECT_TRUE(g.DonneSelection().empty());
}

} // namespace
