// A whole table design from the main window's "Tables" menu: two tables created (the second
// linked to the first), fields of every type, a trigger, a routine and a renaming, then OK; the
// structure is saved into config.conf (compared with the expected file) and applied to the local
// site, a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantLienAvecAutresTables.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "database/qt/FProcedures.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/FTriggers.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace fs = std::filesystem;
using vttest::QuandModal;

namespace {

// Drives the real main window on a scratch dossier "demo" that starts without tables, and lets a
// single test design a whole structure through its dialogs. SetUp loads the dossier first, then
// adds the local site and installs the structure services, so the load itself sends nothing to the
// test server. The helpers below follow one pattern: a handler for a modal window is registered
// with QuandModal, then the button that opens that window is clicked. Handlers nest the same way
// the windows do, and the test ends by comparing the saved file and counting the server's
// requests.
class TablesBoutEnBout : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        fs::create_directories(dossier / "system" / "config");
        // The literal is cut after \xE7 because a hex escape takes as many hex digits as follow
        // it, and the "a" of "ais" is one.
        vttest::WriteBytes(dossier / "system" / "config.conf", "[GENERAL]\r\nLangues=FR,fran\xE7" "ais;EN,English\r\n");
        vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;demo\r\n");
        const std::string parametres = vttest::EcritParametres(prog.path(), base);
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_TRUE(GestionnaireBDD);
        // The local site, answered by the test server; the program's own structure services.
        auto local = std::make_unique<TParamSiteWeb>();
        // The site exists only in memory: dossiers.conf above names none, and its URL needs the
        // port the test server is running on.
        local->NomCle = "local";
        local->ConnexionLocaleParametrage = true;
        local->UrlSite = serveur.Url("/crm");
        GestionnaireBDD->Sites.push_back(std::move(local));
        // Both structure scripts need an answer before the OK of the tables window, which makes
        // the program call the local site.
        vttest::ReponseScriptee ok;
        ok.corps = "ok";
        serveur.Repond("/crm/sources/interne/sync_bdd/sync_exec.php", ok);
        vttest::ReponseScriptee fin;
        fin.corps = "0Structure \xE0 jour";
        serveur.Repond("/crm/sources/interne/sync_bdd/jrs_sql.php", fin);
        // The holders are optional so that they can be filled here, after ChargeConfiguration,
        // rather than when the fixture is constructed.
        structure.emplace(&services);
        affichage.emplace(&affichageQt);
    }
    void TearDown() override
    {
        // The window goes first, while the services are still installed. Left to the destructors,
        // the order would be the reverse of the declarations, with fenInstallee destroyed before
        // fen.
        fen.reset();
        fenInstallee.reset();
    }

    // The declaration order matters: base, dossier and programme are initialised from prog, and
    // the two service objects must outlive the holders that point to them.
    vttest::TempDir prog;
    fs::path base = prog.path() / "crm";
    fs::path dossier = base / "demo";
    vttest::ProgrammeDans programme{prog.path()};
    vttest::ServeurHttpTest serveur;
    TServicesStructureQt services;
    TAffichageConnexionLocaleQt affichageQt;
    std::optional<plat::ServiceInstalle<TServicesStructure>> structure;
    std::optional<plat::ServiceInstalle<TAffichageConnexionLocale>> affichage;
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

// One key press per character, as typed.
void Tape(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        // The key code is 0, so only the event's text carries the character. The text passes
        // through the field's own key handling, which setText would bypass.
        QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
    }
}

