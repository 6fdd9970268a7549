#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/CleProgramme.h"
#include "platform/Fichiers.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

using namespace plat;
using vttest::ReadBytes;
using vttest::WriteBytes;

TEST(CleProgramme, MadeOnceOwnerOnlyAndReadBackByEveryCaller)
{
    vttest::TempDir dir;
    const auto cle = CleDuDossier(dir.str());
    ASSERT_TRUE(cle);
    EXPECT_EQ(cle->size(), LongueurCle);
    const std::string chemin = (dir / std::string(NomFichierCle)).string();
    struct stat st;
    ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(CleDuDossier(dir.str()), cle);
    // Only the key's file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // Another folder, another key.
    vttest::TempDir autre;
    EXPECT_NE(CleDuDossier(autre.str()), cle);
}

TEST(CleProgramme, ProcessesMakingItAtOnceAllGetTheSameKey)
{
    vttest::TempDir dir;
    int tubes[8][2];
    pid_t enfants[8];
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(::pipe(tubes[i]), 0);
        enfants[i] = ::fork();
        ASSERT_GE(enfants[i], 0);
        if (enfants[i] == 0) {
            const auto cle = CleDuDossier(dir.str());
            const std::string s = cle ? *cle : std::string();
            const bool ok = ::write(tubes[i][1], s.data(), s.size()) == static_cast<ssize_t>(s.size());
            ::_exit(ok ? 0 : 1);
        }
        ::close(tubes[i][1]);
    }
    const auto cle = CleDuDossier(dir.str());
    ASSERT_TRUE(cle);
    for (int i = 0; i < 8; ++i) {
        std::string lu(LongueurCle + 1, '\0');
        const ssize_t n = ::read(tubes[i][0], lu.data(), lu.size());
        ::close(tubes[i][0]);
        int statut = 0;
        ::waitpid(enfants[i], &statut, 0);
        ASSERT_EQ(n, static_cast<ssize_t>(LongueurCle)) << "process " << i;
        lu.resize(LongueurCle);
        EXPECT_EQ(lu, *cle) << "process " << i;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// What bears the key's name and is no key: a regular file of another size (a key cut short) is
// replaced by a new key in one step; a folder, a link or another kind of file is never taken for
// a key nor touched, and RaisonCleAbsente says what it is and what to do.
TEST(CleProgramme, AFileThatIsNotAKeyIsNeverTakenForOne)
{
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> prepare;
        bool refaite;
        const char* cause;   // what RaisonCleAbsente says of it
    };
    const Cas cas[] = {
        {"another size", [](const std::string& c) { WriteBytes(c, "trop court"); }, true, ""},
        {"empty", [](const std::string& c) { WriteBytes(c, ""); }, true, ""},
        {"one byte too many", [](const std::string& c) { WriteBytes(c, std::string(LongueurCle + 1, 'k')); }, true, ""},
        {"a link to a key-sized file",
         [](const std::string& c) {
             WriteBytes(c + ".cible", std::string(LongueurCle, 'k'));
             ASSERT_EQ(::symlink((c + ".cible").c_str(), c.c_str()), 0);
         },
         false, "est un lien symbolique"},
        {"a dangling link",
         [](const std::string& c) { ASSERT_EQ(::symlink((c + ".absente").c_str(), c.c_str()), 0); }, false,
         "est un lien symbolique"},
        {"a folder", [](const std::string& c) { std::filesystem::create_directory(c); }, false, "est un dossier"},
        {"a pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, false,
         "n'est pas un fichier ordinaire"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        vttest::TempDir dir;
        const std::string chemin = (dir / std::string(NomFichierCle)).string();
        k.prepare(chemin);
        const auto type = std::filesystem::symlink_status(chemin).type();
        const std::string avant = type == std::filesystem::file_type::regular ? ReadBytes(chemin) : std::string();
        const auto cle = CleDuDossier(dir.str());
        ASSERT_EQ(cle.has_value(), k.refaite);
        const RaisonSansCle raison = RaisonCleAbsente(dir.str());
        if (k.refaite) {
            EXPECT_EQ(cle->size(), LongueurCle);
            EXPECT_NE(*cle, avant.substr(0, LongueurCle));
            EXPECT_EQ(ReadBytes(chemin), *cle);
            EXPECT_EQ(CleDuDossier(dir.str()), cle);
            EXPECT_TRUE(raison.cause.empty() && raison.remede.empty());
            EXPECT_EQ(vttest::NomsDossier(dir.path()), std::vector<std::string>{std::string(NomFichierCle)});
        } else {
            EXPECT_EQ(std::filesystem::symlink_status(chemin).type(), type);
            EXPECT_NE(raison.cause.find(chemin), std::string::npos) << raison.cause;
            EXPECT_NE(raison.cause.find(k.cause), std::string::npos) << raison.cause;
            EXPECT_NE(raison.remede.find("retirez " + chemin), std::string::npos) << raison.remede;
        }
    }
    // A folder that does not exist: nothing made.
    vttest::TempDir dir;
    EXPECT_FALSE(CleDuDossier((dir / "absent").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
}

// Killed at each system call while the key is first made: the next run makes or reads the key
// and leaves nothing else in the folder; what earlier versions left then goes too, nothing else.
TEST(CleProgramme, AKillWhileTheKeyIsMadeLeavesNothingBehind)
{
    bool termine = false;
    int tues = 0;
    for (int appel = 1; !termine && appel < 200; ++appel) {
        SCOPED_TRACE("killed at call " + std::to_string(appel));
        vttest::TempDir dir;
        const vttest::FinEnfantTrace fin = vttest::TueALAppel([&] {
            if (!CleDuDossier(dir.str()))
                ::_exit(1);
        }, appel);
        if (fin == vttest::FinEnfantTrace::NonTracable)
            GTEST_SKIP() << "system calls cannot be traced here";
        ASSERT_TRUE(fin == vttest::FinEnfantTrace::Tue || fin == vttest::FinEnfantTrace::Termine);
        termine = fin == vttest::FinEnfantTrace::Termine;
        tues += fin == vttest::FinEnfantTrace::Tue;
        ASSERT_TRUE(CleDuDossier(dir.str()));
        EXPECT_EQ(vttest::NomsDossier(dir.path()), std::vector<std::string>{std::string(NomFichierCle)});
    }
    EXPECT_TRUE(termine);
    EXPECT_GT(tues, 3);

    vttest::TempDir dir;
    WriteBytes(dir / ".cle-programme.tmp-Ab12Cd", "0123456789");
    WriteBytes(dir / ".cle-programme.tmp-Ab12Cd.autre", "0123456789");
    WriteBytes(dir / ".cle-programme.tmp-Ab12C", "0123456789");
    WriteBytes(dir / ".cle-programme.tmp-Xy34Zw", std::string(LongueurCle + 1, 'k'));
    ASSERT_TRUE(CleDuDossier(dir.str()));
    EXPECT_EQ(vttest::NomsDossier(dir.path()),
              (std::vector<std::string>{".cle-programme.tmp-Ab12C", ".cle-programme.tmp-Ab12Cd.autre",
                                        ".cle-programme.tmp-Xy34Zw", std::string(NomFichierCle)}));
}

// A program folder whose key cannot be made (a file in the folder's place, so nothing can be
// written there): said, with what to do.
TEST(CleProgramme, AKeyThatCannotBeMadeIsSaidWithWhatToDo)
{
    vttest::TempDir dir;
    WriteBytes(dir / "fichier", "x");
    const std::string dossier = (dir / "fichier").string();
    EXPECT_FALSE(CleDuDossier(dossier));
    const RaisonSansCle raison = RaisonCleAbsente(dossier);
    EXPECT_NE(raison.cause.find("ne peut pas"), std::string::npos) << raison.cause;
    EXPECT_NE(raison.remede.find(dossier), std::string::npos) << raison.remede;
}

// A key that is there but cannot be read (the tests run as root, whom no file mode stops: the
// errors are given as the system would return them): a refused permission is said as such, with
// a program folder of the user's own as the way out, never as a read-only file; any other error
// names itself and sends the user to the disk. The key stays as it was.
TEST(CleProgramme, AKeyThatCannotBeReadIsSaidForWhatStopsIt)
{
    struct Cas {
        int erreur;
        const char* cause;    // what the cause says after the key's path
        const char* remede;   // how the remedy starts
    };
    const char* refusee = " ne peut pas \xEAtre lue : votre compte n'a pas le droit de lire ce fichier";
    const char* autreCompte = "lancez le programme avec un dossier du programme propre \xE0 votre compte";
    const char* disque = "v\xE9rifiez que le disque du dossier du programme";
    const Cas cas[] = {
        {EACCES, refusee, autreCompte},
        {EPERM, refusee, autreCompte},
        {EIO, " (erreur de lecture ou d'\xE9" "criture du disque) ne peut pas \xEAtre lue", disque},
        {ENXIO, " (p\xE9riph\xE9rique absent) ne peut pas \xEAtre lue", disque},
        {EMFILE, " (trop de fichiers ouverts par le programme) ne peut pas \xEAtre lue", disque},
    };
    vttest::TempDir dir;
    const std::string chemin = (dir / std::string(NomFichierCle)).string();
    // A key as another account's looks to this one: a file it may not write either.
    WriteBytes(chemin, std::string(LongueurCle, 'k'));
    ASSERT_EQ(::chmod(chemin.c_str(), 0400), 0);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.erreur);
        const RaisonSansCle raison = RaisonCleIllisible(dir.str(), k.erreur);
        EXPECT_EQ(raison.cause, "la cl\xE9 du programme " + chemin + k.cause);
        EXPECT_EQ(raison.cause.find("lecture seule"), std::string::npos) << raison.cause;
        EXPECT_EQ(raison.remede.rfind(k.remede, 0), 0u) << raison.remede;
        EXPECT_NE(raison.remede.find(dir.str()), std::string::npos) << raison.remede;
    }
    EXPECT_EQ(ReadBytes(chemin), std::string(LongueurCle, 'k'));
}

TEST(CleProgramme, PrintsAreHmacSha256)
{
    // RFC 4231, test case 2.
    EXPECT_EQ(EmpreinteCle("Jefe", "what do ya want for nothing?", 64),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(EmpreinteCle("Jefe", "what do ya want for nothing?", 11), "5bdcc146bf6");
    EXPECT_NE(EmpreinteCle("Jefd", "what do ya want for nothing?", 12), EmpreinteCle("Jefe", "what do ya want for nothing?", 12));
}
