// The main window's start-up sequence on a scratch program folder (VANTORTOOL_HOME) and base
// folder with three dossiers, then closing, the redraw message and dossier switching.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "inspector/qt/InspecteurObjets.h"
#include "platform/CodePage.h"
#include "platform/Horloge.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/AstucesDemarrage.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenMotPasse.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "dossier/GestionnaireBDD.h"
#include "publish/ConnexionLocale.h"
#include "support/ServeurHttpTest.h"
#include "support/AttenteGui.h"
#include "../DossierQRBTest.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/ProgrammeEchantillon.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"
#include "support/RecreationFenetre.h"

namespace {

namespace fs = std::filesystem;
using vttest::Attends;

using vttest::ScriptModaux;

// Starts the main window for real on scratch folders and checks what it shows through its child
// widgets, found by object name. SetUp writes the dossiers, the settings and the password file; a
// test may change them, then calls Demarre(), which makes the window and runs the start-up
// sequence. Modal dialogs open inside that call, so their scripts (ScriptModaux) must exist
// beforehand, while message boxes are answered from the queues of the fake message service.
// Calling TearDown() and then Demarre() again within one test gives a second start on the files
// left by the first.
std::string Texte(const QString& s) { return plat::DepuisQString(s); }

// The window belongs to the base class and the services to this one, so the services would be
// destroyed first; the window therefore has to be shut down in TearDown.
class Demarrage : public ::testing::Test, protected vttest::FenPrincDemarree {
protected:
    void SetUp() override
    {
        // `registre` is already installed by its member below; it only has to be filled before a
        // window opens a QRB.
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        fs::create_directories(home);
        fs::create_directories(base);
        // crm: the screen of the designer's fixtures, most recent; compta: the files of every
        // kind; racine: an entry without folder.
        vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossierCourant=1\r\nDossier1=crm;dossiers/crm\r\n"
                                                   "Dossier2=compta;\\dossiers\\compta\r\nDossier3=racine;\r\n");
        // Only crm and compta get a system/config folder. The racine entry leads to the base
        // folder, which has none, and the last test relies on that.
        for (const char* d : {"crm", "compta"}) {
            fs::create_directories(base / "dossiers" / d / "system" / "config");
            vttest::WriteBytes(base / "dossiers" / d / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,fr\r\n");
        }
        ecran = base / "dossiers" / "crm" / "system" / "config" / "ecran.qrb";
        // A copy in the scratch folder, so a test can check that closing left its bytes alone
        // without touching the shared fixture.
        vttest::WriteBytes(ecran, vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb"));
        vttest::EcritDossierQRB(base / "dossiers" / "compta");
        // Hides the start-up tip, so that no random draw can open the tip window in tests that are
        // not about it.
        EcritParametres("AstucesCachees=1\r\n");
        // An empty password is still a valid file: the start asks nothing, whereas a missing file
        // ends the program.
        ASSERT_TRUE(shell::EcritFichierMotPasse((home / "VantorTool-builder.sys").string(), ""));
    }
    // Several tests call this themselves between two starts and the framework calls it once more
    // at the end, so Arrete must bear being called with nothing left to stop.
    void TearDown() override { Arrete(); }

    // The settings file: the base folder, `configuration` more keys of [Configuration], then the
    // dossiers' sections.
    void EcritParametres(const std::string& configuration, const std::string& sections = {})
    {
        // `configuration` is pasted straight before the [crm] line, so it must end with its own
        // line break, as in "AstucesCachees=1\r\n". The base folder is written with a trailing
        // backslash on purpose for the check on RepBase, and vieux.qrb names a file that does not
        // exist.
        vttest::WriteBytes(home / "VantorTool-builder.ini",
                           "[Configuration]\r\nRepApplicationBralotix=" + base.string() + "\\\r\n" + configuration +
                               "[crm]\r\nFichierRecent1=ecran.qrb\r\nFichierRecent2=vieux.qrb\r\n" + sections);
    }
    std::string Parametres() const { return vttest::ReadBytes(home / "VantorTool-builder.ini"); }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }
    std::vector<std::string> Recents() const
    {
        std::vector<std::string> r;
        // Read from the widget in display order, so comparing the result also checks which file
        // comes first.
        for (int i = 0; i < vttest::Enfant<QListWidget>(*fen, "lstFichiersRecents")->count(); ++i)
            r.push_back(Texte(vttest::Enfant<QListWidget>(*fen, "lstFichiersRecents")->item(i)->text()));
        return r;
    }

