// Zone base class: languages, copies, ownership, positioning, smartphone rows, field names.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"

namespace {

// Checks what zones share whatever their type: texts per language, ownership of controls,
// positioning, row numbers for smartphones, copying, field names and removal of their entries,
// then the box arithmetic of the controls themselves. The fixture parses a screen with two forms
// and ties each form to the surface of one fake window, in both directions. Zones are built on
// those surfaces, and their effects are read back from fake controls or from the document.
const char* Ecran = "[tpl_traitement]\n"
                    "    [tpl_config]\n"
                    "        TypeTraitement=2\n"
                    "    [/tpl_config]\n"
                    "    [tpl_contexte]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n"
                    "[/tpl_traitement]\n";

class ZoneBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        ASSERT_EQ(f.size(), 2u);
        f[0]->Surface = fenetre1.DonneStructure();
        f[1]->Surface = fenetre2.DonneStructure();
        fenetre1.DonneStructure()->Formulaire = f[0];
        fenetre2.DonneStructure()->Formulaire = f[1];
    }
    void TearDown() override
    {
        // The windows are declared after doc and so are destroyed before it. Without this loop the
        // forms would be left pointing at surfaces that no longer exist.
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        for (auto* x : f)
            x->Surface = nullptr;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // The surface becomes the owner; the returned pointer is a handle that the test must not
    // delete.
    ZoneTest* Ajoute(FausseFenetre& f, std::uint16_t code = 1001)
    {
        auto* z = new ZoneTest(f.DonneStructure(), Traitement(), code);
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return z;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    FausseFenetre fenetre1, fenetre2;
};

TEST_F(ZoneBase, LanguagesSplitIntoStandardAndOther)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    EXPECT_EQ(z.BulleAide->DonneNombre(), 2);
    EXPECT_EQ(z.IndicateurSaisie->DonneNombre(), 2);
    EXPECT_EQ(z.BulleAideUTF8->DonneNombre(), 1);
    EXPECT_EQ(z.IndicateurSaisieUTF8->DonneNombre(), 1);
    // This list is not split: its 3 texts match the 2 standard ones plus the 1 kept in UTF-8 by
    // the other lists.
    EXPECT_EQ(z.ValeurVirtuellePrivee->DonneNombre(), 3);
}

TEST_F(ZoneBase, OwnershipInAnyOrder)
{
    // The zone destroys its control.
    bool detruit = false;
    {
        ZoneTest z(fenetre1.DonneStructure(), Traitement());
        z.CreeControle(&fenetre1, 0, 0, 10, 10)->detruit = &detruit;
    }
    EXPECT_TRUE(detruit);
    // A control destroyed first leaves the zone without control.
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    // The control has to tell its zone that it is going, or the zone would delete it a second time
    // at the end of the test.
    delete z.CreeControle(&fenetre1, 0, 0, 10, 10);
    EXPECT_EQ(z.DonneControle(), nullptr);
    z.Positionne(1, 1, 5, 5);
    z.MarqueMobile(true, false);
    // A window destroyed frees its zones, the zones of a container's surface with them.
    detruit = false;
    bool detruitInterne = false;
    {
        // Destruction runs down a chain: the window's surface frees cadre, cadre its control, the
        // control the inner window, whose surface frees dedans and its control. The two flags
        // watch both ends.
        FausseFenetre f;
        auto* cadre = new ZoneTest(f.DonneStructure(), Traitement(), 1006);
        f.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(cadre));
        auto* interne = new FausseFenetre;
        cadre->CreeControle(&f, 0, 0, 100, 100, interne)->detruit = &detruit;
        auto* dedans = new ZoneTest(interne->DonneStructure(), Traitement());
        interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
        dedans->CreeControle(interne, 1, 1, 10, 10)->detruit = &detruitInterne;
    }
    EXPECT_TRUE(detruit);
    EXPECT_TRUE(detruitInterne);
}