// A new table named `nom` through the name dialog (and the link wizard when it is asked for).
void CreeTable(TFenListeTables* f, const QString& nom, bool lieAuPremier)
{
    // The handler must be in place before the click on btnAjouter at the end, since the dialog
    // opens from that click. edtNomTableExit is called directly because neither the sent keys nor
    // click() moves the focus out of the field.
    QuandModal<TFenAssistantNomTable>([nom](TFenAssistantNomTable* d) {
        Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable"), nom);
        d->edtNomTableExit();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    // Registered only when the wizard is expected; it follows the name dialog within the same
    // click.
    if (lieAuPremier)
        QuandModal<TFenAssistantLienAvecAutresTables>([](TFenAssistantLienAvecAutresTables* d) {
            const auto client = vttest::Enfant<QTreeWidget>(*d, "lstTablesLiees")->findItems("client", Qt::MatchExactly);
            ASSERT_EQ(client.size(), 1);
            vttest::Enfant<QTreeWidget>(*d, "lstTablesLiees")->setCurrentItem(client.front());
            vttest::Enfant<QPushButton>(*d, "btnLien")->click();
            vttest::Enfant<QPushButton>(*d, "btnNameDependanceSuppression")->click();
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        });
    vttest::Enfant<QPushButton>(*f, "btnAjouter")->click();
}

// One field added with the field dialog: name, type item, and what else `reglage` sets.
void AjouteChamp(QPushButton* bouton, const QString& nom, int type, std::function<void(TFenPtesChamp*)> reglage = {})
{
    // The handler keeps its own copies of the name, the type and the settings. The order is name,
    // type, settings, then OK, so reglage works on a dialog already switched to the chosen type.
    QuandModal<TFenPtesChamp>([nom, type, reglage](TFenPtesChamp* d) {
        Tape(vttest::Enfant<TEditIdentifiant>(*d, "edtNomChamp"), nom);
        d->edtNomChampExit();
        // A negative type leaves the list untouched, as for the virtual field, which has its own
        // add button. setCurrentIndex does not emit activated, a signal Qt keeps for a user's
        // choice, so it is emitted by hand.
        if (type >= 0) {
            vttest::Enfant<QComboBox>(*d, "cboTypeChamp")->setCurrentIndex(type);
            emit vttest::Enfant<QComboBox>(*d, "cboTypeChamp")->activated(type);
        }
        if (reglage)
            reglage(d);
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    bouton->click();
}

TEST_F(TablesBoutEnBout, DesignATableFromTheMenuAndSaveTheStructure)
{
    // This hook is global, so the previous editor is kept and put back once the dialogs are over.
    // The replacement returns a fixed query and opens no window; [CRLF] is literal text in it, not
    // a line break.
    const TEditeurRequeteVirtuelle ancien = EditeurRequeteChampVirtuel;
    EditeurRequeteChampVirtuel = [](QWidget*, std::string& r, const std::string&) {
        r = "SELECT COUNT(*) FROM client[CRLF]WHERE 1";
        return true;
    };
    // client: no link, no properties window; facture: linked to client, properties window.
    messages.reponses = {false, false, true, true};
    // Everything up to the matching OK runs inside the menu command triggered further down.
    QuandModal<TFenListeTables>([](TFenListeTables* f) {
        CreeTable(f, "client", false);
        // Registered before facture is created, because its properties window opens during
        // CreeTable; client's creation, answered with two refusals, opens none.
        QuandModal<TFenConfigTable>([](TFenConfigTable* c) {
            // The number is the position in the type list. The calls use 0 to 5, 7 and 8, with
            // montant sharing 1 with quantite; nb_clients passes -1.
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "libelle", 0, [](TFenPtesChamp* d) {
                vttest::Enfant<TEditChiffres>(*d, "edtTailleChamp")->setText("60");
                vttest::Enfant<TGroupeRadio>(*d, "grpFormatAlpha")->FixeItemIndex(1);
            });
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "quantite", 1, [](TFenPtesChamp* d) {
                vttest::Enfant<TEditChiffres>(*d, "edtNombreDecimales")->setText("0");
                vttest::Enfant<QRadioButton>(*d, "radNumPourcentage")->setChecked(true);
            });
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "montant", 1, [](TFenPtesChamp* d) {
                vttest::Enfant<QComboBox>(*d, "cboTypeMySQL")->setCurrentIndex(1);
                emit vttest::Enfant<QComboBox>(*d, "cboTypeMySQL")->activated(1);
                vttest::Enfant<TEditChiffres>(*d, "edtNombreDecimales")->setText("2");
                vttest::Enfant<QRadioButton>(*d, "radNumMonetaire")->setChecked(true);
                vttest::Enfant<QLineEdit>(*d, "edtSymboleMonetaire")->setText(QString::fromUtf8("€"));
            });
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "emise_le", 2);
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "emise_a", 3);
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "notes", 4, [](TFenPtesChamp* d) {
                vttest::Enfant<TGroupeRadio>(*d, "grpFormatMemo")->FixeItemIndex(1);
                vttest::Enfant<QCheckBox>(*d, "cacMemoGrandeTailleOk")->setChecked(true);
            });
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "payee", 5);
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouterChampVirtuel"), "nb_clients", -1, [](TFenPtesChamp* d) {
                // This click reaches the replaced query editor, so the field receives the fixed
                // query at once.
                vttest::Enfant<QPushButton>(*d, "btnRequeteChampVirtuel")->click();
                vttest::Enfant<TGroupeRadio>(*d, "grpTypeZone")->FixeItemIndex(1);
                d->grpTypeZoneClick();
            });
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "scan", 7);
            AjouteChamp(vttest::Enfant<QPushButton>(*c, "btnAjouter"), "envoyee", 8);
            QuandModal<TFenTriggers>([](TFenTriggers* t) {
                vttest::Enfant<QPushButton>(*t, "btnAjouter")->click();
                vttest::Enfant<QLineEdit>(*t, "edtNomCle")->setText("TOTAL");
                vttest::Enfant<QComboBox>(*t, "cboActionTime")->setCurrentIndex(1);
                vttest::Enfant<QComboBox>(*t, "cboEvent")->setCurrentIndex(1);
                vttest::Enfant<QPushButton>(*t, "btnOk")->click();
            });
            vttest::Enfant<QPushButton>(*c, "btnTriggers")->click();
            // The renaming comes after the fields and the trigger, so it has to carry over to a
            // table that already holds them.
            vttest::Enfant<TEditIdentifiant>(*c, "edtNomTable")->setText("factures");
            vttest::Enfant<QPushButton>(*c, "btnOk")->click();
        });
        CreeTable(f, "facture", true);
        QuandModal<TFenProcedures>([](TFenProcedures* p) {
            vttest::Enfant<QPushButton>(*p, "btnAjouter")->click();
            vttest::Enfant<QLineEdit>(*p, "edtNomCle")->setText("Paques");
            vttest::Enfant<QComboBox>(*p, "cboType")->setCurrentIndex(1);
            vttest::Enfant<QComboBox>(*p, "cboTypeReturn")->setEditText("DATE");
            vttest::Enfant<QLineEdit>(*p, "edtParametres")->setText("ANNEE YEAR");
            vttest::Enfant<QsciScintilla>(*p, "memoProcedure")->setText("BEGIN\r\n\tRETURN NULL;\r\nEND;");
            vttest::Enfant<QPushButton>(*p, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*f, "btnFonctions")->click();
        // Registered before btnOK, whose click saves the structure and opens this window; its own
        // OK is pressed only once the update has ended.
        QuandModal<TFenSynchroBddDirecteLocale>([](TFenSynchroBddDirecteLocale* s) {
            ASSERT_TRUE(vttest::Attends([s] { return s->Termine(); }));
            vttest::Enfant<QPushButton>(*s, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    });
    vttest::Commande(*fen, "ConfigurationTables")->trigger();
    ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); }));
    EditeurRequeteChampVirtuel = ancien;

    ASSERT_TRUE(GestionnaireBDD->ChercheTable("factures"));
    // The whole file is compared byte for byte, so changing a name, an order or a setting above
    // also means changing config_tables.conf.
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "config.conf"),
              vttest::ReadBytes(vttest::DataDir() / "database" / "config_tables.conf"));
    // Each matching request adds 1. Two tables, a trigger and a routine still give a single
    // update, sent at the final OK.
    int miseAJour = 0;
    for (const auto& r : serveur.Requetes())
        miseAJour += r.chemin == "/crm/sources/interne/sync_bdd/sync_exec.php";
    EXPECT_EQ(miseAJour, 1);
}

} // namespace
