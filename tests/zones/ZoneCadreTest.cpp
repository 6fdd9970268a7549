// The container zone: its line followed by its contents, its inspector rows and their reading
// back, its copy, its refresh, its access button and the freeing of its contents.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "ImagesSansTuiles.h"
#include "FauxInspecteur.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/TextesTest.h"
#include "zones/ControleCadre.h"
#include "zones/GestImagesFond.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLLibelle.h"

namespace {

using vttest::A;

// Builds the shortest document the tests need: a treatment of the given type with an empty form,
// preceded by a general block only when a print layout is wanted.
std::string Ecran(int typeTraitement, bool impression = false)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(typeTraitement) +
           "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n[/tpl_traitement]\n";
}

// Keeps the last place, size and visibility it was given. It starts hidden at 100 by 20, so a
// refresh of a container narrower than 100 is visible in its width.
class FauxBouton : public TBoutonAcces {
public:
    void Place(int g, int h) override { gauche = g, haut = h; }
    void Dimensionne(int l, int h) override { largeur = l, hauteur = h; }
    void FixeVisible(bool v) override { visible = v; }
    bool EstVisible() const override { return visible; }
    int DonneGauche() const override { return gauche; }
    int DonneHaut() const override { return haut; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int gauche = 0, haut = 0, largeur = 100, hauteur = 20;
    bool visible = false;
};

// A container control without widgets: an inner fake window (owned), and what the zone gives it.
class FauxControleCadre : public FauxControle, public TControleCadre {
public:
    explicit FauxControleCadre(FausseFenetre* interne) : FauxControle(true, interne) {}
    void AffecteTitre(const std::string& t) override { titre = t; }
    void AffecteCouleurFond(std::int32_t c) override { fond = c; }
    std::int32_t DonneCouleurFond() const override { return fond; }
    TGestImagesFond& DonneImagesFond() override { return images; }
    void AffecteAccesOuvert(bool o) override { ouvert = o; }
    bool AccesOuvert() const override { return ouvert; }
    // The surface is ignored; the caller owns the button.
    std::unique_ptr<TBoutonAcces> CreeBoutonAcces(TSurfaceConception*) override
    {
        return std::make_unique<FauxBouton>();
    }
    // The dash and the -1 below are values the tests take as proof that no refresh has reached the
    // control.
    std::string titre = "-";
    std::int32_t fond = -1;
    bool ouvert = false;
    ImagesSansTuiles images;
};

// Makes the control the registry hands out for a container. The cast is not checked, so this
// function may be registered for ZONE_CADRE only.
TAdvControle* FabriqueCadre(TTableauZoneType& zone, TSurfaceConception*, int g, int h, int l, int ht)
{
    auto* interne = new FausseFenetre;
    // No band inside a container: a zone placed at 5 there is written Left=5, whereas one placed
    // at 25 on the form is written Left=20.
    interne->LargeurBande = 0;
    auto* c = new FauxControleCadre(interne);
    c->gauche = g;
    c->haut = h;
    c->AffecteTailleContenu(l, ht);
    // Without this link the inner structure would know neither its container nor the window at the
    // top, and both are checked in NewContainerDefaults.
    interne->DonneStructure()->LieAuConteneur(static_cast<TZoneTypeHTMLCadre&>(zone).DonneSurfaceReference(), &zone);
    return c;
}

// A zone that counts its refreshes and tells when it is freed.
class ZoneSuivie : public ZoneTest {
public:
    using ZoneTest::ZoneTest;
    // Writes through the pointer, so the bool must outlive the zone; null means that nobody is
    // watching.
    ~ZoneSuivie() override
    {
        if (detruite)
            *detruite = true;
    }
    // Counts the call before passing it on, so the count rises whatever the base refresh decides
    // to do.
    void ActualiseControle(bool r) override
    {
        ++rafraichissements;
        ZoneTest::ActualiseControle(r);
    }
    int rafraichissements = 0;
    bool* detruite = nullptr;
};

class ZoneCadre : public ::testing::Test {
protected:
    // The real zone models are registered, but the controls come from the fakes, so no test needs
    // a widget. The registry member already exists when this body runs.
    ZoneCadre()
    {
        InscritModelesZones(registre);
        registre.InscritControle(ZONE_CADRE, FabriqueCadre);
        registre.InscritControle(ZONE_LIBELLE, FabriqueDouble<FauxControle>);
    }
    // Replaces the whole document and frees the previous one. Call it before making zones, because
    // they are given a block of the current document.
    void Charge(int typeTraitement, bool impression = false) { doc = Document(Ecran(typeTraitement, impression)); }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A container listed on `surface` (the window when null), its control at (gauche, haut).
    TZoneTypeHTMLCadre* Nouveau(const std::string& id, int gauche = 25, int haut = 30, int largeur = 250,
                                int hauteur = 130, TSurfaceConception* surface = nullptr)
    {
        TSurfaceConception* s = surface ? surface : &fenetre;
        auto* z = static_cast<TZoneTypeHTMLCadre*>(registre.CreeZone(ZONE_CADRE, s->DonneStructure(), Traitement()));
        // The structure owns the zone from here on; the pointer returned to the test is borrowed
        // and dies with VideZones, SupprimeZone or the window.
        s->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        // The surface may be a container's inner window, but the owner passed last is the form's
        // window at any depth.
        z->CreeControle(s, gauche, haut, largeur, hauteur, &fenetre);
        return z;
    }
    // Needs a container whose control exists, since the pointer is not tested.
    static TSurfaceConception* Interne(TZoneTypeHTMLCadre& c) { return c.DonneControle()->DonneSurfaceInterne(); }
    // A control of another class throws, but a null one is dereferenced: tests that doubt the
    // control assert it first.
    static FauxControleCadre& Controle(TZoneTypeHTMLCadre& c) { return dynamic_cast<FauxControleCadre&>(*c.Controle); }
    static FauxBouton& Bouton(TZoneTypeHTMLCadre& c) { return dynamic_cast<FauxBouton&>(*c.BoutonAcces); }
    // A zone of the code placed on the surface with its control.
    template <class Z = ZoneSuivie>
    Z* Dedans(TSurfaceConception* s, const std::string& id, std::uint16_t code, int gauche, int haut)
    {
        // Built directly and not through the registry, so that a tracking class can take the place
        // of the usual one under any code. Ownership passes to the surface's structure on the next
        // line.
        auto* z = new Z(s->DonneStructure(), Traitement(), code);
        s->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        z->CreeControle(s, gauche, haut, 40, 20);
        return z;
    }
    // For a container the result holds several lines, its own and then those of its contents, each
    // with the same four spaces.
    static std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "    ");
        return t;
    }

    EnvironnementZones env;
    TRegistreZones registre;
    // Members are destroyed in reverse order: the window goes first, then the document, then this
    // installation and last the registry it points to. Moving a declaration changes that order.
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    std::unique_ptr<TStructureQRB> doc = Document(Ecran(2));
    FausseFenetre fenetre;
};

