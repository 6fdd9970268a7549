// The table chooser: tables chosen and removed, aliases of a table chosen twice, the join kept as
// written in the plain form and generated in the wizard form, the manual join assistant, the
// messages of OK, "Précédent", and the paths that open it (formula wizards' service, inspector).
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgAideJointure.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FChoixTables.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

using Messages = vttest::MessagesInstalles;
using vttest::Elements;

// Fixture for the table chooser: the example database is published through the GestionnaireBDD
// global, and the helpers work the two lists as a user would. The dialog writes to the caller's
// strings when it is closed by OK, "Suivant" or "Précédent", so the tests compare those strings
// and the recorded messages. The last constructor argument picks the plain form (false) or the
// wizard form (true).
class ChoixTables : public ::testing::Test {
protected:
    ChoixTables()
    {
        vttest::RemplitBddExemple(bdd);
        // Added by name alone, with no fields, to have a table that can be chosen next to the
        // example ones.
        bdd.Tables.push_back(std::make_unique<TTableBDD>("journal"));
        GestionnaireBDD = &bdd;
    }
    // Runs before bdd is destroyed, so the global never outlives the object it points to.
    ~ChoixTables() override { GestionnaireBDD = nullptr; }

    // Names already chosen stay in the available list, so the same call can add a table twice; in
    // that case the alias dialog opens during the click.
    void Ajoute(TFenChoixTables& f, const QString& table)
    {
        auto* lstTablesDisponibles = vttest::Enfant<QListWidget>(f, "lstTablesDisponibles");
        lstTablesDisponibles->setCurrentItem(lstTablesDisponibles->findItems(table, Qt::MatchExactly).value(0));
        vttest::Enfant<QPushButton>(f, "btnAjouter")->click();
    }
    // Adds a table chosen already: the alias dialog answers with `alias` (typed), or is cancelled.
    void AjouteAvecAlias(TFenChoixTables& f, const QString& table, const QString* alias)
    {
        // Registered before the click in Ajoute, which blocks until the alias dialog closes. The
        // lambda keeps only the pointer, so the caller's string has to live until then: null
        // cancels, an empty string is accepted as it is.
        vttest::QuandModal<TFenAliasTable>([alias](TFenAliasTable* d) {
            if (!alias) {
                vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
                return;
            }
            // Typed rather than set, because the conversion into an identifier is checked on typed
            // input.
            vttest::Tape(d->edtAliasTable, *alias);
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        });
        Ajoute(f, table);
    }
    // Entries are returned as displayed, so an alias shows up as "client AS cle_2".
    QStringList Choisies(TFenChoixTables& f)
    {
        QStringList t;
        auto* lstTablesSelectionnees = vttest::Enfant<QListWidget>(f, "lstTablesSelectionnees");
        for (int i = 0; i < lstTablesSelectionnees->count(); ++i)
            t << lstTablesSelectionnees->item(i)->text();
        return t;
    }

    TGestionnaireBDD bdd{"T"};
    Messages messages;
};

} // namespace

// Plain form: the join belongs to the user. The test follows a handwritten join while a table is
// added and removed, up to the strings written by OK.
TEST_F(ChoixTables, ChoixEtJointure)
{
    std::string tables = "client", jointure = "ancienne";
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    EXPECT_EQ(vttest::Enfant<QListWidget>(f, "lstTablesDisponibles")->item(0)->text(), "client");
    EXPECT_EQ(Choisies(f), QStringList{"client"});
    // One table: no join, the memo and the manual assistant disabled.
    EXPECT_FALSE(vttest::Enfant<QsciScintilla>(f, "memoJointure")->isEnabled());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(f, "btnAssistantManuelJointureBDD")->isEnabled());
    // The join received, "ancienne", is dropped since a single table has nothing to join.
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text().isEmpty());
    Ajoute(f, "commande");
    EXPECT_EQ(Choisies(f), (QStringList{"client", "commande"}));
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(f, "memoJointure")->isEnabled());
    // The plain form never generates a join.
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text().isEmpty());
    // Outer spaces and a line break are put in on purpose: the next step must give back one line,
    // trimmed, with a single space where the break was.
    vttest::Enfant<QsciScintilla>(f, "memoJointure")->setText("  client LEFT OUTER JOIN commande\n ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT  ");
    // Adding a table keeps a join written by hand.
    Ajoute(f, "journal");
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text(), "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT");
    // Row 2 is journal, just added. Removing it leaves the two tables the join names, and the join
    // must stay.
    vttest::Enfant<QListWidget>(f, "lstTablesSelectionnees")->setCurrentRow(2);
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    f.btnOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(tables, "client;commande");
    EXPECT_EQ(jointure, "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT");
    // Neither the addition nor the removal asked about the join; that question belongs to the
    // wizard form.
    EXPECT_TRUE(messages.messages.empty());
}

