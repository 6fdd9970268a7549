// Mouse and keyboard on a design window without widgets: selection by click, Shift-click and
// rubber band, the zone hit test, edge drags and what they write, the arrow and Shift+arrow rules,
// the zone bubble's lines and the properties of a new zone that the user cancels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/FenetreIntegree.h"
#include "designer/ScriptsObjets.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLLigne.h"

namespace {

using Bouton = BoutonSouris;

// A zone whose property editor answers as scripted.
class ZoneEditee : public ZoneTest {
public:
    using ZoneTest::ZoneTest;
    // Opens nothing: it records the frame and the new-zone flag it was given and returns
    // `accepte`. False plays a cancelled dialog, which for a new zone makes the window delete this
    // very object.
    bool AfficheProprietes(TSurfaceConception*, TObjetADeplacer* cadre, bool nouvelle) override
    {
        ++editions;
        cadreRecu = cadre;
        nouvelleRecue = nouvelle;
        return accepte;
    }
    bool accepte = true;
    int editions = 0;
    TObjetADeplacer* cadreRecu = nullptr;
    bool nouvelleRecue = false;
};

// The window with its widget operations recorded.
class Fenetre : public FenetreConcepteur {
public:
    // The fixed resolution makes the millimetre results predictable, for example when a dragged
    // height is converted.
    Fenetre() { Canevas.pixelsParPouceY = 96; }
    void FixeTaille(int l, int h) override
    {
        largeur = l;
        hauteur = h;
        // Each call is kept, so an empty list proves that no resize was asked for.
        tailles.push_back({l, h});
    }
    void FixeCurseur(FormeCurseur f) override { curseur = f; }
    void MontreBulle(const std::string& l1, const std::string& l2, int x, int y) override
    {
        // Both lines go into one string with "|" between them; the tests split on that character.
        // Hiding the bubble leaves this list as it is, so its size counts the times a bubble was
        // shown.
        bulles.push_back(l1 + "|" + l2);
        bulleX = x;
        bulleY = y;
        bulleVisible = true;
    }
    void MasqueBulle() override { bulleVisible = false; }
    // Only records the posted number. Nothing is opened until a test calls OuvreProprietesZone
    // itself.
    void PosteOuvreProprietes(int n) override { messages111.push_back(n); }
    void DevientActive() override { ++activations; }
    // Message 111, delivered as the widget side does once the event has returned.
    using TFenetreIntegree::OuvreProprietesZone;

    // A zone of that type whose control is at (l, t) with that outer size.
    template <class Z = ZoneEditee>
    Z& Ajoute(int l, int t, int w, int h, std::uint16_t code = ZONE_LIBELLE)
    {
        // The structure's Traitement is passed on, so Ecran has to run before a zone is added. The
        // structure owns the zone: the returned reference dies when the window removes the zone or
        // when Ecran builds new windows.
        auto* z = new Z(DonneStructure(), DonneStructure()->Traitement, code);
        z->CreeControle(this, l, t, w, h);
        DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return *z;
    }
    TZoneTypeHTMLLigne& AjouteLigne(int l, int t, int w, int h, bool verticale)
    {
        // A line zone has no CreeControle helper of the test zones here, so its control is built
        // by hand: position, then attachment, then size. As in Ajoute, the structure becomes the
        // owner.
        auto* z = new TZoneTypeHTMLLigne(DonneStructure(), DonneStructure()->Traitement);
        z->Verticale = verticale;
        auto* c = new FauxControle(false);
        c->gauche = l;
        c->haut = t;
        z->ComposantProprietaire = this;
        z->AttacheControle(c);
        c->AffecteTailleContenu(w, h);
        DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return *z;
    }
    // Press and release at one point with no move between them, so a click on a zone starts a move
    // but leaves the zone where it is.
    void Clic(int x, int y, bool shift = false, Bouton b = Bouton::Gauche)
    {
        FormMouseDown(b, shift, x, y);
        FormMouseUp(b, shift, x, y);
    }
    // A single move between press and release is enough for the rubber band. It would not move a
    // zone, since the first move of a zone drag only sets the anchor.
    void Glisse(int x0, int y0, int x1, int y1)
    {
        FormMouseDown(Bouton::Gauche, false, x0, y0);
        EtatSouris e;
        // Without this flag the move reads as one made with the button already up, and the window
        // drops the drag.
        e.Gauche = true;
        FormMouseMove(e, x1, y1);
        FormMouseUp(Bouton::Gauche, false, x1, y1);
    }
    // Lists the zones in selection order, which the tests compare as well. A missing frame gives a
    // null entry rather than being skipped, so it shows up as a mismatch.
    std::vector<const TTableauZoneType*> Selectionnees() const
    {
        std::vector<const TTableauZoneType*> r;
        for (const TObjetADeplacer* f : DonneSelection())
            r.push_back(f ? f->DonneZone() : nullptr);
        return r;
    }

