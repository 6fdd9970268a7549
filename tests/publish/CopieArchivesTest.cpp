#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Ftp.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/CopieArchives.h"
#include "publish/EtapeCopieArchives.h"
#include "publish/Textes.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

using namespace publish;
using vttest::ReadBytes;
using vttest::ServeurFtpTest;
using vttest::WriteBytes;
namespace fs = std::filesystem;

namespace {

struct FauxHote : HoteCopie {
    std::vector<std::string> journal, messages, effacementsFtp, effacementsDossier;
    std::vector<int> pauses;
    std::vector<OrdreSftp> ordres;
    std::string motDePasseSftp;
    std::string autorites;
    bool sftpReussi = true;

    void AjouteJournal(const std::string& l) override { journal.push_back(l); }
    void Message(const std::string& t) override { messages.push_back(t); }
    std::map<std::string, plat::Effacement> EffaceFichiersWebFTP(plat::ClientFtp& client, const std::string& r) override
    {
        effacementsFtp.push_back(r);
        if (effacementReel)
            return synchro::EffaceFichiersWebFTP(client, r);
        return {};
    }
    bool effacementReel = false;   // the stage's own emptying
    void EffaceFichiersWebRepertoire(const std::string& r) override { effacementsDossier.push_back(r); }
    void Attends(int ms) override { pauses.push_back(ms); }
    // What the connector tells done, in order (copy number, put in place), then, with
    // `finisComplets`, every later copy not put in place (nothing of it: every copy put in place,
    // where it succeeds); then `finSftp` runs before its end.
    std::vector<std::pair<int, bool>> finis;
    bool finisComplets = false;
    std::function<void()> finSftp;
    // The progress told while the connector ran.
    std::vector<ProgressionCopie> progressionsSftp;
    std::vector<long long> taillesSftp;  // of the copies, as the connector ran
    bool dansSftp = false;
    bool ExecuteSftp(const TParamSiteWeb&, const std::string& mdp, const OrdreSftp& o,
                     const std::function<void(int, bool)>& fichierFini,
                     const std::function<void(int, long long)>& /*octets*/) override
    {
        motDePasseSftp = mdp;
        ordres.push_back(o);
        for (const auto& [local, distant] : o.copies)
            taillesSftp.push_back(static_cast<long long>(fs::file_size(local)));
        dansSftp = true;
        for (const auto& [copie, enPlace] : finis)
            fichierFini(copie, enPlace);
        // Nothing scripted: a connector that succeeds tells every file put in place.
        for (size_t n = 1; finis.empty() && !finisComplets && sftpReussi && n <= o.copies.size(); ++n)
            fichierFini(static_cast<int>(n), true);
        for (size_t n = finis.empty() ? 1 : finis.back().first + 1; finisComplets && n <= o.copies.size(); ++n)
            fichierFini(static_cast<int>(n), false);
        if (finSftp)
            finSftp();
        dansSftp = false;
        return sftpReussi;
    }
    std::string FichierAutorites() override { return autorites; }
    void Progression(const ProgressionCopie& p) override
    {
        if (dansSftp)
            progressionsSftp.push_back(p);
        if (surProgression)
            surProgression(p);
    }
    std::function<void(const ProgressionCopie&)> surProgression;

    // The line before the last (a failed copy's report of what it left on the server).
    std::string AvantDernier() const { return journal.size() < 2 ? std::string() : journal[journal.size() - 2]; }

    std::string Journal() const
    {
        std::string r;
        for (const auto& l : journal)
            r += l + "\n";
        return r;
    }
};

TParamSiteWeb SiteFtp(const ServeurFtpTest& s, const std::string& protocole)
{
    TParamSiteWeb site;
    site.HostFTP = "127.0.0.1";
    site.PortFTP = std::to_string(s.Port());
    site.UserNameFTP = s.Utilisateur();
    site.PasswordFTP = s.MotDePasse();
    site.PasswordFTPchiffre = false;
    site.ProtocoleFTP = protocole;
    return site;
}

// A local site: base folder with the archives and pages, and the dossier's work/tmp.
struct SiteLocal {
    vttest::TempDir dossier;
    fs::path base = dossier / "base";
    fs::path tmp = base / "demo" / "work" / "tmp";
    SiteLocal()
    {
        fs::create_directories(tmp);
        WriteBytes(base / "fichiers_sources.zip", std::string("PK\x03\x04sources\r\n", 13));
        WriteBytes(base / "index.php", "<?php ?>");
        WriteBytes(base / ".htaccess.txt", "x");
        WriteBytes(base / "notes.doc", "pas copie");
        WriteBytes(base / "fichiers_systeme.zip", std::string("PK\x03\x04systeme\x80", 12));
        WriteBytes(tmp / "fichiers_sql.zip", std::string(300000, '\x5A'));
    }
    DemandeCopie Demande(const TParamSiteWeb& site, int type) const
    {
        DemandeCopie d;
        d.type = type;
        d.site = &site;
        d.racineDistante = "www/site";
        d.cheminDossierDistant = "demo";
        d.repertoireBase = base.string();
        d.repertoireTmpLocal = tmp.string();
        return d;
    }
};

} // namespace

