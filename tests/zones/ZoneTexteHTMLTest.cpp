// The HTML-text zone: its line (the text always written, escaped), defaults, control and settings
// button, copy, inspector rows and their reading back, refresh and the text back from an editing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/TypesZones.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControleCadre.h"
#include "zones/ControleTexteHTML.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace {
using namespace plat::litteraux;

// Stands in for the settings button and just remembers what the zone tells it. It starts visible,
// so a test that finds it hidden right after creation proves the zone hid it.
class FauxBouton : public TBoutonAcces {
public:
    explicit FauxBouton(int* detruits) : detruits_(detruits) {}
    // The counter is reached by pointer and must outlive the button; the control passes the
    // address of its static member, which stays valid after the control itself is gone.
    ~FauxBouton() override { ++*detruits_; }
    void Place(int g, int h) override { gauche = g, haut = h; }
    void Dimensionne(int l, int h) override { largeur = l, hauteur = h; }
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool visible = true;

private:
    int* detruits_;
};

// The HTML-text control without widgets: the texts its editor was given, and its button.
class ControleTexteVu : public FauxControle, public TControleTexteHTML, public TControleBoutonParametrage {
public:
    // Loads are appended, not overwritten: the last entry is the text now in the editor, and the
    // number of entries tells whether a load took place at all.
    void ChargeTexte(const std::string& t) override { textes.push_back(t); }
    std::string RecupereTexte() override { return textes.empty() ? std::string() : textes.back(); }
    std::unique_ptr<TBoutonAcces> CreeBoutonParametrage(TSurfaceConception* p) override
    {
        // Kept so that a test can check that the zone hands over its own window as the button's
        // surface.
        surfaceBouton = p;
        return std::make_unique<FauxBouton>(&BoutonsDetruits);
    }
    std::vector<std::string> textes;
    TSurfaceConception* surfaceBouton = nullptr;
    // The buttons live on the surface, past the control that made them.
    static inline int BoutonsDetruits = 0;
};

// Registered for ZONE_TEXTE_HTML and reached through CreeControle. It returns a raw new object and
// keeps no pointer to it, so the caller takes it over.
TAdvControle* Fabrique(TTableauZoneType& z, TSurfaceConception*, int g, int h, int l, int ht)
{
    auto* c = new ControleTexteVu;
    c->gauche = g;
    c->haut = h;
    // The width and height are those of the content; margins come on top, which is why the tests
    // tell DonneLargeurContenu from DonneLargeurTotale.
    c->AffecteTailleContenu(l, ht);
    // Like the widget factory: the editor starts on the zone's text.
    c->textes.push_back(static_cast<TZoneTypeTexteHTML&>(z).Texte);
    return c;
}

// Records the size the inspector gives to the selection frame, so that it can be compared with the
// control's outer size.
class CadreVu : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// Builds the smallest screen the zone needs. Ecran(2, false) gives a lone tpl_traitement block;
// Ecran(4, true) puts a tpl_general block with Impression=1 before it, which makes it a print
// layout.
std::string Ecran(int typeTraitement, bool impression)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
        "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
        "\n        TableBDD=CLIENT\n    [/tpl_config]\n[/tpl_traitement]\n";
}

// Zone() goes through the installed registry to get its control, and takes its block from the
// current doc. Charge replaces doc, so it must be called before the Zone() meant for the new
// screen.
class ZoneTexteHTML : public ::testing::Test {
protected:
    ZoneTexteHTML()
    {
        // Must be done before the first CreeControle, which gets its control from this factory.
        registre.InscritControle(ZONE_TEXTE_HTML, &Fabrique);
        Charge(2, false);
    }
    void Charge(int typeTraitement, bool impression) { doc = Document(Ecran(typeTraitement, impression)); }
    std::unique_ptr<TZoneTypeTexteHTML> Zone(int g = 20, int h = 30, int l = 150, int ht = 80)
    {
        auto z = std::make_unique<TZoneTypeTexteHTML>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        // The Id is set by hand because the constructor used here takes none; the copying
        // constructor does take one.
        z->Id = "HTML1";
        z->CreeControle(&fenetre, g, h, l, ht);
        return z;
    }
    // A cast to a reference throws std::bad_cast when the control has another type, so a wrong
    // factory shows up at once. The control must already exist.
    static ControleTexteVu& C(TTableauZoneType& z) { return dynamic_cast<ControleTexteVu&>(*z.Controle); }
    static FauxBouton& B(TZoneTypeTexteHTML& z) { return dynamic_cast<FauxBouton&>(*z.BoutonParametrage); }
    static std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "    ");
        return t;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    // Declared after registre, and so destroyed before it: the registry is still there when its
    // installation ends. The inspector pair below follows the same order.
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle {&inspecteur};
};

