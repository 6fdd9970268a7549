#pragma once
// Table of 8-bit text rows: each row is a list of cells in column order, the first cell usually
// being the row's name. Sorted by the first column, searched by cell.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ListeStrings.h"

class TElementTabStrings {
public:
    TElementTabStrings() = default;

    // Cell i is column i (a list without keys).
    TListeStrings Cellules{false};
};

class TListeTabStrings {
public:
    using Texte = std::optional<std::string_view>;

    TListeTabStrings() = default;
    TListeTabStrings(const TListeTabStrings&) = delete;
    TListeTabStrings& operator=(const TListeTabStrings&) = delete;
    TListeTabStrings(TListeTabStrings&&) noexcept = default;
    TListeTabStrings& operator=(TListeTabStrings&&) noexcept = default;

    void Vide() { lignes_.clear(); }
    int DonneNombre() const { return static_cast<int>(lignes_.size()); }
    bool EstVide() const { return lignes_.empty(); }

    // Appends a row: t1 always (empty when absent), then each of t2 … t9 that is given,
    // absent ones skipped.
    void AjouteLigne(Texte t1 = std::nullopt, Texte t2 = std::nullopt, Texte t3 = std::nullopt,
                     Texte t4 = std::nullopt, Texte t5 = std::nullopt, Texte t6 = std::nullopt,
                     Texte t7 = std::nullopt, Texte t8 = std::nullopt, Texte t9 = std::nullopt);

    // The cell; nullptr when the row or the column is past the end.
    std::string* DonneCellule(int ligne, int colonne);
    const std::string* DonneCellule(int ligne, int colonne) const;
    // First cell of the first row whose first cell equals the text (byte-wise, or ignoring case).
    std::string* ChercheLigne(std::string_view texte, bool ignoreCasse);
    const std::string* ChercheLigne(std::string_view texte, bool ignoreCasse) const;
    // Index of the first cell of the first row (the header row) equal to the text, or -1.
    int DonneIndiceColonne(std::string_view texte) const;

    // Rows by their first cell in unsigned byte order; each row keeps its cells.
    void TrieCroissant();
    void TrieDecroissant();

private:
    std::vector<std::unique_ptr<TElementTabStrings>> lignes_;
};

// Comparisons of the first cells of two rows, as CompareChainesCroissant/Decroissant: -1, 0 or 1.
int CompareLignesCroissant(const TElementTabStrings* a, const TElementTabStrings* b);
int CompareLignesDecroissant(const TElementTabStrings* a, const TElementTabStrings* b);