    std::vector<std::pair<int, int>> tailles;
    FormeCurseur curseur = FormeCurseur::Defaut;
    std::vector<std::string> bulles;
    int bulleX = 0, bulleY = 0;
    bool bulleVisible = false;
    std::vector<int> messages111;
    int activations = 0;
};

class FenetreSourisTest : public ::testing::Test {
protected:
    // The current handle type is a global shared by the tests, so each one starts with none.
    FenetreSourisTest() { TypePoigneeCourante = poignee::Aucune; }
    ~FenetreSourisTest() override
    {
        // The windows go while the document is still alive, because a window being destroyed
        // clears the pointers in its form.
        fenetre.reset();
        autres.clear();
    }
    // A screen of that kind with one form per context; the first form shown by `fenetre`.
    void Ecran(int typeTraitement, bool impression = false, int contextes = 1, bool classeur = false)
    {
        // Same order as in the destructor: windows first, then their document. A test may call
        // Ecran several times, but references to zones and windows of the earlier screen are dead
        // afterwards.
        fenetre.reset();
        autres.clear();
        doc.reset();
        // The document is built as QRB text and then parsed, so the forms hang under their
        // contexts and blocks as in a real file.
        std::string t = "[tpl_general]\n    Impression=" + std::string(impression ? "1" : "0") +
                        "\n[/tpl_general]\n[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" +
                        std::to_string(typeTraitement) + "\n    [/tpl_config]\n";
        // With `classeur`, the `contextes` contexts are put inside the tab book and one more
        // follows outside it. For contextes = 2 this gives three forms: `fenetre` and `autres[0]`
        // in the book, `autres[1]` outside.
        if (classeur)
            t += "    [tpl_classeur_onglets]\n";
        for (int i = 0; i < contextes; ++i)
            t += "    [tpl_contexte]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_contexte]\n";
        if (classeur)
            t += "    [/tpl_classeur_onglets]\n    [tpl_contexte]\n        [tpl_formulaire]\n        "
                 "[/tpl_formulaire]\n    [/tpl_contexte]\n";
        t += "[/tpl_traitement]\n";
        doc = Document(t);
        // The old entries pointed into the document just destroyed.
        formulaires.clear();
        doc->RecenseFormulaires(formulaires);
        // at(0) throws when the text gave no form, instead of reading past the end. The forms
        // share this one block as their Traitement.
        traitement = formulaires.at(0)->DonneTraitement();
        fenetre = std::make_unique<Fenetre>();
        Attache(*fenetre, 0, typeTraitement);
        for (size_t i = 1; i < formulaires.size(); ++i) {
            autres.push_back(std::make_unique<Fenetre>());
            Attache(*autres.back(), i, typeTraitement);
        }
    }
    // Links window and form both ways. The form gets a plain pointer and the fixture keeps
    // ownership, so the form must not delete the window.
    void Attache(Fenetre& f, size_t i, int typeTraitement)
    {
        TStructFenetreIntegree* s = f.DonneStructure();
        s->Traitement = traitement;
        s->TypeTraitement = typeTraitement;
        s->Formulaire = formulaires[i];
        formulaires[i]->Fenetre = &f;
        // Set by hand because InitialiseFenetre is not called in these tests; without it no edge
        // could be dragged.
        f.BordsMobiles = true;
    }
    Fenetre& F() { return *fenetre; }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    TtplBlocQRB* traitement = nullptr;
    std::vector<TFormulaireQRB*> formulaires;
    std::unique_ptr<Fenetre> fenetre;
    std::vector<std::unique_ptr<Fenetre>> autres;
};

// ---------------------------------------------------------------------------------------------
// Selection with the mouse

TEST_F(FenetreSourisTest, ClickSelectsOneZoneAndShiftClickTogglesZonesInAndOut)
{
    Ecran(2);
    // With its size, `a` covers x 10 to 59 and y 10 to 29, so (20, 15) falls inside it; `b` does
    // the same from x 100 and is hit at (110, 15).
    auto& a = F().Ajoute(10, 10, 50, 20);
    auto& b = F().Ajoute(100, 10, 50, 20);

    F().Clic(20, 15);
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&a}));
    EXPECT_EQ(F().ZoneCourante, &a);
    EXPECT_EQ(F().activations, 1);   // a top-level window becomes the active one

    F().Clic(110, 15);               // another zone without Shift: it alone
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&b}));

    F().Clic(20, 15, true);          // Shift adds
    // The added zone goes to the end of the selection, so `b` stays first.
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&b, &a}));

    // Shift on a selected zone takes only that one out and applies its frame.
    F().FormMouseDown(Bouton::Gauche, true, 110, 15);
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&a}));
    // The button is down on a zone, yet no move begins: a Shift press that takes a zone out must
    // not drag the remaining ones.
    EXPECT_FALSE(F().DeplacementEnCours);
    EXPECT_EQ(TypePoigneeCourante, poignee::Aucune);
    F().FormMouseUp(Bouton::Gauche, true, 110, 15);

    // Empty space: with Shift the selection stays, without it goes; the palette pops up there.
    F().Clic(300, 300, true, Bouton::Droit);
    EXPECT_EQ(F().Selectionnees().size(), 1u);
    // The menu is chosen even though a selection exists: what lies under the pointer decides here.
    EXPECT_EQ(F().MenuPopup, TFenetreIntegree::MenuSurface::Palette);
    F().Clic(300, 300);
    EXPECT_TRUE(F().DonneSelection().empty());
    EXPECT_EQ(F().ZoneCourante, nullptr);
}