// Sources, system and tables over FTP and FTPS: every file arrives with its bytes in folders
// made on the way, and the local archives go only after success.
TEST(CopieArchives, SendsArchivesOverFtpAndFtps)
{
    for (const std::string protocole : {"FTP", "FTPS"}) {
        SCOPED_TRACE(protocole);
        vttest::TempDir racine;
        ServeurFtpTest serveur(racine.str(), protocole == "FTPS");
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib / python3-openssl (scripts/deps.sh)";
        SiteLocal local;
        TParamSiteWeb site = SiteFtp(serveur, protocole);
        if (protocole == "FTPS") {  // the stored, framed form
            site.PasswordFTP = EncadreMotPasseCompte(serveur.MotDePasse());
            site.PasswordFTPchiffre = true;
        }
        FauxHote hote;
        hote.autorites = serveur.Certificat();
        CopieArchives copie(hote);

        ASSERT_TRUE(copie.Execute(local.Demande(site, synchro::TransfertSources))) << hote.Journal();
        const fs::path www = racine.path() / "www" / "site";
        EXPECT_EQ(ReadBytes(www / "fichiers_sources.zip"), std::string("PK\x03\x04sources\r\n", 13));
        EXPECT_EQ(ReadBytes(www / "index.php"), "<?php ?>");
        EXPECT_EQ(ReadBytes(www / ".htaccess.txt"), "x");
        EXPECT_FALSE(fs::exists(www / "notes.doc"));
        EXPECT_FALSE(fs::exists(local.base / "fichiers_sources.zip"));
        EXPECT_TRUE(fs::exists(local.base / "index.php"));
        EXPECT_EQ(hote.effacementsFtp, std::vector<std::string>{"www/site"});
        EXPECT_EQ(hote.journal.at(0), "Copie de l'archive <fichiers_sources.zip> vers le site distant - protocole : " +
                                          protocole);

        ASSERT_TRUE(copie.Execute(local.Demande(site, synchro::TransfertSysteme))) << hote.Journal();
        EXPECT_EQ(ReadBytes(www / "fichiers_systeme.zip"), std::string("PK\x03\x04systeme\x80", 12));
        EXPECT_FALSE(fs::exists(local.base / "fichiers_systeme.zip"));

        ASSERT_TRUE(copie.Execute(local.Demande(site, synchro::TransfertTables))) << hote.Journal();
        EXPECT_EQ(ReadBytes(www / "demo" / "work" / "tmp" / "fichiers_sql.zip"), std::string(300000, '\x5A'));
        EXPECT_TRUE(fs::exists(local.tmp / "fichiers_sql.zip"));

        EXPECT_TRUE(hote.messages.empty());
        EXPECT_EQ(hote.Journal().find(serveur.MotDePasse()), std::string::npos);
    }
}

// An account that may not rename gets every file of two publications straight under its name,
// and the journal says so of each file, with the server's refusal of the trial's rename; no hidden
// file stays.
TEST(CopieArchives, AnAccountThatMayNotRenameGetsEveryFileAndTheJournalSaysHow)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false, "publieur", "m0t-de-passe", -1, false, false, "elradmwMT");
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    const TParamSiteWeb site = SiteFtp(serveur, "FTP");
    const fs::path www = racine.path() / "www" / "site";
    for (const std::string version : {"1", "2"}) {
        SCOPED_TRACE("publication " + version);
        SiteLocal local;
        WriteBytes(local.base / "index.php", "<?php " + version + " ?>");
        FauxHote hote;
        CopieArchives copie(hote);
        ASSERT_TRUE(copie.Execute(local.Demande(site, synchro::TransfertSources))) << hote.Journal();
        EXPECT_EQ(ReadBytes(www / "index.php"), "<?php " + version + " ?>");
        EXPECT_EQ(ReadBytes(www / "fichiers_sources.zip"), std::string("PK\x03\x04sources\r\n", 13));
        for (const std::string nom : {"fichiers_sources.zip", "index.php"})
            EXPECT_NE(hote.Journal().find(plat::Complete(textes::publish::NoteEnvoiFichier,
                                                         {nom, plat::Complete(plat::textes::EnvoiDirect,
                                                                              {plat::Complete(plat::textes::PourquoiDirectRenommages,
                                                                                              {"550 Not enough privileges."}),
                                                                               nom})})),
                      std::string::npos)
                << nom << "\n" << hote.Journal();
        EXPECT_EQ(hote.Journal().find("*** ERREUR"), std::string::npos) << hote.Journal();
        for (const auto& e : fs::directory_iterator(www))
            EXPECT_NE(e.path().extension(), ".part") << e.path();
    }
}

