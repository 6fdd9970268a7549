// Settings of an import step: loading defaults and stored values, the save as whole QRB texts
// (kept and deleted keys, their order, correspondences and file columns), the de-duplication
// and separator forms, the validation order, and the header line of a sample file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dossier/ParamGeneraux.h"
#include "qrb/StructQRB.h"
#include "steps/FichierEtape.h"
#include "steps/ParamImport.h"
#include "support/TestSupport.h"
#include "support/TextesTest.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace {

using vttest::Lignes;

// Unlike its namesake in the export tests, this one adds no TypeTraitement key: a test that wants
// one passes it in `config`. The same rule holds for the text, which must bring its own
// indentation and line ends.
std::string Etape(const std::string& config, const std::string& suite = "")
{
    return "[tpl_traitement]\r\n    [tpl_config]\r\n" + config + "    [/tpl_config]\r\n" + suite + "[/tpl_traitement]\r\n";
}

class ParamImportTest : public ::testing::Test {
protected:
    // The character set is passed to the save as a plain flag, false unless a test asks otherwise.
    // The text returned is that of `d` after it was modified, so a second call starts from the
    // first one's result.
    std::string Sauve(TStructureQRB& d, const TParamImport& p, bool utf8 = false)
    {
        EXPECT_TRUE(p.Sauve(d, utf8));
        std::string s;
        d.Serialise(s);
        return s;
    }
    EnvironnementQRB env;
};

TEST_F(ParamImportTest, MinimalStepLoadsWithItsDefaultsAndSavesEveryKeptKey)
{
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(Etape(Lignes({"TypeTraitement=9", "TableBDD=CLIENTS", "Separateur=\\t"}))));
    TParamImport p;
    ASSERT_TRUE(p.Charge(d));
    // Both base folders fall back to the first folder of the list when their key is absent, so
    // neither is empty after a load.
    EXPECT_EQ(p.CheminFichier, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(p.CheminBaseJournal, "<REP_DOSSIER_WORK_SYSTEM>");
    EXPECT_EQ(p.Separateur, "TAB");
    EXPECT_EQ(p.Dedoublonnage, TypeDedoublonnage::Aucun);
    EXPECT_TRUE(p.JournalRecapitulatif) << "checked while the journal is off";
    EXPECT_FALSE(p.JournalErreurs || p.ActiverJournal || p.ActiverArchivage || p.ModifierSiDoublon);
    EXPECT_TRUE(p.Colonnes.empty());
    // The three keys already present stay where they were and the rest is appended. Flags are
    // written even when they are 0, and NomFichier even when empty. With the journal and the
    // archive off, their detail keys are not written, although the object holds values for them.
    // The block of file columns is created even without any column.
    EXPECT_EQ(Sauve(d, p),
              Etape(Lignes({"TypeTraitement=9", "TableBDD=CLIENTS", "Separateur=\\t", "NomFichier=",
                       "CheminFichier=<REP_DOSSIER_WORK_SYSTEM>", "ModifierSiDoublon=0", "CreationInterdite=0",
                       "MiseABlancAvantImport=0", "SuppressionFichierApresImport=0", "ImportNonTraiteSiFichierAbsent=0",
                       "ActiverJournal=0", "ActiverArchivage=0"}),
                    "    [tpl_colonnes_fichier]\r\n    [/tpl_colonnes_fichier]\r\n"));
}

