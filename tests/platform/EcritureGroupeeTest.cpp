// Several files saved as one: all or none, whatever step a kill or a failure stops it at.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/NettoyageTemporaires.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

constexpr int64_t Heure = 3600LL * 1000 * 1000 * 1000;

// The test seam's calls, counted: the one of rank gTue (from 1) kills the process, or runs
// gPendant when set; the step gRefusee of the file gIndiceRefuse is refused with EACCES. A group
// of two calls it at each temporary file written (1, 2), its record (3), each rename (4, 5) and
// the record's removal (6).
int gAppels = 0;
int gTue = 0;
plat::EtapeEcritureGroupee gRefusee = plat::EtapeEcritureGroupee::Temporaire;
size_t gIndiceRefuse = SIZE_MAX;
void (*gPendant)() = nullptr;

int Crochet(plat::EtapeEcritureGroupee etape, size_t indice)
{
    if (++gAppels == gTue) {
        if (!gPendant)
            ::kill(::getpid(), SIGKILL);
        gPendant();
    }
    return etape == gRefusee && indice == gIndiceRefuse ? EACCES : 0;
}

// Two files of two folders saved as one group, under a program folder of the test's.
class EcrituresGroupees : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(un.parent_path());
        fs::create_directories(deux.parent_path());
        WriteBytes(un, "ancien un");
        fs::permissions(un, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        gAppels = 0;
        gTue = 0;
        gIndiceRefuse = SIZE_MAX;
        gPendant = nullptr;
        plat::FixeCrochetEcritureGroupee(Crochet);
    }
    void TearDown() override { plat::FixeCrochetEcritureGroupee(nullptr); }

    plat::BilanEcritures Enregistre()
    {
        plat::EcritureGroupee groupe;
        EXPECT_TRUE(groupe.Ajoute(un.string(), "nouveau un"));
        EXPECT_TRUE(groupe.Ajoute(deux.string(), "nouveau deux"));
        return groupe.Valide();
    }
    // The group, in a forked child killed at the test seam's call of rank `appel`.
    void Tue(int appel)
    {
        gAppels = 0;
        gTue = appel;
        Enregistre();
    }
    // Both files old (deux absent) or both new.
    bool Nouveaux() const
    {
        const bool nouveauUn = ReadBytes(un) == "nouveau un";
        const bool nouveauDeux = ReadBytes(deux) == "nouveau deux";
        EXPECT_EQ(nouveauUn, nouveauDeux) << ReadBytes(un) << " / " << ReadBytes(deux);
        EXPECT_TRUE(nouveauUn || ReadBytes(un) == "ancien un");
        EXPECT_TRUE(nouveauDeux || !fs::exists(deux));
        return nouveauUn && nouveauDeux;
    }
    // After the clean-ups of a later start: each folder holds its file alone, the program folder
    // its key alone.
    void RienNeReste() const
    {
        const int64_t plusTard = plat::MaintenantFichiers() + 2 * Heure;
        for (const fs::path& d : {un.parent_path(), deux.parent_path(), prog.path()})
            plat::SupprimeTemporairesAbandonnes(d.string(), plusTard, 0);
        EXPECT_EQ(vttest::NomsDossier(un.parent_path()), std::vector<std::string>{"un.conf"});
        const std::vector<std::string> deuxReste = fs::exists(deux) ? std::vector<std::string>{"deux.conf"}
                                                                    : std::vector<std::string>{};
        EXPECT_EQ(vttest::NomsDossier(deux.parent_path()), deuxReste);
        EXPECT_EQ(vttest::NomsDossier(prog.path()), std::vector<std::string>{std::string(plat::NomFichierCle)});
    }
    // The record of the group in the program folder, when there is one.
    std::vector<fs::path> Journaux() const
    {
        std::vector<fs::path> j;
        for (const auto& e : fs::directory_iterator(prog.path()))
            if (e.path().filename().string().starts_with(".ecriture-groupee-"))
                j.push_back(e.path());
        return j;
    }

    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    vttest::TempDir donnees;
    fs::path un = donnees / "a" / "un.conf";
    fs::path deux = donnees / "b" / "deux.conf";
};

