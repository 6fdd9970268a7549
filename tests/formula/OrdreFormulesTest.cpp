// The formula order list: which context a selected block gives, the rows it reads, and what
// storing writes into the document, byte for byte.
#include <gtest/gtest.h>

#include "EnvironnementFormules.h"
#include "base/ListeTabStrings.h"
#include "formula/OrdreFormules.h"
#include "qrb/StructQRB.h"
#include "support/TestSupport.h"

namespace {

// Each instance parses the sample text afresh, so a test can store into it without affecting the
// others. The environment is declared first, so it is ready before the document loads and is
// destroyed after it.
struct Document {
    EnvironnementFormules env;
    TStructureQRB d;
    Document() { d.ChargeTexte(QrbFormules); }
    TtplBlocQRB* Traitement(int n) { return d.TrouveBloc("tpl_traitement", n); }
    TtplBlocQRB* Contexte() { return Traitement(0)->ChercheBloc("tpl_contexte", true); }
};

// Builds the expected rows. The zone is written without its braces, as the list returns it: the
// entry {A}=1 is the row "A", "1".
std::vector<TEntreeFormule> Lignes(std::initializer_list<std::pair<const char*, const char*>> l)
{
    std::vector<TEntreeFormule> v;
    for (const auto& [zone, formule] : l)
        v.push_back({zone, formule});
    return v;
}

// This must match the sample document byte for byte, indentation and CRLF included, because the
// tests swap it for the expected entries. It holds three formulas and two lines that are not rows:
// a forced recalculation and a note.
const std::string EntreesToujours = "            [tpl_fml]{A}=1[/tpl_fml]\r\n"
                                    "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
                                    "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"
                                    "            /* note */\r\n"
                                    "            [tpl_fml]{c}='x'[/tpl_fml]\r\n";

} // namespace

TEST(OrdreFormules, BlocContexteDeLaSelection)
{
    Document doc;
    TtplBlocQRB* corps = doc.Traitement(0)->ChercheBloc("tpl_bloc_corps", true);
    TtplBlocQRB* toujours = doc.Contexte()->ChercheBloc("tpl_formule_toujours", true);
    // The blocks are compared by address, so the document must outlive the table. A tpl_bloc block
    // is its own context, while an entry block gives none even though it lies inside one.
    const struct {
        const char* nom;
        TtplBlocQRB* selection;
        TtplBlocQRB* contexte;
        TtplBlocQRB* traitement;
    } cas[] = {
        {"step of type 2", doc.Traitement(0), doc.Contexte(), doc.Traitement(0)},
        {"context", doc.Contexte(), doc.Contexte(), doc.Traitement(0)},
        {"tpl_bloc block", corps, corps, doc.Traitement(0)},
        {"step of type 0", doc.Traitement(1), nullptr, nullptr},
        {"entry block", toujours, nullptr, nullptr},
        {"none", nullptr, nullptr, nullptr},
    };
    // The free function and the list must agree on the context; the list adds the step that
    // contains it. Without a context it still starts at type 0 and unmodified.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TrouveBlocContexteFormules(c.selection), c.contexte);
        const TListeFormules liste(c.selection);
        EXPECT_EQ(liste.BlocContexte(), c.contexte);
        EXPECT_EQ(liste.BlocTraitement(), c.traitement);
        EXPECT_EQ(liste.TypeCourant(), 0);
        EXPECT_FALSE(liste.EstModifiee());
    }
    // A type-5 step gives its first context too.
    EnvironnementFormules env;
    TStructureQRB fixe;
    // Two empty contexts in one step show that the first is the one chosen.
    fixe.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=5\r\n    [/tpl_config]\r\n"
                     "    [tpl_contexte]\r\n    [/tpl_contexte]\r\n    [tpl_contexte]\r\n    [/tpl_contexte]\r\n"
                     "[/tpl_traitement]\r\n");
    TtplBlocQRB* etape = fixe.TrouveBloc("tpl_traitement", 0);
    EXPECT_EQ(TrouveBlocContexteFormules(etape), etape->ChercheBloc("tpl_contexte", true));
}

