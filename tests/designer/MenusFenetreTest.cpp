// The palette and zone menus of a design window: their lines by panel kind, and what each tag
// does when chosen.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "designer/FenetreIntegree.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "tests/designer/FenetreConcepteur.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/ObjetADeplacer.h"

namespace {

using namespace plat::litteraux;
using Lignes = std::vector<std::string>;
using Surface = TFenetreIntegree::MenuSurface;

// A window that records what the menus ask of the widget side and of the dialogs.
class FenetreMenus : public FenetreConcepteur {
public:
    // Each override stores its argument in call order and does nothing else, so the tests compare
    // whole vectors and a missing, extra or misplaced call shows up.
    void MarqueModifie(bool m) override { marques.push_back(m); }
    void FixeCurseur(FormeCurseur f) override { curseur = f; }
    void PosteOuvreProprietes(int nouveau) override { postes.push_back(nouveau); }
    bool OuvreDlgAlignement() override { return dialogue("alignement"); }
    bool OuvreDlgRetaillage() override { return dialogue("retaillage"); }
    bool OuvreFenOrdreCreationObjet() override { return dialogue("ordre"); }
    // Keeps the zone pointer without owning it. The second value is the flag of the call: true for
    // the front command, false for the back command.
    void EmpileControle(TTableauZoneType* z, bool devant) override { empilements.emplace_back(z, devant); }

    // Logs the dialog and answers at once with reponseDialogue, so no real dialog opens and the
    // test decides beforehand whether it ends in OK or Cancel.
    bool dialogue(const std::string& nom)
    {
        dialogues.push_back(nom);
        return reponseDialogue;
    }

