// The site, e-mail and Exchange commands of the main window: the dialogs driven as a user would
// and the files that result, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <sys/inotify.h>
#include <unistd.h>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamEMail.h"
#include "dossier/TextesSites.h"
#include "dossier/qt/FenParamSitesWeb.h"
#include "dossier/qt/FenPtesEMail.h"
#include "dossier/qt/FenPtesSiteWeb.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/AttenteProgramme.h"
#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/LectureGroupee.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "shell/qt/CommandesSites.h"
#include "support/AttenteGui.h"
#include "support/FausseAttenteProgramme.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"
#include "support/VerrouAutreProgramme.h"

namespace {

using namespace plat::litteraux;

using vttest::QuandModal;

// Written in the exact form the save gives back: same fields, same order. A site nobody edits must
// come out byte for byte, so a field added to the saved line has to be added here too.
const std::string LigneLocal = "NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;PortBDD=3306;"
                               "DBName=crm;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
                               "UtilisateurEmail=;UrlSite=http://127.0.0.1:9/vt;ForcerHTTPS=0";
// [BDD] stays the last section, because tests add ParamBDD lines by plain concatenation and these
// must land in it. As it stands it holds no site, so a save of the sites must leave this file as
// it was.
const std::string ConfigInitial = "[GENERAL]\r\nCharSet=ISO-8859-15\r\nEMail=Host=smtp;Port=25;Securite=tls;"
                                  "Authentification=1;DesactiverControleCertificat=0;DebugEmail=1\r\n"
                                  "[EXCHANGE]\r\nTableCalendrier=agenda\r\nTableContacts=clients\r\n"
                                  "[BDD]\r\nTable1=x\r\n";
// Built from LigneLocal, so it has to stay below it: constants of one source file are initialised
// in order. The [autre] section after [crm] shows that a save inserts its lines inside [crm] and
// leaves another dossier's section alone.
const std::string DossiersInitial = "[Dossiers]\r\nDossierCourant=crm\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=" +
                                    LigneLocal + "\r\n[autre]\r\nParamBDD1=NomCle=X\r\n";

// An open dossier "crm" with its description and e-mail record read from its files.
class CommandesSites : public ::testing::Test {
protected:
    // The files are written first because the loads below read them. The program's globals are
    // then pointed at the fixture's own objects, which the commands use as if a dossier had been
    // opened.
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "crm" / "system");
        vttest::WriteBytes(Config(), ConfigInitial);
        vttest::WriteBytes(Dossiers(), DossiersInitial);
        dossier = std::make_unique<TDossierOuvert>((dir / "crm").string(), dir.str(), "crm");
        DossierOuvert = dossier.get();
        const std::string dossiersConf = Dossiers().string();
        bdd.ChargeLignes(Config().string(), &dossiersConf);
        // The tables are given by hand; clients and agenda are the two names that [EXCHANGE] of
        // ConfigInitial holds.
        for (const char* nom : {"clients", "agenda", "contacts"})
            bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
        GestionnaireBDD = &bdd;
        email.ChargeFichier(Config().string());
        ParamEMail = &email;
    }
    // The globals own nothing here. They are cleared while the objects still live, since the
    // fixture's members are destroyed only after TearDown.
    void TearDown() override
    {
        ParamEMail = nullptr;
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
    }
    std::filesystem::path Config() const { return dir / "crm" / "system" / "config.conf"; }
    std::filesystem::path Dossiers() const { return dir / "dossiers.conf"; }
    // The texts in the order they were shown, so that comparing the whole vector also proves that
    // no other message appeared.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }

    // Declared first, so destroyed last: the folder outlives the objects built on its files. The
    // two fakes below likewise stand before the installers that hold their addresses.
    vttest::TempDir dir;
    std::unique_ptr<TDossierOuvert> dossier;
    TGestionnaireBDD bdd{"crm"};
    TParamEMail email;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    // Each draw gives 0, which makes the encrypted passwords of the saved lines the same from run
    // to run and lets the tests compare them as text.
    vttest::AleatoireScripte zero{[] { return 0; }};
    plat::ServiceInstalle<plat::ServiceAleatoire> installeAleatoire{&zero};
};

