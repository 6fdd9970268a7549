// Forms written from their design surfaces: header styles, zone lines, duplicate identifiers,
// hidden key-field zones, anonymous containers.
#include <gtest/gtest.h>

#include "designer/DoublonsId.h"
#include "designer/EcritureFormulaire.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/support/TestSupport.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

// Stands in for the duplicates list: each report becomes one "id|texte" line, and the count of
// clears lets a test prove the list was emptied once for a whole write rather than once per form.
class FauxRapport : public TRapportDoublons {
public:
    void AjouteDoublon(const std::string& id, const std::string& texte) override { lignes.push_back(id + "|" + texte); }
    void VideListe() override
    {
        lignes.clear();
        ++vidages;
    }
    std::vector<std::string> lignes;
    int vidages = 0;
};

class EcritureFormulaire : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto t = std::make_unique<TTableBDD>("CLIENT");
        // Three of these four fields are expected back as key fields, in this order: ID_CLIENT,
        // PID_SOCIETE and ID_AUTRE. NOM is the ordinary one that must be left out.
        for (const char* nom : {"CLIENT.ID_CLIENT", "CLIENT.NOM", "CLIENT.PID_SOCIETE", "CLIENT.ID_AUTRE"}) {
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = nom;
            t->Champs.push_back(std::move(c));
        }
        bdd.Tables.push_back(std::move(t));
        GestionnaireBDD = &bdd;
    }
    void TearDown() override
    {
        // The global points at a member of the fixture, so it is reset here, before bdd is
        // destroyed with the rest of the fixture.
        GestionnaireBDD = nullptr;
    }
    // Attaches a new window (owned by the form) to form i of the document.
    FenetreConcepteur* Attache(TStructureQRB& d, int i)
    {
        // The index follows the order in which RecenseFormulaires lists the forms, and nothing
        // checks it, so i must stay below their number. The links run both ways: the surface knows
        // its form, the form knows its window and surface.
        std::vector<TFormulaireQRB*> f;
        d.RecenseFormulaires(f);
        auto* w = new FenetreConcepteur;
        w->DonneStructure()->Formulaire = f[static_cast<size_t>(i)];
        f[static_cast<size_t>(i)]->Fenetre = w;
        f[static_cast<size_t>(i)]->Surface = w->DonneStructure();
        return w;
    }
    ZoneTest* Zone(FenetreConcepteur* w, TtplBlocQRB* bloc, std::uint16_t code, const std::string& id, int x = 20,
                   int y = 10)
    {
        // The surface takes ownership of the zone, so the returned pointer is only good while the
        // window's structure keeps it. The default x of 20 is written as Left=15 in the UTF-8
        // test, while y=10 stays Top=10.
        auto* z = new ZoneTest(w->DonneStructure(), bloc, code);
        z->Id = id;
        w->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->CreeControle(w, x, y, 100, 17);
        return z;
    }
    static std::string Contenu(TStructureQRB& d)
    {
        std::string c;
        d.DonneContenuFichier(c);
        return c;
    }

    EnvironnementZones env;
    FauxRapport rapport;
    TGestionnaireBDD bdd{"demo"};
    TServicesConcepteur services;
    // Declared after services and rapport, whose addresses these two members take: members are
    // destroyed in reverse order, so both go before the objects they refer to.
    plat::ServiceInstalle<TServicesSurfaceQRB> servicesInstalles{&services};
    plat::ServiceInstalle<TRapportDoublons> rapportInstalle{&rapport};
};

const char* Formulaires = "[tpl_traitement]\n"
                          "    [tpl_config]\n"
                          "        TypeTraitement=2\n"
                          "        TableBDD=CLIENT\n"
                          "    [/tpl_config]\n"
                          "    [tpl_contexte]\n"
                          "        [tpl_formulaire:ClasseCSS=ancien]\n"
                          "            [Type=OBJET_LIBELLE_HTML,Id=VIEUX]\n"
                          "        [/tpl_formulaire]\n"
                          "        [tpl_formulaire]\n"
                          "        [/tpl_formulaire]\n"
                          "    [/tpl_contexte]\n"
                          "[/tpl_traitement]\n";

