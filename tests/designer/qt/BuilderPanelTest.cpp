// The structure view's header bars used as a user would: their menus triggered by caption, the
// icons, the selection, the saved QRB after an action, the bars' colours on a rendered page, and
// the deletion of a screen holding the current design window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/ParamLangues.h"
#include "designer/qt/FenOrdreBlocs.h"
#include "dossier/qt/FenChoixTypeTraitement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesTest.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"
#include <QMouseEvent>

namespace {

// Drives the structure view's bars on a QRB document loaded from a data file, then compares
// captions, icons, saved text, the modified mark and painted colours with what is expected. The
// fixture installs the services the page needs, Ouvre makes the document, its design windows and
// the page in that order, and Barre finds a bar by caption so that Declenche can run one of its
// menu items. When an item opens a modal dialog, a zero-delay timer queued beforehand answers it,
// since the trigger returns only once the dialog has closed. An action may rebuild the page, so
// bars are looked up again by caption rather than kept.
std::string Donnee(const std::string& nom)
{
    return vttest::ReadBytes(vttest::DataDir() / "designer" / "panneau" / nom);
}

// Hands the page code the fixture's own scroll area and wheel widget. It owns neither, and both
// pointers stay null until the BuilderPanel constructor sets them.
class PageTest : public TServicesFenPrinc {
public:
    QScrollArea* DonneContainer() const override { return container; }
    QWidget* DonnePourMouseWheel() const override { return molette; }
    QScrollArea* container = nullptr;
    QWidget* molette = nullptr;
};

class BuilderPanel : public ::testing::Test {
protected:
    // All members are already built when this body runs, so the page service is installed before
    // its pointers are filled in; they must be set before Ouvre builds a page.
    BuilderPanel()
    {
        container.resize(800, 600);
        page.container = &container;
        page.molette = &molette;
        // The step insertion test later writes a QRB file into this directory, so it has to exist
        // on disk.
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        gestionnaire = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        gestionnaire->FixeTypeQRBOuvert(100);
        // The dossier manager's own list is empty: the dossier's languages.
        TListeLangues l;
        for (const char* code : {"FR", "EN"})
            l.push_back(std::make_unique<TParamUneLangue>(code, code));
        langues.RemplaceLangues(std::move(l));
        // A global pointing into the fixture: the destructor has to clear it, or it would dangle
        // after the test.
        ParamLangues = &langues;
    }
    // The body runs while all members still exist. They then go in reverse order of declaration,
    // so the document is destroyed before the services and the scroll area it was drawn in.
    ~BuilderPanel() override
    {
        if (ParamLangues == &langues)
            ParamLangues = nullptr;
        // Work still queued by the last action runs here, while the document and the page it may
        // refer to are alive.
        QApplication::processEvents();
        if (doc)
            doc->Vide();
        // If no document was opened, doc is null and this can at most replace null with null.
        if (StructureQRBCourante == doc.get())
            StructureQRBCourante = nullptr;
    }
    // Reads the QRB as the current document, a design window per form, and builds the page.
    void Ouvre(const std::string& texte)
    {
        // Kept so that a test can show that the saved text is still the text that was read.
        lu = texte;
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        // The global is set before the windows and the page are made, so that code relying on the
        // current document finds this one.
        StructureQRBCourante = doc.get();
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        for (TFormulaireQRB* x : f) {
            auto* w = new TFenetreIntegreeQt(vttest::ServicesInstalles(), &container, 0, 0, 500, 60, true, false);
            w->hide();
            // Form and window are linked both ways: the window's structure knows its form and
            // processing, and the form knows its window and surface. The deletion test goes from
            // the form to its window through these links.
            w->DonneStructure()->Formulaire = x;
            w->DonneStructure()->Traitement = x->DonneTraitement();
            x->Fenetre = w;
            x->Surface = w->DonneStructure();
        }
        Construit(doc->Visionneur, 0, nullptr, nullptr, 0);
        // Opening must not count as a change: with the mark cleared here, a later EstModifie
        // answers for the tested action alone.
        gestionnaire->MarqueModifie(false);
    }
    std::vector<TBuilderPanel*> Barres()
    {
        // Pointers are borrowed from the page and hold only until it is next rebuilt. An entry
        // that is not a Qt object, or whose control is null or not a bar, fails one of the two
        // casts and is skipped.
        std::vector<TBuilderPanel*> r;
        for (const auto& e : doc->Visionneur.ObjetsDessines)
            if (auto* q = dynamic_cast<TStructureObjDessinesQt*>(e.get()))
                if (auto* b = dynamic_cast<TBuilderPanel*>(q->Controle.data()))
                    r.push_back(b);
        return r;
    }
    // The bar whose caption is `libelle` (8-bit).
    TBuilderPanel* Barre(const std::string& libelle)
    {
        // The first bar in list order wins, so a caption shared by several bars reaches only the
        // earliest.
        for (TBuilderPanel* b : Barres())
            if (b->DonneTitre() == plat::VersQString(libelle))
                return b;
        // The failure is recorded but the test goes on, so callers have to check for null or pass
        // the result to Declenche, which does.
        ADD_FAILURE() << "no bar " << libelle;
        return nullptr;
    }
    // Lists the menu in order, separators included as "-". An item without text gives an empty
    // string, which keeps it distinct from a separator.
    static std::vector<std::string> Menu(const TBuilderPanel& b)
    {
        std::vector<std::string> r;
        for (QAction* a : b.MenuActions->actions())
            r.push_back(a->isSeparator() ? "-" : plat::Utf8VersAnsi(a->text().toStdString()));
        return r;
    }
    // Describes each icon by its tooltip, followed by a space and its object name if it has one: a
    // label named "_800" with the tooltip "Ajouter onglet" gives "Ajouter onglet _800". The
    // caption is a label too and is left out.
    static std::vector<std::string> Icones(const TBuilderPanel& b)
    {
        std::vector<std::string> r;
        for (QLabel* l : b.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l != b.Libelle)
                r.push_back(plat::Utf8VersAnsi(l->toolTip().toStdString()) +
                            (l->objectName().isEmpty() ? "" : " " + l->objectName().toStdString()));
        return r;
    }
    // Right-clicks the bar (which selects it) and triggers the menu item of that caption.
    void Declenche(TBuilderPanel* b, const std::string& libelle)
    {
        // A fatal assertion leaves only this helper, not the calling test, whose later checks
        // still run.
        ASSERT_NE(b, nullptr);
        b->Selectionne(Qt::RightButton);
        // A disabled item with the right caption is passed over and ends in the failure below.
        for (QAction* a : b->MenuActions->actions())
            if (a->text() == plat::VersQString(libelle) && a->isEnabled()) {
                a->trigger();
                QApplication::processEvents();
                // The action may have rebuilt the page and destroyed this bar with its menu, so
                // neither may be touched after the trigger.
                return;
            }
        ADD_FAILURE() << "no menu item " << libelle;
    }
    std::string Contenu()
    {
        std::string c;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(doc->DonneContenuFichier(c));
        return c;
    }

