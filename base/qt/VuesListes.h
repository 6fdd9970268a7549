#pragma once
// Row moves and deletion in list views, kept in step with a parallel list of row objects, and
// node searches in tree views.
//
// A list view is a QTreeWidget of top-level rows: column 0 holds the caption, the further
// columns the sub-items. A tree view is a QTreeWidget whose nodes hold their text in column 0
// and a data pointer (FixeDonneeNoeud / DonneeNoeud).
//
// The parallel list is a std::vector of pointers (std::unique_ptr when it owns the row objects),
// entry i belonging to row i; "none" is a null entry.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace vues_listes {

enum class Sens { EnHaut, Monte, Descend, EnBas };

// Index of the selected row (the first one in view order) and its new place; false when no row
// is selected or the row cannot go further that way.
bool CibleDeplacement(QTreeWidget* vue, Sens sens, int& ancien, int& nouveau);
// Moves the row and makes it the only selected row.
void DeplaceLigne(QTreeWidget* vue, int ancien, int nouveau);
// Indices of the selected rows in view order.
std::vector<int> LignesSelectionnees(QTreeWidget* vue);
// Deletes the given rows (ascending) and selects the row at `premier`, or the last row when
// `premier` is past it; the view then gets the keyboard focus.
void SupprimeLignes(QTreeWidget* vue, const std::vector<int>& lignes, int premier);

template <class P>
const void* Adresse(const P& p)
{
    if constexpr (std::is_pointer_v<P>)
        return p;
    else
        return p.get();
}

template <class P>
void Deplace(QTreeWidget* vue, std::vector<P>* liste, Sens sens)
{
    int ancien = 0, nouveau = 0;
    if (!CibleDeplacement(vue, sens, ancien, nouveau))
        return;
    if (liste) {
        // A row whose object is none (or missing) does not move.
        if (static_cast<std::size_t>(ancien) >= liste->size() || !(*liste)[static_cast<std::size_t>(ancien)])
            return;
        P objet = std::move((*liste)[static_cast<std::size_t>(ancien)]);
        liste->erase(liste->begin() + ancien);
        if (sens == Sens::EnBas || static_cast<std::size_t>(nouveau) >= liste->size())
            liste->push_back(std::move(objet));
        else
            liste->insert(liste->begin() + nouveau, std::move(objet));
    }
    DeplaceLigne(vue, ancien, nouveau);
}

} // namespace vues_listes

// Moves the selected row to the top, one place up, one place down or to the bottom, with its
// object in the parallel list.
template <class P>
void MonteLigneEnHaut(QTreeWidget* vue, std::vector<P>* liste)
{
    vues_listes::Deplace(vue, liste, vues_listes::Sens::EnHaut);
}
template <class P>
void MonteLigne(QTreeWidget* vue, std::vector<P>* liste)
{
    vues_listes::Deplace(vue, liste, vues_listes::Sens::Monte);
}
template <class P>
void DescendLigne(QTreeWidget* vue, std::vector<P>* liste)
{
    vues_listes::Deplace(vue, liste, vues_listes::Sens::Descend);
}
template <class P>
void DescendLigneEnBas(QTreeWidget* vue, std::vector<P>* liste)
{
    vues_listes::Deplace(vue, liste, vues_listes::Sens::EnBas);
}
void MonteLigneEnHaut(QTreeWidget* vue, std::nullptr_t = nullptr);
void MonteLigne(QTreeWidget* vue, std::nullptr_t = nullptr);
void DescendLigne(QTreeWidget* vue, std::nullptr_t = nullptr);
void DescendLigneEnBas(QTreeWidget* vue, std::nullptr_t = nullptr);

// Deletes the selected rows with their objects (destroyed); the list loses their entries and so
// stays parallel. The row at the first deleted index (or the new last row) becomes selected.
template <class T>
void SupprimeLignesSelectionnees(std::vector<std::unique_ptr<T>>* liste, QTreeWidget* vue)
{
    std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    if (lignes.empty())
        return;
    if (liste) {
        for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
            if (static_cast<std::size_t>(*it) < liste->size())
                liste->erase(liste->begin() + *it);
    }
    vues_listes::SupprimeLignes(vue, lignes, lignes.front());
}
void SupprimeLignesSelectionnees(std::nullptr_t, QTreeWidget* vue);

// Data pointer of a tree node.
void FixeDonneeNoeud(QTreeWidgetItem* noeud, void* donnee);
void* DonneeNoeud(const QTreeWidgetItem* noeud);

// First node whose text equals `texte` (8-bit, exact): among the children of `parent`, each
// followed by its descendants unless `sansDescente`; without a parent, in the whole tree in
// display order (parents before their children).
QTreeWidgetItem* ChercheNoeudTexte(QTreeWidget* vue, const std::string& texte, QTreeWidgetItem* parent,
                                   bool sansDescente);
// As ChercheNoeudTexte, comparing the node text cut before the first `marque` and trimmed (the
// whole text, untrimmed, when the marker does not occur).
QTreeWidgetItem* ChercheNoeudPrefixe(QTreeWidget* vue, const std::string& texte, const std::string& marque,
                                     QTreeWidgetItem* parent, bool sansDescente);
// First node below `parent` (or in the whole tree) holding `donnee`.
QTreeWidgetItem* ChercheNoeudDonnee(QTreeWidget* vue, const void* donnee, QTreeWidgetItem* parent);

// Index of the first entry of the list equal to `pointeur`, or -1. The view is not used.
template <class P>
int DonneIndicePointeur(QTreeWidget* /*vue*/, const std::vector<P>& liste, const void* pointeur)
{
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (vues_listes::Adresse(liste[i]) == pointeur)
            return static_cast<int>(i);
    return -1;
}
