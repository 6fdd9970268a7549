// The component chooser: the delivered and private components listed by name, the first one
// selected, and a name present in both folders giving the private component either way. The
// receiving-folder wizard: opens on system\config, makes new folders, copies the component's QRB
// files flat and asks before it replaces a file of the dossier.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "models/MoteurScript.h"
#include "models/qt/FenAssistantCreationDossierComposant.h"
#include "models/qt/FenChoixComposant.h"
#include "models/qt/FenNouveauDossier.h"
#include "platform/Services.h"
#include "tests/models/Attendus.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/EnfantNomme.h"
#include "tests/support/FauxDialoguesScript.h"
#include "tests/support/FauxServiceMessages.h"
#include "platform/Fichiers.h"
#include "tests/support/TestSupport.h"

namespace {

// Drives the two dialogs by clicking their child controls, looked up by name, against folder trees
// built in a temporary directory. The chooser's fixture points VANTORTOOL_HOME at such a tree,
// while the wizard's fixture sets the global DossierOuvert and installs a fake message service
// whose prepared replies answer the questions. Each dialog receives a string by reference and
// leaves the chosen folder there, which the tests read once the click on OK has returned. The last
// test hands the folder received from the wizard to the script engine, so both halves of an
// installation are covered.
class ChoixComposant : public ::testing::Test {
protected:
    ChoixComposant()
    {
        // contacts is made on both sides and agenda only under Systeme, which gives three rows:
        // agenda, contacts, contacts.
        for (const char* d : {"Systeme/Composants/contacts", "Systeme/Composants/agenda", "Prive/Composants/contacts"})
            std::filesystem::create_directories(dir / "Modeles" / d);
        // The old value has to be read before the variable is overwritten, or the destructor would
        // put back the temporary path.
        ancien_ = qgetenv("VANTORTOOL_HOME");
        qputenv("VANTORTOOL_HOME", QByteArray::fromStdString(dir.str()));
    }
    ~ChoixComposant() override
    {
        // qgetenv gives an empty array for an unset variable, so empty means removing it again;
        // later tests in the process must not inherit this fixture's path.
        if (ancien_.isEmpty())
            qunsetenv("VANTORTOOL_HOME");
        else
            qputenv("VANTORTOOL_HOME", ancien_);
    }
    vttest::TempDir dir;
    QByteArray ancien_;
};

TEST_F(ChoixComposant, ANameInBothFoldersGivesThePrivateComponent)
{
    // Each row gets a fresh dialog, since OK ends it. Row 0 must give agenda from Systeme; rows 1
    // and 2 must both give contacts from Prive.
    for (int ligne : {0, 1, 2}) {
        std::string choisi;
        TFenChoixComposant f(nullptr, choisi);
        auto* lstComposants = vttest::Enfant<QListWidget>(&f, "lstComposants");
        // Fatal on purpose: item(1) and item(2) return null when the rows are missing, and the
        // next lines dereference them.
        ASSERT_EQ(lstComposants->count(), 3);
        EXPECT_EQ(lstComposants->item(1)->text(), "contacts");
        EXPECT_EQ(lstComposants->item(2)->text(), "contacts");
        EXPECT_EQ(lstComposants->currentRow(), 0);
        lstComposants->setCurrentRow(ligne);
        vttest::Enfant<QPushButton>(&f, "btnOK")->click();
        EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
        const std::string attendu = ligne == 0 ? "Systeme/Composants/agenda" : "Prive/Composants/contacts";
        // The expected path is written with forward slashes, so both sides go through CheminNatif
        // before they are compared.
        EXPECT_EQ(plat::CheminNatif(choisi), plat::CheminNatif(dir.str() + "/Modeles/" + attendu)) << ligne;
    }
}

// Its title is long for its content: the chooser opens wide enough for the window manager to show
// it whole (the title in bold, the icon and three buttons of the bar, each as wide as the bar is
// high), centred on its owner as a dialog opens, inside the screen.
TEST_F(ChoixComposant, OpensCentredOnItsOwnerAndWideEnoughForItsTitle)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // Two owner positions prove that the dialog follows its owner and not the screen. On a
    // 1920x1080 area the owner measures 640x540 and sits at (480,270), then at (960,40); neither
    // centre is that of the screen.
    for (const QPoint coin : {QPoint(ecran.width() / 4, ecran.height() / 4), QPoint(ecran.width() / 2, 40)}) {
        SCOPED_TRACE(coin.x());
        QWidget proprietaire;
        proprietaire.setGeometry(QRect(coin, QSize(ecran.width() / 3, ecran.height() / 2)));
        proprietaire.show();
        std::string choisi;
        TFenChoixComposant f(&proprietaire, choisi);
        f.show();
        ASSERT_TRUE(vttest::Attends([&] { return f.isVisible(); })) << "the chooser shown";
        // Lets pending move and resize events run before the geometry is measured.
        QApplication::processEvents();
        QFont gras = f.font();
        gras.setBold(true);
        const int barre = f.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &f);
        EXPECT_GE(f.width(), QFontMetrics(gras).horizontalAdvance(f.windowTitle()) + 4 * barre);
        // The distance is |dx| + |dy|. Centres are whole pixels, so odd and even sizes can differ
        // by one on each axis, hence the tolerance of 2.
        const QPoint ecart = f.geometry().center() - proprietaire.geometry().center();
        EXPECT_LE(ecart.manhattanLength(), 2) << "the chooser at " << f.x() << "," << f.y();
        // frameGeometry includes the title bar and borders, which geometry leaves out, so the
        // whole window has to fit.
        EXPECT_TRUE(ecran.contains(f.frameGeometry()));
        f.reject();
    }
}