TEST_F(FenetreSourisTest, RightClickChoosesTheOneZoneOrSeveralZoneMenu)
{
    Ecran(2);
    auto& a = F().Ajoute(10, 10, 50, 20);
    a.MobileOk = true;
    F().Ajoute(100, 10, 50, 20);

    F().Clic(20, 15, false, Bouton::Droit);
    EXPECT_EQ(F().MenuPopup, TFenetreIntegree::MenuSurface::Zone);
    // The check mark follows MobileOk of the zone clicked.
    EXPECT_TRUE(F().CocheSmartphone);
    F().Clic(110, 15, true, Bouton::Droit);
    // Shift adds the second zone, and two selected zones bring up the menu for several.
    EXPECT_EQ(F().MenuPopup, TFenetreIntegree::MenuSurface::Zones);
    F().Clic(110, 15, false, Bouton::Droit);   // already selected: the selection stays
    EXPECT_EQ(F().MenuPopup, TFenetreIntegree::MenuSurface::Zones);
    F().Clic(300, 300, false, Bouton::Droit);
    EXPECT_EQ(F().MenuPopup, TFenetreIntegree::MenuSurface::Palette);
}

TEST_F(FenetreSourisTest, HitTestPrefersLaterZonesSkipsSystemZonesAndThinsLines)
{
    Ecran(2);
    auto& dessous = F().Ajoute(10, 10, 100, 100);
    auto& dessus = F().Ajoute(50, 50, 100, 100);
    auto& systeme = F().Ajoute(40, 40, 200, 200);
    // The system zone is the last one added and lies over both others, so it would win these hits
    // if it were not skipped.
    systeme.Systeme = true;
    auto& horizontale = F().AjouteLigne(300, 100, 200, 20, false);
    auto& verticale = F().AjouteLigne(300, 200, 20, 100, true);

    // The right and bottom limits are exclusive: `dessus` covers 50 to 149, so (149, 149) hits and
    // (150, 150) does not. At (60, 60) three zones overlap and the later ordinary one wins. Lines
    // react on a thin strip only: the horizontal one is 20 high from y 100, yet 104 hits and 105
    // misses; the vertical one behaves the same in x, with 304 and 305.
    const struct {
        int x, y;
        const TTableauZoneType* zone;
    } cas[] = {
        {20, 20, &dessous},       {60, 60, &dessus},        {109, 109, &dessus}, {149, 149, &dessus},
        {150, 150, nullptr},      {230, 230, nullptr},      {310, 104, &horizontale},
        {310, 105, nullptr},      {304, 250, &verticale},   {305, 250, nullptr},
    };
    for (const auto& c : cas)
        EXPECT_EQ(F().ZoneSousPointeur(c.x, c.y), c.zone) << c.x << "," << c.y;

    // A click has to agree with the hit test, so it selects the upper zone alone.
    F().Clic(60, 60);
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&dessus}));
}

TEST_F(FenetreSourisTest, RubberBandGrowsRightAndDownAndSelectsByIntersection)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    auto& b = F().Ajoute(200, 100, 50, 20);
    F().Ajoute(100, 200, 50, 20).Systeme = true;

    // Zones are taken when the band merely touches them. `a` starts at (100, 100), so a band
    // ending at (110, 110) catches it, while one ending at y 95 passes above both zones. The band
    // from x 160 to 190 fits in the gap between 149 and 200.
    const struct {
        int x0, y0, x1, y1;
        std::vector<const TTableauZoneType*> choisies;
    } cas[] = {
        {90, 90, 110, 110, {&a}},         // touches a's corner only
        {90, 90, 260, 300, {&a, &b}},     // the system zone inside is never taken
        {300, 300, 90, 90, {}},           // left and up: the band stays empty
        {90, 90, 400, 95, {}},            // right only, above the zones
        {160, 90, 190, 300, {}},          // between the zones
    };
    for (const auto& c : cas) {
        // A click on empty space, away from the edges, clears the selection left by the previous
        // case.
        F().Clic(500, 350);
        F().Glisse(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(F().Selectionnees(), c.choisies) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        // The release removes the band in each case, including the one where it stayed empty.
        EXPECT_EQ(F().DonneElastique(), nullptr);
    }
}

TEST_F(FenetreSourisTest, RubberBandWithShiftKeepsOneFramePerZone)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    auto& b = F().Ajoute(200, 100, 50, 20);
    // `a` is selected before the band starts and lies inside it. Shift keeps the old selection, so
    // the band has to recognise `a` and add `b` only; a second frame for `a` would show as an
    // extra entry.
    F().Clic(110, 110);
    F().FormMouseDown(Bouton::Gauche, true, 90, 90);
    TFenetreIntegree::EtatSouris e;
    e.Gauche = true;
    F().FormMouseMove(e, 300, 300);
    F().FormMouseUp(Bouton::Gauche, true, 300, 300);
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&a, &b}));
}

