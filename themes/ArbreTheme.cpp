/*
 * Turns the flat list of theme elements into a sorted tree of families and headings, and reads
 * headings back out of it. Construction sorts the caller's list first, then walks it once, reusing
 * the headings of the preceding element where it can. Heading labels may carry a class suffix,
 * which lookups and paths strip again. Nodes own their children and only point to elements, so the
 * elements must outlive the tree.
 */
#include "themes/ArbreTheme.h"

#include <algorithm>

#include "base/Rognage.h"
#include "platform/CodePage.h"
#include "themes/Theme.h"

using namespace champs_theme;

namespace {

constexpr std::string_view Tous = "TOUS";
// Must stay contained in the suffix that ConstruitArbreTheme appends, or the labels could no
// longer be stripped.
constexpr std::string_view MarqueClasse = "(classe :";

void InsereTrie(std::vector<std::unique_ptr<NoeudTheme>>& liste, std::unique_ptr<NoeudTheme> noeud)
{
    // upper_bound puts a node after those of equal label, so they keep their order of insertion.
    auto pos = std::upper_bound(liste.begin(), liste.end(), noeud, [](const auto& a, const auto& b) {
        return CompareLibelles(a->Libelle, b->Libelle) < 0;
    });
    liste.insert(pos, std::move(noeud));
}

// Only the node's label is stripped, not `libelle`: the caller passes a heading without its
// suffix. The match is case-sensitive, unlike the sort order.
NoeudTheme* Cherche(const std::vector<std::unique_ptr<NoeudTheme>>& liste, std::string_view libelle, bool sansClasse)
{
    for (const auto& n : liste)
        if ((sansClasse ? LibelleSansClasse(n->Libelle) : n->Libelle) == libelle)
            return n.get();
    return nullptr;
}

// `e` must not be null: headings hold a null element, so the first one would match.
NoeudTheme* ParElement(const std::vector<std::unique_ptr<NoeudTheme>>& liste, const TElementTheme* e)
{
    for (const auto& n : liste) {
        if (n->Element == e)
            return n.get();
        if (NoeudTheme* t = ParElement(n->Enfants, e))
            return t;
    }
    return nullptr;
}

} // namespace

NoeudTheme* NoeudTheme::Ajoute(std::string libelle, TElementTheme* element)
{
    auto n = std::make_unique<NoeudTheme>();
    n->Libelle = std::move(libelle);
    n->Element = element;
    n->Parent = this;
    // Taken before the move empties `n`; it stays valid because later insertions move the owning
    // pointers, not the nodes.
    NoeudTheme* r = n.get();
    InsereTrie(Enfants, std::move(n));
    return r;
}

NoeudTheme* ArbreTheme::Racine(std::string_view libelle) const
{
    return Cherche(Racines, libelle, false);
}

NoeudTheme* ArbreTheme::NoeudElement(const TElementTheme* element) const
{
    return ParElement(Racines, element);
}

// Gives 0 only for identical bytes, so labels differing in case still have a fixed order: "abc"
// against "ABC" gives -1.
int CompareLibelles(std::string_view a, std::string_view b)
{
    const std::string ma = plat::MajusculesAnsi(a), mb = plat::MajusculesAnsi(b);
    int c = ma.compare(mb);
    if (c == 0)
        c = std::string_view(b).compare(a);   // lower case before upper case, as the locale orders
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string LibelleSansClasse(std::string_view libelle)
{
    const size_t p = libelle.find(MarqueClasse);
    // Without the mark, `p` is npos and the whole label is kept, still trimmed. "Titres (classe :
    // h1)" gives "Titres".
    return std::string(Rogne(libelle.substr(0, p)));
}

std::string CleTriElement(const TElementTheme& e)
{
    std::string cle = e.Champ(Famille).empty() ? std::string(Tous) : e.Champ(Famille);
    // The filler keeps each empty level in the key: no family, heading "Menu" and label "Fond"
    // give "TOUSMenu", fifteen "a", then "Fond".
    for (int k = 1; k <= 4; ++k)
        cle += e.Rubrique(k).empty() ? std::string("aaaaa") : e.Rubrique(k);
    return cle + e.Libelle();
}

ArbreTheme ConstruitArbreTheme(std::vector<TElementTheme*>& travail)
{
    std::vector<std::pair<std::string, TElementTheme*>> cles;
    // Null entries are dropped here, and so vanish from the caller's list when it is refilled
    // below.
    for (TElementTheme* e : travail)
        if (e)
            cles.emplace_back(CleTriElement(*e), e);
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto& a, const auto& b) { return CompareLibelles(a.first, b.first) < 0; });
    travail.clear();
    for (auto& [cle, e] : cles)
        travail.push_back(e);

    ArbreTheme arbre;
    NoeudTheme* famille = nullptr;
    // The heading last used at each depth; index 0 is unused.
    NoeudTheme* niveaux[5] = {};   // 1 to 4
    std::string derniereClasse;
    for (TElementTheme* e : travail) {
        const std::string f = e->Champ(Famille).empty() ? std::string(Tous) : e->Champ(Famille);
        if (!famille || famille->Libelle != f) {
            famille = arbre.Racine(f);
            if (!famille) {
                auto n = std::make_unique<NoeudTheme>();
                n->Libelle = f;
                famille = n.get();
                InsereTrie(arbre.Racines, std::move(n));
                // A new family has no headings yet; clearing level 1 forces a new one, whose
                // creation clears the next level in turn.
                niveaux[1] = nullptr;
            }
        }
        if (!arbre.Selection)
            arbre.Selection = famille;
        bool ouvreClasse = false;
        // An empty class is remembered too, so a class met again after elements without one is
        // opened again.
        if (e->Champ(NomClasse) != derniereClasse) {
            derniereClasse = e->Champ(NomClasse);
            ouvreClasse = !derniereClasse.empty();
        }
        int k = 0;
        // Counting stops at the first empty heading: "A", "", "C" gives k = 1 and "C" gets no
        // node.
        while (k < 4 && !e->Rubrique(k + 1).empty())
            ++k;
        std::string libelles[5];
        for (int j = 1; j <= k; ++j)
            libelles[j] = e->Rubrique(j);
        // Only the deepest heading carries the class; family labels stay bare, which lets Racine
        // match them exactly.
        if (ouvreClasse && k >= 1)
            libelles[k] += " (classe : " + derniereClasse + ")";
        NoeudTheme* courant = famille;
        for (int j = 1; j <= 4; ++j) {
            if (j > k) {
                // Levels below this element's depth are forgotten, so the next element cannot take
                // them for its own.
                niveaux[j] = nullptr;
                continue;
            }
            NoeudTheme* n = niveaux[j] && niveaux[j]->Libelle == libelles[j] ? niveaux[j] : nullptr;
            // Stripped search: "Titres" finds a heading already labelled "Titres (classe : h1)".
            if (!n)
                n = Cherche(courant->Enfants, libelles[j], true);
            if (!n) {
                n = courant->Ajoute(libelles[j]);
                if (j < 4)
                    niveaux[j + 1] = nullptr;
            }
            courant = n;
            niveaux[j] = n;
        }
        courant->Ajoute(e->Libelle(), e);
    }
    return arbre;
}

