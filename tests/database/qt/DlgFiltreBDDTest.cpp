// The filter builder driven as a user would: rows read from the caller's text and written back,
// rows built with "Ajouter" (operators by type, the four criterion kinds, the formula editor),
// deletions and the two timers, the refusal of unbalanced parentheses, group mode, and the
// inspector rows and service that open it.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BddExemple.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

using Messages = vttest::MessagesInstalles;
using vttest::Elements;

// Gives each test a filled example database, published through the global GestionnaireBDD that the
// dialog reads, two screen zones and a recorder for message boxes. The tests pass their own text
// by pointer and look at it again after OK or Cancel.
class FiltreBDD : public ::testing::Test {
protected:
    FiltreBDD()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        // Added in reverse order, so that the variable list seen sorted in RowsShowWhatWasRead
        // cannot be mere insertion order.
        zones.AjouteLigne("ZONE_B", "Saisie");
        zones.AjouteLigne("ZONE_A", "Saisie");
    }
    // The destructor's body runs before the members are destroyed, so the global is cleared while
    // bdd still exists.
    ~FiltreBDD() override { GestionnaireBDD = nullptr; }

    template <class W>
    W* Controle(TDlgFiltreBDD& d, const char* nom, int numero)
    {
        // A row's controls are named by a fixed stem and the row's number, counted from 0: "Champ"
        // and 2 give "Champ2". The result is null when no such control of type W exists, which
        // some tests use to show that a row or a button is absent.
        return d.findChild<W*>(QString(nom) + QString::number(numero));
    }
    void Choisit(QComboBox* c, const QString& texte)
    {
        // A missing entry would give index -1 and silently clear the selection. The assertion
        // leaves this helper but not the calling test, which goes on with the old choice.
        ASSERT_GE(c->findText(texte), 0) << texte.toStdString();
        c->setCurrentIndex(c->findText(texte));
    }
    // Adds a row and chooses its field and operator; gives the row's number (rows all made by
    // "Ajouter", none deleted).
    int AjouteLigne(TDlgFiltreBDD& d, const QString& champ, const QString& op)
    {
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
        const int n = d.NombreLignes() - 1;
        // The field goes first because its type decides which operators are offered:
        // RowsBuiltByTheUser finds 13 for a text field and 6 for a numeric one.
        Choisit(Controle<QComboBox>(d, "Champ", n), champ);
        Choisit(Controle<QComboBox>(d, "OpRelationnel", n), op);
        return n;
    }
    void Sorte(TDlgFiltreBDD& d, int n, int sorte)
    {
        auto* groupe = Controle<TGroupeRadio>(d, "TypeCritere", n);
        // Clicks the radio button itself, because FixeItemIndex would change the choice without
        // the user-click signal. The order is 0 constant, 1 variable, 2 macro, 3 formula.
        groupe->findChildren<QAbstractButton*>()[sorte]->click();
    }

    TGestionnaireBDD bdd{"T"};
    TListeTabStrings zones;
    Messages messages;
};

TEST_F(FiltreBDD, TextReadIntoRowsIsWrittenBackUnchanged)
{
    // Between them the texts hold parentheses, both connectors, the four criterion kinds, the null
    // tests, an empty constant, an escaped quote and an accented letter given as a single 8-bit
    // character.
    const std::vector<std::string> textes = {
        "(CLIENT.VILLE = 'Paris' OR CLIENT.VILLE %= 'Lyo') AND CLIENT.ACTIF = 'X'",
        "CLIENT.NAISSANCE >= '2024-03-01' AND CLIENT.NOTE IS NOT NULL",
        "CLIENT.NOM = {ZONE_A} OR CLIENT.VILLE <> <LOGIN> AND CLIENT.SOLDE = '0'",
        "CLIENT.NOM = #[{ZONE_A} + 1]# AND CLIENT.NOM = 'l\\'\xEEle'",
        "COMMANDE.DATE IS NULL OR CLIENT.NOM = ''",
    };
    for (const std::string& texte : textes) {
        std::string filtre = texte;
        TDlgFiltreBDD d(nullptr, &filtre, "client;commande", nullptr, &zones);
        d.show();
        // Spoils the caller's text once the rows are loaded. Finding the original again after OK
        // proves that it was rebuilt from the rows and not merely left alone.
        filtre = "changed";
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(filtre, texte);
    }
}

