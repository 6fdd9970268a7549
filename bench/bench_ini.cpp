// INI layer: clearing the numbered keys of a description, writing long lines, and one section
// of 100,000 keys loaded, changed, extended and saved.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Fichiers.h"
#include "platform/Ini.h"

namespace {

struct Dossier {
    std::filesystem::path chemin;
    Dossier()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "vt-bench-ini-XXXXXX").string();
        chemin = ::mkdtemp(modele.data());
    }
    ~Dossier() { std::filesystem::remove_all(chemin); }
    std::string Fichier() const { return (chemin / "config.conf").string(); }
};

// A config.conf with a [GENERAL] section and 2000 Table lines of about 300 bytes in [BDD].
std::string Description()
{
    std::string s = "[GENERAL]\r\nCharSet=ISO-8859-15\r\nTitreApplication=Banc\r\n\r\n[BDD]\r\n";
    for (int i = 1; i <= 2000; ++i)
        s += "Table" + std::to_string(i) + "=table" + std::to_string(i) + ";" + std::string(280, 'c') + "\r\n";
    s += "Trigger1=t;BEFORE;INSERT;table1;BEGIN END\r\n\r\n[EXCHANGE]\r\nTableContacts=contacts\r\n";
    return s;
}

void EffaceSerie2000(benchmark::State& state)
{
    Dossier d;
    const std::string contenu = Description();
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), contenu);
        state.ResumeTiming();
        plat::FichierIni ini(d.Fichier());
        benchmark::DoNotOptimize(ini.EffaceSerie("BDD", "Table", 1, 2000));
        ini.Sauve();
    }
    state.SetLabel("no goal of its own: watch for regressions");
}
BENCHMARK(EffaceSerie2000)->Unit(benchmark::kMillisecond);

// The same deletions key by key, in memory, saved once.
void Efface2000UneParUne(benchmark::State& state)
{
    Dossier d;
    const std::string contenu = Description();
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), contenu);
        state.ResumeTiming();
        plat::FichierIni ini(d.Fichier());
        for (int i = 1; i <= 2000; ++i)
            ini.Efface("BDD", "Table" + std::to_string(i));
        ini.Sauve();
    }
    state.SetLabel("no goal of its own: watch for regressions");
}
BENCHMARK(Efface2000UneParUne)->Unit(benchmark::kMillisecond);

// 500 lines of 2000 bytes written into an empty section, saved once.
void Ecrit500LonguesLignes(benchmark::State& state)
{
    Dossier d;
    const std::string valeur(2000, 'v');
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), "[GENERAL]\r\nCharSet=UTF-8\r\n");
        state.ResumeTiming();
        plat::FichierIni ini(d.Fichier());
        for (int i = 1; i <= 500; ++i)
            ini.Ecrit("BDD", "Table" + std::to_string(i), valeur);
        ini.Sauve();
    }
    state.SetLabel("no goal of its own: watch for regressions");
}
BENCHMARK(Ecrit500LonguesLignes)->Unit(benchmark::kMillisecond);

// For comparison: the same 500 lines through the one-key functions (a rewrite per key).
void Ecrit500LonguesLignesCleParCle(benchmark::State& state)
{
    Dossier d;
    const std::string valeur(2000, 'v');
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), "[GENERAL]\r\nCharSet=UTF-8\r\n");
        state.ResumeTiming();
        for (int i = 1; i <= 500; ++i)
            plat::EcritCleIni(d.Fichier(), "BDD", "Table" + std::to_string(i), valeur);
    }
    state.SetLabel("no goal of its own: watch for regressions");
}
BENCHMARK(Ecrit500LonguesLignesCleParCle)->Unit(benchmark::kMillisecond);

// Reading the 2000 Table values of a loaded document.
void Lit2000Cles(benchmark::State& state)
{
    Dossier d;
    plat::EcritFichierAtomique(d.Fichier(), Description());
    plat::FichierIni ini(d.Fichier());
    for (auto _ : state)
        for (int i = 1; i <= 2000; ++i)
            benchmark::DoNotOptimize(ini.Lit("BDD", "Table" + std::to_string(i), plat::TailleTamponIniLong));
    state.SetLabel("no goal of its own: watch for regressions");
}
BENCHMARK(Lit2000Cles)->Unit(benchmark::kMillisecond);

// One section of 100,000 keys "Cle<n>=valeur <n>", between two small sections.
constexpr int kCles = 100000;

std::string GrandeSection()
{
    std::string s = "[GENERAL]\r\nCharSet=ISO-8859-15\r\n\r\n[GRANDE]\r\n";
    for (int i = 1; i <= kCles; ++i)
        s += "Cle" + std::to_string(i) + "=valeur " + std::to_string(i) + "\r\n";
    s += "\r\n[FIN]\r\nDerniere=1\r\n";
    return s;
}

std::vector<std::string> NomsDeCles(const char* prefixe)
{
    std::vector<std::string> noms;
    noms.reserve(kCles);
    for (int i = 1; i <= kCles; ++i)
        noms.push_back(prefixe + std::to_string(i));
    return noms;
}

// Loading the file and reading every key (names in another case).
void Charge100000Cles(benchmark::State& state)
{
    Dossier d;
    plat::EcritFichierAtomique(d.Fichier(), GrandeSection());
    const auto noms = NomsDeCles("CLE");
    for (auto _ : state) {
        plat::FichierIni ini(d.Fichier());
        for (const auto& n : noms)
            benchmark::DoNotOptimize(ini.Lit("grande", n));
    }
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(Charge100000Cles)->Unit(benchmark::kMillisecond);

// Loading, giving every key a new value, saving.
void Modifie100000ClesEtSauve(benchmark::State& state)
{
    Dossier d;
    const std::string contenu = GrandeSection();
    const auto noms = NomsDeCles("Cle");
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), contenu);
        state.ResumeTiming();
        plat::FichierIni ini(d.Fichier());
        for (const auto& n : noms)
            ini.Ecrit("GRANDE", n, "nouvelle valeur");
        ini.Sauve();
    }
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(Modifie100000ClesEtSauve)->Unit(benchmark::kMillisecond);

// Loading, adding 100,000 more keys at the end of the section, saving.
void Ajoute100000ClesEtSauve(benchmark::State& state)
{
    Dossier d;
    const std::string contenu = GrandeSection();
    const auto noms = NomsDeCles("Ajout");
    for (auto _ : state) {
        state.PauseTiming();
        plat::EcritFichierAtomique(d.Fichier(), contenu);
        state.ResumeTiming();
        plat::FichierIni ini(d.Fichier());
        for (const auto& n : noms)
            ini.Ecrit("GRANDE", n, "ajoutee");
        ini.Sauve();
    }
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(Ajoute100000ClesEtSauve)->Unit(benchmark::kMillisecond);

} // namespace
