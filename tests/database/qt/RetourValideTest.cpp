// Return presses OK in the database dialogs: for each dialog, the focus is put on each control
// the user can reach with Tab (buttons and multi-line texts aside, they take Return themselves)
// and Return accepts the dialog, opening no other window on the way.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../BddExemple.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FChoixTableLiee.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FParamNotification.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/FTraductionTable.h"
#include "database/qt/FTriggers.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

// The model a dialog works on, made anew for each key press.
struct Modele {
    // Publishes the model through the globals GestionnaireBDD and ParamLangues, so two models must
    // not overlap in time: the first one destroyed would clear the pointers of the other.
    Modele()
    {
        vttest::RemplitBddExemple(bdd);
        // The literal is split after \xE7 because a hex escape takes as many hex digits as follow
        // it; unsplit, the "a" of "ais" would become part of the escape.
        vttest::InstalleLangues(langues, {{"FR", "fran\xE7" "ais"}, {"RU", "russe"}});
        GestionnaireBDD = &bdd;
    }
    // Runs before the members are destroyed, so neither global is left pointing at a dead object.
    // A dialog built on the model has to be gone by then, hence the dialog is declared after it.
    ~Modele()
    {
        GestionnaireBDD = nullptr;
        ParamLangues = nullptr;
    }
    TTableBDD& Table(size_t i) { return *bdd.Tables[i]; }
    // Field names are stored with their table's name in front: "VILLE" in the table "client" is
    // looked up as "client.VILLE". An unknown name records a failure and gives the first field, so
    // the table needs at least one.
    TChampBDD& Champ(size_t table, const std::string& nom)
    {
        for (auto& c : bdd.Tables[table]->Champs)
            if (c->Nom == bdd.Tables[table]->Nom + "." + nom)
                return *c;
        ADD_FAILURE() << "no field " << nom;
        return *bdd.Tables[table]->Champs.front();
    }

    TGestionnaireBDD bdd{"crm"};
    TParamLangues langues;
    // Together with `active` and `notification`, storage whose address the dialogs receive; it has
    // to outlive them.
    std::string nom;
    bool active = true;
    TParamNotificationBDD notification;
    // Held here, outside the database's own lists, because the dialogs for a new table or a new
    // field get a bare pointer.
    std::unique_ptr<TTableBDD> nouvelle;
    std::unique_ptr<TChampBDD> nouveau;
};

// The factory takes the model by reference and the dialog keeps working on it, so the caller keeps
// the model alive longer than the dialog.
struct Cas {
    const char* titre;
    std::function<std::unique_ptr<plat::TDialogueBase>(Modele&)> cree;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.titre;
}

// A multi-line text takes Return as a line break.
bool MultiLigne(const QWidget* w)
{
    // The editor is matched by class name through the meta-object, which also accepts its
    // subclasses and spares the QScintilla header.
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || w->inherits("QsciScintilla");
}

// The controls of the dialog that Tab reaches, in focus order; push buttons (which press
// themselves) and multi-line texts aside. Radio buttons and check boxes ignore Return: they are in.
std::vector<QWidget*> Controles(QWidget* d)
{
    std::vector<QWidget*> r;
    // The focus chain is a ring: the walk starts after the dialog and stops on coming back to it.
    // The dialog must already be shown, since isVisible() is false for its children before that
    // and the result would be empty. A widget with a focus proxy is left out because setFocus() on
    // it lands on the proxy.
    for (QWidget* w = d->nextInFocusChain(); w != d; w = w->nextInFocusChain())
        if (w->window() == d && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QPushButton*>(w) && !qobject_cast<QToolButton*>(w) && !MultiLigne(w) && !w->focusProxy())
            r.push_back(w);
    return r;
}

// Gives for example "TEditIdentifiant edtNomTable"; a button also gets its text in quotes, which
// tells apart radios without an object name.
std::string Decrit(const QWidget* w)
{
    std::string r = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        r += " " + w->objectName().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        r += " \"" + b->text().toStdString() + "\"";
    return r;
}

