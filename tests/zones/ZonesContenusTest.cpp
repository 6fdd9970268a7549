// Menu, slide-show and palette zones: their line (the common part only), copy, the refresh that
// shows their content from the content service (nothing on standard lists and print layouts),
// and the wizard step: identifier, anchors and position in and out, frame moved, palette sized.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ContenusZones.h"
#include "zones/EditionContenuZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLSlide.h"

namespace {

// Replaces the real control, the frame and the content service with recording doubles, and runs
// the three zone classes against them. A refresh asks the installed service for a preview by the
// zone's Id and pushes it into ControleContenu, where the test reads it. The wizard step fills a
// TEditionContenu, hands it to the service, and on true copies the answer back to the zone and to
// the frame. The fixture installs the registry and the service for the length of a test, and
// Charge chooses the screen that zones made after it belong to.
class ControleContenu : public FauxControle,
                        public TControleTitre,
                        public TControleMenu,
                        public TControleSlide,
                        public TControlePalette {
public:
    void AffecteTitre(const std::string& t) override { titre = t; }
    std::string DonneTitre() const override { return titre; }
    void AffecteVertical(bool v) override { vertical = v; }
    void AjouteItem(const std::string& t) override { items.push_back(t); }
    void VideItems() override { items.clear(); }
    // The counter tells a refresh that showed nothing from one that never reached the control,
    // which an empty list alone could not.
    void AfficheSlide(const TApercuSlide& s) override { slide = s.Images; ++affichages; }
    void AfficheBoutons(const TApercuPalette& p) override { boutons = p.Images; ++affichages; }

    std::string titre;
    bool vertical = false;
    std::vector<std::string> items, slide, boutons;
    int affichages = 0;
};

class FauxCadre : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { gauche = x; }
    void FixeHaut(int y) override { haut = y; }
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    // The value -1 means that the setter was not called, which lets a test prove that a frame was
    // left alone.
    int gauche = -1, haut = -1, largeur = -1, hauteur = -1;
};

// Contents by name; the wizard renames, moves and reanchors as scripted.
class FauxContenus : public TServiceContenusZones {
public:
    bool ApercuMenu(TtplBlocQRB*, const std::string& nom, TApercuMenu& a) override
    {
        ++lectures;
        // M1 is the one menu with content. Another name returns false with the preview untouched,
        // which is how the refresh meets a menu without items.
        if (nom != "M1")
            return false;
        a.Vertical = true;
        a.Items = {"Clients", "Quitter"};
        return true;
    }
    bool ApercuSlide(TtplBlocQRB*, const std::string& nom, TApercuSlide& a) override
    {
        ++lectures;
        a.RepertoireFixeOk = true;
        a.Images = {nom + ".png"};
        return true;
    }
    bool ApercuPalette(TtplBlocQRB*, TFormulaireQRB* f, const std::string& nom, TApercuPalette& a) override
    {
        ++lectures;
        // Kept so that a test can check that the palette passes its screen's form along with the
        // name.
        formulaireVu = f;
        a.Images = {nom + "-1.png", nom + "-2.png"};
        return true;
    }
    bool Edite(TEditionContenu& e)
    {
        // The request is copied before it is changed, so vu shows what the zone sent in and not
        // the answer. On refusal e goes back unchanged.
        vu = e;
        if (!reponse)
            return false;
        e.Id = nouvelId;
        e.Gauche = 40;
        e.Haut = 50;
        e.AncrageHorizontal = 2;
        e.AncrageVertical = 3;
        e.ClasseCSS = "outils";
        e.NombreBoutons = 3;
        e.LargeurBouton = 32;
        e.HauteurBouton = 32;
        e.IntervalleBoutons = 4;
        return true;
    }
    bool EditeMenu(TEditionContenu& e) override { return Edite(e); }
    bool EditeSlide(TEditionContenu& e) override { return Edite(e); }
    bool EditePalette(TEditionContenu& e) override { return Edite(e); }

    bool reponse = true;
    std::string nouvelId = "NOUVEAU";
    TEditionContenu vu;
    TFormulaireQRB* formulaireVu = nullptr;
    int lectures = 0;
};

