// Starts the built program on a scratch copy of the bundled sample (program folder and base
// folder), with a scripted quit once its start-up sequence has run: a start-up that crashes,
// hangs or opens no dossier fails here.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "shell/MotPasseAcces.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with `env` added to this process's environment; its exit status, or -1 when
// it had to be killed after `gardeS` seconds (a hang).
int Lance(const std::vector<std::string>& env, int gardeS)
{
    std::vector<std::string> variables = env;
    for (char** e = environ; *e; ++e)
        variables.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string programme = VT_PROGRAMME;
    char* argv[] = {programme.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return -2;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(gardeS);
    int statut = 0;
    while (::waitpid(pid, &statut, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &statut, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

TEST(Programme, StartsOnTheSampleOpensItsDossierAndQuits)
{
    vttest::TempDir dir;
    const fs::path home = dir / "home";
    const fs::path base = dir / "base";
    fs::copy(fs::path(VT_SAMPLES) / "home", home, fs::copy_options::recursive);
    fs::copy(fs::path(VT_SAMPLES) / "base", base, fs::copy_options::recursive);
    vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                                            "\r\nAstucesCachees=1\r\n");
    ASSERT_TRUE(shell::EcritFichierMotPasse((home / "VantorTool-builder.sys").string(), ""));
    const std::string avant = vttest::ReadBytes(base / "dossiers" / "demo" / "system" / "config" / "accueil.qrb");

    // Guard against a hang: a start takes about 2 s under the sanitizers here; the guard allows
    // well over ten times that for a loaded machine.
    const int code = Lance({"VANTORTOOL_HOME=" + home.string(), "VANTORTOOL_QUITTE_APRES_DEMARRAGE=1",
                            "QT_QPA_PLATFORM=offscreen"},
                           60);
    EXPECT_EQ(code, 0);
    // Nothing is written at exit.
    EXPECT_EQ(vttest::ReadBytes(base / "dossiers" / "demo" / "system" / "config" / "accueil.qrb"), avant);
}

} // namespace
