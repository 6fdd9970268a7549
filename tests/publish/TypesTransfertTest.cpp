#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "publish/TextesSynchro.h"
#include "publish/TypesTransfert.h"

using namespace synchro;

// Every transfer type once, in the order of the window's list, complete: its name is the one
// the list shows, it starts a step, and a type offers the manual mode exactly when it has an
// unpacking step to run by hand.
TEST(TypesTransfert, TableComplete)
{
    const auto types = DonneTypesTransfert();
    ASSERT_EQ(types.size(), static_cast<size_t>(NombreTypesTransfert));
    ASSERT_EQ(std::size(textes::fensynchro::Types), types.size());
    std::set<std::string_view> noms;
    for (size_t i = 0; i < types.size(); ++i) {
        const TDescriptionTypeTransfert& d = types[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<size_t>(d.type), i);
        EXPECT_EQ(DescriptionTypeTransfert(d.type), &d);
        EXPECT_FALSE(d.nom.empty());
        EXPECT_EQ(d.nom, textes::fensynchro::Types[i]);
        EXPECT_TRUE(noms.insert(d.nom).second);
        EXPECT_EQ(AffichageType(d.type), d.affichage);
        EXPECT_NE(d.debut, EtapeTransfert::Aucune);
        EXPECT_EQ(d.restauration != EtapeTransfert::Aucune, d.affichage.mode);
        // Only the structure update copies no archive.
        EXPECT_EQ(d.apresCopie == EtapeTransfert::Aucune, d.type == TransfertStructure);
    }
}

// Outside the list: no row, and the window shows the mode group only.
TEST(TypesTransfert, HorsListe)
{
    for (int type : {-1, static_cast<int>(NombreTypesTransfert), 100}) {
        EXPECT_EQ(DescriptionTypeTransfert(type), nullptr) << type;
        TAffichageType seul;
        seul.mode = true;
        EXPECT_EQ(AffichageType(type), seul) << type;
    }
}
