// Help tables, combo lists and table notifications driven as a user would: the lists opened
// through their registered editors, the properties dialogs filled and confirmed, and each saved
// QRB compared whole.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DialoguesBDD.h"
#include "database/qt/FAideAvancee.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListesBlocs.h"
#include "database/qt/FParamNotification.h"
#include "database/qt/FProprietesAide.h"
#include "database/qt/FProprietesCombo.h"
#include "database/qt/FPtesColonneAide.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ServiceQRBModifie.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

// Test double for the modified-flag service. It counts the calls that pass true and ignores those
// that pass false, so a count of 1 after a session means the dialogs marked the document exactly
// once.
struct Modifie : TServiceQRBModifie {
    int marques = 0;
    void MarqueModifie(bool m) override { marques += m ? 1 : 0; }
};

// OK of a dialog that must close; a refusal is reported and the dialog cancelled.
void Valide(QDialog* d, QPushButton* ok, const vttest::FauxServiceMessages& m)
{
    // The click runs the OK handler before it returns, so the visibility read just after already
    // tells whether the dialog accepted or refused its fields.
    ok->click();
    if (d->isVisible()) {
        ADD_FAILURE() << "refused: " << (m.messages.empty() ? std::string() : m.messages.back().texte);
        // Without this the refused dialog would stay in its modal loop and the test would hang
        // instead of failing. The message is read first, with a guard because back() on an empty
        // vector is undefined.
        d->reject();
    }
}

// Finds the button by its exact label and clicks it, rather than setting its state, so that
// handlers connected to the click run too. A label that matches no button changes nothing here;
// the checks that follow in the calling test have to show it.
void Radio(TGroupeRadio* groupe, const QString& texte)
{
    for (QRadioButton* r : groupe->findChildren<QRadioButton*>())
        if (r->text() == texte)
            r->click();
}

// Selects an entry the way a user does. setCurrentIndex does not send activated, which Qt keeps
// for user choices, so the signal is emitted by hand afterwards, once the new index is in place.
// findText gives -1 for a missing entry; the ASSERT then leaves this helper, not the test that
// called it.
void Choisit(QComboBox* c, const QString& texte)
{
    const int i = c->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Starting document of the AidesCombos tests: one combo list PAYS, one help table CLIENTS with a
// single column, and a form whose two input fields, NOM and VILLE, are the capture targets the
// dialogs offer. Its indentation and CRLF endings match what a block writes, so a block left alone
// can be compared byte for byte after a save.
const char* const Ecran =
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "        TableBDD=client\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_combo]\r\n"
    "        NomCle=PAYS\r\n"
    "        TableBDD=CLIENT\r\n"
    "        ColonneAffichee=CLIENT.VILLE\r\n"
    "        ColonneStockage=CLIENT.ID_CLIENT\r\n"
    "    [/tpl_combo]\r\n"
    "    [tpl_aide]\r\n"
    "        NomCle=CLIENTS\r\n"
    "        TypeAide=1\r\n"
    "        TableBDD=client\r\n"
    "        ColonnesAffichees=CLIENT.NOM\r\n"
    "        Captures=NOM=CLIENT.NOM\r\n"
    "    [/tpl_aide]\r\n"
    "    [tpl_formulaire]\r\n"
    "        [Type=OBJET_SAISIE_HTML,Id=NOM]\r\n"
    "        [Type=OBJET_SAISIE_HTML,Id=VILLE]\r\n"
    "    [/tpl_formulaire]\r\n"
    "[/tpl_traitement]\r\n";

// Gives the dialogs what they reach through globals, namely the sample database and the current
// document, along with a message recorder and the counting service. Members are built before the
// constructor body and destroyed after the destructor body, so the globals point at live objects
// for the whole of a test.
class AidesCombos : public ::testing::Test {
protected:
    AidesCombos()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        InstalleDialoguesBDD();
        EXPECT_TRUE(doc.ChargeTexte(Ecran));
        StructureQRBCourante = &doc;
        // Borrowed pointer into the tree owned by doc. Loading another text into doc means looking
        // the block up again, as the advanced settings test does.
        ecran = doc.TrouveBloc("tpl_traitement", 0);
        // The editors receive this row, and its block is the owner whose combo and help children
        // they read and rewrite.
        ligne.BlocQRB = ecran;
    }
    // The globals are cleared in the body, while bdd and doc still exist, so neither is left
    // pointing at a destroyed member when the next test starts.
    ~AidesCombos() override
    {
        GestionnaireBDD = nullptr;
        StructureQRBCourante = nullptr;
    }
    // Opens an editor by its registered name. The call returns once the modal dialog has closed,
    // so the QuandModal handler that drives the dialog has to be set up beforehand. valeur goes in
    // as the current association and comes back as the chosen one; the result is true when the
    // dialog was confirmed.
    bool Ouvre(std::string_view editeur, std::string& valeur)
    {
        return AppelleEditeurInspecteur(editeur, ligne, {}, valeur, {}, nullptr);
    }
    // The owner block's children from `debut` (the blocks written by the dialogs).
    std::string Blocs(const char* nom)
    {
        std::string t;
        // Looks at direct children, in document order, and skips those that are not blocks or
        // carry another name. Ecrit adds to the string it is given, so two matching blocks come
        // out one after the other and the comparison also covers their order and number.
        for (const auto& e : ecran->Enfants)
            if (auto* b = dynamic_cast<TtplBlocQRB*>(e.get()); b && b->Nom == nom) {
                EXPECT_TRUE(b->Ecrit(t));
            }
        return t;
    }

    TGestionnaireBDD bdd{"crm"};
    TStructureQRB doc;
    TtplBlocQRB* ecran = nullptr;
    TParamValeurInspecteur ligne;
    // Records the messages shown and answers questions from reponses. A question is asked inside
    // the click that triggers it, so a test fills reponses before that click.
    vttest::MessagesInstalles messages;
    Modifie modifie;
    // Declared after modifie because it takes its address; members are destroyed in reverse order,
    // so the holder goes before the counter it refers to.
    plat::ServiceInstalle<TServiceQRBModifie> modifieInstalle{&modifie};
};

