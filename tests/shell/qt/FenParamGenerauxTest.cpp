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

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::string Texte(const QTreeWidgetItem* ligne, int colonne)
{
    return plat::DepuisQString(ligne->text(colonne));
}

class FenParamGenerauxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(repDossier / "system");
        for (const char* nom : {"$stats", "agenda"})
            fs::create_directories(repDossier / "system" / "plugins" / nom);
        vttest::WriteBytes(config, configInitial);
        ChargeDossier();
    }
    void TearDown() override { ParamGeneraux = ancienParam; }

    void ChargeDossier()
    {
        param = std::make_unique<TParamGeneraux>();
        param->ChargeFichier(config.string());
        ParamGeneraux = param.get();
        bdd.ChargeLignes(config.string(), nullptr, false);
    }

    TContexteParamGeneraux Contexte()
    {
        TContexteParamGeneraux c;
        c.param = param.get();
        c.bdd = &bdd;
        c.repDossier = repDossier.string();
        c.repBase = base.str();
        c.motPasseBuilder = &motPasseBuilder;
        c.ecritMotPasse = [this](const std::string& m) {
            ++ecrituresMotPasse;
            return shell::EcritFichierMotPasse(fichierMotPasse.string(), m);
        };
        c.rechargeBdd = [this] { ++rechargements; };
        return c;
    }

    // OK pressed on a fresh dialog after `saisie`; the record then saved as the main window does.
    bool Ok(const std::function<void(TFenParamGeneraux&)>& saisie = {})
    {
        TFenParamGeneraux f(nullptr, Contexte());
        if (saisie)
            saisie(f);
        f.btnOk->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_TRUE(param->SauveFichier(config.string()));
        return !f.EchecOk();
    }

    std::set<std::string> Plugins() const
    {
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(repDossier / "system" / "plugins"))
            noms.insert(e.path().filename().string());
        return noms;
    }

    const std::string configInitial =
        "[GENERAL]\r\nCharSet=ISO-8859-15\r\nMotPasseAdministrateur=" + ("AAAAAAAA" + BrouilleAvecBourrage("admin") + "BBBBBBB") +
        "\r\n[BDD]\r\nTable1=clients;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n";
    vttest::AleatoireScripte zero{[] { return 0; }};
    plat::ServiceInstalle<plat::ServiceAleatoire> installeAleatoire{&zero};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    vttest::TempDir base;
    fs::path repDossier = base.path() / "dossiers" / "demo";
    fs::path config = repDossier / "system" / "config.conf";
    fs::path fichierMotPasse = base.path() / "VantorTool-builder.sys";
    TDossierOuvert dossier{repDossier.string(), base.str(), "demo"};
    TGestionnaireBDD bdd{"demo"};
    TParamGeneraux* ancienParam = ParamGeneraux;
    std::unique_ptr<TParamGeneraux> param;
    std::string motPasseBuilder = "ancien";
    int ecrituresMotPasse = 0;
    int rechargements = 0;
};

