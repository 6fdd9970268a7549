// What a structure-view header bar shows for its node: menu, icons, caption and colours.
#include <gtest/gtest.h>

#include "designer/DescriptionPanneau.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "support/TextesTest.h"
#include "tests/designer/ChercheBloc.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

using vttest::A;

// Turns each entry into its label followed by its tag. A negative tag is left out, so separators
// and headings appear as their label alone, and a menu can be compared as a list of strings.
std::vector<std::string> Menu(const TDescriptionPanneau& d)
{
    std::vector<std::string> r;
    for (const auto& e : d.Menu)
        r.push_back(e.Libelle + (e.Tag >= 0 ? " " + std::to_string(e.Tag) : std::string()));
    return r;
}

// Each icon becomes its hint followed by its name when it has one. Icons that run a menu entry are
// named with an underscore and that entry's tag, as in _500.
std::vector<std::string> Icones(const TDescriptionPanneau& d)
{
    std::vector<std::string> r;
    for (const auto& i : d.Icones)
        r.push_back(i.Bulle + (i.Nom.empty() ? std::string() : " " + i.Nom));
    return r;
}

// Every field of a description, as one text.
std::string Tout(const TDescriptionPanneau& d)
{
    // Used to compare two descriptions: any field that differs changes the text, and a failure
    // prints both in readable form. Icons are marked with a hash so that they can't pass for menu
    // entries.
    std::string r = std::to_string(d.TypeNoeud) + "|" + d.Panneau + "|" + d.Libelle + "|" +
                     std::to_string(d.CouleurFond) + "|" + std::to_string(d.CouleurTexte) + "|" +
                     std::to_string(d.TaillePolice) + "|" + std::to_string(d.Souligne) + std::to_string(d.Italique);
    for (const auto& m : Menu(d))
        r += "\n" + m;
    for (const auto& i : Icones(d))
        r += "\n#" + i;
    return r;
}

// Loads a document from text and describes its nodes. The description is asked both with and
// without a prepared neighbourhood, so each test that uses Decrit checks the two routes at once.
class DescriptionPanneau : public ::testing::Test {
protected:
    TStructureQRB& Charge(const std::string& texte)
    {
        // A new document replaces the previous one, so nodes and references obtained before this
        // call are no longer valid.
        doc = std::make_unique<TStructureQRB>();
        doc->ChargeTexte(texte);
        return *doc;
    }
    // The panel of the n-th block of that name; the neighbourhood of the document gives the same.
    TDescriptionPanneau Decrit(const char* nom, int n = 0)
    {
        // The count n starts at 0 among the blocks that have that name.
        TGeneriqueQRB* noeud = ChercheBloc(doc->Elements, nom, n);
        TDescriptionPanneau d = DecritPanneau(*doc, noeud);
        // Built from the document as it stands now, after loading. The description without it is
        // the one returned, and a mismatch is reported with the block's name and number.
        const TVoisinagePanneaux voisinage(*doc);
        EXPECT_EQ(Tout(DecritPanneau(*doc, noeud, &voisinage)), Tout(d)) << nom << " " << n;
        return d;
    }
    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc;
};

// The template already holds a tab book and a form, which is what removes the add entries from the
// menu. Tests that need another panel put a general block in front of this text.
constexpr const char* EcranFormulaire = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                                        "        NomCle=Fiche\r\n    [/tpl_config]\r\n    [tpl_template]\r\n"
                                        "        [tpl_classeur_onglets]\r\n        [/tpl_classeur_onglets]\r\n"
                                        "        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n"
                                        "    [/tpl_template]\r\n[/tpl_traitement]\r\n";

TEST_F(DescriptionPanneau, ApplicationPanelOfTheDocument)
{
    // A null value means an empty document with no general block, and an empty one means the key
    // is there without a value: both count as the central panel. The value 7 is unknown and gives
    // an empty name, not the central default.
    const struct {
        const char* valeur;
        const char* panneau;
    } cas[] = {{nullptr, "CENTRAL"}, {"", "CENTRAL"}, {"1", "CENTRAL"}, {"2", "HAUT"}, {"3", "GAUCHE"},
               {"4", "DROIT"},       {"5", "ACCES"},  {"13", "BAS"},     {"7", ""}};
    for (const auto& c : cas) {
        Charge(c.valeur ? std::string("[tpl_general]\r\n    TypePanneau=") + c.valeur + "\r\n[/tpl_general]\r\n" : "");
        EXPECT_EQ(DonnePanneauApplication(*doc), c.panneau) << (c.valeur ? c.valeur : "(none)");
    }
}

