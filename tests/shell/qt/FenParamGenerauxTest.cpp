// The general settings dialog driven as a user would: every control set, OK pressed, then the
// dossier's config.conf and the access password file compared with the expected bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "base/Brouillage.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "platform/EcritureGroupee.h"
#include "shell/EditionParamGeneraux.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenCorrespondancesPolicesMemo.h"
#include "inspector/qt/FChoixRepertoire.h"
#include "shell/qt/FenParamGeneraux.h"
#include "shell/qt/FenParamGoogleCalendar.h"
#include "support/AttenteGui.h"
#include "support/FauxHorloge.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace fs = std::filesystem;

namespace {

using vttest::QuandModal;

// Non-ASCII text reaches this helper as UTF-8 bytes, so "\xC3\xA9" gives a single é in the widget.
QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Reads a cell back in the single-byte encoding the application uses for its strings, so an é
// compares as "\xE9" and not as the two UTF-8 bytes that Q takes.
std::string Texte(const QTreeWidgetItem* ligne, int colonne)
{
    return plat::DepuisQString(ligne->text(colonne));
}

// Gives each test a dossier on disk in a temporary folder, with its parameters and tables loaded.
// A test builds the dialog from Contexte() and presses OK, which updates param in memory and
// renames plugins; config.conf and the password file are written by a separate step, Enregistre.
// Ok() chains the two, while tests that need the dialog afterwards do it by hand.
class FenParamGenerauxTest : public ::testing::Test {
protected:
    // Lays out the dossier before loading it. The two plugin folders cover both states: a leading
    // "$" marks a disabled plugin, so "$stats" starts disabled and "agenda" enabled.
    void SetUp() override
    {
        // The system folder must exist before config.conf can be written into it.
        fs::create_directories(repDossier / "system");
        for (const char* nom : {"$stats", "agenda"})
            fs::create_directories(repDossier / "system" / "plugins" / nom);
        vttest::WriteBytes(config, configInitial);
        ChargeDossier();
    }
    // The global must stop pointing at param before the fixture's members are destroyed, or it
    // would be left dangling for the next test.
    void TearDown() override { ParamGeneraux = ancienParam; }

    // Reads config.conf into a new record and into bdd. Replacing param destroys the former
    // record, so the global ParamGeneraux has to be set again here. A test that rewrites
    // config.conf must call this before it creates the dialog.
    void ChargeDossier()
    {
        param = std::make_unique<TParamGeneraux>();
        param->ChargeFichier(config.string());
        ParamGeneraux = param.get();
        bdd.ChargeLignes(config.string(), nullptr, false);
    }

    // Builds what the dialog works on. The pointers lead to the fixture's own members, so a dialog
    // sees what earlier ones stored. Reloading the database is replaced by a counter, and
    // ouvreEditeurConfiguration is left unset, which makes the dialog open its default editor.
    TContexteParamGeneraux Contexte()
    {
        TContexteParamGeneraux c;
        c.param = param.get();
        c.bdd = &bdd;
        c.repDossier = repDossier.string();
        c.repBase = base.str();
        c.motPasseBuilder = &motPasseBuilder;
        c.rechargeBdd = [this] { ++rechargements; };
        return c;
    }

    // The record and the access password file that an OK of `f` asks for, saved as the main
    // window saves them; true when both were written.
    bool Enregistre(const TFenParamGeneraux& f)
    {
        // Adds 1 when the dialog asks for a new access password and 0 otherwise. It counts before
        // the save, so a request whose write then fails is counted too.
        ecrituresMotPasse += f.NouveauMotPasseBuilder().has_value();
        // Both files go through one call, and motPasseBuilder is passed along to receive the new
        // password once the save has succeeded.
        return shell::EnregistreParamGeneraux(*param, config.string(), f.NouveauMotPasseBuilder(),
                                              fichierMotPasse.string(), motPasseBuilder)
                   .issue == plat::IssueEcritures::Faites;
    }

    // OK pressed on a fresh dialog after `saisie`, then the save; true when neither failed.
    bool Ok(const std::function<void(TFenParamGeneraux&)>& saisie = {})
    {
        // A new dialog on every call shows what the previous OK left in param, so successive calls
        // behave like reopening the settings.
        TFenParamGeneraux f(nullptr, Contexte());
        if (saisie)
            saisie(f);
        vttest::Enfant<QPushButton>(f, "btnOk")->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
        // Enregistre comes first in the condition so that the save runs even when the OK itself
        // reported a failure, such as a plugin that could not be renamed.
        return Enregistre(f) && !f.EchecOk();
    }

    // Lists files as well as folders, which lets a test see a plain file that blocks a plugin
    // name. A set is used because directory iteration has no defined order.
    std::set<std::string> Plugins() const
    {
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(repDossier / "system" / "plugins"))
            noms.insert(e.path().filename().string());
        return noms;
    }

