// Callers of a QRB: recorded in the called QRB's file, cleaned, collected and opened.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DossierTraitement.h"
#include "base/ListeTabStrings.h"
#include "designer/AppelsTraitements.h"
#include "designer/TextesTraitement.h"
#include "support/FauxServiceMessages.h"

namespace {

// Exercises how a called QRB keeps the list of its callers, through files written into a temporary
// dossier and the functions that work on the document currently open. The fixture writes two
// caller files; each test then writes its own clients.qrb, the called side, with numbered caller
// entries. Recording runs with the caller open and is checked in the called file on disk, whereas
// checking, cleaning, collecting and going back run with clients.qrb open and are checked in that
// document, in a table or in the fake services. Opening the right file first therefore decides
// what each call sees.
const char* const ConfigConf = "[GENERAL]\r\nCharSet=ISO-8859-15\r\nLangues=FR,francais\r\nLangueDefaut=FR\r\n";

// A caller in a subfolder: an input screen (a value zone, a container, a label), a list screen
// with a zone of its own, and three tasks.
const char* const Commandes =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=COMMANDES.NUMERO,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_CADRE_HTML,Id=CADRE_PDF,Left=5,Top=30,Width=50,Height=17]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=LIB,Left=5,Top=60,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=0\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_bloc_corps]\r\n"
    "        [tpl_formulaire:Hauteur=20]\r\n"
    "            [Type=OBJET_CHAMP_HTML,Id=COMMANDES.DATE,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_bloc_corps]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_classeur_liens]\r\n"
    "    [tpl_lien]\r\n"
    "        NomCle=VOIR_CLIENT\r\n"
    "        TraitementCible=clients.qrb\r\n"
    "        NomVariable=V_CLIENT\r\n"
    "        NomVariable1=V_UN\r\n"
    "        NomVariable2=COMMANDES.NUMERO\r\n"
    "        NomVariable3=\r\n"
    "        NomVariable4=V_APRES_VIDE\r\n"
    "    [/tpl_lien]\r\n"
    "    [tpl_lien]\r\n"
    "        NomCle=AUTRE\r\n"
    "        TraitementCible=autre.qrb\r\n"
    "    [/tpl_lien]\r\n"
    "[/tpl_classeur_liens]\r\n";

// A caller whose task has no name.
const char* const SansNom =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=5\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_CASE_A_COCHER_HTML,Id=ACTIF,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_CADRE_HTML,Id=CADRE_PDF,Left=5,Top=30,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_classeur_liens]\r\n"
    "    [tpl_lien]\r\n"
    "        TraitementCible=clients.qrb\r\n"
    "    [/tpl_lien]\r\n"
    "[/tpl_classeur_liens]\r\n";

// Builds a called QRB whose entries are numbered from 1 without a gap, because the readers stop at
// the first missing number. An empty list gives a general block holding only the version, so a
// test can start from a QRB without callers.
std::string Appele(const std::vector<std::string>& entrees)
{
    // The text ends without the blank line that a saved document gets, which is why expected
    // contents elsewhere carry one more line break.
    std::string t = "[tpl_general]\r\n    Version=1\r\n";
    for (size_t i = 0; i < entrees.size(); ++i)
        t += "    TraitementAppelant" + std::to_string(i + 1) + "=" + entrees[i] + "\r\n";
    return t + "[/tpl_general]\r\n[tpl_traitement]\r\n[/tpl_traitement]\r\n";
}

std::vector<std::pair<std::string, std::string>> Lignes(const TListeTabStrings& t)
{
    std::vector<std::pair<std::string, std::string>> v;
    for (int i = 0; i < t.DonneNombre(); ++i) {
        const std::string* b = t.DonneCellule(i, 1);
        v.emplace_back(*t.DonneCellule(i, 0), b ? *b : "<none>");
    }
    return v;
}