// An open dossier "crm" that already owns a contacts.qrb, and a component holding a file of the
// same name, a second one in a subfolder and a script. Member order matters: dossier is built from
// dir, and installe takes the address of messages.
class DossierComposant : public ::testing::Test {
protected:
    DossierComposant() : dossier((dir / "crm").string(), dir.str(), "crm")
    {
        std::filesystem::create_directories(dir / "crm/system/config");
        std::filesystem::create_directories(dir / "composant/sous");
        // Differs from the component's content, so a test can tell whether the file was replaced.
        vttest::WriteBytes(dir / "crm/system/config/contacts.qrb", "ANCIEN");
        vttest::WriteBytes(dir / "composant/contacts.qrb", "[tpl_page]\r\n");
        vttest::WriteBytes(dir / "composant/sous/liste.qrb", "[tpl_liste]\r\n");
        vttest::WriteBytes(dir / "composant/script.sys", "");
        DossierOuvert = &dossier;
    }
    // The global points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~DossierComposant() override { DossierOuvert = nullptr; }
    vttest::TempDir dir;
    TDossierOuvert dossier;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    std::string resultat;
};

TEST_F(DossierComposant, NewFoldersOpenAndAnExistingNameJustOpens)
{
    TFenAssistantCreationDossierComposant f(nullptr, resultat, (dir / "composant").string());
    auto* edtNomDossierEnCours = vttest::Enfant<QLineEdit>(&f, "edtNomDossierEnCours");
    EXPECT_EQ(edtNomDossierEnCours->text(), "system/config");
    // The second pass goes back to system/config and gives the same name, now that the folder
    // exists; it must end in the same place without any message.
    for (int fois = 0; fois < 2; ++fois) {
        f.OuvreRepertoire((dir / "crm/system/config").string());
        // Has to be registered before the click below, because a modal dialog keeps click() from
        // returning until it is closed.
        vttest::QuandModal<TFenNouveauDossier>([](TFenNouveauDossier* d) {
            vttest::Enfant<QLineEdit>(d, "edtNomDossier")->setText("clients");
            vttest::Enfant<QPushButton>(d, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(&f, "btnNouveauDossier")->click();
        EXPECT_EQ(edtNomDossierEnCours->text(), "system/config/clients");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "crm/system/config/clients"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DossierComposant, TheQrbFilesAreCopiedFlatOnceTheUserAgreesToReplaceTheDossiersOwn)
{
    TFenAssistantCreationDossierComposant f(nullptr, resultat, (dir / "composant").string());
    auto* btnOK = vttest::Enfant<QPushButton>(&f, "btnOK");
    // One reply per click: the first OK is refused, the second accepted.
    messages.reponses = {false, true};
    btnOK->click();
    EXPECT_NE(f.result(), plat::TDialogueBase::ResultatOk);
    ASSERT_EQ(messages.messages.size(), 1u);
    // \xE9 and \xE0 are é and à as single bytes, so the message text is compared in that encoding
    // and not in UTF-8.
    EXPECT_EQ(messages.messages[0].texte,
              "Le fichier <contacts.qrb> existe d\xE9j\xE0 dans le dossier. Le remplacer ?");
    EXPECT_EQ(vttest::ReadBytes(dir / "crm/system/config/contacts.qrb"), "ANCIEN");
    // Refusing one replacement stops the whole copy: liste.qrb is not there either, although
    // nothing stood in its way.
    EXPECT_FALSE(std::filesystem::exists(dir / "crm/system/config/liste.qrb"));

    btnOK->click();
    EXPECT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(plat::CheminNatif(resultat), plat::CheminNatif((dir / "crm/system/config").string()));
    EXPECT_EQ(vttest::ReadBytes(dir / "crm/system/config/contacts.qrb"), "[tpl_page]\r\n");
    // The source is in the subfolder sous, but the copy lands directly in the receiving folder.
    EXPECT_EQ(vttest::ReadBytes(dir / "crm/system/config/liste.qrb"), "[tpl_liste]\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "crm/system/config/script.sys"));
}

TEST_F(DossierComposant, AMissingComponentOrAFolderThatCannotBeMadeKeepsTheWizardOpen)
{
    TFenAssistantCreationDossierComposant f(nullptr, resultat, (dir / "absent").string());
    auto* btnOK = vttest::Enfant<QPushButton>(&f, "btnOK");
    btnOK->click();
    EXPECT_NE(f.result(), plat::TDialogueBase::ResultatOk);
    // A component folder that does not exist gives no message; the wizard just stays open.
    EXPECT_TRUE(messages.messages.empty());
    f.OuvreRepertoire((dir / "ailleurs/plus/loin").string());   // shown as an absolute path
    btnOK->click();
    EXPECT_NE(f.result(), plat::TDialogueBase::ResultatOk);
    ASSERT_EQ(messages.messages.size(), 1u);
    // rfind with position 0 tests for a prefix, as the rest of the message varies with the path.
    // The literal is split after \xE9 because the following "e" is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(messages.messages[0].texte.rfind("Impossible de cr\xE9" "er le dossier : <", 0), 0u);
    EXPECT_TRUE(resultat.empty());
}

TEST_F(DossierComposant, ACopyThatFailsIsReportedAndKeepsTheWizardOpen)
{
    // The folder counts as an existing liste.qrb, so it raises a question like contacts.qrb does,
    // and then makes the copy itself fail.
    std::filesystem::create_directories(dir / "crm/system/config/liste.qrb");   // a folder in the way
    TFenAssistantCreationDossierComposant f(nullptr, resultat, (dir / "composant").string());
    messages.reponses = {true, true};
    vttest::Enfant<QPushButton>(&f, "btnOK")->click();
    EXPECT_NE(f.result(), plat::TDialogueBase::ResultatOk);
    // Two questions, for contacts.qrb and liste.qrb, then the error at index 2.
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages[2].texte.rfind("Impossible de copier le fichier <", 0), 0u);
    EXPECT_NE(messages.messages[2].texte.find("liste.qrb>"), std::string::npos);
    EXPECT_TRUE(resultat.empty());
}

TEST_F(DossierComposant, TheShippedContactsComponentInstallsThroughTheWizardAndTheEngine)
{
    const std::filesystem::path contacts =
        vttest::DataDir() / ".." / ".." / "samples" / "home" / "Modeles" / "Systeme" / "Composants" / "Contacts";
    TGestionnaireBDD bdd{"crm"};
    TParamGeneraux generaux;
    GestionnaireBDD = &bdd;
    ParamGeneraux = &generaux;
    {
        TFenAssistantCreationDossierComposant f(nullptr, resultat, contacts.string());
        // Answers the new-folder dialog, so the component goes into its own contacts folder and
        // not straight into system/config.
        vttest::QuandModal<TFenNouveauDossier>([](TFenNouveauDossier* d) {
            vttest::Enfant<QLineEdit>(d, "edtNomDossier")->setText("contacts");
            vttest::Enfant<QPushButton>(d, "btnOK")->click();
        });
        vttest::Enfant<QPushButton>(&f, "btnNouveauDossier")->click();
        vttest::Enfant<QPushButton>(&f, "btnOK")->click();
        ASSERT_EQ(f.result(), plat::TDialogueBase::ResultatOk);
    }
    const std::filesystem::path recu = dir / "crm/system/config/contacts";
    // At this point the wizard has only copied the model; the engine changes it further down.
    EXPECT_EQ(vttest::ReadBytes(recu / "modele_contacts.qrb"), vttest::ReadBytes(contacts / "modele_contacts.qrb"));

    vttest::FauxDialoguesScript dialogues;
    // The single answer "Carnet" names what is generated: the file carnet.qrb and the table carnet
    // checked below.
    dialogues.reponses = {{ResultatEtape::Suivant, "Carnet"}};
    TMoteurScriptModele moteur{dialogues};
    TAppelScriptModele a;
    // The script runs from the component's own folder, since the wizard copies only QRB files;
    // RepComposant tells the engine where those went.
    a.Modele = (contacts / "script.sys").string();
    a.Mode = 2;
    a.RepComposant = resultat;
    std::string ouvrir;
    EXPECT_TRUE(moteur.ExecuteScriptModele(&ouvrir, a));
    EXPECT_EQ(plat::CheminNatif(ouvrir), plat::CheminNatif((recu / "carnet.qrb").string()));
    // The copied model is gone after the run and carnet.qrb stands in the same folder.
    EXPECT_FALSE(std::filesystem::exists(recu / "modele_contacts.qrb"));
    modeles_test::CompareAvecAttendu(vttest::ReadBytes(recu / "carnet.qrb"), "composant_contacts.qrb");
    EXPECT_NE(bdd.ChercheTable("carnet"), nullptr);
    GestionnaireBDD = nullptr;
    ParamGeneraux = nullptr;
}

} // namespace
