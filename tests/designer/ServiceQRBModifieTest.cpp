// The inspector's modified mark reaches the open dossier manager through the installed service.
#include <gtest/gtest.h>

#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServiceQRBModifie.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace {

// Neither the service nor the call is handed g, so this passes only if the service finds the open
// manager by itself.
TEST(ServiceQRBModifie, MarqueLeGestionnaireOuvert)
{
    TServiceQRBModifieConcepteur service;
    plat::ServiceInstalle<TServiceQRBModifie> installe(&service);
    vttest::TempDir base;
    TGestionnaireFenetrePerso g(base.str() + "/crm", base.str(), "crm");
    std::vector<bool> affiches;
    g.AffichageModifie = [&](bool m) { affiches.push_back(m); };
    ASSERT_FALSE(g.EstModifie());

    plat::Service<TServiceQRBModifie>().MarqueModifie(true);
    EXPECT_TRUE(g.EstModifie());
    plat::Service<TServiceQRBModifie>().MarqueModifie(false);
    EXPECT_FALSE(g.EstModifie());
    // Comparing the whole list also catches a repeated or missing notification: one per change,
    // true then false.
    EXPECT_EQ(affiches, (std::vector<bool>{true, false}));
}

TEST(ServiceQRBModifie, SansDossierOuvertNeFaitRien)
{
    // Checked first because a manager left open by an earlier test would take the mark, and the
    // case would prove nothing.
    ASSERT_EQ(GestionnaireFenetrePerso, nullptr);
    TServiceQRBModifieConcepteur service;
    service.MarqueModifie(true);
    EXPECT_EQ(GestionnaireFenetrePerso, nullptr);
}

} // namespace
