// The specific format dialog driven as a user would: what it shows, its height, OK and its checks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EditeursDialoguesAide.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/TextesEditeurs.h"
#include "inspector/qt/FFormatSpecifique.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"
#include "support/EnfantNomme.h"

namespace {

// Checks how the dialog turns a stored format string into widgets and back, using
// value-initialised number settings where the dossier's settings do not matter. The first field of
// the string is the type letter, which decides the visible panel: 0 for A, 1 for N, 2 for D, 4 for
// T, and -1 when none is shown. A type can come from the letter argument, from a database field or
// from the user's radio buttons. OK validates and then rewrites the caller's string; a refused OK
// or a cancel leaves it as it was.
const TAffichageNumerique SansReglages{};

TEST(FenFormatSpecifique, ValeurVideSansType)
{
    std::string valeur;
    TFenFormatSpecifique dlg(nullptr, "", nullptr, &valeur, SansReglages);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), plat::VersQString(textes::editeurs::TitreFormat));
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->isChecked());
    EXPECT_EQ(dlg.HauteurPleine(), 500);
    // The dialog is folded to 74 while the box is unticked and grows to 273 once ticked, both
    // below the full height of 500.
    EXPECT_EQ(dlg.height(), 74);
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(dlg, "grpTypeZone")->isHidden());
    EXPECT_EQ(dlg.PanneauVisible(), -1);
    vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
    EXPECT_EQ(dlg.height(), 273);
    EXPECT_FALSE(vttest::Enfant<QGroupBox>(dlg, "grpTypeZone")->isHidden());
    // With neither a stored value nor an imposed type, ticking the box starts on the alphanumeric
    // panel.
    EXPECT_EQ(dlg.PanneauVisible(), 0);
    // Unticked again before OK, so the value written is empty even though a panel had been opened.
    vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(valeur, "");
}

TEST(FenFormatSpecifique, ValeursRelues)
{
    // Stored values hold the symbol in the converted encoding, while the widgets show Unicode, so
    // expected strings are built with the converted bytes.
    const std::string euro = plat::Ansi("€");
    // Each case gives the stored value, the imposed type letter, the panel expected and what a
    // plain OK writes back. The text can change without any edit: "N;2" comes back as
    // "N;2;;;.;0;", with the missing fields added and "." as decimal separator, and "A;Aa*"
    // becomes "A;Ax*". When the imposed letter is A, the stored date format is dropped for the
    // default "A;A*".
    const struct {
        std::string valeur;
        const char* lettre;
        int panneau;
        std::string rendu;
    } cas[] = {
        {"N;2;" + euro + ";0;,;1;<ESPACE>;1", "", 1, "N;2;" + euro + ";0;,;1;<ESPACE>;1"},
        {"A;Aa*", "", 0, "A;Ax*"},
        {"N;2", "N", 1, "N;2;;;.;0;"},
        {"T;JJ/MM/AAAA hh:mm", "", 4, "T;JJ/MM/AAAA hh:mm"},
        {"D;JJ/MM/AA", "A", 0, "A;A*"},   // another type than the given one
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        std::string valeur = c.valeur;
        TFenFormatSpecifique dlg(nullptr, c.lettre, nullptr, &valeur, SansReglages);
        dlg.show();
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->isChecked());
        EXPECT_EQ(dlg.height(), 273);
        // The type choice is hidden exactly when a letter imposes the type.
        EXPECT_EQ(vttest::Enfant<QGroupBox>(dlg, "grpTypeZone")->isHidden(), *c.lettre != '\0');
        EXPECT_EQ(dlg.PanneauVisible(), c.panneau);
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        EXPECT_EQ(valeur, c.rendu);
    }
}

