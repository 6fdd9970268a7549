// Uploads of 1,000 files of 100 KB to a loopback FTP server (pyftpdlib, scripts/deps.sh):
// through the archive copy stage, and with the curl command uploading the same files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dossier/ParamSiteWeb.h"
#include "publish/CopieArchives.h"
#include "support/ServeurFtpTest.h"
#include "support/TestSupport.h"

namespace {

constexpr int NombreFichiers = 1000;
constexpr int TailleFichier = 100 * 1024;

struct Hote : publish::HoteCopie {
    void AjouteJournal(const std::string&) override {}
    void Message(const std::string&) override {}
    void EffaceFichiersWebFTP(plat::ClientFtp&, const std::string&) override {}
    void EffaceFichiersWebRepertoire(const std::string&) override {}
    void Attends(int) override {}
    bool ExecuteSftp(const TParamSiteWeb&, const std::string&, const publish::OrdreSftp&) override { return false; }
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
    Hote hote;
    publish::DemandeCopie d;
    d.type = synchro::TransfertSources;  // its masks take every "*.zip" of the folder
    d.site = &site;
    d.racineDistante = "stage";
    d.repertoireBase = b.local.str();
    d.effacerFichiers = false;
    for (auto _ : etat) {
        publish::CopieArchives copie(hote);
        if (!copie.Execute(d))
            etat.SkipWithError("copie en échec");
    }
    etat.SetBytesProcessed(etat.iterations() * NombreFichiers * TailleFichier);
}
BENCHMARK(BM_EtapeCopie)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CommandeCurl(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.serveur.Pret()) {
        etat.SkipWithError("serveur FTP absent");
        return;
    }
    const std::string commande = "curl -sS --disable-epsv -u " + b.serveur.Utilisateur() + ":" + b.serveur.MotDePasse() + " -T '" +
                                 b.local.str() + "/f[0000-0999].zip' ftp://127.0.0.1:" +
                                 std::to_string(b.serveur.Port()) + "/curl/";
    for (auto _ : etat)
        if (std::system(commande.c_str()) != 0)
            etat.SkipWithError("curl en échec");
    etat.SetBytesProcessed(etat.iterations() * NombreFichiers * TailleFichier);
}
BENCHMARK(BM_CommandeCurl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
