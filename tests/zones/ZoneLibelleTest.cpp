// The text-label zone: its zone line, its inspector rows and their reading back, its refresh and
// its sizing, on screens and print layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnvironnementZones.h"
#include "ImagesSansTuiles.h"
#include "FauxInspecteur.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/TextesTest.h"
#include "zones/ControlesTexte.h"
#include "zones/GestImagesFond.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace {

using vttest::A;

// Builds the smallest document the tests need. The empty tpl_formulaire block matters: the refresh
// test collects the forms under tpl_traitement and takes the first with at(0), which would throw
// without it. With impression set, a tpl_general block carrying Impression=1 comes first and makes
// the same screen a print layout.
std::string Ecran(int typeTraitement, bool impression = false)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n"
           "    [tpl_config]\n"
           "        TypeTraitement=" +
           std::to_string(typeTraitement) +
           "\n"
           "    [/tpl_config]\n"
           "    [tpl_contexte]\n"
           "        [tpl_formulaire]\n"
           "        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n"
           "[/tpl_traitement]\n";
}

// A label control without widgets: records what the zone gives it; a letter is 7 pixels wide
// and 13 high.
class FauxLibelle : public FauxControle, public TControleLibelle {
public:
    void AffecteTexte(const std::string& t) override { texte = t; }
    std::string DonneTexte() const override { return texte; }
    void AffecteCouleurFond(std::int32_t c) override { fond = c; }
    void AffecteCouleurTexte(std::int32_t c) override { couleurTexte = c; }
    void AffecteAlignement(int a) override { alignement = a; }
    bool DonnePoliceZone(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    void AffectePoliceZone(const TPoliceZone& p) override { police = p; }
    void AffecteFondParent(bool p) override { fondParent = p; }
    std::int32_t DonneCouleurProprietaire() const override { return CouleurRGB(1, 2, 3); }
    // The arguments come in the order left, right, top, bottom, but the letters are joined as L,
    // T, R, B, the order the zone line uses. A call with (true, false, false, true) records "LB",
    // so the result can be compared with the Bordure key.
    void AffecteBorduresImpression(bool g, bool d, bool h, bool b) override
    {
        bordures = std::string(g ? "L" : "") + (h ? "T" : "") + (d ? "R" : "") + (b ? "B" : "");
    }
    TGestImagesFond& DonneImagesFond() override { return images; }
    // The width comes from size(), which counts bytes, so plain letters give round figures: "abc"
    // measures 21. An accented letter in UTF-8 would count twice, so keep the sizing texts to
    // unaccented letters. The flag is ignored and the measure always succeeds.
    bool MesureTexte(const std::string& t, bool, int& l, int& h) const override
    {
        l = 7 * static_cast<int>(t.size());
        h = 13;
        return true;
    }

    // The starting values are ones the tests never expect from a real call: "-" differs from the
    // empty string recorded for no borders, and -1 differs from black, which is 0. A test can
    // therefore tell a setting that was never given from one given as nothing.
    std::string texte, bordures = "-";
    std::int32_t fond = -1, couleurTexte = -1;
    int alignement = 0;
    bool fondParent = false;
    TPoliceZone police;
    ImagesSansTuiles images;
};

// Stands in for the movable frame around a control and keeps only the size it receives. Both sizes
// start at -1, so a test comparing them with the control's total size fails if the zone never
// resizes the frame. Moves are dropped because no test checks them.
class Cadre : public TObjetADeplacer {
public:
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int largeur = -1, hauteur = -1;
};

// Shared setting for the label tests. The members are built in declaration order and destroyed in
// reverse: the environment comes first and goes last, and the registry exists before it is
// installed as a service and outlives that installation. By default the document is a screen with
// TypeTraitement=2.
class ZoneLibelle : public ::testing::Test {
protected:
    ZoneLibelle()
    {
        InscritModelesZones(registre);
        // The zone gets its control through the registry, so registering the double here is what
        // makes CreeControle produce a FauxLibelle, on which the cast in Controle() relies.
        registre.InscritControle(ZONE_LIBELLE, FabriqueDouble<FauxLibelle>);
    }
    // Replaces the document and destroys the previous one, along with the blocks Traitement()
    // returned from it. Call it before Nouveau(), so that no living zone was built on a block of
    // the old document.
    void Charge(int typeTraitement, bool impression = false) { doc = Document(Ecran(typeTraitement, impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A label with its control at (25, 30), 100 x 17 on the window (left strip 5).
    std::unique_ptr<TZoneTypeHTMLLibelle> Nouveau()
    {
        auto z = std::make_unique<TZoneTypeHTMLLibelle>(fenetre.DonneStructure(), Traitement());
        z->CreeControle(&fenetre, 25, 30, 100, 17);
        return z;
    }
    // Gives access to what the double recorded. The zone must already have a control made by the
    // registered factory: the cast yields null for any other type, and the result is dereferenced
    // without a check.
    FauxLibelle& Controle(TZoneTypeHTMLLibelle& z) { return *dynamic_cast<FauxLibelle*>(z.Controle); }
    static std::string Ligne(TZoneTypeHTMLLibelle& z)
    {
        std::string t;
        z.EcritLigneZone(t, "  ");
        return t;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(2));
    FausseFenetre fenetre;
};

TEST_F(ZoneLibelle, NewLabelHasOneEmptyTextPerLanguageAndShowsTexteVide)
{
    auto z = Nouveau();
    EXPECT_EQ(z->DonneType(), ZONE_LIBELLE);
    // The two lists split the languages of the default environment: French and English are in
    // Texte, Russian in TexteUTF8, as the inspector rows "Texte (FR)", "Texte (EN)" and "Texte
    // (RU)" show further down.
    EXPECT_EQ(z->Texte->DonneNombre(), 2);
    EXPECT_EQ(z->TexteUTF8->DonneNombre(), 1);
    // The placeholder belongs to the control alone. The zone line checked next has no Texte key,
    // so "Texte vide" is never saved as if the user had typed it.
    EXPECT_EQ(Controle(*z).texte, "Texte vide");
    // Left is 20 because the 5-pixel left strip is taken off the control's 25. Top, width and
    // height are written as given.
    EXPECT_EQ(Ligne(*z), "  [Type=OBJET_LIBELLE_HTML,Left=20,Top=30,Width=100,Height=17]\r\n");
    // The registry makes labels.
    std::unique_ptr<TTableauZoneType> r(registre.CreeZone(ZONE_LIBELLE, fenetre.DonneStructure(), Traitement()));
    EXPECT_NE(dynamic_cast<TZoneTypeHTMLLibelle*>(r.get()), nullptr);
}

TEST_F(ZoneLibelle, ScreenLineOwnKeysOneRowPerSetting)
{
    // Each row changes one setting on a fresh label and lists the keys it must add after Height.
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    struct Cas {
        const char* nom;
        void (*regle)(TZoneTypeHTMLLibelle&);
        const char* cles;
    };
    const Cas cas[] = {
        {"defaut", [](TZoneTypeHTMLLibelle&) {}, ""},
        {"texte FR echappe", [](TZoneTypeHTMLLibelle& z) { *z.Texte->DonneChaine(0) = "A, [B]"; },
         ",Texte|FR=A\\, \\[B\\]"},
        {"texte EN", [](TZoneTypeHTMLLibelle& z) { *z.Texte->DonneChaine(1) = "Name"; }, ",Texte|EN=Name"},
        {"police", [](TZoneTypeHTMLLibelle& z) { z.Fonte = "Arial;10;B;0-0-0", z.PoliceOk = true; },
         ",Fonte=Arial;10;B;0-0-0,PoliceOk=Oui"},
        {"police sans drapeau", [](TZoneTypeHTMLLibelle& z) { z.Fonte = "Arial;10"; }, ""},
        {"couleur fond", [](TZoneTypeHTMLLibelle& z) { z.CouleurFond = "1-2-3", z.CouleurFondOk = true; },
         ",CouleurFond=1-2-3,CouleurFondOk=Oui"},
        {"drapeau fond sans couleur", [](TZoneTypeHTMLLibelle& z) { z.CouleurFondOk = true; }, ",CouleurFondOk=Oui"},
        {"couleur texte", [](TZoneTypeHTMLLibelle& z) { z.CouleurTexte = "9-8-7", z.CouleurTexteOk = true; },
         ",CouleurTexte=9-8-7,CouleurTexteOk=Oui"},
        {"alignement droite", [](TZoneTypeHTMLLibelle& z) { z.AlignementSpecifique = 2; }, ",Alignement=R"},
        {"alignement gauche", [](TZoneTypeHTMLLibelle& z) { z.AlignementSpecifique = 1; }, ",Alignement=L"},
        {"alignement css ecran", [](TZoneTypeHTMLLibelle& z) { z.AlignementCSS = 3; }, ""},
        {"bordures ecran", [](TZoneTypeHTMLLibelle& z) { z.BordureGauche = true; }, ""},
        {"inhiber", [](TZoneTypeHTMLLibelle& z) { z.InhiberSiFormulaireNON = true; }, ",InhiberSiFormulaireNON=1"},
        {"raccourci", [](TZoneTypeHTMLLibelle& z) { z.ShortCut = "F2"; }, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto z = Nouveau();
        c.regle(*z);
        // ShortCut is written right after Type, before the position, unlike the label's own keys
        // at the end. It is therefore rebuilt here, and the "raccourci" row expects no key of its
        // own.
        const std::string communs = z->ShortCut.empty() ? "" : ",ShortCut=" + z->ShortCut;
        EXPECT_EQ(Ligne(*z), "  [Type=OBJET_LIBELLE_HTML" + communs + ",Left=20,Top=30,Width=100,Height=17" +
                                 c.cles + "]\r\n");
    }
}

TEST_F(ZoneLibelle, PrintLineBordersAndAlignment)
{
    Charge(2, true);
    struct Cas {
        // The flags are in the order left, top, right, bottom, the same as the letters in the
        // Bordure key, so {true, false, false, true} reads directly as LB. AlignementCSS writes
        // nothing for 1, R for 2 and C for 3.
        bool g, h, d, b;
        int alignementCSS;
        const char* cles;
    };
    const Cas cas[] = {
        {false, false, false, false, 1, ""},
        {true, false, false, true, 1, ",Bordure=LB"},
        {true, true, true, true, 1, ",Bordure=LTRB"},
        {false, false, false, false, 3, ",Alignement=C"},
        {false, false, false, false, 2, ",Alignement=R"},
    };
    for (const Cas& c : cas) {
        auto z = Nouveau();
        z->BordureGauche = c.g, z->BordureHaut = c.h, z->BordureDroite = c.d, z->BordureBas = c.b;
        z->AlignementCSS = c.alignementCSS;
        // On a print layout the position is no longer in pixels. The figures agree with
        // millimetres at 96 pixels per inch, rounded to a tenth: 20 pixels make 5.29, written
        // 5.30, and 17 make 4.498, written 4.50.
        EXPECT_EQ(Ligne(*z), std::string("  [Type=OBJET_LIBELLE_HTML,Left=5.30,Top=7.90,Width=26.50,Height=4.50") +
                                 c.cles + "]\r\n");
        EXPECT_TRUE(z->Controle->Impression);
    }
}

TEST_F(ZoneLibelle, OtherLanguageTextGoesToTheTranslations)
{
    auto z = Nouveau();
    *z->Texte->DonneChaine(0) = A("Société");
    *z->TexteUTF8->DonneChaine(0) = "\xD0\x98\xD0\xBC\xD1\x8F, [x]";
    const std::string ligne = Ligne(*z);
    // The Russian text leaves the zone line and is stored, escaped and with its language key,
    // among the document's translations. The line keeps only the identifier of that entry. The
    // identifier is read back from the map because the test does not fix its value.
    ASSERT_EQ(doc->Traductions.size(), 1u);
    EXPECT_EQ(doc->Traductions.begin()->second, "Texte|RU=\xD0\x98\xD0\xBC\xD1\x8F\\, \\[x\\]");
    EXPECT_EQ(ligne, "  [Type=OBJET_LIBELLE_HTML,Left=20,Top=30,Width=100,Height=17,Texte|FR=" + A("Société") +
                         ",id-langue-utf8=" + doc->Traductions.begin()->first + "#~%*&]\r\n");
}

// Written without the fixture because the fixture's environment has other languages and another
// encoding. In this dossier both languages sit in Texte, and accented text is written directly in
// the line as UTF-8, with only the brackets escaped.
TEST(ZoneLibelleUTF8, WholeLineInAUtf8Dossier)
{
    EnvironnementZones env({"FR", "DE"}, "UTF-8");
    auto doc = Document(Ecran(2));
    FausseFenetre fenetre;
    TZoneTypeHTMLLibelle z(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    ASSERT_EQ(z.Texte->DonneNombre(), 2);
    *z.Texte->DonneChaine(0) = "Soci\xC3\xA9t\xC3\xA9 [1]";
    *z.Texte->DonneChaine(1) = "Firma";
    z.AlignementSpecifique = 3;
    std::string t;
    z.EcritLigneZone(t, "");
    // No control: no position keys.
    EXPECT_EQ(t, "[Type=OBJET_LIBELLE_HTML,Texte|FR=Soci\xC3\xA9t\xC3\xA9 \\[1\\],Texte|DE=Firma,Alignement=C]\r\n");
}

TEST_F(ZoneLibelle, ScreenRowsAreBuiltAndReadBack)
{
    FauxInspecteur inspecteur;
    // The inspector is declared before its installation, so the service is removed before the
    // object it points to is destroyed. The other inspector tests keep the same order.
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    auto z = Nouveau();
    *z->Texte->DonneChaine(0) = "Nom";
    z->NomCleLien = "TACHE";
    z->AlignementSpecifique = 3;
    // Entries are matched to rows by label, so their order is free. They are applied after the
    // rows are recorded in vues, which is why the expected rows below still show "Nom" while the
    // zone ends up with "Nom, [client]".
    inspecteur.saisies = {{"Texte (EN)", "Name"},
                          {"Texte (RU)", "\xD0\x98"},
                          {"Texte (FR)", "Nom, [client]"},
                          {"Touche raccourci clavier", "F4"},
                          {"Couleur fond", "10-20-30"},
                          {A("Alignement spécifique"), "Droite"},
                          {A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Texte simple");
    // Looks a row up by its exact label, so "Alignement" does not match "Alignement spécifique". A
    // missing row comes back with the kind "absente", which makes a comparison fail with a
    // readable value and also lets a test assert that a row is not there.
    auto cherche = [&](std::string_view libelle) {
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return v;
        return LigneVue{"absente", std::string(libelle), ""};
    };
    const std::vector<LigneVue> attendues = {
        {"texte", "Texte (FR)", "Nom"},
        {"texte", "Texte (EN)", ""},
        {"utf8", "Texte (RU)", ""},
        {"combo:Oui;Non", A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"...Lien", A("Nom de la tâche"), "TACHE"},
        {"...ShortCut", "Touche raccourci clavier", ""},
        {"...Fonte", "Police", ""},
        {"...Couleur", "Couleur fond", ""},
        {"...Couleur", "Couleur texte", ""},
        {"combo:Aucun;Gauche;Droite;Centre", A("Alignement spécifique"), "Centre"},
    };
    for (const LigneVue& a : attendues)
        EXPECT_EQ(cherche(a.libelle), a);
    // The border rows and the plain alignment row belong to print layouts, so a screen must not
    // offer them.
    EXPECT_EQ(cherche("Bordure haut").genre, "absente");
    EXPECT_EQ(cherche("Alignement").genre, "absente");
    EXPECT_EQ(*z->Texte->DonneChaine(0), "Nom, [client]");
    EXPECT_EQ(*z->Texte->DonneChaine(1), "Name");
    EXPECT_EQ(*z->TexteUTF8->DonneChaine(0), "\xD0\x98");
    EXPECT_EQ(z->ShortCut, "F4");
    // Only the colour was entered: reading the row back also raises the flag, without which the
    // colour would not be applied to the control.
    EXPECT_TRUE(z->CouleurFondOk);
    // The value is the position in the list Aucun, Gauche, Droite, Centre, counted from 0, so
    // "Droite" replaces the earlier 3 with 2.
    EXPECT_EQ(z->AlignementSpecifique, 2);
    EXPECT_TRUE(z->InhiberSiFormulaireNON);
    EXPECT_EQ(Controle(*z).texte, "Nom, [client]");
    EXPECT_EQ(Controle(*z).fond, CouleurRGB(10, 20, 30));
}

TEST_F(ZoneLibelle, UnchangedRowsLeaveTheLineAsItWas)
{
    // With no entries prepared, accepting the inspector must be neutral. The text holds a comma
    // and brackets so that an escape lost or doubled between the zone, its row and the line would
    // show. Screen and print run separately because each has its own rows and keys.
    for (bool impression : {false, true}) {
        Charge(3, impression);
        FauxInspecteur inspecteur;
        plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
        auto z = Nouveau();
        *z->Texte->DonneChaine(0) = "A, [B]";
        z->Fonte = "Arial;9;;0-0-0", z->PoliceOk = true;
        z->CouleurTexte = "1-1-1", z->CouleurTexteOk = true;
        z->BordureBas = impression;
        z->AlignementCSS = impression ? 3 : 1;
        z->AlignementSpecifique = impression ? 4 : 1;
        z->NomCleLien = impression ? "" : "T1";
        z->Positionne(25, 30, 100, 17);
        const std::string avant = Ligne(*z);
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(Ligne(*z), avant) << impression;
    }
}

TEST_F(ZoneLibelle, PrintRowsBordersAndAlignment)
{
    Charge(2, true);
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    auto z = Nouveau();
    inspecteur.saisies = {{"Bordure gauche", "Oui"}, {"Bordure bas", "Oui"}, {"Alignement", "Centre"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.vues.front(), (LigneVue{"section", A("Paramètres spécifiques de l'objet"), ""}));
    EXPECT_TRUE(z->BordureGauche && z->BordureBas && !z->BordureHaut && !z->BordureDroite);
    // On a print layout the "Alignement" row sets AlignementCSS, where centre is 3, and not
    // AlignementSpecifique.
    EXPECT_EQ(z->AlignementCSS, 3);
    const std::string ligne = Ligne(*z);
    EXPECT_NE(ligne.find(",Bordure=LB,Alignement=C]"), std::string::npos) << ligne;
    EXPECT_EQ(Controle(*z).bordures, "LB");
    // A print label without its own colours gets a white background, whereas a screen label takes
    // its owner's colour. The text is black in both.
    EXPECT_EQ(Controle(*z).fond, CouleurBlanche);
    EXPECT_EQ(Controle(*z).couleurTexte, 0);
}

TEST_F(ZoneLibelle, NewLabelIsSizedToItsText)
{
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    struct Cas {
        const char* texte;
        int largeur;
    };
    // The seven letters of "Bonjour" at 7 pixels give 49. The first case expects 100, the width
    // the control was created with. The height is 15 in both: the 13 measured plus 2.
    for (const Cas& c : {Cas{"", 100}, Cas{"Bonjour", 49}}) {
        auto z = Nouveau();
        inspecteur.saisies = {{"Texte (FR)", c.texte}};
        Cadre cadre;
        // The last argument marks the label as new, which triggers the sizing. The frame must then
        // receive the control's total size, which is compared separately from the content size.
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
        EXPECT_EQ(z->Controle->DonneLargeurContenu(), c.largeur);
        EXPECT_EQ(z->Controle->DonneHauteurContenu(), 15);
        EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
        EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
    }
    // Without a frame the zone sizes its control alone.
    auto z = Nouveau();
    inspecteur.saisies = {{"Texte (FR)", "abc"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 21);
}

TEST_F(ZoneLibelle, NoRefreshOnAListScreen)
{
    Charge(0);
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    auto z = Nouveau();
    z->CouleurFond = "1-2-3", z->CouleurFondOk = true;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    // The value is still the double's starting one, so no background was sent to the control
    // although the zone has a colour with its flag raised. The settings themselves stay in the
    // zone.
    EXPECT_EQ(Controle(*z).fond, -1);
    EXPECT_EQ(Controle(*z).alignement, 0);
    EXPECT_TRUE(z->CouleurFondOk);
}

TEST_F(ZoneLibelle, RefreshColoursAlignmentAndFormulaText)
{
    auto z = Nouveau();
    z->CouleurFond = "300-x-2", z->CouleurFondOk = true;   // bad parts read as 0, high bits dropped
    z->CouleurTexte = "0-0-255", z->CouleurTexteOk = true;
    z->AlignementSpecifique = 3;
    z->Id = "LIB1";
    Controle(*z).texte = "";
    z->ActualiseControle(false);
    // Each part keeps its low eight bits: 300 becomes 44, the unreadable x becomes 0, and 2 stays.
    EXPECT_EQ(Controle(*z).fond, CouleurRGB(300 & 255, 0, 2));
    EXPECT_EQ(Controle(*z).couleurTexte, CouleurRGB(0, 0, 255));
    EXPECT_EQ(Controle(*z).alignement, 3);
    // Without own colours a screen label takes the owner's colour and black text.
    z->CouleurFondOk = z->CouleurTexteOk = false;
    z->AlignementCSS = 1;
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).fond, CouleurRGB(1, 2, 3));
    EXPECT_TRUE(Controle(*z).fondParent);
    EXPECT_EQ(Controle(*z).couleurTexte, 0);
    // An empty first text with an always-run formula shows the identifier.
    std::vector<TFormulaireQRB*> formulaires;
    Traitement()->RecenseFormulaires(formulaires);
    // The structure must know the current form before the refresh, and the formula is written
    // under "LIB1", the zone's own Id. Both are set here so that the refresh can find the formula.
    fenetre.DonneStructure()->Formulaire = formulaires.at(0);
    TFormulaireQRB::EcritFormuleZone(formulaires.at(0), "tpl_formule_toujours", "LIB1", "=1");
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).texte, "LIB1");
    *z->Texte->DonneChaine(0) = "Fixe";
    // The control is given the fixed text by hand, so the check shows that the refresh no longer
    // puts the identifier there once the first text is filled, even though the formula still
    // exists.
    Controle(*z).texte = "Fixe";
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).texte, "Fixe");
}

TEST_F(ZoneLibelle, RightAlignedPrintLabelGainsABlankPerRefresh)
{
    Charge(2, true);
    auto z = Nouveau();
    z->AlignementCSS = 2;
    Controle(*z).texte = "T";
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).alignement, 2);
    EXPECT_EQ(Controle(*z).texte, "T ");
    // The blank is added to whatever the control already shows, so the result depends on the
    // number of refreshes. Expected texts for right-aligned print labels must count them.
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).texte, "T  ");
}

