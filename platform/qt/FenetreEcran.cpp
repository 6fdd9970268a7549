#include "platform/qt/FenetreEcran.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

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

// Watches a window's native window for its exposure; owned by the widget, so that it goes with it.
class GuetteurExposition : public QObject {
public:
    GuetteurExposition(QWidget* fenetre, std::function<void()> suite)
        : QObject(fenetre), fenetre_(fenetre), suite_(std::move(suite))
    {
    }
    // Once only; the watcher then goes.
    void Lance()
    {
        if (lance_)
            return;
        lance_ = true;
        // The continuation may run a modal loop or end the window: it runs from the stack.
        const std::function<void()> suite = std::move(suite_);
        const QPointer<QWidget> fenetre = fenetre_;
        deleteLater();
        if (fenetre && suite)
            suite();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && fenetre_ && fenetre_->windowHandle() == objet &&
            fenetre_->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { Lance(); });
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
    std::function<void()> suite_;
    bool lance_ = false;
};

// Notes a shown window's state and normal geometry when its native window goes, and gives them to
// the one that replaces it; owned by the widget.
class GardienRecreation : public QObject {
public:
    static constexpr const char* Nom = "GardienRecreation";

    explicit GardienRecreation(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        setObjectName(QLatin1String(Nom));
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != fenetre_ || e->type() != QEvent::PlatformSurface)
            return false;
        switch (static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType()) {
        case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed:
            Note();
            break;
        case QPlatformSurfaceEvent::SurfaceCreated:
            Rend();
            break;
        }
        return false;
    }

private:
    void Note()
    {
        recree_ = fenetre_->isVisible();
        etat_ = fenetre_->windowState() & ~Qt::WindowActive;
        normale_ = fenetre_->normalGeometry();
    }
    // Before the new native window is shown: the window manager then frames it as it was.
    void Rend()
    {
        QWindow* natif = fenetre_->windowHandle();
        if (!recree_ || !natif)
            return;
        recree_ = false;
        if (normale_.isValid())
            natif->setGeometry(normale_);
        natif->setWindowStates(etat_);
    }

    QWidget* fenetre_;
    bool recree_ = false;
    Qt::WindowStates etat_;
    QRect normale_;
};

} // namespace

void GardeEtatARecreation(QWidget* fenetre)
{
    if (fenetre && fenetre->isWindow() &&
        !fenetre->findChild<QObject*>(QLatin1String(GardienRecreation::Nom), Qt::FindDirectChildrenOnly))
        new GardienRecreation(fenetre);
}

void ApresExposition(QWidget* fenetre, std::function<void()> suite, int delaiMaxMs)
{
    auto* guetteur = new GuetteurExposition(fenetre, std::move(suite));
    QWindow* natif = fenetre->windowHandle();
    if (!natif || natif->isExposed()) {
        QTimer::singleShot(0, guetteur, [guetteur] { guetteur->Lance(); });
        return;
    }
    natif->installEventFilter(guetteur);
    QTimer::singleShot(delaiMaxMs, guetteur, [guetteur] { guetteur->Lance(); });
}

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