    std::vector<bool> marques;
    FormeCurseur curseur = FormeCurseur::Defaut;
    std::vector<int> postes;
    std::vector<std::string> dialogues;
    bool reponseDialogue = false;
    std::vector<std::pair<TTableauZoneType*, bool>> empilements;
};

// "caption=tag" for commands, "title:caption", "empty", "-".
Lignes Decrit(const TMenuSurgissant& m)
{
    // Turns a menu into plain strings that compare in one EXPECT_EQ, and checks on the way what
    // the strings leave out: titles and empty lines are inactive, separators carry tag -1 and have
    // no click handler, commands have one. Only top-level entries are walked, not their sub-items.
    Lignes l;
    for (const auto& e : m.Entrees) {
        switch (e->Genre) {
        case GenreEntreeMenu::Titre:
            EXPECT_FALSE(e->Actif);
            l.push_back("title:" + e->Libelle);
            break;
        case GenreEntreeMenu::LigneVide:
            EXPECT_FALSE(e->Actif);
            EXPECT_EQ(e->Libelle, "");
            l.push_back("empty");
            break;
        case GenreEntreeMenu::Separateur:
            EXPECT_EQ(e->Tag, -1);
            EXPECT_FALSE(e->AvecClic());
            l.push_back("-");
            break;
        case GenreEntreeMenu::Commande:
            EXPECT_TRUE(e->AvecClic());
            // The tag is part of the text, so a right caption on a wrong command fails too:
            // "Saisie" with tag 1000 becomes "Saisie=1000".
            l.push_back(e->Libelle + "=" + std::to_string(e->Tag));
            break;
        }
    }
    return l;
}

Lignes Concat(std::initializer_list<Lignes> parts)
{
    // Joins the blocks in the order given, which is also the order expected in the menu. An empty
    // block adds nothing.
    Lignes r;
    for (const Lignes& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Expected lines shared by the form kinds 2, 3 and 5. Captions with accents go through plat::Ansi,
// the plain ones are compared as written.
const Lignes ObjetsBaseEcran = {
    std::string("title:Objets de BASE"), std::string("Saisie=1000"), plat::Ansi("Mémo=1003"),
    plat::Ansi("Case à cocher=1004"), plat::Ansi("Boîte combo=1005"), std::string("Bouton radio=1033"),
    std::string("-"), std::string("Texte - standard=1001"), std::string("Texte - HTML=1016"),
    std::string("Image=1002"), std::string("Bouton - standard=1011"),
    plat::Ansi("Bouton - téléchargement fichier=1015"), std::string("empty"),
};
const Lignes OutilsFin = {"title:Outils", plat::Ansi("Ordre de création=1009")};

struct CasPalette {
    const char* nom;
    int type;
    const char* blocFormulaire;   // block that holds the form
    const char* typePanneau;      // tpl_general's TypePanneau, "" for none
    Lignes attendu;
};

// Builds the smallest document text that Prepare needs: one treatment holding its type and a
// single empty form inside the chosen block. With type 4 and "tpl_bloc_corps", the form sits in
// the report body.
std::string Qrb(const CasPalette& c)
{
    std::string t;
    // An empty typePanneau leaves out the whole tpl_general block, so "no panel" means an absent
    // value and not an empty one.
    if (*c.typePanneau)
        t += "[tpl_general]\n    TypePanneau=" + std::string(c.typePanneau) + "\n[/tpl_general]\n";
    t += "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(c.type) +
         "\n    [/tpl_config]\n    [" + c.blocFormulaire + "]\n        [tpl_formulaire]\n" +
         "        [/tpl_formulaire]\n    [/" + c.blocFormulaire + "]\n[/tpl_traitement]\n";
    return t;
}

class MenusFenetre : public ::testing::Test {
protected:
    // A window on the first form of a one-screen document of that kind, menus built.
    void Prepare(const CasPalette& c)
    {
        // Replaces the document of the previous call. The window's structure holds plain pointers
        // into it, so Formulaire and Traitement are set again below before the menus are built.
        doc = Document(Qrb(c));
        std::vector<TFormulaireQRB*> f;
        doc->RecenseFormulaires(f);
        // Qrb writes exactly one form, so f[0] is the one inside the block under test.
        ASSERT_EQ(f.size(), 1u);
        fenetre.DonneStructure()->Formulaire = f[0];
        fenetre.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
        fenetre.DonneStructure()->TypeTraitement = c.type;
        // Comes last because the lines of the menus depend on the type, the form's block and the
        // panel kind set up above.
        fenetre.CreeMenusContextuels();
    }
    ZoneTest* AjouteZone(const std::string& id)
    {
        // The structure takes ownership through the unique_ptr below. The returned pointer is only
        // borrowed, for setting up the zone and comparing it.
        auto* z = new ZoneTest(fenetre.DonneStructure(), nullptr);
        z->Id = id;
        fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return z;
    }
    void Selectionne(TTableauZoneType* z)
    {
        // Adds the zone to the selection, so the order of the calls counts: the first zone
        // selected is the one the front and back commands move.
        fenetre.Selectionne(z, 10, 10, 20, 20);
    }

    // Members are destroyed in reverse order: the window goes first, then the document it points
    // into, then the environment. Keep this order of declaration.
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
    FenetreMenus fenetre;
};

TEST_F(MenusFenetre, PaletteByPanelKind)
{
    const Lignes avancesStandard = {
        "title:Objets AVANCES",
        std::string("Conteneur d'objets=1006"),
        "Menu=1019",
        "Palette=1020",
        "Listeur de fichiers=1027",
        "Listeur de traitements (QRB)=1028",
        "Slideshow images=1021",
        plat::Ansi("Vidéo=1012"),
        "Graphique=1023",
        "Saisie multi-utilisateurs=1029",
        plat::Ansi("Boutons magnétoscope=1030"),
        plat::Ansi("Fichier encapsulé (contenu brut)=1031"),
        "Mot de passe=1032",
        "empty",
    };
    // The list for type 5. Unlike the standard one it has no "Saisie multi-utilisateurs", and
    // slideTextes inserts tag 1034 right after "Slideshow images".
    auto avancesFixe = [](bool slideTextes) {
        Lignes l = {"title:Objets AVANCES", "Conteneur d'objets=1006", "Menu=1019", "Palette=1020",
                    "Listeur de fichiers=1027", "Listeur de traitements (QRB)=1028", "Slideshow images=1021"};
        if (slideTextes)
            l.push_back("Slideshow textes=1034");
        for (const std::string& s : {plat::Ansi("Vidéo=1012"), std::string("Graphique=1023"),
                                     plat::Ansi("Boutons magnétoscope=1030"),
                                     plat::Ansi("Fichier encapsulé (contenu brut)=1031"),
                                     std::string("Mot de passe=1032"), std::string("empty")})
            l.push_back(s);
        return l;
    };
    // The base objects of printed kinds. champs adds the database field, the formula and a
    // separator; saisie counts only when champs is set, because the input line sits between the
    // formula and that separator; html adds the HTML text.
    auto impression = [](bool champs, bool saisie, bool html) {
        Lignes l = {"title:Objets de BASE"};
        if (champs) {
            l.push_back("Champ BDD=1007");
            l.push_back("Formule=1026");
            if (saisie)
                l.push_back("Saisie=1000");
            l.push_back("-");
        }
        l.push_back("Texte - standard=1001");
        if (html)
            l.push_back("Texte - HTML=1016");
        for (const char* s : {"Image=1002", "Ligne=1014", "Cadre=1017", "empty"})
            l.push_back(s);
        return l;
    };
    // For type 5 the panel kind decides: "1" and none give the short list, "2" and "13" add the
    // text slideshow. For type 4 the block holding the form decides. Types 0 and 7 expect a
    // palette that exists but has no lines.
    const CasPalette cas[] = {
        {"standard form", 2, "tpl_contexte", "", Concat({ObjetsBaseEcran, avancesStandard, OutilsFin})},
        {"multi-line form", 3, "tpl_contexte", "",
         Concat({ObjetsBaseEcran, {"title:Objets AVANCES", "Palette=1020", "empty"}, OutilsFin})},
        {"fixed form, panel 1", 5, "tpl_contexte", "1", Concat({ObjetsBaseEcran, avancesFixe(false), OutilsFin})},
        {"fixed form, no panel", 5, "tpl_contexte", "", Concat({ObjetsBaseEcran, avancesFixe(false), OutilsFin})},
        {"fixed form, panel 2", 5, "tpl_contexte", "2", Concat({ObjetsBaseEcran, avancesFixe(true), OutilsFin})},
        {"fixed form, panel 13", 5, "tpl_contexte", "13", Concat({ObjetsBaseEcran, avancesFixe(true), OutilsFin})},
        {"report background", 4, "tpl_bloc_fond_page", "", Concat({impression(false, false, true), OutilsFin})},
        {"report body", 4, "tpl_bloc_corps", "", Concat({impression(true, false, true), OutilsFin})},
        {"report break", 4, "tpl_bloc_rupture_1", "", Concat({impression(true, false, true), OutilsFin})},
        {"report header", 4, "tpl_bloc_entete", "", Concat({impression(true, true, true), OutilsFin})},
        {"advanced list", 1, "tpl_bloc_entete", "", Concat({impression(true, true, true), OutilsFin})},
        {"print margins", 11, "tpl_bloc_corps", "", Concat({impression(true, false, false), OutilsFin})},
        {"standard list", 0, "tpl_bloc_corps", "", {}},
        {"unknown kind", 7, "tpl_contexte", "", {}},
    };
    for (const CasPalette& c : cas) {
        SCOPED_TRACE(c.nom);
        // The same window serves all cases, so this also shows that rebuilding leaves no lines of
        // the previous kind behind.
        Prepare(c);
        EXPECT_EQ(Decrit(*fenetre.DonneMenu(Surface::Palette)), c.attendu);
        // The palette is the popup menu until the mouse chooses another.
        EXPECT_EQ(fenetre.DonneMenuPopup(), fenetre.DonneMenu(Surface::Palette));
    }
}

TEST_F(MenusFenetre, ZoneMenusByPanelKind)
{
    // The menu for several selected zones has no properties, no front or back command and no
    // smartphone line.
    const Lignes plusieurs = {"Alignement=1051", "Retaillage=1052", "Duplication=1054",
                              plat::Ansi("Déplacer zone(s)=1057"), "-", "Supprimer zone(s)=1050"};
    // The smartphone line is expected for type 2 only. It comes fourth, at index 3, which the test
    // of its check mark relies on.
    auto une = [](bool smartphone) {
        Lignes l = {plat::Ansi("Propriétés=1053"), "Duplication=1054",
                    plat::Ansi("Déplacer zone(s)=1057")};
        if (smartphone)
            l.push_back("Mode smartphone=1058");
        for (const std::string& s : {std::string("-"), std::string("Mettre en avant plan=1055"),
                                     plat::Ansi("Mettre en arrière plan=1056"), std::string("-"),
                                     std::string("Supprimer zone=1050")})
            l.push_back(s);
        return l;
    };
    // Type 0 is the exception: its menu for several zones holds a single delete line, with the
    // singular caption, while its menu for one zone is the usual one.
    struct Cas {
        int type;
        Lignes zones, zone;
    } cas[] = {
        {0, {"Supprimer zone=1050"}, une(false)},
        {2, plusieurs, une(true)},
        {3, plusieurs, une(false)},
        {4, plusieurs, une(false)},
        {5, plusieurs, une(false)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        // Types 0 and 4 get their form in the body block, the others in the context block, as in
        // the palette cases.
        Prepare({"", c.type, c.type == 4 || c.type == 0 ? "tpl_bloc_corps" : "tpl_contexte", "", {}});
        EXPECT_EQ(Decrit(*fenetre.DonneMenu(Surface::Zones)), c.zones);
        EXPECT_EQ(Decrit(*fenetre.DonneMenu(Surface::Zone)), c.zone);
    }
}

TEST_F(MenusFenetre, PopupMenuFollowsTheMouseChoiceAndTheSmartphoneCheck)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    // Set directly here, in place of a mouse click on a zone.
    fenetre.MenuPopup = TFenetreIntegree::MenuSurface::Zone;
    fenetre.CocheSmartphone = true;
    TMenuSurgissant* m = fenetre.DonneMenuPopup();
    ASSERT_EQ(m, fenetre.DonneMenu(Surface::Zone));
    // Index 3 follows properties, duplication and move. The line exists because the window is of
    // type 2.
    EXPECT_EQ(m->Entrees[3]->Tag, 1058);
    EXPECT_TRUE(m->Entrees[3]->Coche);
    fenetre.CocheSmartphone = false;
    // The check mark is brought up to date when the popup menu is asked for, so the flag is
    // changed first and the menu fetched again.
    EXPECT_FALSE(fenetre.DonneMenuPopup()->Entrees[3]->Coche);
    fenetre.MenuPopup = TFenetreIntegree::MenuSurface::Zones;
    EXPECT_EQ(fenetre.DonneMenuPopup(), fenetre.DonneMenu(Surface::Zones));

    // Rebuilding replaces the menus and makes the palette the popup menu again.
    fenetre.CreeMenusContextuels();
    EXPECT_EQ(fenetre.DonneMenuPopup(), fenetre.DonneMenu(Surface::Palette));
}

TEST_F(MenusFenetre, MenusOfAWindowWithoutMenusAreBuiltAtTheFirstPopup)
{
    // A separate window on which CreeMenusContextuels is never called, unlike the fixture's window
    // after Prepare.
    FenetreMenus interne;
    interne.DonneStructure()->TypeTraitement = 3;
    ASSERT_EQ(interne.DonneMenu(Surface::Palette), nullptr);
    TMenuSurgissant* m = interne.DonneMenuPopup();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, interne.DonneMenu(Surface::Palette));
    // The palette built on demand follows TypeTraitement: type 3 offers 1020 but not 1006.
    EXPECT_NE(m->Cherche(1020), nullptr);
    EXPECT_EQ(m->Cherche(1006), nullptr);
}

TEST_F(MenusFenetre, ToolsChooseTheNextZoneType)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    ZoneTest* z = AjouteZone("SAISIE1");
    Selectionne(z);
    // Tags and zone types do not differ by a fixed amount: 1000 gives 1002, but 1002 gives 1007.
    // Tags 1011 and 1015 both give type 1009, and only the button kind, 1 or 2, tells them apart.
    const struct {
        int tag;
        std::uint16_t type;
        std::uint16_t bouton;
    } cas[] = {
        {1000, 1002, 1}, {1001, 1001, 1}, {1002, 1007, 1}, {1003, 1003, 1}, {1004, 1004, 1}, {1005, 1005, 1},
        {1006, 1006, 1}, {1007, 1008, 1}, {1015, 1009, 2}, {1012, 1010, 2}, {1011, 1009, 1}, {1014, 1012, 1},
        {1016, 1013, 1}, {1017, 1014, 1}, {1019, 1016, 1}, {1020, 1017, 1}, {1021, 1018, 1}, {1023, 1020, 1},
        {1026, 1023, 1}, {1027, 1024, 1}, {1028, 1025, 1}, {1029, 1026, 1}, {1030, 1027, 1}, {1031, 1028, 1},
        {1032, 1029, 1}, {1033, 1030, 1}, {1034, 1031, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tag);
        // The choice and the cursor are reset before each tag, so a tag that did nothing could not
        // pass on the result of the one before.
        fenetre.AnnuleTypeZoneACreer();
        fenetre.curseur = FormeCurseur::Defaut;
        fenetre.PopupMenuItemsClick(c.tag);
        EXPECT_EQ(fenetre.DonneTypeZoneACreer(), c.type);
        EXPECT_EQ(fenetre.TypeBoutonACreer, c.bouton);
        EXPECT_EQ(fenetre.curseur, FormeCurseur::Main);
    }
    // Choosing a tool neither selects nor deselects, nor marks anything.
    EXPECT_EQ(fenetre.DonneSelection().size(), 1u);
    EXPECT_TRUE(fenetre.marques.empty());

    // Tags that are no tools choose nothing.
    for (int tag : {999, 1008, 1010, 1013, 1018, 1022, 1024, 1025, 1035, -1}) {
        SCOPED_TRACE(tag);
        fenetre.AnnuleTypeZoneACreer();
        fenetre.PopupMenuItemsClick(tag);
        // 0 means that no zone type is waiting to be created. Tag 1009 is not in the list because
        // it opens the creation order dialog.
        EXPECT_EQ(fenetre.DonneTypeZoneACreer(), 0);
    }
    EXPECT_TRUE(fenetre.marques.empty());
    EXPECT_TRUE(fenetre.postes.empty());
}

TEST_F(MenusFenetre, PropertiesArePostedOnlyWithACurrentZone)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    fenetre.PopupMenuItemsClick(1053);
    EXPECT_TRUE(fenetre.postes.empty());
    // The command looks at ZoneCourante, which is set here without selecting the zone.
    fenetre.ZoneCourante = AjouteZone("SAISIE1");
    fenetre.PopupMenuItemsClick(1053);
    EXPECT_EQ(fenetre.postes, std::vector<int>{0});
}