TEST_F(ZoneBase, PositionneTakesOuterSizes)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    FauxControle* c = z.CreeControle(&fenetre1, 10, 10, 100, 20);
    c->AffecteMarges(4, 4, 4, 4);
    c->AffecteBordures(1, 1, 1, 1);
    c->Redimensionne();
    // Content 100 plus margins 4 + 4 and borders 1 + 1 gives 110; the height goes from 20 to 30 in
    // the same way.
    EXPECT_EQ(c->DonneLargeurTotale(), 110);
    // Reset so that the next check sees the effect of Positionne alone: the same place and outer
    // size must not mark the window as modified.
    fenetre1.modifie = false;
    z.Positionne(10, 10, 110, 30);
    EXPECT_FALSE(fenetre1.modifie);
    // A size of -1 keeps the current one, so this is a pure move.
    z.Positionne(15, 12, -1, -1);
    EXPECT_TRUE(fenetre1.modifie);
    EXPECT_EQ(c->gauche, 15);
    EXPECT_EQ(c->DonneLargeurContenu(), 100);
    z.Positionne(15, 12, 60, 40);
    EXPECT_EQ(c->DonneLargeurContenu(), 50);
    EXPECT_EQ(c->DonneHauteurContenu(), 30);
    EXPECT_EQ(c->largeur, 60);
    // Print layout: the outer size is the content size.
    doc->Impression = true;
    // The document and the control hold separate print flags, and the test sets both.
    c->Impression = true;
    z.Positionne(15, 12, 70, 45);
    EXPECT_EQ(c->DonneLargeurContenu(), 70);
    EXPECT_EQ(c->DonneHauteurContenu(), 45);
}

TEST_F(ZoneBase, NewZoneWithoutSelectionFrameSizesItsControl)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    FauxControle* c = z.CreeControle(&fenetre1, 10, 10, 100, 20);
    c->AffecteMarges(2, 2, 2, 2);
    c->Redimensionne();
    // The sizes given are outer ones: 124 - 2 - 2 leaves 120 of content, and 24 - 2 - 2 leaves 20.
    z.AppliqueGeometrie(nullptr, 30, 40, 124, 24);
    EXPECT_EQ(c->gauche, 30);
    EXPECT_EQ(c->haut, 40);
    EXPECT_EQ(c->DonneLargeurContenu(), 120);
    EXPECT_EQ(c->DonneHauteurContenu(), 20);
    // Without a control nothing happens.
    ZoneTest sans(fenetre1.DonneStructure(), Traitement());
    sans.AppliqueGeometrie(nullptr, 1, 2, 3, 4);
}

TEST_F(ZoneBase, SmartphoneRows)
{
    ZoneTest* a = Ajoute(fenetre1);
    a->CreeControle(&fenetre1, 0, 0, 10, 10);
    a->MobileOk = true;
    a->MarqueMobile(true, false);
    EXPECT_EQ(a->Row, 1);
    EXPECT_TRUE(static_cast<FauxControle*>(a->Controle)->marqueur);

    ZoneTest* b = Ajoute(fenetre2);
    b->MobileOk = true;
    b->Row = 4;
    ZoneTest* c = Ajoute(fenetre1);
    c->MobileOk = true;
    // The new row is the highest one over both forms plus one: b holds 4 on the other form, so c
    // gets 5. Neither b nor c has a control, so numbering does not depend on it.
    c->MarqueMobile(true, false);
    EXPECT_EQ(c->Row, 5);
    // The highest zone numbered again moves one row down.
    c->MarqueMobile(true, false);
    EXPECT_EQ(c->Row, 6);

    // Inside a container: the contained zone counts, the container itself does not.
    ZoneTest* cadre = Ajoute(fenetre1, 1006);
    cadre->MobileOk = true;
    cadre->Row = 50;
    auto* interne = new FausseFenetre;
    cadre->CreeControle(&fenetre1, 0, 0, 100, 100, interne);
    auto* dedans = new ZoneTest(interne->DonneStructure(), Traitement());
    interne->DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(dedans));
    dedans->MobileOk = true;
    dedans->Row = 7;
    // Skips the container's 50 and takes dedans at 7 as the highest, which gives 8. Counting the
    // container would have given 51.
    c->MarqueMobile(true, false);
    EXPECT_EQ(c->Row, 8);
    c->MarqueMobile(false, true);
    EXPECT_EQ(c->Row, 8);

    // A copy gets its own new row, column 0 and no marker until it has a control.
    c->Col = 2;
    ZoneTest copie(*c);
    EXPECT_EQ(copie.Row, 9);
    EXPECT_EQ(copie.Col, 0);
    EXPECT_EQ(copie.DonneControle(), nullptr);
    EXPECT_EQ(copie.ListeChampsFormules->DonneNombre(), 0);
}

