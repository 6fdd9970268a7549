// The chain editor, its condition chooser and advanced settings, driven as a user would: opened
// through the dispatch and from the page settings' inspector row, the chain written byte for byte.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>

#include "PiloteTaches.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenChoixTacheDansCondition.h"
#include "tasks/qt/FenEnchainement.h"
#include "tasks/qt/FenEnchainementParamAvances.h"
#include "tasks/qt/FenMessage.h"
#include "tests/tasks/DocumentTaches.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// The document tests compare the whole text, so each expected value is built from these same
// constants and their order matters. SAVE comes first, and the conditions offered to a task placed
// after it in the chain carry its key, as in "Clic sur OUI (SAVE)".
const std::string Save = Lien({"NomCle=SAVE", "Type=EnregistreFiche", "ConfirmationEnCreation=1"});
const std::string Msg = Lien({"NomCle=MSG", "Type=Message", "TypeMessage=MessagePersonnalise", "Bouton1=Oui",
                               "Bouton2=Non"});
// HISTO and AUTRE are here to be left out: neither a plain chain nor the automatic-save one offers
// them. SUPPR tells the two apart, since only the plain chain lists it.
const std::string Taches = Save + Msg + Lien({"NomCle=SIMPLE", "Type=Message"}) +
                           Lien({"NomCle=HISTO", "Type=HistoNavigation"}) + Lien({"NomCle=AUTRE", "Type=Enchainement"}) +
                           Lien({"NomCle=SUPPR", "Type=Suppression"});

// Declaration order matters: the installer holds a pointer to the fake message service, so the
// service is declared first and destroyed last. Tests queue their answers in it before opening a
// dialog and read back the texts it received.
class EnchainementQt : public ::testing::Test {
protected:
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;
};

QTreeWidget* Selectionnes(QWidget* d)
{
    return Enfant<QTreeWidget>(d, "lstLiensSelectionnes");
}

QTreeWidget* Possibles(QWidget* d)
{
    return Enfant<QTreeWidget>(d, "lstLiensPossibles");
}

// Selects by position, for rows whose place matters more than their text. The old selection is
// cleared first so that just this row is selected. The rank must exist, because topLevelItem
// returns null outside the list and the result is dereferenced.
void SelectionneRang(QTreeWidget* l, int i)
{
    l->clearSelection();
    l->setCurrentItem(l->topLevelItem(i));
    l->topLevelItem(i)->setSelected(true);
}

// Each call adds one task to the chain, so the order of the calls is the order of the chain: SAVE
// then MSG gives rows 0 and 1.
void Ajoute(QWidget* d, const char* cle)
{
    SelectionneLigne(Possibles(d), cle);
    Clique(d, "btnAjouterZone");
}

