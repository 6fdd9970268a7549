// Theme installations and their settling against kills, a second instance of the program and
// hand-written journals: the dossier always holds the whole old theme or the whole new one,
// and nothing outside the installation's own names is touched.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ArbreTheme.h"
#include "base/Chaines.h"
#include "FichiersTest.h"
#include "InstallationCoupee.h"
#include "platform/ArbreSansLien.h"
#include "platform/CleProgramme.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "support/ProcessusEnfant.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"
#include "themes/JournalInstallation.h"
#include "themes/Textes.h"

using namespace plat::litteraux;

namespace fs = std::filesystem;
using vttest::Arbre;
using vttest::ArbreComparable;
using vttest::Identite;
using vttest::ReadBytes;

namespace {

constexpr int DelaiMs = 60'000;

using vttest::CompteOperations;
using vttest::gOperations;
using vttest::gOperationVisee;
using vttest::SansCrochet;
using vttest::TueALOperation;

// The operations of `corps`, run here.
int Operations(const std::function<void()>& corps)
{
    gOperations = 0;
    FixeCrochetInstallationTheme(CompteOperations);
    corps();
    FixeCrochetInstallationTheme(nullptr);
    return gOperations;
}

// Runs `corps` in a child killed at its operation n; true when it was killed there.
bool TueALaNieme(int n, const std::function<void()>& corps)
{
    const int etat = vttest::EtatEnfant([&] {
        gOperations = 0;
        gOperationVisee = n;
        FixeCrochetInstallationTheme(TueALOperation);
        corps();
    });
    return vttest::TueParSigkill(etat);
}

// The exit code of the child `pid` once it ended, within the delay (killed and -1 past it).
int AttendEnfant(pid_t pid)
{
    for (int attente = 0; attente < DelaiMs; attente += 5) {
        int etat = 0;
        const pid_t fini = ::waitpid(pid, &etat, WNOHANG);
        if (fini == pid)
            return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
        if (fini < 0)
            return -1;
        ::usleep(5000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ADD_FAILURE() << "child " << pid << " did not end within " << DelaiMs << " ms";
    return -1;
}

// Forks a child that runs `corps` and exits with its result; the child's pid.
pid_t Lance(const std::function<int()>& corps)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(corps());
    return pid;
}

// One byte from `fd` within the delay; false at the end of the pipe or when none came.
bool Recoit(int fd)
{
    struct pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, DelaiMs) == 1 && ::read(fd, &c, 1) == 1;
}

// The two pipes between an installer child and the test.
struct Canaux {
    int versTest[2] = {-1, -1};
    int versEnfant[2] = {-1, -1};
    Canaux()
    {
        EXPECT_EQ(::pipe(versTest), 0);
        EXPECT_EQ(::pipe(versEnfant), 0);
    }
    ~Canaux()
    {
        for (int fd : {versTest[0], versTest[1], versEnfant[0], versEnfant[1]})
            ::close(fd);
    }
};

// The installer child's side: at its operation gPause (or once the journal is written when
// gPause is 0), tells the test and waits for its word.
Canaux* gCanaux = nullptr;
int gPause = 0;
std::string gJournal;
int PauseALOperation(OperationInstallationTheme)
{
    ++gOperations;
    const bool pause = gPause > 0 ? gOperations == gPause : fs::exists(fs::symlink_status(gJournal));
    if (pause && gCanaux) {
        Canaux* c = gCanaux;
        gCanaux = nullptr;
        if (::write(c->versTest[1], "p", 1) != 1 || !Recoit(c->versEnfant[0]))
            ::_exit(101);
    }
    return 0;
}

// An installer child paused as PauseALOperation says; its exit code is 10 + its result.
pid_t LanceInstallateur(Canaux& canaux, int pause, const fs::path& zip, const fs::path& systeme)
{
    return Lance([&] {
        gCanaux = &canaux;
        gPause = pause;
        gJournal = (systeme / ".installation-theme.journal").string();
        gOperations = 0;
        FixeCrochetInstallationTheme(PauseALOperation);
        return 10 + static_cast<int>(InstalleArchiveTheme(zip.string(), systeme.string()));
    });
}

// The first components of the system folder that installations keep for themselves.
bool NomPrive(const std::string& chemin)
{
    return EstNomReserveInstallationTheme(chemin.substr(0, chemin.find_first_of("/@|")));
}

// The tree without those names, the token that ends an installation set aside.
std::map<std::string, std::string> SansNomsPrives(const std::filesystem::path& systeme)
{
    auto arbre = ArbreComparable(systeme);
    std::erase_if(arbre, [](const auto& e) { return NomPrive(e.first); });
    return arbre;
}

// A folder outside the dossier: its files and its permissions.
std::map<std::string, std::string> EtatDehors(const fs::path& dehors)
{
    auto etat = Arbre(dehors);
    etat["(permissions)"] = std::to_string(static_cast<int>(fs::status(dehors).permissions()));
    return etat;
}

// The token line of a journal's text (version 4), or "".
std::string JetonDuJournal(const std::string& texte)
{
    if (texte.rfind("installation-theme 4\n", 0) != 0)
        return {};
    size_t p = 0;
    for (int ligne = 0; ligne < 3 && p != std::string::npos; ++ligne)
        p = texte.find('\n', p) + 1;
    return texte.substr(p, texte.find('\n', p) - p);
}

// A copy of a system folder that a kill cut short, whose journal names the copy's entries: each
// identity it records becomes that of the copy's entry at the same place, and its token is
// recorded for the copy, so that settling the copy does what settling the original would (the
// original stays as it is for the next copy).
void CopieFidele(const fs::path& source, const fs::path& copie)
{
    fs::remove_all(copie);
    fs::create_directories(copie);
    fs::copy(source, copie, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::map<std::string, std::string> identites;
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relatif = it->path().lexically_relative(source);
        identites[Identite(source / relatif)] = Identite(copie / relatif);
    }
    // The tokens of the installation, recorded for the copy: its journal's and its extracted
    // files' records' (the second line of that file).
    for (const auto& e : fs::directory_iterator(copie)) {
        const fs::path registre = e.path() / ".installation-theme.fichiers";
        if (e.path().filename().string().rfind(".installation-theme-", 0) == 0 &&
            fs::is_regular_file(fs::symlink_status(registre))) {
            const std::string texte = ReadBytes(registre);
            const size_t debut = texte.find('\n') + 1, fin = texte.find('\n', debut);
            if (debut > 0 && fin != std::string::npos) {
                ASSERT_TRUE(installation_theme::NoteJeton(texte.substr(debut, fin - debut), copie.string()));
            }
        }
    }
    const fs::path journal = copie / ".installation-theme.journal";
    if (!fs::is_regular_file(fs::symlink_status(journal)))
        return;
    std::string texte = ReadBytes(journal), resultat;
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        std::string ligne = texte.substr(debut, fin - debut);
        if (ligne.rfind("A ", 0) == 0 || ligne.rfind("N ", 0) == 0) {
            size_t p = 2;
            for (int champ = 0; champ < 3; ++champ)
                p = ligne.find(' ', p) + 1;
            const auto trouve = identites.find(ligne.substr(2, p - 3));
            if (trouve != identites.end())
                ligne = ligne.substr(0, 2) + trouve->second + ligne.substr(p - 1);
        }
        resultat += ligne + "\n";
        debut = fin + 1;
    }
    vttest::WriteBytes(journal, resultat);
    if (const std::string jeton = JetonDuJournal(resultat); !jeton.empty()) {
        ASSERT_TRUE(installation_theme::NoteJeton(jeton, copie.string()));
    }
}

class InstallationSure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dossier: its theme, pictures (one in a sub-folder), its settings, a file only it
        // has, three backups that installations made and one of an older program (no mark), and
        // a link to a folder outside the dossier.
        fs::create_directories(t_ / "programme");
        vttest::Ecrit(origine_ / "config.conf", "reglages du dossier");
        vttest::Ecrit(origine_ / "seul.txt", "seulement au dossier");
        vttest::Ecrit(origine_ / "theme" / "theme.conf", "ancien");
        vttest::Ecrit(origine_ / "images" / "a.png", "ancien a");
        vttest::Ecrit(origine_ / "images" / "sous" / "b.png", "ancien b");
        for (const char* date : {"2020-01-01_10-00-00", "2020-01-02_10-00-00", "2020-01-03_10-00-00"})
            Sauvegarde(origine_, date, true);
        Sauvegarde(origine_, "2019-01-01_10-00-00", false);
        vttest::Ecrit(dehors_ / "secret.txt", "secret");
        fs::permissions(dehors_, fs::perms::owner_read | fs::perms::owner_exec);
        fs::create_directory_symlink(dehors_, origine_ / "images" / "lien");
        fs::create_directories(zip_.parent_path());
        vttest::EcritZip(zip_,
                         {{"theme/theme.conf", "nouveau"},
                          {"images/sous/b.png", "nouveau b"},
                          {"images/neuf/p.png", "p"},
                          {"config.conf", "reglages du theme"}},
                         ZIP_CM_DEFLATE);
    }
    void TearDown() override { fs::permissions(dehors_, fs::perms::owner_all); }

    // A backup folder of that date, with the installations' mark or without.
    static void Sauvegarde(const fs::path& systeme, const std::string& date, bool marque)
    {
        const fs::path dossier = systeme / ("sauvegarde_theme_" + date);
        vttest::Ecrit(dossier / "theme.conf", date);
        if (marque)
            vttest::Ecrit(dossier / std::string(MarqueSauvegardeTheme), "");
    }
    // A fresh copy of the dossier's system folder (links copied as links).
    fs::path Copie(const std::string& nom)
    {
        const fs::path copie = t_ / nom / "system";
        fs::remove_all(copie.parent_path());
        fs::create_directories(copie);
        fs::copy(origine_, copie, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        return copie;
    }
    // The dossier once every installation and settling ended: the whole old theme or the whole
    // new one, nothing of the installation left, nothing outside touched.
    void AttendAncienOuNouveau(const fs::path& essai, int& anciens, int& nouveaux)
    {
        const auto apres = ArbreComparable(essai);
        if (vttest::AncienAvecRetrait(apres, ancien_, nouveau_))
            ++anciens;
        else if (apres == nouveau_)
            ++nouveaux;
        else
            EXPECT_EQ(apres, nouveau_) << "neither the old theme nor the new one";
        EXPECT_EQ(EtatDehors(dehors_), dehors0_);
    }
    // The tree of the new theme (installed into a copy) and of the old one.
    void Reference()
    {
        ancien_ = ArbreComparable(origine_);
        dehors0_ = EtatDehors(dehors_);
        const fs::path reference = Copie("reference");
        operations_ = Operations([&] {
            EXPECT_EQ(InstalleArchiveTheme(zip_.string(), reference.string()), ResultatInstallationTheme::Installe);
        });
        nouveau_ = ArbreComparable(reference);
    }

    vttest::TempDir t_;
    // The program folder, where installations record their tokens.
    vttest::Variable programme_{"VANTORTOOL_HOME", (t_ / "programme").string()};
    fs::path origine_ = t_ / "origine" / "system";
    fs::path dehors_ = t_ / "dehors";
    fs::path zip_ = t_ / "Themes" / "Vert.zip";
    std::map<std::string, std::string> ancien_, nouveau_, dehors0_;
    int operations_ = 0;
};

} // namespace