TEST_F(ZoneCadre, NewContainerDefaults)
{
    // Built outside any list, so the test sees the zone before it has a control: until
    // CreeControle there is no button and no inner structure either.
    TZoneTypeHTMLCadre z(fenetre.DonneStructure(), Traitement());
    EXPECT_EQ(z.DonneType(), 1006);
    EXPECT_EQ(z.Texte->DonneNombre(), 2);       // FR, EN
    EXPECT_EQ(z.TexteUTF8->DonneNombre(), 1);   // RU
    EXPECT_EQ(z.PositionnementObjets, 1);
    EXPECT_FALSE(z.BordureConteneur);
    EXPECT_TRUE(z.TitreFormule.empty());
    EXPECT_EQ(z.BoutonAcces, nullptr);
    EXPECT_EQ(z.DonneControle(), nullptr);
    EXPECT_EQ(z.DonneStructInterne(), nullptr);

    // Its control: attached, the access button made hidden; no smartphone marker.
    z.MobileOk = true;
    z.CreeControle(&fenetre, 25, 30, 250, 130, &fenetre);
    // Fatal, because the helpers below dereference the control.
    ASSERT_NE(z.DonneControle(), nullptr);
    EXPECT_EQ(z.DonneControle()->Zone, &z);
    EXPECT_EQ(z.ComposantProprietaire, &fenetre);
    EXPECT_FALSE(Controle(z).marqueur);
    ASSERT_NE(z.BoutonAcces, nullptr);
    EXPECT_FALSE(z.BoutonAcces->EstVisible());
    ASSERT_NE(z.DonneStructInterne(), nullptr);
    EXPECT_EQ(z.DonneStructInterne()->ZoneConteneur, &z);
    EXPECT_EQ(z.DonneStructInterne()->Fenetre, &fenetre);
}

