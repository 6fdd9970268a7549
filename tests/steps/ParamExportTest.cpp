// Export steps: the exported-column record and its keys, the Excel cell type (stored text and
// the entries it selects), the type a field imposes, the export settings as whole QRB texts
// (defaults, refusals, the keys of each export kind, base folders, the ANSI conversion) and the
// automatic columns.
#include <gtest/gtest.h>

#include <string>

#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamExport.h"
#include "steps/Textes.h"
#include "support/TextesTest.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace {

namespace tx = textes::steps;

using vttest::Lignes;

// Builds a whole step document around `config`, which has to arrive already indented and
// CRLF-ended because it is pasted in as is. `suite` lands after the config block but still inside
// the step, which is where the column blocks belong. Tests use it for both the input and the
// expected text, so a difference between the two comes from the save.
std::string Etape(const std::string& config, const std::string& suite = "")
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=8\r\n" + config + "    [/tpl_config]\r\n" +
           suite + "[/tpl_traitement]\r\n";
}

// Comparing the whole serialised text also checks key order, indentation and line ends, and
// catches a stale key that a lookup by name would miss.
std::string Texte(TStructureQRB& d)
{
    std::string s;
    d.Serialise(s);
    return s;
}

// --- exported column

TEST(ColonneExportee, EveryKeyIsReadAndWrittenBack)
{
    // The keys stand in the order the writer emits them, since the same string serves as input and
    // as expected output. The indent is four spaces because this block sits at the root, not
    // inside a step.
    const std::string bloc = "[tpl_colonne]\r\n" +
                             Lignes({"FormuleExcel=A1*2", "FormuleTotal=TotalColonneCourante[]", "Entete=Montant",
                                "FormatExcel=N;#0", "TailleFixe=12", "ColonneTriOk=1", "NoColonneTri=2",
                                "SensTri=Descendant", "ConversionMemoHtml2BrutOk=1"},
                               "    ") +
                             "[/tpl_colonne]\r\n";
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(bloc));
    const auto c = LitColonneExport(*d.TrouveBloc("tpl_colonne", 0));
    // The source type is not stored as a key; it is derived from which source key the block holds.
    // FormuleExcel gives 2 here, while the next test shows ChampSource going with 0 and
    // FormuleSource with 1.
    EXPECT_EQ(c->TypeSource, 2);
    EXPECT_EQ(c->FormuleTotal, "TotalColonneCourante[]");
    EXPECT_EQ(c->TailleFixe, "12");
    EXPECT_TRUE(c->ColonneTriOk);
    EXPECT_EQ(c->NoColonneTri, "2");
    EXPECT_EQ(c->SensTri, "Descendant");
    EXPECT_TRUE(c->ConversionMemoHtml2BrutOk);
    // The displayed source follows TypeSource, so for type 2 it is the Excel formula.
    EXPECT_EQ(SourceAffichee(*c), "A1*2");

    TStructureQRB e;
    // The target block starts empty, so each key compared below was put there by
    // EcritColonneExport. Both flags have to be true for the round trip: the first lets
    // FormatExcel through, the second TailleFixe.
    ASSERT_TRUE(e.ChargeTexte("[tpl_colonne]\r\n[/tpl_colonne]\r\n"));
    EcritColonneExport(*e.TrouveBloc("tpl_colonne", 0), *c, true, true);
    EXPECT_EQ(Texte(e), bloc);
}