// The new theme in place: the archive's files in, what they replaced in a new backup with the
// mark, the oldest backup that an installation made pruned, the older program's kept.
TEST_F(InstallationSure, NouveauThemeEtSauvegardes)
{
    Reference();
    EXPECT_EQ(nouveau_.at("config.conf"), "reglages du theme");
    EXPECT_EQ(nouveau_.at("seul.txt"), "seulement au dossier");
    EXPECT_EQ(nouveau_.at("images/a.png"), "ancien a");
    EXPECT_EQ(nouveau_.at("images/sous/b.png"), "nouveau b");
    EXPECT_EQ(nouveau_.at("sauvegarde_theme_NOUVELLE/config.conf"), "reglages du dossier");
    EXPECT_EQ(nouveau_.at("sauvegarde_theme_NOUVELLE/images/sous/b.png"), "ancien b");
    EXPECT_EQ(nouveau_.count("sauvegarde_theme_NOUVELLE/" + std::string(MarqueSauvegardeTheme)), 1u);
    EXPECT_EQ(nouveau_.count("sauvegarde_theme_2020-01-01_10-00-00/"), 0u);
    EXPECT_EQ(nouveau_.count("sauvegarde_theme_2020-01-02_10-00-00/"), 1u);
    EXPECT_EQ(nouveau_.count("sauvegarde_theme_2019-01-01_10-00-00/"), 1u);
    EXPECT_EQ(nouveau_.at("images/lien@"), dehors_.string());
    EXPECT_EQ(EtatDehors(dehors_), dehors0_);
    for (const auto& [nom, octets] : nouveau_)
        EXPECT_FALSE(NomPrive(nom) && nom.rfind("sauvegarde_theme_", 0) != 0) << nom;
}

// The installation killed at each of its operations, then the settling at the next opening
// killed at each of its own (a kill inside a removal included), then settled again: always the
// whole old theme or the whole new one. The kills of the installation are dealt among
// ArretsParts tests (every ArretsParts-th operation each), which test shards run apart.
constexpr int ArretsParts = 4;
class ArretsInstallation : public InstallationSure, public ::testing::WithParamInterface<int> {};

TEST_P(ArretsInstallation, ArretsDeLInstallationPuisDeSonReglement)
{
    SansCrochet sans;
    Reference();
    ASSERT_GT(operations_, 20);
    int anciens = 0, nouveaux = 0, reglements = 0;
    const fs::path coupee = t_ / "coupee" / "system";
    const fs::path essai = t_ / "essai" / "system";
    for (int n = 1 + GetParam(); n <= operations_ && !HasFailure(); n += ArretsParts) {
        SCOPED_TRACE("installation killed at operation " + std::to_string(n) + " of " + std::to_string(operations_));
        Copie("coupee");
        ASSERT_TRUE(TueALaNieme(n, [&] { InstalleArchiveTheme(zip_.string(), coupee.string()); }));
        CopieFidele(coupee, essai);
        const int etapes = Operations([&] { EXPECT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle); });
        AttendAncienOuNouveau(essai, anciens, nouveaux);
        for (int m = 1; m <= etapes && !HasFailure(); ++m) {
            SCOPED_TRACE("settling killed at operation " + std::to_string(m) + " of " + std::to_string(etapes));
            CopieFidele(coupee, essai);
            ASSERT_TRUE(TueALaNieme(m, [&] { RetablitInstallationTheme(essai.string()); }));
            ASSERT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle);
            AttendAncienOuNouveau(essai, anciens, nouveaux);
            ++reglements;
        }
    }
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 0);
    EXPECT_GT(reglements, operations_ / ArretsParts);
}
INSTANTIATE_TEST_SUITE_P(Parts, ArretsInstallation, ::testing::Range(0, ArretsParts));

// A move whose source is no longer the entry planned fails the installation, which puts the
// dossier back instead of reporting it installed.
TEST_F(InstallationSure, SourceDisparueFaitEchouerLInstallation)
{
    SansCrochet sans;
    const fs::path essai = Copie("essai");
    static fs::path systeme;
    systeme = essai;
    FixeCrochetInstallationTheme([](OperationInstallationTheme) {
        if (fs::exists(systeme / ".installation-theme.journal") && fs::exists(systeme / "config.conf"))
            fs::remove(systeme / "config.conf");
        return 0;
    });
    std::string echec;
    EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, &echec),
              ResultatInstallationTheme::EchecEcriture);
    FixeCrochetInstallationTheme(nullptr);
    EXPECT_NE(echec.find(essai.string()), std::string::npos) << echec;
    auto attendu = Arbre(origine_);
    attendu.erase("config.conf");
    EXPECT_EQ(Arbre(essai), attendu);
}

// A second instance opens the dossier while the installation waits once its journal is
// written: the settling leaves it alone, another installation is refused, and the first one
// ends with the whole new theme.
TEST_F(InstallationSure, UneAutreInstanceLaisseLInstallationEnCours)
{
    SansCrochet sans;
    Reference();
    const fs::path essai = Copie("essai");
    Canaux canaux;
    const pid_t installateur = LanceInstallateur(canaux, 0, zip_, essai);
    ASSERT_GT(installateur, 0);
    ASSERT_TRUE(Recoit(canaux.versTest[0])) << "no word from the installer once its journal was written";
    const auto pendant = Arbre(essai);
    EXPECT_EQ(pendant.count(".installation-theme.journal"), 1u);
    EXPECT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::EnCours);
    EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::InstallationEnCours);
    EXPECT_EQ(Arbre(essai), pendant);
    ASSERT_EQ(::write(canaux.versEnfant[1], "c", 1), 1);
    EXPECT_EQ(AttendEnfant(installateur), 10 + static_cast<int>(ResultatInstallationTheme::Installe));
    EXPECT_EQ(ArbreComparable(essai), nouveau_);
}

// The settling of another instance started at varied operations of an installer (seeded):
// the installer's report is true to the dossier, which holds the whole old or new theme.
TEST_F(InstallationSure, ReglementConcurrentAOperationsVariees)
{
    SansCrochet sans;
    Reference();
    int anciens = 0, nouveaux = 0;
    for (unsigned graine = 1; graine <= 12 && !HasFailure(); ++graine) {
        std::mt19937 tirage(graine);
        const int pause = std::uniform_int_distribution<int>(1, operations_)(tirage);
        SCOPED_TRACE("seed " + std::to_string(graine) + ", settling started at operation " + std::to_string(pause));
        const fs::path essai = Copie("essai");
        Canaux canaux;
        const pid_t installateur = LanceInstallateur(canaux, pause, zip_, essai);
        ASSERT_GT(installateur, 0);
        ASSERT_TRUE(Recoit(canaux.versTest[0])) << "no word from the installer";
        const pid_t reglement = Lance([&] { return 30 + static_cast<int>(RetablitInstallationTheme(essai.string())); });
        ASSERT_EQ(::write(canaux.versEnfant[1], "c", 1), 1);
        const int r = AttendEnfant(reglement) - 30;
        EXPECT_TRUE(r == static_cast<int>(RetablissementTheme::EnCours) || r == static_cast<int>(RetablissementTheme::Regle))
            << r;
        const int installation = AttendEnfant(installateur) - 10;
        AttendAncienOuNouveau(essai, anciens, nouveaux);
        EXPECT_EQ(installation == static_cast<int>(ResultatInstallationTheme::Installe),
                  ArbreComparable(essai) == nouveau_)
            << "installer's result " << installation;
    }
    EXPECT_GT(nouveaux, 0);
}

// Only the backups that installations made are pruned, never the one just made, even when
// backups of a later date came with the dossier; a folder that an older program made stays.
TEST_F(InstallationSure, ElagueLesSeulesSauvegardesDesInstallations)
{
    const fs::path essai = Copie("essai");
    for (const char* date : {"2999-01-01_00-00-01", "2999-01-01_00-00-02", "2999-01-01_00-00-03"})
        Sauvegarde(essai, date, true);
    std::string sauvegarde;
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), &sauvegarde), ResultatInstallationTheme::Installe);
    const std::string nouvelle = sauvegarde.substr(sauvegarde.find_last_of("\\/") + 1);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(essai))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"sauvegarde_theme_2019-01-01_10-00-00", nouvelle,
                                              "sauvegarde_theme_2999-01-01_00-00-02",
                                              "sauvegarde_theme_2999-01-01_00-00-03"}));
    EXPECT_EQ(ReadBytes(essai / nouvelle / "config.conf"), "reglages du dossier");
}

