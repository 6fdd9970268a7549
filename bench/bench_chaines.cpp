// Comment removal with RemplaceEntreDelimiteurs on texts of growing size: the time per byte
// stays flat (one pass), whatever the number of spans and their nesting.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/Chaines.h"

namespace {

// `lignes` lines of a style sheet, each with a plain and a nested comment (42 bytes a line).
std::string Texte(int64_t lignes)
{
    std::string texte;
    texte.reserve(static_cast<size_t>(lignes) * 42);
    for (int64_t i = 0; i < lignes; ++i)
        texte += "p { c: 1; } /* note */ q /* a /* b */ c */\r\n";
    return texte;
}

void BM_RemplaceEntreDelimiteurs(benchmark::State& state)
{
    const std::string texte = Texte(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RemplaceEntreDelimiteurs(texte, "/*", "*/", ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texte.size()));
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal: linear (MB/s flat as N grows)");
}
BENCHMARK(BM_RemplaceEntreDelimiteurs)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

// An opening delimiter never closed in front: every later span is still found in the same pass.
void BM_RemplaceEntreDelimiteursOuvrantSeul(benchmark::State& state)
{
    const std::string texte = "/* " + Texte(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RemplaceEntreDelimiteurs(texte, "/*", "*/", ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texte.size()));
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal: linear (MB/s flat as N grows)");
}
BENCHMARK(BM_RemplaceEntreDelimiteursOuvrantSeul)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

} // namespace
