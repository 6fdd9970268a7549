// The main window's "Paramètres généraux": guard, dialog, save of config.conf and the
// "Enregistrement effectué" notice, which never follows a failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Services.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenParamGeneraux.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "support/EnfantNomme.h"

namespace fs = std::filesystem;

namespace {

using vttest::QuandModal;

// Builds the open dossier and its settings by hand instead of loading them through the window. The
// globals point at members of the fixture, and the program folder is redirected to a scratch one.
class ParamGenerauxFenPrinc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("VANTORTOOL_HOME", base.str().c_str(), 1);
        // The one plugin of the dossier, used by the rename test.
        fs::create_directories(repDossier / "system" / "plugins" / "stats");
        vttest::WriteBytes(config, "[GENERAL]\r\nTitreApplication=Avant\r\n");
        param.ChargeFichier(config.string());
        ParamGeneraux = &param;
        DossierOuvert = &dossier;
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        fen->MotPasseBuilder = "ancien";
    }
    void TearDown() override
    {
        // The window goes first, while the settings and the dossier it may use are still reachable
        // through the globals.
        fen.reset();
        fenInstallee.reset();
        ParamGeneraux = nullptr;
        DossierOuvert = nullptr;
        ::unsetenv("VANTORTOOL_HOME");
    }
    // Keeps the order of arrival, so comparing with a one-element list checks both the text and
    // that nothing else of that kind was shown.
    std::vector<std::string> Textes(plat::GenreMessage genre) const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            if (m.genre == genre)
                t.push_back(m.texte);
        return t;
    }

    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installeMessages{&messages};
    vttest::TempDir base;
    fs::path repDossier = base.path() / "dossiers" / "demo";
    // Built from repDossier, which is built from base; members are initialised in declaration
    // order, so these three must stay in this order.
    fs::path config = repDossier / "system" / "config.conf";
    TDossierOuvert dossier{repDossier.string(), base.str(), "demo"};
    TParamGeneraux param;
    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

// Messages are compared as single-byte text, hence E9 for the accent.
const std::string Effectue = "Enregistrement effectu\xE9";

// The new password must end up in two places, the window's own copy and the password file in the
// program folder.
TEST_F(ParamGenerauxFenPrinc, OkSavesTheRecordAndSaysSo)
{
    QuandModal<TFenParamGeneraux>([](TFenParamGeneraux* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitreApplication")->setText(QStringLiteral("Apres"));
        vttest::Enfant<QLineEdit>(*d, "edtMotPasseBuilder")->setText(QStringLiteral("nouveau"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    EXPECT_NE(vttest::ReadBytes(config).find("TitreApplication=Apres\r\n"), std::string::npos);
    EXPECT_EQ(Textes(plat::GenreMessage::Information), std::vector<std::string>{Effectue});
    EXPECT_EQ(fen->MotPasseBuilder, "nouveau");
    std::string relu;
    // Read back through the shell's own reader, so the test does not depend on how the file stores
    // the password.
    ASSERT_TRUE(shell::LitFichierMotPasse((base / "VantorTool-builder.sys").string(), relu));
    EXPECT_EQ(relu, "nouveau");
}

TEST_F(ParamGenerauxFenPrinc, CancelWritesNothingAndNoRecordNoDialog)
{
    QuandModal<TFenParamGeneraux>([](TFenParamGeneraux* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitreApplication")->setText(QStringLiteral("Apres"));
        vttest::Enfant<QPushButton>(*d, "btnAnnuler")->click();
    });
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    // The whole file is compared, so even a rewrite that kept the old title but added a key would
    // fail.
    EXPECT_EQ(vttest::ReadBytes(config), "[GENERAL]\r\nTitreApplication=Avant\r\n");
    EXPECT_TRUE(messages.messages.empty());

    // Without settings the command does nothing (a dialog shown would be closed and noted).
    ParamGeneraux = nullptr;
    bool ouvert = false;
    // The timer can only fire if the command runs an event loop, as a modal dialog does. It then
    // notes the dialog and rejects it, so a wrong result fails the test instead of blocking it.
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, [&ouvert] {
        if (auto* d = qobject_cast<TFenParamGeneraux*>(QApplication::activeModalWidget())) {
            ouvert = true;
            d->reject();
        }
    });
    garde.start(10);
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    garde.stop();
    EXPECT_FALSE(ouvert);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ParamGenerauxFenPrinc, AFailedPluginRenameIsReportedAndTheSaveNotAnnounced)
{
    // Changing the plugin's status renames its folder to the same name with a leading "$". A file
    // already bearing that name makes the rename fail.
    vttest::WriteBytes(repDossier / "system" / "plugins" / "$stats", "");
    QuandModal<TFenParamGeneraux>([](TFenParamGeneraux* d) {
        auto* plugins = vttest::Enfant<QTreeWidget>(*d, "lstListePlugins");
        plugins->setCurrentItem(plugins->topLevelItem(0));
        vttest::Enfant<QToolButton>(*d, "btnStatut")->click();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    EXPECT_EQ(Textes(plat::GenreMessage::Erreur).size(), 1u);
    // One error and no notice: the success message must not follow a save that failed in part.
    EXPECT_TRUE(Textes(plat::GenreMessage::Information).empty());
    EXPECT_TRUE(fs::is_directory(repDossier / "system" / "plugins" / "stats"));
}

// config.conf and the password file are one save: a config.conf that cannot be written leaves the
// builder password as it was, in its file and in the window, and the message says both.
TEST_F(ParamGenerauxFenPrinc, ConfigThatCannotBeWrittenLeavesThePasswordAndSaysSo)
{
    const fs::path sys = base / "VantorTool-builder.sys";
    // A real password file is put in place first, so that "unchanged" can be checked on its bytes
    // and not just on its absence.
    ASSERT_TRUE(shell::EcritFichierMotPasse(sys.string(), "ancien"));
    const std::string sysAvant = vttest::ReadBytes(sys);
    fs::remove(config);
    fs::create_directories(config);   // a folder in the file's place
    QuandModal<TFenParamGeneraux>([](TFenParamGeneraux* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitreApplication")->setText(QStringLiteral("Apres"));
        vttest::Enfant<QLineEdit>(*d, "edtMotPasseBuilder")->setText(QStringLiteral("nouveau"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    EXPECT_EQ(vttest::ReadBytes(sys), sysAvant);
    EXPECT_EQ(fen->MotPasseBuilder, "ancien");
    // The exact listing also shows that no temporary file stays in the program folder after the
    // failed save.
    EXPECT_EQ(vttest::NomsDossier(base.path()), (std::vector<std::string>{"VantorTool-builder.sys", "cle-programme", "dossiers"}));
    // A single message has to give the path, the cause and the fate of the password. The first
    // literal is split because the "c" after the escape is a hexadecimal digit.
    EXPECT_EQ(Textes(plat::GenreMessage::Erreur),
              std::vector<std::string>{"\xC9" "criture impossible dans " + config.string() +
                                       " (un dossier porte ce nom) : aucun fichier n'a \xE9t\xE9 modifi\xE9 ; le mot de passe "
                                       "d'acc\xE8s au builder reste l'ancien"});
    EXPECT_TRUE(Textes(plat::GenreMessage::Information).empty());
}

} // namespace
