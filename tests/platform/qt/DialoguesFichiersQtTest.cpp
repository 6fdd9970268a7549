// Qt's file dialog behind the file-dialog service: each request's kind, presentation and folder
// reach the dialog, and the answer comes back as the path chosen (nothing on Cancel).
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/DialoguesFichiersQt.h"
#include "tests/support/AttenteGui.h"
#include "tests/support/TestSupport.h"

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

// What the dialog showed when it came up.
struct Vu {
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptation = QFileDialog::AcceptOpen;
    QFileDialog::Options options;
    QString titre, nom, dossier, proposition;
    QStringList filtres;
};

// Answers the next file dialog, once its list holds the folder's entries: types `reponse` in
// the name field and opens it (empty: cancels).
void Repond(Vu& vu, const QString& reponse)
{
    vttest::QuandModal<QFileDialog>([&vu, reponse](QFileDialog* f) {
        auto* champ = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* modele = f->findChild<QFileSystemModel*>();
        vu = {f->fileMode(), f->acceptMode(), f->options(), f->windowTitle(), f->objectName(),
              f->directory().absolutePath(), champ ? champ->text() : QString(), f->nameFilters()};
        if (reponse.isEmpty() || !champ || !modele) {
            EXPECT_TRUE(reponse.isEmpty()) << "no name field or model in the file dialog";
            f->reject();
            return;
        }
        const bool charge = vttest::Attends(
            [&] { return modele->rowCount(modele->index(f->directory().absolutePath())) > 0; }, 30000);
        EXPECT_TRUE(charge) << "the file dialog's list of " << f->directory().absolutePath().toStdString();
        champ->setText(reponse);
        static_cast<QDialog*>(f)->accept();   // as "Open" does
        if (f->isVisible()) {
            ADD_FAILURE() << "the file dialog stayed open on " << reponse.toStdString();
            f->reject();
        }
    });
}

TEST(DialoguesFichiersQt, EachRequestReachesTheDialogAndTheChosenPathComesBack)
{
    vttest::TempDir dir;
    vttest::WriteBytes(dir / "images/a.png", "png");
    vttest::WriteBytes(dir / "images/b.png", "png");
    const fs::path images = dir / "images";
    using O = QFileDialog;
    struct Cas {
        const char* quoi;
        plat::DemandeFichier demande;
        QString reponse;   // typed in the dialog; empty: Cancel
        // What the dialog shows.
        QFileDialog::FileMode mode;
        QFileDialog::AcceptMode acceptation;
        QFileDialog::Options options;
        fs::path dossier;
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
        cas.push_back({"open", d, "a.png", O::ExistingFile, O::AcceptOpen, O::DontUseNativeDialog, images, "b.png",
                       images / "a.png"});
    }
    {
        plat::DemandeFichier d = demande(GenreDialogueFichier::Enregistrer, FormeProgramme(images));
        d.confirmeRemplacement = false;
        d.fichier = "nouveau.txt";
        cas.push_back({"save", d, "nouveau.txt", O::AnyFile, O::AcceptSave,
                       O::DontUseNativeDialog | O::DontConfirmOverwrite, images, "nouveau.txt", images / "nouveau.txt"});
    }
    cas.push_back({"folder", demande(GenreDialogueFichier::Dossier, dir.str()), "images", O::Directory, O::AcceptOpen,
                   O::DontUseNativeDialog | O::ShowDirsOnly, dir.path(), "", images});
    {
        plat::DemandeFichier d = demande(GenreDialogueFichier::Ouvrir, FormeProgramme(images));
        d.detailsFiltres = false;
        d.dialogueSysteme = true;
        d.fichier = FormeProgramme(images / "a.png");
        cas.push_back({"cancelled", d, "", O::ExistingFile, O::AcceptOpen, O::HideNameFilterDetails, images, "a.png",
                       std::nullopt});
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Vu vu;
        Repond(vu, c.reponse);
        const std::optional<std::string> choisi = plat::ServiceDialoguesFichiersQt().Choisit(c.demande);
        EXPECT_EQ(vu.mode, c.mode);
        EXPECT_EQ(vu.acceptation, c.acceptation);
        EXPECT_EQ(vu.options.toInt(), c.options.toInt());
        if (!c.demande.titre.empty())
            EXPECT_EQ(vu.titre.toStdString(), c.demande.titre);
        EXPECT_EQ(vu.nom.toStdString(), c.demande.nom);
        EXPECT_TRUE(fs::equivalent(vu.dossier.toStdString(), c.dossier)) << vu.dossier.toStdString();
        EXPECT_EQ(vu.proposition, c.proposition);
        QStringList filtres;
        for (const std::string& f : c.demande.filtres)
            filtres << QString::fromStdString(f);
        if (!filtres.isEmpty())
            EXPECT_EQ(vu.filtres, filtres);
        ASSERT_EQ(choisi.has_value(), c.choisi.has_value());
        if (choisi)
            EXPECT_EQ(fs::path(*choisi), *c.choisi);
    }
}

} // namespace
