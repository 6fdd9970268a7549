// What the further zone types share: their table of codes, words and names, the control made at
// creation (marker and millimetres by type), the copy, the inspector frame, the row and line
// conventions, the refresh guard and the chart preview table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "platform/CodePage.h"
#include "dossier/DossierOuvert.h"
#include "platform/TexteAnsi.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/zones/EnvironnementZones.h"
#include "tests/zones/FauxInspecteur.h"
#include "zones/ControlesSuite.h"
#include "zones/ObjetADeplacer.h"
#include "zones/OutilsLigneZone.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneSuite.h"

namespace {
using namespace plat::litteraux;

// A control without widgets that also answers as a line.
class FauxControleSuite : public FauxControle, public TControleLigne {
public:
    // The orientation is kept on the control and not on the zone, which lets the copy test see
    // whether it is carried over to the new control.
    void AffecteVerticale(bool v) override { verticale = v; }
    bool EstVerticale() const override { return verticale; }
    bool verticale = false;
};

// Records the box it is given. All four values start at 0, so a non-zero size in a test proves
// that the inspector code set it.
class FauxCadre : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// A further type built on the shared steps: one flag, one free text.
class ZoneSuiteTest : public TTableauZoneType {
public:
    // No control is made here. CreeControle is a separate call because the identifier and the
    // mobile flag must be set first, as the fixture's Zone does.
    ZoneSuiteTest(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, std::uint16_t code)
        : TTableauZoneType(surface, bloc)
    {
        CodeType = code;
    }
    ZoneSuiteTest(const ZoneSuiteTest& s, TSurfaceConception* p, int g, int h, int l, int ht, const std::string& id)
        : TTableauZoneType(s), Drapeau(s.Drapeau), Texte(s.Texte)
    {
        // Runs last, once the base part and both own fields are copied. It applies the new
        // identifier, or keeps the source's when id is empty, and makes a control in the given box
        // unless p is null.
        suite::TermineCopie(*this, s, id, p, g, h, l, ht);
    }
    void CreeControle(TSurfaceConception* p, int g, int h, int l, int ht)
    {
        suite::CreeControle(*this, p, g, h, l, ht);
    }
    void EcritLigneZone(std::string& t, const std::string& indentation) override
    {
        // The base part opens the line and leaves it unclosed, so own keys must be added between
        // this call and FermeLigne, which ends the line with a bracket and CRLF.
        TTableauZoneType::EcritLigneZone(t, indentation);
        // Writes Drapeau=1 when the flag is set and nothing at all when it is not. AjouteTexte
        // likewise skips an empty text.
        suite::AjouteDrapeau(t, "Drapeau", Drapeau, "1");
        suite::AjouteTexte(t, "Texte", Texte);
        suite::FermeLigne(t);
    }
    // Fills a TInspecteur with the four parts a type can supply (rows, label-to-member table,
    // handler for other rows, final step) and leaves the run to AfficheInspecteur. The callbacks
    // capture locals and this by reference, which holds because they are used within this call.
    bool AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelle) override
    {
        suite::TInspecteur i;
        i.AjouteLignes = [&](TListeLignesInspecteur& lignes) {
            suite::AjouteLigneOuiNon(lignes, "Drapeau", Drapeau);
            suite::AjouteLigneCouleur(lignes, "Couleur", CouleurBordures, BlocProprietaire);
            // This row edits Texte under the label Fichier, so the label and the member have
            // different names and AppliqueLigne has to link them.
            suite::AjouteLigneFichier(lignes, "Fichier", Texte, "/rep/", "Tout|*.*", BlocProprietaire);
        };
        // Links a row's label to the member that receives its value; the labels must match those
        // given in AjouteLignes. The optional third entry is a flag that follows the value: true
        // for the colour 1-2-3, false once the colour is emptied.
        static const TLigneMembre membres[] = {
            {"Drapeau", &ZoneSuiteTest::Drapeau},
            {"Couleur", &ZoneSuiteTest::CouleurBordures, &ZoneSuiteTest::CouleurBorduresOk},
        };
        i.Membres = membres;
        // Fichier is not in the table above, so its value would be lost without this handler.
        i.AppliqueLigne = [&](const TParamValeurInspecteur& l) {
            if (l.Libelle == "Fichier")
                Texte = l.Valeur;
        };
        // Only a new zone is given the 100 by 100 content size; editing an existing one keeps its
        // size. Controle can be null when no factory is registered for the type.
        i.ApresLignes = [&, nouvelle] {
            if (nouvelle && Controle)
                Controle->AffecteTailleContenu(100, 100);
        };
        return suite::AfficheInspecteur(*this, cadre, i);
    }
    void ActualiseControle(bool r) override
    {
        // Counting the calls lets the tests check that OK refreshes the control once and Cancel
        // does not.
        ++actualisations;
        TTableauZoneType::ActualiseControle(r);
    }
    // Needs a control to exist: Controle is dereferenced unchecked, and the cast throws
    // std::bad_cast if the control is of another class.
    FauxControleSuite& Ctrl() { return dynamic_cast<FauxControleSuite&>(*Controle); }

