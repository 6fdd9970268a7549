// Every window the main window opens lies inside the screen's available area, on a screen of
// 1,280 x 800 pixels: when it comes up and after the actions that make it grow. The windows are
// reached as a user reaches them: menus, tool buttons, the structure view's icons and the
// inspector's rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "designer/ServiceQRBModifie.h"
#include "designer/TextesPanneau.h"
#include "designer/TextesTraitement.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/TextesSlideTexte.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "models/Textes.h"
#include "platform/qt/DialoguesFichiersQt.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"
#include "shell/qt/FenPrincDossier.h"
#include "support/AttenteGui.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/FauxServicesStructure.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/ProgrammeComplet.h"

namespace {

// The offscreen platform gets a screen of 1,280 x 800 pixels; this runs before the application
// is made, which reads the platform.
const bool ecranConfigure = [] {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray::fromStdString(
                                       (vttest::DataDir() / "shell" / "ecran-1280x800.json").string()));
    return true;
}();

std::string Texte(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// "<class> <frame> hors de <area>" when the window's frame passes the available area of its
// screen; empty when it lies inside.
std::string Debordement(const QWidget* w)
{
    const QRect zone = w->screen()->availableGeometry();
    const QRect cadre = w->frameGeometry();
    if (zone.contains(cadre))
        return {};
    return std::string(w->metaObject()->className()) + " " + Texte(cadre) + " hors de " + Texte(zone);
}

bool EstFenetreVisible(const QWidget* w)
{
    const Qt::WindowType genre = w->windowType();
    return w->isWindow() && w->isVisible() && genre != Qt::Popup && genre != Qt::ToolTip;
}

// While alive, watches the windows: every visible window's frame is checked at each turn of the
// event loop; each modal window that becomes active is recorded, handed to the action of its
// class, then cancelled.
class Ronde {
public:
    // Drives the window; true while it keeps it open (it then closes it itself or is called again
    // when it runs an action with Ensuite).
    using Action = std::function<bool(QWidget*)>;

    Ronde()
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { Tour(); });
        minuterie_.start(10);
    }
    void Gere(const std::string& classe, Action action) { actions_[classe] = std::move(action); }
    // Checks every visible window now.
    void Verifie()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (EstFenetreVisible(w))
                if (std::string faute = Debordement(w); !faute.empty() && !Contient(fautes, faute))
                    fautes.push_back(faute);
    }
    // Runs `f` on the next turn of the event loop (a click that may open a modal window); `w` is
    // left alone meanwhile and handed to its action again once `f` returns.
    void Ensuite(QWidget* w, std::function<void()> f)
    {
        occupes_.push_back(w);
        QTimer::singleShot(0, [this, p = QPointer<QWidget>(w), f = std::move(f)] {
            f();
            std::erase(occupes_, p);
            actif_ = nullptr;
        });
    }

    std::vector<std::string> ouvertes;   // classes of the modal windows, in order of first showing
    std::vector<std::string> fautes;

private:
    static bool Contient(const std::vector<std::string>& v, const std::string& s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    void Tour()
    {
        Verifie();
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == actif_ || std::find(occupes_.begin(), occupes_.end(), w) != occupes_.end())
            return;
        actif_ = w;
        if (std::find(vus_.begin(), vus_.end(), w) == vus_.end()) {
            vus_.emplace_back(w);
            ouvertes.push_back(w->metaObject()->className());
        }
        const auto a = actions_.find(w->metaObject()->className());
        if (a != actions_.end() && a->second(w))
            return;
        QTimer::singleShot(0, w, [w] {
            if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
                if (d->isVisible())   // a dialog that asks before it cancels
                    d->done(QDialog::Rejected);
            } else {
                w->close();
            }
        });
    }

    std::map<std::string, Action> actions_;
    std::vector<QPointer<QWidget>> vus_, occupes_;
    QPointer<QWidget> actif_;
    QTimer minuterie_;
};

// How a row reaches its window: a menu item by object name or (without one) by its text, a tool
// button, an icon of the structure view, an inspector's rows, a tool of the design window's
// palette (its right-click menu) and a click on the window.
enum class Acces { Menu, MenuTexte, Outil, Icone, Inspecteur, Palette };

struct Ouverture {
    Acces acces;
    // Object name (menu item, tool button), menu text, icon hint or inspector row caption ("":
    // every row with a "...").
    std::string nom;
    std::vector<std::string> attendues;   // the modal windows it brings up, in order
    int rang = 0;   // of an icon (the inspector's: "Propriétés"), from the top; the palette's item
};