TEST_F(EcritureFormulaire, WholeFileFromSurfaces)
{
    auto doc = Document(Formulaires);
    TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", 0);
    FenetreConcepteur* w1 = Attache(*doc, 0);
    FenetreConcepteur* w2 = Attache(*doc, 1);
    w1->DonneStructure()->ClasseCSS = "fiche";
    w1->HauteurPanneauHaut = 10;
    w1->HauteurPanneauBas = 10;
    Zone(w1, t, 1001, "CLIENT.NOM");
    // Repeats the identifier of the zone above on the same form. The first CLIENT.NOM is not
    // reported; this one yields "CLIENT.NOM|Saisie", and the one placed on the second form further
    // down yields "CLIENT.NOM|Texte simple", because type 2 looks across forms.
    Zone(w1, t, 1002, "CLIENT.NOM", 20, 40);
    Zone(w1, t, 1002, "CLIENT.ID_CLIENT", 20, 70);
    ZoneTest* cadre = Zone(w2, t, 1006, "");
    auto* interne = new FausseFenetre;
    // Zone has already given the frame a plain control. It is deleted before a second one is made
    // around the inner window, since CreeControle runs twice on the same zone.
    delete cadre->Controle;
    cadre->CreeControle(w2, 5, 0, 250, 130, interne);
    auto* dedans = new ZoneTest(interne->DonneStructure(), t, 1002);
    dedans->Id = "CLIENT.PID_SOCIETE";
    interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    dedans->CreeControle(interne, 3, 4, 50, 17);
    Zone(w2, t, 1001, "CLIENT.NOM", 300, 0);

    // A leftover line that must be gone after the write: the exact comparison below fails if the
    // list is not emptied before the new duplicates are added.
    rapport.lignes.push_back("ancienne");
    const std::string contenu = Contenu(*doc);
    EXPECT_EQ(contenu, vttest::ReadBytes(vttest::DataDir() / "zones" / "formulaires.attendu.qrb"));
    EXPECT_EQ(rapport.vidages, 1);
    EXPECT_EQ(rapport.lignes, (std::vector<std::string>{"CLIENT.NOM|Saisie", "CLIENT.NOM|Texte simple"}));
    // The anonymous container got an identifier, its zone the container's identifier.
    EXPECT_EQ(cadre->Id, "CONTENEUR1");
    EXPECT_EQ(dedans->IdContainer, "CONTENEUR1");
}

TEST_F(EcritureFormulaire, OtherLanguagesInlineInAUtf8File)
{
    env.Generaux().CharSet = "UTF-8";
    auto doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n    [/tpl_config]\n"
                        "    [tpl_formulaire]\n    [/tpl_formulaire]\n[/tpl_traitement]\n");
    FenetreConcepteur* w = Attache(*doc, 0);
    // Index 0 means a different language in each list: French in BulleAide, Russian in
    // BulleAideUTF8. The first holds its accented letter as the single byte E9, the second is
    // already UTF-8.
    ZoneTest* z = Zone(w, doc->TrouveBloc("tpl_traitement", 0), 1001, "A");
    *z->BulleAide->DonneChaine(0) = "Nom, pr\xE9nom";
    *z->BulleAideUTF8->DonneChaine(0) = "\xD0\x98\xD0\xBC\xD1\x8F, [x]";
    const std::string contenu = Contenu(*doc);
    // E9 is converted to C3 A9, while the Russian bytes pass through unchanged. Commas and square
    // brackets inside a value get a backslash, since bare ones delimit the properties and the line
    // itself: ", [x]" becomes "\, \[x\]".
    EXPECT_NE(contenu.find("[Type=OBJET_LIBELLE_HTML,Id=A,BulleAide|FR=Nom\\, pr\xC3\xA9nom,"
                           "BulleAide|RU=\xD0\x98\xD0\xBC\xD1\x8F\\, \\[x\\],Left=15,Top=10,Width=100,Height=17]"),
              std::string::npos)
        << contenu;
}

TEST_F(EcritureFormulaire, HiddenKeyFieldsOfAListScreen)
{
    // The second table name matches nothing in bdd; it must add no field and not make the call
    // fail.
    const char* liste = "[tpl_traitement]\n"
                        "    [tpl_config]\n"
                        "        TypeTraitement=0\n"
                        "        TableBDD=CLIENT;INCONNUE\n"
                        "    [/tpl_config]\n"
                        "    [tpl_contexte]\n"
                        "        [tpl_bloc_entete]\n"
                        "            [tpl_formulaire]\n"
                        "            [/tpl_formulaire]\n"
                        "        [/tpl_bloc_entete]\n"
                        "        [tpl_bloc_corps]\n"
                        "            [tpl_formulaire]\n"
                        "            [/tpl_formulaire]\n"
                        "        [/tpl_bloc_corps]\n"
                        "    [/tpl_contexte]\n"
                        "[/tpl_traitement]\n";
    auto doc = Document(liste);
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    std::vector<std::string> noms;
    EXPECT_FALSE(RecenseChampsCles(*f[0], f[0]->DonneTraitement(), 0, noms));
    EXPECT_TRUE(RecenseChampsCles(*f[1], f[1]->DonneTraitement(), 0, noms));
    EXPECT_EQ(noms, (std::vector<std::string>{"CLIENT.ID_CLIENT", "CLIENT.PID_SOCIETE", "CLIENT.ID_AUTRE"}));

    // The header form is the first of the context: no hidden zone since it is not a body block.
    FenetreConcepteur* w = Attache(*doc, 0);
    Zone(w, doc->TrouveBloc("tpl_traitement", 0), 1008, "CLIENT.ID_CLIENT");
    std::string entete, lignes;
    ASSERT_TRUE(services.EcritFormulaire(*f[0], entete, lignes));
    EXPECT_EQ(entete, "");
    // Sixteen spaces are four levels of four: tpl_traitement, tpl_contexte, tpl_bloc_entete and
    // tpl_formulaire. PID_SOCIETE and ID_AUTRE are absent from the surface, yet no Systeme=Oui
    // line is added for them here.
    EXPECT_EQ(lignes, "                [Type=OBJET_CHAMP_HTML,Id=CLIENT.ID_CLIENT]\r\n");
}

