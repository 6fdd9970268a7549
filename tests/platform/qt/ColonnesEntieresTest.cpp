// The columns of a list view kept as wide as their texts: rows added and changed, the room left
// to the last column or to the one named, a width given beforehand kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "platform/qt/ColonnesEntieres.h"
#include "support/TextesEntiers.h"

namespace {

int Somme(const QHeaderView& entete)
{
    int somme = 0;
    for (int c = 0; c < entete.count(); ++c)
        somme += entete.sectionSize(c);
    return somme;
}

TEST(ColonnesEntieres, TextsStayWholeAndTheRoomGoesToTheExtensibleColumn)
{
    for (int extensible : {-1, 0}) {
        SCOPED_TRACE(extensible);
        QTreeWidget vue;
        vue.setHeaderLabels({"Nom", "Type", QString::fromUtf8("Libellé")});
        vue.setColumnWidth(1, 150);   // a width the dialog gives
        plat::ColonnesEntieres(&vue, extensible);
        vue.resize(900, 300);
        vue.show();
        new QTreeWidgetItem(&vue, {"NOM", "ALPHA", "Nom"});
        EXPECT_EQ(vttest::ColonnesCoupees(vue), "");
        EXPECT_EQ(vue.header()->sectionSize(1), 150);
        // The room left goes to the extensible column, none is wasted.
        EXPECT_EQ(Somme(*vue.header()), vue.viewport()->width());
        const int autre = extensible == 0 ? 2 : 0;
        EXPECT_LT(vue.header()->sectionSize(autre), vue.header()->sectionSize(extensible == 0 ? 0 : 2));

        // Longer texts, added or changed: whole, beyond the view's width when they need it.
        new QTreeWidgetItem(&vue, {"NOM_DU_CONTACT_A_RAPPELER_EN_PRIORITE", "COMBO", "Nom"});
        vue.topLevelItem(0)->setText(1, "ALPHA_NUMERIQUE_SANS_ACCENTS_NI_ESPACES");
        vue.topLevelItem(0)->setText(2, "Date de naissance du contact principal de la fiche du client");
        EXPECT_EQ(vttest::ColonnesCoupees(vue), "");
        // Narrower, the view keeps them whole.
        vue.resize(300, 300);
        EXPECT_EQ(vttest::ColonnesCoupees(vue), "");
    }
}

} // namespace