// Builds the text of a QRB with one screen of the given type holding one empty form. The general
// block is written ahead of it for print layouts alone.
std::string Ecran(int type, bool impression)
{
    return std::string(impression ? "[tpl_general]\n    Impression=1\n[/tpl_general]\n" : "") +
           "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(type) +
           "\n    [/tpl_config]\n    [tpl_formulaire:Hauteur=200]\n    [/tpl_formulaire]\n[/tpl_traitement]\n";
}

class ZonesContenus : public ::testing::Test {
protected:
    ZonesContenus()
    {
        InscritModelesZones(registre);
        // ControleContenu implements the title, menu, slide and palette interfaces together, so
        // one double serves the three zone codes.
        for (std::uint16_t c : {ZONE_MENU, ZONE_SLIDE, ZONE_PALETTE})
            registre.InscritControle(c, &FabriqueDouble<ControleContenu>);
        // Three different offsets, so that a position which forgets one or mixes them up gives a
        // wrong number in the wizard test.
        fenetre.LargeurBande = 5;
        fenetre.LargeurPanneauGauche = 7;
        fenetre.HauteurPanneauHaut = 3;
        Charge(2, false);
    }
    // Replaces doc, so zones have to be made after this call: Zone() takes their block from the
    // current document. With avecFormulaire false the document still has its form, but the
    // window's structure points to none.
    void Charge(int type, bool impression, bool avecFormulaire = true)
    {
        doc = Document(Ecran(type, impression));
        doc->Impression = impression;
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // Uses at(), so a document without a form throws here instead of leaving a bad pointer.
        formulaire = f.at(0);
        fenetre.DonneStructure()->Formulaire = avecFormulaire ? formulaire : nullptr;
    }
    template <class Z>
    std::unique_ptr<Z> Zone(const char* id)
    {
        auto z = std::make_unique<Z>(fenetre.DonneStructure(), doc->TrouveBloc("tpl_traitement", 0));
        z->Id = id;
        z->CreeControle(&fenetre, 112, 53, 60, 30);
        return z;
    }
    // The cast goes to a reference, so a control of another class throws std::bad_cast and fails
    // the test at that point.
    static ControleContenu& Ctrl(TTableauZoneType& z) { return dynamic_cast<ControleContenu&>(*z.Controle); }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    TFormulaireQRB* formulaire = nullptr;
    FausseFenetre fenetre;
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> installe{&registre};
    FauxContenus contenus;
    // Declared after contenus, so it is destroyed first and the service is no longer installed
    // through it when the double goes.
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
};

TEST_F(ZonesContenus, LinesHoldTheCommonPartOnly)
{
    const std::pair<std::unique_ptr<TTableauZoneType>, const char*> cas[] = {
        {Zone<TZoneTypeHTMLMenu>("M1"), "OBJET_MENU_HTML"},
        {Zone<TZoneTypeHTMLSlide>("S1"), "OBJET_SLIDE_HTML"},
        {Zone<TZoneTypeHTMLPalette>("P1"), "OBJET_PALETTE_HTML"},
    };
    for (const auto& [z, mot] : cas) {
        std::string base, ligne;
        // The qualified call bypasses the override and gives the base text. The zone's own line
        // must add nothing to it but the closing bracket and the line end.
        z->TTableauZoneType::EcritLigneZone(base, "        ");
        z->EcritLigneZone(ligne, "        ");
        EXPECT_EQ(ligne, base + "]\r\n");
        EXPECT_EQ(ligne.rfind(std::string("        [Type=") + mot + ",Id=", 0), 0u);
    }
}

TEST_F(ZonesContenus, SmartphoneMarkerOnSlideAndPaletteOnly)
{
    for (auto [code, marque] : {std::pair{ZONE_MENU, false}, std::pair{ZONE_SLIDE, true}, {ZONE_PALETTE, true}}) {
        std::unique_ptr<TTableauZoneType> z(registre.CreeZone(code, fenetre.DonneStructure(),
                                                              doc->TrouveBloc("tpl_traitement", 0)));
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->CodeType, code);
        z->MobileOk = true;
        // CreeControle is called through the concrete class, so that each class's own version runs
        // and decides about the marker. MobileOk is true for the menu too, yet its control must
        // stay unmarked.
        if (code == ZONE_MENU)
            static_cast<TZoneTypeHTMLMenu&>(*z).CreeControle(&fenetre, 0, 0, 0, 0);
        else if (code == ZONE_SLIDE)
            static_cast<TZoneTypeHTMLSlide&>(*z).CreeControle(&fenetre, 0, 0, 0, 0);
        else
            static_cast<TZoneTypeHTMLPalette&>(*z).CreeControle(&fenetre, 0, 0, 0, 0);
        EXPECT_EQ(Ctrl(*z).marqueur, marque) << code;
    }
}

