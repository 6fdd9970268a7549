// Zones created from the palette's tools on a real design window, written as zone lines; the
// container-kind chooser and the destination dialog of a move.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "designer/qt/FenChoixTypeConteneur.h"
#include "designer/qt/FenDeplacerZone.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "tests/designer/qt/ChoixConteneurBase.h"
#include "tests/designer/qt/FenetreEcranQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/qt/PolicesQt.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"

namespace {

// Makes zones by calling CreeZone on a real design window with the codes a palette tool would
// choose, then checks the widget's place and the zone line written for it. The fixture's own
// creation service answers the container question with code 1006, so no dialog interrupts the run.
// The two dialogs are tested apart from any window: they are built directly, worked through their
// named child widgets, and read through their result and chosen code or index.
class CreationZonesQt : public FenetreEcranQt<> {
protected:
    vttest::ChoixConteneurBase choix;
    // Declared after the service whose address it takes, so it is destroyed first and never refers
    // to a dead object.
    plat::ServiceInstalle<TServicesCreationZones> choixInstalle{&choix};
};

TEST_F(CreationZonesQt, EveryPaletteToolMakesItsZoneLine)
{
    struct Outil {
        int tag;                 // palette item
        std::uint16_t code;      // zone type code it chooses
        std::uint16_t bouton;    // button kind it chooses
        const char* type;        // type word of the line
        const char* id;          // identifier written, "" for none
    };
    // The rows share one window, so their order counts: tool 1011 makes BOUTON1 and tool 1015,
    // also a button, therefore gets BOUTON2. A type word does not identify a tool: codes 1008 and
    // 1023 both write OBJET_CHAMP_HTML, the first without an identifier and the second as
    // FORMULE1.
    const Outil outils[] = {
        {1000, 1002, 1, "OBJET_SAISIE_HTML", "SAISIE1"},
        {1001, 1001, 1, "OBJET_LIBELLE_HTML", ""},
        {1002, 1007, 1, "OBJET_IMAGE_HTML", "IMAGE1"},
        {1003, 1003, 1, "OBJET_MEMO_HTML", "MEMO1"},
        {1004, 1004, 1, "OBJET_CASE_A_COCHER_HTML", "COCHE1"},
        {1005, 1005, 1, "OBJET_BOITE_COMBO_HTML", "COMBO1"},
        {1006, 1006, 1, "OBJET_CADRE_HTML", "CONTENEUR1"},
        {1007, 1008, 1, "OBJET_CHAMP_HTML", ""},
        {1011, 1009, 1, "OBJET_BOUTON_HTML", "BOUTON1"},
        {1012, 1010, 1, "OBJET_VIDEO_HTML", "VIDEO1"},
        {1014, 1012, 1, "OBJET_LIGNE_HTML", ""},
        {1015, 1009, 2, "OBJET_BOUTON_HTML", "BOUTON2"},
        {1016, 1013, 1, "OBJET_TEXTE_HTML", "TEXTE_HTML1"},
        {1017, 1014, 1, "OBJET_CADRE_SIMPLE_HTML", ""},
        {1019, 1016, 1, "OBJET_MENU_HTML", "MENU1"},
        {1020, 1017, 1, "OBJET_PALETTE_HTML", "PALETTE1"},
        {1021, 1018, 1, "OBJET_SLIDE_HTML", "SLIDE1"},
        {1023, 1020, 1, "OBJET_GRAPHIQUE", "GRAPHIQUE1"},
        {1026, 1023, 1, "OBJET_CHAMP_HTML", "FORMULE1"},
        {1027, 1024, 1, "OBJET_LISTE_FICHIERS", "LISTE_FICHIERS1"},
        {1028, 1025, 1, "OBJET_LISTE_BOUTONS_ACCES_QRB", "OBJET_LISTE_BOUTONS_ACCES_QRB1"},
        {1029, 1026, 1, "OBJET_MULTI_USERS", "MULTI_USER1"},
        {1030, 1027, 1, "OBJET_BOUTONS_MAGNETOSCOPE", "BOUTONS_MAGNETOSCOPE1"},
        {1031, 1028, 1, "OBJET_FICHIER_ENCAPSULE_HTML", ""},
        {1032, 1029, 1, "OBJET_MOT_PASSE_HTML", "MOT_PASSE1"},
        {1033, 1030, 1, "OBJET_BOUTON_RADIO", "BOUTON_RADIO1"},
        {1034, 1031, 1, "OBJET_SLIDE_TEXTE", "SLIDE_TEXTE1"},
    };
    for (const Outil& o : outils) {
        // Adds the palette item to any failure in this pass, as all rows run through the same
        // checks.
        SCOPED_TRACE(o.tag);
        // Both choices are set again for each row, since the window is back to no zone type after
        // each creation, as checked at the end of the loop.
        fenetre->TypeZoneACreer = o.code;
        fenetre->TypeBoutonACreer = o.bouton;
        TTableauZoneType* z = fenetre->CreeZone(o.code, 30, 40, false);
        ASSERT_NE(z, nullptr);
        auto* controle = dynamic_cast<QWidget*>(z->Controle);
        ASSERT_NE(controle, nullptr);
        // Zones pile up at the same point, over the containers made by earlier rows, and must
        // still belong to the window itself.
        EXPECT_EQ(controle->parentWidget(), fenetre);
        EXPECT_EQ(controle->x(), 30);
        EXPECT_EQ(controle->y(), 40);

        std::string ligne;
        z->EcritLigneZone(ligne, "");
        // Finding the text at position 0 means that the line starts with it; the comma ensures
        // that the type word is complete and not just the start of a longer one.
        EXPECT_EQ(ligne.rfind(std::string("[Type=") + o.type + ",", 0), 0u) << ligne;
        const size_t id = ligne.find(",Id=");
        if (*o.id) {
            // The closing comma keeps IMAGE1 from matching an identifier such as IMAGE10.
            EXPECT_NE(ligne.find(std::string(",Id=") + o.id + ","), std::string::npos) << ligne;
        } else {
            EXPECT_EQ(id, std::string::npos) << ligne;
        }
        // The written left is 5 less than the widget's x, 30 giving 25, while the top stays at 40.
        EXPECT_NE(ligne.find(",Left=25,Top=40,"), std::string::npos) << ligne;
        EXPECT_EQ(fenetre->TypeZoneACreer, 0);
    }
    // One zone per row and no extra ones: 27 rows must leave 27 zones.
    EXPECT_EQ(fenetre->DonneStructure()->DonneListeZones().size(), std::size(outils));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CreationZonesQt, InputHeightFollowsTheWindowFont)
{
    TTableauZoneType* z = fenetre->CreeZone(1002, 30, 40, false);
    // Worked out from the window's font instead of a fixed figure, so it holds for whatever font
    // is in use: a text height of 13 would give 17.
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), plat::MesureTexteWindows(fenetre->font(), "Texte").Hauteur + 4);
}

