// The main window's controller of dossiers and files, without a window: the configuration and
// the caption, switching dossiers, the save-changes prompt, opening with the recent files, "save
// as", deleting and the preferences, on a scratch program folder with two dossiers.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "dossier/DossierOuvert.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesGestionnaire.h"
#include "models/ScriptModele.h"
#include "platform/CleProgramme.h"
#include "platform/Services.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "shell/CommandesFichiers.h"
#include "shell/ControleurDossier.h"
#include "shell/ParamProgramme.h"
#include "shell/Textes.h"
#include "shell/TextesDemarrage.h"
#include "shell/TextesFichiers.h"
#include "shell/TextesShell.h"
#include "support/FauxServiceMessages.h"
#include "support/ProcessusEnfant.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/FichiersTest.h"
#include "themes/InstallationCoupee.h"
#include "themes/JournalInstallation.h"
#include "themes/Textes.h"

namespace {

namespace fs = std::filesystem;
namespace txf = textes::fichiers;
using shell::TControleurDossier;
using Ouverture = TControleurDossier::Ouverture;
using Reponse = plat::ReponseQuestion;

class ControleurDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* h = std::getenv("VANTORTOOL_HOME"))
            ancienHome_ = h;
        ::setenv("VANTORTOOL_HOME", prog.str().c_str(), 1);
        const std::string qrb = vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb");
        ASSERT_FALSE(qrb.empty());
        for (const char* nom : {"crm", "compta"}) {
            const fs::path dossier = base / "dossiers" / nom;
            fs::create_directories(dossier / "system" / "config");
            vttest::WriteBytes(dossier / "system" / "config.conf", "[GENERAL]\r\nLangues=EN,English\r\n");
            vttest::WriteBytes(dossier / "system" / "config" / "ecran.qrb", qrb);
            vttest::WriteBytes(dossier / "system" / "config" / "autre.qrb", qrb);
        }
        vttest::WriteBytes(base / "dossiers.conf",
                           "[Dossiers]\r\nDossierCourant=1\r\nDossier1=crm;dossiers/crm\r\nDossier2=compta;dossiers/compta\r\n");
        vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                           "\r\nReaderPdf=/usr/bin/lecteur\r\n");
    }
    void TearDown() override
    {
        controleur.FermeDossier();
        if (ancienHome_)
            ::setenv("VANTORTOOL_HOME", ancienHome_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }

    std::string Chemin(const std::string& nom, const char* dossier = "crm") const
    {
        return (base / "dossiers" / dossier / "system" / "config" / nom).string();
    }
    // The crm dossier open, with ecran.qrb.
    void OuvreEcran()
    {
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        ASSERT_EQ(controleur.OuvreQRB(Chemin("ecran.qrb")), Ouverture::Ouvert);
        messages.messages.clear();
    }
    TGestionnaireFenetrePerso& G() { return *controleur.Gestionnaire(); }
    int Questions() const
    {
        int n = 0;
        for (const auto& m : messages.messages)
            n += m.genre == plat::GenreMessage::Question;
        return n;
    }
    bool Affiche(std::string_view texte) const
    {
        for (const auto& m : messages.messages)
            if (m.texte == texte)
                return true;
        return false;
    }
    // Installing the theme `zip` again into `systeme`, once an opening said that nothing proves
    // an installation cut short: it settles it, the new theme in place, the one set aside kept
    // in a backup; the next opening has nothing to say.
    void ReinstalleEtGardeLAncien(const fs::path& systeme, const fs::path& zip)
    {
        ASSERT_EQ(InstalleArchiveTheme(zip.string(), systeme.string()), ResultatInstallationTheme::Installe);
        EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "nouveau");
        messages.messages.clear();
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        EXPECT_TRUE(messages.messages.empty());
        bool garde = false;
        for (const auto& e : fs::directory_iterator(systeme))
            garde = garde || (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0 &&
                              fs::exists(e.path() / "ancien_theme" / "theme" / "theme.conf") &&
                              vttest::ReadBytes(e.path() / "ancien_theme" / "theme" / "theme.conf") == "ancien");
        EXPECT_TRUE(garde) << "the set-aside theme is kept";
    }

    vttest::TempDir prog;
    fs::path base = prog.path() / "web";
    std::string parametres = (prog.path() / "VantorTool-builder.ini").string();
    std::optional<std::string> ancienHome_;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TControleurDossier controleur;
};

TEST_F(ControleurDossier, ConfigurationOpensTheCurrentDossierAndSetsTheCaption)
{
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreFenetrePrincipale);
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    ASSERT_TRUE(controleur.Gestionnaire());
    EXPECT_EQ(GestionnaireFenetrePerso, controleur.Gestionnaire());
    EXPECT_EQ(controleur.Titre(), "VantorTool Builder - crm (dossiers\\crm)");
    EXPECT_EQ(controleur.NomDossierCourant(), "crm");
    EXPECT_EQ(controleur.NumeroDossierCourant(), 1);
    EXPECT_EQ(controleur.NomsDossiers(), (std::vector<std::string>{"crm", "compta"}));
    EXPECT_EQ(fs::path(controleur.RepDossier()), base / "dossiers" / "crm");
    EXPECT_EQ(controleur.LecteurPdf, "/usr/bin/lecteur");

    // Without dossiers.conf the open dossier goes and the caption names none.
    fs::remove(base / "dossiers.conf");
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossiersConfAbsent);
    EXPECT_FALSE(controleur.Gestionnaire());
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreSansDossier);
    EXPECT_EQ(controleur.NomDossierCourant(), "");
    EXPECT_EQ(controleur.NumeroDossierCourant(), -1);
    EXPECT_EQ(controleur.RepDossier(), "");
    EXPECT_TRUE(controleur.FichiersRecents().empty());

    // Without base folder nothing else changes.
    vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + (prog.path() / "absent").string() + "\r\n");
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::RepBaseAbsent);
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreSansDossier);
    EXPECT_EQ(controleur.LecteurPdf, "");
}