TEST_F(ZonesContenus, CopyTakesTheNewIdentifierAndTheSourceBox)
{
    auto m = Zone<TZoneTypeHTMLMenu>("M1");
    m->AncrageVertical = 2;
    m->Controle->AffecteBordures(1, 1, 1, 1);
    // No size is taken from the arguments: the position is the new 117, but the total width,
    // borders included, equals the source's.
    TZoneTypeHTMLMenu copie(*m, &fenetre, 117, 58, 60, 30, "M2");
    EXPECT_EQ(copie.Id, "M2");
    EXPECT_EQ(copie.AncrageVertical, 2);
    EXPECT_EQ(copie.Controle->DonneGauche(), 117);
    EXPECT_EQ(copie.Controle->DonneLargeurTotale(), m->Controle->DonneLargeurTotale());
    // The source is a temporary that dies at the end of this statement, so the copy must not
    // depend on it when its Id is read next.
    TZoneTypeHTMLPalette p(*Zone<TZoneTypeHTMLPalette>("P1"), nullptr, 0, 0, 0, 0, "");
    EXPECT_EQ(p.Id, "P1");
}

TEST_F(ZonesContenus, RefreshShowsTheContentEachTimeAfresh)
{
    auto m = Zone<TZoneTypeHTMLMenu>("M1");
    m->ActualiseControle(true);
    // The second refresh must empty the list before filling it; without that the menu would hold
    // four items instead of two.
    m->ActualiseControle(true);
    EXPECT_EQ(Ctrl(*m).titre, "M1");
    EXPECT_TRUE(Ctrl(*m).vertical);
    EXPECT_EQ(Ctrl(*m).items, (std::vector<std::string>{"Clients", "Quitter"}));
    // A menu without content shows no item.
    m->Id = "M9";
    m->ActualiseControle(true);
    EXPECT_TRUE(Ctrl(*m).items.empty());
    EXPECT_FALSE(Ctrl(*m).vertical);

    auto s = Zone<TZoneTypeHTMLSlide>("S1");
    s->ActualiseControle(true);
    EXPECT_EQ(Ctrl(*s).slide, std::vector<std::string>{"S1.png"});
    auto p = Zone<TZoneTypeHTMLPalette>("P1");
    p->ActualiseControle(true);
    EXPECT_EQ(Ctrl(*p).boutons, (std::vector<std::string>{"P1-1.png", "P1-2.png"}));
    EXPECT_EQ(contenus.formulaireVu, formulaire);
}

TEST_F(ZonesContenus, NoRefreshAtAllOnStandardListsAndPrintLayouts)
{
    // The second pair uses type 2, a screen that does refresh normally, so the print layout alone
    // must be enough to stop it.
    for (auto [type, impression] : {std::pair{0, false}, std::pair{2, true}}) {
        Charge(type, impression);
        std::unique_ptr<TTableauZoneType> zones[] = {Zone<TZoneTypeHTMLMenu>("M1"), Zone<TZoneTypeHTMLSlide>("S1"),
                                                     Zone<TZoneTypeHTMLPalette>("P1")};
        // Reset after the zones are made, so that a read counted at the end can only come from the
        // refresh.
        contenus.lectures = 0;
        for (auto& z : zones) {
            z->Systeme = true;
            z->ActualiseControle(true);
            EXPECT_TRUE(Ctrl(*z).visible);   // the base part is skipped too
            EXPECT_EQ(Ctrl(*z).affichages, 0);
            EXPECT_TRUE(Ctrl(*z).titre.empty());
        }
        EXPECT_EQ(contenus.lectures, 0);
    }
}

