// The main window's QRB file commands on a scratch dossier, offscreen: open from the tree, new
// from a model, save and save as (compared byte for byte), delete, reload, the external editor
// (a script that records its arguments), the source view and its find and replace dialogs.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "models/ScriptModele.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/CommandesFichiers.h"
#include "shell/TextesFichiers.h"
#include "shell/qt/FenChoixNouveauQRB.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/FenRechercheSource.h"
#include "shell/qt/FenPrincDossier.h"
#include "support/AttenteGui.h"
#include "support/FauxDialoguesFichiers.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;
namespace tx = textes::fichiers;
using Reponse = plat::ReponseQuestion;

using vttest::QuandModal;

// A model-script engine that writes the new QRB itself and records its calls.
class FauxMoteur : public TServiceScriptModele {
public:
    // Stands in for the real engine: the call is noted, then the fixed contents are written to the
    // fixed target and that path is handed back, whatever model was asked for.
    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& appel) override
    {
        // Recorded before the success test, so a call made to fail still counts in appels.
        appels.push_back(appel);
        if (!reussit)
            return false;
        vttest::WriteBytes(cible, contenu);
        // The caller may pass null when it has no use for the path; the file is written either
        // way.
        if (cheminSortie)
            *cheminSortie = cible.string();
        return true;
    }
    std::vector<TAppelScriptModele> appels;
    // Target and contents must be set before the command runs. The target's folder has to exist
    // too, which holds for the dossier's config folder made in SetUp.
    fs::path cible;
    std::string contenu;
    // When false, the call returns before the write: no file appears and the caller's path is left
    // untouched.
    bool reussit = true;
};

// The main window on its dossier, its file dialogs scripted.
class CommandesFichiers : public vttest::FenPrincDossier {
protected:
    // Answers the next save-as dialog with a name in the open QRB's folder (none: cancelled).
    void RepondEnregistrerSous(const std::optional<QString>& nom)
    {
        // Replaces the whole list of scripted answers, so one left over from an earlier step
        // cannot be used. The name is passed on as typed, without extension or clean-up, because
        // normalising it is the command's work under test.
        fichiers.reponses = {nom ? std::optional<std::string>(config.string() + "/" + plat::DepuisQString(*nom))
                                 : std::nullopt};
    }

    vttest::FauxDialoguesFichiers fichiers;
};

// Checks the round trip: a QRB opened from the tree and saved unchanged must come out with the
// bytes it was read from.
TEST_F(CommandesFichiers, OpenFromTheTreeSaveGivesTheSameBytes)
{
    // With no current item the open command has nothing to work on. It must say so and leave the
    // manager without a path.
    vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->setCurrentItem(nullptr);
    vttest::Commande(*fen, "menuOuvrir")->trigger();
    EXPECT_TRUE(Demande(tx::PositionnerSurFichier));
    EXPECT_TRUE(G().CheminQRB.empty());

    ASSERT_TRUE(Selectionne("ecran.qrb"));
    vttest::Commande(*fen, "menuOuvrir")->trigger();
    // The window built this path itself from the tree node, so it is put in native form before the
    // comparison. Tests that call OuvreQRB pass the path in and compare it directly.
    ASSERT_EQ(plat::CheminNatif(G().CheminQRB), Chemin("ecran.qrb"));
    EXPECT_EQ(G().DonneTypeQRB(), 100);
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "ecran.qrb");
    EXPECT_EQ(PremierRecent(), "ecran.qrb");

    // The flag is set by hand with no real edit, so the save has something to do and yet its
    // output must equal the input.
    G().MarqueModifie(true);
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), lu);
}

// Calls OuvreQRB directly, since the tree filled in SetUp has no node for a file that does not
// exist.
TEST_F(CommandesFichiers, AMissingFileIsReported)
{
    fen->OuvreQRB(Chemin("absent.qrb"), "absent.qrb");
    // The message carries the full path in place of %s, not the short name given as second
    // argument.
    EXPECT_TRUE(Demande(RemplaceTout(tx::FichierIntrouvable, "%s", Chemin("absent.qrb"))));
    EXPECT_NE(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "absent.qrb");
}

