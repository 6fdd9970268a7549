#include "platform/qt/ColonnesEntieres.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace plat {

namespace {

// Sizes the columns of its view (its parent): at once when the view shows, from the event loop
// after the rows or the room changed (many changes, one sizing).
class AjusteurColonnes : public QObject {
public:
    AjusteurColonnes(QTreeView* vue, int extensible)
        : QObject(vue), vue_(vue), objetVue_(vue), viewport_(vue->viewport()), extensible_(extensible)
    {
        vue->header()->setStretchLastSection(false);
        for (int c = 0; c < vue->header()->count(); ++c)
            vue->header()->setSectionResizeMode(c, QHeaderView::Interactive);
        vue->installEventFilter(this);
        vue->viewport()->installEventFilter(this);
        if (QAbstractItemModel* m = vue->model()) {
            const auto planifie = [this] { Planifie(); };
            connect(m, &QAbstractItemModel::rowsInserted, this, planifie);
            connect(m, &QAbstractItemModel::rowsRemoved, this, planifie);
            connect(m, &QAbstractItemModel::dataChanged, this, planifie);
            connect(m, &QAbstractItemModel::modelReset, this, planifie);
            connect(m, &QAbstractItemModel::layoutChanged, this, planifie);
            connect(m, &QAbstractItemModel::headerDataChanged, this, planifie);
        }
        Ajuste();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Compared only: the view may be on its way out (its children go last).
        if (objet == objetVue_ && e->type() == QEvent::Show)
            Ajuste();
        else if (objet == viewport_ && e->type() == QEvent::Resize)
            Planifie();
        return false;
    }

private:
    void Planifie()
    {
        if (planifie_)
            return;
        planifie_ = true;
        QMetaObject::invokeMethod(this, [this] { Ajuste(); }, Qt::QueuedConnection);
    }
    // The width of the column's heading and widest cell (the view's measure, public on its base).
    int Contenu(int c) const
    {
        const QAbstractItemView* vue = vue_;
        return std::max(vue_->header()->sectionSizeHint(c), vue->sizeHintForColumn(c));
    }
    void Ajuste()
    {
        planifie_ = false;
        QHeaderView* entete = vue_->header();
        const int n = entete->count();
        int extensible = extensible_ >= 0 && extensible_ < n ? extensible_ : -1;
        for (int v = n - 1; v >= 0 && extensible < 0; --v)
            if (!entete->isSectionHidden(entete->logicalIndex(v)))
                extensible = entete->logicalIndex(v);
        int autres = 0;
        for (int c = 0; c < n; ++c)
            if (c != extensible && !entete->isSectionHidden(c)) {
                entete->resizeSection(c, std::max(entete->sectionSize(c), Contenu(c)));
                autres += entete->sectionSize(c);
            }
        if (extensible >= 0)
            entete->resizeSection(extensible, std::max(Contenu(extensible), vue_->viewport()->width() - autres));
    }

    QTreeView* vue_;   // the parent: outlives this
    QObject* objetVue_;
    QObject* viewport_;
    int extensible_;
    bool planifie_ = false;
};

} // namespace

void ColonnesEntieres(QTreeView* vue, int extensible)
{
    new AjusteurColonnes(vue, extensible);
}

} // namespace plat