TEST_F(EcrituresGroupees, FilesTakeTheirContentAsOneAndNothingIsLeftBeside)
{
    const plat::BilanEcritures bilan = Enregistre();
    EXPECT_EQ(bilan.issue, plat::IssueEcritures::Faites);
    EXPECT_TRUE(Nouveaux());
    EXPECT_EQ(fs::status(un).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(vttest::NomsDossier(un.parent_path()), std::vector<std::string>{"un.conf"});
    EXPECT_EQ(vttest::NomsDossier(deux.parent_path()), std::vector<std::string>{"deux.conf"});
    EXPECT_TRUE(Journaux().empty());
    EXPECT_EQ(plat::TexteBilanEcritures(bilan), "");
}

// A file that cannot be written: no file changes, nothing is left beside them, and the text
// names the file and says so.
TEST_F(EcrituresGroupees, AFileThatCannotBeWrittenChangesNone)
{
    const struct {
        const char* nom;
        void (*prepare)(const fs::path& deux);
        int erreur;
    } cas[] = {
        {"a folder in its place", [](const fs::path& d) { fs::create_directories(d); }, EISDIR},
        {"read-only",
         [](const fs::path& d) {
             WriteBytes(d, "ancien deux");
             fs::permissions(d, fs::perms::owner_read);
         },
         EACCES},
        {"its folder gone", [](const fs::path& d) { fs::remove_all(d.parent_path()); }, ENOENT},
        {"refused once written",
         [](const fs::path&) {
             gRefusee = plat::EtapeEcritureGroupee::Temporaire;
             gIndiceRefuse = 1;
         },
         EACCES},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(deux.parent_path());
        fs::create_directories(deux.parent_path());
        gIndiceRefuse = SIZE_MAX;
        c.prepare(deux);
        const std::string avant = fs::is_regular_file(deux) ? ReadBytes(deux) : std::string();
        plat::EcritureGroupee groupe;
        EXPECT_TRUE(groupe.Ajoute(un.string(), "nouveau un"));
        EXPECT_FALSE(groupe.Ajoute(deux.string(), "nouveau deux"));
        const plat::BilanEcritures bilan = groupe.Valide();
        EXPECT_EQ(bilan.issue, plat::IssueEcritures::Aucune);
        EXPECT_EQ(bilan.cheminEnEchec, deux.string());
        EXPECT_EQ(bilan.erreur, c.erreur);
        EXPECT_EQ(ReadBytes(un), "ancien un");
        if (fs::is_regular_file(deux)) {
            EXPECT_EQ(ReadBytes(deux), avant);
        }
        EXPECT_EQ(vttest::NomsDossier(un.parent_path()), std::vector<std::string>{"un.conf"});
        EXPECT_TRUE(Journaux().empty());
        const std::string texte = plat::TexteBilanEcritures(bilan);
        EXPECT_EQ(texte.find("\xC9" "criture impossible dans " + deux.string()), 0u) << texte;
        EXPECT_NE(texte.find("aucun fichier n'a \xE9t\xE9 modifi\xE9"), std::string::npos) << texte;
    }
}

// Killed at every step, from its first temporary file written to its record removed: the next
// start finds both files old or both new, says which it completed, and no temporary file or
// record outlives the clean-ups.
TEST_F(EcrituresGroupees, KilledAtEveryStepTheNextStartFindsAllOrNone)
{
    bool fini = false;
    int nouveaux = 0, anciens = 0;
    for (int tue = 1; !fini && tue < 20; ++tue) {
        SCOPED_TRACE("killed at step " + std::to_string(tue));
        WriteBytes(un, "ancien un");
        fs::remove(deux);
        const int etat = vttest::EtatEnfant([&] { Tue(tue); });
        fini = WIFEXITED(etat) && WEXITSTATUS(etat) == 3;
        ASSERT_TRUE(fini || vttest::TueParSigkill(etat)) << etat;

        const plat::BilanReglementEcritures bilan = plat::RegleEcrituresGroupees();
        const bool nouveau = Nouveaux();
        (nouveau ? nouveaux : anciens) += 1;
        const std::vector<std::string> acheves = fini || !nouveau ? std::vector<std::string>{}
                                                                   : std::vector<std::string>{un.string(), deux.string()};
        EXPECT_EQ(bilan.acheves, acheves);
        EXPECT_TRUE(bilan.enAttente.empty());
        EXPECT_TRUE(bilan.laisses.empty());
        EXPECT_TRUE(Journaux().empty());
        RienNeReste();
    }
    EXPECT_TRUE(fini);
    // Kills fell on both sides of the record.
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 1);
}

