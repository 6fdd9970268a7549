// The stored line of a quick-entry input object (escapes, combo part, the reader's tokens and
// position 8), the record-task value with its plug-in path, and the object dialog's plain rules.
#include <gtest/gtest.h>

#include <functional>

#include "inspector/ObjetSaisie.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

// Checks the text forms in which quick-entry objects and record tasks are stored, mostly as tables
// of cases. EcritObjetSaisie joins seven positions with ";" and, for COMBO or a filled ALPHA, adds
// an eighth made of six sub-fields joined with ","; LitObjetSaisie takes the line apart again, a
// backslash protecting separators inside a value. DecoupeTacheFiche and ComposeTacheFiche do the
// same for a plug-in path and its transmitted zones. The last test covers the dialog's conversions
// between words, indices and sorted columns.
TObjetSaisie Objet(const char* type, const char* nom, const std::function<void(TObjetSaisie&)>& regle = {})
{
    TObjetSaisie o;
    o.TypeSaisie = type;
    o.NomZone = nom;
    // The rule is optional, and calling an empty std::function throws std::bad_function_call.
    if (regle)
        regle(o);
    return o;
}

TEST(ObjetSaisie, WrittenLines)
{
    // In these literals "\\;" is one backslash followed by ";", the escaped form as stored.
    const std::pair<TObjetSaisie, const char*> cas[] = {
        // Seven positions, no combo part.
        {Objet("DATE", "NAISSANCE",
               [](TObjetSaisie& o) {
                   o.LibelleAssocie = "Né le"_utf8;
                   o.SaisieObligatoire = true;
                   // Set on a DATE to show that combo fields of such a type are not written,
                   // whatever they hold.
                   o.TablesCombo = "IGNOREE";
               }),
         "DATE;NAISSANCE;Né le;;;;1"_utf8},
        {Objet("ALPHA", "NOM"), "ALPHA;NOM;;;;;0"},
        // A combo always has its part, even empty: five commas and "0".
        {Objet("COMBO", "PAYS"), "COMBO;PAYS;;;;;0;,,,,,0"},
        // ";" of positions 2 to 6 escaped.
        {Objet("MEMO", "N;1",
               [](TObjetSaisie& o) {
                   o.LibelleAssocie = "Nom;complet";
                   o.FormuleInitialisation = "SI(A;B)";
                   o.FormuleCacheSi = "X;";
                   o.FormuleInhibeSi = ";Y";
               }),
         "MEMO;N\\;1;Nom\\;complet;SI(A\\;B);X\\;;\\;Y;0"},
        // Help table of two tables: the ";" between them escaped inside the combo part; "," of
        // sub-fields 2 to 5 escaped, and their ";" too.
        {Objet("ALPHA", "VILLE",
               [](TObjetSaisie& o) {
                   // Left unescaped, this ";" would end position 8 early and the reader would see
                   // PAYS as a ninth part.
                   o.TablesCombo = "VILLE;PAYS";
                   o.JointuresCombo = "VILLE.PID_PAYS=PAYS.ID_PAYS";
                   o.ColonnesAffichees = "VILLE.NOM(A)|PAYS.NOM";
                   o.ColonneStockage = "VILLE.NOM";
                   o.FiltreFixe = "VILLE.CP IN ('1','2');";
                   // Becomes the sixth sub-field, "1"; the empty COMBO above shows the "0" written
                   // when it is false.
                   o.ValeurVideOk = true;
               }),
         "ALPHA;VILLE;;;;;0;VILLE\\;PAYS,VILLE.PID_PAYS=PAYS.ID_PAYS,VILLE.NOM(A)|PAYS.NOM,VILLE.NOM,"
         "VILLE.CP IN ('1'\\,'2')\\;,1"},
    };
    for (const auto& [objet, ligne] : cas)
        EXPECT_EQ(EcritObjetSaisie(objet), ligne) << ligne;
}