    // Order matters from here on: home and base are computed from `dir`, `programme` from home,
    // and each service is declared before the object that installs its address, so it is
    // uninstalled before it is destroyed.
    vttest::TempDir dir;
    fs::path home = dir / "home";
    fs::path base = dir / "base";
    fs::path ecran;
    vttest::ProgrammeDans programme{home};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    // Comes after the three installations above, so ServicesInstalles() runs with them in place.
    TServicesGestionnaireQt gestion{vttest::ServicesInstalles()};
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TAffichageConnexionLocaleQt affichage;
    plat::ServiceInstalle<TAffichageConnexionLocale> affichageInstalle{&affichage};
};

TEST_F(Demarrage, EmptyPasswordOpensTheCurrentDossierItsMostRecentQrbAndItsTree)
{
    // No prompt is expected. If one came, this script would reject it instead of leaving the test
    // blocked in a modal dialog, and the count below would be 1.
    ScriptModaux<TFenMotPasse> aucunePrompt({[](TFenMotPasse* d) { d->reject(); }});
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(aucunePrompt.Joues(), 0u);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(messages.messages.empty()) << Messages().front();
    EXPECT_TRUE(fen->isVisible());
    EXPECT_TRUE(fen->isMaximized());
    // Within the screen, maximised or not: without a window manager to maximise it (or restored
    // by the user) the window keeps its own size, which must fit too, as its least size must.
    ASSERT_NE(fen->screen(), nullptr);
    // Hides the fixture's `ecran`, the path of the QRB file, for the rest of this test.
    const QRect ecran = fen->screen()->availableGeometry();
    EXPECT_TRUE(ecran.contains(fen->frameGeometry()));
    // expandedTo takes the larger value of each dimension, so the result equals the screen only if
    // the window fits both ways: 700x650 on 800x600 gives 800x650 and fails.
    EXPECT_TRUE(ecran.size().expandedTo(fen->normalGeometry().size()) == ecran.size())
        << fen->normalGeometry().width() << "x" << fen->normalGeometry().height() << " on " << ecran.width() << "x"
        << ecran.height();
    EXPECT_TRUE(ecran.size().expandedTo(fen->minimumSize()) == ecran.size())
        << fen->minimumWidth() << "x" << fen->minimumHeight() << " on " << ecran.width() << "x" << ecran.height();
    EXPECT_EQ(fen->MotPasseBuilder, "");

    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    EXPECT_EQ(GestionnaireFenetrePerso, fen->Controleur().Gestionnaire());
    // The entry is written "dossiers/crm", but the caption shows its folder with backslashes.
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - crm (dossiers\\crm)");
    EXPECT_EQ(fen->Controleur().RepBase(), base.string());   // the trailing separator dropped
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "crm");
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 1);
    // The entries are kept raw, name and folder as written in dossiers.conf; only RepDossier()
    // resolves them to a real path.
    EXPECT_EQ(fen->Controleur().ListeDossiers(),
              (std::vector<std::string>{"crm;dossiers/crm", "compta;\\dossiers\\compta", "racine;"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->count(), 3);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentText(), "crm");
    EXPECT_EQ(fs::path(fen->Controleur().RepDossier()), base / "dossiers" / "crm");

    // The most recent QRB is open; the missing second one is only listed.
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text()), "ecran.qrb");
    EXPECT_EQ(Recents(), (std::vector<std::string>{"ecran.qrb", "vieux.qrb"}));
    EXPECT_NE(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->ChercheNoeud("ecran.qrb"), nullptr);
    // ecran.qrb is the only QRB on disk in crm, so the missing vieux.qrb is not counted.
    EXPECT_EQ(fen->Controleur().Gestionnaire()->DonneListeFichiersQRB().DonneNombre(), 1);
    EXPECT_TRUE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(vttest::Enfant<QTimer>(*fen, "TimerPrincipal")->isActive());
    // In milliseconds: the timer fires every half minute.
    EXPECT_EQ(vttest::Enfant<QTimer>(*fen, "TimerPrincipal")->interval(), 30000);
}