    EnvironnementZones env;
    vttest::TempDir base;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire;
    TParamLangues langues;
    QScrollArea container;
    QWidget molette;
    PageTest page;
    // The installer takes the address of the object declared above it. This order, repeated for
    // the services below, keeps each object alive until its installer has been destroyed.
    plat::ServiceInstalle<TServicesFenPrinc> pageInstallee{&page};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TServiceRedessinCompletQt redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
    std::unique_ptr<TStructureQRB> doc;
    std::string lu;
};

using vttest::A;

TEST_F(BuilderPanel, MenusIconsAndCaptionsByNode)
{
    Ouvre(Donnee("structure.qrb"));
    TBuilderPanel* classeur = Barre("Classeur onglets");
    ASSERT_NE(classeur, nullptr);
    EXPECT_EQ(classeur->TypeNoeud, 3);
    // The comparison covers order as well as content. The empty string is an item without text,
    // not a separator.
    EXPECT_EQ(Menu(*classeur),
              (std::vector<std::string>{"Classeur d'onglets", "-", A("Propriétés"), "-", "Supprimer", "-",
                                        "Ajouter un onglet dans le classeur", "-",
                                        "Position des onglets dans le classeur", "", "Insertion d'un sous-traitement principal",
                                        A("Insérer un sous-traitement principal"),
                                        A("Insérer un classeur d'onglets principal")}));
    EXPECT_EQ(Icones(*classeur), (std::vector<std::string>{A("Propriétés"), "Ajouter onglet _800",
                                                           "Position des onglets dans le classeur _500", "Supprimer"}));
    // A tab: its header caption, or the first language's text of its settings.
    EXPECT_NE(Barre("onglet : Clients"), nullptr);
    TBuilderPanel* onglet = Barre("onglet : Factures");
    ASSERT_NE(onglet, nullptr);
    EXPECT_EQ(onglet->TypeNoeud, 2);
    EXPECT_EQ(Menu(*onglet), (std::vector<std::string>{"Onglet", A("Propriétés"), "-", "Supprimer", "-",
                                                       "Ajouter sous-traitement dans l'onglet"}));
    TBuilderPanel* conteneur = Barre("Conteneur flottant : DEBUT");
    ASSERT_NE(conteneur, nullptr);
    EXPECT_EQ(conteneur->TypeNoeud, 4);
    EXPECT_EQ(Menu(*conteneur), (std::vector<std::string>{A("Propriétés"), "-", "Supprimer"}));
    TBuilderPanel* fin = Barre("Conteneur flottant : FIN");
    ASSERT_NE(fin, nullptr);
    // The closing bar of the floating container offers nothing; its properties and deletion are
    // reached from the DEBUT bar.
    EXPECT_TRUE(Menu(*fin).empty());
    EXPECT_TRUE(Icones(*fin).empty());
    TBuilderPanel* lignes = Barre(A("Formulaire multi-lignes [AVEC BDD] - Lignes"));
    ASSERT_NE(lignes, nullptr);
    EXPECT_EQ(Icones(*lignes),
              (std::vector<std::string>{A("Propriétés"), "Liste des aides", "Liste des combos",
                                        A("Liste des zones système"), "Ajouter contexte normal _1010",
                                        A("Ajouter contexte entête _1011"), "Ajouter contexte pied _1012",
                                        "Supprimer"}));
    TBuilderPanel* contexte = Barre("Contexte normal : Vide");
    ASSERT_NE(contexte, nullptr);
    EXPECT_TRUE(contexte->Souligne && contexte->Italique);
}

// The panel's "Propriétés" of a tab book runs the inspector and writes the settings back.
TEST_F(BuilderPanel, TabBookPropertiesFromTheMenu)
{
    Ouvre(Donnee("structure.qrb"));
    // The answers are keyed by the inspector's captions and must be in place before the trigger,
    // because the whole edit runs inside Declenche. The last one sets its field to empty text.
    inspecteur.saisies = {
        {"Classe CSS", A("Modèle 1")}, {"Marge gauche", "0"},        {"Marge droite", "15 px"},
        {"Largeur classeur", "Auto"},  {A("Numéro onglet sélectionné"), ""},
    };
    Declenche(Barre("Classeur onglets"), A("Propriétés"));
    EXPECT_EQ(inspecteur.appels, 1);
    // The whole file is compared, so an unwanted change outside the tab book's settings fails as
    // well.
    EXPECT_EQ(Contenu(), Donnee("classeur.attendu.qrb"));
    EXPECT_TRUE(gestionnaire->EstModifie());
    // The page was rebuilt: new bars, none selected.
    EXPECT_EQ(doc->Visionneur.Selection, nullptr);
}

// "Position des onglets dans le classeur": the second tab moved to the top in the dialog.
TEST_F(BuilderPanel, TabOrderDialog)
{
    Ouvre(Donnee("structure.qrb"));
    // Stays false if the dialog never came up, in which case the checks inside the timer did not
    // run.
    bool vu = false;
    // Queued before the trigger, this fires in the dialog's own event loop, when the dialog is the
    // active modal widget. Capturing locals by reference is sound because Declenche returns only
    // after that.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TFenOrdreBlocsQRB*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        vu = true;
        QTreeWidget* lst = vttest::Enfant<QTreeWidget>(dlg, "lstListeObjetsQRB");
        EXPECT_EQ(lst->topLevelItemCount(), 2);
        lst->setCurrentItem(lst->topLevelItem(1));
        // Moves the current row up by one: Factures goes from row 1 to row 0, and Clients takes
        // its place.
        dlg->btnReculeUnClick();
        EXPECT_EQ(lst->topLevelItem(0)->text(1), "Factures");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    });
    Declenche(Barre("Classeur onglets"), "Position des onglets dans le classeur");
    EXPECT_TRUE(vu);
    EXPECT_EQ(Contenu(), Donnee("ordre-onglets.attendu.qrb"));
    EXPECT_TRUE(gestionnaire->EstModifie());
}