// A kill during a save leaves its temporary file beside the target, with its target's mode once
// it was given it: opening the dossier deletes those whose name the program folder's key proves,
// more than an hour old, and nothing else.
TEST_F(ControleurDossier, OpeningDeletesTheTemporaryFilesOfInterruptedSaves)
{
    const fs::path crm = base / "dossiers" / "crm";
    fs::create_directories(crm / "system" / "theme" / "pc");
    const auto prouve = [](std::string_view cible) { return *plat::NomTemporaireProuve(cible); };
    const struct {
        fs::path chemin;
        bool supprime;
        bool recent = false; // modified after the opening began
        fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    } fichiers[] = {
        {crm / "system" / prouve("config.conf"), true},
        {crm / "system" / "config" / prouve("ecran.qrb"), true, false, fs::perms(0644)},
        {crm / "system" / "theme" / "pc" / prouve("theme.conf"), true},
        {base / prouve("dossiers.conf"), true, false, fs::perms(0644)},
        {crm / "system" / ".config.conf.tmp-a1B2c3", false},   // nothing proves it the program's
        {crm / "system" / "config.conf.tmp-a1B2c3", false},
        {crm / "system" / ".config.conf.tmp_a1B2c3", false},
        {crm / "system" / "config" / prouve("ecran.qrb"), false, true},
        {base / "dossiers" / "compta" / "system" / prouve("config.conf"), false}, // another dossier
    };
    const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1) - std::chrono::minutes(1);
    const auto futur = fs::file_time_type::clock::now() + std::chrono::hours(1);
    for (const auto& f : fichiers) {
        vttest::WriteBytes(f.chemin, "reste");
        fs::permissions(f.chemin, f.mode);
        fs::last_write_time(f.chemin, f.recent ? futur : ancien);
    }
    // A folder and a symbolic link of a proven name are not files of a save; a link to a folder
    // outside the dossier is not followed.
    const fs::path dossierProuve = crm / "system" / prouve("dossier");
    const fs::path lienProuve = crm / "system" / prouve("lien");
    fs::create_directories(dossierProuve);
    fs::create_symlink(crm / "system" / "config.conf", lienProuve);
    const fs::path dehors = prog.path() / "dehors" / prouve("ailleurs.conf");
    vttest::WriteBytes((fs::create_directories(dehors.parent_path()), dehors), "reste");
    fs::permissions(dehors, fs::perms::owner_read | fs::perms::owner_write);
    fs::last_write_time(dehors, ancien);
    fs::create_directory_symlink(dehors.parent_path(), crm / "system" / "ailleurs");

    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    for (const auto& f : fichiers)
        EXPECT_EQ(fs::exists(f.chemin), !f.supprime) << f.chemin;
    EXPECT_TRUE(fs::is_directory(dossierProuve));
    EXPECT_TRUE(fs::is_symlink(lienProuve));
    EXPECT_TRUE(fs::is_regular_file(crm / "system" / "config.conf"));
    EXPECT_TRUE(fs::exists(dehors));
}

namespace {

// Where the installation of the test below is killed: once the dossier's theme went aside and
// before the archive's came in.
std::string gThemeInstalle;
int TueAuMilieuDeLEchange(OperationInstallationTheme)
{
    const fs::path systeme = fs::path(gThemeInstalle);
    if (fs::exists(systeme / ".installation-theme.journal") && !fs::exists(systeme / "theme"))
        ::kill(::getpid(), SIGKILL);
    return 0;
}

} // namespace

// A theme installation killed half-way: opening the dossier puts its theme back whole and
// removes what the installation left.
TEST_F(ControleurDossier, OpeningSettlesAThemeInstallationCutShort)
{
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    const fs::path modele = base / "modele" / "system";
    fs::create_directories(modele / "theme");
    fs::create_directories(modele / "images");
    vttest::WriteBytes(modele / "theme" / "theme.conf", "nouveau");
    vttest::WriteBytes(modele / "images" / "a.png", "nouveau a");
    const fs::path zip = base / "Vert.zip";
    ASSERT_TRUE(SauveArchiveTheme(modele.string(), zip.string()));
    fs::create_directories(systeme / "theme");
    fs::create_directories(systeme / "images");
    vttest::WriteBytes(systeme / "theme" / "theme.conf", "ancien");
    vttest::WriteBytes(systeme / "images" / "a.png", "ancien a");
    gThemeInstalle = systeme.string();
    const int etat = vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueAuMilieuDeLEchange);
        InstalleArchiveTheme(zip.string(), systeme.string());
    });
    ASSERT_TRUE(vttest::TueParSigkill(etat)) << "the installation ended with status " << etat;
    ASSERT_FALSE(fs::exists(systeme / "theme"));

    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
    EXPECT_EQ(vttest::ReadBytes(systeme / "images" / "a.png"), "ancien a");
    for (const auto& e : fs::directory_iterator(systeme))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
    EXPECT_EQ(messages.messages[0].texte, plat::Complete(textes::themes::FmtReglementAnnule, {" <Vert>"}));
}