    // The stored administrator password is framed: 8 characters, the scrambled text, then 7 more.
    // The tables are listed with clients before agenda, out of name order, so that a sorted list
    // can be told from one that follows the file.
    const std::string configInitial =
        "[GENERAL]\r\nCharSet=ISO-8859-15\r\nMotPasseAdministrateur=" + ("AAAAAAAA" + BrouilleAvecBourrage("admin") + "BBBBBBB") +
        "\r\n[BDD]\r\nTable1=clients;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n";
    // A random source that always returns 0 makes the drawn frame characters predictable, which is
    // what allows whole files to be compared.
    vttest::AleatoireScripte zero{[] { return 0; }};
    // Declared after zero so that it is destroyed first; the installed service thus never outlives
    // its object. The messages pair below follows the same order.
    plat::ServiceInstalle<plat::ServiceAleatoire> installeAleatoire{&zero};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    // Must stay above the paths that follow, since they are built from it in declaration order.
    vttest::TempDir base;
    fs::path repDossier = base.path() / "dossiers" / "demo";
    fs::path config = repDossier / "system" / "config.conf";
    fs::path fichierMotPasse = base.path() / "VantorTool-builder.sys";
    TDossierOuvert dossier{repDossier.string(), base.str(), "demo"};
    TGestionnaireBDD bdd{"demo"};
    // Initialised when the fixture is constructed, before SetUp replaces the global, so it holds
    // the value that TearDown puts back.
    TParamGeneraux* ancienParam = ParamGeneraux;
    std::unique_ptr<TParamGeneraux> param;
    // The access password in force. The dialog shows it, and a different text in its field is what
    // makes NouveauMotPasseBuilder return a value.
    std::string motPasseBuilder = "ancien";
    int ecrituresMotPasse = 0;
    int rechargements = 0;
};

