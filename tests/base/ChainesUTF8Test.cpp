/*
 * Checks, mostly with tables of cases, the UTF-8 text functions, the string list with optional
 * keys and the splitter. The text functions take and return UTF-8 bytes, yet count positions and
 * lengths in UTF-16 units, so accents, characters outside the BMP and invalid bytes recur in the
 * tables. Splitter results pass through one helper that turns them into a vector, so a row is
 * compared in a single step. The later tests follow one object through a sequence of calls, where
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/ChainesUTF8.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

using V = std::vector<std::string>;

// Copies the pieces the splitter holds itself, by index from 0 to DonneNombre() - 1, a range in
// which the pointer may be dereferenced. A splitter that fills a caller's list holds none, so this
// would return an empty vector for it.
V Parties(const TExplodeToArrayUTF8& e)
{
    V r;
    for (int i = 0; i < e.DonneNombre(); ++i) r.push_back(*e.DonnePtrElement(i));
    return r;
}

// U+FFFD encoded in UTF-8: three bytes, but a single UTF-16 unit.
const char* const FFFD = "\xEF\xBF\xBD";

} // namespace

TEST(ChainesUTF8, DonneLongueurCountsUtf16Units)
{
    // The text ends at its first NUL: the view of five bytes "ab\0cd" counts 2. Its length is
    // given explicitly because a view built from the bare literal would already stop there.
    // "a\xFF" and "b" are separate literals, since b would otherwise be read as another hex digit.
    struct Cas { std::string_view texte; int attendu; } cas[] = {
        {"été"_utf8, 3},               // five bytes
        {"", 0},
        {"abc", 3},
        {"a😀b"_utf8, 4},              // outside the BMP: two units
        {"a\xFF" "b", 3},         // invalid byte: one U+FFFD
        {std::string_view("ab\0cd", 5), 2},
    };
    for (const auto& c : cas) EXPECT_EQ(DonneLongueurUTF8(c.texte), c.attendu) << c.texte;
}

TEST(ChainesUTF8, ExtraitSousChaineCountsUtf16Units)
{
    // A negative count leaves that many units off the end: "déjà vu" has 7, so -3 keeps 4 and -8
    // keeps none. A negative start becomes 0 without shortening the count, hence three units for
    // (-2, 3). In "a😀b" the emoji fills units 1 and 2; taking unit 1 alone leaves half a pair,
    // which UTF-8 cannot express.
    struct Cas { std::string_view texte; int debut, nombre; std::string attendu; } cas[] = {
        {"déjà vu"_utf8, 1, 3, "éjà"_utf8},
        {"déjà vu"_utf8, 0, -3, "déjà"_utf8},
        {"déjà vu"_utf8, 2, JusquALaFin, "jà vu"_utf8},
        {"déjà vu"_utf8, 5, 10, "vu"},
        {"déjà vu"_utf8, 7, 1, ""},
        {"déjà vu"_utf8, 0, -8, ""},
        {"déjà vu"_utf8, -2, 3, "déj"_utf8},
        {"déjà vu"_utf8, 0, 0, ""},
        {"", 0, JusquALaFin, ""},
        {"", 0, 1, ""},
        {"a😀b"_utf8, 1, 2, "😀"_utf8},
        {"a😀b"_utf8, 3, 1, "b"},
        {"a😀b"_utf8, 1, 1, FFFD},     // half a surrogate pair
        {"a\xFF" "b", 0, JusquALaFin, std::string("a") + FFFD + "b"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ExtraitSousChaineUTF8(c.texte, c.debut, c.nombre), c.attendu)
            << c.texte << " " << c.debut << " " << c.nombre;
}

TEST(ChainesUTF8, CherchePositionCountsUtf16Units)
{
    // The result is counted from the start of the text, not from debut: "c" in "abcabc" from 3 is
    // at 5. An empty search string is not found. In the last row the search starts at unit 2,
    // inside the first emoji (units 1 and 2), so the match is the second one, at 4.
    struct Cas { std::string_view texte, cherche; int debut; bool ignoreCasse; int attendu; } cas[] = {
        {"déjà"_utf8, "à"_utf8, 0, false, 3},
        {"😀é"_utf8, "é"_utf8, 0, false, 2},
        {"abcabc", "c", 3, false, 5},
        {"abc", "c", 3, false, -1},
        {"abc", "c", 2, false, 2},
        {"abc", "", 0, false, -1},
        {"", "a", 0, false, -1},
        {"abc", "a", -4, false, 0},
        {"été"_utf8, "ÉTÉ"_utf8, 0, false, -1},
        {"été"_utf8, "ÉTÉ"_utf8, 0, true, 0},
        {"ÉTÉ été"_utf8, "été"_utf8, 1, true, 4},
        {"ÉTÉ été"_utf8, "été"_utf8, 0, false, 4},
        {"ПРИВЕТ мир"_utf8, "МИР"_utf8, 0, true, 7},
        {"Ÿ ÿ"_utf8, "ÿ"_utf8, 0, true, 0},
        {"Straße"_utf8, "SS", 0, true, -1},    // upper case keeps the length: ß stays
        {"a😀b😀"_utf8, "😀"_utf8, 2, true, 4},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CherchePositionUTF8(c.texte, c.cherche, c.debut, c.ignoreCasse), c.attendu)
            << c.texte << " / " << c.cherche << " " << c.debut;
}

TEST(ChainesUTF8, RemplaceTout)
{
    // Matches are taken from left to right without overlap: in "aaa" the first two letters become
    // "b" and the last stays. The last row finds no match, yet its invalid byte still comes back
    // as U+FFFD.
    struct Cas { std::string_view texte, cherche, remplacement; std::string attendu; } cas[] = {
        {"été"_utf8, "é"_utf8, "e", "ete"},
        {"aaa", "aa", "b", "ba"},
        {"xax", "a", "aa", "xaax"},           // inserted text is not searched again
        {"abc", "", "x", "abc"},
        {"été"_utf8, "É"_utf8, "e", "été"_utf8},              // always case-sensitive
        {"a😀b😀"_utf8, "😀"_utf8, "é"_utf8, "aébé"_utf8},
        {"", "a", "b", ""},
        {"a\xFF" "b", "z", "y", std::string("a") + FFFD + "b"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RemplaceToutUTF8(c.texte, c.cherche, c.remplacement), c.attendu) << c.texte;

    // Many replacements that lengthen the text: "%pointVirgule%" has 14 units, so with its "é"
    // each pair grows from 2 units to 15.
    std::string grand;
    for (int i = 0; i < 20000; ++i) grand += "é;"_utf8;
    EXPECT_EQ(DonneLongueurUTF8(RemplaceToutUTF8(grand, ";", "%pointVirgule%")), 20000 * 15);
}

TEST(ChainesUTF8, KeyedListReplacesTheValueOfAnEqualKey)
{
    // Keys are case-sensitive, so "K" and "k" are two entries. The second "K" overwrites its value
    // in place: the count stays 2 and "k" keeps index 1.
    TListeStringsUTF8 l(true);
    l.Ajoute("été"_utf8, "K");
    l.Ajoute("hiver", "k");
    EXPECT_EQ(l.DonneNombre(), 2);
    l.Ajoute("automne", "K");
    EXPECT_EQ(l.DonneNombre(), 2);
    EXPECT_EQ(l.ChercheCle("K"), "automne");
    EXPECT_EQ(l.ChercheCle("k"), "hiver");
    EXPECT_EQ(l.ChercheCle("absente"), "");
    ASSERT_NE(l.DonneCle(1), nullptr);
    EXPECT_EQ(*l.DonneCle(1), "k");
    EXPECT_EQ(l.DonneChaine(2), nullptr);
    EXPECT_EQ(l.DonneCle(2), nullptr);

    // Copie drops the previous content and also takes over the keyed mode, which this list was
    // built without.
    TListeStringsUTF8 copie(false);
    copie.Ajoute("ancien");
    copie.Copie(l);
    EXPECT_TRUE(copie.AvecCles());
    EXPECT_EQ(copie.DonneNombre(), 2);
    EXPECT_EQ(copie.ChercheCle("K"), "automne");

    // Vide removes the entries but leaves the list keyed, and the copy made before does not change
    // with it.
    l.Vide();
    EXPECT_EQ(l.DonneNombre(), 0);
    EXPECT_TRUE(l.AvecCles());
    EXPECT_EQ(copie.DonneNombre(), 2);

    // Without keys the second argument has no effect on adding: equal keys make two entries, and a
    // lookup finds nothing.
    TListeStringsUTF8 sansCles;
    sansCles.Ajoute("a", "K");
    sansCles.Ajoute("a", "K");
    EXPECT_EQ(sansCles.DonneNombre(), 2);
    EXPECT_EQ(sansCles.ChercheCle("K"), "");

    // Insere keeps the bytes as they are (no conversion) and adds no key.
    sansCles.Insere("\xE9", 1);
    // A lone 0xE9 is not valid UTF-8, so a conversion would show here as U+FFFD.
    EXPECT_EQ(sansCles.DonneNombre(), 3);
    EXPECT_EQ(*sansCles.DonneChaine(1), "\xE9");
    EXPECT_EQ(sansCles.DonneCle(1), nullptr);
}

TEST(ChainesUTF8, Splitter)
{
    // A positive limite is the greatest number of splits, and the rest stays whole in the last
    // piece; -1 sets no limit, while 0 and -3 act like 1. An empty text gives no piece at all, but
    // a text made of one separator gives two empty ones.
    struct Cas { std::string_view texte, separateur; int limite; V attendu; } cas[] = {
        {"a;b;", ";", -1, {"a", "b", ""}},
        {"a;b;c", ";", -1, {"a", "b", "c"}},
        {"a;;b", ";", -1, {"a", "", "b"}},
        {";", ";", -1, {"", ""}},
        {"", ";", -1, {}},
        {"a;b", "", -1, {"a;b"}},
        {"k=v=w", "=", 1, {"k", "v=w"}},
        {"k=v=w", "=", -1, {"k", "v", "w"}},
        {"k=v=w", "=", 0, {"k", "v=w"}},      // the first split is always made
        {"k=v=w", "=", -3, {"k", "v=w"}},
        {"k=v=w", "=", 5, {"k", "v", "w"}},
        {"a::b::c", "::", -1, {"a", "b", "c"}},
        {"a:b", "::", -1, {"a:b"}},
        {"a:::b", "::", -1, {"a", ":b"}},    // leftmost occurrences, without overlap
        {"été·à·"_utf8, "·"_utf8, -1, {"été"_utf8, "à"_utf8, ""}},
        {std::string_view("a;b\0;c", 7), ";", -1, {"a", "b"}},
    };
    for (const auto& c : cas) {
        // The null list makes the splitter keep the pieces itself, where Parties can read them.
        TExplodeToArrayUTF8 e(c.texte, c.separateur, nullptr, c.limite);
        EXPECT_EQ(Parties(e), c.attendu) << c.texte << " on " << c.separateur << " limit " << c.limite;
    }

    // Past the end DonneElement gives "", just as for an empty piece; only the null from
    // DonnePtrElement tells the two apart.
    TExplodeToArrayUTF8 e("a;b", ";");
    EXPECT_EQ(e.DonneElement(1), "b");
    EXPECT_EQ(e.DonneElement(2), "");
    EXPECT_EQ(e.DonnePtrElement(2), nullptr);
    EXPECT_EQ(e.DonnePtrElement(-1), nullptr);
    *e.DonnePtrElement(0) = "z";
    // The pointer leads to the stored piece, not to a copy, so the change shows here.
    EXPECT_EQ(e.DonneElement(0), "z");
}

TEST(ChainesUTF8, SplitterQuotesSurroundFields)
{
    // Splitting comes first, then a field loses its quotes if it has one at both ends. Thus
    // "'a;b'" falls into "'a" and "b'", which keep theirs, and a field that is a single quote
    // stays, as one character cannot serve as both ends.
    struct Cas { std::string_view texte, guillemet; int limite; V attendu; } cas[] = {
        {"'a';'b';'c'", "'", -1, {"a", "b", "c"}},
        {"'a;b';c", "'", -1, {"'a", "b'", "c"}},    // separators inside quotes still split
        {"'a';b;'';'", "'", -1, {"a", "b", "", "'"}},
        {"'k'='v=w'", "'", 1, {"k", "v=w"}},
        {"«é»;«à»"_utf8, "«"_utf8, -1, {"«é»"_utf8, "«à»"_utf8}},       // both ends must hold the quote
        {"«é«;«»"_utf8, "«"_utf8, -1, {"é"_utf8, "«»"_utf8}},
        {"'a';'b'", "'x", -1, {"a", "b"}},           // only the first character is the quote
    };
    for (const auto& c : cas) {
        TExplodeToArrayUTF8 e(c.texte, ";", nullptr, c.limite, c.guillemet);
        // The only row with limit 1 is the one split on "=", so the limit also selects which of
        // the two splitters is compared.
        TExplodeToArrayUTF8 egal(c.texte, "=", nullptr, c.limite, c.guillemet);
        EXPECT_EQ(Parties(c.limite == 1 ? egal : e), c.attendu) << c.texte;
    }
}

TEST(ChainesUTF8, SplitterIntoTheCallersList)
{
    // New pieces are added behind what the list holds, and quotes are removed from them only:
    // "'garde'" keeps its own. The splitter itself then reports no elements.
    std::vector<std::string> liste{"'garde'"};
    TExplodeToArrayUTF8 e("'a';b", ";", &liste, -1, "'");
    EXPECT_EQ(e.DonneNombre(), 0);
    EXPECT_EQ(e.DonnePtrElement(0), nullptr);
    EXPECT_EQ(liste, (V{"'garde'", "a", "b"}));
    // An empty text adds nothing, and the list is not cleared either.
    TExplodeToArrayUTF8 vide("", ";", &liste);
    EXPECT_EQ(liste.size(), 3u);
}