// Three dialogs are nested here: the list, the properties of a new combo and its fixed values. A
// click that opens a dialog returns only after that dialog closes, so each handler is registered
// just before the click that needs it, and the lines after the click see the finished result.
TEST_F(AidesCombos, ComboListAddsAFixedListAndRefusesSeparators)
{
    std::string rien;
    vttest::QuandModal<TFenListeToutesCombos>([this](TFenListeToutesCombos* liste) {
        vttest::QuandModal<TFenProprietesCombo>([this](TFenProprietesCombo* d) {
            // The space is typed on purpose: the name comes back as liste_pays in the list and in
            // the saved block.
            vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText("liste pays");
            Radio(vttest::Enfant<TGroupeRadio>(*d, "grpTypeCombo"), "Valeurs fixes");
            // isVisibleTo asks whether the panel would show if the dialog were shown, so it tests
            // the switch made by the radio button, not the state of the window.
            EXPECT_TRUE(vttest::Enfant<QWidget>(*d, "PanneauValeursFixes")->isVisibleTo(d));
            EXPECT_FALSE(vttest::Enfant<QWidget>(*d, "PanneauBDD")->isVisibleTo(d));
            // A ";" cannot be stored: refused, the dialog stays open and is corrected.
            vttest::QuandModal<TFenValeurFixe>([this](TFenValeurFixe* v) {
                // The semicolon separates the entries of ValeursFixes, so a stored "1;2" would
                // read back as two values. After the refusal the same dialog is corrected to "1"
                // and "Oui", which gives the entry 1||Oui.
                vttest::Enfant<QLineEdit>(*v, "edtValeurStockee")->setText("1;2");
                vttest::Enfant<QPushButton>(*v, "btnOK")->click();
                EXPECT_TRUE(v->isVisible());
                EXPECT_EQ(messages.messages.back().texte, "Le caractère ';' est interdit dans une valeur fixe"_ansi);
                vttest::Enfant<QLineEdit>(*v, "edtValeurStockee")->setText("1");
                vttest::Enfant<QLineEdit>(*v, "edtValeurAffichee")->setText("Oui");
                vttest::Enfant<QPushButton>(*v, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*d, "btnAjouterTri")->click();
            // No display text is entered this time. The entry is then saved as the bare stored
            // value 2, without the || part, and the whole key becomes 1||Oui;2.
            vttest::QuandModal<TFenValeurFixe>([](TFenValeurFixe* v) {
                vttest::Enfant<QLineEdit>(*v, "edtValeurStockee")->setText("2");
                vttest::Enfant<QPushButton>(*v, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*d, "btnAjouterTri")->click();
            vttest::Enfant<QCheckBox>(*d, "cacValeurVideOk")->setChecked(true);
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*liste, "btnAjouterCombo")->click();
        // PAYS from the document plus the new list make two rows. This is an ASSERT because the
        // next line dereferences row 1, which would be null if the list had not been added.
        ASSERT_EQ(vttest::Enfant<QTreeWidget>(*liste, "lstCombos")->topLevelItemCount(), 2);
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*liste, "lstCombos")->topLevelItem(1)->text(0), "liste_pays");
        vttest::Enfant<QPushButton>(*liste, "btnOK")->click();
    });
    EXPECT_TRUE(Ouvre(NomsEditeurs::TFenListeToutesCombos, rien));
    // One mark for the whole session, although a combo and two fixed values were confirmed inside
    // it.
    EXPECT_EQ(modifie.marques, 1);
    EXPECT_EQ(Blocs("tpl_combo"), "    [tpl_combo]\r\n"
                                  "        NomCle=PAYS\r\n"
                                  "        TableBDD=CLIENT\r\n"
                                  "        ColonneAffichee=CLIENT.VILLE\r\n"
                                  "        ColonneStockage=CLIENT.ID_CLIENT\r\n"
                                  "    [/tpl_combo]\r\n"
                                  "    [tpl_combo]\r\n"
                                  "        NomCle=liste_pays\r\n"
                                  "        ValeursFixes=1||Oui;2\r\n"
                                  "        TypeValeursFixes=1\r\n"
                                  "        ValeurVideOk=1\r\n"
                                  "    [/tpl_combo]\r\n");
}

// The properties dialog is built directly and driven without being executed, so its result stays 0
// until an OK is accepted. The two passes chain: the first renames PAYS to PAYS2 and keeps the old
// list, the second opens that PAYS2 and renames it to PAYS3 without keeping it.
TEST_F(AidesCombos, ComboRenameRefusesAnotherListsNameThenKeepsOrRemovesTheOld)
{
    // A second list is written straight into the block so that its name is taken when the dialog
    // tries to use it.
    TParamCombo autre;
    autre.NomCle = "AUTRE";
    autre.Type = TParamCombo::ListeTables;
    EcritCombo(*ecran, autre);
    for (bool garde : {true, false}) {
        const std::string avant = Blocs("tpl_combo");
        const std::string nom = garde ? "PAYS" : "PAYS2";
        std::string retour;
        TFenProprietesCombo d(nullptr, ecran, &nom, &retour);
        // In the second pass these two checks also show that the list written under PAYS2 carried
        // over the table and storage column of PAYS.
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboTableBDD")->currentText(), "CLIENT");
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboColonneStockage")->currentText(), "CLIENT.ID_CLIENT");
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText("AUTRE");
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        // Still 0, so the dialog was not accepted. The comparison with the text taken at the start
        // of the pass then shows that the refused OK wrote nothing.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(messages.messages.back().texte, "Une boîte combo <AUTRE> existe déjà"_ansi);
        EXPECT_EQ(Blocs("tpl_combo"), avant);
        vttest::Enfant<QLineEdit>(d, "edtNomCle")->setText(garde ? "PAYS2" : "PAYS3");
        // The answer to the question about keeping the old settings: yes in the first pass, no in
        // the second. The question names the old list, not the new one.
        messages.reponses = {garde};
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(messages.messages.back().texte, std::string("Conservation anciens paramètres <"_ansi) + nom + ">");
        EXPECT_EQ(retour, garde ? "PAYS2" : "PAYS3");
    }
    // Yes kept PAYS beside PAYS2; No then removed PAYS2 for PAYS3.
    std::string noms;
    // Joined into one string so that a single comparison covers the names, their order and the
    // absence of PAYS2.
    for (const std::string& n : NomsBlocsCombo(*ecran))
        noms += n + ";";
    EXPECT_EQ(noms, "PAYS;AUTRE;PAYS3;");
}

// Opens the association dialog twice on the same variable: first with a name that no list has,
// then with the empty value left by the first run.
TEST_F(AidesCombos, ComboAssociationChoosesCreatesOrClears)
{
    // No combo of the document has this name, so the dialog falls back to the blank first entry
    // with the choice disabled. Confirming that state clears the association, and the editor still
    // returns true because the value was accepted.
    std::string valeur = "INCONNU";
    vttest::QuandModal<TFenListeTablesCombo>([](TFenListeTablesCombo* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTablesCombo")->currentIndex(), 0);
        EXPECT_FALSE(vttest::Enfant<QComboBox>(*d, "cboTablesCombo")->isEnabled());
        EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(*d, "cboTablesCombo")), (QStringList{"", "PAYS"}));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    EXPECT_TRUE(Ouvre(NomsEditeurs::TFenListeTablesCombo, valeur));
    EXPECT_EQ(valeur, "");
    vttest::QuandModal<TFenListeTablesCombo>([](TFenListeTablesCombo* d) {
        vttest::QuandModal<TFenProprietesCombo>([](TFenProprietesCombo* p) {
            vttest::Enfant<QLineEdit>(*p, "edtNomCle")->setText("TABLES");
            Radio(vttest::Enfant<TGroupeRadio>(*p, "grpTypeCombo"), "Liste des tables BDD");
            vttest::Enfant<QPushButton>(*p, "btnOK")->click();
        });
        // Creating a list from here also selects it and enables the choice, so the OK that follows
        // returns TABLES without a further selection.
        vttest::Enfant<QPushButton>(*d, "btnAjouterCombo")->click();
        EXPECT_TRUE(vttest::Enfant<QComboBox>(*d, "cboTablesCombo")->isEnabled());
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    EXPECT_TRUE(Ouvre(NomsEditeurs::TFenListeTablesCombo, valeur));
    EXPECT_EQ(valeur, "TABLES");
}

TEST_F(AidesCombos, HelpAssociationCreatesTheFirstHelpTableByItself)
{
    // Removes the only help block, so the association dialog starts with nothing to offer, which
    // is the case where it opens the properties dialog without a click.
    ecran->SupprimeEnfant(ChercheBlocAide(*ecran, "CLIENTS"));
    std::string valeur;
    vttest::QuandModal<TFenListeTablesAide>([this](TFenListeTablesAide* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTablesAide")->count(), 0);
        // Registered from inside the outer handler because no button press precedes the inner
        // dialog; it has to be ready before the event loop gets to open it.
        vttest::QuandModal<TFenProprietesAide>([this](TFenProprietesAide* p) {
            vttest::Enfant<QLineEdit>(*p, "edtNomCle")->setText("FICHIERS");
            Radio(vttest::Enfant<TGroupeRadio>(*p, "grpTypeAide"), plat::VersQString("Aide sur des fichiers stockés dans un répertoire"_ansi));
            EXPECT_TRUE(vttest::Enfant<QWidget>(*p, "PanneauType1")->isVisibleTo(p));
            vttest::Enfant<QCheckBox>(*p, "cacAfficheDateFichiers")->setChecked(true);
            Choisit(vttest::Enfant<QComboBox>(*p, "cboCaptureFichier"), "VILLE");
            messages.reponses = {true};
            Valide(p, vttest::Enfant<QPushButton>(*p, "btnOK"), messages);
        });
        // The help table is created later, while events are being processed, so the test waits for
        // the entry to appear instead of reading the combo at once. Confirming earlier would leave
        // nothing to associate.
        ASSERT_TRUE(vttest::Attends([d] { return vttest::Enfant<QComboBox>(*d, "cboTablesAide")->count() > 0; }));
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboTablesAide")->currentText(), "FICHIERS");
        Radio(vttest::Enfant<TGroupeRadio>(*d, "grpTypeAssociation"), "Oui");
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    EXPECT_TRUE(Ouvre(NomsEditeurs::TFenListeTablesAide, valeur));
    EXPECT_EQ(valeur, "FICHIERS");
    // The new block holds defaults that the test never typed, such as the 400 by 500 window and
    // the Auto page size, next to what it did set: the date option as 1 and the captured field
    // VILLE.
    EXPECT_EQ(Blocs("tpl_aide"), "    [tpl_aide]\r\n"
                                 "        NomCle=FICHIERS\r\n"
                                 "        PositionX=0\r\n"
                                 "        PositionY=0\r\n"
                                 "        LargeurFenetre=400\r\n"
                                 "        HauteurFenetre=500\r\n"
                                 "        NbEnregPage=Auto\r\n"
                                 "        TypeAide=2\r\n"
                                 "        RepertoireBaseFichiers=<REP_DOSSIER_WORK_SYSTEM>\r\n"
                                 "        CheminFichiers=\r\n"
                                 "        AfficherDateFichiers=1\r\n"
                                 "        ZoneCapture=VILLE\r\n"
                                 "    [/tpl_aide]\r\n");
}

// Modifies the existing help table through the list: one column is added with capture, sort and
// quick search, the table is renamed and its window resized. The block is compared at the end, so
// a setting lost on the way from column dialog to document shows up.
TEST_F(AidesCombos, HelpTableColumnsAndRename)
{
    vttest::QuandModal<TFenListeToutesAides>([this](TFenListeToutesAides* liste) {
        auto* lstAides = vttest::Enfant<QTreeWidget>(*liste, "lstAides");
        // The modify button works on the current row, so the row has to be selected before the
        // click at the end of this handler.
        lstAides->setCurrentItem(lstAides->topLevelItem(0));
        vttest::QuandModal<TFenProprietesAide>([this](TFenProprietesAide* p) {
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(*p, "lstListeColonnesAide")->topLevelItemCount(), 1);
            EXPECT_EQ(vttest::Enfant<QLineEdit>(*p, "edtTablesBDD")->text(), "client");
            // A column already in the list is refused, then another field is accepted.
            vttest::QuandModal<TFenPtesColonneAide>([this](TFenPtesColonneAide* c) {
                // A new column starts on this operator. CLIENT.NOM, for which no operator is set,
                // gets no entry in OperateursRechercheRapide, while CLIENT.VILLE, changed to
                // "Contient", is saved as CLIENT.VILLE=$.
                EXPECT_EQ(vttest::Enfant<QComboBox>(*c, "cboOperateurRechercheRapide")->currentText(), "Commence par");
                EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(*c, "cboZonesCapture")), (QStringList{"", "NOM", "VILLE"}));
                // CLIENT.NOM is the column the document already shows, so this choice must be
                // refused and the dialog must stay usable for the next one.
                Choisit(vttest::Enfant<QComboBox>(*c, "cboColonneAide"), "CLIENT.NOM");
                vttest::Enfant<QPushButton>(*c, "btnOK")->click();
                EXPECT_EQ(messages.messages.back().texte, "Colonne <CLIENT.NOM> en cours d'utilisation");
                Choisit(vttest::Enfant<QComboBox>(*c, "cboColonneAide"), "CLIENT.VILLE");
                Choisit(vttest::Enfant<QComboBox>(*c, "cboZonesCapture"), "VILLE");
                // The ascending choice is saved as the suffix (A), giving
                // ColonnesTri=CLIENT.VILLE(A).
                Radio(vttest::Enfant<TGroupeRadio>(*c, "grpTri"), "Ascendant");
                Choisit(vttest::Enfant<QComboBox>(*c, "cboOperateurRechercheRapide"), "Contient");
                vttest::Enfant<QPushButton>(*c, "btnOK")->click();
            });
            vttest::Enfant<QPushButton>(*p, "btnAjouterZone")->click();
            EXPECT_EQ(vttest::Enfant<QTreeWidget>(*p, "lstListeColonnesAide")->topLevelItem(1)->text(2), "VILLE");
            vttest::Enfant<QLineEdit>(*p, "edtNomCle")->setText("CLIENTS VILLE");
            vttest::Enfant<QLineEdit>(*p, "edtLargeurFenetre")->setText("300");
            // The typed 200 is dropped on purpose: the dynamic choice below hides the field and
            // the height is saved as Auto, while the width keeps its 300.
            vttest::Enfant<QLineEdit>(*p, "edtHauteurFenetre")->setText("200");
            Radio(vttest::Enfant<TGroupeRadio>(*p, "grpHauteurFenetre"), "Dynamique");
            EXPECT_FALSE(vttest::Enfant<QLineEdit>(*p, "edtHauteurFenetre")->isVisibleTo(p));
            messages.reponses = {true};
            Valide(p, vttest::Enfant<QPushButton>(*p, "btnOK"), messages);
        });
        vttest::Enfant<QPushButton>(*liste, "btnModifierAide")->click();
        EXPECT_EQ(lstAides->topLevelItem(0)->text(0), "CLIENTS_VILLE");
        vttest::Enfant<QPushButton>(*liste, "btnOK")->click();
    });
    std::string rien;
    EXPECT_TRUE(Ouvre(NomsEditeurs::TFenListeToutesAides, rien));
    EXPECT_EQ(modifie.marques, 1);
    // One block remains, so the rename replaced CLIENTS and did not leave it beside CLIENTS_VILLE.
    // Captures pairs a form field with a column, field first, and the new pair follows the old
    // one.
    EXPECT_EQ(Blocs("tpl_aide"), "    [tpl_aide]\r\n"
                                 "        NomCle=CLIENTS_VILLE\r\n"
                                 "        PositionX=0\r\n"
                                 "        PositionY=0\r\n"
                                 "        LargeurFenetre=300\r\n"
                                 "        HauteurFenetre=Auto\r\n"
                                 "        NbEnregPage=100\r\n"
                                 "        TypeAide=1\r\n"
                                 "        TableBDD=client\r\n"
                                 "        ColonnesAffichees=CLIENT.NOM;CLIENT.VILLE\r\n"
                                 "        Captures=NOM=CLIENT.NOM;VILLE=CLIENT.VILLE\r\n"
                                 "        ColonnesTri=CLIENT.VILLE(A)\r\n"
                                 "        OperateursRechercheRapide=CLIENT.VILLE=$\r\n"
                                 "    [/tpl_aide]\r\n");
}

// Drives the advanced help dialog directly on a structure and a column list, with no editor in
// between. The document gets a context LIGNES whose form supplies the capture destinations.
TEST_F(AidesCombos, AdvancedSettingsFillTheDefaultCaptureSet)
{
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                                "    [tpl_contexte]\r\n        [tpl_config]\r\n            NomCle=LIGNES\r\n"
                                "            TypeContexte=1\r\n        [/tpl_config]\r\n        [tpl_formulaire]\r\n"
                                "            [Type=OBJET_CHAMP_HTML,Id=ligne.QTE]\r\n"
                                "            [Type=OBJET_CHAMP_HTML,Id=ligne.ID_LIGNE]\r\n"
                                "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n"));
    // ChargeTexte has replaced the tree, so the pointer taken by the fixture no longer applies and
    // must be fetched again before the dialog uses it.
    ecran = doc.TrouveBloc("tpl_traitement", 0);
    TStructAideAvancee av;
    // The choices offered below come from here: the sub-table gives the filter field and the
    // capture source, and the column list gives CLIENT.ID_CLIENT as filter value.
    av.SousTableBDD = "commande";
    TListeColonnesAide colonnes;
    colonnes.push_back(std::make_unique<TPtesColonneAide>());
    colonnes.back()->NomColonne = "CLIENT.ID_CLIENT";
    TFenAideAvancee d(nullptr, *ecran, av, colonnes);
    // The structure was empty before the dialog was built, so the constructor itself adds this set
    // to av. The dialog works on the caller's object, which is why av is declared first and
    // outlives it.
    ASSERT_EQ(av.JeuxCaptures.size(), 1u);   // the default set
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(d, "lstListeJeuxCaptures")->topLevelItem(0)->text(0), plat::VersQString("Défaut"_ansi));
    EXPECT_FALSE(vttest::Enfant<QTreeWidget>(d, "lstListeJeuxCaptures")->isVisibleTo(&d));
    // Confirmed without a filter field to get the refusal; the same dialog is then completed and
    // confirmed again further down.
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(messages.messages.back().texte, "Champ de filtre obligatoire");
    Choisit(vttest::Enfant<QComboBox>(d, "cboChampFiltre"), "COMMANDE.PID_CLIENT");
    Choisit(vttest::Enfant<QComboBox>(d, "cboValeurFiltre"), "CLIENT.ID_CLIENT");
    Choisit(vttest::Enfant<QComboBox>(d, "cboContexteAjoute"), "LIGNES");
    vttest::QuandModal<TFenCorrespondanceAide>([](TFenCorrespondanceAide* c) {
        // The field comes from the added context and is offered in upper case. The form's other
        // field, ligne.ID_LIGNE, is not offered.
        EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(*c, "cboZoneDestination")), QStringList{"LIGNE.QTE"});
        Choisit(vttest::Enfant<QComboBox>(*c, "cboZoneSource"), "COMMANDE.MONTANT");
        Choisit(vttest::Enfant<QComboBox>(*c, "cboZoneDestination"), "LIGNE.QTE");
        c->accept();
    });
    vttest::Enfant<QPushButton>(d, "btnAjouterZone")->click();
    // Another sort direction asks whether to clear the captures: No keeps them.
    messages.reponses = {false};
    // The capture pair has to be added before this change, because the question concerns captures
    // that already exist. With the answer no, the pair is still there when the block is written
    // below.
    Choisit(vttest::Enfant<QComboBox>(d, "cboSensTri"), "Descendant");
    EXPECT_EQ(messages.messages.back().texte, "Souhaitez-vous effacer les captures existantes");
    vttest::Enfant<QPushButton>(d, "btnOK")->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(av.SousContexte + "|" + av.SousSensTriBDD + "|" + av.ChampFiltre, "LIGNES|D|COMMANDE.PID_CLIENT");
    // A block made for the test receives the capture sets, so they can be checked apart from the
    // rest of a help table. Its parent is ecran, hence the four-space indent in the expected text.
    TtplBlocQRB aide("tpl_aide", &doc, ecran);
    EcritJeuxCaptures(aide, av);
    std::string t;
    ASSERT_TRUE(aide.Ecrit(t));
    // The default set is written with an empty NomContexte. The pair is stored destination first,
    // LIGNE.QTE;COMMANDE.MONTANT, although the dialog was filled source first.
    EXPECT_EQ(t, "    [tpl_aide]\r\n"
                 "        [tpl_correspondances_contexte_ajoute]\r\n"
                 "            NomContexte=\r\n"
                 "            CorrespondanceAvancee1=LIGNE.QTE;COMMANDE.MONTANT\r\n"
                 "        [/tpl_correspondances_contexte_ajoute]\r\n"
                 "    [/tpl_aide]\r\n");
}