// Each setting is tried alone, then all together to fix the order of the keys. Settings that still
// have their default value add nothing to the line.
TEST_F(ZoneCadre, WholeLines)
{
    // The control stands at 25 on the form and is written as Left=20; the top is written as it is.
    const std::string debut = "    [Type=OBJET_CADRE_HTML,Id=CONTENEUR1,Left=20,Top=30,Width=250,Height=130";
    struct Cas {
        const char* nom;
        // A plain function pointer, so the rules in the table cannot capture anything.
        void (*regle)(TZoneTypeHTMLCadre&);
        std::string fin;
    };
    const Cas cas[] = {
        {"defaults", [](TZoneTypeHTMLCadre&) {}, "]"},
        {"French title escaped", [](TZoneTypeHTMLCadre& z) { *z.Texte->DonneChaine(0) = "A, [B]"; },
         ",Texte|FR=A\\, \\[B\\]]"},
        {"English title only", [](TZoneTypeHTMLCadre& z) { *z.Texte->DonneChaine(1) = "Name"; }, ",Texte|EN=Name]"},
        {"border", [](TZoneTypeHTMLCadre& z) { z.BordureConteneur = true; }, ",BordureConteneur=Oui]"},
        {"colour without its flag", [](TZoneTypeHTMLCadre& z) { z.CouleurFond = "255-0-0"; },
         ",CouleurFond=255-0-0]"},
        {"colour with its flag",
         [](TZoneTypeHTMLCadre& z) {
             // The colour and its flag are written independently: the previous case has the colour
             // without the flag, this one has both.
             z.CouleurFond = "255-0-0";
             z.CouleurFondOk = true;
         },
         ",CouleurFond=255-0-0,CouleurFondOk=Oui]"},
        {"title formula escaped", [](TZoneTypeHTMLCadre& z) { z.TitreFormule = "SI([A],1,2)"; },
         ",TitreFormule=SI(\\[A\\]\\,1\\,2)]"},
        {"positioned", [](TZoneTypeHTMLCadre& z) { z.PositionnementObjets = 1; }, "]"},
        {"centred on one line", [](TZoneTypeHTMLCadre& z) { z.PositionnementObjets = 2; },
         ",PositionnementObjets=2]"},
        {"centred in one column", [](TZoneTypeHTMLCadre& z) { z.PositionnementObjets = 3; },
         ",PositionnementObjets=3]"},
        {"other layout value", [](TZoneTypeHTMLCadre& z) { z.PositionnementObjets = 0; }, "]"},
        {"everything in order",
         [](TZoneTypeHTMLCadre& z) {
             *z.Texte->DonneChaine(0) = "Titre";
             *z.Texte->DonneChaine(1) = "Title";
             z.BordureConteneur = true;
             z.CouleurFond = "1-2-3";
             z.CouleurFondOk = true;
             z.TitreFormule = "[T]";
             // Only 2 and 3 are written. Both 1, the default, and 0, which is no known layout,
             // leave the key out.
             z.PositionnementObjets = 3;
             // The class is missing from the expected ending because it belongs among the common
             // keys, before the position; the loop inserts it there.
             z.ClasseCSS = "bloc";
         },
         ",Texte|FR=Titre,Texte|EN=Title,BordureConteneur=Oui,CouleurFond=1-2-3,CouleurFondOk=Oui,"
         "TitreFormule=\\[T\\],PositionnementObjets=3]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TZoneTypeHTMLCadre* z = Nouveau("CONTENEUR1");
        c.regle(*z);
        std::string attendu = debut + c.fin + "\r\n";
        // With the class "bloc" the start becomes Id=CONTENEUR1,ClasseCSS=bloc,Left=20.
        if (!z->ClasseCSS.empty())
            attendu.insert(attendu.find(",Left="), ",ClasseCSS=" + z->ClasseCSS);
        EXPECT_EQ(Ligne(*z), attendu);
        // Frees the zone, so the pointer must not be used after this; it also lets the next case
        // reuse the same identifier on an empty form.
        fenetre.DonneStructure()->VideZones();
    }
}

// A title in a language held as UTF-8 does not go into the line. Writing the line stores it in the
// document's translations, already escaped, and leaves a reference to its key in its place.
TEST_F(ZoneCadre, OtherLanguageTitleGoesToTheTranslations)
{
    TZoneTypeHTMLCadre* z = Nouveau("C");
    *z->Texte->DonneChaine(0) = "Titre";
    *z->TexteUTF8->DonneChaine(0) = "\xD0\x98, [x]";
    // Set only to show where the reference falls: after the French title and before the border.
    z->BordureConteneur = true;
    const std::string ligne = Ligne(*z);
    // Fatal, since the first entry is read next.
    ASSERT_EQ(doc->Traductions.size(), 1u);
    EXPECT_EQ(doc->Traductions.begin()->second, "Texte|RU=\xD0\x98\\, \\[x\\]");
    EXPECT_EQ(ligne, "    [Type=OBJET_CADRE_HTML,Id=C,Left=20,Top=30,Width=250,Height=130,Texte|FR=Titre,id-langue-utf8=" +
                         doc->Traductions.begin()->first + "#~%*&,BordureConteneur=Oui]\r\n");
}

TEST_F(ZoneCadre, ContentsFollowTheirContainerDepthFirst)
{
    // C1 holds a label and C2; C2 holds an input zone; a label follows on the form.
    TZoneTypeHTMLCadre* c1 = Nouveau("C1", 25, 30, 300, 200);
    // Made through the registry and not with Dedans, because the test sets a title and needs the
    // real label class.
    auto* libelle = static_cast<TZoneTypeHTMLLibelle*>(
        registre.CreeZone(ZONE_LIBELLE, Interne(*c1)->DonneStructure(), Traitement()));
    Interne(*c1)->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(libelle));
    libelle->Id = "L1";
    *libelle->Texte->DonneChaine(0) = "Nom";
    libelle->CreeControle(Interne(*c1), 5, 6, 50, 17);
    // Deleting a zone leaves a null in the list, so the writing of the contents has to step over
    // it.
    Interne(*c1)->DonneStructure()->Ajoute(nullptr);   // a deleted zone's place
    TZoneTypeHTMLCadre* c2 = Nouveau("C2", 10, 40, 200, 100, Interne(*c1));
    Dedans(Interne(*c2), "S1", ZONE_SAISIE, 7, 8);
    Dedans(&fenetre, "L2", ZONE_LIBELLE, 30, 300);

    // Every line has the same indentation whatever its depth; nesting is told only by IdContainer,
    // which names the nearest container: S1 refers to C2, not to C1.
    const std::string attendu = "    [Type=OBJET_CADRE_HTML,Id=C1,Left=20,Top=30,Width=300,Height=200]\r\n"
                                "    [Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=C1,Left=5,Top=6,Width=50,Height=17,"
                                "Texte|FR=Nom]\r\n"
                                "    [Type=OBJET_CADRE_HTML,Id=C2,IdContainer=C1,Left=10,Top=40,Width=200,Height=100]\r\n"
                                "    [Type=OBJET_SAISIE_HTML,Id=S1,IdContainer=C2,Left=7,Top=8,Width=40,Height=20]\r\n"
                                "    [Type=OBJET_LIBELLE_HTML,Id=L2,Left=25,Top=300,Width=40,Height=20]\r\n";
    std::string t;
    // The form's list holds only C1 and L2. The three other lines come from C1 writing its
    // contents, and from C2 doing the same in turn.
    for (TTableauZoneType* z : fenetre.DonneStructure()->DonneListeZones())
        z->EcritLigneZone(t, "    ");
    EXPECT_EQ(t, attendu);

    // Renamed, its contents follow; without identifier they are written without a container.
    c1->Id = "BLOC";
    // The container's name is taken when the line is written, so a rename needs no pass over the
    // contents.
    EXPECT_NE(Ligne(*c1).find(",Id=L1,IdContainer=BLOC,"), std::string::npos);
    EXPECT_NE(Ligne(*c1).find(",Id=C2,IdContainer=BLOC,"), std::string::npos);
    c1->Id.clear();
    const std::string sansId = Ligne(*c1);
    // Searching backwards from position 0 can only match at the start, so this checks how the text
    // begins.
    EXPECT_EQ(sansId.rfind("    [Type=OBJET_CADRE_HTML,Left=20,Top=30,Width=300,Height=200]\r\n"
                           "    [Type=OBJET_LIBELLE_HTML,Id=L1,Left=5,",
                           0),
              0u);
    EXPECT_EQ(sansId.find("IdContainer=BLOC"), std::string::npos);
    // Writing also updates the field of the contents, here emptying the name left by the previous
    // write.
    EXPECT_TRUE(libelle->IdContainer.empty());
}

