// The triggers of a table and the stored routines, opened from their buttons; the plain names of
// a table; the linked-tables view and its export.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../BddExemple.h"
#include "database/qt/FAffichageLiens.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "database/qt/FProcedures.h"
#include "database/qt/FTraductionTable.h"
#include "database/qt/FTriggers.h"
#include "database/qt/LignesLangues.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

// First-column texts of the top-level rows, in display order, for comparison with a whole list at
// once.
QStringList Lignes(const QTreeWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(0);
    return r;
}

class Routines : public ::testing::Test {
protected:
    // Adds a trigger to table 1, so that a test working on table 0 can run into a name taken
    // elsewhere in the database. ParamLangues is not set here; the test that needs languages
    // installs them.
    Routines()
    {
        vttest::RemplitBddExemple(bdd);
        auto t = std::make_unique<TTriggerBDD>();
        t->Nom = "VTX_NOM1";
        bdd.Tables[1]->Triggers.push_back(std::move(t));
        GestionnaireBDD = &bdd;
    }
    // Clears both globals while the database still exists. ParamLangues is reset too, on behalf of
    // the test that installs it.
    ~Routines() override
    {
        GestionnaireBDD = nullptr;
        ParamLangues = nullptr;
    }

    TGestionnaireBDD bdd{"crm"};
    // Stands in for message boxes during the test: `reponses` scripts the answers to questions,
    // `messages` keeps what was said.
    vttest::MessagesInstalles messages;
};

// Two dialogs in turn: the first, opened by its button, adds triggers, is refused once and then
// accepted; the second deletes both and is cancelled, which must leave the table as the first one
// saved it.
TEST_F(Routines, TriggersFromThePropertiesWindow)
{
    TTableBDD& client = *bdd.Tables[0];
    TFenConfigTable f(nullptr, &client, &bdd.Tables);
    vttest::QuandModal<TFenTriggers>([this](TFenTriggers* d) {
        // isVisibleTo() tells whether the panel would show along with its dialog, whatever the
        // state of the dialog. With no trigger to edit, the panel is hidden.
        EXPECT_FALSE(vttest::Enfant<QWidget>(*d, "panneauDetail")->isVisibleTo(d));
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        // The edit box holds the name without "VTX_", while the list and the stored trigger carry
        // it.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomCle")->text(), "Nom");
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboActionTime")->currentText(), "APRES");
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboEvent")->currentText(), "INSERT");
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(*d, "memoTrigger")->text(), "FOR EACH ROW\r\nBEGIN\r\n\tINSERT INTO...\r\nEND;");
        // Index 1 is stored as BEFORE and index 2 as DELETE, as checked after OK. Both belong to
        // the first trigger, so the next "Ajouter" must keep them before it moves to the second.
        vttest::Enfant<QComboBox>(*d, "cboActionTime")->setCurrentIndex(1);
        vttest::Enfant<QComboBox>(*d, "cboEvent")->setCurrentIndex(2);
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        // The second name skips 1: VTX_NOM1 is held by the other table and differs only by case.
        // The procedures further down, without such a clash, go from VTX_Nom to VTX_Nom1.
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(*d, "lstTriggers")), (QStringList{"VTX_Nom", "VTX_Nom2"}));
        // A key another table uses, in another case, is refused.
        vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText("nom1");
        // A refused OK leaves the dialog open with its edits, so the same instance can be
        // corrected and accepted below.
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        // Messages reach the service in the ANSI code page, hence the suffix on the accented
        // literal.
        EXPECT_EQ(messages.messages.back().texte, "Nom de trigger déjà existant"_ansi);
        vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText("Controle");
        vttest::Enfant<QsciScintilla>(*d, "memoTrigger")->setText("BEGIN\r\nEND;");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnTriggers")->click();
    // Stops here if the count is wrong, since the next lines index both triggers.
    ASSERT_EQ(client.Triggers.size(), 2u);
    // Three fields joined for a single comparison: "VTX_Nom", "BEFORE" and "DELETE".
    EXPECT_EQ(client.Triggers[0]->Nom + client.Triggers[0]->Moment + client.Triggers[0]->Evenement, "VTX_NomBEFOREDELETE");
    EXPECT_EQ(client.Triggers[1]->Nom, "VTX_Controle");
    // Line breaks in the editor are stored as the token [CRLF], which keeps a body on one line.
    EXPECT_EQ(client.Triggers[1]->Corps, "BEGIN[CRLF]END;");
    // Deleting the last ones hides the detail; Cancel keeps the table's triggers.
    TFenTriggers g(nullptr, bdd.Tables, &client);
    // One yes for each of the two deletions that follow.
    messages.reponses = {true, true};
    vttest::Enfant<QPushButton>(g, "btnSupprimer")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(g, "lstTriggers")), (QStringList{"VTX_Controle"}));
    vttest::Enfant<QPushButton>(g, "btnSupprimer")->click();
    // This dialog is not shown at all, so isVisible() would be false in any case and would prove
    // nothing.
    EXPECT_FALSE(vttest::Enfant<QWidget>(g, "panneauDetail")->isVisibleTo(&g));
    vttest::Enfant<QPushButton>(g, "btnAnnuler")->click();
    // Deletions work on the dialog's own list and reach the table on OK; after Cancel the table
    // still has its two triggers.
    EXPECT_EQ(client.Triggers.size(), 2u);
}