// Compares config.conf byte for byte, so key order, line ends, encoding and corrected values all
// count. A new setting or a change in writing order has to be carried into the expected text.
TEST_F(FenParamGenerauxTest, EveryControlSetThenOkWritesConfigAndPasswordFile)
{
    ASSERT_TRUE(Ok([](TFenParamGeneraux& f) {
        EXPECT_EQ(vttest::Enfant<QTabWidget>(f, "Onglets")->currentIndex(), 0);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->text(), Q("ancien"));
        // The field shows the password itself, with the 8 and 7 frame characters removed and the
        // scrambling undone.
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseAdministrateur")->text(), Q("admin"));
        // Sécurité
        vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->setText(Q("nouveau"));
        vttest::Enfant<QLineEdit>(f, "edtLoginAdministrateur")->setText(Q("root"));
        // Entered as UTF-8 but scrambled in the single-byte encoding, which is why cadreAdmin
        // below spells the é as "\xE9".
        vttest::Enfant<QLineEdit>(f, "edtMotPasseAdministrateur")->setText(Q("s3cr\xC3\xA9t"));
        vttest::Enfant<QLineEdit>(f, "edtGroupeAdministrateur")->setText(Q("ADM"));
        vttest::Enfant<QCheckBox>(f, "cacMotPasseObligatoire")->setChecked(true);
        vttest::Enfant<QCheckBox>(f, "cacActivationJournalConnexions")->setChecked(true);
        vttest::Enfant<QCheckBox>(f, "cacVerrouFiche")->setChecked(true);
        vttest::Enfant<QLineEdit>(f, "edtCodePoste")->setText(Q("SERVEUR1"));
        // Affichage
        vttest::Enfant<QLineEdit>(f, "edtFormatDateAffiche")->setText(Q("AAAA-MM-JJ"));
        vttest::Enfant<QLineEdit>(f, "edtFormatHeureAffiche")->setText(Q("HH:MM:SS"));
        vttest::Enfant<QLineEdit>(f, "edtFormatDateHeureAffiche")->setText(Q("AAAA-MM-JJ hh:mm"));
        vttest::Enfant<QLineEdit>(f, "edtNumeriqueSeparateurDecimal")->setText(Q(","));
        vttest::Enfant<QCheckBox>(f, "cacNumeriqueSeparateurMilliersActif")->setChecked(true);
        auto* separateur = vttest::Enfant<QComboBox>(f, "cboTypeSeparateurMilliers");
        // findText gives -1 for a missing entry and setCurrentIndex(-1) clears the choice, so an
        // entry dropped from the list would show up as a difference in the file. The other combo
        // boxes here work the same way.
        separateur->setCurrentIndex(separateur->findText(Q("<ESPACE>")));
        vttest::Enfant<QCheckBox>(f, "cacVideSiZero")->setChecked(true);
        vttest::Enfant<QCheckBox>(f, "cacFichierUploadeConverti")->setChecked(true);
        // The euro sign goes in as three UTF-8 bytes and is expected in the file as the single
        // byte 80, its Windows-1252 code.
        vttest::Enfant<QLineEdit>(f, "edtTitreApplication")->setText(Q("Gestion \xE2\x82\xAC"));
        auto* fuseau = vttest::Enfant<QComboBox>(f, "cboFuseauHoraireServeur");
        fuseau->setCurrentIndex(fuseau->findText(Q("America/Sao_Paulo")));
        // Système
        vttest::Enfant<QLineEdit>(f, "edtTaillePaquetImport")->setText(Q("500000"));
        vttest::Enfant<QLineEdit>(f, "edtTaillePaquetExport")->setText(Q("2000"));
        vttest::Enfant<QLineEdit>(f, "edtTaillePaquetScanner")->setText(Q("50"));
        // Too low on purpose: the 5 comes out as TimeOutDeconnexion=20, whereas 45 is kept as it
        // is in DefaultsShownAndStoredOnOk.
        vttest::Enfant<QLineEdit>(f, "edtTimeOutDeconnexion")->setText(Q("5"));
        vttest::Enfant<QCheckBox>(f, "cacMonitoringServer")->setChecked(true);
        // Also out of range: with monitoring on, the 0 is stored as 30, the default interval.
        vttest::Enfant<QLineEdit>(f, "edtIntervalleMonitoring")->setText(Q("0"));
        vttest::Enfant<QRadioButton>(f, "rbMethodePull")->setChecked(true);
        vttest::Enfant<QLineEdit>(f, "edtHistoNavigation")->setText(Q("25"));
        vttest::Enfant<QCheckBox>(f, "cacActivationChatOk")->setChecked(true);
        // Chemins privés
        vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive1")->setText(Q("E:/xampp/htdocs/mes_images"));
        vttest::Enfant<QLineEdit>(f, "edtUrlDossierPrive1")->setText(Q("http://localhost/mes_images"));
        // The literal stands for \\SERVEUR\chemin. Its backslashes must reach the file unchanged,
        // and path 2 is left empty to show that no key is written for it.
        vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive3")->setText(Q("\\\\SERVEUR\\chemin"));
        // Plugins: "stats" enabled, "agenda" left as it is
        auto* plugins = vttest::Enfant<QTreeWidget>(f, "lstListePlugins");
        // The row is looked up by its displayed name, without the "$", so the test does not depend
        // on the order of the list. btnStatut acts on the current row.
        for (int i = 0; i < plugins->topLevelItemCount(); ++i)
            if (plugins->topLevelItem(i)->text(0) == Q("stats"))
                plugins->setCurrentItem(plugins->topLevelItem(i));
        vttest::Enfant<QToolButton>(f, "btnStatut")->click();
        // Polices mémo
        QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
            vttest::Enfant<QLineEdit>(*d, "edtPoliceEcran")->setText(Q("small"));
            vttest::Enfant<QLineEdit>(*d, "edtPoliceImpression")->setText(Q("10"));
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(f, "btnAjouterPoliceMemo")->click();
        // Google
        vttest::Enfant<QLineEdit>(f, "edtApiKeyGoogleMaps")->setText(Q("CLE-MAPS"));
        vttest::Enfant<QLineEdit>(f, "edtApiKeyGoogleTraduction")->setText(Q("CLE-TRAD"));
        vttest::Enfant<QCheckBox>(f, "cacGoogleCalendrierActivation")->setChecked(true);
        auto* tableAgenda = vttest::Enfant<QComboBox>(f, "cboGoogleCalendrierTableAction");
        tableAgenda->setCurrentIndex(tableAgenda->findText(Q("clients")));
        vttest::Enfant<QCheckBox>(f, "cacGoogleGmailActivation")->setChecked(true);
    }));

    // The zero source fills the frame with the character 0, eight times before the scrambled
    // password and seven times after it.
    const std::string cadreAdmin = "00000000" + BrouilleAvecBourrage("s3cr\xE9t") + "0000000";
    // Keys already in the file keep their place, as CharSet and MotPasseAdministrateur do. New
    // keys go to the end of their section, after Table2 for [BDD], and new sections to the end of
    // the file.
    EXPECT_EQ(vttest::ReadBytes(config),
              "[GENERAL]\r\nCharSet=ISO-8859-15\r\nMotPasseAdministrateur=" + cadreAdmin +
                  "\r\nTitreApplication=Gestion \x80\r\nTaillePaquetImport=500000\r\nTaillePaquetExport=2000\r\n"
                  "TaillePaquetScanner=50\r\nActivationJournalConnexions=1\r\nFichierUploadeConvertiOk=1\r\n"
                  "ActivationChatOk=1\r\nTimeOutDeconnexion=20\r\nLoginAdministrateur=root\r\n"
                  "FuseauHoraireServeur=America/Sao_Paulo\r\nGroupeAdministrateur=ADM\r\nMotPasseObligatoireOk=1\r\n"
                  "ActivationMonitoringServeur=1\r\nIntervalleMonitoringServeur=30\r\n"
                  "CheminDossierPrive1=E:/xampp/htdocs/mes_images\r\nUrlDossierPrive1=http://localhost/mes_images\r\n"
                  "CheminDossierPrive3=\\\\SERVEUR\\chemin\r\nApiKeyGoogle=CLE-MAPS\r\nApiKeyGoogleTraduction=CLE-TRAD\r\n"
                  "VantorDriveMsg_PullMethodOk=1\r\nVerrouFiche=1\r\nNbrFichesHistoNavigation=25\r\n"
                  "GoogleCalendrierTableAction=clients\r\nGoogleCalendrierActivation=1\r\nGoogleGmailActivation=1\r\n"
                  "[BDD]\r\nTable1=clients;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n"
                  "FormatDateAffiche=AAAA-MM-JJ\r\nFormatHeureAffiche=HH:MM:SS\r\nFormatDateHeureAffiche=AAAA-MM-JJ hh:mm\r\n"
                  "NumeriqueSeparateurDecimal=,\r\nNumeriqueSeparateurMilliersActif=1\r\n"
                  "NumeriqueSeparateurMilliersType=<ESPACE>\r\nAfficheVideSiZero=1\r\n"
                  "[SYNCHRONISATION]\r\nCodePoste=SERVEUR1\r\n[POLICES_MEMO]\r\nCorrespondance1=small;10\r\n");
    // The password file as the writer composes it with the same random source.
    EXPECT_EQ(ecrituresMotPasse, 1);
    EXPECT_EQ(motPasseBuilder, "nouveau");
    EXPECT_EQ(vttest::ReadBytes(fichierMotPasse), *shell::ComposeFichierMotPasse("nouveau"));
    std::string relu;
    // The comparison above sets the writer against itself, so the file is also read back to show
    // that the password can be recovered from it.
    ASSERT_TRUE(shell::LitFichierMotPasse(fichierMotPasse.string(), relu));
    EXPECT_EQ(relu, "nouveau");
    // The folder "$stats" has become "stats", while agenda, which was not touched, keeps its name.
    EXPECT_EQ(Plugins(), (std::set<std::string>{"stats", "agenda"}));
    // Calendar, Gmail, chat and record lock were all switched on, yet they share a single reload.
    EXPECT_EQ(rechargements, 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FenParamGenerauxTest, DefaultsShownAndStoredOnOk)
{
    // Replaces the file from SetUp with one that has an unknown time zone, a valid time-out of 45
    // and no administrator password. The settings it leaves out must appear in the dialog with
    // their defaults.
    vttest::WriteBytes(config, "[GENERAL]\r\nFuseauHoraireServeur=Mars/Olympus\r\nTimeOutDeconnexion=45\r\n"
                               "[BDD]\r\nTable1=clients;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n");
    // SetUp has already loaded the former file, so without this the dialog would still show its
    // values.
    ChargeDossier();
    ASSERT_TRUE(Ok([](TFenParamGeneraux& f) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtFormatDateAffiche")->text(), Q("JJ/MM/AAAA"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtFormatHeureAffiche")->text(), Q("HH:MM"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtFormatDateHeureAffiche")->text(), Q("JJ/MM/AAAA hh:mm"));
        // "Mars/Olympus" is not in the list, so the dialog falls back to Europe/Paris, and OK then
        // writes that in place of the unknown name.
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFuseauHoraireServeur")->currentText(), Q("Europe/Paris"));
        // Pins the whole list: adding or removing a time zone means changing this number.
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFuseauHoraireServeur")->count(), 469);
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFuseauHoraireServeur")->itemText(0), Q("Africa/Abidjan"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseAdministrateur")->text(), QString());
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboTypeSeparateurMilliers")->count(), 1);
        EXPECT_TRUE(vttest::Enfant<QRadioButton>(f, "rbMethodePush")->isChecked());
        // Tables listed in name order, none selected.
        ASSERT_EQ(vttest::Enfant<QComboBox>(f, "cboGoogleCalendrierTableAction")->count(), 2);
        // The file names clients first, so agenda in first place shows that the list is sorted.
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboGoogleCalendrierTableAction")->itemText(0), Q("agenda"));
        // With no table stored nothing is preselected, and OK writes the key with an empty value,
        // as checked below.
        EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboGoogleCalendrierTableAction")->currentIndex(), -1);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtTimeOutDeconnexion")->text(), Q("45"));
        vttest::Enfant<QLineEdit>(f, "edtIntervalleMonitoring")->setText(QString());
    }));
    const std::string conf = vttest::ReadBytes(config);
    // Defaults that were merely displayed are written out by OK, including CodePoste=SRV, which
    // the file did not contain.
    for (const char* ligne : {"FormatDateAffiche=JJ/MM/AAAA\r\n", "FormatHeureAffiche=HH:MM\r\n",
                              "FormatDateHeureAffiche=JJ/MM/AAAA hh:mm\r\n", "FuseauHoraireServeur=Europe/Paris\r\n",
                              "TimeOutDeconnexion=45\r\n", "GoogleCalendrierTableAction=\r\n", "CodePoste=SRV\r\n"})
        EXPECT_NE(conf.find(ligne), std::string::npos) << ligne;
    // Switches left off and these empty values leave no key at all. The interval was emptied with
    // monitoring off, so it is dropped and not replaced by 30 in the file.
    for (const char* cle : {"MotPasseAdministrateur", "IntervalleMonitoringServeur", "ActivationMonitoringServeur",
                            "VerrouFiche", "CheminDossierPrive1", "Correspondance1"})
        EXPECT_EQ(conf.find(cle), std::string::npos) << cle;
    // Monitoring off: the interval reads back as its default.
    TParamGeneraux relu;
    relu.ChargeFichier(config.string());
    EXPECT_EQ(relu.IntervalleMonitoringServeur, "30");
    // No switch was turned on, so OK has no reason to reload the database.
    EXPECT_EQ(rechargements, 0);
}