// The two flags act independently. The Excel flag swaps Format for FormatExcel, and the fixed-size
// flag adds TailleFixe at the end.
TEST(ColonneExportee, KeysWrittenByExportKindAndColumnSize)
{
    TPtesColonneExportees c;
    c.TypeSource = 0;
    c.ChampSource = "VENTES.MONTANT";
    // With TypeSource 0 the field is the source, so this formula must not reach the block. Saving
    // a column therefore drops the text of the source kinds that are not selected.
    c.FormuleSource = "lost";
    c.Entete = "M";
    c.Format = "N;2";
    c.FormatExcel = "N;#0";
    struct Cas {
        bool excel, tailleFixe;
        const char* attendu;
    } const cas[] = {
        {false, false, "ChampSource=VENTES.MONTANT|Entete=M|Format=N;2|"},
        {false, true, "ChampSource=VENTES.MONTANT|Entete=M|Format=N;2|TailleFixe=10|"},
        {true, false, "ChampSource=VENTES.MONTANT|Entete=M|FormatExcel=N;#0|"},
        {true, true, "ChampSource=VENTES.MONTANT|Entete=M|FormatExcel=N;#0|TailleFixe=10|"},
    };
    // Each case writes into a fresh block, so keys from the previous case cannot leak in.
    // TailleFixe is never set on `c`, so the 10 in the expected text is the default of a newly
    // built column. The sort keys do not appear because the column is not marked as sorted.
    for (const Cas& k : cas) {
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte("[tpl_colonne]\r\n[/tpl_colonne]\r\n"));
        TtplBlocQRB* b = d.TrouveBloc("tpl_colonne", 0);
        EcritColonneExport(*b, c, k.excel, k.tailleFixe);
        std::string cles;
        // A block's children can be of several element kinds; the cast yields null for those that
        // are not keys, and they are skipped. Joining key and value in child order makes the
        // comparison sensitive to order too.
        for (const auto& e : b->Enfants)
            if (const TParametreType1QRB* p = CommeElement<TParametreType1QRB>(e))
                cles += p->Cle + "=" + p->Valeur + "|";
        EXPECT_EQ(cles, k.attendu) << k.excel << k.tailleFixe;
    }
    // Read back: absent keys are empty ("TailleFixe" included), the sort keys keep defaults.
    TStructureQRB d;
    // Both formula keys are present on purpose: FormuleSource takes precedence, so the type is 1
    // and not 2.
    ASSERT_TRUE(d.ChargeTexte("[tpl_colonne]\r\n    FormuleSource=[X]\r\n    FormuleExcel=B2\r\n[/tpl_colonne]\r\n"));
    const auto lu = LitColonneExport(*d.TrouveBloc("tpl_colonne", 0));
    EXPECT_EQ(lu->TypeSource, 1);
    EXPECT_EQ(lu->TailleFixe, "");
    EXPECT_EQ(lu->NoColonneTri, "1");
    EXPECT_EQ(lu->SensTri, "Ascendant");
}

// Type and format are list positions, with -1 for no selection. The format counts only for type 1,
// so {0, 3} still gives "A". For example, {1, 2} gives "N;" followed by the entry "#,#0.00".
TEST(FormatExcel, StoredTextOfEachChoice)
{
    // Format 7 is the one that carries a symbol: the text is "N;#,##0.00;", the symbol, ";" and
    // then 0 when the symbol goes in front or 1 when it goes behind. With "$" behind, that makes
    // "N;#,##0.00;$;1".
    struct Cas {
        int type, format;
        const char* symbole;
        bool devant;
        const char* texte;
    } const cas[] = {
        {-1, -1, "", false, "A"},
        {0, 3, "", false, "A"},
        {1, -1, "", false, "N;"},
        {1, 0, "", false, "N;#0"},
        {1, 1, "", false, "N;#,#0.0"},
        {1, 2, "", false, "N;#,#0.00"},
        {1, 3, "", false, "N;#,#0.000"},
        {1, 4, "", false, "N;#,#0.0000"},
        {1, 5, "", false, "N;FORMAT_PERCENTAGE"},
        {1, 6, "", false, "N;FORMAT_PERCENTAGE_00"},
        {1, 7, "\x80", true, "N;#,##0.00;\x80;0"},
        {1, 7, "$", false, "N;#,##0.00;$;1"},
        {1, 7, "", true, "N;#,##0.00;;0"},
        {1, 9, "", false, "N;"}, // one of the empty entries
        {2, -1, "", false, "D"},
        {3, -1, "", false, "H"},
        {4, -1, "", false, "A"}, // "Date/Heure" has no letter of its own
    };
    for (const Cas& c : cas) {
        TFormatExcel f{c.type, c.format, c.symbole, c.devant};
        EXPECT_EQ(f.Texte(), c.texte) << c.type << "/" << c.format;
    }
}