// Shows the dialog active, puts the focus on its control `i` and presses Return; any other
// window that comes up is closed and named in `ouvertes`.
void Retour(plat::TDialogueBase& d, size_t i, std::vector<std::string>& ouvertes, std::string& controle)
{
    d.show();
    d.activateWindow();
    // Activation comes from the window system some time after the request, hence the wait. A
    // failed ASSERT leaves this function but not the caller, which goes on to its own checks.
    ASSERT_TRUE(vttest::Attends([&d] { return d.isActiveWindow(); })) << "the dialog active";
    const std::vector<QWidget*> controles = Controles(&d);
    ASSERT_LT(i, controles.size());
    QWidget* w = controles[i];
    controle = Decrit(w);
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(vttest::Attends([w] { return w->hasFocus(); })) << "the focus on " << controle;
    // If Return opens a modal window, sendEvent() below does not come back until that window
    // closes. Its nested event loop still fires this timer, which notes the window and closes it;
    // without the timer the test would hang.
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, [&d, &ouvertes] {
        QWidget* modal = QApplication::activeModalWidget();
        // The tested dialog may itself be the active modal widget, and closing it here would
        // falsify the result.
        if (modal && modal != &d) {
            ouvertes.push_back(vttest::DecritModal(modal));
            vttest::FermeModal(modal);
        }
    });
    garde.start(10);
    // Guarded pointer: the press may close the dialog and destroy the widget, in which case the
    // release is not sent.
    QPointer<QWidget> cible = QApplication::focusWidget();
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        if (cible)
            QApplication::sendEvent(cible, &e);
    }
}

class RetourValide : public ::testing::TestWithParam<Cas> {
protected:
    vttest::MessagesInstalles messages;
};

// Return closes the dialog, so a first instance serves to count the controls and each control then
// gets a new model and dialog: 3 controls make 4 of both.
TEST_P(RetourValide, FromEveryControl)
{
    size_t nombre = 0;
    {
        Modele m;
        auto d = GetParam().cree(m);
        d->show();
        nombre = Controles(d.get()).size();
    }
    // With no control found the loop below would not run and the case would pass without testing
    // anything.
    EXPECT_GT(nombre, 0u);
    for (size_t i = 0; i < nombre; ++i) {
        Modele m;
        auto d = GetParam().cree(m);
        messages.messages.clear();   // what opening said (a dossier folder missing)
        std::vector<std::string> ouvertes;
        std::string controle;
        Retour(*d, i, ouvertes, controle);
        // Placed after Retour() because the control's name is not known before; failures raised
        // inside it carry the name in their own text.
        SCOPED_TRACE(controle);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), plat::TDialogueBase::ResultatOk);
        // The streamed part is evaluated on failure alone, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(ouvertes.empty()) << ouvertes.front();
        if (!messages.messages.empty())
            ADD_FAILURE() << "message: " << messages.messages.back().texte;
        if (d->isVisible())
            d->reject();
    }
}

// The field dialog on a field of table `t`.
std::unique_ptr<plat::TDialogueBase> Champ(Modele& m, size_t t, const std::string& nom)
{
    // The last argument is false for a field already in the table's list and true in "NewField",
    // whose field is not in it.
    return std::make_unique<TFenPtesChamp>(nullptr, m.Table(t).Nom, &m.Champ(t, nom), &m.Table(t).Champs, false);
}