TEST_F(ZoneBase, CopyTakesSettingsAndListsDeeply)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement(), 1005);
    z.Id = "A";
    *z.BulleAide->DonneChaine(0) = "aide";
    *z.BulleAideUTF8->DonneChaine(0) = "\xD0\x98";
    z.MargeGauche = 3;
    z.LargeurMinimale = 100;
    z.GaucheMm = 5;
    z.CreeControle(&fenetre1, 0, 0, 10, 10);
    ZoneTest copie(z);
    EXPECT_EQ(copie.CodeType, 1005);
    EXPECT_EQ(copie.Id, "A");
    EXPECT_EQ(copie.MargeGauche, 3);
    EXPECT_EQ(copie.LargeurMinimale, 100);
    // The position in millimetres is not carried over, unlike the margin and the minimum width.
    EXPECT_EQ(copie.GaucheMm, 0.0f);
    EXPECT_EQ(copie.DonneControle(), nullptr);
    EXPECT_EQ(copie.ComposantProprietaire, nullptr);
    *z.BulleAide->DonneChaine(0) = "autre";
    // Read after the source text was changed to autre, so the copy must hold its own list and not
    // share the source's.
    EXPECT_EQ(*copie.BulleAide->DonneChaine(0), "aide");
    EXPECT_EQ(*copie.BulleAideUTF8->DonneChaine(0), "\xD0\x98");
}

TEST_F(ZoneBase, SystemZoneIsHidden)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    FauxControle* c = z.CreeControle(&fenetre1, 0, 0, 10, 10);
    z.ActualiseControle(true);
    EXPECT_TRUE(c->visible);
    // The flag has no effect until the next ActualiseControle, where it wins over the true passed
    // in.
    z.Systeme = true;
    z.ActualiseControle(true);
    EXPECT_FALSE(c->visible);
}

TEST_F(ZoneBase, FieldNameAndType)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    z.Id = "CLIENT.NOM";
    EXPECT_EQ(z.DonneNomChamp(), "NOM");
    EXPECT_EQ(z.DonneTypeChamp(nullptr), "A");
    // The format is stored under the full name with its prefix, while DonneNomChamp drops the
    // prefix. Before this entry exists the type is A; afterwards N2 gives its letter, N.
    TtplBlocQRB::EcritFormatZone(Traitement(), "CLIENT.NOM", "N2");
    EXPECT_EQ(z.DonneTypeChamp(nullptr), "N");
    z.Id = "NOM";
    EXPECT_EQ(z.DonneNomChamp(), "NOM");
    std::string mot = "x";
    z.DonneMotCleType(mot);
    EXPECT_EQ(mot, "OBJET_LIBELLE_HTML");
}

TEST_F(ZoneBase, DeletingAZoneRemovesItsEntries)
{
    std::vector<TFormulaireQRB*> f;
    doc->RecenseFormulaires(f);
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    z.Id = "Z1";
    z.ComposantProprietaire = &fenetre1;
    for (const char* b : {"tpl_style_creation", "tpl_style_toujours", "tpl_formule_creation", "tpl_formule_toujours"})
        TFormulaireQRB::EcritFormuleZone(f[0], b, "Z1", "x");
    TFormulaireQRB::EcritFormuleZone(f[0], "tpl_formule_toujours", "Z1_LINK", "y");
    TFormulaireQRB::EcritFormuleZone(f[0], "tpl_formule_toujours", "Z2", "z");
    // Clears the zone's name from the four blocks of its form and also the derived Z1_LINK entry.
    // Z2 must stay, so the removal is bound to this zone's names and does not empty the block.
    z.SupprimeFormulesEtStyles();
    for (const char* b : {"tpl_style_creation", "tpl_style_toujours", "tpl_formule_creation", "tpl_formule_toujours"})
        EXPECT_EQ(TFormulaireQRB::LitFormuleZone(f[0], b, "Z1"), "") << b;
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(f[0], "tpl_formule_toujours", "Z1_LINK"), "");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(f[0], "tpl_formule_toujours", "Z2"), "z");
}

// ------------------------------------------------------------------ control box