TEST(ObjetSaisie, ReadLines)
{
    struct Cas {
        const char* ligne;
        std::function<void(const TObjetSaisie&)> verifie;
    };
    const Cas cas[] = {
        {"DATE;N;Nom\\;complet;F;C;I;1",
         [](const TObjetSaisie& o) {
             // Positions 4, 5 and 6 are the initialisation, hide and inhibit formulas, so "F;C;I"
             // puts "I" in FormuleInhibeSi.
             EXPECT_EQ(o.LibelleAssocie, "Nom;complet");
             EXPECT_EQ(o.FormuleInhibeSi, "I");
             EXPECT_TRUE(o.SaisieObligatoire);
         }},
        // No position 7: not mandatory; nothing trimmed; "1x" is not "1".
        {"ALPHA; N ", [](const TObjetSaisie& o) {
             EXPECT_EQ(o.NomZone, " N ");
             EXPECT_FALSE(o.SaisieObligatoire);
             EXPECT_EQ(o.FormuleCacheSi, "");
         }},
        {"ALPHA;N;;;;;1x", [](const TObjetSaisie& o) { EXPECT_FALSE(o.SaisieObligatoire); }},
        // Position 8 of another type than COMBO or ALPHA is ignored.
        {"DATE;N;;;;;0;T,J,C,S,F,1", [](const TObjetSaisie& o) {
             // Still the value set before reading: an ignored position 8 leaves the combo fields
             // as they were instead of clearing them.
             EXPECT_EQ(o.TablesCombo, "AVANT");
             EXPECT_FALSE(o.ValeurVideOk);
         }},
        // So is an empty position 8, and types are compared exactly.
        {"COMBO;N;;;;;0;", [](const TObjetSaisie& o) { EXPECT_EQ(o.TablesCombo, "AVANT"); }},
        {"combo;N;;;;;0;T", [](const TObjetSaisie& o) { EXPECT_EQ(o.TablesCombo, "AVANT"); }},
        // The combo part: ";" and "," escapes restored, missing sub-fields empty.
        {"ALPHA;V;;;;;0;A\\;B,J\\,K,C1|C2,S,F\\,G\\;,1", [](const TObjetSaisie& o) {
             EXPECT_EQ(o.TablesCombo, "A;B");
             EXPECT_EQ(o.JointuresCombo, "J,K");
             EXPECT_EQ(o.ColonnesAffichees, "C1|C2");
             EXPECT_EQ(o.ColonneStockage, "S");
             EXPECT_EQ(o.FiltreFixe, "F,G;");
             EXPECT_TRUE(o.ValeurVideOk);
         }},
        {"COMBO;P;;;;;0;PAYS", [](const TObjetSaisie& o) {
             // A combo part with a single sub-field still counts as read: the tables are replaced,
             // the missing joins come out empty and the missing flag false.
             EXPECT_EQ(o.TablesCombo, "PAYS");
             EXPECT_EQ(o.JointuresCombo, "");
             EXPECT_FALSE(o.ValeurVideOk);
         }},
        // Extra unescaped parts are passed over.
        {"COMBO;P;;;;;0;T,,,,,1;reste", [](const TObjetSaisie& o) { EXPECT_TRUE(o.ValeurVideOk); }},
        {"", [](const TObjetSaisie& o) { EXPECT_EQ(o.TypeSaisie, ""); }},
    };
    for (const Cas& c : cas) {
        TObjetSaisie o;
        // A marker that tells "position 8 was ignored" from "position 8 was read as empty"; a
        // default object could not show the difference.
        o.TablesCombo = "AVANT";
        LitObjetSaisie(o, c.ligne);
        SCOPED_TRACE(c.ligne);
        c.verifie(o);
    }
}

TEST(ObjetSaisie, TextObjectTextKeepsEveryWrittenLine)
{
    // Only lines in the writer's own form can come back identical. A short one such as "ALPHA;NOM"
    // would return as "ALPHA;NOM;;;;;0".
    const char* lignes[] = {
        "DATE;NAISSANCE;Né le;;;;1"_utf8,
        "COMBO;PAYS;;;;;0;,,,,,0",
        "MEMO;N\\;1;Nom\\;complet;SI(A\\;B);X\\;;\\;Y;0",
        "ALPHA;VILLE;;;;;0;VILLE\\;PAYS,J\\,K,VILLE.NOM(A)|PAYS.NOM,VILLE.NOM,F\\,G\\;,1",
        "CHECK;ACTIF;Actif;1;[A]=1;;0",
    };
    for (const char* l : lignes) {
        // A new object for each line, since the reader leaves combo fields alone when position 8
        // is absent and values would carry over from the previous line.
        TObjetSaisie o;
        LitObjetSaisie(o, l);
        EXPECT_EQ(EcritObjetSaisie(o), l);
    }
    // A list: read in order, written back, copied deeply.
    const std::vector<std::string> stockees(std::begin(lignes), std::end(lignes));
    TListeObjetsSaisie objets = LitObjetsSaisie(stockees);
    TListeObjetsSaisie copies = CopieObjetsSaisie(objets);
    // Changes the copy before the original list is checked: had the two lists shared their
    // objects, "AUTRE" would appear in both checks below.
    copies[0]->NomZone = "AUTRE";
    EXPECT_EQ(EcritObjetsSaisie(objets), stockees);
    EXPECT_EQ(objets[0]->NomZone, "NAISSANCE");
}