// Remote to local: only "fichiers_sql.zip" is fetched from the listing, nothing else that ends in
// zip, and no name that would leave the local folder.
TEST(CopieArchives, FetchesOnlyTheDumpArchive)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret());
    const fs::path distant = racine.path() / "www" / "site" / "demo" / "work" / "tmp";
    fs::create_directories(distant / "dossier.zip");
    WriteBytes(distant / "fichiers_sql.zip", "dump");
    WriteBytes(distant / "autre.zip", "autre");
    WriteBytes(distant / "xfichiers_sql.zip", "autre");
    SiteLocal local;
    fs::remove(local.tmp / "fichiers_sql.zip");
    TParamSiteWeb site = SiteFtp(serveur, "FTP");
    FauxHote hote;
    CopieArchives copie(hote);
    DemandeCopie d = local.Demande(site, synchro::TransfertTables);
    d.sens = DistantVersLocal;
    ASSERT_TRUE(copie.Execute(d)) << hote.Journal();
    EXPECT_EQ(ReadBytes(local.tmp / "fichiers_sql.zip"), "dump");
    std::vector<std::string> recus;
    for (const auto& e : fs::directory_iterator(local.tmp))
        recus.push_back(e.path().filename().string());
    EXPECT_EQ(recus, std::vector<std::string>{"fichiers_sql.zip"});
    EXPECT_EQ(hote.journal.at(0), "Copie de l'archive <fichiers_sql.zip> vers le site local");

    // The local disk fills up during the download: failure, the earlier file stays whole.
    WriteBytes(distant / "fichiers_sql.zip", std::string(200000, 'd'));
    {
        vttest::LimiteTailleFichiers limite(1000);
        EXPECT_FALSE(copie.Execute(d));
    }
    EXPECT_EQ(ReadBytes(local.tmp / "fichiers_sql.zip"), "dump");
    EXPECT_EQ(hote.journal.back(), textes::publish::ArchiveSqlNonRecueInterruption) << hote.Journal();
    EXPECT_NE(hote.AvantDernier().find("*** ERREUR *** - R\xE9" "ception du fichier <fichiers_sql.zip> impossible"),
              std::string::npos)
        << hote.Journal();

    // A remote folder that does not exist stops the stage with an error.
    fs::remove_all(racine.path() / "www");
    EXPECT_FALSE(copie.Execute(d));
    EXPECT_EQ(hote.journal.back(), textes::publish::ArchiveSqlNonRecueInterruption) << hote.Journal();
    EXPECT_NE(hote.AvantDernier().find("*** ERREUR *** - Dossier distant <"), std::string::npos) << hote.Journal();

    // A listed name that would leave the local folder is refused by the same check as the SFTP
    // connector's; not being the dump, it is journaled and passed over, and the dump arrives.
    // A trailing space makes another name; the tail of a name after a line break is no entry.
    fs::create_directories(distant);
    WriteBytes(distant / "fichiers_sql.zip", "dump 2");
    WriteBytes(distant / "..\\fichiers_sql.zip", "hostile");
    WriteBytes(distant / "fichiers_sql.zip ", "espace");
    WriteBytes(distant / "notes\ntype=file;size=7; c:pwned.zip", "hostile");
    const size_t avant = hote.journal.size();
    EXPECT_TRUE(copie.Execute(d)) << hote.Journal();
    EXPECT_EQ(ReadBytes(local.tmp / "fichiers_sql.zip"), "dump 2");
    const std::vector<std::string> lignes(hote.journal.begin() + static_cast<long>(avant), hote.journal.end());
    for (const char* attendu : {"Nom de fichier distant refus\xE9, fichier non copi\xE9 : <..\\fichiers_sql.zip>",
                                "Nom de fichier distant refus\xE9, fichier non copi\xE9 : <c:pwned.zip>"})
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), attendu), lignes.end()) << attendu << "\n" << hote.Journal();
    for (const std::string& ligne : lignes)
        EXPECT_EQ(ligne.find("*** ERREUR"), std::string::npos) << ligne;
    std::vector<std::string> apres;
    for (const auto& e : fs::directory_iterator(local.tmp))
        apres.push_back(e.path().filename().string());
    EXPECT_EQ(apres, std::vector<std::string>{"fichiers_sql.zip"});
    EXPECT_FALSE(fs::exists(local.tmp.parent_path() / "fichiers_sql.zip"));

    // No dump on the server: the restore would take the earlier one, the stage fails saying so.
    fs::remove(distant / "fichiers_sql.zip");
    EXPECT_FALSE(copie.Execute(d));
    EXPECT_EQ(hote.journal.back(), textes::publish::ArchiveSqlNonRecueInterruption) << hote.Journal();
    EXPECT_EQ(hote.AvantDernier(),
              "*** ERREUR *** - L'archive <fichiers_sql.zip> n'a pas \xE9t\xE9 re\xE7ue du dossier distant "
              "<www/site/demo/work/tmp>")
        << hote.Journal();
    EXPECT_EQ(ReadBytes(local.tmp / "fichiers_sql.zip"), "dump 2");
}