TEST_F(FenetreSourisTest, DoubleClickPostsThePropertiesOfTheZoneAndEndsTheRubberBand)
{
    Ecran(2);
    F().Ajoute(100, 100, 50, 20);
    F().Clic(110, 110);
    // The properties are posted rather than opened inside the event, so the editor runs only after
    // the handler has returned.
    F().FormDblClick();
    EXPECT_EQ(F().messages111, (std::vector<int>{0}));

    F().FormMouseDown(Bouton::Gauche, false, 300, 300);   // band started, then a double click
    ASSERT_NE(F().DonneElastique(), nullptr);
    // The flag is set by hand in the middle of a band. The next move has to drop the band and
    // clear the flag, so that later moves behave normally.
    F().DoubleClic = true;
    F().FormMouseMove({}, 350, 350);
    EXPECT_EQ(F().DonneElastique(), nullptr);
    EXPECT_FALSE(F().DoubleClic);
}

// ---------------------------------------------------------------------------------------------
// Moving with the mouse

TEST_F(FenetreSourisTest, DragMovesTheFramesAndTheReleaseAppliesThem)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    // One press on an unselected zone both selects it and starts the move; no earlier click is
    // needed.
    F().FormMouseDown(Bouton::Gauche, false, 110, 110);
    ASSERT_TRUE(F().DeplacementEnCours);
    TFenetreIntegree::EtatSouris e;
    e.Gauche = true;
    F().FormMouseMove(e, 110, 110);   // the first move anchors the drag
    F().FormMouseMove(e, 130, 140);
    // The pointer went from (110, 110) to (130, 140), that is +20 and +30, so the frame goes from
    // 100 to 120.
    EXPECT_EQ(F().DonneSelection().front()->DonneGauche(), 120);
    EXPECT_EQ(a.DonneControle()->DonneGauche(), 100);   // only the frame follows
    F().FormMouseUp(Bouton::Gauche, false, 130, 140);
    EXPECT_FALSE(F().DeplacementEnCours);
    // The release copies the frame's place to the control: 100 + 20 and 100 + 30.
    EXPECT_EQ(a.DonneControle()->DonneGauche(), 120);
    EXPECT_EQ(a.DonneControle()->DonneHaut(), 130);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

struct CasTouche {
    const char* nom;
    std::uint16_t type;
    int largeur, hauteur;
    int ligne;   // 0 not a line, 1 horizontal, 2 vertical
    int touche;
    bool shift;
    // Expected control after one key press; each zone starts at (100, 100).
    int gauche, haut, largeurAttendue, hauteurAttendue;
};

TEST_F(FenetreSourisTest, ArrowsMoveAndShiftArrowsResizeByTheZoneKindsRules)
{
    using namespace touche;
    // A plain arrow moves any of these kinds by one pixel. Shift with right or down grows the zone
    // by one, with left or up shrinks it by one, but not under 5: 6 becomes 5 and 5 stays. The
    // kind limits this further: input, combo and field keep their height, a palette keeps both
    // sizes, and a line changes along its length only.
    const CasTouche cas[] = {
        {"label left", ZONE_LIBELLE, 50, 20, 0, Gauche, false, 99, 100, 50, 20},
        {"label down", ZONE_LIBELLE, 50, 20, 0, Bas, false, 100, 101, 50, 20},
        {"label shift right", ZONE_LIBELLE, 50, 20, 0, Droite, true, 100, 100, 51, 20},
        {"label shift up", ZONE_LIBELLE, 50, 20, 0, Haut, true, 100, 100, 50, 19},
        {"label shift up at 5", ZONE_LIBELLE, 50, 5, 0, Haut, true, 100, 100, 50, 5},
        {"input shift left at 6", ZONE_SAISIE, 6, 20, 0, Gauche, true, 100, 100, 5, 20},
        {"input shift left at 5", ZONE_SAISIE, 5, 20, 0, Gauche, true, 100, 100, 5, 20},
        {"input shift up", ZONE_SAISIE, 50, 20, 0, Haut, true, 100, 100, 50, 20},
        {"combo shift down", ZONE_BOITE_COMBO, 50, 20, 0, Bas, true, 100, 100, 50, 20},
        {"field shift down", ZONE_CHAMP, 50, 20, 0, Bas, true, 100, 100, 50, 20},
        {"palette right", ZONE_PALETTE, 50, 20, 0, Droite, false, 101, 100, 50, 20},
        {"palette shift right", ZONE_PALETTE, 50, 20, 0, Droite, true, 100, 100, 50, 20},
        {"palette shift down", ZONE_PALETTE, 50, 20, 0, Bas, true, 100, 100, 50, 20},
        {"horizontal line shift down", ZONE_LIGNE, 50, 10, 1, Bas, true, 100, 100, 50, 10},
        {"horizontal line shift right", ZONE_LIGNE, 50, 10, 1, Droite, true, 100, 100, 51, 10},
        {"vertical line shift right", ZONE_LIGNE, 10, 50, 2, Droite, true, 100, 100, 10, 50},
        {"vertical line shift down", ZONE_LIGNE, 10, 50, 2, Bas, true, 100, 100, 10, 51},
    };
    for (const CasTouche& c : cas) {
        // A new screen per case, so no zone or selection of the previous case remains.
        Ecran(2);
        // The two helpers return different types; the cast gives both branches the common base, so
        // that the result binds as a reference to the zone itself.
        TTableauZoneType& z = c.ligne ? static_cast<TTableauZoneType&>(F().AjouteLigne(100, 100, c.largeur, c.hauteur, c.ligne == 2))
                                      : F().Ajoute(100, 100, c.largeur, c.hauteur, c.type);
        // One pixel inside the corner: this hits the narrowest zones, 5 pixels wide or high, and
        // the thin strip of the lines as well.
        F().Clic(101, 101);
        ASSERT_EQ(F().DonneSelection().size(), 1u) << c.nom;
        F().TraiteTouche(c.touche, c.shift);
        const TAdvControle& ctl = *z.DonneControle();
        EXPECT_EQ(ctl.DonneGauche(), c.gauche) << c.nom;
        EXPECT_EQ(ctl.DonneHaut(), c.haut) << c.nom;
        EXPECT_EQ(ctl.DonneLargeur(), c.largeurAttendue) << c.nom;
        EXPECT_EQ(ctl.DonneHauteur(), c.hauteurAttendue) << c.nom;
        EXPECT_EQ(F().DonneSelection().size(), 1u) << c.nom;   // the frames are kept
    }
}

