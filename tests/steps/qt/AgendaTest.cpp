// The agenda and planning editor opened from the main window on real QRB files: loading
// without marking the QRB modified, the views and what they show, the commands driven as a
// user does, the save compared byte for byte, and the saved file opened and saved again
// unchanged. The event-field and visual dialogs are driven through their buttons.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <filesystem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "formula/qt/FDlgFml.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FInitialisationChampsEvts.h"
#include "steps/qt/FVisuelEvenement.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TextesEntiers.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/steps/qt/EditeursEtapes.h"

namespace {

using vttest::QuandModal;

// Opens agenda and planning QRB files in the main window's editor, drives its widgets as a user
// would, and checks the result in three places: the widgets, the modified flag of G(), and the
// bytes of the saved file. The tests share one pattern: Ouvre loads a file, Editeur gives the
// editor now in use, and EnregistreQRB followed by Compare or Lu shows what reached the disk.
// Modal dialogs are answered by a QuandModal handler, which has to be set before the click that
// opens the dialog. Message boxes are read back from messages, whose reponses hold the answers
// prepared in advance.
class AgendaTest : public vttest::EditeursEtapes {};

// Three saves in one run: one with no edits, compared with the file as delivered; one after the
// edits, compared with agenda_attendu.qrb; and one after reopening, compared with that same
// expected file. The order of the edits matters, since the second comparison covers the sum of all
// of them.
TEST_F(AgendaTest, OpenedInTheMainWindowLoadedEditedSavedAndSavedAgainUnchanged)
{
    Ouvre("agenda.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // The editor is placed inside the main window's central panel and is not a window of its own.
    EXPECT_EQ(e->parentWidget(), vttest::Enfant<QWidget>(*fen, "PanneauCentral"));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::Enfant<QLabel>(*e, "TitreTraitement")->text(), QStringLiteral("Agenda"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->currentText(), QStringLiteral("Agenda - jour"));
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacAfficherTitre")->isChecked());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtTitre")->text(), QStringLiteral("Equipe"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboSubdivisionBase")->currentIndex(), 1);
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacPauseMidiAffichee")->isChecked());
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtPauseMidiDebut")->text(), QStringLiteral("12:30"));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtPauseMidiFin")->text(), QStringLiteral("13:00"));
    EXPECT_FALSE(e->cacAffiche[6]->isChecked());
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
    // isVisible would also be false for a widget whose parent is not shown, so it could not prove
    // that the view hid this field.
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(*e, "edtNombreJoursAffiches")->isHidden()) << "the day view has no number of days";
    EXPECT_FALSE(e->PanneauxTailles[BlocAgendaJour]->isHidden());
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItemCount(), 3);
    // Inside the main window the editor shows no Ok button; saving goes through
    // G().EnregistreQRB().
    EXPECT_FALSE(vttest::Enfant<QPushButton>(e, "btnOK")->isVisible());

    // Saved at once without edits: no byte changes.
    EXPECT_TRUE(G().EnregistreQRB());
    // This has to come before the first edit: any byte that differs here comes from loading and
    // saving alone.
    Compare("agenda.qrb", "agenda.qrb");

    // The week view shows the week panel and its note; the month view hides the day settings.
    vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->setCurrentIndex(2);
    // The month view is visited first so that the later check on CodesJours proves that the week
    // view shows it again, and not just that it had been left visible.
    EXPECT_TRUE(vttest::Enfant<QWidget>(*e, "CodesJours")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacPauseMidiAffichee")->isHidden());
    vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->setCurrentIndex(1);
    // The flag was false after loading, so it is the change of view that marks the QRB modified.
    // The week view, index 1, is the one left in place for the save and found again after
    // reopening.
    EXPECT_TRUE(G().EstModifie());
    EXPECT_FALSE(e->PanneauxTailles[BlocAgendaSemaine]->isHidden());
    EXPECT_FALSE(vttest::Enfant<QWidget>(*e, "CodesJours")->isHidden());
    EXPECT_EQ(vttest::Enfant<QLabel>(*e, "lblDateSelectionnee")->text().toStdString(), "(Se positionne toujours sur le 1er jour de la semaine)");

    // Unchecking the lunch break resets its times and hides them.
    vttest::Enfant<QLineEdit>(*e, "edtPauseMidiDebut")->setText(QStringLiteral("11:00"));
    // The start time was just set to 11:00, which is neither the loaded 12:30 nor the default, so
    // reading 12:00 afterwards can only come from the reset.
    vttest::Enfant<QCheckBox>(*e, "cacPauseMidiAffichee")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtPauseMidiDebut")->text(), QStringLiteral("12:00"));
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(*e, "edtPauseMidiDebut")->isHidden());

    vttest::Enfant<QLineEdit>(*e, "edtTitre")->setText(QStringLiteral("Equipe A"));
    // click() inverts the box, so the result depends on the loaded state: box 6 was checked to be
    // off after loading and is now on.
    e->cacAffiche[6]->click();
    e->cacAffiche[0]->click();
    vttest::Enfant<QComboBox>(*e, "cboLargeurConteneur")->setCurrentText(QStringLiteral("800px"));
    vttest::Enfant<QCheckBox>(*e, "cacActualiserAutomatiquement")->click();

    // Event visuals: the last row to the top, then two rows deleted after one question.
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts"), {2});
    vttest::Enfant<QToolButton>(*e, "btn_critere_position_debut")->click();
    // Row 2, "gris", is now row 0; the other two rows move down by one.
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItem(0)->text(0), QStringLiteral("gris"));
    vttest::Enfant<QToolButton>(*e, "btn_critere_recule_un")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItem(0)->text(0), QStringLiteral("gris")) << "the first row stays first";
    // Answers for the two deletions below, in order: No for the first click, Yes for the second.
    // Two rows are selected but one answer covers both: No leaves 3 rows, Yes leaves 3 - 2 = 1.
    messages.reponses = {false, true};
    SelectionneLignes(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts"), {1, 2});
    vttest::Enfant<QToolButton>(*e, "btnSupprimerVisuelEvt")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItemCount(), 3) << "No keeps every row";
    vttest::Enfant<QToolButton>(*e, "btnSupprimerVisuelEvt")->click();
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItemCount(), 1);
    EXPECT_EQ(messages.messages.back().titre, "Suppression");
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: joined to "cifique", the c would be read as part of the escape. The text is
    // compared as single-byte characters, where E9 is the accented e.
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression de la classe CSS sp\xE9"
                                              "cifique <urgent>");

    // No input QRB chosen: the loading-date formula says so and opens nothing.
    vttest::Enfant<QPushButton>(*e, "btnFmlDateChargement")->click();
    EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::AucunFichierSaisie));

    EXPECT_TRUE(G().EnregistreQRB());
    Compare("agenda.qrb", "agenda_attendu.qrb");

    // Opened again: the edits are there, and a save without edits changes no byte.
    Ouvre("ecran.qrb");
    // Opening a QRB of another kind hides this editor but does not destroy it: the same pointer e
    // is used again once agenda.qrb is reopened.
    EXPECT_FALSE(e->isVisible());
    Ouvre("agenda.qrb");
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->currentIndex(), 1);
    EXPECT_EQ(vttest::Enfant<QLineEdit>(*e, "edtTitre")->text(), QStringLiteral("Equipe A"));
    // The width was chosen as "800px" and comes back as "800": the unit does not survive the save
    // and the reload.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboLargeurConteneur")->currentText(), QStringLiteral("800"));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_TRUE(G().EnregistreQRB());
    // Reopening and saving must give the same bytes as the first save, which shows that what the
    // writer produces is read back without loss.
    Compare("agenda.qrb", "agenda_attendu.qrb");
}