// Failures end the stage with false, journaled, and keep the local archives.
TEST(CopieArchives, FailuresEndTheStageAndKeepLocalArchives)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret());
    SiteLocal local;
    TParamSiteWeb site = SiteFtp(serveur, "FTP");
    {   // The upload is refused (a folder holds the archive's name).
        fs::create_directories(racine.path() / "www" / "site" / "fichiers_sources.zip");
        FauxHote hote;
        CopieArchives copie(hote);
        EXPECT_FALSE(copie.Execute(local.Demande(site, synchro::TransfertSources)));
        EXPECT_TRUE(fs::exists(local.base / "fichiers_sources.zip"));
        EXPECT_TRUE(hote.journal.back().starts_with(
            plat::Complete(textes::publish::CopieInterrompueEnvoi, {"fichiers_sources.zip"})))
            << hote.Journal();
        EXPECT_NE(hote.AvantDernier().find("*** ERREUR *** - Envoi du fichier <fichiers_sources.zip> impossible"),
                  std::string::npos)
            << hote.Journal();
        fs::remove_all(racine.path() / "www");
    }
    {   // A remote folder that cannot be entered nor made.
        WriteBytes(racine.path() / "bloque", "fichier");
        FauxHote hote;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(site, synchro::TransfertSysteme);
        d.racineDistante = "bloque/site";
        EXPECT_FALSE(copie.Execute(d));
        EXPECT_TRUE(fs::exists(local.base / "fichiers_systeme.zip"));
        EXPECT_EQ(hote.journal.back(), std::string(textes::publish::CopieInterrompue) +
                                           std::string(textes::publish::AucunFichierMisEnPlace) +
                                           plat::Complete(textes::publish::FichiersNonEnvoyes,
                                                          {"<fichiers_sources.zip>, <fichiers_systeme.zip>"}))
            << hote.Journal();
        EXPECT_NE(hote.AvantDernier().find("*** ERREUR *** - Dossier distant </bloque> inaccessible"),
                  std::string::npos)
            << hote.Journal();
    }
    {   // A port that is not a number.
        TParamSiteWeb mauvais = site;
        mauvais.PortFTP = "21a";
        FauxHote hote;
        CopieArchives copie(hote);
        EXPECT_FALSE(copie.Execute(local.Demande(mauvais, synchro::TransfertSources)));
        EXPECT_EQ(hote.journal, (std::vector<std::string>{"Port FTP invalide : <21a>", "Connexion FTP Impossible"}));
    }
    {   // Server stopped: the connection fails, nothing is deleted.
        serveur.Arrete();
        FauxHote hote;
        CopieArchives copie(hote);
        EXPECT_FALSE(copie.Execute(local.Demande(site, synchro::TransfertSources)));
        EXPECT_EQ(hote.journal.back(), "Connexion FTP Impossible");
        EXPECT_TRUE(fs::exists(local.base / "fichiers_sources.zip"));
        std::string message;
        EXPECT_FALSE(copie.ReconnecteFtp(local.Demande(site, synchro::TransfertSources), message));
        EXPECT_EQ(hote.pauses, (std::vector<int>{5000, 5000}));
    }
}

// A copy stopped by its owner ends with one line saying what it left on the server: the files
// put in place before, the one under way (its own line says what the server holds of it), the
// files not sent (each named once, though two masks list it) and the emptying asked first; a
// fetch, that nothing came nor changed. A copy that fails with no stop asked says none of it.
TEST(CopieArchives, AStoppedCopySaysWhatItLeftOnTheServer)
{
    namespace T = textes::publish;
    struct Cas {
        const char* quoi;
        int type;
        int sens;
        int fichiersAvantArret;   // -1: stopped before it starts
        std::string attendue;     // the last line
    };
    const Cas cas[] = {
        {"upload stopped before it starts", synchro::TransfertSources, LocalVersDistant, -1,
         std::string(T::CopieAnnulee) + std::string(T::AucunFichierMisEnPlace)},
        {"fetch stopped before it starts", synchro::TransfertTables, DistantVersLocal, -1,
         std::string(T::ArchiveSqlNonRecueAnnulation)},
        {"upload stopped at its second file", synchro::TransfertSources, LocalVersDistant, 1,
         plat::Complete(T::CopieAnnuleePendantEnvoi, {"fichiers_systeme.zip"}) +
             plat::Complete(T::EffacementDemande, {"/www/site"}) +
             plat::Complete(T::FichiersMisEnPlace, {"<fichiers_sources.zip>"}) +
             plat::Complete(T::FichiersNonEnvoyes, {"<index.php>, <.htaccess.txt>"})},
        {"upload stopped once connected, before its first file", synchro::TransfertSources, LocalVersDistant, 0,
         std::string(T::CopieAnnulee) + plat::Complete(T::EffacementDemande, {"/www/site"}) +
             std::string(T::AucunFichierMisEnPlace) +
             plat::Complete(T::FichiersNonEnvoyes, {"<fichiers_sources.zip>, <fichiers_systeme.zip>, <index.php>, "
                                                    "<.htaccess.txt>"})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        vttest::TempDir racine;
        ServeurFtpTest serveur(racine.str(), false);
        ASSERT_TRUE(serveur.Pret());
        SiteLocal local;
        TParamSiteWeb site = SiteFtp(serveur, "FTP");
        FauxHote hote;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(site, c.type);
        d.sens = c.sens;
        if (c.fichiersAvantArret < 0)
            d.arret.Demande();
        hote.surProgression = [&](const ProgressionCopie& p) {
            if (p.fichiers == c.fichiersAvantArret)
                d.arret.Demande();
        };
        EXPECT_FALSE(copie.Execute(d));
        ASSERT_FALSE(hote.journal.empty());
        EXPECT_EQ(hote.journal.back(), c.attendue) << hote.Journal();
        const fs::path www = racine.path() / "www" / "site";
        EXPECT_EQ(fs::exists(www / "fichiers_sources.zip"), c.fichiersAvantArret > 0);
        EXPECT_FALSE(fs::exists(www / "index.php"));
        EXPECT_TRUE(fs::exists(local.base / "fichiers_sources.zip"));
    }
    {   // No stop asked: the failure's own lines, nothing about a cancel.
        FauxHote hote;
        CopieArchives copie(hote);
        SiteLocal local;
        TParamSiteWeb site;
        site.HostFTP = "127.0.0.1";
        site.PortFTP = std::to_string(vttest::PortFerme());
        site.ProtocoleFTP = "FTP";
        EXPECT_FALSE(copie.Execute(local.Demande(site, synchro::TransfertSources)));
        EXPECT_EQ(hote.journal.back(), "Connexion FTP Impossible") << hote.Journal();
    }
}

// A sources' copy stopped just after the emptying of the remote folder (at its first progress,
// its first upload then cut at once): each file not sent that the emptying deleted gets its line
// saying that it is missing on the server, in the words the SFTP connector uses (the cut one by
// the client's own line); one the emptying left has none, and the stop's summary names them.
TEST(CopieArchives, AStopAfterTheEmptyingSaysWhatIsMissing)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret());
    const fs::path www = racine.path() / "www" / "site";
    fs::create_directories(www);
    for (const char* nom : {"fichiers_sources.zip", "index.php"})
        WriteBytes(www / nom, "ancien");
    SiteLocal local;
    const TParamSiteWeb site = SiteFtp(serveur, "FTP");
    FauxHote hote;
    hote.effacementReel = true;
    CopieArchives copie(hote);
    DemandeCopie d = local.Demande(site, synchro::TransfertSources);
    hote.surProgression = [&](const ProgressionCopie&) { d.arret.Demande(); };
    EXPECT_FALSE(copie.Execute(d));
    for (const std::string nom : {"fichiers_sources.zip", "index.php"}) {
        EXPECT_FALSE(fs::exists(www / nom)) << nom;
        const std::string ligne = plat::Complete(
            textes::publish::ErreurEnvoiFichier,
            {nom, std::string(plat::textes::TransfertAnnule) + " ; " + plat::Complete(plat::textes::FichierManquant, {nom})});
        EXPECT_NE(std::find(hote.journal.begin(), hote.journal.end(), ligne), hote.journal.end())
            << ligne << "\n" << hote.Journal();
    }
    for (const std::string nom : {"fichiers_systeme.zip", ".htaccess.txt"})
        EXPECT_EQ(hote.Journal().find("<" + nom + "> impossible"), std::string::npos) << hote.Journal();
    EXPECT_EQ(hote.journal.back(),
              plat::Complete(textes::publish::CopieAnnuleePendantEnvoi, {"fichiers_sources.zip"}) +
                  plat::Complete(textes::publish::EffacementDemande, {"/www/site"}) +
                  std::string(textes::publish::AucunAutreFichierMisEnPlace) +
                  plat::Complete(textes::publish::FichiersNonEnvoyes, {"<fichiers_systeme.zip>, <index.php>, <.htaccess.txt>"}));
}