TEST_F(FiltreBDD, RowsShowWhatWasRead)
{
    // Unlike the round trip above, one part does not come back as it was: {RAM:ZONE_A} is shown as
    // ZONE_A and written as {ZONE_A}.
    std::string filtre = "(CLIENT.NAISSANCE = '2023-07-14' OR CLIENT.NOM = {RAM:ZONE_A}) AND CLIENT.ACTIF = ''"
                         " AND CLIENT.SOLDE > '3'";
    TDlgFiltreBDD d(nullptr, &filtre, "client", nullptr, &zones);
    d.show();
    ASSERT_EQ(d.NombreLignes(), 4);
    EXPECT_FALSE(vttest::Enfant<QLabel>(d, "lblAucunFiltre")->isVisible());
    EXPECT_EQ(Controle<QComboBox>(d, "ParentheseOuvrante", 0)->currentText(), "(");
    EXPECT_EQ(Controle<QComboBox>(d, "Champ", 0)->currentText(), "CLIENT.NAISSANCE (D)");
    EXPECT_EQ(Controle<QDateEdit>(d, "OpCritereConstanteDate", 0)->date(), QDate(2023, 7, 14));
    // Each row holds a control for each criterion kind and shows the one that fits. A date field's
    // constant uses the date picker, so the plain edit of the same row is hidden.
    EXPECT_TRUE(Controle<QDateEdit>(d, "OpCritereConstanteDate", 0)->isVisible());
    EXPECT_FALSE(Controle<QLineEdit>(d, "OpCritereConstante", 0)->isVisible());
    EXPECT_EQ(Controle<QComboBox>(d, "OpLogique", 0)->currentText(), "OR");
    auto* variable = Controle<QComboBox>(d, "OpCritereVariable", 1);
    EXPECT_TRUE(variable->isVisible());
    EXPECT_EQ(variable->currentText(), "ZONE_A");
    // The list offers the screen's zones sorted by name, without braces; these are added when the
    // filter is written.
    EXPECT_EQ(Elements(variable), (QStringList{"ZONE_A", "ZONE_B"}));
    EXPECT_EQ(Controle<QComboBox>(d, "ParentheseFermante", 1)->currentText(), ")");
    // A B field compared with '' is shown as an operator of its own, which needs no criterion, so
    // the kind choices are hidden. On OK it turns back into = ''.
    EXPECT_EQ(Controle<QComboBox>(d, "OpRelationnel", 2)->currentText(), plat::VersQString("Décoché"_ansi));
    EXPECT_FALSE(Controle<TGroupeRadio>(d, "TypeCritere", 2)->isVisible());
    // The last row hides its connector; the kind choices wait for the loading timer.
    EXPECT_FALSE(Controle<QComboBox>(d, "OpLogique", 3)->isVisible());
    EXPECT_FALSE(Controle<TGroupeRadio>(d, "TypeCritere", 3)->isEnabled());
    // The timer can fire only while events are processed, so the test has to wait in the event
    // loop instead of checking once.
    EXPECT_TRUE(vttest::Attends([&] { return Controle<TGroupeRadio>(d, "TypeCritere", 3)->isEnabled(); }));
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    EXPECT_EQ(filtre, "(CLIENT.NAISSANCE = '2023-07-14' OR CLIENT.NOM = {ZONE_A}) AND CLIENT.ACTIF = '' AND "
                      "CLIENT.SOLDE > '3'");
}

