// The formula order dialog driven as a user would: rows moved, added through the zone chooser
// and the formula editor, edited, deleted, the type changed, and the QRB text it leaves.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "../EnvironnementFormules.h"
#include "AideDialoguesFormules.h"
#include "base/ListeTabStrings.h"
#include "formula/TextesDialogues.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FOrdonnerFormules.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"

using namespace plat::litteraux;

namespace {

// Shared starting point of the tests: a QRB structure loaded from QrbFormules and published
// through the global StructureQRBCourante, next to the objects whose recorded messages and marks
// the tests read back. Each test builds its own, so a change to the document in one test can't
// reach another.
struct Ouvert {
    EnvironnementFormules env;
    MessagesFormules messages;
    MarquesQRB marques;
    TStructureQRB d;
    Ouvert()
    {
        d.ChargeTexte(QrbFormules);
        StructureQRBCourante = &d;
    }
    TtplBlocQRB* Traitement() { return d.TrouveBloc("tpl_traitement", 0); }
    // Dereferences the result of Traitement() unchecked, so the text loaded by the constructor
    // must hold at least one tpl_traitement block.
    TtplBlocQRB* Contexte() { return Traitement()->ChercheBloc("tpl_contexte", true); }
};

// Copies both columns of the top-level rows into plain string pairs, in display order, so that a
// whole list can be compared with an L literal in one check: content, order and row count
// together.
std::vector<std::pair<std::string, std::string>> Lignes(const QTreeWidget* liste)
{
    std::vector<std::pair<std::string, std::string>> l;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        l.emplace_back(plat::DepuisQString(liste->topLevelItem(i)->text(0)),
                       plat::DepuisQString(liste->topLevelItem(i)->text(1)));
    return l;
}

// Makes a row current without a mouse click. topLevelItem gives null for an index out of range,
// and the ASSERT then leaves this helper only: the calling test carries on with its former
// selection.
void Selectionne(TFenOrdonnerFormules& dlg, int ligne)
{
    QTreeWidgetItem* item = vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")->topLevelItem(ligne);
    ASSERT_NE(item, nullptr);
    vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")->setCurrentItem(item);
}

using L = std::vector<std::pair<std::string, std::string>>;

} // namespace

// Covers the state on opening and the path where nothing is changed. The dialog is given the
// tpl_traitement block here, while other tests give it the tpl_contexte block; both show the same
// three rows for type 0.
TEST(FenOrdonnerFormules, FenetreEtLignes)
{
    Ouvert o;
    TFenOrdonnerFormules dlg(nullptr, o.Traitement());
    dlg.show();
    // The global of the same name must point to the dialog while it is open.
    EXPECT_EQ(FenOrdonnerFormules, &dlg);
    EXPECT_EQ(dlg.windowTitle(), plat::VersQString("Liste des formules/styles"_ansi));
    ASSERT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->count(), 4);
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->itemText(1), plat::VersQString("Formules création"_ansi));
    EXPECT_EQ(vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->currentIndex(), 0);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")->headerItem()->text(0), "Zone destinataire");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")->headerItem()->text(1), "Formule/style");
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")->columnWidth(0), 300);
    EXPECT_EQ(vttest::Enfant<QToolButton>(dlg, "btnAjouterFormule")->toolTip(), "Ajouter formule/style");
    EXPECT_EQ(vttest::Enfant<QPushButton>(dlg, "btnOK")->text(), "Ok");
    // The block holds four tpl_fml entries but three rows are expected:
    // #ForcerRecalcul[FICHE;{A};{B}] has no "{zone}=" part and isn't listed. For the others,
    // {B}={A} + 1 is split into the zone "B" and the formula "{A} + 1".
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"A", "1"}, {"B", "{A} + 1"}, {"c", "'x'"}}));
    // Changing the index reloads the list at once. With nothing modified, the switch must not ask
    // to save, which the empty message list checks further down.
    vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->setCurrentIndex(2);
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"A", "'&'"}}));
    vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->setCurrentIndex(3);
    EXPECT_TRUE(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")).empty());
    // "Ok" without a change stores nothing and marks nothing.
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(o.messages.messages.empty());
    EXPECT_TRUE(o.marques.marques.empty());
    EXPECT_EQ(ContenuDocument(o.d), QrbFormules);
}

