// The query wizard and its two line dialogs driven as a user would, from the inspector's
// "Requete" row: the rebuilt tpl_requete compared with an expected file, the plain criterion that
// becomes a quoted formula, deletions and moves, the empty block, option mode and hidden sorting.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "base/ListeStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FProprietesSelection.h"
#include "database/qt/FPtesTriGeneral.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

using plat::Q;

// Fixture that puts an example database and, through Charge, a loaded document behind the
// program's globals, then lets each test drive the dialogs by their child widgets. What is checked
// is what comes out: the serialised document, the cell text or the record lines. A modal dialog
// holds its caller until it closes, so the script for it is registered with QuandModal before the
// click that opens it, and scripts nest when one dialog opens another.
class AssistantRequete : public ::testing::Test {
protected:
    // The tables are filled in before the address is published, so a dialog built by a test finds
    // a complete database.
    AssistantRequete()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
    }
    // The destructor body runs before the members are destroyed, so both globals are cleared while
    // bdd and doc still exist. StructureQRBCourante is reset even for tests that never called
    // Charge.
    ~AssistantRequete() override
    {
        GestionnaireBDD = nullptr;
        StructureQRBCourante = nullptr;
    }
    // Returns void because the ASSERT macros leave the function with a bare return. The block is
    // looked up after loading, since etape points to a block found in doc.
    void Charge(const std::string& fichier)
    {
        ASSERT_TRUE(doc.ChargeTexte(vttest::ReadBytes(vttest::DataDir() / "database" / fichier)));
        StructureQRBCourante = &doc;
        etape = doc.TrouveBloc("tpl_traitement", 0);
        ASSERT_TRUE(etape);
    }
    // The whole document is serialised, so a comparison also catches a change outside the query
    // block. EXPECT is used here because a function that returns a value cannot hold an ASSERT.
    std::string Texte()
    {
        std::string t;
        EXPECT_TRUE(doc.Serialise(t));
        return t;
    }
    // findText gives -1 for an absent text and setCurrentIndex(-1) would just empty the choice, so
    // the entry is checked first and its text printed on failure.
    static void Choisit(QComboBox* c, const QString& texte)
    {
        ASSERT_GE(c->findText(texte), 0) << texte.toStdString();
        c->setCurrentIndex(c->findText(texte));
    }
    // setSelected adds to the selection in a multi-selection view, so the old one is cleared first
    // to leave exactly one row for the buttons to act on.
    static void Selectionne(QTreeWidget* vue, int ligne)
    {
        vue->clearSelection();
        vue->topLevelItem(ligne)->setSelected(true);
    }
    // First column only, from top to bottom, which is enough to check both the order and the
    // column names.
    static QStringList Lignes(QTreeWidget* vue)
    {
        QStringList l;
        for (int i = 0; i < vue->topLevelItemCount(); ++i)
            l << vue->topLevelItem(i)->text(0);
        return l;
    }

    TGestionnaireBDD bdd{"T"};
    TStructureQRB doc;
    TtplBlocQRB* etape = nullptr;
    // Message boxes are answered from its `reponses`, in order, and the texts shown are read back
    // from its `messages`.
    vttest::MessagesInstalles messages;
};