TEST_F(ZoneCadre, WithoutControlNothingIsWritten)
{
    // Listed in the structure but never given a control: without a position or a size there is no
    // line to write, even with a title set.
    auto* z = new TZoneTypeHTMLCadre(fenetre.DonneStructure(), Traitement());
    fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
    z->Id = "C";
    *z->Texte->DonneChaine(0) = "Titre";
    EXPECT_EQ(Ligne(*z), "");

    // A control lost with its window: the container and its contents are not written.
    TZoneTypeHTMLCadre* c = Nouveau("C");
    Dedans(Interne(*c), "X", ZONE_SAISIE, 0, 0);
    // The control is destroyed behind the zone's back, as when a window closes. The zone must then
    // see a null pointer, not a dangling one.
    delete c->DonneControle();
    EXPECT_EQ(c->DonneControle(), nullptr);
    EXPECT_EQ(Ligne(*c), "");
}

TEST_F(ZoneCadre, DeletingAContainerDeletesItsContentsRecursively)
{
    TZoneTypeHTMLCadre* c1 = Nouveau("C1");
    TZoneTypeHTMLCadre* c2 = Nouveau("C2", 5, 5, 100, 50, Interne(*c1));
    // Locals that the zones write to when freed. Both zones must go before the test ends, which
    // the deletion of C1 below ensures.
    bool premiere = false, seconde = false;
    Dedans(Interne(*c1), "A", ZONE_SAISIE, 0, 0)->detruite = &premiere;
    Dedans(Interne(*c2), "B", ZONE_SAISIE, 0, 0)->detruite = &seconde;
    fenetre.DonneStructure()->SupprimeZone(c1);
    EXPECT_TRUE(premiere);
    EXPECT_TRUE(seconde);
    // The place stays in the list as a null, so the zones after it keep their index.
    EXPECT_EQ(fenetre.DonneStructure()->DonneListeZones().at(0), nullptr);
}

