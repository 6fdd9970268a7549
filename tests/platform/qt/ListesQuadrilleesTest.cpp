// The ruled lists and the journals: every row is drawn readable, the selected one included, in
// a list ruled under each row and in a tree framed cell by cell, with or without the focus.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "platform/qt/ListesQuadrillees.h"
#include "support/LigneLisible.h"

namespace {

struct Cas {
    const char* quoi;
    bool arbre;
    bool focus;
};

} // namespace

TEST(ListesQuadrillees, EveryRowIsReadableTheSelectedOneIncluded)
{
    const Cas cas[] = {
        {"journal", false, false},
        {"journal with the focus", false, true},
        {"tree framed cell by cell", true, false},
        {"tree with the focus", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::unique_ptr<QAbstractItemView> vue;
        if (c.arbre) {
            auto* arbre = new QTreeWidget;
            // The smart pointer owns the view from here, so a failed ASSERT still frees it; the
            // raw pointer remains for calls specific to the tree.
            vue.reset(arbre);
            arbre->setColumnCount(2);
            arbre->setRootIsDecorated(false);
            arbre->setSelectionBehavior(QAbstractItemView::SelectRows);
            for (int i = 0; i < 3; ++i)
                new QTreeWidgetItem(arbre, {QStringLiteral("Zone %1").arg(i), QStringLiteral("Formule %1").arg(i)});
            // Making row 2 current also selects it in the tree's default single-selection mode.
            arbre->setCurrentItem(arbre->topLevelItem(2));
            plat::Quadrille(arbre, plat::Quadrillage::Cellules);
        } else {
            auto* journal = new QListWidget;
            vue.reset(journal);
            plat::PrepareJournal(journal);
            // No line is selected explicitly here: the check on row 2 below relies on the journal
            // functions leaving the last line added selected.
            for (const char* ligne : {"Connexion au serveur", "Copie de l'archive", "Transfert termin\xC3\xA9"})
                plat::AjouteLigneJournal(journal, QString::fromUtf8(ligne));
        }
        vue->resize(400, 200);
        vue->show();
        // Asked for only after show(), since a hidden window cannot be activated.
        if (c.focus) {
            vue->activateWindow();
            vue->setFocus();
        }
        const QModelIndex derniere = vue->model()->index(2, 0);
        // Stops the case if row 2 is not selected, as the loop would then measure plain rows only
        // and prove nothing about the selected one.
        ASSERT_TRUE(vue->selectionModel()->isSelected(derniere));
        // Rows 0 and 1 cover the unselected drawing, row 2 the selected one; each needs at least
        // 11 text pixels.
        for (int ligne = 0; ligne < 3; ++ligne)
            EXPECT_GT(vttest::PixelsTexteLigne(*vue, vue->model()->index(ligne, 0)), 10) << "row " << ligne;
    }
}
