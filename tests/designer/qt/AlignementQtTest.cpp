// The alignment, equal-size and creation-order dialogs driven from a real design window's menu
// commands, the system-zone list and the duplicate-identifier window, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "designer/Alignement.h"
#include "designer/qt/FenAlignement.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenOrdreCreation.h"
#include "designer/qt/FenTailleIdentique.h"
#include "designer/qt/FenZonesSysteme.h"
#include "tests/designer/qt/FenetreEcranQt.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/zones/EnvironnementZones.h"
#include "zones/AdvControle.h"
#include "zones/ObjetADeplacer.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"

namespace {

// The shared helper, with the dialog passed by reference.
template <class T>
void QuandModal(std::function<void(T&)> action)
{
    // The action is moved into the callback because it runs later, once the dialog is open. A test
    // therefore calls this before the command that opens the dialog, as that command returns only
    // after the dialog has closed.
    vttest::QuandModal<T>([action = std::move(action)](T* d) { action(*d); });
}

// A design window that records the modified marks the menu commands give.
class FenetreMarquee : public TFenetreIntegreeQt {
public:
    using TFenetreIntegreeQt::TFenetreIntegreeQt;
    // The marks are only recorded, in order, and the base version is not called. Comparing with
    // {true} thus proves exactly one mark, not just at least one.
    void MarqueModifie(bool m) override { marques.push_back(m); }
    std::vector<bool> marques;
};

struct Boite {
    // Left, top, width and height, in that order; the tests build their expected boxes by
    // position. The defaulted comparison covers all four.
    int g, h, l, ht;
    bool operator==(const Boite&) const = default;
};
// GoogleTest finds this function through the namespace of its argument and uses it to print a box
// when a comparison fails, so it has to stay in the same namespace as Boite.
void PrintTo(const Boite& b, std::ostream* o)
{
    *o << "(" << b.g << ", " << b.h << ", " << b.l << " x " << b.ht << ")";
}
Boite BoiteDe(const TTableauZoneType& z)
{
    // The numbers are read from the control and not from the zone's own fields, so the checks see
    // what is really on the design surface. The zone must already have its control.
    const TAdvControle& c = *z.DonneControle();
    return {c.DonneGauche(), c.DonneHaut(), c.DonneLargeur(), c.DonneHauteur()};
}

// Adds zone creation, selection and stacking helpers to the shared screen fixture, whose window is
// here a FenetreMarquee. A test creates its zones, selects them, registers the action for the
// dialog and only then sends the menu command.
class DialoguesSelectionQt : public FenetreEcranQt<FenetreMarquee> {
protected:
    // A zone of that type at (x, y), selected.
    TTableauZoneType* Zone(std::uint16_t code, int x, int y)
    {
        TTableauZoneType* z = fenetre->CreeZone(code, x, y, false);
        fenetre->EffaceSelection(true, 0);
        // Whatever marks the creation left are dropped, so the marks a test reads later come from
        // the command it sends.
        fenetre->marques.clear();
        return z;
    }
    void Selectionne(std::initializer_list<TTableauZoneType*> zones)
    {
        for (TTableauZoneType* z : zones) {
            // The selection receives the control's box as it is now, so zones have to be placed
            // before they are selected.
            const Boite b = BoiteDe(*z);
            fenetre->Selectionne(z, b.g, b.h, b.l, b.ht);
        }
    }
    // The zones' controls in stacking order, bottom first.
    std::vector<TTableauZoneType*> Empilement(const std::vector<TTableauZoneType*>& zones) const
    {
        // Qt keeps the child widgets of a parent in stacking order and moves a raised one to the
        // end, so walking children() gives the bottom first. Children that are not the control of
        // a listed zone are skipped.
        std::vector<TTableauZoneType*> ordre;
        for (QObject* o : fenetre->children())
            for (TTableauZoneType* z : zones)
                if (dynamic_cast<QObject*>(z->DonneControle()) == o)
                    ordre.push_back(z);
        return ordre;
    }