TEST_F(FenetreSourisTest, KeysDoNothingWithoutSelectionAndOtherKeysDoNothing)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    // Nothing is selected yet, so the key has no target and the zone stays.
    F().TraiteTouche(touche::Gauche, false);
    EXPECT_EQ(a.DonneControle()->DonneGauche(), 100);
    F().Clic(110, 110);
    F().TraiteTouche('A', false);
    EXPECT_EQ(a.DonneControle()->DonneGauche(), 100);
    // Two presses in a row add up, 100 to 98, because the first one leaves the selection in place.
    F().TraiteTouche(touche::Gauche, false);
    F().TraiteTouche(touche::Gauche, false);
    EXPECT_EQ(a.DonneControle()->DonneGauche(), 98);
}

// ---------------------------------------------------------------------------------------------
// Edges

TEST_F(FenetreSourisTest, BottomEdgeOfAFixedFormStopsAtItsLowestVisibleZoneAndIsWritten)
{
    Ecran(5);
    F().Ajoute(100, 300, 50, 50);                 // bottom 350
    // The invisible zone ends at 440 and the system zone at 480. Either would hold the edge below
    // 350 if it were counted.
    F().Ajoute(100, 340, 50, 100).Invisible = true;
    F().Ajoute(100, 380, 50, 100).Systeme = true;

    // The window is 400 high, so y 397 is on the bottom edge. The press starts an edge drag and
    // must not start a rubber band as well.
    F().FormMouseDown(Bouton::Gauche, false, 200, 397);
    ASSERT_TRUE(F().GlisseBordBas);
    EXPECT_EQ(F().DonneElastique(), nullptr);
    TFenetreIntegree::EtatSouris e;
    e.Gauche = true;
    F().FormMouseMove(e, 200, 250);
    EXPECT_EQ(F().hauteur, 250);                  // live
    EXPECT_EQ(F().largeur, 600);
    F().FormMouseUp(Bouton::Gauche, false, 200, 250);
    // While dragging, the height follows the pointer to 250; the limit applies at the release and
    // brings it back to 350, the bottom of the visible zone.
    EXPECT_EQ(F().hauteur, 350);
    EXPECT_FALSE(F().GlisseBordBas);
    EXPECT_EQ(doc->LitConfig(traitement, "HauteurFenetre"), "350");
    // 350 * 25.4 / 96 = 92.604; the comparison passes only if the stored value has been rounded to
    // 92.6.
    EXPECT_FLOAT_EQ(F().HauteurMm, 92.6f);        // 350 px at 96 dpi

    // Dragged below the zones, the window keeps the dragged height.
    F().FormMouseDown(Bouton::Gauche, false, 200, 348);
    // The window is now 350 high, which is why this second drag was started at y 348.
    F().FormMouseMove(e, 200, 420);
    F().FormMouseUp(Bouton::Gauche, false, 200, 420);
    EXPECT_EQ(doc->LitConfig(traitement, "HauteurFenetre"), "420");
}

TEST_F(FenetreSourisTest, BottomEdgeOfAStandardFormSizesTheFormsOfTheSameTabBook)
{
    Ecran(2, false, 2, true);   // two contexts in a tab book, one outside
    ASSERT_EQ(autres.size(), 2u);
    // There are no zones here, so nothing limits the height and 250 stands.
    F().FormMouseDown(Bouton::Gauche, false, 10, 398);
    TFenetreIntegree::EtatSouris e;
    e.Gauche = true;
    F().FormMouseMove(e, 10, 250);
    F().FormMouseUp(Bouton::Gauche, false, 10, 250);
    // The sibling in the tab book takes the new height; the form outside keeps its 400.
    EXPECT_EQ(autres[0]->hauteur, 250);
    EXPECT_EQ(autres[1]->hauteur, 400);
    // On this kind of screen the height is not written to the configuration, unlike the fixed form
    // above.
    EXPECT_EQ(doc->LitConfig(traitement, "HauteurFenetre"), "");
}

