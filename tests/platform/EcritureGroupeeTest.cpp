// Several files saved as one: all or none, whatever step a kill or a failure stops it at.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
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

} // namespace