    bool Drapeau = false;
    std::string Texte;
    int actualisations = 0;
};

// The print flag goes in a tpl_general block of its own, written only when set, and the type goes
// in the config of tpl_traitement. Ecran(4, true) gives Impression=1 followed by TypeTraitement=4.
std::string Ecran(int typeTraitement, bool impression)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
        "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
        "\n    [/tpl_config]\n[/tpl_traitement]\n";
}

// The codes are not contiguous: 1022 and 1023 are left out, and TypesSuite checks that 1022 has no
// profile. The list serves both to register the factories and to drive the creation test.
const std::uint16_t CodesSuite[] = {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019,
                                    1020, 1021, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031};

class ZoneSuite : public ::testing::Test {
protected:
    ZoneSuite()
    {
        // A zone gets its control through the factory registered for its code, so a code missing
        // here would leave Controle null and make Ctrl() unusable.
        for (std::uint16_t c : CodesSuite)
            registre.InscritControle(c, &FabriqueDouble<FauxControleSuite>);
        Charge(2, false);
    }
    // Replaces the document and destroys the previous one. Zones made earlier were given a block
    // of the old document, so load first and create the zone afterwards.
    void Charge(int typeTraitement, bool impression) { doc = Document(Ecran(typeTraitement, impression)); }
    std::unique_ptr<ZoneSuiteTest> Zone(std::uint16_t code, bool mobile = false)
    {
        auto z = std::make_unique<ZoneSuiteTest>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0), code);
        z->Id = "Z1";
        z->MobileOk = mobile;
        // Comes after MobileOk is set, because the marker is decided when the control is made. At
        // 96 pixels per inch this box gives 25.4, 12.7, 50.8 and 25.4 mm.
        z->CreeControle(&fenetre, 101, 48, 192, 96);
        return z;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TRegistreZones registre;
    // Each installation is declared after the object it points to, so it ends before that object
    // is destroyed.
    plat::ServiceInstalle<TRegistreZones> installe {&registre};
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle {&inspecteur};
};

TEST(TypesSuite, CodesWordsAndDisplayNames)
{
    // The accented names are converted to the ANSI code page because the function returns them in
    // that form; the plain ASCII names are the same either way.
    const std::tuple<std::uint16_t, const char*, std::string_view> types[] = {
        {1010, "OBJET_VIDEO_HTML", "Vidéo"_ansi},
        {1011, "OBJET_PROGRAMME_EXTERNE_HTML", "Conteneur : Plugin HTML externe"},
        {1012, "OBJET_LIGNE_HTML", "Ligne"},
        {1013, "OBJET_TEXTE_HTML", "Texte HTML"},
        {1014, "OBJET_CADRE_SIMPLE_HTML", "Cadre simple"},
        {1015, "OBJET_IMAGE_DYNAMIQUE_HTML", "Image dynamique"},
        {1016, "OBJET_MENU_HTML", "Menu"},
        {1017, "OBJET_PALETTE_HTML", "Palette"},
        {1018, "OBJET_SLIDE_HTML", "Slideshow images"},
        {1019, "OBJET_TRAITEMENT_INTEGRE", "Conteneur : Liste/Formulaire multi-lignes"},
        {1020, "OBJET_GRAPHIQUE", "Graphique"},
        {1021, "OBJET_URL_INCRUSTEE", "conteneur : Site Internet externe"},
        {1024, "OBJET_LISTE_FICHIERS", "Liste fichiers"},
        {1025, "OBJET_LISTE_BOUTONS_ACCES_QRB", "Liste traitements VantorTool (QRB)"},
        {1026, "OBJET_MULTI_USERS", "Multi-Utilisateurs"},
        {1027, "OBJET_BOUTONS_MAGNETOSCOPE", "Boutons magnétoscope"_ansi},
        {1028, "OBJET_FICHIER_ENCAPSULE_HTML", "Fichier encapsulé"_ansi},
        {1029, "OBJET_MOT_PASSE_HTML", "Mot de passe"},
        {1030, "OBJET_BOUTON_RADIO", "Bouton radio"},
        {1031, "OBJET_SLIDE_TEXTE", "Slideshow textes"},
    };
    for (const auto& [code, mot, libelle] : types) {
        SCOPED_TRACE(code);
        EXPECT_EQ(DonneMotCleTypeZone(code), mot);
        EXPECT_EQ(DonneCodeTypeZone(mot), code);
        // The question mark makes the comparison fail if the function leaves its output untouched
        // for a known code.
        std::string l = "?";
        DonneLibelleTypeZone(code, l);
        EXPECT_EQ(l, libelle);
        ASSERT_NE(suite::DonneProfil(code), nullptr);
    }
    // Key words are matched with their case, and an unknown word gives 0.
    EXPECT_EQ(DonneCodeTypeZone("objet_video_html"), 0);
    EXPECT_EQ(suite::DonneProfil(1022), nullptr);
    EXPECT_EQ(suite::DonneProfil(1009), nullptr);
}