// A theme installation cut short with its moves under way, the dossier first opened under
// another program folder (nothing proves the journal there; the warning names the extracted
// folder), where the user adds a picture and rewrites one of the archive's not yet in place;
// opened through the controller where the journal is proven: the old theme is back, and both
// of the user's files are kept in a backup that the opening's message names.
TEST_F(ControleurDossier, OpeningWhereTheJournalIsProvenKeepsWhatTheUserPutInTheExtractedFolder)
{
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    const fs::path modele = base / "modele" / "system";
    vttest::Ecrit(modele / "theme" / "theme.conf", "nouveau");
    vttest::Ecrit(modele / "images" / "sous" / "b.png", "nouveau b");
    const fs::path zip = base / "Vert.zip";
    ASSERT_TRUE(SauveArchiveTheme(modele.string(), zip.string()));
    vttest::Ecrit(systeme / "theme" / "theme.conf", "ancien");
    vttest::Ecrit(systeme / "images" / "sous" / "b.png", "ancien b");
    ASSERT_TRUE(vttest::TueQuandLeThemeEst(zip, systeme, "nouveau"));
    vttest::OuvreAilleursPuisModifie(systeme, prog.path() / "ailleurs");
    if (HasFatalFailure())
        return;

    messages.messages.clear();
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
    EXPECT_EQ(vttest::ReadBytes(systeme / "images" / "sous" / "b.png"), "ancien b");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
    vttest::ChangementsGardesEtNommes(systeme, messages.messages[0].texte);
    for (const auto& e : fs::directory_iterator(systeme))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

namespace {

// Every entry below the folder, links not followed: relative path -> bytes ("/" for a folder,
// "@" and its target for a link).
std::map<std::string, std::string> Arbre(const fs::path& racine)
{
    std::map<std::string, std::string> arbre;
    for (auto it = fs::recursive_directory_iterator(racine); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nom = it->path().lexically_relative(racine).string();
        if (it->is_symlink())
            arbre[nom + "@"] = fs::read_symlink(it->path()).string();
        else
            arbre[nom + (it->is_directory() ? "/" : "")] = it->is_directory() ? "" : vttest::ReadBytes(it->path());
    }
    return arbre;
}

} // namespace

namespace {

// Killed at the first operation once the journal is written (before any move), or once it
// says that every move is done.
int TueUneFoisLeJournalEcrit(OperationInstallationTheme)
{
    if (fs::exists(fs::path(gThemeInstalle) / ".installation-theme.journal"))
        ::kill(::getpid(), SIGKILL);
    return 0;
}
int TueUneFoisValide(OperationInstallationTheme)
{
    const fs::path journal = fs::path(gThemeInstalle) / ".installation-theme.journal";
    if (fs::exists(journal) && vttest::ReadBytes(journal).find("\nvalide\n") != std::string::npos)
        ::kill(::getpid(), SIGKILL);
    return 0;
}
int DisquePlein(OperationInstallationTheme)
{
    return ENOSPC;
}
// Killed while the archive's files are extracted, before the journal.
int TueALExtraction(OperationInstallationTheme operation)
{
    if (operation == OperationInstallationTheme::Ecriture)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

} // namespace

// What the opening says of a theme installation cut short, once the dossier is opened through
// the controller: rolled back when killed before its journal, finished (the new theme, where
// the old one's files are), not provable after
// the dossier was copied (nothing changed, where the files are, what to do), and not settled
// on a full disk (the reason, how much to free), then settled once there is room.
TEST_F(ControleurDossier, OpeningSaysHowAThemeInstallationCutShortEnded)
{
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    const fs::path modele = base / "modele" / "system";
    vttest::WriteBytes((fs::create_directories(modele / "theme"), modele / "theme" / "theme.conf"), "nouveau");
    const fs::path zip = base / "Vert.zip";
    ASSERT_TRUE(SauveArchiveTheme(modele.string(), zip.string()));
    const auto installeTuee = [&](CrochetInstallationTheme crochet) {
        fs::remove_all(systeme / "theme");
        vttest::WriteBytes((fs::create_directories(systeme / "theme"), systeme / "theme" / "theme.conf"), "ancien");
        gThemeInstalle = systeme.string();
        const int etat = vttest::EtatEnfant([&] {
            FixeCrochetInstallationTheme(crochet);
            InstalleArchiveTheme(zip.string(), systeme.string());
        });
        ASSERT_TRUE(vttest::TueParSigkill(etat)) << "the installation ended with status " << etat;
    };
    const auto ouvre = [&] {
        messages.messages.clear();
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        ASSERT_EQ(messages.messages.size(), 1u);
    };
    // A folder of the system folder as the messages name it: in the system's own form.
    const auto chemin = [&](const std::string& nom) { return (systeme / nom).string(); };

    {
        SCOPED_TRACE("killed while extracting");
        installeTuee(TueALExtraction);
        ouvre();
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
        EXPECT_EQ(messages.messages[0].texte, plat::Complete(textes::themes::FmtReglementAnnule, {""}));
        EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
    }
    {
        SCOPED_TRACE("finished");
        installeTuee(TueUneFoisValide);
        ouvre();
        std::string sauvegarde;
        for (const auto& e : fs::directory_iterator(systeme))
            if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
                sauvegarde = e.path().filename().string();
        ASSERT_FALSE(sauvegarde.empty());
        EXPECT_EQ(vttest::ReadBytes(systeme / sauvegarde / "theme" / "theme.conf"), "ancien");
        EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "nouveau");
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Information);
        EXPECT_EQ(messages.messages[0].texte, plat::Complete(textes::themes::FmtReglementTermine, {" <Vert>"}) +
                                                  plat::Complete(textes::themes::FmtReglementSauvegarde,
                                                                 {chemin(sauvegarde)}));
        fs::remove_all(systeme / sauvegarde);
    }
    {
        SCOPED_TRACE("copied");
        installeTuee(TueAuMilieuDeLEchange);
        const fs::path copie = base / "copie";
        fs::copy(systeme, copie, fs::copy_options::recursive);
        fs::remove_all(systeme);
        fs::rename(copie, systeme);
        const auto avant = Arbre(systeme);
        ouvre();
        EXPECT_EQ(Arbre(systeme), avant);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        const std::string& texte = messages.messages[0].texte;
        EXPECT_NE(texte.find("<Vert>"), std::string::npos) << texte;
        EXPECT_NE(texte.find("rien n'a donc "), std::string::npos) << texte;
        for (const auto& e : fs::directory_iterator(systeme)) {
            if (e.path().filename().string().rfind(".ancien-theme-", 0) == 0) {
                EXPECT_NE(texte.find(chemin(e.path().filename().string())), std::string::npos) << texte;
            }
        }
        ReinstalleEtGardeLAncien(systeme, zip);
    }
    {
        SCOPED_TRACE("disk full");
        installeTuee(TueUneFoisLeJournalEcrit);
        const fs::path journal = systeme / ".installation-theme.journal";
        const std::string ko = std::to_string((fs::file_size(journal) + 1023) / 1024 + 64);
        const auto avant = Arbre(systeme);
        FixeCrochetInstallationTheme(DisquePlein);
        ouvre();
        FixeCrochetInstallationTheme(nullptr);
        EXPECT_EQ(Arbre(systeme), avant);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        EXPECT_EQ(messages.messages[0].texte,
                  plat::Complete(textes::themes::FmtReglementDisquePlein,
                                 {chemin(".installation-theme.journal") + " (disque plein)", ko, ""}));
        // Room made: settled, the old theme in place, and said.
        ouvre();
        EXPECT_EQ(messages.messages[0].texte, plat::Complete(textes::themes::FmtReglementAnnule, {" <Vert>"}));
        EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
        EXPECT_FALSE(fs::exists(journal));
    }
}


