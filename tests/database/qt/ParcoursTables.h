#pragma once
// Walks the tables window as a user does: each table's properties ("Modifier"), in them each
// field's properties, every dialog closed with its OK (a dialog that refuses it fails the test
// and is cancelled). The tables window itself is left open for the caller.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "database/qt/FPtesChamp.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"

namespace vttest {

// Presses the dialog's OK; a dialog still shown after it is a failure, then cancelled.
inline void ValideOk(QDialog& d, const char* bouton, const char* quoi)
{
    Enfant<QPushButton>(d, bouton)->click();
    if (d.isVisible()) {
        ADD_FAILURE() << quoi << " refused their OK";
        d.reject();
    }
}

// `champ` sees each field dialog before its OK; the fields of the built-in tables ("sys_…")
// are skipped when `sansSysteme`. Gives the number of tables opened.
inline int ParcourtTablesEtChamps(TFenListeTables& f, const std::function<void(TFenPtesChamp&)>& champ,
                                  bool sansSysteme = false)
{
    int tables = 0;
    auto* liste = Enfant<QTreeWidget>(f, "lstListeTables");
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        liste->setCurrentItem(liste->topLevelItem(i));
        const bool systeme = sansSysteme && liste->topLevelItem(i)->text(0).startsWith("sys_");
        QuandModal<TFenConfigTable>([&](TFenConfigTable* c) {
            ++tables;
            auto* champs = Enfant<QTreeWidget>(*c, "lstListeChamps");
            for (int j = 0; !systeme && j < champs->topLevelItemCount(); ++j) {
                champs->setCurrentItem(champs->topLevelItem(j));
                QuandModal<TFenPtesChamp>([&](TFenPtesChamp* p) {
                    champ(*p);
                    ValideOk(*p, "btnOk", "the field properties");
                });
                Enfant<QPushButton>(*c, "btnModifier")->click();
            }
            ValideOk(*c, "btnOk", "the table properties");
        });
        Enfant<QPushButton>(f, "btnModifierTable")->click();
    }
    return tables;
}

} // namespace vttest