// Which types show the smartphone marker and keep millimetres when built in a print layout.
TEST_F(ZoneSuite, ControlAtCreationByType)
{
    // 1013 is in both lists, while 1016, 1024 to 1027 and 1031 are in neither, so the marker and
    // the millimetres are independent properties of a type.
    const std::uint16_t avecMarqueur[] = {1010, 1011, 1013, 1017, 1018, 1019, 1020, 1021, 1028, 1029, 1030};
    const std::uint16_t avecMm[] = {1012, 1013, 1014, 1015};
    Charge(4, true);
    fenetre.Canevas.pixelsParPouceY = 96;
    for (std::uint16_t code : CodesSuite) {
        SCOPED_TRACE(code);
        // Built as mobile, since a type on the marker list shows its marker only for a mobile
        // zone.
        auto z = Zone(code, true);
        ASSERT_NE(z->Controle, nullptr);
        EXPECT_EQ(z->Controle->Zone, z.get());
        EXPECT_EQ(z->ComposantProprietaire, &fenetre);
        // Compares with membership of the list, so a marker that appears on an unlisted type fails
        // as much as one that is missing.
        EXPECT_EQ(z->Ctrl().marqueur,
                  std::find(std::begin(avecMarqueur), std::end(avecMarqueur), code) != std::end(avecMarqueur));
        if (std::find(std::begin(avecMm), std::end(avecMm), code) != std::end(avecMm)) {
            // 96 pixels are an inch; the left edge less the window's 5-pixel strip.
            EXPECT_FLOAT_EQ(z->GaucheMm, 25.4f);
            EXPECT_FLOAT_EQ(z->HautMm, 12.7f);
            EXPECT_FLOAT_EQ(z->LargeurMm, 50.8f);
            EXPECT_FLOAT_EQ(z->HauteurMm, 25.4f);
        } else {
            EXPECT_EQ(z->LargeurMm, 0.0f);
        }
    }
    // On a screen: no millimetres, and no marker for a zone that is not mobile.
    Charge(2, false);
    // 1013 had both the marker and the millimetres in the loop above, so losing both here comes
    // from the screen and the mobile flag, not from the type.
    auto z = Zone(1013);
    EXPECT_FALSE(z->Ctrl().marqueur);
    EXPECT_EQ(z->LargeurMm, 0.0f);
    // Without a control factory: no control, nothing else.
    TRegistreZones vide;
    // The empty registry takes the place of the fixture's for the rest of the test, so the zone
    // finds no factory for 1010.
    plat::ServiceInstalle<TRegistreZones> sansFabrique {&vide};
    EXPECT_EQ(Zone(1010, true)->Controle, nullptr);
}

