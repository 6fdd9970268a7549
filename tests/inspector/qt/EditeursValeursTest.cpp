// The colour, font and shortcut dialogs driven as a user would, and the typed inspector rows
// that open them.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "EditeursDialoguesAide.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/EditeursValeursQt.h"
#include "inspector/qt/FDlgCouleur.h"
#include "inspector/qt/FDlgFonte.h"
#include "inspector/qt/FShortCut.h"
#include "platform/CodePage.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

// ---- Colour dialog ----

TEST(FenDlgCouleur, OuvreEtRendLeTexte)
{
    // Colours are held as 0xBBGGRR, so "255-0-0" is 0x0000FF and "#00ff80" is 0x80FF00. A
    // component above 255 keeps its low byte: 300 - 256 = 44, which is also what OK writes back.
    // The hexadecimal form comes back in capitals.
    const struct {
        const char* texte;
        bool html;
        std::int32_t fond;
        const char* rendu;
    } cas[] = {
        {"255-0-0", false, 0x0000FF, "255-0-0"},
        {"300-0-0", false, 44, "44-0-0"},
        {"#00ff80", true, 0x80FF00, "#00FF80"},
    };
    FausseCouleurSysteme systeme;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        std::string texte = c.texte;
        TFenDlgCouleur dlg(nullptr, &texte, c.html, systeme);
        EXPECT_EQ(dlg.windowTitle(), "Couleur");
        EXPECT_EQ(dlg.size(), QSize(340, 166));
        dlg.show();
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacCouleurActive")->isChecked());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->isEnabled());
        // The swatch holds the parsed number, so this checks the reading of the text separately
        // from the writing done by OK.
        EXPECT_EQ(vttest::Enfant<TPastilleCouleur>(dlg, "affCouleurFond")->Couleur(), c.fond);
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(texte, c.rendu);
    }
}

TEST(FenDlgCouleur, CouleurChoisieDecocheeEtAnnulee)
{
    FausseCouleurSysteme systeme;
    // One string passes through the successive dialogs: what the first writes is what the second
    // opens on.
    std::string texte;
    {
        TFenDlgCouleur dlg(nullptr, &texte, false, systeme);
        dlg.show();
        // An empty text means no colour, so the box starts unchecked and both the swatch and its
        // button are disabled.
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(dlg, "cacCouleurActive")->isChecked());
        EXPECT_FALSE(vttest::Enfant<TPastilleCouleur>(dlg, "affCouleurFond")->isEnabled());
        EXPECT_FALSE(vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->isEnabled());
        vttest::Enfant<QCheckBox>(dlg, "cacCouleurActive")->click();
        EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->isEnabled());
        // One answer is scripted for two clicks, so the second opening finds the list empty and
        // acts as a cancelled colour dialog.
        systeme.reponses = {0x302010};
        vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->click();
        vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->click();   // cancelled: the swatch keeps its colour
        // The fake records the starting colour before it looks for an answer, so the cancelled
        // opening counts too. The first opens on 0, the second on the colour just chosen.
        EXPECT_EQ(systeme.ouvertureSur, (std::vector<std::int32_t>{0, 0x302010}));
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        // 0x302010 splits from the low byte up: 0x10 = 16 red, 0x20 = 32 green, 0x30 = 48 blue.
        EXPECT_EQ(texte, "16-32-48");
    }
    {
        TFenDlgCouleur dlg(nullptr, &texte, false, systeme);
        dlg.show();
        // The text is not empty this time, so the box starts checked and this click unchecks it.
        vttest::Enfant<QCheckBox>(dlg, "cacCouleurActive")->click();
        EXPECT_FALSE(vttest::Enfant<QPushButton>(dlg, "btnCouleurFond")->isEnabled());
        vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        // Unchecking the box changes only the dialog. The caller's string is written by OK, so
        // Cancel keeps the earlier colour.
        EXPECT_EQ(texte, "16-32-48");
    }
    // Unchecking the box and accepting empties the text in both notations; no black or default
    // colour is written in its place.
    for (bool html : {false, true}) {
        texte = html ? "#102030" : "1-2-3";
        TFenDlgCouleur dlg(nullptr, &texte, html, systeme);
        dlg.show();
        vttest::Enfant<QCheckBox>(dlg, "cacCouleurActive")->click();
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, "");
    }
}

