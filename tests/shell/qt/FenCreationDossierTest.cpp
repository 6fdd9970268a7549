// The dossier-creation window driven as a user would: the list and the URL at opening, the
// names proposed on leaving the name field, "Exécuter" with a refused check and with a
// creation against a local HTTP server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dossier/ServicesStructure.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesCreation.h"
#include "shell/qt/FenCreationDossier.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;
namespace tx = textes::creation;

// Stands in for the program around the creation window and keeps everything in memory. The window
// reads the dossiers, the base folder and the local site from here, and its calls back are
// recorded in `liste` and `sauvegardes` for the tests to check.
class Contexte : public shell::TContexteCreationDossier {
public:
    std::string RepBase() const override { return repBase; }
    std::vector<std::string> ListeDossiers() const override { return liste; }
    // This name must be the selected row when the window opens.
    std::string NomDossierCourant() const override { return "demo"; }
    std::optional<std::string> UrlSiteLocal() const override { return url; }
    // Only an addition changes the list, in the same "name;path" form as the other entries. The
    // window then finds the new dossier through ListeDossiers; a plain change of dossier is
    // ignored.
    void ChangeDossier(const std::string& nom, bool ajout, const std::string& chemin) override
    {
        if (ajout)
            liste.push_back(nom + ";" + chemin);
    }
    void SauveStructure() override { ++sauvegardes; }
    bool StructureSauveeALOuverture() const override { return false; }
    void TransfereDonnees(const std::string&, const std::string&, const std::string&) override {}

    std::string repBase;
    // Not in alphabetical order, so a window that copied the list without sorting would show zeta,
    // demo, alpha and fail.
    std::vector<std::string> liste{"zeta;dossiers/zeta", "demo;dossiers/demo", "alpha;dossiers/alpha"};
    // Empty means that there is no local site.
    std::optional<std::string> url;
    int sauvegardes = 0;
};

// Texts in row order, so comparing the result checks the sorting as well as the content.
std::vector<std::string> Elements(const QListWidget* liste)
{
    std::vector<std::string> r;
    for (int i = 0; i < liste->count(); ++i)
        r.push_back(liste->item(i)->text().toStdString());
    return r;
}

// Gives each test its own program folder, base folder and HTTP server, with VANTORTOOL_HOME
// pointing at the program folder while the test runs. Tests set up `contexte` first and then build
// the window, which reads it in its constructor.
class FenCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string because setenv below may invalidate the pointer that
        // getenv returned. If the variable was not set, ancienHome_ stays empty.
        if (const char* home = std::getenv("VANTORTOOL_HOME"))
            ancienHome_ = home;
        // A copy: the program writes its key into its folder.
        fs::copy(vttest::DataDir() / "shell" / "creation", programme.path(), fs::copy_options::recursive);
        ::setenv("VANTORTOOL_HOME", programme.path().c_str(), 1);
        fs::create_directories(base / "dossiers");
        // The same three dossiers as in Contexte::liste, so the file on disk and the context
        // agree.
        vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossier1=zeta;dossiers/zeta\r\n"
                                                   "Dossier2=demo;dossiers/demo\r\nDossier3=alpha;dossiers/alpha\r\n");
        contexte.repBase = base.str();
        // The body of this answer is what the creation test looks for in the journal.
        serveur.Repond("/sources/interne/sync_bdd/sync_nouveau_dossier.php", vttest::Reponse(200, "Base OK\r\n"));
    }
    void TearDown() override
    {
        // The optional tells a variable that was unset from one that was set to an empty text, so
        // each is put back as it was.
        if (ancienHome_)
            ::setenv("VANTORTOOL_HOME", ancienHome_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }
    // Types the name, then leaves the field.
    static void SaisitNom(TFenCreationDossier& fen, const QString& nom)
    {
        // The focus must enter the field before it can leave it, and leaving is what triggers the
        // proposals. Qt moves the focus only in an active window, so the caller activates `fen`
        // first.
        vttest::Enfant<QLineEdit>(fen, "edtNomNouveauDossier")->setFocus();
        vttest::Enfant<QLineEdit>(fen, "edtNomNouveauDossier")->setText(nom);
        vttest::Enfant<QLineEdit>(fen, "edtUrlLocale")->setFocus();
        QApplication::processEvents();
    }

    vttest::TempDir programme;
    vttest::TempDir base;
    vttest::ServeurHttpTest serveur;
    Contexte contexte;
    vttest::FauxServiceMessages messages;
    // Declared after `messages`, whose address it takes, and so destroyed before it.
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};

