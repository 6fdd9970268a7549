/*
 * Answers a modal dialog from inside the call that opens it: a zero-delay timer is queued first,
 * then the dispatch call runs the event loop that fires it. One row and one record serve three
 * passes in order, cancel, accept, then no record, so the second relies on the first leaving the
 * record intact.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FAssistantBoutonMemoHTML.h"

namespace {

class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// The "..." button of a "BoutonsMemoHTML" row opens the toolbar dialog on the row's record: OK
// gives the cell the record's list, Annuler leaves cell and record as they were, and a row without
// record opens nothing.
TEST(EditeursZonesQt, LigneBoutonsMemoHTMLOuvreLeDialogueSurLeRecord)
{
    EnregistreEditeursZonesQt();
    GrilleVide grille;
    TStructBoutonsMemoHTML boutons;
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "BoutonsMemoHTML";
    ligne.BoutonsMemoHTML = &boutons;
    const std::string avant = boutons.DonneListeBoutons();

    std::string cellule = avant;
    // Must be queued before the click call, which returns only once the dialog is closed.
    QTimer::singleShot(0, [] {
        ASSERT_NE(FenAssistantBoutonMemoHTML, nullptr);
        // Changed before cancelling, so an edit written straight to the record would show in the
        // checks below.
        vttest::Enfant<QCheckBox>(*FenAssistantBoutonMemoHTML, "cacStyleGras")->setChecked(false);
        vttest::Enfant<QPushButton>(*FenAssistantBoutonMemoHTML, "btnAnnuler")->click();
    });
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, avant);
    EXPECT_EQ(boutons.DonneListeBoutons(), avant);

    QTimer::singleShot(0, [] {
        ASSERT_NE(FenAssistantBoutonMemoHTML, nullptr);
        vttest::Enfant<QCheckBox>(*FenAssistantBoutonMemoHTML, "cacStyleGras")->setChecked(false);
        vttest::Enfant<QCheckBox>(*FenAssistantBoutonMemoHTML, "cacSepHorizontal")->setChecked(true);
        vttest::Enfant<QPushButton>(*FenAssistantBoutonMemoHTML, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_FALSE(boutons.StyleGras);
    EXPECT_TRUE(boutons.SepHorizontal);
    EXPECT_EQ(cellule, boutons.DonneListeBoutons());
    // Without this, a list that ignored both boxes would still pass the equality above.
    EXPECT_NE(cellule, avant);
    EXPECT_EQ(FenAssistantBoutonMemoHTML, nullptr);

    // No timer is queued here: a dialog that opened would wait with nothing to close it.
    ligne.BoutonsMemoHTML = nullptr;
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
}

} // namespace
