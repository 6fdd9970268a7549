// Loading and saving the database description of a config.conf of 500 tables x 30 fields.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dossier/GestionnaireBDD.h"

namespace {

// The folder is created on the first call only; later calls return the same stored path. Nothing
// here deletes it, so a later run reuses it and overwrites its files.
std::string Dossier()
{
    static const std::string dossier = [] {
        const auto d = std::filesystem::temp_directory_path() / "vt_bench_config";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dossier;
}

// [GENERAL], then [BDD] with the sites, 500 Table lines of 30 fields with labels, triggers.
std::string Config()
{
    // The literal is split after \xE7 because a hex escape takes every hex digit that follows, and
    // the "a" of "ais" would be read as part of it.
    std::string s = "[GENERAL]\r\nTitreApplication=Banc\r\nLangues=FR,fran\xE7" "ais;EN,english\r\nCharSet=ISO-8859-15\r\n"
                    "[BDD]\r\nFormatDateAffiche=JJ/MM/AAAA\r\n"
                    "ParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;UrlSite=http://localhost/x;"
                    "ForcerHTTPS=0\r\n";
    for (int t = 0; t < 500; ++t) {
        const std::string nom = "table_" + std::to_string(t);
        // Keys count from 1 but names from 0: t = 0 gives Table1=table_0.
        s += "Table" + std::to_string(t + 1) + "=" + nom + ";ID_TABLE_" + std::to_string(t) +
             "(A:P:32:TEXTE|FR=Identifiant:TEXTE|EN=Id)";
        if (t)
            s += ",PID_TABLE_" + std::to_string(t - 1) + "(A:I:32:SUP_PAR=1)";
        // Starts at 2 when the parent field was added, which keeps 30 fields a table: 1 + 29 for
        // the first, 2 + 28 for the others.
        for (int c = t ? 2 : 1; c < 30; ++c) {
            const std::string n = std::to_string(c);
            switch (c % 4) {
            case 0: s += ",MONTANT_" + n + "(N:N:12:TYPE_NUM=2:SYMB_MON=\x80:NB_DEC=2:TEXTE|FR=Montant " + n + ")"; break;
            // The comma inside the label is written with a backslash because bare commas separate
            // the fields; the colon in NOTE_ likewise.
            case 1: s += ",NOM_" + n + "(A:I:50:TYPE_ALPHA=1:TEXTE|FR=Nom\\, pr\xE9nom " + n + ":TEXTE|EN=Name)"; break;
            case 2: s += ",NOTE_" + n + "(M:N:FORMAT_MEMO=HTML:TEXTE|FR=Note \\: " + n + ")"; break;
            default: s += ",DATE_" + n + "(D:N:10:TEXTE|FR=Date " + n + ")"; break;
            }
        }
        s += ";0;0;TEXTE|FR=Table " + std::to_string(t) + ":TEXTE|EN=Table;;;0;0\r\n";
    }
    // [CRLF] is literal text, so each trigger body stays on one line of the file.
    for (int t = 0; t < 50; ++t)
        s += "Trigger" + std::to_string(t + 1) + "=TRG_" + std::to_string(t) + ";AFTER;INSERT;table_" +
             std::to_string(t) + ";BEGIN[CRLF]SET @a=1;[CRLF]END\r\n";
    s += "[SYNCHRONISATION]\r\nCodePoste=SRV\r\n";
    return s;
}

void EcritFichier(const std::string& chemin, const std::string& contenu)
{
    // Binary mode keeps the \r\n as written. The temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    std::ofstream(chemin, std::ios::binary) << contenu;
}

// Saves over the file it loads: from the second iteration on, the input is the previous save's
// output, not the text of Config().
void BM_ChargeEtSauve(benchmark::State& state)
{
    const std::string chemin = Dossier() + "/config.conf";
    EcritFichier(chemin, Config());
    for (auto _ : state) {
        TGestionnaireBDD bdd("banc");
        bdd.ChargeLignes(chemin, nullptr, false);
        bdd.EcritStructure(chemin, false, true);
        benchmark::DoNotOptimize(bdd.Tables.size());
    }
    state.SetLabel("goal < 10 ms");
}
BENCHMARK(BM_ChargeEtSauve)->Unit(benchmark::kMillisecond);

void BM_Charge(benchmark::State& state)
{
    const std::string chemin = Dossier() + "/config-lu.conf";
    EcritFichier(chemin, Config());
    for (auto _ : state) {
        // A new object for each pass, so its construction and destruction are timed too.
        TGestionnaireBDD bdd("banc");
        bdd.ChargeLignes(chemin, nullptr, false);
        benchmark::DoNotOptimize(bdd.Tables.size());
    }
    state.SetLabel("part of load + save, goal < 10 ms");
}
BENCHMARK(BM_Charge)->Unit(benchmark::kMillisecond);

void BM_SauveUTF8(benchmark::State& state)
{
    const std::string chemin = Dossier() + "/config-utf8.conf";
    EcritFichier(chemin, Config());
    TGestionnaireBDD bdd("banc");
    // Loaded once outside the loop, so only the repeated writing is timed.
    bdd.ChargeLignes(chemin, nullptr, false);
    for (auto _ : state) {
        bdd.EcritStructure(chemin, true, true);
    }
    state.SetLabel("part of load + save, goal < 10 ms");
}
BENCHMARK(BM_SauveUTF8)->Unit(benchmark::kMillisecond);

} // namespace