TEST_F(FenParamGenerauxTest, StoredTimeZoneAndTableFoundWithoutRegardToCase)
{
    // Set directly in the record, without going through the file. The combo boxes must find the
    // entries and show the list's own spelling.
    param->FuseauHoraireServeur = "europe/london";
    param->GoogleCalendrierTableAction = "CLIENTS";
    TFenParamGeneraux f(nullptr, Contexte());
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboFuseauHoraireServeur")->currentText(), Q("Europe/London"));
    EXPECT_EQ(vttest::Enfant<QComboBox>(f, "cboGoogleCalendrierTableAction")->currentText(), Q("clients"));
}

TEST_F(FenParamGenerauxTest, UnchangedOkReframesTheAdminPasswordButLeavesThePasswordFile)
{
    // A source that returns 0, 1, 2 and so on makes the two saves below draw different frame
    // characters; with the fixture's constant source both would be identical.
    int n = 0;
    vttest::AleatoireScripte suite([&n] { return n++; });
    // Takes the place of the fixture's source until the end of the test. It is declared after
    // suite, so it is destroyed before the object it points to.
    plat::ServiceInstalle<plat::ServiceAleatoire> installe(&suite);
    ASSERT_TRUE(Ok());
    // Copied now because the next Ok() replaces the value in the same record.
    const std::string premier = param->MotPasseAdministrateur;
    ASSERT_TRUE(Ok());
    EXPECT_EQ(ecrituresMotPasse, 0);
    // The access password field was left alone, so NouveauMotPasseBuilder is empty and the save
    // does not even create the file.
    EXPECT_FALSE(fs::exists(fichierMotPasse));
    EXPECT_EQ(motPasseBuilder, "ancien");
    TParamGeneraux relu;
    relu.ChargeFichier(config.string());
    // The stored text changes from one OK to the next, yet both versions must still give "admin"
    // once the frame is removed.
    EXPECT_NE(relu.MotPasseAdministrateur, premier);
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(premier), "admin");
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(relu.MotPasseAdministrateur), "admin");
    // 15 is the frame, 8 characters in front and 7 behind. The scrambled part keeps the same
    // length whatever was drawn.
    EXPECT_EQ(relu.MotPasseAdministrateur.size(), 15 + BrouilleAvecBourrage("admin").size());
}