// Prepares a folder with one QRB in a subfolder and a notification that already has that QRB, the
// e-mail channel and a title formula. The constructor leaves the open folder unset; a test that
// wants the QRB list sets it, and the last test depends on its absence.
class Notifications : public ::testing::Test {
protected:
    Notifications()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        InstalleDialoguesBDD();
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config" / "ventes");
        vttest::WriteBytes(base.path() / "crm" / "system" / "config" / "ventes" / "fiche.qrb",
                           "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                           "    [tpl_formulaire]\r\n    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n");
        parametres.NomQRB = "ventes/fiche.qrb";
        parametres.NotificationEmail = true;
        parametres.TitreNotification = "'Nouveau'";
    }
    ~Notifications() override
    {
        GestionnaireBDD = nullptr;
        // Cleared here and not in the test that set it, so it also happens when an ASSERT leaves
        // that test early.
        DossierOuvert = nullptr;
    }
    TGestionnaireBDD bdd{"crm"};
    vttest::TempDir base;
    vttest::MessagesInstalles messages;
    TParamNotificationBDD parametres;
    TListeChamps champs;
};

TEST_F(Notifications, ChannelsAndQrbAreStoredWhenActive)
{
    // Local to this test, and it must stay alive across both editor calls because the global
    // points to it. With it the QRB list is filled, by paths relative to the config folder such as
    // ventes/fiche.qrb.
    TDossierOuvert dossier((base.path() / "crm").string(), base.str(), "crm");
    DossierOuvert = &dossier;
    bool active = true;
    vttest::QuandModal<TFenParamNotification>([](TFenParamNotification* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboNomQRB")->currentText(), "ventes/fiche.qrb");
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacNotificationEmail")->isChecked());
        EXPECT_EQ(d->memoAffFormules[0]->toPlainText(), "'Nouveau'");
        EXPECT_TRUE(d->memoAffFormules[1]->toPlainText().isEmpty());
        vttest::Enfant<QCheckBox>(*d, "cacNotificationSms")->setChecked(true);
        // Switched off and on again: the first click greys the channels, the second brings them
        // back. The SMS tick set just before survives this, since the channel is stored as on
        // after OK.
        vttest::Enfant<QCheckBox>(*d, "cacNotificationActivee")->click();
        EXPECT_FALSE(vttest::Enfant<QCheckBox>(*d, "cacNotificationSms")->isEnabled());
        vttest::Enfant<QCheckBox>(*d, "cacNotificationActivee")->click();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    ASSERT_TRUE(EditeurNotificationTable(nullptr, active, parametres, champs, "client"));
    EXPECT_TRUE(active);
    EXPECT_TRUE(parametres.NotificationSms && parametres.NotificationEmail && parametres.NotificationEcran);
    // Cleared: the channels stay as they were and the flag goes off.
    vttest::QuandModal<TFenParamNotification>([](TFenParamNotification* d) {
        // This change must not reach the settings. With the notification switched off, OK lowers
        // the active flag and leaves the stored channels alone, so SMS is still true after the
        // call.
        vttest::Enfant<QCheckBox>(*d, "cacNotificationSms")->setChecked(false);
        vttest::Enfant<QCheckBox>(*d, "cacNotificationActivee")->click();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    ASSERT_TRUE(EditeurNotificationTable(nullptr, active, parametres, champs, "client"));
    EXPECT_FALSE(active);
    EXPECT_TRUE(parametres.NotificationSms);
    EXPECT_EQ(parametres.NomQRB, "ventes/fiche.qrb");
}

TEST_F(Notifications, FormulaThatWouldReadBackChangedIsRefused)
{
    // The notification item would read these formulas back with a separator in place of a token
    // or of its start, or with the backslash taken as an escape.
    for (const char* formule : {"'a%virgule%b'", "'%virgule,'", "'%pointVirgule;'", "'C:\\dossier\\'+\\"}) {
        SCOPED_TRACE(formule);
        parametres.MessageSms = formule;
        bool active = true;
        // Emptied on each pass so that a refusal recorded for the previous formula cannot satisfy
        // the checks for this one.
        messages.messages.clear();
        vttest::QuandModal<TFenParamNotification>([&](TFenParamNotification* d) {
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
            EXPECT_TRUE(d->isVisible());
            ASSERT_FALSE(messages.messages.empty());
            // The last message is compared, not the first, because opening the dialog without an
            // open folder reports a missing directory beforehand.
            EXPECT_EQ(messages.messages.back().texte,
                      plat::Ansi("Une formule de notification ne peut pas contenir les textes %virgule% ou "
                                 "%pointVirgule%, ni leur début suivi d'un séparateur, ni une barre oblique inverse "
                                 "devant un séparateur ou à la fin : elle serait relue autrement"));
            // The refused dialog is still in its modal loop, so it has to be cancelled for the
            // editor call to return, and it then returns false.
            vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
        });
        EXPECT_FALSE(EditeurNotificationTable(nullptr, active, parametres, champs, "client"));
    }
}

// The open folder is left null here, so no QRB can be listed. The dialog must still open with the
// table's settings, and OK must not replace the stored QRB name with the empty choice.
TEST_F(Notifications, WithoutTheConfigFolderTheTablesOwnSettingsStay)
{
    bool active = true;
    vttest::QuandModal<TFenParamNotification>([](TFenParamNotification* d) {
        EXPECT_EQ(vttest::Enfant<QComboBox>(*d, "cboNomQRB")->count(), 0);
        EXPECT_TRUE(vttest::Enfant<QCheckBox>(*d, "cacNotificationEmail")->isChecked());   // the table's own channels
        EXPECT_EQ(d->memoAffFormules[0]->toPlainText(), "'Nouveau'");
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    ASSERT_TRUE(EditeurNotificationTable(nullptr, active, parametres, champs, "client"));
    ASSERT_FALSE(messages.messages.empty());
    // rfind with position 0 tests for a prefix: it returns 0 when the message starts with this
    // text. The path after the bracket is left out of the comparison.
    EXPECT_EQ(messages.messages[0].texte.rfind("Répertoire inexistant : ["_ansi, 0), 0u);
    EXPECT_TRUE(active);
    EXPECT_TRUE(parametres.NotificationEmail);
    EXPECT_EQ(parametres.NomQRB, "ventes/fiche.qrb");
}

} // namespace