TEST_F(MenusFenetre, DialogsMarkTheQrbModifiedOnlyOnOk)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    for (bool ok : {false, true}) {
        fenetre.reponseDialogue = ok;
        fenetre.marques.clear();
        fenetre.dialogues.clear();
        fenetre.PopupMenuItemsClick(1051);
        fenetre.PopupMenuItemsClick(1052);
        fenetre.PopupMenuItemsClick(1009);
        // The dialogs open whatever the answer; only the mark depends on it.
        EXPECT_EQ(fenetre.dialogues, (std::vector<std::string>{"alignement", "retaillage", "ordre"}));
        // Both branches name the vector type because the conditional operator needs it, and the
        // parentheses keep the commas from splitting the macro's arguments.
        EXPECT_EQ(fenetre.marques, ok ? (std::vector<bool>{true, true, true}) : (std::vector<bool>{}));
    }
}

TEST_F(MenusFenetre, FrontAndBackMoveTheFirstSelectedZone)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    ZoneTest* a = AjouteZone("A");
    ZoneTest* b = AjouteZone("B");
    ZoneTest* c = AjouteZone("C");
    // A reference to the structure's own list, so each comparison below sees the order left by the
    // last command.
    auto& zones = fenetre.DonneStructure()->DonneListeZones();

    // Empty selection: nothing.
    fenetre.PopupMenuItemsClick(1055);
    fenetre.PopupMenuItemsClick(1056);
    EXPECT_EQ(zones, (std::vector<TTableauZoneType*>{a, b, c}));
    EXPECT_TRUE(fenetre.empilements.empty());
    EXPECT_TRUE(fenetre.marques.empty());

    Selectionne(a);
    Selectionne(c);
    fenetre.PopupMenuItemsClick(1055);
    // With a and c selected, only a moves: to the end of the list for the front, giving b, c, a,
    // then to its start for the back, giving a, b, c. The last zone in the list is thus the
    // frontmost.
    EXPECT_EQ(zones, (std::vector<TTableauZoneType*>{b, c, a}));
    fenetre.PopupMenuItemsClick(1056);
    EXPECT_EQ(zones, (std::vector<TTableauZoneType*>{a, b, c}));
    const std::vector<std::pair<TTableauZoneType*, bool>> attendu = {{a, true}, {a, false}};
    EXPECT_EQ(fenetre.empilements, attendu);
    EXPECT_EQ(fenetre.marques, (std::vector<bool>{true, true}));
}