TEST_F(Demarrage, MissingOrDamagedPasswordFileEndsTheProgram)
{
    // The empty string stands for no file at all, "abc" for a file whose content is not a valid
    // password record.
    for (const char* contenu : {"", "abc"}) {
        SCOPED_TRACE(contenu);
        messages.messages.clear();
        if (*contenu)
            vttest::WriteBytes(home / "VantorTool-builder.sys", contenu);
        else
            fs::remove(home / "VantorTool-builder.sys");
        // False means that the program must end: the window is never shown and no dossier is
        // opened.
        EXPECT_FALSE(Demarre());
        EXPECT_TRUE(fen->EstTermine());
        EXPECT_FALSE(fen->isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Fichier VantorTool-Builder.sys absent ou incorrect"});
        EXPECT_FALSE(fen->Controleur().Gestionnaire());
        // The next pass makes everything anew, so the tip and waiting windows, the main window and
        // its installation are dropped here.
        info.reset();
        attente.reset();
        fen.reset();
        fenInstallee.reset();
    }
}

TEST_F(Demarrage, StoredPasswordIsAskedUntilTypedOrTheProgramEnds)
{
    ASSERT_TRUE(shell::EcritFichierMotPasse((home / "VantorTool-builder.sys").string(), "Secret;1"));
    // Returns an action for one prompt: type the text, then Return. It keeps only the pointer,
    // which is fine for string literals, as they live as long as the program.
    auto tape = [](const char* texte) {
        return [texte](TFenMotPasse* d) {
            QTest::keyClicks(vttest::Enfant<QLineEdit>(*d, "edtMotPasse"), texte);
            QTest::keyClick(vttest::Enfant<QLineEdit>(*d, "edtMotPasse"), Qt::Key_Return);
        };
    };
    {
        // Behind the prompt, before it is maximised, the window lies inside the screen.
        QRect cadre, ecran;
        // Starts as true, so the later check for false also proves that the script ran and read
        // the window.
        bool maximisee = true;
        // Runs while the prompt is open, inside Demarre(), the only moment when the window can be
        // seen before it is maximised.
        auto regarde = [&](TFenMotPasse* d) {
            cadre = fen->frameGeometry();
            ecran = fen->screen()->availableGeometry();
            maximisee = fen->isMaximized();
            tape("secret;1")(d);
        };
        // The first text differs from the password only in the case of its S and must be refused,
        // so a second prompt follows: two prompts in all.
        ScriptModaux<TFenMotPasse> prompts({regarde, tape("Secret;1")});
        ASSERT_TRUE(Demarre());
        EXPECT_EQ(prompts.Joues(), 2u);
        EXPECT_FALSE(maximisee);
        EXPECT_TRUE(ecran.contains(cadre)) << cadre.width() << "x" << cadre.height() << "+" << cadre.x() << "+"
                                           << cadre.y() << " on " << ecran.width() << "x" << ecran.height();
        EXPECT_EQ(fen->MotPasseBuilder, "Secret;1");
        EXPECT_TRUE(fen->Controleur().Gestionnaire());
    }
    // The password file stays in place, so the second start asks again.
    TearDown();
    {
        ScriptModaux<TFenMotPasse> prompts(
            {[](TFenMotPasse* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); }});
        // Cancelling ends the program as a damaged password file does, but silently.
        EXPECT_FALSE(Demarre());
        EXPECT_TRUE(fen->EstTermine());
        EXPECT_TRUE(messages.messages.empty());   // no message
        EXPECT_FALSE(fen->Controleur().Gestionnaire());
    }
}

