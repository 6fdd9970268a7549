/*
 * Checks where a theme editor's working copy lives and how long it lasts. With TMP pointing to a
 * test folder, each TCopieTravailTheme gets its own folder under a common private parent and
 * removes it when destroyed. If that parent can't be used, the copy goes directly under TMP.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "themes/CopieTravail.h"

namespace fs = std::filesystem;

TEST(CopieTravail, DossierPriveParEditeur)
{
    vttest::TempDir t;
    vttest::Variable tmp("TMP", t.str());
    std::string premier;
    {
        TCopieTravailTheme a, b;
        ASSERT_FALSE(a.Chemin().empty());
        EXPECT_NE(a.Chemin(), b.Chemin());   // two editors, two folders
        EXPECT_EQ(fs::path(a.Chemin()).parent_path(), t / "Vantortool-Builder");
        struct stat st;
        ASSERT_EQ(::stat((t / "Vantortool-Builder").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat(a.Chemin().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);
        // Kept outside the block, since the path is checked after a and b are destroyed.
        premier = a.Chemin();
    }
    EXPECT_FALSE(fs::exists(premier));
}

TEST(CopieTravail, LienOuDossierOuvertRefuses)
{
    vttest::TempDir t, ailleurs;
    vttest::Variable tmp("TMP", t.str());
    fs::create_directory_symlink(ailleurs.path(), t / "Vantortool-Builder");
    EXPECT_EQ(RepertoirePriveUtilisateur(), "");
    {
        TCopieTravailTheme c;
        ASSERT_FALSE(c.Chemin().empty());
        EXPECT_EQ(fs::path(c.Chemin()).parent_path(), t.path());
        EXPECT_TRUE(fs::is_empty(ailleurs.path()));
    }
    // Removes the link itself, not the folder it points to, so that a real folder open to all can
    // take its place.
    fs::remove(t / "Vantortool-Builder");
    fs::create_directory(t / "Vantortool-Builder");
    fs::permissions(t / "Vantortool-Builder", fs::perms::all);
    EXPECT_EQ(RepertoirePriveUtilisateur(), "");
}
