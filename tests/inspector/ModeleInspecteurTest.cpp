// The inspector without its window: filling, cells, look-ups, validation and the grid's look.
#include <gtest/gtest.h>

#include "EnvironnementInspecteur.h"
#include "inspector/ModeleInspecteur.h"

// Exercises the model that stands between a list of inspector rows and the grid. Remplit takes the
// caller's list and fills one value cell per row; edits then change the cells, and the rows see
// them only when Valide reads the cells back. Valide goes through the rows in order, stops at the
// first mandatory one left empty and reports it through the message service, which the tests
// replace with a recording one where they look at messages. The last tests query what the grid
// asks for while drawing and editing: spans, editors, choices and colours.
TEST(ModeleInspecteur, FillingDropsNullEntriesAndKeepsTheValues)
{
    TListeLignesInspecteur l;
    l.push_back(nullptr);
    AjouteLigneInspecteur(l, "A", "1", false, nullptr);
    l.push_back(nullptr);
    AjouteSectionInspecteur(l, "S");
    AjouteLigneUTF8Inspecteur(l, "B", "\xC3\xA9", false, nullptr);
    TModeleInspecteur m;
    EXPECT_FALSE(m.MarqueModifieSurOk);
    // Removes the null entries from the caller's own list, here five entries down to three, so
    // that a grid row and a list index name the same row from then on.
    m.Remplit(&l);
    EXPECT_TRUE(m.MarqueModifieSurOk);
    ASSERT_EQ(l.size(), 3u);
    ASSERT_EQ(m.NombreLignes(), 3);
    // Compares addresses: the model works on the caller's row objects, not on copies, so the list
    // must outlive its use.
    EXPECT_EQ(&m.Ligne(1), l[1].get());
    EXPECT_EQ(m.Cellule(0), "1");
    EXPECT_EQ(m.Cellule(1), "");
    EXPECT_EQ(m.Cellule(2), "\xC3\xA9");
    // Remplit has just set this mark to true, so a caller that wants it off has to say so after
    // filling.
    m.AffecteMarqueModifieSurOk(false);
    EXPECT_FALSE(m.MarqueModifieSurOk);
}

TEST(ModeleInspecteur, EmptyListValidatesAtOnce)
{
    MessagesEnregistres messages;
    TListeLignesInspecteur l;
    TModeleInspecteur m;
    m.Remplit(&l);
    EXPECT_EQ(m.NombreLignes(), 0);
    // Without rows no mandatory check can fail, so validation succeeds and nothing is told to the
    // user.
    EXPECT_TRUE(m.Valide());
    EXPECT_TRUE(messages.messages.empty());
}

TEST(ModeleInspecteur, LookUpsReadTheCellsNotTheRows)
{
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Nom", "avant", false, nullptr);
    // Same caption as the row above: the look-up must answer with the first one, whose cell is
    // edited below.
    AjouteLigneInspecteur(l, "Nom", "second", false, nullptr);
    // The last letter is Cyrillic and has no place in the 8-bit code page; it serves the "?" check
    // further down.
    AjouteLigneUTF8Inspecteur(l, "Titre", "\xC3\xA9t\xC3\xA9 \xD0\x9F", false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);
    m.FixeCelluleAnsi(0, "tap\xE9");
    EXPECT_EQ(m.ValeurParLibelle("Nom"), "tap\xE9");
    EXPECT_EQ(l[0]->Valeur, "avant");   // not read back before Valide
    // A UTF-8 row gives its 8-bit conversion; what the code page lacks becomes "?".
    EXPECT_EQ(m.ValeurParLibelle("Titre"), "\xE9t\xE9 ?");
    EXPECT_EQ(m.ValeurParLibelle("Absent"), "");
    EXPECT_TRUE(m.ExisteLibelle("Titre"));
    // Captions are compared with case: "Titre" exists, "titre" does not.
    EXPECT_FALSE(m.ExisteLibelle("titre"));
    EXPECT_FALSE(m.ExisteLibelle(""));   // no value row has an empty caption here
}