// The same editor class serves the planning, with another set of visible controls. The first half
// checks what a planning shows and hides on loading, the second changes the palette, the
// fast-forward and the view, then compares the file.
TEST_F(AgendaTest, PlanningViewsPaletteAndFastForward)
{
    Ouvre("planning.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(vttest::Enfant<QLabel>(*e, "TitreTraitement")->text(), QStringLiteral("Planning"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->currentText(), QStringLiteral("Planning - vertical"));
    // The lunch break, the user-code group and the fast-forward list are hidden here, while
    // resource drag and drop and the fixed sort are offered.
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(*e, "cacPauseMidiAffichee")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QCheckBox>(*e, "cacDragDropRessourceOk")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboAvanceRapide")->isHidden());
    EXPECT_TRUE(vttest::Enfant<QGroupBox>(*e, "grpCodeUserCreation")->isHidden());
    EXPECT_FALSE(vttest::Enfant<QPushButton>(*e, "btnTriFixeSQL")->isHidden());

    // A palette shows the fast-forward list; "Par semaine" and the horizontal view are saved.
    e->boutonsPalette->button(0)->click();
    EXPECT_FALSE(vttest::Enfant<QComboBox>(*e, "cboAvanceRapide")->isHidden());
    // The choice is made while the list is shown; the change of view that follows must not lose
    // it.
    vttest::Enfant<QComboBox>(*e, "cboAvanceRapide")->setCurrentIndex(0);
    vttest::Enfant<QComboBox>(*e, "cboTypeAgendaPlanning")->setCurrentIndex(0);
    EXPECT_FALSE(e->PanneauxTailles[BlocPlanningHorizontal]->isHidden());
    // Palette 2 hides the fast-forward list again. Palette 1 is clicked last, so it is the choice
    // the save starts from.
    e->boutonsPalette->button(2)->click();
    EXPECT_TRUE(vttest::Enfant<QComboBox>(*e, "cboAvanceRapide")->isHidden());
    e->boutonsPalette->button(1)->click();
    EXPECT_TRUE(G().EstModifie());
    EXPECT_TRUE(G().EnregistreQRB());
    Compare("planning.qrb", "planning_attendu.qrb");
}

// Both dialogs are opened first to be given up or refused, to show that the editor's records and
// list change only on an accepted Ok.
TEST_F(AgendaTest, EventFieldDialogsRebuildTheListsOnlyOnOk)
{
    Ouvre("agenda.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    // Written straight into Param and not through a widget, so the QRB is not marked modified; the
    // check after Cancel can then blame the dialog alone for any change of the flag.
    e->Param.ChampsPostDragDrop = {{"RDV.ETAT", "'D'"}};
    // Cancel leaves the records; OK with no field listed (no main table) empties them.
    QuandModal<TFenInitialisationChampsEvts>([](TFenInitialisationChampsEvts* d) {
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItemCount(), 0);
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    // This click returns only when the dialog has closed, so the checks below see the state after
    // Cancel.
    vttest::Enfant<QPushButton>(*e, "btnIntialisationChampsAgenda")->click();
    EXPECT_EQ(e->Param.ChampsPostDragDrop.size(), 1u);
    EXPECT_FALSE(G().EstModifie());
    // Ok rebuilds the records from the dialog's list and does not merge them: the list is empty,
    // so the one record set above disappears and the QRB becomes modified.
    QuandModal<TFenInitialisationChampsEvts>([](TFenInitialisationChampsEvts* d) { vttest::Enfant<QPushButton>(*d, "btnOK")->click(); });
    vttest::Enfant<QPushButton>(*e, "btnIntialisationChampsAgenda")->click();
    EXPECT_TRUE(e->Param.ChampsPostDragDrop.empty());
    EXPECT_TRUE(G().EstModifie());

    // A visual needs a class: with none offered, Ok says so and the dialog stays.
    QuandModal<TFenVisuelEvenement>([this](TFenVisuelEvenement* d) {
        // Ok is refused without closing the dialog, so the handler has to press Cancel itself,
        // otherwise the click that opened the dialog would not return.
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte, std::string(textes::steps::ClasseObligatoire));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Enfant<QToolButton>(*e, "btnAjouterVisuelEvt")->click();
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*e, "lstListeCodesEvts")->topLevelItemCount(), 3);
}

// Follows one table from its description to the saved keys: the input QRB names RDV, RDV gives the
// fields offered by the lists, and the choices made there decide which fields the initialisation
// dialog still offers.
TEST_F(AgendaTest, EventsInputQrbGivesTheMainTableItsFieldsAndTheirInitialisations)
{
    // A dossier whose description holds the events table, and an input screen on it.
    vttest::WriteBytes(dossier / "system" / "config.conf",
                       "[GENERAL]\r\nLangues=FR,fran\xE7" "ais\r\n[BDD]\r\nTable1=RDV;ID_RDV(A:P:32),DATE_DEBUT(D:N:10),"
                       "HEURE_DEBUT(H:N:5),CODE_USER(A:N:20),OBJET(A:N:50),PID_CLIENT(A:N:32),SYS_AUTEUR(A:N:20);"
                       "1;0;;;;0;0;InnoDB\r\n");
    std::filesystem::create_directories(config / "saisie");
    vttest::WriteBytes(config / "saisie" / "rdv.qrb", "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n"
                                                      "        TableBDD=RDV\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    // The configuration is loaded again because the table description and the input screen have
    // just been written; the editor must be opened after this to find them.
    ASSERT_TRUE(fen->ChargeConfiguration(parametres));
    Ouvre("agenda.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    const int rdv = vttest::Enfant<QComboBox>(*e, "cboFichierQrbSaisie")->findText(QStringLiteral("saisie/rdv.qrb"));
    ASSERT_GE(rdv, 0);
    // The input QRB is listed but not chosen: -1 is the combo box's index for no selection.
    EXPECT_EQ(vttest::Enfant<QComboBox>(*e, "cboFichierQrbSaisie")->currentIndex(), -1);

    vttest::Enfant<QComboBox>(*e, "cboFichierQrbSaisie")->setCurrentIndex(rdv);
    EXPECT_TRUE(G().EstModifie());
    EXPECT_EQ(vttest::Enfant<QLabel>(*e, "lblTablePrincipale")->text(), QStringLiteral("RDV (Mode Mono-utilisateur)"));
    // Fields by type, the table's system fields among them.
    EXPECT_GE(vttest::Enfant<QComboBox>(*e, "cboHeureDebut")->findText(QStringLiteral("RDV.HEURE_DEBUT")), 0);
    // findText gives -1 when the text is absent. DATE_DEBUT is declared with type D and
    // HEURE_DEBUT with type H, so the hour list holds the second and not the first.
    EXPECT_LT(vttest::Enfant<QComboBox>(*e, "cboHeureDebut")->findText(QStringLiteral("RDV.DATE_DEBUT")), 0);
    EXPECT_GE(vttest::Enfant<QComboBox>(*e, "cboCodeRessource")->findText(QStringLiteral("RDV.OBJET")), 0);
    // These two choices take DATE_DEBUT and CODE_USER out of the dialog opened below, so they must
    // be made before it.
    vttest::Enfant<QComboBox>(*e, "cboDateDebut")->setCurrentText(QStringLiteral("RDV.DATE_DEBUT"));
    vttest::Enfant<QComboBox>(*e, "cboCodeRessource")->setCurrentText(QStringLiteral("RDV.CODE_USER"));

    // The agenda's own fields, ID_ and SYS_ fields are not offered; PID_ is.
    QuandModal<TFenInitialisationChampsEvts>([](TFenInitialisationChampsEvts* d) {
        // RDV has seven fields. ID_RDV and SYS_AUTEUR are left out by their prefix, DATE_DEBUT and
        // CODE_USER because the agenda already uses them, which leaves 3. HEURE_DEBUT stays since
        // no start hour was chosen.
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItemCount(), 3);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItem(0)->text(0), QStringLiteral("RDV.HEURE_DEBUT"));
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItem(1)->text(0), QStringLiteral("RDV.OBJET"));
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItem(2)->text(0), QStringLiteral("RDV.PID_CLIENT"));
        EXPECT_EQ(vttest::ColonnesCoupees(*vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")), "");
        SelectionneLignes(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag"), {1});
        // Three dialogs are nested here: list, field value, formula. In each handler the next one
        // is set before the click that needs it, and the innermost closes first, handing its text
        // back to the one below.
        QuandModal<TFenInitialisationChampsEvtsPtes>([](TFenInitialisationChampsEvtsPtes* p) {
            QuandModal<TDlgFormule>([](TDlgFormule* f) {
                vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText(QStringLiteral("'D'"));
                vttest::Enfant<QPushButton>(*f, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*p, "btnNouvelleValeur")->click();
            EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*p, "memoNouvelleValeur")->toPlainText(), QStringLiteral("'D'"));
            vttest::Enfant<QPushButton>(*p, "btnOK")->click();
        });
        vttest::Enfant<QToolButton>(*d, "btnModifierDrag")->click();
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*d, "lstChampsDrag")->topLevelItem(1)->text(1), QStringLiteral("'D'"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(*e, "btnIntialisationChampsAgenda")->click();
    // Three fields were listed but only OBJET was given a value, so one record is kept.
    ASSERT_EQ(e->Param.ChampsPostDragDrop.size(), 1u);

    EXPECT_TRUE(G().EnregistreQRB());
    const std::string s = Lu("agenda.qrb");
    // The identifier keys were not chosen by hand: ID_RDV comes from the table. A drag-and-drop
    // record is written as the field, a semicolon and the formula, numbered from 1.
    for (const char* cle : {"FichierQRBevenement=saisie/rdv.qrb\r\n", "TableBDDEvenementsMAJ=RDV\r\n",
                            "ChampDateDebut=RDV.DATE_DEBUT\r\n", "ChampCodeRessource=RDV.CODE_USER\r\n",
                            "ChampIdEvenement=RDV.ID_RDV\r\n", "NomVariable=ID_RDV\r\n",
                            "ChampPostDragDrop1=RDV.OBJET;'D'\r\n"})
        EXPECT_NE(s.find(cle), std::string::npos) << cle << s;
}

} // namespace