TEST_F(Routines, ProceduresFromTheTablesWindow)
{
    // The window receives no database; it finds it through GestionnaireBDD, set by the fixture.
    TFenListeTables f(nullptr);
    vttest::QuandModal<TFenProcedures>([](TFenProcedures* d) {
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        EXPECT_EQ(vttest::Enfant<QsciScintilla>(*d, "memoProcedure")->text(), "BEGIN\r\nEND;");
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboTypeReturn")->isVisibleTo(d));
        // Index 1 is stored as FONCTION, the kind that has a return type, so the box for it
        // appears.
        vttest::Enfant<QComboBox>(*d, "cboType")->setCurrentIndex(1);
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboTypeReturn")->isVisibleTo(d));
        vttest::Enfant<QComboBox>(*d, "cboTypeReturn")->setEditText("VARCHAR(20)");
        vttest::Enfant<QLineEdit>(*d, "edtParametres")->setText("ANNEE YEAR");
        // Adding moves on to a new entry; the type, return type and parameters just typed must
        // stay with the first one, as the joined comparison below verifies.
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(*d, "btnAjouter")->click();
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(*d, "lstProcedures")), (QStringList{"VTX_Nom", "VTX_Nom1", "VTX_Nom2"}));
        // The third entry is current. "NOM1" clashes with VTX_Nom1 of the same list because case
        // is ignored, so OK is refused until the name changes to "Paques".
        vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText("NOM1");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText("Paques");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(f, "btnFonctions")->click();
    ASSERT_EQ(bdd.Procedures.size(), 3u);
    const TProcedureBDD& p = *bdd.Procedures[0];
    EXPECT_EQ(p.Nom + "|" + p.Genre + "|" + p.TypeRetour + "|" + p.Parametres + "|" + p.Corps,
              "VTX_Nom|FONCTION|VARCHAR(20)|ANNEE YEAR|BEGIN[CRLF]END;");
    // The third procedure was given a name and nothing else, so its SQL access and determinism
    // show the defaults.
    EXPECT_EQ(bdd.Procedures[2]->Nom + bdd.Procedures[2]->AccesSQL + bdd.Procedures[2]->Determinisme,
              "VTX_PaquesCONTAINS SQLNOT DETERMINISTIC");
    // Stored in the description at once, whatever the tables window does next.
    vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    EXPECT_EQ(bdd.Procedures.size(), 3u);
}

