// Chains of tasks: entries text -> record -> text, the chainable tasks, the conditions offered
// and their checks after moves, and the block written.
#include <gtest/gtest.h>

#include "DocumentTaches.h"
#include "tasks/Enchainement.h"

namespace {

using vttest::Classeur;
using vttest::DocumentTaches;
using vttest::Lien;

// Checks task chains from their entry texts up to the block written in the document. An entry
// holds a task formula, a mode and a condition; the keys quoted in the formula lead to the tasks,
// whose settings decide the labels a later entry may depend on. A TModeleEnchainement reads its
// entries from the current document through Charge, so a DocumentTaches must be in place first.
TEST(Enchainement, EntryTextsRoundTrip)
{
    struct Cas {
        std::string_view stocke, tache, mode, condition, reecrit;
    };
    const Cas cas[] = {
        {"'A'", "'A'", "", "", "'A'"},
        {"'A'|&|executer_si|&|Clic sur OUI (S)", "'A'", "executer_si", "Clic sur OUI (S)",
         "'A'|&|executer_si|&|Clic sur OUI (S)"},
        {"'A'|&|pas_executer_si|&|", "'A'", "pas_executer_si", "", "'A'|&|pas_executer_si|&|"},
        {"'A'|&|toujours_executer|&|x", "'A'", "toujours_executer", "x", "'A'"},
        {"'A'|&|bizarre|&|x", "'A'", "bizarre", "x", "'A'"},
        {"si(a;'A';'B')|&|executer_si", "si(a;'A';'B')", "executer_si", "", "si(a;'A';'B')|&|executer_si|&|"},
    };
    // Reading keeps the mode and condition as found, even an unknown mode. Writing keeps them only
    // for the two conditional modes, so "'A'|&|bizarre|&|x" comes back as "'A'", and a conditional
    // entry gets its last separator even with no condition.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.stocke));
        const TStructEnchainement e = LitEntreeEnchainement(c.stocke);
        EXPECT_EQ(e.Tache, c.tache);
        EXPECT_EQ(e.Mode, c.mode);
        EXPECT_EQ(e.Condition, c.condition);
        EXPECT_EQ(TexteEntreeEnchainement(e), c.reecrit);
    }
    EXPECT_EQ(IndiceModeEnchainement(""), 0);
    EXPECT_EQ(IndiceModeEnchainement("toujours_executer"), 0);
    EXPECT_EQ(IndiceModeEnchainement("executer_si"), 1);
    EXPECT_EQ(IndiceModeEnchainement("pas_executer_si"), 2);
    // An unknown mode gives -1, which sets it apart from the always mode at 0.
    EXPECT_EQ(IndiceModeEnchainement("bizarre"), -1);
}

TEST(Enchainement, KeysBetweenQuotes)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(ClesDansTexte("'A'"), V{"A"});
    // Quoted parts are taken two quotes at a time without parsing the formula, so the compared
    // value '1' comes out as a key too. An empty pair gives nothing, and a last quote without its
    // partner is ignored.
    EXPECT_EQ(ClesDansTexte("si(x='1';'A';'B')"), (V{"1", "A", "B"}));
    EXPECT_EQ(ClesDansTexte("''"), V{});
    EXPECT_EQ(ClesDansTexte("'A'+'"), V{"A"});
    EXPECT_EQ(ClesDansTexte("sans"), V{});
}

TEST(Enchainement, ReservedKeys)
{
    EXPECT_TRUE(EstCleReservee("SAUVEGARDEAUTOMATIQUE"));
    EXPECT_TRUE(EstCleReservee("LIENFICHIERQRBCHARGE"));
    // The reserved test respects case: the capital spelling is refused to users' tasks, while the
    // mixed one is the key the program's own chain is stored under.
    EXPECT_FALSE(EstCleReservee("SauvegardeAutomatique"));
    EXPECT_FALSE(EstCleReservee("LienFichierQrbCharge"));
    // Recognising one particular key is looser than the reserved test and accepts lower case.
    EXPECT_TRUE(EstCleSauvegardeAuto("sauvegardeautomatique"));
    EXPECT_TRUE(EstCleFichierQrbCharge("LIENFICHIERQRBCHARGE"));
    EXPECT_FALSE(EstCleSauvegardeAuto("LienFichierQrbCharge"));
}

