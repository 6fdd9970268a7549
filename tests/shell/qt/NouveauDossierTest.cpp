// "Nouveau dossier" of the main window: nothing without a probe; with a dossier open, the
// creation window lists the dossiers, creates the new one on the local site and the main
// window switches to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dossier/ServicesStructure.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/Services.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "shell/qt/ServicesStructureQt.h"
#include "platform/qt/QtPlatform.h"
#include "publish/ConnexionLocale.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenCreationDossier.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;

// Runs `action` on the creation window as soon as it is up.
void QuandCreation(std::function<void(TFenCreationDossier*)> action)
{
    // Allocated on the heap without a parent because this function returns before the window
    // exists: the timer has to outlive the call, and its own callback releases it.
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        // The cast yields null both when no modal window is up and when the modal window is of
        // another type, so such ticks do nothing and the next one looks again.
        if (auto* d = qobject_cast<TFenCreationDossier*>(QApplication::activeModalWidget())) {
            // Stopped before `action` runs, since a click in the action can run a nested event
            // loop in which further ticks would start the action again on the same window.
            // deleteLater() rather than delete, because the timer is still emitting and the lambda
            // holds the `action` being called.
            minuterie->stop();
            minuterie->deleteLater();
            action(d);
        }
    });
    minuterie->start(10);
}

// Gives each test a temporary home and base folder holding one dossier, "demo", a local HTTP
// server and fake services. The members are public because the free function CreeCrmSurLeSiteLocal
// works on the fixture from outside.
class NouveauDossier : public ::testing::Test {
public:
    void SetUp() override
    {
        // The value is copied before setenv() replaces it. An empty optional means the variable
        // was not set, which TearDown tells apart from set but empty.
        if (const char* a = std::getenv("VANTORTOOL_HOME"))
            avant_ = a;
        // fs::copy creates `Modeles` itself but not its missing parents, so the home folder has to
        // be there first.
        fs::create_directories(home);
        fs::copy(vttest::DataDir() / "shell" / "creation" / "Modeles", home / "Modeles", fs::copy_options::recursive);
        ::setenv("VANTORTOOL_HOME", home.c_str(), 1);

        url = serveur.Url("/vt");
        // Both paths answer: the demo dossier is configured on "/vt", while the creation window is
        // expected to propose "/base".
        serveur.Repond("/vt/sources/interne/sync_bdd/sync_nouveau_dossier.php", vttest::Reponse(200, "Base OK\r\n"));
        serveur.Repond("/base/sources/interne/sync_bdd/sync_nouveau_dossier.php", vttest::Reponse(200, "Base OK\r\n"));
        fs::create_directories(base / "dossiers" / "demo" / "system");
        vttest::WriteBytes(base / "dossiers" / "demo" / "system" / "config.conf", "[GENERAL]\r\n[BDD]\r\n");
        // Each list entry is "name;relative folder", and the section named after the dossier holds
        // its connection on one line of pairs separated by semicolons. The literals join into a
        // single value, so UrlSite ends it with the address of the running test server.
        vttest::WriteBytes(base / "dossiers.conf",
                           "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers/demo\r\n[demo]\r\n"
                           "ParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
                           "PortBDD=3306;DBName=bdd_demo;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
                           "UtilisateurEmail=;UrlSite=" +
                               url + "\r\n");
        vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                           "\r\nAstucesCachees=1\r\n");
        // Built last, once the environment variable and the files are in place. The configuration
        // is not loaded here, so each test chooses whether the window gets its probe.
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        attente = std::make_unique<TFenAttenteChargementQRB>(fen.get());
    }
    void TearDown() override
    {
        // Explicit because the order matters: the waiting window was given the main window's
        // pointer and goes first, and `fenInstallee` goes after the window. Left to the
        // destructors, reverse declaration order would release `fenInstallee` before `fen`.
        attente.reset();
        fen.reset();
        fenInstallee.reset();
        // The environment belongs to the whole process, so a later test would otherwise inherit
        // this test's temporary home.
        if (avant_)
            ::setenv("VANTORTOOL_HOME", avant_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }

    // Has to stay ahead of home, base and parametres, whose initialisers read it; members are
    // initialised in declaration order.
    vttest::TempDir dir;
    fs::path home = dir / "home";
    fs::path base = dir / "base";
    std::string parametres = (dir / "parametres.ini").string();
    vttest::ServeurHttpTest serveur;
    std::string url;
    vttest::FauxServicesStructure services;
    // Declared after the fake it points to, so it is destroyed before it. The same goes for the
    // message service below.
    plat::ServiceInstalle<TServicesStructure> servicesInstalles{&services};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
    std::unique_ptr<TFenAttenteChargementQRB> attente;

private:
    std::optional<std::string> avant_;
};