TEST_F(FenParamGenerauxTest, BuilderPasswordNoLongerThanTheAccessPromptTakes)
{
    TFenParamGeneraux f(nullptr, Contexte());
    f.show();
    // The password field is on the first tab, which has to be the visible one for the field to
    // take the focus.
    vttest::Enfant<QTabWidget>(f, "Onglets")->setCurrentIndex(0);
    vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->clear();
    vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->setFocus();
    // Five characters more than the limit are typed. A longer password must not be accepted here,
    // since the access prompt stops at the same length and could never match it.
    QTest::keyClicks(vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder"),
                     QString(shell::LongueurMaxMotPasse + 5, QLatin1Char('x')));
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->text().size(),
              static_cast<qsizetype>(shell::LongueurMaxMotPasse));
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_FALSE(f.EchecOk());
    EXPECT_TRUE(Enregistre(f));
    EXPECT_EQ(motPasseBuilder, std::string(shell::LongueurMaxMotPasse, 'x'));
    // Round trip at the maximum length: the file must give back every character.
    std::string relu;
    ASSERT_TRUE(shell::LitFichierMotPasse(fichierMotPasse.string(), relu));
    EXPECT_EQ(relu, motPasseBuilder);
}

// The password file and config.conf are one save: neither changes.
TEST_F(FenParamGenerauxTest, PasswordFileThatCannotBeWrittenKeepsTheOldPasswordAndFailsTheOk)
{
    fs::create_directories(fichierMotPasse);   // a folder in the file's place
    // Ok() returns false because of Enregistre: the dialog's own OK still ends with ResultatOk,
    // which Ok() checks.
    EXPECT_FALSE(Ok([](TFenParamGeneraux& f) {
        vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->setText(Q("nouveau"));
        // Shown in clear while checked.
        vttest::Enfant<QCheckBox>(f, "cacMotPasseBuilderEnClair")->click();
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->echoMode(), QLineEdit::Normal);
        vttest::Enfant<QCheckBox>(f, "cacMotPasseBuilderEnClair")->click();
        EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->echoMode(), QLineEdit::Password);
    }));
    // The counter records the request, so it is 1 although nothing was written.
    EXPECT_EQ(ecrituresMotPasse, 1);
    EXPECT_EQ(motPasseBuilder, "ancien");
    // config.conf could have been written by itself, but it is held back along with the password
    // file, so the two never disagree.
    EXPECT_EQ(vttest::ReadBytes(config), configInitial);
}