private:
    std::optional<std::string> ancienHome_;
};

TEST_F(FenCreation, OpeningListsDossiersAndTypeShowsTheList)
{
    // The temporary folder's name changes from run to run, so the address is built from it. A site
    // address that ends with that name is shown unchanged.
    const std::string nomBase = fs::path(contexte.repBase).filename().string();
    contexte.url = "http://localhost/" + nomBase;
    TFenCreationDossier fen(nullptr, contexte);
    fen.show();
    EXPECT_EQ(fen.windowTitle(), QString::fromUtf8("Création nouveau dossier"));
    EXPECT_EQ(Elements(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")),
              (std::vector<std::string>{"alpha", "demo", "zeta"}));
    // Stops here if no row is selected, since the next line reads through the pointer.
    ASSERT_TRUE(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->currentItem());
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->currentItem()->text(), "demo");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtUrlLocale")->text().toStdString(), *contexte.url);
    EXPECT_TRUE(vttest::Enfant<QRadioButton>(fen, "rbVierge")->isChecked());
    // The list is already filled and has its selection, but it only matters for a copy, so it is
    // hidden while "rbVierge" is ticked.
    EXPECT_FALSE(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->isVisible());
    EXPECT_FALSE(vttest::Enfant<QLabel>(fen, "lblDossiersModeles")->isVisible());

    vttest::Enfant<QRadioButton>(fen, "rbCopie")->click();
    EXPECT_EQ(fen.TypeCreation(), 1);
    EXPECT_TRUE(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->isVisible());
    EXPECT_TRUE(vttest::Enfant<QLabel>(fen, "lblDossiersModeles")->isVisible());
    vttest::Enfant<QRadioButton>(fen, "rbVierge")->click();
    EXPECT_FALSE(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->isVisible());

}

// The proposed local URL passes the base-folder check of the structure update: the local site's
// when it does, else the local site's, or without one the default, naming the base folder.
TEST_F(FenCreation, TheProposedUrlNamesTheBaseFolder)
{
    const std::string nomBase = fs::path(contexte.repBase).filename().string();
    const struct {
        std::optional<std::string> site;
        std::string attendu;
    } cas[] = {
        {std::nullopt, "http://localhost/" + nomBase},
        {"http://localhost/vantortool", "http://localhost/" + nomBase},
        {"http://127.0.0.1:8080/" + nomBase, "http://127.0.0.1:8080/" + nomBase},
    };
    for (const auto& c : cas) {
        contexte.url = c.site;
        // A new window for each case, because the address is proposed by the constructor; show()
        // is not needed.
        TFenCreationDossier fen(nullptr, contexte);
        const std::string propose = plat::DepuisQString(vttest::Enfant<QLineEdit>(fen, "edtUrlLocale")->text());
        EXPECT_EQ(propose, c.attendu);
        // Asks the check itself, so the proposal and the rule cannot drift apart unnoticed.
        EXPECT_TRUE(RepertoireBaseConformeUrl(contexte.repBase, propose)) << propose;
    }
}

