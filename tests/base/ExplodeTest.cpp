/*
 * Checks how a text is cut into parts at a separator and how a path is walked one segment at a
 * time. The splitting cases are table rows: each builds a splitter in one constructor call, reads
 * every part back by index and compares the whole list, so a missing or extra empty part shows up.
 * Parts stay in the object unless the caller passes a list, which then receives them instead. The
 * path walker is stateful: each call consumes a segment, and its end flag must be read between
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Explode.h"

namespace {

std::vector<std::string> Parties(const TExplodeToArray& e)
{
    std::vector<std::string> r;
    for (int i = 0; i < e.DonneNombre(); ++i)
        r.push_back(e.DonneElement(i));
    return r;
}

} // namespace

TEST(Explode, Splits)
{
    using V = std::vector<std::string>;
    // A limite of -1 cuts at every separator. A positive value counts cuts, not parts: 3 on
    // "a|b|c|d|e" gives four parts, the last being the uncut "d|e". Quotes inside that uncut rest
    // stay in place, as in "'b;c'", while quotes in parts that were scanned are removed.
    struct Cas { std::string texte, sep; int limite; std::string guillemet; V attendu; } cas[] = {
        {"a;b;c", ";", -1, "", {"a", "b", "c"}},
        {"a;b;", ";", -1, "", {"a", "b", ""}},
        {";", ";", -1, "", {"", ""}},
        {"a;;b", ";", -1, "", {"a", "", "b"}},
        {"", ";", -1, "", {}},
        {"abc", ";", -1, "", {"abc"}},
        {"k=v=w", "=", 1, "", {"k", "v=w"}},
        {"k=v=w", "=", -1, "", {"k", "v", "w"}},
        {"a|b|c|d|e", "|", 3, "", {"a", "b", "c", "d|e"}},
        {"a|b|c", "|", 0, "", {"a", "b|c"}},   // 0 and other negatives act as 1
        {"a|b|c", "|", -5, "", {"a", "b|c"}},
        {"k=", "=", 1, "", {"k", ""}},
        {"a::b::c", "::", -1, "", {"a", "b", "c"}},
        {"a:b", "::", -1, "", {"a:b"}},
        {"a:::b", "::", -1, "", {"a", ":b"}},
        {"a;b", "", -1, "", {"a;b"}},
        {"a;'b;c';d", ";", -1, "'", {"a", "b;c", "d"}},
        {"a;'b;c'", ";", 1, "'", {"a", "'b;c'"}},
        {"a;'b;c", ";", -1, "'", {"a", "b;c"}},      // unclosed quote runs to the end
        {"x'y'z;w", ";", -1, "'\"", {"xyz", "w"}},   // only the first quote byte counts
        {"a;'';b", ";", -1, "'", {"a", "", "b"}},
        {"'a;b'", ";", -1, "", {"'a", "b'"}},
    };
    for (const auto& c : cas) {
        const TExplodeToArray e(c.texte, c.sep, nullptr, c.limite, c.guillemet);
        EXPECT_EQ(Parties(e), c.attendu) << c.texte << " on " << c.sep << " limit " << c.limite;
    }
}

TEST(Explode, ElementsPastTheEndAndInPlaceChange)
{
    TExplodeToArray e("a;b", ";");
    EXPECT_EQ(e.DonneElement(2), "");
    EXPECT_EQ(e.DonnePtrElement(2), nullptr);
    // Both ends of the range are tried: 2 is one past the last index, -1 is before the first.
    EXPECT_EQ(e.DonnePtrElement(-1), nullptr);
    ASSERT_NE(e.DonnePtrElement(1), nullptr);
    *e.DonnePtrElement(1) = "changed";
    EXPECT_EQ(e.DonneElement(1), "changed");
}

TEST(Explode, PartsGoIntoTheCallersList)
{
    std::vector<std::string> liste{"before"};
    const TExplodeToArray e("a;b;", ";", &liste);
    // With a caller's list the object itself holds nothing, so its count is 0 and reading by index
    // gives an empty text.
    EXPECT_EQ(e.DonneNombre(), 0);
    EXPECT_EQ(e.DonneElement(0), "");
    EXPECT_EQ(liste, (std::vector<std::string>{"before", "a", "b", ""}));
    // An empty text yields no part at all, so the list keeps its four entries: "before" plus the
    // three parts of "a;b;".
    const TExplodeToArray vide("", ";", &liste);
    EXPECT_EQ(liste.size(), 4u);
}

TEST(Explode, Contient)
{
    // The last part is "été" in single-byte ANSI. Ignoring case must also match 0xE9 with 0xC9,
    // and a match needs the whole part, so "ab" is not found in "aBC".
    const TExplodeToArray e("x;aBC;\xE9t\xE9", ";");
    EXPECT_TRUE(e.Contient("aBC"));
    EXPECT_FALSE(e.Contient("Abc"));
    EXPECT_TRUE(e.Contient("Abc", true));
    EXPECT_TRUE(e.Contient("\xC9T\xC9", true));
    EXPECT_FALSE(e.Contient("ab", true));
    EXPECT_FALSE(e.Contient(""));
    EXPECT_TRUE(TExplodeToArray("a;", ";").Contient(""));
}

TEST(DecoupageRepertoire, Walks)
{
    using V = std::vector<std::string>;
    struct Cas { std::string chemin; V attendu; } cas[] = {
        {"/www/site/", {"www", "site"}},
        {"/a/b/", {"a", "b"}},
        {"a/b", {"a", "b"}},
        {"a//b", {"a", "", "b"}},
        {"//a", {"", "a"}},
        {"x", {"x"}},
    };
    for (const auto& c : cas) {
        TDecoupageRepertoire d(c.chemin);
        V vus;
        // The cap of 10 keeps a walker that never reports its end from looping for ever; the
        // comparison below then fails instead.
        while (!d.EstTermine() && vus.size() < 10)
            vus.push_back(d.DonneSuivant());
        EXPECT_EQ(vus, c.attendu) << c.chemin;
        EXPECT_EQ(d.DonneSuivant(), "");
        EXPECT_TRUE(d.EstTermine());
    }
}

TEST(DecoupageRepertoire, EmptyPathFinishesOnTheFirstCall)
{
    // One slash is dropped at each end, so all three paths come down to nothing. The end flag is
    // still false before the first call, so a loop on it sees one empty segment here.
    for (const char* chemin : {"", "/", "//"}) {
        TDecoupageRepertoire d(chemin);
        EXPECT_FALSE(d.EstTermine()) << chemin;
        EXPECT_EQ(d.DonneSuivant(), "") << chemin;
        EXPECT_TRUE(d.EstTermine()) << chemin;
    }
}
