// The start-up clean-up of the temporary files that saves cut short leave beside their files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/CleProgramme.h"
#include "platform/Fichiers.h"
#include "platform/NettoyageTemporaires.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

using namespace plat;
using vttest::ReadBytes;
using vttest::WriteBytes;

// The leftovers of saves cut short go, whatever their permissions: names that the program
// folder's key proves the program gave. What may be a save in flight stays, and so does any name
// nothing proves: an earlier program's, a user's ".notes.txt.tmp-2024ab", a print of another key
// or a forged one.
TEST(NettoyageTemporaires, OnlyTheProgramsOwnTemporaryFilesOlderThanAnHourAreDeleted)
{
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    vttest::TempDir dir;
    const int64_t maintenant = MaintenantFichiers();
    constexpr int64_t Minute = 60LL * 1000 * 1000 * 1000;
    const auto prouve = [](std::string_view cible) { return *NomTemporaireProuve(cible); };
    std::string faux = prouve("config.conf");
    faux.back() = faux.back() == '0' ? '1' : '0';
    const std::string autreCle = NomProuve(std::string(LongueurCle, 'k'), ".config.conf.tmp-");
    const std::string pasTemporaire = NomProuve(*CleDuProgramme(), ".config.conf.bak-");
    const struct {
        std::string nom;
        mode_t mode;
        int64_t age; // minutes before `maintenant`
        bool supprime;
    } cas[] = {
        {prouve("config.conf"), 0600, 61, true},
        {prouve("ecran.qrb"), 0644, 60 * 24 * 30, true},   // killed once given its target's mode
        {prouve("config.conf"), 0400, 61, true},           // made under a narrow umask
        {prouve("script.sh"), 0755, 61, true},
        {prouve(std::string(250, 'n').append(".conf")), 0644, 61, true},   // of a name cut to fit
        {prouve("config.conf"), 0600, 59, false},   // another instance may still be writing it
        {prouve("config.conf"), 0644, 1, false},
        {prouve("config.conf"), 0600, -60, false},  // dated ahead of the clock
        {".config.conf.tmp-a1B2c3", 0600, 61, false},
        {".notes.txt.tmp-2024ab", 0644, 60 * 24 * 2, false},
        {faux, 0600, 61, false},
        {autreCle, 0600, 61, false},
        {pasTemporaire, 0600, 61, false},
    };
    const auto date = [&](const std::string& chemin, int64_t ageMinutes) {
        const int64_t n = maintenant - ageMinutes * Minute;
        const struct timespec t[2] = {{n / 1000000000, n % 1000000000}, {n / 1000000000, n % 1000000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), t, AT_SYMLINK_NOFOLLOW), 0) << chemin;
    };
    for (const auto& c : cas) {
        const std::string chemin = (dir / c.nom).string();
        WriteBytes(chemin, "reste");
        ASSERT_EQ(::chmod(chemin.c_str(), c.mode), 0);
        date(chemin, c.age);
    }
    // An old proven name with a second name is not a save's.
    WriteBytes(dir / "lien.txt", "x");
    const std::string lien = prouve("lien.txt");
    std::filesystem::create_hard_link(dir / "lien.txt", dir / lien);
    date((dir / "lien.txt").string(), 120);
    // Another user's, when this process may hand one over.
    const bool autreUtilisateur = ::geteuid() == 0;
    const std::string autre = prouve("autre.conf");
    if (autreUtilisateur) {
        WriteBytes(dir / autre, "x");
        ASSERT_EQ(::chown((dir / autre).c_str(), 65534, 65534), 0);
        date((dir / autre).string(), 120);
    }
    // A save in flight, its file made just now.
    const std::string cible = (dir / "x.conf").string();
    FichierTemporaire enCours(cible);
    ASSERT_GE(enCours.Descripteur(), 0);
    EXPECT_TRUE(EstNomTemporaireProuve(enCours.TemporaireSysteme().substr(dir.str().size() + 1), "x.conf"));

    size_t attendus = 0;
    for (const auto& c : cas)
        attendus += c.supprime;
    EXPECT_EQ(SupprimeTemporairesAbandonnes(dir.str(), maintenant, 0), attendus);
    for (const auto& c : cas)
        EXPECT_EQ(std::filesystem::exists(dir / c.nom), !c.supprime) << c.nom;
    EXPECT_TRUE(std::filesystem::exists(dir / lien));
    if (autreUtilisateur) {
        EXPECT_TRUE(std::filesystem::exists(dir / autre));
    }
    ASSERT_EQ(EcritBrut(enCours.Descripteur(), "fini", 4), 4);
    EXPECT_TRUE(enCours.Valide());
    EXPECT_EQ(ReadBytes(cible), "fini");
}

