// The translation of QRB lines: zone lines, blocks of menu items, palette items and tabs, the
// "already translated" test, GB read as EN, escaped commas, whole files before and after, and
// the answer of the translation script.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/TraductionTextes.h"

namespace {

using shell::TContexteTraduction;

// Translates by a table; records what was sent.
struct Traducteur {
    // Chosen answers by source text; a text not listed here comes back between angle brackets.
    std::map<std::string, std::string> table;
    std::vector<std::string> envoyes;
    // When true, every request is refused, after its text has been recorded.
    bool echec = false;
    // The callback keeps a pointer to this object, so the translator must outlive the context. It
    // reads `table` and `echec` at each request, so changes made after this call still take
    // effect.
    TContexteTraduction Contexte(const char* source, const char* cible, bool forcer = false)
    {
        TContexteTraduction c;
        c.source = source;
        c.cible = cible;
        c.forcer = forcer;
        c.demande = [this](const std::string& texte, std::string& traduction) {
            envoyes.push_back(texte);
            if (echec)
                return false;
            // The count is tested first because indexing a missing key would insert an empty
            // translation into the table.
            traduction = table.count(texte) ? table[texte] : "<" + texte + ">";
            return true;
        };
        return c;
    }
};

// Runs a whole file through the three steps: split into lines, translate them in place, join them
// again. The tests can then compare complete file contents, line ends included.
std::string Traduit(const std::string& fichier, const TContexteTraduction& c)
{
    // Tells whether the last line had a line end; handed on to the join so that a file without one
    // does not gain it.
    bool finale = false;
    std::vector<std::string> lignes = shell::DecoupeLignes(fichier, &finale);
    shell::TraduitLignes(lignes, c);
    return shell::JoinLignes(lignes, finale);
}

TEST(TraductionTextes, ZoneLines)
{
    Traducteur t;
    // The keys hold plain commas: a text is unescaped before it is sent, and the answer's own
    // commas are escaped again when written, as in "Hello\\, madam".
    t.table = {{"Bonjour, madame", "Hello, madam"}, {"Aide", "Help"}};
    // Each row gives a line, the expected result and the texts that must be sent. The rows also
    // fix where a new entry goes: after the source entry when another entry follows it, as with
    // "Left=1", but before it when the source closes the line, as with "BulleAide|FR=Aide]".
    const struct {
        const char* avant;
        const char* source;
        const char* cible;
        bool forcer;
        const char* apres;
        std::vector<std::string> envoyes;
    } cas[] = {
        {"    [Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=F1,Texte|FR=Bonjour\\, madame,BulleAide|FR=Aide]", "FR", "EN",
         false,
         "    [Type=OBJET_LIBELLE_HTML,Id=L1,IdContainer=F1,Texte|FR=Bonjour\\, madame,Texte|EN=Hello\\, madam,"
         "BulleAide|EN=Help,BulleAide|FR=Aide]",
         {"Bonjour, madame", "Aide"}},
        // Already translated: not sent again, unless forced.
        {"[Type=B,Id=1,Texte|FR=Oui,Texte|EN=Yes,Left=1]", "FR", "EN", false,
         "[Type=B,Id=1,Texte|FR=Oui,Texte|EN=Yes,Left=1]", {}},
        {"[Type=B,Id=1,Texte|FR=Oui,Texte|EN=Yes,Left=1]", "FR", "EN", true,
         "[Type=B,Id=1,Texte|FR=Oui,Texte|EN=<Oui>,Left=1]", {"Oui"}},
        // An empty target counts as not translated.
        {"[Type=B,Id=1,Texte|FR=Oui,Texte|EN=,Left=1]", "FR", "EN", false,
         "[Type=B,Id=1,Texte|FR=Oui,Texte|EN=<Oui>,Left=1]", {"Oui"}},
        // GB is written back as EN, whatever the target; with EN as target it is the translation.
        {"[Type=B,Id=1,Texte|FR=Bonjour,Texte|GB=Hello,Left=1]", "FR", "DE", false,
         "[Type=B,Id=1,Texte|FR=Bonjour,Texte|EN=Hello,Texte|DE=<Bonjour>,Left=1]", {"Bonjour"}},
        {"[Type=B,Id=1,Texte|FR=Bonjour,Texte|GB=Hello,Left=1]", "FR", "EN", false,
         "[Type=B,Id=1,Texte|FR=Bonjour,Texte|EN=Hello,Left=1]", {}},
        // No source text, an empty one, or a line that is not a zone: unchanged.
        {"[Type=B,Id=1,Texte|DE=Hallo]", "FR", "EN", false, "[Type=B,Id=1,Texte|DE=Hallo]", {}},
        {"[Type=B,Id=1,Texte|FR=,Left=1]", "FR", "EN", false, "[Type=B,Id=1,Texte|FR=,Left=1]", {}},
        {"    Texte|FR=Bonjour", "FR", "EN", false, "    Texte|FR=Bonjour", {}},
        {"[Type=B,Id=1,TexteBouton|FR=Valider]", "FR", "ES", false,
         "[Type=B,Id=1,TexteBouton|ES=<Valider>,TexteBouton|FR=Valider]", {"Valider"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        // One translator serves all rows, so the texts recorded for the previous row must go
        // first.
        t.envoyes.clear();
        EXPECT_EQ(Traduit(std::string(c.avant) + "\r\n", t.Contexte(c.source, c.cible, c.forcer)),
                  std::string(c.apres) + "\r\n");
        // Checked apart from the line, since an unchanged line alone would not show that no
        // request was made.
        EXPECT_EQ(t.envoyes, c.envoyes);
    }
}

TEST(TraductionTextes, FailedRequestLeavesTheLine)
{
    Traducteur t;
    t.echec = true;
    // The escaped comma matters: the line must come back with its backslash, although the text was
    // unescaped for the request.
    const std::string ligne = "[Type=B,Id=1,Texte|FR=Oui\\, non,Left=1]\r\n";
    EXPECT_EQ(Traduit(ligne, t.Contexte("FR", "EN")), ligne);
    // Shows that the request was really made and refused, not skipped.
    EXPECT_EQ(t.envoyes, (std::vector<std::string>{"Oui, non"}));
}

TEST(TraductionTextes, WholeFileWithBlocks)
{
    Traducteur t;
    // Blocks opened by an item or tab line and closed by "[/tpl_config]" hold one text per line,
    // unlike zones, which keep all their entries inside one bracketed line. The four blocks cover
    // a missing target, one already present, an empty one and an empty source.
    const std::string avant =
        "[tpl_general]\r\n"
        "    Titre=Essai\r\n"
        "[/tpl_general]\r\n"
        "[tpl_item_menu]\r\n"
        "    Texte|FR=Fichier\\, ouvrir\r\n"
        "    BulleAide|FR=Ouvre un fichier,Autre=1\r\n"
        "[/tpl_config]\r\n"
        "[tpl_item_palette]\r\n"
        "    BulleAide|FR=Palette\r\n"
        "    BulleAide|EN=Palette already\r\n"
        "[/tpl_config]\r\n"
        "[tpl_onglet]\r\n"
        "    Texte|FR=Onglet\r\n"
        "    Texte|EN=\r\n"
        "[/tpl_config]\r\n"
        "[tpl_onglet]\r\n"
        "    Texte|FR=\r\n"
        "[/tpl_config]\r\n"
        "[tpl_formulaire]\r\n"
        "    [Type=OBJET_LIBELLE_HTML,Id=L1,Texte|FR=Nom,Left=5]\r\n"
        "[/tpl_formulaire]\r\n";
    // Missing targets are added at the end of their block, just before its closing line and in
    // source order, while an empty target is filled where it stands. A value stops at the first
    // unescaped comma, so "Ouvre un fichier,Autre=1" sends "Ouvre un fichier" and the new line
    // carries no "Autre".
    const std::string apres =
        "[tpl_general]\r\n"
        "    Titre=Essai\r\n"
        "[/tpl_general]\r\n"
        "[tpl_item_menu]\r\n"
        "    Texte|FR=Fichier\\, ouvrir\r\n"
        "    BulleAide|FR=Ouvre un fichier,Autre=1\r\n"
        "    Texte|EN=<Fichier\\, ouvrir>\r\n"
        "    BulleAide|EN=<Ouvre un fichier>\r\n"
        "[/tpl_config]\r\n"
        "[tpl_item_palette]\r\n"
        "    BulleAide|FR=Palette\r\n"
        "    BulleAide|EN=Palette already\r\n"
        "[/tpl_config]\r\n"
        "[tpl_onglet]\r\n"
        "    Texte|FR=Onglet\r\n"
        "    Texte|EN=<Onglet>\r\n"
        "[/tpl_config]\r\n"
        "[tpl_onglet]\r\n"
        "    Texte|FR=\r\n"
        "[/tpl_config]\r\n"
        "[tpl_formulaire]\r\n"
        "    [Type=OBJET_LIBELLE_HTML,Id=L1,Texte|FR=Nom,Texte|EN=<Nom>,Left=5]\r\n"
        "[/tpl_formulaire]\r\n";
    EXPECT_EQ(Traduit(avant, t.Contexte("FR", "EN")), apres);
    // Requests follow file order. "Palette" is missing because its English text exists, and the
    // second tab because its French text is empty.
    EXPECT_EQ(t.envoyes, (std::vector<std::string>{"Fichier, ouvrir", "Ouvre un fichier", "Onglet", "Nom"}));
    // A second run finds everything translated.
    t.envoyes.clear();
    // Feeds the expected result back in: nothing may be added twice, and no request may be made.
    EXPECT_EQ(Traduit(apres, t.Contexte("FR", "EN")), apres);
    EXPECT_TRUE(t.envoyes.empty());
}

TEST(TraductionTextes, LinesOfAnyLengthAndLineEnds)
{
    Traducteur t;
    // A text of 100,000 characters must pass whole, both as source and inside its translation.
    const std::string long_(100000, 'a');
    // Mixes the three line ends: CR LF after the zone, a lone LF between "fin" and "suite", a lone
    // CR before "sans fin", and nothing at the end.
    const std::string avant = "[Type=B,Id=1,Texte|FR=" + long_ + ",Left=1]\r\nfin\nsuite\rsans fin";
    // Starts true, so the check below proves that the split wrote false.
    bool finale = true;
    const std::vector<std::string> lignes = shell::DecoupeLignes(avant, &finale);
    // The three lines are the zone, "fin\nsuite" as one line, and "sans fin".
    EXPECT_EQ(lignes.size(), 3u);
    EXPECT_FALSE(finale);
    // A lone CR ends a line and is written back as CR LF; a lone LF stays inside its line.
    EXPECT_TRUE(Traduit(avant, t.Contexte("FR", "EN")) ==
                "[Type=B,Id=1,Texte|FR=" + long_ + ",Texte|EN=<" + long_ + ">,Left=1]\r\nfin\nsuite\r\nsans fin");
}

TEST(TraductionTextes, AnswerOfTheScriptAndHexText)
{
    std::string traduction = "x", erreur;
    // The "OK|" prefix marks success and is removed from the translation.
    EXPECT_TRUE(shell::LitReponseTraduction("OK|Good morning", traduction, erreur));
    EXPECT_EQ(traduction, "Good morning");
    // An empty answer also counts as success and clears the translation left by the call before.
    EXPECT_TRUE(shell::LitReponseTraduction("", traduction, erreur));
    EXPECT_EQ(traduction, "");
    // An answer that is neither empty nor prefixed by "OK|" is a failure, and its whole text
    // becomes the error message.
    EXPECT_FALSE(shell::LitReponseTraduction("ERR quota", traduction, erreur));
    EXPECT_EQ(erreur, "ERR quota");
    // Two upper-case digits per byte, spaces and commas included; E9 stays a single byte.
    EXPECT_EQ(shell::EncodeHexa("Caf\xE9, a"), "436166E92C2061");
}

} // namespace