    TServicesCreationZonesQt creation;
    // Declared after `creation`, so it is destroyed first and the installed service never outlives
    // its object.
    plat::ServiceInstalle<TServicesCreationZones> creationInstallee{&creation};
};

TEST_F(DialoguesSelectionQt, AlignmentChosenAndApplied)
{
    TTableauZoneType* a = Zone(ZONE_SAISIE, 40, 30);
    TTableauZoneType* b = Zone(ZONE_BOUTON, 120, 90);
    Selectionne({a, b});
    // Measured before the command, since heights depend on the zone type and the expected boxes
    // are worked out from them.
    const Boite avantA = BoiteDe(*a), avantB = BoiteDe(*b);
    QuandModal<TDlgAlignement>([](TDlgAlignement& d) {
        EXPECT_EQ(d.windowTitle(), "Alignement");
        // Both groups open on their first choice, which the next test shows to move nothing.
        EXPECT_EQ(vttest::Enfant<TGroupeRadioCadre>(&d, "rgHorizontal")->DonneIndex(), 0);
        EXPECT_EQ(vttest::Enfant<TGroupeRadioCadre>(&d, "rgVertical")->DonneIndex(), 0);
        vttest::Enfant<TGroupeRadioCadre>(&d, "rgHorizontal")->FixeIndex(alignement::Gauche);
        // The same constant serves both groups: in the vertical one it lines up the bottoms, as
        // the boxes below show.
        vttest::Enfant<TGroupeRadioCadre>(&d, "rgVertical")->FixeIndex(alignement::Droite);
        vttest::Enfant<QPushButton>(&d, "BtnOk")->click();
    });
    fenetre->PopupMenuItemsClick(1051);
    // The common bottom is the lowest edge of the two. If both controls were 20 high, it would be
    // max(30 + 20, 90 + 20) = 110 and both tops would become 90. Sizes must not change.
    const int bas = std::max(avantA.h + avantA.ht, avantB.h + avantB.ht);
    EXPECT_EQ(BoiteDe(*a), (Boite{40, bas - avantA.ht, avantA.l, avantA.ht}));
    EXPECT_EQ(BoiteDe(*b), (Boite{40, bas - avantB.ht, avantB.l, avantB.ht}));
    // The selection entry must follow the control it belongs to; otherwise its frame would stay at
    // the old left of 120.
    EXPECT_EQ(fenetre->DonneSelection()[1]->DonneGauche(), 40);
    EXPECT_EQ(fenetre->marques, std::vector<bool>{true});
    EXPECT_EQ(DlgAlignement, nullptr);
    EXPECT_TRUE(fenetre->findChildren<TDlgAlignement*>().isEmpty());   // destroyed after its run
}

TEST_F(DialoguesSelectionQt, AlignmentWithoutChangeStillMarksAndCancelDoesNot)
{
    TTableauZoneType* a = Zone(ZONE_SAISIE, 40, 30);
    TTableauZoneType* b = Zone(ZONE_SAISIE, 120, 90);
    Selectionne({a, b});
    // OK is pressed with both groups on their first choice: no control moves, but the window is
    // still marked once.
    QuandModal<TDlgAlignement>([](TDlgAlignement& d) { vttest::Enfant<QPushButton>(&d, "BtnOk")->click(); });
    fenetre->PopupMenuItemsClick(1051);
    EXPECT_EQ(BoiteDe(*a).g, 40);
    EXPECT_EQ(BoiteDe(*b).g, 120);
    EXPECT_EQ(fenetre->marques, std::vector<bool>{true});

    // A choice is made before cancelling, so the unchanged positions prove that it was dropped and
    // not merely that nothing was asked. The single mark is still the one from the first run.
    QuandModal<TDlgAlignement>([](TDlgAlignement& d) {
        vttest::Enfant<TGroupeRadioCadre>(&d, "rgHorizontal")->FixeIndex(alignement::Droite);
        vttest::Enfant<QPushButton>(&d, "BtnCancel")->click();
    });
    fenetre->PopupMenuItemsClick(1051);
    EXPECT_EQ(BoiteDe(*a).g, 40);
    EXPECT_EQ(fenetre->marques, std::vector<bool>{true});
}

TEST_F(DialoguesSelectionQt, EqualSizeChosenAndApplied)
{
    TTableauZoneType* bouton = Zone(ZONE_BOUTON, 40, 30);
    TTableauZoneType* saisie = Zone(ZONE_SAISIE, 40, 130);
    TTableauZoneType* memo = Zone(ZONE_MEMO, 240, 130);
    Selectionne({bouton, saisie, memo});
    const Boite avantS = BoiteDe(*saisie);
    std::vector<int> largeurs, hauteurs;
    // The three types have their own default sizes, so the targets are measured instead of being
    // written as numbers.
    for (TTableauZoneType* z : {bouton, saisie, memo}) {
        largeurs.push_back(BoiteDe(*z).l);
        hauteurs.push_back(BoiteDe(*z).ht);
    }
    const int plusLarge = *std::max_element(largeurs.begin(), largeurs.end());
    const int plusBasse = *std::min_element(hauteurs.begin(), hauteurs.end());
    // Without these two guards the test could pass with no resizing at all: the button has to grow
    // in width and the memo has to shrink in height.
    ASSERT_NE(BoiteDe(*bouton).l, plusLarge);
    ASSERT_NE(BoiteDe(*memo).ht, plusBasse);
    QuandModal<TDlgRetaillage>([](TDlgRetaillage& d) {
        EXPECT_EQ(d.windowTitle(), "Retaillage");
        vttest::Enfant<TGroupeRadioCadre>(&d, "rgLargeur")->FixeIndex(retaillage::PlusGrand);
        vttest::Enfant<TGroupeRadioCadre>(&d, "rgHauteur")->FixeIndex(retaillage::PlusPetit);
        vttest::Enfant<QPushButton>(&d, "BtnOk")->click();
    });
    fenetre->PopupMenuItemsClick(1052);
    EXPECT_EQ(BoiteDe(*bouton).l, plusLarge);
    EXPECT_EQ(BoiteDe(*bouton).ht, plusBasse);
    EXPECT_EQ(BoiteDe(*memo).l, plusLarge);
    EXPECT_EQ(BoiteDe(*memo).ht, plusBasse);
    // The whole box is compared here, so the position is also shown to stay put while the width
    // changes.
    EXPECT_EQ(BoiteDe(*saisie), (Boite{avantS.g, avantS.h, plusLarge, avantS.ht}));   // width only
    EXPECT_EQ(fenetre->marques, std::vector<bool>{true});
    EXPECT_EQ(DlgRetaillage, nullptr);
}

TEST_F(DialoguesSelectionQt, CreationOrderRewritesTheListAndTheStacking)
{
    TTableauZoneType* a = Zone(ZONE_SAISIE, 10, 10);
    TTableauZoneType* b = Zone(ZONE_BOUTON, 10, 60);
    TTableauZoneType* c = Zone(ZONE_MEMO, 10, 110);
    QuandModal<TFenOrdreCreationObjet>([](TFenOrdreCreationObjet& d) {
        QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&d, "LstObjets");
        ASSERT_EQ(lst->topLevelItemCount(), 3);
        // A row shows the identifier, then the label of the zone type.
        EXPECT_EQ(lst->topLevelItem(0)->text(0), "SAISIE1 - Saisie");
        vttest::Enfant<QPushButton>(&d, "btn_critere_position_debut")->click();   // no row selected: nothing
        // Trace from a, b, c: row 2 is c; sent to the start it gives c, a, b, and one step forward
        // gives a, c, b. "Avance" therefore moves a row towards the end.
        lst->setCurrentItem(lst->topLevelItem(2));
        vttest::Enfant<QPushButton>(&d, "btn_critere_position_debut")->click();   // c, a, b
        vttest::Enfant<QPushButton>(&d, "btn_critere_avance_un")->click();        // a, c, b
        // The moved row must stay current and selected, so that a second button press acts on the
        // same zone.
        EXPECT_EQ(lst->indexOfTopLevelItem(lst->currentItem()), 1);
        EXPECT_TRUE(lst->currentItem()->isSelected());
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    });
    fenetre->PopupMenuItemsClick(1009);
    const std::vector<TTableauZoneType*> attendu{a, c, b};
    // The new order has to reach two places: the structure's list of zones and the stacking of the
    // controls in the window. Either could be right without the other.
    EXPECT_EQ(fenetre->DonneStructure()->DonneListeZones(), attendu);
    EXPECT_EQ(Empilement({a, b, c}), attendu);
    EXPECT_EQ(fenetre->marques, std::vector<bool>{true});