// A standard form screen whose template holds a tab book and a form: no add entry, the position
// entry and its order icon; on a side panel only "Propriétés"; on an unknown panel nothing.
TEST_F(DescriptionPanneau, StandardFormScreenByPanel)
{
    // No general block, so this is the central panel with its full menu.
    Charge(EcranFormulaire);
    TDescriptionPanneau d = Decrit("tpl_traitement");
    EXPECT_EQ(d.TypeNoeud, 1);
    // Entries 970 and 990, which add a tab book and a form, are absent since both are there
    // already. Entry 500, which orders the two, takes their place, and the icons below follow with
    // _500.
    EXPECT_EQ(Menu(d), (std::vector<std::string>{
                           A("Formulaire standard [AVEC BDD]"), "-", A("Propriétés 700"), "-", "Supprimer 200", "-",
                           "-", "Position du classeur/formulaire 500", "", "Insertion sous-traitement principal",
                           A("Insérer un sous-traitement principal 350"), A("Insérer un classeur d'onglets principal 400")}));
    EXPECT_EQ(Icones(d), (std::vector<std::string>{A("Propriétés"), "Liste des formules et des styles", "Liste des aides",
                                                   "Liste des combos", A("Liste des zones système"),
                                                   "Position du classeur/formulaire _500", "Supprimer",
                                                   A("Présentation pour Smartphone")}));
    // The caption joins the kind of screen and the value of its NomCle key, here Fiche.
    EXPECT_EQ(d.Libelle, A("Formulaire standard [AVEC BDD] - Fiche"));
    EXPECT_EQ(d.CouleurFond, CouleurRVB(92, 94, 172));

    // On the top panel the menu shrinks to the properties, and the icons for position, deletion
    // and smartphone display go too. The icons that open lists stay.
    Charge("[tpl_general]\r\n    TypePanneau=2\r\n[/tpl_general]\r\n" + std::string(EcranFormulaire));
    d = Decrit("tpl_traitement");
    EXPECT_EQ(Menu(d), (std::vector<std::string>{A("Propriétés 700")}));
    EXPECT_EQ(Icones(d), (std::vector<std::string>{A("Propriétés"), "Liste des formules et des styles", "Liste des aides",
                                                   "Liste des combos", A("Liste des zones système")}));

    // With an unknown panel even the properties entry goes, and its icon with it: the first icon
    // is now the list of formulas and styles.
    Charge("[tpl_general]\r\n    TypePanneau=7\r\n[/tpl_general]\r\n" + std::string(EcranFormulaire));
    d = Decrit("tpl_traitement");
    EXPECT_TRUE(d.Menu.empty());
    EXPECT_EQ(Icones(d).front(), "Liste des formules et des styles");
}

// An empty template: both add entries, the icon running the main form entry.
TEST_F(DescriptionPanneau, StandardFormScreenWithEmptyTemplate)
{
    // Same kind of screen with nothing in its template, the opposite of the shared text above.
    Charge("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
           "    [tpl_template]\r\n    [/tpl_template]\r\n[/tpl_traitement]\r\n");
    const TDescriptionPanneau d = Decrit("tpl_traitement");
    // Entries are searched for one by one, so this test does not depend on the rest of the menu or
    // on its order.
    const std::vector<std::string> menu = Menu(d);
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Ajouter un classeur d'onglets 970"), menu.end());
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Ajouter un formulaire principal 990"), menu.end());
    const std::vector<std::string> icones = Icones(d);
    EXPECT_NE(std::find(icones.begin(), icones.end(), "Ajouter un formulaire principal _990"), icones.end());
}