// Gives each test a fresh dossier holding the same two callers. clients.qrb is left to the tests,
// since its entries are what they vary.
class AppelsTraitements : public ::testing::Test {
protected:
    AppelsTraitements()
    {
        dossier.Ecrit("ventes/commandes.qrb", Commandes);
        dossier.Ecrit("sans_nom.qrb", SansNom);
    }

    DossierTraitement dossier{ConfigConf};
};

// ----- Recording a caller

TEST_F(AppelsTraitements, RecordingKeepsOneEntryPerCallerWithItsLatestTask)
{
    // An entry of another caller is already there, so the new one has to take number 2 and leave
    // number 1 alone.
    dossier.Ecrit("clients.qrb", Appele({"autre.qrb;X"}));
    ASSERT_TRUE(dossier.Ouvre("ventes/commandes.qrb"));
    // The caller's name is not passed: it comes from the open document, as the path
    // ventes/commandes.qrb in the entry shows. Three calls leave one entry, holding the task of
    // the last. DERNIERE is no task of that caller, so recording does not check the name.
    EnregistreTraitementAppelant("clients.qrb", "VOIR_CLIENT");
    EnregistreTraitementAppelant("clients.qrb", "VOIR_CLIENT");
    EnregistreTraitementAppelant("clients.qrb", "DERNIERE");
    EXPECT_EQ(dossier.Lit("clients.qrb"), "[tpl_general]\r\n"
                                          "    Version=1\r\n"
                                          "    TraitementAppelant1=autre.qrb;X\r\n"
                                          "    TraitementAppelant2=ventes/commandes.qrb;DERNIERE\r\n"
                                          "[/tpl_general]\r\n"
                                          "[tpl_traitement]\r\n"
                                          "[/tpl_traitement]\r\n"
                                          "\r\n");
    // The current document is neither replaced nor changed.
    EXPECT_EQ(StructureQRBCourante, dossier.document.get());
    // The open caller still has its own text; the extra line break is the document's normal
    // ending, not an edit.
    EXPECT_EQ(dossier.Contenu(), std::string(Commandes) + "\r\n");
}

// Entries 1, 2 and 4: the readers stop at the missing 3; recording rewrites 1 to 3 and leaves
// entry 4 where it was.
TEST_F(AppelsTraitements, RecordingStopsAtTheFirstMissingNumber)
{
    dossier.Ecrit("clients.qrb", "[tpl_general]\r\n"
                                 "    TraitementAppelant1=a.qrb;A\r\n"
                                 "    TraitementAppelant2=b.qrb\r\n"
                                 "    TraitementAppelant4=d.qrb;D\r\n"
                                 "[/tpl_general]\r\n");
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    // An entry without ";" is returned as it was written. The fourth is not reached, as number 3
    // is missing.
    EXPECT_EQ(LitEntreesAppelants(*dossier.document), (std::vector<std::string>{"a.qrb;A", "b.qrb"}));
    ASSERT_TRUE(dossier.Ouvre("ventes/commandes.qrb"));
    EnregistreTraitementAppelant("clients.qrb", "VOIR_CLIENT");
    // Entries 1 and 2 are taken out and written again at the end of the block, which puts them
    // after entry 4. Each is rebuilt as file, ";" and task, so "b.qrb" becomes "b.qrb;" with an
    // empty task.
    EXPECT_EQ(dossier.Lit("clients.qrb"), "[tpl_general]\r\n"
                                          "    TraitementAppelant4=d.qrb;D\r\n"
                                          "    TraitementAppelant1=a.qrb;A\r\n"
                                          "    TraitementAppelant2=b.qrb;\r\n"
                                          "    TraitementAppelant3=ventes/commandes.qrb;VOIR_CLIENT\r\n"
                                          "[/tpl_general]\r\n"
                                          "\r\n");
}