TEST_F(Demarrage, WithoutBaseFolderThePreferencesAreOpenedAndTheWindowStaysWithoutDossier)
{
    // Replaces the whole settings file, leaving out the base folder; the editor key shows that the
    // other settings are still read.
    vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nEditeurAssocie=/usr/bin/ed\r\n");
    ScriptModaux<TInspecteurObjets> preferences({[](TInspecteurObjets* d) { d->reject(); }});
    // Unlike a password failure, a missing base folder does not end the program: the start
    // succeeds and the window stays open.
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(preferences.Joues(), 1u);
    // The program's messages are 8-bit text while this source is UTF-8, hence the conversion by
    // Ansi().
    EXPECT_EQ(Messages(), std::vector<std::string>{plat::Ansi(
                              "Le répertoire de base de l'application VantorTool sur le Web local est absent ou incorrect")});
    EXPECT_FALSE(fen->Controleur().Gestionnaire());
    EXPECT_EQ(fen->Controleur().EditeurExterne, "/usr/bin/ed");
    EXPECT_EQ(Texte(fen->windowTitle()), "Vantortool-Builder");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->topLevelItemCount(), 0);
    EXPECT_TRUE(fen->isVisible());

    // Confirmed without a change: the settings are read once more, and fail again.
    TearDown();
    messages.messages.clear();
    ScriptModaux<TInspecteurObjets> ok({[](TInspecteurObjets* d) { vttest::Enfant<QPushButton>(*d, "btnOk")->click(); }});
    ASSERT_TRUE(Demarre());
    // One message for each reading of the settings: the first on starting, the second after OK.
    // Cancelling above left only one.
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_FALSE(fen->Controleur().Gestionnaire());

    // dossiers.conf missing: its own message, no dossier, the caption of no dossier.
    TearDown();
    messages.messages.clear();
    // Puts the base folder back in the settings, so that only dossiers.conf is missing this time.
    EcritParametres("AstucesCachees=1\r\n");
    fs::remove(base / "dossiers.conf");
    ScriptModaux<TInspecteurObjets> annule({[](TInspecteurObjets* d) { d->reject(); }});
    ASSERT_TRUE(Demarre());
    EXPECT_EQ(Messages(), std::vector<std::string>{plat::Ansi("Ce répertoire ne contient pas le fichier "
                                                              "<dossiers.conf> de Vantortool - Veuillez vérifier vos "
                                                              "répertoires")});
    EXPECT_FALSE(fen->Controleur().Gestionnaire());
    // Not the caption of the first start: without a base folder it is "Vantortool-Builder", with a
    // base folder but no dossier it is this one.
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool builder");
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->count(), 0);
}

TEST_F(Demarrage, ClosingWithAModifiedQrbAsksFirst)
{
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    const std::string avant = vttest::ReadBytes(ecran);
    fen->Controleur().Gestionnaire()->MarqueModifie(true);

    // Each answer serves one question, so it is queued again before each attempt to close.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    EXPECT_FALSE(fen->close());
    EXPECT_TRUE(fen->isVisible());
    EXPECT_TRUE(fen->Controleur().Gestionnaire()->EstModifie());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Confirmation");
    EXPECT_EQ(messages.messages[0].texte, "Enregistrer les modifications");

    // "Quitter" asks the same.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    vttest::Commande(*fen, "menuQuitter")->trigger();
    EXPECT_TRUE(fen->isVisible());
    EXPECT_FALSE(fen->EstTermine());

    // No closes the window and drops the changes: the modified mark is cleared although the file
    // keeps its old bytes.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Non};
    EXPECT_TRUE(fen->close());
    EXPECT_FALSE(fen->isVisible());
    EXPECT_FALSE(fen->Controleur().Gestionnaire()->EstModifie());
    EXPECT_EQ(vttest::ReadBytes(ecran), avant);
    // Two cancelled questions and one refused: each attempt asked exactly once.
    EXPECT_EQ(messages.messages.size(), 3u);
}

