#include "platform/qt/TitreEntier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "platform/qt/FenetreEcran.h"

namespace plat {

namespace {

// Widens its window (its parent) to the title's width when the window shows or changes its
// title; the user may make it narrower afterwards.
class GardienTitre : public QObject {
public:
    explicit GardienTitre(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == fenetre_ && (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange))
            Ajuste();
        return false;
    }

private:
    void Ajuste()
    {
        int largeur = LargeurTitre(fenetre_);
        if (const QScreen* ecran = fenetre_->screen()) {
            const int cadre = fenetre_->frameGeometry().width() - fenetre_->width();
            largeur = std::min(largeur, ecran->availableGeometry().width() - cadre);
        }
        if (fenetre_->width() >= largeur || (fenetre_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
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
    const int barre = fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenetre);
    return QFontMetrics(gras).horizontalAdvance(fenetre->windowTitle()) + 4 * barre;
}

void GardeTitreEntier(QWidget* fenetre)
{
    new GardienTitre(fenetre);
}

} // namespace plat