    // The dialog stays, hidden, until its design window is destroyed or the next one replaces it.
    QPointer<TFenOrdreCreationObjet> premier = FenOrdreCreationObjet;
    ASSERT_FALSE(premier.isNull());
    EXPECT_FALSE(premier->isVisible());
    QuandModal<TFenOrdreCreationObjet>([](TFenOrdreCreationObjet& d) {
        // MEMO1 on the second row shows that a new dialog reads the order applied by the first
        // run.
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(&d, "LstObjets")->topLevelItem(1)->text(0), QString::fromUtf8("MEMO1 - Mémo"));
        vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    });
    fenetre->PopupMenuItemsClick(1009);
    // Opening the second dialog destroyed the first, and the count below confirms that only one is
    // left under the window.
    EXPECT_TRUE(premier.isNull());
    QPointer<TFenOrdreCreationObjet> dialogue = FenOrdreCreationObjet;
    ASSERT_FALSE(dialogue.isNull());
    EXPECT_EQ(fenetre->findChildren<TFenOrdreCreationObjet*>().size(), 1);
    // Emptying the document takes the design window with it, and the dialog goes too. The global
    // pointer must be null afterwards, not left on a freed object.
    doc->Vide();
    EXPECT_TRUE(dialogue.isNull());
    EXPECT_EQ(FenOrdreCreationObjet, nullptr);
}