// A rename refused once the record is in place: the group says the next start completes it,
// which it does.
TEST_F(EcrituresGroupees, ARenameThatFailsIsCompletedAtTheNextStart)
{
    gRefusee = plat::EtapeEcritureGroupee::Renommage;
    gIndiceRefuse = 1;
    const plat::BilanEcritures bilan = Enregistre();
    EXPECT_EQ(bilan.issue, plat::IssueEcritures::Differees);
    EXPECT_EQ(bilan.cheminEnEchec, deux.string());
    EXPECT_EQ(ReadBytes(un), "nouveau un");
    EXPECT_FALSE(fs::exists(deux));
    EXPECT_EQ(Journaux().size(), 1u);
    const std::string texte = plat::TexteBilanEcritures(bilan);
    EXPECT_NE(texte.find(deux.string()), std::string::npos) << texte;
    EXPECT_NE(texte.find("prochain d\xE9marrage"), std::string::npos) << texte;

    gIndiceRefuse = SIZE_MAX;
    const plat::BilanReglementEcritures regle = plat::RegleEcrituresGroupees();
    EXPECT_EQ(regle.acheves, (std::vector<std::string>{un.string(), deux.string()}));
    EXPECT_TRUE(Nouveaux());
    EXPECT_TRUE(Journaux().empty());
    RienNeReste();
}

// Killed before its renames, then one file changed by hand: the next start never overwrites it,
// completes the other and says which it left.
TEST_F(EcrituresGroupees, AFileChangedSinceIsNeverOverwritten)
{
    // Two temporary files written, the record in place: killed at the first rename.
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] { Tue(4); })));
    ASSERT_EQ(Journaux().size(), 1u);
    WriteBytes(un, "chang\xE9 \xE0 la main");
    const plat::BilanReglementEcritures bilan = plat::RegleEcrituresGroupees();
    EXPECT_EQ(bilan.acheves, std::vector<std::string>{deux.string()});
    EXPECT_EQ(bilan.laisses, std::vector<std::string>{un.string()});
    EXPECT_EQ(ReadBytes(un), "chang\xE9 \xE0 la main");
    EXPECT_EQ(ReadBytes(deux), "nouveau deux");
    EXPECT_TRUE(Journaux().empty());
    const std::string texte = plat::TexteReglementEcritures(bilan);
    EXPECT_NE(texte.find(un.string()), std::string::npos) << texte;
    RienNeReste();
}

// A record that nothing proves, altered or under a name of another key, moves nothing; nor does
// a record that a running group holds.
TEST_F(EcrituresGroupees, OnlyARecordTheProgramProvesAndNoOneHoldsIsActedOn)
{
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] { Tue(4); })));
    ASSERT_EQ(Journaux().size(), 1u);
    const fs::path journal = Journaux()[0];
    const std::string texte = ReadBytes(journal);

    // Its text altered: the seal no longer matches.
    std::string altere = texte;
    altere[altere.find('\n') + 1] ^= 1;
    WriteBytes(journal, altere);
    EXPECT_TRUE(plat::RegleEcrituresGroupees().acheves.empty());
    EXPECT_EQ(ReadBytes(un), "ancien un");
    EXPECT_FALSE(fs::exists(deux));
    // Its text whole under a name that the key does not prove.
    WriteBytes(journal, texte);
    fs::path autre = journal;
    autre.replace_filename(".ecriture-groupee-AAAAAAAA-0123456789abcdef");
    fs::rename(journal, autre);
    EXPECT_TRUE(plat::RegleEcrituresGroupees().acheves.empty());
    EXPECT_EQ(ReadBytes(un), "ancien un");
    // Whole, under its name, in another program folder: another key.
    {
        vttest::TempDir ailleurs;
        fs::copy_file(autre, ailleurs / journal.filename().string());
        vttest::ProgrammeDans autreProgramme{ailleurs.path()};
        EXPECT_TRUE(plat::RegleEcrituresGroupees().acheves.empty());
        EXPECT_EQ(ReadBytes(un), "ancien un");
    }
    fs::rename(autre, journal);
    EXPECT_EQ(plat::RegleEcrituresGroupees().acheves.size(), 2u);
    EXPECT_TRUE(Nouveaux());
}

TEST_F(EcrituresGroupees, ARunningGroupsRecordIsLeftToIt)
{
    static plat::BilanReglementEcritures pendant;
    gTue = 4;   // the first rename
    gPendant = [] { pendant = plat::RegleEcrituresGroupees(); };
    EXPECT_EQ(Enregistre().issue, plat::IssueEcritures::Faites);
    EXPECT_TRUE(pendant.acheves.empty() && pendant.enAttente.empty() && pendant.laisses.empty());
    EXPECT_TRUE(Nouveaux());
    EXPECT_TRUE(Journaux().empty());
}

