// The model-script engine run end to end on the models shipped under samples/home/Modeles, with
// a scripted answerer; the written QRB files are compared byte for byte with expected ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "models/MoteurScript.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "tests/models/Attendus.h"
#include "tests/support/FauxDialoguesScript.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using R = vttest::FauxDialoguesScript::Reponse;
using E = ResultatEtape;

namespace {

// Climbs two levels from the test data folder and goes down into the samples, so the tests run the
// shipped models themselves: a change to a sample model shows up here as a byte difference.
fs::path Modeles()
{
    return vttest::DataDir() / ".." / ".." / "samples" / "home" / "Modeles";
}

// Gives each test a temporary dossier "crm" with two described tables, and publishes it through
// the three global pointers the engine works with. Member order counts: the folder comes first so
// that it outlives what has paths in it, and the services and the scripted answerer come before
// the objects built on them.
class MoteurScript : public ::testing::Test {
protected:
    MoteurScript()
    {
        // Config() and Fichier() name files in this folder, so it has to exist before a test
        // writes there with WriteBytes or the engine saves a new QRB.
        fs::create_directories(racine.path() / "crm" / "system" / "config");
        dossier = std::make_unique<TDossierOuvert>((racine.path() / "crm").string(), racine.str(), "crm");
        // The globals are plain pointers to members of this fixture; the destructor has to clear
        // them so that the next test does not find a dead dossier.
        DossierOuvert = dossier.get();
        GestionnaireBDD = &bdd;
        ParamGeneraux = &generaux;
        // Each table gets a key field named after it and a name field: "clients" receives
        // ID_CLIENTS(A:P:32) and NOM(A:I:30), "commandes" receives ID_COMMANDES(A:P:32) and the
        // same NOM.
        for (const char* nom : {"clients", "commandes"}) {
            auto t = std::make_unique<TTableBDD>(nom);
            // The comparison goes through std::string because two const char* would compare
            // addresses, not letters.
            t->AjouteChamp("ID_" + std::string(nom == std::string("clients") ? "CLIENTS" : "COMMANDES") + "(A:P:32)");
            t->AjouteChamp("NOM(A:I:30)");
            bdd.Tables.push_back(std::move(t));
        }
    }
    // The body runs before the members are destroyed, so the globals are already null while the
    // dossier, the tables and the parameters go away.
    ~MoteurScript() override
    {
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
        ParamGeneraux = nullptr;
    }
    // An empty name gives the configuration folder itself, which the step key test uses to wipe
    // and recreate it.
    std::string Config(const std::string& nom) const { return (racine.path() / "crm" / "system" / "config" / nom).string(); }
    // Builds the call for a model under Systeme. Only mode 1 asks for the new-file step, so a mode
    // 1 script of answers must start with Fichier(...), while a mode 2 run goes straight to the
    // model's own first step.
    TAppelScriptModele Appel(const std::string& modele, int mode = 1) const
    {
        TAppelScriptModele a;
        a.Modele = (Modeles() / "Systeme" / modele).string();
        a.Mode = mode;
        a.EtapeNouveauFichier = mode == 1;
        return a;
    }
    // The new-file step answered with a file of the configuration folder.
    R Fichier(const std::string& nom) const { return {E::Suivant, Config(nom), std::nullopt}; }
    // The first argument is the path of a file that a run wrote, the second the name of an
    // expected file. The bytes are read raw, so line ends and accents count as well.
    static void CompareAvecAttendu(const std::string& produit, const std::string& attendu)
    {
        modeles_test::CompareAvecAttendu(vttest::ReadBytes(produit), attendu);
    }

