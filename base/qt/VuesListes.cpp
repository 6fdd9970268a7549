/*
 * Moves, deletes and finds rows of a QTreeWidget. A move is worked out by CibleDeplacement from
 * the selection and carried out by DeplaceLigne, while deletion takes the row numbers that
 * LignesSelectionnees collects. The node searches differ only in the test they hand to Cherche,
 * which returns the first node that passes.
 */
#include "base/qt/VuesListes.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <string_view>

#include "base/Chaines.h"
#include "base/Rognage.h"
#include "platform/qt/QtPlatform.h"

namespace vues_listes {

namespace {
void Selectionne(QTreeWidget* vue, QTreeWidgetItem* ligne)
{
    vue->setCurrentItem(ligne, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
} // namespace

bool CibleDeplacement(QTreeWidget* vue, Sens sens, int& ancien, int& nouveau)
{
    if (!vue)
        return false;
    std::vector<int> lignes = LignesSelectionnees(vue);
    if (lignes.empty())
        return false;
    // Only the first selected row moves, even when several are selected.
    ancien = lignes.front();
    const int nombre = vue->topLevelItemCount();
    switch (sens) {
    case Sens::EnHaut:
        nouveau = 0;
        return true;
    case Sens::Monte:
        nouveau = ancien - 1;
        // nouveau is written even when the move is impossible, so it is meaningful only when the
        // result is true.
        return ancien > 0;
    case Sens::Descend:
        nouveau = ancien + 1;
        return ancien < nombre - 1;
    case Sens::EnBas:
        nouveau = nombre - 1;
        return true;
    }
    return false;
}

void DeplaceLigne(QTreeWidget* vue, int ancien, int nouveau)
{
    QTreeWidgetItem* ligne = vue->takeTopLevelItem(ancien);
    if (!ligne)
        return;
    // The row has already been taken out, so the count is one lower. In a list of 5, moving to row
    // 4 inserts at 4, which is now the end.
    vue->insertTopLevelItem(std::clamp(nouveau, 0, vue->topLevelItemCount()), ligne);
    Selectionne(vue, ligne);
}

std::vector<int> LignesSelectionnees(QTreeWidget* vue)
{
    std::vector<int> lignes;
    if (!vue)
        return lignes;
    for (int i = 0; i < vue->topLevelItemCount(); ++i)
        if (vue->topLevelItem(i)->isSelected())
            lignes.push_back(i);
    return lignes;
}

void SupprimeLignes(QTreeWidget* vue, const std::vector<int>& lignes, int premier)
{
    // Going from the last row to the first keeps the remaining numbers right, which needs lignes
    // in ascending order as LignesSelectionnees returns it. A taken item no longer belongs to the
    // tree, hence the delete.
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        delete vue->takeTopLevelItem(*it);
    // The selection moves to premier or, if that row is gone, to the last one. An emptied tree
    // gives -1 and nothing is selected.
    if (premier > vue->topLevelItemCount() - 1)
        premier = vue->topLevelItemCount() - 1;
    if (premier < 0)
        return;
    Selectionne(vue, vue->topLevelItem(premier));
    vue->setFocus();
}

} // namespace vues_listes

void MonteLigneEnHaut(QTreeWidget* vue, std::nullptr_t)
{
    // nullptr carries no element type to deduce, so one is named here.
    vues_listes::Deplace<void*>(vue, nullptr, vues_listes::Sens::EnHaut);
}

void MonteLigne(QTreeWidget* vue, std::nullptr_t)
{
    vues_listes::Deplace<void*>(vue, nullptr, vues_listes::Sens::Monte);
}

void DescendLigne(QTreeWidget* vue, std::nullptr_t)
{
    vues_listes::Deplace<void*>(vue, nullptr, vues_listes::Sens::Descend);
}

void DescendLigneEnBas(QTreeWidget* vue, std::nullptr_t)
{
    vues_listes::Deplace<void*>(vue, nullptr, vues_listes::Sens::EnBas);
}

void SupprimeLignesSelectionnees(std::nullptr_t, QTreeWidget* vue)
{
    // The explicit <int> selects the template; without it the call would come back to this
    // overload.
    SupprimeLignesSelectionnees<int>(nullptr, vue);
}

void FixeDonneeNoeud(QTreeWidgetItem* noeud, void* donnee)
{
    // Only the pointer is stored: the item does not free what it points to. DonneeNoeud must read
    // it back as the same type, void*.
    if (noeud)
        noeud->setData(0, Qt::UserRole, QVariant::fromValue(donnee));
}

void* DonneeNoeud(const QTreeWidgetItem* noeud)
{
    return noeud ? noeud->data(0, Qt::UserRole).value<void*>() : nullptr;
}

namespace {

using Critere = std::function<bool(const QTreeWidgetItem*)>;

// Tests a child before its descendants and those before the next child, so the first match in
// display order wins. The parent itself is not tested.
QTreeWidgetItem* ChercheSous(QTreeWidgetItem* parent, const Critere& critere, bool sansDescente)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* enfant = parent->child(i);
        if (critere(enfant))
            return enfant;
        if (!sansDescente)
            if (QTreeWidgetItem* trouve = ChercheSous(enfant, critere, false))
                return trouve;
    }
    return nullptr;
}

// A given parent limits the search to its branch, and vue is then not used. Without one the whole
// tree is walked, and sansDescente has no effect.
QTreeWidgetItem* Cherche(QTreeWidget* vue, QTreeWidgetItem* parent, const Critere& critere, bool sansDescente)
{
    if (parent)
        return ChercheSous(parent, critere, sansDescente);
    if (!vue)
        return nullptr;
    for (QTreeWidgetItemIterator it(vue); *it; ++it)
        if (critere(*it))
            return *it;
    return nullptr;
}

} // namespace

QTreeWidgetItem* ChercheNoeudTexte(QTreeWidget* vue, const std::string& texte, QTreeWidgetItem* parent,
                                   bool sansDescente)
{
    const QString cherche = plat::VersQString(texte);
    return Cherche(vue, parent, [&](const QTreeWidgetItem* n) { return n->text(0) == cherche; }, sansDescente);
}

QTreeWidgetItem* ChercheNoeudPrefixe(QTreeWidget* vue, const std::string& texte, const std::string& marque,
                                     QTreeWidgetItem* parent, bool sansDescente)
{
    auto critere = [&](const QTreeWidgetItem* n) {
        const std::string nom = plat::DepuisQString(n->text(0));
        int p = CherchePosition(nom, marque);
        // Without the mark the whole name must be equal. With it only the trimmed part before the
        // mark counts: for the mark "(", "Clients (12)" is found as "Clients".
        if (p < 0)
            return nom == texte;
        return Rogne(std::string_view(nom).substr(0, static_cast<size_t>(p))) == texte;
    };
    return Cherche(vue, parent, critere, sansDescente);
}

QTreeWidgetItem* ChercheNoeudDonnee(QTreeWidget* vue, const void* donnee, QTreeWidgetItem* parent)
{
    // DonneeNoeud gives null for a node without data, so searching for null finds the first such
    // node.
    return Cherche(vue, parent, [&](const QTreeWidgetItem* n) { return DonneeNoeud(n) == donnee; }, false);
}
