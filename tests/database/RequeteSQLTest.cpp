// The SQL editor's model: lines, field-name normalisation, caret positions over accented text,
// the tree's help texts and the sub-queries the assistant composes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BddExemple.h"
#include "base/ListeStrings.h"
#include "database/RequeteSQL.h"
#include "platform/CodePage.h"

using namespace requete_sql;

namespace {

// Adds to the shared example three tables whose names differ in letter case, with keys that link
// factures to CLIENTS and to commande.
class RequeteSQL : public ::testing::Test {
protected:
    RequeteSQL()
    {
        vttest::RemplitBddExemple(bdd);
        auto clients = std::make_unique<TTableBDD>("CLIENTS");
        vttest::AjouteChampExemple(*clients, "NOM", "A");
        vttest::AjouteChampExemple(*clients, "ID_CLIENTS", "A", "P");
        auto factures = std::make_unique<TTableBDD>("factures");
        vttest::AjouteChampExemple(*factures, "ID_FACTURES", "A", "P");
        vttest::AjouteChampExemple(*factures, "PID_CLIENTS", "A", "I");
        vttest::AjouteChampExemple(*factures, "PID_COMMANDE", "A", "I");
        vttest::AjouteChampExemple(*factures, "MONTANT", "N");
        // A virtual field with its formula; the final 2 makes it numeric for the assistant, unlike
        // LIB below with 1.
        vttest::AjouteChampExemple(*factures, "TOTAL", "V", "N", "SUM(x)", 2);
        vttest::AjouteChampExemple(*factures, "TAUX", "R");
        vttest::AjouteChampExemple(*factures, "LIB", "V", "N", "CONCAT(a)", 1);
        auto t = std::make_unique<TTableBDD>("T");
        vttest::AjouteChampExemple(*t, "F", "A");
        vttest::AjouteChampExemple(*t, "HEURE", "H");
        bdd.Tables.push_back(std::move(clients));
        bdd.Tables.push_back(std::move(factures));
        bdd.Tables.push_back(std::move(t));
    }
    // Takes its text by value because NormaliseNomsChamps works in place, so the cases can be
    // passed as literals.
    std::string Normalise(std::string texte) const
    {
        NormaliseNomsChamps(texte, bdd);
        return texte;
    }
    TGestionnaireBDD bdd{"T"};
};

TEST_F(RequeteSQL, LinesSplitAndJoinAtCRLF)
{
    EXPECT_TRUE(DecoupeLignes("").empty());
    // [CRLF] is a marker written out in the text, not the two control characters. Each one
    // separates two lines, so a marker at the end leaves an empty last line; only empty text has
    // no line.
    EXPECT_EQ(DecoupeLignes("a[CRLF]"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(DecoupeLignes("a[CRLF][CRLF]b"), (std::vector<std::string>{"a", "", "b"}));
    for (const char* t : {"", "a", "a[CRLF]", "[CRLF]", "a[CRLF]b"})
        EXPECT_EQ(JointLignes(DecoupeLignes(t)), t);
}

TEST_F(RequeteSQL, TypedFieldNamesAreNormalised)
{
    // The table part goes to lower case and the field to upper. A name directly before [CRLF] is
    // not recognised there, but once the same name is found elsewhere in the text, as in (t.f),
    // that place changes too. Names in backquotes and unknown fields stay as typed.
    struct Cas {
        const char* avant;
        const char* apres;
    } cas[] = {
        {"SELECT Clients.Nom[CRLF]FROM clients WHERE Clients.Nom<>''",
         "SELECT clients.NOM[CRLF]FROM clients WHERE clients.NOM<>''"},
        {"t.f=3", "t.F=3"},
        {"`t`.`f`=3", "`t`.`f`=3"},
        {"t.f[CRLF]x", "t.f[CRLF]x"},
        {"t.f[CRLF]x OR (t.f)", "t.F[CRLF]x OR (t.F)"},
        {"a+client.nom-!commande.date", "a+client.NOM-!commande.DATE"},
        {"inconnu.x  client.ville", "inconnu.x  client.VILLE"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Normalise(c.avant), c.apres) << c.avant;
}

TEST_F(RequeteSQL, CaretPositionsCountCharactersAndCRLFAsTwo)
{
    const std::string utf8 = plat::AnsiVersUtf8(plat::Ansi("é\r\nà b"));
    // é is 2 bytes, CR LF 2 bytes and 2 characters.
    EXPECT_EQ(PositionAnsi(utf8, 0), 0);
    // The text is 8 bytes but 6 characters, as each accented letter takes 2 bytes. Byte 4 is where
    // à starts, after é, CR and LF, hence character 3.
    EXPECT_EQ(PositionAnsi(utf8, 2), 1);
    EXPECT_EQ(PositionAnsi(utf8, 4), 3);
    EXPECT_EQ(PositionAnsi(utf8, 6), 4);
    // A position past the end is brought back to the end, in both directions.
    EXPECT_EQ(PositionAnsi(utf8, 99), 6);
    EXPECT_EQ(PositionOctets(utf8, 1), 2);
    EXPECT_EQ(PositionOctets(utf8, 4), 6);
    EXPECT_EQ(PositionOctets(utf8, 99), static_cast<int>(utf8.size()));
}

TEST_F(RequeteSQL, TreeItemsAndHelpTexts)
{
    EXPECT_EQ(NomChampAffiche("CLIENTS.NOM"), "clients.NOM");
    EXPECT_EQ(NomChampAffiche("C.NOM"), "c.NOM");
    int avecAide = 0;
    for (std::string_view g : {groupes::Agregats, groupes::ControleFlux, groupes::Chaines, groupes::Numeriques,
                               groupes::DatesHeures}) {
        ASSERT_TRUE(GroupeAvecAide(g));
        for (const std::string& e : ElementsGroupe(g)) {
            const auto& aide = AideFonction(e);
            // At least three lines, the first being the prototype.
            EXPECT_GE(aide.size(), 3u) << e;
            EXPECT_LE(aide.size(), 6u) << e;
            // rfind with position 0 looks at the start of the line only, so this tests for a
            // prefix.
            EXPECT_EQ(aide.front().rfind("Prototype : ", 0), 0u) << e;
            ++avecAide;
        }
    }
    // The total over the five groups, which has to be changed whenever a function is added to one
    // of them or removed.
    EXPECT_EQ(avecAide, 52);
    EXPECT_FALSE(GroupeAvecAide(groupes::Operateurs));
    EXPECT_EQ(ElementsGroupe(groupes::Operateurs).size(), 16u);
    EXPECT_TRUE(AideFonction("LIKE").empty());
    EXPECT_EQ(AideFonction("CONCAT")[1], plat::Ansi("Concatène les chaines de caractères passées en arguments de la fonction."));
    EXPECT_EQ(AideFonction("IFNULL").back(), AideFonction("SUM").back());
}

TEST_F(RequeteSQL, LinkConditionTakesTheFirstFieldWithATwin)
{
    TListeStrings champs;
    // Two of these fields have a twin in factures, PID_CLIENTS and PID_COMMANDE, yet the condition
    // holds one equality only.
    for (const char* c : {"CLIENTS.ID_CLIENTS", "CLIENTS.NOM", "COMMANDE.ID_COMMANDE"})
        champs.Ajoute(c);
    EXPECT_EQ(DonneConditionLien(bdd, "factures", &champs), "`FACTURES`.`PID_CLIENTS` = `CLIENTS`.`ID_CLIENTS`");
    TListeStrings alias;
    alias.Ajoute("C.ID_CLIENTS");
    // The match is made on the field's name, and the alias in front of it is kept in the
    // condition.
    EXPECT_EQ(DonneConditionLien(bdd, "factures", &alias), "`FACTURES`.`PID_CLIENTS` = `C`.`ID_CLIENTS`");
    // Sharing the name NOM with CLIENTS is not a link; only an ID_ and PID_ pair counts, and
    // client has no such partner in the list.
    EXPECT_EQ(DonneConditionLien(bdd, "client", &champs), "");
    EXPECT_EQ(DonneConditionLien(bdd, "absente", &champs), "");
}

TEST_F(RequeteSQL, SubQueriesOfEachKind)
{
    const std::string lien = "L";
    // Counting needs no field. The link text is placed after WHERE as it is, and an empty one
    // drops the WHERE.
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Compter, "factures", "", lien), "SELECT COUNT(*) FROM `factures` WHERE L");
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Sommer, "factures", "FACTURES.MONTANT", lien),
              "SELECT SUM(`FACTURES`.`MONTANT`) FROM `factures` WHERE L");
    // A virtual field is replaced by its formula in parentheses instead of a backquoted name.
    // TOTAL gives (SUM(x)), and the outer SUM adds the second pair.
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Sommer, "factures", ResultatChampAssistant(bdd, "FACTURES.TOTAL"), ""),
              "SELECT SUM((SUM(x))) FROM `factures`");
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Maximum, "f", "F.A", ""), "SELECT MAX(`F`.`A`) FROM `f`");
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Minimum, "f", "F.A", ""), "SELECT MIN(`F`.`A`) FROM `f`");
    EXPECT_EQ(ComposeSousRequete(GenreSousRequete::Rechercher, "f", "F.A", lien), "SELECT `F`.`A` FROM `f` WHERE L");
    EXPECT_EQ(ComposeDateHeure("C.D", "C.H"), "CONCAT(`C`.`D`,' ',`C`.`H`)");
    // Only N fields and V fields with number 2 pass: LIB is left out, and so is TAUX, of type R.
    EXPECT_EQ(ChampsTableAssistant(bdd, "factures", true), (std::vector<std::string>{"FACTURES.MONTANT", "FACTURES.TOTAL"}));
    EXPECT_EQ(ChampsTableAssistant(bdd, "factures", false).size(), 7u);
    EXPECT_TRUE(ChampsTableAssistant(bdd, "absente", false).empty());
    std::vector<std::string> dates, heures;
    // Tables may carry an alias, but the fields come back under the table's own name: CLIENT, not
    // c. D fields go to the first list and H fields to the second.
    ChampsDateHeure(bdd, "client AS c;T", dates, heures);
    EXPECT_EQ(dates, (std::vector<std::string>{"CLIENT.NAISSANCE"}));
    EXPECT_EQ(heures, (std::vector<std::string>{"T.HEURE"}));
    GenreSousRequete g{};
    // The labels' order matters here: the fifth must remain the one for date and time.
    ASSERT_TRUE(GenreDuLibelle(LibellesSousRequetes()[4], g));
    EXPECT_EQ(g, GenreSousRequete::DateHeure);
}

} // namespace
