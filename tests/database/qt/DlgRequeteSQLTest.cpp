// The SQL text editor driven as a user would: the tree and its help texts, insertions at the
// caret over accented text, the sub-formula, the string constant and the sub-query assistant,
// OK's joining and field-name normalisation, and the inspector rows that open it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "database/RequeteSQL.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FAssistSousRequete.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAjoutConstanteChaine.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/MenuContextuel.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

using plat::Q;

// Adds a "factures" table to the example database and publishes it through GestionnaireBDD. The
// helpers find tree nodes by caption, and DoubleClic uses them to insert text the way a user does.
class RequeteSQLQt : public ::testing::Test {
protected:
    RequeteSQLQt()
    {
        vttest::RemplitBddExemple(bdd);
        auto factures = std::make_unique<TTableBDD>("factures");
        vttest::AjouteChampExemple(*factures, "PID_CLIENT", "A", "I");
        vttest::AjouteChampExemple(*factures, "MONTANT", "N");
        // A virtual field with a numeric result, defined by an expression. The assistant test
        // later expects this expression, not the field's name, inside the composed query.
        vttest::AjouteChampExemple(*factures, "TOTAL", "V", "N", "SUM(x)", 2);
        // Ownership passes to the database, so factures is empty after this line and fields must
        // be added before it.
        bdd.Tables.push_back(std::move(factures));
        GestionnaireBDD = &bdd;
    }
    // Clears the global before bdd, a member, is destroyed.
    ~RequeteSQLQt() override { GestionnaireBDD = nullptr; }

    static QTreeWidgetItem* Groupe(TDlgRequeteSQL& d, std::string_view caption)
    {
        // The captions are compared as displayed, after conversion from the program's 8-bit text.
        // The result is null when the options leave the group out.
        auto* TWTablesChamps = vttest::Enfant<QTreeWidget>(d, "TWTablesChamps");
        for (int i = 0; i < TWTablesChamps->topLevelItemCount(); ++i)
            if (TWTablesChamps->topLevelItem(i)->text(0) == Q(caption))
                return TWTablesChamps->topLevelItem(i);
        return nullptr;
    }
    static QStringList Groupes(TDlgRequeteSQL& d)
    {
        QStringList g;
        auto* TWTablesChamps = vttest::Enfant<QTreeWidget>(d, "TWTablesChamps");
        for (int i = 0; i < TWTablesChamps->topLevelItemCount(); ++i)
            g << TWTablesChamps->topLevelItem(i)->text(0);
        return g;
    }
    static QTreeWidgetItem* Enfant(QTreeWidgetItem* parent, const QString& texte)
    {
        // A null parent is accepted and gives null, so a search in a missing group fails at the
        // caller's assertion instead of crashing here.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == texte)
                return parent->child(i);
        return nullptr;
    }
    // Selects a node as a click does, then double-clicks it.
    static void DoubleClic(TDlgRequeteSQL& d, QTreeWidgetItem* n)
    {
        ASSERT_TRUE(n);
        // Selecting the node prepares the text to insert, and the double-click handler then
        // inserts it. Without the selection first, the handler would work on whatever was pending.
        vttest::Enfant<QTreeWidget>(d, "TWTablesChamps")->setCurrentItem(n);
        d.TWTablesChampsDblClick();
    }

    TGestionnaireBDD bdd{"T"};
    vttest::MessagesInstalles messages;
};

TEST_F(RequeteSQLQt, TreeGroupsFollowTheOptions)
{
    std::string texte;
    // No table list and the five options off: just the two groups of functions remain and the
    // assistant is not offered.
    TDlgRequeteSQL rien(nullptr, &texte, false, nullptr, -1, false, false, false, false, false);
    EXPECT_EQ(Groupes(rien), (QStringList{"Fonctions sur les chaines", "Fonctions sur les dates/heures"}));
    EXPECT_FALSE(vttest::Enfant<QPushButton>(rien, "btnAssistantRequete")->isVisibleTo(&rien));
    const std::string vide;
    // An empty table list differs from a null one: here the group of the query's tables exists but
    // has no children.
    TDlgRequeteSQL tout(nullptr, &texte, false, &vide, -1, true, true, true, true, true);
    EXPECT_EQ(Groupes(tout).size(), 9);
    EXPECT_EQ(Groupe(tout, requete_sql::groupes::ChampsTables)->childCount(), 0);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(tout, "btnAssistantRequete")->isVisibleTo(&tout));
    // Other tables sorted, their virtual fields left out.
    QTreeWidgetItem* autres = Groupe(tout, requete_sql::groupes::AutresTables);
    // The fixture's "factures" is counted among these four tables.
    ASSERT_EQ(autres->childCount(), 4);
    QTreeWidgetItem* client = Enfant(autres, "client");
    ASSERT_TRUE(client);
    EXPECT_EQ(client->childCount(), 7);
    EXPECT_EQ(client->child(0)->text(0), "client.ACTIF");
}

