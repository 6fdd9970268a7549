// The browser preview: the request sent to the local site's preview script, loaded in a real
// web view offscreen, and the viewed-theme switch written into the QRB file.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "qrb/StructQRB.h"
#include "platform/Services.h"
#include "shell/ApercuNavigateur.h"
#include "shell/TextesParamGeneraux.h"
#include "shell/qt/FenApercuTheme.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/MoteurWeb.h"
#include "support/FauxServiceMessages.h"
#include "support/AttenteGui.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"

namespace fs = std::filesystem;

namespace {

// A main window with one loaded QRB document. The globals StructureQRBCourante, DossierOuvert and
// GestionnaireBDD point at members of the fixture and are set before the window is built. The list
// of sites starts empty, so each test adds its own before it clicks the preview button.
class ApercuFenPrinc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The part below system/config, "ventes/clients.qrb", is what the preview address is
        // expected to carry.
        const fs::path qrb = repDossier / "system" / "config" / "ventes" / "clients.qrb";
        fs::create_directories(qrb.parent_path());
        vttest::WriteBytes(qrb, "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
        // A failed load skips the test body but not TearDown, which copes because resetting an
        // empty unique_ptr does nothing.
        ASSERT_TRUE(document.ChargeFichier(qrb.string()));
        StructureQRBCourante = &document;
        DossierOuvert = &dossier;
        GestionnaireBDD = &bdd;
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
    }
    void TearDown() override
    {
        // The window goes first, while the three globals still point at live objects.
        fen.reset();
        fenInstallee.reset();
        StructureQRBCourante = nullptr;
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
    }
    // Sites are kept in the order of the calls, and `bdd` owns them after the move.
    void AjouteSite(bool local, const std::string& url)
    {
        auto site = std::make_unique<TParamSiteWeb>();
        site->ConnexionLocaleParametrage = local;
        site->UrlSite = url;
        bdd.Sites.push_back(std::move(site));
    }

    vttest::ServeurHttpTest serveur;
    // Declared before repDossier and dossier, whose initialisers read it: members are built in the
    // order of declaration.
    vttest::TempDir base;
    fs::path repDossier = base.path() / "dossiers" / "demo";
    TDossierOuvert dossier{repDossier.string(), base.str(), "demo"};
    TGestionnaireBDD bdd{"demo"};
    TStructureQRB document;
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

TEST_F(ApercuFenPrinc, EachPreviewOpensItsOwnWindowOnTheLocalSite)
{
    // The distant site comes first, so a preview that simply took the first of the list would fail
    // the address check below.
    AjouteSite(false, "http://distant.invalid");
    AjouteSite(true, serveur.Url(""));
    vttest::Outil(*fen, "sbpApercuNavigateur")->click();
    vttest::Outil(*fen, "sbpApercuNavigateur")->click();
    // The previews are found as children of the main window; two clicks must give two of them, not
    // one reused.
    const auto fenetres = fen->findChildren<TFenApercuTheme*>();
    ASSERT_EQ(fenetres.size(), 2);
    EXPECT_TRUE(fenetres[0]->isVisible());
    // The dossier relative to the base, the QRB relative to system/config, a fresh token each time.
    const std::string sans = shell::UrlApercu(serveur.Url(""), "dossiers/demo", "ventes/clients.qrb", "");
    std::string urls[2];
    for (int i = 0; i < 2; ++i) {
        // The requested address is known without waiting for the page to load. It is decoded so
        // that escaped characters compare with the plain text of `sans`.
        urls[i] = QUrl::fromPercentEncoding(
                      vttest::Enfant<QWebEngineView>(*fenetres[i], "Navigateur")->page()->requestedUrl().toEncoded())
                      .toStdString();
        // `sans` was built with an empty token, so it must be the exact start of the address, and
        // whatever follows is the token.
        EXPECT_EQ(urls[i].substr(0, sans.size()), sans);
        EXPECT_GT(urls[i].size(), sans.size());
    }
    EXPECT_NE(urls[0], urls[1]);
}

TEST_F(ApercuFenPrinc, NoLocalSiteNoPreview)
{
    // The server is running and could answer, so only the `local` flag can prevent the preview.
    AjouteSite(false, serveur.Url(""));
    vttest::Outil(*fen, "sbpApercuNavigateur")->click();
    EXPECT_TRUE(fen->findChildren<TFenApercuTheme*>().isEmpty());
}

TEST_F(ApercuFenPrinc, AnEngineThatCannotStartIsReportedInFrenchAndOpensNothing)
{
    AjouteSite(true, serveur.Url(""));
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installes(&messages);
    const QByteArray avant = qgetenv("QTWEBENGINE_PROCESS_PATH");
    // Nothing creates "absent" in the temporary folder, so the engine's process cannot be found
    // there.
    qputenv("QTWEBENGINE_PROCESS_PATH", QByteArray::fromStdString((base.path() / "absent").string()));
    vttest::Outil(*fen, "sbpApercuNavigateur")->click();
    // Restored before the checks, because a failing ASSERT leaves the test at once and would keep
    // the bad path for the tests that follow. An unset variable and an empty one both read as
    // empty, and both end up unset.
    if (avant.isEmpty())
        qunsetenv("QTWEBENGINE_PROCESS_PATH");
    else
        qputenv("QTWEBENGINE_PROCESS_PATH", avant);
    EXPECT_TRUE(fen->findChildren<TFenApercuTheme*>().isEmpty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, textes::generaux::MoteurWebIntrouvable);
}

TEST(MoteurWeb, RootAloneGetsTheEngineWithoutItsSandbox)
{
    // The switch is added for root only, after the existing flags and never twice. The last case
    // shows that whole words are compared: "--no-sandboxes" contains the switch as text but does
    // not count as it, so "--no-sandbox" is still appended.
    const struct {
        const char* flags;
        bool root;
        const char* attendus;
    } cas[] = {
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
        {"", true, "--no-sandbox"},
        {"--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {"--no-sandbox --disable-gpu", true, "--no-sandbox --disable-gpu"},
        {"--no-sandboxes", true, "--no-sandboxes --no-sandbox"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(shell::DrapeauxMoteurWeb(c.flags, c.root), c.attendus) << c.flags << " " << c.root;
}

TEST(ThemeVisualiseDocument, MobileWritesTheKeyDesktopRemovesIt)
{
    vttest::TempDir dir;
    const fs::path qrb = dir / "fiche.qrb";
    vttest::WriteBytes(qrb, "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
    TStructureQRB document;
    ASSERT_TRUE(document.ChargeFichier(qrb.string()));
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::Enregistre);
    // The new key goes in as the last line of its section, with the four-space indent and CRLF
    // ending of its neighbour.
    EXPECT_EQ(vttest::ReadBytes(qrb), "[tpl_general]\r\n    Titre=Clients\r\n    Theme=Mobile\r\n[/tpl_general]\r\n\r\n");
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::Inchange);
    EXPECT_EQ(AppliqueThemeVisualise(document, "Desktop"), ResultatTheme::Enregistre);
    // Going back to Desktop drops the whole line, which gives the starting bytes again.
    EXPECT_EQ(vttest::ReadBytes(qrb), "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
    // A file that cannot be written is reported as such.
    fs::remove(qrb);
    // A folder now stands at the file's path, so opening it for writing fails even for root, whom
    // a read-only file would not stop.
    fs::create_directories(qrb);
    // The document was last set to Desktop, so Mobile is a real change and has to reach the write;
    // a repeated theme would give Inchange, as above.
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::EchecEcriture);
}

} // namespace