// Covering another dialog takes one more row. Titles become test names, so they must be unique and
// made of letters, digits or underscores.
const Cas kCas[] = {
    {"TableProperties",
     [](Modele& m) { return std::make_unique<TFenConfigTable>(nullptr, &m.Table(0), &m.bdd.Tables); }},
    {"TablePlainNames", [](Modele& m) { return std::make_unique<TFenTraductionTable>(nullptr, &m.Table(0)); }},
    {"FieldText", [](Modele& m) { return Champ(m, 0, "VILLE"); }},
    {"FieldDouble", [](Modele& m) { return Champ(m, 0, "SOLDE"); }},
    {"FieldDecimal", [](Modele& m) { return Champ(m, 1, "MONTANT"); }},
    {"FieldMemo", [](Modele& m) { return Champ(m, 0, "NOTE"); }},
    {"FieldVirtual", [](Modele& m) { return Champ(m, 0, "NB_CMD"); }},
    {"FieldParentLink", [](Modele& m) { return Champ(m, 1, "PID_CLIENT"); }},
    {"NewField",
     [](Modele& m) {
         // The name is given with its table in front, as for the stored fields, and the field
         // stays out of Champs.
         m.nouveau = std::make_unique<TChampBDD>(&m.Table(0));
         m.nouveau->Nom = "client.PRIX";
         return std::make_unique<TFenPtesChamp>(nullptr, "client", m.nouveau.get(), &m.Table(0).Champs, true);
     }},
    {"NewTableName",
     [](Modele& m) {
         m.nouvelle = std::make_unique<TTableBDD>("facture");
         return std::make_unique<TFenAssistantNomTable>(nullptr, m.nouvelle.get(), m.bdd.Tables);
     }},
    {"LinkedTableChoice",
     [](Modele& m) { return std::make_unique<TFenChoixTableLiee>(nullptr, &m.nom, m.bdd.Tables); }},
    {"FileFieldsName",
     [](Modele& m) { return std::make_unique<TFenFichierEncapsule>(nullptr, &m.nom, m.Table(0).Champs); }},
    {"Triggers", [](Modele& m) { return std::make_unique<TFenTriggers>(nullptr, m.bdd.Tables, &m.Table(1)); }},
    {"Notifications",
     [](Modele& m) {
         return std::make_unique<TFenParamNotification>(nullptr, &m.active, &m.notification, m.Table(0).Champs,
                                                        "client");
     }},
};

// Yields names such as Dialogues/RetourValide.FromEveryControl/FieldText.
INSTANTIATE_TEST_SUITE_P(Dialogues, RetourValide, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.titre); });

// On the user's path: the field dialog opened from "Modifier" of the table properties, Tab from
// the name to the format radios, Return; then Return in the properties window's name box, where
// it opened "Noms en clair de la table".
TEST(RetourValideChemin, FormatRadiosOfAFieldThenTheTableName)
{
    vttest::MessagesInstalles messages;
    Modele m;
    TFenConfigTable f(nullptr, &m.Table(0), &m.bdd.Tables);
    f.show();
    auto* champs = vttest::Enfant<QTreeWidget>(f, "lstListeChamps");
    // "Modifier" works on the current row, so VILLE is selected before the click.
    for (int i = 0; i < champs->topLevelItemCount(); ++i)
        if (champs->topLevelItem(i)->text(0) == "VILLE")
            champs->setCurrentItem(champs->topLevelItem(i));
    std::string atteint;
    bool ferme = false;
    // Registered before the click at the end, because that click does not return until the field
    // dialog has closed.
    vttest::QuandModal<TFenPtesChamp>([&](TFenPtesChamp* d) {
        d->activateWindow();
        ASSERT_TRUE(vttest::Attends([d] { return d->isActiveWindow(); })) << "the field dialog active";
        QWidget* w = vttest::Enfant<QWidget>(*d, "edtNomChamp");
        w->setFocus();
        ASSERT_TRUE(vttest::Attends([w] { return w->hasFocus(); })) << "the focus in the name box";
        // Keys go to whichever widget has the focus at that moment; 40 presses bound the search if
        // no radio is in the chain.
        for (int n = 0; n < 40 && !qobject_cast<QRadioButton*>(QApplication::focusWidget()); ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* radio = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QRadioButton*>(radio)) << "Tab reaches a format radio";
        atteint = static_cast<QRadioButton*>(radio)->text().toStdString();
        QTest::keyClick(radio, Qt::Key_Return);
        // Read before reject(), which would hide the dialog and change its result.
        ferme = !d->isVisible() && d->result() == plat::TDialogueBase::ResultatOk;
        if (d->isVisible())
            d->reject();
    });
    vttest::Enfant<QPushButton>(f, "btnModifier")->click();
    EXPECT_EQ(atteint, "Défaut"_utf8);
    EXPECT_TRUE(ferme) << "Return on the radio accepts the field dialog";

    std::vector<std::string> ouvertes;
    std::string controle;
    // Index 0 is the first control in focus order; the next check confirms that it is the table's
    // name box.
    Retour(f, 0, ouvertes, controle);
    EXPECT_EQ(controle, "TEditIdentifiant edtNomTable");
    EXPECT_TRUE(ouvertes.empty()) << ouvertes.front();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
