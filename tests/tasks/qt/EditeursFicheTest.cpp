// The record task editors opened through the dispatch and driven as a user would: list reload
// and query display, record save, value assignment, record and planning reload, deletion, SMS,
// Windows program and list export; the QRB's text compared byte for byte, and every task
// reopened and confirmed unchanged without a byte changing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenAffecteValeur.h"
#include "tasks/qt/FenLienBase.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// Wraps settings in a screen section. Both arguments are pasted verbatim, so the caller supplies
// the indentation and the CRLF of each line: eight spaces for `config`, four for the blocks in
// `reste`. The tests compare whole documents byte for byte, so a wrong indent here shows up as a
// failure in the expected texts.
std::string Ecran(const char* config, const char* reste = "")
{
    // The std::string conversion comes first because two string literals can't be joined to a char
    // pointer with +; from there each + appends to a string.
    return std::string("[tpl_traitement]\r\n    [tpl_config]\r\n") + config + "    [/tpl_config]\r\n" + reste +
           "[/tpl_traitement]\r\n";
}

// A form of two tables with an input zone, a list of one table with a field zone, an advanced
// list inside a tab, a multi-line form without TableBDD.
const std::string Ecrans =
    Ecran("        NomCle=FICHE\r\n        TypeTraitement=2\r\n        TableBDD=FACTURE;CLIENT\r\n",
          "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
          "            [Type=OBJET_SAISIE_HTML,Id=CLIENT.TEL,Left=5,Top=0,Width=50,Height=17]\r\n"
          "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n") +
    Ecran("        NomCle=LISTE\r\n        TypeTraitement=0\r\n        TableBDD=CLIENT\r\n",
          "    [tpl_bloc_corps]\r\n        [tpl_formulaire:Hauteur=20]\r\n"
          "            [Type=OBJET_CHAMP_HTML,Id=CLIENT.NOM,Left=5,Top=0,Width=50,Height=17]\r\n"
          "        [/tpl_formulaire]\r\n    [/tpl_bloc_corps]\r\n") +
    "[tpl_classeur_onglets]\r\n    [tpl_onglet:Un]\r\n"
    "        [tpl_traitement]\r\n            [tpl_config]\r\n                NomCle=AVANCEE\r\n"
    "                TypeTraitement=1\r\n                TableBDD=PRODUIT\r\n            [/tpl_config]\r\n"
    "        [/tpl_traitement]\r\n    [/tpl_onglet]\r\n[/tpl_classeur_onglets]\r\n" +
    Ecran("        NomCle=LIGNES\r\n        TypeTraitement=3\r\n");

// Installs a fake message service for the length of a test, so that an editor's warnings and
// confirmations are recorded and not shown.
class EditeursFiche : public ::testing::Test {
protected:
    // Must be declared before `installe`, which takes its address: members are built in this order
    // and destroyed in the reverse one, so the fake outlives its installation.
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;

    // Hands over the recorded message texts and empties the record, so each check sees just what
    // was said since the previous call. A message nobody collects would turn up in the next check
    // of the same test.
    std::vector<std::string> Textes()
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        messages.messages.clear();
        return t;
    }
};

// Opens the editor of kind `code` on the task `cle` ("" for a new one) and drives it; true when it
// closed with OK.
bool Ouvre(int code, const std::string& cle, std::function<void(TFenLienBase*)> pilote)
{
    // The driver is armed before the editor opens, because the calls below return only once the
    // editor has closed.
    QuandModal<TFenLienBase>(std::move(pilote));
    if (cle.empty())
        return CreeLien(nullptr, nullptr, false, nullptr, code, false);
    // The list is loaded again on each call, so that it reflects what the previous step saved or
    // loaded. On this path `code` is not used: the task found by its key decides which editor
    // opens, and the number in the calls only tells the reader which one is expected.
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    return ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr);
}

// The task reopened and confirmed as it opens changes no byte.
void ReouvreSansChangement(DocumentTaches& doc, int code, const std::string& cle)
{
    // Taken before the editor opens, so that the comparison covers the whole document: the task,
    // its neighbours and the screens.
    const std::string avant = doc.Texte();
    EXPECT_TRUE(Ouvre(code, cle, [](TFenLienBase* d) {
        // Some editors open with buttons still disabled and enable them a little later, as the SMS
        // one does, so OK is pressed only after that work is done. The result of the wait is
        // ignored: a button that stays disabled costs the delay but fails nothing.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            Attends([b] { return b->isEnabled(); }, 1000);
        Clique(d, "btnOK");
    }));
    // Also shows that saving is stable: the order and form of keys written by one save must be
    // those the next save writes. The key is added to the failure text because several tests call
    // this more than once.
    EXPECT_EQ(doc.Texte(), avant) << cle;
}

