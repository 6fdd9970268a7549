// Specific format values: read into the dialog's state and written back by OK, as whole strings.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/FormatSpecifique.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "support/TestSupport.h"

using namespace plat::litteraux;

namespace {

// Drives the state behind the format dialog without a window. ChargeFormat fills a TEtatFormat
// from a stored value and the dossier's number settings; ComposeFormat turns that state back into
// text or returns an ErreurFormat. A TTypeFormat obtained from a letter or a field takes the place
// of the type held in the state, while AucunType leaves the state's own choice in force. One test
// points the global DossierOuvert at a local object, so it has to restore null before that object
// goes away.
const TTypeFormat AucunType{};

// Passes no field, so the letter alone decides the type; TypeDonneParUnChamp covers the case where
// a field is present.
TTypeFormat Type(const char* lettre)
{
    return TypeFormatDonne(lettre, nullptr);
}

// Opens on `valeur` and presses OK without changing anything.
std::string OuvreEtValide(const std::string& valeur, const TTypeFormat& type,
                          const TAffichageNumerique& dossier = {})
{
    TEtatFormat e;
    ChargeFormat(valeur, dossier, e);
    // Starts from a text that no row expects, so a ComposeFormat that returned Aucune without
    // writing its output would be noticed, even where the expected result is "".
    std::string sortie = "inchangé"_utf8;
    // EXPECT rather than ASSERT: googletest's ASSERT macros return without a value, which does not
    // compile in a function returning a string.
    EXPECT_EQ(ComposeFormat(e, type, sortie), ErreurFormat::Aucune) << valeur;
    return sortie;
}

TEST(FormatSpecifique, ValeursRelues)
{
    // Converted to the 8-bit code page because stored values are 8-bit text; the raw UTF-8 literal
    // would be three bytes.
    const std::string euro = plat::Ansi("€");
    const struct {
        std::string valeur;
        TTypeFormat type;
        std::string ecrit;
    } cas[] = {
        {"", AucunType, ""},
        {"A;A*", AucunType, "A;A*"},
        {"A;a*", AucunType, "A;a*"},
        {"A;Aa*", AucunType, "A;Ax*"},                // read as first letter in upper case
        {"A;Ax*", Type("A"), "A;Ax*"},
        {"A;zz", AucunType, "A;A*"},                  // unknown case part: the default stays
        {"N;2;;;,;1;<ESPACE>", AucunType, "N;2;;;,;1;<ESPACE>"},
        {"N;0;%;1;.;0;", AucunType, "N;0;%;1;.;0;"},
        {"N;2;" + euro + ";1;,;1;<ESPACE>;1", AucunType, "N;2;" + euro + ";1;,;1;<ESPACE>;1"},
        {"N;2;" + euro + ";0;,;1;<ESPACE>;1", Type("N"), "N;2;" + euro + ";0;,;1;<ESPACE>;1"},
        {"N;x;;;,;0;", AucunType, "N;0;;;,;0;"},       // a number part that is not one is ignored
        {"N;3;$;7;,;0;", AucunType, "N;3;$;1;,;0;"},   // a position other than 0 and 1 too
        {"N;2", AucunType, "N;2;;;.;0;"},             // empty decimal separator written "."
        {"N;;;;;;;0", AucunType, "N;0;;;.;0;"},
        {"D;JJ/MM/AAAA", AucunType, "D;JJ/MM/AAAA"},
        {"H;HH:MM", Type("H"), "H;HH:MM"},
        {"T;JJ/MM/AAAA hh:mm", AucunType, "T;JJ/MM/AAAA hh:mm"},
        {"B", Type("B"), "B"},                        // a type without panel: the letter alone
        {"", Type("B"), ""},                          // unticked: empty, whatever the type
        {"A;a*", Type("B"), "B"},
        {"Z;1;2", AucunType, "A;A*"},                 // unknown letter: the group's first entry
    };
    // An "N" value has eight parts: letter, number, symbol, symbol position, decimal separator,
    // thousands flag, thousands separator, empty-if-zero flag. The last is written only when set,
    // so "N;;;;;;;0" comes back as "N;0;;;.;0;". With no symbol the position is left empty as
    // well.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(OuvreEtValide(c.valeur, c.type), c.ecrit);
    }
}

