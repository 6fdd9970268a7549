// Settings of a cube step: loading defaults and stored values, the save as whole QRB texts
// (removed keys, the order of the written ones, columns, dimensions and measures), the
// crossing keys and the chart series numbers.
#include <gtest/gtest.h>

#include <string>

#include "qrb/StructQRB.h"
#include "steps/ParamCube.h"
#include "support/TextesTest.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace {

using vttest::Lignes;

// Checks how TParamCube reads a cube step from a QRB document and writes it back, along with the
// functions that handle one measure, one dimension, the chart series numbers and the crossing
// keys. The tests load a text, inspect or change the settings, save into the same document and
// compare the serialised result byte for byte. A text that has been saved once must come out the
// same when it is loaded and saved again.
class ParamCubeTest : public ::testing::Test {
protected:
    std::string Sauve(TStructureQRB& d, TParamCube& p)
    {
        // A refused save fails the test but still returns the text, so the comparison that follows
        // shows the document's state.
        EXPECT_TRUE(p.Sauve(d));
        std::string s;
        d.Serialise(s);
        return s;
    }
    EnvironnementQRB env;
};

TEST_F(ParamCubeTest, NewCubeDefaultsAndItsFirstSave)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=12\r\n"
                              "    [/tpl_config]\r\n[/tpl_traitement]\r\n"));
    TParamCube p;
    ASSERT_TRUE(p.Charge(d));
    // Index 0 is the path saved below as <REP_DOSSIER_WORK_SYSTEM>.
    EXPECT_EQ(p.CheminBase, 0);
    EXPECT_EQ(p.NbDimensionsMax, "1");
    EXPECT_FALSE(p.TriDescendant);
    // With no key stored, the right is granted without a list of codes, and it is saved as 1.
    EXPECT_TRUE(p.ReconstruireCube.Autorise);
    EXPECT_TRUE(p.PressePapier.Codes.empty());
    // No source table: refused, the document untouched.
    EXPECT_FALSE(p.Sauve(d));
    // The refused save used this same document, so the exact text expected below also proves that
    // it left nothing behind.
    p.TableBDD = "CLIENTS;VENTES";
    p.JointureBDD = "CLIENTS.ID_CLIENTS=VENTES.PID_CLIENTS";
    // CheminFichier and the two blocks for dimensions and measures are written even when they are
    // empty.
    EXPECT_EQ(Sauve(d, p),
              "[tpl_traitement]\r\n    [tpl_config]\r\n" +
                  Lignes({"TypeTraitement=12", "TableBDD=CLIENTS;VENTES", "JointureBDD=CLIENTS.ID_CLIENTS=VENTES.PID_CLIENTS",
                     "CheminFichier=", "CheminBase=<REP_DOSSIER_WORK_SYSTEM>", "NbDimensionsMax=1",
                     "ModifierDimensionsAutorise=1", "ReconstruireCubeAutorise=1", "PressePapierAutorise=1"}) +
                  "    [/tpl_config]\r\n    [tpl_dimensions]\r\n    [/tpl_dimensions]\r\n    [tpl_valeurs]\r\n"
                  "    [/tpl_valeurs]\r\n[/tpl_traitement]\r\n");
}

