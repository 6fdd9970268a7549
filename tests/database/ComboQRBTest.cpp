// Combo-list blocks: the fixed-value text, the read fallbacks and the rewriting of a block on
// whole QRB texts.
#include <gtest/gtest.h>

#include <string>

#include "database/ComboQRB.h"
#include "qrb/StructQRB.h"
#include "tests/database/Relecture.h"

namespace {

// The format is value||label with ";" between entries, and an empty label drops its "||", so {"2",
// ""} is just "2".
TEST(ValeursFixes, WrittenAndReadBack)
{
    struct Cas {
        std::vector<TValeurFixe> valeurs;
        const char* texte;
    } cas[] = {
        {{{"1", "Oui"}, {"2", ""}}, "1||Oui;2"},
        // An empty entry at the head vanishes; later ones keep their separator.
        {{{"", ""}, {"A", "B"}, {"", ""}}, "A||B;"},
        {{{"x", "a||b"}}, "x||a||b"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcritValeursFixes(c.valeurs), c.texte);
    // Each entry is cut at its first "||" only, so "x||a||b" gives the value x and the label a||b.
    EXPECT_EQ(LitValeursFixes("1||Oui;2;x||a||b"),
              (std::vector<TValeurFixe>{{"1", "Oui"}, {"2", ""}, {"x", "a||b"}}));
    EXPECT_TRUE(LitValeursFixes("").empty());
    // Values the format cannot hold are refused.
    EXPECT_FALSE(RefusValeurFixe("a;b", "").empty());
    EXPECT_FALSE(RefusValeurFixe("a", "b;c").empty());
    EXPECT_FALSE(RefusValeurFixe("a||b", "").empty());
    // RefusValeurFixe returns the reason for a refusal, and an empty text means accepted. A "||"
    // is allowed in the label but not in the value, where the first-cut rule would read "a||b" as
    // value a with label b.
    EXPECT_TRUE(RefusValeurFixe("a", "b||c").empty());
}

// Divers stands ahead of NomCle on purpose, to show what a save leaves alone. The table is given
// only by NomTableSQL, and ColonneStockage is missing.
const char* const Ecran =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_combo]\r\n"
    "        Divers=garde\r\n"
    "        NomCle=PAYS\r\n"
    "        TableBDD=\r\n"
    "        NomTableSQL=PAYS\r\n"
    "        ColonneAffichee=PAYS.NOM\r\n"
    "        ColonnesTri=PAYS.NOM(D)\r\n"
    "        TitreAide=Pays\r\n"
    "        ValeurVideOk=1\r\n"
    "    [/tpl_combo]\r\n"
    "    [tpl_requete]\r\n"
    "    [/tpl_requete]\r\n"
    "[/tpl_traitement]\r\n";

// Saves twice from the same parameters: once under the name just read, which rewrites the PAYS
// block, and once under a new name, which adds a block.
TEST(BlocCombo, ReadsFallbacksAndRewritesTheKeysAfterNomCle)
{
    TStructureQRB doc;
    ASSERT_TRUE(doc.ChargeTexte(Ecran));
    TtplBlocQRB* ecran = doc.TrouveBloc("tpl_traitement", 0);
    TParamCombo c;
    LitCombo(*ChercheBlocCombo(*ecran, "PAYS"), c);
    EXPECT_EQ(c.Table, "PAYS");
    // With no ColonneStockage key, the displayed column is also the stored one; the save then
    // writes it out in full.
    EXPECT_EQ(c.ColonneStockage, "PAYS.NOM");
    EXPECT_EQ(c.Tri, 2);
    EXPECT_EQ(c.ColonneTri, "PAYS.NOM");
    // This flag is on for the present block, while the blocks of the next test, which hold only
    // type or sort keys, leave it off.
    EXPECT_TRUE(c.ParametresRequete);
    EXPECT_TRUE(c.ValeurVide);
    c.FiltreFixe = "PAYS.UE ='1'";
    EcritCombo(*ecran, c);
    // EcritCombo finds its block by NomCle, so changing the name is what makes the next call
    // create one. c still holds the table, sort and title of PAYS; the ValeursFixes type keeps
    // them out of the new block.
    c.NomCle = "OUINON";
    c.Type = TParamCombo::ValeursFixes;
    c.Valeurs = {{"1", "Oui"}, {"0", ""}};
    c.ValeurVide = false;
    EcritCombo(*ecran, c);
    std::string t;
    ASSERT_TRUE(doc.Serialise(t));
    // Divers keeps its line before NomCle, the keys after it are laid out afresh, and NomTableSQL
    // gives way to TableBDD. The new block goes right behind the existing combo, ahead of
    // tpl_requete.
    EXPECT_EQ(t, "[tpl_traitement]\r\n"
                 "    [tpl_config]\r\n"
                 "        TypeTraitement=2\r\n"
                 "    [/tpl_config]\r\n"
                 "    [tpl_combo]\r\n"
                 "        Divers=garde\r\n"
                 "        NomCle=PAYS\r\n"
                 "        TableBDD=PAYS\r\n"
                 "        ColonneAffichee=PAYS.NOM\r\n"
                 "        ColonneStockage=PAYS.NOM\r\n"
                 "        ColonnesTri=PAYS.NOM(D)\r\n"
                 "        FiltreFixeBDD=PAYS.UE ='1'\r\n"
                 "        TitreAide=Pays\r\n"
                 "        ValeurVideOk=1\r\n"
                 "    [/tpl_combo]\r\n"
                 "    [tpl_combo]\r\n"
                 "        NomCle=OUINON\r\n"
                 "        ValeursFixes=1||Oui;0\r\n"
                 "        TypeValeursFixes=1\r\n"
                 "    [/tpl_combo]\r\n"
                 "    [tpl_requete]\r\n"
                 "    [/tpl_requete]\r\n"
                 "[/tpl_traitement]\r\n");
    EXPECT_EQ(NomsBlocsCombo(*ecran), (std::vector<std::string>{"PAYS", "OUINON"}));
}

// When both type flags are set, the list of tables wins over the fixed values. A sort column
// without "(A)" or "(D)" is ignored here, giving 0 and no column, whereas help tables read it as
// descending.
TEST(BlocCombo, TypeFlagsAndSortMarkers)
{
    struct Cas {
        const char* cles;
        TParamCombo::TypeCombo type;
        int tri;
        const char* colonneTri;
    } cas[] = {
        {"TypeValeursFixes=1\r\nTypeListeTablesBDD=1\r\n", TParamCombo::ListeTables, 0, ""},
        {"TypeValeursFixes=1\r\n", TParamCombo::ValeursFixes, 0, ""},
        {"ColonnesTri=T.A(A)\r\n", TParamCombo::BaseDeDonnees, 1, "T.A"},
        {"ColonnesTri=T.A\r\n", TParamCombo::BaseDeDonnees, 0, ""},
    };
    for (const Cas& k : cas) {
        TStructureQRB doc;
        // LitCombo takes the block itself, so a text without any screen around it is enough.
        ASSERT_TRUE(doc.ChargeTexte(std::string("[tpl_combo]\r\n") + k.cles + "[/tpl_combo]\r\n"));
        TParamCombo c;
        LitCombo(*doc.TrouveBloc("tpl_combo", 0), c);
        EXPECT_EQ(c.Type, k.type) << k.cles;
        EXPECT_EQ(c.Tri, k.tri) << k.cles;
        EXPECT_EQ(c.ColonneTri, k.colonneTri) << k.cles;
        EXPECT_FALSE(c.ParametresRequete);
    }
}

// Lists as a save leaves them, every key of their kind filled: read and written, the same bytes;
// values changed, each line in its place.
TEST(BlocCombo, ASavedListReadAndWrittenKeepsItsBytes)
{
    // The texts keep their tpl_traitement because EcritCombo starts from the screen. In the second
    // case, removing the last entry has to take its ";" along: "1||Oui;0||Non" becomes "1||Oui".
    const vttest::CasRelecture<TParamCombo> cas[] = {
        {"[tpl_traitement]\r\n"
         "    [tpl_combo]\r\n"
         "        NomCle=PAYS\r\n"
         "        TableBDD=PAYS\r\n"
         "        ColonneAffichee=PAYS.NOM\r\n"
         "        ColonneStockage=PAYS.CODE\r\n"
         "        ColonnesTri=PAYS.NOM(D)\r\n"
         "        FiltreFixeBDD=PAYS.UE ='1'\r\n"
         "        DedoublonnageOk=1\r\n"
         "        TitreAide=Pays\r\n"
         "        LargeurFenetre=300\r\n"
         "        HauteurFenetre=200\r\n"
         "        ValeurVideOk=1\r\n"
         "    [/tpl_combo]\r\n"
         "[/tpl_traitement]\r\n",
         [](TParamCombo& c) {
             // NomCle is left alone, since another name would add a block instead of changing this
             // one. Tri is untouched too, so the new sort column keeps its "(D)".
             c.Table = "PAYS2";
             c.ColonneAffichee = "PAYS.LIBELLE";
             c.ColonneStockage = "PAYS.ISO";
             c.ColonneTri = "PAYS.ISO";
             c.FiltreFixe = "F";
             c.Titre = "T";
             c.Largeur = "320";
             c.Hauteur = "220";
         },
         {{"        TableBDD=PAYS", "        TableBDD=PAYS2"},
          {"        ColonneAffichee=PAYS.NOM", "        ColonneAffichee=PAYS.LIBELLE"},
          {"        ColonneStockage=PAYS.CODE", "        ColonneStockage=PAYS.ISO"},
          {"        ColonnesTri=PAYS.NOM(D)", "        ColonnesTri=PAYS.ISO(D)"},
          {"        FiltreFixeBDD=PAYS.UE ='1'", "        FiltreFixeBDD=F"},
          {"        TitreAide=Pays", "        TitreAide=T"},
          {"        LargeurFenetre=300", "        LargeurFenetre=320"},
          {"        HauteurFenetre=200", "        HauteurFenetre=220"}}},
        {"[tpl_traitement]\r\n"
         "    [tpl_combo]\r\n"
         "        NomCle=OUINON\r\n"
         "        ValeursFixes=1||Oui;0||Non\r\n"
         "        TypeValeursFixes=1\r\n"
         "        ValeurVideOk=1\r\n"
         "    [/tpl_combo]\r\n"
         "[/tpl_traitement]\r\n",
         [](TParamCombo& c) { c.Valeurs.pop_back(); },
         {{"        ValeursFixes=1||Oui;0||Non", "        ValeursFixes=1||Oui"}}},
    };
    for (const auto& c : cas)
        vttest::VerifieRelecture(
            c,
            [](TStructureQRB& doc, TParamCombo& p) {
                // Reading takes the screen's combo by its tag and writing finds it by name; with a
                // single combo in each text, both reach the same block.
                LitCombo(*doc.TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_combo", true), p);
            },
            [](TStructureQRB& doc, const TParamCombo& p) { EcritCombo(*doc.TrouveBloc("tpl_traitement", 0), p); });
}

} // namespace
