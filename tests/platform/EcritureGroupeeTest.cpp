// Several files saved as one: all or none, whatever step a kill or a failure stops it at.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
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
        int depart[2];
        ASSERT_EQ(::pipe(depart), 0);
        pid_t enfants[2];
        for (int i = 0; i < 2; ++i) {
            enfants[i] = ::fork();
            ASSERT_GE(enfants[i], 0);
            if (enfants[i] == 0) {
                ::close(depart[1]);
                char c = 0;
                if (::read(depart[0], &c, 1) != 0)   // both start when the parent closes its end
                    ::_exit(4);
                plat::EcritureGroupee groupe;
                const std::string lu = ReadBytes(un) + (i == 0 ? "A" : "B");
                const bool ajoutes = groupe.Ajoute(un.string(), lu) && groupe.Ajoute(deux.string(), lu);
                ::_exit(ajoutes && groupe.Valide().issue == plat::IssueEcritures::Faites ? 0 : 5);
            }
        }
        ::close(depart[0]);
        ::close(depart[1]);
        for (const pid_t enfant : enfants) {
            int etat = 0;
            ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
        }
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
        if (type != fs::file_type::not_found)
            EXPECT_EQ(fs::symlink_status(cleIci).type(), type);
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
