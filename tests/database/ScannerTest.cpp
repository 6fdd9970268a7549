// Scanner settings: one QRB read, then saved as each of the six kinds, compared whole; the
// selection upkeep; the Type word of a QRB without or with an unknown Type.
#include <gtest/gtest.h>

#include <string>

#include "database/Scanner.h"
#include "qrb/StructQRB.h"
#include "tests/database/Relecture.h"

namespace {

// Mixes keys that belong to different kinds (FiltreFixeBDD, FichierQRB, SuiviParActuel), so each
// save in the first test has to drop the keys foreign to its own kind. TableBDDselection leaves
// out the target table client on purpose, because reading has to add it.
const char* const Source =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=10\r\n"
    "        Type=Modification\r\n"
    "        TableBDD=client\r\n"
    "        TableBDDselection=commande\r\n"
    "        FiltreFixeBDD=client.VILLE ='Paris'\r\n"
    "        FmlMultiUsers={USER}\r\n"
    "        FichierQRB=ventes/ecran.qrb\r\n"
    "        SuiviParActuel=NOM\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_requete]\r\n"
    "        ColonnesRequetables=C.A\r\n"
    "    [/tpl_requete]\r\n"
    "    [tpl_colonne]\r\n"
    "        ChampCible=CLIENT.NOM\r\n"
    "        FormuleSource='x'\r\n"
    "    [/tpl_colonne]\r\n"
    "    [tpl_colonne]\r\n"
    "        ChampCible=CLIENT.DOC\r\n"
    "        FormuleSource={F}\r\n"
    "        TypeFichierEncapsule=1\r\n"
    "        ChampNomFichier=CLIENT.DOC_FICHIER_NOM\r\n"
    "        TypeActionEncapsule=1\r\n"
    "    [/tpl_colonne]\r\n"
    "    [tpl_aide]\r\n"
    "        NomCle=A\r\n"
    "    [/tpl_aide]\r\n"
    "[/tpl_traitement]\r\n";

// Builds the whole text expected after a save. In Source the columns stand before tpl_aide, but
// here they come after it, since a save puts the column blocks at the end of the treatment. The
// tpl_requete and tpl_aide blocks must come through unchanged for every kind, and an empty
// colonnes means no column block is left.
std::string Attendu(const std::string& config, const std::string& colonnes)
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=10\r\n" + config +
           "    [/tpl_config]\r\n    [tpl_requete]\r\n        ColonnesRequetables=C.A\r\n    [/tpl_requete]\r\n"
           "    [tpl_aide]\r\n        NomCle=A\r\n    [/tpl_aide]\r\n" +
           colonnes + "[/tpl_traitement]\r\n";
}

// The second column lost the ChampNomFichier line it has in Source: with TypeActionEncapsule=1 the
// save does not write that name, although reading loads it.
const std::string Colonnes =
    "    [tpl_colonne]\r\n        ChampCible=CLIENT.NOM\r\n        FormuleSource='x'\r\n    [/tpl_colonne]\r\n"
    "    [tpl_colonne]\r\n        ChampCible=CLIENT.DOC\r\n        FormuleSource={F}\r\n"
    "        TypeFichierEncapsule=1\r\n        TypeActionEncapsule=1\r\n    [/tpl_colonne]\r\n";
// For kind 1 a column comes down to its formula: the target field and the embedded file keys are
// not written.
const std::string ColonnesSQL = "    [tpl_colonne]\r\n        FormuleSource='x'\r\n    [/tpl_colonne]\r\n"
                                "    [tpl_colonne]\r\n        FormuleSource={F}\r\n    [/tpl_colonne]\r\n";
// client stands after commande because reading appended it to the selection. The join key is
// written even when it is empty.
const std::string Selection = "        TableBDD=client\r\n        TableBDDselection=commande;client\r\n"
                              "        JointureBDDselection=\r\n";