// A record that cannot be written (a program folder that refuses it): the files still take their
// content, one after the other.
TEST_F(EcrituresGroupees, ARecordThatCannotBeWrittenLeavesTheRenamesUnrecorded)
{
    gRefusee = plat::EtapeEcritureGroupee::Journal;
    gIndiceRefuse = 0;
    EXPECT_EQ(Enregistre().issue, plat::IssueEcritures::Faites);
    EXPECT_TRUE(Nouveaux());
    EXPECT_TRUE(Journaux().empty());
    RienNeReste();
}

// Without the program folder's key (a folder in its file's place) no record can be proven:
// the files are still written as one when writing fails, one after the other otherwise.
TEST_F(EcrituresGroupees, WithoutAKeyFilesAreRenamedOneAfterTheOther)
{
    fs::create_directories(prog / std::string(plat::NomFichierCle));
    ASSERT_FALSE(plat::CleDuProgramme());
    EXPECT_EQ(Enregistre().issue, plat::IssueEcritures::Faites);
    EXPECT_TRUE(Nouveaux());
    EXPECT_EQ(vttest::NomsDossier(un.parent_path()), std::vector<std::string>{"un.conf"});
    EXPECT_TRUE(Journaux().empty());

    WriteBytes(un, "ancien un");
    fs::remove(deux);
    gRefusee = plat::EtapeEcritureGroupee::Renommage;
    gIndiceRefuse = 1;
    const plat::BilanEcritures bilan = Enregistre();
    EXPECT_EQ(bilan.issue, plat::IssueEcritures::Partielles);
    EXPECT_EQ(bilan.cheminEnEchec, deux.string());
    EXPECT_EQ(bilan.places, std::vector<std::string>{un.string()});
    EXPECT_EQ(ReadBytes(un), "nouveau un");
    EXPECT_EQ(vttest::NomsDossier(deux.parent_path()), std::vector<std::string>{});
    const std::string texte = plat::TexteBilanEcritures(bilan);
    EXPECT_NE(texte.find(un.string()), std::string::npos) << texte;
    EXPECT_NE(texte.find(deux.string()), std::string::npos) << texte;

    gIndiceRefuse = 0;
    WriteBytes(un, "ancien un");
    EXPECT_EQ(Enregistre().issue, plat::IssueEcritures::Aucune);
    EXPECT_EQ(ReadBytes(un), "ancien un");
    EXPECT_FALSE(fs::exists(deux));
}

// A group killed before its renames whose completion must wait (a rename refused, as for an
// immutable file; the folder moved away): the clean-up of hour-old temporary files, wherever the
// folder is, keeps what the record names, the settling says why it waits, and once the cause is
// gone the next start completes the group.
TEST_F(EcrituresGroupees, ARecordThatWaitsKeepsItsTemporaryFilesPastTheHourOldCleanUp)
{
    const fs::path ailleurs = donnees / "a-deplace";
    const struct {
        const char* nom;
        bool deplace;   // the folder of un moved away; otherwise the rename of un refused
    } cas[] = {{"rename refused", false}, {"folder moved", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        WriteBytes(un, "ancien un");
        fs::remove(deux);
        gRefusee = plat::EtapeEcritureGroupee::Temporaire;
        gIndiceRefuse = SIZE_MAX;
        ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] { Tue(4); })));   // at the first rename
        ASSERT_EQ(Journaux().size(), 1u);
        gAppels = 0;
        gTue = 0;
        if (c.deplace) {
            fs::rename(un.parent_path(), ailleurs);
        } else {
            gRefusee = plat::EtapeEcritureGroupee::Renommage;
            gIndiceRefuse = 0;
        }
        const plat::BilanReglementEcritures attente = plat::RegleEcrituresGroupees();
        EXPECT_EQ(attente.acheves, std::vector<std::string>{deux.string()});
        EXPECT_EQ(c.deplace ? attente.dossiersAbsents : attente.enAttente, std::vector<std::string>{un.string()});
        EXPECT_TRUE((c.deplace ? attente.enAttente : attente.dossiersAbsents).empty());
        EXPECT_TRUE(attente.laisses.empty());
        const std::string texte = plat::TexteReglementEcritures(attente);
        EXPECT_EQ(texte.find("n'est plus \xE0 cet emplacement") != std::string::npos, c.deplace) << texte;
        EXPECT_EQ(texte.find("il le sera au prochain d\xE9marrage") != std::string::npos, !c.deplace) << texte;

        // Two hours later, the clean-ups of a dossier's opening: the waiting temporary file stays.
        const int64_t plusTard = plat::MaintenantFichiers() + 2 * Heure;
        const fs::path dossierUn = c.deplace ? ailleurs : un.parent_path();
        for (const fs::path& d : {dossierUn, deux.parent_path(), prog.path()})
            plat::SupprimeTemporairesAbandonnes(d.string(), plusTard, 0);
        EXPECT_EQ(vttest::NomsDossier(dossierUn).size(), 2u);

        if (c.deplace)
            fs::rename(ailleurs, un.parent_path());
        gIndiceRefuse = SIZE_MAX;
        const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
        EXPECT_EQ(fin.acheves, (std::vector<std::string>{un.string(), deux.string()}));
        EXPECT_TRUE(fin.laisses.empty());
        EXPECT_TRUE(Nouveaux());
        EXPECT_TRUE(Journaux().empty());
        RienNeReste();
    }
}

