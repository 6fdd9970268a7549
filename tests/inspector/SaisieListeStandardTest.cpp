// The simplified input of a standard list: what the options' OK keeps, the condition caption and
// the enabling rules of a column.
#include <gtest/gtest.h>

#include "EnvironnementInspecteur.h"
#include "designer/StructListeUnicites.h"
#include "inspector/SaisieListeStandard.h"

namespace {

// Stands in for the fields that OK writes to. The flags start at true and the table at an old
// name, so a value that should have been cleared or replaced shows up in the checks.
struct Champs {
    bool creation = true, modification = true, suppression = true, rechargement = true;
    std::string table = "ANCIENNE", condition, mode, nombre;
    TStructListeUnicites unicites;
    TChampsSaisieListe Pointeurs()
    {
        // The order must follow the members of TChampsSaisieListe. Several neighbours have the
        // same type, so swapping two of them would still compile. The pointers lead into this
        // object, which has to outlive their use.
        return {&creation, &modification, &suppression, &table, &unicites, &condition, &mode, &nombre, &rechargement};
    }
};

TEST(SaisieListeStandard, OptionsKeptByOk)
{
    struct Cas {
        const char* nom;
        bool creation, modification, suppression, rechargement;
        const char* nombre;
        bool modeColonne;
        // Expected.
        bool eCreation, eRechargement;
        const char* eTable;
        const char* eNombre;
        const char* eMode;
        bool uniciteGardee;
    };
    // The second row asks for creation and reload without modification or deletion: both are
    // cleared, the table is emptied and the count "0" becomes "1". In the third, deletion alone is
    // enough to keep the table, and an empty count stays empty. The uniqueness controls survive
    // only in the first row, the one with modification.
    const Cas cas[] = {
        {"modification", true, true, false, true, "3", true, true, true, "CLIENTS", "3", "1", true},
        {"no modification: creation and reload cleared", true, false, false, true, "0", false, false, false, "", "1", "0", false},
        {"deletion only", true, false, true, true, "", false, false, false, "CLIENTS", "", "0", false},
    };
    for (const Cas& c : cas) {
        Champs ch;
        // One control is added beforehand, since an empty list could not show whether OK had
        // cleared it.
        ch.unicites.Controles.push_back(std::make_unique<TStructUneUnicite>());
        TOptionsSaisieListe o;
        o.creation = c.creation;
        o.modification = c.modification;
        o.suppression = c.suppression;
        o.rechargement = c.rechargement;
        o.nombreColonnes = c.nombre;
        o.modeColonne = c.modeColonne;
        o.table = "CLIENTS";
        o.condition = "{A}=1";
        AppliqueOptionsSaisieListe(o, ch.Pointeurs());
        EXPECT_EQ(ch.creation, c.eCreation) << c.nom;
        EXPECT_EQ(ch.rechargement, c.eRechargement) << c.nom;
        EXPECT_EQ(ch.table, c.eTable) << c.nom;
        EXPECT_EQ(ch.nombre, c.eNombre) << c.nom;
        EXPECT_EQ(ch.mode, c.eMode) << c.nom;
        // The condition is kept in every row, even where the table is emptied.
        EXPECT_EQ(ch.condition, "{A}=1") << c.nom;
        EXPECT_EQ(ch.unicites.Controles.empty(), !c.uniciteGardee) << c.nom;
    }
}

TEST(SaisieListeStandard, ConditionCaption)
{
    // The arguments are creation, modification and deletion in that order, and the caption joins
    // the ones that are true with slashes.
    EXPECT_EQ(LibelleConditionSaisie(true, true, true), A("Condition pour la création/modification/suppression"));
    EXPECT_EQ(LibelleConditionSaisie(false, false, true), "Condition pour la suppression");
    EXPECT_EQ(LibelleConditionSaisie(false, true, true), "Condition pour la modification/suppression");
}

TEST(SaisieListeStandard, ColumnRules)
{
    // With the first argument true, everything is enabled and nothing is cleared. The palette's
    // visibility has no value at all, which is different from false.
    const TEtatColonneSaisie fige = EtatColonneSaisie(true, "A", false);
    EXPECT_TRUE(fige.tableAide && fige.typeCombo && fige.obligatoire && fige.formules && fige.palette);
    EXPECT_FALSE(fige.paletteVisible.has_value());
    EXPECT_FALSE(fige.videTableAide || fige.videCombo);

    const TEtatColonneSaisie booleen = EtatColonneSaisie(false, "B", false);
    EXPECT_TRUE(booleen.formules);
    EXPECT_FALSE(booleen.tableAide || booleen.typeCombo || booleen.obligatoire || booleen.palette);
    // Comparing an optional with false also requires it to hold a value, so an empty one would
    // fail here.
    EXPECT_EQ(booleen.paletteVisible, false);
    EXPECT_FALSE(booleen.videTableAide || booleen.videCombo);   // kept in the row
    EXPECT_EQ(EtatColonneSaisie(false, "M", false).paletteVisible, true);

    // The combo and the help table exclude each other: choosing the combo disables and empties the
    // help table but keeps the combo's own content.
    const TEtatColonneSaisie combo = EtatColonneSaisie(false, "A", true);
    EXPECT_FALSE(combo.tableAide);
    EXPECT_TRUE(combo.videTableAide);
    EXPECT_FALSE(combo.videCombo);
    EXPECT_EQ(combo.parametresComboVisible, true);
    const TEtatColonneSaisie simple = EtatColonneSaisie(false, "N", false);
    EXPECT_TRUE(simple.tableAide && simple.obligatoire && simple.formules);
    // The opposite case: without the combo its content is emptied and its settings are hidden,
    // while the help table is available again.
    EXPECT_TRUE(simple.videCombo);
    EXPECT_EQ(simple.parametresComboVisible, false);
}

} // namespace