TEST_F(ZoneCadre, CopyTakesItsSettingsAndBoxButNoContents)
{
    TZoneTypeHTMLCadre* source = Nouveau("C1");
    *source->Texte->DonneChaine(1) = "Title";
    *source->TexteUTF8->DonneChaine(0) = "\xD0\x98";
    source->TitreFormule = "[T]";
    source->BordureConteneur = true;
    source->PositionnementObjets = 2;
    source->CouleurFond = "1-2-3";
    // Margins and borders belong to the control, not to the zone, so the copy has to carry them
    // over to its own control.
    source->DonneControle()->AffecteMarges(4, 4, 4, 4);
    source->DonneControle()->AffecteBordures(1, 1, 1, 1);
    // Something inside the source, so that an empty copy proves the contents are left behind.
    Dedans(Interne(*source), "A", ZONE_SAISIE, 0, 0);

    TZoneTypeHTMLCadre copie(*source, &fenetre, 30, 35, 250, 130, &fenetre, "CONTENEUR2");
    EXPECT_EQ(copie.Id, "CONTENEUR2");
    EXPECT_EQ(*copie.Texte->DonneChaine(1), "Title");
    EXPECT_EQ(*copie.TexteUTF8->DonneChaine(0), "\xD0\x98");
    EXPECT_EQ(copie.TitreFormule, "[T]");
    EXPECT_TRUE(copie.BordureConteneur);
    EXPECT_EQ(copie.PositionnementObjets, 2);
    EXPECT_EQ(copie.CouleurFond, "1-2-3");
    ASSERT_NE(copie.DonneControle(), nullptr);
    EXPECT_NE(copie.DonneControle(), source->DonneControle());
    EXPECT_EQ(copie.DonneControle()->MargeGauche, 4);
    EXPECT_EQ(copie.DonneControle()->LargeurBordureBas, 1);
    ASSERT_NE(copie.BoutonAcces, nullptr);
    ASSERT_NE(copie.DonneStructInterne(), nullptr);
    EXPECT_TRUE(copie.DonneStructInterne()->DonneListeZones().empty());
    // The inner structure must name the copy; with the source here, zones added to the copy would
    // be written under the wrong container.
    EXPECT_EQ(copie.DonneStructInterne()->ZoneConteneur, &copie);

    // Without a new identifier the copy keeps the source's; without an owner it has no control.
    TZoneTypeHTMLCadre meme(*source, nullptr, 0, 0, 10, 10, nullptr, "");
    EXPECT_EQ(meme.Id, "C1");
    EXPECT_EQ(meme.DonneControle(), nullptr);
    EXPECT_EQ(meme.BoutonAcces, nullptr);
    EXPECT_EQ(*meme.Texte->DonneChaine(1), "Title");
}

