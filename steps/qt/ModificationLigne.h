#pragma once
// The edit of a list view's row through its record: the step editors hand a dialog a copy of
// the selected row's record and put it in place only on OK.
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "base/qt/VuesListes.h"

// Edits a copy of the selected row's record (the first selected row); on OK the copy takes its
// place, the old record is freed and the row shows the new one. False when no row is selected
// or the dialog is cancelled.
template <class T, class Dialogue, class Textes>
bool ModifieLigne(QTreeWidget* vue, std::vector<std::unique_ptr<T>>& liste, Dialogue dialogue, Textes textes)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    if (lignes.empty() || static_cast<std::size_t>(lignes.front()) >= liste.size())
        return false;
    const auto i = static_cast<std::size_t>(lignes.front());
    auto copie = std::make_unique<T>(*liste[i]);
    if (!dialogue(*copie))
        return false;
    liste[i] = std::move(copie);
    textes(vue->topLevelItem(lignes.front()), *liste[i]);
    return true;
}
