/*
 * Turns a popup menu model into a QMenu and sends the chosen command's tag back to the design
 * window. Remplit walks the entries in order and calls itself for sub-menus, while titles and
 * blank lines become disabled widget actions drawn by two small widgets. The click travels through
 * a callback that AfficheMenuFenetre wraps in a queued call, guarded by a weak pointer to the
 * window.
 */
#include "designer/qt/MenusFenetreQt.h"

#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include "designer/MenusFenetre.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "platform/qt/QtPlatform.h"

namespace {

// A title line: the whole rectangle in medium grey, the caption in white, centred.
class TLigneTitreMenu : public QWidget {
public:
    TLigneTitreMenu(const QString& texte, QWidget* parent) : QWidget(parent), texte_(texte)
    {
        // Qt no longer clears the background with this attribute, so paintEvent has to fill the
        // whole rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // Leaves 12 pixels on each side and 3 above and below when centred: a caption 100 wide
        // asks for 124.
        return {fm.horizontalAdvance(texte_) + 24, fm.height() + 6};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(160, 160, 164));
        const QFontMetrics fm(font());
        const TPositionTexte pos =
            PlaceTitreMenu(0, 0, width(), height(), fm.horizontalAdvance(texte_), fm.height());
        p.setPen(Qt::white);
        // drawText takes the baseline, whereas the computed position is the top of the text, so
        // the ascent is added.
        p.drawText(pos.Gauche, pos.Haut + fm.ascent(), texte_);
    }

private:
    QString texte_;
};

// An empty line: draws nothing.
class TLigneVideMenu : public QWidget {
public:
    explicit TLigneVideMenu(QWidget* parent) : QWidget(parent) {}
    QSize sizeHint() const override { return {1, QFontMetrics(font()).height()}; }
};

// The action takes ownership of the line widget, and being disabled it cannot be chosen.
QAction* LigneDessinee(QMenu* menu, QWidget* ligne)
{
    auto* a = new QWidgetAction(menu);
    a->setDefaultWidget(ligne);
    a->setEnabled(false);
    menu->addAction(a);
    return a;
}

void Remplit(QMenu* q, const std::vector<std::unique_ptr<TEntreeMenu>>& entrees, const std::function<void(int)>& clic)
{
    for (const auto& e : entrees) {
        switch (e->Genre) {
        case GenreEntreeMenu::Titre:
            LigneDessinee(q, new TLigneTitreMenu(plat::VersQString(LibelleTitreMenu(e->Libelle)), q))
                ->setData(e->Tag);
            continue;
        case GenreEntreeMenu::LigneVide:
            LigneDessinee(q, new TLigneVideMenu(q))->setData(e->Tag);
            continue;
        case GenreEntreeMenu::Separateur:
            q->addSeparator();
            continue;
        case GenreEntreeMenu::Commande:
            break;
        }
        const QString libelle = plat::VersQString(e->Libelle);
        // An entry with children becomes a sub-menu: its own tag, check mark and click are not
        // used. The callback is passed down unchanged, so tags from nested levels arrive at the
        // same place.
        if (!e->Enfants.empty()) {
            QMenu* sous = q->addMenu(libelle);
            sous->setEnabled(e->Actif);
            Remplit(sous, e->Enfants, clic);
            continue;
        }
        QAction* a = q->addAction(libelle);
        a->setData(e->Tag);
        a->setEnabled(e->Actif);
        if (e->Coche) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (e->AvecClic()) {
            // The tag and callback are captured by value because the menu outlives this call, and
            // the model's entries may not.
            const int tag = e->Tag;
            QObject::connect(a, &QAction::triggered, q, [clic, tag] { clic(tag); });
        }
    }
}

} // namespace

QMenu* ConstruitMenuQt(const TMenuSurgissant& menu, QWidget* parent, const std::function<void(int)>& clic)
{
    auto* q = new QMenu(parent);
    Remplit(q, menu.Entrees, clic);
    return q;
}

QMenu* AfficheMenuFenetre(TFenetreIntegreeQt* fenetre, const TMenuSurgissant& menu, const QPoint& global)
{
    QPointer<TFenetreIntegreeQt> cible(fenetre);
    // The command runs after the menu is gone, so that it may rebuild the menus or close the
    // window.
    QMenu* q = ConstruitMenuQt(menu, fenetre, [cible](int tag) {
        // The window is tested twice, here when the item is triggered and again when the queued
        // call runs, since it can be destroyed between the two.
        if (!cible)
            return;
        QMetaObject::invokeMethod(
            cible.data(),
            [cible, tag] {
                if (cible)
                    cible->PopupMenuItemsClick(tag);
            },
            Qt::QueuedConnection);
    });
    q->setAttribute(Qt::WA_DeleteOnClose);
    q->popup(global);
    return q;
}
