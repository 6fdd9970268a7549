/*
 * Tests the main window together with the services it offers to the rest of the program: the wait
 * window, the local server's status line, two modal dialogs and the structure view's container.
 * The fixture builds a fresh window for each test and installs the services around it, with a fake
 * message service that records what would be shown. Tests mostly call through ServicesStructure()
 * and then read the named widgets. Those that need a dossier or database point the program's
 * globals at local objects and clear them before these go out of scope. Modal dialogs are answered
 * by handlers registered before the call that opens them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "platform/Services.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"

namespace {

using vttest::Attends;

using vttest::QuandModal;

// Each service object is declared before its installer, so members destroyed in reverse order
// uninstall a service while it still exists.
class FenetrePrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        // The wait window is created with the main window as argument and after it, which is why
        // TearDown releases them in the opposite order.
        attente = std::make_unique<TFenAttenteChargementQRB>(fen.get());
        fen->show();
    }
    void TearDown() override
    {
        // The wait window goes first: if the main window is its Qt parent, destroying that one
        // first would delete the child and leave this pointer dangling. Resetting an empty pointer
        // does nothing, so a test may already have released the three itself.
        attente.reset();
        fen.reset();
        fenInstallee.reset();
    }

    // The services `main` installs.
    TServicesStructureQt services;
    TAffichageConnexionLocaleQt affichage;
    plat::ServiceInstalle<TServicesStructure> installeServices{&services};
    plat::ServiceInstalle<TAffichageConnexionLocale> installeAffichage{&affichage};
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
    std::unique_ptr<TFenAttenteChargementQRB> attente;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
};

} // namespace

TEST_F(FenetrePrincipale, WaitWindowWithoutDurationStaysUntilHidden)
{
    ASSERT_EQ(FenPrinc, fen.get());
    // A duration of -1 means no automatic hiding; the window stays until MasqueAttente is called.
    ServicesStructure().AfficheAttente("Sauvegarde de la structure en cours", -1);
    EXPECT_TRUE(attente->isVisible());
    EXPECT_FALSE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());
    EXPECT_EQ(vttest::Enfant<QLabel>(*attente, "lblTitre")->text(), "Sauvegarde de la structure en cours");
    QElapsedTimer t;
    t.start();
    // Events are pumped for 300 ms so that a timer wrongly started would get its chance to fire.
    while (t.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(attente->isVisible());
    ServicesStructure().MasqueAttente();
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());
}

TEST_F(FenetrePrincipale, TimedWaitWindowHidesItselfAndBringsThePanelBack)
{
    fen->AfficheAttente(plat::Ansi("Aucune connexion Internet locale détectée"), 1);
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLabel>(*attente, "lblTitre")->text()),
              plat::Ansi("Aucune connexion Internet locale détectée"));
    EXPECT_FALSE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(Attends([&] { return !attente->isVisible(); }, 60000));
    // The duration of 1 is a second. The clock starts after the window is shown and Qt's default
    // timers may fire slightly early, so 900 ms is accepted as the lower bound; the 60000 above
    // just bounds the wait on a slow machine.
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_TRUE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());

    // Shown again without duration before the delay of an earlier timed showing ran out: it stays.
    fen->AfficheAttente("a", 1);
    // The second call has to cancel the first one's pending hide. Waiting 1300 ms goes past the
    // second that "a" was given, so a timer left running would have hidden "b".
    fen->AfficheAttente("b", -1);
    t.restart();
    while (t.elapsed() < 1300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(attente->isVisible());
    EXPECT_FALSE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());
}

TEST_F(FenetrePrincipale, StatusLineShowsTheStateOfTheLocalServer)
{
    TGestionnaireBDD bdd("crm");
    // The global points to a local object, so it is set back to null at the end of the test,
    // before `bdd` is destroyed.
    GestionnaireBDD = &bdd;
    EXPECT_FALSE(ServicesStructure().TesteConnexionServeurLocal(true));   // no local site
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "lblInfoConnexionLocale")
                    ->text()
                    .startsWith("La connexion avec le serveur local est non"));
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpKo")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpOk")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->isVisible());

    vttest::ServeurHttpTest serveur;
    auto local = std::make_unique<TParamSiteWeb>();
    // This flag marks the site as the local one. With no site in the list, the call above could
    // only report a failed connection.
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur.Url("/crm");
    bdd.Sites.push_back(std::move(local));
    EXPECT_TRUE(ServicesStructure().TesteConnexionServeurLocal(false));   // state changed: shown
    // Both sides are brought to the program's own character encoding, as the accented letter would
    // otherwise compare as different bytes.
    EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLabel>(*fen, "lblInfoConnexionLocale")->text()), plat::Ansi("Prêt"));
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpOk")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpKo")->isVisible());
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->isVisible());
    EXPECT_TRUE(ConnexionLocaleOk);
    GestionnaireBDD = nullptr;
}

TEST_F(FenetrePrincipale, ExchangeChooserRunsModallyOverTheMainWindow)
{
    vttest::TempDir dir;
    std::string config = (dir / "config.conf").string();
    TGestionnaireBDD bdd("crm");
    for (const char* nom : {"rdv", "clients"})
        bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
    std::string contacts, calendrier;

    QuandModal<TFenTableExchange>([](TFenTableExchange* d) {
        EXPECT_EQ(d->parentWidget(), FenPrinc);
        QComboBox* contact = vttest::Enfant<QComboBox>(d, "cboTableContact");
        // findText gives -1 for an unknown name, which would clear the selection, so both tables
        // have to be offered by the lists.
        contact->setCurrentIndex(contact->findText("clients"));
        QComboBox* action = vttest::Enfant<QComboBox>(d, "cboTableAction");
        action->setCurrentIndex(action->findText("rdv"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(ServicesStructure().ChoisitTablesExchange(bdd, config, contacts, calendrier));
    // The contact list feeds the third argument and the action list the fourth; the file holds the
    // same pair with the calendar's line first.
    EXPECT_EQ(contacts, "clients");
    EXPECT_EQ(calendrier, "rdv");
    EXPECT_EQ(vttest::ReadBytes(config), "[EXCHANGE]\r\nTableCalendrier=rdv\r\nTableContacts=clients\r\n");

    // Cancelling is reported by the return value alone here; the file isn't read again.
    QuandModal<TFenTableExchange>([](TFenTableExchange* d) { vttest::Enfant<QPushButton>(d, "btnAnnuler")->click(); });
    EXPECT_FALSE(ServicesStructure().ChoisitTablesExchange(bdd, config, contacts, calendrier));
}

TEST_F(FenetrePrincipale, DirectUpdateRunsModallyAndReportsItsFailure)
{
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "crm" / "dossiers" / "compta");
    TDossierOuvert dossier((dir / "crm" / "dossiers" / "compta").string(), (dir / "crm").string(), "compta");
    // The globals are set before the update is started, and each points to an object of this
    // function.
    DossierOuvert = &dossier;
    TParamGeneraux generaux;
    ParamGeneraux = &generaux;
    vttest::ServeurHttpTest serveur;
    TGestionnaireBDD bdd("compta");
    auto local = std::make_unique<TParamSiteWeb>();
    local->NomCle = "local";
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur.Url("/crm");
    bdd.Sites.push_back(std::move(local));
    GestionnaireBDD = &bdd;

    serveur.Repond("/crm/sources/interne/sync_bdd/sync_exec.php", vttest::ReponseScriptee{});
    vttest::ReponseScriptee passe;
    // The leading 0 is not part of the text logged: "0Fin" appears as the single line "Fin".
    passe.corps = "0Fin";
    serveur.Repond("/crm/sources/interne/sync_bdd/jrs_sql.php", passe);
    QuandModal<TFenSynchroBddDirecteLocale>([](TFenSynchroBddDirecteLocale* d) {
        ASSERT_TRUE(Attends([d] { return d->Termine(); }));
        EXPECT_EQ(d->LignesJournal(), std::vector<std::string>{"Fin"});
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    bool echec = false;
    ServicesStructure().SynchroBddDirecteLocale(echec, "");
    EXPECT_FALSE(echec);

    // A server without the script: the failure reaches the caller.
    vttest::ServeurHttpTest autre;
    // The same site is redirected to a second server for which no reply was scripted. `echec` is
    // still false from the first run, so a true value can only come from this one.
    bdd.Sites[0]->UrlSite = autre.Url("/crm");
    QuandModal<TFenSynchroBddDirecteLocale>([](TFenSynchroBddDirecteLocale* d) {
        ASSERT_TRUE(Attends([d] { return d->Termine(); }));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    ServicesStructure().SynchroBddDirecteLocale(echec, "");
    EXPECT_TRUE(echec);
    // Exactly one message over both runs also shows that the successful one raised none.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Connexion Internet impossible");

    GestionnaireBDD = nullptr;
    ParamGeneraux = nullptr;
    DossierOuvert = nullptr;
}

TEST_F(FenetrePrincipale, PageOfTheStructureViewIsPublishedToTheDesignSurface)
{
    ASSERT_NE(plat::Service<TServicesFenPrinc>().DonneContainer(), nullptr);
    EXPECT_EQ(plat::Service<TServicesFenPrinc>().DonneContainer(), vttest::Enfant<QScrollArea>(*fen, "Container"));
    // The cast gives both sides the same pointer type, so the comparison is about the address of
    // the widget.
    EXPECT_EQ(plat::Service<TServicesFenPrinc>().DonnePourMouseWheel(),
              static_cast<QWidget*>(vttest::Enfant<QTreeWidget>(*fen, "PourMouseWheel")));
    EXPECT_TRUE(
        vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isAncestorOf(vttest::Enfant<QScrollArea>(*fen, "Container")));
    // The window is released early, in TearDown's order, because the last check needs it gone: the
    // service still answers, but with a null container instead of a dangling one.
    attente.reset();
    fen.reset();
    fenInstallee.reset();
    EXPECT_EQ(plat::Service<TServicesFenPrinc>().DonneContainer(), nullptr);
}