// Covers the dialog cancelled, accepted with a Russian name, then refused five times and finally
// accepted. Lines are numbered in the order of the languages: 0 for FR, 1 for RU, 2 for EN.
TEST_F(Routines, PlainNamesOfATable)
{
    TParamLangues langues;
    vttest::InstalleLangues(langues, {{"FR", "FR"}, {"RU", "RU"}, {"EN", "EN"}});
    TTableBDD& client = *bdd.Tables[0];
    // German is not among the three languages installed, so this text has no line in the dialog.
    client.Textes.push_back(std::make_unique<TBDDTexteEnClair>("DE", "Kunde", ""));
    {
        TFenTraductionTable f(nullptr, &client);
        // With no French text yet, the first line offers the table's own name.
        EXPECT_EQ(vttest::Enfant<TLignesLangues>(f, "lignesLangues")->Edit(0)->text(), "client");
        vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    }
    // Cancel adds nothing: the German text is still alone.
    EXPECT_EQ(client.Textes.size(), 1u);
    TFenConfigTable c(nullptr, &client, &bdd.Tables);
    vttest::QuandModal<TFenTraductionTable>([](TFenTraductionTable* d) {
        vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(1)->setText(QString::fromUtf8("Клиент"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(c, "btnTraductionTable")->click();
    // OK rebuilds the list with one text per installed language, in their order: FR, RU and EN
    // make 3, and the German text is dropped.
    ASSERT_EQ(client.Textes.size(), 3u);
    EXPECT_EQ(*client.Textes[0], TBDDTexteEnClair("FR", "client", ""));
    // The six Cyrillic letters typed above, two UTF-8 bytes each; the next line checks that Texte
    // holds the same bytes.
    EXPECT_EQ(client.Textes[1]->TexteUTF8, "\xD0\x9A\xD0\xBB\xD0\xB8\xD0\xB5\xD0\xBD\xD1\x82");
    EXPECT_EQ(client.Textes[1]->Texte, client.Textes[1]->TexteUTF8);
    // A language left blank still gets its entry.
    EXPECT_EQ(*client.Textes[2], TBDDTexteEnClair("EN", "", ""));

    // A name ending with a backslash would swallow the next language's name in config.conf:
    // refused with a message, the dialog stays open and the names stay as they were.
    vttest::QuandModal<TFenTraductionTable>([&](TFenTraductionTable* d) {
        vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(2)->setText(QStringLiteral("C:\\clients\\"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte,
                  "Un nom en clair ne peut pas se terminer par une barre oblique inverse (\\)");
        // A token of the escapes, or its start before its separator, would read back changed.
        for (const char* jeton : {"a%virgule%b", "%virgule,", "%doublePoint;", "%pointVirgule,"}) {
            // The same open dialog is used for each token, since a refusal changes neither the
            // dialog's state nor the table.
            vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(2)->setText(QString::fromLatin1(jeton));
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
            EXPECT_TRUE(d->isVisible()) << jeton;
            EXPECT_EQ(messages.messages.back().texte,
                      plat::Ansi("Un nom en clair ne peut pas contenir les textes %virgule%, %pointVirgule% ou "
                                 "%doublePoint%, ni leur début suivi d'un séparateur (par exemple « %virgule, ») : "
                                 "il serait relu autrement"))
                << jeton;
        }
        // A backslash inside the name is accepted; the rule concerns the last character.
        vttest::Enfant<TLignesLangues>(*d, "lignesLangues")->Edit(2)->setText(QStringLiteral("C:\\clients"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Enfant<QPushButton>(c, "btnTraductionTable")->click();
    // Still 3: a second OK replaces the texts and does not append to them.
    ASSERT_EQ(client.Textes.size(), 3u);
    EXPECT_EQ(*client.Textes[2], TBDDTexteEnClair("EN", "C:\\clients", ""));
}

// The sample tables form a chain, client then commande then ligne, shown from either end. The view
// is changed step by step and exported once it reads from ligne up to client.
TEST_F(Routines, LinkedTablesViewAndItsExport)
{
    TTableBDD& client = *bdd.Tables[0];
    TFenConfigTable c(nullptr, &client, &bdd.Tables);
    vttest::TempDir dir;
    const std::string chemin = (dir.path() / "liens.txt").string();
    vttest::QuandModal<TFenAffichageLiens>([&](TFenAffichageLiens* d) {
        QTreeWidget* t = vttest::Enfant<QTreeWidget>(*d, "TWtablesLiees");
        ASSERT_EQ(t->topLevelItemCount(), 1);
        EXPECT_EQ(t->topLevelItem(0)->text(0), "client");
        EXPECT_EQ(t->topLevelItem(0)->child(0)->text(0), "commande");
        // The view opens with one level of links, so commande has no child yet.
        EXPECT_EQ(t->topLevelItem(0)->child(0)->childCount(), 0);
        vttest::Enfant<QComboBox>(*d, "cboNbNiveaux")->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for the user's choice, so
        // the signal is sent by hand.
        emit vttest::Enfant<QComboBox>(*d, "cboNbNiveaux")->activated(2);
        EXPECT_EQ(t->topLevelItem(0)->child(0)->child(0)->text(0), "ligne");
        t->setCurrentItem(t->topLevelItem(0)->child(0)->child(0));
        // The double click works on the current row, ligne, which becomes the root of the reversed
        // view just below.
        d->TWtablesLieesDblClick();
        vttest::Enfant<QComboBox>(*d, "cboSens")->setCurrentIndex(1);
        emit vttest::Enfant<QComboBox>(*d, "cboSens")->activated(1);
        EXPECT_EQ(t->topLevelItem(0)->text(0), "ligne");
        EXPECT_EQ(t->topLevelItem(0)->child(0)->child(0)->text(0), "client");
        EXPECT_TRUE(d->Exporte(chemin));
        // An existing file is replaced only after Yes.
        messages.reponses = {false};
        vttest::Enfant<QCheckBox>(*d, "cacExportChamps")->setChecked(true);
        // The scripted no makes Exporte give false and leaves the file alone: the contents read
        // after the dialog still match the first export.
        EXPECT_FALSE(d->Exporte(chemin));
        d->btnRestaurerTblOrigineClick();
        EXPECT_EQ(t->topLevelItem(0)->text(0), "client");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    c.btnAfficherLiensTablesClick();
    // One tab per level: ligne has one, commande two, client three, with an empty line before
    // each.
    EXPECT_EQ(vttest::ReadBytes(chemin),
              "\r\n\tTable : ligne\r\n\r\n\t\tTable : commande\r\n\r\n\t\t\tTable : client\r\n");
    EXPECT_EQ(messages.messages.back().texte,
              "Le fichier <" + chemin + std::string("> existe déjà. Voulez-vous le remplacer ?"_ansi));
    // A write that fails is reported.
    TFenAffichageLiens v(nullptr, bdd.Tables);
    const std::string nomClient = "client";
    ASSERT_TRUE(v.AfficheLiens(&nomClient, true));
    // The folder "absent" is not created, so the file cannot be opened for writing.
    EXPECT_FALSE(v.Exporte((dir.path() / "absent" / "x.txt").string()));
    EXPECT_EQ(messages.messages.back().genre, plat::GenreMessage::Erreur);
    const std::string vide;
    EXPECT_FALSE(v.AfficheLiens(&vide, true));
}

// An export that cannot be written says so in French, in its message box.
TEST_F(Routines, LinkedTablesExportFailureReadsInFrench)
{
    // The text has to be read from a real message box, so the Qt service takes the place of the
    // fixture's scripted one.
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    vttest::TempDir dir;
    const std::string chemin = (dir.path() / "absent" / "liens.txt").string();
    vttest::FauxDialoguesFichiers fichiers;
    // The export button asks for a file name; this answer points into a folder that does not
    // exist.
    fichiers.reponses = {chemin};
    TFenAffichageLiens v(nullptr, bdd.Tables);
    const std::string nomClient = "client";
    ASSERT_TRUE(v.AfficheLiens(&nomClient, true));
    QString texte;
    // Set up before the click, which waits for the box to close. The text is copied out while the
    // box still exists.
    vttest::QuandModal<QMessageBox>([&](QMessageBox* m) {
        texte = m->text();
        m->accept();
    });
    vttest::Enfant<QPushButton>(v, "btnExport")->click();
    // Compared as Unicode, so an accent decoded with the wrong code page would fail here.
    EXPECT_EQ(texte, QStringLiteral("Impossible d'écrire le fichier <%1>").arg(plat::Q(chemin))) << texte.toStdString();
}

} // namespace
