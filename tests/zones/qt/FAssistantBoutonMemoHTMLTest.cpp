/*
 * Checks that the button options dialog edits the caller's record through a pointer: its check
 * boxes start from the record, OK writes them back, and Escape or the cancel button leaves the
 * record as it was.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QCoreApplication>

#include "support/EnfantNomme.h"
#include "zones/ParamBarreMemoHTML.h"
#include "zones/qt/FAssistantBoutonMemoHTML.h"

TEST(FenAssistantBoutonMemoHTML, OKEcritLesCases)
{
    // A default record has StyleGras on and SepHorizontal off, so flipping both boxes proves a
    // write in each direction.
    TStructBoutonsMemoHTML b;
    TFenAssistantBoutonMemoHTML dlg(nullptr, &b);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Fonctions mémo HTML"));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(dlg, "cacStyleGras")->isChecked());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(dlg, "cacSepHorizontal")->isChecked());
    vttest::Enfant<QCheckBox>(dlg, "cacStyleGras")->setChecked(false);
    vttest::Enfant<QCheckBox>(dlg, "cacSepHorizontal")->setChecked(true);
    // The boxes were changed before this call, so showing the dialog must not reload them from the
    // record.
    dlg.show();
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(b.StyleGras);
    EXPECT_TRUE(b.SepHorizontal);
}

TEST(FenAssistantBoutonMemoHTML, EchapEtAnnulerLaissentLeRecord)
{
    TStructBoutonsMemoHTML b;
    const std::string avant = b.DonneListeBoutons();
    {
        TFenAssistantBoutonMemoHTML dlg(nullptr, &b);
        dlg.show();
        vttest::Enfant<QCheckBox>(dlg, "cacImage")->setChecked(true);
        vttest::Enfant<QCheckBox>(dlg, "cacStyleGras")->setChecked(false);
        // Escape works whatever control has the focus (the form previews the keys).
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers synchronously and leaves ownership with the caller, so events on the
        // stack are fine here.
        QCoreApplication::sendEvent(vttest::Enfant<QCheckBox>(dlg, "cacImage"), &appui);
        QCoreApplication::sendEvent(vttest::Enfant<QCheckBox>(dlg, "cacImage"), &relache);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    {
        TFenAssistantBoutonMemoHTML dlg(nullptr, &b);
        dlg.show();
        vttest::Enfant<QCheckBox>(dlg, "cacImage")->setChecked(true);
        vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    // Compared once both dialogs are destroyed, so a change to the list made on either cancel path
    // or in a destructor would show.
    EXPECT_EQ(b.DonneListeBoutons(), avant);
}
