// The palette's theme button on an open screen QRB: the switch is written into the file at
// once and the QRB reloaded; cancelling the save prompt changes nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Chaines.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrinc.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "themes/qt/FenChoixThemeAModifier.h"
#include "themes/qt/FenPtesTheme.h"
#include "support/TestSupport.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace {

namespace fs = std::filesystem;

class ThemeVisualise : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        fs::create_directories(config);
        vttest::WriteBytes(dossier / "system" / "config.conf", "[GENERAL]\r\nTitreApplication=CRM\r\n");
        ecran = vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb");
        // A fatal assertion in SetUp keeps the test body from running, so an unreadable sample
        // screen shows up here and not as a confusing theme error.
        ASSERT_FALSE(ecran.empty());
        vttest::WriteBytes(config / "ecran.qrb", ecran);
        // DossierCourant=1 selects Dossier1, whose crm matches the folder that `dossier` points
        // to.
        vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossierCourant=1\r\nDossier1=crm;crm\r\n");
        const std::string parametres = vttest::EcritParametres(prog.path(), base);
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_TRUE(fen->Controleur().Gestionnaire());
        fen->OuvreQRB((config / "ecran.qrb").string(), "ecran.qrb");
        ASSERT_NE(StructureQRBCourante, nullptr);
        // Read after opening, so the baseline is the file as the window left it, not the sample
        // bytes in `ecran`.
        texte = vttest::ReadBytes(config / "ecran.qrb");
    }
    void TearDown() override
    {
        // The window goes first, while the object built on it still exists. Left to the
        // destructors the order would be the reverse, because members die in the opposite order of
        // their declaration.
        fen.reset();
        fenInstallee.reset();
    }
    std::string Libelle() const
    {
        return plat::DepuisQString(vttest::Enfant<QLabel>(*fen, "lblThemeVisualise")->text());
    }
    std::string Fichier() const { return vttest::ReadBytes(config / "ecran.qrb"); }

    // Declaration order matters here: base, dossier, config and programme are each initialised
    // from a member above them.
    vttest::TempDir prog;
    fs::path base = prog.path() / "web";
    fs::path dossier = base / "crm";
    fs::path config = dossier / "system" / "config";
    std::string ecran, texte;
    vttest::ProgrammeDans programme{prog.path()};

    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

TEST_F(ThemeVisualise, MobileAddsTheKeyToTheFileDesktopRemovesIt)
{
    ASSERT_EQ(Libelle(), "Desktop");
    vttest::Outil(*fen, "btnThemeVisualise")->click();
    EXPECT_EQ(Libelle(), "Mobile");
    const std::string mobile = Fichier();
    const size_t cle = mobile.find("    Theme=Mobile\r\n");
    ASSERT_NE(cle, std::string::npos);
    // The key has to stand before the closing tag, inside the tpl_general block, since LitGeneral
    // looks for it there.
    EXPECT_LT(cle, mobile.find("[/tpl_general]"));
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(StructureQRBCourante->LitGeneral("Theme"), "Mobile");

    vttest::Outil(*fen, "btnThemeVisualise")->click();
    EXPECT_EQ(Libelle(), "Desktop");
    // Taking the one added line out of the mobile text must give the new file exactly, so the
    // second switch may change nothing else.
    EXPECT_EQ(Fichier(), RemplaceTout(mobile, "    Theme=Mobile\r\n", ""));
    EXPECT_TRUE(StructureQRBCourante->LitGeneral("Theme").empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ThemeVisualise, CancelledSavePromptLeavesLabelAndFile)
{
    // The unsaved mark is what makes the switch ask about saving; the answer is queued before the
    // click.
    fen->Controleur().Gestionnaire()->MarqueModifie(true);
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    vttest::Outil(*fen, "btnThemeVisualise")->click();
    EXPECT_EQ(Libelle(), "Desktop");
    EXPECT_EQ(Fichier(), texte);
    // Still marked as modified: cancelling neither saves nor discards the pending changes.
    EXPECT_TRUE(fen->Controleur().Gestionnaire()->EstModifie());
}

// The dossier's theme command opens the theme chooser, and "Accès au thème" the editor; applying
// after a font change re-saves the standard pages of the theme's kind and shows the open QRB
// again from a live document.
TEST_F(ThemeVisualise, ThemeDossierOuvreLeChoixPuisLEditeur)
{
    fs::create_directories(dossier / "system" / "theme");
    // Defines fond as red; base.css refers to it as [fond], which is how the generated sheet comes
    // to read "color: red;".
    vttest::WriteBytes(dossier / "system" / "theme" / "theme.conf", "Col|fond|red|Page\r\n");
    vttest::WriteBytes(dossier / "system" / "theme" / "base.css", ".p {\r\ncolor: [fond];\r\n}\r\n");
    // Set only inside the inner handler, so the test fails if the editor never opens.
    bool editeur = false;
    vttest::QuandModal<TFenChoixThemeAModifier>([&](TFenChoixThemeAModifier* choix) {
        // The editor's handler is armed before btnOK is clicked, because that click opens the
        // editor. Once it is closed, btnAnnuler closes the chooser.
        vttest::QuandModal<TFenPtesTheme>([&](TFenPtesTheme* ed) {
            editeur = true;
            // Stands in for a font change made by the user, so that applying takes the path that
            // re-saves the pages.
            ed->FontesModifiees = 1;
            vttest::Enfant<QPushButton>(*ed, "btnAppliquer")->click();
            vttest::Enfant<QPushButton>(*ed, "btnOk")->click();
        });
        vttest::Enfant<QPushButton>(*choix, "btnOK")->click();
        vttest::Enfant<QPushButton>(*choix, "btnAnnuler")->click();
    });
    vttest::Commande(*fen, "ThemesVisuels")->trigger();
    EXPECT_TRUE(editeur);
    EXPECT_EQ(vttest::ReadBytes(dossier / "system" / "css" / "css_dossier.css"), ".p {\r\ncolor: red;\r\n}\r\n");
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(fen->Controleur().Gestionnaire()->CheminQRB, (config / "ecran.qrb").string());
}

} // namespace