// On the formula editor: the offered zones noted, the text replaced, OK (or Annuler).
void QuandFormule(const QString& texte, QStringList* zones = nullptr, bool ok = true)
{
    // Only arms the handler and returns at once, so it has to be called before the click that
    // opens the formula editor. `zones` is captured as a pointer and filled later: the caller's
    // list must still exist when the editor opens, and zones are appended to what it already
    // holds.
    QuandModal<TDlgFormule>([texte, zones, ok](TDlgFormule* d) {
        // An editor may be given no zone grid at all, as the file name of the list export is, so
        // the pointer is tested before the rows are read. Column 0 of each row holds the zone's
        // name.
        if (zones && d->DonneZonesEcran())
            for (int i = 0; i < d->DonneZonesEcran()->DonneNombre(); ++i)
                *zones << Q(*d->DonneZonesEcran()->DonneCellule(i, 0));
        // The text is replaced before either button is pressed, so with `ok` false the test proves
        // that an edited formula is thrown away on cancel.
        vttest::Enfant<QsciScintilla>(*d, "AdvMemo1")->setText(texte);
        (ok ? vttest::Enfant<QPushButton>(*d, "btnOK") : vttest::Enfant<QPushButton>(*d, "btnAnnuler"))->click();
    });
}

// isVisibleTo(d) asks whether the widget would show if the dialog did, so the answer depends on
// what the editor has hidden and not on the state of the window itself.
bool Visible(TFenLienBase* d, const char* nom)
{
    return Enfant(d, nom)->isVisibleTo(d);
}

// Covers the two modes of the list reload task: without a stored list name it reloads all lists,
// with NomCleListe it reloads that one.
TEST_F(EditeursFiche, ListReloadOfAllListsOrOne)
{
    DocumentTaches doc(Ecrans);
    QStringList listes;
    bool visibleAuDebut = true;
    EXPECT_TRUE(Ouvre(42, "", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Forcer le rechargement des listes standards en cours d'affichage");
        // Read before any click, since choosing the second radio button is what makes the combo
        // appear.
        visibleAuDebut = Visible(d, "cboNomTraitement");
        listes = Elements(Enfant<QComboBox>(d, "cboNomTraitement"));
        Saisit(d, "edtNomCle", "RECHARGE");
        CliqueRadio(d, Q("Recharger une liste définie"_ansi));
        EXPECT_TRUE(Visible(d, "lblNomTraitement"));
        // Pressed with no list chosen: the editor refuses, records one message and stays open,
        // which lets the driver choose a list and press OK again.
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "AVANCEE");
        Clique(d, "btnOK");
    }));
    EXPECT_FALSE(visibleAuDebut);
    // Of the four screens only types 0 and 1 are offered; FICHE (2) and LIGNES (3) are left out.
    // The names come sorted, since in the document LISTE stands before AVANCEE.
    EXPECT_EQ(listes, (QStringList{"AVANCEE", "LISTE"}));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom traitement obligatoire"});
    // Ecrans begins with an opening tag at offset 0; searching from 10 skips it and finds the
    // second screen's. A closing tag can't match because of its slash. The new task's block is
    // thus expected right after the first screen, FICHE, and before LISTE.
    EXPECT_EQ(doc.Texte(), Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10)) +
                               Classeur(Lien({"Type=Liste_Reload", "NomCle=RECHARGE", "NomCleListe=AVANCEE"})) +
                               Ecrans.substr(Ecrans.find("[tpl_traitement]", 10)));
    ReouvreSansChangement(doc, 42, "RECHARGE");

    // Back to every list: the key goes. A stored list that is gone opens on one list, none chosen.
    doc.document.ChargeTexte(Classeur(Lien({"NomCle=R", "Type=Liste_Reload", "NomCleListe=LISTE", "X=1"}) +
                                      Lien({"NomCle=G", "Type=Liste_Reload", "NomCleListe=PARTIE"})) + Ecrans);
    // X=1 is a key the editor doesn't know. It has to survive the save while NomCleListe is
    // removed.
    EXPECT_TRUE(Ouvre(42, "R", [](TFenLienBase* d) {
        EXPECT_EQ(Enfant<QComboBox>(d, "cboNomTraitement")->currentText(), "LISTE");
        CliqueRadio(d, "Recharger toutes les listes de la page");
        Clique(d, "btnOK");
    }));
    // PARTIE names no screen in the document, so the combo has nothing to select. OK is refused
    // and leaves the editor open; Annuler is then needed to close it, hence the false result and
    // the stored name kept as it was.
    EXPECT_FALSE(Ouvre(42, "G", [](TFenLienBase* d) {
        EXPECT_TRUE(RadioCoche(d, Q("Recharger une liste définie"_ansi)));
        EXPECT_EQ(Enfant<QComboBox>(d, "cboNomTraitement")->currentIndex(), -1);
        Clique(d, "btnOK");
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom traitement obligatoire"});
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=R", "Type=Liste_Reload", "X=1"}) +
                                    Lien({"NomCle=G", "Type=Liste_Reload", "NomCleListe=PARTIE"})) + Ecrans);
}