TEST_F(FenParamGenerauxTest, PluginStatusToggledAndAFailedRenameReported)
{
    TFenParamGeneraux f(nullptr, Contexte());
    ASSERT_EQ(vttest::Enfant<QTreeWidget>(f, "lstListePlugins")->topLevelItemCount(), 2);
    QTreeWidgetItem* stats = nullptr;
    QTreeWidgetItem* agenda = nullptr;
    for (int i = 0; i < 2; ++i) {
        // The conditional picks which of the two pointers receives the row. Two rows named "stats"
        // would leave agenda null and stop the test at the assertion below.
        QTreeWidgetItem* l = vttest::Enfant<QTreeWidget>(f, "lstListePlugins")->topLevelItem(i);
        (l->text(0) == Q("stats") ? stats : agenda) = l;
    }
    ASSERT_TRUE(stats && agenda);
    // The "$" of the folder name appears as a status in the second column and not in the displayed
    // name.
    EXPECT_EQ(Texte(stats, 1), "D\xE9sactiv\xE9");
    EXPECT_EQ(Texte(agenda, 1), "Activ\xE9");
    // Without a selection nothing changes.
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    EXPECT_EQ(Texte(agenda, 1), "Activ\xE9");
    vttest::Enfant<QTreeWidget>(f, "lstListePlugins")->setCurrentItem(agenda);
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    EXPECT_EQ(Texte(agenda, 1), "D\xE9sactiv\xE9");
    // Two more clicks bring agenda back to enabled and then to disabled again, so it goes into OK
    // with a rename to "$agenda" pending.
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    vttest::Enfant<QTreeWidget>(f, "lstListePlugins")->setCurrentItem(stats);
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    EXPECT_EQ(Texte(stats, 1), "Activ\xE9");
    // "agenda" cannot become "$agenda": a file holds that name. Nothing is renamed before OK.
    vttest::WriteBytes(repDossier / "system" / "plugins" / "$agenda", "");
    // Both statuses have been changed in the list, but the folders still have their old names; the
    // "$agenda" here is the file just written.
    EXPECT_EQ(Plugins(), (std::set<std::string>{"$stats", "agenda", "$agenda"}));
    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    EXPECT_TRUE(f.EchecOk());
    // The failure on agenda does not hold back the other plugin: "$stats" has become "stats",
    // while agenda keeps its old name.
    EXPECT_EQ(Plugins(), (std::set<std::string>{"stats", "agenda", "$agenda"}));
    // One message for the one rename that failed, naming the plugin concerned.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_NE(messages.messages[0].texte.find("<agenda>"), std::string::npos);
}

