#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Ftp.h"
#include "platform/RemplacementDistant.h"
#include "platform/Textes.h"
#include "platform/Services.h"
#include "publish/EtapeCopieArchives.h"
#include "publish/MoteurSynchro.h"
#include "publish/Textes.h"
#include "support/MoteurPublication.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurSftpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
namespace t = textes::publish;

// A remote file's content read in one opening, or nothing where it is gone: a deletion held by the
// test server may land at any moment once released, so a look followed by a read could see both.
std::optional<std::string> ContenuSiPresent(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    if (!f)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}
using vttest::ReadBytes;
using vttest::WriteBytes;

// The folders and the FTP server of a publication: made before its engine, gone after it.
struct LieuxPublication {
    vttest::TempDir dossier;
    fs::path base = dossier / "base";
    fs::path racineFtp = dossier / "ftp";
    const std::string archive = std::string("PK\x03\x04sources\r\n\x00\xff", 15) + std::string(200000, 'S');
    vttest::ServeurFtpTest ftp{racineFtp.string(), false};
};

// A sources publication from a local site to an FTP site whose scripts answer on loopback HTTP.
struct Publication : LieuxPublication, vttest::MoteurPublication {
    Publication() : MoteurPublication(base, base / "demo" / "work" / "tmp", "UTF-8")
    {
        fs::create_directories(base / "sources");
        fs::create_directories(racineFtp / "www" / "site");
        WriteBytes(base / "fichiers_sources.zip", archive);
        WriteBytes(base / "index.php", "<?php ?>");
        WriteBytes(racineFtp / "www" / "site" / "ancien.PHP", "vieux");
        WriteBytes(racineFtp / "www" / "site" / "style.css", "garde");
        http.Repond("/local/sync_zip_dir.php", vttest::Reponse(200, "ok"));
        http.Repond("/distant/sync_unzip_files.php", vttest::Reponse(200, "ok|12"));
        CibleFtp(ftp);
        moteur.Parametres.type = synchro::TransfertSources;
    }
};

} // namespace