TEST_F(ParamImportTest, StoredStepWrittenReadAndWrittenAgainUnchanged)
{
    // The step holds both de-duplication keys, a UTF-8 conversion flag and an EnModification that
    // is neither 0 nor 1, so that one save shows how each is settled. File names are stored with
    // their quotes, which have to survive unchanged.
    const std::string texte = Etape(
        Lignes({"TypeTraitement=9", "NomCle=IMPORT", "TableBDD=CLIENTS", "CheminFichier=<REP_DOSSIER_PRIVE2>",
           "NomFichier=\"in/clients.csv\"", "Separateur=;", "Delimiteur=\"", "ConditionGenerale={ASCII:Code}<>\"\"",
           "Dedoublonnage=CLIENTS.CODE;{ASCII:Code}", "DedoublonnageExpert=CLIENTS.NOM=\"x\"", "ModifierSiDoublon=1",
           "FmlMultiUsers=\"ADMIN\"", "FichierSansEntete=1", "ConversionUtf8Ok=1", "ActiverJournal=1",
           "CheminBaseJournal=<REP_DOSSIER_WORK_TMP>", "NomFichierJournal=\"journal.txt\"", "JournalErreursOk=1",
           "JournalEnregIgnoresOK=1", "ActiverArchivage=1", "NomFichierArchivage=\"arch/c.csv\""}),
        "    [tpl_requete]\r\n    [/tpl_requete]\r\n    [tpl_colonnes_fichier]\r\n        [tpl_col]\r\n" +
            Lignes({"NomColonne=Code"}, "            ") + "        [/tpl_col]\r\n        [tpl_col]\r\n" +
            Lignes({"NomColonne=Creation", "Format=D;dd/mm/yyyy"}, "            ") +
            "        [/tpl_col]\r\n    [/tpl_colonnes_fichier]\r\n    [tpl_colonne]\r\n" +
            Lignes({"ColonneSource=Code", "ChampCible=CLIENTS.CODE"}) + "    [/tpl_colonne]\r\n    [tpl_colonne]\r\n" +
            Lignes({"FormuleSource=Majuscule({ASCII:Nom})", "ChampCible=CLIENTS.NOM", "EnCreation=0", "EnModification=x"}) +
            "    [/tpl_colonne]\r\n");
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(texte));
    TParamImport p;
    ASSERT_TRUE(p.Charge(d));
    EXPECT_EQ(p.Dedoublonnage, TypeDedoublonnage::Expert) << "the expert filter wins";
    EXPECT_EQ(p.CheminBaseArchivage, "<REP_DOSSIER_WORK_SYSTEM>");
    // The summary key is absent here too, but the journal is on, so it reads as off. The minimal
    // step above gets the opposite value from the same absence because its journal is off.
    EXPECT_FALSE(p.JournalRecapitulatif);
    ASSERT_EQ(p.Colonnes.size(), 2u);
    EXPECT_EQ(p.Colonnes[1]->Format, "D;dd/mm/yyyy");
    ASSERT_EQ(p.Correspondances.size(), 2u);
    EXPECT_TRUE(p.Correspondances[0]->EnCreation && p.Correspondances[0]->EnModification) << "absent flags read on";
    // A flag that is present but not 1, such as "x", reads as off. The save then writes it as 0,
    // so the odd value does not survive.
    EXPECT_FALSE(p.Correspondances[1]->EnCreation || p.Correspondances[1]->EnModification);

    // A non-UTF-8 dossier drops the conversion; "Dedoublonnage" goes with the expert type.
    const std::string attendu = Etape(
        Lignes({"TypeTraitement=9", "NomCle=IMPORT", "TableBDD=CLIENTS", "CheminFichier=<REP_DOSSIER_PRIVE2>",
           "NomFichier=\"in/clients.csv\"", "Separateur=;", "Delimiteur=\"", "ConditionGenerale={ASCII:Code}<>\"\"",
           "ModifierSiDoublon=1", "FmlMultiUsers=\"ADMIN\"", "FichierSansEntete=1", "ActiverJournal=1",
           "CheminBaseJournal=<REP_DOSSIER_WORK_TMP>", "NomFichierJournal=\"journal.txt\"", "JournalErreursOk=1",
           "JournalEnregIgnoresOK=1", "ActiverArchivage=1", "NomFichierArchivage=\"arch/c.csv\"",
           "DedoublonnageExpert=CLIENTS.NOM=\"x\"", "CreationInterdite=0", "MiseABlancAvantImport=0",
           "SuppressionFichierApresImport=0", "ImportNonTraiteSiFichierAbsent=0", "JournalRecapitulatifOk=0",
           "JournalEnregAjoutesOK=0", "JournalEnregModifiesOK=0", "CheminBaseArchivage=<REP_DOSSIER_WORK_SYSTEM>"}),
        "    [tpl_colonnes_fichier]\r\n        [tpl_col]\r\n" + Lignes({"NomColonne=Code"}, "            ") +
            "        [/tpl_col]\r\n        [tpl_col]\r\n" + Lignes({"NomColonne=Creation", "Format=D;dd/mm/yyyy"}, "            ") +
            "        [/tpl_col]\r\n    [/tpl_colonnes_fichier]\r\n    [tpl_requete]\r\n    [/tpl_requete]\r\n"
            "    [tpl_colonne]\r\n" +
            Lignes({"ColonneSource=Code", "ChampCible=CLIENTS.CODE", "EnCreation=1", "EnModification=1"}) +
            "    [/tpl_colonne]\r\n    [tpl_colonne]\r\n" +
            Lignes({"FormuleSource=Majuscule({ASCII:Nom})", "ChampCible=CLIENTS.NOM", "EnCreation=0", "EnModification=0"}) +
            "    [/tpl_colonne]\r\n");
    EXPECT_EQ(Sauve(d, p), attendu);
    // Read back and saved again: the same settings; the de-duplication key, deleted and written
    // again by every save, goes last; from then on the text stays as it is.
    TStructureQRB relu;
    ASSERT_TRUE(relu.ChargeTexte(attendu));
    TParamImport q;
    ASSERT_TRUE(q.Charge(relu));
    EXPECT_EQ(q.FiltreExpert, p.FiltreExpert);
    // The expected text is made by moving one line. In `attendu` the key stands before
    // CreationInterdite, whereas a second save puts it after CheminBaseArchivage, just before the
    // closing tag. `cle` includes its indent and line end so that the move leaves no blank line
    // behind.
    std::string deplace = attendu;
    const std::string cle = "        DedoublonnageExpert=CLIENTS.NOM=\"x\"\r\n";
    deplace.erase(deplace.find(cle), cle.size());
    deplace.insert(deplace.find("    [/tpl_config]"), cle);
    EXPECT_EQ(Sauve(relu, q), deplace);
    ASSERT_TRUE(q.Charge(relu));
    // Here the key is already last, so removing and adding it changes nothing: the text has
    // reached a fixed point.
    EXPECT_EQ(Sauve(relu, q), deplace);

    // In a UTF-8 dossier the box is shown and kept on.
    p.ConversionUtf8 = true;
    // The earlier save had removed the key from `d`, so finding it again shows that it is written
    // from the flag and not left over.
    EXPECT_NE(Sauve(d, p, true).find("ConversionUtf8Ok=1\r\n"), std::string::npos);
}