// Covers the alias dialog from both entries: adding a table that is already chosen, and changing
// the alias of a chosen one.
TEST_F(ChoixTables, UneTableChoisieDeuxFoisPrendUnAlias)
{
    std::string tables = "client", jointure;
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    AjouteAvecAlias(f, "client", nullptr);
    // Cancelling the alias dialog cancels the whole addition, not just the alias.
    EXPECT_EQ(Choisies(f), QStringList{"client"});
    // Typed characters become a lower-case identifier.
    const QString tape = QString::fromUtf8("Clé 2");
    // "Clé 2" becomes cle_2: the capital is lowered, the accent dropped and the space turned into
    // an underscore.
    AjouteAvecAlias(f, "client", &tape);
    const QString vide;
    AjouteAvecAlias(f, "client", &vide);
    EXPECT_EQ(Choisies(f), (QStringList{"client", "client AS cle_2", "client AS "}));
    // Changing an alias: the dialog opens on it; an empty alias gives the bare name.
    vttest::Enfant<QListWidget>(f, "lstTablesSelectionnees")->setCurrentRow(1);
    vttest::QuandModal<TFenAliasTable>([](TFenAliasTable* d) {
        // The entry "client AS cle_2" is split for the dialog: the table name goes to the title
        // and the alias alone to the edit.
        EXPECT_EQ(d->windowTitle(), "Alias table : client");
        EXPECT_EQ(d->edtAliasTable->text(), "cle_2");
        d->edtAliasTable->clear();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnModifierAlias")->click();
    EXPECT_EQ(Choisies(f), (QStringList{"client", "client", "client AS "}));
}

// Wizard form: the join is worked out from the chosen tables, without a question on opening and
// with one at each later change that would replace it.
TEST_F(ChoixTables, AssistantGenereLaJointure)
{
    // Reopened with two tables: regenerated without asking.
    std::string tables = "commande;client AS c", jointure = "ancienne";
    TFenChoixTables f(nullptr, &tables, &jointure, true);
    EXPECT_FALSE(f.btnOK->isVisibleTo(&f));
    EXPECT_TRUE(f.btnSuivant->isVisibleTo(&f));
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text(), "commande LEFT OUTER JOIN client AS c ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT");
    EXPECT_TRUE(messages.messages.empty());
    // A later change asks before replacing a join: No keeps it, Yes regenerates.
    messages.reponses = {false};
    // With the answer No, ligne joins the list but the join text stays as it was, so the two can
    // differ until the next Yes.
    Ajoute(f, "ligne");
    EXPECT_EQ(messages.messages.back().texte, std::string("Souhaitez-vous regénérer la jointure ?"_ansi));
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text(), "commande LEFT OUTER JOIN client AS c ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT");
    messages.reponses = {true};
    // Row 1 is client, which leaves commande and ligne to be joined.
    vttest::Enfant<QListWidget>(f, "lstTablesSelectionnees")->setCurrentRow(1);
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    // The keys are found in either direction: for client the PID column was in commande, here it
    // is in ligne, and the first table stays on the left of the condition.
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text(),
              "commande LEFT OUTER JOIN ligne ON COMMANDE.ID_COMMANDE = LIGNE.PID_COMMANDE");
    std::string banniere = "Choisissez les tables";
    f.AfficheInfos(&banniere);
    EXPECT_EQ(vttest::Enfant<QLabel>(f, "blocInfos")->text(), "Choisissez les tables");
    f.btnSuivant->click();
    // "Suivant" closes with ResultatOk and writes both strings, just as OK does in the plain form.
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(tables, "commande;ligne");
    EXPECT_EQ(jointure, "commande LEFT OUTER JOIN ligne ON COMMANDE.ID_COMMANDE = LIGNE.PID_COMMANDE");
}