namespace {

// The disk fills once a settling of the system folder gThemeInstalle has put something into a
// backup folder that was not there before (gSauvegardesAvant).
std::set<std::string> gSauvegardesAvant;
int DisquePleinQuandUneSauvegardeSeRemplit(OperationInstallationTheme)
{
    for (const auto& e : fs::directory_iterator(gThemeInstalle)) {
        const std::string nom = e.path().filename().string();
        if (nom.rfind("sauvegarde_theme_", 0) == 0 && !gSauvegardesAvant.count(nom) && e.is_directory() &&
            !fs::is_empty(e.path()))
            return ENOSPC;
    }
    return 0;
}

// The backup folders of a system folder.
std::set<std::string> Sauvegardes(const fs::path& systeme)
{
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(systeme))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
            noms.insert(e.path().filename().string());
    return noms;
}

} // namespace

// A theme installation cut short once the new theme was in place, whose roll-back at the
// dossier's opening the disk stops once it has begun to fill the journal's backup: the message
// names that folder and says not to delete it. The advice followed (room made, the folder
// kept), the next opening rolls back and says where the new theme went. The folder deleted
// anyway, the next opening changes nothing and says that an entry of the moves is missing (not
// that the journal may come from elsewhere); installing a theme again, as it advises, settles
// the dossier.
TEST_F(ControleurDossier, OpeningOnAFullDiskNamesTheBackupItFills)
{
    namespace tx = textes::themes;
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    const fs::path modele = base / "modele" / "system";
    vttest::WriteBytes((fs::create_directories(modele / "theme"), modele / "theme" / "theme.conf"), "nouveau");
    const fs::path zip = base / "Vert.zip";
    ASSERT_TRUE(SauveArchiveTheme(modele.string(), zip.string()));
    const auto chemin = [&](const std::string& nom) { return (systeme / nom).string(); };
    const auto ouvre = [&] {
        messages.messages.clear();
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        ASSERT_EQ(messages.messages.size(), 1u);
    };
    for (const bool supprimee : {false, true}) {
        SCOPED_TRACE(supprimee ? "backup deleted" : "backup kept");
        fs::remove_all(systeme / "theme");
        vttest::Ecrit(systeme / "theme" / "theme.conf", "ancien");
        ASSERT_TRUE(vttest::TueQuandLeThemeEst(zip, systeme, "nouveau"));
        gThemeInstalle = systeme.string();
        gSauvegardesAvant = Sauvegardes(systeme);
        FixeCrochetInstallationTheme(DisquePleinQuandUneSauvegardeSeRemplit);
        ouvre();
        FixeCrochetInstallationTheme(nullptr);
        if (HasFatalFailure())
            return;
        std::set<std::string> nouvelles = Sauvegardes(systeme);
        for (const std::string& nom : gSauvegardesAvant)
            nouvelles.erase(nom);
        ASSERT_EQ(nouvelles.size(), 1u);
        const std::string sauvegarde = *nouvelles.begin();
        EXPECT_EQ(vttest::ReadBytes(systeme / sauvegarde / "theme" / "theme.conf"), "nouveau");
        const std::string texte = messages.messages[0].texte;
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        EXPECT_NE(texte.find(plat::Ansi(" (disque plein). Libérez au moins ")), std::string::npos) << texte;
        EXPECT_EQ(texte.find("plein"), texte.rfind("plein")) << texte;
        EXPECT_NE(texte.find(plat::Complete(tx::FmtSaufSauvegardeEnCours, {chemin(sauvegarde)})), std::string::npos)
            << texte;

        if (supprimee)
            fs::remove_all(systeme / sauvegarde);
        const auto avant = Arbre(systeme);
        ouvre();
        const std::string dit = messages.messages[0].texte;
        if (!supprimee) {
            EXPECT_EQ(dit, plat::Complete(tx::FmtReglementAnnule, {" <Vert>"}) +
                               plat::Complete(tx::FmtReglementRetrait, {chemin(sauvegarde)}));
            EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
            EXPECT_EQ(vttest::ReadBytes(systeme / sauvegarde / "theme" / "theme.conf"), "nouveau");
            continue;
        }
        EXPECT_EQ(Arbre(systeme), avant);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        EXPECT_TRUE(dit.starts_with(plat::Complete(tx::FmtNonProuveEnteteAbsents,
                                                   {" <Vert>", "1", "2", chemin(".installation-theme.journal")})))
            << dit;
        EXPECT_NE(dit.find(tx::NonProuveReinstaller), std::string::npos) << dit;
        // As advised.
        ReinstalleEtGardeLAncien(systeme, zip);
    }
}