// An archive holding a name that installations keep for themselves is refused by its
// directory, before the question and before anything is written.
TEST_F(InstallationSure, ArchiveAuxNomsReservesRefusee)
{
    const fs::path essai = Copie("essai");
    const auto avant = Arbre(essai);
    const std::vector<std::pair<std::string, std::string>> trois = {
        {"theme/theme.conf", "t"},
        {"sauvegarde_theme_2999-01-01_00-00-01/", ""},
        {"sauvegarde_theme_2999-01-01_00-00-02/", ""},
        {"sauvegarde_theme_2999-01-01_00-00-03/", ""}};
    const std::vector<std::pair<std::string, std::string>> cas[] = {
        trois,
        {{"SAUVEGARDE_THEME_2024-01-01_00-00-00/config.conf", "c"}},
        {{".installation-theme-Ab12Cd/theme/theme.conf", "t"}},
        {{".installation-theme.journal", "installation-theme 2\n"}},
        {{".Ancien-Theme-Ab12Cd/config.conf", "c"}},
        {{".suppression-theme-sauvegarde_theme_2020-01-01_10-00-00/x", "x"}},
    };
    for (const auto& entrees : cas) {
        SCOPED_TRACE(entrees.back().first);
        vttest::EcritZip(zip_, entrees);
        EXPECT_EQ(ExamineArchiveTheme(zip_.string(), essai.string()).resultat, ResultatInstallationTheme::NomReserve);
        EXPECT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::NomReserve);
        EXPECT_EQ(Arbre(essai), avant);
    }
}

namespace {

// A journal of the earlier program's format.
std::string JournalV1(const std::string& nouveaux, const std::string& deplacements)
{
    return "installation-theme 1\nprepare\n" + nouveaux + "\n.ancien-theme-Ab12Cd\nsauvegarde_theme_2024-01-01_00-00-00\n" +
           deplacements + "fin\n";
}

// A journal of this program's format.
std::string Journal(const std::string& phase, const std::string& nouveaux, const std::string& anciens,
                    const std::string& sauvegarde, const std::string& deplacements)
{
    return "installation-theme 2\n" + phase + "\n" + nouveaux + "\n" + anciens + "\n" + sauvegarde + "\n" +
           deplacements + "fin\n";
}
std::string Journal(const std::string& phase, const std::string& deplacements)
{
    return Journal(phase, ".installation-theme-Ab12Cd", ".ancien-theme-Ab12Cd", "sauvegarde_theme_2024-01-01_00-00-00",
                   deplacements);
}

} // namespace

// Journals written by hand into a dossier received from someone, settled at its opening: one
// that names what no installation makes (the system folder itself, the screens' folder, another
// suffix, a name climbing out), one of the earlier format, or one that is no regular file (a
// FIFO is never waited on), is refused and nothing changes; one of proper names whose
// identities prove nothing changes nothing either and says so, and no link is ever followed (one of the end phase
// renews the theme's token, as the end of an installation does).
TEST_F(InstallationSure, JournauxEcritsALaMainSansEffet)
{
    vttest::Ecrit(origine_ / "config" / "Ecran.qrb", "ecran");
    fs::create_directory_symlink(dehors_, origine_ / "lien");
    const std::string secret = Identite(dehors_ / "secret.txt");
    const std::string reglages = Identite(origine_ / "config.conf");
    enum Attendu { Refuse, NonProuve, SansEffet };
    struct Cas {
        const char* nom;
        std::function<void(const fs::path&)> prepare;
        Attendu attendu;
    };
    const auto ecrit = [](std::string texte) {
        return [texte](const fs::path& s) { vttest::Ecrit(s / ".installation-theme.journal", texte); };
    };
    const Cas cas[] = {
        {"v1 nouveaux .", ecrit(JournalV1(".", "")), Refuse},
        {"v1 nouveaux config", ecrit(JournalV1("config", "")), Refuse},
        // An earlier version's journal of proper names proves nothing (no identities).
        {"v1 N x config.conf", ecrit(JournalV1(".installation-theme-Ab12Cd", "N x config.conf\n")), NonProuve},
        {"v1 N x lien", ecrit(JournalV1(".installation-theme-Ab12Cd", "N x lien/secret.txt\n")), NonProuve},
        {"v1 annule", ecrit("installation-theme 1\nannule\n.installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\n"
                            "sauvegarde_theme_2024-01-01_00-00-00\nfin\n"),
         Refuse},
        {"v2 nouveaux .", ecrit(Journal("prepare", ".", ".ancien-theme-Ab12Cd", "sauvegarde_theme_2024-01-01_00-00-00", "")),
         Refuse},
        {"v2 nouveaux ..", ecrit(Journal("annule", "..", ".ancien-theme-Ab12Cd", "sauvegarde_theme_2024-01-01_00-00-00", "")),
         Refuse},
        {"v2 nouveaux config",
         ecrit(Journal("annule", "config", ".ancien-theme-Ab12Cd", "sauvegarde_theme_2024-01-01_00-00-00", "")), Refuse},
        {"v2 anciens d'un autre suffixe",
         ecrit(Journal("annule", ".installation-theme-Ab12Cd", ".ancien-theme-Zz99Yy", "sauvegarde_theme_2024-01-01_00-00-00",
                       "")),
         Refuse},
        {"v2 sauvegarde config",
         ecrit(Journal("valide", ".installation-theme-Ab12Cd", ".ancien-theme-Ab12Cd", "config", "")), Refuse},
        {"v2 remonte", ecrit(Journal("prepare", "N " + reglages + " x ../config.conf\n")), Refuse},
        {"v2 sous un nom prive", ecrit(Journal("prepare", "A " + reglages + " .ancien-theme-Ab12Cd/config.conf\n")), Refuse},
        {"v2 antislash", ecrit(Journal("prepare", "N " + reglages + " x config\\..\\config.conf\n")), Refuse},
        {"v2 sans fin", ecrit("installation-theme 2\nannule\n.installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\n"
                              "sauvegarde_theme_2024-01-01_00-00-00\n"),
         Refuse},
        {"fifo", [](const fs::path& s) { ASSERT_EQ(::mkfifo((s / ".installation-theme.journal").c_str(), 0600), 0); },
         Refuse},
        {"dossier", [](const fs::path& s) { fs::create_directories(s / ".installation-theme.journal" / "x"); }, Refuse},
        {"lien vers un journal", [&](const fs::path& s) {
             vttest::Ecrit(t_ / "journal", Journal("annule", ""));
             fs::create_symlink(t_ / "journal", s / ".installation-theme.journal");
         },
         Refuse},
        {"v2 N x config.conf d'une autre identite", ecrit(Journal("prepare", "N 1 2 3 x config.conf\n")), NonProuve},
        {"v2 N a travers un lien", ecrit(Journal("prepare", "N " + secret + " x lien/secret.txt\n")), NonProuve},
        {"v2 A a travers un lien", [&](const fs::path& s) {
             fs::create_directory_symlink(dehors_, s / ".ancien-theme-Ab12Cd");
             ecrit(Journal("prepare", "A " + secret + " secret.txt\n"))(s);
         },
         NonProuve},
        {"v2 nouveaux est un lien", [&](const fs::path& s) {
             fs::create_directory_symlink(dehors_, s / ".installation-theme-Ab12Cd");
             ecrit(Journal("annule", ""))(s);
         },
         SansEffet},
        {"v2 anciens est un lien", [&](const fs::path& s) {
             fs::create_directory_symlink(dehors_, s / ".ancien-theme-Ab12Cd");
             ecrit(Journal("valide", ""))(s);
         },
         SansEffet},
        {"restes qui sont des liens", [&](const fs::path& s) {
             fs::create_directory_symlink(dehors_, s / ".installation-theme-Zz99Yy");
             fs::create_directory_symlink(dehors_, s / ".ancien-theme-Zz99Yy");
             fs::create_directory_symlink(dehors_, s / ".suppression-theme-sauvegarde_theme_2020-01-01_10-00-00");
         },
         SansEffet},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path essai = Copie("essai");
        c.prepare(essai);
        const auto avant = Arbre(essai);
        const auto publics = SansNomsPrives(essai);
        const auto dehors = EtatDehors(dehors_);
        const pid_t pid = Lance([&] { return 30 + static_cast<int>(RetablitInstallationTheme(essai.string())); });
        const int r = AttendEnfant(pid) - 30;
        EXPECT_EQ(EtatDehors(dehors_), dehors);
        if (c.attendu != SansEffet) {
            EXPECT_EQ(r, static_cast<int>(c.attendu == Refuse ? RetablissementTheme::JournalRefuse
                                                              : RetablissementTheme::NonProuve));
            EXPECT_EQ(Arbre(essai), avant);
        } else {
            EXPECT_EQ(r, static_cast<int>(RetablissementTheme::Regle));
            EXPECT_EQ(SansNomsPrives(essai), publics);
            EXPECT_FALSE(fs::exists(fs::symlink_status(essai / ".installation-theme.journal")));
        }
    }
}