TEST(ModeleInspecteur, UnchangedValuesComeBackByteForByte)
{
    MessagesEnregistres messages;
    // In Windows-1252 the bytes 81, 8D, 8F, 90 and 9D have no character assigned, so a value
    // passed through a conversion and back could change; an untouched cell must give the original
    // bytes.
    const std::string ansi("\x80\x81\x8D\x8F\x90\x9D\xA4\xFF\x01", 9);
    // The length of 7 ends the text on \xE2, a lead byte without its continuation, after FF and
    // FE, which never occur in UTF-8. Validation must neither repair nor reject such a value.
    const std::string utf8Invalide("ok \xFF\xFE \xE2\x82", 7);
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Ansi", ansi, true, "x");
    AjouteLigneUTF8Inspecteur(l, "Utf8", utf8Invalide, true, "y");
    // The stored value is not among the choices "Oui;Non" and has to survive all the same.
    AjouteComboInspecteur(l, "Combo", "\xA4", "Oui;Non", false, false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);
    ASSERT_TRUE(m.Valide());
    EXPECT_EQ(l[0]->Valeur, ansi);
    EXPECT_EQ(l[1]->ValeurUTF8, utf8Invalide);
    // A UTF-8 row keeps its text in ValeurUTF8 alone; Valeur stays empty.
    EXPECT_EQ(l[1]->Valeur, "");
    EXPECT_EQ(l[2]->Valeur, "\xA4");
}

TEST(ModeleInspecteur, EditedValuesAreReadBackInTheRowsEncoding)
{
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Ansi", "", false, nullptr);
    AjouteLigneUTF8Inspecteur(l, "Utf8", "", false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);
    // The same 8-bit byte, the euro sign, goes into both cells. The first row stores it as is, the
    // second stores its three UTF-8 bytes, so the row's kind decides the encoding and not the way
    // the cell was set.
    m.FixeCelluleAnsi(0, "\x80");
    m.FixeCelluleAnsi(1, "\x80");
    EXPECT_TRUE(m.Valide());
    EXPECT_EQ(l[0]->Valeur, "\x80");
    EXPECT_EQ(l[1]->ValeurUTF8, "\xE2\x82\xAC");
}

namespace {

struct CasObligation {
    const char* nom;
    const char* valeur;           // of the mandatory row
    const char* condition;        // its condition caption (null: none)
    const char* valeurCondition;  // of the row captioned "Cond" (null: no such row)
    bool valide;
};

} // namespace

// A mandatory row fails when its cell is empty and either it has no condition or the row named by
// its condition is filled. A condition naming an absent row counts as not met: "Cond" without such
// a row lets the empty value through.
TEST(ModeleInspecteur, MandatoryRowsAndTheirConditions)
{
    const CasObligation cas[] = {
        {"filled", "x", nullptr, nullptr, true},
        {"empty, unconditional", "", nullptr, nullptr, false},
        {"empty, condition row empty", "", "Cond", "", true},
        {"empty, condition row filled", "", "Cond", "v", false},
        {"empty, condition names no row", "", "Cond", nullptr, true},
        {"filled, condition row filled", "x", "Cond", "v", true},
    };
    for (const CasObligation& c : cas) {
        SCOPED_TRACE(c.nom);
        // Created inside the loop so that each case starts with no recorded message and the count
        // of one below holds.
        MessagesEnregistres messages;
        TListeLignesInspecteur l;
        if (c.valeurCondition)
            AjouteLigneInspecteur(l, "Cond", c.valeurCondition, false, nullptr);
        AjouteLigneInspecteur(l, "Obl", c.valeur, true, "Obl est obligatoire", c.condition);
        TModeleInspecteur m;
        m.Remplit(&l);
        EXPECT_EQ(m.Valide(), c.valide);
        if (c.valide) {
            EXPECT_TRUE(messages.messages.empty());
        } else {
            // Fatal on purpose, since the next lines index the first message.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].titre, A("Contrôle de saisie"));
            EXPECT_EQ(messages.messages[0].texte, "Obl est obligatoire");
        }
    }
}