// A copy over FTP or FTPS that a failure ends once connected says last what it left on the
// server, as a cancelled one does: the files put in place, the one whose upload failed (its own
// line, the client's message, says what the server holds of it), the files not sent (each named
// once), the emptying asked first. Against a real server: an upload answered with a refusal, its
// copy's and then its own under its name (FTPS's "522" that a server requiring TLS session reuse
// gives) or with a dropped connection,
// an account that may not write, a reconnection that fails after the emptying lost the
// connection, and the chosen archive's upload.
TEST(CopieArchives, AFailedCopySaysWhatItLeftOnTheServer)
{
    namespace T = textes::publish;
    struct Cas {
        const char* quoi;
        bool tls;
        std::string permissions;
        std::string consigne, contenu;   // the server's control (serveur_ftp.py)
        int type;
        std::string echoue;              // the file whose upload failed; empty: none began
        std::string attendue;            // the last line
    };
    const std::string tous = "<fichiers_sources.zip>, <fichiers_systeme.zip>, <index.php>, <.htaccess.txt>";
    const std::string apresSources = plat::Complete(T::CopieInterrompueEnvoi, {"fichiers_systeme.zip"}) +
                                     plat::Complete(T::EffacementDemande, {"/www/site"}) +
                                     plat::Complete(T::FichiersMisEnPlace, {"<fichiers_sources.zip>"}) +
                                     plat::Complete(T::FichiersNonEnvoyes, {"<index.php>, <.htaccess.txt>"});
    const Cas cas[] = {
        {"FTPS, the second upload refused", true, "", "ftp-refuse-envois",
         "fichiers_systeme.zip|522 SSL connection failed: session reuse required", synchro::TransfertSources,
         "fichiers_systeme.zip", apresSources},
        {"FTP, the connection dropped at the second upload", false, "", "ftp-coupe-envoi", "fichiers_systeme.zip",
         synchro::TransfertSources, "fichiers_systeme.zip", apresSources},
        {"FTP, an account that may not write", false, "elradfmMT", "", "", synchro::TransfertSources,
         "fichiers_sources.zip",
         plat::Complete(T::CopieInterrompueEnvoi, {"fichiers_sources.zip"}) +
             plat::Complete(T::EffacementDemande, {"/www/site"}) + std::string(T::AucunAutreFichierMisEnPlace) +
             plat::Complete(T::FichiersNonEnvoyes, {"<fichiers_systeme.zip>, <index.php>, <.htaccess.txt>"})},
        {"FTP, the server gone during the emptying: the reconnection fails", false, "", "ftp-arret-apres-suppression",
         "sans-reponse", synchro::TransfertSources, "",
         std::string(T::CopieInterrompue) + plat::Complete(T::EffacementDemande, {"/www/site"}) +
             std::string(T::AucunFichierMisEnPlace) + plat::Complete(T::FichiersNonEnvoyes, {tous})},
        {"FTP, the chosen archive's upload refused", false, "", "ftp-refuse-envois", "Maj.zip",
         synchro::TransfertArchive, "Maj.zip",
         plat::Complete(T::CopieInterrompueEnvoi, {"Maj.zip"}) + std::string(T::AucunAutreFichierMisEnPlace)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        vttest::TempDir racine;
        ServeurFtpTest serveur(racine.str(), c.tls, "publieur", "m0t-de-passe", -1, false, true, c.permissions);
        ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
        const fs::path www = racine.path() / "www" / "site";
        fs::create_directories(www);
        WriteBytes(www / "ancien.php", "ancien");
        if (!c.consigne.empty())
            serveur.Prevoit(c.consigne, c.contenu);
        SiteLocal local;
        WriteBytes(local.dossier / "Maj.zip", "maj");
        TParamSiteWeb site = SiteFtp(serveur, c.tls ? "FTPS" : "FTP");
        FauxHote hote;
        hote.autorites = serveur.Certificat();
        hote.effacementReel = true;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(site, c.type);
        d.fichierArchive = (local.dossier / "Maj.zip").string();
        EXPECT_FALSE(copie.Execute(d));
        if (!c.consigne.empty()) {
            EXPECT_TRUE(serveur.ConsigneAtteinte(c.consigne)) << hote.Journal();
        }
        ASSERT_GE(hote.journal.size(), 2u) << hote.Journal();
        EXPECT_EQ(hote.journal.back(), c.attendue) << hote.Journal();
        // Just above: the failure's own line, the client's message saying what the server holds.
        const std::string& avant = hote.journal[hote.journal.size() - 2];
        if (c.echoue.empty()) {
            EXPECT_EQ(avant, std::string(T::ConnexionFtpImpossible));
        } else {
            const std::string envoi = plat::Complete(T::ErreurEnvoiFichier, {c.echoue, ""});
            EXPECT_TRUE(avant.starts_with(envoi) && avant.size() > envoi.size()) << avant;
        }
        EXPECT_EQ(fs::exists(www / "fichiers_sources.zip"), c.attendue == apresSources);
        EXPECT_FALSE(fs::exists(www / "fichiers_systeme.zip"));
        EXPECT_FALSE(fs::exists(www / "index.php"));
        EXPECT_FALSE(fs::exists(www / "Maj.zip"));
        EXPECT_TRUE(fs::exists(local.base / "fichiers_sources.zip"));
    }
}

// The chosen archive: checks of the path, then the upload into the remote root.
TEST(CopieArchives, ChosenArchive)
{
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret());
    SiteLocal local;
    TParamSiteWeb site = SiteFtp(serveur, "FTP");
    WriteBytes(local.base / "Maj.ZIP", "maj");
    WriteBytes(local.base / "maj.zip.bak", "bak");
    struct Cas {
        std::string fichier;
        std::string journal;
    } cas[] = {
        {"", "*** ERREUR **** - Aucun fichier \xE0 transf\xE9rer n'a \xE9t\xE9 saisie"},
        {(local.base / "absent.zip").string(),
         "*** ERREUR *** - Le fichier <" + (local.base / "absent.zip").string() + "> est inexistant"},
        {(local.base / "maj.zip.bak").string(), "*** ERREUR *** - Le fichier <" +
                                                    (local.base / "maj.zip.bak").string() +
                                                    "> doit \xEAtre une archive de type zip"},
    };
    for (const auto& c : cas) {
        FauxHote hote;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(site, synchro::TransfertArchive);
        d.fichierArchive = c.fichier;
        EXPECT_FALSE(copie.Execute(d));
        EXPECT_EQ(hote.journal, std::vector<std::string>{c.journal});
    }
    {   // The remote root of the chosen archive is not made: a missing one is an error.
        FauxHote hote;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(site, synchro::TransfertArchive);
        d.fichierArchive = (local.base / "Maj.ZIP").string();
        EXPECT_FALSE(copie.Execute(d));
        EXPECT_EQ(hote.journal.back(), std::string(textes::publish::CopieInterrompue) +
                                           std::string(textes::publish::AucunFichierMisEnPlace) +
                                           plat::Complete(textes::publish::FichiersNonEnvoyes, {"<Maj.ZIP>"}))
            << hote.Journal();
        EXPECT_NE(hote.AvantDernier().find("*** ERREUR *** - Dossier distant </www> inaccessible"), std::string::npos)
            << hote.Journal();
    }
    fs::create_directories(racine.path() / "www" / "site");
    FauxHote hote;
    CopieArchives copie(hote);
    DemandeCopie d = local.Demande(site, synchro::TransfertArchive);
    d.racineDistante = "/www/site/";
    d.fichierArchive = (local.base / "Maj.ZIP").string();
    ASSERT_TRUE(copie.Execute(d)) << hote.Journal();
    EXPECT_EQ(ReadBytes(racine.path() / "www" / "site" / "Maj.ZIP"), "maj");
    EXPECT_EQ(hote.journal.at(0), "Copie de l'archive <Maj.ZIP> vers le serveur distant - protocole : FTP");
}

