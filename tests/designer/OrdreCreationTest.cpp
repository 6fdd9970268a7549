// The creation order of a window's zones: row texts, moving rows, writing the order back into
// the zone list with the controls restacked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/OrdreCreation.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace {

// Records the controls brought to the front, by zone identifier.
class FenetreEmpile : public FenetreConcepteur {
public:
    // Stands in for the real stacking and logs each call in the order received: "+" when devant is
    // true, "-" otherwise, then the zone's Id, or "?" for a null zone. A call for zone C with
    // devant true gives "+C".
    void EmpileControle(TTableauZoneType* zone, bool devant) override
    {
        empiles.push_back((devant ? "+" : "-") + (zone ? zone->Id : std::string("?")));
    }
    std::vector<std::string> empiles;
};

class OrdreCreation : public ::testing::Test {
protected:
    // Traitement has to be set here, before a test adds zones, because each zone is constructed
    // with that block.
    OrdreCreation()
    {
        doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                       "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
        fenetre.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
    }
    // The zones are emptied in the destructor body, so before any member is destroyed: the window,
    // the document and the environment still exist at that point.
    ~OrdreCreation() override { fenetre.DonneStructure()->VideZones(); }
    // The structure takes ownership of the new zone; the returned pointer is only borrowed, for
    // tests that need to name the zone later.
    ZoneTest* Zone(const std::string& id, std::uint16_t code = ZONE_SAISIE)
    {
        auto* z = new ZoneTest(fenetre.DonneStructure(), fenetre.DonneStructure()->Traitement, code);
        z->Id = id;
        fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return z;
    }
    std::vector<std::string> Ids(const std::vector<TTableauZoneType*>& zones) const
    {
        std::vector<std::string> ids;
        // A null entry becomes the text "null", so a hole in a list shows up as a failed
        // comparison instead of a crash.
        for (const TTableauZoneType* z : zones)
            ids.push_back(z ? z->Id : "null");
        return ids;
    }
    // Reads the window's own list, as opposed to the working copy that DonneZones returns.
    std::vector<std::string> Liste() { return Ids(fenetre.DonneStructure()->DonneListeZones()); }

    // Members are destroyed in reverse order, so the window goes before the document that holds
    // the block its structure points to.
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FenetreEmpile fenetre;
};

TEST_F(OrdreCreation, RowTexts)
{
    auto* texte = new TZoneTypeHTMLLibelle(fenetre.DonneStructure(), fenetre.DonneStructure()->Traitement);
    // The label's row shows its text at index 0, so this Id must not appear in the result.
    texte->Id = "ignore";
    *texte->Texte->DonneChaine(0) = "Nom du client";
    *texte->Texte->DonneChaine(1) = "Customer";
    fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(texte));
    // Only index 1 is filled: the row says "Texte vide" rather than falling back to the other
    // language.
    auto* vide = new TZoneTypeHTMLLibelle(fenetre.DonneStructure(), fenetre.DonneStructure()->Traitement);
    *vide->Texte->DonneChaine(1) = "Only in English";
    fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(vide));
    EXPECT_EQ(TexteLigneOrdreCreation(*texte), "Nom du client - Texte simple");
    EXPECT_EQ(TexteLigneOrdreCreation(*vide), "Texte vide - Texte simple");
    EXPECT_EQ(TexteLigneOrdreCreation(*Zone("SAISIE1")), "SAISIE1 - Saisie");
    // An empty Id leaves the separator in place, hence the leading space.
    EXPECT_EQ(TexteLigneOrdreCreation(*Zone("", ZONE_LIGNE)), " - Ligne");
}

TEST_F(OrdreCreation, MovesByRow)
{
    struct Cas {
        const char* nom;
        int (TOrdreCreation::*deplace)(int);
        int rang;
        int nouveau;
        std::vector<std::string> ordre;
    };
    // Each row gives the rank moved, the rank returned and the resulting order. Moving rank 2 to
    // the top takes C out of A, B, C, D and returns 0 with C, A, B, D. A move that cannot be made
    // returns the rank it was given, even -1 or 4.
    const Cas cas[] = {
        {"to the top", &TOrdreCreation::PlaceEnPremier, 2, 0, {"C", "A", "B", "D"}},
        {"up one", &TOrdreCreation::Remonte, 2, 1, {"A", "C", "B", "D"}},
        {"down one", &TOrdreCreation::Descend, 1, 2, {"A", "C", "B", "D"}},
        {"to the bottom", &TOrdreCreation::PlaceEnDernier, 0, 3, {"B", "C", "D", "A"}},
        {"up one on the first row", &TOrdreCreation::Remonte, 0, 0, {"A", "B", "C", "D"}},
        {"down one on the last row", &TOrdreCreation::Descend, 3, 3, {"A", "B", "C", "D"}},
        {"to the top from the top", &TOrdreCreation::PlaceEnPremier, 0, 0, {"A", "B", "C", "D"}},
        {"no selected row", &TOrdreCreation::PlaceEnDernier, -1, -1, {"A", "B", "C", "D"}},
        {"past the last row", &TOrdreCreation::Remonte, 4, 4, {"A", "B", "C", "D"}},
    };
    for (const char* id : {"A", "B", "C", "D"})
        Zone(id);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh copy for each case: as no case calls Applique, every one starts from A, B, C, D.
        TOrdreCreation ordre(fenetre);
        EXPECT_EQ((ordre.*c.deplace)(c.rang), c.nouveau);
        EXPECT_EQ(Ids(ordre.DonneZones()), c.ordre);
        EXPECT_EQ(Liste(), (std::vector<std::string>{"A", "B", "C", "D"}));   // until applied
    }
}

TEST_F(OrdreCreation, AppliedOrderRestacksEveryControl)
{
    Zone("A");
    // A null entry in the window's list, which the copy leaves out and which is gone from the list
    // once the order is applied.
    fenetre.DonneStructure()->Ajoute(nullptr);
    Zone("B");
    Zone("C");
    TOrdreCreation ordre(fenetre);
    EXPECT_EQ(Ids(ordre.DonneZones()), (std::vector<std::string>{"A", "B", "C"}));   // empty entry skipped
    // From A, B, C this gives C, A, B; moving rank 1 down then gives C, B, A.
    ordre.PlaceEnPremier(2);
    ordre.Descend(1);
    ordre.Applique();
    EXPECT_EQ(Liste(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(fenetre.empiles, (std::vector<std::string>{"+C", "+B", "+A"}));
}

TEST_F(OrdreCreation, UnchangedOrderIsStillWrittenBackAndRestacked)
{
    for (const char* id : {"A", "B"})
        Zone(id);
    TOrdreCreation(fenetre).Applique();
    EXPECT_EQ(Liste(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(fenetre.empiles, (std::vector<std::string>{"+A", "+B"}));
}

// The window's list stays whole even when it changed after the copy was made.
TEST_F(OrdreCreation, ZonesThatCameOrLeftMeanwhileAreNeitherLostNorRepeated)
{
    Zone("A");
    ZoneTest* b = Zone("B");
    TOrdreCreation ordre(fenetre);
    // The copy now holds B, A, while the window's list is still A, B.
    ordre.PlaceEnDernier(0);
    // From here on the two differ: C is only in the window, and B only in the copy.
    Zone("C");
    fenetre.DonneStructure()->SupprimeZone(b);
    ordre.Applique();
    // B is dropped although the copy still lists it, and C, which the copy never had, comes after
    // the zones it ordered.
    EXPECT_EQ(Liste(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(fenetre.empiles, (std::vector<std::string>{"+A", "+C"}));
}

} // namespace