TEST_F(BuilderPanel, CancelledOrderChangesNothing)
{
    Ouvre(Donnee("structure.qrb"));
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<TFenOrdreBlocsQRB*>(QApplication::activeModalWidget())) {
            QTreeWidget* lst = vttest::Enfant<QTreeWidget>(dlg, "lstListeObjetsQRB");
            lst->setCurrentItem(lst->topLevelItem(1));
            // The order really is changed in the dialog before cancelling, so the test shows that
            // the move stays in the dialog until it is accepted.
            dlg->btnPositionDebutClick();
            vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        }
    });
    Declenche(Barre("Classeur onglets"), "Position des onglets dans le classeur");
    EXPECT_EQ(Contenu(), lu);
    EXPECT_FALSE(gestionnaire->EstModifie());
}

// Samples the bar 8 pixels from its right edge at mid-height, so a bar 400 by 20 is read at (392,
// 10), then mapped to page coordinates. That spot must be bare background, clear of caption and
// icons, and the picture must have one pixel per widget unit.
QColor Pixel(const QImage& image, const TBuilderPanel* b, QWidget* page)
{
    const QPoint p = b->mapTo(page, QPoint(b->width() - 8, b->height() / 2));
    return image.pixelColor(p);
}

// The page rendered to a picture: each bar in its node's colour, the selected one teal.
TEST_F(BuilderPanel, RenderedBarColours)
{
    Ouvre(Donnee("structure.qrb"));
    Barre("onglet : Factures")->Selectionne(Qt::LeftButton);
    QWidget* pageWidget = container.widget();
    ASSERT_NE(pageWidget, nullptr);
    const QString chemin = QString::fromStdString((base.path() / "page.png").string());
    // PNG is lossless, so colours read back from the file can be compared exactly.
    ASSERT_TRUE(pageWidget->grab().save(chemin, "PNG"));
    QImage image(chemin);
    ASSERT_FALSE(image.isNull());
    // Factures is listed in teal because it is selected; unselected, it would have the same green
    // as the Clients tab.
    const struct {
        std::string libelle;
        QColor couleur;
    } cas[] = {
        {"Classeur onglets", QColor(96, 150, 96)},
        {"onglet : Clients", QColor(149, 187, 149)},
        {"onglet : Factures", QColor(0, 128, 128)},
        {A("Formulaire multi-lignes [AVEC BDD] - Lignes"), QColor(92, 94, 172)},
        {"Contexte normal : Vide", QColor(186, 158, 98)},
        {"Conteneur flottant : DEBUT", QColor(0, 0, 0)},
    };
    for (const auto& c : cas) {
        TBuilderPanel* b = Barre(c.libelle);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Pixel(image, b, pageWidget), c.couleur) << c.libelle;
    }
    // Selecting another bar gives the first its own colour back.
    Barre("Classeur onglets")->Selectionne(Qt::LeftButton);
    // Read from the palettes this time, with no second picture: the tab returns to (149, 187, 149)
    // and the tab book takes the teal.
    EXPECT_EQ(Barre("onglet : Factures")->palette().color(QPalette::Window), QColor(149, 187, 149));
    EXPECT_EQ(Barre("Classeur onglets")->palette().color(QPalette::Window), QColor(0, 128, 128));
}

