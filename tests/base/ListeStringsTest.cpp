#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/Explode.h"
#include "base/ListeStrings.h"

namespace {

TListeStrings Liste(std::initializer_list<const char*> valeurs)
{
    TListeStrings l(false);
    for (const char* v : valeurs) l.Ajoute(v);
    return l;
}

// Values of every slot, "<vide>" for an empty one.
std::vector<std::string> Valeurs(const TListeStrings& l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l.DonneNombre(); ++i) {
        const std::string* v = l.DonneChaine(i);
        r.push_back(v ? *v : "<vide>");
    }
    return r;
}

std::vector<std::string> Cles(const TListeStrings& l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l.DonneNombre(); ++i) {
        const std::string* c = l.DonneCle(i);
        r.push_back(c ? *c : "<vide>");
    }
    return r;
}

using V = std::vector<std::string>;

} // namespace

TEST(ListeStrings, AjouteReplacesTheValueOfAnEqualKey)
{
    TListeStrings l(true);
    EXPECT_EQ(l.Ajoute("x", "K"), 0);
    int r = l.Ajoute("y", "K");
    EXPECT_NE(r, 0);
    EXPECT_LT(r, 0); // not an index
    EXPECT_EQ(l.DonneNombre(), 1);
    ASSERT_NE(l.ChercheCle("K"), nullptr);
    EXPECT_EQ(*l.ChercheCle("K"), "y");

    EXPECT_EQ(l.Ajoute("z", "k"), 1); // keys are case-sensitive
    EXPECT_EQ(Valeurs(l), (V{"y", "z"}));
    EXPECT_EQ(Cles(l), (V{"K", "k"}));
    EXPECT_EQ(l.ChercheCle("absente"), nullptr);

    // A key given to a list without keys is ignored; equal values are kept.
    TListeStrings sansCles(false);
    EXPECT_EQ(sansCles.Ajoute("a", "K"), 0);
    EXPECT_EQ(sansCles.Ajoute("a", "K"), 1);
    EXPECT_EQ(sansCles.DonneCle(0), nullptr);
    EXPECT_EQ(sansCles.ChercheCle("K"), nullptr);
}

TEST(ListeStrings, PointersStayValidWhileTheListGrows)
{
    TListeStrings l(true);
    l.Ajoute("premier", "A");
    const std::string* p = l.DonneChaine(0);
    for (int i = 0; i < 1000; ++i) l.Ajoute("v", std::string("k").append(std::to_string(i)));
    l.Ajoute("remplace", "A");
    EXPECT_EQ(p, l.DonneChaine(0));
    EXPECT_EQ(*p, "remplace");
}

TEST(ListeStrings, SupprimeLeavesEmptySlotsUntilCompacte)
{
    TListeStrings l(true);
    l.Ajoute("a", "ka");
    l.Ajoute("b", "kb");
    l.Ajoute("c", "kc");
    l.Supprime(1);
    EXPECT_EQ(l.DonneNombre(), 3);
    EXPECT_EQ(l.DonneChaine(1), nullptr);
    EXPECT_EQ(l.DonneCle(1), nullptr);
    EXPECT_EQ(l.ChercheCle("kb"), nullptr);
    ASSERT_NE(l.DonneChaine(2), nullptr);
    EXPECT_EQ(*l.DonneChaine(2), "c");
    // Searches and Joint pass over the empty slot.
    EXPECT_EQ(l.DonneIndice("c"), 2);
    EXPECT_EQ(l.Joint(","), "a,c");
    // A deleted key can be added again.
    l.Compacte();
    EXPECT_EQ(Valeurs(l), (V{"a", "c"}));
    EXPECT_EQ(Cles(l), (V{"ka", "kc"}));
    EXPECT_EQ(*l.ChercheCle("kc"), "c");

    // Retire removes the first equal value only; out-of-range indexes change nothing.
    TListeStrings m = Liste({"x", "y", "x"});
    m.Retire("x");
    m.Retire("absent");
    m.Supprime(-1);
    m.Supprime(9);
    EXPECT_EQ(Valeurs(m), (V{"<vide>", "y", "x"}));
    m.Compacte();
    EXPECT_EQ(Valeurs(m), (V{"y", "x"}));
}

TEST(ListeStrings, IndexesOutOfRangeGiveNone)
{
    TListeStrings l = Liste({"a"});
    EXPECT_EQ(l.DonneChaine(1), nullptr);
    EXPECT_EQ(l.DonneChaine(-1), nullptr);
    EXPECT_EQ(l.DonneCle(0), nullptr);
    EXPECT_EQ(l.DonneIndice("b"), -1);
    EXPECT_EQ(TListeStrings().Joint(","), "");
}