// Runs the same open twice on a modified QRB, first cancelled and then answered with No. The first
// must change nothing, and the second must drop the modified state and switch files.
TEST_F(CommandesFichiers, OpeningAnotherWhileModifiedAsksFirst)
{
    Ouvre("ecran.qrb");
    G().MarqueModifie(true);
    // reponsesAnnulables scripts the questions that also offer Cancel; plain yes or no questions
    // take their answers from reponses.
    messages.reponsesAnnulables = {Reponse::Annuler};
    fen->OuvreQRB(Chemin("autre.qrb"), "autre.qrb");
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    // Cancelling must keep the modified flag as well as the path, or the pending changes could
    // later be closed without a question.
    EXPECT_TRUE(G().EstModifie());

    messages.reponsesAnnulables = {Reponse::Non};
    fen->OuvreQRB(Chemin("autre.qrb"), "autre.qrb");
    EXPECT_EQ(G().CheminQRB, Chemin("autre.qrb"));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), lu);
}

// Covers the save-as command in three states: no QRB open, a name that needs normalising, and a
// cancelled dialog.
TEST_F(CommandesFichiers, SaveAsWritesTheCopyUnderTheNormalisedName)
{
    // No QRB is open yet, so the command must stop at a message. The count of one dialog request
    // checked further down also proves that this first trigger opened none.
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    EXPECT_TRUE(Demande(tx::SelectionnerTraitement));

    Ouvre("ecran.qrb");
    // The literal is split after the accent because the "c" that follows is a hexadecimal digit
    // and would otherwise be read as part of the escape.
    RepondEnregistrerSous(QString::fromUtf8("Mon \xC3\xA9" "cran"));
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    // The save dialog of the file-dialog service, on the open QRB's folder and name.
    ASSERT_EQ(fichiers.demandes.size(), 1u);
    const plat::DemandeFichier& demande = fichiers.demandes.front();
    EXPECT_EQ(demande.genre, plat::GenreDialogueFichier::Enregistrer);
    EXPECT_EQ(demande.fenetre, fen.get());
    EXPECT_EQ(demande.nom, "DlgNouveauFichierQRB");
    EXPECT_EQ(fs::path(demande.repertoire), config);
    EXPECT_EQ(demande.fichier, "ecran.qrb");
    EXPECT_EQ(demande.filtres, std::vector<std::string>{std::string(tx::FiltreQRB)});
    // The dialog must not confirm a replacement itself. It knows the typed name, while the file
    // really written has the normalised one, and the command puts its own question about that
    // path.
    EXPECT_FALSE(demande.confirmeRemplacement);
    // "Mon écran" becomes "Mon__cran.qrb": one underscore for the space, one for the accented
    // letter, then the extension. The accent counts as one character, although it takes two bytes
    // in UTF-8.
    const std::string copie = Chemin("Mon__cran.qrb");
    EXPECT_EQ(G().CheminQRB, copie);
    // The manager and the current structure each hold the file name, and both must move to the
    // copy.
    EXPECT_EQ(StructureQRBCourante->NomFichier, copie);
    EXPECT_EQ(vttest::ReadBytes(copie), lu);
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), lu);
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "Mon__cran.qrb");
    EXPECT_EQ(PremierRecent(), "Mon__cran.qrb");
    // The new file must have a node in the refilled tree and be the current item; the assertion
    // guards the dereference on the next line.
    ASSERT_NE(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->currentItem(), nullptr);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->currentItem()->text(0), "Mon__cran.qrb");

    // Cancelled: nothing.
    RepondEnregistrerSous(std::nullopt);
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    EXPECT_EQ(G().CheminQRB, copie);
}

// A name that differs from the open one in letter case alone counts as the same file, so save as
// becomes a plain save.
TEST_F(CommandesFichiers, SaveAsOntoTheSameNameInAnotherCaseOnlySaves)
{
    Ouvre("ecran.qrb");
    G().MarqueModifie(true);
    // Emptied here so that the final check covers the save alone: no replacement question and no
    // error.
    messages.messages.clear();
    RepondEnregistrerSous(QStringLiteral("ECRAN.qrb"));
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_FALSE(G().EstModifie());
    // On a file system that tells cases apart, a second file would show here if the typed spelling
    // had been used for writing.
    EXPECT_FALSE(fs::exists(config / "ECRAN.qrb"));
    EXPECT_TRUE(messages.messages.empty());
}