namespace {

namespace it = installation_theme;

// Every file of `avant` (private names aside) is in `apres` with its bytes, at its place or
// below the folder `garde`: nothing deleted.
void RienNEstPerdu(const std::map<std::string, std::string>& avant, const std::map<std::string, std::string>& apres,
                   const std::string& garde)
{
    for (const auto& [nom, octets] : avant) {
        if (NomPrive(nom) || nom.ends_with("/"))
            continue;
        const auto ici = apres.find(nom), garde_ = apres.find(garde + "/" + nom);
        EXPECT_TRUE((ici != apres.end() && ici->second == octets) || (garde_ != apres.end() && garde_->second == octets))
            << nom << " lost";
    }
}

// The first operation of an installation once its journal is written, before any move: killed.
std::string gJournalTue;
int TueUneFoisLeJournalEcrit(OperationInstallationTheme)
{
    if (fs::exists(fs::symlink_status(gJournalTue)))
        ::kill(::getpid(), SIGKILL);
    return 0;
}

// An installation into `systeme` killed once its journal is written, before its first move.
bool TueApresLeJournal(const fs::path& zip, const fs::path& systeme)
{
    gJournalTue = (systeme / ".installation-theme.journal").string();
    return vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueUneFoisLeJournalEcrit);
        InstalleArchiveTheme(zip.string(), systeme.string());
    }));
}

// An installation of `zip` into `systeme` killed once its journal is written, then that system
// folder copied to `copie`, where nothing proves the journal.
void CopieApresLeJournal(const fs::path& zip, const fs::path& systeme, const fs::path& copie)
{
    ASSERT_TRUE(TueApresLeJournal(zip, systeme));
    fs::create_directories(copie.parent_path());
    fs::copy(systeme, copie, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

} // namespace

namespace {

// A journal of the current format (version 4) with this token.
std::string JournalV4(const std::string& jeton, const std::string& deplacements)
{
    return "installation-theme 4\nprepare\nVert\n" + jeton +
           "\n.installation-theme-Ab12Cd\n.ancien-theme-Ab12Cd\nsauvegarde_theme_2024-01-01_00-00-00\n" + deplacements +
           "fin\n";
}

// Every folder of the system folder `systeme` that a settling's message names exists, and the
// message names the journal's own private folders only when they exist.
void NommeCeQuiExiste(const std::string& texte, const fs::path& systeme)
{
    // As the messages show a path: in the system's own form.
    const std::string debut = systeme.string() + "/";
    for (size_t p = texte.find(debut); p != std::string::npos; p = texte.find(debut, p + 1)) {
        size_t fin = texte.find_first_of(" ,;)", p + debut.size());
        std::string nom = texte.substr(p + debut.size(), fin == std::string::npos ? std::string::npos : fin - p - debut.size());
        while (!nom.empty() && nom.back() == '.')
            nom.pop_back();
        EXPECT_TRUE(fs::exists(fs::symlink_status(systeme / nom))) << nom << " named but absent: " << texte;
    }
}

} // namespace

// A journal written by hand naming the real identity of live entries of the dossier (its
// settings, its screens' folder), as a forger who knows it or guesses it on a file system
// without birth times would: no settling takes them out. A journal is believed only with its
// token recorded for this folder by an installation; even then, no roll-back takes the
// dossier's settings or screens out without putting its own back (no installation brings them
// into a dossier). The message names only what is there. With its token, a journal's proven
// move of a theme file is rolled back, the file going below the backup folder, named.
TEST_F(InstallationSure, JournalNommantDesEntreesVivantesNeSupprimeRien)
{
    for (int i = 0; i < 22; ++i)
        vttest::Ecrit(origine_ / "config" / ("Ecran" + std::to_string(i) + ".qrb"), "ecran " + std::to_string(i));
    const std::string garde = "sauvegarde_theme_2024-01-01_00-00-00";
    const auto reglages = [](const fs::path& s) { return "N " + Identite(s / "config.conf") + " x config.conf\n"; };
    const auto ecrans = [](const fs::path& s) { return "N " + Identite(s / "config") + " y config\n"; };
    enum Jeton { SansJeton, JetonInconnu, JetonValide };
    struct Cas {
        const char* nom;
        std::function<std::string(const fs::path&)> deplacements;
        Jeton jeton;
        bool annule;   // the entries named go below the backup folder; else nothing changes
    };
    const Cas cas[] = {
        {"reglages, version 2", reglages, SansJeton, false},
        {"ecrans, version 2", ecrans, SansJeton, false},
        {"reglages et ecrans, jeton inconnu", [&](const fs::path& s) { return reglages(s) + ecrans(s); }, JetonInconnu,
         false},
        {"reglages et ecrans, jeton valide", [&](const fs::path& s) { return reglages(s) + ecrans(s); }, JetonValide,
         false},
        {"ecrans, jeton valide", ecrans, JetonValide, false},
        {"reglages apres un deplacement non prouve, jeton valide",
         [&](const fs::path& s) { return "A 1 2 3 theme\n" + reglages(s); }, JetonValide, false},
        {"image du theme, jeton valide",
         [](const fs::path& s) { return "N " + Identite(s / "images" / "a.png") + " x images/a.png\n"; }, JetonValide,
         true},
    };
    for (const Cas& c : cas) {
        for (const bool dossierExtrait : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (dossierExtrait ? ", extracted folder present" : ""));
            const fs::path essai = Copie("essai");
            if (dossierExtrait)
                vttest::Ecrit(essai / ".installation-theme-Ab12Cd" / "z.txt", "z");
            const std::string jeton = it::NouveauJeton();
            if (c.jeton == JetonValide) {
                ASSERT_TRUE(it::NoteJeton(jeton, essai.string()));
            }
            vttest::Ecrit(essai / ".installation-theme.journal",
                          c.jeton == SansJeton ? Journal("prepare", c.deplacements(essai))
                                               : JournalV4(jeton, c.deplacements(essai)));
            const auto avant = Arbre(essai);
            const it::Bilan b = it::RegleALOuverture(essai.string());
            const auto apres = Arbre(essai);
            RienNEstPerdu(avant, apres, garde);
            EXPECT_EQ(ReadBytes(essai / "config.conf"), "reglages du dossier");
            EXPECT_EQ(ReadBytes(essai / "config" / "Ecran7.qrb"), "ecran 7");
            bool avertissement = false;
            const std::string texte = it::TexteBilan(b, avertissement);
            NommeCeQuiExiste(texte, essai);
            if (c.annule) {
                EXPECT_EQ(b.resultat, RetablissementTheme::Regle);
                EXPECT_EQ(b.issue, it::Issue::Annulee);
                EXPECT_EQ(b.sauvegarde, essai.string() + "\\" + garde);
                EXPECT_NE(texte.find((essai / garde).string()), std::string::npos) << texte;   // as the system writes it
                EXPECT_EQ(apres.at(garde + "/images/a.png"), "ancien a");
                EXPECT_EQ(apres.count(garde + "/" + std::string(MarqueSauvegardeTheme)), 0u) << "a kept folder";
                EXPECT_FALSE(it::JetonProuve(jeton, essai.string())) << "the token outlives its installation";
            } else {
                EXPECT_EQ(b.resultat, RetablissementTheme::NonProuve);
                EXPECT_TRUE(avertissement);
                EXPECT_EQ(apres, avant);
                EXPECT_NE(texte.find((essai / ".installation-theme.journal").string()), std::string::npos) << texte;
                EXPECT_EQ(texte.find(".installation-theme-Ab12Cd") != std::string::npos, dossierExtrait) << texte;
                EXPECT_EQ(texte.find(".ancien-theme-Ab12Cd"), std::string::npos) << texte;
            }
        }
    }
}