TEST(Scanner, ReadThenSavedAsEachKind)
{
    // Expected text per kind. Kind 0 keeps the multi-user formula, the selection, the fixed filter
    // and the columns; kinds 3, 4 and 5 keep no column. Kind 5 is the one that writes the chosen
    // table, so its TableBDD is commande where kinds 0, 3 and 4 write client.
    const struct {
        int type;
        std::string attendu;
    } cas[] = {
        {0, Attendu("        Type=Modification\r\n        FmlMultiUsers={USER}\r\n" + Selection +
                        "        FiltreFixeBDD=client.VILLE ='Paris'\r\n",
                    Colonnes)},
        {1, Attendu("        Type=ModificationModeAvance\r\n", ColonnesSQL)},
        {2, Attendu("        Type=ModificationRAM\r\n        FichierQRB=ventes/ecran.qrb\r\n", Colonnes)},
        {3, Attendu("        Type=Suppression\r\n" + Selection + "        FiltreFixeBDD=client.VILLE ='Paris'\r\n", "")},
        {4, Attendu("        Type=Vidage\r\n        TableBDD=client\r\n", "")},
        {5, Attendu("        Type=Reaffectation\r\n        TableBDD=commande\r\n        SuiviParActuel=NOM\r\n"
                    "        SuiviParNouveau=NOM2\r\n",
                    "")},
    };
    // The document and the parameters are built afresh for each kind, because a save rewrites the
    // document: a key removed by one kind would be missing for the next.
    for (const auto& c : cas) {
        TStructureQRB doc;
        ASSERT_TRUE(doc.ChargeTexte(Source));
        TParamScanner p;
        ASSERT_TRUE(ChargeScanner(doc, p));
        EXPECT_EQ(p.Type, 0);
        // The file says commande; the target table client is added at load, before any save.
        EXPECT_EQ(p.TableBDDselection, "commande;client");
        ASSERT_EQ(p.Colonnes.size(), 2u);
        EXPECT_TRUE(p.Colonnes[1]->FichierEncapsule);
        // The name is read although the action is 1, so its absence from the saved text comes from
        // the save and not from the load.
        EXPECT_EQ(p.Colonnes[1]->ChampNomFichier, "CLIENT.DOC_FICHIER_NOM");
        EXPECT_EQ(p.Colonnes[1]->TypeActionEncapsule, 1);
        p.Type = c.type;
        // Both values are set for every kind. Kind 5 writes them as TableBDD=commande and
        // SuiviParNouveau=NOM2, and the other expected texts show that they do not leak into the
        // other kinds.
        p.TableChoisie = "commande";
        p.SuiviParNouveau = "NOM2";
        ASSERT_EQ(SauveScanner(doc, p), ResultatSauveScanner::Ok);
        std::string texte;
        ASSERT_TRUE(doc.Serialise(texte));
        // Comparing the whole text also catches a leftover key, a changed order or a changed
        // indent, which checks on single keys would miss.
        EXPECT_EQ(texte, c.attendu) << c.type;
    }
}

TEST(Scanner, RefusalsAndTheTypeOfAnotherQrb)
{
    TStructureQRB doc;
    // Vidage with no TableBDD: reading accepts it and gives kind 4, and the missing table is
    // refused at the save.
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        Type=Vidage\r\n    [/tpl_config]\r\n"
                                "[/tpl_traitement]\r\n"));
    TParamScanner p;
    ASSERT_TRUE(ChargeScanner(doc, p));
    EXPECT_EQ(p.Type, 4);
    EXPECT_EQ(SauveScanner(doc, p), ResultatSauveScanner::TableObligatoire);
    // The next QRB has an unknown Type: the first kind, not the previous one.
    TStructureQRB autre;
    ASSERT_TRUE(autre.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        Type=Autre\r\n    [/tpl_config]\r\n"
                                  "[/tpl_traitement]\r\n"));
    // The same p is loaded again on purpose: it still holds kind 4 from the previous document, and
    // the load has to overwrite it with 0.
    ASSERT_TRUE(ChargeScanner(autre, p));
    EXPECT_EQ(p.Type, 0);
    TStructureQRB vide;
    // A document never loaded has no tpl_traitement. Reading reports this with false, and saving
    // returns its own result instead of creating the block.
    EXPECT_FALSE(ChargeScanner(vide, p));
    EXPECT_EQ(SauveScanner(vide, p), ResultatSauveScanner::SansTraitement);
}

TEST(Scanner, SelectionFollowsTheTargetTable)
{
    // The old target A is taken out and the new one B goes to the end: "A;C" becomes "C;B". When B
    // is already listed, as in "A;B", it is not added twice. An empty selection and an empty old
    // table give just the new table.
    EXPECT_EQ(ChangeTableSelection("A;C", "A", "B"), "C;B");
    EXPECT_EQ(ChangeTableSelection("A;B", "A", "B"), "B");
    EXPECT_EQ(ChangeTableSelection("", "", "B"), "B");
    // A table that is already in the selection changes neither its content nor its order.
    EXPECT_EQ(CompleteSelection("A;B", "B"), "A;B");
}