TEST(ListeStrings, SearchesByValue)
{
    TListeStrings l = Liste({"abc", "\xE9t\xE9"}); // été
    ASSERT_NE(l.Cherche("ABC", true), nullptr);
    EXPECT_EQ(*l.Cherche("ABC", true), "abc");
    EXPECT_EQ(l.Cherche("ABC", false), nullptr);
    EXPECT_EQ(l.DonneIndice("ABC"), -1);
    EXPECT_EQ(l.DonneIndice("abc"), 0);
    ASSERT_NE(l.Cherche("\xC9T\xC9", true), nullptr); // ÉTÉ
    EXPECT_EQ(l.Cherche("ab", true), nullptr);
}

TEST(ListeStrings, InsereAddsAValueWithoutKey)
{
    TListeStrings l = Liste({"a", "c"});
    l.Insere("b", 1);
    l.Insere("debut", -5);
    l.Insere("fin", 99);
    EXPECT_EQ(Valeurs(l), (V{"debut", "a", "b", "c", "fin"}));

    TListeStrings k(true);
    k.Ajoute("v", "K");
    k.Insere("i", 0);
    EXPECT_EQ(k.DonneNombre(), 2);
    EXPECT_EQ(Cles(k), (V{"K", "<vide>"}));
}

TEST(ListeStrings, JointSkipsLeadingEmptyValues)
{
    struct Cas { std::vector<const char*> valeurs; const char* sep; const char* attendu; } cas[] = {
        {{"a", "", "b"}, ",", "a,,b"},
        {{"", "a"}, ",", "a"},
        {{"", "", ""}, ",", ""},
        {{"a", "b", ""}, " | ", "a | b | "},
        {{"a", "b"}, "", "ab"},
    };
    for (const auto& c : cas) {
        TListeStrings l;
        for (const char* v : c.valeurs) l.Ajoute(v);
        EXPECT_EQ(l.Joint(c.sep), c.attendu) << c.attendu;
    }
}

TEST(ListeStrings, SortsByUnsignedBytes)
{
    TListeStrings l = Liste({"b", "B", "a", "\xE9", "ab", "", "A"});
    l.TrieCroissant();
    EXPECT_EQ(Valeurs(l), (V{"", "A", "B", "a", "ab", "b", "\xE9"}));
    l.TrieDecroissant();
    EXPECT_EQ(Valeurs(l), (V{"\xE9", "b", "ab", "a", "B", "A", ""}));

    struct Cas { const char* a; const char* b; int croissant; } cas[] = {
        {"a", "b", -1}, {"b", "a", 1}, {"a", "a", 0}, {"a", "ab", -1},
        {"\x80", "z", 1}, {"Z", "a", -1}, {"", "", 0},
    };
    for (const auto& c : cas) {
        std::string a = c.a, b = c.b;
        EXPECT_EQ(CompareChainesCroissant(&a, &b), c.croissant) << c.a << " / " << c.b;
        EXPECT_EQ(CompareChainesDecroissant(&a, &b), -c.croissant) << c.a << " / " << c.b;
    }
}

TEST(ListeStrings, SortingAKeyedListKeepsEachKeyWithItsValue)
{
    TListeStrings l(true);
    l.Ajoute("c", "3");
    l.Ajoute("a", "1");
    l.Ajoute("b", "2");
    l.TrieCroissant();
    EXPECT_EQ(Valeurs(l), (V{"a", "b", "c"}));
    EXPECT_EQ(Cles(l), (V{"1", "2", "3"}));
    EXPECT_EQ(*l.ChercheCle("3"), "c");

    // Empty slots go to the end instead of being compared.
    TListeStrings m = Liste({"b", "a", "c"});
    m.Supprime(0);
    m.TrieCroissant();
    EXPECT_EQ(Valeurs(m), (V{"a", "c", "<vide>"}));
}