// Follows the child section that holds a task's own query through being saved again, abandoned,
// removed and created.
TEST_F(EditeursFiche, QueryDisplayWithTheListsQueryOrItsOwn)
{
    // The nested tpl_sous section is there to be lost: it is not one of the query's own
    // parameters.
    const std::string requete = "        [tpl_requete]\r\n            TitreRequete=Avant\r\n"
                                "            [tpl_sous]\r\n                Z=1\r\n            [/tpl_sous]\r\n"
                                "        [/tpl_requete]\r\n";
    // The query stands before Apres=1 on purpose, so that its move to the end of the task can be
    // seen after the save.
    const std::string stocke = "    [tpl_lien]\r\n        Type=Requete\r\n        NomCle=REQ\r\n"
                               "        NomCleTraitementRequete=LISTE\r\n" + requete + "        Apres=1\r\n"
                               "    [/tpl_lien]\r\n";
    DocumentTaches doc(Classeur(stocke) + Ecrans);
    // Re-saving keeps only the query's own parameters, as the last child of the task.
    bool specifique = false, boutonVisible = false;
    // No field is touched before OK. The presence of the child section alone must select the
    // specific query and show its button.
    EXPECT_TRUE(Ouvre(9, "REQ", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), Q("Affiche requête"_ansi));
        specifique = RadioCoche(d, Q("Requête spécifique"_ansi));
        boutonVisible = Visible(d, "btnRequeteSpecifique");
        Clique(d, "btnOK");
    }));
    EXPECT_TRUE(specifique);
    EXPECT_TRUE(boutonVisible);
    // Compared with the stored form, tpl_sous is gone and Apres=1 now comes before the query
    // section.
    const std::string resauve = "    [tpl_lien]\r\n        Type=Requete\r\n        NomCle=REQ\r\n"
                                "        NomCleTraitementRequete=LISTE\r\n        Apres=1\r\n"
                                "        [tpl_requete]\r\n            TitreRequete=Avant\r\n        [/tpl_requete]\r\n"
                                "    [/tpl_lien]\r\n";
    EXPECT_EQ(doc.Texte(), Classeur(resauve) + Ecrans);
    // The first save rearranged the task; this one starts from the rearranged form and must change
    // nothing more.
    ReouvreSansChangement(doc, 9, "REQ");

    // The wizard run and the task cancelled: the stored query stays as it was.
    EXPECT_FALSE(Ouvre(9, "REQ", [](TFenLienBase* d) {
        // Armed inside the task editor's driver, just before the click that opens the wizard,
        // because the wizard is a second modal window on top of the first. Its OK changes only
        // what the task editor holds; the document is written by the task editor's own OK.
        QuandModal<TFenAssistantRequete>([](TFenAssistantRequete* a) {
            vttest::Enfant<QLineEdit>(*a, "edtTitre")->setText("Autre");
            vttest::Enfant<QPushButton>(*a, "btnOK")->click();
        });
        Clique(d, "btnRequeteSpecifique");
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(doc.Texte(), Classeur(resauve) + Ecrans);
    // The list's own query: the child goes.
    EXPECT_TRUE(Ouvre(9, "REQ", [](TFenLienBase* d) {
        // Choosing the list's query hides the wizard button at once, but the stored section goes
        // only with the OK that follows.
        CliqueRadio(d, Q("Requête associée à la liste"_ansi));
        EXPECT_FALSE(Visible(d, "btnRequeteSpecifique"));
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"Type=Requete", "NomCle=REQ", "NomCleTraitementRequete=LISTE", "Apres=1"})) +
                               Ecrans);

    // A new task needs a screen; its own query chosen without the wizard stores none; the
    // wizard's query on the advanced list is stored.
    DocumentTaches neuf(Ecrans);
    std::string tables;
    // The editors are given no document: they work on the one set up last, so these tasks land in
    // `neuf` although `doc` still exists. The first OK is refused for want of a screen, the second
    // succeeds.
    EXPECT_TRUE(Ouvre(9, "", [&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "R1");
        Clique(d, "btnOK");
        CliqueRadio(d, Q("Requête spécifique"_ansi));
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "LISTE");
        Clique(d, "btnOK");
    }));
    // Here the wizard is run, so unlike R1 the task must receive a query section. The screen is
    // chosen first, as the query is built for AVANCEE.
    EXPECT_TRUE(Ouvre(9, "", [&](TFenLienBase* d) {
        Saisit(d, "edtNomCle", "R2");
        CliqueRadio(d, Q("Requête spécifique"_ansi));
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "AVANCEE");
        QuandModal<TFenAssistantRequete>([](TFenAssistantRequete* a) {
            vttest::Enfant<QCheckBox>(*a, "cacRequeteDefautOk")->click();
            vttest::Enfant<QLineEdit>(*a, "edtTitre")->setText("Produits");
            vttest::Enfant<QPushButton>(*a, "btnOK")->click();
        });
        Clique(d, "btnRequeteSpecifique");
        Clique(d, "btnOK");
    }));
    // A single message for both editors: R1's first OK. Choosing a specific query and never
    // opening the wizard raises no complaint.
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom traitement obligatoire"});
    const std::string texte = neuf.Texte();
    // The whole record is searched for, closing tag included, so a match also proves that no query
    // section was written into it.
    EXPECT_NE(texte.find(Lien({"Type=Requete", "NomCle=R1", "NomCleTraitementRequete=LISTE"})), std::string::npos);
    // The title typed in the wizard is stored as TitreSelection. The other lines are settings the
    // test never typed, so the section is more than the fields that were filled in.
    const std::string r2 = "    [tpl_lien]\r\n        Type=Requete\r\n        NomCle=R2\r\n"
                           "        NomCleTraitementRequete=AVANCEE\r\n        [tpl_requete]\r\n"
                           "            AjoutLigneFiltreAutorise=1\r\n            SupprimeLigneFiltreAutorise=1\r\n"
                           "            RechargeToujoursSelectionParametree=0\r\n            AjoutLigneTriAutorise=1\r\n"
                           "            SupprimeLigneTriAutorise=1\r\n            FenetreRequeteCachee=0\r\n"
                           "            TypeColonnesRequetables=1\r\n            TitreSelection=Produits\r\n"
                           "        [/tpl_requete]\r\n    [/tpl_lien]\r\n";
    EXPECT_NE(texte.find(r2), std::string::npos) << texte;
    ReouvreSansChangement(neuf, 9, "R2");
}