// A date criterion's calendar names its months and days in French; the date chosen in it is
// written as before.
TEST_F(FiltreBDD, DateCalendarReadsInFrench)
{
    std::string filtre = "CLIENT.NAISSANCE = '2026-12-17'";
    TDlgFiltreBDD d(nullptr, &filtre, "client", nullptr, &zones);
    d.show();
    auto* date = Controle<QDateEdit>(d, "OpCritereConstanteDate", 0);
    ASSERT_NE(date, nullptr);
    // The box shows day/month/year while the filter text holds year-month-day; the two forms must
    // not be mixed up in the expectations.
    EXPECT_EQ(date->text(), "17/12/2026");
    // The arrow at the box's right end opens the calendar.
    QTest::mouseClick(date, Qt::LeftButton, Qt::NoModifier, QPoint(date->width() - 6, date->height() / 2));
    // The calendar opens as a pop-up window of its own, so it is fetched from the application and
    // not from the dialog.
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the calendar pop-up";
    auto* calendrier = popup->findChild<QCalendarWidget*>();
    ASSERT_NE(calendrier, nullptr);
    // Qt gives these object names to the inner parts of its calendar; they are the way to reach
    // the month button and the day grid.
    auto* mois = calendrier->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(mois, nullptr);
    EXPECT_EQ(mois->text(), QString::fromUtf8("décembre"));
    ASSERT_NE(mois->menu(), nullptr);
    QStringList tousMois;
    // The button shows one month, but its menu has an action for each of the twelve, so the whole
    // list can be compared.
    for (const QAction* a : mois->menu()->actions())
        tousMois << a->text();
    EXPECT_EQ(tousMois, QString::fromUtf8("janvier février mars avril mai juin juillet août septembre octobre "
                                          "novembre décembre").split(' '));
    // The grid's model keeps the day names in its row 0. Taking the last seven columns skips the
    // leading column that week numbers would occupy if they were shown.
    const QAbstractItemModel* jours = calendrier->findChild<QTableView*>("qt_calendar_calendarview")->model();
    QStringList entetes;
    for (int c = jours->columnCount() - 7; c < jours->columnCount(); ++c)
        entetes << jours->index(0, c).data().toString();
    EXPECT_EQ(entetes, (QStringList{"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."}));
    // The next day, chosen with the keyboard.
    QTest::keyClick(calendrier->findChild<QTableView*>("qt_calendar_calendarview"), Qt::Key_Right);
    QTest::keyClick(calendrier->findChild<QTableView*>("qt_calendar_calendarview"), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(date->text(), "18/12/2026");
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    EXPECT_EQ(filtre, "CLIENT.NAISSANCE = '2026-12-18'");
}

TEST_F(FiltreBDD, RowsBuiltByTheUser)
{
    // An empty text is valid: the dialog opens without rows and shows the "no filter" label until
    // a row is added.
    std::string filtre;
    TDlgFiltreBDD d(nullptr, &filtre, "client;commande", nullptr, &zones);
    d.show();
    EXPECT_TRUE(vttest::Enfant<QLabel>(d, "lblAucunFiltre")->isVisible());
    EXPECT_EQ(d.windowTitle(), "Filtre fixe");
    // Row 0: (CLIENT.VILLE Contient 'Pa' OR. The first field offered (CLIENT.ACTIF, a B field)
    // has set the kind to "Formule"; choosing another field gives "Constante" back.
    int n = AjouteLigne(d, "CLIENT.VILLE (A)", "Contient");
    EXPECT_EQ(Controle<TGroupeRadio>(d, "TypeCritere", n)->ItemIndex(), 0);
    Sorte(d, n, 0);
    EXPECT_FALSE(vttest::Enfant<QLabel>(d, "lblAucunFiltre")->isVisible());
    // A text field offers the full list, including partial matches such as "Contient"; compare the
    // six operators of the numeric field in row 4.
    EXPECT_EQ(Elements(Controle<QComboBox>(d, "OpRelationnel", n)).size(), 13);
    Choisit(Controle<QComboBox>(d, "ParentheseOuvrante", n), "(");
    Controle<QLineEdit>(d, "OpCritereConstante", n)->setText("Pa");
    // This is the one connector chosen by hand. The rows that follow keep their default, which
    // comes out as AND in the final text.
    Choisit(Controle<QComboBox>(d, "OpLogique", n), "OR");
    // Row 1: COMMANDE.DATE < date)
    n = AjouteLigne(d, "COMMANDE.DATE (D)", "<");
    Sorte(d, n, 0);
    EXPECT_TRUE(Controle<QDateEdit>(d, "OpCritereConstanteDate", n)->isVisible());
    Controle<QDateEdit>(d, "OpCritereConstanteDate", n)->setDate(QDate(2025, 1, 31));
    Choisit(Controle<QComboBox>(d, "ParentheseFermante", n), ")");
    // Row 2: CLIENT.NOM <> {ZONE_B}
    n = AjouteLigne(d, "CLIENT.NOM (A)", "<>");
    Sorte(d, n, 1);
    EXPECT_TRUE(Controle<QComboBox>(d, "OpCritereVariable", n)->isVisible());
    EXPECT_FALSE(Controle<QLineEdit>(d, "OpCritereConstante", n)->isVisible());
    // The list is editable, so the name is entered as text; it would be accepted even if it were
    // not among the entries.
    Controle<QComboBox>(d, "OpCritereVariable", n)->setEditText("ZONE_B");
    // Row 3: CLIENT.NOM = <NOM_UTILISATEUR>
    n = AjouteLigne(d, "CLIENT.NOM (A)", "=");
    Sorte(d, n, 2);
    Choisit(Controle<QComboBox>(d, "OpCritereMacro", n), "<NOM_UTILISATEUR>");
    // Row 4: CLIENT.SOLDE = formula through the formula editor.
    n = AjouteLigne(d, "CLIENT.SOLDE (N)", "=");
    EXPECT_EQ(Elements(Controle<QComboBox>(d, "OpRelationnel", n)), (QStringList{"=", "<>", ">=", ">", "<", "<="}));
    Sorte(d, n, 3);
    auto* bouton = Controle<QToolButton>(d, "BtnCritereFormule", n);
    EXPECT_TRUE(bouton->isVisible());
    // The handler has to be set before the click: the editor is modal, so click() does not return
    // until the handler has closed it.
    vttest::QuandModal<TDlgFormule>([](TDlgFormule* e) {
        EXPECT_EQ(e->windowTitle(), "Filtre fixe");
        ASSERT_TRUE(e->DonneZonesEcran());
        // The formula editor receives the two screen zones that were given to the filter dialog.
        EXPECT_EQ(e->DonneZonesEcran()->DonneNombre(), 2);
        vttest::Enfant<QsciScintilla>(*e, "AdvMemo1")->setText("{ZONE_A} + 1");
        vttest::Enfant<QPushButton>(*e, "btnOK")->click();
    });
    bouton->click();
    // The row shows the bare formula. The #[ ]# marks around it are added when the filter text is
    // written.
    EXPECT_EQ(Controle<QPlainTextEdit>(d, "FmlCritereFormule", n)->toPlainText(), "{ZONE_A} + 1");
    // Row 5: a B field takes a formula criterion for "=", nothing for "Coché".
    n = AjouteLigne(d, "CLIENT.ACTIF (B)", "=");
    // With "=" a B field leaves no choice of kind: the group is hidden and the formula button
    // appears directly. "Coché" then needs no criterion at all, so that button goes too.
    EXPECT_FALSE(Controle<TGroupeRadio>(d, "TypeCritere", n)->isVisible());
    EXPECT_TRUE(Controle<QToolButton>(d, "BtnCritereFormule", n)->isVisible());
    Choisit(Controle<QComboBox>(d, "OpRelationnel", n), plat::VersQString("Coché"_ansi));
    EXPECT_FALSE(Controle<QToolButton>(d, "BtnCritereFormule", n)->isVisible());
    // Row 6: Vide on a memo field.
    AjouteLigne(d, "CLIENT.NOTE (M)", "Vide");
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    // Shows how captions become text: "Contient" gives %=%, "Coché" gives = 'X' and "Vide" gives
    // IS NULL. The last row's connector is not written.
    EXPECT_EQ(filtre, "(CLIENT.VILLE %=% 'Pa' OR COMMANDE.DATE < '2025-01-31') AND CLIENT.NOM <> {ZONE_B} AND "
                      "CLIENT.NOM = <NOM_UTILISATEUR> AND CLIENT.SOLDE = #[{ZONE_A} + 1]# AND CLIENT.ACTIF = 'X' AND "
                      "CLIENT.NOTE IS NULL");
}

TEST_F(FiltreBDD, UnbalancedParenthesesKeepTheDialogOpen)
{
    // One opening parenthesis and no closing one. The reader accepts this text; the balance is
    // checked on OK.
    std::string filtre = "(CLIENT.NOM = 'a'";
    TDlgFiltreBDD d(nullptr, &filtre, "client");
    d.show();
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, std::string("Parenthèses ouvrantes/fermantes non équilibrées"_ansi));
    EXPECT_TRUE(d.isVisible());
    // The refusal comes before anything is written, so the caller's text is unchanged and the same
    // dialog can be corrected and accepted.
    EXPECT_EQ(filtre, "(CLIENT.NOM = 'a'");
    Choisit(Controle<QComboBox>(d, "ParentheseFermante", 0), ")");
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(filtre, "(CLIENT.NOM = 'a')");
}