// A target that cannot be read, or whose name leads out of system\config, gets nothing.
TEST_F(AppelsTraitements, RecordingIntoAnUnreadableOrOutsideQrbDoesNothing)
{
    const std::string dehors = Appele({});
    // This file really exists one level above the config folder and has a general block, so a path
    // wrongly followed out of config would show as a changed file.
    vttest::WriteBytes(dossier.Systeme() / "dehors.qrb", dehors);
    ASSERT_TRUE(dossier.Ouvre("ventes/commandes.qrb"));
    // The first name is inside config but missing; the next two climb out to the existing file,
    // the second by way of a real subfolder. Then come a rooted path, a drive path and an empty
    // name.
    for (const char* nom : {"absent.qrb", "../dehors.qrb", "ventes/../../dehors.qrb", "/etc/dehors.qrb",
                            "C:\\dehors.qrb", ""})
        EnregistreTraitementAppelant(nom, "T");
    EXPECT_EQ(vttest::ReadBytes(dossier.Systeme() / "dehors.qrb"), dehors);
    // Recording must not create the called file when it is missing.
    EXPECT_FALSE(std::filesystem::exists(dossier.Config() / "absent.qrb"));
}

// ----- Checking and cleaning

TEST_F(AppelsTraitements, EntriesAreCheckedAgainstTheirCallersTasks)
{
    dossier.Ecrit("clients.qrb", Appele({}));
    // The open document is the QRB that a caller's task must target: VOIR_CLIENT passes because
    // its target is clients.qrb, while AUTRE fails because it targets autre.qrb.
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    // Entry, valid, valid with zones only.
    const struct {
        // Only the first two fields count: the file, then the task. With zones only the task is
        // ignored, so the last column is false just for callers that cannot be read or whose path
        // is refused.
        const char* entree;
        bool valide, zonesSeulement;
    } cas[] = {
        {"ventes/commandes.qrb;VOIR_CLIENT", true, true},
        {"ventes/commandes.qrb;VOIR_CLIENT;plus", true, true},
        {"ventes/commandes.qrb;AUTRE", false, true},      // its task calls another QRB
        {"ventes/commandes.qrb;SUPPRIMEE", false, true},  // its task is gone
        {"ventes/commandes.qrb", false, true},            // no task with an empty name there
        {"sans_nom.qrb;", true, true},                    // a task without name calls us
        {"sans_nom.qrb;VOIR_CLIENT", false, true},
        {"absent.qrb;VOIR_CLIENT", false, false},
        {"../config/ventes/commandes.qrb;VOIR_CLIENT", false, false},
        {"/ventes/commandes.qrb;VOIR_CLIENT", false, false},
        {";VOIR_CLIENT", false, false},
    };
    for (const auto& c : cas) {
        // The null table asks for the verdict alone, without collecting zones or variables.
        EXPECT_EQ(VerifieTraitementAppelant(c.entree, nullptr, false), c.valide) << c.entree;
        EXPECT_EQ(VerifieTraitementAppelant(c.entree, nullptr, true), c.zonesSeulement) << c.entree;
    }
}

