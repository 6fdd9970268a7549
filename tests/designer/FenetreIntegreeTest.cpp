// The design window as the zones see it: offsets, usable height, the form it leaves when it
// goes first, and the modified mark that it forwards to the dossier manager.
#include <gtest/gtest.h>

#include "designer/GestionnaireFenetrePerso.h"
#include "qrb/StructQRB.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

TEST(FenetreIntegree, OffsetsAndUsableHeightSeenByTheZones)
{
    FenetreConcepteur f;
    f.LargeurPanneauGauche = 3;
    f.HauteurPanneauHaut = 4;
    f.HauteurPanneauBas = 6;
    f.Canevas.pixelsParPouceY = 120;
    const TSurfaceConception& s = f;
    EXPECT_EQ(s.DonneStructure()->Fenetre, &f);
    EXPECT_EQ(s.DonneLargeurBandeGauche(), 5);
    EXPECT_EQ(s.DonneLargeurPanneauGauche(), 3);
    EXPECT_EQ(s.DonneHauteurPanneauHaut(), 4);
    EXPECT_EQ(s.DonneHauteurUtile(), 400 - 4 - 6);
    EXPECT_EQ(s.DonneCanevas().pixelsParPouceY, 120);
}

TEST(FenetreIntegree, WindowDestroyedFirstIsDetachedFromItsForm)
{
    EnvironnementZones env;
    auto doc = Document("[tpl_traitement]\n    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 1u);
    auto* fenetre = new FenetreConcepteur;
    fenetre->DonneStructure()->Formulaire = f[0];
    f[0]->Fenetre = fenetre;
    f[0]->Surface = fenetre->DonneStructure();
    fenetre->DonneStructure()->AjouteZone(new ZoneTest(fenetre->DonneStructure(), nullptr));
    delete fenetre;
    EXPECT_EQ(f[0]->Fenetre, nullptr);
    EXPECT_EQ(f[0]->Surface, nullptr);
}

TEST(FenetreIntegree, ModifiedMarkGoesToTheDossierManager)
{
    EnvironnementZones env;
    FenetreConcepteur f;
    ZoneTest z(f.DonneStructure(), nullptr);
    z.CreeControle(&f, 10, 10, 50, 20);
    z.Positionne(12, 10, -1, -1);   // no dossier manager: nothing to mark, nothing breaks

    vttest::TempDir base;
    std::filesystem::create_directories(base.path() / "crm" / "system");
    TGestionnaireFenetrePerso g(base.str() + "/crm", base.str(), "crm");
    std::vector<bool> affichages;
    g.AffichageModifie = [&](bool m) { affichages.push_back(m); };
    EXPECT_FALSE(g.EstModifie());
    z.Positionne(12, 10, -1, -1);   // unchanged
    EXPECT_FALSE(g.EstModifie());
    z.Positionne(14, 10, -1, -1);
    EXPECT_TRUE(g.EstModifie());
    g.FermeQRB();
    EXPECT_FALSE(g.EstModifie());
    EXPECT_EQ(affichages, (std::vector<bool>{true, false}));
}

} // namespace