TEST_F(RequeteSQLQt, InsertsAtTheCaretOverAccentedText)
{
    // The stored text marks line breaks as [CRLF]; the editor turns them into real ones, which
    // count as two characters in caret positions.
    std::string texte = plat::Ansi("é[CRLF]à");
    // With an alias the fields are listed and inserted under "c" and not under "client".
    const std::string tables = "client AS c";
    TDlgRequeteSQL d(nullptr, &texte, false, &tables, -1, false, false, true, false, false);
    d.show();
    QTreeWidgetItem* champs = Groupe(d, requete_sql::groupes::ChampsTables);
    ASSERT_EQ(champs->child(0)->text(0), "c.ACTIF");
    // Caret after "é" and the line break: 8-bit offset 3.
    d.PositionneCurseur(3);
    DoubleClic(d, champs->child(0));
    EXPECT_EQ(d.TexteMemo(), plat::Ansi("é\r\n`c`.`ACTIF`à"));
    // The inserted `c`.`ACTIF` is 11 characters long: 3 for the alias, 1 for the dot, 7 for the
    // field. The caret ends just after it, at 14, which is where the next insertion goes.
    EXPECT_EQ(d.PositionCurseur, 3 + 11);
    // "Ajouter >>" inserts the pending text again, at the new caret.
    vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    EXPECT_EQ(d.TexteMemo(), plat::Ansi("é\r\n`c`.`ACTIF``c`.`ACTIF`à"));
    // A function shows its help; a group hides it and leaves nothing to insert.
    QTreeWidgetItem* agregats = Groupe(d, requete_sql::groupes::Agregats);
    // Selecting is enough to show the help; nothing is inserted until a double-click or "Ajouter
    // >>".
    vttest::Enfant<QTreeWidget>(d, "TWTablesChamps")->setCurrentItem(Enfant(agregats, "SUM"));
    EXPECT_TRUE(vttest::Enfant<QPlainTextEdit>(d, "MemInfosFonctions")->isVisibleTo(&d));
    EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(d, "MemInfosFonctions")->toPlainText().split('\n').size(), 4);
    vttest::Enfant<QTreeWidget>(d, "TWTablesChamps")->setCurrentItem(agregats);
    EXPECT_FALSE(vttest::Enfant<QPlainTextEdit>(d, "MemInfosFonctions")->isVisibleTo(&d));
    EXPECT_EQ(d.TexteAInserer, "");
    // Keywords go in as they stand, at the end of the last line.
    d.PositionneCurseur(-1);
    DoubleClic(d, Enfant(Groupe(d, requete_sql::groupes::Chaines), "LOWER"));
    // Unlike a field, the function name gets no backquotes, and no space is put between it and the
    // "à" before it.
    EXPECT_EQ(d.TexteMemo(), plat::Ansi("é\r\n`c`.`ACTIF``c`.`ACTIF`àLOWER"));
    EXPECT_EQ(d.PositionCurseur, static_cast<int>(d.TexteMemo().size()));
}

