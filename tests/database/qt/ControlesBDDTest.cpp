// The controls shared by the database dialogs: identifier and digit edits (typed and pasted),
// the radio group's user clicks, the closing buttons of a wizard step.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "SupportDialoguesBDD.h"
#include "database/qt/ControlesBDD.h"
#include "platform/qt/DialogueBase.h"

namespace {

using vttest::Tape;

// Each case runs twice, on a new edit each time: once as key events, once through the clipboard.
// Both paths must give the same text, since a paste does not pass through the key handling.
TEST(ControlesBDD, IdentifierEditsNormaliseTypedAndPastedText)
{
    struct Cas {
        TEditIdentifiant::Casse casse;
        QString tape, attendu;
    };
    // In the first case the space becomes "_", the capitals go down and the accent is dropped:
    // "Fiche Clienté" gives "fiche_cliente". The second shows that "-" and "." are kept.
    const Cas cas[] = {
        {TEditIdentifiant::Casse::Minuscules, QString::fromUtf8("Fiche Clienté"), "fiche_cliente"},
        {TEditIdentifiant::Casse::Majuscules, QString::fromUtf8("nom-du.champ à"), "NOM_DU.CHAMP_A"},
        // Control characters (a pasted line break or tab) are left out: the Table line of
        // config.conf cannot hold them; quotes and ";" become "_".
        {TEditIdentifiant::Casse::Minuscules, QString::fromUtf8("fiche\r\nclient\t\x01x\x1F\x7F\"n;"), "ficheclientx_n_"},
        {TEditIdentifiant::Casse::Majuscules, QString::fromUtf8("\r\nnom\n"), "NOM"},
    };
    for (const Cas& c : cas) {
        TEditIdentifiant typed(c.casse);
        Tape(&typed, c.tape);
        EXPECT_EQ(typed.text(), c.attendu);
        TEditIdentifiant colle(c.casse);
        QApplication::clipboard()->setText(c.tape);
        colle.paste();
        EXPECT_EQ(colle.text(), c.attendu);
    }
    // Backspace still erases.
    TEditIdentifiant e(TEditIdentifiant::Casse::Minuscules);
    Tape(&e, "ab");
    // The event carries character 8, itself a control character like those left out above, yet it
    // must still reach the erasing code.
    QKeyEvent retour(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(&e, &retour);
    EXPECT_EQ(e.text(), "a");
    TEditChiffres chiffres;
    // Typing leaves "123" with the caret at the end, so the paste of "x45" adds "45" there.
    Tape(&chiffres, "1a2 3");
    QApplication::clipboard()->setText("x45");
    chiffres.paste();
    EXPECT_EQ(chiffres.text(), "12345");
}

TEST(ControlesBDD, RadioGroupFiresOnUserClicksOnly)
{
    TGroupeRadio groupe({"Constante", "Variable", "Macro"}, 3);
    int clics = 0, dernier = -1;
    // dernier starts at -1, an index no choice has, so a missing signal cannot pass for a click on
    // choice 0.
    QObject::connect(&groupe, &TGroupeRadio::ClicUtilisateur, [&](int i) {
        ++clics;
        dernier = i;
    });
    // Setting the index from code moves the selection without the signal, and -1 clears it; the
    // count therefore still stands at 0.
    groupe.FixeItemIndex(2);
    EXPECT_EQ(groupe.ItemIndex(), 2);
    groupe.FixeItemIndex(-1);
    EXPECT_EQ(groupe.ItemIndex(), -1);
    EXPECT_EQ(clics, 0);
    // The buttons come in the order of the captions, so [1] is "Variable".
    groupe.findChildren<QAbstractButton*>()[1]->click();
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(dernier, 1);
    EXPECT_EQ(groupe.ItemIndex(), 1);
    EXPECT_EQ(groupe.Element(1), "Variable");
}

TEST(ControlesBDD, WizardStepButtonsAndReportList)
{
    plat::TDialogueBase d;
    int ecrit = 0;
    const TBoutonsValidation b = CreeBoutonsValidation(&d, true, [&] { ++ecrit; });
    d.setLayout(b.ligneBoutons);
    // The dialog is not shown here, so isVisible() would be false for any button; isVisibleTo()
    // tells whether it would appear with its parent.
    EXPECT_FALSE(b.btnOK->isVisibleTo(&d));
    // This button runs the write callback before leaving the step, and closes with result 3,
    // distinct from acceptance; the next click replaces that result.
    b.btnPrecedent->click();
    EXPECT_EQ(d.result(), 3);
    EXPECT_EQ(ecrit, 1);
    b.btnSuivant->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    QTreeWidget* liste = ListeRapport({"Nom", "Type"});
    EXPECT_EQ(liste->columnCount(), 2);
    EXPECT_EQ(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    // The list was created without a parent, so nothing else deletes it.
    delete liste;
}

} // namespace