TEST_F(FenParamGenerauxTest, EveryControlSetThenOkWritesConfigAndPasswordFile)
{
    ASSERT_TRUE(Ok([](TFenParamGeneraux& f) {
        EXPECT_EQ(f.Onglets->currentIndex(), 0);
        EXPECT_EQ(f.edtMotPasseBuilder->text(), Q("ancien"));
        EXPECT_EQ(f.edtMotPasseAdministrateur->text(), Q("admin"));
        // Sécurité
        f.edtMotPasseBuilder->setText(Q("nouveau"));
        f.edtLoginAdministrateur->setText(Q("root"));
        f.edtMotPasseAdministrateur->setText(Q("s3cr\xC3\xA9t"));
        f.edtGroupeAdministrateur->setText(Q("ADM"));
        f.cacMotPasseObligatoire->setChecked(true);
        f.cacActivationJournalConnexions->setChecked(true);
        f.cacVerrouFiche->setChecked(true);
        f.edtCodePoste->setText(Q("SERVEUR1"));
        // Affichage
        f.edtFormatDateAffiche->setText(Q("AAAA-MM-JJ"));
        f.edtFormatHeureAffiche->setText(Q("HH:MM:SS"));
        f.edtFormatDateHeureAffiche->setText(Q("AAAA-MM-JJ hh:mm"));
        f.edtNumeriqueSeparateurDecimal->setText(Q(","));
        f.cacNumeriqueSeparateurMilliersActif->setChecked(true);
        f.cboTypeSeparateurMilliers->setCurrentIndex(f.cboTypeSeparateurMilliers->findText(Q("<ESPACE>")));
        f.cacVideSiZero->setChecked(true);
        f.cacFichierUploadeConverti->setChecked(true);
        f.edtTitreApplication->setText(Q("Gestion \xE2\x82\xAC"));
        f.cboFuseauHoraireServeur->setCurrentIndex(f.cboFuseauHoraireServeur->findText(Q("America/Sao_Paulo")));
        // Système
        f.edtTaillePaquetImport->setText(Q("500000"));
        f.edtTaillePaquetExport->setText(Q("2000"));
        f.edtTaillePaquetScanner->setText(Q("50"));
        f.edtTimeOutDeconnexion->setText(Q("5"));
        f.cacMonitoringServer->setChecked(true);
        f.edtIntervalleMonitoring->setText(Q("0"));
        f.rbMethodePull->setChecked(true);
        f.edtHistoNavigation->setText(Q("25"));
        f.cacActivationChatOk->setChecked(true);
        // Chemins privés
        f.edtCheminDossierPrive[0]->setText(Q("E:/xampp/htdocs/mes_images"));
        f.edtUrlDossierPrive[0]->setText(Q("http://localhost/mes_images"));
        f.edtCheminDossierPrive[2]->setText(Q("\\\\SERVEUR\\chemin"));
        // Plugins: "stats" enabled, "agenda" left as it is
        for (int i = 0; i < f.lstListePlugins->topLevelItemCount(); ++i)
            if (f.lstListePlugins->topLevelItem(i)->text(0) == Q("stats"))
                f.lstListePlugins->setCurrentItem(f.lstListePlugins->topLevelItem(i));
        f.btnStatut->click();
        // Polices mémo
        QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
            d->edtPoliceEcran->setText(Q("small"));
            d->edtPoliceImpression->setText(Q("10"));
            d->btnOk->click();
        });
        f.btnAjouterPoliceMemo->click();
        // Google
        f.edtApiKeyGoogleMaps->setText(Q("CLE-MAPS"));
        f.edtApiKeyGoogleTraduction->setText(Q("CLE-TRAD"));
        f.cacGoogleCalendrierActivation->setChecked(true);
        f.cboGoogleCalendrierTableAction->setCurrentIndex(f.cboGoogleCalendrierTableAction->findText(Q("clients")));
        f.cacGoogleGmailActivation->setChecked(true);
    }));

    const std::string cadreAdmin = "00000000" + BrouilleAvecBourrage("s3cr\xE9t") + "0000000";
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
    ASSERT_TRUE(shell::LitFichierMotPasse(fichierMotPasse.string(), relu));
    EXPECT_EQ(relu, "nouveau");
    EXPECT_EQ(Plugins(), (std::set<std::string>{"stats", "agenda"}));
    EXPECT_EQ(rechargements, 1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FenParamGenerauxTest, DefaultsShownAndStoredOnOk)
{
    vttest::WriteBytes(config, "[GENERAL]\r\nFuseauHoraireServeur=Mars/Olympus\r\nTimeOutDeconnexion=45\r\n"
                               "[BDD]\r\nTable1=clients;;0;0;;;;0;0\r\nTable2=agenda;;0;0;;;;0;0\r\n");
    ChargeDossier();
    ASSERT_TRUE(Ok([](TFenParamGeneraux& f) {
        EXPECT_EQ(f.edtFormatDateAffiche->text(), Q("JJ/MM/AAAA"));
        EXPECT_EQ(f.edtFormatHeureAffiche->text(), Q("HH:MM"));
        EXPECT_EQ(f.edtFormatDateHeureAffiche->text(), Q("JJ/MM/AAAA hh:mm"));
        EXPECT_EQ(f.cboFuseauHoraireServeur->currentText(), Q("Europe/Paris"));
        EXPECT_EQ(f.cboFuseauHoraireServeur->count(), 469);
        EXPECT_EQ(f.cboFuseauHoraireServeur->itemText(0), Q("Africa/Abidjan"));
        EXPECT_EQ(f.edtMotPasseAdministrateur->text(), QString());
        EXPECT_EQ(f.cboTypeSeparateurMilliers->count(), 1);
        EXPECT_TRUE(f.rbMethodePush->isChecked());
        // Tables listed in name order, none selected.
        ASSERT_EQ(f.cboGoogleCalendrierTableAction->count(), 2);
        EXPECT_EQ(f.cboGoogleCalendrierTableAction->itemText(0), Q("agenda"));
        EXPECT_EQ(f.cboGoogleCalendrierTableAction->currentIndex(), -1);
        EXPECT_EQ(f.edtTimeOutDeconnexion->text(), Q("45"));
        f.edtIntervalleMonitoring->setText(QString());
    }));
    const std::string conf = vttest::ReadBytes(config);
    for (const char* ligne : {"FormatDateAffiche=JJ/MM/AAAA\r\n", "FormatHeureAffiche=HH:MM\r\n",
                              "FormatDateHeureAffiche=JJ/MM/AAAA hh:mm\r\n", "FuseauHoraireServeur=Europe/Paris\r\n",
                              "TimeOutDeconnexion=45\r\n", "GoogleCalendrierTableAction=\r\n", "CodePoste=SRV\r\n"})
        EXPECT_NE(conf.find(ligne), std::string::npos) << ligne;
    for (const char* cle : {"MotPasseAdministrateur", "IntervalleMonitoringServeur", "ActivationMonitoringServeur",
                            "VerrouFiche", "CheminDossierPrive1", "Correspondance1"})
        EXPECT_EQ(conf.find(cle), std::string::npos) << cle;
    // Monitoring off: the interval reads back as its default.
    TParamGeneraux relu;
    relu.ChargeFichier(config.string());
    EXPECT_EQ(relu.IntervalleMonitoringServeur, "30");
    EXPECT_EQ(rechargements, 0);
}

