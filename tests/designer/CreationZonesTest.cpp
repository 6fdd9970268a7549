// Zones made by the design window's factory: class, size, settings and identifier of every
// creation code, the refusals, and the identifiers new zones get on a screen.
#include <algorithm>
#include <typeindex>

#include "tests/designer/EnvironnementCreation.h"
#include "zones/AdvControle.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLBouton.h"
#include "zones/ZoneTypeHTMLBoutonRadio.h"
#include "zones/ZoneTypeHTMLBoutonsMagnetoscope.h"
#include "zones/ZoneTypeHTMLCadre.h"
#include "zones/ZoneTypeHTMLCadreSimple.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLFichierEncapsule.h"
#include "zones/ZoneTypeHTMLGraphique.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLImageDynamique.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLLigne.h"
#include "zones/ZoneTypeHTMLListeBoutonAccesQrb.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLMenu.h"
#include "zones/ZoneTypeHTMLMotPasse.h"
#include "zones/ZoneTypeHTMLMultiUsers.h"
#include "zones/ZoneTypeHTMLPalette.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"
#include "zones/ZoneTypeHTMLSaisie.h"
#include "zones/ZoneTypeHTMLSlide.h"
#include "zones/ZoneTypeHTMLSlideTexte.h"
#include "zones/ZoneTypeHTMLTraitementIntegre.h"
#include "zones/ZoneTypeHTMLUrlIncrustee.h"
#include "zones/ZoneTypeHTMLVideo.h"
#include "zones/ZoneTypeTexteHTML.h"