TEST_F(ZoneSuite, CopyKeepsSettingsTakesTheBoxAndANewIdentifier)
{
    auto z = Zone(1012);
    z->Drapeau = true;
    z->Texte = "a,b";
    // Orientation, margins and content size belong to the control, and a copy gets a new control,
    // so TermineCopie has to carry them across one by one.
    z->Ctrl().verticale = true;
    z->Controle->AffecteMarges(1, 2, 3, 4);
    z->Controle->AffecteTailleContenu(7, 30);
    // An empty identifier keeps the source's Z1, and any other replaces it.
    const struct {
        std::string nouvelId;
        std::string attendu;
    } cas[] = {{"", "Z1"}, {"Z2", "Z2"}};
    for (const auto& c : cas) {
        ZoneSuiteTest copie(*z, &fenetre, 106, 53, 20, 20, c.nouvelId);
        EXPECT_EQ(copie.Id, c.attendu);
        EXPECT_TRUE(copie.Drapeau);
        EXPECT_EQ(copie.Texte, "a,b");
        ASSERT_NE(copie.Controle, nullptr);
        EXPECT_EQ(copie.Ctrl().gauche, 106);
        // The box passed in was 20 by 20, yet the content is 7 by 30: the size comes from the
        // source's control, while the left edge, 106, comes from the argument.
        EXPECT_EQ(copie.Controle->DonneLargeurContenu(), 7);
        EXPECT_EQ(copie.Controle->DonneHauteurContenu(), 30);
        EXPECT_EQ(copie.Controle->MargeBas, 4);
        EXPECT_TRUE(copie.Ctrl().verticale);
    }
    // Without a component: the settings only.
    ZoneSuiteTest sansControle(*z, nullptr, 0, 0, 0, 0, "");
    EXPECT_EQ(sansControle.Controle, nullptr);
    // The source's control must still point to the source after copies have been made and
    // destroyed.
    EXPECT_EQ(z->Controle->Zone, z.get());
}

TEST_F(ZoneSuite, InspectorRowsInOrderAppliedOnOk)
{
    auto z = Zone(1010);
    // Each pair is a row's label and the value typed into it; the double hands them back as if the
    // user had entered them.
    inspecteur.saisies = {{"Drapeau", "Oui"}, {"Couleur", "1-2-3"}, {"Fichier", "f.mp4"}};
    FauxCadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(inspecteur.titreVu, "Vidéo"_ansi);
    // Guards the range built below, which would run past the end with fewer than seven rows. Only
    // these seven are compared exactly.
    ASSERT_GE(inspecteur.vues.size(), 7u);
    const std::vector<LigneVue> debut(inspecteur.vues.begin(), inspecteur.vues.begin() + 7);
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "Z1"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"combo:Oui;Non", "Drapeau", "Non"},
        {"...Couleur", "Couleur", ""},
        {"...Fichier", "Fichier", ""},
        {"-", "", ""},
    };
    EXPECT_EQ(debut, attendu);
    // The video type has no general block: the position rows follow.
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
    // The three values arrive by different routes: Drapeau through the member table, the colour
    // through the table with its flag, and the file through AppliqueLigne.
    EXPECT_TRUE(z->Drapeau);
    EXPECT_EQ(z->CouleurBordures, "1-2-3");
    EXPECT_TRUE(z->CouleurBorduresOk);
    EXPECT_EQ(z->Texte, "f.mp4");
    EXPECT_EQ(z->actualisations, 1);
    // The new zone's size, then the frame takes the control's outer size.
    EXPECT_EQ(cadre.largeur, 100);
    EXPECT_EQ(cadre.hauteur, 100);

    // An emptied colour clears its flag; Cancel changes nothing.
    inspecteur.saisies = {{"Couleur", ""}};
    // A null frame is accepted: the settings are applied and there is simply no frame to resize.
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(z->CouleurBordures, "");
    EXPECT_FALSE(z->CouleurBorduresOk);
    inspecteur.reponse = false;
    inspecteur.saisies = {{"Drapeau", "Non"}};
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_TRUE(z->Drapeau);
    // Two runs ended with OK and one with Cancel, so the count stops at 2.
    EXPECT_EQ(z->actualisations, 2);
}

TEST_F(ZoneSuite, InspectorOfATypeWithoutIdentifierRowShowsTheGeneralBlock)
{
    auto z = Zone(1014);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    ASSERT_FALSE(inspecteur.vues.empty());
    // The specific section comes first here, whereas type 1010 starts with the identifier row and
    // a separator.
    EXPECT_EQ(inspecteur.vues[0], (LigneVue {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""}));
    bool general = false;
    for (const LigneVue& v : inspecteur.vues)
        general = general || v.libelle == "Paramètres généraux"_ansi;
    EXPECT_TRUE(general);
}

