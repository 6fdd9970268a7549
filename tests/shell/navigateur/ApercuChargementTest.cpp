// The browser preview loaded from a local site in a real web view offscreen (no engine flags
// given from outside: the window starts the engine itself), the French page when the site does
// not answer, and its closing. A binary of its own: once a page has loaded, the web engine's
// teardown trips the address sanitizer's sized-delete check inside the library itself, which
// OptionsSanitizer.cpp turns off here only.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <arpa/inet.h>
#include <memory>
#include <optional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ApercuNavigateur.h"
#include "shell/TextesParamGeneraux.h"
#include "shell/qt/FenApercuTheme.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/EnfantNomme.h"
#include "support/MenuContextuel.h"

namespace {

// The engine's flags come from the program alone, whatever the environment gave.
class SansDrapeauxExterieurs : public ::testing::Environment {
public:
    void SetUp() override { qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS"); }
};
const auto* const sansDrapeaux = ::testing::AddGlobalTestEnvironment(new SansDrapeauxExterieurs);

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
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/ligcmd.php", PageHtml());
    const std::string url = shell::UrlApercu(serveur.Url(""), "dossiers/demo", "ventes/clients.qrb", "JETON123");

    QWidget proprietaire;
    proprietaire.resize(640, 480);
    proprietaire.show();
    auto* fenetre = new TFenApercuTheme(&proprietaire, url);
    bool charge = false;
    QObject::connect(vttest::Enfant<QWebEngineView>(*fenetre, "Navigateur"), &QWebEngineView::loadFinished,
                     [&charge](bool ok) { charge = ok; });
    fenetre->show();
    ASSERT_TRUE(vttest::Attends([&] { return charge; }, 60000));

    const auto requetes = serveur.Requetes();
    ASSERT_FALSE(requetes.empty());
    EXPECT_EQ(requetes[0].methode, "GET");
    EXPECT_EQ(requetes[0].chemin, "/ligcmd.php");
    EXPECT_EQ(RequeteDecodee(requetes[0]), url.substr(url.find('?') + 1));
    EXPECT_EQ(fenetre->windowTitle(), QString::fromUtf8("Aperçu dans navigateur"));
    const QSize ecran = fenetre->screen()->size();
    EXPECT_EQ(fenetre->size(), QSize(ecran.width() * 8 / 9, ecran.height() * 8 / 9));
    EXPECT_TRUE(fenetre->screen()->availableGeometry().contains(fenetre->frameGeometry()));

    // Closing hides the window; it lives on with its owner.
    fenetre->close();
    EXPECT_TRUE(fenetre->isHidden());
    EXPECT_EQ(proprietaire.findChildren<TFenApercuTheme*>().size(), 1);
}

// A loopback port that nothing listens on: bound by the system, then closed.
int PortFerme()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    EXPECT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille), 0);
    ::close(s);
    return ntohs(adresse.sin_port);
}

// The text of the page the view shows.
QString TextePage(QWebEngineView* vue)
{
    QString texte;
    bool lu = false;
    vue->page()->toPlainText([&](const QString& t) {
        texte = t;
        lu = true;
    });
    EXPECT_TRUE(vttest::Attends([&] { return lu; }, 60000));
    return texte;
}

