#include "shell/qt/FenApercuTheme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/ApercuNavigateur.h"
#include "shell/TextesParamGeneraux.h"

TFenApercuTheme::TFenApercuTheme(QWidget* proprietaire, const std::string& url)
    : QWidget(proprietaire, Qt::Window)
{
    setWindowTitle(plat::VersQString(textes::generaux::TitreApercu));
    Navigateur = new QWebEngineView(this);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Navigateur);

    const QScreen* ecran = proprietaire ? proprietaire->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QSize taille = ecran->size();
        resize(taille.width() * 8 / 9, taille.height() * 8 / 9);
    }
    const QRect cadre = proprietaire ? proprietaire->frameGeometry() : (ecran ? ecran->geometry() : QRect());
    if (cadre.isValid())
        move(cadre.center() - rect().center());

    Navigateur->load(QUrl(plat::VersQString(url)));
}

ResultatTheme AppliqueThemeVisualise(TStructureQRB& document, std::string_view theme)
{
    if (document.LitGeneral("Theme") == theme)
        return ResultatTheme::Inchange;
    if (theme == shell::ThemeMobile)
        document.EcritGeneral("Theme", shell::ThemeMobile);
    else
        document.SupprimeGeneral("Theme");
    return document.EnregistreFichier() ? ResultatTheme::Enregistre : ResultatTheme::EchecEcriture;
}
