// The scanner editor used as a user would: loaded from the current document, laid out by kind,
// a column modified in its dialog, saved whole; and its task form, whose OK keeps the dialog open
// while the save is refused.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantScanner.h"
#include "database/qt/FZoneScannee.h"
#include "designer/qt/FormeEditeurTraitement.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/TestSupport.h"
#include "SupportDialoguesBDD.h"

namespace {

// Clicks by position, in the order findChildren returns the buttons, so a test can name a scanner
// kind by its index. The index must exist, since at() does not accept one out of range.
void Radio(TGroupeRadio* groupe, int i)
{
    groupe->findChildren<QRadioButton*>().at(i)->click();
}

// Sets up the sample database, a folder holding one form file, and an empty current document that
// a test loads when it needs one. The three globals are set in the constructor body and cleared
// before the members go.
class AssistantScanner : public ::testing::Test {
protected:
    AssistantScanner()
    {
        vttest::RemplitBddExemple(bdd);
        GestionnaireBDD = &bdd;
        std::filesystem::create_directories(base.path() / "crm" / "system" / "config");
        // The form file that the scanner editor should list as ecran.qrb. The folders are created
        // first because the write needs them.
        vttest::WriteBytes(base.path() / "crm" / "system" / "config" / "ecran.qrb",
                           "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                           "[/tpl_traitement]\r\n");
        DossierOuvert = &dossier;
        StructureQRBCourante = &doc;
    }
    ~AssistantScanner() override
    {
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
        StructureQRBCourante = nullptr;
    }
    std::string Texte()
    {
        std::string t;
        EXPECT_TRUE(doc.Serialise(t));
        return t;
    }
    TGestionnaireBDD bdd{"crm"};
    vttest::TempDir base;
    // Its initializer reads base, so base has to be declared above it. The folder object is built
    // before the constructor body creates the directories on disk.
    TDossierOuvert dossier{(base.path() / "crm").string(), base.str(), "crm"};
    TStructureQRB doc;
    vttest::MessagesInstalles messages;
};

// Uses the editor as embedded in the designer panel: loads a scanner without a kind, switches
// between kinds to see which controls show, changes the target of its one column, then saves into
// the current document and compares the full text.
TEST_F(AssistantScanner, LayoutByKindAndAColumnModified)
{
    ASSERT_TRUE(doc.ChargeTexte("[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=10\r\n"
                                "        TableBDD=client\r\n    [/tpl_config]\r\n"
                                "    [tpl_colonne]\r\n        ChampCible=CLIENT.NOM\r\n        FormuleSource='x'\r\n"
                                "    [/tpl_colonne]\r\n[/tpl_traitement]\r\n"));
    // Declared before the editor holder, so it is destroyed after it and the embedded editor does
    // not outlive its host.
    QWidget panneau;
    panneau.setLayout(new QVBoxLayout);
    // Must come before Donne, which can hand out a scanner editor only once that kind is
    // registered. The ASSERT below catches a null or an editor of another type.
    InscritEditeurScanner();
    TEditeursTraitementIntegres editeurs(&panneau);
    auto* integre = dynamic_cast<TFenAssistantScanner*>(editeurs.Donne(GenreEditeurTraitement::Scanner));
    ASSERT_NE(integre, nullptr);
    TFenAssistantScanner& e = *integre;
    // Embedded, the editor has no OK of its own and is saved through SauveTraitement. The task
    // form in the next test shows the button.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(&e, "btnOK")->isVisibleTo(&e));
    e.ChargeTraitement();
    EXPECT_EQ(vttest::Enfant<TGroupeRadio>(e, "grpTypeScanner")->ItemIndex(), 0);   // no Type key: the first kind
    EXPECT_EQ(vttest::Enfant<QComboBox>(e, "cboTableBDD")->currentText(), "client");
    // The document has no TableBDDselection key, yet the field shows the main table; the save then
    // writes that value out explicitly.
    EXPECT_EQ(vttest::Enfant<QLineEdit>(e, "edtTablesSelection")->text(), "client");
    // The list is filled even though the first kind hides it, so changing the kind only has to
    // show it.
    EXPECT_EQ(vttest::Elements(vttest::Enfant<QComboBox>(e, "cboFormulaires")), QStringList{"ecran.qrb"});
    EXPECT_FALSE(vttest::Enfant<QComboBox>(e, "cboFormulaires")->isVisibleTo(&e));
    // The kinds show different controls: index 4 hides the columns and keeps the table, index 2
    // shows the forms and hides the table.
    Radio(vttest::Enfant<TGroupeRadio>(e, "grpTypeScanner"), 4);
    auto* lstListeColonnesScanner = vttest::Enfant<QTreeWidget>(e, "lstListeColonnesScanner");
    EXPECT_FALSE(lstListeColonnesScanner->isVisibleTo(&e));
    EXPECT_TRUE(vttest::Enfant<QComboBox>(e, "cboTableBDD")->isVisibleTo(&e));
    Radio(vttest::Enfant<TGroupeRadio>(e, "grpTypeScanner"), 2);
    EXPECT_TRUE(vttest::Enfant<QComboBox>(e, "cboFormulaires")->isVisibleTo(&e));
    EXPECT_FALSE(vttest::Enfant<QComboBox>(e, "cboTableBDD")->isVisibleTo(&e));
    // Back to the first kind, because the columns are needed for the next step and the save is
    // expected as Modification. The column loaded at the start is still in row 0 after the
    // switches.
    Radio(vttest::Enfant<TGroupeRadio>(e, "grpTypeScanner"), 0);
    lstListeColonnesScanner->setCurrentItem(lstListeColonnesScanner->topLevelItem(0));
    vttest::QuandModal<TFenZoneScannee>([](TFenZoneScannee* d) {
        auto* cboChampCible = vttest::Enfant<QComboBox>(*d, "cboChampCible");
        EXPECT_EQ(cboChampCible->currentText(), "CLIENT.NOM");
        EXPECT_EQ(cboChampCible->findText("CLIENT.RESUME"), -1);   // virtual fields are no target
        cboChampCible->setCurrentIndex(cboChampCible->findText("CLIENT.VILLE"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    vttest::Enfant<QPushButton>(e, "btnModifierZone")->click();
    EXPECT_EQ(lstListeColonnesScanner->topLevelItem(0)->text(0), "CLIENT.VILLE");
    ASSERT_TRUE(e.SauveTraitement());
    // The kind that was missing on loading is now written as Type=Modification, and the column
    // keeps its formula 'x' although its target changed to CLIENT.VILLE.
    EXPECT_EQ(Texte(), "[tpl_traitement]\r\n"
                       "    [tpl_config]\r\n"
                       "        TypeTraitement=10\r\n"
                       "        Type=Modification\r\n"
                       "        TableBDD=client\r\n"
                       "        TableBDDselection=client\r\n"
                       "        JointureBDDselection=\r\n"
                       "    [/tpl_config]\r\n"
                       "    [tpl_colonne]\r\n"
                       "        ChampCible=CLIENT.VILLE\r\n"
                       "        FormuleSource='x'\r\n"
                       "    [/tpl_colonne]\r\n"
                       "[/tpl_traitement]\r\n");
}

// Runs the editor as a modal task on a file. The first OK fails because no table is set, and the
// dialog must stay open with its content so that a second OK, after a choice, can save and close.
TEST_F(AssistantScanner, TaskOkStaysOpenWhileTheSaveIsRefused)
{
    const auto chemin = base.path() / "crm" / "system" / "config" / "vidage.qrb";
    // A Vidage scanner without a TableBDD key, which is what makes the first save fail.
    vttest::WriteBytes(chemin, "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=10\r\n"
                               "        Type=Vidage\r\n    [/tpl_config]\r\n[/tpl_traitement]\r\n");
    InscritEditeurScanner();
    vttest::QuandModal<TFenAssistantScanner>([this](TFenAssistantScanner* d) {
        EXPECT_TRUE(vttest::Enfant<QPushButton>(d, "btnOK")->isVisible());
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messages.messages.back().texte, "Table BDD obligatoire");
        const int i = vttest::Enfant<QComboBox>(*d, "cboTableBDD")->findText("commande");
        vttest::Enfant<QComboBox>(*d, "cboTableBDD")->setCurrentIndex(i);
        // setCurrentIndex alone does not send activated, so the signal is emitted to report the
        // choice as a user's selection would.
        emit vttest::Enfant<QComboBox>(*d, "cboTableBDD")->activated(i);
        vttest::Enfant<QPushButton>(d, "btnOK")->click();
    });
    EXPECT_TRUE(ExecuteEditeurTraitementLie(nullptr, chemin.string()));
    // The task works on the file's document, and afterwards the global must again point to the one
    // that was current before the call.
    EXPECT_EQ(StructureQRBCourante, &doc);
    // The result is read from disk, so it proves the second OK wrote the file. It gains the table
    // and none of the selection keys that the Modification kind writes, and it ends with one more
    // line break than the serialised text of the previous test.
    EXPECT_EQ(vttest::ReadBytes(chemin), "[tpl_traitement]\r\n"
                                         "    [tpl_config]\r\n"
                                         "        TypeTraitement=10\r\n"
                                         "        Type=Vidage\r\n"
                                         "        TableBDD=commande\r\n"
                                         "    [/tpl_config]\r\n"
                                         "[/tpl_traitement]\r\n\r\n");
}

} // namespace