// Deleting the screen whose window is the active one and the current inner one: the key handler
// and the page reach no destroyed window (run under AddressSanitizer).
TEST_F(BuilderPanel, DeletingTheScreenOfTheCurrentWindow)
{
    Ouvre(Donnee("structure.qrb"));
    TtplBlocQRB* ecran = doc->TrouveBloc("tpl_traitement", 0);
    ASSERT_NE(ecran, nullptr);
    std::vector<TFormulaireQRB*> formulaires;
    ecran->ListeFormulaires(formulaires);
    // Exactly one form is required, as the next line takes element 0 without a further check.
    ASSERT_EQ(formulaires.size(), 1u);
    TFormulaireQRB* f = formulaires[0];
    TFenetreIntegree* fenetre = f->Fenetre;
    // The same window is made both the page's active window and the global current one, since the
    // deletion has to clear the two pointers separately.
    ActiveFenetre(doc->Visionneur, fenetre);
    // Without this check, a null active window after the deletion would prove nothing.
    ASSERT_EQ(DonneFenetreActive(doc->Visionneur), fenetre);
    FenetreIntegreeCourante = fenetre;
    // The fake message service needs its reply beforehand, because the deletion runs to its end
    // inside Declenche.
    messages.reponses = {true};
    Declenche(Barre(A("Formulaire fixe [SANS BDD]")), "Supprimer");
    EXPECT_EQ(FenetreIntegreeCourante, nullptr);
    EXPECT_EQ(DonneFenetreActive(doc->Visionneur), nullptr);
    // With no current window, the key has no target and must be reported as not handled.
    EXPECT_FALSE(TransmetToucheConcepteur(Qt::Key_Left, Qt::NoModifier));
    // The picture is thrown away; only the painting matters, as it visits whatever the page still
    // holds.
    container.widget()->grab();
    EXPECT_EQ(Contenu().find("FicheClient"), std::string::npos);
    EXPECT_TRUE(gestionnaire->EstModifie());
}