TEST(FenDlgCouleur, TexteIllisibleNOuvrePas)
{
    MessagesEditeurs messages;
    std::string texte = "rouge-0-0";
    FausseCouleurSysteme systeme;
    TFenDlgCouleur dlg(nullptr, &texte, false, systeme);
    EXPECT_FALSE(dlg.Chargee());
    // Nothing is scheduled to close this dialog, so the test can only finish because exec()
    // returns at once when the text could not be read.
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(messages.messages[0].texte, "La couleur <rouge-0-0> n'est pas valide");
    // The unreadable text is left for the user to correct; it is neither emptied nor replaced.
    EXPECT_EQ(texte, "rouge-0-0");
}

// ---- Font dialog ----

const std::vector<std::string> Noms = {"Verdana", "Arial", "Times New Roman"};

TEST(FenDlgFonte, ListesEtOuvertureSurUnTexte)
{
    FausseCouleurSysteme systeme;
    std::string texte = "Arial;10;BIU";
    // The font names are passed in, so the list does not depend on the fonts installed on the
    // machine.
    TFenDlgFonte dlg(nullptr, &texte, false, systeme, Noms);
    EXPECT_EQ(dlg.windowTitle(), "Police");
    EXPECT_EQ(dlg.size(), QSize(380, 241));
    dlg.show();
    ASSERT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->count(), 3);
    // The names are sorted for display: Verdana, given first, comes last.
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->itemText(0), "Arial");
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->itemText(2), "Verdana");
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->maxVisibleItems(), 20);
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTaille")->count(), 71);
    ASSERT_EQ(vttest::Enfant<QComboBox>(dlg, "cboStyle")->count(), 4);
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboStyle")->itemText(3), "Gras italique");
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->currentText(), "Arial");
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTaille")->currentText(), "10");
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboStyle")->currentText(), "Gras italique");
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacSouligne")->isChecked());
    // With the third argument false the dialog offers no colour, and its button and swatch are
    // hidden rather than just disabled.
    EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnCouleurTexte")->isHidden());
    EXPECT_TRUE(vttest::Enfant<TPastilleCouleur>(dlg, "affCouleurTexte")->isHidden());
    vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
    EXPECT_EQ(texte, "Arial;10;BIU");
}

TEST(FenDlgFonte, TextesRendusParOk)
{
    FausseCouleurSysteme systeme;
    // OK rebuilds the text from the controls instead of returning the original. The style letters
    // therefore come back in the order B, I, U, and a colour is dropped when the dialog does not
    // offer one.
    const struct {
        const char* texte;
        const char* rendu;
    } cas[] = {
        {"Arial;10;IB", "Arial;10;BI"},
        {"Arial;10;B;0-0-0", "Arial;10;B"},
        {"Courier;99;U", ";;U"},   // what the lists lack comes back empty
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        std::string texte = c.texte;
        TFenDlgFonte dlg(nullptr, &texte, false, systeme, Noms);
        dlg.show();
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, c.rendu);
    }
}