// Covers the confirmation messages and the save condition, each made of a check box that reveals
// the button for its formula.
TEST_F(EditeursFiche, RecordSaveMessagesAndCondition)
{
    DocumentTaches doc(Ecrans);
    QStringList ecrans, zones;
    bool boutonsAuDebut = true, conditionVisible = false;
    EXPECT_TRUE(Ouvre(4, "", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Enregistre fiche");
        ecrans = Elements(Enfant<QComboBox>(d, "cboNomTraitement"));
        // Joined with || so that one button visible too early is enough to make the flag true and
        // fail the check below.
        boutonsAuDebut = Visible(d, "btnMessageCreation") || Visible(d, "btnConditionSauvegarde") ||
                         Visible(d, "btnInfoConditionSauvegarde");
        Saisit(d, "edtNomCle", "SAUVE");
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "FICHE");
        // The creation box is ticked but its message is never written: the task then stores
        // ConfirmationEnCreation=1 with no text key for it.
        Clique(d, "cacMessageCreation");
        Clique(d, "cacMessageModification");
        QuandFormule("'Modifiée'"_utf8);
        Clique(d, "btnMessageModification");
        Clique(d, "cacConditionEnregistrement");
        // Read after the condition box is ticked and before any formula opens, so it shows that
        // the box itself reveals both buttons.
        conditionVisible = Visible(d, "btnMsgErreurCondition") && Visible(d, "btnInfoConditionSauvegarde");
        QuandFormule("{CLIENT.TEL}<>''", &zones);
        Clique(d, "btnConditionSauvegarde");
        QuandFormule("'Téléphone ?'"_utf8);
        Clique(d, "btnMsgErreurCondition");
        Clique(d, "btnOK");
    }));
    EXPECT_FALSE(boutonsAuDebut);
    EXPECT_TRUE(conditionVisible);
    // The counterpart of the list reload: types 2 and 3 are offered, the lists of types 0 and 1
    // are not.
    EXPECT_EQ(ecrans, (QStringList{"FICHE", "LIGNES"}));
    // The condition is offered only the zones of the chosen screen. FICHE has CLIENT.TEL;
    // CLIENT.NOM belongs to LISTE and must not appear.
    EXPECT_EQ(zones, QStringList{"CLIENT.TEL"});
    EXPECT_EQ(Textes(), std::vector<std::string>{"EnregistreFiche obligatoire"});
    const std::string apres = Ecrans.substr(Ecrans.find("[tpl_traitement]", 10));
    const std::string avant = Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10));
    // Accents typed as Unicode are stored in one byte, \xE9 for é. The literal is cut after
    // "Modifi\xE9" because a hexadecimal escape takes in every hex digit that follows, and the
    // next letter, e, is one. In "T\xE9l" the l is not a hex digit, so no cut is needed.
    EXPECT_EQ(doc.Texte(), avant +
                               Classeur(Lien({"Type=EnregistreFiche", "NomCle=SAUVE", "NomCleTraitementFiche=FICHE",
                                              "ConfirmationEnCreation=1", "ConfirmationEnModification=1",
                                              "ContenuMessageModification='Modifi\xE9" "e'",
                                              "FmlConditionEnregistrement={CLIENT.TEL}<>''",
                                              "FmlMsgErreurConditionEnregistrement='T\xE9l\xE9phone ?'"})) +
                               apres);
    ReouvreSansChangement(doc, 4, "SAUVE");

    // A creation box stored with another value than "1" opens cleared; clearing a box removes its
    // message; a condition box cleared removes both condition keys.
    doc.document.ChargeTexte(Classeur(Lien({"NomCle=S", "Type=EnregistreFiche", "NomCleTraitementFiche=lignes",
                                            "ConfirmationEnCreation=oui", "ConfirmationEnModification=1",
                                            "ContenuMessageModification='m'", "FmlConditionEnregistrement=1",
                                            "FmlMsgErreurConditionEnregistrement='e'"})));
    // Loads the document a second time with the screens placed ahead of the task, so the editor
    // finds the screen the task refers to.
    doc.document.ChargeTexte(Ecrans + doc.Texte());
    bool creation = true;
    // The stored name "lignes" must select LIGNES whatever its case, and the save then writes it
    // as the screen spells it. ConfirmationEnCreation=oui disappears as well, though its box is
    // never clicked, because the box opened cleared.
    EXPECT_TRUE(Ouvre(4, "S", [&](TFenLienBase* d) {
        creation = Enfant<QCheckBox>(d, "cacMessageCreation")->isChecked();
        EXPECT_EQ(Enfant<QComboBox>(d, "cboNomTraitement")->currentText(), "LIGNES");
        Clique(d, "cacMessageModification");
        Clique(d, "cacConditionEnregistrement");
        Clique(d, "btnOK");
    }));
    EXPECT_FALSE(creation);
    EXPECT_EQ(doc.Texte(), Ecrans + Classeur(Lien({"NomCle=S", "Type=EnregistreFiche",
                                                   "NomCleTraitementFiche=LIGNES"})));
}