TEST_F(FenParamGenerauxTest, StoredTimeZoneAndTableFoundWithoutRegardToCase)
{
    param->FuseauHoraireServeur = "europe/london";
    param->GoogleCalendrierTableAction = "CLIENTS";
    TFenParamGeneraux f(nullptr, Contexte());
    EXPECT_EQ(f.cboFuseauHoraireServeur->currentText(), Q("Europe/London"));
    EXPECT_EQ(f.cboGoogleCalendrierTableAction->currentText(), Q("clients"));
}

TEST_F(FenParamGenerauxTest, UnchangedOkReframesTheAdminPasswordButLeavesThePasswordFile)
{
    int n = 0;
    vttest::AleatoireScripte suite([&n] { return n++; });
    plat::ServiceInstalle<plat::ServiceAleatoire> installe(&suite);
    ASSERT_TRUE(Ok());
    const std::string premier = param->MotPasseAdministrateur;
    ASSERT_TRUE(Ok());
    EXPECT_EQ(ecrituresMotPasse, 0);
    EXPECT_FALSE(fs::exists(fichierMotPasse));
    EXPECT_EQ(motPasseBuilder, "ancien");
    TParamGeneraux relu;
    relu.ChargeFichier(config.string());
    EXPECT_NE(relu.MotPasseAdministrateur, premier);
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(premier), "admin");
    EXPECT_EQ(shell::DecadreMotPasseAdministrateur(relu.MotPasseAdministrateur), "admin");
    EXPECT_EQ(relu.MotPasseAdministrateur.size(), 15 + BrouilleAvecBourrage("admin").size());
}

