// The input zone: its zone line, its inspector rows and their reading back, its refresh and its
// sizing, on screens and print layouts.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "FauxInspecteur.h"
#include "base/Nombres.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "dossier/DossierOuvert.h"
#include "support/TextesTest.h"
#include "zones/ControlesTexte.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace {

using vttest::A;

// Builds the smallest document that holds an empty form. Ecran(2) puts it under tpl_contexte; with
// the print flag it goes under tpl_bloc_page and a general section with Impression=1 comes first.
std::string Ecran(int typeTraitement, bool impression = false)
{
    // A print layout keeps its zone entries in the page block around the form.
    const char* bloc = impression ? "tpl_bloc_page" : "tpl_contexte";
    // The conversion to std::string is needed because both branches are C strings, which cannot be
    // joined with a plus sign.
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [" + bloc + "]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/" +
           bloc + "]\n[/tpl_traitement]\n";
}

// An input control without widgets; a letter is 7 pixels wide and 13 high; the inner label,
// when it has a caption, is 20 high.
class FausseSaisie : public FauxControle, public TControleSaisie {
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
    // The result depends on the length alone and ignores the flag, which keeps expected widths
    // easy to work out: 31 characters give 217 pixels.
    bool MesureTexte(const std::string& t, bool, int& l, int& h) const override
    {
        l = 7 * static_cast<int>(t.size());
        h = 13;
        return true;
    }
    std::string DonneTexteLibelle() const override { return libelle; }
    bool DonnePoliceLibelle(TPoliceZone& p) const override
    {
        p = police;
        return true;
    }
    // Accepted and dropped: the label reports the same font as the input.
    void AffectePoliceLibelle(const TPoliceZone&) override {}
    // Tests switch the inner label on simply by filling libelle.
    int DonneHauteurLibelle() const override { return libelle.empty() ? 0 : 20; }

    std::string texte, libelle;
    // -1 means that no colour was ever given, which the list screen case relies on to show that
    // the refresh did nothing.
    std::int32_t fond = -1, couleurTexte = -1;
    int alignement = 0;
    TPoliceZone police;
};

// Frame double that keeps only sizes. They start at -1, so a frame that was never resized cannot
// pass for one set to zero.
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

// Gathers the registry, the inspector, the messages, a small database and a loaded form, so that a
// test only has to make a zone and act on it.
class ZoneSaisie : public ::testing::Test {
protected:
    ZoneSaisie()
    {
        InscritModelesZones(registre);
        // Makes CreeControle produce the double for input zones; Controle() depends on this
        // registration.
        registre.InscritControle(ZONE_SAISIE, FabriqueDouble<FausseSaisie>);
        auto table = std::make_unique<TTableBDD>("CLIENT");
        // One field has a size and the other has none, to cover both ways of working out a width.
        for (const auto& [nom, taille] : {std::pair{"CLIENT.VILLE", "30"}, std::pair{"CLIENT.CODE", ""}}) {
            // The field keeps its table's raw address. Moving the unique_ptr into the database
            // later does not move the table, so that address stays valid.
            table->Champs.push_back(std::make_unique<TChampBDD>(table.get()));
            table->Champs.back()->Nom = nom;
            table->Champs.back()->Taille = taille;
            table->Champs.back()->Type = "A";
        }
        bdd.Tables.push_back(std::move(table));
        // The global points at a member of this fixture, so the destructor must set it back to
        // null.
        GestionnaireBDD = &bdd;
        Charge(2);
    }
    ~ZoneSaisie() override { GestionnaireBDD = nullptr; }
    // Replaces the loaded document. Call it before making the zones of a test, since each zone is
    // built on the block of the document then loaded.
    void Charge(int typeTraitement, bool impression = false)
    {
        // Zones on the surface go first because they refer to the document replaced on the next
        // line.
        fenetre.DonneStructure()->VideZones();
        doc = Document(Ecran(typeTraitement, impression));
        std::vector<TFormulaireQRB*> formulaires;
        Traitement()->RecenseFormulaires(formulaires);
        // at() throws if the document holds no form, rather than letting a bad pointer through.
        formulaire = formulaires.at(0);
        // The form and the surface are linked in both directions, and the surface also needs the
        // block that contains the form.
        formulaire->Surface = fenetre.DonneStructure();
        fenetre.DonneStructure()->Formulaire = formulaire;
        fenetre.DonneStructure()->Traitement = Traitement();
    }
    // Looked up on each call because Charge changes the document; the result belongs to doc and
    // must not be kept across a Charge.
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // The zone belongs to the caller and is not added to the surface. It gets its identifier
    // before its control is made.
    std::unique_ptr<TZoneTypeHTMLSaisie> Nouvelle(const std::string& id = "")
    {
        auto z = std::make_unique<TZoneTypeHTMLSaisie>(fenetre.DonneStructure(), Traitement());
        z->Id = id;
        z->CreeControle(&fenetre, 25, 30, 100, 17);
        return z;
    }
    // The cast succeeds only for zones whose control came from the registered double, so it is
    // meant for input zones.
    FausseSaisie& Controle(TTableauZoneType& z) { return *dynamic_cast<FausseSaisie*>(z.Controle); }
    static std::string Ligne(TZoneTypeHTMLSaisie& z)
    {
        std::string t;
        z.EcritLigneZone(t, "");
        return t;
    }
    // Finds the first row with this label. A missing row comes back with the kind "absente", which
    // lets tests check that a row is not offered.
    LigneVue Vue(std::string_view libelle) const
    {
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return v;
        return {"absente", std::string(libelle), ""};
    }