// Tasks of every sort a chain meets.
const std::string Taches = Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='SAVE'",
                                 "NomCleLien='MSG'|&|executer_si|&|Clic sur OUI (SAVE)", "NomCleLien=",
                                 "NomCleLien='PERDU'", "ExecutionSauvegardeAutomatique=OUI"}) +
                           Lien({"NomCle=SAVE", "Type=EnregistreFiche", "ConfirmationEnCreation=1"}) +
                           Lien({"NomCle=MSG", "Type=Message", "TypeMessage=MessagePersonnalise"}) +
                           Lien({"NomCle=SIMPLE", "Type=Message", "TypeMessage=MessageAttente"}) +
                           Lien({"NomCle=SUPPR", "Type=Suppression"}) +
                           Lien({"NomCle=HISTO", "Type=HistoNavigation"}) +
                           Lien({"NomCle=AUTRE", "Type=Enchainement"}) + Lien({"NomCle=APPEL", "Type=AppelFiche"}) +
                           Lien({"NomCle=WEB", "Type=url"});

std::vector<std::string> Cles(const TModeleEnchainement& m)
{
    std::vector<std::string> v;
    for (const TStructTplLien* t : m.TachesPossibles())
        v.push_back(t->NomCle);
    return v;
}

TEST(Enchainement, ChainableTasks)
{
    using V = std::vector<std::string>;
    DocumentTaches doc(Classeur(Taches));
    TModeleEnchainement ordinaire("CHAINE", false);
    ordinaire.Charge();
    // CHAINE and AUTRE are chains and HISTO is a history task, so none of them is offered. The
    // automatic-save chain also excludes SUPPR and APPEL.
    EXPECT_EQ(Cles(ordinaire), (V{"SAVE", "MSG", "SIMPLE", "SUPPR", "APPEL", "WEB"}));
    TModeleEnchainement sauvegarde("SauvegardeAutomatique", true);
    sauvegarde.Charge();
    EXPECT_EQ(Cles(sauvegarde), (V{"SAVE", "MSG", "SIMPLE", "WEB"}));
    // The answer depends on the kind of task and not on its settings: SUPPR stores no confirmation
    // key, yet it can confirm. An unknown key gives false.
    EXPECT_TRUE(ordinaire.PeutConfirmer("SUPPR"));
    EXPECT_FALSE(ordinaire.PeutConfirmer("SIMPLE"));
    EXPECT_FALSE(ordinaire.PeutConfirmer("INCONNU"));
}

TEST(Enchainement, ReadStopsAtTheFirstEmptyEntryAndWritesNoEmptyOne)
{
    DocumentTaches doc(Classeur(Taches));
    TModeleEnchainement m("CHAINE", false);
    m.Charge();
    // The third stored entry is empty, so reading ends there and 'PERDU' is not loaded.
    ASSERT_EQ(m.Entrees.size(), 2u);
    EXPECT_EQ(m.Entrees[1].Condition, "Clic sur OUI (SAVE)");
    EXPECT_EQ(m.Sauvegarde, "OUI");
    // The block has no reload line, and a missing setting reads as AUTO.
    EXPECT_EQ(m.Rechargement, "AUTO");

    // Written as it stands, this empty entry would end the next reading before 'SIMPLE'.
    m.Entrees.emplace_back("");              // emptied by the formula editor
    m.Entrees.emplace_back("'SIMPLE'");
    m.Sauvegarde = "AUTO";
    m.Rechargement = "NON";
    TtplBlocQRB* bloc = TrouveOuCreeLien("CHAINE", false);
    m.Ecrit(*bloc);
    std::string texte;
    bloc->Ecrit(texte);
    // AUTO is stored as no line at all, so ExecutionSauvegardeAutomatique disappears while the NON
    // of the reload is written. The old entry lines are replaced as a whole, which removes 'PERDU'
    // as well.
    EXPECT_EQ(texte, Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='SAVE'",
                           "NomCleLien='MSG'|&|executer_si|&|Clic sur OUI (SAVE)", "NomCleLien='SIMPLE'",
                           "RechargementFicheAutomatique=NON"}));
    EXPECT_EQ(LitEntreesEnchainement(*bloc).size(), 3u);
}