// Refuses the replacement, then accepts it. autre.qrb holds the sample plus one extra line end, so
// its bytes tell whether it was overwritten.
TEST_F(CommandesFichiers, SaveAsOntoAnotherFileAsksBeforeReplacingIt)
{
    Ouvre("ecran.qrb");
    const std::string question = RemplaceTout(tx::RemplacerFichier, "%s", Chemin("autre.qrb"));
    messages.reponses = {false};
    RepondEnregistrerSous(QStringLiteral("autre.qrb"));
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    EXPECT_TRUE(Demande(question));
    // Refusing must leave the open QRB under its old name, not just spare the target.
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_EQ(vttest::ReadBytes(config / "autre.qrb"), autreContenu);

    // Demande searches all recorded messages, so without this the question from the refused
    // attempt would satisfy the check on the second one.
    messages.messages.clear();
    messages.reponses = {true};
    RepondEnregistrerSous(QStringLiteral("autre.qrb"));
    vttest::Commande(*fen, "Enregistrersous")->trigger();
    EXPECT_TRUE(Demande(question));
    EXPECT_EQ(G().CheminQRB, Chemin("autre.qrb"));
    EXPECT_EQ(vttest::ReadBytes(config / "autre.qrb"), lu);
}

// Makes the write itself fail, after the dialog has been accepted, and checks that no work is lost
// and no partial copy stays behind.
TEST_F(CommandesFichiers, AFailedSaveAsIsReportedAndKeepsTheQRBModified)
{
    Ouvre("ecran.qrb");
    // The QRB starts unmodified, so the flag found set after the failure can only come from the
    // failed save.
    ASSERT_FALSE(G().EstModifie());
    RepondEnregistrerSous(QStringLiteral("copie"));
    {
        // The limit is far below the size of the sample, so the write breaks off. The inner block
        // bounds it, since the plain save at the end has to succeed.
        vttest::LimiteTailleFichiers limite(100);
        vttest::Commande(*fen, "Enregistrersous")->trigger();
    }
    EXPECT_FALSE(messages.messages.empty());
    // The QRB already goes by its new name at this point, which is why the plain save below writes
    // copie.qrb and not ecran.qrb.
    EXPECT_TRUE(G().EstModifie());
    EXPECT_FALSE(fs::exists(config / "copie.qrb"));
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), lu);
    // A later save writes the copy.
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_EQ(vttest::ReadBytes(config / "copie.qrb"), lu);
}

// Refuses, then confirms the deletion of an open, modified QRB. Once confirmed, the file, the
// manager's path, the structure, the status line and the tree node must all be gone.
TEST_F(CommandesFichiers, DeletingTheOpenQRBClosesItWithoutAsking)
{
    Ouvre("ecran.qrb");
    // Marked modified on purpose: closing such a QRB normally asks about saving, and that question
    // must not appear for a file being deleted.
    G().MarqueModifie(true);
    messages.reponses = {false};
    vttest::Outil(*fen, "btnSupprimerQRB2")->click();
    EXPECT_TRUE(Demande(RemplaceTout(tx::SupprimerFichier, "%s", Chemin("ecran.qrb"))));
    EXPECT_TRUE(fs::exists(config / "ecran.qrb"));
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));

    messages.reponses = {true};
    vttest::Outil(*fen, "btnSupprimerQRB2")->click();
    EXPECT_FALSE(fs::exists(config / "ecran.qrb"));
    EXPECT_TRUE(G().CheminQRB.empty());
    EXPECT_EQ(StructureQRBCourante, nullptr);
    EXPECT_FALSE(G().EstModifie());
    EXPECT_TRUE(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text().isEmpty());
    EXPECT_EQ(fen->ChercheNoeud("ecran.qrb"), nullptr);
    EXPECT_NE(fen->ChercheNoeud("autre.qrb"), nullptr);
    // Deletion does not take the name out of the recent files list.
    EXPECT_EQ(PremierRecent(), "ecran.qrb");
    // The two confirmations, no save prompt.
    int questions = 0;
    // The messages are not cleared between the two clicks, so each click accounts for one
    // question. A third would be the unwanted save prompt.
    for (const auto& m : messages.messages)
        questions += m.genre == plat::GenreMessage::Question;
    EXPECT_EQ(questions, 2);
}