// Follows the numbered ValeurAAffecter keys from their reading into rows, through adding, moving
// and deleting, to their rewriting.
TEST_F(EditeursFiche, ValueAssignmentRowsAndTheirSeries)
{
    // Numbers 1 and 3 without 2: one row, and the stale number 3 is removed with the series.
    DocumentTaches doc(Classeur(Lien({"NomCle=AFF", "Type=AffecteValeur", "ValeurAAffecter1=CLIENT.TEL={A}='1'",
                                      "FmlConditionExecutionAffectation=1", "ValeurAAffecter3=VIEUX=0", "Reste=x"})) +
                       Ecrans);
    QStringList cibles, zonesValeur;
    QStringList lignesOuvertes;
    // Answers to the two deletion confirmations in the order they are asked: No for the first, Yes
    // for the second.
    messages.reponses = {false, true};
    EXPECT_TRUE(Ouvre(23, "AFF", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Affectation de valeurs dans des zones");
        auto* liste = Enfant<QTreeWidget>(d, "lstValeurs");
        // A stored value is cut at its first = sign only: CLIENT.TEL={A}='1' gives the target
        // CLIENT.TEL and, in column 1, the value {A}='1' with its own sign intact. Reading stops
        // at the missing number 2, so VIEUX never becomes a row.
        lignesOuvertes = Lignes(liste, 1);
        // Added: a typed target and a value over every screen's zones.
        QuandModal<TFenAffecteValeurPtes>([&](TFenAffecteValeurPtes* p) {
            auto* cible = Enfant<QComboBox>(p, "cboCible");
            cibles = Elements(cible);
            cible->setEditText("LIBRE");
            // Three windows are stacked here: the task, the row and the formula. Each handler is
            // armed just before the click that opens its window.
            QuandFormule("CLIENT.NOM", &zonesValeur);
            Clique(p, "btnValeurAAffecter");
            EXPECT_EQ(Enfant<QPlainTextEdit>(p, "memoValeurAAffecter")->toPlainText(), "CLIENT.NOM");
            Clique(p, "btnOK");
        });
        Clique(d, "btnAjouter");
        // Modified, then cancelled: the row stays.
        SelectionneLigne(liste, "LIBRE");
        QuandModal<TFenAffecteValeurPtes>([](TFenAffecteValeurPtes* p) {
            Enfant<QComboBox>(p, "cboCible")->setEditText("AUTRE");
            Clique(p, "btnAnnuler");
        });
        Clique(d, "btnModifier");
        // A row confirmed with neither target nor value is accepted. The rows are now CLIENT.TEL,
        // LIBRE and an empty one.
        QuandModal<TFenAffecteValeurPtes>([](TFenAffecteValeurPtes* p) { Clique(p, "btnOK"); });
        Clique(d, "btnAjouter");
        // The last row moved to the top; moving the top row up changes nothing.
        SelectionneLigne(liste, "");
        // The order becomes empty, CLIENT.TEL, LIBRE. The moved row stays selected, which the
        // deletion below relies on.
        Clique(d, "btnPositionDebut");
        Clique(d, "btnReculeUn");
        // Deleting two rows: No, then Yes.
        liste->topLevelItem(1)->setSelected(true);
        Clique(d, "btnSupprimer");
        EXPECT_EQ(liste->topLevelItemCount(), 3);
        Clique(d, "btnSupprimer");
        // An emptied condition must take its key out of the task, not leave it with an empty
        // value.
        QuandFormule("");
        Clique(d, "btnConditionSauvegarde");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(lignesOuvertes, QStringList{"{A}='1'"});
    // CLIENT.TEL, an input zone, is offered as a target; CLIENT.NOM, a field zone of the list, is
    // not, though the value's formula offers both.
    EXPECT_EQ(cibles, QStringList{"CLIENT.TEL"});
    EXPECT_EQ(zonesValeur, (QStringList{"CLIENT.NOM", "CLIENT.TEL"}));
    // One question covers both selected rows and names only the first, whose target is empty,
    // hence the <>. It appears twice because it was answered No and asked again.
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Confirmer la suppression de : <>", "Confirmer la suppression de : <>"}));
    // LIBRE was the second row and is renumbered 1. The series is taken out and written again at
    // the end, so it now follows Reste=x.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=AFF", "Type=AffecteValeur", "Reste=x",
                                          "ValeurAAffecter1=LIBRE=CLIENT.NOM"})) + Ecrans);
    ReouvreSansChangement(doc, 23, "AFF");
}

