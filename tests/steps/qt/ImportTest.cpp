// The import editor opened from the main window on a real QRB: loading without marking the QRB
// modified, the file columns read from a sample file, a correspondence, the de-duplication,
// the journal and the multi-user formula through their dialogs, the save compared byte for
// byte, and the saved file opened and saved again unchanged. Also: the refusals of the save,
// the display rules, the record dialogs, the scanner's use of the multi-user dialog and the
// modal use from a task.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FAssistantScanner.h"
#include "formula/qt/FDlgFml.h"
#include "steps/TextesImport.h"
#include "steps/qt/FAssistantImport.h"
#include "steps/qt/FColonneSource.h"
#include "steps/qt/FCorrespondanceImport.h"
#include "steps/qt/FMajMultiUsers.h"
#include "platform/Fichiers.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/FauxDialoguesFichiers.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/steps/qt/EditeursEtapes.h"

namespace {

namespace tx = textes::import;
using vttest::QuandModal;

// Two tables chosen for their differences: the tests expect CLIENTS to work in multi-user mode and
// ARTICLES not to. LIBELLE is the virtual field, offered in some lists and left out of others.
const std::string Tables = "[BDD]\r\nTable1=CLIENTS;CODE(A:P:20),NOM(A:N:50),VILLE(A:N:50),ORIGINE(A:N:20),"
                           "LIBELLE(V:N:REQUETE=NOW():TYPE_VIRTUEL=3);1;0;;;;1;0;InnoDB\r\n"
                           "Table2=ARTICLES;REF(A:P:20);2;0;;;;0;0;InnoDB\r\n";
// A step with little more than its table and separator. It serves both as the file to open and as
// the text expected on disk after a refused save.
const std::string Minimal = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=9\r\n"
                            "        TableBDD=ARTICLES\r\n        Separateur=\\t\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n";

// Fixture for the import editor: the shared step fixture, a dossier with the two tables above, and
// two QRBs, one filled in and one nearly empty.
class ImportTest : public vttest::EditeursEtapes {
protected:
    void SetUp() override
    {
        vttest::EditeursEtapes::SetUp();
        // The tables are loaded before a test opens a QRB, since the editor offers them in its
        // lists. If the load fails, the fatal failure keeps gtest from running the test body.
        Dossier("");
        vttest::WriteBytes(config / "import.qrb", Fixture("import.qrb"));
        vttest::WriteBytes(config / "minimal.qrb", Minimal);
    }
    // The dossier's settings: the two tables and the general lines given.
    void Dossier(const std::string& general)
    {
        // Rewrites the whole settings file, so a test may call this again to change the dossier.
        // `general` must be made of complete lines, because the next section follows it directly.
        // The word is cut after \xE7 because a hex escape takes in every hex digit that follows,
        // and the "a" of "ais" is one.
        vttest::WriteBytes(dossier / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,fran\xE7" "ais\r\n" + general + Tables);
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
    }
    // Returns the editor found in the window, or null if there is none. The object is kept between
    // openings, so a pointer obtained earlier goes on showing whichever import QRB is open.
    TFenAssistantImport* Ouvert(const std::string& nom)
    {
        Ouvre(nom);
        return Editeur<TFenAssistantImport>();
    }
    // The formula editor of the next modal run given `texte` and confirmed.
    static void FormuleSaisie(const QString& texte, std::function<void(TDlgFormule*)> verifie = {})
    {
        // To be set up before the click that opens the editor. `verifie`, when given, runs before
        // the text is replaced, so it sees the editor as it was opened. Both values are captured
        // by copy because the handler outlives this call.
        QuandModal<TDlgFormule>([texte, verifie](TDlgFormule* f) {
            if (verifie)
                verifie(f);
            vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(texte);
            vttest::Enfant<QPushButton>(*f, "btnOK")->click();
        });
    }
    static QStringList Elements(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // Gives an empty text when no message was shown, so that a comparison fails cleanly instead of
    // calling back() on an empty list.
    std::string Dernier() const { return messages.messages.empty() ? "" : messages.messages.back().texte; }
};

// Each part prepares the next: the sample file supplies the columns which the correspondence, the
// de-duplication and the multi-user formula then refer to, and all of it ends up in a single save.
TEST_F(ImportTest, OpenedInTheMainWindowEditedThroughItsDialogsSavedAndSavedAgainUnchanged)
{
    auto* e = Ouvert("import.qrb");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // In the main window the editor sits inside the central panel and its OK button is hidden;
    // saving goes through the main window. The modal test at the end shows the other case.
    EXPECT_EQ(e->parentWidget(), vttest::Enfant<QWidget>(*fen, "PanneauCentral"));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(e, "btnOK")->isVisible());
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboTableBDD")->currentText(), QStringLiteral("CLIENTS"));
    EXPECT_EQ(Elements(vttest::Enfant<QComboBox>(*e, "cboTableBDD")).mid(0, 2), (QStringList{"ARTICLES", "CLIENTS"})) << "sorted, built-in tables after";
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*e, "btnMultiUtilisateurs")->isHidden()) << "CLIENTS works in multi-user mode";
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentText(), QStringLiteral("<REP_DOSSIER_WORK_TMP>"));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtNomFichier")->text(), QStringLiteral("\"import/clients.csv\""));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->currentText(), QStringLiteral(";"));
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItemCount(), 2);
    // The second column is numeric before the sample file is read and alphanumeric afterwards,
    // which is how the loss of the formats is seen below.
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItem(1)->text(1), QString::fromUtf8("Numérique"));
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItemCount(), 2);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItem(1)->text(0), QStringLiteral("\"Import\"")) << "formula as caption";
    EXPECT_EQ(e->boutonsTypeDedoublonnage->checkedId(), 0);
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacJournalRecapitulatif")->isChecked()) << "checked while the journal is off";
    EXPECT_FALSE(vttest::Enfant<QComboBox>(*e, "cboCheminBaseJournal")->isEnabled());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboCheminBaseArchivage")->isEnabled());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacConversionUTF8")->isHidden());

    // File columns from a sample file of the base folder: the formats are lost, the
    // correspondences stay.
    const auto tmp = dossier / "work" / "tmp";
    // This is the folder behind the <REP_DOSSIER_WORK_TMP> token chosen in the base folder box, so
    // the file dialog is expected to start there. It must exist for the path comparison further
    // down as well.
    std::filesystem::create_directories(tmp);
    vttest::WriteBytes(tmp / "clients.csv", Fixture("clients.csv"));
    // Replaces the file dialogs of the system while it is in scope. The answers are queued before
    // the click, and every request is recorded in `demandes` to be checked afterwards.
    vttest::FauxDialoguesFichiers fichiers;
    fichiers.reponses = {(tmp / "clients.csv").string()};
    vttest::Enfant<QPushButton>(*e, "btnInitialisationColonnes")->click();
    ASSERT_EQ(fichiers.demandes.size(), 1u);
    EXPECT_EQ(fichiers.demandes[0].nom, "DlgFichierAscii");
    EXPECT_EQ(fichiers.demandes[0].genre, plat::GenreDialogueFichier::Ouvrir);
    // Compares the folders themselves and not their spelling, so a different separator, a trailing
    // slash or a link does not matter. equivalent() throws if a path doesn't exist.
    EXPECT_TRUE(std::filesystem::equivalent(plat::CheminSysteme(fichiers.demandes[0].repertoire), tmp))
        << fichiers.demandes[0].repertoire;
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItemCount(), 3);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItem(1)->text(0), QStringLiteral("Nom"));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItem(1)->text(1), QString::fromUtf8("Alpha-numérique"));
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItemCount(), 2);
    EXPECT_TRUE(G().EstModifie());
    // The file column offered for the de-duplication must follow the new list at once.
    EXPECT_EQ(Elements(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneAscii")), (QStringList{"Code", "Nom", "Ville"}));

    // A correspondence: the source kind waits for the timer; virtual fields are no target.
    QuandModal<TFenCorrespondanceImport>([](TFenCorrespondanceImport* d) {
        EXPECT_EQ(d->boutonsTypeSource->checkedId(), 0);
        EXPECT_EQ(d->boutonsConditionMAJ->checkedId(), 0);
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboChampCible")->currentIndex(), -1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboChampCible")->findText(QStringLiteral("CLIENTS.LIBELLE")), -1);
        // Attends keeps events running until the condition holds, which lets the dialog's timer
        // fire. A click made earlier on a button of the disabled group would have no effect.
        EXPECT_TRUE(vttest::Attends([d] { return vttest::Enfant<QGroupBox>(*d, "grpTypeSource")->isEnabled(); }));
        vttest::Enfant<QComboBox>(*d, "cboChampCible")->setCurrentText(QStringLiteral("CLIENTS.NOM"));
        vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->setCurrentText(QStringLiteral("Nom"));
        d->boutonsConditionMAJ->button(1)->click();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterZone->click();
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItemCount(), 3);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItem(2)->text(1), QStringLiteral("CLIENTS.NOM"));

    // Standard de-duplication on the code.
    e->boutonsTypeDedoublonnage->button(1)->click();
    EXPECT_FALSE(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QPushButton>(*e, "btnDedoublonnageExpert")->isHidden());
    // The two choices together make up one key of the file, CLIENTS.CODE;{ASCII:Code}: the target
    // field, then the file column.
    vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->setCurrentText(QStringLiteral("CLIENTS.CODE"));
    vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneAscii")->setCurrentText(QStringLiteral("Code"));

    // The journal, switched on, with its file name from the formula editor.
    vttest::Enfant<QCheckBox>(*e, "cacActiveJournal")->click();
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboCheminBaseJournal")->isEnabled());
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBaseJournal")->currentIndex(), 0);
    // The handler is put in place first, because the click on the next line stays blocked until
    // the formula editor has closed.
    FormuleSaisie(QStringLiteral("\"journal.txt\""));
    vttest::Enfant<QPushButton>(*e, "btnNomFichierJournal")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtNomFichierJournal")->text(), QStringLiteral("\"journal.txt\""));
    vttest::Enfant<QCheckBox>(*e, "cacJournalErreurs")->click();

    // The multi-user formula: OK refused while empty; the formula editor offers the columns.
    QuandModal<TFenMajMultiUsers>([this](TFenMajMultiUsers* d) {
        EXPECT_TRUE(vttest::Enfant<QPlainTextEdit>(*d, "MemoAffFml")->toPlainText().isEmpty());
        // A first OK on the empty formula must be refused and leave the dialog open, so that the
        // rest of this handler can go on with it.
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Dernier(), std::string(tx::FormuleSourceObligatoire));
        // Virtual fields are left out here, unlike in the general condition, where the same search
        // finds LIBELLE.
        EXPECT_EQ(d->Champs().ChercheLigne("CLIENTS.LIBELLE", false), nullptr);
        // The formula button is enabled with a delay. Without this wait the click would be ignored
        // and the formula editor would not open.
        ASSERT_TRUE(vttest::Attends([d] { return vttest::Enfant<QPushButton>(*d, "btnFormule")->isEnabled(); }));
        FormuleSaisie(QStringLiteral("{ASCII:Code}"), [](TDlgFormule* f) {
            ASSERT_NE(f->DonneZonesAscii(), nullptr);
            // Three columns are those read from the sample file: Code, Nom and Ville.
            EXPECT_EQ(f->DonneZonesAscii()->DonneNombre(), 3);
        });
        vttest::Enfant<QPushButton>(*d, "btnFormule")->click();
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*d, "MemoAffFml")->toPlainText(), QStringLiteral("{ASCII:Code}"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnMultiUtilisateurs")->click();
    EXPECT_EQ(e->Param.FmlMultiUsers, "{ASCII:Code}");

    EXPECT_TRUE(G().EnregistreQRB());
    Compare("import.qrb", "import_attendu.qrb");

    // Opening a QRB of another type hides the import editor without destroying it, so `e` can be
    // used again for the reload.
    Ouvre("ecran.qrb");
    EXPECT_TRUE(e->isHidden());
    Ouvre("import.qrb");
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(e->boutonsTypeDedoublonnage->checkedId(), 1);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->currentText(), QStringLiteral("CLIENTS.CODE"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneAscii")->currentText(), QStringLiteral("Code"));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacJournalErreurs")->isChecked());
    // Saved again: the de-duplication key, deleted and written again by every save, goes last.
    EXPECT_TRUE(G().EnregistreQRB());
    // The expected text is derived from the first one by taking the key's line out and putting it
    // back just before the closing tag. If the key or the tag weren't in the fixture, find() would
    // give npos and erase() or insert() would throw.
    std::string attendu = Fixture("import_attendu.qrb");
    const std::string cle = "        Dedoublonnage=CLIENTS.CODE;{ASCII:Code}\r\n";
    attendu.erase(attendu.find(cle), cle.size());
    attendu.insert(attendu.find("    [/tpl_config]"), cle);
    EXPECT_EQ(Lu("import.qrb"), attendu);
}

