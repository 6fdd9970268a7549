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

TEST(CleProgramme, AFileThatIsNotAKeyIsNeverTakenForOne)
{
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> prepare;
    };
    const Cas cas[] = {
        {"another size", [](const std::string& c) { WriteBytes(c, "trop court"); }},
        {"a link to a key-sized file",
         [](const std::string& c) {
             WriteBytes(c + ".cible", std::string(LongueurCle, 'k'));
             ASSERT_EQ(::symlink((c + ".cible").c_str(), c.c_str()), 0);
         }},
        {"a folder", [](const std::string& c) { std::filesystem::create_directory(c); }},
    };
    for (const Cas& k : cas) {
        vttest::TempDir dir;
        const std::string chemin = (dir / std::string(NomFichierCle)).string();
        k.prepare(chemin);
        EXPECT_FALSE(CleDuDossier(dir.str())) << k.nom;
    }
    // A folder that does not exist: nothing made.
    vttest::TempDir dir;
    EXPECT_FALSE(CleDuDossier((dir / "absent").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
}

TEST(CleProgramme, PrintsAreHmacSha256)
{
    // RFC 4231, test case 2.
    EXPECT_EQ(EmpreinteCle("Jefe", "what do ya want for nothing?", 64),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(EmpreinteCle("Jefe", "what do ya want for nothing?", 11), "5bdcc146bf6");
    EXPECT_NE(EmpreinteCle("Jefd", "what do ya want for nothing?", 12), EmpreinteCle("Jefe", "what do ya want for nothing?", 12));
}
