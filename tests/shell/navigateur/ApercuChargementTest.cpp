// The browser preview loaded from a local site in a real web view offscreen. A binary of its
// own: once a page has loaded, the web engine's teardown trips the address sanitizer's
// sized-delete check inside the library itself, which OptionsSanitizer.cpp turns off here only.
#include <gtest/gtest.h>

#include <QScreen>
#include <QUrl>
#include <QWebEngineView>
#include <string>

#include "shell/ApercuNavigateur.h"
#include "shell/qt/FenApercuTheme.h"
#include "support/AttenteGui.h"
#include "support/ServeurHttpTest.h"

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

} // namespace
