#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "publish/ConnexionLocale.h"
#include "support/ServeurHttpTest.h"

namespace {

// Records every state shown.
struct AffichageEnregistre : TAffichageConnexionLocale {
    std::vector<bool> etats;
    void AfficheEtat(bool ok) override { etats.push_back(ok); }
};

// A description with a remote site and, when `url` is given, a local site; the probe's
// display records every state shown.
class SondeLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        GestionnaireBDD = &bdd;
        ConnexionLocaleOk = true;
        auto distant = std::make_unique<TParamSiteWeb>();
        distant->NomCle = "prod";
        distant->UrlSite = "http://127.0.0.1:1/";
        bdd.Sites.push_back(std::move(distant));
    }
    void TearDown() override
    {
        GestionnaireBDD = nullptr;
    }
    void SiteLocal(const std::string& url)
    {
        auto local = std::make_unique<TParamSiteWeb>();
        local->NomCle = "local";
        local->ConnexionLocaleParametrage = true;
        local->UrlSite = url;
        bdd.Sites.push_back(std::move(local));
    }

    TGestionnaireBDD bdd{"crm"};
    AffichageEnregistre affichage;
    plat::ServiceInstalle<TAffichageConnexionLocale> installe{&affichage};
    std::vector<bool>& affiches = affichage.etats;
};

} // namespace

TEST(ConnexionLocale, HostAndPortOfTheSiteUrl)
{
    struct Cas {
        const char* url;
        const char* hote;   // nullptr: unusable
        int port;
    };
    const Cas cas[] = {
        {"localhost:8080/vantortool/crm", "localhost", 8080},
        {"http://serveur.local/crm", "serveur.local", 80},
        {"http://127.0.0.1:81", "127.0.0.1", 81},
        {"HTTP://Poste/crm/", "Poste", 80},
        {"  poste/crm ", "poste", 80},
        {"https://poste/crm", "poste", 443},
        {"https://poste:8443/crm", "poste", 8443},
        {"http:/poste/crm", nullptr, 0},   // "http:" without "//"
        {"http://poste:http/crm", nullptr, 0},
        {"http://poste:99999/", nullptr, 0},
        {"http://poste:/", nullptr, 0},
        {"http:///crm", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.url);
        auto a = AnalyseAdresseServeurLocal(c.url);
        if (!c.hote) {
            EXPECT_FALSE(a.has_value());
            continue;
        }
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->hote, c.hote);
        EXPECT_EQ(a->port, c.port);
    }
}

TEST_F(SondeLocale, ForcedProbeOfARealServerShowsTheStateEveryTime)
{
    vttest::ServeurHttpTest serveur;
    SiteLocal("127.0.0.1:" + std::to_string(serveur.Port()) + "/crm");
    EXPECT_TRUE(TesteConnexionServeurLocal(true));
    EXPECT_TRUE(TesteConnexionServeurLocal(true));
    EXPECT_EQ(affiches, (std::vector<bool>{true, true}));
    EXPECT_TRUE(ConnexionLocaleOk);
}

TEST_F(SondeLocale, UnforcedProbeShowsOnlyAChangeOfState)
{
    auto serveur = std::make_unique<vttest::ServeurHttpTest>();
    int port = serveur->Port();
    SiteLocal("http://127.0.0.1:" + std::to_string(port) + "/crm");
    EXPECT_TRUE(TesteConnexionServeurLocal(false));   // still up: nothing shown
    EXPECT_TRUE(affiches.empty());
    serveur.reset();                                   // the server stops between two ticks
    EXPECT_FALSE(TesteConnexionServeurLocal(false));
    EXPECT_FALSE(TesteConnexionServeurLocal(false));   // still down: nothing more shown
    EXPECT_EQ(affiches, (std::vector<bool>{false}));
    EXPECT_FALSE(ConnexionLocaleOk);
    EXPECT_FALSE(TesteConnexionServeurLocal(true));
    EXPECT_EQ(affiches, (std::vector<bool>{false, false}));
}

TEST_F(SondeLocale, ClosedPortIsAServerThatDoesNotAnswer)
{
    SiteLocal("http://127.0.0.1:" + std::to_string(vttest::PortFerme()) + "/crm");
    EXPECT_FALSE(TesteConnexionServeurLocal(true));
    EXPECT_EQ(affiches, (std::vector<bool>{false}));
}

// A server that never completes the handshake holds the caller no longer than the delay.
TEST_F(SondeLocale, SilentServerIsGivenUpAfterTheDelay)
{
    vttest::PortMuet muet;
    SiteLocal("http://127.0.0.1:" + std::to_string(muet.Port()) + "/crm");
    // A delay above the default one: the probe lasts at least the delay set (not the default);
    // the system's own give-up time (minutes) would outlast the test's time-out.
    const int delai = DelaiConnexionLocaleMs;
    DelaiConnexionLocaleMs = delai + 500;
    const auto debut = std::chrono::steady_clock::now();
    const bool ok = TesteConnexionServeurLocal(true);
    const auto duree = std::chrono::steady_clock::now() - debut;
    DelaiConnexionLocaleMs = delai;
    EXPECT_FALSE(ok);
    EXPECT_EQ(affiches, (std::vector<bool>{false}));
    EXPECT_GE(duree, std::chrono::milliseconds(delai + 450));
}

TEST_F(SondeLocale, WithoutUsableLocalSiteTheFalseStateIsShownAtEveryProbe)
{
    // No local site at all (the remote site is not probed), then an empty URL, then an
    // address without "//": false is shown forced or not.
    EXPECT_FALSE(TesteConnexionServeurLocal(false));
    SiteLocal("");
    EXPECT_FALSE(TesteConnexionServeurLocal(false));
    bdd.Sites.back()->UrlSite = "http:/127.0.0.1/crm";
    EXPECT_FALSE(TesteConnexionServeurLocal(true));
    EXPECT_EQ(affiches, (std::vector<bool>{false, false, false}));
    GestionnaireBDD = nullptr;
    EXPECT_FALSE(TesteConnexionServeurLocal(false));
    EXPECT_EQ(affiches.size(), 4u);
}