// A journal longer than any installation of an archive within the bounds writes is refused
// before any of its moves is looked at (no operation, nothing changed); one of the most moves an
// installation writes is read.
TEST_F(InstallationSure, JournalPlusLongQuUneInstallationRefuse)
{
    const std::pair<size_t, RetablissementTheme> cas[] = {
        {it::MaxDeplacementsJournal, RetablissementTheme::NonProuve},
        {it::MaxDeplacementsJournal + 1, RetablissementTheme::JournalRefuse},
        {400'000, RetablissementTheme::JournalRefuse},
    };
    for (const auto& [lignes, attendu] : cas) {
        SCOPED_TRACE(std::to_string(lignes) + " moves");
        const fs::path essai = Copie("essai");
        std::string deplacements;
        for (size_t i = 0; i < lignes; ++i)
            deplacements += "N 1 " + std::to_string(i + 1) + " 0 x" + std::to_string(i) + " f" + std::to_string(i) + "\n";
        vttest::Ecrit(essai / ".installation-theme.journal", Journal("prepare", deplacements));
        const auto avant = Arbre(essai);
        RetablissementTheme r = RetablissementTheme::Regle;
        const int operations = Operations([&] { r = RetablitInstallationTheme(essai.string()); });
        EXPECT_EQ(r, attendu);
        EXPECT_EQ(operations, 0);
        EXPECT_EQ(Arbre(essai), avant);
    }
}

// The temporary files that a kill inside the journal's writing leaves are removed by the
// settling, which holds the lock, whether the journal was written or not; names nothing proves
// the journal's (another shape, another file's, an earlier program's), and a folder of a proven
// name, stay.
TEST_F(InstallationSure, TemporairesDuJournalRetires)
{
    SansCrochet sans;
    for (const bool journal : {false, true}) {
        SCOPED_TRACE(journal ? "journal written" : "no journal");
        const fs::path essai = Copie("essai");
        if (journal) {
            ASSERT_TRUE(TueApresLeJournal(zip_, essai));
        }
        const std::string nomJournal(it::NomJournal);
        const std::vector<std::string> partent = {*plat::NomTemporaireProuve(nomJournal), *plat::NomTemporaireProuve(nomJournal)};
        for (const std::string& nom : partent) {
            vttest::Ecrit(essai / nom, "installation-theme 3\npre");
            fs::permissions(essai / nom, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        const std::vector<std::string> restent = {"..installation-theme.journal.tmp-Ab12Cd",
                                                  *plat::NomTemporaireProuve(".autre.journal"),
                                                  *plat::NomTemporaireProuve(nomJournal.substr(1))};
        for (const std::string& nom : restent)
            vttest::Ecrit(essai / nom, "x");
        const std::string dossier = *plat::NomTemporaireProuve(nomJournal);
        fs::create_directories(essai / dossier / "d");
        ASSERT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle);
        for (const std::string& nom : partent)
            EXPECT_FALSE(fs::exists(essai / nom)) << nom;
        for (const std::string& nom : restent)
            EXPECT_EQ(ReadBytes(essai / nom), "x") << nom;
        EXPECT_TRUE(fs::is_directory(essai / dossier / "d"));
        EXPECT_FALSE(fs::exists(essai / ".installation-theme.journal"));
    }
}

// An installation killed at operations spread over its course, then the dossier copied (every
// identity changes, as with cp -a, another file system, a backup restored): its opening leaves
// the whole old theme or the whole new one, or, when the journal's identities prove nothing,
// changes nothing and says so with where the files are. Installing again then works: the whole
// new theme, the set-aside files of the dossier kept in a backup, nothing of the installation left.
TEST_F(InstallationSure, TueePuisDossierCopie)
{
    SansCrochet sans;
    Reference();
    const fs::path coupee = t_ / "coupee" / "system";
    const fs::path essai = t_ / "essai" / "system";
    const auto publics = [](std::map<std::string, std::string> arbre) {
        std::erase_if(arbre, [](const auto& e) { return NomPrive(e.first); });
        return arbre;
    };
    int anciens = 0, nouveaux = 0, nonProuves = 0;
    constexpr int Points = 12;
    for (int i = 0; i < Points && !HasFailure(); ++i) {
        const int n = 1 + i * (operations_ - 1) / (Points - 1);
        SCOPED_TRACE("installation killed at operation " + std::to_string(n) + " of " + std::to_string(operations_));
        Copie("coupee");
        ASSERT_TRUE(TueALaNieme(n, [&] { InstalleArchiveTheme(zip_.string(), coupee.string()); }));
        fs::remove_all(essai);
        fs::create_directories(essai);
        fs::copy(coupee, essai, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        const auto avant = Arbre(essai);
        const it::Bilan b = it::RegleALOuverture(essai.string());
        if (b.resultat == RetablissementTheme::Regle) {
            AttendAncienOuNouveau(essai, anciens, nouveaux);
            continue;
        }
        ++nonProuves;
        ASSERT_EQ(b.resultat, RetablissementTheme::NonProuve);
        EXPECT_EQ(Arbre(essai), avant);
        bool avertissement = false;
        const std::string texte = it::TexteBilan(b, avertissement);
        EXPECT_TRUE(avertissement);
        // The folders named as the system writes paths.
        EXPECT_NE(texte.find(RemplaceTout(b.anciens, "\\", "/")), std::string::npos) << texte;
        EXPECT_NE(texte.find(RemplaceTout(b.nouveaux, "\\", "/")), std::string::npos) << texte;
        EXPECT_NE(texte.find("<Vert>"), std::string::npos) << texte;
        // Opened again: the same, nothing changed.
        EXPECT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::NonProuve);
        EXPECT_EQ(Arbre(essai), avant);
        // Installed again: the whole new theme; every file the dossier had is in place or kept.
        ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::Installe);
        EXPECT_EQ(publics(ArbreComparable(essai)), publics(nouveau_));
        const auto apres = Arbre(essai);
        for (const auto& [nom, octets] : apres)
            EXPECT_FALSE(NomPrive(nom) && nom.rfind("sauvegarde_theme_", 0) != 0) << nom << " left";
        for (const auto& [nom, octets] : publics(ancien_)) {
            bool garde = apres.count(nom) && apres.at(nom) == octets;
            for (const auto& [autre, o] : apres)
                garde = garde || (autre.rfind("sauvegarde_theme_", 0) == 0 && autre.ends_with("/" + nom) && o == octets);
            EXPECT_TRUE(garde) << nom << " lost";
        }
        EXPECT_EQ(RetablitInstallationTheme(essai.string()), RetablissementTheme::Regle);
    }
    EXPECT_GT(nonProuves, 0);
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 0);
}

namespace {

// The folders "sauvegarde_theme_…" of a system folder.
std::vector<fs::path> Sauvegardes(const fs::path& systeme)
{
    std::vector<fs::path> dossiers;
    for (const auto& e : fs::directory_iterator(systeme))
        if (e.path().filename().string().rfind("sauvegarde_theme_", 0) == 0)
            dossiers.push_back(e.path());
    return dossiers;
}

// The file of that name below a backup of the system folder, or below a private folder of an
// installation, with its bytes; "" when there is none.
std::string Garde(const fs::path& systeme, const std::string& relatif, std::string* ou = nullptr)
{
    for (auto it = fs::recursive_directory_iterator(systeme); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nom = it->path().lexically_relative(systeme).generic_string();
        if (NomPrive(nom) && nom.ends_with("/" + relatif) && it->is_regular_file()) {
            if (ou)
                *ou = nom;
            return ReadBytes(it->path());
        }
    }
    return {};
}

} // namespace

// An installation cut short once its journal was written, the dossier then copied: the
// opening's warning names the extracted folder (and no folder that is not there), where a user
// adds a picture and edits another. Installing again retires the cut installation without
// deleting anything: both its private folders go whole into a dated backup that the
// installation's message names and that no later installation prunes.
TEST_F(InstallationSure, AjoutDansLeDossierDeTravailGardeParLaReinstallation)
{
    SansCrochet sans;
    const fs::path coupee = Copie("coupee");
    ASSERT_TRUE(TueApresLeJournal(zip_, coupee));
    const fs::path essai = Copie("essai");
    fs::remove_all(essai);
    fs::copy(coupee, essai, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const it::Bilan b = it::RegleALOuverture(essai.string());
    ASSERT_EQ(b.resultat, RetablissementTheme::NonProuve);
    bool avertissement = false;
    const std::string texte = it::TexteBilan(b, avertissement);
    NommeCeQuiExiste(texte, essai);
    ASSERT_FALSE(b.nouveaux.empty());
    EXPECT_NE(texte.find(plat::CheminAffichage(b.nouveaux)), std::string::npos) << texte;
    EXPECT_TRUE(b.anciens.empty()) << "nothing was set aside yet";
    const fs::path travail = essai / b.nouveaux.substr(essai.string().size() + 1);
    vttest::Ecrit(travail / "images" / "ajout.png", "ajoutee");
    vttest::Ecrit(travail / "images" / "sous" / "b.png", "retouchee");

    std::string reglement;
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, nullptr, &reglement),
              ResultatInstallationTheme::Installe);
    NommeCeQuiExiste(reglement, essai);
    std::string ou;
    EXPECT_EQ(Garde(essai, "images/ajout.png", &ou), "ajoutee");
    const std::string sauvegarde = ou.substr(0, ou.find('/'));
    EXPECT_EQ(ou, sauvegarde + "/nouveau_theme/images/ajout.png");
    EXPECT_EQ(ReadBytes(essai / sauvegarde / "nouveau_theme" / "images" / "sous" / "b.png"), "retouchee");
    EXPECT_FALSE(fs::exists(essai / sauvegarde / std::string(MarqueSauvegardeTheme)));
    EXPECT_NE(reglement.find((essai / sauvegarde / "nouveau_theme").string()), std::string::npos) << reglement;
    EXPECT_EQ(ReadBytes(essai / "images" / "sous" / "b.png"), "nouveau b");
    // Later installations prune the backups that installations made, never this one.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, nullptr, &reglement),
                  ResultatInstallationTheme::Installe);
        EXPECT_EQ(reglement, "");
    }
    EXPECT_EQ(ReadBytes(essai / sauvegarde / "nouveau_theme" / "images" / "ajout.png"), "ajoutee");
}