TEST_F(ZoneCadre, RowsAreBuiltAndReadBack)
{
    FauxInspecteur inspecteur;
    // Installed for the length of this test, and before the dialog, which finds its inspector
    // through the service.
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    TZoneTypeHTMLCadre* z = Nouveau("C1");
    *z->Texte->DonneChaine(0) = "Titre";
    z->TitreFormule = "[F]";
    z->PositionnementObjets = 3;
    z->CouleurFond = "1-2-3";
    z->CouleurFondOk = true;
    // Entries are matched to rows by label, so a changed label would leave its setting untouched
    // and fail the checks further down.
    inspecteur.saisies = {{"Identifiant", "BLOC"},
                          {"Titre (FR)", "A, [B]"},
                          {"Titre (EN)", "Name"},
                          {"Titre (RU)", "\xD0\x98"},
                          {"Titre formule", "[G]"},
                          {"Dessine bordure", "Oui"},
                          {"Couleur fond", ""},
                          {"Positionnement des objets", A("Objets positionnés (mode par défaut)")}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Conteneur : Base");
    // The values are those from before the entries, "C1" and "[F]" for instance, because the view
    // is taken when the rows arrive.
    const std::vector<LigneVue> debut = {
        {"...IdZone", "Identifiant", "C1"},
        {"-", "", ""},
        {"section", A("Paramètres spécifiques de l'objet"), ""},
        {"texte", "Titre (FR)", "Titre"},
        {"texte", "Titre (EN)", ""},
        {"utf8", "Titre (RU)", ""},
        {"...Formule", "Titre formule", "[F]"},
        {"combo:Oui;Non", "Dessine bordure", "Non"},
        {"...Couleur", "Couleur fond", "1-2-3"},
        {"combo:" + A("Objets positionnés (mode par défaut);Objets centrés horizontalement sur 1 ligne;"
                      "Objets centrés verticalement sur 1 colonne"),
         "Positionnement des objets", A("Objets centrés verticalement sur 1 colonne")},
        {"...StyleAssocie", A("Classe CSS spécifique"), ""},
        {"-", "", ""},
        {"section", A("Paramètres généraux"), ""},
    };
    // Fatal, to keep the loop inside the list. Only the beginning is compared row by row; the
    // general rows after it are looked up by label.
    ASSERT_GE(inspecteur.vues.size(), debut.size());
    for (size_t k = 0; k < debut.size(); ++k)
        EXPECT_EQ(inspecteur.vues[k], debut[k]) << k;
    auto present = [&](std::string_view libelle) {
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return true;
        return false;
    };
    EXPECT_TRUE(present(A("Système")));
    EXPECT_TRUE(present("Gauche"));

    EXPECT_EQ(z->Id, "BLOC");
    EXPECT_EQ(*z->Texte->DonneChaine(0), "A, [B]");
    EXPECT_EQ(*z->Texte->DonneChaine(1), "Name");
    EXPECT_EQ(*z->TexteUTF8->DonneChaine(0), "\xD0\x98");
    EXPECT_EQ(z->TitreFormule, "[G]");
    EXPECT_TRUE(z->BordureConteneur);
    EXPECT_TRUE(z->CouleurFond.empty());
    // The flag has no row of its own: emptying the colour clears it, although it was set before
    // the dialog.
    EXPECT_FALSE(z->CouleurFondOk);
    EXPECT_EQ(z->PositionnementObjets, 1);
    // The control shows the identifier, not the French title, and it already has the new one.
    EXPECT_EQ(Controle(*z).titre, "BLOC");   // refreshed
    const std::string ligne = Ligne(*z);
    // The choice went from 3 back to 1, the default, so the key disappears from the line.
    EXPECT_EQ(ligne.find("PositionnementObjets"), std::string::npos);
    EXPECT_NE(ligne.find(",Texte|FR=A\\, \\[B\\],Texte|EN=Name,id-langue-utf8="), std::string::npos);
}

TEST_F(ZoneCadre, RowValuesOfEachChoice)
{
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    struct Cas {
        std::string positionnement, couleur;
        std::int32_t attendu;
        bool couleurOk;
    };
    // The layout is found from the text of the choice, and an unknown text such as "autre" falls
    // back to 1. The flag follows the colour alone: black, "0-0-0", is a colour and sets it, an
    // empty value clears it.
    const Cas cas[] = {
        {A("Objets centrés horizontalement sur 1 ligne"), "10-20-30", 2, true},
        {A("Objets centrés verticalement sur 1 colonne"), "", 3, false},
        {"autre", "0-0-0", 1, true},
    };
    // One zone serves all the cases, so each must overwrite what the previous one left: 2, then 3,
    // then 1.
    TZoneTypeHTMLCadre* z = Nouveau("C1");
    for (const Cas& c : cas) {
        inspecteur.saisies = {{"Positionnement des objets", c.positionnement}, {"Couleur fond", c.couleur}};
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z->PositionnementObjets, c.attendu);
        EXPECT_EQ(z->CouleurFond, c.couleur);
        EXPECT_EQ(z->CouleurFondOk, c.couleurOk);
    }
}

