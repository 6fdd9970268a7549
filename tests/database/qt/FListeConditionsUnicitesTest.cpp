// The uniqueness dialogs driven as a user would, from the inspector's "ControleUnicite" row:
// a control added through the SQL editor and the formula editor, a warning turned into an error,
// the list saved errors first and the tpl_config compared byte for byte; the kind switch, the
// refusal of an empty control and Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FListeConditionsUnicites.h"
#include "designer/StructListeUnicites.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/ServiceDialoguesBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"

using namespace plat::litteraux;

namespace {

// The fixture gives each test an example database, a parsed document with one of its blocks, and a
// list of screen zones. The first test enters through the inspector's button, goes down through
// the list dialog and the control dialog to the SQL and formula editors, then writes the list back
// into the block and serialises the document. The second builds the dialogs directly and checks
// when an edit reaches the caller's data. A modal dialog is driven by a handler that must be
// registered before the click or call that opens it, so nested handlers are set just ahead of
// their click.
class Unicites : public ::testing::Test {
protected:
    // The text is loaded before the block is looked up, because etape is a plain pointer obtained
    // from doc and is what the list is later read from and saved to.
    Unicites()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        EXPECT_TRUE(doc.ChargeTexte(vttest::ReadBytes(vttest::DataDir() / "database" / "unicites.qrb")));
        etape = doc.TrouveBloc("tpl_traitement", 0);
        zones.AjouteLigne("ZONE_A", "Saisie");
    }
    // The global must be cleared here: bdd is a member and is destroyed right after this body,
    // which would leave the pointer dangling for the next test.
    ~Unicites() override { GestionnaireBDD = nullptr; }

    // Presses the real button, so the dialog reacts as it does to a user. The index counts from 0
    // in child order, and Qt ignores click() on a disabled button.
    static void Clique(TGroupeRadio* g, int i) { g->findChildren<QAbstractButton*>()[i]->click(); }
    // Must be called just after the dialog opens, while the query button is still disabled; it
    // then waits until the dialog enables it. Clicking earlier would have no effect.
    static void AttendsMinuterie(TFenCtrlUniciteEnreg* c)
    {
        EXPECT_FALSE(vttest::Enfant<QPushButton>(*c, "btnRequeteCtrlUnicite")->isEnabled());
        EXPECT_TRUE(vttest::Attends([c] { return vttest::Enfant<QPushButton>(*c, "btnRequeteCtrlUnicite")->isEnabled(); }));
    }

    TGestionnaireBDD bdd{"T"};
    TStructureQRB doc;
    TtplBlocQRB* etape = nullptr;
    TListeTabStrings zones;
    vttest::MessagesInstalles messages;
};