TEST_F(ZoneLibelle, CopiesWithAndWithoutOwner)
{
    auto z = Nouveau();
    *z->Texte->DonneChaine(0) = "Titre";
    *z->TexteUTF8->DonneChaine(0) = "\xD0\x98";
    z->Id = "L1";
    z->Controle->AffecteMarges(2, 0, 2, 0);
    // Without an owner window the copy has no control but keeps the texts and the Id. With one, as
    // for the next copy, it also gets a control showing the text, with the margins of the source
    // control.
    TZoneTypeHTMLLibelle sans(*z, nullptr, 0, 0, 0, 0, "");
    EXPECT_EQ(sans.Controle, nullptr);
    EXPECT_EQ(sans.Id, "L1");
    EXPECT_EQ(*sans.TexteUTF8->DonneChaine(0), "\xD0\x98");
    TZoneTypeHTMLLibelle avec(*z, &fenetre, 40, 50, 60, 20, "L2");
    ASSERT_NE(avec.Controle, nullptr);
    EXPECT_EQ(avec.Id, "L2");
    EXPECT_EQ(*avec.Texte->DonneChaine(0), "Titre");
    EXPECT_EQ(Controle(avec).texte, "Titre");
    EXPECT_EQ(avec.Controle->MargeGauche, 2);
    *z->Texte->DonneChaine(0) = "autre";
    EXPECT_EQ(*avec.Texte->DonneChaine(0), "Titre");
}