// Records what the rows carry beyond the grid's view.
class InspecteurDetaille : public FauxInspecteur {
public:
    // Reads the rows before the base class runs, so what is recorded is what the zone supplied.
    bool Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool m) override
    {
        for (const auto& l : lignes) {
            if (l->Libelle == "Identifiant")
                identifiant = {l->Obligatoire, l->MessageObligatoire};
            if (l->Libelle == "Titre formule") {
                blocFormule = l->BlocQRB;
                zonesFormule = l->ZonesEcran;
            }
        }
        return FauxInspecteur::Execute(lignes, titre, m);
    }
    std::pair<bool, std::string> identifiant;
    // Borrowed from the row, to be compared by address and not freed.
    TtplBlocQRB* blocFormule = nullptr;
    TListeTabStrings* zonesFormule = nullptr;
};

TEST_F(ZoneCadre, CancelLeavesTheZoneAndTheIdentifierIsMandatory)
{
    InspecteurDetaille inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    TZoneTypeHTMLCadre* z = Nouveau("C1");
    inspecteur.reponse = false;
    // Entries are supplied on purpose: the refused dialog must leave them unread.
    inspecteur.saisies = {{"Titre formule", "[G]"}, {"Dessine bordure", "Oui"}};
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, nullptr, true));
    EXPECT_EQ(inspecteur.identifiant, std::make_pair(true, std::string("Identifiant obligatoire")));
    EXPECT_EQ(inspecteur.blocFormule, Traitement());
    // The formula row receives the zone's own list, not a copy, hence the comparison of addresses.
    EXPECT_EQ(inspecteur.zonesFormule, z->ListeChampsFormules.get());
    EXPECT_TRUE(z->TitreFormule.empty());
    EXPECT_FALSE(z->BordureConteneur);
    EXPECT_EQ(Controle(*z).titre, "-");   // not refreshed
}