TEST_F(DialoguesSelectionQt, CreationOrderCancelledChangesNothing)
{
    TTableauZoneType* a = Zone(ZONE_SAISIE, 10, 10);
    TTableauZoneType* b = Zone(ZONE_BOUTON, 10, 60);
    QuandModal<TFenOrdreCreationObjet>([](TFenOrdreCreationObjet& d) {
        QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&d, "LstObjets");
        lst->setCurrentItem(lst->topLevelItem(1));
        // "Recule" is the opposite of "avance", so b moves from row 1 to row 0 and the dialog
        // shows b, a. Cancelling must leave both the zone list and the stacking at a, b.
        vttest::Enfant<QPushButton>(&d, "btn_critere_recule_un")->click();
        vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    });
    fenetre->PopupMenuItemsClick(1009);
    const std::vector<TTableauZoneType*> attendu{a, b};
    EXPECT_EQ(fenetre->DonneStructure()->DonneListeZones(), attendu);
    EXPECT_EQ(Empilement({a, b}), attendu);
    EXPECT_TRUE(fenetre->marques.empty());
}

TEST_F(DialoguesSelectionQt, SystemZonesMadeVisibleRowByRow)
{
    TTableauZoneType* s1 = Zone(ZONE_SAISIE, 10, 10);
    TTableauZoneType* s2 = Zone(ZONE_BOUTON, 10, 60);
    // This third zone stays ordinary, which is why the list must show two rows and not three.
    Zone(ZONE_MEMO, 10, 110);
    s2->Id = "CACHE";
    for (TTableauZoneType* z : {s1, s2}) {
        z->Systeme = true;
        // Setting `Systeme` alone does not touch the control; the refresh hides it. The assertion
        // makes sure the zones start hidden, or the later visibility check would prove nothing.
        z->ActualiseControle(false);
        ASSERT_FALSE(z->DonneControle()->EstVisible());
    }
    QuandModal<TFenListeZonesSysteme>([s1, s2](TFenListeZonesSysteme& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Zones dont la propriété <Système> est à Oui"));
        QTreeWidget* lst = vttest::Enfant<QTreeWidget>(&d, "lstListeZonesSysteme");
        EXPECT_EQ(lst->columnCount(), 1);
        ASSERT_EQ(lst->topLevelItemCount(), 2);
        EXPECT_EQ(lst->topLevelItem(1)->text(0), "CACHE");
        vttest::Enfant<QPushButton>(&d, "btnAnnulerPteSysteme")->click();   // no row selected: nothing
        EXPECT_EQ(lst->topLevelItemCount(), 2);
        lst->setCurrentItem(lst->topLevelItem(1));
        vttest::Enfant<QPushButton>(&d, "btnAnnulerPteSysteme")->click();
        // All these checks run while the dialog is still open, before OK: the button acts at once
        // on the zone, its control and the row, and leaves the other row alone.
        ASSERT_EQ(lst->topLevelItemCount(), 1);
        EXPECT_EQ(lst->topLevelItem(0)->text(0), "SAISIE1");
        EXPECT_FALSE(s2->Systeme);
        EXPECT_TRUE(s2->DonneControle()->EstVisible());
        EXPECT_TRUE(s1->Systeme);
        vttest::Enfant<QPushButton>(&d, "btnOK")->click();
    });
    // Called directly and not through a menu command. It returns once the dialog has closed, so
    // the global pointer and the children of `page` can be checked straight after.
    AfficheListeZonesSysteme(&page, *doc->TrouveBloc("tpl_traitement", 0));
    EXPECT_EQ(FenListeZonesSysteme, nullptr);
    EXPECT_TRUE(page.findChildren<TFenListeZonesSysteme*>().isEmpty());
}