TEST(OrdreFormules, LignesLuesSansRecalculs)
{
    Document doc;
    TListeFormules liste(doc.Traitement(0));
    // The recalculation and the note are left out of the rows, so a row's index is not its line
    // position in the block.
    EXPECT_EQ(liste.Entrees(), Lignes({{"A", "1"}, {"B", "{A} + 1"}, {"c", "'x'"}}));
    // The result says whether changes were stored. Nothing is pending here, so it is false
    // although the callback would agree.
    EXPECT_FALSE(liste.ChangeType(2, [] { return true; }));
    EXPECT_EQ(liste.Entrees(), Lignes({{"A", "'&'"}}));
    // The sample has no block for type 1; the list is then empty and the type changes all the
    // same.
    EXPECT_FALSE(liste.ChangeType(1, [] { return true; }));
    EXPECT_TRUE(liste.Entrees().empty());
    EXPECT_EQ(liste.TypeCourant(), 1);
}

TEST(OrdreFormules, StockageGardeLesEntreesNonListees)
{
    using D = TListeFormules::Deplacement;
    // Lines that are not rows keep their places and the rows fill the remaining places in order.
    // The places are row, recalculation, row, note, row, so the order c, A, B is written as c,
    // recalculation, A, note, B. A place left without a row disappears.
    const struct {
        const char* nom;
        void (*modifie)(TListeFormules&);
        std::string entrees;
    } cas[] = {
        {"unchanged", [](TListeFormules&) {}, EntreesToujours},
        {"third to first",
         [](TListeFormules& l) { EXPECT_EQ(l.Deplace(2, D::Debut), 0); },
         "            [tpl_fml]{c}='x'[/tpl_fml]\r\n"
         "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
         "            [tpl_fml]{A}=1[/tpl_fml]\r\n"
         "            /* note */\r\n"
         "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"},
        {"all deleted",
         [](TListeFormules& l) {
             // The later rows move down after a deletion, so index 0 is the next row until the
             // list is empty.
             while (!l.Entrees().empty())
                 EXPECT_TRUE(l.Supprime(0));
         },
         "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
         "            /* note */\r\n"},
        {"added, edited and first deleted",
         [](TListeFormules& l) {
             // The new row goes to the end, and a zone already listed is accepted a second time.
             // The order of calls matters: B is edited at index 1 and would be at index 0 after
             // the deletion.
             l.Ajoute("A", "#Abs[{B}]");
             EXPECT_TRUE(l.Modifie(1, "{A} - 1"));
             EXPECT_TRUE(l.Supprime(0));
         },
         "            [tpl_fml]{B}={A} - 1[/tpl_fml]\r\n"
         "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
         "            [tpl_fml]{c}='x'[/tpl_fml]\r\n"
         "            /* note */\r\n"
         "            [tpl_fml]{A}=#Abs[{B}][/tpl_fml]\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Document doc;
        TListeFormules liste(doc.Contexte());
        c.modifie(liste);
        EXPECT_TRUE(liste.Stocke());
        EXPECT_FALSE(liste.EstModifiee());
        // Comparing the whole document also proves that storing leaves everything outside these
        // entries untouched.
        EXPECT_EQ(ContenuDocument(doc.d), vttest::RemplacePremier(QrbFormules, EntreesToujours, c.entrees));
    }
}

TEST(OrdreFormules, BlocManquantCreeEnTeteDuContexte)
{
    Document doc;
    TListeFormules liste(doc.Traitement(0));
    // Nothing has been modified yet, so no question arises and an empty callback is enough.
    liste.ChangeType(1, {});
    liste.Ajoute("Z1", "#DateCourante[]");
    EXPECT_TRUE(liste.EstModifiee());
    EXPECT_TRUE(liste.Stocke());
    // The missing block is created as the first child of the context, ahead of the existing one,
    // with the indentation of its neighbours.
    EXPECT_EQ(ContenuDocument(doc.d),
              vttest::RemplacePremier(QrbFormules, "    [tpl_contexte]\r\n        [tpl_formule_toujours]\r\n",
                       "    [tpl_contexte]\r\n        [tpl_formule_creation]\r\n"
                       "            [tpl_fml]{Z1}=#DateCourante[][/tpl_fml]\r\n"
                       "        [/tpl_formule_creation]\r\n        [tpl_formule_toujours]\r\n"));
    // Style types write tpl_style entries.
    liste.ChangeType(3, {});
    liste.Ajoute("A", "'*'");
    // Leaving the type is what stores here: the callback answers yes and Stocke is not called.
    liste.ChangeType(0, [] { return true; });
    // The block created last comes first, ahead of the tpl_formule_creation block added above.
    EXPECT_NE(ContenuDocument(doc.d).find("        [tpl_style_creation]\r\n            [tpl_style]{A}='*'[/tpl_style]\r\n"
                                          "        [/tpl_style_creation]\r\n        [tpl_formule_creation]\r\n"),
              std::string::npos);
}

TEST(OrdreFormules, ChangementDeTypeApresModification)
{
    // Both answers let the type change. Yes stores the pending rows first; no drops them and
    // leaves the document as it was.
    for (const bool oui : {false, true}) {
        SCOPED_TRACE(oui);
        Document doc;
        TListeFormules liste(doc.Contexte());
        // This leaves the rows in the order B, c, A and marks the list, which is what makes the
        // next type change ask.
        liste.Deplace(0, TListeFormules::Deplacement::Fin);
        int questions = 0;
        EXPECT_EQ(liste.ChangeType(2, [&] { ++questions; return oui; }), oui);
        EXPECT_EQ(questions, 1);
        EXPECT_FALSE(liste.EstModifiee());
        // The rows now come from type 2, whatever the answer was.
        EXPECT_EQ(liste.Entrees(), Lignes({{"A", "'&'"}}));
        const std::string attendu =
            oui ? vttest::RemplacePremier(QrbFormules, EntreesToujours,
                           "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"
                           "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
                           "            [tpl_fml]{c}='x'[/tpl_fml]\r\n"
                           "            /* note */\r\n"
                           "            [tpl_fml]{A}=1[/tpl_fml]\r\n")
                : std::string(QrbFormules);
        EXPECT_EQ(ContenuDocument(doc.d), attendu);
        // No change: no question.
        EXPECT_FALSE(liste.ChangeType(0, [&] { ++questions; return true; }));
        // The count is still 1: the list was no longer marked, so going back to type 0 asked
        // nothing.
        EXPECT_EQ(questions, 1);
    }
}

TEST(OrdreFormules, Deplacements)
{
    using D = TListeFormules::Deplacement;
    // The target is the row's new index, or -1 when the index given names no row. Moves past
    // either end stop at the end: row 0 moved up stays at 0. The zones have one letter, so joining
    // them spells the order.
    const struct {
        int indice;
        D deplacement;
        int cible;
        const char* ordre;
    } cas[] = {
        {0, D::Debut, 0, "ABc"},   {2, D::Debut, 0, "cAB"},     {1, D::MonteUn, 0, "BAc"},
        {0, D::MonteUn, 0, "ABc"}, {1, D::DescendUn, 2, "AcB"}, {2, D::DescendUn, 2, "ABc"},
        {0, D::Fin, 2, "BcA"},     {2, D::Fin, 2, "ABc"},       {3, D::Debut, -1, "ABc"},
        {-1, D::Fin, -1, "ABc"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.indice << " " << static_cast<int>(c.deplacement));
        Document doc;
        TListeFormules liste(doc.Contexte());
        EXPECT_EQ(liste.Deplace(c.indice, c.deplacement), c.cible);
        std::string ordre;
        for (const TEntreeFormule& e : liste.Entrees())
            ordre += e.Zone;
        EXPECT_EQ(ordre, c.ordre);
        // Every move of a row marks the list, even one that leaves the row in place.
        EXPECT_EQ(liste.EstModifiee(), c.cible >= 0);
    }
    Document doc;
    TListeFormules liste(doc.Contexte());
    // Index 3 is one past the last of three rows. A refused edit or deletion must not mark the
    // list, or the next type change would ask for nothing.
    EXPECT_FALSE(liste.Modifie(3, "x"));
    EXPECT_FALSE(liste.Supprime(-1));
    EXPECT_FALSE(liste.EstModifiee());
}

TEST(OrdreFormules, SansContexteRienNEstEcrit)
{
    Document doc;
    TListeFormules liste(doc.Traitement(1));
    EXPECT_TRUE(liste.Entrees().empty());
    // The list accepts the row in memory without a context. Storing has nowhere to write it, so
    // both calls below return false, even with the callback agreeing.
    liste.Ajoute("A", "1");
    EXPECT_FALSE(liste.ChangeType(1, [] { return true; }));
    EXPECT_FALSE(liste.Stocke());
    EXPECT_EQ(ContenuDocument(doc.d), QrbFormules);
}

TEST(OrdreFormules, ZonesDestinationTriees)
{
    Document doc;
    TListeTabStrings table;
    // The order ignores case: by bytes, "C" would come before "b". The call also fills the table
    // passed in, as the count checked next shows.
    EXPECT_EQ(ZonesDestinationFormules(&doc.d, table), (std::vector<std::string>{"A", "b", "C"}));
    EXPECT_EQ(table.DonneNombre(), 3);
    TListeTabStrings vide;
    // A null document is accepted and gives no zones.
    EXPECT_TRUE(ZonesDestinationFormules(nullptr, vide).empty());
}