// This is the reverse of Texte(), but not a perfect inverse. Type 4 is stored as "A" and so comes
// back as type 0, and a format 7 saved without a symbol comes back as type 1 with no format.
TEST(FormatExcel, EntriesAStoredTextSelects)
{
    // In the last part of a symbol format, "0" means in front; the rows with "1" and "x" both read
    // as behind. An empty text or an unknown letter selects nothing, which is -1 for both type and
    // format.
    struct Cas {
        const char* texte;
        int type, format;
        const char* symbole;
        bool devant;
    } const cas[] = {
        {"A", 0, -1, "", false},
        {"N;", 1, -1, "", false},
        {"N;#,#0.00", 1, 2, "", false},
        {"N;FORMAT_PERCENTAGE_00", 1, 6, "", false},
        {"N;#,##0.00;\x80;0", 1, 7, "\x80", true},
        {"N;#,##0.00;EUR;1", 1, 7, "EUR", false},
        {"N;#,##0.00;EUR;x", 1, 7, "EUR", false},
        {"N;#,##0.00;;0", 1, -1, "", false}, // no symbol: no format
        {"N;#,#0.00;EUR;0", 1, 2, "", false}, // a named format wins over a symbol
        {"D", 2, -1, "", false},
        {"H", 3, -1, "", false},
        {"", -1, -1, "", false},
        {"X;1", -1, -1, "", false},
    };
    for (const Cas& c : cas) {
        const TFormatExcel f = TFormatExcel::Lit(c.texte);
        EXPECT_EQ(f.Type, c.type) << c.texte;
        EXPECT_EQ(f.Format, c.format) << c.texte;
        EXPECT_EQ(f.Symbole, c.symbole) << c.texte;
        EXPECT_EQ(f.SymboleDevant, c.devant) << c.texte;
    }
}

// For a virtual field ("V") the type letter says nothing about the content, so TypeVirtuel
// decides: 2 is numeric, 1 and 6 are text, 3 is a date, 4 a time, 5 both, and 7 imposes nothing.
// The non-virtual rows all use TypeVirtuel 1, and their letter alone explains the result.
TEST(FormatExcel, TypeAFieldImposes)
{
    struct Cas {
        const char* type;
        int virtuel;
        bool impose;
        TypeExcel excel;
    } const cas[] = {
        {"N", 1, true, TypeExcel::Numerique},     {"A", 1, true, TypeExcel::AlphaNumerique},
        {"D", 1, true, TypeExcel::Date},          {"H", 1, true, TypeExcel::Heure},
        {"T", 1, true, TypeExcel::DateHeure},     {"V", 2, true, TypeExcel::Numerique},
        {"V", 1, true, TypeExcel::AlphaNumerique}, {"V", 6, true, TypeExcel::AlphaNumerique},
        {"V", 3, true, TypeExcel::Date},          {"V", 4, true, TypeExcel::Heure},
        {"V", 5, true, TypeExcel::DateHeure},     {"V", 7, false, TypeExcel::AlphaNumerique},
        {"M", 1, false, TypeExcel::AlphaNumerique}, {"B", 1, false, TypeExcel::AlphaNumerique},
        {"L", 1, false, TypeExcel::AlphaNumerique}, {"R", 1, false, TypeExcel::AlphaNumerique},
    };
    for (const Cas& c : cas) {
        TChampBDD champ(nullptr);
        champ.Type = c.type;
        champ.TypeVirtuel = static_cast<uint16_t>(c.virtuel);
        const TTypeExcelDeduit d = DeduitTypeExcel(&champ);
        // Impose has to be tested before Type is used: when nothing is imposed, Type still reads
        // AlphaNumerique, which looks the same as a real text field.
        EXPECT_EQ(d.Impose, c.impose) << c.type << c.virtuel;
        EXPECT_EQ(d.Type, c.excel) << c.type << c.virtuel;
    }
    // A null field is accepted and imposes nothing, so a caller whose field lookup failed needs no
    // check of its own.
    EXPECT_FALSE(DeduitTypeExcel(nullptr).Impose);
}

// --- shared file settings

TEST(FichierEtape, BaseFoldersAndSeparators)
{
    // Filling in the path of private folder 2 is what adds its entry to the list. The list holds
    // the placeholder, not the path "/data/p2", and without general settings the three fixed
    // entries remain.
    TParamGeneraux g;
    g.CheminDossierPrive2 = "/data/p2";
    EXPECT_EQ(CheminsBaseFichier(&g), (std::vector<std::string>{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                                                "<REP_DOSSIER_WORK_USERS>", "<REP_DOSSIER_PRIVE2>"}));
    EXPECT_EQ(CheminsBaseFichier(nullptr).size(), 3u);
    // The stored form is two characters, a backslash and a "t", not a real tab. Other separators
    // are stored as they are shown.
    EXPECT_EQ(SeparateurStocke("TAB"), "\\t");
    EXPECT_EQ(SeparateurAffiche("\\t"), "TAB");
    EXPECT_EQ(SeparateurStocke("|"), "|");
    EXPECT_EQ(SeparateurAffiche("|"), "|");
    EXPECT_EQ(SeparateursProposes()[3], "\xA4");
}