TEST(AdvControle, ScreenBoxAndPanels)
{
    FauxControle c;
    EXPECT_EQ(c.placements, 0);
    c.AffecteMarges(4, 4, 4, 4);
    // The order is left, top, right, bottom. With margins of 4 and a content of 100 x 20, the box
    // is 100 + 8 + 1 + 3 = 112 wide and 20 + 8 + 2 + 4 = 34 high. The bottom panel then starts at
    // 34 - 4 = 30 and the right one at 112 - 3 = 109.
    c.AffecteBordures(1, 2, 3, 4);
    EXPECT_EQ(c.RectHaut.Hauteur, 2);
    EXPECT_EQ(c.RectGauche.Largeur, 1);
    EXPECT_EQ(c.placements, 0);
    c.AffecteTailleContenu(100, 20);
    EXPECT_EQ(c.placements, 1);
    EXPECT_EQ(c.largeur, 112);
    EXPECT_EQ(c.hauteur, 34);
    EXPECT_EQ(c.RectBas.Haut, 30);
    EXPECT_EQ(c.RectBas.Largeur, 112);
    EXPECT_EQ(c.RectDroit.Gauche, 109);
    EXPECT_EQ(c.RectDroit.Hauteur, 34);
    EXPECT_EQ(c.RectGauche.Hauteur, 34);
    EXPECT_EQ(c.RectHaut.Largeur, 112);
}

TEST(AdvControle, PrintBoxCollapsesToTheContent)
{
    FauxControle c;
    c.Impression = true;
    c.AffecteMarges(4, 4, 4, 4);
    c.AffecteBordures(1, 1, 1, 1);
    c.AffecteTailleContenu(100, 20);
    EXPECT_EQ(c.largeur, 100);
    EXPECT_EQ(c.hauteur, 20);
    // Panels lie inside the content box when printing: 20 - 1 = 19 here and 100 - 1 = 99 for the
    // right one.
    EXPECT_EQ(c.RectBas.Haut, 19);
    EXPECT_EQ(c.RectDroit.Gauche, 99);

    FauxControle copie(false);
    // Takes over the print and border flags, although copie was built with false, and the content
    // size, without triggering a placement.
    copie.CopieGeometrie(c);
    EXPECT_TRUE(copie.Impression);
    EXPECT_TRUE(copie.AvecBordures);
    EXPECT_EQ(copie.MargeGauche, 0);
    EXPECT_EQ(copie.LargeurBordureHaut, 0);
    EXPECT_EQ(copie.DonneLargeurContenu(), 100);
    EXPECT_EQ(copie.placements, 0);
}

TEST(AdvControle, WithoutBoxFlagWidthsCountButNoPanel)
{
    FauxControle c(false);
    c.AffecteBordures(2, 2, 2, 2);
    EXPECT_EQ(c.RectHaut.Hauteur, 0);
    c.AffecteTailleContenu(10, 10);
    // The borders still widen the box, 10 + 2 + 2 = 14, but the panels keep their zero sizes.
    EXPECT_EQ(c.largeur, 14);
    EXPECT_EQ(c.RectBas.Haut, 0);
}

// Frames are the designer's; a fake one shows the inspector's sizes go through it.
class FauxCadre : public TObjetADeplacer {
public:
    void FixeGauche(int x) override { g = x; }
    void FixeHaut(int y) override { h = y; }
    void FixeLargeur(int v) override { l = v; }
    void FixeHauteur(int v) override { ht = v; }
    int DonneLargeur() const override { return l; }
    int DonneHauteur() const override { return ht; }
    int g = 0, h = 0, l = 0, ht = 0;
};

TEST_F(ZoneBase, InspectorGeometryGoesThroughTheFrame)
{
    ZoneTest z(fenetre1.DonneStructure(), Traitement());
    FauxControle* c = z.CreeControle(&fenetre1, 10, 10, 100, 20);
    FauxCadre cadre;
    z.AppliqueGeometrie(&cadre, 1, 2, 3, 4);
    // The sum 1 + 2 + 3 + 4 shows that the values reached the frame. The control stays at 10
    // because a zone given a frame leaves the move to it, and this fake one just records.
    EXPECT_EQ(cadre.g + cadre.h + cadre.l + cadre.ht, 10);
    EXPECT_EQ(c->gauche, 10);
}

} // namespace