TEST(Enchainement, ConditionsOfferedByEarlierEntries)
{
    using V = std::vector<std::string>;
    // The page's automatic-save chain holds a save task that asks a confirmation.
    DocumentTaches doc(Classeur(Taches + Lien({"NomCle=SauvegardeAutomatique", "Type=Enchainement",
                                               "NomCleLien='SAVE'", "NomCleLien='SIMPLE'"})));
    TModeleEnchainement m("", false);
    m.Charge();
    for (const char* t : {"'MSG'", "'SIMPLE'", "si(x;'SAVE';'MSG')", "'SUPPR'"})
        m.Entrees.emplace_back(t);
    const V sauvegarde = {"Clic sur OUI (SAVE)", "Clic sur NON (SAVE)"};
    // The argument is the last entry taken into account, itself included; -1 takes none, so only
    // the labels of the stored automatic-save chain remain.
    EXPECT_EQ(m.ConditionsPossibles(-1), sauvegarde);
    // MSG at index 0 gives its two buttons and SIMPLE gives nothing; the labels of the
    // automatic-save chain come last.
    EXPECT_EQ(m.ConditionsPossibles(1), (V{"Clic sur Bouton1 (MSG)", "Clic sur Bouton2 (MSG)", "Clic sur OUI (SAVE)",
                                           "Clic sur NON (SAVE)"}));
    // Entries are walked from the last; a task named twice offers its labels once.
    EXPECT_EQ(m.ConditionsPossibles(3), (V{"Clic sur OUI (SAVE)", "Clic sur NON (SAVE)", "Clic sur Bouton1 (MSG)",
                                           "Clic sur Bouton2 (MSG)"}));

    // Editing the automatic-save chain itself: its stored entries are not offered again.
    TModeleEnchainement s("SauvegardeAutomatique", true);
    s.Charge();
    EXPECT_TRUE(s.ConditionsPossibles(-1).empty());
    // Index 0 is the 'SAVE' entry itself, whose own labels are therefore offered to the entry
    // after it.
    EXPECT_EQ(s.ConditionsPossibles(0), sauvegarde);
}

TEST(Enchainement, ConditionsAreCheckedAfterMoves)
{
    DocumentTaches doc(Classeur(Taches));
    TModeleEnchainement m("", false);
    m.Charge();
    // This document has no automatic-save chain, so the offers come from the entries above alone.
    m.Entrees = {TStructEnchainement("'SAVE'"), LitEntreeEnchainement("'MSG'|&|executer_si|&|clic sur oui (save)"),
                 LitEntreeEnchainement("'SIMPLE'|&|pas_executer_si|&|Clic sur Bouton2 (MSG)")};
    // The selected entry keeps a condition that differs only in case.
    EXPECT_EQ(m.ActualiseCondition(1), (std::vector<std::string>{"Clic sur OUI (SAVE)", "Clic sur NON (SAVE)"}));
    EXPECT_EQ(m.Entrees[1].Mode, "executer_si");
    // Nothing stands above the first entry, so there is no condition to offer and its mode stays
    // empty.
    EXPECT_TRUE(m.ActualiseCondition(0).empty());
    EXPECT_EQ(m.Entrees[0].Mode, "");
    // The check after a move compares exactly, and a moved entry loses a condition no longer above it.
    std::swap(m.Entrees[1], m.Entrees[2]);
    // The order is now SAVE, SIMPLE, MSG. SIMPLE depended on a button of MSG, now below it, and
    // loses both mode and condition. MSG still has SAVE above it but loses its mode because "clic
    // sur oui (save)" differs in case.
    m.VerifieConditions();
    EXPECT_EQ(m.Entrees[1].Mode, "");
    EXPECT_EQ(m.Entrees[1].Condition, "");
    EXPECT_EQ(m.Entrees[2].Mode, "");
    // Spelled exactly as offered, the condition survives although SAVE is two places above and not
    // directly before.
    m.Entrees[2] = LitEntreeEnchainement("'MSG'|&|executer_si|&|Clic sur NON (SAVE)");
    m.VerifieConditions();
    EXPECT_EQ(TexteEntreeEnchainement(m.Entrees[2]), "'MSG'|&|executer_si|&|Clic sur NON (SAVE)");
}

} // namespace
