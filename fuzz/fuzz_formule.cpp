// libFuzzer target of the expression evaluator: any text is analysed and, when the analysis
// succeeds, evaluated, with the function table naming the built-in functions (all but the file
// lookup, which would read any path, and the hexadecimal text, which doubles its text at each
// nesting). Neither may crash or hang; evaluating the tree again, or a copy of it, gives the
// same value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formula/Evaluateur.h"
#include "platform/CodePage.h"

namespace {

// Printable form of a value, to compare two evaluations.
std::string Forme(const TMyValeur* v)
{
    if (!v)
        return "-";
    std::string s(1, static_cast<char>('0' + static_cast<int>(v->DonneType())));
    if (auto n = CommeValeur<TMyValeurNumerique>(v)) {
        char t[64];
        std::snprintf(t, sizeof t, "%.17g", n->Valeur);
        return s + t;
    }
    if (auto b = CommeValeur<TMyValeurBooleen>(v))
        return s + (b->Valeur ? "1" : "0");
    return s + *TexteValeur(v);
}

void Nomme(TEvaluateur& e)
{
    static const char* const noms[] = {
        "Aucune", "Parentheses", "Majuscules", "Minuscules", "Arrondi", "Si", "Extrait", "Sept", "Huit",
        "Neuf", "Identifiant", "Aujourdhui", "DebutMois", "FinMois", "DebutAnnee", "FinAnnee", nullptr,
        "DixSept", "NomJour", nullptr, "Jour", "Mois", "Annee", "SansBlancs", "Retire", "Caractere",
        "TexteNombre", "Vingt7",
    };
    for (std::uint16_t code = 0; code < sizeof noms / sizeof noms[0]; ++code) {
        if (noms[code])
            e.AjouteFonction(code, noms[code]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    TEvaluateur e;
    Nomme(e);
    if (!e.Analyse(texte))
        return 0;
    const std::string premiere = Forme(e.Evalue(e.DonneNoeuds()).get());
    (void)e.EvalueCondition();
    // The identifier of code 10 changes at each use; every other value is the same each time.
    if (plat::MajusculesAnsi(texte).find("IDENTIFIANT") != std::string::npos)
        return 0;
    const std::string seconde = Forme(e.Evalue(CopieNoeuds(e.DonneNoeuds())).get());
    if (seconde != premiere) {
        std::fprintf(stderr, "two evaluations differ:\n%s\n%s\n", premiere.c_str(), seconde.c_str());
        std::abort();
    }
    return 0;
}