// A dossier received with a hand-written journal of a theme installation (one naming the
// screens' folder as its extracted files, or one of proper names naming a file through a link
// to a folder outside): opening it changes nothing, inside the dossier or out, and says that
// the installation could not be settled (the first), or that nothing proves its journal
// (the second), naming the journal.
TEST_F(ControleurDossier, OpeningWithAHandWrittenThemeJournalChangesNothing)
{
    const fs::path crm = base / "dossiers" / "crm";
    const fs::path dehors = prog.path() / "dehors";
    vttest::WriteBytes((fs::create_directories(dehors), dehors / "secret.txt"), "secret");
    fs::create_directory_symlink(dehors, crm / "system" / "lien");
    // Opened once before: what the opening itself records in the settings is done.
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    const std::string journaux[] = {
        "installation-theme 1\nprepare\nconfig\n.ancien-theme-Ab12Cd\nsauvegarde_theme_2024-01-01_00-00-00\nfin\n",
        "installation-theme 1\nprepare\n.installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\n"
        "sauvegarde_theme_2024-01-01_00-00-00\nN x lien/secret.txt\nfin\n",
    };
    for (const std::string& journal : journaux) {
        SCOPED_TRACE(journal);
        const bool refuse = &journal == &journaux[0];
        vttest::WriteBytes(crm / "system" / ".installation-theme.journal", journal);
        const auto avant = Arbre(crm);
        messages.messages.clear();
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        EXPECT_EQ(Arbre(crm), avant);
        EXPECT_EQ(vttest::ReadBytes(dehors / "secret.txt"), "secret");
        const std::string chemin = (crm / "system" / ".installation-theme.journal").string();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        if (refuse) {
            EXPECT_EQ(messages.messages[0].texte, RemplaceTout(textes::themes::FmtInstallationNonReglee, "%s", chemin));
            EXPECT_NE(messages.messages[0].texte.find("Rien n'a "), std::string::npos);
        } else {
            EXPECT_EQ(messages.messages[0].texte, plat::Complete(textes::themes::FmtNonProuveEntete, {"", chemin}) +
                                                      std::string(textes::themes::NonProuveReinstaller));
        }
    }
}

