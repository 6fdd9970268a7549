/*
 * Checks the two fixed tables on which the document model relies, the types of zones and the types
 * of steps, against the functions that look them up. Codes, keywords, labels and value texts are
 * taken both ways, so that an entry added or changed on one side alone makes a test fail. The step
 * types are also written into a small document and read back, which ties the table to what the
 * model reports. Codes outside the tables must give an empty or null result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/CodePage.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "tests/qrb/EnvironnementQRB.h"

TEST(TypesZones, CodesMotsEtLibelles)
{
    EXPECT_EQ(DonneCodeTypeZone("OBJET_SLIDE_TEXTE"), 1031);
    // The keyword must match exactly: another case or a trailing space gives 0, the answer for an
    // unknown word.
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
    // Of the 33 codes tried, 4 have no keyword and are skipped; the other 29 must lead back to the
    // same code.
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
            // Strictly increasing codes also rule out duplicates.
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
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter, e, is one.
    EXPECT_EQ(DonneLibelleTypeTraitement(1), "Liste avanc\xE9" "e");
    EXPECT_EQ(DonneLibelleTypeTraitement(11), "Dossier d'impression : Marge haut/bas");
    EXPECT_EQ(DonneLibelleTypeTraitement(6), "");
    EXPECT_EQ(DonneLibelleTypeTraitement(13), "");
    // Screens share the page kind 100, whatever their type, while another type such as 12 keeps
    // its own code.
    EXPECT_EQ(TypePageTraitement(11), 100);
    EXPECT_EQ(TypePageTraitement(4), 100);
    EXPECT_EQ(TypePageTraitement(12), 12);
    EXPECT_FALSE(EstTypePageStandard(4));
    EXPECT_FALSE(EstTypePageStandard(11));
    EXPECT_TRUE(EstTypePageStandard(5));
    EXPECT_EQ(LitTypeTraitement(" 2 "), 2);
    // Trailing text makes the reading fail instead of giving 2, and empty text gives no value
    // rather than 0, which is a valid type.
    EXPECT_FALSE(LitTypeTraitement("2x").has_value());
    EXPECT_FALSE(LitTypeTraitement("").has_value());
}

// Every step type once, in code order, complete; its value text is what a file holds and reads
// back as the code, with the page kind and groups the document model reports for it.
TEST(TypesTraitement, TableComplete)
{
    EnvironnementQRB env;
    const auto types = DonneTypesTraitement();
    ASSERT_EQ(types.size(), 14u);
    for (size_t i = 0; i < types.size(); ++i) {
        const TDescriptionTypeTraitement& d = types[i];
        SCOPED_TRACE(d.code);
        // The code equals the rank in the table, so a type inserted in the middle would shift the
        // following ones and fail here.
        EXPECT_EQ(d.code, static_cast<int>(i));
        // Compares addresses: the lookup must return the entry of the table itself, not a copy.
        EXPECT_EQ(DescriptionTypeTraitement(d.code), &d);
        EXPECT_EQ(d.valeur, std::to_string(d.code));
        EXPECT_EQ(TexteTypeTraitement(d.code), d.valeur);
        // A screen has a label and no editor; every other kind has no label.
        EXPECT_EQ(!d.libelle.empty(), d.ecran);
        if (d.ecran) {
            EXPECT_FALSE(d.editeur.has_value());
        }
        // The groups are nested: a form screen is a standard page, and a standard page is a
        // screen. A step made of blocks is a screen too, but not a form screen; type 4 is one
        // without being a standard page.
        EXPECT_TRUE(!d.pageStandard || d.ecran);
        EXPECT_TRUE(!d.formulaire || d.pageStandard);
        EXPECT_TRUE(!d.parBlocs || (d.ecran && !d.formulaire));

        TStructureQRB doc;
        ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=" +
                                    std::string(d.valeur) + "\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n"));
        const TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
        ASSERT_NE(ecran, nullptr);
        EXPECT_EQ(ecran->DonneTypeTraitement(), d.code);
        EXPECT_EQ(doc.LitConfig(ecran, "TypeTraitement"), d.valeur);
        EXPECT_EQ(doc.DonneTypePage(), d.ecran ? PAGE_ECRAN : d.code);
        EXPECT_EQ(doc.EstPageStandard(), d.pageStandard);
        EXPECT_TRUE(doc.ContientTypeTraitement(static_cast<std::uint16_t>(d.code)));
    }
}

// The groups the editors test, by code; codes outside the table belong to none.
TEST(TypesTraitement, Groupes)
{
    using G = GenreEditeurTraitement;
    struct Cas {
        int code;
        bool formulaire, parBlocs, standard;
        std::optional<G> editeur;
    };
    // Type 13 is in the table yet belongs to no group. The last three codes are outside it,
    // including 100, which is a page kind and not a step type.
    const Cas cas[] = {
        {0, false, true, true, {}},   {1, false, true, true, {}},   {2, true, false, true, {}},
        {3, true, false, true, {}},   {4, false, true, false, {}},  {5, true, false, true, {}},
        {6, false, false, false, G::Agenda}, {7, false, false, false, G::Agenda},
        {8, false, false, false, G::Export}, {9, false, false, false, G::Import},
        {10, false, false, false, G::Scanner}, {11, false, true, false, {}},
        {12, false, false, false, G::Cube}, {13, false, false, false, {}},
        {-1, false, false, false, {}}, {14, false, false, false, {}}, {100, false, false, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EstEcranFormulaire(c.code), c.formulaire);
        EXPECT_EQ(EstTraitementParBlocs(c.code), c.parBlocs);
        EXPECT_EQ(EstTypePageStandard(c.code), c.standard);
        EXPECT_EQ(GenreEditeurDuType(c.code), c.editeur);
    }
    EXPECT_EQ(TexteTypeTraitement(14), "");
    EXPECT_EQ(DescriptionTypeTraitement(-1), nullptr);
}