// The menu item of the main window's menu bar with that text (8-bit), null when none.
QAction* CommandeDeTexte(const QWidget& fenetre, const std::string& texte)
{
    for (QMenu* menu : fenetre.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (!a->menu() && a->text() == plat::VersQString(texte))
                return a;
    return nullptr;
}

// The creation choices of the entry point (the container kind, a picture), installed before the
// main window's design windows read them.
struct CreationZonesInstallee {
    TServicesCreationZonesQt creationZones;
    plat::ServiceInstalle<TServicesCreationZones> creationInstallee{&creationZones};
};

class FenetresEcran : private CreationZonesInstallee,
                      public vttest::FenPrincDossier,
                      protected vttest::ServicesConcepteurInstalles,
                      protected vttest::ServicesContenusInstalles {
protected:
    void SetUp() override
    {
        // The inspector's and the other editors, as the program registers them.
        EnregistreEditeursInspecteurQt();
        vttest::EnregistreEditeursProgramme();
        vttest::FenPrincDossier::SetUp();
        // The dossier in the ten standard languages: the dialogs with a row per language grow
        // with them.
        vttest::WriteBytes(dossier / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,fran\xE7" "ais;EN,English;GB,English;DE,Deutsch;ES,Espa\xF1ol;"
                           "IT,Italiano;PT,Portugu\xEAs;NO,Norsk;SV,Svenska;NL,Nederlands\r\n");
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_NE(ParamLangues, nullptr);
        ASSERT_EQ(ParamLangues->Langues.size(), 10u);
        ASSERT_NE(GestionnaireBDD, nullptr);
        for (const char* nom : {"client", "produit", "commande_fournisseur_avec_un_nom_long"})
            GestionnaireBDD->Tables.push_back(std::make_unique<TTableBDD>(nom));
        fen->showMaximized();
        Ouvre("ecran.qrb");
        QApplication::processEvents();
    }

    // Brings the row's windows up through its path; false when the path is not there.
    bool Ouvre(const Ouverture& o)
    {
        // Every inspector the row brings up has its rows run.
        ligneInspecteur = o.acces == Acces::Inspecteur ? o.nom : std::string();
        prochaineLigne = 0;
        switch (o.acces) {
        case Acces::Menu:
            if (QAction* a = vttest::Commande(*fen, o.nom.c_str())) {
                a->trigger();
                return true;
            }
            return false;
        case Acces::Outil:
            if (QToolButton* b = vttest::Outil(*fen, o.nom.c_str()); b && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
            return false;
        case Acces::Icone:
            if (QLabel* icone = Icone(o.nom, o.rang)) {
                QTest::mouseClick(icone, Qt::LeftButton);
                return true;
            }
            return false;
        case Acces::Inspecteur:
            if (QLabel* icone = Icone(std::string(textes::panneau::Proprietes), o.rang)) {
                QTest::mouseClick(icone, Qt::LeftButton);
                return true;
            }
            return false;
        case Acces::MenuTexte:
            if (QAction* a = CommandeDeTexte(*fen, o.nom)) {
                a->trigger();
                return true;
            }
            return false;
        case Acces::Palette:
            return CreeParLaPalette(o.rang);
        }
        return false;
    }

    // The largest design window shown of the open QRB (of that step kind, when one is given).
    TFenetreIntegreeQt* Conception(int typeTraitement = -1) const
    {
        std::vector<TFormulaireQRB*> formulaires;
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseFormulaires(formulaires);
        TFenetreIntegreeQt* grande = nullptr;
        for (TFormulaireQRB* f : formulaires)
            if (auto* w = dynamic_cast<TFenetreIntegreeQt*>(f->Fenetre);
                w && w->isVisible() && (typeTraitement < 0 || w->DonneStructure()->TypeTraitement == typeTraitement))
                if (!grande || w->width() * w->height() > grande->width() * grande->height())
                    grande = w;
        return grande;
    }

    // Chooses the palette's item `tag` on the design window `f` (the largest one when null): right
    // click, then the item; then
    // clicks a free point of the window: the new zone's properties open.
    bool CreeParLaPalette(int tag, TFenetreIntegreeQt* f = nullptr)
    {
        if (!f)
            f = Conception();
        if (!f) {
            ADD_FAILURE() << "no design window";
            return false;
        }
        QPoint libre(-1, -1);
        for (int y = 10; y < f->height() && libre.x() < 0; y += 10)
            for (int x = f->LargeurBande + 2; x < f->width() && libre.x() < 0; x += 4)
                if (!f->ZoneSousPointeur(x, y))
                    libre = QPoint(x, y);
        if (libre.x() < 0) {
            ADD_FAILURE() << "no free point on a window of " << f->width() << " x " << f->height();
            return false;
        }
        QContextMenuEvent clic(QContextMenuEvent::Mouse, libre, f->mapToGlobal(libre));
        QApplication::sendEvent(f, &clic);
        // The palette shown, its sub-menus included.
        QAction* outil = nullptr;
        for (QMenu* m : f->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (!a->isSeparator() && !a->menu() && a->data().toInt() == tag)
                    outil = a;
        if (!outil) {
            ADD_FAILURE() << "no tool " << tag << " among " << f->findChildren<QMenu*>().size() << " menus";
            return false;
        }
        outil->trigger();
        for (QMenu* m : f->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            m->close();
        QApplication::processEvents();   // the chosen tool, once the menu's event is over
        if (f->DonneTypeZoneACreer() == 0) {
            ADD_FAILURE() << "tool " << tag << " not chosen";
            return false;
        }
        QTest::mouseClick(f, Qt::LeftButton, {}, libre);
        QApplication::processEvents();   // the properties, posted by the creation
        return true;
    }
    void Ouvre(const std::string& nom) { vttest::FenPrincDossier::Ouvre(nom); }

    // The visible icon of the structure view with that hint (8-bit), `rang` counted from the top;
    // null when none.
    QLabel* Icone(const std::string& bulle, int rang) const
    {
        std::vector<QLabel*> icones;
        for (auto* barre : vttest::Enfant<QScrollArea>(*fen, "Container")->findChildren<TBuilderPanel*>())
            for (QLabel* l : barre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->isVisible() && l->toolTip() == plat::VersQString(bulle))
                    icones.push_back(l);
        std::stable_sort(icones.begin(), icones.end(), [this](QLabel* a, QLabel* b) {
            return a->mapTo(fen.get(), QPoint()).y() < b->mapTo(fen.get(), QPoint()).y();
        });
        return rang < static_cast<int>(icones.size()) ? icones[static_cast<size_t>(rang)] : nullptr;
    }

    // The inspector clicks the "..." of its rows in turn (of the row captioned `ligneInspecteur`
    // alone, when one is named), then closes.
    bool PiloteInspecteur(Ronde& ronde, QWidget* w)
    {
        auto* inspecteur = static_cast<TInspecteurObjets*>(w);
        const TListeLignesInspecteur& lignes = *inspecteur->ListeLignes();
        while (prochaineLigne < static_cast<int>(lignes.size())) {
            const int i = prochaineLigne++;
            if (!lignes[static_cast<size_t>(i)] || !lignes[static_cast<size_t>(i)]->AvecEditeur ||
                (!ligneInspecteur.empty() && lignes[static_cast<size_t>(i)]->Libelle != ligneInspecteur))
                continue;
            ronde.Ensuite(w, [inspecteur, i] {
                const QModelIndex cellule = inspecteur->AdvStringGrid->model()->index(i, ColonneBouton);
                inspecteur->AdvStringGrid->scrollTo(cellule);
                const QRect r = inspecteur->AdvStringGrid->visualRect(cellule);
                QTest::mouseClick(inspecteur->AdvStringGrid->viewport(), Qt::LeftButton, {},
                                  TDelegueInspecteur::RectangleBouton(r).center());
            });
            return true;
        }
        return false;
    }

    // Runs the rows, each with a fresh watch; `actions` drive the windows of given classes.
    void Parcourt(const std::vector<Ouverture>& ouvertures, const std::function<void(Ronde&)>& actions = {})
    {
        for (const Ouverture& o : ouvertures) {
            SCOPED_TRACE(o.nom);
            Ronde ronde;
            ronde.Gere("TInspecteurObjets", [this, &ronde](QWidget* w) { return PiloteInspecteur(ronde, w); });
            if (actions)
                actions(ronde);
            ASSERT_TRUE(Ouvre(o)) << "no path to open: " << o.nom;
            ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }, 60000))
                << "the windows opened by " << o.nom << " did not close";
            ronde.Verifie();
            EXPECT_EQ(ronde.ouvertes, o.attendues);
            EXPECT_TRUE(ronde.fautes.empty()) << ::testing::PrintToString(ronde.fautes);
        }
    }

    // Drives an item's properties window of a content wizard, one step a turn: each radio button
    // in turn ticked, each time followed by a click on each of the window's visible buttons
    // (once enabled), the windows they open checked and cancelled; then OK. A window still open
    // after its OK (a refused OK) is cancelled.
    bool PiloteProprietesElement(Ronde& ronde, QWidget* w, std::string_view ok = textes::modeles::OkBouton,
                                 std::string_view annuler = textes::modeles::Annuler)
    {
        if (element.fenetre != w) {
            element = {};
            element.fenetre = w;
            const QList<QRadioButton*> choix = w->findChildren<QRadioButton*>();
            const QList<QPushButton*> boutons = w->findChildren<QPushButton*>();
            for (qsizetype c = 0; c < std::max<qsizetype>(1, choix.size()); ++c) {
                if (c < choix.size())
                    element.etapes.push_back(choix[c]);
                for (QPushButton* b : boutons)
                    if (b->text() != plat::VersQString(ok) && b->text() != plat::VersQString(annuler))
                        element.etapes.push_back(b);
            }
            for (QPushButton* b : boutons)
                if (b->text() == plat::VersQString(ok))
                    element.etapes.push_back(b);
        }
        while (element.prochaine < element.etapes.size()) {
            QAbstractButton* b = element.etapes[element.prochaine];
            if (!b || !b->isVisible()) {
                ++element.prochaine;
                continue;
            }
            if (!b->isEnabled()) {   // enabled a moment after the window opens
                ronde.Ensuite(w, [] {});
                return true;
            }
            ++element.prochaine;
            ronde.Ensuite(w, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        }
        return false;
    }

    struct ProprietesElement {
        QPointer<QWidget> fenetre;
        std::vector<QPointer<QAbstractButton>> etapes;
        size_t prochaine = 0;
    } element;

    std::string ligneInspecteur;
    int prochaineLigne = 0;
    // Qt's own file dialogs, as the program shows them: their frames are checked too.
    plat::ServiceDialoguesFichiersQt dialoguesFichiers;
    plat::ServiceInstalle<plat::ServiceDialoguesFichiers> dialoguesFichiersInstalles{&dialoguesFichiers};
};

TEST_F(FenetresEcran, TheScreenIs1280By800AndTheMaximisedMainWindowFitsIt)
{
    ASSERT_TRUE(ecranConfigure);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        ASSERT_EQ(fen->screen()->availableGeometry(), QRect(0, 0, 1280, 800));
    }
    ASSERT_TRUE(vttest::Attends([&] { return fen->isMaximized() && fen->isVisible(); }))
        << "the main window maximised";
    EXPECT_EQ(Debordement(fen.get()), "");
    EXPECT_GE(fen->frameGeometry().width(), fen->screen()->availableGeometry().width() * 9 / 10);
}

TEST_F(FenetresEcran, EveryDialogOfTheMenusAndToolButtonsFitsTheScreen)
{
    Parcourt({
        {Acces::Menu, "NouveauTraitement", {"TFenChoixNouveauQRB"}},
        {Acces::Menu, "menuProprietes", {"TInspecteurObjets", "TFenChoixRepertoire", "QFileDialog", "QFileDialog"}},
        {Acces::Menu, "ParametreSitesWeb", {"TFenParamSitesWeb"}},
        {Acces::Menu, "ConfigurationTables", {"TFenListeTables"}},
        {Acces::Menu, "email", {"TFenPtesEMail"}},
        {Acces::Menu, "Langues", {"TFenParamLangues"}},
        {Acces::Menu, "ThemesVisuels", {"TFenChoixThemeAModifier"}},
        {Acces::Menu, "MenuDetectionMaterielConnecte", {"TFenDetectionMaterielConnecte"}},
        {Acces::Menu, "PanneauLOGIN", {"TFenPanneauLogin"}},
        {Acces::Menu, "MenuSelectionPageInit", {"TFenSelectionPageInitiale"}},
        {Acces::Menu, "ParametresGeneraux", {"TFenParamGeneraux"}},
        {Acces::Menu, "PublicationSites", {"TFenSynchroBdd"}},
        {Acces::Menu, "Aproposde", {"TFenAProposDe"}},
        {Acces::Outil, "btnProprietesQRB", {"TInspecteurObjets", "TFenChoixRepertoire", "QFileDialog", "QFileDialog"}},
        {Acces::Outil, "spbProprietesGenerales",
         {"TInspecteurObjets", "TFenEnchainement", "TFenEnchainement", "TDlgFormule", "TFenDlgFonte", "TFenDlgCouleur"}},
        {Acces::Outil, "spbAjoutTraitement", {"TFenChoixTypeTraitement"}},
        {Acces::Outil, "spbListeLiens", {"TFenListeTotaleLiens"}},
        {Acces::Outil, "spbOrdreBlocs", {"TFenOrdreBlocsQRB"}},
    });
}

TEST_F(FenetresEcran, EveryDialogOfTheStructureViewIconsAndInspectorRowsFitsTheScreen)
{
    namespace tp = textes::panneau;
    // The inspectors of the three steps (a screen, a list, a fixed form), each row's "..." pressed
    // in turn.
    Parcourt({
        {Acces::Icone, std::string(tp::ListeFormules), {"TFenOrdonnerFormules"}},
        {Acces::Icone, std::string(tp::ListeAides), {"TFenListeToutesAides"}},
        {Acces::Icone, std::string(tp::ListeCombos), {"TFenListeToutesCombos"}},
        {Acces::Icone, std::string(tp::ListeZonesSysteme), {"TFenListeZonesSysteme"}},
        {Acces::Inspecteur,
         "",
         {"TInspecteurObjets", "TFenChoixUneTable", "TFenTraitementsLiesSauvegarde", "TFenStyleAssocie", "TDlgFormule"},
         0},
        {Acces::Inspecteur,
         "",
         {"TInspecteurObjets", "TFenChoixTables", "TFenPtesTriGeneral", "TFenAssistantRequete",
          "TFenPtesRegroupementBDD", "TDlgRequeteSQL", "TFenStyleAssocie"},
         1},
        {Acces::Inspecteur, "", {"TInspecteurObjets", "TFenStyleAssocie"}, 2},
    });
}

// The commands of the menus the first test leaves out: a new dossier, a component's integration,
// the CTI and Exchange settings; opening from the tree and saving under another name, the file
// dialog answered by the file-dialog service, with the program's own windows around it.
TEST_F(FenetresEcran, TheDossierComponentCtiExchangeOpenAndSaveAsWindowsFitTheScreen)
{
    vttest::FauxDialoguesFichiers fichiers;
    fichiers.reponses = {(config / "copie.qrb").string()};
    ASSERT_TRUE(Selectionne("autre.qrb"));
    Parcourt({
        {Acces::Menu, "NouveauDossier", {"TFenCreationDossier"}},
        {Acces::Menu, "IntegrationComposant", {"TFenChoixComposant"}},
        {Acces::MenuTexte, "CTI", {"TFenProprietesCTI"}},
        {Acces::MenuTexte, "Exchange", {"TFenTableExchange"}},
        {Acces::Menu, "menuOuvrir", {}},
        {Acces::Menu, "Enregistrersous", {}},
    });
    EXPECT_EQ(fichiers.demandes.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(config / "copie.qrb"));
}

// Each zone type's properties as a user brings them up on a design window: the type's tool in
// the window's palette (every tool of a standard form's palette but the content zones', whose
// wizards have their own test), a click on the window; the container's tool first asks for the
// kind of container (each kind in turn); the inspector opens on the new zone and each of its
// rows has its "..." pressed. The HTML text's properties, which do not open on creation, open
// on a double click on the new zone.
TEST_F(FenetresEcran, EveryZoneTypesPropertiesFitTheScreen)
{
    struct Outil {
        int tag;
        int conteneur = -1;   // the row chosen in the container-kind chooser
    };
    std::vector<Outil> outils;
    for (int tag : {1000, 1001, 1002, 1003, 1004, 1005, 1011, 1012, 1015, 1023, 1027, 1028, 1029, 1030, 1031, 1032,
                    1033})
        outils.push_back({tag});
    for (int rang = 0; rang < 5; ++rang)   // the five kinds a standard form offers
        outils.push_back({1006, rang});
    ASSERT_NE(Conception(), nullptr);
    const size_t zones = Conception()->DonneStructure()->DonneListeZones().size();
    for (const Outil& o : outils) {
        SCOPED_TRACE(o.tag);
        SCOPED_TRACE(o.conteneur);
        Ronde ronde;
        ronde.Gere("TInspecteurObjets", [this, &ronde](QWidget* w) { return PiloteInspecteur(ronde, w); });
        bool genreChoisi = false;
        ronde.Gere("TFenChoixTypeConteneur", [&](QWidget* w) {
            auto* genres = w->findChild<QListWidget*>();
            if (genreChoisi || !genres || o.conteneur >= genres->count())
                return false;
            genreChoisi = true;
            genres->setCurrentRow(o.conteneur);
            ronde.Ensuite(w, [w] { QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton); });
            return true;
        });
        ligneInspecteur.clear();
        prochaineLigne = 0;
        if (!CreeParLaPalette(o.tag))
            continue;   // not a tool of this form's palette (reported by CreeParLaPalette)
        ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }, 60000))
            << "the windows of the properties of a new zone closing";
        ronde.Verifie();
        std::vector<std::string> attendues{"TInspecteurObjets"};
        if (o.conteneur >= 0) {
            EXPECT_TRUE(genreChoisi) << "no container kind " << o.conteneur;
            attendues.insert(attendues.begin(), "TFenChoixTypeConteneur");
        }
        EXPECT_TRUE(ronde.ouvertes.size() > attendues.size() &&
                    std::equal(attendues.begin(), attendues.end(), ronde.ouvertes.begin()))
            << ::testing::PrintToString(ronde.ouvertes);
        EXPECT_TRUE(ronde.fautes.empty()) << ::testing::PrintToString(ronde.fautes);
    }
    // Every new zone was refused with its properties.
    EXPECT_EQ(Conception()->DonneStructure()->DonneListeZones().size(), zones);

    // The HTML text: created at once, its properties opened on the zone.
    Ronde ronde;
    ronde.Gere("TInspecteurObjets", [this, &ronde](QWidget* w) { return PiloteInspecteur(ronde, w); });
    ligneInspecteur.clear();
    prochaineLigne = 0;
    ASSERT_TRUE(CreeParLaPalette(1016));
    TFenetreIntegreeQt* f = Conception();
    ASSERT_EQ(f->DonneStructure()->DonneListeZones().size(), zones + 1) << "the HTML text created";
    const TTableauZoneType* texte = f->DonneStructure()->DonneListeZones().back();
    ASSERT_EQ(texte->DonneType(), ZONE_TEXTE_HTML);
    const TAdvControle* c = texte->DonneControle();
    ASSERT_NE(c, nullptr);
    QTest::mouseDClick(f, Qt::LeftButton, {}, QPoint(c->DonneGauche() + c->DonneLargeur() / 2,
                                                     c->DonneHaut() + c->DonneHauteur() / 2));
    QApplication::processEvents();   // the properties, posted by the double click
    ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }, 60000))
        << "the windows of the HTML text's properties closing";
    ronde.Verifie();
    EXPECT_EQ(ronde.ouvertes.empty() ? std::string() : ronde.ouvertes.front(), "TInspecteurObjets")
        << ::testing::PrintToString(ronde.ouvertes);
    EXPECT_GT(ronde.ouvertes.size(), 1u) << "no row with a \"...\"";
    EXPECT_TRUE(ronde.fautes.empty()) << ::testing::PrintToString(ronde.fautes);
}

