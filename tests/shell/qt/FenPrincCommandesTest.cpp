// The main window's menu, tool bar and palettes as the user sees them, the commands that need a
// dossier doing nothing without one, the keys and the wheel of the design area, the help
// command and component integration, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "models/ScriptModele.h"
#include "models/qt/FenAssistantCreationDossierComposant.h"
#include "models/qt/FenChoixComposant.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/TextesEntiers.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/VeilleModale.h"
#include "tests/support/EnfantNomme.h"
#include "zones/AdvControle.h"
#include "zones/TableauZoneType.h"

using namespace plat::litteraux;

namespace {

namespace fs = std::filesystem;

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The menu tree, one line per item: two blanks per level, the caption and the control name in
// brackets when it has one; "-" for a separator.
void DecritMenu(const QList<QAction*>& actions, int niveau, std::vector<QString>& lignes)
{
    for (QAction* a : actions) {
        QString ligne(niveau * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            lignes.push_back(ligne + "-");
            continue;
        }
        ligne += a->text();
        if (!a->objectName().isEmpty())
            ligne += " [" + a->objectName() + "]";
        lignes.push_back(ligne);
        if (a->menu())
            DecritMenu(a->menu()->actions(), niveau + 1, lignes);
    }
}

// The tool buttons of a bar in layout order: "name: hint".
std::vector<QString> DecritBarre(QWidget* barre)
{
    std::vector<QString> r;
    QLayout* disposition = barre->layout();
    for (int i = 0; i < disposition->count(); ++i)
        if (auto* b = qobject_cast<QToolButton*>(disposition->itemAt(i)->widget()))
            r.push_back(b->objectName() + ": " + b->toolTip());
    return r;
}

using vttest::VeilleModale;

class Commandes : public ::testing::Test {
protected:
    void SetUp() override
    {
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        fen->resize(1000, 700);
        fen->show();
    }
    void TearDown() override
    {
        fen->Controleur().FermeDossier();
        fen.reset();
        fenInstallee.reset();
    }

    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    TServicesGestionnaireQt gestion{vttest::ServicesInstalles()};
    plat::ServiceInstalle<TServicesGestionnaire> installeGestion{&gestion};
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

TEST_F(Commandes, MainMenuHoldsEveryItemInOrderWithItsControlName)
{
    std::vector<QString> lignes;
    DecritMenu(fen->menuBar()->actions(), 0, lignes);
    const std::vector<QString> attendu = {
        "Fichier",
        "  Nouveau [menuNouveau]",
        "    Nouveau traitement [NouveauTraitement]",
        U("    Intégration composant [IntegrationComposant]"_utf8),
        "    Nouveau dossier [NouveauDossier]",
        "  Ouvrir [menuOuvrir]",
        "  Enregistrer [menuEnregistrer]",
        "  Enregistrer sous [Enregistrersous]",
        "  -",
        U("  Préférences [menuProprietes]"_utf8),
        "  -",
        "  Quitter [menuQuitter]",
        "Dossier",
        U("  Paramètres Sites WEB [ParametreSitesWeb]"_utf8),
        "  -",
        U("  Tables et champs : bases de données [ConfigurationTables]"_utf8),
        "  -",
        "  E-mail [email]",
        "  Langues [Langues]",
        U("  Thème dossier [ThemesVisuels]"_utf8),
        U("  Page affichée au chargement de Vantortool [Pagesaffichesauchargement1]"_utf8),
        U("    Détection du matériel connecté [MenuDetectionMaterielConnecte]"_utf8),
        U("    Sélection du panneau LOGIN [PanneauLOGIN]"_utf8),
        "    -",
        U("    Sélection automatique de la page initiale [MenuDetectionAutomatiquePagesInit]"_utf8),
        "      Panneau CENTRAL [PageInitialeCentral]",
        "      Panneau HAUT [PageInitialeHaut]",
        "      Panneau GAUCHE [PageInitialeGauche]",
        "      Panneau DROIT [PageInitialeDroite]",
        U("    Sélection de la page initiale à la connexion [MenuSelectionPageInit]"_utf8),
        "  CTI",
        "  Exchange",
        U("  Paramètres généraux [ParametresGeneraux]"_utf8),
        "Publication",
        "  Synchronisation sites local et distants [PublicationSites]",
        "Aide",
        "  Aide [menuAide]",
        "  A propos de... [Aproposde]",
    };
    EXPECT_EQ(lignes, attendu);
    EXPECT_EQ(fen->findChild<QMenuBar*>(QStringLiteral("MainMenu")), fen->menuBar());
    // Of the two initial-page entries the newer one shows until the dossier manager says otherwise.
    EXPECT_FALSE(vttest::Commande(*fen, "MenuDetectionAutomatiquePagesInit")->isVisible());
    EXPECT_TRUE(vttest::Commande(*fen, "MenuSelectionPageInit")->isVisible());
    EXPECT_EQ(fen->DonneControle(ControleFenPrinc::MenuSelectionPageInit),
              vttest::Commande(*fen, "MenuSelectionPageInit"));
}

TEST_F(Commandes, ToolBarAndPalettesShowTheirButtonsInOrderWithTheirHints)
{
    const struct {
        QWidget* barre;
        std::vector<QString> attendu;
    } barres[] = {
        {vttest::Controle(*fen, "PalettePrincipale"),
         {"btnNouveauQRB: Nouveau", "btnOuvrirQRB: Ouvrir", "btnEnregistreQRB: Enregistrer",
          "btnEnregistrerSous: Enregistrer sous", U("btnProprietesQRB: Propriétés"_utf8),
          U("btnParametreSitesWeb: Paramètres sites WEB"_utf8),
          U("btnTablesChampsBDD: Tables et champs : base de données"_utf8), U("btnParametresEmail: Paramètres e-mail"_utf8),
          U("btnParametresLangues: Paramètres langues"_utf8), U("btnThemeDossier: Thème associé au dossier"_utf8),
          U("btnParametresGeneraux: Paramètres généraux"_utf8),
          "btnPublicationSitesDistants: Synchronisation sites local et distants", U("btnRefreshQRB: Rafraîchir"_utf8),
          "btnEditeurExterne: Editeur externe"}},
        {vttest::Enfant<QWidget>(*fen, "PaletteModeFiche"),
         {U("spbProprietesGenerales: Propriétés générales"_utf8), "spbAjoutTraitement: Ajout sous-traitement",
          "spbAjoutClasseurOnglets: Ajout classeur onglets", U("spbDelimiteurCreation: Ajout délimiteur création"_utf8),
          "spbConteneurFlottant: Ajout conteneur flottant",
          U("spbListeLiens: Liste des tâches"_utf8), "spbOrdreBlocs: Position des traitements dans le panneau",
          "btnSupprimerQRB2: Supprimer", U("spbRetourTrtAppelant: Accès au traitement appelant"_utf8),
          U("sbpApercuNavigateur: Aperçu dans navigateur"_utf8), "spbVoirSource: Voir comme source"}},
        {vttest::Enfant<QWidget>(*fen, "PaletteTrtsNonVisuels"),
         {U("spbProprietesGenerales2: Propriétés générales"_utf8), "btnSupprimerQRB3: Supprimer",
          U("spbRetourTrtAppelant2: Accès au traitement appelant"_utf8),
          U("sbpApercuNavigateur2: Aperçu dans navigateur"_utf8), "spbVoirSource2: Voir comme source"}},
        {vttest::Enfant<QWidget>(*fen, "PaletteModeSource"),
         {"spbCherche: Cherche", "spbChercheRemplace: Cherche/Remplace", "spbVoirFiche: Voir comme fiche"}},
    };
    for (const auto& b : barres) {
        ASSERT_NE(b.barre, nullptr);
        EXPECT_EQ(DecritBarre(b.barre), b.attendu) << b.barre->objectName().toStdString();
    }
}

TEST_F(Commandes, WithoutDossierTheDossierAndPaletteCommandsDoNothing)
{
    ASSERT_FALSE(fen->Controleur().Gestionnaire());
    ASSERT_FALSE(fen->Sonde);
    VeilleModale veille;
    for (const char* nom :
         {"ParametreSitesWeb", "ConfigurationTables", "ThemesVisuels", "PublicationSites", "IntegrationComposant"})
        vttest::Commande(*fen, nom)->trigger();
    for (const char* nom : {"btnParametreSitesWeb", "btnTablesChampsBDD", "btnThemeDossier", "btnPublicationSitesDistants",
                            "spbProprietesGenerales", "spbAjoutTraitement", "spbAjoutClasseurOnglets",
                            "spbDelimiteurCreation", "spbConteneurFlottant", "spbListeLiens", "spbOrdreBlocs", "spbRetourTrtAppelant"})
        vttest::Outil(*fen, nom)->click();
    QApplication::processEvents();
    EXPECT_TRUE(veille.ouvertes.empty());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(vttest::Enfant<QScrollArea>(*fen, "Container")->verticalScrollBar()->value(), 0);
}

TEST_F(Commandes, WheelMovesTheDesignAreaBy50NeverAboveTheTopAndAClickKeepsThePlace)
{
    auto* page = new QWidget;
    page->resize(800, 5000);
    vttest::Enfant<QScrollArea>(*fen, "Container")->setWidget(page);
    QApplication::processEvents();
    QScrollBar* barre = vttest::Enfant<QScrollArea>(*fen, "Container")->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 200);
    QWidget* vue = vttest::Enfant<QScrollArea>(*fen, "Container")->viewport();
    auto roulette = [&](int pas) {
        QWheelEvent e(QPointF(10, 10), vue->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, pas), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &e);
    };
    roulette(120);
    EXPECT_EQ(barre->value(), 0);
    roulette(-120);
    roulette(-120);
    EXPECT_EQ(barre->value(), 100);
    roulette(120);
    EXPECT_EQ(barre->value(), 50);
    roulette(120);
    roulette(120);
    EXPECT_EQ(barre->value(), 0);

