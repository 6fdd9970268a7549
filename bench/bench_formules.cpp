// The evaluator on 100,000 typical model-script conditions (variables already substituted):
// each is analysed by a new evaluator and evaluated, as the model-script engine does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formula/Evaluateur.h"

namespace {

// Fills the templates by position alone, with no random draw, so each run evaluates the same list.
// The choices depend on i modulo 5, 6 and 50, so the texts repeat every 150 conditions.
std::vector<std::string> Conditions(int nombre)
{
    const char* const modeles[] = {
        "'%s' = 'Liste'",
        "'%s' <> '' && ('%s' == 'Fiche' || '%s' $* 'LISTE')",
        "(%s + 1) * 2 >= 10 || '%s' =* 'oui'",
        "'%s' = 'Liste' && %s > 3 && %s <= 40 || 'x' < 'y'",
        "((%s - 1) / 2 = 4) && ('%s' & '_suffixe' <> 'a_suffixe')",
    };
    const char* const mots[] = {"Liste", "Fiche", "oui", "NON", "", "Planning"};
    std::vector<std::string> conditions;
    conditions.reserve(static_cast<size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        std::string modele = modeles[i % 5];
        std::string texte;
        int k = 0;
        for (size_t p = 0; p < modele.size(); ++p) {
            if (modele[p] == '%' && p + 1 < modele.size() && modele[p + 1] == 's') {
                // Quoted places get a word, the others a number.
                const bool cite = p > 0 && modele[p - 1] == '\'';
                // k shifts the choice from one place to the next. For i = 2 the third template
                // becomes (2 + 1) * 2 >= 10 || 'NON' =* 'oui'.
                texte += cite ? std::string(mots[(i + k) % 6]) : std::to_string((i + k) % 50);
                ++k;
                // Steps over the 's'; the loop's own increment then leaves the place.
                ++p;
            } else {
                texte += modele[p];
            }
        }
        conditions.push_back(std::move(texte));
    }
    return conditions;
}

void BM_AnalyseEtEvalue100000Conditions(benchmark::State& state)
{
    const std::vector<std::string> conditions = Conditions(100000);
    int64_t vraies = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the true conditions of one pass whatever the
        // number of iterations.
        vraies = 0;
        for (const auto& c : conditions) {
            // Declared inside the loop so that building and destroying an evaluator count in the
            // time of each condition. A condition that fails to analyse is counted as not true.
            TEvaluateur e;
            if (e.Analyse(c) && e.EvalueCondition())
                ++vraies;
        }
        benchmark::DoNotOptimize(vraies);
    }
    state.counters["vraies"] = static_cast<double>(vraies);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 100000);
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(BM_AnalyseEtEvalue100000Conditions)->Unit(benchmark::kMillisecond);

} // namespace