// The wizards that grow: the link wizard of a new table as rows are linked, and the query wizard
// as its default query is ticked and its accessible columns are chosen one by one.
TEST_F(FenetresEcran, TheLinkAndQueryWizardsStayInsideTheScreenAsTheyGrow)
{
    struct Etat {
        QRect ouverture, apres;
        int largeurTexte = 0;   // the widest state text on one line
        bool entetesEntieres = false;
        int hauteurCochee = 0, hauteurDecochee = 0;
    } liens, requete;
    bool tablesOuvertes = false;
    messages.reponses = {true, false};   // links: yes; the new table's properties: no
    Parcourt(
        {{Acces::Menu, "ConfigurationTables",
          {"TFenListeTables", "TFenAssistantNomTable", "TFenAssistantLienAvecAutresTables"}},
         {Acces::Inspecteur, std::string(textes::traitement::RequeteUtilisateur),
          {"TInspecteurObjets", "TFenAssistantRequete"}, 1}},
        [&](Ronde& ronde) {
            ronde.Gere("TFenListeTables", [&](QWidget* w) {
                if (tablesOuvertes)
                    return false;
                tablesOuvertes = true;
                ronde.Ensuite(w, [w] { QTest::mouseClick(w->findChild<QPushButton*>("btnAjouter"), Qt::LeftButton); });
                return true;
            });
            ronde.Gere("TFenAssistantNomTable", [&](QWidget* w) {
                QTest::keyClicks(w->findChild<QLineEdit*>("edtNomTable"), "facture");
                ronde.Ensuite(w, [w] { QTest::mouseClick(w->findChild<QPushButton*>("btnOk"), Qt::LeftButton); });
                return true;
            });
            ronde.Gere("TFenAssistantLienAvecAutresTables", [&](QWidget* w) {
                liens.ouverture = w->frameGeometry();
                auto* vue = w->findChild<QTreeWidget*>("lstTablesLiees");
                QHeaderView* entete = vue->header();
                liens.entetesEntieres = vue->viewport()->width() >= entete->length() &&
                                        entete->sectionSize(0) >= entete->sectionSizeHint(0);
                for (int i = 0; i < vue->topLevelItemCount(); ++i) {
                    vue->setCurrentItem(vue->topLevelItem(i), 0,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    QTest::mouseClick(w->findChild<QPushButton*>("btnLien"), Qt::LeftButton);
                    QTest::mouseClick(w->findChild<QPushButton*>("btnNameDependanceSuppression"), Qt::LeftButton);
                    QApplication::processEvents();
                    ronde.Verifie();
                }
                liens.apres = w->frameGeometry();
                for (const char* nom : {"lblLien", "lblDependanceSupppression"}) {
                    const QLabel* l = w->findChild<QLabel*>(nom);
                    liens.largeurTexte = std::max(liens.largeurTexte, l->fontMetrics().horizontalAdvance(l->text()));
                }
                return false;
            });
            ronde.Gere("TFenAssistantRequete", [&](QWidget* w) {
                requete.ouverture = w->frameGeometry();
                auto* defaut = w->findChild<QCheckBox*>("cacRequeteDefautOk");
                if (defaut->isChecked())
                    QTest::mouseClick(defaut, Qt::LeftButton);
                QApplication::processEvents();
                requete.hauteurDecochee = w->height();
                QTest::mouseClick(defaut, Qt::LeftButton);
                QApplication::processEvents();
                requete.hauteurCochee = w->height();
                ronde.Verifie();
                const auto choix = w->findChild<QWidget*>("grpChampsRequetables")->findChildren<QRadioButton*>();
                for (QRadioButton* b : choix) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    QApplication::processEvents();
                    ronde.Verifie();
                }
                requete.apres = w->frameGeometry();
                return false;
            });
        });
    // The link wizard shows its headings whole; its state texts wrap, so linking rows does not
    // widen it to their length.
    EXPECT_TRUE(liens.entetesEntieres);
    EXPECT_LT(liens.apres.width(), liens.largeurTexte) << Texte(liens.ouverture) << " then " << Texte(liens.apres);
    // The query wizard keeps its heights: 600 pixels with a default query, 105 without.
    EXPECT_EQ(requete.hauteurCochee, 600);
    EXPECT_EQ(requete.hauteurDecochee, 105);
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(requete.apres)) << Texte(requete.apres);
}


