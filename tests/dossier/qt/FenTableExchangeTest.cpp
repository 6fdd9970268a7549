/*
 * Drives the dialog that picks the contacts and calendar tables, then checks what the caller's two
 * strings, the dialog's result code and the bytes of config.conf hold afterwards. The fixture
 * publishes its own description and dossier through two globals, and a dialog built from the two
 * strings alone finds its tables and its file there. A fake message service collects errors in a
 * list, so a failed write can be checked without a window. The dialogs are left through OK, the
 * Escape key or btnAnnuler.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/qt/FenTableExchange.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

// TableContacts exists and TableCalendrier does not, with another key and another section after
// it. One OK therefore has to replace a value in place and also add a key at the end of
// [EXCHANGE], before [BDD].
const char* const ConfigInitial = "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[EXCHANGE]\r\nTableContacts=Clients\r\n"
                                  "Autre=1\r\n[BDD]\r\nTable1=x\r\n";

// An open dossier whose description holds three tables in file order.
class TablesExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "system");
        vttest::WriteBytes(dir / "system" / "config.conf", ConfigInitial);
        for (const char* nom : {"zones", "clients", "Agenda"})
            bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
        GestionnaireBDD = &bdd;
        DossierOuvert = &dossier;
    }
    void TearDown() override
    {
        // The globals point at members of the fixture, so they are cleared before those members
        // are destroyed.
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
    }
    std::string Config() const { return vttest::ReadBytes(dir / "system" / "config.conf"); }
    // findText gives -1 for a name that is not listed, and setCurrentIndex would take that as no
    // selection.
    static int Index(QComboBox* c, const char* nom) { return c->findText(QString::fromLatin1(nom)); }

    // Declaration order matters: dossier is built from dir, and installeMessages takes the address
    // of messages.
    vttest::TempDir dir;
    TGestionnaireBDD bdd{"crm"};
    TDossierOuvert dossier{dir.str(), dir.path().parent_path().string(), "crm"};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
};

std::vector<std::string> Entrees(QComboBox* c)
{
    std::vector<std::string> r;
    for (int i = 0; i < c->count(); ++i)
        r.push_back(c->itemText(i).toStdString());
    return r;
}

} // namespace

TEST_F(TablesExchange, ListsSortedTablesAndOkWritesBothKeys)
{
    // The case differs from the table's "clients", so the value read back after OK shows that the
    // description's spelling replaces the caller's.
    std::string contacts = "CLIENTS", calendrier;
    TFenTableExchange fen(nullptr, contacts, calendrier);
    // The description itself is now sorted by name.
    EXPECT_EQ(bdd.Tables[0]->Nom, "Agenda");
    QComboBox* action = vttest::Enfant<QComboBox>(&fen, "cboTableAction");
    EXPECT_EQ(Entrees(action), (std::vector<std::string>{"Agenda", "clients", "zones"}));
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(&fen, "cboTableContact")), Entrees(action));
    EXPECT_EQ(vttest::Enfant<QComboBox>(&fen, "cboTableContact")->currentText(), "clients");   // found ignoring case
    // The calendar string is empty and matches no table, so nothing is selected.
    EXPECT_EQ(action->currentIndex(), -1);

    fen.show();
    action->setCurrentIndex(Index(action, "Agenda"));
    vttest::Enfant<QPushButton>(&fen, "btnOK")->click();
    EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(contacts, "clients");
    EXPECT_EQ(calendrier, "Agenda");
    EXPECT_EQ(Config(), "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[EXCHANGE]\r\nTableContacts=clients\r\nAutre=1\r\n"
                        "TableCalendrier=Agenda\r\n[BDD]\r\nTable1=x\r\n");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TablesExchange, NoChoiceAndVanishedTablesWriteEmptyValues)
{
    // No table has this name any more: the list opens without a selection, and OK then replaces
    // the old name with an empty one.
    std::string contacts = "ancienne", calendrier;
    TFenTableExchange fen(nullptr, contacts, calendrier);
    EXPECT_EQ(vttest::Enfant<QComboBox>(&fen, "cboTableContact")->currentIndex(), -1);
    fen.show();
    vttest::Enfant<QPushButton>(&fen, "btnOK")->click();
    EXPECT_EQ(contacts, "");
    EXPECT_EQ(calendrier, "");
    EXPECT_EQ(Config(), "[GENERAL]\r\nCharSet=ISO-8859-15\r\n[EXCHANGE]\r\nTableContacts=\r\nAutre=1\r\n"
                        "TableCalendrier=\r\n[BDD]\r\nTable1=x\r\n");
}

TEST_F(TablesExchange, EscapeAndAnnulerChangeNothing)
{
    std::string contacts = "clients", calendrier = "zones";
    {
        TFenTableExchange fen(nullptr, contacts, calendrier);
        fen.show();
        QComboBox* contact = vttest::Enfant<QComboBox>(&fen, "cboTableContact");
        // A different table is chosen before leaving, so the unchanged strings below prove that
        // the choice was dropped.
        contact->setCurrentIndex(Index(contact, "Agenda"));
        contact->setFocus();
        QKeyEvent presse(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        // The keys go to the focused list, not to the dialog, which must still close on them.
        QApplication::sendEvent(contact, &presse);
        QApplication::sendEvent(contact, &relache);
        EXPECT_FALSE(fen.isVisible());
        EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatAnnule);
    }
    {
        TFenTableExchange fen(nullptr, contacts, calendrier);
        fen.show();
        QComboBox* action = vttest::Enfant<QComboBox>(&fen, "cboTableAction");
        action->setCurrentIndex(Index(action, "Agenda"));
        vttest::Enfant<QPushButton>(&fen, "btnAnnuler")->click();
        EXPECT_EQ(fen.result(), plat::TDialogueBase::ResultatAnnule);
    }
    EXPECT_EQ(contacts, "clients");
    EXPECT_EQ(calendrier, "zones");
    EXPECT_EQ(Config(), ConfigInitial);
}

TEST_F(TablesExchange, EightBitNamesComeBackUnchangedAndAFailedWriteIsReported)
{
    bdd.Tables.push_back(std::make_unique<TTableBDD>("\x81r\xE9sa"));   // a byte without a character
    std::string contacts, calendrier = "\x81R\xC9SA";
    // The folder "absent" is not created, so writing this file fails.
    std::string chemin = (dir / "absent" / "config.conf").string();
    TFenTableExchange fen(nullptr, contacts, calendrier, &bdd, chemin);
    // The accented letter differs in case too (0xC9 against 0xE9) and still matches; the name
    // sorts after "zones", hence index 3 of four.
    EXPECT_EQ(vttest::Enfant<QComboBox>(&fen, "cboTableAction")->currentIndex(), 3);
    fen.show();
    vttest::Enfant<QPushButton>(&fen, "btnOK")->click();
    EXPECT_EQ(calendrier, "\x81r\xE9sa");
    // A failed write neither keeps the dialog open nor holds back the caller's string.
    EXPECT_FALSE(fen.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(Config(), ConfigInitial);
}
