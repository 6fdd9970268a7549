// The task-kind catalogue: its rows, headings and blanks, and what the two flags leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tasks/CatalogueLiens.h"
#include "tasks/TypesLiens.h"

namespace {

// Checks the list of task kinds by reducing it to its non-zero codes. Headings and blanks carry
// code 0, so Codes drops them and the tests compare plain sets of kinds, whatever the order of the
// rows. One test pins the layout of the full list, the other what each of the two flags takes out
// of it.
std::set<int> Codes(const std::vector<TLigneCatalogue>& lignes)
{
    std::set<int> codes;
    for (const TLigneCatalogue& l : lignes)
        if (l.Code)
            codes.insert(l.Code);
    return codes;
}

TEST(CatalogueLiens, AllKindsUnderFourHeadings)
{
    const auto lignes = LignesCatalogue(false, false);
    ASSERT_EQ(lignes.size(), 55u);
    EXPECT_EQ(Codes(lignes).size(), 47u);
    EXPECT_EQ(lignes[0].Code, 1);
    EXPECT_EQ(lignes[1].Libelle, "");
    EXPECT_EQ(lignes[2].Libelle, "[Fiche]");
    EXPECT_EQ(lignes[3].Libelle, "Appel/modification");
    EXPECT_EQ(lignes.back().Libelle, "Localisation courante");
    // A kind's label must be the one its code gives elsewhere; a heading or blank must not resolve
    // to a code, so looking it up gives 0.
    for (const TLigneCatalogue& l : lignes) {
        if (l.Code)
            EXPECT_EQ(l.Libelle, DonneLibelleTypeLien(l.Code));
        else
            EXPECT_EQ(CodeDuLibelleLien(l.Libelle), 0);
    }
    const int entetes = static_cast<int>(std::count_if(lignes.begin(), lignes.end(), [](const TLigneCatalogue& l) {
        return l.Libelle.find('[') != std::string_view::npos;
    }));
    EXPECT_EQ(entetes, 4);
}

TEST(CatalogueLiens, FlagsShortenTheOffer)
{
    const std::set<int> sauvegarde = {4, 5, 8, 11, 15, 16, 17, 23, 24, 27, 28, 29, 31, 33, 37, 40, 42, 44, 45, 47};
    // Kind 36 is the one difference between the first flag alone and both flags: 1, 32 and 43,
    // which the second flag also removes, are already absent from this set.
    std::set<int> sauvegardeHorsChaine = sauvegarde;
    sauvegardeHorsChaine.insert(36);
    std::set<int> chaine;
    for (int c = 1; c <= NombreTypesLiens; ++c)
        if (c != 1 && c != 32 && c != 36 && c != 43)
            chaine.insert(c);
    EXPECT_EQ(Codes(LignesCatalogue(true, true)), sauvegarde);
    EXPECT_EQ(Codes(LignesCatalogue(true, false)), sauvegardeHorsChaine);
    EXPECT_EQ(Codes(LignesCatalogue(false, true)), chaine);
    // Without kind 1 the blank row that followed it goes too, so the list opens on its first
    // heading.
    EXPECT_EQ(LignesCatalogue(false, true)[0].Libelle, "[Fiche]");
    EXPECT_EQ(LignesCatalogue(true, false)[0].Libelle, "[Fiche]");
}

} // namespace