TEST_F(ParamImportTest, DeDuplicationFormsReadAndWritten)
{
    // `config` holds the lines after an indent that the loop supplies, so its first line has none,
    // while a second line, as in the expert case, brings its own eight spaces.
    struct Cas {
        const char* nom;
        std::string config;
        TypeDedoublonnage type;
        const char *champ, *colonne;
        const char* sauve;   // the de-duplication line saved back, "" for none
    };
    // The value is cut at its first ";" and the {ASCII:...} wrapper is taken off the second part:
    // "A;{ASCII:x;y}" gives field "A" and column "x;y". Without a ";" the whole value is the
    // field, and the save adds an empty wrapper. ";{ASCII:}" still counts as Standard because the
    // value is not empty, while an empty value means Aucun.
    const std::vector<Cas> cas = {
        {"standard", "Dedoublonnage=CLIENTS.CODE;{ASCII:Code client}\r\n", TypeDedoublonnage::Standard, "CLIENTS.CODE",
         "Code client", "Dedoublonnage=CLIENTS.CODE;{ASCII:Code client}"},
        {"no ;", "Dedoublonnage=CLIENTS.CODE\r\n", TypeDedoublonnage::Standard, "CLIENTS.CODE", "",
         "Dedoublonnage=CLIENTS.CODE;{ASCII:}"},
        {"split at the first ; only", "Dedoublonnage=A;{ASCII:x;y}\r\n", TypeDedoublonnage::Standard, "A", "x;y",
         "Dedoublonnage=A;{ASCII:x;y}"},
        {"empty parts", "Dedoublonnage=;{ASCII:}\r\n", TypeDedoublonnage::Standard, "", "", "Dedoublonnage=;{ASCII:}"},
        {"empty value", "Dedoublonnage=\r\n", TypeDedoublonnage::Aucun, "", "", ""},
        {"expert", "DedoublonnageExpert=F\r\n        Dedoublonnage=A;{ASCII:B}\r\n", TypeDedoublonnage::Expert, "", "",
         "DedoublonnageExpert=F"},
    };
    for (const Cas& c : cas) {
        TStructureQRB d;
        ASSERT_TRUE(d.ChargeTexte(Etape("        TableBDD=T\r\n        Separateur=,\r\n        " + c.config)));
        TParamImport p;
        ASSERT_TRUE(p.Charge(d));
        EXPECT_EQ(p.Dedoublonnage, c.type) << c.nom;
        EXPECT_EQ(p.ChampDedoublonnage, c.champ) << c.nom;
        EXPECT_EQ(p.ColonneDedoublonnage, c.colonne) << c.nom;
        const std::string s = Sauve(d, p);
        // The search text is also the beginning of DedoublonnageExpert, so when no line is
        // expected this proves that neither key is left.
        EXPECT_EQ(s.find("Dedoublonnage") != std::string::npos, *c.sauve != 0) << c.nom;
        if (*c.sauve) {
            // Including the line end makes the whole rest of the line match, so a longer value
            // would not pass.
            EXPECT_NE(s.find(std::string(c.sauve) + "\r\n"), std::string::npos) << c.nom;
        }
    }
    // Expert with an empty filter keeps nothing and loads back as "Aucun".
    TStructureQRB d;
    ASSERT_TRUE(d.ChargeTexte(Etape("        TableBDD=T\r\n        Separateur=,\r\n")));
    TParamImport p;
    // This object was never loaded, so the table and the separator are filled in by hand; without
    // them Valide would refuse the settings.
    p.TableBDD = "T";
    p.Separateur = ",";
    p.Dedoublonnage = TypeDedoublonnage::Expert;
    EXPECT_EQ(Sauve(d, p).find("Dedoublonnage"), std::string::npos);
}

