// The PHP plug-in task opened from the task dispatch, the quick-entry editor's plug-in dialog and
// the agenda's plug-in dialog, driven as a user would; the task block compared byte for byte.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <cstdlib>
#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/FSaisieRapide.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "models/qt/FenNouveauDossier.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/Textes.h"
#include "plugins/qt/FenChoixModelePhp.h"
#include "plugins/qt/FenEditeurSourcePHP.h"
#include "plugins/qt/FenPHPexterne.h"
#include "plugins/qt/FenPluginAgenda.h"
#include "plugins/qt/InstallationPlugins.h"
#include "steps/qt/FAssistantAgenda.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/TextesEntiers.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/DispatchLiens.h"
#include "tests/support/TestSupport.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/tasks/qt/PiloteTaches.h"

namespace fs = std::filesystem;

namespace {

using namespace vttest;

// A screen with two entry fields, a label and a picture, written out of alphabetical order. The
// plug-in dialog is expected to offer DATE_NAISSANCE, NOM and PHOTO, and not the label TITRE.
const std::string Ecran =
    "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=NOM,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_LIBELLE_HTML,Id=TITRE,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_IMAGE_HTML,Id=PHOTO,Left=5,Top=0,Width=50,Height=17]\r\n"
    "            [Type=OBJET_SAISIE_HTML,Id=DATE_NAISSANCE,Left=5,Top=0,Width=50,Height=17]\r\n"
    "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";

// Sets up a dossier named crm with two plug-ins, one of them in a sub-folder, and a separate home
// folder holding the models for new plug-ins. Both live in the temporary directory, and the
// open-dossier global and the environment variable point there for the length of one test.
class PHPExterne : public ::testing::Test {
protected:
    PHPExterne() : dossier(dir.str() + "/crm", dir.str(), "crm")
    {
        fs::create_directories(dir.path() / "crm" / "system" / "plugins" / "stats");
        vttest::WriteBytes(dir.path() / "crm" / "system" / "plugins" / "x.php", "<?php ?>");
        vttest::WriteBytes(dir.path() / "crm" / "system" / "plugins" / "stats" / "y.php", "<?php ?>");
        DossierOuvert = &dossier;
        const char* home = std::getenv("VANTORTOOL_HOME");
        // The value is copied at once, because the pointer returned by getenv may no longer be
        // valid after setenv.
        ancienHome = home ? home : "";
        // The model base has a .js file beside its .php, while the Demo one stands alone; one test
        // checks that such a companion file is copied along with its model.
        fs::create_directories(dir.path() / "home" / "Plugins" / "a");
        vttest::WriteBytes(dir.path() / "home" / "Plugins" / "a" / "base.php", "<?php // base\r\n?>\r\n");
        vttest::WriteBytes(dir.path() / "home" / "Plugins" / "a" / "base.js", "// js");
        vttest::WriteBytes(dir.path() / "home" / "Plugins" / "Demo 10 - saisie_rapide_enregistrement.php", "<?php // 10 ?>");
        setenv("VANTORTOOL_HOME", (dir.path() / "home").c_str(), 1);
        InstallePlugins();
    }
    ~PHPExterne() override
    {
        // The global points at a member, so it is cleared before that member is destroyed.
        DossierOuvert = nullptr;
        // A variable that was unset and one that was empty are both stored as an empty string, and
        // both end up unset.
        if (ancienHome.empty())
            unsetenv("VANTORTOOL_HOME");
        else
            setenv("VANTORTOOL_HOME", ancienHome.c_str(), 1);
    }
    std::string Plugins() const { return dir.str() + "/crm\\system\\plugins\\"; }

