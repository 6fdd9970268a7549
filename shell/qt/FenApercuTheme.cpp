/*
 * Displays a page of the site in its own window and replaces a failed load with a French
 * explanation. The constructor connects the handlers and sets the size and position before it
 * starts the load, so no outcome of the first load is missed. A separate function records the
 * chosen theme in a QRB document and shares no state with the window.
 */
#include "shell/qt/FenApercuTheme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

#include "platform/Messages.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/web/PageWeb.h"
#include "qrb/StructQRB.h"
#include "shell/ApercuNavigateur.h"
#include "shell/TextesParamGeneraux.h"
#include "shell/qt/MoteurWeb.h"

namespace tx = textes::generaux;

TFenApercuTheme::TFenApercuTheme(QWidget* proprietaire, const std::string& url)
    : QWidget(proprietaire, Qt::Window), url_(url)
{
    // The web engine is prepared before the first use of a view; keep this ahead of
    // NouvelleVueWeb.
    shell::PrepareMoteurWeb();
    setWindowTitle(plat::VersQString(tx::TitreApercu));
    Navigateur = plat::NouvelleVueWeb(this);
    Navigateur->setObjectName("Navigateur");
    // A site that does not answer gets the French page, not the engine's own.
    Navigateur->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    btnFermer = new QPushButton(plat::VersQString(tx::FermerApercu), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    auto* boutons = new QHBoxLayout;
    boutons->setContentsMargins(8, 6, 8, 6);
    boutons->addStretch();
    boutons->addWidget(btnFermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(Navigateur, 1);
    disposition->addLayout(boutons);
    connect(btnFermer, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // A failed connection brings the French page, while a 404 carries the HTTP status domain and
    // leaves the site's answer in place.
    connect(Navigateur->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A page the site answered with an HTTP error status is the site's own: shown as it is.
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
            info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
            AffichePageInjoignable();
    });
    connect(Navigateur->page(), &QWebEnginePage::renderProcessTerminated, this,
            [](QWebEnginePage::RenderProcessTerminationStatus statut, int) {
                if (statut != QWebEnginePage::NormalTerminationStatus)
                    plat::Messages().Erreur("", tx::MoteurWebArrete);
            });

    const QScreen* ecran = proprietaire ? proprietaire->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QSize taille = ecran->size();
        // Multiplying before dividing matters with integers, as 8 / 9 alone would be 0. A 1920 x
        // 1080 screen gives 1706 x 960. The resize must precede the centring, which depends on the
        // final size.
        resize(taille.width() * 8 / 9, taille.height() * 8 / 9);
    }
    plat::CentreSurProprietaire(this);

    Navigateur->load(QUrl(plat::VersQString(url)));
}

void TFenApercuTheme::SurChargement(std::function<void(bool ok)> suite)
{
    // The connection ends with the window, and each call adds another callback without removing
    // earlier ones. The replacement page is also a load, so `suite` must accept being called more
    // than once.
    connect(Navigateur, &QWebEngineView::loadFinished, this, std::move(suite));
}

void TFenApercuTheme::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Centred on an owner near the screen's edge, the window is pulled back within the screen,
    // its frame included.
    plat::RameneDansEcran(this);
}

void TFenApercuTheme::AffichePageInjoignable()
{
    // The query is cut from the address shown: "a/b.php?x=1" becomes "a/b.php". Without a "?",
    // find returns npos and substr keeps the whole text.
    const QString adresse = plat::VersQString(url_.substr(0, url_.find('?'))).toHtmlEscaped();
    const QString titre = plat::VersQString(tx::TitreSiteInjoignable).toHtmlEscaped();
    // The message is escaped before the address is inserted, because the address is already
    // escaped and would otherwise be escaped twice.
    const QString texte = plat::VersQString(tx::SiteInjoignable).toHtmlEscaped().replace(QStringLiteral("%s"), adresse);
    // Passing both texts to a single arg call replaces the markers in one pass, so a "%1" or "%20"
    // inside the address is not taken for a marker.
    Navigateur->setHtml(QStringLiteral("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                       "<body><h1>%1</h1><p>%2</p></body></html>")
                            .arg(titre, texte));
}

ResultatTheme AppliqueThemeVisualise(TStructureQRB& document, std::string_view theme)
{
    if (document.LitGeneral("Theme") == theme)
        return ResultatTheme::Inchange;
    if (theme == shell::ThemeMobile)
        document.EcritGeneral("Theme", shell::ThemeMobile);
    else
        document.SupprimeGeneral("Theme");
    // EchecEcriture is returned after the document was changed, and that change is not undone
    // here; Inchange is the only outcome that leaves it untouched.
    return document.EnregistreFichier() ? ResultatTheme::Enregistre : ResultatTheme::EchecEcriture;
}