TEST(ModeleInspecteur, OnlyTheFirstFailingRowIsToldAndLaterRowsStayUnread)
{
    MessagesEnregistres messages;
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "A", "a", false, nullptr);
    AjouteLigneUTF8Inspecteur(l, "B", "b", true, "B manque");
    AjouteLigneInspecteur(l, "C", "", true, "C manque");
    AjouteLigneInspecteur(l, "D", "d", false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);
    m.FixeCelluleAnsi(0, "a2");
    // Empties the mandatory second row, which now fails ahead of the third, empty from the start.
    m.FixeCellule(1, "");
    m.FixeCelluleAnsi(3, "d2");
    EXPECT_FALSE(m.Valide());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "B manque");
    // The first row was read back before the failure, so a refused validation can still leave
    // earlier rows changed. The failing row has been read too, while the fourth keeps "d" although
    // its cell holds "d2".
    EXPECT_EQ(l[0]->Valeur, "a2");
    EXPECT_EQ(l[1]->ValeurUTF8, "");
    EXPECT_EQ(l[3]->Valeur, "d");
    // The cells keep what the user typed: fixing B then lets C fail.
    m.FixeCellule(1, "b");
    // A second pass restarts from the first row: B now passes and C is the one reported, as the
    // newest message.
    EXPECT_FALSE(m.Valide());
    EXPECT_EQ(messages.messages.back().texte, "C manque");
}

TEST(ModeleInspecteur, EmptyIdentifierClearsTheSettingsThatDependOnIt)
{
    // Captions are 8-bit text, so the accented ones go through A() to match those the model looks
    // for.
    const std::string dependants[] = {"Nom lien", A("Formule création"), "Formule toujours",
                                      A("Style création"), "Style toujours", "Nom aide"};
    for (const bool identifiant : {false, true}) {
        TListeLignesInspecteur l;
        AjouteTypeInspecteur(l, "Identifiant", identifiant ? "ZONE1" : "", "IdZone", nullptr, false, nullptr, nullptr);
        for (const std::string& d : dependants)
            AjouteTypeInspecteur(l, d, "valeur", "Formule", nullptr, false, nullptr, nullptr);
        // Begins with the caption of a dependent setting, "Formule toujours", but is longer: the
        // match is on the whole caption, so this value must stay.
        AjouteLigneInspecteur(l, A("Formule toujours exécutée"), "garde", false, nullptr);
        AjouteLigneInspecteur(l, "Autre", "garde", false, nullptr);
        TModeleInspecteur m;
        m.Remplit(&l);
        EXPECT_TRUE(m.Valide());
        // Row 0 is the identifier, rows 1 to 6 are the dependent settings, and rows 7 and 8 are
        // the neighbours that keep their value either way.
        for (size_t i = 1; i <= std::size(dependants); ++i)
            EXPECT_EQ(l[i]->Valeur, identifiant ? "valeur" : "") << l[i]->Libelle;
        EXPECT_EQ(l[7]->Valeur, "garde");
        EXPECT_EQ(l[8]->Valeur, "garde");
    }
    // Without an identifier row nothing is cleared.
    TListeLignesInspecteur l;
    // A dependent caption on its own: clearing needs an "Identifiant" row that is present and
    // empty, not merely a missing one.
    AjouteLigneInspecteur(l, "Nom lien", "valeur", false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);
    EXPECT_TRUE(m.Valide());
    EXPECT_EQ(l[0]->Valeur, "valeur");
}

