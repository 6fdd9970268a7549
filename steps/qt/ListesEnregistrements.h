#pragma once
// The record lists of the step editors: a list view whose row i shows record i of an owned
// vector, edited through a dialog on a fresh record or a copy, deleted after a question and
// moved by four order buttons.
#include <QAbstractButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/qt/VuesListes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/Textes.h"

namespace listes_enregistrements {

// Rows of the view made again from the records.
template <class T, class F>
void Remplit(QTreeWidget* vue, const std::vector<std::unique_ptr<T>>& liste, F textes)
{
    vue->clear();
    for (const auto& e : liste)
        textes(new QTreeWidgetItem(vue), *e);
}

// A new record edited by `dialogue`; on true it is appended with its row. True when added.
template <class T, class Dialogue, class Textes>
bool AjouteLigne(QTreeWidget* vue, std::vector<std::unique_ptr<T>>& liste, Dialogue dialogue, Textes textes)
{
    auto e = std::make_unique<T>();
    if (!dialogue(*e))
        return false;
    textes(new QTreeWidgetItem(vue), *e);
    liste.push_back(std::move(e));
    return true;
}

// Edits a copy of the selected row's record; on OK the copy takes its place and the row shows
// it. False when no row is selected or the dialog is cancelled.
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

// Asks `question` (its %s: the caption of the first selected row) in a box titled
// "Suppression"; on Yes deletes every selected row with its record. True when deleted.
template <class T>
bool SupprimeLignes(QTreeWidget* vue, std::vector<std::unique_ptr<T>>& liste, std::string_view question)
{
    const std::vector<int> l = vues_listes::LignesSelectionnees(vue);
    if (l.empty())
        return false;
    const std::string nom = plat::DepuisQString(vue->topLevelItem(l.front())->text(0));
    if (!plat::Messages().Question(textes::steps::Suppression, plat::Complete(question, {nom})))
        return false;
    SupprimeLignesSelectionnees(&liste, vue);
    return true;
}

// The four order buttons (top, up, down, bottom) move the selected row with its record, then
// run `apres` (also when nothing moved).
template <class T>
void ConnecteDeplacements(QObject* contexte, const std::array<QAbstractButton*, 4>& boutons, QTreeWidget* vue,
                          std::vector<std::unique_ptr<T>>* liste, std::function<void(vues_listes::Sens)> apres)
{
    using vues_listes::Sens;
    const std::array<Sens, 4> sens{Sens::EnHaut, Sens::Monte, Sens::Descend, Sens::EnBas};
    for (std::size_t i = 0; i < boutons.size(); ++i)
        QObject::connect(boutons[i], &QAbstractButton::clicked, contexte, [vue, liste, apres, s = sens[i]] {
            vues_listes::Deplace(vue, liste, s);
            apres(s);
        });
}

} // namespace listes_enregistrements
