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
#include "shell/ApercuNavigateur.h"
#include "shell/qt/FenApercuTheme.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

vttest::ReponseScriptee PageHtml()
{
    return vttest::Reponse(200, "apercu");
}

// The query as the script reads it (percent escapes decoded).
std::string RequeteDecodee(const vttest::RequeteHttpRecue& r)
{
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(r.requete)).toStdString();
}

TEST(FenApercuTheme, LoadsThePreviewPageFromTheLocalSite)
{
#if defined(__SANITIZE_ADDRESS__)
    // Once a page has loaded, the web engine's teardown (at the latest when the process ends)
    // trips the sanitizer's sized-delete check inside the library itself.
    GTEST_SKIP() << "web engine teardown under the address sanitizer";
#endif
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/ligcmd.php", PageHtml());
    const std::string url = shell::UrlApercu(serveur.Url(""), "dossiers/demo", "ventes/clients.qrb", "JETON123");

    QWidget proprietaire;
    proprietaire.resize(640, 480);
    proprietaire.show();
    auto* fenetre = new TFenApercuTheme(&proprietaire, url);
    bool charge = false;
    QObject::connect(fenetre->Navigateur, &QWebEngineView::loadFinished, [&charge](bool ok) { charge = ok; });
    fenetre->show();
    ASSERT_TRUE(vttest::Attends([&] { return charge; }, 60000));

    const auto requetes = serveur.Requetes();
    ASSERT_FALSE(requetes.empty());
    EXPECT_EQ(requetes[0].methode, "GET");
    EXPECT_EQ(requetes[0].chemin, "/ligcmd.php");
    EXPECT_EQ(RequeteDecodee(requetes[0]), url.substr(url.find('?') + 1));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("FenApercuTheme"));
    const QSize ecran = fenetre->screen()->size();
    EXPECT_EQ(fenetre->size(), QSize(ecran.width() * 8 / 9, ecran.height() * 8 / 9));

    // Closing hides the window; it lives on with its owner.
    fenetre->close();
    EXPECT_TRUE(fenetre->isHidden());
    EXPECT_EQ(proprietaire.findChildren<TFenApercuTheme*>().size(), 1);
}

class ApercuFenPrinc : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path qrb = repDossier / "system" / "config" / "ventes" / "clients.qrb";
        fs::create_directories(qrb.parent_path());
        vttest::WriteBytes(qrb, "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
        ASSERT_TRUE(document.ChargeFichier(qrb.string()));
        StructureQRBCourante = &document;
        DossierOuvert = &dossier;
        GestionnaireBDD = &bdd;
        fen = std::make_unique<TFenPrinc>();
    }
    void TearDown() override
    {
        fen.reset();
        StructureQRBCourante = nullptr;
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
    }
    void AjouteSite(bool local, const std::string& url)
    {
        auto site = std::make_unique<TParamSiteWeb>();
        site->ConnexionLocaleParametrage = local;
        site->UrlSite = url;
        bdd.Sites.push_back(std::move(site));
    }

    vttest::ServeurHttpTest serveur;
    vttest::TempDir base;
    fs::path repDossier = base.path() / "dossiers" / "demo";
    TDossierOuvert dossier{repDossier.string(), base.str(), "demo"};
    TGestionnaireBDD bdd{"demo"};
    TStructureQRB document;
    std::unique_ptr<TFenPrinc> fen;
};

TEST_F(ApercuFenPrinc, EachPreviewOpensItsOwnWindowOnTheLocalSite)
{
    AjouteSite(false, "http://distant.invalid");
    AjouteSite(true, serveur.Url(""));
    fen->sbpApercuNavigateurClick();
    fen->sbpApercuNavigateurClick();
    const auto fenetres = fen->findChildren<TFenApercuTheme*>();
    ASSERT_EQ(fenetres.size(), 2);
    EXPECT_TRUE(fenetres[0]->isVisible());
    // The dossier relative to the base, the QRB relative to system/config, a fresh token each time.
    const std::string sans = shell::UrlApercu(serveur.Url(""), "dossiers/demo", "ventes/clients.qrb", "");
    std::string urls[2];
    for (int i = 0; i < 2; ++i) {
        urls[i] = QUrl::fromPercentEncoding(fenetres[i]->Navigateur->page()->requestedUrl().toEncoded()).toStdString();
        EXPECT_EQ(urls[i].substr(0, sans.size()), sans);
        EXPECT_GT(urls[i].size(), sans.size());
    }
    EXPECT_NE(urls[0], urls[1]);
}

TEST_F(ApercuFenPrinc, NoLocalSiteNoPreview)
{
    AjouteSite(false, serveur.Url(""));
    fen->sbpApercuNavigateurClick();
    EXPECT_TRUE(fen->findChildren<TFenApercuTheme*>().isEmpty());
}

TEST(ThemeVisualiseDocument, MobileWritesTheKeyDesktopRemovesIt)
{
    vttest::TempDir dir;
    const fs::path qrb = dir / "fiche.qrb";
    vttest::WriteBytes(qrb, "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
    TStructureQRB document;
    ASSERT_TRUE(document.ChargeFichier(qrb.string()));
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::Enregistre);
    EXPECT_EQ(vttest::ReadBytes(qrb), "[tpl_general]\r\n    Titre=Clients\r\n    Theme=Mobile\r\n[/tpl_general]\r\n\r\n");
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::Inchange);
    EXPECT_EQ(AppliqueThemeVisualise(document, "Desktop"), ResultatTheme::Enregistre);
    EXPECT_EQ(vttest::ReadBytes(qrb), "[tpl_general]\r\n    Titre=Clients\r\n[/tpl_general]\r\n\r\n");
    // A file that cannot be written is reported as such.
    fs::remove(qrb);
    fs::create_directories(qrb);
    EXPECT_EQ(AppliqueThemeVisualise(document, "Mobile"), ResultatTheme::EchecEcriture);
}

} // namespace