// Goes from a row that says "Non" to a complete query block. The outer script works the wizard and
// registers the script of each line dialog just before pressing the button that opens it.
TEST_F(AssistantRequete, BuildsTheDefaultQueryFromTheInspectorRow)
{
    Charge("requete.qrb");
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    // The wizard's table comes from the neighbouring "Tables BDD" row: with client there, the
    // field choices below open on CLIENT.ACTIF.
    grille.valeurs = {{"Tables BDD", "client"}};
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "Requete";
    ligne.BlocQRB = etape;
    std::string cellule = "Non";
    vttest::QuandModal<TFenAssistantRequete>([](TFenAssistantRequete* a) {
        EXPECT_EQ(FenAssistantRequete, a);
        EXPECT_EQ(a->windowTitle(), Q("Assistant requête"_ansi));
        EXPECT_EQ(a->maximumHeight(), 105);
        // click() emits clicked as a user's press does, where setChecked would emit only toggled.
        // Ticking the box unfolds the window from a maximum height of 105 to 600.
        vttest::Enfant<QCheckBox>(*a, "cacRequeteDefautOk")->click();
        EXPECT_EQ(a->maximumHeight(), 600);
        // isVisibleTo tells whether the widget would show inside its dialog, whatever the state of
        // the window itself.
        EXPECT_TRUE(vttest::Enfant<TGroupeRadio>(*a, "grpMemorisationRequete")->isVisibleTo(a));
        vttest::Enfant<QLineEdit>(*a, "edtTitre")->setText("Recherche");
        vttest::QuandModal<TFenProprietesSelection>([](TFenProprietesSelection* s) {
            EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboChamps")->currentText(), "CLIENT.ACTIF");
            EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboOperateurRelationnel")->currentText(), Q("Aucun opérateur"_ansi));
            EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboOperateurLogique")->currentText(), "ET");
            // Must be checked at once: the button opens disabled and becomes enabled a little
            // later, which the next line waits for.
            EXPECT_FALSE(vttest::Enfant<QPushButton>(*s, "btnCritereDefaut")->isEnabled());
            EXPECT_TRUE(vttest::Attends([s] { return vttest::Enfant<QPushButton>(*s, "btnCritereDefaut")->isEnabled(); }));
            Choisit(vttest::Enfant<QComboBox>(*s, "cboChamps"), "CLIENT.VILLE");
            Choisit(vttest::Enfant<QComboBox>(*s, "cboOperateurRelationnel"), "Contient");
            vttest::Enfant<QCheckBox>(*s, "cacParentheseOuvrante")->setChecked(true);
            vttest::Enfant<QPushButton>(*s, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*a, "btnAjouterCritere")->click();
        vttest::QuandModal<TFenProprietesTri>([](TFenProprietesTri* t) {
            Choisit(vttest::Enfant<QComboBox>(*t, "cboChamps"), "CLIENT.NOM");
            Choisit(vttest::Enfant<QComboBox>(*t, "cboSensTri"), "Descendant");
            vttest::Enfant<QPushButton>(*t, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*a, "btnAjouterTri")->click();
        // Buttons are taken by position, so this relies on the order in which the group creates
        // them. The third choice is the one that brings up the list of possible fields.
        vttest::Enfant<TGroupeRadio>(*a, "grpChampsRequetables")->findChildren<QAbstractButton*>()[2]->click();
        auto* lstChampsPossibles = vttest::Enfant<QListWidget>(*a, "lstChampsPossibles");
        EXPECT_TRUE(lstChampsPossibles->isVisibleTo(a));
        // An exact match keeps a longer name that merely contains CLIENT.NOM from being picked.
        lstChampsPossibles->setCurrentRow(lstChampsPossibles->row(
            lstChampsPossibles->findItems("CLIENT.NOM", Qt::MatchExactly).front()));
        vttest::Enfant<QPushButton>(*a, "btnAjouterChampRequetable")->click();
        // Second choice of the group; the next test finds it again as ItemIndex 1 when it opens
        // the expected file.
        vttest::Enfant<TGroupeRadio>(*a, "grpMemorisationRequete")->findChildren<QAbstractButton*>()[1]->click();
        vttest::Enfant<QPushButton>(*a, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "Oui");
    // Compared byte for byte. The expected file is also the starting document of the next test, so
    // changing it affects both.
    EXPECT_EQ(Texte(), vttest::ReadBytes(vttest::DataDir() / "database" / "requete.attendu.qrb"));
    // The global points to the wizard while it is open, as checked at the start of the script, and
    // is null again once it has closed.
    EXPECT_EQ(FenAssistantRequete, nullptr);
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

// Starts from the query the previous test builds, adds one awkward filter line, and follows the
// dialog's records and its tree through editing, moving, deleting and cancelling.
TEST_F(AssistantRequete, EditsDeletesAndMovesTheLines)
{
    Charge("requete.attendu.qrb");
    // The parts are column, relational operator, criterion and logical operator. Each one is
    // chosen to hit a special case: a column outside client, an operator missing from the list, a
    // bare text and the word OU.
    etape->ChercheBloc("tpl_requete", true)->EcritParametre("FiltreLigne2", "AUTRE.COLONNE,0;~~,0,1;abc,0;OU,0;;");
    std::string resultat = "?";
    // The wizard is built but never run modally, so the test presses its buttons directly. The "?"
    // in resultat would show any write made to it.
    TFenAssistantRequete a(nullptr, &resultat, etape, "client", nullptr, true, false, false);
    EXPECT_TRUE(vttest::Enfant<QCheckBox>(a, "cacRequeteDefautOk")->isChecked());
    EXPECT_EQ(vttest::Enfant<TGroupeRadio>(a, "grpMemorisationRequete")->ItemIndex(), 1);
    EXPECT_EQ(vttest::Enfant<QListWidget>(a, "lstChampsRequetables")->count(), 1);
    ASSERT_EQ(Lignes(vttest::Enfant<QTreeWidget>(a, "lstListeCritereSelection")), (QStringList{"CLIENT.VILLE", "AUTRE.COLONNE"}));
    // A plain criterion shows quoted and is stored as a formula on the first OK; an unknown
    // column opens on the first entry; an unknown operator survives; "OU" becomes "||".
    Selectionne(vttest::Enfant<QTreeWidget>(a, "lstListeCritereSelection"), 1);
    vttest::QuandModal<TFenProprietesSelection>([](TFenProprietesSelection* s) {
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*s, "memoCritereDefaut")->toPlainText(), "'abc'");
        // The two kinds of unknown value differ: the column falls back on the first entry, while
        // the operators show nothing, index -1.
        EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboChamps")->currentText(), "CLIENT.ACTIF");
        EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboOperateurRelationnel")->currentIndex(), -1);
        EXPECT_EQ(vttest::Enfant<QComboBox>(*s, "cboOperateurLogique")->currentIndex(), -1);
        vttest::Enfant<QPushButton>(*s, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(a, "btnModifierCritere")->click();
    // OK was pressed without touching anything, yet the record is rewritten: AUTRE.COLONNE takes
    // the entry shown, CLIENT.ACTIF; ~~ stays although its combo showed nothing; abc becomes
    // #['abc']#; OU becomes ||.
    EXPECT_EQ(a.Filtres()[1]->DonneLigne(), "CLIENT.ACTIF,0;~~,0,1;#['abc']#,0;||,0;;");
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(a, "lstListeCritereSelection"))[1], "CLIENT.ACTIF");
    // Moves keep the records parallel; up on the first row does nothing.
    vttest::Enfant<QPushButton>(a, "btn_critere_position_debut")->click();
    // The moved row went from 1 to 0 and stays selected, so the next button acts on the same line.
    EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(a, "lstListeCritereSelection")), (QStringList{"CLIENT.ACTIF", "CLIENT.VILLE"}));
    vttest::Enfant<QPushButton>(a, "btn_critere_recule_un")->click();
    // Read from the records rather than the tree, to show that both lists moved together.
    EXPECT_EQ(a.Filtres()[0]->Colonne, "CLIENT.ACTIF");
    // Deleting asks first.
    messages.reponses = {false, true};
    // The first answer is No and both lines stay; the second click gets Yes. The selection is
    // still on CLIENT.ACTIF, hence the name in the message.
    vttest::Enfant<QPushButton>(a, "btnSupprimerCritere")->click();
    EXPECT_EQ(a.Filtres().size(), 2u);
    EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression de la colonne <CLIENT.ACTIF>");
    EXPECT_EQ(messages.messages.back().titre, "Suppression");
    vttest::Enfant<QPushButton>(a, "btnSupprimerCritere")->click();
    ASSERT_EQ(a.Filtres().size(), 1u);
    EXPECT_EQ(a.Filtres()[0]->Colonne, "CLIENT.VILLE");
    // After a deletion the remaining row is selected, so the buttons still have a line to act on.
    EXPECT_EQ(vues_listes::LignesSelectionnees(vttest::Enfant<QTreeWidget>(a, "lstListeCritereSelection")), std::vector<int>{0});
    // Cancel changes nothing.
    const std::string avant = Texte();
    // The text was taken after the edits and just before this click, so the comparison covers what
    // Cancel itself does; resultat must still hold its "?" as well.
    vttest::Enfant<QPushButton>(a, "btnAnnuler")->click();
    EXPECT_EQ(Texte(), avant);
    EXPECT_EQ(resultat, "?");
}

// Opens the wizard on one step in three states: with a query block that has no parameters, in
// option mode and cancelled, then in option mode and accepted.
TEST_F(AssistantRequete, EmptyBlockOptionModeAndHiddenSorting)
{
    Charge("requete.qrb");
    // An empty block is not the same as no block, but the wizard must open on it as if there were
    // no query: box unticked and window folded.
    etape->InsereBlocApres(new TtplBlocQRB("tpl_requete", &doc, etape), "tpl_config");
    std::string resultat;
    {
        TFenAssistantRequete a(nullptr, &resultat, etape, "client", nullptr, false, false, false);
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(a, "cacRequeteDefautOk")->isChecked());
        EXPECT_EQ(a.maximumHeight(), 105);
        EXPECT_FALSE(vttest::Enfant<TGroupeRadio>(a, "grpMemorisationRequete")->isVisibleTo(&a));
        vttest::Enfant<QPushButton>(a, "btnOK")->click();
    }
    EXPECT_EQ(resultat, "Non");
    // OK with the box unticked removes the block from the step instead of leaving it empty.
    EXPECT_EQ(etape->ChercheBloc("tpl_requete", true), nullptr);
    {
        // A marker value, so that a write made by the cancelled dialog would show.
        resultat = "avant";
        TFenAssistantRequete a(nullptr, &resultat, etape, "client", nullptr, false, true, true);
        EXPECT_TRUE(vttest::Enfant<QLabel>(a, "lblOption")->isVisibleTo(&a));
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(a, "cacRequeteDefautOk")->isVisibleTo(&a));
        EXPECT_TRUE(vttest::Enfant<QLabel>(a, "blocInfos")->isVisibleTo(&a));
        // In option mode the box gives way to a label, and the button text itself says that
        // continuing means having a query.
        EXPECT_EQ(vttest::Enfant<QPushButton>(a, "btnOK")->text(), Q("Continuer AVEC requête"_ansi));
        EXPECT_FALSE(vttest::Enfant<QTreeWidget>(a, "lstListeCritereTri")->isVisibleTo(&a));
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(a, "cacAjoutTri")->isChecked());
        vttest::Enfant<QPushButton>(a, "btnAnnuler")->click();
        EXPECT_EQ(resultat, "avant");
        // A second dialog, because the first was closed by its Cancel button. The step still has
        // no query block at this point.
        TFenAssistantRequete b(nullptr, &resultat, etape, "client", nullptr, false, true, true);
        vttest::Enfant<QPushButton>(b, "btnOK")->click();
    }
    EXPECT_EQ(resultat, "Oui");
    TtplBlocQRB* requete = etape->ChercheBloc("tpl_requete", true);
    ASSERT_TRUE(requete);
    // Nobody set these two: with sorting hidden, cacAjoutTri is unticked and OK stores both
    // permissions as "0".
    EXPECT_EQ(requete->LitParametre("AjoutLigneTriAutorise"), "0");
    EXPECT_EQ(requete->LitParametre("SupprimeLigneTriAutorise"), "0");
}

// The dialog gets a list of names instead of a table. Names are shown in upper case and sorted, so
// zone_b and Zone_A come out as ZONE_A, ZONE_B.
TEST_F(AssistantRequete, SortLineGivenNamesHidesTheDirection)
{
    TListeStrings noms;
    noms.Ajoute("zone_b");
    noms.Ajoute("Zone_A");
    TStructTmpTri tri("ZONE_B(D)");
    TFenProprietesTri t(nullptr, &tri, "", nullptr, &noms);
    EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(t, "cboChamps")), (QStringList{"ZONE_A", "ZONE_B"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(t, "cboChamps")->currentText(), "ZONE_B");
    EXPECT_FALSE(vttest::Enfant<QComboBox>(t, "cboSensTri")->isVisibleTo(&t));
    vttest::Enfant<QComboBox>(t, "cboChamps")->setCurrentIndex(0);
    vttest::Enfant<QPushButton>(t, "btnOK")->click();
    // Only the name changes: the D given in ZONE_B(D) survives although its combo was hidden.
    EXPECT_EQ(tri.DonneLigne(), "ZONE_A(D)");
}

// Runs the sort list from two kinds of inspector row, one offering the table's columns with a
// direction, the other offering the names carried by the row.
TEST_F(AssistantRequete, FixedSortOpensFromTheInspectorRows)
{
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    grille.valeurs = {{"Tables BDD", "client"}};
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "Tri";
    // Format of the cell: field, then direction in brackets, with lines separated by semicolons.
    // Each line becomes a row with the direction in column 1.
    std::string cellule = "CLIENT.NOM(D);CLIENT.VILLE(A)";
    vttest::QuandModal<TFenPtesTriGeneral>([](TFenPtesTriGeneral* t) {
        EXPECT_EQ(FenPtesTriGeneral, t);
        EXPECT_EQ(t->windowTitle(), "Tri fixe");
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*t, "lstTri")->topLevelItemCount(), 2);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*t, "lstTri")->topLevelItem(0)->text(1), "D");
        vttest::QuandModal<TFenProprietesTri>([](TFenProprietesTri* l) {
            EXPECT_TRUE(vttest::Enfant<QComboBox>(*l, "cboSensTri")->isVisibleTo(l));
            Choisit(vttest::Enfant<QComboBox>(*l, "cboChamps"), "CLIENT.SOLDE");
            vttest::Enfant<QPushButton>(*l, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*t, "btnAjouter")->click();
        // The added line went to the end, after rows 0 and 1, so it is selected at index 2 before
        // being sent to the top.
        vttest::Enfant<QTreeWidget>(*t, "lstTri")->topLevelItem(2)->setSelected(true);
        t->findChild<QPushButton*>("btnPositionDebut")->click();
        vttest::Enfant<QPushButton>(*t, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    // The new line comes first. Its direction was never chosen in the script, so A is the default.
    EXPECT_EQ(cellule, "CLIENT.SOLDE(A);CLIENT.NOM(D);CLIENT.VILLE(A)");
    // The field list of the other row: no direction, the row's names only.
    TListeStrings noms;
    noms.Ajoute("ZONE_A");
    ligne.TypeEditeur = "TriDeplacementMagnetoscope";
    ligne.ChampsTri = &noms;
    vttest::QuandModal<TFenPtesTriGeneral>([](TFenPtesTriGeneral* t) {
        vttest::QuandModal<TFenProprietesTri>([](TFenProprietesTri* l) {
            EXPECT_FALSE(vttest::Enfant<QComboBox>(*l, "cboSensTri")->isVisibleTo(l));
            EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(*l, "cboChamps")), QStringList{"ZONE_A"});
            vttest::Enfant<QPushButton>(*l, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*t, "btnAjouter")->click();
        vttest::Enfant<QPushButton>(*t, "btnOK")->click();
    });
    // Emptied so that the list opens without lines and the result holds only the one added.
    cellule.clear();
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    // The direction is written even though its combo was hidden; a new line gets A.
    EXPECT_EQ(cellule, "ZONE_A(A)");
    // Takes the dialog service away again, so that later tests do not start with it installed.
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

} // namespace