TEST_F(FenetreSourisTest, RightEdgeWritesTheFormWidthAndSizesEveryOtherForm)
{
    Ecran(2, false, 2);
    // Left padding 3 and right padding 4. With the left and right borders 1 and 2 set below, each
    // amount is different, so leaving one out would change the result.
    F().AffecteMarges(3, 0, 4, 0);
    F().EpaisseurBordureGauche = 1;
    F().EpaisseurBordureDroite = 2;
    // Moves without a button only change the pointer's shape: near x 600 for the right edge, near
    // y 400 for the bottom one, and back to the default in between.
    F().FormMouseMove({}, 597, 200);
    EXPECT_EQ(F().curseur, FormeCurseur::Horizontale);
    F().FormMouseMove({}, 300, 398);
    EXPECT_EQ(F().curseur, FormeCurseur::Verticale);
    F().FormMouseMove({}, 300, 200);
    EXPECT_EQ(F().curseur, FormeCurseur::Defaut);

    F().FormMouseDown(Bouton::Gauche, false, 597, 200);
    ASSERT_TRUE(F().GlisseBordDroit);
    TFenetreIntegree::EtatSouris e;
    e.Gauche = true;
    F().FormMouseMove(e, 500, 200);
    EXPECT_EQ(F().largeur, 500);
    F().FormMouseUp(Bouton::Gauche, false, 500, 200);
    // The configuration receives the usable width, not the window's: the 5 of the left strip, the
    // paddings and the borders are taken off, which gives 485. The other form is set to the full
    // 500.
    EXPECT_EQ(doc->LitConfig(traitement, "LargeurFenetre"), "485");   // 500 - 5 - 3 - 4 - 1 - 2
    EXPECT_EQ(autres[0]->largeur, 500);
    EXPECT_FALSE(F().GlisseBordDroit);
}

TEST_F(FenetreSourisTest, PrintLayoutRightEdgeCannotBeDraggedNorShowsItsPointer)
{
    Ecran(4, true);
    // Same point as in the previous test, where it showed the horizontal pointer.
    F().FormMouseMove({}, 597, 200);
    EXPECT_EQ(F().curseur, FormeCurseur::Defaut);
    F().FormMouseDown(Bouton::Gauche, false, 597, 200);
    // The press on the locked edge is treated as one on the surface, and its release must not
    // write a width.
    EXPECT_FALSE(F().GlisseBordDroit);
    F().FormMouseUp(Bouton::Gauche, false, 597, 200);
    EXPECT_EQ(doc->LitConfig(traitement, "LargeurFenetre"), "");
    F().FormMouseDown(Bouton::Gauche, false, 100, 398);   // the bottom edge still moves
    EXPECT_TRUE(F().GlisseBordBas);
}

TEST_F(FenetreSourisTest, EdgesStayStillWithoutMovableEdgesOrWhenTheButtonIsUp)
{
    Ecran(5);
    // With fixed edges the press at y 398 is an ordinary one on the surface, so no edge drag
    // starts.
    F().BordsMobiles = false;
    F().FormMouseDown(Bouton::Gauche, false, 200, 398);
    EXPECT_FALSE(F().GlisseBordBas);
    F().FormMouseUp(Bouton::Gauche, false, 200, 398);
    F().BordsMobiles = true;
    F().FormMouseDown(Bouton::Gauche, false, 200, 398);
    // The empty state says that no button is down. The window takes this as a release it never
    // received and gives up the drag without applying y 250, so no size was ever set.
    F().FormMouseMove({}, 200, 250);   // the button came up outside the window
    EXPECT_FALSE(F().GlisseBordBas);
    EXPECT_TRUE(F().tailles.empty());
}

// ---------------------------------------------------------------------------------------------
// Zone properties

TEST_F(FenetreSourisTest, ANewZoneWhosePropertiesAreCancelledDisappears)
{
    Ecran(2);
    auto& autre = F().Ajoute(300, 100, 50, 20);
    auto& z = F().Ajoute(100, 100, 50, 20);
    F().Clic(310, 110);
    // Shift makes the new zone both the current one and the second in the selection, so the
    // removal has to look for its frame instead of taking the first.
    F().Clic(110, 110, true);      // the new zone's frame is not the first one
    z.accepte = false;
    // Set by hand, to check that the removal clears this pointer too; it would otherwise point to
    // a deleted zone.
    F().ZoneSurvolee = &z;
    F().OuvreProprietesZone(true);
    EXPECT_EQ(F().ZoneCourante, nullptr);
    EXPECT_EQ(F().ZoneSurvolee, nullptr);
    // The whole selection goes, including the frame of the other zone, which itself stays in the
    // window. `z` is dead from here on and must not be read.
    EXPECT_TRUE(F().DonneSelection().empty());
    EXPECT_EQ(F().DonneStructure()->DonneListeZones(), (std::vector<TTableauZoneType*>{&autre}));
}