// An accepted dialog refreshes the container alone. Its contents are refreshed only when the CSS
// class has changed, which is why the first run, without entries, leaves the count at 0.
TEST_F(ZoneCadre, ContentsRefreshedWhenTheClassChanges)
{
    FauxInspecteur inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> i{&inspecteur};
    TZoneTypeHTMLCadre* z = Nouveau("C1");
    ZoneSuivie* dedans = Dedans(Interne(*z), "A", ZONE_SAISIE, 0, 0);
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(dedans->rafraichissements, 0);
    inspecteur.saisies = {{A("Classe CSS spécifique"), "bloc"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(dedans->rafraichissements, 1);
}

TEST_F(ZoneCadre, RefreshColourTitleAndButton)
{
    struct Cas {
        const char* nom;
        std::string couleur;
        bool couleurOk;
        int largeur;
        std::int32_t fond;
        int largeurBouton, hauteurBouton;
    };
    // The container's colour counts only with both a value and the flag; otherwise the form's blue
    // shows. The button keeps 100 by 20 from a width of 100 up; below that it takes the
    // container's width and a height of 30, so 99 gives 99 by 30.
    const Cas cas[] = {
        {"own colour", "255-0-0", true, 250, CouleurRGB(255, 0, 0), 100, 20},
        {"colour off: the form's", "255-0-0", false, 100, CouleurRGB(0, 0, 255), 100, 20},
        {"flag without colour", "", true, 99, CouleurRGB(0, 0, 255), 99, 30},
        {"narrow", "9-9-9", true, 10, CouleurRGB(9, 9, 9), 10, 30},
    };
    // The form needs a colour of its own, with its flag, for the fallback to be recognisable.
    fenetre.DonneStructure()->CouleurFond = "0-0-255";
    fenetre.DonneStructure()->CouleurFondOk = true;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TZoneTypeHTMLCadre* z = Nouveau("C1", 25, 30, c.largeur, 50);
        z->CouleurFond = c.couleur;
        z->CouleurFondOk = c.couleurOk;
        z->ActualiseControle(false);
        EXPECT_EQ(Controle(*z).fond, c.fond);
        EXPECT_EQ(Controle(*z).titre, "C1");
        EXPECT_EQ(Bouton(*z).largeur, c.largeurBouton);
        EXPECT_EQ(Bouton(*z).hauteur, c.hauteurBouton);
        // The next case starts from an empty form, with a new control and a new button.
        fenetre.DonneStructure()->VideZones();
    }
}

// C2 has no colour, so it takes the one of the container that holds it, not the form's. The
// refresh of C1 reaches C2 only when asked to include the contents.
TEST_F(ZoneCadre, NestedContainerShowsItsHolderColour)
{
    TZoneTypeHTMLCadre* c1 = Nouveau("C1");
    c1->CouleurFond = "0-255-0";
    c1->CouleurFondOk = true;
    TZoneTypeHTMLCadre* c2 = Nouveau("C2", 5, 5, 100, 50, Interne(*c1));
    ZoneSuivie* dedans = Dedans(Interne(*c2), "A", ZONE_SAISIE, 0, 0);
    c1->ActualiseControle(false);
    // Still the starting value: with false the refresh stops at C1.
    EXPECT_EQ(Controle(*c2).fond, -1);
    EXPECT_EQ(dedans->rafraichissements, 0);
    c1->ActualiseControle(true);
    EXPECT_EQ(Controle(*c2).fond, CouleurRGB(0, 255, 0));
    // The request goes down through each level, so a zone two containers deep is refreshed, and
    // only once.
    EXPECT_EQ(dedans->rafraichissements, 1);
    EXPECT_EQ(Controle(*c2).titre, "C2");
}

TEST_F(ZoneCadre, NoRefreshOutsideAScreenOrOnAPrintLayout)
{
    for (bool impression : {false, true}) {
        // Two separate reasons to skip the refresh, each tried alone: type 0 without print, then
        // type 2 as a print layout.
        Charge(impression ? 2 : 0, impression);
        // At a width of 50 a refresh would narrow the button to 50, so the 100 checked below shows
        // that it was left alone.
        TZoneTypeHTMLCadre* z = Nouveau("C1", 25, 30, 50, 50);
        // Would hide the control if the common part of the refresh ran.
        z->Systeme = true;
        z->ActualiseControle(true);
        EXPECT_EQ(Controle(*z).fond, -1);
        EXPECT_EQ(Controle(*z).titre, "-");
        EXPECT_EQ(Bouton(*z).largeur, 100);
        EXPECT_TRUE(Controle(*z).visible);   // not even the base part
        fenetre.DonneStructure()->VideZones();
    }
}

TEST_F(ZoneCadre, SystemContainerIsHiddenByTheRefresh)
{
    TZoneTypeHTMLCadre* z = Nouveau("C1");
    // The counterpart of the previous test: on the type 2 screen loaded by the fixture, the same
    // flag does hide the control.
    z->Systeme = true;
    z->ActualiseControle(false);
    EXPECT_FALSE(Controle(*z).visible);
}

TEST_F(ZoneCadre, ButtonFollowsTheContainerAndOpensIt)
{
    TZoneTypeHTMLCadre* z = Nouveau("C1", 25, 30);
    // Refers to the button made with the first control; it must not be used once CreeControle has
    // replaced that button.
    FauxBouton& b = Bouton(*z);
    z->AfficheBoutonAcces();
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.gauche, 25);
    EXPECT_EQ(b.haut, 30);
    // The button is moved along with the control, to the same coordinates, or it would stay behind
    // where the container was.
    z->Positionne(40, 50, -1, -1);
    EXPECT_EQ(Controle(*z).gauche, 40);
    EXPECT_EQ(b.gauche, 40);
    EXPECT_EQ(b.haut, 50);
    z->Positionne(60, 70, 300, 140);
    EXPECT_EQ(b.gauche, 60);
    EXPECT_EQ(b.haut, 70);
    EXPECT_EQ(Controle(*z).largeur, 300);
    z->MasqueBoutonAcces();
    EXPECT_FALSE(b.visible);

    // Opening and closing are passed on to the control, and work here although the button has just
    // been hidden.
    z->OuvreAccesObjets();
    EXPECT_TRUE(Controle(*z).ouvert);
    z->FermeAccesObjets();
    EXPECT_FALSE(Controle(*z).ouvert);

    // A new control gives a new hidden button.
    z->AfficheBoutonAcces();
    // The old button was visible, so a hidden one afterwards shows that it was replaced and not
    // reused. It is read again through the zone for that reason.
    z->CreeControle(&fenetre, 0, 0, 250, 130, &fenetre);
    EXPECT_FALSE(z->BoutonAcces->EstVisible());
}

} // namespace
