// The loader's branches of the embedded-processing and chart zones: the keys that set the mode,
// every chart key handed over in line order, and whole lines saved again as they were read.
#include <gtest/gtest.h>

#include "base/ListeStrings.h"
#include "designer/ChargementZones.h"
#include "designer/EcritureFormulaire.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ControlesSuite.h"
#include "zones/RegistreZones.h"
#include "zones/StructureGraphique.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"

namespace {

// Serves both zone types of these tests. The flag starts true, so a false one proves that the zone
// told its control to leave the SQL mode.
class ControleEssai : public FauxControle, public TControleTraitementIntegre {
public:
    void AffecteModeSQL(bool s) override { sql = s; }
    void AffecteNomTraitement(const std::string&) override {}
    bool sql = true;
};

// Uses CRLF and a closing blank line because the saved content is compared with this same text
// byte for byte. Each line passed in must bring its own indentation and line end.
std::string Ecran(const std::string& lignes)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
           "    [tpl_formulaire:Hauteur=400]\r\n" +
        lignes + "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n\r\n";
}

// Charge parses a screen, attaches a new design window to its form and runs the zone loader, with
// the registry supplying the models and the fake controls. The tests then read the zones, or the
// text that Contenu gives back from the same document.
class ChargeurS4 : public ::testing::Test {
protected:
    ChargeurS4()
    {
        InscritModelesZones(registre);
        registre.InscritControle(ZONE_TRAITEMENT_INTEGRE, FabriqueDouble<ControleEssai>);
        registre.InscritControle(ZONE_GRAPHIQUE, FabriqueDouble<ControleEssai>);
    }
    ~ChargeurS4() override
    {
        // Empties the document while the registry and the services are still installed; doc is
        // null if nothing was loaded.
        if (doc)
            doc->Vide();
    }
    // Loads the lines (each "        [...]\r\n") onto a window; the zones in line order.
    std::vector<TTableauZoneType*> Charge(const std::string& lignes)
    {
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(Ecran(lignes));
        // This global has to follow each new document before its zones are loaded.
        StructureQRBCourante = doc.get();
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f.at(0);
        // The form receives the deleter along with the window, so the test never deletes w itself.
        f.at(0)->AttacheFenetre(w, w->DonneStructure(), [](TFenetreIntegree* x) { delete x; });
        ChargeZonesFormulaire(w, f.at(0), doc->TrouveBloc("tpl_traitement", 0), doc.get());
        // The pointers are borrowed from the window, so they must not be used after the document
        // is emptied or another one is loaded.
        return w->DonneStructure()->DonneListeZones();
    }
    std::string Contenu()
    {
        // Needs an earlier Charge, which creates the document.
        std::string c;
        doc->DonneContenuFichier(c);
        return c;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle {&registre};
    TServicesConcepteur services;
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles {&services};
    std::unique_ptr<TStructureQRB> doc;
};

TEST_F(ChargeurS4, EmbeddedProcessingKeysSetTheMode)
{
    // The two keys set opposite modes and the later one in the line wins, while both values are
    // kept. A name leading out through ".." is emptied but still sets mode 1. A backslash protects
    // a comma, "|" separates formats, and a repeated FormatsSQL replaces the list instead of
    // adding to it.
    const struct {
        const char* items;
        const char* mode;
        const char* nom;
        const char* requete;
        const char* formats;
    } cas[] = {
        {"", "0", "", "", ""},
        {",NomTraitement=L1", "1", "L1", "", ""},
        {",RequeteSQL=SELECT A\\, B FROM T,FormatsSQL=%d|x\\,y", "0", "", "SELECT A, B FROM T", "%d/x,y"},
        {",RequeteSQL=SELECT 1,NomTraitement=L1", "1", "L1", "SELECT 1", ""},
        {",NomTraitement=L1,RequeteSQL=SELECT 1", "0", "L1", "SELECT 1", ""},
        {",NomTraitement=..\\\\autre\\\\X.qrb", "1", "", "", ""},
        {",FormatsSQL=a|b,FormatsSQL=c", "0", "", "", "c"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.items);
        const auto zones = Charge(std::string("        [Type=OBJET_TRAITEMENT_INTEGRE,Id=T1") + c.items + "]\r\n");
        ASSERT_EQ(zones.size(), 1u);
        auto* z = dynamic_cast<TZoneTypeHTMLTraitementIntegre*>(zones[0]);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->ModeIntegration, c.mode);
        EXPECT_EQ(z->NomTraitement, c.nom);
        EXPECT_EQ(z->RequeteSQL, c.requete);
        EXPECT_EQ(z->FormatsSQL->Joint("/"), c.formats);
        EXPECT_EQ(dynamic_cast<ControleEssai*>(z->Controle)->sql, std::string(c.mode) == "0");
        // Ends this case's zones before the next document takes over; the zones and z are dead
        // from here.
        doc->Vide();
    }
}

