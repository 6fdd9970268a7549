// Model bodies: substitution, dossier casing, condition blocks, macro conditions, the back move,
// the line reader and the classification of a model's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/ParamGeneraux.h"
#include "models/CorpsModele.h"
#include "models/LectureModele.h"
#include "platform/Services.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

namespace {

// Each pair is written name first, while Ajoute takes the value first, so the loop swaps them.
// Tests look values up by name, so keep both orders as they are.
TListeStrings Variables(std::initializer_list<std::pair<const char*, const char*>> paires)
{
    TListeStrings v(true);
    for (const auto& [nom, valeur] : paires)
        v.Ajoute(valeur, nom);
    return v;
}

// Numbers the lines from 1, as a file read from disk would be. Tests that expect "ligne 4" or a
// Numero of 13 depend on this count.
TCorpsModele Corps(std::initializer_list<const char*> lignes)
{
    TCorpsModele c;
    int n = 0;
    for (const char* l : lignes)
        c.push_back({l, ++n});
    return c;
}

// Installs general settings of the given character set for the test's life.
class Generaux {
public:
    // The previous pointer is saved before the global is redirected, so one instance can follow
    // another in the same test without losing the original settings.
    explicit Generaux(const char* charset) : precedent_(ParamGeneraux)
    {
        generaux_.CharSet = charset;
        ParamGeneraux = &generaux_;
    }
    // The destructor body runs before the members are destroyed, so the global stops pointing at
    // generaux_ while that object still exists.
    ~Generaux() { ParamGeneraux = precedent_; }

private:
    TParamGeneraux generaux_;
    TParamGeneraux* precedent_;
};

TEST(SubstitueVariables, ReplacesTokensAsTheRoundsSay)
{
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "c" of "cole" is one. The same split recurs wherever an accented byte precedes such
    // a letter.
    const TListeStrings v = Variables({{"NOM", "\xE9" "cole"},   // école, 8-bit
                                       {"A", "%%B%%"},
                                       {"B", "fin"},
                                       {"", "vide"},
                                       {"X", "x%%X%%"},
                                       {"Y", "%%Z%%"},
                                       {"Z", "%%Y%%"}});
    struct Cas {
        const char* texte;
        std::string attendu;
    };
    // "%%A%%" needs two rounds: the first gives "%%B%%", the second "fin". With "!" before the
    // name, the value is put in upper case, accented letter included.
    const Cas cas[] = {
        {"Total %%!NOM%% (%%NOM%%)", "Total \xC9" "COLE (\xE9" "cole)"},
        {"a%%b", "a%%b"},                          // a lone "%%" stays
        {"%%INCONNU%%-", "-"},                     // unknown: nothing
        {"<%%%%>", "<vide>"},                      // empty name, and a variable of that name
        {"%%B%%+%%B%%", "fin+fin"},                // every occurrence in one round
        {"%%A%%", "fin"},                          // a value holding a token is followed
        {"%%nom%%", ""},                           // names are case-sensitive
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SubstitueVariables(c.texte, v), c.attendu) << c.texte;
}

TEST(SubstitueVariables, ATokenThatComesBackEndsAndStaysInPlace)
{
    const TListeStrings v = Variables({{"X", "x%%X%%"}, {"Y", "%%Z%%"}, {"Z", "%%Y%%"}, {"B", "b"}});
    const std::string r = SubstitueVariables("%%X%%|%%B%%", v);
    // Only the survival of the token is checked, not how many "x" pile up before it, so the number
    // of rounds can change without breaking the test.
    EXPECT_NE(r.find("%%X%%"), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 2), "|b");   // the other tokens are still replaced
    const std::string cycle = SubstitueVariables("%%Y%%", v);
    // Y and Z stand for each other, so which token remains depends on the round where substitution
    // stops. Either is accepted, but an empty result is not.
    EXPECT_TRUE(cycle == "%%Y%%" || cycle == "%%Z%%") << cycle;
}

