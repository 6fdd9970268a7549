// The chart zone: its settings written after the common part, its copy, its inspector with the
// working copy of the chart dialog, its identifier normalised, and its guarded refresh.
#include <gtest/gtest.h>

#include <memory>

#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/StructureGraphique.h"
#include "zones/ZoneTypeHTMLGraphique.h"

namespace {
using namespace plat::litteraux;
using G = TZoneTypeHTMLGraphique;

// Stands in for the real chart control and keeps the last values the zone pushed to it. It derives
// from both the control double and the chart interface, so the zone can reach it through either.
class ControleGraphique : public FauxControle, public TControleGraphique {
public:
    void AfficheTypeGraphique(const std::string& t, const std::string& s, bool h) override
    {
        // Joins the three arguments into one text that a test can compare at once, for example
        // "Secteur/Standard/H" for horizontal bars.
        apercu = t + "/" + s + (h ? "/H" : "");
    }
    void AffecteNomCle(const std::string& t) override { nomCle = t; }
    std::string apercu, nomCle;
};

// Records the size given to the frame and ignores its position, which these tests don't check. The
// size starts at 0, so a later 100 must come from the zone.
class FauxCadre : public TObjetADeplacer {
public:
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int largeur = 0, hauteur = 0;
};

// The chart dialog of the inspector: changes the working copy it is handed.
class DialogueGraphe : public FauxInspecteur {
public:
    // The chart type is changed before the base call decides between OK and Cancel. A cancelled
    // dialog has therefore still altered its working copy, which is what lets a test prove that
    // the zone's own settings were left alone.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool b) override
    {
        for (auto& l : lignes)
            if (l->Graphique) {
                // Kept to compare addresses; the double doesn't own the object and never reads
                // through this pointer later.
                copieVue = l->Graphique;
                l->Graphique->TypeGraphe = type;
            }
        return FauxInspecteur::Execute(lignes, titre, b);
    }
    std::string type = "Secteur";
    TStructureGraphique* copieVue = nullptr;
};

std::string Ecran(int typeTraitement, bool impression)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
        "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
        "\n    [/tpl_config]\n[/tpl_traitement]\n";
}

class Graphique : public ::testing::Test {
protected:
    Graphique()
    {
        // Makes CreeControle build the double for this zone type. Ctrl relies on it: its
        // dynamic_cast to a reference throws if the control is of another class.
        registre.InscritControle(ZONE_GRAPHIQUE, &FabriqueDouble<ControleGraphique>);
        doc = Document(Ecran(2, false));
    }
    std::unique_ptr<G> Zone()
    {
        auto z = std::make_unique<G>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        z->Id = "VENTES";
        z->CreeControle(&fenetre, 10, 20, 0, 0);
        return z;
    }
    static ControleGraphique& Ctrl(const G& z) { return dynamic_cast<ControleGraphique&>(*z.Controle); }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    // Declared after the registry it points to, so it is destroyed first and the service never
    // outlives its object. The inspector pair below follows the same order.
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    DialogueGraphe inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle {&inspecteur};
};

TEST_F(Graphique, LineIsTheCommonPartThenTheChartPart)
{
    auto z = Zone();
    EXPECT_EQ(z->CodeType, 1020);
    z->Controle->AffecteTailleContenu(300, 150);
    z->Graphique->TypeGraphe = "Donut";
    // Contains a comma and brackets, which the line uses as its own delimiters; they must come out
    // with a backslash, as "A\, \[B\]".
    z->Graphique->Titre = "A, [B]";
    std::string t;
    z->EcritLigneZone(t, "  ");
    const std::string attendu =
        ",TypeGraphe=Donut,SousTypeGraphe=Standard,SourceDonneesAutomatique=Oui,NomTableauValeurs=,"
        "NoColonneEtiquette=1,NoColonnesValeurs=2,CouleursSeries=,Titre=A\\, \\[B\\],AfficherDonneesOk=Oui,"
        "AfficherValeursOk=Oui,NombreDecimales=0,Unite=,AfficherPourcentsOk=Oui,ParametresPourcents=0;0;0-12]\r\n";
    EXPECT_EQ(t.rfind("  [Type=OBJET_GRAPHIQUE,Id=VENTES,", 0), 0u) << t;
    // Guards the subtraction in the next check: with a shorter line the unsigned difference would
    // wrap and substr would throw.
    ASSERT_GE(t.size(), attendu.size());
    EXPECT_EQ(t.substr(t.size() - attendu.size()), attendu);
    // The chart keys must follow the height directly, with nothing between the common part and
    // them.
    EXPECT_NE(t.find(",Width=300,Height=150,TypeGraphe="), std::string::npos) << t;
}