TEST(FenFormatSpecifique, MonetaireOuvertEtControle)
{
    // Collects the messages the dialog raises so the test can count them and compare their texts.
    MessagesEditeurs messages;
    // After the type come the number of decimals (2), the symbol, its position (0 for "Devant"),
    // the decimal separator, the thousands flag (1), the thousands separator, and the flag for an
    // empty value on zero (1).
    std::string valeur = "N;2;" + plat::Ansi("€") + ";0;,;1;<ESPACE>;1";
    TFenFormatSpecifique dlg(nullptr, "", nullptr, &valeur, SansReglages);
    dlg.show();
    EXPECT_TRUE(dlg.rbNumeriques[1]->isChecked());
    // isHidden looks at the widget's own state, so the result does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(vttest::Enfant<QWidget>(dlg, "pnlSymbole")->isHidden());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtSymboleMonetaire")->text(), QString::fromUtf8("€"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboPositionSymbole")->currentText(), "Devant");
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacSeparateurMilliers")->isChecked());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacValeurVideSiZero")->isChecked());
    // Leaving the monetary kind hides the symbol panel and returning shows it again, so the panel
    // follows the radio button in both directions.
    dlg.rbNumeriques[2]->click();
    EXPECT_TRUE(vttest::Enfant<QWidget>(dlg, "pnlSymbole")->isHidden());
    dlg.rbNumeriques[1]->click();
    EXPECT_FALSE(vttest::Enfant<QWidget>(dlg, "pnlSymbole")->isHidden());
    vttest::Enfant<QLineEdit>(dlg, "edtSymboleMonetaire")->clear();
    // Two fields are now empty, but only the symbol causes a refusal; the empty decimal separator
    // is replaced by "." instead, as the final string and the field show.
    vttest::Enfant<QLineEdit>(dlg, "edtSeparateurDecimal")->clear();
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, textes::editeurs::SymboleNonRenseigne);
    EXPECT_EQ(valeur, "N;2;" + plat::Ansi("€") + ";0;,;1;<ESPACE>;1");
    vttest::Enfant<QLineEdit>(dlg, "edtSymboleMonetaire")->setText("$");
    // Moves the position from 0 to 1, which is the fourth field of the string written below.
    vttest::Enfant<QComboBox>(dlg, "cboPositionSymbole")->setCurrentIndex(1);
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(valeur, "N;2;$;1;.;1;<ESPACE>;1");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtSeparateurDecimal")->text(), ".");
}

TEST(FenFormatSpecifique, TypeChoisiParLUtilisateur)
{
    MessagesEditeurs messages;
    std::string valeur;
    TFenFormatSpecifique dlg(nullptr, "", nullptr, &valeur, {",", "1", "<ESPACE>"});
    dlg.show();
    vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
    dlg.rbTypes[2]->click();
    EXPECT_EQ(dlg.PanneauVisible(), 2);
    // Nothing is preselected for a date, so an immediate OK is refused and the string stays empty.
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboFormatDate")->currentText(), "");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, textes::editeurs::DateNonRenseignee);
    EXPECT_EQ(valeur, "");
    vttest::Enfant<QComboBox>(dlg, "cboFormatDate")->setCurrentText("JJ/MM/AA");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(valeur, "D;JJ/MM/AA");

    // The dossier's number settings fill the numeric panel of an empty value.
    valeur.clear();
    TFenFormatSpecifique numerique(nullptr, "", nullptr, &valeur, {",", "1", "<ESPACE>"});
    numerique.show();
    vttest::Enfant<QCheckBox>(numerique, "cacFormatSpecifique")->click();
    numerique.rbTypes[1]->click();
    vttest::Enfant<QLineEdit>(numerique, "edtNbDecimales")->setText("3");
    // The settings supply the separators and the thousands flag but not this box; the click puts
    // the final 1 in "N;3;;;,;1;<ESPACE>;1". The two empty fields after the 3 are the symbol and
    // its position, unused outside the monetary kind.
    vttest::Enfant<QCheckBox>(numerique, "cacValeurVideSiZero")->click();
    vttest::Enfant<QPushButton>(numerique, "btnOK")->click();
    EXPECT_EQ(valeur, "N;3;;;,;1;<ESPACE>;1");
}

TEST(FenFormatSpecifique, TypeDUnChamp)
{
    // The fields under test belong to no table; only their type members are set.
    TTableBDD* const sansTable = nullptr;
    TChampBDD booleen(sansTable);
    booleen.Type = "B";
    std::string valeur;
    {
        TFenFormatSpecifique dlg(nullptr, "", &booleen, &valeur, SansReglages);
        dlg.show();
        vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
        EXPECT_TRUE(vttest::Enfant<QGroupBox>(dlg, "grpTypeZone")->isHidden());
        // A boolean field has no options to set, so ticking the box opens no panel and OK writes
        // the bare letter "B".
        EXPECT_EQ(dlg.PanneauVisible(), -1);
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        EXPECT_EQ(valeur, "B");
    }
    TChampBDD virtuel(sansTable);
    virtuel.Type = "V";
    virtuel.TypeVirtuel = 5;
    valeur = "T;JJ/MM/AAAA hh:mm";
    TFenFormatSpecifique dlg(nullptr, "", &virtuel, &valeur, SansReglages);
    dlg.show();
    // The virtual field's own type V has no panel here; with TypeVirtuel at 5 the dialog opens the
    // same panel as a T value.
    EXPECT_EQ(dlg.PanneauVisible(), 4);
    // The box starts ticked because a format is stored, so this click folds the dialog; the next
    // one must bring back panel 4, not the default 0.
    vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
    EXPECT_EQ(dlg.PanneauVisible(), -1);
    EXPECT_EQ(dlg.height(), 74);
    vttest::Enfant<QCheckBox>(dlg, "cacFormatSpecifique")->click();
    EXPECT_EQ(dlg.PanneauVisible(), 4);
    vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(valeur, "T;JJ/MM/AAAA hh:mm");
}

} // namespace