TEST_F(ZonesContenus, WizardOkRenamesMovesTheFrameAndMarksTheQrbModified)
{
    auto m = Zone<TZoneTypeHTMLMenu>("M1");
    m->AncrageHorizontal = 1;
    m->AncrageVertical = 2;
    FauxCadre cadre;
    EXPECT_TRUE(m->AfficheProprietes(&fenetre, &cadre, false));
    // In: the position relative to the content area (left strip and margin panels taken off).
    EXPECT_EQ(contenus.vu.Id, "M1");
    // 112 - 5 - 7 gives 100 and 53 - 3 gives 50. The reverse step adds the same offsets, so the
    // answer 40, 50 puts the frame at 52, 53.
    EXPECT_EQ(contenus.vu.Gauche, 112 - 5 - 7);
    EXPECT_EQ(contenus.vu.Haut, 53 - 3);
    EXPECT_EQ(contenus.vu.AncrageVertical, 2);
    EXPECT_EQ(contenus.vu.Ecran, doc->TrouveBloc("tpl_traitement", 0));
    // Out.
    EXPECT_EQ(m->Id, "NOUVEAU");
    EXPECT_EQ(m->AncrageHorizontal, 2);
    EXPECT_EQ(m->AncrageVertical, 3);
    // The answer carried the class outils, but a menu does not take it over, unlike the palette
    // further down.
    EXPECT_EQ(m->ClasseCSS, "");
    EXPECT_EQ(cadre.gauche, 40 + 5 + 7);
    EXPECT_EQ(cadre.haut, 50 + 3);
    // Still -1: a menu moves its frame and leaves its size alone.
    EXPECT_EQ(cadre.largeur, -1);
    EXPECT_TRUE(fenetre.modifie);
    EXPECT_EQ(Ctrl(*m).titre, "NOUVEAU");

    // The slide show keeps its vertical anchor.
    auto s = Zone<TZoneTypeHTMLSlide>("S1");
    s->AncrageVertical = 2;
    EXPECT_TRUE(s->AfficheProprietes(&fenetre, nullptr, false));
    // The answer asked for vertical anchor 3. The zone keeps 2 and takes just the horizontal
    // anchor.
    EXPECT_EQ(s->AncrageVertical, 2);
    EXPECT_EQ(s->AncrageHorizontal, 2);
}

TEST_F(ZonesContenus, WizardCancelChangesNothing)
{
    contenus.reponse = false;
    auto m = Zone<TZoneTypeHTMLMenu>("M1");
    FauxCadre cadre;
    EXPECT_FALSE(m->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(m->Id, "M1");
    EXPECT_EQ(cadre.gauche, -1);
    EXPECT_FALSE(fenetre.modifie);
}

TEST_F(ZonesContenus, PaletteTakesItsButtonsSizeAndNeedsAForm)
{
    auto p = Zone<TZoneTypeHTMLPalette>("P1");
    FauxCadre cadre;
    EXPECT_TRUE(p->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(contenus.vu.Formulaire, formulaire);
    EXPECT_EQ(p->ClasseCSS, "outils");
    // Three buttons of 32 with two gaps of 4 make 104. The height is that of one button, as they
    // stand in a row.
    EXPECT_EQ(p->Controle->DonneLargeurContenu(), 3 * 32 + 2 * 4);
    EXPECT_EQ(p->Controle->DonneHauteurContenu(), 32);
    EXPECT_EQ(cadre.largeur, p->Controle->DonneLargeurTotale());
    EXPECT_EQ(cadre.hauteur, p->Controle->DonneHauteurTotale());

    Charge(2, false, false);
    auto sansFormulaire = Zone<TZoneTypeHTMLPalette>("P2");
    // Clears the request recorded for P1. If the wizard were opened without a form, vu would then
    // hold the identifier P2.
    contenus.vu = {};
    EXPECT_FALSE(sansFormulaire->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(contenus.vu.Id, "");
}

// The width is n buttons plus n - 1 gaps. With no button that would be 0 - 4 = -4, which must come
// out as 0; with a gap of -20, two buttons of 10 give exactly 20 - 20 = 0.
TEST(LargeurPalette, NeverNegative)
{
    const std::tuple<int, int, int, int> cas[] = {
        {3, 32, 4, 104}, {1, 32, 4, 32}, {0, 32, 4, 0}, {0, 32, 0, 0}, {2, 10, -20, 0},
    };
    for (const auto& [n, l, i, attendu] : cas)
        EXPECT_EQ(detail::LargeurPalette(n, l, i), attendu) << n << " " << l << " " << i;
}

} // namespace