TEST(FenApercuTheme, ASiteThatDoesNotAnswerGetsTheFrenchPageAndTheWindowClosesByButtonAndEscape)
{
    const std::string site = "http://127.0.0.1:" + std::to_string(PortFerme());
    const std::string url = shell::UrlApercu(site, "dossiers/demo", "clients.qrb", "J");
    QWidget proprietaire;
    // An owner near the screen's corner: the preview still opens wholly on screen.
    proprietaire.setGeometry(700, 500, 300, 200);
    proprietaire.show();
    auto* fenetre = new TFenApercuTheme(&proprietaire, url);
    int pagesChargees = 0;
    QObject::connect(vttest::Enfant<QWebEngineView>(*fenetre, "Navigateur"), &QWebEngineView::loadFinished,
                     [&](bool ok) { pagesChargees += ok; });
    fenetre->show();
    EXPECT_TRUE(fenetre->screen()->availableGeometry().contains(fenetre->frameGeometry()));
    ASSERT_TRUE(vttest::Attends([&] { return pagesChargees > 0; }, 60000));
    const QString texte = TextePage(vttest::Enfant<QWebEngineView>(*fenetre, "Navigateur"));
    EXPECT_TRUE(texte.contains(plat::VersQString(textes::generaux::TitreSiteInjoignable))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromStdString(site + "/ligcmd.php"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("ne répond pas"))) << texte.toStdString();

    ASSERT_NE(vttest::Enfant<QPushButton>(*fenetre, "btnFermer"), nullptr);
    EXPECT_EQ(vttest::Enfant<QPushButton>(*fenetre, "btnFermer")->text(), QStringLiteral("Fermer"));
    QTest::mouseClick(vttest::Enfant<QPushButton>(*fenetre, "btnFermer"), Qt::LeftButton);
    EXPECT_TRUE(fenetre->isHidden());
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(vttest::Attends([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == fenetre; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(fenetre->isHidden());
    EXPECT_EQ(proprietaire.findChildren<TFenApercuTheme*>().size(), 1);
}

// The preview page's questions are the program's own: a confirmation is a question of the
// message service titled after the preview window, its answer given to the page.
TEST(FenApercuTheme, PageQuestionsGoThroughTheMessageService)
{
    vttest::ServeurHttpTest serveur;
    serveur.Repond("/ligcmd.php", PageHtml());
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    QWidget proprietaire;
    proprietaire.show();
    const std::string url = shell::UrlApercu(serveur.Url(""), "dossiers/demo", "c.qrb", "J");
    auto* fenetre = new TFenApercuTheme(&proprietaire, url);
    auto* vue = vttest::Enfant<QWebEngineView>(*fenetre, "Navigateur");
    bool charge = false;
    QObject::connect(vue, &QWebEngineView::loadFinished, [&charge](bool ok) { charge = ok; });
    fenetre->show();
    ASSERT_TRUE(vttest::Attends([&] { return charge; }, 60000)) << "the preview page loaded";
    for (const bool reponse : {true, false}) {
        messages.messages.clear();
        messages.reponses = {reponse};
        auto resultat = std::make_shared<std::optional<QVariant>>();
        vue->page()->runJavaScript(QStringLiteral("confirm('Publier la <b>page</b> ?')"),
                                   [resultat](const QVariant& v) { *resultat = v; });
        ASSERT_TRUE(vttest::Attends([&] { return resultat->has_value(); }, 60000)) << "the page's answer";
        EXPECT_EQ(**resultat, QVariant(reponse));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Question);
        EXPECT_EQ(messages.messages[0].titre, textes::generaux::TitreApercu);
        EXPECT_EQ(messages.messages[0].texte, "Publier la <b>page</b> ?");
    }
}

// The preview's context menu keeps, of the engine's entries, those that work, in French: on the
// page, on a link, in a text box. Nothing saves the page or shows its source; "Actualiser" loads
// the page again.
TEST(FenApercuTheme, ContextMenuKeepsTheEntriesThatWorkInFrench)
{
    vttest::ServeurHttpTest serveur;
    vttest::ReponseScriptee page = vttest::Reponse(
        200, "<html><body style=\"margin:0\">"
             "<a href=\"/autre\" style=\"position:absolute;left:0;top:0;width:200px;height:40px;display:block\">lien</a>"
             "<textarea style=\"position:absolute;left:0;top:100px;width:200px;height:60px\">texte</textarea>"
             "</body></html>");
    page.typeContenu = "text/html";
    serveur.Repond("/ligcmd.php", page);
    QWidget proprietaire;
    proprietaire.show();
    auto* fenetre = new TFenApercuTheme(&proprietaire, shell::UrlApercu(serveur.Url(""), "dossiers/demo", "c.qrb", "J"));
    auto* vue = vttest::Enfant<QWebEngineView>(*fenetre, "Navigateur");
    int chargements = 0;
    QObject::connect(vue, &QWebEngineView::loadFinished, [&chargements](bool ok) { chargements += ok; });
    fenetre->show();
    ASSERT_TRUE(vttest::Attends([&] { return chargements == 1; }, 60000)) << "the preview page loaded";
    ASSERT_TRUE(vttest::Attends([vue] { return vue->focusProxy() != nullptr; }, 60000)) << "the page's render widget";
    // Clicked again every 2 s while no menu comes up: a loaded machine's render process may not
    // take input yet right after the load.
    const auto clicDroit = [vue](QPoint point, const char* quoi, const QString& choix = {}) {
        return vttest::LitMenu(
            [vue, point] { QTest::mouseClick(vue->focusProxy(), Qt::RightButton, Qt::NoModifier, point); }, quoi,
            choix, vttest::DelaiModalMs, 2000);
    };
    EXPECT_EQ(clicDroit({20, 120}, "the text box"),
              (QStringList{"Annuler", QString::fromUtf8("Rétablir"), "", "Couper", "Copier", "Coller",
                           "Coller sans la mise en forme", QString::fromUtf8("Tout sélectionner")}));
    EXPECT_EQ(clicDroit({20, 20}, "the link"), (QStringList{QString::fromUtf8("Précédent"), "Suivant", "Actualiser", "",
                                                           "Copier l'adresse du lien"}));
    EXPECT_EQ(clicDroit({400, 300}, "the page", "Actualiser"),
              (QStringList{QString::fromUtf8("Précédent"), "Suivant", "Actualiser"}));
    EXPECT_TRUE(vttest::Attends([&] { return chargements == 2; }, 60000)) << "the page loaded again";
    int pages = 0;
    for (const auto& r : serveur.Requetes())
        pages += r.chemin == "/ligcmd.php";
    EXPECT_EQ(pages, 2);
}

} // namespace