    // The order of these members matters: each service comes before its installer, so the
    // installers are destroyed first and no removed object stays installed.
    EnvironnementZones env;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TGestionnaireBDD bdd{"dossier"};
    FausseFenetre fenetre;
    std::unique_ptr<TStructureQRB> doc;
    // Points into doc and is renewed by each Charge.
    TFormulaireQRB* formulaire = nullptr;
};

// Each case changes as little as it can and checks the whole line, so a key that is missing, added
// or moved shows up.
TEST_F(ZoneSaisie, LineOwnKeysOneRowPerSetting)
{
    struct Cas {
        const char* nom;
        bool impression;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*regle)(TZoneTypeHTMLSaisie&);
        const char* cles;
    };
    // TypeZone is written even when empty. The pdf keys appear only in print, where PdfTypeObjet
    // is present even by default; the "pdf ecran" case sets them on a screen and expects none. A
    // flag such as CouleurFondOk is written without its colour if it is set alone.
    const Cas cas[] = {
        {"defaut", false, [](TZoneTypeHTMLSaisie&) {}, ",TypeZone=A"},
        {"defaut impression", true, [](TZoneTypeHTMLSaisie&) {}, ",TypeZone=A,PdfTypeObjet=Saisie"},
        {"conformite", false, [](TZoneTypeHTMLSaisie& z) { z.ConformiteTableAide = "AIDE1"; },
         ",ConformiteTableAide=AIDE1,TypeZone=A"},
        {"capture echappee", false, [](TZoneTypeHTMLSaisie& z) { z.CaptureAutoTableAide = "B[1],2"; },
         ",CaptureAutoTableAide=B\\[1\\]\\,2,TypeZone=A"},
        {"autocompletion", false, [](TZoneTypeHTMLSaisie& z) { z.Autocompletion = true; },
         ",Autocompletion=Oui,TypeZone=A"},
        {"mot de passe", false, [](TZoneTypeHTMLSaisie& z) { z.TypeMotPasse = true; }, ",TypeMotPasse=Oui,TypeZone=A"},
        {"obligatoire", false, [](TZoneTypeHTMLSaisie& z) { z.Obligatoire = true; }, ",Obligatoire=Oui,TypeZone=A"},
        {"lecture seule", false, [](TZoneTypeHTMLSaisie& z) { z.LectureSeule = true; },
         ",LectureSeule=Oui,TypeZone=A"},
        {"memorise", false, [](TZoneTypeHTMLSaisie& z) { z.MemoriseDerniereSaisieOk = true; },
         ",MemoriseDerniereSaisieOk=Oui,TypeZone=A"},
        {"hauteur", false, [](TZoneTypeHTMLSaisie& z) { z.HauteurZoneSaisie = 21; },
         ",HauteurZoneSaisie=21,TypeZone=A"},
        {"couleurs et police", false,
         [](TZoneTypeHTMLSaisie& z) {
             // The semicolon in the font is not escaped, and the values come before their flags in
             // the line.
             z.Fonte = "Arial;9", z.PoliceOk = true, z.CouleurFond = "1-2-3", z.CouleurFondOk = true;
             z.CouleurTexte = "4-5-6", z.CouleurTexteOk = true;
         },
         ",Fonte=Arial;9,CouleurFond=1-2-3,CouleurTexte=4-5-6,CouleurFondOk=Oui,PoliceOk=Oui,CouleurTexteOk=Oui,"
         "TypeZone=A"},
        {"fond sans couleur", false, [](TZoneTypeHTMLSaisie& z) { z.CouleurFondOk = true; },
         ",CouleurFondOk=Oui,TypeZone=A"},
        {"alignement", false, [](TZoneTypeHTMLSaisie& z) { z.AlignementSpecifique = 3; }, ",Alignement=C,TypeZone=A"},
        {"inhiber", false, [](TZoneTypeHTMLSaisie& z) { z.InhiberSiFormulaireNON = true; },
         ",InhiberSiFormulaireNON=1,TypeZone=A"},
        {"type vide", false, [](TZoneTypeHTMLSaisie& z) { z.TypeZone.clear(); }, ",TypeZone="},
        {"pdf ecran", false,
         [](TZoneTypeHTMLSaisie& z) { z.PdfTypeObjet = "Radio", z.IdPdf = "R1", z.ValeurInitialeOk = true; },
         ",TypeZone=A"},
        {"pdf impression", true,
         [](TZoneTypeHTMLSaisie& z) { z.PdfTypeObjet = "Radio", z.IdPdf = "R,1", z.ValeurInitialeOk = true; },
         ",TypeZone=A,PdfTypeObjet=Radio,IdPdf=R\\,1,ValeurInitialeOk=Oui"},
        {"valeur initiale seule", true, [](TZoneTypeHTMLSaisie& z) { z.ValeurInitialeOk = true; },
         ",TypeZone=A,PdfTypeObjet=Saisie,ValeurInitialeOk=Oui"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Loaded before the zone is made, since the print flag decides both the unit of the
        // position and the pdf keys.
        Charge(2, c.impression);
        auto z = Nouvelle();
        c.regle(*z);
        // The control is created at 25 but written at 20 on a screen. Print values are in
        // millimetres and agree with 96 pixels to the inch: 20 pixels are 5.29, written 5.30, and
        // 100 are 26.46, written 26.50.
        const std::string position =
            c.impression ? ",Left=5.30,Top=7.90,Width=26.50,Height=4.50" : ",Left=20,Top=30,Width=100,Height=17";
        // There is no Id key because Nouvelle() was given no identifier.
        EXPECT_EQ(Ligne(*z), "[Type=OBJET_SAISIE_HTML" + position + c.cles + "]\r\n");
    }
}

