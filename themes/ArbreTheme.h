#pragma once
// The theme editor's tree of elements: families at the top, up to four sub-headings below,
// the elements as leaves; and the value lists and presets the editor takes from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TElementTheme;

struct NoeudTheme {
    std::string Libelle;
    TElementTheme* Element = nullptr;   // leaves only; not owned
    NoeudTheme* Parent = nullptr;
    std::vector<std::unique_ptr<NoeudTheme>> Enfants;   // sorted by label

    int Image() const { return Element ? 1 : 0; }
    NoeudTheme* Ajoute(std::string libelle, TElementTheme* element = nullptr);
};

struct ArbreTheme {
    std::vector<std::unique_ptr<NoeudTheme>> Racines;   // sorted by label
    NoeudTheme* Selection = nullptr;                    // the first family met

    NoeudTheme* Racine(std::string_view libelle) const;
    // The node holding the element, depth first; null when none.
    NoeudTheme* NoeudElement(const TElementTheme* element) const;
};

// The comparison that orders the tree: letters first without regard to case, then case and
// bytes; -1, 0 or 1.
int CompareLibelles(std::string_view a, std::string_view b);
// The label cut before its first "(classe :" and trimmed.
std::string LibelleSansClasse(std::string_view libelle);
// The sort key of an element: family ("TOUS" when empty), sub-headings ("aaaaa" when empty),
// label.
std::string CleTriElement(const TElementTheme& element);

// Sorts the working list by key and builds the tree; the first family node is selected.
ArbreTheme ConstruitArbreTheme(std::vector<TElementTheme*>& travail);

// The elements below the node at any depth (depth first, children in order).
void ListeElementsNoeud(const NoeudTheme& noeud, std::vector<TElementTheme*>& elements);
// The family and sub-headings 1 to 4 of the heading path of the node (an element's: its
// parent's), labels cut before "(classe :".
std::vector<std::string> CheminRubriques(const NoeudTheme* noeud);
// The node reached from the family down the given sub-headings, as far as they go; null when
// there is no family node of that label.
NoeudTheme* ChercheRubrique(const ArbreTheme& arbre, const std::vector<std::string>& chemin);

// The five value lists (families, sub-headings 1 to 4): distinct non-empty values in list
// order, from elements with a family.
std::vector<std::vector<std::string>> ListesRubriques(const std::vector<TElementTheme*>& travail);
// A new element preset from the selected node (family and sub-headings from its path; class
// pair from the node when it is an element, else from its first direct child element).
std::unique_ptr<TElementTheme> NouvelElementPour(const NoeudTheme* selection);