TEST_F(RequeteSQLQt, OkJoinsTheLinesAndNormalisesFieldNames)
{
    // The final [CRLF] opens an empty second line, so the text typed at the end starts there and
    // the two lines are joined again by [CRLF] on OK.
    std::string texte = "SELECT Client.Nom[CRLF]";
    TDlgRequeteSQL d(nullptr, &texte, false, nullptr, -1, true, true, true, true, true);
    d.show();
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(d, "AdvMemo1")->lines(), 2);
    d.PositionneCurseur(-1);
    vttest::Tape(vttest::Enfant<QsciScintilla>(d, "AdvMemo1"), "WHERE Client.Nom<>''");
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // Known field names are rewritten with the table in lower case and the field in upper case, in
    // the text read as well as in the text typed; the rest is left as it was.
    EXPECT_EQ(texte, "SELECT client.NOM[CRLF]WHERE client.NOM<>''");
    // Cancel leaves the text.
    std::string garde = "a[CRLF]";
    TDlgRequeteSQL annule(nullptr, &garde, false, nullptr, -1, false, false, false, false, false);
    annule.show();
    vttest::Tape(vttest::Enfant<QsciScintilla>(annule, "AdvMemo1"), "x");
    vttest::Enfant<QPushButton>(annule, "btnAnnuler")->click();
    EXPECT_EQ(garde, "a[CRLF]");
    // Opening and accepting without a change must keep the final line break: an empty last line is
    // not trimmed when the lines are joined.
    TDlgRequeteSQL relu(nullptr, &garde, false, nullptr, -1, false, false, false, false, false);
    relu.show();
    vttest::Enfant<QPushButton>(relu, "btnOK")->click();
    EXPECT_EQ(garde, "a[CRLF]");
}

// The editor's own context menu reads in French (Qt's catalogue, as the program installs it).
TEST_F(RequeteSQLQt, EditorContextMenuReadsInFrench)
{
    std::string texte = "SELECT 1";
    TDlgRequeteSQL d(nullptr, &texte, false, nullptr, -1, false, false, false, false, false);
    d.show();
    auto* memo = vttest::Enfant<QsciScintilla>(d, "AdvMemo1");
    // Cut, copy and delete act on a selection, so the text is selected before the menu is opened.
    // The empty strings in the expected list are separators.
    memo->selectAll();
    EXPECT_EQ(vttest::MenuContextuel(memo->viewport(), QPoint(10, 5), "the SQL memo"),
              (QStringList{"Annuler", Q("Rétablir"_ansi), "", "Couper", "Copier", "Coller", "Supprimer", "",
                           Q("Tout sélectionner"_ansi)}));
}