TEST(FormatSpecifique, EtatALOuverture)
{
    TEtatFormat e;
    // The symbol in part 3 makes the kind Monetaire, the "0" in part 4 becomes the position, and
    // the two "1" in parts 6 and 8 set milliers and videSiZero.
    ChargeFormat("N;2;" + plat::Ansi("€") + ";0;,;1;<ESPACE>;1", {}, e);
    EXPECT_TRUE(e.defini);
    EXPECT_EQ(e.typeZone, 1);
    EXPECT_EQ(e.genre, GenreNumerique::Monetaire);
    EXPECT_EQ(e.position, 0);
    EXPECT_TRUE(e.milliers);
    EXPECT_TRUE(e.videSiZero);

    // An empty value: unticked, short, with the dossier's number settings.
    TEtatFormat vide;
    // The braces give the decimal separator, the thousands flag as text and the thousands
    // separator; the flag "1" becomes a true boolean in the state.
    ChargeFormat("", {",", "1", "<ESPACE>"}, vide);
    EXPECT_FALSE(vide.defini);
    EXPECT_EQ(vide.separateurDecimal, ",");
    EXPECT_TRUE(vide.milliers);
    EXPECT_EQ(vide.separateurMilliers, "<ESPACE>");
    // No panel shows while the box is unticked; -1 is also the answer for types that have no
    // panel.
    EXPECT_EQ(PanneauAffiche(vide, AucunType), -1);
    EXPECT_EQ(HauteurFormat(500, false), 74);
    EXPECT_EQ(HauteurFormat(500, true), 273);
    EXPECT_EQ(HauteurFormat(499, true), 272);   // integer division
    vide.defini = true;
    // OuvreEtValide loads a state of its own, so the tick just set on `vide` plays no part: an
    // empty value stays empty even when the dossier has number settings.
    EXPECT_EQ(OuvreEtValide("", AucunType, {",", "1", "<ESPACE>"}), "");
    std::string v;
    // Switching the ticked state to the numeric type brings out the dossier's settings loaded
    // earlier: "," then 1 then <ESPACE>, with 0 as the default number.
    vide.typeZone = 1;
    ASSERT_EQ(ComposeFormat(vide, AucunType, v), ErreurFormat::Aucune);
    EXPECT_EQ(v, "N;0;;;,;1;<ESPACE>");
}

TEST(FormatSpecifique, ReglagesNumeriquesDuDossierOuvert)
{
    EXPECT_EQ(AffichageNumeriqueDossier().separateurDecimal, "");   // no dossier open
    vttest::TempDir rep;
    std::filesystem::create_directories(rep / "system");
    vttest::WriteBytes(rep / "system" / "config.conf",
                       "[GENERAL]\r\nCharSet=UTF-8\r\n[BDD]\r\nNumeriqueSeparateurDecimal=,\r\n"
                       "NumeriqueSeparateurMilliersActif=1\r\nNumeriqueSeparateurMilliersType=<ESPACE>\r\n");
    TDossierOuvert dossier(rep.str(), rep.str(), "essai");
    DossierOuvert = &dossier;
    const TAffichageNumerique a = AffichageNumeriqueDossier();
    // Reset before the checks and before `dossier` is destroyed: a pointer left behind would
    // dangle and make later tests see an open dossier.
    DossierOuvert = nullptr;
    EXPECT_EQ(a.separateurDecimal, ",");
    EXPECT_EQ(a.milliersActif, "1");
    EXPECT_EQ(a.separateurMilliers, "<ESPACE>");
}