TEST(FenDlgFonte, ChoixDeLUtilisateur)
{
    FausseCouleurSysteme systeme;
    std::string texte;
    {
        TFenDlgFonte dlg(nullptr, &texte, true, systeme, Noms);
        dlg.show();
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(dlg, "cacPoliceActive")->isChecked());
        // An empty text selects no font name, yet size and style already have defaults, so ticking
        // the box leaves only the name to choose.
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->currentIndex(), -1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTaille")->currentText(), "8");
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboStyle")->currentText(), "Standard");
        EXPECT_FALSE(vttest::Enfant<QPushButton>(dlg, "btnCouleurTexte")->isHidden());
        // The list type is spelled out because the pointers are of different widget classes and no
        // common type could be deduced from them.
        for (QWidget* w : std::initializer_list<QWidget*>{vttest::Enfant<QComboBox>(dlg, "cboNomPolice"), vttest::Enfant<QComboBox>(dlg, "cboTaille"), vttest::Enfant<QComboBox>(dlg, "cboStyle"), vttest::Enfant<QCheckBox>(dlg, "cacSouligne"),
                                                          vttest::Enfant<QPushButton>(dlg, "btnCouleurTexte"), vttest::Enfant<TPastilleCouleur>(dlg, "affCouleurTexte")})
            EXPECT_FALSE(w->isEnabled());
        vttest::Enfant<QCheckBox>(dlg, "cacPoliceActive")->click();
        EXPECT_TRUE(vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->isEnabled());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(dlg, "btnCouleurTexte")->isEnabled());
        vttest::Enfant<QComboBox>(dlg, "cboNomPolice")->setCurrentText("Verdana");
        vttest::Enfant<QComboBox>(dlg, "cboTaille")->setCurrentText("12");
        vttest::Enfant<QComboBox>(dlg, "cboStyle")->setCurrentText("Gras");
        vttest::Enfant<QCheckBox>(dlg, "cacSouligne")->click();
        // In this mode the colour is written in hexadecimal: 0x0000FF has its low byte, red, at
        // 255 and gives #FF0000.
        systeme.reponses = {0x0000FF};
        vttest::Enfant<QPushButton>(dlg, "btnCouleurTexte")->click();
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, "Verdana;12;BU;#FF0000");
    }
    {
        // Reopening on the text just produced checks that the colour is read back to the same
        // number it was written from.
        TFenDlgFonte dlg(nullptr, &texte, true, systeme, Noms);
        dlg.show();
        EXPECT_EQ(vttest::Enfant<TPastilleCouleur>(dlg, "affCouleurTexte")->Couleur(), 0x0000FF);
        vttest::Enfant<QCheckBox>(dlg, "cacPoliceActive")->click();
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        // With the box unchecked OK writes an empty text, even though the controls had been filled
        // from the old one.
        EXPECT_EQ(texte, "");
    }
}

// ---- Shortcut chooser ----

TEST(FenShortCut, OuvertureEtTexteRendu)
{
    // An empty text shows ALT in the disabled list, but OK still returns an empty text because the
    // radio button decides. In "ALT++" the first plus is the separator; the dialog opens with no
    // key selected and OK returns "ALT+". Names in angle brackets are list entries taken whole.
    const struct {
        const char* texte;
        bool raccourci;
        const char* modificateur;
        const char* touche;
        const char* rendu;
    } cas[] = {
        {"", false, "ALT", "", ""},
        {"CTRL+F5", true, "CTRL", "F5", "CTRL+F5"},
        {"ALT++", true, "ALT", "", "ALT+"},
        {"ALT+<ENTREE>", true, "ALT", "<ENTREE>", "ALT+<ENTREE>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        std::string texte = c.texte;
        TFenShortCut dlg(nullptr, &texte);
        EXPECT_EQ(dlg.windowTitle(), "Raccourcis clavier");
        dlg.show();
        EXPECT_EQ(vttest::Enfant<QRadioButton>(dlg, "rbRaccourciClavier")->isChecked(), c.raccourci);
        // Both lists follow the radio button: they are enabled only when a shortcut is wanted.
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboModifierKeys")->isEnabled(), c.raccourci);
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->isEnabled(), c.raccourci);
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboModifierKeys")->currentText(), c.modificateur);
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->currentText(), c.touche);
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, c.rendu);
    }
}

TEST(FenShortCut, ChoixDeLUtilisateur)
{
    // The string is shared by the three dialogs, so each opens on the result of the one before.
    std::string texte;
    {
        TFenShortCut dlg(nullptr, &texte);
        dlg.show();
        EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->count(), 42);
        vttest::Enfant<QRadioButton>(dlg, "rbRaccourciClavier")->click();
        EXPECT_TRUE(vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->isEnabled());
        // The keys are picked by their displayed text, so the entry must exist in the list with
        // its angle brackets for the selection to change.
        vttest::Enfant<QComboBox>(dlg, "cboModifierKeys")->setCurrentText("CTRL");
        vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->setCurrentText("<SUPPR>");
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, "CTRL+<SUPPR>");
    }
    {
        TFenShortCut dlg(nullptr, &texte);
        dlg.show();
        vttest::Enfant<QRadioButton>(dlg, "rbAucunRaccourci")->click();
        EXPECT_FALSE(vttest::Enfant<QComboBox>(dlg, "cboShortcutKeys")->isEnabled());
        vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        // Cancel discards the choice of no shortcut; the next dialog makes the same choice with OK
        // and the text is emptied.
        EXPECT_EQ(texte, "CTRL+<SUPPR>");
    }
    {
        TFenShortCut dlg(nullptr, &texte);
        dlg.show();
        vttest::Enfant<QRadioButton>(dlg, "rbAucunRaccourci")->click();
        vttest::Enfant<QPushButton>(dlg, "btnOk")->click();
        EXPECT_EQ(texte, "");
    }
}