TEST_F(ParamImportTest, ValidationOrderAndSeparatorForms)
{
    TParamImport p;
    // Each step repairs just the problem reported before it, so the sequence proves the order of
    // the checks. The journal and archive names matter once their switches are on; with both
    // missing, the journal is reported first. The input file name is never set here, and the final
    // result is still Aucun.
    const auto refus = [&] { return p.Valide(); };
    EXPECT_EQ(refus(), RefusImport::Table);
    p.TableBDD = "T";
    EXPECT_EQ(refus(), RefusImport::Separateur);
    p.Separateur = "TAB";
    p.ActiverJournal = p.ActiverArchivage = true;
    EXPECT_EQ(refus(), RefusImport::NomJournal);
    p.NomFichierJournal = "j";
    EXPECT_EQ(refus(), RefusImport::NomArchivage);
    p.NomFichierArchivage = "a";
    EXPECT_EQ(refus(), RefusImport::Aucun);
    TStructureQRB sansEtape;
    // The settings are valid by now, so this refusal is due to the document having no step to
    // write into.
    EXPECT_FALSE(p.Sauve(sansEtape, false));

    // The translation matches the exact text "TAB". Lower-case "tab" is an ordinary separator and
    // passes through both functions unchanged, as do those of several characters.
    for (const char* s : {",", ";", "\xA4", "||", "tab", " "}) {
        EXPECT_EQ(SeparateurStocke(s), s);
        EXPECT_EQ(SeparateurAffiche(s), s);
    }
    EXPECT_EQ(SeparateurStocke("TAB"), "\\t");
    EXPECT_EQ(SeparateurAffiche("\\t"), "TAB");

    // The label depends on the whole text before the first ";", not on its first letter: "ND;x" is
    // neither N nor D and falls back to the alphanumeric label, like an empty format or an
    // unlisted letter. The accented letter is a single byte; the escape ends there because the "r"
    // after it is not a hexadecimal digit.
    const std::pair<const char*, const char*> formats[] = {
        {"", "Alpha-num\xE9rique"}, {"A;x", "Alpha-num\xE9rique"}, {"N;2", "Num\xE9rique"}, {"N", "Num\xE9rique"},
        {"D;dd/mm/yyyy", "Date"}, {"H;hh:mm", "Heure"}, {"T;x", "Alpha-num\xE9rique"}, {"ND;x", "Alpha-num\xE9rique"}};
    for (const auto& [format, libelle] : formats)
        EXPECT_EQ(LibelleTypeFormat(format), libelle) << format;
}

