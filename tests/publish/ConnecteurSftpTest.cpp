/*
 * Exercises the text order handed to an external SFTP connector, the way that connector is run,
 * and the reading of its report. A test fills a TParamSiteWeb and lets a TMessageSftp turn it into
 * INI text: EcritConnexion comes first because it restarts the text, then EcritEnvoi or
 * EcritReception appends the transfer. ExecuteConnecteurSftp then takes the message, a program
 * path and a journal callback. Some tests put a shell script in the connector's place to force a
 * report and an exit code, while others run the program at VT_CONNECTEUR_SFTP against loopback
 * sockets. The message and SFTP.log share one private folder, which goes when the TMessageSftp
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/OctetsSsh.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "publish/ConnecteurSftp.h"
#include "publish/Textes.h"

using namespace plat::litteraux;

using namespace synchro;
using vttest::TempDir;
namespace fs = std::filesystem;

namespace {

// Base settings that tests copy and alter. The password is stored framed with PasswordFTPchiffre
// set, so an order built from it must show the plain text again, with its semicolon kept inside
// the INI value.
TParamSiteWeb SiteSftp()
{
    TParamSiteWeb site;
    site.ProtocoleFTP = "SFTP";
    site.HostFTP = "sftp.exemple.fr";
    site.UserNameFTP = "deploi";
    site.PasswordFTP = EncadreMotPasseCompte("s3cret;Mot");
    site.PasswordFTPchiffre = true;
    site.PortFTP = "2222";
    return site;
}

// A stand-in connector: a shell script that copies the message file it is given (with its
// permissions) beside the test, then does what `corps` says.
std::string Connecteur(const TempDir& dir, const std::string& corps)
{
    // The message file is deleted by the time a run returns, so the copy vu.msg is what lets a
    // test look at the content and permissions the connector was given. It also proves that the
    // script was started.
    const fs::path script = dir / "connecteur.sh";
    // The first argument is the path of the message, and LOG is derived from its folder, where the
    // report is looked for. The copy is made before `corps` runs, so a body that exits early still
    // leaves it.
    vttest::WriteBytes(script, "#!/bin/sh\n"
                             "cp -p \"$1\" '" + (dir / "vu.msg").string() + "'\n"
                             "LOG=\"$(dirname \"$1\")/SFTP.log\"\n" + corps + "\n");
    // The script is launched by its path, so it needs the execute permission.
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
}

// Collects the journal lines in the order they arrive. The callback holds the address of this very
// object, so a copied Journal would still fill the original's list; pass `f` and keep the object
// alive during the run.
struct Journal {
    std::vector<std::string> lignes;
    std::function<void(std::string_view)> f = [this](std::string_view l) { lignes.emplace_back(l); };
};

} // namespace

TEST(ConnecteurSftp, ConnectionSectionInOrderWithOptionalKeyAndDefaultPort)
{
    TempDir dir;
    TMessageSftp message(dir.str());
    ASSERT_TRUE(message.Valide());
    TParamSiteWeb site = SiteSftp();
    // The framed password is unframed here: PasswordFTPchiffre is true and the text below holds
    // s3cret;Mot.
    message.EcritConnexion(site);
    // The program folder whose key proves the copies of uploads.
    const std::string programme = "DossierProgramme=" + plat::RepertoireProgramme() + "\r\n";
    // The comparison covers the whole text, so the key order, the CRLF line ends and the absence
    // of a ClePublique line when no key is set are all fixed by it.
    EXPECT_EQ(message.Contenu(), "[GENERAL]\r\nHost=sftp.exemple.fr\r\nUserName=deploi\r\n"
                                 "Password=s3cret;Mot\r\nPort=2222\r\n" + programme);

    site.ClePubliqueSftp = "C:\\cles\\serveur.pub";
    // An empty port is written as 22 rather than as an empty value.
    site.PortFTP.clear();
    // With the flag off the password is taken as it stands, so "clair" goes through unchanged.
    site.PasswordFTPchiffre = false;
    site.PasswordFTP = "clair";
    // Writing the connection again on the same message replaces the first text; if it appended,
    // the comparison below would find two GENERAL sections.
    message.EcritConnexion(site);
    EXPECT_EQ(message.Contenu(), "[GENERAL]\r\nHost=sftp.exemple.fr\r\nUserName=deploi\r\nPassword=clair\r\n"
                                 "ClePublique=C:\\cles\\serveur.pub\r\nPort=22\r\n" + programme);
}

TEST(ConnecteurSftp, UploadAndDownloadOrders)
{
    TempDir dir;
    TMessageSftp message(dir.str());
    message.EcritConnexion(SiteSftp());
    // The result is true because both copies can be carried as they are, including the name with a
    // blank in its middle.
    EXPECT_TRUE(message.EcritEnvoi("www/appli", true, {{"C:\\src\\index.php", "index.php"}, {"C:\\src\\a b.zip", "a b.zip"}}));
    const std::string general = "[GENERAL]\r\nHost=sftp.exemple.fr\r\nUserName=deploi\r\n"
                                "Password=s3cret;Mot\r\nPort=2222\r\nDossierProgramme=" +
                                plat::RepertoireProgramme() + "\r\n";
    // Asking to empty the remote folder adds two lines, ViderRepertoireWeb and MasqueSuppression.
    // Copies are numbered from 1, and a TAB separates the local path from the remote name, which
    // leaves blanks usable in both.
    EXPECT_EQ(message.Contenu(), general + "[ExecuteTransfertDepuisPC]\r\nActif=1\r\nCheminFichiersWeb=www/appli\r\n"
                                           "ViderRepertoireWeb=1\r\n"
                                           "MasqueSuppression=*.zip,*.php,*.htm,*.html,*.ico,*.txt,.htaccess.*,*.png\r\n"
                                           "NombreCopies=2\r\nCopie1=C:\\src\\index.php\tindex.php\r\nCopie2=C:\\src\\a b.zip\ta b.zip\r\n");

    // A new order starts from GENERAL: nothing of the upload order is left.
    message.EcritConnexion(SiteSftp());
    message.EcritReception("www/appli/dump", "C:\\dossiers\\demo\\work\\tmp");
    EXPECT_EQ(message.Contenu(), general + "[ExecuteTransfertDepuisWEB]\r\nActif=1\r\nCheminFichiersWeb=www/appli/dump\r\n"
                                           "CheminFichiersPC=C:\\dossiers\\demo\\work\\tmp\r\nMasque=*.zip\r\n"
                                           "ViderRepertoireWeb=1\r\n");

    message.EcritConnexion(SiteSftp());
    // An empty remote folder still gets its key, with an empty value. With false as second
    // argument, both the emptying line and the deletion mask are left out.
    message.EcritEnvoi("", false, {{"/tmp/x.zip", "x.zip"}});
    EXPECT_EQ(message.Contenu(), general + "[ExecuteTransfertDepuisPC]\r\nActif=1\r\nCheminFichiersWeb=\r\n"
                                           "NombreCopies=1\r\nCopie1=/tmp/x.zip\tx.zip\r\n");
}

// A copy the order cannot carry as it is (the INI layer refuses a line break, trims blanks and
// a pair of quotes at a value's ends, the connector cuts at the first TAB) makes the order say so:
// it is not to be run. Its other files are still written, under their numbers.
TEST(ConnecteurSftp, UploadOrderSaysWhenItCannotCarryAFile)
{
    // Each case spoils one copy in a single way. In the quotes case neither half is odd alone: the
    // path begins with a quote and the name ends with one, so the joined value would lose the
    // pair.
    const struct {
        const char* quoi;
        TCopieSftp copie;
    } cas[] = {
        {"a line break in the name", {"/base/0\nancien.zip", "0\nancien.zip"}},
        {"a carriage return in the folder", {"/ba\rse/a.zip", "a.zip"}},
        {"a TAB in the name", {"/base/a\tb.zip", "a\tb.zip"}},
        {"a blank ending the name", {"/base/a.zip ", "a.zip "}},
        {"a path in quotes", {"'/base/a.zip", "a.zip'"}},
        {"no name", {"/base/a.zip", ""}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        TempDir dir;
        TMessageSftp message(dir.str());
        message.EcritConnexion(SiteSftp());
        // The bad copy sits between two good ones, which shows that the refusal does not stop the
        // loop: the count stays 3 and the last file keeps the number 3.
        EXPECT_FALSE(message.EcritEnvoi("www", true, {{"/base/x.zip", "x.zip"}, c.copie, {"/base/y.zip", "y.zip"}}));
        const std::string contenu = message.Contenu();
        EXPECT_NE(contenu.find("NombreCopies=3\r\n"), std::string::npos) << contenu;
        EXPECT_NE(contenu.find("Copie3=/base/y.zip\ty.zip\r\n"), std::string::npos) << contenu;
    }
    TempDir dir;
    TMessageSftp message(dir.str());
    message.EcritConnexion(SiteSftp());
    // Accented bytes of the ANSI code page and double quotes inside the value are no obstacle,
    // since the quotes are not at its ends.
    EXPECT_TRUE(message.EcritEnvoi("www", false, {{"/base/d\xE9j\xE0 \"vu\".zip", "d\xE9j\xE0 \"vu\".zip"}}));
}

TEST(ConnecteurSftp, ErrorLinesOfTheReportInFileOrder)
{
    EXPECT_TRUE(ErreursLogSftp("").empty());
    EXPECT_TRUE(ErreursLogSftp("Connexion ok\r\nCopie index.php ok\r\n").empty());
    // The marker "*** ERREUR" counts wherever it stands in a line, and the line is returned whole
    // with its leading blanks. Both CRLF and a lone LF end a line, and the last one needs no line
    // end.
    EXPECT_EQ(ErreursLogSftp("debut\r\n*** ERREUR *** envoi a.zip\r\nok\n  x *** ERREUR y\r\n*** ERREUR fin"),
              (std::vector<std::string>{"*** ERREUR *** envoi a.zip", "  x *** ERREUR y", "*** ERREUR fin"}));
    // Two stars instead of three, or another letter case, do not make an error line.
    EXPECT_TRUE(ErreursLogSftp("** ERREUR\r\n*** Erreur\r\n").empty());
}

TEST(ConnecteurSftp, RunSavesOwnerOnlyMessageAndDeletesItAndTheReport)
{
    TempDir dir;
    TMessageSftp message(dir.str());
    message.EcritConnexion(SiteSftp());
    message.EcritEnvoi("www", false, {{"/tmp/a.zip", "a.zip"}});
    // Taken before the run, to be compared with what the script received.
    const std::string attendu = message.Contenu();
    Journal journal;
    EXPECT_TRUE(ExecuteConnecteurSftp(message, Connecteur(dir, "echo 'Connexion ok' > \"$LOG\""), journal.f));
    // A successful run journals its opening line and nothing else; the report's "Connexion ok" is
    // not passed on.
    EXPECT_EQ(journal.lignes, std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp)});

    EXPECT_EQ(vttest::ReadBytes(dir / "vu.msg"), attendu);
    // cp -p kept the mode of the message, so the copy tells that the password file was readable
    // and writable by its owner alone while the connector ran.
    EXPECT_EQ(fs::status(dir / "vu.msg").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // The folder is still there after the run because `message` is alive; just the two files in it
    // are gone.
    EXPECT_EQ(fs::status(fs::path(message.Chemin()).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(message.Chemin()));
    EXPECT_FALSE(fs::exists(message.CheminLog()));
}

// A report line marked as a warning (a file put in place, but not in one step) is journaled as
// it is, among the errors and in file order, and does not fail the run; other lines are not.
TEST(ConnecteurSftp, WarningLinesAreJournaledWithoutFailingTheRun)
{
    TempDir dir;
    TMessageSftp message(dir.str());
    message.EcritConnexion(SiteSftp());
    Journal journal;
    // The doubled backslashes reach the shell's printf, which turns them into the CRLF line ends
    // of the report. The script ends with code 0, so the warning is the one thing that could have
    // made the run fail.
    EXPECT_TRUE(ExecuteConnecteurSftp(
        message,
        Connecteur(dir, "printf 'Connexion ok\\r\\nEnvoi de a : ok\\r\\n*** AVERTISSEMENT *** - Envoi de b : ok ; note\\r\\n"
                        "Envoi de c : ok\\r\\n' > \"$LOG\""),
        journal.f));
    EXPECT_EQ(journal.lignes, (std::vector<std::string>{std::string(textes::publish::ExecutionConnecteurSftp),
                                                        "*** AVERTISSEMENT *** - Envoi de b : ok ; note"}));
}

TEST(ConnecteurSftp, EveryFailureIsJournaledAndDeletesTheMessage)
{
    const std::string debut(textes::publish::ExecutionConnecteurSftp);
    // One way of failing: the script body that provokes it and the complete journal expected,
    // opening line included.
    struct Cas {
        const char* nom;
        const char* corps;
        std::vector<std::string> journal;
    };
    // The three signs of failure are tested apart: error lines with exit code 0, exit code 3 with
    // a report free of errors, and exit code 0 with no report. In the first case the password
    // quoted by the report must reach the journal as ****.
    const Cas cas[] = {
        {"error lines",
         "printf 'ok\\r\\n*** ERREUR *** - a.zip refuse\\r\\nsuite\\r\\n*** ERREUR *** - mot s3cret;Mot\\r\\n' > \"$LOG\"",
         {debut, "*** ERREUR *** - a.zip refuse", "*** ERREUR *** - mot ****"}},
        {"exit code", "echo ok > \"$LOG\"; exit 3",
         {debut, plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"3"})}},
        {"no report", "exit 0", {debut, std::string(textes::publish::ConnecteurSftpSansRapport)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TempDir dir;
        TMessageSftp message(dir.str());
        message.EcritConnexion(SiteSftp());
        Journal journal;
        EXPECT_FALSE(ExecuteConnecteurSftp(message, Connecteur(dir, c.corps), journal.f));
        EXPECT_EQ(journal.lignes, c.journal);
        // Shows that the script did run, so the failure comes from its outcome and not from a
        // launch that never happened.
        EXPECT_TRUE(fs::exists(dir / "vu.msg"));
        EXPECT_FALSE(fs::exists(message.Chemin()));
        EXPECT_FALSE(fs::exists(message.CheminLog()));
    }

    TempDir dir;
    TMessageSftp message(dir.str());
    message.EcritConnexion(SiteSftp());
    Journal journal;
    // The parent folder does not exist either, so the program cannot be started. The opening line
    // is journaled all the same, followed by the path that could not be launched.
    const std::string absent = (dir / "absent" / "SFTP.exe").string();
    EXPECT_FALSE(ExecuteConnecteurSftp(message, absent, journal.f));
    EXPECT_EQ(journal.lignes, (std::vector<std::string>{debut, plat::Complete(textes::publish::ConnecteurSftpNonLance, {absent})}));
    EXPECT_FALSE(fs::exists(message.Chemin()));
}

TEST(ConnecteurSftp, PrivateFolderGoesWithTheOrder)
{
    TempDir dir;
    std::string dossier;
    {
        // The inner block ends the object's life before the last check, which looks for the folder
        // that its destructor must remove.
        TMessageSftp message(dir.str());
        message.EcritConnexion(SiteSftp());
        // Saved without being run, so the message file is still in the folder when the object
        // goes; the folder must be deleted with its content.
        ASSERT_TRUE(message.Sauve());
        dossier = fs::path(message.Chemin()).parent_path().string();
        EXPECT_TRUE(fs::exists(message.Chemin()));
    }
    EXPECT_FALSE(fs::exists(dossier));
}

// The folders of orders left by a killed program (their creator's process gone) are deleted at
// start with the password in them; those of a running process, other names, links and plain
// files stay.
TEST(ConnecteurSftp, StaleOrderFoldersOfDeadProcessesAreDeleted)
{
    TempDir dir;
    // A process id that no process has: a child that ended and was waited for.
    const pid_t mort = ::fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffers
    // inherited from the test program.
    if (mort == 0)
        ::_exit(0);
    ASSERT_GT(mort, 0);
    int etat = 0;
    // Until it is waited for, an ended child keeps its process id as a zombie; after this call the
    // id belongs to no process.
    ASSERT_EQ(::waitpid(mort, &etat, 0), mort);
    // The parent process gives an id that is alive and differs from this one, so the test covers
    // both a foreign running process and the current one.
    const std::string m = std::to_string(mort), vivant = std::to_string(::getppid()), moi = std::to_string(::getpid());

    std::string courant;
    {
        TMessageSftp message(dir.str());
        // The name is taken from a real message, so the hand-made names below cannot drift from
        // the form in use: "sftp-", the process id, a dash and six characters.
        courant = fs::path(message.Chemin()).parent_path().filename().string();
    }
    EXPECT_EQ(courant.rfind("sftp-" + moi + "-", 0), 0u) << courant;
    EXPECT_EQ(courant.size(), std::string("sftp-" + moi + "-").size() + 6) << courant;

    // Names that must survive: two with a living process id, one with no id, one with a
    // nine-character ending, one of six characters that include a dot and an underscore, and one
    // with another prefix. The last three use the dead id, so their form alone keeps them.
    const std::vector<std::string> gardes = {"sftp-" + vivant + "-Ab12Cd", "sftp-" + moi + "-Ab12Cd", "sftp-XyZ123",
                                             "sftp-" + m + "-trop-long", "sftp-" + m + "-a.b_cd", "autre-" + m + "-Ab12Cd"};
    for (const std::string& nom : gardes) {
        fs::create_directories(dir / nom);
        vttest::WriteBytes(dir / nom / "Sftp.msg", "[GENERAL]\r\nPassword=s3cret\r\n");
    }
    // This name has the right form and the dead id, but it belongs to a plain file, and so must
    // not be deleted.
    vttest::WriteBytes(dir / ("sftp-" + m + "-Fich01"), "un fichier");
    fs::create_directories(dir / "cible");
    vttest::WriteBytes(dir / "cible" / "garde", "x");
    // A link with a fitting name to a folder outside the pattern. Following it would delete
    // `garde`, which is why the target's content is checked at the end as well as the link.
    fs::create_directory_symlink(dir / "cible", dir / ("sftp-" + m + "-Lien01"));
    for (const char* suffixe : {"-Ab12Cd", "-zz9ZZ9"}) {
        fs::create_directories(dir / ("sftp-" + m + suffixe));
        vttest::WriteBytes(dir / ("sftp-" + m + suffixe) / "Sftp.msg", "[GENERAL]\r\nPassword=s3cret\r\n");
        vttest::WriteBytes(dir / ("sftp-" + m + suffixe) / "SFTP.log", "");
    }

    // The result counts the folders deleted: the two with the dead id and a valid ending.
    EXPECT_EQ(NettoieOrdresSftpAbandonnes(dir.str()), 2);
    for (const char* suffixe : {"-Ab12Cd", "-zz9ZZ9"})
        EXPECT_FALSE(fs::exists(dir / ("sftp-" + m + suffixe))) << suffixe;
    for (const std::string& nom : gardes)
        EXPECT_TRUE(fs::exists(dir / nom / "Sftp.msg")) << nom;
    EXPECT_TRUE(fs::is_regular_file(dir / ("sftp-" + m + "-Fich01")));
    EXPECT_TRUE(fs::is_symlink(dir / ("sftp-" + m + "-Lien01")));
    EXPECT_TRUE(fs::exists(dir / "cible" / "garde"));
}

namespace {

// A loopback port that refuses connections: bound, never listening.
class PortFerme {
public:
    // The port is left at 0 in the zeroed address, so the system picks a free one, and getsockname
    // reads it back. The socket stays bound for the object's life, which keeps the port from being
    // given to someone else.
    PortFerme() : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port_ = ntohs(a.sin_port);
    }
    ~PortFerme() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_;
    // Stays 0 when bind or getsockname fails, so tests assert a nonzero port before using it.
    int port_ = 0;
};

} // namespace

TEST(ConnecteurSftp, ConnectorReportsEachFailureWithoutThePassword)
{
    PortFerme ferme;
    ASSERT_NE(ferme.Port(), 0);
    TParamSiteWeb site = SiteSftp();
    site.HostFTP = "127.0.0.1";
    site.PortFTP = std::to_string(ferme.Port());

    {
        // Nothing to transfer: no connection, a report without error.
        TempDir dir;
        TMessageSftp message(dir.str());
        message.EcritConnexion(site);
        // With no copy to make, the run succeeds although the port refuses connections, which
        // shows that none was attempted.
        message.EcritEnvoi("www", false, {});
        Journal journal;
        EXPECT_TRUE(ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP, journal.f));
        EXPECT_EQ(journal.lignes.size(), 1u);
    }
    {
        TempDir dir;
        vttest::WriteBytes(dir / "a.zip", "PK");
        TMessageSftp message(dir.str());
        message.EcritConnexion(site);
        message.EcritEnvoi("www", false, {{(dir / "a.zip").string(), "a.zip"}});
        Journal journal;
        EXPECT_FALSE(ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP, journal.f));
        // Four lines are expected: the opening line, the refused connection, the file that was not
        // sent, and the exit code.
        ASSERT_EQ(journal.lignes.size(), 4u) << ::testing::PrintToString(journal.lignes);
        // The literal is cut after \xE9 because the following "e" would otherwise be read as
        // another hexadecimal digit. Journal text is in the ANSI code page, hence one byte for the
        // accented letter; rfind from position 0 is a test on the start of the line.
        EXPECT_EQ(journal.lignes[1].rfind("*** ERREUR *** - Connexion refus\xE9" "e par 127.0.0.1 (port ", 0), 0u)
            << journal.lignes[1];
        EXPECT_EQ(journal.lignes[2].rfind("*** ERREUR *** - Envoi de ", 0), 0u) << journal.lignes[2];
        EXPECT_EQ(journal.lignes[3], plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"1"}));
        EXPECT_FALSE(fs::exists(message.Chemin()));
    }
    {
        TempDir dir;
        TMessageSftp message(dir.str());
        // `site` is shared by the blocks, so this missing key file stays set from here on; the
        // case has to come last.
        site.ClePubliqueSftp = (dir / "absente.pub").string();
        message.EcritConnexion(site);
        message.EcritReception("dump", dir.str());
        Journal journal;
        EXPECT_FALSE(ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP, journal.f));
        ASSERT_EQ(journal.lignes.size(), 3u);
        EXPECT_NE(journal.lignes[1].find("absente.pub"), std::string::npos) << journal.lignes[1];
    }
}

namespace {

// Whether nothing listens on the loopback `port` (a connection is refused).
bool PortRefuse(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    // errno is read in the same expression, before close can change it. Any other failure, such as
    // a timeout, gives false, since it does not prove that the port is closed.
    const bool refuse = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno == ECONNREFUSED;
    ::close(fd);
    return refuse;
}

} // namespace

namespace {

// An SSH packet without encryption: its payload, padded.
std::string PaquetSsh(const std::string& charge)
{
    // SSH wants the whole packet, with its 4-byte length and 1-byte padding count, to be a
    // multiple of 8, and at least 4 bytes of padding. For a payload of 1 byte, 8 - 6 gives 2,
    // raised to 10, and the packet takes 16 bytes.
    size_t bourrage = 8 - (5 + charge.size()) % 8;
    if (bourrage < 4)
        bourrage += 8;
    // The length field does not count its own four bytes: in the same example it holds 1 + 1 + 10
    // = 12.
    return vttest::EntierSsh(static_cast<uint32_t>(1 + charge.size() + bourrage)) + static_cast<char>(bourrage) + charge +
           std::string(bourrage, '\0');
}

// Whether `recu` holds an identification line and then `paquets` whole packets.
bool PaquetsRecus(const std::string& recu, int paquets)
{
    size_t i = recu.find("\r\n");
    if (i == std::string::npos)
        return false;
    // Starts just after the identification line. With `paquets` at 0 the loop is skipped, so that
    // line alone is enough.
    for (i += 2; paquets > 0; --paquets) {
        if (recu.size() < i + 4)
            return false;
        // The length is read with its most significant byte first. Going through unsigned char
        // keeps a byte above 127 from being extended as a negative number. This reading holds for
        // unencrypted packets, whose length is in clear.
        const uint32_t longueur = static_cast<uint32_t>(static_cast<unsigned char>(recu[i])) << 24 |
                                  static_cast<uint32_t>(static_cast<unsigned char>(recu[i + 1])) << 16 |
                                  static_cast<uint32_t>(static_cast<unsigned char>(recu[i + 2])) << 8 |
                                  static_cast<unsigned char>(recu[i + 3]);
        // Moves past the length field and the packet: a length of 12 advances by 16. The check
        // that follows rejects a packet still partly on its way.
        i += 4 + longueur;
        if (recu.size() < i)
            return false;
    }
    return true;
}

// An SSH server that sends its identification (and with `kexinit` its key exchange offer, which
// the connector accepts), reads until the connector sent `paquets` packets, then closes the
// connection.
std::function<void(int)> SshQuiCoupe(bool kexinit, int paquets)
{
    // Captured by value, because the returned function is called after SshQuiCoupe has ended.
    return [kexinit, paquets](int socket) {
        std::string envoi = "SSH-2.0-Essai\r\n";
        if (kexinit)
            envoi += PaquetSsh(std::string(1, '\x14') + std::string(16, '\x2A') +
                               vttest::ChaineSsh("curve25519-sha256,ecdh-sha2-nistp256,diffie-hellman-group14-sha256") +
                               vttest::ChaineSsh("ssh-ed25519,ecdsa-sha2-nistp256,rsa-sha2-256,ssh-rsa") +
                               vttest::ChaineSsh("aes128-ctr,aes256-ctr") + vttest::ChaineSsh("aes128-ctr,aes256-ctr") +
                               vttest::ChaineSsh("hmac-sha2-256,hmac-sha1") + vttest::ChaineSsh("hmac-sha2-256,hmac-sha1") +
                               vttest::ChaineSsh("none") + vttest::ChaineSsh("none") + vttest::ChaineSsh("") + vttest::ChaineSsh("") +
                               std::string(5, '\0'));
        ::send(socket, envoi.data(), envoi.size(), MSG_NOSIGNAL);
        std::string recu;
        char tampon[4096];
        // The count is taken again on all the bytes received so far, since one recv may bring half
        // a packet or several.
        while (!PaquetsRecus(recu, paquets)) {
            const ssize_t n = ::recv(socket, tampon, sizeof tampon, 0);
            // The connector closed first or the read failed; no more packets can come, so waiting
            // would be pointless.
            if (n <= 0)
                return;
            recu.append(tampon, static_cast<size_t>(n));
        }
    };
}

// Whether the system's resolver says that `hote` names no address.
bool NomInconnu(const char* hote)
{
    // Starts null so that it is freed just when the resolver filled it in.
    addrinfo* adresses = nullptr;
    const int code = ::getaddrinfo(hote, "22", nullptr, &adresses);
    if (adresses)
        ::freeaddrinfo(adresses);
    // A resolver that is unreachable or fails for the moment gives another code, and so does not
    // count as an unknown name.
    return code == EAI_NONAME;
}

} // namespace

// A connection that cannot be made is reported once, in French, with the host, the port and what
// failed, in the sentences of the program's other network requests where they have one (a port
// where nothing listens, the FTP port said so; an unknown host; a server that closes the
// connection during the SSH handshake) and otherwise as a connection impossible for a reason (a
// server that answers as an FTP server, its words quoted), then each file not sent is named; the
// connection is not tried again for the second file.
TEST(ConnecteurSftp, ConnectionFailuresReadInFrenchWithHostAndPort)
{
    PortFerme ferme;
    ASSERT_NE(ferme.Port(), 0);
    // The greeting is in UTF-8, while the journal is expected in the ANSI code page: the connector
    // has to convert the quoted words.
    vttest::ServeurTcpTest ftp([](int socket) {
        const std::string accueil = "220 Serveur FTP pr\xC3\xAAt\r\n";
        ::send(socket, accueil.data(), accueil.size(), MSG_NOSIGNAL);
        vttest::LitJusquALaFin(socket);
    });
    // Returns without sending a byte, which must be told apart from a server that cuts after
    // identifying itself.
    vttest::ServeurTcpTest muet([](int) {});
    vttest::ServeurTcpTest apresIdentification(SshQuiCoupe(false, 0));
    // Two packets from the connector, its own offer and the next message of the exchange, are
    // awaited before the cut, so the loss falls inside the key exchange.
    vttest::ServeurTcpTest pendantEchangeCles(SshQuiCoupe(true, 2));
    // The .invalid domain is reserved for names that do not exist, though some resolvers answer
    // for it anyway; NomInconnu checks this before the case is used.
    const std::string inconnu = "nom-inexistant.invalid";
    auto lieu = [](const std::string& hote, const std::string& port) { return hote + " (port " + port + ")"; };
    auto local = [&](int port) { return lieu("127.0.0.1", std::to_string(port)); };
    // `ligne` is the connection error without its "*** ERREUR *** - " prefix, kept in UTF-8 and
    // converted when compared.
    struct Cas {
        const char* nom;
        std::string hote, port;
        std::string ligne;  // UTF-8
    };
    const std::string perdue = " : elle a été coupée avant la fin de l'échange"_utf8;
    const Cas cas[] = {
        {"nothing listens", "127.0.0.1", std::to_string(ferme.Port()),
         "Connexion refusée par "_utf8 + local(ferme.Port()) + " : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"},
        {"nothing listens on the FTP port", "127.0.0.1", "21",
         "Connexion refusée par "_utf8 + local(21) +
             " : aucun serveur n'y attend de connexion, ou un pare-feu la rejette ; le port 21 est celui du FTP, un "
             "serveur SFTP écoute d'habitude sur le port 22"_utf8},
        {"an unknown host", inconnu, "22",
         "Nom d'hôte inconnu : "_utf8 + lieu(inconnu, "22") + " ne correspond à aucune adresse ; vérifiez le nom du serveur"_utf8},
        {"a port that is no number", "127.0.0.1", "22a", "Port invalide : 22a"},
        {"an FTP server", "127.0.0.1", std::to_string(ftp.Port()),
         "Connexion impossible avec " + local(ftp.Port()) + " : le serveur ne répond pas en SSH, il a répondu : « 220 "_utf8
                                                             "Serveur FTP prêt »"},
        {"a server that closes at once", "127.0.0.1", std::to_string(muet.Port()),
         "Le serveur " + local(muet.Port()) + " a fermé la connexion sans répondre"_utf8},
        {"a cut after the server's identification", "127.0.0.1", std::to_string(apresIdentification.Port()),
         "Connexion perdue avec le serveur " + local(apresIdentification.Port()) + perdue},
        {"a cut during the key exchange", "127.0.0.1", std::to_string(pendantEchangeCles.Port()),
         "Connexion perdue avec le serveur " + local(pendantEchangeCles.Port()) + perdue},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.port == "21" && !PortRefuse(21)) {
            ADD_FAILURE() << "something listens on port 21 here: case skipped";
            continue;
        }
        // Without a clear "unknown name" answer from the resolver the expected sentence would not
        // apply, so the case is left out with a printed note and no failure.
        if (c.hote == inconnu && !NomInconnu(inconnu.c_str())) {
            std::printf("the resolver does not say that %s is unknown here: case skipped\n", inconnu.c_str());
            continue;
        }
        TempDir dir;
        vttest::WriteBytes(dir / "a.zip", "PK a");
        vttest::WriteBytes(dir / "b.zip", "PK b");
        TParamSiteWeb site = SiteSftp();
        site.HostFTP = c.hote;
        site.PortFTP = c.port;
        TMessageSftp message(dir.str());
        message.EcritConnexion(site);
        // Two files, so that a second connection attempt or a repeated connection error would show
        // in the journal.
        message.EcritEnvoi("www", false, {{(dir / "a.zip").string(), "a.zip"}, {(dir / "b.zip").string(), "b.zip"}});
        Journal journal;
        EXPECT_FALSE(ExecuteConnecteurSftp(message, VT_CONNECTEUR_SFTP, journal.f));
        const std::string nonEnvoye = " : pas de connexion au serveur ; ";
        // The exact list fixes the order: opening line, a single connection error, one line per
        // unsent file stating that the remote file was not touched, then exit code 1.
        EXPECT_EQ(journal.lignes,
                  (std::vector<std::string>{
                      std::string(textes::publish::ExecutionConnecteurSftp),
                      "*** ERREUR *** - " + plat::Utf8VersAnsi(c.ligne),
                      "*** ERREUR *** - Envoi de " + (dir / "a.zip").string() + " vers a.zip" + nonEnvoye +
                          plat::Complete(plat::textes::FichierNonTouche, {"a.zip"}),
                      "*** ERREUR *** - Envoi de " + (dir / "b.zip").string() + " vers b.zip" + nonEnvoye +
                          plat::Complete(plat::textes::FichierNonTouche, {"b.zip"}),
                      plat::Complete(textes::publish::ConnecteurSftpCodeSortie, {"1"})}));
    }
    // One accepted connection for two files: the failed handshake was not started again for the
    // second.
    EXPECT_EQ(ftp.Acceptees(), 1);
    EXPECT_EQ(pendantEchangeCles.Acceptees(), 1);
}

// The connector speaks SFTP through libssh2's interface only: it defines none of libssh2's
// functions (it wraps or stands in for no function of another library).
TEST(ConnecteurSftp, ConnectorDefinesNoLibssh2Function)
{
    // Lists the dynamic symbols that the connector itself defines, leaving out those it imports.
    // Error output is merged in, so a failure of nm shows its reason in the test message.
    std::FILE* nm = ::popen(("nm -D --defined-only '" + std::string(VT_CONNECTEUR_SFTP) + "' 2>&1").c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::string sortie;
    char tampon[4096];
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, nm)) > 0;)
        sortie.append(tampon, n);
    // Checked before the lines are read, because an nm that failed and printed nothing useful
    // would otherwise let the search below pass.
    ASSERT_EQ(::pclose(nm), 0) << "nm failed: " << sortie;
    std::istringstream lignes(sortie);
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::string minuscules = ligne;
        // Lowered so that the name is found in any letter case; tolower needs a value in the range
        // of unsigned char, hence the inner cast.
        for (char& c : minuscules)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(minuscules.find("libssh2"), std::string::npos) << ligne;
    }
}