    barre->setValue(300);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(10, 10), vue->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vue, &relache);
    EXPECT_EQ(barre->value(), 300);
    EXPECT_EQ(QApplication::focusWidget(), vttest::Enfant<QTreeWidget>(*fen, "PourMouseWheel"));
}

// A zone without line of its own: only its control's box matters here.
class ControleTest : public TAdvControle {
public:
    ControleTest() : TAdvControle(false) {}
    int DonneGauche() const override { return g; }
    int DonneHaut() const override { return h; }
    int DonneLargeur() const override { return 50; }
    int DonneHauteur() const override { return 20; }
    void FixeGauche(int x) override { g = x; }
    void FixeHaut(int y) override { h = y; }
    void FixeTailleWidget(int, int) override {}
    void FixeVisible(bool) override {}
    bool EstVisible() const override { return true; }
    int g = 100, h = 100;
};

TEST_F(Commandes, KeyHidesTheTipAndArrowsStillReachTheActiveDesignWindow)
{
    vttest::TempDir dir;
    TFenMessageInfo astuce(nullptr, (dir / "VantorTool-builder.ini").string());
    TFenMessageInfo* precedente = FenMessageInfo;
    FenMessageInfo = &astuce;
    TStructureQRB doc;
    StructureQRBCourante = &doc;
    QScrollArea* container = vttest::Enfant<QScrollArea>(*fen, "Container");
    auto* fenetre = new TFenetreIntegreeQt(vttest::ServicesInstalles(), container, 0, 0, 600, 300, true, false);
    auto* zone = new TTableauZoneType(fenetre->DonneStructure(), nullptr);
    auto* controle = new ControleTest;
    zone->ComposantProprietaire = fenetre;
    zone->AttacheControle(controle);
    fenetre->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(zone));
    fenetre->FormMouseDown(BoutonSouris::Gauche, false, 110, 110);
    fenetre->FormMouseUp(BoutonSouris::Gauche, false, 110, 110);
    doc.Visionneur.ObjetsDessines.push_back(std::make_unique<TStructureObjDessinesQt>(fenetre, false, fenetre));
    fenetre->Active = true;
    vttest::Enfant<QTreeWidget>(*fen, "PourMouseWheel")->setFocus();
    QApplication::processEvents();

    astuce.AfficheMessage(10000, "Utilisez le filtre par type pour");
    ASSERT_TRUE(astuce.isVisible());
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fen.get();
    QKeyEvent droite(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(cible, &droite);
    EXPECT_FALSE(astuce.isVisible());
    EXPECT_EQ(controle->g, 101);
    EXPECT_TRUE(fen->TraiteToucheFenPrinc(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(controle->h, 101);

    doc.Visionneur.ObjetsDessines.clear();
    delete fenetre;
    StructureQRBCourante = nullptr;
    FenMessageInfo = precedente;
}

// Sets an environment variable for the life of the object.
class Environnement {
public:
    Environnement(const char* nom, const std::string& valeur) : nom_(nom)
    {
        if (const char* v = std::getenv(nom))
            ancienne_ = v, avait_ = true;
        ::setenv(nom, valeur.c_str(), 1);
    }
    ~Environnement()
    {
        if (avait_)
            ::setenv(nom_, ancienne_.c_str(), 1);
        else
            ::unsetenv(nom_);
    }

private:
    const char* nom_;
    std::string ancienne_;
    bool avait_ = false;
};

TEST_F(Commandes, HelpStartsTheReaderOnTheManualOrSaysThatNoneIsSet)
{
    fen->Controleur().LecteurPdf.clear();
    vttest::Commande(*fen, "menuAide")->trigger();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, plat::Ansi("Aucune Reader pdf paramétré - Menu préférences"));

    // A reader that writes its arguments, one a line, into a file next to it.
    vttest::TempDir dir;
    const fs::path home = dir / "mon programme";
    fs::create_directories(home);
    const fs::path lecteur = dir / "lecteur pdf.sh";
    const fs::path sortie = dir / "arguments";
    vttest::WriteBytes(lecteur, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + sortie.string() +
                                    ".tmp'\nmv '" + sortie.string() + ".tmp' '" + sortie.string() + "'\n");
    fs::permissions(lecteur, fs::perms::owner_all);
    Environnement env("VANTORTOOL_HOME", home.string());
    fen->Controleur().LecteurPdf = lecteur.string();
    vttest::Commande(*fen, "menuAide")->trigger();
    ASSERT_TRUE(vttest::Attends([&] { return fs::exists(sortie); }, 60000));
    EXPECT_EQ(vttest::ReadBytes(sortie),
              "/A\npagemode=bookmarks\n" + (home / "VANTORTOOL - Manuel Administrateur.pdf").string() + "\n");
    EXPECT_EQ(messages.messages.size(), 1u);
}

// A script engine that writes the component's QRB and names it.
class MoteurComposant : public TServiceScriptModele {
public:
    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& a) override
    {
        appels.push_back(a);
        vttest::WriteBytes(qrb, "[tpl_page]\r\nTypeTraitement=0\r\n");
        *cheminSortie = qrb;
        return true;
    }
    std::string qrb;
    std::vector<TAppelScriptModele> appels;
};