// Folder sites: a plain copy; SFTP sites: the order handed to the connector.
TEST(CopieArchives, FolderCopyAndSftpOrder)
{
    SiteLocal local;
    vttest::TempDir distant;
    TParamSiteWeb site;
    site.RepertoireDistant = distant.str();
    FauxHote hote;
    CopieArchives copie(hote);
    DemandeCopie d = local.Demande(site, synchro::TransfertSysteme);
    d.racineDistante = site.RepertoireDistant;
    ASSERT_TRUE(copie.Execute(d)) << hote.Journal();
    EXPECT_EQ(ReadBytes(distant / "fichiers_systeme.zip"), std::string("PK\x03\x04systeme\x80", 12));
    EXPECT_EQ(ReadBytes(distant / "fichiers_sources.zip"), std::string("PK\x03\x04sources\r\n", 13));
    EXPECT_FALSE(fs::exists(local.base / "fichiers_systeme.zip"));
    // The remote folder, stored in the Windows form, is named in the system's form.
    EXPECT_EQ(hote.journal.at(0), "Copie de l'archive <fichiers_systeme.zip> vers le site distantCopie de <" +
                                      local.base.string() + "> \xE0 <" + distant.str() + ">");
    // Every archive of the base folder goes, the sources' left by an earlier run too: named.
    EXPECT_EQ(hote.journal.at(1), "Fichiers \xE0 copier : <fichiers_sources.zip>, <fichiers_systeme.zip>");

    TParamSiteWeb sftp;
    sftp.ProtocoleFTP = "SFTP";
    sftp.PasswordFTPchiffre = false;
    sftp.PasswordFTP = "clair";
    FauxHote h2;
    CopieArchives c2(h2);
    ASSERT_TRUE(c2.Execute(local.Demande(sftp, synchro::TransfertSources)));
    ASSERT_EQ(h2.ordres.size(), 1u);
    const OrdreSftp& o = h2.ordres[0];
    EXPECT_TRUE(o.envoi);
    EXPECT_EQ(o.cheminFichiersWeb, "www/site");
    EXPECT_TRUE(o.viderRepertoireWeb);
    EXPECT_EQ(o.masqueSuppression, "*.zip,*.php,*.htm,*.html,*.ico,*.txt,.htaccess.*,*.png");
    EXPECT_EQ(h2.motDePasseSftp, "clair");
    bool sources = false;
    for (const auto& [chemin, nom] : o.copies) {
        sources = sources || nom == "fichiers_sources.zip";
        EXPECT_EQ(chemin, (local.base / nom).string());   // what the connector's report quotes
    }
    EXPECT_TRUE(sources);
    // A file that two masks take goes twice, named once.
    const std::string liste =
        "Fichiers \xE0 copier : <fichiers_sources.zip>, <index.php>, <.htaccess.txt>";
    EXPECT_NE(std::find(h2.journal.begin(), h2.journal.end(), liste), h2.journal.end()) << h2.Journal();
    // A failed connector run keeps the archives.
    WriteBytes(local.base / "fichiers_sources.zip", "z");
    h2.sftpReussi = false;
    EXPECT_FALSE(c2.Execute(local.Demande(sftp, synchro::TransfertSources)));
    EXPECT_TRUE(fs::exists(local.base / "fichiers_sources.zip"));
}