TEST_F(ParamCubeTest, StoredCubeLoadsAndSavesAgainUnchangedOnceSaved)
{
    // Mixes valid settings with keys that the save drops, such as FichierAscii and
    // ModifierTypeAutorise, and with values that loading has to correct.
    const std::string texte =
        "[tpl_traitement]\r\n    [tpl_config]\r\n" +
        Lignes({"TypeTraitement=12", "NomCle=CUBE", "FichierAscii=x", "ModifierTypeAutorise=1", "TableBDD=VENTES",
           "NbDimensionsMax=0", "Tri=D;Total", "ReconstruireCubeAutorise=U1;U2", "PressePapierAutorise=0",
           "DimensionCroisee=Ville", "ValeurCroisee=Total", "DimensionsCalculees=Mois", "CheminBase=ailleurs"}) +
        "    [/tpl_config]\r\n    [tpl_colonne]\r\n" + Lignes({"ChampSource=VENTES.VILLE", "FormuleSource=x", "Entete=Ville"}) +
        "    [/tpl_colonne]\r\n    [tpl_dimensions]\r\n        [tpl_dim]\r\n" +
        Lignes({"Titre=Ville", "Active=1", "TypeGraphique=Courbe", "NoColonnesSelectionnees=2;5"}, "            ") +
        "        [/tpl_dim]\r\n        [tpl_dim]\r\n" + Lignes({"Titre=Mois", "MoisEnClair=1"}, "            ") +
        "        [/tpl_dim]\r\n    [/tpl_dimensions]\r\n    [tpl_valeurs]\r\n        [tpl_val]\r\n" +
        Lignes({"Titre=Total", "TotalAffiche=ancien", "TotalAffiche1=[Total]", "ValeurSource=Montant", "LargeurColonne=Auto"},
          "            ") +
        "        [/tpl_val]\r\n    [/tpl_valeurs]\r\n[/tpl_traitement]\r\n";
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(texte));
    TParamCube p;
    ASSERT_TRUE(p.Charge(d));
    // The stored 0 is raised to 1, the smallest number of dimensions.
    EXPECT_EQ(p.NbDimensionsMax, "1");
    // Tri=D;Total splits into the direction, D for descending, and the sorted column.
    EXPECT_TRUE(p.TriDescendant);
    EXPECT_EQ(p.ColonneTriee, "Total");
    // A path that is not in the list loads as -1 and is saved as an empty CheminBase.
    EXPECT_EQ(p.CheminBase, -1);
    // A right is stored as 1, 0 or a list of codes: U1;U2 fills Codes, and the 0 of
    // PressePapierAutorise below refuses it.
    EXPECT_EQ(p.ReconstruireCube.Codes, "U1;U2");
    EXPECT_FALSE(p.PressePapier.Autorise);
    ASSERT_EQ(p.Colonnes.size(), 1u);
    // The column has both a field and a formula; the field wins, and FormuleSource is gone after
    // the save.
    EXPECT_EQ(p.Colonnes[0]->TypeSource, 0);
    ASSERT_EQ(p.Dimensions.size(), 2u);
    EXPECT_TRUE(p.Dimensions[0]->Active);
    // Mois has no Active key, so it loads as inactive, and the save then writes Active=0
    // explicitly.
    EXPECT_FALSE(p.Dimensions[1]->Active);
    // This comes from DimensionsCalculees=Mois in the configuration, not from the dimension's own
    // block.
    EXPECT_TRUE(p.Dimensions[1]->Precalculee);
    // Series are stored one higher than they are shown: 2;5 in the file is 1;4 on screen.
    EXPECT_EQ(NumerosAffiches(p.Dimensions[0]->NoColonnesSelectionnees), "1;4");
    // The numbered TotalAffiche1 takes precedence over the plain TotalAffiche, and is saved under
    // the plain name.
    EXPECT_EQ(p.Valeurs[0]->TotalAffiche, "[Total]");

    const std::string une = Sauve(d, p);
    EXPECT_EQ(une,
              "[tpl_traitement]\r\n    [tpl_config]\r\n" +
                  Lignes({"TypeTraitement=12", "NomCle=CUBE", "DimensionCroisee=Ville", "ValeurCroisee=Total",
                     "TableBDD=VENTES", "CheminFichier=", "CheminBase=", "NbDimensionsMax=1", "DimensionsCalculees=Mois",
                     "Tri=D;Total", "ModifierDimensionsAutorise=1", "ReconstruireCubeAutorise=U1;U2",
                     "PressePapierAutorise=0"}) +
                  "    [/tpl_config]\r\n    [tpl_colonne]\r\n" + Lignes({"ChampSource=VENTES.VILLE", "Entete=Ville"}) +
                  "    [/tpl_colonne]\r\n    [tpl_dimensions]\r\n        [tpl_dim]\r\n" +
                  Lignes({"Titre=Ville", "Active=1", "TypeGraphique=Courbe", "NoColonnesSelectionnees=2;5"}, "            ") +
                  "        [/tpl_dim]\r\n        [tpl_dim]\r\n" + Lignes({"Titre=Mois", "Active=0", "MoisEnClair=1"}, "            ") +
                  "        [/tpl_dim]\r\n    [/tpl_dimensions]\r\n    [tpl_valeurs]\r\n        [tpl_val]\r\n" +
                  Lignes({"Titre=Total", "ValeurSource=Montant", "TotalAffiche=[Total]"}, "            ") +
                  "        [/tpl_val]\r\n    [/tpl_valeurs]\r\n[/tpl_traitement]\r\n");
    // A second object is loaded from the saved document, so nothing kept in `p` can help the
    // second save match the first.
    TParamCube q;
    ASSERT_TRUE(q.Charge(d));
    EXPECT_EQ(Sauve(d, q), une);
}