// --- export settings

class ParamExportTest : public ::testing::Test {
protected:
    // The save writes into `d` itself, so consecutive calls in one test run over the result of the
    // previous one. That is how the tests see keys of the former export kind being removed. A
    // refusal is reported with its message, but the text is still returned.
    std::string Sauve(TStructureQRB& d, const TParamExport& p)
    {
        std::string_view refus;
        EXPECT_TRUE(p.Sauve(d, &generaux, &refus)) << refus;
        return Texte(d);
    }
    EnvironnementQRB env;
    // Passed to both load and save, which take the private folders and the character set from it.
    // By default it has no private folder 2 and is not UTF-8; googletest builds a new fixture for
    // each test, so a change made in one does not reach the next.
    TParamGeneraux generaux;
};

TEST_F(ParamExportTest, EmptyConfigLoadsWithDefaultsAndNeedsASeparatorOnlyForVariableTextColumns)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(Etape("")));
    TParamExport p;
    ASSERT_TRUE(p.Charge(d, &generaux));
    EXPECT_FALSE(p.Excel);
    EXPECT_FALSE(p.TailleFixe);
    EXPECT_EQ(p.Separateur, "");
    EXPECT_EQ(p.CheminFichier, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_FALSE(p.LigneEntete);
    EXPECT_TRUE(p.FichierGenereAucuneDonnee);
    // The Excel settings object exists even when the step is a text export, so the tests below can
    // dereference it directly.
    ASSERT_NE(p.ParametresExcel, nullptr);

    // The checks, in their order; the document stays untouched.
    std::string_view refus;
    EXPECT_FALSE(p.Sauve(d, &generaux, &refus));
    EXPECT_EQ(refus, tx::NomFichierObligatoire);
    p.NomFichier = "export.csv";
    EXPECT_FALSE(p.Sauve(d, &generaux, &refus));
    EXPECT_EQ(refus, tx::TableObligatoire);
    p.TableBDD = "VENTES";
    EXPECT_FALSE(p.Sauve(d, &generaux, &refus));
    EXPECT_EQ(refus, tx::SeparateurObligatoire);
    // Three refused saves have left the text identical, so the checks have to be complete before
    // the first key is written.
    EXPECT_EQ(Texte(d), Etape(""));

    // Fixed-size columns and Excel sheets have no separator: they save without one.
    p.TailleFixe = true;
    EXPECT_EQ(Sauve(d, p), Etape(Lignes({"NomFichier=export.csv", "CheminFichier=<REP_DOSSIER_WORK_SYSTEM>", "TableBDD=VENTES",
                                    "ColonnesTailleFixe=1", "EnteteOk=0", "FichierGenereAucuneDonneeOk=1"})));
    // TailleFixe is still true, yet ColonnesTailleFixe disappears: Excel takes precedence over the
    // column size. FichierGenereAucuneDonneeOk, written by the save just before, is deleted as
    // well, while EnteteOk stays at 0.
    p.Excel = true;
    EXPECT_EQ(Sauve(d, p), Etape(Lignes({"NomFichier=export.csv", "CheminFichier=<REP_DOSSIER_WORK_SYSTEM>", "TableBDD=VENTES",
                                    "ExcelOk=1", "EnteteOk=0"})));

    // No step: refused without a message.
    TStructureQRB vide;
    ASSERT_TRUE(vide.ChargeTexte("[tpl_general]\r\n[/tpl_general]\r\n"));
    EXPECT_FALSE(p.Charge(vide, &generaux));
    // `refus` still holds the separator message from the earlier check, so finding it empty proves
    // that Sauve resets it even when it fails without a message.
    EXPECT_FALSE(p.Sauve(vide, &generaux, &refus));
    EXPECT_TRUE(refus.empty());
}