namespace creation {
namespace {

// Adds to the shared creation environment a way to empty the main window and a way to plant zones
// with chosen identifiers, without going through the window's own creation path.
class CreationZones : public Environnement {
protected:
    // Empties the main window between two creations.
    void Vide()
    {
        // The current-zone pointer is cleared before the zones are destroyed, so it does not point
        // at a dead zone during or after the emptying.
        principal.ZoneCourante = nullptr;
        principal.DonneStructure()->VideZones();
    }
    // Places a zone of that identifier (a label) on a surface.
    TTableauZoneType* Place(TSurfaceConception& s, const std::string& id, std::uint16_t code = ZONE_LIBELLE)
    {
        // Asks the registry directly, so no identifier is numbered, no choice is asked and the
        // current zone does not move. The structure takes ownership; the pointer returned is for
        // looking at the zone while it stays there.
        auto* z = registre.CreeZone(code, s.DonneStructure(), Traitement());
        z->Id = id;
        s.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        return z;
    }
};

TEST_F(CreationZones, EveryCodeMakesItsClassSizeAndIdentifier)
{
    struct Cas {
        // The code asked for and the type obtained are kept apart because they can differ: 1022
        // gives a zone of type 1019 and 1023 one of type 1008, each with its own identifier
        // prefix.
        std::uint16_t code;
        std::type_index classe;
        std::uint16_t type;
        int largeur, hauteur;
        // An empty string means the zone gets no identifier at creation, as for labels, plain
        // fields and lines.
        const char* id;
    };
    // The window is 400 high; texts are 13 high.
    const Cas cas[] = {
        {1001, typeid(TZoneTypeHTMLLibelle), 1001, 100, 18, ""},
        {1002, typeid(TZoneTypeHTMLSaisie), 1002, 100, 17, "SAISIE1"},
        {1003, typeid(TZoneTypeHTMLMemo), 1003, 300, 200, "MEMO1"},
        {1004, typeid(TZoneTypeHTMLCheckBox), 1004, 13, 13, "COCHE1"},
        {1005, typeid(TZoneTypeHTMLBoiteCombo), 1005, 100, 17, "COMBO1"},
        {1006, typeid(TZoneTypeHTMLCadre), 1006, 250, 130, "CONTENEUR1"},
        {1007, typeid(TZoneTypeHTMLImage), 1007, 100, 100, "IMAGE1"},
        {1008, typeid(TZoneTypeHTMLChamp), 1008, 100, 18, ""},
        {1009, typeid(TZoneTypeHTMLBouton), 1009, 100, 20, "BOUTON1"},
        {1010, typeid(TZoneTypeHTMLVideo), 1010, 100, 20, "VIDEO1"},
        {1011, typeid(TZoneTypeHTMLProgrammeExterne), 1011, 100, 20, "PROGRAMME1"},
        {1012, typeid(TZoneTypeHTMLLigne), 1012, 1, 20, ""},
        {1013, typeid(TZoneTypeTexteHTML), 1013, 200, 200, "TEXTE_HTML1"},
        {1014, typeid(TZoneTypeHTMLCadreSimple), 1014, 20, 20, ""},
        {1015, typeid(TZoneTypeHTMLImageDynamique), 1015, 100, 100, "IMAGE1"},
        {1016, typeid(TZoneTypeHTMLMenu), 1016, 100, 20, "MENU1"},
        {1017, typeid(TZoneTypeHTMLPalette), 1017, 100, 20, "PALETTE1"},
        {1018, typeid(TZoneTypeHTMLSlide), 1018, 100, 20, "SLIDE1"},
        {1019, typeid(TZoneTypeHTMLTraitementIntegre), 1019, 100, 20, "TRT_INTEGRE1"},
        {1020, typeid(TZoneTypeHTMLGraphique), 1020, 100, 20, "GRAPHIQUE1"},
        {1021, typeid(TZoneTypeHTMLUrlIncrustee), 1021, 100, 20, "URL1"},
        {1022, typeid(TZoneTypeHTMLTraitementIntegre), 1019, 100, 20, "TRT_SQL1"},
        {1023, typeid(TZoneTypeHTMLChamp), 1008, 100, 18, "FORMULE1"},
        {1024, typeid(TZoneTypeHTMLListeFichiers), 1024, 100, 20, "LISTE_FICHIERS1"},
        {1025, typeid(TZoneTypeHTMLListeBoutonAccesQrb), 1025, 100, 20, "OBJET_LISTE_BOUTONS_ACCES_QRB1"},
        {1026, typeid(TZoneTypeHTMLMultiUsers), 1026, 100, 20, "MULTI_USER1"},
        {1027, typeid(TZoneTypeHTMLBoutonsMagnetoscope), 1027, 100, 20, "BOUTONS_MAGNETOSCOPE1"},
        {1028, typeid(TZoneTypeHTMLFichierEncapsule), 1028, 300, 200, ""},
        {1029, typeid(TZoneTypeHTMLMotPasse), 1029, 100, 20, "MOT_PASSE1"},
        {1030, typeid(TZoneTypeHTMLBoutonRadio), 1030, 300, 200, "BOUTON_RADIO1"},
        {1031, typeid(TZoneTypeHTMLSlideTexte), 1031, 100, 20, "SLIDE_TEXTE1"},
    };
    // Each round starts from an empty window, which is why the identifiers end in 1 throughout,
    // even for 1007 and 1015, which share the prefix IMAGE.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        // Set to the pending code so that the zero checked at the end shows the creation cleared
        // it, not that it was already zero.
        principal.TypeZoneACreer = c.code;
        TTableauZoneType* z = Cree(principal, c.code, 40, 50);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(std::type_index(typeid(*z)), c.classe);
        EXPECT_EQ(z->DonneType(), c.type);
        ASSERT_NE(z->Controle, nullptr);
        EXPECT_EQ(z->Controle->DonneLargeurContenu(), c.largeur);
        EXPECT_EQ(z->Controle->DonneHauteurContenu(), c.hauteur);
        EXPECT_EQ(z->Controle->DonneGauche(), 40);
        EXPECT_EQ(z->Controle->DonneHaut(), 50);
        EXPECT_EQ(z->Id, c.id);
        // The whole list is compared, so a creation that added a second zone would fail too.
        EXPECT_EQ(principal.DonneStructure()->DonneListeZones(), std::vector<TTableauZoneType*>{z});
        EXPECT_EQ(principal.ZoneCourante, z);
        EXPECT_EQ(principal.TypeZoneACreer, 0);
        Vide();
    }
}

TEST_F(CreationZones, SettingsOfTheTable)
{
    // Default texts are read from the first string of the zone's text list.
    auto* libelle = dynamic_cast<TZoneTypeHTMLLibelle*>(Cree(principal, 1001));
    EXPECT_EQ(*libelle->Texte->DonneChaine(0), "Texte");
    auto* cac = dynamic_cast<TZoneTypeHTMLCheckBox*>(Cree(principal, 1004));
    EXPECT_EQ(*cac->Texte->DonneChaine(0), "Case");
    // The kind of button is read from the window at the moment of creation, so it has to be set
    // before the call.
    principal.TypeBoutonACreer = 2;
    EXPECT_EQ(dynamic_cast<TZoneTypeHTMLBouton*>(Cree(principal, 1009))->TypeBouton, 2);
    // Codes 1019 and 1022 make the same class and differ by this mode, as 1023 and 1008 below
    // differ by the calculated flag.
    EXPECT_EQ(dynamic_cast<TZoneTypeHTMLTraitementIntegre*>(Cree(principal, 1019))->ModeIntegration, "1");
    EXPECT_EQ(dynamic_cast<TZoneTypeHTMLTraitementIntegre*>(Cree(principal, 1022))->ModeIntegration, "0");
    EXPECT_TRUE(dynamic_cast<TZoneTypeHTMLChamp*>(Cree(principal, 1023))->ZoneCalculee);
    EXPECT_FALSE(dynamic_cast<TZoneTypeHTMLChamp*>(Cree(principal, 1008))->ZoneCalculee);
}

TEST_F(CreationZones, HeightsBoundedByTheWindowAndClickBeforeTheStrip)
{
    // A memo is normally 200 high. In a window of 150 with the click at 10, 140 remain, and that
    // is its height. The click at 2 is moved right to 5, the left limit.
    principal.hauteur = 150;
    TTableauZoneType* memo = Cree(principal, 1003, 2, 10);
    EXPECT_EQ(memo->Controle->DonneLargeurContenu(), 300);
    EXPECT_EQ(memo->Controle->DonneHauteurContenu(), 140);
    EXPECT_EQ(memo->Controle->DonneGauche(), 5);
    // An image needs 100 and the window still has room for it, so its height is not cut.
    EXPECT_EQ(Cree(principal, 1007)->Controle->DonneHauteurContenu(), 100);
    // Now 70 remain under the click, less than both the image's 100 and the memo's 200, so both
    // are cut to 70.
    principal.hauteur = 80;
    EXPECT_EQ(Cree(principal, 1007)->Controle->DonneHauteurContenu(), 70);
    EXPECT_EQ(Cree(principal, 1003)->Controle->DonneHauteurContenu(), 70);
}

TEST_F(CreationZones, CodesOutsideTheTableCreateNothing)
{
    // The values 1000 and 1032 sit just outside the table's ends, 1001 and 1031. The pending code
    // is cleared even though nothing is created, so the window does not stay in creation mode; no
    // message is shown either.
    for (std::uint16_t code : {0, 1000, 1032, 1058}) {
        principal.TypeZoneACreer = code;
        EXPECT_EQ(Cree(principal, code), nullptr);
        EXPECT_EQ(principal.TypeZoneACreer, 0);
    }
    EXPECT_TRUE(principal.DonneStructure()->DonneListeZones().empty());
    EXPECT_TRUE(messages.messages.empty());
}

// A window creates with the registry and asks the choices it was opened with, whatever is
// installed afterwards.
TEST_F(CreationZones, WindowKeepsTheServicesItWasOpenedWith)
{
    // These choices would refuse a container. They are installed after the window was opened, so
    // the creation succeeds and the request is recorded by the first choices, not by these.
    Choix autre;
    autre.conteneur = 0;
    plat::ServiceInstalle<TServicesCreationZones> autreInstalle{&autre};
    EXPECT_NE(Cree(principal, ZONE_CADRE), nullptr);
    EXPECT_EQ(choix.typesDemandes, std::vector<int>{2});
    EXPECT_TRUE(autre.typesDemandes.empty());

    // This window gets its own registry at construction. With no descriptor in it a plain label
    // can't be made, while the main window, opened with the full registry, still makes one.
    TRegistreZones sansOutils;   // every code, no descriptor
    FenetreConcepteur f(TServicesSurface{sansOutils, choix});
    f.DonneStructure()->Traitement = Traitement();
    EXPECT_EQ(f.CreeZone(ZONE_LIBELLE, 20, 30, false), nullptr);
    EXPECT_NE(Cree(principal, ZONE_LIBELLE), nullptr);
}

TEST_F(CreationZones, OneMultiUserZonePerWindow)
{
    // The first one is accepted and sets up the refusal that follows.
    ASSERT_NE(Cree(principal, 1026), nullptr);
    principal.TypeZoneACreer = 1026;
    // Both states are set by hand to show that a refusal ends the creation as well as a move in
    // progress, and doesn't leave the window waiting for the next click.
    principal.DeplacementEnCours = true;
    EXPECT_EQ(Cree(principal, 1026), nullptr);
    EXPECT_EQ(principal.TypeZoneACreer, 0);
    EXPECT_FALSE(principal.DeplacementEnCours);
    // Unlike an unknown code or a cancelled choice, this refusal tells the user why, once.
    ASSERT_EQ(messages.messages.size(), 1u);
    // The accented letter is a single byte, as in the Windows code page, not a UTF-8 pair.
    EXPECT_EQ(messages.messages[0].texte, "Un seul objet multi-utilisateurs autoris\xE9");
    EXPECT_EQ(principal.DonneStructure()->DonneListeZones().size(), 1u);
    // Another window of the screen, and a container of this one, may hold their own.
    EXPECT_NE(Cree(onglet, 1026), nullptr);
    // The limit is counted in the window's own list: the container's inner window has a separate
    // one, so its zone is accepted although the main window already holds one.
    TTableauZoneType* conteneur = Cree(principal, 1006);
    EXPECT_NE(Interne(conteneur).CreeZone(1026, 10, 10, false), nullptr);
}

TEST_F(CreationZones, ContainerKindChosenByTheUser)
{
    // Zero stands for a choice the user gave up: no zone, no message, and the pending code is
    // cleared.
    choix.conteneur = 0;
    principal.TypeZoneACreer = 1006;
    EXPECT_EQ(Cree(principal, 1006), nullptr);
    EXPECT_EQ(principal.TypeZoneACreer, 0);
    EXPECT_TRUE(principal.DonneStructure()->DonneListeZones().empty());
    EXPECT_TRUE(messages.messages.empty());

    // The answer replaces the code that was asked for. From here on 1006 is requested each time,
    // and the class, mode and identifier follow the answer: 1022 gives TRT_SQL1 with mode 0.
    choix.conteneur = 1022;
    auto* sql = dynamic_cast<TZoneTypeHTMLTraitementIntegre*>(Cree(principal, 1006));
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->ModeIntegration, "0");
    EXPECT_EQ(sql->Id, "TRT_SQL1");
    choix.conteneur = 1019;
    auto* trt = dynamic_cast<TZoneTypeHTMLTraitementIntegre*>(Cree(principal, 1006));
    ASSERT_NE(trt, nullptr);
    EXPECT_EQ(trt->ModeIntegration, "1");
    EXPECT_EQ(trt->Id, "TRT_INTEGRE1");
    choix.conteneur = 1006;
    // Answering 1006 gives the plain frame, the one of the three answers whose inner window is
    // checked here.
    TTableauZoneType* cadre = Cree(principal, 1006);
    EXPECT_EQ(cadre->DonneType(), 1006);
    // The inner window serves the form's own window.
    EXPECT_EQ(Interne(cadre).DonneStructure()->Fenetre, &principal);
    EXPECT_EQ(Interne(cadre).DonneStructure()->Formulaire, formulaires[0]);
    // The user was asked four times, the cancelled request included, each time with the value 2.
    EXPECT_EQ(choix.typesDemandes, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(CreationZones, PropertiesPostedForNewZonesExceptHtmlText)
{
    // The last argument asks for the properties to be posted. The zone becomes current and one
    // message is recorded by the window.
    TTableauZoneType* z = principal.CreeZone(1002, 30, 30, true);
    EXPECT_EQ(principal.ZoneCourante, z);
    EXPECT_EQ(principal.postes, std::vector<int>{1});
    // Neither of these adds to the list: the HTML text zone is left out even with true, and the
    // label is created with false. The list therefore still holds the single entry of the first
    // creation.
    principal.CreeZone(1013, 30, 30, true);
    principal.CreeZone(1001, 30, 30, false);
    EXPECT_EQ(principal.postes, std::vector<int>{1});
    EXPECT_TRUE(principal.DonneSelection().empty());
}

TEST_F(CreationZones, NewIdentifiersCoverEveryFormOfTheScreen)
{
    // Numbers 1 and 3 are taken in the main window and 2 inside a container of another window. A
    // search that stopped at its own window, or skipped containers, would answer Zone2 instead of
    // Zone4.
    Place(principal, "Zone1");
    Place(principal, "Zone3");
    TTableauZoneType* conteneur = Cree(onglet, 1006);
    Place(Interne(conteneur), "Zone2");
    EXPECT_EQ(principal.NouvelIdentifiant("Zone"), "Zone4");
    // Asking from inside the container gives the same answer, so the search covers the screen
    // wherever it starts.
    EXPECT_EQ(Interne(conteneur).NouvelIdentifiant("Zone"), "Zone4");
    EXPECT_EQ(principal.NouvelIdentifiant("zone"), "zone1");   // exact comparison
    Vide();
    onglet.DonneStructure()->VideZones();
    onglet.ZoneCourante = nullptr;

    // The planted zones are labels that merely carry these names. The numbering looks at
    // identifiers and not at the zone's type: SAISIE2 here and SAISIE1 in the other window leave
    // SAISIE3 as the first free one.
    Place(principal, "SAISIE2");
    Place(onglet, "SAISIE1");
    EXPECT_EQ(Cree(principal, 1002)->Id, "SAISIE3");
}

TEST_F(CreationZones, ContainsIdentifierSearchesContainers)
{
    // Three levels: CONTENEUR1 in the window, CONTENEUR2 inside it, and PROFOND inside that one.
    TTableauZoneType* conteneur = Cree(principal, 1006);
    TTableauZoneType* dedans = Cree(Interne(conteneur), 1006);
    Place(Interne(dedans), "PROFOND");
    const TStructFenetreIntegree& d = *principal.DonneStructure();
    EXPECT_TRUE(d.ContientIdentifiant("CONTENEUR1"));
    EXPECT_TRUE(d.ContientIdentifiant("CONTENEUR2"));
    EXPECT_TRUE(d.ContientIdentifiant("PROFOND"));
    EXPECT_FALSE(d.ContientIdentifiant("profond"));
    // With a list given, the search covers those zones and what they contain in place of the whole
    // window. PROFOND lies inside the listed container and is found; CONTENEUR1 is around it and
    // is not.
    const std::vector<TTableauZoneType*> seul{dedans};
    EXPECT_TRUE(d.ContientIdentifiant("PROFOND", &seul));
    EXPECT_FALSE(d.ContientIdentifiant("CONTENEUR1", &seul));
}

TEST_F(CreationZones, SizedToTextFieldOrPicture)
{
    // The first field exists in the test database and the second doesn't, so the latter exercises
    // the fallback to the default size.
    const std::string champ = "CLIENT.VILLE", inconnu = "CLIENT.AUCUN", texte = "Nom du client";
    // A date and time of size 10 shows "JJ/MM/AAAA hh:mm:ss": 19 characters.
    const std::string visite = "CLIENT.VISITE";
    // Adds a date and time field to the existing table. Its stored size, 10, is not the number of
    // characters shown, which is what the expected widths rest on.
    auto& table = *bdd.Tables.front();
    table.Champs.push_back(std::make_unique<TChampBDD>(&table));
    table.Champs.back()->Nom = visite;
    table.Champs.back()->Type = "T";
    table.Champs.back()->Taille = "10";
    struct Cas {
        std::uint16_t code;
        // Pointers, so that null can say that no field or no text was given, which is different
        // from an empty one.
        const std::string* donnee;
        const std::string* libelle;
        // Worked widths: the 13 letters of the label text give 91. An input zone adds one
        // character to its field, so size 20 gives 21 times 7, or 147, while combo-box and field
        // zones take 20 times 7, or 140. The date and time shows 19 characters: 133 for a field
        // zone, 140 for an input. An unknown field falls back to 100, and the button stays at 120
        // by 30 whatever its text.
        int largeur, hauteur;
    };
    // Letters are 7 wide and 13 high; the field's size is 20. Input and combo-box zones take
    // their height from their refresh, so does a field zone without a field (-1: not checked).
    const Cas cas[] = {
        {1001, nullptr, &texte, 13 * 7, 15},
        {1001, nullptr, nullptr, 100, 18},
        {1002, &champ, nullptr, 21 * 7, -1},
        {1002, &inconnu, nullptr, 100, -1},
        {1005, &champ, nullptr, 20 * 7, -1},
        {1008, &champ, nullptr, 20 * 7, 15},
        {1008, &inconnu, nullptr, 100, -1},
        {1002, &visite, nullptr, 20 * 7, -1},
        {1008, &visite, nullptr, 19 * 7, 15},
        {1003, &champ, nullptr, 200, 20},
        {1028, nullptr, nullptr, 300, 200},
        {1009, &champ, &texte, 120, 30},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        TTableauZoneType* z = principal.AjouteZoneDimensionnee(c.code, 40, 50, c.donnee, c.libelle);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Controle->DonneLargeurContenu(), c.largeur);
        // Skips the rows marked -1; a real height is zero or more.
        if (c.hauteur >= 0) {
            EXPECT_EQ(z->Controle->DonneHauteurContenu(), c.hauteur);
        }
        EXPECT_TRUE(principal.DonneSelection().empty());
        Vide();
    }
    // A button takes its identifier from the field's name and its caption from the text.
    auto* bouton = dynamic_cast<TZoneTypeHTMLBouton*>(
        principal.AjouteZoneDimensionnee(1009, 40, 50, &champ, &texte));
    EXPECT_EQ(bouton->Id, "CLIENT.VILLE");
    EXPECT_EQ(*bouton->TexteBouton->DonneChaine(0), "Nom du client");
    // For a label the text given serves to compute the size: the zone still holds its default text
    // afterwards.
    EXPECT_EQ(dynamic_cast<TZoneTypeHTMLLibelle*>(principal.AjouteZoneDimensionnee(1001, 40, 50, nullptr, &texte))
                  ->PremierTexte(),
              "Texte");
}

// A sized zone is moved inside the window's usable area; on the window of a screen that sets no
// width, narrower or lower than the zone, it keeps its size at the left or top limit; a frame
// applied afterwards, as a mouse release does, still shrinks it to the window. A screen with a
// width keeps the zone inside its window.
TEST_F(CreationZones, SizedZoneKeepsItsSizeOnASmallWindow)
{
    // A plain name is passed in the place of the field, and the sizes expected are those of a
    // button and a label text as in the test above.
    const std::string id = "ID_APPEL", texte = "Nom du client";
    struct Cas {
        const char* nom;
        int largeur, hauteur;   // of the window
        std::uint16_t code;
        int x, y;
        // Left, top, width and height, in that order, once the zone has been placed.
        int g, h, l, ht;   // the control's box
    };
    // In the last row a button of 120 by 30 is asked at 550, 390 in a window of 600 by 400: it is
    // moved back to 600 - 120 = 480 and 400 - 30 = 370. In the narrow rows the left is held at 5
    // and the width kept, though it exceeds the window. The image keeps its width of 100 but its
    // height is still bounded by the window, 50 for 60.
    const Cas cas[] = {
        {"button, narrow window", 15, 10, 1009, 0, 0, 5, 0, 120, 30},
        {"label, narrow window", 15, 10, 1001, 0, 0, 5, 0, 13 * 7, 15},
        {"image, narrow window", 15, 60, 1007, 0, 0, 5, 0, 100, 50},
        {"button past the corner", 600, 400, 1009, 550, 390, 480, 370, 120, 30},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        principal.largeur = c.largeur;
        principal.hauteur = c.hauteur;
        TTableauZoneType* z = principal.AjouteZoneDimensionnee(c.code, c.x, c.y, &id, &texte);
        ASSERT_NE(z, nullptr);
        // Bound to the control itself, so the reads made after the frame is applied show the new
        // size.
        const TAdvControle& ctl = *z->Controle;
        EXPECT_EQ(ctl.DonneGauche(), c.g);
        EXPECT_EQ(ctl.DonneHaut(), c.h);
        EXPECT_EQ(ctl.DonneLargeurContenu(), c.l);
        EXPECT_EQ(ctl.DonneHauteurContenu(), c.ht);
        // Applies the frame to the selected zone as it stands. The width then drops to what the
        // window leaves beside its strip; the wide window has room, so the 120 of its button does
        // not change.
        principal.AppliqueCadre(principal.Selectionne(z), false);
        EXPECT_EQ(ctl.DonneLargeurContenu(), std::min(c.l, c.largeur - principal.LargeurBande));
        // The selection refers to the zone, so it is cleared before the zone is destroyed.
        principal.EffaceSelection(true, 0);
        Vide();
    }

    // A screen with a window width keeps its new zones inside its window.
    doc->EcritConfig(Traitement(), "LargeurFenetre", "300");
    // The same button in the same narrow width as above, but the screen now has a configured
    // width: it is shrunk at creation and needs no later frame.
    principal.largeur = 15;
    principal.hauteur = 100;
    TTableauZoneType* z = principal.AjouteZoneDimensionnee(1009, 0, 0, &id, &texte);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 15 - principal.LargeurBande);
    Vide();
}