TEST_F(ImportTest, MinimalStepAndTheRefusalsOfTheSave)
{
    // A QRB on CLIENTS is opened first so that the multi-user button is showing; the next opening
    // then has to hide it again, in the same editor.
    ASSERT_FALSE(vttest::Enfant<QPushButton>(*Ouvert("import.qrb"), "btnMultiUtilisateurs")->isHidden());
    auto* e = Ouvert("minimal.qrb");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSeparateur")->currentText(), QStringLiteral("TAB"));
    // The step has no folder key, so the first entry is selected, and the save below writes it out
    // as <REP_DOSSIER_WORK_SYSTEM>.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->count(), 3);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(*e, "btnMultiUtilisateurs")->isHidden()) << "ARTICLES is no multi-user table";
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItemCount(), 0);

    // An empty separator is refused: message, file whole, still modified.
    vttest::Enfant<QComboBox>(*e, "cboSeparateur")->setCurrentText(QString());
    EXPECT_TRUE(G().EstModifie());
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(Dernier(), std::string(tx::SeparateurObligatoire));
    // The refusal comes before anything is written: the file still equals the text it was created
    // with.
    EXPECT_EQ(Lu("minimal.qrb"), Minimal);
    vttest::Enfant<QComboBox>(*e, "cboSeparateur")->setCurrentText(QStringLiteral("TAB"));
    // The separator is made valid again first, since a refusal reports one problem at a time. The
    // archive is then active without a name.
    vttest::Enfant<QCheckBox>(*e, "cacActiveArchivage")->click();
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(Dernier(), std::string(tx::NomArchivageObligatoire));
    // Both names are missing now, so the message shows which check comes first. The two boxes are
    // unticked afterwards to let the save through.
    vttest::Enfant<QCheckBox>(*e, "cacActiveJournal")->click();
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(Dernier(), std::string(tx::NomJournalObligatoire)) << "the journal is checked first";
    vttest::Enfant<QCheckBox>(*e, "cacActiveJournal")->click();
    vttest::Enfant<QCheckBox>(*e, "cacActiveArchivage")->click();
    EXPECT_TRUE(G().EnregistreQRB());
    // Existing keys keep their place and the missing ones are added after them with their
    // defaults. An empty file name is accepted, and the section of the file columns is written
    // even without a column.
    EXPECT_EQ(Lu("minimal.qrb"),
              "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=9\r\n        TableBDD=ARTICLES\r\n"
              "        Separateur=\\t\r\n        NomFichier=\r\n        CheminFichier=<REP_DOSSIER_WORK_SYSTEM>\r\n"
              "        ModifierSiDoublon=0\r\n        CreationInterdite=0\r\n        MiseABlancAvantImport=0\r\n"
              "        SuppressionFichierApresImport=0\r\n        ImportNonTraiteSiFichierAbsent=0\r\n"
              "        ActiverJournal=0\r\n        ActiverArchivage=0\r\n    [/tpl_config]\r\n"
              "    [tpl_colonnes_fichier]\r\n    [/tpl_colonnes_fichier]\r\n[/tpl_traitement]\r\n\r\n");

    // Without a table: correspondences and the multi-user formula ask for one, the save refuses.
    vttest::Enfant<QComboBox>(*e, "cboTableBDD")->setCurrentIndex(-1);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->count(), 0);
    // The casts give the three buttons one common type, which the braced list of the loop needs.
    // The table is asked for before the selection is looked at, so the modify button gives the
    // same message with no row selected.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(e->btnAjouterZone),
                               static_cast<QAbstractButton*>(e->btnModifierZone),
                               static_cast<QAbstractButton*>(vttest::Enfant<QPushButton>(*e, "btnMultiUtilisateurs"))}) {
        // Cleared on each turn so that a message left by the previous button can't satisfy the
        // check.
        messages.messages.clear();
        b->click();
        EXPECT_EQ(Dernier(), std::string(tx::AucuneTable)) << b->objectName().toStdString();
    }
    EXPECT_FALSE(G().EnregistreQRB());
    EXPECT_EQ(Dernier(), std::string(tx::TableObligatoire));

    // A multi-user table shows "Code utilisateur".
    vttest::Enfant<QComboBox>(*e, "cboTableBDD")->setCurrentText(QStringLiteral("CLIENTS"));
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*e, "btnMultiUtilisateurs")->isHidden());
    // findText() gives -1 when the text is absent. The virtual field LIBELLE is offered here
    // although a correspondence can't take it as target.
    EXPECT_GE(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneCible")->findText(QStringLiteral("CLIENTS.LIBELLE")), 0)
        << "the de-duplication offers every field";
}