// Going back must work from an unfinished choice: the last table is removed, yet both strings are
// written, empty, and the "no table" message of OK does not appear.
TEST_F(ChoixTables, PrecedentEcritMemeSansTable)
{
    std::string tables = "client", jointure = "j";
    TFenChoixTables f(nullptr, &tables, &jointure, true);
    vttest::Enfant<QListWidget>(f, "lstTablesSelectionnees")->setCurrentRow(0);
    vttest::Enfant<QPushButton>(f, "btnSupprimer")->click();
    f.btnPrecedent->click();
    // A result of its own, 3, lets the caller tell going back from accepting or cancelling.
    EXPECT_EQ(f.result(), 3);
    EXPECT_EQ(tables, "");
    EXPECT_EQ(jointure, "");
    EXPECT_TRUE(messages.messages.empty());
}

// Builds a join row by row in the manual assistant. Row widgets are found by name: the final digit
// is the row, and for the keys the digit before it is the side, so Cle21 is the second key of row
// 1.
TEST_F(ChoixTables, AssistantManuelDeJointure)
{
    std::string tables = "commande;client;ligne", jointure = "ancienne";
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    vttest::QuandModal<TDlgAideJointure>([](TDlgAideJointure* d) {
        // Base tables sorted: client first; rows numbered from 1.
        auto* cboTableBase = vttest::Enfant<QComboBox>(*d, "cboTableBase");
        EXPECT_EQ(cboTableBase->currentText(), "client");
        cboTableBase->setCurrentIndex(cboTableBase->findText("commande"));
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand to make the dialog react.
        emit cboTableBase->activated(cboTableBase->currentIndex());
        auto* table = d->findChild<QComboBox*>("TableJointe1");
        ASSERT_TRUE(table);
        // Three tables were chosen and one is the base, which leaves two to join.
        EXPECT_EQ(table->count(), 2);
        auto* cle1 = d->findChild<QComboBox*>("Cle11");
        ASSERT_TRUE(cle1);
        EXPECT_EQ(cle1->itemText(1), "COMMANDE.PID_CLIENT");
        // Index 1 is what comes out as LEFT OUTER JOIN; a row left untouched comes out as JOIN.
        d->findChild<QComboBox*>("TypeJointure1")->setCurrentIndex(1);
        table->setCurrentIndex(table->findText("client"));
        emit table->activated(table->currentIndex());
        cle1->setCurrentIndex(1);
        // Looked up and set after the table choice was activated, because that is what fills the
        // second key list.
        auto* cle2 = d->findChild<QComboBox*>("Cle21");
        cle2->setCurrentIndex(cle2->findText("CLIENT.ID_CLIENT"));
        // A second row, left empty; its table choice offers ligne only.
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        auto* table2 = d->findChild<QComboBox*>("TableJointe2");
        ASSERT_TRUE(table2);
        // commande is the base and client is taken by row 1.
        EXPECT_EQ(table2->count(), 1);
        EXPECT_EQ(d->findChild<QComboBox*>("Cle12")->count(), 4);
        // Changing an earlier row's table removes the rows after it.
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        // The same table is activated again, which still counts as a change: rows 2 and 3 go. Row
        // 1 stays, so table, cle1 and cle2 remain usable, but table2 must not be touched from here
        // on.
        emit table->activated(table->currentIndex());
        EXPECT_EQ(d->NombreLignes(), 1);
        // The second key choice was refilled: nothing selected.
        EXPECT_EQ(cle2->currentIndex(), -1);
        // Chosen again since the refill lost it; without this the first condition would have no
        // right side.
        cle2->setCurrentIndex(cle2->findText("CLIENT.ID_CLIENT"));
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnAssistantManuelJointureBDD")->click();
    // Written in row order: the base table, row 1 with its type, table and two keys, then the
    // untouched row 2 with its places blank. The old join "ancienne" is replaced.
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(f, "memoJointure")->text().toStdString(),
              "commande LEFT OUTER JOIN client ON COMMANDE.PID_CLIENT = CLIENT.ID_CLIENT JOIN  ON  = ");
}

// Three ways out: refused for lack of a table, accepted with a warning, and cancelled.
TEST_F(ChoixTables, MessagesDuOk)
{
    {
        std::string tables, jointure = "j";
        TFenChoixTables f(nullptr, &tables, &jointure, false);
        // Shown for real, because isVisible is true only for a displayed window and the test must
        // see that a refused OK leaves it open.
        f.show();
        f.btnOK->click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, std::string("Aucune table n'a été sélectionnée"_ansi));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(jointure, "j");
    }
    // Emptied so that the count below concerns the second dialog only.
    messages.messages.clear();
    std::string tables = "client;commande", jointure;
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    f.btnOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 is a test of the beginning only, so the rest of the message may
    // change. The warning does not block: the dialog was accepted.
    EXPECT_EQ(messages.messages[0].texte.rfind("Attention - aucune jointure", 0), 0u);
    // Cancelled: the caller's texts stay.
    std::string avant = "client", j = "x";
    TFenChoixTables g(nullptr, &avant, &j, false);
    Ajoute(g, "journal");
    g.btnAnnuler->click();
    EXPECT_EQ(avant, "client");
    EXPECT_EQ(j, "x");
}