TEST_F(NouveauDossier, WithoutProbeNothingOpens)
{
    ASSERT_FALSE(fen->Sonde);
    bool ouverte = false;
    // Not QuandCreation, whose timer is released only once the window has appeared: here none is
    // expected, so the main window owns the timer.
    auto* minuterie = new QTimer(fen.get());
    QObject::connect(minuterie, &QTimer::timeout, [&ouverte] {
        if (auto* d = qobject_cast<TFenCreationDossier*>(QApplication::activeModalWidget())) {
            ouverte = true;
            // Should the window open after all, closing it lets trigger() return, and the test
            // fails on its expectation instead of hanging.
            d->reject();
        }
    });
    minuterie->start(10);
    vttest::Commande(*fen, "NouveauDossier")->trigger();
    EXPECT_FALSE(ouverte);
}

TEST_F(NouveauDossier, CreatesTheDossierAndOpensIt)
{
    ASSERT_TRUE(fen->ChargeConfiguration(parametres));
    ASSERT_TRUE(fen->Sonde);
    std::vector<std::string> journal;
    // Set up before trigger(), which returns only when the window is closed. `journal` can be
    // filled by reference because the action runs during that call.
    QuandCreation([&](TFenCreationDossier* d) {
        ASSERT_EQ(vttest::Enfant<QListWidget>(*d, "lstDossiersModeles")->count(), 1);
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstDossiersModeles")->currentItem()->text(), "demo");
        // The open dossier's local site, its last segment naming the base folder.
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QLineEdit>(*d, "edtUrlLocale")->text()), serveur.Url("/base"));
        vttest::Enfant<QLineEdit>(*d, "edtNomNouveauDossier")->setText("crm");
        vttest::Enfant<QLineEdit>(*d, "edtRepNouveauDossier")->setText("crm");
        vttest::Enfant<QLineEdit>(*d, "edtNomBDD")->setText("bdd_crm");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        // Read between the click and reject(): the lines come from the window, so they are copied
        // while it is still up. Closing by reject() does not undo the creation, as the checks
        // below expect "crm" to be current.
        journal = d->LignesJournal();
        d->reject();
    });
    vttest::Commande(*fen, "NouveauDossier")->trigger();

    ASSERT_FALSE(journal.empty());
    // The server sent "Base OK\r\n"; the journal is expected to hold the line without its line
    // end.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Base OK"), journal.end());
    EXPECT_EQ(fen->Controleur().NomDossierCourant(), "crm");
    // Dossier numbers start at 1: "demo" keeps 1 and the new one is appended as 2.
    EXPECT_EQ(fen->Controleur().NumeroDossierCourant(), 2);
    EXPECT_EQ(fen->Controleur().ListeDossiers(), (std::vector<std::string>{"demo;dossiers/demo", "crm;dossiers/crm"}));
    EXPECT_EQ(fs::path(fen->Controleur().RepDossier()), base / "dossiers" / "crm");
    EXPECT_TRUE(fs::exists(base / "dossiers" / "crm" / "system" / "config.conf"));
    // The new dossier's structure was saved and applied to the local site.
    EXPECT_NE(std::find(services.appels.begin(), services.appels.end(), "SynchroBddDirecteLocale()"),
              services.appels.end());
    const std::string conf = vttest::ReadBytes(base / "dossiers.conf");
    // The line end is part of the pattern, so a value such as 20 would not pass for 2.
    EXPECT_NE(conf.find("DossierCourant=2\r\n"), std::string::npos) << conf;
    EXPECT_NE(conf.find("Dossier2=crm;dossiers/crm\r\n"), std::string::npos) << conf;
    for (const auto& m : messages.messages)
        ADD_FAILURE() << m.titre << ": " << m.texte;
}

// With the program's own structure services and a local site that answers, creating a blank
// dossier applies its structure to the local site once: one update window, one request, no
// message, nothing left pending. The local site names the base folder, as the local update
// checks: typed so, or as the window proposes it in place of the open dossier's "/vt".
struct CreationAppliquee {
    // The URL as the window first showed it, read before any typed one replaces it.
    std::string urlProposee;
    int fenetresMiseAJour = 0;
    int requetes = 0;
};

