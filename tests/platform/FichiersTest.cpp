/*
 * Exercises the plat file layer against real files: mask matching, case-insensitive lookup of
 * paths written with "\", ordered listing, copy, move, deletion, atomic replacement and the French
 * texts given for failures. The disk tests build their files with WriteBytes or std::filesystem in
 * a temporary directory, act through plat, then check the returned value, the error kept in
 * DerniereErreurFichier and what is left on disk. Names are UTF-8 on disk but 8-bit on the plat
 * side, so "\xE9" in an expected name stands for the bytes C3 A9 on disk. Tests that need another
 * user's rights do their work in a forked child and report through its exit code.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "tests/support/ProcessusEnfant.h"
#include "platform/TexteAnsi.h"
#include "tests/support/TestSupport.h"

using namespace plat::litteraux;

using namespace plat;
using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

// Sorts by byte value so that a comparison does not depend on the listing's own order: capitals
// come first, then small letters, then 8-bit letters ("Page.QRB", "autre.qrb", "\xE9t\xE9.qrb"). A
// test of the listing order itself must not go through here.
std::vector<std::string> Noms(const std::vector<EntreeRepertoire>& entrees)
{
    std::vector<std::string> noms;
    for (const auto& e : entrees)
        noms.push_back(e.nom);
    std::sort(noms.begin(), noms.end());
    return noms;
}

} // namespace

TEST(Fichiers, MasksMatchLikeTheOriginalPlatform)
{
    // A mask must cover the whole name: "*.qrb" refuses "page.qrb.bak" and "*.htm" refuses
    // "x.html". "?" takes exactly one character, so "a?c" needs three. A final ".*" may match
    // nothing at all, which is why "readme.*" accepts "readme".
    struct Cas {
        const char* nom;
        const char* masque;
        bool attendu;
    } cas[] = {
        {"page.qrb", "*.qrb", true},
        {"PAGE.QRB", "*.qrb", true},
        {"page.qrb.bak", "*.qrb", false},
        {"Makefile", "*.*", true},          // "*.*" also matches names without a dot
        {"a.b.c", "*.*", true},
        {"readme", "readme.*", true},
        {"readme.txt", "readme.*", true},
        {"readme", "*.", true},             // "*." lists names without a dot
        {"readme.txt", "*.", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"x.html", "*.htm", false},
        {".htaccess", ".htaccess.*", true},
        {"\xC9T\xC9.css", "\xE9t\xE9.*", true},   // 8-bit letters ignore case too
        {"abc", "*", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CorrespondMasque(c.nom, c.masque), c.attendu) << c.nom << " ~ " << c.masque;
}

TEST(Fichiers, ListingExistenceAndCaseInsensitiveLookup)
{
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "System" / "Config");
    // The sizes differ on purpose (1, 2 and 0 bytes) so that the listing can be checked for giving
    // each name its own size.
    WriteBytes(dir / "System" / "Config" / "Page.QRB", "x");
    WriteBytes(dir / "System" / "Config" / "autre.qrb", "yy");
    WriteBytes(dir / "System" / "Config" / "notes", "");
    WriteBytes(dir / "System" / "Config" / "\xC3\xA9t\xC3\xA9.qrb", "");   // "été" on disk (UTF-8)

    // "\" separators, another case: found all the same.
    std::string win = dir.str() + "\\system\\config\\";
    EXPECT_TRUE(Existe(win + "page.qrb"));
    EXPECT_TRUE(Existe(win));
    EXPECT_TRUE(EstDossier(win));
    EXPECT_FALSE(EstDossier(win + "page.qrb"));
    // Existe also takes a mask, and is then true as soon as one entry matches.
    EXPECT_TRUE(Existe(win + "*.qrb"));
    EXPECT_FALSE(Existe(win + "*.css"));
    EXPECT_FALSE(Existe(""));
    EXPECT_FALSE(Existe(win + "absent.qrb"));
    // The error belongs to the last failed call, so it is read straight after the lookup of
    // "absent.qrb", before any other file operation can replace it.
    EXPECT_EQ(DerniereErreurFichier(), ENOENT);
    // Each component found on disk takes the spelling it has there: "system\config\PAGE.qrb"
    // becomes "System/Config/Page.QRB". A last component that does not exist keeps the spelling it
    // was given.
    EXPECT_EQ(CheminSysteme(win + "PAGE.qrb"), dir.str() + "/System/Config/Page.QRB");
    // A new file in a folder written with another case goes into that folder.
    EXPECT_EQ(CheminSysteme(win + "Nouveau.qrb"), dir.str() + "/System/Config/Nouveau.qrb");

    auto qrb = ListeRepertoire(win + "*.QRB");
    EXPECT_EQ(Noms(qrb), (std::vector<std::string>{"Page.QRB", "autre.qrb", "\xE9t\xE9.qrb"}));
    for (const auto& e : qrb) {
        EXPECT_FALSE(e.dossier);
        EXPECT_EQ(e.taille, e.nom == "autre.qrb" ? 2 : e.nom == "Page.QRB" ? 1 : 0);
    }
    // Four, because "*.*" takes "notes" as well, which has no dot.
    EXPECT_EQ(Noms(ListeRepertoire(win + "*.*")).size(), 4u);
    // The list holds "System" alone, so the "." and ".." entries of a directory must not come
    // through.
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"System"}));
    EXPECT_TRUE(ListeRepertoire(dir.str() + "/*")[0].dossier);
    // Both differences at once: the request is in 8-bit capitals, the file on disk in UTF-8 small
    // letters.
    EXPECT_TRUE(Existe(win + "\xC9T\xC9.QRB"));
    // A mask without wildcards lists the one file it names, with the spelling of the disk and not
    // that of the request.
    auto exact = ListeRepertoire(win + "AUTRE.qrb");
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].nom, "autre.qrb");

    // One search object is used again after two searches that found nothing, so a failed Premier
    // must leave it fit for another.
    RechercheFichiers r;
    EXPECT_FALSE(r.Premier(win + "*.css"));
    EXPECT_FALSE(r.Premier(dir.str() + "/absent/*.*"));
    ASSERT_TRUE(r.Premier(win + "*.qrb"));
    // Premier already stands on the first match, so the count starts at 1 and Suivant adds the
    // other two .qrb files.
    int n = 1;
    while (r.Suivant())
        ++n;
    EXPECT_EQ(n, 3);
}

// A folder is listed in name order ignoring case, files and folders mixed, whatever order the
// disk keeps: "_" sorts after the letters (their upper case), names equal but for case in byte
// order, 8-bit letters by their upper case, digits as text.
TEST(Fichiers, ListingIsInNameOrderIgnoringCase)
{
    vttest::TempDir dir;
    // A final "/" marks a folder and is taken off before comparing. The two "fournisseur" names
    // tell which case is compared: they part at "s" against "_", and "S" (0x53) comes before "_"
    // (0x5F), whereas "s" (0x73) would come after it. "10" comes before "9" because "1" is less
    // than "9" as text.
    const std::vector<std::string> ordre{"10.qrb",       "9.qrb",
                                         "accueil.qrb",  "Alpha/",
                                         "B.qrb",        "b.qrb",
                                         "beta.qrb",     "ecrans/",
                                         "fournisseurs_liste.qrb", "fournisseur_fiche.qrb",
                                         "Zeta.qrb",     "_x.qrb",
                                         "\xE9t\xE9.qrb"};
    // Made in another order than the listing's.
    for (auto n = ordre.rbegin(); n != ordre.rend(); ++n) {
        // The one 8-bit name has to be written to disk in UTF-8; the others are plain ASCII, the
        // same in both.
        const std::string systeme = *n == "\xE9t\xE9.qrb" ? "\xC3\xA9t\xC3\xA9.qrb" : *n;
        if (systeme.back() == '/')
            std::filesystem::create_directory(dir / systeme.substr(0, systeme.size() - 1));
        else
            WriteBytes(dir / systeme, "");
    }
    std::vector<std::string> attendu;
    for (const std::string& n : ordre)
        attendu.push_back(n.back() == '/' ? n.substr(0, n.size() - 1) : n);
    // Listed twice, since a second listing of the same folder must give the same order as the
    // first.
    for (int fois = 0; fois < 2; ++fois) {
        std::vector<std::string> lus;
        for (const auto& e : ListeRepertoire(dir.str() + "\\*.*"))
            lus.push_back(e.nom);
        EXPECT_EQ(lus, attendu);
    }
    // A mask keeps the order of what it matches.
    std::vector<std::string> qrb;
    for (const auto& e : ListeRepertoire(dir.str() + "\\f*.qrb"))
        qrb.push_back(e.nom);
    EXPECT_EQ(qrb, (std::vector<std::string>{"fournisseurs_liste.qrb", "fournisseur_fiche.qrb"}));
}

TEST(Fichiers, CopyKeepsBytesDateAndPermissionsAndReplacesTheTarget)
{
    vttest::TempDir dir;
    std::string contenu(200000, '\0');
    // 7 is odd, so i * 7 goes through all 256 byte values before repeating. The content therefore
    // holds zero bytes and line ends, which a copy treating it as text would spoil.
    for (size_t i = 0; i < contenu.size(); ++i)
        contenu[i] = static_cast<char>(i * 7);
    auto src = dir / "src.bin";
    WriteBytes(src, contenu);
    ::chmod(src.c_str(), 0604);
    // Nanoseconds since 1970: 1500000000 seconds plus a fraction of 123456789. The fraction makes
    // the test fail if the date is cut to whole seconds anywhere on the way.
    const int64_t date = 1500000000LL * 1000000000 + 123456789;
    ASSERT_TRUE(FixeDateModification(src.string(), date));
    auto dst = (dir / "dst.bin").string();
    // The target exists beforehand, so both copies below must replace it.
    WriteBytes(dst, "ancien contenu plus long que rien");

    ASSERT_TRUE(CopieFichier(src.string(), dst, true));
    EXPECT_EQ(ReadBytes(dst), contenu);
    auto infos = InfosFichier(dst);
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->dateModification, date);
    struct stat st;
    ASSERT_EQ(::stat(dst.c_str(), &st), 0);
    // 0604 is not a mode a new file would get under a usual umask (0644 or 0600), so it can only
    // come from the source.
    EXPECT_EQ(st.st_mode & 0777, 0604u);

    // The last argument decides whether the source's date is kept; the target is replaced either
    // way.
    ASSERT_TRUE(CopieFichier(src.string(), dst, false));
    EXPECT_NE(InfosFichier(dst)->dateModification, date);

    // A missing source must be noticed before the target is touched: dst keeps its former content.
    EXPECT_FALSE(CopieFichier((dir / "absent").string(), dst, true));
    EXPECT_EQ(DerniereErreurFichier(), ENOENT);
    EXPECT_EQ(ReadBytes(dst), contenu);
    EXPECT_FALSE(CopieFichier(src.string(), (dir / "absent" / "x").string(), true));
    // Neither failed copy may leave a partial or temporary file behind.
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"dst.bin", "src.bin"}));
}

TEST(Fichiers, MoveRenamesAndRefusesAnExistingTarget)
{
    vttest::TempDir dir;
    WriteBytes(dir / "a.txt", "a");
    WriteBytes(dir / "b.txt", "b");
    // Without a third argument, Deplace does not replace an existing target; the test of read-only
    // targets below passes true to allow it.
    EXPECT_FALSE(Deplace(dir.str() + "\\a.txt", dir.str() + "\\b.txt"));
    EXPECT_EQ(DerniereErreurFichier(), EEXIST);
    // The source is found under another case, while the new name is taken as written.
    ASSERT_TRUE(Deplace(dir.str() + "\\A.TXT", dir.str() + "\\c.txt"));
    EXPECT_FALSE(Existe((dir / "a.txt").string()));
    EXPECT_EQ(ReadBytes(dir / "c.txt"), "a");

    // Another file system, when the machine has one at hand: copied, then deleted.
    const char* shm = "/dev/shm";
    if (EstDossier(shm)) {
        // A rename cannot cross file systems, so this move has to take the copying path. The
        // process number keeps test runs going on at the same time from sharing a name.
        std::string ailleurs = std::string(shm) + "/vt-fichiers-test-" + std::to_string(::getpid());
        ASSERT_TRUE(Deplace((dir / "c.txt").string(), ailleurs));
        EXPECT_FALSE(Existe((dir / "c.txt").string()));
        EXPECT_EQ(ReadBytes(ailleurs), "a");
        SupprimeFichier(ailleurs);
    }
}

TEST(Fichiers, FoldersAttributesAndDeletion)
{
    vttest::TempDir dir;
    std::string d = dir.str() + "\\Nouveau";
    ASSERT_TRUE(CreeDossier(d));
    EXPECT_FALSE(CreeDossier(d));
    EXPECT_EQ(DerniereErreurFichier(), EEXIST);
    // Only the last component is created: "a" does not exist, so "a\b" fails.
    EXPECT_FALSE(CreeDossier(dir.str() + "\\a\\b"));
    WriteBytes(dir / "Nouveau" / "f", "x");
    EXPECT_FALSE(SupprimeDossier(d));            // not empty
    EXPECT_FALSE(SupprimeFichier(d));            // a folder is not a file
    ASSERT_TRUE(FixeAttributs(d + "\\f", AttributLectureSeule));
    EXPECT_TRUE(InfosFichier(d + "\\f")->lectureSeule);
    ASSERT_TRUE(FixeAttributs(d + "\\f", AttributNormal));
    EXPECT_FALSE(InfosFichier(d + "\\f")->lectureSeule);
    ASSERT_TRUE(SupprimeFichier(d + "\\F"));
    // The file went with the call above, where it was named "F"; deleting what is no longer there
    // is a failure, not a silent success.
    EXPECT_FALSE(SupprimeFichier(d + "\\f"));
    // The same call failed earlier, while "f" was still in the folder.
    ASSERT_TRUE(SupprimeDossier(d));
    EXPECT_FALSE(Existe(d));
}

TEST(Fichiers, AtomicWriteLeavesNoTemporaryFile)
{
    vttest::TempDir dir;
    auto f = (dir / "x.txt").string();
    // The first write creates the file, the second replaces it.
    ASSERT_TRUE(EcritFichierAtomique(f, "un"));
    ASSERT_TRUE(EcritFichierAtomique(f, "deux"));
    EXPECT_EQ(LitFichierEntier(f), "deux");
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"x.txt"}));
    {
        // Destroyed without a call to Valide: what was written is dropped, the temporary file
        // goes, and the target keeps its content.
        FichierTemporaire abandonne(f);
        ASSERT_GE(abandonne.Descripteur(), 0);
        EcritBrut(abandonne.Descripteur(), "trois", 5);
    }
    EXPECT_EQ(LitFichierEntier(f), "deux");
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"x.txt"}));
    // Reading a folder gives no value, which differs from the empty text of an empty file.
    EXPECT_FALSE(LitFichierEntier(dir.str()));
}

// A file whose name takes a file name's 255 bytes is saved too: its temporary name is cut.
TEST(Fichiers, ALongNameIsSavedThroughACutTemporaryName)
{
    vttest::TempDir dir;
    // 250 letters and the 5 bytes of ".conf" make exactly 255, so a temporary name formed by
    // adding even one byte to this one would be refused by the system.
    const std::string nom = std::string(250, 'n') + ".conf";
    ASSERT_TRUE(EcritFichierAtomique((dir / nom).string(), "un"));
    EXPECT_EQ(ReadBytes(dir / nom), "un");
    EXPECT_EQ(vttest::NomsDossier(dir.path()), std::vector<std::string>{nom});
}

// Renaming over a file needs write permission on its folder only, so the system itself would let a
// 0444 file be replaced. The refusal has to come from a check of the target made by each of these
// functions.
TEST(Fichiers, EveryReplacementRefusesAReadOnlyTarget)
{
    // Each way of replacing a whole file, tried on a read-only file in a writable folder.
    struct Cas {
        const char* nom;
        // "autre" is the source for the copy and the move; the other two write content of their
        // own and leave it alone.
        std::function<bool(const std::string& cible, const std::string& autre)> remplace;
    } cas[] = {
        {"atomic write", [](const std::string& c, const std::string&) { return EcritFichierAtomique(c, "nouveau"); }},
        {"copy", [](const std::string& c, const std::string& a) { return CopieFichier(a, c, true); }},
        {"move", [](const std::string& c, const std::string& a) { return Deplace(a, c, true); }},
        {"temporary file",
         [](const std::string& c, const std::string&) {
             // Order of use: check the descriptor, write through it, then call Valide, which puts
             // the file in the target's place. An earlier failure returns false and leaves the
             // destructor to clear up.
             FichierTemporaire t(c);
             return t.Descripteur() >= 0 && EcritBrut(t.Descripteur(), "n", 1) == 1 && t.Valide();
         }},
    };
    for (const auto& c : cas) {
        // A new folder for each case, because a successful move takes "autre.conf" away.
        vttest::TempDir dir;
        auto cible = (dir / "protege.conf").string();
        auto autre = (dir / "autre.conf").string();
        WriteBytes(cible, "contenu d'origine");
        WriteBytes(autre, "autre");
        ::chmod(cible.c_str(), 0444);
        // Cleared first, so that the EACCES read below cannot be left over from the previous case.
        FixeErreurFichier(0);
        // The target is named in another case and with "\", so the permission must be looked up on
        // the file actually found, not on a "PROTEGE.conf" that does not exist on disk.
        EXPECT_FALSE(c.remplace(dir.str() + "\\PROTEGE.conf", autre)) << c.nom;
        EXPECT_EQ(DerniereErreurFichier(), EACCES) << c.nom;
        EXPECT_EQ(ReadBytes(cible), "contenu d'origine") << c.nom;
        struct stat st;
        ASSERT_EQ(::stat(cible.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u) << c.nom;
        EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"autre.conf", "protege.conf"}))
            << c.nom;   // the source stays, no temporary file is left

        // Given its write permission back, the same file is replaced.
        ASSERT_TRUE(FixeAttributs(cible, AttributNormal));
        EXPECT_TRUE(c.remplace(cible, autre)) << c.nom;
        EXPECT_NE(ReadBytes(cible), "contenu d'origine") << c.nom;
    }

    // The target read-only since the temporary file was made: refused when renaming.
    vttest::TempDir dir;
    auto f = (dir / "x.conf").string();
    WriteBytes(f, "avant");
    // Made while the target can still be written, so the check at creation passes and only the one
    // in Valide can refuse.
    FichierTemporaire t(f);
    ASSERT_GE(t.Descripteur(), 0);
    ASSERT_EQ(EcritBrut(t.Descripteur(), "apres", 5), 5);
    ASSERT_TRUE(FixeAttributs(f, AttributLectureSeule));
    EXPECT_FALSE(t.Valide());
    EXPECT_EQ(DerniereErreurFichier(), EACCES);
    EXPECT_EQ(ReadBytes(f), "avant");
    // t is still alive here, so a refused Valide removes its temporary file itself, without
    // waiting for the destructor.
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"x.conf"}));
}

TEST(Fichiers, AnotherUsersFileIsNotReplacedThroughAWritableFolder)
{
    // Only root can both own the file and let a child take another identity.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to switch to another user";
    // A world-writable folder holding root's 0644 file: another user could rename over it,
    // but may not write it in place, so the save is refused.
    vttest::TempDir dir;
    ::chmod(dir.str().c_str(), 0777);
    auto f = (dir / "a.conf").string();
    WriteBytes(f, "de root");
    ::chmod(f.c_str(), 0644);
    // The change of user is made in a child because a process that has given up root this way
    // cannot take it back.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit in every case, so it runs neither the rest of the test
    // program nor the destructor of dir, which belongs to the parent. Its code is 0 for a refusal
    // with EACCES, 1 for any other outcome, 2 if the identity could not be changed.
    if (pid == 0) {
        // The group goes first: once the user has changed, the process no longer has the right to
        // change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        bool ok = EcritFichierAtomique(f, "d'un autre");
        ::_exit(!ok && DerniereErreurFichier() == EACCES ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    EXPECT_EQ(ReadBytes(f), "de root");
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"a.conf"}));
}

// The reason given with a failed save. The read-only file and the file below a file fail for
// real; a full disk and a read-only mount cannot be made here, so their errors are given.
TEST(Fichiers, WriteFailuresNameTheirReason)
{
    vttest::TempDir dir;
    auto f = (dir / "a.conf").string();
    WriteBytes(f, "avant");
    ::chmod(f.c_str(), 0444);
    FixeErreurFichier(0);
    EXPECT_FALSE(EcritFichierAtomique(f, "apres"));
    EXPECT_EQ(RaisonEchecEcriture(f, DerniereErreurFichier()), "fichier en lecture seule");

    // a.conf is a file, so a path going through it as if it were a folder gives ENOTDIR.
    auto sousFichier = f + "\\b.conf";
    EXPECT_FALSE(EcritFichierAtomique(sousFichier, "x"));
    ASSERT_EQ(DerniereErreurFichier(), ENOTDIR);
    EXPECT_EQ(RaisonEchecEcriture(sousFichier, ENOTDIR), Ansi("un élément du chemin n'est pas un dossier"));

    // A folder without write permission, for a file in it and a new one.
    auto sous = dir / "sous";
    // The file is made before the folder loses its write permission, which would otherwise prevent
    // it for an ordinary user.
    std::filesystem::create_directory(sous);
    WriteBytes(sous / "g.conf", "");
    ::chmod(sous.c_str(), 0555);
    // The reason depends on the path as well as on the error: EACCES blames the file for f, which
    // is 0444 in a writable folder, but the folder for "g.conf" and "nouveau.conf", whose folder
    // is 0555. EDQUOT is given here as a full disk, while RaisonSysteme has a text of its own for
    // it. Error 0 gives an empty reason.
    const struct {
        int erreur;
        std::string chemin;
        std::string raison;
    } cas[] = {
        {ENOSPC, f, "disque plein"},
        {EDQUOT, (dir / "nouveau.conf").string(), "disque plein"},
        {EROFS, f, "dossier en lecture seule"},
        {EACCES, (sous / "g.conf").string(), "dossier en lecture seule"},
        {EACCES, (sous / "nouveau.conf").string(), "dossier en lecture seule"},
        {EACCES, f, "fichier en lecture seule"},
        {EIO, f, Ansi("erreur de lecture ou d'écriture du disque")},
        {ENOENT, (dir / "absent" / "b.conf").string(), "fichier ou dossier introuvable"},
        {EPERM, (dir / "nouveau.conf").string(), Ansi("opération refusée par le système")},
        {4095, f, Ansi("erreur système n° 4095")},
        {0, f, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RaisonEchecEcriture(c.chemin, c.erreur), c.raison) << c.erreur << " " << c.chemin;
    ::chmod(sous.c_str(), 0755);
}

// The system errors that file operations meet are said in French, any other by its number;
// never in the system's own words.
TEST(Fichiers, SystemErrorsAreSaidInFrench)
{
    // Expected texts with accents are written in UTF-8 and pass through Ansi before the
    // comparison, as the reasons come back in 8-bit text. The last two rows have no text of their
    // own and show the number, sign included.
    const struct {
        int erreur;
        const char* raison;
    } cas[] = {
        {ENOENT, "fichier ou dossier introuvable"},
        {EACCES, "accès refusé"_utf8},
        {EPERM, "opération refusée par le système"_utf8},
        {EEXIST, "un fichier ou un dossier de ce nom existe déjà"_utf8},
        {ENOTDIR, "un élément du chemin n'est pas un dossier"_utf8},
        {EISDIR, "un dossier porte ce nom"},
        {ENAMETOOLONG, "nom trop long"},
        {ENOSPC, "disque plein"},
        {EDQUOT, "quota de disque atteint"},
        {EROFS, "disque en lecture seule"},
        {EXDEV, "déplacement impossible d'un disque à un autre"_utf8},
        {ENOTEMPTY, "dossier non vide"},
        {EBUSY, "fichier ou dossier en cours d'utilisation"},
        {ETXTBSY, "fichier en cours d'exécution"_utf8},
        {EMLINK, "trop de liens ou de sous-dossiers"},
        {ELOOP, "lien symbolique non suivi, ou trop de liens en chaîne"_utf8},
        {EIO, "erreur de lecture ou d'écriture du disque"_utf8},
        {EMFILE, "trop de fichiers ouverts par le programme"},
        {ENFILE, "trop de fichiers ouverts sur le système"_utf8},
        {ENOMEM, "mémoire insuffisante"_utf8},
        {EINVAL, "opération impossible sur ce fichier"_utf8},
        {EFBIG, "fichier trop grand"},
        {EWOULDBLOCK, "fichier verrouillé ou ressource momentanément indisponible"_utf8},
        {4095, "erreur système n° 4095"_utf8},
        {-1, "erreur système n° -1"_utf8},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RaisonSysteme(c.erreur), Ansi(c.raison)) << c.erreur;
    // Goes over the numbers 1 to 199, named in the table or not, so that an error without its own
    // sentence still gives some text, and never the one from strerror.
    for (int erreur = 1; erreur < 200; ++erreur) {
        const std::string raison = RaisonSysteme(erreur);
        EXPECT_FALSE(raison.empty()) << erreur;
        EXPECT_NE(raison, NomDepuisSysteme(std::strerror(erreur))) << erreur;
    }
}

// A path built with "\" is shown in the system's form: "/" between its components, a run of
// separators as one, the 8-bit text kept; the messages naming a file that failed show it so.
TEST(Fichiers, PathsAreShownInTheSystemsForm)
{
    // Only the text is worked on; these paths need not exist. "/" followed by "\" counts as one
    // run and gives a single "/", two leading "\" do too, and a final separator is kept as "/".
    const struct {
        std::string construit, affiche;
    } cas[] = {
        {"/dossiers/atelier8/system\\sauvegarde_theme_2024-01-01_00-00-00",
         "/dossiers/atelier8/system/sauvegarde_theme_2024-01-01_00-00-00"},
        {"/home/u/demo/system\\config", "/home/u/demo/system/config"},
        {"/home/u/demo/\\system\\config\\", "/home/u/demo/system/config/"},
        {"/home/u//demo", "/home/u/demo"},
        {"system\\ecrans\\fiche.qrb", "system/ecrans/fiche.qrb"},
        {"\\\\serveur", "/serveur"},
        {"/d\xE9j\xE0\\\xE9t\xE9 2.qrb", "/d\xE9j\xE0/\xE9t\xE9 2.qrb"},
        {"fiche.qrb", "fiche.qrb"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CheminAffichage(c.construit), c.affiche) << c.construit;

    vttest::TempDir dir;
    // A file stands where the path wants a folder, so the save below is bound to fail.
    const std::string bloque = (dir / "bloque").string();
    WriteBytes(bloque, "x");
    EXPECT_FALSE(EcritFichierAtomique(bloque + "\\sous\\b.conf", "x"));
    // The reason comes from the last error, so the message has to be built before another file
    // operation is made.
    EXPECT_EQ(CheminEtRaisonEchec(bloque + "\\sous\\b.conf"),
              bloque + "/sous/b.conf (" + RaisonSysteme(DerniereErreurFichier()) + ")");
}

// A save into a folder the process may not write (root's 0755 folder, saved by another user):
// refused, and the folder is named as the reason.
TEST(Fichiers, SaveIntoAFolderWithoutWritePermissionNamesTheFolder)
{
    vttest::TempDir dir;
    auto f = (dir / "a.conf").string();
    WriteBytes(f, "avant");
    ::chmod(f.c_str(), 0666);
    // True only when the save is refused for the expected reason. It works on f alone, so it can
    // run in this process or in a child; f itself is 0666, which leaves the folder as the only
    // obstacle.
    auto essai = [&f] {
        const bool ok = EcritFichierAtomique(f, "apres");
        return !ok && RaisonEchecEcriture(f, DerniereErreurFichier()) == "dossier en lecture seule";
    };
    // An ordinary user is stopped by taking the write permission off his own folder, given back
    // afterwards so that its content can be deleted. Root is not held by permission bits, so in
    // that case the attempt is made by a child under another user.
    if (::geteuid() != 0) {
        ::chmod(dir.str().c_str(), 0555);
        EXPECT_TRUE(essai());
        ::chmod(dir.str().c_str(), 0755);
    } else {
        ::chmod(dir.str().c_str(), 0755);
        // The 0755 set above lets the child go into the folder and read it, but not write there.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            ::_exit(essai() ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(WIFEXITED(statut));
        EXPECT_EQ(WEXITSTATUS(statut), 0);
    }
    // Holds for both branches: after the refusal the file is as it was.
    EXPECT_EQ(ReadBytes(f), "avant");
}

TEST(Fichiers, PrivateTemporaryFolderIsOwnAndGoesWithItsFiles)
{
    vttest::TempDir dir;
    // A file already bearing the prefix does not stand in the way.
    WriteBytes(dir / "trad-", "d'un autre");
    std::string chemin;
    {
        // Two folders with the same parent and prefix, alive together, must get different names.
        RepertoireTemporairePrive a(dir.str(), "trad-"), b(dir.str(), "trad-");
        chemin = a.Chemin();
        ASSERT_FALSE(chemin.empty());
        ASSERT_FALSE(b.Chemin().empty());
        EXPECT_NE(chemin, b.Chemin());
        // rfind from position 0 tests a beginning: the folder lies directly in the given parent
        // and its name starts with the prefix.
        EXPECT_EQ(chemin.rfind(dir.str() + "/trad-", 0), 0u) << chemin;
        struct stat st;
        ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // Only the owner may enter or list the folder.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_TRUE(EcritFichierAtomique(chemin + "\\a.qrb", "x"));
        // A subfolder holding a file makes sure that the destructor deletes the whole tree, since
        // a plain removal fails on a folder that is not empty.
        std::filesystem::create_directories(chemin + "/sous");
        WriteBytes(chemin + "/sous/b.qrb", "y");
    }
    EXPECT_FALSE(Existe(chemin));
    // The file named just "trad-" is not the objects' own and must survive them.
    EXPECT_EQ(Noms(ListeRepertoire(dir.str() + "/*")), (std::vector<std::string>{"trad-"}));

    // No such parent: no folder, the error set.
    FixeErreurFichier(0);
    // The constructor reports a failure by an empty Chemin, so the path has to be tested before
    // use.
    RepertoireTemporairePrive absent((dir / "absent").string(), "trad-");
    EXPECT_TRUE(absent.Chemin().empty());
    EXPECT_EQ(DerniereErreurFichier(), ENOENT);
}

TEST(Fichiers, RepertoireProgrammeFromTheEnvironmentOrTheExecutable)
{
    const char* avant = std::getenv("VANTORTOOL_HOME");
    // Copied at once, because changing the environment may invalidate the pointer from getenv.
    // After that, avant only tells whether the variable was set.
    const std::string sauve = avant ? avant : "";
    ::unsetenv("VANTORTOOL_HOME");
    const std::string exe = plat::RepertoireProgramme();
    EXPECT_TRUE(plat::EstDossier(exe)) << exe;
    EXPECT_TRUE(plat::Existe(exe + "/test_platform")) << exe;   // this test's own executable
    ::setenv("VANTORTOOL_HOME", "/opt/vt/", 1);
    // The final "/" is taken off, so that callers can add "/" and a name as done above with exe.
    EXPECT_EQ(plat::RepertoireProgramme(), "/opt/vt");
    // The environment is shared by the tests of this process, so it is put back as found, an unset
    // variable being unset again and not left empty. The checks above are EXPECT and not ASSERT,
    // so a failure still reaches this point.
    if (avant)
        ::setenv("VANTORTOOL_HOME", sauve.c_str(), 1);
    else
        ::unsetenv("VANTORTOOL_HOME");
}