// The retirement of such an installation cut short at each of its operations: the next opening
// names no folder that is not there, and what the user added is kept, there or in a backup,
// through the installations that follow.
TEST_F(InstallationSure, RetraitInterrompuPuisOuvertureVraie)
{
    SansCrochet sans;
    const fs::path etat = t_ / "etat" / "system";
    ASSERT_NO_FATAL_FAILURE(CopieApresLeJournal(zip_, Copie("coupee"), etat));
    const it::Bilan b = it::RegleALOuverture(etat.string());
    ASSERT_EQ(b.resultat, RetablissementTheme::NonProuve);
    vttest::Ecrit(etat / b.nouveaux.substr(etat.string().size() + 1) / "images" / "ajout.png", "ajoutee");
    const fs::path essai = t_ / "essai" / "system";
    const auto remet = [&] {
        fs::remove_all(essai);
        fs::create_directories(essai.parent_path());
        fs::copy(etat, essai, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    remet();
    int retrait = 0;
    {
        plat::RacineSansLien racine(essai.string());
        ASSERT_TRUE(racine.Verrouille());
        retrait = Operations([&] { EXPECT_EQ(it::RegleBilan({racine, essai.string()}, true).issue, it::Issue::Retiree); });
    }
    ASSERT_GT(retrait, 3);
    int retires = 0;
    for (int m = 1; m <= retrait && !HasFailure(); ++m) {
        SCOPED_TRACE("installation killed at operation " + std::to_string(m) + " of its retirement's " +
                     std::to_string(retrait));
        remet();
        ASSERT_TRUE(TueALaNieme(m, [&] { InstalleArchiveTheme(zip_.string(), essai.string()); }));
        const it::Bilan ouverture = it::RegleALOuverture(essai.string());
        bool avertissement = false;
        const std::string texte = it::TexteBilan(ouverture, avertissement);
        NommeCeQuiExiste(texte, essai);
        EXPECT_TRUE(avertissement) << texte;
        if (ouverture.issue == it::Issue::Retiree) {
            ++retires;
            EXPECT_NE(texte.find(plat::CheminAffichage(ouverture.sauvegarde)), std::string::npos) << texte;
        } else {
            EXPECT_EQ(ouverture.resultat, RetablissementTheme::NonProuve) << texte;
        }
        EXPECT_EQ(Garde(essai, "images/ajout.png"), "ajoutee");
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::Installe);
        EXPECT_EQ(Garde(essai, "images/ajout.png"), "ajoutee");
    }
    EXPECT_GT(retires, 0);
}

// A journal of the earlier version (the dossier's theme set aside, the new one not yet in
// place): the opening changes nothing, says where the old theme is and that installing a theme
// settles it; installing does, the old theme kept in a backup that the message names and that
// no installation prunes.
TEST_F(InstallationSure, JournalDeLaVersionPrecedenteRegleParUneInstallation)
{
    const fs::path essai = Copie("essai");
    fs::create_directories(essai / ".ancien-theme-Ab12Cd");
    fs::rename(essai / "theme", essai / ".ancien-theme-Ab12Cd" / "theme");
    vttest::Ecrit(essai / ".installation-theme-Ab12Cd" / "theme" / "theme.conf", "nouveau v1");
    vttest::Ecrit(essai / ".installation-theme.journal",
                  JournalV1(".installation-theme-Ab12Cd", "A theme\nN theme theme\n"));
    const auto avant = Arbre(essai);
    const it::Bilan b = it::RegleALOuverture(essai.string());
    EXPECT_EQ(b.resultat, RetablissementTheme::NonProuve);
    EXPECT_EQ(Arbre(essai), avant);
    bool avertissement = false;
    const std::string texte = it::TexteBilan(b, avertissement);
    EXPECT_TRUE(avertissement);
    NommeCeQuiExiste(texte, essai);
    EXPECT_NE(texte.find("1 des 1 "), std::string::npos) << texte;
    EXPECT_NE(texte.find((essai / ".ancien-theme-Ab12Cd").string()), std::string::npos) << texte;
    EXPECT_NE(texte.find("Installer"), std::string::npos) << texte;

    std::string reglement;
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, nullptr, &reglement),
              ResultatInstallationTheme::Installe);
    NommeCeQuiExiste(reglement, essai);
    EXPECT_EQ(ReadBytes(essai / "theme" / "theme.conf"), "nouveau");
    EXPECT_FALSE(fs::exists(essai / ".installation-theme.journal"));
    std::string ou;
    EXPECT_EQ(Garde(essai, "theme/theme.conf", &ou), "ancien");
    EXPECT_EQ(ou.substr(ou.find('/')), "/ancien_theme/theme/theme.conf");
    EXPECT_NE(reglement.find((essai / ou.substr(0, ou.find('/')) / "ancien_theme").string()), std::string::npos)
        << reglement;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::Installe);
    EXPECT_EQ(ReadBytes(essai / ou), "ancien");
    EXPECT_EQ(ReadBytes(essai / (ou.substr(0, ou.find('/')) + "/nouveau_theme/theme/theme.conf")), "nouveau v1");
}

namespace {

// Kills the process once the dossier's theme is the archive "Bleu"'s: its moves under way.
fs::path gThemeBleu;
int TueQuandLeThemeEstBleu(OperationInstallationTheme)
{
    std::error_code ec;
    if (fs::is_regular_file(gThemeBleu, ec) && ReadBytes(gThemeBleu) == "bleu")
        ::kill(::getpid(), SIGKILL);
    return 0;
}

} // namespace

// A second window installs a theme where the first was killed while installing another: the
// cut installation (its token this program's for this folder) is rolled back first, and the
// installation says so in the words of an opening, naming where the other theme's files went.
TEST_F(InstallationSure, InstallationApresUneAutreInterrompueLeDit)
{
    SansCrochet sans;
    const fs::path essai = Copie("essai");
    const fs::path bleu = t_ / "Themes" / "Bleu.zip";
    vttest::EcritZip(bleu, {{"theme/theme.conf", "bleu"}, {"images/sous/b.png", "bleu b"}, {"images/c.png", "c"}},
                     ZIP_CM_DEFLATE);
    gThemeBleu = essai / "theme" / "theme.conf";
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueQuandLeThemeEstBleu);
        InstalleArchiveTheme(bleu.string(), essai.string());
    })));
    ASSERT_EQ(ReadBytes(essai / "theme" / "theme.conf"), "bleu");
    std::string reglement;
    ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, nullptr, &reglement),
              ResultatInstallationTheme::Installe);
    EXPECT_EQ(reglement.rfind("L'installation du th", 0), 0u) << reglement;
    EXPECT_NE(reglement.find("<Bleu> interrompue a "), std::string::npos) << reglement;
    NommeCeQuiExiste(reglement, essai);
    fs::path garde;
    for (const fs::path& d : Sauvegardes(essai))
        if (fs::exists(d / "theme" / "theme.conf") && ReadBytes(d / "theme" / "theme.conf") == "bleu")
            garde = d;
    ASSERT_FALSE(garde.empty()) << "the other theme's files kept";
    EXPECT_NE(reglement.find((essai / garde.filename()).string()), std::string::npos) << reglement;
    EXPECT_EQ(ReadBytes(essai / "theme" / "theme.conf"), "nouveau");
    EXPECT_EQ(ReadBytes(essai / "images" / "sous" / "b.png"), "nouveau b");
    EXPECT_TRUE(fs::is_empty(t_ / "programme" / it::DossierJetons)) << "a token outlives its installation";
}

// An installation cut short with its moves under way, first opened under another program folder
// (nothing proves its journal there: the warning names its extracted folder, where the user adds
// a picture and rewrites one of the archive's), then settled where its journal is proven, by an
// opening or by an installation: both of the user's files are kept in a backup that the message
// names. Each settling killed at each of its operations and run again loses neither, and the
// dossier holds the whole old theme or the whole new one.
TEST_F(InstallationSure, ReglementProuveGardeCeQueLUtilisateurAMisDansLeDossierDeTravail)
{
    SansCrochet sans;
    const fs::path coupee = Copie("coupee");
    ASSERT_TRUE(vttest::TueQuandLeThemeEst(zip_, coupee, "nouveau"));
    vttest::OuvreAilleursPuisModifie(coupee, t_ / "ailleurs");
    if (HasFatalFailure())
        return;
    const fs::path essai = t_ / "essai" / "system";
    struct Cas {
        const char* nom;
        std::function<std::string()> regle;   // its message
        const char* theme;                      // the dossier's theme once it ends
    };
    const Cas cas[] = {
        {"opening", [&] {
             bool avertissement = false;
             return it::TexteBilan(it::RegleALOuverture(essai.string()), avertissement);
         },
         "ancien"},
        {"installation", [&] {
             std::string reglement;
             InstalleArchiveTheme(zip_.string(), essai.string(), nullptr, nullptr, &reglement);
             return reglement;
         },
         "nouveau"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CopieFidele(coupee, essai);
        std::string texte;
        const int etapes = Operations([&] { texte = c.regle(); });
        EXPECT_EQ(ReadBytes(essai / "theme" / "theme.conf"), c.theme);
        vttest::ChangementsGardesEtNommes(essai, texte);
        NommeCeQuiExiste(texte, essai);
        for (int m = 1; m <= etapes && !HasFailure(); ++m) {
            SCOPED_TRACE("killed at operation " + std::to_string(m) + " of " + std::to_string(etapes));
            CopieFidele(coupee, essai);
            ASSERT_TRUE(TueALaNieme(m, [&] { c.regle(); }));
            const it::Bilan b = it::RegleALOuverture(essai.string());
            EXPECT_EQ(b.resultat, RetablissementTheme::Regle);
            bool avertissement = false;
            texte = it::TexteBilan(b, avertissement);
            NommeCeQuiExiste(texte, essai);
            for (const auto& [relatif, octets] : {std::pair{vttest::Ajout, vttest::OctetsAjout},
                                                  std::pair{vttest::Retouche, vttest::OctetsRetouche}})
                EXPECT_FALSE(vttest::GardeDe(essai, relatif, octets).empty()) << relatif << " lost";
            // The opening run again names where they are (unless the one killed had ended but
            // for forgetting its token); an installation's settling was said by the killed one.
            if (c.theme == std::string("ancien") && !texte.empty())
                vttest::ChangementsGardesEtNommes(essai, texte);
            const std::string theme = ReadBytes(essai / "theme" / "theme.conf");
            EXPECT_TRUE(theme == "ancien" || theme == "nouveau") << theme;
            EXPECT_EQ(ReadBytes(essai / "images" / "sous" / "b.png"), theme == "ancien" ? "ancien b" : "nouveau b");
            EXPECT_EQ(ReadBytes(essai / "config.conf"), theme == "ancien" ? "reglages du dossier" : "reglages du theme");
        }
    }
}

namespace {

// Kills the process at the first operation at which gQuandTuer holds.
std::function<bool(OperationInstallationTheme)> gQuandTuer;
int TueQuand(OperationInstallationTheme operation)
{
    if (gQuandTuer(operation))
        ::kill(::getpid(), SIGKILL);
    return 0;
}

} // namespace

// An installation cut short at each stage that a settling ends differently, a file then added
// at the top of each of its private folders: the opening that settles it (rolled back before
// or after its journal, finished) keeps both files in a backup that its message names, and no
// later installation prunes that backup; killed at each of its operations and run again, it
// loses neither.
TEST_F(InstallationSure, CeQuiEstAjouteAuxDossiersPrivesEstGardeQuelQueSoitLeReglement)
{
    SansCrochet sans;
    struct Cas {
        const char* nom;
        std::function<bool(const fs::path&, OperationInstallationTheme)> tuer;
        it::Issue issue;
    };
    int ecritures = 0;
    const auto texteJournal = [](const fs::path& s) {
        std::error_code ec;
        return fs::is_regular_file(s / ".installation-theme.journal", ec) ? ReadBytes(s / ".installation-theme.journal")
                                                                          : std::string();
    };
    const Cas cas[] = {
        {"extracting, before the journal",
         [&](const fs::path&, OperationInstallationTheme o) {
             return o == OperationInstallationTheme::Ecriture && ++ecritures == 3;
         },
         it::Issue::Annulee},
        {"moves under way",
         [](const fs::path& s, OperationInstallationTheme) {
             std::error_code ec;
             return fs::is_regular_file(s / "theme" / "theme.conf", ec) && ReadBytes(s / "theme" / "theme.conf") == "nouveau";
         },
         it::Issue::Annulee},
        {"every move done",
         [&](const fs::path& s, OperationInstallationTheme) {
             return texteJournal(s).find("\nvalide\n") != std::string::npos;
         },
         it::Issue::Terminee},
    };
    const fs::path essai = t_ / "essai" / "system";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path coupee = Copie("coupee");
        ecritures = 0;
        gQuandTuer = [&](OperationInstallationTheme o) { return c.tuer(coupee, o); };
        ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
            FixeCrochetInstallationTheme(TueQuand);
            InstalleArchiveTheme(zip_.string(), coupee.string());
        })));
        std::vector<std::string> ajouts;
        for (const auto& e : fs::directory_iterator(coupee)) {
            const std::string nom = e.path().filename().string();
            if (nom.rfind(".installation-theme-", 0) == 0 || nom.rfind(".ancien-theme-", 0) == 0) {
                ajouts.push_back("ajout" + nom.substr(0, nom.find('-', 1)) + ".png");
                vttest::Ecrit(e.path() / ajouts.back(), "ajout");
            }
        }
        ASSERT_EQ(ajouts.size(), 2u);
        CopieFidele(coupee, essai);
        it::Bilan b;
        const int etapes = Operations([&] { b = it::RegleALOuverture(essai.string()); });
        EXPECT_EQ(b.resultat, RetablissementTheme::Regle);
        EXPECT_EQ(b.issue, c.issue);
        bool avertissement = false;
        const std::string texte = it::TexteBilan(b, avertissement);
        NommeCeQuiExiste(texte, essai);
        for (const std::string& ajout : ajouts)
            vttest::GardeEtNomme(essai, ajout, "ajout", texte);
        for (const auto& e : fs::directory_iterator(essai))
            EXPECT_FALSE(NomPrive(e.path().filename().string()) &&
                         e.path().filename().string().rfind("sauvegarde_theme_", 0) != 0)
                << e.path();
        for (int i = 0; i < SauvegardesThemeGardees + 1; ++i)
            ASSERT_EQ(InstalleArchiveTheme(zip_.string(), essai.string()), ResultatInstallationTheme::Installe);
        for (const std::string& ajout : ajouts)
            EXPECT_FALSE(vttest::GardeDe(essai, ajout, "ajout").empty()) << ajout << " pruned";
        // The settling killed at each of its operations, then run again: nothing lost, and
        // said unless the one killed had ended but for forgetting its token.
        for (int m = 1; m <= etapes && !HasFailure(); ++m) {
            SCOPED_TRACE("settling killed at operation " + std::to_string(m) + " of " + std::to_string(etapes));
            CopieFidele(coupee, essai);
            ASSERT_TRUE(TueALaNieme(m, [&] { it::RegleALOuverture(essai.string()); }));
            const it::Bilan ensuite = it::RegleALOuverture(essai.string());
            EXPECT_EQ(ensuite.resultat, RetablissementTheme::Regle);
            const std::string dit = it::TexteBilan(ensuite, avertissement);
            NommeCeQuiExiste(dit, essai);
            for (const std::string& ajout : ajouts) {
                if (!dit.empty())
                    vttest::GardeEtNomme(essai, ajout, "ajout", dit);
                else
                    EXPECT_FALSE(vttest::GardeDe(essai, ajout, "ajout").empty()) << ajout << " lost";
            }
        }
    }
}