TEST_F(EnchainementQt, NewChainWithAConditionThenMovedTrimmedAndReset)
{
    DocumentTaches doc(Classeur(Taches));
    QStringList possibles, conditions, ligne;
    bool gras = false;
    // The handler is registered before CreeLien because the modal dialog blocks that call until it
    // closes. Values captured by reference outlive the dialog and are checked once the call has
    // returned.
    QuandModal<TFenEnchainement>([&](TFenEnchainement* d) {
        possibles = Lignes(Possibles(d));
        Ajoute(d, "SAVE");
        Ajoute(d, "MSG");
        gras = Selectionnes(d)->topLevelItem(0)->font(0).bold();
        SelectionneRang(Selectionnes(d), 1);
        auto* executer = Enfant<QComboBox>(d, "cboExecuter");
        auto* condition = Enfant<QComboBox>(d, "cboConditionApplicationLien");
        // isVisibleTo asks whether the widget would show if the dialog did, so it tests the
        // editor's own hiding. The condition box stays hidden until the row is set to run under a
        // condition.
        EXPECT_TRUE(executer->isVisibleTo(d));
        EXPECT_FALSE(condition->isVisibleTo(d));
        // Read while the box is still hidden: its entries are already filled when the row is
        // selected, not when the mode changes.
        conditions = Elements(condition);
        Choisit(executer, Q("Exécuter SI"_ansi));
        EXPECT_TRUE(condition->isVisibleTo(d));
        Choisit(condition, "Clic sur NON (SAVE)");
        auto* rangee = Selectionnes(d)->topLevelItem(1);
        ligne = QStringList{rangee->text(0), rangee->text(1), rangee->text(2)};
        Saisit(d, "edtNomCle", "CHAINE");
        Clique(d, "btnOK");
    });
    std::string recu;
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 1, false));
    EXPECT_EQ(possibles, (QStringList{"SAVE", "MSG", "SIMPLE", "SUPPR"}));
    EXPECT_TRUE(gras);
    EXPECT_EQ(conditions, (QStringList{"Clic sur OUI (SAVE)", "Clic sur NON (SAVE)"}));
    EXPECT_EQ(ligne, (QStringList{"'MSG'", Q("Exécuter SI"_ansi), "Clic sur NON (SAVE)"}));
    EXPECT_EQ(recu, "CHAINE");
    // A task that runs always is written as its quoted key alone. A conditional one adds the mode
    // and the condition, separated by |&|, hence 'MSG'|&|executer_si|&|Clic sur NON (SAVE).
    const std::string chaine = Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='SAVE'",
                                     "NomCleLien='MSG'|&|executer_si|&|Clic sur NON (SAVE)"});
    EXPECT_EQ(doc.Texte(), Classeur(Taches + chaine));
    EXPECT_GE(marques.marques, 1);

    // Moved above its condition's task it runs always; SAVE removed; reload forced; a reserved
    // key in capitals is refused.
    messages.reponses = {true};
    TListeStructLiens liens;
    // Loaded after the creation above, so that TrouveStructLien can find CHAINE in the list.
    ChargeListeLiens(liens);
    QuandModal<TFenEnchainement>([&](TFenEnchainement* d) {
        EXPECT_EQ(Lignes(Selectionnes(d)), (QStringList{"'SAVE'", "'MSG'"}));
        SelectionneRang(Selectionnes(d), 1);
        Clique(d, "btn_critere_position_debut");
        // MSG now precedes SAVE, whose answer its condition relied on, so its mode falls back to
        // running always. This is why the saved line below is just 'MSG', without a suffix.
        EXPECT_EQ(Lignes(Selectionnes(d), 1), (QStringList{Q("Exécuter toujours"_ansi), Q("Exécuter toujours"_ansi)}));
        SelectionneLigne(Selectionnes(d), "'SAVE'");
        Clique(d, "btnSupprimerZone");
        // Must be registered before the click on btnParametresAvances, which opens the nested
        // dialog and returns only once it is closed.
        QuandModal<TFenEnchainementParamAvances>([](TFenEnchainementParamAvances* p) {
            EXPECT_TRUE(Enfant(p, "cboSauvegarde")->isEnabled());
            Choisit(Enfant<QComboBox>(p, "cboRechargementFiche"), "Forcer le rechargement");
            Clique(p, "btnOK");
        });
        Clique(d, "btnParametresAvances");
        Saisit(d, "edtNomCle", "SAUVEGARDEAUTOMATIQUE");
        Clique(d, "btnOK");
        // A refused key leaves the dialog open with its edits intact, so the same handler can
        // correct the key and confirm again.
        EXPECT_TRUE(d->isVisible());
        Saisit(d, "edtNomCle", "CHAINE");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, TrouveStructLien("CHAINE", liens), nullptr, "CHAINE", nullptr));
    EXPECT_EQ(messages.messages[0].texte, "Confirmer la suppression du lien <'SAVE'>");
    EXPECT_EQ(messages.messages[1].texte, "Nom de tâche réservé"_ansi);
    EXPECT_EQ(doc.Texte(), Classeur(Taches + Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='MSG'",
                                                   "RechargementFicheAutomatique=OUI"})));
}