TEST_F(FenParamGenerauxTest, BuilderPasswordNoLongerThanTheAccessPromptTakes)
{
    TFenParamGeneraux f(nullptr, Contexte());
    f.show();
    f.Onglets->setCurrentIndex(0);
    f.edtMotPasseBuilder->clear();
    f.edtMotPasseBuilder->setFocus();
    QTest::keyClicks(f.edtMotPasseBuilder, QString(shell::LongueurMaxMotPasse + 5, QLatin1Char('x')));
    EXPECT_EQ(f.edtMotPasseBuilder->text().size(), static_cast<qsizetype>(shell::LongueurMaxMotPasse));
    f.btnOk->click();
    EXPECT_FALSE(f.EchecOk());
    EXPECT_EQ(motPasseBuilder, std::string(shell::LongueurMaxMotPasse, 'x'));
    std::string relu;
    ASSERT_TRUE(shell::LitFichierMotPasse(fichierMotPasse.string(), relu));
    EXPECT_EQ(relu, motPasseBuilder);
}

TEST_F(FenParamGenerauxTest, PasswordFileThatCannotBeWrittenKeepsTheOldPasswordAndFailsTheOk)
{
    fs::create_directories(fichierMotPasse);   // a folder in the file's place
    EXPECT_FALSE(Ok([](TFenParamGeneraux& f) {
        f.edtMotPasseBuilder->setText(Q("nouveau"));
        // Shown in clear while checked.
        f.cacMotPasseBuilderEnClair->click();
        EXPECT_EQ(f.edtMotPasseBuilder->echoMode(), QLineEdit::Normal);
        f.cacMotPasseBuilderEnClair->click();
        EXPECT_EQ(f.edtMotPasseBuilder->echoMode(), QLineEdit::Password);
    }));
    EXPECT_EQ(ecrituresMotPasse, 1);
    EXPECT_EQ(motPasseBuilder, "ancien");
}