TEST_F(ParamExportTest, TextExportKeysInTheirOrderThenAnExcelExportKeepsTheSeparator)
{
    TStructureQRB d;
    // The config mixes keys of both kinds on purpose: title and memo conversion keys belong to
    // Excel, although ExcelOk is absent. One column also carries a TailleFixe although the step
    // has no fixed-size columns. The first save has to clear these out.
    ASSERT_TRUE(d.ChargeTexte(
        Etape(Lignes({"NomFichier=ventes.txt", "CheminFichier=<REP_DOSSIER_WORK_TMP>", "TableBDD=VENTES", "Separateur=\\t",
                 "Delimiteur=\"", "EnteteOk=1", "FichierGenereAucuneDonneeOk=0", "TriBDD=VENTES.MOIS(A)",
                 "NomFichierQrbAppelant=appel.qrb", "ConversionMemoHtml2BrutOk=VENTES.NOTE", "TitreOk=1", "Titre=x"}),
              "    [tpl_colonne]\r\n" + Lignes({"ChampSource=VENTES.VILLE", "Entete=Ville", "TailleFixe=8"}) +
                  "    [/tpl_colonne]\r\n    [tpl_colonne]\r\n" + Lignes({"FormuleSource=[VENTES.MONTANT]*2", "Entete=Double"}) +
                  "    [/tpl_colonne]\r\n")));
    TParamExport p;
    ASSERT_TRUE(p.Charge(d, &generaux));
    EXPECT_EQ(p.Separateur, "TAB");
    EXPECT_EQ(p.CheminFichier, "<REP_DOSSIER_WORK_TMP>");
    EXPECT_TRUE(p.LigneEntete);
    EXPECT_FALSE(p.FichierGenereAucuneDonnee);
    ASSERT_EQ(p.Colonnes.size(), 2u);
    EXPECT_EQ(p.Colonnes[1]->TypeSource, 1);
    EXPECT_FALSE(p.ParametresExcel->TitreOk) << "read only for an Excel export";

    // Text export: the Excel keys go, the columns are written in list order.
    std::swap(p.Colonnes[0], p.Colonnes[1]);
    // VILLE loses its TailleFixe=8 because the step does not use fixed sizes. The widths of a step
    // saved in this mode are therefore gone from the document.
    const std::string colonnes = "    [tpl_colonne]\r\n" + Lignes({"FormuleSource=[VENTES.MONTANT]*2", "Entete=Double"}) +
                                 "    [/tpl_colonne]\r\n    [tpl_colonne]\r\n" +
                                 Lignes({"ChampSource=VENTES.VILLE", "Entete=Ville"}) + "    [/tpl_colonne]\r\n";
    // The key order is that of the save, not of the input: TriBDD preceded NomFichierQrbAppelant
    // in the loaded text and follows it here, and Delimiteur has moved behind both.
    EXPECT_EQ(Sauve(d, p), Etape(Lignes({"NomFichier=ventes.txt", "CheminFichier=<REP_DOSSIER_WORK_TMP>", "TableBDD=VENTES",
                                    "Separateur=\\t", "NomFichierQrbAppelant=appel.qrb", "TriBDD=VENTES.MOIS(A)",
                                    "Delimiteur=\"", "EnteteOk=1", "FichierGenereAucuneDonneeOk=0"}),
                                 colonnes));

    // Excel export: "ExcelOk" and "EnteteOk"="0"; the separator stays, the text-file keys go.
    p.Excel = true;
    p.ParametresExcel->PiedOk = true;
    p.Colonnes[0]->FormatExcel = "N;#0";
    // LigneEntete is still true from the load, but an Excel export writes EnteteOk=0 regardless.
    // Only the first column was given an Excel format; the empty one of the other column produces
    // no key.
    EXPECT_EQ(Sauve(d, p),
              Etape(Lignes({"NomFichier=ventes.txt", "CheminFichier=<REP_DOSSIER_WORK_TMP>", "TableBDD=VENTES",
                       "Separateur=\\t", "ExcelOk=1", "NomFichierQrbAppelant=appel.qrb", "TriBDD=VENTES.MOIS(A)",
                       "PiedOk=1", "EnteteOk=0"}),
                    "    [tpl_colonne]\r\n" +
                        Lignes({"FormuleSource=[VENTES.MONTANT]*2", "Entete=Double", "FormatExcel=N;#0"}) +
                        "    [/tpl_colonne]\r\n    [tpl_colonne]\r\n" + Lignes({"ChampSource=VENTES.VILLE", "Entete=Ville"}) +
                        "    [/tpl_colonne]\r\n"));
    // A fresh object makes sure the values come from the text. PiedOk is read this time because
    // ExcelOk=1 is now stored.
    TParamExport relu;
    ASSERT_TRUE(relu.Charge(d, &generaux));
    EXPECT_TRUE(relu.Excel);
    EXPECT_TRUE(relu.ParametresExcel->PiedOk);
}