namespace {

int gErreurForcee = 0;
int ErreurForcee(OperationInstallationTheme)
{
    return gErreurForcee;
}

// The settling of `systeme` at an opening, every file operation failing with `erreur`, and its
// message.
std::string RegleEnEchec(const fs::path& systeme, int erreur, it::Bilan& b)
{
    gErreurForcee = erreur;
    FixeCrochetInstallationTheme(ErreurForcee);
    b = it::RegleALOuverture(systeme.string());
    FixeCrochetInstallationTheme(nullptr);
    bool avertissement = false;
    return it::TexteBilan(b, avertissement);
}

} // namespace

// An installation cut short at each stage that a settling ends differently (its moves under
// way, every move done, the retirement of one whose journal proves nothing under way), a file
// then added to its extracted folder, settled at an opening on a full disk: the message says
// what the next opening does and that what it keeps goes to a backup never removed, and no
// more; that opening, once there is room, does so, the added file kept in a backup that no
// installation prunes; the full disk is said once. A settling that fails for another reason says
// it in French.
TEST_F(InstallationSure, DisquePleinAuReglementDitCeQueFeraLOuvertureSuivante)
{
    SansCrochet sans;
    const auto journal = [](const fs::path& s) {
        std::error_code ec;
        return fs::is_regular_file(s / ".installation-theme.journal", ec) ? ReadBytes(s / ".installation-theme.journal")
                                                                          : std::string();
    };
    struct Cas {
        const char* nom;
        std::function<bool(const fs::path&)> tuer;
        bool retrait;   // killed while an installation retires one cut short before
        it::Issue issue;
        std::string suite;
        const char* theme;
    };
    const Cas cas[] = {
        {"moves under way",
         [](const fs::path& s) {
             std::error_code ec;
             return fs::is_regular_file(s / "theme" / "theme.conf", ec) && ReadBytes(s / "theme" / "theme.conf") == "nouveau";
         },
         false, it::Issue::Annulee,
         plat::Ansi("puis rouvrez le dossier : l'installation sera alors annulée et le thème précédent remis en place."),
         "ancien"},
        {"every move done", [&](const fs::path& s) { return journal(s).find("\nvalide\n") != std::string::npos; }, false,
         it::Issue::Terminee,
         plat::Ansi("puis rouvrez le dossier : l'installation sera alors terminée, son nouveau thème étant déjà en "
                    "place."),
         "nouveau"},
        {"retirement under way", [&](const fs::path& s) { return journal(s).find("\nretrait\n") != std::string::npos; },
         true, it::Issue::Retiree,
         plat::Ansi("puis rouvrez le dossier : son retrait sera alors achevé sans toucher au reste du dossier"), "ancien"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::path coupee = Copie("coupee");
        if (c.retrait) {
            // Cut short before, then found where nothing proves its journal (a copy): the next
            // installation retires it.
            ASSERT_TRUE(TueApresLeJournal(zip_, coupee));
            const fs::path copie = t_ / "copie" / "system";
            fs::remove_all(copie.parent_path());
            fs::create_directories(copie.parent_path());
            fs::copy(coupee, copie, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            coupee = copie;
        }
        std::string ajout;
        for (const auto& e : fs::directory_iterator(coupee))
            if (e.path().filename().string().rfind(".installation-theme-", 0) == 0 && e.is_directory())
                vttest::Ecrit(e.path() / (ajout = "ajout.png"), "ajout");
        gQuandTuer = [&](OperationInstallationTheme) { return c.tuer(coupee); };
        ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
            FixeCrochetInstallationTheme(TueQuand);
            InstalleArchiveTheme(zip_.string(), coupee.string());
        })));
        if (ajout.empty())
            for (const auto& e : fs::directory_iterator(coupee))
                if (e.path().filename().string().rfind(".installation-theme-", 0) == 0 && e.is_directory())
                    vttest::Ecrit(e.path() / (ajout = "ajout.png"), "ajout");
        ASSERT_FALSE(ajout.empty()) << "no extracted folder";

        const auto avant = Arbre(coupee);
        it::Bilan b;
        const std::string texte = RegleEnEchec(coupee, ENOSPC, b);
        EXPECT_EQ(Arbre(coupee), avant);
        EXPECT_EQ(b.resultat, RetablissementTheme::Inacheve);
        // The file that failed, with its reason said once.
        EXPECT_NE(texte.find(plat::Ansi(" (disque plein). Libérez au moins ")), std::string::npos) << texte;
        EXPECT_EQ(texte.find("plein"), texte.rfind("plein")) << texte;
        EXPECT_NE(texte.find(c.suite), std::string::npos) << texte;
        EXPECT_NE(texte.find("\"sauvegarde_theme_<date>\" de system"), std::string::npos) << texte;
        EXPECT_NE(texte.find(plat::Ansi("jamais supprimé automatiquement.")), std::string::npos) << texte;
        EXPECT_EQ(texte.find(plat::Ansi("fichiers de travail supprimés")), std::string::npos) << texte;
        if (c.issue == it::Issue::Annulee) {
            // Refused otherwise: why, in French.
            for (const auto& [erreur, raison] : {std::pair{EPERM, "(opération refusée par le système)"_utf8},
                                                 std::pair{ENOENT, "(fichier ou dossier introuvable)"}}) {
                const std::string dit = RegleEnEchec(coupee, erreur, b);
                EXPECT_EQ(b.resultat, RetablissementTheme::Inacheve);
                EXPECT_NE(dit.find(plat::Ansi(raison)), std::string::npos) << dit;
                EXPECT_EQ(Arbre(coupee), avant);
            }
        }

        // Room made: the next opening does what was said.
        const it::Bilan ensuite = it::RegleALOuverture(coupee.string());
        EXPECT_EQ(ensuite.resultat, RetablissementTheme::Regle);
        EXPECT_EQ(ensuite.issue, c.issue);
        EXPECT_EQ(ReadBytes(coupee / "theme" / "theme.conf"), c.theme);
        const std::string garde = vttest::GardeDe(coupee, ajout, "ajout");
        ASSERT_FALSE(garde.empty()) << "the added file lost";
        const std::string sauvegarde = garde.substr(0, garde.find('/'));
        EXPECT_FALSE(fs::exists(coupee / sauvegarde / std::string(MarqueSauvegardeTheme))) << sauvegarde << " prunable";
        for (const auto& e : fs::directory_iterator(coupee))
            EXPECT_FALSE(e.path().filename().string().rfind(".installation-theme", 0) == 0 ||
                         e.path().filename().string().rfind(".ancien-theme-", 0) == 0)
                << e.path();
    }
}