TEST(ObjetSaisie, RecordTaskValueAndPluginPath)
{
    struct Cas {
        const char* valeur;
        const char* dossier;
        bool cti;
        TTacheFiche attendu;
    };
    const Cas cas[] = {
        {"", "/d/crm", false, {"", ""}},
        {"saisie/enreg.php|NOM;DATE,D", "/d/crm", false, {"/d/crm/system/plugins/saisie/enreg.php", "NOM;DATE,D"}},
        {"enreg.php|NOM", "/d/crm/", true, {"/d/crm/system/plugins/enreg.php", ""}},
        {"a\\b.php", "\\d\\crm", false, {"/d/crm/system/plugins/a/b.php", ""}},
    };
    // The path is the dossier, "/system/plugins/" and the part before "|", with "\" turned into
    // "/" and no doubled slash after "/d/crm/". An empty value gives an empty path, not the bare
    // folder. With cti set, the zones after "|" are dropped.
    for (const Cas& c : cas) {
        const TTacheFiche t = DecoupeTacheFiche(c.valeur, c.dossier, c.cti);
        EXPECT_EQ(t.Fichier, c.attendu.Fichier) << c.valeur;
        EXPECT_EQ(t.ZonesTransmises, c.attendu.ZonesTransmises) << c.valeur;
    }

    struct Retour {
        TTacheFiche tache;
        bool cti;
        const char* valeur;
    };
    // The way back: the plug-in folder is cut from the path and the zones follow "|" when there
    // are some. The second row has none, so its value ends at the file name.
    const Retour retours[] = {
        {{"/d/crm/system/plugins/saisie/enreg.php", "NOM;DATE,D"}, false, "saisie/enreg.php|NOM;DATE,D"},
        // The folder is removed without regard to case; "\" become "/".
        {{"/D/CRM/System/Plugins/sous\\enreg.php", ""}, false, "sous/enreg.php"},
        // Never a "|" part in telephony mode.
        {{"/d/crm/system/plugins/cti.php", "NOM"}, true, "cti.php"},
        // Outside the plug-in folder: the full path, with "/".
        {{"C:\\ailleurs\\enreg.php", "NOM"}, false, "C:/ailleurs/enreg.php|NOM"},
    };
    for (const Retour& r : retours)
        EXPECT_EQ(ComposeTacheFiche(r.tache, "/d/crm", r.cti), r.valeur) << r.valeur;
}

TEST(ObjetSaisie, DialogRulesOfTypesAndDisplayedColumns)
{
    namespace sr = saisie_rapide;
    // Unknown, empty and differently cased words fall back to index 0, the same as ALPHA, so the
    // index alone does not tell whether the word was recognised.
    const std::pair<const char*, int> types[] = {{"ALPHA", 0}, {"DATE", 1}, {"NUMERIQUE", 2}, {"HEURE", 3},
                                                 {"COMBO", 4}, {"CHECK", 5}, {"MEMO", 6},      {"combo", 0},
                                                 {"", 0},      {"AUTRE", 0}};
    for (const auto& [mot, indice] : types)
        EXPECT_EQ(sr::IndiceType(mot), indice) << mot;

    struct Item {
        const char* texte;
        const char* colonne;
        sr::Tri sens;
        bool sansParenthese;
    };
    // "(D)" sorts descending and another letter such as "(X)" counts as ascending; without a
    // parenthesis there is no sort and SansParenthese is set. Spaces around the column name are
    // removed, as " A.NOM (D)" shows.
    const Item items[] = {
        {"A.NOM(A)", "A.NOM", sr::Tri::Ascendant, false},
        {" A.NOM (D)", "A.NOM", sr::Tri::Descendant, false},
        {"A.NOM(X)", "A.NOM", sr::Tri::Ascendant, false},
        {"A.NOM", "A.NOM", sr::Tri::Aucun, true},
    };
    for (const Item& i : items) {
        const sr::TColonneTri c = sr::LitColonneTri(i.texte);
        EXPECT_EQ(c.Colonne, i.colonne) << i.texte;
        EXPECT_EQ(c.Sens, i.sens) << i.texte;
        EXPECT_EQ(c.SansParenthese, i.sansParenthese) << i.texte;
    }

    using C = std::vector<std::pair<std::string, sr::Tri>>;
    // The third entry has no column, so it vanishes with its separator and its sort, leaving
    // "A.Y|A.Z(D)" with a single "|". Tri::Aucun adds no suffix.
    EXPECT_EQ(sr::ComposeColonnesAffichees(C{{"A.X", sr::Tri::Ascendant}, {"A.Y", sr::Tri::Aucun}, {"", sr::Tri::Descendant},
                                             {"A.Z", sr::Tri::Descendant}}),
              "A.X(A)|A.Y|A.Z(D)");
    // Column 1 empty, column 2 set: the value begins with "|".
    EXPECT_EQ(sr::ComposeColonnesAffichees(C{{"", sr::Tri::Aucun}, {"A.Y", sr::Tri::Aucun}}), "|A.Y");
}

} // namespace
