// Starts the built program on a scratch copy of the bundled sample (program folder and base
// folder), with a scripted quit once its start-up sequence has run: a start-up that crashes,
// hangs or opens no dossier fails here; and with a scripted press of the browser preview, run as
// the user running the tests (root on the CI machines) with no web-engine flags from outside.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "shell/MotPasseAcces.h"
#include "support/TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with `env` added to this process's environment, less the variables named in
// `sans`; its exit status, or -1 when it had to be killed after `gardeS` seconds (a hang).
int Lance(const std::vector<std::string>& env, int gardeS, const std::vector<std::string>& sans = {})
{
    std::vector<std::string> variables = env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool retiree = false;
        for (const std::string& nom : sans)
            retiree = retiree || v.compare(0, nom.size() + 1, nom + "=") == 0;
        if (!retiree)
            variables.push_back(v);
    }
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

// A scratch copy of the sample: program folder and base folder, the tips hidden, no password;
// `ini` is added to the program's settings.
struct CopieEchantillon {
    explicit CopieEchantillon(const std::string& ini = {})
    {
        fs::copy(fs::path(VT_SAMPLES) / "home", home, fs::copy_options::recursive);
        fs::copy(fs::path(VT_SAMPLES) / "base", base, fs::copy_options::recursive);
        vttest::WriteBytes(home / "VantorTool-builder.ini", "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                                                "\r\nAstucesCachees=1\r\n" + ini);
        EXPECT_TRUE(shell::EcritFichierMotPasse((home / "VantorTool-builder.sys").string(), ""));
    }
    vttest::TempDir dir;
    const fs::path home = dir / "home";
    const fs::path base = dir / "base";
};

TEST(Programme, StartsOnTheSampleOpensItsDossierAndQuits)
{
    CopieEchantillon copie;
    const fs::path& home = copie.home;
    const fs::path& base = copie.base;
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

// Started as scripts/run.sh starts it (the program folder a copy of the sample's, which holds
// no connector), the program finds the SFTP connector built beside it.
TEST(Programme, FindsTheSftpConnectorBuiltBesideIt)
{
    CopieEchantillon copie;
    ASSERT_FALSE(fs::exists(copie.home / "SFTP.exe"));
    ASSERT_TRUE(fs::exists(fs::path(VT_PROGRAMME).parent_path() / "SFTP.exe")) << "the program's build";
    const int code = Lance({"VANTORTOOL_HOME=" + copie.home.string(), "VANTORTOOL_CONNECTEUR_APRES_DEMARRAGE=1",
                            "QT_QPA_PLATFORM=offscreen"},
                           60);
    EXPECT_EQ(code, 0) << "3: connector not found";
}

TEST(Programme, ThePreviewOpensWithoutEndingTheProgram)
{
    // The demonstration dossier opens on its customer form, as the run script sets it.
    CopieEchantillon copie("[demo]\r\nFichierRecent1=ecrans\\client_fiche.qrb\r\n");
    // 0: the preview window showed a page (the site's, or the French one when the site does not
    // answer) with the program still running. The engine's teardown at exit trips the address
    // sanitizer's sized-delete check inside the library itself: turned off for that run.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const int code = Lance({"VANTORTOOL_HOME=" + copie.home.string(), "VANTORTOOL_APERCU_APRES_DEMARRAGE=1",
                            "QT_QPA_PLATFORM=offscreen",
                            "ASAN_OPTIONS=" + std::string(asan ? asan : "") + (asan ? ":" : "") +
                                "new_delete_type_mismatch=0"},
                           120, {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX"});
    EXPECT_EQ(code, 0);
}

} // namespace