TEST_F(FenParamGenerauxTest, PluginStatusToggledAndAFailedRenameReported)
{
    TFenParamGeneraux f(nullptr, Contexte());
    ASSERT_EQ(f.lstListePlugins->topLevelItemCount(), 2);
    QTreeWidgetItem* stats = nullptr;
    QTreeWidgetItem* agenda = nullptr;
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* l = f.lstListePlugins->topLevelItem(i);
        (l->text(0) == Q("stats") ? stats : agenda) = l;
    }
    ASSERT_TRUE(stats && agenda);
    EXPECT_EQ(Texte(stats, 1), "D\xE9sactiv\xE9");
    EXPECT_EQ(Texte(agenda, 1), "Activ\xE9");
    // Without a selection nothing changes.
    f.btnStatut->click();
    EXPECT_EQ(Texte(agenda, 1), "Activ\xE9");
    f.lstListePlugins->setCurrentItem(agenda);
    f.btnStatut->click();
    EXPECT_EQ(Texte(agenda, 1), "D\xE9sactiv\xE9");
    f.btnStatut->click();
    f.btnStatut->click();
    f.lstListePlugins->setCurrentItem(stats);
    f.btnStatut->click();
    EXPECT_EQ(Texte(stats, 1), "Activ\xE9");
    // "agenda" cannot become "$agenda": a file holds that name. Nothing is renamed before OK.
    vttest::WriteBytes(repDossier / "system" / "plugins" / "$agenda", "");
    EXPECT_EQ(Plugins(), (std::set<std::string>{"$stats", "agenda", "$agenda"}));
    f.btnOk->click();
    EXPECT_TRUE(f.EchecOk());
    EXPECT_EQ(Plugins(), (std::set<std::string>{"stats", "agenda", "$agenda"}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_NE(messages.messages[0].texte.find("<agenda>"), std::string::npos);
}

TEST_F(FenParamGenerauxTest, MemoFontRowsAddedEditedAndDeleted)
{
    param->CorrespondancesPolicesMemo->AjouteLigne("small", "10");
    param->CorrespondancesPolicesMemo->AjouteLigne("12", "8");
    param->CorrespondancesPolicesMemo->AjouteLigne("large", "14");
    TFenParamGeneraux f(nullptr, Contexte());
    QTreeWidget* liste = f.lstCorrespondancesPolicesMemo;
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    // Without a selection, Modifier and Supprimer do nothing.
    f.btnModifierPoliceMemo->click();
    f.btnSupprimerPoliceMemo->click();
    EXPECT_TRUE(messages.messages.empty());

    liste->setCurrentItem(liste->topLevelItem(1));
    QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
        EXPECT_EQ(d->edtPoliceEcran->text(), Q("12"));
        EXPECT_EQ(d->edtPoliceImpression->text(), Q("8"));
        d->edtPoliceImpression->setText(Q("9"));
        d->btnOk->click();
    });
    f.btnModifierPoliceMemoClick();
    EXPECT_EQ(Texte(liste->topLevelItem(1), 1), "9");
    // Cancelled: the row stays.
    QuandModal<TFenCorrespondancesPolicesMemo>([](TFenCorrespondancesPolicesMemo* d) {
        d->edtPoliceEcran->setText(Q("perdu"));
        d->btnAnnuler->click();
    });
    f.btnModifierPoliceMemoClick();
    EXPECT_EQ(Texte(liste->topLevelItem(1), 0), "12");

    // No: kept. Yes: deleted, the row now at its place selected.
    messages.reponses = {false, true};
    f.btnSupprimerPoliceMemo->click();
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    f.btnSupprimerPoliceMemo->click();
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression de la police <12>");
    EXPECT_EQ(liste->currentItem(), liste->topLevelItem(1));
    // Deleting the last row selects the new last row.
    messages.reponses = {true};
    f.btnSupprimerPoliceMemo->click();
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->currentItem(), liste->topLevelItem(0));
    EXPECT_TRUE(liste->currentItem()->isSelected());

    f.btnOk->click();
    ASSERT_EQ(param->CorrespondancesPolicesMemo->DonneNombre(), 1);
    EXPECT_EQ(*param->CorrespondancesPolicesMemo->DonneCellule(0, 0), "small");
    EXPECT_EQ(*param->CorrespondancesPolicesMemo->DonneCellule(0, 1), "10");
}

TEST_F(FenParamGenerauxTest, DatabaseReloadedOnlyWhenASwitchCallsForIt)
{
    const struct {
        const char* nom;
        std::function<void(TFenParamGeneraux&)> saisie;
        int rechargements;
    } cas[] = {
        {"nothing changed", {}, 0},
        {"calendar on", [](TFenParamGeneraux& f) { f.cacGoogleCalendrierActivation->setChecked(true); }, 1},
        {"calendar left on", {}, 0},
        {"calendar off", [](TFenParamGeneraux& f) { f.cacGoogleCalendrierActivation->setChecked(false); }, 0},
        {"chat on", [](TFenParamGeneraux& f) { f.cacActivationChatOk->setChecked(true); }, 1},
        {"chat off", [](TFenParamGeneraux& f) { f.cacActivationChatOk->setChecked(false); }, 0},
        {"gmail on", [](TFenParamGeneraux& f) { f.cacGoogleGmailActivation->setChecked(true); }, 1},
        {"gmail off", [](TFenParamGeneraux& f) { f.cacGoogleGmailActivation->setChecked(false); }, 1},
        {"record lock on", [](TFenParamGeneraux& f) { f.cacVerrouFiche->setChecked(true); }, 1},
        {"record lock left on", {}, 1},
    };
    for (const auto& c : cas) {
        rechargements = 0;
        Ok(c.saisie);
        EXPECT_EQ(rechargements, c.rechargements) << c.nom;
    }
}