TEST_F(CommandesSites, SitesOkWritesTheLinesAgainAndCancelNothing)
{
    // A modal dialog holds its caller until it closes, so its handler is armed before the command
    // that opens it. The same goes inside: the handler of the site's dialog is set before the
    // click on btnAjouter.
    QuandModal<TFenParamSitesWeb>([](TFenParamSitesWeb* d) {
        QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* s) { vttest::Enfant<QPushButton>(s, "btnAnnuler")->click(); });
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    // False tells that the list was cancelled. Neither file is touched and no message is shown.
    EXPECT_FALSE(CommandeSitesWeb(nullptr));
    EXPECT_EQ(vttest::ReadBytes(Dossiers()), DossiersInitial);
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
    EXPECT_TRUE(messages.messages.empty());

    QuandModal<TFenParamSitesWeb>([](TFenParamSitesWeb* d) {
        QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* s) {
            // The spaces are there to be trimmed: the saved line has NomCle=PROD.
            vttest::Enfant<QLineEdit>(s, "edtNomCle")->setText(" PROD ");
            vttest::Enfant<QLineEdit>(s, "edtHostBDD")->setText("db.prod");
            vttest::Enfant<QLineEdit>(s, "edtNomBDD")->setText("crm");
            vttest::Enfant<QLineEdit>(s, "edtMotPasse")->setText("abc");
            // Emptied first, because choosing SFTP fills in a port only when there is none. The
            // three choices below go SFTP, another protocol, SFTP again, and the line ends with
            // PortFTP=22 and ProtocoleFTP=SFTP.
            vttest::Enfant<QLineEdit>(s, "edtPortFTP")->clear();
            vttest::Enfant<QComboBox>(s, "cboProtocoleFTP")->setCurrentIndex(1);   // SFTP fills the empty port with 22
            vttest::Enfant<QComboBox>(s, "cboProtocoleFTP")->setCurrentIndex(2);   // a port already there stays
            vttest::Enfant<QComboBox>(s, "cboProtocoleFTP")->setCurrentIndex(1);
            vttest::Enfant<QLineEdit>(s, "edtHostFTP")->setText("ftp.prod");
            vttest::Enfant<QLineEdit>(s, "edtClePubliqueSftp")->setText("/cle.pub");
            vttest::Enfant<QLineEdit>(s, "edtUrl")->setText("https://prod/vt/index.php");
            vttest::Enfant<QCheckBox>(s, "cacForcerHTTPS")->setChecked(true);
            vttest::Enfant<QPushButton>(s, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    EXPECT_TRUE(CommandeSitesWeb(nullptr));
    // With every draw at 0, an empty password gives 37 zeros. For "abc" six characters come after
    // the first 15 and the other 22 follow, 15 + 6 + 22 = 43 in all.
    const std::string cadreAbc = std::string(15, '0') + "j0d0l0" + std::string(22, '0');
    const std::string cadreVide = std::string(37, '0');
    // The new site takes the next number, ParamBDD2, right after the existing line and before
    // [autre]. It is saved with Actif=0 and both passwords encrypted, even the empty FTP one,
    // while Local keeps its unencrypted form.
    EXPECT_EQ(vttest::ReadBytes(Dossiers()),
              "[Dossiers]\r\nDossierCourant=crm\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=" + LigneLocal +
                  "\r\nParamBDD2=NomCle=PROD;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=db.prod;"
                  "PortBDD=3306;DBName=crm;LoginBDD=root;PasswordBDD=" + cadreAbc +
                  ";PasswordBDDchiffre=1;Actif=0;UtilisateurEmail=;HostFTP=ftp.prod;PortFTP=22;UserNameFTP=;"
                  "PasswordFTP=" + cadreVide + ";PasswordFTPchiffre=1;RootFTP=;ProtocoleFTP=SFTP;"
                  "ClePubliqueSftp=/cle.pub;UrlSite=https://prod/vt;ForcerHTTPS=1\r\n"
                  "[autre]\r\nParamBDD1=NomCle=X\r\n");
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Enregistrement effectué"_ansi)});
}

// A site of config.conf moves to dossiers.conf at the next OK: one writing of each file (no
// moment where the sites are in neither), and a file that cannot be written leaves both as they
// were (neither lost nor held twice).
class CommandesSitesDeplacement : public CommandesSites {
protected:
    // The base loads the list from files without REC, so both files are written again and
    // reloaded. The count of 2 (REC, then Local) also shows that a reload replaces the list:
    // adding to it would give 3.
    void SetUp() override
    {
        CommandesSites::SetUp();
        vttest::WriteBytes(Config(), ConfigAvecSite);
        vttest::WriteBytes(Dossiers(), DossiersInitial);
        const std::string dossiersConf = Dossiers().string();
        ASSERT_TRUE(bdd.ChargeLignes(Config().string(), &dossiersConf));
        ASSERT_EQ(bdd.Sites.size(), 2u);
    }
    // Only arms the click on OK; the caller must run CommandeSitesWeb afterwards for anything to
    // happen.
    static void OkSansModification()
    {
        QuandModal<TFenParamSitesWeb>([](TFenParamSitesWeb* d) { vttest::Enfant<QPushButton>(d, "btnOk")->click(); });
    }
    // The added line falls in [BDD], the last section of ConfigInitial. Once the site has moved,
    // the file must be ConfigInitial again.
    const std::string ConfigAvecSite = ConfigInitial + "ParamBDD1=NomCle=REC;HostBDD=rec\r\n";
};

// The number of files renamed onto `nom` in the folder, as the atomic writing ends.
class CompteRemplacements {
public:
    // The watch covers the folder itself and not its subfolders, and sees only what happens after
    // it is set: create the counter before the save it must count. Non-blocking reads let Lit
    // return when no event is left.
    explicit CompteRemplacements(const std::filesystem::path& dossier)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0) << "inotify";
        EXPECT_GE(inotify_add_watch(fd_, dossier.c_str(), IN_MOVED_TO), 0) << dossier;
    }
    // Closing the descriptor also removes the watch.
    ~CompteRemplacements() { ::close(fd_); }
    // Events of `nom` read so far (the kernel queues them before the rename returns).
    std::map<std::string, int> Lit()
    {
        // Aligned because the bytes are read in place as inotify_event structures.
        alignas(inotify_event) char tampon[8192];
        for (;;) {
            // One read may return several events, but whole ones only. Once the queue is empty the
            // non-blocking read gives -1, which ends the loop.
            const ssize_t n = ::read(fd_, tampon, sizeof tampon);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                // An event without a name has len 0 and nothing to count. The totals stay in
                // compte_, so a second call adds to the first one's result instead of starting
                // from zero.
                if ((e->mask & IN_MOVED_TO) && e->len > 0)
                    ++compte_[e->name];
                // Events vary in size: the header, then a name padded with nulls, whose padded
                // length is len. For config.conf that is 16 + 16 bytes, so the next event starts
                // 32 bytes further on.
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return compte_;
    }

private:
    int fd_;
    std::map<std::string, int> compte_;
};

TEST_F(CommandesSitesDeplacement, OkWritesEachFileOnce)
{
    // One counter per folder, since the two files lie in different ones: config.conf in
    // crm/system, dossiers.conf at the root.
    CompteRemplacements config(Config().parent_path()), dossiers(dir.path());
    OkSansModification();
    EXPECT_TRUE(CommandeSitesWeb(nullptr));
    // The whole map is compared, so a second writing of the file fails the test, and so does
    // another file renamed into the folder.
    EXPECT_EQ(config.Lit(), (std::map<std::string, int>{{"config.conf", 1}}));
    EXPECT_EQ(dossiers.Lit(), (std::map<std::string, int>{{"dossiers.conf", 1}}));
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
    // The sites keep their order: the moved one first, as the list holds it.
    const std::string dossiersConf = vttest::ReadBytes(Dossiers());
    EXPECT_NE(dossiersConf.find("\r\nParamBDD1=NomCle=REC;"), std::string::npos) << dossiersConf;
    EXPECT_NE(dossiersConf.find("\r\nParamBDD2=NomCle=Local;"), std::string::npos) << dossiersConf;
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Enregistrement effectué"_ansi)});
}

TEST_F(CommandesSitesDeplacement, RefusedWriteLeavesBothFilesWhole)
{
    // Each case spoils one thing, and fichierSignale is the file that the error message must name.
    // Between them the refusal comes from either file, or from the content of a line.
    const struct {
        const char* cas;
        bool configLectureSeule, dossiersLectureSeule;
        bool ligneRefusee;
        const char* fichierSignale;
    } cas[] = {
        {"dossiers.conf read-only", false, true, false, "dossiers.conf"},
        {"config.conf read-only", true, false, false, "config.conf"},
        {"a line the file cannot hold", false, false, true, "config.conf"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Each turn starts from whole files and a fresh list. The reload also drops the bad
        // address that the third case puts in memory.
        vttest::WriteBytes(Config(), ConfigAvecSite);
        vttest::WriteBytes(Dossiers(), DossiersInitial);
        const std::string dossiersConf = Dossiers().string();
        ASSERT_TRUE(bdd.ChargeLignes(Config().string(), &dossiersConf));
        // Sites[1] is Local, REC being first. A line break inside a value would split the site's
        // line in two in the file.
        if (c.ligneRefusee)
            bdd.Sites[1]->UrlSite = "http://h/\r\nx";
        using std::filesystem::perms;
        // Replacing a file by renaming needs rights on its folder, not on the file, so read-only
        // alone would not stop the last step of the writing. The save has to refuse by itself.
        if (c.configLectureSeule)
            std::filesystem::permissions(Config(), perms::owner_read);
        if (c.dossiersLectureSeule)
            std::filesystem::permissions(Dossiers(), perms::owner_read);
        messages.messages.clear();
        OkSansModification();
        // True although nothing was saved: the result says that the dialog was accepted, and the
        // failure is told only by the message.
        EXPECT_TRUE(CommandeSitesWeb(nullptr));
        // Rights are given back before the next turn, whose WriteBytes must be able to write both
        // files.
        std::filesystem::permissions(Config(), perms::owner_read | perms::owner_write);
        std::filesystem::permissions(Dossiers(), perms::owner_read | perms::owner_write);
        EXPECT_EQ(vttest::ReadBytes(Config()), ConfigAvecSite);
        EXPECT_EQ(vttest::ReadBytes(Dossiers()), DossiersInitial);
        ASSERT_EQ(Textes().size(), 1u);
        EXPECT_EQ(Textes()[0].find("Écriture impossible dans "_ansi), 0u) << Textes()[0];
        EXPECT_NE(Textes()[0].find(c.fichierSignale), std::string::npos) << Textes()[0];
    }
}

// A save of the sites cut short between dossiers.conf and config.conf left REC in both files;
// SEUL is only in config.conf. The list shows each site once, REC as dossiers.conf has it, and
// its OK writes config.conf without the old line, every other byte kept.
TEST_F(CommandesSites, SiteLeftInBothFilesShowsOnceAndTheOkDropsItsOldLine)
{
    // A throwaway manager that turns short lines into the full form a save writes. Without it the
    // expected files below would differ from the saved ones by the fields left out here.
    TGestionnaireBDD lignes("");
    const std::string rec = TGestionnaireBDD::DonneLigneSite(
        *lignes.AjouteSiteDepuisLigne("NomCle=REC;HostBDD=rec;DBName=crm;UrlSite=http://rec/vt"));
    const std::string seul = TGestionnaireBDD::DonneLigneSite(*lignes.AjouteSiteDepuisLigne("NomCle=SEUL;HostBDD=seul"));
    // REC has the host "ancien" here and "rec" in dossiers.conf, so the host shown in the list
    // tells which of the two lines was kept.
    vttest::WriteBytes(Config(), ConfigInitial + "ParamBDD1=NomCle=REC;HostBDD=ancien\r\nParamBDD2=" + seul + "\r\n");
    const std::string avantCrm = "[Dossiers]\r\nDossierCourant=crm\r\nDossier1=crm\r\n[crm]\r\n";
    const std::string apresCrm = "[autre]\r\nParamBDD1=NomCle=X\r\n";
    vttest::WriteBytes(Dossiers(), avantCrm + "ParamBDD1=" + LigneLocal + "\r\nParamBDD2=" + rec + "\r\n" + apresCrm);
    const std::string dossiersConf = Dossiers().string();
    ASSERT_TRUE(bdd.ChargeLignes(Config().string(), &dossiersConf));

    std::vector<std::string> affiches;
    QuandModal<TFenParamSitesWeb>([&affiches](TFenParamSitesWeb* d) {
        const auto* liste = vttest::Enfant<QTreeWidget>(d, "lstListeParamsConnexion");
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            affiches.push_back((liste->topLevelItem(i)->text(0) + " " + liste->topLevelItem(i)->text(1)).toStdString());
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    EXPECT_TRUE(CommandeSitesWeb(nullptr));
    // Sites held only by config.conf come first, then those of dossiers.conf in their order. The
    // save numbers them again in that order: SEUL takes 1, Local goes from 1 to 2 and REC from 2
    // to 3.
    EXPECT_EQ(affiches, (std::vector<std::string>{"SEUL seul", "Local 127.0.0.1", "REC rec"}));
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
    EXPECT_EQ(vttest::ReadBytes(Dossiers()), avantCrm + "ParamBDD1=" + seul + "\r\nParamBDD2=" + LigneLocal +
                                                 "\r\nParamBDD3=" + rec + "\r\n" + apresCrm);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Enregistrement effectué"_ansi)});
}

// A program folder whose key cannot be used (a folder in its place): the save cannot be all or
// none, and the Ok says so, once in the process, beside its success.
TEST_F(CommandesSites, SitesOkWithoutAKeySaysTheSaveIsNotAllOrNoneOnce)
{
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    // A folder bearing the key file's name stands where the file would be, so the key can be
    // neither read nor created.
    std::filesystem::create_directories(prog / std::string(plat::NomFichierCle));
    for (int fois = 0; fois < 2; ++fois) {
        QuandModal<TFenParamSitesWeb>([](TFenParamSitesWeb* d) { vttest::Enfant<QPushButton>(d, "btnOk")->click(); });
        EXPECT_TRUE(CommandeSitesWeb(nullptr));
    }
    const std::vector<std::string> t = Textes();
    // Two saves give three texts: success and warning for the first, success alone for the second.
    // The check is fatal because the lines below index the vector.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], textes::sites::EnregistrementEffectue);
    EXPECT_NE(t[1].find("ne sont pas garantis complets"), std::string::npos) << t[1];
    EXPECT_NE(t[1].find(std::string(plat::NomFichierCle) + " est un dossier"), std::string::npos) << t[1];
    EXPECT_EQ(t[2], textes::sites::EnregistrementEffectue);
    // The save leaves the obstacle in place rather than replacing it with a key.
    EXPECT_TRUE(std::filesystem::is_directory(prog / std::string(plat::NomFichierCle)));
}

// Another program's save holds the program folder when the sites are saved: the wait is said.
// When that save outlasts the wait, the user is told that the other program's save held the
// folder, that this save changed none of its files, and what to do, and no file changed; once
// the other save ends, the same OK again saves what the window holds.
TEST_F(CommandesSites, SitesOkWhileAnotherProgramSavesWaitsAndSaysWhy)
{
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    // The key must be usable here; otherwise the save would take the path of the previous test,
    // with its warning.
    ASSERT_TRUE(plat::CleDuProgramme());
    // The order of the cases matters. The first adds PROD and fails to save it; the second adds
    // nothing, yet must find PROD in the file, because the list in memory is not reloaded between
    // the two.
    const struct {
        const char* cas;
        bool ajouteProd, libere;
        std::string attendu;
    } cas[] = {
        {"the other save outlasts the wait", true, false, plat::TexteEcrituresEmpechees(EWOULDBLOCK)},
        {"the other save ends", false, true, std::string(textes::sites::EnregistrementEffectue)},
    };
    plat::FixeDelaiVerrouProgramme(std::chrono::milliseconds(1500));
    // Puts the delay back to 0 on every way out, including the early return of a failed ASSERT, so
    // that later tests do not inherit it.
    struct DelaiRemis {
        ~DelaiRemis() { plat::FixeDelaiVerrouProgramme(std::chrono::milliseconds(0)); }
    } delaiRemis;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        messages.messages.clear();
        vttest::VerrouAutreProgramme autre{prog.path()};
        ASSERT_TRUE(autre.Tenu());
        vttest::FausseAttenteProgramme attente;
        const plat::ServiceInstalle<plat::ServiceAttenteProgramme> installe{&attente};
        // The other program lets go at the very moment the wait is announced. The save has thus
        // surely met the lock first, with no thread or timing involved.
        if (c.libere)
            attente.aLAnnonce = [&autre] { autre.Libere(); };
        // The flag is copied into the handler. When set, PROD goes through the site's own dialog
        // before the list's OK is pressed.
        QuandModal<TFenParamSitesWeb>([ajoute = c.ajouteProd](TFenParamSitesWeb* d) {
            if (ajoute) {
                QuandModal<TFenPtesSiteWeb>([](TFenPtesSiteWeb* s) {
                    vttest::Enfant<QLineEdit>(s, "edtNomCle")->setText("PROD");
                    vttest::Enfant<QLineEdit>(s, "edtNomBDD")->setText("crm");
                    vttest::Enfant<QLineEdit>(s, "edtUrl")->setText("https://prod/vt");
                    vttest::Enfant<QPushButton>(s, "btnOk")->click();
                });
                vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
            }
            vttest::Enfant<QPushButton>(d, "btnOk")->click();
        });
        EXPECT_TRUE(CommandeSitesWeb(nullptr));
        // One announcement and one end in both cases: a wait that runs out is closed just like one
        // that succeeds.
        EXPECT_EQ(attente.annonces.size(), 1u);
        EXPECT_EQ(attente.fins, 1);
        EXPECT_EQ(Textes(), std::vector<std::string>{c.attendu});
        EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
        const bool prodEcrit = vttest::ReadBytes(Dossiers()).find("\r\nParamBDD2=NomCle=PROD;") != std::string::npos;
        // PROD is in the file exactly when the lock was released. In the first case the whole file
        // is compared as well, so no partial writing can pass.
        EXPECT_EQ(prodEcrit, c.libere) << vttest::ReadBytes(Dossiers());
        if (!c.libere) {
            EXPECT_EQ(vttest::ReadBytes(Dossiers()), DossiersInitial);
        }
    }
}

TEST_F(CommandesSites, EMailOkWritesTheLineAndCancelNothing)
{
    QuandModal<TFenPtesEMail>([](TFenPtesEMail* d) {
        vttest::Enfant<QLineEdit>(d, "edtHostSMTP")->setText("autre");
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    CommandeEMail(nullptr);
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);

    QuandModal<TFenPtesEMail>([](TFenPtesEMail* d) {
        // The file has "tls" in lower case; the list must still find its entry.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboConnexionChiffree")->currentText(), "TLS");
        // Choosing the server of php.ini removes Host, Port, Securite and the other fields of the
        // SMTP server from the saved line, as the expected text shows.
        vttest::Enfant<QRadioButton>(d, "rbServeurPhpIni")->click();
        vttest::Enfant<QLineEdit>(d, "edtNomUtilisateurSendEmailing")->setText("envoi");
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
    });
    CommandeEMail(nullptr);
    // The EMail line is replaced where it stood, with the other keys and sections unmoved.
    // PasswordUndelivered is written as the 37 zeros of an encrypted empty password, whereas the
    // two sending passwords stay empty.
    EXPECT_EQ(vttest::ReadBytes(Config()),
              "[GENERAL]\r\nCharSet=ISO-8859-15\r\nEMail=AdresseImapSent=;UserNameUndelivered=;PasswordUndelivered=" +
                  std::string(37, '0') +
                  ";AdresseImapUndelivered=;EmailUndelivered=;UserNameSendEmailing=envoi;PasswordSendEmailing=;"
                  "EmailSendEmailing=;EmailRepondreASendEmailing=;NomEnClairSendEmailing=;"
                  "UserNameSendNotification=;PasswordSendNotification=;EmailSendNotification=;"
                  "NomEnClairSendNotification=;Smtp-Emailing-Specifique=0;Host-Emailing=;Port-Emailing=;"
                  "Securite-Emailing=;Authentification-Emailing=1;DesactiverControleCertificat-Emailing=0\r\n"
                  "[EXCHANGE]\r\nTableCalendrier=agenda\r\nTableContacts=clients\r\n[BDD]\r\nTable1=x\r\n");
    EXPECT_TRUE(email.DebugEmail);   // kept in the record, not in the line without a host
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Enregistrement effectué"_ansi)});
}

TEST_F(CommandesSites, ExchangeWithoutChangeSaysSoAndStillWritesBothKeys)
{
    // Replaces the file written by SetUp. TableCalendrier comes out empty and not as agenda, so
    // the values are those of the file when the command runs.
    vttest::WriteBytes(Config(), "[EXCHANGE]\r\nTableContacts=clients\r\n");
    QuandModal<TFenTableExchange>([](TFenTableExchange* d) { vttest::Enfant<QPushButton>(d, "btnOK")->click(); });
    CommandeTablesExchange(nullptr);
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Aucun changement détecté"_ansi)});
    // The missing key is added after the existing one with an empty value, even though no change
    // was reported.
    EXPECT_EQ(vttest::ReadBytes(Config()), "[EXCHANGE]\r\nTableContacts=clients\r\nTableCalendrier=\r\n");

    // Cancel: nothing said, nothing written.
    messages.messages.clear();
    QuandModal<TFenTableExchange>([](TFenTableExchange* d) {
        // Index -1 empties the choice, a real change from clients, so the cancel has something to
        // discard.
        vttest::Enfant<QComboBox>(d, "cboTableContact")->setCurrentIndex(-1);
        vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    });
    CommandeTablesExchange(nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(vttest::ReadBytes(Config()), "[EXCHANGE]\r\nTableContacts=clients\r\nTableCalendrier=\r\n");
}

TEST_F(CommandesSites, GuardsWithoutDossierOrRecordDoNothing)
{
    // No handler is armed in this test: a dialog opened in spite of the guards would have nobody
    // to close it. GestionnaireBDD stays set, so the commands must stop on the two missing objects
    // alone.
    DossierOuvert = nullptr;
    ParamEMail = nullptr;
    EXPECT_FALSE(CommandeSitesWeb(nullptr));
    CommandeEMail(nullptr);
    CommandeTablesExchange(nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(vttest::ReadBytes(Config()), ConfigInitial);
}

} // namespace
