// One OK of "Paramètres généraux" writes two files, the dossier's config.conf and the builder's
// access password file: killed at each rename the save makes (the started program traced, as
// `strace -e inject=rename:signal=KILL:when=n` kills it), the next start of the program finds
// both changes or neither, and says when it completed them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "dossier/ParamGeneraux.h"
#include "platform/EcritureGroupee.h"
#include "platform/NettoyageTemporaires.h"
#include "platform/Fichiers.h"
#include "platform/Textes.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenMotPasse.h"
#include "shell/qt/FenParamGeneraux.h"
#include "support/EnfantNomme.h"
#include "support/ProcessusEnfant.h"
#include "tests/shell/qt/ProgrammeEchantillon.h"

namespace {

namespace fs = std::filesystem;

// The program and base folders of the run that traces ParamGenerauxCoupes.Ok.
constexpr const char* VariableProgramme = "VT_COUPE_PROGRAMME";
constexpr const char* VariableBase = "VT_COUPE_BASE";

class ParamGenerauxCoupes : public vttest::ProgrammeEchantillon {
protected:
    void SetUp() override
    {
        ProgrammeEchantillon::SetUp();
        const char* programme = std::getenv(VariableProgramme);
        const char* base = std::getenv(VariableBase);
        if (!programme || !base)
            return;
        // The traced run works on the folders of the run that traces it.
        home = programme;
        this->base = base;
        ::setenv("VANTORTOOL_HOME", programme, 1);
    }
    bool Trace() const { return std::getenv(VariableProgramme) != nullptr; }
};

// The started program's Dossier > Paramètres généraux: a new application title and a new builder
// password, Ok. Run alone by KilledAtEachRenameTheNextStartFindsAllOrNone, which kills it.
TEST_F(ParamGenerauxCoupes, Ok)
{
    if (!Trace())
        GTEST_SKIP() << "run by KilledAtEachRenameTheNextStartFindsAllOrNone";
    ASSERT_TRUE(Demarre());
    vttest::QuandModal<TFenParamGeneraux>([](TFenParamGeneraux* d) {
        vttest::Enfant<QLineEdit>(*d, "edtTitreApplication")->setText(QString::fromUtf8("Après"));
        vttest::Enfant<QLineEdit>(*d, "edtMotPasseBuilder")->setText(QStringLiteral("nouveau"));
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    });
    vttest::Commande(*fen, "ParametresGeneraux")->trigger();
    ASSERT_EQ(ParamGeneraux->TitreApplication, "Apr\xE8s");
}

TEST_F(ParamGenerauxCoupes, KilledAtEachRenameTheNextStartFindsAllOrNone)
{
    if (Trace())
        GTEST_SKIP() << "tracing run only";
    const fs::path config = base / "dossiers" / "demo" / "system" / "config.conf";
    const fs::path sys = home / "VantorTool-builder.sys";
    const std::string configAvant = vttest::ReadBytes(config), sysAvant = vttest::ReadBytes(sys);
    std::string motPasse;
    ASSERT_TRUE(shell::LitFichierMotPasse(sys.string(), motPasse));
    ASSERT_EQ(motPasse, "");
    const std::vector<std::string> variables = {std::string(VariableProgramme) + "=" + home.string(),
                                                std::string(VariableBase) + "=" + base.string()};
    bool termine = false;
    int anciens = 0, nouveaux = 0;
    for (int n = 1; !termine && n < 40; ++n) {
        SCOPED_TRACE("killed at rename " + std::to_string(n));
        vttest::WriteBytes(config, configAvant);
        vttest::WriteBytes(sys, sysAvant);
        const vttest::FinEnfantTrace fin =
            vttest::TueTestALAppel("ParamGenerauxCoupes.Ok", variables, n, vttest::EstRenommage);
        if (fin == vttest::FinEnfantTrace::NonTracable)
            GTEST_SKIP() << "system calls cannot be traced here";
        ASSERT_TRUE(fin == vttest::FinEnfantTrace::Tue || fin == vttest::FinEnfantTrace::Termine);
        termine = fin == vttest::FinEnfantTrace::Termine;

        // The next start: the builder password asked for when the new one is in force.
        messages.messages.clear();
        vttest::ScriptModaux<TFenMotPasse> invite({[](TFenMotPasse* d) {
            vttest::Enfant<QLineEdit>(*d, "edtMotPasse")->setText(QStringLiteral("nouveau"));
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        }});
        ASSERT_TRUE(Demarre());
        const bool titre = ParamGeneraux && ParamGeneraux->TitreApplication == "Apr\xE8s";
        EXPECT_EQ(fen->MotPasseBuilder == "nouveau", titre);
        EXPECT_EQ(invite.Joues() == 1, titre);
        (titre ? nouveaux : anciens) += 1;
        // Completed at this start: said.
        bool acheve = false;
        for (const auto& m : messages.messages)
            acheve = acheve || m.texte.starts_with(plat::Complete(plat::textes::ReglementAcheve, {""}));
        EXPECT_EQ(acheve, titre && !termine);
        Arrete();
    }
    EXPECT_TRUE(termine);
    EXPECT_GT(anciens, 0);
    EXPECT_GT(nouveaux, 1);
}

// config.conf that cannot be replaced at the next start (an immutable file): the settling's
// rename of it refused.
int RenommageDeConfigRefuse(plat::EtapeEcritureGroupee etape, size_t indice)
{
    return etape == plat::EtapeEcritureGroupee::Renommage && indice == 0 ? EPERM : 0;
}

// Killed once its record is in place and before config.conf is renamed, with config.conf not
// replaceable at the next start: that start completes the password file and says config.conf
// waits; the clean-ups of the dossier's opening two hours later keep the temporary file it
// waits for, and the start after config.conf can be replaced completes the Ok whole.
TEST_F(ParamGenerauxCoupes, AWaitingSaveOutlivesTheHourOldCleanUp)
{
    if (Trace())
        GTEST_SKIP() << "tracing run only";
    const fs::path systeme = base / "dossiers" / "demo" / "system";
    const fs::path config = systeme / "config.conf";
    const fs::path sys = home / "VantorTool-builder.sys";
    const std::string configAvant = vttest::ReadBytes(config), sysAvant = vttest::ReadBytes(sys);
    const std::vector<std::string> variables = {std::string(VariableProgramme) + "=" + home.string(),
                                                std::string(VariableBase) + "=" + base.string()};
    const auto journaux = [this] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(home))
            n += e.path().filename().string().starts_with(".ecriture-groupee-");
        return n;
    };
    // The rename that the kill must fall on: the first after the record took its name.
    bool trouve = false;
    for (int n = 1; !trouve && n < 40; ++n) {
        vttest::WriteBytes(config, configAvant);
        vttest::WriteBytes(sys, sysAvant);
        const vttest::FinEnfantTrace fin =
            vttest::TueTestALAppel("ParamGenerauxCoupes.Ok", variables, n, vttest::EstRenommage);
        if (fin == vttest::FinEnfantTrace::NonTracable)
            GTEST_SKIP() << "system calls cannot be traced here";
        ASSERT_EQ(fin, vttest::FinEnfantTrace::Tue) << "rename " << n;
        trouve = journaux() == 1 && vttest::ReadBytes(config) == configAvant && vttest::ReadBytes(sys) == sysAvant;
        if (!trouve)
            plat::RegleEcrituresGroupees();
    }
    ASSERT_TRUE(trouve);

    const auto demarreAvecMotPasse = [this] {
        messages.messages.clear();
        vttest::ScriptModaux<TFenMotPasse> invite({[](TFenMotPasse* d) {
            vttest::Enfant<QLineEdit>(*d, "edtMotPasse")->setText(QStringLiteral("nouveau"));
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        }});
        EXPECT_TRUE(Demarre());
        EXPECT_EQ(invite.Joues(), 1);
    };
    const auto dit = [this](std::string_view modele) {
        for (const auto& m : messages.messages)
            if (m.texte.find(plat::Complete(modele, {""}).substr(0, 40)) != std::string::npos)
                return true;
        return false;
    };
    // The lines that say `fichier` completed, over every message of the start.
    const auto foisAcheve = [this](const fs::path& fichier) {
        const std::string debut = plat::Complete(plat::textes::ReglementAcheve, {""});
        int fois = 0;
        for (const auto& m : messages.messages)
            for (size_t p = m.texte.find(debut); p != std::string::npos; p = m.texte.find(debut, p + 1)) {
                const std::string ligne = m.texte.substr(p, m.texte.find('\n', p) - p);
                fois += ligne.find(plat::CheminAffichage(fichier.string())) != std::string::npos;
            }
        return fois;
    };
    plat::FixeCrochetEcritureGroupee(RenommageDeConfigRefuse);
    demarreAvecMotPasse();
    plat::FixeCrochetEcritureGroupee(nullptr);
    EXPECT_TRUE(dit(plat::textes::ReglementEnAttente));
    // The password file, completed by the start, is said so once: the dossier's opening, which
    // settles the record again for config.conf, does not say it again.
    EXPECT_EQ(foisAcheve(sys), 1);
    EXPECT_NE(ParamGeneraux->TitreApplication, "Apr\xE8s");
    Arrete();

    // The clean-ups of the dossier's opening and of the start, two hours later.
    const int64_t plusTard = plat::MaintenantFichiers() + 2 * 3600LL * 1000 * 1000 * 1000;
    plat::SupprimeTemporairesAbandonnes(systeme.parent_path().string(), plusTard, 0);
    plat::SupprimeTemporairesAbandonnes(systeme.string(), plusTard, 8);
    plat::SupprimeTemporairesAbandonnes(base.string(), plusTard, 0);
    plat::SupprimeTemporairesAbandonnes(home.string(), plusTard, 0);

    demarreAvecMotPasse();
    EXPECT_EQ(ParamGeneraux->TitreApplication, "Apr\xE8s");
    EXPECT_EQ(fen->MotPasseBuilder, "nouveau");
    EXPECT_TRUE(dit(plat::textes::ReglementAcheve));
    EXPECT_FALSE(dit(plat::textes::ReglementLaisse));
    EXPECT_EQ(journaux(), 0);
    Arrete();
}

} // namespace
