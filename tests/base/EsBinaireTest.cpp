/*
 * Exercises a cached binary file class on real files in a temporary folder, checking both its
 * return values and the bytes found on disk afterwards. Creating a file does not touch the old
 * content at once: the new content takes its place when the object is closed or destroyed, and is
 * dropped if a write or the replacement fails. Several tests therefore compare the old bytes and
 * count the files left in the folder. Failures are provoked with a file size limit and with the
 * read-only attribute. Return values and DonneErreur are read right after the call concerned,
 * since later calls can change the error.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "base/EsBinaire.h"
#include "tests/support/TestSupport.h"

using vttest::LimiteTailleFichiers;
using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Repeats the 23 letters a to w. As 23 divides no power of two, a block of such a size that is
// lost, doubled or misplaced changes the content: byte 4096 is 'c', not 'a'.
std::string Motif(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + i % 23);
    return s;
}

// Counts what the pattern finds in the folder, which shows whether an operation left another file
// beside its target.
size_t NombreFichiers(const vttest::TempDir& dir)
{
    return plat::ListeRepertoire(dir.str() + "/*").size();
}

} // namespace

TEST(EsBinaire, OpenCloseAndStateErrors)
{
    vttest::TempDir dir;
    // Building the object neither opens nor creates anything. Ouvre reports the system's ENOENT,
    // whereas calls that need an open file report the class's own ErreurFichierFerme.
    TEsBinaire absent((dir / "absent.bin").string());
    EXPECT_FALSE(absent.Ouvre(1, 1));
    EXPECT_EQ(absent.DonneErreur(), ENOENT);
    EXPECT_FALSE(absent.Existe());
    EXPECT_FALSE(absent.Ferme());
    EXPECT_EQ(absent.DonneErreur(), ErreurFichierFerme);
    char c;
    EXPECT_EQ(absent.Lit(&c, 1), -1);
    EXPECT_EQ(absent.DonneErreur(), ErreurFichierFerme);
    EXPECT_EQ(absent.Ecrit(&c, 1), -1);
    EXPECT_EQ(absent.DonneTaille(), -1);
    EXPECT_FALSE(absent.Positionne(0, 0));
    EXPECT_EQ(absent.DonneErreur(), ErreurFichierFerme);
    EXPECT_EQ(plat::ListeRepertoire(dir.str() + "/*").size(), 0u);   // nothing created

    WriteBytes(dir / "f.bin", "abc");
    TEsBinaire f(dir.str() + "\\F.BIN");   // "\" and another case still find the file
    ASSERT_TRUE(f.Ouvre(1, 1));
    EXPECT_FALSE(f.Ouvre(1, 1));
    EXPECT_EQ(f.DonneErreur(), ErreurFichierOuvert);
    EXPECT_FALSE(f.Cree());
    EXPECT_EQ(f.DonneErreur(), ErreurFichierOuvert);
    EXPECT_FALSE(f.Supprime());
    EXPECT_EQ(f.DonneErreur(), ErreurFichierOuvert);
    // The refused calls left the file open and usable.
    EXPECT_EQ(f.DonneTaille(), 3);
    ASSERT_TRUE(f.Ferme());
    // A close that works leaves error 0, although earlier calls were refused.
    EXPECT_EQ(f.DonneErreur(), 0);

    EXPECT_TRUE(TEsBinaire(dir.str()).Existe());          // a folder counts
    // A pattern exists as soon as something matches it; an empty name does not exist.
    EXPECT_TRUE(TEsBinaire(dir.str() + "/*.bin").Existe());
    EXPECT_FALSE(TEsBinaire(dir.str() + "/*.txt").Existe());
    EXPECT_FALSE(TEsBinaire("").Existe());
    // Existe accepts a folder, but it can be neither opened nor created as a file.
    TEsBinaire dossier(dir.str());
    EXPECT_FALSE(dossier.Ouvre(1, 1));
    EXPECT_FALSE(dossier.Cree());
}

TEST(EsBinaire, ReadsThroughTheCache)
{
    vttest::TempDir dir;
    std::string contenu = Motif(5000);
    WriteBytes(dir / "f.bin", contenu);
    TEsBinaire f((dir / "f.bin").string());
    ASSERT_TRUE(f.Ouvre(1, 1));
    std::string lu(10000, '\0');
    // Lit returns the bytes it really got, here 5000 of 10000. At the end of the file it gives 0,
    // which differs from the -1 of a failure.
    EXPECT_EQ(f.Lit(lu.data(), 10000), 5000);
    EXPECT_EQ(lu.substr(0, 5000), contenu);
    EXPECT_EQ(f.Lit(lu.data(), 10000), 0);

    // Small reads across the cache's boundary, then a move that empties the cache.
    ASSERT_TRUE(f.Positionne(0, 0));
    std::string morceaux;
    // Seven divides no power of two, so some reads straddle a cache boundary of such a size. 5000
    // is 714 times 7 plus 2, so the last read is a short one of 2 bytes.
    char bloc[7];
    int64_t n;
    while ((n = f.Lit(bloc, sizeof bloc)) > 0)
        morceaux.append(bloc, static_cast<size_t>(n));
    EXPECT_EQ(morceaux, contenu);
    ASSERT_TRUE(f.Positionne(-10, 2));
    // Origin 2 is the end of the file: -10 from 5000 gives 4990. Bytes still cached from the
    // earlier position must not be returned here.
    EXPECT_EQ(f.Lit(bloc, 7), 7);
    EXPECT_EQ(std::string(bloc, 7), contenu.substr(4990, 7));
    ASSERT_TRUE(f.Positionne(100, 0));
    EXPECT_EQ(f.Lit(bloc, 7), 7);
    EXPECT_EQ(std::string(bloc, 7), contenu.substr(100, 7));
    EXPECT_EQ(f.DonneTaille(), 5000);
    EXPECT_EQ(f.Lit(bloc, 7), 7);                           // the size query kept the position
    EXPECT_EQ(std::string(bloc, 7), contenu.substr(107, 7));
    ASSERT_TRUE(f.Ferme());

    // The whole-file pattern of the program: open, size, one read, close.
    TEsBinaire g((dir / "f.bin").string());
    ASSERT_TRUE(g.Ouvre(1, 1));
    // DonneTaille gives -1 on a file that is not open, which the cast would turn into a huge
    // length; the ASSERT on Ouvre keeps that from happening.
    std::string tout(static_cast<size_t>(g.DonneTaille()), '\0');
    EXPECT_EQ(g.Lit(tout.data(), tout.size()), 5000);
    EXPECT_EQ(tout, contenu);
    EXPECT_TRUE(g.Ferme());
}

TEST(EsBinaire, WritesThroughTheCacheAndAppends)
{
    vttest::TempDir dir;
    auto chemin = (dir / "f.bin").string();
    TEsBinaire f(chemin);
    ASSERT_FALSE(f.Existe());
    ASSERT_TRUE(f.Cree());
    // Already true after Cree, before the file has been opened.
    EXPECT_TRUE(f.Existe());
    ASSERT_TRUE(f.Ouvre(2, 1));
    EXPECT_EQ(f.Ecrit("0123456789", 10), 10);
    EXPECT_EQ(f.DonneTaille(), 0);          // still in the write cache
    std::string grand = Motif(9000);         // larger than the cache: straight to the file
    // The ten cached bytes have to reach the file before this block, or the order checked below
    // would be wrong.
    EXPECT_EQ(f.Ecrit(grand.data(), grand.size()), 9000);
    EXPECT_EQ(f.Ecrit("", 0), 0);
    EXPECT_EQ(f.Ecrit("fin", 3), 3);
    ASSERT_TRUE(f.Ferme());
    // Read only after Ferme, because "fin" may stay in the cache until then.
    EXPECT_EQ(ReadBytes(chemin), "0123456789" + grand + "fin");

    // Appending: open in write mode, move to the end, write, close.
    ASSERT_TRUE(f.Ouvre(2, 1));
    ASSERT_TRUE(f.Positionne(0, 2));
    // Ouvre without Cree keeps the content, so this adds to the 9013 bytes already there (10 +
    // 9000 + 3).
    EXPECT_EQ(f.Ecrit("++", 2), 2);
    ASSERT_TRUE(f.Ferme());
    EXPECT_EQ(ReadBytes(chemin), "0123456789" + grand + "fin++");

    // Cree empties the file, even when it is not opened afterwards.
    ASSERT_TRUE(f.Cree());
    EXPECT_EQ(ReadBytes(chemin).size(), 9015u);   // the old content stays until it is replaced
    ASSERT_TRUE(f.Ouvre(1, 1));
    // Once opened after Cree, the object sees the new, empty content.
    EXPECT_EQ(f.DonneTaille(), 0);
    ASSERT_TRUE(f.Ferme());
    EXPECT_EQ(ReadBytes(chemin), "");
    {
        // Here the object is never opened: its destructor, run at the closing brace, must put the
        // empty file in place before the check below.
        WriteBytes(chemin, "ancien");
        TEsBinaire g(chemin);
        ASSERT_TRUE(g.Cree());
    }
    EXPECT_EQ(ReadBytes(chemin), "");
    EXPECT_EQ(NombreFichiers(dir), 1u);

    // Writes without a cache go straight to the file.
    TEsBinaire h(chemin);
    // Set before Ouvre. With no cache the three bytes count in DonneTaille at once, unlike the ten
    // bytes above that still gave 0.
    h.FixeTailleCacheEcriture(0);
    ASSERT_TRUE(h.Ouvre(2, 1));
    EXPECT_EQ(h.Ecrit("xyz", 3), 3);
    EXPECT_EQ(h.DonneTaille(), 3);
    ASSERT_TRUE(h.Ferme());
}

TEST(EsBinaire, ARefusedWriteIsReportedAndTheOldFileStaysWhole)
{
    vttest::TempDir dir;
    auto chemin = (dir / "f.bin").string();
    std::string ancien = Motif(100);
    WriteBytes(chemin, ancien);
    // Until the end of the test no file can grow past 1000 bytes; the old one, with 100, fits.
    LimiteTailleFichiers limite(1000);

    // Refused while the cache is flushed by Ferme.
    {
        TEsBinaire f(chemin);
        ASSERT_TRUE(f.Cree());
        ASSERT_TRUE(f.Ouvre(2, 1));
        std::string bloc = Motif(600);
        EXPECT_EQ(f.Ecrit(bloc.data(), 600), 600);    // in the cache
        EXPECT_EQ(f.Ecrit(bloc.data(), 600), 600);    // the first 600 reach the file
        // The second block would bring the file to 1200 bytes. Both Ecrit calls had succeeded, so
        // only the result of Ferme tells whether the data was stored. The object is closed even
        // so.
        EXPECT_FALSE(f.Ferme());
        EXPECT_EQ(f.DonneErreur(), EFBIG);
        EXPECT_FALSE(f.EstOuvert());
    }
    EXPECT_EQ(ReadBytes(chemin), ancien);
    EXPECT_EQ(NombreFichiers(dir), 1u);

    // Refused while the cache is flushed by Positionne, and by a write larger than the cache.
    {
        TEsBinaire f(chemin);
        ASSERT_TRUE(f.Cree());
        ASSERT_TRUE(f.Ouvre(2, 1));
        std::string bloc = Motif(1200);
        EXPECT_EQ(f.Ecrit(bloc.data(), 1200), 1200);
        // The 1200 bytes are still in the cache, and moving must write them out first, which is
        // where the limit strikes.
        EXPECT_FALSE(f.Positionne(0, 0));
        EXPECT_EQ(f.DonneErreur(), EFBIG);
        std::string grand = Motif(5000);
        EXPECT_NE(f.Ecrit(grand.data(), grand.size()), 5000);
        // The failure is remembered: closing reports it again, and the incomplete content does not
        // replace the old file.
        EXPECT_FALSE(f.Ferme());
        EXPECT_EQ(f.DonneErreur(), EFBIG);
    }
    EXPECT_EQ(ReadBytes(chemin), ancien);

    // In place (appending), the failure is reported as well.
    {
        TEsBinaire f(chemin);
        ASSERT_TRUE(f.Ouvre(2, 1));
        ASSERT_TRUE(f.Positionne(0, 2));
        std::string bloc = Motif(5000);
        // Without Cree the bytes go into the file itself: 100 are there and the limit is 1000, so
        // 900 fit. The short count is the first sign of the failure, and Ferme repeats it.
        EXPECT_EQ(f.Ecrit(bloc.data(), 5000), 900);   // what fitted
        EXPECT_FALSE(f.Ferme());
        EXPECT_EQ(f.DonneErreur(), EFBIG);
    }
}

TEST(EsBinaire, CopyReplacesTheTargetAndKeepsTheDate)
{
    vttest::TempDir dir;
    auto source = (dir / "source.bin").string();
    auto cible = (dir / "cible.bin").string();
    std::string contenu = Motif(10000);
    WriteBytes(source, contenu);
    // In nanoseconds. The LL makes the product 64 bits wide, and the date is long past, so a copy
    // stamped with the current time cannot match it.
    const int64_t date = 1400000000LL * 1000000000;
    ASSERT_TRUE(plat::FixeDateModification(source, date));
    WriteBytes(cible, "ancienne cible");

    TEsBinaire s(source), c(cible);
    // With false the copy takes the date of its source; with true, as below, it does not.
    ASSERT_TRUE(s.CopieVers(c, false));
    EXPECT_EQ(s.DonneErreur(), 0);
    EXPECT_EQ(ReadBytes(cible), contenu);
    EXPECT_EQ(plat::InfosFichier(cible)->dateModification, date);
    ASSERT_TRUE(s.CopieVers(c, true));
    EXPECT_NE(plat::InfosFichier(cible)->dateModification, date);

    ASSERT_TRUE(c.Ouvre(1, 1));
    EXPECT_FALSE(s.CopieVers(c, false));
    // The target is the open one, but the error is stored in the object that was asked to copy.
    EXPECT_EQ(s.DonneErreur(), ErreurFichierOuvert);
    ASSERT_TRUE(c.Ferme());

    TEsBinaire absent((dir / "absent").string());
    EXPECT_FALSE(absent.CopieVers(c, false));
    EXPECT_EQ(absent.DonneErreur(), ENOENT);
    // ENOENT also stands for a missing target folder, which the copy does not create.
    TEsBinaire sansDossier((dir / "absent" / "x").string());
    EXPECT_FALSE(s.CopieVers(sansDossier, false));
    EXPECT_EQ(s.DonneErreur(), ENOENT);

    // A copy that does not fit fails and leaves the target as it was.
    WriteBytes(cible, "ancienne cible");
    {
        // Half the size of the source, so the copy breaks off midway. The inner block lifts the
        // limit again before the checks.
        LimiteTailleFichiers limite(5000);
        EXPECT_FALSE(s.CopieVers(c, false));
        EXPECT_EQ(s.DonneErreur(), EFBIG);
    }
    EXPECT_EQ(ReadBytes(cible), "ancienne cible");
    // Only source and target remain: the partial copy is gone.
    EXPECT_EQ(NombreFichiers(dir), 2u);
}

TEST(EsBinaire, MoveAndDelete)
{
    vttest::TempDir dir;
    WriteBytes(dir / "a.txt", "a");
    WriteBytes(dir / "b.txt", "b");
    TEsBinaire a((dir / "a.txt").string()), b(dir.str() + "\\b.txt");
    ASSERT_TRUE(a.DeplaceVers(b));     // an existing target is replaced
    EXPECT_FALSE(a.Existe());
    EXPECT_EQ(ReadBytes(dir / "b.txt"), "a");
    ASSERT_TRUE(b.Ouvre(1, 1));
    // An open source cannot be moved, just as an open target could not be copied over.
    EXPECT_FALSE(b.DeplaceVers(a));
    EXPECT_EQ(b.DonneErreur(), ErreurFichierOuvert);
    ASSERT_TRUE(b.Ferme());
    // A missing source must fail before the target is touched, so b is still there afterwards.
    EXPECT_FALSE(a.DeplaceVers(b));    // the source is gone
    EXPECT_EQ(a.DonneErreur(), ENOENT);
    EXPECT_TRUE(b.Existe());
    ASSERT_TRUE(b.Supprime());
    EXPECT_FALSE(b.Existe());
    // Deleting a file that is already gone is a failure, not a silent success.
    EXPECT_FALSE(b.Supprime());
    EXPECT_EQ(b.DonneErreur(), ENOENT);
}

TEST(EsBinaire, ReadOnlyFileIsNeitherRecreatedNorReplaced)
{
    vttest::TempDir dir;
    auto protege = (dir / "protege.bin").string();
    WriteBytes(protege, "protege");
    ASSERT_TRUE(plat::FixeAttributs(protege, plat::AttributLectureSeule));
    WriteBytes(dir / "autre.bin", "autre");

    // On POSIX systems a rename can replace a read-only file, since it depends on the rights of
    // the folder. The target's attribute therefore has to be tested by the class itself, for
    // creating, copying and moving alike.
    TEsBinaire f(protege);
    EXPECT_FALSE(f.Cree());
    EXPECT_EQ(f.DonneErreur(), EACCES);
    TEsBinaire autre((dir / "autre.bin").string());
    EXPECT_FALSE(autre.CopieVers(f, false));
    EXPECT_EQ(autre.DonneErreur(), EACCES);
    EXPECT_FALSE(autre.DeplaceVers(f));
    EXPECT_EQ(autre.DonneErreur(), EACCES);
    EXPECT_EQ(ReadBytes(protege), "protege");
    EXPECT_EQ(ReadBytes(dir / "autre.bin"), "autre");
    EXPECT_EQ(NombreFichiers(dir), 2u);

    // Made read-only while its new content was being written: Ferme fails, the file stays.
    ASSERT_TRUE(plat::FixeAttributs(protege, plat::AttributNormal));
    ASSERT_TRUE(f.Cree());
    ASSERT_TRUE(f.Ouvre(2, 1));
    ASSERT_EQ(f.Ecrit("nouveau", 7), 7);
    // The attribute changes after Cree and Ecrit have succeeded, so only a test made at closing
    // time can notice it.
    ASSERT_TRUE(plat::FixeAttributs(protege, plat::AttributLectureSeule));
    EXPECT_FALSE(f.Ferme());
    EXPECT_EQ(f.DonneErreur(), EACCES);
    EXPECT_EQ(ReadBytes(protege), "protege");
    // The new content that was refused is not left behind in the folder.
    EXPECT_EQ(NombreFichiers(dir), 2u);

    // A writable file is still recreated.
    ASSERT_TRUE(plat::FixeAttributs(protege, plat::AttributNormal));
    // The same object works again after its failed Ferme, with nothing kept from the earlier
    // attempt.
    ASSERT_TRUE(f.Cree());
    ASSERT_TRUE(f.Ouvre(2, 1));
    ASSERT_EQ(f.Ecrit("nouveau", 7), 7);
    ASSERT_TRUE(f.Ferme());
    EXPECT_EQ(ReadBytes(protege), "nouveau");
}
