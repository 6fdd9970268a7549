// The export editor opened from the main window on a real QRB: loading, the column commands
// (add through the column dialog, move, delete), the text-file options, the switch to an
// Excel sheet with its presentation dialog and a column's Excel type, each save compared byte
// for byte and the saved file opened and saved again unchanged. Then the separator rule, the
// column dialog's Excel mode, the presentation dialog's rules, the automatic columns and the
// modal use from a task.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "inspector/qt/FDlgFonte.h"
#include "qrb/StructQRB.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantExport.h"
#include "steps/qt/FColonneExportee.h"
#include "steps/qt/FPtesExcel.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/steps/qt/EditeursEtapes.h"

namespace {

using vttest::QuandModal;
namespace tx = textes::steps;

// Fixture for the export editor: the shared step fixture plus export.qrb and a VENTES table whose
// four fields are an alphanumeric one, a number, a virtual COUNT and a date-time. The tests rely
// on those kinds when they check the Excel types and the automatic columns.
class ExportTest : public vttest::EditeursEtapes {
protected:
    // The base SetUp has to come first, since it registers the editors and prepares the folder and
    // window used here. A fatal failure in SetUp, such as a null GestionnaireBDD, makes gtest skip
    // the test body.
    void SetUp() override
    {
        vttest::EditeursEtapes::SetUp();
        vttest::WriteBytes(config / "export.qrb", Fixture("export.qrb"));
        ASSERT_NE(GestionnaireBDD, nullptr);
        auto t = std::make_unique<TTableBDD>("VENTES");
        t->AjouteChamp("VILLE(A:N:50:TEXTE|FR=Ville)");
        t->AjouteChamp("MONTANT(N:N:12:TEXTE|FR=Montant)");
        // The aggregate of the table: the automatic columns must leave it out, so four fields give
        // three exported columns.
        t->AjouteChamp("NB(V:N:REQUETE=COUNT(ID_VENTES):TYPE_VIRTUEL=2)");
        t->AjouteChamp("JOUR(T:N:19)");
        // Ownership passes to the table list here; `t` is null afterwards.
        GestionnaireBDD->Tables.push_back(std::move(t));
    }
    // Returns a value, so it can't use the ASSERT macros, which need a void function. A missing
    // editor is reported here, yet null is still returned: the caller has to assert again before
    // using the pointer.
    TFenAssistantExport* OuvreExport()
    {
        Ouvre("export.qrb");
        auto* e = Editeur<TFenAssistantExport>();
        EXPECT_NE(e, nullptr);
        return e;
    }
    // The formula editor that opens next: its text replaced, then OK.
    static void FormuleSaisie(const QString& texte)
    {
        // Call this before the click that opens the formula editor: that click blocks until the
        // editor closes, so the handler must already be waiting. The text is captured by copy
        // because the handler runs after this function has returned.
        QuandModal<TDlgFormule>([texte](TDlgFormule* f) {
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(texte);
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
    }
};

// One editor pointer serves the whole test: the object stays in use across the later changes of
// QRB, so what is read after a reopening shows what the load put into the same widgets. The steps
// build on each other, each save starting from the state left by the one before.
TEST_F(ExportTest, OpenedInTheMainWindowEditedSavedAsTextThenAsExcelAndSavedAgainUnchanged)
{
    TFenAssistantExport* e = OuvreExport();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // Filling the widgets during the load must not count as an edit by the user.
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->currentText(), QStringLiteral("TAB"));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtDelimiteur")->text(), QStringLiteral("\""));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentText(), QStringLiteral("<REP_DOSSIER_WORK_TMP>"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->count(), 3);
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacLigneEntete")->isChecked());
    // isHidden() tells whether the widget itself was hidden, while isVisible() is also false when
    // a parent isn't shown. The display rules are therefore checked with isHidden() here.
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacConversionANSI")->isHidden()) << "not a UTF-8 dossier";
    EXPECT_TRUE(vttest::Enfant<QWidget>(*e, "PanneauExcel")->isHidden());
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItemCount(), 2);
    // Column 1 of the list shows the source of the exported column; column 0 shows its header.
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItem(1)->text(1), QStringLiteral("VENTES.MONTANT"));

    // A formula column added, moved to the top; "Ville" deleted after the question.
    QuandModal<TFenColonneExportee>([](TFenColonneExportee* d) {
        // The export still writes a text file of variable columns, so the Excel source group, the
        // fixed size and the total formula are not offered.
        EXPECT_TRUE(vttest::Enfant<QGroupBox>(*d, "grpTypeSourceExcel")->isHidden());
        EXPECT_TRUE(vttest::Enfant<QLineEdit>(*d, "edtTailleFixe")->isHidden());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*d, "btnFormuleTotal")->isHidden());
        // click() is used rather than setChecked() because it also emits the clicked signal, as a
        // user's action would.
        d->boutonsTypeSource->button(1)->click();
        // The handler for the inner editor is set up from inside the outer one, just before the
        // click that opens it. That click returns once the formula editor has closed, so the memo
        // can be checked on the following line.
        FormuleSaisie(QStringLiteral("[VENTES.MONTANT]*2"));
        vttest::Enfant<QPushButton>(*d, "btnFormule")->click();
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*d, "memoAfFormule")->toPlainText(), QStringLiteral("[VENTES.MONTANT]*2"));
        vttest::Enfant<QLineEdit>(*d, "edtEntete")->setText(QStringLiteral("Double"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterZone->click();
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItemCount(), 3);
    // The new column was appended at row 2. Moved to the top it gives Double, Ville, Montant,
    // which is why "Ville" is then picked at row 1.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees"), {2});
    e->btn_critere_position_debut->click();
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees"), {1});
    // The answer must be queued before the click, because the question is asked and answered while
    // the click is running. True stands for yes.
    messages.reponses.push_back(true);
    e->btnSupprimerZone->click();
    EXPECT_EQ(messages.messages.back().titre, std::string(tx::Suppression));
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression de la colonne <Ville>");
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItemCount(), 2);
    vttest::Enfant<QComboBox>(*e, "cboSeparateur")->setCurrentText(QStringLiteral("|"));
    EXPECT_TRUE(G().EstModifie());
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("export.qrb", "export_texte_attendu.qrb");

    // Excel sheet: the foot and the body border in the presentation dialog; a title without
    // formula and a sort direction of an inactive level are not kept.
    e->boutonsTypeExport->button(1)->click();
    EXPECT_FALSE(vttest::Enfant<QWidget>(*e, "PanneauExcel")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QWidget>(*e, "PanneauExportAscii")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(*e, "btnTriFixeSQL")->isHidden());
    QuandModal<TFenPtesExcel>([](TFenPtesExcel* d) {
        d->cacTitreOk->click();
        d->cacPiedOk->click();
        d->cacBordureCorps->click();
        d->boutonsTriRupture[1]->button(1)->click();
        d->btnOK->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnParametresExcel")->click();
    // Asserted before the pointer is used below. The title was ticked in the dialog without a
    // formula, so its flag must come back false; the presentation test shows the opposite case,
    // with a formula.
    ASSERT_NE(e->Param.ParametresExcel, nullptr);
    EXPECT_FALSE(e->Param.ParametresExcel->TitreOk);

    // "Montant" as a monetary number, sorted second, descending.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees"), {1});
    QuandModal<TFenColonneExportee>([](TFenColonneExportee* d) {
        EXPECT_FALSE(vttest::Enfant<QGroupBox>(*d, "grpTypeSourceExcel")->isHidden());
        // The column reads VENTES.MONTANT directly, a field of type N, so the Excel type is set to
        // index 1 and can't be changed by hand.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->currentIndex(), 1);
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->isEnabled());
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->isHidden());
        // This existing column has no format preselected, whereas a new column starts on index 0,
        // as the Excel-mode test below checks.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->currentIndex(), -1);
        // The total formula is offered now because the foot was ticked in the presentation dialog
        // just before; with neither break nor foot it stays hidden.
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*d, "btnFormuleTotal")->isHidden());
        // toStdString() yields UTF-8, so the comparison relies on the narrow literal being encoded
        // in UTF-8 as well.
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblInfoTotalExcel")->text().toStdString(), "Total affich\u00e9 en bas de la colonne");
        // Format 7 is the one that brings up the currency symbol and its position, so it has to be
        // chosen before they are filled in. The sort number likewise appears once the sort box is
        // ticked.
        vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->setCurrentIndex(7);
        EXPECT_FALSE(vttest::Enfant<QLineEdit>(*d, "edtSymboleMonetaire")->isHidden());
        vttest::Enfant<QLineEdit>(*d, "edtSymboleMonetaire")->setText(QStringLiteral("\u20ac"));
        vttest::Enfant<QComboBox>(*d, "cboPositionSymbole")->setCurrentIndex(0);
        vttest::Enfant<QCheckBox>(*d, "cacColonneTriExcel")->click();
        EXPECT_FALSE(vttest::Enfant<QLineEdit>(*d, "edtNoColonneTriExcel")->isHidden());
        vttest::Enfant<QLineEdit>(*d, "edtNoColonneTriExcel")->setText(QStringLiteral("2"));
        vttest::Enfant<QComboBox>(*d, "cboSensTriExcel")->setCurrentIndex(1);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierZone->click();
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("export.qrb", "export_excel_attendu.qrb");

    // Going through another QRB makes the editor load export.qrb again, so the checks that follow
    // bear on what was saved and not on what was left in the widgets.
    Ouvre("ecran.qrb");
    Ouvre("export.qrb");
    EXPECT_EQ(e->boutonsTypeExport->checkedId(), 1);
    EXPECT_TRUE(e->Param.ParametresExcel->PiedOk);
    // The separator of the text file survives the switch to Excel, although its panel is hidden in
    // that mode.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->currentText(), QStringLiteral("|"));
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees"), {1});
    QuandModal<TFenColonneExportee>([](TFenColonneExportee* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->currentIndex(), 7);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtSymboleMonetaire")->text(), QStringLiteral("\u20ac"));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboPositionSymbole")->currentIndex(), 0);
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacColonneTriExcel")->isChecked());
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboSensTriExcel")->currentText(), QStringLiteral("Descendant"));
        // The dialog was opened just to read its values; Cancel closes it so that the click on
        // btnModifierZone can return.
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierZone->click();
    // Saved again: the presentation keys are replaced in place, the step's own keys rewritten
    // after them; from then on the file stays as it is.
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("export.qrb", "export_excel_resauve.qrb");
    // A second round of load and save against the same expected file proves that the key order has
    // settled.
    Ouvre("ecran.qrb");
    Ouvre("export.qrb");
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("export.qrb", "export_excel_resauve.qrb");
}