// A dossier received with a journal naming the real identities of its settings and of its
// screens' folder as a new theme's files, with no token or with one that this program kept for
// it: no installation brings them into a dossier, so the opening takes neither out; it changes
// nothing and says so, naming the journal and no folder that is not there.
TEST_F(ControleurDossier, OpeningWithAJournalNamingTheDossiersOwnFilesKeepsThem)
{
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    // Opened once before: what the opening itself records in the settings is done.
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    const std::string reglages = vttest::ReadBytes(systeme / "config.conf");
    const std::string deplacements = "N " + vttest::Identite(systeme / "config.conf") + " x config.conf\nN " +
                                     vttest::Identite(systeme / "config") + " y config\n";
    const std::string prives = ".installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\nsauvegarde_theme_2024-01-01_00-00-00\n";
    const std::string jeton = installation_theme::NouveauJeton();
    ASSERT_TRUE(installation_theme::NoteJeton(jeton, systeme.string()));
    const std::string journaux[] = {
        "installation-theme 2\nprepare\n" + prives + deplacements + "fin\n",
        "installation-theme 4\nprepare\nVert\n" + installation_theme::NouveauJeton() + "\n" + prives + deplacements +
            "fin\n",
        "installation-theme 4\nprepare\nVert\n" + jeton + "\n" + prives + deplacements + "fin\n",
    };
    for (const std::string& journal : journaux) {
        SCOPED_TRACE(journal);
        vttest::WriteBytes(systeme / ".installation-theme.journal", journal);
        const auto avant = Arbre(systeme);
        messages.messages.clear();
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        EXPECT_EQ(Arbre(systeme), avant);
        EXPECT_EQ(vttest::ReadBytes(systeme / "config.conf"), reglages);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Avertissement);
        const std::string chemin =
            JoinChemin(shell::JointChemin(controleur.RepDossier(), "system"), ".installation-theme.journal");
        const std::string theme = journal[19] == '4' ? " <Vert>" : "";
        // With the token kept for it, the journal's moves are what does not hold: every entry is
        // found, but not as an installation leaves them.
        const std::string_view entete = &journal == &journaux[2] ? textes::themes::FmtNonProuveEnteteIncoherent
                                                                  : textes::themes::FmtNonProuveEntete;
        EXPECT_EQ(messages.messages[0].texte, plat::Complete(entete, {theme, plat::CheminAffichage(chemin)}) +
                                                  std::string(textes::themes::NonProuveReinstaller));
    }
}

// Another instance of the program saves the dossier's files while this one starts on the dossier
// again and again: each opening falls while the other's temporary file exists (its writer
// waits for the opening before writing on), and every save goes through.
TEST_F(ControleurDossier, OpeningLeavesAnotherInstancesSaveInFlight)
{
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    const fs::path crm = base / "dossiers" / "crm";
    // The three folders that an opening cleans, each with a file that its saves replace.
    const std::string cibles[] = {(crm / "system" / "config.conf").string(), (base / "dossiers.conf").string(),
                                  Chemin("autre.qrb")};
    std::vector<std::string> contenus;
    for (const std::string& c : cibles)
        contenus.push_back(vttest::ReadBytes(c));
    constexpr int Sauvegardes = 200;
    constexpr int DelaiMs = 60'000;
    int versParent[2], versEnfant[2];
    ASSERT_EQ(::pipe(versParent), 0);
    ASSERT_EQ(::pipe(versEnfant), 0);
    // One byte from `fd` within the delay; false at the end of the pipe or when none came.
    const auto recoit = [](int fd) {
        struct pollfd p{fd, POLLIN, 0};
        char c;
        return ::poll(&p, 1, DelaiMs) == 1 && ::read(fd, &c, 1) == 1;
    };
    // A side that has gone makes the other's write fail rather than end the process.
    struct SansSigpipe {
        void (*ancien)(int) = ::signal(SIGPIPE, SIG_IGN);
        ~SansSigpipe() { ::signal(SIGPIPE, ancien); }
    } sansSigpipe;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(versParent[0]);
        ::close(versEnfant[1]);
        int echecs = 0;
        for (int i = 0; i < Sauvegardes; ++i) {
            bool attente = true;
            const bool ok = plat::EcritFichierAtomique(cibles[i % 3], [&](plat::EcritureTamponnee& e) {
                // The temporary file exists: the other side opens the dossier meanwhile.
                attente = ::write(versParent[1], "s", 1) == 1 && recoit(versEnfant[0]);
                e.Ajoute(contenus[i % 3]);
            });
            if (!attente)
                ::_exit(101);
            echecs += !ok;
        }
        ::_exit(std::min(echecs, 100));
    }
    ::close(versParent[1]);
    ::close(versEnfant[0]);
    int ouvertures = 0;
    for (; ouvertures < Sauvegardes; ++ouvertures) {
        if (!recoit(versParent[0])) {
            ADD_FAILURE() << "no word from the other instance's save " << ouvertures;
            ::kill(pid, SIGKILL);
            break;
        }
        if (controleur.ChargeConfiguration(parametres) != TControleurDossier::EtatConfiguration::DossierOuvert) {
            ADD_FAILURE() << "opening " << ouvertures << " failed";
            break;
        }
        if (::write(versEnfant[1], "o", 1) != 1) {
            ADD_FAILURE() << "the other instance's save " << ouvertures << " no longer waits";
            break;
        }
    }
    ::close(versParent[0]);
    ::close(versEnfant[1]);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    EXPECT_EQ(ouvertures, Sauvegardes);
    ASSERT_TRUE(WIFEXITED(statut)) << "the other instance was stopped";
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "saves failed (101: no opening came)";
    for (size_t i = 0; i < std::size(cibles); ++i)
        EXPECT_EQ(vttest::ReadBytes(cibles[i]), contenus[i]) << cibles[i];
}