TEST_F(ParamImportTest, BaseFoldersFollowThePrivateFoldersOfTheDossier)
{
    EXPECT_EQ(CheminsBaseFichier(nullptr).size(), 3u);
    TParamGeneraux g;
    g.CheminDossierPrive2 = "/data/prive";
    EXPECT_EQ(CheminsBaseFichier(&g), (std::vector<std::string>{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                                               "<REP_DOSSIER_WORK_USERS>", "<REP_DOSSIER_PRIVE2>"}));
    // The placeholder for the temporary folder is turned into a subfolder of work. The private
    // folder and the empty value give the work folder itself. A root that already ends in a
    // backslash does not get a second one. Mind the endings: the first result has no trailing
    // backslash, the other two have one.
    EXPECT_EQ(RepertoireEchantillon("C:\\d", "<REP_DOSSIER_WORK_TMP>"), "C:\\d\\work\\tmp");
    EXPECT_EQ(RepertoireEchantillon("C:\\d\\", "<REP_DOSSIER_PRIVE2>"), "C:\\d\\work\\");
    EXPECT_EQ(RepertoireEchantillon("C:\\d", ""), "C:\\d\\work\\");
}

TEST_F(ParamImportTest, HeaderLineOfASampleFile)
{
    using V = std::vector<std::string>;
    const std::string echantillon = (vttest::DataDir() / "steps" / "clients.csv").string();
    V noms;
    ASSERT_TRUE(LitEnteteFichier(echantillon, ";", "\"", false, noms));
    EXPECT_EQ(noms, (V{"Code", "Nom", "Ville"}));
    // With the flag for a file without header, the first line merely gives the number of columns,
    // and the names are numbered from 1. The three names replace those of the previous call in the
    // same vector.
    ASSERT_TRUE(LitEnteteFichier(echantillon, ";", "\"", true, noms));
    EXPECT_EQ(noms, (V{"Colonne1", "Colonne2", "Colonne3"}));
    // The separator does not occur in the line and no delimiter is given, so the whole line
    // becomes one name and its quotes are kept.
    ASSERT_TRUE(LitEnteteFichier(echantillon, ",", "", false, noms));
    EXPECT_EQ(noms, (V{"\"Code\";\"Nom\";\"Ville\""}));

    vttest::TempDir dir;
    // Writes the bytes as given, so the tests control line ends and length exactly, and returns
    // the path as the string the reader expects.
    const auto ecrit = [&](const char* nom, const std::string& contenu) {
        vttest::WriteBytes(dir.path() / nom, contenu);
        return (dir.path() / nom).string();
    };
    // The line holds a real tab and, further on, a backslash followed by "t". The cut happens at
    // the first one, and the second stays part of the name.
    ASSERT_TRUE(LitEnteteFichier(ecrit("tab.txt", "Code\tNom\\tx\r\n1\t2\r\n"), "TAB", "", false, noms));
    EXPECT_EQ(noms, (V{"Code", "Nom\\tx"})) << "TAB cuts on a real tab character";
    // 59999 bytes without any line end still read as one name, so a final line break is not
    // required. Together with the 60000-byte case below, this pins the limit: the header line has
    // to be shorter than 60000 bytes.
    ASSERT_TRUE(LitEnteteFichier(ecrit("presque.txt", std::string(59999, 'a')), ";", "", false, noms));
    EXPECT_EQ(noms.size(), 1u);

    // Failures leave the names as they were.
    noms = {"x"};
    // An empty first line is a failure even though the next one holds names: the reader does not
    // search further down for a header.
    EXPECT_FALSE(LitEnteteFichier(ecrit("vide.txt", "\r\nCode;Nom\r\n"), ";", "", false, noms));
    EXPECT_FALSE(LitEnteteFichier(ecrit("long.txt", std::string(60000, 'a') + "\r\n"), ";", "", false, noms));
    EXPECT_FALSE(LitEnteteFichier((dir.path() / "absent.txt").string(), ";", "", false, noms));
    // Checked once after all three failures: had any of them cleared or filled the vector, "x"
    // would no longer be its sole entry.
    EXPECT_EQ(noms, V{"x"});
}

} // namespace