TEST_F(DescriptionPanneau, Captions)
{
    // One document holds each kind of block to be captioned. The keys are chosen to be present,
    // empty or missing, since a caption part appears only when its key has a value.
    Charge("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=4\r\n    [/tpl_config]\r\n"
           "    [tpl_bloc_rupture]\r\n        [tpl_config]\r\n            RuptureBDD=CLIENT.VILLE(H)\r\n"
           "        [/tpl_config]\r\n    [/tpl_bloc_rupture]\r\n"
           "    [tpl_bloc_rupture]\r\n    [/tpl_bloc_rupture]\r\n"
           "    [tpl_bloc_corps]\r\n        [tpl_config]\r\n            DesignationBloc=\r\n"
           "            Condition=[A]=1\r\n        [/tpl_config]\r\n    [/tpl_bloc_corps]\r\n"
           "    [tpl_bloc_fond_page_unique]\r\n        [tpl_config]\r\n            DesignationBloc=Logo\r\n"
           "        [/tpl_config]\r\n    [/tpl_bloc_fond_page_unique]\r\n"
           "[/tpl_traitement]\r\n"
           "[tpl_classeur_onglets]\r\n    [tpl_onglet]\r\n    [/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n"
           "[tpl_qrb_externe]\r\n    NomFichier=stocks.qrb\r\n[/tpl_qrb_externe]\r\n");
    // The first break block reads CLIENT.VILLE(H): the suffix gives the word Haut and is removed
    // from the criterion. The second has no configuration and is captioned Bas with no criterion.
    // The body block has an empty designation, which leaves no trace, and a condition, which is
    // shown.
    const struct {
        const char* nom;
        int n;
        std::string libelle;
        std::int32_t fond;
    } cas[] = {
        {"tpl_bloc_rupture", 0, A("Bloc rupture Haut - Critère de rupture : CLIENT.VILLE"), CouleurRVB(186, 158, 98)},
        {"tpl_bloc_rupture", 1, "Bloc rupture Bas", CouleurRVB(186, 158, 98)},
        {"tpl_bloc_corps", 0, "Bloc corps - Condition d'affichage : [A]=1", CouleurRVB(186, 158, 98)},
        {"tpl_bloc_fond_page_unique", 0, "Bloc fond page unique - Logo", CouleurRVB(163, 141, 93)},
        {"tpl_onglet", 0, "onglet", CouleurRVB(149, 187, 149)},
        {"tpl_classeur_onglets", 0, "Classeur onglets", CouleurRVB(96, 150, 96)},
        {"tpl_qrb_externe", 0, "Fichier QRB externe : stocks.qrb", CouleurRVB(192, 192, 192)},
    };
    // The two break blocks share a name, so the number is printed with it on failure. The text is
    // white on each of these backgrounds.
    for (const auto& c : cas) {
        const TDescriptionPanneau d = Decrit(c.nom, c.n);
        EXPECT_EQ(d.Libelle, c.libelle) << c.nom << c.n;
        EXPECT_EQ(d.CouleurFond, c.fond) << c.nom << c.n;
        EXPECT_EQ(d.CouleurTexte, 0xFFFFFF);
    }
    // Report blocks have their own style, small, underlined and in italics, and a short menu with
    // the properties and the deletion.
    const TDescriptionPanneau bloc = Decrit("tpl_bloc_corps");
    EXPECT_TRUE(bloc.Souligne && bloc.Italique);
    EXPECT_EQ(bloc.TaillePolice, 8);
    EXPECT_EQ(Menu(bloc), (std::vector<std::string>{A("Propriétés 910"), "-", "Supprimer 200"}));
    // A top-level screen of a document holding a tab may be moved into it.
    const std::vector<std::string> ecran = Menu(Decrit("tpl_traitement"));
    // Counting checks presence and absence alike, and would also catch an entry added twice. The
    // screen is not in a tab, so moving it into one is offered and taking it out is not.
    EXPECT_EQ(std::count(ecran.begin(), ecran.end(), A("Déplacer dans un onglet 1402")), 1);
    EXPECT_EQ(std::count(ecran.begin(), ecran.end(), "Extraire de l'onglet 1400"), 0);
    EXPECT_EQ(std::count(ecran.begin(), ecran.end(), "Ordre des blocs : Corps 1302"), 1);
}