TEST_F(ControleurDossier, SwitchingDossierOpensItsManagerOnlyForAnotherKnownName)
{
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    TGestionnaireFenetrePerso* crm = controleur.Gestionnaire();
    for (const char* nom : {"crm", "inconnu"}) {
        EXPECT_FALSE(controleur.ChangeDossier(nom)) << nom;
        EXPECT_EQ(controleur.Gestionnaire(), crm);
        EXPECT_EQ(controleur.NumeroDossierCourant(), 1);
    }
    EXPECT_TRUE(controleur.ChangeDossier("compta"));
    EXPECT_EQ(controleur.NomDossierCourant(), "compta");
    EXPECT_EQ(controleur.NumeroDossierCourant(), 2);
    EXPECT_EQ(controleur.Titre(), "VantorTool Builder - compta (dossiers\\compta)");
    EXPECT_EQ(fs::path(controleur.RepDossier()), base / "dossiers" / "compta");
    EXPECT_EQ(GestionnaireFenetrePerso, controleur.Gestionnaire());
    EXPECT_NE(vttest::ReadBytes(base / "dossiers.conf").find("DossierCourant=2"), std::string::npos);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ControleurDossier, SavePromptDecidesWhetherTheActionGoesOn)
{
    const struct Cas {
        const char* nom;
        bool modifie;
        std::optional<Reponse> reponse;
        bool suite, modifieApres, enregistre;
    } cas[] = {
        {"not modified: no question", false, std::nullopt, true, false, false},
        {"cancel", true, Reponse::Annuler, false, true, false},
        {"no: changes dropped", true, Reponse::Non, true, false, false},
        {"yes: saved", true, Reponse::Oui, true, false, true},
    };
    OuvreEcran();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.messages.clear();
        // The save writes the file again: its absence afterwards shows no save.
        fs::remove(Chemin("ecran.qrb"));
        G().MarqueModifie(c.modifie);
        if (c.reponse)
            messages.reponsesAnnulables.push_back(*c.reponse);
        EXPECT_EQ(controleur.ConfirmeEnregistrement(), c.suite);
        EXPECT_EQ(Questions(), c.modifie ? 1 : 0);
        EXPECT_EQ(Affiche(textes::demarrage::EnregistrerModifications), c.modifie);
        EXPECT_EQ(G().EstModifie(), c.modifieApres);
        EXPECT_EQ(fs::exists(Chemin("ecran.qrb")), c.enregistre);
    }
}

TEST_F(ControleurDossier, OpeningRecordsTheRecentFileAndReportsAMissingOne)
{
    OuvreEcran();
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_TRUE(controleur.FicheOuverte());
    ASSERT_EQ(controleur.OuvreQRB(Chemin("autre.qrb")), Ouverture::Ouvert);
    EXPECT_EQ(controleur.FichiersRecents(), (std::vector<std::string>{"autre.qrb", "ecran.qrb"}));
    const std::optional<TControleurDossier::TFichierRecent> dernier = controleur.DernierFichier();
    ASSERT_TRUE(dernier);
    EXPECT_EQ(fs::path(dernier->chemin), fs::path(Chemin("autre.qrb")));
    EXPECT_EQ(dernier->nomAffiche, "autre.qrb");

    EXPECT_EQ(controleur.OuvreQRB(Chemin("absent.qrb")), Ouverture::Introuvable);
    EXPECT_TRUE(Affiche(RemplaceTout(txf::FichierIntrouvable, "%s", Chemin("absent.qrb"))));
    EXPECT_EQ(controleur.FichiersRecents(), (std::vector<std::string>{"autre.qrb", "ecran.qrb"}));

    // A cancelled prompt keeps the open QRB.
    ASSERT_EQ(controleur.OuvreQRB(Chemin("ecran.qrb")), Ouverture::Ouvert);
    G().MarqueModifie(true);
    messages.reponsesAnnulables.push_back(Reponse::Annuler);
    EXPECT_EQ(controleur.OuvreQRB(Chemin("autre.qrb")), Ouverture::Abandon);
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_EQ(controleur.FichiersRecents().front(), "ecran.qrb");

    // The most recent file is offered only while it exists.
    G().MarqueModifie(false);
    fs::remove(Chemin("ecran.qrb"));
    EXPECT_FALSE(controleur.DernierFichier());
}

