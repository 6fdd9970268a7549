// The design window as the zones see it: offsets, usable height, the form it leaves when it
// goes first, and the modified mark that it forwards to the dossier manager.
#include <gtest/gtest.h>

#include "designer/GestionnaireFenetrePerso.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"

namespace {

// Panels that count how many of them are alive.
class PanneauxComptes : public TServiceCadres {
public:
    // Holds a reference to the counter of the service that made it, so the service has to outlive
    // its panels. The test declares the service before the window for that reason.
    class Panneau : public TPanneauCadre {
    public:
        explicit Panneau(int& vivants) : vivants_(vivants) { ++vivants_; }
        ~Panneau() override { --vivants_; }
        void Place(int, int, int, int) override {}

    private:
        int& vivants_;
    };
    // Hands over a raw pointer that the frame must delete; the final count of 0 in the pool test
    // shows that it does.
    TPanneauCadre* CreePanneau(TSurfaceConception&, std::int32_t) override { return new Panneau(vivants); }
    int vivants = 0;
};

TEST(FenetreIntegree, OffsetsAndUsableHeightSeenByTheZones)
{
    FenetreConcepteur f;
    f.LargeurPanneauGauche = 3;
    f.HauteurPanneauHaut = 4;
    f.HauteurPanneauBas = 6;
    f.Canevas.pixelsParPouceY = 120;
    // The reads go through the base type, the only view of the window that zones have.
    const TSurfaceConception& s = f;
    EXPECT_EQ(s.DonneStructure()->Fenetre, &f);
    EXPECT_EQ(s.DonneLargeurBandeGauche(), 5);
    EXPECT_EQ(s.DonneLargeurPanneauGauche(), 3);
    EXPECT_EQ(s.DonneHauteurPanneauHaut(), 4);
    // 400 - 4 - 6 = 390: with no padding or border set, only the top and bottom panels are taken
    // off.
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
    // A raw pointer, because the test deletes the window while the document and its form are still
    // alive. The usual order is tied to the form, so the window's destructor has to clear both
    // back pointers or the form would keep dangling ones.
    auto* fenetre = new FenetreConcepteur;
    fenetre->DonneStructure()->Formulaire = f[0];
    f[0]->Fenetre = fenetre;
    f[0]->Surface = fenetre->DonneStructure();
    fenetre->DonneStructure()->Ajoute(std::make_unique<ZoneTest>(fenetre->DonneStructure(), nullptr));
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
    // The manager is never handed to the window, which finds it once it exists. `base` is declared
    // first so that the folder outlives the manager.
    TGestionnaireFenetrePerso g(base.str() + "/crm", base.str(), "crm");
    std::vector<bool> affichages;
    g.AffichageModifie = [&](bool m) { affichages.push_back(m); };
    EXPECT_FALSE(g.EstModifie());
    // The zone already stands at 12 from the call above, so this is no change and must not mark.
    z.Positionne(12, 10, -1, -1);   // unchanged
    EXPECT_FALSE(g.EstModifie());
    z.Positionne(14, 10, -1, -1);
    EXPECT_TRUE(g.EstModifie());
    g.FermeQRB();
    EXPECT_FALSE(g.EstModifie());
    // One notice for the move and one for the close; the unchanged call sent none.
    EXPECT_EQ(affichages, (std::vector<bool>{true, false}));
}

// A frame taken off the selection loses its panels and serves the next selection.
TEST(FenetreIntegree, SelectionFramesComeBackFromThePool)
{
    EnvironnementZones env;
    PanneauxComptes panneaux;
    plat::ServiceInstalle<TServiceCadres> installe(&panneaux);
    FenetreConcepteur f;
    ZoneTest a(f.DonneStructure(), nullptr), b(f.DonneStructure(), nullptr);
    TObjetADeplacer* premier = f.Selectionne(&a, 0, 0, 10, 10);
    f.Selectionne(&b, 20, 0, 10, 10);
    // The number of panels per frame is derived from two live frames, so the test holds whatever
    // that number is.
    const int parCadre = panneaux.vivants / 2;
    ASSERT_GT(parCadre, 0);

    // Taking the first frame out destroys its panels at once and moves the frame of `b` to the
    // front.
    f.Deselectionne(premier);
    EXPECT_EQ(panneaux.vivants, parCadre);
    ASSERT_EQ(f.DonneSelection().size(), 1u);
    EXPECT_EQ(f.DonneSelection()[0]->DonneZone(), &b);

    TObjetADeplacer* repris = f.Selectionne(&a, 40, 50, 10, 10);
    // The same object comes back from the pool with a new zone and position. A frame pointer kept
    // after Deselectionne may therefore show another zone later. Ancre must be reset too, or the
    // next drag would start from an old anchor.
    EXPECT_EQ(repris, premier);
    EXPECT_EQ(repris->DonneZone(), &a);
    EXPECT_EQ(repris->DonneGauche(), 40);
    EXPECT_EQ(repris->DonneHaut(), 50);
    EXPECT_FALSE(repris->Ancre);
    EXPECT_EQ(panneaux.vivants, 2 * parCadre);

    f.EffaceSelection(true, 0);
    EXPECT_TRUE(f.DonneSelection().empty());
    EXPECT_EQ(panneaux.vivants, 0);
}

} // namespace