TEST_F(FenCreation, LeavingTheNameProposesOnlyEmptyFields)
{
    TFenCreationDossier fen(nullptr, contexte);
    fen.show();
    // Without an active window, setFocus would send no focus events and nothing would be proposed.
    QApplication::setActiveWindow(&fen);
    SaisitNom(fen, QString::fromUtf8("Société"));
    // Letters become lower case and each "é" becomes one underscore, although it takes two bytes
    // in UTF-8. The database name is the same text after "bdd_".
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtRepNouveauDossier")->text(), "soci_t_");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomBDD")->text(), "bdd_soci_t_");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomNouveauDossier")->text(), QString::fromUtf8("Société"));

    // Only this field is emptied, so the second name fills it alone: "Mon Dossier 2" gives
    // "bdd_mon_dossier_2" while the folder keeps "soci_t_" from the first name.
    vttest::Enfant<QLineEdit>(fen, "edtNomBDD")->clear();
    SaisitNom(fen, "Mon Dossier 2");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtRepNouveauDossier")->text(), "soci_t_");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(fen, "edtNomBDD")->text(), "bdd_mon_dossier_2");
}

TEST_F(FenCreation, ExecuteCreatesThenStaysDisabledUntilTheNameChanges)
{
    TFenCreationDossier fen(nullptr, contexte);
    fen.show();
    // Replaces the proposed address so that the creation calls the test server; chopped(1) drops
    // the final slash.
    vttest::Enfant<QLineEdit>(fen, "edtUrlLocale")->setText(QString::fromStdString(serveur.Url("/")).chopped(1));

    // A refused check leaves the button enabled and writes nothing.
    vttest::Enfant<QLineEdit>(fen, "edtNomNouveauDossier")->setText("crm");
    vttest::Enfant<QLineEdit>(fen, "edtRepNouveauDossier")->setText("crm");
    // The hyphen is what gets the name refused; the same name with an underscore passes below.
    vttest::Enfant<QLineEdit>(fen, "edtNomBDD")->setText("bdd-crm");
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, tx::NomBDDIncorrect);
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnOK")->isEnabled());
    EXPECT_FALSE(fs::exists(base / "dossiers" / "crm"));
    EXPECT_TRUE(fen.LignesJournal().empty());

    vttest::Enfant<QLineEdit>(fen, "edtNomBDD")->setText("bdd_crm");
    vttest::Enfant<QPushButton>(fen, "btnOK")->click();
    // Still the one message of the refused try: a successful creation shows none.
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(fs::exists(base / "dossiers" / "crm" / "system" / "config.conf"));
    const std::vector<std::string> journal = fen.LignesJournal();
    // back() on an empty vector is undefined, so an empty journal has to stop the test here.
    ASSERT_FALSE(journal.empty());
    // The server answered "Base OK" with a line ending, and the journal holds the line without it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Base OK"), journal.end());
    EXPECT_EQ(journal.back(), tx::JournalTermine);
    auto* evenements = vttest::Enfant<QListWidget>(fen, "lstListeEvts");
    // The last event is the current row, so the end of the journal is the part in view.
    EXPECT_EQ(evenements->currentRow(), evenements->count() - 1);
    // One save for the successful creation, which also shows that the refused try saved nothing.
    EXPECT_EQ(contexte.sauvegardes, 1);
    EXPECT_EQ(fen.NomDossierSelectionne, "crm");
    // "crm" was appended to Contexte::liste by ChangeDossier, so finding it second shows that the
    // list was read again and sorted.
    EXPECT_EQ(Elements(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")),
              (std::vector<std::string>{"alpha", "crm", "demo", "zeta"}));
    EXPECT_EQ(vttest::Enfant<QListWidget>(fen, "lstDossiersModeles")->currentItem()->text(), "crm");
    // A second click cannot create the same dossier twice.
    EXPECT_FALSE(vttest::Enfant<QPushButton>(fen, "btnOK")->isEnabled());
    EXPECT_TRUE(fen.isVisible());

    // setText alone is enough here: the button reacts to the text changing, whereas the proposals
    // wait for the field to lose the focus.
    vttest::Enfant<QLineEdit>(fen, "edtNomNouveauDossier")->setText("crm2");
    EXPECT_TRUE(vttest::Enfant<QPushButton>(fen, "btnOK")->isEnabled());
}

} // namespace
