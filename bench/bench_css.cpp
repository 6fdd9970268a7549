// Loading of a 1 MB style sheet into the CSS index, in the older and the newer format
// (file reading, comment removal and parsing included).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireClasseCSS.h"

namespace fs = std::filesystem;

namespace {

// Lower bound, not an exact size: both generators test it before adding a rule, so a sheet ends
// with the complete rule that reaches it.
constexpr size_t Taille = 1 << 20;

const char* const Proprietes[] = {"color: #1a2b3c;", "background-color: #ffffff;", "font-family: Arial, sans-serif;",
                                  "font-size: 12px;", "padding: 2px 4px;", "border: 1px solid #cccccc;",
                                  "text-align: left;", "font-weight: bold;"};

// Appends three to six declarations, repeats allowed. Taking g() modulo a count, instead of a
// standard distribution, keeps the sheet identical with every library, since the standard fixes
// the output of mt19937 for a given seed.
std::string Bloc(std::mt19937& g)
{
    std::string b = "{\r\n";
    int n = 3 + static_cast<int>(g() % 4);
    for (int i = 0; i < n; ++i)
        b += std::string("    ") + Proprietes[g() % 8] + "\r\n";
    return b + "}\r\n";
}

std::string FeuilleAncienne()
{
    static const char* const marqueurs[] = {"FORMULAIRE", "OBJET_BASE", "FORMULAIRE_CADRE_SAISIE", "LISTE_SIMPLIFIEE"};
    std::mt19937 g(1);
    std::string s;
    for (int i = 0; s.size() < Taille; ++i) {
        // Starts a new marked section every 50 rules, cycling through the four markers: i = 150
        // gives the fourth, i = 200 the first again.
        if (i % 50 == 0)
            s += std::string("/*#{") + marqueurs[(i / 50) % 4] + "}#*/\r\n/* section " + std::to_string(i) + " */\r\n";
        std::string n = std::to_string(i);
        switch (i % 4) {
        case 0: s += ".classe" + n + "\r\n"; break;
        case 1: s += "input.saisie" + n + "\r\n"; break;
        // Only i = 2, 6, 10 and so on come here, so i % 20 yields just five ancestor classes, each
        // shared by many rules.
        case 2: s += ".ecran" + std::to_string(i % 20) + " div > input.zone" + n + "\r\n"; break;
        default: s += "a.lien" + n + ":hover\r\n"; break;
        }
        s += Bloc(g);
    }
    return s;
}

std::string FeuilleNouvelle()
{
    static const char* const sections[] = {"BUILDER-SAISIE", "BUILDER-LIBELLE", "BUILDER-BOUTON", "BUILDER-CADRE"};
    std::mt19937 g(2);
    std::string s;
    for (int i = 0; s.size() < Taille; ++i) {
        // Here each rule has its own marker, against one for 50 rules in the other generator.
        s += std::string("/* zone ") + std::to_string(i) + " */\r\n/*#{" + sections[i % 4] + "}#*/\r\n";
        s += "div input.classe" + std::to_string(i) + "\r\n" + Bloc(g);
    }
    return s;
}

void Charge(benchmark::State& state, const std::string& feuille, const std::string& version)
{
    // The random suffix keeps runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vt-bench-css-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "system" / "css");
    fs::create_directories(dir / "system" / "theme");
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before anything loads it.
    std::ofstream(dir / "system" / "css" / "css_dossier.css", std::ios::binary) << feuille;
    std::ofstream(dir / "system" / "theme" / "newstrcss", std::ios::binary)
        << "[CONFIGURATION]\r\nVERSION=" << version << "\r\n";
    {
        // The inner block destroys the index and the dossier before their folder is removed.
        TDossierOuvert dossier(dir.string(), dir.string(), "bench");
        DossierOuvert = &dossier;
        TGestionnaireClasseCSS css;
        for (auto _ : state) {
            // The same index object is reloaded on each pass, so its construction stays outside
            // the timing.
            css.ChargeFeuillesStyle(false);
            benchmark::DoNotOptimize(css.Regles.size());
        }
        state.counters["regles"] = static_cast<double>(css.Regles.size());
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * feuille.size()));
        state.SetLabel("goal < 5 ms");
        // The global points at a local object and must not outlive it.
        DossierOuvert = nullptr;
    }
    fs::remove_all(dir);
}

void BM_CSS_AncienFormat(benchmark::State& state)
{
    Charge(state, FeuilleAncienne(), "2019-06-01");
}

void BM_CSS_NouveauFormat(benchmark::State& state)
{
    Charge(state, FeuilleNouvelle(), "2021-01-01");
}

} // namespace

BENCHMARK(BM_CSS_AncienFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSS_NouveauFormat)->Unit(benchmark::kMillisecond);
