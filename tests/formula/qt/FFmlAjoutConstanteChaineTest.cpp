// The string-constant dialog driven as a user would: typed text, OK, Cancel and Escape.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "AideDialoguesFormules.h"
#include "formula/TextesDialogues.h"
#include "formula/qt/FFmlAjoutConstanteChaine.h"
#include "platform/qt/QtPlatform.h"
#include "support/EnfantNomme.h"

// Opens the dialog that turns typed text into a quoted string constant and checks what it writes
// through the string pointer given to it. One test types a text and presses OK, the other leaves
// by Cancel or Escape. The global pointer, which shares the test suite's name, must point at the
// dialog while it lives and be null afterwards. Each loop pass builds a new dialog and a new
// result string, so no case sees the state of another.
TEST(FenFmlAjoutConstanteChaine, TexteTapeRenduEnConstante)
{
    const struct {
        const char* nom;
        void (*saisie)(QPlainTextEdit*);
        // Expected bytes are in the 8-bit Windows-1252 encoding, not UTF-8: é is \xE9 and € is
        // \x80.
        std::string rendu;
    } cas[] = {
        {"empty", [](QPlainTextEdit*) {}, "''"},
        {"quote", [](QPlainTextEdit* m) { Tape(m, "l'heure"); }, "'l\\'heure'"},
        {"two lines",
         [](QPlainTextEdit* m) {
             // Return adds nothing to the constant and the typed backslash stays single; just the
             // quote is escaped.
             Tape(m, "a'b");
             Touche(m, Qt::Key_Return);
             Tape(m, "c\\d");
         },
         "'a\\'bc\\d'"},
        {"8-bit", [](QPlainTextEdit* m) { m->setPlainText(QString::fromUtf8("été ¤ €")); }, "'\xE9t\xE9 \xA4 \x80'"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string retour = "avant";
        TFenFmlAjoutConstanteChaine dlg(nullptr, &retour);
        EXPECT_EQ(FenFmlAjoutConstanteChaine, &dlg);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), plat::VersQString(textes::dialoguesfml::TitreConstanteChaine));
        EXPECT_EQ(vttest::Enfant<QPushButton>(dlg, "btnOK")->text(), "Ok");
        EXPECT_EQ(vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->text(), "Annuler");
        c.saisie(vttest::Enfant<QPlainTextEdit>(dlg, "AdvMemo1"));
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(retour, c.rendu);
    }
    EXPECT_EQ(FenFmlAjoutConstanteChaine, nullptr);
}

TEST(FenFmlAjoutConstanteChaine, AnnulerEtEchapNeRendentRien)
{
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap);
        // A non-empty start value tells an untouched string from an emptied one.
        std::string retour = "avant";
        TFenFmlAjoutConstanteChaine dlg(nullptr, &retour);
        dlg.show();
        Tape(vttest::Enfant<QPlainTextEdit>(dlg, "AdvMemo1"), "texte");
        if (echap)
            Touche(vttest::Enfant<QPlainTextEdit>(dlg, "AdvMemo1"), Qt::Key_Escape);
        else
            vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(retour, "avant");
    }
}