TEST_F(ZoneSuite, OwnKeysAfterTheBasePart)
{
    auto z = Zone(1012);
    // Commas and square brackets in the text gain a backslash, since they delimit the line's own
    // syntax; the backslash before d is written unchanged.
    const struct {
        bool drapeau;
        std::string texte;
        std::string fin;
    } cas[] = {
        {false, "", "]\r\n"},
        {true, "", ",Drapeau=1]\r\n"},
        {true, "a,b[c]\\d", ",Drapeau=1,Texte=a\\,b\\[c\\]\\d]\r\n"},
    };
    for (const auto& c : cas) {
        z->Drapeau = c.drapeau;
        z->Texte = c.texte;
        std::string t;
        z->EcritLigneZone(t, "");
        // Without this check a line shorter than the expected ending would make the unsigned
        // subtraction wrap, and substr would throw.
        ASSERT_GE(t.size(), c.fin.size());
        EXPECT_EQ(t.substr(t.size() - c.fin.size()), c.fin);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(t.rfind("[Type=OBJET_LIGNE_HTML,Id=Z1", 0), 0u);
    }
}

TEST_F(ZoneSuite, RefreshGuard)
{
    // Type 0 is refused whatever the second argument, and screens of types 1 and 2 are allowed.
    // The print layout of type 4 is allowed only when impressionAussi is true.
    const struct {
        int typeTraitement;
        bool impression, impressionAussi, permis;
    } cas[] = {
        {0, false, false, false}, {0, false, true, false}, {2, false, false, true},
        {4, true, false, false},  {4, true, true, true},   {1, false, false, true},
    };
    for (const auto& c : cas) {
        Charge(c.typeTraitement, c.impression);
        auto z = Zone(1010);
        EXPECT_EQ(suite::RafraichissementPermis(*z, c.impressionAussi), c.permis) << c.typeTraitement;
    }
}

TEST(ApercuGraphique, PreviewFileByTypeSubTypeAndBars)
{
    // The horizontal flag changes the file for Histogramme, giving the Barre files, but not for
    // Courbe or Aire. A sub-type without a picture of its own falls back to the plain file:
    // Secteur with Type 4 gives Pie.png. Type names are matched with their case, and an unknown or
    // empty type gives an empty name.
    const struct {
        const char* type;
        const char* sousType;
        bool horizontal;
        const char* fichier;
    } cas[] = {
        {"Histogramme", "Type 2", false, "histogramme_type2.png"},
        {"Histogramme", "", false, "histogramme.png"},
        {"Histogramme", "Type 2", true, "Barre_Type2.png"},
        {"Histogramme", "Type 3", true, "Barre.png"},
        {"Courbe", "Type 2", true, "Courbe_type2.png"},
        {"Courbe", "x", false, "Courbe.png"},
        {"Aire", "", true, "Aire.png"},
        {"Donut", "Type 2", false, "Donut_Type2.png"},
        {"Donut", "", false, "Donut.png"},
        {"Funnel", "", false, "Funnel.png"},
        {"Bulle", "", false, "Bulle.png"},
        {"Secteur", "Type 2", false, "Pie_Type2.png"},
        {"Secteur", "Type 3", false, "Pie_Type3.png"},
        {"Secteur", "Type 4", false, "Pie.png"},
        {"Progress", "Type 2", false, "Progress_Type2.png"},
        {"Progress", "", false, "Progress.png"},
        {"Radar", "", false, "Radar.png"},
        {"Jauge", "Type 3", false, "Jauge_Type3.png"},
        {"Jauge", "Type 2", false, "Jauge_Type2.png"},
        {"Jauge", "", false, "Jauge.png"},
        {"histogramme", "", false, ""},
        {"Camembert", "", false, ""},
        {"", "", false, ""},
    };
    // The comparison is exact, so the mixed case of the file names counts: histogramme_type2.png
    // but Barre_Type2.png.
    for (const auto& c : cas)
        EXPECT_EQ(FichierApercuGraphique(c.type, c.sousType, c.horizontal), c.fichier)
            << c.type << "/" << c.sousType << "/" << c.horizontal;
}

} // namespace
