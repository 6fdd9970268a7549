// Saving the database description from the main window's "Tables" menu with the program's own
// structure services: while the local web server does not answer (a closed port on 127.0.0.1)
// the description is written all the same and the user is told once that the local database
// will be updated later (without a local site, that none is set up); once it answers (a real
// HTTP server on 127.0.0.1), an untouched OK applies a pending update and otherwise changes
// nothing, and an edited table goes to the end. The sample as scripts/run.sh lays it out has
// its updates applied.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListeTables.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "publish/qt/FenSynchroBddDirecteLocale.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/RegistreZones.h"

namespace fs = std::filesystem;
using vttest::QuandModal;

namespace {

const std::string MiseAJourDifferee = plat::Ansi(
    "La structure de la base de données est enregistrée, mais le site local ne répond pas.\n"
    "La base de données locale sera mise à jour lorsque le site local répondra, au prochain chargement du "
    "dossier ou au prochain enregistrement de la structure.");
constexpr const char* Marque = "MajBddRequise=1\r\n";

// The dossier "demo" with two tables, whose local site is a closed port on 127.0.0.1: the
// program opens it with its own structure services, so its load already finds no web server
// (and, having completed the description, keeps the update pending).
class SauvegardeStructure : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        const std::string parametres = Prepare();
        serveur.Repond(Scripts() + "sync_exec.php", vttest::Reponse(200, "ok"));
        serveur.Repond(Scripts() + "jrs_sql.php", vttest::Reponse(200, "0Structure \xE0 jour"));
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_TRUE(GestionnaireBDD);
        ASSERT_EQ(GestionnaireBDD->ChercheSiteLocal() != nullptr, siteLocal);
    }
    // Lays the dossier out and gives the program's settings file.
    virtual std::string Prepare()
    {
        fs::create_directories(dossier / "system" / "config");
        vttest::WriteBytes(dossier / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,fran\xE7" "ais\r\n[EXCHANGE]\r\nTableCalendrier=facture\r\n"
                           "TableContacts=client\r\n[BDD]\r\n"
                           "Table1=client;ID_CLIENT(A:P:32:TEXTE|FR=Identifiant),NOM(A:I:50:TEXTE|FR=Nom);0;0;;;;0;0\r\n"
                           "Table2=facture;ID_FACTURE(A:P:32),PID_CLIENT(A:I:32);0;0;;;;0;0\r\n");
        vttest::WriteBytes(base / "dossiers.conf",
                           "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;demo\r\n[demo]\r\n"
                           "ParamBDD1=NomCle=Local;ConnexionLocaleParametrage=" + std::string(siteLocal ? "1" : "0") +
                               ";TYPEBDD=MYSQL;HostBDD=127.0.0.1;"
                               "PortBDD=3306;DBName=bdd_demo;LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;"
                               "UtilisateurEmail=;UrlSite=http://127.0.0.1:" +
                               std::to_string(vttest::PortFerme()) + "/crm\r\n");
        return vttest::EcritParametres(prog.path(), base);
    }
    void TearDown() override
    {
        fen.reset();
        fenInstallee.reset();
    }

    std::string Config() const { return vttest::ReadBytes(dossier / "system" / "config.conf"); }
    // The local web server starts and answers at the local site's address.
    void DemarreServeurLocal() { GestionnaireBDD->ChercheSiteLocal()->UrlSite = serveur.Url(cheminSite); }
    // The local site's folder of structure scripts.
    std::string Scripts() const { return cheminSite + "/sources/interne/sync_bdd/"; }
    int MisesAJour() const
    {
        const auto requetes = serveur.Requetes();
        return static_cast<int>(std::count_if(requetes.begin(), requetes.end(), [this](const auto& r) {
            return r.chemin == Scripts() + "sync_exec.php";
        }));
    }
    int Avertissements() const
    {
        return static_cast<int>(std::count_if(messages.messages.begin(), messages.messages.end(), [](const auto& m) {
            return m.genre == plat::GenreMessage::Information && m.texte == MiseAJourDifferee;
        }));
    }
    // The table names of the Table lines, in the order of their numbers.
    std::vector<std::string> TablesDuFichier() const
    {
        std::vector<std::string> noms;
        const std::string texte = Config();
        for (int n = 1;; ++n) {
            const std::string cle = "\nTable" + std::to_string(n) + "=";
            const size_t p = texte.find(cle);
            if (p == std::string::npos)
                return noms;
            const size_t debut = p + cle.size();
            noms.push_back(texte.substr(debut, texte.find(';', debut) - debut));
        }
    }
    // The tables window from the main window's menu; `action` runs on it and ends with its OK.
    void Tables(std::function<void(TFenListeTables*)> action)
    {
        QuandModal<TFenListeTables>(action);
        vttest::Commande(*fen, "ConfigurationTables")->trigger();
        ASSERT_TRUE(vttest::Attends([] { return !QApplication::activeModalWidget(); })) << "the dialogs closing";
    }
    // OK of the tables window, followed by the window that applies the structure when `appliquee`.
    static void Ok(TFenListeTables* f, bool appliquee)
    {
        if (appliquee)
            QuandModal<TFenSynchroBddDirecteLocale>([](TFenSynchroBddDirecteLocale* s) {
                ASSERT_TRUE(vttest::Attends([s] { return s->Termine(); })) << "the local update ending";
                vttest::Enfant<QPushButton>(*s, "btnOk")->click();
            });
        vttest::Enfant<QPushButton>(*f, "btnOK")->click();
    }
    // "Modifier" on the table of that name; `reglage` runs on its properties window, which
    // closes with OK.
    static void Modifie(TFenListeTables* f, const QString& nom, std::function<void(TFenConfigTable*)> reglage)
    {
        auto* liste = vttest::Enfant<QTreeWidget>(*f, "lstListeTables");
        const auto lignes = liste->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(lignes.size(), 1) << nom.toStdString();
        liste->clearSelection();
        liste->setCurrentItem(lignes.front());
        lignes.front()->setSelected(true);
        QuandModal<TFenConfigTable>([reglage](TFenConfigTable* c) {
            if (reglage)
                reglage(c);
            vttest::Enfant<QPushButton>(*c, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*f, "btnModifierTable")->click();
    }
    static void ChangeMoteur(TFenConfigTable* c)
    {
        auto* moteur = vttest::Enfant<QComboBox>(*c, "cboMoteur");
        moteur->setCurrentIndex(moteur->currentIndex() == 0 ? 1 : 0);
    }

    vttest::TempDir prog;
    fs::path base = prog.path() / "crm";
    fs::path dossier = base / "demo";
    // The dossier's site is the local one; the path of its URL.
    bool siteLocal = true;
    std::string cheminSite = "/crm";
    vttest::ProgrammeDans programme{prog.path()};
    vttest::ServeurHttpTest serveur;
    TServicesStructureQt services;
    plat::ServiceInstalle<TServicesStructure> structure{&services};
    TAffichageConnexionLocaleQt affichageQt;
    plat::ServiceInstalle<TAffichageConnexionLocale> affichage{&affichageQt};
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

// A new table, then the engine of a table, saved while no web server answers: both are in
// config.conf with the pending mark, the user is told once, and a new load finds them.
TEST_F(SauvegardeStructure, WithoutLocalServerTheTablesAreWrittenAndTheUserToldOnce)
{
    // The load kept the update pending, without a message.
    ASSERT_NE(Config().find(Marque), std::string::npos) << Config();
    EXPECT_TRUE(messages.messages.empty());

    // No link to other tables, no properties window.
    messages.reponses = {false, false};
    Tables([](TFenListeTables* f) {
        QuandModal<TFenAssistantNomTable>([](TFenAssistantNomTable* d) {
            auto* nom = vttest::Enfant<TEditIdentifiant>(*d, "edtNomTable");
            for (const QChar c : QString("devis")) {
                QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QApplication::sendEvent(nom, &appui);
            }
            d->edtNomTableExit();
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*f, "btnAjouter")->click();
        Ok(f, false);
    });
    std::vector<std::string> tables = TablesDuFichier();
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables.back(), "devis");
    EXPECT_NE(Config().find(Marque), std::string::npos);
    EXPECT_EQ(Avertissements(), 1);
    EXPECT_EQ(messages.messages.back().titre, "Sauvegarde de la structure");

    // The table's settings, in the same outage: written, nothing told again.
    Tables([](TFenListeTables* f) {
        Modifie(f, "devis", ChangeMoteur);
        Ok(f, false);
    });
    EXPECT_NE(Config().find("=devis;"), std::string::npos);
    EXPECT_EQ(Avertissements(), 1);
    EXPECT_EQ(MisesAJour(), 0);

    // The next start reads them.
    TGestionnaireBDD relu("demo");
    ASSERT_TRUE(relu.ChargeLignes((dossier / "system" / "config.conf").string(), nullptr));
    const TTableBDD* devis = relu.ChercheTable("devis");
    ASSERT_TRUE(devis);
    EXPECT_EQ(devis->Moteur, "InnoDB");
    EXPECT_EQ(devis->Champs.front()->Nom, "devis.ID_DEVIS");
}

// An edit saved while no web server answers; once it answers, an untouched OK applies the
// pending update (and deletes the mark) without rewriting the description; with nothing
// pending it changes no byte.
TEST_F(SauvegardeStructure, UntouchedOkAppliesAPendingUpdateOnly)
{
    Tables([](TFenListeTables* f) {
        Modifie(f, "facture", ChangeMoteur);
        Ok(f, false);
    });
    ASSERT_EQ(Avertissements(), 1);
    std::string attendu = Config();
    const size_t marque = attendu.find(Marque);
    ASSERT_NE(marque, std::string::npos);
    attendu.erase(marque, std::string(Marque).size());
    DemarreServeurLocal();

    Tables([](TFenListeTables* f) {
        Modifie(f, "client", {});
        Ok(f, true);
    });
    EXPECT_EQ(MisesAJour(), 1);
    EXPECT_EQ(Config(), attendu);

    Tables([](TFenListeTables* f) {
        Modifie(f, "client", {});
        Modifie(f, "facture", {});
        Ok(f, false);
    });
    EXPECT_EQ(MisesAJour(), 1);
    EXPECT_EQ(Config(), attendu);
    EXPECT_EQ(messages.messages.size(), 1u);
}

// A table whose properties were changed goes to the end of the list and of config.conf, and the
// structure is saved and applied.
TEST_F(SauvegardeStructure, AnEditedTableGoesToTheEnd)
{
    DemarreServeurLocal();
    std::vector<std::string> attendues;
    for (const auto& t : GestionnaireBDD->Tables)
        attendues.push_back(t->Nom);
    ASSERT_GE(attendues.size(), 3u);
    ASSERT_EQ(attendues.front(), "client");
    attendues.erase(attendues.begin());
    attendues.push_back("client");

    Tables([](TFenListeTables* f) {
        Modifie(f, "client", ChangeMoteur);
        Ok(f, true);
    });
    EXPECT_EQ(TablesDuFichier(), attendues);
    EXPECT_EQ(GestionnaireBDD->Tables.back()->Nom, "client");
    EXPECT_EQ(GestionnaireBDD->Tables.back()->Moteur, "InnoDB");
    EXPECT_EQ(MisesAJour(), 1);
    EXPECT_EQ(Config().find(Marque), std::string::npos);
}

// A dossier whose one site is not the local one.
class SauvegardeStructureSansSiteLocal : public SauvegardeStructure {
protected:
    SauvegardeStructureSansSiteLocal() { siteLocal = false; }
};

// Without a local site the description is written with the pending mark, and the user is told
// that no local site is set up (not that it does not answer), and when the update will come.
TEST_F(SauvegardeStructureSansSiteLocal, TheUserIsToldThatNoLocalSiteIsSetUp)
{
    EXPECT_TRUE(messages.messages.empty());
    Tables([](TFenListeTables* f) {
        Modifie(f, "facture", ChangeMoteur);
        Ok(f, false);
    });
    const std::string config = Config();
    EXPECT_NE(config.find("=facture;"), std::string::npos) << config;
    EXPECT_NE(config.find(";InnoDB\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find(Marque), std::string::npos) << config;
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].titre, "Sauvegarde de la structure");
    EXPECT_EQ(messages.messages[0].texte,
              plat::Ansi("Paramètres du site local non définis : la structure de la base de données est enregistrée, "
                         "mais aucune base de données locale n'a été mise à jour.\nElle le sera au prochain "
                         "enregistrement de la structure ou au prochain chargement du dossier, une fois le site local "
                         "paramétré (menu « Paramètres Sites WEB », case « Connexion utilisée pour le paramétrage »)."));
    EXPECT_EQ(MisesAJour(), 0);
}

// The sample as scripts/run.sh lays it out, by its own layout step: the settings file it writes
// names the base folder. The sample's local sites answer on the test server, at the path of
// their URL; while the dossier loads, nothing answers there.
class SauvegardeStructureEchantillon : public SauvegardeStructure {
protected:
    std::string Prepare() override
    {
        const fs::path run = (vttest::DataDir() / ".." / ".." / "scripts" / "run.sh").lexically_normal();
        const std::string commande = "BUILD_DIR='" + prog.path().string() + "' bash '" + run.string() + "' --layout-only";
        EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
        std::string parametres;
        for (const auto& e : fs::recursive_directory_iterator(prog.path()))
            if (e.path().filename() == "VantorTool-builder.ini")
                parametres = e.path().string();
        EXPECT_FALSE(parametres.empty()) << "the settings file of the layout";
        accueil.emplace(fs::path(parametres).parent_path());
        const std::string ini = vttest::ReadBytes(parametres);
        const std::string cle = "RepApplicationBralotix=";
        const size_t p = ini.find(cle);
        EXPECT_NE(p, std::string::npos) << ini;
        if (p != std::string::npos)
            base = ini.substr(p + cle.size(), ini.find('\r', p) - p - cle.size());
        dossier = base / "dossiers" / "demo";
        // Every local site on a closed port, at its own path.
        std::string liste = vttest::ReadBytes(base / "dossiers.conf");
        const std::string hote = "UrlSite=http://localhost/";
        for (size_t u = liste.find(hote); u != std::string::npos; u = liste.find(hote, u + 1)) {
            const size_t fin = liste.find(';', u);
            cheminSite = liste.substr(u + hote.size() - 1, fin - u - hote.size() + 1);
            liste.replace(u, hote.size() - 1, "UrlSite=http://127.0.0.1:" + std::to_string(vttest::PortFerme()));
        }
        vttest::WriteBytes(base / "dossiers.conf", liste);
        return parametres;
    }
    std::optional<vttest::ProgrammeDans> accueil;
};

// Each dossier of the sample has its structure updates applied by its local site: the base
// folder is named as the last segment of the local site's URL.
TEST_F(SauvegardeStructureEchantillon, TheLocalSiteAppliesTheStructureOfEachDossier)
{
    for (const char* nom : {"demo", "demo2"}) {
        SCOPED_TRACE(nom);
        if (fen->Controleur().NomDossierCourant() != nom) {
            auto* liste = vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne");
            const int i = liste->findText(nom);
            ASSERT_GE(i, 0);
            liste->setCurrentIndex(i);
            emit liste->activated(i);
            ASSERT_EQ(fen->Controleur().NomDossierCourant(), nom);
        }
        ASSERT_TRUE(GestionnaireBDD && GestionnaireBDD->ChercheSiteLocal());
        DemarreServeurLocal();
        std::string table;
        for (const auto& t : GestionnaireBDD->Tables)
            if (table.empty() && t->Nom.rfind("sys_", 0) != 0)
                table = t->Nom;
        ASSERT_FALSE(table.empty());
        const int avant = MisesAJour();
        Tables([&table](TFenListeTables* f) {
            Modifie(f, QString::fromStdString(table), ChangeMoteur);
            Ok(f, true);
        });
        EXPECT_EQ(MisesAJour(), avant + 1);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
    }
}

} // namespace