// The same chooser reached by two routes: the service called directly, then a click on the
// inspector's row.
TEST_F(ChoixTables, OuvertureParLeServiceEtLInspecteur)
{
    InstalleDialoguesBDD();
    std::string filtre = "f", tables, jointure;
    // The formula wizards' service: the filter builder opens; cancelled, it leaves the filter.
    vttest::QuandModal<TDlgFiltreBDD>([](TDlgFiltreBDD* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    // False reports the cancellation, and the filter passed by reference keeps its value.
    EXPECT_FALSE(plat::Service<ServiceDialoguesBDD>().EditeFiltre(nullptr, filtre, "client", nullptr, nullptr));
    EXPECT_EQ(filtre, "f");
    // Captures the fixture to reach Ajoute; the script runs during the call below, while the test
    // is still alive.
    vttest::QuandModal<TFenChoixTables>([this](TFenChoixTables* d) {
        Ajoute(*d, "client");
        d->btnOK->click();
    });
    EXPECT_TRUE(plat::Service<ServiceDialoguesBDD>().ChoisitTables(nullptr, tables, jointure));
    EXPECT_EQ(tables, "client");
    // Withdrawn before the second half, so the inspector route is run without this service.
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);

    // The inspector's "Multi-Tables" row: the join goes to the row's Jointures.
    vttest::GrilleFixe grille;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "Multi-Tables";
    ligne.Jointures = "ancienne";
    std::string cellule = "commande";
    vttest::QuandModal<TFenChoixTables>([this](TFenChoixTables* d) {
        // Has to come before the join is set: with commande alone the memo is disabled and its
        // text cleared.
        Ajoute(*d, "client");
        vttest::Enfant<QsciScintilla>(*d, "memoJointure")->setText("commande JOIN client");
        d->btnOK->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    // The row has two outputs: the tables go back into the cell and the join into the row.
    EXPECT_EQ(cellule, "commande;client");
    EXPECT_EQ(ligne.Jointures, "commande JOIN client");
}