// The engine hands the copy to the stage, which sends the archive over FTP in its worker thread;
// the unpacking request follows and the transfer ends.
TEST(EtapeCopieArchives, PublishesTheSourcesThroughTheEngine)
{
    Publication p;
    ASSERT_TRUE(p.ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    p.Execute();
    const fs::path www = p.racineFtp / "www" / "site";
    EXPECT_EQ(ReadBytes(www / "fichiers_sources.zip"), p.archive) << p.vue.Texte();
    EXPECT_EQ(ReadBytes(www / "index.php"), "<?php ?>");
    // Emptied first: the old page went, the style sheet stayed.
    EXPECT_FALSE(fs::exists(www / "ancien.PHP"));
    EXPECT_EQ(ReadBytes(www / "style.css"), "garde");
    EXPECT_FALSE(fs::exists(p.base / "fichiers_sources.zip"));
    EXPECT_EQ(p.Scripts(), (std::vector<std::string>{"sync_ctrl_users_connectes.php", "sync_zip_dir.php",
                                                     "sync_unzip_files.php"}));
    using M = synchro::MessageSynchro;
    EXPECT_EQ(p.moteur.MessagesTraites(), (std::vector<M>{M::Transfert, M::CopieArchives}));
    ASSERT_FALSE(p.vue.journal.empty());
    EXPECT_EQ(p.vue.journal.back(), std::string(t::TransfertTermine));
    EXPECT_TRUE(p.vue.Contient("Copie de l'archive <fichiers_sources.zip> vers le site distant - protocole : FTP"));
    EXPECT_EQ(p.vue.Texte().find(p.ftp.MotDePasse()), std::string::npos);
    EXPECT_FALSE(p.vue.occupe);
}

// The server stops once the stage is connected: the stage fails, the engine ends the transfer
// with busy off and no unpacking request, and the local archive stays for another try.
TEST(EtapeCopieArchives, ServerStoppedInTheMiddleKeepsTheArchive)
{
    Publication p;
    ASSERT_TRUE(p.ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    p.copie.surLigne = [&](const std::string& ligne) {
        if (ligne.starts_with("Copie de l'archive"))
            p.ftp.Arrete();
    };
    p.Execute();
    EXPECT_EQ(ReadBytes(p.base / "fichiers_sources.zip"), p.archive);
    EXPECT_FALSE(fs::exists(p.racineFtp / "www" / "site" / "fichiers_sources.zip"));
    EXPECT_EQ(p.Scripts(), (std::vector<std::string>{"sync_ctrl_users_connectes.php", "sync_zip_dir.php"}));
    ASSERT_FALSE(p.vue.journal.empty());
    EXPECT_EQ(p.vue.journal.back(), std::string(t::EchecCopie)) << p.vue.Texte();
    EXPECT_FALSE(p.vue.occupe);
    EXPECT_FALSE(p.moteur.Occupe());
    EXPECT_TRUE(p.vue.Contient("*** ERREUR *** - Envoi du fichier <")) << p.vue.Texte();
}

// An exception out of the copy (here from its journal, once connected) ends the stage with a
// French line, never the exception's own text, that says the server's state is not known; the
// engine ends the transfer and the local archive stays.
TEST(EtapeCopieArchives, AnUnexpectedErrorEndsTheCopyWithAFrenchLine)
{
    const std::string inconnu = plat::Ansi(" ; l'état des fichiers sur le serveur n'est pas connu");
    const struct {
        const char* nom;
        std::function<void()> leve;
        std::string attendu;
    } cas[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, "*** ERREUR *** - Copie interrompue : m\xE9moire insuffisante" + inconnu},
        {"runtime_error", [] { throw std::runtime_error("disk on fire"); },
         "*** ERREUR *** - Copie interrompue par une erreur inattendue" + inconnu},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Publication p;
        ASSERT_TRUE(p.ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        p.copie.surLigne = [&, leve = true](const std::string& ligne) mutable {
            if (ligne.starts_with("Copie de l'archive") && std::exchange(leve, false))
                c.leve();
        };
        p.Execute();
        const std::string texte = p.vue.Texte();
        EXPECT_TRUE(std::find(p.vue.journal.begin(), p.vue.journal.end(), c.attendu) != p.vue.journal.end()) << texte;
        EXPECT_EQ(texte.find("disk on fire"), std::string::npos) << texte;
        EXPECT_EQ(texte.find("bad_alloc"), std::string::npos) << texte;
        ASSERT_FALSE(p.vue.journal.empty());
        EXPECT_EQ(p.vue.journal.back(), std::string(t::EchecCopie)) << texte;
        EXPECT_FALSE(p.vue.occupe);
        EXPECT_FALSE(p.moteur.Occupe());
        EXPECT_EQ(ReadBytes(p.base / "fichiers_sources.zip"), p.archive);
    }
}

// The emptying helpers: only the web files of the folder itself go. Over FTP, each deletion sent
// is told by name: answered (Fait), cut before its reply (SansReponse, though carried out),
// refused by an account that may not delete (Aucun, the file kept), or refused because another
// client deleted the file first (Fait: the name is seen missing after the refusal).
TEST(EtapeCopieArchives, EmptyingHelpersKeepOtherFiles)
{
    vttest::TempDir racine;
    const fs::path www = racine / "www";
    using E = plat::Effacement;
    struct Cas {
        const char* nom;
        std::string permissions, consigne;
        bool supprimes;
        std::vector<E> issues;  // sorted
    };
    const Cas cas[] = {
        {"FTP, the first deletion's reply lost", "", "ftp-coupe-apres-suppression", true,
         {E::Fait, E::Fait, E::SansReponse}},
        {"FTP, the first file deleted by another client just before", "", "ftp-efface-avant-suppression", true,
         {E::Fait, E::Fait, E::Fait}},
        {"FTP, an account that may not delete", "elrawMT", "", false, {E::Aucun, E::Aucun, E::Aucun}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::create_directories(www / "images");
        for (const char* nom : {"index.PHP", "logo.png", "a.zip", "style.css", ".htaccess"})
            WriteBytes(www / nom, "x");
        WriteBytes(www / "images" / "b.png", "y");
        vttest::ServeurFtpTest serveur(racine.str(), false, "publieur", "m0t-de-passe", -1, false, true, c.permissions);
        ASSERT_TRUE(serveur.Pret());
        if (!c.consigne.empty())
            serveur.Prevoit(c.consigne);
        plat::OptionsFtp o;
        o.hote = "127.0.0.1";
        o.port = serveur.Port();
        o.utilisateur = serveur.Utilisateur();
        o.motDePasse = serveur.MotDePasse();
        plat::ClientFtp client(o);
        std::string erreur;
        ASSERT_TRUE(client.Connecte(erreur)) << erreur;
        const std::map<std::string, E> effaces = synchro::EffaceFichiersWebFTP(client, "www");
        for (const char* nom : {"index.PHP", "logo.png", "a.zip"})
            EXPECT_EQ(fs::exists(www / nom), !c.supprimes) << nom;
        for (const char* nom : {"style.css", ".htaccess", "images/b.png"})
            EXPECT_TRUE(fs::exists(www / nom)) << nom;
        std::vector<std::string> noms;
        std::vector<E> issues;
        for (const auto& [nom, effacement] : effaces) {
            noms.push_back(nom);
            issues.push_back(effacement);
        }
        EXPECT_EQ(noms, (std::vector<std::string>{"a.zip", "index.PHP", "logo.png"}));
        if (!c.consigne.empty()) {
            EXPECT_TRUE(serveur.ConsigneAtteinte(c.consigne));
        }
        std::sort(issues.begin(), issues.end());
        EXPECT_EQ(issues, c.issues);
        fs::remove_all(www);
    }
    {
        SCOPED_TRACE("folder");
        const fs::path site = racine / "site";
        fs::create_directories(site / "css");
        for (const char* nom : {"page.htm", "lisez.TXT", ".htaccess.txt", "logo.png"})
            WriteBytes(site / nom, "x");
        synchro::EffaceFichiersWebRepertoire(site.string());
        for (const char* nom : {"page.htm", "lisez.TXT", ".htaccess.txt"})
            EXPECT_FALSE(fs::exists(site / nom)) << nom;
        EXPECT_TRUE(fs::exists(site / "logo.png"));
        EXPECT_TRUE(fs::exists(site / "css"));
        // Nothing else left: the folder itself goes.
        const fs::path vide = racine / "vide";
        fs::create_directories(vide);
        WriteBytes(vide / "index.php", "x");
        synchro::EffaceFichiersWebRepertoire(vide.string());
        EXPECT_FALSE(fs::exists(vide));
    }
}

// An SFTP site: the stage writes the connector's order and runs it (a stand-in script that keeps
// the order it was given and writes its report); an error in the report fails the copy.
TEST(EtapeCopieArchives, SftpSitesGoThroughTheConnector)
{
    struct Cas {
        const char* nom;
        const char* rapport;
        bool reussie;
    };
    for (const Cas& c : {Cas{"success", "Connexion ok", true}, Cas{"error", "*** ERREUR *** envoi refuse", false}}) {
        SCOPED_TRACE(c.nom);
        Publication p;
        p.cible.ProtocoleFTP = "SFTP";
        p.cible.PortFTP = "2222";
        const fs::path vu = p.dossier / "vu.msg";
        const fs::path script = p.dossier / "connecteur.sh";
        // A connector that succeeds tells each file of the order put in place.
        const std::string finis = c.reussie ? "printf '%s\\r\\n' '" + synchro::LigneFichierFiniSftp(1, true) + "' '" +
                                                  synchro::LigneFichierFiniSftp(2, true) + "' >> \"$log\"\n"
                                            : "";
        WriteBytes(script, "#!/bin/sh\ncp \"$1\" '" + vu.string() + "'\nlog=\"$(dirname \"$1\")/SFTP.log\"\necho '" +
                               c.rapport + "' > \"$log\"\n" + finis);
        fs::permissions(script, fs::perms::owner_all);
        p.copie.etape.connecteur = script.string();
        p.Execute();
        const std::string ordre = ReadBytes(vu);
        EXPECT_NE(ordre.find("Password=" + p.ftp.MotDePasse()), std::string::npos) << ordre;
        EXPECT_NE(ordre.find("CheminFichiersWeb=www/site"), std::string::npos) << ordre;
        EXPECT_NE(ordre.find("ViderRepertoireWeb=1"), std::string::npos) << ordre;
        // The local path in one kind of separator, as the connector's report quotes it.
        const std::string copie = "Copie1=" + (p.base / "fichiers_sources.zip").string() + "\tfichiers_sources.zip";
        EXPECT_NE(ordre.find(copie), std::string::npos) << ordre;
        EXPECT_EQ(p.vue.journal.back(), std::string(c.reussie ? t::TransfertTermine : t::EchecCopie)) << p.vue.Texte();
        EXPECT_EQ(fs::exists(p.base / "fichiers_sources.zip"), !c.reussie);
        EXPECT_EQ(p.vue.Texte().find(p.ftp.MotDePasse()), std::string::npos);
        EXPECT_FALSE(p.vue.occupe);
    }
}

// A site reached as a folder: emptied of its pages first (the folder goes when nothing else is
// left), then the archive arrives there with its bytes.
TEST(EtapeCopieArchives, FolderSitesGetTheArchiveCopied)
{
    Publication p;
    const fs::path distant = p.dossier / "distant";
    fs::create_directories(distant);
    WriteBytes(distant / "ancien.php", "vieux");
    p.cible.RepertoireDistant = distant.string();
    p.Execute();
    EXPECT_EQ(p.vue.journal.back(), std::string(t::TransfertTermine)) << p.vue.Texte();
    EXPECT_EQ(ReadBytes(distant / "fichiers_sources.zip"), p.archive);
    EXPECT_FALSE(fs::exists(distant / "ancien.php"));
    EXPECT_FALSE(fs::exists(p.base / "fichiers_sources.zip"));
}

// Destroying the stage while a copy is under way (held in its first journal line) waits for
// that copy: it has ended, with its archive at the destination, when the destructor returns.
TEST(EtapeCopieArchives, DestroyingTheStageWaitsForTheCopyUnderWay)
{
    vttest::TempDir dossier;
    const fs::path base = dossier / "base";
    const std::string archive = "PK\x03\x04" + std::string(100000, 'A');
    fs::create_directories(base);
    WriteBytes(base / "fichiers_sources.zip", archive);
    const fs::path distant = dossier / "distant";
    fs::create_directories(distant);
    TParamSiteWeb cible;
    cible.NomCle = "PROD";
    cible.RepertoireDistant = distant.string();
    synchro::TDemandeCopie d;
    d.cible = &cible;
    d.repertoireBase = base.string();
    d.effacerFichiers = false;

    std::promise<void> commencee, libere;
    std::shared_future<void> signal = libere.get_future().share();
    std::optional<bool> reussie;
    std::thread liberateur;
    auto etape = std::make_unique<synchro::TEtapeCopieArchives>();
    etape->Copie(
        d,
        [&, premiere = true](const std::string&) mutable {
            if (!std::exchange(premiere, false))
                return;
            commencee.set_value();
            signal.wait();
        },
        {}, [&](bool r) { reussie = r; });
    ASSERT_EQ(commencee.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    // Let go from elsewhere, whether before or after the destruction starts.
    liberateur = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        libere.set_value();
    });
    etape.reset();
    EXPECT_EQ(reussie, std::optional<bool>(true));
    liberateur.join();
    EXPECT_EQ(ReadBytes(distant / "fichiers_sources.zip"), archive);
}

namespace {

// Runs one copy of the stage to its end; its result and journal. `surBarre` gets each state of
// the progress bar, in turn, one at a time.
std::pair<bool, std::vector<std::string>> CopieJusquAuBout(
    synchro::TEtapeCopieArchives& etape, const synchro::TDemandeCopie& d,
    const std::function<void(const publish::ProgressionCopie&)>& surBarre)
{
    std::mutex verrou;
    std::vector<std::string> journal;
    std::promise<bool> fin;
    etape.Copie(
        d,
        [&](const std::string& ligne) {
            std::lock_guard<std::mutex> l(verrou);
            journal.push_back(ligne);
        },
        [&](const publish::ProgressionCopie& p) {
            std::lock_guard<std::mutex> l(verrou);
            surBarre(p);
        },
        [&](bool reussie) { fin.set_value(reussie); });
    std::future<bool> resultat = fin.get_future();
    if (resultat.wait_for(std::chrono::minutes(2)) != std::future_status::ready)
        ADD_FAILURE() << "the copy never ended";
    const bool reussie = resultat.get();
    std::lock_guard<std::mutex> l(verrou);
    return {reussie, journal};
}

// The same; `barre`: each state of the progress bar, in turn.
std::pair<bool, std::vector<std::string>> CopieJusquAuBout(synchro::TEtapeCopieArchives& etape,
                                                          const synchro::TDemandeCopie& d,
                                                          std::vector<publish::ProgressionCopie>* barre = nullptr)
{
    return CopieJusquAuBout(etape, d, [barre](const publish::ProgressionCopie& p) {
        if (barre)
            barre->push_back(p);
    });
}

// A stand-in SFTP connector in `dossier`: it writes the report lines `avant`; with `vu`, it then
// waits (30 s at most, else it ends with code 3) for that file, which the test makes once the bar
// shows what it waits for, and writes the lines `apres`. It ends with code 0.
fs::path ConnecteurSimule(const fs::path& dossier, const std::vector<std::string>& avant, const fs::path& vu = {},
                          const std::vector<std::string>& apres = {})
{
    const auto lignes = [](const std::vector<std::string>& l) {
        std::string texte = "printf '%s\\r\\n'";
        for (const std::string& ligne : l)
            texte += " '" + ligne + "'";
        return texte;
    };
    std::string script = "#!/bin/sh\nlog=\"$(dirname \"$1\")/SFTP.log\"\n" + lignes(avant) + " > \"$log\"\n";
    if (!vu.empty())
        script += "i=0\nwhile [ ! -e '" + vu.string() + "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n[ -e '" +
                  vu.string() + "' ] || exit 3\n" + lignes(apres) + " >> \"$log\"\n";
    const fs::path chemin = dossier / "connecteur.sh";
    WriteBytes(chemin, script);
    fs::permissions(chemin, fs::perms::owner_all);
    return chemin;
}

// A sources copy of `base`, without the emptying, to an SFTP site whose connector is `connecteur`.
struct CopieSftpSimulee {
    TParamSiteWeb cible;
    synchro::TDemandeCopie d;
    synchro::TEtapeCopieArchives etape;

    CopieSftpSimulee(const fs::path& base, const fs::path& connecteur)
    {
        cible.ProtocoleFTP = "SFTP";
        cible.HostFTP = "127.0.0.1";
        cible.RootFTP = "/www/site/";
        d.type = synchro::TransfertSources;
        d.cible = &cible;
        d.effacerFichiers = false;
        d.repertoireBase = base.string();
        etape.connecteur = connecteur.string();
    }
    CopieSftpSimulee(const CopieSftpSimulee&) = delete;
    CopieSftpSimulee& operator=(const CopieSftpSimulee&) = delete;
};

} // namespace

// "Distant vers local" over SFTP: a remote name that would leave the local folder is passed over
// with a journal line, also when it matches the mask, and the dump arrives; without the dump on
// the server the copy fails and says so, whatever an earlier run left locally.
TEST(EtapeCopieArchives, SftpDownloadPassesOverRefusedNamesAndNeedsTheDump)
{
    vttest::TempDir dossier;
    const fs::path distant = dossier / "distant";
    vttest::ServeurSftpTest serveur(distant.string());
    if (!serveur.Pret())
        GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
    const fs::path tmpDistant = distant / "www" / "site" / "demo" / "work" / "tmp";
    const fs::path tmpLocal = dossier / "base" / "demo" / "work" / "tmp";
    fs::create_directories(tmpDistant);
    fs::create_directories(tmpLocal);
    WriteBytes(tmpDistant / "fichiers_sql.zip", "PK dump");
    WriteBytes(tmpDistant / "..\\evil.zip", "hostile");
    TParamSiteWeb cible;
    vttest::RenseigneSiteSftp(cible, serveur);
    cible.RootFTP = "/www/site/";
    synchro::TDemandeCopie d;
    d.type = synchro::TransfertTables;
    d.sens = publish::DistantVersLocal;
    d.cible = &cible;
    d.cheminDossierDistant = "demo";
    d.repertoireBase = (dossier / "base").string();
    d.repertoireTmpLocal = tmpLocal.string();
    synchro::TEtapeCopieArchives etape;
    etape.connecteur = VT_CONNECTEUR_SFTP;

    auto [reussie, journal] = CopieJusquAuBout(etape, d);
    EXPECT_TRUE(reussie) << ::testing::PrintToString(journal);
    EXPECT_EQ(ReadBytes(tmpLocal / "fichiers_sql.zip"), "PK dump");
    EXPECT_NE(std::find(journal.begin(), journal.end(),
                        "Nom de fichier distant refus\xE9, fichier non copi\xE9 : <..\\evil.zip>"),
              journal.end())
        << ::testing::PrintToString(journal);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& l) { return l.find("*** ERREUR") != std::string::npos; }),
              0);
    EXPECT_FALSE(fs::exists(dossier / "base" / "demo" / "work" / "evil.zip"));

    fs::remove(tmpDistant / "fichiers_sql.zip");
    std::tie(reussie, journal) = CopieJusquAuBout(etape, d);
    EXPECT_FALSE(reussie);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), plat::Complete(t::ArchiveSqlNonRecue, {"www/site/demo/work/tmp"}))
        << ::testing::PrintToString(journal);
}

