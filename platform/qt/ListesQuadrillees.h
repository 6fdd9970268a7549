#pragma once
// Lists and trees ruled like a grid, and the journals of the windows that report progress.
// One item style for all of them: each item ruled in the palette's mid colour, and the selected
// item drawn in the highlight colours. An item rule alone makes the style draw the selected
// text in the highlighted-text colour over no highlight, so that line could not be read.
class QAbstractItemView;
class QListWidget;
class QListWidgetItem;
class QString;

namespace plat {

enum class Quadrillage {
    Lignes,     // a rule under each row (a journal)
    Cellules,   // a frame around each cell
};

// Gives `vue` the ruled item style.
void Quadrille(QAbstractItemView* vue, Quadrillage quadrillage);

// A journal: one line a row, ruled under each, long lines wrapped.
void PrepareJournal(QListWidget* journal);
// Appends a line to a journal, selects it and scrolls it into view, so that it is read at once.
QListWidgetItem* AjouteLigneJournal(QListWidget* journal, const QString& ligne);

} // namespace plat