// Follows one QRB through three saves: refused with variable columns and no separator, accepted
// with fixed sizes, then accepted with variable columns once a separator is chosen.
TEST_F(ExportTest, SeparatorIsRequiredOnlyForATextFileOfVariableColumns)
{
    // Holds neither separator, base folder nor option keys, so the checks below show the defaults
    // used for absent keys. The same string is compared with the file after the refused save,
    // hence the exact line ends.
    const std::string vide = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=8\r\n"
                             "        NomFichier=f.txt\r\n        TableBDD=VENTES\r\n    [/tpl_config]\r\n"
                             "[/tpl_traitement]\r\n";
    vttest::WriteBytes(config / "vide.qrb", vide);
    Ouvre("vide.qrb");
    auto* e = Editeur<TFenAssistantExport>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->boutonsTypeExport->checkedId(), 0);
    EXPECT_EQ(e->boutonsTailleColonnes->checkedId(), 0);
    // An absent key leaves the box empty; it does not fall back on TAB, even though TAB is the
    // item at index 0.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->currentText(), QString());
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentIndex(), 0);
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(*e, "cacLigneEntete")->isChecked());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacFichierGenereAucuneDonnee")->isChecked());
    // An edit unrelated to the separator: the refusal must keep it out of the file too, which is
    // checked by comparing the whole text.
    vttest::Enfant<QCheckBox>(*e, "cacLigneEntete")->click();
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(messages.messages.back().texte, std::string(tx::SeparateurObligatoire));
    EXPECT_EQ(Lu("vide.qrb"), vide);

    // Fixed-size columns: the separator box is hidden and nothing asks for it.
    e->boutonsTailleColonnes->button(1)->click();
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->isHidden());
    EXPECT_TRUE(G().EnregistreQRB());
    EXPECT_NE(Lu("vide.qrb").find("ColonnesTailleFixe=1\r\n"), std::string::npos);
    // A separator chosen as "TAB" is stored as "\t".
    e->boutonsTailleColonnes->button(0)->click();
    vttest::Enfant<QComboBox>(*e, "cboSeparateur")->setCurrentIndex(0);
    EXPECT_TRUE(G().EnregistreQRB());
    // The escaped literal means a backslash followed by the letter t: the file holds these two
    // characters and not a real tab.
    EXPECT_NE(Lu("vide.qrb").find("Separateur=\\t\r\n"), std::string::npos);
}