TEST_F(FenetreSourisTest, AcceptedOrRefusedEditsOfAZoneKeepItSelected)
{
    Ecran(2);
    auto& z = F().Ajoute(100, 100, 50, 20);
    F().Clic(110, 110);
    // Kept to tell the two outcomes apart: a refusal leaves this very frame selected, and the
    // editor is given it as its argument.
    TObjetADeplacer* avant = F().DonneSelection().front();
    z.accepte = false;
    F().OuvreProprietesZone(false);   // refused: nothing changes
    EXPECT_EQ(z.editions, 1);
    EXPECT_EQ(z.cadreRecu, avant);
    EXPECT_EQ(F().DonneSelection(), (std::vector<TObjetADeplacer*>{avant}));

    z.accepte = true;
    F().OuvreProprietesZone(false);   // accepted: selected again with a new frame
    EXPECT_EQ(z.editions, 2);
    // Compared by zone and not by frame, because the selection is made again after an accepted
    // edit and `avant` should no longer be relied on.
    EXPECT_EQ(F().Selectionnees(), (std::vector<const TTableauZoneType*>{&z}));
    EXPECT_EQ(F().DonneStructure()->DonneListeZones().size(), 1u);
}

TEST_F(FenetreSourisTest, PropertiesNeedACurrentZoneAndASelection)
{
    Ecran(2);
    auto& z = F().Ajoute(100, 100, 50, 20);
    // Neither a current zone nor a selection: nothing to edit. The second call has the current
    // zone but still no frame, and stops too. Although both pass true for a new zone, the zone is
    // not removed.
    F().OuvreProprietesZone(true);     // no selection
    F().ZoneCourante = &z;
    F().OuvreProprietesZone(true);
    EXPECT_EQ(z.editions, 0);
    EXPECT_EQ(F().DonneStructure()->DonneListeZones().size(), 1u);
}

// Model scripts reported by a double of the object-model service.
class ScriptsScriptes : public TServiceScriptsObjets {
public:
    // The result says whether the model route applies, and `s` receives the script chosen. False
    // sends the window to the zone's own editor; true with an empty script means the user left the
    // chooser, which cancels a new zone.
    bool ChoisitScriptObjet(TSurfaceConception*, std::string& s, TTableauZoneType*) override
    {
        ++choix;
        s = script;
        return modele;
    }
    // A false result counts as a cancelled creation, so the new zone is removed.
    bool ExecuteScriptModele(const std::string&, TTableauZoneType*, TObjetADeplacer*, TtplBlocQRB*,
                             TFormulaireQRB*) override
    {
        ++executions;
        return reussite;
    }
    bool modele = true, reussite = true;
    std::string script;
    int choix = 0, executions = 0;
};

TEST_F(FenetreSourisTest, ModelScriptsOfANewZone)
{
    // `gardee` tells whether the zone survives, `editions` how often its own editor opened. The
    // editor runs only in the case without a model: a script that ran takes its place.
    const struct {
        const char* nom;
        bool modele;
        const char* script;
        bool reussite;
        bool gardee;
        int editions;
    } cas[] = {
        {"no model: own editor", false, "", true, true, 1},
        {"chooser left", true, "", true, false, 0},
        {"script ran", true, "m.vbs", true, true, 0},
        {"script failed", true, "m.vbs", false, false, 0},
    };
    for (const auto& c : cas) {
        ScriptsScriptes scripts;
        scripts.modele = c.modele;
        scripts.script = c.script;
        scripts.reussite = c.reussite;
        // Declared after the double, so it is uninstalled before `scripts` is destroyed at the end
        // of each pass.
        plat::ServiceInstalle<TServiceScriptsObjets> installe(&scripts);
        Ecran(2);
        auto& z = F().Ajoute(100, 100, 50, 20);
        F().Clic(110, 110);
        F().OuvreProprietesZone(true);
        EXPECT_EQ(F().DonneStructure()->DonneListeZones().size(), c.gardee ? 1u : 0u) << c.nom;
        // When the zone was not kept, `z` refers to a deleted object, so its counter is read only
        // in the other case.
        if (c.gardee) {
            EXPECT_EQ(z.editions, c.editions) << c.nom;
            EXPECT_EQ(F().DonneSelection().size(), 1u) << c.nom;
        }
    }
}

TEST_F(FenetreSourisTest, ModelsAreNotOfferedOnAnAccessPanelNorForPrintInputZones)
{
    ScriptsScriptes scripts;
    plat::ServiceInstalle<TServiceScriptsObjets> installe(&scripts);
    Ecran(5);
    // This general setting turns the models off for the screen: the chooser is not even asked and
    // the zone's own editor opens at once.
    doc->EcritGeneral("TypePanneau", "5");
    auto& a = F().Ajoute(100, 100, 50, 20);
    F().Clic(110, 110);
    F().OuvreProprietesZone(true);
    EXPECT_EQ(scripts.choix, 0);
    EXPECT_EQ(a.editions, 1);

    // The new screen replaces the document, so the panel setting is gone and `a` is dead. Here the
    // print layout together with an input zone rules the models out. `choix` is not reset, so 0
    // covers both halves.
    Ecran(4, true);
    auto& b = F().Ajoute(100, 100, 50, 20, ZONE_SAISIE);
    F().Clic(110, 110);
    F().OuvreProprietesZone(true);
    EXPECT_EQ(scripts.choix, 0);
    EXPECT_EQ(b.editions, 1);
}