TEST_F(ChargeurS4, ChartKeysGoToTheSettingsInLineOrder)
{
    // Mixes regular keys with awkward ones: series numbered out of order, an escaped title, a
    // number that is not one and an unknown key, which must not stop the load.
    const auto zones = Charge(
        "        [Type=OBJET_GRAPHIQUE,Id=G1,Left=10,Top=20,Width=300,Height=150,TypeGraphe=Courbe,"
        "SourceDonneesAutomatique=Non,Serie12=B|2,Serie3=A|1,Etiquettes=x;y,Titre=Ventes\\, \\[2024\\],"
        "NbDivisionsJauge=abc,Inconnue=1]\r\n");
    ASSERT_EQ(zones.size(), 1u);
    auto* z = dynamic_cast<TZoneTypeHTMLGraphique*>(zones[0]);
    ASSERT_NE(z, nullptr);
    const TStructureGraphique& g = *z->Graphique;
    EXPECT_EQ(z->Id, "G1");
    EXPECT_EQ(g.TypeGraphe, "Courbe");
    EXPECT_FALSE(g.SourceDonneesAutomatique);
    // Series follow the order of the line, not their numbers, so Serie12 comes before Serie3. The
    // "|" stays inside each entry, whereas the labels are split at ";".
    EXPECT_EQ(g.Series->Joint("/"), "B|2/A|1");
    EXPECT_EQ(g.Etiquettes->Joint("/"), "x/y");
    EXPECT_EQ(g.Titre, "Ventes, [2024]");
    // Text without a leading number gives 0.
    EXPECT_EQ(g.NbDivisionsJauge, 0);
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 300);
}

// Lines as the writers write them (and chart lines without the flags whose default is on) are
// saved back byte for byte.
TEST_F(ChargeurS4, LinesComeBackAsTheyWereRead)
{
    // Includes what a careless writer would lose: escaped commas and brackets, the empty
    // CouleursSeries key, and colours whose "#" must survive.
    const std::string lignes =
        "        [Type=OBJET_TRAITEMENT_INTEGRE,Id=T1,Left=0,Top=0,Width=200,Height=100,NomTraitement=L1]\r\n"
        "        [Type=OBJET_TRAITEMENT_INTEGRE,Id=T2,Left=0,Top=110,Width=200,Height=100,"
        "RequeteSQL=SELECT A\\, B FROM T WHERE C IN \\[1\\],FormatsSQL=%d|1\\,2]\r\n"
        "        [Type=OBJET_GRAPHIQUE,Id=G1,Left=210,Top=0,Width=300,Height=150,TypeGraphe=Secteur,"
        "SourceDonneesAutomatique=Oui,NomTableauValeurs=V,NoColonneEtiquette=1,NoColonnesValeurs=2,"
        "CouleursSeries=,AfficherValeursOk=Oui,NombreDecimales=1,Unite=kg]\r\n"
        "        [Type=OBJET_GRAPHIQUE,Id=G2,Left=210,Top=160,Width=300,Height=150,TypeGraphe=Jauge,"
        "SousTypeGraphe=Type 2,ValeurJauge=\\[NB\\],NbDivisionsJauge=4,ValeurInterval1=10,"
        "CouleurInterval1=#008000,CouleurInterval2=#80FF00,EtiquettesVisibles=Oui]\r\n";
    Charge(lignes);
    // The expected text wraps the same lines with the same function, so a difference in key order,
    // escaping or line ends fails here.
    EXPECT_EQ(Contenu(), Ecran(lignes));
}

} // namespace
