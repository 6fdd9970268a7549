// The languages dialog's model: the working copy, the languages offered in each character set,
// the language-code file's lines, and the order and checks applied when saving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LanguesDossier.h"
#include "support/TestSupport.h"

namespace {

using shell::TLangueDisponible;
using shell::TResultatSauveLangues;

// Builds a list that owns its entries, each named after its code ("nom FR" for FR) and none marked
// as default. Tests that need a default set it themselves.
TListeLangues Liste(std::initializer_list<const char*> codes)
{
    TListeLangues r;
    for (const char* c : codes)
        r.push_back(std::make_unique<TParamUneLangue>(c, std::string("nom ") + c));
    return r;
}

// Marks the default language with "*", as in "FR*", so that one comparison checks both the order
// and which entry is the default.
std::vector<std::string> Codes(const TListeLangues& l)
{
    std::vector<std::string> r;
    for (const auto& x : l)
        r.push_back(x->Code + (x->ParDefaut ? "*" : ""));
    return r;
}

// The same for offered languages, which carry no default mark.
std::vector<std::string> Codes(const std::vector<TLangueDisponible>& l)
{
    std::vector<std::string> r;
    for (const auto& x : l)
        r.push_back(x.code);
    return r;
}

// FR and EN receive fixed names, and GB is renamed to EN before it gets its name. DE keeps the
// name it has, and JA, without a name, stays without one. The copy has its own entries, so editing
// it leaves the dossier alone.
TEST(LanguesDossier, CopyTurnsGbIntoEnAndNamesFrAndEn)
{
    TParamLangues dossier;
    dossier.Langues.push_back(std::make_unique<TParamUneLangue>("FR", "", true));
    dossier.Langues.push_back(std::make_unique<TParamUneLangue>("GB", ""));
    dossier.Langues.push_back(std::make_unique<TParamUneLangue>("DE", "deutsch"));
    dossier.Langues.push_back(std::make_unique<TParamUneLangue>("JA", ""));
    const TListeLangues copie = shell::CopieLangues(dossier);
    ASSERT_EQ(copie.size(), 4u);
    EXPECT_EQ(Codes(copie), (std::vector<std::string>{"FR*", "EN", "DE", "JA"}));
    // The literal is split because "a" is a hexadecimal digit: in one piece it would be read as
    // part of the \xE7 escape.
    EXPECT_EQ(copie[0]->Nom, "Fran\xE7" "ais");
    EXPECT_EQ(copie[1]->Nom, "Anglais");
    EXPECT_EQ(copie[2]->Nom, "deutsch");
    EXPECT_EQ(copie[3]->Nom, "");
    // The dossier's own list is untouched.
    EXPECT_EQ(dossier.Langues[1]->Code, "GB");
}

TEST(LanguesDossier, WesternListOffersTheNineFixedLanguagesNotConfiguredSortedByCode)
{
    ASSERT_EQ(shell::LanguesOccidentales().size(), 9u);
    EXPECT_EQ(shell::LanguesOccidentales()[6], (TLangueDisponible{"NO", "Norv\xE9gien"}));
    const TListeLangues l = Liste({"FR", "EN"});
    // The program folder does not exist, which shows that the fixed list needs no file. Nine
    // languages less the configured FR and EN leave seven.
    EXPECT_EQ(Codes(shell::LanguesDisponibles(l, false, "/nulle/part")),
              (std::vector<std::string>{"DE", "ES", "IT", "NL", "NO", "PT", "SV"}));
}

TEST(LanguesDossier, LanguageCodeFileLines)
{
    // A lone CR ends a line, while a lone LF stays inside the name. Codes are trimmed and
    // upper-cased, a third column is ignored, and blank lines give nothing. A code without a tab
    // has an empty name, and the last line counts even without a line end.
    const std::string contenu = " ja\tJaponais\tJapanese \r\n"
                                "xx\r"
                                "\r\n   \r\n"
                                "zh\tChinois\nsuite\r\n"
                                "de\tAllemand";
    const std::vector<TLangueDisponible> l = shell::AnalyseCodesLangues(contenu);
    EXPECT_EQ(l, (std::vector<TLangueDisponible>{
                     {"JA", "Japonais"}, {"XX", ""}, {"ZH", "Chinois\nsuite"}, {"DE", "Allemand"}}));

    vttest::TempDir programme;
    vttest::WriteBytes(programme / "code-langue.ini", contenu);
    const TListeLangues dossier = Liste({"FR", "DE"});
    // DE is in the file but already configured, so it is not offered.
    EXPECT_EQ(Codes(shell::LanguesDisponibles(dossier, true, programme.str())),
              (std::vector<std::string>{"JA", "XX", "ZH"}));
    // A missing language-code file gives an empty list.
    EXPECT_TRUE(shell::LanguesDisponibles(dossier, true, programme.str() + "/absent").empty());
}

TEST(LanguesDossier, CodesThatLabelsCannotNameAreNotOffered)
{
    // "=" ends a label's code in config.conf; ":", ";" and "," split its line. (Upper-cased,
    // no code holds a token of the escapes.)
    const std::string contenu = "ja\tJaponais\r\n"
                                "f=r\tEgal\r\n"
                                "f:r\tDeux points\r\n"
                                "f;r\tPoint-virgule\r\n"
                                "f,r\tVirgule\r\n"
                                "zh-tw\tChinois";
    // A line whose code holds a separator is dropped whole, whatever its name. The hyphen in
    // "zh-tw" is allowed, so two of the six lines remain.
    EXPECT_EQ(shell::AnalyseCodesLangues(contenu),
              (std::vector<TLangueDisponible>{{"JA", "Japonais"}, {"ZH-TW", "Chinois"}}));
}

TEST(LanguesDossier, SavingOrdersStandardCodesFirstAndKeepsTheUsersOrder)
{
    // In UTF-8 the standard codes move ahead of the others and each group keeps its own order: ZH,
    // JA, NL, FR, KO gives NL, FR, then ZH, JA, KO. A list with no standard code, or with nothing
    // else, keeps its order.
    const struct {
        std::initializer_list<const char*> avant;
        bool utf8;
        std::vector<std::string> apres;
    } cas[] = {
        {{"EN", "JA", "FR"}, true, {"EN*", "FR", "JA"}},
        {{"JA", "DE"}, true, {"DE*", "JA"}},
        {{"ZH", "JA", "NL", "FR", "KO"}, true, {"NL*", "FR", "ZH", "JA", "KO"}},
        {{"JA", "ZH"}, true, {"JA*", "ZH"}},
        {{"DE", "FR"}, false, {"DE*", "FR"}},
    };
    for (const auto& c : cas) {
        TListeLangues l = Liste(c.avant);
        // The default is put on the last entry on purpose. The expected "*" on the first code
        // shows that saving gives the mark to whichever language ends at the head and takes it
        // from the old one: FR loses it to EN in the first row.
        l.back()->ParDefaut = true;
        EXPECT_EQ(shell::PrepareSauveLangues(l, true, c.utf8), TResultatSauveLangues::Prete);
        EXPECT_EQ(Codes(l), c.apres);
    }
}

TEST(LanguesDossier, SavingChecks)
{
    TListeLangues vide;
    // An empty list is refused even when it is marked as modified and the dossier is in UTF-8.
    EXPECT_EQ(shell::PrepareSauveLangues(vide, true, true), TResultatSauveLangues::AucuneLangue);
    TListeLangues l = Liste({"JA", "FR"});
    // JA would need UTF-8 here, but an unmodified list is reported as such first; the character
    // set matters only once there is something to save.
    EXPECT_EQ(shell::PrepareSauveLangues(l, false, false), TResultatSauveLangues::NonModifiee);
    EXPECT_EQ(shell::PrepareSauveLangues(l, true, false), TResultatSauveLangues::Utf8Requis);
    // The calls that did not give Prete must leave the list alone: FR has not moved ahead of JA
    // and no entry has become the default.
    EXPECT_EQ(Codes(l), (std::vector<std::string>{"JA", "FR"}));
}

} // namespace