// ---------------------------------------------------------------------------------------------
// Bubble

TEST_F(FenetreSourisTest, BubbleLinesOnScreensAndPrintLayouts)
{
    Ecran(2);
    auto& a = F().Ajoute(105, 40, 50, 20);
    a.Id = "NOM";
    auto& b = F().Ajoute(200, 40, 60, 30, ZONE_SAISIE);
    b.MobileOk = true;
    // The bubble's two lines, "|" between them, as the pointer enters each zone.
    F().FormMouseMove({}, 110, 45);
    // The label is looked up instead of being written out, so the test does not depend on its
    // wording.
    std::string type;
    DonneLibelleTypeZone(ZONE_LIBELLE, type);
    ASSERT_EQ(F().bulles.size(), 1u);
    // The origin is given from the inner side of the left strip: the control is at x 105 and 105 -
    // 5 = 100. The vertical position and the size are shown unchanged.
    EXPECT_EQ(F().bulles.back(), "NOM : " + type + "|Origine : 100 px, 40 px - Taille : 50 px, 20 px");
    F().FormMouseMove({}, 210, 45);
    DonneLibelleTypeZone(ZONE_SAISIE, type);
    ASSERT_EQ(F().bulles.size(), 2u);
    // This zone was given no Id, so the line begins with the type; the suffix comes from MobileOk.
    EXPECT_EQ(F().bulles.back().substr(0, F().bulles.back().find('|')), type + " (pour Smartphone)");

    Ecran(4, true);
    auto& c = F().Ajoute(105, 40, 50, 20);
    // The millimetre fields are set apart from the pixels to show which ones are printed: 50 px at
    // 96 pixels per inch would give 13.23, while the bubble must say 13.20. Values are shown with
    // two decimals.
    c.GaucheMm = 26.5f;
    c.HautMm = 10.58f;
    c.LargeurMm = 13.2f;
    c.HauteurMm = 5.3f;
    F().FormMouseMove({}, 110, 45);
    ASSERT_FALSE(F().bulles.empty());
    const std::string& bulle = F().bulles.back();
    EXPECT_EQ(bulle.substr(bulle.find('|') + 1), "Origine : 26.50 mm, 10.58 mm - Taille : 13.20 mm, 5.30 mm");
}

TEST_F(FenetreSourisTest, BubbleShowsOncePerZoneEnteredAndHidesOffZones)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    auto& b = F().Ajoute(200, 100, 50, 20);
    F().FormMouseMove({}, 110, 110);
    F().FormMouseMove({}, 120, 112);   // same zone: nothing new
    EXPECT_EQ(F().bulles.size(), 1u);
    EXPECT_EQ(F().ZoneSurvolee, &a);
    // Still the x of the entering move: the later move to 120 in the same zone did not place the
    // bubble again.
    EXPECT_EQ(F().bulleX, 110);
    F().FormMouseMove({}, 210, 110);
    EXPECT_EQ(F().bulles.size(), 2u);
    EXPECT_EQ(F().ZoneSurvolee, &b);
    F().FormMouseMove({}, 300, 300);
    EXPECT_FALSE(F().bulleVisible);
    EXPECT_EQ(F().ZoneSurvolee, nullptr);
    // Leaving the zones cleared the hovered zone, so coming back to `b` counts as a new entry and
    // shows the bubble again, although `b` was the last one shown.
    F().FormMouseMove({}, 210, 110);
    EXPECT_TRUE(F().bulleVisible);
    // Leaving the window does the same as moving to empty space. No further move would arrive to
    // hide the bubble.
    F().FormMouseLeave();
    EXPECT_FALSE(F().bulleVisible);
    EXPECT_EQ(F().ZoneSurvolee, nullptr);
}

TEST_F(FenetreSourisTest, AZoneLeavingTheWindowIsForgotten)
{
    Ecran(2);
    auto& a = F().Ajoute(100, 100, 50, 20);
    // The zone is made current by the click and hovered by the move, so the window holds two
    // pointers to it and shows its bubble.
    F().Clic(110, 110);
    F().FormMouseMove({}, 110, 110);
    ASSERT_TRUE(F().bulleVisible);
    a.accepte = false;
    F().OuvreProprietesZone(true);   // a new zone refused: it leaves the window
    ASSERT_TRUE(F().DonneStructure()->DonneListeZones().empty());
    // The zone has been deleted by now. Both pointers must be cleared and the bubble hidden, or
    // the next mouse event would use a dead object.
    EXPECT_EQ(F().ZoneCourante, nullptr);
    EXPECT_EQ(F().ZoneSurvolee, nullptr);
    EXPECT_FALSE(F().bulleVisible);
}

} // namespace
