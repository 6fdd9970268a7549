/*
 * Checks how INI files are read, changed, deleted from and saved, both through free functions that
 * take a path and through FichierIni. A FichierIni loads the document when built, and its Ecrit,
 * Efface and EffaceSerie change the text in memory; the file changes at Sauve. The tests work in a
 * temporary folder, write exact bytes there and mostly compare the resulting file byte for byte,
 * so line ends, blanks and untouched lines count as much as values. Failure cases also check the
 * error code, and that the old file survives where there was one.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <string>

#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "tests/support/TestSupport.h"

using namespace plat;
using vttest::LimiteTailleFichiers;
using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Shared by the reading and the replacing tests. The key Double and the section GENERAL both occur
// twice in different case, so lookups have a first and a second match to choose from. The bytes
// expected after the writes are this text with the edits applied, so a line changed here must be
// changed there too.
const std::string kFichier =
    "; comment\r\n"
    "[GENERAL]\r\n"
    "TitreApplication=Mon appli\r\n"
    "  Espaces  =   valeur entouree   \r\n"
    "Guillemets=\"entre guillemets\"\r\n"
    "Apostrophes='x'\r\n"
    "Dissymetrique=\"x'\r\n"
    "Vide=\r\n"
    "SansEgal\r\n"
    "Double=premiere\r\n"
    "double=seconde\r\n"
    "\r\n"
    "[BDD]\r\n"
    "Table1=T1;a;b\r\n"
    "Table2=T2=avec=egal\r\n"
    "\r\n"
    "[general]\r\n"
    "TitreApplication=dans la seconde section\r\n";

} // namespace

TEST(Ini, ReadsValuesLikeThePrivateProfileFunctions)
{
    vttest::TempDir dir;
    auto f = (dir / "config.conf").string();
    WriteBytes(f, kFichier);

    // An empty result stands for an empty value, a line without "=", a missing key and a missing
    // section alike. Table2 shows that the name ends at the first "=": the rest, "T2=avec=egal",
    // is the value.
    struct Cas {
        const char* section;
        const char* cle;
        const char* attendu;
    } cas[] = {
        {"GENERAL", "TitreApplication", "Mon appli"},
        {"general", "TITREAPPLICATION", "Mon appli"},   // names ignore case; first section wins
        {" GENERAL ", "Espaces", "valeur entouree"},      // blanks around names and value dropped
        {"GENERAL", "Guillemets", "entre guillemets"},   // one pair of matching quotes dropped
        {"GENERAL", "Apostrophes", "x"},
        {"GENERAL", "Dissymetrique", "\"x'"},
        {"GENERAL", "Vide", ""},
        {"GENERAL", "SansEgal", ""},
        {"GENERAL", "Double", "premiere"},
        {"GENERAL", "Absente", ""},
        {"ABSENTE", "TitreApplication", ""},
        {"BDD", "Table2", "T2=avec=egal"},
        {"BDD", "TitreApplication", ""},
        {"GENERAL", "; comment", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitCleIni(f, c.section, c.cle), c.attendu) << c.section << "/" << c.cle;

    EXPECT_EQ(LitCleIni((dir / "absent.conf").string(), "GENERAL", "TitreApplication"), "");
    FichierIni ini(f);
    // Contient tells a present key from an absent one, which the empty string from LitCleIni
    // cannot do.
    EXPECT_TRUE(ini.Contient("bdd", "TABLE1"));
    EXPECT_FALSE(ini.Contient("BDD", "Table3"));
}

TEST(Ini, LongValuesAreCutToTheBufferSize)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    std::string longue(70000, 'v');
    // A cut to 59999 characters keeps indexes 0 to 59998, so the value must end in X and Y must be
    // gone. A cut one character too early or too late would fail the check on the last character.
    longue[59998] = 'X';
    longue[59999] = 'Y';
    WriteBytes(f, "[BDD]\r\nTrigger1=" + longue + "\r\nCourte=" + std::string(1500, 'c') + "\r\n");
    std::string v = LitCleIni(f, "BDD", "Trigger1", TailleTamponIniLong);
    ASSERT_EQ(v.size(), 59999u);
    EXPECT_EQ(v.back(), 'X');
    // The size counts one place that the value cannot use: the default returns 1023 of the 1500
    // characters, and a size of 1 leaves room for none. A size of 0 must give an empty string too,
    // not wrap round to a huge length.
    EXPECT_EQ(LitCleIni(f, "BDD", "Courte").size(), 1023u);
    EXPECT_EQ(LitCleIni(f, "BDD", "Courte", 1), "");
    EXPECT_EQ(LitCleIni(f, "BDD", "Courte", 0), "");
    // With more room than the 70000 characters need, the value comes back whole, so the cut above
    // belongs to the read and not to what the file holds.
    EXPECT_EQ(LitCleIni(f, "BDD", "Trigger1", 100000), longue);
}

TEST(Ini, WritesReplaceInPlaceAppendAtSectionEndAndKeepOtherLines)
{
    vttest::TempDir dir;
    auto f = (dir / "config.conf").string();
    WriteBytes(f, kFichier);

    ASSERT_TRUE(EcritCleIni(f, "general", "titreapplication", "Nouveau"));   // key keeps its spelling
    // The line is rebuilt as "Espaces=x", so its indentation and the blanks around "=" disappear.
    ASSERT_TRUE(EcritCleIni(f, "GENERAL", "Espaces", "x"));
    ASSERT_TRUE(EcritCleIni(f, "BDD", "Table3", "T3"));                      // before the blank line
    ASSERT_TRUE(EcritCleIni(f, "BDD", "Table1", std::nullopt));             // deleted
    ASSERT_TRUE(EcritCleIni(f, "GENERAL", "Double", std::nullopt));         // the first one only
    ASSERT_TRUE(EcritCleIni(f, "EXCHANGE", "TableContacts", "contacts"));    // new section at the end
    // This finds the section that the previous call created, so the file ends with one [EXCHANGE]
    // header and not two.
    ASSERT_TRUE(EcritCleIni(f, "EXCHANGE", "TableCalendrier", ""));          // empty value kept as a key
    // Deleting from an absent section succeeds and must not add that section to the file.
    ASSERT_TRUE(EffaceCleIni(f, "ABSENTE", "Cle"));                          // nothing to delete

    EXPECT_EQ(ReadBytes(f),
              "; comment\r\n"
              "[GENERAL]\r\n"
              "TitreApplication=Nouveau\r\n"
              "Espaces=x\r\n"
              "Guillemets=\"entre guillemets\"\r\n"
              "Apostrophes='x'\r\n"
              "Dissymetrique=\"x'\r\n"
              "Vide=\r\n"
              "SansEgal\r\n"
              "double=seconde\r\n"
              "\r\n"
              "[BDD]\r\n"
              "Table2=T2=avec=egal\r\n"
              "Table3=T3\r\n"
              "\r\n"
              "[general]\r\n"
              "TitreApplication=dans la seconde section\r\n"
              "[EXCHANGE]\r\n"
              "TableContacts=contacts\r\n"
              "TableCalendrier=\r\n");
    // With the first duplicate gone, the second one becomes the match.
    EXPECT_EQ(LitCleIni(f, "GENERAL", "Double"), "seconde");
}

TEST(Ini, ForeignLineEndsRawBytesAndAMissingLastLineEndAreKept)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    // LF-only lines, 8-bit bytes, a UTF-8 mark at the start and no line end at the very end.
    WriteBytes(f, "\xEF\xBB\xBF[A]\nx=\xE9t\xE9\n[B]\ny=1");
    // The three mark bytes before "[A]" must not hide the header, and the 8-bit bytes come back
    // unconverted.
    EXPECT_EQ(LitCleIni(f, "a", "x"), "\xE9t\xE9");
    // "y=1" has no line end, so it must be given one before "z" follows, otherwise the two would
    // join into a single line.
    ASSERT_TRUE(EcritCleIni(f, "B", "z", "\x80"));
    // The new line goes after "x" and before "[B]". It ends in CRLF although its neighbours keep
    // their bare LF.
    ASSERT_TRUE(EcritCleIni(f, "A", "w", "2"));
    EXPECT_EQ(ReadBytes(f), "\xEF\xBB\xBF[A]\nx=\xE9t\xE9\nw=2\r\n[B]\ny=1\r\nz=\x80\r\n");
    ASSERT_TRUE(EcritCleIni(f, "C", "k", "v"));
    EXPECT_EQ(ReadBytes(f), "\xEF\xBB\xBF[A]\nx=\xE9t\xE9\nw=2\r\n[B]\ny=1\r\nz=\x80\r\n[C]\r\nk=v\r\n");

    // A section header as the last line, without line end.
    WriteBytes(f, "[A]");
    ASSERT_TRUE(EcritCleIni(f, "A", "k", "v"));
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=v\r\n");
}

TEST(Ini, MissingFileIsCreatedOnlyWhenSomethingIsWritten)
{
    vttest::TempDir dir;
    auto f = (dir / "dossiers.conf").string();
    // Deleting from a missing file counts as success, because the key is already absent.
    ASSERT_TRUE(EffaceCleIni(f, "S", "k"));
    EXPECT_FALSE(Existe(f));
    ASSERT_TRUE(EcritCleIni(f, "Configuration", "Cle", "Valeur"));
    EXPECT_EQ(ReadBytes(f), "[Configuration]\r\nCle=Valeur\r\n");
    // Paths with "\" work, and the file keeps its permissions across the rename.
    ::chmod(f.c_str(), 0640);
    std::string windowsien = dir.str() + "\\dossiers.conf";
    ASSERT_TRUE(EcritCleIni(windowsien, "Configuration", "Autre", "1"));
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(LitCleIni(windowsien, "configuration", "autre"), "1");
}

TEST(Ini, RefusedNamesAndValuesChangeNothing)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    WriteBytes(f, "[A]\r\nk=v\r\n");
    // Stored as it is, this value would spill into a second line, "lignes". Likewise the key "k=x"
    // below would read back as key "k" with the value "x=v", and "[B" would start its line like a
    // section header.
    EXPECT_FALSE(EcritCleIni(f, "A", "k", "deux\r\nlignes"));
    EXPECT_FALSE(EcritCleIni(f, "A", "k=x", "v"));
    EXPECT_FALSE(EcritCleIni(f, "A]", "k", "v"));
    EXPECT_FALSE(EcritCleIni(f, "A", "", "v"));
    EXPECT_FALSE(EcritCleIni(f, "A", "[B", "v"));
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=v\r\n");
}

TEST(Ini, FailedSaveReportsAndKeepsTheOldFile)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    WriteBytes(f, "[A]\r\nk=v\r\n");
    {
        LimiteTailleFichiers limite(64);   // the disk is full after 64 bytes
        // The new document would take 109 bytes: 5 for the header line, 2 for "k=", 100 for the
        // value and 2 for the line end. That passes the limit of 64, while the 10 bytes already on
        // disk do not.
        EXPECT_FALSE(EcritCleIni(f, "A", "k", std::string(100, 'w')));
        EXPECT_EQ(DerniereErreurFichier(), EFBIG);
    }
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=v\r\n");
    EXPECT_EQ(ListeRepertoire(dir.str() + "/*").size(), 1u);   // no temporary file left behind
}

// Renaming over a file needs write permission on its folder, not on the file itself, so mode 0444
// would not stop a save by rename. The refusal has to come from the save looking at the target.
TEST(Ini, ReadOnlyFileIsNotReplaced)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    WriteBytes(f, "[A]\r\nk=v\r\n");
    ::chmod(f.c_str(), 0444);
    FichierIni ini(f);
    // Ecrit touches the document in memory, so it succeeds even here; the refusal shows up at
    // Sauve.
    ASSERT_TRUE(ini.Ecrit("A", "k", "w"));
    EXPECT_FALSE(ini.Sauve());
    EXPECT_EQ(ini.Erreur(), EACCES);
    // A failed save leaves the change pending. That is why the same object can save "k=w" further
    // down, once the mode allows it, without a second Ecrit.
    EXPECT_TRUE(ini.Modifie());
    EXPECT_FALSE(EcritCleIni(f, "A", "k", "w"));
    EXPECT_EQ(DerniereErreurFichier(), EACCES);
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=v\r\n");
    EXPECT_EQ(ListeRepertoire(dir.str() + "/*").size(), 1u);

    ::chmod(f.c_str(), 0644);
    ASSERT_TRUE(ini.Sauve());
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=w\r\n");
}

TEST(Ini, FailedSaveIntoAMissingFolderIsReported)
{
    vttest::TempDir dir;
    auto f = (dir / "absent" / "c.conf").string();
    // Building the object on a path that does not exist gives a document that can still be written
    // to. Sauve does not create the missing folder.
    FichierIni ini(f);
    ASSERT_TRUE(ini.Ecrit("A", "k", "v"));
    EXPECT_FALSE(ini.Sauve());
    EXPECT_EQ(ini.Erreur(), ENOENT);
    EXPECT_TRUE(ini.Modifie());
}

// The save writes the lines through a buffer of its own: lines shorter and longer than it, and
// lines that end on or across its edge, give the same bytes as the text of the document.
TEST(Ini, SavedBytesAreTheDocumentAcrossTheWriteBuffer)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    // "Cle65525=" is 9 bytes and the line end 2, so 65525 gives a line of exactly 65536 bytes.
    // With 65527 the text alone reaches 65536 and the line end falls beyond it.
    for (size_t longue : {size_t{65000}, size_t{65525}, size_t{65526}, size_t{65527}, size_t{65536}, size_t{200000}}) {
        std::string contenu = "[A]\r\nx=1\n[BDD]\r\n";
        // The short lines in between shift where the long ones start.
        for (size_t n : {longue, size_t{3}, longue - 1, size_t{0}, longue + 1})
            contenu += "Cle" + std::to_string(n) + "=" + std::string(n, 'v') + "\r\n";
        contenu += "fin sans saut";
        WriteBytes(f, contenu);
        FichierIni ini(f);
        ASSERT_TRUE(ini.Ecrit("A", "x", "2"));
        ASSERT_TRUE(ini.Sauve());
        // The replaced line keeps its own LF, and the last line gains no line end since nothing is
        // added after it.
        contenu.replace(contenu.find("x=1"), 3, "x=2");
        EXPECT_EQ(ReadBytes(f), contenu) << longue;
        EXPECT_EQ(ini.Contenu(), contenu) << longue;
    }
}

TEST(Ini, BatchDeletesANumberedSeriesAndSavesOnce)
{
    vttest::TempDir dir;
    auto f = (dir / "config.conf").string();
    std::string contenu = "[GENERAL]\r\nTable1=garde\r\n[BDD]\r\n";
    for (int i = 1; i <= 2500; ++i)
        contenu += "Table" + std::to_string(i) + "=T" + std::to_string(i) + "\r\n";
    // Digits beyond a whole number are not a number of the series.
    contenu += "table5=doublon\r\nTable07=zero\r\nTableX=lettre\r\nTable=rien\r\nTable66666666666666666666=long\r\n"
               "Trigger1=t\r\n";
    WriteBytes(f, contenu);

    FichierIni ini(f);
    // The result is the number of lines deleted, one for each number from 1 to 2000. Table1 of
    // [GENERAL] lies outside the section and stays.
    EXPECT_EQ(ini.EffaceSerie("bdd", "TABLE", 1, 2000), 2000);
    EXPECT_TRUE(ini.Modifie());
    EXPECT_EQ(ini.Lit("BDD", "Table5"), "doublon");   // as 2000 single deletions would leave it
    // The series removed Table1 from this section, so the write adds it as a new last line, after
    // Trigger1.
    ASSERT_TRUE(ini.Ecrit("BDD", "Table1", "nouvelle"));
    ASSERT_TRUE(ini.Sauve());
    EXPECT_FALSE(ini.Modifie());

    std::string attendu = "[GENERAL]\r\nTable1=garde\r\n[BDD]\r\n";
    for (int i = 2001; i <= 2500; ++i)
        attendu += "Table" + std::to_string(i) + "=T" + std::to_string(i) + "\r\n";
    attendu += "table5=doublon\r\nTable07=zero\r\nTableX=lettre\r\nTable=rien\r\nTable66666666666666666666=long\r\n"
               "Trigger1=t\r\nTable1=nouvelle\r\n";
    EXPECT_EQ(ReadBytes(f), attendu);

    // The same result through single deletions of the free functions.
    WriteBytes(f, contenu);
    // Reloading replaces the document kept from the first half with the restored file. From here
    // ini is never saved, so its text and the file that EffaceSerieIni writes are two separate
    // results to compare.
    ASSERT_TRUE(ini.Charge());
    for (int i = 1; i <= 2000; ++i)
        ini.Efface("BDD", "Table" + std::to_string(i));
    ASSERT_TRUE(EffaceSerieIni(f, "BDD", "Table", 1, 2000));
    EXPECT_EQ(ReadBytes(f), ini.Contenu());
}

TEST(Ini, UnchangedDocumentIsNotRewritten)
{
    vttest::TempDir dir;
    auto f = (dir / "c.conf").string();
    WriteBytes(f, "[A]\r\nk = v\r\n");
    FichierIni ini(f);
    // Deleting an absent key succeeds without marking the document as changed.
    ASSERT_TRUE(ini.Efface("A", "absente"));
    EXPECT_FALSE(ini.Modifie());
    // The value is the same but the text of the line is not, and that is enough to count as a
    // change.
    ASSERT_TRUE(ini.Ecrit("A", "k", "v"));   // the line is normalised to "k=v"
    EXPECT_TRUE(ini.Modifie());
    ASSERT_TRUE(ini.Sauve());
    EXPECT_EQ(ReadBytes(f), "[A]\r\nk=v\r\n");
}

TEST(Ini, WorkOnASectionGrowsLinearlyWithItsKeys)
{
    // Load n keys followed by n blank lines, read, replace, add and delete every key one by
    // one, clear a series, save: the names compared and lines stepped over are counted.
    auto travail = [](int n) {
        vttest::TempDir dir;
        auto f = (dir / "c.conf").string();
        std::string contenu = "[GENERAL]\r\nx=1\r\n[BDD]\r\n";
        for (int i = 1; i <= n; ++i)
            contenu += "Table" + std::to_string(i) + "=T\r\n";
        // New keys go in before these blank lines. If each addition stepped over all n of them
        // again, n additions would cost about n times n steps.
        for (int i = 1; i <= n; ++i)
            contenu += "\r\n";
        contenu += "[FIN]\r\ny=2\r\n";
        WriteBytes(f, contenu);

        // The counter runs on across calls, so the work is the difference between two readings.
        // Counting steps instead of time keeps the result independent of the machine's load.
        const uint64_t avant = ExamensIni();
        FichierIni ini(f);
        int ecarts = 0;
        for (int i = 1; i <= n; ++i)
            ecarts += ini.Lit("bdd", "TABLE" + std::to_string(i)) != "T";
        for (int i = 1; i <= n; ++i)
            ini.Ecrit("BDD", "Table" + std::to_string(i), "U");
        for (int i = 1; i <= n; ++i)
            ini.Ecrit("BDD", "Nouvelle" + std::to_string(i), "N");
        // Going from last to first puts each key at the far end of those left, the costliest place
        // for a search that starts at the top.
        for (int i = n; i >= 1; --i)
            ini.Efface("BDD", "Table" + std::to_string(i));
        EXPECT_EQ(ini.EffaceSerie("BDD", "Nouvelle", 1, n / 2), n / 2);
        for (int i = n; i > n / 2; --i)
            ini.Efface("BDD", "Nouvelle" + std::to_string(i));
        // The section has no keys left by now, so this one must land right after the header, ahead
        // of the blank lines.
        ini.Ecrit("BDD", "Derniere", "D");
        EXPECT_TRUE(ini.Sauve());
        const uint64_t fait = ExamensIni() - avant;

        EXPECT_EQ(ecarts, 0);
        std::string attendu = "[GENERAL]\r\nx=1\r\n[BDD]\r\nDerniere=D\r\n";
        for (int i = 1; i <= n; ++i)
            attendu += "\r\n";
        EXPECT_EQ(ReadBytes(f), attendu + "[FIN]\r\ny=2\r\n");
        return fait;
    };
    const uint64_t petit = travail(1000);
    const uint64_t grand = travail(10000);
    // Ten times the keys: about ten times the work (a scan per key would make it a hundred).
    EXPECT_LT(grand, 15 * petit) << petit << " then " << grand;
}
