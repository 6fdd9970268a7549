// The folder chooser driven as a user would: moving in the folder tree, OK and Annuler.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>

#include "EditeursDialoguesAide.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/EditeursValeursQt.h"
#include "inspector/qt/FChoixRepertoire.h"
#include "support/TestSupport.h"
#include "support/EnfantNomme.h"

namespace fs = std::filesystem;

namespace {

// Builds a small folder tree on disk and checks which folder the dialog shows, accepts and writes
// back through the string pointer it was given. Widgets are reached by object name, so the tests
// depend on those names as well as on the behaviour. The usual path is a string holding the stored
// folder, a dialog opened on it, a selection in the tree, then a button, after which the string is
// compared. The last test takes the same path from an inspector row, through the editor dispatch.
class ChoixDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = (racine / "app").string();
        fs::create_directories(racine / "app" / "docs" / "sous");
        // Its path starts with the same characters as the base, so comparing text prefixes alone
        // would take app2 for a folder inside app.
        fs::create_directories(racine / "app2");
        fs::create_directories(racine / "ailleurs");
        // The link lies under the base by name but leads to ailleurs, outside it, so only a check
        // on the resolved path can tell.
        fs::create_directory_symlink(racine / "ailleurs", racine / "app" / "lien");
    }
    // What a click on a folder of the tree does.
    static void Clique(TFenChoixRepertoire& dlg, const std::string& dossier)
    {
        const QModelIndex i = vttest::Enfant<QFileSystemModel>(dlg, "ModeleDossiers")->index(TFenChoixRepertoire::CheminArbre(dossier));
        // ASSERT leaves only this helper, not the calling test; the selection is then skipped and
        // the caller's later checks still run.
        ASSERT_TRUE(i.isValid()) << dossier;
        vttest::Enfant<QTreeView>(dlg, "DirectoryLIST")->setCurrentIndex(i);
    }
    vttest::TempDir racine;
    std::string base;
};

TEST_F(ChoixDossier, OuvreSurLeCheminEtLeRend)
{
    std::string chemin = base + "/docs";
    // The dialog is given the address of chemin, so the string has to outlive it.
    TFenChoixRepertoire dlg(nullptr, base, &chemin);
    EXPECT_EQ(dlg.windowTitle(), "Choix d'un dossier");
    EXPECT_EQ(dlg.size(), QSize(579, 558));
    dlg.show();
    EXPECT_TRUE(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->isReadOnly());
    // The field shows the path with the base taken off: base + "/docs" reads as "/docs".
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->text(), "/docs");
    Clique(dlg, base + "/docs/sous");
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->text(), "/docs/sous");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(chemin, base + "/docs/sous");   // the full path, not the form shown
}

TEST_F(ChoixDossier, CheminVideOuvreSurLaBase)
{
    std::string chemin;
    TFenChoixRepertoire dlg(nullptr, base, &chemin);
    dlg.show();
    EXPECT_EQ(dlg.DossierCourant(), base);
    // Taking the base off itself leaves nothing, so an empty field here means the base is
    // selected.
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->text(), "");
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(chemin, base);
}

TEST_F(ChoixDossier, NeSortPasDeLaBase)
{
    // In order: the parent of the base, the sibling with the same prefix, an unrelated folder, the
    // link leading out, and the file system root.
    const std::string dehors[] = {racine.str(), racine.str() + "/app2", racine.str() + "/ailleurs", base + "/lien", "/"};
    for (const std::string& d : dehors) {
        SCOPED_TRACE(d);
        std::string chemin = base + "/docs";
        // A new dialog for each case starts from docs again, so one fallback cannot hide the
        // failure of the next.
        TFenChoixRepertoire dlg(nullptr, base, &chemin);
        dlg.show();
        Clique(dlg, d);
        // The fallback is the base, not docs, the last valid folder.
        EXPECT_EQ(dlg.DossierCourant(), base);
        EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->text(), "");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        EXPECT_EQ(chemin, base);
    }
    // A stored path outside the base opens on the base.
    std::string chemin = racine.str() + "/ailleurs";
    TFenChoixRepertoire dlg(nullptr, base, &chemin);
    // The dialog is never shown here: the constructor alone has to bring the outside path back to
    // the base.
    EXPECT_EQ(dlg.DossierCourant(), base);
}

TEST_F(ChoixDossier, SansBaseRienNEstRestreint)
{
    std::string chemin = base;
    TFenChoixRepertoire dlg(nullptr, "", &chemin);
    dlg.show();
    Clique(dlg, racine.str() + "/ailleurs");
    // With no base there is nothing to take off, so the field shows the full path.
    EXPECT_EQ(vttest::Enfant<QLineEdit>(dlg, "edtDossierSelectionne")->text(), QString::fromStdString(racine.str() + "/ailleurs"));
    vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
    EXPECT_EQ(chemin, racine.str() + "/ailleurs");
}

TEST_F(ChoixDossier, AnnulerEtBaseAbsente)
{
    std::string chemin = base + "/docs";
    {
        TFenChoixRepertoire dlg(nullptr, base, &chemin);
        dlg.show();
        // Moves away from docs first, so that Annuler has a changed selection to discard.
        Clique(dlg, base);
        vttest::Enfant<QPushButton>(dlg, "Annuler")->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(chemin, base + "/docs");
    }
    {
        // The tree cannot go back to a base that does not exist: OK is refused.
        chemin = racine.str() + "/ailleurs";
        TFenChoixRepertoire dlg(nullptr, racine.str() + "/absent", &chemin);
        dlg.show();
        // The stored folder exists but lies outside the missing base, and it stays current because
        // there is no base to fall back on.
        EXPECT_EQ(dlg.DossierCourant(), racine.str() + "/ailleurs");
        vttest::Enfant<QPushButton>(dlg, "btnOK")->click();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(chemin, racine.str() + "/ailleurs");
    }
}

// The dispatch wants a grid to read other rows from; this one answers that no label exists.
class GrilleVide : public TGrilleInspecteur {
public:
    std::string ValeurParLibelle(std::string_view) const override { return {}; }
    bool ExisteLibelle(std::string_view) const override { return false; }
};

TEST_F(ChoixDossier, LigneDossierDeLInspecteur)
{
    // Registration comes before the button click, which finds the editor from the row's
    // TypeEditeur.
    EnregistreEditeursValeursQt();
    TParamValeurInspecteur ligne;
    ligne.AvecEditeur = true;
    ligne.TypeEditeur = "Dossier";
    ligne.Repertoire = base;
    std::string cellule;
    const std::string voulu = base + "/docs";
    // Set up before the click, because AdvStringGridButtonClick returns only once the dialog has
    // closed; the lambda does the user's part meanwhile.
    PendantExec([voulu] {
        ASSERT_NE(FenChoixRepertoire, nullptr);
        Clique(*FenChoixRepertoire, voulu);
        vttest::Enfant<QPushButton>(FenChoixRepertoire, "btnOK")->click();
    });
    EXPECT_TRUE(AdvStringGridButtonClick(ligne, cellule, GrilleVide(), nullptr));
    EXPECT_EQ(cellule, voulu);
}

} // namespace