// The content wizards of a new menu, button palette and slide show as a user fills them: items
// added one by one, each item's properties with its types ticked in turn and its buttons pressed
// (the windows they open checked and cancelled) before its OK; the palette's buttons made 1,000
// pixels high and the slide show's pictures 1,000 pixels high, the strips that show them grow
// the wizards to the screen's height, and no further.
TEST_F(FenetresEcran, TheMenuPaletteAndSlideWizardsStayInsideTheScreenAsTheyGrow)
{
    const std::filesystem::path image = dossier / "work" / "system" / "haute.png";
    std::filesystem::create_directories(image.parent_path());
    {
        QImage haute(40, 1000, QImage::Format_RGB32);
        haute.fill(Qt::darkCyan);
        ASSERT_TRUE(haute.save(QString::fromStdString(image.string()), "PNG"));
    }
    struct Cas {
        int tag;
        const char* assistant;
        const char* proprietes;
        std::string_view ajout;
    };
    namespace tmo = textes::modeles;
    const Cas cas[] = {
        {1019, "TFenAssistantMenu", "TFenPtesItemMenu", tmo::AjouterArticle},
        {1020, "TFenAssistantPalette", "TFenPtesBoutonPalette", tmo::Ajouter},
        {1021, "TFenAssistantSlide", "TFenPtesSlide", tmo::Ajouter},
    };
    // The pictures of the items: the tall one, named through the file-dialog service.
    vttest::FauxDialoguesFichiers fichiers;
    ASSERT_NE(Conception(), nullptr);
    const size_t zones = Conception()->DonneStructure()->DonneListeZones().size();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.assistant);
        fichiers.reponses.assign(12, image.string());
        Ronde ronde;
        element = {};
        int ajouts = 0, proprietes = 0;
        QRect ouverture, apres;
        ronde.Gere(c.assistant, [&](QWidget* w) {
            if (ajouts == 0) {
                ouverture = w->frameGeometry();
                if (auto* hauteur = w->findChild<QLineEdit*>("edtHauteurBouton")) {
                    w->activateWindow();
                    if (!QTest::qWaitForWindowActive(w, 10000))
                        ADD_FAILURE() << "the palette wizard active";
                    hauteur->setFocus();
                    hauteur->selectAll();
                    QTest::keyClicks(hauteur, "1000");
                    QTest::keyClick(hauteur, Qt::Key_Tab);   // the strip laid out again as the field is left
                    QApplication::processEvents();
                    ronde.Verifie();
                }
            }
            apres = w->frameGeometry();
            if (ajouts == 3)
                return false;
            ++ajouts;
            QPushButton* ajout = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == plat::VersQString(c.ajout))
                    ajout = b;
            if (!ajout) {
                ADD_FAILURE() << "no visible button " << c.ajout;
                return false;
            }
            ronde.Ensuite(w, [ajout] { QTest::mouseClick(ajout, Qt::LeftButton); });
            return true;
        });
        ronde.Gere(c.proprietes, [&](QWidget* w) {
            if (element.fenetre != w) {
                ++proprietes;
                // A palette button's identifier, which its OK requires.
                if (auto* id = w->findChild<QLineEdit*>("edtId"))
                    QTest::keyClicks(id, "BOUTON" + QString::number(proprietes));
            }
            return PiloteProprietesElement(ronde, w);
        });
        ASSERT_TRUE(CreeParLaPalette(c.tag));
        ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }, 60000))
            << "the windows of the wizard closing";
        ronde.Verifie();
        EXPECT_EQ(ronde.ouvertes.empty() ? std::string() : ronde.ouvertes.front(), c.assistant)
            << ::testing::PrintToString(ronde.ouvertes);
        EXPECT_EQ(proprietes, 3) << ::testing::PrintToString(ronde.ouvertes);
        EXPECT_GT(ronde.ouvertes.size(), 2u) << ::testing::PrintToString(ronde.ouvertes);
        EXPECT_TRUE(ronde.fautes.empty()) << ::testing::PrintToString(ronde.fautes);
        if (c.tag != 1019) {
            EXPECT_GT(apres.height(), ouverture.height()) << Texte(ouverture) << " then " << Texte(apres);
        }
    }
    // Every wizard was cancelled: no new zone.
    EXPECT_EQ(Conception()->DonneStructure()->DonneListeZones().size(), zones);
}