// The text key is written even when empty, while the flag's key appears only when the flag is
// true. Left is 5 pixels less than the control's left, 25 giving 20, whereas Top is the control's
// own 40.
TEST_F(ZoneTexteHTML, ZoneLines)
{
    struct Cas {
        std::string texte;
        bool suppression;
        std::string fin;   // after the common part
    };
    // Commas and square brackets get a backslash, but a backslash is not doubled: a\,b becomes
    // a\\,b because only its comma is escaped. Line breaks and the byte E9 pass through unchanged.
    const Cas cas[] = {
        {"", false, ",Texte=]\r\n"},
        {"<p>Bonjour</p>", false, ",Texte=<p>Bonjour</p>]\r\n"},
        {"<p>a, b [c]</p>", true, ",Texte=<p>a\\, b \\[c\\]</p>,SuppressionLignesVidesOk=Oui]\r\n"},
        {"", true, ",Texte=,SuppressionLignesVidesOk=Oui]\r\n"},
        {"C:\\dossier\\", false, ",Texte=C:\\dossier&#92;]\r\n"},   // a final "\" would escape the "]"
        {"a\\,b", false, ",Texte=a\\\\,b]\r\n"},
        {"caf\xE9 \r\n<br>", false, ",Texte=caf\xE9 \r\n<br>]\r\n"},
    };
    auto z = Zone();
    z->Controle->FixeGauche(25);
    z->Controle->FixeHaut(40);
    // Differs from the 150 by 80 given at creation, so the line must take its Width and Height
    // from the control as it stands now.
    z->Controle->AffecteTailleContenu(300, 120);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        z->Texte = c.texte;
        z->SuppressionLignesVidesOk = c.suppression;
        EXPECT_EQ(Ligne(*z), "    [Type=OBJET_TEXTE_HTML,Id=HTML1,Left=20,Top=40,Width=300,Height=120" + c.fin);
    }
}