    // The directory must be declared before the dossier, whose constructor arguments are built
    // from its path.
    TempDir dir;
    TDossierOuvert dossier;
    std::string ancienHome;
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    // Counts how often the document is marked as modified, so a test can require exactly one mark
    // for one stored task.
    MarquesModifie marques;
};

TEST_F(PHPExterne, ANewTaskFromTheDispatchStoresItsPluginAndZones)
{
    DocumentTaches doc(Ecran);
    std::string recu;
    // Registered before CreeLien, which runs the dialog modally and returns only after the last
    // click made here.
    QuandModal<TFenPHPexterne>([this](TFenPHPexterne* f) {
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Exécution d'un script PHP externe (SDK Vantortool)"));
        // Value and picture zones, sorted; no label.
        QStringList dispo;
        auto* lstZonesDisponibles = vttest::Enfant<QListWidget>(*f, "lstZonesDisponibles");
        for (int i = 0; i < lstZonesDisponibles->count(); ++i)
            dispo << lstZonesDisponibles->item(i)->text();
        EXPECT_EQ(dispo, QStringList({"DATE_NAISSANCE", "NOM", "PHOTO"}));
        // OK checks the key, then the file.
        f->btnOK->click();
        // The key is cleaned before it is stored: the accented letter and the space each become an
        // underscore, giving Pr_t_client.
        f->edtNomCle->setText(QString::fromUtf8("Prêt client"));
        // A refused OK leaves the dialog open, so this second click gets past the key and stops at
        // the missing file. The two messages are checked in that order after the dialog has
        // closed.
        f->btnOK->click();
        vttest::Enfant<QLineEdit>(*f, "edtFichierPHP")->setText(QString::fromStdString(Plugins() + "x.php"));
        // The list is DATE_NAISSANCE, NOM, PHOTO. Adding row 1 takes NOM out of it, and the
        // selection moves on to PHOTO, which has come up to the same row.
        lstZonesDisponibles->setCurrentRow(1);   // NOM
        vttest::Enfant<QPushButton>(*f, "btnAjouter")->click();
        EXPECT_EQ(lstZonesDisponibles->currentItem()->text(), QStringLiteral("PHOTO"));
        lstZonesDisponibles->setCurrentRow(0);   // DATE_NAISSANCE
        vttest::Enfant<QPushButton>(*f, "btnAjouter")->click();
        SelectionneLigne(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises"), "DATE_NAISSANCE");
        // Switches the selected zone from the default BDD format to SAISIE. Only this second
        // format is written in the task, as DATE_NAISSANCE,SAISIE below.
        vttest::Enfant<QPushButton>(*f, "btnFormat")->click();
        // Set up just before the click that opens the second dialog, while the first one is still
        // running its own callback.
        QuandModal<TFenZonesTransmisesManuelles>([](TFenZonesTransmisesManuelles* d) {
            vttest::Enfant<QLineEdit>(*d, "edtNomCle")->setText(QStringLiteral("PANNEAU_HAUT"));
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(*f, "btnAjoutZonesManuellement")->click();
        f->btnOK->click();
    });
    ASSERT_TRUE(CreeLien(nullptr, nullptr, false, &recu, code_lien::ApplicationExterne, false));
    EXPECT_EQ(recu, "Pr_t_client");
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages.at(0).texte, "Nom cl\xE9 obligatoire");
    EXPECT_EQ(messages.messages.at(1).texte, "Fichier PHP obligatoire");
    // The file is stored in two parts relative to the plug-in folder, a directory with forward
    // slashes, here just "/", and a name. The zones keep the order in which they were added,
    // separated by semicolons.
    const std::string bloc = Lien({"NomCle=Pr_t_client", "Type=ExecuteApplicationExterne", "RepertoirePHP=/",
                                   "FichierPHP=x.php", "IdValeursTransmises=NOM;DATE_NAISSANCE,SAISIE;PANNEAU_HAUT"});
    EXPECT_NE(doc.Texte().find(bloc), std::string::npos) << doc.Texte();
    EXPECT_EQ(marques.marques, 1);

    // Reopened: the same path and rows; every row removed and a file in a sub-folder.
    TListeStructLiens liens;
    // Reads the tasks back from the document, so the second dialog starts from the stored text and
    // not from objects left over from the creation.
    ChargeListeLiens(liens);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(liens[0]->CodeType, code_lien::ApplicationExterne);
    QuandModal<TFenPHPexterne>([this](TFenPHPexterne* f) {
        // The stored directory "/" turns into a backslash of its own after the one that ends the
        // plug-in folder, so the path shows two in a row before x.php.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*f, "edtFichierPHP")->text(), QString::fromStdString(Plugins() + "\\x.php"));
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises")), QStringList({"NOM", "DATE_NAISSANCE", "PANNEAU_HAUT"}));
        // Column 1 is the format; a zone stored without one is read back as BDD.
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises"), 1), QStringList({"BDD", "SAISIE", "BDD"}));
        auto* lstZonesDisponibles = vttest::Enfant<QListWidget>(*f, "lstZonesDisponibles");
        // A zone already transmitted must not be offered a second time.
        for (int i = 0; i < lstZonesDisponibles->count(); ++i)
            EXPECT_NE(lstZonesDisponibles->item(i)->text(), QStringLiteral("DATE_NAISSANCE"));
        vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises")->selectAll();
        vttest::Enfant<QPushButton>(*f, "btnSupprimer")->click();
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises")->topLevelItemCount(), 0);
        // Removed rows go back to the available list, even PANNEAU_HAUT, which was typed by hand
        // and is not on the screen.
        EXPECT_EQ(lstZonesDisponibles->count(), 4);   // NOM, DATE_NAISSANCE, PANNEAU_HAUT back, PHOTO
        vttest::Enfant<QLineEdit>(*f, "edtFichierPHP")->setText(QString::fromStdString(Plugins() + "stats\\y.php"));
        f->btnOK->click();
    });
    ASSERT_TRUE(ModifieLien(nullptr, liens[0].get(), nullptr, "Pr_t_client", nullptr));
    // With no zone left, the block has no IdValeursTransmises line at all, and the sub-folder is
    // stored as "stats/" apart from the file name.
    EXPECT_NE(doc.Texte().find(Lien({"NomCle=Pr_t_client", "Type=ExecuteApplicationExterne",
                                     "RepertoirePHP=stats/", "FichierPHP=y.php"})),
              std::string::npos)
        << doc.Texte();
}

TEST_F(PHPExterne, TheNewActionCopiesTheChosenModelAndOpensTheSourceEditor)
{
    DocumentTaches doc(Ecran);
    // This dialog is never run: the test clicks its buttons directly, and only the dialogs they
    // open are modal.
    TFenPHPexterne f(nullptr, nullptr, nullptr, nullptr, nullptr);
    auto* btnNouveauPHP = vttest::Enfant<QPushButton>(f, "btnNouveauPHP");
    bool editeurVu = false;
    // Four dialogs follow one another: the model, the new folder, the file name, then the source
    // editor. Each callback closes its own dialog and then registers the next one, which opens
    // only after the callback has returned.
    QuandModal<TFenChoixModelePhp>([&](TFenChoixModelePhp* c) {
        // Two models for three files: base.js belongs to base and is not listed by itself.
        ASSERT_EQ(vttest::Enfant<QListWidget>(*c, "lstChoixTraitements")->count(), 2);
        // Sorted in French: "base" before "Demo 10 - ...".
        vttest::Enfant<QListWidget>(*c, "lstChoixTraitements")->setCurrentRow(1);
        EXPECT_EQ(vttest::Enfant<QListWidget>(*c, "lstChoixTraitements")->currentItem()->text(), QStringLiteral("Demo 10 - saisie_rapide_enregistrement"));
        vttest::Enfant<QListWidget>(*c, "lstChoixTraitements")->setCurrentRow(0);
        vttest::Enfant<QPushButton>(*c, "btnOK")->click();
        QuandModal<TFenNouveauDossier>([&](TFenNouveauDossier* n) {
            vttest::Enfant<QLineEdit>(n, "edtNomDossier")->setText(QStringLiteral("outil"));
            vttest::Enfant<QPushButton>(n, "btnOK")->click();
            QuandModal<TFenAssistantCreationFichierQRB>([&](TFenAssistantCreationFichierQRB* w) {
                auto* edtNomFichierQRB = vttest::Enfant<QLineEdit>(w, "edtNomFichierQRB");
                EXPECT_EQ(edtNomFichierQRB->text(), QStringLiteral("Nouveau fichier.php"));
                EXPECT_EQ(vttest::Enfant<QLabel>(w, "lblNomFichier")->text(), QStringLiteral("Nom du fichier php :"));
                EXPECT_EQ(vttest::Enfant<QLabel>(w, "lblInfosDlg")->text(), QString());
                auto* btnOK = vttest::Enfant<QPushButton>(w, "btnOK");
                EXPECT_EQ(btnOK->text(), QStringLiteral("OK"));
                // The wrong extension is typed on purpose: the file created must be outil.php, and
                // no outil.txt may appear.
                edtNomFichierQRB->setText(QStringLiteral("outil.txt"));
                btnOK->click();
                QuandModal<TFenEditeurSourcePHP>([&](TFenEditeurSourcePHP* e) {
                    // The checks in these callbacks run only if each dialog opens, so this flag
                    // proves that the chain reached the editor.
                    editeurVu = true;
                    EXPECT_EQ(vttest::Enfant<QsciScintilla>(*e, "memoTemplate")->text(), QStringLiteral("<?php // base\r\n?>\r\n"));
                    // Cancelling the editor does not undo the creation; the files were copied
                    // before it opened.
                    vttest::Enfant<QPushButton>(*e, "btnAnnuler")->click();
                });
            });
        });
    });
    btnNouveauPHP->click();
    EXPECT_TRUE(editeurVu);
    const fs::path outil = dir.path() / "crm" / "system" / "plugins" / "outil";
    EXPECT_EQ(ReadBytes(outil / "outil.php"), "<?php // base\r\n?>\r\n");
    // The companion file follows the model under the new name, base.js becoming outil.js. The
    // model has no .css file, so none is created.
    EXPECT_EQ(ReadBytes(outil / "outil.js"), "// js");
    EXPECT_FALSE(fs::exists(outil / "outil.css"));
    EXPECT_FALSE(fs::exists(outil / "outil.txt"));

    // The same name again asks before replacing; No keeps the files.
    WriteBytes(outil / "outil.php", "mien");
    // Queues the answer No for the question about replacing the file.
    messages.reponses = {false};
    QuandModal<TFenChoixModelePhp>([&](TFenChoixModelePhp* c) {
        vttest::Enfant<QListWidget>(*c, "lstChoixTraitements")->setCurrentRow(1);
        vttest::Enfant<QPushButton>(*c, "btnOK")->click();
        QuandModal<TFenNouveauDossier>([&](TFenNouveauDossier* n) {
            // Cancelling the new-folder dialog does not stop the creation; the file name dialog
            // still opens, and the folder made the first time is picked there.
            vttest::Enfant<QPushButton>(n, "btnAnnuler")->click();
            QuandModal<TFenAssistantCreationFichierQRB>([&](TFenAssistantCreationFichierQRB* w) {
                w->DirectoryLISTChange(outil.string());
                // Typed without an extension, the name still leads to outil.php, which exists, and
                // so raises the question.
                vttest::Enfant<QLineEdit>(w, "edtNomFichierQRB")->setText(QStringLiteral("outil"));
                vttest::Enfant<QPushButton>(w, "btnOK")->click();
            });
        });
    });
    btnNouveauPHP->click();
    EXPECT_EQ(ReadBytes(outil / "outil.php"), "mien");
    EXPECT_EQ(messages.messages.back().titre, "Remplacement");

    // Opening a missing file says so.
    vttest::Enfant<QLineEdit>(f, "edtFichierPHP")->setText(QString::fromStdString(Plugins() + "absent.php"));
    // The path lies in the plug-in folder but no such file was created, so the click must end in a
    // message and not in an editor window.
    vttest::Enfant<QPushButton>(f, "btnAccesSources")->click();
    EXPECT_EQ(messages.messages.back().texte, "Fichier php inexistant ou non param\xE9tr\xE9");
}

TEST_F(PHPExterne, TheQuickEntryEditorGetsThePluginAndItsZones)
{
    DocumentTaches doc(Ecran);
    TListeObjetsSaisie objets;
    objets.push_back(std::make_unique<TObjetSaisie>());
    objets.back()->NomZone = "SAISIE1";
    // The call carries the file and the zones in both directions: the dialog starts from them, and
    // Execute writes the user's choices back into the same fields.
    TAppelPHPExterne appel{objets, Plugins() + "x.php", "NOM,SAISIE", false, true};
    QuandModal<TFenPHPexterne>([](TFenPHPexterne* f) {
        EXPECT_TRUE(f->edtNomCle->isHidden());
        EXPECT_TRUE(vttest::Enfant<QPushButton>(*f, "btnFormat")->isHidden());
        // The text "NOM,SAISIE" is split at the comma into a zone and its format, so the only row
        // shows SAISIE in column 1.
        EXPECT_EQ(Lignes(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises"), 1), QStringList({"SAISIE"}));
        auto* lstZonesDisponibles = vttest::Enfant<QListWidget>(*f, "lstZonesDisponibles");
        lstZonesDisponibles->setCurrentRow(lstZonesDisponibles->count() - 1);   // SAISIE1, appended last
        vttest::Enfant<QPushButton>(*f, "btnAjouter")->click();
        f->btnOK->click();   // no key, no question
    });
    ASSERT_TRUE(plat::Service<TServicePHPExterne>().Execute(nullptr, appel));
    // The zone added from the quick-entry object keeps the default format and is written without a
    // suffix; the file is returned as the full path it was given.
    EXPECT_EQ(appel.ZonesTransmises, "NOM,SAISIE;SAISIE1");
    EXPECT_EQ(appel.Fichier, Plugins() + "x.php");

    // Telephony: the call macros and the objects are transmitted.
    TAppelPHPExterne cti{objets, "", "", true, true};
    // With the telephony flag set, the rows are filled in by the dialog itself although the call
    // gives no zones.
    QuandModal<TFenPHPexterne>([](TFenPHPexterne* f) {
        EXPECT_TRUE(vttest::Enfant<QListWidget>(*f, "lstZonesDisponibles")->isHidden());
        // No label names the hidden list; the formats read whole.
        for (const QLabel* l : f->findChildren<QLabel*>())
            EXPECT_FALSE(l->isVisible() && l->text() == plat::VersQString(textes::plugins::ZonesDisponibles))
                << "a label over an empty area";
        // An empty result means that no column cuts off its text.
        EXPECT_EQ(vttest::ColonnesCoupees(*vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises")), "");
        SelectionneLigne(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises"), "IDENTIFIANT-FICHE");
        f->btnFormatClick();   // a caller's own format becomes SAISIE
        // The macros keep a fixed order, with IDENTIFIANT-FICHE second, hence index 1.
        EXPECT_EQ(vttest::Enfant<QTreeWidget>(*f, "lstZonesTransmises")->topLevelItem(1)->text(1), QStringLiteral("SAISIE"));
        f->btnOK->click();
    });
    ASSERT_TRUE(plat::Service<TServicePHPExterne>().Execute(nullptr, cti));
    // Only the row whose format was changed differs from the others; the object's zone comes last
    // and, having the default format, has no suffix.
    EXPECT_EQ(cti.ZonesTransmises,
              "NO-TELEPHONE-APPELANT,Appel CTI;IDENTIFIANT-FICHE,SAISIE;TABLE,Appel CTI;TRAITEMENT-QRB,Appel CTI;SAISIE1");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PHPExterne, TheAgendaPluginDialogKeepsTheRelativePath)
{
    TGestionnaireBDD bdd("demo");
    auto& t = bdd.Tables.emplace_back(std::make_unique<TTableBDD>("rdv"));
    t->AjouteChamp("DEBUT(D:N:10)");
    GestionnaireBDD = &bdd;
    // The agenda keeps the path relative to the plug-in folder and with forward slashes; the
    // dialog turns it into a full path with backslashes, and back again on OK.
    std::string valeur = "stats/y.php";
    QuandModal<TFenPluginAgenda>([this](TFenPluginAgenda* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtFichierPHP")->text(), QString::fromStdString(Plugins() + "stats\\y.php"));
        // The zones offered are the fields of the table passed in, each as TABLE.FIELD. The
        // description names the table rdv, but the prefix comes out in capitals.
        EXPECT_EQ(d->ChampsTable, std::vector<std::string>{"RDV.DEBUT"});
        // Registered before the click on btnAccesSources, this checks that the agenda's fields
        // reach the editor's tree as children of VTX_Variable_Get.
        QuandModal<TFenEditeurSourcePHP>([](TFenEditeurSourcePHP* e) {
            QTreeWidgetItem* get = vttest::Enfant<QTreeWidget>(*e, "TWFonctions")->topLevelItem(0)->child(0);
            EXPECT_EQ(get->text(0), QStringLiteral("VTX_Variable_Get"));
            EXPECT_EQ(get->child(0)->text(0), QStringLiteral("RDV.DEBUT"));
            vttest::Enfant<QPushButton>(*e, "btnAnnuler")->click();
        });
        vttest::Enfant<QPushButton>(*d, "btnAccesSources")->click();
        // Puts the whole plug-in folder in capitals to show that its prefix is recognised whatever
        // the case. The cast to unsigned char is needed because toupper is undefined for negative
        // values.
        std::string haut = Plugins();
        for (char& c : haut)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // No mon.php exists in the fixture: OK accepts the path all the same and reduces it to
        // mon/mon.php.
        vttest::Enfant<QLineEdit>(*d, "edtFichierPHP")->setText(QString::fromStdString(haut + "mon\\mon.php"));
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    ASSERT_TRUE(TFenAssistantAgenda::FenPluginAgenda(nullptr, &valeur, "RDV"));
    EXPECT_EQ(valeur, "mon/mon.php");
    // The description is local to this test and the fixture does not reset this global, so it is
    // cleared here before bdd goes out of scope.
    GestionnaireBDD = nullptr;
}

} // namespace
