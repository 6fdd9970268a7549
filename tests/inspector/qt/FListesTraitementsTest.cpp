// The excluded-files and linked-steps dialogs opened from their inspector rows and used with the
// mouse: a double click toggles a file, the arrows move a step; OK writes, Annuler does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "EditeursDialoguesAide.h"
#include "base/ListeStrings.h"
#include "inspector/qt/FListesTraitements.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "qrb/StructQRB.h"
#include "support/TestSupport.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;

// Runs two list dialogs through the inspector's button dispatch, from the row's settings to the
// result left behind. The grid stub supplies the folder that the excluded-files editor reads. Each
// test registers the editors and prepares its row, then queues the user's actions before the
// click, since that call lasts as long as the modal dialog. One editor changes a list reached
// through the row and leaves the cell alone, while the other writes its result into the cell.
struct Grille : TGrilleInspecteur {
    std::string repertoire;
    std::string ValeurParLibelle(std::string_view libelle) const override
    {
        // \xE9 is é in the single-byte encoding the labels use; the escape ends at the p, which is
        // not a hexadecimal digit.
        return libelle == "R\xE9pertoire des traitements" ? repertoire : std::string();
    }
    bool ExisteLibelle(std::string_view) const override { return true; }
};

// Gives null when no modal dialog is open or when it is of another class, so callers assert on the
// result before using it.
template <class D>
D* Ouvert()
{
    return qobject_cast<D*>(QApplication::activeModalWidget());
}

// A double click on the row, as the view reports it.
void DoubleClic(QTreeWidget* l, int ligne)
{
    // Emits the signal directly with no mouse event, so the result does not depend on row
    // positions or on timing.
    emit l->itemDoubleClicked(l->topLevelItem(ligne), 1);
}

TEST(FListesTraitements, ExcludedFilesToggledByDoubleClick)
{
    EnregistreEditeursInspecteurQt();
    vttest::TempDir dir;
    vttest::WriteBytes(dir / "a.qrb", "[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    vttest::WriteBytes(dir / "b.qrb", "[tpl_traitement]\r\n[/tpl_traitement]\r\n");
    TListeStrings exclus;
    // Exclusions are stored without the extension: "b" stands for b.qrb.
    exclus.Ajoute("b");
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "FichiersExclusAccesQRb";
    // The row only points at the list, which must stay alive while the editor changes it.
    ligne.FichiersExclus = &exclus;
    Grille grille;
    grille.repertoire = dir.str();
    std::string cellule = "Oui";

    // Cancels first, then accepts. The second pass expects row 1 to be marked again, which proves
    // the cancelled toggles never reached the list.
    for (bool ok : {false, true}) {
        PendantExec([ok] {
            auto* d = Ouvert<TFenListeFichiersExclusAccesQrb>();
            ASSERT_NE(d, nullptr);
            d->show();
            QTreeWidget* l = vttest::Enfant<QTreeWidget>(d, "lstFichiersExclus");
            ASSERT_EQ(l->topLevelItemCount(), 2);
            EXPECT_EQ(l->topLevelItem(1)->text(0), "X");
            EXPECT_EQ(l->topLevelItem(1)->foreground(1).color(), QColor(Qt::red));
            // Row 1 (b) loses its mark and row 0 (a) gains one below, so accepting turns the list
            // from "b" into "a".
            DoubleClic(l, 1);
            EXPECT_EQ(l->topLevelItem(1)->text(0), "");
            EXPECT_NE(l->topLevelItem(1)->foreground(1).color(), QColor(Qt::red));
            DoubleClic(l, 0);
            (ok ? vttest::Enfant<QPushButton>(d, "btnOK") : vttest::Enfant<QPushButton>(d, "btnAnnuler"))->click();
        });
        EXPECT_EQ(AdvStringGridButtonClick(ligne, cellule, grille, nullptr), ok);
    }
    EXPECT_EQ(exclus.Joint(";"), "a");
    EXPECT_EQ(cellule, "Oui");
}

TEST(FListesTraitements, LinkedStepsMovedWithTheArrows)
{
    EnregistreEditeursInspecteurQt();
    TStructureQRB doc;
    std::string texte;
    for (const char* nom : {"MOI", "C", "A", "B"})
        texte += std::string("[tpl_traitement]\r\n[tpl_config]\r\nNomCle=") + nom +
                 "\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n";
    doc.ChargeTexte(texte, "ISO-8859-15");
    // The document is a local reached through a global pointer, so the pointer is cleared at the
    // end of the test to avoid leaving it dangling.
    StructureQRBCourante = &doc;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "Traitements-Lies-Sauvegarde";
    // Block 0 is MOI, the step being edited, and it is not offered as a link to itself.
    ligne.BlocQRB = doc.TrouveBloc("tpl_traitement", 0);
    Grille grille;
    // Lower case on purpose: it still matches step B, and OK writes the step's own spelling,
    // "B;C".
    std::string cellule = "b";
    PendantExec([] {
        auto* d = Ouvert<TFenTraitementsLiesSauvegarde>();
        ASSERT_NE(d, nullptr);
        // Four steps, less MOI and the already linked B, leave A and C, listed in name order
        // although C comes first in the document.
        ASSERT_EQ(vttest::Enfant<QListWidget>(d, "lstTraitementsDisponibles")->count(), 2);
        ASSERT_EQ(vttest::Enfant<QListWidget>(d, "lstTraitementsSelectionnes")->count(), 1);
        vttest::Enfant<QListWidget>(d, "lstTraitementsDisponibles")->setCurrentRow(1);   // C, the last entry
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        // Removing the last entry leaves one, so the selection falls back from row 1 to row 0
        // rather than being lost.
        EXPECT_EQ(vttest::Enfant<QListWidget>(d, "lstTraitementsDisponibles")->currentRow(), 0);
        EXPECT_EQ(vttest::Enfant<QListWidget>(d, "lstTraitementsSelectionnes")->item(1)->text(), "C");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "B;C");
    StructureQRBCourante = nullptr;
}

} // namespace