TEST_F(ZoneLibelle, ListHeadingRows)
{
    TZoneTypeHTMLLibelle z(fenetre.DonneStructure(), Traitement());
    TZoneTypeHTMLLibelle entete(z, nullptr, 0, 0, 0, 0, "");
    entete.Largeur = 80;
    TListeLignesInspecteur lignes;
    // The rows are built and applied directly, without the inspector service, on a label that has
    // no control. Reading them back must therefore work on the zone's data alone.
    entete.AjouteLignesInspecteur(lignes, true);
    std::vector<std::string> libelles;
    for (const auto& l : lignes)
        libelles.push_back(FauxInspecteur::Vue(*l).libelle);
    for (const char* attendu : {"Texte (FR)", "Texte (EN)", "Texte (RU)"})
        EXPECT_NE(std::find(libelles.begin(), libelles.end(), attendu), libelles.end()) << attendu;
    ChercheLigneInspecteur(lignes, "Texte (EN)")->Valeur = "Total";
    // The Russian row carries its text in ValeurUTF8, while the other rows use Valeur. Filling the
    // wrong field would leave TexteUTF8 unchanged.
    ChercheLigneInspecteur(lignes, "Texte (RU)")->ValeurUTF8 = "\xD0\x98";
    ChercheLigneInspecteur(lignes, A("Colonne fusionnée"))->Valeur = "Oui";
    entete.AppliqueLignesInspecteur(lignes);
    EXPECT_EQ(*entete.Texte->DonneChaine(1), "Total");
    EXPECT_EQ(*entete.TexteUTF8->DonneChaine(0), "\xD0\x98");
    EXPECT_TRUE(entete.ColonneFusionnee);
    EXPECT_EQ(entete.Controle, nullptr);
}

} // namespace
