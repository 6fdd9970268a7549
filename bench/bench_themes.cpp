// Generation of the style sheets of a theme of 500 elements: theme.conf loaded, 20 templates
// (about 40 rules each, one "[macro]" per property, some left unfilled) substituted, cleaned
// and written as css_dossier.css.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "themes/Theme.h"

namespace fs = std::filesystem;

namespace {

// The 20 templates hold 40 rules each, so 800 rules draw on these 500 elements and many elements
// are used more than once.
constexpr int NombreElements = 500;
constexpr int NombreModeles = 20;

void Ecrit(const fs::path& p, const std::string& s)
{
    // Binary mode keeps the "\r\n" line ends exactly as built, and the temporary stream closes the
    // file at the end of the statement, before anything reads it.
    std::ofstream(p, std::ios::binary) << s;
}

// Element i fills macros m<i>a and m<i>b (pair 1 and pair 2) of family F<i % 10>.
std::string ThemeConf()
{
    std::string s;
    for (int i = 0; i < NombreElements; ++i) {
        // Declared inside the loop so that each element starts with 29 empty texts; positions not
        // set below stay empty but keep their place.
        std::string positions[29];
        positions[0] = "Col";
        positions[1] = "m" + std::to_string(i) + "a";
        // Six digits for every element, from #100000 to #100499.
        positions[2] = "#" + std::to_string(100000 + i);
        positions[3] = "F" + std::to_string(i % 10);
        positions[4] = "Element " + std::to_string(i);
        positions[5] = "m" + std::to_string(i) + "b";
        positions[6] = std::to_string(i % 20) + "px";
        positions[23] = "R" + std::to_string(i % 7);
        // The bar goes before every position but the first, which gives 28 bars per line.
        for (int p = 0; p < 29; ++p)
            s += (p ? "|" : "") + positions[p];
        s += "\r\n";
    }
    return s;
}

std::string Modele(int n)
{
    std::string s = "/* template " + std::to_string(n) + " */\r\n#{BUILDER-ZONE" + std::to_string(n) + "}#\r\n";
    for (int r = 0; r < 40; ++r) {
        // Numbers 500 to 524 match no element, so their macros stay unfilled. They fall in
        // template 12 from rule 20 (12 * 40 + 20 = 500) to template 13, rule 4; rule 5 wraps round
        // to element 0.
        const int e = (n * 40 + r) % (NombreElements + 25);   // a few rules name missing elements
        s += ".zone" + std::to_string(n) + "_" + std::to_string(r) + " input:not([disabled]) {\r\n";
        s += "\tcolor: [m" + std::to_string(e) + "a];\r\n";
        s += "\tpadding: [m" + std::to_string(e) + "b]; /* inner */\r\n";
        s += "\tborder: 1px solid #ccc;\r\n}\r\n";
    }
    return s;
}

class Dossier {
public:
    Dossier()
    {
        // The process number keeps two runs at the same time from sharing, and deleting, the same
        // folder.
        racine_ = fs::temp_directory_path() / ("bench_themes_" + std::to_string(::getpid()));
        fs::create_directories(racine_ / "theme");
        fs::create_directories(racine_ / "css");
        Ecrit(racine_ / "theme" / "theme.conf", ThemeConf());
        for (int n = 0; n < NombreModeles; ++n)
            Ecrit(racine_ / "theme" / ("modele" + std::to_string(n) + ".css"), Modele(n));
    }
    ~Dossier() { fs::remove_all(racine_); }
    std::string Theme() const { return (racine_ / "theme").string(); }
    std::string Css() const { return (racine_ / "css").string(); }

private:
    fs::path racine_;
};

void BM_GenereCSS500Elements(benchmark::State& state)
{
    // Built outside the loop, so writing the input files is not timed; its destructor removes the
    // folder afterwards.
    Dossier d;
    for (auto _ : state) {
        // A new theme for each iteration, so that loading is measured along with generation and no
        // state carries over.
        TParamUnTheme theme;
        theme.Charge(d.Theme());
        theme.GenereCSS(d.Theme(), d.Css());
    }
}
BENCHMARK(BM_GenereCSS500Elements)->Unit(benchmark::kMillisecond);

} // namespace
