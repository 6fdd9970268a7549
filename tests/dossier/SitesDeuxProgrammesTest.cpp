// Two programs on one program folder, each reading and saving the sites of one dossier: a
// reading never sees half of the other's save, so no save writes back a list that lost a site.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "dossier/GestionnaireBDD.h"
#include "platform/AttenteProgramme.h"
#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/Services.h"
#include "tests/support/FausseAttenteProgramme.h"
#include "tests/support/ProcessusEnfant.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LigneS = "NomCle=S;HostBDD=s;DBName=crm;UrlSite=http://s/vt";

// In a child: the pipe ends of the test seam below.
int gTenu = -1, gVa = -1;
int gAttenteRenommageUs = 0;

// Before the second rename of a save: tells the parent the save is held (gTenu), then waits for
// its word (gVa, a minute at most); or, without pipes, sleeps gAttenteRenommageUs.
int RetientEntreRenommages(plat::EtapeEcritureGroupee etape, size_t indice)
{
    if (etape != plat::EtapeEcritureGroupee::Renommage || indice != 1)
        return 0;
    if (gTenu < 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(gAttenteRenommageUs));
        return 0;
    }
    const char c = 'h';
    if (::write(gTenu, &c, 1) != 1)
        ::_exit(7);
    struct pollfd p{gVa, POLLIN, 0};
    ::poll(&p, 1, 60'000);
    return 0;
}

// A dossier "crm" whose site S is kept in dossiers.conf, under a program folder of the test's.
class SitesDeuxProgrammes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plat::CleDuProgramme());   // made once, before the children
        fs::create_directories(fs::path(config).parent_path());
        Reinitialise();
    }
    void Reinitialise() const
    {
        vttest::WriteBytes(config, "[BDD]\r\nTable1=x\r\n");
        vttest::WriteBytes(dossiers, "[Dossiers]\r\nDossier1=crm\r\n[crm]\r\nParamBDD1=" + std::string(LigneS) + "\r\n");
    }
    // The number of sites named S that a reading of both files finds (-1: not read).
    int SitesS() const
    {
        TGestionnaireBDD bdd("crm");
        if (!bdd.ChargeLignes(config, &dossiers, false))
            return -1;
        int n = 0;
        for (const auto& s : bdd.Sites)
            n += s && s->NomCle == "S";
        return n;
    }
    // What a program does: reads the sites, keeps S in config.conf from now on, saves. Exits
    // with 0 when S was read once and the save was done.
    [[noreturn]] void SauveSitesEtQuitte() const
    {
        TGestionnaireBDD bdd("crm");
        if (!bdd.ChargeLignes(config, &dossiers, false) || bdd.Sites.size() != 1)
            ::_exit(6);
        bdd.Sites[0]->StockeDansDossiersConf = false;
        plat::BilanEcritures bilan;
        bdd.RemplaceLignesSites(config, &dossiers, &bilan);
        ::_exit(bilan.issue == plat::IssueEcritures::Faites ? 0 : 5);
    }

    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    vttest::TempDir dir;
    std::string config = (dir / "crm" / "system" / "config.conf").string();
    std::string dossiers = (dir / "dossiers.conf").string();
};

// Another program's save moving S from dossiers.conf to config.conf, held between its two
// renames (dossiers.conf already without S, config.conf not yet with it): a reading then waits
// for the save's end, says so after a moment, and finds S once.
TEST_F(SitesDeuxProgrammes, AReadingBetweenAnotherProgramsTwoRenamesFindsTheWholeSave)
{
    int tenu[2], va[2];
    ASSERT_EQ(::pipe(tenu), 0);
    ASSERT_EQ(::pipe(va), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::close(tenu[0]);
        ::close(va[1]);
        gTenu = tenu[1];
        gVa = va[0];
        plat::FixeCrochetEcritureGroupee(RetientEntreRenommages);
        SauveSitesEtQuitte();
    }
    ::close(tenu[1]);
    ::close(va[0]);
    char c = 0;
    ASSERT_EQ(::read(tenu[0], &c, 1), 1) << "the other program's save never reached its second rename";
    vttest::FausseAttenteProgramme attente;
    const plat::ServiceInstalle<plat::ServiceAttenteProgramme> installe{&attente};
    attente.aLAnnonce = [&va] { (void)!::write(va[1], "g", 1); };
    EXPECT_EQ(SitesS(), 1);
    ::close(va[1]);   // lets the save go, when the reading did not wait
    ::close(tenu[0]);
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    EXPECT_EQ(attente.annonces.size(), 1u);
    EXPECT_EQ(SitesS(), 1);
}

// Two programs at once, each reading the sites and saving them again with S moved to
// config.conf, a save lingering a moment between its renames: S is never lost. Two hundred pairs.
TEST_F(SitesDeuxProgrammes, TwoHundredPairsOfSitesSavesAtOnceNeverLoseTheSite)
{
    for (int paire = 0; paire < 200; ++paire) {
        SCOPED_TRACE("pair " + std::to_string(paire));
        Reinitialise();
        for (const int etat : vttest::EtatsJumeaux([&](int i) -> int {
                 // The second program starts at another moment of the first's save at each pair.
                 gAttenteRenommageUs = 2000;
                 if (i == 1)
                     std::this_thread::sleep_for(std::chrono::microseconds(250 * (paire % 12)));
                 plat::FixeCrochetEcritureGroupee(RetientEntreRenommages);
                 SauveSitesEtQuitte();
             }))
            EXPECT_TRUE(etat != -1 && WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
        EXPECT_EQ(SitesS(), 1) << vttest::ReadBytes(config) << "\n" << vttest::ReadBytes(dossiers);
        if (HasFailure())
            break;
    }
}

} // namespace