namespace {

int gOperationsPermises = 0;
// The first gOperationsPermises file operations go through; every later one finds the disk full.
int DisquePleinApres(OperationInstallationTheme)
{
    return gOperations++ < gOperationsPermises ? 0 : ENOSPC;
}

// The backup folder that the journal of `systeme` (version 4) names, or "".
std::string SauvegardeDuJournal(const fs::path& systeme)
{
    std::error_code ec;
    const fs::path journal = systeme / ".installation-theme.journal";
    if (!fs::is_regular_file(journal, ec))
        return {};
    std::vector<std::string> lignes;
    const std::string texte = ReadBytes(journal);
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes.size() > 6 && lignes[0] == "installation-theme 4" ? lignes[6] : std::string();
}

// The settling at an opening of a copy `essai` of `coupee`, on a disk that fills after each
// number of its operations in turn (a fresh copy each time): `suite` gets each one's outcome.
void ChaqueDisquePlein(const fs::path& coupee, const fs::path& essai, const std::function<void(const it::Bilan&)>& suite)
{
    CopieFidele(coupee, essai);
    const int operations = Operations([&] { it::RegleALOuverture(essai.string()); });
    for (int permises = 0; permises < operations && !::testing::Test::HasFailure(); ++permises) {
        SCOPED_TRACE("disk full after " + std::to_string(permises) + " of " + std::to_string(operations) +
                     " operations");
        CopieFidele(coupee, essai);
        gOperations = 0;
        gOperationsPermises = permises;
        FixeCrochetInstallationTheme(DisquePleinApres);
        const it::Bilan plein = it::RegleALOuverture(essai.string());
        FixeCrochetInstallationTheme(nullptr);
        suite(plein);
    }
}

// The first file below `dossier`, in name order.
fs::path PremierFichier(const fs::path& dossier)
{
    std::vector<fs::path> fichiers;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        if (e.is_regular_file() && !e.is_symlink())
            fichiers.push_back(e.path());
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers.empty() ? fs::path() : fichiers.front();
}

} // namespace

// An installation cut short with its moves under way, settled at an opening on a disk that
// fills after each number of the settling's operations in turn. Once the settling has begun to
// fill the journal's backup, its message names that folder and says not to delete it. The
// advice followed (room made, the folder kept), the next opening rolls the installation back
// and says so. Not followed (the folder deleted, wholly or in part), the next opening says true
// things only: it rolls back what it still proves, or changes nothing because entries of the
// moves are missing, naming where those it took out of the dossier that are left lie; never
// that the journal may come from elsewhere.
TEST_F(InstallationSure, DisquePleinPendantLAnnulationNommeLaSauvegardeQuIlRemplit)
{
    namespace tx = textes::themes;
    SansCrochet sans;
    const fs::path essai = t_ / "essai" / "system";
    const fs::path ensuite = t_ / "ensuite" / "system";
    const std::string etranger = plat::Ansi("rien ne prouve que son journal");
    int nommees = 0, nonProuvees = 0, restesNommes = 0;
    // Killed once its last move is done (before the journal says so): the roll-back has every
    // move to undo, the archive's entries going one after the other to the backup.
    const fs::path coupee = Copie("coupee");
    vttest::gThemeEnPlace = coupee / "images" / "sous" / "b.png";
    vttest::gOctetsThemeEnPlace = "nouveau b";
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(vttest::TueQuandLeThemeEstEnPlace);
        InstalleArchiveTheme(zip_.string(), coupee.string());
    })));
    ChaqueDisquePlein(coupee, essai, [&](const it::Bilan& plein) {
        if (plein.resultat != RetablissementTheme::Inacheve) {
            EXPECT_EQ(plein.resultat, RetablissementTheme::Regle);   // its last step passes failures over
            return;
        }
        bool avertissement = false;
        const std::string texte = it::TexteBilan(plein, avertissement);
        const std::string sauvegarde = SauvegardeDuJournal(essai);
        ASSERT_FALSE(sauvegarde.empty());
        const std::string sauf = plat::Complete(tx::FmtSaufSauvegardeEnCours, {(essai / sauvegarde).string()});
        if (!fs::is_directory(essai / sauvegarde)) {
            EXPECT_EQ(texte.find(plat::Ansi(" (mais pas ")), std::string::npos) << texte;
            return;
        }
        ++nommees;
        EXPECT_NE(texte.find(sauf), std::string::npos) << texte;
        for (const char* suite : {"kept", "deleted", "partly deleted"}) {
            SCOPED_TRACE(std::string("backup ") + suite);
            CopieFidele(essai, ensuite);
            if (suite == std::string("deleted")) {
                fs::remove_all(ensuite / sauvegarde);
            } else if (suite == std::string("partly deleted")) {
                const fs::path fichier = PremierFichier(ensuite / sauvegarde);
                if (fichier.empty())
                    continue;
                fs::remove(fichier);
            }
            const auto avant = Arbre(ensuite);
            const it::Bilan b = it::RegleALOuverture(ensuite.string());
            const std::string dit = it::TexteBilan(b, avertissement);
            NommeCeQuiExiste(dit, ensuite);
            EXPECT_EQ(dit.find(etranger), std::string::npos) << dit;
            if (b.resultat == RetablissementTheme::NonProuve) {
                EXPECT_NE(suite, std::string("kept"));
                ++nonProuvees;
                EXPECT_EQ(Arbre(ensuite), avant);
                ASSERT_GT(b.absents, 0);
                EXPECT_TRUE(dit.starts_with(plat::Complete(
                    tx::FmtNonProuveEnteteAbsents,
                    {" <Vert>", std::to_string(b.absents), std::to_string(b.anciensTotal + b.nouveauxTotal),
                     (ensuite / ".installation-theme.journal").string()})))
                    << dit;
                // What the roll-back had taken out of the dossier and is left: named where it lies.
                const bool reste =
                    fs::is_directory(ensuite / sauvegarde) && !PremierFichier(ensuite / sauvegarde).empty();
                EXPECT_EQ(b.retires > 0, reste) << dit;
                if (b.retires > 0) {
                    ++restesNommes;
                    EXPECT_NE(dit.find(plat::Complete(tx::FmtNonProuveRetires, {std::to_string(b.retires),
                                                                                (ensuite / sauvegarde).string()})),
                              std::string::npos)
                        << dit;
                }
            } else {
                EXPECT_EQ(b.resultat, RetablissementTheme::Regle);
                EXPECT_EQ(b.issue, it::Issue::Annulee);
                EXPECT_EQ(ReadBytes(ensuite / "theme" / "theme.conf"), "ancien");
            }
        }
    });
    EXPECT_GT(nommees, 0) << "no settling began to fill its backup";
    EXPECT_GT(nonProuvees, 0) << "no deletion left entries missing";
    EXPECT_GT(restesNommes, 0) << "no partial deletion left entries in the backup";
}

// The retirement of an installation whose journal proves nothing, cut short, then taken up at an
// opening on a disk that fills after each number of its operations in turn: once it has begun
// to fill its backup, the message names that folder and says not to delete it. Deleted all the
// same, the next opening ends the retirement and says nothing untrue of what the installation's
// folders held (they held its extracted files).
TEST_F(InstallationSure, RetraitSurDisquePleinNommeSaSauvegarde)
{
    namespace tx = textes::themes;
    SansCrochet sans;
    // Found where nothing proves its journal (a copy), then retired by an installation killed once
    // its journal says so.
    const fs::path copie = t_ / "copie" / "system";
    ASSERT_NO_FATAL_FAILURE(CopieApresLeJournal(zip_, Copie("coupee"), copie));
    gQuandTuer = [&](OperationInstallationTheme) {
        return ReadBytes(copie / ".installation-theme.journal").find("\nretrait\n") != std::string::npos;
    };
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        FixeCrochetInstallationTheme(TueQuand);
        InstalleArchiveTheme(zip_.string(), copie.string());
    })));
    const std::string sauvegarde = SauvegardeDuJournal(copie);
    ASSERT_FALSE(sauvegarde.empty());
    const fs::path essai = t_ / "essai" / "system";
    int nommees = 0;
    ChaqueDisquePlein(copie, essai, [&](const it::Bilan& plein) {
        if (plein.resultat != RetablissementTheme::Inacheve || !fs::is_directory(essai / sauvegarde))
            return;
        ++nommees;
        bool avertissement = false;
        const std::string texte = it::TexteBilan(plein, avertissement);
        EXPECT_NE(texte.find(plat::Complete(tx::FmtSaufSauvegardeEnCours, {(essai / sauvegarde).string()})),
                  std::string::npos)
            << texte;
        fs::remove_all(essai / sauvegarde);
        const it::Bilan b = it::RegleALOuverture(essai.string());
        EXPECT_EQ(b.resultat, RetablissementTheme::Regle);
        EXPECT_EQ(b.issue, it::Issue::Retiree);
        const std::string dit = it::TexteBilan(b, avertissement);
        NommeCeQuiExiste(dit, essai);
        EXPECT_EQ(dit.find(tx::RetraitVide), std::string::npos) << dit;
    });
    EXPECT_GT(nommees, 0) << "no retirement began to fill its backup";
}