TEST_F(RequeteSQLQt, SubFormulaAndStringConstant)
{
    TStructureQRB doc;
    // The sub-formula button is shown when a current document exists, so this must be set before
    // the dialog is built.
    StructureQRBCourante = &doc;
    std::string texte;
    TDlgRequeteSQL d(nullptr, &texte, false, nullptr, -1, false, false, false, false, false);
    d.show();
    EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnSousFormule")->isVisibleTo(&d));
    // Answers in advance the question about the type of the sub-formula; with "no" the sub-formula
    // is inserted between quotes.
    messages.reponses = {false};
    vttest::QuandModal<TDlgFormule>([](TDlgFormule* f) {
        vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText("1+2");
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnSousFormule")->click();
    EXPECT_EQ(d.TexteMemo(), "'#[1+2]#'");
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().titre, plat::Ansi("Type de la sous-formule paramétrée"));
    vttest::QuandModal<TFenFmlAjoutConstanteChaine>([](TFenFmlAjoutConstanteChaine* c) {
        vttest::Enfant<QPlainTextEdit>(*c, "AdvMemo1")->setPlainText("l'an");
        vttest::Enfant<QPushButton>(*c, "btnOK")->click();
    });
    // Moves the caret to the start, so the constant goes in front of the sub-formula. In the
    // result the two quotes side by side close one string and open the next; the quote inside
    // "l'an" is escaped with a backslash.
    d.PositionneCurseur(0);
    vttest::Enfant<QPushButton>(d, "btnAjouterConstanteChaine")->click();
    EXPECT_EQ(d.TexteMemo(), "'l\\'an''#[1+2]#'");
    // doc is local to this test, so the global must not keep pointing to it. The same step gives
    // the case without a document, where the button is hidden.
    StructureQRBCourante = nullptr;
    TDlgRequeteSQL sans(nullptr, &texte, false, nullptr, -1, false, false, false, false, false);
    sans.show();
    EXPECT_FALSE(vttest::Enfant<QPushButton>(sans, "btnSousFormule")->isVisibleTo(&sans));
}

TEST_F(RequeteSQLQt, AssistantComposesASumOverTheLinkedRows)
{
    std::string texte;
    const std::string tables = "client";
    TDlgRequeteSQL d(nullptr, &texte, false, &tables, -1, false, false, false, false, false);
    d.show();
    // The assistant's dialogs open one from the other. Each handler therefore prepares the next
    // one before clicking its own OK, because that click does not return until the inner dialog
    // has closed.
    vttest::QuandModal<TFenAssistChoixRqte>([](TFenAssistChoixRqte* c) {
        auto* cboRequetes = vttest::Enfant<QComboBox>(*c, "cboRequetes");
        EXPECT_EQ(cboRequetes->currentText(), "Champ Date/Heure depuis champs Date et Heure");
        cboRequetes->setCurrentIndex(cboRequetes->findText(Q("Sommer un champ numérique dans une autre table"_ansi)));
        vttest::QuandModal<TFenAssistTbl>([](TFenAssistTbl* t) {
            auto* cboTables = vttest::Enfant<QComboBox>(*t, "cboTables");
            // No table is chosen beforehand, so the user has to pick one.
            EXPECT_EQ(cboTables->currentIndex(), -1);
            cboTables->setCurrentIndex(cboTables->findText("factures"));
            vttest::QuandModal<TFenAssistChmp>([](TFenAssistChmp* f) {
                // PID_CLIENT, a text field, is left out, while TOTAL is offered because its
                // expression gives a number.
                EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(*f, "cboChamps")), (QStringList{"FACTURES.MONTANT", "FACTURES.TOTAL"}));
                EXPECT_FALSE(vttest::Enfant<QLabel>(*f, "lblInfos")->isVisibleTo(f));
                vttest::Enfant<QComboBox>(*f, "cboChamps")->setCurrentIndex(1);
                vttest::Enfant<QPushButton>(*f, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*t, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*c, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnAssistantRequete")->click();
    // TOTAL is replaced by its expression in brackets, which gives SUM((SUM(x))). The WHERE clause
    // links the rows through PID_CLIENT of "factures" and ID_CLIENT of "client", the query's
    // table.
    EXPECT_EQ(d.TexteMemo(), "SELECT SUM((SUM(x))) FROM `factures` WHERE `FACTURES`.`PID_CLIENT` = `CLIENT`.`ID_CLIENT`");
    // A cancelled kind inserts nothing and leaves nothing pending.
    vttest::QuandModal<TFenAssistChoixRqte>([](TFenAssistChoixRqte* c) { vttest::Enfant<QPushButton>(*c, "btnAnnuler")->click(); });
    vttest::Enfant<QPushButton>(d, "btnAssistantRequete")->click();
    EXPECT_EQ(d.TexteAInserer, "");
    // The date-time kind from the query's tables.
    vttest::Enfant<QsciScintilla>(d, "AdvMemo1")->setText("");
    // The date-time kind is the one selected at opening, so OK is clicked without touching the
    // list.
    vttest::QuandModal<TFenAssistChoixRqte>([](TFenAssistChoixRqte* c) {
        vttest::QuandModal<TFenAssistDateHeure>([](TFenAssistDateHeure* h) {
            vttest::Enfant<QComboBox>(*h, "cboChampDate")->setCurrentIndex(0);
            // No time field is offered for the query's table, so the pair is incomplete and
            // accepting the dialog inserts nothing.
            EXPECT_EQ(vttest::Enfant<QComboBox>(*h, "cboChampHeure")->count(), 0);
            vttest::Enfant<QPushButton>(*h, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*c, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(d, "btnAssistantRequete")->click();
    EXPECT_EQ(d.TexteMemo(), "");
}

TEST_F(RequeteSQLQt, OpensFromTheInspectorRows)
{
    // Must come before AdvStringGridButtonClick, which reaches the editor through this service.
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ExpressionSQL";
    std::string cellule = "x[CRLF]y";
    vttest::QuandModal<TDlgRequeteSQL>([](TDlgRequeteSQL* d) {
        EXPECT_EQ(DlgRequeteSQL, d);
        EXPECT_EQ(d->windowTitle(), Q("Requête SQL"_ansi));
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "TWTablesChamps")->topLevelItemCount(), 8);
        d->PositionneCurseur(-1);
        // Typed at the end of the second line. On OK the field name becomes client.VILLE, while
        // "x", "y" and the line break come back as they were.
        vttest::Tape(vttest::Enfant<QsciScintilla>(*d, "AdvMemo1"), " client.ville");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "x[CRLF]y client.VILLE");
    ligne.TypeEditeur = "RequeteAvanceeSQL";
    vttest::QuandModal<TDlgRequeteSQL>([](TDlgRequeteSQL* d) { vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click(); });
    // A cancelled editor makes the call return false, and the global pointer is null again
    // afterwards.
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(DlgRequeteSQL, nullptr);
    // Uninstalls the service so that later tests in the same process start without it.
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

} // namespace