// The text slide show of a fixed form on a panel of kind 2, as a user fills it: its slides added
// one by one, each with its buttons pressed (the windows they open checked and cancelled) before
// its OK.
TEST_F(FenetresEcran, TheTextSlideShowStaysInsideTheScreenAsItsSlidesAreAdded)
{
    std::string panneau = lu;
    const std::string type = "TypePanneau=1";
    ASSERT_NE(panneau.find(type), std::string::npos);
    panneau.replace(panneau.find(type), type.size(), "TypePanneau=2");
    vttest::WriteBytes(config / "panneau.qrb", panneau);
    Ouvre("panneau.qrb");
    QApplication::processEvents();
    TFenetreIntegreeQt* fixe = Conception(TRAITEMENT_FORMULAIRE_FIXE);
    ASSERT_NE(fixe, nullptr) << "a fixed form's design window";
    const size_t zones = fixe->DonneStructure()->DonneListeZones().size();
    namespace txs = textes::slidetexte;
    Ronde ronde;
    element = {};
    int ajouts = 0, slides = 0;
    ronde.Gere("TFenSlideShowTexte", [&](QWidget* w) {
        if (ajouts == 3)
            return false;
        ++ajouts;
        QPushButton* ajout = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == plat::VersQString(txs::Ajouter))
                ajout = b;
        if (!ajout) {
            ADD_FAILURE() << "no button " << txs::Ajouter;
            return false;
        }
        ronde.Ensuite(w, [ajout] { QTest::mouseClick(ajout, Qt::LeftButton); });
        return true;
    });
    ronde.Gere("TFenPtesSlideText", [&](QWidget* w) {
        if (element.fenetre != w)
            ++slides;
        return PiloteProprietesElement(ronde, w, txs::Ok, txs::Annuler);
    });
    ASSERT_TRUE(CreeParLaPalette(1034, fixe));
    ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }, 60000))
        << "the windows of the text slide show closing";
    ronde.Verifie();
    EXPECT_EQ(ronde.ouvertes.empty() ? std::string() : ronde.ouvertes.front(), "TFenSlideShowTexte")
        << ::testing::PrintToString(ronde.ouvertes);
    EXPECT_EQ(slides, 3) << ::testing::PrintToString(ronde.ouvertes);
    EXPECT_GT(ronde.ouvertes.size(), 4u) << ::testing::PrintToString(ronde.ouvertes);
    EXPECT_TRUE(ronde.fautes.empty()) << ::testing::PrintToString(ronde.fautes);
    EXPECT_EQ(fixe->DonneStructure()->DonneListeZones().size(), zones) << "the cancelled slide show left no zone";
}


