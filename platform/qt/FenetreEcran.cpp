#include "platform/qt/FenetreEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace plat {

namespace {

// The screen holding the centre of the window's frame; the window's own screen otherwise.
QScreen* EcranDe(const QWidget* fenetre)
{
    if (QScreen* s = QGuiApplication::screenAt(fenetre->frameGeometry().center()))
        return s;
    return fenetre->screen();
}

// The position of `cote` (a frame's edge of length `longueur`) within [debut, debut + etendue).
int Borne(int cote, int longueur, int debut, int etendue)
{
    return std::max(debut, std::min(cote, debut + etendue - longueur));
}

} // namespace

void RameneDansEcran(QWidget* fenetre)
{
    if (!fenetre || !fenetre->isWindow() || !fenetre->isVisible() ||
        (fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QScreen* ecran = EcranDe(fenetre);
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    QRect cadre = fenetre->frameGeometry();
    if (cadre.width() > zone.width() || cadre.height() > zone.height()) {
        const QSize marges = cadre.size() - fenetre->size();
        fenetre->resize(std::min(fenetre->width(), zone.width() - marges.width()),
                        std::min(fenetre->height(), zone.height() - marges.height()));
        cadre = fenetre->frameGeometry();
    }
    const QPoint coin(Borne(cadre.left(), cadre.width(), zone.left(), zone.width()),
                      Borne(cadre.top(), cadre.height(), zone.top(), zone.height()));
    if (coin != cadre.topLeft())
        fenetre->move(coin);
}

void CentreSurProprietaire(QWidget* fenetre)
{
    const QWidget* proprietaire = fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr;
    const QScreen* ecran = proprietaire ? proprietaire->screen() : fenetre->screen();
    const QRect autour = proprietaire ? proprietaire->frameGeometry() : (ecran ? ecran->availableGeometry() : QRect());
    if (autour.isValid())
        fenetre->move(autour.center() - QRect(QPoint(), fenetre->frameGeometry().size()).center());
}

} // namespace plat