// Every column heading of both lists reads whole.
TEST_F(EnchainementQt, ColumnHeadingsReadWhole)
{
    DocumentTaches doc(Classeur(Taches));
    std::vector<std::string> coupes;
    // An empty list of cut headings would also result if the dialog never opened; this flag rules
    // that out.
    bool vu = false;
    QuandModal<TFenEnchainement>([&](TFenEnchainement* d) {
        vu = true;
        for (QTreeWidget* l : {Possibles(d), Selectionnes(d)})
            for (int i = 0; i < l->columnCount(); ++i)
                if (l->header()->sectionSize(i) < l->header()->sectionSizeHint(i))
                    coupes.push_back(plat::DepuisQString(l->headerItem()->text(i)));
        Clique(d, "btnAnnuler");
    });
    std::string recu;
    CreeLien(nullptr, nullptr, false, &recu, 1, false);
    EXPECT_TRUE(vu);
    EXPECT_EQ(coupes, std::vector<std::string>{});
}

TEST_F(EnchainementQt, DirectAccessChoosesAmongTheKeysOfAFormula)
{
    // The first link is a formula naming two existing tasks, the second a key that no task has.
    // Each sends the same edit button to a different dialog.
    const std::string chaine = Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien=si(x;'SIMPLE';'MSG')",
                                     "NomCleLien='INCONNU'"});
    DocumentTaches doc(Classeur(Taches + chaine));
    TListeStructLiens liens;
    ChargeListeLiens(liens);
    QStringList cles;
    QString formule;
    messages.reponses = {false};
    QuandModal<TFenEnchainement>([&](TFenEnchainement* d) {
        SelectionneRang(Selectionnes(d), 0);
        QuandModal<TFenChoixTacheDansCondition>([&](TFenChoixTacheDansCondition* c) {
            // The keys come out sorted, not in formula order: SIMPLE is written first, yet MSG
            // heads the list and is the one preselected.
            cles = Elements(Enfant<QComboBox>(c, "cboListeTaches"));
            formule = Enfant<QLabel>(c, "lblFormuleComplete")->text();
            EXPECT_EQ(Enfant<QComboBox>(c, "cboListeTaches")->currentText(), "MSG");
            // Confirming the chooser opens the chosen task's own editor, three dialogs deep. The
            // handlers are nested so that each is ready before the click that needs it.
            QuandModal<TFenMessage>([](TFenMessage* m) {
                Saisit(m, "edtNomCle", "MSG2");
                Clique(m, "btnOK");
            });
            Clique(c, "btnOK");
        });
        Clique(d, "btnModifierLienCourant2");
        // The key returned by the task editor replaces the whole formula, not just the name inside
        // it: si(x;'SIMPLE';'MSG') becomes 'MSG2'.
        EXPECT_EQ(Selectionnes(d)->topLevelItem(0)->text(0), "'MSG2'");
        // A key that names no task opens the formula editor instead.
        SelectionneRang(Selectionnes(d), 1);
        QuandModal<TDlgFormule>([](TDlgFormule* f) {
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText("'SIMPLE'");
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
        Clique(d, "btnModifierLienCourant2");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(ModifieLien(nullptr, TrouveStructLien("CHAINE", liens), nullptr, "CHAINE", nullptr));
    EXPECT_EQ(cles, (QStringList{"MSG", "SIMPLE"}));
    EXPECT_EQ(formule, "si(x;'SIMPLE';'MSG')");
    // The renamed task leaves its old place and is written at the end, after CHAINE, which keeps
    // its own. Saving it through its editor also adds the empty TitreMessage line.
    const std::string msg2 = Lien({"NomCle=MSG2", "Type=Message", "TypeMessage=MessagePersonnalise",
                                   "Bouton1=Oui", "Bouton2=Non", "TitreMessage="});
    EXPECT_EQ(doc.Texte(), Classeur(Save + Lien({"NomCle=SIMPLE", "Type=Message"}) +
                                    Lien({"NomCle=HISTO", "Type=HistoNavigation"}) +
                                    Lien({"NomCle=AUTRE", "Type=Enchainement"}) + Lien({"NomCle=SUPPR", "Type=Suppression"}) +
                                    Lien({"NomCle=CHAINE", "Type=Enchainement", "NomCleLien='MSG2'",
                                          "NomCleLien='SIMPLE'"}) +
                                    msg2));
}

// Stands for an inspector with no other rows: every label is reported absent and every value
// empty, so the editor depends on the row and cell alone.
class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

TEST_F(EnchainementQt, PageSettingsRowOpensTheAutomaticSaveChain)
{
    DocumentTaches doc(Classeur(Taches));
    // Registers the task editors with the inspector dispatch, which finds this one by the row's
    // TypeEditeur text.
    EnregistreEditeursTachesQt();
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "LienSauvegardeAutomatique";
    std::string cellule;
    GrilleVide grille;
    QStringList possibles;
    bool cleActive = true, infos = false;
    int colonnes = 0;
    QuandModal<TFenEnchainement>([&](TFenEnchainement* d) {
        // This chain's key is fixed, so its field is disabled. Its tasks take no execution mode or
        // condition either, which leaves one column instead of three.
        cleActive = Enfant(d, "edtNomCle")->isEnabled();
        infos = Enfant(d, "lblInfos")->isVisibleTo(d);
        colonnes = Selectionnes(d)->columnCount();
        possibles = Lignes(Possibles(d));
        Ajoute(d, "SAVE");
        QuandModal<TFenEnchainementParamAvances>([](TFenEnchainementParamAvances* p) {
            // The save setting is locked for this chain, whereas the same box is enabled for
            // CHAINE in the first test.
            EXPECT_FALSE(Enfant(p, "cboSauvegarde")->isEnabled());
            Clique(p, "btnAnnuler");
        });
        Clique(d, "btnParametresAvances");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_FALSE(cleActive);
    EXPECT_TRUE(infos);
    EXPECT_EQ(colonnes, 1);
    EXPECT_EQ(possibles, (QStringList{"SAVE", "MSG", "SIMPLE"}));
    EXPECT_EQ(cellule, "SauvegardeAutomatique");
    EXPECT_EQ(doc.Texte(), Classeur(Taches + Lien({"NomCle=SauvegardeAutomatique", "Type=Enchainement",
                                                   "NomCleLien='SAVE'"})));
    // Deleted: the row is emptied.
    messages.reponses = {true};
    // The cell still holds SauvegardeAutomatique from the first call, so the chain just written is
    // reopened. The queued yes lets the deletion through.
    QuandModal<TFenEnchainement>([](TFenEnchainement* d) { Clique(d, "btnSupprimerLien"); });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "");
    EXPECT_EQ(doc.Texte(), Classeur(Taches));
}

TEST(EnchainementDialogues, ChooserSortsAndAdvancedSettingsKeepUnknownValues)
{
    std::string cle = "avant";
    // The keys are given unsorted, and the target string starts with a value that is not among
    // them. Confirming without a choice must then store the first sorted key, turning "avant" into
    // "A".
    TFenChoixTacheDansCondition choix(nullptr, {"b", "A", "c"}, &cle, "f");
    EXPECT_EQ(Elements(Enfant<QComboBox>(&choix, "cboListeTaches")), (QStringList{"A", "b", "c"}));
    QuandModal<TFenChoixTacheDansCondition>([](TFenChoixTacheDansCondition* c) { Clique(c, "btnOK"); });
    EXPECT_EQ(choix.exec(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(cle, "A");

    // Lowercase "oui" matches no entry, so its box shows no selection (index -1) and confirming
    // leaves the string untouched. "OUI" is recognised, and picking automatic detection rewrites
    // it as "AUTO".
    std::string sauvegarde = "oui", rechargement = "OUI";
    TFenEnchainementParamAvances reglages(nullptr, &sauvegarde, &rechargement, "CHAINE");
    EXPECT_EQ(Enfant<QComboBox>(&reglages, "cboSauvegarde")->currentIndex(), -1);
    EXPECT_EQ(Enfant<QComboBox>(&reglages, "cboRechargementFiche")->currentText(), "Forcer le rechargement");
    QuandModal<TFenEnchainementParamAvances>([](TFenEnchainementParamAvances* p) {
        Choisit(Enfant<QComboBox>(p, "cboRechargementFiche"), Q("Détection automatique"_ansi));
        Clique(p, "btnOK");
    });
    EXPECT_EQ(reglages.exec(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(sauvegarde, "oui");
    EXPECT_EQ(rechargement, "AUTO");
}

} // namespace
