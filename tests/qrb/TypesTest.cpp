#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"

TEST(TypesZones, CodesMotsEtLibelles)
{
    EXPECT_EQ(DonneCodeTypeZone("OBJET_SLIDE_TEXTE"), 1031);
    EXPECT_EQ(DonneCodeTypeZone("objet_slide_texte"), 0);
    EXPECT_EQ(DonneCodeTypeZone("OBJET_SLIDE_TEXTE "), 0);
    EXPECT_EQ(DonneCodeTypeZone(""), 0);
    std::string l;
    DonneLibelleTypeZone(1022, l);
    EXPECT_EQ(l, "");
    DonneLibelleTypeZone(1025, l);
    EXPECT_EQ(l, "Liste traitements VantorTool (QRB)");
    DonneLibelleTypeZone(1004, l);
    EXPECT_EQ(l, plat::Ansi("Case à cocher"));
    int n = 0;
    for (std::uint16_t c = 1000; c <= 1032; ++c) {
        const std::string mot = DonneMotCleTypeZone(c);
        if (mot.empty())
            continue;
        ++n;
        EXPECT_EQ(DonneCodeTypeZone(mot), c) << mot;
    }
    EXPECT_EQ(n, 29);
}

TEST(TypesZones, TableEnOrdreDeCode)
{
    const auto types = DonneTypesZones();
    ASSERT_EQ(types.size(), 29u);
    for (size_t i = 0; i < types.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(types[i - 1].code, types[i].code);
        }
        EXPECT_EQ(DonneMotCleTypeZone(types[i].code), types[i].mot);
        std::string l;
        DonneLibelleTypeZone(types[i].code, l);
        EXPECT_EQ(l, types[i].libelle);
    }
}

TEST(TypesTraitement, LibellesEtGroupes)
{
    EXPECT_EQ(DonneLibelleTypeTraitement(1), "Liste avanc\xE9" "e");
    EXPECT_EQ(DonneLibelleTypeTraitement(11), "Dossier d'impression : Marge haut/bas");
    EXPECT_EQ(DonneLibelleTypeTraitement(6), "");
    EXPECT_EQ(DonneLibelleTypeTraitement(13), "");
    EXPECT_EQ(TypePageTraitement(11), 100);
    EXPECT_EQ(TypePageTraitement(4), 100);
    EXPECT_EQ(TypePageTraitement(12), 12);
    EXPECT_FALSE(EstTypePageStandard(4));
    EXPECT_FALSE(EstTypePageStandard(11));
    EXPECT_TRUE(EstTypePageStandard(5));
    EXPECT_EQ(LitTypeTraitement(" 2 "), 2);
    EXPECT_FALSE(LitTypeTraitement("2x").has_value());
    EXPECT_FALSE(LitTypeTraitement("").has_value());
}
