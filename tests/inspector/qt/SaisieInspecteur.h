#pragma once
// A value typed into the real object inspector as the user types it, then its OK pressed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <string_view>

#include "inspector/ModeleInspecteur.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "platform/qt/TexteQt.h"
#include "support/EnfantNomme.h"

namespace vttest {

// Types `valeur` into the value cell of the row captioned `libelle` (8-bit), then presses OK; the
// test fails, and the inspector is cancelled, when there is no such row.
inline void SaisitEtValide(TInspecteurObjets* f, std::string_view libelle, const char* valeur)
{
    const QAbstractItemModel* m = f->AdvStringGrid->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        if (m->index(i, ColonneLibelle).data().toString() != plat::Q(libelle))
            continue;
        const QModelIndex cellule = m->index(i, ColonneValeur);
        f->AdvStringGrid->setCurrentIndex(cellule);
        f->AdvStringGrid->edit(cellule);
        auto* edition = qobject_cast<QLineEdit*>(f->AdvStringGrid->Delegue()->EditeurOuvert());
        EXPECT_NE(edition, nullptr) << std::string(libelle);
        if (edition)
            edition->setText(valeur);
        Enfant<QPushButton>(f, "btnOk")->click();
        return;
    }
    ADD_FAILURE() << "no row " << std::string(libelle);
    Enfant<QPushButton>(f, "btnAnnuler")->click();
}

} // namespace vttest