// Moves act on the rows of the dialog alone; the document is rewritten once, on Ok.
TEST(FenOrdonnerFormules, DeplacementsPuisOk)
{
    Ouvert o;
    TFenOrdonnerFormules dlg(nullptr, o.Contexte());
    dlg.show();
    // Trace of the order, starting from A, B, c with c selected: to the start gives c, A, B; down
    // one gives A, c, B; to the end gives A, B, c; two steps up give c, A, B. The third step up
    // changes nothing. The selection follows the moved row throughout, so no new selection is
    // needed between clicks.
    Selectionne(dlg, 2);
    vttest::Enfant<QToolButton>(dlg, "btnPositionDebut")->click();
    EXPECT_EQ(dlg.LigneSelectionnee(), 0);
    vttest::Enfant<QToolButton>(dlg, "btnDescendUn")->click();
    EXPECT_EQ(dlg.LigneSelectionnee(), 1);
    vttest::Enfant<QToolButton>(dlg, "btnPositionFin")->click();
    vttest::Enfant<QToolButton>(dlg, "btnMonteUn")->click();
    vttest::Enfant<QToolButton>(dlg, "btnMonteUn")->click();
    vttest::Enfant<QToolButton>(dlg, "btnMonteUn")->click(); // already first
    EXPECT_EQ(dlg.LigneSelectionnee(), 0);
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"c", "'x'"}, {"A", "1"}, {"B", "{A} + 1"}}));
    // The rows are already reordered here, yet the document must still be the loaded text.
    EXPECT_EQ(ContenuDocument(o.d), QrbFormules);
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    // One mark for the whole save, however many moves came before it.
    EXPECT_EQ(o.marques.marques, std::vector<bool>{true});
    // The reordered formulas are written into the places the listed formulas held, taken in order:
    // c goes where A was, A where B was, B where c was. The unlisted #ForcerRecalcul line and the
    // note keep their positions, so a save can't lose or shift what the dialog doesn't show.
    EXPECT_EQ(ContenuDocument(o.d), vttest::RemplacePremier(QrbFormules,
                                             "            [tpl_fml]{A}=1[/tpl_fml]\r\n"
                                             "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
                                             "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"
                                             "            /* note */\r\n"
                                             "            [tpl_fml]{c}='x'[/tpl_fml]\r\n",
                                             "            [tpl_fml]{c}='x'[/tpl_fml]\r\n"
                                             "            [tpl_fml]#ForcerRecalcul[FICHE;{A};{B}][/tpl_fml]\r\n"
                                             "            [tpl_fml]{A}=1[/tpl_fml]\r\n"
                                             "            /* note */\r\n"
                                             "            [tpl_fml]{B}={A} + 1[/tpl_fml]\r\n"));
}

