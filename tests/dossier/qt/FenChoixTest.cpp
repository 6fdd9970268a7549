// The name and step-type choosers: what they list, what OK returns, and Cancel returning nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "dossier/qt/FenChoixNomCle.h"
#include "dossier/qt/FenChoixTypeTraitement.h"
#include "platform/TexteAnsi.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

using namespace plat::litteraux;

namespace {

// Builds the parent folders first, so a test can name a deep path in one call. Folders that
// already exist are left alone, which lets several files share one.
void Ecrit(const std::filesystem::path& p, const std::string& contenu)
{
    std::filesystem::create_directories(p.parent_path());
    vttest::WriteBytes(p, contenu);
}

// Copies the row texts in display order, so comparing the result checks the order of the entries
// as well as their content.
std::vector<std::string> Entrees(const QListWidget* l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l->count(); ++i)
        r.push_back(l->item(i)->text().toStdString());
    return r;
}

TEST(ChoixNomCle, ReturnsTheTextExactlyAsTypedOnlyOnOk)
{
    // The empty text is a case of its own: OK accepts it and replaces "Ancien" with "", where the
    // step-type chooser refuses an empty choice.
    for (const char* tape : {"", "  Thème bleu  "_utf8}) {
        std::string nom = "Ancien";
        // The titles are Latin-1 bytes. The \xE8 escape ends at the m because m is no hexadecimal
        // digit; a letter from a to f there would be read as part of the escape.
        TFenChoixNomCle d(nullptr, "Nom du th\xE8me :", "Nom du nouveau th\xE8me", nom);
        EXPECT_EQ(d.windowTitle(), QString::fromLatin1("Nom du nouveau th\xE8me"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(&d, "edtNomCle")->text(), "Ancien");
        d.show();
        vttest::Enfant<QLineEdit>(&d, "edtNomCle")->setText(QString::fromUtf8(tape));
        vttest::Enfant<QPushButton>(&d, "btnOk")->click();
        // The name comes back in Latin-1 with its outer spaces kept: the 14 characters of the
        // second text give 14 bytes, though its UTF-8 form has 15.
        EXPECT_EQ(nom, QString::fromUtf8(tape).toLatin1().toStdString());
    }
    std::string nom = "Ancien";
    TFenChoixNomCle d(nullptr, "Nom :", "Titre", nom);
    d.show();
    // The typed text differs from the initial one, so a write on Cancel would show.
    vttest::Enfant<QLineEdit>(&d, "edtNomCle")->setText("Autre");
    vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    EXPECT_EQ(nom, "Ancien");
}

// Holds two separate folder trees, one for the program's models and one for the dossier's files.
// The dialogs write their answer into fichier and modele, which start empty in each test.
class ChoixTypeTraitement : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto systeme = programme / "Modeles" / "Systeme" / "Traitements seuls";
        Ecrit(systeme / "Export.qrb", "TypeTraitement=2\r\n");
        Ecrit(systeme / "Import.qrb", "TypeTraitement=3\r\n");
        // The first line is the same as Export's, yet the second one changes the outcome: this
        // model is expected in the print list and not among the direct steps.
        Ecrit(systeme / "Etat.qrb", "TypeTraitement=2\r\nTypeTraitement=4\r\n");
        // Lies under Prive rather than Systeme, so the print list has to draw on both folders to
        // show Etat and Marges.
        Ecrit(programme / "Modeles" / "Prive" / "Traitements seuls" / "Marges.qrb", "TypeTraitement=11\r\n");
        Ecrit(dossier / "system" / "config" / "rdv" / "planning.qrb", "TypeTraitement=7\r\n");
        // Sits directly in config and has type 2, unlike planning.qrb in the rdv subfolder; the
        // inclusion list is expected to leave it out.
        Ecrit(dossier / "system" / "config" / "fiche.qrb", "TypeTraitement=2\r\n");
    }
    vttest::TempDir programme;
    vttest::TempDir dossier;
    std::string fichier, modele;
};

TEST_F(ChoixTypeTraitement, DirectStepReturnsTheModelName)
{
    TFenChoixTypeTraitement d(nullptr, fichier, modele, 0, programme.str(), dossier.str());
    EXPECT_EQ(Entrees(vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")), (std::vector<std::string>{"Export", "Import"}));
    EXPECT_EQ(vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")->currentRow(), 0);
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(&d, "grpType")->isEnabled());
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(&d, "rbTraitementDirect")->isChecked());
    // A child of a dialog that is not shown is never visible, so the two checks below mean
    // something only after this call.
    d.show();
    EXPECT_FALSE(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QLabel>(&d, "lblFichiersQRB")->isVisible());
    // Row 0 is already current, so moving to row 1 proves that OK returns the selection and not
    // the default.
    vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")->setCurrentRow(1);
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(modele, "Import");
    EXPECT_EQ(fichier, "");
}

TEST_F(ChoixTypeTraitement, InclusionReturnsTheRelativeFile)
{
    TFenChoixTypeTraitement d(nullptr, fichier, modele, 0, programme.str(), dossier.str());
    d.show();
    vttest::Enfant<QRadioButton>(&d, "rbInclusionQRB")->click();
    EXPECT_TRUE(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")->isVisible());
    ASSERT_EQ(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->count(), 1);
    EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->itemText(0), "rdv/planning.qrb");
    // Index -1 means no current item: the single file is not preselected, unlike the first row of
    // the model list.
    EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->currentIndex(), -1);
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();   // nothing chosen: nothing to return, the dialog stays
    EXPECT_TRUE(d.isVisible());
    vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->setCurrentIndex(0);
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(fichier, "rdv/planning.qrb");
    EXPECT_EQ(modele, "");
}

TEST_F(ChoixTypeTraitement, PrintLayoutListsPrintModelsOnlyAndLocksTheType)
{
    // The fourth argument is 1 here and 0 in the other tests; it switches the list to print models
    // and disables the type group.
    TFenChoixTypeTraitement d(nullptr, fichier, modele, 1, programme.str(), dossier.str());
    EXPECT_EQ(Entrees(vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")), (std::vector<std::string>{"Etat", "Marges"}));
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(&d, "grpType")->isEnabled());
    d.show();
    vttest::Enfant<QPushButton>(&d, "btnAnnuler")->click();
    EXPECT_EQ(modele, "");
    EXPECT_EQ(fichier, "");
}

TEST_F(ChoixTypeTraitement, DoubleClickActsAsOkAndAnEmptyListRefusesOk)
{
    {
        TFenChoixTypeTraitement d(nullptr, fichier, modele, 0, programme.str(), dossier.str());
        d.show();
        QListWidget* lst = vttest::Enfant<QListWidget>(&d, "lstChoixTraitements");
        // Emits the list's signal directly, so no mouse position is needed. The dialog must close
        // with OK without a click on the button.
        emit lst->itemDoubleClicked(lst->item(0));
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(modele, "Export");
    }
    vttest::TempDir vide;
    // The first dialog left "Export" here; without this reset the final check could not show that
    // the refused OK wrote nothing.
    modele.clear();
    // Neither root has the expected subfolders. The lists must come up empty rather than the
    // constructor failing.
    TFenChoixTypeTraitement d(nullptr, fichier, modele, 0, vide.str(), vide.str());
    d.show();
    EXPECT_EQ(vttest::Enfant<QListWidget>(&d, "lstChoixTraitements")->count(), 0);
    EXPECT_EQ(vttest::Enfant<QComboBox>(&d, "cboFichiersQRB")->count(), 0);
    vttest::Enfant<QPushButton>(&d, "btnOk")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(modele, "");
}

} // namespace