TEST_F(CommandesFichiers, ReloadAsksFirstAndRefillsTheTree)
{
    // No QRB open: the tree only.
    vttest::WriteBytes(config / "nouveau.qrb", lu);
    // The file was written after SetUp filled the tree, so its node can only come from this
    // refresh.
    vttest::Outil(*fen, "btnRefreshQRB")->click();
    EXPECT_NE(fen->ChercheNoeud("nouveau.qrb"), nullptr);
    EXPECT_TRUE(G().CheminQRB.empty());

    Ouvre("ecran.qrb");
    // Kept to show that a cancelled reload leaves the very same structure in place rather than an
    // equal one read again.
    TStructureQRB* avant = StructureQRBCourante;
    G().MarqueModifie(true);
    messages.reponsesAnnulables = {Reponse::Annuler};
    fen->RechargeQRB(false);
    EXPECT_EQ(StructureQRBCourante, avant);
    EXPECT_TRUE(G().EstModifie());

    messages.reponsesAnnulables = {Reponse::Non};
    fen->RechargeQRB(true);
    // Only its presence is checked, since a newly read structure may be given the address of the
    // old one.
    EXPECT_NE(StructureQRBCourante, nullptr);
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), lu);
}

// Adds model files and a scripted engine to the dossier. By default the engine produces
// liste_clients.qrb with the sample's bytes; a test may change that after SetUp and before it
// triggers the command.
class NouveauQRB : public CommandesFichiers {
protected:
    void SetUp() override
    {
        // Must come first: it reads the sample into lu, which is copied into the engine's contents
        // below.
        CommandesFichiers::SetUp();
        moteur.cible = config / "liste_clients.qrb";
        moteur.contenu = lu;
    }
    // The extension of a model file gives its kind and the rest of its name is what the user sees:
    // "Liste.qrb_central" is the model "Liste" of kind qrb_central. The macro block can stay empty
    // because the fake engine never reads the file.
    void Modele(const std::string& relatif)
    {
        const fs::path p = prog.path() / "Modeles" / relatif;
        fs::create_directories(p.parent_path());
        vttest::WriteBytes(p, "<DEBUT_MACROS>\r\n<FIN_MACROS>\r\n");
    }
    // The kind chooser answered with the entry at `ligne`.
    void ChoisitGenre(int ligne)
    {
        // Has to be armed before the command is triggered, because a modal dialog keeps the
        // trigger from returning until it is closed.
        QuandModal<TFenChoixNouveauQRB>([ligne](TFenChoixNouveauQRB* d) {
            vttest::Enfant<QListWidget>(*d, "lstChoixTraitements")->setCurrentRow(ligne);
            vttest::Enfant<QPushButton>(*d, "btnOK")->click();
        });
    }

    FauxMoteur moteur;
    // Declared after the engine, so it is destroyed first and the service is never left pointing
    // at a dead object.
    plat::ServiceInstalle<TServiceScriptModele> moteurInstalle{&moteur};
};

TEST_F(NouveauQRB, TheOnlyModelOfTheKindWritesTheNewFileWhichBecomesTheMostRecent)
{
    Modele("Systeme/QRBs complets/Liste.qrb_central");
    // A model of another kind, which must not count as a choice: with one central model left, no
    // model chooser is expected and none is answered here.
    Modele("Systeme/QRBs complets/Haut.qrb_haut");
    ChoisitGenre(0);
    vttest::Commande(*fen, "NouveauTraitement")->trigger();
    ASSERT_EQ(moteur.appels.size(), 1u);
    EXPECT_EQ(shell::NomAfficheModele(moteur.appels[0].Modele), "Liste");
    EXPECT_EQ(moteur.appels[0].Mode, 1);
    EXPECT_TRUE(moteur.appels[0].EtapeNouveauFichier);
    // No exclusion is passed from the menu; the next test passes one through CreeQRBDepuisModele.
    EXPECT_TRUE(moteur.appels[0].Exclusion.empty());
    const std::string chemin = moteur.cible.string();
    EXPECT_EQ(G().CheminQRB, chemin);
    EXPECT_EQ(vttest::ReadBytes(moteur.cible), lu);
    EXPECT_EQ(vttest::Enfant<QLabel>(*fen, "LigneEtatNomTrt")->text(), "liste_clients.qrb");
    ASSERT_NE(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->currentItem(), nullptr);
    EXPECT_EQ(vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->currentItem()->text(0), "liste_clients.qrb");
    EXPECT_EQ(PremierRecent(), "liste_clients.qrb");
}

