// The "..." button of a "Formule" row opens the formula editor with the row's lists and modes.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "EditeursDialoguesAide.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "support/EnfantNomme.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "qrb/StructQRB.h"

namespace {

// Opens the formula editor from an inspector row of type "Formule" and checks what comes back. The
// test registers the Qt editors, describes the row, then schedules its clicks before making the
// call that blocks while the dialog is open. The scheduled code accepts the dialog, and the edited
// text returns through the cell string. The grid declared here knows no label, so the editor gets
// nothing from other rows.
struct GrilleSansIdentifiant : TGrilleInspecteur {
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

TEST(EditeurFormuleInspecteur, LigneFormuleOuvreLEditeur)
{
    StructureQRBCourante = nullptr;
    EnregistreEditeursInspecteurQt();
    TListeTabStrings zones;
    zones.AjouteLigne(std::string_view("F1"), std::string_view("Formule"));
    TParamValeurInspecteur ligne;
    ligne.Libelle = "Style";
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "Formule";
    ligne.ZonesEcran = &zones;
    ligne.FormuleStyle = true;
    ligne.LibelleBoutonZones = "Autres formules";
    ligne.TitreZones = "Formules existantes";
    std::string cellule = "{A}=1[CRLF]&&";
    GrilleSansIdentifiant grille;

    bool vu = false;
    PendantExec([&] {
        auto* dlg = qobject_cast<TDlgFormule*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // A failed ASSERT only leaves the lambda, so this flag tells the outer test that the
        // dialog was really reached.
        vu = true;
        EXPECT_TRUE(dlg->ModeStyle);
        EXPECT_EQ(vttest::Enfant<QPushButton>(*dlg, "btnZonesEcran")->text(), "Autres formules");
        EXPECT_EQ(vttest::Enfant<QLabel>(*dlg, "TitreEcran")->text(), "Formules existantes");
        EXPECT_FALSE(vttest::Enfant<QToolButton>(*dlg, "spbInhibe")->isHidden());
        auto* lstZonesRAM = vttest::Enfant<QTreeWidget>(*dlg, "lstZonesRAM");
        emit lstZonesRAM->itemDoubleClicked(lstZonesRAM->topLevelItem(0), 0);
        vttest::Enfant<QToolButton>(*dlg, "spbInhibe")->click();
        vttest::Enfant<QPushButton>(*dlg, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_TRUE(vu);
    // Both insertions land after the existing text, whose [CRLF] mark stays as written: the double
    // click adds {F1}, the spbInhibe click adds the quoted byte A4.
    EXPECT_EQ(cellule, "{A}=1[CRLF]&&{F1}'\xA4'");
    // The registry outlives the test, so these two entries are cleared for whatever runs next in
    // the process.
    EnregistreEditeurInspecteur(NomsEditeurs::DlgOuvreFichier, nullptr);
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgFormule, nullptr);
}

} // namespace
