// The embedded-processing zone: its two modes, its line, the keys that set its mode, the steps it
// offers, its inspector and the warning on an identifier named like its step.
#include <gtest/gtest.h>

#include <memory>

#include "platform/CodePage.h"
#include "base/ListeStrings.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControlesSuite.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"

namespace {
using namespace plat::litteraux;
using T = TZoneTypeHTMLTraitementIntegre;

// Records what the zone tells its control: a title, a mode, and one text that is either the step
// name or the query. sql starts false, so finding it true proves the zone set it.
class ControleTraitement : public FauxControle, public TControleTitre, public TControleTraitementIntegre {
public:
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    void AffecteModeSQL(bool s) override { sql = s; }
    void AffecteNomTraitement(const std::string& t) override { nom = t; }
    std::string titre, nom;
    bool sql = false;
};

// Each block tries one case for ChoixTraitements: L1 has type 0, M1 has type 3 and sits inside a
// tab, one step has no NomCle, SANS_TYPE has no type, ECRAN and F1 have type 2, and the last block
// names an external file.
const char* const Document1 =
    "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n        NomCle=ECRAN\n    [/tpl_config]\n"
    "[/tpl_traitement]\n"
    "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=0\n        NomCle=L1\n    [/tpl_config]\n"
    "[/tpl_traitement]\n"
    "[tpl_classeur_onglets]\n    [tpl_onglet:Un]\n        [tpl_traitement]\n            [tpl_config]\n"
    "                TypeTraitement=3\n                NomCle=M1\n            [/tpl_config]\n"
    "        [/tpl_traitement]\n    [/tpl_onglet]\n[/tpl_classeur_onglets]\n"
    "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=0\n    [/tpl_config]\n[/tpl_traitement]\n"
    "[tpl_traitement]\n    [tpl_config]\n        NomCle=SANS_TYPE\n    [/tpl_config]\n[/tpl_traitement]\n"
    "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n        NomCle=F1\n    [/tpl_config]\n"
    "[/tpl_traitement]\n"
    "[tpl_qrb_externe]\n    NomFichier=sous/X.qrb\n[/tpl_qrb_externe]\n";

class TraitementIntegre : public ::testing::Test {
protected:
    TraitementIntegre()
    {
        registre.InscritControle(ZONE_TRAITEMENT_INTEGRE, &FabriqueDouble<ControleTraitement>);
        doc = Document(Document1);
    }
    // Makes a query zone by default, or a step zone with false. The 0 by 0 size is deliberate: the
    // inspector test looks at the size each mode ends with.
    std::unique_ptr<T> Zone(bool sql = true)
    {
        auto z = std::make_unique<T>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        z->Id = "LISTE_CLIENTS";
        // The mode must be set before CreeControle, because the control is told its mode when it
        // is created. Query mode needs no line here, being the zone's default.
        if (!sql)
            z->ModeIntegration = T::ModeTraitement;
        z->CreeControle(&fenetre, 10, 20, 0, 0);
        return z;
    }
    // Throws std::bad_cast if the registry gave another kind of control; the zone must have gone
    // through CreeControle.
    static ControleTraitement& Ctrl(const T& z) { return dynamic_cast<ControleTraitement&>(*z.Controle); }
    static std::string Fin(const T& z)
    {
        std::string t;
        const_cast<T&>(z).EcritLigneZone(t, "");
        const size_t p = t.find(",Width=");
        return p == std::string::npos ? t : t.substr(t.find(',', p + 1));
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle {&inspecteur};
    vttest::FauxServiceMessages messages;
    // Comes after the message service it points to, and is thus destroyed first. Tests read the
    // recorded warnings from messages, so no dialog is needed.
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles {&messages};
};

TEST_F(TraitementIntegre, DefaultsAndControlByMode)
{
    auto z = Zone();
    EXPECT_EQ(z->CodeType, 1019);
    EXPECT_EQ(z->ModeIntegration, "0");
    EXPECT_TRUE(z->NomTraitement.empty() && z->RequeteSQL.empty());
    // The list exists from the start, empty, so callers can use it without a null check.
    EXPECT_EQ(z->FormatsSQL->DonneNombre(), 0);
    EXPECT_TRUE(Ctrl(*z).sql);
    // The temporary zone lives until the end of the full expression, long enough for its control's
    // flag to be read.
    EXPECT_FALSE(Ctrl(*Zone(false)).sql);
}

// The mode alone decides which keys are written: "1" gives NomTraitement even with a query and
// formats set, "0" gives RequeteSQL even with a name set. FormatsSQL is added in query mode when
// the list is not empty, its entries escaped one by one and joined by a bar.
TEST_F(TraitementIntegre, LineByMode)
{
    const struct {
        const char* mode;
        std::string nom, requete;
        std::vector<std::string> formats;
        std::string fin;
    } cas[] = {
        {"1", "", "SELECT 1", {"x"}, ",NomTraitement=]\r\n"},
        {"1", "L1", "", {}, ",NomTraitement=L1]\r\n"},
        {"1", "a,b[c]", "", {}, ",NomTraitement=a\\,b\\[c\\]]\r\n"},
        {"0", "L1", "SELECT A, B FROM T WHERE X IN [1]", {}, ",RequeteSQL=SELECT A\\, B FROM T WHERE X IN \\[1\\]]\r\n"},
        {"0", "", "SELECT A, B FROM T", {"%d", "1,2 [u]"},
         ",RequeteSQL=SELECT A\\, B FROM T,FormatsSQL=%d|1\\,2 \\[u\\]]\r\n"},
        {"0", "", "", {}, ",RequeteSQL=]\r\n"},
    };
    for (const auto& c : cas) {
        // A new zone for each case, since formats are appended and would otherwise pile up from
        // one case to the next.
        auto z = Zone();
        // The fields are set directly: AffecteNomTraitement and AffecteRequeteSQL would change the
        // mode and undo the case's choice.
        z->ModeIntegration = c.mode;
        z->NomTraitement = c.nom;
        z->RequeteSQL = c.requete;
        for (const std::string& f : c.formats)
            z->FormatsSQL->Ajoute(f);
        std::string t;
        z->EcritLigneZone(t, "    ");
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(t.rfind("    [Type=OBJET_TRAITEMENT_INTEGRE,Id=LISTE_CLIENTS,", 0), 0u) << t;
        // Fatal because the next line subtracts these sizes: with a shorter line the unsigned
        // result would wrap around and substr would throw.
        ASSERT_GE(t.size(), c.fin.size());
        EXPECT_EQ(t.substr(t.size() - c.fin.size()), c.fin);
    }
}

// Reading NomTraitement switches to mode "1" and reading RequeteSQL to mode "0", so the later key
// wins. The control is told at once, and the name set earlier is kept though it is no longer in
// use.
TEST_F(TraitementIntegre, KeysSetTheModeTheLastOneDecides)
{
    auto z = Zone();
    z->AffecteNomTraitement("L1");
    EXPECT_EQ(z->ModeIntegration, "1");
    EXPECT_FALSE(Ctrl(*z).sql);
    z->AffecteRequeteSQL("SELECT 1");
    EXPECT_EQ(z->ModeIntegration, "0");
    EXPECT_TRUE(Ctrl(*z).sql);
    EXPECT_EQ(z->NomTraitement, "L1");
    z->FormatsSQL->Ajoute("ancien");
    // Replaces the list, so "ancien" goes. Only the bar separates: the comma stays inside its
    // entry and the two bars in a row give an empty one, hence a / b,c / nothing / d.
    z->AffecteFormatsSQL("a|b,c||d");
    EXPECT_EQ(z->FormatsSQL->Joint("/"), "a/b,c//d");
    // An empty value gives one empty entry, not an empty list.
    z->AffecteFormatsSQL("");
    EXPECT_EQ(z->FormatsSQL->DonneNombre(), 1);
}

// A ".." counts when it is a whole part of the path, with either slash, so a..b.qrb is kept while
// sous/.. is refused. A leading slash or backslash and a drive letter are refused too.
TEST_F(TraitementIntegre, StepNamesLeadingOutsideTheDossierAreRefused)
{
    const struct {
        const char* nom;
        bool garde;
    } cas[] = {
        {"L1", true},           {"sous/X.qrb", true},  {"a..b.qrb", true},     {"..", false},
        {"../X.qrb", false},    {"sous\\..\\..\\X.qrb", false}, {"/etc/x.qrb", false}, {"\\x.qrb", false},
        {"C:\\x.qrb", false},   {"sous/..", false},
    };
    for (const auto& c : cas) {
        auto z = Zone();
        z->AffecteNomTraitement(c.nom);
        // A refused name is replaced by an empty one, but the mode still becomes "1".
        EXPECT_EQ(z->NomTraitement, c.garde ? c.nom : "") << c.nom;
        EXPECT_EQ(z->ModeIntegration, "1");
    }
}

TEST_F(TraitementIntegre, CopyKeepsModeNameQueryAndItsOwnFormats)
{
    auto z = Zone();
    z->AffecteRequeteSQL("SELECT 1");
    z->AffecteFormatsSQL("a|b");
    // The empty identifier keeps the source's. The copying constructor also creates the control,
    // already in the source's mode.
    T copie(*z, &fenetre, 15, 25, 100, 100, "");
    EXPECT_EQ(copie.Id, "LISTE_CLIENTS");
    EXPECT_EQ(copie.ModeIntegration, "0");
    EXPECT_EQ(copie.RequeteSQL, "SELECT 1");
    EXPECT_TRUE(Ctrl(copie).sql);
    // Adding to the copy must not reach the source, so each zone needs a list of its own and not a
    // shared pointer.
    copie.FormatsSQL->Ajoute("c");
    EXPECT_EQ(z->FormatsSQL->Joint("|"), "a|b");
    auto etape = Zone(false);
    etape->NomTraitement = "M1";
    T copieEtape(*etape, &fenetre, 0, 0, 10, 10, "AUTRE");
    EXPECT_EQ(copieEtape.Id, "AUTRE");
    EXPECT_EQ(copieEtape.NomTraitement, "M1");
    EXPECT_FALSE(Ctrl(copieEtape).sql);
}

TEST_F(TraitementIntegre, StepChoicesAreListAndMultiLineStepsThenExternalQrbs)
{
    // Steps of types 0 and 3 come in document order, M1 included though it is nested in a tab;
    // ECRAN, F1 and SANS_TYPE are left out. An empty entry stands before the external file.
    EXPECT_EQ(Zone(false)->ChoixTraitements(), "L1;M1;;sous/X.qrb");
}

TEST_F(TraitementIntegre, RefreshShowsIdentifierAndStepOrQueryOnEveryScreen)
{
    for (const char* type : {"0", "2"}) {
        doc = Document(std::string("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=") + type +
                       "\n    [/tpl_config]\n[/tpl_traitement]\n");
        auto z = Zone();
        // Set without AffecteRequeteSQL, so the control learns the query from the refresh.
        z->RequeteSQL = "SELECT 1";
        z->Systeme = true;
        z->ActualiseControle(false);
        EXPECT_EQ(Ctrl(*z).titre, "LISTE_CLIENTS");
        EXPECT_EQ(Ctrl(*z).nom, "SELECT 1");
        EXPECT_FALSE(Ctrl(*z).visible);
        // This also changes the mode, so the next refresh sends the step name in place of the
        // query, which the zone still holds.
        z->AffecteNomTraitement("L1");
        z->ActualiseControle(false);
        EXPECT_EQ(Ctrl(*z).nom, "L1");
    }
}

TEST_F(TraitementIntegre, InspectorOfEachMode)
{
    auto z = Zone();
    z->RequeteSQL = "SELECT 1";
    z->AffecteFormatsSQL("a");
    // Typed values are found by row label, so the accented label must be converted to the ANSI
    // code page like the one the zone shows.
    inspecteur.saisies = {{plat::Ansi("Requête SQL"), "SELECT 2"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(inspecteur.titreVu, "Conteneur : Tableau sur la base d'une requête SQL"_ansi);
    const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + 5);
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "LISTE_CLIENTS"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...ExpressionSQL", plat::Ansi("Requête SQL"), "SELECT 1"},
        {"-", "", ""},
    };
    EXPECT_EQ(debut, attendu);
    EXPECT_EQ(inspecteur.vues[5].libelle, "Paramètres généraux"_ansi);
    EXPECT_EQ(z->RequeteSQL, "SELECT 2");
    EXPECT_EQ(z->FormatsSQL->Joint("|"), "a");
    // The zone was created 0 by 0 and is 100 by 100 after OK in query mode, while the step zone
    // below stays 0 wide.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 100);

    auto e = Zone(false);
    e->NomTraitement = "L1";
    // Assigning a whole new map also drops the query typed for the first zone.
    inspecteur.saisies = {{"Nom traitement", "M1"}};
    ASSERT_TRUE(e->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Conteneur : Liste/Formulaire multi-lignes");
    // The combo offers the same string as ChoixTraitements, with the present name as its value.
    EXPECT_EQ(inspecteur.vues[3], (LigneVue {"combo:L1;M1;;sous/X.qrb", "Nom traitement", "L1"}));
    EXPECT_EQ(e->NomTraitement, "M1");
    EXPECT_EQ(e->Controle->DonneLargeurContenu(), 0);
    // Cancel changes nothing.
    inspecteur.reponse = false;
    // L1 is a valid choice and differs from the present M1, so a value wrongly read back after
    // Cancel would show.
    inspecteur.saisies = {{"Nom traitement", "L1"}};
    EXPECT_FALSE(e->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(e->NomTraitement, "M1");
}

// The formats go to the SQL editor as a working copy, which replaces the zone's on OK only.
TEST_F(TraitementIntegre, FormatsEditedWithTheQuery)
{
    // Plays a user who adds a format in the SQL editor. It changes the list before the answer is
    // known, so the addition is made on Cancel as well and must then be thrown away by the zone.
    struct EditeurSQL : FauxInspecteur {
        bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool b) override
        {
            for (auto& l : lignes)
                if (l->FormatsColonnes)
                    l->FormatsColonnes->Ajoute("nouveau");
            return FauxInspecteur::Execute(lignes, titre, b);
        }
    } editeur;
    plat::ServiceInstalle<TServiceInspecteur> installeEditeur {&editeur};
    auto z = Zone();
    z->AffecteFormatsSQL("a");
    editeur.reponse = false;
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->FormatsSQL->Joint("|"), "a");
    editeur.reponse = true;
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // A single "nouveau" shows that the second run started from a new copy of the zone's list; had
    // the cancelled copy been kept, there would be two.
    EXPECT_EQ(z->FormatsSQL->Joint("|"), "a|nouveau");
}

// The comparison ignores case and takes a space for an underscore, but not a hyphen. An empty step
// name gives no warning. The warning comes on Cancel too, and it blocks nothing: the answer is
// returned as given, and both names stay as they were.
TEST_F(TraitementIntegre, WarningWhenIdentifierAndStepNameAreTheSameName)
{
    const struct {
        const char* id;
        const char* nom;
        bool reponse;
        bool avertit;
    } cas[] = {
        {"liste_clients", "LISTE_CLIENTS", true, true},
        {"LISTE CLIENTS", "LISTE_CLIENTS", false, true},
        {"LISTE-CLIENTS", "LISTE_CLIENTS", true, false},
        {"AUTRE", "LISTE_CLIENTS", true, false},
        {"LISTE_CLIENTS", "", true, false},
    };
    for (const auto& c : cas) {
        // The recorder is shared by all the cases, so it is emptied for each one to count its own
        // warnings.
        messages.messages.clear();
        auto z = Zone(false);
        z->Id = c.id;
        z->NomTraitement = c.nom;
        inspecteur.reponse = c.reponse;
        inspecteur.saisies.clear();
        EXPECT_EQ(z->AfficheProprietes(&fenetre, nullptr, false), c.reponse);
        // Fatal because messages[0] is read next; a failure also ends the remaining cases.
        ASSERT_EQ(messages.messages.size(), c.avertit ? 1u : 0u) << c.id << " / " << c.nom;
        if (c.avertit) {
            // The text quotes the identifier as it was typed, not in the form used for the
            // comparison: liste_clients stays in lower case.
            EXPECT_EQ(messages.messages[0].texte,
                      std::string("L'identifiant de l'objet <") + c.id +
                          plat::Ansi("> doit être différent de celui du traitement incrusté"));
        }
        EXPECT_EQ(z->Id, c.id);
        EXPECT_EQ(z->NomTraitement, c.nom);
    }
}

} // namespace
