/*
 * Runs the local update window against an in-process HTTP server and checks its journal, its
 * failure flag, its message boxes and the requests it sends. An update starts once the event loop
 * runs: one request to SyncExec, then passes to JrsSql for as long as the reply's state is '1'.
 * The fixture points the global dossier objects at its own members, so a window must be created
 * after SetUp and be gone before TearDown. The last two tests close the window while a request is
 * still waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "base/Brouillage.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "support/EnfantNomme.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

using vttest::ReponseScriptee;

namespace {

using vttest::Attends;

ReponseScriptee Texte(const std::string& corps, int code = 200, int delaiMs = 0)
{
    ReponseScriptee r;
    r.code = code;
    r.corps = corps;
    r.delaiMs = delaiMs;
    return r;
}

// Returns the raw, still encoded value of a query parameter by walking the pairs between "&". For
// "bc" in "a=1&bc=2", the pair at 0 does not match, the next starts at 4 and ends at 8, and the
// value is the 8 - 4 - 3 = 1 character after "bc=".
std::string Parametre(const std::string& requete, const std::string& nom)
{
    // With the "=" included and the comparison made at the start of a pair, "char-set" cannot
    // match inside "change-char-set".
    std::string cle = nom + "=";
    size_t p = 0;
    while (p < requete.size()) {
        size_t fin = requete.find('&', p);
        if (fin == std::string::npos)
            fin = requete.size();
        if (requete.compare(p, cle.size(), cle) == 0)
            return requete.substr(p + cle.size(), fin - p - cle.size());
        // After the last pair this goes past the end, which stops the loop.
        p = fin + 1;
    }
    // A marker rather than an empty string, so that a missing parameter differs from one sent
    // without a value.
    return "<absent>";
}

const char* const SyncExec = "/crm/sources/interne/sync_bdd/sync_exec.php";
const char* const JrsSql = "/crm/sources/interne/sync_bdd/jrs_sql.php";

// The dossier "compta" under the base folder "crm", whose local site is the test server.
class SynchroDirecte : public ::testing::Test {
protected:
    // The site's URL ends in "/crm", the name of the base folder; the window refuses to send
    // anything when the two disagree.
    void SetUp() override
    {
        std::filesystem::create_directories(base / "dossiers" / "compta");
        auto local = std::make_unique<TParamSiteWeb>();
        local->NomCle = "local";
        local->ConnexionLocaleParametrage = true;
        local->UrlSite = serveur.Url("/crm");
        bdd.Sites.push_back(std::move(local));
        GestionnaireBDD = &bdd;
        DossierOuvert = &dossier;
        ParamGeneraux = &generaux;
    }
    // The globals point at members of the fixture, so they are cleared before those members are
    // destroyed.
    void TearDown() override
    {
        ParamGeneraux = nullptr;
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
    }
    // Keeps the order of arrival, which lets tests index the passes.
    std::vector<vttest::RequeteHttpRecue> Requetes(const std::string& chemin) const
    {
        std::vector<vttest::RequeteHttpRecue> r;
        for (const auto& q : serveur.Requetes())
            if (q.chemin == chemin)
                r.push_back(q);
        return r;
    }

    // Declaration order matters below: base is built from dir, dossier from base, and
    // installeMessages holds the address of messages, so it must be destroyed first.
    vttest::ServeurHttpTest serveur;
    vttest::TempDir dir;
    std::filesystem::path base = dir / "crm";
    TGestionnaireBDD bdd{"compta"};
    TDossierOuvert dossier{(base / "dossiers" / "compta").string(), base.string(), "compta"};
    TParamGeneraux generaux;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
};

} // namespace

TEST_F(SynchroDirecte, UpdateThenSqlPassesUntilTheStateIsNotOne)
{
    serveur.Repond(SyncExec, Texte("sans importance"));
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "e" would become part of it.
    serveur.Repond(JrsSql, Texte("1Table clients modifi\xE9" "e\r\nTable rdv cr\xE9\xE9" "e"));
    // Replies scripted for the same path are served in turn: state '1' on the first pass calls for
    // a second, and '0' ends the update.
    serveur.Repond(JrsSql, Texte("0Index ajout\xE9\r\n"));
    // The window keeps a reference to this flag and writes it after construction, so the flag is
    // declared first and outlives the window.
    bool echec = false;
    TFenSynchroBddDirecteLocale fen(nullptr, echec, "");
    fen.show();
    EXPECT_TRUE(fen.LignesJournal().empty());   // starts once the event loop runs
    ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
    EXPECT_EQ(fen.LignesJournal(), (std::vector<std::string>{"Table clients modifi\xE9" "e", "Table rdv cr\xE9\xE9" "e",
                                                              "Index ajout\xE9"}));
    EXPECT_FALSE(echec);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(fen.isVisible());   // stays open with its journal

    auto exec = Requetes(SyncExec);
    ASSERT_EQ(exec.size(), 1u);
    EXPECT_EQ(Parametre(exec[0].requete, "config-conf"), "/dossiers/compta/system/config.conf");
    EXPECT_EQ(Parametre(exec[0].requete, "char-set"), "ISO-8859-15");
    EXPECT_EQ(Parametre(exec[0].requete, "change-char-set"), "<absent>");
    EXPECT_EQ(Parametre(exec[0].requete, "repertoire-tmp"), "/dossiers/compta/work/tmp");
    auto passes = Requetes(JrsSql);
    ASSERT_EQ(passes.size(), 2u);
    std::string hexa;
    // The SQL script gets the same folder as the update script, but in hexadecimal.
    EncodeHexa("/dossiers/compta/work/tmp", hexa);
    EXPECT_EQ(Parametre(passes[0].requete, "repertoire-tmp"), hexa);
    // A new anti-cache token for every request.
    EXPECT_NE(Parametre(passes[0].requete, "anti-cache"), Parametre(passes[1].requete, "anti-cache"));
    EXPECT_NE(Parametre(exec[0].requete, "anti-cache"), Parametre(passes[0].requete, "anti-cache"));

    vttest::Enfant<QPushButton>(fen, "btnOk")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
}

TEST_F(SynchroDirecte, NewCharacterSetIsSentWithTheConversionOption)
{
    // The dossier's own character set differs from the one given to the window, so the request
    // shows which of them wins.
    generaux.CharSet = "ISO-8859-15";
    serveur.Repond(SyncExec, Texte(""));
    serveur.Repond(JrsSql, Texte("0"));
    bool echec = false;
    TFenSynchroBddDirecteLocale fen(nullptr, echec, "UTF-8");
    fen.show();
    ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
    auto exec = Requetes(SyncExec);
    ASSERT_EQ(exec.size(), 1u);
    EXPECT_EQ(Parametre(exec[0].requete, "char-set"), "UTF-8");
    EXPECT_EQ(Parametre(exec[0].requete, "change-char-set"), "1");
    EXPECT_TRUE(fen.LignesJournal().empty());   // the "in progress" line went with the first reply
    EXPECT_FALSE(echec);
}

// An HTTP 500 on the first request stops the update before any SQL pass, and the failure shows in
// the journal, in one message box and in the flag.
TEST_F(SynchroDirecte, FailedUpdateRequestIsJournaledShownAndMarked)
{
    serveur.Repond(SyncExec, Texte("erreur", 500));
    bool echec = false;
    TFenSynchroBddDirecteLocale fen(nullptr, echec, "");
    fen.show();
    ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
    EXPECT_TRUE(echec);
    auto lignes = fen.LignesJournal();
    ASSERT_EQ(lignes.size(), 4u);
    // No successful reply came to remove the progress line, so it stays above the three lines of
    // the failure.
    EXPECT_EQ(lignes[0], "Traitement en cours - ne pas interrompre");
    EXPECT_EQ(lignes[1], "V\xE9rifier votre connexion Internet ou vos param\xE8tres de connexion");
    // rfind with position 0 tests for a prefix; the rest of the URL holds an anti-cache token that
    // changes with each request.
    EXPECT_EQ(lignes[2].rfind("Url ex\xE9" "cut\xE9" "e : " + serveur.Url(SyncExec) + "?config-conf=", 0), 0u);
    EXPECT_EQ(lignes[3].rfind("Message re\xE7u : ", 0), 0u);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages.messages[0].titre, "Connexion Internet impossible");
    EXPECT_EQ(messages.messages[0].texte, "V\xE9rifier votre connexion Internet ou vos param\xE8tres de connexion");
    EXPECT_TRUE(Requetes(JrsSql).empty());
}

// Unlike a failed first request, a failed pass opens no message box: the flag and the journal
// alone report it.
TEST_F(SynchroDirecte, FailedPassEndsTheUpdateAsAFailureWithoutBox)
{
    serveur.Repond(SyncExec, Texte(""));
    serveur.Repond(JrsSql, Texte("1Table a"));
    serveur.Repond(JrsSql, Texte("", 404));
    bool echec = false;
    TFenSynchroBddDirecteLocale fen(nullptr, echec, "");
    fen.show();
    ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
    EXPECT_TRUE(echec);
    auto lignes = fen.LignesJournal();
    // The line of the successful pass is kept, followed by three more for the failure.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "Table a");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Requetes(JrsSql).size(), 2u);
}

TEST_F(SynchroDirecte, WithoutLocalSiteOrWithAnotherBaseFolderNothingIsSent)
{
    bdd.Sites[0]->NomCle = "";   // a local site without key name does not count
    {
        bool echec = false;
        TFenSynchroBddDirecteLocale fen(nullptr, echec, "");
        fen.show();
        ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
        EXPECT_TRUE(echec);
        EXPECT_TRUE(fen.LignesJournal().empty());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, "Param\xE8tres du site local non d\xE9" "finis");
    }
    bdd.Sites[0]->NomCle = "local";
    // The URL now ends in "/autre" while the base folder is still "crm", which triggers the second
    // refusal.
    bdd.Sites[0]->UrlSite = serveur.Url("/autre");
    {
        bool echec = false;
        TFenSynchroBddDirecteLocale fen(nullptr, echec, "");
        fen.show();
        ASSERT_TRUE(Attends([&] { return fen.Termine(); }));
        EXPECT_TRUE(echec);
        // The fake service accumulates messages over the whole test, so the second window's
        // message is at index 1.
        ASSERT_EQ(messages.messages.size(), 2u);
        EXPECT_EQ(messages.messages[1].texte.rfind("Attention, le r\xE9pertoire de base", 0), 0u);
        EXPECT_NE(messages.messages[1].texte.find(" - Url de base : " + serveur.Url("/autre")), std::string::npos);
    }
    EXPECT_TRUE(serveur.Requetes().empty());
}

TEST_F(SynchroDirecte, SlowServerKeepsTheWindowResponsiveAndEscapeClosesItAtOnce)
{
    // The answer comes 3 s after the request, ten times what the ten tics below take.
    const int delaiReponse = 3000;
    serveur.Repond(SyncExec, Texte("", 200, delaiReponse));
    bool echec = false;
    auto fen = std::make_unique<TFenSynchroBddDirecteLocale>(nullptr, echec, "");
    fen->show();
    // Waits for the server to have the request, so that what follows happens while the reply is
    // pending.
    ASSERT_TRUE(Attends([&] { return !serveur.Requetes().empty(); }, 60000));
    QElapsedTimer depuisRequete;
    depuisRequete.start();
    int tics = 0;
    // The timer fires only if the event loop runs: ten tics of 20 ms take about 200 ms, well
    // within the 3000 ms delay.
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] { ++tics; });
    minuterie.start(20);
    ASSERT_TRUE(Attends([&] { return tics >= 10; }, 60000));
    EXPECT_FALSE(fen->Termine());   // events kept flowing while the request waits

    QKeyEvent presse(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the journal list rather than to the window, as it would when the list has
    // the focus.
    QApplication::sendEvent(vttest::Enfant<QListWidget>(*fen, "lstListeEvts"), &presse);
    QApplication::sendEvent(vttest::Enfant<QListWidget>(*fen, "lstListeEvts"), &relache);
    EXPECT_FALSE(fen->isVisible());
    EXPECT_EQ(fen->result(), plat::TDialogueBase::ResultatAnnule);
    fen.reset();   // annuls the request under way; nothing of it reaches the window
    // Keeps handling events until a second past the delay, so a late reply would have had time to
    // cause a pass or touch the destroyed window.
    while (depuisRequete.elapsed() < delaiReponse + 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Closed before the update ended: the local database is not in line, the caller must know.
    EXPECT_TRUE(echec);
    EXPECT_TRUE(Requetes(JrsSql).empty());
}

// Destroying the window while its request waits for the server annuls that request: the
// destruction returns while the server still holds the reply (it lets it go only after the
// window is gone); no pass follows.
TEST_F(SynchroDirecte, DestroyingTheWindowAnnulsTheRequestUnderWay)
{
    // Shared with the server's thread, which outlives this body.
    auto recue = std::make_shared<std::promise<void>>();
    // Turns true only once the handler stops waiting, so it tells whether the server had let the
    // reply go.
    auto repondu = std::make_shared<std::atomic<bool>>(false);
    // If an assertion leaves the test early, destroying this promise makes the shared future
    // ready, so the handler does not stay blocked.
    std::promise<void> libere;
    std::shared_future<void> signal = libere.get_future().share();
    serveur.Traite(SyncExec, [recue, repondu, signal](const vttest::RequeteHttpRecue&) {
        recue->set_value();
        // The one-minute limit keeps the server's thread from hanging if the signal never comes.
        signal.wait_for(std::chrono::minutes(1));
        *repondu = true;
        return Texte("");
    });
    serveur.Repond(JrsSql, Texte("0"));
    bool echec = false;
    auto fen = std::make_unique<TFenSynchroBddDirecteLocale>(nullptr, echec, "");
    fen->show();
    std::future<void> requete = recue->get_future();
    // Polls with a zero timeout, since a blocking wait would stop the event loop that has to send
    // the request.
    ASSERT_TRUE(Attends([&] { return requete.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 60000));
    fen->close();
    fen.reset();
    // Still false after the destruction, which proves that the window did not wait for the
    // server's answer.
    EXPECT_FALSE(*repondu);
    // Released only after the check above; before it, the handler could set the flag and spoil the
    // proof.
    libere.set_value();
    QApplication::processEvents();
    // Closing before the end counts as a failure for the caller, even though no request returned
    // an error.
    EXPECT_TRUE(echec);
    EXPECT_TRUE(Requetes(JrsSql).empty());
}
