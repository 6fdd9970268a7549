// Duplicating, moving and deleting the selected zones of a design window.
#include "tests/designer/EnvironnementCreation.h"
#include "designer/NouvelIdentifiant.h"
#include "zones/AdvControle.h"
#include "zones/ContenusZones.h"

namespace creation {
namespace {

// Records the content blocks it is asked to delete.
class ContenusSuivis : public TServiceContenusZones {
public:
    // Each call becomes one readable line: the kind of content, its name, then the block it was
    // asked on. A test can thus compare the whole sequence at once.
    void SupprimeMenu(TtplBlocQRB* e, const std::string& n) override { appels.push_back("menu " + n + Bloc(e)); }
    void SupprimeSlide(TtplBlocQRB* e, const std::string& n) override { appels.push_back("slide " + n + Bloc(e)); }
    void SupprimePalette(TtplBlocQRB* e, TFormulaireQRB* f, const std::string& n) override
    {
        // " form" is added only when a form is passed, which shows that a palette is deleted with
        // its form known.
        appels.push_back("palette " + n + Bloc(e) + (f ? " form" : ""));
    }
    static std::string Bloc(TtplBlocQRB* e) { return e ? " in " + e->Nom : ""; }
    std::vector<std::string> appels;
};

// Adds to the creation environment, with its main window, its tab and its scripted messages and
// choices, a content service that records deletions, plus short forms of the calls these tests
// repeat.
class DuplicationZones : public Environnement {
protected:
    // A zone of the code with that identifier placed on the window at (x, y) by the factory.
    TTableauZoneType* Place(Fenetre& f, std::uint16_t code, const std::string& id, int x = 20, int y = 30)
    {
        // The identifier is set after creation, replacing whatever the factory left. The zone
        // stays listed on the window, so the pointer is good until the zone is moved, deleted or
        // cleared.
        TTableauZoneType* z = f.CreeZone(code, x, y, false);
        z->Id = id;
        return z;
    }
    std::string Entree(Fenetre& f, std::string_view bloc, const std::string& id)
    {
        // Reads from the form of the window given. This lets a test tell whether an entry followed
        // a zone to another form.
        return TFormulaireQRB::LitFormuleZone(f.DonneStructure()->Formulaire, bloc, id);
    }
    // Both window arguments are f, so the copies land on the window they come from.
    void Duplique(Fenetre& f, std::vector<TTableauZoneType*> zones) { f.DupliqueZones(&f, zones, &f, false); }

