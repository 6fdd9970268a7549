#include "platform/qt/TitreEntier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "platform/qt/FenetreEcran.h"

namespace plat {

namespace {

// How long the widening after the framing waits for the window manager at most.
constexpr int DelaiCadreMs = 2000;

// Widens its window (its parent) to the title's width when the window shows or changes its
// title, and once framed; the user may make it narrower afterwards.
class GardienTitre : public QObject {
public:
    explicit GardienTitre(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != fenetre_)
            return false;
        if (e->type() == QEvent::Show) {
            // Seen before the window's own handling: a dialog not placed yet is centred on its
            // owner afterwards, with its new width.
            Ajuste(fenetre_->testAttribute(Qt::WA_Moved));
            const QPointer<QWidget> fenetre = fenetre_;
            ApresExposition(fenetre_, [this, fenetre] {
                if (fenetre && fenetre->isVisible())
                    Ajuste(true);
            }, DelaiCadreMs);
        } else if (e->type() == QEvent::WindowTitleChange && fenetre_->isVisible()) {
            Ajuste(true);
        }
        return false;
    }

private:
    // Widens the window to LargeurTitre within the screen: on both sides when it is `place`d,
    // else only its width (it is placed afterwards).
    void Ajuste(bool place)
    {
        int largeur = LargeurTitre(fenetre_);
        if (const QScreen* ecran = fenetre_->screen()) {
            const int cadre = fenetre_->frameGeometry().width() - fenetre_->width();
            largeur = std::min(largeur, ecran->availableGeometry().width() - cadre);
        }
        if (fenetre_->width() >= largeur || (fenetre_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        if (!place) {
            // Kept inside the screen as it grows (a move), it is still to be placed.
            fenetre_->resize(largeur, fenetre_->height());
            fenetre_->setAttribute(Qt::WA_Moved, false);
            return;
        }
        // Widened on both sides, its centre kept, then kept inside the screen.
        fenetre_->move(fenetre_->x() - (largeur - fenetre_->width()) / 2, fenetre_->y());
        fenetre_->resize(largeur, fenetre_->height());
        RameneDansEcran(fenetre_);
    }

    QWidget* fenetre_;   // the parent: outlives this
};

} // namespace

int LargeurTitre(const QWidget* fenetre)
{
    QFont gras = fenetre->font();
    gras.setBold(true);
    const int style = fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre);
    const int cadre = fenetre->geometry().top() - fenetre->frameGeometry().top();
    return QFontMetrics(gras).horizontalAdvance(fenetre->windowTitle()) + 6 * std::max(style, cadre);
}

void GardeTitreEntier(QWidget* fenetre)
{
    new GardienTitre(fenetre);
}

} // namespace plat