TEST_F(Commandes, ComponentIntegrationAsksToSaveTheModifiedQRBBeforeReplacingIt)
{
    vttest::TempDir dir;
    const fs::path home = dir / "programme";
    const fs::path composant = home / "Modeles" / "Systeme" / "Composants" / "agenda";
    fs::create_directories(composant);
    vttest::WriteBytes(composant / "script.sys", "");
    Environnement env("VANTORTOOL_HOME", home.string());
    const fs::path config = dir / "crm" / "system" / "config";
    fs::create_directories(config);
    vttest::WriteBytes(dir / "crm" / "system" / "config.conf", "[GENERAL]\r\n");
    const std::string ancien = (config / "ancien.qrb").string();
    vttest::WriteBytes(ancien, "[tpl_page]\r\nTypeTraitement=0\r\n");
    MoteurComposant moteur;
    moteur.qrb = (config / "agenda.qrb").string();
    plat::ServiceInstalle<TServiceScriptModele> installeMoteur(&moteur);

    fen->Controleur().FixeGestionnaire(
        std::make_unique<TGestionnaireFenetrePerso>(dir.str() + "/crm", dir.str(), "crm"));
    fen->Sonde = std::make_unique<TLocalTCPConnexion>();
    fen->Controleur().Gestionnaire()->ModeSource = true;
    fen->Controleur().Gestionnaire()->CheminQRB = ancien;
    fen->Controleur().Gestionnaire()->MarqueModifie(true);

    // The chooser takes the one component, the wizard the folder it opens on.
    VeilleModale veille([](QWidget* w) {
        if (auto* choix = qobject_cast<TFenChoixComposant*>(w)) {
            auto* lstComposants = vttest::Enfant<QListWidget>(choix, "lstComposants");
            if (lstComposants->count() != 1)
                return false;
            // Its title whole, the dialog within the screen.
            EXPECT_EQ(vttest::TitreCoupe(*choix), "");
            EXPECT_TRUE(choix->screen()->availableGeometry().contains(choix->frameGeometry()));
            lstComposants->setCurrentRow(0);
            QMetaObject::invokeMethod(vttest::Enfant<QPushButton>(choix, "btnOK"), "click", Qt::QueuedConnection);
            return true;
        }
        if (auto* assistant = qobject_cast<TFenAssistantCreationDossierComposant*>(w)) {
            EXPECT_EQ(vttest::Enfant<QLineEdit>(assistant, "edtNomDossierEnCours")->text(), "system/config");
            QMetaObject::invokeMethod(vttest::Enfant<QPushButton>(assistant, "btnOK"), "click", Qt::QueuedConnection);
            return true;
        }
        return false;
    });

    // Cancel: the script ran, but the QRB open before stays, with its changes.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    vttest::Commande(*fen, "IntegrationComposant")->trigger();
    ASSERT_EQ(moteur.appels.size(), 1u);
    EXPECT_EQ(moteur.appels[0].Mode, 2);
    EXPECT_EQ(plat::CheminNatif(moteur.appels[0].Modele), plat::CheminNatif(composant.string() + "/script.sys"));
    EXPECT_EQ(plat::CheminNatif(moteur.appels[0].RepComposant), plat::CheminNatif(config.string()));
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].texte, "Enregistrer les modifications");
    EXPECT_EQ(fen->Controleur().Gestionnaire()->CheminQRB, ancien);
    EXPECT_TRUE(fen->Controleur().Gestionnaire()->EstModifie());

    // No: the changes are dropped and the component's QRB is open.
    messages.messages.clear();
    messages.reponsesAnnulables = {plat::ReponseQuestion::Non};
    vttest::Commande(*fen, "IntegrationComposant")->trigger();
    ASSERT_EQ(moteur.appels.size(), 2u);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages[0].texte, "Enregistrer les modifications");
    EXPECT_EQ(fen->Controleur().Gestionnaire()->CheminQRB, moteur.qrb);
    EXPECT_FALSE(fen->Controleur().Gestionnaire()->EstModifie());
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "agenda.qrb");
    EXPECT_EQ(std::vector<std::string>({"TFenChoixComposant", "TFenAssistantCreationDossierComposant",
                                        "TFenChoixComposant", "TFenAssistantCreationDossierComposant"}),
              veille.ouvertes);
}