TEST(ModeleInspecteur, SpansEditorsAndReadOnlyCells)
{
    TListeLignesInspecteur l;
    AjouteSectionInspecteur(l, "S");
    AjouteSeparateurInspecteur(l);
    AjouteLigneInspecteur(l, "Texte", "", false, nullptr);
    AjouteComboInspecteur(l, "Combo", "Non", "Oui;Non;", false, false, nullptr);
    AjouteTypeInspecteur(l, "Type", "", "Formule", nullptr, false, nullptr, nullptr);
    AjouteComboInspecteur(l, "Libre", "", "Auto", true, false, nullptr);
    TModeleInspecteur m;
    m.Remplit(&l);

    struct Attendu {
        std::optional<int> colonneFusion, nombreFusion;
        bool valeurEditable, bouton;
        EditeurCellule editeur;
    };
    // Sections and separators stretch the caption over three columns. Rows edited in place stretch
    // the value over the button column. The row with a button has no span, so its button keeps a
    // cell, and its value cannot be typed in.
    const Attendu attendus[] = {
        {ColonneLibelle, 3, false, false, EditeurCellule::Aucun},
        {ColonneLibelle, 3, false, false, EditeurCellule::Aucun},
        {ColonneValeur, 2, true, false, EditeurCellule::Texte},
        {ColonneValeur, 2, true, false, EditeurCellule::ComboListe},
        {std::nullopt, std::nullopt, false, true, EditeurCellule::Aucun},
        {ColonneValeur, 2, true, false, EditeurCellule::ComboModifiable},
    };
    for (int i = 0; i < m.NombreLignes(); ++i) {
        SCOPED_TRACE(i);
        const auto f = m.Fusion(i);
        // Turns the optional span into optional numbers, so that "no span" compares equal to
        // nullopt without reading through an empty optional.
        EXPECT_EQ(f ? std::optional<int>(f->Colonne) : std::nullopt, attendus[i].colonneFusion);
        EXPECT_EQ(f ? std::optional<int>(f->NombreColonnes) : std::nullopt, attendus[i].nombreFusion);
        EXPECT_EQ(m.AdvStringGridCanEditCell(i, ColonneValeur), attendus[i].valeurEditable);
        EXPECT_EQ(m.AvecBouton(i), attendus[i].bouton);
        EXPECT_EQ(m.AdvStringGridGetEditorType(i, ColonneValeur), attendus[i].editeur);
        for (int c : {ColonneFixe, ColonneLibelle, ColonneBouton}) {
            EXPECT_FALSE(m.AdvStringGridCanEditCell(i, c));
            EXPECT_EQ(m.AdvStringGridGetEditorType(i, c), EditeurCellule::Aucun);
        }
    }
    // The trailing ";" of "Oui;Non;" yields a third, empty choice, which lets the user go back to
    // no value.
    EXPECT_EQ(m.Choix(3), (std::vector<std::string>{"Oui", "Non", ""}));
    EXPECT_TRUE(m.Choix(2).empty());
}

TEST(ModeleInspecteur, CellColoursInRuleOrder)
{
    TListeLignesInspecteur l;
    AjouteLigneInspecteur(l, "Libre", "", false, nullptr);
    AjouteLigneInspecteur(l, "Obligatoire", "", true, nullptr);
    // Marked mandatory to show the order of the rules: the section's white on black must win over
    // the mandatory text colour expected for row 1.
    AjouteSectionInspecteur(l, "Section")->Obligatoire = true;
    AjouteSeparateurInspecteur(l);
    TModeleInspecteur m;
    m.Remplit(&l);

    struct Cas {
        int ligne, colonne;
        std::optional<uint32_t> texte, fond;
        bool gras;
    };
    // nullopt means that the model sets no colour for that cell. The mandatory mark colours and
    // bolds both caption and value but leaves the button column alone.
    const Cas cas[] = {
        {0, ColonneLibelle, 0x000000, 0xDAD8D8, false},
        {0, ColonneValeur, std::nullopt, std::nullopt, false},
        {1, ColonneLibelle, 0x000080, 0xDAD8D8, true},
        {1, ColonneValeur, 0x000080, std::nullopt, true},
        {1, ColonneBouton, std::nullopt, std::nullopt, false},
        {2, ColonneLibelle, 0xFFFFFF, 0x000000, true},
        {3, ColonneLibelle, 0x000000, 0xFFFFFF, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ligne << "," << c.colonne);
        const TAspectCellule a = m.AdvStringGridGetCellColor(c.ligne, c.colonne);
        EXPECT_EQ(a.Texte, c.texte);
        EXPECT_EQ(a.Fond, c.fond);
        EXPECT_EQ(a.Gras, c.gras);
    }
}