TEST_F(ParamExportTest, BaseFolderNotOfferedIsSavedEmptyAndTheAnsiBoxBelongsToUtf8Dossiers)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(Etape(Lignes({"NomFichier=f", "CheminFichier=<REP_DOSSIER_PRIVE2>", "TableBDD=T",
                                        "ColonnesTailleFixe=1", "ConversionAnsiOk=1"}))));
    TParamExport p;
    ASSERT_TRUE(p.Charge(d, &generaux));
    // The stored folder is not among those offered, as no private folder 2 is set. It is replaced
    // by an empty value and not by the default folder, and the save then writes the key with
    // nothing after the "=".
    EXPECT_EQ(p.CheminFichier, "");
    EXPECT_FALSE(p.ConversionAnsi) << "not a UTF-8 dossier";
    p.ConversionAnsi = true; // hidden box: ignored
    // ConversionAnsiOk was 1 in the document and the flag is true in memory, yet the key is gone.
    // The character set is checked on saving as well as on loading.
    EXPECT_EQ(Sauve(d, p), Etape(Lignes({"NomFichier=f", "CheminFichier=", "TableBDD=T", "ColonnesTailleFixe=1", "EnteteOk=0",
                                    "FichierGenereAucuneDonneeOk=1"})));

    // The same settings object is saved again after the dossier changes, so both conditions are
    // evaluated at each call and not remembered from the load.
    generaux.CharSet = "UTF-8";
    generaux.CheminDossierPrive2 = "/p2";
    p.CheminFichier = "<REP_DOSSIER_PRIVE2>";
    p.Excel = true;
    EXPECT_EQ(Sauve(d, p), Etape(Lignes({"NomFichier=f", "CheminFichier=<REP_DOSSIER_PRIVE2>", "TableBDD=T", "ExcelOk=1",
                                    "ConversionAnsiOk=1", "EnteteOk=0"})));
    TParamExport relu;
    ASSERT_TRUE(relu.Charge(d, &generaux));
    EXPECT_TRUE(relu.ConversionAnsi);
    EXPECT_EQ(relu.CheminFichier, "<REP_DOSSIER_PRIVE2>");
}

// The fields are added as VILLE, MONTANT, NB, LIGNES but come out as LIGNES, MONTANT, VILLE, so
// the result does not follow the order of declaration. NB is a bare count() and is left out;
// LIGNES also counts, but inside its own SELECT, and is kept.
TEST(ColonnesAutomatiques, OneColumnPerFieldButPureAggregates)
{
    TGestionnaireBDD bdd("crm");
    auto t = std::make_unique<TTableBDD>("VENTES");
    t->AjouteChamp("VILLE(A:N:50:TEXTE|FR=Ville)");
    t->AjouteChamp("MONTANT(N:N:12)");
    t->AjouteChamp("NB(V:N:REQUETE=count(ID_VENTES):TYPE_VIRTUEL=2)");
    t->AjouteChamp("LIGNES(V:N:REQUETE=SELECT COUNT(*) FROM L:TYPE_VIRTUEL=2)");
    // The table now belongs to `bdd`, and `t` is null from here on.
    bdd.Tables.push_back(std::move(t));
    std::vector<std::unique_ptr<TPtesColonneExportees>> colonnes;
    EXPECT_TRUE(ColonnesAutomatiques(bdd, "VENTES", colonnes));
    ASSERT_EQ(colonnes.size(), 3u);
    EXPECT_EQ(colonnes[0]->ChampSource, "VENTES.LIGNES");
    // A field without a label takes its qualified name as header; VILLE has a French label and
    // uses that instead.
    EXPECT_EQ(colonnes[0]->Entete, "VENTES.LIGNES");
    EXPECT_EQ(colonnes[1]->ChampSource, "VENTES.MONTANT");
    EXPECT_EQ(colonnes[2]->Entete, "Ville");
    EXPECT_EQ(colonnes[2]->TypeSource, 0);

    // Behind an alias: named after it, aggregates still left out.
    colonnes.clear();
    // The text after AS replaces the table name in the source, giving "V.VILLE", while the fields
    // are still looked up in VENTES. The header comes from the label and does not change.
    EXPECT_TRUE(ColonnesAutomatiques(bdd, "VENTES AS V", colonnes));
    ASSERT_EQ(colonnes.size(), 3u);
    EXPECT_EQ(colonnes[2]->ChampSource, "V.VILLE");
    EXPECT_EQ(colonnes[2]->Entete, "Ville");
    colonnes.clear();
    EXPECT_FALSE(ColonnesAutomatiques(bdd, "", colonnes));
    EXPECT_TRUE(colonnes.empty());
}

} // namespace
