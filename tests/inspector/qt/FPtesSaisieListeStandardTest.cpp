// The simplified input of a standard list from its inspector rows: the options dialog (tables of
// the grid, visibility, what OK keeps) and a column's dialog (rules, timer, OK).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "../EnvironnementInspecteur.h"
#include "EditeursDialoguesAide.h"
#include "designer/StructListeUnicites.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/FPtesSaisieListeStandard.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "support/AttenteGui.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

// Offers two tables and an identifier field of CLIENTS. Each label is said to exist, even those
// whose value is empty.
struct Grille : TGrilleInspecteur {
    std::string ValeurParLibelle(std::string_view l) const override
    {
        if (l == "Tables BDD")
            return "commandes;clients";
        return l == "Identifiant" ? "CLIENTS.NOM" : "";
    }
    bool ExisteLibelle(std::string_view) const override { return true; }
};

// Gives the modal dialog now open as type D, or null if none is open or it is of another type.
// Callers must test the pointer before use.
template <class D>
D* Ouvert()
{
    return qobject_cast<D*>(QApplication::activeModalWidget());
}

// The row carries the options, and the dialog writes them back on OK. Switching off modification
// takes creation with it, and the table choice is shown only while some right still needs it.
TEST(FPtesSaisieListeStandard, OptionsFromTheGridTables)
{
    EnregistreEditeursInspecteurQt();
    TStructListeUnicites unicites;
    // One uniqueness control is put in the list so that its removal on OK can be seen.
    unicites.Controles.push_back(std::make_unique<TStructUneUnicite>());
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ListeStandardSaisieSimplifiee";
    ligne.SaisieSimplifiee.AutoriserModification = true;
    ligne.SaisieSimplifiee.AutoriserCreation = true;
    ligne.SaisieSimplifiee.TableBaseSaisie = "AUTRE";   // not offered: the first table
    ligne.ListeUnicites = &unicites;
    Grille grille;
    std::string cellule = "Oui";
    // Prepared before the button click at the end, which blocks while the dialog is open.
    PendantExec([] {
        auto* d = Ouvert<TFenPtesSaisieListeStandard>();
        // A failed ASSERT leaves the lambda, not the test, so the checks after the click still
        // run.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTable")->currentText(), "clients");
        EXPECT_TRUE(vttest::Enfant<QComboBox>(d, "cboTable")->isEnabled());
        EXPECT_EQ(vttest::Enfant<QPushButton>(d, "btnCondition")->text(), QString::fromUtf8("Condition pour la création/modification"));
        EXPECT_FALSE(vttest::Enfant<QRadioButton>(d, "radModeColonne")->isVisibleTo(d));
        vttest::Enfant<QCheckBox>(d, "cacModification")->click();
        // Creation was allowed at the start and is unticked by the click on modification, not by
        // the test.
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(d, "cacCreation")->isChecked());
        EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboTable")->isVisibleTo(d));
        vttest::Enfant<QCheckBox>(d, "cacSuppression")->click();
        // Deletion also needs a table, so ticking it brings the combo back, and the condition
        // button changes its text to match.
        EXPECT_TRUE(vttest::Enfant<QComboBox>(d, "cboTable")->isVisibleTo(d));
        EXPECT_EQ(vttest::Enfant<QPushButton>(d, "btnCondition")->text(), "Condition pour la suppression");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    // The cell reads "Non" once modification is off, even though deletion is now allowed.
    EXPECT_EQ(cellule, "Non");
    EXPECT_FALSE(ligne.SaisieSimplifiee.AutoriserCreation);
    EXPECT_TRUE(ligne.SaisieSimplifiee.AutoriserSuppression);
    // "AUTRE" isn't among the grid's tables, so OK replaces it with the table the combo showed.
    EXPECT_EQ(ligne.SaisieSimplifiee.TableBaseSaisie, "clients");
    // With creation and modification both off, OK also empties the caller's list of uniqueness
    // controls.
    EXPECT_TRUE(unicites.Controles.empty());
    EXPECT_EQ(ligne.SaisieSimplifiee.ModeColonne, "0");
    EXPECT_EQ(ligne.SaisieSimplifiee.NombreColonnes, "1");
}

// One column of the list, tied to CLIENTS.NOM. Choosing a combo drops the help table from the row
// at once, before OK, while the button's state catches up later through a timer.
TEST(FPtesSaisieListeStandard, ColumnOfAnAlphanumericField)
{
    EnregistreEditeursInspecteurQt();
    TGestionnaireBDD bdd("d");
    auto t = std::make_unique<TTableBDD>("clients");
    auto c = std::make_unique<TChampBDD>(t.get());
    c->Nom = "clients.NOM";
    t->Champs.push_back(std::move(c));
    bdd.Tables.push_back(std::move(t));
    // `bdd` is local to the test, so the global has to be cleared again before the test ends.
    GestionnaireBDD = &bdd;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ParametreSaisieSimplifieeListe";
    // Written in upper case while the description says "clients": the table is found regardless of
    // case.
    ligne.SaisieSimplifiee.TableBaseSaisie = "CLIENTS";
    ligne.Valeur = "Oui";
    ligne.SaisieSimplifiee.TableAide = "AIDE";
    ligne.SaisieSimplifiee.ParametresCombo = "";
    Grille grille;
    std::string cellule = "Oui";
    // The row is captured by reference because the lambda reads it while the dialog is still open.
    PendantExec([&ligne] {
        auto* d = Ouvert<TFenPtesColonneSaisieListeStandard>();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnTableAide")->isEnabled());
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(d, "cacObligatoire")->isEnabled());
        vttest::Enfant<QCheckBox>(d, "cacTypeCombo")->click();   // a combo: the help table goes at once
        EXPECT_EQ(ligne.SaisieSimplifiee.TableAide, "");
        // The button's state is refreshed from a timer, so the check has to let events run until
        // it changes instead of reading it once.
        EXPECT_TRUE(vttest::Attends([d] { return vttest::Enfant<QPushButton>(d, "btnTableAide")->isEnabled(); }));   // the timer
        vttest::Enfant<QCheckBox>(d, "cacObligatoire")->click();
        vttest::Enfant<QRadioButton>(d, "radNonModifiable")->click();
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "Non");
    EXPECT_TRUE(ligne.SaisieSimplifiee.ZoneObligatoire);
    // Reached even if the ASSERT in the lambda fails, since that only leaves the lambda.
    GestionnaireBDD = nullptr;
}

} // namespace