TEST_F(ImportTest, UTF8DossierAndPrivateFolders)
{
    // Loads the settings a second time, over those of SetUp. Only the second private folder is
    // defined, and the step below refers to the first.
    Dossier("CharSet=UTF-8\r\nCheminDossierPrive2=/data/prive\r\n");
    vttest::WriteBytes(config / "prive.qrb",
                       "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=9\r\n        TableBDD=ARTICLES\r\n"
                       "        Separateur=,\r\n        CheminFichier=<REP_DOSSIER_PRIVE1>\r\n"
                       "        ConversionUtf8Ok=1\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    auto* e = Ouvert("prive.qrb");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Elements(vttest::Enfant<QComboBox>(*e, "cboCheminBase")).back(), QStringLiteral("<REP_DOSSIER_PRIVE2>"));
    // The three usual folders plus the one private folder that is defined.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->count(), 4);
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboCheminBase")->currentIndex(), -1) << "a token not offered selects nothing";
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(*e, "cacConversionUTF8")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacConversionUTF8")->isChecked());
    vttest::Enfant<QCheckBox>(*e, "cacConversionUTF8")->click();
    EXPECT_TRUE(G().EnregistreQRB());
    // With no folder selected the save writes the key with an empty value, so the token that was
    // not offered is not carried over.
    EXPECT_NE(Lu("prive.qrb").find("CheminFichier=\r\n"), std::string::npos);
    // An unticked conversion is stored by leaving the key out, not by writing 0.
    EXPECT_EQ(Lu("prive.qrb").find("ConversionUtf8Ok"), std::string::npos);
}

TEST_F(ImportTest, FileColumnsAndCorrespondencesThroughTheirDialogs)
{
    auto* e = Ouvert("import.qrb");
    ASSERT_NE(e, nullptr);
    // Nothing selected: modifying or deleting a column does nothing.
    e->btnModifierColonne->click();
    e->btnSupprimerColonne->click();
    EXPECT_TRUE(messages.messages.empty());
    e->btnSupprimerZone->click();
    EXPECT_EQ(Dernier(), std::string(tx::AucuneCorrespondance));

    // A column: an empty name is refused, blanks are a name; cancelling a changed format
    // leaves the column as it was.
    QuandModal<TFenColonneSource>([this](TFenColonneSource* d) {
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Dernier(), std::string(tx::NomColonneObligatoire));
        // Two spaces pass where an empty text was refused, and they are stored untrimmed.
        vttest::Enfant<QLineEdit>(*d, "edtNomColonne")->setText(QStringLiteral("  "));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnAjouterColonne->click();
    ASSERT_EQ(e->Param.Colonnes.size(), 3u);
    EXPECT_EQ(e->Param.Colonnes[2]->NomColonne, "  ");
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources"), {1});
    QuandModal<TFenColonneSource>([](TFenColonneSource* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtNomColonne")->text(), QStringLiteral("Nom"));
        vttest::Enfant<QLineEdit>(*d, "edtNomColonne")->setText(QStringLiteral("Autre"));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    e->btnModifierColonne->click();
    EXPECT_EQ(e->Param.Colonnes[1]->NomColonne, "Nom");
    EXPECT_EQ(e->Param.Colonnes[1]->Format, "N;2");

    // Three rows deleted after one question naming the first.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources"), {0, 1, 2});
    // A single answer for three rows, since a single question is asked. SelectionneLignes makes
    // the first row the current one, and the question names <Code>, the column of that row.
    messages.reponses = {true};
    e->btnSupprimerColonne->click();
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression de la colonne <Code>");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeColonnesSources")->topLevelItemCount(), 0);
    EXPECT_TRUE(e->Param.Colonnes.empty());

    // The formula correspondence: its memo shows the formula; switched to a direct column and
    // confirmed, the formula is gone; a typed column name is kept as typed; both flags off
    // read "Toujours".
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances"), {1});
    QuandModal<TFenCorrespondanceImport>([this](TFenCorrespondanceImport* d) {
        EXPECT_EQ(d->boutonsTypeSource->checkedId(), 1);
        EXPECT_FALSE(vttest::Enfant<QPlainTextEdit>(*d, "MemoAffFml")->isHidden());
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->isHidden());
        EXPECT_EQ(d->boutonsConditionMAJ->checkedId(), 1);
        ASSERT_TRUE(vttest::Attends([d] { return vttest::Enfant<QGroupBox>(*d, "grpTypeSource")->isEnabled(); }));
        d->boutonsTypeSource->button(0)->click();
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->isHidden());
        // Switching to a direct column leaves the source empty, and OK must refuse that before a
        // name is typed.
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_EQ(Dernier(), std::string(tx::ColonneSourceObligatoire));
        vttest::Enfant<QComboBox>(*d, "cboColonneDirecte")->setCurrentText(QStringLiteral("Inconnue"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierZone->click();
    const TPtesCorrespondanceImport& c = *e->Param.Correspondances[1];
    EXPECT_EQ(c.ColonneSource, "Inconnue");
    EXPECT_TRUE(c.FormuleSource.empty());
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItem(1)->text(0), QStringLiteral("Inconnue"));

    // Set straight on the record to reach a state the dialog would refuse: neither creation nor
    // modification, and a virtual field as target.
    e->Param.Correspondances[0]->EnCreation = e->Param.Correspondances[0]->EnModification = false;
    e->Param.Correspondances[0]->ChampCible = "CLIENTS.LIBELLE";
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances"), {0});
    QuandModal<TFenCorrespondanceImport>([this](TFenCorrespondanceImport* d) {
        EXPECT_EQ(d->boutonsConditionMAJ->checkedId(), 0);
        // The stored target isn't among the fields offered, so nothing is selected and the user
        // has to choose again before OK is accepted.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboChampCible")->currentIndex(), -1) << "a virtual field is no target";
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        EXPECT_EQ(Dernier(), std::string(tx::ChampCibleObligatoire));
        vttest::Enfant<QComboBox>(*d, "cboChampCible")->setCurrentText(QStringLiteral("CLIENTS.VILLE"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    e->btnModifierZone->click();
    // "Toujours" was shown for two flags that were off; confirming turns it into both flags on.
    EXPECT_TRUE(e->Param.Correspondances[0]->EnCreation && e->Param.Correspondances[0]->EnModification);

    // Moves take the records along.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances"), {1});
    // This button moves the selected row up: "Inconnue" goes from row 1 to row 0, in the records
    // as well as in the list, so the two orders stay the same.
    e->AdvGlowButton1->click();
    EXPECT_EQ(e->Param.Correspondances[0]->ColonneSource, "Inconnue");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCorrespondances")->topLevelItem(0)->text(0), QStringLiteral("Inconnue"));
}

TEST_F(ImportTest, GeneralConditionAndExpertFilterOnTheTargetTable)
{
    auto* e = Ouvert("import.qrb");
    ASSERT_NE(e, nullptr);
    // The general condition: file columns and every field of the table, virtual ones included.
    FormuleSaisie(QStringLiteral("{ASCII:Code}<>''"), [](TDlgFormule* f) {
        ASSERT_NE(f->DonneZonesAscii(), nullptr);
        // No sample file is read in this test, so the count is that of the two columns stored in
        // import.qrb.
        EXPECT_EQ(f->DonneZonesAscii()->DonneNombre(), 2);
        ASSERT_NE(f->DonneZonesBDD(), nullptr);
        EXPECT_NE(f->DonneZonesBDD()->ChercheLigne("CLIENTS.LIBELLE", false), nullptr);
    });
    vttest::Enfant<QPushButton>(*e, "btnConditionGenerale")->click();
    EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*e, "MemoAffConditionGenerale")->toPlainText(), QStringLiteral("{ASCII:Code}<>''"));
    EXPECT_TRUE(G().EstModifie());

    // The expert filter builder offers the table's fields; cancelled, nothing changes.
    e->boutonsTypeDedoublonnage->button(2)->click();
    // Choice 2 swaps the pair of column boxes for the button of the filter builder.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*e, "btnDedoublonnageExpert")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboDedoublonnageColonneAscii")->isHidden());
    QuandModal<TDlgFiltreBDD>([](TDlgFiltreBDD* d) {
        EXPECT_NE(d->ChampsOfferts().ChercheLigne("CLIENTS.CODE", false), nullptr);
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnDedoublonnageExpert")->click();
    EXPECT_TRUE(e->Param.FiltreExpert.empty());

    // Without a table both buttons do nothing.
    vttest::Enfant<QComboBox>(*e, "cboTableBDD")->setCurrentIndex(-1);
    // Emptied first so that the check below proves these two clicks silent, unlike the buttons
    // that ask for a table. No dialog is awaited either, and the stored condition must stay as it
    // was.
    messages.messages.clear();
    vttest::Enfant<QPushButton>(*e, "btnConditionGenerale")->click();
    vttest::Enfant<QPushButton>(*e, "btnDedoublonnageExpert")->click();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(e->Param.ConditionGenerale, "{ASCII:Code}<>''");
}

TEST_F(ImportTest, ScannerCodeUtilisateurOpensTheMultiUserDialogWithoutFileColumns)
{
    // The common fixture registers the processing editors; the scanner's is registered here,
    // before its QRB is opened.
    InscritEditeurScanner();
    vttest::WriteBytes(config / "scanner.qrb", "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=10\r\n"
                                               "        TableBDD=CLIENTS\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    Ouvre("scanner.qrb");
    auto* s = Editeur<TFenAssistantScanner>();
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(vttest::Enfant<QPushButton>(*s, "btnMultiUtilisateurs")->isHidden());
    QuandModal<TFenMajMultiUsers>([](TFenMajMultiUsers* d) {
        ASSERT_TRUE(vttest::Attends([d] { return vttest::Enfant<QPushButton>(*d, "btnFormule")->isEnabled(); }));
        // A null list means that no file columns were handed over, where the import passes its
        // own. The dialog must work without them.
        FormuleSaisie(QStringLiteral("'ADMIN'"), [](TDlgFormule* f) { EXPECT_EQ(f->DonneZonesAscii(), nullptr); });
        vttest::Enfant<QPushButton>(*d, "btnFormule")->click();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(*s, "btnMultiUtilisateurs")->click();
    EXPECT_TRUE(G().EstModifie());
    EXPECT_EQ(s->Parametres().FmlMultiUsers, "'ADMIN'");
}

// Same modal use as for the export, but without a callback to prepare the editor. The OK button
// writes the linked QRB, and the screen that was current before must be current again afterwards.
TEST_F(ImportTest, ModalUseOnALinkedQrbFromATask)
{
    Ouvre("ecran.qrb");
    TStructureQRB* ecran = StructureQRBCourante;
    QuandModal<TFenAssistantImport>([](TFenAssistantImport* d) {
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isVisible());
        vttest::Enfant<QCheckBox>(*d, "cacSuppressionApresImport")->click();
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(ExecuteEditeurTraitementLie(fen.get(), Chemin("minimal.qrb")));
    EXPECT_EQ(StructureQRBCourante, ecran);
    EXPECT_NE(Lu("minimal.qrb").find("SuppressionFichierApresImport=1\r\n"), std::string::npos);
}

} // namespace