TEST_F(ExportTest, ColumnDialogInExcelModeDerivesTypesAndListsTheNumericColumnsTotals)
{
    TFenAssistantExport* e = OuvreExport();
    ASSERT_NE(e, nullptr);
    e->boutonsTypeExport->button(1)->click();
    // Set straight on the record to prepare the list of totals: "N;#0" makes Montant numeric, so
    // it is the one column for which a total is offered.
    e->Param.Colonnes[1]->FormatExcel = "N;#0"; // "Montant" numeric, "Ville" without a type

    QuandModal<TFenColonneExportee>([](TFenColonneExportee* d) {
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*d, "btnFormuleTotal")->isVisible()) << "no break, no foot";
        // No direct column chosen: the type is free, alphanumeric, "Nombre entier" ready.
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->isEnabled());
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->currentIndex(), 0);
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->currentIndex(), 0);
        // Direct columns impose their type: date-time, then alphanumeric.
        vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->setCurrentText(QStringLiteral("VENTES.JOUR"));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->currentIndex(), 4);
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->isEnabled());
        vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->setCurrentText(QStringLiteral("VENTES.VILLE"));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTypeZoneExcel")->currentIndex(), 0);
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboFormatExcel")->isHidden());
        // The Excel formula: one total per numeric column of the list.
        d->boutonsTypeSourceExcel->button(2)->click();
        EXPECT_FALSE(vttest::Enfant<QLabel>(*d, "lblNotaExcel")->isHidden());
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacColonneTriExcel")->isHidden());
        QuandModal<TDlgFormule>([](TDlgFormule* f) {
            ASSERT_EQ(vttest::Enfant<QTreeWidget>(*f, "lstFonctions")->topLevelItemCount(), 1);
            // The total is named after the column's header, "Montant", and not after the field
            // VENTES.MONTANT.
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(*f, "lstFonctions")->topLevelItem(0)->text(0), QStringLiteral("TotalColonne['Montant']"));
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(*f, "lstZonesRAM")->topLevelItemCount(), 2);
            EXPECT_TRUE(vttest::Enfant<QTreeWidget>(*f, "lstMacros")->isHidden());
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(QStringLiteral("=B2*2"));
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*d, "btnFormuleExcel")->click();
        vttest::Enfant<QLineEdit>(*d, "edtEntete")->setText(QStringLiteral("Calcul"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterZone->click();
    ASSERT_EQ(e->Param.Colonnes.size(), 3u);
    const TPtesColonneExportees& c = *e->Param.Colonnes[2];
    EXPECT_EQ(c.TypeSource, 2);
    EXPECT_EQ(c.FormuleExcel, "=B2*2");
    // Alphanumeric is stored as the type letter alone, with no format part after it, unlike
    // "N;#0".
    EXPECT_EQ(c.FormatExcel, "A");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItem(2)->text(1), QStringLiteral("=B2*2"));

    // Cancelling a modification keeps the record; an empty header is refused.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees"), {0});
    // The refused OK must leave the dialog open, and Cancel then has to close it, or the click
    // that opened it would never return. The emptied header stays in the dialog and the record
    // keeps "Ville".
    QuandModal<TFenColonneExportee>([this](TFenColonneExportee* d) {
        vttest::Enfant<QLineEdit>(*d, "edtEntete")->clear();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte, std::string(tx::EnteteObligatoire));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierZone->click();
    EXPECT_EQ(e->Param.Colonnes[0]->Entete, "Ville");
}

TEST_F(ExportTest, PresentationDialogRulesAndCancel)
{
    TFenAssistantExport* e = OuvreExport();
    ASSERT_NE(e, nullptr);
    e->boutonsTypeExport->button(1)->click();
    // The presentation record must exist as soon as Excel is chosen, before its dialog has been
    // opened. Level 0 is active with one sheet per break; level 1 is inactive but descending, to
    // see that the dialog still shows its direction.
    e->Param.ParametresExcel->Ruptures[0].Ok = true;
    e->Param.ParametresExcel->UneFeuilleParRuptureOk = true;
    e->Param.ParametresExcel->Ruptures[1].SensTriAscendant = false;

    // Opens with the settings; unticking "Rupture 1" unticks and disables the one-sheet box; a
    // font changed then cancelled is lost.
    QuandModal<TFenPtesExcel>([](TFenPtesExcel* d) {
        EXPECT_TRUE(d->cacRupture[0]->isChecked());
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacUneFeuilleParRupture")->isChecked());
        EXPECT_EQ(d->boutonsTriRupture[1]->checkedId(), 1);
        EXPECT_EQ(d->boutonsTriRupture[0]->checkedId(), 0);
        EXPECT_FALSE(d->AdvOfficeCheckBox1->isEnabled());
        EXPECT_TRUE(d->btnPoliceTexteCorps->isEnabled());
        // The title and break buttons follow their boxes: both are off at this point, and ticking
        // the third break further down enables its button.
        EXPECT_FALSE(d->btnTitre->isEnabled());
        EXPECT_FALSE(d->btnRupture[2]->isEnabled());
        d->cacRupture[0]->click();
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(*d, "cacUneFeuilleParRupture")->isChecked());
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(*d, "cacUneFeuilleParRupture")->isEnabled());
        d->cacRupture[2]->click();
        EXPECT_TRUE(d->btnRupture[2]->isEnabled());
        QuandModal<TFenDlgFonte>([](TFenDlgFonte* f) {
            vttest::Enfant<QCheckBox>(f, "cacPoliceActive")->setChecked(true);
            vttest::Enfant<QPushButton>(f, "btnOk")->click();
        });
        d->btnPoliceTexteCorps->click();
        EXPECT_FALSE(d->Parametres->PoliceTexteCorps.empty()) << "the working copy changes at once";
        d->btnAnnuler->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnParametresExcel")->click();
    // The dialog edits its own copy, so Cancel drops the font as well as the unticked first break,
    // and the editor's record is as it was set above.
    EXPECT_TRUE(e->Param.ParametresExcel->PoliceTexteCorps.empty());
    EXPECT_TRUE(e->Param.ParametresExcel->Ruptures[0].Ok);

    // A title with its formula is kept.
    QuandModal<TFenPtesExcel>([](TFenPtesExcel* d) {
        // The box is ticked first because it enables btnTitre; click() on a disabled button does
        // nothing, and the formula editor would not open.
        d->cacTitreOk->click();
        FormuleSaisie(QStringLiteral("'Ventes'"));
        d->btnTitre->click();
        d->btnOK->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnParametresExcel")->click();
    EXPECT_TRUE(e->Param.ParametresExcel->TitreOk);
    EXPECT_EQ(e->Param.ParametresExcel->Titre, "'Ventes'");
    EXPECT_TRUE(G().EstModifie());
}

TEST_F(ExportTest, AutomaticColumnsReplaceTheListOnlyAfterYesAndLeaveAggregatesOut)
{
    TFenAssistantExport* e = OuvreExport();
    ASSERT_NE(e, nullptr);
    // Answering no must leave both the columns and the modified flag untouched.
    messages.reponses.push_back(false);
    vttest::Enfant<QPushButton>(*e, "btnInitialisationColonnes")->click();
    EXPECT_EQ(messages.messages.back().titre, std::string(tx::SuppressionColonnesExistantes));
    EXPECT_EQ(e->Param.Colonnes.size(), 2u);
    EXPECT_FALSE(G().EstModifie());

    messages.reponses.push_back(true);
    vttest::Enfant<QPushButton>(*e, "btnInitialisationColonnes")->click();
    EXPECT_EQ(messages.messages.back().texte, std::string(tx::AgregatsNonIntegres));
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItemCount(), 3);
    // The rows come in alphabetical order of the fields, JOUR, MONTANT, VILLE, and not in the
    // order of declaration. JOUR has no French caption, so its full name serves as header, while
    // MONTANT gets "Montant".
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItem(0)->text(0), QStringLiteral("VENTES.JOUR"));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItem(1)->text(0), QStringLiteral("Montant"));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItem(2)->text(1), QStringLiteral("VENTES.VILLE"));
    EXPECT_TRUE(G().EstModifie());

    // The move buttons without a selection move nothing but mark the QRB modified.
    ASSERT_TRUE(G().EnregistreQRB());
    vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->clearSelection();
    e->btn_critere_avance_un->click();
    EXPECT_TRUE(G().EstModifie());
}

