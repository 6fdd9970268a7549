// 100 uploads by the SFTP connector that replace files of a folder on a loopback OpenSSH server
// (sshd, root only; scripts/deps.sh), the folder holding 100 entries or 20,100: OpenSSH refuses to
// rename over an existing file, so each upload looks at its two names and deletes the old file
// first. The cost of replacing a file must not depend on how many other files the folder holds.
// One connector run of 100 uploads an iteration; counter `s_par_envoi`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "dossier/ParamSiteWeb.h"
#include "publish/ConnecteurSftp.h"
#include "support/ServeurSftpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"

namespace {

constexpr int Envois = 100;

void BM_EnvoisRemplacants(benchmark::State& etat)
{
    const int autres = static_cast<int>(etat.range(0));
    vttest::TempDir dir;
    const std::filesystem::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string());
    if (!serveur.Pret()) {
        etat.SkipWithError(("serveur SFTP absent : " + serveur.Raison()).c_str());
        return;
    }
    std::filesystem::create_directories(www);
    std::vector<synchro::TCopieSftp> copies;
    for (int i = 0; i < Envois; ++i) {
        const std::string nom = "archive" + std::to_string(i) + ".zip";
        vttest::WriteBytes(dir / nom, std::string(10 * 1024, 'n'));
        vttest::WriteBytes(www / nom, "ancien");
        copies.push_back({(dir / nom).string(), nom});
    }
    for (int i = 0; i < autres; ++i)
        vttest::WriteBytes(www / ("autre" + std::to_string(i) + ".dat"), "");
    TParamSiteWeb site;
    vttest::RenseigneSiteSftp(site, serveur);
    for (auto _ : etat) {
        synchro::TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false, copies);
        if (!synchro::ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [](std::string_view) {}))
            etat.SkipWithError("envoi en échec");
    }
    etat.counters["s_par_envoi"] =
        benchmark::Counter(static_cast<double>(Envois), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    etat.SetLabel(std::to_string(Envois + autres) + " entrées");
}
BENCHMARK(BM_EnvoisRemplacants)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