// The file `f` rewritten in place with as many bytes `c`, its dates put back: what tells it from
// what it was is its content alone (same device, inode, size and date).
void ChangeEnPlace(const fs::path& f, char c)
{
    struct stat avant;
    ASSERT_EQ(::stat(f.c_str(), &avant), 0) << f;
    const std::string contenu(static_cast<size_t>(avant.st_size), c);
    const int fd = ::open(f.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << f;
    EXPECT_EQ(::pwrite(fd, contenu.data(), contenu.size(), 0), static_cast<ssize_t>(contenu.size()));
    ::close(fd);
    const struct timespec dates[2] = {avant.st_atim, avant.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), dates, 0), 0) << f;
}

bool Contient(const std::vector<std::string>& liste, const std::string& chemin)
{
    return std::find(liste.begin(), liste.end(), chemin) != liste.end();
}

// The device and inode of `f`.
std::pair<dev_t, ino_t> Identite(const fs::path& f)
{
    struct stat st {};
    EXPECT_EQ(::lstat(f.c_str(), &st), 0) << f;
    return {st.st_dev, st.st_ino};
}

// A tmpfs mounted on a folder (as root, where the system allows it), unmounted when destroyed.
class Montage {
public:
    explicit Montage(const fs::path& point) : point_(point)
    {
        monte_ = ::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=4m,mode=0755") == 0;
    }
    ~Montage()
    {
        if (monte_)
            ::umount2(point_.c_str(), MNT_DETACH);
    }
    Montage(const Montage&) = delete;
    Montage& operator=(const Montage&) = delete;
    bool Monte() const { return monte_; }

private:
    fs::path point_;
    bool monte_ = false;
};