// A table's settings from the table list, its field list showing its headings whole: its
// translations and the properties of a new direct and virtual field, which hold a row per
// language, in the ten languages of the dossier.
TEST_F(FenetresEcran, TheTableSettingsAndFieldPropertiesFitTheScreenInTenLanguages)
{
    bool tablesOuvertes = false, tableOuverte = false;
    std::vector<std::string> boutons{"btnTraductionTable", "btnAjouter", "btnAjouterChampVirtuel"};
    Parcourt({{Acces::Menu,
               "ConfigurationTables",
               {"TFenListeTables", "TFenConfigTable", "TFenTraductionTable", "TFenPtesChamp", "TFenPtesChamp"}}},
             [&](Ronde& ronde) {
        ronde.Gere("TFenListeTables", [&](QWidget* w) {
            if (tablesOuvertes)
                return false;
            tablesOuvertes = true;
            auto* liste = w->findChild<QAbstractItemView*>("lstListeTables");
            liste->setCurrentIndex(liste->model()->index(0, 0));
            ronde.Ensuite(w, [w] { QTest::mouseClick(w->findChild<QPushButton*>("btnModifierTable"), Qt::LeftButton); });
            return true;
        });
        ronde.Gere("TFenConfigTable", [&](QWidget* w) {
            if (!tableOuverte) {
                const QHeaderView* entete = w->findChild<QTreeView*>("lstListeChamps")->header();
                for (int c = 0; c < entete->count(); ++c)
                    EXPECT_GE(entete->sectionSize(c), entete->sectionSizeHint(c))
                        << "the heading of column " << c << " whole";
            }
            tableOuverte = true;
            if (boutons.empty())
                return false;
            QPushButton* b = w->findChild<QPushButton*>(QString::fromStdString(boutons.front()));
            boutons.erase(boutons.begin());
            ronde.Ensuite(w, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        });
    });
    EXPECT_TRUE(tableOuverte);
    EXPECT_TRUE(boutons.empty());
}

} // namespace