TEST(CasseDossier, FollowsTheDossierCodePageAndKeepsUtf8Whole)
{
    {
        // The bytes 0x9C and 0x8C are œ and Œ in Windows-1252, not in ISO-8859-15, so this case
        // expects that table's casing under the ISO name. The inner braces restore the global
        // before the UTF-8 settings are installed.
        Generaux g("ISO-8859-15");
        EXPECT_EQ(MajusculesDossier("\xE9t\xE9 \x9C"), "\xC9T\xC9 \x8C");   // été œ
        EXPECT_EQ(MinusculesDossier("CLIENTS\xC9"), "clients\xE9");
    }
    {
        Generaux g("UTF-8");
        // "été œ" in UTF-8: 0xC3 0xA9 ... ; ANSI casing of the bytes would break the sequences.
        EXPECT_EQ(MajusculesDossier("\xC3\xA9t\xC3\xA9 \xC5\x93"), "\xC3\x89T\xC3\x89 \xC5\x92");
        EXPECT_EQ(MinusculesDossier("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
        // Text that is not UTF-8 is cased through the 8-bit table.
        EXPECT_EQ(MajusculesDossier("\xE9"), "\xC9");
        // The character set reaches SubstitueVariables through the installed settings, not an
        // argument: the two-byte é becomes the two-byte É.
        const TListeStrings v = Variables({{"NOM", "\xC3\xA9" "cole"}});
        EXPECT_EQ(SubstitueVariables("%%!NOM%%", v), "\xC3\x89" "COLE");
    }
}

TEST(CorpsModele, ConditionBlocksAreResolvedWithoutNesting)
{
    const TListeStrings v = Variables({{"OUI", "1"}, {"NOM", "n"}});
    struct Cas {
        TCorpsModele corps;
        std::vector<std::string> attendu;
    };
    // In the third case the false block drops "A", the inner opening tag and "B", and the first
    // closing tag ends it. "C" is therefore kept, and the second closing tag has no effect. The
    // last case shows that a true block left open keeps its lines to the end.
    const Cas cas[] = {
        {Corps({"A", "<CONDITION='1'='2'>", "B", "</CONDITION>", "C"}), {"A", "C"}},
        {Corps({"A", "<CONDITION='%%OUI%%'='1'>", "B=%%NOM%%", "</CONDITION>", "C"}), {"A", "B=n", "C"}},
        {Corps({"<CONDITION='1'='2'>", "A", "<CONDITION='1'='1'>", "B", "</CONDITION>", "C", "</CONDITION>", "D"}),
         {"C", "D"}},
        {Corps({"<CONDITION='a=b'='a=b'>", "A"}), {"A"}},   // further "=" belong to the formula
    };
    for (const Cas& c : cas) {
        std::vector<std::string> lignes;
        int numero = 0;
        ASSERT_EQ(ResoutCorpsModele(c.corps, v, lignes, numero), EchecCorps::Aucun);
        EXPECT_EQ(lignes, c.attendu);
    }
}

TEST(CorpsModele, AnUnreadableConditionWritesNothingAndNamesTheLine)
{
    vttest::TempDir dossier;
    vttest::FauxServiceMessages messages;
    // Declared after the fake it points to, so it is destroyed first and the installed service
    // never outlives its object.
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    const std::string cible = (dossier / "sortie.qrb").string();
    vttest::WriteBytes(cible, "ancien\r\n");
    const TCorpsModele corps = Corps({"A", "<CONDITION='1'='1'>", "B", "<CONDITION=(1>", "C"});
    EXPECT_FALSE(EcritCorpsModele(cible, corps, TListeStrings(true), "modele.qrb_central"));
    EXPECT_EQ(vttest::ReadBytes(cible), "ancien\r\n");
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().texte, "Condition illisible dans le fichier <modele.qrb_central>, ligne 4");
}

TEST(CorpsModele, WritesKeptLinesWithCrLfAndReportsAWriteFailure)
{
    vttest::TempDir dossier;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    const std::string cible = (dossier / "sortie.qrb").string();
    ASSERT_TRUE(EcritCorpsModele(cible, Corps({"[tpl_general]", "", "%%V%%"}), Variables({{"V", "v"}})));
    EXPECT_EQ(vttest::ReadBytes(cible), "[tpl_general]\r\n\r\nv\r\n");

    // The parent directory does not exist, so the file cannot be created.
    const std::string impossible = (dossier / "absent" / "sortie.qrb").string();
    EXPECT_FALSE(EcritCorpsModele(impossible, Corps({"A"}), TListeStrings(true)));
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().texte, "Impossible d'\xE9" "crire le fichier <" + impossible + ">");
}

TEST(EvalueConditionMacro, AppliesWithoutConditionWhenTrueAndWhenUnreadable)
{
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    const TListeStrings v = Variables({{"T", "1"}});
    struct Cas {
        const char* macro;
        bool attendu;
    };
    const Cas cas[] = {
        {"dlg-type=STORE_AUTO_DATA", true},
        {"dlg-type=X;dlg-condition='%%T%%'='1'", true},
        {"dlg-type=X;dlg-condition='%%T%%'='0'", false},
        {"dlg-type=X;dlg-condition=('1'", true},
    };
    for (const Cas& c : cas) {
        // A new list for each row keeps a dlg-condition from an earlier row out of the next
        // result.
        TListeStrings p(true);
        DecoupeMacro(c.macro, p);
        EXPECT_EQ(EvalueConditionMacro(p, v), c.attendu) << c.macro;
    }
}

