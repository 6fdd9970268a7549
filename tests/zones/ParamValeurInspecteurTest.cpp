// Row builders and the read-back helpers.
#include <gtest/gtest.h>

#include "base/ListeStrings.h"
#include "zones/ParamValeurInspecteur.h"

// The builders return plain pointers to rows that the list holds through smart pointers, so they
// are valid only while l keeps those rows; growing the list does not move the rows themselves.
TEST(ParamValeurInspecteur, BuildersSetTheirFieldsAndAppendInOrder)
{
    TListeLignesInspecteur l;
    auto* texte = AjouteLigneInspecteur(l, "Nom", "Dupont", true, "Nom obligatoire", "Type");
    // The null condition caption must end up as an empty text, checked below, because a
    // std::string must not be built from a null pointer.
    auto* combo = AjouteComboInspecteur(l, "Visible", "Oui", "Oui;Non", false, false, nullptr);
    auto* type = AjouteTypeInspecteur(l, "Table", "clients", "Multi-Tables", "/rep", true, "Table ?", nullptr, "a=b");
    // The UTF-8 bytes go to ValeurUTF8 and Valeur stays empty; DonneValeur must then return the
    // UTF-8 text, so a caller need not know which field holds it.
    auto* utf8 = AjouteLigneUTF8Inspecteur(l, "Bulle d'aide (RU)", "\xD0\x9F", false, nullptr);
    auto* section = AjouteSectionInspecteur(l, "Positionnement");
    auto* sep = AjouteSeparateurInspecteur(l);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].get(), texte);
    EXPECT_EQ(l[5].get(), sep);

    EXPECT_EQ(texte->Libelle, "Nom");
    EXPECT_EQ(texte->Valeur, "Dupont");
    EXPECT_TRUE(texte->Obligatoire);
    EXPECT_EQ(texte->MessageObligatoire, "Nom obligatoire");
    EXPECT_EQ(texte->LibelleCondition, "Type");
    EXPECT_FALSE(texte->EstCombo || texte->AvecEditeur || texte->EstUTF8);

    EXPECT_TRUE(combo->EstCombo);
    EXPECT_EQ(combo->ListeValeurs, "Oui;Non");
    EXPECT_FALSE(combo->ComboModifiable);
    EXPECT_EQ(combo->MessageObligatoire, "");
    EXPECT_EQ(combo->LibelleCondition, "");

    EXPECT_TRUE(type->AvecEditeur);
    EXPECT_EQ(type->TypeEditeur, "Multi-Tables");
    EXPECT_EQ(type->Repertoire, "/rep");
    EXPECT_EQ(type->Jointures, "a=b");
    EXPECT_EQ(type->LibelleCondition, "");
    EXPECT_FALSE(type->EstCombo);

    EXPECT_TRUE(utf8->EstUTF8);
    EXPECT_EQ(utf8->ValeurUTF8, "\xD0\x9F");
    EXPECT_EQ(utf8->Valeur, "");
    EXPECT_EQ(utf8->DonneValeur(), "\xD0\x9F");

    EXPECT_TRUE(section->EstSection());
    EXPECT_EQ(section->TitreSection, "Positionnement");
    // The title is kept apart from Libelle, which stays empty on section and separator rows.
    EXPECT_EQ(section->Libelle, "");
    EXPECT_TRUE(sep->EstSeparateur());
    EXPECT_EQ(sep->Libelle, "");
}

TEST(ParamValeurInspecteur, DefaultsAndOwnedVirtualValues)
{
    TParamValeurInspecteur r;
    EXPECT_EQ(r.TypeLigne, TParamValeurInspecteur::LigneValeur);
    EXPECT_EQ(r.TypeObjet, 0);
    EXPECT_EQ(r.BlocQRB, nullptr);
    EXPECT_EQ(r.Graphique, nullptr);
    EXPECT_EQ(r.DonneesSurface, nullptr);
    EXPECT_EQ(r.Upload.ChampsInitialises.size(), 24u);
    for (const std::string& c : r.Upload.ChampsInitialises)
        EXPECT_TRUE(c.empty());
    // The row owns its virtual-field values (checked by the sanitiser when it goes).
    r.Identifiant.ValeursChampVirtuel = std::make_unique<TListeStrings>();
    r.Identifiant.ValeursChampVirtuel->Ajoute("a");
}

TEST(ParamValeurInspecteur, EightBitTextsKeptWhole)
{
    TListeLignesInspecteur l;
    // The explicit length 6 keeps the NUL and the x after it; built from the literal alone, the
    // string would stop at four bytes and the test would no longer cover an embedded NUL.
    const std::string valeur("\x80\x81\xA4\xFF\0x", 6);   // euro, unassigned byte, NUL inside
    AjouteLigneInspecteur(l, std::string("Montant \x80"), valeur, false, nullptr);
    EXPECT_EQ(l[0]->Valeur, valeur);
    EXPECT_EQ(l[0]->Libelle, "Montant \x80");
}

TEST(ParamValeurInspecteur, LookUpByExactCaptionOrPrefix)
{
    TListeLignesInspecteur l;
    // The section row, whose caption is empty, comes first so that the search has to step over it.
    AjouteSectionInspecteur(l, "X");
    auto* premier = AjouteLigneInspecteur(l, "Gauche", "1", false, nullptr);
    AjouteLigneInspecteur(l, "Gauche", "2", false, nullptr);
    auto* bulle = AjouteLigneInspecteur(l, "Bulle d'aide (FR)", "", false, nullptr);
    // Of two rows with the same caption the first wins; a change of case or a shortened caption
    // finds nothing.
    EXPECT_EQ(ChercheLigneInspecteur(l, "Gauche"), premier);
    EXPECT_EQ(ChercheLigneInspecteur(l, "gauche"), nullptr);
    EXPECT_EQ(ChercheLigneInspecteur(l, "Gauch"), nullptr);
    EXPECT_TRUE(LibelleCommencePar(*bulle, "Bulle d'aide"));
    EXPECT_FALSE(LibelleCommencePar(*premier, "Bulle d'aide"));
    // A prefix longer than the caption must give false, not compare past the caption's end.
    EXPECT_FALSE(LibelleCommencePar(*premier, "Gauche plus long"));
}