TEST_F(Graphique, CopyHasItsOwnSettings)
{
    auto z = Zone();
    z->Graphique->TypeGraphe = "Radar";
    G copie(*z, &fenetre, 15, 25, 100, 100, "VENTES2");
    EXPECT_EQ(copie.Id, "VENTES2");
    EXPECT_EQ(copie.Graphique->TypeGraphe, "Radar");
    // Changes the copy after the fact: the source must still say "Radar", which fails if both
    // zones share one settings object.
    copie.Graphique->TypeGraphe = "Aire";
    EXPECT_EQ(z->Graphique->TypeGraphe, "Radar");
    EXPECT_EQ(copie.Controle->DonneGauche(), 15);
}

TEST_F(Graphique, NewZoneConfirmedWithoutTheDialog)
{
    // Same type as the default, so the double's change has no effect and the settings can be
    // compared with those of a fresh structure at the end.
    inspecteur.type = "Histogramme";
    auto z = Zone();
    FauxCadre cadre;
    // The space and the slash each become an underscore, giving "ventes_2024_mois". The identifier
    // row still shows "VENTES", since rows are recorded with the values they were built with.
    inspecteur.saisies = {{"Identifiant", "ventes 2024/mois"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(inspecteur.titreVu, "Graphique");
    const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + 6);
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "VENTES"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Graphes", "Type graphique", "Histogramme"},
        {"...StyleAssocie", plat::Ansi("Classe CSS spécifique"), ""},
        {"-", "", ""},
    };
    EXPECT_EQ(debut, attendu);
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
    EXPECT_EQ(z->Id, "ventes_2024_mois");
    // The control was created with size 0 by 0; confirming a new zone gives it 100 by 100, and the
    // frame receives the same size.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 100);
    EXPECT_EQ(cadre.largeur, 100);
    EXPECT_EQ(cadre.hauteur, 100);
    EXPECT_EQ(z->Graphique->EcritParametres(), TStructureGraphique().EcritParametres());
    EXPECT_EQ(Ctrl(*z).nomCle, "ventes_2024_mois");
}

TEST_F(Graphique, TheDialogEditsAWorkingCopyKeptOnOkOnly)
{
    auto z = Zone();
    z->Graphique->BarresHorizontales = true;
    // The raw address shows later whether the zone kept its settings object or took over another
    // one.
    const TStructureGraphique* avant = z->Graphique.get();
    inspecteur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    // A histogram with horizontal bars is labelled "Barre". The row was filled before the double
    // switched the copy to "Secteur", so that type doesn't show here.
    EXPECT_EQ(inspecteur.vues[3].valeur, "Barre");
    EXPECT_NE(inspecteur.copieVue, avant);
    EXPECT_EQ(z->Graphique.get(), avant);
    EXPECT_EQ(z->Graphique->TypeGraphe, "Histogramme");
    inspecteur.reponse = true;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // On OK the zone takes over the very object the dialog edited, instead of copying its fields
    // back.
    EXPECT_EQ(z->Graphique.get(), inspecteur.copieVue);
    EXPECT_EQ(z->Graphique->TypeGraphe, "Secteur");
    // The dialog didn't touch this flag; it survives because the working copy started from the
    // zone's settings.
    EXPECT_TRUE(z->Graphique->BarresHorizontales);
    EXPECT_EQ(Ctrl(*z).apercu, "Secteur/Standard/H");
}

TEST_F(Graphique, RefreshOnlyOnScreensOutOfListsAndPrintLayouts)
{
    const struct {
        int typeTraitement;
        bool impression;
        bool rafraichi;
    } cas[] = {{2, false, true}, {0, false, false}, {4, true, false}, {5, false, true}};
    for (const auto& c : cas) {
        // The zone of the previous pass is already destroyed here, so nothing still refers to the
        // document being replaced.
        doc = Document(Ecran(c.typeTraitement, c.impression));
        auto z = Zone();
        z->Systeme = true;
        z->Graphique->SousTypeGraphe = "Type 2";
        z->ActualiseControle(false);
        // An empty key name also shows that creating the control doesn't push the identifier; only
        // the refresh does.
        EXPECT_EQ(Ctrl(*z).nomCle, c.rafraichi ? "VENTES" : "") << c.typeTraitement;
        EXPECT_EQ(Ctrl(*z).apercu, c.rafraichi ? "Histogramme/Type 2" : "");
        EXPECT_EQ(Ctrl(*z).visible, !c.rafraichi);
    }
}

} // namespace