// Type 1 has no block in the loaded text, so the first formula added has to create
// tpl_formule_creation.
TEST(FenOrdonnerFormules, AjoutDansUnBlocManquant)
{
    Ouvert o;
    TFenOrdonnerFormules dlg(nullptr, o.Traitement());
    dlg.show();
    vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->setCurrentIndex(1);
    // Cancelled in the chooser, then in the editor: no row.
    QuandModal<TFenChoixZoneDestination>([](TFenChoixZoneDestination& c) { vttest::Enfant<QPushButton>(c, "btnAnnuler")->click(); });
    // The handler is set up before the click, because the chooser opens and closes within the
    // click itself.
    vttest::Enfant<QToolButton>(dlg, "btnAjouterFormule")->click();
    QuandModal<TFenChoixZoneDestination>([](TFenChoixZoneDestination& c) {
        // The editor is opened by the chooser's "Suivant" button, so its handler must be in place
        // before that button is clicked; hence the nesting.
        QuandModal<TDlgFormule>([](TDlgFormule& e) { vttest::Enfant<QPushButton>(e, "btnAnnuler")->click(); });
        vttest::Enfant<QPushButton>(c, "btnOK")->click();
    });
    vttest::Enfant<QToolButton>(dlg, "btnAjouterFormule")->click();
    EXPECT_TRUE(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")).empty());

    QuandModal<TFenChoixZoneDestination>([&](TFenChoixZoneDestination& c) {
        EXPECT_EQ(c.windowTitle(), "Choix type Formule");
        EXPECT_EQ(vttest::Enfant<QPushButton>(c, "btnOK")->text(), "Suivant");
        ASSERT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->count(), 3);
        // The order expected is A, b, C, whereas a plain byte comparison would put b last.
        EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->itemText(0), "A");
        EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->itemText(1), "b");
        EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->itemText(2), "C");
        EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->currentIndex(), 0);
        vttest::Enfant<QComboBox>(c, "cboZonesDestination")->setCurrentIndex(2);
        QuandModal<TDlgFormule>([&](TDlgFormule& e) {
            // An addition starts from an empty editor; an edit starts from the formula of the row.
            EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->text()), "");
            // The dialog was built from the tpl_traitement block alone, but the editor must
            // receive the context block inside it as well.
            EXPECT_EQ(e.BlocContexte, o.Contexte());
            EXPECT_EQ(e.BlocTraitement, o.Traitement());
            // Fatal check, since the next line dereferences the pointer.
            ASSERT_NE(e.DonneZonesEcran(), nullptr);
            EXPECT_EQ(e.DonneZonesEcran()->DonneNombre(), 3);
            EXPECT_EQ(e.DonneZonesBDD(), nullptr);
            EXPECT_EQ(e.DonneZonesAscii(), nullptr);
            vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("#DateCourante[]");
            vttest::Enfant<QPushButton>(e, "btnOK")->click();
        });
        // This click opens the editor, so the handler above runs inside it and the chooser closes
        // after the editor has.
        vttest::Enfant<QPushButton>(c, "btnOK")->click();
    });
    vttest::Enfant<QToolButton>(dlg, "btnAjouterFormule")->click();
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"C", "#DateCourante[]"}}));
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(o.marques.marques, std::vector<bool>{true});
    // The new block is inserted ahead of tpl_formule_toujours, with its own opening and closing
    // tags, the indentation of its neighbours and CRLF line ends. The rest of the text is
    // untouched.
    EXPECT_EQ(ContenuDocument(o.d), vttest::RemplacePremier(QrbFormules, "    [tpl_contexte]\r\n        [tpl_formule_toujours]\r\n",
                                             "    [tpl_contexte]\r\n        [tpl_formule_creation]\r\n"
                                             "            [tpl_fml]{C}=#DateCourante[][/tpl_fml]\r\n"
                                             "        [/tpl_formule_creation]\r\n        [tpl_formule_toujours]\r\n"));
}