TEST_F(EcritureFormulaire, HiddenKeyFieldsOfAStandardListBody)
{
    const char* liste = "[tpl_traitement]\n"
                        "    [tpl_config]\n"
                        "        TypeTraitement=0\n"
                        "        TableBDD=CLIENT\n"
                        "    [/tpl_config]\n"
                        "    [tpl_contexte]\n"
                        "        [tpl_bloc_corps]\n"
                        "            [tpl_formulaire]\n"
                        "            [/tpl_formulaire]\n"
                        "        [/tpl_bloc_corps]\n"
                        "    [/tpl_contexte]\n"
                        "[/tpl_traitement]\n";
    auto doc = Document(liste);
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    FenetreConcepteur* w = Attache(*doc, 0);
    TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", 0);
    Zone(w, t, 1008, "CLIENT.ID_CLIENT");
    // A container is not searched into outside standard forms.
    ZoneTest* cadre = Zone(w, t, 1006, "C");
    auto* interne = new FausseFenetre;
    delete cadre->Controle;
    cadre->CreeControle(w, 0, 0, 10, 10, interne);
    auto* dedans = new ZoneTest(interne->DonneStructure(), t, 1008);
    dedans->Id = "CLIENT.ID_AUTRE";
    interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    std::string entete, lignes;
    ASSERT_TRUE(services.EcritFormulaire(*f[0], entete, lignes));
    const std::string ind = "                ";
    // Each key in turn: ID_CLIENT is on the surface, so it gets no hidden line; PID_SOCIETE is
    // nowhere, so one is added; ID_AUTRE sits only inside the frame, which does not count, so one
    // is added too. Hidden lines follow the visible zones.
    EXPECT_EQ(lignes, ind + "[Type=OBJET_CHAMP_HTML,Id=CLIENT.ID_CLIENT]\r\n" + ind +
                          "[Type=OBJET_CADRE_HTML,Id=C]\r\n" + ind +
                          "[Type=OBJET_CHAMP_HTML,Id=CLIENT.PID_SOCIETE,Systeme=Oui]\r\n" + ind +
                          "[Type=OBJET_CHAMP_HTML,Id=CLIENT.ID_AUTRE,Systeme=Oui]\r\n");
}

TEST_F(EcritureFormulaire, MultiLineScreenOfContextType2GetsNoHiddenZone)
{
    // Both contexts belong to the same type 3 screen and differ only in TypeContexte=2, so this
    // setting alone explains the two opposite answers below.
    const char* texte = "[tpl_traitement]\n"
                        "    [tpl_config]\n"
                        "        TypeTraitement=3\n"
                        "        TableBDD=CLIENT\n"
                        "    [/tpl_config]\n"
                        "    [tpl_contexte]\n"
                        "        [tpl_config]\n"
                        "            TypeContexte=2\n"
                        "        [/tpl_config]\n"
                        "        [tpl_formulaire]\n"
                        "        [/tpl_formulaire]\n"
                        "    [/tpl_contexte]\n"
                        "    [tpl_contexte]\n"
                        "        [tpl_formulaire]\n"
                        "        [/tpl_formulaire]\n"
                        "    [/tpl_contexte]\n"
                        "[/tpl_traitement]\n";
    auto doc = Document(texte);
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    std::vector<std::string> noms;
    EXPECT_FALSE(RecenseChampsCles(*f[0], f[0]->DonneTraitement(), 3, noms));
    EXPECT_TRUE(RecenseChampsCles(*f[1], f[1]->DonneTraitement(), 3, noms));
    EXPECT_EQ(noms.size(), 3u);
    // Any other type: true with no names.
    noms.clear();
    // The type comes from the argument, not from the document: the file still says 3, yet passing
    // 5 yields no name. A true result therefore does not promise a non-empty list.
    EXPECT_TRUE(RecenseChampsCles(*f[1], f[1]->DonneTraitement(), 5, noms));
    EXPECT_TRUE(noms.empty());
}