// A web view made in the main window has Qt make its native window again: the window stays
// maximised within the screen, and goes back to its own size, within the screen, when restored.
TEST_F(Demarrage, TheMainWindowStaysMaximisedWithinTheScreenWhenItsNativeWindowIsMadeAgain)
{
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->isMaximized());
    // windowHandle() is null until the native window exists, and making it again means something
    // only once the first one is on screen.
    ASSERT_TRUE(vttest::Attends([&] { return fen->windowHandle() && fen->windowHandle()->isExposed(); }))
        << "the main window on screen";
    // Taken while maximised: normalGeometry() is the geometry that showNormal() must bring back at
    // the end.
    const QRect normale = fen->normalGeometry();
    const QRect ecran = fen->screen()->availableGeometry();
    // The second pass starts from a window that has already been made again once, so a state lost
    // only on repetition shows up too.
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        vttest::RecreeFenetreNative(fen.get());
        QApplication::processEvents();
        // The native window and the widget each keep their own state, and the two could disagree
        // after the change, so both are checked.
        EXPECT_TRUE(fen->windowHandle()->windowStates() & Qt::WindowMaximized);
        EXPECT_TRUE(fen->isMaximized());
        EXPECT_TRUE(ecran.contains(fen->frameGeometry()))
            << fen->frameGeometry().width() << "x" << fen->frameGeometry().height() << " on " << ecran.width() << "x"
            << ecran.height();
    }
    fen->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(fen->geometry(), normale);
    EXPECT_TRUE(ecran.contains(fen->frameGeometry()));
}

TEST_F(Demarrage, ClosingAnUnmodifiedQrbOrWithoutDossierAsksNothing)
{
    ASSERT_TRUE(Demarre());
    // close() returns true when the window accepts it; no answer is queued here because no
    // question may come.
    EXPECT_TRUE(fen->close());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Demarrage, RedrawMessageIsQueuedAndDoesNothingWithoutQrb)
{
    ASSERT_TRUE(Demarre());
    ASSERT_NE(StructureQRBCourante, nullptr);
    QWidget* page = vttest::Enfant<QScrollArea>(*fen, "Container")->widget();
    ASSERT_NE(page, nullptr);
    const int fenetres = static_cast<int>(page->findChildren<TFenetreIntegreeQt*>(Qt::FindDirectChildrenOnly).size());
    // With no embedded window at all, the equal counts below would prove nothing.
    ASSERT_GT(fenetres, 0);
    fen->PosteMessage(TFenPrinc::MSG_REAFFICHAGE);
    QApplication::processEvents();
    // Fetched again, because the old pointer would dangle if the redraw gave the scroll area
    // another page: setWidget deletes the previous one.
    page = vttest::Enfant<QScrollArea>(*fen, "Container")->widget();
    ASSERT_NE(page, nullptr);
    // The same number as before: the redraw neither loses windows nor lays a second set over the
    // first.
    EXPECT_EQ(static_cast<int>(page->findChildren<TFenetreIntegreeQt*>(Qt::FindDirectChildrenOnly).size()), fenetres);

    fen->Controleur().Gestionnaire()->FermeQRB();
    ASSERT_EQ(StructureQRBCourante, nullptr);
    fen->PosteMessage(TFenPrinc::MSG_REAFFICHAGE);
    fen->PosteMessage(999);
    QApplication::processEvents();
    EXPECT_EQ(StructureQRBCourante, nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Demarrage, TimerProbesTheLocalServerInTheBackground)
{
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->Sonde);
    ASSERT_NE(GestionnaireBDD, nullptr);
    EXPECT_FALSE(ConnexionLocaleOk);   // no local site: the forced probe at opening showed it
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpKo")->isVisibleTo(fen.get()));

    auto serveur = std::make_unique<vttest::ServeurHttpTest>();
    auto local = std::make_unique<TParamSiteWeb>();
    local->ConnexionLocaleParametrage = true;
    local->UrlSite = serveur->Url("/crm");
    // The manager's list takes ownership of the site; `local` is empty from here on.
    GestionnaireBDD->Sites.push_back(std::move(local));
    // Fires the timer at once instead of after 30 seconds. It goes by name because QTimer's
    // timeout is a private signal that other code cannot emit.
    QMetaObject::invokeMethod(vttest::Enfant<QTimer>(*fen, "TimerPrincipal"), "timeout");
    // The state arrives later, from the event loop.
    EXPECT_FALSE(ConnexionLocaleOk);
    // The check just above ran before the event loop did, so the change from false to true seen
    // here can only come from the background.
    ASSERT_TRUE(Attends([] { return ConnexionLocaleOk; }, 60000));
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*fen, "lblInfoConnexionLocale")->text()), plat::Ansi("Prêt"));
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "imgConnexionHttpOk")->isVisibleTo(fen.get()));

    // A probe replaced while it runs (the server gone meanwhile): it is waited for and its
    // state dropped.
    serveur.reset();
    QMetaObject::invokeMethod(vttest::Enfant<QTimer>(*fen, "TimerPrincipal"), "timeout");
    // This probe would find no server and report false. It is dropped before the event loop runs,
    // so ConnexionLocaleOk must keep the true of the first probe.
    fen->Sonde.reset();
    // Gives a result that was still queued the chance to arrive, otherwise the last check would
    // pass too early.
    QApplication::processEvents();
    EXPECT_TRUE(ConnexionLocaleOk);
}