TEST_F(MenusFenetre, SmartphoneModeTogglesTheCurrentZone)
{
    Prepare({"", 2, "tpl_contexte", "", {}});
    fenetre.PopupMenuItemsClick(1058);   // no current zone: nothing
    EXPECT_TRUE(fenetre.marques.empty());

    ZoneTest* a = AjouteZone("A");
    FauxControle* ca = a->CreeControle(&fenetre, 10, 10, 50, 20);
    // Gives the screen one smartphone zone on row 4, against which the row of b is worked out.
    a->MobileOk = true;
    a->Row = 4;
    ZoneTest* b = AjouteZone("B");
    FauxControle* cb = b->CreeControle(&fenetre, 10, 40, 50, 20);
    fenetre.DonneStructure()->Formulaire->Surface = fenetre.DonneStructure();
    b->BlocProprietaire = fenetre.DonneStructure()->Traitement;

    fenetre.ZoneCourante = b;
    fenetre.PopupMenuItemsClick(1058);
    EXPECT_TRUE(b->MobileOk);
    // The highest row in use is 4, held by a, so b gets 4 + 1 = 5.
    EXPECT_EQ(b->Row, 5);   // the next smartphone row of the screen
    EXPECT_TRUE(cb->marqueur);
    fenetre.PopupMenuItemsClick(1058);
    EXPECT_FALSE(b->MobileOk);
    EXPECT_FALSE(cb->marqueur);
    // Switching the mode off marks the document as modified just as switching it on does.
    EXPECT_EQ(fenetre.marques, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ca->marqueur);   // untouched
    // The form belongs to doc, which is destroyed after the window, so it must not keep a pointer
    // to the window's structure.
    fenetre.DonneStructure()->Formulaire->Surface = nullptr;
}

