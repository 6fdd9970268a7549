#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/TexteAnsi.h"
#include "support/TestSupport.h"
#include "platform/CodePage.h"
#include "platform/Processus.h"
#include "platform/Services.h"

using namespace plat::litteraux;

using namespace plat;

namespace {
using Args = std::vector<std::string>;

// Waits for the end of the program (at most 60 s) and gives its exit code.
std::uint32_t AttendsFin(Processus& p)
{
    std::uint32_t code = 999;
    EXPECT_EQ(p.Attends(60000, code), EtatProcessus::Termine);
    return code;
}

// A script that writes each of its arguments after the first on its own line into the file
// named by its first argument.
std::string EcritScriptArguments(const vttest::TempDir& dir, const std::string& nom = "args.sh")
{
    auto chemin = dir / nom;
    vttest::WriteBytes(chemin, "#!/bin/sh\nout=\"$1\"; shift\n: > \"$out\"\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n");
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
    return chemin.string();
}
} // namespace

TEST(Processus, SplitsTheWindowsWay)
{
    struct Cas { std::string ligne; Args attendu; };
    const Cas cas[] = {
        {"", {}},
        {"   \t ", {}},
        {"prog", {"prog"}},
        {"  prog  a   b\tc ", {"prog", "a", "b", "c"}},
        {R"("C:\Program Files\ed.exe" "mon fichier.txt")", {R"(C:\Program Files\ed.exe)", "mon fichier.txt"}},
        // The program word keeps its backslashes and knows no escapes.
        {R"(C:\dir\ed.exe\ x)", {R"(C:\dir\ed.exe\)", "x"}},
        {R"("C:\a b\"x)", {R"(C:\a b\)", "x"}},
        // Backslashes before a quote: 2n give n and the quote groups, 2n+1 give n and a quote.
        {R"(p a\\\"b)", {"p", R"(a\"b)"}},
        {R"(p "a\\" b)", {"p", R"(a\)", "b"}},
        {R"(p a\\\\"b c")", {"p", R"(a\\b c)"}},
        {R"(p a\b\\c)", {"p", R"(a\b\\c)"}},
        {R"(p \"x\")", {"p", R"("x")"}},
        // Doubled quotes inside a group; an empty group is an empty argument.
        {R"(p "a""b" "")", {"p", R"(a"b)", ""}},
        {R"(p ab"c d"ef)", {"p", "abc def"}},
        {R"(p "unclosed arg)", {"p", "unclosed arg"}},
        {"p ; | && $HOME `x` *", {"p", ";", "|", "&&", "$HOME", "`x`", "*"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecoupeLigneCommande(c.ligne), c.attendu) << c.ligne;
}

TEST(Processus, PassesArgumentsLiterallyWithoutAShell)
{
    vttest::TempDir dir;
    std::string script = EcritScriptArguments(dir);
    auto sortie = dir / "out.txt";
    std::string ligne = "/bin/sh \"" + script + "\" \"" + sortie.string() +
                        R"x(" "a b" q\"r ; $HOME "$(touch pris)" *)x" + " " + plat::Ansi("été");
    Processus p;
    ASSERT_TRUE(p.Lance(ligne));
    EXPECT_GT(p.Identifiant(), 0);
    EXPECT_EQ(AttendsFin(p), 0u);
    EXPECT_EQ(vttest::ReadBytes(sortie), "a b\nq\"r\n;\n$HOME\n$(touch pris)\n*\nété\n"_utf8);
    EXPECT_FALSE(std::filesystem::exists(dir / "pris"));
    EXPECT_FALSE(std::filesystem::exists("pris"));
}

TEST(Processus, ExitCodeAndWaitStates)
{
    vttest::TempDir dir;
    const std::string marque = '\'' + (dir / "fin").string() + '\'';
    Processus p;
    // Runs until the mark is made (giving up after 60 s with another code).
    ASSERT_TRUE(p.Lance("sh -c \"i=0; while [ ! -e " + marque + " ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); "
                        "done; [ -e " + marque + " ] && exit 3; exit 99\""));
    std::uint32_t code = 999;
    EXPECT_EQ(p.Attends(10, code), EtatProcessus::EnCours);
    EXPECT_EQ(code, 999u);
    vttest::WriteBytes(dir / "fin", "");
    EXPECT_EQ(AttendsFin(p), 3u);
    // Once reaped there is nothing left to wait for.
    EXPECT_EQ(p.Attends(10, code), EtatProcessus::Echec);

    ASSERT_TRUE(p.Lance(R"(sh -c "kill -TERM $$")"));
    EXPECT_EQ(AttendsFin(p), 128u + 15u);

    Processus vide;
    EXPECT_EQ(vide.Attends(10, code), EtatProcessus::Echec);
}

TEST(Processus, RefusesWhatNamesNoProgram)
{
    vttest::TempDir dir;
    vttest::WriteBytes(dir / "texte.txt", "pas un programme");
    Processus p;
    EXPECT_FALSE(p.Lance(""));
    EXPECT_FALSE(p.Lance("   "));
    EXPECT_FALSE(p.Lance("programme-qui-n-existe-pas-vt arg"));
    EXPECT_FALSE(p.Lance((dir / "absent").string()));
    EXPECT_FALSE(p.Lance((dir / "texte.txt").string()));  // not executable
    EXPECT_FALSE(p.Lance(dir.str()));                     // a folder
    EXPECT_EQ(p.Identifiant(), 0);
}

TEST(Processus, UnquotedProgramPathWithSpacesIsFound)
{
    vttest::TempDir dir;
    std::filesystem::create_directory(dir / "mon dossier");
    std::string script = EcritScriptArguments(dir, "mon dossier/mon prog");
    auto sortie = dir / "out.txt";
    Processus p;
    ASSERT_TRUE(p.Lance(script + " " + sortie.string() + " un  deux"));
    EXPECT_EQ(AttendsFin(p), 0u);
    EXPECT_EQ(vttest::ReadBytes(sortie), "un\ndeux\n");
}

TEST(Processus, ProgramPathsAreTakenAsEveryPathOfTheProgram)
{
    vttest::TempDir dir;
    std::filesystem::create_directory(dir / "Outils été"_utf8);
    std::string script = EcritScriptArguments(dir, "Outils été/Prog.sh"_utf8);
    auto sortie = dir / "out.txt";
    // 8-bit text, "\" separators and another letter case.
    std::string programme = plat::Ansi(dir.str() + "\\outils été\\PROG.SH"_utf8);
    Processus p;
    ASSERT_TRUE(p.Lance("\"" + programme + "\" " + sortie.string() + " x"));
    EXPECT_EQ(AttendsFin(p), 0u);
    EXPECT_EQ(vttest::ReadBytes(sortie), "x\n");
}

TEST(Processus, ProgramNotWaitedForRunsOn)
{
    vttest::TempDir dir;
    auto marque = dir / "fini";
    {
        Processus p;
        ASSERT_TRUE(p.Lance("sh -c \"sleep 0.2; : > '" + marque.string() + "'\""));
    }
    for (int i = 0; i < 1200 && !std::filesystem::exists(marque); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists(marque));
}

// The focus hand-over reaches the innermost installed service; each guard puts back the one
// before it, down to the default that does nothing.
TEST(Processus, FocusHandOverGoesToTheInstalledService)
{
    struct Compteur : ServiceFocus {
        int appels = 0;
        void CedeFocus() override { ++appels; }
    } externe, interne;
    CedeFocus();
    {
        ServiceInstalle<ServiceFocus> a(&externe);
        CedeFocus();
        {
            ServiceInstalle<ServiceFocus> b(&interne);
            CedeFocus();
        }
        CedeFocus();
    }
    CedeFocus();
    EXPECT_EQ(externe.appels, 2);
    EXPECT_EQ(interne.appels, 1);
}
