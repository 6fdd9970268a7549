// What the record tasks read of a QRB and how they store their values: screens by kind (tab
// books included), a screen's tables and key field, the value assignments' series, the export
// separator.
#include <gtest/gtest.h>

#include "DocumentTaches.h"
#include "qrb/StructQRB.h"
#include "tasks/StructTplLien.h"
#include "tasks/TachesFiche.h"

namespace {

using namespace vttest;

// The caller's lines must bring their own eight-space indent and line ends, as they are put
// between the tags unchanged.
std::string Ecran(const char* config)
{
    return std::string("[tpl_traitement]\r\n    [tpl_config]\r\n") + config + "    [/tpl_config]\r\n[/tpl_traitement]\r\n";
}

// Screens of every kind, one in a tab, one without key, one of a non-integer kind, one without kind.
const std::string Ecrans =
    Ecran("        NomCle=LISTE\r\n        TypeTraitement=0\r\n        TableBDD=CLIENT\r\n") +
    Ecran("        NomCle=FICHE\r\n        TypeTraitement=2\r\n        TableBDD=FACTURE;CLIENT\r\n") +
    "[tpl_classeur_onglets]\r\n    [tpl_onglet:Un]\r\n" +
    "        [tpl_traitement]\r\n            [tpl_config]\r\n                NomCle=AVANCEE\r\n"
    "                TypeTraitement=1\r\n            [/tpl_config]\r\n        [/tpl_traitement]\r\n"
    "    [/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n" +
    Ecran("        TypeTraitement=3\r\n") + Ecran("        NomCle=BIZARRE\r\n        TypeTraitement=2a\r\n") +
    Ecran("        NomCle=SANS\r\n") + Ecran("        NomCle=VIDE\r\n        TypeTraitement=2\r\n        TableBDD=\r\n");

TEST(TachesFiche, ScreensOfSomeKinds)
{
    DocumentTaches doc(Ecrans);
    const std::pair<std::vector<int>, std::vector<std::string>> cas[] = {
        {{0, 1}, {"LISTE", "AVANCEE"}},
        {{2, 3}, {"FICHE", "", "VIDE"}},
        {{0, 1, 2}, {"LISTE", "FICHE", "AVANCEE", "VIDE"}},
        {{0}, {"LISTE"}},
        {{5}, {}},
    };
    // Names come in document order, the one inside the tab included, and a screen without a key
    // gives an empty name. The kind 2a does not count as 2, and SANS, with no kind, does not count
    // as 0.
    for (const auto& [types, attendu] : cas)
        EXPECT_EQ(NomsTraitementsDeTypes(doc.document, types), attendu);
}

TEST(TachesFiche, TablesAndKeyFieldOfAScreen)
{
    DocumentTaches doc(Ecrans);
    std::vector<std::string> tables{"reste"};
    // The old content of the vector goes: reste does not survive.
    EXPECT_TRUE(TablesTraitement(doc.document, "FICHE", tables));
    EXPECT_EQ(tables, (std::vector<std::string>{"FACTURE", "CLIENT"}));
    // An empty TableBDD still counts as found, with no tables; a screen without that key and an
    // unknown screen both give false.
    EXPECT_TRUE(TablesTraitement(doc.document, "VIDE", tables));
    EXPECT_TRUE(tables.empty());
    EXPECT_FALSE(TablesTraitement(doc.document, "AVANCEE", tables));
    EXPECT_FALSE(TablesTraitement(doc.document, "ABSENT", tables));
    EXPECT_EQ(ZoneTransmiseTable("CLIENT"), "CLIENT.ID_CLIENT");
    const std::vector<std::string> deux{"FACTURE", "CLIENT"};
    // The zone must be exactly the table, .ID_ and the table again: CLIENT.ID_FACTURE mixes two
    // listed tables and matches neither.
    EXPECT_EQ(TableDeZoneTransmise(deux, "CLIENT.ID_CLIENT"), "CLIENT");
    EXPECT_EQ(TableDeZoneTransmise(deux, "CLIENT.ID_FACTURE"), "");
    EXPECT_EQ(TableDeZoneTransmise(deux, ""), "");
}

TEST(TachesFiche, ValueAssignmentsReadAndWrittenAsAWholeSeries)
{
    // Number 2 is missing: the list stops after number 1, and writing removes number 3 as well.
    DocumentTaches doc(Classeur(Lien({"NomCle=V", "ValeurAAffecter1=A.X={B}='1'", "Autre=1", "ValeurAAffecter3=C=2",
                                      "ValeurAAffecter=garde", "ValeurAAffecterX=garde"})));
    TtplBlocQRB* bloc = TrouveOuCreeLien("V", false);
    ASSERT_TRUE(bloc);
    // The split is at the first =, so the value keeps the second one: A.X and {B}='1'.
    EXPECT_EQ(LitValeursAAffecter(*bloc), (std::vector<TValeurAAffecter>{{"A.X", "{B}='1'"}}));
    // Half-empty entries are stored too, and each takes a number. An empty field gives
    // ValeurAAffecter2=='v': one = from the parameter, one from the pair. Removal covers keys
    // ending in a number, so ValeurAAffecter and ValeurAAffecterX stay.
    EcritValeursAAffecter(*bloc, {{"A.X", "{B}='1'"}, {"", "'v'"}, {"SANS", ""}});
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=V", "Autre=1", "ValeurAAffecter=garde", "ValeurAAffecterX=garde",
                                          "ValeurAAffecter1=A.X={B}='1'", "ValeurAAffecter2=='v'",
                                          "ValeurAAffecter3=SANS="})));
    EXPECT_EQ(LitValeursAAffecter(*bloc),
              (std::vector<TValeurAAffecter>{{"A.X", "{B}='1'"}, {"", "'v'"}, {"SANS", ""}}));
    // Text without = becomes the field, with an empty value.
    bloc->EcritParametre("ValeurAAffecter1", "SEULE");
    EXPECT_EQ(LitValeursAAffecter(*bloc).front(), (TValeurAAffecter{"SEULE", ""}));
    EcritValeursAAffecter(*bloc, {});
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=V", "Autre=1", "ValeurAAffecter=garde", "ValeurAAffecterX=garde"})));
}

TEST(TachesFiche, ExportSeparatorShownAndStored)
{
    const std::tuple<const char*, const char*, const char*> cas[] = {
        // stored, shown, stored again
        {"\\t", "TAB", "\\t"},
        {";", ";", ";"},
        {"", "", ","},
        {"TAB", "TAB", "\\t"},
    };
    // The stored form is a backslash and a t, two characters, shown as TAB. An empty separator is
    // shown empty but stored as a comma, and a stored TAB comes back as the two characters, so
    // reading then writing may change the text.
    for (const auto& [stocke, affiche, restocke] : cas) {
        EXPECT_EQ(SeparateurExportAffiche(stocke), affiche);
        EXPECT_EQ(SeparateurExportStocke(affiche), restocke);
    }
}

} // namespace