TEST_F(ZoneTexteHTML, DefaultsControlAndSettingsButton)
{
    // Built without CreeControle, so it has neither control nor button; the calls on it below must
    // cope with both being null.
    TZoneTypeTexteHTML vide(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    EXPECT_EQ(vide.CodeType, 1013);
    EXPECT_EQ(vide.Texte, "");
    EXPECT_FALSE(vide.SuppressionLignesVidesOk);
    EXPECT_EQ(vide.BoutonParametrage, nullptr);
    EXPECT_EQ(vide.Controle, nullptr);
    vide.AfficheBoutonParametrage();   // nothing to show yet
    vide.Positionne(1, 2, -1, -1);

    auto z = Zone(20, 30, 150, 80);
    // Exactly one entry: the factory's own. CreeControle must not load the text a second time.
    EXPECT_EQ(C(*z).textes, std::vector<std::string> {""});
    EXPECT_EQ(C(*z).surfaceBouton, &fenetre);
    EXPECT_EQ(B(*z).DonneGauche(), 20);
    EXPECT_EQ(B(*z).DonneHaut(), 30);
    // The button keeps its own 80 by 20, whatever size was asked for the control, here 150 by 80.
    EXPECT_EQ(B(*z).DonneLargeur(), 80);
    EXPECT_EQ(B(*z).DonneHauteur(), 20);
    EXPECT_FALSE(B(*z).EstVisible());

    // Shown at the control's corner, moved along with the zone, hidden again.
    z->Controle->FixeGauche(60);
    // Moves the control directly, without Positionne, so the button can reach 60, 70 only if
    // AfficheBoutonParametrage reads the control's position when it shows it.
    z->Controle->FixeHaut(70);
    z->AfficheBoutonParametrage();
    EXPECT_TRUE(B(*z).EstVisible());
    EXPECT_EQ(B(*z).DonneGauche(), 60);
    EXPECT_EQ(B(*z).DonneHaut(), 70);
    // Positionne moves control and button together, with no new call to AfficheBoutonParametrage.
    z->Positionne(90, 100, -1, -1);
    EXPECT_EQ(B(*z).DonneGauche(), 90);
    EXPECT_EQ(B(*z).DonneHaut(), 100);
    EXPECT_EQ(z->Controle->DonneGauche(), 90);
    z->MasqueBoutonParametrage();
    EXPECT_FALSE(B(*z).EstVisible());

    // A second control: the earlier button goes, a new one comes at the new corner.
    z->Texte = "<i>t</i>";
    // The counter is static and runs on from test to test, so the check is made on the difference
    // and not on an absolute value.
    const int detruits = ControleTexteVu::BoutonsDetruits;
    // The text was set beforehand, so the new editor starts on it. Its list holds that single
    // entry, which shows that it is a new control and not the first one loaded again.
    z->CreeControle(&fenetre, 5, 6, 10, 10);
    EXPECT_EQ(ControleTexteVu::BoutonsDetruits, detruits + 1);
    EXPECT_EQ(C(*z).textes, std::vector<std::string> {"<i>t</i>"});
    EXPECT_EQ(B(*z).DonneGauche(), 5);
    EXPECT_FALSE(B(*z).EstVisible());
}

TEST_F(ZoneTexteHTML, SmartphoneMarkerAndMillimetresInPrintLayout)
{
    Charge(4, true);
    // At 96 pixels per inch, 96 pixels are 25.4 mm, 192 are 50.8 mm and 48 are 12.7 mm.
    fenetre.Canevas.pixelsParPouceY = 96;
    auto z = std::make_unique<TZoneTypeTexteHTML>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    z->MobileOk = true;
    // The extra 5 pixels on the left are taken off before the conversion: 101 pixels give 25.4 mm,
    // not 26.7. The top has no such offset. MobileOk is set before this call, which puts the
    // marker on.
    z->CreeControle(&fenetre, 5 + 96, 96, 192, 48);
    EXPECT_TRUE(C(*z).marqueur);
    EXPECT_NEAR(z->GaucheMm, 25.4, 0.01);
    EXPECT_NEAR(z->HautMm, 25.4, 0.01);
    EXPECT_NEAR(z->LargeurMm, 50.8, 0.01);
    EXPECT_NEAR(z->HauteurMm, 12.7, 0.01);
}

TEST_F(ZoneTexteHTML, CopyTakesTextAndFlagButNotButtonNorBox)
{
    auto s = Zone();
    s->Texte = "<p>source</p>";
    s->SuppressionLignesVidesOk = true;
    s->MobileOk = true;
    // Gives the source a box that differs from the default, so that a copied margin would show as
    // 4 instead of 0.
    s->Controle->AffecteMarges(4, 4, 4, 4);
    // A given identifier names the copy; an empty one leaves it the source's, HTML1.
    for (const std::string& id : {std::string("HTML2"), std::string()}) {
        SCOPED_TRACE(id);
        // The copying constructor creates the control and button itself when it gets a window, so
        // no CreeControle follows.
        TZoneTypeTexteHTML c(*s, &fenetre, 25, 35, 150, 80, id);
        EXPECT_EQ(c.Id, id.empty() ? "HTML1" : id);
        EXPECT_EQ(c.Texte, "<p>source</p>");
        EXPECT_TRUE(c.SuppressionLignesVidesOk);
        ASSERT_NE(c.BoutonParametrage, nullptr);
        EXPECT_NE(c.BoutonParametrage.get(), s->BoutonParametrage.get());
        EXPECT_EQ(c.BoutonParametrage->DonneGauche(), 25);
        EXPECT_EQ(C(c).textes.back(), "<p>source</p>");
        EXPECT_TRUE(C(c).marqueur);
        EXPECT_EQ(C(c).MargeGauche, 0);   // the source's box is not copied
        EXPECT_EQ(c.Controle->DonneGauche(), 25);
    }
    // Without a window the data can still be copied, but no control or button is made.
    TZoneTypeTexteHTML sansFenetre(*s, nullptr, 0, 0, 0, 0, "");
    EXPECT_EQ(sansFenetre.Controle, nullptr);
    EXPECT_EQ(sansFenetre.BoutonParametrage, nullptr);
}

TEST_F(ZoneTexteHTML, InspectorRowsAndOk)
{
    auto z = Zone();
    z->Controle->AffecteTailleContenu(300, 120);
    z->SuppressionLignesVidesOk = true;
    CadreVu cadre;

    // A false answer plays Cancel. The typed "Non" must then leave the flag as it was, and the
    // content keeps its 300 by 120.
    inspecteur.reponse = false;
    inspecteur.saisies["Suppression des lignes vides"] = "Non";
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_TRUE(z->SuppressionLignesVidesOk);
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 300);
    EXPECT_EQ(inspecteur.titreVu, "Texte HTML");
    // Fatal on purpose: the code below takes six rows and then reads index 6, which needs at least
    // seven.
    ASSERT_GE(inspecteur.vues.size(), 7u);
    const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + 6);
    const std::vector<LigneVue> attendu {
        {"...IdZone", "Identifiant", "HTML1"},
        {"-", "", ""},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"combo:Oui;Non", "Suppression des lignes vides", "Oui"},
        {"-", "", ""},
    };
    EXPECT_EQ(debut, attendu);
    EXPECT_EQ(inspecteur.vues[6], (LigneVue {"section", plat::Ansi("Paramètres généraux"), ""}));

    // OK: the flag read back, the content 200 x 200 whatever the size rows said, the frame
    // takes the control's outer size.
    inspecteur.reponse = true;
    // Typed to show that it is overruled: the content ends at 200 by 200, not 500 wide. The "Non"
    // typed for the cancelled run is still in saisies and now clears the flag.
    inspecteur.saisies["Largeur"] = "500 pixels";
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_FALSE(z->SuppressionLignesVidesOk);
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 200);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 200);
    EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
    EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
    inspecteur.saisies["Suppression des lignes vides"] = "Oui";
    // The frame is optional: with none given, the rows are still read back.
    EXPECT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_TRUE(z->SuppressionLignesVidesOk);

    // No general block in a print layout.
    Charge(4, true);
    auto p = Zone();
    EXPECT_TRUE(p->AfficheProprietes(&fenetre, nullptr, false));
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
}

