// The new-QRB command with the real model-script engine on the models shipped under
// samples/home/Modeles: every kind of the chooser that has a model creates its QRB.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "designer/GestionnaireFenetrePerso.h"
#include "models/MoteurScript.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenChoixNouveauQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/FenPrincDossier.h"
#include "support/AttenteGui.h"
#include "support/FauxDialoguesScript.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;
using vttest::QuandModal;

// Answers every step forward: the new file named after the kind, the first table offered,
// the values as proposed (or "X"), "Oui" to the questions.
class Repondeur : public vttest::FauxDialoguesScript {
public:
    // Covers the steps not overridden below, so they also move forward.
    Repondeur() { parDefaut = ResultatEtape::Suivant; }
    ResultatEtape NouveauFichierQRB(const std::string& repBase, std::string& chemin) override
    {
        // Joined with a backslash, which is why the test passes paths through CheminNatif before
        // comparing them. `nom` has to be set before the command runs.
        chemin = repBase + "\\" + nom + ".qrb";
        return ResultatEtape::Suivant;
    }
    ResultatEtape ChoixUneTable(const TPresentationEtape&, std::string& table, const TListeStrings*, bool&,
                                TListeStrings&) override
    {
        // A fixed name, whatever list of tables the step passes.
        table = "ecran";
        return ResultatEtape::Suivant;
    }
    ResultatEtape ParamVariable(const TPresentationEtape&, std::string& valeur, std::string&, const std::string&,
                                const std::string&) override
    {
        // A proposed value is kept; only an empty one is replaced.
        if (valeur.empty())
            valeur = "X";
        return ResultatEtape::Suivant;
    }
    ResultatEtape ChoixCondition(const TPresentationEtape&, std::string& reponse, const std::string*,
                                 const std::string*) override
    {
        reponse = "1";
        return ResultatEtape::Suivant;
    }
    std::string nom;
};

class NouveauQRBModeles : public vttest::FenPrincDossier {
protected:
    void SetUp() override
    {
        FenPrincDossier::SetUp();
        // Done after the base class's SetUp, into the program folder it provides. Without
        // overwrite_existing, a model file already there would make the copy fail.
        fs::copy(vttest::DataDir() / ".." / ".." / "samples" / "home" / "Modeles", prog.path() / "Modeles",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Declaration order matters: the engine holds on to the dialogs and the installed service to
    // the engine, so each is built after, and destroyed before, what it uses.
    Repondeur dialogues;
    TMoteurScriptModele moteur{dialogues};
    plat::ServiceInstalle<TServiceScriptModele> moteurInstalle{&moteur};
};

TEST_F(NouveauQRBModeles, EveryShippedKindCreatesItsQrb)
{
    for (int ligne = 0; ligne < 13; ++ligne) {
        // A name for each row, nouveau_0 to nouveau_12, so a file left by an earlier row cannot
        // satisfy the existence check of a later one.
        dialogues.nom = "nouveau_" + std::to_string(ligne);
        // Prepared before trigger(), which blocks while the chooser is open. `ligne` is captured
        // by value because the callback runs later.
        QuandModal<TFenChoixNouveauQRB>([ligne](TFenChoixNouveauQRB* d) {
            vttest::Enfant<QListWidget>(*d, "lstChoixTraitements")->setCurrentRow(ligne);
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        });
        // "Panneau central" has several models: the chooser takes the first.
        if (ligne == 0)
            QuandModal<TFenChoixTypeTrtCentral>(
                [](TFenChoixTypeTrtCentral* d) { vttest::Enfant<QPushButton>(*d, "btnOK")->click(); });
        vttest::Commande(*fen, "NouveauTraitement")->trigger();
        const fs::path ecrit = config / (dialogues.nom + ".qrb");
        ASSERT_TRUE(fs::exists(ecrit)) << ligne;
        // The new QRB must also be the current one. Both sides are normalised since their
        // separators may differ.
        EXPECT_EQ(plat::CheminNatif(G().CheminQRB), plat::CheminNatif(ecrit.string())) << ligne;
        // Read back from disk into a fresh structure, so the check bears on what was written and
        // not on what the program holds in memory.
        TStructureQRB lu;
        ASSERT_TRUE(lu.ChargeFichier(ecrit.string()));
        EXPECT_NE(lu.TrouveBloc("tpl_traitement", 0), nullptr) << ligne;
        // Lets the last modal window go before the next row, whose callback waits for a modal
        // window of its own.
        vttest::Attends([] { return QApplication::activeModalWidget() == nullptr; }, 200);
    }
}

} // namespace