// Without the program folder's key (a folder in its file's place) a save still writes its file,
// under a temporary name that nothing proves, and the clean-up removes nothing.
TEST(NettoyageTemporaires, WithoutAKeyNothingIsProvenAndNothingDeleted)
{
    vttest::TempDir prog;
    vttest::TempDir dir;
    std::string ancien;
    {
        vttest::ProgrammeDans programme{prog.path()};
        ancien = *NomTemporaireProuve("config.conf");
    }
    WriteBytes(dir / ancien, "reste");
    std::filesystem::last_write_time(dir / ancien, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    vttest::TempDir sansCle;
    std::filesystem::create_directories(sansCle / std::string(NomFichierCle));
    vttest::ProgrammeDans programme{sansCle.path()};
    EXPECT_FALSE(NomTemporaireProuve("config.conf"));
    FichierTemporaire t((dir / "config.conf").string());
    ASSERT_GE(t.Descripteur(), 0);
    const std::string nomTemporaire = std::filesystem::path(t.TemporaireSysteme()).filename().string();
    EXPECT_TRUE(nomTemporaire.starts_with(".config.conf.tmp-")) << nomTemporaire;
    EXPECT_EQ(nomTemporaire.size(), std::string_view(".config.conf.tmp-").size() + 6) << nomTemporaire;
    EXPECT_TRUE(t.Valide());
    EXPECT_EQ(SupprimeTemporairesAbandonnes(dir.str(), MaintenantFichiers() + 2 * 3600LL * 1000 * 1000 * 1000, 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir / ancien));
}

// A save killed at any system call it makes (a traced child), of a file of any mode: the file
// is old or new, whole, and once the save's temporary file is old, the clean-up leaves nothing
// else beside it.
TEST(NettoyageTemporaires, ASaveKilledAnywhereLeavesNothingTheCleanUpKeeps)
{
    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    vttest::TempDir dir;
    const std::string cible = (dir / "config.conf").string();
    const int64_t plusTard = MaintenantFichiers() + 2 * 3600LL * 1000 * 1000 * 1000;
    ASSERT_TRUE(CleDuProgramme());   // the children's, once for all
    bool termine = false;
    for (int n = 1; !termine && n < 500; ++n) {
        WriteBytes(cible, "ancien");
        ASSERT_EQ(::chmod(cible.c_str(), 0644), 0);
        const vttest::FinEnfantTrace fin = vttest::TueALAppel([&] { EcritFichierAtomique(cible, "nouveau"); }, n);
        if (fin == vttest::FinEnfantTrace::NonTracable)
            GTEST_SKIP() << "system calls cannot be traced here";
        ASSERT_TRUE(fin == vttest::FinEnfantTrace::Tue || fin == vttest::FinEnfantTrace::Termine) << "call " << n;
        termine = fin == vttest::FinEnfantTrace::Termine;
        const std::string lu = ReadBytes(cible);
        EXPECT_TRUE(lu == "ancien" || lu == "nouveau") << "call " << n << ": " << lu;
        SupprimeTemporairesAbandonnes(dir.str(), plusTard, 0);
        EXPECT_EQ(vttest::NomsDossier(dir.path()), std::vector<std::string>{"config.conf"}) << "call " << n;
    }
    EXPECT_TRUE(termine);
}
