// Uploads by the SFTP connector that replace files of a folder on a loopback OpenSSH server
// (sshd, root only; scripts/deps.sh): OpenSSH refuses to rename over an existing file, so each
// upload deletes the old file before its rename (the first of a connection learns it from its
// refused rename and a look at the two names).
// - BM_EnvoisRemplacants: 100 uploads, the folder holding 100 entries or 20,100; the cost of
//   replacing a file must not depend on how many other files the folder holds.
// - BM_EnvoisRemplacantsLointains: the same through a relay that adds 100 ms to every round trip
//   (a server that far away), the folder holding 100 entries: the time is that of the round trips
//   a file costs (goal: 65 s at most; 4 round trips a file: opening, data with the closing behind
//   it, deletion of the old file, rename).
//   One connector run of 100 uploads an iteration; counter `s_par_envoi`.
// - BM_Envoi20Mo: one upload of 20 MB over a file of that name, no delay: the connector's
//   throughput (counter `Mo_par_s`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dossier/ParamSiteWeb.h"
#include "platform/TexteAnsi.h"
#include "publish/ConnecteurSftp.h"
#include "support/ServeurSftpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"

namespace {

using namespace plat::litteraux;

constexpr int Envois = 100;

// 100 uploads over the files of that name, with `autres` files beside them, through a relay that
// adds `retardMs` to every round trip (none for 0).
void EnvoisRemplacants(benchmark::State& etat, int autres, int retardMs)
{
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
    std::optional<vttest::RelaisRetarde> relais;
    if (retardMs > 0) {
        relais.emplace(serveur.Port(), retardMs);
        site.PortFTP = std::to_string(relais->Port());
    }
    for (auto _ : etat) {
        synchro::TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false, copies);
        if (!synchro::ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [](std::string_view) {}))
            etat.SkipWithError("envoi en échec"_utf8);
    }
    etat.counters["s_par_envoi"] =
        benchmark::Counter(static_cast<double>(Envois), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    etat.SetLabel(std::to_string(Envois + autres) + " entrées"_utf8 +
                  (retardMs > 0 ? ", " + std::to_string(retardMs) + " ms par aller-retour" : std::string()));
}

void BM_EnvoisRemplacants(benchmark::State& etat)
{
    EnvoisRemplacants(etat, static_cast<int>(etat.range(0)), 0);
}
BENCHMARK(BM_EnvoisRemplacants)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_EnvoisRemplacantsLointains(benchmark::State& etat)
{
    EnvoisRemplacants(etat, 0, 100);
}
BENCHMARK(BM_EnvoisRemplacantsLointains)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// One upload of 20 MB (1 MB = 10^6 bytes) replacing a file of that name.
void BM_Envoi20Mo(benchmark::State& etat)
{
    constexpr size_t Taille = 20 * 1000 * 1000;
    vttest::TempDir dir;
    const std::filesystem::path www = dir / "distant" / "www";
    vttest::ServeurSftpTest serveur((dir / "distant").string());
    if (!serveur.Pret()) {
        etat.SkipWithError(("serveur SFTP absent : " + serveur.Raison()).c_str());
        return;
    }
    std::filesystem::create_directories(www);
    std::string octets(Taille, '\0');
    for (size_t i = 0; i < Taille; ++i)
        octets[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    vttest::WriteBytes(dir / "gros.zip", octets);
    vttest::WriteBytes(www / "gros.zip", "ancien");
    TParamSiteWeb site;
    vttest::RenseigneSiteSftp(site, serveur);
    for (auto _ : etat) {
        synchro::TMessageSftp envoi(dir.str());
        envoi.EcritConnexion(site);
        envoi.EcritEnvoi("www", false, {{(dir / "gros.zip").string(), "gros.zip"}});
        if (!synchro::ExecuteConnecteurSftp(envoi, VT_CONNECTEUR_SFTP, [](std::string_view) {}))
            etat.SkipWithError("envoi en échec"_utf8);
    }
    if (vttest::ReadBytes(www / "gros.zip") != octets)
        etat.SkipWithError("fichier distant différent"_utf8);
    etat.counters["Mo_par_s"] = benchmark::Counter(static_cast<double>(Taille) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Envoi20Mo)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