// Covers the two simplest editors: a reload that needs a record screen, and a planning reload that
// needs a key alone.
TEST_F(EditeursFiche, RecordAndPlanningReload)
{
    DocumentTaches doc(Ecran("        NomCle=LISTE\r\n        TypeTraitement=0\r\n"));
    // Starts with a dummy entry so that the check for an empty list below can pass only if the
    // driver really ran and replaced it.
    QStringList ecrans{"?"};
    EXPECT_FALSE(Ouvre(6, "", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Recharge fiche");
        ecrans = Elements(Enfant<QComboBox>(d, "cboNomTraitement"));
        Saisit(d, "edtNomCle", "RF");
        Clique(d, "btnOK");
        // Closes the editor with Escape, which must count as a cancel, after OK was refused
        // because no record screen could be chosen.
        Echap(Enfant(d, "edtNomCle"));
    }));
    EXPECT_TRUE(ecrans.isEmpty());
    EXPECT_EQ(Textes(), std::vector<std::string>{"RechargeFiche obligatoire"});
    doc.document.ChargeTexte(Ecrans);
    EXPECT_TRUE(Ouvre(6, "", [](TFenLienBase* d) {
        EXPECT_EQ(Elements(Enfant<QComboBox>(d, "cboNomTraitement")), (QStringList{"FICHE", "LIGNES"}));
        Saisit(d, "edtNomCle", "RF");
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "LIGNES");
        Clique(d, "btnOK");
    }));
    EXPECT_TRUE(Ouvre(41, "", [](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Forcer le rechargement des plannings/agendas en cours d'affichage");
        Saisit(d, "edtNomCle", "PL");
        Clique(d, "btnOK");
    }));
    const std::string avant = Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10));
    // The second task joins the block created for the first and goes after it; no second block is
    // made.
    EXPECT_EQ(doc.Texte(), avant +
                               Classeur(Lien({"NomCle=RF", "Type=RechargeFiche", "NomCleTraitementFiche=LIGNES"}) +
                                        Lien({"NomCle=PL", "Type=Planning_Reload"})) +
                               Ecrans.substr(avant.size()));
    ReouvreSansChangement(doc, 6, "RF");
    ReouvreSansChangement(doc, 41, "PL");
}

// The task stores the key field to pass as table.ID_table, built from a table of the chosen
// screen.
TEST_F(EditeursFiche, DeletionPassesTheKeyFieldOfTheChosenTable)
{
    DocumentTaches doc(Ecrans);
    bool choixAuDebut = true;
    QStringList tables;
    QString premiere;
    EXPECT_TRUE(Ouvre(7, "", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), "Suppression");
        // LIGNES, of type 3, is the one screen left out. Lacking a TableBDD is not the reason: the
        // screen SANS has none either and is still offered further down.
        EXPECT_EQ(Elements(Enfant<QComboBox>(d, "cboNomTraitement")), (QStringList{"AVANCEE", "FICHE", "LISTE"}));
        choixAuDebut = Visible(d, "cboTableSelectionnee");
        Saisit(d, "edtNomCle", "SUPPR");
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "FICHE");
        auto* table = Enfant<QComboBox>(d, "cboTableSelectionnee");
        EXPECT_TRUE(Visible(d, "cboTableSelectionnee"));
        // FICHE declares FACTURE;CLIENT, but the combo sorts the names, so the one first selected
        // is CLIENT. Choosing FACTURE afterwards makes sure the stored field follows the choice
        // and not the default.
        tables = Elements(table);
        premiere = table->currentText();
        Choisit(table, "FACTURE");
        Clique(d, "btnOK");
    }));
    EXPECT_FALSE(choixAuDebut);
    EXPECT_EQ(tables, (QStringList{"CLIENT", "FACTURE"}));
    EXPECT_EQ(premiere, "CLIENT");
    EXPECT_EQ(Textes(), std::vector<std::string>{"traitement obligatoire"});
    const std::string avant = Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10));
    const std::string apres = Ecrans.substr(avant.size());
    // With FACTURE chosen, ZoneTransmise becomes FACTURE.ID_FACTURE.
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=SUPPR", "Type=Suppression", "NomCleTraitementFiche=FICHE",
                                                  "ZoneTransmise=FACTURE.ID_FACTURE"})) + apres);
    // It reopens on the table it was saved with.
    QString rouverte;
    // Opening on CLIENT, the first entry, would show that the table had not been read back from
    // ZoneTransmise, and a plain OK would then change the key field.
    EXPECT_FALSE(Ouvre(7, "SUPPR", [&](TFenLienBase* d) {
        rouverte = Enfant<QComboBox>(d, "cboTableSelectionnee")->currentText();
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(rouverte, "FACTURE");
    ReouvreSansChangement(doc, 7, "SUPPR");

    // One table: no choice, the whole value; no TableBDD: the stored key field stays.
    EXPECT_TRUE(Ouvre(7, "SUPPR", [](TFenLienBase* d) {
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "LISTE");
        EXPECT_FALSE(Visible(d, "cboTableSelectionnee"));
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=SUPPR", "Type=Suppression", "NomCleTraitementFiche=LISTE",
                                                  "ZoneTransmise=CLIENT.ID_CLIENT"})) + apres);
    doc.document.ChargeTexte(Classeur(Lien({"NomCle=S2", "Type=Suppression", "NomCleTraitementFiche=X",
                                            "ZoneTransmise=A.ID_A"})) +
                             Ecran("        NomCle=SANS\r\n        TypeTraitement=0\r\n"));
    // The stored screen X does not exist, so another must be chosen. SANS has no table to build a
    // field from, and A.ID_A is kept while the screen name changes.
    EXPECT_TRUE(Ouvre(7, "S2", [](TFenLienBase* d) {
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "SANS");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=S2", "Type=Suppression", "NomCleTraitementFiche=SANS",
                                          "ZoneTransmise=A.ID_A"})) +
                               Ecran("        NomCle=SANS\r\n        TypeTraitement=0\r\n"));
}