TEST_F(ControleurDossier, SaveAsCopiesUnderTheNewNameOrSavesInPlace)
{
    OuvreEcran();
    const std::optional<TControleurDossier::TEmplacement> emplacement = controleur.EmplacementEnregistrerSous();
    ASSERT_TRUE(emplacement);
    EXPECT_EQ(fs::path(emplacement->dossier), fs::path(Chemin("ecran.qrb")).parent_path());
    EXPECT_EQ(emplacement->nom, "ecran.qrb");

    using E = TControleurDossier::TEnregistrementSous;
    // The same file, whatever the case: saved where it is.
    fs::remove(Chemin("ecran.qrb"));
    EXPECT_EQ(controleur.EnregistreSous(Chemin("ECRAN.QRB")).etat, E::EnregistreSurPlace);
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    // Another existing file is kept when the user declines.
    const std::string autre = vttest::ReadBytes(Chemin("autre.qrb"));
    messages.reponses.push_back(false);
    EXPECT_EQ(controleur.EnregistreSous(Chemin("autre.txt")).etat, E::Abandon);
    EXPECT_TRUE(Affiche(RemplaceTout(txf::RemplacerFichier, "%s", Chemin("autre.qrb"))));
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_EQ(vttest::ReadBytes(Chemin("autre.qrb")), autre);
    // A new name: the copy is written and becomes the open, most recent QRB.
    const E r = controleur.EnregistreSous(Chemin("copie"));
    EXPECT_EQ(r.etat, E::Copie);
    EXPECT_EQ(r.nom, "copie.qrb");
    EXPECT_EQ(G().CheminQRB, Chemin("copie.qrb"));
    EXPECT_TRUE(fs::exists(Chemin("copie.qrb")));
    EXPECT_EQ(controleur.FichiersRecents().front(), "copie.qrb");
    EXPECT_EQ(controleur.EnregistreSous("").etat, E::Abandon);

    // Without an open QRB there is nothing to copy.
    controleur.FermeDossier();
    messages.messages.clear();
    EXPECT_FALSE(controleur.EmplacementEnregistrerSous());
    EXPECT_TRUE(Affiche(txf::SelectionnerTraitement));
}

// The script engine as the new-QRB command reaches it: the call kept, the file it names.
class MoteurScriptFaux : public TServiceScriptModele {
public:
    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& a) override
    {
        appel = a;
        if (reussit && cheminSortie)
            *cheminSortie = ecrit;
        return reussit;
    }
    TAppelScriptModele appel;
    bool reussit = true;
    std::string ecrit = "/web/nouveau.qrb";
};

TEST_F(ControleurDossier, NewQRBComesFromTheKindsModelsThroughTheScriptEngine)
{
    EXPECT_TRUE(controleur.ModelesQRB("qrb_central").empty());
    EXPECT_TRUE(Affiche(txf::AucunModele));
    const fs::path modele = prog.path() / "Modeles" / "Systeme" / "QRBs complets" / "fiche.qrb_central";
    fs::create_directories(modele.parent_path());
    vttest::WriteBytes(modele, "");
    vttest::WriteBytes(modele.parent_path() / "agenda.qrb_agenda", "");
    const std::vector<std::string> modeles = controleur.ModelesQRB("qrb_central");
    ASSERT_EQ(modeles.size(), 1u);
    EXPECT_EQ(shell::NomAfficheModele(modeles[0]), "fiche");

    MoteurScriptFaux moteur;
    plat::ServiceInstalle<TServiceScriptModele> moteurInstalle{&moteur};
    std::string chemin = "avant";
    EXPECT_TRUE(controleur.CreeQRBDepuisModele(modeles[0], "CREATION_BOUTON_APPELANT", chemin));
    EXPECT_EQ(chemin, "/web/nouveau.qrb");
    EXPECT_EQ(moteur.appel.Modele, modeles[0]);
    EXPECT_TRUE(moteur.appel.EtapeNouveauFichier);
    EXPECT_EQ(moteur.appel.Mode, 1);
    EXPECT_EQ(moteur.appel.Exclusion, "CREATION_BOUTON_APPELANT");
    moteur.reussit = false;
    chemin = "avant";
    EXPECT_FALSE(controleur.CreeQRBDepuisModele(modeles[0], "", chemin));
    EXPECT_EQ(chemin, "avant");
}

TEST_F(ControleurDossier, DeletingAsksFirstAndClosesTheOpenFile)
{
    OuvreEcran();
    messages.reponses.push_back(false);
    EXPECT_FALSE(controleur.SupprimeQRB(G().CheminQRB));
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));

    messages.reponses.push_back(true);
    EXPECT_TRUE(controleur.SupprimeQRB(G().CheminQRB));
    EXPECT_FALSE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_EQ(controleur.CheminQRB(), "");
    EXPECT_TRUE(Affiche(RemplaceTout(txf::SupprimerFichier, "%s", Chemin("ecran.qrb"))));

    // A file that cannot be deleted is reported.
    messages.reponses.push_back(true);
    EXPECT_TRUE(controleur.SupprimeQRB(Chemin("absent.qrb")));
    EXPECT_TRUE(Affiche(RemplaceTout(txf::SuppressionImpossible, "%s", Chemin("absent.qrb"))));
}

TEST_F(ControleurDossier, PreferencesAreKeptAndCloseTheOpenQRBAfterAYesNoPrompt)
{
    OuvreEcran();
    G().MarqueModifie(true);
    fs::remove(Chemin("ecran.qrb"));
    messages.reponses.push_back(true);
    shell::TPreferences p = controleur.Preferences();
    EXPECT_EQ(p.lecteurPdf, "/usr/bin/lecteur");
    p.editeurAssocie = "/usr/bin/ed";
    EXPECT_TRUE(controleur.AppliquePreferences(p));
    EXPECT_EQ(controleur.EditeurExterne, "/usr/bin/ed");
    EXPECT_EQ(Questions(), 1);
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_FALSE(controleur.FicheOuverte());

    controleur.FermeDossier();
    EXPECT_FALSE(controleur.AppliquePreferences(p));
}

} // namespace
