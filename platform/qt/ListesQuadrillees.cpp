/*
 * Rules item views through a style sheet and runs journals on top of it: PrepareJournal sets a
 * list up, then AjouteLigneJournal adds each line.
 */
#include "platform/qt/ListesQuadrillees.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QString>

namespace plat {

void Quadrille(QAbstractItemView* vue, Quadrillage quadrillage)
{
    const QString filet = quadrillage == Quadrillage::Lignes ? QStringLiteral("border-bottom") : QStringLiteral("border");
    // Replaces any style sheet set on the view before. With Lignes, %1 gives "border-bottom: 1px
    // solid palette(mid)".
    vue->setStyleSheet(QStringLiteral("QAbstractItemView::item { %1: 1px solid palette(mid); }"
                                      "QAbstractItemView::item:selected { background: palette(highlight);"
                                      " color: palette(highlighted-text); }")
                           .arg(filet));
}

void PrepareJournal(QListWidget* journal)
{
    journal->setWordWrap(true);
    journal->setSelectionMode(QAbstractItemView::SingleSelection);
    journal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Quadrille(journal, Quadrillage::Lignes);
}

QListWidgetItem* AjouteLigneJournal(QListWidget* journal, const QString& ligne)
{
    // Given the list as parent, the item is appended at once and belongs to the list, so callers
    // must not keep the pointer past a clear.
    auto* item = new QListWidgetItem(ligne, journal);
    journal->setCurrentItem(item);
    journal->scrollToItem(item);
    return item;
}

} // namespace plat