// A copy over SFTP follows the connector: the progress counts each file it tells put in place,
// with its bytes, while it runs (one not put in place counts for nothing), and a copy that failed
// or was stopped says last which files it put in place (the
// connector's own lines say what became of the others); where the connector did not tell every
// file (killed, or no report), it says that it does not know the others.
TEST(CopieArchives, SftpCopyFollowsTheConnectorAndNamesWhatItPutInPlace)
{
    namespace T = textes::publish;
    struct Cas {
        const char* quoi;
        int type;
        std::vector<std::pair<int, bool>> finis;
        bool complets, reussi, arret;
        std::string fin;  // what the last line says after "Copie annulée" or "Copie interrompue"
    };
    const Cas cas[] = {
        {"every file put in place (.htaccess.txt twice: two masks take it)", synchro::TransfertSources,
         {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}}, true, true, false, ""},
        {"stopped after two files put in place", synchro::TransfertSources, {{1, true}, {2, true}}, true, false, true,
         plat::Complete(T::FichiersMisEnPlace, {"<fichiers_sources.zip>, <fichiers_systeme.zip>"})},
        {"the second one not put in place, then a cut", synchro::TransfertSources, {{1, true}, {2, false}, {3, true}},
         true, false, false, plat::Complete(T::FichiersMisEnPlace, {"<fichiers_sources.zip>, <index.php>"})},
        {"nothing put in place", synchro::TransfertSources, {}, true, false, false, std::string(T::AucunFichierMisEnPlace)},
        {"killed after its first file", synchro::TransfertSources, {{1, true}}, false, false, true,
         plat::Complete(T::FichiersMisEnPlace, {"<fichiers_sources.zip>"}) + std::string(T::AutresMisEnPlaceInconnus)},
        {"no report", synchro::TransfertSources, {}, false, false, false, std::string(T::MisEnPlaceInconnus)},
        {"the chosen archive, stopped once it was put in place", synchro::TransfertArchive, {{1, true}}, true, false,
         true, plat::Complete(T::FichiersMisEnPlace, {"<maj.zip>"})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SiteLocal local;
        WriteBytes(local.dossier / "maj.zip", "maj");
        TParamSiteWeb sftp;
        sftp.ProtocoleFTP = "SFTP";
        FauxHote hote;
        hote.finis = c.finis;
        hote.finisComplets = c.complets;
        hote.sftpReussi = c.reussi;
        CopieArchives copie(hote);
        DemandeCopie d = local.Demande(sftp, c.type);
        d.fichierArchive = (local.dossier / "maj.zip").string();
        hote.finSftp = [&] {
            if (c.arret)
                d.arret.Demande();
        };
        EXPECT_EQ(copie.Execute(d), c.reussi);
        ASSERT_EQ(hote.ordres.size(), 1u);
        const size_t copies = hote.ordres[0].copies.size();
        // The progress moves with each file told, while the connector runs: the files put in
        // place and their bytes.
        std::vector<std::pair<int, long long>> fichiers, attendus;
        for (const ProgressionCopie& p : hote.progressionsSftp) {
            fichiers.emplace_back(p.fichiers, p.octets);
            EXPECT_EQ(p.fichiersTotal, static_cast<int>(copies));
        }
        std::vector<std::pair<int, bool>> dits = c.finis;
        for (size_t n = c.finis.empty() ? 1 : c.finis.back().first + 1; c.complets && n <= copies; ++n)
            dits.emplace_back(static_cast<int>(n), false);
        std::pair<int, long long> enPlace{0, 0};
        for (const auto& [copie, place] : dits) {
            if (place)
                enPlace = {enPlace.first + 1, enPlace.second + hote.taillesSftp[static_cast<size_t>(copie - 1)]};
            attendus.push_back(enPlace);
        }
        EXPECT_EQ(fichiers, attendus);
        if (c.reussi) {
            EXPECT_EQ(hote.journal.back().find(std::string(T::CopieInterrompue)), std::string::npos) << hote.Journal();
            continue;
        }
        EXPECT_EQ(hote.journal.back(), std::string(c.arret ? T::CopieAnnulee : T::CopieInterrompue) + c.fin)
            << hote.Journal();
    }
}