TEST_F(ParamCubeTest, MeasuresAndDimensionsWrittenByTheirRules)
{
    struct Cas {
        const char* nom;
        TPtesValeurs valeur;
        std::string attendu;
    };
    // With no ValeurSource this counts as a formula measure, so ValeurFormule is written even
    // though it is empty, while the empty width is left out.
    TPtesValeurs formule;
    formule.Titre = "Marge";
    formule.Style = "[Marge]<0";
    formule.LargeurColonne = "";
    formule.Cumul = formule.Invisible = true;
    formule.ZoneDedoublonneur = "Client";
    // With ValeurSource set, no ValeurFormule is written; the width was never assigned, so the
    // default of 80 appears.
    TPtesValeurs neuve;
    neuve.Titre = "Nb";
    neuve.ValeurSource = "Id";
    for (const Cas& c : {Cas{"formula", formule,
                             Lignes({"Titre=Marge", "Style=[Marge]<0", "ValeurFormule=", "Cumul=1", "Invisible=1",
                                "ZoneDedoublonneur=Client"},
                               "    ")},
                         Cas{"new direct", neuve, Lignes({"Titre=Nb", "ValeurSource=Id", "LargeurColonne=80"}, "    ")}}) {
        TStructureQRB d;
        TtplBlocQRB b("tpl_val", &d, nullptr);
        EcritValeur(b, c.valeur);
        std::string s;
        // Only the children of the block are written, so the expected text holds the keys without
        // the tpl_val tags.
        for (const auto& e : b.Enfants)
            e->Ecrit(s);
        EXPECT_EQ(s, c.attendu) << c.nom;
    }
    // Read and written back, a measure and a dimension keep their bytes: an empty style, a flag
    // off, an "Auto" width and a chart series without a chart type are left as they stand.
    for (const std::string& lignes :
         {Lignes({"Titre=T", "Style=", "ValeurFormule=f", "LargeurColonne=Auto", "Cumul=0", "Invisible=1"}, "    "),
          Lignes({"Titre=D", "Active=0", "Style=", "MoisEnClair=0", "TypeGraphique=", "NoColonnesSelectionnees=3"}, "    ")}) {
        // Only the dimension sample has an Active key, so its presence decides which tag and which
        // pair of functions to use.
        const bool dimension = lignes.find("Active=") != std::string::npos;
        const std::string texte = std::string(dimension ? "[tpl_dim]\r\n" : "[tpl_val]\r\n") + lignes +
                                  (dimension ? "[/tpl_dim]\r\n" : "[/tpl_val]\r\n");
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte(texte));
        TtplBlocQRB* b = d.TrouveBloc(dimension ? "tpl_dim" : "tpl_val", 0);
        ASSERT_NE(b, nullptr);
        // Reads the block and writes the result over the same block, so a key that is lost, added
        // or moved shows up in the serialised text.
        if (dimension)
            EcritDimension(*b, *LitDimension(*b));
        else
            EcritValeur(*b, *LitValeur(*b));
        std::string s;
        d.Serialise(s);
        EXPECT_EQ(s, texte);
    }
    // An empty list is stored as 2, the same as for series 1.
    EXPECT_EQ(NumerosStockes(""), "2");
    EXPECT_EQ(NumerosStockes("1;4"), "2;5");
    // An entry that is not a number counts as 0 and comes out as -1, keeping its place in the
    // list: x;3 gives -1;2.
    EXPECT_EQ(NumerosAffiches("x;3"), "-1;2");
}

TEST_F(ParamCubeTest, CrossingWrittenRemovedAndDroppedAtTheEnd)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=12\r\n"
                              "    [/tpl_config]\r\n[/tpl_traitement]\r\n"));
    TtplBlocQRB* t = d.TrouveBloc("tpl_traitement", 0);
    // Writes both crossing keys, the dimension and the measure, into the step's configuration.
    EcritCroisement(d, "Ville", "Total");
    EXPECT_EQ(d.LitConfig(t, "DimensionCroisee"), "Ville");
    // The dimension is removed only when the given name is the one stored: Mois leaves it alone,
    // Ville takes it out.
    EXPECT_FALSE(RetireCroisementFinal(d, "Mois"));
    EXPECT_TRUE(RetireCroisementFinal(d, "Ville"));
    // The flag tells a missing key from an empty one. It starts as true so that the call has to
    // clear it.
    bool present = true;
    d.LitConfig(t, "DimensionCroisee", &present);
    EXPECT_FALSE(present);
    // Removing the dimension leaves the measure in place.
    EXPECT_EQ(d.LitConfig(t, "ValeurCroisee"), "Total");
    // Must also work when half of the pair is already gone, as it is here.
    SupprimeCroisement(d);
    d.LitConfig(t, "ValeurCroisee", &present);
    EXPECT_FALSE(present);
}

} // namespace