TEST_F(Unicites, EditedFromTheInspectorRowAndSavedErrorsFirst)
{
    TStructListeUnicites liste;
    liste.Charge(etape);
    ASSERT_EQ(liste.Controles.size(), 2u);
    // The row's button reaches the dialogs through this service, which is taken out again at the
    // end of the test so that later tests do not inherit it.
    InstalleDialoguesBDD();
    vttest::GrilleFixe grille;
    grille.valeurs = {{"Table BDD", "client"}};
    TParamValeurInspecteur ligne;
    ligne.TypeEditeur = "ControleUnicite";
    ligne.ListeUnicites = &liste;
    ligne.ZonesEcran = &zones;
    std::string cellule = "Oui";
    // Runs inside the AdvStringGridButtonClick call below, which returns once this handler has
    // pressed OK.
    vttest::QuandModal<TFenListeConditionsUnicites>([this](TFenListeConditionsUnicites* l) {
        EXPECT_EQ(FenListeConditionsUnicites, l);
        // These counts are asserted, not just expected, because topLevelItem(0) gives null on an
        // empty list.
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesErreur")->topLevelItemCount(), 1);
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesAvertissement")->topLevelItemCount(), 1);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesErreur")->topLevelItem(0)->text(0), "Aucune condition");
        // A new error control, advanced, written in the SQL editor, with a condition.
        vttest::QuandModal<TFenCtrlUniciteEnreg>([this](TFenCtrlUniciteEnreg* c) {
            AttendsMinuterie(c);
            // OK with no formula is refused with a message and the dialog stays open, so the same
            // dialog can be filled in below.
            vttest::Enfant<QPushButton>(*c, "btnOK")->click();
            EXPECT_EQ(messages.messages.back().texte, "Formule d'unicité obligatoire"_ansi);
            Clique(vttest::Enfant<TGroupeRadio>(*c, "grpTypeControle"), 1);
            EXPECT_EQ(vttest::Enfant<QPushButton>(*c, "btnRequeteCtrlUnicite")->text(), QString::fromUtf8("Requête complète unicité"));
            EXPECT_TRUE(vttest::Enfant<QWidget>(*c, "lblInfoControleAvance")->isVisibleTo(c));
            vttest::QuandModal<TDlgRequeteSQL>([](TDlgRequeteSQL* s) {
                EXPECT_FALSE(vttest::Enfant<QPushButton>(*s, "btnAssistantRequete")->isVisibleTo(s));
                vttest::Enfant<QsciScintilla>(*s, "AdvMemo1")->setText("SELECT count(*) FROM client WHERE client.nom='x'");
                vttest::Enfant<QPushButton>(*s, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*c, "btnRequeteCtrlUnicite")->click();
            // The field name typed as client.nom comes back as client.NOM, while the quoted value
            // keeps its case.
            EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(*c, "memoAffCtrlUnicite")->toPlainText(), "SELECT count(*) FROM client WHERE client.NOM='x'");
            vttest::QuandModal<TDlgFormule>([](TDlgFormule* f) {
                // Shows that the zones set on the inspector row were handed down through both
                // dialogs to the formula editor.
                ASSERT_TRUE(f->DonneZonesEcran());
                vttest::Enfant<QsciScintilla>(*f, "AdvMemo1")->setText("1");
                vttest::Enfant<QPushButton>(*f, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*c, "btnConditionApplicationUnicite")->click();
            vttest::Enfant<QPushButton>(*c, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*l, "btnAjouterUniciteErreur")->click();
        // The warning becomes an error: it goes to the end of the error list.
        vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesAvertissement")->topLevelItem(0)->setSelected(true);
        vttest::QuandModal<TFenCtrlUniciteEnreg>([](TFenCtrlUniciteEnreg* c) {
            // In this group, index 1 is a warning and index 0 an error.
            EXPECT_EQ(vttest::Enfant<TGroupeRadio>(*c, "grpTypeUnicite")->ItemIndex(), 1);
            Clique(vttest::Enfant<TGroupeRadio>(*c, "grpTypeUnicite"), 0);
            vttest::Enfant<QPushButton>(*c, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*l, "btnModifierUniciteAvertissement")->click();
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesAvertissement")->topLevelItemCount(), 0);
        // One error loaded, one added and one converted make three, so the converted control is at
        // index 2.
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesErreur")->topLevelItemCount(), 3);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*l, "lstListeUnicitesErreur")->topLevelItem(2)->text(1), "CLIENT.VILLE = {CLIENT.VILLE}");
        vttest::Enfant<QPushButton>(*l, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, grille, nullptr));
    EXPECT_EQ(cellule, "Oui");
    liste.Sauve(&doc, etape);
    std::string texte;
    ASSERT_TRUE(doc.Serialise(texte));
    EXPECT_EQ(texte, vttest::ReadBytes(vttest::DataDir() / "database" / "unicites.attendu.qrb"));
    // Removes the service installed above.
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

TEST_F(Unicites, KindSwitchEmptiesTheTextAndCancelKeepsTheList)
{
    std::string controle = "CLIENT.NOM = {CLIENT.NOM}", message, condition = "Aucune condition", typeU = "1",
                typeC = "0";
    {
        TFenCtrlUniciteEnreg c(nullptr, "client", &zones, &controle, &message, &condition, &typeU, &typeC);
        c.show();
        EXPECT_TRUE(vttest::Enfant<QWidget>(c, "lblInfoControleStandard")->isVisibleTo(&c));
        // The kind group is disabled at first too, so the wait has to come before the click on it.
        EXPECT_FALSE(vttest::Enfant<TGroupeRadio>(c, "grpTypeControle")->isEnabled());
        AttendsMinuterie(&c);
        Clique(vttest::Enfant<TGroupeRadio>(c, "grpTypeControle"), 1);
        // The switch empties the caller's string at once, without waiting for OK.
        EXPECT_EQ(controle, "");
        EXPECT_EQ(vttest::Enfant<QPlainTextEdit>(c, "memoAffCtrlUnicite")->toPlainText(), "");
        vttest::Enfant<QPushButton>(c, "btnOK")->click();
        // A result of 0 means the dialog was not accepted: OK refuses the control that the switch
        // has just emptied.
        EXPECT_EQ(c.result(), 0);
        vttest::Enfant<QPushButton>(c, "btnAnnuler")->click();
    }
    // "Aucune condition" typed as a condition reads back as none.
    TStructListeUnicites liste;
    auto u = std::make_unique<TStructUneUnicite>();
    u->ControleUnicite = "X";
    u->ConditionApplicationUnicite = "Aucune condition";
    // Type 2 puts the control in the warning list, as the next dialog shows.
    u->TypeUnicite = 2;
    liste.Controles.push_back(std::move(u));
    {
        TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(l, "lstListeUnicitesAvertissement")->topLevelItem(0)->text(0), "Aucune condition");
        vttest::Enfant<QPushButton>(l, "btnOK")->click();
    }
    ASSERT_EQ(liste.Controles.size(), 1u);
    // The list shows this same text for a control without a condition, so OK stores it as an empty
    // string.
    EXPECT_EQ(liste.Controles.front()->ConditionApplicationUnicite, "");
    {
        TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
        vttest::Enfant<QTreeWidget>(l, "lstListeUnicitesAvertissement")->topLevelItem(0)->setSelected(true);
        // Queues the answer to the confirmation question, so it must be set before the delete
        // button is clicked.
        messages.reponses = {true};
        vttest::Enfant<QPushButton>(l, "btnSupprimerUniciteAvertissement")->click();
        EXPECT_EQ(messages.messages.back().texte, "Confirmer la suppression du contrôle d'unicité"_ansi);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(l, "lstListeUnicitesAvertissement")->topLevelItemCount(), 0);
        vttest::Enfant<QPushButton>(l, "btnAnnuler")->click();
    }
    // Deleting only removed the row in the dialog; after Cancel the caller's list still holds its
    // control.
    EXPECT_EQ(liste.Controles.size(), 1u);
    // The same deletion again, this time ended with OK, which is what empties the caller's list.
    TFenListeConditionsUnicites l(nullptr, "client", &zones, &liste);
    vttest::Enfant<QTreeWidget>(l, "lstListeUnicitesAvertissement")->topLevelItem(0)->setSelected(true);
    messages.reponses = {true};
    vttest::Enfant<QPushButton>(l, "btnSupprimerUniciteAvertissement")->click();
    vttest::Enfant<QPushButton>(l, "btnOK")->click();
    EXPECT_TRUE(liste.Controles.empty());
}

} // namespace