TEST(FormatSpecifique, ValeurDUnAutreTypeQueCeluiDonne)
{
    // The value fills its own type's controls, but OK writes a value of the given type.
    TEtatFormat e;
    ChargeFormat("D;JJ/MM/AA", {}, e);
    std::string v = "avant";
    EXPECT_EQ(ComposeFormat(e, Type("A"), v), ErreurFormat::Aucune);
    EXPECT_EQ(v, "A;A*");
    // Loading a date left the hour format empty, so composing as "H" fails. The output keeps
    // "A;A*" from the previous call, which shows that a failed compose does not touch it.
    EXPECT_EQ(ComposeFormat(e, Type("H"), v), ErreurFormat::Heure);
    EXPECT_EQ(v, "A;A*");
}

TEST(FormatSpecifique, ControlesDuOk)
{
    const struct {
        int typeZone;
        ErreurFormat erreur;
        const char* message;
    } cas[] = {
        {1, ErreurFormat::SymboleMonetaire, "Symbole monétaire non renseigné"_utf8},
        {2, ErreurFormat::Date, "Format date non renseigné"_utf8},
        {3, ErreurFormat::Heure, "Format heure non renseigné"_utf8},
        {4, ErreurFormat::DateHeure, "Format date/heure non renseigné"_utf8},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message);
        TEtatFormat e;
        e.defini = true;
        e.typeZone = c.typeZone;
        // Matters to the numeric row alone, where a monetary kind without a symbol is refused; the
        // date and hour rows fail on their own empty format.
        e.genre = GenreNumerique::Monetaire;
        std::string v = "avant";
        EXPECT_EQ(ComposeFormat(e, AucunType, v), c.erreur);
        EXPECT_EQ(v, "avant");
        EXPECT_EQ(MessageErreurFormat(c.erreur), plat::Ansi(c.message));
        // The same incomplete state is accepted once unticked, and this time the output is
        // overwritten with "".
        e.defini = false;   // no check while unticked
        EXPECT_EQ(ComposeFormat(e, AucunType, v), ErreurFormat::Aucune);
        EXPECT_EQ(v, "");
    }
}

TEST(FormatSpecifique, TypeDonneParUnChamp)
{
    // A typed null pointer selects the constructor taking a TTableBDD*; the field under test has
    // no table.
    TTableBDD* const sansTable = nullptr;
    TChampBDD champ(sansTable);
    const struct {
        const char* type;
        uint16_t virtuel;
        const char* lettre;
        int panneau;
    } cas[] = {
        {"A", 1, "A", 0}, {"N", 1, "N", 1}, {"B", 1, "B", -1}, {"R", 1, "R", -1}, {"V", 1, "A", 0},
        {"V", 2, "N", 1}, {"V", 3, "D", 2}, {"V", 4, "H", 3}, {"V", 5, "T", 4},
        {"V", 6, "V", -1},   // a virtual memo gets no format
        {"V", 0, "V", -1},
    };
    // TypeVirtuel counts only when Type is "V": 1 to 5 map to A, N, D, H and T, while 0 and 6 keep
    // "V" and get no panel. The other types carry 1 here and still keep their own letter.
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.type) + std::to_string(c.virtuel));
        champ.Type = c.type;
        champ.TypeVirtuel = c.virtuel;
        // "D" is a decoy: the single row expecting it, "V" with 3, gets it from the virtual type,
        // so the remaining rows would fail if the letter were used.
        const TTypeFormat t = TypeFormatDonne("D", &champ);   // the field wins over the letter
        EXPECT_TRUE(t.donne);
        EXPECT_EQ(t.lettre, c.lettre);
        TEtatFormat e;
        e.defini = true;
        EXPECT_EQ(PanneauAffiche(e, t), c.panneau);
    }
    // With neither letter nor field no type is given, and the panel then follows typeZone, as the
    // last check shows with 3.
    EXPECT_FALSE(TypeFormatDonne("", nullptr).donne);
    TEtatFormat e;
    e.defini = true;
    e.typeZone = 3;
    EXPECT_EQ(PanneauAffiche(e, AucunType), 3);
}

} // namespace
