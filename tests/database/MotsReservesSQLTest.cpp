// Reserved words of SQL as table and field names: the match and the question the dialogs ask.
#include <gtest/gtest.h>

#include <string>

#include "database/MotsReservesSQL.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;
namespace mr = mots_reserves_sql;

namespace {

TEST(MotsReservesSQL, WholeNameInAnyLetterCase)
{
    // Holding a reserved word is not enough: ORDERS, ID_ORDER and "order " with its trailing space
    // are all refused.
    const struct {
        std::string nom;
        bool reserve;
    } cas[] = {
        {"ORDER", true},
        {"order", true},
        {"Select", true},
        {"GROUP", true},
        {"group", true},
        {"KEY", true},
        {"desc", true},
        {"MASTER_SSL_VERIFY_SERVER_CERT", true},
        {"ZEROFILL", true},
        {"ACCESSIBLE", true},
        {"ORDERS", false},
        {"ORDRE", false},
        {"ID_ORDER", false},
        {"SYS_GROUP", false},
        {"order ", false},
        {"CLIENT", false},
        {"USER", false},
        {"", false},
        {std::string("ord\xC9R"), false},
        {std::string(100000, 'A'), false},
    };
    // The name is cut in the failure message because one case is 100000 characters long.
    for (const auto& c : cas)
        EXPECT_EQ(mr::EstMotReserve(c.nom), c.reserve) << c.nom.substr(0, 40);
}

TEST(MotsReservesSQL, AskedForANewNameOnly)
{
    // The second argument is the name before the edit, empty for a new item.
    EXPECT_TRUE(mr::NomAConfirmer("order", ""));
    EXPECT_TRUE(mr::NomAConfirmer("order", "client"));
    EXPECT_FALSE(mr::NomAConfirmer("order", "order"));   // kept as it was
    EXPECT_FALSE(mr::NomAConfirmer("client", ""));
}

TEST(MotsReservesSQL, QuestionNamesTheNameAndWhatNoDoes)
{
    // The expected text has accents, so the literal is converted with _ansi to the encoding the
    // function answers in.
    EXPECT_EQ(mr::TitreQuestion(), "Mot réservé SQL"_ansi);
    EXPECT_EQ(mr::QuestionNomReserve("order", true),
              "Le nom de table <order> est un mot réservé du langage SQL : une requête qui le cite sans l'encadrer de ` "
              "échouera.\nConserver ce nom ?\n(Non : retour au nom pour le modifier)"_ansi);
    // The flag chooses table or field. Only the first 25 characters are compared, up to the space
    // after <SELECT>; they have no accent and need no conversion.
    EXPECT_EQ(mr::QuestionNomReserve("SELECT", false).substr(0, 25), "Le nom de champ <SELECT> ");
}

} // namespace