// Follows pending changes through both answers to the save question: refused, they are dropped;
// accepted, they reach the document before the other type is shown.
TEST(FenOrdonnerFormules, ModificationSuppressionEtChangementDeType)
{
    Ouvert o;
    TFenOrdonnerFormules dlg(nullptr, o.Contexte());
    dlg.show();
    // Edit through a double click.
    QuandModal<TDlgFormule>([](TDlgFormule& e) {
        EXPECT_EQ(plat::DepuisQString(vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->text()), "{A} + 1");
        vttest::Enfant<QsciScintilla>(e, "AdvMemo1")->setText("{A} + 2");
        vttest::Enfant<QPushButton>(e, "btnOK")->click();
    });
    Selectionne(dlg, 1);
    const QTreeWidget* liste = vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules");
    // visualItemRect gives viewport coordinates, so the double click must be sent to the viewport
    // and not to the tree widget. The dialog has to be shown first for the row to have a place on
    // screen.
    DoubleClic(liste->viewport(), liste->visualItemRect(liste->topLevelItem(1)).center());
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"A", "1"}, {"B", "{A} + 2"}, {"c", "'x'"}}));
    // Deletion answered No, then Yes.
    Selectionne(dlg, 0);
    // Answers are consumed in order, false being No. The refused deletion leaves row A selected,
    // so the second click needs no new selection.
    o.messages.reponses = {false, true};
    vttest::Enfant<QToolButton>(dlg, "btnSupprimer")->click();
    vttest::Enfant<QToolButton>(dlg, "btnSupprimer")->click();
    ASSERT_EQ(o.messages.messages.size(), 2u);
    EXPECT_EQ(o.messages.messages[0].genre, plat::GenreMessage::Question);
    EXPECT_EQ(o.messages.messages[0].titre, "Suppression");
    EXPECT_EQ(o.messages.messages[0].texte, "Confirmer la suppression <A>");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"B", "{A} + 2"}, {"c", "'x'"}}));
    // Type changed after the changes, answered No: the document is unchanged.
    o.messages.reponses = {false};
    // The edit of B and the deletion of A are still pending, so the switch asks its question: the
    // third message, after the two for the deletion.
    vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->setCurrentIndex(2);
    ASSERT_EQ(o.messages.messages.size(), 3u);
    EXPECT_EQ(o.messages.messages[2].titre, "Sauver");
    EXPECT_EQ(o.messages.messages[2].texte, "Confirmer les modifications");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")), (L{{"A", "'&'"}}));
    EXPECT_EQ(ContenuDocument(o.d), QrbFormules);
    EXPECT_TRUE(o.marques.marques.empty());
    // Changed again, answered Yes: the style block is stored and the QRB marked; Annuler then
    // stores nothing more.
    Selectionne(dlg, 0);
    vttest::Enfant<QToolButton>(dlg, "btnSupprimer")->click(); // no answer left: No
    Selectionne(dlg, 0);
    // Two answers are needed: the first confirms the deletion, the second the save asked for by
    // the type change below.
    o.messages.reponses = {true, true};
    vttest::Enfant<QToolButton>(dlg, "btnSupprimer")->click();
    vttest::Enfant<QComboBox>(dlg, "cboTypeFormules")->setCurrentIndex(0);
    // A single mark, as the save refused earlier left none.
    EXPECT_EQ(o.marques.marques, std::vector<bool>{true});
    // Only the style line is gone. {A}=1 and {B}={A} + 1 are still there, which shows that the
    // changes refused earlier don't come back with this save.
    const std::string attendu = vttest::RemplacePremier(QrbFormules, "            [tpl_style]{A}='&'[/tpl_style]\r\n", "");
    EXPECT_EQ(ContenuDocument(o.d), attendu);
    Selectionne(dlg, 0);
    // Moving the first row to the end leaves a real pending change, so the comparison after
    // Annuler proves that it is discarded.
    vttest::Enfant<QToolButton>(dlg, "btnPositionFin")->click();
    vttest::Enfant<QPushButton>(dlg, "btnAnnuler")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(ContenuDocument(o.d), attendu);
}

// Uses the second tpl_traitement block, which gives no row for type 0, and then takes away the
// current structure to empty the chooser.
TEST(FenOrdonnerFormules, SansContexteNiZone)
{
    Ouvert o;
    TFenOrdonnerFormules dlg(nullptr, o.d.TrouveBloc("tpl_traitement", 1));
    dlg.show();
    EXPECT_TRUE(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")).empty());
    // An empty zone list: "Suivant" ends the adding without a row.
    StructureQRBCourante = nullptr;
    // The structure is withdrawn after the dialog was built, and the chooser still comes up empty:
    // its zones depend on StructureQRBCourante at the time of adding.
    QuandModal<TFenChoixZoneDestination>([](TFenChoixZoneDestination& c) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(c, "cboZonesDestination")->count(), 0);
        vttest::Enfant<QPushButton>(c, "btnOK")->click();
        // With no zone to choose, the OK button closes the chooser as Rejected, so no editor is
        // opened.
        EXPECT_EQ(c.result(), QDialog::Rejected);
    });
    vttest::Enfant<QToolButton>(dlg, "btnAjouterFormule")->click();
    EXPECT_TRUE(Lignes(vttest::Enfant<QTreeWidget>(dlg, "lstListeFormules")).empty());
    // Ok on an empty, unmodified list is accepted but must not create a block or mark the QRB.
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(o.marques.marques.empty());
    EXPECT_EQ(ContenuDocument(o.d), QrbFormules);
}