TEST(DoublonsIdQt, RowsColumnsAndClosing)
{
    TRapportDoublonsQt rapport;
    // Clearing must not create a window, as the next check confirms.
    rapport.VideListe();   // no window: nothing
    ASSERT_EQ(FenDoublonsId, nullptr);
    // The first duplicate creates and shows the window; the second adds a row to the same one.
    rapport.AjouteDoublon("NOM", "Saisie");
    rapport.AjouteDoublon("NOM", "Bouton");
    // Kept apart from the global pointer, which is emptied on closing, so the test can still
    // follow the window until it is freed.
    QPointer<TFenDoublonsId> fen = FenDoublonsId;
    ASSERT_FALSE(fen.isNull());
    EXPECT_TRUE(fen->isVisible());
    EXPECT_EQ(fen->size(), QSize(576, 452));
    EXPECT_EQ(fen->windowTitle(), QString::fromUtf8("Doublons détectés sur les identifiants des objets"));
    QTreeWidgetItem* entete = vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->headerItem();
    EXPECT_EQ(entete->text(0), "Identifiant");
    EXPECT_EQ(entete->text(1), "Type objet");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->columnWidth(1), 200);
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->topLevelItem(1)->text(0), "NOM");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->topLevelItem(1)->text(1), "Bouton");
    EXPECT_EQ(vttest::Enfant<QPushButton>(fen, "btnOK")->text(), "Fermer");
    EXPECT_TRUE(vttest::Enfant<QLabel>(fen, "AutresInfos")->wordWrap());

    // Clearing removes the rows but keeps the window.
    rapport.VideListe();   // the start of the next save
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(fen, "lstDoublonsId")->topLevelItemCount(), 0);

    vttest::Enfant<QPushButton>(fen, "btnOK")->click();   // the pointer is empty at once, the window freed afterwards
    EXPECT_EQ(FenDoublonsId, nullptr);
    // The closed window may not be freed yet; with the global pointer already null, this call has
    // no window to clear.
    rapport.VideListe();
    EXPECT_TRUE(vttest::Attends([&] { return fen.isNull(); }));
    rapport.AjouteDoublon("X", "Saisie");   // a fresh window
    ASSERT_NE(FenDoublonsId, nullptr);
    // One row and not three: nothing is carried over from the closed window.
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(FenDoublonsId, "lstDoublonsId")->topLevelItemCount(), 1);
    // Deleting the window directly, without its button, must empty the global pointer too.
    delete FenDoublonsId;
    EXPECT_EQ(FenDoublonsId, nullptr);
}

} // namespace