// A group killed before its renames, whose folder was away at the next start and comes back
// under other inode or device numbers (copied away and back; moved to another file system and
// back; a file system mounted in its place, as a drive back on another port): the clean-up of
// hour-old temporary files keeps the temporary file that the record names, known by its name and
// content, and the next start completes the group. A file or a temporary file changed meanwhile,
// even to the same device, inode, size and date, is left as it is, and only then said so.
TEST_F(EcrituresGroupees, AWaitingGroupIsKnownByWhatItHoldsWhereverItsFolderWent)
{
    enum class Retour { Reste, Copie, AutreSysteme, Montage };
    enum class Changement { Aucun, Fichier, Temporaire };
    const struct {
        const char* nom;
        Retour retour;
        Changement changement;
    } cas[] = {
        {"copied away and back", Retour::Copie, Changement::Aucun},
        {"moved to another file system and back", Retour::AutreSysteme, Changement::Aucun},
        {"a file system mounted in its place", Retour::Montage, Changement::Aucun},
        {"copied back, its file changed", Retour::Copie, Changement::Fichier},
        {"copied back, its temporary file altered", Retour::Copie, Changement::Temporaire},
        {"never moved, its file changed to the same size and date", Retour::Reste, Changement::Fichier},
    };
    const fs::path dossierUn = un.parent_path();
    const fs::path ici = donnees / "a-ailleurs";
    // A folder of another file system, where the machine has one.
    std::optional<vttest::TempDir> autreSysteme;
    struct stat shm, tmp;
    if (::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && ::stat(donnees.str().c_str(), &tmp) == 0 &&
        shm.st_dev != tmp.st_dev && ::access("/dev/shm", W_OK) == 0) {
        const vttest::Variable tmpdir("TMPDIR", "/dev/shm");
        autreSysteme.emplace();
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(ici);
        fs::create_directories(dossierUn);
        WriteBytes(un, "ancien un");
        fs::remove(deux);
        gAppels = 0;
        gTue = 0;
        ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] { Tue(4); })));   // at the first rename
        ASSERT_EQ(Journaux().size(), 1u);
        gAppels = 0;
        gTue = 0;
        fs::path temporaire;
        for (const auto& e : fs::directory_iterator(dossierUn))
            if (e.path().filename() != "un.conf")
                temporaire = e.path();
        ASSERT_FALSE(temporaire.empty());
        const auto identite = Identite(temporaire);

        std::optional<Montage> montage;
        if (c.retour != Retour::Reste) {
            if (c.retour == Retour::AutreSysteme && !autreSysteme) {
                std::fprintf(stderr, "no other file system here: case \"%s\" not run\n", c.nom);
                continue;
            }
            // Away at a start: the group waits for it. What comes back is a copy, made while the
            // folder's first entries still exist (kept aside in `ici`): none can take their inodes.
            const fs::path loin = c.retour == Retour::AutreSysteme ? autreSysteme->path() / "a" : ici;
            if (c.retour == Retour::AutreSysteme)
                fs::copy(dossierUn, loin, fs::copy_options::recursive);
            fs::rename(dossierUn, ici);
            const plat::BilanReglementEcritures attente = plat::RegleEcrituresGroupees();
            EXPECT_EQ(attente.acheves, std::vector<std::string>{deux.string()});
            EXPECT_EQ(attente.dossiersAbsents, std::vector<std::string>{un.string()});
            EXPECT_TRUE(attente.laisses.empty());
            // Back, under other numbers.
            if (c.retour == Retour::Montage) {
                fs::create_directories(dossierUn);
                montage.emplace(dossierUn);
                if (!montage->Monte()) {
                    std::fprintf(stderr, "no file system can be mounted here: case \"%s\" not run\n", c.nom);
                    montage.reset();
                    fs::remove_all(dossierUn);
                    fs::rename(ici, dossierUn);
                    plat::RegleEcrituresGroupees();
                    continue;
                }
            }
            fs::copy(loin, dossierUn, fs::copy_options::recursive);
            fs::remove_all(loin);
            fs::remove_all(ici);
            EXPECT_NE(Identite(temporaire), identite);
            if (c.retour == Retour::Montage) {
                EXPECT_NE(Identite(temporaire).first, identite.first);
            }
        }
        if (c.changement == Changement::Fichier)
            ChangeEnPlace(un, 'X');
        if (c.changement == Changement::Temporaire)
            ChangeEnPlace(temporaire, 'Y');

        // Two hours later, the clean-ups of a dossier's opening, before the settling.
        const int64_t plusTard = plat::MaintenantFichiers() + 2 * Heure;
        for (const fs::path& d : {dossierUn, deux.parent_path(), prog.path()})
            plat::SupprimeTemporairesAbandonnes(d.string(), plusTard, 0);
        EXPECT_EQ(fs::exists(temporaire), c.changement != Changement::Temporaire);

        // (deux, completed at the earlier start, may be said again.)
        const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
        const bool laisse = c.changement != Changement::Aucun;
        EXPECT_EQ(Contient(fin.acheves, un.string()), !laisse);
        if (c.retour == Retour::Reste) {
            EXPECT_TRUE(Contient(fin.acheves, deux.string()));
        }
        EXPECT_EQ(fin.laisses, laisse ? std::vector<std::string>{un.string()} : std::vector<std::string>{});
        EXPECT_TRUE(fin.enAttente.empty() && fin.dossiersAbsents.empty());
        const std::string texte = plat::TexteReglementEcritures(fin);
        EXPECT_EQ(texte.find("modifi\xE9s depuis") != std::string::npos, laisse) << texte;
        EXPECT_EQ(ReadBytes(un), c.changement == Changement::Fichier      ? "XXXXXXXXX"
                                 : c.changement == Changement::Temporaire ? "ancien un"
                                                                          : "nouveau un");
        EXPECT_EQ(ReadBytes(deux), "nouveau deux");
        EXPECT_TRUE(Journaux().empty());
        RienNeReste();
        if (HasFailure())
            break;
    }
}