TEST_F(EcritureFormulaire, RankAndHeaderOfAPrintLayout)
{
    const char* texte = "[tpl_general]\n"
                        "    Impression=1\n"
                        "[/tpl_general]\n"
                        "[tpl_traitement]\n"
                        "    [tpl_config]\n"
                        "        TypeTraitement=3\n"
                        "    [/tpl_config]\n"
                        "    [tpl_contexte]\n"
                        "        [tpl_bloc]\n"
                        "            [tpl_formulaire]\n"
                        "            [/tpl_formulaire]\n"
                        "        [/tpl_bloc]\n"
                        "        [tpl_formulaire]\n"
                        "        [/tpl_formulaire]\n"
                        "    [/tpl_contexte]\n"
                        "    [tpl_formulaire]\n"
                        "    [/tpl_formulaire]\n"
                        "[/tpl_traitement]\n";
    auto doc = Document(texte);
    ASSERT_TRUE(doc->Impression);
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 3u);
    // Ranks start at 1 and run through the context in reading order, the form nested in a block
    // included; 0 marks the form outside a context.
    EXPECT_EQ(DonneRang(*f[0]), 1);
    EXPECT_EQ(DonneRang(*f[1]), 2);
    EXPECT_EQ(DonneRang(*f[2]), 0);

    FenetreConcepteur* w = Attache(*doc, 0);
    TStructFenetreIntegree* s = w->DonneStructure();
    w->HauteurMm = 25.4f;
    EXPECT_EQ(DonneStyleEntete(*f[0]), "Hauteur=25.40");
    s->ClasseCSS = "c";
    s->Fonte = "Arial;9;B;0-0-0";
    s->PoliceOk = true;
    s->CouleurFond = "255-255-0";
    s->CouleurFondOk = true;
    s->CouleurTexte = "1-2-3";  // flag off: not written
    s->CouleurBorduresOk = true; // text empty: only the flag
    s->BordureGauche = s->BordureBas = true;
    // The order of the properties is the writer's, not that of the assignments: CouleurFondOk
    // comes before PoliceOk although it was set later. Left and bottom borders combine into one
    // value, "LB".
    EXPECT_EQ(DonneStyleEntete(*f[0]), "ClasseCSS=c,Fonte=Arial;9;B;0-0-0,CouleurFond=255-255-0,CouleurFondOk=Oui,"
                                       "PoliceOk=Oui,CouleurBorduresOk=Oui,Bordure=LB,Hauteur=25.40");
    // On a screen only the class and the useful height in pixels.
    doc->Impression = false;
    // 300 minus the top panel's 8 gives 292. The font, colours and borders are still set on the
    // surface but are no longer written once Impression is false.
    w->hauteur = 300;
    w->HauteurPanneauHaut = 8;
    EXPECT_EQ(DonneStyleEntete(*f[0]), "ClasseCSS=c,Hauteur=292");
}

TEST_F(EcritureFormulaire, DuplicatesCheckedOncePerContext)
{
    // Two contexts: forms A and B, then C. Type 2 checks every form of the screen from the first
    // form of each context; the other types only the first form's own surface.
    struct Cas {
        int type;
        int formeDoublon;  // form holding the two zones named X
        size_t attendu;
    };
    // With type 1 a pair in A counts once, and in B not at all, since B is not first in its
    // context. With type 2 the whole screen is checked once per context, so one pair is reported
    // twice wherever it sits. With type 3, C opens the second context and its pair counts once.
    for (const Cas& c : {Cas{1, 0, 1}, Cas{1, 1, 0}, Cas{2, 1, 2}, Cas{2, 2, 2}, Cas{3, 2, 1}}) {
        auto doc = Document("[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(c.type) +
                            "\n    [/tpl_config]\n"
                            "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                            "        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n"
                            "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                            "    [/tpl_contexte]\n[/tpl_traitement]\n");
        TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", 0);
        FenetreConcepteur* w[3] = {Attache(*doc, 0), Attache(*doc, 1), Attache(*doc, 2)};
        Zone(w[c.formeDoublon], t, 1001, "X");
        Zone(w[c.formeDoublon], t, 1002, "X");
        // A lone Y on the next form, wrapping from the third back to the first: (2 + 1) % 3 = 0.
        // It must not be reported, which the last loop verifies.
        Zone(w[(c.formeDoublon + 1) % 3], t, 1002, "Y");
        // The text is dropped; only the reports matter. rapport lives through all the cases, so
        // the counts hold only because a write empties the list first, and the 2 expected for type
        // 2 shows it is not emptied again between contexts.
        Contenu(*doc);
        EXPECT_EQ(rapport.lignes.size(), c.attendu) << c.type << " " << c.formeDoublon;
        for (const std::string& l : rapport.lignes)
            EXPECT_EQ(l, "X|Saisie");
    }
}

} // namespace