// Stands outside the fixture because it needs an environment of its own, opened in UTF-8.
TEST(ZoneSaisieUTF8, WholeLineInAUtf8Dossier)
{
    EnvironnementZones env({"FR", "DE"}, "UTF-8");
    auto doc = Document(Ecran(2));
    FausseFenetre fenetre;
    // No control is created, so the expected line has no position keys.
    TZoneTypeHTMLSaisie z(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
    // Each accented letter is two bytes. The T may follow the escape directly because it is not a
    // hexadecimal digit.
    z.Id = "CLIENT.SOCI\xC3\x89T\xC3\x89";
    z.ConformiteTableAide = "AIDE_\xC3\xA9";
    z.Obligatoire = true;
    std::string t;
    // The second argument is put in front of the line, here a tab.
    z.EcritLigneZone(t, "\t");
    EXPECT_EQ(t, "\t[Type=OBJET_SAISIE_HTML,Id=CLIENT.SOCI\xC3\x89T\xC3\x89,ConformiteTableAide=AIDE_\xC3\xA9,"
                 "Obligatoire=Oui,TypeZone=A]\r\n");
}

// Follows a screen zone through the inspector: the rows show the state before the answers, then
// the zone, its control and its line show the state after them.
TEST_F(ZoneSaisie, ScreenRowsAreBuiltAndReadBack)
{
    auto bouton = std::make_unique<ZoneTest>(fenetre.DonneStructure(), Traitement(), ZONE_BOUTON);
    bouton->Id = "BT1";
    // A help table is what makes a button or an image eligible for the list of identifiers.
    bouton->NomCleAide = "AIDE";
    auto image = std::make_unique<ZoneTest>(fenetre.DonneStructure(), Traitement(), ZONE_IMAGE);
    image->Id = "IMG1";   // no help table: not offered
    fenetre.DonneStructure()->Ajoute(std::move(bouton));
    fenetre.DonneStructure()->Ajoute(std::move(image));
    auto z = Nouvelle("MEMO1");
    z->Obligatoire = true;
    // Obligatoire goes from Oui to Non and the others from empty or Non to a value, so a row that
    // is not read back cannot pass unnoticed.
    inspecteur.saisies = {{A("Conformité à une table d'aide"), "AIDE2"},
                          {"Mot de passe", "Oui"},
                          {"Obligatoire", "Non"},
                          {"Aide dynamique rapide", "Oui"},
                          {"Id du bouton ou de l'image contenant la table d'aide", "BT1"},
                          {A("Mémoriser la dernière saisie"), "Oui"},
                          {A("Nom de la tâche"), "TACHE"},
                          {"Police", "Arial;12"},
                          {A("Alignement spécifique"), "Gauche"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Saisie");
    // The identifier list begins with an empty choice and then holds BT1 alone; IMG1 is left out.
    const std::vector<LigneVue> attendues = {
        {"...Aide", A("Conformité à une table d'aide"), ""},
        {"combo:Oui;Non", "Mot de passe", "Non"},
        {"combo:Oui;Non", "Obligatoire", "Oui"},
        {"combo:Oui;Non", "Lecture seule", "Non"},
        {"combo:Oui;Non", A("Ignorer inhiberSi appliqué au formulaire (y compris droits)"), "Non"},
        {"combo:;BT1+", "Id du bouton ou de l'image contenant la table d'aide", ""},
        {"combo:Oui;Non", "Aide dynamique rapide", "Non"},
        {"combo:Oui;Non", A("Mémoriser la dernière saisie"), "Non"},
        {"...Lien", A("Nom de la tâche"), ""},
        {"...Fonte", "Police", ""},
        {"combo:Aucun;Gauche;Droite;Centre", A("Alignement spécifique"), "Aucun"},
    };
    // Rows are found by label, so their order is not checked here.
    for (const LigneVue& a : attendues)
        EXPECT_EQ(Vue(a.libelle), a);
    // The type and the initial value are offered only in print layouts.
    EXPECT_EQ(Vue("Type").genre, "absente");
    EXPECT_EQ(Vue("Valeur initiale").genre, "absente");
    EXPECT_EQ(z->ConformiteTableAide, "AIDE2");
    EXPECT_TRUE(z->TypeMotPasse && !z->Obligatoire && z->Autocompletion && z->MemoriseDerniereSaisieOk);
    EXPECT_EQ(z->CaptureAutoTableAide, "BT1");
    EXPECT_EQ(z->NomCleLien, "TACHE");
    EXPECT_TRUE(z->PoliceOk);
    // Gauche is stored as 1; Aucun was the value shown before.
    EXPECT_EQ(z->AlignementSpecifique, 1);
    EXPECT_TRUE(messages.messages.empty());
    // The control shows the identifier followed by the zone type in parentheses.
    EXPECT_EQ(Controle(*z).texte, "MEMO1 (A)");
    EXPECT_NE(Ligne(*z).find(",MemoriseDerniereSaisieOk=Oui"), std::string::npos);
}

// Opening the inspector and accepting it without an answer must be neutral, on screens as in
// print.
TEST_F(ZoneSaisie, UnchangedRowsLeaveTheLineAsItWas)
{
    for (bool impression : {false, true}) {
        Charge(3, impression);
        auto z = Nouvelle("CLIENT.VILLE");
        z->ConformiteTableAide = "AIDE";
        z->LectureSeule = z->Autocompletion = true;
        z->Fonte = "Arial;9", z->PoliceOk = true;
        z->AlignementSpecifique = 2;
        z->IdPdf = "P1";
        z->PdfTypeObjet = "Memo";
        // The zone is placed and refreshed before its line is taken, because a refresh can itself
        // fill settings that are written, such as HauteurZoneSaisie.
        z->Positionne(25, 30, 100, 17);
        z->ActualiseControle(false);
        const std::string avant = Ligne(*z);
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(Ligne(*z), avant) << impression;
    }
}

// A field of the database cannot be remembered, unlike MEMO1 in the screen test. The call still
// succeeds; the setting stays off and one message says why.
TEST_F(ZoneSaisie, RememberingIsRefusedOnADatabaseField)
{
    auto z = Nouvelle("CLIENT.VILLE");
    inspecteur.saisies = {{A("Mémoriser la dernière saisie"), "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_FALSE(z->MemoriseDerniereSaisieOk);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              A("La mémorisation de la dernière valeur saisie n'est possible que pour les zones de type mémoire"));
    // The table name is left out of what the control shows.
    EXPECT_EQ(Controle(*z).texte, "VILLE (A)");
}

TEST_F(ZoneSaisie, NewInputBoundToAFieldTakesItsWidth)
{
    struct Cas {
        const char* id;
        int largeur;
    };
    // A size of 30 gives 31 letters of 7 pixels, or 217. An empty size gives 11 letters, or 77.
    // Names that match no field keep the width of 100 set at creation.
    for (const Cas& c : {Cas{"CLIENT.VILLE", 31 * 7}, Cas{"CLIENT.CODE", 11 * 7}, Cas{"MEMOIRE", 100},
                         Cas{"AUTRE.CHAMP", 100}}) {
        SCOPED_TRACE(c.id);
        auto z = Nouvelle(c.id);
        Cadre cadre;
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
        EXPECT_EQ(z->Controle->DonneLargeurContenu(), c.largeur);
        // The height is the 13 pixels of the text plus 2, in place of the 17 given at creation.
        EXPECT_EQ(z->Controle->DonneHauteurContenu(), 15);
        // The frame must follow the outer size of the control, borders and margins included.
        EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());
        EXPECT_EQ(cadre.largeur, z->Controle->DonneLargeurTotale());
    }
    // A size that is no number counts as empty; no frame, no crash.
    bdd.Tables[0]->Champs[0]->Taille = "x9";
    auto z = Nouvelle("CLIENT.VILLE");
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 11 * 7);
}

// Opens the inspector twice on a print layout: the first run sets the type and a formula, the
// second removes the formula.
TEST_F(ZoneSaisie, PrintRowsTypeAndInitialValue)
{
    Charge(2, true);
    auto z = Nouvelle("MEMO1");
    inspecteur.saisies = {{"Id pdf (saisir un id identique pour les radios)", "GROUPE"},
                          {"Type", "Coche"},
                          {"Valeur initiale", "=1+1"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Vue("Type"), (LigneVue{"combo:Saisie;Memo;Signature;Coche;Radio", "Type", "Saisie"}));
    EXPECT_EQ(Vue("Valeur initiale"), (LigneVue{"...Formule", "Valeur initiale", ""}));
    // The help table row belongs to screens and must be absent here.
    EXPECT_EQ(Vue(A("Conformité à une table d'aide")).genre, "absente");
    EXPECT_EQ(z->IdPdf, "GROUPE");
    EXPECT_EQ(z->PdfTypeObjet, "Coche");
    EXPECT_TRUE(z->ValeurInitialeOk);
    // The formula is kept in the form, under the zone's identifier, while the zone itself only
    // holds the flag ValeurInitialeOk.
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "MEMO1"), "=1+1");
    // The list was built before the answer was written, so the new formula is not in it yet; it
    // appears on the second opening.
    EXPECT_EQ(z->ListeAutresFormules->DonneNombre(), 0);
    // Choosing Coche forces a square of 5.1 millimetres, whatever size the zone had.
    EXPECT_FLOAT_EQ(z->LargeurMm, 5.1f);
    EXPECT_FLOAT_EQ(z->HauteurMm, 5.1f);
    // The control's size in pixels is derived from the millimetres and must agree with them.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), ConvertitMmEnPixels({}, 5.1f, false));
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), ConvertitMmEnPixels({}, 5.1f, false));
    EXPECT_EQ(z->Controle->LargeurBordureGauche, 1);
    EXPECT_NE(Ligne(*z).find(",PdfTypeObjet=Coche,IdPdf=GROUPE,ValeurInitialeOk=Oui]"), std::string::npos);
    // Emptying the formula removes the entry and the key.
    inspecteur.saisies = {{"Valeur initiale", ""}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Vue("Valeur initiale").valeur, "=1+1");
    // The page block's formulas are offered as other formulas.
    ASSERT_EQ(z->ListeAutresFormules->DonneNombre(), 1);
    EXPECT_EQ(*z->ListeAutresFormules->DonneCellule(0, 0), "MEMO1");
    EXPECT_FALSE(z->ValeurInitialeOk);
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(formulaire, "tpl_formule_toujours", "MEMO1"), "");
    EXPECT_EQ(Ligne(*z).find("ValeurInitialeOk"), std::string::npos);
}

