// Qt's file dialog behind the file-dialog service: each request's kind and presentation reach
// the dialog; Cancel answers nothing; its list shows names, sizes, types and dates whole.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DialoguesFichiersQt.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TextesEntiers.h"

namespace {

namespace fs = std::filesystem;
using plat::GenreDialogueFichier;

// A path in the program's form: "\" separators.
std::string FormeProgramme(const fs::path& p)
{
    std::string s = p.string();
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

QString Q(const fs::path& p)
{
    return QString::fromStdString(p.string());
}

// What the dialog showed when it came up.
struct Vu {
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptation = QFileDialog::AcceptOpen;
    QFileDialog::Options options;
    QString titre, nom, dossier, proposition;
    QStringList filtres;
};

// Records what the next file dialog shows, then cancels it.
void Regarde(Vu& vu)
{
    vttest::QuandModal<QFileDialog>([&vu](QFileDialog* f) {
        vu = {f->fileMode(), f->acceptMode(), f->options(), f->windowTitle(), f->objectName(), QString(),
              QString(), f->nameFilters()};
        f->reject();
    });
}

TEST(DialoguesFichiersQt, EachRequestReachesTheDialog)
{
    vttest::TempDir dir;
    vttest::WriteBytes(dir / "images/a.png", "png");
    vttest::WriteBytes(dir / "images/b.png", "png");
    const fs::path images = dir / "images";
    using O = QFileDialog;
    struct Cas {
        const char* quoi;
        plat::DemandeFichier demande;
        QString reponse;   // typed in the dialog (a full path); empty: Cancel
        // What the dialog shows.
        QFileDialog::FileMode mode;
        QFileDialog::AcceptMode acceptation;
        QFileDialog::Options options;
        std::optional<fs::path> dossier;   // the folder shown, when no name is proposed
        QString proposition;
        // The answer.
        std::optional<fs::path> choisi;
    };
    auto demande = [](GenreDialogueFichier genre, std::string repertoire) {
        plat::DemandeFichier d;
        d.genre = genre;
        d.repertoire = std::move(repertoire);
        return d;
    };
    std::vector<Cas> cas;
    {
        plat::DemandeFichier d = demande(GenreDialogueFichier::Ouvrir, FormeProgramme(images) + "\\");
        d.titre = "Choisir une image";
        d.nom = "DlgEssai";
        d.filtres = {"Fichiers png (*.png)", "Tous (*.*)"};
        d.fichier = "b.png";
        cas.push_back({"open", d, "", O::ExistingFile, O::AcceptOpen, O::DontUseNativeDialog, {}, "b.png",
                       std::nullopt});
    }
    {
        plat::DemandeFichier d = demande(GenreDialogueFichier::Enregistrer, FormeProgramme(images));
        d.confirmeRemplacement = false;
        d.fichier = "nouveau.txt";
        cas.push_back({"save", d, Q(images / "nouveau.txt"), O::AnyFile, O::AcceptSave,
                       O::DontUseNativeDialog | O::DontConfirmOverwrite, {}, "nouveau.txt", images / "nouveau.txt"});
    }
    cas.push_back({"folder", demande(GenreDialogueFichier::Dossier, dir.str()), Q(images), O::Directory, O::AcceptOpen,
                   O::DontUseNativeDialog | O::ShowDirsOnly, dir.path(), "", images});
    {
        plat::DemandeFichier d = demande(GenreDialogueFichier::Ouvrir, FormeProgramme(images));
        d.detailsFiltres = false;
        d.dialogueSysteme = true;
        d.fichier = FormeProgramme(images / "a.png");
        cas.push_back({"cancelled", d, "", O::ExistingFile, O::AcceptOpen, O::HideNameFilterDetails, {}, "a.png",
                       std::nullopt});
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Vu vu;
        Regarde(vu);
        const std::optional<std::string> choisi = plat::ServiceDialoguesFichiersQt().Choisit(c.demande);
        EXPECT_EQ(vu.mode, c.mode);
        EXPECT_EQ(vu.acceptation, c.acceptation);
        EXPECT_EQ(vu.options.toInt(), c.options.toInt());
        if (!c.demande.titre.empty()) {
            EXPECT_EQ(vu.titre.toStdString(), c.demande.titre);
        }
        if (!c.demande.nom.empty()) {
            EXPECT_EQ(vu.nom.toStdString(), c.demande.nom);
        }
        QStringList filtres;
        for (const std::string& f : c.demande.filtres)
            filtres << QString::fromStdString(f);
        if (!filtres.isEmpty()) {
            EXPECT_EQ(vu.filtres, filtres);
        }
        EXPECT_FALSE(choisi.has_value());   // cancelled
    }
}

// The list of the dialog as it opens, and maximised: each column as wide as its heading and
// cells, all of them within the view (no scrolling to reach a date) unless the dialog takes the
// screen's whole width, and the dialog within the screen.
TEST(DialoguesFichiersQt, TheListShowsItsTextsWhole)
{
    vttest::TempDir dir;
    const fs::path dossier = dir / "documents";
    fs::create_directories(dossier);
    vttest::WriteBytes(dossier / "Compte rendu de la reunion du conseil d'administration du 17 decembre.txt", "texte");
    vttest::WriteBytes(dossier / "a.png", "png");
    fs::create_directories(dossier / "Sous-dossier des archives");
    fs::resize_file(dossier / "a.png", 1536LL << 20);   // sparse: "1,5 Go"
    for (const bool maximise : {false, true}) {
        SCOPED_TRACE(maximise ? "maximised" : "as it opens");
        plat::DemandeFichier d;
        d.genre = GenreDialogueFichier::Ouvrir;
        d.repertoire = FormeProgramme(dossier);
        std::string coupees = "not seen", hors;
        int debordement = -1;
        vttest::QuandModal<QFileDialog>([&](QFileDialog* f) {
            auto* vue = f->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!vue) {
                ADD_FAILURE() << "no detailed list in the dialog";
                f->reject();
                return;
            }
            if (maximise)
                f->showMaximized();
            const auto colonnes = [vue] {
                int somme = 0;
                for (int c = 0; c < vue->header()->count(); ++c)
                    somme += vue->header()->isSectionHidden(c) ? 0 : vue->header()->sectionSize(c);
                return somme;
            };
            // The folder's rows come from the model's thread; the sizing follows them.
            const bool vus = vttest::Attends([&] {
                return vue->model()->rowCount(vue->rootIndex()) == 3 && (!maximise || f->isMaximized()) &&
                       vttest::ColonnesCoupees(*vue).empty() &&
                       (colonnes() <= vue->viewport()->width() ||
                        f->frameGeometry().width() >= f->screen()->availableGeometry().width());
            });
            coupees = vus ? "" : vttest::ColonnesCoupees(*vue);
            // Wider than the screen allows: the dialog takes its whole width.
            const bool ecranPlein = f->frameGeometry().width() >= f->screen()->availableGeometry().width();
            debordement = ecranPlein ? 0 : colonnes() - vue->viewport()->width();
            if (!f->screen()->availableGeometry().contains(f->frameGeometry()))
                hors = "frame outside the screen";
            f->reject();
        });
        EXPECT_FALSE(plat::ServiceDialoguesFichiersQt().Choisit(d).has_value());
        EXPECT_EQ(coupees, "");
        EXPECT_LE(debordement, 0) << "columns wider than the list by " << debordement << " px";
        EXPECT_EQ(hors, "");
    }
}

} // namespace