// A program folder whose key cannot be used (what bears its name is a folder, a link or another
// kind of file): the journal of an upload over FTP and over SFTP says once what that means for
// the publication and what to do, and the stage still sends every file; with a key, nothing.
TEST(CopieArchives, AnUnusableKeyIsSaidOnceInTheJournal)
{
    const struct {
        const char* nom;
        void (*prepare)(const fs::path& cle);
        const char* cause;
    } cas[] = {
        {"a folder", [](const fs::path& c) { fs::create_directories(c); }, "est un dossier"},
        {"a link", [](const fs::path& c) { fs::create_symlink(c.string() + ".ailleurs", c); }, "est un lien symbolique"},
        {"a pipe", [](const fs::path& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, "n'est pas un fichier ordinaire"},
        {"a usable key", nullptr, nullptr},
    };
    vttest::TempDir racine;
    ServeurFtpTest serveur(racine.str(), false);
    ASSERT_TRUE(serveur.Pret()) << "python3-pyftpdlib (scripts/deps.sh)";
    for (const auto& c : cas) {
        for (const std::string protocole : {"FTP", "SFTP"}) {
            SCOPED_TRACE(std::string(c.nom) + ", " + protocole);
            vttest::TempDir prog;
            vttest::ProgrammeDans programme{prog.path()};
            const fs::path cle = prog / "cle-programme";
            if (c.prepare)
                c.prepare(cle);
            SiteLocal local;
            TParamSiteWeb site = SiteFtp(serveur, protocole);
            FauxHote hote;
            CopieArchives copie(hote);
            ASSERT_TRUE(copie.Execute(local.Demande(site, synchro::TransfertSources))) << hote.Journal();
            const std::string debut = plat::Complete(textes::publish::CleProgrammeAbsente, {"", ""}).substr(0, 30);
            std::vector<std::string> lignes;
            for (const std::string& l : hote.journal)
                if (l.starts_with(debut))
                    lignes.push_back(l);
            if (!c.prepare) {
                EXPECT_TRUE(lignes.empty()) << hote.Journal();
                continue;
            }
            ASSERT_EQ(lignes.size(), 1u) << hote.Journal();
            EXPECT_NE(lignes[0].find(cle.string() + " " + c.cause), std::string::npos) << lignes[0];
            EXPECT_NE(lignes[0].find("retirez " + cle.string()), std::string::npos) << lignes[0];
            EXPECT_EQ(fs::symlink_status(cle).type() == fs::file_type::regular, false);
            if (protocole == "FTP")
                EXPECT_EQ(ReadBytes(racine.path() / "www" / "site" / "index.php"), "<?php ?>");
            else
                EXPECT_EQ(hote.ordres.size(), 1u);
        }
    }
}