// Tabs inside and outside screens, templates, contexts, report blocks and forms: every item is
// described the same from the neighbourhood made by one walk of the document.
TEST_F(DescriptionPanneau, NeighbourhoodDescribesEveryItemTheSame)
{
    // The nesting is varied on purpose: tabs with one form and with two, a tab holding two
    // screens, an empty tab, and forms under a context and under a report block. These are the
    // places where a node's root, screen or number of forms could be worked out differently by the
    // two routes.
    Charge("[tpl_general]\r\n    TypePanneau=1\r\n[/tpl_general]\r\n"
           "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
           "    [tpl_template]\r\n        [tpl_classeur_onglets]\r\n"
           "            [tpl_onglet]\r\n                [tpl_formulaire]\r\n                [/tpl_formulaire]\r\n"
           "            [/tpl_onglet]\r\n"
           "            [tpl_onglet]\r\n                [tpl_formulaire]\r\n                [/tpl_formulaire]\r\n"
           "                [tpl_formulaire]\r\n                [/tpl_formulaire]\r\n            [/tpl_onglet]\r\n"
           "        [/tpl_classeur_onglets]\r\n    [/tpl_template]\r\n[/tpl_traitement]\r\n"
           "[tpl_classeur_onglets]\r\n    [tpl_onglet]\r\n"
           "        [tpl_traitement]\r\n            [tpl_config]\r\n                TypeTraitement=3\r\n"
           "            [/tpl_config]\r\n            [tpl_contexte]\r\n                [tpl_formulaire]\r\n"
           "                [/tpl_formulaire]\r\n            [/tpl_contexte]\r\n        [/tpl_traitement]\r\n"
           "        [tpl_traitement]\r\n            [tpl_config]\r\n                TypeTraitement=2\r\n"
           "            [/tpl_config]\r\n            [tpl_template]\r\n            [/tpl_template]\r\n"
           "        [/tpl_traitement]\r\n    [/tpl_onglet]\r\n"
           "    [tpl_onglet]\r\n    [/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n"
           "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=4\r\n    [/tpl_config]\r\n"
           "    [tpl_bloc_corps]\r\n        [tpl_formulaire]\r\n        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n"
           "    [tpl_bloc_entete]\r\n    [/tpl_bloc_entete]\r\n[/tpl_traitement]\r\n"
           "[tpl_qrb_externe]\r\n    NomFichier=stocks.qrb\r\n[/tpl_qrb_externe]\r\n");
    // One neighbourhood serves all the items here, whereas Decrit builds a new one at each call.
    // An answer that depended on the item asked about before would show up in this test.
    const TVoisinagePanneaux voisinage(*doc);
    // Collects the items with an explicit stack of lists. The order of the visit is of no
    // importance, as each item is checked on its own.
    std::vector<TGeneriqueQRB*> items;
    std::vector<const TListeElementsQRB*> listes{&doc->Elements};
    while (!listes.empty()) {
        const TListeElementsQRB* l = listes.back();
        listes.pop_back();
        for (const auto& e : *l) {
            items.push_back(e.get());
            // The conversion gives null for an item that is not a block, which has no children to
            // visit.
            if (const auto* b = CommeElement<TtplBlocQRB>(e))
                listes.push_back(&b->Enfants);
        }
    }
    // Guards against a document that failed to load: with few or no items the loop below would
    // pass without checking much.
    ASSERT_GE(items.size(), 30u);
    for (TGeneriqueQRB* e : items)
        EXPECT_EQ(Tout(DecritPanneau(*doc, e, &voisinage)), Tout(DecritPanneau(*doc, e)));
}

TEST_F(DescriptionPanneau, NeighbourhoodOfAVeryDeepNest)
{
    // Tab books and tabs 100,000 deep in a screen's template, a form at the bottom: the
    // neighbourhood is made without recursion and answers for the deepest tab.
    constexpr int n = 50000;
    // Opening and closing lines are written in two loops of n rounds. Each round nests a book and
    // a tab, so 50,000 rounds make the 100,000 levels.
    std::string t = "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_template]\r\n";
    for (int i = 0; i < n; ++i)
        t += "[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n";
    t += "[tpl_formulaire]\r\n[/tpl_formulaire]\r\n";
    for (int i = 0; i < n; ++i)
        t += "[/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n";
    t += "[/tpl_template]\r\n[/tpl_traitement]\r\n";
    Charge(t);
    const TVoisinagePanneaux voisinage(*doc);
    auto* ecran = CommeElement<TtplBlocQRB>(doc->Elements.front());
    ASSERT_NE(ecran, nullptr);
    // Found by the block's own search and compared with the neighbourhood's answer, so the
    // expected value comes from another path.
    const TtplBlocQRB* modele = ecran->ChercheBloc("tpl_template", true);
    EXPECT_EQ(voisinage.Modele(*ecran), modele);
    EXPECT_EQ(voisinage.Formulaires(*ecran), 1);
    // Goes down by the first child and remembers the last block met. The form at the bottom is not
    // converted to a block, which ends the loop with the deepest tab in hand; its name is checked
    // below.
    TtplBlocQRB* onglet = nullptr;
    for (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(modele->Enfants.front()); b;
         b = b->Enfants.empty() ? nullptr : CommeElement<TtplBlocQRB>(b->Enfants.front()))
        onglet = b;
    ASSERT_NE(onglet, nullptr);
    EXPECT_EQ(onglet->Nom, "tpl_onglet");
    // From the deepest tab, both the root and the enclosing screen are the single top-level block,
    // 100,000 levels up. The one form counts for the screen and for the tab alike.
    EXPECT_EQ(voisinage.Racine(*onglet), ecran);
    EXPECT_EQ(voisinage.Traitement(*onglet), ecran);
    EXPECT_EQ(voisinage.Formulaires(*onglet), 1);
    // Four items are compared instead of all: the deepest tab, the book around it, the outermost
    // book and the form at the bottom. They cover both ends of the nest.
    for (TGeneriqueQRB* e : std::vector<TGeneriqueQRB*>{onglet, onglet->Parent, modele->Enfants.front().get(),
                                                        onglet->Enfants.front().get()})
        EXPECT_EQ(Tout(DecritPanneau(*doc, e, &voisinage)), Tout(DecritPanneau(*doc, e)));
}

} // namespace