TEST_F(FenParamGenerauxTest, CancelChangesNothing)
{
    TFenParamGeneraux f(nullptr, Contexte());
    f.edtMotPasseBuilder->setText(Q("nouveau"));
    f.edtTitreApplication->setText(Q("autre"));
    f.lstListePlugins->setCurrentItem(f.lstListePlugins->topLevelItem(0));
    f.btnStatut->click();
    f.btnAnnuler->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_EQ(param->TitreApplication, "");
    EXPECT_EQ(motPasseBuilder, "ancien");
    EXPECT_EQ(ecrituresMotPasse, 0);
    EXPECT_EQ(Plugins(), (std::set<std::string>{"$stats", "agenda"}));
    EXPECT_EQ(vttest::ReadBytes(config), configInitial);
}

TEST_F(FenParamGenerauxTest, ParameterButtonsOpenTheDossiersConfigurationFiles)
{
    std::vector<shell::TFichierConfig> ouverts;
    TContexteParamGeneraux c = Contexte();
    c.ouvreEditeurConfiguration = [&ouverts](shell::TFichierConfig f) { ouverts.push_back(f); };
    TFenParamGeneraux f(nullptr, std::move(c));
    f.btnParametresGoogleCalendrier->click();
    f.btnParametresGoogleGmail->click();
    f.btnParametresAccesDirect->click();
    EXPECT_EQ(ouverts, (std::vector<shell::TFichierConfig>{shell::TFichierConfig::GoogleCalendrier,
                                                             shell::TFichierConfig::GoogleGmail,
                                                             shell::TFichierConfig::AccesDirect}));
}

TEST_F(FenParamGenerauxTest, ByDefaultTheEditorOpensOnTheFileMadeFromItsModel)
{
    vttest::TempDir programme;
    fs::create_directories(programme / "Modeles" / "google");
    vttest::WriteBytes(programme / "Modeles" / "google" / "google-calendar.conf", "; calendrier\r\n");
    ::setenv("VANTORTOOL_HOME", programme.str().c_str(), 1);
    TFenParamGeneraux f(nullptr, Contexte());
    std::string edite;
    QuandModal<TFenParamGoogleCalendar>([&edite](TFenParamGoogleCalendar* d) {
        edite = d->Chemin();
        d->reject();
    });
    f.btnParametresGoogleCalendrier->click();
    ::unsetenv("VANTORTOOL_HOME");
    EXPECT_EQ(fs::path(plat::CheminNatif(edite)).filename().string(), "google-calendar.conf");
    EXPECT_EQ(vttest::ReadBytes(repDossier / "system" / "google" / "google-calendar.conf"), "; calendrier\r\n");
}

TEST_F(FenParamGenerauxTest, BrowseButtonPutsTheChosenFolderWithSlashes)
{
    const fs::path images = base.path() / "mes_images";
    fs::create_directories(images);
    TFenParamGeneraux f(nullptr, Contexte());
    f.edtCheminDossierPrive[1]->setText(QString::fromStdString(images.string()));
    QuandModal<TFenChoixRepertoire>([](TFenChoixRepertoire* d) { vttest::Enfant<QPushButton>(d, "btnOK")->click(); });
    f.btnDossiersCheminRacine[1]->click();
    EXPECT_EQ(f.edtCheminDossierPrive[1]->text().toStdString(), images.string());
    // Cancelled: the text stays.
    f.edtCheminDossierPrive[1]->setText(QStringLiteral("E:/xampp/htdocs/mes_images"));
    QuandModal<TFenChoixRepertoire>([](TFenChoixRepertoire* d) { d->reject(); });
    f.btnDossiersCheminRacine[1]->click();
    EXPECT_EQ(f.edtCheminDossierPrive[1]->text(), QStringLiteral("E:/xampp/htdocs/mes_images"));
}

} // namespace
