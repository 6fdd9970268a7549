/*
 * Checks the text side of formulas with no window involved: how calls, zone references and string
 * constants are written, what each palette button inserts, which macros are offered, how line
 * markers split and join, and which style each byte gets. Nearly every test walks a table of
 * expected results, so a new case is usually one new row. Texts are 8-bit strings, with accents
 * and the A4 symbol written as hex escapes so that the encoding of the source does not matter.
 * Coloration goes through the Styles helper, which turns a list of styles into a string that can
 * be read against the text.
 */
#include "formula/TexteFormule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dossier/ParamGeneraux.h"

using namespace formule;

// PrefixeAppel leaves the bracket open, while AppelFonction closes it and takes its arguments
// already joined by semicolons, so calls nest by passing one result as the argument of another.
// ConstanteChaine puts a backslash before each quote but leaves backslashes themselves alone, as
// the path row shows.
TEST(TexteFormule, ElementsEcrits)
{
    // The functions run while the table is being built; the loop below only compares stored
    // strings.
    struct Cas {
        std::string obtenu;
        std::string attendu;
    };
    const Cas cas[] = {
        {PrefixeAppel("Arrondi"), "#Arrondi["},
        {AppelFonction("DateCourante", ""), "#DateCourante[]"},
        {AppelFonction("Extrait", "'ABCDEF';2;2"), "#Extrait['ABCDEF';2;2]"},
        {AppelFonction("Si", AppelFonction("Vide", "")), "#Si[#Vide[]]"},
        {ReferenceZone("ACTION.DATE_FIN"), "{ACTION.DATE_FIN}"},
        {ReferenceZone(""), "{}"},
        {ReferenceBDD("CLIENTS.NOM"), "{BDD:CLIENTS.NOM}"},
        {ReferenceAscii("Colonne 1"), "{ASCII:Colonne 1}"},
        {ConstanteChaine("l'heure"), "'l\\'heure'"},
        {ConstanteChaine("''"), "'\\'\\''"},
        {ConstanteChaine(""), "''"},
        {ConstanteChaine("C:\\dossier"), "'C:\\dossier'"},
        {ConstanteChaine("\xA4"), "'\xA4'"},
        {AppelTotalCube("CA"), "#Total['CA']"},
        {AppelComptageCube(""), "#Comptage[]"},
        {AppelComptageCube("REGION"), "#Comptage['REGION']"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.obtenu, c.attendu);
}

TEST(TexteFormule, PaletteDesOperateursEtSymboles)
{
    struct Cas {
        Palette bouton;
        std::string_view libelle;
        std::string_view bulle;
        std::string_view texte;
    };
    const Cas cas[] = {
        {Palette::Plus, "+", "Plus", "+"},
        {Palette::Moins, "-", "Moins", "-"},
        {Palette::Multiplier, "*", "Multiplier", "*"},
        {Palette::Diviser, "/", "Diviser", "/"},
        {Palette::Egal, "=", "=", "="},
        {Palette::Different, "<>", "Diff\xE9rent", "<>"},
        {Palette::Superieur, ">", "Sup\xE9rieur", ">"},
        {Palette::SuperieurEgal, ">=", "Sup\xE9rieur ou \xE9gal", ">="},
        {Palette::InferieurEgal, "<=", "Inf\xE9rieur ou \xE9gal", "<="},
        {Palette::Inferieur, "<", "Inf\xE9rieur", "<"},
        {Palette::Ou, "OU", "OU", "||"},
        {Palette::Et, "ET", "ET", "&&"},
        {Palette::ConstanteChaine, "Constante cha\xEEne", "Saisie d'une cha\xEEne de caract\xE8re", ""},
        {Palette::Cache, "Symbole cach\xE9", "Cach\xE9", "'&'"},
        {Palette::Inhibe, "Symbole inhib\xE9", "Inhib\xE9", "'\xA4'"},
        {Palette::Obligatoire, "Symbole obligatoire", "Obligatoire", "'*'"},
    };
    // A palette value added before Nombre without a row here stops the test. Only the number of
    // rows is compared, so a row repeated in place of another would pass this line.
    ASSERT_EQ(std::size(cas), static_cast<size_t>(Palette::Nombre));
    for (const Cas& c : cas) {
        const TBoutonPalette& b = BoutonPalette(c.bouton);
        EXPECT_EQ(b.libelle, c.libelle) << b.nom;
        EXPECT_EQ(b.bulle, c.bulle) << b.nom;
        EXPECT_EQ(b.texte, c.texte) << b.nom;
    }
    // The disabled symbol is one byte A4 between quotes, whatever the source encoding.
    EXPECT_EQ(BoutonPalette(Palette::Inhibe).texte.size(), 3u);
    // The cast matters where char is signed: byte A4 would otherwise read as -92 and not equal
    // 164.
    EXPECT_EQ(static_cast<unsigned char>(BoutonPalette(Palette::Inhibe).texte[1]), 0xA4);
}

// Twelve fixed macros come first and two fixed ones last; a private folder or URL adds its macro
// between them only when its setting is filled.
TEST(TexteFormule, MacrosSelonLesReglagesPrives)
{
    const std::vector<std::string_view> debut = {
        "<LOGIN>", "<CODE_UTILISATEUR>", "<ID_UTILISATEUR>", "<CODE_GROUPE>", "<NOM_UTILISATEUR>",
        "<TRAITEMENT_APPELANT>", "<TRAITEMENT_COURANT>", "<NOM_DOSSIER>", "<REP_DOSSIER>", "<REP_DOSSIER_WORK_TMP>",
        "<REP_DOSSIER_WORK_USERS>", "<REP_DOSSIER_WORK_SYSTEM>"};
    auto attendu = [&](std::vector<std::string_view> privees) {
        std::vector<std::string_view> l = debut;
        l.insert(l.end(), privees.begin(), privees.end());
        l.push_back("<CODE_POSTE>");
        l.push_back("<CODE_LANGUE>");
        return l;
    };
    EXPECT_EQ(ListeMacros(nullptr), attendu({}));

    TParamGeneraux p;
    EXPECT_EQ(ListeMacros(&p), attendu({}));
    // The settings are filled for slots 1 and 3 only. The list follows the slot number, with the
    // folder before the URL within a slot, and leaves no gap for empty settings.
    p.UrlDossierPrive1 = "http://a";
    p.CheminDossierPrive3 = "D:\\prive3";
    EXPECT_EQ(ListeMacros(&p), attendu({"<URL_DOSSIER_PRIVE1>", "<REP_DOSSIER_PRIVE3>"}));
    p.CheminDossierPrive1 = p.CheminDossierPrive2 = p.UrlDossierPrive2 = p.UrlDossierPrive3 = "x";
    EXPECT_EQ(ListeMacros(&p), ToutesMacros());
    EXPECT_EQ(ToutesMacros(), attendu({"<REP_DOSSIER_PRIVE1>", "<URL_DOSSIER_PRIVE1>", "<REP_DOSSIER_PRIVE2>",
                                       "<URL_DOSSIER_PRIVE2>", "<REP_DOSSIER_PRIVE3>", "<URL_DOSSIER_PRIVE3>"}));
    // 12 leading macros, 6 private ones and 2 closing ones.
    EXPECT_EQ(ToutesMacros().size(), 20u);
}

// A text with n markers gives n + 1 lines, so a marker at either end yields an empty line there.
// The marker is matched exactly: lower case is plain text, and in "[CRLF[CRLF]]" only the inner,
// complete marker cuts.
TEST(TexteFormule, LignesDesMarqueurs)
{
    struct Cas {
        std::string texte;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        {"", {""}},
        {"#Si[{A}=1;'x';'y']", {"#Si[{A}=1;'x';'y']"}},
        {"'a'[CRLF]+'b'", {"'a'", "+'b'"}},
        {"[CRLF]", {"", ""}},
        {"a[CRLF][CRLF]b[CRLF]", {"a", "", "b", ""}},
        {"[CRLF[CRLF]]", {"[CRLF", "]"}},
        {"[crlf]", {"[crlf]"}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DecoupeLignes(c.texte), c.lignes) << c.texte;
        // Round trip: a text comes back byte for byte.
        EXPECT_EQ(JointLignes(DecoupeLignes(c.texte)), c.texte);
    }
    // An empty list and a list holding one empty line both join to "", and splitting "" gives the
    // latter.
    EXPECT_EQ(JointLignes({}), "");
    EXPECT_EQ(JointLignes({"a", "b"}), "a[CRLF]b");
}

namespace {

// One letter per byte: . default, ; semicolon, o operator, q quote, l logical, p parenthesis,
// f function, m macro, ] closing bracket, c zone (comment), n number.
std::string Styles(std::string_view texte)
{
    // Indexed by the numeric value of Style, so the letters must stay in the order of the
    // enumerators, and a new style needs its letter here.
    static constexpr char lettres[] = ".;oqlpfm]cn";
    std::string s;
    for (Style st : ColoreTexte(texte))
        s += lettres[static_cast<int>(st)];
    return s;
}

} // namespace

TEST(TexteFormule, Coloration)
{
    struct Cas {
        std::string texte;
        std::string styles;
    };
    // Expected strings have one letter per byte of the text. A quote or brace left open colours up
    // to the end; a function name needs its opening bracket, so "#Abs" stays default; in "1.5."
    // the second dot is no longer part of the number. Hex escapes are cut from a following "e" by
    // splitting the literal, since that letter would be read as another hex digit.
    const Cas cas[] = {
        {"", ""},
        {"#Arrondi[28.126;2]", "fffffffffnnnnnn;n]"},
        {"#DateCourante[]", "ffffffffffffff]"},
        {"{ACTION.DATE} + ' ' + 1", "ccccccccccccc.o.qqq.o.n"},
        {"{BDD:T.C}", "ccccccccc"},
        {"'l\\'heure'", "qqqqqqqqqq"},
        {"'a'b'", "qqq.q"},
        {"'ouvert", "qqqqqqq"},
        {"{ouvert", "ccccccc"},
        {"(a et b) OU c", "p..ll..p.ll.."},
        {"a||b&&c", "....oo."},
        {"x>=1<>2^3", ".oonoonon"},
        {"<LOGIN>+<login>", "ommmmmooommmmmo"},
        {"<NOM_DOSSIER>", "o...........o"},
        {"'\xA4'", "qqq"},
        {"#Abs", "...."},
        {"#[", ".."},
        {"# Abs[", "......"},
        {"#Si[#Vide[];'a';1.5.]", "ffff"
                                  "ffffff]" ";qqq;nnn.]"},
        {"ET2 et2 12ab", "........nn.."},
        {"{a'}'b'", "ccccqqq"},
        {"'a[CRLF]b'", "qqqqqqqqqq"},
        {"'a\r\nb'", "qqqqqq"},
        // Letters above ASCII belong to words, in the 8-bit text as in its UTF-8 form.
        {"\xE9" "et ou", "....ll"},
        {"\xC3\xA9" "et ou", ".....ll"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Styles(c.texte), c.styles) << c.texte;
    EXPECT_EQ(NomStyle(Style::PointVirgule), "Point-virgule");
    EXPECT_EQ(NomStyle(Style::Chaine), "Simple Quote");
    EXPECT_EQ(NomStyle(Style::FermeFonction), "Ferme fonction");
}