// Entries 1 and 3 must go: the first names a task with another target, the third a path through
// ".." even though it leads back to an existing caller. The two left move from numbers 2 and 4 to
// 1 and 2.
TEST_F(AppelsTraitements, CleaningDropsInvalidEntriesAndCollectsZonesAndVariables)
{
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;AUTRE", "ventes/commandes.qrb;VOIR_CLIENT",
                                         "../config/sans_nom.qrb;", "sans_nom.qrb;"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    TListeTabStrings table;
    // V_CLIENT is also the first variable of the task, so this row shows that an identifier
    // already in the table is not added again and keeps its text "deja".
    table.AjouteLigne("V_CLIENT", "deja");
    NettoieTraitementsAppelants(&table, false);
    EXPECT_EQ(LitEntreesAppelants(*dossier.document),
              (std::vector<std::string>{"ventes/commandes.qrb;VOIR_CLIENT", "sans_nom.qrb;"}));
    // The zones of both callers (all their screens), none twice, and the variables of the task up
    // to its first empty one, with an empty second cell.
    std::vector<std::string> ids;
    for (const auto& [id, libelle] : Lignes(table)) {
        ids.push_back(id);
        EXPECT_EQ(libelle.empty(), id == "V_UN") << id;
    }
    // Rows follow the order of collection: the row already there, the zones of the first caller,
    // its variables, then the second caller's zone. COMMANDES.NUMERO is both a zone and
    // NomVariable2 but appears once, and V_APRES_VIDE is absent because NomVariable3 is empty. The
    // label and the container are not listed.
    EXPECT_EQ(ids, (std::vector<std::string>{"V_CLIENT", "COMMANDES.NUMERO", "COMMANDES.DATE", "V_UN", "ACTIF"}));
    // The entries were renumbered in place of the old ones.
    EXPECT_EQ(dossier.Contenu(), "[tpl_general]\r\n"
                                 "    Version=1\r\n"
                                 "    TraitementAppelant1=ventes/commandes.qrb;VOIR_CLIENT\r\n"
                                 "    TraitementAppelant2=sans_nom.qrb;\r\n"
                                 "[/tpl_general]\r\n"
                                 "[tpl_traitement]\r\n"
                                 "[/tpl_traitement]\r\n"
                                 "\r\n");
}

// Tasks play no part here, so entries with a wrong task stay and only the missing file is dropped.
// No variable is collected either, which leaves three rows, all zones.
TEST_F(AppelsTraitements, CleaningWithZonesOnlyKeepsEveryReadableCaller)
{
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;AUTRE", "absent.qrb;X", "sans_nom.qrb;NON"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    TListeTabStrings table;
    NettoieTraitementsAppelants(&table, true);
    EXPECT_EQ(LitEntreesAppelants(*dossier.document),
              (std::vector<std::string>{"ventes/commandes.qrb;AUTRE", "sans_nom.qrb;NON"}));
    ASSERT_EQ(table.DonneNombre(), 3);
    EXPECT_EQ(*table.DonneCellule(0, 0), "COMMANDES.NUMERO");
    EXPECT_EQ(*table.DonneCellule(1, 0), "COMMANDES.DATE");
    EXPECT_EQ(*table.DonneCellule(2, 0), "ACTIF");
}

// The entries stand in the order 2, 1 with another key between them. Any rewriting would move
// them, so identical text proves that cleaning writes only when an entry has to be dropped.
TEST_F(AppelsTraitements, CleaningLeavesADocumentWithOnlyValidEntriesUntouched)
{
    // Numbers 1 and 2 only: entry 4 is beyond the first gap and is not read.
    dossier.Ecrit("clients.qrb", "[tpl_general]\r\n"
                                 "    TraitementAppelant2=sans_nom.qrb;\r\n"
                                 "    Version=1\r\n"
                                 "    TraitementAppelant1=ventes/commandes.qrb;VOIR_CLIENT\r\n"
                                 "    TraitementAppelant4=absent.qrb;\r\n"
                                 "[/tpl_general]\r\n");
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    const std::string avant = dossier.Contenu();
    NettoieTraitementsAppelants(nullptr, false);
    EXPECT_EQ(dossier.Contenu(), avant);
}

// ----- Zones and containers of the callers

TEST_F(AppelsTraitements, CallersZonesOfInputScreensAndContainers)
{
    // The last two entries, a path out of config and a missing file, must be passed over without
    // stopping the collection.
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;VOIR_CLIENT", "sans_nom.qrb;", "../x.qrb;",
                                         "absent.qrb;"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    TListeTabStrings zones;
    // COMMANDES.DATE is left out because it sits on a list screen, whereas cleaning collects the
    // zones of all screens.
    RecenseZonesAppelants(zones);
    ASSERT_EQ(zones.DonneNombre(), 2);
    EXPECT_EQ(*zones.DonneCellule(0, 0), "COMMANDES.NUMERO");
    EXPECT_EQ(*zones.DonneCellule(1, 0), "ACTIF");
    TListeTabStrings conteneurs;
    RecenseConteneursAppelants(conteneurs);
    // Both readable callers hold CADRE_PDF: listed once.
    ASSERT_EQ(conteneurs.DonneNombre(), 1);
    EXPECT_EQ(*conteneurs.DonneCellule(0, 0), "CADRE_PDF");
}

