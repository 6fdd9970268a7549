// Reading and writing back a generated QRB of about 2 MB (200 forms, 10,000 zone lines,
// comments, entries), in an 8-bit and in a UTF-8 dossier.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"

namespace {

using namespace plat::litteraux;

// The file as the builder writes it (UTF-8 files hold some texts of a non-standard language).
std::string GenereQRB(bool utf8)
{
    // Appends one line: four spaces for each level of indent, the text, then CRLF.
    auto L = [&](std::string& t, int ind, const std::string& s) { t.append(4 * ind, ' ').append(s).append("\r\n"); };
    // The same accented letter takes two bytes in UTF-8 and one in the 8-bit set, so the two files
    // differ slightly in size.
    const std::string e = utf8 ? "\xc3\xa9" : "\xe9";
    std::string t;
    L(t, 0, "[tpl_general]");
    L(t, 1, "TypePanneau=1");
    L(t, 0, "[/tpl_general]");
    L(t, 0, "/* Page g" + e + "n" + e + "r" + e + "e");
    L(t, 0, "pour la mesure */");
    L(t, 0, "[tpl_traitement]");
    L(t, 1, "[tpl_config]");
    L(t, 2, "TypeTraitement=2");
    L(t, 2, "NomCle=FICHE   /* " + e + "cran principal */");
    L(t, 1, "[/tpl_config]");
    // Runs on across forms and contexts, unlike z, so the identifiers stay unique from 0 to 9999
    // (20 contexts of 10 forms of 50 zones).
    int zone = 0;
    for (int c = 0; c < 20; ++c) {
        L(t, 1, "[tpl_contexte]");
        L(t, 2, "[tpl_config]");
        L(t, 3, "TypeContexte=1");
        L(t, 3, "NomCle=CTX" + std::to_string(c));
        L(t, 2, "[/tpl_config]");
        L(t, 2, "[tpl_formule_toujours]");
        for (int i = 0; i < 25; ++i)
            L(t, 3, "[tpl_fml]{CHAMP" + std::to_string(c * 25 + i) + "}=IF([CLIENT.CA] > 1000; \"Grand\"; \"Petit\") + [CLIENT.NOM][/tpl_fml]");
        L(t, 2, "[/tpl_formule_toujours]");
        L(t, 2, "/* Formulaires du contexte " + std::to_string(c) + " */");
        for (int f = 0; f < 10; ++f) {
            L(t, 2, "[tpl_formulaire:ClasseCSS=cadre_fiche,Hauteur=" + std::to_string(300 + f) + "]");
            for (int z = 0; z < 50; ++z, ++zone) {
                // The comma inside the French text is escaped with a backslash because a bare
                // comma separates the properties of a zone line.
                std::string l = "[Type=OBJET_SAISIE_HTML,Id=CLIENT.CHAMP" + std::to_string(zone) +
                                ",IdContainer=,Left=" + std::to_string(10 + z) + ",Top=" + std::to_string(20 * z) +
                                ",Width=120,Height=21,Texte|FR=Libell" + e + " du champ\\, n" + std::to_string(zone) +
                                ",Texte|EN=Field label,BulleAide|FR=Saisir la valeur,ClasseCSS=saisie";
                // One zone in five, ten a form, gets a text whose characters ISO-8859-15 can't
                // represent, hence the UTF-8 file only.
                if (utf8 && z % 5 == 0)
                    l += ",Texte|JA=\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";
                l += ",TabOrder=" + std::to_string(z) + ",Obligatoire=Oui]";
                L(t, 3, l);
            }
            L(t, 2, "[/tpl_formulaire]");
        }
        L(t, 1, "[/tpl_contexte]");
    }
    L(t, 0, "[/tpl_traitement]");
    // The blank last line is part of what the writer must give back, since Ecriture compares the
    // whole text.
    t += "\r\n";
    return t;
}

// Points the two global parameter pointers at its own members for as long as it lives. Only one
// may exist at a time: a second would replace the pointers, and the first one destroyed would
// clear them for both.
struct Dossier {
    explicit Dossier(bool utf8)
    {
        // Must agree with the encoding of the generated text, which is why callers pass the same
        // flag here and to GenereQRB.
        generaux.CharSet = utf8 ? "UTF-8" : "ISO-8859-15";
        ParamGeneraux = &generaux;
        ParamLangues = &langues;
    }
    ~Dossier()
    {
        ParamGeneraux = nullptr;
        ParamLangues = nullptr;
    }
    TParamGeneraux generaux;
    TParamLangues langues;
};

// Times the parsing of a text already in memory, with no file access. The structure is local to
// the loop body, so its construction and destruction are timed too.
void Lecture(benchmark::State& state, bool utf8)
{
    Dossier dossier(utf8);
    const std::string fichier = GenereQRB(utf8);
    size_t memoire = 0;
    for (auto _ : state) {
        const size_t avant = mallinfo2().uordblks;
        TStructureQRB d;
        d.ChargeTexte(fichier);
        // Taken while the structure is still alive, so the difference is the heap it holds after
        // loading. The last pass gives the reported ratio: 2.0 would mean two bytes of heap for
        // each byte of file.
        memoire = mallinfo2().uordblks - avant;
        benchmark::DoNotOptimize(d.Elements.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fichier.size()));
    state.counters["Mo"] = static_cast<double>(fichier.size()) / 1e6;
    state.counters["memoire/fichier"] = static_cast<double>(memoire) / static_cast<double>(fichier.size());
}

// Loads the structure once, untimed, then times only the production of the text. The output string
// is declared outside the loop, so one string serves all passes.
void Ecriture(benchmark::State& state, bool utf8)
{
    Dossier dossier(utf8);
    const std::string fichier = GenereQRB(utf8);
    TStructureQRB d;
    d.ChargeTexte(fichier);
    std::string sortie;
    for (auto _ : state) {
        d.DonneContenuFichier(sortie);
        benchmark::DoNotOptimize(sortie.data());
    }
    // Checked once after the loop, on the last output, to keep the comparison out of the timing.
    // Any byte that differs turns the result into an error, so a speed is reported only for an
    // exact round trip.
    if (sortie != fichier)
        state.SkipWithError("le fichier réécrit diffère"_utf8);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fichier.size()));
}

// The goals, printed beside the figures.
void BM_Lecture8Bits(benchmark::State& s) { Lecture(s, false); s.SetLabel("goal >= 1 GB/s"); }
void BM_LectureUTF8(benchmark::State& s) { Lecture(s, true); s.SetLabel("goal >= 100 MB/s"); }
void BM_Ecriture8Bits(benchmark::State& s) { Ecriture(s, false); s.SetLabel("goal >= 1 GB/s"); }
void BM_EcritureUTF8(benchmark::State& s) { Ecriture(s, true); s.SetLabel("goal >= 100 MB/s"); }

} // namespace

BENCHMARK(BM_Lecture8Bits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureUTF8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ecriture8Bits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcritureUTF8)->Unit(benchmark::kMillisecond);