// Covers two editors whose fields are filled only through the formula window, and what an emptied
// formula leaves in the task.
TEST_F(EditeursFiche, SmsAndWindowsProgramFormulas)
{
    DocumentTaches doc(Ecrans);
    bool actifsAuDebut = true;
    EXPECT_TRUE(Ouvre(21, "", [&](TFenLienBase* d) {
        auto* tel = Enfant<QPushButton>(d, "btnTelephone");
        auto* msg = Enfant<QPushButton>(d, "btnMessage");
        // Read as soon as the editor opens: the formula buttons must still be disabled then and
        // become enabled on their own, without a click.
        actifsAuDebut = tel->isEnabled() || msg->isEnabled();
        EXPECT_TRUE(Attends([tel, msg] { return tel->isEnabled() && msg->isEnabled(); }));
        Saisit(d, "edtNomCle", "SMS");
        Clique(d, "btnOK");
        QuandFormule("CLIENT.TEL");
        tel->click();
        QuandFormule("'Bonjour'");
        msg->click();
        EXPECT_EQ(Enfant<QPlainTextEdit>(d, "memMessage")->toPlainText(), "'Bonjour'");
        // The formula window is cancelled with 'x' typed in it: the message must still be
        // 'Bonjour' when the task is saved.
        QuandFormule("'x'", nullptr, false);
        msg->click();
        Clique(d, "btnOK");
    }));
    EXPECT_FALSE(actifsAuDebut);
    // Both formulas were empty at the first OK, yet only the telephone is complained about: the
    // message is optional.
    EXPECT_EQ(Textes(), std::vector<std::string>{std::string("Téléphone obligatoire"_ansi)});
    EXPECT_NE(doc.Texte().find(Lien({"NomCle=SMS", "Type=SMS", "NoTelephone=CLIENT.TEL", "Message='Bonjour'"})),
              std::string::npos);
    ReouvreSansChangement(doc, 21, "SMS");
    EXPECT_TRUE(Ouvre(21, "SMS", [](TFenLienBase* d) {
        auto* msg = Enfant<QPushButton>(d, "btnMessage");
        EXPECT_TRUE(Attends([msg] { return msg->isEnabled(); }));
        // Emptying the message removes its key on saving, and OK is accepted without it.
        QuandFormule("");
        msg->click();
        Clique(d, "btnOK");
    }));

    const std::string avant = Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10));
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"NomCle=SMS", "Type=SMS", "NoTelephone=CLIENT.TEL"})) +
                               Ecrans.substr(avant.size()));

    // Both program formulas emptied: only the key and the word stay.
    DocumentTaches exe(Ecrans + Classeur(Lien({"NomCle=EXE", "Type=ExecuteProgrammeWindows", "NomExecutable='a.exe'",
                                               "Parametres='-x'"})));
    QStringList zones;
    EXPECT_TRUE(Ouvre(29, "EXE", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), Q("Exécuter un programme sous windows"_ansi));
        EXPECT_EQ(Enfant<QPlainTextEdit>(d, "MemoAffNomExecutable")->toPlainText(), "'a.exe'");
        // The zones offered are noted here too: with no screen attached to this task, CLIENT.TEL
        // is proposed but not the list's CLIENT.NOM.
        QuandFormule("", &zones);
        Clique(d, "btnNomExecutable");
        QuandFormule("");
        Clique(d, "btnArguments");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(zones, QStringList{"CLIENT.TEL"});
    EXPECT_EQ(exe.Texte(), Ecrans + Classeur(Lien({"NomCle=EXE", "Type=ExecuteProgrammeWindows"})));
}