TEST_F(FiltreBDD, SixteenRowsAtMostAndDeletionsKeepNumbering)
{
    std::string filtre = "CLIENT.NOM = 'a'";
    TDlgFiltreBDD d(nullptr, &filtre, "client");
    d.show();
    // One row read and twenty clicks would make 21 rows; the clicks past the sixteenth row add
    // nothing.
    for (int i = 0; i < 20; ++i)
        vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    EXPECT_EQ(d.NombreLignes(), 16);
    // Each row is deleted under the number it was created with. If the remaining rows were
    // renumbered, the search at n = 8 would find nothing, as the eight rows left would be 0 to 7.
    for (int n = 0; n < 16; ++n)
        Controle<QToolButton>(d, "BtnSupprimer", n)->click();
    EXPECT_EQ(d.NombreLignes(), 0);
    // A deleted row's controls can no longer be found by name, as opposed to being hidden.
    EXPECT_EQ(Controle<QComboBox>(d, "Champ", 3), nullptr);
    // The label comes back through a timer and not within the last deletion, hence the wait.
    EXPECT_TRUE(vttest::Attends([&] { return vttest::Enfant<QLabel>(d, "lblAucunFiltre")->isVisible(); }));
    vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    // Numbers are not used again: the new row is 16 although it is the sole row. The limit of
    // sixteen therefore counts the rows present, not the numbers given out.
    EXPECT_NE(Controle<QComboBox>(d, "Champ", 16), nullptr);
    vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    EXPECT_EQ(filtre, "CLIENT.NOM = 'a'");
    // No rows: OK writes an empty text.
    TDlgFiltreBDD e(nullptr, &filtre, "client");
    e.show();
    // With its one row deleted, the dialog has nothing to check for balance and OK clears the
    // caller's text.
    Controle<QToolButton>(e, "BtnSupprimer", 0)->click();
    vttest::Enfant<QPushButton>(e, "btnOk")->click();
    EXPECT_EQ(filtre, "");
}