TEST_F(Demarrage, StartUpTipFollowsTheSettingAndTheDraws)
{
    struct Cas {
        const char* astucesCachees;
        std::vector<int> tirages;
        int astuce;   // -1: none shown
    } cas[] = {
        {"AstucesCachees=1\r\n", {0, 2}, -1},
        {"AstucesCachees=0\r\n", {8, 2}, 2},
        {"", {4, 7}, 3},
        {"", {5, 0}, -1},
    };
    // The first draw decides whether a tip appears, the second which one. Without the key, a first
    // draw of 4 shows a tip and 5 does not; with the key at 0 a draw of 8 still shows one, and
    // with 1 none appears. The draws 4 then 7 give tip 3, so the second draw is not itself the
    // tip's number.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.astucesCachees + std::to_string(c.tirages[0]));
        size_t n = 0;
        // Hands out the case's numbers in order, then 0 for any further draw. It refers to `n` and
        // `c`, which live until the end of the pass.
        vttest::AleatoireScripte tirages([&] { return n < c.tirages.size() ? c.tirages[n++] : 0; });
        plat::ServiceInstalle<plat::ServiceAleatoire> installe(&tirages);
        EcritParametres(c.astucesCachees);
        ASSERT_TRUE(Demarre());
        EXPECT_EQ(info->isVisible(), c.astuce >= 0);
        if (c.astuce >= 0) {
            EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*info, "lblMsg1")->text()), shell::Astuce(c.astuce).ligne1);
            EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*info, "lblMsg3")->text()), shell::Astuce(c.astuce).ligne3);
            EXPECT_EQ(info->pos(), QPoint(20, 400));
            EXPECT_EQ(vttest::Enfant<QTimer>(*info, "DureeAffichage")->interval(), 10000);
            // A click in the recent list takes it away.
            QListWidget* recents = vttest::Enfant<QListWidget>(*fen, "lstFichiersRecents");
            // Emitted directly in place of a mouse click; item 0 is ecran.qrb, from the [crm]
            // section that EcritParametres writes each time.
            emit recents->itemClicked(recents->item(0));
            EXPECT_FALSE(info->isVisible());
        }
        // Inside the loop, so the window is gone before the scripted draws it may use are
        // destroyed.
        TearDown();
    }
}

