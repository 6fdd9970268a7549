/*
 * Checks how the text values of a theme element turn into the inputs of its editing panels and
 * back, without opening a window. The first tests pin the composing and parsing functions with
 * tables of input and expected text. The later ones follow the whole path: Element builds a
 * record, ChargeSaisies spreads its values over a TSaisiesElement, the panel functions change
 * those inputs, and StockeSaisies writes them back into the record. The inputs and the property
 * texts are held side by side, so several tests check that one was recomposed from the other, or
 * deliberately left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Identifiants.h"
#include "platform/TexteAnsi.h"
#include "themes/Theme.h"
#include "themes/ValeursElement.h"

using namespace plat::litteraux;

namespace {

// Colour integers keep red in the lowest byte and blue in the third, the reverse of the CSS order.
// So 0x0000FF composes to "#FF0000", and 0x123456 in the border table gives "#563412".
constexpr std::int32_t Rouge = 0x0000FF;
constexpr std::int32_t Blanc = 0xFFFFFF;

// An element of the given kind with the values of pairs 1 to 7 (macro "M<k>" for each pair).
TElementTheme Element(const std::string& genre, std::vector<std::string> valeurs)
{
    TElementTheme e;
    e.Champ(champs_theme::Genre) = genre;
    // Pads the list with empty strings, so a case may give fewer than seven values and the loop
    // below can still index 0 to 6.
    valeurs.resize(7);
    for (int k = 1; k <= 7; ++k) {
        // The macro of pair 1 has its own position; those of pairs 2 to 7 follow each other two
        // fields apart from Macro2, each with its value in the next field. Pair 4, for example,
        // has its macro at Macro2 + 4 and its value at Macro2 + 5.
        const int macro = k == 1 ? champs_theme::Macro1 : champs_theme::Macro2 + 2 * (k - 2);
        e.Champ(macro) = "M" + std::to_string(k);
        e.Champ(macro + 1) = valeurs[static_cast<size_t>(k - 1)];
    }
    return e;
}

std::vector<std::string> Valeurs(const TElementTheme& e)
{
    std::vector<std::string> v;
    // Reads through ValeurPaire although Element writes by raw field index, so a wrong
    // pair-to-field mapping in the accessor shows up as a difference.
    for (int k = 1; k <= 7; ++k)
        v.push_back(e.ValeurPaire(k));
    return v;
}

} // namespace

TEST(ValeursElement, GenresEtCodes)
{
    const struct {
        const char* code;
        GenreElement genre;
        const char* stocke;
    } cas[] = {
        {"Col", GenreElement::Couleur, "Col"},        {"Img", GenreElement::Image, "Img"},
        {"Fonte", GenreElement::Fonte, "Fonte"},      {"Alignement", GenreElement::Alignement, "Alignement"},
        {"Bordure", GenreElement::Bordure, "Bordure"}, {"Padding", GenreElement::Padding, "Padding"},
        {"Cursor", GenreElement::Curseur, "Cursor"},  {"MemoHtml", GenreElement::MemoHtml, "MemoHtml"},
        {"Div", GenreElement::Divers, "Div"},         {"col", GenreElement::Divers, "Div"},
        {"Zzz", GenreElement::Divers, "Div"},         {"", GenreElement::Divers, "Div"},
    };
    // Codes are matched with their exact letter case: "col" is Divers, not Couleur. A code outside
    // the list does not survive the round trip either: "Zzz" becomes Divers and comes back as
    // "Div".
    for (const auto& c : cas) {
        EXPECT_EQ(GenreDeCode(c.code), c.genre) << c.code;
        EXPECT_EQ(CodeDeGenre(GenreDeCode(c.code)), c.stocke) << c.code;
    }
    // The accented expectation is built with _ansi because the title comes back in the ANSI code
    // page; a plain UTF-8 literal would differ on the "é".
    EXPECT_EQ(TitreDeGenre(GenreElement::Padding), "Marges intérieures"_ansi);
    EXPECT_EQ(TitreDeGenre(GenreElement::Fonte), "Police");
}

TEST(ValeursElement, Listes)
{
    const auto tailles = ListeTaillesPolice();
    // Whole point sizes from 4 to 72, both ends included: 72 - 4 + 1 = 69 entries.
    ASSERT_EQ(tailles.size(), 69u);
    EXPECT_EQ(tailles.front(), "4pt");
    EXPECT_EQ(tailles.back(), "72pt");
    EXPECT_EQ(ListePixels(MaxEpaisseurBordure).size(), 8u);
    const auto pixels = ListePixels(MaxComposantePixels);
    // 71 entries ending at "70px": zero counts as an entry, so the size is one more than the
    // largest number.
    ASSERT_EQ(pixels.size(), 71u);
    EXPECT_EQ(pixels.back(), "70px");
}

TEST(ValeursElement, ComposantePixels)
{
    const struct {
        const char* texte;
        const char* composante;
        const char* boite;
    } cas[] = {
        {"12", "12px", "12"}, {"-3", "-3px", "-3"}, {"a", "0px", "a"},     {"", "0", "0"},       {"5px", "5px", "5px"},
        {"1.5em", "1.5em", "1.5em"}, {"50%", "50%", "50%"}, {"007", "007", "007"}, {" 4", " 4", " 4"},
    };
    for (const auto& c : cas) {
        // ComposantePixels takes the box text by reference and may rewrite it, hence the copy. An
        // empty box becomes "0", in the box and in the result alike. A plain integer such as "12"
        // gains its unit in the result while the box keeps "12"; "007" and " 4" pass through as
        // typed.
        std::string boite = c.texte;
        EXPECT_EQ(ComposantePixels(boite), c.composante) << c.texte;
        EXPECT_EQ(boite, c.boite) << c.texte;
    }

    // Four boxes composed at once: "5" gains its unit, "5px" and "1em" stay as they are, and the
    // empty third box becomes "0" both in the result and in the array itself, as the check after
    // it shows.
    std::array<std::string, 4> coins{"5", "5px", "", "1em"};
    EXPECT_EQ(ComposeComposantes(coins.data(), 4), "5px 5px 0 1em");
    EXPECT_EQ(coins[2], "0");
    std::array<std::string, 4> padding{"10", "x", "20%", "7"};
    EXPECT_EQ(ComposeComposantes(padding.data(), 4), "10px 0px 20% 7px");

    // Every input at its initial value.
    TSaisiesElement neuf;
    // Initial inputs compose to "0px" and not to the bare "0" of an empty box, so their starting
    // text is not empty.
    EXPECT_EQ(ComposeComposantes(neuf.Coins.data(), 4), "0px 0px 0px 0px");
    EXPECT_EQ(ComposeComposantes(neuf.Padding.data(), 4), "0px 0px 0px 0px");
    EXPECT_EQ(ComposeOmbre(neuf.Ombre, neuf.CouleurOmbre), "0px 0px 0px #000000");
    std::array<std::string, 3> ombre{"2px", "2", "5px"};
    EXPECT_EQ(ComposeOmbre(ombre, 0x808080), "2px 2px 5px #808080");
}

TEST(ValeursElement, Bordure)
{
    const struct {
        const char* epaisseur;
        std::string trait;
        std::int32_t couleur;
        const char* valeur;
    } cas[] = {
        {"0px", "Trait simple", 0, "none"},
        {"3", "Trait double", 0, "3px double #000000"},
        {"2.5px", std::string("Trait pointillés"_ansi), Rouge, "2px dotted #FF0000"},
        {"abc", "Trait relief", Rouge, "none"},
        {"7px", std::string("Trait enfoncé"_ansi), Blanc, "7px groove #FFFFFF"},
        {"1px", "Trait tirets", 0x123456, "1px dashed #563412"},
        {"1px", "autre", 0, "1px solid #000000"},
    };
    // The thickness counts by its leading integer: "2.5px" gives 2px. When that integer is zero or
    // absent ("0px", "abc") the border is "none" whatever the line kind and colour. A line kind
    // outside the list, such as "autre", composes as solid.
    for (const auto& c : cas)
        EXPECT_EQ(ComposeBordure(c.epaisseur, c.trait, c.couleur), c.valeur) << c.epaisseur << " " << c.trait;

    // Goes from label to CSS word and back for each label offered, so two labels sharing one word
    // would fail here.
    for (const std::string& libelle : ListeTraits())
        EXPECT_EQ(LibelleTrait(MotTrait(libelle)), libelle);
    EXPECT_EQ(LibelleTrait(""), "Trait simple");
    EXPECT_EQ(LibelleTrait("none"), "Trait simple");
}

TEST(ValeursElement, TaillePolice)
{
    const struct {
        const char* texte;
        const char* choisie;
        const char* stockee;
    } cas[] = {
        {"12pt", "12", "12pt"},   {"12", "12pt", "12pt"},     {"1.5em", "1", "1.5em"},  {"abc", "0", "abc"},
        {"inherit", "inherit", "inherit"}, {"14px", "14", "14px"}, {"-3", "-3pt", "-3pt"}, {"", "0", ""},
    };
    // Two different conversions of the same text. The one for a chosen size drops a unit and adds
    // a missing one: "12pt" gives "12", "12" gives "12pt", "1.5em" is cut to "1". The one for
    // storing only completes a bare integer with "pt" and leaves "1.5em" or "abc" alone.
    for (const auto& c : cas) {
        EXPECT_EQ(ValeurTailleChoisie(c.texte), c.choisie) << c.texte;
        EXPECT_EQ(CompleteTaillePt(c.texte), c.stockee) << c.texte;
    }
}

TEST(ValeursElement, FamilleEtMots)
{
    std::string famille = AjouteFamille("", "Arial");
    // A name containing spaces is quoted when it is appended, and names are joined by a comma
    // without a space.
    famille = AjouteFamille(famille, "Times New Roman");
    EXPECT_EQ(famille, "Arial,\"Times New Roman\"");
    // An empty name still appends the separator to a value that has text. The family chooser shows
    // this effect when its text names no entry.
    EXPECT_EQ(AjouteFamille("Arial", ""), "Arial,");

    EXPECT_EQ(ItemGras("bolder"), 2);
    // A numeric weight has no item of its own and falls back to item 0, which is written as
    // "normal". Loading and storing "600" therefore changes the text.
    EXPECT_EQ(ItemGras("600"), 0);
    EXPECT_EQ(MotGras(3), "lighter");
    EXPECT_EQ(ItemSouligne("line-through"), 2);
    // "overline" has no item either: it reads as the item whose word is "none", so the round trip
    // does not give the word back.
    EXPECT_EQ(MotSouligne(ItemSouligne("overline")), "none");
    EXPECT_EQ(MotItalique(false), "normal");

    const struct {
        const char* valeur;
        int item;
    } alignements[] = {{"", 0}, {"left", 1}, {"center", 2}, {"right", 3}, {"justify", 1}};
    // "justify" shows as item 1, the one of "left", while an empty value has item 0 for itself.
    // The field text, not the item, keeps the difference between "justify" and "left".
    for (const auto& a : alignements)
        EXPECT_EQ(ItemAlignement(a.valeur), a.item) << a.valeur;
    EXPECT_EQ(MotAlignement(0), "");
    EXPECT_EQ(MotAlignement(2), "center");

    const struct {
        const char* mot;
        int item;
    } repetitions[] = {{"no-repeat", 0}, {"", 0}, {"round", 0}, {"repeat", 1}, {"repeat-x", 2}, {"repeat-y", 3}};
    for (const auto& r : repetitions)
        EXPECT_EQ(ItemRepetition(r.mot), r.item) << r.mot;
    EXPECT_EQ(MotRepetition(2), "repeat-x");
}

TEST(ValeursElement, Couleurs)
{
    const struct {
        const char* base;
        const char* degrade;
        TypeCouleur type;
    } types[] = {
        {"", "", TypeCouleur::Defaut},
        {"transparent", "rgba(0,0,0,1)", TypeCouleur::Transparente},
        {"red", "", TypeCouleur::Simple},
        {"", "rgba(0,0,0,1)", TypeCouleur::Degradee},
        {"#000000", "#FFFFFF", TypeCouleur::Degradee},
    };
    // A second value makes the colour a gradient even when the first is empty, except that
    // "transparent" as the first value wins over it.
    for (const auto& t : types)
        EXPECT_EQ(TypeCouleurDe(t.base, t.degrade), t.type) << t.base << "/" << t.degrade;

    EXPECT_EQ(ComposeRgba(Rouge, "0.5"), "rgba(255,0,0,0.5)");
    // 0xFF8000 has blue in its high byte, so it reads 0, 128, 255. An empty opacity counts as 1.
    EXPECT_EQ(ComposeRgba(0xFF8000, ""), "rgba(0,128,255,1)");

    const struct {
        const char* valeur;
        const char* opacite;
        const char* resultat;
    } opacites[] = {
        {"rgba(255,0,0,0.5)", "0.8", "rgba(255,0,0,0.8)"},
        {"rgba(0,128,255,1)", "0.3", "rgba(0,128,255,0.3)"},
        {"RGBA(1,2,3,0.1)", "", "rgba(1,2,3,1)"},
        {"", "0.5", "rgba(0,0,0,0.5)"},
        {"red", "0.2", "rgba(255,0,0,0.2)"},
        {"#FF8000", "0.7", "rgba(255,128,0,0.7)"},
    };
    // The three components are kept and the opacity alone is replaced, whatever form the colour
    // had: names and "#" forms are converted to rgba, an empty value counts as black, and an
    // upper-case "RGBA" is accepted and rewritten in lower case.
    for (const auto& o : opacites)
        EXPECT_EQ(ChangeOpacite(o.valeur, o.opacite), o.resultat) << o.valeur;

    EXPECT_EQ(CouleurInitiale("rgba(255,0,0,0.5)"), Rouge);
    // A name that is no known colour starts from 0, black.
    EXPECT_EQ(CouleurInitiale("bleu"), 0);
}

TEST(ValeursElement, Image)
{
    // Only the file name is kept, with either kind of separator before it, because the stored
    // reference is relative to the theme's picture folder.
    EXPECT_EQ(ValeurImage("/home/u/photos/logo.png"), "url(../images/logo.png)");
    EXPECT_EQ(ValeurImage("C:\\photos\\logo.png"), "url(../images/logo.png)");
    EXPECT_EQ(CheminApercuImage("D:\\dossier", "url(../images/fond.png)"), "D:\\dossier\\system\\images\\fond.png");
    // A dossier path that already ends with a separator gives the same result, without a doubled
    // one.
    EXPECT_EQ(CheminApercuImage("D:\\dossier\\", "url(../images/fond.png)"), "D:\\dossier\\system\\images\\fond.png");
}

// Loading an element and storing it back without touching an input.
TEST(ValeursElement, ChargeEtStockeSansChangement)
{
    const struct {
        const char* genre;
        std::vector<std::string> valeurs;
        const char* genreStocke;
        std::vector<std::string> stockees;
    } cas[] = {
        {"Col", {}, "Col", {}},
        {"Col", {"#ff8000"}, "Col", {"rgba(255,128,0,1)"}},
        {"Col", {"red"}, "Col", {"red"}},
        {"Col", {"transparent", "rgba(1,2,3,1)"}, "Col", {"transparent"}},
        {"Col", {"", "rgba(0,0,0,1)"}, "Col", {"", "rgba(0,0,0,1)"}},
        {"Col", {"rgba(10,20,30,0.5)", "#000000"}, "Col", {"rgba(10,20,30,0.5)", "rgba(0,0,0,1)"}},
        {"Col", {"rgba(0,0,0,0.25)"}, "Col", {"rgba(0,0,0,0.25)"}},
        {"Img", {"url(../images/fond.png)", "round"}, "Img", {"url(../images/fond.png)", "no-repeat"}},
        {"Img", {"", "repeat-x"}, "Img", {"", "repeat-x"}},
        {"Fonte", {"Arial,\"Times New Roman\"", "14", "600", "oblique", "overline"}, "Fonte",
         {"Arial,\"Times New Roman\"", "14pt", "normal", "normal", "none"}},
        {"Fonte", {"inherit", "14px", "bolder", "italic", "line-through"}, "Fonte",
         {"inherit", "14px", "bolder", "italic", "line-through"}},
        {"Alignement", {"justify"}, "Alignement", {"justify"}},
        {"Alignement", {""}, "Alignement", {""}},
        {"Bordure",
         {"2px dashed #FF0000", "4px 4px 0 0", "2px 2px 5px #808080", "", "none", "1px solid red", "9px solid #000000"},
         "Bordure",
         {"2px dashed #FF0000", "4px 4px 0 0", "2px 2px 5px #808080", "", "none", "1px solid red", "9px solid #000000"}},
        {"Padding", {"1px 2px 3px 4px"}, "Padding", {"1px 2px 3px 4px"}},
        {"Cursor", {"hand"}, "Cursor", {"hand"}},
        {"MemoHtml", {"silver"}, "MemoHtml", {"silver"}},
        {"MemoHtml", {"red"}, "MemoHtml", {""}},
        {"Div", {"12px solid"}, "Div", {"12px solid"}},
        {"Zzz", {"x", "y"}, "Div", {"x"}},
    };
    for (const auto& c : cas) {
        TElementTheme e = Element(c.genre, c.valeurs);
        // Marks the fields that belong neither to the kind nor to a value pair, so that a store
        // writing to one of them is caught at the end of the loop.
        for (int n : {3, 4, 17, 22, 23, 26, 27, 28})
            e.Champ(n) = "f" + std::to_string(n);
        TSaisiesElement s;
        ChargeSaisies(e, s);
        std::uint8_t polices = 0;
        StockeSaisies(s, e, &polices);
        std::vector<std::string> attendu = c.stockees;
        // The expected list is padded to seven as well, since Valeurs returns the seven pairs.
        attendu.resize(7);
        EXPECT_EQ(e.Champ(champs_theme::Genre), c.genreStocke) << c.genre;
        // Some texts are normalised on the way: "#ff8000" becomes "rgba(255,128,0,1)" while "red"
        // stays, a bare "14" gains "pt", and the unknown kind "Zzz" is stored as "Div" with its
        // first value only.
        EXPECT_EQ(Valeurs(e), attendu) << c.genre << " " << (c.valeurs.empty() ? "" : c.valeurs[0]);
        // Those rewrites do not count as a font change: the "Fonte" case turning 14 into 14pt and
        // 600 into normal leaves the flag at zero.
        EXPECT_EQ(polices, 0) << c.genre;
        // Macros are stored for the pairs of the kind; the other fields are left alone.
        EXPECT_EQ(e.MacroPaire(1), "M1");
        for (int n : {3, 4, 17, 22, 23, 26, 27, 28})
            EXPECT_EQ(e.Champ(n), "f" + std::to_string(n));
    }
}

TEST(ValeursElement, ChargeLesSaisies)
{
    // One set of inputs serves for all the loads below, so each load must replace what the one
    // before it left, not just add to it.
    TSaisiesElement s;
    ChargeSaisies(Element("Col", {"rgba(10,20,30,0.5)", "#000000"}), s);
    EXPECT_EQ(s.Couleur, TypeCouleur::Degradee);
    EXPECT_EQ(s.Couleurs[0].Opacite, "0.5");
    EXPECT_EQ(s.Couleurs[0].Couleur, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(s.Couleurs[1].Opacite, "1");
    EXPECT_EQ(s.Proprietes[1].Valeur, "rgba(0,0,0,1)");

    ChargeSaisies(Element("Col", {"rgba(0,0,0,0.25)"}), s);
    // 0.25 is not carried into the opacity input, which shows "1"; the value text still keeps
    // 0.25, as the unchanged round trip above requires.
    EXPECT_EQ(s.Couleurs[0].Opacite, "1");

    ChargeSaisies(Element("Bordure", {"2px dashed #FF0000", "5px", "", "none", "", "", "9px solid #000000"}), s);
    EXPECT_EQ(s.Bordures[0].Epaisseur, "2px");
    EXPECT_EQ(s.Bordures[0].Trait, "Trait tirets");
    EXPECT_EQ(s.Bordures[0].Couleur, Rouge);
    // Bordures[0] belongs to pair 1 and Bordures[1] to [4] belong to pairs 4 to 7, pairs 2 and 3
    // being the corners and the shadow. So this "none" comes from pair 4. With its other parts
    // missing, the line reads as the simple one and the colour as white.
    EXPECT_EQ(s.Bordures[1].Epaisseur, "none");
    EXPECT_EQ(s.Bordures[1].Trait, "Trait simple");
    EXPECT_EQ(s.Bordures[1].Couleur, Blanc);
    // "9px" lies past the border thickness list, which has 8 entries, so the input falls back to
    // "0px". The property text keeps 9px, and would lose it only if the border were recomposed.
    EXPECT_EQ(s.Bordures[4].Epaisseur, "0px");
    EXPECT_EQ(s.Proprietes[6].Valeur, "9px solid #000000");
    EXPECT_EQ(s.Bordures[2].Epaisseur, "0px");  // unchecked: initial inputs
    EXPECT_EQ(s.Bordures[2].Couleur, 0);
    EXPECT_FALSE(s.Proprietes[4].Cochee);
    // The corners spread as typed; recomposing them fills the missing parts with "0".
    EXPECT_EQ(s.Coins[0], "5px");
    EXPECT_EQ(s.Coins[1], "");
    EXPECT_EQ(ComposeComposantes(s.Coins.data(), 4), "5px 0 0 0");
    EXPECT_EQ(s.Coins[3], "0");

    // "99px" and "1em" are not in the pixel list that ends at 70px, so both inputs fall back to
    // "0px"; the colour is still taken from the fourth part.
    ChargeSaisies(Element("Bordure", {"", "", "3px 99px 1em #FF0000"}), s);
    EXPECT_EQ(s.Ombre[0], "3px");
    EXPECT_EQ(s.Ombre[1], "0px");
    EXPECT_EQ(s.Ombre[2], "0px");
    EXPECT_EQ(s.CouleurOmbre, Rouge);

    ChargeSaisies(Element("Padding", {"10px 0"}), s);
    EXPECT_EQ(s.Padding[0], "10px");
    EXPECT_EQ(s.Padding[1], "0");
    // Two parts fill the first two boxes as written; they are not spread to the opposite sides as
    // CSS would read them.
    EXPECT_EQ(s.Padding[2], "");

    ChargeSaisies(Element("Cursor", {"pointer"}), s);
    EXPECT_EQ(s.Curseur, "pointer");
    // A cursor outside the list empties the input rather than leaving the "pointer" of the
    // previous load in it.
    ChargeSaisies(Element("Cursor", {"hand"}), s);
    EXPECT_EQ(s.Curseur, "");

    ChargeSaisies(Element("Fonte", {"inherit", "12pt", "bold", "italic", "underline"}), s);
    EXPECT_TRUE(s.FamilleHerite);
    EXPECT_EQ(s.FamilleChoisie, "");
    EXPECT_EQ(s.Taille, "12pt");
    EXPECT_EQ(s.Gras, 1);
    EXPECT_TRUE(s.Italique);
    EXPECT_EQ(s.Souligne, 1);
}

TEST(ValeursElement, StockageApresSaisie)
{
    // A new element confirmed as it is: kind "Col", every pair empty.
    TElementTheme neuf;
    neuf.Champ(champs_theme::Famille) = "Famille";
    TSaisiesElement s;
    ChargeSaisies(neuf, s);
    // A null flag pointer is accepted by callers that have no use for the font change.
    StockeSaisies(s, neuf, nullptr);
    EXPECT_EQ(neuf.Champ(champs_theme::Genre), "Col");
    EXPECT_EQ(Valeurs(neuf), std::vector<std::string>(7));
    EXPECT_EQ(neuf.Champ(champs_theme::Famille), "Famille");

    // Switched to "Couleur simple": the hidden gradient text is not stored.
    TElementTheme e = Element("Col", {"rgba(1,2,3,1)", "rgba(4,5,6,1)"});
    ChargeSaisies(e, s);
    s.Couleur = TypeCouleur::Simple;
    StockeSaisies(s, e, nullptr);
    EXPECT_EQ(Valeurs(e), (std::vector<std::string>{"rgba(1,2,3,1)", "", "", "", "", "", ""}));

    // Choosing 12pt again for a stored 12pt: the field shows "12", the flag is set, 12pt stored.
    e = Element("Fonte", {"Arial", "12pt"});
    ChargeSaisies(e, s);
    // Choosing the size turns "12pt" into "12", which differs from the text loaded and so raises
    // the flag; storing then completes it to "12pt" again. The flag can thus be set although the
    // record ends up unchanged.
    s.Proprietes[1].Valeur = ValeurTailleChoisie("12pt");
    std::uint8_t polices = 0;
    StockeSaisies(s, e, &polices);
    EXPECT_EQ(polices, 1);
    EXPECT_EQ(e.ValeurPaire(2), "12pt");

    // Unchecked properties are stored empty; an unchecked weight too.
    e = Element("Fonte", {"Arial", "", "bolder"});
    ChargeSaisies(e, s);
    s.Proprietes[2].Cochee = false;
    s.Proprietes[0].Cochee = false;
    polices = 0;
    StockeSaisies(s, e, &polices);
    EXPECT_EQ(e.ValeurPaire(1), "");
    EXPECT_EQ(e.ValeurPaire(3), "");
    EXPECT_EQ(polices, 1);

    // A new element switched to another panel: the pairs of the colour panel are emptied.
    e = Element("Col", {"red", "blue"});
    ChargeSaisies(e, s);
    // The property slots are shared by the panels, so switching the kind means refilling slot 0
    // with the macro, value and check of the cursor; what the colour panel left in the later pairs
    // must not be stored.
    s.Genre = GenreElement::Curseur;
    s.Proprietes[0] = {"curseur", "pointer", true};
    StockeSaisies(s, e, nullptr);
    EXPECT_EQ(e.Champ(champs_theme::Genre), "Cursor");
    EXPECT_EQ(e.MacroPaire(1), "curseur");
    EXPECT_EQ(e.MacroPaire(2), "");
    EXPECT_EQ(Valeurs(e), (std::vector<std::string>{"pointer", "", "", "", "", "", ""}));

    // Alignment "Valeur par défaut" stores no value whatever the field holds.
    e = Element("Alignement", {"center"});
    ChargeSaisies(e, s);
    // The item decides here, not the text: the property still holds "center" from the load.
    s.Alignement = 0;
    StockeSaisies(s, e, nullptr);
    EXPECT_EQ(e.ValeurPaire(1), "");
}

TEST(ValeursElement, EvenementsDesPanneaux)
{
    // A new element switched to "Couleur simple": opacity "1", then a colour and other opacities.
    TSaisiesElement s;
    ChargeSaisies(TElementTheme(), s);
    s.Couleur = TypeCouleur::Simple;
    // Fills in the opacity that the newly shown colour needs. Choosing a colour afterwards
    // composes with it, and choosing an opacity changes just the last part of the value.
    ActualiseOpacites(s);
    EXPECT_EQ(s.Couleurs[0].Opacite, "1");
    ChoisitCouleur(s, 0, Rouge);
    EXPECT_EQ(s.Proprietes[0].Valeur, "rgba(255,0,0,1)");
    ChoisitOpacite(s, 0, "0.5");
    EXPECT_EQ(s.Proprietes[0].Valeur, "rgba(255,0,0,0.5)");
    ChoisitOpacite(s, 0, "0.8");
    EXPECT_EQ(s.Proprietes[0].Valeur, "rgba(255,0,0,0.8)");
    ChoisitCouleur(s, 1, 0x804000);
    // 0x804000 splits into red 0x00, green 0x40 = 64 and blue 0x80 = 128.
    EXPECT_EQ(s.Proprietes[1].Valeur, "rgba(0,64,128,1)");

    ChargeSaisies(Element("Fonte", {}), s);
    // A change that leaves no entry chosen adds nothing to an empty value, a "," to another.
    for (const char* entree : {"", "Arial", "Times New Roman", ""})
        ChoisitFamille(s, entree);
    EXPECT_EQ(s.Proprietes[0].Valeur, "Arial,\"Times New Roman\",");
    const struct {
        const char* texte;
        const char* valeur;
    } tailles[] = {{"14", "14pt"}, {"14pt", "14"}, {"inherit", "inherit"}};
    for (const auto& t : tailles) {
        ChoisitTaille(s, t.texte);
        EXPECT_EQ(s.Proprietes[1].Valeur, t.valeur) << t.texte;
    }
    s.Gras = 2;
    s.Proprietes[2].Cochee = true;
    // Recomputes the words of weight, style and underline from their inputs; changing Gras alone
    // leaves the property text behind until this runs.
    ActualiseValeursFonte(s);
    EXPECT_EQ(s.Proprietes[2].Valeur, "bolder");
    // "Hérite": "inherit" while checked, the empty value once unchecked; the refresh follows.
    for (int paire : {1, 2}) {
        ChoisitHeritage(s, paire, true);
        EXPECT_EQ(s.Proprietes[static_cast<size_t>(paire - 1)].Valeur, "inherit");
        ChoisitHeritage(s, paire, false);
        EXPECT_EQ(s.Proprietes[static_cast<size_t>(paire - 1)].Valeur, "");
    }
    ChoisitHeritage(s, 1, true);
    EXPECT_TRUE(s.FamilleHerite);
    EXPECT_FALSE(s.TailleHerite);
    s.Gras = 1;
    // The general refresh selects its work by the kind last loaded and returns true when that
    // panel has one; for a font it brings the weight word up to date.
    EXPECT_TRUE(ActualisePanneau(s));
    EXPECT_EQ(s.Proprietes[2].Valeur, "bold");

    ChargeSaisies(Element("Alignement", {}), s);
    ChoisitAlignement(s, 2);
    EXPECT_EQ(s.Proprietes[0].Valeur, "center");
    ChoisitAlignement(s, 0);
    EXPECT_EQ(s.Proprietes[0].Valeur, "");

    ChargeSaisies(Element("Img", {"", "repeat"}), s);
    s.Repetition = 2;
    ActualiseValeurRepetition(s);
    EXPECT_EQ(s.Proprietes[1].Valeur, "repeat-x");

    // A border-panel check box recomposes the five borders, a hand-typed value included; the
    // corners only when one of their inputs fires.
    ChargeSaisies(Element("Bordure", {"2px dashed #FF0000", "5px", "", "typed by hand"}), s);
    s.Bordures[0].Epaisseur = "3";
    RecomposeBordures(s);
    EXPECT_EQ(s.Proprietes[0].Valeur, "3px dashed #FF0000");
    EXPECT_EQ(s.Proprietes[3].Valeur, "none");  // thickness "typed": no integer
    EXPECT_EQ(s.Proprietes[1].Valeur, "5px");
    RecomposeCoins(s);
    // The corners were loaded from the single part "5px", so the other three boxes are empty and
    // each gives "0".
    EXPECT_EQ(s.Proprietes[1].Valeur, "5px 0 0 0");
    RecomposeOmbre(s);
    // An empty shadow loads its offsets as "0px" and its missing colour as white. Inputs that were
    // never loaded start on black instead, as the ComposantePixels test shows.
    EXPECT_EQ(s.Proprietes[2].Valeur, "0px 0px 0px #FFFFFF");

    // The memo html and direct-value panels have no refresh.
    for (const char* genre : {"MemoHtml", "Div"}) {
        ChargeSaisies(Element(genre, {"x"}), s);
        EXPECT_FALSE(ActualisePanneau(s)) << genre;
    }

    ChargeSaisies(Element("Padding", {}), s);
    s.Padding = {"10", "x", "20%", "7"};
    RecomposePadding(s);
    EXPECT_EQ(s.Proprietes[0].Valeur, "10px 0px 20% 7px");
}
