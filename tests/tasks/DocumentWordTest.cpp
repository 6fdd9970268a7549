// The document tasks' model: the stored forms of merge macros and zone updates, the numbered
// series removed whole, the Word editor's display rules and the plug-in path rule.
#include <gtest/gtest.h>

#include <tuple>

#include "qrb/StructQRB.h"
#include "tasks/DocumentWord.h"
#include "tasks/PluginsLiens.h"
#include "tasks/SeriesNumerotees.h"
#include "tests/qrb/EnvironnementQRB.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace vttest;

// Checks the rules behind the document tasks on plain values, without a window. Stored texts are
// parsed into records and written back, and numbered series are read from and rewritten in a block
// of the current document. The display rules take a state, correct it in place and return what is
// visible. Plug-in paths go from stored to shown form and back.
TEST(DocumentWord, MacroStoredFormsReadAndWrittenBack)
{
    struct Cas {
        const char* lu;
        TMacroWord macro;
        const char* reecrit;
    };
    const Cas cas[] = {
        {"NOM;TEXTE;10,0;CLIENTS.NOM", {"NOM", "TEXTE", "10", "0", "CLIENTS.NOM"}, "NOM;TEXTE;10,0;CLIENTS.NOM"},
        // The value keeps its ";" and ","; the older form with flag 1 reads as a memo.
        {"M;TABLEAU;5,1;'a;b,c'", {"M", "TABLEAU", "5", "1", "'a;b,c'"}, "M;TABLEAU;5,1;'a;b,c'"},
        {"OLD;1;'x;y'", {"OLD", "MEMO", "10", "0", "'x;y'"}, "OLD;MEMO;10,0;'x;y'"},
        {"OLD;0;v", {"OLD", "TEXTE", "10", "0", "v"}, "OLD;TEXTE;10,0;v"},
        // An empty width stays empty; missing parts read as empty.
        {"I;IMAGE1;,0;f", {"I", "IMAGE1", "", "0", "f"}, "I;IMAGE1;,0;f"},
        {"I;IMAGE2;7", {"I", "IMAGE2", "7", "", ""}, "I;IMAGE2;7,;"},
        {"SEUL", {"SEUL", "", "", "", ""}, "SEUL;;,;"},
    };
    // The rewritten text may differ from the stored one, but reading it again must give the same
    // record. So "OLD;1;'x;y'" becomes "OLD;MEMO;10,0;'x;y'" once and is stable from then on, and
    // "SEUL" gains its empty separators.
    for (const Cas& c : cas) {
        const TMacroWord m = LitMacroWord(c.lu);
        EXPECT_EQ(m, c.macro) << c.lu;
        EXPECT_EQ(EcritMacroWord(m), c.reecrit) << c.lu;
        EXPECT_EQ(LitMacroWord(EcritMacroWord(m)), m) << c.lu;
    }
    // The split is made at the first ";" only, so the quoted value keeps its own; a text that
    // starts with ";" gives an empty field name.
    const TZoneMajEncapsule z = LitZoneMajEncapsule("T.CHAMP;'a;b'");
    EXPECT_EQ(z, (TZoneMajEncapsule{"T.CHAMP", "'a;b'"}));
    EXPECT_EQ(EcritZoneMajEncapsule(z), "T.CHAMP;'a;b'");
    EXPECT_EQ(LitZoneMajEncapsule(";v"), (TZoneMajEncapsule{"", "v"}));
}

TEST(DocumentWord, SeriesReadToTheFirstGapAndRemovedWhole)
{
    EnvironnementQRB env;
    // Macro2 is absent, so reading stops after Macro1 although Macro3 exists. MacroX and Macro2b
    // share the prefix but do not end in a plain number, so they belong to no series.
    DocumentTaches doc(Classeur(Lien({"NomCle=W", "Macro1=a", "Macro3=c", "MacroX=garde", "Macro2b=garde",
                                      "InfoImage1=z=1", "InfoImage201=z=201", "Autre=1"})));
    TtplBlocQRB* bloc = doc.document.TrouveBlocNomCle(nullptr, "tpl_classeur_liens")->ChercheBloc("tpl_lien", true);
    EXPECT_EQ(LitSerieNumerotee(*bloc, "Macro"), std::vector<std::string>{"a"});
    // Writing first removes the old lines, Macro3 beyond the gap included, then appends the new
    // ones numbered from 1 at the end of the block, after Autre. A Macro3 left behind would join
    // the series again as soon as a second macro was written.
    EcritSerieNumerotee(*bloc, "Macro", {"x", "y"});
    // Removal does not stop at the gap as reading does: InfoImage201 goes along with InfoImage1.
    SupprimeSerieNumerotee(*bloc, "InfoImage");
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=W", "MacroX=garde", "Macro2b=garde", "Autre=1", "Macro1=x",
                                          "Macro2=y"})));
}