TEST_F(FiltreBDD, GroupModeAndFormulasLeftOut)
{
    std::string filtre;
    TDlgFiltreBDD d(nullptr, &filtre, "client");
    // Both options are set after construction and before show(); the title and the controls of the
    // rows added later follow them.
    d.ModeRegroupement = true;
    d.FormuleAutorisee = false;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Regroupement");
    vttest::Enfant<QPushButton>(d, "btnAjouter")->click();
    // Both modes work from the same table but split its virtual fields: NB_CMD is offered for
    // grouping alone, DERNIERE in the normal filter along with the ordinary fields.
    EXPECT_EQ(Elements(Controle<QComboBox>(d, "Champ", 0)), QStringList{"CLIENT.NB_CMD (V)"});
    EXPECT_EQ(Controle<TGroupeRadio>(d, "TypeCritere", 0)->Nombre(), 3);
    // Without formulas the fourth kind is missing from the group and its button is not created at
    // all, so a null result is expected here, not a hidden button.
    EXPECT_EQ(Controle<QToolButton>(d, "BtnCritereFormule", 0), nullptr);
    TDlgFiltreBDD normal(nullptr, &filtre, "client");
    normal.show();
    vttest::Enfant<QPushButton>(normal, "btnAjouter")->click();
    const QStringList champs = Elements(Controle<QComboBox>(normal, "Champ", 0));
    EXPECT_FALSE(champs.contains("CLIENT.NB_CMD (V)"));
    EXPECT_TRUE(champs.contains("CLIENT.DERNIERE (V)"));
    EXPECT_EQ(champs.size(), 9);
}