TEST(DialoguesCreationQt, ContainerKindsByPanelKind)
{
    // The second argument is the panel kind, which decides how many container kinds are offered: 2
    // for kind 3, 5 for kind 2 and 4 for kind 1.
    TFenChoixTypeConteneur multiLignes(nullptr, 3);
    EXPECT_EQ(vttest::Enfant<QListWidget>(&multiLignes, "lstTypes")->count(), 2);
    TFenChoixTypeConteneur standard(nullptr, 2);
    // Fatal, because row 4 is selected further down and exists only if there are five.
    ASSERT_EQ(vttest::Enfant<QListWidget>(&standard, "lstTypes")->count(), 5);
    // A code is available before any choice is made, and it is the one ChoixConteneurBase returns.
    EXPECT_EQ(standard.DonneCode(), 1006);
    EXPECT_EQ(vttest::Enfant<QLabel>(&standard, "lblInfos")->text(),
              QString::fromUtf8("- Objets d'un formulaire : zones de saisie, libellés...\n- Un traitement "
                                "Editions/Statistiques, Cubes, Agenda/Planning, Cartes Google Maps, Documents pdf "
                                "encapsulés (Ce traitement sera affiché dans le conteneur via une tâche)"));
    vttest::Enfant<QListWidget>(&standard, "lstTypes")->setCurrentRow(4);
    EXPECT_EQ(vttest::Enfant<QLabel>(&standard, "lblInfos")->text(),
              QString::fromUtf8("Résultats sous forme de liste à partir de requêtes SQL pures"));
    // The dialog is never run modally; the click calls its handler directly, so the result can be
    // read on the next line.
    vttest::Enfant<QPushButton>(&standard, "btnSuivant")->click();
    EXPECT_EQ(standard.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(standard.DonneCode(), 1022);
    TFenChoixTypeConteneur liste(nullptr, 1);
    EXPECT_EQ(vttest::Enfant<QListWidget>(&liste, "lstTypes")->count(), 4);
}

TEST(DialoguesCreationQt, DestinationChosenByOkOrDoubleClick)
{
    const std::vector<std::string> textes{"Formulaire principal", "Conteneur : CONTENEUR1"};
    TFenDeplacerZone aucun(nullptr, textes);
    EXPECT_EQ(vttest::Enfant<QListWidget>(&aucun, "lstFormulairesDestination")->count(), 2);
    EXPECT_EQ(aucun.DonneChoix(), -1);
    vttest::Enfant<QPushButton>(&aucun, "btnOK")->click();
    EXPECT_EQ(aucun.result(), plat::TDialogueBase::ResultatOk);
    // Accepting without a selection still gives the Ok result, so a caller has to check for -1 as
    // well before using the index.
    EXPECT_EQ(aucun.DonneChoix(), -1);

    TFenDeplacerZone ok(nullptr, textes);
    vttest::Enfant<QListWidget>(&ok, "lstFormulairesDestination")->setCurrentRow(1);
    vttest::Enfant<QPushButton>(&ok, "btnOK")->click();
    EXPECT_EQ(ok.DonneChoix(), 1);

    TFenDeplacerZone double_(nullptr, textes);
    QListWidgetItem* item = vttest::Enfant<QListWidget>(&double_, "lstFormulairesDestination")->item(0);
    // Emitting the signal by hand does not move the selection as a real double click would, so the
    // item is made current first.
    vttest::Enfant<QListWidget>(&double_, "lstFormulairesDestination")->setCurrentItem(item);
    emit vttest::Enfant<QListWidget>(&double_, "lstFormulairesDestination")->itemDoubleClicked(item);
    EXPECT_EQ(double_.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(double_.DonneChoix(), 0);

    TFenDeplacerZone annule(nullptr, textes);
    // A row is selected before cancelling, so it is the result, not the presence of a choice, that
    // must show the move was given up.
    vttest::Enfant<QListWidget>(&annule, "lstFormulairesDestination")->setCurrentRow(1);
    vttest::Enfant<QPushButton>(&annule, "btnAnnuler")->click();
    EXPECT_EQ(annule.result(), plat::TDialogueBase::ResultatAnnule);
}

} // namespace