TEST(DocumentWord, DisplayRulesShowHideAndClearTheOptions)
{
    // Each case gives the state before the rules, the visibility expected from them and the state
    // they must leave.
    struct Cas {
        TEtatWord etat;
        TAffichageWord vu;
        TEtatWord apres;
    };
    const Cas cas[] = {
        // Opening: copy and PDF offered; nothing checked hides the two others.
        {{0, 0, true, false, false, true, true}, {true, true, true, true, true, false, false},
         {0, 0, true, false, false, false, false}},
        {{0, 0, true, false, true, true, true}, {true, true, true, true, true, true, true},
         {0, 0, true, false, true, true, true}},
        // Merged into the current record (arrangements 1 and 2): do-not-keep hidden and cleared.
        {{1, 0, true, true, false, true, true}, {false, false, true, true, true, false, true},
         {1, 0, true, true, false, false, true}},
        {{2, 0, false, true, false, true, false}, {true, false, false, true, true, true, true},
         {2, 0, false, true, false, true, false}},
        {{3, 0, true, true, false, true, false}, {false, true, true, true, true, true, true},
         {3, 0, true, true, false, true, false}},
        // Direct PDF or no opening: all four hidden and cleared.
        {{0, 1, true, true, true, true, true}, {true, true, true, false, false, false, false},
         {0, 1, true, false, false, false, false}},
        {{2, 2, false, true, true, true, true}, {true, false, false, false, false, false, false},
         {2, 2, false, false, false, false, false}},
    };
    for (const Cas& c : cas) {
        // The rules clear hidden options in the state they are given, so they work on a copy and
        // the case stays intact for the failure message.
        TEtatWord e = c.etat;
        const TAffichageWord v = AppliqueReglesWord(e);
        // With opening 0 and copy or PDF checked, NePasConserver is hidden in these cases only
        // where ModeleDansRepertoire and FusionneDansRepertoire are both false.
        const auto vu = std::tuple(v.ModeleDansRepertoire, v.FusionneDansRepertoire, v.PanneauMajFiche, v.Copie,
                                   v.Pdf, v.NePasConserver, v.Desactiver);
        const auto attendu = std::tuple(c.vu.ModeleDansRepertoire, c.vu.FusionneDansRepertoire, c.vu.PanneauMajFiche,
                                        c.vu.Copie, c.vu.Pdf, c.vu.NePasConserver, c.vu.Desactiver);
        EXPECT_EQ(vu, attendu) << c.etat.Arrangement << "/" << c.etat.Ouverture;
        // Only the four options are compared afterwards, since they are the part of the state that
        // hiding clears.
        EXPECT_EQ(std::tuple(e.Copie, e.Pdf, e.NePasConserver, e.Desactiver),
                  std::tuple(c.apres.Copie, c.apres.Pdf, c.apres.NePasConserver, c.apres.Desactiver))
            << c.etat.Arrangement << "/" << c.etat.Ouverture;
    }
}

TEST(DocumentWord, PluginPathShownWholeAndStoredBelowThePluginFolder)
{
    EXPECT_EQ(RepertoirePlugins("C:\\D"), "C:\\D\\system\\plugins\\");
    // The program folder may end in a backslash or not, and the shown path uses forward slashes
    // throughout.
    EXPECT_EQ(AffichePlugin("sous\\p.php", "C:\\D\\"), "C:/D/system/plugins/sous/p.php");
    // A path that is already complete ignores the folder passed in, here "X"; only its slashes
    // change.
    EXPECT_EQ(AffichePlugin("C:\\D\\system/plugins/p.php", "X"), "C:/D/system/plugins/p.php");
    // What follows "system/plugins/" is stored. A path outside that folder is stored whole, and so
    // is one spelled "System/Plugins", because the search respects case.
    EXPECT_EQ(StockePlugin("C:/D/system/plugins/sous/p.php"), "sous/p.php");
    EXPECT_EQ(StockePlugin("C:/autre/p.php"), "C:/autre/p.php");
    EXPECT_EQ(StockePlugin("C:/D/System/Plugins/p.php"), "C:/D/System/Plugins/p.php");
    for (const char* s : {"p.php", "a/b.php"})
        EXPECT_EQ(StockePlugin(AffichePlugin(s, "C:\\D")), s);
}

} // namespace