// A content pushed in short pieces that fill the writer's buffer many times and in pieces longer
// than it is known by its print as written: the group, cut before its renames, its folder copied
// back, still completes with that content.
TEST_F(EcrituresGroupees, AContentWrittenInPiecesOfAnySizeIsKnownWhole)
{
    std::string attendu;
    const auto ecrit = [&attendu](auto& e) {
        for (int i = 0; i < 10000; ++i)
            e.Ajoute(std::to_string(i) + ";");
        e.Ajoute(std::string(200 * 1024, 'g'));
        e.Ajoute("milieu");
        e.Ajoute(std::string(70 * 1024, 'm'));
    };
    struct Texte {
        std::string& s;
        void Ajoute(std::string_view o) { s += o; }
    } texte{attendu};
    ecrit(texte);
    ASSERT_TRUE(vttest::TueParSigkill(vttest::EtatEnfant([&] {
        gTue = 4;   // at the first rename
        plat::EcritureGroupee groupe;
        groupe.Ajoute(un.string(), [&](plat::EcritureTamponnee& e) { ecrit(e); });
        groupe.Ajoute(deux.string(), "nouveau deux");
        groupe.Valide();
    })));
    gTue = 0;
    const fs::path ici = donnees / "a-ailleurs";
    fs::rename(un.parent_path(), ici);
    fs::copy(ici, un.parent_path(), fs::copy_options::recursive);
    fs::remove_all(ici);
    const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
    EXPECT_EQ(fin.acheves, (std::vector<std::string>{un.string(), deux.string()}));
    EXPECT_TRUE(ReadBytes(un) == attendu);
    EXPECT_EQ(ReadBytes(deux), "nouveau deux");
    RienNeReste();
}

// The text of a file's state in the records of earlier versions: device:inode:size:date, or "-".
std::string EtatAncien(const fs::path& f)
{
    struct stat st;
    if (::lstat(f.c_str(), &st) != 0)
        return "-";
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

std::string EnHexa(const std::string& octets)
{
    std::string s;
    for (const unsigned char c : octets) {
        s += "0123456789abcdef"[c >> 4];
        s += "0123456789abcdef"[c & 0xF];
    }
    return s;
}

// Records that earlier versions wrote, their files known by device, inode, size and date, are
// still settled that way: the group completes once its folder is back (its temporary file kept by
// the clean-up meanwhile), and a file changed since is left as it is.
TEST_F(EcrituresGroupees, ARecordOfTheEarlierFormIsStillSettled)
{
    const fs::path ailleurs = donnees / "b-deplace";
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "its file changed since" : "unchanged");
        WriteBytes(un, "ancien un");
        fs::remove(deux);
        // Both temporary files written, the record of an earlier version in place.
        const std::string cle = *plat::CleDuProgramme();
        const fs::path temporaireUn = un.parent_path() / *plat::NomTemporaireProuve("un.conf");
        const fs::path temporaireDeux = deux.parent_path() / *plat::NomTemporaireProuve("deux.conf");
        WriteBytes(temporaireUn, "nouveau un");
        WriteBytes(temporaireDeux, "nouveau deux");
        std::string corps = "ecriture-groupee 1\n";
        for (const auto& [fichier, temporaire] : {std::pair{un, temporaireUn}, std::pair{deux, temporaireDeux}})
            corps += EnHexa(fichier.parent_path().string()) + " " + EnHexa(fichier.filename().string()) + " " +
                     EnHexa(temporaire.filename().string()) + " " + EtatAncien(temporaire) + " " + EtatAncien(fichier) +
                     "\n";
        corps += "fin\n";
        const std::string nom = plat::NomProuve(cle, ".ecriture-groupee-");
        WriteBytes(prog / nom, corps + plat::EmpreinteCle(cle, nom + "\n" + corps, 64) + "\n");

        if (change)
            WriteBytes(un, "chang\xE9");
        fs::rename(deux.parent_path(), ailleurs);
        const plat::BilanReglementEcritures attente = plat::RegleEcrituresGroupees();
        EXPECT_EQ((change ? attente.laisses : attente.acheves), std::vector<std::string>{un.string()});
        EXPECT_EQ(attente.dossiersAbsents, std::vector<std::string>{deux.string()});
        const int64_t plusTard = plat::MaintenantFichiers() + 2 * Heure;
        plat::SupprimeTemporairesAbandonnes(ailleurs.string(), plusTard, 0);
        EXPECT_TRUE(fs::exists(ailleurs / temporaireDeux.filename()));

        fs::rename(ailleurs, deux.parent_path());
        const plat::BilanReglementEcritures fin = plat::RegleEcrituresGroupees();
        EXPECT_TRUE(Contient(fin.acheves, deux.string()));
        EXPECT_TRUE(fin.dossiersAbsents.empty() && fin.enAttente.empty());
        EXPECT_EQ(ReadBytes(un), change ? "chang\xE9" : "nouveau un");
        EXPECT_EQ(ReadBytes(deux), "nouveau deux");
        EXPECT_TRUE(Journaux().empty());
        RienNeReste();
    }
}