// Checks the two other counts of matching models: none gives a message and no engine call, two
// give a chooser.
TEST_F(NouveauQRB, SeveralModelsAreChosenAmongNoneIsReported)
{
    // "Panneau bas" (the fifth entry) looks for qrb_bas models: there are none.
    Modele("Systeme/QRBs complets/Liste.qrb_central");
    ChoisitGenre(4);
    vttest::Commande(*fen, "NouveauTraitement")->trigger();
    EXPECT_TRUE(Demande(tx::AucunModele));
    EXPECT_TRUE(moteur.appels.empty());
    EXPECT_TRUE(G().CheminQRB.empty());

    Modele("Prive/QRBs complets/Fiche.qrb_central");
    QuandModal<TFenChoixTypeTrtCentral>([](TFenChoixTypeTrtCentral* d) {
        ASSERT_EQ(vttest::Enfant<QListWidget>(*d, "lstChoixTraitements")->count(), 2);
        EXPECT_EQ(vttest::Enfant<QListWidget>(*d, "lstChoixTraitements")->item(0)->text(), "Fiche");
        // The second row is "Liste", although it was created before "Fiche"; the engine must
        // receive the model of the chosen row.
        vttest::Enfant<QListWidget>(*d, "lstChoixTraitements")->setCurrentRow(1);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
    std::string chemin;
    // Called directly with the kind, so the kind chooser is skipped. The last argument must reach
    // the engine as its exclusion, and chemin receives the path the engine reports.
    ASSERT_TRUE(fen->CreeQRBDepuisModele("qrb_central", chemin, std::string(tx::CreationBoutonAppelant)));
    ASSERT_EQ(moteur.appels.size(), 1u);
    EXPECT_EQ(shell::NomAfficheModele(moteur.appels[0].Modele), "Liste");
    EXPECT_EQ(moteur.appels[0].Exclusion, "CREATION_BOUTON_APPELANT");
    EXPECT_EQ(chemin, moteur.cible.string());
    // The node is there without any refresh by the test, so the creation method updates the tree
    // itself.
    EXPECT_NE(fen->ChercheNoeud("liste_clients.qrb"), nullptr);
}

TEST_F(NouveauQRB, InTheSourceViewTheNewFileIsLeftAsTheModelWroteIt)
{
    Modele("Systeme/QRBs complets/Liste.qrb_central");
    // A single short section, unlike the full sample, so any rewriting of the file on opening
    // would show in the byte comparison.
    moteur.contenu = "[tpl_general]\r\nTitre=modele\r\n[/tpl_general]\r\n";
    // Set before the creation, so the new file is opened straight into the source view.
    G().ModeSource = true;
    ChoisitGenre(0);
    vttest::Commande(*fen, "NouveauTraitement")->trigger();
    EXPECT_EQ(G().CheminQRB, moteur.cible.string());
    EXPECT_EQ(vttest::ReadBytes(moteur.cible), moteur.contenu);
    EXPECT_TRUE(vttest::Enfant<QsciScintilla>(*fen, "MemoSource")->text().contains(QStringLiteral("Titre=modele")));
}

// Goes through the cases in order: no editor set, no file to edit, the selected file, the open
// file, and an editor that cannot be found.
TEST_F(CommandesFichiers, ExternalEditorGetsTheFileAsOneArgument)
{
    // The settings file written for the fixture names just the base folder, so no editor is
    // configured yet.
    vttest::Outil(*fen, "btnEditeurExterne")->click();
    EXPECT_TRUE(Demande(tx::AucunEditeur));

    // No QRB open and no file selected.
    const fs::path sortie = prog.path() / "argv.txt";
    const fs::path script = prog.path() / "mon editeur.sh";
    // The script prints one argument per line to a temporary file and then renames it. The wait
    // below looks for the final name, so it cannot catch a file that is still being written.
    vttest::WriteBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + sortie.string() +
                                   ".tmp\"\nmv \"" + sortie.string() + ".tmp\" \"" + sortie.string() + "\"\n");
    fs::permissions(script, fs::perms::owner_all);
    fen->Controleur().EditeurExterne = script.string();
    vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->setCurrentItem(nullptr);
    messages.messages.clear();
    vttest::Outil(*fen, "btnEditeurExterne")->click();
    EXPECT_TRUE(Demande(tx::AucunFichierQRB));

    // The file selected in the tree, when no QRB is open.
    ASSERT_TRUE(Selectionne("autre.qrb"));
    vttest::Outil(*fen, "btnEditeurExterne")->click();
    ASSERT_TRUE(vttest::Attends([&] { return fs::exists(sortie); }));
    // The path holds "web site" and "crm dossier". Split at those spaces it would give several
    // lines instead of this one.
    EXPECT_EQ(vttest::ReadBytes(sortie), Chemin("autre.qrb") + "\n");
    // Removed so that the next wait cannot be satisfied by the output of this run.
    fs::remove(sortie);

    // The open QRB first, its path with spaces as one argument.
    Ouvre("ecran.qrb");
    messages.messages.clear();
    vttest::Outil(*fen, "btnEditeurExterne")->click();
    ASSERT_TRUE(vttest::Attends([&] { return fs::exists(sortie); }));
    EXPECT_EQ(vttest::ReadBytes(sortie), Chemin("ecran.qrb") + "\n");
    EXPECT_TRUE(messages.messages.empty());

    // An editor that does not exist is reported; nothing else happens.
    fen->Controleur().EditeurExterne = (prog.path() / "absent").string();
    vttest::Outil(*fen, "btnEditeurExterne")->click();
    EXPECT_TRUE(Demande(RemplaceTout(tx::EditeurNonTrouve, "%s", fen->Controleur().EditeurExterne)));
}

// Follows one edit from the source view to the disk. The memo works in Unicode while the file and
// the messages use single-byte text, so accents and the euro sign are checked on both sides.
TEST_F(CommandesFichiers, SourceViewFindAndReplaceThenSaveInTheDossierCodePage)
{
    Ouvre("ecran.qrb");
    vttest::Outil(*fen, "spbVoirSource")->click();
    ASSERT_TRUE(G().ModeSource);
    QsciScintilla* memo = vttest::Enfant<QsciScintilla>(*fen, "MemoSource");
    ASSERT_TRUE(memo->text().contains(QString::fromUtf8("pr\xC3\xA9nom")));
    EXPECT_FALSE(G().EstModifie());

    vttest::Outil(*fen, "spbCherche")->click();
    TFenRechercheSource* cherche = vttest::Enfant<TFenRechercheSource>(*fen, "AdvMemoFindDialog");
    ASSERT_TRUE(cherche->isVisible());
    // Mixed case around the accent, so the match with "prénom" depends on the case option being
    // off.
    vttest::Enfant<QLineEdit>(*cherche, "edtCherche")->setText(QString::fromUtf8("PR\xC3\xA9nOM"));
    vttest::Enfant<QCheckBox>(*cherche, "chkCasse")->setChecked(false);
    // Puts the cursor at the very start, since the search runs from the current position.
    memo->setSelection(0, 0, 0, 0);
    ASSERT_TRUE(cherche->ChercheSuivant());
    EXPECT_EQ(memo->selectedText(), QString::fromUtf8("pr\xC3\xA9nom"));
    int ligne1 = 0, index1 = 0, ligne2 = 0, index2 = 0;
    // The start line of the first match is kept to compare with the second match, then with the
    // one found on the way back up.
    memo->getSelection(&ligne1, &index1, &ligne2, &index2);
    ASSERT_TRUE(cherche->ChercheSuivant());
    int ligne = 0, index = 0, l2 = 0, i2 = 0;
    memo->getSelection(&ligne, &index, &l2, &i2);
    EXPECT_GT(ligne, ligne1);
    // Up from the second: the first again; past the last: a message.
    vttest::Enfant<QRadioButton>(*cherche, "rbHaut")->setChecked(true);
    ASSERT_TRUE(cherche->ChercheSuivant());
    memo->getSelection(&ligne, &index, &l2, &i2);
    EXPECT_EQ(ligne, ligne1);
    EXPECT_FALSE(cherche->ChercheSuivant());
    // The message has the accent as the single byte E9, not the two UTF-8 bytes typed into the
    // dialog.
    EXPECT_TRUE(Demande(RemplaceTout(tx::TexteIntrouvable, "%s", "PR\xE9nOM")));
    // Letter case respected: none.
    vttest::Enfant<QCheckBox>(*cherche, "chkCasse")->setChecked(true);
    vttest::Enfant<QRadioButton>(*cherche, "rbBas")->setChecked(true);
    memo->setSelection(0, 0, 0, 0);
    EXPECT_FALSE(cherche->ChercheSuivant());
    EXPECT_FALSE(G().EstModifie());

    vttest::Outil(*fen, "spbChercheRemplace")->click();
    // A second instance of the same class, told apart by its object name; the find dialog stays
    // open beside it.
    TFenRechercheSource* remplace = vttest::Enfant<TFenRechercheSource>(*fen, "AdvMemoFindReplaceDialog");
    ASSERT_TRUE(remplace->isVisible());
    vttest::Enfant<QLineEdit>(*remplace, "edtCherche")->setText(QString::fromUtf8("pr\xC3\xA9nom"));
    vttest::Enfant<QLineEdit>(*remplace, "edtRemplace")->setText(QString::fromUtf8("PR\xC3\x89NOM et \xE2\x82\xAC"));
    // Needed for the counts below: with case ignored, the "PRÉNOM" just inserted could match the
    // search again.
    vttest::Enfant<QCheckBox>(*remplace, "chkCasse")->setChecked(true);
    memo->setSelection(0, 0, 0, 0);
    // "Remplacer" on no occurrence selects the first; again, replaces it and selects the next.
    vttest::Enfant<QPushButton>(*remplace, "btnRemplace")->click();
    EXPECT_EQ(memo->selectedText(), QString::fromUtf8("pr\xC3\xA9nom"));
    EXPECT_FALSE(G().EstModifie());
    vttest::Enfant<QPushButton>(*remplace, "btnRemplace")->click();
    EXPECT_TRUE(G().EstModifie());
    EXPECT_EQ(memo->selectedText(), QString::fromUtf8("pr\xC3\xA9nom"));
    // The replacement holds the sought text: it is not searched again.
    vttest::Enfant<QLineEdit>(*remplace, "edtRemplace")->setText(QString::fromUtf8("pr\xC3\xA9nom et pr\xC3\xA9nom"));
    // One occurrence is left after the single replacement. Its new text holds the sought word
    // twice, so a search resuming inside it would count more than one.
    EXPECT_EQ(remplace->RemplaceTout(), 1);
    const QString remplace1 = QString::fromUtf8("PR\xC3\x89NOM et \xE2\x82\xAC");
    const QString remplace2 = QString::fromUtf8("pr\xC3\xA9nom et pr\xC3\xA9nom");
    EXPECT_EQ(memo->text().count(remplace1), 1);
    EXPECT_EQ(memo->text().count(remplace2), 1);

    // One undo step takes the whole "replace all" back.
    memo->undo();
    EXPECT_EQ(memo->text().count(remplace2), 0);
    // The earlier single replacement is a separate undo step and must survive.
    EXPECT_EQ(memo->text().count(remplace1), 1);
    memo->redo();
    EXPECT_EQ(memo->text().count(remplace2), 1);

    std::string attendu = lu;
    const size_t premier = attendu.find("pr\xE9nom");
    ASSERT_NE(premier, std::string::npos);
    // Six bytes are replaced because the accent takes one byte in the file. The euro sign is the
    // single byte 80 in Windows-1252.
    attendu.replace(premier, 6, "PR\xC9NOM et \x80");
    // Searching from the start again is enough: the first occurrence is now in capitals and no
    // longer matches.
    const size_t second = attendu.find("pr\xE9nom");
    ASSERT_NE(second, std::string::npos);
    attendu.replace(second, 6, "pr\xE9nom et pr\xE9nom");
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::ReadBytes(config / "ecran.qrb"), attendu);

    // Back to the form view, the dialogs closed by the reload.
    vttest::Outil(*fen, "spbVoirFiche")->click();
    EXPECT_FALSE(G().ModeSource);
    // The type is available again, so the edited source was read back as a valid form.
    EXPECT_EQ(G().DonneTypeQRB(), 100);
    EXPECT_FALSE(cherche->isVisible());
    EXPECT_FALSE(remplace->isVisible());
}

// Both files go through the same memo, so its undo history must be dropped on each load, or undo
// would bring the first file's text into the second.
TEST_F(CommandesFichiers, SourceViewKeepsUndoFromReachingThePreviousFile)
{
    G().ModeSource = true;
    Ouvre("ecran.qrb");
    Ouvre("autre.qrb");
    const QString texte = vttest::Enfant<QsciScintilla>(*fen, "MemoSource")->text();
    vttest::Enfant<QsciScintilla>(*fen, "MemoSource")->undo();
    EXPECT_EQ(vttest::Enfant<QsciScintilla>(*fen, "MemoSource")->text(), texte);
    EXPECT_FALSE(G().EstModifie());
}

} // namespace