// ---- The typed rows of the inspector ----

class GrilleVide : public TGrilleInspecteur {
public:
    // Answers like a grid without rows, in agreement with ExisteLibelle below, so the editors work
    // from the row and the cell alone.
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

// Goes through the dispatcher instead of building the dialogs: TypeEditeur picks the editor, the
// cell string carries the text in and out, and the result tells whether the user accepted.
TEST(EditeursValeurs, LesLignesTypeesOuvrentLesDialogues)
{
    EnregistreEditeursValeursQt();
    GrilleVide grille;
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;

    ligne.TypeEditeur = "Couleur";
    std::string cellule = "255-0-0";
    // Scheduled first because the button call does not return until its dialog closes. The action
    // finds the dialog through the global pointer, which is set while the dialog is open.
    PendantExec([] {
        ASSERT_NE(FenDlgCouleur, nullptr);
        vttest::Enfant<QCheckBox>(FenDlgCouleur, "cacCouleurActive")->click();
        vttest::Enfant<QPushButton>(FenDlgCouleur, "btnOk")->click();
    });
    // An accepted dialog returns true even when the new text is empty, so the result must not be
    // taken as "the cell has a value".
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "");
    // The pointer is null again once the dialog is gone, so code that reads it later cannot reach
    // a destroyed window.
    EXPECT_EQ(FenDlgCouleur, nullptr);

    ligne.TypeEditeur = "Fonte";
    vttest::TempDir programme;
    // The font names offered from the grid come from this file in the program directory. Arial has
    // to be listed: a name absent from the list would come back empty.
    vttest::WriteBytes(programme / "Fonte-Pdf.ini", "[PoliceWEB]\r\nPolice1=Arial\r\n");
    const char* ancien = std::getenv("VANTORTOOL_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned. After
    // that, the pointer serves only to tell an unset variable from an empty one.
    const std::string sauve = ancien ? ancien : "";
    ::setenv("VANTORTOOL_HOME", programme.str().c_str(), 1);
    cellule = "Arial;10;B;#FF0000";
    PendantExec([] {
        ASSERT_NE(FenDlgFonte, nullptr);
        EXPECT_TRUE(vttest::Enfant<QPushButton>(FenDlgFonte, "btnCouleurTexte")->isHidden());   // no colour from the grid
        vttest::Enfant<QComboBox>(FenDlgFonte, "cboStyle")->setCurrentText("Italique");
        vttest::Enfant<QPushButton>(FenDlgFonte, "btnOk")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    // The colour in the cell is lost on OK, since the dialog opened from the grid does not offer
    // it.
    EXPECT_EQ(cellule, "Arial;10;I");
    // The variable is put back or removed, so later tests in the process do not look in the
    // temporary directory.
    if (ancien)
        ::setenv("VANTORTOOL_HOME", sauve.c_str(), 1);
    else
        ::unsetenv("VANTORTOOL_HOME");

    ligne.TypeEditeur = "ShortCut";
    cellule = "ALT+F1";
    PendantExec([] {
        ASSERT_NE(FenShortCut, nullptr);
        vttest::Enfant<QComboBox>(FenShortCut, "cboShortcutKeys")->setCurrentText("F2");
        vttest::Enfant<QPushButton>(FenShortCut, "btnAnnuler")->click();
    });
    // F2 was selected before Cancel, so a false result with the cell unchanged shows that the
    // selection alone writes nothing.
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "ALT+F1");
}

} // namespace