// The help-table and combo-list icons of a screen open the lists registered for them, on the
// screen's block.
TEST_F(BuilderPanel, HelpAndComboIconsOpenTheirLists)
{
    Ouvre(Donnee("structure.qrb"));
    TBuilderPanel* ecran = Barre(A("Formulaire fixe [SANS BDD]"));
    ASSERT_NE(ecran, nullptr);
    std::vector<std::string> ouverts;
    auto editeur = [&](const char* nom) {
        // The name is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns; the list outlives both lambdas and can be captured by reference.
        return [&ouverts, nom](TAppelEditeur& a) {
            // A missing block is noted as "-", which shows up in the comparison instead of
            // dereferencing null.
            ouverts.push_back(std::string(nom) + ":" + (a.Ligne.BlocQRB ? a.Ligne.BlocQRB->Nom : "-"));
            return true;
        };
    };
    // Held in named variables so that both editors are still there when the icons are pressed.
    TEditeurInspecteurInstalle aides(NomsEditeurs::TFenListeToutesAides, editeur("aides"));
    TEditeurInspecteurInstalle combos(NomsEditeurs::TFenListeToutesCombos, editeur("combos"));
    for (const char* bulle : {"Liste des aides", "Liste des combos"})
        for (QLabel* l : ecran->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->toolTip() == bulle) {
                // A press alone, without a release, is enough to set off the icon. sendEvent
                // delivers it at once, so the event can live on the stack.
                QMouseEvent appui(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(l, &appui);
            }
    // An icon that is missing, or that opens its list twice, changes the length of this list and
    // fails the comparison.
    EXPECT_EQ(ouverts, (std::vector<std::string>{"aides:tpl_traitement", "combos:tpl_traitement"}));
}

} // namespace

namespace {

// "Insérer un sous-traitement principal" of a tab book opens the step-type chooser; a QRB file
// of the dossier chosen there is included just before the tab book.
TEST_F(BuilderPanel, InsertingAStepFromThePanelMenuIncludesTheChosenFile)
{
    // Written before the dialog opens, so that the file is there when the dialog offers the
    // dossier's QRB files.
    vttest::WriteBytes(base.path() / "crm" / "system" / "config" / "rdv.qrb",
                       "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=6\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n");
    Ouvre(Donnee("structure.qrb"));
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TFenChoixTypeTraitement*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        vu = true;
        vttest::Enfant<QRadioButton>(dlg, "rbInclusionQRB")->click();
        // Index 0 is expected to be rdv.qrb, the only file the test puts in the config directory.
        vttest::Enfant<QComboBox>(dlg, "cboFichiersQRB")->setCurrentIndex(0);
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
    });
    Declenche(Barre("Classeur onglets"), A("Insérer un sous-traitement principal"));
    EXPECT_TRUE(vu);
    const std::string c = Contenu();
    const size_t inclus = c.find("[tpl_qrb_externe]\r\n    NomFichier=rdv.qrb\r\n[/tpl_qrb_externe]\r\n");
    // Fatal, because the offset compared below means something only when the block was found.
    ASSERT_NE(inclus, std::string::npos);
    EXPECT_LT(inclus, c.find("[tpl_classeur_onglets]"));
    EXPECT_TRUE(gestionnaire->EstModifie());
}

} // namespace