// Covers the export's required fields, its default values and the translation of the separator
// between the combo and the stored key.
TEST_F(EditeursFiche, SimplifiedListExport)
{
    DocumentTaches doc(Ecrans);
    QString base, separateur;
    QStringList listes;
    bool sansZones = false;
    EXPECT_TRUE(Ouvre(33, "", [&](TFenLienBase* d) {
        EXPECT_EQ(d->windowTitle(), Q("Export automatique depuis une liste simplifiée"_ansi));
        listes = Elements(Enfant<QComboBox>(d, "cboNomTraitement"));
        base = Enfant<QComboBox>(d, "cboCheminBase")->currentText();
        separateur = Enfant<QComboBox>(d, "cboSeparateur")->currentText();
        Saisit(d, "edtNomCle", "EXPORT");
        // The required fields are checked one at a time: this OK complains of the list only, and
        // the next one, with LISTE chosen, of the file name.
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboNomTraitement"), "LISTE");
        Clique(d, "btnOK");
        // Handled directly and not through QuandFormule, which merely skips a missing zone grid:
        // here its absence is the thing to check.
        QuandModal<TDlgFormule>([&](TDlgFormule* f) {
            sansZones = !f->DonneZonesEcran();
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText("'export/clients.txt'");
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
        Clique(d, "btnNomFichier");
        Clique(d, "btnOK");
    }));
    // Only type 0 qualifies: AVANCEE, of type 1, is offered by the list reload but not here.
    EXPECT_EQ(listes, QStringList{"LISTE"});
    EXPECT_EQ(base, "<REP_DOSSIER_WORK_SYSTEM>");
    // The combo shows nothing for a new task, yet the saved task below holds Separateur=, so an
    // untouched separator is stored as a comma.
    EXPECT_EQ(separateur, "");
    EXPECT_TRUE(sansZones);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Nom traitement obligatoire", "Nom du fichier obligatoire"}));
    const std::string avant = Ecrans.substr(0, Ecrans.find("[tpl_traitement]", 10));
    const std::string apres = Ecrans.substr(avant.size());
    EXPECT_EQ(doc.Texte(), avant + Classeur(Lien({"Type=ExportListeSimplifiee", "NomCle=EXPORT",
                                                  "NomCleTraitementListe=LISTE",
                                                  "RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>",
                                                  "NomFichier='export/clients.txt'", "Separateur=,"})) + apres);
    EXPECT_TRUE(Ouvre(33, "EXPORT", [](TFenLienBase* d) {
        Choisit(Enfant<QComboBox>(d, "cboCheminBase"), "<REP_DOSSIER_WORK_TMP>");
        // TAB is the displayed word; the task stores a backslash followed by the letter t, two
        // characters and not a real tab.
        Enfant<QComboBox>(d, "cboSeparateur")->setEditText("TAB");
        Saisit(d, "edtDelimiteur", "\"");
        Clique(d, "cacExclureColonnesCacheesOk");
        Clique(d, "btnOK");
    }));
    // The keys already present keep their place and take their new values; the two new ones are
    // added after them, the hidden columns before the delimiter.
    const std::string complet = Lien({"Type=ExportListeSimplifiee", "NomCle=EXPORT", "NomCleTraitementListe=LISTE",
                                      "RepertoireBase=<REP_DOSSIER_WORK_TMP>", "NomFichier='export/clients.txt'",
                                      "Separateur=\\t", "ExclureColonneCachee=1", "Delimiteur=\""});
    EXPECT_EQ(doc.Texte(), avant + Classeur(complet) + apres);
    QString tab;
    // Checks the way back: the stored \t must be shown as TAB. The editor is cancelled so that
    // nothing but the reading is tested.
    EXPECT_FALSE(Ouvre(33, "EXPORT", [&](TFenLienBase* d) {
        tab = Enfant<QComboBox>(d, "cboSeparateur")->currentText();
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(tab, "TAB");
    ReouvreSansChangement(doc, 33, "EXPORT");
    // A base folder outside the three is stored empty on the next OK.
    doc.document.ChargeTexte(Classeur(Lien({"Type=ExportListeSimplifiee", "NomCle=E", "NomCleTraitementListe=LISTE",
                                            "RepertoireBase=C:\\autre", "NomFichier='f'", "Separateur=;"})) + Ecrans);
    // Nothing is edited here, yet OK changes the task: with no entry selected, the folder C:\autre
    // is replaced by an empty value.
    EXPECT_TRUE(Ouvre(33, "E", [](TFenLienBase* d) {
        EXPECT_EQ(Enfant<QComboBox>(d, "cboCheminBase")->currentIndex(), -1);
        Clique(d, "btnOK");
    }));
    // The key RepertoireBase stays with nothing after its = sign, unlike the emptied formulas of
    // the other tasks, whose keys are removed.
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"Type=ExportListeSimplifiee", "NomCle=E", "NomCleTraitementListe=LISTE",
                                          "RepertoireBase=", "NomFichier='f'", "Separateur=;"})) + Ecrans);
}

} // namespace