TEST(ListeStrings, CopyAndCopie)
{
    TListeStrings source(true);
    source.Ajoute("1", "un");
    source.Ajoute("2", "deux");
    source.Ajoute("3", "trois");
    source.Supprime(1);

    TListeStrings copie(source);
    EXPECT_TRUE(copie.AvecCles());
    EXPECT_EQ(Valeurs(copie), (V{"1", "3"}));
    EXPECT_EQ(Cles(copie), (V{"un", "trois"}));
    // Deep copy: changing the copy leaves the source alone.
    *copie.DonneChaine(0) = "change";
    EXPECT_EQ(*source.DonneChaine(0), "1");

    // Copie empties the target and turns a list without keys into a keyed one.
    TListeStrings cible = Liste({"ancien"});
    cible.Copie(source);
    EXPECT_TRUE(cible.AvecCles());
    EXPECT_EQ(Valeurs(cible), (V{"1", "3"}));
    EXPECT_EQ(*cible.ChercheCle("trois"), "3");

    // A keyed target stays keyed when the source has none.
    TListeStrings cle(true);
    cle.Ajoute("x", "X");
    cle.Copie(Liste({"a", "b"}));
    EXPECT_TRUE(cle.AvecCles());
    EXPECT_EQ(Valeurs(cle), (V{"a", "b"}));

    // Copying a list onto itself keeps it.
    cle.Copie(cle);
    EXPECT_EQ(Valeurs(cle), (V{"a", "b"}));

    // Vide keeps the list keyed.
    cible.Vide();
    EXPECT_EQ(cible.DonneNombre(), 0);
    EXPECT_TRUE(cible.AvecCles());
    cible.Ajoute("v", "K");
    cible.Ajoute("w", "K");
    EXPECT_EQ(Valeurs(cible), (V{"w"}));
}

TEST(ListeStrings, ExtraitEntreDelimiteurs)
{
    struct Cas {
        const char* texte;
        const char* ouvrant;
        const char* fermant;
        V attendu;
    } cas[] = {
        {"x #[ a ]# y #[b]#", "#[", "]#", {"a", "b"}},
        {"#[a]#[b]#", "#[", "]#", {"a", "b"}},  // back-to-back spans share the "#"
        {"#[a", "#[", "]#", {}},
        {"a]# #[", "#[", "]#", {}},
        {"#[]#", "#[", "]#", {""}},
        {"(\t a \r\n)(b)", "(", ")", {"a", "b"}},
        {"#[ #[a]# ]#", "#[", "]#", {"#[a"}},  // not nested: the first closing one ends it
        {"abc", "", ")", {}},
        {"(abc", "(", "", {}},
        {"", "(", ")", {}},
    };
    for (const auto& c : cas) {
        TListeStrings l(false);
        ExtraitEntreDelimiteurs(c.texte, c.ouvrant, c.fermant, l);
        EXPECT_EQ(Valeurs(l), c.attendu) << c.texte;
    }

    // Appends to what the list already holds, with the prefix before trimming.
    TListeStrings l = Liste({"avant"});
    ExtraitEntreDelimiteurs("[x] [y ]", "[", "]", l, nullptr, "p:");
    EXPECT_EQ(Valeurs(l), (V{"avant", "p:x", "p:y"}));
    TListeStrings m;
    ExtraitEntreDelimiteurs("[x]", "[", "]", m, nullptr, "  ");
    EXPECT_EQ(Valeurs(m), (V{"x"}));

    // An inner text holding an excluded word is skipped and the search goes on after that word.
    TListeStrings exclus = Liste({"SELECT"});
    TListeStrings n;
    ExtraitEntreDelimiteurs("#[SELECT a]# #[b]# #[x SELECT]#", "#[", "]#", n, &exclus);
    EXPECT_EQ(Valeurs(n), (V{"b"}));
    // Resuming two characters after the start of the word may open a new span inside the old one.
    TListeStrings o;
    TListeStrings mot = Liste({"X"});
    ExtraitEntreDelimiteurs("(X((y)", "(", ")", o, &mot);
    EXPECT_EQ(Valeurs(o), (V{"y"}));
}

TEST(ListeStrings, CherchePremierMot)
{
    struct Cas { std::vector<const char*> mots; const char* texte; int attendu; } cas[] = {
        {{"b", "a"}, "ab", 2},  // the first word of the list wins, not the first in the text
        {{"a", "b"}, "ab", 1},
        {{"z"}, "ab", 0},
        {{}, "ab", 0},
        {{"", "b"}, "ab", 2},   // an empty word never occurs
        {{"cd"}, "abcdcd", 3},
        {{"a"}, "", 0},
    };
    for (const auto& c : cas) {
        TListeStrings mots;
        for (const char* m : c.mots) mots.Ajoute(m);
        EXPECT_EQ(CherchePremierMot(c.texte, mots), c.attendu) << c.texte;
    }
    TListeStrings mots = Liste({"a", "b"});
    mots.Supprime(0);
    EXPECT_EQ(CherchePremierMot("ab", mots), 2);
}

TEST(ListeStrings, AjouteParties)
{
    TListeStrings l(true);
    l.Ajoute("v", "K");
    l.AjouteParties(TExplodeToArray("a;;b", ";"));
    l.AjouteParties(TExplodeToArray("", ";"));
    EXPECT_EQ(Valeurs(l), (V{"v", "a", "", "b"}));
    EXPECT_EQ(Cles(l), (V{"K", "<vide>", "<vide>", "<vide>"}));
}
