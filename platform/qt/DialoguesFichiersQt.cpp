#include "platform/qt/DialoguesFichiersQt.h"

#include <QFileDialog>

#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"

namespace plat {

std::optional<std::string> ServiceDialoguesFichiersQt::Choisit(const DemandeFichier& d)
{
    QFileDialog dialogue(static_cast<QWidget*>(d.fenetre));
    if (!d.nom.empty())
        dialogue.setObjectName(QString::fromStdString(d.nom));
    if (!d.titre.empty())
        dialogue.setWindowTitle(VersQString(d.titre));
    QFileDialog::Options options;
    switch (d.genre) {
    case GenreDialogueFichier::Ouvrir:
        dialogue.setFileMode(QFileDialog::ExistingFile);
        break;
    case GenreDialogueFichier::Enregistrer:
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        break;
    case GenreDialogueFichier::Dossier:
        dialogue.setFileMode(QFileDialog::Directory);
        options |= QFileDialog::ShowDirsOnly;
        break;
    }
    if (!d.dialogueSysteme)
        options |= QFileDialog::DontUseNativeDialog;
    if (!d.confirmeRemplacement)
        options |= QFileDialog::DontConfirmOverwrite;
    if (!d.detailsFiltres)
        options |= QFileDialog::HideNameFilterDetails;
    dialogue.setOptions(options);
    if (!d.repertoire.empty())
        dialogue.setDirectory(QString::fromStdString(CheminSysteme(d.repertoire)));
    if (!d.filtres.empty()) {
        QStringList filtres;
        for (const std::string& f : d.filtres)
            filtres << VersQString(f);
        dialogue.setNameFilters(filtres);
    }
    // A bare name is proposed as it stands; a path is looked up like any path of the program.
    if (d.fichier.find_first_of("\\/") != std::string::npos)
        dialogue.selectFile(QString::fromStdString(CheminSysteme(d.fichier)));
    else if (!d.fichier.empty())
        dialogue.selectFile(VersQString(d.fichier));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return DepuisQString(dialogue.selectedFiles().constFirst());
}

} // namespace plat