// Appends without clearing `elements`, and leaves out the element of `noeud` itself.
void ListeElementsNoeud(const NoeudTheme& noeud, std::vector<TElementTheme*>& elements)
{
    for (const auto& n : noeud.Enfants) {
        if (n->Element)
            elements.push_back(n->Element);
        ListeElementsNoeud(*n, elements);
    }
}

std::vector<std::string> CheminRubriques(const NoeudTheme* noeud)
{
    std::vector<std::string> chemin;
    // An element's own label is no heading, so the walk starts from its parent.
    if (noeud && noeud->Element)
        noeud = noeud->Parent;
    for (; noeud; noeud = noeud->Parent)
        chemin.insert(chemin.begin(), LibelleSansClasse(noeud->Libelle));
    // Always five entries, padded with empty strings, so callers can index 0 to 4 even for a null
    // node.
    chemin.resize(5);
    return chemin;
}

NoeudTheme* ChercheRubrique(const ArbreTheme& arbre, const std::vector<std::string>& chemin)
{
    if (chemin.empty())
        return nullptr;
    NoeudTheme* n = arbre.Racine(chemin[0]);
    if (!n)
        return nullptr;
    for (size_t j = 1; j < chemin.size() && !chemin[j].empty(); ++j) {
        NoeudTheme* enfant = Cherche(n->Enfants, chemin[j], true);
        // A missing heading, or an element bearing that label, ends the descent at the deepest
        // heading reached.
        if (!enfant || enfant->Element)
            break;
        n = enfant;
    }
    return n;
}

std::vector<std::vector<std::string>> ListesRubriques(const std::vector<TElementTheme*>& travail)
{
    std::vector<std::vector<std::string>> listes(5);
    for (const TElementTheme* e : travail) {
        if (!e || e->Champ(Famille).empty())
            continue;
        for (int l = 0; l < 5; ++l) {
            // The raw family is used, so "TOUS" is listed only if an element really holds it. Each
            // level is collected on its own, whatever heading stands above.
            const std::string& v = l == 0 ? e->Champ(Famille) : e->Rubrique(l);
            if (!v.empty() && std::find(listes[l].begin(), listes[l].end(), v) == listes[l].end())
                listes[l].push_back(v);
        }
    }
    return listes;
}

std::unique_ptr<TElementTheme> NouvelElementPour(const NoeudTheme* selection)
{
    auto e = std::make_unique<TElementTheme>();
    if (!selection)
        return e;
    const std::vector<std::string> chemin = CheminRubriques(selection);
    // Below the "TOUS" root this stores the word itself, which leads back to the same root.
    e->Champ(Famille) = chemin[0];
    // Relies on the four heading fields having consecutive indices from Rubrique1.
    for (int k = 1; k <= 4; ++k)
        e->Champ(Rubrique1 + k - 1) = chemin[static_cast<size_t>(k)];
    const TElementTheme* modele = selection->Element;
    // Children are sorted, so the model is the direct element first in label order. Deeper
    // elements are not searched; without a model the class pair is left as constructed.
    if (!modele)
        for (const auto& n : selection->Enfants)
            if (n->Element) {
                modele = n->Element;
                break;
            }
    if (modele) {
        e->Champ(MacroClasse) = modele->Champ(MacroClasse);
        e->Champ(NomClasse) = modele->Champ(NomClasse);
    }
    return e;
}
