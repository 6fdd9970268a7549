// Uploads of 1,000 files of 100 KB to a loopback FTP server (pyftpdlib, scripts/deps.sh):
// through the archive copy stage, and with the curl command uploading the same files.
// Each side counts its pauses: uploads of one file that took half a second or more (a file
// takes a few milliseconds here; a client that waits out a one-second poll shows as one).
// Counters: `pauses` (all iterations), `s_hors_pauses` (seconds an iteration, each paused file
// counted at the median time of the others); the curl command's run also prints `rapport`, the
// stage's time over its own in the same process (goal at most 1.5), and `rapport_hors_pauses`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dossier/ParamSiteWeb.h"
#include "platform/TexteAnsi.h"
#include "publish/CopieArchives.h"
#include "support/ServeurFtpTest.h"
#include "support/TestSupport.h"

namespace {

using namespace plat::litteraux;

using Horloge = std::chrono::steady_clock;

constexpr int NombreFichiers = 1000;
constexpr int TailleFichier = 100 * 1024;
constexpr double SeuilPauseS = 0.5;

double Secondes(Horloge::duration d) { return std::chrono::duration<double>(d).count(); }

struct Mesure {
    double s = 0;            // an iteration
    double sHorsPauses = 0;  // an iteration, each paused file counted at the median time of the others
};

// `durees`: each file's upload, over all iterations.
Mesure CompteursPauses(benchmark::State& etat, std::vector<double> durees, double secondes)
{
    const auto pause = std::partition(durees.begin(), durees.end(), [](double d) { return d < SeuilPauseS; });
    const auto pauses = durees.end() - pause;
    double enPause = 0;
    if (pauses > 0) {
        const auto milieu = durees.begin() + (pause - durees.begin()) / 2;
        std::nth_element(durees.begin(), milieu, pause);
        const double mediane = milieu == pause ? 0 : *milieu;
        for (auto d = pause; d != durees.end(); ++d)
            enPause += *d - mediane;
    }
    const auto n = static_cast<double>(etat.iterations());
    const Mesure m{secondes / n, (secondes - enPause) / n};
    etat.counters["pauses"] = static_cast<double>(pauses);
    etat.counters["s_hors_pauses"] = m.sHorsPauses;
    return m;
}

Mesure etape;  // the stage's run in this process, when it ran

// The stage's host: the time between two files done is one file's upload.
struct Hote : publish::HoteCopie {
    void AjouteJournal(const std::string&) override {}
    void Message(const std::string&) override {}
    std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp&, const std::string&) override
    {
        return {};
    }
    void EffaceFichiersWebRepertoire(const std::string&) override {}
    void Attends(int) override {}
    bool ExecuteSftp(const TParamSiteWeb&, const std::string&, const publish::OrdreSftp&,
                     const std::function<void(int, bool)>&, const std::function<void(int, long long)>&) override
    {
        return false;
    }
    void Progression(const publish::ProgressionCopie& p) override
    {
        const auto maintenant = Horloge::now();
        if (p.fichiers == fichiers && p.fichiers > 0)
            return;  // bytes of the file under way
        if (p.fichiers > 0)
            durees.push_back(Secondes(maintenant - debutFichier));
        fichiers = p.fichiers;
        debutFichier = maintenant;
    }
    Horloge::time_point debutFichier;
    int fichiers = 0;
    std::vector<double> durees;  // each file's upload
};

struct Banc {
    vttest::TempDir racine, local;
    vttest::ServeurFtpTest serveur{racine.str(), false};
    Banc()
    {
        const std::string octets(TailleFichier, 'b');
        char nom[32];
        for (int i = 0; i < NombreFichiers; ++i) {
            std::snprintf(nom, sizeof nom, "f%04d.zip", i);
            vttest::WriteBytes(local / nom, octets);
        }
        std::filesystem::create_directories(racine / "stage");
        std::filesystem::create_directories(racine / "curl");
    }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

void BM_EtapeCopie(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.serveur.Pret()) {
        etat.SkipWithError("serveur FTP absent");
        return;
    }
    TParamSiteWeb site;
    site.HostFTP = "127.0.0.1";
    site.PortFTP = std::to_string(b.serveur.Port());
    site.UserNameFTP = b.serveur.Utilisateur();
    site.PasswordFTP = b.serveur.MotDePasse();
    site.PasswordFTPchiffre = false;
    publish::DemandeCopie d;
    d.type = synchro::TransfertSources;  // its masks take every "*.zip" of the folder
    d.site = &site;
    d.racineDistante = "stage";
    d.repertoireBase = b.local.str();
    d.effacerFichiers = false;
    std::vector<double> durees;
    double secondes = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        Hote hote;
        publish::CopieArchives copie(hote);
        if (!copie.Execute(d))
            etat.SkipWithError("copie en échec"_utf8);
        secondes += Secondes(Horloge::now() - debut);
        durees.insert(durees.end(), hote.durees.begin(), hote.durees.end());
    }
    etat.SetBytesProcessed(etat.iterations() * NombreFichiers * TailleFichier);
    etape = CompteursPauses(etat, std::move(durees), secondes);
}
BENCHMARK(BM_EtapeCopie)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The curl command prints each file's time (`-w`): its pauses are counted from them.
void BM_CommandeCurl(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.serveur.Pret()) {
        etat.SkipWithError("serveur FTP absent");
        return;
    }
    const std::string commande = "curl -sS --disable-epsv -w '%{time_total}\\n' -u " + b.serveur.Utilisateur() + ":" +
                                 b.serveur.MotDePasse() + " -T '" + b.local.str() + "/f[0000-0999].zip' ftp://127.0.0.1:" +
                                 std::to_string(b.serveur.Port()) + "/curl/";
    std::vector<double> durees;
    double secondes = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        std::FILE* sortie = popen(commande.c_str(), "r");
        if (!sortie) {
            etat.SkipWithError("curl non lancé"_utf8);
            break;
        }
        int fichiers = 0;
        double duree = 0;
        while (std::fscanf(sortie, "%lf", &duree) == 1) {
            ++fichiers;
            durees.push_back(duree);
        }
        if (pclose(sortie) != 0 || fichiers != NombreFichiers)
            etat.SkipWithError("curl en échec"_utf8);
        secondes += Secondes(Horloge::now() - debut);
    }
    etat.SetBytesProcessed(etat.iterations() * NombreFichiers * TailleFichier);
    const Mesure curl = CompteursPauses(etat, std::move(durees), secondes);
    if (etape.s > 0 && curl.s > 0) {
        etat.counters["rapport"] = etape.s / curl.s;
        etat.counters["rapport_hors_pauses"] = etape.sHorsPauses / curl.sHorsPauses;
        etat.SetLabel("goal: rapport <= 1.5");
    }
}
BENCHMARK(BM_CommandeCurl)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