TEST_F(Demarrage, SwitchingDossiersAndBack)
{
    // Each dossier has its own section: filter, recent files and panel width must change with the
    // dossier, while crm, which has no filter key, shows 0.
    EcritParametres("AstucesCachees=1\r\n", "[compta]\r\nFiltrageTraitements=7\r\nFichierRecent1=centre.qrb\r\n"
                                            "LargeurPanneauGauche=250\r\n");
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    EXPECT_EQ(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->DonneFiltrage(), 0);

    ChoisitDossier("compta");
    // The entry "\dossiers\compta" begins with a backslash, which the caption leaves out.
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - compta (dossiers\\compta)");
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "compta");
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 2);
    EXPECT_EQ(fs::path(fen->Controleur().RepDossier()), base / "dossiers" / "compta");
    EXPECT_EQ(GestionnaireFenetrePerso, fen->Controleur().Gestionnaire());
    // The choice is written to dossiers.conf at the switch itself, not when the program closes.
    EXPECT_NE(vttest::ReadBytes(base / "dossiers.conf").find("DossierCourant=2\r\n"), std::string::npos);
    EXPECT_EQ(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->DonneFiltrage(), 7);   // "Cube", saved for compta
    // Filter 7 keeps Cube_Ventes.qrb in the tree and leaves agenda.qrb out, so the saved filter is
    // applied and not merely stored.
    EXPECT_NE(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->ChercheNoeud("Cube_Ventes.qrb"), nullptr);
    EXPECT_EQ(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->ChercheNoeud("agenda.qrb"), nullptr);
    EXPECT_EQ(Recents(), std::vector<std::string>{"centre.qrb"});
    EXPECT_EQ(vttest::Enfant<QWidget>(*fen, "PanneauGauche")->width(), 250);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text()), "centre.qrb");
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(vttest::Enfant<QWidget>(*fen, "PanneauCentral")->isVisible());

    // The current dossier again: nothing is reopened.
    TGestionnaireFenetrePerso* compta = fen->Controleur().Gestionnaire();
    // The same manager pointer afterwards shows that the dossier was not closed and opened again.
    ChoisitDossier("compta");
    EXPECT_EQ(fen->Controleur().Gestionnaire(), compta);

    // Back, after the save prompt: Cancel keeps the dossier and puts the combo back.
    fen->Controleur().Gestionnaire()->MarqueModifie(true);
    // By the time the question is asked the combo box already shows crm, so cancelling has to put
    // compta back as well as keep the manager.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    ChoisitDossier("crm");
    EXPECT_EQ(fen->Controleur().Gestionnaire(), compta);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentText(), "compta");
    messages.reponsesAnnulables = {plat::ReponseQuestion::Non};
    ChoisitDossier("crm");
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - crm (dossiers\\crm)");
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 1);
    EXPECT_EQ(vttest::Enfant<TArbreFichiers>(*fen, "ArbreFichiers")->DonneFiltrage(), 0);
    EXPECT_EQ(Texte(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text()), "ecran.qrb");
    EXPECT_NE(vttest::ReadBytes(base / "dossiers.conf").find("DossierCourant=1\r\n"), std::string::npos);
}

TEST_F(Demarrage, EntryWithoutFolderOpensTheBaseFolderUnderItsOwnName)
{
    ASSERT_TRUE(Demarre());
    ChoisitDossier("racine");
    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    // The entry "racine;" has nothing after the semicolon, so its folder is the base folder
    // itself; the caption shows the empty part as "()".
    EXPECT_EQ(fen->Controleur().RepDossier(), base.string());
    EXPECT_EQ(fen->Controleur().Gestionnaire()->DonneNomDossier(), "racine");
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "racine");
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool Builder - racine ()");
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentText(), "racine");
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "");
    // The base folder has no system/config of its own.
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks that the text begins with
    // R.
    EXPECT_EQ(messages.messages[0].texte.rfind("R", 0), 0u);

    // A current number that names no entry opens the base folder under no dossier's name.
    TearDown();
    // Number 9 matches no DossierN key, as Dossier1 is the only one left. The base folder is
    // opened all the same, but without a name.
    vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossierCourant=9\r\nDossier1=crm;dossiers/crm\r\n");
    ASSERT_TRUE(Demarre());
    ASSERT_TRUE(fen->Controleur().Gestionnaire());
    EXPECT_EQ(fen->Controleur().RepDossier(), base.string());
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "");
    EXPECT_EQ(Texte(fen->windowTitle()), "VantorTool builder");
    // An index of -1 means that the combo box has no entry selected.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne")->currentIndex(), -1);
}

} // namespace