// Uses EXPECT checks only, since a gtest ASSERT needs a function returning void. An empty
// `urlTapee` leaves the proposed URL in place.
CreationAppliquee CreeCrmSurLeSiteLocal(NouveauDossier& f, std::optional<std::string> urlTapee)
{
    EXPECT_TRUE(f.fen->ChargeConfiguration(f.parametres));
    f.serveur.Repond("/base/sources/interne/sync_bdd/sync_exec.php", vttest::Reponse(200, "ok"));
    // \xE0 is "à" in a one-byte encoding; the space after it ends the hex escape.
    f.serveur.Repond("/base/sources/interne/sync_bdd/jrs_sql.php", vttest::Reponse(200, "0Structure \xE0 jour"));
    TServicesStructureQt reels;
    plat::ServiceInstalle<TServicesStructure> reelsInstalles{&reels};

    // The windows the new dossier's opening brings: the Exchange tables (cancelled) and every
    // update of the local database (closed by hand once it ended, as the user does).
    CreationAppliquee r;
    // Becomes null when the window is destroyed, so a later window reusing the same address still
    // counts as a new one.
    QPointer<QWidget> vue;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* exchange = qobject_cast<TFenTableExchange*>(modal))
            exchange->reject();
        // An update still running is left alone and looked at again on the next tick.
        if (auto* s = qobject_cast<TFenSynchroBddDirecteLocale*>(modal); s && s->Termine()) {
            // Several ticks can meet the same ended window: two ticks on one window count 1, and a
            // second window makes it 2.
            if (vue != s)
                ++r.fenetresMiseAJour;
            vue = s;
            vttest::Enfant<QPushButton>(*s, "btnOk")->click();
        }
    });
    // Must be running before trigger(), which cannot return while one of these windows stays open.
    veille.start(10);
    QuandCreation([&](TFenCreationDossier* d) {
        r.urlProposee = plat::DepuisQString(vttest::Enfant<QLineEdit>(*d, "edtUrlLocale")->text());
        vttest::Enfant<QLineEdit>(*d, "edtNomNouveauDossier")->setText("crm");
        vttest::Enfant<QLineEdit>(*d, "edtRepNouveauDossier")->setText("crm");
        vttest::Enfant<QLineEdit>(*d, "edtNomBDD")->setText("bdd_crm");
        if (urlTapee)
            vttest::Enfant<QLineEdit>(*d, "edtUrlLocale")->setText(plat::VersQString(*urlTapee));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        d->reject();
    });
    vttest::Commande(*f.fen, "NouveauDossier")->trigger();
    veille.stop();

    EXPECT_EQ(f.fen->Controleur().NomDossierCourant(), "crm");
    // The comparison adds 0 or 1, so only requests to sync_exec.php count, not those to the other
    // two scripts.
    for (const auto& req : f.serveur.Requetes())
        r.requetes += req.chemin == "/base/sources/interne/sync_bdd/sync_exec.php";
    for (const auto& m : f.messages.messages)
        ADD_FAILURE() << m.titre << ": " << m.texte;
    // Applied: nothing left pending.
    EXPECT_EQ(vttest::ReadBytes(f.base / "dossiers" / "crm" / "system" / "config.conf").find("MajBddRequise"),
              std::string::npos);
    return r;
}

TEST_F(NouveauDossier, TheNewDossierStructureIsAppliedOnce)
{
    const CreationAppliquee r = CreeCrmSurLeSiteLocal(*this, serveur.Url("/base"));
    EXPECT_EQ(r.fenetresMiseAJour, 1);
    EXPECT_EQ(r.requetes, 1);
}

// The URL the window proposes, left as it is, is the one the local update accepts.
TEST_F(NouveauDossier, TheProposedUrlIsAcceptedByTheLocalUpdate)
{
    const CreationAppliquee r = CreeCrmSurLeSiteLocal(*this, std::nullopt);
    EXPECT_EQ(r.urlProposee, serveur.Url("/base"));
    // Checks the rule directly too: the base folder's last part and the URL's last segment are
    // both "base".
    EXPECT_TRUE(RepertoireBaseConformeUrl(base.string(), r.urlProposee)) << r.urlProposee;
    EXPECT_EQ(r.fenetresMiseAJour, 1);
    EXPECT_EQ(r.requetes, 1);
}

} // namespace