TEST_F(ZoneSaisie, ReopenedPrintRowsOfferEachOtherFormulaOnce)
{
    Charge(2, true);
    auto z = Nouvelle("MEMO1");
    // The formula belongs to another zone, MEMO2, so it stays in the form through all the
    // openings.
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", "MEMO2", "=2");
    // The list must be rebuilt on each opening; if rows were merely added, three openings would
    // leave three entries.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    ASSERT_EQ(z->ListeAutresFormules->DonneNombre(), 1);
    EXPECT_EQ(*z->ListeAutresFormules->DonneCellule(0, 0), "MEMO2");
}

TEST_F(ZoneSaisie, RefreshColoursAlignmentAndInvisible)
{
    auto z = Nouvelle("A1");
    z->CouleurTexte = "0-128-x", z->CouleurTexteOk = true;   // a bad part reads as 0
    z->ActualiseControle(false);
    // Without a colour of its own the input is white, although its text colour has been set.
    EXPECT_EQ(Controle(*z).fond, CouleurBlanche);
    EXPECT_EQ(Controle(*z).couleurTexte, CouleurRGB(0, 128, 0));
    EXPECT_EQ(Controle(*z).alignement, 1);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 15);
    z->CouleurFond = "1-2-3", z->CouleurFondOk = true;
    // The specific alignment replaces the value 1 that the control received by default.
    z->AlignementSpecifique = 2;
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).fond, CouleurRGB(1, 2, 3));
    EXPECT_EQ(Controle(*z).alignement, 2);
    // Invisible wins over the zone's own background, which is still set to 1-2-3, and shows grey.
    z->Invisible = true;
    z->ActualiseControle(false);
    EXPECT_EQ(Controle(*z).fond, CouleurRGB(192, 192, 192));
    // On a list screen nothing happens.
    Charge(0);
    // A new zone is needed because the earlier one was built on the document that has just been
    // replaced.
    auto liste = Nouvelle("A2");
    liste->ActualiseControle(false);
    // Still the starting value of the double, so no colour was given.
    EXPECT_EQ(Controle(*liste).fond, -1);
}