// The program's copy stage over SFTP (the real connector, OpenSSH's server) with the emptying of
// the remote folder asked, ended after some of its deletions: by the owner's stop while the server
// holds the third deletion (let go once the copy has ended), or by the server gone once the first
// deletion is carried out. Every file not sent is named: one the emptying deleted is missing on
// the server (or its deletion without reply may still be carried out), one it left was not
// touched and holds its old content; a deletion that could not be sent is never said pending.
TEST(EtapeCopieArchives, SftpCopyEndedAfterTheEmptyingSaysWhatIsMissing)
{
    namespace pt = plat::textes;
    using vttest::ServeurSftpTest;
    const std::vector<std::string> noms = {"fichiers_sources.zip", "index.php", "page.html"};
    for (const bool arret : {true, false}) {
        SCOPED_TRACE(arret ? "stopped at the third deletion" : "server gone after the first deletion");
        vttest::TempDir dossier;
        const fs::path distant = dossier / "distant", www = distant / "www" / "site", base = dossier / "base";
        ServeurSftpTest serveur(distant.string(), "m0t-de-passe;sftp", -1, true);
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        fs::create_directories(www);
        fs::create_directories(base);
        for (const std::string& nom : noms) {
            WriteBytes(www / nom, "ancien " + nom);
            WriteBytes(base / nom, "nouveau " + nom);
        }
        if (arret)
            serveur.Arme(ServeurSftpTest::RetientJusquAuSignal, "13 3");
        else
            serveur.Arme(ServeurSftpTest::MeurtApresSuppression);
        TParamSiteWeb cible;
        vttest::RenseigneSiteSftp(cible, serveur);
        cible.RootFTP = "/www/site/";
        synchro::TDemandeCopie d;
        d.type = synchro::TransfertSources;
        d.cible = &cible;
        d.effacerFichiers = true;
        d.repertoireBase = base.string();
        d.repertoireTmpLocal = (base / "demo" / "work" / "tmp").string();
        synchro::TEtapeCopieArchives etape;
        etape.connecteur = VT_CONNECTEUR_SFTP;
        std::atomic<bool> fini = false;
        std::thread arrete([&] {
            if (!arret)
                return;
            for (int i = 0; i < 6000 && !fini && !serveur.Atteint(ServeurSftpTest::RetientJusquAuSignal); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            etape.Annule();
        });
        auto [reussie, journal] = CopieJusquAuBout(etape, d);
        fini = true;
        arrete.join();
        if (arret)
            serveur.Arme(ServeurSftpTest::SignalDonne);
        EXPECT_FALSE(reussie);
        ASSERT_TRUE(serveur.Atteint(arret ? ServeurSftpTest::RetientJusquAuSignal : ServeurSftpTest::MeurtApresSuppression))
            << ::testing::PrintToString(journal);
        int manquants = 0;
        for (const std::string& nom : noms) {
            SCOPED_TRACE(nom);
            std::string ligne;
            for (const std::string& l : journal)
                if (l.starts_with("*** ERREUR *** - Envoi de " + (base / nom).string() + " vers " + nom + " : "))
                    ligne = l;
            ASSERT_FALSE(ligne.empty()) << ::testing::PrintToString(journal);
            const std::string suspens = " ; " + plat::Complete(pt::EffacementEnSuspens, {nom});
            if (const std::optional<std::string> contenu = ContenuSiPresent(www / nom)) {
                // Not deleted, or its deletion, sent without reply, has not landed (yet); one not
                // sent for want of a connection is never said pending.
                const bool envoyee = std::none_of(journal.begin(), journal.end(), [&](const std::string& l) {
                    return l.starts_with("*** ERREUR *** - Suppression de " + nom + " : ") &&
                           l.find("pas de connexion au serveur") != std::string::npos;
                });
                EXPECT_EQ(*contenu, "ancien " + nom);
                EXPECT_TRUE(ligne.ends_with(" ; " + plat::Complete(pt::FichierNonTouche, {nom})) ||
                            (envoyee && ligne.ends_with(plat::Complete(pt::FichierAncienOuManquant, {nom}) + suspens)))
                    << ligne << "\n" << ::testing::PrintToString(journal);
            } else {
                ++manquants;
                EXPECT_TRUE(ligne.ends_with(" ; " + plat::Complete(pt::FichierManquant, {nom})) || ligne.ends_with(suspens))
                    << ligne;
            }
        }
        EXPECT_GE(manquants, arret ? 2 : 1);
        EXPECT_TRUE(fs::exists(base / "fichiers_sources.zip"));
    }
}

// The FTP server dies during the emptying of the remote folder asked before the sources' copy,
// just after deleting the remote archive, once its reply is sent or before: the stage fails, and
// its journal says of the archive, not sent, that it is missing on the server, or that its
// deletion got no reply and may still be carried out (never that it was not touched alone); the
// local archive stays for another try.
TEST(EtapeCopieArchives, ServerDeadAfterTheDeletionIsReportedTruly)
{
    namespace pt = plat::textes;
    const std::string f = "fichiers_sources.zip";
    for (const bool repondu : {true, false}) {
        SCOPED_TRACE(repondu ? "deletion answered" : "deletion without reply");
        vttest::TempDir dossier;
        const fs::path base = dossier / "base", racineFtp = dossier / "ftp", www = racineFtp / "www" / "site";
        fs::create_directories(www);
        vttest::ServeurFtpTest ftp{racineFtp.string(), false, "publieur", "m0t-de-passe", -1, true, true};
        ASSERT_TRUE(ftp.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        ftp.Prevoit("ftp-arret-apres-suppression", repondu ? "apres-reponse" : "sans-reponse");
        const std::string archive = "PK nouvelle " + std::string(100000, 'N');
        fs::create_directories(base);
        WriteBytes(base / f, archive);
        WriteBytes(www / f, "PK ancienne");
        vttest::MoteurPublication p(base, base / "demo" / "work" / "tmp", "UTF-8");
        p.http.Repond("/local/sync_zip_dir.php", vttest::Reponse(200, "ok"));
        p.CibleFtp(ftp);
        p.moteur.Parametres.type = synchro::TransfertSources;
        p.moteur.Parametres.effacerFichiers = true;
        p.Execute();
        EXPECT_TRUE(ftp.ConsigneAtteinte("ftp-arret-apres-suppression")) << p.vue.Texte();
        EXPECT_FALSE(fs::exists(www / f));
        EXPECT_EQ(ReadBytes(base / f), archive);
        const std::string texte = p.vue.Texte();
        // The upload's own line, its connection lost.
        std::string ligne;
        for (const std::string& l : p.vue.journal)
            if (l.starts_with(plat::Complete(t::ErreurEnvoiFichier, {f, ""})))
                ligne = l;
        EXPECT_TRUE(ligne.ends_with(repondu ? " ; " + plat::Complete(pt::FichierManquant, {f})
                                            : " ; " + plat::Complete(pt::EffacementEnSuspens, {f})))
            << texte;
        EXPECT_EQ(p.Scripts(), (std::vector<std::string>{"sync_ctrl_users_connectes.php", "sync_zip_dir.php"}));
        ASSERT_FALSE(p.vue.journal.empty());
        EXPECT_EQ(p.vue.journal.back(), std::string(t::EchecCopie)) << texte;
    }
}

// The program's copy stage over SFTP (the real connector, OpenSSH's server) ended after files
// were put in place: by the owner's stop while the server holds the second file's rename over its
// name (let go once the copy has ended), or by a connection cut once the emptying's first
// deletion is carried out, every file then sent over a new connection. The journal's last line
// names the files put in place, and the progress bar's last state counts them and their bytes.
TEST(EtapeCopieArchives, SftpCopyEndedNamesTheFilesPutInPlace)
{
    namespace T = textes::publish;
    using vttest::ServeurSftpTest;
    const std::vector<std::string> noms = {"fichiers_sources.zip", "index.php", "page.html"};
    for (const bool arret : {true, false}) {
        SCOPED_TRACE(arret ? "stopped at the second file's rename" : "cut after the emptying's first deletion");
        vttest::TempDir dossier;
        const fs::path distant = dossier / "distant", www = distant / "www" / "site", base = dossier / "base";
        ServeurSftpTest serveur(distant.string(), "m0t-de-passe;sftp", -1, true);
        if (!serveur.Pret())
            GTEST_SKIP() << "no loopback sshd: " << serveur.Raison();
        fs::create_directories(www);
        fs::create_directories(base);
        for (const std::string& nom : noms) {
            WriteBytes(www / nom, "ancien " + nom);
            WriteBytes(base / nom, "nouveau " + nom);
        }
        if (arret)
            serveur.Arme(ServeurSftpTest::RetientJusquAuSignal, std::to_string(ServeurSftpTest::RenommageFinal) + " 2");
        else
            serveur.Arme(ServeurSftpTest::PerdReponseSuppression);
        TParamSiteWeb cible;
        vttest::RenseigneSiteSftp(cible, serveur);
        cible.RootFTP = "/www/site/";
        synchro::TDemandeCopie d;
        d.type = synchro::TransfertSources;
        d.cible = &cible;
        d.effacerFichiers = !arret;
        d.repertoireBase = base.string();
        d.repertoireTmpLocal = (base / "demo" / "work" / "tmp").string();
        synchro::TEtapeCopieArchives etape;
        etape.connecteur = VT_CONNECTEUR_SFTP;
        std::atomic<bool> fini = false;
        std::thread arrete([&] {
            if (!arret)
                return;
            for (int i = 0; i < 6000 && !fini && !serveur.Atteint(ServeurSftpTest::RetientJusquAuSignal); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            etape.Annule();
        });
        std::vector<publish::ProgressionCopie> barre;
        auto [reussie, journal] = CopieJusquAuBout(etape, d, &barre);
        fini = true;
        arrete.join();
        if (arret)
            serveur.Arme(ServeurSftpTest::SignalDonne);
        EXPECT_FALSE(reussie);
        ASSERT_TRUE(serveur.Atteint(arret ? ServeurSftpTest::RetientJusquAuSignal : ServeurSftpTest::PerdReponseSuppression))
            << ::testing::PrintToString(journal);
        const std::vector<std::string> enPlace =
            arret ? std::vector<std::string>{"fichiers_sources.zip"} : noms;
        publish::ProgressionCopie derniere{static_cast<int>(enPlace.size()), static_cast<int>(noms.size()), 0, 0};
        for (const std::string& nom : noms)
            derniere.octetsTotal += static_cast<long long>(("nouveau " + nom).size());
        for (const std::string& nom : enPlace)
            derniere.octets += static_cast<long long>(("nouveau " + nom).size());
        ASSERT_FALSE(barre.empty());
        EXPECT_EQ(barre.back(), derniere) << barre.back().fichiers << " / " << barre.back().fichiersTotal << " - "
                                          << barre.back().octets << " / " << barre.back().octetsTotal;
        for (const std::string& nom : enPlace)
            EXPECT_EQ(ReadBytes(www / nom), "nouveau " + nom) << nom;
        std::string liste;
        for (const std::string& nom : enPlace)
            liste += (liste.empty() ? "<" : ", <") + nom + ">";
        ASSERT_FALSE(journal.empty());
        const std::string attendue =
            std::string(arret ? T::CopieAnnulee : T::CopieInterrompue) + plat::Complete(T::FichiersMisEnPlace, {liste});
        // A stopped connector killed on a loaded machine before it told the files not sent.
        const std::string_view debutTue = T::ConnecteurSftpTue.substr(0, T::ConnecteurSftpTue.find('%'));
        const bool tue = std::any_of(journal.begin(), journal.end(),
                                     [&](const std::string& l) { return l.starts_with(debutTue); });
        EXPECT_TRUE(journal.back() == attendue ||
                    (tue && journal.back() == attendue + std::string(T::AutresMisEnPlaceInconnus)))
            << ::testing::PrintToString(journal);
        EXPECT_TRUE(fs::exists(base / "fichiers_sources.zip"));
    }
}

// The progress of a copy over SFTP moves as the connector tells each file done, while it runs: a
// stand-in connector tells the first of two files done, then waits until the progress shows it
// (a file the test makes) before it tells the second and ends.
TEST(EtapeCopieArchives, SftpProgressMovesAsTheConnectorsFilesAreDone)
{
    vttest::TempDir dossier;
    const fs::path base = dossier / "base", vu = dossier / "vu";
    fs::create_directories(base);
    WriteBytes(base / "fichiers_sources.zip", "PK archive");
    WriteBytes(base / "index.php", "<?php ?>");
    CopieSftpSimulee copie(base, ConnecteurSimule(dossier.path(), {synchro::LigneFichierFiniSftp(1, true)}, vu,
                                                  {synchro::LigneFichierFiniSftp(2, true)}));
    std::vector<int> fichiers;
    auto [reussie, journal] = CopieJusquAuBout(copie.etape, copie.d, [&](const publish::ProgressionCopie& p) {
        fichiers.push_back(p.fichiers);
        EXPECT_EQ(p.fichiersTotal, 2);
        if (p.fichiers == 1)
            WriteBytes(vu, "1");
    });
    EXPECT_TRUE(reussie) << ::testing::PrintToString(journal);
    EXPECT_EQ(fichiers, (std::vector<int>{0, 1, 2}));
}

namespace {

// Every file below `racine`, by its path from there, with its content.
std::map<std::string, std::string> Arbre(const fs::path& racine)
{
    std::map<std::string, std::string> arbre;
    for (const auto& e : fs::recursive_directory_iterator(racine))
        if (e.is_regular_file())
            arbre[fs::relative(e.path(), racine).string()] = ReadBytes(e.path());
    return arbre;
}

// A sources publication to a server of either kind on loopback: its folders, its server and
// the target site (RootFTP "/www/site/").
struct CopieVersServeur {
    vttest::TempDir dossier;
    fs::path base = dossier / "base", distant = dossier / "distant", www = distant / "www" / "site";
    std::unique_ptr<vttest::ServeurFtpTest> ftp;
    std::unique_ptr<vttest::ServeurSftpTest> sftp;
    TParamSiteWeb cible;
    synchro::TEtapeCopieArchives etape;

    explicit CopieVersServeur(bool parSftp)
    {
        fs::create_directories(www);
        fs::create_directories(base);
        if (parSftp) {
            sftp = std::make_unique<vttest::ServeurSftpTest>(distant.string());
            vttest::RenseigneSiteSftp(cible, *sftp);
        } else {
            ftp = std::make_unique<vttest::ServeurFtpTest>(distant.string(), false);
            vttest::RenseigneSiteFtp(cible, *ftp);
        }
        cible.RootFTP = "/www/site/";
        etape.connecteur = VT_CONNECTEUR_SFTP;
    }
    // Why the server is not there; empty when it is.
    std::string Absent() const
    {
        if (sftp)
            return sftp->Pret() ? std::string() : "no loopback sshd: " + sftp->Raison();
        return ftp->Pret() ? std::string() : "python3-pyftpdlib (scripts/deps.sh)";
    }
    std::pair<bool, std::vector<std::string>> Copie(bool effacer)
    {
        synchro::TDemandeCopie d;
        d.type = synchro::TransfertSources;
        d.cible = &cible;
        d.effacerFichiers = effacer;
        d.repertoireBase = base.string();
        d.repertoireTmpLocal = (base / "demo" / "work" / "tmp").string();
        return CopieJusquAuBout(etape, d);
    }
};

} // namespace

// A local file the masks take whose name the order or the server cannot carry (a line break, as a
// script or an unpacked archive may leave; a TAB; "\"; a blank at an end): the copy is refused
// before anything on the server is changed, with or without the emptying asked, over SFTP (the
// real connector, OpenSSH's server) as over FTP: the journal names the file readably, the stage
// fails, the server's files stay as they were and the local archive is kept.
TEST(EtapeCopieArchives, ALocalNameTheServerCannotTakeIsRefusedBeforeAnythingIsDeleted)
{
    const struct {
        const char* quoi;
        bool sftp, effacer;
        std::string nom, lisible;
    } cas[] = {
        {"SFTP, emptying asked, a line break", true, true, "0\nancien.zip", "0?ancien.zip"},
        {"SFTP, no emptying, a line break", true, false, "0\nancien.zip", "0?ancien.zip"},
        {"SFTP, a backslash", true, true, "a\\b.php", "a\\b.php"},
        {"SFTP, a blank ending the name", true, false, ".htaccess.old ", ".htaccess.old "},
        {"FTP, emptying asked, a line break", false, true, "0\nancien.zip", "0?ancien.zip"},
        {"FTP, a TAB", false, true, "a\tb.php", "a?b.php"},
    };
    // One server of each kind for its rows, the folders made anew for each.
    for (const bool sftp : {false, true}) {
        CopieVersServeur p(sftp);
        if (const std::string absent = p.Absent(); !absent.empty()) {
            if (sftp)
                GTEST_SKIP() << absent;
            FAIL() << absent;
        }
        for (const auto& c : cas) {
            if (c.sftp != sftp)
                continue;
            SCOPED_TRACE(c.quoi);
            for (const fs::path& dossier : {p.base, p.www}) {
                fs::remove_all(dossier);
                fs::create_directories(dossier);
            }
            for (const char* nom : {"fichiers_sources.zip", "index.php", "ancien.php"})
                WriteBytes(p.www / nom, std::string("ancien ") + nom);
            WriteBytes(p.base / "fichiers_sources.zip", "PK nouvelle");
            WriteBytes(p.base / "index.php", "nouveau");
            WriteBytes(p.base / c.nom, "PK sournois");
            const std::map<std::string, std::string> avant = Arbre(p.distant);
            auto [reussie, journal] = p.Copie(c.effacer);
            EXPECT_FALSE(reussie);
            EXPECT_EQ(Arbre(p.distant), avant) << ::testing::PrintToString(journal);
            EXPECT_EQ(ReadBytes(p.base / "fichiers_sources.zip"), "PK nouvelle");
            const std::string ligne = plat::Complete(t::FichierLocalNonEnvoyable, {(p.base.string() + "/" + c.lisible)});
            EXPECT_NE(std::find(journal.begin(), journal.end(), ligne), journal.end())
                << ligne << "\n" << ::testing::PrintToString(journal);
            // Refused before the connection: no announcement, no connector run.
            for (const std::string& l : journal)
                EXPECT_EQ(l.find("protocole"), std::string::npos) << l;
        }
    }
}

// Over SFTP the copy succeeds only when the connector's report says every file of the order put
// in place: one it does not tell, or tells not put in place without an error line, fails the
// stage with a line naming those files, and the local archive stays (a stand-in connector that
// writes the report as the case says and ends with code 0).
TEST(EtapeCopieArchives, SftpCopySucceedsOnlyWhenTheReportSaysEveryFileInPlace)
{
    const struct {
        const char* quoi;
        std::vector<std::string> rapport;
        std::string nonDits;  // empty: success
    } cas[] = {
        {"no file told", {"Connexion ok"}, "<fichiers_sources.zip>, <index.php>"},
        {"the first one alone", {synchro::LigneFichierFiniSftp(1, true)}, "<index.php>"},
        {"the second not in place, no error",
         {synchro::LigneFichierFiniSftp(1, true), synchro::LigneFichierFiniSftp(2, false)}, "<index.php>"},
        {"the second told twice, the first never",
         {synchro::LigneFichierFiniSftp(2, true), synchro::LigneFichierFiniSftp(2, true)}, "<fichiers_sources.zip>"},
        {"every file in place", {synchro::LigneFichierFiniSftp(1, true), synchro::LigneFichierFiniSftp(2, true)}, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        vttest::TempDir dossier;
        const fs::path base = dossier / "base";
        fs::create_directories(base);
        WriteBytes(base / "fichiers_sources.zip", "PK archive");
        WriteBytes(base / "index.php", "<?php ?>");
        CopieSftpSimulee copie(base, ConnecteurSimule(dossier.path(), c.rapport));
        auto [reussie, journal] = CopieJusquAuBout(copie.etape, copie.d);
        EXPECT_EQ(reussie, c.nonDits.empty()) << ::testing::PrintToString(journal);
        EXPECT_EQ(fs::exists(base / "fichiers_sources.zip"), !c.nonDits.empty());
        const std::string ligne = plat::Complete(t::FichiersNonDitsEnPlace, {c.nonDits});
        EXPECT_EQ(std::count(journal.begin(), journal.end(), ligne), c.nonDits.empty() ? 0 : 1)
            << ::testing::PrintToString(journal);
    }
}

// The emptying asked before the sources' copy deletes the same files of one folder over SFTP (the
// real connector, OpenSSH's server) as over FTP: the pages and the archives, whatever the case of
// their extension; never the user's .htaccess, a style sheet, nor a sub-folder or what it holds.
TEST(EtapeCopieArchives, TheEmptyingDeletesTheSameFilesOverSftpAndFtp)
{
    for (const bool sftp : {true, false}) {
        SCOPED_TRACE(sftp ? "SFTP" : "FTP");
        CopieVersServeur p(sftp);
        if (const std::string absent = p.Absent(); !absent.empty()) {
            if (sftp)
                GTEST_SKIP() << absent;
            FAIL() << absent;
        }
        fs::create_directories(p.www / "pages");
        WriteBytes(p.www / "pages" / "page.php", "page");
        for (const char* nom : {".htaccess", "style.css", "index.php", "a.html", "x.zip", "X.ZIP"})
            WriteBytes(p.www / nom, nom);
        auto [reussie, journal] = p.Copie(true);
        EXPECT_TRUE(reussie) << ::testing::PrintToString(journal);
        EXPECT_EQ(Arbre(p.www), (std::map<std::string, std::string>{
                                    {".htaccess", ".htaccess"}, {"pages/page.php", "page"}, {"style.css", "style.css"}}))
            << ::testing::PrintToString(journal);
    }
}

// While the connector sends one large file, the progress shows the bytes it tells sent (none of
// the file counted done); once it tells the file ended without being put in place, the bar goes
// back to nothing done. A stand-in connector tells 400000 bytes sent, then waits until the bar
// shows them (a file the test makes) before it tells the end.
TEST(EtapeCopieArchives, SftpProgressShowsTheBytesOfTheFileUnderWay)
{
    vttest::TempDir dossier;
    const fs::path base = dossier / "base", vu = dossier / "vu";
    fs::create_directories(base);
    const long long taille = 1000000;
    WriteBytes(base / "fichiers_sources.zip", std::string(static_cast<size_t>(taille), 'Z'));
    CopieSftpSimulee copie(base, ConnecteurSimule(dossier.path(), {synchro::LigneOctetsSftp(1, 400000)}, vu,
                                                  {synchro::LigneOctetsSftp(1, 900000), synchro::LigneFichierFiniSftp(1, false),
                                                   "*** ERREUR *** - Envoi coup\xE9"}));
    std::vector<std::pair<int, long long>> barre;
    auto [reussie, journal] = CopieJusquAuBout(copie.etape, copie.d, [&](const publish::ProgressionCopie& p) {
        barre.emplace_back(p.fichiers, p.octets);
        EXPECT_EQ(p.fichiersTotal, 1);
        EXPECT_EQ(p.octetsTotal, taille);
        if (p.octets == 400000)
            WriteBytes(vu, "1");
    });
    EXPECT_FALSE(reussie) << ::testing::PrintToString(journal);
    // The last bytes told come with the end in one reading, or before it.
    std::erase(barre, std::pair<int, long long>{0, 900000});
    EXPECT_EQ(barre, (std::vector<std::pair<int, long long>>{{0, 0}, {0, 400000}, {0, 0}}));
}