TEST(RetourMacroInteractive, GivesTheIndexBeforeTheNearestInteractiveMacro)
{
    const std::vector<std::string> macros = {"dlg-type=STORE_AUTO_DATA", "dlg-type=MONO_TABLE_BDD",
                                             "dlg-type=STORE_AUTO_DATA", "dlg-type=CHAMPS_BDD",
                                             "dlg-type=STORE_AUTO_DATA;dlg-titre=AFFICHE_MESSAGE"};
    // From index 3 the nearest interactive macro before it is MONO_TABLE_BDD at 1, which gives 0.
    // From index 1 only a STORE_AUTO_DATA precedes, hence -1.
    EXPECT_EQ(RetourMacroInteractivePrecedente(macros, 3), 0);
    EXPECT_EQ(RetourMacroInteractivePrecedente(macros, 1), -1);
    EXPECT_EQ(RetourMacroInteractivePrecedente(macros, 0), -1);
    // The search starts at 5, just past the last entry. AFFICHE_MESSAGE in the title at index 4
    // matches, giving 3; if titles were ignored, CHAMPS_BDD at 3 would give 2.
    EXPECT_EQ(ChercheMacroPrecedente(macros, 5), 3);   // a word in a title counts
}

TEST(LectureModele, MacroPairsSplitAtTheFirstEqualsOptionPairsAtEveryEquals)
{
    TListeStrings p(true);
    DecoupeMacro("dlg-type=A;dlg-condition='a'='b';dlg-type=B;seul", p);
    EXPECT_EQ(*p.ChercheCle("dlg-type"), "B");   // the later key wins
    EXPECT_EQ(*p.ChercheCle("dlg-condition"), "'a'='b'");
    EXPECT_EQ(*p.ChercheCle("seul"), "");
    // The list is reused on purpose: the null lookup of dlg-condition below shows that the split
    // discards earlier pairs.
    DecoupeOption("dlg-type=AFFICHE_MESSAGE;dlg-message=a=b", p);
    EXPECT_EQ(*p.ChercheCle("dlg-message"), "a");
    EXPECT_EQ(p.ChercheCle("dlg-condition"), nullptr);
}

TEST(LectureModele, LinesAreClassifiedInTheirOrder)
{
    const TCorpsModele lignes = Corps({
        "[tpl_general]",
        "<DEBUT_MACROS>",
        "<MACRO>dlg-type=STORE_AUTO_DATA;dlg-var1=A;dlg-set-data=1</MACRO> reste",
        "pas une macro",
        "x<MACRO>dlg-type=AFFICHE_MESSAGE</MACRO>",
        "<MACRO>sans fin",
        "<FIN_MACROS>",
        "<DEBUT_OPTIONS>",
        "<OPTION>dlg-type=CREATION_BOUTON_APPELANT</OPTION>",
        "<OPTION>dlg-type=AFFICHE_MESSAGE;dlg-message=m</OPTION>",
        "<FIN_OPTIONS>",
        "",
        "[/tpl_general]",
    });
    TModeleScript m;
    ClasseLignesModele(lignes, "CREATION_BOUTON_APPELANT", m);
    // Only the line that starts with the tag and closes it is kept, without its trailing text. The
    // other three lines inside the macro block are dropped, not moved to the body.
    EXPECT_EQ(m.Macros, std::vector<std::string>{"dlg-type=STORE_AUTO_DATA;dlg-var1=A;dlg-set-data=1"});
    // The option whose dlg-type equals the second argument is left out.
    EXPECT_EQ(m.Options, std::vector<std::string>{"dlg-type=AFFICHE_MESSAGE;dlg-message=m"});
    ASSERT_EQ(m.Corps.size(), 3u);
    EXPECT_EQ(m.Corps[0].Texte, "[tpl_general]");
    EXPECT_EQ(m.Corps[1].Texte, "");
    // Body lines keep their position in the whole model, here 13, so messages can still name the
    // right line after the blocks are removed.
    EXPECT_EQ(m.Corps[2].Numero, 13);
}

TEST(LectureModele, ReadsTrimmedLinesEndingAtCrAndStopsAtALongLine)
{
    vttest::TempDir dossier;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&messages);
    const std::string chemin = (dossier / "m.txt").string();
    vttest::WriteBytes(chemin, "  a \r\n\tb\rc\nd\r\n");
    // The initial line shows that a successful read replaces the content instead of appending to
    // it.
    TCorpsModele lignes = Corps({"avant"});
    ASSERT_TRUE(LitLignesModele(chemin, lignes));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].Texte, "a");
    EXPECT_EQ(lignes[1].Texte, "b");
    EXPECT_EQ(lignes[2].Texte, "c\nd");   // a lone LF does not end a line

    // A line of exactly LongueurMaximaleLigneModele characters is already refused, so the longest
    // accepted line is shorter than the constant.
    vttest::WriteBytes(chemin, "a\r\n" + std::string(LongueurMaximaleLigneModele, 'x') + "\r\nb\r\n");
    EXPECT_FALSE(LitLignesModele(chemin, lignes));
    EXPECT_EQ(lignes.size(), 3u);   // left as it was
    EXPECT_EQ(messages.messages.back().texte, "Ligne trop longue dans le fichier <" + chemin + ">, ligne 2");

    EXPECT_FALSE(LitLignesModele((dossier / "absent").string(), lignes));
    EXPECT_EQ(messages.messages.back().texte, "Mod\xE8le inexistant : <" + (dossier / "absent").string() + ">");
}

} // namespace