TEST_F(ZoneSaisie, OldThemeMeasuresTheInputHeight)
{
    auto z = Nouvelle("A1");   // no theme date: old style
    // States the condition on which the measured heights below depend.
    ASSERT_TRUE(ThemeAncienStyle());
    z->ActualiseControle(false);
    // 13 pixels of text plus 2. The refresh stores the result in the zone, which is how it reaches
    // the line.
    EXPECT_EQ(z->HauteurZoneSaisie, 15);
    EXPECT_NE(Ligne(*z).find(",HauteurZoneSaisie=15,"), std::string::npos);
    auto avecLibelle = Nouvelle("A2");
    // Set before the refresh, which asks the control for the label's height.
    Controle(*avecLibelle).libelle = "Nom";
    avecLibelle->ActualiseControle(false);
    // With an inner label no input height is stored. The control becomes 22 high, 2 more than the
    // label's 20.
    EXPECT_EQ(avecLibelle->HauteurZoneSaisie, -1);
    EXPECT_EQ(avecLibelle->Controle->DonneHauteurContenu(), 22);
}

TEST_F(ZoneSaisie, CopyKeepsSettingsWithEmptyTables)
{
    auto z = Nouvelle("CLIENT.VILLE");
    z->ConformiteTableAide = "AIDE";
    z->TypeMotPasse = true;
    z->HauteurZoneSaisie = 19;
    z->IdPdf = "P";
    // Gives the source one row, so that the empty table of the copy is a real result.
    z->ListeAutresFormules->AjouteLigne("X");
    z->Controle->AffecteMarges(3, 0, 3, 0);
    // A non-empty last argument renames the copy, here to another field of the same table.
    TZoneTypeHTMLSaisie copie(*z, &fenetre, 10, 10, 50, 17, "CLIENT.CODE");
    EXPECT_EQ(copie.Id, "CLIENT.CODE");
    EXPECT_EQ(copie.ConformiteTableAide, "AIDE");
    EXPECT_TRUE(copie.TypeMotPasse);
    EXPECT_EQ(copie.HauteurZoneSaisie, 19);
    EXPECT_EQ(copie.IdPdf, "P");
    EXPECT_EQ(copie.ListeAutresFormules->DonneNombre(), 0);
    ASSERT_NE(copie.Controle, nullptr);
    EXPECT_EQ(copie.Controle->MargeGauche, 3);
    // The control's text follows the new identifier, without the table name.
    EXPECT_EQ(Controle(copie).texte, "CODE");
}