// No guard: the control is laid out again and a system zone hidden on every screen.
TEST_F(ZoneTexteHTML, RefreshOnEveryScreen)
{
    // The three screens are two ordinary ones, of types 0 and 2, and a print layout of type 4; the
    // refresh must behave alike on them.
    for (const auto& [type, impression] : {std::pair {0, false}, std::pair {2, false}, std::pair {4, true}}) {
        SCOPED_TRACE(type);
        Charge(type, impression);
        auto z = Zone();
        z->Systeme = true;
        // Creating the control may already have placed it, so the refresh has to raise this count
        // rather than reach a fixed number.
        const int avant = C(*z).placements;
        z->ActualiseControle(false);
        EXPECT_GT(C(*z).placements, avant);
        EXPECT_FALSE(C(*z).visible);
    }
}

TEST_F(ZoneTexteHTML, EditedTextReplacesTheZonesOnlyWhenItDiffers)
{
    auto z = Zone();
    z->ChargeTexte("<p>a</p>");
    EXPECT_EQ(z->Texte, "<p>a</p>");
    EXPECT_EQ(C(*z).textes.back(), "<p>a</p>");
    // Taken after the first load, so that an unchanged text can be shown to cause no further one.
    const size_t charges = C(*z).textes.size();

    // An identical text returns false, and neither reloads the editor nor marks the window
    // modified. As modifie is still false here, ChargeTexte does not mark it either.
    EXPECT_FALSE(z->AppliqueTexteEdite("<p>a</p>"));
    EXPECT_FALSE(fenetre.modifie);
    EXPECT_EQ(C(*z).textes.size(), charges);

    EXPECT_TRUE(z->AppliqueTexteEdite("<p>b</p>"));
    EXPECT_EQ(z->Texte, "<p>b</p>");
    EXPECT_EQ(C(*z).textes.back(), "<p>b</p>");
    EXPECT_TRUE(fenetre.modifie);
}

TEST_F(ZoneTexteHTML, FieldListOfTheModalEditorInPrintLayoutOnly)
{
    TGestionnaireBDD bdd {"demo"};
    auto t = std::make_unique<TTableBDD>("CLIENT");
    // Given in reverse alphabetical order, so that the expected CLIENT.NOM;CLIENT.VILLE proves the
    // list is sorted.
    for (const char* nom : {"CLIENT.VILLE", "CLIENT.NOM"}) {
        // The field keeps a plain pointer to its table. Moving the unique_ptr into bdd.Tables
        // later does not move the table, so that pointer stays good.
        auto c = std::make_unique<TChampBDD>(t.get());
        c->Nom = nom;
        c->Type = "A";
        t->Champs.push_back(std::move(c));
    }
    bdd.Tables.push_back(std::move(t));
    // The global points to a local object, so it must be reset before the test ends. The list is
    // therefore stored first, the pointer cleared, and the comparison made last.
    GestionnaireBDD = &bdd;
    EXPECT_EQ(Zone()->DonneListeChampsEdition(), "");
    Charge(4, true);
    const std::string liste = Zone()->DonneListeChampsEdition();
    GestionnaireBDD = nullptr;
    EXPECT_EQ(liste, "CLIENT.NOM;CLIENT.VILLE");
}

} // namespace
