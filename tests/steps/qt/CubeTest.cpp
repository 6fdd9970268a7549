// The cube editor opened from the main window on a real QRB: loading, the options and
// permissions, a dimension and a measure added through their dialogs, the crossing keys and the
// display formats (applied to the document only when the measure dialog is confirmed), the
// save compared byte for byte, and the saved file opened and saved again unchanged.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "base/ListeTabStrings.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantCubeFenetre.h"
#include "steps/qt/FColonneExportee.h"
#include "steps/qt/FDimension.h"
#include "steps/qt/Fvaleur.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/steps/qt/EditeursEtapes.h"

namespace {

using vttest::QuandModal;

// Runs the cube editor on real QRB files, mostly inside the main window and once as a modal dialog
// on a linked file. Edits pass through the dimension, measure and column dialogs, each answered by
// a QuandModal handler set before the click that opens it. Results are read from the lists, from
// the editor's Param, from the document in memory through StructureQRBCourante, or from the saved
// file. The distinction matters: a crossing is in the document as soon as its dialog is accepted,
// a measure's format waits for the measure dialog, and the file changes only on a save.
class CubeTest : public vttest::EditeursEtapes {
protected:
    // Reads the format from the document being edited and not from a dialog, so it shows only what
    // has really been applied. The current document is looked up at each call; a title without a
    // format gives an empty string.
    std::string FormatDe(const std::string& titre) const
    {
        return TtplBlocQRB::LitFormatZone(TraitementEdite(*StructureQRBCourante), titre);
    }
};

// One long session whose steps build on each other: the second dimension makes the crossing
// possible, the second measure makes the sort choice possible, and the final bytes depend on all
// of them.
TEST_F(CubeTest, OpenedInTheMainWindowEditedThroughItsDialogsSavedAndSavedAgainUnchanged)
{
    Ouvre("cube.qrb");
    auto* e = Editeur<TFenAssistantCubeFenetre>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtTablesBDD")->text(), QStringLiteral("VENTES"));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesExportees")->topLevelItemCount(), 3);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeDimensions")->topLevelItem(0)->text(1), QStringLiteral("Oui"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboColonneTriee")->currentText().toStdString(), "Valeurs dimension");
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacReconstructionCubeAutorisee")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QLineEdit>(*e, "edtUserRecontructionCubeAutorisee")->isHidden());

    // A second dimension, then the first crossed with it on "Total" (written at once).
    QuandModal<TFenDimension>([](TFenDimension* d) {
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacDimensionCroisee")->isHidden()) << "a dimension being added is not crossed";
        vttest::Enfant<QComboBox>(*d, "cboColonneFichier")->setCurrentText(QStringLiteral("Mois"));
        vttest::Enfant<QCheckBox>(*d, "cacAfficheMoisEnClair")->setChecked(true);
        vttest::Enfant<QCheckBox>(*d, "cacAffichageGraphiqueAssocie")->click();
        vttest::Enfant<QComboBox>(*d, "cboTypeGraphe")->setCurrentText(QStringLiteral("Courbe"));
        vttest::Enfant<QLineEdit>(*d, "edtNoColonnesValeurs")->setText(QStringLiteral("1;4"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    // The click returns once the handler has pressed Ok, so the new row can be checked at once.
    e->btnAjouterDimension->click();
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeDimensions")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeDimensions")->topLevelItem(1)->text(1), QStringLiteral("Non"));
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeDimensions"), {0});
    QuandModal<TFenDimension>([](TFenDimension* d) {
        // The partner of a crossing is the dimension that follows in the list: row 0 is selected,
        // so the label names row 1, "Mois". This is why the second dimension had to be added
        // first.
        EXPECT_EQ(vttest::Enfant<QLabel>(*d, "lblDimensionCroiseeAvec")->text(), QStringLiteral("Mois"));
        vttest::Enfant<QCheckBox>(*d, "cacDimensionCroisee")->click();
        vttest::Enfant<QComboBox>(*d, "cboValeurCroisee")->setCurrentText(QStringLiteral("Total"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierDimension->click();
    // The crossing is read from the document before any save. This pointer belongs to the document
    // now open and is not used after another QRB is opened.
    TtplBlocQRB* t = TraitementEdite(*StructureQRBCourante);
    EXPECT_EQ(StructureQRBCourante->LitConfig(t, "DimensionCroisee"), "Ville");
    EXPECT_EQ(StructureQRBCourante->LitConfig(t, "ValeurCroisee"), "Total");

    // A measure in "Mode liste": width 80; the kind choice waits for the timer.
    e->boutonsModeAffichage->button(1)->click();
    QuandModal<TFenValeur>([](TFenValeur* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboLargeurColonne")->currentText(), QStringLiteral("80"));
        // A button that is disabled ignores click(), so choosing the kind before the group is
        // enabled would have no effect and the measure would be saved with another kind.
        ASSERT_TRUE(vttest::Attends([d] { return vttest::Enfant<QGroupBox>(*d, "grpTypeValeur")->isEnabled(); }));
        vttest::Enfant<QLineEdit>(*d, "edtTitre")->setText(QStringLiteral("Nombre"));
        d->boutonsTypeValeur->button(0)->click();
        vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->setCurrentText(QStringLiteral("Ville"));
        vttest::Enfant<QCheckBox>(*d, "cacCumul")->setChecked(true);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterValeur->click();
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeValeurs")->topLevelItemCount(), 2);
    // One entry for "Valeurs dimension" and one for each of the two measures: 1 + 2 = 3. The new
    // measure can then be chosen as the sort column.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboColonneTriee")->count(), 3);
    vttest::Enfant<QComboBox>(*e, "cboColonneTriee")->setCurrentText(QStringLiteral("Nombre"));
    e->boutonsSensTri->button(1)->click();
    vttest::Enfant<QCheckBox>(*e, "cacAffichagePressePapier")->click();
    // The box was ticked on loading; unticking it hides the field that goes with it.
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(*e, "edtAffichagePressePapier")->isHidden());
    vttest::Enfant<QLineEdit>(*e, "edtUserRecontructionCubeAutorisee")->setText(QStringLiteral("ADMIN;U1"));
    vttest::Enfant<QLineEdit>(*e, "edtTitre")->setText(QStringLiteral("Ventes"));

    // Moving the crossed dimension to the end drops "DimensionCroisee" with a message.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeDimensions"), {0});
    // With two dimensions, moving row 0 one step down makes it the last, with no dimension after
    // it to be crossed with.
    e->btnDimensionAvancerUn->click();
    EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::DimensionCroiseeFin));
    // Starts at true so that the false checked below must come from LitConfig. The flag is needed
    // because the returned text alone would not tell a missing key from an empty one.
    bool present = true;
    StructureQRBCourante->LitConfig(t, "DimensionCroisee", &present);
    EXPECT_FALSE(present);
    // Brings the dimension back to the top before the save.
    e->btnDimensionPositionDebut->click();

    EXPECT_TRUE(G().EstModifie());
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("cube.qrb", "cube_attendu.qrb");

    // Passing through another QRB makes the editor load cube.qrb from the disk again, so the
    // checks below do not just read widgets left as they were.
    Ouvre("ecran.qrb");
    Ouvre("cube.qrb");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeValeurs")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboColonneTriee")->currentText(), QStringLiteral("Nombre"));
    EXPECT_EQ(e->boutonsSensTri->checkedId(), 1);
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("cube.qrb", "cube_attendu.qrb");
}

// The format "N;2" of the measure "Total" is followed through five openings of the dialog:
// unticked then cancelled, confirmed then cancelled, renamed and confirmed, unticked and
// confirmed, and last an empty title. A format is stored under the measure's title, hence the
// reads by "Total" and then by "Somme".
TEST_F(CubeTest, MeasureFormatsReachTheDocumentOnlyWhenTheDialogIsConfirmed)
{
    Ouvre("cube.qrb");
    auto* e = Editeur<TFenAssistantCubeFenetre>();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(FormatDe("Total"), "N;2");
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeValeurs"), {0});

    // Unticking the format then cancelling changes nothing.
    QuandModal<TFenValeur>([](TFenValeur* d) {
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacFormat")->isChecked());
        vttest::Enfant<QCheckBox>(*d, "cacFormat")->click();
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierValeur->click();
    EXPECT_EQ(FormatDe("Total"), "N;2");
    EXPECT_FALSE(G().EstModifie());

    // A format confirmed in its dialog, then the measure cancelled: nothing either.
    const auto confirmeFormat = [](TFenValeur* d) {
        // The format dialog is accepted as it opens, with no change; its handler must be set
        // before the click on btnFormat.
        QuandModal<TFenFormatSpecifique>([](TFenFormatSpecifique* f) { vttest::Enfant<QPushButton>(f, "btnOK")->click(); });
        vttest::Enfant<QPushButton>(*d, "btnFormat")->click();
    };
    // Capturing by reference works because the handler runs during the click on btnModifierValeur
    // below, while confirmeFormat still exists.
    QuandModal<TFenValeur>([&](TFenValeur* d) {
        confirmeFormat(d);
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierValeur->click();
    // The format dialog's own Ok is not enough: it changes only what the measure dialog holds, and
    // Cancel there drops it.
    EXPECT_EQ(FormatDe("Total"), "N;2");

    // Renamed and confirmed: the format follows the new title; unticked and confirmed: gone.
    QuandModal<TFenValeur>([&](TFenValeur* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitre")->setText(QStringLiteral("Somme"));
        // The title is changed first, yet the document still has the format under "Total" until Ok
        // is pressed.
        confirmeFormat(d);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierValeur->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeValeurs")->currentItem()->text(0), QStringLiteral("Somme")) << "the row stays selected";
    // The rename moves the format and does not copy it: nothing may remain under the old title.
    EXPECT_EQ(FormatDe("Total"), "");
    EXPECT_FALSE(FormatDe("Somme").empty());
    QuandModal<TFenValeur>([](TFenValeur* d) {
        // The box is ticked when the dialog opens, since "Somme" now has a format, so one click
        // clears it.
        vttest::Enfant<QCheckBox>(*d, "cacFormat")->click();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierValeur->click();
    EXPECT_EQ(FormatDe("Somme"), "");

    // An empty title is refused and the dialog stays.
    QuandModal<TFenValeur>([this](TFenValeur* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitre")->clear();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::TitreValeurObligatoire));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierValeur->click();
}

// The save is refused as a whole: the result is false, the message says why, the QRB stays
// modified and the file keeps its bytes. The second half adds a column to the same unsaved cube.
TEST_F(CubeTest, NoSourceTableRefusesTheSaveAndTheFileStaysWhole)
{
    const std::string sansTable = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=12\r\n"
                                  "    [/tpl_config]\r\n[/tpl_traitement]\r\n";
    vttest::WriteBytes(config / "vide.qrb", sansTable);
    Ouvre("vide.qrb");
    auto* e = Editeur<TFenAssistantCubeFenetre>();
    ASSERT_NE(e, nullptr);
    // Values shown when the file has none of the cube's keys but its type: first entry of the base
    // list, and at most one dimension.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtNbDimensionsMax")->text(), QStringLiteral("1"));
    // An edit is made first, so that the flag checked after the refusal has something to keep.
    vttest::Enfant<QLineEdit>(*e, "edtTitre")->setText(QStringLiteral("x"));
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::TableObligatoire));
    EXPECT_TRUE(G().EstModifie());
    EXPECT_EQ(Lu("vide.qrb"), sansTable);

    // Columns: a new one needs a header.
    QuandModal<TFenColonneExportee>([this](TFenColonneExportee* d) {
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::EnteteObligatoire));
        vttest::Enfant<QLineEdit>(*d, "edtEntete")->setText(QStringLiteral("Libre"));
        // The id of the button becomes the column's TypeSource, checked as 1 below. The same
        // dialog goes on after the refusal, now with a header.
        d->boutonsTypeSource->button(1)->click();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterZone->click();
    ASSERT_EQ(e->Param.Colonnes.size(), 1u);
    EXPECT_EQ(e->Param.Colonnes[0]->TypeSource, 1);
}

// The editor is run on another file while ecran.qrb stays the open one. The linked file must be
// saved by the dialog's own Ok, and the current document must be the same object afterwards.
TEST_F(CubeTest, ModalUseOnALinkedQrbFromATask)
{
    Ouvre("ecran.qrb");
    TStructureQRB* ecran = StructureQRBCourante;
    TListeTabStrings champs;
    QuandModal<TFenAssistantCubeFenetre>([&](TFenAssistantCubeFenetre* d) {
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isVisible());
        // The callback given to ExecuteEditeurTraitementLie has already run when the dialog is
        // shown. Only the address of champs is stored, so the list must outlive the dialog.
        EXPECT_EQ(d->ChampsPretes, &champs);
        vttest::Enfant<QLineEdit>(*d, "edtTitre")->setText(QStringLiteral("Ventes du mois"));
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(ExecuteEditeurTraitementLie(fen.get(), Chemin("cube.qrb"), [&](TFormeEditeurTraitement& f) {
        // The cast is not checked at run time: it holds because cube.qrb opens in the cube editor.
        // A linked file of another kind would need another type here.
        static_cast<TFenAssistantCubeFenetre&>(f).ChampsPretes = &champs;
    }));
    // Compares pointers and not contents: the caller's document must be put back, not loaded
    // again.
    EXPECT_EQ(StructureQRBCourante, ecran);
    EXPECT_NE(Lu("cube.qrb").find("TitreCube=Ventes du mois\r\n"), std::string::npos);
}

} // namespace
