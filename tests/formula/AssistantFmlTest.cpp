// The wizard frame without widgets: the composition of a returned text with its refusals, the
// default composition of the arguments and the call that the editor inserts.
#include <gtest/gtest.h>

#include "formula/AssistantFml.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

// Arguments as the later wizards describe them: Extrait's text, position and length (the
// position and length are never refused and start at "1").
constexpr TArgumentAssistant ArgumentsExtrait[] = {
    {"btnChaineATraiter", "Chaîne à traiter"_ansi, "Chaîne à traiter obligatoire"_ansi},
    {"btnPosition", "Position de départ pour l'extraction"_ansi, {}, "1"},
    {"btnLongueur", "Longueur à extraire"_ansi, {}, "1"},
};
constexpr TArgumentAssistant ArgumentsRemplacer[] = {
    {"btnChainerATraiter", "Chaîne à traiter"_ansi, "Chaîne à traiter obligatoire"_ansi},
    {"btnSousChaineARemplacer", "Sous-chaîne à remplacer"_ansi, "Sous-chaîne à remplacer obligatoire"_ansi},
    {"btnSousChaineRemplacement", "Sous-chaîne de remplacement"_ansi,
     "Sous-chaîne de remplacement obligatoire"_ansi},
};

} // namespace

TEST(AssistantFml, ArgumentsComposesEtRefuses)
{
    const struct {
        std::span<const TArgumentAssistant> arguments;
        std::vector<std::string> textes;
        std::vector<bool> ecrits;
        std::string_view refus;
        std::string texte;
    } cas[] = {
        {ArgumentsRemplacer, {"{A}", "'x'", "'y'"}, {}, {}, "{A};'x';'y'"},
        // The first missing argument only is reported.
        {ArgumentsRemplacer, {"", "", ""}, {}, "Chaîne à traiter obligatoire"_ansi, ";;"},
        {ArgumentsRemplacer, {"{A}", "", ""}, {}, "Sous-chaîne à remplacer obligatoire"_ansi, "{A};;"},
        {ArgumentsRemplacer, {"{A}", "'x'", ""}, {}, "Sous-chaîne de remplacement obligatoire"_ansi, "{A};'x';"},
        // Semicolons and brackets of an argument are written as they stand.
        {ArgumentsRemplacer, {"#Si[{A}=1;'a';'b']", "']'", "';'"}, {}, {}, "#Si[{A}=1;'a';'b'];']';';'"},
        // Optional arguments: never refused; left out when not written.
        {ArgumentsExtrait, {"'ABCDEF'", "1", "1"}, {true, true, false}, {}, "'ABCDEF';1"},
        {ArgumentsExtrait, {"'ABCDEF'", "-3", "-1"}, {true, true, true}, {}, "'ABCDEF';-3;-1"},
        {ArgumentsExtrait, {"'ABCDEF'", "", ""}, {true, true, true}, {}, "'ABCDEF';;"},
        {ArgumentsExtrait, {"", "2", ""}, {true, true, false}, "Chaîne à traiter obligatoire"_ansi, ";2"},
        // An argument left out is not checked either.
        {ArgumentsRemplacer, {"{A}", "", "'y'"}, {true, false, true}, {}, "{A};'y'"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        TCompositionAppel appel;
        ComposeArguments(appel, c.arguments, c.textes, c.ecrits);
        EXPECT_EQ(appel.EstRefusee(), !c.refus.empty());
        EXPECT_EQ(appel.Refus(), c.refus);
        EXPECT_EQ(appel.Texte(), c.texte);
    }
}

TEST(AssistantFml, PiecesPropresDesAssistants)
{
    // ChaineLongueurFixe: text, a size refused when empty or 0, the quoted fill character, the side.
    const auto longueurFixe = [](std::string_view texte, std::string_view taille, std::string_view remplissage) {
        TCompositionAppel appel;
        appel.Ajoute(texte, "Chaîne à traiter obligatoire"_ansi)
            .AjouteControle(taille, taille.empty() || taille.find_first_not_of('0') == std::string_view::npos,
                            "Taille maximale supérieure à 0 obligatoire"_ansi)
            .Ajoute("'" + std::string(remplissage) + "'")
            .Ajoute("D");
        return appel;
    };
    const struct {
        std::string_view texte, taille, remplissage, refus;
        std::string rendu;
    } cas[] = {
        {"{A}", "10", "", {}, "{A};10;'';D"},
        {"{A}", "10", "*", {}, "{A};10;'*';D"},
        {"{A}", "", "", "Taille maximale supérieure à 0 obligatoire"_ansi, "{A};;'';D"},
        {"{A}", "00", "", "Taille maximale supérieure à 0 obligatoire"_ansi, "{A};00;'';D"},
        {"", "0", "", "Chaîne à traiter obligatoire"_ansi, ";0;'';D"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.rendu);
        const TCompositionAppel appel = longueurFixe(c.texte, c.taille, c.remplissage);
        EXPECT_EQ(appel.Refus(), c.refus);
        EXPECT_EQ(appel.Texte(), c.rendu);
    }

    // A check without a piece (a selected field) and a fixed piece in place of an argument.
    TCompositionAppel codeBarre;
    codeBarre.Ajoute("'ean13'").Controle(true, "Nom champ numéro code barre obligatoire"_ansi);
    EXPECT_EQ(codeBarre.Refus(), "Nom champ numéro code barre obligatoire"_ansi);
    EXPECT_EQ(codeBarre.Texte(), "'ean13'");
    TCompositionAppel contient;
    contient.Ajoute("<MULTI_USERS>").Ajoute("{Z}", "Chaîne contient par obligatoire"_ansi);
    EXPECT_FALSE(contient.EstRefusee());
    EXPECT_EQ(contient.Texte(), "<MULTI_USERS>;{Z}");
    // No piece: an empty text, nothing refused.
    TCompositionAppel vide;
    EXPECT_EQ(vide.Texte(), "");
    EXPECT_FALSE(vide.EstRefusee());
}

TEST(AssistantFml, AppelInsere)
{
    const struct {
        std::string_view appel, retour;
        bool agregats;
        std::string piece;
    } cas[] = {
        {"#Abs[", "{A}", false, "#Abs[{A}]"},
        {"#Abs[", "", false, "#Abs[]"},
        {"#Extrait[", "'ABCDEF';2;2", false, "#Extrait['ABCDEF';2;2]"},
        {"#Total[", "T.F;1", false, "#Total[T.F;1]"},
        {"#Comptage[", "T", false, "#Comptage[T]"},
        // Cube wizards: the text is quoted; an empty count has no argument.
        {"#Total[", "MESURE", true, "#Total['MESURE']"},
        {"#Total[", "", true, "#Total['']"},
        {"#Comptage[", "DIM", true, "#Comptage['DIM']"},
        {"#Comptage[", "", true, "#Comptage[]"},
        {"#Si[", "{A}=1;'a';'b'", true, "#Si[{A}=1;'a';'b']"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(CompleteAppel(c.appel, c.retour, c.agregats), c.piece);
    }
}