TEST_F(FenParamGenerauxTest, MemoFontRowsAddedEditedAndDeleted)
{
    // The rows must be in the record before the dialog is created, as its list is filled from
    // there.
    param->CorrespondancesPolicesMemo->AjouteLigne("small", "10");
    param->CorrespondancesPolicesMemo->AjouteLigne("12", "8");
    param->CorrespondancesPolicesMemo->AjouteLigne("large", "14");
    TFenParamGeneraux f(nullptr, Contexte());
    QTreeWidget* liste = vttest::Enfant<QTreeWidget>(f, "lstCorrespondancesPolicesMemo");
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    // Without a selection, Modifier and Supprimer do nothing.
    vttest::Enfant<QPushButton>(f, "btnModifierPoliceMemo")->click();
    vttest::Enfant<QPushButton>(f, "btnSupprimerPoliceMemo")->click();
    EXPECT_TRUE(messages.messages.empty());

    // Row 1 holds "12" and "8", the values the edit dialog must open with.
    liste->setCurrentItem(liste->topLevelItem(1));
    QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtPoliceEcran")->text(), Q("12"));
        EXPECT_EQ(vttest::Enfant<QLineEdit>(*d, "edtPoliceImpression")->text(), Q("8"));
        vttest::Enfant<QLineEdit>(*d, "edtPoliceImpression")->setText(Q("9"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    // Returns once the handler above has closed the edit dialog, so the row can be checked
    // straight away.
    f.btnModifierPoliceMemoClick();
    EXPECT_EQ(Texte(liste->topLevelItem(1), 1), "9");
    // Cancelled: the row stays.
    QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
        vttest::Enfant<QLineEdit>(*d, "edtPoliceEcran")->setText(Q("perdu"));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    f.btnModifierPoliceMemoClick();
    EXPECT_EQ(Texte(liste->topLevelItem(1), 0), "12");

    // No: kept. Yes: deleted, the row now at its place selected.
    messages.reponses = {false, true};
    // Takes the first scripted answer, No, so the three rows remain; the next click takes Yes.
    vttest::Enfant<QPushButton>(f, "btnSupprimerPoliceMemo")->click();
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    vttest::Enfant<QPushButton>(f, "btnSupprimerPoliceMemo")->click();
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de la police <12>");
    // Deleting row 1 of small, 12, large moves large up to row 1, and the selection goes to it.
    EXPECT_EQ(liste->currentItem(), liste->topLevelItem(1));
    // Deleting the last row selects the new last row.
    messages.reponses = {true};
    // large is now the last row, at index 1. Once it is gone there is no row at that index, so the
    // selection falls back to small at index 0.
    vttest::Enfant<QPushButton>(f, "btnSupprimerPoliceMemo")->click();
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->currentItem(), liste->topLevelItem(0));
    // Qt keeps the current item and the selected state apart, so being current does not prove that
    // the row is highlighted.
    EXPECT_TRUE(liste->currentItem()->isSelected());

    vttest::Enfant<QPushButton>(f, "btnOk")->click();
    // OK copies the remaining row into the record. The 9 entered earlier went away with the row 12
    // that carried it.
    ASSERT_EQ(param->CorrespondancesPolicesMemo->DonneNombre(), 1);
    EXPECT_EQ(*param->CorrespondancesPolicesMemo->DonneCellule(0, 0), "small");
    EXPECT_EQ(*param->CorrespondancesPolicesMemo->DonneCellule(0, 1), "10");
}

TEST_F(FenParamGenerauxTest, DatabaseReloadedOnlyWhenASwitchCallsForIt)
{
    // The cases share one record and run in order, each starting from the state the previous one
    // saved, so "calendar left on" depends on "calendar on". Calendar and chat reload when
    // switched on but not when switched off, Gmail reloads both ways, and the record lock reloads
    // on an OK that finds it on, even if unchanged.
    const struct {
        const char* nom;
        std::function<void(TFenParamGeneraux&)> saisie;
        int rechargements;
    } cas[] = {
        {"nothing changed", {}, 0},
        {"calendar on",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacGoogleCalendrierActivation")->setChecked(true); },
         1},
        {"calendar left on", {}, 0},
        {"calendar off",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacGoogleCalendrierActivation")->setChecked(false); },
         0},
        {"chat on", [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacActivationChatOk")->setChecked(true); },
         1},
        {"chat off",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacActivationChatOk")->setChecked(false); }, 0},
        {"gmail on",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacGoogleGmailActivation")->setChecked(true); }, 1},
        {"gmail off",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacGoogleGmailActivation")->setChecked(false); }, 1},
        {"record lock on",
         [](TFenParamGeneraux& f) { vttest::Enfant<QCheckBox>(f, "cacVerrouFiche")->setChecked(true); }, 1},
        {"record lock left on", {}, 1},
    };
    for (const auto& c : cas) {
        // Ok() adds to the counter, so it is cleared to measure each case alone.
        rechargements = 0;
        Ok(c.saisie);
        EXPECT_EQ(rechargements, c.rechargements) << c.nom;
    }
}

TEST_F(FenParamGenerauxTest, CancelChangesNothing)
{
    TFenParamGeneraux f(nullptr, Contexte());
    vttest::Enfant<QLineEdit>(f, "edtMotPasseBuilder")->setText(Q("nouveau"));
    vttest::Enfant<QLineEdit>(f, "edtTitreApplication")->setText(Q("autre"));
    auto* plugins = vttest::Enfant<QTreeWidget>(f, "lstListePlugins");
    // Either row will do: the point is that a status change still pending at Cancel renames no
    // folder.
    plugins->setCurrentItem(plugins->topLevelItem(0));
    vttest::Enfant<QToolButton>(f, "btnStatut")->click();
    vttest::Enfant<QPushButton>(f, "btnAnnuler")->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatAnnule);
    // The new title was in the field but never reached the record, which shows that the dialog
    // fills param on OK and not while the user types.
    EXPECT_EQ(param->TitreApplication, "");
    EXPECT_EQ(motPasseBuilder, "ancien");
    EXPECT_EQ(ecrituresMotPasse, 0);
    EXPECT_EQ(Plugins(), (std::set<std::string>{"$stats", "agenda"}));
    // Enregistre is not called in this test, so the comparison shows that the dialog does not
    // write config.conf on its own.
    EXPECT_EQ(vttest::ReadBytes(config), configInitial);
}

TEST_F(FenParamGenerauxTest, ParameterButtonsOpenTheDossiersConfigurationFiles)
{
    std::vector<shell::TFichierConfig> ouverts;
    TContexteParamGeneraux c = Contexte();
    // Takes the place of the default editor and notes which file was asked for, so no modal dialog
    // opens during the clicks.
    c.ouvreEditeurConfiguration = [&ouverts](shell::TFichierConfig f) { ouverts.push_back(f); };
    TFenParamGeneraux f(nullptr, std::move(c));
    vttest::Enfant<QToolButton>(f, "btnParametresGoogleCalendrier")->click();
    vttest::Enfant<QToolButton>(f, "btnParametresGoogleGmail")->click();
    vttest::Enfant<QToolButton>(f, "btnParametresAccesDirect")->click();
    // The vector keeps the click order, so this also shows that each button asks for its own file.
    EXPECT_EQ(ouverts, (std::vector<shell::TFichierConfig>{shell::TFichierConfig::GoogleCalendrier,
                                                             shell::TFichierConfig::GoogleGmail,
                                                             shell::TFichierConfig::AccesDirect}));
}

TEST_F(FenParamGenerauxTest, ByDefaultTheEditorOpensOnTheFileMadeFromItsModel)
{
    // Stands in for the program folder, which the dialog finds through VANTORTOOL_HOME. The
    // variable must be set before the button is clicked and is removed afterwards so that other
    // tests do not inherit it.
    vttest::TempDir programme;
    fs::create_directories(programme / "Modeles" / "google");
    vttest::WriteBytes(programme / "Modeles" / "google" / "google-calendar.conf", "; calendrier\r\n");
    ::setenv("VANTORTOOL_HOME", programme.str().c_str(), 1);
    TFenParamGeneraux f(nullptr, Contexte());
    std::string edite;
    // The path has to be taken while the editor is open; reject() then closes it so that the click
    // below can return.
    QuandModal<TFenParamGoogleCalendar>([&edite](TFenParamGoogleCalendar* d) {
        edite = d->Chemin();
        d->reject();
    });
    vttest::Enfant<QToolButton>(f, "btnParametresGoogleCalendrier")->click();
    ::unsetenv("VANTORTOOL_HOME");
    EXPECT_EQ(fs::path(plat::CheminNatif(edite)).filename().string(), "google-calendar.conf");
    // The editor was rejected and the file is there all the same, so it is copied from the model
    // on opening and not on saving.
    EXPECT_EQ(vttest::ReadBytes(repDossier / "system" / "google" / "google-calendar.conf"), "; calendrier\r\n");
}

TEST_F(FenParamGenerauxTest, BrowseButtonPutsTheChosenFolderWithSlashes)
{
    const fs::path images = base.path() / "mes_images";
    fs::create_directories(images);
    TFenParamGeneraux f(nullptr, Contexte());
    // The folder chooser is expected to start from the field's text, so pressing its OK button at
    // once must give the same folder back.
    vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive2")->setText(QString::fromStdString(images.string()));
    // The chooser names its button btnOK, unlike the btnOk of the other dialogs, and the lookup
    // goes by name.
    QuandModal<TFenChoixRepertoire>([](TFenChoixRepertoire* d) { vttest::Enfant<QPushButton>(d, "btnOK")->click(); });
    vttest::Enfant<QToolButton>(f, "btnDossiersCheminRacine2")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive2")->text().toStdString(), images.string());
    // Cancelled: the text stays.
    vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive2")->setText(QStringLiteral("E:/xampp/htdocs/mes_images"));
    // The handler above served for the first chooser, so a second one is set up before the button
    // is clicked again.
    QuandModal<TFenChoixRepertoire>([](TFenChoixRepertoire* d) { d->reject(); });
    vttest::Enfant<QToolButton>(f, "btnDossiersCheminRacine2")->click();
    EXPECT_EQ(vttest::Enfant<QLineEdit>(f, "edtCheminDossierPrive2")->text(),
              QStringLiteral("E:/xampp/htdocs/mes_images"));
}

} // namespace