// A scanner as a save leaves it, with an embedded file imported, one deleted, one extracted and a
// plain column: read and saved, the same bytes; column values changed, each line in its place.
TEST(Scanner, ASavedScannerReadAndSavedKeepsItsBytes)
{
    // The same file lines go into two columns, DOC and PHOTO, while the edit further down changes
    // the names of the first column alone.
    const std::string fichier = "        TypeFichierEncapsule=1\r\n"
                                "        ChampNomFichier=CLIENT.DOC_NOM\r\n"
                                "        ChampTailleFichier=CLIENT.DOC_TAILLE\r\n"
                                "        ChampTypeFichier=CLIENT.DOC_TYPE\r\n"
                                "        ChampDateFichier=CLIENT.DOC_DATE\r\n";
    // The text already has the key order a save of kind 0 gives, and its selection already holds
    // client, so loading has nothing to complete. The PLAN column has action 1 and therefore no
    // field names: lines of that sort would be dropped by the save and the bytes would differ.
    const vttest::CasRelecture<TParamScanner> cas = {
        "[tpl_traitement]\r\n"
        "    [tpl_config]\r\n"
        "        TypeTraitement=10\r\n"
        "        Type=Modification\r\n"
        "        FmlMultiUsers={USER}\r\n"
        "        TableBDD=client\r\n"
        "        TableBDDselection=client\r\n"
        "        JointureBDDselection=\r\n"
        "        FiltreFixeBDD=client.VILLE ='Paris'\r\n"
        "    [/tpl_config]\r\n"
        "    [tpl_colonne]\r\n"
        "        ChampCible=CLIENT.DOC\r\n"
        "        FormuleSource={F}\r\n" +
            fichier +
            "        TypeActionEncapsule=0\r\n"
            "    [/tpl_colonne]\r\n"
            "    [tpl_colonne]\r\n"
            "        ChampCible=CLIENT.PHOTO\r\n"
            "        FormuleSource={P}\r\n" +
            fichier +
            "        TypeActionEncapsule=2\r\n"
            "    [/tpl_colonne]\r\n"
            "    [tpl_colonne]\r\n"
            "        ChampCible=CLIENT.PLAN\r\n"
            "        FormuleSource={X}\r\n"
            "        TypeFichierEncapsule=1\r\n"
            "        TypeActionEncapsule=1\r\n"
            "    [/tpl_colonne]\r\n"
            "    [tpl_colonne]\r\n"
            "        ChampCible=CLIENT.NOM\r\n"
            "        FormuleSource='x'\r\n"
            "    [/tpl_colonne]\r\n"
            "[/tpl_traitement]\r\n",
        [](TParamScanner& p) {
            // Each value set here has its pair of old and new lines in the list below, so the two
            // must be changed together. Index 3 is the plain NOM column, after the three with an
            // embedded file.
            p.Colonnes[0]->ChampCible = "CLIENT.DOC2";
            p.Colonnes[0]->FormuleSource = "{F2}";
            p.Colonnes[0]->ChampNomFichier = "N";
            p.Colonnes[0]->ChampTailleFichier = "T";
            p.Colonnes[0]->ChampTypeFichier = "Y";
            p.Colonnes[0]->ChampDateFichier = "D";
            p.Colonnes[3]->FormuleSource = "'y'";
        },
        {{"        ChampCible=CLIENT.DOC", "        ChampCible=CLIENT.DOC2"},
         {"        FormuleSource={F}", "        FormuleSource={F2}"},
         {"        ChampNomFichier=CLIENT.DOC_NOM", "        ChampNomFichier=N"},
         {"        ChampTailleFichier=CLIENT.DOC_TAILLE", "        ChampTailleFichier=T"},
         {"        ChampTypeFichier=CLIENT.DOC_TYPE", "        ChampTypeFichier=Y"},
         {"        ChampDateFichier=CLIENT.DOC_DATE", "        ChampDateFichier=D"},
         {"        FormuleSource='x'", "        FormuleSource='y'"}},
    };
    // The ASSERT macros return from the function they stand in, so they need lambdas that return
    // void; a failure leaves the lambda, not the whole test.
    vttest::VerifieRelecture(
        cas, [](TStructureQRB& doc, TParamScanner& p) { ASSERT_TRUE(ChargeScanner(doc, p)); },
        [](TStructureQRB& doc, const TParamScanner& p) { ASSERT_EQ(SauveScanner(doc, p), ResultatSauveScanner::Ok); });
}

} // namespace