TEST_F(ExportTest, ModalUseOnALinkedQrbFromATask)
{
    Ouvre("ecran.qrb");
    // Kept to check that the modal editor, which works on another QRB, gives the current structure
    // back when it closes.
    TStructureQRB* ecran = StructureQRBCourante;
    TListeTabStrings zones;
    // Capturing by reference is sound here because ExecuteEditeurTraitementLie returns after the
    // dialog has closed, while `zones` is still alive.
    QuandModal<TFenAssistantExport>([&](TFenAssistantExport* d) {
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isVisible());
        EXPECT_EQ(d->VariablesAppelant, &zones);
        vttest::Enfant<QLineEdit>(*d, "edtDelimiteur")->setText(QStringLiteral("'"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    // The callback receives the editor as its base class before the dialog runs, which is why the
    // handler above can already see the caller's variables. The cast holds because export.qrb
    // opens the export editor.
    EXPECT_TRUE(ExecuteEditeurTraitementLie(fen.get(), Chemin("export.qrb"), [&](TFormeEditeurTraitement& f) {
        static_cast<TFenAssistantExport&>(f).VariablesAppelant = &zones;
    }));
    EXPECT_EQ(StructureQRBCourante, ecran);
    // The OK button of the modal use writes the file itself; no separate save is requested here.
    EXPECT_NE(Lu("export.qrb").find("Delimiteur='\r\n"), std::string::npos);
}

} // namespace