TEST_F(FiltreBDD, OpensFromTheInspectorRows)
{
    // The inspector opens the dialog through an installed service, so this must come before
    // AdvStringGridButtonClick.
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    grille.valeurs = {{"Table BDD", "client"}, {"Identifiant", "ZONE"}};
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "FiltreFixeBDD";
    ligne.ZonesEcran = &zones;
    std::string cellule = "CLIENT.NOM = 'a'";
    vttest::QuandModal<TDlgFiltreBDD>([this](TDlgFiltreBDD* d) {
        // The global points to the dialog while it is open; it must be null again once the dialog
        // has closed, as checked near the end.
        EXPECT_EQ(DlgFiltreBDD, d);
        EXPECT_EQ(d->windowTitle(), "Filtre fixe");
        // A click on a disabled button does nothing in Qt, so choosing the kind before the loading
        // timer has run would leave the row a constant.
        EXPECT_TRUE(vttest::Attends([&] { return Controle<TGroupeRadio>(*d, "TypeCritere", 0)->isEnabled(); }));
        Sorte(*d, 0, 1);
        Controle<QComboBox>(*d, "OpCritereVariable", 0)->setEditText("ZONE_B");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    // The call returns true when the dialog was accepted and the cell rewritten. After a cancel,
    // further down, it returns false.
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "CLIENT.NOM = {ZONE_B}");
    ligne.TypeEditeur = "FiltreRegroupementBDD";
    vttest::QuandModal<TDlgFiltreBDD>([](TDlgFiltreBDD* d) {
        EXPECT_EQ(d->windowTitle(), "Regroupement");
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    EXPECT_FALSE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(DlgFiltreBDD, nullptr);
    // Removes the service so that it does not stay installed for the tests that run next in the
    // same process.
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

// Each criterion box takes the user's click (nothing lies over it): the constant edit and the
// variable list take typed text, the date picker a date, on a row built with "Ajouter" (the first field
// offered being a B field, whose kind is a formula) and on a row read from the text.
TEST_F(FiltreBDD, CriterionBoxesTakeTheMouseAndTheKeys)
{
    struct Cas {
        const char* filtre;    // empty: a row built with "Ajouter"
        QString champ;
        int sorte;             // -1: the kind the row shows
        const char* controle;
        const char* attendu;
    };
    // A built row starts with an empty criterion, so "Paris" stands alone; a row read from 'a'
    // keeps its text, giving 'aParis'. The -1 cases check that a newly chosen field already shows
    // the right box without a click on the kind.
    const Cas cas[] = {
        {"", "CLIENT.VILLE (A)", -1, "OpCritereConstante", "CLIENT.VILLE = 'Paris'"},
        {"", "CLIENT.NAISSANCE (D)", -1, "OpCritereConstanteDate", "CLIENT.NAISSANCE = '2025-02-01'"},
        {"", "CLIENT.NOM (A)", 1, "OpCritereVariable", "CLIENT.NOM = {Paris}"},
        {"", "CLIENT.NAISSANCE (D)", 0, "OpCritereConstanteDate", "CLIENT.NAISSANCE = '2025-02-01'"},
        {"CLIENT.VILLE = 'a'", "", 0, "OpCritereConstante", "CLIENT.VILLE = 'aParis'"},
        {"CLIENT.NOM = {a}", "", 1, "OpCritereVariable", "CLIENT.NOM = {aParis}"},
        {"CLIENT.NAISSANCE = '2025-01-31'", "", 0, "OpCritereConstanteDate", "CLIENT.NAISSANCE = '2025-02-01'"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.filtre);
        std::string filtre = c.filtre;
        TDlgFiltreBDD d(nullptr, &filtre, "client", nullptr, &zones);
        d.show();
        d.activateWindow();
        // Activation is granted by the window system and may come later, so the test waits for it
        // instead of relying on the call above.
        ASSERT_TRUE(vttest::Attends([&d] { return d.isActiveWindow(); })) << "the dialog active";
        if (!*c.filtre) {
            const int n = AjouteLigne(d, c.champ, "=");
            if (c.sorte >= 0)
                Sorte(d, n, c.sorte);
        }
        QWidget* w = Controle<QWidget>(d, c.controle, 0);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // Gives a built row the same starting date as the row read from text, so the final
        // 2025-02-01 is a real change in both cases.
        if (auto* date = qobject_cast<QDateEdit*>(w); date && !*c.filtre)
            date->setDate(QDate(2025, 1, 31));
        // The click lands on the box itself (nothing lies over it) and gives it the keys.
        const QPoint centre = w->geometry().center();
        QWidget* touche = w->parentWidget()->childAt(centre);
        // childAt() gives the innermost widget, which may be the edit inside a list or a date
        // picker; a descendant of the box is therefore as good as the box.
        ASSERT_TRUE(touche == w || w->isAncestorOf(touche))
            << "the click lands on " << (touche ? touche->objectName().toStdString() : std::string("nothing"));
        // The keys go where the click puts them: the box, or the edit of an editable list.
        QWidget* focus = w;
        if (auto* liste = qobject_cast<QComboBox*>(w)) {
            ASSERT_TRUE(liste->isEditable());
            focus = liste->lineEdit();
        }
        if (qobject_cast<QDateEdit*>(w)) {
            // The date is set directly, not typed, so this case does not depend on which section
            // of the date has the caret.
            qobject_cast<QDateEdit*>(w)->setDate(QDate(2025, 2, 1));
        } else {
            // End puts the caret after the text already there; without it "Paris" could land in
            // front of the "a" or replace it.
            QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
            QApplication::sendEvent(focus, &fin);
            vttest::Tape(focus, "Paris");
        }
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(filtre, c.attendu);
    }
}

} // namespace
