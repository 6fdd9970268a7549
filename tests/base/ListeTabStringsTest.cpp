/*
 * Checks a table of text rows whose lengths may differ: filling it, reading cells by row and
 * column, searching and sorting. Rows are appended whole, and cells are then reached through
 * pointers into the table, null when the position does not exist. Searching by row looks at first
 * cells, while searching for a column looks at the first row, which so acts as a header. Sorting
 * moves complete rows, ordered by their first cell.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"

namespace {

using V = std::vector<std::string>;

// Cells of one row, read until the first missing column.
V Ligne(const TListeTabStrings& t, int ligne)
{
    V r;
    // The null pointer past the last cell is what ends the loop, so this relies on rows having no
    // gaps.
    for (int c = 0; const std::string* s = t.DonneCellule(ligne, c); ++c) r.push_back(*s);
    return r;
}

// The pointer is not checked, so each row must own at least one cell. AjouteLigne provides that,
// as even a call without arguments stores an empty one.
V PremieresCellules(const TListeTabStrings& t)
{
    V r;
    for (int i = 0; i < t.DonneNombre(); ++i) r.push_back(*t.DonneCellule(i, 0));
    return r;
}

} // namespace

TEST(ListeTabStrings, AjouteLigneSkipsAbsentTexts)
{
    // An absent text and an empty one differ: std::nullopt adds no cell, except in first position,
    // whereas "" adds one.
    TListeTabStrings t;
    EXPECT_TRUE(t.EstVide());
    t.AjouteLigne("nom", "Valeur num\xE9rique");
    t.AjouteLigne("a", std::nullopt, "c");  // c moves left into the free column
    t.AjouteLigne();                         // one empty cell
    t.AjouteLigne(std::nullopt, "b");        // absent first text gives an empty first cell
    t.AjouteLigne("1", "2", "3", "4", "5", "6", "7", "8", "9");
    t.AjouteLigne("", "");                   // given empty texts are cells
    std::string s = "x";
    t.AjouteLigne(s, std::string("y"));

    EXPECT_FALSE(t.EstVide());
    ASSERT_EQ(t.DonneNombre(), 7);
    EXPECT_EQ(Ligne(t, 0), (V{"nom", "Valeur num\xE9rique"}));
    EXPECT_EQ(Ligne(t, 1), (V{"a", "c"}));
    EXPECT_EQ(Ligne(t, 2), (V{""}));
    EXPECT_EQ(Ligne(t, 3), (V{"", "b"}));
    EXPECT_EQ(Ligne(t, 4), (V{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Ligne(t, 5), (V{"", ""}));
    EXPECT_EQ(Ligne(t, 6), (V{"x", "y"}));

    t.Vide();
    EXPECT_TRUE(t.EstVide());
    EXPECT_EQ(t.DonneNombre(), 0);
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
TEST(ListeTabStrings, DonneCelluleOutOfRangeGivesNone)
{
    TListeTabStrings t;
    EXPECT_EQ(t.DonneCellule(0, 0), nullptr);
    t.AjouteLigne("a", "1");
    t.AjouteLigne("b");
    // With two rows, row 2 is the first index past the end. Column 1 exists in row 0 but not in
    // row 1, so the limit is checked per row. A null attendu means that no cell is expected.
    struct Cas { int ligne, colonne; const char* attendu; } cas[] = {
        {0, 0, "a"}, {0, 1, "1"}, {1, 0, "b"},
        {0, 5, nullptr}, {1, 1, nullptr}, {7, 0, nullptr}, {2, 0, nullptr}, {-1, 0, nullptr}, {0, -1, nullptr},
    };
    for (const auto& c : cas) {
        const std::string* s = t.DonneCellule(c.ligne, c.colonne);
        if (c.attendu) {
            // The assertion stops the test here, before the next line would read through a null
            // pointer.
            ASSERT_NE(s, nullptr) << c.ligne << "," << c.colonne;
            EXPECT_EQ(*s, c.attendu);
        } else {
            EXPECT_EQ(s, nullptr) << c.ligne << "," << c.colonne;
        }
    }
    // The cell can be changed in place.
    *t.DonneCellule(0, 1) = "2";
    EXPECT_EQ(Ligne(t, 0), (V{"a", "2"}));
}
#pragma GCC diagnostic pop

TEST(ListeTabStrings, ChercheLigneAndDonneIndiceColonne)
{
    TListeTabStrings t;
    EXPECT_EQ(t.ChercheLigne("A", true), nullptr);
    EXPECT_EQ(t.DonneIndiceColonne("Nom"), -1);

    t.AjouteLigne("Id", "Nom", "Type");
    // "Nom" is in the second column of this row as well as in the header, which lets the checks
    // below show that a row search does not look beyond first cells.
    t.AjouteLigne("a", "Nom");
    t.AjouteLigne("\xE9t\xE9", "2");  // été
    t.AjouteLigne("a", "second");

    EXPECT_EQ(t.ChercheLigne("A", false), nullptr);
    const std::string* trouve = t.ChercheLigne("A", true);
    // Two rows start with "a", so equal text would not tell them apart; comparing addresses proves
    // that the earlier row was returned.
    EXPECT_EQ(trouve, t.DonneCellule(1, 0));  // the first matching row
    EXPECT_EQ(t.ChercheLigne("a", false), t.DonneCellule(1, 0));
    EXPECT_EQ(t.ChercheLigne("\xC9T\xC9", true), t.DonneCellule(2, 0));
    EXPECT_EQ(t.ChercheLigne("Nom", false), nullptr);  // only first cells are searched

    EXPECT_EQ(t.DonneIndiceColonne("Nom"), 1);
    EXPECT_EQ(t.DonneIndiceColonne("Type"), 2);
    EXPECT_EQ(t.DonneIndiceColonne("nom"), -1);
    EXPECT_EQ(t.DonneIndiceColonne("second"), -1);  // later rows are not read
}

TEST(ListeTabStrings, SortsRowsByTheirFirstCell)
{
    TListeTabStrings t;
    t.AjouteLigne("b", "1");
    t.AjouteLigne("a", "2");
    t.AjouteLigne("B", "3", "x");
    t.AjouteLigne("\xE9", "4");
    t.AjouteLigne("", "5");

    t.TrieCroissant();
    // Cells compare as unsigned bytes: the empty text first, then "B" (0x42), "a" (0x61), "b"
    // (0x62) and 0xE9 last. With signed bytes 0xE9 would be negative and come before the letters.
    EXPECT_EQ(PremieresCellules(t), (V{"", "B", "a", "b", "\xE9"}));
    EXPECT_EQ(Ligne(t, 1), (V{"B", "3", "x"}));  // rows keep their cells

    t.TrieDecroissant();
    EXPECT_EQ(PremieresCellules(t), (V{"\xE9", "b", "a", "B", ""}));
    EXPECT_EQ(Ligne(t, 1), (V{"b", "1"}));

    TElementTabStrings a, b, vide;
    // The comparison functions take pointers to rows and look at the first cell. "a" is a prefix
    // of "ab" and so ranks before it.
    a.Cellules.Ajoute("a");
    b.Cellules.Ajoute("ab");
    EXPECT_EQ(CompareLignesCroissant(&a, &b), -1);
    EXPECT_EQ(CompareLignesCroissant(&b, &a), 1);
    EXPECT_EQ(CompareLignesCroissant(&a, &a), 0);
    EXPECT_EQ(CompareLignesDecroissant(&a, &b), 1);
    EXPECT_EQ(CompareLignesCroissant(&vide, &a), -1);  // a row without cells counts as empty
}