TEST(MenusFenetreModele, TitleLinesAndSubItems)
{
    TMenuSurgissant m;
    TEntreeMenu* t = AjouteTitreMenu("&Objets && co", &m);
    // Each ampersand is dropped, doubled ones included, which leaves two spaces between the words.
    EXPECT_EQ(LibelleTitreMenu(t->Libelle), "Objets  co");
    TEntreeMenu* parent = AjouteEntreeMenu("Parent", 7, &m, nullptr);
    TEntreeMenu* enfant = AjouteEntreeMenu("Enfant", 8, &m, parent);
    // The title and the parent count; the child is held in the parent's Enfants and not in the
    // menu's own list.
    EXPECT_EQ(m.Entrees.size(), 2u);
    ASSERT_EQ(parent->Enfants.size(), 1u);
    EXPECT_EQ(enfant->Parent, parent);
    // The search goes down into sub-items and gives null for an unknown tag.
    EXPECT_EQ(m.Cherche(8), enfant);
    EXPECT_EQ(m.Cherche(9), nullptr);
    // A child comes right after its parent, and captions keep their ampersands here.
    EXPECT_EQ(m.DonneLibelles(), (std::vector<std::string>{"title:&Objets && co", "Parent", "Enfant"}));
    // A "-" with another tag than -1 is a command, not a separator.
    EXPECT_EQ(AjouteEntreeMenu("-", 5, &m, nullptr)->Genre, GenreEntreeMenu::Commande);

    // Centred, each half rounded toward zero (also when the text is wider than the line).
    const struct {
        int g, h, l, ht, lt, htt, x, y;
    } cas[] = {
        {0, 0, 100, 20, 41, 13, 29, 3},
        {10, 5, 100, 21, 40, 14, 40, 8},
        {0, 0, 30, 10, 41, 13, -5, -1},
    };
    // First case: (100 - 41) / 2 = 29 and (20 - 13) / 2 = 3. Second: 10 + 60 / 2 = 40 and 5 + 7 /
    // 2 = 8. Third: -11 / 2 = -5 and -3 / 2 = -1, where rounding down would give -6 and -2.
    for (const auto& c : cas) {
        const TPositionTexte p = PlaceTitreMenu(c.g, c.h, c.l, c.ht, c.lt, c.htt);
        EXPECT_EQ(p.Gauche, c.x);
        EXPECT_EQ(p.Haut, c.y);
    }
}

} // namespace