    vttest::TempDir racine;
    std::unique_ptr<TDossierOuvert> dossier;
    TGestionnaireBDD bdd{"crm"};
    TParamGeneraux generaux;
    vttest::FauxServiceMessages messages;
    // Takes the address of the member above, so it must stay declared after it; from here on the
    // engine's messages and questions land in that double instead of on a screen.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    vttest::FauxDialoguesScript dialogues;
    // Built on the answerer above and keeps using that same object: tests fill dialogues.reponses
    // long after this construction and the engine still consumes them.
    TMoteurScriptModele moteur{dialogues};
};

// Runs the models one after the other in a single dossier. The files written by earlier models
// stay in the configuration folder, and the answerer's notices, buttons and queries add up over
// the loop, which is why those are checked after it.
TEST_F(MoteurScript, EveryShippedCompleteModelWritesItsQrb)
{
    // One model, the answers to its steps in the order they are asked, and the name of the file
    // holding the expected result.
    struct Cas {
        const char* modele;
        std::vector<R> reponses;
        const char* attendu;
    };
    // The first answer of each row is the new file's name. An answer without a value accepts what
    // the step proposes, so {E::Suivant, std::nullopt} means pressing Next without typing. The
    // first row must stay "Liste standard", since the checks on the first notice and the first
    // button after the loop are about it.
    const std::vector<Cas> cas = {
        {"QRBs complets/Ecrans/Liste standard.qrb_central",
         {Fichier("liste.qrb"), {E::Suivant, "clients", "0"}, {E::Suivant, std::nullopt}, {E::Suivant, "1"},
          {E::Suivant, "[Type=OBJET_CHAMP_HTML,Id=CLIENTS.NOM]", "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom]"}},
         "liste_standard.qrb"},
        {"QRBs complets/Ecrans/Formulaire fixe.qrb_central", {Fichier("fixe.qrb"), {E::Suivant, std::nullopt}},
         "formulaire_fixe.qrb"},
        {"QRBs complets/Ecrans/Fiche avec liste.qrb_central",
         {Fichier("fiche.qrb"), {E::Suivant, std::nullopt, "clients.ID_CLIENTS=commandes.PID_CLIENTS"},
          {E::Suivant, "Fiche client"}, {E::Suivant, "FICHE_1"}, {E::Suivant, "liste.qrb"},
          {E::Suivant, "[Type=OBJET_LIBELLE_HTML,Id=LIB_NOM]\r\n[Type=OBJET_SAISIE_HTML,Id=CLIENTS.NOM]"},
          {E::Suivant, "CLIENTS.NOM"}},
         "fiche_avec_liste.qrb"},
        {"QRBs complets/Panneaux/Bandeau.qrb_haut", {Fichier("haut.qrb"), {E::Suivant, std::nullopt}}, "bandeau.qrb"},
        {"QRBs complets/Panneaux/Menu gauche.qrb_gauche", {Fichier("gauche.qrb"), {E::Suivant, "Menu"}}, "menu_gauche.qrb"},
        {"QRBs complets/Panneaux/Colonne droite.qrb_droit", {Fichier("droit.qrb"), {E::Suivant, std::nullopt}},
         "colonne_droite.qrb"},
        {"QRBs complets/Panneaux/Pied de page.qrb_bas", {Fichier("bas.qrb"), {E::Suivant, std::nullopt}}, "pied_de_page.qrb"},
        {"QRBs complets/Panneaux/Connexion.qrb_acces",
         {Fichier("connexion.qrb"), {E::Suivant, "logo.png", "/images/logo.png"}, {E::Suivant, "0"}}, "connexion.qrb"},
        {"QRBs complets/Agenda/Agenda.qrb_agenda", {Fichier("rdv.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}},
         "agenda.qrb"},
        {"QRBs complets/Agenda/Planning.qrb_planning",
         {Fichier("planning.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}}, "planning.qrb"},
        {"QRBs complets/Echanges/Export texte.qrb_export",
         {Fichier("export.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}}, "export.qrb"},
        {"QRBs complets/Echanges/Import texte.qrb_import",
         {Fichier("import.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}}, "import.qrb"},
        {"QRBs complets/Traitements/Mise a jour.qrb_scanner",
         {Fichier("scanner.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}}, "scanner.qrb"},
        {"QRBs complets/Cubes/Cube.qrb_cube", {Fichier("cube.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}},
         "cube.qrb"},
        {"QRBs complets/Editions/Fiche imprimee.qrb_edition",
         {Fichier("edition.qrb"), {E::Suivant, "clients"}, {E::Suivant, std::nullopt}}, "edition.qrb"},
    };
    // The list that the form's step chooses.
    vttest::WriteBytes(Config("liste.qrb"), "");
    // A failed ASSERT below leaves the whole test, so the models after the failing one are not
    // run; the streamed model name tells where it stopped.
    for (const Cas& c : cas) {
        // assign replaces the whole queue, so an answer left over from a model that asked too few
        // steps cannot shift the answers of the next one.
        dialogues.reponses.assign(c.reponses.begin(), c.reponses.end());
        std::string ecrit;
        ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, Appel(c.modele))) << c.modele;
        // An empty queue shows that the model asked for as many steps as the row scripts. Without
        // this check a model that lost its last step could still write the expected bytes when
        // that step's answer changes nothing.
        EXPECT_TRUE(dialogues.reponses.empty()) << c.modele;
        CompareAvecAttendu(ecrit, c.attendu);
    }
    // The list covers the whole loop, so this also proves that none of the other models opened a
    // query.
    EXPECT_EQ(dialogues.requetes, std::vector<std::string>{"clients"});   // the print model's query option
    // front() needs at least one element, hence an ASSERT before it rather than an EXPECT.
    ASSERT_FALSE(dialogues.notices.empty());
    // A notice is recorded as title, bar, text. The accent is the single byte EA, not a UTF-8
    // pair, and the list's name "Liste clients" comes from the table chosen in the first row.
    EXPECT_EQ(dialogues.notices.front(), "Liste standard|La liste Liste clients est pr\xEAte.");
    EXPECT_EQ(dialogues.boutons.front(), "liste.qrb|_LISTE_|Un bouton qui ouvre la liste Liste clients|Bouton d'appel");
}

// Walks one model forwards and backwards and looks at what each step was shown, not at the file
// written. The answerer numbers its calls from 0, the new-file step being call 0.
TEST_F(MoteurScript, StepsArePresentedWithFinBackAndTitles)
{
    // The calls run as follows: 0 new file, 1 table "clients", 2 title then back, 3 table accepted
    // as it is, 4 title "T", 5 yes/no then back, 6 title accepted, 7 yes/no "0", 8 fields. Nine
    // answers therefore serve a model of five steps, and a back answer uses one up like any other.
    dialogues.reponses = {Fichier("liste.qrb"), {E::Suivant, "clients"}, {E::Precedent, std::nullopt},
                          {E::Suivant, std::nullopt}, {E::Suivant, "T"}, {E::Precedent, std::nullopt},
                          {E::Suivant, std::nullopt}, {E::Suivant, "0"}, {E::Suivant, std::nullopt}};
    std::string ecrit;
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, Appel("QRBs complets/Ecrans/Liste standard.qrb_central")));
    // Back from the title goes to the table step; back from the yes/no step to the title step,
    // which reopens with the answer given.
    EXPECT_EQ(dialogues.Etapes(), (std::vector<std::string>{"NouveauFichierQRB", "ChoixUneTable", "ParamVariable",
                                                            "ChoixUneTable", "ParamVariable", "ChoixCondition",
                                                            "ParamVariable", "ChoixCondition", "CreationChamps"}));
    // Call 3 is the table step reached by going back: it opens with the table chosen in call 1, so
    // accepting it without a value keeps "clients".
    EXPECT_EQ(dialogues.appels[3].entree, "clients");
    // Call 6 is the title step reopened from the yes/no step, with the "T" typed in call 4 and not
    // the proposed title again.
    EXPECT_EQ(dialogues.appels[6].entree, "T");
    EXPECT_EQ(dialogues.appels[1].presentation.Titre, "Liste standard");
    EXPECT_EQ(dialogues.appels[1].presentation.Infos, "Table dont la liste montre les fiches");
    // The table step comes after the new-file step, so going back from it is possible; compare the
    // component run, where the first step has nothing before it.
    EXPECT_FALSE(dialogues.appels[1].presentation.SansPrecedent);
    EXPECT_FALSE(dialogues.appels[5].presentation.Fin);   // the yes/no step never reads "Fin"
    // Call 2 is the first visit to the title step. Its proposed value already contains the table
    // answered in call 1, so variables are filled in before a step opens, not only in the written
    // body.
    EXPECT_EQ(dialogues.appels[2].entree, "Liste clients");   // dlg-val-initiale substituted
    EXPECT_TRUE(dialogues.appels[8].presentation.Fin);
    // Only the 14 letters of "CreationChamps" are compared; whatever the recorded step carries
    // after them is left open.
    EXPECT_EQ(dialogues.appels[8].etape.substr(0, 14), "CreationChamps");
}

// Cancelling in the middle of a run has to undo what the steps already did to the table
// description, not only leave the file unwritten.
TEST_F(MoteurScript, CancelWritesNothingAndUndoesCreatedTables)
{
    // Only the list of answers is prepared here; it is copied to the special answerer below, which
    // replaces the fixture's for this test. The cancel falls on the third step, after the table
    // has been created.
    dialogues.reponses = {Fichier("liste.qrb"), {E::Suivant, "nouvelle", "1"}, {E::Annule, std::nullopt}};
    // The chooser's "Nouvelle table" joins the description and the run's list.
    struct Dialogues : vttest::FauxDialoguesScript {
        // Does what a chooser does when the user creates a table: it adds the table to the shared
        // description, notes the name in the run's list of created tables, then lets the base
        // class give the scripted answer. The engine relies on that list to know which tables to
        // take back.
        ResultatEtape ChoixUneTable(const TPresentationEtape& p, std::string& table, const TListeStrings* o,
                                    bool& nouvelle, TListeStrings& creees) override
        {
            GestionnaireBDD->Tables.push_back(std::make_unique<TTableBDD>("nouvelle"));
            creees.Ajoute("nouvelle");
            return FauxDialoguesScript::ChoixUneTable(p, table, o, nouvelle, creees);
        }
    } creation;
    creation.reponses = dialogues.reponses;
    // The fixture's engine is tied to the fixture's answerer, so the overriding one needs an
    // engine of its own.
    TMoteurScriptModele m(creation);
    std::string ecrit;
    EXPECT_FALSE(m.ExecuteScriptModele(&ecrit, Appel("QRBs complets/Ecrans/Liste standard.qrb_central")));
    // The name was accepted in the first step, yet no file exists: nothing is written until the
    // steps are through.
    EXPECT_FALSE(fs::exists(Config("liste.qrb")));
    EXPECT_EQ(bdd.ChercheTable("nouvelle"), nullptr);
    // Three tables existed at the time of the cancel; the two left are "clients" and "commandes",
    // so the undo touches only the table listed as created by the run.
    EXPECT_EQ(bdd.Tables.size(), 2u);
}

// A model file that does not exist ends the run with false and a single message, before any step
// is asked: no answers are scripted here.
TEST_F(MoteurScript, MissingModelIsReported)
{
    std::string ecrit;
    EXPECT_FALSE(moteur.ExecuteScriptModele(&ecrit, Appel("absent.qrb_central")));
    ASSERT_EQ(messages.messages.size(), 1u);
    // The first 21 characters stop just after the opening "<"; the path that follows depends on
    // the machine and is not compared.
    EXPECT_EQ(messages.messages[0].texte.substr(0, 21), "Mod\xE9le inexistant : <");
}

// Mode 2 works on a component already copied into the dossier: from the single name answered, the
// run creates the table, renames the component's file and rewrites its content. The same run is
// then repeated to show how a name already taken is handled.
TEST_F(MoteurScript, ComponentRenamesCreatesItsTableAndRewritesItsFiles)
{
    const fs::path composant = racine.path() / "crm" / "system" / "config" / "contacts";
    // The run renames and rewrites files in place, so it is given a copy in the temporary dossier
    // and the sample folder stays as it is.
    fs::create_directories(composant);
    fs::copy_file(Modeles() / "Systeme" / "Composants" / "Contacts" / "modele_contacts.qrb",
                  composant / "modele_contacts.qrb");
    TAppelScriptModele a = Appel("Composants/Contacts/script.sys", 2);
    // The folder whose files the script's commands act on. The script itself is read from the
    // samples and not from here.
    a.RepComposant = composant.string();
    // One answer is enough because mode 2 has no new-file step. "Carnet" becomes the table
    // "carnet", the file carnet.qrb and the key field ID_CARNET.
    dialogues.reponses = {{E::Suivant, "Carnet"}};
    std::string ouvrir;
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ouvrir, a));
    // The name is the first thing asked, so there is no earlier step to return to.
    EXPECT_TRUE(dialogues.appels[0].presentation.SansPrecedent);
    EXPECT_EQ(dialogues.appels[0].etape, "ParamVariable1");   // dlg-id-valide given as written
    const TTableBDD* table = bdd.ChercheTable("carnet");
    // The lines below dereference the table, so a missing one must stop the test here.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Nom, "carnet");
    // The field is looked up with its table in front, and the result is checked for null before
    // the key field is read from the same table.
    ASSERT_NE(table->ChercheChamp("carnet.NOTE"), nullptr);
    EXPECT_EQ(table->ChercheChamp("carnet.ID_CARNET")->Cle, "P");
    // The file was renamed, not copied: the old name must be gone and carnet.qrb is what the run
    // gives back to open.
    EXPECT_FALSE(fs::exists(composant / "modele_contacts.qrb"));
    // Both sides go through CheminNatif, so a difference of slash direction between the two paths
    // does not count.
    EXPECT_EQ(plat::CheminNatif(ouvrir), plat::CheminNatif(Config("contacts/carnet.qrb")));
    CompareAvecAttendu((composant / "carnet.qrb").string(), "composant_contacts.qrb");
    // The title before the bar is empty. The literal is cut after the second E9 because a
    // hexadecimal escape takes in as many hex digits as follow, and the "e" of "es" is one.
    EXPECT_EQ(dialogues.notices, std::vector<std::string>{"|La table carnet et sa liste sont cr\xE9\xE9" "es."});

    // A second run with the same name, in another case, is refused and removes nothing.
    fs::copy_file(Modeles() / "Systeme" / "Composants" / "Contacts" / "modele_contacts.qrb",
                  composant / "modele_contacts.qrb");
    dialogues.reponses = {{E::Suivant, "CARNET"}};
    // The copy above puts the model file back, since the first run renamed it. "CARNET" is brought
    // to lower case like "Carnet" was, meets the existing table and stops the run.
    EXPECT_FALSE(moteur.ExecuteScriptModele(&ouvrir, a));
    // The table belongs to the first run. Undoing the failed one must take back only what that run
    // itself created, or the user would lose an existing table.
    EXPECT_NE(bdd.ChercheTable("carnet"), nullptr);
    EXPECT_EQ(messages.messages.back().texte, "Macro : <CREATION_AUTO_TABLE> - Nom de table <carnet> d\xE9j\xE0 existant");
}

// Commands that rename or open a file may only name files inside the component's folder. Each
// script holds one such command, so a refusal can be put down to that command alone.
TEST_F(MoteurScript, ScriptNamesThatLeaveTheirFolderAreRefused)
{
    const fs::path composant = racine.path() / "crm" / "system" / "config" / "c";
    fs::create_directories(composant);
    // The script sits outside the component's folder, which is allowed: the limit applies to the
    // names written in its commands.
    const std::string script = (racine.path() / "script.sys").string();
    // The three ways out that are tried: a new name that climbs with "..", a current name that is
    // an absolute path, and a file to open that climbs two levels.
    const char* cas[] = {
        "<MACRO>dlg-type=RENOMME_QRB;dlg-nom-qrb-courant=a.qrb;dlg-nouveau-nom-qrb=../a.qrb</MACRO>",
        "<MACRO>dlg-type=RENOMME_QRB;dlg-nom-qrb-courant=/etc/passwd;dlg-nouveau-nom-qrb=a.qrb</MACRO>",
        "<MACRO>dlg-type=AFFICHE_FICHIER_QRB;dlg-fichier-qrb=../../a.qrb</MACRO>",
    };
    for (const char* macro : cas) {
        // Commands are read between the two markers; the same file is overwritten for each case.
        vttest::WriteBytes(script, std::string("<DEBUT_MACROS>\r\n") + macro + "\r\n<FIN_MACROS>\r\n");
        TAppelScriptModele a;
        a.Modele = script;
        a.Mode = 2;
        a.RepComposant = composant.string();
        std::string ouvrir;
        EXPECT_FALSE(moteur.ExecuteScriptModele(&ouvrir, a)) << macro;
        // The path to open is an output of the call, so after a refusal it must still be empty for
        // the caller.
        EXPECT_TRUE(ouvrir.empty()) << macro;
        // Only the word for "refused" is looked for, so the rest of the message can differ from
        // one command to the other.
        EXPECT_NE(messages.messages.back().texte.find("refus\xE9"), std::string::npos) << macro;
    }
}

// Mode 4 hands a model's result to a caller that already has a document open: the body goes to a
// given path, and the options and variables are returned instead of being carried out. Commands
// that do not belong to this mode are skipped.
TEST_F(MoteurScript, ModeGatesExclusionAndTheModeFourHandOver)
{
    const std::string script = (racine.path() / "m.qrb").string();
    vttest::WriteBytes(script,
                       "<DEBUT_MACROS>\r\n"
                       "<MACRO>dlg-type=RENOMME_QRB;dlg-nom-qrb-courant=a;dlg-nouveau-nom-qrb=b</MACRO>\r\n"
                       "<MACRO>dlg-type=AFFICHE_FICHIER_QRB</MACRO>\r\n"
                       "<MACRO>dlg-type=CREE_AIDE;dlg-var1=A</MACRO>\r\n"
                       "<MACRO>dlg-type=STORE_AUTO_DATA;dlg-var1=V;dlg-set-data=%%_NOM_FICHIER_QRB_SANS_EXTENSION_%%</MACRO>\r\n"
                       "<MACRO>dlg-type=STORE_AUTO_DATA;dlg-var1=W;dlg-condition='1'='2';dlg-set-data=non</MACRO>\r\n"
                       "<FIN_MACROS>\r\n"
                       "<DEBUT_OPTIONS>\r\n"
                       "<OPTION>dlg-type=CREATION_BOUTON_APPELANT</OPTION>\r\n"
                       "<OPTION>dlg-type=AFFICHE_MESSAGE;dlg-message=%%V%%=x</OPTION>\r\n"
                       "<FIN_OPTIONS>\r\n"
                       "[tpl_traitement]\r\nNom=%%V%%\r\n[/tpl_traitement]\r\n");
    // The document taken as open. Its name supplies the built-in variables: "sous\ouvert.qrb"
    // gives "ouvert" without folder and extension, which reaches the body through V.
    TStructureQRB ouvert;
    ouvert.NomFichier = Config("sous\\ouvert.qrb");
    // The global is saved and put back before the first assertion after the run, because an ASSERT
    // that fails returns at once and would leave it pointing at a local variable.
    TStructureQRB* precedent = StructureQRBCourante;
    StructureQRBCourante = &ouvert;
    TListeStrings options, variables(true);
    // Starts as true so that the final check proves the engine wrote false into it.
    bool base = true;
    TAppelScriptModele a;
    a.Modele = script;
    a.Mode = 4;
    // Names option types to leave out, separated by semicolons. The first one matches an option of
    // the script, the second matches none and has no effect.
    a.Exclusion = "CREATION_BOUTON_APPELANT;AUTRE";
    // Asking for the options makes the caller responsible for them: the message option comes back
    // as text and is not shown.
    a.OptionsSortie = &options;
    a.VariablesSortie = &variables;
    a.BaseModifieeSortie = &base;
    // The string goes in already holding a path, unlike in the mode 1 runs, where it starts empty
    // and receives the name chosen in the new-file step.
    std::string travail = (racine.path() / "$tmp.qrb$").string();
    const bool ok = moteur.ExecuteScriptModele(&travail, a);
    StructureQRBCourante = precedent;
    ASSERT_TRUE(ok);
    EXPECT_TRUE(messages.messages.empty());   // gated commands are ignored without a message
    // No answers were scripted, and the three gated commands, the help one included, opened no
    // step.
    EXPECT_TRUE(dialogues.appels.empty());
    // The body is written through the QRB model, which indents the line by four spaces and ends
    // the block with a blank line, so the bytes differ from the script's own text.
    EXPECT_EQ(vttest::ReadBytes(travail), "[tpl_traitement]\r\n    Nom=ouvert\r\n[/tpl_traitement]\r\n\r\n");
    // The excluded option is gone and the other one still has its %%V%%: options are returned as
    // written, and the variables go with them so that the caller can fill them in.
    EXPECT_EQ(options.Joint("|"), "dlg-type=AFFICHE_MESSAGE;dlg-message=%%V%%=x");
    // The folder part is relative to the configuration folder, and the backslash of the name comes
    // out as a slash.
    EXPECT_EQ(*variables.ChercheCle("_NOM_FICHIER_QRB_AVEC_REPERTOIRE_"), "sous/ouvert.qrb");
    // The condition compares '1' with '2', so the command is skipped and W is not even stored as
    // an empty value.
    EXPECT_EQ(variables.ChercheCle("W"), nullptr);
    EXPECT_FALSE(base);
}

// Table names that a model writes in another case than the description are given to the steps
// and stored as the description spells them (an alias kept); names it does not hold stay as written.
TEST_F(MoteurScript, TableStepsSpellTablesAsTheDescriptionDoes)
{
    // The same path is rewritten for each case with one command and a body that shows the
    // resulting table variable.
    const std::string script = (racine.path() / "t.qrb").string();
    struct Cas {
        const char* macro;
        R reponse;
        const char* entree;   // what the step was given
        const char* ecrit;    // what the body gets
    };
    // Accepts the step without a value, so what is written is what the step was given; this lets
    // one row check the proposal and the stored result together.
    const R suivant{E::Suivant, std::nullopt, std::nullopt};
    // In the first row AUTRE is unknown, so the proposal falls to CLIENTS, spelled "clients". With
    // COMMANDES as the only table offered, no dialog opens and it is taken directly. With three
    // offered, nothing is preselected and accepting leaves the variable empty. Lists written with
    // commas in the command come out with semicolons. In the last row the names come from the
    // answer, so answers are respelled too, not only proposals.
    const Cas cas[] = {
        {"MONO_TABLE_BDD;dlg-var1=T;dlg-valeur-table-proposee=AUTRE,CLIENTS", suivant, "clients", "clients"},
        {"MONO_TABLE_BDD;dlg-var1=T;dlg-liste-tables=COMMANDES", suivant, nullptr, "commandes"},
        {"MONO_TABLE_BDD;dlg-var1=T;dlg-liste-tables=CLIENTS,Commandes,autre", suivant, "", ""},
        {"MULTI_TABLES_BDD;dlg-var1=T;dlg-valeur-table-proposee1=CLIENTS;dlg-valeur-table-proposee2=COMMANDES",
         suivant, "clients;commandes", "clients;commandes"},
        {"MULTI_TABLES_BDD;dlg-var1=T;dlg-valeurs-tables-initiales=CLIENTS AS C,autre", suivant,
         "clients AS C;autre", "clients AS C;autre"},
        // An older screen reports its tables in upper case.
        {"CHERCHE_FICHIER_QRB;dlg-var1=F;dlg-var2=T", {E::Suivant, "ancienne.qrb", "CLIENTS;COMMANDES"}, "",
         "clients;commandes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.macro);
        // The table variable T is the only thing that varies in the body, so the written file
        // shows exactly what the step stored.
        vttest::WriteBytes(script, std::string("<DEBUT_MACROS>\r\n<MACRO>dlg-type=") + c.macro +
                                       "</MACRO>\r\n<FIN_MACROS>\r\n"
                                       "[tpl_config]\r\nTableBDD=%%T%%\r\n[/tpl_config]\r\n");
        // Calls pile up from one run to the next; without clearing them, index 1 below would still
        // be the step of the first case.
        dialogues.appels.clear();
        dialogues.reponses = {Fichier("t.qrb"), c.reponse};
        TAppelScriptModele a;
        a.Modele = script;
        a.Mode = 1;
        a.EtapeNouveauFichier = true;
        std::string ecrit;
        ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, a));
        if (c.entree) {
            // Two calls are expected, the new-file step at index 0 and the table step at index 1;
            // the ASSERT protects the indexing.
            ASSERT_EQ(dialogues.appels.size(), 2u);
            EXPECT_EQ(dialogues.appels[1].entree, c.entree);
        } else {
            EXPECT_EQ(dialogues.appels.size(), 1u);   // no dialog for a single table offered
        }
        // The line is written even when the variable is empty, as in the third row, where the file
        // reads "TableBDD=" and nothing more.
        EXPECT_EQ(vttest::ReadBytes(ecrit), std::string("[tpl_config]\r\n    TableBDD=") + c.ecrit +
                                                "\r\n[/tpl_config]\r\n\r\n");
    }
}

// A new step whose key a step of another file of the dossier already has: the user is asked
// whether it takes the first free key (the key followed by "_2", "_3", ..., compared without
// regard to case); Yes writes that key, No keeps the model's; the other files keep their bytes.
// No question when the key is free, when the only step of that key is in the file being
// replaced, or for a fixed form, which gets a fresh key of its own.
TEST_F(MoteurScript, NewStepWhoseKeyAnotherFileHasIsOfferedAFreeKey)
{
    const std::string script = (racine.path() / "liste.qrb_central").string();
    // Makes the smallest step that has a type and a key. It serves both as the body of the model
    // and as the content of files already in the dossier, so the two differ only in what the case
    // is about.
    const auto ecran = [](const char* type, const char* cle) {
        return std::string("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=") + type + "\r\nNomCle=" + cle +
               "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n";
    };
    // One call serves the whole test, since only the content of the script file changes between
    // cases.
    TAppelScriptModele a;
    a.Modele = script;
    a.Mode = 1;
    a.EtapeNouveauFichier = true;
    // A case lists the files present beforehand, the answers to the question and the outcome. The
    // question text starts at the file name, as the part before it is the same in each case.
    struct Cas {
        const char* nom;
        std::vector<std::pair<const char*, std::string>> autres;   // files already in the dossier
        const char* type;
        std::vector<bool> reponses;
        const char* question;   // the file and the free key named; null: no question
        const char* cle;        // the key written
    };
    // In "taken twice" LISTE_CLIENTS is held by a.qrb and LISTE_CLIENTS_2 by b/c.qrb, both in
    // other letter case, so _3 is the first free key; the file named is a.qrb, the holder of the
    // key asked for. In the last case the only holder is nouvelle.qrb, the very file the run
    // writes over, so the key counts as free.
    const Cas cas[] = {
        {"free key", {{"ecrans/autre.qrb", ecran("0", "LISTE_COMMANDES")}}, "0", {}, nullptr, "LISTE_CLIENTS"},
        {"taken, yes", {{"ecrans/clients_liste.qrb", ecran("0", "LISTE_CLIENTS")}}, "0", {true},
         "<ecrans/clients_liste.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <LISTE_CLIENTS_2> ?",
         "LISTE_CLIENTS_2"},
        {"taken twice, in any case, yes",
         {{"a.qrb", ecran("2", "liste_clients")}, {"b/c.qrb", ecran("0", "Liste_Clients_2")}}, "0", {true},
         "<a.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <LISTE_CLIENTS_3> ?", "LISTE_CLIENTS_3"},
        {"taken, no", {{"ecrans/clients_liste.qrb", ecran("0", "LISTE_CLIENTS")}}, "0", {false},
         "<ecrans/clients_liste.qrb>.\n\nDonner au nouveau traitement la cl\xE9 libre <LISTE_CLIENTS_2> ?",
         "LISTE_CLIENTS"},
        {"the file replaced", {{"nouvelle.qrb", ecran("0", "LISTE_CLIENTS")}}, "0", {}, nullptr, "LISTE_CLIENTS"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The folder is emptied for each case because a file left by the previous one could still
        // hold the key and cause a question.
        fs::remove_all(Config(""));
        fs::create_directories(Config(""));
        for (const auto& [nom, contenu] : c.autres) {
            // Some of the names include a subfolder, which has to exist before the file is
            // written.
            fs::create_directories(fs::path(Config(nom)).parent_path());
            vttest::WriteBytes(Config(nom), contenu);
        }
        vttest::WriteBytes(script, "<DEBUT_MACROS>\r\n<FIN_MACROS>\r\n" + ecran(c.type, "LISTE_CLIENTS"));
        dialogues.reponses = {Fichier("nouvelle.qrb")};
        messages.messages.clear();
        // Loaded afresh with the messages cleared, so the counts below concern this run only.
        messages.reponses.assign(c.reponses.begin(), c.reponses.end());
        std::string ecrit;
        ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, a));
        if (c.question) {
            // One question at most, even when two files are in the way: the search for a free key
            // happens before the user is asked.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].titre, "Cl\xE9 du traitement");
            EXPECT_EQ(messages.messages[0].texte,
                      std::string("La cl\xE9 <LISTE_CLIENTS> du nouveau traitement est d\xE9j\xE0 celle d'un "
                                  "traitement du fichier ") + c.question);
        } else {
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
        }
        // A scripted answer left over would mean that the question was not asked.
        EXPECT_TRUE(messages.reponses.empty());
        // The line end is part of what is searched, otherwise "NomCle=LISTE_CLIENTS" would also be
        // found at the start of "NomCle=LISTE_CLIENTS_2".
        EXPECT_NE(vttest::ReadBytes(ecrit).find(std::string("NomCle=") + c.cle + "\r\n"), std::string::npos)
            << vttest::ReadBytes(ecrit);
        // nouvelle.qrb is left out because it is the file the run rewrites; the others must come
        // through byte for byte, whatever the answer.
        for (const auto& [nom, contenu] : c.autres)
            if (std::string(nom) != "nouvelle.qrb") {
                EXPECT_EQ(vttest::ReadBytes(Config(nom)), contenu) << nom;
            }
    }

    // A fixed form is not asked about: it gets a fresh key.
    vttest::WriteBytes(script, "<DEBUT_MACROS>\r\n<FIN_MACROS>\r\n" + ecran("5", "LISTE_CLIENTS"));
    // The folder still holds the nouvelle.qrb of the last case with the key LISTE_CLIENTS, so the
    // key really is taken by another file here and the missing question is due to the form's type.
    dialogues.reponses = {Fichier("fixe.qrb")};
    messages.messages.clear();
    std::string ecrit;
    ASSERT_TRUE(moteur.ExecuteScriptModele(&ecrit, a));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
    // Only the absence of the model's key is checked, as the fresh key is not known in advance.
    EXPECT_EQ(vttest::ReadBytes(ecrit).find("NomCle=LISTE_CLIENTS\r\n"), std::string::npos);
}

} // namespace
