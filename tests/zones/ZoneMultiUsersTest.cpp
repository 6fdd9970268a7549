// The multi-user zone: its line, its inspector on sys_users, one zone per surface, no copy, and
// its refresh.
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "tests/zones/EnvironnementS5.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"

namespace {
using namespace plat::litteraux;
using s5test::ZonesS5;
using M = TZoneTypeHTMLMultiUsers;

// Checked by the compiler, so a usable copy constructor stops the build before any test runs.
static_assert(!std::is_copy_constructible_v<M>, "multi-user zones are never duplicated");

// The filter, the sort and the inhibit key are each left out when unset, so a default zone adds
// only the closing bracket.
TEST_F(ZonesS5, MultiUsersLineByCase)
{
    const struct {
        const char *filtre, *tri;
        bool inhiber;
        // Expected result of Propres, line ending included.
        std::string fin;
    } cas[] = {
        {"", "", false, "]\r\n"},
        {"ID IN (1,2,3)", "", false, ",FiltreFixeBDDMultiUsers=ID IN (1\\,2\\,3)]\r\n"},
        {"", "NOM ASC, PRENOM", true, ",TriFixeBDDMultiUsers=NOM ASC\\, PRENOM,InhiberSiFormulaireNON=1]\r\n"},
        {"A=[x]", "B", true, ",FiltreFixeBDDMultiUsers=A=\\[x\\],TriFixeBDDMultiUsers=B,InhiberSiFormulaireNON=1]\r\n"},
    };
    for (const auto& c : cas) {
        auto z = Zone<M>();
        z->FiltreFixeBDDMultiUsers = c.filtre;
        z->TriFixeBDDMultiUsers = c.tri;
        z->InhiberSiFormulaireNON = c.inhiber;
        // Commas and brackets are escaped but the equals sign is not: A=[x] becomes A=\[x\].
        EXPECT_EQ(Propres(*z), c.fin) << c.filtre;
    }
}

TEST_F(ZonesS5, MultiUsersInspectorOnTheUsersTable)
{
    auto z = Zone<M>();
    // Starts away from the 100 by 100 expected below, so that size can only come from the call.
    z->Controle->AffecteTailleContenu(30, 30);
    // The fake inspector leaves rows as the zone built them: check the rows' attachments.
    struct Espion : FauxInspecteur {
        // Looks at the rows before handing them to the base class, which then records them and
        // applies the answers.
        bool Execute(TListeLignesInspecteur& lignes, const std::string& t, bool b) override
        {
            // Entries may be null, hence the test on l before its fields are read.
            for (auto& l : lignes)
                if (l && l->AvecEditeur && (l->TypeEditeur == "FiltreFixeBDD" || l->TypeEditeur == "Tri")) {
                    // Builds one entry per row, such as "FiltreFixeBDD:sys_users+;", where the
                    // plus sign stands for SansFiltreAuto.
                    tables += l->TypeEditeur + ":" + l->TableBDD + (l->SansFiltreAuto ? "+" : "") + ";";
                    // The comparison adds 1 for each row that has a block, so two rows give 2.
                    blocs += l->BlocQRB != nullptr;
                }
            return FauxInspecteur::Execute(lignes, t, b);
        }
        std::string tables;
        int blocs = 0;
    } espion;
    // Declared after the spy, so the installer is destroyed first and the service never outlives
    // its object.
    plat::ServiceInstalle<TServiceInspecteur> installe {&espion};
    espion.saisies = {{"Filtre Fixe (sql : WHERE)", "ACTIF=1"},
                      {"Tri Fixe (sql : ORDER BY)", "NOM"},
                      {plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"}};
    s5test::Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(espion.titreVu, "Multi-Utilisateurs");
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "Z1"},
        {"-", "", ""},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...FiltreFixeBDD", "Filtre Fixe (sql : WHERE)", ""},
        {"...Tri", "Tri Fixe (sql : ORDER BY)", ""},
        {"combo:Oui;Non", plat::Ansi("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"-", "", ""},
    };
    // Only the first eight rows are compared in order; the values are those shown before the
    // answers are read.
    EXPECT_EQ(std::vector<LigneVue>(espion.vues.begin(), espion.vues.begin() + 8), attendu);
    // Both rows work on sys_users, but only the filter row sets SansFiltreAuto.
    EXPECT_EQ(espion.tables, "FiltreFixeBDD:sys_users+;Tri:sys_users;");
    EXPECT_EQ(espion.blocs, 2);
    // The general section is looked for among all the rows, so its position is left open.
    bool general = false;
    for (const LigneVue& v : espion.vues)
        general = general || v.libelle == "Paramètres généraux"_ansi;
    EXPECT_TRUE(general);
    EXPECT_EQ(z->FiltreFixeBDDMultiUsers, "ACTIF=1");
    EXPECT_EQ(z->TriFixeBDDMultiUsers, "NOM");
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 100);
    // The frame takes the outer width of the control and not the width of its content.
    EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
    EXPECT_EQ(Ctrl(*z).titre, "Z1");
}

// The placement check looks at what the surface already holds. It stays silent when it agrees and
// shows one message when it refuses.
TEST_F(ZonesS5, MultiUsersOnePerSurface)
{
    EXPECT_TRUE(M::PlacementPermis(*fenetre.DonneStructure()));
    // The surface takes ownership of the zone, which is what makes the next check refuse.
    fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(new M(fenetre.DonneStructure(), Bloc())));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_FALSE(M::PlacementPermis(*fenetre.DonneStructure()));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Un seul objet multi-utilisateurs autorisé"_ansi);
    // Another surface may hold its own.
    FausseFenetre autre;
    EXPECT_TRUE(M::PlacementPermis(*autre.DonneStructure()));
}

TEST_F(ZonesS5, MultiUsersRefreshOutsidePrintLayouts)
{
    for (const bool impression : {false, true}) {
        Charge(impression ? 4 : 0, impression);
        auto z = Zone<M>();
        // With Systeme set, the screen refresh hides the control after giving it its title. In the
        // print layout neither happens, so the title stays empty and the control visible.
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(Ctrl(*z).titre, impression ? "" : "Z1");
        EXPECT_EQ(z->Controle->EstVisible(), impression);
    }
}

} // namespace
