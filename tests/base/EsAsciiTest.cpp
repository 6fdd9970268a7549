#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EsAscii.h"
#include "tests/support/TestSupport.h"

using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Every line of the file, read as the program reads text files.
std::vector<std::string> Lignes(const std::string& chemin, uint16_t tampon = 1024)
{
    TEsAscii f(chemin, tampon);
    std::vector<std::string> lignes;
    if (!f.Ouvre(1, 1))
        return {"<non ouvert>"};
    std::string l;
    while (f.LitLigne(l))
        lignes.push_back(l);
    EXPECT_EQ(f.DonneErreur(), 0);
    f.Ferme();
    return lignes;
}

using L = std::vector<std::string>;

} // namespace

TEST(EsAscii, LineReaderRules)
{
    vttest::TempDir dir;
    auto chemin = (dir / "t.txt").string();
    struct Cas {
        std::string contenu;
        L attendu;
    } cas[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r\nc\r\n", {"a", "b", "c"}},       // a lone CR ends a line
        {"a\nb\r\n", {"a\nb"}},                    // a lone LF is part of the line
        {"abc", {"abc"}},                          // last line without line end
        {"x", {"x"}},
        {"ab\r\nc", {"ab", "c"}},
        {"abc\r", {"abc"}},
        {"", {}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xE9t\xE9\x80\r\n", {"\xE9t\xE9\x80"}},  // bytes as they stand
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cas) {
        WriteBytes(chemin, c.contenu);
        EXPECT_EQ(Lignes(chemin), c.attendu) << "content: " << c.contenu;
    }
}

TEST(EsAscii, LineEndsAcrossBlockBoundaries)
{
    vttest::TempDir dir;
    auto chemin = (dir / "t.txt").string();
    // A CR as byte 4095: the last byte of a 1024- and of a 4096-byte block; its LF comes with
    // the next block and must not make an empty line.
    std::string premiere(4095, 'p');
    WriteBytes(chemin, premiere + "\r\nsuite\r\n");
    for (uint16_t tampon : {1024, 4096})
        EXPECT_EQ(Lignes(chemin, tampon), (L{premiere, "suite"})) << tampon;
    // CR at the end of one block and a CR (not LF) at the start of the next.
    WriteBytes(chemin, premiere + "\r\rfin");
    EXPECT_EQ(Lignes(chemin), (L{premiere, "", "fin"}));
    // A file whose size is a whole number of blocks, last line without line end.
    std::string bloc(1020, 'b');
    WriteBytes(chemin, "abc\r\n" + bloc + "\r\n" + std::string(2045, 'c'));
    ASSERT_EQ(ReadBytes(chemin).size() % 1024, 0u);
    EXPECT_EQ(Lignes(chemin), (L{"abc", bloc, std::string(2045, 'c')}));
    // The smallest buffer is 128 bytes.
    WriteBytes(chemin, std::string(127, 'x') + "\r\ny");
    EXPECT_EQ(Lignes(chemin, 1), (L{std::string(127, 'x'), "y"}));
}

TEST(EsAscii, LongLinesAreReadWholeOrReportedToALimitedCaller)
{
    vttest::TempDir dir;
    auto chemin = (dir / "t.txt").string();
    std::string longue(200000, 'L');
    longue[123456] = '\n';
    WriteBytes(chemin, "court\r\n" + longue + "\r\n" + std::string(59999, 'm') + "\r\nfin");
    EXPECT_EQ(Lignes(chemin), (L{"court", longue, std::string(59999, 'm'), "fin"}));

    TEsAscii f(chemin);
    ASSERT_TRUE(f.Ouvre(1, 1));
    std::string l;
    ASSERT_EQ(f.LitLigne(l, 60000), 1);
    EXPECT_EQ(l, "court");
    EXPECT_EQ(f.LitLigne(l, 60000), 0);                // too long: not the end of the file
    EXPECT_EQ(f.DonneErreur(), ErreurLigneTropLongue);
    EXPECT_EQ(l, "");
    EXPECT_EQ(f.LitLigne(l, 60000), 0);                // still waiting
    ASSERT_EQ(f.LitLigne(l), 1);                        // nothing was lost
    EXPECT_EQ(l, longue);
    ASSERT_EQ(f.LitLigne(l, 60000), 1);
    EXPECT_EQ(l.size(), 59999u);
    ASSERT_EQ(f.LitLigne(l, 60000), 1);
    EXPECT_EQ(l, "fin");
    EXPECT_EQ(f.LitLigne(l, 60000), 0);
    EXPECT_EQ(f.DonneErreur(), 0);                     // the real end
    EXPECT_TRUE(f.Ferme());
}

TEST(EsAscii, WritesLinesWithCrLf)
{
    vttest::TempDir dir;
    auto chemin = (dir / "t.txt").string();
    std::string longue(100000, 'w');
    {
        TEsAscii f(chemin);
        ASSERT_TRUE(f.Cree());
        ASSERT_TRUE(f.Ouvre(2, 1));
        EXPECT_TRUE(f.EcritLigne("x"));
        EXPECT_TRUE(f.EcritLigne(""));
        EXPECT_TRUE(f.EcritLigne(longue));
        EXPECT_TRUE(f.EcritLigne("y"));
        ASSERT_TRUE(f.Ferme());
        EXPECT_FALSE(f.EcritLigne("ferme"));
    }
    EXPECT_EQ(ReadBytes(chemin), "x\r\n\r\n" + longue + "\r\ny\r\n");

    // Appending: create only when missing, open, move to the end, write.
    TEsAscii g(chemin);
    ASSERT_TRUE(g.Existe());
    ASSERT_TRUE(g.Ouvre(2, 1));
    ASSERT_TRUE(g.Positionne(0, 2));
    EXPECT_TRUE(g.EcritLigne("z"));
    ASSERT_TRUE(g.Ferme());
    EXPECT_EQ(Lignes(chemin), (L{"x", "", longue, "y", "z"}));
}