// With no component at all the chooser's OK still closes it; the wizard then stays open at
// "Suivant" (there is no component to copy) until the user cancels, and no script runs.
TEST_F(Commandes, ComponentChooserWithoutAnyComponentClosesOnOkAndTheWizardWaitsForCancel)
{
    vttest::TempDir dir;
    const fs::path home = dir / "programme";
    fs::create_directories(home);
    Environnement env("VANTORTOOL_HOME", home.string());
    const fs::path config = dir / "crm" / "system" / "config";
    fs::create_directories(config);
    vttest::WriteBytes(dir / "crm" / "system" / "config.conf", "[GENERAL]\r\n");
    MoteurComposant moteur;
    moteur.qrb = (config / "agenda.qrb").string();
    plat::ServiceInstalle<TServiceScriptModele> installeMoteur(&moteur);
    fen->Controleur().FixeGestionnaire(
        std::make_unique<TGestionnaireFenetrePerso>(dir.str() + "/crm", dir.str(), "crm"));
    fen->Sonde = std::make_unique<TLocalTCPConnexion>();

    int composants = -1;
    bool resteOuvert = false;
    VeilleModale veille([&](QWidget* w) {
        if (auto* choix = qobject_cast<TFenChoixComposant*>(w)) {
            composants = vttest::Enfant<QListWidget>(choix, "lstComposants")->count();
            QMetaObject::invokeMethod(vttest::Enfant<QPushButton>(choix, "btnOK"), "click", Qt::QueuedConnection);
            return true;
        }
        if (auto* assistant = qobject_cast<TFenAssistantCreationDossierComposant*>(w)) {
            QTimer::singleShot(0, assistant, [assistant, &resteOuvert] {
                vttest::Enfant<QPushButton>(assistant, "btnOK")->click();
                resteOuvert = assistant->isVisible();
                vttest::Enfant<QPushButton>(assistant, "btnAnnuler")->click();
            });
            return true;
        }
        return false;
    });
    vttest::Commande(*fen, "IntegrationComposant")->trigger();
    EXPECT_EQ(composants, 0);
    EXPECT_EQ(std::vector<std::string>({"TFenChoixComposant", "TFenAssistantCreationDossierComposant"}),
              veille.ouvertes);
    EXPECT_TRUE(resteOuvert);
    EXPECT_TRUE(veille.restees.empty());
    EXPECT_TRUE(moteur.appels.empty());
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