// A print document can name the steps that call it, and the input zones of those steps are offered
// as other formulas. Only steps found under system\config count.
TEST_F(ZoneSaisie, CallingStepsOfferTheirZonesOnlyFromTheConfigFolder)
{
    vttest::TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    DossierOuvert = &dossier;
    const std::string etape = "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n"
                              "[tpl_contexte]\r\n[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=APPEL.NOM]\r\n"
                              "[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n";
    std::filesystem::create_directories(dir / "system" / "config" / "etapes");
    vttest::WriteBytes(dir / "system" / "config" / "etapes" / "appel.qrb", etape);
    // The second step differs from the first only in its zone name, so an entry called SECRET.NOM
    // could come from this file alone. The 9 is the length of APPEL.NOM.
    std::string secret = etape;
    secret.replace(secret.find("APPEL.NOM"), 9, "SECRET.NOM");
    // Written at the root of the dossier, two levels above the config folder, which is where
    // ../../secret.qrb leads.
    vttest::WriteBytes(dir / "secret.qrb", secret);
    // Four callers are named: one valid, one outside the folder, one that does not exist, and the
    // first again without its ";1". The document is built by hand because Charge() cannot add
    // these keys.
    doc = Document("[tpl_general]\n    Impression=1\n    TraitementAppelant1=etapes/appel.qrb;1\n"
                   "    TraitementAppelant2=../../secret.qrb;1\n    TraitementAppelant3=absent.qrb\n"
                   "    TraitementAppelant4=etapes/appel.qrb\n[/tpl_general]\n" +
                   Ecran(2));
    std::vector<TFormulaireQRB*> formulaires;
    Traitement()->RecenseFormulaires(formulaires);
    // Takes the place of the link that Charge() would have made to the new document's form.
    fenetre.DonneStructure()->Formulaire = formulaires.at(0);
    auto z = Nouvelle("MEMO1");
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // One entry remains from the four callers: the repeated step counts once, and the outside and
    // absent ones add nothing and do not stop the inspector.
    ASSERT_EQ(z->ListeAutresFormules->DonneNombre(), 1);
    EXPECT_EQ(*z->ListeAutresFormules->DonneCellule(0, 0), "APPEL.NOM");
    DossierOuvert = nullptr;
}

} // namespace