// ----- Going back to a caller

class FauxRetour : public TServiceTraitementAppelant {
public:
    // Stands in for the choice window: it notes the entries offered and answers with the prepared
    // text. An empty answer, the default, counts as a cancelled choice.
    bool ChoisitAppelant(const std::vector<std::string>& entrees, std::string& choix) override
    {
        proposees = entrees;
        choix = reponse;
        return !reponse.empty();
    }
    // Only notes the request, so the open document stays the called QRB and a test can go back a
    // second time.
    void OuvreQRB(const std::string& chemin, const std::string& nomFichier) override
    {
        ouverts.emplace_back(chemin, nomFichier);
    }

    std::string reponse;
    std::vector<std::string> proposees;
    std::vector<std::pair<std::string, std::string>> ouverts;
};

// The fakes are declared before the objects that install them, so they are built first and
// destroyed last, and the installed pointers never outlive their targets.
class RetourAppelant : public AppelsTraitements {
protected:
    FauxRetour retour;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<TServiceTraitementAppelant> r_{&retour};
    plat::ServiceInstalle<plat::ServiceMessages> m_{&messages};
};

TEST_F(RetourAppelant, OneCallerInASubfolderIsOpenedWithBackslashes)
{
    // Two entries are written but the first is invalid. Cleaning runs before the count, so one
    // caller remains and is opened without a choice.
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;AUTRE", "ventes/commandes.qrb;VOIR_CLIENT"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    RetourneTraitementAppelant();
    EXPECT_TRUE(retour.proposees.empty());
    ASSERT_EQ(retour.ouverts.size(), 1u);
    // The entry's "/" becomes "\" in the full path, and the second argument is the bare file name
    // without its folder.
    EXPECT_EQ(retour.ouverts[0].first, dossier.Repertoire() + "\\system\\config\\ventes\\commandes.qrb");
    EXPECT_EQ(retour.ouverts[0].second, "commandes.qrb");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RetourAppelant, SeveralCallersAreChosenFrom)
{
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;VOIR_CLIENT", "sans_nom.qrb;"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    RetourneTraitementAppelant();   // cancelled
    EXPECT_EQ(retour.proposees, (std::vector<std::string>{"ventes/commandes.qrb;VOIR_CLIENT", "sans_nom.qrb;"}));
    EXPECT_TRUE(retour.ouverts.empty());
    // The answer is a file name alone, although the entries offered carry ";" and a task.
    retour.reponse = "sans_nom.qrb";
    RetourneTraitementAppelant();
    // One opening after two calls: the cancelled one opened nothing, and reported nothing either.
    ASSERT_EQ(retour.ouverts.size(), 1u);
    EXPECT_EQ(retour.ouverts[0].first, dossier.Repertoire() + "\\system\\config\\sans_nom.qrb");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RetourAppelant, NoCallerLeftAfterCleaningIsReported)
{
    dossier.Ecrit("clients.qrb", Appele({"ventes/commandes.qrb;SUPPRIMEE"}));
    ASSERT_TRUE(dossier.Ouvre("clients.qrb"));
    RetourneTraitementAppelant();
    EXPECT_TRUE(retour.ouverts.empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, textes::traitement::AucunAppelant);
    // The invalid entry has also been removed from the open document, not merely skipped.
    EXPECT_TRUE(LitEntreesAppelants(*dossier.document).empty());
}

} // namespace