TEST_F(CreationZones, ImageSizedOnThePictureTheUserPicks)
{
    // The user picks no file in the first call: the zone is still created and named, with an empty
    // picture.
    const std::string id = "ID_CLIENTS";
    auto* sans = dynamic_cast<TZoneTypeHTMLImage*>(principal.AjouteZoneDimensionnee(1007, 40, 50, &id, nullptr));
    EXPECT_EQ(sans->Id, "ID_CLIENTS");
    EXPECT_EQ(sans->Image, "");
    EXPECT_EQ(choix.filtre, "Fichiers png|*.png|Fichiers jpg|*.jpg");
    // Just the end is compared, because the start of the folder depends on the environment.
    EXPECT_TRUE(choix.repertoire.ends_with("system\\images\\"));
    // The file picked lies in the application's picture folder, and the zone keeps its name
    // without the path.
    choix.fichier = "C:\\dossier\\system\\images\\logo.png";
    auto* avec = dynamic_cast<TZoneTypeHTMLImage*>(principal.AjouteZoneDimensionnee(1007, 40, 50, &id, nullptr));
    EXPECT_EQ(avec->Image, "logo.png");
}

TEST_F(CreationZones, RefusedCreationAddsNothingSized)
{
    // The first call fills the single place allowed for this kind in a window. The second must
    // give back null without trying to name or size a zone that was never made.
    principal.AjouteZoneDimensionnee(1026, 40, 50, nullptr, nullptr);
    EXPECT_EQ(principal.AjouteZoneDimensionnee(1026, 40, 50, nullptr, nullptr), nullptr);
    EXPECT_EQ(principal.DonneStructure()->DonneListeZones().size(), 1u);
}

} // namespace
} // namespace creation