    ContenusSuivis contenus;
    // Declared after contenus, so it is uninstalled before the recorder it points to is destroyed.
    plat::ServiceInstalle<TServiceContenusZones> contenusInstalles{&contenus};
};

// An empty identifier stays empty and a dotted one, such as CLIENT.VILLE, is kept. For most types,
// any other gives way to the type's prefix and its first free number, whatever the source was
// called. The last types of the table keep the identifier as it is.
TEST_F(DuplicationZones, IdentifierOfTheCopyByType)
{
    struct Cas {
        std::uint16_t code;
        const char* source;
        const char* copie;
    };
    // SAISIE1 becomes SAISIE2 because the source still holds number 1, while X becomes MEMO1
    // because no MEMO exists. Some types share a prefix: 1007 and 1015 both give IMAGE, 1019 and
    // 1022 both give TRT_INTEGRE.
    const Cas cas[] = {
        {1002, "SAISIE1", "SAISIE2"},          {1002, "CLIENT.VILLE", "CLIENT.VILLE"},
        {1003, "X", "MEMO1"},                  {1004, "X", "COCHE1"},
        {1005, "X", "COMBO1"},                 {1008, "CLIENT.VILLE", "CLIENT.VILLE"},
        {1008, "CALCUL", "CHAMP1"},            {1030, "X", "BOUTON_RADIO1"},
        {1001, "", ""},                        {1001, "TITRE", "LIBELLE1"},
        {1006, "X", "CONTENEUR1"},             {1007, "X", "IMAGE1"},
        {1009, "", ""},                        {1009, "X", "BOUTON1"},
        {1010, "X", "VIDEO1"},                 {1011, "X", "PROGRAMME1"},
        {1013, "X", "TEXTE1"},                 {1015, "X", "IMAGE1"},
        {1016, "X", "MENU1"},                  {1017, "X", "PALETTE1"},
        {1018, "X", "SLIDE1"},                 {1019, "X", "TRT_INTEGRE1"},
        {1022, "X", "TRT_INTEGRE1"},           {1020, "X", "GRAPHIQUE1"},
        {1021, "X", "URL1"},                   {1024, "X", "LISTE_FICHIERS1"},
        {1025, "X", "LISTE_BOUTONS_ACCES_QRB1"}, {1027, "X", "BOUTONS_MAGNETOSCOPE1"},
        {1029, "X", "MOT_PASSE1"},             {1031, "X", "SLIDE_TEXTE1"},
        {1012, "L", "L"},                      {1014, "", ""},
        {1028, "F", "F"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        TTableauZoneType* z = Place(principal, c.code, c.source);
        Duplique(principal, {z});
        const auto& zones = principal.DonneStructure()->DonneListeZones();
        ASSERT_EQ(zones.size(), 2u);
        EXPECT_EQ(zones[1]->Id, c.copie);
        EXPECT_EQ(zones[1]->DonneType(), z->DonneType());
        // Compares the C++ classes as well, since the type code alone would not show a copy built
        // as another class.
        EXPECT_EQ(typeid(*zones[1]), typeid(*z));
        // Cleared first, so that the window keeps no pointer to a zone that VideZones is about to
        // remove. An empty window also lets the next case number from 1 again.
        principal.ZoneCourante = nullptr;
        principal.DonneStructure()->VideZones();
    }
}

TEST_F(DuplicationZones, CopiesStandFiveRightAndBelowUnselected)
{
    TTableauZoneType* a = Place(principal, 1002, "SAISIE1", 40, 60);
    TTableauZoneType* multi = Place(principal, 1026, "MULTI_USER1");
    TTableauZoneType* b = Place(principal, 1001, "", 100, 10);
    // A size set by hand, so that the copy has to take it from the source and not from what the
    // factory gives a new zone.
    b->Controle->AffecteTailleContenu(80, 22);
    Selectionne(principal, a);
    Selectionne(principal, multi);
    Selectionne(principal, b);
    // Held by value: it serves as the list to duplicate, then as the reference that the selection
    // must still equal at the end.
    const std::vector<TObjetADeplacer*> selection = principal.DonneSelection();
    std::vector<TTableauZoneType*> zones;
    // The selection holds controls, while DupliqueZones takes zones.
    for (TObjetADeplacer* c : selection)
        zones.push_back(c->DonneZone());
    Duplique(principal, zones);

    const auto& liste = principal.DonneStructure()->DonneListeZones();
    ASSERT_EQ(liste.size(), 5u);   // the multi-user zone is not copied
    EXPECT_EQ(liste[3]->Id, "SAISIE2");
    // 40 + 5 and 60 + 5. The other copy goes from (100,10) to (105,15).
    EXPECT_EQ(liste[3]->Controle->DonneGauche(), 45);
    EXPECT_EQ(liste[3]->Controle->DonneHaut(), 65);
    EXPECT_EQ(liste[4]->DonneType(), 1001);
    EXPECT_EQ(liste[4]->Controle->DonneLargeurContenu(), 80);
    EXPECT_EQ(liste[4]->Controle->DonneHauteurContenu(), 22);
    EXPECT_EQ(liste[4]->Controle->DonneGauche(), 105);
    EXPECT_EQ(liste[4]->Controle->DonneHaut(), 15);
    // The sources stay selected and the copies are not added.
    EXPECT_EQ(principal.DonneSelection(), selection);
}

// Copying a container copies its inner window at every depth. New identifiers are unique over the
// whole screen, and the copied zones must refer to the new container, not to the source.
TEST_F(DuplicationZones, ContainerCopiedWithItsContents)
{
    TTableauZoneType* cadre = Place(principal, 1006, "CONTENEUR1");
    Fenetre& interne = Interne(cadre);
    Place(interne, 1002, "SAISIE1");
    Place(interne, 1002, "SAISIE2");
    Place(interne, 1006, "CONTENEUR2");
    // A second level, one zone inside the inner container, to check that the copying goes on below
    // the first.
    Place(Interne(interne.DonneStructure()->DonneListeZones()[2]), 1002, "SAISIE3");
    Duplique(principal, {cadre});

    const auto& liste = principal.DonneStructure()->DonneListeZones();
    ASSERT_EQ(liste.size(), 2u);
    TTableauZoneType* copie = liste[1];
    // CONTENEUR1 and the nested CONTENEUR2 are both taken, so the copy is number 3.
    EXPECT_EQ(copie->Id, "CONTENEUR3");
    Fenetre& copieInterne = Interne(copie);
    // SAISIE1 to SAISIE3 are in use, the last in the nested container. The copies at this level
    // therefore take 4 and 5, and the one nested deeper takes 6.
    EXPECT_EQ(Ids(copieInterne), (std::vector<std::string>{"SAISIE4", "SAISIE5", "CONTENEUR4"}));
    EXPECT_EQ(Ids(Interne(copieInterne.DonneStructure()->DonneListeZones()[2])), std::vector<std::string>{"SAISIE6"});
    for (TTableauZoneType* z : copieInterne.DonneStructure()->DonneListeZones()) {
        // The surface and the container's identifier both have to be rewritten, or the copied
        // zones would still refer to the source container.
        EXPECT_EQ(z->DonneesSurface, copieInterne.DonneStructure());
        EXPECT_EQ(z->IdContainer, "CONTENEUR3");
    }
    // The structure of an inner window refers to the window that holds the container, here
    // principal.
    EXPECT_EQ(copieInterne.DonneStructure()->Fenetre, &principal);
    // The source container keeps its zones and their identifiers.
    EXPECT_EQ(Ids(interne), (std::vector<std::string>{"SAISIE1", "SAISIE2", "CONTENEUR2"}));
}

TEST_F(DuplicationZones, NewIdentifiersOfACopyFillTheGapsLeftOnTheScreen)
{
    // Numbers taken here and there on the screen: in nested containers and on another form.
    TTableauZoneType* cadre = Place(principal, 1006, "CONTENEUR1");
    Fenetre& interne = Interne(cadre);
    Place(interne, 1002, "SAISIE1");
    Place(interne, 1002, "SAISIE3");
    Place(interne, 1006, "CONTENEUR3");
    Place(Interne(interne.DonneStructure()->DonneListeZones()[2]), 1002, "SAISIE2");
    Place(onglet, 1002, "SAISIE5");

    // The set gathered once gives what a search of the whole screen gives each time.
    detail::TIdentifiantsEcran ids(*principal.DonneStructure());
    std::vector<std::string> donnes;
    // The taken numbers are SAISIE 1, 2, 3, 5 and CONTENEUR 1, 3. SAISIE thus yields 4, then skips
    // 5 to give 6, 7 and 8; CONTENEUR yields 2, then 4; LIBELLE starts at 1. Mixing the prefixes
    // shows that each has its own count.
    for (const char* prefixe : {"SAISIE", "CONTENEUR", "SAISIE", "SAISIE", "CONTENEUR", "SAISIE", "LIBELLE"}) {
        // The names already given are not on the screen, so the search has to be told of them
        // through donnes. It must run before the next line adds the new name.
        const std::string attendu = detail::NouvelIdentifiantEcran(*principal.DonneStructure(), prefixe, donnes);
        donnes.push_back(ids.Nouveau(prefixe));
        EXPECT_EQ(donnes.back(), attendu);
    }
    EXPECT_EQ(donnes, (std::vector<std::string>{"SAISIE4", "CONTENEUR2", "SAISIE6", "SAISIE7", "CONTENEUR4",
                                                "SAISIE8", "LIBELLE1"}));

    Duplique(principal, {cadre});
    const auto& liste = principal.DonneStructure()->DonneListeZones();
    ASSERT_EQ(liste.size(), 2u);
    // Names are given in copying order: the container first, then its own zones SAISIE4, SAISIE6
    // and CONTENEUR4, then SAISIE7 one level deeper.
    EXPECT_EQ(liste[1]->Id, "CONTENEUR2");
    Fenetre& copieInterne = Interne(liste[1]);
    EXPECT_EQ(Ids(copieInterne), (std::vector<std::string>{"SAISIE4", "SAISIE6", "CONTENEUR4"}));
    EXPECT_EQ(Ids(Interne(copieInterne.DonneStructure()->DonneListeZones()[2])), std::vector<std::string>{"SAISIE7"});
}

TEST_F(DuplicationZones, EntriesFollowTheCopy)
{
    TFormulaireQRB* f = formulaires[0];
    TTableauZoneType* saisie = Place(principal, 1002, "SAISIE1");
    // Takes number 2 on another form of the screen, so the copy of SAISIE1 must be SAISIE3.
    Place(onglet, 1002, "SAISIE2");
    // One entry in each of the four blocks, with the block's name in the text, so that an entry
    // copied into the wrong block would be noticed.
    for (std::string_view bloc : {"tpl_formule_creation", "tpl_formule_toujours", "tpl_style_creation",
                                  "tpl_style_toujours"})
        TFormulaireQRB::EcritFormuleZone(f, bloc, "SAISIE1", std::string(bloc) + " de SAISIE1");
    // The display format is kept on the processing block and not on a form, so it is written and
    // read through Traitement().
    TtplBlocQRB::EcritFormatZone(Traitement(), "SAISIE1", "N2");
    TTableauZoneType* champ = Place(principal, 1002, "CLIENT.VILLE");
    TFormulaireQRB::EcritFormuleZone(f, "tpl_formule_creation", "CLIENT.VILLE", "1");
    Duplique(principal, {saisie, champ});

    // The dotted zone keeps its identifier, so it and its copy share the one entry written for
    // CLIENT.VILLE.
    EXPECT_EQ(Ids(principal), (std::vector<std::string>{"SAISIE1", "CLIENT.VILLE", "SAISIE3", "CLIENT.VILLE"}));
    for (std::string_view bloc : {"tpl_formule_creation", "tpl_formule_toujours", "tpl_style_creation",
                                  "tpl_style_toujours"})
        EXPECT_EQ(Entree(principal, bloc, "SAISIE3"), std::string(bloc) + " de SAISIE1");
    EXPECT_EQ(TtplBlocQRB::LitFormatZone(Traitement(), "SAISIE3"), "N2");
    // The entries are copied, not moved: those of the source are still there.
    EXPECT_EQ(Entree(principal, "tpl_formule_creation", "SAISIE1"), "tpl_formule_creation de SAISIE1");
}

TEST_F(DuplicationZones, DeletionAsksThenRemovesZonesEntriesAndBlocks)
{
    TTableauZoneType* saisie = Place(principal, 1002, "SAISIE1");
    TTableauZoneType* palette = Place(principal, 1017, "PALETTE1");
    TTableauZoneType* menu = Place(principal, 1016, "MENU1");
    TTableauZoneType* slide = Place(principal, 1018, "SLIDE1");
    Place(principal, 1001, "RESTE");
    TFormulaireQRB::EcritFormuleZone(formulaires[0], "tpl_formule_toujours", "SAISIE1", "2");
    TtplBlocQRB::EcritFormatZone(Traitement(), "SAISIE1", "N2");
    Selectionne(principal, saisie);
    // Both pointers name a zone about to be deleted. The deletion must reset them, or the window
    // would go on using a zone that is gone.
    principal.ZoneCourante = saisie;
    principal.ZoneSurvolee = saisie;

    messages.reponses = {false};
    principal.PopupMenuItemsClick(1050);   // "Supprimer zone(s)"
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Confirmation");
    // The wording is singular for one selected zone. The literal is cut after \xE9 because a
    // hexadecimal escape would also take in the "e" that follows.
    EXPECT_EQ(messages.messages[0].texte, "Suppression de la zone s\xE9lectionn\xE9" "e");
    // The refusal leaves the zones and the selection as they were.
    EXPECT_EQ(principal.DonneStructure()->DonneListeZones().size(), 5u);
    EXPECT_EQ(principal.DonneSelection().size(), 1u);

    // SAISIE1 is still selected from the refused attempt, so four zones go this time and the
    // message turns plural.
    for (TTableauZoneType* z : {palette, menu, slide})
        Selectionne(principal, z);
    messages.reponses = {true};
    principal.PopupMenuItemsClick(1050);   // "Supprimer zone(s)"
    // The fake keeps every message, so the second question is at index 1.
    EXPECT_EQ(messages.messages[1].texte, "Suppression des zones s\xE9lectionn\xE9" "es");
    EXPECT_EQ(Ids(principal), std::vector<std::string>{"RESTE"});
    EXPECT_TRUE(principal.DonneSelection().empty());
    EXPECT_EQ(principal.ZoneCourante, nullptr);
    EXPECT_EQ(principal.ZoneSurvolee, nullptr);
    // Deleting a zone removes its formula from the form, while its display format, checked on the
    // next line, stays on the processing block.
    EXPECT_EQ(Entree(principal, "tpl_formule_toujours", "SAISIE1"), "");
    EXPECT_EQ(TtplBlocQRB::LitFormatZone(Traitement(), "SAISIE1"), "N2");
    // Only the palette, the menu and the slide have a content block to delete. SAISIE1 goes
    // without any call.
    EXPECT_EQ(contenus.appels, (std::vector<std::string>{"palette PALETTE1 in tpl_traitement form",
                                                          "menu MENU1 in tpl_traitement",
                                                          "slide SLIDE1 in tpl_traitement"}));
}

// The list offers the main form, its containers with nested ones after their parent, then the tab
// and its containers. The window the command comes from is left out.
TEST_F(DuplicationZones, DestinationsOfTheScreen)
{
    TTableauZoneType* c1 = Place(principal, 1006, "CONTENEUR1");
    Place(Interne(c1), 1006, "CONTENEUR2");
    Place(principal, 1006, "");   // no identifier: not offered
    Place(onglet, 1006, "CONTENEUR3");
    principal.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    // Opened from the main form, so "Formulaire principal" is missing and the nested CONTENEUR2 is
    // offered along with CONTENEUR1.
    EXPECT_EQ(choix.textes, (std::vector<std::string>{"Conteneur : CONTENEUR1", "Conteneur : CONTENEUR2",
                                                       "Onglet : Adresse", "Conteneur : CONTENEUR3"}));
    // From the tab, its own line disappears, but CONTENEUR3, which stands on it, remains a
    // possible destination.
    onglet.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    EXPECT_EQ(choix.textes, (std::vector<std::string>{"Formulaire principal", "Conteneur : CONTENEUR1",
                                                       "Conteneur : CONTENEUR2", "Conteneur : CONTENEUR3"}));
    // From inside a container: its own window is not offered, the main form is.
    Interne(c1).PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    EXPECT_EQ(choix.textes, (std::vector<std::string>{"Formulaire principal", "Conteneur : CONTENEUR2",
                                                       "Onglet : Adresse", "Conteneur : CONTENEUR3"}));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DuplicationZones, NoDestinationOnAScreenWithOneForm)
{
    // The forms belong to the document that is replaced just below, so the windows let go of them
    // first.
    for (Fenetre* f : {&principal, &onglet})
        f->DonneStructure()->Formulaire = nullptr;
    doc = Document("[tpl_traitement]\n    [tpl_contexte]\n        [tpl_template]\n            [tpl_formulaire]\n"
                   "            [/tpl_formulaire]\n        [/tpl_template]\n    [/tpl_contexte]\n[/tpl_traitement]\n");
    // These pointers refer to forms of the previous document. The list is emptied before being
    // filled from the new one.
    formulaires.clear();
    doc->TrouveBloc("tpl_traitement", 0)->RecenseFormulaires(formulaires);
    // Only the main window is tied to the new block, by its form, its processing block and the
    // form's link back to the window. The tab stays without a form.
    principal.DonneStructure()->Formulaire = formulaires.at(0);
    principal.DonneStructure()->Traitement = doc->TrouveBloc("tpl_traitement", 0);
    formulaires[0]->Fenetre = &principal;
    TTableauZoneType* z = Place(principal, 1001, "A");
    Selectionne(principal, z);
    // Would choose the first destination if a list were shown, so the zone staying in place shows
    // that the command stopped before that.
    choix.destination = 0;
    principal.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "Aucune cible d\xE9tect\xE9" "e");
    EXPECT_TRUE(choix.textes.empty());
    EXPECT_EQ(Ids(principal), std::vector<std::string>{"A"});
}

// A move goes through the same copying as a duplication, so positions shift by five, but
// identifiers are kept. The zones then leave the source window.
TEST_F(DuplicationZones, MoveToATabKeepsIdentifiersAndEntries)
{
    TTableauZoneType* a = Place(principal, 1002, "SAISIE1", 40, 60);
    // Sharing its name with the tab must not confuse the search for the destination, nor change
    // the identifier of the zone moved.
    TTableauZoneType* b = Place(principal, 1001, "Adresse");   // named like the tab
    Place(principal, 1001, "RESTE");
    TFormulaireQRB::EcritFormuleZone(formulaires[0], "tpl_formule_toujours", "SAISIE1", "2");
    Selectionne(principal, a);
    Selectionne(principal, b);
    principal.ZoneCourante = a;
    choix.destination = 0;   // "Onglet : Adresse"
    principal.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"

    EXPECT_EQ(Ids(principal), std::vector<std::string>{"RESTE"});
    // SAISIE1 is not renumbered although the zone still on the main form bore that name when the
    // move began.
    ASSERT_EQ(Ids(onglet), (std::vector<std::string>{"SAISIE1", "Adresse"}));
    EXPECT_EQ(choix.textes, std::vector<std::string>{"Onglet : Adresse"});
    // The zone is looked up again on the tab, because the pointer a no longer stands for a zone of
    // the main form.
    TTableauZoneType* copie = onglet.DonneStructure()->DonneListeZones()[0];
    EXPECT_EQ(copie->Controle->DonneGauche(), 45);
    EXPECT_EQ(copie->Controle->DonneHaut(), 65);
    EXPECT_EQ(copie->DonneesSurface, onglet.DonneStructure());
    EXPECT_EQ(copie->ComposantProprietaire, &onglet);
    // Written on the main form and read here from the tab's form, so the formula has moved with
    // the zone.
    EXPECT_EQ(Entree(onglet, "tpl_formule_toujours", "SAISIE1"), "2");
    EXPECT_TRUE(principal.DonneSelection().empty());
    EXPECT_EQ(principal.ZoneCourante, nullptr);
}

// A move applies zone by zone: a selected container that holds the destination cannot go inside
// itself, and a multi-user zone stays on its window, but neither stops the other zones from
// moving.
TEST_F(DuplicationZones, MoveIntoAContainerLeavesTheContainerAndMultiUserZoneInPlace)
{
    TTableauZoneType* cadre = Place(principal, 1006, "CONTENEUR1");
    TTableauZoneType* dedans = Place(Interne(cadre), 1006, "CONTENEUR2");
    // A zone with the same identifier as the destination container, to check that the target is
    // not found by name alone.
    TTableauZoneType* a = Place(principal, 1001, "CONTENEUR2");   // named like the destination
    TTableauZoneType* multi = Place(principal, 1026, "MULTI_USER1");
    Place(Interne(cadre), 1002, "SAISIE1");
    for (TTableauZoneType* z : {cadre, a, multi})
        Selectionne(principal, z);
    // The list from the main form starts with CONTENEUR1 at index 0, so 1 is the nested container.
    choix.destination = 1;   // "Conteneur : CONTENEUR2"
    principal.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    ASSERT_EQ(choix.textes.at(1), "Conteneur : CONTENEUR2");

    EXPECT_EQ(Ids(principal), (std::vector<std::string>{"CONTENEUR1", "MULTI_USER1"}));
    EXPECT_EQ(Ids(Interne(dedans)), std::vector<std::string>{"CONTENEUR2"});
    // IdContainer names the container the zone now lies in. Its own identifier is the same word
    // here.
    EXPECT_EQ(Interne(dedans).DonneStructure()->DonneListeZones()[0]->IdContainer, "CONTENEUR2");
    EXPECT_EQ(Ids(Interne(cadre)), (std::vector<std::string>{"CONTENEUR2", "SAISIE1"}));
    // Empty even though two of the selected zones did not move.
    EXPECT_TRUE(principal.DonneSelection().empty());
}

TEST_F(DuplicationZones, MoveOutOfAContainerToTheMainForm)
{
    TTableauZoneType* cadre = Place(principal, 1006, "CONTENEUR1");
    Fenetre& interne = Interne(cadre);
    TTableauZoneType* z = Place(interne, 1002, "SAISIE1");
    // Set by hand, so that the empty value checked at the end can only come from the move.
    z->IdContainer = "CONTENEUR1";
    Selectionne(interne, z);
    // From inside a container the main form is offered first, at index 0.
    choix.destination = 0;   // "Formulaire principal"
    interne.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    EXPECT_TRUE(interne.DonneStructure()->DonneListeZones().empty());
    ASSERT_EQ(Ids(principal), (std::vector<std::string>{"CONTENEUR1", "SAISIE1"}));
    EXPECT_EQ(principal.DonneStructure()->DonneListeZones()[1]->IdContainer, "");
}

TEST_F(DuplicationZones, CancelledMoveLeavesEverything)
{
    TTableauZoneType* z = Place(principal, 1001, "A");
    Selectionne(principal, z);
    // The choice is cancelled with -1, so the zone, the tab and the selection must all be as
    // before.
    choix.destination = -1;
    principal.PopupMenuItemsClick(1057);   // "Déplacer zone(s)"
    EXPECT_EQ(Ids(principal), std::vector<std::string>{"A"});
    EXPECT_TRUE(onglet.DonneStructure()->DonneListeZones().empty());
    EXPECT_EQ(principal.DonneSelection().size(), 1u);
}

} // namespace
} // namespace creation