// Two groups of one program folder at once, each in its own process, each writing both files
// from what it read of the first: one runs after the other, so both files end with both
// additions, and both groups end Faites. A hundred pairs.
TEST_F(EcrituresGroupees, TwoGroupsAtOnceRunOneAfterTheOther)
{
    ASSERT_TRUE(plat::CleDuProgramme());   // made once, before the children
    for (int paire = 0; paire < 100; ++paire) {
        SCOPED_TRACE("pair " + std::to_string(paire));
        WriteBytes(un, "0");
        fs::remove(deux);
        for (const int etat : vttest::EtatsJumeaux([&](int i) {
                 plat::EcritureGroupee groupe;
                 const std::string lu = ReadBytes(un) + (i == 0 ? "A" : "B");
                 const bool ajoutes = groupe.Ajoute(un.string(), lu) && groupe.Ajoute(deux.string(), lu);
                 return ajoutes && groupe.Valide().issue == plat::IssueEcritures::Faites ? 0 : 5;
             }))
            EXPECT_TRUE(etat != -1 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
        const std::string u = ReadBytes(un), d = ReadBytes(deux);
        EXPECT_TRUE(u == "0AB" || u == "0BA") << u;
        EXPECT_EQ(d, u);
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(Journaux().empty());
    RienNeReste();
}

// Without a key or a record a group cannot be all or none: its bilan says why and what to do,
// and the user is told once in the process, also when every file took its content.
TEST_F(EcrituresGroupees, AGroupThatCannotBeAllOrNoneSaysSoOnce)
{
    const struct {
        const char* nom;
        void (*prepare)(const fs::path& cle);
        const char* raison;
    } cas[] = {
        {"key a folder", [](const fs::path& c) { fs::create_directories(c); }, "est un dossier"},
        {"key a link",
         [](const fs::path& c) {
             WriteBytes(c.string() + ".cible", std::string(plat::LongueurCle, 'k'));
             fs::create_symlink(c.string() + ".cible", c);
         },
         "est un lien symbolique"},
        {"key a pipe", [](const fs::path& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, "n'est pas un fichier ordinaire"},
        {"record refused",
         [](const fs::path&) {
             gRefusee = plat::EtapeEcritureGroupee::Journal;
             gIndiceRefuse = 0;
         },
         "ne peut pas recevoir le relev\xE9"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        vttest::TempDir autre;
        vttest::ProgrammeDans autreProgramme{autre.path()};
        const fs::path cleIci = autre / std::string(plat::NomFichierCle);
        c.prepare(cleIci);
        const fs::file_type type = fs::symlink_status(cleIci).type();
        WriteBytes(un, "ancien un");
        fs::remove(deux);
        vttest::FauxServiceMessages messages;
        const plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
        const plat::BilanEcritures bilan = Enregistre();
        gIndiceRefuse = SIZE_MAX;
        EXPECT_EQ(bilan.issue, plat::IssueEcritures::Faites);
        EXPECT_TRUE(Nouveaux());
        EXPECT_NE(bilan.sansGarantie.find(c.raison), std::string::npos) << bilan.sansGarantie;
        EXPECT_NE(bilan.sansGarantie.find("Pour y rem\xE9" "dier"), std::string::npos) << bilan.sansGarantie;
        plat::SignaleBilanEcritures(bilan);
        plat::SignaleBilanEcritures(Enregistre());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, bilan.sansGarantie);
        // What bears the key's name is never touched.
        if (type != fs::file_type::not_found) {
            EXPECT_EQ(fs::symlink_status(cleIci).type(), type);
        }
    }
    // With a key and a record: nothing to say.
    EXPECT_TRUE(Enregistre().sansGarantie.empty());
}

// A record that nothing proves is said once in the process, and stays as it is.
TEST_F(EcrituresGroupees, ARecordNothingProvesIsSaidOnceAndLeft)
{
    ASSERT_TRUE(plat::CleDuProgramme());
    const fs::path faux = prog / ".ecriture-groupee-AAAAAAAA-0123456789abcdef";
    WriteBytes(faux, "ecriture-groupee 1\nfin\n0\n");
    const plat::BilanReglementEcritures premier = plat::RegleEcrituresGroupees();
    EXPECT_EQ(premier.nonProuves, std::vector<std::string>{faux.string()});
    const std::string texte = plat::TexteReglementEcritures(premier);
    EXPECT_NE(texte.find("rien ne prouve"), std::string::npos) << texte;
    EXPECT_NE(texte.find(faux.string()), std::string::npos) << texte;
    EXPECT_TRUE(plat::RegleEcrituresGroupees().nonProuves.empty());
    EXPECT_EQ(ReadBytes(faux), "ecriture-groupee 1\nfin\n0\n");
}

} // namespace
