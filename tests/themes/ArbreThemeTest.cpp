/*
 * Checks how a flat list of theme elements becomes a tree of families, headings and elements, and
 * what can be asked of that tree. The local Arbre fills real elements from short rows, builds the
 * tree on them and prints it as indented text, so an expected tree is a plain string. The second
 * test works on the nodes themselves: heading paths, presets for a new element, reselection and
 * the lists of headings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "themes/ArbreTheme.h"
#include "themes/Theme.h"

using namespace champs_theme;

namespace {

struct Elt {
    std::string famille, r1, r2, r3, r4, nom, classe;
};

// The tree as indented lines: "  " per level, "* " before an element.
void Decrit(const std::vector<std::unique_ptr<NoeudTheme>>& noeuds, int niveau, std::string& sortie)
{
    for (const auto& n : noeuds) {
        sortie += std::string(static_cast<size_t>(2 * niveau), ' ') + (n->Element ? "* " : "") + n->Libelle + "\n";
        Decrit(n->Enfants, niveau + 1, sortie);
    }
}

// Owns the elements, while travail holds plain pointers to them. Keep this object alive as long as
// its nodes or pointers are in use.
struct Arbre {
    std::vector<std::unique_ptr<TElementTheme>> elements;
    std::vector<TElementTheme*> travail;
    ArbreTheme arbre;

    explicit Arbre(const std::vector<Elt>& liste)
    {
        for (const Elt& d : liste) {
            auto e = std::make_unique<TElementTheme>();
            e->Champ(Famille) = d.famille;
            e->Champ(Rubrique1) = d.r1;
            // Headings 2 and 3 are reached by offset, so their fields must directly follow
            // Rubrique1.
            e->Champ(Rubrique1 + 1) = d.r2;
            e->Champ(Rubrique1 + 2) = d.r3;
            e->Champ(Rubrique4) = d.r4;
            // Never empty: an element without a name still has the macro "m_", which the last
            // Construction case expects as its label.
            e->Champ(Macro1) = "m_" + d.nom;
            e->Champ(NomClair) = d.nom;
            e->Champ(NomClasse) = d.classe;
            // Taken before the move below empties e. The element itself does not move, so the
            // pointer stays valid as the vectors grow.
            travail.push_back(e.get());
            elements.push_back(std::move(e));
        }
        arbre = ConstruitArbreTheme(travail);
    }
    std::string Texte() const
    {
        std::string s;
        Decrit(arbre.Racines, 0, s);
        return s;
    }
};

} // namespace

TEST(ArbreTheme, Construction)
{
    struct Cas {
        const char* nom;
        std::vector<Elt> elements;
        std::string attendu;
    };
    // A heading counts only if the one above it is filled: R2 without R1 leaves the element
    // directly under F. The class is part of a heading's identity, so R with c1 and R with c2 make
    // two nodes, while two elements of class cl share one.
    const Cas cas[] = {
        {"sans famille sous TOUS", {{"", "", "", "", "", "a", ""}}, "TOUS\n  * a\n"},
        {"rubrique 2 sans rubrique 1", {{"F", "", "R2", "", "", "a", ""}}, "F\n  * a\n"},
        {"quatre niveaux et tri",
         {{"F", "R1", "R2", "R3", "R4", "b", ""}, {"F", "R1", "", "", "", "z", ""}, {"E", "", "", "", "", "c", ""}},
         "E\n  * c\nF\n  R1\n    R2\n      R3\n        R4\n          * b\n    * z\n"},
        {"meme classe: suffixe une fois",
         {{"F", "R", "", "", "", "a", "cl"}, {"F", "R", "", "", "", "b", "cl"}},
         "F\n  R (classe : cl)\n    * a\n    * b\n"},
        {"classes differentes: rubriques soeurs",
         {{"F", "R", "", "", "", "a", "c1"}, {"F", "R", "", "", "", "b", "c2"}},
         "F\n  R (classe : c1)\n    * a\n  R (classe : c2)\n    * b\n"},
        {"famille egale a une rubrique", {{"F", "G", "", "", "", "a", ""}, {"G", "", "", "", "", "b", ""}},
         "F\n  G\n    * a\nG\n  * b\n"},
        {"libelle sans nom: la macro", {{"F", "", "", "", "", "", ""}}, "F\n  * m_\n"},
    };
    for (const Cas& c : cas) {
        Arbre a(c.elements);
        EXPECT_EQ(a.Texte(), c.attendu) << c.nom;
        ASSERT_NE(a.arbre.Selection, nullptr) << c.nom;
        // The family of the first element in key order.
        const NoeudTheme* n = a.arbre.NoeudElement(a.travail[0]);
        while (n->Parent)
            n = n->Parent;
        EXPECT_EQ(a.arbre.Selection, n) << c.nom;
    }
}

TEST(ArbreTheme, ChemisListesEtPreselection)
{
    Arbre a({{"F", "R1", "R2", "R3", "R4", "b", "cl"}, {"", "X", "", "", "", "c", ""}, {"F", "R1", "", "", "", "d", ""}});
    // Set after the tree is built: the "mc" expected below shows that a new element is preset from
    // the element's current fields, not from a copy made at construction.
    a.elements[0]->Champ(MacroClasse) = "mc";
    const NoeudTheme* b = a.arbre.NoeudElement(a.elements[0].get());
    // The path starts with the family and leaves out the element's own label.
    EXPECT_EQ(CheminRubriques(b), (std::vector<std::string>{"F", "R1", "R2", "R3", "R4"}));
    auto nouveau = NouvelElementPour(b);
    EXPECT_EQ(nouveau->Champ(Rubrique4), "R4");
    EXPECT_EQ(nouveau->Champ(NomClasse), "cl");
    EXPECT_EQ(nouveau->Champ(MacroClasse), "mc");
    EXPECT_EQ(nouveau->Champ(Genre), "Col");
    // The heading above an element preset from its first element child.
    EXPECT_EQ(NouvelElementPour(b->Parent)->Champ(NomClasse), "cl");
    // The root TOUS gathers elements whose family is empty, yet a new element made there gets the
    // word itself as its family.
    EXPECT_EQ(NouvelElementPour(a.arbre.Racine("TOUS"))->Champ(Famille), "TOUS");

    std::vector<TElementTheme*> sous;
    ListeElementsNoeud(*a.arbre.Racine("F"), sous);
    // Elements are collected at every depth: b lies under four headings and d under one. The third
    // has no family, so it is under TOUS.
    EXPECT_EQ(sous.size(), 2u);

    // Reselection goes as deep as the remaining headings.
    EXPECT_EQ(ChercheRubrique(a.arbre, {"F", "R1", "absent", "", ""})->Libelle, "R1");
    // An unknown family gives null, whereas a missing heading below a known one stops at the last
    // one found.
    EXPECT_EQ(ChercheRubrique(a.arbre, {"Z", "", "", "", ""}), nullptr);

    // Index 0 lists the families and 1 to 4 the headings by level, without repeats: two elements
    // in F give one "F".
    const auto listes = ListesRubriques(a.travail);
    EXPECT_EQ(listes[0], (std::vector<std::string>{"F"}));
    EXPECT_EQ(listes[1], (std::vector<std::string>{"R1"}));   // "X" has no family
    EXPECT_EQ(listes[4], (std::vector<std::string>{"R4"}));
}
